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

// What every option reads besides the trench, in the order it reads them.
struct Site {
    double rowSpacingM = 0;  // r
    double soilDepthCm = 0;  // S
    double percentage = 0;   // P
    double runoffCm = 0;     // Q, as displayed
    double slopePercent = 0; // s
    double costRsPerM3 = 0;  // C
    double plotWidthM = 0;   // PW
    double plotLengthM = 0;  // PL
};

Site readSite(const FitReader& read, double rowSpacingM) {
    Site s;
    s.rowSpacingM = rowSpacingM;
    s.soilDepthCm = readInput(read, FitInput::SoilDepth);
    s.percentage = readInput(read, FitInput::Percentage);
    s.runoffCm = readInput(read, FitInput::Runoff);
    s.slopePercent = readInput(read, FitInput::Slope);
    s.costRsPerM3 = readInput(read, FitInput::Cost);
    s.plotWidthM = readInput(read, FitInput::PlotWidth);
    s.plotLengthM = readInput(read, FitInput::PlotLength);
    return s;
}

Site readSite(const FitReader& read) {
    return readSite(read, readInput(read, FitInput::RowSpacing));
}

std::vector<LadderStep> ladderOrStop(const Site& site, const CandidateFunction& candidate) {
    return orStop(climbSpacingLadder(site.rowSpacingM, site.soilDepthCm, candidate));
}

// The interval the last step took, or, when the ladder took none, the one displayed, read now.
DisplayedNumber intervalAfter(const std::vector<LadderStep>& steps, const FitReader& read) {
    if (!steps.empty())
        return steps.back().interval;
    return shown(readInput(read, FitInput::ShownInterval), 2, "horizontal interval");
}

// The option result step of a rectangular option: the design recomputed at the interval with the
// width and depth the fields now read; the cost per hectare is left as it was.
RectangularFitResult rectangularResultStep(const Site& site, double widthCm, double depthCm,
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
double heldRunoff(const Site& site) {
    return site.percentage * site.runoffCm;
}

RectangularFitResult option1OrStop(const FitReader& read) {
    const Site site = readSite(read);
    // The depth a 60 cm wide trench needs for an interval of r/j: (P·Q/60)·r/j.
    const double depthPerMetre = heldRunoff(site) / limits::kWorkingWidthCm;
    const auto steps =
        ladderOrStop(site, [&](int j) { return roundedCandidate(depthPerMetre * site.rowSpacingM / j, j); });
    // The last step taken wrote the depth; with none the field keeps its text and is read.
    const DisplayedNumber depth = steps.empty() ? asText(readInput(read, FitInput::Depth), "trench depth")
                                                : asText(steps.back().candidate, "trench depth");
    const DisplayedNumber width = asText(limits::kWorkingWidthCm, "trench width");
    const DisplayedNumber interval = intervalAfter(steps, read);
    RectangularFitResult r = rectangularResultStep(site, width.value, depth.value, interval);
    r.width = width;
    if (!steps.empty())
        r.depth = depth;
    r.depthHolder = shown(depth.value, 2, "trench depth");
    return r;
}

std::optional<RectangularFitResult> option2OrStop(const FitReader& read) {
    // Rows closer than 4 m leave the square nothing to fit: nothing changes, so nothing more is read.
    const double rowSpacingM = readInput(read, FitInput::RowSpacing);
    if (rowSpacingM < limits::kSquareOptionMinRowSpacingM)
        return std::nullopt;
    const Site site = readSite(read, rowSpacingM);
    const double held = heldRunoff(site);
    const bool shallowSoil = site.soilDepthCm < limits::kWorkingDepthCm;
    // The side of a square section for an interval of r/j: √(P·Q·r/j), the area rounded first.
    const auto side = [&](int j) {
        const int decimals = j <= 2 || shallowSoil ? 4 : 2;
        return std::sqrt(finite(roundN(held * site.rowSpacingM / j, decimals), "trench cross-section"));
    };
    const auto steps = ladderOrStop(site, side);

    DisplayedNumber width;
    DisplayedNumber depth;
    if (steps.empty()) {
        // No step wrote the fields: they keep their texts and are read.
        width = asText(readInput(read, FitInput::Width), "trench width");
        depth = asText(readInput(read, FitInput::Depth), "trench depth");
    } else if (const LadderStep& last = steps.back();
               shallowSoil && last.divisor == highestSpacingDivisor(site.rowSpacingM)) {
        // At the last divisor a shallow soil is dug to its depth and the width holds the runoff.
        const double soil = aboveZero(site.soilDepthCm, "soil depth", DesignField::SoilDepth);
        depth = asText(soil, "trench depth");
        width = shown(held * (site.rowSpacingM / last.divisor) / soil, 4, "trench width");
    } else {
        width = asText(last.candidate, "trench width");
        depth = width;
    }
    RectangularFitResult r =
        rectangularResultStep(site, width.value, depth.value, intervalAfter(steps, read));
    if (!steps.empty()) {
        r.width = width;
        r.depth = depth;
    }
    r.layoutRoundedToTwo = true;
    return r;
}

RectangularFitResult option3OrStop(const FitReader& read, double optionOneDepthCm) {
    const Site site = readSite(read);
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
    RectangularFitResult r =
        rectangularResultStep(site, width.value, depth.value, intervalAfter(steps, read));
    r.width = width;
    r.depth = depth;
    return r;
}

// --- trapezoidal ------------------------------------------------------------------------------------

// The ladder of the trapezoidal options, with the candidate (P·Q/divisor)·r/j.
std::vector<LadderStep> trapezoidLadderOrStop(const Site& site, double divisor) {
    const double perMetre = heldRunoff(site) / divisor;
    return ladderOrStop(site, [&](int j) { return roundedCandidate(perMetre * site.rowSpacingM / j, j); });
}

// OPTION 1 and 3 size the depth of a trench of mean width 60 on deep soils and, on shallower ones, the
// width the present depth needs: only there is the depth read. At exactly 60 the ladder takes no
// step and the divisor is not used.
double volumeCandidateDivisor(const Site& site, const FitReader& read) {
    if (site.soilDepthCm < limits::kWorkingDepthCm)
        return readInput(read, FitInput::Depth);
    return limits::kWorkingWidthCm;
}

TrapezoidalFitResult volumeOptionOrStop(const FitReader& read) {
    const Site site = readSite(read);
    const auto steps = trapezoidLadderOrStop(site, volumeCandidateDivisor(site, read));
    const double pw = site.plotWidthM;
    const double pl = site.plotLengthM;

    // Top and bottom are set, not read.
    TrapezoidalFitResult r;
    r.topWidth = asText(limits::kWorkingTopWidthCm, "top width");
    r.bottomWidth = asText(limits::kWorkingBottomWidthCm, "bottom width");
    r.horizontalInterval = intervalAfter(steps, read);
    const double hi = aboveZero(r.horizontalInterval.value, "horizontal interval");
    r.quantities.verticalInterval = shown(hi * (site.slopePercent / 100), 2, "vertical interval");
    r.quantities.trenchLength = shown(pl * pw / hi, 2, "trench length per plot");
    r.quantities.trenchCount = shown(pl / hi, 0, "number of trenches");
    const double length = aboveZero(r.quantities.trenchLength.value, "trench length per plot");
    // The earthwork V0 kept in a trench of mean width 60 over the new length: V0·10000/(60·L).
    const double volumeBefore = readInput(read, FitInput::ShownVolume);
    r.depth = shown(volumeBefore * 10000 / (limits::kWorkingWidthCm * length), 2, "trench depth");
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

// X·D/d when deepening (the cross-section area stays), X·d/D when the trench is deeper than the
// working depth: the product first, then the quotient, as written.
double widthAtWorkingDepth(double widthCm, double depthBeforeCm, double workingDepthCm) {
    return depthBeforeCm < workingDepthCm ? widthCm * depthBeforeCm / workingDepthCm
                                          : widthCm * workingDepthCm / depthBeforeCm;
}

TrapezoidalFitResult depthOptionOrStop(const FitReader& read) {
    const Site site = readSite(read);
    const TrapezoidWidths widths = readTrapezoidWidths(read);
    const double before = readInput(read, FitInput::Depth);
    // The depth of a trench of mean width 60 on deep soils, the width the soil depth needs on others.
    const double divisor = site.soilDepthCm > limits::kWorkingDepthCm
                               ? limits::kWorkingWidthCm
                               : aboveZero(site.soilDepthCm, "soil depth");
    const auto steps = trapezoidLadderOrStop(site, divisor);
    const double pw = site.plotWidthM;
    const double pl = site.plotLengthM;
    const double d = aboveZero(workingDepthCm(site.soilDepthCm), "soil depth");

    TrapezoidalFitResult r;
    r.depth = asText(d, "trench depth");
    double top = widths.topCm;
    double bottom = widths.bottomCm;
    if (before != d) {
        r.topWidth = asText(widthAtWorkingDepth(top, before, d), "top width");
        r.bottomWidth = asText(widthAtWorkingDepth(bottom, before, d), "bottom width");
        top = r.topWidth->value;
        bottom = r.bottomWidth->value;
    }
    const double meanWidth = finite((top + bottom) / 2, "mean trench width");
    r.horizontalInterval = intervalAfter(steps, read);
    const double hi = aboveZero(r.horizontalInterval.value, "horizontal interval");
    r.quantities.verticalInterval = shown(hi * (site.slopePercent / 100), 2, "vertical interval");
    r.quantities.trenchCount = asText(pl / hi, "number of trenches");
    r.quantities.trenchLength = shown(pw * r.quantities.trenchCount.value, 0, "trench length per plot");
    // The volume and the surface are taken over the trench length of the design before.
    const double lengthBefore = readInput(read, FitInput::ShownTrenchLength);
    const double sectionM2 = meanWidth * d / 10000;
    r.quantities.earthworkVolume = shown(sectionM2 * lengthBefore, 2, "earthwork volume");
    r.quantities.earthworkCost =
        shown(roundN(finite(site.costRsPerM3 * sectionM2 * lengthBefore, "earthwork cost"), 3), 0,
              "earthwork cost");
    r.slope = text(site.slopePercent);
    r.quantities.surfaceAreaCovered = shown(lengthBefore * meanWidth / (pl * pw), 2, "surface area covered");
    r.harvest = orStop(harvestSummary(site.runoffCm, site.percentage, r.quantities.earthworkVolume.value));
    r.optionCell = shown(r.quantities.surfaceAreaCovered.value, 2, "surface area covered");
    return r;
}

} // namespace

double workingDepthCm(double soilDepthCm) {
    return soilDepthCm >= limits::kWorkingDepthCm ? limits::kWorkingDepthCm : soilDepthCm;
}

OrRefusal<RectangularFitResult> rectangularOption1(const FitReader& read) {
    return guarded([&] { return option1OrStop(read); });
}

OrRefusal<std::optional<RectangularFitResult>> rectangularOption2(const FitReader& read) {
    return guarded([&] { return option2OrStop(read); });
}

OrRefusal<RectangularFitResult> rectangularOption3(const FitReader& read, double optionOneDepthCm) {
    return guarded([&] { return option3OrStop(read, optionOneDepthCm); });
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

OrRefusal<TrapezoidalFitResult> trapezoidalVolumeOption(const FitReader& read) {
    return guarded([&] { return volumeOptionOrStop(read); });
}

OrRefusal<TrapezoidalFitResult> trapezoidalDepthOption(const FitReader& read) {
    return guarded([&] { return depthOptionOrStop(read); });
}

} // namespace core
