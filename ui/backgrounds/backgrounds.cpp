/*
 * Paints window and panel backgrounds in twips and fits their captions into boxes. paintBackground
 * sends each window to its own painter, then draws that window's captions on top. Each caption is
 * laid out by breaking its text into lines at blanks, trying font sizes downward in quarter points
 * until the lines fit, then placing each line in its own box. cellWords runs the same painting
 * into an off-screen QPicture only to collect the words written around value cells.
 */
#include "ui/backgrounds.h"

#include "ui/backgrounds/drawing_parts.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPicture>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

QFont twipsFont(double points, bool bold, bool italic, std::string_view family) {
    QFont f(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    // The pixel size is cast to a whole number, so 8.25 points gives 165 and 8.1 points gives 162,
    // not 162.0.
    f.setPixelSize(static_cast<int>(points * 20)); // 20 twips to the point
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour, double length,
               double halfWidth) {
    // d is the unit direction from `from` to the tip and n is at right angles to it; the head's
    // base lies `length` back from the tip, `halfWidth` out on each side.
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

namespace {

// The words of a caption in lines no wider than `width`; a line feed always starts a new line.
QStringList breakAtBlanks(const QString& text, const QFontMetricsF& metrics, double width) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // An empty line always takes the word, so a word wider than the box still gets a line
            // of its own; layoutAt then marks that layout as not fitting.
            if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width)
                line = longer;
            else
                lines << std::exchange(line, word);
        }
        // An empty paragraph, from two line feeds in a row, still adds an empty line that takes up
        // height.
        lines << line;
    }
    return lines;
}

CaptionLayout layoutAt(const Caption& c, double points) {
    CaptionLayout l;
    l.font = twipsFont(points, c.bold, false, "Liberation Sans");
    // Unhinted advances are the same at every scale, so a caption that fits here fits on screen.
    l.font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(l.font);
    l.lines = breakAtBlanks(c.text, metrics, c.box.width());
    l.lineHeight = metrics.height();
    const bool linesFit = std::all_of(l.lines.begin(), l.lines.end(), [&](const QString& line) {
        return metrics.horizontalAdvance(line) <= c.box.width();
    });
    const bool heightFits = l.lineHeight * static_cast<double>(l.lines.size()) <= c.box.height();
    // A maxLines of 0 sets no limit on the count; only the width and height checks apply.
    const bool countFits = c.maxLines == 0 || l.lines.size() <= c.maxLines;
    l.fits = linesFit && heightFits && countFits;
    return l;
}

// Each line in its own box within the caption's box: aligned across as the caption asks, the
// block of lines centred, at the top or at the bottom.
std::vector<QRectF> placeLines(const Caption& c, const QStringList& lines, const QFontMetricsF& metrics,
                               double lineHeight) {
    const double block = lineHeight * static_cast<double>(lines.size());
    double top = c.box.top();
    // Overflowing blocks are placed the same way, so a centred block that is taller than its box
    // spills out above and below it.
    if (c.align & Qt::AlignVCenter)
        top += (c.box.height() - block) / 2;
    else if (c.align & Qt::AlignBottom)
        top += c.box.height() - block;
    std::vector<QRectF> boxes;
    for (const QString& line : lines) {
        const double width = metrics.horizontalAdvance(line);
        double left = c.box.left();
        if (c.align & Qt::AlignHCenter)
            left += (c.box.width() - width) / 2;
        else if (c.align & Qt::AlignRight)
            left += c.box.width() - width;
        boxes.emplace_back(left, top, width, lineHeight);
        top += lineHeight;
    }
    return boxes;
}

} // namespace

CaptionLayout layoutCaption(const Caption& c) {
    const double smallest = c.points * kSmallestCaptionShare;
    CaptionLayout l = layoutAt(c, c.points);
    // For 8.25 points the smallest size is 6.6, so the sizes tried are 8.25, 8.0 and so on down to
    // 6.75. If none of them fits, the 6.75 layout is kept with fits false and is still placed.
    for (double points = c.points - 0.25; !l.fits && points >= smallest; points -= 0.25)
        l = layoutAt(c, points);
    l.lineBoxes = placeLines(c, l.lines, QFontMetricsF(l.font), l.lineHeight);
    return l;
}

void drawCaption(QPainter& p, const Caption& c) {
    const CaptionLayout l = layoutCaption(c);
    p.save();
    p.setPen(c.ink);
    p.setFont(l.font);
    for (qsizetype i = 0; i < l.lines.size(); ++i)
        p.drawText(l.lineBoxes[static_cast<std::size_t>(i)],
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, l.lines[i]);
    p.restore();
}

Captions pictureCaptions(screens::WindowId window, int panel, QSizeF twips) {
    switch (window) {
    case screens::WindowId::designWindow: return trenchingCaptions(panel, twips);
    case screens::WindowId::pitWindow: return pitCaptions(panel, twips);
    // Only the design and pit windows have captions; every other window's painter draws its own
    // words, if it has any.
    default: return {};
    }
}

void paintBackground(QPainter& p, screens::WindowId window, int panel, QSizeF twips) {
    switch (window) {
    case screens::WindowId::designWindow: paintTrenchingBackground(p, panel, twips); break;
    case screens::WindowId::pitWindow: paintPitBackground(p, panel, twips); break;
    default: paintShellBackground(p, window, panel, twips); break;
    }
    // Captions are drawn after the background so they stand on top of it.
    for (const Caption& c : pictureCaptions(window, panel, twips))
        drawCaption(p, c);
}

std::vector<CellWords> cellWords(screens::WindowId window, int panel, QSizeF twips) {
    QPicture picture;
    QPainter p(&picture);
    // heard must exist before the background is painted, and its words are returned only after the
    // paint has ended; the QPicture is never shown.
    drawing::WordsHeard heard;
    paintBackground(p, window, panel, twips);
    p.end();
    return std::move(heard.words);
}

} // namespace ui
