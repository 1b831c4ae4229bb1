#pragma once
// `contour-trenching --report FILE.trench -o REPORT.pdf`: the report of a design file, written
// without a window.

#include <QString>

namespace ui::report {

/// Reads the design file and writes its report to `output`; 0 when written, otherwise 1 with one
/// line on standard error saying why (the file's refusal, an output that is the design file itself by
/// any name, or why the report cannot be written), and `output` is left as it was.
int writeReportOfFile(const QString& designFile, const QString& output);

} // namespace ui::report
