/*
 * Builds the File, Edit and Help menu bar of one document window; every entry is a lambda bound to
 * that window's id, and it calls Documents, the host or the App. addMenuEntry makes each action,
 * sets its shortcut when one is given, and runs the stored callback when the action is triggered.
 * The Open Recent submenu is filled once when it is built, and again each time it is about to
 * show.
 */
#include "ui/document_menus.h"

#include "ui/app.h"
#include "ui/documents/documents.h"
#include "ui/window_host.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace ui {
namespace {

using screens::WindowId;

// The recent designs, listed afresh each time the menu opens (another window may have saved one).
void listRecentFiles(QMenu* recent, Documents& documents, WindowId window) {
    // Clearing first stops old entries from piling up over repeated openings; each entry captures
    // its own path by value.
    recent->clear();
    const QStringList files = documents.recent().list();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        // Numbering from 1 after an ampersand makes the digit a mnemonic: the third file,
        // "/d/North.trench", reads "&3  North.trench".
        QAction* entry =
            addMenuEntry(recent, QStringLiteral("&%1  %2").arg(i + 1).arg(QFileInfo(path).fileName()), {},
                         [&documents, path, window] { documents.files().openRecent(path, window); });
        // The entry shows only the file name, so the full path goes in the tips.
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(QDir::toNativeSeparators(path));
    }
    // A disabled placeholder keeps an empty list from showing a blank submenu.
    if (files.isEmpty())
        recent->addAction(QStringLiteral("No recent designs"))->setEnabled(false);
}

} // namespace

QAction* addMenuEntry(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                      std::function<void()> chosen) {
    QAction* action = menu->addAction(text);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // The menu is the context object, so the connection ends when the menu is destroyed.
    QObject::connect(action, &QAction::triggered, menu, [chosen = std::move(chosen)] { chosen(); });
    return action;
}

QAction* addMenuEntry(QMenu* menu, const QString& text, QKeySequence::StandardKey keys,
                      std::function<void()> chosen) {
    // An empty sequence makes the first overload set no shortcut; setShortcuts then adds every
    // platform binding of the standard key.
    QAction* action = addMenuEntry(menu, text, QKeySequence(), std::move(chosen));
    action->setShortcuts(keys);
    return action;
}

DocumentMenus addDocumentMenus(WindowHost& host, Documents& documents, App& app, WindowId window) {
    DocumentMenus m;
    m.bar = new QMenuBar(&host);
    m.bar->setObjectName(QStringLiteral("documentMenus"));

    m.file = m.bar->addMenu(QStringLiteral("&File"));
    addMenuEntry(m.file, QStringLiteral("&New"), QKeySequence::New,
                 [&documents, window] { documents.files().newDesign(window); });
    addMenuEntry(m.file, QStringLiteral("&Open…"), QKeySequence::Open,
                 [&documents, window] { documents.files().open(window); });
    m.recent = m.file->addMenu(QStringLiteral("Open &Recent"));
    QObject::connect(m.recent, &QMenu::aboutToShow, m.recent,
                     [recent = m.recent, &documents, window] { listRecentFiles(recent, documents, window); });
    // Filled now as well, so the submenu has entries before it is first shown.
    listRecentFiles(m.recent, documents, window);
    m.file->addSeparator();
    addMenuEntry(m.file, QStringLiteral("&Save"), QKeySequence::Save,
                 [&documents, window] { documents.files().save(window); });
    addMenuEntry(m.file, QStringLiteral("Save &As…"), QKeySequence::SaveAs,
                 [&documents, window] { documents.files().saveAs(window); });
    m.file->addSeparator();
    addMenuEntry(m.file, QStringLiteral("&Export Report as PDF…"), QKeySequence(QStringLiteral("Ctrl+E")),
                 [&documents, window] { documents.report().exportReport(window); });
    addMenuEntry(m.file, QStringLiteral("&Print Report…"), QKeySequence::Print,
                 [&documents, window] { documents.report().printReport(window); });
    m.file->addSeparator();
    addMenuEntry(m.file, QStringLiteral("&Close"), QKeySequence::Close, [&host] { host.close(); });

    m.edit = m.bar->addMenu(QStringLiteral("&Edit"));
    addMenuEntry(m.edit, QStringLiteral("Copy &Results"), kCopyResultsShortcut,
                 [&documents, window] { documents.clipboard().copyResults(window); });

    m.help = m.bar->addMenu(QStringLiteral("&Help"));
    addMenuEntry(m.help, QStringLiteral("&Technical Manual"), QKeySequence::HelpContents,
                 [&app] { app.openWindow(WindowId::technicalManualWindow); });
    addMenuEntry(m.help, QStringLiteral("&Operational Manual"), {},
                 [&app] { app.openWindow(WindowId::operationalManualWindow); });
    m.help->addSeparator();
    addMenuEntry(m.help, QStringLiteral("&About Contour Trenching"), {},
                 [&documents, &host] { tellAbout(documents.prompts(), &host); });

    // The returned struct keeps the menu pointers for the caller; the bar itself is parented to
    // the host.
    host.setMenuBar(m.bar);
    return m;
}

} // namespace ui
