// The continuous trench designer's buttons on the design window: the two entry buttons of the
// watershed page, Submit and Calculate of each cross-section, the layout drawings with their BACK
// buttons, and Back from the result panel to the watershed page. The arithmetic is core's
// (core/continuous_design.h); these handlers read the field texts, call it and lay out the answer.

#include "core/designers/continuous_design.h"
#include "screens/trenching/calculation.h"
#include "screens/trenching/controls.h"
#include "screens/trenching/window.h"

#include <string_view>
#include <variant>

namespace screens {
namespace {
using namespace trenching;
using core::TrenchSection;
using namespace continuous;

constexpr std::string_view kRectangularSpecificationHeading =
    "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION";
constexpr std::string_view kTrapezoidalSpecificationHeading =
    "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION";
constexpr std::string_view kRectangularLayoutHeading =
    "TRENCH LAYOUT FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION";
constexpr std::string_view kTrapezoidalLayoutHeading =
    "TRENCH LAYOUT FOR CONTINUOUS CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION";

// The fit-to-plantation options treat soils deeper and shallower than 60 cm differently and take no
// step at exactly 60; while a designer is open a soil depth of exactly 60 reads as this, just above.
constexpr std::string_view kSoilDepthJustAboveSixty = "60.0000009";
constexpr std::string_view kSoilDepthSixty = "60";

constexpr std::string_view kDefaultTrenchSizeCm = "45";
constexpr std::string_view kDefaultTopWidthCm = "60";

// --- entering the designer ------------------------------------------------------------------------

// The input panel takes the watershed page's place, with only the section's Submit at its spot.
void openInputPanel(Action& a, int submit) {
    a.show({Picture3});
    a.hide({Picture1, Picture2, Picture7, Picture8, Picture10});
    a.show({submit});
    a.hide({Command5, Command23, Command50, Command52});
}

void showRectangularWidth(Action& a) {
    a.hide({Label129, Label130, Text22, Text23});
    a.show({Text2});
    a.setText(Text2, kDefaultTrenchSizeCm);
}

void showTrapezoidalWidths(Action& a) {
    a.show({Label129, Label130, Text22, Text23});
    a.hide({Text2});
    a.setText(Text22, kDefaultTopWidthCm);
    a.setText(Text23, kDefaultTrenchSizeCm);
}

// A soil depth of exactly 60 (as a number: "60.0" too) is rewritten just above 60.
void liftSoilDepthOffSixty(Action& a) {
    if (a.num(Text24) == 60)
        a.setText(Text24, kSoilDepthJustAboveSixty);
}

// The trench is 45 cm deep where the soil allows, else as deep as the soil as typed.
void setStartingTrenchDepth(Action& a) {
    if (a.num(Text24) > 45)
        a.setText(Text3, kDefaultTrenchSizeCm);
    else
        a.setText(Text3, a.text(Text24));
}

void copyPlotWidth(Action& a) {
    a.setText(Text6, a.text(Text25));
}

void copyPlotLength(Action& a) {
    a.setText(Text17, a.text(Text26));
}

void hideTrenchDesignButtons(Action& a) {
    a.hide({Command16, Command17, Command22, Command24});
}

// "Rectangular trenches" under Continuous.
void enterRectangular(Action& a) {
    openInputPanel(a, Command43);
    showRectangularWidth(a);
    liftSoilDepthOffSixty(a);
    setStartingTrenchDepth(a);
    // The plot is copied only when it has an area; otherwise the panel keeps its own plot.
    if (a.num(Text25) > 0 && a.num(Text26) > 0) {
        copyPlotWidth(a);
        copyPlotLength(a);
    }
    hideTrenchDesignButtons(a);
    a.setText(Label1, kRectangularSpecificationHeading);
    a.focus(Text8); // the button pressed is gone with the watershed page
}

// "Trapezoidal tranches" under Continuous: the plot is copied whatever its values.
void enterTrapezoidal(Action& a) {
    openInputPanel(a, Command44);
    showTrapezoidalWidths(a);
    copyPlotWidth(a);
    liftSoilDepthOffSixty(a);
    copyPlotLength(a);
    setStartingTrenchDepth(a);
    hideTrenchDesignButtons(a);
    a.setText(Label1, kTrapezoidalSpecificationHeading);
    a.focus(Text8);
}

// --- Submit ---------------------------------------------------------------------------------------

// Checks the percentage and the cost; when they pass, the section's Calculate takes Submit's place.
void submit(Action& a, int submitButton, int calculateButton) {
    const core::ContinuousSubmitCheck check = core::checkContinuousSubmit(a.text(Text8), a.text(Text5));
    if (const auto* bad = std::get_if<core::ContinuousNotANumber>(&check))
        a.refuseNotANumber(fieldOf(bad->field));
    if (const auto* stop = std::get_if<core::ContinuousStop>(&check))
        return showStop(a, *stop);
    if (const auto* ready = std::get_if<core::ContinuousSubmitReady>(&check)) {
        a.show({calculateButton});
        a.hide({submitButton});
        a.show({Label155});
        a.setText(Label155, ready->statusLine);
        a.focus(calculateButton); // it takes Submit's place, the next step
    }
    // A cost of zero or below: nothing happens.
}

// --- Calculate ------------------------------------------------------------------------------------

// The advice panel offers one action button and hides the others; at an interval of exactly 1.98 m
// with too wide a trench the buttons keep the visibility they had.
void applyAdvice(Action& a, const core::ContinuousAdvice& advice, int modifyDimensions) {
    if (advice.panelShown)
        a.show({Picture20});
    else
        a.hide({Picture20});
    if (advice.action) {
        a.hide({Command25, Command26, Command4, Command48, Command49, Command37, Command51});
        a.show({*advice.action == core::AdviceAction::ModifyTrenchDimensions ? modifyDimensions : Command49});
    }
    if (advice.text)
        a.setText(Label65, *advice.text);
}

void calculateRectangular(Action& a) {
    if (stoppedByPercentage(a))
        return;
    showResultLabels(a);
    a.show({Command17});
    a.hide({Command16, Command22, Command24, Picture17});
    a.show({Command1});
    a.hide({Command27});

    const core::ContinuousDesignResult r =
        orRefuse(a, core::designContinuous(designInputs(a, TrenchSection::Rectangular)));
    writeDesignResults(a, r);
    writeSurfaceSummary(a, r.slope, r.surfaceAreaCovered);
    writeRectangularDrawing(a, r.horizontalInterval, r.verticalInterval, r.trenchCount);
    applyAdvice(a, r.advice, Command25);
    writeHarvest(a, r.harvest);
    finishCalculation(a);
    a.show({Picture9, Command57, Command58, Command59});
    a.setText(Label10, a.text(Label54)); // the OPTION 3 cell of the fit-to-plantation panel
    write(a, Label24_1, r.costPerHectare);
}

// Soils of 60 cm and more leave room for two fit-to-plantation options, shallower ones for four.
void offerTrapezoidalOptions(Action& a) {
    a.show({Picture9});
    if (a.num(Text24) < 60) {
        a.show({Command62, Command63, Command64, Command65});
    } else {
        a.show({Command62, Command63});
        a.hide({Command64, Command65});
    }
}

void calculateTrapezoidal(Action& a) {
    if (stoppedByPercentage(a))
        return;
    showResultLabels(a);
    showTrapezoidalButtons(a);

    const core::ContinuousDesignResult r =
        orRefuse(a, core::designContinuous(designInputs(a, TrenchSection::Trapezoidal)));
    writeDesignResults(a, r);
    writeSurfaceSummary(a, r.slope, r.surfaceAreaCovered);
    writeTrapezoidalDrawing(a, r.horizontalInterval, r.verticalInterval, r.trenchCount);
    // A bottom wider than the top is warned about; the results stand all the same.
    if (r.bottomWidthWarning)
        showMessage(a, *r.bottomWidthWarning);
    applyAdvice(a, r.advice, Command26);
    writeHarvest(a, r.harvest);
    finishCalculation(a);
    offerTrapezoidalOptions(a);
    a.setText(Label9, a.text(Label54)); // the OPTION 2 cell of the fit-to-plantation panel
    write(a, Label24_1, r.costPerHectare);
}

// --- the layout drawings ----------------------------------------------------------------------------

// Everything but the drawing makes way for it.
void openDrawing(Action& a, int drawing, int back, int trenchDesign, std::string_view heading) {
    a.hide({Picture9, Picture13});
    a.show({drawing, back});
    a.hide({Picture20, Picture3, Picture2, Picture4, Picture5, Picture6, Picture7, Picture8, Picture10,
            Picture15});
    a.hide({trenchDesign, Command54});
    a.setText(Label1, heading);
    a.focus(back);
}

// Back from the rectangular drawing; the advice and fit-to-plantation panels stay hidden.
void backFromRectangularDrawing(Action& a) {
    a.show({Picture9});
    a.hide({Picture11, Command40});
    a.show({Picture3, Picture6, Picture7, Picture8});
    a.hide({Picture15, Picture10});
    a.show({Command17, Command54});
    a.setText(Label1, kRectangularSpecificationHeading);
    a.focus(Command17); // where the user left the design for the drawing
}

// Back from the trapezoidal drawing, which also puts the trapezoidal buttons back at their places.
void backFromTrapezoidalDrawing(Action& a) {
    a.show({Picture9});
    a.hide({Picture17, Command41});
    a.show({Picture3});
    showResultLabels(a);
    a.show({Picture7, Picture8});
    a.hide({Picture10, Picture15});
    a.show({Command24});
    a.hide({Command16, Command17, Command22});
    a.show({Command27});
    a.hide({Command1});
    a.show({Command54});
    a.setText(Label1, kTrapezoidalSpecificationHeading);
    a.focus(Command24);
}

// --- Back to the watershed page -------------------------------------------------------------------

// The designer's fields start over; the plot fields keep their texts, so the next entry copies or
// keeps them by its own rule, and the next Submit asks for a cost again.
void resetDesignerFields(Action& a) {
    a.setText(Text8, "100");
    a.setText(Text2, "");
    a.setText(Text3, kDefaultTrenchSizeCm);
    a.setText(Text22, "");
    a.setText(Text23, "");
    a.setText(Text5, "");
    a.setText(Text7, "");
    a.setText(Combo9, "Select");
}

void backToWatershedPage(Action& a) {
    a.hide({Picture13});
    a.show({Picture1});
    a.hide({Picture3, Picture2, Picture7, Picture8, Picture4, Picture20});
    a.hide({Command5, Command23, Command16, Command17, Command22, Command24});
    // The trench types come back with the next runoff estimate.
    a.hide({Label119, Label105, Command12, Command13, Command19, Command20});
    // Every OPTION button at the option panel's column, of whichever designer showed it.
    a.hide({Label155, Picture9, Command57, Command58, Command59, Command62, Command63, Command64, Command65,
            Command60, Command61, Command66, Command67});
    resetDesignerFields(a);
    a.hide({Picture6});
    a.show({Command2, Command3});
    if (a.text(Text24) == kSoilDepthJustAboveSixty)
        a.setText(Text24, kSoilDepthSixty);
    a.hide({Command54});
    a.setText(Label1, kWatershedHeading);
    for (int optionCell : {Label8, Label9, Label10, Label15})
        a.setText(optionCell, "0");
    a.focus(Text1);
}

constexpr ButtonPress kPresses[] = {
    {Command12, enterRectangular},
    {Command19, enterTrapezoidal},
    {Command43, [](Action& a) { submit(a, Command43, Command5); }},
    {Command44, [](Action& a) { submit(a, Command44, Command23); }},
    {Command5, calculateRectangular},
    {Command23, calculateTrapezoidal},
    {Command17,
     [](Action& a) { openDrawing(a, Picture11, Command40, Command17, kRectangularLayoutHeading); }},
    {Command24,
     [](Action& a) { openDrawing(a, Picture17, Command41, Command24, kTrapezoidalLayoutHeading); }},
    {Command40, backFromRectangularDrawing},
    {Command41, backFromTrapezoidalDrawing},
    {Command8, backToWatershedPage},
};

} // namespace

ButtonConcern continuousDesignButtons() {
    return {"continuous design", kPresses};
}

} // namespace screens
