// The continuous redesign panel's two Submit buttons: the rectangular one and the trapezoidal one.
// Each checks the list and the desired value, runs the chosen branch and writes the new input fields;
// the arithmetic is core's (core/continuous_redesign.h).

#include "core/designers/continuous_redesign.h"
#include "screens/trenching/calculation.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/window.h"

namespace screens {
namespace {
using namespace trenching;
using namespace continuous;
using core::RedesignChoice;
using core::TrenchSection;

int fieldOf(core::RedesignField f) {
    return f == core::RedesignField::Choice ? Combo9 : Text7;
}

void showPrompt(Action& a, const core::Prompt<core::RedesignField>& prompt) {
    a.message(prompt.text, prompt.title);
    if (prompt.focus)
        a.focus(fieldOf(*prompt.focus));
}

void readTrench(const Action& a, core::RedesignInputs& in) {
    if (in.section == TrenchSection::Rectangular) {
        in.widthCm = a.num(Text2);
    } else {
        in.topWidthCm = a.num(Text22);
        in.bottomWidthCm = a.num(Text23);
    }
    in.depthCm = a.num(Text3);
}

// What "Depth" and "Depth & Width" read: the share covered, the trench, the runoff, P and the soil.
void readSurfaceInputs(const Action& a, core::RedesignInputs& in) {
    in.surfaceAreaCovered = calculatedResult(a, Label54, "surface area covered");
    readTrench(a, in);
    in.runoffCm = estimatedRunoffCm(a);
    in.percentage = a.num(Text8);
    in.soilDepthCm = a.num(Text24);
}

// What "Cost" reads: the soil, then, on the design of its button, the plot, runoff, cost and P.
void readCostInputs(const Action& a, core::RedesignInputs& in) {
    in.soilDepthCm = a.num(Text24);
    in.empty = emptyWidthFields(a);
    if (!core::costRedesignFindsDesign(in.section, in.empty))
        return;
    in.plotLengthM = a.num(Text17);
    in.plotWidthM = a.num(Text6);
    in.runoffCm = estimatedRunoffCm(a);
    in.earthworkCostRs = calculatedResult(a, Label25, "cost of earth work");
    in.percentage = a.num(Text8);
}

core::RedesignOutcome runBranch(const Action& a, TrenchSection section, core::RedesignRequest request) {
    core::RedesignInputs in;
    in.section = section;
    in.desired = request.desired;
    switch (request.choice) {
    case RedesignChoice::Depth: readSurfaceInputs(a, in); return orRefuse(a, core::redesignDepth(in));
    case RedesignChoice::DepthAndWidth:
        readSurfaceInputs(a, in);
        return orRefuse(a, core::redesignDepthAndWidth(in));
    case RedesignChoice::Cost: break;
    }
    readCostInputs(a, in);
    return orRefuse(a, core::redesignCost(in));
}

void apply(Action& a, TrenchSection section, const core::RedesignOutcome& outcome) {
    writeTrenchFields(a, section, outcome.fields);
    if (outcome.message)
        showPrompt(a, *outcome.message);
    if (outcome.statusLine)
        showStatus(a, *outcome.statusLine);
    if (outcome.firstCalculateShown) {
        if (section == TrenchSection::Rectangular)
            a.hide({Command50}), a.show({Command5});
        else
            a.hide({Command52}), a.show({Command23});
    }
}

void submitRedesign(Action& a, TrenchSection section) {
    const core::RedesignCheck check = core::checkRedesign(a.text(Combo9), a.text(Text7));
    if (std::holds_alternative<core::RedesignValueNotANumber>(check))
        a.refuseNotANumber(Text7);
    if (const auto* prompt = std::get_if<core::Prompt<core::RedesignField>>(&check))
        return showPrompt(a, *prompt);
    const auto* request = std::get_if<core::RedesignRequest>(&check);
    if (!request)
        return; // a silent stop
    if (const std::optional<core::RedesignOutcome> early = core::redesignEndsEarly(*request))
        return apply(a, section, *early);
    apply(a, section, runBranch(a, section, *request));
}

constexpr ButtonPress kPresses[] = {
    {Command1, [](Action& a) { submitRedesign(a, TrenchSection::Rectangular); }},
    {Command27, [](Action& a) { submitRedesign(a, TrenchSection::Trapezoidal); }},
};

} // namespace

ButtonConcern continuousRedesignButtons() {
    return {"continuous redesign", kPresses};
}

} // namespace screens
