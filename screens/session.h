#pragma once
// The run: which windows are open, their states, and the presses on them. No toolkit here; the Qt
// program and the scenario driver both drive a Session.

#include "screens/action.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace screens {

/// How a window behaves: its control table, its load step and its buttons.
struct WindowBehaviour {
    const WindowDef& def;
    void (*load)(Action&);
    void (*click)(Action&, int control); // a press on a button of this window
};

const WindowBehaviour& behaviourOf(WindowId id);
std::string_view windowName(WindowId id);
std::optional<WindowId> windowNamed(std::string_view name);

struct ClickOutcome {
    enum class Status { Done, NotOnScreen };
    Status status = Status::Done;
    bool refused = false;
    std::vector<Message> messages;
    std::optional<int> focus; // a control of the clicked window
    Requests requests;
};

class Session {
  public:
    /// A run starts with the splash window alone.
    Session();

    bool isOpen(WindowId id) const { return windows_[index(id)] != nullptr; }
    const WindowState* window(WindowId id) const { return windows_[index(id)].get(); }
    bool anyOpen() const;

    /// Opens a window as the choice page does: created with its load step, or left as it is.
    void open(WindowId id);
    /// Closes it as its close box does: its contents are gone.
    void close(WindowId id);

    /// The user types into a field or a list's edit box: not an action, nothing else changes.
    void type(WindowId id, int control, std::string text);

    /// A press on a control; one not on screen changes nothing.
    ClickOutcome click(WindowId id, int control);

  private:
    static std::size_t index(WindowId id) { return static_cast<std::size_t>(id); }
    std::array<std::unique_ptr<WindowState>, kWindowCount> windows_;
};

} // namespace screens
