// The design and pit windows as documents, through the functions their menus call: saving and
// opening, the title's unsaved-changes mark, the question before changes are lost, refused files,
// Open Recent, a file given on the command line or dropped on a window, Copy Results, and the
// recovery file that keeps unsaved changes through a crash. The questions and file dialogs are the
// test's own answers; the windows are real.

#include "screens/documents/design_file.h"
#include "screens/pit/pit_controls.h"
#include "screens/shell/shell_windows.h"
#include "screens/trenching/controls.h"
#include "tests/support/app_windows.h"
#include "ui/app.h"
#include "ui/document_menus.h"
#include "ui/documents/documents.h"
#include "ui/window_host.h"

#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPdfDocument>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <functional>
#include <variant>

using screens::WindowId;
namespace tr = screens::trenching;
namespace pit = screens::pit;

namespace {

// What the documents asked and told, and the answers they get, in order.
struct Answers {
    std::deque<QString> files; // chosen in the open and save dialogs; empty: cancelled
    std::deque<ui::CloseAnswer> closeAnswers;
    ui::RestoreAnswer restore = ui::RestoreAnswer::Restore;
    std::function<void()> whileAsked; // what happens elsewhere while the restore question is open
    bool replace = false;             // the answer to writing over a file the added suffix names
    QStringList replaceAsked;         // the files that question named
    int saveQuestions = 0;
    int restoreQuestions = 0;
    QStringList offered; // the designs a restore question named
    std::vector<std::pair<QString, QString>> told;

    ui::DocumentPrompts prompts() {
        const auto next = [this](QWidget*, const QString&) {
            if (files.empty())
                return QString();
            QString f = files.front();
            files.pop_front();
            return f;
        };
        return {.fileToOpen = next,
                .fileToSaveTo = next,
                .reportFileToWrite = next,
                .saveChanges =
                    [this](QWidget*, const QString&) {
                        ++saveQuestions;
                        if (closeAnswers.empty())
                            return ui::CloseAnswer::Cancel;
                        const ui::CloseAnswer a = closeAnswers.front();
                        closeAnswers.pop_front();
                        return a;
                    },
                .restoreDesigns =
                    [this](QWidget*, const QStringList& names) {
                        ++restoreQuestions;
                        offered = names;
                        if (whileAsked)
                            whileAsked();
                        return restore;
                    },
                .tell = [this](QWidget*, const QString& title,
                               const QString& text) { told.emplace_back(title, text); },
                .mayReplace =
                    [this](QWidget*, const QString&, const QString& path) {
                        replaceAsked << path;
                        return replace;
                    }};
    }
};

// The program with its documents answered by the test and its recent files in the test's folder.
struct Program {
    QTemporaryDir folder;
    Answers answers;
    ui::App app;

    explicit Program(const QString& settingsFolder = {}) {
        app.documents().setPrompts(answers.prompts());
        app.documents().recent().setSettingsFile((settingsFolder.isEmpty() ? folder.path() : settingsFolder) +
                                                 "/recent.ini");
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    ui::Documents& docs() { return app.documents(); }
    const screens::WindowState& state(WindowId w) { return *app.session().window(w); }
    ui::WindowHost* host(WindowId w) { return app.host(w); }

    // Types into a field as the user does.
    void type(WindowId w, int control, const QString& text) {
        auto* field = qobject_cast<QLineEdit*>(host(w)->widget(control));
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    void press(WindowId w, int control) {
        QTest::mouseClick(qobject_cast<QPushButton*>(host(w)->widget(control)), Qt::LeftButton);
    }
    // The design window with the runoff estimated for a rainfall of 100 mm.
    void estimateRunoff() {
        support::openPastTheSplash(app, WindowId::designWindow);
        type(WindowId::designWindow, tr::rainfallMm, "100");
        press(WindowId::designWindow, tr::blackSoilButton);
    }
};

QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The state a design file holds, put on a freshly loaded window as opening does.
std::optional<screens::WindowState> stateIn(const QString& path) {
    const QByteArray bytes = contentsOf(path);
    const auto read =
        screens::readDesignFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!std::holds_alternative<screens::DesignFile>(read))
        return std::nullopt;
    const auto& file = std::get<screens::DesignFile>(read);
    screens::Session fresh;
    screens::restoreDesign(fresh, file);
    return *fresh.window(file.window);
}

QMenu* menu(ui::WindowHost* host, const QString& title) {
    for (QAction* m : host->menuBar()->actions())
        if (m->text() == title)
            return m->menu();
    return nullptr;
}

QAction* entry(ui::WindowHost* host, const QString& menuTitle, const QString& text) {
    for (QAction* a : menu(host, menuTitle)->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// --- what earlier runs left in a recovery folder -------------------------------------------------------

// A design file of the window with one field typed.
QByteArray designWith(WindowId window, int control, const std::string& text) {
    screens::Session s;
    s.open(window);
    s.type(window, control, text);
    return QByteArray::fromStdString(screens::designFileText(*s.window(window), {}));
}

// A run's folder as a run leaves it: the window's recovery file and the design file it belongs to.
bool leaveRun(const QString& runFolder, WindowId window, const QByteArray& design, const QString& document) {
    const QString base = runFolder + "/" + QString::fromUtf8(screens::behaviourOf(window).def.name.data());
    return QDir().mkpath(runFolder) && write(base + ".trench", design) &&
           write(base + ".path", document.toUtf8());
}

// A lock file as QLockFile writes it: process id, program, host name, host id, boot id.
QByteArray lockNaming(qint64 pid, const QString& program, const QString& host, const QByteArray& hostId,
                      const QByteArray& bootId) {
    return QByteArray::number(pid) + "\n" + program.toUtf8() + "\n" + host.toUtf8() + "\n" + hostId + "\n" +
           bootId + "\n";
}

QString thisProgram() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// The id of a process that has ended.
qint64 endedProcess() {
    QProcess done;
    done.start("true", {});
    done.waitForStarted();
    const qint64 pid = done.processId();
    done.waitForFinished();
    return pid;
}

// What a program starting now offers, asked and answered Later (which keeps everything).
QStringList offeredAtNextStart(const QString& recoveryFolder) {
    Program next;
    next.answers.restore = ui::RestoreAnswer::Later;
    next.docs().recovery().enable(recoveryFolder);
    next.app.start();
    next.docs().recovery().offer();
    return next.answers.offered;
}

// The names in a folder, files and folders.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

// How a lock beside an earlier run's folder reads.
enum LockCase { LiveHere, OtherHost, ProcessEnded, IdReused, Rebooted, NoLock };

class DocumentTest : public QObject {
    Q_OBJECT
  private slots:
    // Save As writes the design; New empties the window; Open brings back the window as saved.
    void aSavedDesignOpensAsItWasSaved() {
        Program p;
        p.estimateRunoff();
        ui::WindowHost* design = p.host(WindowId::designWindow);
        QVERIFY(design->isWindowModified());
        const screens::WindowState saved = p.state(WindowId::designWindow);
        const QString runoff = qobject_cast<QLabel*>(design->widget(tr::runoffCm))->text();
        QVERIFY(!runoff.isEmpty());

        p.answers.files = {p.path("plot 7")}; // the dialog's name without the suffix
        QVERIFY(p.docs().files().saveAs(WindowId::designWindow));
        const QString file = p.path("plot 7.trench");
        QVERIFY(QFile::exists(file));
        QCOMPARE(design->windowTitle(), QString("plot 7.trench[*] - TRENCHING"));
        QVERIFY(!design->isWindowModified());
        QVERIFY(stateIn(file) == saved);
        QVERIFY(contentsOf(file).contains("\"plot\": \"plot 7\""));

        QVERIFY(p.docs().files().newDesign(WindowId::designWindow));
        QCOMPARE(p.answers.saveQuestions, 0); // nothing changed since the save: nothing asked
        QCOMPARE(p.state(WindowId::designWindow)[tr::rainfallMm].text, std::string("125"));
        QVERIFY(!p.state(WindowId::designWindow).onScreen(tr::runoffCm));
        QCOMPARE(design->windowTitle(), QString("TRENCHING[*]"));
        QCOMPARE(p.host(WindowId::designWindow), design); // the same window, emptied

        p.answers.files = {file};
        QVERIFY(p.docs().files().open(WindowId::designWindow));
        QVERIFY(p.state(WindowId::designWindow) == saved);
        QCOMPARE(qobject_cast<QLabel*>(design->widget(tr::runoffCm))->text(), runoff);
        QVERIFY(!design->isWindowModified());
        QCOMPARE(p.docs().recent().list(), QStringList{file});

        // Save writes to the same file, with no dialog
        p.type(WindowId::designWindow, tr::rainfallMm, "90");
        QVERIFY(design->isWindowModified());
        QVERIFY(p.docs().files().save(WindowId::designWindow));
        QVERIFY(!design->isWindowModified());
        QCOMPARE(stateIn(file).value()[tr::rainfallMm].text, std::string("90"));
        QVERIFY(p.answers.told.empty());
    }

    // The file type's suffix is added unless the name ends in it, in any letter case; a dot elsewhere
    // in the name is part of the name.
    void aSuffixIsAddedUnlessTheNameEndsInIt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no suffix") << "plot 7"
                                   << "plot 7.trench";
        QTest::newRow("a dot in the name") << "plot 7.5"
                                           << "plot 7.5.trench";
        QTest::newRow("another suffix") << "north.bak"
                                        << "north.bak.trench";
        QTest::newRow("the suffix") << "north.trench"
                                    << "north.trench";
        QTest::newRow("the suffix in capitals") << "North.TRENCH"
                                                << "North.TRENCH";
        QTest::newRow("a dot at the end") << "north."
                                          << "north.trench";
        QTest::newRow("the suffix without its dot") << "northtrench"
                                                    << "northtrench.trench";
    }
    void aSuffixIsAddedUnlessTheNameEndsInIt() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        Program p;
        p.estimateRunoff();
        p.answers.files = {p.path(typed)};
        QVERIFY(p.docs().files().saveAs(WindowId::designWindow));
        QVERIFY(QFile::exists(p.path(saved)));
        QCOMPARE(p.docs().files().filePath(WindowId::designWindow), p.path(saved));
        QVERIFY(typed == saved || !QFile::exists(p.path(typed)));
        QVERIFY(p.answers.replaceAsked.isEmpty());
    }

    // The file dialog asked about the name the user typed; a file that only the added suffix names is
    // written over only when the user says so, for designs and reports alike.
    void aFileTheAddedSuffixNamesIsReplacedOnlyWhenTheUserSaysSo() {
        Program p;
        p.estimateRunoff();
        const QString design = p.path("plot 7.5.trench");
        const QString report = p.path("plot 7.5.pdf");
        QVERIFY(write(design, "kept design"));
        QVERIFY(write(report, "kept report"));

        p.answers.files = {p.path("plot 7.5")};
        QVERIFY(!p.docs().files().saveAs(WindowId::designWindow));
        QCOMPARE(p.answers.replaceAsked, QStringList{design});
        QCOMPARE(contentsOf(design), QByteArray("kept design"));
        QVERIFY(p.docs().files().filePath(WindowId::designWindow).isEmpty());
        QVERIFY(p.host(WindowId::designWindow)->isWindowModified());

        p.answers.files = {p.path("plot 7.5")};
        QVERIFY(!p.docs().report().exportReport(WindowId::designWindow));
        QCOMPARE(p.answers.replaceAsked, (QStringList{design, report}));
        QCOMPARE(contentsOf(report), QByteArray("kept report"));

        p.answers.replace = true;
        p.answers.files = {p.path("plot 7.5")};
        QVERIFY(p.docs().files().saveAs(WindowId::designWindow));
        QVERIFY(stateIn(design) == p.state(WindowId::designWindow));
        p.answers.files = {p.path("plot 7.5")};
        QVERIFY(p.docs().report().exportReport(WindowId::designWindow));
        QVERIFY(contentsOf(report).startsWith("%PDF"));
        QVERIFY(p.answers.told.empty());
    }

    // A field holds as many characters as its line edit takes, counted as the line edit counts them
    // (a character outside the Basic Multilingual Plane counts twice): the longest text the window
    // takes, in any script, is saved and opens again.
    void theLongestTextAFieldTakesIsSavedAndOpensAgain_data() {
        QTest::addColumn<QString>("character");
        QTest::newRow("Devanagari") << QString::fromUtf8("\u0924");
        QTest::newRow("an emoji, two units") << QString::fromUtf8("\U0001F33F");
    }
    void theLongestTextAFieldTakesIsSavedAndOpensAgain() {
        QFETCH(QString, character);
        Program p;
        support::openPastTheSplash(p.app, WindowId::designWindow);
        auto* field = qobject_cast<QLineEdit*>(p.host(WindowId::designWindow)->widget(tr::rainfallMm));
        QVERIFY(field);
        field->selectAll();
        field->insert(character.repeated(field->maxLength())); // as a paste; the edit keeps what it takes
        QCOMPARE(field->text().size(), field->maxLength() - field->maxLength() % character.size());
        const screens::WindowState typed = p.state(WindowId::designWindow);
        QCOMPARE(QString::fromStdString(typed[tr::rainfallMm].text), field->text());

        QVERIFY(p.docs().files().saveTo(WindowId::designWindow, p.path("long.trench")));
        QVERIFY(p.docs().files().newDesign(WindowId::designWindow));
        QVERIFY(p.docs().files().openFile(p.path("long.trench"), p.host(WindowId::designWindow)));
        QVERIFY2(p.answers.told.empty(),
                 qPrintable(p.answers.told.empty() ? QString() : p.answers.told[0].second));
        QCOMPARE(field->text(), QString::fromStdString(typed[tr::rainfallMm].text));
    }

    // A file larger than any design is refused before it is read: the window stays as it was.
    void aFileLargerThanAnyDesignIsRefusedUnread() {
        Program p;
        p.estimateRunoff();
        const screens::WindowState before = p.state(WindowId::designWindow);
        const QString huge = p.path("disk image.trench");
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(
            file.resize(static_cast<qint64>(screens::largestDesignFileBytes()) + 1)); // sparse: no disk used
        file.close();

        QVERIFY(!p.docs().files().openFile(huge, p.host(WindowId::designWindow)));
        QCOMPARE(p.answers.told.size(), std::size_t(1));
        QCOMPARE(
            p.answers.told[0].second,
            QString("The file %1 cannot be read: it is too large to be a design of this program.").arg(huge));
        QVERIFY(p.state(WindowId::designWindow) == before);
    }

    // A pit file opened from the design window's menu opens in the pit window.
    void aFileOpensInTheWindowItBelongsTo() {
        Program p;
        support::openPastTheSplash(p.app, WindowId::pitWindow);
        p.type(WindowId::pitWindow, pit::rowSpacingM, "6");
        p.press(WindowId::pitWindow, pit::estimateButton);
        const screens::WindowState saved = p.state(WindowId::pitWindow);
        QVERIFY(p.docs().files().saveTo(WindowId::pitWindow, p.path("pits.trench")));
        p.app.closeByUser(WindowId::pitWindow);
        QVERIFY(!p.app.session().isOpen(WindowId::pitWindow));

        p.app.session().open(WindowId::designWindow);
        p.app.followSession();
        QVERIFY(p.docs().files().openFile(p.path("pits.trench"), p.host(WindowId::designWindow)));
        QVERIFY(p.state(WindowId::pitWindow) == saved);
        QCOMPARE(p.host(WindowId::pitWindow)->windowTitle(), QString("pits.trench[*] - PIT ESTIMATION"));
        QVERIFY(!p.docs().files().isModified(WindowId::designWindow));
    }

    // Typing marks the window changed; typing back what was saved clears the mark.
    void theMarkFollowsTheChangesSinceTheSave() {
        Program p;
        support::openPastTheSplash(p.app, WindowId::pitWindow);
        ui::WindowHost* pitHost = p.host(WindowId::pitWindow);
        QVERIFY(!pitHost->isWindowModified());
        p.type(WindowId::pitWindow, pit::plotLengthM, "120");
        QVERIFY(pitHost->isWindowModified());
        p.type(WindowId::pitWindow, pit::plotLengthM, "100");
        QVERIFY(!pitHost->isWindowModified());
        p.press(WindowId::pitWindow, pit::estimateButton);
        QVERIFY(pitHost->isWindowModified());
    }

    void closingAChangedDesignAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveDialog"); // the file the save dialog gives, or cancelled
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::newRow("Save") << int(ui::CloseAnswer::Save) << "closed.trench" << true << true;
        QTest::newRow("Save, its dialog cancelled") << int(ui::CloseAnswer::Save) << "" << false << false;
        QTest::newRow("Discard") << int(ui::CloseAnswer::Discard) << "" << true << false;
        QTest::newRow("Cancel") << int(ui::CloseAnswer::Cancel) << "" << false << false;
    }
    void closingAChangedDesignAsks() {
        QFETCH(int, answer);
        QFETCH(QString, saveDialog);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        Program p;
        p.estimateRunoff();
        const screens::WindowState changed = p.state(WindowId::designWindow);
        p.answers.closeAnswers = {ui::CloseAnswer(answer)};
        p.answers.files = {saveDialog.isEmpty() ? QString() : p.path(saveDialog)};
        p.host(WindowId::designWindow)->close(); // the close box
        QCOMPARE(p.answers.saveQuestions, 1);
        QCOMPARE(p.app.session().isOpen(WindowId::designWindow), !closes);
        if (!closes)
            QVERIFY(p.state(WindowId::designWindow) == changed);
        QCOMPARE(QFile::exists(p.path("closed.trench")), written);
        if (written)
            QVERIFY(stateIn(p.path("closed.trench")) == changed);
    }

    // New and Open ask as closing does: cancelled, the window keeps its changes.
    void newAndOpenAskBeforeChangesAreLost() {
        Program p;
        p.estimateRunoff();
        const screens::WindowState changed = p.state(WindowId::designWindow);
        p.answers.closeAnswers = {ui::CloseAnswer::Cancel, ui::CloseAnswer::Cancel, ui::CloseAnswer::Discard};
        QVERIFY(!p.docs().files().newDesign(WindowId::designWindow));
        screens::Session other;
        other.open(WindowId::designWindow);
        QVERIFY(write(p.path("other.trench"), QByteArray::fromStdString(screens::designFileText(
                                                  *other.window(WindowId::designWindow), {}))));
        QVERIFY(!p.docs().files().openFile(p.path("other.trench"), nullptr));
        QVERIFY(p.state(WindowId::designWindow) == changed);
        QVERIFY(p.docs().files().newDesign(WindowId::designWindow));
        QCOMPARE(p.answers.saveQuestions, 3);
        QVERIFY(!p.docs().files().isModified(WindowId::designWindow));
    }

    void aRefusedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message"); // empty: any sentence
        const QString notJson = "The file is not a design of this program: it is not JSON text.";
        QTest::newRow("not JSON") << QByteArray("PK\x03\x04 a zip file") << notJson;
        QTest::newRow("cut short") << QByteArray("{\"format\": \"contour-trenching-design\", \"vers")
                                   << notJson;
        QTest::newRow("another format")
            << QByteArray("{\"format\": \"spreadsheet\", \"version\": 1}") << QString();
        QTest::newRow("a newer version")
            << QByteArray("{\"format\": \"contour-trenching-design\", \"version\": 99, "
                          "\"window\": \"designWindow\", "
                          "\"state\": {\"controls\": {}, \"memory\": []}}")
            << QString();
    }
    void aRefusedFileChangesNothing() {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        Program p;
        p.estimateRunoff();
        QVERIFY(p.docs().files().saveTo(WindowId::designWindow, p.path("kept.trench")));
        p.type(WindowId::designWindow, tr::rainfallMm, "80"); // a change not saved
        const screens::WindowState before = p.state(WindowId::designWindow);
        const QStringList recentBefore = p.docs().recent().list();
        QVERIFY(write(p.path("damaged.trench"), text));

        QVERIFY(!p.docs().files().openFile(p.path("damaged.trench"), p.host(WindowId::designWindow)));
        QCOMPARE(p.answers.told.size(), std::size_t(1));
        QCOMPARE(p.answers.told[0].first, QString("OPEN DESIGN"));
        if (!message.isEmpty())
            QCOMPARE(p.answers.told[0].second, message);
        QCOMPARE(p.answers.saveQuestions, 0); // refused before anything is asked
        QVERIFY(p.state(WindowId::designWindow) == before);
        QCOMPARE(p.docs().files().filePath(WindowId::designWindow), p.path("kept.trench"));
        QVERIFY(p.host(WindowId::designWindow)->isWindowModified());
        QCOMPARE(p.docs().recent().list(), recentBefore);
        QVERIFY(!p.app.session().isOpen(WindowId::pitWindow));
    }

    // A file that cannot be written is said so, with its name and the reason; the design stays unsaved.
    void aFailedSaveIsToldAndSavesNothing() {
        Program p;
        p.estimateRunoff();
        const QString missingFolder = p.path("no such folder/plot.trench");
        QVERIFY(!p.docs().files().saveTo(WindowId::designWindow, missingFolder));
        QCOMPARE(p.answers.told.size(), std::size_t(1));
        QCOMPARE(p.answers.told[0].first, QString("SAVE DESIGN"));
        QVERIFY2(p.answers.told[0].second.startsWith("The design was not saved to " + missingFolder + ": "),
                 qPrintable(p.answers.told[0].second));
        QVERIFY(p.host(WindowId::designWindow)->isWindowModified());
        QVERIFY(p.docs().files().filePath(WindowId::designWindow).isEmpty());

        // a file name taken by a folder: the folder is left as it was
        QVERIFY(QDir(p.folder.path()).mkdir("taken.trench"));
        QVERIFY(!p.docs().files().saveTo(WindowId::designWindow, p.path("taken.trench")));
        QCOMPARE(p.answers.told.size(), std::size_t(2));
        QVERIFY(QFileInfo(p.path("taken.trench")).isDir());
        QVERIFY(p.host(WindowId::designWindow)->isWindowModified());
    }

    // Export Report as PDF… writes the window's report, named by its design file; a failure is told
    // and a cancelled dialog writes nothing.
    void exportReportWritesTheWindowsReport() {
        Program p;
        p.estimateRunoff();
        ui::WindowHost* design = p.host(WindowId::designWindow);
        const QString runoff = qobject_cast<QLabel*>(design->widget(tr::runoffCm))->text();
        p.answers.files = {p.path("north slope")};
        QVERIFY(p.docs().files().saveAs(WindowId::designWindow));

        p.answers.files = {p.path("north slope report")}; // the dialog's name without the suffix
        entry(design, "&File", "&Export Report as PDF…")->trigger();
        const QString pdf = p.path("north slope report.pdf");
        QVERIFY(contentsOf(pdf).startsWith("%PDF"));
        QPdfDocument document;
        QCOMPARE(document.load(pdf), QPdfDocument::Error::None);
        const QString text = document.getAllText(0).text();
        QVERIFY2(text.contains("north slope") && text.contains("north slope.trench") && text.contains(runoff),
                 qPrintable(text));
        QVERIFY(p.answers.told.empty());

        p.answers.files = {p.path("no such folder/report.pdf")};
        QVERIFY(!p.docs().report().exportReport(WindowId::designWindow));
        QCOMPARE(p.answers.told.size(), std::size_t(1));
        QCOMPARE(p.answers.told[0].first, QString("DESIGN REPORT"));

        p.answers.files = {QString()}; // cancelled
        QVERIFY(!p.docs().report().exportReport(WindowId::designWindow));
        QCOMPARE(p.answers.told.size(), std::size_t(1));
        QCOMPARE(entry(design, "&File", "&Print Report…")->shortcut(), QKeySequence(QKeySequence::Print));
    }

    // A file of named inputs alone (written by hand or by another program) opens designed, as typing
    // the inputs and pressing through would; a value the window refuses is told, and the window shows
    // where the design stopped.
    void aFileOfInputsAloneOpensDesigned() {
        Program p;
        support::openPastTheSplash(p.app, WindowId::designWindow);
        const QString good = p.path("typed.trench");
        QVERIFY(write(good, R"({"format": "contour-trenching-design", "version": 1,
                               "inputs": {"plot": "typed", "rainfall_mm": 100, "soil": "black",
                                          "layout": "continuous", "section": "rectangular"}})"));
        p.answers.files = {good};
        QVERIFY(p.docs().files().open(WindowId::designWindow));
        ui::WindowHost* design = p.host(WindowId::designWindow);
        QCOMPARE(qobject_cast<QLineEdit*>(design->widget(tr::rainfallMm))->text(), QString("100"));
        const QString interval =
            qobject_cast<QLabel*>(design->widget(tr::continuousHorizontalIntervalM))->text();
        QVERIFY2(!interval.isEmpty(), "the design was not pressed through");
        QCOMPARE(
            QString::fromStdString(p.state(WindowId::designWindow)[tr::continuousHorizontalIntervalM].text),
            interval);
        QVERIFY(p.answers.told.empty());

        const QString refused = p.path("refused.trench");
        QVERIFY(write(refused, R"({"format": "contour-trenching-design", "version": 1,
                                  "inputs": {"rainfall_mm": "12o", "soil": "black"}})"));
        p.answers.files = {refused};
        QVERIFY(p.docs().files().open(WindowId::designWindow));
        QCOMPARE(p.answers.told.size(), std::size_t(1));
        QVERIFY2(p.answers.told[0].second.contains("12o") || p.answers.told[0].second.contains("ainfall"),
                 qPrintable(p.answers.told[0].second));
        QCOMPARE(qobject_cast<QLineEdit*>(design->widget(tr::rainfallMm))->text(), QString("12o"));
    }

    // At most eight recent files, newest first; one gone from the disk leaves the list with a message.
    void openRecentKeepsEightAndDropsFilesThatAreGone() {
        Program p;
        support::openPastTheSplash(p.app, WindowId::pitWindow);
        for (int i = 1; i <= 10; ++i)
            QVERIFY(p.docs().files().saveTo(WindowId::pitWindow, p.path(QString("pits %1.trench").arg(i))));
        QStringList recent = p.docs().recent().list();
        QCOMPARE(recent.size(), ui::kMostRecentFiles);
        QCOMPARE(recent.first(), p.path("pits 10.trench"));
        QCOMPARE(recent.last(), p.path("pits 3.trench"));

        QVERIFY(QFile::remove(p.path("pits 5.trench")));
        QVERIFY(!p.docs().files().openRecent(p.path("pits 5.trench"), WindowId::pitWindow));
        QCOMPARE(p.answers.told.size(), std::size_t(1));
        QVERIFY(p.answers.told[0].second.contains("pits 5.trench"));
        recent.removeAll(p.path("pits 5.trench"));
        QCOMPARE(p.docs().recent().list(), recent);

        // the menu lists them, and a choice opens the file
        p.type(WindowId::pitWindow, pit::rowSpacingM, "5");
        p.answers.closeAnswers = {ui::CloseAnswer::Discard};
        QMenu* recentMenu = entry(p.host(WindowId::pitWindow), "&File", "Open &Recent")->menu();
        QVERIFY(recentMenu);
        emit recentMenu->aboutToShow();
        QCOMPARE(recentMenu->actions().size(), recent.size());
        QCOMPARE(recentMenu->actions().at(1)->text(), QString("&2  pits 9.trench"));
        recentMenu->actions().at(1)->trigger();
        QCOMPARE(p.docs().files().filePath(WindowId::pitWindow), p.path("pits 9.trench"));
        QCOMPARE(p.docs().recent().list().first(), p.path("pits 9.trench"));
    }

    // contour-trenching FILE: the file's window opens past the splash, with the choice page behind.
    void aFileOnTheCommandLineOpensInItsWindow() {
        Program p;
        {
            screens::Session s;
            s.open(WindowId::pitWindow);
            s.type(WindowId::pitWindow, pit::plotWidthM, "64");
            QVERIFY(write(p.path("from-the-shell.trench"), QByteArray::fromStdString(screens::designFileText(
                                                               *s.window(WindowId::pitWindow), {}))));
        }
        p.app.start();
        QVERIFY(p.app.openFromCommandLine(p.path("from-the-shell.trench")));
        QVERIFY(!p.app.session().isOpen(WindowId::splashWindow));
        QVERIFY(p.app.session().isOpen(WindowId::choicePage));
        QVERIFY(p.host(WindowId::pitWindow));
        QCOMPARE(qobject_cast<QLineEdit*>(p.host(WindowId::pitWindow)->widget(pit::plotWidthM))->text(),
                 QString("64"));
        QCOMPARE(p.host(WindowId::pitWindow)->windowTitle(),
                 QString("from-the-shell.trench[*] - PIT ESTIMATION"));
    }

    // A design file dropped on a window (or on one of its fields) opens in its own window; other
    // files are not taken.
    void aDroppedDesignFileOpens() {
        Program p;
        support::openPastTheSplash(p.app, WindowId::pitWindow);
        p.type(WindowId::pitWindow, pit::plotWidthM, "75");
        QVERIFY(p.docs().files().saveTo(WindowId::pitWindow, p.path("dropped.trench")));
        QVERIFY(p.docs().files().newDesign(WindowId::pitWindow));
        QWidget* field = p.host(WindowId::pitWindow)->widget(pit::rowSpacingM);

        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(p.path("notes.txt"))});
        QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        refused.setAccepted(false);
        QApplication::sendEvent(p.host(WindowId::pitWindow), &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData design;
        design.setUrls({QUrl::fromLocalFile(p.path("dropped.trench"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &design, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QApplication::sendEvent(field, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &design, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QApplication::sendEvent(field, &drop);
        QVERIFY(drop.isAccepted());
        QTRY_COMPARE(p.docs().files().filePath(WindowId::pitWindow), p.path("dropped.trench"));
        QCOMPARE(p.state(WindowId::pitWindow)[pit::plotWidthM].text, std::string("75"));
        QCOMPARE(p.state(WindowId::pitWindow)[pit::rowSpacingM].text, std::string("8")); // no path typed in

        // dropped on the splash window, it opens in the pit window all the same
        p.type(WindowId::pitWindow, pit::plotWidthM, "20");
        p.answers.closeAnswers = {ui::CloseAnswer::Discard};
        QDragEnterEvent enterSplash(QPoint(5, 5), Qt::CopyAction, &design, Qt::LeftButton, Qt::NoModifier);
        enterSplash.setAccepted(false);
        QApplication::sendEvent(p.host(WindowId::splashWindow), &enterSplash);
        QVERIFY(enterSplash.isAccepted());
        QDropEvent onSplash(QPointF(5, 5), Qt::CopyAction, &design, Qt::LeftButton, Qt::NoModifier);
        onSplash.setAccepted(false);
        QApplication::sendEvent(p.host(WindowId::splashWindow), &onSplash);
        QVERIFY(onSplash.isAccepted());
        QTRY_COMPARE(p.state(WindowId::pitWindow)[pit::plotWidthM].text, std::string("75"));
    }

    // Copy Results: the inputs and the figures as the window shows them. Ctrl+C in a field still
    // copies the field's selection; Ctrl+Shift+C copies the results.
    void copyResultsCopiesTheFiguresAsShown() {
        Program p;
        p.estimateRunoff();
        ui::WindowHost* design = p.host(WindowId::designWindow);
        design->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(design));
        auto* rainfall = qobject_cast<QLineEdit*>(design->widget(tr::rainfallMm));
        rainfall->setFocus();
        rainfall->selectAll();
        QTest::keyClick(rainfall, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("100"));

        QTest::keyClick(rainfall, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString results = QGuiApplication::clipboard()->text();
        const QString runoff = qobject_cast<QLabel*>(design->widget(tr::runoffCm))->text();
        QVERIFY2(results.startsWith("TRENCHING\n"), qPrintable(results));
        QVERIFY2(results.contains("\nRainfall for desired return period (mm): 100\n"), qPrintable(results));
        QVERIFY2(results.contains("\nESTIMATED DIRECT RUNOFF (cm): " + runoff + "\n"), qPrintable(results));
        QVERIFY2(!results.contains("State:"), qPrintable(results));    // a list still asking for a choice
        QVERIFY2(!results.contains("Soil type"), qPrintable(results)); // a box showing its own name
        QCOMPARE(entry(design, "&Edit", "Copy &Results")->shortcut(), ui::kCopyResultsShortcut);

        // the pit window's figures follow their names, without the captions painted beside them
        support::openPastTheSplash(p.app, WindowId::pitWindow);
        p.press(WindowId::pitWindow, pit::estimateButton);
        p.docs().clipboard().copyResults(WindowId::pitWindow);
        const QString pits = QGuiApplication::clipboard()->text();
        const QString caption = QString::fromUtf8(core::kPitResultCaptions[0].data(),
                                                  static_cast<qsizetype>(core::kPitResultCaptions[0].size()));
        const QString total = QString::fromStdString(p.state(WindowId::pitWindow)[pit::totalPits].text);
        QVERIFY2(pits.contains("\n" + caption + ": " + total + "\n"), qPrintable(pits));
        QCOMPARE(pits.count(caption), 1);
    }

    // The File menu has the standard entries and shortcuts, and Close closes as the close box does.
    void theMenusHaveTheStandardShortcuts() {
        Program p;
        support::openPastTheSplash(p.app, WindowId::designWindow);
        ui::WindowHost* design = p.host(WindowId::designWindow);
        QCOMPARE(entry(design, "&File", "&New")->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(entry(design, "&File", "&Open…")->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(entry(design, "&File", "&Save")->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(entry(design, "&File", "Save &As…")->shortcut(), QKeySequence(QKeySequence::SaveAs));
        QCOMPARE(entry(design, "&File", "&Close")->shortcuts(),
                 QKeySequence::keyBindings(QKeySequence::Close));
        QVERIFY(entry(design, "&File", "&Close")->shortcuts().contains(QKeySequence("Ctrl+W")));
        QVERIFY(!p.host(WindowId::splashWindow)->menuBar()); // only the two document windows have menus

        entry(design, "&Help", "&Technical Manual")->trigger();
        QVERIFY(p.host(WindowId::technicalManualWindow));
        entry(design, "&Help", "&About Contour Trenching")->trigger();
        QCOMPARE(p.answers.told.back().first, QString("About Contour Trenching"));

        entry(design, "&File", "&Close")->trigger();
        QTRY_VERIFY(!p.host(WindowId::designWindow));
        QCOMPARE(p.answers.saveQuestions, 0);
    }

    // After a change the design is written to a recovery file; a clean close removes it.
    void aChangeIsWrittenForRecoveryAndACleanCloseRemovesIt() {
        QTemporaryDir recovery;
        Program p;
        p.docs().recovery().enable(recovery.path());
        p.estimateRunoff();
        const QString file = p.docs().recovery().store()->runFolder() + "/designWindow.trench";
        QTRY_VERIFY(QFile::exists(file));
        QTRY_VERIFY(stateIn(file) == p.state(WindowId::designWindow));

        // saved: nothing left to recover; changed again: written again, with the file it belongs to
        QVERIFY(p.docs().files().saveTo(WindowId::designWindow, p.path("saved.trench")));
        p.docs().recovery().flush(); // written on a thread of its own
        QVERIFY(!QFile::exists(file));
        p.type(WindowId::designWindow, tr::rainfallMm, "60");
        QTRY_VERIFY(QFile::exists(file));
        QCOMPARE(contentsOf(p.docs().recovery().store()->runFolder() + "/designWindow.path"),
                 p.path("saved.trench").toUtf8());

        p.answers.closeAnswers = {ui::CloseAnswer::Discard};
        p.host(WindowId::designWindow)->close();
        QVERIFY(!p.app.session().isOpen(WindowId::designWindow));
        p.docs().recovery().flush();
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QFile::exists(p.docs().recovery().store()->runFolder()));
    }

    // A run that ends without closing its changed designs leaves them; the next start offers them
    // with one question: Restore brings them back, changed and named as they were; Discard removes them.
    void theNextStartOffersWhatACrashLeft_data() {
        QTest::addColumn<bool>("restore");
        QTest::newRow("Restore") << true;
        QTest::newRow("Discard") << false;
    }
    void theNextStartOffersWhatACrashLeft() {
        QFETCH(bool, restore);
        QTemporaryDir recovery;
        QTemporaryDir settings;
        std::optional<screens::WindowState> design, pits;
        QString designFile;
        {
            Program crashed(settings.path());
            crashed.docs().recovery().enable(recovery.path());
            crashed.estimateRunoff();
            designFile = crashed.path("named.trench");
            QVERIFY(crashed.docs().files().saveTo(WindowId::designWindow, designFile));
            crashed.type(WindowId::designWindow, tr::rainfallMm, "50");
            support::openPastTheSplash(crashed.app, WindowId::pitWindow);
            crashed.type(WindowId::pitWindow, pit::plotWidthM, "33");
            QTRY_VERIFY(crashed.docs().recovery().store()->holds(WindowId::pitWindow));
            QTRY_VERIFY(crashed.docs().recovery().store()->holds(WindowId::designWindow));
            design = crashed.state(WindowId::designWindow);
            pits = crashed.state(WindowId::pitWindow);
        } // the program ends without closing its windows, as a crash does

        Program next(settings.path());
        next.answers.restore = restore ? ui::RestoreAnswer::Restore : ui::RestoreAnswer::Discard;
        next.docs().recovery().enable(recovery.path());
        next.app.start();
        QCOMPARE(next.docs().recovery().offer(), restore);
        QCOMPARE(next.answers.offered, QStringList({"named.trench", "the new PIT ESTIMATION design"}));
        if (restore) {
            QVERIFY(next.state(WindowId::designWindow) == *design);
            QVERIFY(next.state(WindowId::pitWindow) == *pits);
            QVERIFY(next.host(WindowId::designWindow)->isWindowModified());
            QVERIFY(next.host(WindowId::pitWindow)->isWindowModified());
            QCOMPARE(next.docs().files().filePath(WindowId::designWindow), designFile);
            QTRY_VERIFY(next.docs().recovery().store()->holds(WindowId::pitWindow)); // kept by this run now
        } else {
            QVERIFY(!next.app.session().isOpen(WindowId::designWindow));
            QVERIFY(!next.app.session().isOpen(WindowId::pitWindow));
            // only this run's lock is left
            QCOMPARE(
                QDir(recovery.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                QStringList({QFileInfo(next.docs().recovery().store()->runFolder()).fileName() + ".lock"}));
        }

        // closed cleanly, the restored designs leave nothing for the next start
        next.answers.closeAnswers = {ui::CloseAnswer::Discard, ui::CloseAnswer::Discard};
        for (WindowId w : {WindowId::designWindow, WindowId::pitWindow})
            if (next.app.session().isOpen(w))
                next.app.closeByUser(w);
        next.docs().recovery().flush();
        QVERIFY(ui::RecoveryStore(recovery.path()).claimLeftBehind().empty());
    }

    // Only a run whose lock can be taken has ended: a live run's designs, on this host or another, are
    // neither offered nor touched, even by Discard. The locks are an hour old: age alone makes none
    // stale.
    void onlyRunsThatEndedAreOffered_data() {
        QTest::addColumn<int>("lockCase");
        QTest::addColumn<bool>("offered");
        QTest::newRow("live run of this program") << int(LiveHere) << false;
        QTest::newRow("run of another host") << int(OtherHost) << false;
        QTest::newRow("process ended") << int(ProcessEnded) << true;
        QTest::newRow("process id taken by another program") << int(IdReused) << true;
        QTest::newRow("machine rebooted since") << int(Rebooted) << true;
        QTest::newRow("older version's folder, no lock") << int(NoLock) << true;
    }
    void onlyRunsThatEndedAreOffered() {
        QFETCH(int, lockCase);
        QFETCH(bool, offered);
        const QString host = QSysInfo::machineHostName();
        const QByteArray hostId = QSysInfo::machineUniqueId(), bootId = QSysInfo::bootUniqueId();
        const qint64 self = QCoreApplication::applicationPid();
        if (lockCase == Rebooted && bootId.isEmpty())
            QSKIP("this machine gives no boot id");
        QTemporaryDir recovery;
        QProcess other; // a live process of another program
        QString run = recovery.filePath("4242-k3x9");
        QByteArray lock;
        switch (lockCase) {
        case LiveHere: lock = lockNaming(self, thisProgram(), host, hostId, bootId); break;
        case OtherHost:
            lock =
                lockNaming(endedProcess(), thisProgram(), "field-laptop", "another-machine", "another-boot");
            break;
        case ProcessEnded: lock = lockNaming(endedProcess(), thisProgram(), host, hostId, bootId); break;
        case IdReused:
            other.start("sleep", {"60"});
            QVERIFY(other.waitForStarted());
            lock = lockNaming(other.processId(), thisProgram(), host, hostId, bootId);
            break;
        case Rebooted: lock = lockNaming(self, thisProgram(), host, hostId, "an-earlier-boot"); break;
        case NoLock: run = recovery.filePath("4242"); break;
        }
        const QByteArray design = designWith(WindowId::pitWindow, pit::plotWidthM, "41");
        QVERIFY(leaveRun(run, WindowId::pitWindow, design, "/plots/east.trench"));
        if (!lock.isEmpty()) {
            QVERIFY(write(run + ".lock", lock));
            QFile lockFile(run + ".lock");
            QVERIFY(lockFile.open(QIODevice::ReadWrite));
            QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
        }

        Program p;
        p.answers.restore = ui::RestoreAnswer::Discard;
        p.docs().recovery().enable(recovery.path());
        p.app.start();
        QVERIFY(!p.docs().recovery().offer());
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished();
        }
        if (offered) {
            QCOMPARE(p.answers.offered, QStringList({"east.trench"}));
            // the run's folder and its lock are gone; only this run's lock is left
            QCOMPARE(entries(recovery.path()),
                     QStringList({QFileInfo(p.docs().recovery().store()->runFolder()).fileName() + ".lock"}));
        } else {
            QCOMPARE(p.answers.restoreQuestions, 0);
            QCOMPARE(contentsOf(run + "/pitWindow.trench"), design);
            QCOMPARE(contentsOf(run + ".lock"), lock);
        }
    }

    // Two copies running at once: the second offers nothing of the first's, which goes on writing;
    // once the first has ended without closing its design, the next start offers it.
    void aRunningCopysDesignsAreNotOffered() {
        QTemporaryDir recovery;
        auto first = std::make_unique<Program>();
        first->docs().recovery().enable(recovery.path());
        support::openPastTheSplash(first->app, WindowId::pitWindow);
        first->type(WindowId::pitWindow, pit::plotWidthM, "52");
        QTRY_VERIFY(first->docs().recovery().store()->holds(WindowId::pitWindow));
        {
            Program second;
            second.answers.restore = ui::RestoreAnswer::Discard;
            second.docs().recovery().enable(recovery.path());
            second.app.start();
            QVERIFY(!second.docs().recovery().offer());
            QCOMPARE(second.answers.restoreQuestions, 0);
        }
        first->type(WindowId::pitWindow, pit::plotWidthM, "53");
        first->docs().recovery().flush();
        QTRY_VERIFY(stateIn(first->docs().recovery().store()->runFolder() + "/pitWindow.trench") ==
                    first->state(WindowId::pitWindow));
        first.reset(); // ends without closing its design
        QCOMPARE(offeredAtNextStart(recovery.path()), QStringList({"the new PIT ESTIMATION design"}));
    }

    // Discard removes exactly the designs the question named; Later (Esc, the close box) keeps every
    // one. A copy of the program that ends while the question is open is left for the next start.
    void theAnswerTouchesOnlyWhatWasOffered_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("offeredNext");
        QTest::newRow("Discard") << int(ui::RestoreAnswer::Discard) << QStringList({"south.trench"});
        QTest::newRow("Later") << int(ui::RestoreAnswer::Later)
                               << QStringList({"north.trench", "south.trench"});
    }
    void theAnswerTouchesOnlyWhatWasOffered() {
        QFETCH(int, answer);
        QFETCH(QStringList, offeredNext);
        QTemporaryDir recovery;
        QVERIFY(leaveRun(recovery.filePath("17"), WindowId::designWindow,
                         designWith(WindowId::designWindow, tr::rainfallMm, "80"), "/plots/north.trench"));
        const QString live = recovery.filePath("23-live");
        auto liveLock = std::make_unique<QLockFile>(live + ".lock");
        liveLock->setStaleLockTime(0);
        QVERIFY(liveLock->tryLock(0));
        QVERIFY(leaveRun(live, WindowId::pitWindow, designWith(WindowId::pitWindow, pit::plotWidthM, "30"),
                         "/plots/south.trench"));

        Program p;
        p.answers.restore = static_cast<ui::RestoreAnswer>(answer);
        p.answers.whileAsked = [&liveLock] { liveLock.reset(); }; // that copy ends now
        p.docs().recovery().enable(recovery.path());
        p.app.start();
        QVERIFY(!p.docs().recovery().offer());
        QCOMPARE(p.answers.offered, QStringList({"north.trench"}));
        QVERIFY(!p.app.session().isOpen(WindowId::designWindow));
        QCOMPARE(offeredAtNextStart(recovery.path()), offeredNext);
    }

    // The question as the user sees it names every design; Esc and the close box put it off, as Later
    // does.
    void theRestoreQuestionIsPutOffByEscAndTheCloseBox_data() {
        QTest::addColumn<QString>("act"); // a key, the close box, or the button clicked
        QTest::addColumn<int>("answer");
        QTest::newRow("Esc") << "Esc" << int(ui::RestoreAnswer::Later);
        QTest::newRow("close box") << "close" << int(ui::RestoreAnswer::Later);
        QTest::newRow("Later") << "&Later" << int(ui::RestoreAnswer::Later);
        QTest::newRow("Discard") << "&Discard" << int(ui::RestoreAnswer::Discard);
        QTest::newRow("Restore") << "&Restore" << int(ui::RestoreAnswer::Restore);
    }
    void theRestoreQuestionIsPutOffByEscAndTheCloseBox() {
        QFETCH(QString, act);
        QFETCH(int, answer);
        QString title, text;
        QTimer answering;
        answering.setInterval(10);
        connect(&answering, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            answering.stop();
            title = box->windowTitle();
            text = box->text();
            if (act == "Esc")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (act == "close")
                box->close();
            else
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == act)
                        b->click();
        });
        answering.start();
        const ui::RestoreAnswer got =
            ui::dialogPrompts().restoreDesigns(nullptr, {"north.trench", "the new PIT ESTIMATION design"});
        QCOMPARE(int(got), answer);
        QCOMPARE(title, QString("RESTORE DESIGNS"));
        QCOMPARE(text, QString("The program ended last time before these designs were saved or closed: "
                               "north.trench, the new PIT ESTIMATION design. Restore them?"));
    }

    // Two designs left for the design window: the first opens, and the second asks first about it
    // with the usual save question. Saved, the first is in its file and the second takes the window;
    // declined, the second stays on disk for the next start. Each restored design is written by this
    // run before its old copy goes, so a crash right after loses nothing; this run's own folder is
    // never offered while it runs.
    void restoringTwoDesignsForOneWindowKeepsBoth_data() {
        QTest::addColumn<int>("saveAnswer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("rainfall");
        QTest::addColumn<QStringList>("offeredWhileRunning");
        QTest::addColumn<QStringList>("offeredAfterCrash");
        QTest::newRow("first saved") << int(ui::CloseAnswer::Save) << "south.trench"
                                     << "120" << QStringList() << QStringList({"south.trench"});
        QTest::newRow("second declined")
            << int(ui::CloseAnswer::Cancel) << "north.trench"
            << "80" << QStringList({"south.trench"}) << QStringList({"north.trench", "south.trench"});
    }
    void restoringTwoDesignsForOneWindowKeepsBoth() {
        QFETCH(int, saveAnswer);
        QFETCH(QString, shown);
        QFETCH(QString, rainfall);
        QFETCH(QStringList, offeredWhileRunning);
        QFETCH(QStringList, offeredAfterCrash);
        QTemporaryDir recovery;
        auto p = std::make_unique<Program>();
        const QString north = p->path("north.trench");
        QVERIFY(leaveRun(recovery.filePath("101-a"), WindowId::designWindow,
                         designWith(WindowId::designWindow, tr::rainfallMm, "80"), north));
        QVERIFY(leaveRun(recovery.filePath("102-b"), WindowId::designWindow,
                         designWith(WindowId::designWindow, tr::rainfallMm, "120"), p->path("south.trench")));
        p->answers.closeAnswers = {static_cast<ui::CloseAnswer>(saveAnswer)};
        p->docs().recovery().enable(recovery.path());
        p->app.start();
        QVERIFY(p->docs().recovery().offer());
        QCOMPARE(p->answers.offered, QStringList({"north.trench", "south.trench"}));
        QCOMPARE(p->answers.saveQuestions, 1);
        QVERIFY(p->answers.told.empty());
        QCOMPARE(p->docs().files().filePath(WindowId::designWindow), p->path(shown));
        QCOMPARE(p->host(WindowId::designWindow)->windowTitle(), shown + "[*] - TRENCHING");
        QVERIFY(p->host(WindowId::designWindow)->isWindowModified());
        QCOMPARE(QString::fromStdString(p->state(WindowId::designWindow)[tr::rainfallMm].text), rainfall);
        if (saveAnswer == int(ui::CloseAnswer::Save))
            QCOMPARE((*stateIn(north))[tr::rainfallMm].text, std::string("80"));

        const QString own = p->docs().recovery().store()->runFolder();
        QVERIFY(stateIn(own + "/designWindow.trench") == p->state(WindowId::designWindow));
        QCOMPARE(contentsOf(own + "/designWindow.path"), p->path(shown).toUtf8());
        QCOMPARE(offeredAtNextStart(recovery.path()), offeredWhileRunning);

        p.reset(); // a crash
        QStringList offered = offeredAtNextStart(recovery.path());
        offered.sort(); // this run's folder and the one left may come in either order
        QCOMPARE(offered, offeredAfterCrash);
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
