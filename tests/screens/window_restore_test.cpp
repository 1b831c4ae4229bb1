// A window state that notes its writes is put back to another state of the same window by the
// controls it wrote alone, as the batch designer resets its design window between plots. Whatever
// the window's own handlers write, and whatever is typed, must be noted: a write that escapes the
// notes would carry one plot's texts into the next.

#include "screens/framework/session.h"
#include "screens/trenching/controls.h"
#include "tests/support/random_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace screens;
namespace tr = screens::trenching;

namespace {

WindowState freshDesignWindow() {
    Session s;
    EXPECT_TRUE(s.open(WindowId::designWindow).empty());
    return *s.window(WindowId::designWindow);
}

TEST(WindowRestore, PutsBackEveryKindOfWrite) {
    const WindowState fresh = freshDesignWindow();
    WindowState w = fresh;
    w.noteWrites();
    w[tr::rainfallMm].text = "300";                          // a typed text
    w.setShown(tr::runoffPanel, true);                       // a flag changed
    w.setShown(tr::watershedPage, true);                     // a flag written as it already was
    w[tr::continuousRedesignChoice].items.push_back("more"); // a list grown
    w[tr::statusLine].shown = false;                         // a flag changed through the writing access
    w.remember(tr::estimatedRainfallText, "300");
    ASSERT_NE(w, fresh);

    w.restore(fresh);
    EXPECT_EQ(w, fresh);
    // The notes start afresh: a second round is put back as well.
    w[tr::cn3].text = "1";
    w.setShown(tr::advicePanel, true);
    w.restore(fresh);
    EXPECT_EQ(w, fresh);
}

// Random steps on the design window through its own handlers, run on the noting state as the batch
// runs them (a refused or failed press keeps what it wrote before it stopped); every few steps the
// state is put back and must equal the freshly opened window.
TEST(WindowRestore, PutsBackWhateverTheHandlersAndTypingWrote) {
    const WindowState fresh = freshDesignWindow();
    const WindowBehaviour& design = behaviourOf(WindowId::designWindow);
    const std::vector<std::string> texts = {"", "0", "-3", "abc", "1,5", "12", "45.5", "100", "250", "3"};
    support::SeededChooser choose(2026);
    WindowState w = fresh;
    w.noteWrites();
    int changedRounds = 0;
    for (int round = 0; round < 300; ++round) {
        for (int step = 0; step < 40; ++step) {
            std::vector<int> onScreen;
            for (int id = 0; id < w.size(); ++id)
                if (w.onScreen(id) && w.control(id).kind != Kind::Label && w.control(id).kind != Kind::Panel)
                    onScreen.push_back(id);
            const int id = onScreen[choose.below(onScreen.size())];
            if (w.control(id).kind != Kind::Button) {
                w[id].text = texts[choose.below(texts.size())];
                continue;
            }
            Action press(w);
            try {
                design.click(press, id);
            } catch (...) {
                // A refusal or fault ends the press where it stood; what it wrote stays, noted.
            }
        }
        changedRounds += w != fresh;
        w.restore(fresh);
        ASSERT_EQ(w, fresh) << "round " << round;
    }
    // The walk must change the window in most rounds, or the check proves little.
    EXPECT_GT(changedRounds, 250);
}

} // namespace
