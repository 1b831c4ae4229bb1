// trench-map on a generated elevation model and layer of plots, beside gdal_contour drawing the
// whole model's contours at the plots' (median) vertical interval; and its peak memory on the model
// and on one a quarter the area with the same plots' size, which must be the same: the model is read
// one plot's window at a time.
// Usage: bench_map [SIZE] [PLOTS]   (default 4000 cells a side, 1 m cells, and 10,000 plots)
//        bench_map --write DEM PLOTS_FILE SIZE PLOTS   writes the generated files alone, to run
//        trench-map itself on them
// Each pass runs as a child process (bench_map --pass PLOTS DEM OUT), so that its wall time,
// processor time and peak resident set are its own.

#include "bench/child_run.h"
#include "tools/trench-map/map_runner.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kWest = 400000;
constexpr double kSouth = 2100000;

// Hills on a slope: 8 % to the south with waves that bring the slope between about 0 and 22 %, so
// that the contours bend and the plots' intervals differ.
double height(double x, double y) {
    return 400 + 0.08 * y + 6 * std::sin(x / 97) * std::cos(y / 131) + 3 * std::sin((x + y) / 53);
}

// Fills the model 256 rows at a time, so the buffer holds size × 256 floats however tall the model
// is; for example, size 4000 gives 15 full bands and a last band of 160 rows (4000 − 15 × 256).
void writeDem(const std::string& path, int size) {
    GDALDriver* gtiff = GetGDALDriverManager()->GetDriverByName("GTiff");
    const char* options[] = {"TILED=YES", nullptr};
    GDALDatasetUniquePtr ds(
        gtiff->Create(path.c_str(), size, size, 1, GDT_Float32, const_cast<char**>(options)));
    // Origin at the north-west corner (kWest, kSouth + size), with 1 m cells and a negative row
    // step, so row 0 is the northern edge and the bottom edge lies on kSouth, where the plots'
    // grid starts.
    double transform[6] = {kWest, 1, 0, kSouth + size, 0, -1};
    ds->SetGeoTransform(transform);
    OGRSpatialReference srs;
    srs.importFromEPSG(32643);
    ds->SetSpatialRef(&srs);
    constexpr int kBand = 256;
    std::vector<float> rows(static_cast<std::size_t>(size) * kBand);
    for (int top = 0; top < size; top += kBand) {
        const int n = std::min(kBand, size - top);
        // Each cell is sampled at its centre, with y taken as metres north of the south edge: row
        // 0 gives size − 0.5.
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < size; ++c)
                rows[static_cast<std::size_t>(r) * static_cast<std::size_t>(size) +
                     static_cast<std::size_t>(c)] =
                    static_cast<float>(height(c + 0.5, size - (top + r + 0.5)));
        // Writes rows top … top + n − 1 from the packed buffer, whose line stride is size; zero
        // spacings mean packed.
        if (ds->GetRasterBand(1)->RasterIO(GF_Write, 0, top, size, n, rows.data(), size, n, GDT_Float32, 0, 0,
                                           nullptr) != CE_None)
            throw std::runtime_error("cannot write " + path);
    }
}

// Plots in a grid of blocks over the model, each a square of 70 % of its block turned a little;
// a quarter staggered, a third trapezoidal, rainfall from 100 to 150 mm.
void writePlots(const std::string& path, int size, int plots, double block) {
    // The layer is "plots", with plot, layout and section as text fields and rainfall and cost as
    // real fields.
    GDALDriver* gpkg = GetGDALDriverManager()->GetDriverByName("GPKG");
    GDALDatasetUniquePtr ds(gpkg->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRSpatialReference srs;
    srs.importFromEPSG(32643);
    OGRLayer* layer = ds->CreateLayer("plots", &srs, wkbPolygon, nullptr);
    for (const char* name : {"plot", "layout", "section"}) {
        OGRFieldDefn f(name, OFTString);
        layer->CreateField(&f);
    }
    for (const char* name : {"rainfall_mm", "cost_rs_per_m3"}) {
        OGRFieldDefn f(name, OFTReal);
        layer->CreateField(&f);
    }
    // A fixed seed makes the same SIZE and PLOTS give the same turns, and so the same file, on
    // every run.
    std::mt19937 random(26);
    // The turn is in radians and applies to each square about its own centre.
    std::uniform_real_distribution<double> turn(-0.25, 0.25);
    // perSide counts the whole blocks across a side. A plot index past perSide² wraps back to row
    // 0 through the % perSide. Example: size 4000 and block 40 give perSide 100, so plot 250 sits
    // in column 50, row 2, centred at (kWest + 2020, kSouth + 100).
    const int perSide = static_cast<int>(std::floor(size / block));
    // All features go into one transaction, committed after the loop, rather than one transaction
    // per feature.
    ds->StartTransaction();
    for (int i = 0; i < plots; ++i) {
        const double cx = kWest + (i % perSide + 0.5) * block;
        const double cy = kSouth + (i / perSide % perSide + 0.5) * block;
        const double a = turn(random);
        // h is half the side, so the square's side is 0.7 × block.
        const double h = 0.35 * block;
        OGRLinearRing ring;
        // Each corner is rotated by a about the centre; the fifth point repeats the first to close
        // the ring.
        for (const auto& [u, v] : {std::pair{-h, -h}, {h, -h}, {h, h}, {-h, h}, {-h, -h}})
            ring.addPoint(cx + u * std::cos(a) - v * std::sin(a), cy + u * std::sin(a) + v * std::cos(a));
        OGRPolygon polygon;
        polygon.addRing(&ring);
        OGRFeature f(layer->GetLayerDefn());
        f.SetField("plot", std::to_string(i + 1).c_str());
        // Every fourth plot (i % 4 == 3) is staggered and every third is trapezoidal; rainfall
        // cycles through 100 … 150.
        f.SetField("layout", i % 4 == 3 ? "staggered" : "continuous");
        f.SetField("section", i % 3 == 2 ? "trapezoidal" : "rectangular");
        f.SetField("rainfall_mm", 100.0 + i % 51);
        f.SetField("cost_rs_per_m3", 100.0);
        f.SetGeometry(&polygon);
        if (layer->CreateFeature(&f) != OGRERR_NONE)
            throw std::runtime_error("cannot write " + path);
    }
    ds->CommitTransaction();
}

using bench::Measured;
using bench::runChild;

// The pass itself, in the child: trench-map's run on the files.
int mapPass(const std::string& plots, const std::string& dem, const std::string& out) {
    tools::map::MapOptions o;
    o.plots = plots;
    o.dem = dem;
    o.output = out;
    const tools::map::MapOutcome outcome = tools::map::runMap(o);
    if (!outcome.fileError.empty())
        std::cerr << outcome.fileError << '\n';
    std::fprintf(stderr, "%lld plots, %lld failed, %lld trenches\n", static_cast<long long>(outcome.plots),
                 static_cast<long long>(outcome.failedPlots), static_cast<long long>(outcome.trenches));
    // A plot that fails leaves the status at 0; failures are counted afterwards from the output
    // file by readOutput. Only an unreadable input gives 2.
    return outcome.status == tools::map::kUnreadableFile ? 2 : 0;
}

struct Laid {
    double medianInterval = 0;
    std::int64_t failed = 0;
    std::int64_t trenches = 0;
    double length = 0;
};

// A feature whose error field is set counts as failed and stays out of the intervals and totals.
// The median is the upper one: with 4 intervals it is index 2, the third smallest. With no
// intervals it stays 0.
Laid readOutput(const std::string& path) {
    GDALDatasetUniquePtr ds(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR));
    Laid laid;
    std::vector<double> intervals;
    for (const auto& f : *ds->GetLayerByName("plots")) {
        if (f->IsFieldSetAndNotNull(f->GetFieldIndex("error"))) {
            ++laid.failed;
            continue;
        }
        intervals.push_back(f->GetFieldAsDouble("contour_interval_m"));
        laid.trenches += f->GetFieldAsInteger("trenches_laid");
        laid.length += f->GetFieldAsDouble("trench_length_laid_m");
    }
    std::sort(intervals.begin(), intervals.end());
    if (!intervals.empty())
        laid.medianInterval = intervals[intervals.size() / 2];
    return laid;
}

// ms/plot is wall time per plot; the gdal_contour row passes 0 plots and prints 0 there instead of
// dividing.
void printRow(const char* pass, int size, int plots, const Measured& m) {
    std::printf("| %-32s | %5d x %-5d | %6d | %8.2f | %8.2f | %8.3f | %8.1f |\n", pass, size, size, plots,
                m.wallS, m.cpuS, plots > 0 ? 1000 * m.wallS / plots : 0.0, m.peakMb);
}

int benchAll(int size, int plots) {
    // The pid in the folder's name keeps runs that happen together apart. Cleanup's destructor
    // removes the folder whether benchAll returns or throws.
    const fs::path dir = fs::temp_directory_path() / ("bench-map-" + std::to_string(getpid()));
    fs::create_directories(dir);
    struct Cleanup {
        fs::path dir;
        ~Cleanup() { fs::remove_all(dir); }
    } cleanup{dir};
    // block is the side of one grid cell when ceil(√plots) cells fill a side. For example, 4000
    // and 10000 give 40 m, and 1000 plots give 4000 / 32 = 125 m.
    const double block = size / std::ceil(std::sqrt(static_cast<double>(plots)));
    const int smallSize = size / 2;
    // The smaller model has half the side and a quarter of the area but the same block, so its
    // plots are the same size; at most floor(smallSize / block)² of them fit. For example, 2000 /
    // 40 = 50 gives 2500 plots.
    const int smallPlots = std::min(plots, static_cast<int>(std::pow(std::floor(smallSize / block), 2)));
    const std::string dem = (dir / "dem.tif").string(), plotsFile = (dir / "plots.gpkg").string();
    const std::string smallDem = (dir / "small.tif").string(), smallPlotsFile = (dir / "small.gpkg").string();
    std::printf("generating a %d x %d model (1 m cells) with %d plots of %.0f m, and a %d x %d one with %d\n",
                size, size, plots, 0.7 * block, smallSize, smallSize, smallPlots);
    writeDem(dem, size);
    writePlots(plotsFile, size, plots, block);
    writeDem(smallDem, smallSize);
    writePlots(smallPlotsFile, smallSize, smallPlots, block);

    // The passes re-run this same binary through /proc/self/exe, so mapPass runs in a child of its
    // own.
    const std::string self = "/proc/self/exe";
    const std::string out = (dir / "out.gpkg").string();
    std::printf("\n| %-32s | %-13s | %6s | %8s | %8s | %8s | %8s |\n", "pass", "model", "plots", "wall s",
                "cpu s", "ms/plot", "peak MB");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(34, '-').c_str(), std::string(15, '-').c_str(),
                std::string(8, '-').c_str(), std::string(10, '-').c_str(), std::string(10, '-').c_str(),
                std::string(10, '-').c_str(), std::string(10, '-').c_str());
    const Measured map = runChild(self, {"bench_map", "--pass", plotsFile, dem, out});
    printRow("trench-map", size, plots, map);
    // The output of the full-size pass must be read before gdal_contour runs, since its median
    // interval becomes the -i argument.
    const Laid laid = readOutput(out);
    const Measured small =
        runChild(self, {"bench_map", "--pass", smallPlotsFile, smallDem, (dir / "small-out.gpkg").string()});
    printRow("trench-map, smaller model", smallSize, smallPlots, small);
    char interval[32];
    // The interval is printed to 4 decimals as gdal_contour's argument and as its row's label.
    std::snprintf(interval, sizeof interval, "%.4f", laid.medianInterval);
    const Measured contour = runChild("gdal_contour", {"gdal_contour", "-q", "-f", "GPKG", "-a", "elev", "-i",
                                                       interval, dem, (dir / "contours.gpkg").string()});
    printRow((std::string("gdal_contour -i ") + interval).c_str(), size, 0, contour);

    std::printf("\nlaid out: %lld trench lines, %.0f m of trench; %lld plots refused\n",
                static_cast<long long>(laid.trenches), laid.length, static_cast<long long>(laid.failed));
    // A ratio above 1 means trench-map took longer than contouring the whole model once.
    std::printf(
        "trench-map against gdal_contour over the whole model at the median interval: %.2f (wall), %.2f "
        "(cpu)\n",
        map.wallS / contour.wallS, map.cpuS / contour.cpuS);
    // A ratio near 1 shows that peak memory does not grow with the model's area.
    std::printf("peak memory, model of %d against %d cells a side (same plot size): %.1f MB against %.1f MB "
                "(ratio %.2f)\n",
                size, smallSize, map.peakMb, small.peakMb, map.peakMb / small.peakMb);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The drivers must be registered before writeDem, writePlots or runMap look any of them up.
    GDALAllRegister();
    try {
        // --pass is the child's mode that benchAll starts, and --write only writes the files. Any
        // other arguments run the whole benchmark.
        if (argc == 5 && std::string(argv[1]) == "--pass")
            return mapPass(argv[2], argv[3], argv[4]);
        if (argc == 6 && std::string(argv[1]) == "--write") {
            const int size = std::atoi(argv[4]);
            const int plots = std::atoi(argv[5]);
            writeDem(argv[2], size);
            // This uses the same block formula as benchAll, so the written files match what the
            // benchmark generates.
            writePlots(argv[3], size, plots, size / std::ceil(std::sqrt(static_cast<double>(plots))));
            return 0;
        }
        // atoi gives 0 for text that is not a number, which the check below refuses.
        const int size = argc > 1 ? std::atoi(argv[1]) : 4000;
        const int plots = argc > 2 ? std::atoi(argv[2]) : 10000;
        if (size < 100 || plots < 1) {
            std::cerr << "usage: bench_map [SIZE (cells a side, at least 100)] [PLOTS]\n";
            return 2;
        }
        return benchAll(size, plots);
    } catch (const std::exception& e) {
        std::cerr << "bench_map: " << e.what() << '\n';
        return 1;
    }
}
