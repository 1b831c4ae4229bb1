#include "ui/report/report_contents.h"

#include "screens/framework/session.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/design_record.h"
#include "screens/trenching/designer_panel.h"

#include <iterator>
#include <span>
#include <string_view>

namespace ui::report {
namespace {

namespace tr = screens::trenching;
namespace pit = screens::pit;
using screens::WindowState;

// The report's fields as one table: where each figure is read, what the report calls it and its
// unit. A field of the trench panels or result panels names its member of the designer's
// description; the others name their control.
struct Field {
    std::string_view label;
    std::string_view unit;
    int control = tr::kNoControl;
    int tr::PanelFields::*panelField = nullptr;
    int tr::ResultLabels::*result = nullptr;
};

// clang-format off
constexpr Field kWatershed[] = {
    {.label = "Rainfall for the return period", .unit = "mm", .control = tr::rainfallMm},
    {.label = "Slope", .unit = "%", .control = tr::slopePercent},
    {.label = "Curve number (CN2)", .unit = "", .control = tr::cn2},
    {.label = "Soil depth", .unit = "cm", .control = tr::soilDepthCm},
    {.label = "Plot width", .unit = "m", .control = tr::plotWidthM},
    {.label = "Plot length", .unit = "m", .control = tr::plotLengthM},
    {.label = "Row to row spacing", .unit = "m", .control = tr::rowSpacingM},
    {.label = "Plant to plant spacing", .unit = "m", .control = tr::plantSpacingM},
};
constexpr Field kRunoff[] = {
    {.label = "Curve number, wet soil (CN3)", .unit = "", .control = tr::cn3},
    {.label = "CN2 adjusted for slope (CN2S)", .unit = "", .control = tr::cn2s},
    {.label = "CN3 adjusted for slope (CN3S)", .unit = "", .control = tr::cn3s},
    {.label = "Maximum retention (S)", .unit = "mm", .control = tr::sMm},
    {.label = "Estimated direct runoff", .unit = "cm", .control = tr::runoffCm},
};
constexpr Field kTrenchInputs[] = {
    {.label = "Runoff to be trapped", .unit = "%", .panelField = &tr::PanelFields::percentage},
    {.label = "Trench width", .unit = "cm", .panelField = &tr::PanelFields::width},
    {.label = "Trench top width", .unit = "cm", .panelField = &tr::PanelFields::topWidth},
    {.label = "Trench bottom width", .unit = "cm", .panelField = &tr::PanelFields::bottomWidth},
    {.label = "Trench depth", .unit = "cm", .panelField = &tr::PanelFields::depth},
    {.label = "Plot width", .unit = "m", .panelField = &tr::PanelFields::plotWidth},
    {.label = "Plot length", .unit = "m", .panelField = &tr::PanelFields::plotLength},
    {.label = "Gap between trenches", .unit = "m", .panelField = &tr::PanelFields::gap},
    {.label = "Length of one trench", .unit = "m", .panelField = &tr::PanelFields::trenchLength},
    {.label = "Cost of earthwork", .unit = "Rs/m³", .panelField = &tr::PanelFields::cost},
};
constexpr Field kTrenchResults[] = {
    {.label = "Horizontal interval", .unit = "m", .result = &tr::ResultLabels::horizontalInterval},
    {.label = "Vertical interval", .unit = "m", .result = &tr::ResultLabels::verticalInterval},
    {.label = "Length of trench per plot", .unit = "m", .result = &tr::ResultLabels::trenchLength},
    {.label = "Number of trenches per plot", .unit = "", .result = &tr::ResultLabels::count},
    {.label = "Volume of earthwork", .unit = "m³", .result = &tr::ResultLabels::volume},
    {.label = "Cost of earthwork", .unit = "Rs", .result = &tr::ResultLabels::cost},
    {.label = "Cost per hectare", .unit = "Rs/ha", .result = &tr::ResultLabels::costPerHectare},
};
constexpr Field kHarvest[] = {
    {.label = "For slope", .unit = "%", .control = tr::harvestSlopePercent},
    {.label = "Surface area covered", .unit = "%", .control = tr::surfaceAreaPercent},
    {.label = "Runoff harvested", .unit = "cm", .control = tr::runoffHarvestedCm},
    {.label = "Water harvested", .unit = "litres", .control = tr::waterHarvestedL},
};
constexpr Field kFitOptions[] = {
    {.label = "Option 1: surface area covered", .unit = "%", .control = tr::fitOption1AreaPercent},
    {.label = "Option 2: surface area covered", .unit = "%", .control = tr::fitOption2AreaPercent},
    {.label = "Option 3: surface area covered", .unit = "%", .control = tr::fitOption3AreaPercent},
    {.label = "Option 4: surface area covered", .unit = "%", .control = tr::fitOption4AreaPercent},
};
constexpr Field kPitInputs[] = {
    {.label = "Row to row spacing", .unit = "m", .control = pit::rowSpacingM},
    {.label = "Plant to plant spacing", .unit = "m", .control = pit::plantSpacingM},
    {.label = "Soil depth", .unit = "cm", .control = pit::soilDepthCm},
    {.label = "Pit length", .unit = "cm", .control = pit::pitLengthCm},
    {.label = "Pit width", .unit = "cm", .control = pit::pitWidthCm},
    {.label = "Pit depth", .unit = "cm", .control = pit::pitDepthCm},
    {.label = "Cost of earthwork", .unit = "Rs/m³", .control = pit::earthworkCostRsPerM3},
    {.label = "Plot length", .unit = "m", .control = pit::plotLengthM},
    {.label = "Plot width", .unit = "m", .control = pit::plotWidthM},
};
constexpr Field kPitResults[] = {
    {.label = "Total number of pits", .unit = "", .control = pit::totalPits},
    {.label = "Pits per hectare", .unit = "", .control = pit::pitsPerHectare},
    {.label = "Effective pit depth", .unit = "cm", .control = pit::effectiveDepthCm},
    {.label = "Volume of earthwork per pit", .unit = "m³", .control = pit::volumePerPitM3},
    {.label = "Total volume of earthwork", .unit = "m³", .control = pit::totalVolumeM3},
    {.label = "Cost of pit digging", .unit = "Rs", .control = pit::costRs},
    {.label = "Cost per hectare", .unit = "Rs/ha", .control = pit::costPerHectareRs},
};
// clang-format on

// The control a field reads for the designer in use (kNoControl where that designer has none).
int controlOf(const Field& f, const tr::DesignerPanel* p) {
    if (f.panelField)
        return p ? p->fields.*f.panelField : tr::kNoControl;
    if (f.result)
        return p ? p->results.*f.result : tr::kNoControl;
    return f.control;
}

// A table of the fields that have a control and a text, in the table's order.
Table tableOf(std::string title, std::span<const Field> fields, const WindowState& w,
              const tr::DesignerPanel* p = nullptr) {
    Table t{std::move(title), {}};
    for (const Field& f : fields) {
        const int control = controlOf(f, p);
        if (control == tr::kNoControl || w[control].text.empty())
            continue;
        t.rows.push_back({std::string(f.label), w[control].text, std::string(f.unit)});
    }
    return t;
}

void addTable(Section& s, Table t) {
    if (!t.rows.empty())
        s.tables.push_back(std::move(t));
}

void addNote(Section& s, std::string title, const WindowState& w, int control) {
    if (w.onScreen(control) && !w[control].text.empty())
        s.notes.push_back({std::move(title), w[control].text});
}

// --- the design window --------------------------------------------------------------------------

std::string subjectOf(const tr::DesignerPanel& p) {
    std::string s = p.layout == core::TrenchLayout::Continuous ? "Continuous" : "Staggered";
    s += " contour trenches, ";
    s += p.section == core::TrenchSection::Rectangular ? "rectangular" : "trapezoidal";
    return s + " cross section";
}

// The window's state with its layout drawing up: as it is when the drawing is shown; otherwise as a
// press of Trench Design would show it, pressed on a copy (the drawing's figures are the design's
// own, written by that step); nothing when the design offers no drawing yet.
std::optional<WindowState> withDrawing(const WindowState& w, const tr::DesignerPanel& p) {
    if (w[p.drawing].shown)
        return w;
    if (!w.onScreen(p.trenchDesign))
        return std::nullopt;
    screens::Session copy;
    if (!copy.openAfresh(screens::WindowId::designWindow, [&w](WindowState& fresh) { fresh = w; }).empty())
        return std::nullopt;
    const screens::ClickOutcome pressed = copy.click(screens::WindowId::designWindow, p.trenchDesign);
    if (pressed.status != screens::ClickOutcome::Status::Done || pressed.refused || pressed.failed)
        return std::nullopt;
    return *copy.window(screens::WindowId::designWindow);
}

// The runoff shown was estimated from the watershed texts the window kept; when the fields say
// otherwise now, the report says which texts it came from.
std::optional<std::string> staleRunoff(const WindowState& w) {
    if (!screens::record::runoffFromOtherInputs(w))
        return std::nullopt;
    const screens::record::DesignMemory memory = screens::record::memoryOf(w);
    return "The watershed inputs were changed after the runoff was estimated. The runoff shown was "
           "estimated from a rainfall of " +
           memory.estimatedRainfall + " mm, a slope of " + memory.estimatedSlope + " % and a CN2 of " +
           memory.estimatedCn2 + ".";
}

ReportContents designWindowReport(const WindowState& w) {
    ReportContents r;
    r.title = "Contour Trench Design Report";
    r.window = "Design window";
    const tr::DesignerPanel* p = screens::record::designerOnScreen(w);
    r.subject = p ? subjectOf(*p) : "Runoff estimate";

    Section watershed{"Watershed and runoff", {}, {}, {}};
    addTable(watershed, tableOf("Watershed inputs", kWatershed, w));
    Table runoff = tableOf("Runoff estimate", kRunoff, w);
    if (runoff.rows.empty())
        runoff.rows.push_back({"Runoff", "not estimated", ""});
    addTable(watershed, std::move(runoff));
    if (const auto stale = staleRunoff(w))
        watershed.notes.push_back({"Warning", *stale});
    r.sections.push_back(std::move(watershed));
    if (!p)
        return r;

    Section trench{"Trench design: " + subjectOf(*p), {}, {}, {}};
    addTable(trench, tableOf("Trench inputs", kTrenchInputs, w, p));
    if (screens::record::resultsStand(w, *p)) {
        addTable(trench, tableOf("Trench results", kTrenchResults, w, p));
        addTable(trench, tableOf("Harvest summary", kHarvest, w));
    } else {
        addTable(trench, Table{"Trench results", {{"Results", "not calculated", ""}}});
    }
    if (screens::record::fitToPlantationUsed(w, *p)) {
        const auto options =
            std::span<const Field>(kFitOptions).first(std::min(p->options.size(), std::size(kFitOptions)));
        addTable(trench, tableOf("Fit to plantation", options, w));
    }
    addNote(trench, "Advice", w, tr::adviceMessage);
    addNote(trench, "Fit to plantation", w, tr::fitMessage);
    addNote(trench, "Status", w, tr::statusLine);
    r.sections.push_back(std::move(trench));

    if (screens::record::resultsStand(w, *p))
        if (auto drawn = withDrawing(w, *p))
            r.sections.push_back({"Layout drawing", {}, {}, Drawing{"", p->drawing, std::move(*drawn)}});
    return r;
}

// --- the pit window -----------------------------------------------------------------------------

ReportContents pitWindowReport(const WindowState& w) {
    ReportContents r;
    r.title = "Planting Pit Estimate Report";
    r.window = "Pit estimation window";
    r.subject = "Planting pits for a plantation plot";
    Section pits{"Pit estimate", {}, {}, {}};
    addTable(pits, tableOf("Plantation and pit inputs", kPitInputs, w));
    const bool estimated = !w[pit::totalPits].text.empty();
    addTable(pits, estimated ? tableOf("Pit results", kPitResults, w)
                             : Table{"Pit results", {{"Results", "not estimated", ""}}});
    addNote(pits, "Note", w, pit::depthNote);
    r.sections.push_back(std::move(pits));
    if (estimated)
        r.sections.push_back({"Pit drawing", {}, {}, Drawing{"", pit::drawing, w}});
    return r;
}

} // namespace

std::optional<ReportContents> contentsOf(const WindowState& window) {
    switch (window.def().id) {
    case screens::WindowId::designWindow: return designWindowReport(window);
    case screens::WindowId::pitWindow: return pitWindowReport(window);
    default: return std::nullopt;
    }
}

} // namespace ui::report
