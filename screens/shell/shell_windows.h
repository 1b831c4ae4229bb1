#pragma once
// The splash window, the choice page and the two manual windows: their control tables, one file a
// window.

#include "screens/shell/choice_controls.h"
#include "screens/shell/operational_manual_controls.h"
#include "screens/shell/splash_controls.h"
#include "screens/shell/technical_manual_controls.h"
