#pragma once
// Control table of the design window: its panels lie over one another and are shown and hidden in
// place. Rows are in creation order, so a panel comes before what it holds and later rows lie on
// top of earlier ones.

#include "screens/framework/control.h"
#include "screens/trenching/drawing_controls.h"
#include "screens/trenching/lookup_controls.h"

namespace screens::trenching {

inline constexpr std::string_view kWatershedHeading =
    "PLEASE FURNISH FOLLOWING INFORMATION FOR DETERMINATION OF  DIRECT RUNOFF AND TRENCHING ESTIMATIONS";

inline constexpr Colour kFieldYellow = colour::lightYellow;

// What each layout drawing shows, for screen readers; the figures on it are added as they change.
inline constexpr std::string_view kContinuousRectangularLayout =
    "Layout of continuous contour trenches with rectangular cross section: plan of the plot with its trench "
    "lines, cross section of a trench and slope profile";
inline constexpr std::string_view kContinuousTrapezoidalLayout =
    "Layout of continuous contour trenches with trapezoidal cross section: plan of the plot with its trench "
    "lines, cross section of a trench and slope profile";
inline constexpr std::string_view kStaggeredRectangularLayout =
    "Layout of staggered contour trenches with rectangular cross section: plan of the plot with its rows of "
    "trenches, plan detail of two rows, cross section of a trench and slope profile";
inline constexpr std::string_view kStaggeredTrapezoidalLayout =
    "Layout of staggered contour trenches with trapezoidal cross section: plan of the plot with its rows of "
    "trenches, plan detail of two rows, cross section of a trench and slope profile";

// One row a control, as a table reads; the formatter leaves the rows alone. Where a panel's picture
// paints a caption beside a field, a list or a value label with the same words as its name, the
// picture takes the name from here; so do the headings that match their panel's name.
// clang-format off
// Shared places of the buttons each trench variant keeps.
#define TRENCHING_AT_CONTINUOUS_SUBMIT at(2520, 3120, 1335, 495)
#define TRENCHING_AT_STAGGERED_SUBMIT at(2640, 3600, 1335, 495)
#define TRENCHING_AT_TRENCH_DESIGN at(9840, 7440, 975, 495)
#define TRENCHING_AT_BACK at(9840, 7560, 975, 375)

#define TRENCHING_WATERSHED_FIELD(top, start, name)                                                          \
    field().in(Picture1).at(2400, top, 855, 375).says(start).named(name).sans(9.75, true).colours(colour::black, kFieldYellow)
#define TRENCHING_RUNOFF_VALUE(top, name) label().in(Picture4).at(2400, top, 855, 375).named(name).sans(12, true)
#define TRENCHING_PANEL_FIELD(panel, top, name)                                                              \
    field().in(panel).at(2520, top, 855, 315).named(name).sans(9.75, true).colours(colour::black, kFieldYellow)
#define TRENCHING_RESULT_VALUE(panel, top, name) label().in(panel).at(2520, top, 1455, 315).named(name).sans(9.75, true).colours(colour::navy, colour::white)
#define TRENCHING_OPTION(top, caption) button().in(Picture9).at(4920, top, 1335, 375).says(caption).sans(8.25, true).hidden()
#define TRENCHING_MODIFY_DIMENSIONS button().in(Picture20).at(3000, 1320, 1575, 495).says("Modify trench dimensions").sans(8.25, true).hidden()
#define TRENCHING_MODIFY_RUNOFF button().in(Picture20).at(3000, 1320, 1455, 495).says("Modify runoff").sans(8.25, true).hidden()

// The whole window: its frame, then the blocks kept in their own files.
#define TRENCHING_CONTROLS(X)                                                                                    \
    TRENCHING_FRAME_CONTROLS(X)                                                                                  \
    LOOKUP_CONTROLS(X)                                                                                           \
    TRENCHING_CONTINUOUS_DRAWING_CONTROLS(X)                                                                     \
    TRENCHING_STAGGERED_DRAWING_CONTROLS(X)

#define TRENCHING_FRAME_CONTROLS(X)                                                                              \
    /* page heading */                                                                                           \
    X(Label1, label().says(kWatershedHeading).at(0, 0, 12615, 735).sans(13.5, true).centred()                   \
                  .colours(colour::darkRed, colour::white))                                                      \
    /* watershed page */                                                                                         \
    X(Picture1, panel().at(0, 840, 12735, 8055).named("Watershed Informations"))                                                                 \
    X(Text1, TRENCHING_WATERSHED_FIELD(720, "125", "Rainfall for desired return period (mm)"))                   \
    X(Text4, TRENCHING_WATERSHED_FIELD(1320, "5", "Slope %"))                                                    \
    X(Text9, TRENCHING_WATERSHED_FIELD(1800, "58", "Curve number if known (CN2)"))                               \
    X(Text24, TRENCHING_WATERSHED_FIELD(2400, "100", "Soil Depth (cm)"))                                         \
    X(Text25, TRENCHING_WATERSHED_FIELD(2880, "100", "Plot width (m)"))                                          \
    X(Text26, TRENCHING_WATERSHED_FIELD(3360, "100", "Plot length (m)"))                                         \
    X(Text28, TRENCHING_WATERSHED_FIELD(4200, "8", "Row to row (m)"))                                            \
    X(Text27, TRENCHING_WATERSHED_FIELD(4560, "8", "Plant to plant (m)"))                                        \
    X(Command2, button().in(Picture1).at(3240, 5400, 1335, 375).says("Black soil").arial(12, true))              \
    X(Command3, button().in(Picture1).at(3240, 5760, 1335, 375).says("Other soil").arial(12, true))              \
    X(Picture4, panel().in(Picture1).at(4560, 5400, 3375, 2535).named("Runoff estimate").colours(colour::black, colour::white).hidden())  \
    X(Label57, TRENCHING_RUNOFF_VALUE(120, "AMC III (CN3)"))                                                                      \
    X(Label59, TRENCHING_RUNOFF_VALUE(480, "CN2S"))                                                                      \
    X(Label61, TRENCHING_RUNOFF_VALUE(840, "CN3S"))                                                                      \
    X(Label63, TRENCHING_RUNOFF_VALUE(1320, "INITIAL ABSTRACTION (S)"))                                                                     \
    X(Label11, label().in(Picture4).at(2520, 1800, 855, 375).named("ESTIMATED DIRECT RUNOFF (cm)").sans(13.5, true).colours(colour::darkRed, colour::white)) \
    X(Label119, label().in(Picture1).at(240, 6480, 3975, 255).says("Click on type of trench to be prepared")    \
                    .sans(8.25, true).colours(colour::black, colour::yellow).hidden())                            \
    X(Label105, label().in(Picture1).at(240, 6720, 3855, 255).says("Continuous        OR     Staggered     ")   \
                    .sans(8.25, true).colours(colour::black, colour::green).centred().hidden())                   \
    X(Command12, button().in(Picture1).at(240, 6960, 1575, 495).says("Rectangular trenches").named("Continuous rectangular trenches").arial(9.75, true).hidden()) \
    X(Command13, button().in(Picture1).at(2520, 6960, 1575, 495).says("Rectangular trenches").named("Staggered rectangular trenches").arial(9.75, true).hidden()) \
    X(Command19, button().in(Picture1).at(240, 7440, 1575, 495).says("Trapezoidal tranches").named("Continuous trapezoidal trenches").arial(9.75, true).hidden()) \
    X(Command20, button().in(Picture1).at(2520, 7440, 1575, 495).says("Trapezoidal trenches").named("Staggered trapezoidal trenches").arial(9.75, true).hidden()) \
    /* continuous input panel, its result panel and the buttons at its Submit place */                          \
    X(Picture3, panel().at(-120, 840, 4335, 7455).named("Continuous trench dimensions").hidden())                                                      \
    X(Text8, TRENCHING_PANEL_FIELD(Picture3, 120, "% of runoff to be trapped").says("100"))                      \
    X(Text2, TRENCHING_PANEL_FIELD(Picture3, 540, "Width of trench (cm)"))                                       \
    X(Label129, label().in(Picture3).at(1800, 540, 700, 315).says("Top").sans(8.25, true).hidden())              \
    X(Text22, TRENCHING_PANEL_FIELD(Picture3, 540, "Top width of trench (cm)").hidden())                         \
    X(Label130, label().in(Picture3).at(1800, 960, 700, 315).says("Bottom").sans(8.25, true).hidden())           \
    X(Text23, TRENCHING_PANEL_FIELD(Picture3, 960, "Bottom width of trench (cm)").hidden())                      \
    X(Text3, TRENCHING_PANEL_FIELD(Picture3, 1380, "Depth of trench (cm)"))                                      \
    X(Text6, TRENCHING_PANEL_FIELD(Picture3, 1800, "Plot width (m)"))                                            \
    X(Text17, TRENCHING_PANEL_FIELD(Picture3, 2220, "Plot length (m)"))                                          \
    X(Text5, TRENCHING_PANEL_FIELD(Picture3, 2640, "Cost of earth work (Rs/cu.m)").says("60"))                   \
    X(Command43, button().in(Picture3).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Submit").sans(9.75, true).hidden())  \
    X(Command44, button().in(Picture3).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Submit").sans(9.75, true).hidden())  \
    X(Command5, button().in(Picture3).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(Command50, button().in(Picture3).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(Command23, button().in(Picture3).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(Command52, button().in(Picture3).TRENCHING_AT_CONTINUOUS_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(Picture6, panel().in(Picture3).at(0, 3720, 4455, 3735).named("Continuous trench design").hidden())                                           \
    X(Label17, TRENCHING_RESULT_VALUE(Picture6, 120, "Horizontal interval (m)").hidden())                                                   \
    X(Label13, TRENCHING_RESULT_VALUE(Picture6, 540, "Vertical spacing (m)").hidden())                                                   \
    X(Label14, TRENCHING_RESULT_VALUE(Picture6, 960, "Length of trench / plot").hidden())                                                   \
    X(Label20, TRENCHING_RESULT_VALUE(Picture6, 1380, "Number of trenches / ha.").hidden())                                                  \
    X(Label21, TRENCHING_RESULT_VALUE(Picture6, 1800, "Volume of earth work (cu.m)").hidden())                                                  \
    X(Label25, TRENCHING_RESULT_VALUE(Picture6, 2220, "Cost of earth work (Rs)").hidden())                                                  \
    X(Label24_0, label().in(Picture6).at(120, 2640, 2295, 315).says("   Cost (Rs/ha)").sans(9.75, true))         \
    X(Label24_1, TRENCHING_RESULT_VALUE(Picture6, 2640, "Cost (Rs/ha)"))                                                         \
    X(Command8, button().in(Picture6).at(2520, 3120, 975, 375).says("Back").sans(9.75, true))                    \
    /* staggered input panel, its result panel and the buttons at its Submit place */                           \
    X(Picture2, panel().at(0, 840, 4215, 7455).named("Staggered trench dimensions").hidden())                                                         \
    X(Text10, TRENCHING_PANEL_FIELD(Picture2, 120, "% of runoff to be trapped").says("100"))                     \
    X(Text16, TRENCHING_PANEL_FIELD(Picture2, 450, "Width of trench (cm)"))                                      \
    X(Label107, label().in(Picture2).at(1800, 450, 700, 315).says("Top").sans(8.25, true).hidden())              \
    X(Text20, TRENCHING_PANEL_FIELD(Picture2, 450, "Top width of trench (cm)").hidden())                         \
    X(Label108, label().in(Picture2).at(1800, 780, 700, 315).says("Bottom").sans(8.25, true).hidden())           \
    X(Text21, TRENCHING_PANEL_FIELD(Picture2, 780, "Bottom width of trench (cm)").hidden())                      \
    X(Text15, TRENCHING_PANEL_FIELD(Picture2, 1110, "Depth of trench (cm)"))                                     \
    X(Text12, TRENCHING_PANEL_FIELD(Picture2, 1440, "Plot width (m)"))                                           \
    X(Text14, TRENCHING_PANEL_FIELD(Picture2, 1770, "Plot length (m)"))                                          \
    X(Text11, TRENCHING_PANEL_FIELD(Picture2, 2100, "Gap between trench (m)"))                                   \
    X(Text18, TRENCHING_PANEL_FIELD(Picture2, 2430, "Length of trench (m)"))                                     \
    X(Text13, TRENCHING_PANEL_FIELD(Picture2, 2760, "Cost of earth work (Rs/cu.m)"))                             \
    X(Command18, button().in(Picture2).TRENCHING_AT_STAGGERED_SUBMIT.says("Submit").sans(9.75, true).hidden())   \
    X(Command45, button().in(Picture2).TRENCHING_AT_STAGGERED_SUBMIT.says("Submit").sans(9.75, true).hidden())   \
    X(Command9, button().in(Picture2).TRENCHING_AT_STAGGERED_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(Command21, button().in(Picture2).TRENCHING_AT_STAGGERED_SUBMIT.says("Calculate").sans(9.75, true).hidden()) \
    X(Command53, button().in(Picture2).TRENCHING_AT_STAGGERED_SUBMIT.says("Calculate ").sans(9.75, true).hidden()) \
    X(Picture5, panel().in(Picture2).at(0, 3960, 4455, 3855).named("Staggered trench design").hidden())                                           \
    X(Label42, TRENCHING_RESULT_VALUE(Picture5, 120, "Horizontal interval (m)"))                                                            \
    X(Label41, TRENCHING_RESULT_VALUE(Picture5, 540, "Vertical spacing (m)"))                                                            \
    X(Label51, TRENCHING_RESULT_VALUE(Picture5, 960, "Length of trench / plot"))                                                            \
    X(Label38, TRENCHING_RESULT_VALUE(Picture5, 1380, "Number of trenches / ha."))                                                           \
    X(Label37, TRENCHING_RESULT_VALUE(Picture5, 1800, "Volume of earth work (cu.m)"))                                                           \
    X(Label33, TRENCHING_RESULT_VALUE(Picture5, 2220, "Cost of earth work (Rs)"))                                                           \
    X(Label24_2, label().in(Picture5).at(120, 2640, 2295, 315).says("  Cost (Rs/ha)").sans(9.75, true))          \
    X(Label24_3, TRENCHING_RESULT_VALUE(Picture5, 2640, "Cost (Rs/ha)"))                                                         \
    X(Command14, button().in(Picture5).at(2520, 3120, 975, 375).says("Back").sans(9.75, true))                   \
    /* the four layout drawings */                                                                               \
    X(Picture11, panel().at(0, 840, 12135, 6255).colours(colour::black, colour::white).named("Trench layout drawing") \
                   .described(kContinuousRectangularLayout).hidden())                                            \
    X(Picture17, panel().at(0, 960, 11895, 5895).colours(colour::black, colour::white).named("Trench layout drawing") \
                   .described(kContinuousTrapezoidalLayout).hidden())                                            \
    X(Picture12, panel().at(0, 840, 11775, 6615).colours(colour::black, colour::white).named("Trench layout drawing") \
                   .described(kStaggeredRectangularLayout).hidden())                                             \
    X(Picture15, panel().at(0, 840, 12015, 6495).colours(colour::black, colour::white).named("Trench layout drawing") \
                   .described(kStaggeredTrapezoidalLayout).hidden())                                             \
    /* status line */                                                                                            \
    X(Label155, label().at(4320, 2400, 6375, 735).sans(13.5, true).colours(colour::red, kSystemColour).hidden()) \
    /* fit-to-plantation panel */                                                                                \
    X(Picture13, panel().at(4200, 2880, 7095, 2175).named("FIT TO PLANTATION ANALYSIS").hidden())                                                    \
    X(Label8, label().in(Picture13).at(4560, 540, 975, 255).named("Surface area covered, OPTION 1 (%)").sans(9.75, true))                                     \
    X(Label9, label().in(Picture13).at(4560, 840, 975, 255).named("Surface area covered, OPTION 2 (%)").sans(9.75, true))                                     \
    X(Label10, label().in(Picture13).at(4560, 1140, 975, 255).named("Surface area covered, OPTION 3 (%)").sans(9.75, true))                                   \
    X(Label15, label().in(Picture13).at(4560, 1440, 975, 255).named("Surface area covered, OPTION 4 (%)").sans(9.75, true))                                   \
    X(Label16, label().in(Picture13).at(120, 1740, 6855, 420).sans(8.25, true).colours(colour::red, kSystemColour)) \
    /* advice panel */                                                                                           \
    X(Picture20, panel().at(4200, 3360, 7095, 1815).named("Advice").hidden())                                                    \
    X(Label65, label().in(Picture20).at(120, 0, 6855, 1335).says("Label65").sans(12, true).centred().colours(colour::red, kSystemColour)) \
    X(Command55, button().in(Picture20).at(1920, 1320, 975, 480).says("NO").sans(13.5, true))                    \
    X(Command25, TRENCHING_MODIFY_DIMENSIONS)                                                                    \
    X(Command26, TRENCHING_MODIFY_DIMENSIONS)                                                                    \
    X(Command4, TRENCHING_MODIFY_DIMENSIONS)                                                                     \
    X(Command48, TRENCHING_MODIFY_DIMENSIONS)                                                                    \
    X(Command49, TRENCHING_MODIFY_RUNOFF)                                                                        \
    X(Command37, TRENCHING_MODIFY_RUNOFF)                                                                        \
    X(Command51, TRENCHING_MODIFY_RUNOFF)                                                                        \
    /* the two redesign panels */                                                                                \
    X(Picture8, panel().at(4200, 5160, 5655, 1455).named("If required to be redesigned").hidden())                                                     \
    X(Text7, field().in(Picture8).at(3960, 360, 1095, 315).named("Desired surface area or cost").sans(9.75, true) \
                 .colours(colour::black, kFieldYellow))                                                          \
    X(Combo9, list().in(Picture8).at(3960, 720, 1575, 315).says("Select").named("Dimension OR cost to be redesigned").sans(9.75, true))                      \
    X(Command1, button().in(Picture8).at(3960, 1080, 975, 330).says("Submit").sans(9.75, true).hidden())         \
    X(Command27, button().in(Picture8).at(3960, 1080, 975, 330).says("Submit").sans(9.75, true).hidden())        \
    X(Picture10, panel().at(4200, 5160, 5655, 1455).named("If required to be redesigned").hidden())                                                    \
    X(Text19, field().in(Picture10).at(3960, 360, 1095, 315).named("Desired surface area or cost").sans(9.75, true) \
                  .colours(colour::black, kFieldYellow))                                                         \
    X(Combo11, list().in(Picture10).at(3960, 720, 1575, 315).says("Select").named("Dimension OR cost to be redesigned").sans(9.75, true))                    \
    X(Command11, button().in(Picture10).at(3960, 1080, 975, 330).says("Submit").sans(9.75, true).hidden())       \
    X(Command28, button().in(Picture10).at(3960, 1080, 975, 330).says("Submit").sans(9.75, true).hidden())       \
    /* harvest summary panel */                                                                                  \
    X(Picture7, panel().at(4200, 6600, 5655, 1695).named("Harvest summary").hidden())                                                     \
    X(Label47, label().in(Picture7).at(3360, 120, 1215, 315).named("For slope %").sans(9.75, true))                                   \
    X(Label54, label().in(Picture7).at(3360, 480, 1215, 315).named("% of Surface area covered").sans(9.75, true))                                   \
    X(Label12, label().in(Picture7).at(3360, 840, 1215, 315).named("Quantity of runoff harvested (cm)").sans(9.75, true))                                   \
    X(Label18, label().in(Picture7).at(3360, 1200, 1215, 315).named("Volume of water harvested (lit.)").sans(9.75, true))                                  \
    /* option panel: OPTION 1 to 4 of each variant at one column */                                             \
    X(Picture9, panel().at(0, 8280, 6375, 1455).named("CLICK ON OPTIONS FOR FIT TO PLANTATION").hidden())                                                        \
    X(Command57, TRENCHING_OPTION(0, "OPTION 1"))                                                                \
    X(Command58, TRENCHING_OPTION(360, "OPTION 2"))                                                              \
    X(Command59, TRENCHING_OPTION(720, "OPTION 3"))                                                              \
    X(Command62, TRENCHING_OPTION(0, "OPTION 1"))                                                                \
    X(Command63, TRENCHING_OPTION(360, "OPTION 2"))                                                              \
    X(Command64, TRENCHING_OPTION(720, "OPTION 3"))                                                              \
    X(Command65, TRENCHING_OPTION(1080, "OPTION 4"))                                                             \
    X(Command60, TRENCHING_OPTION(0, "OPTION 1"))                                                                \
    X(Command61, TRENCHING_OPTION(360, "OPTION 2"))                                                              \
    X(Command66, TRENCHING_OPTION(0, "OPTION1").named("OPTION 1"))                                                                 \
    X(Command67, TRENCHING_OPTION(360, "OPTION 2"))                                                              \
    /* buttons on the window itself */                                                                           \
    X(Command54, button().at(6480, 8280, 1335, 615).says("REFRESH PAGE").arial(12, true).hidden())               \
    X(Command17, button().TRENCHING_AT_TRENCH_DESIGN.says("Trench Design").arial(9.75, true).hidden())            \
    X(Command24, button().TRENCHING_AT_TRENCH_DESIGN.says("Trench Design").arial(9.75, true).hidden())            \
    X(Command16, button().TRENCHING_AT_TRENCH_DESIGN.says("Trench Design").arial(9.75, true).hidden())            \
    X(Command22, button().TRENCHING_AT_TRENCH_DESIGN.says("Trench Design").arial(9.75, true).hidden())            \
    X(Command40, button().TRENCHING_AT_BACK.says("BACK").arial(9.75, true).hidden())                              \
    X(Command41, button().TRENCHING_AT_BACK.says("BACK").arial(9.75, true).hidden())                              \
    X(Command7, button().TRENCHING_AT_BACK.says("BACK").arial(9.75, true).hidden())                               \
    X(Command42, button().TRENCHING_AT_BACK.says("BACK").arial(9.75, true).hidden())                              \
    X(Command33, button().at(13440, 120, 1215, 495).says("OK").sans(9.75, true).hidden())                        \
    X(Command34, button().at(13320, 120, 1215, 495).says("OK").sans(9.75, true).hidden())                        \
    X(Command46, button().at(13560, 120, 1215, 495).says("OK").sans(9.75, true).hidden())                        \
    X(Command39, button().says("Print Output").at(9840, 7920, 975, 495).arial(9.75, true))                       \
    /* value holders, out of sight: ink as paper, beyond the right edge */                                      \
    X(Label19, label().at(12840, 5520, 1695, 495).says("Label19").named("First kept value").colours(colour::windowGrey, colour::windowGrey)) \
    X(Label23, label().at(13080, 3840, 1335, 735).says("Label23").named("Second kept value").colours(colour::windowGrey, colour::windowGrey))

// clang-format on

enum Id : int { TRENCHING_CONTROLS(SCREENS_CONTROL_ID) Count };

inline constexpr std::string_view kRedesignChoices[] = {"Depth", "Depth & Width", "Cost"};

} // namespace screens::trenching
