// The windows on the screen they open on. The suite runs this test on a 1920 x 1200 screen at 100 %
// and at 200 % (QT_SCALE_FACTOR=2) and on a 1366 x 768 screen: every window opens within the screen's
// available area, as large as its whole client area where the screen has room for it, else smaller
// with scroll bars that reach every control it can show; the user can make it smaller and larger;
// the design window's first size holds the OK and OPTION 4 buttons. The design and pit windows carry
// a menu bar above their client areas: the window grows by it, the client area keeps its size.

#include "screens/framework/windows.h"
#include "screens/shell/shell_windows.h"
#include "screens/trenching/controls.h"
#include "tests/support/app_windows.h"
#include "ui/app.h"
#include "ui/documents/documents.h"
#include "ui/first_paint.h"
#include "ui/window_host.h"

#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QtTest>

#include <memory>

using screens::WindowId;
namespace tr = screens::trenching;

namespace {

const screens::WindowDef& defOf(WindowId id) {
    return screens::behaviourOf(id).def;
}

// A window with every control it has shown at once, as no single state does: its whole reach.
struct EverythingShown {
    screens::WindowState state;
    std::unique_ptr<ui::WindowHost> host;

    explicit EverythingShown(WindowId id) : state(defOf(id)) {
        for (int c = 0; c < state.size(); ++c)
            state[c].shown = true;
        host = std::make_unique<ui::WindowHost>(
            state, [](int) {}, [](int, std::string) {}, [] {});
        host->sync(state);
        if (ui::isDocumentWindow(id)) { // a menu bar as high as the program's
            auto* bar = new QMenuBar(host.get());
            for (const char* menu : {"&File", "&Edit", "&Help"})
                bar->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Entry"));
            host->setMenuBar(bar);
        }
        host->show();
    }
};

// The window with its frame. A window without a frame is its own rectangle: the frame margins the
// window system reads around it under a window manager can be nonsense (an empty outer rectangle).
QRect outerOf(const QWidget* w) {
    return (w->windowFlags() & Qt::FramelessWindowHint) ? w->geometry() : w->frameGeometry();
}

QMargins frameOf(const QWidget* w) {
    const QRect outer = outerOf(w);
    const QRect inner = w->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QRect available(const QWidget* w) {
    return w->screen()->availableGeometry();
}

int menuHeight(const ui::WindowHost* host) {
    return host->menuBar() ? host->menuBar()->height() : 0;
}

// Whether the screen holds the window's whole client area beside its frame and its menu bar.
bool roomForTheWhole(const ui::WindowHost* host) {
    const QSize room = available(host).size().shrunkBy(frameOf(host)) - QSize(0, menuHeight(host));
    return ui::clientAreaOf(host->def()).boundedTo(room) == ui::clientAreaOf(host->def());
}

// The part of a control that its panels let show, in the client area's pixels.
QRect shownPart(const ui::WindowHost* host, const QWidget* w) {
    QRect part(w->mapTo(host->clientArea(), QPoint()), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != host->clientArea(); p = p->parentWidget())
        part &= QRect(p->mapTo(host->clientArea(), QPoint()), p->size());
    return part;
}

// What the window shows of its client area now, in the client area's pixels.
QRect inView(const ui::WindowHost* host) {
    return QRect(-host->clientArea()->pos(), host->scrollArea()->viewport()->size());
}

void addWindowRows() {
    QTest::addColumn<int>("window");
    for (int i = 0; i < screens::kWindowCount; ++i)
        QTest::newRow(defOf(WindowId(i)).name.data()) << i;
}

// Shown, framed by the window manager if there is one, and fitted to that frame.
bool waitUntilShown(ui::WindowHost* host) {
    if (!QTest::qWaitForWindowExposed(host))
        return false;
    const bool windowManager = QGuiApplication::platformName() == QLatin1String("xcb");
    QTest::qWait(windowManager ? 1000 : 20);
    return true;
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

  private slots:
    void opensWithinTheScreenAndScrollsToEveryControl_data() { addWindowRows(); }
    void opensWithinTheScreenAndScrollsToEveryControl() {
        QFETCH(int, window);
        EverythingShown w(WindowId{window});
        ui::WindowHost* host = w.host.get();
        QVERIFY(waitUntilShown(host));
        const QRect outer = outerOf(host);
        QVERIFY2(available(host).contains(outer),
                 qPrintable(QString("the window (%1, %2, %3 x %4 with its frame) is not within the screen's "
                                    "available area %5 x %6")
                                .arg(outer.x())
                                .arg(outer.y())
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(available(host).width())
                                .arg(available(host).height())));
        const QSize whole = ui::clientAreaOf(host->def());
        const bool scrolls = host->scrollArea()->horizontalScrollBar()->isVisible() ||
                             host->scrollArea()->verticalScrollBar()->isVisible();
        if (roomForTheWhole(host)) {
            QCOMPARE(host->scrollArea()->size(), whole);
            QCOMPARE(host->size(), whole + QSize(0, menuHeight(host)));
            QVERIFY(!scrolls);
        } else {
            QVERIFY(scrolls);
        }

        int reached = 0;
        for (int c = 0; c < w.state.size(); ++c) {
            QWidget* control = host->widget(c);
            if (!control || w.state.control(c).kind == screens::Kind::Panel)
                continue;
            const QRect part = shownPart(host, control);
            if (part.isEmpty() || part.width() > inView(host).width() ||
                part.height() > inView(host).height())
                continue; // nothing of it shows, or a document larger than the window: it scrolls itself
            host->bringIntoView(c);
            QVERIFY2(inView(host).contains(part),
                     qPrintable(QString("%1 cannot be scrolled into view").arg(control->objectName())));
            ++reached;
        }
        QVERIFY(reached > 0);
    }

    // The design window opens with every control it can show in view: the three OK buttons right of
    // its first client area, OPTION 4 below it, REFRESH PAGE.
    void theDesignWindowOpensHoldingItsOkAndOption4Buttons() {
        ui::App app;
        support::openPastTheSplash(app, WindowId::designWindow);
        ui::WindowHost* design = app.host(WindowId::designWindow);
        QVERIFY(waitUntilShown(design));
        if (!roomForTheWhole(design))
            QSKIP("this screen has no room for the design window's whole client area: it scrolls");
        for (int button :
             {tr::continuousRectangularOk, tr::continuousTrapezoidalOk, tr::staggeredTrapezoidalOk,
              tr::continuousTrapezoidalOption4, tr::refreshPageButton}) {
            const QWidget* w = design->widget(button);
            const QRect onScreen(w->mapToGlobal(QPoint()), w->size());
            QVERIFY2(design->geometry().contains(onScreen),
                     qPrintable(QString("%1 lies outside the window").arg(w->objectName())));
            QVERIFY(inView(design).contains(shownPart(design, w)));
        }
    }

    // The window itself, not only what its scroll area holds, is painted: the program's start-up
    // check and timings wait for that paint.
    void theWindowItselfIsPainted() {
        ui::App app;
        app.start();
        bool painted = false;
        ui::afterFirstPaint(app.host(WindowId::splashWindow), [&painted] { painted = true; });
        QTRY_VERIFY(painted);
    }

    void theUserMakesAWindowSmallerOrLarger_data() { addWindowRows(); }
    void theUserMakesAWindowSmallerOrLarger() {
        QFETCH(int, window);
        EverythingShown w(WindowId{window});
        ui::WindowHost* host = w.host.get();
        QVERIFY(waitUntilShown(host));
        const QSize whole = ui::clientAreaOf(host->def());
        if (host->def().frame == screens::Frame::FixedDialog) {
            // The frameless splash keeps its size where it fits; where not, a size grip resizes it.
            if (roomForTheWhole(host)) {
                QCOMPARE(host->minimumSize(), whole);
                QCOMPARE(host->maximumSize(), whole);
                return;
            }
            QVERIFY(qobject_cast<QSizeGrip*>(host->scrollArea()->cornerWidget()));
        }
        host->resize(300, 200);
        QTRY_COMPARE(host->size(), QSize(300, 200));
        QTRY_VERIFY(host->scrollArea()->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(host->scrollArea()->verticalScrollBar()->isVisible());
        // larger than its client area, where the screen has room, the window's picture fills it all
        const QSize larger =
            (whole + QSize(120, 80)).boundedTo(available(host).size().shrunkBy(frameOf(host)));
        if (larger.width() <= whole.width() || larger.height() <= whole.height())
            return;
        host->resize(larger);
        QTRY_COMPARE(host->size(), larger);
        QTRY_COMPARE(host->clientArea()->size(), host->scrollArea()->viewport()->size());
    }

    void theWholeClientAreaHoldsEveryControlButTheKeptValues() {
        const screens::WindowDef& design = defOf(WindowId::designWindow);
        // OK of the staggered trapezoidal designer ends at 13560 + 1215 twips, OPTION 4 at 8280 + 1080 + 375
        QCOMPARE(ui::clientAreaOf(design), QSize(ui::px(13560) + ui::px(1215), ui::px(8280) + ui::px(1455)));
        for (WindowId id : {WindowId::splashWindow, WindowId::choicePage, WindowId::pitWindow})
            QCOMPARE(ui::clientAreaOf(defOf(id)),
                     QSize(ui::px(defOf(id).clientWidth), ui::px(defOf(id).clientHeight)));
    }

    void theOpeningSizeLeavesRoomForTheScrollBars_data() {
        QTest::addColumn<QSize>("clientArea");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("opens");
        const QSize area(985, 649);
        QTest::newRow("room to spare") << area << QSize(1900, 1100) << area;
        QTest::newRow("exactly") << area << area << area;
        QTest::newRow("too low: a bar at the side") << area << QSize(1900, 600) << QSize(1001, 600);
        QTest::newRow("too narrow: a bar underneath") << area << QSize(900, 1100) << QSize(900, 665);
        QTest::newRow("too low, and the bar makes it too wide") << area << QSize(990, 600) << QSize(990, 600);
        QTest::newRow("too small both ways") << area << QSize(960, 560) << QSize(960, 560);
    }
    void theOpeningSizeLeavesRoomForTheScrollBars() {
        QFETCH(QSize, clientArea);
        QFETCH(QSize, room);
        QFETCH(QSize, opens);
        QCOMPARE(ui::openingSize(clientArea, room, 16), opens);
    }

    void aWindowIsMovedThenCutToFitTheScreen_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("fitted");
        // a screen of 960 x 600 with a panel of 30 at the top; frames of 1, 20 (title), 1, 5
        QTest::newRow("fits where it is") << QRect(11, 57, 900, 500) << QRect(11, 57, 900, 500);
        QTest::newRow("moved up") << QRect(11, 57, 900, 560) << QRect(11, 50, 900, 545);
        QTest::newRow("moved left") << QRect(100, 57, 900, 500) << QRect(59, 57, 900, 500);
        QTest::newRow("cut to the screen") << QRect(11, 57, 1000, 700) << QRect(1, 50, 958, 545);
        QTest::newRow("above the screen") << QRect(-40, 0, 400, 300) << QRect(1, 50, 400, 300);
    }
    void aWindowIsMovedThenCutToFitTheScreen() {
        QFETCH(QRect, wanted);
        QFETCH(QRect, fitted);
        QCOMPARE(ui::fittedClient(wanted, QMargins(1, 20, 1, 5), QRect(0, 30, 960, 570)), fitted);
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
