#pragma once
// Unsaved designs kept on disk while the program runs, so that a crash loses nothing: each change
// of a design window is written, whole and atomically, to a recovery file of this run; a clean close
// removes it. A run that ended without removing its files left them for the next start to offer.
//
// Each run writes into a folder of its own, named by its process id and a random part so that no
// later run takes the name again, and holds a lock file beside it ("ID.lock" next to "ID/") for as
// long as it runs. The lock is taken before the folder is made, so the folder of a live run never
// lacks its live lock. The lock (QLockFile) names host, process and program: a lock that can be
// taken is stale, its run ended without cleaning up (the process is gone, the machine rebooted, or
// the process id now belongs to another program); a lock of another host is never stale, since its
// process cannot be looked at from here. Folders of older versions, named by process id alone, have
// no lock and count as abandoned.

#include "screens/documents/design_file.h"
#include "screens/framework/window_state.h"

#include <QString>

class QLockFile;

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ui {

/// Where recovery files go: $CONTOUR_TRENCHING_RECOVERY_DIR when it is set (the tests set it),
/// else "recovery" in the user's data folder for the program.
QString recoveryFolder();

/// A design an earlier run left behind: its recovery file, the window it belongs to (none when the
/// file's name names no window) and the design file it was opened from or saved to (empty when it
/// had none).
struct LeftDesign {
    QString recoveryFile;
    std::optional<screens::WindowId> window;
    QString documentPath;

    /// Removes the recovery file and the path beside it: the user discarded the design, or it moved
    /// to this run.
    void remove() const;
};

/// The folder of a run that ended without cleaning up, held by this run (its lock taken) while this
/// lives, so that a program starting at the same time does not offer the same designs. When it goes,
/// its folder goes with it if no design is left in it; then the lock is let go, and what is left is
/// offered at the next start.
class LeftRun {
  public:
    LeftRun(QString folder, std::unique_ptr<QLockFile> lock);
    ~LeftRun();
    LeftRun(LeftRun&&) noexcept;
    LeftRun& operator=(LeftRun&&) = delete; // one taking another's place would let its lock go early

    const QString& folder() const { return folder_; }
    /// The designs in the folder now, in the order of their files' names.
    std::vector<LeftDesign> designs() const;

  private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
};

class RecoveryStore {
  public:
    /// Takes this run's lock in `folder` (made when missing); a store without it writes nothing.
    explicit RecoveryStore(QString folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    /// Writes a window's design file text, with the path of its document (or none), atomically.
    /// Empty when written, else the reason it was not.
    QString write(screens::WindowId window, const std::string& text, const QString& documentPath) const;
    /// Removes a window's recovery file: it closed cleanly, or its state is saved.
    void remove(screens::WindowId window) const;
    /// Whether the window has a recovery file of this run.
    bool holds(screens::WindowId window) const;

    /// The folders of runs that ended without cleaning up, each with its lock taken: never this
    /// run's, never a live run's, on this host or another. Lock files left without a folder are
    /// removed on the way.
    std::vector<LeftRun> claimLeftBehind() const;

    const QString& folder() const { return folder_; }
    /// This run's folder: made at the first write, removed once its last file is.
    QString runFolder() const;
    /// Whether this run holds its lock (else nothing is written).
    bool locked() const;

  private:
    QString fileOf(screens::WindowId window, const char* suffix) const;

    QString folder_;
    QString runName_;
    std::unique_ptr<QLockFile> lock_;
};

/// Writes and removes a run's recovery files on a thread of its own: a write (the file's text, then
/// the disk's flush of the atomic save, several milliseconds) would otherwise hold up the press
/// after which it is made. Only the newest state of a window waits to be written; a removal asked
/// after a write replaces it, so the files always end as the last request says.
class RecoveryWriter {
  public:
    explicit RecoveryWriter(QString folder);
    /// Does what waits, then ends the thread.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void write(screens::WindowId window, screens::WindowState state, screens::DesignFileHeader header,
               QString documentPath);
    void remove(screens::WindowId window);
    /// Waits until everything asked so far is done.
    void flush();
    const RecoveryStore& store() const { return store_; }

  private:
    struct Request {
        enum class Kind { None, Write, Remove } kind = Kind::None;
        std::optional<screens::WindowState> state;
        screens::DesignFileHeader header;
        QString documentPath;
    };
    void ask(screens::WindowId window, Request request);
    void run();

    const RecoveryStore store_;
    std::mutex mutex_;
    std::condition_variable asked_, done_;
    std::array<Request, screens::kWindowCount> waiting_{};
    bool working_ = false;
    bool ending_ = false;
    std::thread thread_; // last: started once the rest is ready
};

} // namespace ui
