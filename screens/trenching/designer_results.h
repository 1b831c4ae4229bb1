#pragma once
// What a trench designer's calculation writes to the design window, written once against the
// description of its panel: the results, the harvest summary, the layout drawing's values, the
// buttons at the shared places, and the messages and refusals of its checks. The designers'
// Calculate and the fit tools of both layouts that recompute a design share these steps.

#include "core/designers/continuous_advice.h"
#include "core/designers/fit_reads.h"
#include "core/designers/staggered_design.h"
#include "core/outcome.h"
#include "screens/framework/action.h"
#include "screens/trenching/designer_panel.h"

#include <optional>
#include <string_view>
#include <variant>

namespace screens::trenching {

/// A check's message box, then the focus on the field it names.
void showMessage(Action& a, const DesignerPanel& p, const core::DesignPrompt& m);

/// A check's message, and the percentage field rewritten when the check says so.
void showStop(Action& a, const DesignerPanel& p, const core::DesignStop& stop);

/// P above 100 stops a calculation before anything is shown: the message, and "100" back in place.
bool stoppedByPercentage(Action& a, const DesignerPanel& p);

/// Refuses the press with the refusal's "INVALID INPUT" text; the focus goes to the field it names.
[[noreturn]] void refuseWith(const Action& a, const DesignerPanel& p, const core::DesignRefusal& refusal);

/// The outcome of a core computation, or the press refused with its "INVALID INPUT" text.
template <typename T> T orRefuse(const Action& a, const DesignerPanel& p, core::OrRefusal<T> outcome) {
    if (const auto* refusal = std::get_if<core::DesignRefusal>(&outcome))
        refuseWith(a, p, *refusal);
    return std::get<T>(std::move(outcome));
}

/// The numbers of one staggered calculation, read in the order the calculation reads them, so that
/// the first text that is not a number is the one named. The width field the section hides is not
/// read.
core::StaggeredInputs staggeredInputs(const Action& a, const DesignerPanel& p);

/// What the fit-to-plantation options read on this designer's panel, each value from its field or
/// label at the moment an option asks for it. A text that is not a number refuses the press naming
/// its field; the runoff and the displayed results say what to press instead.
core::FitReader fitReader(const Action& a, const DesignerPanel& p);

void write(Action& a, int id, const core::DisplayedNumber& value);

/// The designer's Trench Design and redesign Submit take the shared places.
void showSharedButtons(Action& a, const DesignerPanel& p);

/// The result panel comes up with its value labels and the designer's shared buttons.
void showResultView(Action& a, const DesignerPanel& p);

/// The six results at the interval, and the cost per hectare: the design's own when it worked one
/// out from the panel's plot size, otherwise worked out here from the cost and the plot size.
void writeResults(Action& a, const DesignerPanel& p, const core::DisplayedNumber& interval,
                  const core::TrenchQuantities& q, const core::DisplayedNumber* costPerHectare = nullptr);

/// The harvest summary and redesign panels come up with the slope and the surface area covered.
void writeSurfaceSummary(Action& a, const DesignerPanel& p, std::string_view slope,
                         const core::DisplayedNumber& surfaceAreaCovered);

/// The values of the layout drawing: the computed ones, and the trench and plot as their fields read.
void writeDrawing(Action& a, const DesignerPanel& p, const core::DisplayedNumber& interval,
                  const core::DisplayedNumber& verticalInterval, const core::DisplayedNumber& rows,
                  const std::optional<core::DisplayedNumber>& drawnTopWidth = std::nullopt);

void writeHarvest(Action& a, const core::HarvestSummary& harvest);

/// What any designer or tool computed at an interval, on the designer's panel: the results, the
/// surface summary with `slope`, and the drawing's values with `rows` rows.
void writeFigures(Action& a, const DesignerPanel& p, const core::DisplayedNumber& interval,
                  const core::TrenchQuantities& q, std::string_view slope, const core::DisplayedNumber& rows);

/// A whole design on its panel: the figures with the design's own cost per hectare and slope, the
/// drawing (the trapezoid's top width as the design rounded it, when it did), and the harvest.
void writeDesign(Action& a, const DesignerPanel& p, const core::DesignFigures& r,
                 const core::DisplayedNumber& rows,
                 const std::optional<core::DisplayedNumber>& drawnTopWidth = std::nullopt);

/// A staggered design on its panel, then its warnings (the bottom width, gap and length; the
/// results stand all the same).
void writeStaggeredDesign(Action& a, const DesignerPanel& p, const core::StaggeredResult& r);

/// REFRESH PAGE and the designer's Back come up.
void offerWayOut(Action& a, const DesignerPanel& p);

/// New texts of the panel's trench fields; the width goes to W or, on a trapezoid, to the top.
void writeTrenchFields(Action& a, const DesignerPanel& p, const core::TrenchFieldTexts& fields);

/// The status line shows the next step to take, or is emptied when there is none.
void writeStatus(Action& a, std::string_view status);

} // namespace screens::trenching
