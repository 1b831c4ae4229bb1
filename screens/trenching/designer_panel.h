/*
 * Describes each of the four trench designers as one constant DesignerPanel that names every
 * control its steps touch, so the handlers in designer.cpp (enter, submit, calculate, openDrawing,
 * backFromDrawing, backToWatershedPage) are written once and receive the panel as an argument or
 * as a template parameter. Controls are plain int identifiers from controls.h; kNoControl marks a
 * role a designer lacks, and sets of controls are ControlGroup spans over static arrays declared
 * here. The two continuous designers share one input panel, field set and result labels, and the
 * two staggered ones share theirs; they differ in their buttons, drawings, options and headings.
 * Nothing here holds state: the window's control texts and visibility are the only state the steps
 * share.
 */
#pragma once
// The four trench designers of the design window described as data: which controls each one's
// panel, buttons, result labels and drawing use. The designer's steps are written once against this
// description; the groups below name the controls that are shown and hidden together.

#include "core/designers/design_types.h"
#include "screens/trenching/controls.h"

#include <span>
#include <string_view>

namespace screens::trenching {

/// Controls shown and hidden together.
using ControlGroup = std::span<const int>;

/// No control in this role.
inline constexpr int kNoControl = -1;

// --- groups every designer shares ----------------------------------------------------------------

inline constexpr int kAllOptionButtons[] = {
    continuousRectangularOption1, continuousRectangularOption2, continuousRectangularOption3,
    continuousTrapezoidalOption1, continuousTrapezoidalOption2, continuousTrapezoidalOption3,
    continuousTrapezoidalOption4, staggeredRectangularOption1,  staggeredRectangularOption2,
    staggeredTrapezoidalOption1,  staggeredTrapezoidalOption2};
// applyAdvice hides this whole group through showOnly and then shows the one button the advice
// names, so a modify button left out of this list would not be hidden when another is offered. It
// holds seven controls: the four per-designer dimension buttons, the single continuous runoff
// button and the two staggered runoff buttons.
inline constexpr int kAllModifyButtons[] = {continuousRectangularModifyDimensions,
                                            continuousTrapezoidalModifyDimensions,
                                            staggeredRectangularModifyDimensions,
                                            staggeredTrapezoidalModifyDimensions,
                                            continuousModifyRunoff,
                                            staggeredModifyRunoffComputed,
                                            staggeredModifyRunoffFixed};
// Both enter and backToWatershedPage hide all four at once, so whichever designer ran before
// leaves none behind; backFromDrawing shows the current designer's again, either directly or
// through showSharedButtons.
inline constexpr int kAllTrenchDesignButtons[] = {
    staggeredRectangularTrenchDesign, continuousRectangularTrenchDesign, staggeredTrapezoidalTrenchDesign,
    continuousTrapezoidalTrenchDesign};
/// The trench-type prompt, its heading and the four trench-type buttons of the watershed page.
inline constexpr int kTrenchTypeChoice[] = {
    trenchTypePrompt,           trenchTypeHeading,           continuousRectangularButton,
    staggeredRectangularButton, continuousTrapezoidalButton, staggeredTrapezoidalButton};
/// The surface area covered by each fit-to-plantation option.
inline constexpr int kFitOptionCells[] = {fitOption1AreaPercent, fitOption2AreaPercent, fitOption3AreaPercent,
                                          fitOption4AreaPercent};
// Five value labels of the staggered result panel, shown again by backFromDrawing for both
// staggered designers since both set backRestoresSharedPlaces; there is no trench length per plot
// and no cost per hectare in it.
inline constexpr int kStaggeredResultValues[] = {staggeredVerticalIntervalM, staggeredHorizontalIntervalM,
                                                 staggeredNumberOfTrenches, staggeredEarthworkVolumeM3,
                                                 staggeredEarthworkCostRs};
// The continuous counterpart, six labels including the trench length per plot; only the
// trapezoidal continuous designer brings it back on BACK, because the rectangular one sets
// backRestoresSharedPlaces to false.
inline constexpr int kContinuousResultValues[] = {continuousHorizontalIntervalM,  continuousVerticalIntervalM,
                                                  continuousTrenchLengthPerPlotM, continuousNumberOfTrenches,
                                                  continuousEarthworkVolumeM3,    continuousEarthworkCostRs};

/// The input fields of a designer's panel; kNoControl where the panel has none.
struct PanelFields {
    // Focused by enter and read by submit; Back to the watershed page resets it to
    // kWholeRunoffText rather than emptying it.
    int percentage;
    // Emptied by Back to the watershed page, as are topWidth and bottomWidth; both field sets name
    // a control for all three.
    int width;
    int topWidth;
    int bottomWidth;
    // Back to the watershed page puts kStartTrenchDepthText here instead of clearing it.
    int depth;
    // Back to the watershed page leaves plotWidth and plotLength as they are.
    int plotWidth;
    int plotLength;
    // Emptied by Back to the watershed page, so the next Submit starts without a cost.
    int cost;
    // kNoControl on the continuous panels; on the staggered ones enter fills this and trenchLength
    // from core's opening gap, worked out of the section and the plant spacing on the watershed
    // page.
    int gap;
    int trenchLength;
};

/// The value cells of a layout drawing; kNoControl where the drawing has none.
struct DrawingCells {
    // The drawing counterpart of the panel fields; each designer points its cells at its own
    // drawing's controls.
    int plotWidth;
    int plotLength;
    ControlGroup interval; // every place the horizontal interval is shown
    int verticalInterval;
    int rows;
    int depth;
    int width; // the width, or the trapezoid's top width
    // kNoControl in both rectangular drawings; trenchLength and gap are kNoControl in both
    // continuous drawings.
    int bottomWidth;
    int trenchLength;
    int gap;
};

/// The result labels of a designer's result panel.
struct ResultLabels {
    // Each layout's label set (kContinuousResults, kStaggeredResults) serves both sections of that
    // layout.
    int horizontalInterval;
    int verticalInterval;
    int trenchLength;
    int count;
    int volume;
    int cost;
    // Belongs to neither layout's shownByCalculate group.
    int costPerHectare;
    ControlGroup shownByCalculate; // the value labels a calculation brings up
};

// One designer's full description; handlers take it by const reference and kDesignerPresses takes
// it as a reference template parameter, which needs objects with static storage, hence the four
// inline constexpr instances below. A kNoControl or empty group marks a role the designer does not
// have.
struct DesignerPanel {
    // calculate and offerOptions branch on this, and enter sets the gap and trench length only for
    // Staggered.
    core::TrenchLayout layout;
    // For a continuous design, decides which fit-to-plantation cell receives the surface-area
    // percent, option 3 for Rectangular and option 2 otherwise; offerOptions also checks it for
    // the trapezoid's depth rule.
    core::TrenchSection section;

    // Shown again by backFromDrawing; both designers of a layout share it, and otherInputPanel
    // names the other layout's panel.
    int inputPanel;
    int otherInputPanel;
    // Shown by backFromDrawing and hidden by backToWatershedPage.
    int resultPanel;
    PanelFields fields;
    ControlGroup sectionWidthCaptions; // "Top" and "Bottom"
    int submit;
    // submit hides Submit and shows and focuses this only when core's check comes back
    // SubmitReady; a DesignStop or a field that is not a number leaves Submit in place.
    int calculate;
    ControlGroup calculateButtons; // every Calculate at the layout's Submit place

    ResultLabels results;
    int resultBack;               // "Back" to the watershed page
    int drawingHiddenByCalculate; // kNoControl, or a drawing Calculate also clears away

    // openDrawing hides this button, and backFromDrawing focuses it whether it came back directly
    // or through showSharedButtons.
    int trenchDesign;
    int drawing;
    int drawingBack;         // "BACK" from the drawing to the results
    int drawingHiddenWithIt; // the other drawing that "Trench Design" clears away
    // Each list holds the designer's own drawing and one more, e.g. the continuous rectangular
    // designer lists its drawing and the staggered trapezoidal one.
    ControlGroup drawingsHiddenByBack;
    DrawingCells drawingCells;
    /// BACK from the drawing puts the variant's Trench Design and redesign Submit back at their
    /// shared places, and the result values with them.
    bool backRestoresSharedPlaces;

    // backFromDrawing shows this and hides otherRedesignPanel, so after BACK only the layout's own
    // redesign panel is up.
    int redesignPanel;
    int otherRedesignPanel;
    int redesignSubmit;
    int otherRedesignSubmit;
    // Emptied by Back to the watershed page, while redesignList goes back to kNoChoice.
    int redesignValue;
    int redesignList;

    // Shown by applyAdvice when either layout's advice asks for ModifyTrenchDimensions, and by the
    // staggered adviceButton as its fallback. The continuous designers set modifyRunoffFixed and
    // modifyRunoffComputed to the same continuousModifyRunoff button, and continuous advice
    // selects only modifyRunoffComputed.
    int modifyDimensions;
    int modifyRunoffFixed;    // offered when less than all the runoff is trapped
    int modifyRunoffComputed; // offered when all of it is
    ControlGroup options;     // the OPTION buttons Calculate offers

    /// Calculate buttons that Back to the watershed page hides.
    ControlGroup calculatesHiddenByBack;

    // All three headings go to pageHeading; for the continuous designers backHeading reads the
    // same as inputPanelHeading.
    std::string_view inputPanelHeading; // on opening
    std::string_view layoutHeading;     // on Trench Design
    std::string_view backHeading;       // on BACK from the drawing
};

// --- the four designers ------------------------------------------------------------------------------

namespace panel_data {
// All four continuous Calculate controls, the second ones included, used as calculateButtons by
// both continuous designers.
inline constexpr int kContinuousCalculates[] = {
    continuousRectangularCalculate, continuousTrapezoidalCalculate, continuousRectangularSecondCalculate,
    continuousTrapezoidalSecondCalculate};
// Only the two first continuous Calculates; Back to the watershed page hides these, while the
// staggered designers name an empty group.
inline constexpr int kContinuousBackCalculates[] = {continuousRectangularCalculate,
                                                    continuousTrapezoidalCalculate};
// Three staggered Calculates, with a second one only for the trapezoid.
inline constexpr int kStaggeredCalculates[] = {staggeredRectangularCalculate, staggeredTrapezoidalCalculate,
                                               staggeredTrapezoidalSecondCalculate};
// The top and bottom width captions, one pair per layout's input panel.
inline constexpr int kContinuousWidthCaptions[] = {continuousTopCaption, continuousBottomCaption};
inline constexpr int kStaggeredWidthCaptions[] = {staggeredTopCaption, staggeredBottomCaption};
// Three options for continuous rectangular; kAllOptionButtons holds these and every other
// designer's, eleven in all.
inline constexpr int kContinuousRectangularOptions[] = {
    continuousRectangularOption1, continuousRectangularOption2, continuousRectangularOption3};
// offerOptions shows all four only when the soil depth is below kWorkingDepthCm; at that depth or
// more it shows the first two and hides the last two.
inline constexpr int kContinuousTrapezoidalOptions[] = {
    continuousTrapezoidalOption1, continuousTrapezoidalOption2, continuousTrapezoidalOption3,
    continuousTrapezoidalOption4};
// The staggered designers have two options each, shown whole by offerOptions at any soil depth.
inline constexpr int kStaggeredRectangularOptions[] = {staggeredRectangularOption1,
                                                       staggeredRectangularOption2};
inline constexpr int kStaggeredTrapezoidalOptions[] = {staggeredTrapezoidalOption1,
                                                       staggeredTrapezoidalOption2};
// Hidden by BACK for continuous rectangular: its own drawing and the staggered trapezoidal one,
// which is also the drawing its Trench Design clears away.
inline constexpr int kContinuousRectangularDrawings[] = {continuousRectangularDrawing,
                                                         staggeredTrapezoidalDrawing};
// The same pairing for continuous trapezoidal: its own drawing and the staggered trapezoidal one.
inline constexpr int kContinuousTrapezoidalDrawings[] = {continuousTrapezoidalDrawing,
                                                         staggeredTrapezoidalDrawing};
// Both staggered designers hide both staggered drawings on BACK.
inline constexpr int kStaggeredDrawings[] = {staggeredRectangularDrawing, staggeredTrapezoidalDrawing};
// Two interval cells for each continuous drawing and three for each staggered drawing.
inline constexpr int kContinuousRectangularIntervals[] = {continuousRectangularDrawnIntervalM,
                                                          continuousRectangularDrawnProfileIntervalM};
inline constexpr int kContinuousTrapezoidalIntervals[] = {continuousTrapezoidalDrawnProfileIntervalM,
                                                          continuousTrapezoidalDrawnIntervalM};
inline constexpr int kStaggeredRectangularIntervals[] = {staggeredRectangularDrawnIntervalM,
                                                         staggeredRectangularDrawnDetailIntervalM,
                                                         staggeredRectangularDrawnProfileIntervalM};
inline constexpr int kStaggeredTrapezoidalIntervals[] = {staggeredTrapezoidalDrawnDetailIntervalM,
                                                         staggeredTrapezoidalDrawnIntervalM,
                                                         staggeredTrapezoidalDrawnProfileIntervalM};
} // namespace panel_data

// One field set for both continuous designers, so their fields are the same controls: a text typed
// in one continuous designer is still there in the other unless a step rewrites it.
inline constexpr PanelFields kContinuousFields{
    .percentage = continuousPercentTrapped,
    .width = continuousWidthCm,
    .topWidth = continuousTopWidthCm,
    .bottomWidth = continuousBottomWidthCm,
    .depth = continuousDepthCm,
    .plotWidth = continuousPlotWidthM,
    .plotLength = continuousPlotLengthM,
    .cost = continuousCostPerCubicM,
    .gap = kNoControl,
    .trenchLength = kNoControl,
};
// The staggered set, the only one with gap and trench length fields.
inline constexpr PanelFields kStaggeredFields{
    .percentage = staggeredPercentTrapped,
    .width = staggeredWidthCm,
    .topWidth = staggeredTopWidthCm,
    .bottomWidth = staggeredBottomWidthCm,
    .depth = staggeredDepthCm,
    .plotWidth = staggeredPlotWidthM,
    .plotLength = staggeredPlotLengthM,
    .cost = staggeredCostPerCubicM,
    .gap = staggeredGapM,
    .trenchLength = staggeredTrenchLengthM,
};
// Shared by both continuous designers; its shownByCalculate points at kContinuousResultValues.
inline constexpr ResultLabels kContinuousResults{
    .horizontalInterval = continuousHorizontalIntervalM,
    .verticalInterval = continuousVerticalIntervalM,
    .trenchLength = continuousTrenchLengthPerPlotM,
    .count = continuousNumberOfTrenches,
    .volume = continuousEarthworkVolumeM3,
    .cost = continuousEarthworkCostRs,
    .costPerHectare = continuousCostPerHectareRs,
    .shownByCalculate = kContinuousResultValues,
};
inline constexpr ResultLabels kStaggeredResults{
    .horizontalInterval = staggeredHorizontalIntervalM,
    .verticalInterval = staggeredVerticalIntervalM,
    .trenchLength = staggeredTrenchLengthPerPlotM,
    .count = staggeredNumberOfTrenches,
    .volume = staggeredEarthworkVolumeM3,
    .cost = staggeredEarthworkCostRs,
    .costPerHectare = staggeredCostPerHectareRs,
    .shownByCalculate = kStaggeredResultValues,
};

// The only designer whose Calculate also clears another drawing, the continuous trapezoidal one;
// and because backRestoresSharedPlaces is false, BACK from its drawing shows just its Trench
// Design, not the shared result values.
inline constexpr DesignerPanel kContinuousRectangular{
    .layout = core::TrenchLayout::Continuous,
    .section = core::TrenchSection::Rectangular,
    .inputPanel = continuousPanel,
    .otherInputPanel = staggeredPanel,
    .resultPanel = continuousResultPanel,
    .fields = kContinuousFields,
    .sectionWidthCaptions = panel_data::kContinuousWidthCaptions,
    .submit = continuousRectangularSubmit,
    .calculate = continuousRectangularCalculate,
    .calculateButtons = panel_data::kContinuousCalculates,
    .results = kContinuousResults,
    .resultBack = continuousResultBack,
    .drawingHiddenByCalculate = continuousTrapezoidalDrawing,
    .trenchDesign = continuousRectangularTrenchDesign,
    .drawing = continuousRectangularDrawing,
    .drawingBack = continuousRectangularDrawingBack,
    .drawingHiddenWithIt = staggeredTrapezoidalDrawing,
    .drawingsHiddenByBack = panel_data::kContinuousRectangularDrawings,
    .drawingCells = {.plotWidth = continuousRectangularDrawnPlotWidthM,
                     .plotLength = continuousRectangularDrawnPlotLengthM,
                     .interval = panel_data::kContinuousRectangularIntervals,
                     .verticalInterval = continuousRectangularDrawnVerticalIntervalM,
                     .rows = continuousRectangularDrawnRowCount,
                     .depth = continuousRectangularDrawnDepthCm,
                     .width = continuousRectangularDrawnWidthCm,
                     .bottomWidth = kNoControl,
                     .trenchLength = kNoControl,
                     .gap = kNoControl},
    .backRestoresSharedPlaces = false,
    .redesignPanel = continuousRedesignPanel,
    .otherRedesignPanel = staggeredRedesignPanel,
    .redesignSubmit = continuousRectangularRedesignSubmit,
    .otherRedesignSubmit = continuousTrapezoidalRedesignSubmit,
    .redesignValue = continuousDesiredValue,
    .redesignList = continuousRedesignChoice,
    .modifyDimensions = continuousRectangularModifyDimensions,
    .modifyRunoffFixed = continuousModifyRunoff,
    .modifyRunoffComputed = continuousModifyRunoff,
    .options = panel_data::kContinuousRectangularOptions,
    .calculatesHiddenByBack = panel_data::kContinuousBackCalculates,
    .inputPanelHeading =
        "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    .layoutHeading = "TRENCH LAYOUT FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    .backHeading = "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
};

// Differs from the rectangular continuous designer in its buttons, its drawing cells with a bottom
// width, its four options and backRestoresSharedPlaces set to true; it clears no drawing on
// Calculate.
inline constexpr DesignerPanel kContinuousTrapezoidal{
    .layout = core::TrenchLayout::Continuous,
    .section = core::TrenchSection::Trapezoidal,
    .inputPanel = continuousPanel,
    .otherInputPanel = staggeredPanel,
    .resultPanel = continuousResultPanel,
    .fields = kContinuousFields,
    .sectionWidthCaptions = panel_data::kContinuousWidthCaptions,
    .submit = continuousTrapezoidalSubmit,
    .calculate = continuousTrapezoidalCalculate,
    .calculateButtons = panel_data::kContinuousCalculates,
    .results = kContinuousResults,
    .resultBack = continuousResultBack,
    .drawingHiddenByCalculate = kNoControl,
    .trenchDesign = continuousTrapezoidalTrenchDesign,
    .drawing = continuousTrapezoidalDrawing,
    .drawingBack = continuousTrapezoidalDrawingBack,
    .drawingHiddenWithIt = staggeredTrapezoidalDrawing,
    .drawingsHiddenByBack = panel_data::kContinuousTrapezoidalDrawings,
    .drawingCells = {.plotWidth = continuousTrapezoidalDrawnPlotWidthM,
                     .plotLength = continuousTrapezoidalDrawnPlotLengthM,
                     .interval = panel_data::kContinuousTrapezoidalIntervals,
                     .verticalInterval = continuousTrapezoidalDrawnVerticalIntervalM,
                     .rows = continuousTrapezoidalDrawnRowCount,
                     .depth = continuousTrapezoidalDrawnDepthCm,
                     .width = continuousTrapezoidalDrawnTopWidthCm,
                     .bottomWidth = continuousTrapezoidalDrawnBottomWidthCm,
                     .trenchLength = kNoControl,
                     .gap = kNoControl},
    .backRestoresSharedPlaces = true,
    .redesignPanel = continuousRedesignPanel,
    .otherRedesignPanel = staggeredRedesignPanel,
    .redesignSubmit = continuousTrapezoidalRedesignSubmit,
    .otherRedesignSubmit = continuousRectangularRedesignSubmit,
    .redesignValue = continuousDesiredValue,
    .redesignList = continuousRedesignChoice,
    .modifyDimensions = continuousTrapezoidalModifyDimensions,
    .modifyRunoffFixed = continuousModifyRunoff,
    .modifyRunoffComputed = continuousModifyRunoff,
    .options = panel_data::kContinuousTrapezoidalOptions,
    .calculatesHiddenByBack = panel_data::kContinuousBackCalculates,
    .inputPanelHeading =
        "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
    .layoutHeading = "TRENCH LAYOUT FOR CONTINUOUS CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
    .backHeading = "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
};

// The staggered headings after BACK read "STAGGERD", as the window has always written them.
inline constexpr DesignerPanel kStaggeredRectangular{
    .layout = core::TrenchLayout::Staggered,
    .section = core::TrenchSection::Rectangular,
    .inputPanel = staggeredPanel,
    .otherInputPanel = continuousPanel,
    .resultPanel = staggeredResultPanel,
    .fields = kStaggeredFields,
    .sectionWidthCaptions = panel_data::kStaggeredWidthCaptions,
    .submit = staggeredRectangularSubmit,
    .calculate = staggeredRectangularCalculate,
    .calculateButtons = panel_data::kStaggeredCalculates,
    .results = kStaggeredResults,
    .resultBack = staggeredResultBack,
    .drawingHiddenByCalculate = kNoControl,
    .trenchDesign = staggeredRectangularTrenchDesign,
    .drawing = staggeredRectangularDrawing,
    .drawingBack = staggeredRectangularDrawingBack,
    .drawingHiddenWithIt = staggeredTrapezoidalDrawing,
    .drawingsHiddenByBack = panel_data::kStaggeredDrawings,
    .drawingCells = {.plotWidth = staggeredRectangularDrawnPlotWidthM,
                     .plotLength = staggeredRectangularDrawnPlotLengthM,
                     .interval = panel_data::kStaggeredRectangularIntervals,
                     .verticalInterval = staggeredRectangularDrawnVerticalIntervalM,
                     .rows = staggeredRectangularDrawnRowCount,
                     .depth = staggeredRectangularDrawnDepthCm,
                     .width = staggeredRectangularDrawnWidthCm,
                     .bottomWidth = kNoControl,
                     .trenchLength = staggeredRectangularDrawnTrenchLengthM,
                     .gap = staggeredRectangularDrawnGapM},
    .backRestoresSharedPlaces = true,
    .redesignPanel = staggeredRedesignPanel,
    .otherRedesignPanel = continuousRedesignPanel,
    .redesignSubmit = staggeredRectangularRedesignSubmit,
    .otherRedesignSubmit = staggeredTrapezoidalRedesignSubmit,
    .redesignValue = staggeredDesiredValue,
    .redesignList = staggeredRedesignChoice,
    .modifyDimensions = staggeredRectangularModifyDimensions,
    .modifyRunoffFixed = staggeredModifyRunoffFixed,
    .modifyRunoffComputed = staggeredModifyRunoffComputed,
    .options = panel_data::kStaggeredRectangularOptions,
    .calculatesHiddenByBack = {},
    .inputPanelHeading =
        "TRENCH SPECIFICATIONS FOR STAGGERED CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    .layoutHeading = "TRENCH LAYOUT FOR STAGGERD CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    .backHeading = "TRENCH SPECIFICATIONS FOR STAGGERD CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
};

// "Trench Design" of the staggered trapezoid clears away the continuous rectangular drawing.
inline constexpr DesignerPanel kStaggeredTrapezoidal{
    .layout = core::TrenchLayout::Staggered,
    .section = core::TrenchSection::Trapezoidal,
    .inputPanel = staggeredPanel,
    .otherInputPanel = continuousPanel,
    .resultPanel = staggeredResultPanel,
    .fields = kStaggeredFields,
    .sectionWidthCaptions = panel_data::kStaggeredWidthCaptions,
    .submit = staggeredTrapezoidalSubmit,
    .calculate = staggeredTrapezoidalCalculate,
    .calculateButtons = panel_data::kStaggeredCalculates,
    .results = kStaggeredResults,
    .resultBack = staggeredResultBack,
    .drawingHiddenByCalculate = kNoControl,
    .trenchDesign = staggeredTrapezoidalTrenchDesign,
    .drawing = staggeredTrapezoidalDrawing,
    .drawingBack = staggeredTrapezoidalDrawingBack,
    .drawingHiddenWithIt = continuousRectangularDrawing,
    .drawingsHiddenByBack = panel_data::kStaggeredDrawings,
    .drawingCells = {.plotWidth = staggeredTrapezoidalDrawnPlotWidthM,
                     .plotLength = staggeredTrapezoidalDrawnPlotLengthM,
                     .interval = panel_data::kStaggeredTrapezoidalIntervals,
                     .verticalInterval = staggeredTrapezoidalDrawnVerticalIntervalM,
                     .rows = staggeredTrapezoidalDrawnRowCount,
                     .depth = staggeredTrapezoidalDrawnDepthCm,
                     .width = staggeredTrapezoidalDrawnTopWidthCm,
                     .bottomWidth = staggeredTrapezoidalDrawnBottomWidthCm,
                     .trenchLength = staggeredTrapezoidalDrawnTrenchLengthM,
                     .gap = staggeredTrapezoidalDrawnGapM},
    .backRestoresSharedPlaces = true,
    .redesignPanel = staggeredRedesignPanel,
    .otherRedesignPanel = continuousRedesignPanel,
    .redesignSubmit = staggeredTrapezoidalRedesignSubmit,
    .otherRedesignSubmit = staggeredRectangularRedesignSubmit,
    .redesignValue = staggeredDesiredValue,
    .redesignList = staggeredRedesignChoice,
    .modifyDimensions = staggeredTrapezoidalModifyDimensions,
    .modifyRunoffFixed = staggeredModifyRunoffFixed,
    .modifyRunoffComputed = staggeredModifyRunoffComputed,
    .options = panel_data::kStaggeredTrapezoidalOptions,
    .calculatesHiddenByBack = {},
    .inputPanelHeading =
        "TRENCH SPECIFICATIONS FOR STAGGERED CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
    .layoutHeading = "TRENCH LAYOUT FOR STAGGERD CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
    .backHeading = "TRENCH SPECIFICATIONS FOR STAGGERD CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
};

/// The control of a field of the panel, or of the watershed page for the slope, soil depth and row
/// spacing. A field the panel lacks (the continuous panel has no gap) names the cost field.
int fieldOf(const DesignerPanel& p, core::DesignField f);

} // namespace screens::trenching
