/*
 * Prints in two ways. printWindowImage renders the window into a pixmap and draws it, scaled to
 * fit, on one page of the default printer with no dialog. printDesignReport lets the user pick a
 * printer in a print dialog, then printDesignReportOn paints the report's pages on it through
 * report::paintDesignReport. Any failure comes back as the same no-printer text for the caller to
 * show; success and a cancelled dialog return nothing.
 */
#include "ui/print_service.h"

#include "screens/framework/windows.h"
#include "ui/report/design_report.h"

#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace ui {
namespace {

// screens::kNoPrinterText is held as UTF-8 bytes with a size, so it is converted with its length
// rather than read up to a terminator.
QString noPrinterText() {
    return QString::fromUtf8(screens::kNoPrinterText.data(),
                             static_cast<qsizetype>(screens::kNoPrinterText.size()));
}

} // namespace

std::optional<QString> printWindowImage(QWidget& window) {
    const QString noPrinter = noPrinterText();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // A null QPrinterInfo means no default printer is set.
    if (info.isNull())
        return noPrinter;

    // Taken at twice the screen's resolution so that the paper copy stays sharp.
    const qreal sharpness = 2.0;
    // The pixmap holds twice the pixels, but with a pixel ratio of 2 the window still renders at
    // its logical size: a 400×300 window fills an 800×600 pixmap.
    QPixmap image(window.size() * sharpness);
    image.setDevicePixelRatio(sharpness);
    window.render(&image);

    QPrinter printer(info, QPrinter::HighResolution);
    const QString title = window.window()->windowTitle();
    printer.setDocName(title.isEmpty() ? QStringLiteral("Window") : title);
    // A wider-than-tall window goes landscape, so it fills more of the paper.
    printer.setPageOrientation(window.width() > window.height() ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return noPrinter;
    const QRect page = painter.viewport();
    QSize fitted = window.size();
    // The window's shape is scaled into the printable area; for example, 400×300 into a 4000×6000
    // viewport gives 4000×3000, drawn from the top left.
    fitted.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), fitted), image);
    // A failed end is reported the same way as a printer that would not start.
    if (!painter.end())
        return noPrinter;
    return std::nullopt;
}

bool printDesignReportOn(QPrinter& printer, const screens::WindowState& window,
                         const report::ReportHeading& heading) {
    printer.setDocName(heading.plotName.isEmpty() ? QStringLiteral("Design report")
                                                  : QStringLiteral("Design report: ") + heading.plotName);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    report::paintDesignReport(painter, printer, window, heading);
    return painter.end();
}

std::optional<QString> printDesignReport(QWidget* parent, const screens::WindowState& window,
                                         const report::ReportHeading& heading) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report::reportPageLayout());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Report"));
    // A cancelled dialog is not an error, so no message comes back.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (!printDesignReportOn(printer, window, heading))
        return noPrinterText();
    return std::nullopt;
}

} // namespace ui
