#pragma once
// A button press runs as a transaction on a working copy of its window. Reads see what the same
// press wrote before; messages, focus moves and requests are recorded in order. A text that is not
// a number, a zero divisor or a result that is not finite refuses the whole press (see Refusal).

#include "core/numbers.h"
#include "screens/framework/window_state.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace screens {

struct Message {
    std::string title;
    std::string text;
    bool operator==(const Message&) const = default;
};

inline constexpr std::string_view kInvalidInputTitle = "INVALID INPUT";

/// Thrown inside a press to refuse it whole; its text becomes the one "INVALID INPUT" message, and
/// the focus goes to the field the text names, when it names one.
struct Refusal {
    std::string text;
    std::optional<int> field;
};

/// What a press asks of the world beyond its own window, carried out after it is committed.
struct Requests {
    std::vector<WindowId> open;  // in order
    std::vector<WindowId> close; // in order, before the openings
    bool print = false;          // print an image of the window as displayed
};

/// The name of a field as its user reads it: its caption, else its control name.
std::string fieldName(const ControlDef& field);

class Action {
  public:
    explicit Action(WindowState& working) : w_(working) {}

    // Reading, through the window's reading access: a read is no write (see WindowState::noteWrites).
    const std::string& text(int id) const { return std::as_const(w_)[id].text; }
    bool isEmpty(int id) const { return text(id).empty(); }
    /// The control's text as a number; refuses the press, naming the field, when it is not one.
    double num(int id) const;
    bool shown(int id) const { return std::as_const(w_)[id].shown; }
    /// Shown on screen: its own flag and that of every panel that holds it.
    bool onScreen(int id) const { return w_.onScreen(id); }
    /// The first of the controls that is on screen, if any.
    std::optional<int> firstOnScreen(std::initializer_list<int> ids) const;

    // Writing.
    /// Writes the text into the control's own buffer, which keeps its room from earlier texts.
    void setText(int id, std::string_view t) { w_[id].text.assign(t); }
    /// Writes x through the number rules; refuses the press when x is not finite.
    void set(int id, double x);
    void show(std::initializer_list<int> ids) { setShown({ids.begin(), ids.size()}, true); }
    void hide(std::initializer_list<int> ids) { setShown({ids.begin(), ids.size()}, false); }
    /// A named group of controls, shown or hidden together.
    void show(std::span<const int> group) { setShown(group, true); }
    void hide(std::span<const int> group) { setShown(group, false); }
    void addItems(int id, std::initializer_list<std::string_view> entries);
    /// Keeps a text in one of the window's memory slots, for a later action to read.
    void remember(int slot, std::string_view t) { w_.remember(slot, std::string(t)); }
    const std::string& remembered(int slot) const { return w_.remembered(slot); }

    // Refusals: each ends the press with one "INVALID INPUT" message carrying the text.
    [[noreturn]] void refuse(std::string text) const;
    /// Refuses the press with a text that names this field, which then takes the focus.
    [[noreturn]] void refuse(std::string text, int field) const;
    /// Refuses the press because the field's text is not a number; the focus goes to the field.
    [[noreturn]] void refuseNotANumber(int id) const;

    // Messages, focus and requests.
    void message(std::string_view text, std::string_view title) {
        messages_.push_back({std::string(title), std::string(text)});
    }
    void focus(int id) { focus_ = id; }
    void openWindow(WindowId id) { requests_.open.push_back(id); }
    void closeWindow(WindowId id) { requests_.close.push_back(id); }
    void print() { requests_.print = true; }

    const std::vector<Message>& messages() const { return messages_; }
    std::optional<int> focusTarget() const { return focus_; }
    const Requests& requests() const { return requests_; }

    /// The name of a field as its user reads it (screens::fieldName).
    std::string fieldName(int id) const { return screens::fieldName(w_.control(id)); }

  private:
    void setShown(std::span<const int> ids, bool shown);

    WindowState& w_;
    std::vector<Message> messages_;
    std::optional<int> focus_;
    Requests requests_;
};

} // namespace screens
