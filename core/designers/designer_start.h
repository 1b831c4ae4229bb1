#pragma once
// The start rules every trench designer applies when it opens and when REFRESH PAGE resets it, as
// functions on the numbers and texts of the watershed page, so the design window and any other
// designer share one rule for each.

#include "core/designers/design_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

/// Opening a designer: the soil depth text to write instead of the field's, when the soil depth
/// reads exactly 60 ("60.0" too): limits::kSoilDepthJustAboveSixty, so that the fit-to-plantation
/// options, which take no step at exactly 60, read it as just above. Nothing otherwise.
std::optional<std::string_view> soilDepthLiftedOffSixty(double soilDepthCm);

/// Back from a designer: "60" (limits::kSoilDepthSixty) when the soil depth field still holds the
/// text the opening wrote, nothing otherwise. Compares the text, so a soil depth that is not a number
/// does not stop Back.
std::optional<std::string_view> soilDepthRestoredToSixty(std::string_view soilDepthText);

/// The trench depth a designer starts with: "45" on soils deeper than 45 cm, else the soil depth
/// field's text as typed ("45.0" stays "45.0").
std::string startingTrenchDepthText(double soilDepthCm, std::string_view soilDepthText);

/// Whether a designer copies the watershed page's plot into its panel only when the plot has an
/// area: the continuous rectangular designer does, on opening and on REFRESH PAGE; the others copy
/// the plot texts whatever they read, without converting them.
bool plotCopyNeedsArea(TrenchLayout layout, TrenchSection section);

/// The plot has an area: both its sides are above zero.
bool plotHasArea(double plotWidthM, double plotLengthM);

/// Gap between trenches and trench length (both the same) when a staggered designer opens:
/// round2(a / b), with the plant-to-plant spacing a and the section's gap divisor b
/// (staggeredGapDivisor).
OrRefusal<DisplayedNumber> staggeredOpeningGapM(TrenchSection section, double plantSpacingM);

/// Gap between trenches and trench length (both the same) when REFRESH PAGE resets a staggered
/// panel: a quarter of a plant spacing of 6 m or more, else half of it, written unrounded. This
/// differs from the opening rule (6 m gives 1.5 here, 2 on opening the rectangular panel).
OrRefusal<DisplayedNumber> refreshPageGapM(double plantSpacingM);

} // namespace core
