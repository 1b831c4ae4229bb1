#pragma once
// What the Return key does in a field of a window: the windows' keyboard rules, kept apart from the
// toolkit so every window answers Return alike and the rules are tested without a display.

#include "screens/framework/window_state.h"

#include <vector>

namespace screens {

struct ReturnKey {
    enum class Effect {
        Nothing, // Return changes nothing
        Press,   // Return presses `control`, a button on screen
        Focus,   // Return moves the focus to `control`
    };
    Effect effect = Effect::Nothing;
    int control = -1;
    bool operator==(const ReturnKey&) const = default;
};

/// Return in the field `control` of a window. A field of a trench input panel presses the panel's
/// visible Submit or Calculate, a field of a redesign panel its visible Submit, a field of the pit
/// panel ESTIMATE; a watershed field moves on to the next watershed field on screen and the last
/// one to "Black soil". The choice page's list presses "Enter" with the text the list shows.
/// Anywhere else, and in every other list, Return does nothing: it never picks a list entry the
/// user did not choose.
ReturnKey returnKeyIn(const WindowState& window, int control);

/// The controls that Tab visits in a window (fields, lists, buttons, documents), in the order it
/// visits them: each panel is read top to bottom and, along a line, left to right, and the controls
/// of a panel take the panel's place in its parent's order. A page laid out in framed columns (the
/// watershed page) is read one column after the other. Hidden controls keep their place; the
/// toolkit passes over them while they are hidden.
std::vector<int> tabOrder(const WindowDef& def);

} // namespace screens
