#pragma once
// One plot designed as the design window designs it: its watershed values typed in, its soil button
// pressed, its trench button pressed, its panel values typed in, then Submit and Calculate. Every
// figure is the text the window then displays; a plot the window refuses gets the window's message.

#include "screens/framework/session.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools::batch {

/// The input columns, in the order the template writes them.
enum class InputColumn {
    Plot,
    RainfallMm,
    SlopePct,
    Cn2,
    SoilDepthCm,
    PlotWidthM,
    PlotLengthM,
    RowSpacingM,
    PlantSpacingM,
    Soil,
    Layout,
    Section,
    PercentTrapped,
    WidthCm,
    TopWidthCm,
    BottomWidthCm,
    DepthCm,
    CostRsPerM3,
    GapM,
    TrenchLengthM,
};
inline constexpr int kInputColumnCount = 20;
inline constexpr std::array<std::string_view, kInputColumnCount> kInputColumnNames = {
    "plot",
    "rainfall_mm",
    "slope_pct",
    "cn2",
    "soil_depth_cm",
    "plot_width_m",
    "plot_length_m",
    "row_spacing_m",
    "plant_spacing_m",
    "soil",
    "layout",
    "section",
    "percent_trapped",
    "width_cm",
    "top_width_cm",
    "bottom_width_cm",
    "depth_cm",
    "cost_rs_per_m3",
    "gap_m",
    "trench_length_m",
};
std::optional<InputColumn> inputColumnNamed(std::string_view name);
/// The text without the blanks (spaces, tabs) around it.
std::string trimmed(std::string_view s);

/// The figures of a designed plot, in the order the output writes them.
enum class Figure {
    Cn3,
    Cn2s,
    Cn3s,
    S,
    RunoffCm,
    HorizontalIntervalM,
    VerticalIntervalM,
    TrenchLengthPerPlotM,
    NumberOfTrenches,
    EarthworkM3,
    CostRs,
    CostRsPerHa,
    SurfaceCoveredPct,
    RunoffHarvestedCm,
    WaterHarvestedL,
};
inline constexpr int kFigureCount = 15;
inline constexpr std::array<std::string_view, kFigureCount> kFigureNames = {
    "cn3",
    "cn2s",
    "cn3s",
    "s",
    "runoff_cm",
    "horizontal_interval_m",
    "vertical_interval_m",
    "trench_length_per_plot_m",
    "number_of_trenches",
    "earthwork_m3",
    "cost_rs",
    "cost_rs_per_ha",
    "surface_covered_pct",
    "runoff_harvested_cm",
    "water_harvested_l",
};

/// The cells of one plot; an absent cell (column left out or cell empty) keeps the window's text.
struct PlotInputs {
    std::array<std::optional<std::string>, kInputColumnCount> cells;

    const std::optional<std::string>& operator[](InputColumn c) const { return cells[static_cast<int>(c)]; }
    std::optional<std::string>& operator[](InputColumn c) { return cells[static_cast<int>(c)]; }
};

struct PlotResult {
    std::array<std::string, kFigureCount> figures; // all empty when the plot failed
    std::string advice;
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
