// Every button of every window is answered by exactly one concern of its window, or waits on the
// window's list of buttons still to come. The concerns' button lists are read as data, without
// pressing anything; the list of buttons still to come is checked against the dispatcher itself,
// so a button wired outside the lists is caught too.

#include "screens/framework/session.h"
#include "screens/trenching/controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace screens;

namespace screens {
// Failures name the window, not its bytes.
void PrintTo(WindowId window, std::ostream* out) {
    *out << behaviourOf(window).def.ident;
}
} // namespace screens

namespace {

// Buttons of a window whose handlers are not built yet; a button answered by a concern must leave
// the list. Every button of every window is answered now, so a new button needs a concern too.
std::vector<int> stillToCome(WindowId /*window*/) {
    return {};
}

std::string nameOf(WindowId window, int control) {
    const WindowDef& def = behaviourOf(window).def;
    if (control < 0 || static_cast<std::size_t>(control) >= def.controls.size())
        return std::string(def.ident) + ".<control " + std::to_string(control) + ">";
    return std::string(def.ident) + "." + displayName(def.controls[static_cast<std::size_t>(control)].ident);
}

std::vector<int> buttonsOf(WindowId window) {
    std::vector<int> buttons;
    const WindowDef& def = behaviourOf(window).def;
    for (std::size_t id = 0; id < def.controls.size(); ++id)
        if (def.controls[id].kind == Kind::Button)
            buttons.push_back(static_cast<int>(id));
    return buttons;
}

// Each control the window's concerns answer, with the names of the concerns that answer it.
std::map<int, std::vector<std::string>> claims(WindowId window) {
    std::map<int, std::vector<std::string>> claimed;
    for (const ButtonConcern& concern : behaviourOf(window).buttons)
        for (const ButtonPress& b : concern.buttons)
            claimed[b.control].push_back(std::string(concern.name));
    return claimed;
}

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class ButtonHandlers : public testing::TestWithParam<WindowId> {};

TEST_P(ButtonHandlers, EachConcernAnswersOnlyButtonsOfItsWindow) {
    const WindowId window = GetParam();
    const std::vector<int> buttons = buttonsOf(window);
    for (const auto& [control, concerns] : claims(window))
        EXPECT_TRUE(contains(buttons, control))
            << concerns.front() << " answers " << nameOf(window, control) << ", which is no button";
    for (const ButtonConcern& concern : behaviourOf(window).buttons)
        for (const ButtonPress& b : concern.buttons)
            EXPECT_NE(b.press, nullptr)
                << concern.name << " answers " << nameOf(window, b.control) << " with no step to run";
}

TEST_P(ButtonHandlers, NoButtonIsAnsweredByTwoConcerns) {
    const WindowId window = GetParam();
    for (const auto& [control, concerns] : claims(window)) {
        std::string names;
        for (const std::string& c : concerns)
            names += " [" + c + "]";
        EXPECT_EQ(concerns.size(), 1u) << nameOf(window, control) << " is answered by" << names;
    }
}

TEST_P(ButtonHandlers, EveryButtonIsAnsweredOrStillToCome) {
    const WindowId window = GetParam();
    const auto claimed = claims(window);
    const std::vector<int> waiting = stillToCome(window);
    for (int button : buttonsOf(window))
        EXPECT_TRUE(claimed.contains(button) || contains(waiting, button))
            << nameOf(window, button) << " is answered by no concern and is not on the list still to come";
}

TEST_P(ButtonHandlers, NoButtonStillToComeIsAnswered) {
    const WindowId window = GetParam();
    const auto claimed = claims(window);
    const std::vector<int> buttons = buttonsOf(window);
    for (int waiting : stillToCome(window)) {
        EXPECT_TRUE(contains(buttons, waiting)) << nameOf(window, waiting) << " is no button of the window";
        EXPECT_FALSE(claimed.contains(waiting))
            << nameOf(window, waiting) << " is answered now: take it off the list still to come";
    }
}

// The dispatcher agrees with the lists: a press on a button still to come, made visible with every
// panel, changes nothing, says nothing and asks for nothing.
TEST_P(ButtonHandlers, APressOnAButtonStillToComeDoesNothing) {
    const WindowId window = GetParam();
    Session session;
    ASSERT_TRUE(session.open(window).empty());
    for (int waiting : stillToCome(window)) {
        WindowState state = *session.window(window);
        for (int id = 0; id < state.size(); ++id)
            state[id].shown = true;
        const WindowState before = state;
        Action press(state);
        behaviourOf(window).click(press, waiting);
        EXPECT_TRUE(state == before) << "a press on " << nameOf(window, waiting) << " changed the window";
        EXPECT_TRUE(press.messages().empty())
            << "a press on " << nameOf(window, waiting) << " showed a message";
        EXPECT_FALSE(press.focusTarget()) << "a press on " << nameOf(window, waiting) << " moved the focus";
        const Requests& asked = press.requests();
        EXPECT_TRUE(asked.open.empty() && asked.close.empty() && !asked.print)
            << "a press on " << nameOf(window, waiting) << " asked to open, close or print";
    }
}

std::string windowLabel(const testing::TestParamInfo<WindowId>& info) {
    return std::string(behaviourOf(info.param).def.ident);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ButtonHandlers,
                         testing::Values(WindowId::splashWindow, WindowId::choicePage, WindowId::designWindow,
                                         WindowId::pitWindow, WindowId::technicalManualWindow,
                                         WindowId::operationalManualWindow),
                         windowLabel);

} // namespace
