#include "core/designers/staggered_fit_options.h"

#include "core/design_limits.h"
#include "core/designers/design_guard.h"
#include "core/designers/plantation_fit_checks.h"
#include "core/numbers.h"

namespace core {
namespace {
using namespace guard;

std::optional<LadderStep> lastLadderStep(double rowSpacingM, double soilDepthCm, double coefficient) {
    return orStop(staggeredFitStep(rowSpacingM, soilDepthCm, coefficient));
}

// The free dimension as the field then reads, read back and rounded to 2 decimals.
DisplayedNumber solvedDimension(const std::optional<LadderStep>& step, double fieldValue,
                                std::string_view quantity) {
    return shown(step ? step->candidate : fieldValue, 2, quantity);
}

// Calculate's chain at the option's rectangle: the interval recomputed from the new dimensions.
StaggeredOptionResult rectangleAt(StaggeredInputs in, DisplayedNumber width, DisplayedNumber depth) {
    in.section = TrenchSection::Rectangular;
    in.widthCm = width.value;
    in.depthCm = depth.value;
    StaggeredOptionResult out;
    out.horizontalIntervalM = orStop(staggeredHorizontalInterval(
        in.widthCm, in.depthCm, in.runoffCm, in.percentTrapped, in.gapM, in.trenchLengthM));
    out.quantities = orStop(staggeredQuantitiesAtInterval(in, in.widthCm, out.horizontalIntervalM.value));
    out.width = std::move(width);
    out.depth = std::move(depth);
    out.optionCell = shown(out.quantities.surfaceAreaPercent.value, 2, "surface area covered");
    return out;
}

StaggeredOptionResult rectangularOption1(const StaggeredInputs& in, double rowSpacingM) {
    // A 70 cm wide trench along half of each row: depth = 2·P·Q·H/70.
    const double c = 2 * in.percentTrapped * in.runoffCm / limits::kStaggeredOptionOneWidthCm;
    const std::optional<LadderStep> step = lastLadderStep(rowSpacingM, in.soilDepthCm, c);
    return rectangleAt(in, *displayed(limits::kStaggeredOptionOneWidthCm),
                       solvedDimension(step, in.depthCm, "trench depth"));
}

StaggeredOptionResult trapezoidalOption1(StaggeredInputs in, double rowSpacingM, double displayedIntervalM) {
    // A trapezoid of mean width 60 along half of each row: depth = P·Q·2·H/60.
    const double c = in.percentTrapped * in.runoffCm * 2 / limits::kWorkingWidthCm;
    const std::optional<LadderStep> step = lastLadderStep(rowSpacingM, in.soilDepthCm, c);
    StaggeredOptionResult out;
    out.width = *displayed(limits::kWorkingTopWidthCm);
    out.bottomWidth = *displayed(limits::kWorkingBottomWidthCm);
    out.depth = solvedDimension(step, in.depthCm, "trench depth");
    // The fit interval stands; it is not recomputed from the new trench.
    out.horizontalIntervalM = step ? step->interval : asText(displayedIntervalM, "horizontal interval");
    in.section = TrenchSection::Trapezoidal;
    in.topWidthCm = limits::kWorkingTopWidthCm;
    in.bottomWidthCm = limits::kWorkingBottomWidthCm;
    in.depthCm = out.depth.value;
    out.quantities =
        orStop(staggeredQuantitiesAtInterval(in, limits::kWorkingWidthCm, out.horizontalIntervalM.value));
    out.harvest =
        orStop(harvestSummary(in.runoffCm, in.percentTrapped, out.quantities.earthworkVolumeM3.value));
    out.optionCell = shown(out.quantities.surfaceAreaPercent.value, 2, "surface area covered");
    return out;
}

StaggeredOptionResult rectangularOption2(const StaggeredInputs& in, double rowSpacingM,
                                         double optionOneCell) {
    const DisplayedNumber depth = asText(staggeredOptionDepthCm(in.soilDepthCm), "trench depth");
    // A trench d deep along half of each row: width = (P·Q)·2·H/d.
    const double d = aboveZero(depth.value, "soil depth", DesignField::SoilDepth);
    const double c = (in.percentTrapped * in.runoffCm) * 2 / d;
    const std::optional<LadderStep> step = lastLadderStep(rowSpacingM, in.soilDepthCm, c);
    StaggeredOptionResult out = rectangleAt(in, solvedDimension(step, in.widthCm, "trench width"), depth);
    out.comparison = compareStaggeredOptions(optionOneCell, out.optionCell.value);
    return out;
}

} // namespace

OrRefusal<std::optional<LadderStep>> staggeredFitStep(double rowSpacingM, double soilDepthCm,
                                                      double coefficient) {
    const CandidateFunction candidate = [=](int j) {
        return roundedCandidate(coefficient * rowSpacingM / j, j);
    };
    return guarded([&]() -> std::optional<LadderStep> {
        const std::vector<LadderStep> steps = orStop(climbSpacingLadder(rowSpacingM, soilDepthCm, candidate));
        if (steps.empty())
            return std::nullopt;
        return steps.back(); // each step rewrote the field; the last one stands
    });
}

double staggeredOptionDepthCm(double soilDepthCm) {
    return soilDepthCm >= limits::kWorkingDepthCm ? limits::kWorkingDepthCm : soilDepthCm;
}

std::string_view compareStaggeredOptions(double optionOnePercent, double optionTwoPercent) {
    // The two-option ranking names the larger cell best; here the smaller cover wins, so the cells
    // go in the other way round.
    return rankTwoOptions(optionTwoPercent, optionOnePercent);
}

OrRefusal<StaggeredOptionResult> staggeredRectangularOption1(const StaggeredInputs& in, double rowSpacingM) {
    return guarded([&] { return rectangularOption1(in, rowSpacingM); });
}

OrRefusal<StaggeredOptionResult> staggeredTrapezoidalOption1(const StaggeredInputs& in, double rowSpacingM,
                                                             double displayedIntervalM) {
    return guarded([&] { return trapezoidalOption1(in, rowSpacingM, displayedIntervalM); });
}

OrFitRefusal<StaggeredOptionResult> staggeredRectangularOption2(const StaggeredInputs& in, double rowSpacingM,
                                                                std::optional<double> optionOneCell) {
    if (!optionOneCell)
        return FitOrderRefusal{kPressOptionOneFirst};
    OrRefusal<StaggeredOptionResult> outcome =
        guarded([&] { return rectangularOption2(in, rowSpacingM, *optionOneCell); });
    if (auto* refusal = std::get_if<DesignRefusal>(&outcome))
        return *refusal;
    return std::get<StaggeredOptionResult>(std::move(outcome));
}

} // namespace core
