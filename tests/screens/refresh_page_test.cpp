// REFRESH PAGE tells the trench variant in use from its empty width fields and resets that
// variant's input panel. The button is shown only after a calculation, so these tests press it
// on a window state where it has been made visible.

#include "screens/framework/session.h"
#include "screens/trenching/controls.h"

#include <gtest/gtest.h>

#include <map>

using namespace screens;
using namespace screens::trenching;

namespace {

// The window state after REFRESH PAGE, and what the press showed. A refusal is turned into a
// single message titled "INVALID INPUT" so that each test reads refusals and messages in the same
// way.
struct Refreshed {
    WindowState state;
    std::vector<Message> messages;
};

// A freshly loaded design window with the given texts, then REFRESH PAGE pressed.
Refreshed refreshWith(const std::map<int, std::string>& texts) {
    Session session;
    session.open(WindowId::designWindow);
    for (const auto& [id, text] : texts)
        session.type(WindowId::designWindow, id, text);
    // A copy is taken out of the session. The press then runs on this copy, and the tests read
    // their results from it.
    WindowState state = *session.window(WindowId::designWindow);
    // These lines build what a finished calculation leaves behind: the button visible, a status
    // text, the result panels shown and a non-zero fit area. Without them the resets checked in
    // expectCommonResets could pass without happening.
    state[refreshPageButton].shown = true;
    state[statusLine].text = "Click Calculate";
    state[advicePanel].shown = state[harvestPanel].shown = state[fitPanel].shown = true;
    state[fitOption1AreaPercent].text = "12.5";
    // The action writes into `state`, which is what the helper returns on both paths.
    Action press(state);
    try {
        behaviourOf(WindowId::designWindow).click(press, refreshPageButton);
    } catch (const Refusal& r) {
        return {state, {{"INVALID INPUT", r.text}}};
    }
    return {state, press.messages()};
}

// These resets are expected after every refresh, whatever variant was found, and even when no
// variant was found.
void expectCommonResets(const WindowState& w) {
    EXPECT_FALSE(w[fitPanel].shown);
    EXPECT_EQ(w[fitOption1AreaPercent].text, "0");
    EXPECT_EQ(w[fitMessage].text, "");
    EXPECT_FALSE(w[optionPanel].shown);
    EXPECT_FALSE(w[advicePanel].shown);
    EXPECT_FALSE(w[harvestPanel].shown);
    EXPECT_FALSE(w[continuousRedesignPanel].shown);
    EXPECT_FALSE(w[refreshPageButton].shown);
    EXPECT_TRUE(w[statusLine].shown == false); // emptied, its own flag untouched
    EXPECT_EQ(w[statusLine].text, "");
    // Both redesign submit flags are set the same way for every variant: trapezoidal shown,
    // rectangular hidden.
    EXPECT_TRUE(w[staggeredTrapezoidalRedesignSubmit].shown);
    EXPECT_FALSE(w[staggeredRectangularRedesignSubmit].shown);
}

} // namespace

// A filled continuous width selects continuous rectangular. The width is reset to 45 and the
// percent trapped to 100, whatever was typed. The depth takes the soil depth of 30, and the plot
// fields copy the watershed plot of 50 by 200.
TEST(RefreshPage, ContinuousRectangularWithShallowSoil) {
    const auto r = refreshWith({{continuousWidthCm, "70"},
                                {soilDepthCm, "30"},
                                {plotWidthM, "50"},
                                {plotLengthM, "200"},
                                {continuousPercentTrapped, "80"}});
    const WindowState& w = r.state;
    EXPECT_TRUE(r.messages.empty());
    EXPECT_TRUE(w[continuousPanel].shown);
    EXPECT_FALSE(w[staggeredPanel].shown);
    EXPECT_FALSE(w[watershedPage].shown);
    EXPECT_TRUE(w[continuousRectangularSubmit].shown);
    EXPECT_FALSE(w[continuousRectangularCalculate].shown);
    EXPECT_EQ(w[continuousWidthCm].text, "45");
    EXPECT_EQ(w[continuousPercentTrapped].text, "100");
    EXPECT_EQ(w[continuousDepthCm].text, "30");
    EXPECT_EQ(w[continuousPlotWidthM].text, "50");
    EXPECT_EQ(w[continuousPlotLengthM].text, "200");
    EXPECT_FALSE(w[continuousTopWidthCm].shown);
    expectCommonResets(w);
}

// When the watershed plot width is "0", the continuous plot fields keep their own texts of 70 and
// 90.
TEST(RefreshPage, ContinuousRectangularKeepsPlotFieldsWhenWatershedPlotIsZero) {
    const auto r = refreshWith({{continuousWidthCm, "45"},
                                {plotWidthM, "0"},
                                {continuousPlotWidthM, "70"},
                                {continuousPlotLengthM, "90"}});
    EXPECT_EQ(r.state[continuousPlotWidthM].text, "70");
    EXPECT_EQ(r.state[continuousPlotLengthM].text, "90");
}

// The trapezoidal variant copies the watershed plot width even when it is "0". Its widths reset to
// 60 at the top and 45 at the bottom, and only the top-width captions are shown.
TEST(RefreshPage, ContinuousTrapezoidalCopiesThePlotWhateverItIs) {
    const auto r = refreshWith({{continuousTopWidthCm, "80"}, {plotWidthM, "0"}, {soilDepthCm, "45.0"}});
    const WindowState& w = r.state;
    EXPECT_EQ(w[continuousPlotWidthM].text, "0");
    EXPECT_EQ(w[continuousTopWidthCm].text, "60");
    EXPECT_EQ(w[continuousBottomWidthCm].text, "45");
    EXPECT_EQ(w[continuousDepthCm].text, "45.0") << "a soil depth of exactly 45 is copied as typed";
    EXPECT_TRUE(w[continuousTrapezoidalSubmit].shown);
    EXPECT_TRUE(w[continuousTopCaption].shown);
    EXPECT_FALSE(w[continuousWidthCm].shown);
    expectCommonResets(w);
}

// Each row gives the same expected text for the gap and for the trench length. The share is not
// one fixed fraction: a spacing of 8 gives 2, a quarter, while 5 gives 2.5, a half.
TEST(RefreshPage, StaggeredGapAndTrenchLengthFollowThePlantSpacing) {
    const struct {
        const char* plantSpacing;
        const char* share;
    } rows[] = {{"8", "2"}, {"5", "2.5"}, {"6", "1.5"}, {"7", "1.75"}};
    for (const auto& row : rows) {
        const auto r = refreshWith({{staggeredWidthCm, "45"}, {plantSpacingM, row.plantSpacing}});
        EXPECT_EQ(r.state[staggeredGapM].text, row.share) << "plant spacing " << row.plantSpacing;
        EXPECT_EQ(r.state[staggeredTrenchLengthM].text, row.share) << "plant spacing " << row.plantSpacing;
        EXPECT_TRUE(r.state[staggeredPanel].shown);
        EXPECT_TRUE(r.state[staggeredRectangularSubmit].shown);
        EXPECT_EQ(r.state[staggeredWidthCm].text, "45");
        EXPECT_EQ(r.state[staggeredDepthCm].text, "45");
    }
}

// With the top width filled, the staggered trapezoidal variant is chosen. A plant spacing of 4
// gives a gap of 2.
TEST(RefreshPage, StaggeredTrapezoidalShowsBothWidths) {
    const auto r = refreshWith({{staggeredTopWidthCm, "70"}, {plantSpacingM, "4"}});
    const WindowState& w = r.state;
    EXPECT_EQ(w[staggeredTopWidthCm].text, "60");
    EXPECT_EQ(w[staggeredBottomWidthCm].text, "45");
    EXPECT_TRUE(w[staggeredTrapezoidalSubmit].shown);
    EXPECT_FALSE(w[staggeredWidthCm].shown);
    EXPECT_TRUE(w[staggeredTopCaption].shown);
    EXPECT_EQ(w[staggeredGapM].text, "2");
}

TEST(RefreshPage, EmptiedRectangularWidthResetsTheStaggeredPanel) {
    // With every width field empty the first rule, staggered rectangular, applies.
    const auto r = refreshWith({});
    EXPECT_TRUE(r.state[staggeredPanel].shown);
    EXPECT_FALSE(r.state[continuousPanel].shown);
    EXPECT_EQ(r.state[staggeredWidthCm].text, "45");
}

// With two width fields filled, no variant is chosen, so neither panel is reset or shown. The
// common resets still apply.
TEST(RefreshPage, NoVariantWhenTwoWidthsAreFilled) {
    const auto r = refreshWith({{continuousWidthCm, "45"}, {staggeredWidthCm, "45"}, {soilDepthCm, "abc"}});
    EXPECT_TRUE(r.messages.empty()) << "the soil depth is not read when no variant is found";
    EXPECT_FALSE(r.state[staggeredPanel].shown);
    EXPECT_FALSE(r.state[continuousPanel].shown);
    expectCommonResets(r.state);
}

// The refusal text names the field by its on-screen label, not by its control id.
TEST(RefreshPage, TextThatIsNotANumberIsRefusedNamingTheField) {
    const auto r = refreshWith({{continuousWidthCm, "45"}, {soilDepthCm, "deep"}});
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].title, "INVALID INPUT");
    EXPECT_NE(r.messages[0].text.find("Soil Depth (cm)"), std::string::npos);
}
