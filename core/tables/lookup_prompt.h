#pragma once
// What a lookup's check step asks the screen to do when a choice is missing: show a message box
// and then move the keyboard focus to one of the lookup's own lists.

#include <string_view>

namespace core {

inline constexpr std::string_view kSubmitInformationTitle = "SUBMIT INFORMATION";

/// Field is the lookup's own naming of its lists, so core stays free of screen controls.
template <typename Field> struct LookupPrompt {
    std::string_view text;
    std::string_view title;
    Field focus;
    bool operator==(const LookupPrompt&) const = default;
};

} // namespace core
