#pragma once
// What a window shows at a moment: the text, visible flag and list entries of each control, and
// what it keeps beyond them for its own later actions.

#include "screens/framework/control.h"

#include <optional>
#include <string>
#include <utility>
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

    /// What the window keeps in a memory slot of its own; empty until an action keeps something.
    const std::string& remembered(int slot) const { return memory_[checkedSlot(slot)]; }
    void remember(int slot, std::string text) { memory_[checkedSlot(slot)] = std::move(text); }

    bool operator==(const WindowState& other) const {
        return controls_ == other.controls_ && memory_ == other.memory_;
    }

  private:
    std::size_t checked(int id) const;
    std::size_t checkedSlot(int slot) const;

    const WindowDef* def_;
    std::vector<ControlState> controls_;
    std::vector<std::string> memory_;
};

} // namespace screens
