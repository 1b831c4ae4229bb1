#include "screens/keyboard.h"

#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace screens {
namespace {

// The buttons that share the Submit place of a panel; at most one of them is on screen.
constexpr int kContinuousSubmitPlace[] = {trenching::Command43, trenching::Command44, trenching::Command5,
                                          trenching::Command50, trenching::Command23, trenching::Command52};
constexpr int kStaggeredSubmitPlace[] = {trenching::Command18, trenching::Command45, trenching::Command9,
                                         trenching::Command21, trenching::Command53};
constexpr int kContinuousRedesignSubmit[] = {trenching::Command1, trenching::Command27};
constexpr int kStaggeredRedesignSubmit[] = {trenching::Command11, trenching::Command28};
constexpr int kPitEstimate[] = {pit::Command1};

// A panel whose fields answer Return with a press of the one of its buttons that is on screen.
struct DefaultButtons {
    WindowId window;
    int panel;
    std::span<const int> buttons;
};

constexpr DefaultButtons kDefaultButtons[] = {
    {WindowId::Trenching, trenching::Picture3, kContinuousSubmitPlace},
    {WindowId::Trenching, trenching::Picture2, kStaggeredSubmitPlace},
    {WindowId::Trenching, trenching::Picture8, kContinuousRedesignSubmit},
    {WindowId::Trenching, trenching::Picture10, kStaggeredRedesignSubmit},
    {WindowId::Form2, pit::Picture1, kPitEstimate},
};

// The watershed inputs in the order the page lists them, then the button that goes on from them.
constexpr int kWatershedFields[] = {trenching::Text1,  trenching::Text4,  trenching::Text9,
                                    trenching::Text24, trenching::Text25, trenching::Text26,
                                    trenching::Text28, trenching::Text27};
constexpr int kAfterWatershedFields = trenching::Command2;

ReturnKey pressFirstOnScreen(const WindowState& window, std::span<const int> buttons) {
    for (int button : buttons)
        if (window.onScreen(button))
            return {ReturnKey::Effect::Press, button};
    return {};
}

ReturnKey nextWatershedField(const WindowState& window, int field) {
    const int* at = std::find(std::begin(kWatershedFields), std::end(kWatershedFields), field);
    for (++at; at != std::end(kWatershedFields); ++at)
        if (window.onScreen(*at))
            return {ReturnKey::Effect::Focus, *at};
    if (window.onScreen(kAfterWatershedFields))
        return {ReturnKey::Effect::Focus, kAfterWatershedFields};
    return {};
}

bool isWatershedField(const WindowState& window, int control) {
    return window.def().id == WindowId::Trenching &&
           std::find(std::begin(kWatershedFields), std::end(kWatershedFields), control) !=
               std::end(kWatershedFields);
}

} // namespace

ReturnKey returnKeyIn(const WindowState& window, int control) {
    if (control < 0 || control >= window.size() || window.control(control).kind != Kind::Field ||
        !window.onScreen(control))
        return {};
    if (isWatershedField(window, control))
        return nextWatershedField(window, control);
    for (const DefaultButtons& d : kDefaultButtons)
        if (d.window == window.def().id && window.control(control).parent == d.panel)
            return pressFirstOnScreen(window, d.buttons);
    return {};
}

} // namespace screens
