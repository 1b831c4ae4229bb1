// The continuous designer's fit-to-plantation tools on the design window: the OPTION buttons of the
// option panel (three rectangular, four trapezoidal), the second Calculate of each cross-section
// with the fit-to-plantation panel, and the OK buttons at the window's top right. The arithmetic is
// core's (core/continuous_fit_options.h, core/plantation_fit_checks.h).

#include "core/design_limits.h"
#include "core/designers/continuous_fit_options.h"
#include "core/designers/plantation_fit_checks.h"
#include "core/designers/tool_texts.h"
#include "screens/trenching/calculation.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/designer_results.h"
#include "screens/trenching/window.h"

#include <optional>
#include <string>
#include <string_view>

namespace screens {
namespace {
using namespace trenching;
using namespace continuous;
using core::TrenchSection;

constexpr std::string_view kZeroCell = "0";

// --- reading ------------------------------------------------------------------------------------------

// The options build on one another; a holder or cell that holds no number yet means an earlier
// option was skipped, and the press is refused with what to do.
[[noreturn]] void refuseOutOfOrder(const Action& a, std::string_view missing) {
    // Marked [[noreturn]] because a.refuse ends the press, so callers such as optionNumber never
    // go on with a missing value. The text names the empty holder, for example "the depth chosen
    // by OPTION 1".
    a.refuse("Use the options in sequence, starting with OPTION 1: " + std::string(missing) +
             " holds no value yet.");
}

// Reads a control's text through core::num and returns the number. When the text parses to
// nothing, the press is refused as out of order, naming the control by `what`.
double optionNumber(const Action& a, int id, std::string_view what) {
    if (const auto x = core::num(a.text(id)))
        return *x;
    // The refusal does not return, which is why no value follows this call.
    refuseOutOfOrder(a, what);
}

// Picks the message that names the cell. Any id other than the first three cells is named as the
// OPTION 4 cell, including fitOption4AreaPercent itself.
double optionCell(const Action& a, int cell) {
    switch (cell) {
    case fitOption1AreaPercent:
        return optionNumber(a, cell, "the OPTION 1 cell of the fit to plantation analysis");
    case fitOption2AreaPercent:
        return optionNumber(a, cell, "the OPTION 2 cell of the fit to plantation analysis");
    case fitOption3AreaPercent:
        return optionNumber(a, cell, "the OPTION 3 cell of the fit to plantation analysis");
    default: break;
    }
    return optionNumber(a, cell, "the OPTION 4 cell of the fit to plantation analysis");
}

// --- rectangular options ------------------------------------------------------------------------------

// The option result step: fields, results, summary, layout values, harvest, and the closing steps.
void writeRectangularOption(Action& a, const core::RectangularFitResult& r) {
    // Depth and width are optional in core's result. A field is written only when the option set
    // it; otherwise the field keeps the value it already holds.
    if (r.depth)
        write(a, continuousDepthCm, *r.depth);
    if (r.width)
        write(a, continuousWidthCm, *r.width);
    writeFigures(a, kContinuousRectangular, r.horizontalInterval, r.quantities, r.slope,
                 r.quantities.trenchCount);
    // The drawn values are read back from the fields after depth and width were written above, so
    // they show this option's sizes, rounded to two places (for example 45.678 becomes 45.68).
    if (r.layoutRoundedToTwo) {
        a.set(continuousRectangularDrawnPlotWidthM, core::roundN(a.num(continuousPlotWidthM), 2));
        a.set(continuousRectangularDrawnDepthCm, core::roundN(a.num(continuousDepthCm), 2));
        a.set(continuousRectangularDrawnWidthCm, core::roundN(a.num(continuousWidthCm), 2));
    }
    writeHarvest(a, r.harvest);
    // Harvest is written before the closing steps, so the closing steps see this option's full set
    // of results.
    finishCalculation(a);
}

void rectangularOption1(Action& a) {
    const auto r = orRefuse(a, core::rectangularOption1(fitReader(a)));
    writeRectangularOption(a, r);
    // The depth holder is kept in secondKeptValue for OPTION 3. Until OPTION 1 has run, OPTION 3
    // is refused before anything is written.
    write(a, fitOption1AreaPercent, r.optionCell);
    write(a, secondKeptValue, *r.depthHolder);
}

void rectangularOption2(Action& a) {
    const auto r = orRefuse(a, core::rectangularOption2(fitReader(a)));
    // An empty result leaves the fields and the OPTION 2 cell as they were.
    if (!r)
        return; // rows closer than 4 m: nothing changes
    writeRectangularOption(a, *r);
    write(a, fitOption2AreaPercent, r->optionCell);
}

void rectangularOption3(Action& a) {
    // This is read before core is asked, so a skipped OPTION 1 refuses the press before any field
    // changes.
    const double optionOneDepth = optionNumber(a, secondKeptValue, "the depth chosen by OPTION 1");
    const auto r = orRefuse(a, core::rectangularOption3(fitReader(a), optionOneDepth));
    writeRectangularOption(a, r);
    write(a, fitOption3AreaPercent, r.optionCell);
    // The three cells are read after this press wrote the OPTION 3 cell, so the comparison
    // includes this result. The message is set only when core returns a text.
    if (const auto text = core::compareThreeOptions(optionCell(a, fitOption1AreaPercent),
                                                    optionCell(a, fitOption2AreaPercent),
                                                    optionCell(a, fitOption3AreaPercent)))
        a.setText(fitMessage, *text);
    // OPTION 3 closes the rectangular round: the second Calculate takes the first one's place, so
    // the next press checks the fields the options left.
    showStatus(a, core::kPressSecondCalculateStatus);
    a.hide({continuousRectangularCalculate});
    a.show({continuousRectangularSecondCalculate});
}

// --- trapezoidal options ------------------------------------------------------------------------------

void writeTrapezoidalOption(Action& a, const core::TrapezoidalFitResult& r) {
    // Top and bottom widths are written only when core set them, but the depth is always written.
    if (r.topWidth)
        write(a, continuousTopWidthCm, *r.topWidth);
    if (r.bottomWidth)
        write(a, continuousBottomWidthCm, *r.bottomWidth);
    write(a, continuousDepthCm, r.depth);
    writeFigures(a, kContinuousTrapezoidal, r.horizontalInterval, r.quantities, r.slope,
                 r.quantities.trenchCount);
    writeHarvest(a, r.harvest);
    finishCalculation(a);
}

// OPTION 1 and OPTION 3: a 70 over 50 trapezoid keeping the earthwork of the design before.
core::TrapezoidalFitResult trapezoidalVolumeOption(Action& a) {
    // The result is returned so the caller can write its own option cell.
    const auto r = orRefuse(a, core::trapezoidalVolumeOption(fitReader(a)));
    writeTrapezoidalOption(a, r);
    return r;
}

// OPTION 2 and OPTION 4: the working depth; the second Calculate takes the first one's place.
core::TrapezoidalFitResult trapezoidalDepthOption(Action& a) {
    // The button swap is done before core is asked for the result.
    a.hide({continuousTrapezoidalCalculate});
    a.show({continuousTrapezoidalSecondCalculate});
    const auto r = orRefuse(a, core::trapezoidalDepthOption(fitReader(a)));
    writeTrapezoidalOption(a, r);
    showStatus(a, core::kPressSecondCalculateStatus);
    return r;
}

void trapezoidalOption1(Action& a) {
    const auto r = trapezoidalVolumeOption(a);
    write(a, fitOption1AreaPercent, r.optionCell);
    // A new round starts at OPTION 1: cells 3 and 4 are cleared so they are not left with a value
    // from an earlier round. OPTION 2 writes the OPTION 2 cell itself.
    a.setText(fitOption3AreaPercent, kZeroCell);
    a.setText(fitOption4AreaPercent, kZeroCell);
}

void trapezoidalOption2(Action& a) {
    write(a, fitOption2AreaPercent, trapezoidalDepthOption(a).optionCell);
}

void trapezoidalOption3(Action& a) {
    a.setText(fitOption2AreaPercent,
              a.text(surfaceAreaPercent)); // OPTION 2's surface, as the result panel still shows it
    // The copy above must come first, because this call writes this press's figures.
    write(a, fitOption3AreaPercent, trapezoidalVolumeOption(a).optionCell);
}

void trapezoidalOption4(Action& a) {
    write(a, fitOption4AreaPercent, trapezoidalDepthOption(a).optionCell);
}

// --- second calculations ------------------------------------------------------------------------------

void showFitStatus(Action& a, const core::FitCheck& check, int ok) {
    // An empty status clears the status line instead of showing a blank status. OK is only ever
    // shown here, never hidden; each OK press hides its own button.
    if (check.status.empty())
        a.setText(statusLine, "");
    else
        showStatus(a, check.status);
    if (check.offerOk)
        a.show({ok});
}

// The calculation again on the fields the options left, then the checks against the plantation.
void secondCalculationRectangular(Action& a) {
    // A stop by percentage ends the press before any field or button changes.
    if (stoppedByPercentage(a))
        return;
    const core::ContinuousDesignInputs in = designInputs(a, TrenchSection::Rectangular);
    const core::ContinuousDesignResult r = orRefuse(a, core::designContinuous(in));
    // The slope as typed, and the cost per hectare worked out again from the panel's plot size.
    writeFigures(a, kContinuousRectangular, r.horizontalInterval, r, a.text(slopePercent), r.trenchCount);
    // The check takes the depth and width the design used, the horizontal interval it produced,
    // and the soil depth and row spacing as they now read.
    const auto check = core::checkRectangularFit(a.num(soilDepthCm), in.depthCm, in.widthCm,
                                                 r.horizontalInterval.value, a.num(rowSpacingM));
    showFitStatus(a, check, continuousRectangularOk);
    // This undoes the swap made by OPTION 3 or OK, so the first Calculate is offered again.
    a.hide({continuousRectangularSecondCalculate});
    a.show({continuousRectangularCalculate});
    writeHarvest(a, r.harvest);
    // This press's surface area goes into the OPTION 3 cell and the OPTION 4 cell is cleared
    // before the panel is shown.
    a.setText(fitOption4AreaPercent, kZeroCell);
    a.show({fitPanel});
    write(a, fitOption3AreaPercent, r.surfaceAreaCovered);
}

// The options ranked by their surface area covered: two on soils deeper than 60 cm, four otherwise.
void rankTrapezoidalOptions(Action& a, const core::DisplayedNumber& surfaceAreaCovered) {
    // For deeper soils, the two cells are ranked before the OPTION 2 cell is overwritten with this
    // surface area. The ranking therefore uses the value OPTION 2 left, and the panel is always
    // shown.
    if (a.num(soilDepthCm) > core::limits::kWorkingDepthCm) {
        a.setText(fitMessage, core::rankTwoOptions(optionCell(a, fitOption1AreaPercent),
                                                   optionCell(a, fitOption2AreaPercent)));
        write(a, fitOption2AreaPercent, surfaceAreaCovered);
        a.setText(fitOption3AreaPercent, kZeroCell);
        a.setText(fitOption4AreaPercent, kZeroCell);
        a.show({fitPanel});
        return;
    }
    // For shallower soils, the OPTION 4 cell is written first so it takes part in the ranking. The
    // panel is shown only when core returns a text.
    write(a, fitOption4AreaPercent, surfaceAreaCovered);
    if (const auto text = core::rankFourOptions(
            optionCell(a, fitOption1AreaPercent), optionCell(a, fitOption2AreaPercent),
            optionCell(a, fitOption3AreaPercent), optionCell(a, fitOption4AreaPercent))) {
        a.setText(fitMessage, *text);
        a.show({fitPanel});
    }
}

void secondCalculationTrapezoidal(Action& a) {
    if (stoppedByPercentage(a))
        return;
    // The result view is shown before the figures are written into it.
    showResultView(a, kContinuousTrapezoidal);
    const core::ContinuousDesignInputs in = designInputs(a, TrenchSection::Trapezoidal);
    const core::ContinuousDesignResult r = orRefuse(a, core::designContinuous(in));
    // The cost per hectare worked out again from the panel's plot size.
    writeFigures(a, kContinuousTrapezoidal, r.horizontalInterval, r, r.slope, r.trenchCount);
    // A bottom-width warning is shown as a message but does not stop the press.
    if (r.bottomWidthWarning)
        showMessage(a, *r.bottomWidthWarning);
    const auto check = core::checkTrapezoidalFit(a.num(soilDepthCm), in.depthCm, in.topWidthCm,
                                                 r.horizontalInterval.value, a.num(rowSpacingM));
    showFitStatus(a, check, continuousTrapezoidalOk);
    writeHarvest(a, r.harvest);
    a.show({continuousTrapezoidalCalculate});
    a.hide({continuousTrapezoidalSecondCalculate});
    // Refresh and Back return, and the second Calculate gives way to the first.
    a.show({refreshPageButton, continuousResultBack});
    // The ranking runs last, after the harvest, and uses this calculation's surface area.
    rankTrapezoidalOptions(a, r.surfaceAreaCovered);
}

// --- OK -----------------------------------------------------------------------------------------------

void showOkStatus(Action& a, const core::OkRescale& r) {
    // A rescale without a status leaves the status line as it is.
    if (r.status)
        showStatus(a, *r.status);
}

void okRectangular(Action& a) {
    // OK is hidden first, so it can be pressed only once per check. A later second calculation may
    // offer it again.
    a.hide({continuousRectangularOk});
    const auto r = orRefuse(a, core::rescaleRectangularForPlantation(
                                   a.num(continuousWidthCm), a.num(continuousDepthCm),
                                   a.num(continuousPercentTrapped), estimatedRunoffCm(a),
                                   calculatedResult(a, continuousHorizontalIntervalM, "horizontal interval"),
                                   a.num(rowSpacingM), a.num(soilDepthCm)));
    write(a, continuousDepthCm, r.depth);
    // The rescaled sizes replace the typed ones.
    write(a, continuousWidthCm, r.width);
    showOkStatus(a, r);
    // The second Calculate takes the first one's place, so the rescaled sizes are checked against
    // the plantation again.
    a.hide({continuousRectangularCalculate});
    a.show({continuousRectangularSecondCalculate});
}

void okTrapezoidal(Action& a) {
    a.hide({continuousTrapezoidalOk});
    const auto r =
        orRefuse(a, core::rescaleTrapezoidalForPlantation(
                        a.num(continuousTopWidthCm), a.num(continuousBottomWidthCm), a.num(continuousDepthCm),
                        a.num(continuousPercentTrapped), estimatedRunoffCm(a),
                        calculatedResult(a, continuousHorizontalIntervalM, "horizontal interval"),
                        a.num(rowSpacingM), a.num(soilDepthCm)));
    // The trapezoid's top width comes from the rescale's width. The bottom width is read from its
    // own member.
    write(a, continuousTopWidthCm, r.width);
    write(a, continuousBottomWidthCm, *r.bottomWidth);
    write(a, continuousDepthCm, r.depth);
    showOkStatus(a, r);
    a.hide({continuousTrapezoidalCalculate});
    a.show({continuousTrapezoidalSecondCalculate});
}

// Binds each of the eleven buttons to its handler: three rectangular options, four trapezoidal
// options, two second Calculates and two OKs.
constexpr ButtonPress kPresses[] = {
    {continuousRectangularOption1, rectangularOption1},
    {continuousRectangularOption2, rectangularOption2},
    {continuousRectangularOption3, rectangularOption3},
    {continuousTrapezoidalOption1, trapezoidalOption1},
    {continuousTrapezoidalOption2, trapezoidalOption2},
    {continuousTrapezoidalOption3, trapezoidalOption3},
    {continuousTrapezoidalOption4, trapezoidalOption4},
    {continuousRectangularSecondCalculate, secondCalculationRectangular},
    {continuousTrapezoidalSecondCalculate, secondCalculationTrapezoidal},
    {continuousRectangularOk, okRectangular},
    {continuousTrapezoidalOk, okTrapezoidal},
};

} // namespace

ButtonConcern fitToPlantationButtons() {
    // The concern goes out under the name "fit to plantation", carrying the table above.
    return {"fit to plantation", kPresses};
}

} // namespace screens
