// Contour trenching: starts at the splash window; the run ends when the last window is closed.
// --help and --version answer before any window (or display) is needed.

#include "screens/framework/windows.h"
#include "ui/app.h"
#include "ui/first_paint.h"
#include "ui/fonts.h"
#include "ui/window_host.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {

const QCommandLineOption& quitAfterStartOption() {
    static const QCommandLineOption option = [] {
        QCommandLineOption o("quit-after-start", "Quit once the first window has been painted.");
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        return o;
    }();
    return option;
}

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription("Designs contour trenches, continuous or staggered, for a plantation "
                                     "plot, and estimates planting pits.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(quitAfterStartOption());
}

// Answers --help and --version from the bare arguments, before the application object exists: that
// object needs a display, these answers do not. Anything else waits for the full parse.
void answerWithoutDisplay(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    describe(parser);
    parser.parse(arguments); // the toolkit's own options are not known yet: errors wait too
    if (parser.isSet("version"))
        parser.showVersion();
    if (parser.isSet("help")) { // --help-all lists the display options: it waits for the display
        const QCoreApplication bare(argc, argv); // names the program in the usage line
        parser.showHelp(0);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication::setApplicationName("Contour Trenching");
    QApplication::setApplicationVersion(TRENCH_VERSION);
    answerWithoutDisplay(argc, argv);

    QApplication application(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    parser.process(application);
    for (const QString& face : ui::registerShippedFonts())
        std::fprintf(stderr, "contour-trenching: cannot load the font %s\n", qPrintable(face));

    ui::App app;
    app.start();
    if (parser.isSet(quitAfterStartOption())) {
        // Quits cleanly once the splash has been painted and the paint has reached the screen.
        ui::afterFirstPaint(app.host(screens::WindowId::splashWindow), [] { QCoreApplication::exit(0); });
    }
    return QApplication::exec();
}
