// The layout drawings of the continuous trenches. Both share a plan of the plot on the left and a
// slope profile on the lower right; the cross-section on the upper right is a rectangle or a
// trapezoid. The value cells are labels of the window laid over the drawing
// (screens/trenching/drawing_controls.h); each caption is written just before its cell, or above
// it, and the unit just after it, so the values read as part of the captions.

#include "ui/backgrounds/continuous_drawings.h"

#include "screens/trenching/controls.h"
#include "screens/trenching/drawing_controls.h"
#include "ui/backgrounds/drawing_parts.h"

#include <array>

namespace ui {
namespace {

using namespace drawing;
namespace cell = screens::continuous_drawing;

// --- plan of the plot ---------------------------------------------------------------------------------

// The plot, with its trench lines running across it along the contour.
constexpr double kPlanLeft = 1800, kPlanTop = 720, kPlanRight = 6000, kPlanBottom = 5160;
constexpr int kTrenchLines = 8;
constexpr double kLineSpacing = (kPlanBottom - kPlanTop) / kTrenchLines;

double trenchLineY(int k) {
    return kPlanTop + kLineSpacing * (k + 0.5);
}

void paintPlan(QPainter& p) {
    const QRectF plot(QPointF(kPlanLeft, kPlanTop), QPointF(kPlanRight, kPlanBottom));
    plotField(p, plot);

    std::array<double, kTrenchLines> lines{};
    for (int k = 0; k < kTrenchLines; ++k)
        lines[static_cast<std::size_t>(k)] = trenchLineY(k);
    p.setPen(QPen(kTrench, 60, Qt::SolidLine, Qt::RoundCap));
    for (double y : lines)
        p.drawLine(QPointF(kPlanLeft + 90, y), QPointF(kPlanRight - 90, y));

    plotWidthAlongTop(p, plot, cell::kPlotWidth);
    plotLengthAlongRight(p, plot, cell::kPlotLength);
    rowsAlongLeft(p, plot, lines, cell::kRowCount);

    // the interval between two trench lines, with its caption in the strip between them
    const int upper = kTrenchLines / 2 - 1;
    intervalBetweenRows(p, kPlanLeft + 240, trenchLineY(upper), trenchLineY(upper + 1), cell::kPlanInterval);
}

void paintDrawing(QPainter& p, Section s, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    paintPlan(p);
    paintCrossSection(p, s, {cell::kTopWidth, cell::kDepth, cell::kBottomWidth});
    paintProfile(p, s, {cell::kProfileInterval, cell::kVerticalInterval}, size);
}

} // namespace

void paintContinuousDrawing(QPainter& p, int panel, QSizeF twips) {
    if (panel == screens::trenching::continuousRectangularDrawing)
        paintDrawing(p, Section::Rectangular, twips);
    else if (panel == screens::trenching::continuousTrapezoidalDrawing)
        paintDrawing(p, Section::Trapezoidal, twips);
}

} // namespace ui
