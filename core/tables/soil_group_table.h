#pragma once
// The hydrologic soil group finder: the group "A" to "D" from runoff potential, soil type and
// infiltration rate, by a fixed decision table of 64 entries.

#include "core/outcome.h"

#include <array>
#include <optional>
#include <string_view>

namespace core {

/// The texts the three finder lists show, compared exactly and with case.
struct SoilGroupSelection {
    std::string_view runoffPotential;
    std::string_view soilType;
    std::string_view infiltrationRate;
};

// The start texts: each list's name, the mark that nothing is chosen.
inline constexpr std::string_view kRunoffPotentialStart = "Runoff potential";
inline constexpr std::string_view kSoilTypeStart = "Soil type";
inline constexpr std::string_view kInfiltrationRateStart = "Infiltration rate";

// The lists' entries, in list order. The runoff potentials have a blank before the parenthesis,
// the infiltration rates have none.
inline constexpr std::array<std::string_view, 4> kRunoffPotentials = {
    "Low (Sandy soils)", "Moderate low (Loam)", "Moderate high (Clay loam)", "High (Clay)"};
inline constexpr std::array<std::string_view, 4> kSoilTypes = {"Sandy", "Loamy", "Clay loam", "Clay"};
inline constexpr std::array<std::string_view, 4> kInfiltrationRates = {
    "High(Sandy soils)", "Moderate high(Loam)", "Moderate low(Clay loam)", "Low(Clay)"};

enum class SoilFinderField { RunoffPotential, SoilType, InfiltrationRate };
using SoilFinderPrompt = Prompt<SoilFinderField>;

/// The one message a press shows for a list still at its start text (all three: one message of
/// its own), or nothing. The press goes on to the lookup, which then finds nothing.
std::optional<SoilFinderPrompt> checkSoilGroupSelection(const SoilGroupSelection& s);

/// "A", "B", "C" or "D" when all three texts are entries of their lists, else nothing.
std::optional<std::string_view> findSoilGroup(const SoilGroupSelection& s);

} // namespace core
