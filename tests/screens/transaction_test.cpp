// A press, and the opening of a window, is one transaction: refused by the user's input or stopped
// by a fault of the program, it changes nothing, and nothing thrown inside escapes the session.
// The faults are played by a small test window standing in for the splash, whose buttons fail in
// the ways a handler or a load step can.

#include "screens/framework/session.h"
#include "screens/framework/windows.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

using namespace screens;

namespace {

enum TestControl : int {
    Field,
    HiddenPanel,
    FieldOnHiddenPanel,
    Status,
    ReadsOutOfRange,
    ThrowsNoException,
    OpensFaultyWindow,
    OpensRefusingWindow,
    RefusesNamingField,
    RefusesNamingHiddenField,
    WritesThenRefusesNotANumber,
    ClosesItselfOpensFaultyWindow,
    ControlCount
};

// The ident of each control repeats its enumerator, so failures printed with
// kControls[button].ident name the button that was pressed.
constexpr std::array<ControlDef, ControlCount> kControls = {{
    withNames(field().named("Length (m)"), "Field", "Field"),
    withNames(panel().hidden(), "HiddenPanel", "HiddenPanel"),
    withNames(field().in(HiddenPanel).named("Hidden (m)"), "FieldOnHiddenPanel", "FieldOnHiddenPanel"),
    withNames(label().says("start"), "Status", "Status"),
    withNames(button(), "ReadsOutOfRange", "ReadsOutOfRange"),
    withNames(button(), "ThrowsNoException", "ThrowsNoException"),
    withNames(button(), "OpensFaultyWindow", "OpensFaultyWindow"),
    withNames(button(), "OpensRefusingWindow", "OpensRefusingWindow"),
    withNames(button(), "RefusesNamingField", "RefusesNamingField"),
    withNames(button(), "RefusesNamingHiddenField", "RefusesNamingHiddenField"),
    withNames(button(), "WritesThenRefusesNotANumber", "WritesThenRefusesNotANumber"),
    withNames(button(), "ClosesItselfOpensFaultyWindow", "ClosesItselfOpensFaultyWindow"),
}};
const WindowDef kTestDef{.id = WindowId::splashWindow,
                         .ident = "frmSplash",
                         .name = "splashWindow",
                         .caption = "TEST",
                         .clientWidth = 1000,
                         .clientHeight = 1000,
                         .controls = kControls};

void press(Action& a, int control) {
    // Because Status is written before any fault or refusal, a press that is not fully undone
    // leaves "changed" where "start" should be.
    a.setText(Status, "changed"); // every press writes first, so an undone press shows
    switch (control) {
    // This writes to an id past the end of the window. That is a fault of the program whose text
    // names the window, not a refusal.
    case ReadsOutOfRange: a.setText(ControlCount + 5, "x"); break;
    // An int is thrown rather than a std::exception, so the session must contain thrown values of
    // any type.
    case ThrowsNoException: throw 42;
    case OpensFaultyWindow: a.openWindow(WindowId::pitWindow); break;
    case OpensRefusingWindow: a.openWindow(WindowId::technicalManualWindow); break;
    case RefusesNamingField: a.refuse("Length is wrong.", Field); break;
    case RefusesNamingHiddenField: a.refuse("Hidden is wrong.", FieldOnHiddenPanel); break;
    // Reading Field as a number refuses, naming Field, when its text is not a number. This happens
    // after the Status write has already been made.
    case WritesThenRefusesNotANumber: a.num(Field); break;
    // Closing its own window and opening a sound window before the faulty one means the undo must
    // reopen the splash and leave the choice page closed.
    case ClosesItselfOpensFaultyWindow:
        a.closeWindow(WindowId::splashWindow);
        a.openWindow(WindowId::choicePage);
        a.openWindow(WindowId::pitWindow);
        break;
    default: break;
    }
}

void loadThatThrows(Action&) {
    throw std::runtime_error("load failed");
}
void loadThatRefuses(Action& a) {
    a.refuse("no");
}

// The test window in the splash's place; the pit window's load step throws, the manual's refuses.
const WindowBehaviour& testBehaviours(WindowId id) {
    // These are function-local statics built on the first call. The pit window and the manual
    // reuse their real click handlers and buttons, so only the load step differs.
    static const WindowBehaviour testWindow{kTestDef, nullptr, press, {}};
    static const WindowBehaviour faultyPit{pitWindow().def, loadThatThrows, pitWindow().click,
                                           pitWindow().buttons};
    static const WindowBehaviour refusingManual{technicalManualWindow().def, loadThatRefuses,
                                                technicalManualWindow().click,
                                                technicalManualWindow().buttons};
    switch (id) {
    case WindowId::splashWindow: return testWindow;
    case WindowId::pitWindow: return faultyPit;
    case WindowId::technicalManualWindow: return refusingManual;
    default: return behaviourOf(id);
    }
}

// Two sessions match when every window id has the same open flag, and each window open in one has
// an equal state in the other. Windows closed in both are not compared.
bool sameWindows(const Session& a, const Session& b) {
    for (int i = 0; i < kWindowCount; ++i) {
        const auto id = static_cast<WindowId>(i);
        if (a.isOpen(id) != b.isOpen(id) || (a.isOpen(id) && !(*a.window(id) == *b.window(id))))
            return false;
    }
    return true;
}

} // namespace

TEST(Transaction, AFaultInsideAPressUndoesItWithOneInternalErrorMessage) {
    for (int button : {ReadsOutOfRange, ThrowsNoException, OpensFaultyWindow, OpensRefusingWindow,
                       ClosesItselfOpensFaultyWindow}) {
        // The `before` session gets the same typing and no click. After the click, `s` must match
        // it exactly.
        Session s(testBehaviours);
        s.type(WindowId::splashWindow, Field, "12");
        Session before(testBehaviours);
        before.type(WindowId::splashWindow, Field, "12");

        ClickOutcome out;
        ASSERT_NO_THROW(out = s.click(WindowId::splashWindow, button)) << kControls[button].ident;
        EXPECT_TRUE(out.failed) << kControls[button].ident;
        EXPECT_FALSE(out.refused) << kControls[button].ident;
        ASSERT_EQ(out.messages.size(), 1u) << kControls[button].ident;
        EXPECT_EQ(out.messages[0].title, kInternalErrorTitle);
        EXPECT_NE(out.messages[0].text.find("Something went wrong inside the program"), std::string::npos);
        EXPECT_FALSE(out.focus.has_value());
        EXPECT_TRUE(out.requests.open.empty() && out.requests.close.empty());
        // Nothing closed, nothing opened, the pressed window's own writes undone.
        EXPECT_TRUE(sameWindows(s, before)) << kControls[button].ident;
    }
}

TEST(Transaction, TheInternalErrorMessageCarriesTheFaultsDetail) {
    Session s(testBehaviours);
    const ClickOutcome out = s.click(WindowId::splashWindow, ReadsOutOfRange);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_NE(out.messages[0].text.find("frmSplash has no control"), std::string::npos)
        << out.messages[0].text;
}

TEST(Transaction, AnOpeningWhoseLoadStepFailsLeavesTheWindowClosed) {
    Session s(testBehaviours);
    // One session serves both faulty windows. A failed opening must leave nothing behind that
    // would block the next opening.
    for (WindowId faulty : {WindowId::pitWindow, WindowId::technicalManualWindow}) {
        std::vector<Message> shown;
        ASSERT_NO_THROW(shown = s.open(faulty));
        EXPECT_FALSE(s.isOpen(faulty));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, kInternalErrorTitle);
        // The message names the failed window by its caption.
        EXPECT_NE(shown[0].text.find(std::string(behaviourOf(faulty).def.caption)), std::string::npos)
            << shown[0].text;
    }
    // A sound window still opens, and says nothing.
    EXPECT_TRUE(s.open(WindowId::designWindow).empty());
    EXPECT_TRUE(s.isOpen(WindowId::designWindow));
}

TEST(Transaction, ARefusalSendsTheFocusToTheFieldItNamesWhenThatIsOnScreen) {
    // The typed "4,5" is what makes WritesThenRefusesNotANumber refuse.
    Session s(testBehaviours);
    s.type(WindowId::splashWindow, Field, "4,5");
    const struct {
        int button;
        std::optional<int> focus;
    } rows[] = {
        {RefusesNamingField, Field},
        {RefusesNamingHiddenField, std::nullopt}, // the focus cannot go where the user cannot see
        {WritesThenRefusesNotANumber, Field},
    };
    for (const auto& r : rows) {
        // Each row takes its own snapshot. The refusal must undo the Status write, leaving the
        // window equal to that snapshot.
        const WindowState before = *s.window(WindowId::splashWindow);
        const ClickOutcome out = s.click(WindowId::splashWindow, r.button);
        EXPECT_TRUE(out.refused) << kControls[r.button].ident;
        EXPECT_FALSE(out.failed);
        ASSERT_EQ(out.messages.size(), 1u);
        EXPECT_EQ(out.messages[0].title, kInvalidInputTitle);
        EXPECT_EQ(out.focus, r.focus) << kControls[r.button].ident;
        EXPECT_TRUE(*s.window(WindowId::splashWindow) == before) << kControls[r.button].ident;
    }
}

// The user's slip of a decimal comma: refused as before, with a sentence on how numbers are written.
TEST(Transaction, ANumberWithADecimalCommaIsRefusedSayingTheSeparatorIsAPoint) {
    // The hinted rows are those that would read as a number if each comma were a point, such as
    // "1,000" as 1.000. Rows like "4,5,6", "4.5," or a lone "," would not read as a number even
    // then.
    constexpr std::string_view kHint = " The decimal separator is a point.";
    const struct {
        const char* typed;
        bool hinted;
    } rows[] = {
        {"4,5", true},    {" 4,5\t", true}, {",5", true},   {"1,000", true}, {"1e3,5", false},
        {"4,5,6", false}, {"4.5,", false},  {"abc", false}, {",", false},
    };
    for (const auto& r : rows) {
        Session s(testBehaviours);
        s.type(WindowId::splashWindow, Field, r.typed);
        const ClickOutcome out = s.click(WindowId::splashWindow, WritesThenRefusesNotANumber);
        ASSERT_TRUE(out.refused) << r.typed;
        const std::string& text = out.messages.at(0).text;
        EXPECT_EQ(text.ends_with(kHint), r.hinted) << text;
        // The message quotes the field's label and the text exactly as typed, with the spaces and
        // tab of " 4,5\t" kept.
        EXPECT_EQ(text.find("The value in \"Length (m)\" is not a number: \"" + std::string(r.typed) + "\"."),
                  0u)
            << text;
    }
}

// Indexing and control() throw for any id outside 0 to ControlCount-1, including -1. has() answers
// the same question without throwing.
TEST(Transaction, AControlIdOutsideTheWindowIsAFaultNeverAQuietRead) {
    const WindowState w(kTestDef);
    EXPECT_THROW((void)w[ControlCount], std::out_of_range);
    EXPECT_THROW((void)w[-1], std::out_of_range);
    EXPECT_THROW((void)w.control(ControlCount), std::out_of_range);
    EXPECT_FALSE(w.has(ControlCount));
    EXPECT_TRUE(w.has(Field));
}

TEST(Transaction, TheProgramsOwnWindowsOpenWithoutFault) {
    Session s;
    for (int i = 0; i < kWindowCount; ++i) {
        // Each window is closed first, so every opening runs its load step from scratch. This
        // includes the splash, which the session opened at the start.
        s.close(static_cast<WindowId>(i));
        EXPECT_TRUE(s.open(static_cast<WindowId>(i)).empty()) << windowName(static_cast<WindowId>(i));
    }
}
