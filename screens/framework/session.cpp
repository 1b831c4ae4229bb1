#include "screens/framework/session.h"

#include "screens/framework/windows.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

namespace screens {

const WindowBehaviour& behaviourOf(WindowId id) {
#define SCREENS_WINDOW_BEHAVIOUR(name) &name,
    static constexpr const WindowBehaviour& (*kBehaviours[])() = {SCREENS_WINDOWS(SCREENS_WINDOW_BEHAVIOUR)};
#undef SCREENS_WINDOW_BEHAVIOUR
    static_assert(std::size(kBehaviours) == kWindowCount);
    const auto at = static_cast<std::size_t>(id);
    return at < std::size(kBehaviours) ? kBehaviours[at]() : splashWindow();
}

std::string_view windowName(WindowId id) {
    return behaviourOf(id).def.ident;
}

std::optional<WindowId> windowNamed(std::string_view name) {
    for (int i = 0; i < kWindowCount; ++i) {
        const WindowDef& def = behaviourOf(static_cast<WindowId>(i)).def;
        if (def.ident == name || def.name == name)
            return static_cast<WindowId>(i);
    }
    return std::nullopt;
}

namespace {

// What stopped a press or an opening: the user's input (a refusal) or a fault of the program.
struct Stop {
    bool refused = false;
    Message message;
    std::optional<int> field; // the field a refusal names
};

std::string windowTitle(const WindowDef& def) {
    return std::string(def.caption.empty() ? def.ident : def.caption);
}

Message internalError(std::string_view consequence, std::string_view detail) {
    std::string text = "Something went wrong inside the program";
    text += consequence;
    if (!detail.empty())
        text += " (" + std::string(detail) + ")";
    text += ".";
    return {std::string(kInternalErrorTitle), text};
}

// Runs a step of a transaction. A refusal is the user's; anything else thrown is a fault of the
// program, reported in one message so that it never reaches the toolkit's event loop.
template <class Step> std::optional<Stop> guarded(Step step, std::string_view consequence) {
    try {
        step();
        return std::nullopt;
    } catch (const Refusal& r) {
        return Stop{true, {std::string(kInvalidInputTitle), r.text}, r.field};
    } catch (const std::exception& e) {
        return Stop{false, internalError(consequence, e.what()), std::nullopt};
    } catch (...) {
        return Stop{false, internalError(consequence, ""), std::nullopt};
    }
}

bool contains(const std::vector<WindowId>& ids, WindowId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

Session::Session(BehaviourLookup behaviours) : behaviours_(behaviours) {
    open(WindowId::splashWindow);
}

bool Session::anyOpen() const {
    for (const auto& w : windows_)
        if (w)
            return true;
    return false;
}

// A load step reads nothing the user typed, so a refusal there is a fault of the program as well.
std::unique_ptr<WindowState> Session::loaded(WindowId id) const {
    const WindowBehaviour& b = behaviours_(id);
    auto state = std::make_unique<WindowState>(b.def);
    Action load(*state);
    try {
        if (b.load)
            b.load(load);
    } catch (const Refusal& r) {
        throw std::logic_error("the load step of " + std::string(b.def.ident) + " refused: " + r.text);
    }
    return state;
}

// The windows a press asks to open that will not be open once its closings are done, loaded.
Session::LoadedWindows Session::loadRequested(const Requests& r) const {
    LoadedWindows windows;
    for (WindowId id : r.open) {
        const bool openAfterClosings = isOpen(id) && !contains(r.close, id);
        const bool alreadyLoaded =
            std::any_of(windows.begin(), windows.end(), [id](const auto& w) { return w.first == id; });
        if (!openAfterClosings && !alreadyLoaded)
            windows.emplace_back(id, loaded(id));
    }
    return windows;
}

std::vector<Message> Session::open(WindowId id) {
    if (isOpen(id))
        return {};
    return openAfresh(id, [](WindowState&) {});
}

std::vector<Message> Session::openAfresh(WindowId id, const std::function<void(WindowState&)>& then) {
    std::unique_ptr<WindowState> state;
    const std::string consequence =
        ", and the window \"" + windowTitle(behaviours_(id).def) + "\" could not be opened";
    if (const auto stop = guarded([&] { state = loaded(id); }, consequence))
        return {stop->message};
    then(*state);
    windows_[index(id)] = std::move(state);
    return {};
}

void Session::close(WindowId id) {
    windows_[index(id)].reset();
}

void Session::type(WindowId id, int control, std::string text) {
    if (WindowState* w = windows_[index(id)].get(); w && w->has(control))
        (*w)[control].text = std::move(text);
}

ClickOutcome Session::click(WindowId id, int control) {
    ClickOutcome out;
    WindowState* live = windows_[index(id)].get();
    if (!live || !live->has(control) || !live->onScreen(control)) {
        out.status = ClickOutcome::Status::NotOnScreen;
        return out;
    }
    if (live->control(control).kind != Kind::Button)
        return out; // a click on a label, field or panel does nothing

    WindowState working = *live;
    Action press(working);
    LoadedWindows opened;
    const auto stop = guarded(
        [&] {
            behaviours_(id).click(press, control);
            opened = loadRequested(press.requests());
        },
        ", and this press was undone: the windows are as they were before it");
    if (stop) {
        out.refused = stop->refused;
        out.failed = !stop->refused;
        out.messages = {stop->message};
        // A refusal may name a field of a page not on screen (the watershed page's soil depth, read
        // by a trench panel): the message says where it is, and the focus stays where it was.
        if (stop->field && live->has(*stop->field) && live->onScreen(*stop->field))
            out.focus = stop->field;
        return out;
    }

    *live = std::move(working);
    out.messages = press.messages();
    out.focus = press.focusTarget();
    out.requests = press.requests();
    for (WindowId w : out.requests.close)
        close(w);
    for (auto& [w, state] : opened)
        windows_[index(w)] = std::move(state);
    return out;
}

} // namespace screens
