// Seeded random use of the real windows: clicks on the buttons a user sees, typing and pasting into
// fields and lists, list entries chosen from the popup or by keyboard, Tab, Return and Enter, windows
// opened from the choice page and closed with their close, second clicks at the same place (also
// while a message box is up, where they must not get through), message boxes answered as they come,
// and now and then a manual opened and closed, or a window painted whole.
//
// Every event goes to the widgets of a running ui::App. Beside it a second session takes the same
// steps directly (the window model alone); after every event the test checks that
// - the program is alive, and a window is on screen exactly when the session holds it open;
// - the App's session holds what the direct session holds: every typed text reached the model,
//   every click pressed the control it landed on and nothing else;
// - every widget shows exactly what its window state holds (texts, own visibility, what is on
//   screen, list entries), so no label shows a stale value and no field holds a text the model
//   does not;
// - no widget and no message box shows "nan" or "inf", and the boxes shown are the messages the
//   press gave, in order, each with OK alone and no icon;
// - after a press that names a control for the focus, that control holds the window's focus, and
//   the focus never stays on a control that is hidden.
//
// A failure prints the seed and the walk so far as a trench-script scenario (events the scenario
// language has no line for are comments). Other walks: RANDOM_USE_SEED=1234 replaces the fixed
// seeds, RANDOM_USE_EVENTS=5000 sets the events of each walk.

#include "screens/framework/windows.h"
#include "screens/keyboard.h"
#include "screens/shell/shell_windows.h"
#include "tests/support/random_actions.h"
#include "ui/app.h"
#include "ui/document_box.h"
#include "ui/documents/documents.h"
#include "ui/window_host.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <optional>
#include <set>
#include <string>
#include <vector>

using screens::WindowId;
using support::Step;

namespace {

constexpr std::uint64_t kSeeds[] = {1, 2, 3, 4, 5};
constexpr int kDefaultEventsPerWalk = 600;
constexpr qsizetype kFieldLimit = 32767; // the most characters a line edit holds

int eventsPerWalk() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("RANDOM_USE_EVENTS", &ok);
    return ok && n > 0 ? n : kDefaultEventsPerWalk;
}

std::vector<std::uint64_t> seeds() {
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("RANDOM_USE_SEED").toULongLong(&ok);
    if (ok)
        return {seed};
    return {std::begin(kSeeds), std::end(kSeeds)};
}

std::string str(const QString& s) {
    return s.toStdString();
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// What a widget shows as its text, whatever its kind.
std::optional<QString> shownText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* b = qobject_cast<const QComboBox*>(w))
        return b->currentText();
    if (auto* p = qobject_cast<const QPushButton*>(w))
        return p->text();
    return std::nullopt;
}

// Texts a user types key by key: printable characters only, so each key is one character typed.
const std::vector<std::string>& typedTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const std::string& t : support::interestingTexts())
            if (t.find('\t') == std::string::npos)
                all.push_back(t);
        all.push_back("12,5");
        all.push_back("1 000");
        all.push_back("5e");
        all.push_back(std::string(200, '9'));
        all.push_back("0." + std::string(120, '0') + "1");
        return all;
    }();
    return texts;
}

// Texts a user pastes: besides the typed ones, line breaks, tabs, texts longer than a field holds,
// digits of other scripts and characters outside the basic plane.
const std::vector<QString>& pastedTexts() {
    static const std::vector<QString> texts = {
        QStringLiteral("125"),
        QStringLiteral("12\n34"),
        QStringLiteral("\t60\t"),
        QStringLiteral(" 7.5\r\n"),
        QString(40000, QChar('7')),
        QString(33000, QChar('x')) + QStringLiteral("1"),
        QStringLiteral("१२५"),    // Devanagari digits
        QStringLiteral("１２５"), // full-width digits
        QStringLiteral("😀5"),
        QString::fromUtf8("\xF0\x9F\x98\x80").repeated(20000), // cut inside a pair by the field's limit
        QStringLiteral("1e3"),
        QStringLiteral("nothing"),
        QStringLiteral("Trenching"),
    };
    return texts;
}

QString describeWidget(const ui::WindowHost* host, const QWidget* w) {
    const int control = host->controlHolding(w);
    if (control >= 0)
        return qs(support::controlName(host->def().id, control));
    return QStringLiteral("%1 of %2")
        .arg(QString::fromLatin1(w->metaObject()->className()), host->objectName());
}

} // namespace

// One walk: the App and the direct session, the choices, the steps written as a scenario, and the
// message boxes as they come.
class Walk : public QObject {
  public:
    explicit Walk(std::uint64_t seed) : seed_(seed), choose_(seed) {
        answerer_.setInterval(0);
        connect(&answerer_, &QTimer::timeout, this, [this] { answerBoxUp(); });
        // A design closed with changes goes without them, as the window model's close does.
        app_.documents().prompts().saveChanges = [](QWidget*, const QString&) {
            return ui::CloseAnswer::Discard;
        };
        app_.start();
        QCoreApplication::processEvents();
    }

    /// Runs the walk; the first broken rule, with the scenario so far, or nothing.
    std::optional<QString> run(int events) {
        for (int n = 0; n < events && !broken_; ++n) {
            step();
            if (!broken_)
                checkAll();
        }
        if (!broken_)
            return std::nullopt;
        QString report = QStringLiteral("seed %1, event %2: %3\nScenario (trench-script) so far:\n")
                             .arg(seed_)
                             .arg(events_)
                             .arg(*broken_);
        for (const std::string& line : script_)
            report += qs(line) + "\n";
        return report;
    }

    int boxesAnswered() const { return boxesAnswered_; }
    int blockedClicks() const { return blockedClicks_; }
    int pressesCarriedOut() const { return pressesCarriedOut_; }
    int focusChecks() const { return focusChecks_; }
    const std::set<std::string>& windowsSeen() const { return windowsSeen_; }
    const std::set<std::string>& carriedOut() const { return carriedOut_; }

  private:
    // --- choosing ----------------------------------------------------------------------------------

    std::size_t below(std::size_t n) { return choose_.below(n); }
    bool chance(std::size_t outOf) { return below(outOf) == 0; }

    struct Target {
        ui::WindowHost* host = nullptr;
        int control = -1;
        QWidget* widget() const { return host->widget(control); }
    };

    template <class W> std::vector<Target> visible() const {
        std::vector<Target> found;
        for (int i = 0; i < screens::kWindowCount; ++i)
            if (ui::WindowHost* h = app_.host(WindowId(i)))
                for (int id = 0; id < static_cast<int>(h->def().controls.size()); ++id)
                    if (qobject_cast<W*>(h->widget(id)) && h->widget(id)->isVisible())
                        found.push_back({h, id});
        return found;
    }

    std::optional<Target> pick(const std::vector<Target>& among) {
        if (among.empty())
            return std::nullopt;
        return among[below(among.size())];
    }

    std::vector<ui::WindowHost*> openHosts() const {
        std::vector<ui::WindowHost*> hosts;
        for (int i = 0; i < screens::kWindowCount; ++i)
            if (ui::WindowHost* h = app_.host(WindowId(i)))
                hosts.push_back(h);
        return hosts;
    }

    // --- the steps -----------------------------------------------------------------------------------

    void step() {
        ++events_;
        expectedBoxes_.clear();
        shownBoxes_.clear();
        expectedFocus_.reset();
        if (!app_.session().anyOpen())
            return startAgain();
        switch (below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: return clickButton();
        case 6:
        case 7:
        case 8: return typeIntoField();
        case 9: return pasteIntoField();
        case 10:
        case 11: return chooseListEntry();
        case 12:
        case 13: return pressKey();
        case 14: return clickTwice();
        case 15: return openFromChoicePage();
        case 16: return chance(2) ? closeWindow() : clickButton();
        case 17: return readManual();
        case 18: return paintWindow();
        default: return editByKeys();
        }
    }

    // The program started again after its last window closed.
    void startAgain() {
        note("# the program starts again");
        takeModelStep({Step::Kind::Open, WindowId::splashWindow, -1, {}});
        app_.session().open(WindowId::splashWindow);
        app_.followSession();
        settle();
    }

    // Half the time a button this walk has not pressed yet, so the walks reach the later panels.
    void clickButton() {
        std::vector<Target> buttons = visible<QPushButton>();
        std::vector<Target> unpressed;
        for (const Target& t : buttons)
            if (!carriedOut_.count(support::controlName(t.host->def().id, t.control)))
                unpressed.push_back(t);
        if (!unpressed.empty() && chance(2))
            buttons = unpressed;
        if (const auto t = pick(buttons))
            clickAt(t->host, t->widget()->geometry().center(), t->widget()->parentWidget());
    }

    // A click through the window system at a place of a window: it reaches whatever widget lies
    // there, and nothing while a message box is up.
    void clickAt(ui::WindowHost* host, QPoint inParent, QWidget* parent) {
        const QPoint at = parent->mapTo(host, inParent);
        QWidget* under = host->childAt(at);
        const int control = under ? host->controlHolding(under) : -1;
        const bool button = control >= 0 && qobject_cast<QPushButton*>(host->widget(control));
        if (button)
            takeModelStep({Step::Kind::Click, host->def().id, control, {}});
        else
            note("# click on " + str(under ? describeWidget(host, under) : host->objectName()));
        runWithBoxesAnswered([&] { QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, at); });
        closePopups();
    }

    // Two clicks in a row at the same place; the second lands on whatever the first left there.
    void clickTwice() {
        const auto t = pick(visible<QPushButton>());
        if (!t)
            return;
        const WindowId window = t->host->def().id;
        const QPoint centre = t->widget()->mapTo(t->host, t->widget()->rect().center());
        clickAt(t->host, centre, t->host);
        if (broken_)
            return;
        checkAll();
        if (broken_)
            return;
        expectedBoxes_.clear();
        shownBoxes_.clear();
        expectedFocus_.reset();
        if (ui::WindowHost* h = app_.host(window))
            clickAt(h, centre, h);
    }

    void focusByClick(QWidget* w) {
        QWidget* target = w;
        if (auto* b = qobject_cast<QComboBox*>(w); b && b->lineEdit())
            target = b->lineEdit();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, target->height() / 2));
    }

    void typeIntoField() {
        const auto t = pick(typableOnScreen());
        if (!t)
            return;
        QWidget* w = t->widget();
        // Often the control's start text, a value that goes through, so the walks get past the first
        // checks into the later panels.
        const std::vector<std::string>& texts = typedTexts();
        const std::string_view start = t->host->def().controls[static_cast<std::size_t>(t->control)].text;
        const std::string text =
            !start.empty() && chance(2) ? std::string(start) : texts[below(texts.size())];
        const QString before = *shownText(w);
        focusByClick(w);
        const std::size_t how = below(3);
        if (how == 0) { // typed over the whole text
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            if (text.empty())
                QTest::keyClick(w, Qt::Key_Delete);
        } else if (how == 1)
            QTest::keyClick(w, Qt::Key_End);
        else { // the last two characters typed over
            QTest::keyClick(w, Qt::Key_End);
            QTest::keyClicks(w, "\b\b");
        }
        QTest::keyClicks(w, qs(text));
        const QString after = *shownText(w);
        if (how == 0 && after != qs(text))
            return fail(QStringLiteral("%1 shows \"%2\" after \"%3\" was typed over its text")
                            .arg(describeWidget(t->host, w), after, qs(text)));
        if (how == 1 && before.size() + qs(text).size() <= kFieldLimit && after != before + qs(text))
            return fail(QStringLiteral("%1 shows \"%2\" after \"%3\" was typed at its end")
                            .arg(describeWidget(t->host, w), after, qs(text)));
        takeModelStep({Step::Kind::Type, t->host->def().id, t->control, str(after)});
    }

    // Undo, redo, cut, and deleting keys in a field or a list's edit box: the text changes without a
    // character typed.
    void editByKeys() {
        const auto t = pick(typableOnScreen());
        if (!t)
            return;
        QWidget* w = t->widget();
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const Key keys[] = {{Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
                                   {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
                                   {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
                                   {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
                                   {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
                                   {Qt::Key_Delete, Qt::NoModifier, "Delete"},
                                   {Qt::Key_Home, Qt::NoModifier, "Home"}};
        focusByClick(w);
        if (chance(2))
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        std::string names;
        for (std::size_t n = 1 + below(3); n > 0; --n) {
            const Key& key = keys[below(std::size(keys))];
            names += std::string(" ") + key.name;
            QTest::keyClick(w, key.key, key.modifiers);
        }
        note("#" + names + " in " + support::controlName(t->host->def().id, t->control));
        takeModelStep({Step::Kind::Type, t->host->def().id, t->control, str(*shownText(w))});
    }

    std::vector<Target> typableOnScreen() const {
        std::vector<Target> typable = visible<QLineEdit>();
        for (const Target& t : visible<QComboBox>())
            typable.push_back(t);
        return typable;
    }

    void pasteIntoField() {
        const auto t = pick(typableOnScreen());
        if (!t)
            return;
        QWidget* w = t->widget();
        const QString text = pastedTexts()[below(pastedTexts().size())];
        QGuiApplication::clipboard()->setText(text);
        // Pasted over the whole text or after its end, never inside a word: "Inf" cut out of
        // "Infiltration" would read as a number that is not finite.
        focusByClick(w);
        if (chance(2))
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClick(w, Qt::Key_End);
        note("# paste " + support::scriptString(str(text.left(40))) + (text.size() > 40 ? " ..." : "") +
             " into " + support::controlName(t->host->def().id, t->control));
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        takeModelStep({Step::Kind::Type, t->host->def().id, t->control, str(*shownText(w))});
    }

    void chooseListEntry() {
        const auto t = pick(visible<QComboBox>());
        if (!t)
            return;
        auto* list = qobject_cast<QComboBox*>(t->widget());
        if (list->count() == 0)
            return;
        const int entry = static_cast<int>(below(static_cast<std::size_t>(list->count())));
        const QString wanted = list->itemText(entry);
        const QString how = chance(2) ? QStringLiteral("from the popup") : QStringLiteral("by keyboard");
        note("# " + support::controlName(t->host->def().id, t->control) + ": entry " + std::to_string(entry) +
             " chosen " + str(how));
        if (how == QLatin1String("from the popup")) { // the entry under the pointer, then Return
            list->showPopup();
            QAbstractItemView* view = list->view();
            if (!view->isVisible())
                return fail(describeWidget(t->host, list) + " did not open its list");
            view->setCurrentIndex(list->model()->index(entry, 0));
            QTest::keyClick(view, Qt::Key_Return);
            if (view->isVisible())
                return fail(describeWidget(t->host, list) + " kept its list open after an entry was chosen");
        } else { // by keyboard: up or down from the entry current, away and back when it is the one
            focusByClick(list);
            const int from = list->currentIndex();
            if (from == entry && list->count() > 1) {
                const bool last = entry == list->count() - 1;
                QTest::keyClick(list, last ? Qt::Key_Up : Qt::Key_Down);
                QTest::keyClick(list, last ? Qt::Key_Down : Qt::Key_Up);
            }
            const int steps = entry - from;
            for (int i = 0; i < std::abs(steps); ++i)
                QTest::keyClick(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        }
        if (list->currentText() != wanted)
            return fail(QStringLiteral("%1 shows \"%2\" after its entry \"%3\" was chosen %4")
                            .arg(describeWidget(t->host, list), list->currentText(), wanted, how));
        takeModelStep({Step::Kind::Type, t->host->def().id, t->control, str(wanted)});
    }

    // Tab, Shift+Tab, Return, the keypad's Enter or Space where the focus of a window is.
    void pressKey() {
        const std::vector<ui::WindowHost*> hosts = openHosts();
        ui::WindowHost* host = hosts[below(hosts.size())];
        QWidget* at = host->focusWidget() ? host->focusWidget() : host;
        const int control = host->controlHolding(at);
        const screens::WindowState& state = *app_.session().window(host->def().id);
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const Key keys[] = {{Qt::Key_Tab, Qt::NoModifier, "Tab"},
                                   {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
                                   {Qt::Key_Return, Qt::NoModifier, "Return"},
                                   {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
                                   {Qt::Key_Space, Qt::NoModifier, "Space"}};
        const Key& key = keys[below(std::size(keys))];
        const bool onButton = control >= 0 && qobject_cast<QPushButton*>(host->widget(control));
        const bool isReturn = key.key == Qt::Key_Return || key.key == Qt::Key_Enter;
        note(std::string("# ") + key.name + " in " +
             (control >= 0 ? support::controlName(host->def().id, control)
                           : host->objectName().toStdString()));
        if (onButton && (isReturn || key.key == Qt::Key_Space)) {
            takeModelStep({Step::Kind::Click, host->def().id, control, {}});
        } else if (isReturn && control >= 0) {
            const screens::ReturnKey effect = screens::returnKeyIn(state, control);
            if (effect.effect == screens::ReturnKey::Effect::Press)
                takeModelStep({Step::Kind::Click, host->def().id, effect.control, {}});
            else if (effect.effect == screens::ReturnKey::Effect::Focus)
                expectedFocus_ = {host->def().id, effect.control};
        }
        // A space typed into a field or a list's edit box is typing.
        const bool typing = key.key == Qt::Key_Space && control >= 0 &&
                            (qobject_cast<QLineEdit*>(host->widget(control)) ||
                             qobject_cast<QComboBox*>(host->widget(control)));
        const WindowId window = host->def().id;
        runWithBoxesAnswered([&] { QTest::keyClick(at, key.key, key.modifiers); });
        if (typing && app_.host(window) == host)
            takeModelStep({Step::Kind::Type, window, control, str(*shownText(host->widget(control)))});
        closePopups();
    }

    // A window of the choice list chosen from its popup, then Enter; from the splash window, CONTINUE.
    void openFromChoicePage() {
        if (ui::WindowHost* choice = app_.host(WindowId::choicePage)) {
            auto* list = qobject_cast<QComboBox*>(choice->widget(screens::choice::choiceList));
            if (!list->isVisible() || list->count() == 0)
                return;
            const int entry = static_cast<int>(below(static_cast<std::size_t>(list->count())));
            list->showPopup();
            list->view()->setCurrentIndex(list->model()->index(entry, 0));
            QTest::keyClick(list->view(), Qt::Key_Return);
            takeModelStep({Step::Kind::Type, WindowId::choicePage, screens::choice::choiceList,
                           str(list->currentText())});
            QWidget* enter = choice->widget(screens::choice::enterButton);
            if (enter->isVisible())
                clickAt(choice, enter->geometry().center(), enter->parentWidget());
        } else if (ui::WindowHost* splash = app_.host(WindowId::splashWindow)) {
            QWidget* go = splash->widget(screens::splash::continueButton);
            clickAt(splash, go->geometry().center(), go->parentWidget());
        }
    }

    void closeWindow() {
        const std::vector<ui::WindowHost*> hosts = openHosts();
        ui::WindowHost* host = hosts[below(hosts.size())];
        takeModelStep({Step::Kind::Close, host->def().id, -1, {}});
        runWithBoxesAnswered([&] { host->close(); });
        settle();
    }

    // A manual opened for reading by a double click on its container, or the reader open over a
    // window closed with its Close document button.
    void readManual() {
        for (ui::WindowHost* host : openHosts())
            if (auto* close = host->findChild<QPushButton*>(QStringLiteral("closeDocumentButton"));
                close && close->isVisible()) {
                note("# Close document over " + str(host->objectName()));
                const QPointer<QPushButton> button(close); // the reader goes with its button
                QTest::mouseClick(close, Qt::LeftButton);
                settle();
                if (button && button->isVisible())
                    fail(QStringLiteral("Close document left the reader open over %1")
                             .arg(host->objectName()));
                return;
            }
        for (ui::WindowHost* host : openHosts())
            for (int id = 0; id < static_cast<int>(host->def().controls.size()); ++id) {
                auto* box = qobject_cast<DocumentBox*>(host->widget(id));
                if (!box || !box->isVisible() || !box->document())
                    continue;
                note("# double click on " + support::controlName(host->def().id, id));
                QTest::mouseDClick(box, Qt::LeftButton, {}, box->rect().center());
                if (!box->isReaderOpen())
                    fail(describeWidget(host, box) + " opened no reader on a double click");
                return;
            }
    }

    // Paints a window whole, drawings and backgrounds included, as the screen would.
    void paintWindow() {
        const std::vector<ui::WindowHost*> hosts = openHosts();
        ui::WindowHost* host = hosts[below(hosts.size())];
        if (host->grab().isNull())
            fail(QStringLiteral("%1 could not be painted").arg(host->objectName()));
    }

    // --- message boxes -------------------------------------------------------------------------------

    // Runs an event with the answerer armed: each message box that comes up during it is read,
    // sometimes clicked behind, and answered.
    template <class Event> void runWithBoxesAnswered(Event&& event) {
        answerer_.start();
        event();
        settle();
        answerer_.stop();
        if (QWidget* left = QApplication::activeModalWidget())
            fail(QStringLiteral("a modal window stayed up after the event: %1").arg(left->windowTitle()));
    }

    void answerBoxUp() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || answering_.count(box))
            return;
        answering_.insert(box);
        shownBoxes_.push_back({str(box->windowTitle()), str(box->text())});
        note("# message box " + support::scriptString(str(box->windowTitle())) + " " +
             support::scriptString(str(box->text())));
        if (box->buttons().size() != 1 || !box->button(QMessageBox::Ok) || box->icon() != QMessageBox::NoIcon)
            fail(QStringLiteral("the message box \"%1\" is not a plain OK box").arg(box->windowTitle()));
        // A user answers a box that has come up and taken the keyboard.
        for (int turn = 0; turn < 20 && !box->isActiveWindow(); ++turn)
            QCoreApplication::processEvents();
        if (!box->isActiveWindow())
            (void)QTest::qWaitForWindowActive(box);
        if (chance(3))
            clickBehind(box);
        answer(box);
        answering_.erase(box);
    }

    // A click on a button of a window under the box, or Return in that window: the box is modal, so
    // nothing happens.
    void clickBehind(QMessageBox* box) {
        const auto t = pick(visible<QPushButton>());
        if (!t)
            return;
        const support::Snapshot before = support::snapshotOf(app_.session());
        const std::size_t boxes = shownBoxes_.size();
        const bool byKey = chance(3);
        note(std::string(byKey ? "# Return in " : "# a click on ") +
             support::controlName(t->host->def().id, t->control) + " behind the message box");
        if (byKey)
            QTest::keyClick(t->host->windowHandle(), Qt::Key_Return);
        else
            QTest::mouseClick(t->host->windowHandle(), Qt::LeftButton, {},
                              t->widget()->mapTo(t->host, t->widget()->rect().center()));
        QCoreApplication::processEvents();
        ++blockedClicks_;
        if (shownBoxes_.size() != boxes ||
            support::differenceOutside(support::viewOf(before), support::viewOf(app_.session())))
            fail(QStringLiteral("%1 on %2 got through behind the message box \"%3\"")
                     .arg(byKey ? "Return" : "a click", describeWidget(t->host, t->widget()),
                          box->windowTitle()));
    }

    void answer(QMessageBox* box) {
        static const char* const ways[] = {"Return", "Escape", "Space on OK", "its close", "a click on OK"};
        const std::size_t way = below(std::size(ways));
        switch (way) {
        case 0: QTest::keyClick(box, Qt::Key_Return); break;
        case 1: QTest::keyClick(box, Qt::Key_Escape); break;
        case 2: QTest::keyClick(box->button(QMessageBox::Ok), Qt::Key_Space); break;
        case 3: box->close(); break;
        default: QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); break;
        }
        ++boxesAnswered_;
        if (box->isVisible()) {
            fail(QStringLiteral("the message box \"%1\" stayed up when answered with %2")
                     .arg(box->windowTitle(), QString::fromLatin1(ways[way])));
            box->done(QMessageBox::Ok);
        }
    }

    // --- the direct session --------------------------------------------------------------------------

    // The step in the scenario, taken on the direct session; its press gives the boxes and the focus
    // the real windows must show.
    void takeModelStep(const Step& s) {
        note(support::scriptLine(s));
        const support::StepResult r = support::applyAndCheck(model_, s);
        if (r.broken)
            return fail(qs("the window model broke a rule: " + *r.broken));
        if (!r.press)
            return;
        ++pressesCarriedOut_;
        if (!r.press->refused)
            carriedOut_.insert(support::controlName(s.window, s.control));
        for (const screens::Message& m : r.press->messages)
            expectedBoxes_.push_back(m);
        if (r.press->requests.print && model_.isOpen(s.window))
            expectedBoxes_.push_back(
                {std::string(screens::kPrintTitle), std::string(screens::kNoPrinterText)});
        expectedFocus_.reset();
        if (r.press->focus)
            expectedFocus_ = {s.window, *r.press->focus};
    }

    // --- the checks -------------------------------------------------------------------------------------

    void checkAll() {
        checkWindowsOpen();
        if (!broken_)
            checkSameAsModel();
        if (!broken_)
            checkBoxes();
        for (ui::WindowHost* h : openHosts()) {
            if (broken_)
                return;
            checkWidgets(h, *app_.session().window(h->def().id));
            if (!broken_)
                checkFocus(h);
        }
    }

    void checkWindowsOpen() {
        for (int i = 0; i < screens::kWindowCount; ++i) {
            const WindowId id = WindowId(i);
            const std::string name(support::defOf(id).ident);
            ui::WindowHost* h = app_.host(id);
            if (app_.session().isOpen(id) != (h != nullptr))
                return fail(qs(
                    name + (h ? " has a window but its session closed it" : " is open but has no window")));
            if (h && !h->isVisible())
                return fail(qs(name + " is open but not on screen"));
            if (h)
                windowsSeen_.insert(name);
        }
    }

    void checkSameAsModel() {
        if (const auto d =
                support::differenceOutside(support::viewOf(model_), support::viewOf(app_.session())))
            fail(qs("the windows hold another state than the same steps give: " + *d));
    }

    void checkBoxes() {
        if (shownBoxes_ == expectedBoxes_)
            return;
        fail(qs("the message boxes shown were" + support::messagesText(shownBoxes_) + "; the press gave" +
                support::messagesText(expectedBoxes_)));
    }

    void checkWidgets(ui::WindowHost* host, const screens::WindowState& state) {
        for (int id = 0; id < state.size(); ++id) {
            QWidget* w = host->widget(id);
            if (!w)
                continue; // a value kept out of sight is window state only
            const screens::ControlState& s = state[id];
            const QString name = qs(support::controlName(host->def().id, id));
            if (w->isHidden() == s.shown)
                return fail(QStringLiteral("%1 is %2 but its state says %3")
                                .arg(name, w->isHidden() ? "hidden" : "shown", s.shown ? "shown" : "hidden"));
            if (w->isVisible() != state.onScreen(id))
                return fail(QStringLiteral("%1 is%2 on screen but its state says otherwise")
                                .arg(name, w->isVisible() ? "" : " not"));
            if (const auto text = shownText(w); text && *text != qs(s.text))
                return fail(QStringLiteral("%1 shows \"%2\" but its state holds \"%3\"")
                                .arg(name, text->left(80), qs(s.text).left(80)));
            if (const auto text = shownText(w); text && support::showsNotFinite(str(*text)))
                return fail(QStringLiteral("%1 shows \"%2\"").arg(name, *text));
            if (auto* list = qobject_cast<QComboBox*>(w)) {
                QStringList entries;
                for (int i = 0; i < list->count(); ++i)
                    entries << list->itemText(i);
                QStringList held;
                for (const std::string& item : s.items)
                    held << qs(item);
                if (entries != held)
                    return fail(QStringLiteral("%1 lists %2 but its state holds %3")
                                    .arg(name, entries.join('|'), held.join('|')));
            }
        }
    }

    void checkFocus(ui::WindowHost* host) {
        QWidget* focus = host->focusWidget();
        if (focus && focus != host && !focus->isVisible())
            return fail(QStringLiteral("the focus of %1 stays on %2, which is hidden")
                            .arg(host->objectName(), describeWidget(host, focus)));
        if (!expectedFocus_ || expectedFocus_->first != host->def().id)
            return;
        const int wanted = expectedFocus_->second;
        if (!host->widget(wanted)->isVisible())
            return;
        ++focusChecks_;
        if (host->controlHolding(focus) != wanted)
            return fail(QStringLiteral("the focus of %1 is on %2, the press named %3")
                            .arg(host->objectName(),
                                 focus ? describeWidget(host, focus) : QStringLiteral("nothing"),
                                 qs(support::controlName(host->def().id, wanted))));
        if (host->isActiveWindow() && QApplication::focusWidget() != focus)
            fail(QStringLiteral("%1 is active but the focus is elsewhere").arg(host->objectName()));
    }

    // --- keeping the record -----------------------------------------------------------------------------

    void note(std::string line) { script_.push_back(std::move(line)); }

    void fail(const QString& what) {
        if (!broken_)
            broken_ = what;
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void closePopups() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    std::uint64_t seed_;
    support::SeededChooser choose_;
    ui::App app_;
    screens::Session model_;
    QTimer answerer_;
    std::set<QMessageBox*> answering_;
    std::vector<screens::Message> shownBoxes_, expectedBoxes_;
    std::optional<std::pair<WindowId, int>> expectedFocus_;
    std::vector<std::string> script_;
    std::optional<QString> broken_;
    int events_ = 0;
    int boxesAnswered_ = 0, blockedClicks_ = 0, pressesCarriedOut_ = 0, focusChecks_ = 0;
    std::set<std::string> windowsSeen_;
    std::set<std::string> carriedOut_; // controls whose press went through, by name
};

// The offscreen platform says for each window that it cannot raise it or grab the keyboard; the walks
// would drown their own output in these lines.
QtMessageHandler testLogger = nullptr;

void withoutPlatformLimits(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testLogger(type, context, message);
}

class RandomUseTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { testLogger = qInstallMessageHandler(withoutPlatformLimits); }
    void cleanupTestCase() { qInstallMessageHandler(testLogger); }

    void theWindowsFollowTheirModelThroughSeededWalks() {
        const int events = eventsPerWalk();
        int boxes = 0, blocked = 0, presses = 0, focusChecks = 0;
        std::set<std::string> seen, carriedOut;
        for (std::uint64_t seed : seeds()) {
            Walk walk(seed);
            if (const auto broken = walk.run(events))
                QFAIL(qPrintable(*broken));
            boxes += walk.boxesAnswered();
            blocked += walk.blockedClicks();
            presses += walk.pressesCarriedOut();
            focusChecks += walk.focusChecks();
            seen.insert(walk.windowsSeen().begin(), walk.windowsSeen().end());
            carriedOut.insert(walk.carriedOut().begin(), walk.carriedOut().end());
        }
        std::string pressed;
        for (const std::string& name : carriedOut)
            pressed += " " + name;
        qInfo("pressed:%s", pressed.c_str());
        qInfo("%d presses (%zu controls), %d message boxes, %d clicks behind a box, %d focus checks, "
              "%zu windows seen",
              presses, carriedOut.size(), boxes, blocked, focusChecks, seen.size());
        // The walks must reach the windows, their boxes and their focus moves, or they checked nothing.
        if (seeds().size() > 1) {
            QCOMPARE(seen.size(), std::size_t(screens::kWindowCount));
            QVERIFY(boxes > 20);
            QVERIFY(blocked > 5);
            QVERIFY(focusChecks > 10);
            // Both designers' entry buttons, so the walks go on into their panels.
            for (const char* button : {"Trenching.Command12", "Trenching.Command13", "Trenching.Command20"})
                QVERIFY2(carriedOut.count(button), button);
        }
    }
};

int main(int argc, char** argv) {
    // The walks press Print Output: it must never reach a real printer.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    QApplication application(argc, argv);
    RandomUseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "random_use_test.moc"
