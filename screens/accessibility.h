#pragma once
// What a screen reader says about a control. The captions beside the fields and the headings are
// painted in the panels' pictures, so the widgets carry no visible label of their own: their names
// come from the control tables instead, next to each control.

#include "screens/framework/window_state.h"

#include <string>

namespace screens {

/// The name of a control: the caption it is read by (a field, a list, a value label, a panel), else
/// a button's own caption without the '&' of its access key and without the blanks around it. Empty
/// for a label without a caption: the toolkit reads its text (a heading, a message).
std::string accessibleName(const ControlDef& c);

/// What is said after the name: for a named value label, the figure it shows; for a panel with a
/// description (a drawing), what it shows followed by each named figure on it that is on screen,
/// as "Plot width (m): 100". Empty for every other control.
std::string accessibleDescription(const WindowState& window, int control);

} // namespace screens
