/*
 * Splits scenario script lines into their parts and carries out their save and load commands on a
 * session. A caller takes the command from a raw line with commandOf, then takes words, string
 * literals and paths from the same `rest` view in turn. Each of these takes its part off the front
 * and leaves the blanks after it for the next call to trim. parseTarget resolves a WINDOW.CONTROL
 * name through the screens registry, and saveDesign and loadDesign move one window's state between
 * a session and a design file.
 */
#include "tools/scenario-lines/scenario_lines.h"

#include "files/replace_file.h"
#include "screens/documents/design_file.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace tools {

namespace {
// A newline is not among the blanks, so one left inside a line stays part of its text.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
} // namespace

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::optional<std::string_view> commandOf(std::string_view raw) {
    const std::string_view text = trimmed(raw);
    if (text.empty() || text.front() == '#')
        return std::nullopt;
    return text;
}

std::string_view nextWord(std::string_view& rest) {
    rest = trimmed(rest);
    const std::size_t end = rest.find_first_of(" \t");
    const std::string_view word = rest.substr(0, end);
    // The blanks after the word stay in `rest` for the next call's trim, so "load  a.json" gives
    // "load" and leaves "  a.json".
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

std::optional<std::string> nextString(std::string_view& rest) {
    rest = trimmed(rest);
    if (rest.empty() || rest.front() != '"')
        return std::nullopt;
    // The literal ends at the first quote that no backslash escapes.
    std::size_t i = 1;
    // A backslash skips the character after it, so in "a\"b" x the scan passes the escaped quote
    // and stops at index 5. A backslash at the end carries i past the size, and the literal counts
    // as unclosed.
    while (i < rest.size() && rest[i] != '"')
        i += rest[i] == '\\' ? 2 : 1;
    if (i >= rest.size())
        return std::nullopt;
    try {
        // JSON parsing both checks the escapes and undoes them. A bad escape throws, and `rest` is
        // then left only trimmed.
        std::string value = nlohmann::json::parse(rest.substr(0, i + 1)).get<std::string>();
        rest = rest.substr(i + 1);
        return value;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::variant<ScriptTarget, TargetError> parseTarget(std::string_view spelled, bool controlRequired) {
    const std::size_t dot = spelled.find('.');
    // With no dot, substr(0, npos) is the whole text, so all of it names the window.
    const auto window = screens::windowNamed(spelled.substr(0, dot));
    if (!window)
        return TargetError::UnknownWindow;
    if (dot == std::string_view::npos) {
        if (controlRequired)
            return TargetError::ControlNeeded;
        return ScriptTarget{*window, std::nullopt};
    }
    // Everything after the first dot names the control, so "a.b.c" looks up "b.c".
    const auto control = screens::findControl(screens::behaviourOf(*window).def, spelled.substr(dot + 1));
    if (!control)
        return TargetError::UnknownControl;
    return ScriptTarget{*window, control};
}

std::string_view describe(TargetError e) {
    switch (e) {
    case TargetError::UnknownWindow: return "unknown window";
    case TargetError::UnknownControl: return "unknown control";
    case TargetError::ControlNeeded: break;
    }
    // ControlNeeded leaves the switch and gets this message.
    return "a control is needed: WINDOW.CONTROL";
}

std::optional<std::string> nextPath(std::string_view& rest) {
    rest = trimmed(rest);
    // Text that starts with a quote must be a whole literal: a broken one gives nothing rather
    // than being read as a word.
    if (rest.starts_with('"'))
        return nextString(rest);
    const std::string_view word = nextWord(rest);
    if (word.empty())
        return std::nullopt;
    return std::string(word);
}

std::optional<std::string> saveDesign(const screens::Session& session, screens::WindowId window,
                                      const std::string& path, std::string_view program) {
    const screens::WindowState* state = session.window(window);
    if (!state)
        return "window not open";
    const std::string text =
        screens::designFileText(*state, {.program = std::string(program), .savedAt = "", .plotName = ""});
    // A true result from replaceWith is taken as a failed write.
    if (files::replaceWith(path, text))
        return "the file could not be written";
    return std::nullopt;
}

LoadOutcome loadDesign(screens::Session& session, const std::string& path) {
    LoadOutcome out;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        out.error = "the file could not be read";
        return out;
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto read = screens::readDesignFile(text);
    // A text result is the reason the file was refused, shown as the one message under the
    // open-design title.
    if (const auto* why = std::get_if<std::string>(&read)) {
        out.refused = true;
        out.messages = {{std::string(screens::kOpenDesignTitle), *why}};
        return out;
    }
    const auto& design = std::get<screens::DesignFile>(read);
    out.messages = screens::restoreDesign(session, design);
    // Once any message has the internal-error title, failed stays true.
    for (const auto& m : out.messages)
        out.failed = out.failed || m.title == screens::kInternalErrorTitle;
    // The window is set only when the design opened; a read failure or a refusal leaves it empty.
    out.window = design.window;
    return out;
}

} // namespace tools
