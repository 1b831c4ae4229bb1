#pragma once
// How a figure is shown whole in a box too small for it, in the window and on the report's pages
// alike: its font steps down to a least size; then the figure is broken anywhere into lines as wide
// as its box, the box growing down (moved up where the panel it lies in ends). Its box does not grow
// sideways: the drawings write a caption just before a cell and its unit just after it. A figure is
// never cut short: a digit lost at either end changes what the engineer reads.

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace ui {

/// The least size a figure's font steps down to, in points: still read at arm's length on paper.
inline constexpr double kLeastFigurePoints = 6;

/// Where and how a figure is drawn.
struct FigurePlace {
    QFont font;
    QRectF box;
    bool broken = false; // on several lines, broken anywhere (Qt::TextWrapAnywhere)
};

/// The font `font` at the largest size, down to `leastSize` (in the font's own unit, pixels when it
/// has a pixel size, else points), at which `text` fits `width` on one line; `leastSize` when none.
QFont steppedDown(const QFont& font, double leastSize, const QString& text, double width);

/// `text` broken into lines no wider than `width` with `font`: at spaces where it can, anywhere
/// within a word too long for a line (a figure has no spaces).
QStringList linesOf(const QFont& font, const QString& text, double width);

/// The place of `text` in the cell `box`, within the panel `room`, by the rule above. The cell's own
/// font and box are kept when it fits.
FigurePlace placeFigure(const QFont& font, double leastSize, const QString& text, const QRectF& box,
                        const QRectF& room);

} // namespace ui
