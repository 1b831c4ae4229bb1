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

core::FitSite fitSite(const Action& a) {
    core::FitSite site;
    site.rowSpacingM = a.num(Text28);
    site.soilDepthCm = a.num(Text24);
    site.percentage = a.num(Text8);
    site.runoffCm = estimatedRunoffCm(a);
    site.slopePercent = a.num(Text4);
    site.costRsPerM3 = a.num(Text5);
    site.plotWidthM = a.num(Text6);
    site.plotLengthM = a.num(Text17);
    return site;
}

// The options build on one another; a holder or cell that holds no number yet means an earlier
// option was skipped, and the press is refused with what to do.
[[noreturn]] void refuseOutOfOrder(const Action& a, std::string_view missing) {
    a.refuse("Use the options in sequence, starting with OPTION 1: " + std::string(missing) +
             " holds no value yet.");
}

double optionNumber(const Action& a, int id, std::string_view what) {
    if (const auto x = core::num(a.text(id)))
        return *x;
    refuseOutOfOrder(a, what);
}

double optionCell(const Action& a, int cell) {
    switch (cell) {
    case Label8: return optionNumber(a, cell, "the OPTION 1 cell of the fit to plantation analysis");
    case Label9: return optionNumber(a, cell, "the OPTION 2 cell of the fit to plantation analysis");
    case Label10: return optionNumber(a, cell, "the OPTION 3 cell of the fit to plantation analysis");
    default: break;
    }
    return optionNumber(a, cell, "the OPTION 4 cell of the fit to plantation analysis");
}

// --- rectangular options ------------------------------------------------------------------------------

// The option result step: fields, results, summary, layout values, harvest, and the closing steps.
void writeRectangularOption(Action& a, const core::RectangularFitResult& r) {
    if (r.depth)
        write(a, Text3, *r.depth);
    if (r.width)
        write(a, Text2, *r.width);
    writeDesignResults(a, r.horizontalInterval, r.quantities);
    writeSurfaceSummary(a, r.slope, r.quantities.surfaceAreaCovered);
    writeRectangularDrawing(a, r.horizontalInterval, r.quantities.verticalInterval, r.quantities.trenchCount);
    if (r.layoutRoundedToTwo) {
        a.set(Label71, core::roundN(a.num(Text6), 2));
        a.set(Label75, core::roundN(a.num(Text3), 2));
        a.set(Label76, core::roundN(a.num(Text2), 2));
    }
    writeHarvest(a, r.harvest);
    finishCalculation(a);
}

void rectangularOption1(Action& a) {
    const core::FitSite site = fitSite(a);
    const core::RectangularTrench trench{0, a.num(Text3),
                                         calculatedResult(a, Label17, "horizontal interval")};
    const auto r = orRefuse(a, core::rectangularOption1(site, trench));
    writeRectangularOption(a, r);
    write(a, Label8, r.optionCell);
    write(a, Label23, *r.depthHolder);
}

void rectangularOption2(Action& a) {
    const core::FitSite site = fitSite(a);
    const core::RectangularTrench trench{a.num(Text2), a.num(Text3),
                                         calculatedResult(a, Label17, "horizontal interval")};
    const auto r = orRefuse(a, core::rectangularOption2(site, trench));
    if (!r)
        return; // rows closer than 4 m: nothing changes
    writeRectangularOption(a, *r);
    write(a, Label9, r->optionCell);
}

void rectangularOption3(Action& a) {
    const double optionOneDepth = optionNumber(a, Label23, "the depth chosen by OPTION 1");
    const core::FitSite site = fitSite(a);
    const core::RectangularTrench trench{0, 0, calculatedResult(a, Label17, "horizontal interval")};
    const auto r = orRefuse(a, core::rectangularOption3(site, trench, optionOneDepth));
    writeRectangularOption(a, r);
    write(a, Label10, r.optionCell);
    if (const auto text =
            core::compareThreeOptions(optionCell(a, Label8), optionCell(a, Label9), optionCell(a, Label10)))
        a.setText(Label16, *text);
    showStatus(a, core::kPressSecondCalculateStatus);
    a.hide({Command5});
    a.show({Command50});
}

// --- trapezoidal options ------------------------------------------------------------------------------

core::TrapezoidalTrench trapezoidalTrench(const Action& a) {
    core::TrapezoidalTrench t;
    t.topWidthCm = a.num(Text22);
    t.bottomWidthCm = a.num(Text23);
    t.depthCm = a.num(Text3);
    t.displayedIntervalM = calculatedResult(a, Label17, "horizontal interval");
    t.displayedVolumeM3 = calculatedResult(a, Label21, "earthwork volume");
    t.displayedTrenchLengthM = calculatedResult(a, Label14, "trench length per plot");
    return t;
}

void writeTrapezoidalOption(Action& a, const core::TrapezoidalFitResult& r) {
    if (r.topWidth)
        write(a, Text22, *r.topWidth);
    if (r.bottomWidth)
        write(a, Text23, *r.bottomWidth);
    write(a, Text3, r.depth);
    writeDesignResults(a, r.horizontalInterval, r.quantities);
    writeSurfaceSummary(a, r.slope, r.quantities.surfaceAreaCovered);
    writeTrapezoidalDrawing(a, r.horizontalInterval, r.quantities.verticalInterval, r.quantities.trenchCount);
    writeHarvest(a, r.harvest);
    finishCalculation(a);
}

// OPTION 1 and OPTION 3: a 70 over 50 trapezoid keeping the earthwork of the design before.
core::TrapezoidalFitResult trapezoidalVolumeOption(Action& a) {
    const auto r = orRefuse(a, core::trapezoidalVolumeOption(fitSite(a), trapezoidalTrench(a)));
    writeTrapezoidalOption(a, r);
    return r;
}

// OPTION 2 and OPTION 4: the working depth; the second Calculate takes the first one's place.
core::TrapezoidalFitResult trapezoidalDepthOption(Action& a) {
    a.hide({Command23});
    a.show({Command52});
    const auto r = orRefuse(a, core::trapezoidalDepthOption(fitSite(a), trapezoidalTrench(a)));
    writeTrapezoidalOption(a, r);
    showStatus(a, core::kPressSecondCalculateStatus);
    return r;
}

void trapezoidalOption1(Action& a) {
    const auto r = trapezoidalVolumeOption(a);
    write(a, Label8, r.optionCell);
    a.setText(Label10, kZeroCell);
    a.setText(Label15, kZeroCell);
}

void trapezoidalOption2(Action& a) {
    write(a, Label9, trapezoidalDepthOption(a).optionCell);
}

void trapezoidalOption3(Action& a) {
    a.setText(Label9, a.text(Label54)); // OPTION 2's surface, as the result panel still shows it
    write(a, Label10, trapezoidalVolumeOption(a).optionCell);
}

void trapezoidalOption4(Action& a) {
    write(a, Label15, trapezoidalDepthOption(a).optionCell);
}

// --- second calculations ------------------------------------------------------------------------------

void showFitStatus(Action& a, const core::FitCheck& check, int ok) {
    if (check.status.empty())
        a.setText(Label155, "");
    else
        showStatus(a, check.status);
    if (check.offerOk)
        a.show({ok});
}

// The calculation again on the fields the options left, then the checks against the plantation.
void secondCalculationRectangular(Action& a) {
    if (stoppedByPercentage(a))
        return;
    const core::ContinuousDesignInputs in = designInputs(a, TrenchSection::Rectangular);
    const core::ContinuousDesignResult r = orRefuse(a, core::designContinuous(in));
    writeDesignResults(a, r);
    writeSurfaceSummary(a, a.text(Text4), r.surfaceAreaCovered); // the slope as typed
    writeRectangularDrawing(a, r.horizontalInterval, r.verticalInterval, r.trenchCount);
    const auto check = core::checkRectangularFit(a.num(Text24), in.depthCm, in.widthCm,
                                                 r.horizontalInterval.value, a.num(Text28));
    showFitStatus(a, check, Command33);
    a.hide({Command50});
    a.show({Command5});
    writeHarvest(a, r.harvest);
    a.setText(Label15, kZeroCell);
    a.show({Picture13});
    write(a, Label10, r.surfaceAreaCovered);
    write(a, Label24_1, r.costPerHectare);
}

// The options ranked by their surface area covered: two on soils deeper than 60 cm, four otherwise.
void rankTrapezoidalOptions(Action& a, const core::DisplayedNumber& surfaceAreaCovered) {
    if (a.num(Text24) > core::limits::kWorkingDepthCm) {
        a.setText(Label16, core::rankTwoOptions(optionCell(a, Label8), optionCell(a, Label9)));
        write(a, Label9, surfaceAreaCovered);
        a.setText(Label10, kZeroCell);
        a.setText(Label15, kZeroCell);
        a.show({Picture13});
        return;
    }
    write(a, Label15, surfaceAreaCovered);
    if (const auto text = core::rankFourOptions(optionCell(a, Label8), optionCell(a, Label9),
                                                optionCell(a, Label10), optionCell(a, Label15))) {
        a.setText(Label16, *text);
        a.show({Picture13});
    }
}

void secondCalculationTrapezoidal(Action& a) {
    if (stoppedByPercentage(a))
        return;
    showResultLabels(a);
    showTrapezoidalButtons(a);
    const core::ContinuousDesignInputs in = designInputs(a, TrenchSection::Trapezoidal);
    const core::ContinuousDesignResult r = orRefuse(a, core::designContinuous(in));
    writeDesignResults(a, r);
    writeSurfaceSummary(a, r.slope, r.surfaceAreaCovered);
    writeTrapezoidalDrawing(a, r.horizontalInterval, r.verticalInterval, r.trenchCount);
    if (r.bottomWidthWarning)
        showMessage(a, *r.bottomWidthWarning);
    const auto check = core::checkTrapezoidalFit(a.num(Text24), in.depthCm, in.topWidthCm,
                                                 r.horizontalInterval.value, a.num(Text28));
    showFitStatus(a, check, Command34);
    writeHarvest(a, r.harvest);
    a.show({Command23});
    a.hide({Command52});
    a.show({Command54, Command8});
    rankTrapezoidalOptions(a, r.surfaceAreaCovered);
    write(a, Label24_1, r.costPerHectare);
}

// --- OK -----------------------------------------------------------------------------------------------

void showOkStatus(Action& a, const core::OkRescale& r) {
    if (r.status)
        showStatus(a, *r.status);
}

void okRectangular(Action& a) {
    a.hide({Command33});
    const auto r =
        orRefuse(a, core::rescaleRectangularForPlantation(
                        a.num(Text2), a.num(Text3), a.num(Text8), estimatedRunoffCm(a),
                        calculatedResult(a, Label17, "horizontal interval"), a.num(Text28), a.num(Text24)));
    write(a, Text3, r.depth);
    write(a, Text2, r.width);
    showOkStatus(a, r);
    a.hide({Command5});
    a.show({Command50});
}

void okTrapezoidal(Action& a) {
    a.hide({Command34});
    const auto r =
        orRefuse(a, core::rescaleTrapezoidalForPlantation(
                        a.num(Text22), a.num(Text23), a.num(Text3), a.num(Text8), estimatedRunoffCm(a),
                        calculatedResult(a, Label17, "horizontal interval"), a.num(Text28), a.num(Text24)));
    write(a, Text22, r.width);
    write(a, Text23, *r.bottomWidth);
    write(a, Text3, r.depth);
    showOkStatus(a, r);
    a.hide({Command23});
    a.show({Command52});
}

constexpr ButtonPress kPresses[] = {
    {Command57, rectangularOption1},
    {Command58, rectangularOption2},
    {Command59, rectangularOption3},
    {Command62, trapezoidalOption1},
    {Command63, trapezoidalOption2},
    {Command64, trapezoidalOption3},
    {Command65, trapezoidalOption4},
    {Command50, secondCalculationRectangular},
    {Command52, secondCalculationTrapezoidal},
    {Command33, okRectangular},
    {Command34, okTrapezoidal},
};

} // namespace

ButtonConcern fitToPlantationButtons() {
    return {"fit to plantation", kPresses};
}

} // namespace screens
