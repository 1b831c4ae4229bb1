/*
 * Checks how a Session opens, clicks, keeps and registers its windows. A new session has only the
 * splash open. A click on a window that is not open, or on a control id the window does not show,
 * reports NotOnScreen and opens nothing. An open window keeps what was typed into it until it is
 * closed, and a later opening loads it fresh. Each window's behaviour is found at its own id and
 * by both its ident and its name.
 */
#include "screens/framework/session.h"
#include "screens/shell/shell_windows.h"
#include "tests/support/sessions.h"

#include <gtest/gtest.h>

using namespace screens;

TEST(Session, StartsWithTheSplashAlone) {
    Session s;
    for (WindowId w : support::kEveryWindow)
        EXPECT_EQ(s.isOpen(w), w == WindowId::splashWindow) << windowName(w);
}

TEST(Session, ClickOnAClosedWindowOrHiddenControlChangesNothing) {
    Session s;
    // The choice page is not open yet, so its enter button cannot be pressed, and the click must
    // not open the page either.
    EXPECT_EQ(s.click(WindowId::choicePage, choice::enterButton).status, ClickOutcome::Status::NotOnScreen);
    EXPECT_FALSE(s.isOpen(WindowId::choicePage));
    // The splash has no control showing at id 99, so this click is refused the same way as a click
    // on a closed window.
    EXPECT_EQ(s.click(WindowId::splashWindow, 99).status, ClickOutcome::Status::NotOnScreen);
}

TEST(Session, ReopeningAWindowKeepsItsContentsUntilClosed) {
    Session s;
    // Continue closes the splash as it opens the choice page, which is why closing the choice page
    // below leaves no window open.
    s.click(WindowId::splashWindow, splash::continueButton);
    s.type(WindowId::choicePage, choice::choiceList, "typed");
    // Opening a window that is already open leaves its contents alone, so the typed text survives.
    s.open(WindowId::choicePage);
    EXPECT_EQ((*s.window(WindowId::choicePage))[choice::choiceList].text, "typed");
    s.close(WindowId::choicePage);
    EXPECT_FALSE(s.anyOpen());
    // After a close, opening loads the window again: the list is back to "Select" with its four
    // items.
    s.open(WindowId::choicePage);
    EXPECT_EQ((*s.window(WindowId::choicePage))[choice::choiceList].text, "Select");
    EXPECT_EQ((*s.window(WindowId::choicePage))[choice::choiceList].items.size(), 4u);
}

// The window list registers each window's behaviour at its own id, and a name finds its window.
TEST(Session, EveryWindowIsRegisteredAtItsOwnIdAndFoundByItsNames) {
    for (WindowId w : support::kEveryWindow) {
        const WindowDef& def = behaviourOf(w).def;
        EXPECT_EQ(def.id, w) << def.ident;
        EXPECT_EQ(windowNamed(def.ident), w) << def.ident;
        EXPECT_EQ(windowNamed(def.name), w) << def.name;
    }
}
