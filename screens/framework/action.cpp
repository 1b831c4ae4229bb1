/*
 * Implements Action's number reading and writing, its refusals and its showing and hiding of
 * controls, over the working copy of the window it was built with. A refusal throws a Refusal
 * carrying its text and, when a field is at fault, that field's id, so the focus can move there. A
 * text that is not a number names its field by caption or control name, and may add a hint about
 * the decimal comma.
 */
#include "screens/framework/action.h"

#include <algorithm>
#include <cmath>

namespace screens {

std::string fieldName(const ControlDef& field) {
    return field.caption.empty() ? displayName(field.ident) : std::string(field.caption);
}

double Action::num(int id) const {
    if (const auto x = core::num(text(id)))
        return *x;
    refuseNotANumber(id);
}

namespace {

// "4,5" is the usual slip of a decimal comma: when the text would be a number with points for its
// commas, the refusal says how numbers are written here.
std::string decimalCommaHint(const std::string& typed) {
    // For example, "4,5" becomes "4.5", which reads as a number, so the hint is added; "abc,"
    // becomes "abc." and gets none.
    if (typed.find(',') == std::string::npos)
        return "";
    std::string withPoints = typed;
    std::replace(withPoints.begin(), withPoints.end(), ',', '.');
    return core::num(withPoints) ? " The decimal separator is a point." : "";
}

} // namespace

void Action::refuseNotANumber(int id) const {
    if (text(id).empty())
        refuse("\"" + fieldName(id) + "\" is empty; a number is needed there.", id);
    refuse("The value in \"" + fieldName(id) + "\" is not a number: \"" + text(id) + "\"." +
               decimalCommaHint(text(id)),
           id);
}

void Action::set(int id, double x) {
    if (!std::isfinite(x))
        refuse("The result for \"" + fieldName(id) + "\" cannot be computed from these values.");
    core::NumberText room;
    setText(id, core::text(x, room));
}

std::optional<int> Action::firstOnScreen(std::initializer_list<int> ids) const {
    // Returns the first on screen in the order the ids are given.
    for (int id : ids)
        if (onScreen(id))
            return id;
    return std::nullopt;
}

void Action::addItems(int id, std::initializer_list<std::string_view> entries) {
    for (std::string_view e : entries)
        w_[id].items.emplace_back(e);
}

void Action::refuse(std::string text) const {
    throw Refusal{std::move(text), std::nullopt};
}

void Action::refuse(std::string text, int field) const {
    throw Refusal{std::move(text), field};
}

void Action::setShown(std::span<const int> ids, bool shown) {
    // Each id goes through WindowState::setShown.
    for (int id : ids)
        w_.setShown(id, shown);
}

} // namespace screens
