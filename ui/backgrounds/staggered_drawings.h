#pragma once
// The layout drawings of the staggered trenches, painted as vector art in twips.

#include <QPainter>

#include <string_view>

namespace ui {

/// Paints the drawing of the panel "staggeredRectangularDrawing" (rectangular cross-section) or
/// "staggeredTrapezoidalDrawing" (trapezoidal): a plan of the plot with its rows of short trenches, a plan
/// detail of two rows, a cross-section of one trench and a slope profile, with every caption and unit placed
/// around the value cells of the drawing. Other panels are left alone. The painter is already scaled so that
/// one unit is one twip.
void paintStaggeredDrawing(QPainter& p, int panel, QSizeF twips);

} // namespace ui
