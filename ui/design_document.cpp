#include "ui/design_document.h"

#include "screens/documents/design_file.h"
#include "screens/trenching/results_text.h"
#include "ui/app.h"
#include "ui/design_file_reading.h"
#include "ui/document_menus.h"
#include "ui/message_box.h"
#include "ui/print_service.h"
#include "ui/report/design_report.h"
#include "ui/window_host.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <variant>

namespace ui {
namespace {

using screens::WindowId;

constexpr char kSaveDesignTitle[] = "SAVE DESIGN";
constexpr char kReportTitle[] = "DESIGN REPORT";
constexpr char kRecentKey[] = "recentDesigns";
constexpr char kSuffix[] = "trench";

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString captionOf(WindowId window) {
    return qs(screens::behaviourOf(window).def.caption);
}

QString programAndVersion() {
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("contour-trenching")
                             : QStringLiteral("contour-trenching ") + version;
}

// The file name a window's new design is offered under, without its suffix: "design-window".
QString nameFromCaption(WindowId window) {
    return captionOf(window).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

} // namespace

QString withSuffix(QString path, const QString& suffix) {
    if (path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        return path;
    if (!path.endsWith(QLatin1Char('.')))
        path += QLatin1Char('.');
    return path + suffix;
}

namespace {

// What a design is called in questions and in the recovery offer: its file, else its window.
QString designName(WindowId window, const QString& path) {
    return path.isEmpty() ? QStringLiteral("the new %1 design").arg(captionOf(window))
                          : QFileInfo(path).fileName();
}

// Who writes a design file now, for the file at `path`.
screens::DesignFileHeader headerFor(const QString& path) {
    return {.program = programAndVersion().toStdString(),
            .savedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(),
            .plotName = QFileInfo(path).completeBaseName().toStdString()};
}

// The design file a drag carries: the first local file named *.trench.
QString designFileDragged(const QMimeData* mime) {
    if (!mime || !mime->hasUrls())
        return {};
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile() &&
            QFileInfo(url.toLocalFile()).suffix().compare(kSuffix, Qt::CaseInsensitive) == 0)
            return url.toLocalFile();
    return {};
}

CloseAnswer askToSaveChanges(QWidget* over, const QString& name) {
    QMessageBox box(over);
    box.setWindowTitle(QStringLiteral("SAVE CHANGES"));
    box.setText(QStringLiteral("Save the changes to %1 before it closes?").arg(name));
    box.setInformativeText(QStringLiteral("Changes not saved are lost."));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    makeRoomForTitle(box);
    switch (box.exec()) {
    case QMessageBox::Save: return CloseAnswer::Save;
    case QMessageBox::Discard: return CloseAnswer::Discard;
    default: return CloseAnswer::Cancel;
    }
}

bool askToReplace(QWidget* over, const QString& title, const QString& path) {
    return QMessageBox::question(over, title,
                                 QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(QDir::toNativeSeparators(path))) == QMessageBox::Yes;
}

RestoreAnswer askToRestore(QWidget* over, const QStringList& names) {
    QMessageBox box(over);
    box.setWindowTitle(QStringLiteral("RESTORE DESIGNS"));
    box.setText(QStringLiteral("The program ended last time before these designs were saved or closed: %1. "
                               "Restore them?")
                    .arg(names.join(QStringLiteral(", "))));
    box.setIcon(QMessageBox::NoIcon);
    QPushButton* restore = box.addButton(QStringLiteral("&Restore"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
    // Esc and the close box answer Later: a question put aside loses nothing.
    QPushButton* later = box.addButton(QStringLiteral("&Later"), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    makeRoomForTitle(box);
    box.exec();
    if (box.clickedButton() == restore)
        return RestoreAnswer::Restore;
    return box.clickedButton() == discard ? RestoreAnswer::Discard : RestoreAnswer::Later;
}

// How long after a change its recovery file is written.
constexpr int kRecoveryDelayMs = 200;

const QString kFileFilter = QStringLiteral("Designs (*.trench);;All files (*)");

} // namespace

DocumentPrompts dialogPrompts() {
    return {
        .fileToOpen =
            [](QWidget* over, const QString& folder) {
                return QFileDialog::getOpenFileName(over, QStringLiteral("Open Design"), folder, kFileFilter);
            },
        .fileToSaveTo =
            [](QWidget* over, const QString& suggested) {
                return QFileDialog::getSaveFileName(over, QStringLiteral("Save Design As"), suggested,
                                                    kFileFilter);
            },
        .reportFileToWrite =
            [](QWidget* over, const QString& suggested) {
                return QFileDialog::getSaveFileName(over, QStringLiteral("Export Report as PDF"), suggested,
                                                    QStringLiteral("PDF documents (*.pdf);;All files (*)"));
            },
        .saveChanges = askToSaveChanges,
        .restoreDesigns = askToRestore,
        .tell = showMessage,
        .mayReplace = askToReplace,
    };
}

bool isDocumentWindow(WindowId id) {
    return id == WindowId::designWindow || id == WindowId::pitWindow;
}

std::string resultsText(const screens::WindowState& window, const QString& fileName) {
    return screens::record::resultsText(window, fileName.toStdString());
}

Documents::Documents(App& app) : app_(app), prompts_(dialogPrompts()) {}

Documents::~Documents() = default;

QWidget* Documents::hostOf(WindowId window) const {
    return app_.host(window);
}

bool Documents::isModified(WindowId window) const {
    const Document& d = docs_[index(window)];
    const screens::WindowState* state = app_.session().window(window);
    return d.open && state && (!d.saved || *d.saved != *state);
}

void Documents::setTitle(WindowId window) {
    WindowHost* host = app_.host(window);
    if (!host)
        return;
    const QString& path = docs_[index(window)].path;
    // "[*]" is where the toolkit puts its unsaved-changes mark while the window is modified.
    const QString title = path.isEmpty()
                              ? captionOf(window) + QStringLiteral("[*]")
                              : QFileInfo(path).fileName() + QStringLiteral("[*] - ") + captionOf(window);
    if (host->windowTitle() != title)
        host->setWindowTitle(title);
    host->setWindowModified(isModified(window));
}

void Documents::markSaved(WindowId window, const QString& path) {
    Document& d = docs_[index(window)];
    d.open = true;
    d.path = path;
    if (const screens::WindowState* state = app_.session().window(window))
        d.saved = *state;
    recoveryDue_[index(window)] = false;
    if (recovery_)
        recovery_->remove(window);
    setTitle(window);
}

void Documents::hostMade(WindowId window, WindowHost& host) {
    acceptDrops(host); // a design file dropped on any window opens in its own
    if (!isDocumentWindow(window))
        return;
    Document& d = docs_[index(window)];
    if (!d.open) {
        d = Document{.open = true, .path = {}, .saved = std::nullopt};
        if (const screens::WindowState* state = app_.session().window(window))
            d.saved = *state;
    }
    addDocumentMenus(host, *this, app_, window);
    setTitle(window);
}

void Documents::hostGone(WindowId window) {
    if (!isDocumentWindow(window))
        return;
    docs_[index(window)] = Document{};
    recoveryDue_[index(window)] = false;
    if (recovery_)
        recovery_->remove(window);
}

void Documents::changed(WindowId window) {
    if (!isDocumentWindow(window) || !docs_[index(window)].open)
        return;
    setTitle(window);
    if (!recovery_)
        return;
    if (isModified(window)) {
        scheduleRecoveryWrite(window);
    } else { // back as saved: nothing to recover
        recoveryDue_[index(window)] = false;
        recovery_->remove(window);
    }
}

// --- File ----------------------------------------------------------------------------------------

bool Documents::mayClose(WindowId window) {
    if (!isModified(window))
        return true;
    switch (prompts_.saveChanges(hostOf(window), designName(window, docs_[index(window)].path))) {
    case CloseAnswer::Save: return save(window);
    case CloseAnswer::Discard: return true;
    case CloseAnswer::Cancel: break;
    }
    return false;
}

bool Documents::newDesign(WindowId window) {
    if (!app_.session().isOpen(window) || !mayClose(window))
        return false;
    app_.session().close(window);
    const std::vector<screens::Message> failed = app_.session().open(window);
    docs_[index(window)].open = app_.session().isOpen(window);
    markSaved(window, {});
    app_.followSession({window});
    for (const screens::Message& m : failed)
        prompts_.tell(hostOf(window), qs(m.title), qs(m.text));
    return failed.empty();
}

bool Documents::open(WindowId from) {
    const QStringList recent = recentFiles();
    const QString folder = recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.first()).absolutePath();
    const QString path = prompts_.fileToOpen(hostOf(from), folder);
    return !path.isEmpty() && openFile(path, hostOf(from));
}

bool Documents::openFile(const QString& path, QWidget* over) {
    // By its whole path: a name given on the command line is relative to the folder it was started in.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!restoreFile(absolute, absolute, over))
        return false;
    rememberRecent(absolute);
    return true;
}

// Opens a design file in its window. As a document it is `documentPath` (empty: unnamed); a file
// opened as it is on disk starts unchanged, a recovered one changed.
std::optional<WindowId> Documents::restoreFile(const QString& path, const QString& documentPath,
                                               QWidget* over) {
    const QString title = qs(screens::kOpenDesignTitle);
    const auto readBytes = designFileBytes(path);
    if (const auto* why = std::get_if<QString>(&readBytes)) {
        prompts_.tell(
            over, title,
            QStringLiteral("The file %1 cannot be read: %2.").arg(QDir::toNativeSeparators(path), *why));
        return std::nullopt;
    }
    const QByteArray& bytes = std::get<QByteArray>(readBytes);
    const auto read =
        screens::readDesignFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const auto* why = std::get_if<std::string>(&read)) {
        prompts_.tell(over, title, qs(*why));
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
    if (!mayClose(window))
        return std::nullopt;
    // A file's state goes on as a whole, and any message means its window could not be opened. A file
    // of inputs alone is pressed through the design: its messages are the presses' own, shown once the
    // window shows where the design stopped.
    const std::vector<screens::Message> shown = screens::restoreDesign(app_.session(), design);
    if (design.hasState && !shown.empty()) {
        for (const screens::Message& m : shown)
            prompts_.tell(over, qs(m.title), qs(m.text));
        return std::nullopt;
    }
    const bool asOnDisk = path == documentPath;
    docs_[index(window)].open = true;
    markSaved(window, documentPath);
    if (!asOnDisk) {
        docs_[index(window)].saved.reset();
        changed(window);
    }
    app_.followSession({window});
    setTitle(window);
    for (const screens::Message& m : shown)
        prompts_.tell(hostOf(window), qs(m.title), qs(m.text));
    return window;
}

bool Documents::openRecent(const QString& path, WindowId from) {
    if (!QFileInfo::exists(path)) {
        forgetRecent(path);
        prompts_.tell(hostOf(from), qs(screens::kOpenDesignTitle),
                      QStringLiteral("The file %1 is no longer there; it leaves the list of recent designs.")
                          .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return openFile(path, hostOf(from));
}

bool Documents::save(WindowId window) {
    const QString& path = docs_[index(window)].path;
    return path.isEmpty() ? saveAs(window) : saveTo(window, path);
}

bool Documents::saveAs(WindowId window) {
    QString suggested = docs_[index(window)].path;
    if (suggested.isEmpty()) {
        const QStringList recent = recentFiles();
        const QString folder = recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.first()).absolutePath();
        suggested = folder + QLatin1Char('/') + nameFromCaption(window) + QStringLiteral(".trench");
    }
    const QString path = completedName(window, prompts_.fileToSaveTo(hostOf(window), suggested),
                                       QString::fromLatin1(kSuffix), QString::fromLatin1(kSaveDesignTitle));
    return !path.isEmpty() && saveTo(window, path);
}

// The chosen name with its suffix; empty when the user cancelled, or declined to write over a file
// that only the added suffix names (the file dialog asked about the name without it).
QString Documents::completedName(WindowId window, const QString& chosen, const QString& suffix,
                                 const QString& title) const {
    if (chosen.isEmpty())
        return {};
    const QString path = withSuffix(chosen, suffix);
    if (path != chosen && QFileInfo::exists(path) &&
        !(prompts_.mayReplace && prompts_.mayReplace(hostOf(window), title, path)))
        return {};
    return path;
}

bool Documents::saveTo(WindowId window, const QString& path) {
    const screens::WindowState* state = app_.session().window(window);
    if (!state)
        return false;
    const QByteArray text = QByteArray::fromStdString(screens::designFileText(*state, headerFor(path)));
    // Written beside the file and moved over it only when whole: a failure leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        prompts_.tell(hostOf(window), QString::fromLatin1(kSaveDesignTitle),
                      QStringLiteral("The design was not saved to %1: %2.")
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    markSaved(window, QFileInfo(path).absoluteFilePath());
    rememberRecent(path);
    return true;
}

std::unique_ptr<QSettings> Documents::settings() const {
    if (!settingsFile_.isEmpty())
        return std::make_unique<QSettings>(settingsFile_, QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("contour-trenching"),
                                       QStringLiteral("contour-trenching"));
}

QStringList Documents::recentFiles() const {
    QStringList files = settings()->value(kRecentKey).toStringList();
    while (files.size() > kMostRecentFiles)
        files.removeLast();
    return files;
}

void Documents::rememberRecent(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMostRecentFiles)
        files.removeLast();
    settings()->setValue(kRecentKey, files);
}

void Documents::forgetRecent(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    settings()->setValue(kRecentKey, files);
}

// --- Edit, Help ------------------------------------------------------------------------------------

// The report names the design by its file; the file's save time stands only while the window still
// shows what was saved.
report::ReportHeading Documents::reportHeading(WindowId window) const {
    const QString& path = docs_[index(window)].path;
    screens::DesignFileHeader saved;
    if (!path.isEmpty()) {
        saved.plotName = QFileInfo(path).completeBaseName().toStdString();
        if (!isModified(window))
            saved.savedAt = QFileInfo(path).lastModified().toUTC().toString(Qt::ISODate).toStdString();
    }
    return report::headingFor(saved, path);
}

bool Documents::exportReport(WindowId window) {
    const screens::WindowState* state = app_.session().window(window);
    if (!state)
        return false;
    const QString& path = docs_[index(window)].path;
    const QString folder = path.isEmpty() ? QDir::homePath() : QFileInfo(path).absolutePath();
    const QString name = path.isEmpty() ? nameFromCaption(window) : QFileInfo(path).completeBaseName();
    QString pdf =
        prompts_.reportFileToWrite(hostOf(window), folder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    pdf = completedName(window, pdf, QStringLiteral("pdf"), QString::fromLatin1(kReportTitle));
    if (pdf.isEmpty())
        return false;
    QString error;
    if (report::writeDesignReportPdf(*state, reportHeading(window), pdf, &error))
        return true;
    prompts_.tell(
        hostOf(window), QString::fromLatin1(kReportTitle),
        QStringLiteral("The report was not written to %1: %2").arg(QDir::toNativeSeparators(pdf), error));
    return false;
}

void Documents::printReport(WindowId window) {
    const screens::WindowState* state = app_.session().window(window);
    if (!state)
        return;
    if (const auto failed = printDesignReport(hostOf(window), *state, reportHeading(window)))
        prompts_.tell(hostOf(window), QString::fromLatin1(kReportTitle), *failed);
}

void Documents::copyResults(WindowId window) const {
    const screens::WindowState* state = app_.session().window(window);
    if (!state)
        return;
    const QString& path = docs_[index(window)].path;
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(resultsText(*state, path.isEmpty() ? QString() : QFileInfo(path).fileName())));
}

void Documents::showAbout(WindowId window) const {
    const QString version = QCoreApplication::applicationVersion();
    prompts_.tell(
        hostOf(window), QStringLiteral("About Contour Trenching"),
        QStringLiteral("Contour Trenching %1\n\nDesigns contour trenches for a plantation plot by the "
                       "curve-number runoff method, and estimates planting pits.")
            .arg(version));
}

// --- drops -------------------------------------------------------------------------------------------

void Documents::acceptDrops(WindowHost& host) {
    host.setAcceptDrops(true);
    host.installEventFilter(this);
    // The fields take dropped text themselves: a design file dropped on one opens all the same.
    for (QLineEdit* field : host.findChildren<QLineEdit*>())
        field->installEventFilter(this);
}

bool Documents::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event); // DragEnter and DragMove are drop events too
    const QString path = designFileDragged(drop->mimeData());
    if (path.isEmpty())
        return QObject::eventFilter(watched, event);
    drop->acceptProposedAction();
    if (type == QEvent::Drop) {
        QWidget* over = static_cast<QWidget*>(watched)->window();
        // Opened once the drop is over: the dragging application waits for its answer.
        QTimer::singleShot(0, this, [this, path, over = QPointer<QWidget>(over)] { openFile(path, over); });
    }
    return true;
}

// --- recovery ----------------------------------------------------------------------------------------

void Documents::enableRecovery(const QString& folder) {
    recovery_ = std::make_unique<RecoveryWriter>(folder);
}

void Documents::scheduleRecoveryWrite(WindowId window) {
    recoveryDue_[index(window)] = true;
    if (recoveryScheduled_)
        return;
    // Written a moment after the change, once the window has been repainted: the writer's thread
    // would otherwise take the processor from the repaint, and the keys typed meanwhile make one
    // write. A crash within that moment loses the last change only.
    recoveryScheduled_ = true;
    QTimer::singleShot(kRecoveryDelayMs, this, &Documents::writeRecovery);
}

void Documents::writeRecovery() {
    recoveryScheduled_ = false;
    if (!recovery_)
        return;
    for (int i = 0; i < screens::kWindowCount; ++i) {
        const auto window = static_cast<WindowId>(i);
        if (!recoveryDue_[index(window)])
            continue;
        recoveryDue_[index(window)] = false;
        const screens::WindowState* state = app_.session().window(window);
        if (!state || !isModified(window))
            continue;
        // A copy of the state goes to the writer's thread, which makes the text and writes it.
        const QString& path = docs_[index(window)].path;
        recovery_->write(window, *state, headerFor(path), path);
    }
}

bool Documents::offerRecovery() {
    if (!recovery_)
        return false;
    // The runs stay held until the answer is carried out, so that a program starting meanwhile offers
    // none of these designs; a run that ends meanwhile is not among them and is left alone.
    const std::vector<LeftRun> runs = recovery_->store().claimLeftBehind();
    std::vector<LeftDesign> left;
    for (const LeftRun& run : runs)
        for (LeftDesign& design : run.designs())
            left.push_back(std::move(design));
    if (left.empty())
        return false; // the empty folders go as their runs are let go
    QStringList names;
    for (const LeftDesign& d : left)
        if (!d.documentPath.isEmpty())
            names << QFileInfo(d.documentPath).fileName();
        else if (d.window)
            names << designName(*d.window, {});
        else
            names << QFileInfo(d.recoveryFile).fileName();
    switch (prompts_.restoreDesigns(nullptr, names)) {
    case RestoreAnswer::Later: return false;
    case RestoreAnswer::Discard:
        for (const LeftDesign& d : left)
            d.remove();
        return false;
    case RestoreAnswer::Restore: break;
    }
    // One after another: a second design for the same window asks first about the one shown. One
    // declined, or unreadable, stays where it is and is offered again at the next start.
    bool restored = false;
    for (const LeftDesign& d : left)
        if (const std::optional<WindowId> window = restoreFile(d.recoveryFile, d.documentPath, nullptr)) {
            keepInThisRun(*window, d);
            restored = true;
        }
    return restored;
}

// A restored design is written by this run before the earlier run's copy goes: a crash in between
// leaves two copies of it, never none.
void Documents::keepInThisRun(WindowId window, const LeftDesign& left) {
    recovery_->flush(); // what restoring asked of the writer (a removal, a write) is done first
    const screens::WindowState* state = app_.session().window(window);
    if (!state)
        return;
    const QString& path = docs_[index(window)].path;
    if (const QString failed =
            recovery_->store().write(window, screens::designFileText(*state, headerFor(path)), path);
        !failed.isEmpty()) {
        std::fprintf(stderr, "contour-trenching: a restored design stays in %s: %s\n",
                     qPrintable(QDir::toNativeSeparators(left.recoveryFile)), qPrintable(failed));
        return;
    }
    recoveryDue_[index(window)] = false;
    left.remove();
}

} // namespace ui
