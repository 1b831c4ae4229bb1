// The real program's windows, driven as a user would: clicks, typing, message boxes, closing.

#include "screens/shell_windows.h"
#include "screens/trenching_controls.h"
#include "ui/app.h"
#include "ui/window_host.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using screens::WindowId;
namespace tr = screens::trenching;

namespace {

// Answers the next message box with OK and keeps what it said.
struct MessageCatcher {
    QString title, text;
    bool hadIcon = true;
    void arm() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return arm();
            title = box->windowTitle();
            text = box->text();
            hadIcon = box->icon() != QMessageBox::NoIcon;
            box->accept();
        });
    }
};

template <class W> W* control(ui::App& app, WindowId window, int id) {
    return qobject_cast<W*>(app.host(window)->widget(id));
}

} // namespace

class AppTest : public QObject {
    Q_OBJECT
private slots:
    void walksFromSplashToTheRunoffResult() {
        ui::App app;
        app.start();
        QVERIFY(app.host(WindowId::frmSplash));
        QVERIFY(!app.host(WindowId::start));
        QTest::mouseClick(control<QPushButton>(app, WindowId::frmSplash, screens::splash::Command1), Qt::LeftButton);
        QTRY_VERIFY(!app.host(WindowId::frmSplash));
        QVERIFY(app.host(WindowId::start));
        QCOMPARE(control<QComboBox>(app, WindowId::start, screens::choice::Combo1)->count(), 4);
        QCOMPARE(control<QComboBox>(app, WindowId::start, screens::choice::Combo1)->currentText(), QString("Select"));

        // Enter with "Select" answers with the message, no icon
        MessageCatcher catcher;
        catcher.arm();
        QTest::mouseClick(control<QPushButton>(app, WindowId::start, screens::choice::Command1), Qt::LeftButton);
        QCOMPARE(catcher.title, QString("Choice of information missing"));
        QCOMPARE(catcher.text, QString("Please select choice of information."));
        QVERIFY(!catcher.hadIcon);

        // picking "Trenching" from the list, then Enter
        control<QComboBox>(app, WindowId::start, screens::choice::Combo1)->setCurrentIndex(0);
        QTest::mouseClick(control<QPushButton>(app, WindowId::start, screens::choice::Command1), Qt::LeftButton);
        ui::WindowHost* design = app.host(WindowId::Trenching);
        QVERIFY(design);
        QCOMPARE(design->windowTitle(), QString("TRENCHING"));
        QCOMPARE(design->size(), QSize(849, 627));
        QCOMPARE(design->widget(tr::Text1)->geometry(), QRect(160, 48, 57, 25));

        // typing reaches the window state; the soil button shows the result
        auto* rainfall = control<QLineEdit>(app, WindowId::Trenching, tr::Text1);
        rainfall->selectAll();
        QTest::keyClicks(rainfall, "100");
        QCOMPARE((*app.session().window(WindowId::Trenching))[tr::Text1].text, std::string("100"));
        QTest::keyClicks(rainfall, "\b\b\b125");
        QTest::mouseClick(control<QPushButton>(app, WindowId::Trenching, tr::Command2), Qt::LeftButton);
        QCOMPARE(control<QLabel>(app, WindowId::Trenching, tr::Label11)->text(), QString("7.12"));
        QVERIFY(design->widget(tr::Picture4)->isVisible());
        QVERIFY(design->widget(tr::Command12)->isVisible());

        // a failed check: its message, then the focus on the field
        rainfall->clear();
        app.session().type(WindowId::Trenching, tr::Text1, "");
        catcher.arm();
        QTest::mouseClick(control<QPushButton>(app, WindowId::Trenching, tr::Command3), Qt::LeftButton);
        QCOMPARE(catcher.title, QString("SUBMIT INFORMATION"));
        QCOMPARE(catcher.text, QString("Please enter Rainfall."));
        QCOMPARE(design->focusWidget(), design->widget(tr::Text1));

        // closing destroys; every window closed ends the run's windows
        design->close();
        QTRY_VERIFY(!app.host(WindowId::Trenching));
        QVERIFY(!app.session().isOpen(WindowId::Trenching));
        app.host(WindowId::start)->close();
        QVERIFY(!app.session().anyOpen());
    }
};

QTEST_MAIN(AppTest)
#include "app_test.moc"
