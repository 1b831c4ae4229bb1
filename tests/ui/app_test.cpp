// The real program's windows, driven as a user would: clicks, typing, message boxes, closing.

#include "screens/pit/pit_controls.h"
#include "screens/shell/shell_windows.h"
#include "screens/trenching/controls.h"
#include "tests/support/app_windows.h"
#include "ui/app.h"
#include "ui/document_box.h"
#include "ui/documents/documents.h"
#include "ui/manual_reader.h"
#include "ui/program_icon.h"
#include "ui/window_host.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QScrollArea>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <set>

using screens::WindowId;
namespace tr = screens::trenching;

namespace {

// Answers the next message box with OK and keeps what it said.
struct MessageCatcher {
    // title and text are copied from the box when it is answered. They stay empty until a box is
    // caught, so comparing them also shows whether any box came up.
    QString title, text;
    // hadIcon starts true, so a check for no icon fails when no box was caught at all.
    bool hadIcon = true;
    // The icon is rendered at 32 × 32, the size the icon test renders the program icon at, so the
    // two images can be compared pixel for pixel.
    QImage windowIcon;
    int width = 0;
    // count grows by one for each box answered. An arm that finds no box leaves it unchanged,
    // which lets a test prove that a key press raised no further box.
    int count = 0;
    // Must be called before the action that raises the box. The box runs its own modal event loop,
    // and the zero-delay timer fires inside that loop while the action has not yet returned.
    void arm() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // No modal message box yet, or another kind of modal widget: arm again, so the check
            // repeats on each pass of the event loop until a message box shows.
            if (!box)
                return arm();
            title = box->windowTitle();
            text = box->text();
            hadIcon = box->icon() != QMessageBox::NoIcon;
            windowIcon = box->windowIcon().pixmap(QSize(32, 32)).toImage();
            width = box->width();
            ++count;
            // accept closes the box as OK does, which ends its modal loop and lets the click that
            // raised it return.
            box->accept();
        });
    }
};

// Looks the control up by its id in the window's host and casts it. The cast gives null when the
// widget is not a W, and app.host(window) is dereferenced, so the window must have a host.
template <class W> W* control(ui::App& app, WindowId window, int id) {
    return qobject_cast<W*>(app.host(window)->widget(id));
}

// Reads the text the session keeps for a control, not what the widget shows; tests compare the two
// to see that typing reached the window state. The window must be open in the session.
std::string stateText(ui::App& app, WindowId window, int id) {
    return (*app.session().window(window))[id].text;
}

// The program past its splash, with a window opened as the choice page opens it, shown and active.
void openActive(ui::App& app, WindowId window) {
    support::openPastTheSplash(app, window);
    ui::WindowHost* host = app.host(window);
    host->activateWindow();
    // A failing QVERIFY here returns from this helper only; QtTest still records the failure and
    // the calling test carries on.
    QVERIFY(QTest::qWaitForWindowActive(host));
}

void pressReturn(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}

} // namespace

class AppTest : public QObject {
    Q_OBJECT
  private slots:
    void walksFromSplashToTheRunoffResult() {
        ui::App app;
        app.start();
        QVERIFY(app.host(WindowId::splashWindow));
        QVERIFY(!app.host(WindowId::choicePage));
        QTest::mouseClick(control<QPushButton>(app, WindowId::splashWindow, screens::splash::continueButton),
                          Qt::LeftButton);
        // QTRY_VERIFY keeps processing events until the check holds or times out, so the splash
        // host may go away some time after the click returns.
        QTRY_VERIFY(!app.host(WindowId::splashWindow));
        QVERIFY(app.host(WindowId::choicePage));
        QCOMPARE(control<QComboBox>(app, WindowId::choicePage, screens::choice::choiceList)->count(), 4);
        QCOMPARE(control<QComboBox>(app, WindowId::choicePage, screens::choice::choiceList)->currentText(),
                 QString("Select"));

        // Enter with "Select" answers with the message, no icon
        MessageCatcher catcher;
        // Armed before the click, since the box opens and is answered inside the click.
        catcher.arm();
        QTest::mouseClick(control<QPushButton>(app, WindowId::choicePage, screens::choice::enterButton),
                          Qt::LeftButton);
        QCOMPARE(catcher.title, QString("Choice of information missing"));
        QCOMPARE(catcher.text, QString("Please select choice of information."));
        QVERIFY(!catcher.hadIcon);

        // picking "Trenching" from the list, then Enter
        control<QComboBox>(app, WindowId::choicePage, screens::choice::choiceList)->setCurrentIndex(0);
        QTest::mouseClick(control<QPushButton>(app, WindowId::choicePage, screens::choice::enterButton),
                          Qt::LeftButton);
        ui::WindowHost* design = app.host(WindowId::designWindow);
        QVERIFY(design);
        // [*] is Qt's placeholder for the modified mark; it shows nothing while isWindowModified
        // is false, as the next line checks.
        QCOMPARE(design->windowTitle(), QString("TRENCHING[*]")); // a new design, no file yet
        QVERIFY(!design->isWindowModified());
        // the whole client area, OK and OPTION 4 included, under the menu bar
        QCOMPARE(design->scrollArea()->size(), QSize(985, 649));
        QVERIFY(design->menuBar());
        // The window is the scroll area's 985 × 649 plus the menu bar's own height, so no part of
        // the client area is scrolled out of sight.
        QCOMPARE(design->size(), QSize(985, 649 + design->menuBar()->height()));
        // The Rainfall field's place on the client area, in pixels.
        QCOMPARE(design->widget(tr::rainfallMm)->geometry(), QRect(160, 48, 57, 25));

        // typing reaches the window state; the soil button shows the result
        auto* rainfall = control<QLineEdit>(app, WindowId::designWindow, tr::rainfallMm);
        // selectAll first, so the typed digits replace whatever the field held instead of adding
        // to it.
        rainfall->selectAll();
        QTest::keyClicks(rainfall, "100");
        // The session holds "100" right after typing, before any button is pressed, so keystrokes
        // reach the window state on their own.
        QCOMPARE((*app.session().window(WindowId::designWindow))[tr::rainfallMm].text, std::string("100"));
        // QTest sends each '\b' as a Backspace key, so the three erase "100" and the field ends up
        // holding "125".
        QTest::keyClicks(rainfall, "\b\b\b125");
        QTest::mouseClick(control<QPushButton>(app, WindowId::designWindow, tr::blackSoilButton),
                          Qt::LeftButton);
        // Black soil with these fields gives a runoff of 7.12 cm, and with the result the runoff
        // panel and the continuous rectangular button come into view.
        QCOMPARE(control<QLabel>(app, WindowId::designWindow, tr::runoffCm)->text(), QString("7.12"));
        QVERIFY(design->widget(tr::runoffPanel)->isVisible());
        QVERIFY(design->widget(tr::continuousRectangularButton)->isVisible());

        // a failed check: its message, then the focus on the field
        rainfall->clear();
        // The empty text is also written into the session directly, so the state the check reads
        // is empty whatever clear() passed on.
        app.session().type(WindowId::designWindow, tr::rainfallMm, "");
        catcher.arm();
        // Other soil runs the same check of the fields, which stops at the empty Rainfall.
        QTest::mouseClick(control<QPushButton>(app, WindowId::designWindow, tr::otherSoilButton),
                          Qt::LeftButton);
        QCOMPARE(catcher.title, QString("SUBMIT INFORMATION"));
        QCOMPARE(catcher.text, QString("Please enter Rainfall."));
        QCOMPARE(design->focusWidget(), design->widget(tr::rainfallMm));

        // closing destroys, once the question about the changes is answered; every window closed
        // ends the run's windows
        QVERIFY(design->isWindowModified());
        int asked = 0;
        // The save question is answered in code: each call is counted and answers Discard, so the
        // close goes ahead without a dialog.
        app.documents().prompts().saveChanges = [&asked](QWidget*, const QString&) {
            ++asked;
            return ui::CloseAnswer::Discard;
        };
        // By the time close() returns the question has been asked, but the host itself goes away
        // later, hence the QTRY_VERIFY below.
        design->close();
        QCOMPARE(asked, 1);
        QTRY_VERIFY(!app.host(WindowId::designWindow));
        // The session, and not only the host, no longer counts the design window as open.
        QVERIFY(!app.session().isOpen(WindowId::designWindow));
        app.host(WindowId::choicePage)->close();
        // Closing the choice page, the last window left, leaves the session with no window open.
        QVERIFY(!app.session().anyOpen());
    }

    void choiceListKeepsExactlyWhatTheUserTyped() {
        ui::App app;
        openActive(app, WindowId::choicePage);
        auto* list = control<QComboBox>(app, WindowId::choicePage, screens::choice::choiceList);
        list->setFocus();
        // Selecting the edit's text makes the typed word replace "Select".
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, "trenching");
        QCOMPARE(list->currentText(), QString("trenching")); // no completion to "Trenching"
        // Return presses Enter here, as the data-driven test below shows; with lower case it opens
        // nothing.
        pressReturn(list);
        QTest::keyClick(list, Qt::Key_Tab); // leaving the list does not match it to an entry
        QCOMPARE(list->currentText(), QString("trenching"));
        // The window state keeps the lower-case text as well, so state and widget agree.
        QCOMPARE(stateText(app, WindowId::choicePage, screens::choice::choiceList), std::string("trenching"));
        QTest::mouseClick(control<QPushButton>(app, WindowId::choicePage, screens::choice::enterButton),
                          Qt::LeftButton);
        // Enter matches the text exactly. No box is armed here, since lower case raises no message
        // either.
        QVERIFY(!app.host(WindowId::designWindow)); // lower case opens nothing

        // "Select" stays "Select" under Return (which presses Enter), leaving the list and the mouse wheel
        QTest::mouseClick(control<QPushButton>(app, WindowId::choicePage, screens::choice::refreshButton),
                          Qt::LeftButton);
        // Refresh puts "Select" back as the list's text.
        QCOMPARE(list->currentText(), QString("Select"));
        list->setFocus();
        MessageCatcher catcher;
        catcher.arm();
        // Return with "Select" shows the same missing-choice box as clicking Enter does.
        pressReturn(list);
        QCOMPARE(catcher.title, QString("Choice of information missing"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Tab);
        // An angleDelta of (0, -120) is one notch of the wheel turned down. sendEvent delivers it
        // straight to the list, and the shown text must not move to an entry.
        QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        QCOMPARE(list->currentText(), QString("Select"));
        QCOMPARE(stateText(app, WindowId::choicePage, screens::choice::choiceList), std::string("Select"));
        QCOMPARE(list->currentIndex(), -1); // opening the list offers no entry as chosen

        // the exact text, typed, opens the design window
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, "Trenching");
        QTest::mouseClick(control<QPushButton>(app, WindowId::choicePage, screens::choice::enterButton),
                          Qt::LeftButton);
        QVERIFY(app.host(WindowId::designWindow));
    }

    // Return in the choice page's list presses Enter with the text the list shows.
    void returnInTheChoiceListPressesEnter_data() {
        // typed is the list's text before Return. opens is the WindowId expected open afterwards,
        // -1 for none. message is the text of the expected box, empty when no box should show.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("opens");
        QTest::addColumn<QString>("message");
        QTest::newRow("Trenching") << "Trenching" << int(WindowId::designWindow) << QString();
        QTest::newRow("Pit Estimation") << "Pit Estimation" << int(WindowId::pitWindow) << QString();
        // Select answers with the missing-choice box and opens no window.
        QTest::newRow("Select") << "Select" << -1 << "Please select choice of information.";
        // Lower case opens no window and raises no box.
        QTest::newRow("lower case") << "pit estimation" << -1 << QString();
    }
    void returnInTheChoiceListPressesEnter() {
        QFETCH(QString, typed);
        QFETCH(int, opens);
        QFETCH(QString, message);
        ui::App app;
        openActive(app, WindowId::choicePage);
        auto* list = control<QComboBox>(app, WindowId::choicePage, screens::choice::choiceList);
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, typed);
        MessageCatcher catcher;
        // Only rows that expect a box arm the catcher. With no box expected its text stays empty,
        // which is that row's expected message.
        if (!message.isEmpty())
            catcher.arm();
        pressReturn(list);
        QCOMPARE(catcher.text, message);
        // Each of the two windows must be open exactly when it is the row's opens value, so a row
        // that opens one also checks that the other stays closed, and -1 checks that both stay
        // closed.
        for (WindowId w : {WindowId::designWindow, WindowId::pitWindow})
            QCOMPARE(app.session().isOpen(w), int(w) == opens);
        QCOMPARE(list->currentText(), typed); // Return picked no entry
    }

    // When the fit-to-plantation analysis is shown beside a stale advice, its table lies on top.
    void theFitToPlantationTableLiesOverTheAdvice() {
        ui::App app;
        openActive(app, WindowId::designWindow);
        app.session().type(WindowId::designWindow, tr::rainfallMm, "200"); // an interval too small: advice
        // app.press acts on each control by id, without mouse or keyboard, in the order a user
        // follows: soil, trench type, submit, calculate, the three options, then the second
        // calculate.
        for (int button : {tr::blackSoilButton, tr::continuousRectangularButton,
                           tr::continuousRectangularSubmit, tr::continuousRectangularCalculate,
                           tr::continuousRectangularOption1, tr::continuousRectangularOption2,
                           tr::continuousRectangularOption3, tr::continuousRectangularSecondCalculate})
            app.press(WindowId::designWindow, button);
        ui::WindowHost* design = app.host(WindowId::designWindow);
        QVERIFY(design->widget(tr::advicePanel)->isVisible());
        QVERIFY(design->widget(tr::fitPanel)->isVisible());
        // The four option cells and the message of the fit table are checked one by one.
        for (int cell : {tr::fitOption1AreaPercent, tr::fitOption2AreaPercent, tr::fitOption3AreaPercent,
                         tr::fitOption4AreaPercent, tr::fitMessage}) {
            QWidget* w = design->widget(cell);
            // The cell's centre, mapped into client-area coordinates, where childAt looks for the
            // widget on top.
            const QPoint centre = w->mapTo(design->clientArea(), w->rect().center());
            // childAt gives the deepest visible child at that point, taking the top one where
            // siblings overlap; any widget other than the cell means something covers it there.
            QWidget* seen = design->clientArea()->childAt(centre);
            // The message names both widgets by object name, or "nothing" when no child lies at
            // the centre.
            QVERIFY2(seen == w, qPrintable(QString("%1 is covered by %2")
                                               .arg(w->objectName(), seen ? seen->objectName() : "nothing")));
        }
    }

    // The holders of values kept for later actions are window state only: nothing a screen reader
    // reaches names them or reads their texts.
    void keptValuesAreOutOfTheScreenReadersReach() {
        ui::App app;
        openActive(app, WindowId::designWindow);
        // The names and texts of the holders that must stay out of the accessibility tree.
        const std::set<QString> kept = {"First kept value", "Second kept value", "Label19", "Label23"};
        QStringList reached;
        // A std::function, so that the lambda can call itself on each child; the walk goes
        // depth-first from the window through every child interface.
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            if (!node)
                return;
            // Name, Value and Description are the texts a screen reader reads out. Any of them
            // that matches a kept string is collected.
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
                if (kept.count(node->text(t)))
                    reached << node->text(t);
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i));
        };
        QAccessibleInterface* window =
            QAccessible::queryAccessibleInterface(app.host(WindowId::designWindow));
        // A window with no accessible children would let the walk pass without checking anything,
        // so at least one child is required.
        QVERIFY(window && window->childCount() > 0);
        walk(window);
        QVERIFY2(reached.isEmpty(), qPrintable("a screen reader reaches " + reached.join(", ")));
    }

    void returnPressesAFocusedButton() {
        ui::App app;
        openActive(app, WindowId::choicePage);
        auto* enter = control<QPushButton>(app, WindowId::choicePage, screens::choice::enterButton);
        enter->setFocus();
        MessageCatcher catcher;
        catcher.arm();
        // Return on the focused Enter button, with "Select" in the list, raises the missing-choice
        // box once.
        pressReturn(enter);
        QCOMPARE(catcher.title, QString("Choice of information missing"));
        QCOMPARE(catcher.count, 1);
        // Armed again for the keypad's Enter, which must raise a second box.
        catcher.arm();
        QTest::keyClick(enter, Qt::Key_Enter, Qt::KeypadModifier); // the keypad's Enter as well
        QCOMPARE(catcher.count, 2);
        // Not armed: with Control held, Return must not press the button, so count stays at 2.
        QTest::keyClick(enter, Qt::Key_Return, Qt::ControlModifier); // not with a modifier
        QCOMPARE(catcher.count, 2);
    }

    void returnWalksTheWatershedPageAndPressesTheTrenchPanelsButtons() {
        ui::App app;
        openActive(app, WindowId::designWindow);
        ui::WindowHost* design = app.host(WindowId::designWindow);
        auto* rainfall = control<QLineEdit>(app, WindowId::designWindow, tr::rainfallMm);
        rainfall->setFocus();
        // Return in a field moves the focus to the next field and selects its text, here Slope's
        // "5", so that typing replaces it.
        pressReturn(rainfall);
        QCOMPARE(design->focusWidget(), design->widget(tr::slopePercent));
        QCOMPARE(control<QLineEdit>(app, WindowId::designWindow, tr::slopePercent)->selectedText(),
                 QString("5"));
        auto* plantSpacing = control<QLineEdit>(app, WindowId::designWindow, tr::plantSpacingM);
        plantSpacing->setFocus();
        // Return in Plant spacing, the last field before the buttons, hands the focus to Black
        // soil.
        pressReturn(plantSpacing);
        QCOMPARE(design->focusWidget(), design->widget(tr::blackSoilButton));

        pressReturn(design->widget(tr::blackSoilButton)); // Black soil, pressed by Return
        // The same 7.12 that the first test gets.
        QCOMPARE(control<QLabel>(app, WindowId::designWindow, tr::runoffCm)->text(), QString("7.12"));
        QTest::mouseClick(control<QPushButton>(app, WindowId::designWindow, tr::continuousRectangularButton),
                          Qt::LeftButton);
        auto* percent = control<QLineEdit>(app, WindowId::designWindow, tr::continuousPercentTrapped);
        // The percent-trapped field is on show only after the trench-type button is pressed.
        QVERIFY(percent->isVisible());
        percent->setFocus();
        // Return in the percent field presses whichever of Submit and Calculate is showing. This
        // first press hides Submit and brings Calculate into view.
        pressReturn(percent); // Submit
        QVERIFY(!design->widget(tr::continuousRectangularSubmit)->isVisible());
        QVERIFY(design->widget(tr::continuousRectangularCalculate)->isVisible());
        // The focus is put back on the field, so the second Return again goes to the field.
        percent->setFocus();
        pressReturn(percent); // Calculate
        QVERIFY(design->widget(tr::continuousResultPanel)->isVisible());
        QCOMPARE(control<QLabel>(app, WindowId::designWindow, tr::continuousHorizontalIntervalM)->text(),
                 QString("2.84"));
    }

    void returnInThePitPanelEstimates() {
        ui::App app;
        openActive(app, WindowId::pitWindow);
        auto* rowSpacing = control<QLineEdit>(app, WindowId::pitWindow, screens::pit::rowSpacingM);
        // Total pits starts empty, so any text after Return shows that the estimate ran.
        QVERIFY(control<QLabel>(app, WindowId::pitWindow, screens::pit::totalPits)->text().isEmpty());
        rowSpacing->setFocus();
        // Return in Row spacing runs the estimate with the fields as they start.
        pressReturn(rowSpacing);
        QVERIFY(!control<QLabel>(app, WindowId::pitWindow, screens::pit::totalPits)->text().isEmpty());
    }

    void aControlHiddenWithTheFocusNeverHandsItToPrintOutput() {
        ui::App app;
        openActive(app, WindowId::designWindow);
        ui::WindowHost* design = app.host(WindowId::designWindow);
        // Black soil is clicked first, which brings the trench-type button into view.
        QTest::mouseClick(control<QPushButton>(app, WindowId::designWindow, tr::blackSoilButton),
                          Qt::LeftButton);
        // by keyboard alone: the trench-type button, Submit, then a second press where the focus is
        for (int button : {tr::continuousRectangularButton, tr::continuousRectangularSubmit}) {
            QWidget* pressed = design->widget(button);
            pressed->setFocus();
            QTest::keyClick(pressed, Qt::Key_Space);
            QVERIFY(!pressed->isVisible());
            QVERIFY2(design->focusWidget() != design->widget(tr::printOutputButton),
                     "the focus fell to Print Output");
            QWidget* now = design->focusWidget();
            // The focus may be nowhere, on the window itself, or on a control still visible, but
            // never on a hidden one.
            QVERIFY(!now || now == design || now->isVisible());
        }
    }

    void theFocusGoesWhereThePressSaysAfterItsMessage() {
        ui::App app;
        openActive(app, WindowId::designWindow);
        ui::WindowHost* design = app.host(WindowId::designWindow);
        auto* slope = control<QLineEdit>(app, WindowId::designWindow, tr::slopePercent);
        slope->setFocus();
        slope->selectAll();
        // Delete on the selected text empties Slope, so the check run by Black soil stops at
        // Slope.
        QTest::keyClick(slope, Qt::Key_Delete);
        MessageCatcher catcher;
        catcher.arm();
        QWidget* blackSoil = design->widget(tr::blackSoilButton);
        blackSoil->setFocus();
        // Return on Black soil, itself focused, runs the check and raises the box.
        pressReturn(blackSoil);
        QCOMPARE(catcher.text, QString("Please enter Slope."));
        QCOMPARE(design->focusWidget(), slope); // not back on the button pressed
    }

    void messageBoxesAreWideEnoughForTheirTitles_data() {
        // window and button are int columns; each is cast back to WindowId or used as a control id
        // in the test.
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("choice missing") << int(WindowId::choicePage) << int(screens::choice::enterButton)
                                        << QString("Choice of information missing");
        QTest::newRow("submit information") << int(WindowId::designWindow) << int(tr::determineRainfallButton)
                                            << QString("SUBMIT INFORMATION");
    }
    void messageBoxesAreWideEnoughForTheirTitles() {
        QFETCH(int, window);
        QFETCH(int, button);
        QFETCH(QString, title);
        ui::App app;
        openActive(app, WindowId(window));
        if (WindowId(window) == WindowId::designWindow) { // a station block with no state chosen
            // Rainfall is emptied and the button switched to Other soil, so the press gives SUBMIT
            // INFORMATION, as in the first test.
            app.session().type(WindowId::designWindow, tr::rainfallMm, "");
            button = tr::otherSoilButton;
        }
        MessageCatcher catcher;
        catcher.arm();
        app.press(WindowId(window), button);
        QCOMPARE(catcher.title, title);
        QFont bold = QApplication::font();
        bold.setBold(true);
        // the title in a bold title-bar font, and room for the frame's icon and close button
        const int titleBar = QFontMetrics(bold).horizontalAdvance(title) + 100;
        QVERIFY2(catcher.width >= titleBar,
                 qPrintable(QString("box %1 px wide, its title needs %2").arg(catcher.width).arg(titleBar)));
    }

    // A field holds 32767 UTF-16 units: a long paste of characters written as two units is cut inside
    // one. The half character is dropped, so the field and the window state hold the same text.
    void aPasteCutAtTheFieldsLimitKeepsWholeCharacters_data() {
        // control is either a line edit of the design window or the choice list, whose line edit
        // is taken from the combo box.
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("control");
        QTest::newRow("field") << int(WindowId::designWindow) << int(tr::rainfallMm);
        QTest::newRow("list") << int(WindowId::choicePage) << int(screens::choice::choiceList);
    }
    void aPasteCutAtTheFieldsLimitKeepsWholeCharacters() {
        QFETCH(int, window);
        QFETCH(int, control);
        ui::App app;
        openActive(app, WindowId(window));
        QWidget* w = app.host(WindowId(window))->widget(control);
        // The cast gives null for the combo box, whose edit is fetched from it on the next line.
        QLineEdit* edit = qobject_cast<QLineEdit*>(w);
        if (auto* list = qobject_cast<QComboBox*>(w))
            edit = list->lineEdit();
        QVERIFY(edit);
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        // 20000 characters of two units each plus "5" make 40001 units, more than the limit, with
        // the cut falling inside a character.
        QApplication::clipboard()->setText(smile.repeated(20000) + "5");
        edit->setFocus();
        // Ctrl+A selects everything, so that Ctrl+V replaces the field's text with the
        // clipboard's.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        const QString shown = edit->text();
        // With maxLength 32767, 32767 / 2 gives 16383 whole characters, 32766 units. The lone
        // first half that would fill the last unit is dropped, and the "5" never arrives.
        QCOMPARE(shown, smile.repeated(edit->maxLength() / 2));
        // The window state must hold exactly the shown text.
        QCOMPARE(stateText(app, WindowId(window), control), shown.toStdString());
    }

    void twipsRoundToTheNearestPixelOnBothSidesOfZero() {
        // The pairs fit 15 twips to a pixel: 120 twips is 8 pixels, 8 twips (0.53 px) rounds to 1
        // and 7 (0.47 px) to 0.
        const std::pair<int, int> cases[] = {{0, 0},  {7, 0},   {8, 1},     {15, 1},   {120, 8},
                                             {-7, 0}, {-8, -1}, {-120, -8}, {-22, -1}, {-23, -2}};
        // Negative values mirror the positive ones. -22 is -1.47 px and gives -1; -23 is -1.53 px
        // and gives -2. Flooring would turn -22 into -2, and truncating toward zero would turn -23
        // into -1.
        for (auto [twips, pixels] : cases)
            QVERIFY2(
                ui::px(twips) == pixels,
                qPrintable(QString("px(%1) = %2, expected %3").arg(twips).arg(ui::px(twips)).arg(pixels)));
    }

    // The picture of the menu entry: the sun high on the left, the tile's rounded corners clear, and
    // at every size a window manager asks for.
    void everyWindowAndMessageBoxCarriesTheProgramsIcon() {
        const QIcon icon = ui::programIcon();
        // Each of these sizes must be among the icon's own sizes.
        for (int side : {16, 32, 48, 256})
            QVERIFY2(icon.availableSizes().contains(QSize(side, side)), qPrintable(QString::number(side)));
        const QImage picture = icon.pixmap(QSize(128, 128)).toImage();
        // At 128 × 128, pixel (30, 30) in the upper left must be strongly red, fairly green and
        // low in blue.
        const QColor sun = picture.pixelColor(30, 30);
        QVERIFY2(sun.red() > 240 && sun.green() > 180 && sun.blue() < 80, qPrintable(sun.name()));
        // The corner pixel must be fully transparent and the centre fully opaque, so the tile's
        // rounded corners are cut out.
        QCOMPARE(picture.pixelColor(1, 1).alpha(), 0);
        QCOMPARE(picture.pixelColor(64, 64).alpha(), 255);

        ui::App app;
        const QImage expected = icon.pixmap(QSize(32, 32)).toImage();
        const std::initializer_list<WindowId> windows = {WindowId::splashWindow, WindowId::choicePage,
                                                         WindowId::designWindow, WindowId::pitWindow,
                                                         WindowId::technicalManualWindow};
        // The choice page is opened first. Then each listed window is opened in the session, the
        // splash included.
        openActive(app, WindowId::choicePage);
        for (WindowId id : windows)
            app.session().open(id);
        // followSession gives a host to each window the session now has open.
        app.followSession();
        for (WindowId id : windows)
            QVERIFY2(app.host(id)->windowIcon().pixmap(QSize(32, 32)).toImage() == expected,
                     qPrintable(QString::number(int(id))));
        MessageCatcher catcher;
        catcher.arm();
        // Enter with "Select" raises the missing-choice box, whose window icon the catcher keeps.
        app.press(WindowId::choicePage, screens::choice::enterButton);
        QCOMPARE(catcher.count, 1);
        QVERIFY(catcher.windowIcon == expected);
    }

    // The manual window goes when it is closed; its reader opens again where it was read.
    void theManualOpensAgainAtThePageItWasClosedAt() {
        // Clears the places the reader keeps from earlier readings, so that a page from another
        // test cannot pass for one kept here.
        ui::ManualReader::forgetPlaces();
        ui::App app;
        // The manual window shows both manuals' boxes; the technical one is read.
        const auto technicalBox = [&app] {
            for (DocumentBox* box : app.host(WindowId::technicalManualWindow)->findChildren<DocumentBox*>())
                if (box->manual() == QLatin1String("technical"))
                    return box;
            return static_cast<DocumentBox*>(nullptr);
        };
        const auto openReader = [&] {
            app.session().open(WindowId::technicalManualWindow);
            app.followSession();
            QVERIFY(technicalBox());
            // The reader is opened only once the document has loaded, and QTRY_COMPARE waits for
            // the Ready status.
            QTRY_COMPARE(technicalBox()->document()->status(), QPdfDocument::Status::Ready);
            technicalBox()->openReader();
        };
        // Found by object name in the window's host; null while no reader is open.
        const auto reader = [&app] {
            return app.host(WindowId::technicalManualWindow)
                ->findChild<QPdfView*>(QStringLiteral("documentReader"));
        };
        openActive(app, WindowId::choicePage);
        openReader();
        QVERIFY(reader());
        // jump's second argument, the point within the page, is left at its default.
        reader()->pageNavigator()->jump(17, {});
        QCOMPARE(reader()->pageNavigator()->currentPage(), 17);

        app.host(WindowId::technicalManualWindow)->close(); // as the title bar's close button does
        QTRY_VERIFY(!app.host(WindowId::technicalManualWindow));
        // Runs pending deferred deletions now, so the old host and its reader are destroyed before
        // the window opens again; the page can then come only from the place the reader kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openReader();
        QVERIFY(reader());
        // QTRY_COMPARE, since the new reader may reach page 17 only after its document has loaded.
        QTRY_COMPARE(reader()->pageNavigator()->currentPage(), 17);
    }
};

QTEST_MAIN(AppTest)
#include "app_test.moc"
