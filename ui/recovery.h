#pragma once
// Unsaved designs kept on disk while the program runs, so that a crash loses nothing: each change
// of a design window is written, whole and atomically, to a recovery file of this run; a clean close
// removes it. A run that ended without removing its files left them for the next start to offer.
//
// Each run writes into a folder named by its process id, so that two programs running at once
// never take each other's files: at start, only the folders of runs no longer running are offered.

#include "screens/framework/control.h"

#include <QString>

#include <string>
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

} // namespace ui
