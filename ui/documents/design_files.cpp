/*
 * Keeps, for each document window, whether its design is open, the file path it shows and the
 * window state last saved, and marks the window modified when the session's current state differs
 * from that saved copy. Open, Open Recent and recovered designs all pass through restoreFile,
 * which reads the bytes, parses them, checks that the file's window is a document, asks about
 * unsaved changes, and only then restores the design into the session. Saving goes through saveTo,
 * which writes the file and calls markSaved. markSaved, hostGone and changed call the follower set
 * by setFollower. setTitle reads docs_, so it runs after each change to them.
 */
#include "ui/documents/design_files.h"

#include "screens/documents/design_file.h"
#include "ui/app.h"
#include "ui/design_file_reading.h"
#include "ui/documents/document_names.h"
#include "ui/documents/document_prompts.h"
#include "ui/documents/recent_files.h"
#include "ui/window_host.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <variant>

namespace ui {
namespace {

using screens::WindowId;

// Title of the save failure message and of the replace question that completedName may ask.
constexpr char kSaveDesignTitle[] = "SAVE DESIGN";

} // namespace

DesignFiles::DesignFiles(App& app, const DocumentPrompts& prompts, RecentFiles& recent)
    : app_(app), prompts_(prompts), recent_(recent) {}

QWidget* DesignFiles::hostOf(WindowId window) const {
    return app_.host(window);
}

void DesignFiles::follow(WindowId window) const {
    if (follower_)
        follower_(window);
}

// Only an open window whose state the session holds can be modified: either nothing is held as
// saved, as after a recovered file, or the saved copy differs from the current state.
bool DesignFiles::isModified(WindowId window) const {
    const Document& d = docs_[index(window)];
    const screens::WindowState* state = app_.session().window(window);
    return d.open && state && (!d.saved || *d.saved != *state);
}

void DesignFiles::setTitle(WindowId window) {
    WindowHost* host = app_.host(window);
    if (!host)
        return;
    // Example: a path "/plots/a.trench" and the caption "DESIGN WINDOW" give "a.trench[*] - DESIGN
    // WINDOW"; with no path it is "DESIGN WINDOW[*]".
    const QString& path = docs_[index(window)].path;
    // "[*]" is where the toolkit puts its unsaved-changes mark while the window is modified.
    const QString title = path.isEmpty()
                              ? captionOf(window) + QStringLiteral("[*]")
                              : QFileInfo(path).fileName() + QStringLiteral("[*] - ") + captionOf(window);
    // changed calls this on every press, so the title is set only when its text differs.
    if (host->windowTitle() != title)
        host->setWindowTitle(title);
    host->setWindowModified(isModified(window));
}

// Sets the given path and a copy of the current state as the unchanged baseline; if the session
// holds no state, the previous baseline stays.
void DesignFiles::markSaved(WindowId window, const QString& path) {
    Document& d = docs_[index(window)];
    d.open = true;
    d.path = path;
    if (const screens::WindowState* state = app_.session().window(window))
        d.saved = *state;
    follow(window);
    setTitle(window);
}

// A document already marked open keeps its path and baseline; otherwise it starts unnamed, with
// its present state as the baseline, so it shows unchanged.
void DesignFiles::hostMade(WindowId window) {
    Document& d = docs_[index(window)];
    if (!d.open) {
        d = Document{.open = true, .path = {}, .saved = std::nullopt};
        if (const screens::WindowState* state = app_.session().window(window))
            d.saved = *state;
    }
    setTitle(window);
}

// The document is reset to closed, so isModified is false and the follower sees nothing left to
// keep.
void DesignFiles::hostGone(WindowId window) {
    docs_[index(window)] = Document{};
    follow(window);
}

// Windows that are not documents, and documents not open, are left alone.
void DesignFiles::changed(WindowId window) {
    if (!isDocumentWindow(window) || !docs_[index(window)].open)
        return;
    setTitle(window);
    follow(window);
}

// Save counts as agreement only if the save succeeds, including a Save As dialog that is not
// cancelled.
bool DesignFiles::mayClose(WindowId window) {
    if (!isModified(window))
        return true;
    switch (prompts_.saveChanges(hostOf(window), designName(window, docs_[index(window)].path))) {
    case CloseAnswer::Save: return save(window);
    case CloseAnswer::Discard: return true;
    case CloseAnswer::Cancel: break;
    }
    return false;
}

// The window is closed and reopened in the session, then marked as an unnamed, unchanged design;
// the messages from reopening are shown, and the result is true only when there were none.
bool DesignFiles::newDesign(WindowId window) {
    if (!app_.session().isOpen(window) || !mayClose(window))
        return false;
    app_.session().close(window);
    const std::vector<screens::Message> failed = app_.session().open(window);
    docs_[index(window)].open = app_.session().isOpen(window);
    markSaved(window, {});
    app_.followSession({window});
    tellAll(prompts_, hostOf(window), failed);
    return failed.empty();
}

bool DesignFiles::open(WindowId from) {
    const QString path = prompts_.fileToOpen(hostOf(from), recent_.folder());
    return !path.isEmpty() && openFile(path, hostOf(from));
}

bool DesignFiles::openFile(const QString& path, QWidget* over) {
    // By its whole path: a name given on the command line is relative to the folder it was started in.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!restoreFile(absolute, absolute, over))
        return false;
    // Only a file that opened joins the recent list.
    recent_.remember(absolute);
    return true;
}

std::optional<WindowId> DesignFiles::restoreFile(const QString& path, const QString& documentPath,
                                                 QWidget* over) {
    const QString title = utf8(screens::kOpenDesignTitle);
    const auto readBytes = designFileBytes(path);
    // The read gives either the bytes or the reason they could not be read.
    if (const auto* why = std::get_if<QString>(&readBytes)) {
        prompts_.tell(
            over, title,
            QStringLiteral("The file %1 cannot be read: %2.").arg(QDir::toNativeSeparators(path), *why));
        return std::nullopt;
    }
    const QByteArray& bytes = std::get<QByteArray>(readBytes);
    const auto read =
        screens::readDesignFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Parsing gives either the design or a text saying why it was refused.
    if (const auto* why = std::get_if<std::string>(&read)) {
        prompts_.tell(over, title, utf8(*why));
        return std::nullopt;
    }
    const screens::DesignFile& design = std::get<screens::DesignFile>(read);
    const WindowId window = design.window;
    if (!isDocumentWindow(window)) {
        prompts_.tell(over, title,
                      QStringLiteral("The file is the state of the %1 window, which holds no design.")
                          .arg(captionOf(window)));
        return std::nullopt;
    }
    // The question is about the window the file names, not the one it was dropped or chosen on;
    // Cancel leaves that window's design as it was.
    if (!mayClose(window))
        return std::nullopt;
    // A file's state goes on as a whole, and any message means its window could not be opened. A file
    // of inputs alone is pressed through the design: its messages are the presses' own, shown once the
    // window shows where the design stopped.
    const std::vector<screens::Message> shown = screens::restoreDesign(app_.session(), design);
    if (design.hasState && !shown.empty()) {
        tellAll(prompts_, over, shown);
        return std::nullopt;
    }
    // Example: recovery file "/tmp/r/1.trench" with documentPath "/plots/a.trench": the title
    // shows a.trench, the baseline is cleared and the window counts as modified even if identical.
    const bool asOnDisk = path == documentPath;
    docs_[index(window)].open = true;
    markSaved(window, documentPath);
    if (!asOnDisk) {
        docs_[index(window)].saved.reset();
        changed(window);
    }
    app_.followSession({window});
    setTitle(window);
    // Messages from pressing the inputs stand over the window that now shows the design, not over
    // `over`.
    tellAll(prompts_, hostOf(window), shown);
    return window;
}

// A missing file is dropped from the list before the message, and no open is tried.
bool DesignFiles::openRecent(const QString& path, WindowId from) {
    if (!QFileInfo::exists(path)) {
        recent_.forget(path);
        prompts_.tell(hostOf(from), utf8(screens::kOpenDesignTitle),
                      QStringLiteral("The file %1 is no longer there; it leaves the list of recent designs.")
                          .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return openFile(path, hostOf(from));
}

// An unnamed design goes to Save As.
bool DesignFiles::save(WindowId window) {
    const QString& path = docs_[index(window)].path;
    return path.isEmpty() ? saveAs(window) : saveTo(window, path);
}

bool DesignFiles::saveAs(WindowId window) {
    QString suggested = docs_[index(window)].path;
    // Example: folder "/home/plots" and the design window give "/home/plots/design-window.trench".
    if (suggested.isEmpty())
        suggested = recent_.folder() + QLatin1Char('/') + nameFromCaption(window) + QStringLiteral(".trench");
    const QString path =
        completedName(prompts_, hostOf(window), prompts_.fileToSaveTo(hostOf(window), suggested),
                      QString::fromLatin1(kDesignSuffix), QString::fromLatin1(kSaveDesignTitle));
    return !path.isEmpty() && saveTo(window, path);
}

bool DesignFiles::saveTo(WindowId window, const QString& path) {
    const screens::WindowState* state = app_.session().window(window);
    if (!state)
        return false;
    // The header names the file being written.
    const QByteArray text = QByteArray::fromStdString(screens::designFileText(*state, headerFor(path)));
    // Written beside the file and moved over it only when whole: a failure leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        prompts_.tell(hostOf(window), QString::fromLatin1(kSaveDesignTitle),
                      QStringLiteral("The design was not saved to %1: %2.")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    // The document keeps the absolute path, while the recent list is given the path as chosen.
    markSaved(window, QFileInfo(path).absoluteFilePath());
    recent_.remember(path);
    return true;
}

} // namespace ui
