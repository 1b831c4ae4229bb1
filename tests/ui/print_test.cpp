// Prints a real window through the print service. Run twice by the suite: once with no printer
// reachable (the service must say so and leave the window alone) and once with a PDF printer as
// the default (the page must come out; the calling script checks the PDF).

#include "screens/framework/session.h"
#include "ui/print_service.h"
#include "ui/window_host.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QtTest>

class PrintTest : public QObject {
    Q_OBJECT
  private slots:
    void printsTheWindowOrSaysWhyNot() {
        screens::Session session;
        session.click(screens::WindowId::splashWindow, 0);
        const screens::WindowState before = *session.window(screens::WindowId::choicePage);
        ui::WindowHost host(
            before, [](int) {}, [](int, std::string) {}, [] {});
        host.sync(before);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        const QByteArray expectation = qgetenv("PRINT_EXPECTATION");
        const auto failure = ui::printWindowImage(host);
        if (expectation == "no-printer") {
            QVERIFY(QPrinterInfo::defaultPrinter().isNull());
            QVERIFY(failure.has_value());
            QCOMPARE(*failure, QStringLiteral("No printer is available; nothing was printed."));
        } else {
            QVERIFY2(!failure.has_value(), qPrintable(failure.value_or(QString())));
        }
        QVERIFY(*session.window(screens::WindowId::choicePage) == before);
        QVERIFY(host.isVisible());
    }
};

QTEST_MAIN(PrintTest)
#include "print_test.moc"
