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

struct Refreshed {
    WindowState state;
    std::vector<Message> messages;
};

// A freshly loaded design window with the given texts, then REFRESH PAGE pressed.
Refreshed refreshWith(const std::map<int, std::string>& texts) {
    Session session;
    session.open(WindowId::Trenching);
    for (const auto& [id, text] : texts)
        session.type(WindowId::Trenching, id, text);
    WindowState state = *session.window(WindowId::Trenching);
    state[Command54].shown = true;
    state[Label155].text = "Click Calculate";
    state[Picture20].shown = state[Picture7].shown = state[Picture13].shown = true;
    state[Label8].text = "12.5";
    Action press(state);
    try {
        behaviourOf(WindowId::Trenching).click(press, Command54);
    } catch (const Refusal& r) {
        return {state, {{"INVALID INPUT", r.text}}};
    }
    return {state, press.messages()};
}

void expectCommonResets(const WindowState& w) {
    EXPECT_FALSE(w[Picture13].shown);
    EXPECT_EQ(w[Label8].text, "0");
    EXPECT_EQ(w[Label16].text, "");
    EXPECT_FALSE(w[Picture9].shown);
    EXPECT_FALSE(w[Picture20].shown);
    EXPECT_FALSE(w[Picture7].shown);
    EXPECT_FALSE(w[Picture8].shown);
    EXPECT_FALSE(w[Command54].shown);
    EXPECT_TRUE(w[Label155].shown == false); // emptied, its own flag untouched
    EXPECT_EQ(w[Label155].text, "");
    EXPECT_TRUE(w[Command28].shown);
    EXPECT_FALSE(w[Command11].shown);
}

} // namespace

TEST(RefreshPage, ContinuousRectangularWithShallowSoil) {
    const auto r =
        refreshWith({{Text2, "70"}, {Text24, "30"}, {Text25, "50"}, {Text26, "200"}, {Text8, "80"}});
    const WindowState& w = r.state;
    EXPECT_TRUE(r.messages.empty());
    EXPECT_TRUE(w[Picture3].shown);
    EXPECT_FALSE(w[Picture2].shown);
    EXPECT_FALSE(w[Picture1].shown);
    EXPECT_TRUE(w[Command43].shown);
    EXPECT_FALSE(w[Command5].shown);
    EXPECT_EQ(w[Text2].text, "45");
    EXPECT_EQ(w[Text8].text, "100");
    EXPECT_EQ(w[Text3].text, "30");
    EXPECT_EQ(w[Text6].text, "50");
    EXPECT_EQ(w[Text17].text, "200");
    EXPECT_FALSE(w[Text22].shown);
    expectCommonResets(w);
}

TEST(RefreshPage, ContinuousRectangularKeepsPlotFieldsWhenWatershedPlotIsZero) {
    const auto r = refreshWith({{Text2, "45"}, {Text25, "0"}, {Text6, "70"}, {Text17, "90"}});
    EXPECT_EQ(r.state[Text6].text, "70");
    EXPECT_EQ(r.state[Text17].text, "90");
}

TEST(RefreshPage, ContinuousTrapezoidalCopiesThePlotWhateverItIs) {
    const auto r = refreshWith({{Text22, "80"}, {Text25, "0"}, {Text24, "45.0"}});
    const WindowState& w = r.state;
    EXPECT_EQ(w[Text6].text, "0");
    EXPECT_EQ(w[Text22].text, "60");
    EXPECT_EQ(w[Text23].text, "45");
    EXPECT_EQ(w[Text3].text, "45.0") << "a soil depth of exactly 45 is copied as typed";
    EXPECT_TRUE(w[Command44].shown);
    EXPECT_TRUE(w[Label129].shown);
    EXPECT_FALSE(w[Text2].shown);
    expectCommonResets(w);
}

TEST(RefreshPage, StaggeredGapAndTrenchLengthFollowThePlantSpacing) {
    const struct {
        const char* plantSpacing;
        const char* share;
    } rows[] = {{"8", "2"}, {"5", "2.5"}, {"6", "1.5"}, {"7", "1.75"}};
    for (const auto& row : rows) {
        const auto r = refreshWith({{Text16, "45"}, {Text27, row.plantSpacing}});
        EXPECT_EQ(r.state[Text11].text, row.share) << "plant spacing " << row.plantSpacing;
        EXPECT_EQ(r.state[Text18].text, row.share) << "plant spacing " << row.plantSpacing;
        EXPECT_TRUE(r.state[Picture2].shown);
        EXPECT_TRUE(r.state[Command18].shown);
        EXPECT_EQ(r.state[Text16].text, "45");
        EXPECT_EQ(r.state[Text15].text, "45");
    }
}

TEST(RefreshPage, StaggeredTrapezoidalShowsBothWidths) {
    const auto r = refreshWith({{Text20, "70"}, {Text27, "4"}});
    const WindowState& w = r.state;
    EXPECT_EQ(w[Text20].text, "60");
    EXPECT_EQ(w[Text21].text, "45");
    EXPECT_TRUE(w[Command45].shown);
    EXPECT_FALSE(w[Text16].shown);
    EXPECT_TRUE(w[Label107].shown);
    EXPECT_EQ(w[Text11].text, "2");
}

TEST(RefreshPage, EmptiedRectangularWidthResetsTheStaggeredPanel) {
    // With every width field empty the first rule, staggered rectangular, applies.
    const auto r = refreshWith({});
    EXPECT_TRUE(r.state[Picture2].shown);
    EXPECT_FALSE(r.state[Picture3].shown);
    EXPECT_EQ(r.state[Text16].text, "45");
}

TEST(RefreshPage, NoVariantWhenTwoWidthsAreFilled) {
    const auto r = refreshWith({{Text2, "45"}, {Text16, "45"}, {Text24, "abc"}});
    EXPECT_TRUE(r.messages.empty()) << "the soil depth is not read when no variant is found";
    EXPECT_FALSE(r.state[Picture2].shown);
    EXPECT_FALSE(r.state[Picture3].shown);
    expectCommonResets(r.state);
}

TEST(RefreshPage, TextThatIsNotANumberIsRefusedNamingTheField) {
    const auto r = refreshWith({{Text2, "45"}, {Text24, "deep"}});
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].title, "INVALID INPUT");
    EXPECT_NE(r.messages[0].text.find("Soil Depth (cm)"), std::string::npos);
}
