// The lookup blocks of the watershed page, wired to the design window's controls.

#include "screens/trenching/controls.h"
#include "screens/trenching/lookups.h"
#include "screens/trenching/window.h"

namespace screens {
namespace {
using namespace trenching;

// Every step of the station block uses these controls: the state fill, the station fill, Submit
// and Determine Rainfall, so they all work on the same fields.
const StationControls kStation{stateList, determineRainfallButton, rainfallMm, slopePercent,
                               LOOKUP_STATION_LISTS_IN_STATE_ORDER};
const CoverControls kCover{landUseList, treatmentList, hydrologicConditionList, soilGroupList, cn2};
// soilGroupList belongs to both this set and the cover set, so the soil finder and the curve
// number lookup share that list.
const SoilFinderControls kFinder{runoffPotentialList, soilTypeList, infiltrationRateList, soilGroupList};

} // namespace

void fillLookupLists(Action& a) {
    fillStateList(a, kStation);
    fillCoverLists(a, kCover);
    fillSoilFinderLists(a, kFinder);
}

void fillStationLists(Action& a) {
    // Forwards to the overload that takes a control set, passing the shared station controls.
    fillStationLists(a, kStation);
}

ButtonConcern lookupButtons() {
    // Static storage keeps this array alive for as long as the returned concern may read it.
    static constexpr ButtonPress presses[] = {
        {stateSubmit, [](Action& a) { submitState(a, kStation); }},
        {determineRainfallButton, [](Action& a) { determineRainfall(a, kStation); }},
        {determineCurveNumberButton, [](Action& a) { determineCurveNumber(a, kCover); }},
        {findSoilGroupButton, [](Action& a) { findSoilGroup(a, kFinder); }},
        {coverListsRefreshButton, [](Action& a) { refreshCoverLists(a, kCover, kFinder); }},
    };
    return {"lookups", presses};
}

void resetSoilGroupFinder(Action& a) {
    resetSoilFinderLists(a, kFinder);
}

} // namespace screens
