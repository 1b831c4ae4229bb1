// Seeded random user actions over all windows: thousands of opens, closes, typed texts and presses,
// each checked against the rules of tests/support/random_actions.h (no "nan" or "inf" on screen, a
// refused press changes nothing and says "INVALID INPUT" once, a press off screen changes nothing,
// windows open and close only when asked). The seeds are fixed, so a failure replays: it prints the
// seed and the steps as a trench-script scenario.

#include "screens/trenching/controls.h"
#include "tests/support/random_actions.h"
#include "tools/trench-script/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace support;

namespace {

constexpr std::uint64_t kSeeds[] = {1, 2, 3, 5, 8, 13, 21, 34};
constexpr std::size_t kStepsPerSeed = 500;

// Lines that check, in trench-script, every text and visible flag of the session's open windows and
// which windows are open.
std::string expectationsOf(const Session& s) {
    std::string lines;
    for (std::size_t i = 0; i < screens::kWindowCount; ++i) {
        const WindowId w = windowAt(i);
        const WindowState* state = s.window(w);
        lines += "expect-open " + std::string(defOf(w).ident) + (state ? " true\n" : " false\n");
        if (!state)
            continue;
        for (int id = 0; id < state->size(); ++id) {
            lines += "expect " + controlName(w, id) + " " + scriptString((*state)[id].text) + "\n";
            lines += "expect-visible " + controlName(w, id) + ((*state)[id].shown ? " true\n" : " false\n");
        }
    }
    return lines;
}

} // namespace

TEST(RandomActions, KeepTheRulesOverThousandsOfSteps) {
    RunReport all;
    for (std::uint64_t seed : kSeeds) {
        SeededChooser choices(seed);
        Session session;
        const RunReport run = runSteps(choices, kStepsPerSeed, session);
        ASSERT_FALSE(run.broken) << "seed " << seed << ", step " << run.script.size() << ": " << *run.broken
                                 << "\nScenario (trench-script) up to the step:\n"
                                 << run.scriptText();
        ASSERT_EQ(run.script.size(), kStepsPerSeed) << "seed " << seed;
        all.presses += run.presses;
        all.refused += run.refused;
        all.messages += run.messages;
        for (std::size_t i = 0; i < all.visited.size(); ++i)
            all.visited[i] = all.visited[i] || run.visited[i];
        all.carriedOut.insert(run.carriedOut.begin(), run.carriedOut.end());
    }
    // The walks must reach the windows and their refusals, or the rules were checked on nothing.
    for (std::size_t i = 0; i < all.visited.size(); ++i)
        EXPECT_TRUE(all.visited[i]) << defOf(windowAt(i)).ident << " was never open";
    EXPECT_GT(all.presses, std::size(kSeeds) * kStepsPerSeed / 4);
    EXPECT_GT(all.refused, 20u);
    EXPECT_GT(all.messages, 20u);
    // Both designers' entry buttons, so the walks go on into their panels.
    for (const char* button : {"Trenching.Command12", "Trenching.Command13", "Trenching.Command20"})
        EXPECT_TRUE(all.carriedOut.count(button)) << button << " was never pressed";
}

TEST(RandomActions, TheirScenarioReplaysInTheDriverToTheSameScreens) {
    for (std::uint64_t seed : {4u, 7u}) {
        SeededChooser choices(seed);
        Session session;
        const RunReport run = runSteps(choices, 300, session);
        ASSERT_FALSE(run.broken) << "seed " << seed << ": " << *run.broken;
        std::istringstream script(run.scriptText() + expectationsOf(session));
        std::ostringstream out;
        EXPECT_EQ(tools::runScript(script, out), 0) << "seed " << seed << "\n" << out.str();
    }
}

// A user types only into what is on screen: the walks never type into a hidden field, nor into one
// held by a hidden panel, so every walk stays one a user could take.
TEST(RandomActions, TypeOnlyIntoFieldsOnScreen) {
    Session session;
    session.open(WindowId::designWindow);
    const WindowState& design = *session.window(WindowId::designWindow);
    ASSERT_FALSE(design.onScreen(screens::trenching::continuousWidthCm))
        << "the continuous panel should start hidden";
    const auto typable = typableControls(session);
    const auto offers = [&](int control) {
        for (const ControlRef& r : typable)
            if (r.window == WindowId::designWindow && r.control == control)
                return true;
        return false;
    };
    EXPECT_TRUE(offers(screens::trenching::rainfallMm));
    EXPECT_FALSE(offers(screens::trenching::continuousWidthCm));

    std::size_t typed = 0;
    for (std::uint64_t seed : {11u, 12u}) {
        SeededChooser choices(seed);
        Session walk;
        for (int n = 0; n < 400; ++n) {
            const std::optional<Step> step = decodeStep(choices, walk);
            ASSERT_TRUE(step);
            if (step->kind == Step::Kind::Type) {
                ++typed;
                const WindowState* w = walk.window(step->window);
                ASSERT_TRUE(w && w->onScreen(step->control))
                    << "seed " << seed << ": " << scriptLine(*step) << " types into a field not on screen";
            }
            ASSERT_FALSE(applyAndCheck(walk, *step).broken) << "seed " << seed << ": " << scriptLine(*step);
        }
    }
    EXPECT_GT(typed, 100u);
}

TEST(RandomActions, SameSeedSameSteps) {
    SeededChooser a(99), b(99);
    Session sa, sb;
    EXPECT_EQ(runSteps(a, 200, sa).script, runSteps(b, 200, sb).script);
}

TEST(RandomActionRules, NotFiniteWordsAreFoundWhereverTheyStand) {
    const struct {
        const char* text;
        bool notFinite;
    } rows[] = {
        {"nan", true},          {"-nan", true},
        {"NaN", true},          {"inf", true},
        {"-INF", true},         {"1.#INF", true},
        {"Infinity", true},     {"12.5 inf m", true},
        {"nan(0x8)", true},     {"INFILTRATION", false},
        {"Information", false}, {"banana", false},
        {"7.12", false},        {"", false},
        {"infinite", false},    {"Pit Estimation", false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(showsNotFinite(r.text), r.notFinite) << "for \"" << r.text << "\"";
}

TEST(RandomActionRules, ABrokenRefusalIsCaught) {
    Session session;
    session.open(WindowId::pitWindow);
    const Step press{Step::Kind::Click, WindowId::pitWindow, 0, {}};
    const Snapshot kept = snapshotOf(session);
    const Windows before = viewOf(kept);
    ClickOutcome refused;
    refused.refused = true;
    refused.messages = {{std::string(screens::kInvalidInputTitle), "The value is not a number."}};
    EXPECT_FALSE(checkRefusal(refused, before, before));

    ClickOutcome twoMessages = refused;
    twoMessages.messages.push_back({"ESTIMATE", "done"});
    EXPECT_TRUE(checkRefusal(twoMessages, before, before));

    ClickOutcome wrongTitle = refused;
    wrongTitle.messages[0].title = "ERROR";
    EXPECT_TRUE(checkRefusal(wrongTitle, before, before));

    Session changed;
    changed.open(WindowId::pitWindow);
    changed.type(WindowId::pitWindow, 2, "half applied");
    EXPECT_TRUE(checkRefusal(refused, before, viewOf(changed)));

    changed.open(WindowId::designWindow);
    ClickOutcome done;
    EXPECT_TRUE(checkRequestsFollowed(done, press, before, viewOf(changed)))
        << "a window opened that no press asked for";
}
