/*
 * Holds a window's live control texts, shown flags and list items beside its fixed definition,
 * plus memory slots of its own, and checks every control id and slot. After noteWrites(), each
 * write through the non-const operator[] or setShown() is listed once, and restore() copies back
 * just those controls, then all memory slots, from another state of the same window. findControl()
 * resolves names through a lazily built index shared by the whole process.
 */
#include "screens/framework/window_state.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace screens {

// Rewrites an ident ending in an underscore and digits as the name with the digits in parentheses:
// for "Text_3", bar is 4 and "3" is all digits, giving "Text(3)". Any other ident comes back
// unchanged.
std::string displayName(std::string_view ident) {
    const std::size_t bar = ident.rfind('_');
    if (bar == std::string_view::npos || bar + 1 == ident.size())
        return std::string(ident);
    for (char c : ident.substr(bar + 1))
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::string(ident);
    return std::string(ident.substr(0, bar)) + "(" + std::string(ident.substr(bar + 1)) + ")";
}

WindowState::WindowState(const WindowDef& def)
    : def_(&def), memory_(static_cast<std::size_t>(std::max(def.memorySlots, 0))) {
    controls_.reserve(def.controls.size());
    for (const ControlDef& c : def.controls)
        controls_.push_back(ControlState{std::string(c.text), c.shown, {}});
}

void WindowState::throwNoControl(int id) const {
    throw std::out_of_range(std::string(def_->ident) + " has no control " + std::to_string(id));
}

std::size_t WindowState::checkedSlot(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(memory_.size()))
        throw std::out_of_range(std::string(def_->ident) + " has no memory slot " + std::to_string(slot));
    return static_cast<std::size_t>(slot);
}

void WindowState::noteWrites() {
    noting_ = true;
    notes_.assign(controls_.size(), 0);
    written_.clear();
    shownSet_.clear();
}

void WindowState::restore(const WindowState& original) {
    for (int id : written_) {
        const auto at = static_cast<std::size_t>(id);
        ControlState& now = controls_[at];
        const ControlState& was = original.controls_.at(at);
        now.text = was.text;
        now.shown = was.shown;
        if (now.items != was.items)
            now.items = was.items;
        // Clearing the note lets a later write to this control be listed again.
        notes_[at] = 0;
    }
    for (int id : shownSet_) {
        const auto at = static_cast<std::size_t>(id);
        controls_[at].shown = original.controls_.at(at).shown;
        notes_[at] = 0;
    }
    written_.clear();
    shownSet_.clear();
    // Slot writes are not noted, so every slot is copied; at() throws if the original has fewer
    // slots.
    for (std::size_t slot = 0; slot < memory_.size(); ++slot)
        memory_[slot] = original.memory_.at(slot);
}

bool WindowState::onScreen(int id) const {
    for (int at = id; at != kOnWindow; at = control(at).parent)
        if (!(*this)[at].shown)
            return false;
    return true;
}

std::optional<int> findControl(const WindowDef& def, std::string_view name) {
    // One index per window, built on first use; the tables never change.
    static std::map<const WindowDef*, std::map<std::string, int, std::less<>>> indexes;
    // The index is filled only when this definition is first seen; where two keys coincide,
    // emplace keeps the first id.
    auto [at, fresh] = indexes.try_emplace(&def);
    if (fresh)
        for (std::size_t id = 0; id < def.controls.size(); ++id) {
            at->second.emplace(displayName(def.controls[id].ident), static_cast<int>(id));
            at->second.emplace(std::string(def.controls[id].name), static_cast<int>(id));
        }
    const auto found = at->second.find(name);
    if (found == at->second.end())
        return std::nullopt;
    return found->second;
}

std::optional<int> WindowState::find(std::string_view name) const {
    return findControl(*def_, name);
}

} // namespace screens
