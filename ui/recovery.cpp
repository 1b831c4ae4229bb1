/*
 * Keeps recovery files on disk and finds those that earlier runs left. RecoveryStore names each
 * file from the run's folder, which is named by process id, and the window's definition name. It
 * writes the document path before the design, each atomically. RecoveryWriter owns a store and a
 * thread. write and remove put a request in the window's slot, replacing any earlier one, and wake
 * the thread. The thread takes slots in window order and does the disk work unlocked; when no slot
 * waits, it wakes flush and, if ending, returns.
 */
#include "ui/recovery.h"

#include "screens/framework/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <signal.h>
#include <utility>

namespace ui {
namespace {

constexpr char kFolderVariable[] = "CONTOUR_TRENCHING_RECOVERY_DIR";
constexpr char kDesignSuffix[] = ".trench";
constexpr char kPathSuffix[] = ".path"; // beside a design: the document it belongs to

// Signal 0 only checks that the process exists. EPERM means it exists but belongs to someone else.
// A pid of zero or less is never taken as running, since kill would then address process groups.
bool running(qint64 pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a crash
// mid-write leaves the old file whole. A short write also counts as a failure; an empty result
// means success.
QString writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace

QString recoveryFolder() {
    if (const QString set = qEnvironmentVariable(kFolderVariable); !set.isEmpty())
        return set;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(QString folder) : folder_(std::move(folder)) {}

QString RecoveryStore::runFolder() const {
    return folder_ + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid());
}

QString RecoveryStore::fileOf(screens::WindowId window, const char* suffix) const {
    return runFolder() + QLatin1Char('/') + QString::fromUtf8(screens::behaviourOf(window).def.name.data()) +
           QLatin1String(suffix);
}

QString RecoveryStore::write(screens::WindowId window, const std::string& text,
                             const QString& documentPath) const {
    // The folder is made again on each write because remove may have deleted it once it emptied.
    if (!QDir().mkpath(runFolder()))
        return QStringLiteral("the folder %1 cannot be made").arg(runFolder());
    // The document's path first: a design found without it reopens as a new, unnamed design.
    const QString pathFile = fileOf(window, kPathSuffix);
    // With no document, a stale path file is removed so an earlier document's path is not paired
    // with this design.
    if (documentPath.isEmpty())
        QFile::remove(pathFile);
    else if (const QString failed = writeAtomically(pathFile, documentPath.toUtf8()); !failed.isEmpty())
        return failed;
    return writeAtomically(fileOf(window, kDesignSuffix), QByteArray::fromStdString(text));
}

void RecoveryStore::remove(screens::WindowId window) const {
    QFile::remove(fileOf(window, kDesignSuffix));
    QFile::remove(fileOf(window, kPathSuffix));
    QDir().rmdir(runFolder()); // once the last window's files are gone
}

bool RecoveryStore::holds(screens::WindowId window) const {
    return QFile::exists(fileOf(window, kDesignSuffix));
}

QStringList RecoveryStore::abandonedRuns() const {
    QStringList runs;
    const qint64 self = QCoreApplication::applicationPid();
    // Only folders whose names parse as numbers count; any other folder is skipped.
    for (const QString& name : QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        bool isPid = false;
        const qint64 pid = name.toLongLong(&isPid);
        if (isPid && (pid == self || !running(pid)))
            runs << folder_ + QLatin1Char('/') + name;
    }
    return runs;
}

std::vector<LeftDesign> RecoveryStore::leftBehind() const {
    std::vector<LeftDesign> left;
    for (const QString& run : abandonedRuns())
        for (const QFileInfo& design : QDir(run).entryInfoList(
                 {QStringLiteral("*") + QLatin1String(kDesignSuffix)}, QDir::Files, QDir::Name)) {
            // The path file shares the design's base name, e.g. "Plan.trench" pairs with
            // "Plan.path". When it is missing or unreadable, the document is left empty.
            QFile path(run + QLatin1Char('/') + design.completeBaseName() + QLatin1String(kPathSuffix));
            const QString document =
                path.open(QIODevice::ReadOnly) ? QString::fromUtf8(path.readAll()) : QString();
            left.push_back({design.absoluteFilePath(), document});
        }
    return left;
}

void RecoveryStore::discardLeftBehind() const {
    for (const QString& run : abandonedRuns())
        QDir(run).removeRecursively();
}

RecoveryWriter::RecoveryWriter(QString folder) : store_(std::move(folder)), thread_([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    asked_.notify_one();
    thread_.join();
}

void RecoveryWriter::ask(screens::WindowId window, Request request) {
    {
        const std::lock_guard lock(mutex_);
        // One slot per window: a write followed by a remove, asked before the thread runs, leaves
        // only the remove.
        waiting_[static_cast<std::size_t>(window)] = std::move(request);
    }
    asked_.notify_one();
}

void RecoveryWriter::write(screens::WindowId window, screens::WindowState state,
                           screens::DesignFileHeader header, QString documentPath) {
    ask(window, {Request::Kind::Write, std::move(state), std::move(header), std::move(documentPath)});
}

void RecoveryWriter::remove(screens::WindowId window) {
    ask(window, {Request::Kind::Remove, std::nullopt, {}, {}});
}

void RecoveryWriter::flush() {
    std::unique_lock lock(mutex_);
    // Checking working_ as well makes flush also wait for a request the thread has already taken
    // out of its slot.
    done_.wait(lock, [this] {
        return !working_ && std::all_of(waiting_.begin(), waiting_.end(),
                                        [](const Request& r) { return r.kind == Request::Kind::None; });
    });
}

void RecoveryWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto next = std::find_if(waiting_.begin(), waiting_.end(),
                                       [](const Request& r) { return r.kind != Request::Kind::None; });
        if (next == waiting_.end()) {
            done_.notify_all();
            if (ending_)
                return;
            asked_.wait(lock);
            continue;
        }
        const auto window = static_cast<screens::WindowId>(next - waiting_.begin());
        // The slot is emptied before unlocking, so a new request for the same window waits afresh
        // instead of being lost.
        Request request = std::exchange(*next, Request{});
        working_ = true;
        // The mutex is released during the disk work so that ask never waits on a write.
        lock.unlock();
        if (request.kind == Request::Kind::Remove) {
            store_.remove(window);
        } else if (const QString failed = store_.write(
                       window, screens::designFileText(*request.state, request.header), request.documentPath);
                   !failed.isEmpty()) {
            // A failed write is only reported; the request is already gone from its slot.
            std::fprintf(stderr, "contour-trenching: a recovery file is not written: %s\n",
                         qPrintable(failed));
        }
        lock.lock();
        working_ = false;
    }
}

} // namespace ui
