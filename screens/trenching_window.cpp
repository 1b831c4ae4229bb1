// The design window: its frame, load step and the buttons that belong to no trench designer.

#include "screens/trenching_controls.h"
#include "screens/windows.h"

#include <array>

namespace screens {
namespace {
using namespace trenching;

constexpr std::array<ControlDef, Count> kControls = {{TRENCHING_CONTROLS(SCREENS_CONTROL_ROW)}};
const WindowDef kDef{WindowId::Trenching, "Trenching", "TRENCHING", 12735, 9405,
                     Frame::Resizable,    false,       165,         555,   kControls};

void load(Action&) {}

void click(Action& a, int control) {
    switch (control) {
    case Command39:
        a.print();
        break;
    default:
        break;
    }
}

} // namespace

const WindowBehaviour& designWindow() {
    static const WindowBehaviour b{kDef, load, click};
    return b;
}

} // namespace screens
