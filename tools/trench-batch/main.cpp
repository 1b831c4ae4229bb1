// trench-batch [FILE] [-o OUT] [--json] [--template] [--quiet] [--version]: designs every plot of a CSV file
// (or of standard input) as the design window would, one result row a plot.

#include "tools/trench-batch/batch_runner.h"
#include "tools/trench-batch/columns.h"
#include "tools/trench-batch/progress_bar.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

struct Arguments {
    QString input;
    QString output;
    bool json = false;
    bool writeTemplate = false;
    bool quiet = false;
};

// The help's lines of columns are broken before they pass this width.
constexpr std::size_t kHelpLineWidth = 96;

Arguments parseArguments(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromStdString(
        "Designs contour trenches for every plot of a CSV file, as the design window would.\n" +
        tools::batch::inputColumnsHelp(kHelpLineWidth) +
        "\nA column left out or a cell left empty keeps the window's own text; a cell of a field the\n"
        "chosen trench does not show is not used.\n"
        "Exit status: 0 every plot designed, 1 some plot failed, 2 the file cannot be read."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("FILE", "The CSV file of plots; standard input when left out.", "[FILE]");
    const QCommandLineOption output({"o", "output"}, "Write the results to OUT, not standard output.", "OUT");
    const QCommandLineOption json("json", "Write JSON lines, one object a plot, instead of CSV.");
    const QCommandLineOption templ("template", "Write the input header and one example row, then stop.");
    const QCommandLineOption quiet(
        "quiet",
        "Say nothing on standard error but a fault of the file: no progress line, no count of failed plots.");
    parser.addOptions({output, json, templ, quiet});
    parser.process(app);
    if (parser.positionalArguments().size() > 1)
        parser.showHelp(tools::batch::kUnreadableFile);

    Arguments a;
    if (!parser.positionalArguments().isEmpty())
        a.input = parser.positionalArguments().first();
    a.output = parser.value(output);
    a.json = parser.isSet(json);
    a.writeTemplate = parser.isSet(templ);
    a.quiet = parser.isSet(quiet);
    return a;
}

std::string local(const QString& path) {
    return path.toLocal8Bit().toStdString();
}

// The size of what is read, when it is a regular file (a pipe has none).
std::optional<std::uint64_t> regularFileSize(const struct stat& info) {
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}
std::optional<std::uint64_t> regularFileSize(int descriptor) {
    struct stat info {};
    return fstat(descriptor, &info) == 0 ? regularFileSize(info) : std::nullopt;
}
std::optional<std::uint64_t> regularFileSize(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? regularFileSize(info) : std::nullopt;
}

// Why a plots file cannot be read, or nothing when it can be opened.
std::optional<std::string> unreadable(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return std::strerror(errno);
    if (S_ISDIR(info.st_mode))
        return std::strerror(EISDIR);
    return std::nullopt;
}

// Whether the results file named would be the plots file itself: opening it for writing would empty
// the plots before a single one is read.
bool isSameFile(const struct stat& in, const std::string& outputPath) {
    struct stat out {};
    return stat(outputPath.c_str(), &out) == 0 && out.st_dev == in.st_dev && out.st_ino == in.st_ino;
}
bool outputIsInput(const Arguments& a) {
    struct stat in {};
    const bool known =
        a.input.isEmpty() ? fstat(STDIN_FILENO, &in) == 0 : stat(local(a.input).c_str(), &in) == 0;
    return known && S_ISREG(in.st_mode) && isSameFile(in, local(a.output));
}

// The bar goes to standard error only when a person watches it there, and not while the results
// themselves scroll past on the terminal, where it would be torn up between them.
std::optional<tools::batch::ProgressBar> progressBar(const Arguments& a, std::optional<std::uint64_t> size) {
    const bool resultsOnTerminal = a.output.isEmpty() && isatty(STDOUT_FILENO);
    if (a.quiet || !isatty(STDERR_FILENO) || resultsOnTerminal)
        return std::nullopt;
    return std::make_optional<tools::batch::ProgressBar>(std::cerr, size);
}

tools::batch::BatchOutcome designFrom(std::istream& in, std::optional<std::uint64_t> size, const Arguments& a,
                                      std::ostream& out) {
    tools::batch::BatchOptions options;
    options.format = a.json ? tools::batch::OutputFormat::JsonLines : tools::batch::OutputFormat::Csv;
    auto bar = progressBar(a, size);
    if (bar)
        options.progress = [&bar](const tools::batch::BatchProgress& p) { bar->update(p); };
    return tools::batch::runBatch(in, out, options);
}

int run(const Arguments& a, std::ostream& out) {
    if (a.writeTemplate) {
        tools::batch::writeTemplate(out);
        return tools::batch::kAllDesigned;
    }
    tools::batch::BatchOutcome outcome;
    std::string source = "standard input";
    if (a.input.isEmpty()) {
        outcome = designFrom(std::cin, regularFileSize(STDIN_FILENO), a, out);
    } else {
        source = local(a.input);
        std::ifstream in(source, std::ios::binary);
        const std::optional<std::string> why = unreadable(source);
        if (!in || why) {
            std::cerr << "trench-batch: cannot read " << source << ": " << why.value_or(std::strerror(errno))
                      << '\n';
            return tools::batch::kUnreadableFile;
        }
        outcome = designFrom(in, regularFileSize(source), a, out);
    }
    if (!outcome.fileError.empty())
        std::cerr << "trench-batch: " << source << ": " << outcome.fileError << '\n';
    else if (!a.quiet && outcome.failedPlots > 0)
        std::cerr << "trench-batch: " << outcome.failedPlots << " of " << outcome.plots
                  << " plots could not be designed (see the error column)\n";
    return outcome.status;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("trench-batch");
    QCoreApplication::setApplicationVersion(TRENCH_VERSION);
    const Arguments a = parseArguments(app);
    std::ios::sync_with_stdio(false);
    if (a.output.isEmpty())
        return run(a, std::cout);
    if (!a.writeTemplate && outputIsInput(a)) {
        std::cerr << "trench-batch: the results would overwrite the plots they are made from ("
                  << local(a.output) << "); name another output file\n";
        return tools::batch::kUnreadableFile;
    }
    std::ofstream out(local(a.output), std::ios::binary);
    if (!out) {
        std::cerr << "trench-batch: cannot write " << local(a.output) << '\n';
        return tools::batch::kUnreadableFile;
    }
    const int status = run(a, out);
    out.close();
    if (!out) {
        std::cerr << "trench-batch: cannot write " << local(a.output) << '\n';
        return tools::batch::kUnreadableFile;
    }
    return status;
}
