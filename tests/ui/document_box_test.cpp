// The manuals embedded in the program and the document container that shows them.

#include "ui/document_box.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QLabel>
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

struct LoadedPdf {
    QByteArray bytes;
    QBuffer buffer;
    QPdfDocument document;
};

std::unique_ptr<LoadedPdf> loadResource(const QString& path) {
    auto pdf = std::make_unique<LoadedPdf>();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        pdf->bytes = file.readAll();
    pdf->buffer.setBuffer(&pdf->bytes);
    pdf->buffer.open(QIODevice::ReadOnly);
    pdf->document.load(&pdf->buffer);
    return pdf;
}

/// The text of every page, with line breaks and runs of blanks made single blanks.
QString allText(QPdfDocument& document) {
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text() + QLatin1Char(' ');
    return text.simplified();
}

/// The reader panel that a box opened in its window, if one is showing (a closed one may wait
/// for its deletion, hidden).
QWidget* openReaderPanel(QWidget& window) {
    for (QWidget* panel : window.findChildren<QWidget*>(QStringLiteral("documentReaderPanel")))
        if (panel->isVisible())
            return panel;
    return nullptr;
}

} // namespace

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
};

namespace {

// A window holding one box with its manual loaded, shown and active.
struct BoxWindow {
    QWidget window;
    QPushButton before{QStringLiteral("before"), &window};
    DocumentBox box;
    explicit BoxWindow(const QString& manual) : box(manual, &window) {
        window.resize(900, 700);
        before.setGeometry(600, 20, 100, 30);
        box.setGeometry(10, 10, 552, 550);
        window.show();
        window.activateWindow();
    }
    QPdfView* reader() const { return window.findChild<QPdfView*>(QStringLiteral("documentReader")); }
};

} // namespace

void DocumentBoxTest::manualsAreEmbeddedAsReadablePdfs_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QStringList>("expectedTexts");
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
    const auto pdf = loadResource(resource);
    QVERIFY2(!pdf->bytes.isEmpty(), qPrintable(resource + QStringLiteral(" is not among the resources")));
    QTRY_COMPARE(pdf->document.status(), QPdfDocument::Status::Ready);
    QVERIFY(pdf->document.pageCount() >= 3);

    const QString text = allText(pdf->document);
    for (const QString& expected : expectedTexts)
        QVERIFY2(text.contains(expected), qPrintable(QStringLiteral("missing: ") + expected));
    // The manuals speak of the program itself, never of documents behind it; the word stands only
    // in the program's own texts (the redesign message, the upper-case page headings).
    QString prose = text;
    prose.remove(
        QStringLiteral("You have not selected the desired specification. Select specification and proceed."));
    QVERIFY(!prose.contains(QRegularExpression(QStringLiteral("[Ss]pecification"))));
    QVERIFY(!prose.contains(QRegularExpression(QStringLiteral("\\bPart \\d"))));
}

void DocumentBoxTest::previewShowsThePageOnWhitePaper_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("large") << QSize(552, 550);
    QTest::newRow("small") << QSize(161, 57);
}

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
    auto* laterSibling = new QPushButton(QStringLiteral("a control made after the box"), &window);
    laterSibling->setGeometry(600, 20, 180, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(box.document()->status(), QPdfDocument::Status::Ready);
    QVERIFY(!openReaderPanel(window));

    QSignalSpy opened(&box, &DocumentBox::readerOpened);
    QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(276, 275));
    QCOMPARE(opened.count(), 1);
    QWidget* panel = openReaderPanel(window);
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), window.rect());
    QVERIFY(panel->isAncestorOf(window.childAt(690, 40))); // above the later control too

    auto* view = panel->findChild<QPdfView*>(QStringLiteral("documentReader"));
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->document(), box.document());
    QVERIFY(view->document()->pageCount() >= 3);
    QCOMPARE(view->pageMode(), QPdfView::PageMode::MultiPage);
    QCOMPARE(view->zoomMode(), QPdfView::ZoomMode::FitToWidth);

    window.resize(1000, 700);
    QCOMPARE(panel->geometry(), window.rect());
}

void DocumentBoxTest::closeButtonAndEscapeReturnToThePreviews() {
    QWidget window;
    window.resize(700, 600);
    DocumentBox box(QStringLiteral("operational"), &window);
    box.setGeometry(10, 10, 161, 57);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(box.document()->status(), QPdfDocument::Status::Ready);

    box.openReader();
    auto* close = openReaderPanel(window)->findChild<QPushButton*>(QStringLiteral("closeDocumentButton"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close document"));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!openReaderPanel(window));
    QVERIFY(!box.isReaderOpen());
    QCOMPARE(window.childAt(40, 30), &box);

    QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(20, 28));
    QWidget* panel = openReaderPanel(window);
    QVERIFY(panel);
    QTest::keyClick(panel->findChild<QPdfView*>(QStringLiteral("documentReader")), Qt::Key_Escape);
    QVERIFY(!openReaderPanel(window));
    QTRY_VERIFY(!window.findChild<QPdfView*>(QStringLiteral("documentReader")));
}

void DocumentBoxTest::emptyContainerPaintsNothingAndLetsClicksThrough() {
    QWidget window;
    window.resize(600, 600);
    DocumentBox manual(QStringLiteral("technical"), &window);
    manual.setGeometry(20, 20, 300, 300);
    DocumentBox empty(QString(), &window);
    empty.setGeometry(window.rect());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!empty.document());

    QImage image(empty.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    empty.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(image.pixelColor(300, 300).alpha(), 0);
    QCOMPARE(image.pixelColor(5, 5).alpha(), 0);

    // The empty container lies over the manual's box; a double-click still reaches the box.
    QTRY_COMPARE(manual.document()->status(), QPdfDocument::Status::Ready);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(170, 170));
    QTRY_VERIFY(openReaderPanel(window));
    QVERIFY(manual.isReaderOpen());
}

void DocumentBoxTest::windowClosesWithTheReaderOpen() {
    auto window = std::make_unique<QWidget>();
    window->resize(600, 500);
    auto* box = new DocumentBox(QStringLiteral("technical"), window.get());
    box->setGeometry(10, 10, 200, 200);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(box->document()->status(), QPdfDocument::Status::Ready);
    box->openReader();
    const QPointer<QWidget> reader = openReaderPanel(*window);
    QVERIFY(reader);
    window.reset(); // the box and the reader go with their window
    QVERIFY(reader.isNull());
}

void DocumentBoxTest::tabReachesTheBoxAndReturnOrSpaceOpensIt_data() {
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
    QTest::keyClick(&w.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &w.box);
    QTest::keyClick(&w.box, Qt::Key(key));
    QVERIFY(w.box.isReaderOpen());
    QCOMPARE(QApplication::focusWidget(), w.reader());

    DocumentBox empty(QString(), &w.window); // an empty container takes no focus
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
    QCOMPARE(pageNumber->text(), QStringLiteral("Page 1 of ") + pages);

    for (auto modifier : {Qt::NoModifier, Qt::ControlModifier}) {
        QTest::keyClick(view, Qt::Key_End, modifier);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(bar->maximum() > 0);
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
    QVERIFY(view->zoomFactor() < zoomedIn / 1.5);
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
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
    for (int row : {1, contents->count() / 2, contents->count() - 1}) {
        QListWidgetItem* item = contents->item(row);
        // the entry's heading stands on the page it leads to, numbers and words alike
        const int page = item->data(Qt::UserRole).toInt();
        const QString pageText = w.box.document()->getAllText(page).text().simplified();
        const QString heading = item->text().section(QLatin1Char(' '), 1);
        QVERIFY2(pageText.contains(heading), qPrintable(item->text()));
        contents->setCurrentItem(item);
        contents->setFocus();
        QTest::keyClick(contents, Qt::Key_Return);
        QTRY_COMPARE(view->pageNavigator()->currentPage(), page);
    }
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, Qt::NoModifier,
                      contents->visualItemRect(contents->item(0)).center());
    QTRY_COMPARE(view->pageNavigator()->currentPage(), contents->item(0)->data(Qt::UserRole).toInt());
}

QTEST_MAIN(DocumentBoxTest)
#include "document_box_test.moc"
