#include "tools/trench-batch/plot_designer.h"

#include "core/designers/continuous_design.h"
#include "core/designers/tool_texts.h"
#include "core/input_messages.h"
#include "screens/framework/session.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/designer_panel.h"

#include <cstddef>
#include <utility>
#include <variant>

namespace tools::batch {
namespace {

using screens::ClickOutcome;
using screens::Session;
using screens::WindowId;
using screens::WindowState;
namespace tr = screens::trenching;

// The field a typed column goes to: on the watershed page, or on the chosen trench's panel (none when
// the panel has no such field, as the continuous panel has no gap).
int fieldOf(const Column& c, const tr::DesignerPanel& p) {
    return c.panelField ? p.fields.*c.panelField : c.control;
}

// The label a figure is read from: on the watershed page, or on the chosen trench's result panel.
int labelOf(const Column& c, const tr::DesignerPanel& p) {
    return c.panelResult ? p.results.*c.panelResult : c.control;
}

// The typed columns of the watershed page, and those of a trench's panel.
constexpr bool onWatershedPage(const Column& c) {
    return c.role == Role::Typed && !c.panelField;
}
constexpr bool onTrenchPanel(const Column& c) {
    return c.role == Role::Typed && c.panelField;
}

struct Variant {
    const tr::DesignerPanel& panel;
    int trenchButton;
};

// A choice cell: empty or left out takes the first choice, the window's own first button.
std::optional<int> choiceOf(const PlotInputs& inputs, InputColumn column) {
    const std::optional<std::string>& cell = inputs[column];
    if (!cell)
        return 0;
    return chosenWord(columnOf(column), *cell);
}

std::string badChoice(const PlotInputs& inputs, InputColumn column) {
    const Column& c = columnOf(column);
    return std::string(c.name) + " \"" + *inputs[column] + "\" is neither " + std::string(c.choice.first) +
           " nor " + std::string(c.choice.second);
}

void appendJoined(std::string& all, std::string_view text) {
    if (!all.empty())
        all += kMessageSeparator;
    all += text;
}

// The status line's texts that only prompt the next press; the batch presses it.
bool promptsTheNextPress(std::string_view status) {
    return status == core::kClickCalculateStatus || status == core::kPressCalculateStatus ||
           status == core::kPressSecondCalculateStatus;
}

// Submit is the one press of the batch's way that the window ends without a word: on a cost of zero
// or below. The plot gets the refusal the window gives such a value in every other field.
std::optional<std::string> silentStopMessage(const WindowState& w, const tr::DesignerPanel& p, int control) {
    if (control != p.submit)
        return std::nullopt;
    const core::SubmitCheck check = core::checkSubmit(w[p.fields.percentage].text, w[p.fields.cost].text);
    if (!std::holds_alternative<core::SilentStop>(check))
        return std::nullopt;
    WindowState copy = w; // fieldName is asked of an action, which works on a state of its own
    const screens::Action action(copy);
    return core::inputFaultMessage(core::InputFault::NotAboveZero, action.fieldName(p.fields.cost));
}

/// What one press did, as the plot's run needs to know it.
struct Press {
    bool done = false; // committed; false when refused, failed or not on screen
    std::vector<screens::Message> messages;
};

// The design window inside a whole session: every press a transaction, as the program runs it.
class SessionWindow {
  public:
    explicit SessionWindow(screens::BehaviourLookup behaviours = screens::behaviourOf)
        : session_(behaviours) {
        if (auto failure = session_.open(WindowId::designWindow); !failure.empty())
            openingFailure_ = std::move(failure);
    }
    const std::vector<screens::Message>& openingFailure() const { return openingFailure_; }

    const WindowState& state() const { return *session_.window(WindowId::designWindow); }
    void type(int control, const std::string& text) { session_.type(WindowId::designWindow, control, text); }
    Press press(int control) {
        ClickOutcome outcome = session_.click(WindowId::designWindow, control);
        const bool done = outcome.status == ClickOutcome::Status::Done && !outcome.refused && !outcome.failed;
        return {done, std::move(outcome.messages)};
    }

  private:
    Session session_;
    std::vector<screens::Message> openingFailure_;
};

// The design window as the batch keeps it: the freshly opened state, one working state that each
// plot starts from as freshly opened, and the window's own handlers run on it. A press whose refusal
// ends the plot needs no undo, so the session's copy per press is saved; and the working state
// notes the controls a plot writes, so that only those are put back for the next plot. A press that
// reaches beyond the window (opens, closes or prints) or meets a fault of the program is not handled
// here: the plot then goes through a whole session instead, so that its result stays what the
// window shows.
class SnapshotWindow {
  public:
    SnapshotWindow(const WindowState& fresh, screens::BehaviourLookup behaviours)
        : fresh_(fresh), working_(fresh), behaviour_(behaviours(WindowId::designWindow)) {
        working_.noteWrites();
    }

    // Back to the freshly opened window: the controls the last plot wrote, and the memory.
    void reset() { working_.restore(fresh_); }
    bool needsSession() const { return needsSession_; }

    const WindowState& state() const { return working_; }
    void type(int control, const std::string& text) {
        if (working_.has(control))
            working_[control].text = text;
    }
    Press press(int control) {
        Press out;
        if (!working_.has(control) || !working_.onScreen(control))
            return out;
        if (working_.control(control).kind != screens::Kind::Button) {
            out.done = true;
            return out;
        }
        screens::Action action(working_);
        try {
            behaviour_.click(action, control);
        } catch (const screens::Refusal& r) {
            out.messages.push_back({std::string(screens::kInvalidInputTitle), r.text});
            return out;
        } catch (...) {
            needsSession_ = true;
            return out;
        }
        const screens::Requests& r = action.requests();
        if (!r.open.empty() || !r.close.empty() || r.print) {
            needsSession_ = true;
            return out;
        }
        out.done = true;
        out.messages = action.messages();
        return out;
    }
    void clearNeedsSession() { needsSession_ = false; }

  private:
    const WindowState& fresh_;
    WindowState working_;
    const screens::WindowBehaviour& behaviour_;
    bool needsSession_ = false;
};

// The steps of one plot on a window: typing, presses and reading back.
template <class Window> class PlotRun {
  public:
    PlotRun(Window& window, const tr::DesignerPanel& panel, PlotResult& result)
        : window_(window), panel_(panel), result_(result) {}

    bool ok() const { return !result_.failed() && !stopped_; }

    // Types the cells of the typed columns `where` keeps, into their fields that are on screen; a
    // field the design hides is not typed.
    void typeFields(const PlotInputs& inputs, const tr::DesignerPanel& p, bool (*where)(const Column&)) {
        for (const Column* c : kInputColumns) {
            if (!where(*c))
                continue;
            const int field = fieldOf(*c, p);
            const std::optional<std::string>& cell = inputs[*c->input];
            if (field != tr::kNoControl && cell && window_.state().onScreen(field))
                window_.type(field, *cell);
        }
    }

    // A press that must bring up `next`: its messages are warnings when it does, the plot's error
    // when it does not.
    void press(int control, int next, std::string_view step) {
        if (!ok())
            return;
        const Press p = window_.press(control);
        if constexpr (requires { window_.needsSession(); })
            if (window_.needsSession()) {
                stopped_ = true;
                return;
            }
        if (p.done && window_.state().onScreen(next)) {
            for (const auto& m : p.messages)
                result_.warnings.push_back(m.text);
            return;
        }
        for (const auto& m : p.messages)
            appendJoined(result_.error, m.text);
        if (!p.messages.empty())
            return;
        if (auto said = silentStopMessage(window_.state(), panel_, control))
            result_.error = std::move(*said);
        else
            result_.error = "the window stopped at " + std::string(step) + " and showed no message";
    }

    // The status line as the run leaves it, unless it only prompts the next press.
    void readStatus() {
        const int line = columnWith(Role::Status).control;
        if (!onScreen(line))
            return;
        const std::string& status = textOf(line);
        if (!promptsTheNextPress(status))
            result_.status = status;
    }

    const std::string& textOf(int control) const { return window_.state()[control].text; }
    bool onScreen(int control) const { return window_.state().onScreen(control); }

  private:
    Window& window_;
    const tr::DesignerPanel& panel_;
    PlotResult& result_;
    bool stopped_ = false;
};

template <class Window>
void readFigures(const PlotRun<Window>& run, const tr::DesignerPanel& p, PlotResult& r) {
    for (const Column* c : kFigureColumns)
        r.figures[static_cast<std::size_t>(*c->figure)] = run.textOf(labelOf(*c, p));
    // The advice label is read only while its panel is open: a closed panel's text is stale.
    if (run.onScreen(tr::advicePanel))
        r.advice = run.textOf(columnWith(Role::Advice).control);
}

struct Choices {
    int soil = 0;
    int layout = 0;
    int section = 0;
};

// The plot's soil, layout and section, or its error.
std::optional<Choices> choicesOf(const PlotInputs& inputs, PlotResult& result) {
    const auto soil = choiceOf(inputs, InputColumn::Soil);
    const auto layout = choiceOf(inputs, InputColumn::Layout);
    const auto section = choiceOf(inputs, InputColumn::Section);
    if (!soil)
        result.error = badChoice(inputs, InputColumn::Soil);
    else if (!layout)
        result.error = badChoice(inputs, InputColumn::Layout);
    else if (!section)
        result.error = badChoice(inputs, InputColumn::Section);
    if (result.failed())
        return std::nullopt;
    return Choices{*soil, *layout, *section};
}

const Variant& variantOf(const Choices& c) {
    static const Variant variants[2][2] = {
        {{tr::kContinuousRectangular, tr::continuousRectangularButton},
         {tr::kContinuousTrapezoidal, tr::continuousTrapezoidalButton}},
        {{tr::kStaggeredRectangular, tr::staggeredRectangularButton},
         {tr::kStaggeredTrapezoidal, tr::staggeredTrapezoidalButton}},
    };
    return variants[c.layout][c.section];
}

// The window's steps for one plot. Returns false when the window could not take the plot here (see
// SnapshotWindow); `result` is then to be thrown away.
template <class Window>
bool runPlot(Window& window, const PlotInputs& inputs, const Choices& c, PlotResult& result) {
    const Variant& v = variantOf(c);
    const tr::DesignerPanel& p = v.panel;
    PlotRun<Window> run(window, p, result);
    run.typeFields(inputs, p, onWatershedPage);
    run.press(c.soil == 0 ? tr::blackSoilButton : tr::otherSoilButton, v.trenchButton, "the soil button");
    run.press(v.trenchButton, p.submit, "the trench button");
    if (run.ok())
        run.typeFields(inputs, p, onTrenchPanel);
    run.press(p.submit, p.calculate, "Submit");
    run.press(p.calculate, p.results.horizontalInterval, "Calculate");
    if (run.ok())
        readFigures(run, p, result);
    run.readStatus();
    if constexpr (requires { window.needsSession(); })
        return !window.needsSession();
    return true;
}

PlotResult designInSession(const PlotInputs& inputs, const Choices& c, screens::BehaviourLookup behaviours) {
    PlotResult result;
    SessionWindow window(behaviours);
    for (const auto& m : window.openingFailure())
        appendJoined(result.error, m.text);
    if (!result.failed())
        runPlot(window, inputs, c, result);
    return result;
}

void clear(PlotResult& r) {
    for (auto& f : r.figures)
        f.clear();
    r.advice.clear();
    r.status.clear();
    r.warnings.clear();
    r.error.clear();
}

} // namespace

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

struct PlotDesigner::Window {
    explicit Window(screens::BehaviourLookup b) : behaviours(b), opened(b) {}
    screens::BehaviourLookup behaviours;
    SessionWindow opened;                 // the session that opened the design window once
    std::optional<SnapshotWindow> window; // engaged when the opening succeeded
};

PlotDesigner::PlotDesigner(screens::BehaviourLookup behaviours)
    : window_(std::make_unique<Window>(behaviours)) {
    if (window_->opened.openingFailure().empty())
        window_->window.emplace(window_->opened.state(), behaviours);
}

PlotDesigner::~PlotDesigner() = default;

void PlotDesigner::design(const PlotInputs& inputs, PlotResult& result) {
    clear(result);
    const auto choices = choicesOf(inputs, result);
    if (!choices)
        return;
    if (window_->window) {
        SnapshotWindow& w = *window_->window;
        w.reset();
        if (runPlot(w, inputs, *choices, result))
            return;
        w.clearNeedsSession();
        clear(result);
    }
    result = designInSession(inputs, *choices, window_->behaviours);
}

PlotResult designPlot(const PlotInputs& inputs) {
    PlotResult result;
    if (const auto choices = choicesOf(inputs, result))
        result = designInSession(inputs, *choices, screens::behaviourOf);
    return result;
}

PlotInputs examplePlot() {
    PlotInputs example;
    PlotResult ignored;
    SessionWindow window;
    if (!window.openingFailure().empty())
        return example;
    const tr::DesignerPanel& p = tr::kContinuousRectangular;
    PlotRun<SessionWindow> run(window, p, ignored);
    example[InputColumn::Plot] = "1";
    for (const Column* c : kInputColumns) {
        if (onWatershedPage(*c))
            example[*c->input] = run.textOf(c->control);
        else if (c->role == Role::Chosen)
            example[*c->input] = std::string(c->choice.first);
    }
    // The first choices' buttons, and the panel they open.
    run.press(tr::blackSoilButton, tr::continuousRectangularButton, "the soil button");
    run.press(tr::continuousRectangularButton, p.submit, "the trench button");
    if (!run.ok())
        return example;
    for (const Column* c : kInputColumns) {
        const int field = fieldOf(*c, p);
        if (onTrenchPanel(*c) && field != tr::kNoControl && run.onScreen(field))
            example[*c->input] = run.textOf(field);
    }
    return example;
}

} // namespace tools::batch
