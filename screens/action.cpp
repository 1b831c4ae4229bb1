/*
 * Helpers of a press on its window: reading a field's text as a number, writing a computed number
 * back, and refusing the whole press by throwing a Refusal. A refusal names the field by its
 * caption, else its control's display name.
 */
#include "screens/action.h"

#include <cmath>

namespace screens {

std::string Action::fieldName(int id) const {
    const ControlDef& c = w_.control(id);
    return c.caption.empty() ? displayName(c.ident) : std::string(c.caption);
}

// A text that core::num cannot read goes to refuseNotANumber, whose every branch calls refuse and
// throws, so only a parsed value is returned.
double Action::num(int id) const {
    if (const auto x = core::num(text(id)))
        return *x;
    refuseNotANumber(id);
}

void Action::refuseNotANumber(int id) const {
    if (text(id).empty())
        refuse("\"" + fieldName(id) + "\" is empty; a number is needed there.");
    refuse("The value in \"" + fieldName(id) + "\" is not a number: \"" + text(id) + "\".");
}

void Action::set(int id, double x) {
    // A NaN or infinite result refuses the press before any text is written, so the field keeps
    // its old text.
    if (!std::isfinite(x))
        refuse("The result for \"" + fieldName(id) + "\" cannot be computed from these values.");
    setText(id, core::text(x));
}

void Action::addItems(int id, std::initializer_list<std::string_view> entries) {
    for (std::string_view e : entries)
        w_[id].items.emplace_back(e);
}

void Action::refuse(std::string text) const {
    throw Refusal{std::move(text)};
}

void Action::setShown(std::initializer_list<int> ids, bool shown) {
    for (int id : ids)
        w_[id].shown = shown;
}

} // namespace screens
