#pragma once
// Sessions of the window model as tests set them up: the program's windows, and the design window
// opened as the program opens it and pressed on to the state a test starts from.

#include "screens/framework/session.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <string>

namespace support {

/// Every window of the program, in the order of their identifiers.
inline constexpr screens::WindowId kEveryWindow[] = {
    screens::WindowId::splashWindow,          screens::WindowId::choicePage,
    screens::WindowId::designWindow,          screens::WindowId::pitWindow,
    screens::WindowId::technicalManualWindow, screens::WindowId::operationalManualWindow};
static_assert(std::size(kEveryWindow) == screens::kWindowCount);

/// Presses the buttons of a window in turn; each must be on screen when its turn comes.
inline void pressInTurn(screens::Session& s, screens::WindowId window, std::initializer_list<int> buttons) {
    for (int button : buttons) {
        EXPECT_EQ(s.click(window, button).status, screens::ClickOutcome::Status::Done)
            << std::string(screens::windowName(window)) << " control " << button << " was not on screen";
    }
}

/// A session with the design window opened and the buttons pressed in turn.
inline screens::Session designWindowAfter(std::initializer_list<int> buttons) {
    screens::Session s;
    EXPECT_TRUE(s.open(screens::WindowId::designWindow).empty()) << "the design window did not open";
    pressInTurn(s, screens::WindowId::designWindow, buttons);
    return s;
}

} // namespace support
