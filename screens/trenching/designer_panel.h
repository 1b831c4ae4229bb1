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
inline constexpr int kAllModifyButtons[] = {continuousRectangularModifyDimensions,
                                            continuousTrapezoidalModifyDimensions,
                                            staggeredRectangularModifyDimensions,
                                            staggeredTrapezoidalModifyDimensions,
                                            continuousModifyRunoff,
                                            staggeredModifyRunoffComputed,
                                            staggeredModifyRunoffFixed};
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
inline constexpr int kStaggeredResultValues[] = {staggeredVerticalIntervalM, staggeredHorizontalIntervalM,
                                                 staggeredNumberOfTrenches, staggeredEarthworkVolumeM3,
                                                 staggeredEarthworkCostRs};
inline constexpr int kContinuousResultValues[] = {continuousHorizontalIntervalM,  continuousVerticalIntervalM,
                                                  continuousTrenchLengthPerPlotM, continuousNumberOfTrenches,
                                                  continuousEarthworkVolumeM3,    continuousEarthworkCostRs};

/// The input fields of a designer's panel; kNoControl where the panel has none.
struct PanelFields {
    int percentage;
    int width;
    int topWidth;
    int bottomWidth;
    int depth;
    int plotWidth;
    int plotLength;
    int cost;
    int gap;
    int trenchLength;
};

/// The value cells of a layout drawing; kNoControl where the drawing has none.
struct DrawingCells {
    int plotWidth;
    int plotLength;
    ControlGroup interval; // every place the horizontal interval is shown
    int verticalInterval;
    int rows;
    int depth;
    int width; // the width, or the trapezoid's top width
    int bottomWidth;
    int trenchLength;
    int gap;
};

/// The result labels of a designer's result panel.
struct ResultLabels {
    int horizontalInterval;
    int verticalInterval;
    int trenchLength;
    int count;
    int volume;
    int cost;
    int costPerHectare;
    ControlGroup shownByCalculate; // the value labels a calculation brings up
};

struct DesignerPanel {
    core::TrenchLayout layout;
    core::TrenchSection section;

    int inputPanel;
    int otherInputPanel;
    int resultPanel;
    PanelFields fields;
    ControlGroup sectionWidthCaptions; // "Top" and "Bottom"
    int submit;
    int calculate;
    ControlGroup calculateButtons; // every Calculate at the layout's Submit place

    ResultLabels results;
    int resultBack;               // "Back" to the watershed page
    int drawingHiddenByCalculate; // kNoControl, or a drawing Calculate also clears away

    int trenchDesign;
    int drawing;
    int drawingBack;         // "BACK" from the drawing to the results
    int drawingHiddenWithIt; // the other drawing that "Trench Design" clears away
    ControlGroup drawingsHiddenByBack;
    DrawingCells drawingCells;
    /// BACK from the drawing puts the variant's Trench Design and redesign Submit back at their
    /// shared places, and the result values with them.
    bool backRestoresSharedPlaces;

    int redesignPanel;
    int otherRedesignPanel;
    int redesignSubmit;
    int otherRedesignSubmit;
    int redesignValue;
    int redesignList;

    int modifyDimensions;
    int modifyRunoffFixed;    // offered when less than all the runoff is trapped
    int modifyRunoffComputed; // offered when all of it is
    ControlGroup options;     // the OPTION buttons Calculate offers

    /// Calculate buttons that Back to the watershed page hides.
    ControlGroup calculatesHiddenByBack;

    std::string_view inputPanelHeading; // on opening
    std::string_view layoutHeading;     // on Trench Design
    std::string_view backHeading;       // on BACK from the drawing
};

// --- the four designers ------------------------------------------------------------------------------

namespace panel_data {
inline constexpr int kContinuousCalculates[] = {
    continuousRectangularCalculate, continuousTrapezoidalCalculate, continuousRectangularSecondCalculate,
    continuousTrapezoidalSecondCalculate};
inline constexpr int kContinuousBackCalculates[] = {continuousRectangularCalculate,
                                                    continuousTrapezoidalCalculate};
inline constexpr int kStaggeredCalculates[] = {staggeredRectangularCalculate, staggeredTrapezoidalCalculate,
                                               staggeredTrapezoidalSecondCalculate};
inline constexpr int kContinuousWidthCaptions[] = {continuousTopCaption, continuousBottomCaption};
inline constexpr int kStaggeredWidthCaptions[] = {staggeredTopCaption, staggeredBottomCaption};
inline constexpr int kContinuousRectangularOptions[] = {
    continuousRectangularOption1, continuousRectangularOption2, continuousRectangularOption3};
inline constexpr int kContinuousTrapezoidalOptions[] = {
    continuousTrapezoidalOption1, continuousTrapezoidalOption2, continuousTrapezoidalOption3,
    continuousTrapezoidalOption4};
inline constexpr int kStaggeredRectangularOptions[] = {staggeredRectangularOption1,
                                                       staggeredRectangularOption2};
inline constexpr int kStaggeredTrapezoidalOptions[] = {staggeredTrapezoidalOption1,
                                                       staggeredTrapezoidalOption2};
inline constexpr int kContinuousRectangularDrawings[] = {continuousRectangularDrawing,
                                                         staggeredTrapezoidalDrawing};
inline constexpr int kContinuousTrapezoidalDrawings[] = {continuousTrapezoidalDrawing,
                                                         staggeredTrapezoidalDrawing};
inline constexpr int kStaggeredDrawings[] = {staggeredRectangularDrawing, staggeredTrapezoidalDrawing};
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

inline constexpr PanelFields kContinuousFields{continuousPercentTrapped,
                                               continuousWidthCm,
                                               continuousTopWidthCm,
                                               continuousBottomWidthCm,
                                               continuousDepthCm,
                                               continuousPlotWidthM,
                                               continuousPlotLengthM,
                                               continuousCostPerCubicM,
                                               kNoControl,
                                               kNoControl};
inline constexpr PanelFields kStaggeredFields{
    staggeredPercentTrapped, staggeredWidthCm,      staggeredTopWidthCm,  staggeredBottomWidthCm,
    staggeredDepthCm,        staggeredPlotWidthM,   staggeredPlotLengthM, staggeredCostPerCubicM,
    staggeredGapM,           staggeredTrenchLengthM};
inline constexpr ResultLabels kContinuousResults{continuousHorizontalIntervalM,  continuousVerticalIntervalM,
                                                 continuousTrenchLengthPerPlotM, continuousNumberOfTrenches,
                                                 continuousEarthworkVolumeM3,    continuousEarthworkCostRs,
                                                 continuousCostPerHectareRs,     kContinuousResultValues};
inline constexpr ResultLabels kStaggeredResults{staggeredHorizontalIntervalM,  staggeredVerticalIntervalM,
                                                staggeredTrenchLengthPerPlotM, staggeredNumberOfTrenches,
                                                staggeredEarthworkVolumeM3,    staggeredEarthworkCostRs,
                                                staggeredCostPerHectareRs,     kStaggeredResultValues};

inline constexpr DesignerPanel kContinuousRectangular{
    core::TrenchLayout::Continuous,
    core::TrenchSection::Rectangular,
    continuousPanel,
    staggeredPanel,
    continuousResultPanel,
    kContinuousFields,
    panel_data::kContinuousWidthCaptions,
    continuousRectangularSubmit,
    continuousRectangularCalculate,
    panel_data::kContinuousCalculates,
    kContinuousResults,
    continuousResultBack,
    continuousTrapezoidalDrawing,
    continuousRectangularTrenchDesign,
    continuousRectangularDrawing,
    continuousRectangularDrawingBack,
    staggeredTrapezoidalDrawing,
    panel_data::kContinuousRectangularDrawings,
    {continuousRectangularDrawnPlotWidthM, continuousRectangularDrawnPlotLengthM,
     panel_data::kContinuousRectangularIntervals, continuousRectangularDrawnVerticalIntervalM,
     continuousRectangularDrawnRowCount, continuousRectangularDrawnDepthCm, continuousRectangularDrawnWidthCm,
     kNoControl, kNoControl, kNoControl},
    false,
    continuousRedesignPanel,
    staggeredRedesignPanel,
    continuousRectangularRedesignSubmit,
    continuousTrapezoidalRedesignSubmit,
    continuousDesiredValue,
    continuousRedesignChoice,
    continuousRectangularModifyDimensions,
    continuousModifyRunoff,
    continuousModifyRunoff,
    panel_data::kContinuousRectangularOptions,
    panel_data::kContinuousBackCalculates,
    "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    "TRENCH LAYOUT FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
};

inline constexpr DesignerPanel kContinuousTrapezoidal{
    core::TrenchLayout::Continuous,
    core::TrenchSection::Trapezoidal,
    continuousPanel,
    staggeredPanel,
    continuousResultPanel,
    kContinuousFields,
    panel_data::kContinuousWidthCaptions,
    continuousTrapezoidalSubmit,
    continuousTrapezoidalCalculate,
    panel_data::kContinuousCalculates,
    kContinuousResults,
    continuousResultBack,
    kNoControl,
    continuousTrapezoidalTrenchDesign,
    continuousTrapezoidalDrawing,
    continuousTrapezoidalDrawingBack,
    staggeredTrapezoidalDrawing,
    panel_data::kContinuousTrapezoidalDrawings,
    {continuousTrapezoidalDrawnPlotWidthM, continuousTrapezoidalDrawnPlotLengthM,
     panel_data::kContinuousTrapezoidalIntervals, continuousTrapezoidalDrawnVerticalIntervalM,
     continuousTrapezoidalDrawnRowCount, continuousTrapezoidalDrawnDepthCm,
     continuousTrapezoidalDrawnTopWidthCm, continuousTrapezoidalDrawnBottomWidthCm, kNoControl, kNoControl},
    true,
    continuousRedesignPanel,
    staggeredRedesignPanel,
    continuousTrapezoidalRedesignSubmit,
    continuousRectangularRedesignSubmit,
    continuousDesiredValue,
    continuousRedesignChoice,
    continuousTrapezoidalModifyDimensions,
    continuousModifyRunoff,
    continuousModifyRunoff,
    panel_data::kContinuousTrapezoidalOptions,
    panel_data::kContinuousBackCalculates,
    "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
    "TRENCH LAYOUT FOR CONTINUOUS CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
    "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
};

// The staggered headings after BACK read "STAGGERD", as the window has always written them.
inline constexpr DesignerPanel kStaggeredRectangular{
    core::TrenchLayout::Staggered,
    core::TrenchSection::Rectangular,
    staggeredPanel,
    continuousPanel,
    staggeredResultPanel,
    kStaggeredFields,
    panel_data::kStaggeredWidthCaptions,
    staggeredRectangularSubmit,
    staggeredRectangularCalculate,
    panel_data::kStaggeredCalculates,
    kStaggeredResults,
    staggeredResultBack,
    kNoControl,
    staggeredRectangularTrenchDesign,
    staggeredRectangularDrawing,
    staggeredRectangularDrawingBack,
    staggeredTrapezoidalDrawing,
    panel_data::kStaggeredDrawings,
    {staggeredRectangularDrawnPlotWidthM, staggeredRectangularDrawnPlotLengthM,
     panel_data::kStaggeredRectangularIntervals, staggeredRectangularDrawnVerticalIntervalM,
     staggeredRectangularDrawnRowCount, staggeredRectangularDrawnDepthCm, staggeredRectangularDrawnWidthCm,
     kNoControl, staggeredRectangularDrawnTrenchLengthM, staggeredRectangularDrawnGapM},
    true,
    staggeredRedesignPanel,
    continuousRedesignPanel,
    staggeredRectangularRedesignSubmit,
    staggeredTrapezoidalRedesignSubmit,
    staggeredDesiredValue,
    staggeredRedesignChoice,
    staggeredRectangularModifyDimensions,
    staggeredModifyRunoffFixed,
    staggeredModifyRunoffComputed,
    panel_data::kStaggeredRectangularOptions,
    {},
    "TRENCH SPECIFICATIONS FOR STAGGERED CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    "TRENCH LAYOUT FOR STAGGERD CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    "TRENCH SPECIFICATIONS FOR STAGGERD CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
};

// "Trench Design" of the staggered trapezoid clears away the continuous rectangular drawing.
inline constexpr DesignerPanel kStaggeredTrapezoidal{
    core::TrenchLayout::Staggered,
    core::TrenchSection::Trapezoidal,
    staggeredPanel,
    continuousPanel,
    staggeredResultPanel,
    kStaggeredFields,
    panel_data::kStaggeredWidthCaptions,
    staggeredTrapezoidalSubmit,
    staggeredTrapezoidalCalculate,
    panel_data::kStaggeredCalculates,
    kStaggeredResults,
    staggeredResultBack,
    kNoControl,
    staggeredTrapezoidalTrenchDesign,
    staggeredTrapezoidalDrawing,
    staggeredTrapezoidalDrawingBack,
    continuousRectangularDrawing,
    panel_data::kStaggeredDrawings,
    {staggeredTrapezoidalDrawnPlotWidthM, staggeredTrapezoidalDrawnPlotLengthM,
     panel_data::kStaggeredTrapezoidalIntervals, staggeredTrapezoidalDrawnVerticalIntervalM,
     staggeredTrapezoidalDrawnRowCount, staggeredTrapezoidalDrawnDepthCm, staggeredTrapezoidalDrawnTopWidthCm,
     staggeredTrapezoidalDrawnBottomWidthCm, staggeredTrapezoidalDrawnTrenchLengthM,
     staggeredTrapezoidalDrawnGapM},
    true,
    staggeredRedesignPanel,
    continuousRedesignPanel,
    staggeredTrapezoidalRedesignSubmit,
    staggeredRectangularRedesignSubmit,
    staggeredDesiredValue,
    staggeredRedesignChoice,
    staggeredTrapezoidalModifyDimensions,
    staggeredModifyRunoffFixed,
    staggeredModifyRunoffComputed,
    panel_data::kStaggeredTrapezoidalOptions,
    {},
    "TRENCH SPECIFICATIONS FOR STAGGERED CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
    "TRENCH LAYOUT FOR STAGGERD CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
    "TRENCH SPECIFICATIONS FOR STAGGERD CONTOUR TRENCHES WITH TRAPEZOIDAL CROSS SECTION",
};

/// The control of a field of the panel, or of the watershed page for the slope, soil depth and row
/// spacing. A field the panel lacks (the continuous panel has no gap) names the cost field.
int fieldOf(const DesignerPanel& p, core::DesignField f);

} // namespace screens::trenching
