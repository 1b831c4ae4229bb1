/*
 * Tests the pit window through a `Session`. The print button can only be pressed after an estimate
 * has run. An estimate refused for a bad input must change no control and must give exactly one
 * message and the expected focus. Each check copies the window state before the press and compares
 * it afterwards.
 */
#include "screens/framework/session.h"
#include "screens/pit/pit_controls.h"

#include <gtest/gtest.h>

#include <optional>

using namespace screens;

namespace {

// Returns a session with only the pit window opened.
Session withPitWindow() {
    Session s;
    s.open(WindowId::pitWindow);
    return s;
}

} // namespace

TEST(PitWindow, PrintOutputAsksForAPrintOnlyWhileTheDrawingIsShown) {
    Session s = withPitWindow();
    // Before any estimate the print button is not on screen, so the click comes back
    // `NotOnScreen`.
    EXPECT_EQ(s.click(WindowId::pitWindow, pit::printOutputButton).status, ClickOutcome::Status::NotOnScreen);

    s.click(WindowId::pitWindow, pit::estimateButton);
    const WindowState before = *s.window(WindowId::pitWindow);
    const ClickOutcome printed = s.click(WindowId::pitWindow, pit::printOutputButton);
    EXPECT_TRUE(printed.requests.print);
    EXPECT_TRUE(printed.messages.empty());
    // Printing only raises a request: it adds no message and leaves every control as it was.
    EXPECT_TRUE(*s.window(WindowId::pitWindow) == before);
}

TEST(PitWindow, ARefusedEstimateLeavesEveryControlAsItWas) {
    // The focus goes to the field the message names; an overflow names a result, not a field.
    const struct {
        int field;
        const char* typed;
        std::optional<int> focus;
    } rows[] = {
        {pit::rowSpacingM, "0", pit::rowSpacingM}, {pit::plantSpacingM, "-0", pit::plantSpacingM},
        {pit::plotLengthM, "0", pit::plotLengthM}, {pit::plotWidthM, "0", pit::plotWidthM},
        {pit::pitDepthCm, "six", pit::pitDepthCm}, {pit::earthworkCostRsPerM3, "1e308", std::nullopt},
    };
    // Each row uses a fresh session and a first estimate, then types one bad value and presses
    // Estimate again on that state.
    for (const auto& r : rows) {
        Session s = withPitWindow();
        s.click(WindowId::pitWindow, pit::estimateButton);
        s.type(WindowId::pitWindow, r.field, r.typed);
        const WindowState before = *s.window(WindowId::pitWindow);
        const ClickOutcome out = s.click(WindowId::pitWindow, pit::estimateButton);
        EXPECT_TRUE(out.refused) << r.typed;
        EXPECT_EQ(out.messages.size(), 1u) << r.typed;
        EXPECT_EQ(out.focus, r.focus) << r.typed;
        // Compares against the copy taken after typing, so any partial write by the refused press
        // fails here.
        EXPECT_TRUE(*s.window(WindowId::pitWindow) == before) << r.typed;
    }
}
