// The redesign panel's "Cost" always leaves the first Calculate of its cross-section visible, also
// when a fit-to-plantation option had put the second one in its place; "Depth" leaves whichever is
// visible. The second Calculate comes from the options, so these presses run on a window state
// where it has been made visible.

#include "screens/framework/session.h"
#include "screens/trenching/controls.h"
#include "tests/support/sessions.h"

#include <gtest/gtest.h>

using namespace screens;
using namespace screens::trenching;

namespace {

// The default design of one cross-section, calculated.
Session calculated(int enter, int submit, int calculate) {
    Session s = support::designWindowAfter({blackSoilButton, enter});
    s.type(WindowId::designWindow, continuousCostPerCubicM, "60");
    support::pressInTurn(s, WindowId::designWindow, {submit, calculate});
    return s;
}

// The second Calculate in the first one's place, then the redesign Submit pressed.
WindowState pressWithSecondCalculate(const Session& s, int first, int second, int submit, const char* choice,
                                     const char* value) {
    WindowState state = *s.window(WindowId::designWindow);
    state[first].shown = false;
    state[second].shown = true;
    state[continuousRedesignChoice].text = choice;
    state[continuousDesiredValue].text = value;
    Action press(state);
    behaviourOf(WindowId::designWindow).click(press, submit);
    return state;
}

} // namespace

TEST(RedesignCalculateButtons, CostBringsBackTheFirstCalculateOfItsSection) {
    const struct {
        const char* name;
        int enter, submit, first, second, redesign;
    } sections[] = {
        {"rectangular", continuousRectangularButton, continuousRectangularSubmit,
         continuousRectangularCalculate, continuousRectangularSecondCalculate,
         continuousRectangularRedesignSubmit},
        {"trapezoidal", continuousTrapezoidalButton, continuousTrapezoidalSubmit,
         continuousTrapezoidalCalculate, continuousTrapezoidalSecondCalculate,
         continuousTrapezoidalRedesignSubmit},
    };
    for (const auto& c : sections) {
        const Session s = calculated(c.enter, c.submit, c.first);
        // Even an overdesign leaves the first Calculate visible.
        for (const char* cost : {"30000", "50000"}) {
            const WindowState w = pressWithSecondCalculate(s, c.first, c.second, c.redesign, "Cost", cost);
            EXPECT_TRUE(w[c.first].shown) << c.name << " " << cost;
            EXPECT_FALSE(w[c.second].shown) << c.name << " " << cost;
        }
        // A desired cost of 100 or less changes nothing at all.
        const WindowState idle = pressWithSecondCalculate(s, c.first, c.second, c.redesign, "Cost", "100");
        EXPECT_FALSE(idle[c.first].shown) << c.name;
        EXPECT_TRUE(idle[c.second].shown) << c.name;
        // "Depth" leaves the Calculate buttons as they are.
        const WindowState depth = pressWithSecondCalculate(s, c.first, c.second, c.redesign, "Depth", "20");
        EXPECT_FALSE(depth[c.first].shown) << c.name;
        EXPECT_TRUE(depth[c.second].shown) << c.name;
        EXPECT_EQ(depth[statusLine].text, "Click Calculate") << c.name;
    }
}
