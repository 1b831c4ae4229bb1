#pragma once
// Open Recent: the design files used last, newest first, kept in the user's settings (QSettings) for
// the next start and shared by every window.

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace ui {

/// How many designs the list keeps.
inline constexpr int kMostRecentFiles = 8;

class RecentFiles {
  public:
    /// Keeps the list in this INI file rather than the user's settings (tests).
    void setSettingsFile(const QString& iniFile) { settingsFile_ = iniFile; }

    /// The recently used design files, newest first, at most kMostRecentFiles.
    QStringList list() const;
    /// Puts a file, by its whole path, first.
    void remember(const QString& path);
    /// Takes a file off the list: it is gone.
    void forget(const QString& path);
    /// Where the file dialogs start: the folder of the newest design, else the home folder.
    QString folder() const;

  private:
    std::unique_ptr<QSettings> settings() const;

    QString settingsFile_;
};

} // namespace ui
