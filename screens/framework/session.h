#pragma once
// The run: which windows are open, their states, and the presses on them. No toolkit here; the Qt
// program and the scenario driver both drive a Session.

#include "screens/framework/action.h"
#include "screens/framework/buttons.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace screens {

/// How a window behaves: its control table, its load step and its buttons.
struct WindowBehaviour {
    const WindowDef& def;
    void (*load)(Action&);
    void (*click)(Action&, int control); // a press on a button of this window
    /// The concerns that answer the window's buttons, the lists `click` dispatches from.
    std::span<const ButtonConcern> buttons;
};

/// The program's own windows.
const WindowBehaviour& behaviourOf(WindowId id);
/// Where a session finds the behaviour of each window: the program's own, or a test's.
using BehaviourLookup = const WindowBehaviour& (*)(WindowId);
/// The window's id, as scenario files and messages name it ("Trenching").
std::string_view windowName(WindowId id);
/// The window named by its id ("Trenching") or by its name in code ("designWindow"), or nothing.
std::optional<WindowId> windowNamed(std::string_view name);

/// Titles the one message shown when a fault inside the program stopped a press or an opening.
inline constexpr std::string_view kInternalErrorTitle = "INTERNAL ERROR";

struct ClickOutcome {
    enum class Status { Done, NotOnScreen };
    Status status = Status::Done;
    bool refused = false; // the input was refused: one "INVALID INPUT" message, nothing changed
    bool failed = false; // a fault inside the program stopped it: one internal-error message, nothing changed
    std::vector<Message> messages;
    std::optional<int> focus; // a control of the clicked window; after a refusal, the field it names
    Requests requests;
};

class Session {
  public:
    /// A run starts with the splash window alone.
    explicit Session(BehaviourLookup behaviours = behaviourOf);

    bool isOpen(WindowId id) const { return windows_[index(id)] != nullptr; }
    const WindowState* window(WindowId id) const { return windows_[index(id)].get(); }
    bool anyOpen() const;

    /// Opens a window as the choice page does: created with its load step, or left as it is. The load
    /// step runs as a transaction: when it fails, the window stays closed and the one internal-error
    /// message returned says so; otherwise nothing is returned.
    std::vector<Message> open(WindowId id);
    /// Opens a window afresh in place of what it showed (its load step fills the lists), then lets
    /// `then` put a state on it: how a design file's state is shown. The internal-error message when
    /// the load step fails, and the window then stays as it was.
    std::vector<Message> openAfresh(WindowId id, const std::function<void(WindowState&)>& then);
    /// Closes it as its close box does: its contents are gone.
    void close(WindowId id);
    /// Opens a window afresh in place of what it showed (its load step fills the lists), then lets
    /// `then` put a state on it; returns the internal-error message when the load step fails, and
    /// the window then stays as it was.

    /// The user types into a field or a list's edit box: not an action, nothing else changes.
    void type(WindowId id, int control, std::string text);

    /// A press on a control; one not on screen changes nothing. The press, with the loading of every
    /// window it opens, is one transaction: refused or failed, it changes nothing at all. Nothing
    /// thrown inside it escapes.
    ClickOutcome click(WindowId id, int control);

  private:
    using LoadedWindows = std::vector<std::pair<WindowId, std::unique_ptr<WindowState>>>;
    std::unique_ptr<WindowState> loaded(WindowId id) const;
    LoadedWindows loadRequested(const Requests& r) const;

    BehaviourLookup behaviours_;
    static std::size_t index(WindowId id) { return static_cast<std::size_t>(id); }
    std::array<std::unique_ptr<WindowState>, kWindowCount> windows_;
};

} // namespace screens
