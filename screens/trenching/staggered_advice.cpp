// The advice panel's actions for staggered trenches: "Modify trench dimensions" of each
// cross-section and the two "Modify runoff" buttons. Each rewrites input fields of the staggered
// panel, closes the advice panel and asks for Calculate; the arithmetic is core's
// (core/staggered_advice.h).

#include "core/designers/staggered_advice.h"
#include "screens/trenching/calculation.h"
#include "screens/trenching/designer_results.h"
#include "screens/trenching/window.h"

#include <optional>

namespace screens {
namespace {
using namespace trenching;
using core::TrenchSection;

const DesignerPanel& staggeredPanel(TrenchSection section) {
    return section == TrenchSection::Trapezoidal ? kStaggeredTrapezoidal : kStaggeredRectangular;
}

core::EmptyWidthFields emptyWidthFields(const Action& a) {
    const PanelFields& f = kStaggeredRectangular.fields;
    return {a.isEmpty(f.width), a.isEmpty(f.topWidth), a.isEmpty(f.bottomWidth)};
}

int fieldOf(const DesignerPanel& p, core::AdviceField f) {
    return f == core::AdviceField::TopWidth ? p.fields.topWidth : p.fields.width;
}

void apply(Action& a, const DesignerPanel& p, const core::AdviceOutcome& outcome) {
    writeTrenchFields(a, p, outcome.fields);
    if (outcome.warning) {
        a.message(outcome.warning->text, outcome.warning->title);
        if (outcome.warning->focus)
            a.focus(fieldOf(p, *outcome.warning->focus));
    }
    if (outcome.statusLine) {
        a.hide({advicePanel});
        continuous::showStatus(a, *outcome.statusLine);
    }
}

// The fields are read in the order the action reads them: the interval, the soil, the widths, the
// depth; so the first text that is not a number is the one named.
void modifyTrenchDimensions(Action& a, const DesignerPanel& p) {
    const double intervalM =
        continuous::calculatedResult(a, p.results.horizontalInterval, "horizontal interval");
    const double soilDepth = a.num(soilDepthCm);
    core::TrenchCrossSection trench;
    trench.section = p.section;
    if (p.section == TrenchSection::Rectangular) {
        trench.widthCm = a.num(p.fields.width);
    } else {
        trench.widthCm = a.num(p.fields.topWidth);
        trench.bottomWidthCm = a.num(p.fields.bottomWidth);
    }
    trench.depthCm = a.num(p.fields.depth);
    apply(a, p, orRefuse(a, p, core::modifyStaggeredTrenchDimensions(trench, intervalM, soilDepth)));
}

// The empty width fields tell the section; with none told, nothing changes at all.
void modifyRunoffComputed(Action& a) {
    core::RunoffModificationInputs in;
    in.empty = emptyWidthFields(a);
    const std::optional<TrenchSection> section = core::designedSection(in.empty);
    const DesignerPanel& p = staggeredPanel(section.value_or(TrenchSection::Rectangular));
    in.rowSpacingM = a.num(rowSpacingM);
    in.soilDepthCm = a.num(soilDepthCm);
    in.plotLengthM = a.num(p.fields.plotLength);
    in.plotWidthM = a.num(p.fields.plotWidth);
    if (section) // the runoff is read only when a percentage is to be worked out
        in.runoffCm = continuous::estimatedRunoffCm(a);
    apply(a, p, orRefuse(a, p, core::modifyStaggeredRunoffComputed(in)));
}

// The soil depth is read here and not used, so it is not converted.
void modifyRunoffFixed(Action& a) {
    const core::EmptyWidthFields empty = emptyWidthFields(a);
    const std::optional<TrenchSection> section = core::designedSection(empty);
    apply(a, staggeredPanel(section.value_or(TrenchSection::Rectangular)),
          core::modifyStaggeredRunoffFixed(empty));
}

constexpr ButtonPress kPresses[] = {
    {staggeredRectangularModifyDimensions,
     [](Action& a) { modifyTrenchDimensions(a, kStaggeredRectangular); }},
    {staggeredTrapezoidalModifyDimensions,
     [](Action& a) { modifyTrenchDimensions(a, kStaggeredTrapezoidal); }},
    {staggeredModifyRunoffComputed, modifyRunoffComputed},
    {staggeredModifyRunoffFixed, modifyRunoffFixed},
};

} // namespace

ButtonConcern staggeredAdviceButtons() {
    return {"staggered advice", kPresses};
}

} // namespace screens
