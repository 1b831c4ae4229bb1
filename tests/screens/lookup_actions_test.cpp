// The three lookup blocks of the watershed page, pressed on a page of their own: the station
// lists, SUBMIT and Determine; the curve-number lists and their buttons; the soil-group finder.

#include "screens/trenching/lookup_controls.h"
#include "screens/trenching/lookups.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

using namespace screens;

namespace {

// X-macro list of the test page: a panel, three fields with start texts "125", "5" and "58", then
// the shared lookup controls. Each entry gives an id, an ident and a definition.
#define TEST_PAGE_CONTROLS(X)                                                                                \
    X(watershedPage, Picture1, panel().at(0, 840, 12735, 8055))                                              \
    X(rainfallMm, Text1, field().in(watershedPage).at(2400, 720, 855, 375).says("125"))                      \
    X(slopePercent, Text4, field().in(watershedPage).at(2400, 1320, 855, 375).says("5"))                     \
    X(cn2, Text9, field().in(watershedPage).at(2400, 1800, 855, 375).says("58"))                             \
    LOOKUP_CONTROLS(X)

// The enum is generated from the same list, so each control's id equals its index in `kControls`,
// and `Count` is the number of controls.
enum Id : int { TEST_PAGE_CONTROLS(SCREENS_CONTROL_ID) Count };
// Rows come from the same list in the same order, which keeps `kControls[id]` matched to `id`.
constexpr std::array<ControlDef, Count> kControls = {{TEST_PAGE_CONTROLS(SCREENS_CONTROL_ROW)}};
const WindowDef kPage{.id = WindowId::designWindow,
                      .ident = "Trenching",
                      .name = "designWindow",
                      .clientWidth = 12735,
                      .clientHeight = 9405,
                      .controls = kControls};

// Binds the station block's roles to this page's ids. `rainfall` and `slope` are the fields that
// Determine writes to and focuses.
const StationControls kStation{.stateList = stateList,
                               .determine = determineRainfallButton,
                               .rainfall = rainfallMm,
                               .slope = slopePercent,
                               .stationLists = LOOKUP_STATION_LISTS_IN_STATE_ORDER};
// `soilGroup` names the same list here and in `kFinder`. That shared list lets a group found by
// the finder feed the next curve number.
const CoverControls kCover{.landUse = landUseList,
                           .treatment = treatmentList,
                           .condition = hydrologicConditionList,
                           .soilGroup = soilGroupList,
                           .curveNumber = cn2};
const SoilFinderControls kFinder{.runoffPotential = runoffPotentialList,
                                 .soilType = soilTypeList,
                                 .infiltrationRate = infiltrationRateList,
                                 .soilGroup = soilGroupList};

// What one press produced: the messages it raised, and the control it asked to focus, if any.
struct Pressed {
    std::vector<Message> messages;
    std::optional<int> focus;
};

// The page as the design window's load step leaves it, and presses on it.
class LookupPage : public ::testing::Test {
  protected:
    // Runs the four fill steps of the load on one `Action` against `page`. The tests start from
    // the texts and items these steps leave.
    LookupPage() : page(kPage) {
        Action load(page);
        fillStateList(load, kStation);
        fillCoverLists(load, kCover);
        fillSoilFinderLists(load, kFinder);
        fillStationLists(load, kStation);
    }

    // Each press uses a fresh `Action` over `page`. The handler gets that action and the given
    // control bindings, and the messages and focus target are copied out afterwards.
    template <typename Handler, typename... Controls>
    Pressed press(Handler handler, const Controls&... controls) {
        Action a(page);
        handler(a, controls...);
        return {a.messages(), a.focusTarget()};
    }
    // Puts the chosen state into the state list's text, as a selection would, and then presses
    // SUBMIT.
    Pressed submit(std::string_view state) {
        page[stateList].text = state;
        return press(submitState, kStation);
    }
    Pressed determine() { return press(determineRainfall, kStation); }
    Pressed curveNumber(std::string_view landUse, std::string_view treatment, std::string_view condition,
                        std::string_view soilGroup) {
        page[landUseList].text = landUse;
        page[treatmentList].text = treatment;
        page[hydrologicConditionList].text = condition;
        page[soilGroupList].text = soilGroup;
        return press(determineCurveNumber, kCover);
    }
    Pressed soilGroup(std::string_view runoff, std::string_view soilType, std::string_view infiltration) {
        page[runoffPotentialList].text = runoff;
        page[soilTypeList].text = soilType;
        page[infiltrationRateList].text = infiltration;
        return press(findSoilGroup, kFinder);
    }

    // Lists the station lists that are currently visible, in `kStation` order.
    std::vector<int> stationListsShown() const {
        std::vector<int> shown;
        for (int list : kStation.stationLists)
            if (page[list].shown)
                shown.push_back(list);
        return shown;
    }
    // The state after Determine: the state list is back to its placeholder, no station list shows,
    // and Determine is hidden.
    void expectIdle() const {
        EXPECT_EQ(page[stateList].text, "Select State");
        EXPECT_TRUE(stationListsShown().empty());
        EXPECT_FALSE(page[determineRainfallButton].shown);
    }

    WindowState page;
};

const Message kNoState{"SUBMIT INFORMATION", "You have not selected any state. Select a state and proceed."};
const Message kNoLocation{"SUBMIT INFORMATION",
                          "You have not selected any location. Select a location and proceed."};

} // namespace

// For every station list, checks the load's entry count, first and last entries, placeholder text
// and hidden flag.
TEST_F(LookupPage, LoadFillsEachStationListWithItsGroupAndHidesThem) {
    struct Row {
        int list;
        std::size_t entries;
        std::string_view first, last;
    };
    const Row rows[] = {
        {andhraPradeshStations, 1, "ANANDPURSAHIB", "ANANDPURSAHIB"},
        {assamStations, 6, "ANANDNAGAR", "MANKACHAR"},
        {biharStations, 72, "Agar", "Muzaffarpur"},
        {chandigarhStations, 2, "Chandigarh", "Dalli-Rajhara"},
        {chhattisgarhStations, 22, "AHIWARA", "Mungeli"},
        {delhiStations, 3, "Bhajanpura", "Dwarka"},
        {gujaratStations, 46, "AHMADABAD", "Nadiad"},
        {haryanaStations, 32, "AMBALA", "Manesar"},
        {himachalPradeshStations, 4, "BADDI", "Mandi"},
        {jammuKashmirStations, 1, "Kathua", "Kathua"},
        {jharkhandStations, 27, "Adityapur", "Musabani"},
        {karnatakaStations, 2, "Afzalgarh", ""},
        {madhyaPradeshStations, 53, "AJAIGARH", "Multai"},
        {maharashtraStations, 23, "Achalpur", "Murtuzapur"},
        {orissaStations, 23, "ATHMALLIK", "Kuchinda"},
        {punjabStations, 51, "Abohar", "Nabha"},
        {rajasthanStations, 47, "Aburoad", "Nagar"},
        {sikkimStations, 1, "Gangtok", "Gangtok"},
        {uttarPradeshStations, 87, "Achhenera", "Muzaffarnagar"},
        {uttarakhandStations, 16, "ALMORA", "Mussoorie"},
        {westBengalStations, 41, "Adra", "Nabadwip"},
        {fourYearStations, 28, "Bhuj", "Thikri"},
    };
    // An empty list would make `front()` and `back()` undefined, so the size check uses
    // `ASSERT_EQ` to stop before them.
    for (const Row& r : rows) {
        const ControlState& list = page[r.list];
        ASSERT_EQ(list.items.size(), r.entries) << displayName(kControls[r.list].ident);
        EXPECT_EQ(list.items.front(), r.first) << displayName(kControls[r.list].ident);
        EXPECT_EQ(list.items.back(), r.last) << displayName(kControls[r.list].ident);
        EXPECT_EQ(list.text, "Select Station");
        EXPECT_FALSE(list.shown);
    }
    EXPECT_EQ(page[stateList].items.size(), 22u);
    EXPECT_EQ(page[stateList].items.front(), "Andhra Pradesh");
    EXPECT_EQ(page[stateList].items.back(), "Other station(Four Year)");
    EXPECT_FALSE(page[determineRainfallButton].shown);
}

TEST_F(LookupPage, LoadFillsTheCurveNumberAndFinderLists) {
    using Items = std::vector<std::string>;
    EXPECT_EQ(page[landUseList].items.size(), 11u);
    EXPECT_EQ(page[landUseList].items[4], "Pasture or range");
    EXPECT_EQ(page[treatmentList].items, (Items{"Straight row", "Contoured", "Contoured and terraced"}));
    EXPECT_EQ(page[hydrologicConditionList].items, (Items{"Poor", "Fair", "Good"}));
    EXPECT_EQ(page[soilGroupList].items, (Items{"A", "B", "C", "D"}));
    EXPECT_EQ(page[runoffPotentialList].items, (Items{"Low (Sandy soils)", "Moderate low (Loam)",
                                                      "Moderate high (Clay loam)", "High (Clay)"}));
    EXPECT_EQ(page[soilTypeList].items, (Items{"Sandy", "Loamy", "Clay loam", "Clay"}));
    EXPECT_EQ(page[infiltrationRateList].items,
              (Items{"High(Sandy soils)", "Moderate high(Loam)", "Moderate low(Clay loam)", "Low(Clay)"}));
    for (int list : {landUseList, treatmentList, hydrologicConditionList, soilGroupList})
        EXPECT_EQ(page[list].text, "Select");
}

// Each case runs SUBMIT and then Determine. Bhuj gives "99" under Gujarat but "40" under the
// four-year group, so the lookup depends on the list as well as the name. Bhuj under Punjab,
// lowercase "rajkot" and the empty entry leave the start text "125".
TEST_F(LookupPage, SubmitThenDetermineWritesTheStationsRainfallAndReturnsToIdle) {
    struct Case {
        std::string_view state;
        int list;
        std::string_view station;
        std::string_view rainfall; // rainfallMm afterwards; "125" is its untouched start text
    };
    const Case cases[] = {
        {"Gujarat", gujaratStations, "Bhuj", "99"},
        {"Other station(Four Year)", fourYearStations, "Bhuj", "40"},
        {"Jharkhand", jharkhandStations, "Bokaro steel city", "113"},
        {"Utter Pradesh", uttarPradeshStations, "Kakrana (Ghaziabad)", "98"},
        {"Bihar", biharStations, "Jamalpur", "114"},
        {"Gujarat", gujaratStations, "Rajkot", "130"}, // typed, not in the list
        {"Gujarat", gujaratStations, "rajkot", "125"},
        {"Karnataka", karnatakaStations, "", "125"}, // the empty entry
        {"Punjab", punjabStations, "Bhuj", "125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " / " + std::string(c.station));
        // Resets the rainfall field so that each case's expected text is measured from the same
        // start.
        page[rainfallMm].text = "125";
        const Pressed s = submit(c.state);
        EXPECT_TRUE(s.messages.empty());
        // Only the chosen state's list becomes visible after SUBMIT.
        EXPECT_EQ(stationListsShown(), std::vector<int>{c.list});
        EXPECT_TRUE(page[determineRainfallButton].shown);

        page[c.list].text = c.station;
        const Pressed d = determine();
        EXPECT_TRUE(d.messages.empty());
        EXPECT_EQ(page[rainfallMm].text, c.rainfall);
        EXPECT_EQ(d.focus, slopePercent);
        expectIdle();
        EXPECT_EQ(page[c.list].text, c.station); // kept until the next SUBMIT
    }
}

// Submits Gujarat first so that a list and Determine are showing. SUBMIT with the placeholder must
// then hide both as well as warn.
TEST_F(LookupPage, SubmitWithoutAStateAsksForOneAndOffersNoDetermine) {
    submit("Gujarat");
    const Pressed p = submit("Select State");
    EXPECT_EQ(p.messages, std::vector<Message>{kNoState});
    EXPECT_EQ(p.focus, stateList);
    EXPECT_TRUE(stationListsShown().empty());
    EXPECT_FALSE(page[determineRainfallButton].shown);
}

// Assam's list is left at its placeholder, so Determine warns, leaves the rainfall field alone and
// still returns the page to idle.
TEST_F(LookupPage, DetermineWithoutAStationWarnsAndWritesNothing) {
    submit("Assam");
    const Pressed d = determine();
    EXPECT_EQ(d.messages, std::vector<Message>{kNoLocation});
    EXPECT_EQ(d.focus, slopePercent);
    EXPECT_EQ(page[rainfallMm].text, "125");
    expectIdle();
}

// A state text that matches no group exactly, here a lowercase name, an unknown name or an empty
// text, shows no list. It still offers Determine, which then writes nothing and raises no message.
TEST_F(LookupPage, AStateThatNamesNoGroupOffersDetermineWhichEndsSilently) {
    for (std::string_view typed : {"gujarat", "Nowhere", ""}) {
        SCOPED_TRACE(std::string(typed));
        const Pressed s = submit(typed);
        EXPECT_TRUE(s.messages.empty());
        EXPECT_FALSE(s.focus);
        EXPECT_TRUE(stationListsShown().empty());
        EXPECT_TRUE(page[determineRainfallButton].shown);

        const Pressed d = determine();
        EXPECT_TRUE(d.messages.empty());
        EXPECT_EQ(d.focus, slopePercent);
        EXPECT_EQ(page[rainfallMm].text, "125");
        expectIdle();
    }
}

// The second SUBMIT resets the Gujarat list's "Bhuj" along with the others. The rainfall "40"
// afterwards comes from the four-year list's Bhuj.
TEST_F(LookupPage, ASecondSubmitResetsEveryListAndShowsOnlyTheNewOne) {
    submit("Gujarat");
    page[gujaratStations].text = "Bhuj";
    submit("Other station(Four Year)");
    for (int list : kStation.stationLists)
        EXPECT_EQ(page[list].text, "Select Station");
    EXPECT_EQ(stationListsShown(), std::vector<int>{fourYearStations});

    page[fourYearStations].text = "Bhuj";
    determine();
    EXPECT_EQ(page[rainfallMm].text, "40");
}

// Fallow with a missing treatment still writes 77, and Farm wood lots with a missing condition
// writes 50 (45 with Good). Hard roads accepts odd treatment and condition texts and writes 92.
// All-placeholder, a missing soil group and lowercase "row crops" leave "58" unchanged.
TEST_F(LookupPage, CurveNumberReportsTheFirstMissingChoiceAndStillWritesWhatAppliesToTheRest) {
    struct Case {
        std::array<std::string_view, 4> chosen;
        std::optional<std::string_view> message;
        std::optional<int> focus;
        std::string_view cn2; // cn2 afterwards; "58" is its untouched start text
    };
    const Case cases[] = {
        {{"Row crops", "Contoured", "Fair", "C"}, {}, {}, "83"},
        {{"Fallow", "Select", "Select", "A"},
         "You have not submitted treatment practice. Select treatment practice and proceed.",
         treatmentList,
         "77"},
        {{"Farm wood lots", "Straight row", "Select", "A"},
         "You have not submitted hydrologic condition. Select hydrologic condition and proceed.",
         hydrologicConditionList,
         "50"},
        {{"Farm wood lots", "Straight row", "Good", "A"}, {}, {}, "45"},
        {{"Hard roads", "typed", "", "D"}, {}, {}, "92"},
        {{"Pasture or range", "Straight row", "Poor", "A"}, {}, {}, "47"},
        {{"Select", "Select", "Select", "Select"},
         "You have not submitted any information. Submit information and proceed.",
         landUseList,
         "58"},
        {{"Row crops", "Straight row", "Poor", "Select"},
         "You have not submitted hydrologic soil group. Select hydrologic soil group or determine by "
         "submitting "
         "information below and proceed.",
         soilGroupList,
         "58"},
        {{"row crops", "Straight row", "Poor", "A"}, {}, {}, "58"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen[0]) + " / " + std::string(c.chosen[1]) + " / " +
                     std::string(c.chosen[2]) + " / " + std::string(c.chosen[3]));
        // Resets the curve-number field so that each case starts from "58".
        page[cn2].text = "58";
        const Pressed p = curveNumber(c.chosen[0], c.chosen[1], c.chosen[2], c.chosen[3]);
        if (c.message)
            EXPECT_EQ(p.messages, (std::vector<Message>{{"SUBMIT INFORMATION", std::string(*c.message)}}));
        else
            EXPECT_TRUE(p.messages.empty());
        EXPECT_EQ(p.focus, c.focus);
        EXPECT_EQ(page[cn2].text, c.cn2);
        EXPECT_EQ(page[treatmentList].text, c.chosen[1]); // the press leaves the lists as they are
    }
}

// The finder writes only the soil-group list. When a text matches no entry, as in the last case,
// it stays silent and the group stays "Select".
TEST_F(LookupPage, SoilGroupFinderSetsTheGroupListOnly) {
    struct Case {
        std::array<std::string_view, 3> chosen;
        std::optional<std::string_view> message;
        std::optional<int> focus;
        std::string_view group; // soilGroupList afterwards; "Select" is its untouched start text
    };
    const Case cases[] = {
        {{"Moderate high (Clay loam)", "Loamy", "Moderate high(Loam)"}, {}, {}, "A"},
        {{"High (Clay)", "Sandy", "High(Sandy soils)"}, {}, {}, "B"},
        {{"Low (Sandy soils)", "Clay", "Low(Clay)"}, {}, {}, "D"},
        {{"Runoff potential", "Soil type", "Infiltration rate"},
         "You have not submitted any information. Submit information and proceed.",
         runoffPotentialList,
         "Select"},
        {{"Moderate low (Loam)", "Soil type", "Low(Clay)"},
         "You have not submitted soil type. Select soil type and proceed.",
         soilTypeList,
         "Select"},
        {{"Moderate low (Loam)", "Clay", "High (Sandy soils)"}, {}, {}, "Select"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen[0]) + " / " + std::string(c.chosen[1]) + " / " +
                     std::string(c.chosen[2]));
        page[soilGroupList].text = "Select";
        const Pressed p = soilGroup(c.chosen[0], c.chosen[1], c.chosen[2]);
        if (c.message)
            EXPECT_EQ(p.messages, (std::vector<Message>{{"SUBMIT INFORMATION", std::string(*c.message)}}));
        else
            EXPECT_TRUE(p.messages.empty());
        EXPECT_EQ(p.focus, c.focus);
        EXPECT_EQ(page[soilGroupList].text, c.group);
        // Finding a group never writes the curve-number field.
        EXPECT_EQ(page[cn2].text, "58"); // the curve number waits for its own button
    }
}

// The finder sets the group list to "A". Row crops, Contoured, Fair then gives 68, where the same
// choices with group C gave 83 earlier in this file.
TEST_F(LookupPage, AFoundGroupServesTheNextCurveNumber) {
    soilGroup("Moderate high (Clay loam)", "Loamy", "Moderate high(Loam)");
    page[landUseList].text = "Row crops";
    page[treatmentList].text = "Contoured";
    page[hydrologicConditionList].text = "Fair";
    press(determineCurveNumber, kCover);
    EXPECT_EQ(page[cn2].text, "68");
}

// The finder and then `curveNumber` run first, so `cn2` holds "83" before Refresh. Refresh must
// restore all seven list texts and keep that value.
TEST_F(LookupPage, RefreshPutsTheSevenListsBackAndKeepsTheCurveNumber) {
    soilGroup("High (Clay)", "Clay", "Low(Clay)");
    curveNumber("Row crops", "Contoured", "Fair", "C");
    const Pressed p = press(refreshCoverLists, kCover, kFinder);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_FALSE(p.focus);
    for (int list : {landUseList, treatmentList, hydrologicConditionList, soilGroupList})
        EXPECT_EQ(page[list].text, "Select");
    EXPECT_EQ(page[runoffPotentialList].text, "Runoff potential");
    EXPECT_EQ(page[soilTypeList].text, "Soil type");
    EXPECT_EQ(page[infiltrationRateList].text, "Infiltration rate");
    EXPECT_EQ(page[cn2].text, "83");
}
