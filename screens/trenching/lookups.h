#pragma once
// The watershed page's three lookups as handlers: the rainfall station catalogue (SUBMIT,
// Determine), the curve-number table ("Click here to Determine Curve Number", "Refresh") and the
// soil-group finder ("Click here to Find Hydrologic soil group"). Each runs inside a press's
// transaction; the window passes in the ids of its controls.

#include "core/tables/station_catalogue.h"
#include "screens/framework/action.h"

#include <array>

namespace screens {

// The controls each lookup works on, so that a test page can lay them out on its own.
struct StationControls {
    int stateList;
    int determine;
    int rainfall;
    int slope;
    /// In the order of the state list: entry g is the list of catalogue group g.
    std::array<int, core::kStationGroupCount> stationLists;
};

struct CoverControls {
    int landUse, treatment, condition, soilGroup;
    int curveNumber;
};

struct SoilFinderControls {
    int runoffPotential, soilType, infiltrationRate;
    int soilGroup; // the curve-number block's list, which the finder writes
};

// Load steps, run in the window's list-filling order.
void fillStateList(Action& a, const StationControls& c);
void fillCoverLists(Action& a, const CoverControls& c);
void fillSoilFinderLists(Action& a, const SoilFinderControls& c);
/// Fills each station list with its group's entries, then hides them all.
void fillStationLists(Action& a, const StationControls& c);

/// SUBMIT: show the chosen state's station list, all lists reading "Select Station", and offer
/// Determine; or ask for a state.
void submitState(Action& a, const StationControls& c);

/// Determine: write the chosen station's rainfall into the rainfall field when the group knows
/// it, then return to the idle block with the focus in the slope field.
void determineRainfall(Action& a, const StationControls& c);

/// "Click here to Determine Curve Number": report the first missing choice, then write CN2 when a
/// rule applies.
void determineCurveNumber(Action& a, const CoverControls& c);

/// "Click here to Find Hydrologic soil group": report the first missing answer, then set the soil
/// group list when the three answers are list entries.
void findSoilGroup(Action& a, const SoilFinderControls& c);

/// Puts the finder's three lists back to their start texts.
void resetSoilFinderLists(Action& a, const SoilFinderControls& c);

/// "Refresh": the four curve-number lists and the finder's lists back to their start texts.
void refreshCoverLists(Action& a, const CoverControls& cover, const SoilFinderControls& finder);

} // namespace screens
