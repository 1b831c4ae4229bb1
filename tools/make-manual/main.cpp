// make-manual: builds one manual of the program as a PDF document from its HTML chapters.
//
//   make-manual [--title TITLE] [--pictures DIR] [--strict-pages] OUTPUT.pdf TITLE-PAGE.html CHAPTER.html...
//
// The chapters are taken in the order given; the first file is the title page. DIR holds the
// pictures that the chapters show with <img src="shot:NAME.png" alt="CAPTION">. A page break that
// parts a table row, or leaves a single table row or list item alone on a page, is told on standard
// error; with --strict-pages it fails the manual.

#include "manual_writer.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

int usage() {
    std::fputs(
        "usage: make-manual [--title TITLE] [--pictures DIR] [--strict-pages] OUTPUT.pdf TITLE-PAGE.html "
        "CHAPTER.html...\n",
        stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Laying out text needs the font database of a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = QGuiApplication::arguments().mid(1);
    manual::Manual manual;
    manual.title = QStringLiteral("Manual");
    while (args.size() >= 2 && args.first().startsWith(QLatin1String("--"))) {
        if (args.first() == QLatin1String("--strict-pages")) {
            manual.strictPages = true;
            args = args.mid(1);
            continue;
        }
        if (args.first() == QLatin1String("--title"))
            manual.title = args[1];
        else if (args.first() == QLatin1String("--pictures"))
            manual.picturesDir = args[1];
        else
            return usage();
        args = args.mid(2);
    }
    if (args.size() < 2)
        return usage();
    const QString output = args.takeFirst();
    manual.chapters = args;

    QStringList pageFaults;
    const QString error = manual::writePdf(manual, output, &pageFaults);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "make-manual: %s\n", qPrintable(error));
        return 1;
    }
    for (const QString& fault : pageFaults)
        std::fprintf(stderr, "make-manual: warning: %s: %s\n", qPrintable(output), qPrintable(fault));
    return 0;
}
