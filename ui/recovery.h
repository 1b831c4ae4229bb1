#pragma once
// Unsaved designs kept on disk while the program runs, so that a crash loses nothing: each change
// of a design window is written, whole and atomically, to a recovery file of this run; a clean close
// removes it. A run that ended without removing its files left them for the next start to offer.
//
// Each run writes into a folder named by its process id, so that two programs running at once
// never take each other's files: at start, only the folders of runs no longer running are offered.

#include "screens/documents/design_file.h"
#include "screens/framework/window_state.h"

#include <QString>

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ui {

/// Where recovery files go: $CONTOUR_TRENCHING_RECOVERY_DIR when it is set (the tests set it),
/// else "recovery" in the user's data folder for the program.
QString recoveryFolder();

/// A design an earlier run left behind: its recovery file and the design file it was opened from
/// or saved to (empty when it had none).
struct LeftDesign {
    QString recoveryFile;
    QString documentPath;
};

class RecoveryStore {
  public:
    explicit RecoveryStore(QString folder);

    /// Writes a window's design file text, with the path of its document (or none), atomically.
    /// Empty when written, else the reason it was not.
    QString write(screens::WindowId window, const std::string& text, const QString& documentPath) const;
    /// Removes a window's recovery file: it closed cleanly, or its state is saved.
    void remove(screens::WindowId window) const;
    /// Whether the window has a recovery file of this run.
    bool holds(screens::WindowId window) const;

    /// The designs of runs no longer running (a folder with this run's process id is an earlier
    /// run's too, since this run has written nothing yet when it asks).
    std::vector<LeftDesign> leftBehind() const;
    /// Removes the folders of runs no longer running.
    void discardLeftBehind() const;

    const QString& folder() const { return folder_; }
    QString runFolder() const;

  private:
    QString fileOf(screens::WindowId window, const char* suffix) const;
    QStringList abandonedRuns() const;

    QString folder_;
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
