#pragma once
// Reading the lines of a scenario script: its words, its JSON string literals and its
// WINDOW.CONTROL names. One reader for every tool that runs scripts, so a line means the same in
// each of them.

#include "screens/framework/session.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

/// Splits off a file's path from `rest`: a JSON string literal, or one word; nothing when none is given.
std::optional<std::string> nextPath(std::string_view& rest);

/// "save WINDOW PATH": the open window's state written to PATH as a design file, under a temporary
/// name beside it first and then moved over it. What went wrong, or nothing.
std::optional<std::string> saveDesign(const screens::Session& session, screens::WindowId window,
                                      const std::string& path, std::string_view program);

/// What "load PATH" did: the file could not be read (`error`), or it was refused with the one
/// message a press shows ("OPEN DESIGN"), or it opened in `window` with the messages its opening
/// showed (those of the presses of a file of named inputs, or an internal error: `failed`).
struct LoadOutcome {
    std::string error;
    bool refused = false;
    bool failed = false;
    std::vector<screens::Message> messages;
    std::optional<screens::WindowId> window;
};

/// "load PATH": a design file into its window, in place of what it showed.
LoadOutcome loadDesign(screens::Session& session, const std::string& path);

} // namespace tools
