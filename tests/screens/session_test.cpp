#include "screens/framework/session.h"
#include "screens/shell/shell_windows.h"
#include "tests/support/sessions.h"

#include <gtest/gtest.h>

using namespace screens;

TEST(Session, StartsWithTheSplashAlone) {
    Session s;
    for (WindowId w : support::kEveryWindow)
        EXPECT_EQ(s.isOpen(w), w == WindowId::frmSplash) << windowName(w);
}

TEST(Session, ClickOnAClosedWindowOrHiddenControlChangesNothing) {
    Session s;
    EXPECT_EQ(s.click(WindowId::start, choice::Command1).status, ClickOutcome::Status::NotOnScreen);
    EXPECT_FALSE(s.isOpen(WindowId::start));
    EXPECT_EQ(s.click(WindowId::frmSplash, 99).status, ClickOutcome::Status::NotOnScreen);
}

TEST(Session, ReopeningAWindowKeepsItsContentsUntilClosed) {
    Session s;
    s.click(WindowId::frmSplash, splash::Command1);
    s.type(WindowId::start, choice::Combo1, "typed");
    s.open(WindowId::start);
    EXPECT_EQ((*s.window(WindowId::start))[choice::Combo1].text, "typed");
    s.close(WindowId::start);
    EXPECT_FALSE(s.anyOpen());
    s.open(WindowId::start);
    EXPECT_EQ((*s.window(WindowId::start))[choice::Combo1].text, "Select");
    EXPECT_EQ((*s.window(WindowId::start))[choice::Combo1].items.size(), 4u);
}
