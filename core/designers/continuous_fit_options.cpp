#include "core/designers/continuous_fit_options.h"

#include "core/design_limits.h"
#include "core/designers/design_guard.h"
#include "core/designers/spacing_ladder.h"
#include "core/numbers.h"

#include <cmath>
#include <vector>

namespace core {
namespace {
using namespace guard;

constexpr std::string_view kOption3Lowest1Highest =
    "LOWEST SURFACE AREA COVERING OPTION IS OPTION 3. OPTION 1 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE "
    "OPTION 2 IS INTERMEDIATE";
constexpr std::string_view kOption2Lowest1Highest =
    "LOWEST SURFACE AREA COVERING OPTION IS OPTION 2. OPTION 1 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE "
    "OPTION 3 IS INTERMEDIATE";
constexpr std::string_view kOption1Lowest2Highest =
    "LOWEST SURFACE AREA COVERING OPTION IS OPTION 1. OPTION 2 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE "
    "OPTION 3 IS INTERMEDIATE";
constexpr std::string_view kOptions2And3Lowest =
    "LOWEST SURFACE AREA COVERING OPTION IS OPTION 2 and 3. WHILE OPTION 1 HAS MAXIMUM SURFACE AREA "
    "COVERAGE.";
constexpr std::string_view kOptions1And2Lowest =
    "LOWEST SURFACE AREA COVERING OPTION IS OPTION 1 and 2. WHILE OPTION 3 HAS MAXIMUM SURFACE AREA "
    "COVERAGE.";

std::vector<LadderStep> ladderOrStop(const FitSite& site, const CandidateFunction& candidate) {
    return orStop(climbSpacingLadder(site.rowSpacingM, site.soilDepthCm, candidate));
}

// The interval the last step took, or the one displayed when the ladder took none.
DisplayedNumber intervalAfter(const std::vector<LadderStep>& steps, double displayedIntervalM) {
    return steps.empty() ? shown(displayedIntervalM, 2, "horizontal interval") : steps.back().interval;
}

// The option result step of a rectangular option: the design recomputed at the interval with the
// width and depth the fields now read; the cost per hectare is left as it was.
RectangularFitResult rectangularResultStep(const FitSite& site, double widthCm, double depthCm,
                                           const DisplayedNumber& interval) {
    ContinuousDesignInputs in;
    in.section = TrenchSection::Rectangular;
    in.percentage = site.percentage;
    in.widthCm = widthCm;
    in.depthCm = depthCm;
    in.plotWidthM = site.plotWidthM;
    in.plotLengthM = site.plotLengthM;
    in.costRsPerM3 = site.costRsPerM3;
    in.slopePercent = site.slopePercent;
    in.runoffCm = site.runoffCm;

    RectangularFitResult r;
    r.horizontalInterval = interval;
    r.quantities = orStop(continuousQuantitiesAtInterval(in, interval.value));
    r.slope = text(site.slopePercent);
    r.harvest = orStop(harvestSummary(site.runoffCm, site.percentage, r.quantities.earthworkVolume.value));
    r.optionCell = shown(r.quantities.surfaceAreaCovered.value, 2, "surface area covered");
    return r;
}

// The runoff to be held per metre of contour and metre of interval, P·Q (cm·%).
double heldRunoff(const FitSite& site) {
    return site.percentage * site.runoffCm;
}

RectangularFitResult option1OrStop(const FitSite& site, const RectangularTrench& trench) {
    // The depth a 60 cm wide trench needs for an interval of r/j: (P·Q/60)·r/j.
    const double depthPerMetre = heldRunoff(site) / limits::kWorkingWidthCm;
    const auto steps =
        ladderOrStop(site, [&](int j) { return roundedCandidate(depthPerMetre * site.rowSpacingM / j, j); });
    const DisplayedNumber depth = steps.empty() ? asText(trench.depthCm, "trench depth")
                                                : asText(steps.back().candidate, "trench depth");
    const DisplayedNumber width = asText(limits::kWorkingWidthCm, "trench width");
    RectangularFitResult r = rectangularResultStep(site, width.value, depth.value,
                                                   intervalAfter(steps, trench.displayedIntervalM));
    r.width = width;
    if (!steps.empty())
        r.depth = depth;
    r.depthHolder = shown(depth.value, 2, "trench depth");
    return r;
}

std::optional<RectangularFitResult> option2OrStop(const FitSite& site, const RectangularTrench& trench) {
    if (site.rowSpacingM < limits::kSquareOptionMinRowSpacingM)
        return std::nullopt;
    const double held = heldRunoff(site);
    const bool shallowSoil = site.soilDepthCm < limits::kWorkingDepthCm;
    // The side of a square section for an interval of r/j: √(P·Q·r/j), the area rounded first.
    const auto side = [&](int j) {
        const int decimals = j <= 2 || shallowSoil ? 4 : 2;
        return std::sqrt(finite(roundN(held * site.rowSpacingM / j, decimals), "trench cross-section"));
    };
    const auto steps = ladderOrStop(site, side);

    DisplayedNumber width = asText(trench.widthCm, "trench width");
    DisplayedNumber depth = asText(trench.depthCm, "trench depth");
    if (!steps.empty()) {
        const LadderStep& last = steps.back();
        if (shallowSoil && last.divisor == highestSpacingDivisor(site.rowSpacingM)) {
            // At the last divisor a shallow soil is dug to its depth and the width holds the runoff.
            const double soil = aboveZero(site.soilDepthCm, "soil depth", DesignField::SoilDepth);
            depth = asText(soil, "trench depth");
            width = shown(held * (site.rowSpacingM / last.divisor) / soil, 4, "trench width");
        } else {
            width = asText(last.candidate, "trench width");
            depth = width;
        }
    }
    RectangularFitResult r = rectangularResultStep(site, width.value, depth.value,
                                                   intervalAfter(steps, trench.displayedIntervalM));
    if (!steps.empty()) {
        r.width = width;
        r.depth = depth;
    }
    r.layoutRoundedToTwo = true;
    return r;
}

RectangularFitResult option3OrStop(const FitSite& site, const RectangularTrench& trench,
                                   double optionOneDepthCm) {
    const bool deepSoil = site.soilDepthCm >= limits::kWorkingDepthCm;
    const DisplayedNumber depth =
        asText(deepSoil ? limits::kWorkingDepthCm : site.soilDepthCm, "trench depth");
    const double a = aboveZero(depth.value, "soil depth", DesignField::SoilDepth);
    // The width a trench a cm deep needs for an interval of r/j: (P·Q/a)·r/j; only the interval is kept.
    const double widthPerMetre = heldRunoff(site) / a;
    const auto steps =
        ladderOrStop(site, [&](int j) { return roundedCandidate(widthPerMetre * site.rowSpacingM / j, j); });
    // OPTION 1's section at this depth: on its side (D1 wide) on deep soils, else its area kept.
    const DisplayedNumber width =
        deepSoil ? asText(optionOneDepthCm, "trench width")
                 : asText(limits::kWorkingWidthCm * optionOneDepthCm / a, "trench width");
    RectangularFitResult r = rectangularResultStep(site, width.value, depth.value,
                                                   intervalAfter(steps, trench.displayedIntervalM));
    r.width = width;
    r.depth = depth;
    return r;
}

// --- trapezoidal ------------------------------------------------------------------------------------

// The ladder of the trapezoidal options: the depth of a trench of mean width 60 on deep soils, the
// width that `shallowDepthCm` needs on shallow ones.
std::vector<LadderStep> trapezoidLadderOrStop(const FitSite& site, double shallowDepthCm,
                                              std::string_view depthName) {
    const double held = heldRunoff(site);
    const double divisor = site.soilDepthCm > limits::kWorkingDepthCm ? limits::kWorkingWidthCm
                                                                      : aboveZero(shallowDepthCm, depthName);
    const double perMetre = held / divisor;
    return ladderOrStop(site, [&](int j) { return roundedCandidate(perMetre * site.rowSpacingM / j, j); });
}

TrapezoidalFitResult volumeOptionOrStop(const FitSite& site, const TrapezoidalTrench& trench) {
    const auto steps = trapezoidLadderOrStop(site, trench.depthCm, "trench depth");
    const double pw = aboveZero(site.plotWidthM, "plot width", DesignField::PlotWidth);
    const double pl = aboveZero(site.plotLengthM, "plot length", DesignField::PlotLength);

    TrapezoidalFitResult r;
    r.topWidth = asText(limits::kWorkingTopWidthCm, "top width");
    r.bottomWidth = asText(limits::kWorkingBottomWidthCm, "bottom width");
    r.horizontalInterval = intervalAfter(steps, trench.displayedIntervalM);
    const double hi = aboveZero(r.horizontalInterval.value, "horizontal interval");
    r.quantities.verticalInterval = shown(hi * (site.slopePercent / 100), 2, "vertical interval");
    r.quantities.trenchLength = shown(pl * pw / hi, 2, "trench length per plot");
    r.quantities.trenchCount = shown(pl / hi, 0, "number of trenches");
    const double length = aboveZero(r.quantities.trenchLength.value, "trench length per plot");
    // The earthwork V0 kept in a trench of mean width 60 over the new length: V0·10000/(60·L).
    r.depth = shown(trench.displayedVolumeM3 * 10000 / (limits::kWorkingWidthCm * length), 2, "trench depth");
    r.quantities.earthworkVolume =
        shown(length * limits::kWorkingWidthCm * r.depth.value / 10000, 2, "earthwork volume");
    r.quantities.earthworkCost =
        shown(r.quantities.earthworkVolume.value * site.costRsPerM3, 0, "earthwork cost");
    r.slope = text(site.slopePercent);
    r.quantities.surfaceAreaCovered =
        shown(limits::kWorkingWidthCm * length / (pl * pw), 2, "surface area covered");
    r.harvest = orStop(harvestSummary(site.runoffCm, site.percentage, r.quantities.earthworkVolume.value));
    r.optionCell = shown(r.quantities.surfaceAreaCovered.value, 2, "surface area covered");
    return r;
}

TrapezoidalFitResult depthOptionOrStop(const FitSite& site, const TrapezoidalTrench& trench) {
    const auto steps = trapezoidLadderOrStop(site, site.soilDepthCm, "soil depth");
    const double pw = aboveZero(site.plotWidthM, "plot width", DesignField::PlotWidth);
    const double pl = aboveZero(site.plotLengthM, "plot length", DesignField::PlotLength);
    const double d = aboveZero(workingDepthCm(site.soilDepthCm), "soil depth");
    const double before = trench.depthCm;

    TrapezoidalFitResult r;
    r.depth = asText(d, "trench depth");
    double top = trench.topWidthCm;
    double bottom = trench.bottomWidthCm;
    if (before != d) {
        // Deepening keeps the cross-section area (widths times D/d); a trench deeper than the working
        // depth has its widths cut by d/D as well.
        const double scale =
            before < d ? before / d : d / aboveZero(before, "trench depth", DesignField::Depth);
        r.topWidth = asText(top * scale, "top width");
        r.bottomWidth = asText(bottom * scale, "bottom width");
        top = r.topWidth->value;
        bottom = r.bottomWidth->value;
    }
    const double meanWidth = finite((top + bottom) / 2, "mean trench width");
    r.horizontalInterval = intervalAfter(steps, trench.displayedIntervalM);
    const double hi = aboveZero(r.horizontalInterval.value, "horizontal interval");
    r.quantities.verticalInterval = shown(hi * (site.slopePercent / 100), 2, "vertical interval");
    r.quantities.trenchCount = asText(pl / hi, "number of trenches");
    r.quantities.trenchLength = shown(pw * r.quantities.trenchCount.value, 0, "trench length per plot");
    // The volume and the surface are taken over the trench length of the design before.
    const double sectionM2 = meanWidth * d / 10000;
    r.quantities.earthworkVolume = shown(sectionM2 * trench.displayedTrenchLengthM, 2, "earthwork volume");
    r.quantities.earthworkCost = shown(
        roundN(finite(site.costRsPerM3 * sectionM2 * trench.displayedTrenchLengthM, "earthwork cost"), 3), 0,
        "earthwork cost");
    r.slope = text(site.slopePercent);
    r.quantities.surfaceAreaCovered =
        shown(trench.displayedTrenchLengthM * meanWidth / (pl * pw), 2, "surface area covered");
    r.harvest = orStop(harvestSummary(site.runoffCm, site.percentage, r.quantities.earthworkVolume.value));
    r.optionCell = shown(r.quantities.surfaceAreaCovered.value, 2, "surface area covered");
    return r;
}

} // namespace

double workingDepthCm(double soilDepthCm) {
    return soilDepthCm >= limits::kWorkingDepthCm ? limits::kWorkingDepthCm : soilDepthCm;
}

OrRefusal<RectangularFitResult> rectangularOption1(const FitSite& site, const RectangularTrench& trench) {
    return guarded([&] { return option1OrStop(site, trench); });
}

OrRefusal<std::optional<RectangularFitResult>> rectangularOption2(const FitSite& site,
                                                                  const RectangularTrench& trench) {
    return guarded([&] { return option2OrStop(site, trench); });
}

OrRefusal<RectangularFitResult> rectangularOption3(const FitSite& site, const RectangularTrench& trench,
                                                   double optionOneDepthCm) {
    return guarded([&] { return option3OrStop(site, trench, optionOneDepthCm); });
}

std::optional<std::string_view> compareThreeOptions(double t, double u, double v) {
    if (u > v && t > v && t > u)
        return kOption3Lowest1Highest;
    if (t > v && t > u && u < v)
        return kOption2Lowest1Highest;
    if (u > v && t < v && t < u)
        return kOption1Lowest2Highest;
    if (t > u && u == v)
        return kOptions2And3Lowest;
    if (u < v && t == u)
        return kOptions1And2Lowest;
    return std::nullopt;
}

OrRefusal<TrapezoidalFitResult> trapezoidalVolumeOption(const FitSite& site,
                                                        const TrapezoidalTrench& trench) {
    return guarded([&] { return volumeOptionOrStop(site, trench); });
}

OrRefusal<TrapezoidalFitResult> trapezoidalDepthOption(const FitSite& site, const TrapezoidalTrench& trench) {
    return guarded([&] { return depthOptionOrStop(site, trench); });
}

} // namespace core
