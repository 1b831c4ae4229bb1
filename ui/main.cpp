// Contour trenching: starts at the splash window, or with a design file given on the command line in
// its window; the run ends when the last window is closed. Designs a run left unsaved when it ended
// without closing them are offered again at the next start.
// --help and --version answer before any window (or display) is needed. Without a display the
// program says so in one line and ends with status 1; a wrong command line ends with status 2.
// --report FILE.trench -o REPORT.pdf writes a design file's report and needs no display either.

#include "screens/framework/windows.h"
#include "ui/app.h"
#include "ui/documents/documents.h"
#include "ui/first_paint.h"
#include "ui/fonts.h"
#include "ui/report/report_command.h"
#include "ui/window_host.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const QCommandLineOption& quitAfterStartOption() {
    static const QCommandLineOption option = [] {
        QCommandLineOption o("quit-after-start", "Quit once the first window has been painted.");
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        return o;
    }();
    return option;
}

const QCommandLineOption& reportOption() {
    static const QCommandLineOption option("report",
                                           "Write the design report of the design file FILE as a PDF "
                                           "file (with -o), without opening a window.",
                                           "FILE");
    return option;
}

const QCommandLineOption& outputOption() {
    static const QCommandLineOption option(QStringList{"o", "output"}, "The PDF file --report writes.",
                                           "REPORT");
    return option;
}

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription("Designs contour trenches, continuous or staggered, for a plantation "
                                     "plot, and estimates planting pits.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(quitAfterStartOption());
    parser.addOption(reportOption());
    parser.addOption(outputOption());
    parser.addPositionalArgument("FILE", "A design file (.trench) to open in its window.", "[FILE]");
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

constexpr int kNoDisplay = 1;
constexpr int kWrongCommandLine = 2;

[[noreturn]] void sayNoDisplay(const std::string& why) {
    std::fprintf(stderr,
                 "contour-trenching: needs a graphical display, %s; start it from a desktop session "
                 "(or under xvfb-run)\n",
                 why.c_str());
    std::fflush(stderr);
    std::_Exit(kNoDisplay); // no clean-up to run: nothing has started
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The platform named on the command line, as the toolkit reads it: "-platform NAME" ("--" too).
std::string platformArgument(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return argv[i + 1];
    return "";
}

// A report is painted offscreen: when it is asked for and no platform is chosen, the offscreen
// platform is chosen before the application object connects to anything.
void paintReportsOffscreen(int argc, char** argv) {
    bool report = false;
    for (int i = 1; i < argc; ++i)
        report =
            report || std::strcmp(argv[i], "--report") == 0 || std::strncmp(argv[i], "--report=", 9) == 0;
    if (report && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && platformArgument(argc, argv).empty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// What the toolkit will try to reach, for the one line that says it could not.
std::string displayTried(int argc, char** argv) {
    if (const std::string platform = platformArgument(argc, argv); !platform.empty())
        return "the platform " + platform;
    if (const std::string platform = environment("QT_QPA_PLATFORM"); !platform.empty())
        return "the platform " + platform + " (QT_QPA_PLATFORM)";
    std::string tried;
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (const std::string value = environment(name); !value.empty())
            tried += (tried.empty() ? "" : " or ") + std::string(name) + "=" + value;
    return tried;
}

// The toolkit's messages while the application object connects to the display. When it cannot, it
// stops the program with a fatal message (an abort, and a core file): that becomes one line and
// status 1 instead. When it can, the messages held back go out as they would have.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage> heldMessages;
std::string connectingTo;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        sayNoDisplay("and could not reach " + connectingTo);
    heldMessages.push_back({type, context.file, context.function, context.category, context.line, text});
}

std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv) {
    connectingTo = displayTried(argc, argv);
    if (connectingTo.empty())
        sayNoDisplay("and none is set (DISPLAY and WAYLAND_DISPLAY are empty)");
    const QtMessageHandler before = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(before);
    for (const HeldMessage& m : heldMessages) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    heldMessages.clear();
    return application;
}

// The program takes its options (and the toolkit's, taken out already) and at most one design file.
// False, with one line on standard error, for anything else.
bool commandLineIsRight(QCommandLineParser& parser) {
    QString wrong;
    if (!parser.parse(QCoreApplication::arguments()))
        wrong = parser.errorText();
    else if (parser.isSet(reportOption()) != parser.isSet(outputOption()))
        wrong = QStringLiteral("--report FILE and -o REPORT go together.");
    else if (parser.isSet(reportOption()) && !parser.positionalArguments().isEmpty())
        wrong =
            QStringLiteral("--report takes no other file: '%1'.").arg(parser.positionalArguments().first());
    else if (parser.positionalArguments().size() > 1)
        wrong = QStringLiteral("Takes one design file at most: '%1' is one too many.")
                    .arg(parser.positionalArguments().at(1));
    if (wrong.isEmpty())
        return true;
    std::fprintf(stderr, "contour-trenching: %s Try 'contour-trenching --help'.\n", qPrintable(wrong));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication::setApplicationName("Contour Trenching");
    QApplication::setApplicationVersion(TRENCH_VERSION);
    answerWithoutDisplay(argc, argv);
    paintReportsOffscreen(argc, argv);

    const std::unique_ptr<QApplication> application = connectToDisplay(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    if (!commandLineIsRight(parser))
        return kWrongCommandLine;
    parser.process(*application); // answers --help-all, with the toolkit's own options
    for (const QString& face : ui::registerShippedFonts())
        std::fprintf(stderr, "contour-trenching: cannot load the font %s\n", qPrintable(face));
    if (parser.isSet(reportOption()))
        return ui::report::writeReportOfFile(parser.value(reportOption()), parser.value(outputOption()));

    ui::App app;
    const bool quitAfterStart = parser.isSet(quitAfterStartOption());
    if (!quitAfterStart) // a start-up measurement leaves the user's recovery files alone
        app.documents().recovery().enable(ui::recoveryFolder());
    app.start();
    app.documents().recovery().offer();
    if (!parser.positionalArguments().isEmpty())
        app.openFromCommandLine(parser.positionalArguments().first());
    if (quitAfterStart) {
        // Quits cleanly once the window shown first (a design's given on the command line, else the
        // splash) has been painted and the paint has reached the screen.
        for (int i = screens::kWindowCount - 1; i >= 0; --i)
            if (ui::WindowHost* first = app.host(static_cast<screens::WindowId>(i))) {
                ui::afterFirstPaint(first, [] { QCoreApplication::exit(0); });
                break;
            }
    }
    return QApplication::exec();
}
