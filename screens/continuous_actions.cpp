// The continuous trench designer's buttons on the design window.

#include "screens/trenching_controls.h"
#include "screens/trenching_window.h"

namespace screens {

bool continuousDesignClick(Action&, int) {
    return false;
}

} // namespace screens
