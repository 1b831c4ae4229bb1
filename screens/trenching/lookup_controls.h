#pragma once
// Control rows of the watershed page's three lookup blocks: the rainfall station block, the
// curve-number block and the soil-group finder. Places are in twips relative to the page
// `Picture1`, which the enclosing table declares before these rows.
//
// Splice LOOKUP_CONTROLS(X) into a window's control table after Picture1; the window's load step
// hides the station lists and Determine as well, so they are marked hidden here.

#include "screens/framework/control.h"

#define LOOKUP_STATION_LIST(X, ident)                                                                        \
    X(ident, list().in(Picture1).at(3720, 2040, 2775, 360).says("Select Station").named("Station").hidden())

#define LOOKUP_CURVE_NUMBER_LIST(X, ident, top, name)                                                        \
    X(ident, list().in(Picture1).at(9120, top, 2415, 360).says("Select").named(name))

#define LOOKUP_FINDER_LIST(X, ident, top, start)                                                             \
    X(ident, list()                                                                                          \
                 .in(Picture1)                                                                               \
                 .at(9480, top, 2535, 315)                                                                   \
                 .says(start)                                                                                \
                 .named(start)                                                                               \
                 .sans(8.25, true)                                                                           \
                 .colours(::screens::colour::red, ::screens::kSystemColour))

#define LOOKUP_CONTROLS(X)                                                                                   \
    /* rainfall station block */                                                                             \
    X(Combo1, list().in(Picture1).at(3840, 1200, 2655, 360).says("Select State").named("State"))             \
    X(Command56, button().in(Picture1).at(4560, 1560, 1095, 375).says("SUBMIT").arial(12, true))             \
    LOOKUP_STATION_LIST(X, Combo10)                                                                          \
    LOOKUP_STATION_LIST(X, Combo12)                                                                          \
    LOOKUP_STATION_LIST(X, Combo13)                                                                          \
    LOOKUP_STATION_LIST(X, Combo14)                                                                          \
    LOOKUP_STATION_LIST(X, Combo15)                                                                          \
    LOOKUP_STATION_LIST(X, Combo16)                                                                          \
    LOOKUP_STATION_LIST(X, Combo17)                                                                          \
    LOOKUP_STATION_LIST(X, Combo18)                                                                          \
    LOOKUP_STATION_LIST(X, Combo19)                                                                          \
    LOOKUP_STATION_LIST(X, Combo20)                                                                          \
    LOOKUP_STATION_LIST(X, Combo21)                                                                          \
    LOOKUP_STATION_LIST(X, Combo22)                                                                          \
    LOOKUP_STATION_LIST(X, Combo23)                                                                          \
    LOOKUP_STATION_LIST(X, Combo24)                                                                          \
    LOOKUP_STATION_LIST(X, Combo25)                                                                          \
    LOOKUP_STATION_LIST(X, Combo26)                                                                          \
    LOOKUP_STATION_LIST(X, Combo27)                                                                          \
    LOOKUP_STATION_LIST(X, Combo28)                                                                          \
    LOOKUP_STATION_LIST(X, Combo29)                                                                          \
    LOOKUP_STATION_LIST(X, Combo30)                                                                          \
    LOOKUP_STATION_LIST(X, Combo31)                                                                          \
    LOOKUP_STATION_LIST(X, Combo32)                                                                          \
    X(Command10, button().in(Picture1).at(4440, 2520, 1455, 375).says("Determine").arial(12, true).hidden()) \
    /* curve-number block */                                                                                 \
    LOOKUP_CURVE_NUMBER_LIST(X, Combo2, 960, "Land use or Cover")                                            \
    LOOKUP_CURVE_NUMBER_LIST(X, Combo3, 1440, "Treatment or Practice")                                       \
    LOOKUP_CURVE_NUMBER_LIST(X, Combo4, 1920, "Hydrologic condition")                                        \
    LOOKUP_CURVE_NUMBER_LIST(X, Combo5, 2400, "Hydrologic soil group")                                       \
    X(Command15, button()                                                                                    \
                     .in(Picture1)                                                                           \
                     .at(9120, 2880, 2415, 495)                                                              \
                     .says("Click here to Determine Curve Number")                                           \
                     .arial(9.75, true))                                                                     \
    /* soil-group finder */                                                                                  \
    LOOKUP_FINDER_LIST(X, Combo6, 3480, "Runoff potential")                                                  \
    LOOKUP_FINDER_LIST(X, Combo7, 3840, "Soil type")                                                         \
    LOOKUP_FINDER_LIST(X, Combo8, 4200, "Infiltration rate")                                                 \
    X(Command6, button()                                                                                     \
                    .in(Picture1)                                                                            \
                    .at(8520, 4680, 2295, 495)                                                               \
                    .says("Click here to Find Hydrologic soil group")                                        \
                    .arial(9.75, true)                                                                       \
                    .colours(::screens::kSystemColour, ::screens::colour::green))                            \
    X(cOMMAND36, button().in(Picture1).at(10800, 4680, 1095, 495).says("Refresh").arial(9.75, true))

/// The 22 station lists in the order of the state list, so entry g serves catalogue group g.
#define LOOKUP_STATION_LISTS_IN_STATE_ORDER                                                                  \
    {                                                                                                        \
        Combo12, Combo13, Combo14, Combo29, Combo15, Combo30, Combo16, Combo17, Combo18, Combo31, Combo19,   \
            Combo20, Combo21, Combo22, Combo23, Combo24, Combo25, Combo32, Combo26, Combo27, Combo28,        \
            Combo10                                                                                          \
    }
