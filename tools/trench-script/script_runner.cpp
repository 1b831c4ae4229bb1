#include "tools/trench-script/script_runner.h"

#include "screens/session.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace tools {
namespace {

using Json = nlohmann::ordered_json;
using screens::ClickOutcome;
using screens::Session;
using screens::WindowId;

struct Target {
    WindowId window;
    std::optional<int> control; // none: the whole window
    std::string spelled;        // as the script wrote it
};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the first blank-separated word.
std::string_view nextWord(std::string_view& rest) {
    rest = trimmed(rest);
    const std::size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

// Splits off one JSON string literal, escapes included.
std::optional<std::string> nextString(std::string_view& rest) {
    rest = trimmed(rest);
    if (rest.empty() || rest.front() != '"')
        return std::nullopt;
    std::size_t i = 1;
    while (i < rest.size() && rest[i] != '"')
        i += rest[i] == '\\' ? 2 : 1;
    if (i >= rest.size())
        return std::nullopt;
    try {
        std::string value = Json::parse(rest.substr(0, i + 1)).get<std::string>();
        rest = rest.substr(i + 1);
        return value;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

class Runner {
  public:
    Runner(std::ostream& out) : out_(out) {}

    void line(std::string_view raw) {
        const std::string_view text = trimmed(raw);
        if (text.empty() || text.front() == '#')
            return;
        line_ = std::string(text);
        std::string_view rest = text;
        const std::string_view verb = nextWord(rest);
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
        else
            error("unknown command");
    }

    int status() const { return ok_ ? 0 : 1; }

  private:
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

    std::optional<WindowId> windowOf(std::string_view name) {
        auto id = screens::windowNamed(name);
        if (!id)
            error("unknown window");
        return id;
    }

    // WINDOW or WINDOW.CONTROL; the control must exist in the window's table.
    std::optional<Target> target(std::string_view spelled, bool controlRequired) {
        const std::size_t dot = spelled.find('.');
        const auto window = windowOf(spelled.substr(0, dot));
        if (!window)
            return std::nullopt;
        Target t{*window, std::nullopt, std::string(spelled)};
        if (dot == std::string_view::npos) {
            if (controlRequired)
                error("a control is needed: WINDOW.CONTROL");
            return controlRequired ? std::nullopt : std::optional<Target>(t);
        }
        t.control = screens::findControl(screens::behaviourOf(*window).def, spelled.substr(dot + 1));
        if (!t.control) {
            emit(Json{{"line", line_}, {"error", "unknown control"}});
            ok_ = false;
            return std::nullopt;
        }
        return t;
    }

    void openOrClose(bool open, std::string_view rest) {
        if (const auto w = windowOf(nextWord(rest)))
            open ? session_.open(*w) : session_.close(*w);
    }

    void set(std::string_view rest) {
        const auto t = target(nextWord(rest), true);
        const auto value = nextString(rest);
        if (!t)
            return;
        if (!value)
            return error("a JSON string is needed");
        const screens::WindowState* w = session_.window(t->window);
        if (!w)
            return error("window not open");
        const screens::Kind kind = w->control(*t->control).kind;
        if (kind != screens::Kind::Field && kind != screens::Kind::List)
            return error("not a field or list");
        session_.type(t->window, *t->control, *value);
    }

    void click(std::string_view rest) {
        const std::string spelled(nextWord(rest));
        const std::size_t dot = spelled.find('.');
        const auto window = screens::windowNamed(spelled.substr(0, dot));
        std::optional<int> control;
        if (window && dot != std::string::npos)
            control = screens::findControl(screens::behaviourOf(*window).def, spelled.substr(dot + 1));
        if (!control) {
            emit(Json{{"click", spelled}, {"error", "unknown control"}});
            ok_ = false;
            last_.reset();
            return;
        }
        ClickOutcome outcome = session_.click(*window, *control);
        if (outcome.status == ClickOutcome::Status::NotOnScreen) {
            emit(Json{{"click", spelled}, {"error", "not visible"}});
            last_ = ClickOutcome{};
            lastWindow_ = *window;
            pendingMessage_ = 0;
            return;
        }
        Json messages = Json::array();
        for (const auto& m : outcome.messages)
            messages.push_back(Json{{"title", m.title}, {"text", m.text}});
        Json focus = nullptr;
        if (outcome.focus)
            focus = qualifiedName(*window, *outcome.focus);
        emit(Json{{"click", spelled}, {"messages", messages}, {"focus", focus}});
        last_ = std::move(outcome);
        lastWindow_ = *window;
        pendingMessage_ = 0;
    }

    static std::string qualifiedName(WindowId w, int control) {
        const auto& def = screens::behaviourOf(w).def;
        return std::string(def.name) + "." +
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
        for (std::string_view word = nextWord(rest); !word.empty(); word = nextWord(rest)) {
            const auto t = target(word, false);
            if (!t)
                continue;
            const screens::WindowState* w = session_.window(t->window);
            if (!w) {
                j[std::string(word)] = nullptr;
                continue;
            }
            if (t->control) {
                j[qualifiedName(t->window, *t->control)] = stateOf(*w, *t->control);
                continue;
            }
            for (int id = 0; id < w->size(); ++id)
                j[qualifiedName(t->window, id)] = stateOf(*w, id);
        }
        emit(j);
    }

    const screens::WindowState* openWindowOf(const Target& t) { return session_.window(t.window); }

    void expectText(std::string_view rest) {
        const auto t = target(nextWord(rest), true);
        const auto value = nextString(rest);
        if (!t)
            return;
        if (!value)
            return error("a JSON string is needed");
        const screens::WindowState* w = openWindowOf(*t);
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

    Json messagesOfLastClick() const {
        Json all = Json::array();
        if (last_)
            for (const auto& m : last_->messages)
                all.push_back(Json{{"title", m.title}, {"text", m.text}});
        return all;
    }

    // Messages of the last click are matched in the order they were shown.
    void expectMessage(std::string_view rest) {
        const auto title = nextString(rest);
        const auto text = nextString(rest);
        if (!title || !text)
            return error("two JSON strings are needed: title and text");
        const bool held = last_ && pendingMessage_ < last_->messages.size() &&
                          last_->messages[pendingMessage_] == screens::Message{*title, *text};
        if (held)
            ++pendingMessage_;
        check(held, messagesOfLastClick());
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
        const bool held = last_ && last_->focus && lastWindow_ == t->window && *last_->focus == *t->control;
        check(held, last_ && last_->focus ? Json(qualifiedName(lastWindow_, *last_->focus)) : Json(nullptr));
    }

    std::ostream& out_;
    Session session_;
    std::string line_;
    std::optional<ClickOutcome> last_;
    WindowId lastWindow_ = WindowId::frmSplash;
    std::size_t pendingMessage_ = 0;
    bool ok_ = true;
};

} // namespace

int runScript(std::istream& in, std::ostream& out) {
    Runner runner(out);
    for (std::string raw; std::getline(in, raw);)
        runner.line(raw);
    return runner.status();
}

} // namespace tools
