// The lookup blocks of the watershed page, wired to the design window's controls.

#include "screens/trenching/controls.h"
#include "screens/trenching/lookups.h"
#include "screens/trenching/window.h"

namespace screens {
namespace {
using namespace trenching;

const StationControls kStation{.stateList = Combo1,
                               .determine = Command10,
                               .rainfall = Text1,
                               .slope = Text4,
                               .stationLists = LOOKUP_STATION_LISTS_IN_STATE_ORDER};
const CoverControls kCover{
    .landUse = Combo2, .treatment = Combo3, .condition = Combo4, .soilGroup = Combo5, .curveNumber = Text9};
const SoilFinderControls kFinder{
    .runoffPotential = Combo6, .soilType = Combo7, .infiltrationRate = Combo8, .soilGroup = Combo5};

} // namespace

void fillLookupLists(Action& a) {
    fillStateList(a, kStation);
    fillCoverLists(a, kCover);
    fillSoilFinderLists(a, kFinder);
}

void fillStationLists(Action& a) {
    fillStationLists(a, kStation);
}

ButtonConcern lookupButtons() {
    static constexpr ButtonPress presses[] = {
        {Command56, [](Action& a) { submitState(a, kStation); }},
        {Command10, [](Action& a) { determineRainfall(a, kStation); }},
        {Command15, [](Action& a) { determineCurveNumber(a, kCover); }},
        {Command6, [](Action& a) { findSoilGroup(a, kFinder); }},
        {cOMMAND36, [](Action& a) { refreshCoverLists(a, kCover, kFinder); }},
    };
    return {"lookups", presses};
}

void resetSoilGroupFinder(Action& a) {
    resetSoilFinderLists(a, kFinder);
}

} // namespace screens
