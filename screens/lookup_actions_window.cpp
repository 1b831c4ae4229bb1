// The lookup blocks of the watershed page, wired to the design window's controls.

#include "screens/trenching_controls.h"
#include "screens/trenching_window.h"

namespace screens {

void fillLookupLists(Action&) {}
void fillStationLists(Action&) {}
bool lookupClick(Action&, int) {
    return false;
}
void resetSoilGroupFinder(Action&) {}

} // namespace screens
