#pragma once
// Handlers of the design window, one file per concern; each runs inside a press's transaction.

#include "core/runoff.h"
#include "screens/action.h"

namespace screens {

/// "Black soil" and "Other soil": check the watershed inputs, estimate the runoff, offer the trenches.
void estimateRunoff(Action& a, core::SoilClass soil);

/// Puts the soil-group finder's three lists back to their prompts.
void resetSoilGroupFinder(Action& a);

} // namespace screens
