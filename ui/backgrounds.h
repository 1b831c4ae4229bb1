#pragma once
// Background pictures of windows and panels, painted as vector art in twips, so they stay crisp
// at any scale.

#include "screens/framework/control.h"

#include <QPainter>

#include <QStringList>

#include <string_view>
#include <vector>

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

/// A caption of a picture, in twips: its text is fitted into its box when drawn.
struct Caption {
    QRectF box;
    QString text;
    double points = 8.25; // the size it is drawn at when it fits at that size
    bool bold = true;
    int align = Qt::AlignLeft | Qt::AlignVCenter;
    QColor ink = QColor(0x10, 0x10, 0x10);
    int maxLines = 0; // 0: as many lines as the box holds
};
using Captions = std::vector<Caption>;

/// How a caption is drawn: its lines, broken at blanks (and at line feeds) only, so "(Rs/cu.m)"
/// never parts, and the largest font, down from the caption's own size, at which every line fits
/// the box's width and all lines its height.
struct CaptionLayout {
    QFont font;
    QStringList lines;
    double lineHeight = 0;
    std::vector<QRectF> lineBoxes; // where each line stands, as wide as its text
    bool fits = false;             // false when even the smallest size overflows the box
};

/// The smallest share of its own size a caption may shrink to before it overflows.
inline constexpr double kSmallestCaptionShare = 0.8;

CaptionLayout layoutCaption(const Caption& c);
/// Draws a caption's lines, each aligned within the box, the block centred or at the top as asked.
void drawCaption(QPainter& p, const Caption& c);

/// What a layout drawing writes around one of its value cells: the caption just before or above it
/// and the unit just after it (empty when it has none).
struct CellWords {
    QRectF cell; // in twips, as the cell's place in the control table
    QString caption;
    QString unit;
};
/// The words a panel's picture writes around its value cells, as its painter writes them; none for a
/// picture without value cells.
std::vector<CellWords> cellWords(screens::WindowId window, int panel, QSizeF twips);

/// The captions of a window's or panel's picture (kWholeWindow for the window), as painted on it.
/// The layout drawings place their captions from their value cells and are not listed here.
Captions pictureCaptions(screens::WindowId window, int panel, QSizeF twips);

// Each window's pictures, in their own file.
void paintShellBackground(QPainter& p, screens::WindowId window, int panel, QSizeF twips);
void paintTrenchingBackground(QPainter& p, int panel, QSizeF twips);
void paintPitBackground(QPainter& p, int panel, QSizeF twips);
Captions trenchingCaptions(int panel, QSizeF twips);
Captions pitCaptions(int panel, QSizeF twips);

} // namespace ui
