#pragma once
// A real window built from a screens control table and kept in step with its window state.

#include "screens/framework/window_state.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace ui {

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
    /// The control that holds the widget, or -1 when none of this window does.
    int controlHolding(const QWidget* w) const;
    QWidget* widget(int control) const { return widgets_.at(static_cast<std::size_t>(control)); }
    const screens::WindowDef& def() const { return def_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* build(const screens::ControlDef& c, int id, QWidget* parent);
    void followTabOrder();
    void placeWindow();
    void keepFocusOffHiddenControls(const screens::WindowState& state);
    void returnIn(int control);

    const screens::WindowDef& def_;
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
