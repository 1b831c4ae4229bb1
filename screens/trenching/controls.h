/*
 * Describes every control of the trench design window as rows of X-macros: the frame rows here
 * plus the lookup and drawing blocks from their own headers, all expanded once into the Id enum.
 * Panels, result labels and most buttons start hidden, and whole groups of buttons share one
 * rectangle. Which handler a spot on screen reaches therefore depends on which row is shown, and
 * Session::click answers NotOnScreen for a control its state reports as not on screen. Buttons of
 * different variants often carry the same caption, such as "Submit", "Calculate" or "Back", so
 * only their enumerator names tell them apart.
 */
#pragma once
// Control table of the design window: its panels lie over one another and are shown and hidden in
// place. Rows are in creation order, so a panel comes before what it holds and later rows lie on
// top of earlier ones.

#include "screens/framework/control.h"
#include "screens/trenching/drawing_controls.h"
#include "screens/trenching/lookup_controls.h"

namespace screens::trenching {

/// The window's id, as scenario files name it.
inline constexpr std::string_view kWindowIdent = "Trenching";

// pageHeading's caption, shown as it stands, with two spaces before DIRECT. The heading spans the
// window's top 735, and the watershed page and most panels start below it at 840.
inline constexpr std::string_view kWatershedHeading =
    "PLEASE FURNISH FOLLOWING INFORMATION FOR DETERMINATION OF  DIRECT RUNOFF AND TRENCHING ESTIMATIONS";

// Shared paper colour of every input field: the eight watershed fields, the panel fields made
// through TRENCHING_PANEL_FIELD and both desired-value fields, all with black ink. Changing it
// here recolours them all.
inline constexpr Colour kFieldYellow = colour::lightYellow;

// What each layout drawing shows, for screen readers; the figures on it are added as they change.
inline constexpr std::string_view kContinuousRectangularLayout =
    "Layout of continuous contour trenches with rectangular cross section: plan of the plot with its trench "
    "lines, cross section of a trench and slope profile";
// Each layout text goes to one drawing panel through .described, and the two continuous texts
// differ only in the cross-section's name.
inline constexpr std::string_view kContinuousTrapezoidalLayout =
    "Layout of continuous contour trenches with trapezoidal cross section: plan of the plot with its trench "
    "lines, cross section of a trench and slope profile";
// The staggered texts add a plan detail of two rows that the continuous texts do not have.
inline constexpr std::string_view kStaggeredRectangularLayout =
    "Layout of staggered contour trenches with rectangular cross section: plan of the plot with its rows of "
    "trenches, plan detail of two rows, cross section of a trench and slope profile";
// Used by staggeredTrapezoidalDrawing, the last of the four drawing rows.
inline constexpr std::string_view kStaggeredTrapezoidalLayout =
    "Layout of staggered contour trenches with trapezoidal cross section: plan of the plot with its rows of "
    "trenches, plan detail of two rows, cross section of a trench and slope profile";

// One row a control, as a table reads; the formatter leaves the rows alone. Where a panel's picture
// paints a caption beside a field, a list or a value label with the same words as its name, the
// picture takes the name from here; so do the headings that match their panel's name.
// clang-format off
// Shared places of the buttons each trench variant keeps.
#define TRENCHING_AT_CONTINUOUS_SUBMIT at(2520, 3120, 1335, 495)
// The continuous place's top of 3120 lies 165 below the continuous cost field's bottom (2640 + 315
// = 2955). The staggered panel holds two more fields, gap and trench length, and puts its cost
// field at 2760, so its buttons sit lower, at 3600. Six continuous and five staggered Submit or
// Calculate rows share these two rectangles. The staggered trapezoid's second Calculate says
// "Calculate " with a trailing space.
#define TRENCHING_AT_STAGGERED_SUBMIT at(2640, 3600, 1335, 495)
// Four Trench Design rows, one for each variant, share this rectangle at the window's right,
// spanning 7440 to 7935 down. Only three OK rows exist, for the two continuous variants and the
// staggered trapezoid, each at its own left edge between 13320 and 13560.
#define TRENCHING_AT_TRENCH_DESIGN at(9840, 7440, 975, 495)
// The four BACK rows share this column and end, like Trench Design, at 7935. Being later rows, a
// shown BACK lies over the lower 375 of Trench Design's 495.
#define TRENCHING_AT_BACK at(9840, 7560, 975, 375)

// A watershed input: left edge 2400, the given top, 855 by 375, a starting text and an accessible
// name, in bold 9.75 sans, black on kFieldYellow. For example, rainfallMm sits at top 720 and
// starts as "125". Among the trench-type buttons further down, two say "Rectangular trenches", so
// their .named text is what tells them apart.
#define TRENCHING_WATERSHED_FIELD(top, start, name)                                                              \
    field().in(watershedPage).at(2400, top, 855, 375).says(start).named(name).sans(9.75, true).colours(colour::black, kFieldYellow)
// A runoff figure in runoffPanel: the same left edge and size as the watershed fields, but a label
// with no starting text, in bold 12 sans. runoffCm is built separately, at left 2520 in larger
// dark red type, and estimatedRunoffCm in calculation.cpp refuses a press whose runoffCm text is
// not a number.
#define TRENCHING_RUNOFF_VALUE(top, name) label().in(runoffPanel).at(2400, top, 855, 375).named(name).sans(12, true)
// An input of a trench panel: left edge 2520, the given top, 855 by 315, black on kFieldYellow. It
// has no starting text unless a .says follows, as for the percentage ("100") on both panels and
// the continuous cost ("60"); the staggered cost starts with none. Calls chained after the macro
// extend it, so the top and bottom width fields add .hidden() and start hidden while the single
// width field shows.
#define TRENCHING_PANEL_FIELD(panel, top, name)                                                                  \
    field().in(panel).at(2520, top, 855, 315).named(name).sans(9.75, true).colours(colour::black, kFieldYellow)
// A result figure: left 2520, 1455 wide, navy on white, at the given top in its result panel. The
// continuous figures chain .hidden() except the cost per hectare, while the staggered ones do not.
// calculatedResult reads a figure such as the horizontal interval back as a number and refuses the
// press when it is not one.
#define TRENCHING_RESULT_VALUE(panel, top, name) label().in(panel).at(2520, top, 1455, 315).named(name).sans(9.75, true).colours(colour::navy, colour::white)
// An OPTION button in optionPanel's one column at left 4920, 1335 by 375, starting hidden. Tops
// step by 360, so neighbouring buttons overlap by 15, and OPTION 4 at 1080 ends at 1455, the
// panel's full height. The continuous trapezoid has four options, the continuous rectangle three
// and each staggered variant two. The staggered trapezoid's first option says "OPTION1" but is
// named "OPTION 1".
#define TRENCHING_OPTION(top, caption) button().in(optionPanel).at(4920, top, 1335, 375).says(caption).sans(8.25, true).hidden()
// The four Modify trench dimensions rows share this spot in the advice panel. Its bottom, 1320 +
// 495 = 1815, equals the panel's height, and the NO button beside it ends at 1920 + 975 = 2895,
// just left of 3000.
#define TRENCHING_MODIFY_DIMENSIONS button().in(advicePanel).at(3000, 1320, 1575, 495).says("Modify trench dimensions").sans(8.25, true).hidden()
// The three Modify runoff rows take the dimension buttons' spot at 1455 wide instead of 1575.
// Coming later in the table, they lie on top wherever both are shown. advice.cpp answers the
// continuous one by rewriting the trench fields from core::modifyRunoff's outcome.
#define TRENCHING_MODIFY_RUNOFF button().in(advicePanel).at(3000, 1320, 1455, 495).says("Modify runoff").sans(8.25, true).hidden()

// The whole window: its frame, then the blocks kept in their own files.
#define TRENCHING_CONTROLS(X)                                                                                    \
    TRENCHING_FRAME_CONTROLS(X)                                                                                  \
    LOOKUP_CONTROLS(X)                                                                                           \
    TRENCHING_CONTINUOUS_DRAWING_CONTROLS(X)                                                                     \
    TRENCHING_STAGGERED_DRAWING_CONTROLS(X)

// The only top-level rows without .hidden() are pageHeading, watershedPage and printOutputButton,
// plus the two value holders kept out of sight. A fresh window therefore shows the heading, the
// eight watershed fields, the two soil buttons and Print Output. The fit panel, spanning 2880 to
// 5055 down, covers most of the advice panel's 3360 to 5175. Both redesign panels share one
// rectangle. The option panel spans 0 to 6375 across, and REFRESH PAGE starts at 6480 on the same
// top, 8280.
#define TRENCHING_FRAME_CONTROLS(X)                                                                              \
    /* page heading */                                                                                           \
    X(pageHeading, Label1, label().says(kWatershedHeading).at(0, 0, 12615, 735).sans(13.5, true).centred()       \
                  .colours(colour::darkRed, colour::white))                                                      \
    /* watershed page */                                                                                         \
    X(watershedPage, Picture1, panel().at(0, 840, 12735, 8055).named("Watershed Informations"))                  \
    X(rainfallMm, Text1, TRENCHING_WATERSHED_FIELD(720, "125", "Rainfall for desired return period (mm)"))       \
    X(slopePercent, Text4, TRENCHING_WATERSHED_FIELD(1320, "5", "Slope %"))                                      \
    X(cn2, Text9, TRENCHING_WATERSHED_FIELD(1800, "58", "Curve number if known (CN2)"))                          \
    X(soilDepthCm, Text24, TRENCHING_WATERSHED_FIELD(2400, "100", "Soil Depth (cm)"))                            \
    X(plotWidthM, Text25, TRENCHING_WATERSHED_FIELD(2880, "100", "Plot width (m)"))                              \
    X(plotLengthM, Text26, TRENCHING_WATERSHED_FIELD(3360, "100", "Plot length (m)"))                            \
    X(rowSpacingM, Text28, TRENCHING_WATERSHED_FIELD(4200, "8", "Row to row (m)"))                               \
    X(plantSpacingM, Text27, TRENCHING_WATERSHED_FIELD(4560, "8", "Plant to plant (m)"))                         \
    X(blackSoilButton, Command2, button().in(watershedPage).at(3240, 5400, 1335, 375).says("Black soil").arial(12, true)) \
    X(otherSoilButton, Command3, button().in(watershedPage).at(3240, 5760, 1335, 375).says("Other soil").arial(12, true)) \
    X(runoffPanel, Picture4, panel().in(watershedPage).at(4560, 5400, 3375, 2535).named("Runoff estimate").colours(colour::black, colour::white).hidden()) \
    X(cn3, Label57, TRENCHING_RUNOFF_VALUE(120, "AMC III (CN3)"))                                                \
    X(cn2s, Label59, TRENCHING_RUNOFF_VALUE(480, "CN2S"))                                                        \
    X(cn3s, Label61, TRENCHING_RUNOFF_VALUE(840, "CN3S"))                                                        \
    X(sMm, Label63, TRENCHING_RUNOFF_VALUE(1320, "MAXIMUM RETENTION (S)"))                                     \
    X(runoffCm, Label11, label().in(runoffPanel).at(2520, 1800, 855, 375).named("ESTIMATED DIRECT RUNOFF (cm)").sans(13.5, true).colours(colour::darkRed, colour::white)) \
    X(trenchTypePrompt, Label119, label().in(watershedPage).at(240, 6480, 3975, 255).says("Click on type of trench to be prepared") \
                    .sans(8.25, true).colours(colour::black, colour::yellow).hidden())                           \
    X(trenchTypeHeading, Label105, label().in(watershedPage).at(240, 6720, 3855, 255).says("Continuous        OR     Staggered     ") \
                    .sans(8.25, true).colours(colour::black, colour::green).centred().hidden())                  \
    X(continuousRectangularButton, Command12, button().in(watershedPage).at(240, 6960, 1575, 495).says("Rectangular trenches").named("Continuous rectangular trenches").arial(9.75, true).hidden()) \
    X(staggeredRectangularButton, Command13, button().in(watershedPage).at(2520, 6960, 1575, 495).says("Rectangular trenches").named("Staggered rectangular trenches").arial(9.75, true).hidden()) \
    X(continuousTrapezoidalButton, Command19, button().in(watershedPage).at(240, 7440, 1575, 495).says("Trapezoidal tranches").named("Continuous trapezoidal trenches").arial(9.75, true).hidden()) \
    X(staggeredTrapezoidalButton, Command20, button().in(watershedPage).at(2520, 7440, 1575, 495).says("Trapezoidal trenches").named("Staggered trapezoidal trenches").arial(9.75, true).hidden()) \
    /* continuous input panel, its result panel and the buttons at its Submit place */                           \
    X(continuousPanel, Picture3, panel().at(-120, 840, 4335, 7455).named("Continuous trench dimensions").hidden()) \
    X(continuousPercentTrapped, Text8, TRENCHING_PANEL_FIELD(continuousPanel, 120, "% of runoff to be trapped").says("100")) \
    X(continuousWidthCm, Text2, TRENCHING_PANEL_FIELD(continuousPanel, 540, "Width of trench (cm)"))             \
    X(continuousTopCaption, Label129, label().in(continuousPanel).at(1800, 540, 700, 315).says("Top").sans(8.25, true).hidden()) \
    X(continuousTopWidthCm, Text22, TRENCHING_PANEL_FIELD(continuousPanel, 540, "Top width of trench (cm)").hidden()) \
    X(continuousBottomCaption, Label130, label().in(continuousPanel).at(1800, 960, 700, 315).says("Bottom").sans(8.25, true).hidden()) \
    X(continuousBottomWidthCm, Text23, TRENCHING_PANEL_FIELD(continuousPanel, 960, "Bottom width of trench (cm)").hidden()) \
    X(continuousDepthCm, Text3, TRENCHING_PANEL_FIELD(continuousPanel, 1380, "Depth of trench (cm)"))            \
    X(continuousPlotWidthM, Text6, TRENCHING_PANEL_FIELD(continuousPanel, 1800, "Plot width (m)"))               \
    X(continuousPlotLengthM, Text17, TRENCHING_PANEL_FIELD(continuousPanel, 2220, "Plot length (m)"))            \
    X(continuousCostPerCubicM, Text5, TRENCHING_PANEL_FIELD(continuousPanel, 2640, "Cost of earth work (Rs/cu.m)").says("60")) \
    X(continuousRectangularSubmit, Command43, button().in(continuousPanel).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Submit").sans(9.75, true).hidden()) \
    X(continuousTrapezoidalSubmit, Command44, button().in(continuousPanel).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Submit").sans(9.75, true).hidden()) \
    X(continuousRectangularCalculate, Command5, button().in(continuousPanel).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(continuousRectangularSecondCalculate, Command50, button().in(continuousPanel).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(continuousTrapezoidalCalculate, Command23, button().in(continuousPanel).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(continuousTrapezoidalSecondCalculate, Command52, button().in(continuousPanel).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(continuousResultPanel, Picture6, panel().in(continuousPanel).at(0, 3720, 4455, 3735).named("Continuous trench design").hidden()) \
    X(continuousHorizontalIntervalM, Label17, TRENCHING_RESULT_VALUE(continuousResultPanel, 120, "Horizontal interval (m)").hidden()) \
    X(continuousVerticalIntervalM, Label13, TRENCHING_RESULT_VALUE(continuousResultPanel, 540, "Vertical spacing (m)").hidden()) \
    X(continuousTrenchLengthPerPlotM, Label14, TRENCHING_RESULT_VALUE(continuousResultPanel, 960, "Length of trench / plot").hidden()) \
    X(continuousNumberOfTrenches, Label20, TRENCHING_RESULT_VALUE(continuousResultPanel, 1380, "Number of trenches / plot").hidden()) \
    X(continuousEarthworkVolumeM3, Label21, TRENCHING_RESULT_VALUE(continuousResultPanel, 1800, "Volume of earth work (cu.m)").hidden()) \
    X(continuousEarthworkCostRs, Label25, TRENCHING_RESULT_VALUE(continuousResultPanel, 2220, "Cost of earth work (Rs)").hidden()) \
    X(continuousCostPerHectareCaption, Label24_0, label().in(continuousResultPanel).at(120, 2640, 2295, 315).says("   Cost (Rs/ha)").sans(9.75, true)) \
    X(continuousCostPerHectareRs, Label24_1, TRENCHING_RESULT_VALUE(continuousResultPanel, 2640, "Cost (Rs/ha)")) \
    X(continuousResultBack, Command8, button().in(continuousResultPanel).at(2520, 3120, 975, 375).says("Back").sans(9.75, true)) \
    /* staggered input panel, its result panel and the buttons at its Submit place */                            \
    X(staggeredPanel, Picture2, panel().at(0, 840, 4215, 7455).named("Staggered trench dimensions").hidden())    \
    X(staggeredPercentTrapped, Text10, TRENCHING_PANEL_FIELD(staggeredPanel, 120, "% of runoff to be trapped").says("100")) \
    X(staggeredWidthCm, Text16, TRENCHING_PANEL_FIELD(staggeredPanel, 450, "Width of trench (cm)"))              \
    X(staggeredTopCaption, Label107, label().in(staggeredPanel).at(1800, 450, 700, 315).says("Top").sans(8.25, true).hidden()) \
    X(staggeredTopWidthCm, Text20, TRENCHING_PANEL_FIELD(staggeredPanel, 450, "Top width of trench (cm)").hidden()) \
    X(staggeredBottomCaption, Label108, label().in(staggeredPanel).at(1800, 780, 700, 315).says("Bottom").sans(8.25, true).hidden()) \
    X(staggeredBottomWidthCm, Text21, TRENCHING_PANEL_FIELD(staggeredPanel, 780, "Bottom width of trench (cm)").hidden()) \
    X(staggeredDepthCm, Text15, TRENCHING_PANEL_FIELD(staggeredPanel, 1110, "Depth of trench (cm)"))             \
    X(staggeredPlotWidthM, Text12, TRENCHING_PANEL_FIELD(staggeredPanel, 1440, "Plot width (m)"))                \
    X(staggeredPlotLengthM, Text14, TRENCHING_PANEL_FIELD(staggeredPanel, 1770, "Plot length (m)"))              \
    X(staggeredGapM, Text11, TRENCHING_PANEL_FIELD(staggeredPanel, 2100, "Gap between trench (m)"))              \
    X(staggeredTrenchLengthM, Text18, TRENCHING_PANEL_FIELD(staggeredPanel, 2430, "Length of trench (m)"))       \
    X(staggeredCostPerCubicM, Text13, TRENCHING_PANEL_FIELD(staggeredPanel, 2760, "Cost of earth work (Rs/cu.m)")) \
    X(staggeredRectangularSubmit, Command18, button().in(staggeredPanel).TRENCHING_AT_STAGGERED_SUBMIT.says("Submit").sans(9.75, true).hidden()) \
    X(staggeredTrapezoidalSubmit, Command45, button().in(staggeredPanel).TRENCHING_AT_STAGGERED_SUBMIT.says("Submit").sans(9.75, true).hidden()) \
    X(staggeredRectangularCalculate, Command9, button().in(staggeredPanel).TRENCHING_AT_STAGGERED_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(staggeredTrapezoidalCalculate, Command21, button().in(staggeredPanel).TRENCHING_AT_STAGGERED_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(staggeredTrapezoidalSecondCalculate, Command53, button().in(staggeredPanel).TRENCHING_AT_STAGGERED_SUBMIT.says("Calculate ").sans(9.75, true).hidden()) \
    X(staggeredResultPanel, Picture5, panel().in(staggeredPanel).at(0, 3960, 4455, 3855).named("Staggered trench design").hidden()) \
    X(staggeredHorizontalIntervalM, Label42, TRENCHING_RESULT_VALUE(staggeredResultPanel, 120, "Horizontal interval (m)")) \
    X(staggeredVerticalIntervalM, Label41, TRENCHING_RESULT_VALUE(staggeredResultPanel, 540, "Vertical spacing (m)")) \
    X(staggeredTrenchLengthPerPlotM, Label51, TRENCHING_RESULT_VALUE(staggeredResultPanel, 960, "Length of trench / plot")) \
    X(staggeredNumberOfTrenches, Label38, TRENCHING_RESULT_VALUE(staggeredResultPanel, 1380, "Number of trenches / plot")) \
    X(staggeredEarthworkVolumeM3, Label37, TRENCHING_RESULT_VALUE(staggeredResultPanel, 1800, "Volume of earth work (cu.m)")) \
    X(staggeredEarthworkCostRs, Label33, TRENCHING_RESULT_VALUE(staggeredResultPanel, 2220, "Cost of earth work (Rs)")) \
    X(staggeredCostPerHectareCaption, Label24_2, label().in(staggeredResultPanel).at(120, 2640, 2295, 315).says("  Cost (Rs/ha)").sans(9.75, true)) \
    X(staggeredCostPerHectareRs, Label24_3, TRENCHING_RESULT_VALUE(staggeredResultPanel, 2640, "Cost (Rs/ha)"))  \
    X(staggeredResultBack, Command14, button().in(staggeredResultPanel).at(2520, 3120, 975, 375).says("Back").sans(9.75, true)) \
    /* the four layout drawings */                                                                               \
    X(continuousRectangularDrawing, Picture11, panel().at(0, 840, 12135, 6255).colours(colour::black, colour::white).named("Trench layout drawing") \
                   .described(kContinuousRectangularLayout).hidden())                                            \
    X(continuousTrapezoidalDrawing, Picture17, panel().at(0, 960, 11895, 5895).colours(colour::black, colour::white).named("Trench layout drawing") \
                   .described(kContinuousTrapezoidalLayout).hidden())                                            \
    X(staggeredRectangularDrawing, Picture12, panel().at(0, 840, 11775, 6615).colours(colour::black, colour::white).named("Trench layout drawing") \
                   .described(kStaggeredRectangularLayout).hidden())                                             \
    X(staggeredTrapezoidalDrawing, Picture15, panel().at(0, 840, 12015, 6495).colours(colour::black, colour::white).named("Trench layout drawing") \
                   .described(kStaggeredTrapezoidalLayout).hidden())                                             \
    /* status line */                                                                                            \
    X(statusLine, Label155, label().at(4320, 2400, 6375, 735).sans(13.5, true).colours(colour::red, kSystemColour).hidden()) \
    /* advice panel */                                                                                           \
    X(advicePanel, Picture20, panel().at(4200, 3360, 7095, 1815).named("Advice").hidden())                       \
    X(adviceMessage, Label65, label().in(advicePanel).at(120, 0, 6855, 1335).says("Label65").sans(12, true).centred().colours(colour::red, kSystemColour)) \
    X(adviceNo, Command55, button().in(advicePanel).at(1920, 1320, 975, 480).says("NO").sans(13.5, true))        \
    X(continuousRectangularModifyDimensions, Command25, TRENCHING_MODIFY_DIMENSIONS)                             \
    X(continuousTrapezoidalModifyDimensions, Command26, TRENCHING_MODIFY_DIMENSIONS)                             \
    X(staggeredRectangularModifyDimensions, Command4, TRENCHING_MODIFY_DIMENSIONS)                               \
    X(staggeredTrapezoidalModifyDimensions, Command48, TRENCHING_MODIFY_DIMENSIONS)                              \
    X(continuousModifyRunoff, Command49, TRENCHING_MODIFY_RUNOFF)                                                \
    X(staggeredModifyRunoffComputed, Command37, TRENCHING_MODIFY_RUNOFF)                                         \
    X(staggeredModifyRunoffFixed, Command51, TRENCHING_MODIFY_RUNOFF)                                            \
    /* fit-to-plantation panel, over the advice */                                                               \
    X(fitPanel, Picture13, panel().at(4200, 2880, 7095, 2175).named("FIT TO PLANTATION ANALYSIS").hidden())      \
    X(fitOption1AreaPercent, Label8, label().in(fitPanel).at(4560, 540, 975, 255).named("Surface area covered, OPTION 1 (%)").sans(9.75, true)) \
    X(fitOption2AreaPercent, Label9, label().in(fitPanel).at(4560, 840, 975, 255).named("Surface area covered, OPTION 2 (%)").sans(9.75, true)) \
    X(fitOption3AreaPercent, Label10, label().in(fitPanel).at(4560, 1140, 975, 255).named("Surface area covered, OPTION 3 (%)").sans(9.75, true)) \
    X(fitOption4AreaPercent, Label15, label().in(fitPanel).at(4560, 1440, 975, 255).named("Surface area covered, OPTION 4 (%)").sans(9.75, true)) \
    X(fitMessage, Label16, label().in(fitPanel).at(120, 1740, 6855, 420).sans(8.25, true).colours(colour::red, kSystemColour)) \
    /* the two redesign panels */                                                                                \
    X(continuousRedesignPanel, Picture8, panel().at(4200, 5160, 5655, 1455).named("If required to be redesigned").hidden()) \
    X(continuousDesiredValue, Text7, field().in(continuousRedesignPanel).at(3960, 360, 1095, 315).named("Desired surface area or cost").sans(9.75, true) \
                 .colours(colour::black, kFieldYellow))                                                          \
    X(continuousRedesignChoice, Combo9, list().in(continuousRedesignPanel).at(3960, 720, 1575, 315).says("Select").named("Dimension OR cost to be redesigned").sans(9.75, true)) \
    X(continuousRectangularRedesignSubmit, Command1, button().in(continuousRedesignPanel).at(3960, 1080, 975, 330).says("Submit").sans(9.75, true).hidden()) \
    X(continuousTrapezoidalRedesignSubmit, Command27, button().in(continuousRedesignPanel).at(3960, 1080, 975, 330).says("Submit").sans(9.75, true).hidden()) \
    X(staggeredRedesignPanel, Picture10, panel().at(4200, 5160, 5655, 1455).named("If required to be redesigned").hidden()) \
    X(staggeredDesiredValue, Text19, field().in(staggeredRedesignPanel).at(3960, 360, 1095, 315).named("Desired surface area or cost").sans(9.75, true) \
                  .colours(colour::black, kFieldYellow))                                                         \
    X(staggeredRedesignChoice, Combo11, list().in(staggeredRedesignPanel).at(3960, 720, 1575, 315).says("Select").named("Dimension OR cost to be redesigned").sans(9.75, true)) \
    X(staggeredRectangularRedesignSubmit, Command11, button().in(staggeredRedesignPanel).at(3960, 1080, 975, 330).says("Submit").sans(9.75, true).hidden()) \
    X(staggeredTrapezoidalRedesignSubmit, Command28, button().in(staggeredRedesignPanel).at(3960, 1080, 975, 330).says("Submit").sans(9.75, true).hidden()) \
    /* harvest summary panel */                                                                                  \
    X(harvestPanel, Picture7, panel().at(4200, 6600, 5655, 1695).named("Harvest summary").hidden())              \
    X(harvestSlopePercent, Label47, label().in(harvestPanel).at(3360, 120, 1215, 315).named("For slope %").sans(9.75, true)) \
    X(surfaceAreaPercent, Label54, label().in(harvestPanel).at(3360, 480, 1215, 315).named("% of Surface area covered").sans(9.75, true)) \
    X(runoffHarvestedCm, Label12, label().in(harvestPanel).at(3360, 840, 1215, 315).named("Quantity of runoff harvested (cm)").sans(9.75, true)) \
    X(waterHarvestedL, Label18, label().in(harvestPanel).at(3360, 1200, 1215, 315).named("Volume of water harvested (lit.)").sans(9.75, true)) \
    /* option panel: OPTION 1 to 4 of each variant at one column */                                              \
    X(optionPanel, Picture9, panel().at(0, 8280, 6375, 1455).named("CLICK ON OPTIONS FOR FIT TO PLANTATION").hidden()) \
    X(continuousRectangularOption1, Command57, TRENCHING_OPTION(0, "OPTION 1"))                                  \
    X(continuousRectangularOption2, Command58, TRENCHING_OPTION(360, "OPTION 2"))                                \
    X(continuousRectangularOption3, Command59, TRENCHING_OPTION(720, "OPTION 3"))                                \
    X(continuousTrapezoidalOption1, Command62, TRENCHING_OPTION(0, "OPTION 1"))                                  \
    X(continuousTrapezoidalOption2, Command63, TRENCHING_OPTION(360, "OPTION 2"))                                \
    X(continuousTrapezoidalOption3, Command64, TRENCHING_OPTION(720, "OPTION 3"))                                \
    X(continuousTrapezoidalOption4, Command65, TRENCHING_OPTION(1080, "OPTION 4"))                               \
    X(staggeredRectangularOption1, Command60, TRENCHING_OPTION(0, "OPTION 1"))                                   \
    X(staggeredRectangularOption2, Command61, TRENCHING_OPTION(360, "OPTION 2"))                                 \
    X(staggeredTrapezoidalOption1, Command66, TRENCHING_OPTION(0, "OPTION1").named("OPTION 1"))                  \
    X(staggeredTrapezoidalOption2, Command67, TRENCHING_OPTION(360, "OPTION 2"))                                 \
    /* buttons on the window itself */                                                                           \
    X(refreshPageButton, Command54, button().at(6480, 8280, 1335, 615).says("REFRESH PAGE").arial(12, true).hidden()) \
    X(continuousRectangularTrenchDesign, Command17, button().TRENCHING_AT_TRENCH_DESIGN.says("Trench Design").arial(9.75, true).hidden()) \
    X(continuousTrapezoidalTrenchDesign, Command24, button().TRENCHING_AT_TRENCH_DESIGN.says("Trench Design").arial(9.75, true).hidden()) \
    X(staggeredRectangularTrenchDesign, Command16, button().TRENCHING_AT_TRENCH_DESIGN.says("Trench Design").arial(9.75, true).hidden()) \
    X(staggeredTrapezoidalTrenchDesign, Command22, button().TRENCHING_AT_TRENCH_DESIGN.says("Trench Design").arial(9.75, true).hidden()) \
    X(continuousRectangularDrawingBack, Command40, button().TRENCHING_AT_BACK.says("BACK").arial(9.75, true).hidden()) \
    X(continuousTrapezoidalDrawingBack, Command41, button().TRENCHING_AT_BACK.says("BACK").arial(9.75, true).hidden()) \
    X(staggeredRectangularDrawingBack, Command7, button().TRENCHING_AT_BACK.says("BACK").arial(9.75, true).hidden()) \
    X(staggeredTrapezoidalDrawingBack, Command42, button().TRENCHING_AT_BACK.says("BACK").arial(9.75, true).hidden()) \
    X(continuousRectangularOk, Command33, button().at(13440, 120, 1215, 495).says("OK").sans(9.75, true).hidden()) \
    X(continuousTrapezoidalOk, Command34, button().at(13320, 120, 1215, 495).says("OK").sans(9.75, true).hidden()) \
    X(staggeredTrapezoidalOk, Command46, button().at(13560, 120, 1215, 495).says("OK").sans(9.75, true).hidden()) \
    X(printOutputButton, Command39, button().says("Print Output").at(9840, 7920, 975, 495).arial(9.75, true))    \
    /* value holders: window state only, never on screen (ink as paper, beyond the first right edge) */          \
    X(firstKeptValue, Label19, label().at(12840, 5520, 1695, 495).says("Label19").named("First kept value").colours(colour::windowGrey, colour::windowGrey).keptOutOfSight()) \
    X(secondKeptValue, Label23, label().at(13080, 3840, 1335, 735).says("Label23").named("Second kept value").colours(colour::windowGrey, colour::windowGrey).keptOutOfSight())

// clang-format on

enum Id : int { TRENCHING_CONTROLS(SCREENS_CONTROL_ID) Count };

/// What the window keeps beyond its controls: the watershed texts the shown runoff was estimated
/// from, so that no trench is designed with the runoff of other inputs, and the soil it was estimated
/// for (kBlackSoilKept or kOtherSoilKept), so that a design's record names its soil.
enum Memory : int { estimatedRainfallText, estimatedSlopeText, estimatedCn2Text, estimatedSoil, MemoryCount };
// The texts that Memory's estimatedSoil slot holds. MemoryCount, after estimatedSoil, gives four
// kept slots in all.
inline constexpr std::string_view kBlackSoilKept = "black";
inline constexpr std::string_view kOtherSoilKept = "other";

// The redesign choices. Both redesign lists start as "Select", which is none of these three, so a
// list left at its starting text matches no choice.
inline constexpr std::string_view kRedesignChoices[] = {"Depth", "Depth & Width", "Cost"};

} // namespace screens::trenching
