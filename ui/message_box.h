#pragma once
// The program's message boxes: modal, a single OK button, no icon, wide enough for their title.

#include <QString>

class QMessageBox;
class QWidget;

namespace ui {

/// Widens the box so its title bar shows the whole title beside the frame's own buttons.
void makeRoomForTitle(QMessageBox& box);

/// Shows a message over a window and waits until the user closes it.
void showMessage(QWidget* over, const QString& title, const QString& text);

} // namespace ui
