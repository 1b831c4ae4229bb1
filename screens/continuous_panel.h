#pragma once
// Reading and writing the continuous input panel, shared by the continuous designer and its tools
// (advice actions, redesign panel).

#include "core/continuous_advice.h"
#include "core/design_types.h"
#include "screens/action.h"

#include <string_view>
#include <variant>

namespace screens {

/// The estimated runoff as the runoff result panel shows it (2 decimals); refuses the press, saying
/// what to do, when that label holds no number.
double estimatedRunoffCm(const Action& a);

/// A result label of the last calculation read back as a number; refuses the press, naming the
/// quantity and asking for Calculate, when it holds no number.
double calculatedResult(const Action& a, int label, std::string_view quantity);

/// Which of the width fields (W, top, bottom) hold the empty text.
core::EmptyWidthFields emptyWidthFields(const Action& a);

/// Writes the new texts of the trench fields; the width goes to W or, on a trapezoid, to the top.
void writeTrenchFields(Action& a, core::TrenchSection section, const core::TrenchFieldTexts& fields);

/// The status line shows the next step to take.
void showStatus(Action& a, std::string_view text);

/// The result of a core step, or the press refused with the refusal's text.
template <typename T> T resultOrRefuse(const Action& a, core::OrRefusal<T> outcome) {
    if (const auto* refusal = std::get_if<core::DesignRefusal>(&outcome))
        a.refuse(refusal->text());
    return std::get<T>(std::move(outcome));
}

} // namespace screens
