// The layout drawings of the staggered trenches. A plan of the plot on the upper left shows its rows
// of short trenches, each row shifted by half a step against the one above, so that a trench of one
// row lies below the gap of the row above; a plan detail under it measures one trench, one gap and
// the interval to the next row. The cross-section and the slope profile on the right are those of the
// continuous drawings. Captions and units are placed from the value cells
// (screens/trenching/drawing_controls.h).

#include "ui/backgrounds/staggered_drawings.h"

#include "screens/trenching/controls.h"
#include "screens/trenching/drawing_controls.h"
#include "ui/backgrounds/drawing_parts.h"

#include <array>

namespace ui {
namespace {

using namespace drawing;
namespace cell = screens::staggered_drawing;

// A contour row of the plan: a faint dotted line that the row's trenches follow.
void contourRow(QPainter& p, double left, double right, double y) {
    p.setPen(QPen(kPlotEdge, 8, Qt::DotLine));
    p.drawLine(QPointF(left, y), QPointF(right, y));
}

// A trench seen from above. The plan's short dashes get round ends; the detail's trenches end square,
// exactly where they are measured.
void trench(QPainter& p, double left, double right, double y, double thickness, Qt::PenCapStyle ends) {
    p.setPen(QPen(kTrench, thickness, Qt::SolidLine, ends));
    p.drawLine(QPointF(left, y), QPointF(right, y));
}

// --- plan of the plot ---------------------------------------------------------------------------------

constexpr double kPlanLeft = 1800, kPlanTop = 720, kPlanRight = 5700, kPlanBottom = 3480;
constexpr int kRows = 6;
constexpr double kRowSpacing = (kPlanBottom - kPlanTop) / kRows;
constexpr double kDash = 420, kDashGap = 300; // a trench of the plan and the gap after it
constexpr double kEdgeMargin = 120;           // trenches keep off the plot's edge

constexpr double kRowShift = (kDash + kDashGap) / 2;

double rowY(int k) {
    return kPlanTop + kRowSpacing * (k + 0.5);
}

// Every other row starts half a step later, so its trenches lie below the gaps of the row above.
void rowOfTrenches(QPainter& p, int k) {
    const double shift = k % 2 == 0 ? 0 : kRowShift;
    for (double x = kPlanLeft + kEdgeMargin + shift; x + kDash <= kPlanRight - kEdgeMargin;
         x += kDash + kDashGap)
        trench(p, x, x + kDash, rowY(k), 80, Qt::RoundCap);
}

void paintPlan(QPainter& p) {
    const QRectF plot(QPointF(kPlanLeft, kPlanTop), QPointF(kPlanRight, kPlanBottom));
    plotField(p, plot);

    std::array<double, kRows> rows{};
    for (int k = 0; k < kRows; ++k) {
        rows[static_cast<std::size_t>(k)] = rowY(k);
        contourRow(p, kPlanLeft + 60, kPlanRight - 60, rowY(k));
        rowOfTrenches(p, k);
    }

    plotWidthAlongTop(p, plot, cell::kPlotWidth);
    plotLengthAlongRight(p, plot, cell::kPlotLength);
    rowsAlongLeft(p, plot, rows, cell::kRowCount);

    // measured where a trench of the upper row overlaps one of the lower row
    const int upper = kRows / 2 - 1;
    const double overlapMiddle = kPlanLeft + kEdgeMargin + (kRowShift + kDash) / 2;
    intervalBetweenRows(p, overlapMiddle, rowY(upper), rowY(upper + 1), cell::kPlanInterval);
}

// --- plan detail: two trenches of a row and one of the next row ---------------------------------------

constexpr double kDetailUpperRow = 4860, kDetailLowerRow = 5880;
constexpr double kDetailTrench = 1200, kDetailGap = 900;
constexpr double kFirstTrenchLeft = 1800;
constexpr double kGapLeft = kFirstTrenchLeft + kDetailTrench, kGapRight = kGapLeft + kDetailGap;
constexpr double kSecondTrenchRight = kGapRight + kDetailTrench;
constexpr double kLowerTrenchLeft = (kGapLeft + kGapRight - kDetailTrench) / 2; // below the gap
constexpr double kDetailThickness = 120;

// A length along the upper row of the plan detail, from `left` to `right`, measured on `line` above
// the trenches, with its caption before its cell and the unit after it.
void measureAlongRow(QPainter& p, double left, double right, double line, const screens::Twips& cell,
                     const QString& caption) {
    const double edge = kDetailUpperRow - kDetailThickness / 2;
    extension(p, QPointF(left, edge), QPointF(left, line - 60));
    extension(p, QPointF(right, edge), QPointF(right, line - 60));
    dimension(p, QPointF(left, line), QPointF(right, line));
    captionBefore(p, cell, caption);
    unitAfter(p, cell, "m");
}

void paintTrenchLength(QPainter& p) {
    measureAlongRow(p, kFirstTrenchLeft, kGapLeft, kDetailUpperRow - 210, cell::kTrenchLength,
                    "Trench length");
}

// The gap is measured a line higher than the trench, level with the trench length's cell, so that
// its own cell sits clear above.
void paintGap(QPainter& p) {
    measureAlongRow(p, kGapLeft, kGapRight, boxOf(cell::kTrenchLength).center().y(), cell::kTrenchGap,
                    "Gap between trenches");
}

void paintDetailInterval(QPainter& p) {
    const double line = kSecondTrenchRight + 300;
    extension(p, QPointF(kSecondTrenchRight + 90, kDetailUpperRow), QPointF(line + 60, kDetailUpperRow));
    extension(p, QPointF(kLowerTrenchLeft + kDetailTrench + 90, kDetailLowerRow),
              QPointF(line + 60, kDetailLowerRow));
    dimension(p, QPointF(line, kDetailUpperRow), QPointF(line, kDetailLowerRow));
    captionAbove(p, cell::kDetailInterval, "Horizontal interval");
    unitAfter(p, cell::kDetailInterval, "m");
}

void paintPlanDetail(QPainter& p) {
    title(p, QRectF(600, 3600, kSecondTrenchRight - 600, 300), "PLAN DETAIL OF TWO ROWS");
    const double contourLeft = 600, contourRight = kSecondTrenchRight + 150;
    contourRow(p, contourLeft, contourRight, kDetailUpperRow);
    contourRow(p, contourLeft, contourRight, kDetailLowerRow);
    trench(p, kFirstTrenchLeft, kGapLeft, kDetailUpperRow, kDetailThickness, Qt::FlatCap);
    trench(p, kGapRight, kSecondTrenchRight, kDetailUpperRow, kDetailThickness, Qt::FlatCap);
    trench(p, kLowerTrenchLeft, kLowerTrenchLeft + kDetailTrench, kDetailLowerRow, kDetailThickness,
           Qt::FlatCap);
    paintTrenchLength(p);
    paintGap(p);
    paintDetailInterval(p);
}

void paintDrawing(QPainter& p, Section s, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    paintPlan(p);
    paintPlanDetail(p);
    paintCrossSection(p, s, {cell::kTopWidth, cell::kDepth, cell::kBottomWidth});
    paintProfile(p, s, {cell::kProfileInterval, cell::kVerticalInterval}, size);
}

} // namespace

void paintStaggeredDrawing(QPainter& p, int panel, QSizeF twips) {
    if (panel == screens::trenching::staggeredRectangularDrawing)
        paintDrawing(p, Section::Rectangular, twips);
    else if (panel == screens::trenching::staggeredTrapezoidalDrawing)
        paintDrawing(p, Section::Trapezoidal, twips);
}

} // namespace ui
