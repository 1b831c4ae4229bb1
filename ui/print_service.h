#pragma once
// Prints an image of a window, as displayed, on the default printer, with no dialog.

#include <QString>

#include <optional>

class QWidget;

namespace ui {

/// Prints `window`, a window or the client area of one, under its window's title. Nothing when the
/// page went to the printer; otherwise the message to show the user.
std::optional<QString> printWindowImage(QWidget& window);

} // namespace ui
