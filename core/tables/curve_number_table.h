#pragma once
// The curve-number table: CN2 from land use or cover, treatment or practice, hydrologic condition
// and hydrologic soil group, as the watershed page's four curve-number lists describe the land.

#include "core/outcome.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace core {

/// The texts the four lists show, compared exactly and with case.
struct CoverSelection {
    std::string_view landUse;
    std::string_view treatment;
    std::string_view condition;
    std::string_view soilGroup;
};

/// One table row. A treatment or condition that is absent is "any": the rule does not consult
/// that list. The four numbers are for soil groups A, B, C, D.
struct CurveNumberRule {
    std::string_view landUse;
    std::optional<std::string_view> treatment;
    std::optional<std::string_view> condition;
    std::array<int, 4> curveNumbers;
};

/// The start text of the four lists, the mark that nothing is chosen.
inline constexpr std::string_view kCoverSelect = "Select";

// The lists' entries, in list order.
inline constexpr std::array<std::string_view, 11> kLandUses = {
    "Fallow",    "Row crops",      "Small grains", "Close seeded legume", "Pasture or range", "Meadow",
    "Woodlands", "Farm wood lots", "Farm steads",  "Clay roads",          "Hard roads"};
inline constexpr std::array<std::string_view, 3> kTreatments = {"Straight row", "Contoured",
                                                                "Contoured and terraced"};
inline constexpr std::array<std::string_view, 3> kConditions = {"Poor", "Fair", "Good"};
inline constexpr std::array<std::string_view, 4> kSoilGroups = {"A", "B", "C", "D"};

/// The rules in the order they are applied.
std::span<const CurveNumberRule> curveNumberTable();

enum class CoverField { LandUse, Treatment, Condition, SoilGroup };
using CoverPrompt = Prompt<CoverField>;

/// The one message a press shows for a list still at "Select" (all four: one message of its own),
/// or nothing. The press goes on to the lookup after it: the rules that do not consult the
/// missing list still give their number.
std::optional<CoverPrompt> checkCoverSelection(const CoverSelection& s);

/// CN2 of the last rule, in table order, that applies to the selection, or nothing. A rule
/// applies when land use, and treatment and condition unless it says any, equal the selection's
/// texts and the soil group is exactly one of "A" to "D".
std::optional<int> findCurveNumber(const CoverSelection& s);

} // namespace core
