#pragma once
// Turns the HTML chapters of one manual into an A4 PDF document: a title page (the first file),
// a generated table of contents, then the chapters, each starting on a new page, with the manual's
// title and the page number in the footer of every page after the title page.

#include <QString>
#include <QStringList>

namespace manual {

struct Manual {
    QString title;        // shown in the footer and stored as the document title
    QStringList chapters; // HTML files in reading order; the first is the title page
};

/// Writes the manual to outputPath. Returns an empty text on success, otherwise what went wrong.
QString writePdf(const Manual& manual, const QString& outputPath);

} // namespace manual
