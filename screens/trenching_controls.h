/*
 * Lists the design window's controls once, as an X-macro list of rows, each a name and a built-up
 * control. The list is expanded more than once: into the window's control table and into an Id
 * enum. The window's heading text is kept as its own constant, and the heading row refers to it.
 */
#pragma once
// Control table of the design window.

#include "screens/control.h"

namespace screens::trenching {

inline constexpr std::string_view kWatershedHeading =
    "PLEASE FURNISH FOLLOWING INFORMATION FOR DETERMINATION OF  DIRECT RUNOFF AND TRENCHING ESTIMATIONS";

// Each row is X(name, control). A new row goes into this list only, so the table and the enum gain
// it together and in the same place.
#define TRENCHING_CONTROLS(X)                                                                                \
    X(Label1, label()                                                                                        \
                  .says(kWatershedHeading)                                                                   \
                  .at(0, 0, 12615, 735)                                                                      \
                  .sans(13.5, true)                                                                          \
                  .centred()                                                                                 \
                  .colours(colour::darkRed, colour::white))                                                  \
    X(Picture1, panel().at(0, 840, 12735, 8055))                                                             \
    X(Command39, button().says("Print Output").at(9840, 7920, 975, 495).arial(9.75, true))

// Count comes after the enumerators that the rows expand to. The control table in the window file
// is sized by Count and filled from this same list, so each name stays in step with its row.
enum Id : int { TRENCHING_CONTROLS(SCREENS_CONTROL_ID) Count };

} // namespace screens::trenching
