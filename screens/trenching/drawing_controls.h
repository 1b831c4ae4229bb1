#pragma once
// The value cells over the design window's four layout drawings. Rows as in trenching_controls.h;
// the drawing panels themselves are declared there.

#include "screens/framework/control.h"

namespace screens::continuous_drawing {

// Places of the value cells of the two continuous layout drawings, in twips within the drawing. Both
// drawings share the plan of the plot (left), the cross-section of a trench (upper right) and the
// slope profile (lower right), so a value sits at the same place on either; the painter of the
// pictures writes each caption just before its cell and the unit just after it.
inline constexpr Twips kPlotWidth{3540, 240, 735, 255};          // above the plan
inline constexpr Twips kRowCount{540, 3060, 735, 255};           // left of the plan
inline constexpr Twips kPlotLength{6360, 2940, 735, 255};        // right of the plan
inline constexpr Twips kPlanInterval{4560, 2812, 735, 255};      // between two trench lines of the plan
inline constexpr Twips kTopWidth{9240, 480, 735, 255};           // above the cross-section
inline constexpr Twips kDepth{10500, 1680, 735, 255};            // right of the cross-section
inline constexpr Twips kBottomWidth{9240, 2400, 735, 255};       // under the trapezoidal cross-section
inline constexpr Twips kProfileInterval{10000, 3600, 735, 255};  // above the horizontal leg of the profile
inline constexpr Twips kVerticalInterval{10240, 4500, 735, 255}; // right of the vertical leg

} // namespace screens::continuous_drawing

namespace screens::staggered_drawing {

// Places of the value cells of the two staggered layout drawings, in twips within the drawing. The
// plan of the plot (upper left) shows the rows of short trenches; under it a plan detail shows two
// trenches of one row and one of the next row; the cross-section and the slope profile on the right
// are those of the continuous drawings, at the same places.
inline constexpr Twips kPlotWidth{3383, 240, 735, 255};       // above the plan
inline constexpr Twips kRowCount{540, 2160, 735, 255};        // left of the plan
inline constexpr Twips kPlotLength{6060, 2100, 735, 255};     // right of the plan
inline constexpr Twips kPlanInterval{4560, 1973, 735, 255};   // between two rows of the plan
inline constexpr Twips kTrenchLength{1800, 4320, 735, 255};   // above the first trench of the detail
inline constexpr Twips kTrenchGap{3083, 3960, 735, 255};      // above the gap, a line higher
inline constexpr Twips kDetailInterval{5520, 5243, 735, 255}; // right of the detail, between its rows
inline constexpr Twips kTopWidth = continuous_drawing::kTopWidth;
inline constexpr Twips kDepth = continuous_drawing::kDepth;
inline constexpr Twips kBottomWidth = continuous_drawing::kBottomWidth;
inline constexpr Twips kProfileInterval = continuous_drawing::kProfileInterval;
inline constexpr Twips kVerticalInterval = continuous_drawing::kVerticalInterval;

} // namespace screens::staggered_drawing

// A value cell: small dark-red bold text, centred, on the drawing's own white.
#define TRENCHING_DRAWING_CELL(panel, cell, name)                                                            \
    label()                                                                                                  \
        .in(panel)                                                                                           \
        .at(cell.left, cell.top, cell.width, cell.height)                                                    \
        .named(name)                                                                                         \
        .sans(8.25, true)                                                                                    \
        .centred()                                                                                           \
        .oneLine()                                                                                           \
        .colours(colour::darkRed, kSystemColour)

// clang-format off
#define TRENCHING_CONTINUOUS_DRAWING_CONTROLS(X)                                                                 \
    /* rectangular drawing */                                                                                    \
    X(continuousRectangularDrawnPlotWidthM, Label71, TRENCHING_DRAWING_CELL(continuousRectangularDrawing, ::screens::continuous_drawing::kPlotWidth, "Plot width (m)")) \
    X(continuousRectangularDrawnRowCount, Label86, TRENCHING_DRAWING_CELL(continuousRectangularDrawing, ::screens::continuous_drawing::kRowCount, "Number of rows in the plot")) \
    X(continuousRectangularDrawnPlotLengthM, Label73, TRENCHING_DRAWING_CELL(continuousRectangularDrawing, ::screens::continuous_drawing::kPlotLength, "Plot length (m)")) \
    X(continuousRectangularDrawnIntervalM, Label74, TRENCHING_DRAWING_CELL(continuousRectangularDrawing, ::screens::continuous_drawing::kPlanInterval, "Horizontal interval (HI) (m)")) \
    X(continuousRectangularDrawnWidthCm, Label76, TRENCHING_DRAWING_CELL(continuousRectangularDrawing, ::screens::continuous_drawing::kTopWidth, "Trench width (cm)")) \
    X(continuousRectangularDrawnDepthCm, Label75, TRENCHING_DRAWING_CELL(continuousRectangularDrawing, ::screens::continuous_drawing::kDepth, "Trench Depth (cm)")) \
    X(continuousRectangularDrawnProfileIntervalM, Label95, TRENCHING_DRAWING_CELL(continuousRectangularDrawing, ::screens::continuous_drawing::kProfileInterval, "Horizontal interval in the slope profile (m)")) \
    X(continuousRectangularDrawnVerticalIntervalM, Label99, TRENCHING_DRAWING_CELL(continuousRectangularDrawing, ::screens::continuous_drawing::kVerticalInterval, "Vertical interval (m)")) \
    /* trapezoidal drawing */                                                                                    \
    X(continuousTrapezoidalDrawnPlotWidthM, Label131, TRENCHING_DRAWING_CELL(continuousTrapezoidalDrawing, ::screens::continuous_drawing::kPlotWidth, "Plot width (m)")) \
    X(continuousTrapezoidalDrawnRowCount, Label2, TRENCHING_DRAWING_CELL(continuousTrapezoidalDrawing, ::screens::continuous_drawing::kRowCount, "Number of rows in the plot")) \
    X(continuousTrapezoidalDrawnPlotLengthM, Label132, TRENCHING_DRAWING_CELL(continuousTrapezoidalDrawing, ::screens::continuous_drawing::kPlotLength, "Plot length (m)")) \
    X(continuousTrapezoidalDrawnIntervalM, Label138, TRENCHING_DRAWING_CELL(continuousTrapezoidalDrawing, ::screens::continuous_drawing::kPlanInterval, "Horizontal interval (HI) (m)")) \
    X(continuousTrapezoidalDrawnTopWidthCm, Label133, TRENCHING_DRAWING_CELL(continuousTrapezoidalDrawing, ::screens::continuous_drawing::kTopWidth, "Trench width Top (cm)")) \
    X(continuousTrapezoidalDrawnDepthCm, Label135, TRENCHING_DRAWING_CELL(continuousTrapezoidalDrawing, ::screens::continuous_drawing::kDepth, "Trench Depth (cm)")) \
    X(continuousTrapezoidalDrawnBottomWidthCm, Label134, TRENCHING_DRAWING_CELL(continuousTrapezoidalDrawing, ::screens::continuous_drawing::kBottomWidth, "Trench bottom width (cm)")) \
    X(continuousTrapezoidalDrawnProfileIntervalM, Label137, TRENCHING_DRAWING_CELL(continuousTrapezoidalDrawing, ::screens::continuous_drawing::kProfileInterval, "Horizontal interval in the slope profile (m)")) \
    X(continuousTrapezoidalDrawnVerticalIntervalM, Label136, TRENCHING_DRAWING_CELL(continuousTrapezoidalDrawing, ::screens::continuous_drawing::kVerticalInterval, "Vertical interval (m)"))
#define TRENCHING_STAGGERED_DRAWING_CONTROLS(X)                                                                  \
    /* rectangular drawing */                                                                                    \
    X(staggeredRectangularDrawnPlotWidthM, Label77, TRENCHING_DRAWING_CELL(staggeredRectangularDrawing, ::screens::staggered_drawing::kPlotWidth, "Plot width (m)")) \
    X(staggeredRectangularDrawnRowCount, Label103, TRENCHING_DRAWING_CELL(staggeredRectangularDrawing, ::screens::staggered_drawing::kRowCount, "Number of rows in the plot")) \
    X(staggeredRectangularDrawnPlotLengthM, Label78, TRENCHING_DRAWING_CELL(staggeredRectangularDrawing, ::screens::staggered_drawing::kPlotLength, "Plot length (m)")) \
    X(staggeredRectangularDrawnIntervalM, Label79, TRENCHING_DRAWING_CELL(staggeredRectangularDrawing, ::screens::staggered_drawing::kPlanInterval, "Horizontal interval (HI) (m)")) \
    X(staggeredRectangularDrawnTrenchLengthM, Label80, TRENCHING_DRAWING_CELL(staggeredRectangularDrawing, ::screens::staggered_drawing::kTrenchLength, "Trench length (m)")) \
    X(staggeredRectangularDrawnGapM, Label81, TRENCHING_DRAWING_CELL(staggeredRectangularDrawing, ::screens::staggered_drawing::kTrenchGap, "Gap between trenches (m)")) \
    X(staggeredRectangularDrawnDetailIntervalM, Label101, TRENCHING_DRAWING_CELL(staggeredRectangularDrawing, ::screens::staggered_drawing::kDetailInterval, "Horizontal interval in the plan detail (m)")) \
    X(staggeredRectangularDrawnWidthCm, Label83, TRENCHING_DRAWING_CELL(staggeredRectangularDrawing, ::screens::staggered_drawing::kTopWidth, "Trench width (cm)")) \
    X(staggeredRectangularDrawnDepthCm, Label82, TRENCHING_DRAWING_CELL(staggeredRectangularDrawing, ::screens::staggered_drawing::kDepth, "Trench Depth (cm)")) \
    X(staggeredRectangularDrawnProfileIntervalM, Label5, TRENCHING_DRAWING_CELL(staggeredRectangularDrawing, ::screens::staggered_drawing::kProfileInterval, "Horizontal interval in the slope profile (m)")) \
    X(staggeredRectangularDrawnVerticalIntervalM, Label4, TRENCHING_DRAWING_CELL(staggeredRectangularDrawing, ::screens::staggered_drawing::kVerticalInterval, "Vertical interval (m)")) \
    /* trapezoidal drawing */                                                                                    \
    X(staggeredTrapezoidalDrawnPlotWidthM, Label110, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kPlotWidth, "Plot width (m)")) \
    X(staggeredTrapezoidalDrawnRowCount, Label109, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kRowCount, "Number of rows in the plot")) \
    X(staggeredTrapezoidalDrawnPlotLengthM, Label111, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kPlotLength, "Plot length (m)")) \
    X(staggeredTrapezoidalDrawnIntervalM, Label3, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kPlanInterval, "Horizontal interval (HI) (m)")) \
    X(staggeredTrapezoidalDrawnTrenchLengthM, Label112, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kTrenchLength, "Trench length (m)")) \
    X(staggeredTrapezoidalDrawnGapM, Label113, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kTrenchGap, "Gap between trenches (m)")) \
    X(staggeredTrapezoidalDrawnDetailIntervalM, Label114, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kDetailInterval, "Horizontal interval in the plan detail (m)")) \
    X(staggeredTrapezoidalDrawnTopWidthCm, Label115, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kTopWidth, "Trench width Top (cm)")) \
    X(staggeredTrapezoidalDrawnDepthCm, Label117, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kDepth, "Trench Depth (cm)")) \
    X(staggeredTrapezoidalDrawnBottomWidthCm, Label116, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kBottomWidth, "Trench bottom width (cm)")) \
    X(staggeredTrapezoidalDrawnProfileIntervalM, Label7, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kProfileInterval, "Horizontal interval in the slope profile (m)")) \
    X(staggeredTrapezoidalDrawnVerticalIntervalM, Label6, TRENCHING_DRAWING_CELL(staggeredTrapezoidalDrawing, ::screens::staggered_drawing::kVerticalInterval, "Vertical interval (m)"))
// clang-format on
