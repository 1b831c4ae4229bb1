#pragma once
// Control table of the pit estimation window.

#include "screens/control.h"

namespace screens::pit {

#define PIT_CONTROLS(X)                                                                                      \
    X(Label1, label().says("PIT ESTIMATION").at(0, 0, 16245, 615).sans(13.5, true).centred())

enum Id : int { PIT_CONTROLS(SCREENS_CONTROL_ID) Count };

} // namespace screens::pit
