/*
 * Builds the staggered "Fit for plantation" options. Each option reads the site's numbers through
 * a FitReader. It climbs the row-spacing ladder with a coefficient to solve one free trench
 * dimension, then computes the quantities at the resulting interval. Rectangular options recompute
 * the interval from the solved rectangle, while trapezoidal option 1 keeps the ladder's own
 * interval. Option 2 compares its cell with option 1's cell, so option 1 must have run first. Each
 * public entry wraps its work in guarded, so any stop inside becomes a refusal.
 */
#include "core/designers/staggered_fit_options.h"

#include "core/design_limits.h"
#include "core/designers/design_guard.h"
#include "core/designers/plantation_fit_checks.h"
#include "core/numbers.h"

namespace core {
namespace {
using namespace guard;

std::optional<LadderStep> lastLadderStep(double rowSpacingM, double soilDepthCm, double coefficient) {
    // orStop turns a refusal from the ladder into a stop of the enclosing guarded call, so callers
    // only see a step or nothing.
    return orStop(staggeredFitStep(rowSpacingM, soilDepthCm, coefficient));
}

// The free dimension as the field then reads, read back and rounded to 2 decimals: the last step's
// candidate, or, when the ladder took none, the field's own number, read now.
DisplayedNumber solvedDimension(const std::optional<LadderStep>& step, const FitReader& read, FitInput field,
                                std::string_view quantity) {
    return shown(step ? step->candidate : readInput(read, field), 2, quantity);
}

// Calculate's chain at the option's rectangle: the interval recomputed from the new dimensions.
StaggeredOptionResult rectangleAt(StaggeredInputs in, DisplayedNumber width, DisplayedNumber depth) {
    in.section = TrenchSection::Rectangular;
    in.widthCm = width.value;
    in.depthCm = depth.value;
    StaggeredOptionResult out;
    // The interval comes from the new width and depth, and the quantities then use its displayed
    // value, with the rectangle's width as the sizing width.
    out.horizontalInterval = orStop(staggeredHorizontalInterval(in.widthCm, in.depthCm, in.runoffCm,
                                                                in.percentage, in.gapM, in.trenchLengthM));
    out.quantities = orStop(staggeredQuantitiesAtInterval(in, in.widthCm, out.horizontalInterval.value));
    out.width = std::move(width);
    out.depth = std::move(depth);
    out.optionCell = shown(out.quantities.surfaceAreaCovered.value, 2, "surface area covered");
    return out;
}

StaggeredOptionResult rectangularOption1(const FitReader& read) {
    // The empty read flags leave cost and the trapezoid widths unread, so they keep the defaults
    // of StaggeredInputs.
    const StaggeredInputs in = readStaggeredSite(read, TrenchSection::Rectangular, {});
    const double rowSpacingM = readInput(read, FitInput::RowSpacing);
    // A 70 cm wide trench along half of each row: depth = 2·P·Q·H/70.
    const double c = 2 * in.percentage * in.runoffCm / limits::kStaggeredOptionOneWidthCm;
    const std::optional<LadderStep> step = lastLadderStep(rowSpacingM, in.soilDepthCm, c);
    return rectangleAt(in, *displayed(limits::kStaggeredOptionOneWidthCm),
                       solvedDimension(step, read, FitInput::Depth, "trench depth"));
}

StaggeredOptionResult trapezoidalOption1(const FitReader& read) {
    StaggeredInputs in = readStaggeredSite(read, TrenchSection::Trapezoidal, {});
    const double rowSpacingM = readInput(read, FitInput::RowSpacing);
    // A trapezoid of mean width 60 along half of each row: depth = P·Q·2·H/60.
    const double c = in.percentage * in.runoffCm * 2 / limits::kWorkingWidthCm;
    const std::optional<LadderStep> step = lastLadderStep(rowSpacingM, in.soilDepthCm, c);
    StaggeredOptionResult out;
    out.width = *displayed(limits::kWorkingTopWidthCm);
    out.bottomWidth = *displayed(limits::kWorkingBottomWidthCm);
    out.depth = solvedDimension(step, read, FitInput::Depth, "trench depth");
    // The fit interval stands; it is not recomputed from the new trench.
    out.horizontalInterval =
        step ? step->interval : asText(readInput(read, FitInput::ShownInterval), "horizontal interval");
    in.section = TrenchSection::Trapezoidal;
    in.topWidthCm = limits::kWorkingTopWidthCm;
    in.bottomWidthCm = limits::kWorkingBottomWidthCm;
    in.depthCm = out.depth.value;
    out.quantities =
        orStop(staggeredQuantitiesAtInterval(in, limits::kWorkingWidthCm, out.horizontalInterval.value));
    // Only this option adds the harvest summary, taken from the volume just computed.
    out.harvest = orStop(harvestSummary(in.runoffCm, in.percentage, out.quantities.earthworkVolume.value));
    out.optionCell = shown(out.quantities.surfaceAreaCovered.value, 2, "surface area covered");
    return out;
}

StaggeredOptionResult rectangularOption2(const FitReader& read, std::optional<double> optionOneCellRead) {
    const StaggeredInputs in = readStaggeredSite(read, TrenchSection::Rectangular, {});
    const double rowSpacingM = readInput(read, FitInput::RowSpacing);
    // The site and row spacing are read before this check, so a bad field is reported ahead of a
    // missing option 1.
    const double optionOneCell = optionOneCellOrStop(optionOneCellRead);
    // The depth is set before the ladder, not read.
    const DisplayedNumber depth = asText(staggeredOptionDepthCm(in.soilDepthCm), "trench depth");
    // A trench d deep along half of each row: width = (P·Q)·2·H/d.
    const double d = aboveZero(depth.value, "soil depth", DesignField::SoilDepth);
    const double c = (in.percentage * in.runoffCm) * 2 / d;
    const std::optional<LadderStep> step = lastLadderStep(rowSpacingM, in.soilDepthCm, c);
    StaggeredOptionResult out =
        rectangleAt(in, solvedDimension(step, read, FitInput::Width, "trench width"), depth);
    // The option cells are surface areas covered, already rounded to 2 decimals.
    out.comparison = compareStaggeredOptions(optionOneCell, out.optionCell.value);
    return out;
}

} // namespace

namespace guard {

StaggeredInputs readStaggeredSite(const FitReader& read, TrenchSection section, StaggeredSiteReads reads) {
    StaggeredInputs in;
    in.section = section;
    in.percentage = readInput(read, FitInput::Percentage);
    in.gapM = readInput(read, FitInput::Gap);
    in.plotWidthM = readInput(read, FitInput::PlotWidth);
    in.plotLengthM = readInput(read, FitInput::PlotLength);
    // Cost and the trapezoid widths are read only when the flags ask for them; every other field
    // is always read, in this order.
    if (reads.cost)
        in.costRsPerM3 = readInput(read, FitInput::Cost);
    in.slopePercent = readInput(read, FitInput::Slope);
    in.trenchLengthM = readInput(read, FitInput::TrenchLength);
    if (reads.trapezoidWidths) {
        const TrapezoidWidths widths = readTrapezoidWidths(read);
        in.topWidthCm = widths.topCm;
        in.bottomWidthCm = widths.bottomCm;
    }
    in.runoffCm = readInput(read, FitInput::Runoff);
    in.soilDepthCm = readInput(read, FitInput::SoilDepth);
    return in;
}

double optionOneCellOrStop(std::optional<double> optionOneCell) {
    if (!optionOneCell)
        throw OptionOneMissing{};
    return *optionOneCell;
}

} // namespace guard

OrRefusal<std::optional<LadderStep>> staggeredFitStep(double rowSpacingM, double soilDepthCm,
                                                      double coefficient) {
    // The lambda captures coefficient and row spacing by value, so the candidate function stays
    // valid after this call returns.
    const CandidateFunction candidate = [=](int j) {
        return roundedCandidate(coefficient * rowSpacingM / j, j);
    };
    return guarded([&]() -> std::optional<LadderStep> {
        const std::vector<LadderStep> steps = orStop(climbSpacingLadder(rowSpacingM, soilDepthCm, candidate));
        // An empty ladder gives nothing, and callers then fall back to the field's current number.
        if (steps.empty())
            return std::nullopt;
        return steps.back(); // each step rewrote the field; the last one stands
    });
}

double staggeredOptionDepthCm(double soilDepthCm) {
    // Soils at or above the working depth get the working depth; shallower soils give their own
    // depth.
    return soilDepthCm >= limits::kWorkingDepthCm ? limits::kWorkingDepthCm : soilDepthCm;
}

std::string_view compareStaggeredOptions(double optionOnePercent, double optionTwoPercent) {
    // The two-option ranking names the larger cell best; here the smaller cover wins, so the cells
    // go in the other way round.
    return rankTwoOptions(optionTwoPercent, optionOnePercent);
}

OrRefusal<StaggeredOptionResult> staggeredRectangularOption1(const FitReader& read) {
    return guarded([&] { return rectangularOption1(read); });
}

OrRefusal<StaggeredOptionResult> staggeredTrapezoidalOption1(const FitReader& read) {
    return guarded([&] { return trapezoidalOption1(read); });
}

OrFitRefusal<StaggeredOptionResult> staggeredRectangularOption2(const FitReader& read,
                                                                std::optional<double> optionOneCell) {
    // OptionOneMissing is not a DesignRefusal, so it is caught here, outside the guarded call.
    try {
        OrRefusal<StaggeredOptionResult> outcome =
            guarded([&] { return rectangularOption2(read, optionOneCell); });
        // A design refusal passes through unchanged as the fit refusal's design case.
        if (auto* refusal = std::get_if<DesignRefusal>(&outcome))
            return *refusal;
        return std::get<StaggeredOptionResult>(std::move(outcome));
    } catch (const OptionOneMissing&) {
        return FitOrderRefusal{kPressOptionOneFirst};
    }
}

} // namespace core
