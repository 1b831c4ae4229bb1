// The figures the windows show. A figure longer than its box shows its start, never its middle or its
// tail, on screen and in print (which paints the same widgets), and keeps its whole text as the box's
// tooltip; the figures can be selected with the mouse and copied, without joining the Tab chain.

#include "screens/framework/windows.h"
#include "screens/pit/pit_controls.h"
#include "screens/trenching/controls.h"
#include "ui/window_host.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace tr = screens::trenching;

namespace {

// The design window with the panels that hold the figures under test on screen.
struct DesignWindow {
    screens::WindowState state{screens::designWindow().def};
    std::unique_ptr<ui::WindowHost> host;

    DesignWindow() {
        for (int panel : {tr::continuousPanel, tr::continuousResultPanel, tr::staggeredTrapezoidalDrawing,
                          tr::runoffPanel, tr::harvestPanel})
            state[panel].shown = true;
        for (int value : {tr::continuousHorizontalIntervalM, tr::continuousEarthworkVolumeM3})
            state[value].shown = true;
        host = std::make_unique<ui::WindowHost>(
            state, [](int) {}, [](int, std::string) {}, [] {});
        host->sync(state);
        host->show();
    }
    void write(int control, const std::string& text) {
        state[control].text = text;
        host->sync(state);
    }
    template <class W> W* widget(int control) const { return qobject_cast<W*>(host->widget(control)); }
};

bool isInk(QRgb pixel) {
    return qGray(pixel) < 160;
}

// A label painted as the print paints it.
QImage rendered(QWidget* w) {
    QImage image(w->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    w->render(&image);
    return image;
}

// The label's text painted from the left edge of its box, as a label showing the start shows it.
QImage startOfText(const QLabel* l) {
    QImage image(l->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(l->font());
    p.setPen(Qt::black);
    p.drawText(l->contentsRect(), static_cast<int>(Qt::AlignLeft | (l->alignment() & Qt::AlignVertical_Mask)),
               l->text());
    return image;
}

bool isInkAt(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && isInk(image.pixel(x, y));
}

// Of the pixels inked in either picture, the share inked in both, with `b` moved by (dx, dy).
double sharedInk(const QImage& a, const QImage& b, int dx, int dy) {
    int both = 0;
    int either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inkA = isInkAt(a, x, y);
            const bool inkB = isInkAt(b, x - dx, y - dy);
            both += inkA && inkB;
            either += inkA || inkB;
        }
    return either == 0 ? 0.0 : double(both) / either;
}

// The same, where the two pictures match best within a few pixels up or down (a label that can be
// selected sets its line a pixel or two apart from a plain text).
double sharedInk(const QImage& a, const QImage& b) {
    double best = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            best = std::max(best, sharedInk(a, b, dx, dy));
    return best;
}

} // namespace

class FiguresTest : public QObject {
    Q_OBJECT

  private slots:
    void aFigureTooLongForItsLabelShowsItsStart_data() {
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("figure");
        QTest::newRow("a drawing's centred cell")
            << int(tr::staggeredTrapezoidalDrawnTopWidthCm) << "46.6666666666667";
        QTest::newRow("a result") << int(tr::continuousEarthworkVolumeM3) << "632022471910.112358";
        QTest::newRow("a runoff figure") << int(tr::runoffCm) << "53.3666562565053";
    }
    void aFigureTooLongForItsLabelShowsItsStart() {
        QFETCH(int, label);
        QFETCH(QString, figure);
        DesignWindow design;
        QVERIFY(QTest::qWaitForWindowExposed(design.host.get()));
        auto* l = design.widget<QLabel>(label);
        const Qt::Alignment inTable = l->alignment();
        design.write(label, figure.toStdString());
        QCOMPARE(l->text(), figure); // the figure itself is whole
        QCOMPARE(l->toolTip(), figure);
        const double shared = sharedInk(rendered(l), startOfText(l));
        QVERIFY2(shared > 0.8, qPrintable(QString("the label shows other ink than the figure's start (%1 of "
                                                  "it shared)")
                                              .arg(shared)));
        // a figure that fits is aligned as the table says again, and has no tooltip
        design.write(label, "7.12");
        QCOMPARE(l->alignment(), inTable);
        QCOMPARE(l->toolTip(), QString());
    }

    void aFieldShowsTheStartOfALongText() {
        DesignWindow design;
        QVERIFY(QTest::qWaitForWindowExposed(design.host.get()));
        auto* width = design.widget<QLineEdit>(tr::continuousWidthCm);
        auto* depth = design.widget<QLineEdit>(tr::continuousDepthCm);
        const QString side = "53.3666562565053"; // written by an action
        design.write(tr::continuousWidthCm, side.toStdString());
        QCOMPARE(width->text(), side);
        QCOMPARE(width->cursorPosition(), 0);
        QCOMPARE(width->toolTip(), side);

        // typed by the user: the cursor stays where the typing is until the user leaves the field
        depth->setFocus();
        depth->selectAll();
        QTest::keyClicks(depth, "47.4666666666667");
        QCOMPARE(depth->cursorPosition(), depth->text().size());
        QTest::keyClick(depth, Qt::Key_Tab);
        QVERIFY(!depth->hasFocus());
        QCOMPARE(depth->cursorPosition(), 0);

        // a short text keeps the cursor at its end, where typing goes on
        design.write(tr::continuousWidthCm, "45");
        QCOMPARE(width->cursorPosition(), 2);
    }

    // Every named value label of the design and pit windows can be selected and copied; a click,
    // never Tab, takes the keyboard there. Headings, captions and messages stay plain.
    void figuresCanBeSelectedButAreNoTabStops() {
        for (const screens::WindowDef* def : {&screens::designWindow().def, &screens::pitWindow().def}) {
            screens::WindowState state(*def);
            ui::WindowHost host(
                state, [](int) {}, [](int, std::string) {}, [] {});
            int figures = 0;
            for (int c = 0; c < state.size(); ++c) {
                auto* l = qobject_cast<QLabel*>(host.widget(c));
                if (!l)
                    continue;
                const bool figure = !state.control(c).caption.empty();
                const Qt::TextInteractionFlags selectable =
                    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
                QVERIFY2((l->textInteractionFlags() == selectable) == figure,
                         qPrintable(l->objectName() + (figure ? " cannot be selected" : " can be selected")));
                QCOMPARE(l->focusPolicy(), figure ? Qt::ClickFocus : Qt::NoFocus);
                figures += figure;
            }
            QVERIFY(figures > 0);
        }
    }

    void aFigureIsCopiedWithTheMouseAndCtrlC() {
        DesignWindow design;
        QVERIFY(QTest::qWaitForWindowExposed(design.host.get()));
        design.host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(design.host.get()));
        design.write(tr::continuousHorizontalIntervalM, "2.84");
        auto* l = design.widget<QLabel>(tr::continuousHorizontalIntervalM);
        QApplication::clipboard()->clear();

        // dragged over with the mouse, from before its first character to past its last
        const int middle = l->height() / 2;
        QTest::mousePress(l, Qt::LeftButton, {}, QPoint(1, middle));
        QTest::mouseMove(l, QPoint(l->width() - 2, middle));
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(l->width() - 2, middle));
        QCOMPARE(l->selectedText(), QString("2.84"));
        QVERIFY(l->hasFocus());
        QTest::keyClick(l, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("2.84"));

        // or the whole figure by keyboard, once a click has put the keyboard there
        design.write(tr::continuousEarthworkVolumeM3, "713.03");
        auto* volume = design.widget<QLabel>(tr::continuousEarthworkVolumeM3);
        QTest::mouseClick(volume, Qt::LeftButton, {}, QPoint(volume->width() - 2, middle));
        QTest::keyClick(volume, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(volume, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("713.03"));
    }
};

QTEST_MAIN(FiguresTest)
#include "figures_test.moc"
