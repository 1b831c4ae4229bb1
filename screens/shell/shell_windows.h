#pragma once
// Control tables of the splash window, the choice page and the two manual windows.

#include "screens/framework/control.h"

namespace screens {

namespace splash {
inline constexpr std::string_view kWindowIdent = "frmSplash";
#define SPLASH_CONTROLS(X)                                                                                   \
    X(continueButton, Command1, button().says("CONTINUE").at(6360, 7080, 1575, 615).sans(12, true))
enum Id : int { SPLASH_CONTROLS(SCREENS_CONTROL_ID) Count };
} // namespace splash

namespace choice {
inline constexpr std::string_view kWindowIdent = "start";
#define CHOICE_CONTROLS(X)                                                                                   \
    X(choiceList, Combo1,                                                                                    \
      list()                                                                                                 \
          .says("Select")                                                                                    \
          .named("Select your choice of information")                                                        \
          .at(7560, 5040, 2295, 315)                                                                         \
          .sans(9.75, true)                                                                                  \
          .colours(colour::black, colour::yellow))                                                           \
    X(enterButton, Command1, button().says("Enter").at(7080, 6000, 1455, 375).sans(13.5, true, true))        \
    X(refreshButton, Command2, button().says("Refresh").at(8760, 6000, 1455, 375).sans(13.5, true, true))    \
    X(operationalManualButton, Command3,                                                                     \
      button().says("Read operational manual").at(11880, 6000, 1695, 975).sans(12, true))
enum Id : int { CHOICE_CONTROLS(SCREENS_CONTROL_ID) Count };
inline constexpr const char* kTrenching = "Trenching";
inline constexpr const char* kTechnicalManual = "Technical Manual";
inline constexpr const char* kOperationalManual = "Operational Manual";
inline constexpr const char* kPitEstimation = "Pit Estimation";
inline constexpr const char* kSelect = "Select";
} // namespace choice

// A document container's text names the manual it holds; an empty one holds none.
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
