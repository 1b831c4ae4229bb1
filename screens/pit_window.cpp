// The pit estimation window.

#include "screens/pit_controls.h"
#include "screens/windows.h"

#include <array>

namespace screens {
namespace {
using namespace pit;

constexpr std::array<ControlDef, Count> kControls = {{PIT_CONTROLS(SCREENS_CONTROL_ROW)}};
// The definition is given positionally, in the order of WindowDef's members.
const WindowDef kDef{WindowId::Form2, "Form2", "PIT ESTIMATION", 16245, 9435, Frame::Resizable, false, -1, -1,
                     kControls};

// Every press is ignored.
void click(Action&, int) {}

} // namespace

const WindowBehaviour& pitWindow() {
    // Built once on first call, with no second handler (nullptr).
    static const WindowBehaviour b{kDef, nullptr, click};
    return b;
}

} // namespace screens
