#pragma once
// Turns the HTML chapters of one manual into an A4 PDF document: a title page (the first file),
// a generated table of contents, then the chapters, each starting on a new page, with the manual's
// title and the page number in the footer of every page after the title page.
//
// A chapter shows a picture of a window with a placeholder standing on its own between paragraphs:
//   <img src="shot:design-continuous-results.png" alt="The results of the default design">
// The picture is read from the pictures directory, scaled to the page width (keeping its aspect ratio),
// kept whole on one page and captioned "Figure N. " and the alt text beneath it. A placeholder whose
// picture is missing, or whose picture would be printed below 70 % of its size at 96 dpi, fails the
// whole manual with the picture's name.

#include <QString>
#include <QStringList>

namespace manual {

struct Manual {
    QString title;            // shown in the footer and stored as the document title
    QStringList chapters;     // HTML files in reading order; the first is the title page
    QString picturesDir;      // where the shot: pictures of the chapters are; empty when there are none
    bool strictPages = false; // a page break that parts a table row, or leaves a single table row or
                              // list item alone on a page, fails the manual
};

/// Writes the manual to outputPath. Returns an empty text on success, otherwise what went wrong. The
/// places where a page break parts a table row, or leaves a single table row or list item alone on a
/// page, go to pageFaults, or fail the manual when it asks for strictPages.
QString writePdf(const Manual& manual, const QString& outputPath, QStringList* pageFaults = nullptr);

} // namespace manual
