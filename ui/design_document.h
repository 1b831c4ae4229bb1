#pragma once
// The design window and the pit window as documents: the file each shows (or none), whether it
// changed since it was opened or saved, and New, Open, Save, Save As, Open Recent, Close, Copy
// Results and recovery after a crash. The menus call these functions; so do the tests, with the
// questions and file dialogs replaced (DocumentPrompts).

#include "screens/framework/window_state.h"
#include "ui/recovery.h"
#include "ui/report/design_report.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QSettings;
class QWidget;

namespace ui {

class App;
class WindowHost;

enum class CloseAnswer { Save, Discard, Cancel };
/// Later: Esc or the question closed; every design stays for the next start.
enum class RestoreAnswer { Restore, Discard, Later };

/// What the documents ask the user and tell them. The program's are file dialogs and message boxes
/// (`dialogPrompts`); tests put answers of their own.
struct DocumentPrompts {
    /// A design file to open; empty when the user cancels.
    std::function<QString(QWidget* over, const QString& folder)> fileToOpen;
    /// The file to save to; empty when the user cancels.
    std::function<QString(QWidget* over, const QString& suggested)> fileToSaveTo;
    /// The PDF file to write the design report to; empty when the user cancels.
    std::function<QString(QWidget* over, const QString& suggested)> reportFileToWrite;
    /// Whether to save the changes of a design before it goes.
    std::function<CloseAnswer(QWidget* over, const QString& designName)> saveChanges;
    /// Whether to restore designs that a run which ended without closing them left behind.
    std::function<RestoreAnswer(QWidget* over, const QStringList& designNames)> restoreDesigns;
    /// A message with OK.
    std::function<void(QWidget* over, const QString& title, const QString& text)> tell;
    /// Whether to write over a file that exists: asked when the suffix the program added names one
    /// the file dialog did not ask about. Not given: never written over.
    std::function<bool(QWidget* over, const QString& title, const QString& path)> mayReplace;
};

/// The file dialogs and message boxes of the program.
DocumentPrompts dialogPrompts();

/// The name with the file type's suffix added, unless it already ends in it, in any letter case:
/// "plot 7.5" is saved as "plot 7.5.trench", "North.TRENCH" as it is.
QString withSuffix(QString path, const QString& suffix);

/// Whether a window is a document: the design window and the pit window.
bool isDocumentWindow(screens::WindowId id);

/// Copy Results: the window's fields as text, exactly as shown, in the order of the table of fields
/// (`screens::record::resultsText`).
std::string resultsText(const screens::WindowState& window, const QString& fileName);

/// The name of the file that keeps the recently used designs (QSettings), for tests to choose.
inline constexpr int kMostRecentFiles = 8;

class Documents : public QObject {
    Q_OBJECT
  public:
    explicit Documents(App& app);
    ~Documents() override;

    void setPrompts(DocumentPrompts prompts) { prompts_ = std::move(prompts); }
    DocumentPrompts& prompts() { return prompts_; }
    /// Keeps the recent files in this INI file rather than the user's settings (tests).
    void setSettingsFile(const QString& iniFile) { settingsFile_ = iniFile; }

    /// Writes every change of a design to a recovery file in `folder` (see recovery.h).
    void enableRecovery(const QString& folder);
    const RecoveryStore* recovery() const { return recovery_ ? &recovery_->store() : nullptr; }
    /// Waits until the recovery files are as the last change asked (they are written on a thread).
    void flushRecovery() {
        if (recovery_)
            recovery_->flush();
    }
    /// Offers, with one question, the designs that runs which ended without closing them left behind,
    /// and does as answered to exactly those: Restore opens each in its window as unsaved changes
    /// (one after another in the same window, after its save question; one declined stays on disk),
    /// Discard removes them, Later keeps them all for the next start. True when some were restored.
    bool offerRecovery();

    // --- the File menu -----------------------------------------------------------------------------
    /// A fresh window in place of the design, once the user agreed to lose or saved its changes.
    bool newDesign(screens::WindowId window);
    /// Asks for a file and opens it (in the window the file belongs to).
    bool open(screens::WindowId from);
    /// Opens a design file in its window: a damaged or foreign file is refused with one message and
    /// changes nothing. `over` is the window the messages stand over (may be none).
    bool openFile(const QString& path, QWidget* over);
    /// Opens a recent file; one that is gone is said so and leaves the list.
    bool openRecent(const QString& path, screens::WindowId from);
    bool save(screens::WindowId window);
    bool saveAs(screens::WindowId window);
    /// Writes the window's design to the file atomically; a failure is told, naming file and reason.
    bool saveTo(screens::WindowId window, const QString& path);
    /// Whether the window may go: true when unchanged, or the user saved or discarded its changes.
    bool mayClose(screens::WindowId window);
    /// The recently used design files, newest first, at most kMostRecentFiles.
    QStringList recentFiles() const;

    /// Export Report as PDF…: the window's design report to a PDF file the user names. False when
    /// cancelled or not written (the reason told).
    bool exportReport(screens::WindowId window);
    /// Print Report…: the same pages on a printer the user picks.
    void printReport(screens::WindowId window);

    // --- the Edit and Help menus -------------------------------------------------------------------
    void copyResults(screens::WindowId window) const;
    void showAbout(screens::WindowId window) const;

    // --- followed by the App ------------------------------------------------------------------------
    /// A window's host was made: every window takes dropped design files; a document window gets its
    /// menus and title, and starts unchanged (or as opened).
    void hostMade(screens::WindowId window, WindowHost& host);
    /// A window's host goes: the design closed cleanly, its recovery file goes too.
    void hostGone(screens::WindowId window);
    /// A press or typing may have changed the window: its title mark and its recovery file follow.
    void changed(screens::WindowId window);

    bool isModified(screens::WindowId window) const;
    QString filePath(screens::WindowId window) const { return docs_[index(window)].path; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Document {
        bool open = false;
        QString path;
        std::optional<screens::WindowState> saved; // none: changed since nothing was saved (recovered)
    };
    static std::size_t index(screens::WindowId id) { return static_cast<std::size_t>(id); }
    QWidget* hostOf(screens::WindowId window) const;
    QString completedName(screens::WindowId window, const QString& chosen, const QString& suffix,
                          const QString& title) const;
    void setTitle(screens::WindowId window);
    report::ReportHeading reportHeading(screens::WindowId window) const;
    void markSaved(screens::WindowId window, const QString& path);
    void rememberRecent(const QString& path);
    void forgetRecent(const QString& path);
    std::unique_ptr<QSettings> settings() const;
    void scheduleRecoveryWrite(screens::WindowId window);
    void writeRecovery();
    void acceptDrops(WindowHost& host);
    std::optional<screens::WindowId> restoreFile(const QString& path, const QString& documentPath,
                                                 QWidget* over);
    void keepInThisRun(screens::WindowId window, const LeftDesign& left);

    App& app_;
    DocumentPrompts prompts_;
    QString settingsFile_;
    std::array<Document, screens::kWindowCount> docs_{};
    std::unique_ptr<RecoveryWriter> recovery_;
    std::array<bool, screens::kWindowCount> recoveryDue_{};
    bool recoveryScheduled_ = false;
};

} // namespace ui
