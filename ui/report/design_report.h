#pragma once
// The design report: a window's design on A4 pages, as vector art and selectable text, for a PDF
// file or a printer. One painting function serves both, so the printed pages are the PDF's pages.

#include "screens/framework/window_state.h"

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace screens {
struct DesignFileHeader;
}

namespace ui::report {

/// What the report's title block says of the design besides its figures.
struct ReportHeading {
    QString program;  // the program and its version: "Contour Trenching 1.4.0"
    QString plotName; // empty: "(not named)"
    QString file;     // the design file's name; empty: "(not saved)"
    QString savedAt;  // when the file was saved, as the file says it; may be empty
    QString madeAt;   // when the report was made
};

/// The heading of a report made now from a design file read from `file`.
ReportHeading headingFor(const screens::DesignFileHeader& saved, const QString& file);

/// The report's page: A4 upright, with its margins.
QPageLayout reportPageLayout();

/// Paints the report of the design or pit window `window` on `device`, one page after another,
/// every page numbered "Page N of M". `device`'s page layout is kept; the painter must be begun on
/// it. Other windows have no report: nothing is painted.
void paintDesignReport(QPainter& painter, QPagedPaintDevice& device, const screens::WindowState& window,
                       const ReportHeading& heading);

/// True when the window has a report (the design window and the pit window).
bool hasReport(const screens::WindowState& window);

/// Writes the report as an A4 PDF file, atomically: `path` is replaced only by a whole report.
/// False, with the reason in one sentence in `error`, when it cannot be written.
bool writeDesignReportPdf(const screens::WindowState& window, const ReportHeading& heading,
                          const QString& path, QString* error);

} // namespace ui::report
