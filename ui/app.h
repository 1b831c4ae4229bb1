#pragma once
// Drives the session from the real windows: a press runs in the session, then every open window
// is brought in step with it, message boxes are shown, the focus moves and prints are made.

#include "screens/framework/session.h"

#include <QObject>

#include <array>
#include <memory>

namespace ui {

class Documents;
class WindowHost;

class App : public QObject {
    Q_OBJECT
  public:
    App();
    ~App() override;

    void start();
    screens::Session& session() { return session_; }
    WindowHost* host(screens::WindowId id) const { return hosts_[index(id)].get(); }

    /// Presses a control of a window as the user does, with all that follows.
    void press(screens::WindowId window, int control);
    /// Return in a field or list of a window, as the window's keyboard rules say.
    void returnIn(screens::WindowId window, int control);

    /// Brings the windows in step with the session after it was changed directly: creates the
    /// hosts of newly opened windows, drops those of closed ones, writes every state in.
    void followSession(const std::vector<screens::WindowId>& toRaise = {});

    /// Opens a window as the choice page does (a manual from the Help menu), and raises it.
    void openWindow(screens::WindowId id);
    /// Closes a window as its close box does: a design with unsaved changes asks first.
    void closeByUser(screens::WindowId id);
    /// The design and pit windows as documents: files, menus, recovery.
    Documents& documents() { return *documents_; }
    /// Opens a design file given on the command line: past the splash, in the window it belongs to.
    bool openFromCommandLine(const QString& path);

  private:
    static std::size_t index(screens::WindowId id) { return static_cast<std::size_t>(id); }
    void showMessages(WindowHost* over, const std::vector<screens::Message>& messages);

    screens::Session session_;
    std::unique_ptr<Documents> documents_;
    std::array<std::unique_ptr<WindowHost>, screens::kWindowCount> hosts_;
};

} // namespace ui
