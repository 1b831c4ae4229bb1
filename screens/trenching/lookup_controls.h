/*
 * Rows of the watershed page's lookup controls, written as an X-macro: each row is X(name, ident,
 * builder), and the including table decides what X expands to. The builder chains set the page,
 * the four numbers given to at(), the caption, the font and the colours. The state list and SUBMIT
 * come first, then 22 station lists, then the hidden Determine button, the four curve-number lists
 * and their button, and the three finder lists with their two buttons. The rows list the four-year
 * stations first. LOOKUP_STATION_LISTS_IN_STATE_ORDER puts them last, so station lists are indexed
 * by group through that macro, not by row order.
 */
#pragma once
// Control rows of the watershed page's three lookup blocks: the rainfall station block, the
// curve-number block and the soil-group finder. Places are in twips relative to the page
// `watershedPage`, which the enclosing table declares before these rows.
//
// Splice LOOKUP_CONTROLS(X) into a window's control table after watershedPage; the window's load step
// hides the station lists and Determine as well, so they are marked hidden here.

#include "screens/framework/control.h"

// Every station list gets the same place and size, so the lists lie on top of one another.
// submitState hides them all before showing the chosen state's list, which keeps at most one list
// visible. Each list starts hidden and reads "Select Station".
#define LOOKUP_STATION_LIST(X, name, ident)                                                                  \
    X(name, ident,                                                                                           \
      list().in(watershedPage).at(3720, 2040, 2775, 360).says("Select Station").named("Station").hidden())

// The four curve-number lists share one left edge and width, and the caller gives each its own top
// and caption. The tops used below step by 480 (960, 1440, 1920, 2400), and the button below them
// starts at 2880, the next step.
#define LOOKUP_CURVE_NUMBER_LIST(X, name, ident, top, caption)                                               \
    X(name, ident, list().in(watershedPage).at(9120, top, 2415, 360).says("Select").named(caption))

// The finder lists share one left edge, width and height, and the caller gives each its own top.
// One text serves as both the caption and the name. The tops used below step by 360 (3480, 3840,
// 4200). Each list gets the same sans font settings and colours.
#define LOOKUP_FINDER_LIST(X, name, ident, top, start)                                                       \
    X(name, ident,                                                                                           \
      list()                                                                                                 \
          .in(watershedPage)                                                                                 \
          .at(9480, top, 2535, 315)                                                                          \
          .says(start)                                                                                       \
          .named(start)                                                                                      \
          .sans(8.25, true)                                                                                  \
          .colours(::screens::colour::red, ::screens::kSystemColour))

// The station lists are spliced in through LOOKUP_STATION_LIST, 22 rows in all, and Determine is
// marked hidden to match the load step. The two finder buttons share the top 4680: Find soil group
// at left 8520 is 2295 wide and ends at 10815. Refresh starts at 10800, so the two buttons overlap
// by 15.
#define LOOKUP_CONTROLS(X)                                                                                   \
    /* rainfall station block */                                                                             \
    X(stateList, Combo1,                                                                                     \
      list().in(watershedPage).at(3840, 1200, 2655, 360).says("Select State").named("State"))                \
    X(stateSubmit, Command56,                                                                                \
      button().in(watershedPage).at(4560, 1560, 1095, 375).says("SUBMIT").arial(12, true))                   \
    LOOKUP_STATION_LIST(X, fourYearStations, Combo10)                                                        \
    LOOKUP_STATION_LIST(X, andhraPradeshStations, Combo12)                                                   \
    LOOKUP_STATION_LIST(X, assamStations, Combo13)                                                           \
    LOOKUP_STATION_LIST(X, biharStations, Combo14)                                                           \
    LOOKUP_STATION_LIST(X, chhattisgarhStations, Combo15)                                                    \
    LOOKUP_STATION_LIST(X, gujaratStations, Combo16)                                                         \
    LOOKUP_STATION_LIST(X, haryanaStations, Combo17)                                                         \
    LOOKUP_STATION_LIST(X, himachalPradeshStations, Combo18)                                                 \
    LOOKUP_STATION_LIST(X, jharkhandStations, Combo19)                                                       \
    LOOKUP_STATION_LIST(X, karnatakaStations, Combo20)                                                       \
    LOOKUP_STATION_LIST(X, madhyaPradeshStations, Combo21)                                                   \
    LOOKUP_STATION_LIST(X, maharashtraStations, Combo22)                                                     \
    LOOKUP_STATION_LIST(X, orissaStations, Combo23)                                                          \
    LOOKUP_STATION_LIST(X, punjabStations, Combo24)                                                          \
    LOOKUP_STATION_LIST(X, rajasthanStations, Combo25)                                                       \
    LOOKUP_STATION_LIST(X, uttarPradeshStations, Combo26)                                                    \
    LOOKUP_STATION_LIST(X, uttarakhandStations, Combo27)                                                     \
    LOOKUP_STATION_LIST(X, westBengalStations, Combo28)                                                      \
    LOOKUP_STATION_LIST(X, chandigarhStations, Combo29)                                                      \
    LOOKUP_STATION_LIST(X, delhiStations, Combo30)                                                           \
    LOOKUP_STATION_LIST(X, jammuKashmirStations, Combo31)                                                    \
    LOOKUP_STATION_LIST(X, sikkimStations, Combo32)                                                          \
    X(determineRainfallButton, Command10,                                                                    \
      button().in(watershedPage).at(4440, 2520, 1455, 375).says("Determine").arial(12, true).hidden())       \
    /* curve-number block */                                                                                 \
    LOOKUP_CURVE_NUMBER_LIST(X, landUseList, Combo2, 960, "Land use or Cover")                               \
    LOOKUP_CURVE_NUMBER_LIST(X, treatmentList, Combo3, 1440, "Treatment or Practice")                        \
    LOOKUP_CURVE_NUMBER_LIST(X, hydrologicConditionList, Combo4, 1920, "Hydrologic condition")               \
    LOOKUP_CURVE_NUMBER_LIST(X, soilGroupList, Combo5, 2400, "Hydrologic soil group")                        \
    X(determineCurveNumberButton, Command15,                                                                 \
      button()                                                                                               \
          .in(watershedPage)                                                                                 \
          .at(9120, 2880, 2415, 495)                                                                         \
          .says("Click here to Determine Curve Number")                                                      \
          .arial(9.75, true))                                                                                \
    /* soil-group finder */                                                                                  \
    LOOKUP_FINDER_LIST(X, runoffPotentialList, Combo6, 3480, "Runoff potential")                             \
    LOOKUP_FINDER_LIST(X, soilTypeList, Combo7, 3840, "Soil type")                                           \
    LOOKUP_FINDER_LIST(X, infiltrationRateList, Combo8, 4200, "Infiltration rate")                           \
    X(findSoilGroupButton, Command6,                                                                         \
      button()                                                                                               \
          .in(watershedPage)                                                                                 \
          .at(8520, 4680, 2295, 495)                                                                         \
          .says("Click here to Find Hydrologic soil group")                                                  \
          .arial(9.75, true)                                                                                 \
          .colours(::screens::kSystemColour, ::screens::colour::green))                                      \
    X(coverListsRefreshButton, cOMMAND36,                                                                    \
      button().in(watershedPage).at(10800, 4680, 1095, 495).says("Refresh").arial(9.75, true))

/// The 22 station lists in the order of the state list, so entry g serves catalogue group g.
#define LOOKUP_STATION_LISTS_IN_STATE_ORDER                                                                  \
    {                                                                                                        \
        andhraPradeshStations, assamStations, biharStations, chandigarhStations, chhattisgarhStations,       \
            delhiStations, gujaratStations, haryanaStations, himachalPradeshStations, jammuKashmirStations,  \
            jharkhandStations, karnatakaStations, madhyaPradeshStations, maharashtraStations,                \
            orissaStations, punjabStations, rajasthanStations, sikkimStations, uttarPradeshStations,         \
            uttarakhandStations, westBengalStations, fourYearStations                                        \
    }
