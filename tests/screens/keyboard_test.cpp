/*
 * Tests two keyboard rules of the screens. The first is `returnKeyIn`: given a window state and
 * the control holding the focus, it says whether Return moves the focus, presses a button or does
 * nothing. The second is `tabOrder`, which lists a window definition's focusable controls in the
 * order Tab visits them. Some Return tests open windows through a `Session` and click buttons to
 * reveal panels. Others build a `WindowState` straight from `designWindow().def` and set `shown`
 * flags by hand to reach layouts without a sequence of clicks. The tab-order tests read
 * definitions through `behaviourOf` and check slices, adjacencies and relative positions.
 */
#include "screens/framework/session.h"
#include "screens/framework/windows.h"
#include "screens/keyboard.h"
#include "screens/pit/pit_controls.h"
#include "screens/shell/shell_windows.h"
#include "screens/trenching/controls.h"
#include "tests/support/sessions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace screens;
namespace tr = screens::trenching;

namespace {

// Builds the expected answer for a control whose Return key presses `control`; `focus` below
// builds the answer for moving the focus there instead.
ReturnKey press(int control) {
    return {ReturnKey::Effect::Press, control};
}
ReturnKey focus(int control) {
    return {ReturnKey::Effect::Focus, control};
}
// A default-constructed `ReturnKey`. The tests expect `returnKeyIn` to give exactly this value
// wherever Return has no effect.
const ReturnKey nothing{};

// Fixture holding a session with the design window opened in the constructor. This is why
// `state()` can dereference `session.window` without a null check.
struct DesignWindow {
    Session session;
    DesignWindow() { session.open(WindowId::designWindow); }
    const WindowState& state() const { return *session.window(WindowId::designWindow); }
    // Asks against the current state each time, so a click between two calls can change the
    // answer.
    ReturnKey returnIn(int control) const { return returnKeyIn(state(), control); }
    void click(int control) {
        // A failed `ASSERT_EQ` inside this void helper returns only from `click`. The calling test
        // records the failure but goes on running.
        ASSERT_EQ(session.click(WindowId::designWindow, control).status, ClickOutcome::Status::Done);
    }
};

} // namespace

// Return in a watershed input moves the focus to the next input. It does not press anything.
TEST(ReturnKey, WatershedFieldsMoveOnInPageOrderAndTheLastToBlackSoil) {
    DesignWindow w;
    EXPECT_EQ(w.returnIn(tr::rainfallMm), focus(tr::slopePercent));
    EXPECT_EQ(w.returnIn(tr::cn2), focus(tr::soilDepthCm));
    EXPECT_EQ(w.returnIn(tr::plotLengthM), focus(tr::rowSpacingM)); // row to row comes before plant to plant
    EXPECT_EQ(w.returnIn(tr::rowSpacingM), focus(tr::plantSpacingM));
    // The last input hands the focus to the first soil button rather than pressing it.
    EXPECT_EQ(w.returnIn(tr::plantSpacingM), focus(tr::blackSoilButton));
}

// None of these controls has a Return rule, so each gets `nothing`.
TEST(ReturnKey, ListsLabelsButtonsAndHiddenFieldsDoNothing) {
    DesignWindow w;
    EXPECT_EQ(w.returnIn(tr::stateList), nothing); // the state list never picks an entry by Return
    EXPECT_EQ(w.returnIn(tr::landUseList), nothing);
    EXPECT_EQ(w.returnIn(tr::pageHeading), nothing);
    EXPECT_EQ(w.returnIn(tr::blackSoilButton), nothing);          // a button presses itself, not by this rule
    EXPECT_EQ(w.returnIn(tr::continuousPercentTrapped), nothing); // its panel is hidden at load
    // Indices outside the window, both below zero and one past the end, are answered with
    // `nothing` instead of being rejected.
    EXPECT_EQ(w.returnIn(-1), nothing);
    EXPECT_EQ(w.returnIn(w.state().size()), nothing);
}

// On the choice page, Return in the list presses the Enter button. The refresh button next to it
// gets no rule.
TEST(ReturnKey, TheChoiceListPressesEnterWithTheTextItShows) {
    Session session;
    session.open(WindowId::choicePage);
    const WindowState& choicePage = *session.window(WindowId::choicePage);
    EXPECT_EQ(returnKeyIn(choicePage, choice::choiceList), press(choice::enterButton));
    EXPECT_EQ(returnKeyIn(choicePage, choice::refreshButton), nothing);
}

// The continuous panel is hidden at load. Clicking a soil button and then a designer button
// reveals it before its fields can answer.
TEST(ReturnKey, ContinuousPanelPressesItsVisibleSubmitThenCalculate) {
    DesignWindow w;
    w.click(tr::blackSoilButton);             // Black soil
    w.click(tr::continuousRectangularButton); // continuous rectangular
    EXPECT_EQ(w.returnIn(tr::continuousPercentTrapped), press(tr::continuousRectangularSubmit));
    EXPECT_EQ(w.returnIn(tr::continuousCostPerCubicM), press(tr::continuousRectangularSubmit));
    w.click(tr::continuousRectangularSubmit); // Submit hands over to a Calculate at the same place
    // After Submit, the test finds the target by effect, visibility and caption rather than by id,
    // so any Calculate button that sits at Submit's place and is on screen passes.
    const ReturnKey afterSubmit = w.returnIn(tr::continuousWidthCm);
    EXPECT_EQ(afterSubmit.effect, ReturnKey::Effect::Press);
    EXPECT_NE(afterSubmit.control, tr::continuousRectangularSubmit);
    EXPECT_TRUE(w.state().onScreen(afterSubmit.control));
    EXPECT_EQ(w.state().control(afterSubmit.control).text, "Calculate");
}

// Same as the rectangular case, but the trapezoidal variant shows its own width fields and its own
// Submit.
TEST(ReturnKey, TrapezoidalPanelPressesItsOwnSubmit) {
    DesignWindow w;
    w.click(tr::blackSoilButton);
    w.click(tr::continuousTrapezoidalButton); // continuous trapezoidal
    EXPECT_EQ(w.returnIn(tr::continuousTopWidthCm), press(tr::continuousTrapezoidalSubmit));
    EXPECT_EQ(w.returnIn(tr::continuousBottomWidthCm), press(tr::continuousTrapezoidalSubmit));
    EXPECT_EQ(w.returnIn(tr::continuousWidthCm), nothing); // the rectangular width is hidden in this variant
}

// Works on a bare `WindowState`, with no session. It hides the watershed page and shows the
// staggered panel directly.
TEST(ReturnKey, StaggeredPanelPressesWhicheverButtonHoldsItsSubmitPlace) {
    WindowState window(designWindow().def);
    window[tr::watershedPage].shown = false;
    window[tr::staggeredPanel].shown = true;
    for (int button :
         {tr::staggeredRectangularSubmit, tr::staggeredTrapezoidalSubmit, tr::staggeredRectangularCalculate,
          tr::staggeredTrapezoidalCalculate, tr::staggeredTrapezoidalSecondCalculate}) {
        // Shows exactly one of the five buttons that can sit at the Submit place. Both staggered
        // fields must then press that one.
        for (int b : {tr::staggeredRectangularSubmit, tr::staggeredTrapezoidalSubmit,
                      tr::staggeredRectangularCalculate, tr::staggeredTrapezoidalCalculate,
                      tr::staggeredTrapezoidalSecondCalculate})
            window[b].shown = b == button;
        EXPECT_EQ(returnKeyIn(window, tr::staggeredPercentTrapped), press(button));
        EXPECT_EQ(returnKeyIn(window, tr::staggeredCostPerCubicM), press(button));
    }
    // The loop ends with only the second Calculate shown, so hiding it leaves none of the five
    // visible.
    window[tr::staggeredTrapezoidalSecondCalculate].shown = false; // none shown: Return does nothing
    EXPECT_EQ(returnKeyIn(window, tr::staggeredPercentTrapped), nothing);
}

// Runs the same walk for each staggered designer: entry button, Submit, then Calculate, with one
// field of the other shape staying hidden.
TEST(ReturnKey, StaggeredDesignersPressTheirOwnSubmitThenCalculate) {
    struct Case {
        int entry, submit, calculate, field, hiddenField;
    };
    // rectangular: the width field answers, the trapezoid's top does not; and the other way round
    for (const Case c :
         {Case{tr::staggeredRectangularButton, tr::staggeredRectangularSubmit,
               tr::staggeredRectangularCalculate, tr::staggeredWidthCm, tr::staggeredTopWidthCm},
          Case{tr::staggeredTrapezoidalButton, tr::staggeredTrapezoidalSubmit,
               tr::staggeredTrapezoidalCalculate, tr::staggeredTopWidthCm, tr::staggeredWidthCm}}) {
        DesignWindow w;
        w.click(tr::blackSoilButton);
        w.click(c.entry);
        EXPECT_EQ(w.returnIn(c.field), press(c.submit));
        EXPECT_EQ(w.returnIn(tr::staggeredGapM), press(c.submit));
        EXPECT_EQ(w.returnIn(c.hiddenField), nothing);
        // The cost field is filled before Submit. `click` asserts that each press completes.
        w.session.type(WindowId::designWindow, tr::staggeredCostPerCubicM, "100");
        w.click(c.submit);
        EXPECT_EQ(w.returnIn(tr::staggeredCostPerCubicM), press(c.calculate));
        w.click(c.calculate); // the result panel opens inside the input panel; its fields still answer
        // The trench length field belongs to the result panel opened by Calculate, yet Return
        // there still presses that Calculate.
        EXPECT_EQ(w.returnIn(tr::staggeredTrenchLengthM), press(c.calculate));
    }
}

// Shows the redesign panel and one redesign Submit by hand. The desired-value field then presses
// it, while the redesign choice control gets no rule.
TEST(ReturnKey, RedesignFieldPressesTheVisibleSubmit) {
    WindowState window(designWindow().def);
    window[tr::continuousRedesignPanel].shown = true;
    window[tr::continuousTrapezoidalRedesignSubmit].shown = true;
    EXPECT_EQ(returnKeyIn(window, tr::continuousDesiredValue),
              press(tr::continuousTrapezoidalRedesignSubmit));
    EXPECT_EQ(returnKeyIn(window, tr::continuousRedesignChoice), nothing);
}

// Every pit input checked here presses Estimate; `totalPits` gets no rule.
TEST(ReturnKey, PitFieldsPressEstimate) {
    Session s;
    s.open(WindowId::pitWindow);
    const WindowState& pitWindow = *s.window(WindowId::pitWindow);
    for (int field : {pit::rowSpacingM, pit::pitWidthCm, pit::plotWidthM})
        EXPECT_EQ(returnKeyIn(pitWindow, field), press(pit::estimateButton)) << field;
    EXPECT_EQ(returnKeyIn(pitWindow, pit::totalPits), nothing);
}

namespace {

// The part of a window's tab order from `first` to `last`, both included.
std::vector<int> tabOrderFrom(const WindowDef& def, int first, int last) {
    // Searches for `last` only from `first` onward. If `first` is missing, or `last` is missing or
    // comes before `first`, the result is empty. Example: order {3,5,7,9} with first 5 and last 9
    // gives {5,7,9}; first 9 and last 5 gives {}.
    const std::vector<int> order = tabOrder(def);
    const auto from = std::find(order.begin(), order.end(), first);
    const auto to = std::find(from, order.end(), last);
    return to == order.end() ? std::vector<int>{} : std::vector<int>(from, to + 1);
}

// Reads the static definition behind a window id, with no session or state involved.
const WindowDef& tableOf(WindowId id) {
    return behaviourOf(id).def;
}

} // namespace

// The watershed inputs and the soil and trench buttons must form one contiguous run of the tab
// order, in exactly this sequence.
TEST(TabOrder, WatershedPageIsReadColumnByColumnFromTheInputsToTheSoilAndTrenchButtons) {
    const WindowDef& def = tableOf(WindowId::designWindow);
    const std::vector<int> inputs = {tr::rainfallMm,
                                     tr::slopePercent,
                                     tr::cn2,
                                     tr::soilDepthCm,
                                     tr::plotWidthM,
                                     tr::plotLengthM,
                                     tr::rowSpacingM,
                                     tr::plantSpacingM,
                                     tr::blackSoilButton,
                                     tr::otherSoilButton,
                                     tr::continuousRectangularButton,
                                     tr::staggeredRectangularButton,
                                     tr::continuousTrapezoidalButton,
                                     tr::staggeredTrapezoidalButton};
    EXPECT_EQ(tabOrderFrom(def, tr::rainfallMm, tr::staggeredTrapezoidalButton), inputs);
    // then the rainfall-station block, then the curve-number block and the soil-group finder
    const std::vector<int> order = tabOrder(def);
    // Returns a control's position in the tab order. A control that is absent gets `order.size()`.
    const auto at = [&](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    // The rainfall-station block starts immediately after the last trench button. Its later
    // controls are only checked for relative order.
    EXPECT_EQ(at(tr::stateList), at(tr::staggeredTrapezoidalButton) + 1);
    EXPECT_LT(at(tr::stateList), at(tr::stateSubmit));
    EXPECT_LT(at(tr::stateSubmit), at(tr::fourYearStations));
    EXPECT_LT(at(tr::fourYearStations), at(tr::determineRainfallButton));
    EXPECT_EQ(
        tabOrderFrom(def, tr::landUseList, tr::coverListsRefreshButton),
        (std::vector<int>{tr::landUseList, tr::treatmentList, tr::hydrologicConditionList, tr::soilGroupList,
                          tr::determineCurveNumberButton, tr::runoffPotentialList, tr::soilTypeList,
                          tr::infiltrationRateList, tr::findSoilGroupButton, tr::coverListsRefreshButton}));
}

// Checks one contiguous run for the continuous panel, then the relative order of the window's
// blocks below it.
TEST(TabOrder, ATrenchPanelIsReadTopDownThenTheToolsAndButtonsOfTheWindowBelowIt) {
    const WindowDef& def = tableOf(WindowId::designWindow);
    // the buttons at the Submit place follow the fields; the result panel's Back follows them
    EXPECT_EQ(tabOrderFrom(def, tr::continuousPercentTrapped, tr::continuousResultBack),
              (std::vector<int>{tr::continuousPercentTrapped, tr::continuousWidthCm, tr::continuousTopWidthCm,
                                tr::continuousBottomWidthCm, tr::continuousDepthCm, tr::continuousPlotWidthM,
                                tr::continuousPlotLengthM, tr::continuousCostPerCubicM,
                                tr::continuousRectangularSubmit, tr::continuousTrapezoidalSubmit,
                                tr::continuousRectangularCalculate, tr::continuousRectangularSecondCalculate,
                                tr::continuousTrapezoidalCalculate, tr::continuousTrapezoidalSecondCalculate,
                                tr::continuousResultBack}));
    const std::vector<int> order = tabOrder(def);
    const auto at = [&](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    // down the window: advice, redesign, Trench Design, Print Output, options, REFRESH PAGE
    EXPECT_LT(at(tr::continuousResultBack), at(tr::adviceNo));
    EXPECT_LT(at(tr::adviceNo), at(tr::continuousDesiredValue));
    // The redesign choice directly follows the desired-value field.
    EXPECT_EQ(at(tr::continuousRedesignChoice), at(tr::continuousDesiredValue) + 1);
    EXPECT_LT(at(tr::continuousTrapezoidalRedesignSubmit), at(tr::continuousRectangularTrenchDesign));
    EXPECT_LT(at(tr::continuousRectangularTrenchDesign), at(tr::printOutputButton));
    EXPECT_LT(at(tr::printOutputButton), at(tr::continuousRectangularOption1));
    EXPECT_LT(at(tr::continuousRectangularOption1), at(tr::refreshPageButton));
}

// For each window, the sorted tab order must equal the indices of every control of kind Field,
// List, Button or Document. The comparison catches duplicates, omissions and extra controls alike.
TEST(TabOrder, HoldsEveryControlThatTakesTheFocusOnceAndNothingElse) {
    for (WindowId id : support::kEveryWindow) {
        const WindowDef& def = tableOf(id);
        std::vector<int> order = tabOrder(def);
        std::vector<int> expected;
        for (std::size_t i = 0; i < def.controls.size(); ++i) {
            const Kind k = def.controls[i].kind;
            if (k == Kind::Field || k == Kind::List || k == Kind::Button || k == Kind::Document)
                expected.push_back(static_cast<int>(i));
        }
        // Sorting drops the tab sequence so that only membership and multiplicity are compared
        // with `expected`, which is built in index order.
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, expected) << def.ident;
    }
}

// These two windows are checked against their whole tab order, not a slice.
TEST(TabOrder, PitWindowAndChoicePageFollowTheirInputs) {
    EXPECT_EQ(
        tabOrder(tableOf(WindowId::pitWindow)),
        (std::vector<int>{pit::rowSpacingM, pit::plantSpacingM, pit::soilDepthCm, pit::pitLengthCm,
                          pit::pitWidthCm, pit::pitDepthCm, pit::earthworkCostRsPerM3, pit::plotLengthM,
                          pit::plotWidthM, pit::estimateButton, pit::refreshButton, pit::printOutputButton}));
    EXPECT_EQ(tabOrder(tableOf(WindowId::choicePage)),
              (std::vector<int>{choice::choiceList, choice::enterButton, choice::refreshButton,
                                choice::operationalManualButton}));
}
