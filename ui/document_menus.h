#pragma once
// The menus of the design window and the pit window, above their client areas: File, Edit, Help.

#include "screens/framework/control.h"

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace ui {

class App;
class Documents;
class WindowHost;

/// Copy Results has a shortcut of its own: Ctrl+C in a field still copies the field's selection.
inline const QKeySequence kCopyResultsShortcut{QStringLiteral("Ctrl+Shift+C")};

struct DocumentMenus {
    QMenuBar* bar = nullptr;
    QMenu* file = nullptr;
    QMenu* recent = nullptr;
    QMenu* edit = nullptr;
    QMenu* help = nullptr;
};

/// Adds an entry to a menu; `shortcut` may be empty.
QAction* addMenuEntry(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                      std::function<void()> chosen);

/// Builds the menus of a document window and puts them on it.
DocumentMenus addDocumentMenus(WindowHost& host, Documents& documents, App& app, screens::WindowId window);

} // namespace ui
