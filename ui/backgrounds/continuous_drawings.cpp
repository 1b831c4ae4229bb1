// The layout drawings of the continuous trenches. Both share a plan of the plot on the left and a
// slope profile on the lower right; the cross-section on the upper right is a rectangle or a
// trapezoid. The value cells are labels of the window laid over the drawing
// (screens/trenching_drawing_controls.h); each caption is written just before its cell, or above
// it, and the unit just after it, so the values read as part of the captions.

#include "ui/backgrounds/continuous_drawings.h"

#include "screens/trenching/drawing_controls.h"
#include "ui/backgrounds.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>

namespace ui {
namespace {

namespace cell = screens::continuous_drawing;

const QColor kInk(0x10, 0x10, 0x10);
const QColor kTitleInk(0x80, 0x00, 0x00);
const QColor kDimensionInk(0x1A, 0x3A, 0x8C);
const QColor kPlotGreen(0xE8, 0xF3, 0xDC);
const QColor kPlotEdge(0x3B, 0x6E, 0x22);
const QColor kTrench(0x8D, 0x5A, 0x2B);
const QColor kSoil(0xE9, 0xD8, 0xBE);
const QColor kSoilEdge(0x7A, 0x55, 0x2E);

constexpr double kCaptionPoints = 8.25;
constexpr double kTitlePoints = 9.75;
constexpr double kGap = 60; // between a caption or unit and its cell

enum class Section { Rectangular, Trapezoidal };

QRectF boxOf(const screens::Twips& t) {
    return QRectF(t.left, t.top, t.width, t.height);
}

QFont captionFont() {
    return twipsFont(kCaptionPoints, true, false, "Liberation Sans");
}

double textWidth(const QString& text) {
    return QFontMetricsF(captionFont()).horizontalAdvance(text);
}

// --- captions around the value cells ----------------------------------------------------------------

void captionBefore(QPainter& p, const screens::Twips& c, const QString& text) {
    const QRectF box = boxOf(c);
    const double width = textWidth(text) + kGap;
    p.setPen(kInk);
    p.setFont(captionFont());
    drawText(p, QRectF(box.left() - kGap - width, box.top(), width, box.height()), text,
             Qt::AlignRight | Qt::AlignVCenter);
}

void captionAbove(QPainter& p, const screens::Twips& c, const QString& text) {
    const QRectF box = boxOf(c);
    p.setPen(kInk);
    p.setFont(captionFont());
    drawText(p, QRectF(box.left(), box.top() - box.height() - 15, textWidth(text) + kGap, box.height()), text,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void unitAfter(QPainter& p, const screens::Twips& c, const QString& unit) {
    const QRectF box = boxOf(c);
    p.setPen(kInk);
    p.setFont(captionFont());
    drawText(p, QRectF(box.right() + kGap, box.top(), textWidth(unit) + kGap, box.height()), unit,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void title(QPainter& p, QRectF box, const QString& text) {
    p.setPen(kTitleInk);
    p.setFont(twipsFont(kTitlePoints, true, false, "Liberation Sans"));
    drawText(p, box, text, Qt::AlignCenter);
}

// --- dimension lines ----------------------------------------------------------------------------------

// A measured distance: a thin line with an arrow head at each end.
void dimension(QPainter& p, QPointF a, QPointF b, Qt::PenStyle style = Qt::SolidLine) {
    p.setPen(QPen(kDimensionInk, 12, style));
    p.drawLine(a, b);
    arrowHead(p, a, b, kDimensionInk, 120, 45);
    arrowHead(p, b, a, kDimensionInk, 120, 45);
}

// A thin line from a drawn edge out to a dimension line.
void extension(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kDimensionInk, 8, Qt::DotLine));
    p.drawLine(a, b);
}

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
    p.setPen(QPen(kPlotEdge, 30));
    p.setBrush(kPlotGreen);
    p.drawRect(plot);
    p.setBrush(Qt::NoBrush);

    p.setPen(QPen(kTrench, 60, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < kTrenchLines; ++k)
        p.drawLine(QPointF(kPlanLeft + 90, trenchLineY(k)), QPointF(kPlanRight - 90, trenchLineY(k)));

    // plot width along the top
    const double widthLine = kPlanTop - 150;
    extension(p, QPointF(kPlanLeft, kPlanTop), QPointF(kPlanLeft, widthLine - 60));
    extension(p, QPointF(kPlanRight, kPlanTop), QPointF(kPlanRight, widthLine - 60));
    dimension(p, QPointF(kPlanLeft, widthLine), QPointF(kPlanRight, widthLine));
    captionBefore(p, cell::kPlotWidth, "Plot width");
    unitAfter(p, cell::kPlotWidth, "m");

    // plot length along the right side
    const double lengthLine = kPlanRight + 240;
    extension(p, QPointF(kPlanRight, kPlanTop), QPointF(lengthLine + 60, kPlanTop));
    extension(p, QPointF(kPlanRight, kPlanBottom), QPointF(lengthLine + 60, kPlanBottom));
    dimension(p, QPointF(lengthLine, kPlanTop), QPointF(lengthLine, kPlanBottom));
    captionAbove(p, cell::kPlotLength, "Plot length");
    unitAfter(p, cell::kPlotLength, "m");

    // the rows counted along the left side, a tick at each trench line
    const double countLine = kPlanLeft - 120;
    p.setPen(QPen(kDimensionInk, 12));
    p.drawLine(QPointF(countLine, trenchLineY(0)), QPointF(countLine, trenchLineY(kTrenchLines - 1)));
    for (int k = 0; k < kTrenchLines; ++k)
        p.drawLine(QPointF(countLine - 45, trenchLineY(k)), QPointF(countLine + 45, trenchLineY(k)));
    const QRectF rows = boxOf(cell::kRowCount);
    p.setPen(kInk);
    p.setFont(captionFont());
    drawText(p, QRectF(90, rows.top() - 600, countLine - 180, 560), "Number of rows\nin the plot",
             Qt::AlignHCenter | Qt::AlignBottom);

    // the interval between two trench lines, with its caption in the strip between them
    const int upper = kTrenchLines / 2 - 1;
    const double arrowX = kPlanLeft + 240;
    dimension(p, QPointF(arrowX, trenchLineY(upper) + 45), QPointF(arrowX, trenchLineY(upper + 1) - 45));
    captionBefore(p, cell::kPlanInterval, "Horizontal interval (HI)");
    unitAfter(p, cell::kPlanInterval, "m");
}

// --- cross-section of one trench ----------------------------------------------------------------------

constexpr double kSectionLeft = 7600, kSectionRight = 11700;
constexpr double kGround = 1080;     // the ground line of the cross-section
constexpr double kSoilBottom = 2250; // the soil drawn below it
constexpr double kTrenchLeft = 9000, kTrenchRight = 10200, kTrenchBottom = 2160;
constexpr double kBottomInset = 300; // a trapezoid narrows by this much on each side

QPolygonF trenchOutline(Section s) {
    const double inset = s == Section::Trapezoidal ? kBottomInset : 0;
    return QPolygonF({QPointF(kTrenchLeft, kGround), QPointF(kTrenchLeft + inset, kTrenchBottom),
                      QPointF(kTrenchRight - inset, kTrenchBottom), QPointF(kTrenchRight, kGround)});
}

// The soil under the ground line with the trench cut out of it, and the dug earth heaped on the
// downhill side as a bund.
void paintSoilAndTrench(QPainter& p, Section s) {
    QPainterPath soil;
    soil.addRect(QRectF(QPointF(kSectionLeft, kGround), QPointF(kSectionRight, kSoilBottom)));
    QPainterPath cut;
    cut.addPolygon(trenchOutline(s));
    cut.closeSubpath();
    soil = soil.subtracted(cut);
    p.fillPath(soil, kSoil);

    // short hatch marks under the ground line
    p.save();
    p.setClipPath(soil);
    p.setPen(QPen(kSoilEdge, 10));
    for (double x = kSectionLeft; x < kSectionRight; x += 180)
        p.drawLine(QPointF(x, kGround + 150), QPointF(x + 150, kGround));
    p.restore();

    QPainterPath bund;
    bund.moveTo(kTrenchRight + 240, kGround);
    bund.cubicTo(kTrenchRight + 420, kGround - 260, kTrenchRight + 780, kGround - 260, kTrenchRight + 960,
                 kGround);
    bund.closeSubpath();
    p.fillPath(bund, kSoil);
    p.setPen(QPen(kSoilEdge, 20));
    p.drawPath(bund);

    p.setPen(QPen(kSoilEdge, 30));
    p.drawLine(QPointF(kSectionLeft, kGround), QPointF(kTrenchLeft, kGround));
    p.drawLine(QPointF(kTrenchRight, kGround), QPointF(kSectionRight, kGround));
    p.drawPolyline(trenchOutline(s));
}

void paintCrossSection(QPainter& p, Section s) {
    title(p, QRectF(kSectionLeft, 90, kSectionRight - kSectionLeft, 300), "CROSS SECTION OF A TRENCH");
    paintSoilAndTrench(p, s);

    // width at the top
    const double widthLine = kGround - 180;
    extension(p, QPointF(kTrenchLeft, kGround), QPointF(kTrenchLeft, widthLine - 60));
    extension(p, QPointF(kTrenchRight, kGround), QPointF(kTrenchRight, widthLine - 60));
    dimension(p, QPointF(kTrenchLeft, widthLine), QPointF(kTrenchRight, widthLine));
    captionBefore(p, cell::kTopWidth, s == Section::Trapezoidal ? "Trench width Top" : "Trench width");
    unitAfter(p, cell::kTopWidth, "cm");

    // depth on the right
    const double depthLine = kTrenchRight + 150;
    extension(p, QPointF(kTrenchRight - (s == Section::Trapezoidal ? kBottomInset : 0), kTrenchBottom),
              QPointF(depthLine + 60, kTrenchBottom));
    dimension(p, QPointF(depthLine, kGround), QPointF(depthLine, kTrenchBottom));
    captionAbove(p, cell::kDepth, "Trench Depth");
    unitAfter(p, cell::kDepth, "cm");

    // bottom width of a trapezoid, under it
    if (s == Section::Trapezoidal) {
        const double bottomLine = kTrenchBottom + 150;
        const double left = kTrenchLeft + kBottomInset, right = kTrenchRight - kBottomInset;
        extension(p, QPointF(left, kTrenchBottom), QPointF(left, bottomLine + 60));
        extension(p, QPointF(right, kTrenchBottom), QPointF(right, bottomLine + 60));
        dimension(p, QPointF(left, bottomLine), QPointF(right, bottomLine));
        captionBefore(p, cell::kBottomWidth, "Trench bottom width");
        unitAfter(p, cell::kBottomWidth, "cm");
    }
}

// --- slope profile ------------------------------------------------------------------------------------

// The land falls to the right; two trench lines cut into it one horizontal interval apart, and the
// fall between them is the vertical interval.
constexpr double kProfileLeft = 7400, kProfileRight = 11700, kProfileTop = 3700, kFall = 0.45;
constexpr double kUpperTrenchX = 8100, kLowerTrenchX = 10100;

double groundY(double x) {
    return kProfileTop + kFall * (x - kProfileLeft);
}

void notch(QPainter& p, double x, Section s) {
    const double y = groundY(x);
    const double w = 180, d = 150;
    const double inset = s == Section::Trapezoidal ? 45 : 0;
    QPainterPath cut;
    cut.moveTo(x, y);
    cut.lineTo(x + inset, y + d);
    cut.lineTo(x + w - inset, y + d);
    cut.lineTo(x + w, groundY(x + w));
    p.fillPath(cut, Qt::white);
    p.setPen(QPen(kSoilEdge, 20));
    p.drawPath(cut);
}

void paintProfile(QPainter& p, Section s, QSizeF size) {
    title(p, QRectF(kProfileLeft, 2940, kProfileRight - kProfileLeft, 300), "SLOPE PROFILE");
    const double bottom = size.height() - 60;
    QPainterPath land;
    land.moveTo(kProfileLeft, groundY(kProfileLeft));
    land.lineTo(kProfileRight, groundY(kProfileRight));
    land.lineTo(kProfileRight, bottom);
    land.lineTo(kProfileLeft, bottom);
    land.closeSubpath();
    p.fillPath(land, kSoil);
    p.setPen(QPen(kSoilEdge, 30));
    p.drawLine(QPointF(kProfileLeft, groundY(kProfileLeft)), QPointF(kProfileRight, groundY(kProfileRight)));
    notch(p, kUpperTrenchX, s);
    notch(p, kLowerTrenchX, s);

    const QPointF upper(kUpperTrenchX, groundY(kUpperTrenchX));
    const QPointF corner(kLowerTrenchX, upper.y());
    const QPointF lower(kLowerTrenchX, groundY(kLowerTrenchX));
    dimension(p, upper, corner, Qt::DashLine);
    dimension(p, corner, lower, Qt::DashLine);
    captionBefore(p, cell::kProfileInterval, "Horizontal interval");
    unitAfter(p, cell::kProfileInterval, "m");
    captionAbove(p, cell::kVerticalInterval, "Vertical interval");
    unitAfter(p, cell::kVerticalInterval, "m");
}

void paintDrawing(QPainter& p, Section s, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    paintPlan(p);
    paintCrossSection(p, s);
    paintProfile(p, s, size);
}

} // namespace

void paintContinuousDrawing(QPainter& p, std::string_view panel, QSizeF twips) {
    if (panel == "Picture11")
        paintDrawing(p, Section::Rectangular, twips);
    else if (panel == "Picture17")
        paintDrawing(p, Section::Trapezoidal, twips);
}

} // namespace ui
