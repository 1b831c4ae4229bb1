// What screen readers get from the windows: every control a user reaches or reads has a name, the
// names of controls on screen together in one panel differ, and drawings describe what they show.

#include "core/numbers.h"
#include "screens/accessibility.h"
#include "screens/framework/session.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "tests/support/random_actions.h"
#include "tests/support/sessions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

using namespace screens;
namespace tr = screens::trenching;

namespace {

// Builds the "window.control" label used in every failure message; it indexes the window's
// controls directly, so id must be a valid control index of that window.
std::string where(const WindowDef& def, int id) {
    return std::string(def.ident) + "." + displayName(def.controls[static_cast<std::size_t>(id)].ident);
}

// Lowers a copy of the string one character at a time, passing each through unsigned char because
// std::tolower is undefined for negative char values, so names that differ only in case compare
// equal.
std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A label on screen showing a number must say what the number is.
std::vector<std::string> unnamedFiguresOn(const WindowState& w) {
    std::vector<std::string> faults;
    // A label is checked only while it is on screen and core::num accepts its text. Hidden labels
    // and labels with ordinary words are skipped, since a screen reader reads those words as they
    // are.
    for (int id = 0; id < w.size(); ++id)
        if (w.control(id).kind == Kind::Label && w.onScreen(id) && core::num(w[id].text) &&
            accessibleName(w.control(id)).empty())
            faults.push_back(where(w.def(), id) + " shows " + w[id].text + " with no name");
    return faults;
}

// Panels are never counted. A label is counted only when it has a caption, so a captionless label
// showing a figure stays out of the clash check in sharedNamesOn.
bool isReadAlone(const ControlDef& c) {
    return c.kind != Kind::Panel && (c.kind != Kind::Label || !c.caption.empty());
}

// Two controls on screen in one panel that a screen reader calls alike (letter case aside).
std::vector<std::string> sharedNamesOn(const WindowState& w) {
    // Keyed by parent panel and lowered name, so equal names in different panels do not clash.
    std::map<std::pair<int, std::string>, int> seen; // (panel, name) -> first control
    std::vector<std::string> faults;
    for (int id = 0; id < w.size(); ++id) {
        const ControlDef& c = w.control(id);
        if (!isReadAlone(c) || !w.onScreen(id))
            continue;
        // try_emplace keeps the first id it stored. For example, if "Back", "BACK" and "back" sit
        // in one panel, the second and third are each reported against the first, not against each
        // other.
        const auto [at, fresh] = seen.try_emplace({c.parent, lowered(accessibleName(c))}, id);
        if (!fresh)
            faults.push_back(where(w.def(), at->second) + " and " + where(w.def(), id) +
                             " are both called \"" + accessibleName(c) + "\"");
    }
    return faults;
}

// Windows that are not open come back null and are skipped. ADD_FAILURE does not stop the test, so
// every fault is listed, each tagged with the step that led to it.
void expectReadable(const Session& s, const std::string& after) {
    for (WindowId id : support::kEveryWindow)
        if (const WindowState* w = s.window(id)) {
            for (const std::string& fault : unnamedFiguresOn(*w))
                ADD_FAILURE() << fault << " (after " << after << ")";
            for (const std::string& fault : sharedNamesOn(*w))
                ADD_FAILURE() << fault << " (after " << after << ")";
        }
}

// One trench variant from the watershed page to its drawing and back, through its tools; presses
// on controls not on screen at that moment change nothing.
struct Road {
    // Named in failure messages and in the context passed to expectReadable.
    const char* variant;
    int interval; // the horizontal interval on its result panel: the road must get that far
    // Control ids of the design window, clicked in this order.
    std::vector<int> presses;
};

const std::vector<Road>& designRoads() {
    // Built once on the first call and shared by reference after that.
    static const std::vector<Road> roads = {
        {"continuous rectangular",
         tr::continuousHorizontalIntervalM,
         {tr::blackSoilButton, tr::continuousRectangularButton, tr::continuousRectangularSubmit,
          tr::continuousRectangularCalculate, tr::continuousRectangularOption1,
          tr::continuousRectangularSecondCalculate, tr::continuousRectangularOk,
          tr::continuousRectangularOption2, tr::continuousRectangularSecondCalculate,
          tr::continuousRectangularOption3, tr::continuousRectangularSecondCalculate,
          tr::continuousRectangularTrenchDesign, tr::continuousRectangularDrawingBack,
          tr::continuousResultBack}},
        {"continuous trapezoidal",
         tr::continuousHorizontalIntervalM,
         {tr::otherSoilButton, tr::continuousTrapezoidalButton, tr::continuousTrapezoidalSubmit,
          tr::continuousTrapezoidalCalculate, tr::continuousTrapezoidalOption1,
          tr::continuousTrapezoidalSecondCalculate, tr::continuousTrapezoidalOk,
          tr::continuousTrapezoidalOption2, tr::continuousTrapezoidalSecondCalculate,
          tr::continuousTrapezoidalOption4, tr::continuousTrapezoidalSecondCalculate,
          tr::continuousTrapezoidalTrenchDesign, tr::continuousTrapezoidalDrawingBack, tr::refreshPageButton,
          tr::continuousResultBack}},
        {"staggered rectangular",
         tr::staggeredHorizontalIntervalM,
         {tr::blackSoilButton, tr::staggeredRectangularButton, tr::staggeredRectangularSubmit,
          tr::staggeredRectangularCalculate, tr::staggeredRectangularOption1,
          tr::staggeredRectangularCalculate, tr::staggeredRectangularOption2,
          tr::staggeredRectangularCalculate, tr::staggeredRectangularTrenchDesign,
          tr::staggeredRectangularDrawingBack, tr::staggeredResultBack}},
        {"staggered trapezoidal",
         tr::staggeredHorizontalIntervalM,
         {tr::blackSoilButton, tr::staggeredTrapezoidalButton, tr::staggeredTrapezoidalSubmit,
          tr::staggeredTrapezoidalCalculate, tr::staggeredTrapezoidalOption1,
          tr::staggeredTrapezoidalSecondCalculate, tr::staggeredTrapezoidalOk,
          tr::staggeredTrapezoidalOption2, tr::staggeredTrapezoidalSecondCalculate,
          tr::staggeredTrapezoidalTrenchDesign, tr::staggeredTrapezoidalDrawingBack,
          tr::staggeredResultBack}},
    };
    return roads;
}

// Each road starts on a freshly opened design window.
void walk(Session& s, const Road& road) {
    // Closing before opening discards whatever the previous road left behind, so the presses
    // always start from the window's opening state.
    s.close(WindowId::designWindow);
    s.open(WindowId::designWindow);
    bool designed = false;
    for (int control : road.presses) {
        // The cost is typed just before each staggered Submit, because that field starts empty.
        if (control == tr::staggeredRectangularSubmit || control == tr::staggeredTrapezoidalSubmit)
            s.type(WindowId::designWindow, tr::staggeredCostPerCubicM,
                   "60"); // the staggered cost starts empty
        s.click(WindowId::designWindow, control);
        // Every window is checked after each single click, not only at the end of the road. A
        // fault is then tied to the variant and the control just pressed.
        expectReadable(s, std::string(road.variant) + ", " +
                              where(s.window(WindowId::designWindow)->def(), control));
        const WindowState& w = *s.window(WindowId::designWindow);
        // This latches once the interval label has been on screen with a number. Later presses
        // that go back and hide it cannot undo the pass.
        designed = designed || (w.onScreen(road.interval) && core::num(w[road.interval].text));
    }
    EXPECT_TRUE(designed) << road.variant << ": the road never showed its design";
}

} // namespace

// This reads only the window definitions, so it covers controls that no road or random walk ever
// puts on screen.
TEST(AccessibleNames, EveryControlAUserReachesIsNamedInEveryWindow) {
    for (WindowId id : support::kEveryWindow) {
        const WindowDef& def = behaviourOf(id).def;
        for (std::size_t i = 0; i < def.controls.size(); ++i) {
            const ControlDef& c = def.controls[i];
            // Figure labels are covered instead by unnamedFiguresOn, which checks them while they
            // are on screen.
            if (c.kind == Kind::Label)
                continue; // a label reads its own text unless it shows a figure (below)
            EXPECT_FALSE(accessibleName(c).empty()) << where(def, static_cast<int>(i)) << " has no name";
        }
    }
}

TEST(AccessibleNames, ButtonsAreReadByTheirCaptionWithoutAccessKeyOrBlanks) {
    struct Case {
        ControlDef button;
        const char* name;
    };
    // The cases cover the caption's trailing blank being dropped, a single & access key marker
    // being removed, a doubled && reading as one &, an explicit name overriding the caption, and a
    // name standing in for a missing caption.
    const Case cases[] = {
        {button().says("Calculate "), "Calculate"},
        {button().says("&Print Output"), "Print Output"},
        {button().says("R&&D"), "R&D"},
        {button().says("Rectangular trenches").named("Staggered rectangular trenches"),
         "Staggered rectangular trenches"},
        {button().named("Open the drawing"), "Open the drawing"}, // a picture without a caption
    };
    for (const Case& c : cases)
        EXPECT_EQ(accessibleName(c.button), c.name) << c.button.text;
    EXPECT_EQ(accessibleName(label().says("Top")), ""); // the toolkit reads the label's text
}

TEST(AccessibleNames, FiguresAreNamedAndNamesDifferWithinAPanelAlongEveryDesignRoad) {
    // All four roads run in this one session. The pit window stays open through them and is
    // checked after every click along with the design window.
    Session s;
    s.open(WindowId::designWindow);
    s.open(WindowId::pitWindow);
    expectReadable(s, "opening");
    for (const Road& road : designRoads())
        walk(s, road);
    s.click(WindowId::pitWindow, pit::estimateButton); // ESTIMATE
    expectReadable(s, "ESTIMATE");
    // After ESTIMATE, the total-pits control must carry exactly this name.
    EXPECT_EQ(accessibleName(s.window(WindowId::pitWindow)->control(pit::totalPits)), "TOTAL NUMBER OF PITS");
}

TEST(AccessibleNames, FiguresAreNamedAndNamesDifferWithinAPanelOverRandomUse) {
    // Each seed gives a repeatable run of 1500 decoded steps on a fresh session.
    for (std::uint64_t seed : {11u, 12u, 13u}) {
        support::SeededChooser choices(seed);
        Session s;
        for (int step = 0; step < 1500; ++step) {
            const auto next = support::decodeStep(choices, s);
            // decodeStep must always find a step to take, otherwise the run cannot go on.
            ASSERT_TRUE(next);
            support::applyAndCheck(s, *next);
            expectReadable(s, "seed " + std::to_string(seed) + ": " + support::scriptLine(*next));
            // Returning ends the whole test, remaining seeds included, so one fault does not flood
            // the output with repeats.
            if (HasFailure())
                return;
        }
    }
}

TEST(AccessibleDescriptions, ADrawingSaysWhatItShowsWithTheFiguresOnIt) {
    // The design window after choosing black soil, continuous rectangular, submitting, calculating
    // and opening the drawing.
    const Session s = support::designWindowAfter(
        {tr::blackSoilButton, tr::continuousRectangularButton, tr::continuousRectangularSubmit,
         tr::continuousRectangularCalculate, tr::continuousRectangularTrenchDesign});
    const WindowState& w = *s.window(WindowId::designWindow);
    const std::string about = accessibleDescription(w, tr::continuousRectangularDrawing);
    // rfind from position 0 matches only at the start, so this checks that the description begins
    // with the layout text.
    EXPECT_EQ(about.rfind(tr::kContinuousRectangularLayout, 0), 0u) << about;
    // Each figure shown on the drawing must appear in the description with its heading and unit.
    for (const char* figure : {"Plot width (m): 100", "Horizontal interval (HI) (m): 2.84",
                               "Trench width (cm): 45", "Trench Depth (cm): 45"})
        EXPECT_NE(about.find(figure), std::string::npos) << figure << " missing from: " << about;
    // the trapezoidal drawing is hidden: its cells are not read out
    EXPECT_EQ(accessibleDescription(w, tr::continuousTrapezoidalDrawing), tr::kContinuousTrapezoidalLayout);
    // a value label adds its figure to its name; a field and a button add nothing
    EXPECT_EQ(accessibleDescription(w, tr::continuousHorizontalIntervalM), "2.84");
    EXPECT_EQ(accessibleDescription(w, tr::rainfallMm), "");
    EXPECT_EQ(accessibleDescription(w, tr::continuousRectangularTrenchDesign), "");
}
