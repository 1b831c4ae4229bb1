#pragma once
// A plot's design record as one table of named columns: the inputs by their names, the results by
// theirs, what each one means and where it meets the design window. The batch designer reads and
// writes its files by these names, a design file holds a plot's inputs and results by them, and the
// record read from a window takes its texts from the controls named here; the operational manual's
// column tables are checked against it. The same table holds the other figures a window shows (the
// pit window's too), and each row's label, unit and part of the report: the report and Copy Results
// are written from it, in its order, so a field added here reaches both.

#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/designer_panel.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace screens::record {

/// The input columns, in the order the batch writes them (its template and help text); the table
/// lists them as the report shows them, so the trench's cost comes after its gap and length there.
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
/// it), both, or neither: a figure the window shows that no file holds, for the report and Copy
/// Results only.
enum class Direction { Input, Output, Both, Neither };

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
    Reported, // a text a window shows that the record leaves out (Direction::Neither)
};

/// Where the report puts a field: a row of one of its tables, or one of its notes; None for the
/// columns no window shows (the plot's name, the chosen buttons, which the report's subject names,
/// the warnings and the error).
enum class ReportPart {
    None,
    WatershedInputs,
    Runoff,
    TrenchInputs,
    TrenchResults,
    Harvest,
    FitToPlantation,
    TrenchNotes,
    PitInputs,
    PitResults,
    PitNotes,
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
    /// The window whose control the row names.
    WindowId window = WindowId::designWindow;
    /// Where the report shows it, what it calls it there (a note's heading) and its unit; the window's
    /// caption stays the control's.
    ReportPart part = ReportPart::None;
    std::string_view label{};
    std::string_view unit{}; // empty for a count or a number without a unit
    /// Where a typed cell goes or a shown text comes from: a control of the row's window (of the
    /// design window, one that every trench shares: the watershed page, the advice label) ...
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
using P = ReportPart;
using W = WindowId;
namespace pit = screens::pit;

// clang-format off
inline constexpr Column kColumns[] = {
    {.name = "plot", .direction = D::Both, .role = R::Name,
     .meaning = "the plot's name, copied to the output", .input = InputColumn::Plot},

    {.name = "rainfall_mm", .direction = D::Input, .role = R::Typed,
     .meaning = "Rainfall for desired return period (mm)", .input = InputColumn::RainfallMm,
     .part = P::WatershedInputs, .label = "Rainfall for the return period", .unit = "mm", .control = rainfallMm},
    {.name = "slope_pct", .direction = D::Input, .role = R::Typed,
     .meaning = "Slope %", .input = InputColumn::SlopePct,
     .part = P::WatershedInputs, .label = "Slope", .unit = "%", .control = slopePercent},
    {.name = "cn2", .direction = D::Input, .role = R::Typed,
     .meaning = "Curve number if known (CN2)", .input = InputColumn::Cn2,
     .part = P::WatershedInputs, .label = "Curve number (CN2)", .control = cn2},
    {.name = "soil_depth_cm", .direction = D::Input, .role = R::Typed,
     .meaning = "Soil Depth (cm)", .input = InputColumn::SoilDepthCm,
     .part = P::WatershedInputs, .label = "Soil depth", .unit = "cm", .control = soilDepthCm},
    {.name = "plot_width_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Plot width (m)", .input = InputColumn::PlotWidthM,
     .part = P::WatershedInputs, .label = "Plot width", .unit = "m", .control = plotWidthM},
    {.name = "plot_length_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Plot length (m)", .input = InputColumn::PlotLengthM,
     .part = P::WatershedInputs, .label = "Plot length", .unit = "m", .control = plotLengthM},
    {.name = "row_spacing_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Row to row (m)", .input = InputColumn::RowSpacingM,
     .part = P::WatershedInputs, .label = "Row to row spacing", .unit = "m", .control = rowSpacingM},
    {.name = "plant_spacing_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Plant to plant (m)", .input = InputColumn::PlantSpacingM,
     .part = P::WatershedInputs, .label = "Plant to plant spacing", .unit = "m", .control = plantSpacingM},
    {.name = "soil", .direction = D::Input, .role = R::Chosen,
     .meaning = "the soil button: black (Black soil) or other (Other soil)", .input = InputColumn::Soil,
     .choice = {.first = kBlackSoilKept, .second = kOtherSoilKept}},
    {.name = "layout", .direction = D::Input, .role = R::Chosen,
     .meaning = "the trench button: continuous or staggered", .input = InputColumn::Layout,
     .choice = {.first = "continuous", .second = "staggered"}},
    {.name = "section", .direction = D::Input, .role = R::Chosen,
     .meaning = "the trench button: rectangular or trapezoidal", .input = InputColumn::Section,
     .choice = {.first = "rectangular", .second = "trapezoidal"}},

    {.name = "cn3", .direction = D::Output, .role = R::Shown,
     .meaning = "the curve number at AMC III (CN3)", .figure = Figure::Cn3,
     .part = P::Runoff, .label = "Curve number, wet soil (CN3)", .control = cn3},
    {.name = "cn2s", .direction = D::Output, .role = R::Shown,
     .meaning = "the slope-adjusted curve number (CN2S)", .figure = Figure::Cn2s,
     .part = P::Runoff, .label = "CN2 adjusted for slope (CN2S)", .control = cn2s},
    {.name = "cn3s", .direction = D::Output, .role = R::Shown,
     .meaning = "the slope-adjusted curve number at AMC III (CN3S)", .figure = Figure::Cn3s,
     .part = P::Runoff, .label = "CN3 adjusted for slope (CN3S)", .control = cn3s},
    {.name = "s", .direction = D::Output, .role = R::Shown,
     .meaning = "the maximum retention S, mm", .figure = Figure::S,
     .part = P::Runoff, .label = "Maximum retention (S)", .unit = "mm", .control = sMm},
    {.name = "runoff_cm", .direction = D::Output, .role = R::Shown,
     .meaning = "the estimated direct runoff, cm", .figure = Figure::RunoffCm,
     .part = P::Runoff, .label = "Estimated direct runoff", .unit = "cm", .control = runoffCm},

    {.name = "percent_trapped", .direction = D::Input, .role = R::Typed,
     .meaning = "% of runoff to be trapped", .input = InputColumn::PercentTrapped,
     .part = P::TrenchInputs, .label = "Runoff to be trapped", .unit = "%", .panelField = &PanelFields::percentage},
    {.name = "width_cm", .direction = D::Input, .role = R::Typed,
     .meaning = "Width of trench (cm), rectangular trenches", .input = InputColumn::WidthCm,
     .part = P::TrenchInputs, .label = "Trench width", .unit = "cm", .panelField = &PanelFields::width},
    {.name = "top_width_cm", .direction = D::Input, .role = R::Typed,
     .meaning = "Top width of trench (cm), trapezoidal trenches", .input = InputColumn::TopWidthCm,
     .part = P::TrenchInputs, .label = "Trench top width", .unit = "cm", .panelField = &PanelFields::topWidth},
    {.name = "bottom_width_cm", .direction = D::Input, .role = R::Typed,
     .meaning = "Bottom width of trench (cm), trapezoidal trenches", .input = InputColumn::BottomWidthCm,
     .part = P::TrenchInputs, .label = "Trench bottom width", .unit = "cm", .panelField = &PanelFields::bottomWidth},
    {.name = "depth_cm", .direction = D::Input, .role = R::Typed,
     .meaning = "Depth of trench (cm)", .input = InputColumn::DepthCm,
     .part = P::TrenchInputs, .label = "Trench depth", .unit = "cm", .panelField = &PanelFields::depth},
    {.name = "trench_panel_plot_width_m", .direction = D::Neither, .role = R::Reported,
     .meaning = "the plot width the trench panel shows (m), copied from the watershed page",
     .part = P::TrenchInputs, .label = "Plot width", .unit = "m", .panelField = &PanelFields::plotWidth},
    {.name = "trench_panel_plot_length_m", .direction = D::Neither, .role = R::Reported,
     .meaning = "the plot length the trench panel shows (m), copied from the watershed page",
     .part = P::TrenchInputs, .label = "Plot length", .unit = "m", .panelField = &PanelFields::plotLength},
    {.name = "gap_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Gap between trench (m), staggered trenches", .input = InputColumn::GapM,
     .part = P::TrenchInputs, .label = "Gap between trenches", .unit = "m", .panelField = &PanelFields::gap},
    {.name = "trench_length_m", .direction = D::Input, .role = R::Typed,
     .meaning = "Length of trench (m), staggered trenches", .input = InputColumn::TrenchLengthM,
     .part = P::TrenchInputs, .label = "Length of one trench", .unit = "m", .panelField = &PanelFields::trenchLength},
    {.name = "cost_rs_per_m3", .direction = D::Input, .role = R::Typed,
     .meaning = "Cost of earth work (Rs/cu.m)", .input = InputColumn::CostRsPerM3,
     .part = P::TrenchInputs, .label = "Cost of earthwork", .unit = "Rs/m³", .panelField = &PanelFields::cost},

    {.name = "horizontal_interval_m", .direction = D::Output, .role = R::Shown,
     .meaning = "the horizontal interval between trench lines, m", .figure = Figure::HorizontalIntervalM,
     .part = P::TrenchResults, .label = "Horizontal interval", .unit = "m",
     .panelResult = &ResultLabels::horizontalInterval},
    {.name = "vertical_interval_m", .direction = D::Output, .role = R::Shown,
     .meaning = "the vertical spacing between trench lines, m", .figure = Figure::VerticalIntervalM,
     .part = P::TrenchResults, .label = "Vertical interval", .unit = "m",
     .panelResult = &ResultLabels::verticalInterval},
    {.name = "trench_length_per_plot_m", .direction = D::Output, .role = R::Shown,
     .meaning = "the length of trench in the plot, m", .figure = Figure::TrenchLengthPerPlotM,
     .part = P::TrenchResults, .label = "Length of trench per plot", .unit = "m",
     .panelResult = &ResultLabels::trenchLength},
    {.name = "number_of_trenches", .direction = D::Output, .role = R::Shown,
     .meaning = "the number of trenches (lines or pieces)", .figure = Figure::NumberOfTrenches,
     .part = P::TrenchResults, .label = "Number of trenches per plot", .panelResult = &ResultLabels::count},
    {.name = "earthwork_m3", .direction = D::Output, .role = R::Shown,
     .meaning = "the volume of earthwork, cu.m", .figure = Figure::EarthworkM3,
     .part = P::TrenchResults, .label = "Volume of earthwork", .unit = "m³", .panelResult = &ResultLabels::volume},
    {.name = "cost_rs", .direction = D::Output, .role = R::Shown,
     .meaning = "the cost of the earthwork, Rs", .figure = Figure::CostRs,
     .part = P::TrenchResults, .label = "Cost of earthwork", .unit = "Rs", .panelResult = &ResultLabels::cost},
    {.name = "cost_rs_per_ha", .direction = D::Output, .role = R::Shown,
     .meaning = "the cost per hectare, Rs", .figure = Figure::CostRsPerHa,
     .part = P::TrenchResults, .label = "Cost per hectare", .unit = "Rs/ha",
     .panelResult = &ResultLabels::costPerHectare},

    {.name = "harvest_slope_pct", .direction = D::Neither, .role = R::Reported,
     .meaning = "the slope the harvest summary is for, %",
     .part = P::Harvest, .label = "For slope", .unit = "%", .control = harvestSlopePercent},
    {.name = "surface_covered_pct", .direction = D::Output, .role = R::Shown,
     .meaning = "the % of the surface area covered by trenches", .figure = Figure::SurfaceCoveredPct,
     .part = P::Harvest, .label = "Surface area covered", .unit = "%", .control = surfaceAreaPercent},
    {.name = "runoff_harvested_cm", .direction = D::Output, .role = R::Shown,
     .meaning = "the runoff harvested, cm", .figure = Figure::RunoffHarvestedCm,
     .part = P::Harvest, .label = "Runoff harvested", .unit = "cm", .control = runoffHarvestedCm},
    {.name = "water_harvested_l", .direction = D::Output, .role = R::Shown,
     .meaning = "the water harvested, litres", .figure = Figure::WaterHarvestedL,
     .part = P::Harvest, .label = "Water harvested", .unit = "litres", .control = waterHarvestedL},

    {.name = "fit_option_1_area_pct", .direction = D::Neither, .role = R::Reported,
     .meaning = "the surface area OPTION 1 of fit to plantation covers, %",
     .part = P::FitToPlantation, .label = "Option 1: surface area covered", .unit = "%", .control = fitOption1AreaPercent},
    {.name = "fit_option_2_area_pct", .direction = D::Neither, .role = R::Reported,
     .meaning = "the surface area OPTION 2 of fit to plantation covers, %",
     .part = P::FitToPlantation, .label = "Option 2: surface area covered", .unit = "%", .control = fitOption2AreaPercent},
    {.name = "fit_option_3_area_pct", .direction = D::Neither, .role = R::Reported,
     .meaning = "the surface area OPTION 3 of fit to plantation covers, %",
     .part = P::FitToPlantation, .label = "Option 3: surface area covered", .unit = "%", .control = fitOption3AreaPercent},
    {.name = "fit_option_4_area_pct", .direction = D::Neither, .role = R::Reported,
     .meaning = "the surface area OPTION 4 of fit to plantation covers, %",
     .part = P::FitToPlantation, .label = "Option 4: surface area covered", .unit = "%", .control = fitOption4AreaPercent},

    {.name = "advice", .direction = D::Output, .role = R::Advice,
     .meaning = "the text of the advice panel when Calculate opens it; empty otherwise",
     .part = P::TrenchNotes, .label = "Advice", .control = adviceMessage},
    {.name = "fit_message", .direction = D::Neither, .role = R::Reported,
     .meaning = "the message of the fit-to-plantation panel",
     .part = P::TrenchNotes, .label = "Fit to plantation", .control = fitMessage},
    {.name = "status", .direction = D::Output, .role = R::Status,
     .meaning = "the status line's text when the run ends, such as the warning of a staggered trench "
                "deeper than the soil; empty when it is blank or only prompts the next press",
     .part = P::TrenchNotes, .label = "Status", .control = statusLine},
    {.name = "warnings", .direction = D::Output, .role = R::Warnings,
     .meaning = "the messages shown on the way to the result, joined by \" | \""},
    {.name = "error", .direction = D::Output, .role = R::Error,
     .meaning = "why the plot has no result; empty when it has one"},

    // The pit window's fields: the report and Copy Results of that window read them.
    {.name = "pit_row_spacing_m", .direction = D::Neither, .role = R::Reported, .meaning = "ROW TO ROW (m)",
     .window = W::pitWindow, .part = P::PitInputs, .label = "Row to row spacing", .unit = "m", .control = pit::rowSpacingM},
    {.name = "pit_plant_spacing_m", .direction = D::Neither, .role = R::Reported, .meaning = "PLANT TO PLANT (m)",
     .window = W::pitWindow, .part = P::PitInputs, .label = "Plant to plant spacing", .unit = "m", .control = pit::plantSpacingM},
    {.name = "pit_soil_depth_cm", .direction = D::Neither, .role = R::Reported, .meaning = "SOIL DEPTH (cm)",
     .window = W::pitWindow, .part = P::PitInputs, .label = "Soil depth", .unit = "cm", .control = pit::soilDepthCm},
    {.name = "pit_length_cm", .direction = D::Neither, .role = R::Reported, .meaning = "PIT LENGTH (cm)",
     .window = W::pitWindow, .part = P::PitInputs, .label = "Pit length", .unit = "cm", .control = pit::pitLengthCm},
    {.name = "pit_width_cm", .direction = D::Neither, .role = R::Reported, .meaning = "PIT WIDTH (cm)",
     .window = W::pitWindow, .part = P::PitInputs, .label = "Pit width", .unit = "cm", .control = pit::pitWidthCm},
    {.name = "pit_depth_cm", .direction = D::Neither, .role = R::Reported, .meaning = "PIT DEPTH (cm)",
     .window = W::pitWindow, .part = P::PitInputs, .label = "Pit depth", .unit = "cm", .control = pit::pitDepthCm},
    {.name = "pit_cost_rs_per_m3", .direction = D::Neither, .role = R::Reported, .meaning = "COST OF EARTHWORK (Rs/cu.m)",
     .window = W::pitWindow, .part = P::PitInputs, .label = "Cost of earthwork", .unit = "Rs/m³",
     .control = pit::earthworkCostRsPerM3},
    {.name = "pit_plot_length_m", .direction = D::Neither, .role = R::Reported, .meaning = "PLOT LENGTH (m)",
     .window = W::pitWindow, .part = P::PitInputs, .label = "Plot length", .unit = "m", .control = pit::plotLengthM},
    {.name = "pit_plot_width_m", .direction = D::Neither, .role = R::Reported, .meaning = "PLOT WIDTH (m)",
     .window = W::pitWindow, .part = P::PitInputs, .label = "Plot width", .unit = "m", .control = pit::plotWidthM},
    {.name = "pits", .direction = D::Neither, .role = R::Reported, .meaning = "the total number of pits",
     .window = W::pitWindow, .part = P::PitResults, .label = "Total number of pits", .control = pit::totalPits},
    {.name = "pits_per_ha", .direction = D::Neither, .role = R::Reported, .meaning = "the number of pits per hectare",
     .window = W::pitWindow, .part = P::PitResults, .label = "Pits per hectare", .control = pit::pitsPerHectare},
    {.name = "pit_effective_depth_cm", .direction = D::Neither, .role = R::Reported,
     .meaning = "the pit's depth within the soil, cm",
     .window = W::pitWindow, .part = P::PitResults, .label = "Effective pit depth", .unit = "cm", .control = pit::effectiveDepthCm},
    {.name = "pit_earthwork_m3", .direction = D::Neither, .role = R::Reported, .meaning = "the earthwork of one pit, cu.m",
     .window = W::pitWindow, .part = P::PitResults, .label = "Volume of earthwork per pit", .unit = "m³",
     .control = pit::volumePerPitM3},
    {.name = "pits_earthwork_m3", .direction = D::Neither, .role = R::Reported, .meaning = "the earthwork of all the pits, cu.m",
     .window = W::pitWindow, .part = P::PitResults, .label = "Total volume of earthwork", .unit = "m³",
     .control = pit::totalVolumeM3},
    {.name = "pits_cost_rs", .direction = D::Neither, .role = R::Reported, .meaning = "the cost of digging the pits, Rs",
     .window = W::pitWindow, .part = P::PitResults, .label = "Cost of pit digging", .unit = "Rs", .control = pit::costRs},
    {.name = "pits_cost_rs_per_ha", .direction = D::Neither, .role = R::Reported, .meaning = "the cost per hectare, Rs",
     .window = W::pitWindow, .part = P::PitResults, .label = "Cost per hectare", .unit = "Rs/ha",
     .control = pit::costPerHectareRs},
    {.name = "pit_depth_note", .direction = D::Neither, .role = R::Reported,
     .meaning = "the note on a pit deeper than the soil",
     .window = W::pitWindow, .part = P::PitNotes, .label = "Note", .control = pit::depthNote},
};
// clang-format on

} // namespace column_table

inline constexpr std::span<const Column> kColumns = column_table::kColumns;

constexpr bool reads(const Column& c) {
    return c.direction == Direction::Input || c.direction == Direction::Both;
}
constexpr bool writes(const Column& c) {
    return c.direction == Direction::Output || c.direction == Direction::Both;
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

/// The input columns in the order of their handles (`InputColumn`); a handle no row holds stays
/// empty, which `columnTableHoldsTogether` refuses.
template <int N> constexpr std::array<const Column*, N> inputColumnsByHandle() {
    std::array<const Column*, N> byHandle{};
    for (const Column& c : kColumns)
        if (c.input && static_cast<int>(*c.input) < N)
            byHandle[static_cast<std::size_t>(*c.input)] = &c;
    return byHandle;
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

/// The columns read, in the order of their handles; those written, and the figures among them, in
/// table order.
inline constexpr auto kInputColumns = inputColumnsByHandle<kInputColumnCount>();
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

/// Whether the table holds together: the handles number the input columns once each, and the
/// figures in table order; the direction goes with the role; a typed, shown or reported column names
/// one field or label, of the pit window only by its control; a chosen column has its two words; a
/// row in the report has its label there, and the name of no other row.
constexpr bool columnTableHoldsTogether() {
    // The rows are read by reference, not through kInputColumns' pointers: with the undefined-behaviour
    // sanitizer gcc cannot evaluate a pointer to the table's first row at compile time.
    std::array<int, kInputColumnCount> handled{};
    int figures = 0;
    for (const Column& c : kColumns) {
        if (c.input) {
            const auto at = static_cast<std::size_t>(*c.input);
            if (at >= handled.size() || handled[at]++ != 0)
                return false;
        }
        if (c.figure && *c.figure != static_cast<Figure>(figures++))
            return false;
    }
    if (figures != kFigureCount)
        return false;
    for (const Column& c : kColumns) {
        const bool inOnly = c.role == Role::Typed || c.role == Role::Chosen;
        const Direction expected = c.role == Role::Name       ? Direction::Both
                                   : inOnly                   ? Direction::Input
                                   : c.role == Role::Reported ? Direction::Neither
                                                              : Direction::Output;
        if (c.direction != expected || c.input.has_value() != reads(c) || c.figure.has_value() != isFigure(c))
            return false;
        const int places = (c.control != screens::trenching::kNoControl) + (c.panelField != nullptr) +
                           (c.panelResult != nullptr);
        if ((c.role == Role::Typed || c.role == Role::Shown || c.role == Role::Reported) && places != 1)
            return false;
        if ((c.role == Role::Typed && c.panelResult) || (c.role == Role::Shown && c.panelField))
            return false;
        if (c.window != WindowId::designWindow &&
            (c.role != Role::Reported || c.control == screens::trenching::kNoControl))
            return false;
        if ((c.role == Role::Chosen) == c.choice.first.empty())
            return false;
        if ((c.part == ReportPart::None) != c.label.empty())
            return false;
        for (const Column& other : kColumns)
            if (&other != &c && other.name == c.name)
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
