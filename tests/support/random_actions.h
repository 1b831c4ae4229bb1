#pragma once
// Sequences of user actions on the windows, and the rules every action must keep whatever the user
// typed or pressed before. Shared by the fuzz target windows_fuzz (choices from the fuzzer's bytes)
// and the seeded random-action test (choices from a fixed-seed generator).
//
// Each step is decoded against the session as it stands, so every step is one a user could take:
// open or close a window, type a text into a field or a list's edit box that is on screen, press a
// control that is on screen, or (now and then) press any control at all, shown or not. Each step is
// also written as a line of the scenario language, so a failing sequence replays in trench-script.
//
// The rules checked after every step:
// - no text on any open window (labels, fields, list entries) and no message shows "nan" or "inf"
//   as a word, the way a number written without the number rules would;
// - opening, closing and typing change only what they name;
// - a press on a control that is not on screen changes nothing and says nothing;
// - no press and no opening fails with an internal error (a fault of the program);
// - a refused press leaves every window as it was, opens and closes nothing, shows exactly one
//   message, titled "INVALID INPUT", and moves the focus to nothing but a field or list on screen;
// - a press that moves the focus moves it to a control on screen in its window as the press left it;
// - any other press opens and closes exactly the windows it asked for and leaves the windows it did
//   not touch as they were.

#include "screens/framework/session.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace support {

using screens::ClickOutcome;
using screens::Kind;
using screens::Session;
using screens::WindowId;
using screens::WindowState;

// --- where the choices come from -------------------------------------------------------------------

class Chooser {
  public:
    virtual ~Chooser() = default;
    /// A choice among n > 0 options, in [0, n).
    virtual std::size_t below(std::size_t n) = 0;
    /// No more choices: the sequence ends before its next step.
    virtual bool exhausted() const = 0;
};

/// Choices read from a fuzzer's bytes: one byte a choice, two when there are more than 256 options.
/// Past the end every choice is 0.
class ByteChooser : public Chooser {
  public:
    explicit ByteChooser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t below(std::size_t n) override {
        std::size_t value = next();
        if (n > 256)
            value = value << 8 | next();
        return value % n;
    }
    bool exhausted() const override { return at_ >= bytes_.size(); }

  private:
    std::size_t next() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

/// Choices from a seeded Mersenne twister, whose output the C++ standard fixes: a seed gives the
/// same sequence with every compiler and library.
class SeededChooser : public Chooser {
  public:
    explicit SeededChooser(std::uint64_t seed) : generator_(seed) {}
    std::size_t below(std::size_t n) override { return static_cast<std::size_t>(generator_() % n); }
    bool exhausted() const override { return false; }

  private:
    std::mt19937_64 generator_;
};

// --- the texts a user types ------------------------------------------------------------------------

/// Texts typed into fields and lists besides the lists' own entries: numbers around the limits the
/// windows test, zero and negatives, huge
/// and tiny values, texts that are not numbers, and the choice page's entries. None holds "nan" or "inf" as a
/// word, so any such word on screen came from the program.
inline const std::vector<std::string>& interestingTexts() {
    static const std::vector<std::string> texts = {
        "0",
        "60",
        "60.0000009",
        "100",
        "45",
        "2",
        "20",
        "10",
        "9.99",
        "20.01",
        "125",
        "1.98",
        "1.97",
        "70",
        "70.01",
        "6",
        "5.99",
        "0.5",
        "2.675",
        "99.99",
        "100.01",
        "1000000",
        "-1",
        "-45",
        "-0.01",
        "1e300",
        "-1e300",
        "1e-300",
        "4.9e-324",
        "1.7976931348623157e308",
        "123456789012345678901234567890",
        "",
        " ",
        "\t",
        "abc",
        "x",
        "1e999",
        "1,5",
        " 5 ",
        "-0",
        ".5",
        "0.001",
        "+7",
        "7.",
        "0x10",
        "--1",
        "say \"5\"",
        "Select",
        "Select Station",
        "Trenching",
        "Technical Manual",
        "Operational Manual",
        "Pit Estimation",
    };
    return texts;
}

// --- steps ------------------------------------------------------------------------------------------

struct Step {
    enum class Kind { Open, Close, Type, Click };
    Kind kind = Kind::Click;
    WindowId window = WindowId::splashWindow;
    int control = -1; // Type and Click; a Click may name no control of the window at all
    std::string text; // Type
};

inline const screens::WindowDef& defOf(WindowId w) {
    return screens::behaviourOf(w).def;
}

inline WindowId windowAt(std::size_t i) {
    return static_cast<WindowId>(i);
}

inline bool hasControl(WindowId w, int control) {
    return control >= 0 && static_cast<std::size_t>(control) < defOf(w).controls.size();
}

/// "Trenching.Label24(1)", as the scenario language names a control.
inline std::string controlName(WindowId w, int control) {
    return std::string(defOf(w).ident) + "." +
           screens::displayName(defOf(w).controls[static_cast<std::size_t>(control)].ident);
}

/// A JSON string literal, as the scenario language writes texts.
inline std::string scriptString(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c == '\t')
            out += "\\t";
        else if (u < 0x20)
            out += std::string("\\u00") + hex[u >> 4] + hex[u & 15];
        else
            out += c;
    }
    return out + "\"";
}

/// The step as a line of a trench-script scenario.
inline std::string scriptLine(const Step& s) {
    const std::string window(defOf(s.window).ident);
    switch (s.kind) {
    case Step::Kind::Open: return "open " + window;
    case Step::Kind::Close: return "close " + window;
    case Step::Kind::Type: return "set " + controlName(s.window, s.control) + " " + scriptString(s.text);
    case Step::Kind::Click: break;
    }
    if (!hasControl(s.window, s.control))
        return "# press control " + std::to_string(s.control) + " of " + window +
               ", which has no such control";
    return "click " + controlName(s.window, s.control);
}

struct ControlRef {
    WindowId window;
    int control;
};

inline bool isTypable(const WindowState& w, int id) {
    return w.control(id).kind == Kind::Field || w.control(id).kind == Kind::List;
}

/// Fields and lists on screen in the open windows, in window and table order: a user cannot type
/// into a field that is hidden, or held by a hidden panel.
inline std::vector<ControlRef> typableControls(const Session& s) {
    std::vector<ControlRef> found;
    for (std::size_t i = 0; i < screens::kWindowCount; ++i)
        if (const WindowState* w = s.window(windowAt(i)))
            for (int id = 0; id < w->size(); ++id)
                if (isTypable(*w, id) && w->onScreen(id))
                    found.push_back({windowAt(i), id});
    return found;
}

/// Buttons on screen in the open windows, in window and table order.
inline std::vector<ControlRef> buttonsOnScreen(const Session& s) {
    std::vector<ControlRef> found;
    for (std::size_t i = 0; i < screens::kWindowCount; ++i)
        if (const WindowState* w = s.window(windowAt(i)))
            for (int id = 0; id < w->size(); ++id)
                if (w->control(id).kind == Kind::Button && w->onScreen(id))
                    found.push_back({windowAt(i), id});
    return found;
}

/// Any control of any window, open or not, or one just outside its table.
inline Step pressAnything(Chooser& c) {
    const WindowId w = windowAt(c.below(screens::kWindowCount));
    const int count = static_cast<int>(defOf(w).controls.size());
    return {Step::Kind::Click, w, static_cast<int>(c.below(static_cast<std::size_t>(count) + 2)) - 1, {}};
}

inline Step typeSomething(Chooser& c, const Session& s) {
    const std::vector<ControlRef> typable = typableControls(s);
    if (typable.empty())
        return pressAnything(c);
    const ControlRef at = typable[c.below(typable.size())];
    const std::vector<std::string>& texts = interestingTexts();
    const std::vector<std::string>& entries = (*s.window(at.window))[at.control].items;
    const std::size_t pick = c.below(texts.size() + entries.size());
    return {Step::Kind::Type, at.window, at.control,
            pick < texts.size() ? texts[pick] : entries[pick - texts.size()]};
}

inline Step pressAButton(Chooser& c, const Session& s) {
    const std::vector<ControlRef> buttons = buttonsOnScreen(s);
    if (buttons.empty())
        return pressAnything(c);
    const ControlRef at = buttons[c.below(buttons.size())];
    return {Step::Kind::Click, at.window, at.control, {}};
}

/// The next step, or nothing when the choices have run out. Of 20 steps, one opens and one closes a
/// window, six type, ten press a button on screen and two press any control at all.
inline std::optional<Step> decodeStep(Chooser& c, const Session& s) {
    if (c.exhausted())
        return std::nullopt;
    const std::size_t kind = c.below(20);
    if (kind == 0)
        return Step{Step::Kind::Open, windowAt(c.below(screens::kWindowCount)), -1, {}};
    if (kind == 1)
        return Step{Step::Kind::Close, windowAt(c.below(screens::kWindowCount)), -1, {}};
    if (kind < 8)
        return typeSomething(c, s);
    if (kind < 18)
        return pressAButton(c, s);
    return pressAnything(c);
}

// --- the rules ---------------------------------------------------------------------------------------

/// True when the text holds "nan", "inf" or "infinity" as a word of its own, whatever the letter case,
/// as printf writes a number that is not finite ("-nan", "inf", "1.#INF"); "INFILTRATION" does not.
inline bool showsNotFinite(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // Compared in place, letter case folded: this runs on every text of every open window after
    // every step, so it must not allocate.
    const auto isWord = [](std::string_view word, std::string_view lower) {
        if (word.size() != lower.size())
            return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if ((word[k] | 0x20) != lower[k])
                return false;
        return true;
    };
    for (std::size_t i = 0; i < text.size();) {
        if (!isLetter(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && isLetter(text[i]))
            ++i;
        const std::string_view word = text.substr(start, i - start);
        if (isWord(word, "nan") || isWord(word, "inf") || isWord(word, "infinity"))
            return true;
    }
    return false;
}

/// Every open window's state, by window: a copy kept from before a step.
using Snapshot = std::array<std::optional<WindowState>, screens::kWindowCount>;

/// Every window's state, by window, null when closed: a copy or the session itself. The checks
/// compare the copy from before a step with the session as it stands, so only one copy a step is made.
using Windows = std::array<const WindowState*, screens::kWindowCount>;

inline Windows viewOf(const Snapshot& snap) {
    Windows view{};
    for (std::size_t i = 0; i < view.size(); ++i)
        view[i] = snap[i] ? &*snap[i] : nullptr;
    return view;
}

inline Windows viewOf(const Session& s) {
    Windows view{};
    for (std::size_t i = 0; i < view.size(); ++i)
        view[i] = s.window(windowAt(i));
    return view;
}

inline Snapshot snapshotOf(const Session& s) {
    Snapshot snap;
    for (std::size_t i = 0; i < snap.size(); ++i)
        if (const WindowState* w = s.window(windowAt(i)))
            snap[i].emplace(*w);
    return snap;
}

/// A text typed into a control between two states, which the comparison expects to find there.
struct Typed {
    int control = -1;
    std::string_view text;
};

/// The first difference between two states of the same window, or nothing.
inline std::optional<std::string> differenceIn(WindowId w, const WindowState& before,
                                               const WindowState& after, Typed typed = {}) {
    for (int id = 0; id < before.size(); ++id) {
        const screens::ControlState &was = before[id], &is = after[id];
        const std::string_view expected = id == typed.control ? typed.text : std::string_view(was.text);
        if (expected != is.text)
            return controlName(w, id) + " text " + scriptString(expected) + " became " +
                   scriptString(is.text);
        if (was.shown != is.shown)
            return controlName(w, id) + " visible " + (was.shown ? "true" : "false") + " became " +
                   (is.shown ? "true" : "false");
        if (was.items != is.items)
            return controlName(w, id) + " list entries changed";
    }
    return std::nullopt;
}

/// The first difference in a window between two snapshots, or nothing.
inline std::optional<std::string> differenceIn(WindowId w, const Windows& before, const Windows& after) {
    const auto& was = before[static_cast<std::size_t>(w)];
    const auto& is = after[static_cast<std::size_t>(w)];
    const std::string name(defOf(w).ident);
    if ((was != nullptr) != (is != nullptr))
        return name + (was ? " closed" : " opened");
    return was ? differenceIn(w, *was, *is) : std::nullopt;
}

/// The first difference in any window but `except`, or nothing.
inline std::optional<std::string> differenceOutside(const Windows& before, const Windows& after,
                                                    std::initializer_list<WindowId> except = {}) {
    for (std::size_t i = 0; i < before.size(); ++i) {
        bool excepted = false;
        for (WindowId e : except)
            excepted = excepted || e == windowAt(i);
        if (excepted)
            continue;
        if (auto d = differenceIn(windowAt(i), before, after))
            return d;
    }
    return std::nullopt;
}

/// A "nan" or "inf" in a control's text or list entries, or nothing.
inline std::optional<std::string> notFiniteIn(WindowId w, int id, const screens::ControlState& c) {
    if (showsNotFinite(c.text))
        return controlName(w, id) + " shows " + scriptString(c.text);
    for (const std::string& item : c.items)
        if (showsNotFinite(item))
            return controlName(w, id) + " lists " + scriptString(item);
    return std::nullopt;
}

/// A "nan" or "inf" anywhere on the open windows, or nothing.
inline std::optional<std::string> notFiniteOnScreen(const Session& s) {
    for (std::size_t i = 0; i < screens::kWindowCount; ++i)
        if (const WindowState* w = s.window(windowAt(i)))
            for (int id = 0; id < w->size(); ++id)
                if (auto found = notFiniteIn(windowAt(i), id, (*w)[id]))
                    return found;
    return std::nullopt;
}

/// The same for a session whose windows showed no "nan" or "inf" before a step: only the windows
/// opened and the texts and lists changed by the step are read again, which keeps long runs fast.
inline std::optional<std::string> notFiniteOnScreenSince(const Session& s, const Windows& before) {
    for (std::size_t i = 0; i < screens::kWindowCount; ++i) {
        const WindowState* w = s.window(windowAt(i));
        if (!w)
            continue;
        const WindowState* was = before[i];
        for (int id = 0; id < w->size(); ++id) {
            const screens::ControlState& c = (*w)[id];
            if (was && (*was)[id].text == c.text && (*was)[id].items == c.items)
                continue;
            if (auto found = notFiniteIn(windowAt(i), id, c))
                return found;
        }
    }
    return std::nullopt;
}

inline std::string messagesText(const std::vector<screens::Message>& messages) {
    std::string all;
    for (const screens::Message& m : messages)
        all += " [" + scriptString(m.title) + " " + scriptString(m.text) + "]";
    return messages.empty() ? " none" : all;
}

inline std::optional<std::string> checkRefusal(const ClickOutcome& out, const Windows& before,
                                               const Windows& after) {
    if (out.messages.size() != 1 || out.messages[0].title != screens::kInvalidInputTitle ||
        out.messages[0].text.empty())
        return "a refused press must show exactly one \"INVALID INPUT\" message with a text; it showed" +
               messagesText(out.messages);
    if (!out.requests.open.empty() || !out.requests.close.empty() || out.requests.print)
        return "a refused press printed, or opened or closed a window";
    if (auto d = differenceOutside(before, after))
        return "a refused press changed the screen: " + *d;
    return std::nullopt;
}

// The focus goes to a control the user can reach; after a refusal, only to the field it names.
inline std::optional<std::string> checkFocus(const ClickOutcome& out, const Step& step,
                                             const Windows& after) {
    if (!out.focus)
        return std::nullopt;
    const auto& window = after[static_cast<std::size_t>(step.window)];
    if (!hasControl(step.window, *out.focus))
        return "the focus moved to control " + std::to_string(*out.focus) +
               ", which the window does not have";
    if (!window)
        return std::nullopt; // the press closed its own window
    const Kind kind = window->control(*out.focus).kind;
    if (out.refused && kind != Kind::Field && kind != Kind::List)
        return "a refused press moved the focus to " + controlName(step.window, *out.focus) +
               ", which is no field";
    if (!window->onScreen(*out.focus))
        return "the focus moved to " + controlName(step.window, *out.focus) + ", which is not on screen";
    return std::nullopt;
}

inline bool asked(const std::vector<WindowId>& requests, WindowId w) {
    for (WindowId r : requests)
        if (r == w)
            return true;
    return false;
}

// Closings are carried out before openings.
inline std::optional<std::string> checkRequestsFollowed(const ClickOutcome& out, const Step& step,
                                                        const Windows& before, const Windows& after) {
    for (std::size_t i = 0; i < before.size(); ++i) {
        const WindowId w = windowAt(i);
        const bool opened = asked(out.requests.open, w), closed = asked(out.requests.close, w);
        const bool expectOpen = opened || (before[i] != nullptr && !closed);
        const std::string name(defOf(w).ident);
        if ((after[i] != nullptr) != expectOpen)
            return name + (expectOpen ? " should be open" : " should be closed") + " after this press";
        if (w == step.window || opened || closed)
            continue;
        if (auto d = differenceIn(w, before, after))
            return "a press on " + std::string(defOf(step.window).ident) + " changed another window: " + *d;
    }
    return std::nullopt;
}

inline std::optional<std::string> checkClick(const ClickOutcome& out, const Step& step, const Windows& before,
                                             const Windows& after) {
    const auto& window = before[static_cast<std::size_t>(step.window)];
    const bool onScreen = window && hasControl(step.window, step.control) && window->onScreen(step.control);
    if (!onScreen) {
        if (out.status != ClickOutcome::Status::NotOnScreen)
            return "a press on a control that is not on screen was carried out";
        if (!out.messages.empty() || out.focus || out.refused)
            return "a press on a control that is not on screen said something or moved the focus";
        if (auto d = differenceOutside(before, after))
            return "a press on a control that is not on screen changed the screen: " + *d;
        return std::nullopt;
    }
    if (out.status != ClickOutcome::Status::Done)
        return "a press on a control on screen was not carried out";
    for (const screens::Message& m : out.messages)
        if (showsNotFinite(m.title) || showsNotFinite(m.text))
            return "a message shows a number that is not finite:" + messagesText(out.messages);
    if (out.failed)
        return "a press failed with an internal error:" + messagesText(out.messages);
    if (auto wrongFocus = checkFocus(out, step, after))
        return wrongFocus;
    if (out.refused)
        return checkRefusal(out, before, after);
    if (window->control(step.control).kind != Kind::Button) {
        if (!out.messages.empty())
            return "a press on a control that is no button showed a message";
        if (auto d = differenceOutside(before, after))
            return "a press on a control that is no button changed the screen: " + *d;
        return std::nullopt;
    }
    return checkRequestsFollowed(out, step, before, after);
}

inline std::optional<std::string> checkTyped(const Session& s, const Step& step, const Windows& before,
                                             const Windows& after) {
    if (auto d = differenceOutside(before, after, {step.window}))
        return "typing changed another window: " + *d;
    const WindowState* w = s.window(step.window);
    if (!w)
        return "typing closed the window";
    const WindowState& was = *before[static_cast<std::size_t>(step.window)];
    if (auto d = differenceIn(step.window, was, *w, {step.control, step.text}))
        return "typing changed more than the text typed into: " + *d;
    return std::nullopt;
}

inline std::optional<std::string> checkOpenedOrClosed(const Step& step, const Windows& before,
                                                      const Windows& after) {
    const auto& was = before[static_cast<std::size_t>(step.window)];
    const auto& is = after[static_cast<std::size_t>(step.window)];
    const bool open = step.kind == Step::Kind::Open;
    if ((is != nullptr) != open)
        return std::string(defOf(step.window).ident) + (open ? " did not open" : " did not close");
    if (open && was) // already open: left as it was
        if (auto d = differenceIn(step.window, *was, *is))
            return "opening a window that was open changed it: " + *d;
    if (auto d = differenceOutside(before, after, {step.window}))
        return std::string(open ? "opening" : "closing") + " a window changed another: " + *d;
    return std::nullopt;
}

struct StepResult {
    std::optional<std::string> broken; // the rule the step broke, if any
    std::optional<ClickOutcome> press; // what a press on a control on screen did
};

/// Carries out the step on the session and checks the rules.
inline StepResult applyAndCheck(Session& s, const Step& step) {
    const Snapshot kept = snapshotOf(s);
    const Windows before = viewOf(kept);
    StepResult result;
    switch (step.kind) {
    case Step::Kind::Open:
        if (const auto messages = s.open(step.window); !messages.empty())
            result.broken = "opening a window failed:" + messagesText(messages);
        else
            result.broken = checkOpenedOrClosed(step, before, viewOf(s));
        break;
    case Step::Kind::Close:
        s.close(step.window);
        result.broken = checkOpenedOrClosed(step, before, viewOf(s));
        break;
    case Step::Kind::Type:
        s.type(step.window, step.control, step.text);
        result.broken = checkTyped(s, step, before, viewOf(s));
        break;
    case Step::Kind::Click: {
        ClickOutcome out = s.click(step.window, step.control);
        result.broken = checkClick(out, step, before, viewOf(s));
        if (out.status == ClickOutcome::Status::Done)
            result.press = std::move(out);
        break;
    }
    }
    if (!result.broken)
        result.broken = notFiniteOnScreenSince(s, before);
    return result;
}

// --- whole runs ----------------------------------------------------------------------------------

struct RunReport {
    std::vector<std::string> script;                   // the steps taken, as scenario lines
    std::optional<std::string> broken;                 // the rule the last step broke
    std::size_t presses = 0, refused = 0;              // presses carried out, and those refused
    std::size_t messages = 0;                          // messages of presses not refused
    std::array<bool, screens::kWindowCount> visited{}; // windows open at some point
    std::set<std::string> carriedOut;                  // controls whose press went through, by name

    /// The script that replays the run in trench-script.
    std::string scriptText() const {
        std::string all;
        for (const std::string& line : script)
            all += line + "\n";
        return all;
    }
};

/// Runs up to maxSteps steps on the session, stopping at the first broken rule or when the choices
/// run out.
inline RunReport runSteps(Chooser& c, std::size_t maxSteps, Session& s) {
    RunReport report;
    report.broken = notFiniteOnScreen(s);
    for (std::size_t n = 0; n < maxSteps && !report.broken; ++n) {
        const std::optional<Step> step = decodeStep(c, s);
        if (!step)
            break;
        report.script.push_back(scriptLine(*step));
        const StepResult result = applyAndCheck(s, *step);
        report.broken = result.broken;
        if (result.press) {
            ++report.presses;
            if (result.press->refused)
                ++report.refused;
            else
                report.messages += result.press->messages.size();
            if (!result.press->refused)
                report.carriedOut.insert(controlName(step->window, step->control));
        }
        for (std::size_t i = 0; i < screens::kWindowCount; ++i)
            report.visited[i] = report.visited[i] || s.isOpen(windowAt(i));
    }
    return report;
}

} // namespace support
