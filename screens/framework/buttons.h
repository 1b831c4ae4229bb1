#pragma once
// A window's buttons as data: each concern of a window lists the buttons it answers, with the step a
// press on each runs, and the window's click dispatcher is built from those lists. So which concern
// answers which button can be read, and checked, without pressing anything.

#include "screens/framework/action.h"

#include <span>
#include <string_view>

namespace screens {

/// A button a concern answers, and what a press on it does.
struct ButtonPress {
    int control;
    void (*press)(Action&);
};

/// One concern of a window (the runoff estimate, a designer, a panel's tools) and its buttons.
struct ButtonConcern {
    std::string_view name;
    std::span<const ButtonPress> buttons;

    /// The press this concern runs for the control, or null when the control is not one of its own.
    constexpr const ButtonPress* pressFor(int control) const {
        for (const ButtonPress& b : buttons)
            if (b.control == control)
                return &b;
        return nullptr;
    }
};

/// Runs the press of the concern that answers the control; a button that no concern answers does
/// nothing.
inline void pressButton(std::span<const ButtonConcern> concerns, Action& a, int control) {
    for (const ButtonConcern& concern : concerns)
        if (const ButtonPress* b = concern.pressFor(control)) {
            b->press(a);
            return;
        }
}

} // namespace screens
