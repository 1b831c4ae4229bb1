// The watershed page's soil buttons: the checks of the inputs, the runoff estimate and its
// publication on the runoff result panel.

#include "core/runoff.h"
#include "core/input_messages.h"
#include "screens/framework/checks.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/window.h"

#include <string>
#include <variant>

namespace screens {
namespace {
using namespace trenching;

// Each watershed field maps to its input box. The return after the switch catches a value outside
// the listed cases and points at rainfall.
int fieldOf(core::WatershedField f) {
    switch (f) {
    case core::WatershedField::Rainfall: return rainfallMm;
    case core::WatershedField::Slope: return slopePercent;
    case core::WatershedField::Cn2: return cn2;
    case core::WatershedField::SoilDepth: return soilDepthCm;
    case core::WatershedField::RowSpacing: return rowSpacingM;
    case core::WatershedField::PlantSpacing: return plantSpacingM;
    }
    return rainfallMm;
}

// The five figures are written into the runoff panel. Only then do the trench-type prompt and the
// four design buttons appear, so a type can be chosen only after an estimate is published.
void publish(Action& a, const core::RunoffResult& r) {
    a.show({runoffPanel});
    a.set(cn3, r.cn3);
    a.set(cn2s, r.cn2s);
    a.set(cn3s, r.cn3s);
    a.set(sMm, r.sMm);
    a.set(runoffCm, r.runoffCm);
    a.show({trenchTypePrompt, trenchTypeHeading, continuousRectangularButton, continuousTrapezoidalButton,
            staggeredRectangularButton, staggeredTrapezoidalButton});
}

// Each failure ends in a refusal. Too small a curve number names cn2, too large a rainfall names
// rainfall, and NotComputable gets the general message.
[[noreturn]] void refuseEstimate(const Action& a, core::RunoffFailure failure) {
    switch (failure) {
    case core::RunoffFailure::CurveNumberTooSmall:
        a.refuse("The curve number is too small: the slope-adjusted CN3S rounds to 0, and the retention S "
                 "would be divided by zero. Enter a larger curve number.",
                 cn2);
    case core::RunoffFailure::RainfallTooLarge:
        a.refuse(core::inputFaultMessage(core::InputFault::TooLarge, a.fieldName(rainfallMm)), rainfallMm);
    case core::RunoffFailure::NotComputable: break;
    }
    a.refuse("The runoff cannot be computed from these values.");
}

/// The texts the shown runoff comes from; a trench type is chosen only while they still stand.
void rememberEstimatedInputs(Action& a, core::SoilClass soil) {
    // The texts are stored as typed, not as numbers, so refuseStaleRunoff compares text. For
    // example, "50" changed to "50.0" counts as a change.
    a.remember(estimatedRainfallText, a.text(rainfallMm));
    a.remember(estimatedSlopeText, a.text(slopePercent));
    a.remember(estimatedCn2Text, a.text(cn2));
    a.remember(estimatedSoil, soil == core::SoilClass::BlackSoil ? kBlackSoilKept : kOtherSoilKept);
}

} // namespace

// Returns quietly only when rainfall, slope and curve number all match their remembered texts. The
// soil depth and spacings are not compared.
void refuseStaleRunoff(const Action& a) {
    if (a.text(rainfallMm) == a.remembered(estimatedRainfallText) &&
        a.text(slopePercent) == a.remembered(estimatedSlopeText) &&
        a.text(cn2) == a.remembered(estimatedCn2Text))
        return;
    a.refuse("The rainfall, slope or curve number has changed since the runoff was estimated. Press "
             "\"Black soil\" or \"Other soil\" again to estimate the runoff of these inputs.",
             rainfallMm);
}

// All six inputs are checked, but only rainfall, slope and cn2 go into the estimate, together with
// the soil button pressed.
void estimateRunoff(Action& a, core::SoilClass soil) {
    const core::WatershedCheck check = core::checkWatershed({.rainfall = a.text(rainfallMm),
                                                             .slope = a.text(slopePercent),
                                                             .cn2 = a.text(cn2),
                                                             .soilDepth = a.text(soilDepthCm),
                                                             .rowSpacing = a.text(rowSpacingM),
                                                             .plantSpacing = a.text(plantSpacingM)});

    // When the check yields no numbers, the press ends here with nothing published or remembered.
    const std::optional<core::WatershedNumbers> in = numbersOrStop(a, check, fieldOf);
    if (!in)
        return;
    const core::RunoffEstimate estimate =
        core::estimateRunoff(in->rainfallMm, in->slopePercent, in->cn2, soil);
    if (const auto* failure = std::get_if<core::RunoffFailure>(&estimate))
        refuseEstimate(a, *failure);
    // Publishing comes before remembering, so the remembered texts always belong to a runoff on
    // screen.
    publish(a, std::get<core::RunoffResult>(estimate));
    rememberEstimatedInputs(a, soil);
    // Only Other soil resets the soil group finder; Black soil leaves it as it is.
    if (soil == core::SoilClass::OtherSoil)
        resetSoilGroupFinder(a);
}

} // namespace screens
