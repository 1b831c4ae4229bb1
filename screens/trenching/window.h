#pragma once
// Handlers of the design window, one file per concern; each runs inside a press's transaction.

#include "core/runoff.h"
#include "screens/framework/action.h"
#include "screens/framework/buttons.h"

namespace screens {

/// "Black soil" and "Other soil": check the watershed inputs, estimate the runoff, offer the trenches.
void estimateRunoff(Action& a, core::SoilClass soil);
/// Refuses the press when the rainfall, slope or curve number no longer reads as it did when the
/// shown runoff was estimated.
void refuseStaleRunoff(const Action& a);

// Each concern of the window lists the buttons it answers; the window's click dispatcher is built
// from these lists.
/// The four trench designers: entry, Submit, Calculate, the drawings and Back.
ButtonConcern designerButtons();
ButtonConcern continuousAdviceButtons();
ButtonConcern continuousRedesignButtons();
ButtonConcern fitToPlantationButtons();
ButtonConcern staggeredAdviceButtons();
ButtonConcern staggeredRedesignButtons();
ButtonConcern staggeredFitButtons();
ButtonConcern lookupButtons();

/// Fills the state list, the curve-number lists and the soil-group lists, in that order, at load.
void fillLookupLists(Action& a);
/// Fills the station lists at load, after the redesign lists, then hides them.
void fillStationLists(Action& a);

/// Puts the soil-group finder's three lists back to their prompts.
void resetSoilGroupFinder(Action& a);

} // namespace screens
