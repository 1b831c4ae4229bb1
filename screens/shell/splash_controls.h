#pragma once
// Control table of the splash window.

#include "screens/framework/control.h"

#include <string_view>

namespace screens {

namespace splash {
inline constexpr std::string_view kWindowIdent = "frmSplash";
#define SPLASH_CONTROLS(X)                                                                                   \
    X(continueButton, Command1, button().says("CONTINUE").at(6360, 7080, 1575, 615).sans(12, true))
enum Id : int { SPLASH_CONTROLS(SCREENS_CONTROL_ID) Count };
} // namespace splash

} // namespace screens
