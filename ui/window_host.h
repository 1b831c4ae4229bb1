#pragma once
// A real window built from a screens control table and kept in step with its window state.

#include "screens/window_state.h"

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

    WindowHost(const screens::WindowState& state, Pressed pressed, Typed typed, Closed closed);

    /// Writes texts, list entries and visibility of the state into the widgets.
    void sync(const screens::WindowState& state);
    void focusControl(int control);
    QWidget* widget(int control) const { return widgets_.at(static_cast<std::size_t>(control)); }
    const screens::WindowDef& def() const { return def_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* build(const screens::ControlDef& c, int id, QWidget* parent);
    void placeWindow();

    const screens::WindowDef& def_;
    std::vector<QWidget*> widgets_;
    Pressed pressed_;
    Typed typed_;
    Closed closed_;
    bool syncing_ = false;
};

/// Twips to the toolkit's device-independent pixels (15 twips make a pixel at 100 %).
constexpr int px(int twips) {
    return (twips + 7) / 15;
}

} // namespace ui
