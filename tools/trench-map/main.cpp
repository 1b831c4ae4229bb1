// trench-map PLOTS --dem DEM -o OUT.gpkg [--layer NAME] [--replace] [--quiet] [--version]: designs every plot
// of a polygon layer as the design window would, on the slope, length and width the elevation model gives it,
// and lays its trench rows out along the model's contours into a GeoPackage.

#include "tools/trench-batch/columns.h"
#include "tools/trench-batch/progress_bar.h"
#include "tools/trench-map/map_runner.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <unistd.h>

#include <iostream>
#include <optional>
#include <span>
#include <string>

namespace {

namespace map = tools::map;
namespace batch = tools::batch;

// layer stays empty when --layer is not given, since the parser's value of an unset option without
// a default is empty.
struct Arguments {
    std::string plots;
    std::string dem;
    std::string output;
    std::string layer;
    bool quiet = false;
    bool replace = false;
};

constexpr std::size_t kHelpLineWidth = 96;

// The local 8-bit encoding is used so that paths reach file functions spelled as the system spells
// them.
std::string local(const QString& s) {
    return s.toLocal8Bit().toStdString();
}

// "Columns the plots layer gets ...: dem_slope_pct, ...", broken into lines of at most `width`.
std::string addedColumnsHelp(std::size_t width) {
    std::string help = "Columns the plots layer gets besides the batch designer's:";
    std::size_t lineStart = 0;
    bool first = true;
    for (const std::span<const map::AddedColumn> table :
         {std::span<const map::AddedColumn>(map::kDerivedColumns),
          std::span<const map::AddedColumn>(map::kLaidOutColumns)})
        for (const map::AddedColumn& c : table) {
            // The first name gets no comma before it; each later name brings its own comma and
            // blank.
            const std::string word = (first ? "" : ",") + std::string(" ") + std::string(c.name);
            // The +1 leaves room for the comma or full stop that will follow the name. When the
            // line would pass width, the comma ends the current line and the name starts the next.
            // Example: width 20, line so far 15 characters, word ", slope" of 7: 15 + 7 + 1 = 23 >
            // 20, so "slope" begins a new line.
            if (help.size() - lineStart + word.size() + 1 > width) {
                help += first ? "" : ",";
                help += "\n" + std::string(c.name);
                // lineStart marks where the name begins, so the next test measures the new line
                // alone.
                lineStart = help.size() - c.name.size();
            } else {
                help += word;
            }
            first = false;
        }
    return help + ".";
}

// Returns complete Arguments or ends the process: on a missing input, elevation model or output it
// prints usage and exits with the status used for unreadable files.
Arguments parseArguments(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromStdString(
        "Designs contour trenches for every plot of a polygon layer, as the design window would, and lays\n"
        "the trench rows out along the contours of an elevation model, into a GeoPackage.\n"
        "Attributes named like trench-batch's input columns, in any letter case, give a plot's inputs:\n" +
        batch::inputColumnsHelp(kHelpLineWidth) +
        "\nAn attribute left out or empty keeps the window's own text, but for slope_pct, plot_length_m and\n"
        "plot_width_m, which the elevation model gives: the mean slope inside the plot (as gdaldem slope),\n"
        "the plot's extent along its mean downslope direction, and its area over that length.\n"
        "The output holds the layer plots (every input, the figures, advice, status, warnings, error) and\n"
        "the layer trenches (one line a trench: plot, row, elevation_m, length_m, layout, section,\n"
        "width_cm, bottom_width_cm, depth_cm, earthwork_m3), in the elevation model's coordinate system.\n" +
        addedColumnsHelp(kHelpLineWidth) +
        "\nExit status: 0 every plot designed, 1 some plot failed (see its error), 2 a file cannot be read\n"
        "or the output cannot be written."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("PLOTS", "The polygon layer of plots: any vector file GDAL reads.", "PLOTS");
    const QCommandLineOption dem(
        "dem",
        "The elevation model: any raster GDAL reads, in a projected coordinate "
        "system in metres. Plots in another coordinate system are transformed to it.",
        "DEM");
    const QCommandLineOption output({"o", "output"},
                                    "Write the GeoPackage OUT. It is replaced only by a run that ends with "
                                    "status 0 or 1; otherwise it stays as it was. It is never one of the "
                                    "files the run reads.",
                                    "OUT");
    const QCommandLineOption replace("replace",
                                     "Replace OUT even when it holds layers other than this tool's own "
                                     "(plots, trenches and their styles), or is no GeoPackage; without it "
                                     "such a file is refused and kept.");
    const QCommandLineOption layer("layer", "The plots' layer, when PLOTS holds several.", "NAME");
    const QCommandLineOption quiet("quiet", "Say nothing on standard error but a fault of the files: no "
                                            "progress line, no count of failed plots.");
    parser.addOptions({dem, output, layer, replace, quiet});
    // process itself prints help or the version and exits, and it ends the program on an unknown
    // option.
    parser.process(app);
    const auto usage = [&](const char* what) {
        std::cerr << "trench-map: " << what << "\n";
        std::cerr << "usage: trench-map PLOTS --dem DEM -o OUT.gpkg [--layer NAME]; see trench-map --help\n";
        std::exit(map::kUnreadableFile);
    };
    if (parser.positionalArguments().size() != 1)
        usage("name one file of plots");
    if (!parser.isSet(dem))
        usage("name the elevation model with --dem");
    // An -o given with an empty value counts as not given.
    if (!parser.isSet(output) || parser.value(output).isEmpty())
        usage("name the GeoPackage to write with -o");
    Arguments a;
    a.plots = local(parser.positionalArguments().first());
    a.dem = local(parser.value(dem));
    a.output = local(parser.value(output));
    a.layer = local(parser.value(layer));
    a.quiet = parser.isSet(quiet);
    a.replace = parser.isSet(replace);
    return a;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("trench-map");
    QCoreApplication::setApplicationVersion(TRENCH_VERSION);
    // Arguments are parsed before any file is touched, so a usage error opens nothing.
    const Arguments a = parseArguments(app);

    map::MapOptions options;
    options.plots = a.plots;
    options.dem = a.dem;
    options.output = a.output;
    options.layer = a.layer;
    options.replace = a.replace;
    // The line is drawn only for a person watching standard error, as trench-batch's. Its bar counts
    // a plot as a thousand bytes of a batch file: a layer of more than a thousand plots, taking a
    // second or more, shows it from the start, as a file of more than a megabyte does; any other
    // once the run has taken two seconds. The share shown is of the plots.
    constexpr std::uint64_t kBytesAPlot = batch::ProgressBar::kLargeFileBytes / 1000;
    // The bar is made at the first report, because only then is the total known.
    std::optional<batch::ProgressBar> bar;
    if (!a.quiet && isatty(STDERR_FILENO))
        options.progress = [&bar](std::int64_t done, std::int64_t total, bool finished) {
            if (!bar)
                bar.emplace(std::cerr, total > 0 ? std::optional<std::uint64_t>(
                                                       static_cast<std::uint64_t>(total) * kBytesAPlot)
                                                 : std::nullopt);
            // done is scaled by the same factor as the total, so the share of the file shown is
            // done over total.
            bar->update({done, static_cast<std::uint64_t>(done) * kBytesAPlot, finished});
        };
    const map::MapOutcome outcome = map::runMap(options);
    // A file fault outranks the failed-plot count: only one message is printed, and the fault is
    // printed even with --quiet.
    if (!outcome.fileError.empty())
        std::cerr << "trench-map: " << outcome.fileError << '\n';
    else if (!a.quiet && outcome.failedPlots > 0)
        std::cerr << "trench-map: " << outcome.failedPlots << " of " << outcome.plots
                  << " plots could not be designed or laid out (see the error column of the plots layer)\n";
    return outcome.status;
}
