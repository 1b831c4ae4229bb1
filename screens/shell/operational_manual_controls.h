#pragma once
// Control table of the operational manual's window. A document container's text names the manual
// it holds.

#include "screens/framework/control.h"

#include <string_view>

namespace screens {

namespace operationalManual {
inline constexpr std::string_view kWindowIdent = "Form1";
#define OPERATIONAL_MANUAL_CONTROLS(X)                                                                       \
    X(manual, OLE2, document().says("operational").named("Operational manual").at(0, 840, 15015, 8895))      \
    X(packagedManual, OLE1,                                                                                  \
      document().says("operational").named("Operational manual, packaged").at(5760, 0, 1575, 855))           \
    X(activateHint, Label1,                                                                                  \
      label().says("Double click to activate").at(4200, 0, 1575, 495).sans(8.25, true).centred())
enum Id : int { OPERATIONAL_MANUAL_CONTROLS(SCREENS_CONTROL_ID) Count };
} // namespace operationalManual

} // namespace screens
