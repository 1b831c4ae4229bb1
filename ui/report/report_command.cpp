/*
 * Reads a design file, rebuilds its window in a fresh Session and writes that window's report as a
 * PDF, all without showing a window. Each step that can fail prints one line to standard error and
 * returns 1. The output path is checked against the design file before anything is read, and the
 * PDF is written only after the design has been read, restored and found to have a report.
 */
#include "ui/report/report_command.h"

#include "files/replace_file.h"
#include "screens/documents/design_file.h"
#include "screens/framework/session.h"
#include "ui/design_file_reading.h"
#include "ui/report/design_report.h"

#include <QFile>

#include <cstdio>
#include <variant>

namespace ui::report {
namespace {

// Prints "contour-trenching: FILE: WHY" to standard error and returns the exit status of 1.
int refuse(const QString& file, const QString& why) {
    std::fprintf(stderr, "contour-trenching: %s: %s\n", qPrintable(file), qPrintable(why));
    return 1;
}

} // namespace

int writeReportOfFile(const QString& designFile, const QString& output) {
    // The report named as the design itself, or a link to it, would leave a PDF where the design was.
    if (files::sameFile(QFile::encodeName(designFile).toStdString(),
                        QFile::encodeName(output).toStdString())) {
        std::fprintf(stderr,
                     "contour-trenching: the report %s would overwrite the design file it is made from (%s); "
                     "name another output file\n",
                     qPrintable(output), qPrintable(designFile));
        return 1;
    }
    const auto readBytes = designFileBytes(designFile);
    if (const auto* why = std::get_if<QString>(&readBytes))
        return refuse(designFile, *why);
    const QByteArray& bytes = std::get<QByteArray>(readBytes);
    // The view borrows the bytes of `bytes`, which stays alive through this call.
    auto read =
        screens::readDesignFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const auto* why = std::get_if<std::string>(&read))
        return refuse(designFile, QString::fromStdString(*why));
    const auto& file = std::get<screens::DesignFile>(read);

    screens::Session session;
    // Only the first of the restore's failures is reported.
    if (const auto failed = screens::restoreDesign(session, file); !failed.empty())
        return refuse(designFile, QString::fromStdString(failed.front().text));
    const screens::WindowState& window = *session.window(file.window);
    if (!hasReport(window))
        return refuse(designFile, QStringLiteral("The %1 window has no report.")
                                      .arg(QString::fromUtf8(
                                          screens::windowName(file.window).data(),
                                          static_cast<qsizetype>(screens::windowName(file.window).size()))));
    QString error;
    if (!writeDesignReportPdf(window, headingFor(file.header, designFile), output, &error)) {
        // The writer's reason is already a whole sentence, so no file name is put before it.
        std::fprintf(stderr, "contour-trenching: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

} // namespace ui::report
