/*
 * Holds the start rules a trench designer applies when it opens and on REFRESH PAGE: swapping a
 * soil depth of exactly the working depth for a marker text and back, choosing the starting trench
 * depth text, deciding whether the plot is copied, and working out the staggered gap. Both gap
 * functions go through gapShown, which turns a gap that cannot be displayed into a refusal that
 * names the gap.
 */
#include "core/designers/designer_start.h"

#include "core/design_limits.h"
#include "core/designers/staggered_design.h"
#include "core/numbers.h"

#include <cmath>

namespace core {
namespace {

OrRefusal<DisplayedNumber> gapShown(double gapM) {
    // When displayed() gives nothing for the gap, the result is a NotComputable refusal instead of
    // a number.
    if (const std::optional<DisplayedNumber> d = displayed(gapM))
        return *d;
    return DesignRefusal{DesignRefusal::Reason::NotComputable, "gap between trenches", std::nullopt};
}

} // namespace

std::optional<std::string_view> soilDepthLiftedOffSixty(double soilDepthCm) {
    if (soilDepthCm == limits::kWorkingDepthCm)
        return limits::kSoilDepthJustAboveSixty;
    return std::nullopt;
}

std::optional<std::string_view> soilDepthRestoredToSixty(std::string_view soilDepthText) {
    if (soilDepthText == limits::kSoilDepthJustAboveSixty)
        return limits::kSoilDepthSixty;
    return std::nullopt;
}

std::string startingTrenchDepthText(double soilDepthCm, std::string_view soilDepthText) {
    return std::string(soilDepthCm > limits::kStartTrenchDepthCm ? limits::kStartTrenchDepthText
                                                                 : soilDepthText);
}

bool plotCopyNeedsArea(TrenchLayout layout, TrenchSection section) {
    return layout == TrenchLayout::Continuous && section == TrenchSection::Rectangular;
}

bool plotHasArea(double plotWidthM, double plotLengthM) {
    return plotWidthM > 0 && plotLengthM > 0;
}

OrRefusal<DisplayedNumber> staggeredOpeningGapM(TrenchSection section, double plantSpacingM) {
    const double gapM = plantSpacingM / staggeredGapDivisor(section, plantSpacingM);
    // Only a finite gap is rounded to 2 decimals. A non-finite quotient reaches gapShown
    // unrounded.
    return gapShown(std::isfinite(gapM) ? roundN(gapM, 2) : gapM);
}

OrRefusal<DisplayedNumber> refreshPageGapM(double plantSpacingM) {
    return gapShown(plantSpacingM >= limits::kWidePlantSpacingM ? plantSpacingM / 4 : plantSpacingM / 2);
}

} // namespace core
