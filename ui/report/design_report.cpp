#include "ui/report/design_report.h"

#include "core/numbers.h"
#include "screens/documents/design_file.h"
#include "ui/backgrounds.h"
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

// A text cut short with an ellipsis where its cell is too narrow for it, never running into the next.
QString elided(const QFont& font, const QString& text, double width) {
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
}

double wrappedHeight(const QFont& font, double width, const QString& text) {
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

// A piece of a page: its height for the page's width, and how it paints at a place.
struct Block {
    double height = 0;
    std::function<void(QPainter&, QRectF)> paint;
    bool keepWithNext = false; // a heading stays on the page of what it heads
    double leastHeight = 0;    // a drawing may shrink down to this to end a page; 0: it may not
};

// --- the parts of a page ----------------------------------------------------------------------------

// A table of three columns, label, value and unit, under its title.
double tableHeight(const Table& t) {
    return kRowHeight * static_cast<double>(t.rows.size() + 1);
}

void paintTable(QPainter& p, QRectF box, const Table& t) {
    const double unitWidth = 0.14 * box.width();
    const double valueWidth = 0.24 * box.width();
    const double labelWidth = box.width() - unitWidth - valueWidth;
    p.save();
    QRectF row(box.left(), box.top(), box.width(), kRowHeight);
    p.fillRect(row, kHeaderFill);
    p.setPen(kInk);
    p.setFont(reportFont(9, true));
    p.drawText(row.adjusted(kCellPadding, 0, -kCellPadding, 0), Qt::AlignLeft | Qt::AlignVCenter,
               qs(t.title));
    p.setPen(QPen(kRule, 0.6 * kPoint));
    p.drawLine(row.bottomLeft(), row.bottomRight());
    for (const Row& r : t.rows) {
        row.translate(0, kRowHeight);
        p.setPen(kInk);
        const QFont labelFont = reportFont(9);
        const double labelSpace = labelWidth - 2 * kCellPadding;
        p.setFont(labelFont);
        p.drawText(QRectF(row.left() + kCellPadding, row.top(), labelSpace, kRowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, elided(labelFont, qs(r.label), labelSpace));
        p.setFont(reportFont(9, true));
        p.drawText(QRectF(row.left() + labelWidth, row.top(), valueWidth - kCellPadding, kRowHeight),
                   Qt::AlignRight | Qt::AlignVCenter, qs(r.value));
        p.setFont(reportFont(9));
        p.drawText(QRectF(row.left() + labelWidth + valueWidth + kCellPadding, row.top(),
                          unitWidth - 2 * kCellPadding, kRowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, qs(r.unit));
        p.setPen(QPen(kRule, 0.25 * kPoint));
        p.drawLine(row.bottomLeft(), row.bottomRight());
    }
    p.restore();
}

Block tablesBlock(const Table* left, const Table* right, double width) {
    const double half = (width - kColumnGap) / 2;
    const double height = std::max(tableHeight(*left), right ? tableHeight(*right) : 0.0);
    return {height, [left, right, half](QPainter& p, QRectF box) {
                paintTable(p, QRectF(box.left(), box.top(), half, tableHeight(*left)), *left);
                if (right)
                    paintTable(p,
                               QRectF(box.left() + half + kColumnGap, box.top(), half, tableHeight(*right)),
                               *right);
            }};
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

Block noteBlock(const Note& n, double width) {
    const QString title = qs(n.title);
    const QString text = qs(n.text);
    const double textWidth = width - 2 * kCellPadding - 3 * kPoint;
    const double height = 14 * kPoint + wrappedHeight(reportFont(9.5), textWidth, text) + kCellPadding;
    return {height, [title, text, textWidth](QPainter& p, QRectF box) {
                p.save();
                p.fillRect(box, kNoteFill);
                p.fillRect(QRectF(box.left(), box.top(), 3 * kPoint, box.height()), kTitleInk);
                const double left = box.left() + 3 * kPoint + kCellPadding;
                p.setPen(kTitleInk);
                p.setFont(reportFont(9, true));
                p.drawText(QRectF(left, box.top() + 2 * kPoint, textWidth, 12 * kPoint),
                           Qt::AlignLeft | Qt::AlignVCenter, title);
                p.setPen(kInk);
                p.setFont(reportFont(9.5));
                p.drawText(QRectF(left, box.top() + 14 * kPoint, textWidth, box.height() - 14 * kPoint),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
                p.restore();
            }};
}

// The drawing as the window paints it, picture and value cells, scaled to the width given (and,
// on a page too short for it, to the page's height).
void paintDrawing(QPainter& p, QRectF box, const Drawing& d) {
    const screens::ControlDef& panel = d.state.control(d.panel);
    const QSizeF twips(panel.place.width, panel.place.height);
    const double scale = std::min(box.width() / twips.width(), box.height() / twips.height());
    const QRectF drawn(box.left() + (box.width() - twips.width() * scale) / 2, box.top(),
                       twips.width() * scale, twips.height() * scale);
    p.save();
    p.fillRect(drawn, Qt::white);
    p.translate(drawn.topLeft());
    p.scale(scale, scale);
    p.setClipRect(QRectF(QPointF(0, 0), twips));
    paintBackground(p, d.state.def().id, d.panel, twips);
    // The value cells lie over the picture as the window lays its labels over it.
    for (int id = 0; id < d.state.size(); ++id) {
        const screens::ControlDef& c = d.state.control(id);
        if (c.parent != d.panel || c.kind != screens::Kind::Label || !d.state[id].shown ||
            d.state[id].text.empty())
            continue;
        QFont font = twipsFont(c.font.points, c.font.bold, c.font.italic, kCaptionFamily);
        font.setHintingPreference(QFont::PreferNoHinting);
        p.setFont(font);
        p.setPen(c.ink == screens::kSystemColour ? QColor(Qt::black)
                                                 : QColor::fromRgb(static_cast<QRgb>(c.ink)));
        // Aligned as the window's labels are.
        const int flags = static_cast<int>(alignmentOf(c)) | (c.wrap ? Qt::TextWordWrap : Qt::TextDontClip);
        p.drawText(QRectF(c.place.left, c.place.top, c.place.width, c.place.height), flags,
                   qs(d.state[id].text));
    }
    p.restore();
    p.save();
    p.setPen(QPen(kRule, 0.6 * kPoint));
    p.drawRect(drawn);
    p.restore();
}

Block drawingBlock(const Drawing& d, double width, double pageHeight) {
    const screens::ControlDef& panel = d.state.control(d.panel);
    const double height = std::min(width * panel.place.height / panel.place.width, pageHeight);
    // Shrunk to three quarters of the page's width at most, its figures stay legible on paper.
    return {height, [&d](QPainter& p, QRectF box) { paintDrawing(p, box, d); }, false, 0.75 * height};
}

// The title block: what the report is of, then who made it, from which file, and when.
Block titleBlock(const ReportHeading& h, const ReportContents& c, double width) {
    const auto orNot = [](const QString& s, const char* missing) {
        return s.isEmpty() ? QString::fromLatin1(missing) : s;
    };
    const QString facts[][2] = {
        {QStringLiteral("Plot"), orNot(h.plotName, "(not named)")},
        {QStringLiteral("Design file"), orNot(h.file, "(not saved)")},
        {QStringLiteral("Saved"), orNot(h.savedAt, "(not saved)")},
        {QStringLiteral("Report made"), h.madeAt},
        {QStringLiteral("Program"), h.program},
        {QStringLiteral("Window"), qs(c.window)},
    };
    const double factRow = 14 * kPoint;
    const double height = 52 * kPoint + 3 * factRow;
    return {
        height,
        [facts, width, factRow, title = qs(c.title), subject = qs(c.subject)](QPainter& p, QRectF box) {
            p.save();
            p.setPen(kTitleInk);
            p.setFont(reportFont(18, true));
            p.drawText(QRectF(box.left(), box.top(), width, 24 * kPoint), Qt::AlignLeft | Qt::AlignVCenter,
                       title);
            p.setPen(kInk);
            p.setFont(reportFont(11));
            p.drawText(QRectF(box.left(), box.top() + 24 * kPoint, width, 16 * kPoint),
                       Qt::AlignLeft | Qt::AlignVCenter, subject);
            const double top = box.top() + 46 * kPoint;
            const QRectF grid(box.left(), top, width, 3 * factRow);
            p.setPen(QPen(kRule, 0.6 * kPoint));
            p.drawRect(grid);
            const double half = width / 2;
            const double nameWidth = 62 * kPoint;
            for (int i = 0; i < 6; ++i) {
                const double x = box.left() + (i % 2) * half;
                const double y = top + (i / 2) * factRow;
                p.setPen(kInk);
                p.setFont(reportFont(8.5, true));
                p.drawText(QRectF(x + kCellPadding, y, nameWidth, factRow), Qt::AlignLeft | Qt::AlignVCenter,
                           facts[i][0]);
                const QFont valueFont = reportFont(8.5);
                const double valueSpace = half - nameWidth - kCellPadding;
                p.setFont(valueFont);
                p.drawText(QRectF(x + nameWidth, y, valueSpace, factRow), Qt::AlignLeft | Qt::AlignVCenter,
                           elided(valueFont, facts[i][1], valueSpace));
            }
            p.setPen(QPen(kRule, 0.25 * kPoint));
            for (int i = 1; i < 3; ++i)
                p.drawLine(QPointF(grid.left(), top + i * factRow), QPointF(grid.right(), top + i * factRow));
            p.drawLine(QPointF(grid.left() + half, grid.top()), QPointF(grid.left() + half, grid.bottom()));
            p.restore();
        }};
}

void paintFooter(QPainter& p, QRectF page, const ReportHeading& h, int number, int count) {
    const QRectF footer(page.left(), page.bottom() - kFooterHeight + 8 * kPoint, page.width(),
                        kFooterHeight - 8 * kPoint);
    p.save();
    p.setPen(QPen(kRule, 0.5 * kPoint));
    p.drawLine(footer.topLeft(), footer.topRight());
    p.setPen(kInk);
    p.setFont(reportFont(8));
    QString left = h.program + QStringLiteral(" \u2014 design report");
    if (!h.plotName.isEmpty())
        left += QStringLiteral(" \u2014 ") + h.plotName;
    p.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, left);
    p.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString("Page " + core::text(number) + " of " + core::text(count)));
    p.restore();
}

// --- laying out the pages ----------------------------------------------------------------------------

std::vector<Block> blocksOf(const ReportContents& c, const ReportHeading& h, double width,
                            double pageHeight) {
    std::vector<Block> blocks{titleBlock(h, c, width)};
    for (const Section& s : c.sections) {
        blocks.push_back(headingBlock(qs(s.heading)));
        for (std::size_t i = 0; i < s.tables.size(); i += 2)
            blocks.push_back(
                tablesBlock(&s.tables[i], i + 1 < s.tables.size() ? &s.tables[i + 1] : nullptr, width));
        for (const Note& n : s.notes)
            blocks.push_back(noteBlock(n, width));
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
        y += height + (b.keepWithNext ? 0 : kGap);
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
