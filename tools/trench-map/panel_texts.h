#pragma once
// The texts a plot's design took in the design window: the watershed page as typed, and the trench
// panel as its trench button opened it with the plot's own cells typed over, as Submit reads it.
// The layout needs them (the trench length, the gap, the cross-section), and the output shows them
// beside the figures, so that a plot's row tells every input its design took, the window's own start
// texts included.

#include "screens/framework/session.h"
#include "tools/trench-batch/columns.h"
#include "tools/trench-batch/plot_designer.h"

#include <array>
#include <memory>
#include <string>

namespace tools::map {

using InputTexts = std::array<std::string, batch::kInputColumnCount>;

/// Reads the texts on one design window, opened once; each plot starts from its fresh state. Not to
/// be shared between threads.
class PanelReader {
  public:
    PanelReader();
    ~PanelReader();
    PanelReader(const PanelReader&) = delete;
    PanelReader& operator=(const PanelReader&) = delete;

    /// The text of every input column: a typed column's field, empty where the plot's trench has no
    /// such field; a chosen column's word; the plot's name. A plot the window refuses on the way keeps
    /// its cells as they are.
    InputTexts read(const batch::PlotInputs& inputs);

  private:
    struct Window;
    std::unique_ptr<Window> window_;
};

} // namespace tools::map
