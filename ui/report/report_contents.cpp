#include "ui/report/report_contents.h"

#include "screens/framework/session.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/design_record.h"
#include "screens/trenching/designer_panel.h"
#include "screens/trenching/record_columns.h"

#include <limits>
#include <string_view>

namespace ui::report {
namespace {

namespace tr = screens::trenching;
namespace pit = screens::pit;
using screens::WindowState;

using screens::record::ReportPart;

// A table of the fields of one part of the report that show a text, in the order of the table of
// fields; at most the first `most` rows of the part are looked at (the OPTIONs a designer has).
Table tableOf(std::string title, ReportPart part, const WindowState& w, const tr::DesignerPanel* p = nullptr,
              std::size_t most = std::numeric_limits<std::size_t>::max()) {
    Table t{std::move(title), {}};
    std::size_t seen = 0;
    for (const screens::record::Column& c : screens::record::kColumns) {
        if (c.part != part || c.window != w.def().id || seen++ >= most)
            continue;
        const int control = screens::record::controlOf(c, p);
        if (control == tr::kNoControl || w[control].text.empty())
            continue;
        t.rows.push_back({std::string(c.label), w[control].text, std::string(c.unit)});
    }
    return t;
}

void addTable(Section& s, Table t) {
    if (!t.rows.empty())
        s.tables.push_back(std::move(t));
}

// The notes of one part: each text on screen, under its row's label.
void addNotes(Section& s, ReportPart part, const WindowState& w) {
    for (const screens::record::Column& c : screens::record::kColumns)
        if (c.part == part && c.window == w.def().id && w.onScreen(c.control) && !w[c.control].text.empty())
            s.notes.push_back({std::string(c.label), w[c.control].text});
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
    addTable(watershed, tableOf("Watershed inputs", ReportPart::WatershedInputs, w));
    Table runoff = tableOf("Runoff estimate", ReportPart::Runoff, w);
    if (runoff.rows.empty())
        runoff.rows.push_back({"Runoff", "not estimated", ""});
    addTable(watershed, std::move(runoff));
    if (const auto stale = staleRunoff(w))
        watershed.notes.push_back({"Warning", *stale});
    r.sections.push_back(std::move(watershed));
    if (!p)
        return r;

    Section trench{"Trench design: " + subjectOf(*p), {}, {}, {}};
    addTable(trench, tableOf("Trench inputs", ReportPart::TrenchInputs, w, p));
    if (screens::record::resultsStand(w, *p)) {
        addTable(trench, tableOf("Trench results", ReportPart::TrenchResults, w, p));
        addTable(trench, tableOf("Harvest summary", ReportPart::Harvest, w));
    } else {
        addTable(trench, Table{"Trench results", {{"Results", "not calculated", ""}}});
    }
    if (screens::record::fitToPlantationUsed(w, *p)) {
        addTable(trench, tableOf("Fit to plantation", ReportPart::FitToPlantation, w, p, p->options.size()));
    }
    addNotes(trench, ReportPart::TrenchNotes, w);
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
    addTable(pits, tableOf("Plantation and pit inputs", ReportPart::PitInputs, w));
    const bool estimated = !w[pit::totalPits].text.empty();
    addTable(pits, estimated ? tableOf("Pit results", ReportPart::PitResults, w)
                             : Table{"Pit results", {{"Results", "not estimated", ""}}});
    addNotes(pits, ReportPart::PitNotes, w);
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
