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
    return f == core::AdviceField::TopWidth ? continuousTopWidthCm : continuousWidthCm;
}

double displayedInterval(const Action& a) {
    return calculatedResult(a, continuousHorizontalIntervalM, "horizontal interval");
}

// The fields are read in the order each cross-section's action reads them, so the first text that is
// not a number is the one named.
core::TrenchCrossSection trenchWithInterval(const Action& a, TrenchSection section, double& intervalM) {
    core::TrenchCrossSection trench;
    trench.section = section;
    if (section == TrenchSection::Rectangular) {
        intervalM = displayedInterval(a);
        trench.depthCm = a.num(continuousDepthCm);
        trench.widthCm = a.num(continuousWidthCm);
    } else {
        trench.widthCm = a.num(continuousTopWidthCm);
        trench.bottomWidthCm = a.num(continuousBottomWidthCm);
        trench.depthCm = a.num(continuousDepthCm);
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
        a.hide({advicePanel});
        showStatus(a, *outcome.statusLine);
    }
}

void modifyTrenchDimensions(Action& a, TrenchSection section) {
    const double rowSpacing = a.num(rowSpacingM);
    double intervalM = 0;
    const core::TrenchCrossSection trench = trenchWithInterval(a, section, intervalM);
    const double soilDepth = a.num(soilDepthCm);
    apply(a, section, orRefuse(a, core::modifyTrenchDimensions(trench, rowSpacing, intervalM, soilDepth)));
}

void modifyRunoff(Action& a) {
    core::RunoffModificationInputs in;
    in.empty = emptyWidthFields(a);
    in.rowSpacingM = a.num(rowSpacingM);
    in.soilDepthCm = a.num(soilDepthCm);
    in.plotLengthM = a.num(continuousPlotLengthM);
    in.plotWidthM = a.num(continuousPlotWidthM);
    const std::optional<TrenchSection> section = core::designedSection(in.empty);
    if (section) // the runoff is read only when a percentage is to be worked out
        in.runoffCm = estimatedRunoffCm(a);
    apply(a, section.value_or(TrenchSection::Rectangular), orRefuse(a, core::modifyRunoff(in)));
}

constexpr ButtonPress kPresses[] = {
    {continuousRectangularModifyDimensions,
     [](Action& a) { modifyTrenchDimensions(a, TrenchSection::Rectangular); }},
    {continuousTrapezoidalModifyDimensions,
     [](Action& a) { modifyTrenchDimensions(a, TrenchSection::Trapezoidal); }},
    {continuousModifyRunoff, modifyRunoff},
};

} // namespace

ButtonConcern continuousAdviceButtons() {
    return {"continuous advice", kPresses};
}

} // namespace screens
