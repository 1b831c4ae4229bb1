/*
 * Builds the documents' concerns and wires them together. It then hands the App's window events
 * on: drops go to every window, while menus and file state go only to document windows.
 */
#include "ui/documents/documents.h"

#include "ui/document_menus.h"
#include "ui/window_host.h"

namespace ui {

// Members start in declaration order, so prompts_ and recent_ exist before files_ and the others
// take references to them.
Documents::Documents(App& app)
    : app_(app), prompts_(dialogPrompts()), files_(app, prompts_, recent_), report_(app, files_, prompts_),
      clipboard_(app, files_), recovery_(app, files_, prompts_),
      drops_([this](const QString& path, QWidget* over) { files_.openFile(path, over); }) {
    files_.setFollower([this](screens::WindowId window) { recovery_.follow(window); });
}

void Documents::hostMade(screens::WindowId window, WindowHost& host) {
    drops_.accept(host); // a design file dropped on any window opens in its own
    if (!isDocumentWindow(window))
        return;
    addDocumentMenus(host, *this, app_, window);
    files_.hostMade(window);
}

void Documents::hostGone(screens::WindowId window) {
    if (isDocumentWindow(window))
        files_.hostGone(window);
}

} // namespace ui
