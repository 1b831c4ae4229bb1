#pragma once
// A design record typed into the design window and pressed through the design as a user would: the
// watershed values typed in, the soil button pressed, the trench button, the panel's values, then
// Submit and Calculate. Every figure is then the text the window displays; a design the window stops
// gets the window's message. Written once for any window that types and presses: a session's (each
// press a transaction), or the batch designer's own copy of the window state.

#include "screens/trenching/design_record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace screens::record {

/// What one press did, as a design's run needs to know it.
struct Press {
    bool done = false; // committed; false when refused, failed or not on screen
    std::vector<Message> messages;
};

/// Joins `text` to `all` with kMessageSeparator.
void appendJoined(std::string& all, std::string_view text);
/// Whether a status line only prompts the next press, which the run makes.
bool promptsTheNextPress(std::string_view status);
/// Submit is the one press of the run that the window ends without a word: on a cost of zero or
/// below. The design gets the refusal the window gives such a value in every other field.
std::optional<std::string> silentStopMessage(const WindowState& w, const trenching::DesignerPanel& p,
                                             int control);
/// The status line as the run leaves it, unless it is off screen or only prompts the next press.
void readStatus(const WindowState& w, RecordResults& r);

/// The design window of a session, each press a transaction as the program runs it.
class SessionDesignWindow {
  public:
    explicit SessionDesignWindow(Session& session) : session_(session) {}

    const WindowState& state() const { return *session_.window(WindowId::designWindow); }
    void type(int control, const std::string& text) { session_.type(WindowId::designWindow, control, text); }
    Press press(int control);

  private:
    Session& session_;
};

/// The steps of one design on a window: typing, presses and reading back. `Window` gives state(),
/// type(control, text) and press(control); one that may give up a design (needsSession()) stops it.
template <class Window> class DesignRun {
  public:
    DesignRun(Window& window, const trenching::DesignerPanel& panel, RecordResults& result)
        : window_(window), panel_(panel), result_(result) {}

    bool ok() const { return !result_.failed() && !stopped_; }

    // Types the inputs of the typed columns `where` keeps into their fields that are on screen; a
    // field the design hides is not typed.
    void typeFields(const RecordInputs& inputs, bool (*where)(const Column&)) {
        for (const Column* c : kInputColumns) {
            if (!where(*c))
                continue;
            const int field = fieldOf(*c, panel_);
            const std::optional<std::string>& cell = inputs[*c->input];
            if (field != trenching::kNoControl && cell && window_.state().onScreen(field))
                window_.type(field, *cell);
        }
    }

    // A press that must bring up `next`: its messages are warnings when it does, the design's error
    // when it does not.
    void press(int control, int next, std::string_view step) {
        if (!ok())
            return;
        const Press p = window_.press(control);
        if constexpr (requires { window_.needsSession(); })
            if (window_.needsSession()) {
                stopped_ = true;
                return;
            }
        if (p.done && window_.state().onScreen(next)) {
            for (const auto& m : p.messages)
                result_.warnings.push_back(m.text);
            return;
        }
        for (const auto& m : p.messages)
            appendJoined(result_.error, m.text);
        if (!p.messages.empty())
            return;
        if (auto said = silentStopMessage(window_.state(), panel_, control))
            result_.error = std::move(*said);
        else
            result_.error = "the window stopped at " + std::string(step) + " and showed no message";
    }

    const std::string& textOf(int control) const { return window_.state()[control].text; }
    bool onScreen(int control) const { return window_.state().onScreen(control); }

  private:
    Window& window_;
    const trenching::DesignerPanel& panel_;
    RecordResults& result_;
    bool stopped_ = false;
};

/// The typed columns of the watershed page, and those of a trench's panel.
constexpr bool onWatershedPage(const Column& c) {
    return c.role == Role::Typed && !c.panelField;
}
constexpr bool onTrenchPanel(const Column& c) {
    return c.role == Role::Typed && c.panelField;
}

/// The window's steps for one design, into `result` (emptied by the caller). Returns false when the
/// window gave the design up (see DesignRun); `result` is then to be thrown away.
template <class Window>
bool designOnWindow(Window& window, const RecordInputs& inputs, const Choices& c, RecordResults& result) {
    namespace tr = trenching;
    const Variant& v = variantOf(c);
    const tr::DesignerPanel& p = v.panel;
    DesignRun<Window> run(window, p, result);
    run.typeFields(inputs, onWatershedPage);
    run.press(c.soil == 0 ? tr::blackSoilButton : tr::otherSoilButton, v.trenchButton, "the soil button");
    run.press(v.trenchButton, p.submit, "the trench button");
    if (run.ok())
        run.typeFields(inputs, onTrenchPanel);
    run.press(p.submit, p.calculate, "Submit");
    run.press(p.calculate, p.results.horizontalInterval, "Calculate");
    if (run.ok())
        readResults(window.state(), p, result);
    readStatus(window.state(), result);
    if constexpr (requires { window.needsSession(); })
        return !window.needsSession();
    return true;
}

} // namespace screens::record
