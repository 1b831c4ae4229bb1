/*
 * Drives the staggered trapezoid's fit to the plantation: OPTION 2, the check made by "Calculate
 * ", and the rescale made by OK. OPTION 2 reads the panel, takes the fit interval from the ladder
 * and scales top and bottom by it over the shown interval. Its two order failures are thrown as
 * tags and turned into FitOrderRefusal by the public entry. "Calculate " recomputes the design and
 * compares the interval's text with the holder OPTION 2 filled, so the user repeats both until
 * they agree. OK stands apart and rescales every dimension from the row spacing over the shown
 * interval.
 */
#include "core/designers/staggered_trapezoid_fit.h"
#include "core/designers/tool_texts.h"

#include "core/design_limits.h"
#include "core/designers/design_guard.h"
#include "core/numbers.h"

#include <cmath>

namespace core {
namespace {
using namespace guard;

// One cm of water over a hectare: 10000 m² × 0.01 m × 1000 L/m³.
constexpr double kLitresPerCmOnOneHectare = 100000;

constexpr std::string_view kPressOptionTwoAgain = "PRESS OPTION 2 AGAIN";
constexpr std::string_view kSoilTooShallowClickOk =
    "The soil depth is less then trench depth. Click OK and proceed";
constexpr std::string_view kTooWideClickOk = "The proposed trench width is high. Click OK and proceed";
constexpr std::string_view kIntervalConstraint = "Horizontal interval constraint. Press Calculate.";
constexpr std::string_view kIntervalUnderSpacing =
    "The proposed horizontal interval is less than plantation spacing. Click on calculate.";
constexpr std::string_view kDepthOverSoil =
    "The proposed trench depth exceeds soil depth. Click on fit to plantation again.";
constexpr std::string_view kWidthOverLimit =
    "The proposed trench width  exceeds allowed limit. Click on fit to plantation again."; // two blanks
constexpr std::string_view kClickOnCalculate = "Click on CALCULATE";

// Thrown past guarded() when the ladder leaves OPTION 2 without a fit interval.
struct NoFitInterval {};

// The panel and the row spacing are read before OPTION 1's cell is checked, so a bad panel value
// is refused before the missing cell is reported. The shown interval is read only after the ladder
// has chosen, so a run without a step never reads it.
StaggeredTrapezoidOption2 option2(const FitReader& read, std::optional<double> optionOneCellRead) {
    StaggeredInputs in =
        readStaggeredSite(read, TrenchSection::Trapezoidal, {.cost = false, .trapezoidWidths = true});
    const double rowSpacingM = readInput(read, FitInput::RowSpacing);
    const double optionOneCell = optionOneCellOrStop(optionOneCellRead);
    const double d = staggeredOptionDepthCm(in.soilDepthCm);
    // A trench d deep along half of each row: mean width = (P·Q)·2·H/d. Only the divisor is used.
    const double c = (in.percentage * in.runoffCm) * 2 / aboveZero(d, "soil depth", DesignField::SoilDepth);
    const std::optional<LadderStep> step = orStop(staggeredFitStep(rowSpacingM, in.soilDepthCm, c));
    if (!step)
        throw NoFitInterval{};
    StaggeredTrapezoidOption2 out;
    out.fitIntervalM = step->interval;
    const double ht = aboveZero(out.fitIntervalM.value, "fit interval");
    // The cross-section, and so the interval, scales with the widths: T·Ht/Hc brings it near Ht.
    const double hc = aboveZero(readInput(read, FitInput::ShownInterval), "horizontal interval");
    // Example: T = 70, Ht = 2.5 and Hc = 5 give a new top of 35. The unrounded values go on into
    // the chain; only the fields are rounded to 2.
    const double top = finite(in.topWidthCm * ht / hc, "top width");
    const double bottom = finite(in.bottomWidthCm * ht / hc, "bottom width");
    out.topWidthCm = shown(top, 2, "top width");
    out.bottomWidthCm = shown(bottom, 2, "bottom width");
    out.depthCm = asText(d, "trench depth");

    in.section = TrenchSection::Trapezoidal;
    in.topWidthCm = top;
    in.bottomWidthCm = bottom;
    in.depthCm = d;
    // No cost is read: the earthwork this chain works out is not shown ("Calculate " shows it).
    out.quantities = orStop(staggeredQuantitiesAtInterval(in, (top + bottom) / 2, ht));
    // The water is the trapped runoff depth over one hectare, not the trench volume.
    const HarvestSummary runoff = orStop(harvestSummary(in.runoffCm, in.percentage, 0));
    out.harvest.runoffHarvested = runoff.runoffHarvested;
    out.harvest.waterHarvested =
        shown(runoff.runoffHarvested.value * kLitresPerCmOnOneHectare, 2, "volume of water harvested");
    out.optionCell = shown(out.quantities.surfaceAreaCovered.value, 2, "surface area covered");
    // OPTION 1's cell is compared with OPTION 2's cell as rounded, not with the unrounded surface
    // share.
    out.comparison = compareStaggeredOptions(optionOneCell, out.optionCell.value);
    out.statusLine = kPressSecondCalculateStatus;
    return out;
}

// Each later status replaces the earlier one: the soil or width text, then the interval
// constraint, then PRESS OPTION 2 AGAIN. The OK offer can therefore stand under another status. A
// soil too shallow wins over a top too wide, so only one of the two is ever written.
StaggeredSecondCalculation secondCalculation(StaggeredInputs in, std::string_view fitIntervalHolder) {
    in.section = TrenchSection::Trapezoidal;
    StaggeredSecondCalculation out;
    out.design = orStop(designStaggered(in));
    if (in.soilDepthCm < in.depthCm) {
        out.statusLine = kSoilTooShallowClickOk;
        out.okOffered = true;
    } else if (in.topWidthCm > limits::kTopWidthLimitCm) {
        out.statusLine = kTooWideClickOk;
        out.okOffered = true;
    }
    if (out.design.horizontalInterval.value < limits::kAdviceIntervalM)
        out.statusLine = kIntervalConstraint;
    out.optionCell = out.design.surfaceAreaCovered;
    // The holder keeps the text OPTION 2 wrote; the iteration ends when the interval reads the same.
    if (fitIntervalHolder != out.design.horizontalInterval.text)
        out.statusLine = kPressOptionTwoAgain;
    else
        out.fitPanelShown = true;
    return out;
}

// Example: r = 4 and HI = 1 give f = 2, so a top of 30 becomes 60. r = 4 and HI = 8 give f = √0.5,
// which after the further division by √2 makes a factor of 0.5, so 60 becomes 30.
OkRescale okRescale(double top, double bottom, double depth, double hi, double r, double soilDepthCm) {
    const double ratio = r / aboveZero(hi, "horizontal interval");
    // HI is above zero here, so only a negative r makes the ratio negative; it is refused before
    // the square root is taken.
    if (ratio < 0)
        refuse(DesignRefusal::Reason::Negative, "row to row spacing", DesignField::RowSpacing);
    const double f = std::sqrt(ratio);
    // Below the row spacing the interval is brought to about r; from it up, to about r/2.
    const auto scaled = [&](double x, std::string_view quantity) {
        return shown(hi < r ? f * x : (f * x) / std::sqrt(2.0), 2, quantity);
    };
    OkRescale out;
    out.width = scaled(top, "top width");
    out.bottomWidth = scaled(bottom, "bottom width");
    out.depth = scaled(depth, "trench depth");
    // The first status that holds wins. The tests use the old HI with the new depth and top; the
    // depth test needs r ≤ HI, the width test does not.
    if (r - limits::kRowSpacingToleranceM < hi && hi < r)
        out.status = kIntervalUnderSpacing;
    else if (soilDepthCm < out.depth.value && r <= hi)
        out.status = kDepthOverSoil;
    else if (out.width.value > limits::kTopWidthLimitCm)
        out.status = kWidthOverLimit;
    else
        out.status = kClickOnCalculate;
    return out;
}

} // namespace

OrFitRefusal<StaggeredTrapezoidOption2> staggeredTrapezoidalOption2(const FitReader& read,
                                                                    std::optional<double> optionOneCell) {
    try {
        // The two tags thrown in option2 are caught below, outside guarded, and become order
        // refusals with their texts; a refusal of the numbers is returned as it is.
        OrRefusal<StaggeredTrapezoidOption2> outcome = guarded([&] { return option2(read, optionOneCell); });
        if (auto* refusal = std::get_if<DesignRefusal>(&outcome))
            return *refusal;
        return std::get<StaggeredTrapezoidOption2>(std::move(outcome));
    } catch (const NoFitInterval&) {
        return FitOrderRefusal{kNoFitInterval};
    } catch (const OptionOneMissing&) {
        return FitOrderRefusal{kPressOptionOneFirst};
    }
}

OrRefusal<StaggeredSecondCalculation> staggeredSecondCalculation(const StaggeredInputs& in,
                                                                 std::string_view fitIntervalHolder) {
    return guarded([&] { return secondCalculation(in, fitIntervalHolder); });
}

OrRefusal<OkRescale> staggeredTrapezoidOk(double topWidthCm, double bottomWidthCm, double depthCm,
                                          double displayedIntervalM, double rowSpacingM, double soilDepthCm) {
    return guarded([&] {
        return okRescale(topWidthCm, bottomWidthCm, depthCm, displayedIntervalM, rowSpacingM, soilDepthCm);
    });
}

} // namespace core
