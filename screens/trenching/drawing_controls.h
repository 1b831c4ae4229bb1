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
#define TRENCHING_CONTINUOUS_DRAWING_CONTROLS(X)                                                             \
    /* rectangular drawing */                                                                                \
    X(Label71, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kPlotWidth, "Plot width (m)")) \
    X(Label86, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kRowCount, "Number of rows in the plot")) \
    X(Label73, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kPlotLength, "Plot length (m)")) \
    X(Label74, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kPlanInterval, "Horizontal interval (HI) (m)")) \
    X(Label76, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kTopWidth, "Trench width (cm)")) \
    X(Label75, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kDepth, "Trench Depth (cm)")) \
    X(Label95, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kProfileInterval, "Horizontal interval in the slope profile (m)")) \
    X(Label99, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kVerticalInterval, "Vertical interval (m)")) \
    /* trapezoidal drawing */                                                                                \
    X(Label131, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kPlotWidth, "Plot width (m)")) \
    X(Label2, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kRowCount, "Number of rows in the plot")) \
    X(Label132, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kPlotLength, "Plot length (m)")) \
    X(Label138, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kPlanInterval, "Horizontal interval (HI) (m)")) \
    X(Label133, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kTopWidth, "Trench width Top (cm)")) \
    X(Label135, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kDepth, "Trench Depth (cm)")) \
    X(Label134, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kBottomWidth, "Trench bottom width (cm)")) \
    X(Label137, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kProfileInterval, "Horizontal interval in the slope profile (m)")) \
    X(Label136, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kVerticalInterval, "Vertical interval (m)"))
#define TRENCHING_STAGGERED_DRAWING_CONTROLS(X)                                                              \
    /* rectangular drawing */                                                                                \
    X(Label77, TRENCHING_DRAWING_CELL(Picture12, ::screens::staggered_drawing::kPlotWidth, "Plot width (m)")) \
    X(Label103, TRENCHING_DRAWING_CELL(Picture12, ::screens::staggered_drawing::kRowCount, "Number of rows in the plot")) \
    X(Label78, TRENCHING_DRAWING_CELL(Picture12, ::screens::staggered_drawing::kPlotLength, "Plot length (m)")) \
    X(Label79, TRENCHING_DRAWING_CELL(Picture12, ::screens::staggered_drawing::kPlanInterval, "Horizontal interval (HI) (m)")) \
    X(Label80, TRENCHING_DRAWING_CELL(Picture12, ::screens::staggered_drawing::kTrenchLength, "Trench length (m)")) \
    X(Label81, TRENCHING_DRAWING_CELL(Picture12, ::screens::staggered_drawing::kTrenchGap, "Gap between trenches (m)")) \
    X(Label101, TRENCHING_DRAWING_CELL(Picture12, ::screens::staggered_drawing::kDetailInterval, "Horizontal interval in the plan detail (m)")) \
    X(Label83, TRENCHING_DRAWING_CELL(Picture12, ::screens::staggered_drawing::kTopWidth, "Trench width (cm)")) \
    X(Label82, TRENCHING_DRAWING_CELL(Picture12, ::screens::staggered_drawing::kDepth, "Trench Depth (cm)")) \
    X(Label5, TRENCHING_DRAWING_CELL(Picture12, ::screens::staggered_drawing::kProfileInterval, "Horizontal interval in the slope profile (m)")) \
    X(Label4, TRENCHING_DRAWING_CELL(Picture12, ::screens::staggered_drawing::kVerticalInterval, "Vertical interval (m)")) \
    /* trapezoidal drawing */                                                                                \
    X(Label110, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kPlotWidth, "Plot width (m)")) \
    X(Label109, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kRowCount, "Number of rows in the plot")) \
    X(Label111, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kPlotLength, "Plot length (m)")) \
    X(Label3, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kPlanInterval, "Horizontal interval (HI) (m)")) \
    X(Label112, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kTrenchLength, "Trench length (m)")) \
    X(Label113, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kTrenchGap, "Gap between trenches (m)")) \
    X(Label114, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kDetailInterval, "Horizontal interval in the plan detail (m)")) \
    X(Label115, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kTopWidth, "Trench width Top (cm)")) \
    X(Label117, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kDepth, "Trench Depth (cm)")) \
    X(Label116, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kBottomWidth, "Trench bottom width (cm)")) \
    X(Label7, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kProfileInterval, "Horizontal interval in the slope profile (m)")) \
    X(Label6, TRENCHING_DRAWING_CELL(Picture15, ::screens::staggered_drawing::kVerticalInterval, "Vertical interval (m)"))
// clang-format on
