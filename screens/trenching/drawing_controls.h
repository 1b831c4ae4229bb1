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

// A value cell: small dark-red bold text, centred, on the drawing's own white.
#define TRENCHING_DRAWING_CELL(panel, cell)                                                                  \
    label()                                                                                                  \
        .in(panel)                                                                                           \
        .at(cell.left, cell.top, cell.width, cell.height)                                                    \
        .sans(8.25, true)                                                                                    \
        .centred()                                                                                           \
        .oneLine()                                                                                           \
        .colours(colour::darkRed, kSystemColour)

// clang-format off
#define TRENCHING_CONTINUOUS_DRAWING_CONTROLS(X)                                                             \
    /* rectangular drawing */                                                                                \
    X(Label71, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kPlotWidth))                 \
    X(Label86, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kRowCount))                  \
    X(Label73, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kPlotLength))                \
    X(Label74, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kPlanInterval))              \
    X(Label76, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kTopWidth))                  \
    X(Label75, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kDepth))                     \
    X(Label95, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kProfileInterval))          \
    X(Label99, TRENCHING_DRAWING_CELL(Picture11, ::screens::continuous_drawing::kVerticalInterval))         \
    /* trapezoidal drawing */                                                                                \
    X(Label131, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kPlotWidth))                \
    X(Label2, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kRowCount))                   \
    X(Label132, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kPlotLength))               \
    X(Label138, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kPlanInterval))             \
    X(Label133, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kTopWidth))                 \
    X(Label135, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kDepth))                    \
    X(Label134, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kBottomWidth))              \
    X(Label137, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kProfileInterval))         \
    X(Label136, TRENCHING_DRAWING_CELL(Picture17, ::screens::continuous_drawing::kVerticalInterval))
#define TRENCHING_STAGGERED_DRAWING_CONTROLS(X)
// clang-format on
