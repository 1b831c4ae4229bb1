#include "ui/backgrounds.h"

#include <QPainterPath>

#include <cmath>

namespace ui {

QFont twipsFont(double points, bool bold, bool italic, std::string_view family) {
    QFont f(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    f.setPixelSize(static_cast<int>(points * 20)); // 20 twips to the point
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour, double length,
               double halfWidth) {
    const QPointF d = (tip - from) / std::hypot(tip.x() - from.x(), tip.y() - from.y());
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - d * length + n * halfWidth);
    head.lineTo(tip - d * length - n * halfWidth);
    head.closeSubpath();
    p.fillPath(head, colour);
}

void drawText(QPainter& p, QRectF box, const QString& text, int flags) {
    p.drawText(box, flags, text);
}

void paintBackground(QPainter& p, screens::WindowId window, int panel, QSizeF twips) {
    switch (window) {
    case screens::WindowId::Trenching: paintTrenchingBackground(p, panel, twips); break;
    case screens::WindowId::Form2: paintPitBackground(p, panel, twips); break;
    default: paintShellBackground(p, window, panel, twips); break;
    }
}

} // namespace ui
