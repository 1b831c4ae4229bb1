#pragma once
// One plot designed as the design window designs it, by the design record's steps
// (screens/trenching/record_presses.h): its watershed values typed in, its soil button pressed, its
// trench button pressed, its panel values typed in, then Submit and Calculate. Every figure is the
// text the window then displays; a plot the window refuses gets the window's message.

#include "screens/documents/design_file.h"
#include "screens/framework/session.h"
#include "screens/trenching/design_record.h"
#include "tools/trench-batch/columns.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools::batch {

/// The cells of one plot, by input column; an absent cell (column left out or cell empty) keeps the
/// window's text. The plot's result: its figures (all empty when it failed), advice, status, the
/// messages shown on the way and its error.
using PlotInputs = screens::record::RecordInputs;
using PlotResult = screens::record::RecordResults;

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

/// One plot as designPlot designs it, and into `file` the design file of the window it leaves: its
/// state, its record, and the messages and error of the run. A plot that fails before the window sees
/// it (`error`: a row cut short) is not designed; its file holds the window as opened, and the error.
PlotResult designPlotToFile(const PlotInputs& inputs, const screens::DesignFileHeader& header,
                            std::string& file, std::string_view error = {});

/// The example plot: the window's own start texts, on a continuous rectangular design. Cells of
/// fields that design does not show stay empty.
PlotInputs examplePlot();

} // namespace tools::batch
