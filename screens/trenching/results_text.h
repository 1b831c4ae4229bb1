#pragma once
// Copy Results: a design or pit window's figures as plain text, written from the table of fields
// (record_columns.h) in its order, each under the name the window gives it.

#include "screens/framework/window_state.h"

#include <string>
#include <string_view>

namespace screens::record {

/// The window's title (and " - " and the file's name when it has one), then a line for each row of
/// the table the window shows a text for: "Name: figure" under the control's accessible name, or the
/// text alone for a label without a name (the advice, the status line). A panel's row reads the
/// designer on screen; a row whose control is not on screen, or still shows its start text as a
/// label the program has not written, is left out.
std::string resultsText(const WindowState& window, std::string_view fileName);

} // namespace screens::record
