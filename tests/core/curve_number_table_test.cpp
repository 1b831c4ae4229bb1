// The curve-number table against rows typed again from the table as published, the check step's
// message order, and the "Pasture or range" and "Farm wood lots" overrides.

#include "core/tables/curve_number_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

// One lookup case: the four selection texts as passed to the table, and the expected number, empty
// when no rule should match.
struct Row {
    std::string_view landUse, treatment, condition, soilGroup;
    std::optional<int> cn;
};

// Joins the four texts so a failing row can be told apart in the test output.
std::string describe(const Row& r) {
    return std::string(r.landUse) + " / " + std::string(r.treatment) + " / " + std::string(r.condition) +
           " / " + std::string(r.soilGroup);
}

// Fills the selection in land use, treatment, condition, soil group order, the same order as the
// Row fields.
std::optional<int> lookUp(const Row& r) {
    return findCurveNumber({r.landUse, r.treatment, r.condition, r.soilGroup});
}

} // namespace

// Whole lists are compared, so an added, dropped or reordered entry fails; kCoverSelect is the
// placeholder the check step treats as missing.
TEST(CurveNumberTable, ListsHoldTheirEntriesInOrder) {
    using Names = std::vector<std::string_view>;
    EXPECT_EQ(Names(kLandUses.begin(), kLandUses.end()),
              (Names{"Fallow", "Row crops", "Small grains", "Close seeded legume", "Pasture or range",
                     "Meadow", "Woodlands", "Farm wood lots", "Farm steads", "Clay roads", "Hard roads"}));
    EXPECT_EQ(Names(kTreatments.begin(), kTreatments.end()),
              (Names{"Straight row", "Contoured", "Contoured and terraced"}));
    EXPECT_EQ(Names(kConditions.begin(), kConditions.end()), (Names{"Poor", "Fair", "Good"}));
    EXPECT_EQ(Names(kSoilGroups.begin(), kSoilGroups.end()), (Names{"A", "B", "C", "D"}));
    EXPECT_EQ(kCoverSelect, "Select");
}

// Every row of the table once, with the soil group taken in turn from A to D.
TEST(CurveNumberTable, EveryRowGivesItsNumber) {
    // Fallow, Meadow, Woodlands, Farm steads, Clay roads and Hard roads give a number with
    // "Select", typed or empty treatment and condition, since their rules ignore both; the crop
    // rows match only with a listed treatment and condition.
    const Row rows[] = {
        {"Fallow", "Select", "Select", "A", 77},
        {"Row crops", "Straight row", "Poor", "B", 81},
        {"Row crops", "Straight row", "Fair", "C", 86},
        {"Row crops", "Straight row", "Good", "D", 89},
        {"Row crops", "Contoured", "Poor", "A", 70},
        {"Row crops", "Contoured", "Fair", "C", 83},
        {"Row crops", "Contoured", "Good", "B", 75},
        {"Row crops", "Contoured and terraced", "Poor", "D", 82},
        {"Row crops", "Contoured and terraced", "Fair", "A", 64},
        {"Row crops", "Contoured and terraced", "Good", "B", 71},
        {"Small grains", "Straight row", "Poor", "C", 84},
        {"Small grains", "Straight row", "Fair", "D", 87},
        {"Small grains", "Straight row", "Good", "A", 63},
        {"Small grains", "Contoured", "Poor", "B", 74},
        {"Small grains", "Contoured", "Fair", "C", 81},
        {"Small grains", "Contoured", "Good", "D", 84},
        {"Small grains", "Contoured and terraced", "Poor", "A", 61},
        {"Small grains", "Contoured and terraced", "Fair", "B", 71},
        {"Small grains", "Contoured and terraced", "Good", "C", 78},
        {"Close seeded legume", "Straight row", "Poor", "D", 89},
        {"Close seeded legume", "Straight row", "Fair", "A", 62},
        {"Close seeded legume", "Straight row", "Good", "B", 72},
        {"Close seeded legume", "Contoured", "Poor", "C", 83},
        {"Close seeded legume", "Contoured", "Fair", "D", 84},
        {"Close seeded legume", "Contoured", "Good", "A", 55},
        {"Close seeded legume", "Contoured and terraced", "Poor", "B", 73},
        {"Close seeded legume", "Contoured and terraced", "Fair", "C", 78},
        {"Close seeded legume", "Contoured and terraced", "Good", "D", 80},
        {"Meadow", "Contoured", "Poor", "A", 30},
        {"Meadow", "Select", "Select", "B", 58},
        {"Woodlands", "Straight row", "Good", "C", 77},
        {"Woodlands", "typed", "", "D", 83},
        {"Farm steads", "Select", "Fair", "A", 59},
        {"Farm steads", "Contoured", "Select", "D", 86},
        {"Clay roads", "Select", "Select", "B", 66},
        {"Clay roads", "Straight row", "Poor", "C", 77},
        {"Hard roads", "Contoured and terraced", "Good", "D", 92},
        {"Hard roads", "Select", "Select", "A", 74},
        {"Farm wood lots", "Straight row", "Poor", "B", 60},
        {"Farm wood lots", "Contoured", "Good", "C", 70},
        // The last column of every land use that ignores treatment and condition.
        {"Fallow", "Contoured", "Good", "D", 94},
        {"Meadow", "Straight row", "Fair", "D", 78},
        {"Farm steads", "Straight row", "Good", "C", 82},
        {"Hard roads", "Contoured", "Poor", "B", 84},
    };
    for (const Row& r : rows)
        EXPECT_EQ(lookUp(r), r.cn) << describe(r);
}

// Only the exact condition "Good" selects the row giving 45, 55, 70 and 77 for groups A to D,
// whatever the treatment. Any other condition, including "Select", lower-case "good" and "Good "
// with a trailing blank, gets 50, 60, 73 and 79.
TEST(CurveNumberTable, FarmWoodLotsInGoodConditionTakeTheLaterRow) {
    const Row rows[] = {
        {"Farm wood lots", "Straight row", "Good", "A", 45},
        {"Farm wood lots", "Select", "Good", "B", 55},
        {"Farm wood lots", "Contoured", "Good", "C", 70},
        {"Farm wood lots", "Straight row", "Good", "D", 77},
        {"Farm wood lots", "Straight row", "Poor", "A", 50},
        {"Farm wood lots", "Straight row", "Fair", "B", 60},
        {"Farm wood lots", "Select", "Select", "C", 73},
        {"Farm wood lots", "Select", "good", "D", 79},
        {"Farm wood lots", "Select", "Good ", "A", 50},
    };
    for (const Row& r : rows)
        EXPECT_EQ(lookUp(r), r.cn) << describe(r);
}

// The condition-only rows follow the straight-row rows in the table, so they serve every treatment
// and the straight-row numbers never show.
TEST(CurveNumberTable, PastureOrRangeTakesTheConditionOnlyNumbersWhateverTheTreatment) {
    struct ConditionRow {
        std::string_view condition;
        int a, b, c, d;
    };
    const ConditionRow conditionOnly[] = {
        {"Poor", 47, 67, 81, 88},
        {"Fair", 45, 59, 75, 83},
        {"Good", 43, 45, 70, 79},
    };
    // The treatment runs over listed, placeholder, empty and typed texts to show it is never
    // consulted for pasture.
    for (std::string_view treatment :
         {"Straight row", "Contoured", "Contoured and terraced", "Select", "", "typed practice"})
        for (const ConditionRow& c : conditionOnly) {
            const int expected[] = {c.a, c.b, c.c, c.d};
            const std::string_view groups[] = {"A", "B", "C", "D"};
            for (int g = 0; g < 4; ++g) {
                const Row r{"Pasture or range", treatment, c.condition, groups[g], expected[g]};
                EXPECT_EQ(lookUp(r), r.cn) << describe(r);
            }
        }
    // The straight-row rows are in the table, first, with their own numbers.
    std::vector<std::array<int, 4>> straightRow;
    // Reads the raw table, since no lookup ever returns these straight-row numbers.
    for (const CurveNumberRule& rule : curveNumberTable())
        if (rule.landUse == "Pasture or range" && rule.treatment == "Straight row")
            straightRow.push_back(rule.curveNumbers);
    // The three rows run Poor, Fair, Good, each holding groups A to D.
    EXPECT_EQ(straightRow,
              (std::vector<std::array<int, 4>>{{68, 79, 86, 89}, {49, 69, 79, 84}, {39, 61, 74, 80}}));
    // Without a condition no pasture row applies.
    for (std::string_view treatment : {"Straight row", "Select"})
        EXPECT_EQ(lookUp({"Pasture or range", treatment, "Select", "A", {}}), std::nullopt) << treatment;
}

// Matching is exact: a change of case, a trailing blank, an unknown land use or an unlisted
// condition gives nothing. "Select" fails wherever the rule consults that list, and a soil group
// outside A to D never matches.
TEST(CurveNumberTable, SelectionsNoRuleCoversGiveNothing) {
    const Row rows[] = {
        {"Row crops", "Straight row", "Poor", "Select", {}}, // soil group missing
        {"Hard roads", "Select", "Select", "Select", {}},
        {"Fallow", "Select", "Select", "a", {}},  // wrong case
        {"Fallow", "Select", "Select", "A ", {}}, // extra blank
        {"Fallow", "Select", "Select", "", {}},
        {"Fallow", "Select", "Select", "E", {}},
        {"row crops", "Straight row", "Poor", "A", {}},   // wrong case
        {"Row crops", "Select", "Poor", "A", {}},         // treatment consulted, missing
        {"Row crops", "Straight row", "Select", "A", {}}, // condition consulted, missing
        {"Small grains", "Contoured", "Very good", "B", {}},
        {"Select", "Select", "Select", "Select", {}},
        {"Forest", "Select", "Select", "A", {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(lookUp(r), r.cn) << describe(r);
}

// Lists are checked in land use, treatment, condition, soil group order, and the first one still
// "Select" is named; the general message appears only when all four are "Select". Only that exact
// text counts as missing, so empty, typed, lower-case or blank-padded texts pass even when no rule
// will match them.
TEST(CurveNumberTable, CheckNamesTheFirstMissingListOrAllOfThem) {
    struct Case {
        CoverSelection s;
        std::optional<CoverField> focus;
        std::string_view text;
    };
    const std::string_view all = "You have not submitted any information. Submit information and proceed.";
    const std::string_view landUse = "You have not submitted land use. Select land use and proceed.";
    const std::string_view treatment =
        "You have not submitted treatment practice. Select treatment practice and proceed.";
    const std::string_view condition =
        "You have not submitted hydrologic condition. Select hydrologic condition and proceed.";
    const std::string_view soilGroup = "You have not submitted hydrologic soil group. Select hydrologic soil "
                                       "group or determine by submitting information below and proceed.";
    const Case cases[] = {
        {{"Select", "Select", "Select", "Select"}, CoverField::LandUse, all},
        {{"Select", "Select", "Select", "A"}, CoverField::LandUse, landUse},
        {{"Select", "Contoured", "Poor", "A"}, CoverField::LandUse, landUse},
        {{"Fallow", "Select", "Select", "A"}, CoverField::Treatment, treatment},
        {{"Fallow", "Select", "Select", "Select"}, CoverField::Treatment, treatment},
        {{"Row crops", "Contoured", "Select", "Select"}, CoverField::Condition, condition},
        {{"Row crops", "Straight row", "Poor", "Select"}, CoverField::SoilGroup, soilGroup},
        // Typed and empty texts count as chosen.
        {{"", "", "", ""}, std::nullopt, {}},
        {{"row crops", "typed", "Poor", "C"}, std::nullopt, {}},
        {{"select", "Select ", "Poor", "C"}, std::nullopt, {}},
        {{"Row crops", "Contoured", "Fair", "C"}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const auto prompt = checkCoverSelection(c.s);
        const std::string what = std::string(c.s.landUse) + "/" + std::string(c.s.treatment) + "/" +
                                 std::string(c.s.condition) + "/" + std::string(c.s.soilGroup);
        // On a mismatch the whole test stops here, so *c.focus below is reached only when the case
        // gives a focus.
        ASSERT_EQ(prompt.has_value(), c.focus.has_value()) << what;
        if (prompt) {
            EXPECT_EQ(prompt->text, c.text) << what;
            // Every prompt of this step shares one title.
            EXPECT_EQ(prompt->title, "SUBMIT INFORMATION") << what;
            EXPECT_EQ(prompt->focus, *c.focus) << what;
        }
    }
}

// A missing treatment or condition is reported, and a rule that does not consult it still gives
// its number in the same press.
TEST(CurveNumberTable, AMissingListIsReportedAndTheNumberIsStillFound) {
    // The check and the lookup run independently: Fallow ignores treatment, so it still gives 77
    // while the check names the missing treatment.
    const CoverSelection fallow{"Fallow", "Select", "Select", "A"};
    ASSERT_TRUE(checkCoverSelection(fallow));
    EXPECT_EQ(checkCoverSelection(fallow)->focus, CoverField::Treatment);
    EXPECT_EQ(findCurveNumber(fallow), 77);

    // The wood lots fall to their non-Good row, 50 for group A, while the check names the missing
    // condition.
    const CoverSelection woodLots{"Farm wood lots", "Straight row", "Select", "A"};
    ASSERT_TRUE(checkCoverSelection(woodLots));
    EXPECT_EQ(checkCoverSelection(woodLots)->focus, CoverField::Condition);
    EXPECT_EQ(findCurveNumber(woodLots), 50);

    // The soil group picks the column, so here the check reports it and the lookup finds nothing.
    const CoverSelection rowCrops{"Row crops", "Straight row", "Poor", "Select"};
    ASSERT_TRUE(checkCoverSelection(rowCrops));
    EXPECT_EQ(findCurveNumber(rowCrops), std::nullopt);
}
