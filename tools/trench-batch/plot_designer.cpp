#include "tools/trench-batch/plot_designer.h"

#include "screens/framework/session.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/designer_panel.h"
#include "screens/trenching/record_presses.h"

#include <cstddef>
#include <utility>
#include <variant>

namespace tools::batch {
namespace {

using screens::Session;
using screens::WindowId;
using screens::WindowState;
namespace tr = screens::trenching;

using screens::record::appendJoined;
using screens::record::Choices;
using screens::record::choicesOf;
using screens::record::designOnWindow;
using screens::record::DesignRun;
using screens::record::onTrenchPanel;
using screens::record::onWatershedPage;
using screens::record::Press;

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
    Press press(int control) { return screens::record::SessionDesignWindow(session_).press(control); }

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

PlotResult designInSession(const PlotInputs& inputs, const Choices& c, screens::BehaviourLookup behaviours) {
    PlotResult result;
    SessionWindow window(behaviours);
    for (const auto& m : window.openingFailure())
        appendJoined(result.error, m.text);
    if (!result.failed())
        designOnWindow(window, inputs, c, result);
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
    const auto choices = choicesOf(inputs, result.error);
    if (!choices)
        return;
    if (window_->window) {
        SnapshotWindow& w = *window_->window;
        w.reset();
        if (designOnWindow(w, inputs, *choices, result))
            return;
        w.clearNeedsSession();
        clear(result);
    }
    result = designInSession(inputs, *choices, window_->behaviours);
}

PlotResult designPlot(const PlotInputs& inputs) {
    PlotResult result;
    if (const auto choices = choicesOf(inputs, result.error))
        result = designInSession(inputs, *choices, screens::behaviourOf);
    return result;
}

PlotResult designPlotToFile(const PlotInputs& inputs, const screens::DesignFileHeader& header,
                            std::string& file, std::string_view error) {
    PlotResult result;
    SessionWindow window;
    result.error = error;
    for (const auto& m : window.openingFailure())
        appendJoined(result.error, m.text);
    if (!result.failed())
        if (const auto choices = choicesOf(inputs, result.error))
            designOnWindow(window, inputs, *choices, result);
    file = window.openingFailure().empty() ? screens::designFileText(window.state(), header, &result)
                                           : std::string();
    return result;
}

PlotInputs examplePlot() {
    PlotInputs example;
    PlotResult ignored;
    SessionWindow window;
    if (!window.openingFailure().empty())
        return example;
    const tr::DesignerPanel& p = tr::kContinuousRectangular;
    DesignRun<SessionWindow> run(window, p, ignored);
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
