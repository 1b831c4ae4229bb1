/*
 * Paints the pieces shared by the trench layout drawings, all in twips: captions and units placed
 * from the value cells they name, dimension and extension lines, the plot plan with its measures,
 * a cross-section of one trench and a slope profile. Each caption or unit routine also records its
 * words against the cell's box while a WordsHeard lives on the painting thread. WordsHeard
 * installs itself as the thread's collector and restores the one before it when destroyed, so
 * collectors nest by scope. Every routine sets its own pen and font, so the order of calls only
 * decides what overpaints what.
 */
#include "ui/backgrounds/drawing_parts.h"

#include "ui/backgrounds.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace ui::drawing {

namespace {

// Point sizes for twipsFont; the caption font both draws and measures captions, so each caption
// box is sized to the text it holds.
constexpr double kCaptionPoints = 8.25;
constexpr double kTitlePoints = 9.75;
constexpr double kGap = 60; // between a caption or unit and its cell

// The words being kept, if any; drawings are painted on the thread that asks for them.
thread_local WordsHeard* heard = nullptr;

// Looks up the current collector's entry whose box equals the cell's box exactly, appending an
// empty one on first sight, so a caption and a unit on one cell share an entry; with no collector
// alive it returns null and nothing is recorded.
CellWords* wordsOf(const screens::Twips& cell) {
    if (!heard)
        return nullptr;
    const QRectF box = boxOf(cell);
    for (CellWords& w : heard->words)
        if (w.cell == box)
            return &w;
    heard->words.push_back({box, {}, {}});
    return &heard->words.back();
}

// A later caption on the same cell replaces the earlier one.
void hearCaption(const screens::Twips& cell, const QString& caption) {
    if (CellWords* w = wordsOf(cell))
        w->caption = caption;
}

} // namespace

// Saves the thread's previous collector before taking its place, so destroying an inner WordsHeard
// hands recording back to the outer one.
WordsHeard::WordsHeard() : before_(heard) {
    heard = this;
}

WordsHeard::~WordsHeard() {
    heard = before_;
}

// Also the key that wordsOf matches cells by.
QRectF boxOf(const screens::Twips& cell) {
    return QRectF(cell.left, cell.top, cell.width, cell.height);
}

QFont captionFont() {
    return twipsFont(kCaptionPoints, true, false, "Liberation Sans");
}

double textWidth(const QString& text) {
    return QFontMetricsF(captionFont()).horizontalAdvance(text);
}

// --- captions around the value cells ----------------------------------------------------------------

void captionBefore(QPainter& p, const screens::Twips& cell, const QString& text) {
    hearCaption(cell, text);
    const QRectF box = boxOf(cell);
    // The box is the text's width plus kGap and ends kGap left of the cell, right-aligned: a cell
    // at left 3000 with text 900 wide gives a box from 1980 to 2940, so the text ends 60 before
    // the cell.
    const double width = textWidth(text) + kGap;
    p.setPen(kInk);
    p.setFont(captionFont());
    drawText(p, QRectF(box.left() - kGap - width, box.top(), width, box.height()), text,
             Qt::AlignRight | Qt::AlignVCenter);
}

void captionAbove(QPainter& p, const screens::Twips& cell, const QString& text) {
    hearCaption(cell, text);
    const QRectF box = boxOf(cell);
    p.setPen(kInk);
    p.setFont(captionFont());
    // The box is one cell height tall and ends 15 above the cell's top: a cell with top 1440 and
    // height 255 gets a box from 1170 to 1425.
    drawText(p, QRectF(box.left(), box.top() - box.height() - 15, textWidth(text) + kGap, box.height()), text,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void unitAfter(QPainter& p, const screens::Twips& cell, const QString& unit) {
    // Recorded whether or not the cell has a caption.
    if (CellWords* w = wordsOf(cell))
        w->unit = unit;
    const QRectF box = boxOf(cell);
    p.setPen(kInk);
    p.setFont(captionFont());
    // Starts kGap right of the cell's right edge, left-aligned, so the unit reads straight after
    // the value.
    drawText(p, QRectF(box.right() + kGap, box.top(), textWidth(unit) + kGap, box.height()), unit,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void title(QPainter& p, QRectF box, const QString& text) {
    p.setPen(kTitleInk);
    p.setFont(twipsFont(kTitlePoints, true, false, "Liberation Sans"));
    drawText(p, box, text, Qt::AlignCenter);
}

// --- dimension lines ----------------------------------------------------------------------------------

void dimension(QPainter& p, QPointF a, QPointF b, Qt::PenStyle style) {
    // arrowHead is called with each end in turn as the tip, giving arrows at both ends.
    p.setPen(QPen(kDimensionInk, 12, style));
    p.drawLine(a, b);
    arrowHead(p, a, b, kDimensionInk, 120, 45);
    arrowHead(p, b, a, kDimensionInk, 120, 45);
}

void extension(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kDimensionInk, 8, Qt::DotLine));
    p.drawLine(a, b);
}

// --- the plan of the plot -----------------------------------------------------------------------------

void plotField(QPainter& p, QRectF plot) {
    p.setPen(QPen(kPlotEdge, 30));
    p.setBrush(kPlotGreen);
    p.drawRect(plot);
    // Clears the brush so later rectangles and paths on this painter are not filled green.
    p.setBrush(Qt::NoBrush);
}

void plotWidthAlongTop(QPainter& p, QRectF plot, const screens::Twips& cell) {
    // The dimension line runs 150 above the plot; the extension lines go from its corners to 60
    // beyond that line, so they cross it.
    const double line = plot.top() - 150;
    extension(p, plot.topLeft(), QPointF(plot.left(), line - 60));
    extension(p, plot.topRight(), QPointF(plot.right(), line - 60));
    dimension(p, QPointF(plot.left(), line), QPointF(plot.right(), line));
    captionBefore(p, cell, "Plot width");
    unitAfter(p, cell, "m");
}

void plotLengthAlongRight(QPainter& p, QRectF plot, const screens::Twips& cell) {
    // Same layout turned on its side: the line runs 240 right of the plot, with extensions
    // reaching 60 past it.
    const double line = plot.right() + 240;
    extension(p, plot.topRight(), QPointF(line + 60, plot.top()));
    extension(p, plot.bottomRight(), QPointF(line + 60, plot.bottom()));
    dimension(p, QPointF(line, plot.top()), QPointF(line, plot.bottom()));
    captionAbove(p, cell, "Plot length");
    unitAfter(p, cell, "m");
}

void rowsAlongLeft(QPainter& p, QRectF plot, std::span<const double> rowYs, const screens::Twips& cell) {
    const double line = plot.left() - 120;
    p.setPen(QPen(kDimensionInk, 12));
    // rowYs must hold at least one row, since front and back are read; one vertical line spans
    // first to last row, with a 90-long tick at each row.
    p.drawLine(QPointF(line, rowYs.front()), QPointF(line, rowYs.back()));
    for (double y : rowYs)
        p.drawLine(QPointF(line - 45, y), QPointF(line + 45, y));
    const QRectF rows = boxOf(cell);
    p.setPen(kInk);
    p.setFont(captionFont());
    // The caption box runs from x 90 to 90 short of the row line and ends 40 above the cell's top,
    // so the two drawn lines sit just over the cell.
    drawText(p, QRectF(90, rows.top() - 600, line - 180, 560), "Number of rows\nin the plot",
             Qt::AlignHCenter | Qt::AlignBottom);
    // Recorded as one line, with a space where the drawing breaks it.
    hearCaption(cell, "Number of rows in the plot");
}

void intervalBetweenRows(QPainter& p, double x, double upperRowY, double lowerRowY,
                         const screens::Twips& cell) {
    // Arrows stop 45 short of each row.
    dimension(p, QPointF(x, upperRowY + 45), QPointF(x, lowerRowY - 45));
    captionBefore(p, cell, "Horizontal interval (HI)");
    unitAfter(p, cell, "m");
}

// --- cross-section of one trench ----------------------------------------------------------------------

namespace {

constexpr double kSectionLeft = 7600, kSectionRight = 11700;
constexpr double kGround = 1080;     // the ground line of the cross-section
constexpr double kSoilBottom = 2250; // the soil drawn below it
constexpr double kTrenchLeft = 9000, kTrenchRight = 10200, kTrenchBottom = 2160;
constexpr double kBottomInset = 300; // a trapezoid narrows by this much on each side

// An open outline from the top left down to the bottom and back up to the top right; a trapezoid's
// bottom corners move in 300 each, so its bottom is 600 wide against 1200 at the top.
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
    // Closing the polygon makes it a region that can be subtracted from the soil.
    cut.closeSubpath();
    soil = soil.subtracted(cut);
    p.fillPath(soil, kSoil);

    // short hatch marks under the ground line
    p.save();
    // Clipping to the cut soil keeps the hatch marks out of the trench; restore removes the clip
    // afterwards.
    p.setClipPath(soil);
    p.setPen(QPen(kSoilEdge, 10));
    for (double x = kSectionLeft; x < kSectionRight; x += 180)
        p.drawLine(QPointF(x, kGround + 150), QPointF(x + 150, kGround));
    p.restore();

    QPainterPath bund;
    bund.moveTo(kTrenchRight + 240, kGround);
    // Both control points sit 260 above the ground, so the heap's crest reaches 780·t·(1−t) = 195
    // above it at t = 0.5, between 240 and 960 right of the trench.
    bund.cubicTo(kTrenchRight + 420, kGround - 260, kTrenchRight + 780, kGround - 260, kTrenchRight + 960,
                 kGround);
    bund.closeSubpath();
    p.fillPath(bund, kSoil);
    p.setPen(QPen(kSoilEdge, 20));
    p.drawPath(bund);

    p.setPen(QPen(kSoilEdge, 30));
    // The ground line is drawn in two pieces so the trench mouth stays open, then the trench
    // outline joins them.
    p.drawLine(QPointF(kSectionLeft, kGround), QPointF(kTrenchLeft, kGround));
    p.drawLine(QPointF(kTrenchRight, kGround), QPointF(kSectionRight, kGround));
    p.drawPolyline(trenchOutline(s));
}

} // namespace

void paintCrossSection(QPainter& p, Section s, const SectionCells& cells) {
    // The section's place is fixed in twips, from x 7600 to 11700, so it lands in the same spot in
    // whichever drawing calls it, and the cells must be laid out to match.
    title(p, QRectF(kSectionLeft, 90, kSectionRight - kSectionLeft, 300), "CROSS SECTION OF A TRENCH");
    paintSoilAndTrench(p, s);

    // width at the top
    const double widthLine = kGround - 180;
    extension(p, QPointF(kTrenchLeft, kGround), QPointF(kTrenchLeft, widthLine - 60));
    extension(p, QPointF(kTrenchRight, kGround), QPointF(kTrenchRight, widthLine - 60));
    dimension(p, QPointF(kTrenchLeft, widthLine), QPointF(kTrenchRight, widthLine));
    captionBefore(p, cells.topWidth, s == Section::Trapezoidal ? "Trench width Top" : "Trench width");
    unitAfter(p, cells.topWidth, "cm");

    // depth on the right
    const double depthLine = kTrenchRight + 150;
    extension(p, QPointF(kTrenchRight - (s == Section::Trapezoidal ? kBottomInset : 0), kTrenchBottom),
              QPointF(depthLine + 60, kTrenchBottom));
    dimension(p, QPointF(depthLine, kGround), QPointF(depthLine, kTrenchBottom));
    captionAbove(p, cells.depth, "Trench Depth");
    unitAfter(p, cells.depth, "cm");

    // bottom width of a trapezoid, under it
    if (s == Section::Trapezoidal) {
        const double bottomLine = kTrenchBottom + 150;
        const double left = kTrenchLeft + kBottomInset, right = kTrenchRight - kBottomInset;
        extension(p, QPointF(left, kTrenchBottom), QPointF(left, bottomLine + 60));
        extension(p, QPointF(right, kTrenchBottom), QPointF(right, bottomLine + 60));
        dimension(p, QPointF(left, bottomLine), QPointF(right, bottomLine));
        captionBefore(p, cells.bottomWidth, "Trench bottom width");
        unitAfter(p, cells.bottomWidth, "cm");
    }
}

// --- slope profile ------------------------------------------------------------------------------------

namespace {

// The land falls to the right; two trench lines cut into it one horizontal interval apart, and the
// fall between them is the vertical interval.
constexpr double kProfileLeft = 7400, kProfileRight = 11700, kProfileTop = 3700, kFall = 0.45;
constexpr double kUpperTrenchX = 8100, kLowerTrenchX = 10100;

// The ground falls 0.45 twips for every twip rightwards: at the upper trench, 8100, it is 3700 +
// 0.45·700 = 4015, and at the lower, 10100, it is 4915.
double groundY(double x) {
    return kProfileTop + kFall * (x - kProfileLeft);
}

// Cuts a notch 180 wide and 150 deep below the ground at x, its right end back on the sloping
// ground, filled white over the soil and outlined; a trapezoid's bottom narrows 45 on each side.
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

} // namespace

void paintProfile(QPainter& p, Section s, const ProfileCells& cells, QSizeF size) {
    title(p, QRectF(kProfileLeft, 2940, kProfileRight - kProfileLeft, 300), "SLOPE PROFILE");
    // The land is filled down to 60 above the bottom of the size the caller passes.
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
    // The corner lies level with the upper trench and above the lower one, so the two dashed lines
    // form a right angle: 2000 across for the horizontal interval and 4915 − 4015 = 900 down for
    // the vertical one.
    const QPointF corner(kLowerTrenchX, upper.y());
    const QPointF lower(kLowerTrenchX, groundY(kLowerTrenchX));
    dimension(p, upper, corner, Qt::DashLine);
    dimension(p, corner, lower, Qt::DashLine);
    captionBefore(p, cells.horizontalInterval, "Horizontal interval");
    unitAfter(p, cells.horizontalInterval, "m");
    captionAbove(p, cells.verticalInterval, "Vertical interval");
    unitAfter(p, cells.verticalInterval, "m");
}

} // namespace ui::drawing
