#pragma once
// One way for every handler to act on what a core check decided: show its prompt, end silently,
// refuse the press naming a field (not a number, not above zero, negative), or hand over the numbers
// the check read.

#include "core/input_messages.h"
#include "core/outcome.h"
#include "screens/framework/action.h"

#include <optional>
#include <type_traits>
#include <variant>

namespace screens {

/// The message box of a prompt, then the focus on the control of the field it names.
template <typename Field, typename ControlOf>
void showPrompt(Action& a, const core::Prompt<Field>& prompt, ControlOf controlOf) {
    a.message(prompt.text, prompt.title);
    if (prompt.focus)
        a.focus(controlOf(*prompt.focus));
}

/// The numbers a check handed over (the variant's first alternative), or nothing when the press
/// ends here: after a prompt, or a silent stop. A field that is not a number, or is below zero
/// where that means nothing, refuses the press naming the field and moving the focus to it.
template <typename Numbers, typename... Alternatives, typename ControlOf>
std::optional<Numbers> numbersOrStop(Action& a, const std::variant<Numbers, Alternatives...>& check,
                                     ControlOf controlOf) {
    std::optional<Numbers> numbers;
    std::visit(
        [&](const auto& outcome) {
            using T = std::decay_t<decltype(outcome)>;
            if constexpr (std::is_same_v<T, Numbers>) {
                numbers = outcome;
            } else if constexpr (std::is_same_v<T, core::SilentStop>) {
                // nothing to say
            } else if constexpr (requires {
                                     outcome.text;
                                     outcome.focus;
                                 }) {
                showPrompt(a, outcome, controlOf);
            } else if constexpr (std::is_same_v<T, core::NotANumber<decltype(outcome.field)>>) {
                a.refuseNotANumber(controlOf(outcome.field));
            } else if constexpr (std::is_same_v<T, core::NotAboveZero<decltype(outcome.field)>>) {
                const int field = controlOf(outcome.field);
                a.refuse(core::inputFaultMessage(core::InputFault::NotAboveZero, a.fieldName(field)), field);
            } else {
                static_assert(std::is_same_v<T, core::Negative<decltype(outcome.field)>>,
                              "a check's outcome the screens do not know");
                const int field = controlOf(outcome.field);
                a.refuse(core::inputFaultMessage(core::InputFault::Negative, a.fieldName(field)), field);
            }
        },
        check);
    return numbers;
}

} // namespace screens
