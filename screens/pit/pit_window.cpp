// The pit estimation window: ESTIMATE counts and costs the pits of the plot and shows the result
// drawing; REFRESH hides it again; PRINT OUTPUT prints the window.

#include "core/input_messages.h"
#include "core/pit.h"
#include "screens/framework/checks.h"
#include "screens/framework/windows.h"
#include "screens/pit/pit_controls.h"

#include <array>
#include <string>
#include <variant>

namespace screens {
namespace {
using namespace pit;

constexpr std::array<ControlDef, Count> kControls = {{PIT_CONTROLS(SCREENS_CONTROL_ROW)}};
const WindowDef kDef{.id = WindowId::Form2,
                     .name = "Form2",
                     .caption = "PIT ESTIMATION",
                     .clientWidth = 16245,
                     .clientHeight = 9435,
                     .frame = Frame::Resizable,
                     .centred = false,
                     .clientLeft = -1,
                     .clientTop = -1,
                     .controls = kControls};

/// The field of each input, in the order of core::PitField.
constexpr std::array<int, core::kPitFieldCount> kFields = {Text1, Text2, Text3, Text4, Text5,
                                                           Text6, Text7, Text8, Text9};

int fieldOf(core::PitField f) {
    return kFields[static_cast<std::size_t>(f)];
}

core::PitTexts fieldTexts(const Action& a) {
    core::PitTexts texts;
    for (std::size_t i = 0; i < kFields.size(); ++i)
        texts[i] = a.text(kFields[i]);
    return texts;
}

void hideDrawing(Action& a) {
    a.hide({Picture2});
}

[[noreturn]] void refuseZeroDivisor(const Action& a, core::PitDivisor d) {
    switch (d) {
    case core::PitDivisor::PlantSpacing:
        a.refuse("Division by zero: " + a.fieldName(Text2) + " is 0.", Text2);
    case core::PitDivisor::RowSpacing: a.refuse("Division by zero: " + a.fieldName(Text1) + " is 0.", Text1);
    case core::PitDivisor::PlotLength: a.refuse("Division by zero: " + a.fieldName(Text8) + " is 0.", Text8);
    case core::PitDivisor::PlotWidth: a.refuse("Division by zero: " + a.fieldName(Text9) + " is 0.", Text9);
    case core::PitDivisor::PlotArea: break;
    }
    a.refuse("Division by zero: the plot area, " + a.fieldName(Text8) + " x " + a.fieldName(Text9) +
                 ", is 0.",
             a.num(Text9) == 0 ? Text9 : Text8);
}

// Writes the results in the order the estimate produces them, then shows the drawing.
void publish(Action& a, const core::PitLabels& l) {
    const int captions[] = {Label2, Label3, Label4, Label5};
    for (std::size_t i = 0; i < core::kPitResultCaptions.size(); ++i)
        a.setText(captions[i], core::kPitResultCaptions[i]);
    a.setText(Label6, l.totalPits);
    a.setText(Label14, l.effectiveDepth);
    a.setText(Label7, l.volumePerPit);
    a.setText(Label8, l.totalVolume);
    a.setText(Label9, l.cost);
    a.setText(Label10, l.plotLength);
    a.setText(Label11, l.plotWidth);
    a.setText(Label13, l.pitWidth);
    a.setText(Label15, l.plantSpacing);
    a.setText(Label16, l.rowSpacing);
    a.setText(Label12, l.pitsPerHectare);
    a.setText(Label17, l.costPerHectare);
    a.show({Picture2});
    a.setText(Label18, l.depthNote);
}

void estimate(Action& a) {
    const core::PitCheck check = core::checkPitInputs(fieldTexts(a));
    const std::optional<core::PitInputs> in = numbersOrStop(a, check, fieldOf);
    if (!in)
        return;

    const core::PitOutcome outcome = core::estimatePits(*in);
    if (const auto* zero = std::get_if<core::PitZeroDivisor>(&outcome))
        refuseZeroDivisor(a, zero->divisor);
    if (const auto* overflow = std::get_if<core::PitNotFinite>(&outcome))
        a.refuse("The " + std::string(overflow->quantity) + " cannot be computed from these values.");
    if (const auto* tooLarge = std::get_if<core::PitInputTooLarge>(&outcome))
        a.refuse(core::inputFaultMessage(core::InputFault::TooLarge, a.fieldName(fieldOf(tooLarge->field))),
                 fieldOf(tooLarge->field));
    publish(a, std::get<core::PitEstimate>(outcome).labels);
}

// The results list empties and the drawing hides; the inputs and the drawing's labels stay. The
// focus goes back to the inputs, as REFRESH hides with the drawing.
void refresh(Action& a) {
    hideDrawing(a);
    for (int id : {Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9})
        a.setText(id, "");
    a.focus(Text1);
}

constexpr ButtonPress kPresses[] = {
    {Command1, estimate},
    {Command2, refresh},
    {Command3, [](Action& a) { a.print(); }},
};
constexpr ButtonConcern kConcerns[] = {{"pit estimate", kPresses}};

void click(Action& a, int control) {
    pressButton(kConcerns, a, control);
}

} // namespace

const WindowBehaviour& pitWindow() {
    static const WindowBehaviour b{kDef, hideDrawing, click, kConcerns};
    return b;
}

} // namespace screens
