#include "manual_writer.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace manual {
namespace {

// Layout units are CSS pixels (1/96 inch), so the chapters' px lengths mean what they say on
// paper; the text itself stays vector in the PDF.
constexpr int kResolution = 96;
const QMarginsF kPageMarginsMm{20, 18, 20, 14};
constexpr qreal kFooterHeight = 34;
constexpr qreal kPageTopMargin = 8;
// A picture with its caption stays well inside one page, so it can always move whole to the next.
constexpr qreal kMostPictureHeightShare = 0.7;
constexpr int kPictureFrame = 2; // picture pixels
// A picture printed smaller than this share of its size on a 96 dpi screen (more than 137 of its
// pixels an inch) has labels too small to read on paper: the shot must take a smaller part of the
// window instead.
constexpr qreal kLeastPictureScale = 0.7;
const QColor kPictureFrameColour(0x8a, 0xa3, 0x99);

// The look of every manual; the chapters carry structure only (h1 chapter, h2 section, h3,
// p, ul, table with thead, and the classes formula, note and example).
const char* const kStyleSheet = R"css(
body { font-family: 'Liberation Serif'; font-size: 11pt; color: #1a1a1a; }
p { margin-top: 0px; margin-bottom: 7px; line-height: 125%; }
li { margin-bottom: 3px; line-height: 120%; }
ul, ol { margin-top: 0px; margin-bottom: 7px; }
h1 { font-family: 'Liberation Sans'; font-size: 20pt; font-weight: bold; color: #1d4e3a;
     margin-top: 0px; margin-bottom: 16px; page-break-before: always; }
h2 { font-family: 'Liberation Sans'; font-size: 13.5pt; font-weight: bold; color: #1d4e3a;
     margin-top: 16px; margin-bottom: 7px; }
h3 { font-family: 'Liberation Sans'; font-size: 11.5pt; font-weight: bold; color: #333333;
     margin-top: 12px; margin-bottom: 5px; }
table { margin-top: 4px; margin-bottom: 10px; border-collapse: collapse; }
th { font-family: 'Liberation Sans'; font-size: 9.5pt; font-weight: bold; background-color: #dde9e2;
     border: 1px solid #8aa399; padding: 3px; text-align: left; }
td { font-family: 'Liberation Sans'; font-size: 9.5pt; border: 1px solid #8aa399; padding: 3px; }
p.formula { font-family: 'Liberation Serif'; font-size: 11.5pt; margin-left: 28px; margin-top: 4px;
            margin-bottom: 9px; }
p.note { font-family: 'Liberation Sans'; font-size: 9.5pt; background-color: #fbf4dc;
         margin-left: 10px; margin-right: 10px; padding: 4px; }
p.example { font-family: 'Liberation Sans'; font-size: 9.5pt; background-color: #eef3f8;
            margin-left: 10px; margin-right: 10px; padding: 4px; }
p.message { font-family: 'Liberation Sans'; font-size: 9.5pt; margin-left: 28px; }
p.cover-space { font-size: 60pt; margin: 0px; }
td.cover-band { background-color: #1d4e3a; border: none; font-size: 4pt; padding: 0px; }
p.cover-title { font-family: 'Liberation Sans'; font-size: 30pt; font-weight: bold; color: #1d4e3a;
                margin-top: 24px; margin-bottom: 10px; }
p.cover-subtitle { font-family: 'Liberation Sans'; font-size: 18pt; color: #333333; margin-bottom: 40px; }
p.cover { font-family: 'Liberation Sans'; font-size: 11pt; color: #333333; }
p.contents-title { font-family: 'Liberation Sans'; font-size: 20pt; font-weight: bold; color: #1d4e3a;
                   margin-bottom: 16px; page-break-before: always; }
td.toc-chapter { font-weight: bold; border: none; padding-top: 6px; }
td.toc-section { border: none; padding-left: 22px; }
td.toc-page { border: none; text-align: right; }
p.figure { font-family: 'Liberation Sans'; font-size: 9pt; color: #333333; text-align: center; line-height: 100%;
           margin-top: 6px; margin-bottom: 12px; }
td.toc-chapter-page { font-weight: bold; border: none; padding-top: 6px; text-align: right; }
)css";

struct Heading {
    int level = 1;
    QString number;
    QString text;
};

using Pictures = QHash<QString, QImage>; // by the name after "shot:"

struct Source {
    QString titlePage;
    QStringList chapters;    // bodies with numbered headings and placed pictures
    QList<Heading> headings; // in reading order
    Pictures pictures;
};

/// Serves the pictures of the chapters to the layout from memory.
class ManualDocument : public QTextDocument {
  public:
    explicit ManualDocument(const Pictures& pictures) : pictures_(pictures) {}

  protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource && name.scheme() == QLatin1String("shot"))
            return pictures_.value(name.path());
        return QTextDocument::loadResource(type, name);
    }

  private:
    const Pictures& pictures_;
};

QString readFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

/// The part of an HTML file between <body> and </body>, or the whole file when it has no body.
QString bodyOf(const QString& html) {
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = body.match(html);
    return match.hasMatch() ? match.captured(1) : html;
}

QString plainText(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

/// A table that opens with a row of header cells (th) but no thead gets that row as its thead, so the
/// layout repeats it on every page the table continues on.
QString markHeaderRows(const QString& body) {
    static const QRegularExpression headerRow(
        QStringLiteral("(<table\\b[^>]*>\\s*)(<tr\\b[^>]*>\\s*(?:<th\\b[^>]*>(?:(?!</t[hd]\\s*>).)*</"
                       "th\\s*>\\s*)+</tr\\s*>)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString marked = body;
    marked.replace(headerRow, QStringLiteral("\\1<thead>\\2</thead>"));
    return marked;
}

/// Writes the chapter and section numbers ("3", "3.2") in front of the h1 and h2 headings of one
/// chapter and collects them for the contents; chapterNumber runs on from chapter to chapter.
QString numberHeadings(const QString& body, int& chapterNumber, QList<Heading>& headings) {
    static const QRegularExpression heading(QStringLiteral("<h([12])(\\b[^>]*)>(.*?)</h\\1\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    QString numbered;
    qsizetype copiedUpTo = 0;
    int section = 0;
    for (const QRegularExpressionMatch& match : heading.globalMatch(body)) {
        const int level = match.captured(1).toInt();
        if (level == 1) {
            ++chapterNumber;
            section = 0;
        } else {
            ++section;
        }
        const QString number = level == 1 ? QString::number(chapterNumber)
                                          : QStringLiteral("%1.%2").arg(chapterNumber).arg(section);
        headings.append({level, number, plainText(match.captured(3))});
        numbered += body.mid(copiedUpTo, match.capturedStart() - copiedUpTo);
        numbered += QStringLiteral("<h%1%2>%3&nbsp;&nbsp;%4</h%1>")
                        .arg(level)
                        .arg(match.captured(2), number, match.captured(3));
        copiedUpTo = match.capturedEnd();
    }
    return numbered + body.mid(copiedUpTo);
}

/// The size a picture is shown at: the page width, or less when it would be too tall to share a page
/// with its caption; the aspect ratio is kept.
QSizeF shownSize(const QImage& picture, const QSizeF& body) {
    const qreal scale =
        std::min(body.width() / picture.width(), kMostPictureHeightShare * body.height() / picture.height());
    return QSizeF(picture.size()) * scale;
}

bool isPlainPictureName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*\\.png$"));
    return plain.match(name).hasMatch();
}

/// A picture of a window framed with a thin line, so that its white parts stand apart from the page.
QImage framed(const QImage& picture) {
    QImage frame(picture.size() + QSize(2 * kPictureFrame, 2 * kPictureFrame), QImage::Format_RGB32);
    frame.fill(kPictureFrameColour);
    QPainter painter(&frame);
    painter.drawImage(kPictureFrame, kPictureFrame, picture);
    return frame;
}

/// Reads the picture a placeholder names into pictures; false, with the reason, when it cannot.
bool readPicture(const QString& name, const QString& chapterPath, const QString& picturesDir,
                 Pictures& pictures, QString* error) {
    if (!isPlainPictureName(name)) {
        *error =
            QStringLiteral("%1: shot:%2 is not a plain picture name (letters, digits, '.', '_', '-'; .png)")
                .arg(chapterPath, name);
        return false;
    }
    if (picturesDir.isEmpty()) {
        *error = QStringLiteral("%1 shows the picture %2, but no pictures directory was given")
                     .arg(chapterPath, name);
        return false;
    }
    if (pictures.contains(name))
        return true;
    const QImage picture(picturesDir + QLatin1Char('/') + name);
    if (picture.isNull()) {
        *error = QStringLiteral("missing picture %1 (shown by %2, looked for in %3)")
                     .arg(name, chapterPath, picturesDir);
        return false;
    }
    pictures.insert(name, framed(picture));
    return true;
}

/// Replaces each placeholder <img src="shot:NAME.png" alt="CAPTION"> of a chapter by the picture,
/// scaled for the page, with its caption "Figure C.N. CAPTION" beneath it in the same paragraph, so
/// that the two stay together.
QString placePictures(const QString& body, int chapterNumber, const QString& chapterPath,
                      const QString& picturesDir, const QSizeF& pageBody, Pictures& pictures,
                      QString* error) {
    static const QRegularExpression placeholder(
        QStringLiteral("<img\\b[^>]*\\bsrc\\s*=\\s*[\"']shot:([^\"']*)[\"'][^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression alt(QStringLiteral("\\balt\\s*=\\s*\"([^\"]*)\""),
                                        QRegularExpression::CaseInsensitiveOption);
    QString placed;
    qsizetype copiedUpTo = 0;
    int figure = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(body)) {
        const QString name = match.captured(1);
        if (!readPicture(name, chapterPath, picturesDir, pictures, error))
            return {};
        const QSizeF size = shownSize(pictures.value(name), pageBody);
        const qreal scale = size.width() / pictures.value(name).width();
        if (scale < kLeastPictureScale) {
            *error = QStringLiteral("%1: the picture %2 (%3 by %4 pixels) would be printed at %5 % of its "
                                    "size, below %6 %: let its shot take only the part of the window the "
                                    "text speaks of (shot WINDOW FILE.png X Y WIDTH HEIGHT)")
                         .arg(chapterPath, name)
                         .arg(pictures.value(name).width())
                         .arg(pictures.value(name).height())
                         .arg(qRound(100 * scale))
                         .arg(qRound(100 * kLeastPictureScale));
            return {};
        }
        const QString caption = alt.match(match.captured(0)).captured(1);
        placed += body.mid(copiedUpTo, match.capturedStart() - copiedUpTo);
        placed += QStringLiteral("<p class=\"figure\"><img src=\"shot:%1\" width=\"%2\" height=\"%3\"><br>"
                                 "<b>Figure %4.%5.</b> %6</p>")
                      .arg(name)
                      .arg(size.width(), 0, 'f', 2)
                      .arg(size.height(), 0, 'f', 2)
                      .arg(chapterNumber)
                      .arg(++figure)
                      .arg(caption);
        copiedUpTo = match.capturedEnd();
    }
    return placed + body.mid(copiedUpTo);
}

QString contentsHtml(const QList<Heading>& headings, const QList<int>& pages) {
    QString rows;
    for (qsizetype i = 0; i < headings.size(); ++i) {
        const Heading& h = headings[i];
        const bool chapter = h.level == 1;
        rows += QStringLiteral("<tr><td class=\"%1\">%2&nbsp;&nbsp;%3</td><td class=\"%4\" "
                               "width=\"40\">%5</td></tr>\n")
                    .arg(chapter ? QStringLiteral("toc-chapter") : QStringLiteral("toc-section"), h.number,
                         h.text.toHtmlEscaped(),
                         chapter ? QStringLiteral("toc-chapter-page") : QStringLiteral("toc-page"),
                         QString::number(pages.value(i)));
    }
    return QStringLiteral("<p class=\"contents-title\">Contents</p>\n"
                          "<table width=\"100%\" cellspacing=\"0\" style=\"border: none\">\n%1</table>\n")
        .arg(rows);
}

QString assemble(const Source& source, const QList<int>& pages) {
    return QStringLiteral("<html><body>%1\n%2\n%3</body></html>")
        .arg(source.titlePage, contentsHtml(source.headings, pages), source.chapters.join(QLatin1Char('\n')));
}

/// The page (counted from 1) on which a laid-out block starts.
int pageOf(const QTextBlock& block) {
    const QTextDocument* document = block.document();
    // Positions of blocks inside tables are relative to their cell; the layout knows the way out.
    const QTextLayout* layout = block.layout();
    const qreal top = document->documentLayout()->blockBoundingRect(block).top() +
                      (layout->lineCount() > 0 ? layout->lineAt(0).y() : 0);
    return static_cast<int>(top / document->pageSize().height()) + 1;
}

/// A heading left alone at the foot of a page moves to the top of the next page, with its text.
bool keepHeadingsWithNext(QTextDocument& document) {
    document.documentLayout()->documentSize(); // the layout is lazy: finish it before reading positions
    bool moved = false;
    for (QTextBlock block = document.begin(); block.isValid() && block.next().isValid();
         block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || pageOf(block) == pageOf(block.next()))
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
        document.documentLayout()->documentSize();
        moved = true;
    }
    return moved;
}

/// The page (counted from 1) on which one line of a laid-out block stands.
int pageOfLine(const QTextBlock& block, const QTextLine& line) {
    const QTextDocument* document = block.document();
    const qreal top = document->documentLayout()->blockBoundingRect(block).top() + line.y();
    return static_cast<int>(top / document->pageSize().height()) + 1;
}

/// Whether a line of a laid-out block runs over the foot of the page it starts on.
bool crossesPageFoot(const QTextBlock& block, const QTextLine& line) {
    const QTextDocument* document = block.document();
    const qreal top = document->documentLayout()->blockBoundingRect(block).top() + line.y();
    const qreal pageHeight = document->pageSize().height();
    return static_cast<int>(top / pageHeight) != static_cast<int>((top + line.height()) / pageHeight);
}

/// The first line of a block that does not stand wholly on the block's first page, or -1.
int firstLineOffFirstPage(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    if (block.length() <= 1 || layout->lineCount() == 0)
        return -1; // an empty paragraph draws nothing
    const int firstPage = pageOfLine(block, layout->lineAt(0));
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (pageOfLine(block, line) != firstPage || crossesPageFoot(block, line))
            return i;
    }
    return -1;
}

/// Whether a block shows a picture (a figure with its caption).
bool holdsPicture(const QTextBlock& block) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
        if (fragment.fragment().charFormat().isImageFormat())
            return true;
    return false;
}

/// Moves a paragraph to the top of the next page. A table right before it loses its bottom margin:
/// the layout counts the next page from the end of that margin, so a margin that ran onto the next page
/// would leave that page empty.
void breakPageBefore(const QTextBlock& block) {
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
    if (!QTextCursor(block).currentTable())
        if (QTextTable* table = QTextCursor(block.previous()).currentTable()) {
            QTextTableFormat tableFormat = table->format();
            tableFormat.setBottomMargin(0);
            table->setFormat(tableFormat);
        }
}

/// The first of the empty paragraphs right before a block (the one the layout puts after a table, say),
/// or the block itself: a page break goes before them, so that none of them is left to start a page of
/// its own and push the block one page further.
QTextBlock withEmptyParagraphsBefore(QTextBlock block) {
    while (block.previous().isValid() && block.previous().length() <= 1 &&
           !QTextCursor(block.previous()).currentTable())
        block = block.previous();
    return block;
}

/// Ends a paragraph at its last line on one page and carries on with a new paragraph that starts
/// with its first line on the next page. The line breaks stay where they were: the margins between
/// the two halves are dropped, and a list item's second half keeps the item's indent without a
/// second bullet.
void splitBlockBeforeLine(QTextBlock block, int lineIndex) {
    const int splitAt = block.position() + block.layout()->lineAt(lineIndex).textStart();
    QTextCursor cursor(block);
    cursor.setPosition(splitAt);
    cursor.insertBlock();

    QTextBlockFormat upper = block.blockFormat();
    upper.setBottomMargin(0);
    QTextCursor(block).setBlockFormat(upper);

    QTextBlock lowerBlock = block.next();
    if (QTextList* list = lowerBlock.textList())
        list->remove(lowerBlock); // adds the list's indent to the block's own
    QTextBlockFormat lower = lowerBlock.blockFormat();
    lower.setTopMargin(0);
    lower.setTextIndent(0);
    lower.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    lower.setHeadingLevel(0);
    QTextCursor(lowerBlock).setBlockFormat(lower);
}

/// A paragraph that runs over a page break becomes two paragraphs, one on each page. Drawing a page
/// draws every paragraph that reaches into it, and Qt draws such a paragraph from the line before
/// the page's first one on: a clip hides that line, but it stays in the text layer, so a search or
/// a copy would find the last line of a page twice.
bool splitBlocksAtPageBreaks(QTextDocument& document) {
    document.documentLayout()->documentSize();
    bool changed = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int line = firstLineOffFirstPage(block);
        if (line < 0)
            continue;
        if (line == 0 || holdsPicture(block)) // a picture and its caption are never parted
            breakPageBefore(withEmptyParagraphsBefore(block));
        else
            splitBlockBeforeLine(block, line);
        document.documentLayout()->documentSize();
        changed = true;
    }
    return changed;
}

std::pair<int, int> pagesOfBlock(const QTextBlock& block);

/// A list parted by a page break keeps at least two of its items on each page: a first item alone at
/// the foot of a page moves to the next, and so does the item before a last item alone at the top of
/// one. A list of two items moves whole.
bool keepListItemsTogether(QTextDocument& document) {
    document.documentLayout()->documentSize();
    QHash<const QTextList*, QList<QTextBlock>> items;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (const QTextList* list = block.textList(); list && block.length() > 1)
            items[list].append(block);
    bool moved = false;
    for (const QList<QTextBlock>& blocks : std::as_const(items)) {
        if (blocks.size() < 2)
            continue;
        const int firstPage = pagesOfBlock(blocks.first()).first;
        const int secondPage = pagesOfBlock(blocks[1]).first;
        const int lastPage = pagesOfBlock(blocks.last()).first;
        const int beforeLastPage = pagesOfBlock(blocks[blocks.size() - 2]).first;
        if (firstPage != secondPage)
            breakPageBefore(blocks.first());
        else if (lastPage != beforeLastPage)
            breakPageBefore(blocks[blocks.size() - 2]);
        else
            continue;
        document.documentLayout()->documentSize();
        moved = true;
    }
    return moved;
}

/// Breaks the pages so that every line stands wholly on one page and no heading ends a page. Each
/// step only adds breaks, so the steps settle; false if they did not.
bool breakPages(QTextDocument& document) {
    for (int round = 0; round < 10; ++round) {
        const bool headingsMoved = keepHeadingsWithNext(document);
        const bool paragraphsSplit = splitBlocksAtPageBreaks(document);
        const bool itemsMoved = !paragraphsSplit && keepListItemsTogether(document);
        if (!headingsMoved && !paragraphsSplit && !itemsMoved)
            return true;
    }
    return false;
}

/// The start of the first line of the document's text that runs past the right edge of the page (a
/// paragraph that may not wrap, such as a file's line), or an empty text. The part past the edge would
/// be cut off on paper and in a copy.
QString lineRunningOffThePage(const QTextDocument& document, qreal pageWidth) {
    document.documentLayout()->documentSize();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() <= 1 || QTextCursor(block).currentTable())
            continue; // an empty paragraph draws nothing; a table's cells are fitted by the table
        const QTextLayout* layout = block.layout();
        const qreal left = document.documentLayout()->blockBoundingRect(block).left();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (left + line.x() + line.naturalTextWidth() > pageWidth + 0.5)
                return block.text().mid(line.textStart(), 60);
        }
    }
    return {};
}

/// The pages a laid-out block's lines stand on, first and last (counted from 1).
std::pair<int, int> pagesOfBlock(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    if (block.length() <= 1 || layout->lineCount() == 0)
        return {0, 0};
    const QTextDocument* document = block.document();
    const qreal top = document->documentLayout()->blockBoundingRect(block).top();
    const qreal pageHeight = document->pageSize().height();
    const QTextLine first = layout->lineAt(0);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    return {static_cast<int>((top + first.y()) / pageHeight) + 1,
            static_cast<int>((top + last.y() + last.height() - 0.5) / pageHeight) + 1};
}

/// The pages one row of a table stands on, first and last; {0, 0} for a row that draws no text.
std::pair<int, int> pagesOfRow(const QTextTable& table, int row) {
    std::pair<int, int> pages{0, 0};
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.row() != row || cell.column() != column)
            continue; // spanned from another cell
        for (QTextBlock block = cell.firstCursorPosition().block();
             block.isValid() && block.position() <= cell.lastCursorPosition().position();
             block = block.next()) {
            const auto [first, last] = pagesOfBlock(block);
            if (first == 0)
                continue;
            pages.first = pages.first == 0 ? first : std::min(pages.first, first);
            pages.second = std::max(pages.second, last);
        }
    }
    return pages;
}

/// The first words of a table cell, to name its row in a message.
QString rowText(const QTextTable& table, int row) {
    return table.cellAt(row, 0).firstCursorPosition().block().text().left(50);
}

/// How a table meets the page breaks, faults added to `faults`: a row parted over two pages, or a page
/// that holds a single row of a table continued from or onto another page.
void addTableBreakFaults(const QTextTable& table, QStringList& faults) {
    const int headerRows = table.format().headerRowCount();
    QList<int> rowPages; // the page of each body row
    for (int row = headerRows; row < table.rows(); ++row) {
        const auto [first, last] = pagesOfRow(table, row);
        if (first != last)
            faults.append(QStringLiteral("page %1: a table row runs over the page break: %2")
                              .arg(first)
                              .arg(rowText(table, row)));
        rowPages.append(first);
    }
    if (rowPages.size() < 2 || rowPages.first() == rowPages.last())
        return;
    for (int page = rowPages.first(); page <= rowPages.last(); ++page)
        if (rowPages.count(page) == 1)
            faults.append(QStringLiteral("page %1: a table leaves one row alone on the page: %2")
                              .arg(page)
                              .arg(rowText(table, headerRows + static_cast<int>(rowPages.indexOf(page)))));
}

void addTablesBreakFaults(const QTextFrame& frame, QStringList& faults) {
    for (QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child))
            addTableBreakFaults(*table, faults);
        addTablesBreakFaults(*child, faults);
    }
}

/// A list (of steps, say) parted by a page break so that one of its items stands alone on a page.
void addListBreakFaults(const QTextDocument& document, QStringList& faults) {
    QHash<const QTextList*, QList<QPair<int, QString>>> items; // the page and text of each item
    QList<const QTextList*> order;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextList* list = block.textList();
        if (!list || block.length() <= 1)
            continue;
        if (!items.contains(list))
            order.append(list);
        items[list].append({pagesOfBlock(block).first, block.text().left(50)});
    }
    for (const QTextList* list : order) {
        const auto& pages = items.value(list);
        if (pages.first().first == pages.last().first)
            continue;
        for (const auto& [page, text] : pages) {
            const auto onPage = std::count_if(pages.cbegin(), pages.cend(),
                                              [page = page](const auto& item) { return item.first == page; });
            if (onPage == 1)
                faults.append(QStringLiteral("page %1: a list leaves one item alone on the page: %2")
                                  .arg(page)
                                  .arg(text));
        }
    }
}

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

/// A word the layout broke over two lines because it did not fit its line (a column name in a narrow
/// table cell, say): a copy of it would not be the word.
void addBrokenWordFaults(const QTextDocument& document, QStringList& faults) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int start = layout->lineAt(i).textStart();
            if (start > 0 && start < text.size() && isWordCharacter(text[start - 1]) &&
                isWordCharacter(text[start])) {
                const qsizetype wordStart = text.lastIndexOf(QLatin1Char(' '), start - 1) + 1;
                faults.append(
                    QStringLiteral("page %1: a word is broken over two lines: %2")
                        .arg(pageOfLine(block, layout->lineAt(i)))
                        .arg(text.mid(wordStart, start - wordStart + 20).section(QLatin1Char(' '), 0, 0)));
            }
        }
    }
}

/// The places where the layout parts what belongs together: a table row over two pages, a single table
/// row or list item alone on a page, a word over two lines.
QStringList pageBreakFaults(const QTextDocument& document) {
    document.documentLayout()->documentSize();
    QStringList faults;
    addTablesBreakFaults(*document.rootFrame(), faults);
    addListBreakFaults(document, faults);
    addBrokenWordFaults(document, faults);
    return faults;
}

/// The page on which each numbered heading starts, in reading order.
QList<int> headingPages(const QTextDocument& document) {
    document.documentLayout()->documentSize();
    QList<int> pages;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level >= 1 && level <= 2)
            pages.append(pageOf(block));
    }
    return pages;
}

/// Every page starts a little below its top edge, so raised text (exponents) on a page's first line
/// stays on that page.
void setPageTopMargin(QTextDocument& document) {
    QTextFrameFormat format = document.rootFrame()->frameFormat();
    format.setTopMargin(kPageTopMargin);
    document.rootFrame()->setFrameFormat(format);
}

void paintFooter(QPainter& painter, const QSizeF& body, const QString& title, int page, int pageCount) {
    painter.save();
    painter.setPen(QPen(QColor(0x8a, 0xa3, 0x99), 0.75));
    const qreal ruleY = body.height() + 10;
    painter.drawLine(QPointF(0, ruleY), QPointF(body.width(), ruleY));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.5);
    painter.setFont(font);
    painter.setPen(QColor(0x44, 0x44, 0x44));
    const QRectF line(0, ruleY + 4, body.width(), kFooterHeight - 14);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Contour Trenching Decision Support System \u2013 %1").arg(title));
    painter.drawText(line, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Page %1 of %2").arg(page).arg(pageCount));
    painter.restore();
}

void paintPage(QPainter& painter, QTextDocument& document, int index, const QSizeF& body) {
    const QRectF pageArea(QPointF(0, index * body.height()), body);
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), body));
    painter.translate(0, -pageArea.top());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = pageArea;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

bool readSources(const Manual& manual, const QSizeF& pageBody, Source& source, QString* error) {
    if (manual.chapters.isEmpty()) {
        *error = QStringLiteral("no chapters given");
        return false;
    }
    source.titlePage = bodyOf(readFile(manual.chapters.first(), error));
    int chapterNumber = 0;
    for (qsizetype i = 1; i < manual.chapters.size() && error->isEmpty(); ++i) {
        const QString& path = manual.chapters[i];
        const int before = chapterNumber;
        const QString numbered =
            numberHeadings(markHeaderRows(bodyOf(readFile(path, error))), chapterNumber, source.headings);
        if (error->isEmpty() && chapterNumber == before)
            *error = QStringLiteral("%1 has no chapter heading (h1)").arg(path);
        if (error->isEmpty())
            source.chapters.append(placePictures(numbered, chapterNumber, path, manual.picturesDir, pageBody,
                                                 source.pictures, error));
    }
    return error->isEmpty();
}

} // namespace

QString writePdf(const Manual& manual, const QString& outputPath, QStringList* pageFaults) {
    QPdfWriter writer(outputPath);
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPageMarginsMm,
                                     QPageLayout::Millimeter));
    writer.setTitle(manual.title);
    writer.setCreator(QStringLiteral("make-manual"));
    const QRectF paintRect = writer.pageLayout().paintRectPixels(kResolution);
    const QSizeF body(paintRect.width(), paintRect.height() - kFooterHeight);

    QString error;
    Source source;
    if (!readSources(manual, body, source, &error))
        return error;

    ManualDocument document(source.pictures);
    document.setDefaultStyleSheet(QString::fromUtf8(kStyleSheet));
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(0);
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(body);
    document.setMetaInformation(QTextDocument::DocumentTitle, manual.title);
    document.setBaseUrl(
        QUrl::fromLocalFile(QFileInfo(manual.chapters.first()).absolutePath() + QLatin1Char('/')));

    // The contents list the page of every heading, which is known only after a layout; the list has
    // one row per heading whatever the numbers, so a second layout mostly keeps every heading in place;
    // a wider page number can move a line, and with it a list item kept with its neighbour, so a few
    // more layouts are allowed.
    QList<int> pages(source.headings.size(), 0);
    bool settled = false;
    for (int pass = 0; pass < 6 && !settled; ++pass) {
        document.setHtml(assemble(source, pages));
        setPageTopMargin(document);
        if (!breakPages(document))
            return QStringLiteral("the page breaks do not settle");
        const QList<int> found = headingPages(document);
        if (found.size() != source.headings.size())
            return QStringLiteral("found %1 headings in the layout, expected %2")
                .arg(found.size())
                .arg(source.headings.size());
        settled = found == pages;
        pages = found;
    }
    if (!settled)
        return QStringLiteral("the page numbers of the contents do not settle");
    if (const QString line = lineRunningOffThePage(document, body.width()); !line.isEmpty())
        return QStringLiteral("a line runs past the right edge of the page: %1").arg(line);
    if (const QStringList faults = pageBreakFaults(document); !faults.isEmpty()) {
        if (manual.strictPages)
            return QStringLiteral("the page breaks part what belongs together:\n  %1")
                .arg(faults.join(QStringLiteral("\n  ")));
        if (pageFaults)
            *pageFaults = faults;
    }

    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("cannot write %1").arg(outputPath);
    const int pageCount = document.pageCount();
    for (int i = 0; i < pageCount; ++i) {
        if (i > 0)
            writer.newPage();
        paintPage(painter, document, i, body);
        if (i > 0)
            paintFooter(painter, body, manual.title, i + 1, pageCount);
    }
    painter.end();
    return {};
}

} // namespace manual
