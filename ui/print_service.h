#pragma once
// Prints an image of a window, as displayed, on the default printer, with no dialog.

#include <QString>

#include <optional>

class QPrinter;
class QWidget;

namespace screens {
class WindowState;
}
namespace ui::report {
struct ReportHeading;
}

namespace ui {

/// Prints `window`, a window or the client area of one, under its window's title. Nothing when the
/// page went to the printer; otherwise the message to show the user.
std::optional<QString> printWindowImage(QWidget& window);

/// Print Report: the design report's pages, the PDF report's own, on a printer the user picks in
/// the print dialog over `parent`. Nothing when printed or cancelled; otherwise the message to show.
std::optional<QString> printDesignReport(QWidget* parent, const screens::WindowState& window,
                                         const report::ReportHeading& heading);
/// The report's pages on a printer already set up, A4 unless it was given another page size; false
/// when the printer could not be started.
bool printDesignReportOn(QPrinter& printer, const screens::WindowState& window,
                         const report::ReportHeading& heading);

} // namespace ui
