// The built-in Liberation Sans carries the captions on a machine that has no Liberation Sans: the
// test runs under a font configuration that offers no font at all, and under one that offers every
// other font of the system without the system's rules that send Arial to Liberation Sans.

#include "screens/shell/shell_windows.h"
#include "screens/trenching/controls.h"
#include "tests/support/app_windows.h"
#include "ui/app.h"
#include "ui/backgrounds.h"
#include "ui/fonts.h"
#include "ui/window_host.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

using screens::WindowId;
namespace tr = screens::trenching;

class FontsTest : public QObject {
    Q_OBJECT

  private slots:
    // Without this the test would pass on the system's own copy of the family; with OTHER_FONTS
    // set, another family must be there to take the captions if the program let it.
    void theSystemOffersNoLiberationSans() {
        const QStringList families = QFontDatabase::families();
        QVERIFY2(
            !families.contains(ui::kCaptionFamily),
            "the system's Liberation Sans is reachable: the test cannot tell shipped from installed fonts");
        if (qEnvironmentVariableIsSet("OTHER_FONTS"))
            QVERIFY2(!families.isEmpty(), "no other font is installed to compete with the shipped one");
    }

    void allFourFacesRegister() {
        QCOMPARE(ui::registerShippedFonts(), QStringList());
        const QStringList styles = QFontDatabase::styles(ui::kCaptionFamily);
        for (const char* style : {"Regular", "Bold", "Italic", "Bold Italic"})
            QVERIFY2(styles.contains(style),
                     qPrintable(QString("missing face %1 in %2").arg(style, styles.join(", "))));
    }

    void captionsResolveToLiberationSans_data() {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<int>("control");
        QTest::newRow("splash button, MS Sans Serif in its table")
            << WindowId::splashWindow << int(screens::splash::continueButton);
        QTest::newRow("Black soil, Arial in its table") << WindowId::designWindow << int(tr::blackSoilButton);
    }

    void captionsResolveToLiberationSans() {
        QFETCH(WindowId, window);
        QFETCH(int, control);
        ui::App app;
        support::openPastTheSplash(app, window);
        const QFontInfo shown(app.host(window)->widget(control)->font());
        QCOMPARE(shown.family(), QString(ui::kCaptionFamily));
        QVERIFY(shown.bold());
    }

    // The drawings ask for Arial by default, in every face.
    void drawingFontsResolveInEveryFace() {
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                const QFontInfo shown(ui::twipsFont(12, bold, italic));
                QCOMPARE(shown.family(), QString(ui::kCaptionFamily));
                QCOMPARE(shown.bold(), bold);
                QCOMPARE(shown.italic(), italic);
            }
        }
    }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
