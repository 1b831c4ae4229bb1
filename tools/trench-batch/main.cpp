// trench-batch [FILE|-] [-o OUT] [--json] [--separator C] [--with-inputs] [--designs DIR] [--template]
// [--quiet] [--version]: designs every plot of a CSV file (or of standard input) as the design window
// would, one result row a plot, and with --designs one design file a plot. A results file is replaced
// only by a run that read its whole plots file.

#include "tools/trench-batch/batch_runner.h"
#include "tools/trench-batch/columns.h"
#include "tools/trench-batch/design_folder.h"
#include "tools/trench-batch/progress_bar.h"
#include "tools/trench-batch/results_file.h"

#include "files/replace_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace batch = tools::batch;

struct Arguments {
    QString input;  // empty or "-": standard input
    QString output; // empty or "-": standard output
    bool json = false;
    char separator = ',';
    bool withInputs = false;
    QString designs; // empty: no design files
    bool writeTemplate = false;
    bool quiet = false;
};

// The help's lines of columns are broken before they pass this width.
constexpr std::size_t kHelpLineWidth = 96;

bool isStandardStream(const QString& name) {
    return name.isEmpty() || name == "-";
}

// The separator --separator names: one character, or its name (a semicolon needs no quotes for the
// shell that way). Quotes, blanks, letters and digits cannot separate cells.
std::optional<char> separatorNamed(const QString& value) {
    constexpr std::pair<const char*, char> kNamed[] = {
        {"comma", ','}, {"semicolon", ';'}, {"tab", '\t'}, {"\\t", '\t'}, {"\t", '\t'}};
    for (const auto& [name, separator] : kNamed)
        if (value.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return separator;
    if (value.size() != 1)
        return std::nullopt;
    const char16_t c = value[0].unicode();
    if (c < 0x21 || c > 0x7E || c == '"' || std::isalnum(static_cast<unsigned char>(c)))
        return std::nullopt;
    return static_cast<char>(c);
}

Arguments parseArguments(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromStdString(
        "Designs contour trenches for every plot of a CSV file, as the design window would.\n" +
        batch::inputColumnsHelp(kHelpLineWidth) +
        "\nA column left out or a cell left empty keeps the window's own text; a cell of a field the\n"
        "chosen trench does not show is not used. The names, and the words of soil, layout and section,\n"
        "may be in any letter case. Other columns (a village, a note) are copied to the output after the\n"
        "plot; a name a slip away from a column's (\"rainfal_mm\", \"rainfall\") stops the file.\n"
        "The output has the plot, the copied columns, the figures, advice, status, warnings and error.\n"
        "Exit status: 0 every plot designed, 1 some plot failed, 2 the file cannot be read or the\n"
        "results cannot be written."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("FILE", "The CSV file of plots; standard input when left out or -.",
                                 "[FILE]");
    const QCommandLineOption output(
        {"o", "output"},
        "Write the results to the file OUT (- for standard output). OUT is replaced "
        "only by a run that ends with status 0 or 1; otherwise it stays as it was.",
        "OUT");
    const QCommandLineOption json("json",
                                  "Write JSON lines, one object a plot, instead of CSV: figures as numbers, "
                                  "texts as strings, empty cells as null.");
    const QCommandLineOption separator(
        "separator",
        "Cells are separated by C in the input and in the CSV output: ';' (or semicolon) as spreadsheets "
        "save CSV where the decimal mark is a comma, or tab. The default is a comma.",
        "C", ",");
    const QCommandLineOption withInputs(
        "with-inputs", "Repeat every input column in the output, after the plot, so that the "
                       "results stand alone.");
    const QCommandLineOption designs(
        "designs",
        "Write one design file a plot into the folder DIR (made when missing): NAME.trench, named after "
        "the plot column with no folder part, \"..\" or control character, numbered NAME-2.trench, ... "
        "when two plots share a name. Each opens in the design window with the plot's figures.",
        "DIR");
    const QCommandLineOption templ("template", "Write the input header and one example row, then stop.");
    const QCommandLineOption quiet(
        "quiet",
        "Say nothing on standard error but a fault of the file: no progress line, no count of failed plots.");
    parser.addOptions({output, json, separator, withInputs, designs, templ, quiet});
    parser.process(app);
    if (parser.positionalArguments().size() > 1)
        parser.showHelp(batch::kUnreadableFile);

    Arguments a;
    if (!parser.positionalArguments().isEmpty())
        a.input = parser.positionalArguments().first();
    a.output = parser.value(output);
    a.json = parser.isSet(json);
    const auto named = separatorNamed(parser.value(separator));
    if (!named) {
        std::cerr
            << "trench-batch: --separator takes one character, such as ';', or the word semicolon, comma "
               "or tab; not \""
            << parser.value(separator).toStdString() << "\"\n";
        std::exit(batch::kUnreadableFile);
    }
    a.separator = *named;
    a.withInputs = parser.isSet(withInputs);
    a.designs = parser.value(designs);
    if (parser.isSet(designs) && a.designs.isEmpty()) {
        std::cerr << "trench-batch: --designs takes the folder to write the design files into\n";
        std::exit(batch::kUnreadableFile);
    }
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

// The plots file read, by identity, so that no output is written over it by any name (a symbolic or
// hard link to it too); nothing when the plots come from no regular file.
std::optional<files::FileIdentity> plotsFile(const Arguments& a) {
    const auto in =
        isStandardStream(a.input) ? files::identityOf(STDIN_FILENO) : files::identityOf(local(a.input));
    if (!in || !in->regular)
        return std::nullopt;
    return in;
}
std::string plotsName(const Arguments& a) {
    return isStandardStream(a.input) ? std::string("standard input") : local(a.input);
}

// The plots: standard input or the file named, opened.
struct Plots {
    std::string source = "standard input";
    std::ifstream file;
    std::istream* stream = &std::cin;
    std::optional<std::uint64_t> size;
};

// Opens the plots; the reason when they cannot be read.
std::optional<std::string> openPlots(const Arguments& a, Plots& plots) {
    if (isStandardStream(a.input)) {
        plots.size = regularFileSize(STDIN_FILENO);
        return std::nullopt;
    }
    plots.source = local(a.input);
    plots.file.open(plots.source, std::ios::binary);
    const std::optional<std::string> why = unreadable(plots.source);
    if (!plots.file || why)
        return why.value_or(std::strerror(errno));
    plots.stream = &plots.file;
    plots.size = regularFileSize(plots.source);
    return std::nullopt;
}

// The bar goes to standard error only when a person watches it there, and not while the results
// themselves scroll past on the terminal, where it would be torn up between them.
std::optional<batch::ProgressBar> progressBar(const Arguments& a, std::optional<std::uint64_t> size) {
    const bool resultsOnTerminal = isStandardStream(a.output) && isatty(STDOUT_FILENO);
    if (a.quiet || !isatty(STDERR_FILENO) || resultsOnTerminal)
        return std::nullopt;
    return std::make_optional<batch::ProgressBar>(std::cerr, size);
}

// Designs the plots into `out`; the messages of the run go to standard error. A fault of the output
// is told by the caller, who knows where the output went.
int design(const Arguments& a, Plots& plots, std::ostream& out) {
    batch::BatchOptions options;
    std::unique_ptr<batch::DesignFolder> designs;
    if (!a.designs.isEmpty()) {
        std::string why;
        designs =
            batch::DesignFolder::open(local(a.designs), "trench-batch " TRENCH_VERSION, batch::utcNow(), why);
        if (!designs) {
            std::cerr << "trench-batch: cannot write design files into " << local(a.designs) << ": " << why
                      << '\n';
            return batch::kUnreadableFile;
        }
        if (const auto in = plotsFile(a))
            if (const auto name = designs->fileThatIs(*in)) {
                std::cerr << "trench-batch: the design file " << local(a.designs) << '/' << *name
                          << " would overwrite the plots it is made from (" << plotsName(a)
                          << "); name another folder\n";
                return batch::kUnreadableFile;
            }
        options.designs = designs.get();
    }
    options.format = a.json ? batch::OutputFormat::JsonLines : batch::OutputFormat::Csv;
    options.separator = a.separator;
    options.withInputs = a.withInputs;
    auto bar = progressBar(a, plots.size);
    if (bar)
        options.progress = [&bar](const batch::BatchProgress& p) { bar->update(p); };
    const batch::BatchOutcome outcome = batch::runBatch(*plots.stream, out, options);
    if (!outcome.fault.empty())
        std::cerr << "trench-batch: " << plots.source
                  << ": the run stopped on a fault of the program: " << outcome.fault << '\n';
    else if (!outcome.fileError.empty())
        std::cerr << "trench-batch: " << plots.source << ": " << outcome.fileError << '\n';
    else if (!outcome.designsError.empty())
        std::cerr << "trench-batch: cannot write the design file " << local(a.designs) << '/'
                  << outcome.designsError << '\n';
    else if (!outcome.outputFailed && !a.quiet && outcome.failedPlots > 0)
        std::cerr << "trench-batch: " << outcome.failedPlots << " of " << outcome.plots
                  << " plots could not be designed (see the error column)\n";
    return outcome.status;
}

int run(const Arguments& a, Plots& plots, std::ostream& out) {
    if (a.writeTemplate) {
        batch::writeTemplate(out, a.separator);
        return out.flush() ? batch::kAllDesigned : batch::kUnreadableFile;
    }
    return design(a, plots, out);
}

int toStandardOutput(const Arguments& a, Plots& plots) {
    batch::DescriptorOutput buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    const int status = run(a, plots, out);
    out.flush();
    if (buffer.error() != 0) {
        std::cerr << "trench-batch: cannot write the results to standard output: "
                  << std::strerror(buffer.error()) << '\n';
        return batch::kUnreadableFile;
    }
    return status;
}

int toFile(const Arguments& a, Plots& plots) {
    const std::string path = local(a.output);
    const auto in = plotsFile(a);
    if (!a.writeTemplate && in && files::identityOf(path) == in) {
        std::cerr << "trench-batch: the results " << path << " would overwrite the plots they are made from ("
                  << plotsName(a) << "); name another output file\n";
        return batch::kUnreadableFile;
    }
    std::string why;
    const std::unique_ptr<batch::ResultsFile> results = batch::ResultsFile::open(path, why);
    if (!results) {
        std::cerr << "trench-batch: cannot write " << path << ": " << why << '\n';
        return batch::kUnreadableFile;
    }
    const int status = run(a, plots, results->stream());
    if (results->writeError() != 0) {
        std::cerr << "trench-batch: cannot write " << path << ": " << std::strerror(results->writeError())
                  << '\n';
        return batch::kUnreadableFile;
    }
    if (status == batch::kUnreadableFile)
        return status; // the results file is left as it was
    if (const std::string failed = results->commit(); !failed.empty()) {
        std::cerr << "trench-batch: cannot write " << path << ": " << failed << '\n';
        return batch::kUnreadableFile;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("trench-batch");
    QCoreApplication::setApplicationVersion(TRENCH_VERSION);
    const Arguments a = parseArguments(app);
    std::ios::sync_with_stdio(false);
    // A reader of the results that goes away is a failed write, told and ended with status 2, not a
    // silent death.
    std::signal(SIGPIPE, SIG_IGN);
    Plots plots;
    if (!a.writeTemplate)
        if (const auto why = openPlots(a, plots)) {
            std::cerr << "trench-batch: cannot read " << plots.source << ": " << *why << '\n';
            return batch::kUnreadableFile;
        }
    return isStandardStream(a.output) ? toStandardOutput(a, plots) : toFile(a, plots);
}
