// The curve-number table as data, and its check and lookup.

#include "core/tables/curve_number_table.h"

#include <algorithm>

namespace core {
namespace {

// Stands for a treatment or condition the rule leaves open. A row holding it in a column matches
// every text of that list, even kCoverSelect, so "Fallow" gives its number whatever the treatment
// and condition lists show.
constexpr std::nullopt_t any = std::nullopt;

// Applied top to bottom; where two rows apply, the later one stands. That happens only for
// "Farm wood lots" in "Good" condition, and for "Pasture or range": its condition-only rows serve
// every treatment, so they override the straight-row rows above them.
// clang-format off
constexpr CurveNumberRule kRules[] = {
    // land use              treatment                 condition    A   B   C   D
    {"Fallow",              any,                      any,       {77, 86, 91, 94}},
    {"Row crops",           "Straight row",           "Poor",    {72, 81, 88, 91}},
    {"Row crops",           "Straight row",           "Fair",    {70, 80, 86, 90}},
    {"Row crops",           "Straight row",           "Good",    {67, 78, 85, 89}},
    {"Row crops",           "Contoured",              "Poor",    {70, 79, 84, 88}},
    {"Row crops",           "Contoured",              "Fair",    {68, 77, 83, 87}},
    {"Row crops",           "Contoured",              "Good",    {65, 75, 82, 86}},
    {"Row crops",           "Contoured and terraced", "Poor",    {66, 74, 80, 82}},
    {"Row crops",           "Contoured and terraced", "Fair",    {64, 73, 79, 81}},
    {"Row crops",           "Contoured and terraced", "Good",    {62, 71, 78, 81}},
    {"Small grains",        "Straight row",           "Poor",    {65, 76, 84, 88}},
    {"Small grains",        "Straight row",           "Fair",    {64, 75, 83, 87}},
    {"Small grains",        "Straight row",           "Good",    {63, 75, 83, 87}},
    {"Small grains",        "Contoured",              "Poor",    {63, 74, 82, 85}},
    {"Small grains",        "Contoured",              "Fair",    {62, 73, 81, 84}},
    {"Small grains",        "Contoured",              "Good",    {61, 73, 81, 84}},
    {"Small grains",        "Contoured and terraced", "Poor",    {61, 72, 79, 82}},
    {"Small grains",        "Contoured and terraced", "Fair",    {60, 71, 78, 81}},
    {"Small grains",        "Contoured and terraced", "Good",    {59, 70, 78, 81}},
    {"Close seeded legume", "Straight row",           "Poor",    {66, 77, 85, 89}},
    {"Close seeded legume", "Straight row",           "Fair",    {62, 75, 83, 87}},
    {"Close seeded legume", "Straight row",           "Good",    {58, 72, 81, 85}},
    {"Close seeded legume", "Contoured",              "Poor",    {64, 75, 83, 85}},
    {"Close seeded legume", "Contoured",              "Fair",    {60, 73, 81, 84}},
    {"Close seeded legume", "Contoured",              "Good",    {55, 69, 78, 83}},
    {"Close seeded legume", "Contoured and terraced", "Poor",    {63, 73, 80, 83}},
    {"Close seeded legume", "Contoured and terraced", "Fair",    {58, 70, 78, 82}},
    {"Close seeded legume", "Contoured and terraced", "Good",    {51, 67, 76, 80}},
    {"Pasture or range",    "Straight row",           "Poor",    {68, 79, 86, 89}},
    {"Pasture or range",    "Straight row",           "Fair",    {49, 69, 79, 84}},
    {"Pasture or range",    "Straight row",           "Good",    {39, 61, 74, 80}},
    {"Pasture or range",    any,                      "Poor",    {47, 67, 81, 88}},
    {"Pasture or range",    any,                      "Fair",    {45, 59, 75, 83}},
    {"Pasture or range",    any,                      "Good",    {43, 45, 70, 79}},
    {"Meadow",              any,                      any,       {30, 58, 71, 78}},
    {"Woodlands",           any,                      any,       {45, 66, 77, 83}},
    {"Farm steads",         any,                      any,       {59, 74, 82, 86}},
    {"Clay roads",          any,                      any,       {45, 66, 77, 83}},
    {"Hard roads",          any,                      any,       {74, 84, 90, 92}},
    {"Farm wood lots",      any,                      any,       {50, 60, 73, 79}},
    {"Farm wood lots",      any,                      "Good",    {45, 55, 70, 77}},
};
// clang-format on

bool matches(const std::optional<std::string_view>& ruleText, std::string_view chosen) {
    // An absent rule text matches anything. A present one must equal the chosen text exactly, with
    // case, so "good" does not match "Good".
    return !ruleText || *ruleText == chosen;
}

// Maps "A" to "D" to the columns 0 to 3 of curveNumbers by their place in kSoilGroups, so "C"
// gives 2. Any other text, including kCoverSelect, gives nothing.
std::optional<std::size_t> soilGroupColumn(std::string_view soilGroup) {
    const auto at = std::ranges::find(kSoilGroups, soilGroup);
    if (at == kSoilGroups.end())
        return std::nullopt;
    return static_cast<std::size_t>(at - kSoilGroups.begin());
}

} // namespace

// The span views the static table, so it stays valid for the life of the program and keeps the
// order in which rules are applied.
std::span<const CurveNumberRule> curveNumberTable() {
    return kRules;
}

// Returns at most one prompt. When all four lists are at kCoverSelect, the combined message is
// returned. Otherwise the first missing list in page order decides: with treatment and condition
// both unset, only the treatment message is returned and the focus goes to treatment. When every
// list is chosen, the result is nothing.
std::optional<CoverPrompt> checkCoverSelection(const CoverSelection& s) {
    const bool landUse = s.landUse == kCoverSelect, treatment = s.treatment == kCoverSelect,
               condition = s.condition == kCoverSelect, soilGroup = s.soilGroup == kCoverSelect;
    // Every prompt shares one title, so only the text and the focus differ between them.
    auto prompt = [](std::string_view text, CoverField focus) {
        return CoverPrompt{text, kSubmitInformationTitle, focus};
    };
    if (landUse && treatment && condition && soilGroup)
        return prompt("You have not submitted any information. Submit information and proceed.",
                      CoverField::LandUse);
    if (landUse)
        return prompt("You have not submitted land use. Select land use and proceed.", CoverField::LandUse);
    if (treatment)
        return prompt("You have not submitted treatment practice. Select treatment practice and proceed.",
                      CoverField::Treatment);
    if (condition)
        return prompt("You have not submitted hydrologic condition. Select hydrologic condition and proceed.",
                      CoverField::Condition);
    if (soilGroup)
        return prompt("You have not submitted hydrologic soil group. Select hydrologic soil group or "
                      "determine by submitting information below and proceed.",
                      CoverField::SoilGroup);
    return std::nullopt;
}

// Without a valid soil group there is no column to read, so the lookup gives nothing before
// scanning, even when land use alone would have a rule.
std::optional<int> findCurveNumber(const CoverSelection& s) {
    const auto column = soilGroupColumn(s.soilGroup);
    if (!column)
        return std::nullopt;
    // Stays empty when no rule applies. One such case is a land use still at kCoverSelect, which
    // no row names.
    std::optional<int> found;
    // Every row is visited, not only up to the first match, so the last applying rule wins.
    // Example: "Pasture or range", "Straight row", "Good", "B" first takes 61 from the
    // straight-row row, then 45 from the condition-only row, and 45 is returned. "Meadow" with the
    // treatment still at kCoverSelect and group "B" gives 58.
    for (const CurveNumberRule& r : kRules)
        if (r.landUse == s.landUse && matches(r.treatment, s.treatment) && matches(r.condition, s.condition))
            found = r.curveNumbers[*column]; // a later rule overrides an earlier one
    return found;
}

} // namespace core
