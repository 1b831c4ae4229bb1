#include "ui/documents/recovery.h"

#include "screens/framework/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace ui {
namespace {

constexpr char kFolderVariable[] = "CONTOUR_TRENCHING_RECOVERY_DIR";
constexpr char kDesignSuffix[] = ".trench";
constexpr char kPathSuffix[] = ".path"; // beside a design: the document it belongs to
constexpr char kLockSuffix[] = ".lock"; // beside a run's folder: the run's lock

QString lockOf(const QString& runFolder) {
    return runFolder + QLatin1String(kLockSuffix);
}

// A lock held for a whole run is never stale by its age: only a process that is gone (or a reboot, or
// a process id taken by another program) makes it stale, which another host's lock never shows.
std::unique_ptr<QLockFile> takeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

bool holdsDesigns(const QString& folder) {
    return !QDir(folder)
                .entryList({QStringLiteral("*") + QLatin1String(kDesignSuffix)}, QDir::Files)
                .isEmpty();
}

// A name no run had before: a process id comes back after a reboot, the random part does not.
QString newRunName(const QString& folder) {
    for (;;) {
        const QString name = QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                             QString::number(QRandomGenerator::system()->generate64(), 36);
        const QString run = folder + QLatin1Char('/') + name;
        if (!QFileInfo::exists(run) && !QFileInfo::exists(lockOf(run)))
            return name;
    }
}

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

void LeftDesign::remove() const {
    const QFileInfo design(recoveryFile);
    QFile::remove(recoveryFile);
    QFile::remove(design.absolutePath() + QLatin1Char('/') + design.completeBaseName() +
                  QLatin1String(kPathSuffix));
}

LeftRun::LeftRun(QString folder, std::unique_ptr<QLockFile> lock)
    : folder_(std::move(folder)), lock_(std::move(lock)) {}

LeftRun::LeftRun(LeftRun&&) noexcept = default;

LeftRun::~LeftRun() {
    if (!lock_)
        return;
    // Still held: nothing else writes there. What is not a design (a write the crash cut short) goes
    // with the folder.
    if (!holdsDesigns(folder_))
        QDir(folder_).removeRecursively();
    lock_->unlock();
}

std::vector<LeftDesign> LeftRun::designs() const {
    std::vector<LeftDesign> left;
    for (const QFileInfo& design : QDir(folder_).entryInfoList(
             {QStringLiteral("*") + QLatin1String(kDesignSuffix)}, QDir::Files, QDir::Name)) {
        QFile path(folder_ + QLatin1Char('/') + design.completeBaseName() + QLatin1String(kPathSuffix));
        const QString document =
            path.open(QIODevice::ReadOnly) ? QString::fromUtf8(path.readAll()) : QString();
        left.push_back({design.absoluteFilePath(),
                        screens::windowNamed(design.completeBaseName().toStdString()), document});
    }
    return left;
}

RecoveryStore::RecoveryStore(QString folder) : folder_(std::move(folder)) {
    if (!QDir().mkpath(folder_))
        return;
    runName_ = newRunName(folder_);
    lock_ = takeLock(lockOf(runFolder()));
}

RecoveryStore::~RecoveryStore() = default; // the lock goes, and with it the lock file

QString RecoveryStore::runFolder() const {
    return folder_ + QLatin1Char('/') + runName_;
}

bool RecoveryStore::locked() const {
    return lock_ && lock_->isLocked();
}

QString RecoveryStore::fileOf(screens::WindowId window, const char* suffix) const {
    return runFolder() + QLatin1Char('/') + QString::fromUtf8(screens::behaviourOf(window).def.name.data()) +
           QLatin1String(suffix);
}

QString RecoveryStore::write(screens::WindowId window, const std::string& text,
                             const QString& documentPath) const {
    if (!locked())
        return QStringLiteral("the lock %1 of this run cannot be taken").arg(lockOf(runFolder()));
    if (!QDir().mkpath(runFolder()))
        return QStringLiteral("the folder %1 cannot be made").arg(runFolder());
    // The document's path first: a design found without it reopens as a new, unnamed design.
    const QString pathFile = fileOf(window, kPathSuffix);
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

std::vector<LeftRun> RecoveryStore::claimLeftBehind() const {
    std::vector<LeftRun> runs;
    const QDir folder(folder_);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (name == runName_)
            continue;
        const QString run = folder.filePath(name);
        if (auto lock = takeLock(lockOf(run)))
            runs.emplace_back(run, std::move(lock));
    }
    // A lock without its folder: a run that ended with nothing written, or one starting now (whose
    // lock is live and stays).
    for (const QString& name :
         folder.entryList({QStringLiteral("*") + QLatin1String(kLockSuffix)}, QDir::Files)) {
        const QString run = folder.filePath(name.chopped(QLatin1String(kLockSuffix).size()));
        if (run != runFolder() && !QFileInfo::exists(run))
            takeLock(folder.filePath(name)); // taken and let go at once: the file goes
    }
    return runs;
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
        Request request = std::exchange(*next, Request{});
        working_ = true;
        lock.unlock();
        if (request.kind == Request::Kind::Remove) {
            store_.remove(window);
        } else if (const QString failed = store_.write(
                       window, screens::designFileText(*request.state, request.header), request.documentPath);
                   !failed.isEmpty()) {
            std::fprintf(stderr, "contour-trenching: a recovery file is not written: %s\n",
                         qPrintable(failed));
        }
        lock.lock();
        working_ = false;
    }
}

} // namespace ui
