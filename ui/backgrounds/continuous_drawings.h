#pragma once
// The layout drawings of the continuous trenches, painted as vector art in twips.

#include <QPainter>

#include <string_view>

namespace ui {

/// Paints the drawing of the panel "continuousRectangularDrawing" (rectangular cross-section) or
/// "continuousTrapezoidalDrawing" (trapezoidal): a plan of the plot with its trench lines, a cross-section of
/// one trench and a slope profile, with every caption and unit placed around the value cells of the drawing.
/// Other panels are left alone. The painter is already scaled so that one unit is one twip.
void paintContinuousDrawing(QPainter& p, int panel, QSizeF twips);

} // namespace ui
