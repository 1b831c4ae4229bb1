#pragma once
// One plot designed as the design window designs it: its watershed values typed in, its soil button
// pressed, its trench button pressed, its panel values typed in, then Submit and Calculate. Every
// figure is the text the window then displays; a plot the window refuses gets the window's message.

#include "screens/framework/session.h"
#include "tools/trench-batch/columns.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools::batch {

/// The text without the blanks (spaces, tabs) around it.
std::string trimmed(std::string_view s);

/// The cells of one plot; an absent cell (column left out or cell empty) keeps the window's text.
struct PlotInputs {
    std::array<std::optional<std::string>, kInputColumnCount> cells;

    const std::optional<std::string>& operator[](InputColumn c) const { return cells[static_cast<int>(c)]; }
    std::optional<std::string>& operator[](InputColumn c) { return cells[static_cast<int>(c)]; }
};

struct PlotResult {
    std::array<std::string, kFigureCount> figures; // all empty when the plot failed
    std::string advice;
    std::string status; // the status line, when it says more than the next press
    std::vector<std::string> warnings;
    std::string error; // empty when the plot was designed

    bool failed() const { return !error.empty(); }
    const std::string& operator[](Figure f) const { return figures[static_cast<int>(f)]; }
};

/// Joins the messages shown on the way to a result.
inline constexpr std::string_view kMessageSeparator = " | ";

/// Designs plot after plot on one design window, opened once: each plot starts from the freshly
/// opened window's state. Not to be shared between threads; each thread keeps its own.
class PlotDesigner {
  public:
    /// `behaviours` is where the windows' behaviour is found: the program's own, or a test's.
    explicit PlotDesigner(screens::BehaviourLookup behaviours = screens::behaviourOf);
    ~PlotDesigner();
    PlotDesigner(const PlotDesigner&) = delete;
    PlotDesigner& operator=(const PlotDesigner&) = delete;

    /// The plot's result into `result`, whose buffers are reused.
    void design(const PlotInputs& inputs, PlotResult& result);

  private:
    struct Window;
    std::unique_ptr<Window> window_;
};

/// One plot in a session of its own, each press a transaction, as the program runs it.
PlotResult designPlot(const PlotInputs& inputs);

/// The example plot: the window's own start texts, on a continuous rectangular design. Cells of
/// fields that design does not show stay empty.
PlotInputs examplePlot();

} // namespace tools::batch
