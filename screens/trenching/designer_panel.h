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

inline constexpr int kAllOptionButtons[] = {Command57, Command58, Command59, Command62, Command63, Command64,
                                            Command65, Command60, Command61, Command66, Command67};
inline constexpr int kAllModifyButtons[] = {Command25, Command26, Command4, Command48,
                                            Command49, Command37, Command51};
inline constexpr int kAllTrenchDesignButtons[] = {Command16, Command17, Command22, Command24};
/// The trench-type prompt, its heading and the four trench-type buttons of the watershed page.
inline constexpr int kTrenchTypeChoice[] = {Label119, Label105, Command12, Command13, Command19, Command20};
/// The surface area covered by each fit-to-plantation option.
inline constexpr int kFitOptionCells[] = {Label8, Label9, Label10, Label15};
inline constexpr int kStaggeredResultValues[] = {Label41, Label42, Label38, Label37, Label33};
inline constexpr int kContinuousResultValues[] = {Label17, Label13, Label14, Label20, Label21, Label25};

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
inline constexpr int kContinuousCalculates[] = {Command5, Command23, Command50, Command52};
inline constexpr int kContinuousBackCalculates[] = {Command5, Command23};
inline constexpr int kStaggeredCalculates[] = {Command9, Command21, Command53};
inline constexpr int kContinuousWidthCaptions[] = {Label129, Label130};
inline constexpr int kStaggeredWidthCaptions[] = {Label107, Label108};
inline constexpr int kContinuousRectangularOptions[] = {Command57, Command58, Command59};
inline constexpr int kContinuousTrapezoidalOptions[] = {Command62, Command63, Command64, Command65};
inline constexpr int kStaggeredRectangularOptions[] = {Command60, Command61};
inline constexpr int kStaggeredTrapezoidalOptions[] = {Command66, Command67};
inline constexpr int kContinuousRectangularDrawings[] = {Picture11, Picture15};
inline constexpr int kContinuousTrapezoidalDrawings[] = {Picture17, Picture15};
inline constexpr int kStaggeredDrawings[] = {Picture12, Picture15};
inline constexpr int kContinuousRectangularIntervals[] = {Label74, Label95};
inline constexpr int kContinuousTrapezoidalIntervals[] = {Label137, Label138};
inline constexpr int kStaggeredRectangularIntervals[] = {Label79, Label101, Label5};
inline constexpr int kStaggeredTrapezoidalIntervals[] = {Label114, Label3, Label7};
} // namespace panel_data

inline constexpr PanelFields kContinuousFields{
    .percentage = Text8,
    .width = Text2,
    .topWidth = Text22,
    .bottomWidth = Text23,
    .depth = Text3,
    .plotWidth = Text6,
    .plotLength = Text17,
    .cost = Text5,
    .gap = kNoControl,
    .trenchLength = kNoControl,
};
inline constexpr PanelFields kStaggeredFields{
    .percentage = Text10,
    .width = Text16,
    .topWidth = Text20,
    .bottomWidth = Text21,
    .depth = Text15,
    .plotWidth = Text12,
    .plotLength = Text14,
    .cost = Text13,
    .gap = Text11,
    .trenchLength = Text18,
};
inline constexpr ResultLabels kContinuousResults{
    .horizontalInterval = Label17,
    .verticalInterval = Label13,
    .trenchLength = Label14,
    .count = Label20,
    .volume = Label21,
    .cost = Label25,
    .costPerHectare = Label24_1,
    .shownByCalculate = kContinuousResultValues,
};
inline constexpr ResultLabels kStaggeredResults{
    .horizontalInterval = Label42,
    .verticalInterval = Label41,
    .trenchLength = Label51,
    .count = Label38,
    .volume = Label37,
    .cost = Label33,
    .costPerHectare = Label24_3,
    .shownByCalculate = kStaggeredResultValues,
};

inline constexpr DesignerPanel kContinuousRectangular{
    .layout = core::TrenchLayout::Continuous,
    .section = core::TrenchSection::Rectangular,
    .inputPanel = Picture3,
    .otherInputPanel = Picture2,
    .resultPanel = Picture6,
    .fields = kContinuousFields,
    .sectionWidthCaptions = panel_data::kContinuousWidthCaptions,
    .submit = Command43,
    .calculate = Command5,
    .calculateButtons = panel_data::kContinuousCalculates,
    .results = kContinuousResults,
    .resultBack = Command8,
    .drawingHiddenByCalculate = Picture17,
    .trenchDesign = Command17,
    .drawing = Picture11,
    .drawingBack = Command40,
    .drawingHiddenWithIt = Picture15,
    .drawingsHiddenByBack = panel_data::kContinuousRectangularDrawings,
    .drawingCells = {.plotWidth = Label71,
                     .plotLength = Label73,
                     .interval = panel_data::kContinuousRectangularIntervals,
                     .verticalInterval = Label99,
                     .rows = Label86,
                     .depth = Label75,
                     .width = Label76,
                     .bottomWidth = kNoControl,
                     .trenchLength = kNoControl,
                     .gap = kNoControl},
    .backRestoresSharedPlaces = false,
    .redesignPanel = Picture8,
    .otherRedesignPanel = Picture10,
    .redesignSubmit = Command1,
    .otherRedesignSubmit = Command27,
    .redesignValue = Text7,
    .redesignList = Combo9,
    .modifyDimensions = Command25,
    .modifyRunoffFixed = Command49,
    .modifyRunoffComputed = Command49,
    .options = panel_data::kContinuousRectangularOptions,
    .calculatesHiddenByBack = panel_data::kContinuousBackCalculates,
    .inputPanelHeading =
        "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    .layoutHeading = "TRENCH LAYOUT FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    .backHeading = "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
};

inline constexpr DesignerPanel kContinuousTrapezoidal{
    .layout = core::TrenchLayout::Continuous,
    .section = core::TrenchSection::Trapezoidal,
    .inputPanel = Picture3,
    .otherInputPanel = Picture2,
    .resultPanel = Picture6,
    .fields = kContinuousFields,
    .sectionWidthCaptions = panel_data::kContinuousWidthCaptions,
    .submit = Command44,
    .calculate = Command23,
    .calculateButtons = panel_data::kContinuousCalculates,
    .results = kContinuousResults,
    .resultBack = Command8,
    .drawingHiddenByCalculate = kNoControl,
    .trenchDesign = Command24,
    .drawing = Picture17,
    .drawingBack = Command41,
    .drawingHiddenWithIt = Picture15,
    .drawingsHiddenByBack = panel_data::kContinuousTrapezoidalDrawings,
    .drawingCells = {.plotWidth = Label131,
                     .plotLength = Label132,
                     .interval = panel_data::kContinuousTrapezoidalIntervals,
                     .verticalInterval = Label136,
                     .rows = Label2,
                     .depth = Label135,
                     .width = Label133,
                     .bottomWidth = Label134,
                     .trenchLength = kNoControl,
                     .gap = kNoControl},
    .backRestoresSharedPlaces = true,
    .redesignPanel = Picture8,
    .otherRedesignPanel = Picture10,
    .redesignSubmit = Command27,
    .otherRedesignSubmit = Command1,
    .redesignValue = Text7,
    .redesignList = Combo9,
    .modifyDimensions = Command26,
    .modifyRunoffFixed = Command49,
    .modifyRunoffComputed = Command49,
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
    .inputPanel = Picture2,
    .otherInputPanel = Picture3,
    .resultPanel = Picture5,
    .fields = kStaggeredFields,
    .sectionWidthCaptions = panel_data::kStaggeredWidthCaptions,
    .submit = Command18,
    .calculate = Command9,
    .calculateButtons = panel_data::kStaggeredCalculates,
    .results = kStaggeredResults,
    .resultBack = Command14,
    .drawingHiddenByCalculate = kNoControl,
    .trenchDesign = Command16,
    .drawing = Picture12,
    .drawingBack = Command7,
    .drawingHiddenWithIt = Picture15,
    .drawingsHiddenByBack = panel_data::kStaggeredDrawings,
    .drawingCells = {.plotWidth = Label77,
                     .plotLength = Label78,
                     .interval = panel_data::kStaggeredRectangularIntervals,
                     .verticalInterval = Label4,
                     .rows = Label103,
                     .depth = Label82,
                     .width = Label83,
                     .bottomWidth = kNoControl,
                     .trenchLength = Label80,
                     .gap = Label81},
    .backRestoresSharedPlaces = true,
    .redesignPanel = Picture10,
    .otherRedesignPanel = Picture8,
    .redesignSubmit = Command11,
    .otherRedesignSubmit = Command28,
    .redesignValue = Text19,
    .redesignList = Combo11,
    .modifyDimensions = Command4,
    .modifyRunoffFixed = Command51,
    .modifyRunoffComputed = Command37,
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
    .inputPanel = Picture2,
    .otherInputPanel = Picture3,
    .resultPanel = Picture5,
    .fields = kStaggeredFields,
    .sectionWidthCaptions = panel_data::kStaggeredWidthCaptions,
    .submit = Command45,
    .calculate = Command21,
    .calculateButtons = panel_data::kStaggeredCalculates,
    .results = kStaggeredResults,
    .resultBack = Command14,
    .drawingHiddenByCalculate = kNoControl,
    .trenchDesign = Command22,
    .drawing = Picture15,
    .drawingBack = Command42,
    .drawingHiddenWithIt = Picture11,
    .drawingsHiddenByBack = panel_data::kStaggeredDrawings,
    .drawingCells = {.plotWidth = Label110,
                     .plotLength = Label111,
                     .interval = panel_data::kStaggeredTrapezoidalIntervals,
                     .verticalInterval = Label6,
                     .rows = Label109,
                     .depth = Label117,
                     .width = Label115,
                     .bottomWidth = Label116,
                     .trenchLength = Label112,
                     .gap = Label113},
    .backRestoresSharedPlaces = true,
    .redesignPanel = Picture10,
    .otherRedesignPanel = Picture8,
    .redesignSubmit = Command28,
    .otherRedesignSubmit = Command11,
    .redesignValue = Text19,
    .redesignList = Combo11,
    .modifyDimensions = Command48,
    .modifyRunoffFixed = Command51,
    .modifyRunoffComputed = Command37,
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
