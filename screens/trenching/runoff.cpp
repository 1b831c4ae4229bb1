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

int fieldOf(core::WatershedField f) {
    switch (f) {
    case core::WatershedField::Rainfall: return Text1;
    case core::WatershedField::Slope: return Text4;
    case core::WatershedField::Cn2: return Text9;
    case core::WatershedField::SoilDepth: return Text24;
    case core::WatershedField::RowSpacing: return Text28;
    case core::WatershedField::PlantSpacing: return Text27;
    }
    return Text1;
}

void publish(Action& a, const core::RunoffResult& r) {
    a.show({Picture4});
    a.set(Label57, r.cn3);
    a.set(Label59, r.cn2s);
    a.set(Label61, r.cn3s);
    a.set(Label63, r.sMm);
    a.set(Label11, r.runoffCm);
    a.show({Label119, Label105, Command12, Command19, Command13, Command20});
}

[[noreturn]] void refuseEstimate(const Action& a, core::RunoffFailure failure) {
    switch (failure) {
    case core::RunoffFailure::CurveNumberTooSmall:
        a.refuse("The curve number is too small: the slope-adjusted CN3S rounds to 0, and the retention S "
                 "would be divided by zero. Enter a larger curve number.",
                 Text9);
    case core::RunoffFailure::RainfallTooLarge:
        a.refuse(core::inputFaultMessage(core::InputFault::TooLarge, a.fieldName(Text1)), Text1);
    case core::RunoffFailure::NotComputable: break;
    }
    a.refuse("The runoff cannot be computed from these values.");
}

} // namespace

void estimateRunoff(Action& a, core::SoilClass soil) {
    const core::WatershedCheck check = core::checkWatershed({.rainfall = a.text(Text1),
                                                             .slope = a.text(Text4),
                                                             .cn2 = a.text(Text9),
                                                             .soilDepth = a.text(Text24),
                                                             .rowSpacing = a.text(Text28),
                                                             .plantSpacing = a.text(Text27)});

    const std::optional<core::WatershedNumbers> in = numbersOrStop(a, check, fieldOf);
    if (!in)
        return;
    const core::RunoffEstimate estimate =
        core::estimateRunoff(in->rainfallMm, in->slopePercent, in->cn2, soil);
    if (const auto* failure = std::get_if<core::RunoffFailure>(&estimate))
        refuseEstimate(a, *failure);
    publish(a, std::get<core::RunoffResult>(estimate));
    if (soil == core::SoilClass::OtherSoil)
        resetSoilGroupFinder(a);
}

} // namespace screens
