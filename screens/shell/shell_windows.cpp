// The splash window, the choice page and the two manual windows: navigation only, no computation.

#include "screens/shell/shell_windows.h"

#include "screens/framework/windows.h"

#include <array>

namespace screens {
namespace {

using std::array;

// --- splash -------------------------------------------------------------------------------------

constexpr array<ControlDef, splash::Count> kSplash = {{SPLASH_CONTROLS(SCREENS_CONTROL_ROW)}};

void continueToChoicePage(Action& a) {
    a.closeWindow(WindowId::frmSplash);
    a.openWindow(WindowId::start);
}

constexpr ButtonPress kSplashPresses[] = {{splash::Command1, continueToChoicePage}};
constexpr ButtonConcern kSplashConcerns[] = {{"splash", kSplashPresses}};

void splashClick(Action& a, int control) {
    pressButton(kSplashConcerns, a, control);
}

// --- choice page --------------------------------------------------------------------------------

constexpr array<ControlDef, choice::Count> kChoice = {{CHOICE_CONTROLS(SCREENS_CONTROL_ROW)}};

void fillChoiceList(Action& a) {
    a.addItems(choice::Combo1, {choice::kTrenching, choice::kTechnicalManual, choice::kOperationalManual,
                                choice::kPitEstimation});
}

// Each comparison is exact and with case; any other text opens nothing and says nothing.
void enterChoice(Action& a) {
    const std::string& chosen = a.text(choice::Combo1);
    if (chosen == choice::kTrenching)
        a.openWindow(WindowId::Trenching);
    if (chosen == choice::kTechnicalManual)
        a.openWindow(WindowId::Manual);
    if (chosen == choice::kOperationalManual)
        a.openWindow(WindowId::Form1);
    if (chosen == choice::kPitEstimation)
        a.openWindow(WindowId::Form2);
    if (chosen == choice::kSelect)
        a.message("Please select choice of information.", "Choice of information missing");
}

constexpr ButtonPress kChoicePresses[] = {
    {choice::Command1, enterChoice},
    {choice::Command2, [](Action& a) { a.setText(choice::Combo1, choice::kSelect); }},
    {choice::Command3, [](Action& a) { a.openWindow(WindowId::Form1); }},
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

const WindowDef kSplashDef{WindowId::frmSplash, "frmSplash", "", 14085, 9540,
                           Frame::FixedDialog,  true,        -1, -1,    kSplash};
const WindowDef kChoiceDef{
    WindowId::start, "start", "Decision Support System", 14820, 9855, Frame::Resizable, false, -1, -1,
    kChoice};
const WindowDef kTechnicalDef{
    WindowId::Manual, "Manual", "TRENCHING MANUAL", 11880, 8490, Frame::Resizable, false, -1, -1, kTechnical};
const WindowDef kOperationalDef{
    WindowId::Form1, "Form1", "OPERATIONAL MANUAL", 15120, 9735, Frame::Resizable, false, -1, -1,
    kOperational};

} // namespace

const WindowBehaviour& splashWindow() {
    static const WindowBehaviour b{kSplashDef, nullptr, splashClick, kSplashConcerns};
    return b;
}
const WindowBehaviour& choicePage() {
    static const WindowBehaviour b{kChoiceDef, fillChoiceList, choicePageClick, kChoiceConcerns};
    return b;
}
const WindowBehaviour& technicalManualWindow() {
    static const WindowBehaviour b{kTechnicalDef, nullptr, noButtons, {}};
    return b;
}
const WindowBehaviour& operationalManualWindow() {
    static const WindowBehaviour b{kOperationalDef, nullptr, noButtons, {}};
    return b;
}

} // namespace screens
