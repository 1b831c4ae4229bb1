#pragma once
// The program's own icon, the picture of its menu entry, on every window and message box.

#include <QIcon>

namespace ui {

/// The menu entry's picture (built into the program) drawn at the sizes title bars, task bars and
/// window switchers ask for.
QIcon programIcon();

} // namespace ui
