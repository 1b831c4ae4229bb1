#pragma once
// Background pictures of windows and panels, painted as vector art in twips, so they stay crisp
// at any scale.

#include "screens/framework/control.h"

#include <QPainter>

#include <string_view>

namespace ui {

/// A panel of a window, by the control's id in that window's table; kWholeWindow for the window.
inline constexpr int kWholeWindow = -1;

/// Paints the background of a window (panel kWholeWindow) or of one of its panels, if it has one.
/// The painter is already scaled so that one unit is one twip.
void paintBackground(QPainter& p, screens::WindowId window, int panel, QSizeF twips);

/// A font of the given point size for a painter that draws in twips.
QFont twipsFont(double points, bool bold = false, bool italic = false, std::string_view family = "Arial");

/// A filled arrow head at `tip`, pointing away from `from`; sizes in twips.
void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour, double length, double halfWidth);

/// Text drawn in a box given in twips.
void drawText(QPainter& p, QRectF box, const QString& text, int flags = Qt::AlignLeft | Qt::AlignVCenter);

// Each window's pictures, in their own file.
void paintShellBackground(QPainter& p, screens::WindowId window, int panel, QSizeF twips);
void paintTrenchingBackground(QPainter& p, int panel, QSizeF twips);
void paintPitBackground(QPainter& p, int panel, QSizeF twips);

} // namespace ui
