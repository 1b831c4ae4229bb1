#pragma once
// How a figure is shown whole in a box too small for it: its font steps down to a least size; a
// figure still too long is broken into lines, or (in a drawing's value cell, which cannot grow: a
// caption stands just before it and its unit just after it) stands whole elsewhere. A figure is
// never cut short: a digit lost at either end changes what the engineer reads.

#include <QFont>
#include <QString>
#include <QStringList>

namespace ui {

/// The least size a figure's font steps down to, in points: still read at arm's length on paper.
inline constexpr double kLeastFigurePoints = 6;

/// The font `font` at the largest size, down to `leastSize` (in the font's own unit, pixels when it
/// has a pixel size, else points), at which `text` fits `width` on one line; `leastSize` when none.
QFont steppedDown(const QFont& font, double leastSize, const QString& text, double width);

/// `text` broken into lines no wider than `width` with `font`: at spaces where it can, anywhere
/// within a word too long for a line (a figure has no spaces).
QStringList linesOf(const QFont& font, const QString& text, double width);

} // namespace ui
