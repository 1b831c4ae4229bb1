#pragma once
// A plot's design record as one table of named columns: the inputs by their names, the results by
// theirs, what each one means and where it meets the design window. The batch designer reads and
// writes its files by these names, a design file holds a plot's inputs and results by them, and the
// record read from a window takes its texts from the controls named here; the operational manual's
// column tables are checked against it.

#include "screens/trenching/controls.h"
#include "screens/trenching/designer_panel.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace screens::record {

/// The input columns, in the order of the table (the template writes them so).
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

/// The figures of a designed plot, in the order of the table (the output writes them so).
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

/// Whether a column is an input (the batch reads it from the plots file), a result (the batch writes
/// it), or both.
enum class Direction { Input, Output, Both };

/// What a column is to the record.
enum class Role {
    Name,     // the plot's name: read, and written back (the plot's number in the file when empty)
    Typed,    // a text typed into a field of the window before the presses
    Chosen,   // a word that picks one of two buttons
    Shown,    // the text a label shows once the design is calculated
    Advice,   // the advice panel's text, when Calculate opens the panel
    Status,   // the status line's text, when it says more than the next press
    Warnings, // the messages shown on the way to the result
    Error,    // why the plot has no result
};

/// The two words a chosen column takes; the first is what an empty cell or a column left out takes,
/// as the window's own first button.
struct Choice {
    std::string_view first;
    std::string_view second;
};

struct Column {
    std::string_view name; // as the header writes it
    Direction direction;
    Role role;
    std::string_view meaning; // one line: the field, button or label the column stands for
    std::optional<InputColumn> input{};
    std::optional<Figure> figure{};
    /// Where a typed cell goes or a shown text comes from: a control of the design window that
    /// every trench shares (the watershed page, the advice label) ...
    int control = screens::trenching::kNoControl;
    /// ... or the field of the chosen trench's input panel ...
    int screens::trenching::PanelFields::*panelField = nullptr;
    /// ... or the label of its result panel.
    int screens::trenching::ResultLabels::*panelResult = nullptr;
    Choice choice{}; // Chosen only
};

namespace column_table {
using namespace screens::trenching;
using D = Direction;
using R = Role;

// clang-format off
inline constexpr Column kColumns[] = {
    {.name = "plot", .direction = D::Both, .role = R::Name,
     .meaning = "the plot's name, copied to the output", .input = InputColumn::Plot},
    {.name = "rainfall_mm", .direction = D::Input, .role = R::Typed,
     .meaning = "Rainfall for desired return period (mm)", .input = InputColumn::RainfallMm,
     .control = rainfallMm},
    {.name = "slope_pct", .direction = D::Input, .role = R::Typed,
     .meaning = "Slope %", .input = InputColumn::SlopePct, .control = slopePercent},
    {.name = "cn2", .direction = D::Input, .role = R::Typed,
     .meaning = "Curve number if known (CN2)", .input = InputColumn::Cn2, .control = cn2},
    {.name = "soil_depth_cm", .direction = D::Input, .role = R::Typed,
     .meaning = "Soil Depth (cm)", .input = InputColumn::SoilDepthCm, .control = soilDepthCm},
    {.name = "plot_width_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Plot width (m)", .input = InputColumn::PlotWidthM, .control = plotWidthM},
    {.name = "plot_length_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Plot length (m)", .input = InputColumn::PlotLengthM, .control = plotLengthM},
    {.name = "row_spacing_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Row to row (m)", .input = InputColumn::RowSpacingM, .control = rowSpacingM},
    {.name = "plant_spacing_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Plant to plant (m)", .input = InputColumn::PlantSpacingM, .control = plantSpacingM},
    {.name = "soil", .direction = D::Input, .role = R::Chosen,
     .meaning = "the soil button: black (Black soil) or other (Other soil)", .input = InputColumn::Soil,
     .choice = {.first = kBlackSoilKept, .second = kOtherSoilKept}},
    {.name = "layout", .direction = D::Input, .role = R::Chosen,
     .meaning = "the trench button: continuous or staggered", .input = InputColumn::Layout,
     .choice = {.first = "continuous", .second = "staggered"}},
    {.name = "section", .direction = D::Input, .role = R::Chosen,
     .meaning = "the trench button: rectangular or trapezoidal", .input = InputColumn::Section,
     .choice = {.first = "rectangular", .second = "trapezoidal"}},
    {.name = "percent_trapped", .direction = D::Input, .role = R::Typed,
     .meaning = "% of runoff to be trapped", .input = InputColumn::PercentTrapped,
     .panelField = &PanelFields::percentage},
    {.name = "width_cm", .direction = D::Input, .role = R::Typed,
     .meaning = "Width of trench (cm), rectangular trenches", .input = InputColumn::WidthCm,
     .panelField = &PanelFields::width},
    {.name = "top_width_cm", .direction = D::Input, .role = R::Typed,
     .meaning = "Top width of trench (cm), trapezoidal trenches", .input = InputColumn::TopWidthCm,
     .panelField = &PanelFields::topWidth},
    {.name = "bottom_width_cm", .direction = D::Input, .role = R::Typed,
     .meaning = "Bottom width of trench (cm), trapezoidal trenches", .input = InputColumn::BottomWidthCm,
     .panelField = &PanelFields::bottomWidth},
    {.name = "depth_cm", .direction = D::Input, .role = R::Typed,
     .meaning = "Depth of trench (cm)", .input = InputColumn::DepthCm, .panelField = &PanelFields::depth},
    {.name = "cost_rs_per_m3", .direction = D::Input, .role = R::Typed,
     .meaning = "Cost of earth work (Rs/cu.m)", .input = InputColumn::CostRsPerM3,
     .panelField = &PanelFields::cost},
    {.name = "gap_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Gap between trench (m), staggered trenches", .input = InputColumn::GapM,
     .panelField = &PanelFields::gap},
    {.name = "trench_length_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Length of trench (m), staggered trenches", .input = InputColumn::TrenchLengthM,
     .panelField = &PanelFields::trenchLength},

    {.name = "cn3", .direction = D::Output, .role = R::Shown,
     .meaning = "the curve number at AMC III (CN3)", .figure = Figure::Cn3, .control = cn3},
    {.name = "cn2s", .direction = D::Output, .role = R::Shown,
     .meaning = "the slope-adjusted curve number (CN2S)", .figure = Figure::Cn2s, .control = cn2s},
    {.name = "cn3s", .direction = D::Output, .role = R::Shown,
     .meaning = "the slope-adjusted curve number at AMC III (CN3S)", .figure = Figure::Cn3s,
     .control = cn3s},
    {.name = "s", .direction = D::Output, .role = R::Shown,
     .meaning = "the maximum retention S, mm", .figure = Figure::S, .control = sMm},
    {.name = "runoff_cm", .direction = D::Output, .role = R::Shown,
     .meaning = "the estimated direct runoff, cm", .figure = Figure::RunoffCm, .control = runoffCm},
    {.name = "horizontal_interval_m", .direction = D::Output, .role = R::Shown,
     .meaning = "the horizontal interval between trench lines, m", .figure = Figure::HorizontalIntervalM,
     .panelResult = &ResultLabels::horizontalInterval},
    {.name = "vertical_interval_m", .direction = D::Output, .role = R::Shown,
     .meaning = "the vertical spacing between trench lines, m", .figure = Figure::VerticalIntervalM,
     .panelResult = &ResultLabels::verticalInterval},
    {.name = "trench_length_per_plot_m", .direction = D::Output, .role = R::Shown,
     .meaning = "the length of trench in the plot, m", .figure = Figure::TrenchLengthPerPlotM,
     .panelResult = &ResultLabels::trenchLength},
    {.name = "number_of_trenches", .direction = D::Output, .role = R::Shown,
     .meaning = "the number of trenches (lines or pieces)", .figure = Figure::NumberOfTrenches,
     .panelResult = &ResultLabels::count},
    {.name = "earthwork_m3", .direction = D::Output, .role = R::Shown,
     .meaning = "the volume of earthwork, cu.m", .figure = Figure::EarthworkM3,
     .panelResult = &ResultLabels::volume},
    {.name = "cost_rs", .direction = D::Output, .role = R::Shown,
     .meaning = "the cost of the earthwork, Rs", .figure = Figure::CostRs,
     .panelResult = &ResultLabels::cost},
    {.name = "cost_rs_per_ha", .direction = D::Output, .role = R::Shown,
     .meaning = "the cost per hectare, Rs", .figure = Figure::CostRsPerHa,
     .panelResult = &ResultLabels::costPerHectare},
    {.name = "surface_covered_pct", .direction = D::Output, .role = R::Shown,
     .meaning = "the % of the surface area covered by trenches", .figure = Figure::SurfaceCoveredPct,
     .control = surfaceAreaPercent},
    {.name = "runoff_harvested_cm", .direction = D::Output, .role = R::Shown,
     .meaning = "the runoff harvested, cm", .figure = Figure::RunoffHarvestedCm, .control = runoffHarvestedCm},
    {.name = "water_harvested_l", .direction = D::Output, .role = R::Shown,
     .meaning = "the water harvested, litres", .figure = Figure::WaterHarvestedL, .control = waterHarvestedL},
    {.name = "advice", .direction = D::Output, .role = R::Advice,
     .meaning = "the text of the advice panel when Calculate opens it; empty otherwise", .control = adviceMessage},
    {.name = "status", .direction = D::Output, .role = R::Status,
     .meaning = "the status line's text when the run ends, such as the warning of a staggered trench "
                "deeper than the soil; empty when it is blank or only prompts the next press",
     .control = statusLine},
    {.name = "warnings", .direction = D::Output, .role = R::Warnings,
     .meaning = "the messages shown on the way to the result, joined by \" | \""},
    {.name = "error", .direction = D::Output, .role = R::Error,
     .meaning = "why the plot has no result; empty when it has one"},
};
// clang-format on

} // namespace column_table

inline constexpr std::span<const Column> kColumns = column_table::kColumns;

constexpr bool reads(const Column& c) {
    return c.direction != Direction::Output;
}
constexpr bool writes(const Column& c) {
    return c.direction != Direction::Input;
}
constexpr bool isFigure(const Column& c) {
    return c.role == Role::Shown;
}

constexpr int countColumns(bool (*where)(const Column&)) {
    int n = 0;
    for (const Column& c : kColumns)
        n += where(c) ? 1 : 0;
    return n;
}

/// The rows of the table that `where` keeps, in table order.
template <int N> constexpr std::array<const Column*, N> columnsWhere(bool (*where)(const Column&)) {
    std::array<const Column*, N> kept{};
    std::size_t n = 0;
    for (const Column& c : kColumns)
        if (where(c))
            kept[n++] = &c;
    return kept;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> namesOf(const std::array<const Column*, N>& cs) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i)
        names[i] = cs[i]->name;
    return names;
}

inline constexpr int kInputColumnCount = countColumns(reads);
inline constexpr int kOutputColumnCount = countColumns(writes);
inline constexpr int kFigureCount = countColumns(isFigure);

/// The columns read, written, and the figures among those written, each in table order.
inline constexpr auto kInputColumns = columnsWhere<kInputColumnCount>(reads);
inline constexpr auto kOutputColumns = columnsWhere<kOutputColumnCount>(writes);
inline constexpr auto kFigureColumns = columnsWhere<kFigureCount>(isFigure);

inline constexpr auto kInputColumnNames = namesOf(kInputColumns);
inline constexpr auto kOutputColumnNames = namesOf(kOutputColumns);
inline constexpr auto kFigureNames = namesOf(kFigureColumns);

/// The row of an input column, and of a figure.
constexpr const Column& columnOf(InputColumn c) {
    return *kInputColumns[static_cast<std::size_t>(c)];
}
constexpr const Column& columnOf(Figure f) {
    return *kFigureColumns[static_cast<std::size_t>(f)];
}

/// The first row of a role: the advice, status, warnings or error column.
constexpr const Column& columnWith(Role role) {
    for (const Column& c : kColumns)
        if (c.role == role)
            return c;
    return kColumns.front();
}

/// Whether the table holds together: the handles number the input columns and the figures in table
/// order; the direction goes with the role; a typed column names one field and a shown one one
/// label; a chosen column has its two words.
constexpr bool columnTableHoldsTogether() {
    for (std::size_t i = 0; i < kInputColumns.size(); ++i)
        if (kInputColumns[i]->input != static_cast<InputColumn>(i))
            return false;
    for (std::size_t i = 0; i < kFigureColumns.size(); ++i)
        if (kFigureColumns[i]->figure != static_cast<Figure>(i))
            return false;
    for (const Column& c : kColumns) {
        const bool inOnly = c.role == Role::Typed || c.role == Role::Chosen;
        const Direction expected = c.role == Role::Name ? Direction::Both
                                   : inOnly             ? Direction::Input
                                                        : Direction::Output;
        if (c.direction != expected || c.input.has_value() != reads(c) || c.figure.has_value() != isFigure(c))
            return false;
        const int places = (c.control != screens::trenching::kNoControl) + (c.panelField != nullptr) +
                           (c.panelResult != nullptr);
        if ((c.role == Role::Typed || c.role == Role::Shown) && places != 1)
            return false;
        if ((c.role == Role::Typed && c.panelResult) || (c.role == Role::Shown && c.panelField))
            return false;
        if ((c.role == Role::Chosen) == c.choice.first.empty())
            return false;
    }
    // One column each holds the name, the advice, the status, the warnings and the error.
    for (const Role once : {Role::Name, Role::Advice, Role::Status, Role::Warnings, Role::Error}) {
        int n = 0;
        for (const Column& c : kColumns)
            n += c.role == once ? 1 : 0;
        if (n != 1)
            return false;
    }
    return true;
}
static_assert(columnTableHoldsTogether());
static_assert(kInputColumnCount == static_cast<int>(InputColumn::TrenchLengthM) + 1);
static_assert(kFigureCount == static_cast<int>(Figure::WaterHarvestedL) + 1);

/// The input column a name gives, if any: the name as the table writes it, in any letter case, with
/// blanks around it.
std::optional<InputColumn> inputColumnNamed(std::string_view name);

/// Which of its two words a chosen column's cell gives, 0 or 1, in any letter case and with blanks
/// around it; nothing for any other word.
std::optional<int> chosenWord(const Column& column, std::string_view cell);

} // namespace screens::record
