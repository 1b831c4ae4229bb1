#include "ui/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace ui {
namespace {

// What a window frame takes from a title bar's width besides the title: the window's icon, the
// close button (and on some desktops minimise and maximise) and the margins between them.
constexpr int kTitleBarButtonsWidth = 140;

// Window managers draw titles bold, often a little larger than the text of the windows.
QFont titleBarFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.2);
    else
        font.setPixelSize(font.pixelSize() * 6 / 5);
    return font;
}

} // namespace

void makeRoomForTitle(QMessageBox& box) {
    const int needed =
        QFontMetrics(titleBarFont()).horizontalAdvance(box.windowTitle()) + kTitleBarButtonsWidth;
    // The box sizes itself from its layout when shown; a spacer across its grid sets the least width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
}

void showMessage(QWidget* over, const QString& title, const QString& text) {
    QMessageBox box(over);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    makeRoomForTitle(box);
    box.exec();
}

} // namespace ui
