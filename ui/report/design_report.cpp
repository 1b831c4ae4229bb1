#include "ui/report/design_report.h"

#include "core/numbers.h"
#include "screens/documents/design_file.h"
#include "ui/backgrounds.h"
#include "ui/figure_fit.h"
#include "ui/fonts.h"
#include "ui/report/report_contents.h"
#include "ui/window_host.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace ui::report {
namespace {

// The pages are laid out in tenths of a point, whatever the device's resolution: one unit is
// 1/720 inch. Fonts are sized in the same units and left unhinted, so text measures alike on a
// PDF file and on any printer.
constexpr double kPoint = 10;
constexpr double kFooterHeight = 22 * kPoint;
constexpr double kGap = 10 * kPoint;       // between blocks
constexpr double kColumnGap = 14 * kPoint; // between two tables side by side
constexpr double kRowHeight = 14 * kPoint;
constexpr double kCellPadding = 4 * kPoint;

const QColor kInk(0x10, 0x10, 0x10);
const QColor kTitleInk(0x80, 0x00, 0x00);
const QColor kRule(0x80, 0x80, 0x80);
const QColor kHeaderFill(0xEC, 0xEF, 0xF4);
const QColor kNoteFill(0xFF, 0xF6, 0xE0);

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QFont reportFont(double points, bool bold = false, bool italic = false) {
    QFont f(QString::fromLatin1(kCaptionFamily));
    f.setPixelSize(static_cast<int>(points * kPoint));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A piece of a page: its height for the page's width, and how it paints at a place.
struct Block {
    double height = 0;
    std::function<void(QPainter&, QRectF)> paint;
    bool keepWithNext = false; // a heading stays on the page of what it heads
    double leastHeight = 0;    // a drawing may shrink down to this to end a page; 0: it may not
    double gapAfter = kGap;    // none between the rows of a table
};

// --- the parts of a page ----------------------------------------------------------------------------

// A table of three columns, label, value and unit, under its title. The columns are as wide as what
// they hold; a label wraps; a value too wide for its column is set smaller, down to kLeastValuePoints,
// and then stands whole on lines of its own under its label, broken anywhere.
constexpr double kValuePoints = 9;
constexpr double kLeastValuePoints = 7;

QFont labelFont() {
    return reportFont(9);
}
QFont valueFont() {
    return reportFont(kValuePoints, true);
}
// Running text: the notes, the lines under a drawing.
QFont textFont() {
    return reportFont(9.5);
}

struct RowLayout {
    QStringList label;      // its lines; empty on a row continuing a value from the page before
    QFont value;            // the value's font
    QStringList valueLines; // the value on one line in its column, or on lines of its own
    bool ownLines = false;
    QString unit;
    double height = 0;
};

struct TableLayout {
    QString title;
    double labelWidth = 0, valueWidth = 0, unitWidth = 0;
    std::vector<RowLayout> rows;
    double height() const {
        double h = kRowHeight;
        for (const RowLayout& r : rows)
            h += r.height;
        return h;
    }
};

double rowHeight(const RowLayout& r) {
    const double labelLines = r.label.size() * QFontMetricsF(labelFont()).lineSpacing() + 2 * kPoint;
    const double inline_ = r.ownLines ? labelLines : std::max(kRowHeight, labelLines);
    const double own =
        r.ownLines ? r.valueLines.size() * QFontMetricsF(r.value).lineSpacing() + 2 * kPoint : 0;
    return std::max(r.label.isEmpty() ? 0.0 : kRowHeight, r.label.isEmpty() ? 0.0 : inline_) + own;
}

TableLayout layoutOf(const Table& t, double width) {
    TableLayout l{qs(t.title), 0, 0, 0, {}};
    const QFontMetricsF labels(labelFont());
    const QFontMetricsF values(valueFont());
    for (const Row& r : t.rows) {
        l.unitWidth = std::max(l.unitWidth, labels.horizontalAdvance(qs(r.unit)) + 2 * kCellPadding);
        l.valueWidth = std::max(l.valueWidth, values.horizontalAdvance(qs(r.value)) + 2 * kCellPadding);
    }
    l.unitWidth = std::min(l.unitWidth, 0.25 * width);
    l.valueWidth = std::min(l.valueWidth, width - l.unitWidth - 0.4 * width);
    l.labelWidth = width - l.unitWidth - l.valueWidth;
    for (const Row& r : t.rows) {
        RowLayout row;
        row.label = linesOf(labelFont(), qs(r.label), l.labelWidth - 2 * kCellPadding);
        row.unit = qs(r.unit);
        const QString value = qs(r.value);
        row.value =
            steppedDown(valueFont(), kLeastValuePoints * kPoint, value, l.valueWidth - 2 * kCellPadding);
        if (QFontMetricsF(row.value).horizontalAdvance(value) <= l.valueWidth - 2 * kCellPadding) {
            row.valueLines = {value};
        } else {
            row.ownLines = true;
            row.valueLines = linesOf(row.value, value, width - 2 * kCellPadding);
        }
        row.height = rowHeight(row);
        l.rows.push_back(std::move(row));
    }
    return l;
}

void paintTitleRow(QPainter& p, QRectF row, const QString& title) {
    p.save();
    p.fillRect(row, kHeaderFill);
    p.setPen(kInk);
    p.setFont(reportFont(9, true));
    p.drawText(row.adjusted(kCellPadding, 0, -kCellPadding, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(QPen(kRule, 0.6 * kPoint));
    p.drawLine(row.bottomLeft(), row.bottomRight());
    p.restore();
}

void paintRow(QPainter& p, QRectF row, const TableLayout& t, const RowLayout& r) {
    p.save();
    p.setPen(kInk);
    double y = row.top();
    if (!r.label.isEmpty()) {
        const double labelLine = QFontMetricsF(labelFont()).lineSpacing();
        const double firstLine = r.ownLines ? r.label.size() * labelLine + 2 * kPoint
                                            : std::max(kRowHeight, r.label.size() * labelLine + 2 * kPoint);
        p.setFont(labelFont());
        double ly = y + (firstLine - r.label.size() * labelLine) / 2;
        for (const QString& line : r.label) {
            p.drawText(QRectF(row.left() + kCellPadding, ly, t.labelWidth - 2 * kCellPadding, labelLine),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, line);
            ly += labelLine;
        }
        if (!r.ownLines) {
            p.setFont(r.value);
            p.drawText(QRectF(row.left() + t.labelWidth, y, t.valueWidth - kCellPadding, firstLine),
                       Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, r.valueLines.value(0));
        }
        p.setFont(labelFont());
        p.drawText(QRectF(row.left() + t.labelWidth + t.valueWidth + kCellPadding, y,
                          t.unitWidth - 2 * kCellPadding, firstLine),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, r.unit);
        y += firstLine;
    }
    if (r.ownLines) {
        const double valueLine = QFontMetricsF(r.value).lineSpacing();
        p.setFont(r.value);
        y += kPoint;
        for (const QString& line : r.valueLines) {
            p.drawText(QRectF(row.left() + kCellPadding, y, row.width() - 2 * kCellPadding, valueLine),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, line);
            y += valueLine;
        }
    }
    p.setPen(QPen(kRule, 0.25 * kPoint));
    p.drawLine(row.bottomLeft(), row.bottomRight());
    p.restore();
}

void paintTable(QPainter& p, QRectF box, const TableLayout& t) {
    QRectF row(box.left(), box.top(), box.width(), kRowHeight);
    paintTitleRow(p, row, t.title);
    double y = box.top() + kRowHeight;
    for (const RowLayout& r : t.rows) {
        paintRow(p, QRectF(box.left(), y, box.width(), r.height), t, r);
        y += r.height;
    }
}

// A row too tall for a page, cut between the lines of its value into pieces that each fit one.
std::vector<RowLayout> piecesOf(const RowLayout& r, double pageHeight) {
    if (r.height <= pageHeight || !r.ownLines)
        return {r};
    std::vector<RowLayout> pieces;
    RowLayout piece = r;
    piece.valueLines.clear();
    for (const QString& line : r.valueLines) {
        RowLayout longer = piece;
        longer.valueLines << line;
        if (!piece.valueLines.isEmpty() && rowHeight(longer) > pageHeight) {
            piece.height = rowHeight(piece);
            pieces.push_back(piece);
            piece.label.clear();
            piece.unit.clear();
            piece.valueLines = {line};
        } else {
            piece = std::move(longer);
        }
    }
    piece.height = rowHeight(piece);
    pieces.push_back(std::move(piece));
    return pieces;
}

// Two tables side by side, on one page; tables too tall for that follow one another across the
// page's width, a row at a time, continued on the next page where a page ends.
void addTables(std::vector<Block>& blocks, const Table* left, const Table* right, double width,
               double pageHeight) {
    const double half = (width - kColumnGap) / 2;
    auto a = std::make_shared<TableLayout>(layoutOf(*left, half));
    auto b = right ? std::make_shared<TableLayout>(layoutOf(*right, half)) : nullptr;
    const double height = std::max(a->height(), b ? b->height() : 0.0);
    const bool oneLineEach = [&] {
        for (const auto* t : {a.get(), b.get()})
            if (t)
                for (const RowLayout& r : t->rows)
                    if (r.ownLines)
                        return false;
        return true;
    }();
    if (height <= pageHeight && (oneLineEach || !b)) {
        blocks.push_back(
            {height, [a, b, half](QPainter& p, QRectF box) {
                 paintTable(p, QRectF(box.left(), box.top(), half, a->height()), *a);
                 if (b)
                     paintTable(p, QRectF(box.left() + half + kColumnGap, box.top(), half, b->height()), *b);
             }});
        return;
    }
    for (const Table* t : {left, right}) {
        if (!t)
            continue;
        auto whole = std::make_shared<TableLayout>(layoutOf(*t, width));
        blocks.push_back(
            {kRowHeight, [whole](QPainter& p, QRectF box) { paintTitleRow(p, box, whole->title); }, true});
        for (const RowLayout& r : whole->rows)
            for (RowLayout& piece : piecesOf(r, pageHeight)) {
                auto row = std::make_shared<RowLayout>(std::move(piece));
                blocks.push_back({row->height,
                                  [whole, row](QPainter& p, QRectF box) { paintRow(p, box, *whole, *row); },
                                  false, 0, 0});
            }
        blocks.back().gapAfter = kGap;
    }
}

Block headingBlock(const QString& text) {
    return {18 * kPoint,
            [text](QPainter& p, QRectF box) {
                p.save();
                p.setPen(kTitleInk);
                p.setFont(reportFont(12, true));
                p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
                p.setPen(QPen(kTitleInk, 0.8 * kPoint));
                p.drawLine(QPointF(box.left(), box.bottom() - 3 * kPoint),
                           QPointF(box.right(), box.bottom() - 3 * kPoint));
                p.restore();
            },
            true};
}

// A note under its title, wrapped (a word too long for a line broken anywhere); a note too long for
// a page goes on over the next, its title repeated.
void addNote(std::vector<Block>& blocks, const Note& n, double width, double pageHeight) {
    const QString title = qs(n.title);
    const double textWidth = width - 2 * kCellPadding - 3 * kPoint;
    const QFont font = textFont();
    const double line = QFontMetricsF(font).lineSpacing();
    const QStringList lines = linesOf(font, qs(n.text), textWidth);
    const auto most =
        std::max<qsizetype>(1, static_cast<qsizetype>((pageHeight - 14 * kPoint - kCellPadding) / line));
    for (qsizetype first = 0; first < std::max<qsizetype>(1, lines.size()); first += most) {
        const QStringList piece = lines.mid(first, most);
        const double height = 14 * kPoint + static_cast<double>(piece.size()) * line + kCellPadding;
        blocks.push_back({height, [title, piece, textWidth, font, line](QPainter& p, QRectF box) {
                              p.save();
                              p.fillRect(box, kNoteFill);
                              p.fillRect(QRectF(box.left(), box.top(), 3 * kPoint, box.height()), kTitleInk);
                              const double left = box.left() + 3 * kPoint + kCellPadding;
                              p.setPen(kTitleInk);
                              p.setFont(reportFont(9, true));
                              p.drawText(QRectF(left, box.top() + 2 * kPoint, textWidth, 12 * kPoint),
                                         Qt::AlignLeft | Qt::AlignVCenter, title);
                              p.setPen(kInk);
                              p.setFont(font);
                              double y = box.top() + 14 * kPoint;
                              for (const QString& text : piece) {
                                  p.drawText(QRectF(left, y, textWidth, line),
                                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
                                  y += line;
                              }
                              p.restore();
                          }});
    }
}

// A figure too long for its value cell at the drawing's figure size, even stepped down to
// kLeastFigurePoints, is not broken inside the cell, where it would run into the picture and read
// poorly: the cell shows a mark, "(1)", and the figure stands whole on a line of its own under the
// drawing, in the report's text, named by the caption and unit the drawing writes around the cell.
struct DrawnFigure {
    int id;       // the value cell
    QFont font;   // the cell's font, stepped down where the figure needs it
    QString text; // the figure, or the mark standing for it
};

struct DrawingLayout {
    std::vector<DrawnFigure> figures;
    QStringList lines; // under the drawing: the figures the marks stand for
};

QFont cellFont(const screens::ControlDef& c) {
    QFont font = twipsFont(c.font.points, c.font.bold, c.font.italic, kCaptionFamily);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

DrawingLayout layoutOf(const Drawing& d, double width) {
    const screens::ControlDef& panel = d.state.control(d.panel);
    const std::vector<CellWords> words =
        cellWords(d.state.def().id, d.panel, QSizeF(panel.place.width, panel.place.height));
    DrawingLayout l;
    int marks = 0;
    for (int id = 0; id < d.state.size(); ++id) {
        const screens::ControlDef& c = d.state.control(id);
        if (c.parent != d.panel || c.kind != screens::Kind::Label || !d.state[id].shown ||
            d.state[id].text.empty())
            continue;
        const QString text = qs(d.state[id].text);
        const QFont font = cellFont(c);
        if (c.wrap) {
            l.figures.push_back({id, font, text});
            continue;
        }
        const double cellWidth = c.place.width;
        const QFont stepped =
            steppedDown(font, kLeastFigurePoints * 20 /* twips to the point */, text, cellWidth);
        if (QFontMetricsF(stepped).horizontalAdvance(text) <= cellWidth) {
            l.figures.push_back({id, stepped, text});
            continue;
        }
        const QString mark = QStringLiteral("(%1)").arg(qs(core::text(++marks)));
        l.figures.push_back({id, font, mark});
        const QRectF cell(c.place.left, c.place.top, c.place.width, c.place.height);
        const auto said =
            std::find_if(words.begin(), words.end(), [&](const CellWords& w) { return w.cell == cell; });
        const QString caption =
            said != words.end() && !said->caption.isEmpty()
                ? said->caption
                : QString::fromUtf8(c.caption.data(), static_cast<qsizetype>(c.caption.size()));
        const QString unit = said != words.end() ? said->unit : QString();
        l.lines << linesOf(textFont(),
                           mark + QLatin1Char(' ') + caption + QStringLiteral(": ") + text +
                               (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit),
                           width);
    }
    return l;
}

double linesHeight(const DrawingLayout& l) {
    return l.lines.isEmpty() ? 0 : kCellPadding + l.lines.size() * QFontMetricsF(textFont()).lineSpacing();
}

// The drawing as the window paints it, picture and value cells, scaled to the width given (and,
// on a page too short for it, to the page's height); under it the figures its marks stand for.
void paintDrawing(QPainter& p, QRectF box, const Drawing& d, const DrawingLayout& l) {
    const screens::ControlDef& panel = d.state.control(d.panel);
    const QSizeF twips(panel.place.width, panel.place.height);
    const double pictureHeight = box.height() - linesHeight(l);
    const double scale = std::min(box.width() / twips.width(), pictureHeight / twips.height());
    const QRectF drawn(box.left() + (box.width() - twips.width() * scale) / 2, box.top(),
                       twips.width() * scale, twips.height() * scale);
    p.save();
    p.fillRect(drawn, Qt::white);
    p.translate(drawn.topLeft());
    p.scale(scale, scale);
    p.setClipRect(QRectF(QPointF(0, 0), twips));
    paintBackground(p, d.state.def().id, d.panel, twips);
    // The value cells lie over the picture as the window lays its labels over it.
    for (const DrawnFigure& f : l.figures) {
        const screens::ControlDef& c = d.state.control(f.id);
        p.setPen(c.ink == screens::kSystemColour ? QColor(Qt::black)
                                                 : QColor::fromRgb(static_cast<QRgb>(c.ink)));
        p.setFont(f.font);
        p.drawText(QRectF(c.place.left, c.place.top, c.place.width, c.place.height),
                   static_cast<int>(alignmentOf(c)) | (c.wrap ? Qt::TextWordWrap : 0), f.text);
    }
    p.restore();
    p.save();
    p.setPen(QPen(kRule, 0.6 * kPoint));
    p.drawRect(drawn);
    p.setPen(kInk);
    p.setFont(textFont());
    const double line = QFontMetricsF(textFont()).lineSpacing();
    double y = drawn.bottom() + kCellPadding;
    for (const QString& text : l.lines) {
        p.drawText(QRectF(box.left(), y, box.width(), line),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
        y += line;
    }
    p.restore();
}

Block drawingBlock(const Drawing& d, double width, double pageHeight) {
    const screens::ControlDef& panel = d.state.control(d.panel);
    auto layout = std::make_shared<const DrawingLayout>(layoutOf(d, width));
    const double lines = linesHeight(*layout);
    const double picture = std::min(width * panel.place.height / panel.place.width, pageHeight - lines);
    // Shrunk to three quarters of the page's width at most, its figures stay legible on paper.
    return {picture + lines, [&d, layout](QPainter& p, QRectF box) { paintDrawing(p, box, d, *layout); },
            false, 0.75 * picture + lines};
}

// The title block: what the report is of; then, as a table, who made it, from which file, and when.
Block titleBlock(const ReportContents& c, double width) {
    return {52 * kPoint - 6 * kPoint,
            [width, title = qs(c.title), subject = qs(c.subject)](QPainter& p, QRectF box) {
                p.save();
                p.setPen(kTitleInk);
                p.setFont(reportFont(18, true));
                p.drawText(QRectF(box.left(), box.top(), width, 24 * kPoint),
                           Qt::AlignLeft | Qt::AlignVCenter, title);
                p.setPen(kInk);
                p.setFont(reportFont(11));
                p.drawText(QRectF(box.left(), box.top() + 24 * kPoint, width, 16 * kPoint),
                           Qt::AlignLeft | Qt::AlignVCenter, subject);
                p.restore();
            }};
}

Table factsOf(const ReportHeading& h, const ReportContents& c) {
    const auto orNot = [](const QString& s, const char* missing) {
        return (s.isEmpty() ? QString::fromLatin1(missing) : s).toStdString();
    };
    return {"Design",
            {{"Plot", orNot(h.plotName, "(not named)"), ""},
             {"Design file", orNot(h.file, "(not saved)"), ""},
             {"Saved", orNot(h.savedAt, "(not saved)"), ""},
             {"Report made", h.madeAt.toStdString(), ""},
             {"Program", h.program.toStdString(), ""},
             {"Window", c.window, ""}}};
}

void paintFooter(QPainter& p, QRectF page, const ReportHeading& h, int number, int count) {
    const QRectF footer(page.left(), page.bottom() - kFooterHeight + 8 * kPoint, page.width(),
                        kFooterHeight - 8 * kPoint);
    p.save();
    p.setPen(QPen(kRule, 0.5 * kPoint));
    p.drawLine(footer.topLeft(), footer.topRight());
    p.setPen(kInk);
    p.setFont(reportFont(8));
    const QString pageNumber =
        QString::fromStdString("Page " + core::text(number) + " of " + core::text(count));
    const QString left = h.program + QStringLiteral(" \u2014 design report");
    const QString named = left + QStringLiteral(" \u2014 ") + h.plotName;
    // The plot's name, in the title block whole, stands here only where it fits beside the number.
    const QFontMetricsF metrics(p.font());
    const bool nameFits =
        !h.plotName.isEmpty() &&
        metrics.horizontalAdvance(named) + metrics.horizontalAdvance(pageNumber) + 2 * kGap <= footer.width();
    p.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, nameFits ? named : left);
    p.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, pageNumber);
    p.restore();
}

// --- laying out the pages ----------------------------------------------------------------------------

std::vector<Block> blocksOf(const ReportContents& c, const ReportHeading& h, double width,
                            double pageHeight) {
    std::vector<Block> blocks{titleBlock(c, width)};
    const Table facts = factsOf(h, c);
    addTables(blocks, &facts, nullptr, width, pageHeight);
    for (const Section& s : c.sections) {
        blocks.push_back(headingBlock(qs(s.heading)));
        for (std::size_t i = 0; i < s.tables.size(); i += 2)
            addTables(blocks, &s.tables[i], i + 1 < s.tables.size() ? &s.tables[i + 1] : nullptr, width,
                      pageHeight);
        for (const Note& n : s.notes)
            addNote(blocks, n, width, pageHeight);
        if (s.drawing)
            blocks.push_back(drawingBlock(*s.drawing, width, pageHeight));
    }
    return blocks;
}

struct Placed {
    const Block* block;
    double top;
    double height; // the block's own, or less for a drawing shrunk to end a page
};
using Page = std::vector<Placed>;

// Blocks go down the page one under another; one that does not fit the rest of the page starts the
// next (a heading goes with it), but for a drawing that still fits there somewhat smaller.
std::vector<Page> paginate(const std::vector<Block>& blocks, double pageHeight) {
    std::vector<Page> pages(1);
    double y = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        double needed = b.height;
        if (b.keepWithNext && i + 1 < blocks.size()) {
            const Block& next = blocks[i + 1];
            needed += next.leastHeight > 0 ? next.leastHeight : next.height;
        }
        double height = b.height;
        if (y > 0 && y + needed > pageHeight) {
            if (b.leastHeight > 0 && y + b.leastHeight <= pageHeight) {
                height = pageHeight - y;
            } else {
                pages.emplace_back();
                y = 0;
            }
        }
        pages.back().push_back({&b, y, height});
        y += height + (b.keepWithNext ? 0 : b.gapAfter);
    }
    return pages;
}

} // namespace

QPageLayout reportPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 18, 12),
                       QPageLayout::Millimeter);
}

ReportHeading headingFor(const screens::DesignFileHeader& saved, const QString& file) {
    return {
        .program = QStringLiteral("Contour Trenching %1").arg(QCoreApplication::applicationVersion()),
        .plotName = qs(saved.plotName),
        .file = QFileInfo(file).fileName(),
        .savedAt = qs(saved.savedAt),
        .madeAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate),
    };
}

bool hasReport(const screens::WindowState& window) {
    return contentsOf(window).has_value();
}

void paintDesignReport(QPainter& painter, QPagedPaintDevice& device, const screens::WindowState& window,
                       const ReportHeading& heading) {
    const std::optional<ReportContents> contents = contentsOf(window);
    if (!contents)
        return;
    const double scale = device.logicalDpiX() / (72.0 * kPoint);
    const QRectF page(0, 0, device.width() / scale, device.height() / scale);
    const double bodyHeight = page.height() - kFooterHeight;
    const std::vector<Block> blocks = blocksOf(*contents, heading, page.width(), bodyHeight);
    const std::vector<Page> pages = paginate(blocks, bodyHeight);

    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        if (n > 0)
            device.newPage();
        for (const Placed& placed : pages[n])
            placed.block->paint(painter, QRectF(0, placed.top, page.width(), placed.height));
        paintFooter(painter, page, heading, static_cast<int>(n + 1), static_cast<int>(pages.size()));
    }
    painter.restore();
}

bool writeDesignReportPdf(const screens::WindowState& window, const ReportHeading& heading,
                          const QString& path, QString* error) {
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Cannot write the report %1: %2.").arg(path, why);
        return false;
    };
    if (!hasReport(window))
        return fail(QStringLiteral("this window has no report"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString().toLower());
    {
        QPdfWriter pdf(&file);
        pdf.setPageLayout(reportPageLayout());
        pdf.setResolution(1200);
        pdf.setCreator(heading.program);
        pdf.setTitle(heading.plotName.isEmpty()
                         ? QStringLiteral("Contour trench design report")
                         : QStringLiteral("Contour trench design report: ") + heading.plotName);
        QPainter painter;
        if (!painter.begin(&pdf))
            return fail(QStringLiteral("the PDF could not be started"));
        paintDesignReport(painter, pdf, window, heading);
        painter.end();
    }
    if (!file.commit())
        return fail(file.errorString().toLower());
    return true;
}

} // namespace ui::report
