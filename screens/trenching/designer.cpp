// The trench designers' buttons on the design window, written once for the four variants against
// the description of their panels (designer_panel.h): the entry buttons of the watershed page,
// Submit and Calculate, the layout drawings with their BACK buttons, and Back from the result panel
// to the watershed page. The arithmetic is core's (continuous_design.h, staggered_design.h); these
// handlers read the field texts, call it and lay out the answer.

#include "core/design_limits.h"
#include "core/designers/continuous_design.h"
#include "core/designers/designer_start.h"
#include "core/designers/staggered_design.h"
#include "screens/framework/buttons.h"
#include "screens/framework/checks.h"
#include "screens/trenching/calculation.h"
#include "screens/trenching/designer_results.h"
#include "screens/trenching/designer_steps.h"
#include "screens/trenching/window.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace screens {
namespace {
using namespace trenching;
using core::TrenchLayout;
using core::TrenchSection;

constexpr std::string_view kNoChoice = "Select";

// --- entering the designer ------------------------------------------------------------------------

void liftSoilDepthOffSixty(Action& a) {
    if (const auto lifted = core::soilDepthLiftedOffSixty(a.num(soilDepthCm)))
        a.setText(soilDepthCm, *lifted);
}

// A trench-type button of the watershed page. The row-to-row spacing is not read here.
void enter(Action& a, const DesignerPanel& p) {
    refuseStaleRunoff(a);
    openInputPanel(a, p);
    showStartWidths(a, p);
    liftSoilDepthOffSixty(a);
    setStartingTrenchDepth(a, p);
    copyPlot(a, p);
    if (p.layout == TrenchLayout::Staggered)
        setGapAndTrenchLength(a, p,
                              orRefuse(a, p, core::staggeredOpeningGapM(p.section, a.num(plantSpacingM))));
    a.hide(kAllTrenchDesignButtons);
    a.setText(pageHeading, p.inputPanelHeading);
    a.focus(p.fields.percentage); // the button pressed is gone with the watershed page
}

// --- Submit ---------------------------------------------------------------------------------------

// Checks the percentage and the cost; when they pass, the designer's Calculate takes Submit's place.
// A cost of zero or below: nothing happens.
void submit(Action& a, const DesignerPanel& p) {
    const core::SubmitCheck check = core::checkSubmit(a.text(p.fields.percentage), a.text(p.fields.cost));
    if (const auto* bad = std::get_if<core::NotANumber<core::DesignField>>(&check))
        a.refuseNotANumber(fieldOf(p, bad->field));
    if (const auto* stop = std::get_if<core::DesignStop>(&check))
        return showStop(a, p, *stop);
    if (const auto* ready = std::get_if<core::SubmitReady>(&check)) {
        a.show({p.calculate});
        a.hide({p.submit});
        continuous::showStatus(a, ready->statusLine);
        a.focus(p.calculate); // it takes Submit's place, the next step
    }
}

// --- Calculate: the steps both layouts take ---------------------------------------------------------

void showOnly(Action& a, ControlGroup place, int shown) {
    a.hide(place);
    a.show({shown});
}

// Soils of 60 cm and more leave the continuous trapezoid room for two fit-to-plantation options,
// shallower ones for four; every other designer offers all of its options.
void offerOptions(Action& a, const DesignerPanel& p) {
    a.show({optionPanel});
    if (p.layout == TrenchLayout::Continuous && p.section == TrenchSection::Trapezoidal &&
        a.num(soilDepthCm) >= core::limits::kWorkingDepthCm) {
        a.show({continuousTrapezoidalOption1, continuousTrapezoidalOption2});
        a.hide({continuousTrapezoidalOption3, continuousTrapezoidalOption4});
        return;
    }
    a.show(p.options);
}

// --- Calculate, the advice of each layout ---------------------------------------------------------------

int adviceButton(const DesignerPanel& p, core::AdviceAction action) {
    return action == core::AdviceAction::ModifyTrenchDimensions ? p.modifyDimensions : p.modifyRunoffComputed;
}

int adviceButton(const DesignerPanel& p, core::StaggeredAdviceAction action) {
    switch (action) {
    case core::StaggeredAdviceAction::ModifyTrenchDimensions: return p.modifyDimensions;
    case core::StaggeredAdviceAction::ModifyRunoffFixed: return p.modifyRunoffFixed;
    case core::StaggeredAdviceAction::ModifyRunoffComputed: return p.modifyRunoffComputed;
    }
    return p.modifyDimensions;
}

// The advice panel offers one action button and hides the others, or leaves them as they were; each
// layout's advice names its buttons by its own actions.
template <typename Advice> void applyAdvice(Action& a, const DesignerPanel& p, const Advice& advice) {
    if (advice.panelShown)
        a.show({advicePanel});
    else
        a.hide({advicePanel});
    if (advice.action)
        showOnly(a, kAllModifyButtons, adviceButton(p, *advice.action));
    if (advice.text)
        a.setText(adviceMessage, *advice.text);
}

// --- Calculate, continuous ----------------------------------------------------------------------------

void calculateContinuous(Action& a, const DesignerPanel& p) {
    if (continuous::stoppedByPercentage(a))
        return;
    showResultView(a, p);

    const core::ContinuousDesignResult r =
        orRefuse(a, p, core::designContinuous(continuous::designInputs(a, p.section)));
    writeDesign(a, p, r, r.trenchCount);
    // A bottom wider than the top is warned about; the results stand all the same.
    if (r.bottomWidthWarning)
        showMessage(a, p, *r.bottomWidthWarning);
    applyAdvice(a, p, r.advice);
    a.setText(statusLine, "");
    offerWayOut(a, p);
    offerOptions(a, p);
    // The fit-to-plantation cell of the option the design itself stands for.
    a.setText(p.section == TrenchSection::Rectangular ? fitOption3AreaPercent : fitOption2AreaPercent,
              a.text(surfaceAreaPercent));
}

// --- Calculate, staggered -----------------------------------------------------------------------------

void calculateStaggered(Action& a, const DesignerPanel& p) {
    if (stoppedByPercentage(a, p))
        return;
    showResultView(a, p);

    const core::StaggeredResult r = orRefuse(a, p, core::designStaggered(staggeredInputs(a, p)));
    writeStaggeredDesign(a, p, r);
    writeStatus(a, r.statusLine);
    applyAdvice(a, p, r.advice);
    offerWayOut(a, p);
    offerOptions(a, p);
}

void calculate(Action& a, const DesignerPanel& p) {
    if (p.layout == TrenchLayout::Continuous)
        calculateContinuous(a, p);
    else
        calculateStaggered(a, p);
}

// --- the layout drawings ----------------------------------------------------------------------------

// Everything but the drawing makes way for it.
void openDrawing(Action& a, const DesignerPanel& p) {
    a.hide({optionPanel, fitPanel});
    a.show({p.drawing, p.drawingBack});
    a.hide({advicePanel, continuousPanel, staggeredPanel, runoffPanel, staggeredResultPanel,
            continuousResultPanel, harvestPanel, continuousRedesignPanel, staggeredRedesignPanel,
            p.drawingHiddenWithIt});
    a.hide({p.trenchDesign, refreshPageButton});
    a.setText(pageHeading, p.layoutHeading);
    a.focus(p.drawingBack);
}

// Back to the results; the advice and fit-to-plantation panels stay hidden.
void backFromDrawing(Action& a, const DesignerPanel& p) {
    a.show({optionPanel});
    a.hide(p.drawingsHiddenByBack);
    a.hide({p.drawingBack});
    a.show({p.inputPanel});
    if (p.backRestoresSharedPlaces)
        a.show(p.results.shownByCalculate);
    a.show({p.resultPanel, harvestPanel, p.redesignPanel});
    a.hide({p.otherRedesignPanel});
    if (p.backRestoresSharedPlaces)
        showSharedButtons(a, p);
    else
        a.show({p.trenchDesign});
    a.show({refreshPageButton});
    a.setText(pageHeading, p.backHeading);
    a.focus(p.trenchDesign); // where the user left the design for the drawing
}

// --- Back to the watershed page -------------------------------------------------------------------

// The designer's fields start over; the plot fields (and the gap and trench length) keep their
// texts, so the next entry copies or keeps them by its own rule, and the next Submit asks for a cost.
void resetDesignerFields(Action& a, const DesignerPanel& p) {
    a.setText(p.fields.percentage, core::limits::kWholeRunoffText);
    a.setText(p.fields.width, "");
    a.setText(p.fields.depth, core::limits::kStartTrenchDepthText);
    a.setText(p.fields.topWidth, "");
    a.setText(p.fields.bottomWidth, "");
    a.setText(p.fields.cost, "");
    a.setText(p.redesignValue, "");
    a.setText(p.redesignList, kNoChoice);
}

void backToWatershedPage(Action& a, const DesignerPanel& p) {
    a.hide({fitPanel});
    a.show({watershedPage});
    a.hide({continuousPanel, staggeredPanel, harvestPanel, continuousRedesignPanel, staggeredRedesignPanel,
            runoffPanel, advicePanel});
    a.hide(p.calculatesHiddenByBack);
    a.hide(kAllTrenchDesignButtons);
    // The trench types come back with the next runoff estimate.
    a.hide(kTrenchTypeChoice);
    a.hide({statusLine, optionPanel});
    a.hide(kAllOptionButtons);
    resetDesignerFields(a, p);
    a.hide({p.resultPanel});
    a.show({blackSoilButton, otherSoilButton});
    if (const auto sixty = core::soilDepthRestoredToSixty(a.text(soilDepthCm)))
        a.setText(soilDepthCm, *sixty);
    a.hide({refreshPageButton});
    a.setText(pageHeading, kWatershedHeading);
    for (int optionCell : kFitOptionCells)
        a.setText(optionCell, "0");
    a.focus(rainfallMm);
}

// --- which designer a button belongs to ---------------------------------------------------------------

// Each designer's buttons run the shared steps on that designer's panel.
template <const DesignerPanel& P>
constexpr ButtonPress kDesignerPresses[] = {
    {P.submit, [](Action& a) { submit(a, P); }},
    {P.calculate, [](Action& a) { calculate(a, P); }},
    {P.trenchDesign, [](Action& a) { openDrawing(a, P); }},
    {P.drawingBack, [](Action& a) { backFromDrawing(a, P); }},
};

constexpr ButtonPress kEntryAndBackPresses[] = {
    {continuousRectangularButton, [](Action& a) { enter(a, kContinuousRectangular); }},
    {continuousTrapezoidalButton, [](Action& a) { enter(a, kContinuousTrapezoidal); }},
    {staggeredRectangularButton, [](Action& a) { enter(a, kStaggeredRectangular); }},
    {staggeredTrapezoidalButton, [](Action& a) { enter(a, kStaggeredTrapezoidal); }},
    // Each layout's Back leaves its own designer; the section does not matter there.
    {kContinuousRectangular.resultBack, [](Action& a) { backToWatershedPage(a, kContinuousRectangular); }},
    {kStaggeredRectangular.resultBack, [](Action& a) { backToWatershedPage(a, kStaggeredRectangular); }},
};

// The four designers' own buttons, then the entry buttons and the two Backs, as one list.
constexpr auto kPresses = [] {
    std::array<ButtonPress, 4 * 4 + std::size(kEntryAndBackPresses)> all{};
    std::size_t n = 0;
    for (const auto& list : {std::span<const ButtonPress>(kDesignerPresses<kContinuousRectangular>),
                             std::span<const ButtonPress>(kDesignerPresses<kContinuousTrapezoidal>),
                             std::span<const ButtonPress>(kDesignerPresses<kStaggeredRectangular>),
                             std::span<const ButtonPress>(kDesignerPresses<kStaggeredTrapezoidal>),
                             std::span<const ButtonPress>(kEntryAndBackPresses)})
        for (const ButtonPress& b : list)
            all[n++] = b;
    return all;
}();

} // namespace

ButtonConcern designerButtons() {
    return {"trench designers", kPresses};
}

} // namespace screens
