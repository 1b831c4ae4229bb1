/*
 * Shrinks a font until a text fits a width, and breaks a text into lines at a width, measuring
 * with Qt's font metrics and text layout.
 */
#include "ui/figure_fit.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// A font carries either a pixel size or a point size, and the one that is set is the size worked
// with.
double sizeOf(const QFont& f) {
    return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF();
}

QFont sized(QFont f, double size) {
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::floor(size))));
    else
        f.setPointSizeF(size);
    return f;
}

double advance(const QFont& f, const QString& text) {
    return QFontMetricsF(f).horizontalAdvance(text);
}

} // namespace

QFont steppedDown(const QFont& font, double leastSize, const QString& text, double width) {
    const double size = sizeOf(font);
    const double needed = advance(font, text);
    if (needed <= width || size <= leastSize)
        return font;
    // Text widths scale nearly with the size; the last step down corrects for hinting and rounding.
    const double step = font.pixelSize() > 0 ? 1.0 : 0.25;
    // The first guess scales the size by width over needed, rounded down to a step. For example,
    // 12 points with text 150 wide in 100 gives 8.0, then steps down by 0.25 while the text still
    // does not fit.
    double tried = std::max(leastSize, std::floor(size * width / needed / step) * step);
    QFont f = sized(font, tried);
    while (tried > leastSize && advance(f, text) > width) {
        tried = std::max(leastSize, tried - step);
        f = sized(font, tried);
    }
    return f;
}

QStringList linesOf(const QFont& font, const QString& text, double width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Every line gets the whole width; the wrap mode breaks inside a word only when no space
        // allows a break.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace ui
