#include "tools/scenario-lines/scenario_lines.h"

#include <nlohmann/json.hpp>

namespace tools {

namespace {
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
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

std::optional<std::string> nextString(std::string_view& rest) {
    rest = trimmed(rest);
    if (rest.empty() || rest.front() != '"')
        return std::nullopt;
    // The literal ends at the first quote that no backslash escapes.
    std::size_t i = 1;
    while (i < rest.size() && rest[i] != '"')
        i += rest[i] == '\\' ? 2 : 1;
    if (i >= rest.size())
        return std::nullopt;
    try {
        std::string value = nlohmann::json::parse(rest.substr(0, i + 1)).get<std::string>();
        rest = rest.substr(i + 1);
        return value;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::variant<ScriptTarget, TargetError> parseTarget(std::string_view spelled, bool controlRequired) {
    const std::size_t dot = spelled.find('.');
    const auto window = screens::windowNamed(spelled.substr(0, dot));
    if (!window)
        return TargetError::UnknownWindow;
    if (dot == std::string_view::npos) {
        if (controlRequired)
            return TargetError::ControlNeeded;
        return ScriptTarget{*window, std::nullopt};
    }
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
    return "a control is needed: WINDOW.CONTROL";
}

} // namespace tools
