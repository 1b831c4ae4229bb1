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

// Maps core's field to a panel control: Choice goes to the redesign list, any other field to the
// desired-value box.
int fieldOf(core::RedesignField f) {
    return f == core::RedesignField::Choice ? continuousRedesignChoice : continuousDesiredValue;
}

// The prompt's text shows under its title; focus moves only when the prompt names a field.
void showPrompt(Action& a, const core::Prompt<core::RedesignField>& prompt) {
    a.message(prompt.text, prompt.title);
    if (prompt.focus)
        a.focus(fieldOf(*prompt.focus));
}

// A rectangular trench reads one width and a trapezoidal one reads top and bottom; the depth is
// read for either section.
void readTrench(const Action& a, core::RedesignInputs& in) {
    if (in.section == TrenchSection::Rectangular) {
        in.widthCm = a.num(continuousWidthCm);
    } else {
        in.topWidthCm = a.num(continuousTopWidthCm);
        in.bottomWidthCm = a.num(continuousBottomWidthCm);
    }
    in.depthCm = a.num(continuousDepthCm);
}

// What "Depth" and "Depth & Width" read: the share covered, the trench, the runoff, P and the soil.
void readSurfaceInputs(const Action& a, core::RedesignInputs& in) {
    in.surfaceAreaCovered = calculatedResult(a, surfaceAreaPercent, "surface area covered");
    readTrench(a, in);
    in.runoffCm = estimatedRunoffCm(a);
    in.percentage = a.num(continuousPercentTrapped);
    in.soilDepthCm = a.num(soilDepthCm);
}

// What "Cost" reads: the soil, then, on the design of its button, the plot, runoff, cost and P.
void readCostInputs(const Action& a, core::RedesignInputs& in) {
    in.soilDepthCm = a.num(soilDepthCm);
    // The empty width fields are recorded before the test, because core decides from them and the
    // section whether a design can be found.
    in.empty = emptyWidthFields(a);
    // When no design is found, only the soil depth and the empty fields are set; the plot, runoff,
    // cost and P are never read.
    if (!core::costRedesignFindsDesign(in.section, in.empty))
        return;
    in.plotLengthM = a.num(continuousPlotLengthM);
    in.plotWidthM = a.num(continuousPlotWidthM);
    in.runoffCm = estimatedRunoffCm(a);
    in.costPerHectareRs = calculatedResult(a, continuousCostPerHectareRs, "cost per hectare");
    in.percentage = a.num(continuousPercentTrapped);
}

// The section and desired value are set before any field is read. Depth and Depth & Width read the
// surface inputs. Cost, and any choice the switch does not list, falls through to the cost inputs.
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

// The trench fields are written first, then the optional message and status line. A shown first
// Calculate replaces the second one of the same section.
void apply(Action& a, TrenchSection section, const core::RedesignOutcome& outcome) {
    writeTrenchFields(a, section, outcome.fields);
    if (outcome.message)
        showPrompt(a, *outcome.message);
    if (outcome.statusLine)
        showStatus(a, *outcome.statusLine);
    if (outcome.firstCalculateShown) {
        if (section == TrenchSection::Rectangular)
            a.hide({continuousRectangularSecondCalculate}), a.show({continuousRectangularCalculate});
        else
            a.hide({continuousTrapezoidalSecondCalculate}), a.show({continuousTrapezoidalCalculate});
    }
}

// The list's text and the desired value's text are checked together before anything else on the
// panel is read.
void submitRedesign(Action& a, TrenchSection section) {
    const core::RedesignCheck check =
        core::checkRedesign(a.text(continuousRedesignChoice), a.text(continuousDesiredValue));
    // A desired value that is not a number goes to refuseNotANumber on that box.
    if (std::holds_alternative<core::RedesignValueNotANumber>(check))
        a.refuseNotANumber(continuousDesiredValue);
    // A prompt ends the press without running any branch.
    if (const auto* prompt = std::get_if<core::Prompt<core::RedesignField>>(&check))
        return showPrompt(a, *prompt);
    const auto* request = std::get_if<core::RedesignRequest>(&check);
    if (!request)
        return; // a silent stop
    // Some requests are settled by the desired value alone; their outcome is applied without
    // reading the trench or the runoff.
    if (const std::optional<core::RedesignOutcome> early = core::redesignEndsEarly(*request))
        return apply(a, section, *early);
    apply(a, section, runBranch(a, section, *request));
}

// Both Submit buttons share one handler and differ only in the section they pass.
constexpr ButtonPress kPresses[] = {
    {continuousRectangularRedesignSubmit, [](Action& a) { submitRedesign(a, TrenchSection::Rectangular); }},
    {continuousTrapezoidalRedesignSubmit, [](Action& a) { submitRedesign(a, TrenchSection::Trapezoidal); }},
};

} // namespace

ButtonConcern continuousRedesignButtons() {
    return {"continuous redesign", kPresses};
}

} // namespace screens
