#pragma once
// The parts the layout drawings share: captions and units around the value cells, dimension lines,
// the plot's outline with its measures, a cross-section of one trench and a slope profile. All in
// twips; the value cells are labels of the window laid over the drawing, and every caption is placed
// from the cell it names, so a cell moved in the control table takes its caption along.

#include "screens/framework/control.h"
#include "ui/backgrounds.h"

#include <QPainter>

#include <span>

namespace ui::drawing {

inline const QColor kInk(0x10, 0x10, 0x10);
inline const QColor kTitleInk(0x80, 0x00, 0x00);
inline const QColor kDimensionInk(0x1A, 0x3A, 0x8C);
inline const QColor kPlotGreen(0xE8, 0xF3, 0xDC);
inline const QColor kPlotEdge(0x3B, 0x6E, 0x22);
inline const QColor kTrench(0x8D, 0x5A, 0x2B);
inline const QColor kSoil(0xE9, 0xD8, 0xBE);
inline const QColor kSoilEdge(0x7A, 0x55, 0x2E);

enum class Section { Rectangular, Trapezoidal };

QRectF boxOf(const screens::Twips& cell);
QFont captionFont();
double textWidth(const QString& text);

// --- captions around the value cells ----------------------------------------------------------------

/// While one lives, the captions and units written around the value cells are also kept in `words`,
/// so that the report can name a cell's figure with the words the drawing shows around it.
class WordsHeard {
  public:
    WordsHeard();
    ~WordsHeard();
    WordsHeard(const WordsHeard&) = delete;
    WordsHeard& operator=(const WordsHeard&) = delete;
    std::vector<CellWords> words;

  private:
    WordsHeard* before_;
};

/// The caption on the cell's line, ending just before it.
void captionBefore(QPainter& p, const screens::Twips& cell, const QString& text);
/// The caption one line above the cell, starting at its left edge.
void captionAbove(QPainter& p, const screens::Twips& cell, const QString& text);
/// The unit on the cell's line, just after it.
void unitAfter(QPainter& p, const screens::Twips& cell, const QString& unit);
/// A heading of one part of a drawing, centred in its box.
void title(QPainter& p, QRectF box, const QString& text);

// --- dimension lines ----------------------------------------------------------------------------------

/// A measured distance: a thin line with an arrow head at each end.
void dimension(QPainter& p, QPointF a, QPointF b, Qt::PenStyle style = Qt::SolidLine);
/// A thin line from a drawn edge out to a dimension line.
void extension(QPainter& p, QPointF a, QPointF b);

// --- the plan of the plot -----------------------------------------------------------------------------

/// The plot as a green field with its edge.
void plotField(QPainter& p, QRectF plot);
/// The plot width measured along the top, with its caption and unit around the cell above.
void plotWidthAlongTop(QPainter& p, QRectF plot, const screens::Twips& cell);
/// The plot length measured along the right side, captioned above the cell beside it.
void plotLengthAlongRight(QPainter& p, QRectF plot, const screens::Twips& cell);
/// The rows counted along the left side, a tick at each, "Number of rows in the plot" above the cell.
void rowsAlongLeft(QPainter& p, QRectF plot, std::span<const double> rowYs, const screens::Twips& cell);
/// The interval between two rows of the plan, measured at `x`, captioned before its cell.
void intervalBetweenRows(QPainter& p, double x, double upperRowY, double lowerRowY,
                         const screens::Twips& cell);

// --- cross-section and slope profile ------------------------------------------------------------------

struct SectionCells {
    screens::Twips topWidth;    // "Trench width", or "Trench width Top" of a trapezoid
    screens::Twips depth;       // "Trench Depth"
    screens::Twips bottomWidth; // "Trench bottom width", a trapezoid's only
};

/// The cross-section of one trench on the upper right of a drawing, with the dug earth as a bund.
void paintCrossSection(QPainter& p, Section s, const SectionCells& cells);

struct ProfileCells {
    screens::Twips horizontalInterval;
    screens::Twips verticalInterval;
};

/// The slope profile on the lower right of a drawing, down to the drawing's bottom: two trench lines
/// one horizontal interval apart and the fall between them.
void paintProfile(QPainter& p, Section s, const ProfileCells& cells, QSizeF size);

} // namespace ui::drawing
