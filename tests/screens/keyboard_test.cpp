#include "screens/framework/session.h"
#include "screens/framework/windows.h"
#include "screens/keyboard.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"

#include <gtest/gtest.h>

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
