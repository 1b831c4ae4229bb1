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

ReturnKey press(int control) {
    return {ReturnKey::Effect::Press, control};
}
ReturnKey focus(int control) {
    return {ReturnKey::Effect::Focus, control};
}
const ReturnKey nothing{};

struct DesignWindow {
    Session session;
    DesignWindow() { session.open(WindowId::Trenching); }
    const WindowState& state() const { return *session.window(WindowId::Trenching); }
    ReturnKey returnIn(int control) const { return returnKeyIn(state(), control); }
    void click(int control) {
        ASSERT_EQ(session.click(WindowId::Trenching, control).status, ClickOutcome::Status::Done);
    }
};

} // namespace

TEST(ReturnKey, WatershedFieldsMoveOnInPageOrderAndTheLastToBlackSoil) {
    DesignWindow w;
    EXPECT_EQ(w.returnIn(tr::Text1), focus(tr::Text4));
    EXPECT_EQ(w.returnIn(tr::Text9), focus(tr::Text24));
    EXPECT_EQ(w.returnIn(tr::Text26), focus(tr::Text28)); // row to row comes before plant to plant
    EXPECT_EQ(w.returnIn(tr::Text28), focus(tr::Text27));
    EXPECT_EQ(w.returnIn(tr::Text27), focus(tr::Command2));
}

TEST(ReturnKey, ListsLabelsButtonsAndHiddenFieldsDoNothing) {
    DesignWindow w;
    EXPECT_EQ(w.returnIn(tr::Combo1), nothing); // the state list never picks an entry by Return
    EXPECT_EQ(w.returnIn(tr::Combo2), nothing);
    EXPECT_EQ(w.returnIn(tr::Label1), nothing);
    EXPECT_EQ(w.returnIn(tr::Command2), nothing); // a button presses itself, not by this rule
    EXPECT_EQ(w.returnIn(tr::Text8), nothing);    // its panel is hidden at load
    EXPECT_EQ(w.returnIn(-1), nothing);
    EXPECT_EQ(w.returnIn(w.state().size()), nothing);
}

TEST(ReturnKey, ContinuousPanelPressesItsVisibleSubmitThenCalculate) {
    DesignWindow w;
    w.click(tr::Command2);  // Black soil
    w.click(tr::Command12); // continuous rectangular
    EXPECT_EQ(w.returnIn(tr::Text8), press(tr::Command43));
    EXPECT_EQ(w.returnIn(tr::Text5), press(tr::Command43));
    w.click(tr::Command43); // Submit hands over to a Calculate at the same place
    const ReturnKey afterSubmit = w.returnIn(tr::Text2);
    EXPECT_EQ(afterSubmit.effect, ReturnKey::Effect::Press);
    EXPECT_NE(afterSubmit.control, tr::Command43);
    EXPECT_TRUE(w.state().onScreen(afterSubmit.control));
    EXPECT_EQ(w.state().control(afterSubmit.control).text, "Calculate");
}

TEST(ReturnKey, TrapezoidalPanelPressesItsOwnSubmit) {
    DesignWindow w;
    w.click(tr::Command2);
    w.click(tr::Command19); // continuous trapezoidal
    EXPECT_EQ(w.returnIn(tr::Text22), press(tr::Command44));
    EXPECT_EQ(w.returnIn(tr::Text23), press(tr::Command44));
    EXPECT_EQ(w.returnIn(tr::Text2), nothing); // the rectangular width is hidden in this variant
}

TEST(ReturnKey, StaggeredPanelPressesWhicheverButtonHoldsItsSubmitPlace) {
    WindowState window(designWindow().def);
    window[tr::Picture1].shown = false;
    window[tr::Picture2].shown = true;
    for (int button : {tr::Command18, tr::Command45, tr::Command9, tr::Command21, tr::Command53}) {
        for (int b : {tr::Command18, tr::Command45, tr::Command9, tr::Command21, tr::Command53})
            window[b].shown = b == button;
        EXPECT_EQ(returnKeyIn(window, tr::Text10), press(button));
        EXPECT_EQ(returnKeyIn(window, tr::Text13), press(button));
    }
    window[tr::Command53].shown = false; // none shown: Return does nothing
    EXPECT_EQ(returnKeyIn(window, tr::Text10), nothing);
}

TEST(ReturnKey, StaggeredDesignersPressTheirOwnSubmitThenCalculate) {
    struct Case {
        int entry, submit, calculate, field, hiddenField;
    };
    // rectangular: the width field answers, the trapezoid's top does not; and the other way round
    for (const Case c : {Case{tr::Command13, tr::Command18, tr::Command9, tr::Text16, tr::Text20},
                         Case{tr::Command20, tr::Command45, tr::Command21, tr::Text20, tr::Text16}}) {
        DesignWindow w;
        w.click(tr::Command2);
        w.click(c.entry);
        EXPECT_EQ(w.returnIn(c.field), press(c.submit));
        EXPECT_EQ(w.returnIn(tr::Text11), press(c.submit));
        EXPECT_EQ(w.returnIn(c.hiddenField), nothing);
        w.session.type(WindowId::Trenching, tr::Text13, "100");
        w.click(c.submit);
        EXPECT_EQ(w.returnIn(tr::Text13), press(c.calculate));
        w.click(c.calculate); // the result panel opens inside the input panel; its fields still answer
        EXPECT_EQ(w.returnIn(tr::Text18), press(c.calculate));
    }
}

TEST(ReturnKey, RedesignFieldPressesTheVisibleSubmit) {
    WindowState window(designWindow().def);
    window[tr::Picture8].shown = true;
    window[tr::Command27].shown = true;
    EXPECT_EQ(returnKeyIn(window, tr::Text7), press(tr::Command27));
    EXPECT_EQ(returnKeyIn(window, tr::Combo9), nothing);
}

TEST(ReturnKey, PitFieldsPressEstimate) {
    Session s;
    s.open(WindowId::Form2);
    const WindowState& pitWindow = *s.window(WindowId::Form2);
    for (int field : {pit::Text1, pit::Text5, pit::Text9})
        EXPECT_EQ(returnKeyIn(pitWindow, field), press(pit::Command1)) << field;
    EXPECT_EQ(returnKeyIn(pitWindow, pit::Label6), nothing);
}

namespace {

// The part of a window's tab order from `first` to `last`, both included.
std::vector<int> tabOrderFrom(const WindowDef& def, int first, int last) {
    const std::vector<int> order = tabOrder(def);
    const auto from = std::find(order.begin(), order.end(), first);
    const auto to = std::find(from, order.end(), last);
    return to == order.end() ? std::vector<int>{} : std::vector<int>(from, to + 1);
}

const WindowDef& tableOf(WindowId id) {
    return behaviourOf(id).def;
}

} // namespace

TEST(TabOrder, WatershedPageIsReadColumnByColumnFromTheInputsToTheSoilAndTrenchButtons) {
    const WindowDef& def = tableOf(WindowId::Trenching);
    const std::vector<int> inputs = {tr::Text1,     tr::Text4,     tr::Text9,     tr::Text24,   tr::Text25,
                                     tr::Text26,    tr::Text28,    tr::Text27,    tr::Command2, tr::Command3,
                                     tr::Command12, tr::Command13, tr::Command19, tr::Command20};
    EXPECT_EQ(tabOrderFrom(def, tr::Text1, tr::Command20), inputs);
    // then the rainfall-station block, then the curve-number block and the soil-group finder
    const std::vector<int> order = tabOrder(def);
    const auto at = [&](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    EXPECT_EQ(at(tr::Combo1), at(tr::Command20) + 1);
    EXPECT_LT(at(tr::Combo1), at(tr::Command56));
    EXPECT_LT(at(tr::Command56), at(tr::Combo10));
    EXPECT_LT(at(tr::Combo10), at(tr::Command10));
    EXPECT_EQ(tabOrderFrom(def, tr::Combo2, tr::cOMMAND36),
              (std::vector<int>{tr::Combo2, tr::Combo3, tr::Combo4, tr::Combo5, tr::Command15, tr::Combo6,
                                tr::Combo7, tr::Combo8, tr::Command6, tr::cOMMAND36}));
}

TEST(TabOrder, ATrenchPanelIsReadTopDownThenTheToolsAndButtonsOfTheWindowBelowIt) {
    const WindowDef& def = tableOf(WindowId::Trenching);
    // the buttons at the Submit place follow the fields; the result panel's Back follows them
    EXPECT_EQ(tabOrderFrom(def, tr::Text8, tr::Command8),
              (std::vector<int>{tr::Text8, tr::Text2, tr::Text22, tr::Text23, tr::Text3, tr::Text6,
                                tr::Text17, tr::Text5, tr::Command43, tr::Command44, tr::Command5,
                                tr::Command50, tr::Command23, tr::Command52, tr::Command8}));
    const std::vector<int> order = tabOrder(def);
    const auto at = [&](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    // down the window: advice, redesign, Trench Design, Print Output, options, REFRESH PAGE
    EXPECT_LT(at(tr::Command8), at(tr::Command55));
    EXPECT_LT(at(tr::Command55), at(tr::Text7));
    EXPECT_EQ(at(tr::Combo9), at(tr::Text7) + 1);
    EXPECT_LT(at(tr::Command27), at(tr::Command17));
    EXPECT_LT(at(tr::Command17), at(tr::Command39));
    EXPECT_LT(at(tr::Command39), at(tr::Command57));
    EXPECT_LT(at(tr::Command57), at(tr::Command54));
}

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
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, expected) << def.name;
    }
}

TEST(TabOrder, PitWindowAndChoicePageFollowTheirInputs) {
    EXPECT_EQ(
        tabOrder(tableOf(WindowId::Form2)),
        (std::vector<int>{pit::Text1, pit::Text2, pit::Text3, pit::Text4, pit::Text5, pit::Text6, pit::Text7,
                          pit::Text8, pit::Text9, pit::Command1, pit::Command2, pit::Command3}));
    EXPECT_EQ(tabOrder(tableOf(WindowId::start)),
              (std::vector<int>{choice::Combo1, choice::Command1, choice::Command2, choice::Command3}));
}
