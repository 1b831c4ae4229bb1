// The advice panel's actions for continuous trenches: "Modify trench dimensions" of each
// cross-section and "Modify runoff". Each rewrites input fields, closes the advice panel and asks
// for Calculate; the arithmetic is core's (core/continuous_advice.h).

#include "core/designers/continuous_advice.h"
#include "screens/trenching/calculation.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/window.h"

namespace screens {
namespace {
using namespace trenching;
using namespace continuous;
using core::TrenchSection;

int fieldOf(core::AdviceField f) {
    return f == core::AdviceField::TopWidth ? Text22 : Text2;
}

double displayedInterval(const Action& a) {
    return calculatedResult(a, Label17, "horizontal interval");
}

// The fields are read in the order each cross-section's action reads them, so the first text that is
// not a number is the one named.
core::TrenchCrossSection trenchWithInterval(const Action& a, TrenchSection section, double& intervalM) {
    core::TrenchCrossSection trench;
    trench.section = section;
    if (section == TrenchSection::Rectangular) {
        intervalM = displayedInterval(a);
        trench.depthCm = a.num(Text3);
        trench.widthCm = a.num(Text2);
    } else {
        trench.widthCm = a.num(Text22);
        trench.bottomWidthCm = a.num(Text23);
        trench.depthCm = a.num(Text3);
        intervalM = displayedInterval(a);
    }
    return trench;
}

void apply(Action& a, TrenchSection section, const core::AdviceOutcome& outcome) {
    writeTrenchFields(a, section, outcome.fields);
    if (outcome.warning) {
        a.message(outcome.warning->text, outcome.warning->title);
        if (outcome.warning->focus)
            a.focus(fieldOf(*outcome.warning->focus));
    }
    if (outcome.statusLine) {
        a.hide({Picture20});
        showStatus(a, *outcome.statusLine);
    }
}

void modifyTrenchDimensions(Action& a, TrenchSection section) {
    const double rowSpacingM = a.num(Text28);
    double intervalM = 0;
    const core::TrenchCrossSection trench = trenchWithInterval(a, section, intervalM);
    const double soilDepthCm = a.num(Text24);
    apply(a, section, orRefuse(a, core::modifyTrenchDimensions(trench, rowSpacingM, intervalM, soilDepthCm)));
}

void modifyRunoff(Action& a) {
    core::RunoffModificationInputs in;
    in.empty = emptyWidthFields(a);
    in.rowSpacingM = a.num(Text28);
    in.soilDepthCm = a.num(Text24);
    in.plotLengthM = a.num(Text17);
    in.plotWidthM = a.num(Text6);
    const std::optional<TrenchSection> section = core::designedSection(in.empty);
    if (section) // the runoff is read only when a percentage is to be worked out
        in.runoffCm = estimatedRunoffCm(a);
    apply(a, section.value_or(TrenchSection::Rectangular), orRefuse(a, core::modifyRunoff(in)));
}

constexpr ButtonPress kPresses[] = {
    {Command25, [](Action& a) { modifyTrenchDimensions(a, TrenchSection::Rectangular); }},
    {Command26, [](Action& a) { modifyTrenchDimensions(a, TrenchSection::Trapezoidal); }},
    {Command49, modifyRunoff},
};

} // namespace

ButtonConcern continuousAdviceButtons() {
    return {"continuous advice", kPresses};
}

} // namespace screens
