#pragma once
// What the documents ask the user and tell them: the program's file dialogs and message boxes, or a
// test's own answers. Every concern of the documents asks through the one set its owner keeps.

#include "screens/framework/action.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace ui {

enum class CloseAnswer { Save, Discard, Cancel };
/// Later: Esc or the question closed; every design stays for the next start.
enum class RestoreAnswer { Restore, Discard, Later };

/// What the documents ask the user and tell them. The program's are file dialogs and message boxes
/// (`dialogPrompts`); tests put answers of their own.
struct DocumentPrompts {
    /// A design file to open; empty when the user cancels.
    std::function<QString(QWidget* over, const QString& folder)> fileToOpen;
    /// The file to save to; empty when the user cancels.
    std::function<QString(QWidget* over, const QString& suggested)> fileToSaveTo;
    /// The PDF file to write the design report to; empty when the user cancels.
    std::function<QString(QWidget* over, const QString& suggested)> reportFileToWrite;
    /// Whether to save the changes of a design before it goes.
    std::function<CloseAnswer(QWidget* over, const QString& designName)> saveChanges;
    /// Whether to restore designs that a run which ended without closing them left behind.
    std::function<RestoreAnswer(QWidget* over, const QStringList& designNames)> restoreDesigns;
    /// A message with OK.
    std::function<void(QWidget* over, const QString& title, const QString& text)> tell;
    /// Whether to write over a file that exists: asked when the suffix the program added names one
    /// the file dialog did not ask about. Not given: never written over.
    std::function<bool(QWidget* over, const QString& title, const QString& path)> mayReplace;
};

/// The file dialogs and message boxes of the program.
DocumentPrompts dialogPrompts();

/// Tells the session's messages one after another.
void tellAll(const DocumentPrompts& prompts, QWidget* over, const std::vector<screens::Message>& messages);

/// Help > About: the program's name, version and what it does.
void tellAbout(const DocumentPrompts& prompts, QWidget* over);

/// The name with the file type's suffix added, unless it already ends in it, in any letter case:
/// "plot 7.5" is saved as "plot 7.5.trench", "North.TRENCH" as it is.
QString withSuffix(QString path, const QString& suffix);

/// The name chosen in a save dialog with its suffix; empty when the user cancelled, or declined to
/// write over a file that only the added suffix names (the dialog asked about the name without it).
QString completedName(const DocumentPrompts& prompts, QWidget* over, const QString& chosen,
                      const QString& suffix, const QString& title);

} // namespace ui
