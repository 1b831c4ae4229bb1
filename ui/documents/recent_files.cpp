/*
 * Keeps the recent-design list as one string list under a single settings key. Each call opens the
 * settings anew, so every window reads the newest list.
 */
#include "ui/documents/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace ui {
namespace {

constexpr char kRecentKey[] = "recentDesigns";

} // namespace

std::unique_ptr<QSettings> RecentFiles::settings() const {
    if (!settingsFile_.isEmpty())
        return std::make_unique<QSettings>(settingsFile_, QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("contour-trenching"),
                                       QStringLiteral("contour-trenching"));
}

QStringList RecentFiles::list() const {
    // The list is cut to kMostRecentFiles on reading too, in case the stored list holds more.
    QStringList files = settings()->value(kRecentKey).toStringList();
    while (files.size() > kMostRecentFiles)
        files.removeLast();
    return files;
}

void RecentFiles::remember(const QString& path) {
    // Stored by absolute path, so the same file reached two ways is one entry. With 8 entries, a
    // new file goes first and the eighth falls off.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = list();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMostRecentFiles)
        files.removeLast();
    settings()->setValue(kRecentKey, files);
}

void RecentFiles::forget(const QString& path) {
    QStringList files = list();
    // The path is matched as given, not made absolute, so it must be spelled as list() returned
    // it.
    files.removeAll(path);
    settings()->setValue(kRecentKey, files);
}

QString RecentFiles::folder() const {
    const QStringList files = list();
    return files.isEmpty() ? QDir::homePath() : QFileInfo(files.first()).absolutePath();
}

} // namespace ui
