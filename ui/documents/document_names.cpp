/*
 * Helpers that turn window ids and the screens' UTF-8 text into the names the documents use in
 * titles, questions, file names and file headers.
 */
#include "ui/documents/document_names.h"

#include "screens/framework/session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace ui {
namespace {

QString programAndVersion() {
    // With no version set, the header names the program alone.
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("contour-trenching")
                             : QStringLiteral("contour-trenching ") + version;
}

} // namespace

bool isDocumentWindow(screens::WindowId id) {
    return id == screens::WindowId::designWindow || id == screens::WindowId::pitWindow;
}

QString utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString captionOf(screens::WindowId window) {
    return utf8(screens::behaviourOf(window).def.caption);
}

// Example: "DESIGN WINDOW" becomes "design-window".
QString nameFromCaption(screens::WindowId window) {
    return captionOf(window).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

// Example: an empty path gives "the new DESIGN WINDOW design"; "/p/a.trench" gives "a.trench".
QString designName(screens::WindowId window, const QString& path) {
    return path.isEmpty() ? QStringLiteral("the new %1 design").arg(captionOf(window))
                          : QFileInfo(path).fileName();
}

// The time is UTC in ISO form, and the plot name is the file name up to its last dot:
// "/p/north.plot.trench" gives "north.plot". An empty path gives an empty plot name.
screens::DesignFileHeader headerFor(const QString& path) {
    return {.program = programAndVersion().toStdString(),
            .savedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(),
            .plotName = QFileInfo(path).completeBaseName().toStdString()};
}

} // namespace ui
