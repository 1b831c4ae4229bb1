/*
 * Runs the windows. behaviourOf maps each id to its controls, load step and click handler, and a
 * Session owns one state per id, which is null while that window is closed. A press runs its
 * handler on a copy of the state. A thrown Refusal drops the copy and leaves the window as it was.
 * A press that succeeds copies the state back, then carries out its close requests before its open
 * requests.
 */
#include "screens/session.h"

#include "screens/windows.h"

namespace screens {

const WindowBehaviour& behaviourOf(WindowId id) {
    switch (id) {
    case WindowId::frmSplash:
        return splashWindow();
    case WindowId::start:
        return choicePage();
    case WindowId::Trenching:
        return designWindow();
    case WindowId::Form2:
        return pitWindow();
    case WindowId::Manual:
        return technicalManualWindow();
    case WindowId::Form1:
        return operationalManualWindow();
    }
    // Reached only for a value outside the enumerators, which gets the splash window's behaviour.
    return splashWindow();
}

std::string_view windowName(WindowId id) {
    return behaviourOf(id).def.name;
}

// Tries ids 0 to kWindowCount - 1 in turn with an exact, case-sensitive match, so the first id
// with that name wins and an unknown name gives nullopt.
std::optional<WindowId> windowNamed(std::string_view name) {
    for (int i = 0; i < kWindowCount; ++i)
        if (windowName(static_cast<WindowId>(i)) == name)
            return static_cast<WindowId>(i);
    return std::nullopt;
}

Session::Session() {
    open(WindowId::frmSplash);
}

bool Session::anyOpen() const {
    for (const auto& w : windows_)
        if (w)
            return true;
    return false;
}

void Session::open(WindowId id) {
    if (isOpen(id))
        return;
    const WindowBehaviour& b = behaviourOf(id);
    auto state = std::make_unique<WindowState>(b.def);
    Action load(*state);
    if (b.load)
        b.load(load);
    windows_[index(id)] = std::move(state);
}

void Session::close(WindowId id) {
    windows_[index(id)].reset();
}

void Session::type(WindowId id, int control, std::string text) {
    if (WindowState* w = windows_[index(id)].get(); w && control >= 0 && control < w->size())
        (*w)[control].text = std::move(text);
}

ClickOutcome Session::click(WindowId id, int control) {
    ClickOutcome out;
    WindowState* live = windows_[index(id)].get();
    if (!live || control < 0 || control >= live->size() || !live->onScreen(control)) {
        out.status = ClickOutcome::Status::NotOnScreen;
        return out;
    }
    if (live->control(control).kind != Kind::Button)
        return out; // a click on a label, field or panel does nothing

    // The handler works on this copy, so a refused press leaves no partial change behind.
    WindowState working = *live;
    Action press(working);
    try {
        behaviourOf(id).click(press, control);
    } catch (const Refusal& r) {
        out.refused = true;
        out.messages = {{std::string(kInvalidInputTitle), r.text}};
        return out;
    }

    *live = std::move(working);
    out.messages = press.messages();
    out.focus = press.focusTarget();
    out.requests = press.requests();
    // Closing first lets a press close and reopen the same window, which then comes back fresh
    // through its load step.
    for (WindowId w : out.requests.close)
        close(w);
    for (WindowId w : out.requests.open)
        open(w);
    return out;
}

} // namespace screens
