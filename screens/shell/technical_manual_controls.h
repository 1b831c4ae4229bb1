#pragma once
// Control table of the technical manual's window. A document container's text names the manual
// it holds; an empty one holds none.

#include "screens/framework/control.h"

#include <string_view>

namespace screens {

namespace technicalManual {
inline constexpr std::string_view kWindowIdent = "Manual";
#define TECHNICAL_MANUAL_CONTROLS(X)                                                                         \
    X(emptyContainer, OLE3, document().at(0, 0, 11880, 8490).named("Empty document container"))              \
    X(manual, OLE1, document().says("technical").named("Technical manual").at(120, 120, 8280, 8250))         \
    X(packagedManual, OLE2,                                                                                  \
      document().says("technical").named("Technical manual, packaged").at(8640, 120, 2415, 855))             \
    X(activateHint, Label1,                                                                                  \
      label().says("Click twice to activate").at(8760, 960, 2295, 735).sans(12, true).centred())
enum Id : int { TECHNICAL_MANUAL_CONTROLS(SCREENS_CONTROL_ID) Count };
} // namespace technicalManual

} // namespace screens
