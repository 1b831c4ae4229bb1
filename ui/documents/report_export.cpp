/*
 * Writes or prints a document window's design report through the shared prompts. Both ways take
 * the window's state from the session and build the same heading from the window's design file.
 * Both tell the user when writing or printing fails.
 */
#include "ui/documents/report_export.h"

#include "ui/app.h"
#include "ui/documents/design_files.h"
#include "ui/documents/document_names.h"
#include "ui/documents/document_prompts.h"
#include "ui/print_service.h"
#include "ui/window_host.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace ui {
namespace {

using screens::WindowId;

constexpr char kReportTitle[] = "DESIGN REPORT";

} // namespace

// The report names the design by its file; the file's save time stands only while the window still
// shows what was saved.
report::ReportHeading ReportExport::reportHeading(WindowId window) const {
    const QString& path = files_.filePath(window);
    screens::DesignFileHeader saved;
    // Without a file, the header stays default and only the empty path reaches headingFor. With
    // one, "plot 7.5.trench" gives the plot name "plot 7.5".
    if (!path.isEmpty()) {
        saved.plotName = QFileInfo(path).completeBaseName().toStdString();
        // A modified window no longer shows what the file holds, so the file's save time is left
        // out.
        if (!files_.isModified(window))
            saved.savedAt = QFileInfo(path).lastModified().toUTC().toString(Qt::ISODate).toStdString();
    }
    return report::headingFor(saved, path);
}

bool ReportExport::exportReport(WindowId window) {
    const screens::WindowState* state = app_.session().window(window);
    if (!state)
        return false;
    const QString& path = files_.filePath(window);
    // Without a file, the dialog starts in the home folder and suggests the caption's name. With
    // "/d/North.trench" it suggests "/d/North.pdf".
    const QString folder = path.isEmpty() ? QDir::homePath() : QFileInfo(path).absolutePath();
    const QString name = path.isEmpty() ? nameFromCaption(window) : QFileInfo(path).completeBaseName();
    QString pdf = prompts_.reportFileToWrite(app_.host(window),
                                             folder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    // completedName adds ".pdf" when the user left it off. It returns empty on cancel or a
    // declined overwrite, so one empty check covers both.
    pdf = completedName(prompts_, app_.host(window), pdf, QStringLiteral("pdf"),
                        QString::fromLatin1(kReportTitle));
    if (pdf.isEmpty())
        return false;
    QString error;
    if (report::writeDesignReportPdf(*state, reportHeading(window), pdf, &error))
        return true;
    prompts_.tell(
        app_.host(window), QString::fromLatin1(kReportTitle),
        QStringLiteral("The report was not written to %1: %2").arg(QDir::toNativeSeparators(pdf), error));
    return false;
}

void ReportExport::printReport(WindowId window) {
    const screens::WindowState* state = app_.session().window(window);
    if (!state)
        return;
    if (const auto failed = printDesignReport(app_.host(window), *state, reportHeading(window)))
        prompts_.tell(app_.host(window), QString::fromLatin1(kReportTitle), *failed);
}

} // namespace ui
