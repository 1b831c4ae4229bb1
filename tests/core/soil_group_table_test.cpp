// The soil-group decision table against all 64 entries typed again from the table as published,
// and the check step's message order.

#include "core/tables/soil_group_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {
// Typed again here, not taken from the header, so a change in the table's lists is caught; runoff
// potentials put a blank before the parenthesis, infiltration rates do not.
const std::vector<std::string_view> runoffPotentials = {"Low (Sandy soils)", "Moderate low (Loam)",
                                                        "Moderate high (Clay loam)", "High (Clay)"};
const std::vector<std::string_view> soilTypes = {"Sandy", "Loamy", "Clay loam", "Clay"};
const std::vector<std::string_view> infiltrationRates = {"High(Sandy soils)", "Moderate high(Loam)",
                                                         "Moderate low(Clay loam)", "Low(Clay)"};
} // namespace

// The start texts are what a list holds before a choice; checkSoilGroupSelection treats a field
// still at its start text as not chosen.
TEST(SoilGroupTable, ListsHoldTheirEntriesInOrder) {
    EXPECT_EQ(std::vector<std::string_view>(kRunoffPotentials.begin(), kRunoffPotentials.end()),
              runoffPotentials);
    EXPECT_EQ(std::vector<std::string_view>(kSoilTypes.begin(), kSoilTypes.end()), soilTypes);
    EXPECT_EQ(std::vector<std::string_view>(kInfiltrationRates.begin(), kInfiltrationRates.end()),
              infiltrationRates);
    EXPECT_EQ(kRunoffPotentialStart, "Runoff potential");
    EXPECT_EQ(kSoilTypeStart, "Soil type");
    EXPECT_EQ(kInfiltrationRateStart, "Infiltration rate");
}

// For each runoff potential, the soil types in list order, each as four letters for the
// infiltration rates in list order.
TEST(SoilGroupTable, AllSixtyFourEntries) {
    // groups[p][t][i] is the group letter. E.g. Moderate high (Clay loam), Loamy, Moderate
    // high(Loam) reads groups[2][1] = "AACD", letter 1, which is A.
    const std::vector<std::vector<std::string_view>> groups = {
        {"ABCD", "ABCD", "ABCD", "ABCD"}, // Low (Sandy soils)
        {"AABC", "ABCD", "ABCD", "BBCD"}, // Moderate low (Loam)
        {"ABCC", "AACD", "BCCD", "BCDD"}, // Moderate high (Clay loam)
        {"BCCD", "BCDD", "CDDD", "CDDD"}, // High (Clay)
    };
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t t = 0; t < 4; ++t)
            for (std::size_t i = 0; i < 4; ++i) {
                const SoilGroupSelection s{runoffPotentials[p], soilTypes[t], infiltrationRates[i]};
                // substr(i, 1) turns the letter into a one-character text to compare with the
                // group found.
                EXPECT_EQ(findSoilGroup(s), groups[p][t].substr(i, 1))
                    << s.runoffPotential << " / " << s.soilType << " / " << s.infiltrationRate;
            }
}

TEST(SoilGroupTable, NamedCombinations) {
    struct Row {
        SoilGroupSelection s;
        std::string_view group;
    };
    // Named cases from the table; the fourth pairs a sandy runoff potential with clay and still
    // gets an answer.
    const Row rows[] = {
        {{"Moderate high (Clay loam)", "Loamy", "Moderate high(Loam)"}, "A"},
        {{"High (Clay)", "Sandy", "High(Sandy soils)"}, "B"},
        {{"Moderate low (Loam)", "Clay", "High(Sandy soils)"}, "B"},
        {{"Low (Sandy soils)", "Clay", "High(Sandy soils)"}, "A"}, // no consistency check
        {{"Low (Sandy soils)", "Sandy", "Low(Clay)"}, "D"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(findSoilGroup(r.s), r.group) << r.s.runoffPotential << " / " << r.s.soilType;
}

TEST(SoilGroupTable, TextsThatAreNoListEntryFindNothing) {
    // Only exact list entries match. Case, a trailing blank, a blank added or left out before the
    // parenthesis, empty texts and the start texts all miss, as does an entry taken from another
    // list.
    const SoilGroupSelection misses[] = {
        {"Runoff potential", "Soil type", "Infiltration rate"},
        {"Moderate low (Loam)", "Soil type", "High(Sandy soils)"},
        {"Moderate low (Loam)", "Clay", "High (Sandy soils)"}, // blank before the parenthesis
        {"Moderate low(Loam)", "Clay", "High(Sandy soils)"},   // no blank before the parenthesis
        {"moderate low (Loam)", "Clay", "High(Sandy soils)"},
        {"Moderate low (Loam)", "clay", "High(Sandy soils)"},
        {"Moderate low (Loam)", "Clay ", "High(Sandy soils)"},
        {"Moderate low (Loam)", "Clay", ""},
        {"", "", ""},
        // An entry of another list is no entry of this one.
        {"Moderate low (Loam)", "Clay", "Moderate low (Loam)"},
    };
    for (const SoilGroupSelection& s : misses)
        EXPECT_EQ(findSoilGroup(s), std::nullopt)
            << s.runoffPotential << " / " << s.soilType << " / " << s.infiltrationRate;
}

// Only the first field at its start text is named, whatever the later ones hold. The all-three
// message appears only when every field is at its start text, and its focus is the runoff
// potential. Every prompt carries the SUBMIT INFORMATION title.
TEST(SoilGroupTable, CheckNamesTheFirstListAtItsStartTextOrAllOfThem) {
    struct Case {
        SoilGroupSelection s;
        std::optional<SoilFinderField> focus;
        std::string_view text;
    };
    const std::string_view all = "You have not submitted any information. Submit information and proceed.";
    const std::string_view runoff =
        "You have not submitted runoff potential. Select runoff potential and proceed.";
    const std::string_view soil = "You have not submitted soil type. Select soil type and proceed.";
    const std::string_view infiltration =
        "You have not submitted infiltration rate. Select infiltration rate and proceed.";
    const Case cases[] = {
        {{"Runoff potential", "Soil type", "Infiltration rate"}, SoilFinderField::RunoffPotential, all},
        {{"Runoff potential", "Clay", "Infiltration rate"}, SoilFinderField::RunoffPotential, runoff},
        {{"Runoff potential", "Clay", "Low(Clay)"}, SoilFinderField::RunoffPotential, runoff},
        {{"High (Clay)", "Soil type", "Low(Clay)"}, SoilFinderField::SoilType, soil},
        {{"High (Clay)", "Soil type", "Infiltration rate"}, SoilFinderField::SoilType, soil},
        {{"High (Clay)", "Clay", "Infiltration rate"}, SoilFinderField::InfiltrationRate, infiltration},
        // Typed and empty texts count as chosen.
        {{"", "", ""}, std::nullopt, {}},
        {{"runoff potential", "Soil type ", "typed"}, std::nullopt, {}},
        {{"High (Clay)", "Clay", "Low(Clay)"}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const auto prompt = checkSoilGroupSelection(c.s);
        const std::string what = std::string(c.s.runoffPotential) + "/" + std::string(c.s.soilType) + "/" +
                                 std::string(c.s.infiltrationRate);
        // A prompt is expected exactly for the cases given a focus; the others expect none, and
        // their empty text is never read.
        ASSERT_EQ(prompt.has_value(), c.focus.has_value()) << what;
        if (prompt) {
            EXPECT_EQ(prompt->text, c.text) << what;
            EXPECT_EQ(prompt->title, "SUBMIT INFORMATION") << what;
            EXPECT_EQ(prompt->focus, *c.focus) << what;
        }
    }
}
