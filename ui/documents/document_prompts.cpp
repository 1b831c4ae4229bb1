/*
 * Builds the dialogs that DocumentPrompts stands for: file choosers, the save-changes and restore
 * questions, messages and the replace question, each as a field that callers reach through the
 * struct. It also shows lists of screen messages and the About text, and completes chosen file
 * names with a suffix, asking before an existing file is overwritten by the completed name.
 */
#include "ui/documents/document_prompts.h"

#include "ui/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace ui {
namespace {

CloseAnswer askToSaveChanges(QWidget* over, const QString& name) {
    QMessageBox box(over);
    box.setWindowTitle(QStringLiteral("SAVE CHANGES"));
    box.setText(QStringLiteral("Save the changes to %1 before it closes?").arg(name));
    box.setInformativeText(QStringLiteral("Changes not saved are lost."));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Enter saves and Esc cancels, so no key press alone discards changes.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    makeRoomForTitle(box);
    // Any other result, such as closing the box, counts as Cancel and keeps the window open.
    switch (box.exec()) {
    case QMessageBox::Save: return CloseAnswer::Save;
    case QMessageBox::Discard: return CloseAnswer::Discard;
    default: return CloseAnswer::Cancel;
    }
}

bool askToReplace(QWidget* over, const QString& title, const QString& path) {
    // Only Yes allows the replace; No or closing the box refuses it.
    return QMessageBox::question(over, title,
                                 QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(QDir::toNativeSeparators(path))) == QMessageBox::Yes;
}

RestoreAnswer askToRestore(QWidget* over, const QStringList& names) {
    QMessageBox box(over);
    box.setWindowTitle(QStringLiteral("RESTORE DESIGNS"));
    // Example: the names "a.trench" and "the new PIT WINDOW design" are listed joined by a comma.
    box.setText(QStringLiteral("The program ended last time before these designs were saved or closed: %1. "
                               "Restore them?")
                    .arg(names.join(QStringLiteral(", "))));
    box.setIcon(QMessageBox::NoIcon);
    QPushButton* restore = box.addButton(QStringLiteral("&Restore"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
    // Esc and the close box answer Later: a question put aside loses nothing.
    QPushButton* later = box.addButton(QStringLiteral("&Later"), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    makeRoomForTitle(box);
    box.exec();
    // The answer comes from the button clicked, because the custom buttons give exec no standard
    // code; anything other than Restore or Discard counts as Later.
    if (box.clickedButton() == restore)
        return RestoreAnswer::Restore;
    return box.clickedButton() == discard ? RestoreAnswer::Discard : RestoreAnswer::Later;
}

// Shared by the open and save dialogs, so both list designs first.
const QString kFileFilter = QStringLiteral("Designs (*.trench);;All files (*)");

} // namespace

DocumentPrompts dialogPrompts() {
    return {
        .fileToOpen =
            [](QWidget* over, const QString& folder) {
                return QFileDialog::getOpenFileName(over, QStringLiteral("Open Design"), folder, kFileFilter);
            },
        .fileToSaveTo =
            [](QWidget* over, const QString& suggested) {
                return QFileDialog::getSaveFileName(over, QStringLiteral("Save Design As"), suggested,
                                                    kFileFilter);
            },
        .reportFileToWrite =
            [](QWidget* over, const QString& suggested) {
                return QFileDialog::getSaveFileName(over, QStringLiteral("Export Report as PDF"), suggested,
                                                    QStringLiteral("PDF documents (*.pdf);;All files (*)"));
            },
        .saveChanges = askToSaveChanges,
        .restoreDesigns = askToRestore,
        .tell = showMessage,
        .mayReplace = askToReplace,
    };
}

void tellAll(const DocumentPrompts& prompts, QWidget* over, const std::vector<screens::Message>& messages) {
    // One box per message, in order; an empty list shows nothing.
    for (const screens::Message& m : messages)
        prompts.tell(over, QString::fromStdString(m.title), QString::fromStdString(m.text));
}

void tellAbout(const DocumentPrompts& prompts, QWidget* over) {
    // An empty version leaves the title line as the program name followed by a space.
    const QString version = QCoreApplication::applicationVersion();
    prompts.tell(
        over, QStringLiteral("About Contour Trenching"),
        QStringLiteral("Contour Trenching %1\n\nDesigns contour trenches for a plantation plot by the "
                       "curve-number runoff method, and estimates planting pits.")
            .arg(version));
}

QString withSuffix(QString path, const QString& suffix) {
    // Examples with "trench": "a" gives "a.trench", "a." gives "a.trench", "a.TRENCH" is
    // unchanged, "a.txt" gives "a.txt.trench".
    if (path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        return path;
    if (!path.endsWith(QLatin1Char('.')))
        path += QLatin1Char('.');
    return path + suffix;
}

QString completedName(const DocumentPrompts& prompts, QWidget* over, const QString& chosen,
                      const QString& suffix, const QString& title) {
    // An empty choice is a cancelled dialog and stays empty.
    if (chosen.isEmpty())
        return {};
    const QString path = withSuffix(chosen, suffix);
    // The question is asked only when the suffix was added and a file already has that name,
    // because the save dialog saw only the name as chosen; with no mayReplace prompt set, such a
    // name is refused.
    if (path != chosen && QFileInfo::exists(path) &&
        !(prompts.mayReplace && prompts.mayReplace(over, title, path)))
        return {};
    return path;
}

} // namespace ui
