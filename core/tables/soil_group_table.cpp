// The soil-group decision table as data, and its check and lookup.

#include "core/tables/soil_group_table.h"

#include <algorithm>

namespace core {
namespace {

// One row of the decision table: for a runoff potential and a soil type, the group for each
// infiltration rate, in the order of kInfiltrationRates.
struct SoilGroupRow {
    std::string_view runoffPotential;
    std::string_view soilType;
    std::array<std::string_view, 4> groupByInfiltrationRate;
};

constexpr std::string_view A = "A", B = "B", C = "C", D = "D";

// Every combination of list entries has its group; the table makes no consistency check between
// the three answers.
// clang-format off
constexpr SoilGroupRow kRows[] = {
    // runoff potential           soil type      infiltration rate: High  Moderate high  Moderate low  Low
    {"Low (Sandy soils)",         "Sandy",       {A, B, C, D}},
    {"Low (Sandy soils)",         "Loamy",       {A, B, C, D}},
    {"Low (Sandy soils)",         "Clay loam",   {A, B, C, D}},
    {"Low (Sandy soils)",         "Clay",        {A, B, C, D}},

    {"Moderate low (Loam)",       "Sandy",       {A, A, B, C}},
    {"Moderate low (Loam)",       "Loamy",       {A, B, C, D}},
    {"Moderate low (Loam)",       "Clay loam",   {A, B, C, D}},
    {"Moderate low (Loam)",       "Clay",        {B, B, C, D}},

    {"Moderate high (Clay loam)", "Sandy",       {A, B, C, C}},
    {"Moderate high (Clay loam)", "Loamy",       {A, A, C, D}},
    {"Moderate high (Clay loam)", "Clay loam",   {B, C, C, D}},
    {"Moderate high (Clay loam)", "Clay",        {B, C, D, D}},

    {"High (Clay)",               "Sandy",       {B, C, C, D}},
    {"High (Clay)",               "Loamy",       {B, C, D, D}},
    {"High (Clay)",               "Clay loam",   {C, D, D, D}},
    {"High (Clay)",               "Clay",        {C, D, D, D}},
};
// clang-format on

static_assert(std::size(kRows) * kInfiltrationRates.size() == 64);

} // namespace

std::optional<SoilFinderPrompt> checkSoilGroupSelection(const SoilGroupSelection& s) {
    const bool runoff = s.runoffPotential == kRunoffPotentialStart, soil = s.soilType == kSoilTypeStart,
               infiltration = s.infiltrationRate == kInfiltrationRateStart;
    auto prompt = [](std::string_view text, SoilFinderField focus) {
        return SoilFinderPrompt{text, kSubmitInformationTitle, focus};
    };
    if (runoff && soil && infiltration)
        return prompt("You have not submitted any information. Submit information and proceed.",
                      SoilFinderField::RunoffPotential);
    if (runoff)
        return prompt("You have not submitted runoff potential. Select runoff potential and proceed.",
                      SoilFinderField::RunoffPotential);
    if (soil)
        return prompt("You have not submitted soil type. Select soil type and proceed.",
                      SoilFinderField::SoilType);
    if (infiltration)
        return prompt("You have not submitted infiltration rate. Select infiltration rate and proceed.",
                      SoilFinderField::InfiltrationRate);
    return std::nullopt;
}

std::optional<std::string_view> findSoilGroup(const SoilGroupSelection& s) {
    const auto rate = std::ranges::find(kInfiltrationRates, s.infiltrationRate);
    if (rate == kInfiltrationRates.end())
        return std::nullopt;
    for (const SoilGroupRow& r : kRows)
        if (r.runoffPotential == s.runoffPotential && r.soilType == s.soilType)
            return r.groupByInfiltrationRate[static_cast<std::size_t>(rate - kInfiltrationRates.begin())];
    return std::nullopt;
}

} // namespace core
