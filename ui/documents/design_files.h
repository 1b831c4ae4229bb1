#pragma once
// The design window and the pit window as documents: the file each shows (or none), whether it
// changed since it was opened or saved, the title that says both, and New, Open, Open Recent, Save,
// Save As and the question before changes are lost.

#include "screens/framework/window_state.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QWidget;

namespace ui {

class App;
class RecentFiles;
struct DocumentPrompts;

class DesignFiles {
  public:
    DesignFiles(App& app, const DocumentPrompts& prompts, RecentFiles& recent);

    /// Called whenever a window's design may now differ from its file, or no longer does: a change,
    /// a save, a file opened or restored, the window gone.
    void setFollower(std::function<void(screens::WindowId)> follower) { follower_ = std::move(follower); }

    /// A fresh window in place of the design, once the user agreed to lose or saved its changes.
    bool newDesign(screens::WindowId window);
    /// Asks for a file and opens it (in the window the file belongs to).
    bool open(screens::WindowId from);
    /// Opens a design file in its window: a damaged or foreign file is refused with one message and
    /// changes nothing. `over` is the window the messages stand over (may be none).
    bool openFile(const QString& path, QWidget* over);
    /// Opens a recent file; one that is gone is said so and leaves the list.
    bool openRecent(const QString& path, screens::WindowId from);
    /// Opens the design file at `path` in its window as the document `documentPath` (empty: unnamed):
    /// a file opened as it is on disk starts unchanged, another (a recovered one) changed. The window
    /// it opened in, or none when it was refused or its window's changes were kept.
    std::optional<screens::WindowId> restoreFile(const QString& path, const QString& documentPath,
                                                 QWidget* over);
    bool save(screens::WindowId window);
    bool saveAs(screens::WindowId window);
    /// Writes the window's design to the file atomically; a failure is told, naming file and reason.
    bool saveTo(screens::WindowId window, const QString& path);
    /// Whether the window may go: true when unchanged, or the user saved or discarded its changes.
    bool mayClose(screens::WindowId window);

    /// A document window's host was made: it starts unchanged (or as opened), titled.
    void hostMade(screens::WindowId window);
    /// A document window's host goes: its design closed.
    void hostGone(screens::WindowId window);
    /// A press or typing may have changed the window: its title mark follows.
    void changed(screens::WindowId window);

    bool isModified(screens::WindowId window) const;
    const QString& filePath(screens::WindowId window) const { return docs_[index(window)].path; }

  private:
    struct Document {
        bool open = false;
        QString path;
        std::optional<screens::WindowState> saved; // none: changed since nothing was saved (recovered)
    };
    static std::size_t index(screens::WindowId id) { return static_cast<std::size_t>(id); }
    QWidget* hostOf(screens::WindowId window) const;
    void setTitle(screens::WindowId window);
    void markSaved(screens::WindowId window, const QString& path);
    void follow(screens::WindowId window) const;

    App& app_;
    const DocumentPrompts& prompts_;
    RecentFiles& recent_;
    std::function<void(screens::WindowId)> follower_;
    std::array<Document, screens::kWindowCount> docs_{};
};

} // namespace ui
