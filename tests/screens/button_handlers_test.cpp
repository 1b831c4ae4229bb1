// Every button of every window is answered by exactly one concern of its window. The concerns'
// button lists are read as data, without pressing anything; then the window's dispatcher is checked
// against the lists, so a control wired outside them is caught too.

#include "screens/framework/session.h"
#include "screens/trenching/controls.h"
#include "tests/support/sessions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace screens;

namespace screens {
// Failures name the window, not its bytes.
void PrintTo(WindowId window, std::ostream* out) {
    *out << behaviourOf(window).def.ident;
}
} // namespace screens

namespace {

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

// The step a concern of the window lists for the control, or null when no concern answers it.
const ButtonPress* listedPress(WindowId window, int control) {
    for (const ButtonConcern& concern : behaviourOf(window).buttons)
        if (const ButtonPress* b = concern.pressFor(control))
            return b;
    return nullptr;
}

// What a press did to the window, with every control of it shown.
struct PressEffect {
    WindowState state;
    std::vector<Message> messages;
    std::optional<int> focus;
    Requests requests;
    std::string stop; // how the press ended early: its refusal or its fault; empty when it ran through
};

template <typename Press> PressEffect effectOf(WindowState state, Press press) {
    for (int id = 0; id < state.size(); ++id)
        state[id].shown = true;
    Action a(state);
    std::string stop;
    try {
        press(a);
    } catch (const Refusal& r) {
        stop = "refused: " + r.text;
    } catch (const std::exception& e) {
        stop = std::string("fault: ") + e.what();
    } catch (...) {
        stop = "fault";
    }
    PressEffect effect{state, a.messages(), a.focusTarget(), a.requests(), std::move(stop)};
    return effect;
}

bool sameEffect(const PressEffect& x, const PressEffect& y) {
    return x.state == y.state && x.messages == y.messages && x.focus == y.focus &&
           x.requests.open == y.requests.open && x.requests.close == y.requests.close &&
           x.requests.print == y.requests.print && x.stop == y.stop;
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

TEST_P(ButtonHandlers, EveryButtonIsAnsweredByAConcern) {
    const WindowId window = GetParam();
    const auto claimed = claims(window);
    for (int button : buttonsOf(window))
        EXPECT_TRUE(claimed.contains(button)) << nameOf(window, button) << " is answered by no concern";
}

// The dispatcher agrees with the lists: a press on a control runs the step its concern lists for
// it, and a press on a control that no concern answers changes nothing, says nothing and asks for
// nothing. Each press starts from the window as it opens, every control made visible.
TEST_P(ButtonHandlers, APressRunsTheListedStepOrNothing) {
    const WindowId window = GetParam();
    Session session;
    ASSERT_TRUE(session.open(window).empty());
    const WindowState& opened = *session.window(window);
    ASSERT_GT(opened.size(), 0);
    const PressEffect nothing = effectOf(opened, [](Action&) {});
    for (int control = 0; control < opened.size(); ++control) {
        const ButtonPress* listed = listedPress(window, control);
        const PressEffect expected = listed ? effectOf(opened, listed->press) : nothing;
        const PressEffect pressed =
            effectOf(opened, [&](Action& a) { behaviourOf(window).click(a, control); });
        EXPECT_TRUE(sameEffect(pressed, expected))
            << "a press on " << nameOf(window, control)
            << (listed ? " did otherwise than the step its concern lists"
                       : ", which no concern answers, changed the window, said something or asked for "
                         "something");
    }
}

std::string windowLabel(const testing::TestParamInfo<WindowId>& info) {
    return std::string(behaviourOf(info.param).def.ident);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ButtonHandlers, testing::ValuesIn(support::kEveryWindow), windowLabel);

} // namespace
