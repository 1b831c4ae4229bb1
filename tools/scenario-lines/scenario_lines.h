#pragma once
// Reading the lines of a scenario script: its words, its JSON string literals and its
// WINDOW.CONTROL names. One reader for every tool that runs scripts, so a line means the same in
// each of them.

#include "screens/framework/session.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tools {

/// The text without leading and trailing blanks (space, tab, carriage return).
std::string_view trimmed(std::string_view s);

/// The command of a raw line, trimmed; nothing for a blank line or a comment ("# ...").
std::optional<std::string_view> commandOf(std::string_view raw);

/// Splits off the first blank-separated word of `rest` (empty at the end of the line).
std::string_view nextWord(std::string_view& rest);

/// Splits off one JSON string literal from `rest` and gives its text, escapes undone ("\"", "\\",
/// "\t", "\u00e9"); nothing when `rest` does not start with a whole, valid literal.
std::optional<std::string> nextString(std::string_view& rest);

/// A window, or a control of it, as a script names it.
struct ScriptTarget {
    screens::WindowId window;
    std::optional<int> control; // none: the whole window
};

enum class TargetError { UnknownWindow, UnknownControl, ControlNeeded };

/// "WINDOW.CONTROL", each by its window id or its name in code, or "WINDOW" when a whole window may
/// be named.
std::variant<ScriptTarget, TargetError> parseTarget(std::string_view spelled, bool controlRequired);

/// What went wrong, as the tools report it: "unknown window", "unknown control", ...
std::string_view describe(TargetError e);

} // namespace tools
