#include "screens/keyboard.h"

#include "screens/pit/pit_controls.h"
#include "screens/shell/shell_windows.h"
#include "screens/trenching/controls.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <tuple>

namespace screens {
namespace {

// The buttons that share the Submit place of a panel; at most one of them is on screen.
constexpr int kContinuousSubmitPlace[] = {
    trenching::continuousRectangularSubmit,    trenching::continuousTrapezoidalSubmit,
    trenching::continuousRectangularCalculate, trenching::continuousRectangularSecondCalculate,
    trenching::continuousTrapezoidalCalculate, trenching::continuousTrapezoidalSecondCalculate};
constexpr int kStaggeredSubmitPlace[] = {
    trenching::staggeredRectangularSubmit, trenching::staggeredTrapezoidalSubmit,
    trenching::staggeredRectangularCalculate, trenching::staggeredTrapezoidalCalculate,
    trenching::staggeredTrapezoidalSecondCalculate};
constexpr int kContinuousRedesignSubmit[] = {trenching::continuousRectangularRedesignSubmit,
                                             trenching::continuousTrapezoidalRedesignSubmit};
constexpr int kStaggeredRedesignSubmit[] = {trenching::staggeredRectangularRedesignSubmit,
                                            trenching::staggeredTrapezoidalRedesignSubmit};
constexpr int kPitEstimate[] = {pit::estimateButton};

// A panel whose fields answer Return with a press of the one of its buttons that is on screen.
struct DefaultButtons {
    WindowId window;
    int panel;
    std::span<const int> buttons;
};

constexpr DefaultButtons kDefaultButtons[] = {
    {WindowId::designWindow, trenching::continuousPanel, kContinuousSubmitPlace},
    {WindowId::designWindow, trenching::staggeredPanel, kStaggeredSubmitPlace},
    {WindowId::designWindow, trenching::continuousRedesignPanel, kContinuousRedesignSubmit},
    {WindowId::designWindow, trenching::staggeredRedesignPanel, kStaggeredRedesignSubmit},
    {WindowId::pitWindow, pit::inputPanel, kPitEstimate},
};

// A list whose text a button of its window acts on: Return there presses that button with the text as
// it stands, and so still picks no entry.
struct ListButton {
    WindowId window;
    int list;
    int button;
};

constexpr ListButton kListButtons[] = {
    {WindowId::choicePage, choice::choiceList, choice::enterButton},
};

ReturnKey pressForList(const WindowState& window, int list) {
    for (const ListButton& l : kListButtons)
        if (l.window == window.def().id && l.list == list && window.onScreen(l.button))
            return {ReturnKey::Effect::Press, l.button};
    return {};
}

// The watershed inputs in the order the page lists them, then the button that goes on from them.
constexpr int kWatershedFields[] = {trenching::rainfallMm,  trenching::slopePercent, trenching::cn2,
                                    trenching::soilDepthCm, trenching::plotWidthM,   trenching::plotLengthM,
                                    trenching::rowSpacingM, trenching::plantSpacingM};
constexpr int kAfterWatershedFields = trenching::blackSoilButton;

ReturnKey pressFirstOnScreen(const WindowState& window, std::span<const int> buttons) {
    for (int button : buttons)
        if (window.onScreen(button))
            return {ReturnKey::Effect::Press, button};
    return {};
}

ReturnKey nextWatershedField(const WindowState& window, int field) {
    const int* at = std::find(std::begin(kWatershedFields), std::end(kWatershedFields), field);
    for (++at; at != std::end(kWatershedFields); ++at)
        if (window.onScreen(*at))
            return {ReturnKey::Effect::Focus, *at};
    if (window.onScreen(kAfterWatershedFields))
        return {ReturnKey::Effect::Focus, kAfterWatershedFields};
    return {};
}

bool isWatershedField(const WindowState& window, int control) {
    return window.def().id == WindowId::designWindow &&
           std::find(std::begin(kWatershedFields), std::end(kWatershedFields), control) !=
               std::end(kWatershedFields);
}

// A panel laid out in columns: the left edges, in twips, where a new column starts.
struct ReadingColumns {
    WindowId window;
    int panel;
    std::span<const int> edges;
};

// The watershed page: the watershed inputs with the soil and trench-type buttons under them, the
// rainfall-station block, then the curve-number block with the soil-group finder; the edges are
// those of the blocks' frames.
constexpr int kWatershedColumnEdges[] = {3600, 6900};
constexpr ReadingColumns kReadingColumns[] = {
    {WindowId::designWindow, trenching::watershedPage, kWatershedColumnEdges},
};

int readingColumn(const WindowDef& def, int panel, const ControlDef& c) {
    for (const ReadingColumns& r : kReadingColumns)
        if (r.window == def.id && r.panel == panel)
            return static_cast<int>(std::count_if(r.edges.begin(), r.edges.end(),
                                                  [&](int edge) { return c.place.left >= edge; }));
    return 0;
}

bool takesTheFocus(Kind k) {
    return k == Kind::Field || k == Kind::List || k == Kind::Button || k == Kind::Document;
}

// The controls a panel (or the window, kOnWindow) holds directly, in reading order; controls at one
// place keep the table's order.
std::vector<int> readingOrder(const WindowDef& def, int panel) {
    std::vector<int> held;
    for (std::size_t id = 0; id < def.controls.size(); ++id)
        if (def.controls[id].parent == panel)
            held.push_back(static_cast<int>(id));
    const auto key = [&](int id) {
        const ControlDef& c = def.controls[static_cast<std::size_t>(id)];
        return std::tuple(readingColumn(def, panel, c), c.place.top, c.place.left);
    };
    std::stable_sort(held.begin(), held.end(), [&](int a, int b) { return key(a) < key(b); });
    return held;
}

void appendTabOrder(const WindowDef& def, int panel, std::vector<int>& order) {
    for (int id : readingOrder(def, panel)) {
        const Kind kind = def.controls[static_cast<std::size_t>(id)].kind;
        if (kind == Kind::Panel)
            appendTabOrder(def, id, order);
        else if (takesTheFocus(kind))
            order.push_back(id);
    }
}

} // namespace

std::vector<int> tabOrder(const WindowDef& def) {
    std::vector<int> order;
    appendTabOrder(def, kOnWindow, order);
    return order;
}

ReturnKey returnKeyIn(const WindowState& window, int control) {
    if (!window.has(control) || !window.onScreen(control))
        return {};
    if (window.control(control).kind == Kind::List)
        return pressForList(window, control);
    if (window.control(control).kind != Kind::Field)
        return {};
    if (isWatershedField(window, control))
        return nextWatershedField(window, control);
    for (const DefaultButtons& d : kDefaultButtons)
        if (d.window == window.def().id && window.control(control).parent == d.panel)
            return pressFirstOnScreen(window, d.buttons);
    return {};
}

} // namespace screens
