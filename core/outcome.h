#pragma once
// How a core step tells the screen to speak: a message box with its title, then the keyboard focus
// on one of the step's own fields; or a stop without a word. Every module names its fields with an
// enum of its own, so core stays free of screen controls.

#include "core/tables/lookup_prompt.h" // kSubmitInformationTitle

#include <optional>
#include <string_view>

namespace core {

// Titles of the message boxes, to the letter and the blank.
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

} // namespace core
