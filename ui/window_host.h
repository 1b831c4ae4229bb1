#pragma once
// A real window built from a screens control table and kept in step with its window state.

#include "screens/framework/window_state.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QMenuBar;
class QScrollArea;

namespace ui {

/// How a control's text aligns in its box: across as its table row says; a box one line high centres
/// the text on that line, a taller one starts it at its top.
Qt::Alignment alignmentOf(const screens::ControlDef& c);

/// The client area a window needs, in pixels: its own, enlarged to hold every control the window
/// can ever show (the design window's OK buttons lie right of its first client area, its OPTION 4
/// buttons below it). Values kept out of sight take no room.
QSize clientAreaOf(const screens::WindowDef& def);

/// The size a window opens with on `room` (the screen's available area less the frame): its whole
/// client area where that fits, else as much as fits with room for the scroll bar (`bar` wide) on
/// each side that scrolls.
QSize openingSize(QSize clientArea, QSize room, int bar);

/// The client rectangle of a window at `wanted`, moved, then cut, so that with its frame it lies
/// within the screen's available area.
QRect fittedClient(QRect wanted, QMargins frame, QRect available);

class WindowHost : public QWidget {
    Q_OBJECT
  public:
    using Pressed = std::function<void(int control)>;
    using Typed = std::function<void(int control, std::string text)>;
    using Closed = std::function<void()>;
    using Returned = std::function<void(int control)>;

    WindowHost(const screens::WindowState& state, Pressed pressed, Typed typed, Closed closed);

    /// Called when the user presses Return in a field or a list's edit box.
    void setReturnHandler(Returned returned) { returned_ = std::move(returned); }

    /// Writes texts, list entries and visibility of the state into the widgets. A control that the
    /// state hides while it holds the focus leaves the focus with the window itself, never with the
    /// next control of the toolkit's tab chain.
    void sync(const screens::WindowState& state);
    /// Moves the focus to a control on screen, with a field's text selected.
    void focusControl(int control);
    /// Scrolls the client area so that the control is in view.
    void bringIntoView(int control);
    /// The control that holds the widget, or -1 when none of this window does.
    int controlHolding(const QWidget* w) const;
    /// The widget of a control; none for a value kept out of sight, which is window state only.
    QWidget* widget(int control) const { return widgets_.at(static_cast<std::size_t>(control)); }
    const screens::WindowDef& def() const { return def_; }
    /// The window's picture with its controls, whole; the window shows as much of it as it has room
    /// for and scrolls the rest.
    QWidget* clientArea() const { return client_; }
    QScrollArea* scrollArea() const { return scroll_; }
    /// Puts a menu bar above the client area: the window grows by its height, the client area keeps
    /// its size (as far as the screen has room), and the window fits itself to the screen again.
    void setMenuBar(QMenuBar* bar);
    QMenuBar* menuBar() const { return menuBar_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    QWidget* build(const screens::ControlDef& c, int id, QWidget* parent);
    void followTabOrder();
    void placeWindow();
    void fitToScreen();
    QMargins frame() const;
    void keepFocusOffHiddenControls(const screens::WindowState& state);
    void returnIn(int control);

    const screens::WindowDef& def_;
    QScrollArea* scroll_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    bool framed_ = false; // shown once: the window manager has had the window to frame
    std::vector<QWidget*> widgets_;
    Pressed pressed_;
    Typed typed_;
    Closed closed_;
    Returned returned_;
    bool syncing_ = false;
};

/// Twips to the toolkit's device-independent pixels (15 twips make a pixel at 100 %), to the
/// nearest pixel on either side of zero: a panel at -120 twips lands at -8 pixels.
constexpr int px(int twips) {
    const int shifted = twips + 7;
    return shifted / 15 - (shifted % 15 < 0 ? 1 : 0);
}

} // namespace ui
