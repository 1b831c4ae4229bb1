/*
 * Lists the choice page's four controls once, as rows of an X-macro that this header turns into
 * the Id enumerators and shell_windows.cpp turns into control rows. It also names the list's entry
 * texts, which the page's handlers fill in and compare against.
 */
#pragma once
// Control table of the choice page, and the entries of its list.

#include "screens/framework/control.h"

#include <string_view>

namespace screens {

namespace choice {
inline constexpr std::string_view kWindowIdent = "start";
// Count ends the enum and sizes the control array built from the same rows, so a row added here
// keeps both in step.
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
// The list's starting text and what Refresh puts back. It is also the one text for which Enter
// shows the missing-choice message.
inline constexpr const char* kSelect = "Select";
} // namespace choice

} // namespace screens
