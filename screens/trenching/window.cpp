// The design window: its frame, load step and the buttons that belong to no trench designer.

#include "screens/trenching/window.h"
#include "core/design_limits.h"
#include "core/designers/designer_start.h"
#include "screens/framework/windows.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/designer_steps.h"

#include <variant>

#include <array>
#include <span>

namespace screens {
namespace {
using namespace trenching;

constexpr std::array<ControlDef, Count> kControls = {{TRENCHING_CONTROLS(SCREENS_CONTROL_ROW)}};
const WindowDef kDef{.id = WindowId::designWindow,
                     .ident = kWindowIdent,
                     .name = "designWindow",
                     .caption = "TRENCHING",
                     .clientWidth = 12735,
                     .clientHeight = 9405,
                     .clientLeft = 165,
                     .clientTop = 555,
                     .controls = kControls,
                     .memorySlots = MemoryCount};

// What is hidden at load is hidden by the control table; the load step fills the lists in their
// order: the state list, the curve-number and soil-group lists, the redesign lists, the station lists.
void load(Action& a) {
    fillLookupLists(a);
    for (int list : {continuousRedesignChoice, staggeredRedesignChoice})
        for (std::string_view choice : kRedesignChoices)
            a.addItems(list, {choice});
    fillStationLists(a);
}

// --- REFRESH PAGE -------------------------------------------------------------------------------

// The designer in use starts over as its entry button would open it, with all the runoff to be
// trapped; a staggered gap and trench length follow REFRESH PAGE's own rule. The soil depth is not
// lifted off 60 here.
void resetDesigner(Action& a, const DesignerPanel& p) {
    openInputPanel(a, p);
    showStartWidths(a, p);
    a.setText(p.fields.percentage, core::limits::kWholeRunoffText);
    setStartingTrenchDepth(a, p);
    copyPlot(a, p);
    if (p.layout == core::TrenchLayout::Staggered) {
        const auto gap = core::refreshPageGapM(a.num(plantSpacingM));
        if (const auto* refusal = std::get_if<core::DesignRefusal>(&gap))
            a.refuse(refusal->text());
        setGapAndTrenchLength(a, p, std::get<core::DisplayedNumber>(gap));
    }
}

void refreshPage(Action& a) {
    a.hide({fitPanel});
    a.setText(fitMessage, "");
    for (int cell : kFitOptionCells)
        a.setText(cell, "0");
    a.hide({optionPanel});
    a.hide(kAllOptionButtons);
    // With no designer in use nothing is read, not even the soil depth.
    if (const DesignerPanel* inUse = designerInUse(a))
        resetDesigner(a, *inUse);
    a.hide(kAllTrenchDesignButtons);
    a.hide({staggeredResultBack, continuousResultBack, staggeredResultPanel, continuousResultPanel,
            harvestPanel, advicePanel, staggeredRectangularDrawing, staggeredTrapezoidalDrawing,
            staggeredTrapezoidalDrawingBack, continuousRedesignPanel});
    a.show(kStaggeredResultValues);
    a.show({staggeredTrapezoidalRedesignSubmit});
    a.hide({staggeredRectangularRedesignSubmit, refreshPageButton});
    a.setText(statusLine, "");
    // REFRESH PAGE is gone: the first field of the panel it reset, or of the page on screen.
    if (const auto first = a.firstOnScreen({continuousPercentTrapped, staggeredPercentTrapped, rainfallMm}))
        a.focus(*first);
}

// NO closes the advice with the button pressed; the design goes on at its drawing.
void declineAdvice(Action& a) {
    a.hide({advicePanel});
    if (const auto trenchDesign =
            a.firstOnScreen({continuousRectangularTrenchDesign, continuousTrapezoidalTrenchDesign,
                             staggeredRectangularTrenchDesign, staggeredTrapezoidalTrenchDesign}))
        a.focus(*trenchDesign);
}

constexpr ButtonPress kRunoffPresses[] = {
    {blackSoilButton, [](Action& a) { estimateRunoff(a, core::SoilClass::BlackSoil); }},
    {otherSoilButton, [](Action& a) { estimateRunoff(a, core::SoilClass::OtherSoil); }},
};

constexpr ButtonPress kPagePresses[] = {
    {refreshPageButton, refreshPage},
    {adviceNo, declineAdvice},
    {printOutputButton, [](Action& a) { a.print(); }},
};

std::span<const ButtonConcern> concerns() {
    static const std::array list{
        ButtonConcern{"runoff", kRunoffPresses},
        designerButtons(),
        continuousAdviceButtons(),
        continuousRedesignButtons(),
        fitToPlantationButtons(),
        staggeredAdviceButtons(),
        staggeredRedesignButtons(),
        staggeredFitButtons(),
        lookupButtons(),
        ButtonConcern{"page", kPagePresses},
    };
    return list;
}

void click(Action& a, int control) {
    pressButton(concerns(), a, control);
}

} // namespace

const WindowBehaviour& designWindow() {
    static const WindowBehaviour b{kDef, load, click, concerns()};
    return b;
}

} // namespace screens
