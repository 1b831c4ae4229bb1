// The splash window's and the choice page's pictures.

#include "ui/backgrounds.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace ui {
namespace {

const QColor kDeepGreen(0x1B, 0x5E, 0x20);
const QColor kEarth(0x8D, 0x5A, 0x2B);

// Contour lines of a hillside with trenches along them: the program's emblem.
void paintHillside(QPainter& p, QRectF area) {
    p.save();
    // The clip keeps the contour curves, which bend past the area, inside it; restore hands the
    // painter back unclipped.
    p.setClipRect(area);
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0xE8, 0xF5, 0xE9));
    sky.setColorAt(1, QColor(0xC8, 0xE6, 0xC9));
    p.fillRect(area, sky);
    for (int i = 0; i < 7; ++i) {
        // Seven contours from 35% to 95% of the area's height, 10% apart; the curve's ends sit 300
        // below and 100 above that height.
        const double y = area.top() + area.height() * (0.35 + i * 0.1);
        QPainterPath contour;
        contour.moveTo(area.left(), y + 300);
        contour.cubicTo(area.left() + area.width() * 0.3, y - 400, area.left() + area.width() * 0.6, y + 500,
                        area.right(), y - 100);
        // Odd lines are wide dashed earth-coloured trench lines, even ones thin solid green
        // contours, so the two alternate down the slope.
        p.setPen(QPen(i % 2 ? kEarth : kDeepGreen, i % 2 ? 45 : 25, i % 2 ? Qt::DashLine : Qt::SolidLine));
        p.drawPath(contour);
    }
    p.restore();
}

void paintSplash(QPainter& p, QSizeF size) {
    const QRectF all(QPointF(0, 0), size);
    paintHillside(p, all);
    p.setPen(QPen(kDeepGreen, 60));
    // A frame inset 90 from every edge.
    p.drawRect(all.adjusted(90, 90, -90, -90));
    p.setPen(kDeepGreen);
    p.setFont(twipsFont(28, true));
    // Text boxes keep 600 clear of both sides.
    drawText(p, QRectF(600, 1400, size.width() - 1200, 1800),
             "DECISION SUPPORT SYSTEM\nFOR CONTOUR TRENCHING", Qt::AlignCenter);
    p.setPen(kEarth);
    p.setFont(twipsFont(14, true, true));
    drawText(p, QRectF(600, 3400, size.width() - 1200, 900),
             "Design of continuous and staggered contour trenches for plantations on sloping land",
             Qt::AlignCenter | Qt::TextWordWrap);
    p.setPen(Qt::black);
    p.setFont(twipsFont(16, true));
    drawText(p, QRectF(600, 5200, size.width() - 1200, 600), "Version 1.1", Qt::AlignCenter);
}

void paintChoicePage(QPainter& p, QSizeF size) {
    const QRectF all(QPointF(0, 0), size);
    paintHillside(p, all);
    p.setPen(kDeepGreen);
    p.setFont(twipsFont(26, true));
    drawText(p, QRectF(300, 900, size.width() - 600, 1200), "WELCOME", Qt::AlignCenter);
    p.setFont(twipsFont(16, true));
    drawText(p, QRectF(300, 2100, size.width() - 600, 1300),
             "to the Decision Support System for Contour Trenching\nrunoff estimation, trench design and pit "
             "estimation",
             Qt::AlignCenter);
    p.setPen(Qt::black);
    p.setFont(twipsFont(12, true));
    drawText(p, QRectF(3600, 5040, 3840, 330), "Select your choice of information",
             Qt::AlignRight | Qt::AlignVCenter);
    p.setPen(QColor(0x80, 0, 0));
    p.setFont(twipsFont(10, false, true));
    drawText(
        p, QRectF(600, size.height() - 1500, size.width() - 1200, 1100),
        "Disclaimer: the results of this system rest entirely on the information you furnish. Their accuracy "
        "depends on the accuracy of your inputs; check them before you use the results in the field.",
        Qt::AlignCenter | Qt::TextWordWrap);
}

} // namespace

void paintShellBackground(QPainter& p, screens::WindowId window, int panel, QSizeF twips) {
    // Only the whole-window picture is painted here; any other panel, or any other window, gets
    // nothing.
    if (panel != kWholeWindow)
        return;
    if (window == screens::WindowId::splashWindow)
        paintSplash(p, twips);
    else if (window == screens::WindowId::choicePage)
        paintChoicePage(p, twips);
}

} // namespace ui
