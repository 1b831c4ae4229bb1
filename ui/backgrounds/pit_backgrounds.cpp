// The pit estimation window's pictures: the input panel's captions and the result drawing.

#include "screens/framework/windows.h"
#include "screens/pit/pit_controls.h"
#include "ui/backgrounds.h"

#include <QPainterPath>

namespace ui {
namespace {

const QColor kPurple(0x80, 0x00, 0x80);
const QColor kInk(0x10, 0x10, 0x10);
const QColor kEarth(0x9C, 0x6B, 0x3C);
const QColor kPlant(0x2E, 0x7D, 0x32);

// Every caption is bold with maxLines 0; the defaults give the 8.25-point, left-aligned,
// vertically centred field caption.
Caption caption(QRectF box, const QString& text, const QColor& ink, double points = 8.25,
                int align = Qt::AlignLeft | Qt::AlignVCenter) {
    return Caption{
        .box = box, .text = text, .points = points, .bold = true, .align = align, .ink = ink, .maxLines = 0};
}

// A field's caption is the name the window's table gives the field, so screen readers say what the
// picture shows and the text is written once.
const screens::ControlDef& control(int id) {
    // The id is used directly as an index into the pit window's control table, so it must be a
    // position in that table.
    return screens::pitWindow().def.controls[static_cast<std::size_t>(id)];
}

QString nameOf(int id) {
    const std::string_view name = control(id).caption;
    // Converted with its length, so the caption need not end in a null character.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

void paintInputPanel(QPainter& p, QSizeF size) {
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0xFB, 0xF7, 0xFF));
    p.setPen(QPen(kPurple, 60));
    // A 60-wide pen centred on a frame inset 30 covers the panel from its edge to 60 inside it.
    p.drawRect(QRectF(QPointF(30, 30), size - QSizeF(60, 60)));
}

// The captions end just before the field column at 2520; a caption too long for one line breaks at
// a blank, within its field's row.
Captions inputPanelCaptions(QSizeF size) {
    Captions out;
    // The three headings span the panel width less 120 on each side.
    const double across = size.width() - 240;
    out.push_back(
        caption(QRectF(120, 180, across, 360), "PLANTATION SPACING", kPurple, 9.75, Qt::AlignCenter));
    out.push_back(
        caption(QRectF(120, 1980, across, 360), "DESIRED PIT DIMENSIONS", kPurple, 9.75, Qt::AlignCenter));
    out.push_back(caption(QRectF(120, 4380, across, 360), "PLOT DIMENSIONS", kPurple, 9.75, Qt::AlignCenter));
    using namespace screens::pit;
    for (const int field : {rowSpacingM, plantSpacingM, soilDepthCm, pitLengthCm, pitWidthCm, pitDepthCm,
                            earthworkCostRsPerM3, plotLengthM, plotWidthM})
        out.push_back(caption(QRectF(150, control(field).place.top - 60, 2280, 495), nameOf(field), kInk,
                              8.25, Qt::AlignRight | Qt::AlignVCenter));
    return out;
}

void pit(QPainter& p, QPointF centre, double r) {
    p.setBrush(kEarth);
    p.setPen(QPen(kEarth.darker(140), 12));
    // The pit is an ellipse r wide and 0.7r tall; the stem rises 1.3r with two leaves branching
    // from it.
    p.drawEllipse(centre, r, r * 0.7);
    p.setPen(QPen(kPlant, 14));
    p.drawLine(centre, centre + QPointF(0, -r * 1.3));
    p.drawLine(centre + QPointF(0, -r * 0.9), centre + QPointF(-r * 0.5, -r * 1.3));
    p.drawLine(centre + QPointF(0, -r * 0.7), centre + QPointF(r * 0.5, -r * 1.1));
}

void dimension(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kInk, 12));
    p.drawLine(a, b);
    // Which span is larger decides the orientation, with equal spans counted as vertical; each end
    // gets a 140-long tick across the line.
    const bool horizontal = std::abs(b.y() - a.y()) < std::abs(b.x() - a.x());
    const QPointF tick = horizontal ? QPointF(0, 70) : QPointF(70, 0);
    p.drawLine(a - tick, a + tick);
    p.drawLine(b - tick, b + tick);
}

// A plot seen from above with its rows of pits. The first two pits of the top row carry the
// plant-to-plant mark, whose value stands at (3000, 840); the first two rows carry the row-to-row
// mark, whose value stands at (3480, 1440).
void paintPlot(QPainter& p) {
    const QRectF plot(600, 480, 5700, 5400);
    p.setPen(QPen(kInk, 25));
    p.setBrush(QColor(0xEE, 0xF5, 0xE4));
    p.drawRect(plot);
    const double firstX = 1300, firstY = 1260, dx = 1500, dy = 1150;
    // A 4 by 4 grid 1500 apart across and 1150 down from (1300, 1260); the last pit sits at (5800,
    // 4710), inside the plot, whose right edge is 6300 and bottom 5880.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            pit(p, QPointF(firstX + col * dx, firstY + row * dy), 130);

    // Marks the first two pits of the top row, 300 above them.
    dimension(p, QPointF(firstX, 960), QPointF(firstX + dx, 960));

    const double markX = 3380;
    // Runs between the first two rows, at an x clear of the pit columns at 2800 and 4300.
    dimension(p, QPointF(markX, firstY), QPointF(markX, firstY + dy));
}

// One pit cut open: its width under the hole (value at 8400, 2280), its depth beside it (value at
// 9720, 1440, under its caption).
void paintCrossSection(QPainter& p) {
    const QRectF ground(7200, 1200, 4200, 1400);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD7, 0xB8, 0x8C));
    p.drawRect(ground);
    const QRectF hole(8400, 1200, 1000, 900);
    p.setBrush(Qt::white);
    p.setPen(QPen(kInk, 20));
    p.drawRect(hole);
    p.setPen(QPen(kInk, 25));
    p.drawLine(QPointF(ground.left(), ground.top()), QPointF(ground.right(), ground.top()));
    // The width mark runs 90 below the hole's bottom at 2100, and the depth mark 160 right of its
    // right edge at 9400.
    dimension(p, QPointF(hole.left(), 2190), QPointF(hole.right(), 2190));
    dimension(p, QPointF(9560, hole.top()), QPointF(9560, hole.bottom()));
}

// A pit in perspective: an opened box in the ground.
void paintPerspective(QPainter& p) {
    const QPointF o(8000, 4200);
    // The top face is the front edge moved d right and 0.6·d up; the inner edges it hides are
    // dashed, and the solid front and side edges are drawn last, over them.
    const double w = 1600, h = 900, d = 700;
    QPainterPath top;
    top.moveTo(o);
    top.lineTo(o + QPointF(w, 0));
    top.lineTo(o + QPointF(w + d, -d * 0.6));
    top.lineTo(o + QPointF(d, -d * 0.6));
    top.closeSubpath();
    p.setBrush(QColor(0xD7, 0xB8, 0x8C));
    p.setPen(QPen(kInk, 20));
    p.drawPath(top);
    QPainterPath inner;
    inner.moveTo(o + QPointF(d, -d * 0.6));
    inner.lineTo(o + QPointF(d, -d * 0.6 + h));
    inner.lineTo(o + QPointF(w + d, -d * 0.6 + h));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 14, Qt::DashLine));
    p.drawPath(inner);
    p.setPen(QPen(kInk, 20));
    p.drawLine(o, o + QPointF(0, h));
    p.drawLine(o + QPointF(0, h), o + QPointF(w, h));
    p.drawLine(o + QPointF(w, 0), o + QPointF(w, h));
    p.drawLine(o + QPointF(w, h), o + QPointF(w + d, -d * 0.6 + h));
    p.drawLine(o + QPointF(w + d, -d * 0.6), o + QPointF(w + d, -d * 0.6 + h));
}

// The drawing's captions and units, each beside the value label it names.
Captions drawingCaptions() {
    // The positions are fixed twips that match the value labels only while those labels stay where
    // the comments on paintPlot and paintCrossSection place them.
    Captions out;
    out.push_back(caption(QRectF(600, 560, 2600, 255), "PLANT TO PLANT", kInk, 8.25, Qt::AlignCenter));
    out.push_back(caption(QRectF(3990, 840, 600, 240), "(m)", kInk, 8.25, Qt::AlignLeft | Qt::AlignVCenter));
    out.push_back(caption(QRectF(4470, 1440, 600, 240), "(m)", kInk, 8.25, Qt::AlignLeft | Qt::AlignVCenter));
    out.push_back(
        caption(QRectF(3480, 1740, 2600, 255), "ROW TO ROW", kInk, 8.25, Qt::AlignLeft | Qt::AlignVCenter));
    out.push_back(caption(QRectF(600, 6240, 1620, 240), "Plot length =", kInk, 8.25,
                          Qt::AlignRight | Qt::AlignVCenter));
    out.push_back(
        caption(QRectF(600, 6480, 1620, 240), "Plot width =", kInk, 8.25, Qt::AlignRight | Qt::AlignVCenter));
    out.push_back(caption(QRectF(600, 6720, 3180, 240), "Number of pits per hectare =", kInk, 8.25,
                          Qt::AlignRight | Qt::AlignVCenter));
    out.push_back(caption(QRectF(600, 7080, 1860, 240), "Cost /hectare =", kInk, 8.25,
                          Qt::AlignRight | Qt::AlignVCenter));
    out.push_back(caption(QRectF(3520, 6240, 300, 240), "m", kInk, 8.25, Qt::AlignLeft | Qt::AlignVCenter));
    out.push_back(caption(QRectF(3520, 6480, 300, 240), "m", kInk, 8.25, Qt::AlignLeft | Qt::AlignVCenter));
    out.push_back(caption(QRectF(4000, 7080, 600, 240), "Rs", kInk, 8.25, Qt::AlignLeft | Qt::AlignVCenter));
    out.push_back(
        caption(QRectF(9720, 1180, 1600, 255), "Depth (cm)", kInk, 8.25, Qt::AlignLeft | Qt::AlignVCenter));
    out.push_back(
        caption(QRectF(7200, 2280, 1140, 240), "Width (cm)", kInk, 8.25, Qt::AlignRight | Qt::AlignVCenter));
    out.push_back(caption(QRectF(7200, 720, 4200, 330), "CROSS SECTION OF PIT", kInk, 8.25, Qt::AlignCenter));
    out.push_back(caption(QRectF(7400, 5400, 3800, 330), "PIT IN PERSPECTIVE", kInk, 8.25, Qt::AlignCenter));
    return out;
}

void paintResultDrawing(QPainter& p, QSizeF size) {
    // White is laid first because each part paints only its own shapes.
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    paintPlot(p);
    paintCrossSection(p);
    paintPerspective(p);
}

} // namespace

void paintPitBackground(QPainter& p, int panel, QSizeF twips) {
    // Any other panel is left unpainted.
    if (panel == screens::pit::inputPanel)
        paintInputPanel(p, twips);
    else if (panel == screens::pit::drawing)
        paintResultDrawing(p, twips);
}

Captions pitCaptions(int panel, QSizeF twips) {
    if (panel == screens::pit::inputPanel)
        return inputPanelCaptions(twips);
    if (panel == screens::pit::drawing)
        return drawingCaptions();
    // Other panels have no captions; twips matters only to the input panel.
    return {};
}

} // namespace ui
