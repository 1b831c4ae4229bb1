#pragma once
// How a core check tells the screen what to do: hand over the numbers it read, show a message box
// and then move the keyboard focus to one of its own fields, end the press without a word, or
// refuse it because a field holds no number or a number below zero. Every module names its fields
// with an enum of its own, so core stays free of screen controls.

#include <optional>
#include <string_view>

namespace core {

// Titles of the message boxes, to the letter and the blank.
inline constexpr std::string_view kSubmitInformationTitle = "SUBMIT INFORMATION";
inline constexpr std::string_view kWarningTitle = "WARNING";
inline constexpr std::string_view kSurfaceAreaConstraintTitle = "SURFACE AREA CONSTRAINT.";
inline constexpr std::string_view kDepthConstraintTitle = "DEPTH CONSTRAINT";
inline constexpr std::string_view kHorizontalIntervalConstraintTitle = "HORIZONTAL INTERVAL CONSTRAINT";
inline constexpr std::string_view kDepthAndWidthConstraintTitle = "DEPTH AND WIDTH CONSTRAINT";
inline constexpr std::string_view kOvercostTitle = "OVERCOST "; // the trailing blank is the title's own

/// A message box (text, title, OK only), then the focus on `focus` when a field is named.
template <typename Field> struct Prompt {
    std::string_view text;
    std::string_view title;
    std::optional<Field> focus;
    bool operator==(const Prompt&) const = default;
};

/// The press ends here without a word and without a change.
struct SilentStop {
    bool operator==(const SilentStop&) const = default;
};

/// A check needed this field as a number and its text is not one: the press is refused.
template <typename Field> struct NotANumber {
    Field field;
    bool operator==(const NotANumber&) const = default;
};

/// This field holds zero or a number below it where only a positive number makes sense: the press
/// is refused.
template <typename Field> struct NotAboveZero {
    Field field;
    bool operator==(const NotAboveZero&) const = default;
};

/// This field holds a number below zero where no such number makes sense: the press is refused.
template <typename Field> struct Negative {
    Field field;
    bool operator==(const Negative&) const = default;
};

} // namespace core
