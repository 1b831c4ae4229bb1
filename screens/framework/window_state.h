#pragma once
// What a window shows at a moment: the text, visible flag and list entries of each control, and
// what it keeps beyond them for its own later actions.

#include "screens/framework/control.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace screens {

struct ControlState {
    std::string text;
    bool shown = true; // the control's own flag; a hidden panel hides what it holds as well
    std::vector<std::string> items;
    bool operator==(const ControlState&) const = default;
};

/// The control of a window named by its name in code or by its window id, or nothing.
std::optional<int> findControl(const WindowDef& def, std::string_view name);

class WindowState {
  public:
    explicit WindowState(const WindowDef& def);

    const WindowDef& def() const { return *def_; }
    int size() const { return static_cast<int>(controls_.size()); }
    bool has(int id) const { return id >= 0 && id < size(); }

    // A control id out of range is a fault of the program, never of the user: these throw
    // std::out_of_range, which the session reports as an internal error.
    const ControlState& operator[](int id) const { return controls_[checked(id)]; }
    /// Writing access; the control counts as written from here on (see noteWrites).
    ControlState& operator[](int id) { return controls_[note(checked(id), kWritten)]; }
    const ControlDef& control(int id) const { return def_->controls[checked(id)]; }
    /// Shows or hides the control by its own flag, the one thing written; a flag already so is
    /// not written at all.
    void setShown(int id, bool shown) {
        const std::size_t at = checked(id);
        if (controls_[at].shown != shown)
            controls_[note(at, kShownSet)].shown = shown;
    }

    /// Shown on screen: its own flag and that of every panel that holds it.
    bool onScreen(int id) const;

    /// The control named by its name in code or by its window id, or nothing.
    std::optional<int> find(std::string_view name) const;

    /// What the window keeps in a memory slot of its own; empty until an action keeps something.
    const std::string& remembered(int slot) const { return memory_[checkedSlot(slot)]; }
    void remember(int slot, std::string text) { memory_[checkedSlot(slot)] = std::move(text); }

    /// From now on notes each control taken for writing, so that restore() can put a window back
    /// by the few controls a run of presses wrote instead of copying all of them.
    void noteWrites();
    /// Makes every control written since noteWrites() (or the last restore()) and every memory slot
    /// as they are in `original`, a state of the same window, and notes afresh.
    void restore(const WindowState& original);

    bool operator==(const WindowState& other) const {
        return controls_ == other.controls_ && memory_ == other.memory_;
    }

  private:
    // Inline, as every read and write of a control passes here; the fault is thrown out of line.
    std::size_t checked(int id) const {
        if (!has(id)) [[unlikely]]
            throwNoControl(id);
        return static_cast<std::size_t>(id);
    }
    [[noreturn]] void throwNoControl(int id) const;
    std::size_t checkedSlot(int slot) const;
    // What was written of a control since noting began: anything, or its shown flag alone.
    enum Note : std::uint8_t { kWritten = 1, kShownSet = 2 };
    std::size_t note(std::size_t at, Note what) {
        if (noting_ && !(notes_[at] & what)) {
            notes_[at] |= what;
            (what == kWritten ? written_ : shownSet_).push_back(static_cast<int>(at));
        }
        return at;
    }

    const WindowDef* def_;
    std::vector<ControlState> controls_;
    std::vector<std::string> memory_;
    // The controls written since noting began, no part of what the window shows: a note a control,
    // and the controls noted, each once, for each kind of note.
    bool noting_ = false;
    std::vector<std::uint8_t> notes_;
    std::vector<int> written_;
    std::vector<int> shownSet_;
};

} // namespace screens
