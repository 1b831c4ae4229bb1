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

inline constexpr PanelFields kContinuousFields{Text8, Text2,  Text22, Text23,     Text3,
                                               Text6, Text17, Text5,  kNoControl, kNoControl};
inline constexpr PanelFields kStaggeredFields{Text10, Text16, Text20, Text21, Text15,
                                              Text12, Text14, Text13, Text11, Text18};
inline constexpr ResultLabels kContinuousResults{Label17, Label13, Label14,   Label20,
                                                 Label21, Label25, Label24_1, kContinuousResultValues};
inline constexpr ResultLabels kStaggeredResults{Label42, Label41, Label51,   Label38,
                                                Label37, Label33, Label24_3, kStaggeredResultValues};

inline constexpr DesignerPanel kContinuousRectangular{
    core::TrenchLayout::Continuous,
    core::TrenchSection::Rectangular,
    Picture3,
    Picture2,
    Picture6,
    kContinuousFields,
    panel_data::kContinuousWidthCaptions,
    Command43,
    Command5,
    panel_data::kContinuousCalculates,
    kContinuousResults,
    Command8,
    Picture17,
    Command17,
    Picture11,
    Command40,
    Picture15,
    panel_data::kContinuousRectangularDrawings,
    {Label71, Label73, panel_data::kContinuousRectangularIntervals, Label99, Label86, Label75, Label76,
     kNoControl, kNoControl, kNoControl},
    false,
    Picture8,
    Picture10,
    Command1,
    Command27,
    Text7,
    Combo9,
    Command25,
    Command49,
    Command49,
    panel_data::kContinuousRectangularOptions,
    panel_data::kContinuousBackCalculates,
    "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    "TRENCH LAYOUT FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
    "TRENCH SPECIFICATIONS FOR CONTINUOUS CONTOUR TRENCHES WITH RECTANGULAR CROSS SECTION",
};

inline constexpr DesignerPanel kContinuousTrapezoidal{
    core::TrenchLayout::Continuous,
    core::TrenchSection::Trapezoidal,
    Picture3,
    Picture2,
    Picture6,
    kContinuousFields,
    panel_data::kContinuousWidthCaptions,
    Command44,
    Command23,
    panel_data::kContinuousCalculates,
    kContinuousResults,
    Command8,
    kNoControl,
    Command24,
    Picture17,
    Command41,
    Picture15,
    panel_data::kContinuousTrapezoidalDrawings,
    {Label131, Label132, panel_data::kContinuousTrapezoidalIntervals, Label136, Label2, Label135, Label133,
     Label134, kNoControl, kNoControl},
    true,
    Picture8,
    Picture10,
    Command27,
    Command1,
    Text7,
    Combo9,
    Command26,
    Command49,
    Command49,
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
    Picture2,
    Picture3,
    Picture5,
    kStaggeredFields,
    panel_data::kStaggeredWidthCaptions,
    Command18,
    Command9,
    panel_data::kStaggeredCalculates,
    kStaggeredResults,
    Command14,
    kNoControl,
    Command16,
    Picture12,
    Command7,
    Picture15,
    panel_data::kStaggeredDrawings,
    {Label77, Label78, panel_data::kStaggeredRectangularIntervals, Label4, Label103, Label82, Label83,
     kNoControl, Label80, Label81},
    true,
    Picture10,
    Picture8,
    Command11,
    Command28,
    Text19,
    Combo11,
    Command4,
    Command51,
    Command37,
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
    Picture2,
    Picture3,
    Picture5,
    kStaggeredFields,
    panel_data::kStaggeredWidthCaptions,
    Command45,
    Command21,
    panel_data::kStaggeredCalculates,
    kStaggeredResults,
    Command14,
    kNoControl,
    Command22,
    Picture15,
    Command42,
    Picture11,
    panel_data::kStaggeredDrawings,
    {Label110, Label111, panel_data::kStaggeredTrapezoidalIntervals, Label6, Label109, Label117, Label115,
     Label116, Label112, Label113},
    true,
    Picture10,
    Picture8,
    Command28,
    Command11,
    Text19,
    Combo11,
    Command48,
    Command51,
    Command37,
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
