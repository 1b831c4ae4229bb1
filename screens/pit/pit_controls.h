#pragma once
// Control table of the pit estimation window: the input panel on the left with its nine fields,
// the results list under it, and the result drawing on the right with its value labels.

#include "core/pit.h"
#include "screens/framework/control.h"

namespace screens::pit {

/// The window's id, as scenario files name it.
inline constexpr std::string_view kWindowIdent = "Form2";

inline constexpr std::string_view kHeading =
    "PLEASE FURNISH FOLLOWING INFORMATION RELATED TO PLANTATION FOR EARTHWORK ESTIMATION";

// What the result drawing shows, for screen readers; the figures on it are added as they change.
inline constexpr std::string_view kDrawingDescription =
    "Pits of the plantation: the plantation spacing, the cross section of a pit, the pit in perspective and "
    "the plot with its pits per hectare and cost per hectare";

// Places and sizes the window does not fix are chosen so that nothing overlaps: the results
// list's caption labels run from the window's left edge up to the value column at 3360; the
// drawing's value labels are one line high (their lines stand 240 twips apart). The input panel's
// purple frame and every caption and unit of the inputs are drawn in the panel's background
// picture, the figure and its captions in the drawing's; the fields' captions are their names below.
// Rows are in creation order: a panel comes before what it holds, and the drawing's buttons lie
// over the depth note's box.
// The fields share the design window's field style: bold black on pale yellow.
#define PIT_FIELD(top, start, name)                                                                          \
    field()                                                                                                  \
        .in(inputPanel)                                                                                      \
        .at(2520, top, 975, 375)                                                                             \
        .says(start)                                                                                         \
        .named(name)                                                                                         \
        .sans(9.75, true)                                                                                    \
        .colours(colour::black, colour::lightYellow)
#define PIT_DRAWING_VALUE(left, top, width, name)                                                            \
    label().in(drawing).at(left, top, width, 240).named(name).colours(colour::black, kSystemColour)

#define PIT_CONTROLS(X)                                                                                      \
    X(heading, Label1,                                                                                       \
      label()                                                                                                \
          .says(kHeading)                                                                                    \
          .at(0, 0, 16095, 375)                                                                              \
          .sans(13.5, true)                                                                                  \
          .colours(colour::yellow, colour::navy)                                                             \
          .centred()                                                                                         \
          .oneLine())                                                                                        \
    /* input panel */                                                                                        \
    X(inputPanel, Picture1, panel().at(120, 360, 3735, 6495).named("Plantation and pit information"))        \
    X(rowSpacingM, Text1, PIT_FIELD(600, "8", "ROW TO ROW (m)"))                                             \
    X(plantSpacingM, Text2, PIT_FIELD(1080, "8", "PLANT TO PLANT (m)"))                                      \
    X(soilDepthCm, Text3, PIT_FIELD(1560, "100", "SOIL DEPTH (cm)"))                                         \
    X(pitLengthCm, Text4, PIT_FIELD(2400, "60", "PIT LENGTH (cm)"))                                          \
    X(pitWidthCm, Text5, PIT_FIELD(2880, "60", "PIT WIDTH (cm)"))                                            \
    X(pitDepthCm, Text6, PIT_FIELD(3360, "60", "PIT DEPTH (cm)"))                                            \
    X(earthworkCostRsPerM3, Text7, PIT_FIELD(3840, "100", "COST OF EARTHWORK (Rs/cu.m)"))                    \
    X(plotLengthM, Text8, PIT_FIELD(4800, "100", "PLOT LENGTH (m)"))                                         \
    X(plotWidthM, Text9, PIT_FIELD(5280, "100", "PLOT WIDTH (m)"))                                           \
    X(estimateButton, Command1, button().in(inputPanel).at(1080, 6000, 1335, 375).says("ESTIMATE"))          \
    /* results list: captions and values, empty until the first estimate */                                  \
    X(totalPitsCaption, Label2, label().at(120, 6960, 3135, 375))                                            \
    X(volumePerPitCaption, Label3, label().at(120, 7440, 3135, 495))                                         \
    X(totalVolumeCaption, Label4, label().at(120, 8040, 3135, 495))                                          \
    X(costCaption, Label5, label().at(120, 8640, 3135, 375))                                                 \
    X(totalPits, Label6, label().at(3360, 6960, 975, 375).named(core::kPitResultCaptions[0]))                \
    X(volumePerPitM3, Label7, label().at(3360, 7560, 975, 375).named(core::kPitResultCaptions[1]))           \
    X(totalVolumeM3, Label8, label().at(3360, 8160, 975, 375).named(core::kPitResultCaptions[2]))            \
    X(costRs, Label9, label().at(3360, 8640, 975, 375).named(core::kPitResultCaptions[3]))                   \
    /* result drawing */                                                                                     \
    X(drawing, Picture2,                                                                                     \
      panel()                                                                                                \
          .at(4440, 360, 11655, 8895)                                                                        \
          .colours(colour::black, colour::white)                                                             \
          .named("Pit estimate drawing")                                                                     \
          .described(kDrawingDescription))                                                                   \
    X(drawnPlantSpacingM, Label15, PIT_DRAWING_VALUE(3000, 840, 975, "Plant to plant (m)"))                  \
    X(drawnRowSpacingM, Label16, PIT_DRAWING_VALUE(3480, 1440, 975, "Row to row (m)"))                       \
    X(effectiveDepthCm, Label14, PIT_DRAWING_VALUE(9720, 1440, 975, "Pit depth (cm)"))                       \
    X(drawnPitWidthCm, Label13, PIT_DRAWING_VALUE(8400, 2280, 975, "Pit width (cm)"))                        \
    X(drawnPlotLengthM, Label10, PIT_DRAWING_VALUE(2280, 6240, 1215, "Plot length (m)"))                     \
    X(drawnPlotWidthM, Label11, PIT_DRAWING_VALUE(2280, 6480, 1215, "Plot width (m)"))                       \
    X(pitsPerHectare, Label12, PIT_DRAWING_VALUE(3840, 6720, 1215, "Number of pits per hectare"))            \
    X(costPerHectareRs, Label17, PIT_DRAWING_VALUE(2520, 7080, 1455, "Cost /hectare (Rs)"))                  \
    X(depthNote, Label18,                                                                                    \
      label().in(drawing).at(5280, 7200, 5535, 1335).colours(colour::red, colour::white))                    \
    X(refreshButton, Command2, button().in(drawing).at(2280, 8040, 1695, 615).says("REFRESH"))               \
    X(printOutputButton, Command3, button().in(drawing).at(3960, 8040, 1455, 615).says("PRINT OUTPUT"))

enum Id : int { PIT_CONTROLS(SCREENS_CONTROL_ID) Count };

} // namespace screens::pit
