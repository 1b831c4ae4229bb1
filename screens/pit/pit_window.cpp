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

// Expanding PIT_CONTROLS puts each row at the index of its Id enumerator, and Count sizes the
// array.
constexpr std::array<ControlDef, Count> kControls = {{PIT_CONTROLS(SCREENS_CONTROL_ROW)}};
const WindowDef kDef{.id = WindowId::pitWindow,
                     .ident = kWindowIdent,
                     .name = "pitWindow",
                     .caption = "PIT ESTIMATION",
                     .clientWidth = 16245,
                     .clientHeight = 9435,
                     .controls = kControls};

/// The field of each input, in the order of core::PitField.
constexpr std::array<int, core::kPitFieldCount> kFields = {rowSpacingM,          plantSpacingM, soilDepthCm,
                                                           pitLengthCm,          pitWidthCm,    pitDepthCm,
                                                           earthworkCostRsPerM3, plotLengthM,   plotWidthM};

// Finds a field by the input's position in kFields, so the order of core::PitField and of kFields
// must match.
int fieldOf(core::PitField f) {
    return kFields[static_cast<std::size_t>(f)];
}

// Collects the raw texts of the nine fields in core::PitField order for checking.
core::PitTexts fieldTexts(const Action& a) {
    core::PitTexts texts;
    for (std::size_t i = 0; i < kFields.size(); ++i)
        texts[i] = a.text(kFields[i]);
    return texts;
}

void hideDrawing(Action& a) {
    a.hide({drawing});
}

// Refuses with the input that made a division by zero, focusing that field; PlotArea breaks out to
// the general message below.
[[noreturn]] void refuseZeroDivisor(const Action& a, core::PitDivisor d) {
    switch (d) {
    case core::PitDivisor::PlantSpacing:
        a.refuse("Division by zero: " + a.fieldName(plantSpacingM) + " is 0.", plantSpacingM);
    case core::PitDivisor::RowSpacing:
        a.refuse("Division by zero: " + a.fieldName(rowSpacingM) + " is 0.", rowSpacingM);
    case core::PitDivisor::PlotLength:
        a.refuse("Division by zero: " + a.fieldName(plotLengthM) + " is 0.", plotLengthM);
    case core::PitDivisor::PlotWidth:
        a.refuse("Division by zero: " + a.fieldName(plotWidthM) + " is 0.", plotWidthM);
    case core::PitDivisor::PlotArea: break;
    }
    // For a zero plot area, the width field is named when its number is 0, otherwise the length
    // field.
    a.refuse("Division by zero: the plot area, " + a.fieldName(plotLengthM) + " x " +
                 a.fieldName(plotWidthM) + ", is 0.",
             a.num(plotWidthM) == 0 ? plotWidthM : plotLengthM);
}

// Writes the results in the order the estimate produces them, then shows the drawing.
void publish(Action& a, const core::PitLabels& l) {
    // Each caption takes core's caption at the same index, so these four ids must follow that
    // order.
    const int captions[] = {totalPitsCaption, volumePerPitCaption, totalVolumeCaption, costCaption};
    for (std::size_t i = 0; i < core::kPitResultCaptions.size(); ++i)
        a.setText(captions[i], core::kPitResultCaptions[i]);
    a.setText(totalPits, l.totalPits);
    a.setText(effectiveDepthCm, l.effectiveDepth);
    a.setText(volumePerPitM3, l.volumePerPit);
    a.setText(totalVolumeM3, l.totalVolume);
    a.setText(costRs, l.cost);
    a.setText(drawnPlotLengthM, l.plotLength);
    a.setText(drawnPlotWidthM, l.plotWidth);
    a.setText(drawnPitWidthCm, l.pitWidth);
    a.setText(drawnPlantSpacingM, l.plantSpacing);
    a.setText(drawnRowSpacingM, l.rowSpacing);
    a.setText(pitsPerHectare, l.pitsPerHectare);
    a.setText(costPerHectareRs, l.costPerHectare);
    a.show({drawing});
    a.setText(depthNote, l.depthNote);
}

void estimate(Action& a) {
    // The texts are checked first; numbersOrStop yields nothing when an input is rejected, and the
    // estimate stops here.
    const core::PitCheck check = core::checkPitInputs(fieldTexts(a));
    const std::optional<core::PitInputs> in = numbersOrStop(a, check, fieldOf);
    if (!in)
        return;

    const core::PitOutcome outcome = core::estimatePits(*in);
    // The three failure outcomes are checked before std::get, which throws std::bad_variant_access
    // if the outcome holds anything but a PitEstimate.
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
    // Only the results list is emptied; the drawing's value labels keep their text while it is
    // hidden.
    hideDrawing(a);
    for (int id : {totalPitsCaption, volumePerPitCaption, totalVolumeCaption, costCaption, totalPits,
                   volumePerPitM3, totalVolumeM3, costRs})
        a.setText(id, "");
    a.focus(rowSpacingM);
}

// Button ids paired with their handlers, grouped under one concern that both click and the
// behaviour pass along.
constexpr ButtonPress kPresses[] = {
    {estimateButton, estimate},
    {refreshButton, refresh},
    {printOutputButton, [](Action& a) { a.print(); }},
};
constexpr ButtonConcern kConcerns[] = {{"pit estimate", kPresses}};

void click(Action& a, int control) {
    pressButton(kConcerns, a, control);
}

} // namespace

const WindowBehaviour& pitWindow() {
    // Built once on first call and returned by reference, so every caller shares one behaviour
    // with hideDrawing and click beside the definition.
    static const WindowBehaviour b{kDef, hideDrawing, click, kConcerns};
    return b;
}

} // namespace screens
