/*
 * Puts a document window's results text on the clipboard, labelled by its file name alone
 * ("North.trench" for "/d/North.trench"), or by an empty name without a file.
 */
#include "ui/documents/results_clipboard.h"

#include "screens/trenching/results_text.h"
#include "ui/app.h"
#include "ui/documents/design_files.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace ui {

std::string resultsText(const screens::WindowState& window, const QString& fileName) {
    return screens::record::resultsText(window, fileName.toStdString());
}

void ResultsClipboard::copyResults(screens::WindowId window) const {
    const screens::WindowState* state = app_.session().window(window);
    // A window with no state in the session leaves the clipboard as it was.
    if (!state)
        return;
    const QString& path = files_.filePath(window);
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(resultsText(*state, path.isEmpty() ? QString() : QFileInfo(path).fileName())));
}

} // namespace ui
