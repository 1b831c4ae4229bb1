#pragma once
// What a window shows at a moment: the text, visible flag and list entries of each control.

#include "screens/framework/control.h"

#include <optional>
#include <string>
#include <vector>

namespace screens {

struct ControlState {
    std::string text;
    bool shown = true; // the control's own flag; a hidden panel hides what it holds as well
    std::vector<std::string> items;
    bool operator==(const ControlState&) const = default;
};

/// The control of a window named by its name in code or by its window id, or nothing.
std::optional<int> findControl(const WindowDef& def, std::string_view name);

class WindowState {
  public:
    explicit WindowState(const WindowDef& def);

    const WindowDef& def() const { return *def_; }
    int size() const { return static_cast<int>(controls_.size()); }
    bool has(int id) const { return id >= 0 && id < size(); }

    // A control id out of range is a fault of the program, never of the user: these throw
    // std::out_of_range, which the session reports as an internal error.
    const ControlState& operator[](int id) const { return controls_[checked(id)]; }
    ControlState& operator[](int id) { return controls_[checked(id)]; }
    const ControlDef& control(int id) const { return def_->controls[checked(id)]; }

    /// Shown on screen: its own flag and that of every panel that holds it.
    bool onScreen(int id) const;

    /// The control named by its name in code or by its window id, or nothing.
    std::optional<int> find(std::string_view name) const;

    bool operator==(const WindowState& other) const { return controls_ == other.controls_; }

  private:
    std::size_t checked(int id) const;

    const WindowDef* def_;
    std::vector<ControlState> controls_;
};

} // namespace screens
