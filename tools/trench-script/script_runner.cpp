/*
 * Runs a line-by-line script of window commands against one Session and prints one compact JSON
 * line per report, so a scenario can be judged from its output and its exit status. Runner::line
 * picks the handler by the first word, and each handler parses the rest of the line itself. Any
 * handler error or failed expectation clears ok_, which runScript turns into 0 or 1 after the last
 * line. A click or load replaces the outcome in last_ and restarts message matching, so the
 * expect-message, expect-no-message and expect-focus lines after it judge only that most recent
 * press or load, in order.
 */
#include "tools/trench-script/script_runner.h"

#include "screens/framework/session.h"
#include "tools/scenario-lines/scenario_lines.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace tools {
namespace {

using Json = nlohmann::ordered_json;
using screens::ClickOutcome;
using screens::Session;
using screens::WindowId;

class Runner {
  public:
    Runner(std::ostream& out) : out_(out) {}

    void line(std::string_view raw) {
        // Raw lines that commandOf turns into no command are skipped without output and leave
        // line_ holding the previous command.
        const auto text = commandOf(raw);
        if (!text)
            return;
        // The whole command text is kept so that error and failed reports can quote the line they
        // belong to.
        line_ = std::string(*text);
        std::string_view rest = *text;
        const std::string_view verb = nextWord(rest);
        // expect-no-message holds when no outcome is stored or when expect-message has already
        // matched every message of it; on failure it reports that outcome's messages, or an empty
        // array.
        if (verb == "open" || verb == "close")
            openOrClose(verb == "open", rest);
        else if (verb == "set")
            set(rest);
        else if (verb == "click")
            click(rest);
        else if (verb == "dump")
            dump(rest);
        else if (verb == "expect")
            expectText(rest);
        else if (verb == "expect-visible")
            expectVisible(rest);
        else if (verb == "expect-message")
            expectMessage(rest);
        else if (verb == "expect-no-message")
            check(!last_ || pendingMessage_ >= last_->messages.size(), messagesOfLastClick());
        else if (verb == "expect-focus")
            expectFocus(rest);
        else if (verb == "expect-open")
            expectOpen(rest);
        else if (verb == "save")
            save(rest);
        else if (verb == "load")
            load(rest);
        else
            error("unknown command");
    }

    // 0 only when no command of the run reported an error or a failed expectation.
    int status() const { return ok_ ? 0 : 1; }

  private:
    // dump(-1) writes the object on a single line, and the replace handler substitutes a
    // replacement character for invalid UTF-8 in control text instead of throwing.
    void emit(const Json& j) { out_ << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'; }

    void error(std::string_view what) {
        emit(Json{{"line", line_}, {"error", what}});
        ok_ = false;
    }

    void check(bool held, const Json& got) {
        if (!held) {
            emit(Json{{"failed", line_}, {"got", got}});
            ok_ = false;
        }
    }

    // The unknown name is reported here, so callers simply return on an empty result.
    std::optional<WindowId> windowOf(std::string_view name) {
        auto id = screens::windowNamed(name);
        if (!id)
            error("unknown window");
        return id;
    }

    // WINDOW or WINDOW.CONTROL; the control must exist in the window's table.
    std::optional<ScriptTarget> target(std::string_view spelled, bool controlRequired) {
        auto parsed = parseTarget(spelled, controlRequired);
        if (const auto* e = std::get_if<TargetError>(&parsed)) {
            error(describe(*e));
            return std::nullopt;
        }
        return std::get<ScriptTarget>(parsed);
    }

    static Json messagesJson(const std::vector<screens::Message>& messages) {
        Json all = Json::array();
        for (const auto& m : messages)
            all.push_back(Json{{"title", m.title}, {"text", m.text}});
        return all;
    }

    // An opening that fails is a fault of the program: its message is printed and the run fails.
    void openOrClose(bool open, std::string_view rest) {
        const auto w = windowOf(nextWord(rest));
        if (!w)
            return;
        if (!open)
            return session_.close(*w);
        // An opening that yields messages reports them and fails the run; an opening with none
        // prints nothing.
        if (const auto messages = session_.open(*w); !messages.empty()) {
            emit(Json{{"open", screens::windowName(*w)}, {"messages", messagesJson(messages)}});
            ok_ = false;
        }
    }

    void set(std::string_view rest) {
        // Both arguments are read before either is tested, and a bad target has already reported
        // its own error, so a missing value is not reported on top of it.
        const auto t = target(nextWord(rest), true);
        const auto value = nextString(rest);
        if (!t)
            return;
        if (!value)
            return error("a JSON string is needed");
        const screens::WindowState* w = session_.window(t->window);
        if (!w)
            return error("window not open");
        // Only fields and lists take typed text.
        const screens::Kind kind = w->control(*t->control).kind;
        if (kind != screens::Kind::Field && kind != screens::Kind::List)
            return error("not a field or list");
        session_.type(t->window, *t->control, *value);
    }

    void click(std::string_view rest) {
        const std::string spelled(nextWord(rest));
        const auto parsed = parseTarget(spelled, true);
        // An unknown control is reported under its spelled name and drops the stored outcome, so
        // an expect-message after it fails and an expect-no-message holds.
        if (!std::holds_alternative<ScriptTarget>(parsed)) {
            emit(Json{{"click", spelled}, {"error", "unknown control"}});
            ok_ = false;
            last_.reset();
            return;
        }
        const ScriptTarget t = std::get<ScriptTarget>(parsed);
        ClickOutcome outcome = session_.click(t.window, *t.control);
        lastWindow_ = t.window;
        // Each click restarts message matching at its first message.
        pendingMessage_ = 0;
        if (outcome.status == ClickOutcome::Status::NotOnScreen) {
            emit(Json{{"click", spelled}, {"error", "not visible"}});
            // A click off screen still replaces the stored outcome with a default one, so the
            // earlier click's messages can no longer be matched.
            last_ = ClickOutcome{};
            return;
        }
        Json focus = nullptr;
        if (outcome.focus)
            focus = qualifiedName(t.window, *outcome.focus);
        Json report{{"click", spelled}, {"messages", messagesJson(outcome.messages)}, {"focus", focus}};
        // A press stopped by a fault of the program fails the run, whatever the script expects.
        if (outcome.failed) {
            report["error"] = "internal error";
            ok_ = false;
        }
        emit(report);
        last_ = std::move(outcome);
    }

    // The control index is used as a position in the window definition's controls table, so it
    // must lie within that table.
    static std::string qualifiedName(WindowId w, int control) {
        const auto& def = screens::behaviourOf(w).def;
        return std::string(def.ident) + "." +
               screens::displayName(def.controls[static_cast<std::size_t>(control)].ident);
    }

    Json stateOf(const screens::WindowState& w, int id) const {
        Json j{{"text", w[id].text}, {"visible", w[id].shown}};
        if (w.control(id).kind == screens::Kind::List)
            j["items"] = w[id].items;
        return j;
    }

    void dump(std::string_view rest) {
        Json j = Json::object();
        // Targets are read until nextWord gives an empty word; a bad target reports its error and
        // is skipped, and one object holding every other target is printed at the end.
        for (std::string_view word = nextWord(rest); !word.empty(); word = nextWord(rest)) {
            const auto t = target(word, false);
            if (!t)
                continue;
            const screens::WindowState* w = session_.window(t->window);
            if (!w) {
                // A closed window is keyed by the word as written, with null, since it has no
                // state to expand.
                j[std::string(word)] = nullptr;
                continue;
            }
            if (t->control) {
                j[qualifiedName(t->window, *t->control)] = stateOf(*w, *t->control);
                continue;
            }
            // A bare window name dumps every control of that window under its qualified name.
            for (int id = 0; id < w->size(); ++id)
                j[qualifiedName(t->window, id)] = stateOf(*w, id);
        }
        emit(j);
    }

    const screens::WindowState* openWindowOf(const ScriptTarget& t) { return session_.window(t.window); }

    void expectText(std::string_view rest) {
        const auto t = target(nextWord(rest), true);
        const auto value = nextString(rest);
        if (!t)
            return;
        if (!value)
            return error("a JSON string is needed");
        const screens::WindowState* w = openWindowOf(*t);
        // A window that is not open fails the expectation and reports null as the value found.
        check(w && (*w)[*t->control].text == *value, w ? Json((*w)[*t->control].text) : Json(nullptr));
    }

    void expectVisible(std::string_view rest) {
        const auto t = target(nextWord(rest), true);
        const std::string_view flag = nextWord(rest);
        if (!t)
            return;
        if (flag != "true" && flag != "false")
            return error("true or false is needed");
        const screens::WindowState* w = openWindowOf(*t);
        check(w && (*w)[*t->control].shown == (flag == "true"),
              w ? Json((*w)[*t->control].shown) : Json(nullptr));
    }

    Json messagesOfLastClick() const { return last_ ? messagesJson(last_->messages) : Json::array(); }

    // Messages of the last click are matched in the order they were shown.
    void expectMessage(std::string_view rest) {
        const auto title = nextString(rest);
        const auto text = nextString(rest);
        if (!title || !text)
            return error("two JSON strings are needed: title and text");
        // A message matches only at the pending position, so expected messages must be listed in
        // the order they were shown; a match advances the position and a mismatch leaves it where
        // it is.
        const bool held = last_ && pendingMessage_ < last_->messages.size() &&
                          last_->messages[pendingMessage_] == screens::Message{*title, *text};
        if (held)
            ++pendingMessage_;
        check(held, messagesOfLastClick());
    }

    // save WINDOW PATH: the window's state as a design file.
    void save(std::string_view rest) {
        const auto w = windowOf(nextWord(rest));
        const auto path = tools::nextPath(rest);
        if (!w)
            return;
        if (!path)
            return error("a file path is needed");
        // saveDesign returns a message only when it fails, and that message becomes the command's
        // error.
        if (const auto failed = tools::saveDesign(session_, *w, *path, "trench-script"))
            error(*failed);
    }

    // load PATH: a design file into its window; a refused file shows its message as a press does, a
    // file of named inputs the messages of its presses.
    void load(std::string_view rest) {
        const auto path = tools::nextPath(rest);
        if (!path)
            return error("a file path is needed");
        const tools::LoadOutcome loaded = tools::loadDesign(session_, *path);
        if (!loaded.error.empty())
            return error(loaded.error);
        // The load result is shaped as a click outcome, so the expect commands after it treat a
        // load like a press.
        ClickOutcome outcome;
        outcome.refused = loaded.refused;
        outcome.failed = loaded.failed;
        outcome.messages = loaded.messages;
        // Focus checks compare against this window only when the load named one; otherwise the
        // previous click's window stays.
        if (loaded.window)
            lastWindow_ = *loaded.window;
        emit(Json{{"load", *path}, {"messages", messagesJson(outcome.messages)}});
        if (outcome.failed)
            ok_ = false;
        pendingMessage_ = 0;
        last_ = std::move(outcome);
    }

    // expect-open WINDOW true|false: whether the window exists now.
    void expectOpen(std::string_view rest) {
        const auto window = windowOf(nextWord(rest));
        const std::string_view flag = nextWord(rest);
        if (!window)
            return;
        if (flag != "true" && flag != "false")
            return error("true or false is needed");
        check(session_.isOpen(*window) == (flag == "true"), Json(session_.isOpen(*window)));
    }

    void expectFocus(std::string_view rest) {
        const auto t = target(nextWord(rest), true);
        if (!t)
            return;
        // Focus holds only when the last outcome set a focus, the last click or load was in the
        // target's window, and the control ids agree.
        const bool held = last_ && last_->focus && lastWindow_ == t->window && *last_->focus == *t->control;
        check(held, last_ && last_->focus ? Json(qualifiedName(lastWindow_, *last_->focus)) : Json(nullptr));
    }

    std::ostream& out_;
    Session session_;
    std::string line_;
    // The outcome that message and focus expectations read: empty before the first click or load,
    // and after a click on an unknown control.
    std::optional<ClickOutcome> last_;
    // Starts at the splash window, so expect-focus has a window to compare against before any
    // click.
    WindowId lastWindow_ = WindowId::splashWindow;
    // Index of the next message in last_ that expect-message must match.
    std::size_t pendingMessage_ = 0;
    bool ok_ = true;
};

} // namespace

int runScript(std::istream& in, std::ostream& out) {
    Runner runner(out);
    // Each input line is one command, and an error in one line does not stop the lines after it.
    for (std::string raw; std::getline(in, raw);)
        runner.line(raw);
    return runner.status();
}

} // namespace tools
