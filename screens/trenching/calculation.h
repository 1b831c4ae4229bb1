#pragma once
// Pieces of a continuous calculation that the designer's Calculate, the fit-to-plantation options and
// the second calculations share: reading the panel, its checks and the closing steps. The figures
// are written by the designers' own steps (designer_results.h) on the section's description.

#include "core/designers/continuous_advice.h"
#include "core/designers/continuous_design.h"
#include "core/designers/fit_reads.h"
#include "screens/framework/action.h"
#include "screens/trenching/designer_results.h" // the figures, written once for every designer

#include <string_view>

namespace screens::continuous {

/// The control of a field of the continuous input panel.
int fieldOf(core::DesignField f);

/// The estimated runoff as the runoff result panel shows it (2 decimals); refuses the press, saying
/// what to do, when that label holds no number.
double estimatedRunoffCm(const Action& a);

/// A result label of the last calculation read back as a number; refuses the press, naming the
/// quantity and asking for Calculate, when it holds no number.
double calculatedResult(const Action& a, int label, std::string_view quantity);

/// What the fit-to-plantation options read on the continuous panel, each value when an option asks
/// for it (both sections share the panel's fields and result labels).
core::FitReader fitReader(const Action& a);

/// Which of the width fields (W, top, bottom) hold the empty text.
core::EmptyWidthFields emptyWidthFields(const Action& a);

/// Writes the new texts of the trench fields; the width goes to W or, on a trapezoid, to the top.
void writeTrenchFields(Action& a, core::TrenchSection section, const core::TrenchFieldTexts& fields);

/// The status line shows the next step to take.
void showStatus(Action& a, std::string_view text);

/// The numbers of one calculation, read in the order the calculation reads them.
core::ContinuousDesignInputs designInputs(const Action& a, core::TrenchSection section);

void showMessage(Action& a, const core::DesignPrompt& m);
/// A check's message, and the percentage field rewritten when the check says so.
void showStop(Action& a, const core::DesignStop& stop);

/// P above 100 stops a calculation before anything is shown: the message, and "100" back in place.
bool stoppedByPercentage(Action& a);

/// Refuses the press with the refusal's "INVALID INPUT" text; the focus goes to the field it names.
[[noreturn]] void refuseWith(const Action& a, const core::DesignRefusal& refusal);

/// The outcome of a core computation, or the press refused with its "INVALID INPUT" text.
template <typename T> T orRefuse(const Action& a, core::OrRefusal<T> outcome) {
    if (const auto* refusal = std::get_if<core::DesignRefusal>(&outcome))
        refuseWith(a, *refusal);
    return std::get<T>(std::move(outcome));
}

/// The calculation is done: the status line empties, REFRESH PAGE and Back come up.
void finishCalculation(Action& a);

} // namespace screens::continuous
