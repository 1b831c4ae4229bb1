#include "screens/framework/session.h"
#include "screens/pit/pit_controls.h"

#include <gtest/gtest.h>

#include <optional>

using namespace screens;

namespace {

Session withPitWindow() {
    Session s;
    s.open(WindowId::Form2);
    return s;
}

} // namespace

TEST(PitWindow, PrintOutputAsksForAPrintOnlyWhileTheDrawingIsShown) {
    Session s = withPitWindow();
    EXPECT_EQ(s.click(WindowId::Form2, pit::Command3).status, ClickOutcome::Status::NotOnScreen);

    s.click(WindowId::Form2, pit::Command1);
    const WindowState before = *s.window(WindowId::Form2);
    const ClickOutcome printed = s.click(WindowId::Form2, pit::Command3);
    EXPECT_TRUE(printed.requests.print);
    EXPECT_TRUE(printed.messages.empty());
    EXPECT_TRUE(*s.window(WindowId::Form2) == before);
}

TEST(PitWindow, ARefusedEstimateLeavesEveryControlAsItWas) {
    // The focus goes to the field the message names; an overflow names a result, not a field.
    const struct {
        int field;
        const char* typed;
        std::optional<int> focus;
    } rows[] = {
        {pit::Text1, "0", pit::Text1}, {pit::Text2, "-0", pit::Text2},  {pit::Text8, "0", pit::Text8},
        {pit::Text9, "0", pit::Text9}, {pit::Text6, "six", pit::Text6}, {pit::Text7, "1e308", std::nullopt},
    };
    for (const auto& r : rows) {
        Session s = withPitWindow();
        s.click(WindowId::Form2, pit::Command1);
        s.type(WindowId::Form2, r.field, r.typed);
        const WindowState before = *s.window(WindowId::Form2);
        const ClickOutcome out = s.click(WindowId::Form2, pit::Command1);
        EXPECT_TRUE(out.refused) << r.typed;
        EXPECT_EQ(out.messages.size(), 1u) << r.typed;
        EXPECT_EQ(out.focus, r.focus) << r.typed;
        EXPECT_TRUE(*s.window(WindowId::Form2) == before) << r.typed;
    }
}
