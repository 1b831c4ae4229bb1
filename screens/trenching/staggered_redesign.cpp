// The staggered redesign panel's two Submit buttons: the rectangular one and the trapezoidal one.
// Each checks the list and the desired value, runs the chosen branch and writes the new input
// fields of the staggered panel; the arithmetic is core's (core/staggered_redesign.h).

#include "core/designers/staggered_redesign.h"
#include "screens/trenching/calculation.h"
#include "screens/trenching/designer_results.h"
#include "screens/trenching/window.h"

#include <optional>

namespace screens {
namespace {
using namespace trenching;
using core::RedesignChoice;
using core::TrenchSection;

int fieldOf(const DesignerPanel& p, core::RedesignField f) {
    return f == core::RedesignField::Choice ? p.redesignList : p.redesignValue;
}

void showPrompt(Action& a, const DesignerPanel& p, const core::Prompt<core::RedesignField>& prompt) {
    a.message(prompt.text, prompt.title);
    if (prompt.focus)
        a.focus(fieldOf(p, *prompt.focus));
}

core::EmptyWidthFields emptyWidthFields(const Action& a, const DesignerPanel& p) {
    return {a.isEmpty(p.fields.width), a.isEmpty(p.fields.topWidth), a.isEmpty(p.fields.bottomWidth)};
}

// What "Depth" and "Depth & Width" read: the share covered, the trench, the runoff, P and the soil.
void readSurfaceInputs(const Action& a, const DesignerPanel& p, core::RedesignInputs& in) {
    in.surfaceAreaCovered = continuous::calculatedResult(a, surfaceAreaPercent, "surface area covered");
    if (p.section == TrenchSection::Rectangular) {
        in.widthCm = a.num(p.fields.width);
    } else {
        in.topWidthCm = a.num(p.fields.topWidth);
        in.bottomWidthCm = a.num(p.fields.bottomWidth);
    }
    in.depthCm = a.num(p.fields.depth);
    in.runoffCm = continuous::estimatedRunoffCm(a);
    in.percentage = a.num(p.fields.percentage);
    in.soilDepthCm = a.num(soilDepthCm);
}

// What "Cost" reads: the soil, the section the empty width fields tell, the plot, runoff, the
// displayed cost and P.
void readCostInputs(const Action& a, const DesignerPanel& p, core::RedesignInputs& in) {
    in.soilDepthCm = a.num(soilDepthCm);
    in.empty = emptyWidthFields(a, p);
    in.plotLengthM = a.num(p.fields.plotLength);
    in.plotWidthM = a.num(p.fields.plotWidth);
    in.runoffCm = continuous::estimatedRunoffCm(a);
    in.costPerHectareRs = continuous::calculatedResult(a, p.results.costPerHectare, "cost per hectare");
    in.percentage = a.num(p.fields.percentage);
}

// "Cost" writes its working trench into the fields of the section the empty width fields tell,
// whichever Submit was pressed; the other branches write the trench of their own Submit.
const DesignerPanel& panelWritten(const DesignerPanel& pressed, const core::RedesignInputs& in,
                                  RedesignChoice choice) {
    if (choice != RedesignChoice::Cost)
        return pressed;
    const std::optional<TrenchSection> told = core::designedSection(in.empty);
    if (told == TrenchSection::Trapezoidal)
        return kStaggeredTrapezoidal;
    if (told == TrenchSection::Rectangular)
        return kStaggeredRectangular;
    return pressed; // no section told: core writes no trench
}

// The section's first Calculate comes back; the trapezoid's second one makes way for it.
void showFirstCalculate(Action& a, const DesignerPanel& p) {
    a.show({p.calculate});
    if (p.section == TrenchSection::Trapezoidal)
        a.hide({staggeredTrapezoidalSecondCalculate});
}

void apply(Action& a, const DesignerPanel& pressed, const DesignerPanel& written,
           const core::RedesignOutcome& outcome) {
    writeTrenchFields(a, written, outcome.fields);
    if (outcome.message)
        showPrompt(a, pressed, *outcome.message);
    if (outcome.statusLine)
        continuous::showStatus(a, *outcome.statusLine);
    if (outcome.firstCalculateShown)
        showFirstCalculate(a, pressed);
}

void runBranch(Action& a, const DesignerPanel& p, core::RedesignRequest request) {
    // The checks on the desired value alone come before anything is read: a surface above 100 %, a
    // cost of 100 Rs/ha or less.
    if (const std::optional<core::RedesignOutcome> early = core::staggeredRedesignEndsEarly(request))
        return apply(a, p, p, *early);
    core::RedesignInputs in;
    in.section = p.section;
    in.desired = request.desired;
    if (request.choice == RedesignChoice::Cost) {
        readCostInputs(a, p, in);
        return apply(a, p, panelWritten(p, in, request.choice),
                     orRefuse(a, p, core::staggeredRedesignCost(in)));
    }
    readSurfaceInputs(a, p, in);
    const auto outcome = request.choice == RedesignChoice::Depth ? core::staggeredRedesignDepth(in)
                                                                 : core::staggeredRedesignDepthAndWidth(in);
    apply(a, p, p, orRefuse(a, p, outcome));
}

void submitRedesign(Action& a, const DesignerPanel& p) {
    const core::RedesignCheck check = core::checkRedesign(a.text(p.redesignList), a.text(p.redesignValue));
    if (std::holds_alternative<core::RedesignValueNotANumber>(check))
        a.refuseNotANumber(p.redesignValue);
    if (const auto* prompt = std::get_if<core::Prompt<core::RedesignField>>(&check))
        return showPrompt(a, p, *prompt);
    if (const auto* request = std::get_if<core::RedesignRequest>(&check))
        runBranch(a, p, *request);
    // otherwise a silent stop
}

constexpr ButtonPress kPresses[] = {
    {kStaggeredRectangular.redesignSubmit, [](Action& a) { submitRedesign(a, kStaggeredRectangular); }},
    {kStaggeredTrapezoidal.redesignSubmit, [](Action& a) { submitRedesign(a, kStaggeredTrapezoidal); }},
};

} // namespace

ButtonConcern staggeredRedesignButtons() {
    return {"staggered redesign", kPresses};
}

} // namespace screens
