// The station catalogue against rows typed again from the catalogue as published, and its checks.

#include "core/tables/station_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace core;

namespace {

// Maps a group name to its index through groupNamed. A name that matches no group records a test
// failure tagged with that name, but still returns index 0, so the calling test keeps running
// against the first group instead of stopping.
std::size_t group(std::string_view name) {
    const auto g = groupNamed(name);
    EXPECT_TRUE(g.has_value()) << name;
    return g.value_or(0);
}

// Looks a station up in one named group only and converts any found value to int, so tests can
// compare it with plain integer literals. A miss stays std::nullopt.
std::optional<int> rainfall(std::string_view state, std::string_view station) {
    const auto mm = findRainfallMm(group(state), station);
    return mm ? std::optional<int>(*mm) : std::nullopt;
}

} // namespace

// The whole list is compared, order included. Inserting or moving a group shifts every index after
// it, including the indices 6 and 21 pinned in StateTextMustNameAGroupExactly.
TEST(StationCatalogue, StateListHoldsTheTwentyTwoGroupsInOrder) {
    const std::vector<std::string_view> expected = {"Andhra Pradesh",
                                                    "Assam",
                                                    "Bihar",
                                                    "Chandigarh",
                                                    "Chhattisgarh",
                                                    "Delhi",
                                                    "Gujarat",
                                                    "Haryana",
                                                    "Himachal Pradesh",
                                                    "Jammu & Kashmir",
                                                    "Jharkhand",
                                                    "Karnataka",
                                                    "Madhya Pradesh",
                                                    "Maharashtra",
                                                    "Orissa",
                                                    "Punjab",
                                                    "Rajasthan",
                                                    "Sikkim",
                                                    "Utter Pradesh",
                                                    "Uttarakhand",
                                                    "West Bengal",
                                                    "Other station(Four Year)"};
    EXPECT_EQ(stateListEntries(), expected);
}

TEST(StationCatalogue, EachStationListHasItsNumberOfEntries) {
    // The per-group counts sum to the total checked below:
    // 1+6+72+2+22+3+46+32+4+1+27+2+53+23+23+51+47+1+87+16+41+28 = 588.
    const std::map<std::string_view, std::size_t> counts = {
        {"Andhra Pradesh", 1},   {"Assam", 6},
        {"Bihar", 72},           {"Chandigarh", 2},
        {"Chhattisgarh", 22},    {"Delhi", 3},
        {"Gujarat", 46},         {"Haryana", 32},
        {"Himachal Pradesh", 4}, {"Jammu & Kashmir", 1},
        {"Jharkhand", 27},       {"Karnataka", 2},
        {"Madhya Pradesh", 53},  {"Maharashtra", 23},
        {"Orissa", 23},          {"Punjab", 51},
        {"Rajasthan", 47},       {"Sikkim", 1},
        {"Utter Pradesh", 87},   {"Uttarakhand", 16},
        {"West Bengal", 41},     {"Other station(Four Year)", 28}};
    // The total is summed from the catalogue's own lists, not from this table, so a wrong entry in
    // the table and a wrong catalogue list cannot cancel out.
    std::size_t total = 0;
    // std::map iterates in alphabetical key order, not in list order; this only changes the order
    // of failure messages.
    for (const auto& [name, count] : counts) {
        EXPECT_EQ(stationListEntries(group(name)).size(), count) << name;
        total += stationListEntries(group(name)).size();
    }
    // Only shown entries count here. Names reachable only by typing, such as Gujarat's three in
    // GujaratKnowsThreeStationsOnlyWhenTyped, are not returned by stationListEntries.
    EXPECT_EQ(total, 588u);
}

TEST(StationCatalogue, SmallListsShowTheirEntriesInListOrder) {
    using Names = std::vector<std::string_view>;
    EXPECT_EQ(stationListEntries(group("Assam")),
              (Names{"ANANDNAGAR", "BILASIPARA", "DHUBRI", "GAURIPUR", "KOKRAJHAR", "MANKACHAR"}));
    EXPECT_EQ(stationListEntries(group("Chandigarh")), (Names{"Chandigarh", "Dalli-Rajhara"}));
    EXPECT_EQ(stationListEntries(group("Delhi")), (Names{"Bhajanpura", "Delhi", "Dwarka"}));
    EXPECT_EQ(stationListEntries(group("Himachal Pradesh")),
              (Names{"BADDI", "Dharamsala", "Hamirpur", "Mandi"}));
    // Karnataka's second entry is the empty string. It is a real list entry, and the
    // catalogue-wide check below shows it is the one entry with no rainfall value.
    EXPECT_EQ(stationListEntries(group("Karnataka")), (Names{"Afzalgarh", ""}));
    // Lists are not sorted: the order is the catalogue's, upper case names first or not.
    const Names orissa = stationListEntries(group("Orissa"));
    // Taking begin() + 5 requires the Orissa list to hold at least five entries; the count test
    // pins it at 23.
    EXPECT_EQ(Names(orissa.begin(), orissa.begin() + 5),
              (Names{"ATHMALLIK", "Byasanagar", "Brajrajnagar", "Bhuban", "Bhadrak"}));
}

// A name repeated inside one list appears twice in stationListEntries, yet the lookup gives one
// value. The catalogue-wide check below requires both copies to carry the same rainfall, so
// whichever copy the lookup reaches gives the same answer.
TEST(StationCatalogue, NamesListedTwiceStandTwiceWithOneValue) {
    struct Case {
        std::string_view state, station;
        int mm;
    };
    // Jamalpur is doubled in Bihar and also appears in Haryana, West Bengal and Utter Pradesh with
    // other values, so these cases also show that duplicates are counted per group.
    for (const Case& c : {Case{"Bihar", "Jamalpur", 114}, Case{"Orissa", "Bargarh", 137},
                          Case{"Utter Pradesh", "ALIGANJ", 140}}) {
        const auto names = stationListEntries(group(c.state));
        EXPECT_EQ(std::ranges::count(names, c.station), 2) << c.state << " " << c.station;
        EXPECT_EQ(rainfall(c.state, c.station), c.mm) << c.state << " " << c.station;
    }
}

// Each row goes through group(), so a misspelled state name fails there first. It then usually
// fails again here, because the lookup runs in group 0.
TEST(StationCatalogue, FindsTheRainfallOfStationsTypedAgainFromTheCatalogue) {
    struct Row {
        std::string_view state, station;
        int mm;
    };
    // The first and last entry of every list, and a spread of entries in between.
    const Row rows[] = {
        {"Andhra Pradesh", "ANANDPURSAHIB", 110},
        {"Assam", "ANANDNAGAR", 135},
        {"Assam", "MANKACHAR", 127},
        {"Bihar", "Agar", 125},
        {"Bihar", "Bagaha (Mehura)", 120},
        {"Bihar", "Dalsingh sarai", 120},
        {"Bihar", "Mohania", 128},
        {"Bihar", "Muzaffarpur", 121},
        {"Chandigarh", "Chandigarh", 100},
        {"Chandigarh", "Dalli-Rajhara", 122},
        {"Chhattisgarh", "AHIWARA", 130},
        {"Chhattisgarh", "Dhanbad", 115},
        {"Chhattisgarh", "Mungeli", 133},
        {"Delhi", "Bhajanpura", 95},
        {"Delhi", "Dwarka", 92},
        {"Gujarat", "AHMADABAD", 120},
        {"Gujarat", "Daman and Diu", 125},
        {"Gujarat", "Keshod", 153},
        {"Gujarat", "Nadiad", 120},
        {"Haryana", "AMBALA", 100},
        {"Haryana", "Ellenabad", 59},
        {"Haryana", "Manesar", 92},
        {"Himachal Pradesh", "Mandi", 116},
        {"Jammu & Kashmir", "Kathua", 110},
        {"Jharkhand", "Adityapur", 130},
        {"Jharkhand", "Bokaro steel city", 113},
        {"Jharkhand", "Monoharpur", 145},
        {"Jharkhand", "Musabani", 112},
        {"Karnataka", "Afzalgarh", 140},
        {"Madhya Pradesh", "AJAIGARH", 130},
        {"Madhya Pradesh", "Manawar", 95},
        {"Madhya Pradesh", "Multai", 108},
        {"Maharashtra", "Achalpur", 90},
        {"Maharashtra", "Bhusawal", 87},
        {"Maharashtra", "Murtuzapur", 99},
        {"Orissa", "ATHMALLIK", 140},
        {"Orissa", "Kendujhar", 153},
        {"Orissa", "Kuchinda", 146},
        {"Punjab", "Abohar", 60},
        {"Punjab", "Army Cantt. Fazilka", 59},
        {"Punjab", "Kamahi devi", 109},
        {"Punjab", "Nabha", 90},
        {"Rajasthan", "Aburoad", 110},
        {"Rajasthan", "ANUPGARH", 50},
        {"Rajasthan", "Mount abu", 113},
        {"Rajasthan", "Nagar", 105},
        {"Sikkim", "Gangtok", 151},
        {"Utter Pradesh", "Achhenera", 100},
        {"Utter Pradesh", "Kakrana (Ghaziabad)", 98},
        {"Utter Pradesh", "Fatehpur Sikri", 101},
        {"Utter Pradesh", "Muzaffarnagar", 119},
        {"Uttarakhand", "ALMORA", 140},
        {"Uttarakhand", "Mussoorie", 130},
        {"West Bengal", "Adra", 110},
        {"West Bengal", "Howrah", 128},
        {"West Bengal", "Nabadwip", 124},
        {"Other station(Four Year)", "Venugurla", 70},
        {"Other station(Four Year)", "New Delhi", 43},
        {"Other station(Four Year)", "Thikri", 72},
    };
    for (const Row& r : rows)
        EXPECT_EQ(rainfall(r.state, r.station), r.mm) << r.state << " / " << r.station;
}

// Names shared by two groups keep per-group values, so a lookup keyed only on the station name
// fails here. For example, Bhuj gives 99 in Gujarat but 40 in the Other group.
TEST(StationCatalogue, TheSameNameInTwoGroupsKeepsEachGroupsValue) {
    struct Row {
        std::string_view station, state1;
        int mm1;
        std::string_view state2;
        int mm2;
    };
    // Rows such as Lalganj, at 120 in both Bihar and Utter Pradesh, pass either way. The rows with
    // different values are the ones that prove the lookup is scoped to its group.
    const Row rows[] = {
        {"Bhuj", "Gujarat", 99, "Other station(Four Year)", 40},
        {"Jamshedpur", "Jharkhand", 113, "Other station(Four Year)", 86},
        {"ANANDPURSAHIB", "Andhra Pradesh", 110, "Punjab", 111},
        {"Gaya", "Bihar", 110, "Other station(Four Year)", 82},
        {"Jamalpur", "Haryana", 84, "West Bengal", 127},
        {"Jamalpur", "Utter Pradesh", 120, "Bihar", 114},
        {"Islampur", "Bihar", 114, "West Bengal", 122},
        {"Kharagpur", "Bihar", 111, "West Bengal", 123},
        {"Lalganj", "Bihar", 120, "Utter Pradesh", 120},
        {"Maharajganj", "Bihar", 118, "Utter Pradesh", 136},
        {"Dwarka", "Delhi", 92, "Gujarat", 118},
        {"Mangrol", "Gujarat", 152, "Rajasthan", 101},
        {"Mansa", "Gujarat", 120, "Punjab", 72},
        {"Fatehabad", "Haryana", 67, "Madhya Pradesh", 112},
        {"Fatehabad", "Utter Pradesh", 97, "Haryana", 67},
        {"Hamirpur", "Himachal Pradesh", 115, "Utter Pradesh", 113},
        {"ALAMPUR", "Madhya Pradesh", 105, "Punjab", 95},
        {"Bhopal", "Madhya Pradesh", 142, "Other station(Four Year)", 90},
        {"Indore", "Madhya Pradesh", 110, "Other station(Four Year)", 65},
        {"Jabalpur", "Madhya Pradesh", 130, "Other station(Four Year)", 78},
        {"Jharsuguda", "Orissa", 142, "Other station(Four Year)", 103},
        {"Fatehpur", "Rajasthan", 75, "Utter Pradesh", 115},
        {"Jaipur", "Rajasthan", 88, "Other station(Four Year)", 44},
        {"Kota", "Rajasthan", 113, "Utter Pradesh", 132},
        {"Dehradun", "Uttarakhand", 130, "Other station(Four Year)", 107},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(rainfall(r.state1, r.station), r.mm1) << r.state1 << " / " << r.station;
        EXPECT_EQ(rainfall(r.state2, r.station), r.mm2) << r.state2 << " / " << r.station;
    }
}

// Lookups reach entries that stationListEntries leaves out. These are Gujarat names present only
// in the typedOnly part, which the catalogue-wide check also walks.
TEST(StationCatalogue, GujaratKnowsThreeStationsOnlyWhenTyped) {
    const auto listed = stationListEntries(group("Gujarat"));
    for (std::string_view typed : {"Rajkot", "Surat", "Vadodara"})
        EXPECT_EQ(std::ranges::count(listed, typed), 0) << typed;
    // The values for typed-only names come from the catalogue like any other entry. Rajkot
    // resolves in Gujarat, but the last check shows it is not found from Maharashtra.
    EXPECT_EQ(rainfall("Gujarat", "Rajkot"), 130);
    EXPECT_EQ(rainfall("Gujarat", "Surat"), 150);
    EXPECT_EQ(rainfall("Gujarat", "Vadodara"), 150);
    // A lookup is made in one group only.
    EXPECT_EQ(rainfall("Maharashtra", "Rajkot"), std::nullopt);
}

// Matching is exact and case sensitive, with no trimming. "bhuj", "BHUJ" and padded forms all miss
// even though "Bhuj" is in Gujarat, and so do the list start texts and the empty string.
// Karnataka's empty entry also misses, because it has no rainfall value.
TEST(StationCatalogue, OnlyAnExactNameFindsARainfall) {
    struct Row {
        std::string_view state, station;
    };
    const Row misses[] = {
        {"Gujarat", "rajkot"},
        {"Gujarat", "bhuj"},
        {"Gujarat", "Bhuj "},
        {"Gujarat", " Bhuj"},
        {"Gujarat", "BHUJ"},
        {"Bihar", "Select Station"},
        {"Bihar", ""},
        {"Karnataka", ""},
        {"Karnataka", "Select Station"},
        {"Punjab", "Army Cantt Fazilka"},
        {"Jharkhand", "Bokaro Steel City"},
    };
    // The station is quoted in the failure message so that empty or padded names stay visible.
    for (const Row& r : misses)
        EXPECT_EQ(rainfall(r.state, r.station), std::nullopt) << r.state << " / \"" << r.station << "\"";
}

// Walks the raw catalogue, listed entries first and then typed-only ones, group by group. It
// checks that a name never maps to two different values within its group, that every value lies
// between 40 and 153 mm, and that Karnataka's empty name is the only entry without a value.
TEST(StationCatalogue, EveryNameHasOneValueInItsGroupWithinTheCataloguesRange) {
    for (const StationGroup& g : stationCatalogue()) {
        // The map is rebuilt for each group, so the same name may carry different values in
        // different groups, as TheSameNameInTwoGroupsKeepsEachGroupsValue requires.
        std::map<std::string_view, std::optional<std::int16_t>> seen;
        for (const auto* part : {&g.listed, &g.typedOnly})
            for (const StationEntry& e : *part) {
                // try_emplace keeps the first value seen for a name and returns fresh = false on a
                // repeat without overwriting it, so later copies are compared with the first. Two
                // empty optionals compare equal.
                const auto [at, fresh] = seen.try_emplace(e.name, e.rainfallMm);
                EXPECT_TRUE(fresh || at->second == e.rainfallMm) << g.name << " / " << e.name;
                if (e.rainfallMm) {
                    // The bounds match the extremes among the typed-again rows: 153 for Keshod and
                    // Kendujhar, 40 for Bhuj in the Other group.
                    EXPECT_GE(*e.rainfallMm, 40) << g.name << " / " << e.name;
                    EXPECT_LE(*e.rainfallMm, 153) << g.name << " / " << e.name;
                } else {
                    // A missing value passes only when both the group and the name match. Any
                    // other valueless entry fails at least one of these two checks.
                    EXPECT_EQ(g.name, "Karnataka");
                    EXPECT_EQ(e.name, "");
                }
            }
    }
}

// Indices are zero-based positions in the state list: Gujarat is seventh, so 6, and the Other
// group is last of 22, so 21. Only exact text matches; a case change, trailing space, different
// spelling, start text, empty string or bare prefix all give nullopt.
TEST(StationCatalogue, StateTextMustNameAGroupExactly) {
    EXPECT_EQ(groupNamed("Gujarat"), 6u);
    EXPECT_EQ(groupNamed("Other station(Four Year)"), 21u);
    for (std::string_view text :
         {"gujarat", "Gujarat ", "Uttar Pradesh", "Select State", "", "Other station"})
        EXPECT_EQ(groupNamed(text), std::nullopt) << '"' << text << '"';
}

// checkStateChoice yields a prompt only for the exact start text "Select State". Anything else
// gives nullopt, including near variants, the empty string and names that match no group.
TEST(StationCatalogue, SubmitAsksForAStateOnlyWhileTheListShowsItsStartText) {
    const auto prompt = checkStateChoice("Select State");
    // ASSERT ends the test when there is no prompt, so the dereferences below never touch an empty
    // optional.
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text, "You have not selected any state. Select a state and proceed.");
    EXPECT_EQ(prompt->title, "SUBMIT INFORMATION");
    // The state prompt sends focus back to the state list.
    EXPECT_EQ(prompt->focus, StationField::StateList);
    for (std::string_view text : {"Gujarat", "select state", "Select State ", "", "Nowhere"})
        EXPECT_EQ(checkStateChoice(text), std::nullopt) << '"' << text << '"';
}

TEST(StationCatalogue, DetermineWarnsOnlyWhileTheStationListShowsItsStartText) {
    // As with states, only the exact start text of the station list produces a prompt.
    const auto prompt = checkStationChoice("Select Station");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text, "You have not selected any location. Select a location and proceed.");
    EXPECT_EQ(prompt->title, "SUBMIT INFORMATION");
    // Unlike the state prompt, the station prompt moves focus to the slope field rather than the
    // station list.
    EXPECT_EQ(prompt->focus, StationField::SlopeField);
    // The empty entry and unknown names are chosen texts: the lookup finds nothing, silently.
    for (std::string_view text : {"Bhuj", "", "select station", "Nowhere"})
        EXPECT_EQ(checkStationChoice(text), std::nullopt) << '"' << text << '"';
}
