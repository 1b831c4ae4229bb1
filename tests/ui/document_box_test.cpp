// The manuals embedded in the program and the document container that shows them.

#include "ui/document_box.h"
#include "ui/manual_reader.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Keeps the bytes, the buffer reading them and the document loading from that buffer together in
// one object, so the document can go on reading after loadResource returns. Members are destroyed
// in reverse order: the document first, then the buffer, then the bytes it points at.
struct LoadedPdf {
    QByteArray bytes;
    QBuffer buffer;
    QPdfDocument document;
};

// Returns the object on the heap because QBuffer and QPdfDocument are QObjects and cannot be
// moved, and the buffer holds a pointer to the bytes. If the path cannot be opened, the bytes stay
// empty and the document is handed an empty buffer. Callers tell that case apart by checking
// bytes.isEmpty().
std::unique_ptr<LoadedPdf> loadResource(const QString& path) {
    auto pdf = std::make_unique<LoadedPdf>();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        pdf->bytes = file.readAll();
    // The buffer points at pdf->bytes itself, which is why the struct must stay at one address.
    pdf->buffer.setBuffer(&pdf->bytes);
    pdf->buffer.open(QIODevice::ReadOnly);
    pdf->document.load(&pdf->buffer);
    return pdf;
}

/// The text of every page, with line breaks and runs of blanks made single blanks.
QString allText(QPdfDocument& document) {
    QString text;
    // The blank added after each page keeps the last word of one page from running into the first
    // word of the next. For example, "end\n" followed by "Next" becomes "end Next" after
    // simplified().
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text() + QLatin1Char(' ');
    return text.simplified();
}

/// The reader panel that a box opened in its window, if one is showing (a closed one may wait
/// for its deletion, hidden).
QWidget* openReaderPanel(QWidget& window) {
    // findChildren searches the whole tree below the window by object name. The first match that
    // is visible wins, so a closed panel that still lingers is passed over.
    for (QWidget* panel : window.findChildren<QWidget*>(QStringLiteral("documentReaderPanel")))
        if (panel->isVisible())
            return panel;
    return nullptr;
}

} // namespace

// Each slot with a _data twin is run once for every row that twin adds.
class DocumentBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void manualsAreEmbeddedAsReadablePdfs_data();
    void manualsAreEmbeddedAsReadablePdfs();
    void previewShowsThePageOnWhitePaper_data();
    void previewShowsThePageOnWhitePaper();
    void doubleClickOpensTheReaderOverTheWholeWindow();
    void closeButtonAndEscapeReturnToThePreviews();
    void emptyContainerPaintsNothingAndLetsClicksThrough();
    void windowClosesWithTheReaderOpen();
    void tabReachesTheBoxAndReturnOrSpaceOpensIt_data();
    void tabReachesTheBoxAndReturnOrSpaceOpensIt();
    void readerKeysMoveThroughTheManualAndZoom();
    void contentsJumpToTheirSections_data();
    void contentsJumpToTheirSections();
    void searchFindsAWordAndStepsThroughItsHits_data();
    void searchFindsAWordAndStepsThroughItsHits();
    void searchStartsWhereTheUserReads();
    void searchRunsOnceTypingPausesAndSaysWhenNothingMatches();
    void hitsAreHighlightedOverTheirWordsUntilTheSearchCloses();
    void zoomAndResizeKeepThePlaceTheUserReads_data();
    void zoomAndResizeKeepThePlaceTheUserReads();
    void readerOpensWhereItWasLeftAfterItsWindowCloses();

    // init runs before every test function, so no test starts from a reader place left by an
    // earlier one; the last test shows such a place outliving its window.
    void init() { ui::ManualReader::forgetPlaces(); }
};

namespace {

// A window holding one box with its manual loaded, shown and active.
struct BoxWindow {
    // The window is declared first, so it is destroyed last. The button and the box are destroyed
    // before it and leave its child list on their own. The other order would let the window delete
    // them and then run their destructors a second time.
    QWidget window;
    // The button sits to the right of the box (the box ends at x = 562) and is created before it.
    // Tab tests start from here.
    QPushButton before{QStringLiteral("before"), &window};
    DocumentBox box;
    explicit BoxWindow(const QString& manual) : box(manual, &window) {
        window.resize(900, 700);
        before.setGeometry(600, 20, 100, 30);
        box.setGeometry(10, 10, 552, 550);
        window.show();
        // Key events in the tests need an active window; callers still wait for it with
        // qWaitForWindowActive.
        window.activateWindow();
    }
    // Null when no reader is open; after a close the view goes away a moment later.
    QPdfView* reader() const { return window.findChild<QPdfView*>(QStringLiteral("documentReader")); }
    ui::ManualReader* panel() const { return window.findChild<ui::ManualReader*>(); }
    template <class W> W* part(const char* name) const { return window.findChild<W*>(QLatin1String(name)); }
    // Dereferences the label unchecked, so it may only be called once the reader and its search
    // bar exist.
    QString hitCount() const { return part<QLabel>("documentSearchCount")->text(); }
    /// Opens the reader once the manual is loaded; the test checks reader() after it.
    void openReader() {
        // A failing QVERIFY or QTRY_COMPARE here returns only from this helper, not from the test
        // function. That is why every caller checks reader() on its own.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(box.document()->status(), QPdfDocument::Status::Ready);
        box.openReader();
    }
};

/// Where the reading point (40 % down the view, where the view takes its current page from) lies
/// on the current page, as a share of the page's height, measured with the view's own page tops:
/// its navigator scrolls a page's top to the view's top.
qreal readingShare(QPdfView& view) {
    // Saves the scroll value first, because the two jumps below move the view and the value must
    // be put back before returning.
    QScrollBar* bar = view.verticalScrollBar();
    const int value = bar->value();
    const int page = view.pageNavigator()->currentPage();
    // Jumping to the next page and then back scrolls each page's top to the view's top, which
    // gives both tops in scroll-bar units.
    view.pageNavigator()->jump(page + 1, {});
    const int nextTop = bar->value();
    view.pageNavigator()->jump(page, {});
    const int top = bar->value();
    bar->setValue(value);
    // Example: top 1000, next top 2000, value 1300 and a 500 px high viewport put the reading
    // point at 1300 + 200 = 1500. That is a share of (1500 − 1000) / 1000 = 0.5.
    return (value + int(view.viewport()->height() * 0.4) - top) / qreal(nextTop - top);
}

/// Times the word stands in the manual's text, any case.
int occurrences(QPdfDocument& document, const QString& word) {
    int count = 0;
    for (int page = 0; page < document.pageCount(); ++page)
        count += int(document.getAllText(page).text().count(word, Qt::CaseInsensitive));
    return count;
}

// Returns the first page at or after from whose text holds the word in any case, or -1 when none
// does, including when from is past the last page.
int firstPageWith(QPdfDocument& document, const QString& word, int from) {
    for (int page = from; page < document.pageCount(); ++page)
        if (document.getAllText(page).text().contains(word, Qt::CaseInsensitive))
            return page;
    return -1;
}

bool isColour(QColor pixel, QColor wanted) {
    // Each channel may differ by at most 11. For example, (250, 170, 35) counts as (255, 165, 40),
    // since every difference is 5.
    return std::abs(pixel.red() - wanted.red()) < 12 && std::abs(pixel.green() - wanted.green()) < 12 &&
           std::abs(pixel.blue() - wanted.blue()) < 12;
}

} // namespace

void DocumentBoxTest::manualsAreEmbeddedAsReadablePdfs_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QStringList>("expectedTexts");
    // The expected texts are matched against the simplified text of all pages, so each must stand
    // with single blanks between its words.
    QTest::newRow("technical") << QStringLiteral(":/manuals/technical-manual.pdf")
                               << QStringList{QStringLiteral("0.00673"),
                                              QStringLiteral("25400"),
                                              QStringLiteral("13.86"),
                                              QStringLiteral("76.08"),
                                              QStringLiteral("713.03"),
                                              QStringLiteral("42782"),
                                              QStringLiteral("SLOPE CANNOT BE MORE THEN 100 PERCENT.")};
    QTest::newRow("operational") << QStringLiteral(":/manuals/operational-manual.pdf")
                                 << QStringList{
                                        QStringLiteral("Select your choice of information"),
                                        QStringLiteral("Please select choice of information."),
                                        QStringLiteral("No printer is available; nothing was printed."),
                                        QStringLiteral("Black soil"), QStringLiteral("Other soil")};
}

void DocumentBoxTest::manualsAreEmbeddedAsReadablePdfs() {
    QFETCH(QString, resource);
    QFETCH(QStringList, expectedTexts);
    // The resource is loaded on its own, without a DocumentBox, to check what is embedded.
    const auto pdf = loadResource(resource);
    // Empty bytes mean the path could not be opened.
    QVERIFY2(!pdf->bytes.isEmpty(), qPrintable(resource + QStringLiteral(" is not among the resources")));
    // QTRY_COMPARE polls until the document reports Ready or the timeout runs out, since the
    // status may still be Loading right after load().
    QTRY_COMPARE(pdf->document.status(), QPdfDocument::Status::Ready);
    QVERIFY(pdf->document.pageCount() >= 3);

    const QString text = allText(pdf->document);
    for (const QString& expected : expectedTexts)
        QVERIFY2(text.contains(expected), qPrintable(QStringLiteral("missing: ") + expected));
    // The manuals speak of the program itself, never of documents behind it; the word stands only
    // in the program's own texts (the redesign message, the upper-case page headings).
    QString prose = text;
    // The one sentence allowed to use the word is cut out before the check. The regular expression
    // is case-sensitive in all letters after the first, so upper-case headings such as
    // "SPECIFICATION" never match it.
    prose.remove(
        QStringLiteral("You have not selected the desired specification. Select specification and proceed."));
    QVERIFY(!prose.contains(QRegularExpression(QStringLiteral("[Ss]pecification"))));
    // The word boundary matches "Part 3" but not a longer word that merely ends in "Part" followed
    // by a number.
    QVERIFY(!prose.contains(QRegularExpression(QStringLiteral("\\bPart \\d"))));
}

void DocumentBoxTest::previewShowsThePageOnWhitePaper_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("large") << QSize(552, 550);
    QTest::newRow("small") << QSize(161, 57);
}

// The window is never shown; grab() renders the box into a pixmap all the same, once its document
// is Ready.
void DocumentBoxTest::previewShowsThePageOnWhitePaper() {
    QFETCH(QSize, size);
    QWidget window;
    window.resize(size + QSize(20, 20));
    DocumentBox box(QStringLiteral("technical"), &window);
    box.setGeometry(QRect(QPoint(10, 10), size));
    QTRY_COMPARE(box.document()->status(), QPdfDocument::Status::Ready);

    const QImage image = box.grab().toImage();
    int white = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only exact white counts as paper, while any pixel with lightness under 100 counts as
            // frame or print.
            white += pixel == Qt::white;
            dark += pixel.lightness() < 100;
        }
    // The paper fills a good share of the box, and the frame and print show on it.
    QVERIFY2(white > image.width() * image.height() / 10, qPrintable(QString::number(white)));
    QVERIFY2(dark > 2 * size.height(), qPrintable(QString::number(dark)));
}

void DocumentBoxTest::doubleClickOpensTheReaderOverTheWholeWindow() {
    QWidget window;
    window.resize(800, 620);
    DocumentBox box(QStringLiteral("technical"), &window);
    box.setGeometry(10, 10, 552, 550);
    // Created after the box, this button is stacked above it. The panel must still end up on top
    // of it.
    auto* laterSibling = new QPushButton(QStringLiteral("a control made after the box"), &window);
    laterSibling->setGeometry(600, 20, 180, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(box.document()->status(), QPdfDocument::Status::Ready);
    QVERIFY(!openReaderPanel(window));

    QSignalSpy opened(&box, &DocumentBox::readerOpened);
    // (276, 275) is the middle of the 552 × 550 box, in the box's own coordinates.
    QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(276, 275));
    QCOMPARE(opened.count(), 1);
    QWidget* panel = openReaderPanel(window);
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), window.rect());
    // (690, 40) lies inside the later button (600–780 by 20–60), so the widget found there must
    // belong to the panel.
    QVERIFY(panel->isAncestorOf(window.childAt(690, 40))); // above the later control too

    auto* view = panel->findChild<QPdfView*>(QStringLiteral("documentReader"));
    QVERIFY(view && view->isVisible());
    // The reader shows the very document the box loaded, with no second load.
    QCOMPARE(view->document(), box.document());
    QVERIFY(view->document()->pageCount() >= 3);
    QCOMPARE(view->pageMode(), QPdfView::PageMode::MultiPage);
    QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::FitToWidth);

    // The panel keeps covering the window after it grows.
    window.resize(1000, 700);
    QCOMPARE(panel->geometry(), window.rect());
}

void DocumentBoxTest::closeButtonAndEscapeReturnToThePreviews() {
    QWidget window;
    window.resize(700, 600);
    DocumentBox box(QStringLiteral("operational"), &window);
    // A small box; double-clicks at (20, 28) below land inside it.
    box.setGeometry(10, 10, 161, 57);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(box.document()->status(), QPdfDocument::Status::Ready);

    box.openReader();
    // openReaderPanel is dereferenced unchecked here, so this relies on openReader having shown
    // the panel synchronously.
    auto* close = openReaderPanel(window)->findChild<QPushButton*>(QStringLiteral("closeDocumentButton"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close document"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!openReaderPanel(window));
    QVERIFY(!box.isReaderOpen());
    // (40, 30) lies inside the box (10–171 by 10–67), so nothing from the reader still covers it.
    QCOMPARE(window.childAt(40, 30), &box);

    QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 28));
    QWidget* panel = openReaderPanel(window);
    QVERIFY(panel);
    // Escape is sent to the view, not to the panel, so the reader closes from wherever its focus
    // is.
    QTest::keyClick(panel->findChild<QPdfView*>(QStringLiteral("documentReader")), Qt::Key_Escape);
    QVERIFY(!openReaderPanel(window));
    // The panel hides at once, but the view is deleted later, so its absence is polled for.
    QTRY_VERIFY(!window.findChild<QPdfView*>(QStringLiteral("documentReader")));
}

void DocumentBoxTest::emptyContainerPaintsNothingAndLetsClicksThrough() {
    QWidget window;
    window.resize(600, 600);
    DocumentBox manual(QStringLiteral("technical"), &window);
    manual.setGeometry(20, 20, 300, 300);
    // With an empty name there is no document, and the container is spread over the whole window,
    // on top of the manual's box.
    DocumentBox empty(QString(), &window);
    empty.setGeometry(window.rect());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!empty.document());

    // Rendering into a fully transparent image leaves alpha 0 wherever the widget paints nothing.
    // Both the middle and a corner are checked.
    QImage image(empty.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    empty.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(image.pixelColor(300, 300).alpha(), 0);
    QCOMPARE(image.pixelColor(5, 5).alpha(), 0);

    // The empty container lies over the manual's box; a double-click still reaches the box.
    QTRY_COMPARE(manual.document()->status(), QPdfDocument::Status::Ready);
    // The double-click goes to the window handle, so Qt itself picks the widget under (170, 170),
    // which lies inside the manual's box (20–320) and under the empty container.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(170, 170));
    QTRY_VERIFY(openReaderPanel(window));
    QVERIFY(manual.isReaderOpen());
}

void DocumentBoxTest::windowClosesWithTheReaderOpen() {
    // The window is held in a unique_ptr so the test can destroy it while the reader is open; the
    // box is owned by the window as its child.
    auto window = std::make_unique<QWidget>();
    window->resize(600, 500);
    auto* box = new DocumentBox(QStringLiteral("technical"), window.get());
    box->setGeometry(10, 10, 200, 200);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(box->document()->status(), QPdfDocument::Status::Ready);
    box->openReader();
    // QPointer becomes null when the QObject it tracks is destroyed, which is how the check below
    // learns that the panel went with the window.
    const QPointer<QWidget> reader = openReaderPanel(*window);
    QVERIFY(reader);
    window.reset(); // the box and the reader go with their window
    QVERIFY(reader.isNull());
}

void DocumentBoxTest::tabReachesTheBoxAndReturnOrSpaceOpensIt_data() {
    // The key is stored as an int and turned back into Qt::Key when sent.
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void DocumentBoxTest::tabReachesTheBoxAndReturnOrSpaceOpensIt() {
    QFETCH(int, key);
    BoxWindow w(QStringLiteral("technical"));
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTRY_COMPARE(w.box.document()->status(), QPdfDocument::Status::Ready);
    w.before.setFocus();
    // The box is created after the button, so it follows the button in the default tab chain.
    QTest::keyClick(&w.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &w.box);
    QTest::keyClick(&w.box, Qt::Key(key));
    QVERIFY(w.box.isReaderOpen());
    // Opening by key moves the focus into the reader's view, so its keys work at once.
    QCOMPARE(QApplication::focusWidget(), w.reader());

    DocumentBox empty(QString(), &w.window); // an empty container takes no focus
    // NoFocus keeps Tab from ever stopping on an empty container.
    QCOMPARE(empty.focusPolicy(), Qt::NoFocus);
}

void DocumentBoxTest::readerKeysMoveThroughTheManualAndZoom() {
    BoxWindow w(QStringLiteral("technical"));
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTRY_COMPARE(w.box.document()->status(), QPdfDocument::Status::Ready);
    w.box.openReader();
    QPdfView* view = w.reader();
    QScrollBar* bar = view->verticalScrollBar();
    auto* pageNumber = w.window.findChild<QLabel*>(QStringLiteral("documentPageNumber"));
    QVERIFY(pageNumber && pageNumber->isVisible());
    const QString pages = QString::number(w.box.document()->pageCount());
    // Page numbers shown to the user start at 1, while the navigator's pages start at 0.
    QCOMPARE(pageNumber->text(), QStringLiteral("Page 1 of ") + pages);

    // End and Home must behave the same with and without Ctrl.
    for (auto modifier : {Qt::NoModifier, Qt::ControlModifier}) {
        QTest::keyClick(view, Qt::Key_End, modifier);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(bar->maximum() > 0);
        // The label follows the navigator a moment after the scroll, hence the polling.
        QTRY_VERIFY(pageNumber->text() != QStringLiteral("Page 1 of ") + pages);
        QTest::keyClick(view, Qt::Key_Home, modifier);
        QCOMPARE(bar->value(), bar->minimum());
        QTRY_COMPARE(pageNumber->text(), QStringLiteral("Page 1 of ") + pages);
    }

    // Zoom in widens the page beyond the view, zoom out narrows it, Ctrl+0 fits it to the width.
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::Custom);
    const qreal zoomedIn = view->zoomFactor();
    QVERIFY(view->horizontalScrollBar()->maximum() > 0);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    // Each zoom step in the checks below works out as a factor of 1.25. Two steps out give
    // zoomedIn / 1.5625, which is under zoomedIn / 1.5. One step back in then gives zoomedIn /
    // 1.25; for example, 1.25 → 0.8 → 1.0.
    QVERIFY(view->zoomFactor() < zoomedIn / 1.5);
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    // QCOMPARE on qreal compares with a fuzzy tolerance, so rounding in the products does not fail
    // it.
    QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier); // Ctrl++ where + needs Shift
    QCOMPARE(view->zoomFactor(), zoomedIn / 1.25);
    QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::FitToWidth);
}

void DocumentBoxTest::contentsJumpToTheirSections_data() {
    QTest::addColumn<QString>("manual");
    QTest::newRow("technical") << QStringLiteral("technical");
    QTest::newRow("operational") << QStringLiteral("operational");
}

void DocumentBoxTest::contentsJumpToTheirSections() {
    QFETCH(QString, manual);
    BoxWindow w(manual);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QTRY_COMPARE(w.box.document()->status(), QPdfDocument::Status::Ready);
    w.box.openReader();
    QPdfView* view = w.reader();
    auto* contents = w.window.findChild<QListWidget*>(QStringLiteral("documentContents"));
    QVERIFY(contents && contents->isVisible());
    QVERIFY(contents->count() >= 5);
    QVERIFY(contents->item(0)->text().startsWith(QStringLiteral("1 ")));
    // Checks the second, middle and last entries; with 10 entries, these are rows 1, 5 and 9.
    for (int row : {1, contents->count() / 2, contents->count() - 1}) {
        QListWidgetItem* item = contents->item(row);
        // the entry's heading stands on the page it leads to, numbers and words alike
        const int page = item->data(Qt::UserRole).toInt();
        const QString pageText = w.box.document()->getAllText(page).text().simplified();
        // section(' ', 1) drops the leading number and keeps the rest, so "2 Some heading" gives
        // "Some heading".
        const QString heading = item->text().section(QLatin1Char(' '), 1);
        QVERIFY2(pageText.contains(heading), qPrintable(item->text()));
        contents->setCurrentItem(item);
        contents->setFocus();
        // Return on the current entry jumps; the mouse click after the loop checks the same for a
        // click on the first entry.
        QTest::keyClick(contents, Qt::Key_Return);
        QTRY_COMPARE(view->pageNavigator()->currentPage(), page);
    }
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, Qt::NoModifier,
                      contents->visualItemRect(contents->item(0)).center());
    QTRY_COMPARE(view->pageNavigator()->currentPage(), contents->item(0)->data(Qt::UserRole).toInt());
}

void DocumentBoxTest::searchFindsAWordAndStepsThroughItsHits_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Return and Shift+Return") << QStringLiteral("return");
    QTest::newRow("F3 and Shift+F3") << QStringLiteral("f3");
    QTest::newRow("the buttons") << QStringLiteral("buttons");
}

void DocumentBoxTest::searchFindsAWordAndStepsThroughItsHits() {
    QFETCH(QString, how);
    BoxWindow w(QStringLiteral("technical"));
    w.openReader();
    QVERIFY(w.reader());
    QPdfView* view = w.reader();
    auto* bar = w.part<QWidget>("documentSearchBar");
    auto* field = w.part<QLineEdit>("documentSearchField");
    QVERIFY(!bar->isVisible());
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    QCOMPARE(QApplication::focusWidget(), field);

    // The step lambda moves to the next or previous hit in the row's way. F3 goes to the view
    // rather than the field, so it must work outside the field too.
    const auto step = [&](bool back) {
        if (how == QLatin1String("return"))
            QTest::keyClick(field, Qt::Key_Return, back ? Qt::ShiftModifier : Qt::NoModifier);
        else if (how == QLatin1String("f3"))
            QTest::keyClick(view, Qt::Key_F3, back ? Qt::ShiftModifier : Qt::NoModifier);
        else
            QTest::mouseClick(w.part<QPushButton>(back ? "documentSearchPrevious" : "documentSearchNext"),
                              Qt::LeftButton);
    };
    const QString word = QStringLiteral("runoff");
    // The count comes from the document's text, independent of the panel, and the panel's hits
    // must match it.
    const int total = occurrences(*w.box.document(), word);
    QVERIFY(total > 3);
    const QString of = QStringLiteral(" of ") + QString::number(total);
    QTest::keyClicks(field, word);
    // Typing alone shows no count yet (a later test covers the pause), so this first step runs the
    // search and lands on hit 1.
    step(false);
    // A reference into the panel's list, so it shows the hits as they stand at each check.
    const QList<ui::SearchHit>& hits = w.panel()->hits();
    QCOMPARE(hits.size(), total);
    QCOMPARE(w.hitCount(), QStringLiteral("1") + of);
    // The reader starts on the first page, since init forgot any place, so the first hit is on the
    // first page holding the word.
    QCOMPARE(hits[0].page, firstPageWith(*w.box.document(), word, 0));
    QTRY_COMPARE(view->pageNavigator()->currentPage(), hits[0].page);

    // The next hit follows the first in reading order; the previous one of the first is the last.
    step(false);
    QCOMPARE(w.hitCount(), QStringLiteral("2") + of);
    QCOMPARE(w.panel()->currentHit(), 1);
    QVERIFY(hits[1].page > hits[0].page ||
            (hits[1].page == hits[0].page && hits[1].bounds().top() >= hits[0].bounds().top()));
    QTRY_COMPARE(view->pageNavigator()->currentPage(), hits[1].page);
    // From the second hit, one step back gives the first, and one more wraps to the last, shown as
    // "N of N".
    step(true);
    step(true);
    QCOMPARE(w.hitCount(), QString::number(total) + of);
    QTRY_COMPARE(view->pageNavigator()->currentPage(), hits.last().page);
    // The last hit lying on a later page than the first shows that the wrap went to the end of the
    // manual.
    QVERIFY(hits.last().page > hits[0].page);
}

void DocumentBoxTest::searchStartsWhereTheUserReads() {
    BoxWindow w(QStringLiteral("technical"));
    w.openReader();
    QVERIFY(w.reader());
    QPdfView* view = w.reader();
    const int from = 20;
    // Page index 20, that is "Page 21", is where the search must begin.
    view->pageNavigator()->jump(from, {});
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(w.part<QLineEdit>("documentSearchField"), QStringLiteral("runoff"));
    QTest::keyClick(w.part<QLineEdit>("documentSearchField"), Qt::Key_Return);
    const int page = firstPageWith(*w.box.document(), QStringLiteral("runoff"), from);
    QVERIFY(page >= from);
    // The current hit need not be hit 0; it must be the first one at or after the page being read.
    QCOMPARE(w.panel()->hits().at(w.panel()->currentHit()).page, page);
    QTRY_COMPARE(view->pageNavigator()->currentPage(), page);
}

void DocumentBoxTest::searchRunsOnceTypingPausesAndSaysWhenNothingMatches() {
    BoxWindow w(QStringLiteral("operational"));
    w.openReader();
    QVERIFY(w.reader());
    QPdfView* view = w.reader();
    w.part<QPushButton>("documentFindButton")->click(); // the mouse's way to the search
    auto* field = w.part<QLineEdit>("documentSearchField");
    QCOMPARE(QApplication::focusWidget(), field);
    QTest::keyClicks(field, QStringLiteral("trench-batch"));
    // Right after typing, the count is still empty; QTRY_VERIFY then polls until the delayed
    // search has run.
    QCOMPARE(w.hitCount(), QString()); // not yet: the user may still be typing
    QTRY_VERIFY(w.hitCount().startsWith(QStringLiteral("1 of ")));
    QTRY_COMPARE(view->pageNavigator()->currentPage(), w.panel()->hits().first().page);

    const int page = view->pageNavigator()->currentPage();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("qqzzxv"));
    // Return runs the search at once instead of waiting for the pause.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(w.hitCount(), QStringLiteral("No match"));
    QVERIFY(w.panel()->hits().isEmpty());
    // With no hit, the reader stays on the page it showed.
    QCOMPARE(view->pageNavigator()->currentPage(), page);
}

void DocumentBoxTest::hitsAreHighlightedOverTheirWordsUntilTheSearchCloses() {
    BoxWindow w(QStringLiteral("technical"));
    w.openReader();
    QVERIFY(w.reader());
    QPdfView* view = w.reader();
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    auto* field = w.part<QLineEdit>("documentSearchField");
    QTest::keyClicks(field, QStringLiteral("curve"));
    QTest::keyClick(field, Qt::Key_Return);
    const ui::SearchHit hit = w.panel()->hits().at(w.panel()->currentHit());
    QTRY_COMPARE(view->pageNavigator()->currentPage(), hit.page);

    // The pages are drawn a moment later, on threads: wait for print near the reading point.
    const QColor current(255, 165, 40);
    // Collects the bounding rectangle of every pixel that passes the test, then counts the pixels
    // with lightness under 110 inside it, that is, print under the highlight. If nothing matches,
    // found stays an invalid QRect and dark stays 0.
    const auto countPixels = [&](auto wanted) {
        const QImage image = view->viewport()->grab().toImage();
        QRect found;
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (wanted(image.pixelColor(x, y)))
                    found |= QRect(x, y, 1, 1);
        for (int y = found.top(); y <= found.bottom(); ++y)
            for (int x = found.left(); x <= found.right(); ++x)
                dark += image.pixelColor(x, y).lightness() < 110;
        return std::pair{found, dark};
    };
    const auto isCurrent = [&](QColor pixel) { return isColour(pixel, current); };
    // More than 20 dark pixels inside the frame means the page under the highlight has been drawn.
    QTRY_VERIFY(countPixels(isCurrent).second > 20);
    const auto [frame, dark] = countPixels(isCurrent);
    // A word's height, across the reading point, with the word's print inside it.
    const int reading = int(view->viewport()->height() * 0.4);
    QVERIFY2(frame.top() <= reading && frame.bottom() >= reading, qPrintable(QString::number(frame.top())));
    // Shorter than 40 px and wider than tall: one word, not a block of the page.
    QVERIFY2(frame.height() < 40 && frame.width() > frame.height(),
             qPrintable(QString::number(frame.height())));
    // The other hits on the page take the paler colour.
    const int onThePage = int(std::count_if(w.panel()->hits().begin(), w.panel()->hits().end(),
                                            [&](const ui::SearchHit& h) { return h.page == hit.page; }));
    // The paler colour only has to show when the current page holds another hit.
    if (onThePage > 1)
        QVERIFY(countPixels([](QColor p) { return isColour(p, QColor(255, 235, 80)); }).first.isValid());

    // Sent to the field, Escape shuts the search bar and gives the focus back to the view.
    QTest::keyClick(field, Qt::Key_Escape); // closes the search, not the reader
    QVERIFY(!w.part<QWidget>("documentSearchBar")->isVisible());
    QVERIFY(w.box.isReaderOpen());
    QCOMPARE(QApplication::focusWidget(), view);
    // The highlight disappears once the view repaints, hence the polling.
    QTRY_VERIFY(!countPixels(isCurrent).first.isValid());
    // Reopening brings back the field's text and the highlight without a new Return.
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier); // back with its hits and its field's text
    QCOMPARE(field->text(), QStringLiteral("curve"));
    QTRY_VERIFY(countPixels(isCurrent).second > 20);
}

void DocumentBoxTest::zoomAndResizeKeepThePlaceTheUserReads_data() {
    // A key of 0 does not stand for a key; it resizes the window to 1300 × 900.
    QTest::addColumn<QList<int>>("keys"); // with Ctrl; 0 resizes the window
    QTest::newRow("Ctrl++") << QList<int>{Qt::Key_Plus};
    QTest::newRow("Ctrl+- twice") << QList<int>{Qt::Key_Minus, Qt::Key_Minus};
    QTest::newRow("Ctrl++, Ctrl++, Ctrl+0") << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0};
    QTest::newRow("a wider window") << QList<int>{0};
}

void DocumentBoxTest::zoomAndResizeKeepThePlaceTheUserReads() {
    QFETCH(QList<int>, keys);
    BoxWindow w(QStringLiteral("technical"));
    w.openReader();
    QVERIFY(w.reader());
    QPdfView* view = w.reader();
    // Index 24, shown to the user as "Page 25".
    const int page = 24; // "Page 25"
    view->pageNavigator()->jump(page, {});
    // Scrolling half a viewport down puts the reading point in the lower half of the page; the
    // check below wants a share between 0.5 and 1.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + view->viewport()->height() / 2);
    QCOMPARE(view->pageNavigator()->currentPage(), page);
    const qreal share = readingShare(*view);
    QVERIFY2(share > 0.5 && share < 1, qPrintable(QString::number(share)));

    const qreal zoom = view->zoomFactor();
    for (int key : keys) {
        if (key == 0)
            w.window.resize(1300, 900);
        else
            QTest::keyClick(view, Qt::Key(key), Qt::ControlModifier);
    }
    // Zoom rows must change the factor or end fitted to the width, as Ctrl+0 does. The resize row
    // is exempt, since a wider window may keep the factor.
    if (keys.first() != 0)
        QVERIFY(view->zoomFactor() != zoom || view->zoomMode() == QPdfView::ZoomMode::FitToWidth);
    QTRY_COMPARE(view->pageNavigator()->currentPage(), page); // after the scroll bars came and went
    // The share may move by less than 1 % of the page's height.
    QVERIFY2(std::abs(readingShare(*view) - share) < 0.01,
             qPrintable(QStringLiteral("%1 became %2").arg(share).arg(readingShare(*view))));
    QCOMPARE(w.part<QLabel>("documentPageNumber")->text(),
             QStringLiteral("Page 25 of %1").arg(w.box.document()->pageCount()));
}

void DocumentBoxTest::readerOpensWhereItWasLeftAfterItsWindowCloses() {
    // Index 12 is "Page 13" in the label checked further on.
    const int page = 12;
    int value = 0;
    qreal zoom = 0;
    {
        BoxWindow w(QStringLiteral("technical"));
        w.openReader();
        QVERIFY(w.reader());
        QPdfView* view = w.reader();
        QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
        // Waiting for the horizontal bar lets the zoomed layout settle before the page jump and
        // the scroll value are taken.
        QTRY_VERIFY(view->horizontalScrollBar()->isVisible()); // the page is wider than the view now
        view->pageNavigator()->jump(page, {});
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + 100);
        value = view->verticalScrollBar()->value();
        zoom = view->zoomFactor();

        // Closed and opened again in its window.
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!w.box.isReaderOpen());
        w.box.openReader();
        QTRY_COMPARE(w.reader()->pageNavigator()->currentPage(), page);
        // Reopened in the same window, the reader is back at the exact scroll value.
        QCOMPARE(w.reader()->verticalScrollBar()->value(), value);
    } // the window closes with the reader open

    // A new window for the same manual gets back the zoom factor, the page and the scroll value.
    BoxWindow again(QStringLiteral("technical"));
    again.openReader();
    QVERIFY(again.reader());
    QPdfView* view = again.reader();
    QCOMPARE(view->zoomFactor(), zoom);
    QTRY_COMPARE(view->pageNavigator()->currentPage(), page);
    QTRY_COMPARE(view->verticalScrollBar()->value(), value); // once the scroll bars have come
    QCOMPARE(again.part<QLabel>("documentPageNumber")->text(),
             QStringLiteral("Page 13 of %1").arg(again.box.document()->pageCount()));

    BoxWindow other(QStringLiteral("operational")); // each manual keeps its own place
    other.openReader();
    QVERIFY(other.reader());
    // The other manual has no place of its own yet, so it opens on the first page, fitted to the
    // width.
    QCOMPARE(other.reader()->pageNavigator()->currentPage(), 0);
    QCOMPARE(other.reader()->zoomMode(), QPdfView::ZoomMode::FitToWidth);
}

// QTEST_MAIN creates the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(DocumentBoxTest)
#include "document_box_test.moc"
