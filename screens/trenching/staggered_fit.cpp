// The staggered designer's fit-to-plantation tools on the design window: OPTION 1 and OPTION 2 of
// each cross-section, the trapezoid's second Calculate ("Calculate ") with the hidden holder of the
// fit interval, and its OK at the window's top right. The arithmetic is core's
// (core/staggered_fit_options.h, core/staggered_trapezoid_fit.h).

#include "core/designers/staggered_fit_options.h"
#include "core/designers/staggered_trapezoid_fit.h"
#include "screens/trenching/calculation.h"
#include "screens/trenching/designer_results.h"
#include "screens/trenching/window.h"

#include <optional>
#include <string>
#include <string_view>

namespace screens {
namespace {
using namespace trenching;

constexpr std::string_view kZeroCell = "0";
/// The hidden holder of the fit interval the last trapezoidal OPTION 2 chose.
constexpr int kFitIntervalHolder = firstKeptValue;
constexpr int kSecondCalculate = staggeredTrapezoidalSecondCalculate;
constexpr int kTrapezoidOk = staggeredTrapezoidalOk;

const DesignerPanel& kRect = kStaggeredRectangular;
const DesignerPanel& kTrap = kStaggeredTrapezoidal;

double rowSpacingOf(const Action& a) {
    return a.num(rowSpacingM);
}

double displayedInterval(const Action& a, const DesignerPanel& p) {
    return continuous::calculatedResult(a, p.results.horizontalInterval, "horizontal interval");
}

/// OPTION 1's cell: nothing when it holds no number, as before any OPTION 1, Back or REFRESH PAGE.
std::optional<double> optionOneCell(const Action& a) {
    return core::num(a.text(fitOption1AreaPercent));
}

// A refusal of the numbers names its field; one of the options' order says what to press instead.
template <typename T> T orRefuseFit(const Action& a, const DesignerPanel& p, core::OrFitRefusal<T> outcome) {
    if (const auto* order = std::get_if<core::FitOrderRefusal>(&outcome))
        a.refuse(std::string(order->text));
    if (const auto* refusal = std::get_if<core::DesignRefusal>(&outcome))
        refuseWith(a, p, *refusal);
    return std::get<T>(std::move(outcome));
}

// --- OPTION 1 and the rectangular OPTION 2 ----------------------------------------------------------

// The option's trench, the design at its interval, the summary and the drawing.
void writeOption(Action& a, const DesignerPanel& p, const core::StaggeredOptionResult& r) {
    write(a, p.section == core::TrenchSection::Trapezoidal ? p.fields.topWidth : p.fields.width, r.width);
    if (r.bottomWidth)
        write(a, p.fields.bottomWidth, *r.bottomWidth);
    write(a, p.fields.depth, r.depth);
    writeFigures(a, p, r.horizontalInterval, r.quantities, r.quantities.slope, r.quantities.rowsInPlot);
    if (r.harvest)
        writeHarvest(a, *r.harvest);
}

// OPTION 1 fixes the width and solves the depth: the width is not read, the depth only when the
// ladder writes none.
void rectangularOption1(Action& a) {
    const auto r = orRefuse(a, kRect, core::staggeredRectangularOption1(fitReader(a, kRect)));
    writeOption(a, kRect, r);
    write(a, fitOption1AreaPercent, r.optionCell);
}

void trapezoidalOption1(Action& a) {
    const auto r = orRefuse(a, kTrap, core::staggeredTrapezoidalOption1(fitReader(a, kTrap)));
    writeOption(a, kTrap, r);
    write(a, fitOption1AreaPercent, r.optionCell);
}

// The comparison with OPTION 1 on the fit-to-plantation panel, which comes up.
void showComparison(Action& a, std::string_view comparison, bool panelShown) {
    a.setText(fitMessage, comparison);
    a.setText(fitOption3AreaPercent, kZeroCell);
    a.setText(fitOption4AreaPercent, kZeroCell);
    if (panelShown)
        a.show({fitPanel});
}

// OPTION 2 fixes the depth at its limit and solves the width: the depth is not read, the width only
// when the ladder writes none.
void rectangularOption2(Action& a) {
    const auto r =
        orRefuseFit(a, kRect, core::staggeredRectangularOption2(fitReader(a, kRect), optionOneCell(a)));
    writeOption(a, kRect, r);
    write(a, fitOption2AreaPercent, r.optionCell);
    showComparison(a, r.comparison.value_or(""), true);
}

// --- the trapezoid's OPTION 2 iteration --------------------------------------------------------------

// The second Calculate takes the first one's place, and the other way round.
void offerSecondCalculate(Action& a, bool second) {
    if (second) {
        a.show({kSecondCalculate});
        a.hide({kTrap.calculate});
    } else {
        a.show({kTrap.calculate});
        a.hide({kSecondCalculate});
    }
}

// The widths rescaled toward the fit interval, the design at that interval (its volume and cost
// wait for "Calculate "), and the interval kept in the hidden holder for "Calculate " to compare.
// It writes no cost and sets the depth, so neither is read.
void trapezoidalOption2(Action& a) {
    const auto r =
        orRefuseFit(a, kTrap, core::staggeredTrapezoidalOption2(fitReader(a, kTrap), optionOneCell(a)));
    write(a, kTrap.fields.topWidth, r.topWidthCm);
    write(a, kTrap.fields.bottomWidth, r.bottomWidthCm);
    write(a, kTrap.fields.depth, r.depthCm);
    write(a, kTrap.results.horizontalInterval, r.fitIntervalM);
    write(a, kFitIntervalHolder, r.fitIntervalM);
    const core::StaggeredQuantities& q = r.quantities;
    write(a, kTrap.results.verticalInterval, q.verticalInterval);
    write(a, kTrap.results.trenchLength, q.trenchLength);
    write(a, kTrap.results.count, q.trenchCount);
    writeSurfaceSummary(a, kTrap, q.slope, q.surfaceAreaCovered);
    writeDrawing(a, kTrap, r.fitIntervalM, q.verticalInterval, q.rowsInPlot);
    writeHarvest(a, r.harvest);
    write(a, fitOption2AreaPercent, r.optionCell);
    continuous::showStatus(a, r.statusLine);
    offerSecondCalculate(a, true);
    showComparison(a, r.comparison, false);
}

// "Calculate ": the design again from the fields, then the check against the holder's interval.
void secondCalculation(Action& a) {
    if (stoppedByPercentage(a, kTrap))
        return;
    showResultView(a, kTrap);
    const auto r = orRefuse(
        a, kTrap, core::staggeredSecondCalculation(staggeredInputs(a, kTrap), a.text(kFitIntervalHolder)));
    const core::StaggeredResult& d = r.design;
    writeStaggeredDesign(a, kTrap, d);
    writeStatus(a, r.statusLine);
    if (r.okOffered)
        a.show({kTrapezoidOk});
    offerSecondCalculate(a, false);
    offerWayOut(a, kTrap);
    write(a, fitOption2AreaPercent, r.optionCell);
    if (r.fitPanelShown)
        a.show({fitPanel});
}

// OK rescales the trench toward the row spacing and sends the user back to "Calculate ".
void trapezoidOk(Action& a) {
    a.hide({kTrapezoidOk});
    const double rowSpacing = rowSpacingOf(a);
    const double depthCm = a.num(kTrap.fields.depth);
    const double topWidthCm = a.num(kTrap.fields.topWidth);
    const double bottomWidthCm = a.num(kTrap.fields.bottomWidth);
    const double intervalM = displayedInterval(a, kTrap);
    const auto r = orRefuse(a, kTrap,
                            core::staggeredTrapezoidOk(topWidthCm, bottomWidthCm, depthCm, intervalM,
                                                       rowSpacing, a.num(soilDepthCm)));
    write(a, kTrap.fields.topWidth, r.width);
    if (r.bottomWidth)
        write(a, kTrap.fields.bottomWidth, *r.bottomWidth);
    write(a, kTrap.fields.depth, r.depth);
    if (r.status)
        continuous::showStatus(a, *r.status);
    offerSecondCalculate(a, true);
}

constexpr ButtonPress kPresses[] = {
    {staggeredRectangularOption1, rectangularOption1},
    {staggeredRectangularOption2, rectangularOption2},
    {staggeredTrapezoidalOption1, trapezoidalOption1},
    {staggeredTrapezoidalOption2, trapezoidalOption2},
    {staggeredTrapezoidalSecondCalculate, secondCalculation},
    {staggeredTrapezoidalOk, trapezoidOk},
};

} // namespace

ButtonConcern staggeredFitButtons() {
    return {"staggered fit to plantation", kPresses};
}

} // namespace screens
