// The splash window, the choice page and the two manual windows: navigation only, no computation.

#include "screens/shell/shell_windows.h"

#include "screens/framework/windows.h"

#include <array>

namespace screens {
namespace {

using std::array;

// --- splash -------------------------------------------------------------------------------------

constexpr array<ControlDef, splash::Count> kSplash = {{SPLASH_CONTROLS(SCREENS_CONTROL_ROW)}};

// The press only asks for these. The session closes the splash and then opens the choice page, and
// does so only when the press is not refused.
void continueToChoicePage(Action& a) {
    a.closeWindow(WindowId::splashWindow);
    a.openWindow(WindowId::choicePage);
}

// Each ButtonPress pairs a control of this window with the function its press runs, and a concern
// groups them under a label for pressButton.
constexpr ButtonPress kSplashPresses[] = {{splash::continueButton, continueToChoicePage}};
constexpr ButtonConcern kSplashConcerns[] = {{"splash", kSplashPresses}};

void splashClick(Action& a, int control) {
    pressButton(kSplashConcerns, a, control);
}

// --- choice page --------------------------------------------------------------------------------

constexpr array<ControlDef, choice::Count> kChoice = {{CHOICE_CONTROLS(SCREENS_CONTROL_ROW)}};

// The load step runs once, when Session::open creates the page, so the list holds these four
// entries in this order until the page is closed.
void fillChoiceList(Action& a) {
    a.addItems(choice::choiceList, {choice::kTrenching, choice::kTechnicalManual, choice::kOperationalManual,
                                    choice::kPitEstimation});
}

// Each comparison is exact and with case; any other text opens nothing and says nothing.
void enterChoice(Action& a) {
    // The list's text is either a picked entry or text typed into its edit box through
    // Session::type. The five texts differ, so at most one of the tests below holds.
    const std::string& chosen = a.text(choice::choiceList);
    if (chosen == choice::kTrenching)
        a.openWindow(WindowId::designWindow);
    if (chosen == choice::kTechnicalManual)
        a.openWindow(WindowId::technicalManualWindow);
    if (chosen == choice::kOperationalManual)
        a.openWindow(WindowId::operationalManualWindow);
    if (chosen == choice::kPitEstimation)
        a.openWindow(WindowId::pitWindow);
    // Reached with the list's starting text or after Refresh.
    if (chosen == choice::kSelect)
        a.message("Please select choice of information.", "Choice of information missing");
}

// Refresh resets only the list's text, and the entries added at load stay. The third button opens
// the same window as choosing the operational manual does.
constexpr ButtonPress kChoicePresses[] = {
    {choice::enterButton, enterChoice},
    {choice::refreshButton, [](Action& a) { a.setText(choice::choiceList, choice::kSelect); }},
    {choice::operationalManualButton, [](Action& a) { a.openWindow(WindowId::operationalManualWindow); }},
};
constexpr ButtonConcern kChoiceConcerns[] = {{"choice page", kChoicePresses}};

void choicePageClick(Action& a, int control) {
    pressButton(kChoiceConcerns, a, control);
}

// --- manual windows -----------------------------------------------------------------------------

constexpr array<ControlDef, technicalManual::Count> kTechnical = {
    {TECHNICAL_MANUAL_CONTROLS(SCREENS_CONTROL_ROW)}};
constexpr array<ControlDef, operationalManual::Count> kOperational = {
    {OPERATIONAL_MANUAL_CONTROLS(SCREENS_CONTROL_ROW)}};

// The manual windows have no buttons: nothing answers a press there.
void noButtons(Action&, int) {}

// Only the splash sets a frame and centring; the other three definitions keep those fields at
// their defaults.
const WindowDef kSplashDef{.id = WindowId::splashWindow,
                           .ident = splash::kWindowIdent,
                           .name = "splashWindow",
                           .caption = "",
                           .clientWidth = 14085,
                           .clientHeight = 9540,
                           .frame = Frame::FixedDialog,
                           .centred = true,
                           .controls = kSplash};
const WindowDef kChoiceDef{.id = WindowId::choicePage,
                           .ident = choice::kWindowIdent,
                           .name = "choicePage",
                           .caption = "Decision Support System",
                           .clientWidth = 14820,
                           .clientHeight = 9855,
                           .controls = kChoice};
const WindowDef kTechnicalDef{.id = WindowId::technicalManualWindow,
                              .ident = technicalManual::kWindowIdent,
                              .name = "technicalManualWindow",
                              .caption = "TRENCHING MANUAL",
                              .clientWidth = 11880,
                              .clientHeight = 8490,
                              .controls = kTechnical};
const WindowDef kOperationalDef{.id = WindowId::operationalManualWindow,
                                .ident = operationalManual::kWindowIdent,
                                .name = "operationalManualWindow",
                                .caption = "OPERATIONAL MANUAL",
                                .clientWidth = 15120,
                                .clientHeight = 9735,
                                .controls = kOperational};

} // namespace

// Each behaviour is a function-local static, built on the first call and kept for the rest of the
// run. A null load step means Session::open creates the splash without running one.
const WindowBehaviour& splashWindow() {
    static const WindowBehaviour b{kSplashDef, nullptr, splashClick, kSplashConcerns};
    return b;
}
const WindowBehaviour& choicePage() {
    static const WindowBehaviour b{kChoiceDef, fillChoiceList, choicePageClick, kChoiceConcerns};
    return b;
}
// Session::click calls a window's click handler only for a button row, and neither manual window
// has one, so noButtons is never reached from there but keeps the pointer non-null.
const WindowBehaviour& technicalManualWindow() {
    static const WindowBehaviour b{kTechnicalDef, nullptr, noButtons, {}};
    return b;
}
const WindowBehaviour& operationalManualWindow() {
    static const WindowBehaviour b{kOperationalDef, nullptr, noButtons, {}};
    return b;
}

} // namespace screens
