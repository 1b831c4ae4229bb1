// The typical road through the program by keyboard alone: every key goes to the widget that holds
// the focus, as a keyboard sends it; the test never clicks and never moves the focus itself. At
// each stop the focused control must be the one the user expects, by the name a screen reader says.

#include "screens/framework/windows.h"
#include "ui/app.h"
#include "ui/window_host.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using screens::WindowId;

namespace {

QString focusedName() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->accessibleName() : QStringLiteral("(nothing has the focus)");
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClick(w, k, modifiers);
    else
        QFAIL("a key was pressed with nothing focused");
}

// Replaces the focused field's text as a user does: select it all, then type.
void retype(const QString& text) {
    key(Qt::Key_A, Qt::ControlModifier);
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClicks(w, text);
}

// The value label on screen in a window that a screen reader calls `name`, and the figure it shows.
QString figure(ui::App& app, WindowId window, const QString& name) {
    for (const QLabel* l : app.host(window)->findChildren<QLabel*>())
        if (l->accessibleName() == name && l->isVisible())
            return l->text();
    return QStringLiteral("(no label \"%1\" on screen)").arg(name);
}

const QWidget* shownNamed(ui::App& app, WindowId window, const QString& name) {
    for (const QWidget* w : app.host(window)->findChildren<QWidget*>())
        if (w->accessibleName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Answers the next message box from the keyboard: Return on the button that holds the focus.
struct KeyboardAnswer {
    QString text;
    QString focusedButton;
    bool answered = false;
    void arm() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isAncestorOf(QApplication::focusWidget()))
                return arm(); // not up yet, or its button has no focus yet
            text = box->text();
            auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            focusedButton = button ? button->text() : QString();
            answered = true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    }
};

bool activeHost(ui::App& app, WindowId window) {
    return app.host(window) && app.host(window)->isActiveWindow();
}

} // namespace

// Each step checks where the focus is, by name, before the next key.
#define EXPECT_FOCUS(name) QTRY_COMPARE(focusedName(), QStringLiteral(name))

class KeyboardWalkTest : public QObject {
    Q_OBJECT
  private slots:
    void walksTheTypicalRoadByKeyboardAlone() {
        ui::App app;
        app.start();
        QTRY_VERIFY(activeHost(app, WindowId::splashWindow));
        EXPECT_FOCUS("CONTINUE");
        key(Qt::Key_Space);

        // the choice page: Enter with nothing chosen shows a box that Return closes
        QTRY_VERIFY(activeHost(app, WindowId::choicePage));
        EXPECT_FOCUS("Select your choice of information");
        key(Qt::Key_Tab);
        EXPECT_FOCUS("Enter");
        KeyboardAnswer answer;
        answer.arm();
        key(Qt::Key_Space);
        QTRY_VERIFY(answer.answered);
        QCOMPARE(answer.text, QStringLiteral("Please select choice of information."));
        QCOMPARE(answer.focusedButton, QStringLiteral("OK"));
        EXPECT_FOCUS("Enter");
        key(Qt::Key_Backtab);
        EXPECT_FOCUS("Select your choice of information");
        retype("Trenching");
        key(Qt::Key_Tab);
        EXPECT_FOCUS("Enter");
        key(Qt::Key_Return);

        // the watershed page: Return and Tab both move on; the last field's Return goes to Black soil
        QTRY_VERIFY(activeHost(app, WindowId::designWindow));
        const std::pair<const char*, const char*> watershed[] = {
            {"Rainfall for desired return period (mm)", "125"},
            {"Slope %", "5"},
            {"Curve number if known (CN2)", "58"},
            {"Soil Depth (cm)", "100"},
            {"Plot width (m)", "100"},
            {"Plot length (m)", "100"},
            {"Row to row (m)", "8"},
            {"Plant to plant (m)", "8"},
        };
        for (std::size_t i = 0; i < std::size(watershed); ++i) {
            QTRY_COMPARE(focusedName(), QString::fromUtf8(watershed[i].first));
            retype(watershed[i].second);
            key(i % 2 == 0 ? Qt::Key_Return : Qt::Key_Tab);
        }
        EXPECT_FOCUS("Black soil");
        key(Qt::Key_Space);
        QCOMPARE(figure(app, WindowId::designWindow, "ESTIMATED DIRECT RUNOFF (cm)"), QStringLiteral("7.12"));
        QCOMPARE(figure(app, WindowId::designWindow, "AMC III (CN3)"), QStringLiteral("76.95"));

        // the continuous rectangular trench: its panel, Submit, Calculate
        key(Qt::Key_Tab);
        EXPECT_FOCUS("Other soil");
        key(Qt::Key_Tab);
        EXPECT_FOCUS("Continuous rectangular trenches");
        // the trench types read as a row at a time, then the next column of the page; and back
        for (const char* next : {"Staggered rectangular trenches", "Continuous trapezoidal trenches",
                                 "Staggered trapezoidal trenches", "State"}) {
            key(Qt::Key_Tab);
            QTRY_COMPARE(focusedName(), QString::fromUtf8(next));
        }
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Backtab);
        EXPECT_FOCUS("Continuous rectangular trenches");
        key(Qt::Key_Return);
        const std::pair<const char*, const char*> panel[] = {
            {"% of runoff to be trapped", "100"}, {"Width of trench (cm)", "45"},
            {"Depth of trench (cm)", "45"},       {"Plot width (m)", "100"},
            {"Plot length (m)", "100"},           {"Cost of earth work (Rs/cu.m)", "60"},
        };
        for (const auto& [name, value] : panel) {
            QTRY_COMPARE(focusedName(), QString::fromUtf8(name));
            retype(value);
            key(Qt::Key_Tab);
        }
        EXPECT_FOCUS("Submit");
        key(Qt::Key_Space);
        EXPECT_FOCUS("Calculate");
        key(Qt::Key_Return);

        // the results, read by their names
        const std::pair<const char*, const char*> results[] = {
            {"Horizontal interval (m)", "2.84"},       {"Number of trenches / plot", "35"},
            {"Volume of earth work (cu.m)", "713.03"}, {"Cost of earth work (Rs)", "42782"},
            {"% of Surface area covered", "15.85"},
        };
        for (const auto& [name, value] : results)
            QCOMPARE(figure(app, WindowId::designWindow, name), QString::fromUtf8(value));

        // on through the tools to the drawing, and back
        EXPECT_FOCUS("Calculate");
        for (const char* next : {"Back", "Desired surface area or cost", "Dimension OR cost to be redesigned",
                                 "Submit", "Trench Design"}) {
            key(Qt::Key_Tab);
            QTRY_COMPARE(focusedName(), QString::fromUtf8(next));
        }
        key(Qt::Key_Return);
        EXPECT_FOCUS("BACK");
        const QWidget* drawing = shownNamed(app, WindowId::designWindow, "Trench layout drawing");
        QVERIFY(drawing);
        QVERIFY2(drawing->accessibleDescription().contains("Horizontal interval (HI) (m): 2.84"),
                 qPrintable(drawing->accessibleDescription()));
        key(Qt::Key_Space);
        EXPECT_FOCUS("Trench Design");
        for (const char* previous :
             {"Submit", "Dimension OR cost to be redesigned", "Desired surface area or cost", "Back"}) {
            key(Qt::Key_Backtab);
            QTRY_COMPARE(focusedName(), QString::fromUtf8(previous));
        }
        key(Qt::Key_Return);
        EXPECT_FOCUS("Rainfall for desired return period (mm)");

        // the pit window, from the choice page; switching windows is the window manager's key
        app.host(WindowId::choicePage)->activateWindow();
        QTRY_VERIFY(activeHost(app, WindowId::choicePage));
        EXPECT_FOCUS("Enter");
        key(Qt::Key_Backtab);
        retype("Pit Estimation");
        key(Qt::Key_Tab);
        key(Qt::Key_Space);
        QTRY_VERIFY(activeHost(app, WindowId::pitWindow));
        for (const char* next :
             {"PLANT TO PLANT (m)", "SOIL DEPTH (cm)", "PIT LENGTH (cm)", "PIT WIDTH (cm)", "PIT DEPTH (cm)",
              "COST OF EARTHWORK (Rs/cu.m)", "PLOT LENGTH (m)", "PLOT WIDTH (m)", "ESTIMATE"}) {
            key(Qt::Key_Tab);
            QTRY_COMPARE(focusedName(), QString::fromUtf8(next));
        }
        key(Qt::Key_Space);
        QCOMPARE(figure(app, WindowId::pitWindow, "TOTAL NUMBER OF PITS"), QStringLiteral("144"));
        QCOMPARE(figure(app, WindowId::pitWindow, "COST OF PIT DIGGING (Rs)"), QStringLiteral("3110.4"));
        QCOMPARE(figure(app, WindowId::pitWindow, "Number of pits per hectare"), QStringLiteral("144"));
    }
};

QTEST_MAIN(KeyboardWalkTest)
#include "keyboard_walk_test.moc"
