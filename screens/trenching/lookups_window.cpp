// The lookup blocks of the watershed page, wired to the design window's controls.

#include "screens/trenching/controls.h"
#include "screens/trenching/lookups.h"
#include "screens/trenching/window.h"

namespace screens {
namespace {
using namespace trenching;

const StationControls kStation{Combo1, Command10, Text1, Text4, LOOKUP_STATION_LISTS_IN_STATE_ORDER};
const CoverControls kCover{Combo2, Combo3, Combo4, Combo5, Text9};
const SoilFinderControls kFinder{Combo6, Combo7, Combo8, Combo5};

} // namespace

void fillLookupLists(Action& a) {
    fillStateList(a, kStation);
    fillCoverLists(a, kCover);
    fillSoilFinderLists(a, kFinder);
}

void fillStationLists(Action& a) {
    fillStationLists(a, kStation);
}

bool lookupClick(Action& a, int control) {
    switch (control) {
    case Command56: submitState(a, kStation); return true;
    case Command10: determineRainfall(a, kStation); return true;
    case Command15: determineCurveNumber(a, kCover); return true;
    case Command6: findSoilGroup(a, kFinder); return true;
    case cOMMAND36: refreshCoverLists(a, kCover, kFinder); return true;
    default: return false;
    }
}

void resetSoilGroupFinder(Action& a) {
    resetSoilFinderLists(a, kFinder);
}

} // namespace screens
