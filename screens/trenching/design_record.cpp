/*
 * Reads the design window's state into a design record, filling inputs and results by column
 * meaning rather than by label. It also recovers what the window keeps beyond what it shows: the
 * designer in use, the soil and watershed texts of the last estimate, and the two kept values. It
 * tells which designer is on screen, and maps a record's chosen words to 0 or 1 and then to a
 * designer variant. `designInSession` checks those words before it touches the session, then
 * presses through the design on a window that collects every message shown.
 */
#include "screens/trenching/design_record.h"

#include "core/designers/continuous_design.h"
#include "core/designers/tool_texts.h"
#include "core/input_messages.h"
#include "core/numbers.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/designer_steps.h"
#include "screens/trenching/record_presses.h"

#include <iterator>
#include <variant>

namespace screens::record {
namespace tr = trenching;

namespace {

// True when every listed control's text is empty, so an empty id list also gives true.
bool allEmpty(const WindowState& w, std::initializer_list<int> ids) {
    for (int id : ids)
        if (!w[id].text.empty())
            return false;
    return true;
}

// The designer in use as the window's own steps tell it; none while no trench panel was ever opened,
// which fills in its widths.
const tr::DesignerPanel* designerOf(const WindowState& w) {
    using namespace tr;
    if (allEmpty(w, {continuousWidthCm, staggeredWidthCm, continuousTopWidthCm, staggeredTopWidthCm}))
        return nullptr;
    return designerInUse(w);
}

// Any kept text other than the two known soil words gives no soil.
std::optional<core::SoilClass> soilOf(std::string_view kept) {
    if (kept == tr::kBlackSoilKept)
        return core::SoilClass::BlackSoil;
    if (kept == tr::kOtherSoilKept)
        return core::SoilClass::OtherSoil;
    return std::nullopt;
}

// The word of a chosen column: its first (0) or second (1).
std::string wordOf(InputColumn column, int which) {
    const Column& c = columnOf(column);
    // Any `which` other than 0 gives the second word, so 1 picks `choice.second`.
    return std::string(which == 0 ? c.choice.first : c.choice.second);
}

std::string badChoice(const RecordInputs& inputs, InputColumn column) {
    const Column& c = columnOf(column);
    // Dereferences the cell, so the column must be present; `choicesOf` only calls this after
    // `choiceOf` gave none, which happens only for a present cell.
    return std::string(c.name) + " \"" + *inputs[column] + "\" is neither " + std::string(c.choice.first) +
           " nor " + std::string(c.choice.second);
}

} // namespace

std::optional<int> choiceOf(const RecordInputs& inputs, InputColumn column) {
    const std::optional<std::string>& cell = inputs[column];
    // An absent cell counts as the first word (0), which is the window's own first button; a
    // present one may match neither word and give none.
    if (!cell)
        return 0;
    return chosenWord(columnOf(column), *cell);
}

DesignMemory memoryOf(const WindowState& w) {
    DesignMemory m;
    m.designer = designerOf(w);
    m.soil = soilOf(w.remembered(tr::estimatedSoil));
    m.estimatedRainfall = w.remembered(tr::estimatedRainfallText);
    m.estimatedSlope = w.remembered(tr::estimatedSlopeText);
    m.estimatedCn2 = w.remembered(tr::estimatedCn2Text);
    // The holders start with their placeholder texts, which are no numbers.
    m.fitIntervalM = core::num(w[tr::firstKeptValue].text);
    m.optionOneDepthCm = core::num(w[tr::secondKeptValue].text);
    return m;
}

bool runoffFromOtherInputs(const WindowState& w) {
    const DesignMemory m = memoryOf(w);
    // True only when an estimate exists and at least one of the three watershed fields now differs
    // from what it was estimated from; e.g. estimated from rainfall "800" with the field now "750"
    // gives true.
    return !m.estimatedRainfall.empty() &&
           (m.estimatedRainfall != w[trenching::rainfallMm].text ||
            m.estimatedSlope != w[trenching::slopePercent].text || m.estimatedCn2 != w[trenching::cn2].text);
}

const trenching::DesignerPanel* designerOnScreen(const WindowState& w) {
    static constexpr const trenching::DesignerPanel* kDesigners[] = {
        &trenching::kContinuousRectangular, &trenching::kContinuousTrapezoidal,
        &trenching::kStaggeredRectangular, &trenching::kStaggeredTrapezoidal};
    // First pass: a shown drawing wins, and the array's order settles which designer is taken if
    // more than one drawing is shown.
    for (const trenching::DesignerPanel* p : kDesigners)
        if (w[p->drawing].shown)
            return p;
    // Second pass: the input panel must be on screen and the shown state of the top-width field
    // must agree with the section, so a shown top-width field matches only a trapezoidal designer.
    for (const trenching::DesignerPanel* p : kDesigners) {
        const bool trapezoid = w[p->fields.topWidth].shown;
        if (w.onScreen(p->inputPanel) && trapezoid == (p->section == core::TrenchSection::Trapezoidal))
            return p;
    }
    return nullptr;
}

bool resultsStand(const WindowState& w, const trenching::DesignerPanel& p) {
    // Panel or drawing alone is not enough; the horizontal interval label must also hold text.
    return (w.onScreen(p.resultPanel) || w[p.drawing].shown) && !w[p.results.horizontalInterval].text.empty();
}

bool fitToPlantationUsed(const WindowState& w, const trenching::DesignerPanel& p) {
    if (w.onScreen(trenching::fitPanel))
        return true;
    int filled = 0;
    // Counts up to the shorter of the designer's options and the fit cells, and skips cells that
    // are empty or "0"; Calculate alone fills one cell, giving 1 and so false.
    for (std::size_t i = 0; i < p.options.size() && i < std::size(trenching::kFitOptionCells); ++i) {
        const std::string& cell = w[trenching::kFitOptionCells[i]].text;
        filled += !cell.empty() && cell != "0" ? 1 : 0;
    }
    return filled >= 2;
}

int controlOf(const Column& c, const tr::DesignerPanel* p) {
    // The member pointer picks the panel's field or result control; without a designer such a
    // column has no control, while other columns use their own fixed control.
    if (c.panelField)
        return p ? p->fields.*c.panelField : tr::kNoControl;
    if (c.panelResult)
        return p ? p->results.*c.panelResult : tr::kNoControl;
    return c.control;
}

// Both this and `labelOf` forward to `controlOf` with a non-null panel, so they give the same
// control.
int fieldOf(const Column& c, const tr::DesignerPanel& p) {
    return controlOf(c, &p);
}

int labelOf(const Column& c, const tr::DesignerPanel& p) {
    return controlOf(c, &p);
}

void readResults(const WindowState& w, const tr::DesignerPanel& p, RecordResults& r) {
    // Each figure slot is indexed by the column's figure and read from that figure's label on `p`.
    for (const Column* c : kFigureColumns)
        r.figures[static_cast<std::size_t>(*c->figure)] = w[labelOf(*c, p)].text;
    // The advice label is read only while its panel is open: a closed panel's text is stale.
    if (w.onScreen(tr::advicePanel))
        r.advice = w[columnWith(Role::Advice).control].text;
}

void readStatus(const WindowState& w, RecordResults& r) {
    const int line = columnWith(Role::Status).control;
    // Off-screen status is skipped, and so are prompts for the next press, so the record never
    // holds them.
    if (!w.onScreen(line))
        return;
    const std::string& status = w[line].text;
    if (!promptsTheNextPress(status))
        r.status = status;
}

DesignRecord readRecord(const WindowState& w) {
    DesignRecord record;
    const DesignMemory memory = memoryOf(w);
    // Watershed columns come from their own controls first.
    for (const Column* c : kInputColumns)
        if (onWatershedPage(*c))
            record.inputs[*c->input] = w[c->control].text;
    // The soil word comes from the remembered estimate: black soil gives the first word, other
    // soil the second.
    if (memory.soil)
        record.inputs[InputColumn::Soil] =
            wordOf(InputColumn::Soil, *memory.soil == core::SoilClass::BlackSoil ? 0 : 1);
    if (const tr::DesignerPanel* p = memory.designer) {
        record.inputs[InputColumn::Layout] =
            wordOf(InputColumn::Layout, p->layout == core::TrenchLayout::Continuous ? 0 : 1);
        record.inputs[InputColumn::Section] =
            wordOf(InputColumn::Section, p->section == core::TrenchSection::Rectangular ? 0 : 1);
        // Only trench-panel columns whose field is shown overwrite the inputs; a hidden field
        // leaves the earlier value, or leaves the column absent.
        for (const Column* c : kInputColumns) {
            const int field = onTrenchPanel(*c) ? fieldOf(*c, *p) : tr::kNoControl;
            if (field != tr::kNoControl && w[field].shown)
                record.inputs[*c->input] = w[field].text;
        }
        readResults(w, *p, record.results);
    } else {
        // Before a trench type only the runoff has figures.
        for (const Column* c : kFigureColumns)
            if (c->control != tr::kNoControl)
                record.results.figures[static_cast<std::size_t>(*c->figure)] = w[c->control].text;
    }
    readStatus(w, record.results);
    return record;
}

std::optional<Choices> choicesOf(const RecordInputs& inputs, std::string& why) {
    // All three are read, but `why` reports only the first failure in the order soil, layout,
    // section.
    const auto soil = choiceOf(inputs, InputColumn::Soil);
    const auto layout = choiceOf(inputs, InputColumn::Layout);
    const auto section = choiceOf(inputs, InputColumn::Section);
    if (!soil)
        why = badChoice(inputs, InputColumn::Soil);
    else if (!layout)
        why = badChoice(inputs, InputColumn::Layout);
    else if (!section)
        why = badChoice(inputs, InputColumn::Section);
    else
        return Choices{*soil, *layout, *section};
    return std::nullopt;
}

const Variant& variantOf(const Choices& c) {
    static const Variant variants[2][2] = {
        {{tr::kContinuousRectangular, tr::continuousRectangularButton},
         {tr::kContinuousTrapezoidal, tr::continuousTrapezoidalButton}},
        {{tr::kStaggeredRectangular, tr::staggeredRectangularButton},
         {tr::kStaggeredTrapezoidal, tr::staggeredTrapezoidalButton}},
    };
    // Rows are layout and columns are section; e.g. layout 1 with section 0 gives staggered
    // rectangular.
    return variants[c.layout][c.section];
}

void appendJoined(std::string& all, std::string_view text) {
    // The separator goes only between texts; "a" then "b" gives "a | b".
    if (!all.empty())
        all += kMessageSeparator;
    all += text;
}

bool promptsTheNextPress(std::string_view status) {
    return status == core::kClickCalculateStatus || status == core::kPressCalculateStatus ||
           status == core::kPressSecondCalculateStatus;
}

// Only the submit press can give a message: when the percentage and cost texts make `checkSubmit`
// a SilentStop, the message is the not-above-zero fault for the cost field.
std::optional<std::string> silentStopMessage(const WindowState& w, const tr::DesignerPanel& p, int control) {
    if (control != p.submit)
        return std::nullopt;
    const core::SubmitCheck check = core::checkSubmit(w[p.fields.percentage].text, w[p.fields.cost].text);
    if (!std::holds_alternative<core::SilentStop>(check))
        return std::nullopt;
    return core::inputFaultMessage(core::InputFault::NotAboveZero, fieldName(w.control(p.fields.cost)));
}

Press SessionDesignWindow::press(int control) {
    ClickOutcome outcome = session_.click(WindowId::designWindow, control);
    // A press is done only when the click finished and was neither refused nor failed; the
    // messages are moved out either way.
    const bool done = outcome.status == ClickOutcome::Status::Done && !outcome.refused && !outcome.failed;
    return {done, std::move(outcome.messages)};
}

namespace {

// A session's design window that keeps every message its presses showed.
class ShowingWindow : public SessionDesignWindow {
  public:
    ShowingWindow(Session& s, std::vector<Message>* shown) : SessionDesignWindow(s), shown_(shown) {}
    // Calls the base press, then appends all its messages in order; a null list keeps none.
    Press press(int control) {
        Press p = SessionDesignWindow::press(control);
        if (shown_)
            shown_->insert(shown_->end(), p.messages.begin(), p.messages.end());
        return p;
    }

  private:
    std::vector<Message>* shown_;
};

} // namespace

RecordResults designInSession(Session& session, const RecordInputs& inputs, std::vector<Message>* shown) {
    RecordResults result;
    // Bad chosen words return at once with the error filled in, before any window is made or
    // pressed.
    const auto choices = choicesOf(inputs, result.error);
    if (!choices)
        return result;
    ShowingWindow window(session, shown);
    designOnWindow(window, inputs, *choices, result);
    return result;
}

} // namespace screens::record
