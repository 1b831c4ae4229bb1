// trench-map on elevation models the tests make: the rows must lie on their contours, one horizontal
// interval apart on a plane, as many and as long as the design's rows; staggered pieces must have the
// design's length and gap; every plot's figures must be the window's for its inputs; plots the model
// cannot carry must be refused by name while the others go on.

#include "tools/trench-batch/columns.h"
#include "tools/trench-batch/plot_designer.h"
#include "tools/trench-map/map_runner.h"

#include "core/numbers.h"
#include "tests/map/map_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace map_files;
using tools::map::MapOptions;
using tools::map::MapOutcome;
using tools::map::runMap;

constexpr double kCentreX = 500100;
constexpr double kCentreY = 2000100;

// The model's surface between cell centres, bilinear, read from the file itself: an account of its own,
// apart from the tool's.
class Sampler {
  public:
    explicit Sampler(const std::string& path) {
        GDALDatasetUniquePtr ds(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER));
        ds->GetGeoTransform(t_);
        columns_ = ds->GetRasterXSize();
        rows_ = ds->GetRasterYSize();
        values_.resize(static_cast<std::size_t>(columns_ * rows_));
        if (ds->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, columns_, rows_, values_.data(), columns_, rows_,
                                           GDT_Float64, 0, 0, nullptr) != CE_None)
            throw std::runtime_error("cannot read " + path);
    }
    double at(Point p) const {
        const double u = (p.x - t_[0]) / t_[1] - 0.5;
        const double v = (p.y - t_[3]) / t_[5] - 0.5;
        const int c = std::clamp(static_cast<int>(std::floor(u)), 0, columns_ - 2);
        const int r = std::clamp(static_cast<int>(std::floor(v)), 0, rows_ - 2);
        const double fu = u - c;
        const double fv = v - r;
        auto z = [&](int cc, int rr) { return values_[static_cast<std::size_t>(rr * columns_ + cc)]; };
        return (z(c, r) * (1 - fu) + z(c + 1, r) * fu) * (1 - fv) +
               (z(c, r + 1) * (1 - fu) + z(c + 1, r + 1) * fu) * fv;
    }

  private:
    double t_[6] = {};
    int columns_ = 0;
    int rows_ = 0;
    std::vector<double> values_;
};

class MapRun : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = fs::temp_directory_path() / ("trench-map-test-" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    MapOutcome run(const std::string& plots, const std::string& dem, const std::string& layer = {}) {
        MapOptions o;
        o.plots = plots;
        o.dem = dem;
        o.layer = layer;
        o.output = path("out.gpkg");
        return runMap(o);
    }
    std::vector<Feature> plots() const { return readLayer(path("out.gpkg"), "plots"); }
    std::vector<Feature> trenches() const { return readLayer(path("out.gpkg"), "trenches"); }

    fs::path dir_;
};

// A plane falling `slopePct` percent towards `bearing` degrees (clockwise from north).
DemSpec plane(double slopePct, double bearingDeg) {
    const double b = bearingDeg * std::numbers::pi / 180;
    const Point down{std::sin(b), std::cos(b)};
    DemSpec s;
    s.height = [=](double x, double y) -> std::optional<double> {
        return 300 - slopePct / 100 * ((x - kCentreX) * down.x + (y - kCentreY) * down.y);
    };
    return s;
}

Point downslopeOf(double bearingDeg) {
    const double b = bearingDeg * std::numbers::pi / 180;
    return {std::sin(b), std::cos(b)};
}

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double lineLength(const std::vector<Point>& line) {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        sum += std::hypot(line[i + 1].x - line[i].x, line[i + 1].y - line[i].y);
    return sum;
}

// The farthest any point of the line lies off the straight line through its ends.
double offStraight(const std::vector<Point>& line) {
    const Point a = line.front();
    const Point b = line.back();
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    double worst = 0;
    for (const Point& p : line)
        worst = std::max(worst, std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / l);
    return worst;
}

// Every vertex of every trench on the surface at its trench's elevation, within a centimetre.
void expectOnTheirContours(const std::vector<Feature>& trenches, const Sampler& dem) {
    for (const Feature& t : trenches)
        for (const Point& p : t.line)
            ASSERT_NEAR(dem.at(p), t.number("elevation_m"), 0.01)
                << "plot " << t.text("plot") << " row " << t.text("row") << " at " << p.x << " " << p.y;
}

// Every trench inside its plot (a millimetre's grace for the rounding of coordinates).
void expectInsideTheirPlots(const std::vector<Feature>& trenches, const std::vector<Feature>& plots) {
    for (const Feature& t : trenches) {
        const auto plot = std::find_if(plots.begin(), plots.end(),
                                       [&](const Feature& p) { return p.text("plot") == t.text("plot"); });
        ASSERT_NE(plot, plots.end()) << "trench of an unknown plot " << t.text("plot");
        const std::unique_ptr<OGRGeometry> grace(plot->geometry->Buffer(0.001));
        EXPECT_TRUE(grace->Contains(t.geometry.get()))
            << "a trench of plot " << t.text("plot") << " row " << t.text("row") << " leaves the plot";
    }
}

// --- on a plane ---------------------------------------------------------------------------------------

struct PlaneCase {
    const char* name;
    double slopePct;
    double bearingDeg;
};

class OnAPlane : public MapRun, public ::testing::WithParamInterface<PlaneCase> {};

// Continuous rows: straight, on their contour, one horizontal interval apart, as many as the design's
// trench lines and as long as the plot is wide.
TEST_P(OnAPlane, ContinuousRowsAreTheDesignsRowsOnTheContours) {
    const PlaneCase c = GetParam();
    writeDem(path("dem.tif"), plane(c.slopePct, c.bearingDeg));
    const Point down = downslopeOf(c.bearingDeg);
    writePlots(path("plots.gpkg"),
               {{.wkt = rectangle({kCentreX, kCentreY}, down, 100, 100), .texts = {{"plot", "A"}}}});
    const MapOutcome outcome = run(path("plots.gpkg"), path("dem.tif"));
    ASSERT_EQ(outcome.status, 0) << outcome.fileError;

    const auto plot = plots();
    ASSERT_EQ(plot.size(), 1u);
    const Feature& p = plot[0];
    EXPECT_EQ(p.text("error"), "");
    EXPECT_NEAR(p.number("dem_slope_pct"), c.slopePct, 0.005);
    EXPECT_EQ(p.text("slope_pct"), core::text(c.slopePct));
    EXPECT_EQ(p.text("plot_length_m"), "100");
    EXPECT_EQ(p.text("plot_width_m"), "100");
    EXPECT_NEAR(std::fmod(p.number("downslope_bearing_deg") - c.bearingDeg + 360, 360), 0, 0.1);

    const double interval = p.number("horizontal_interval_m");
    const int designRows = static_cast<int>(p.number("number_of_trenches"));
    auto rows = trenches();
    ASSERT_EQ(static_cast<int>(rows.size()), designRows);
    EXPECT_EQ(p.number("rows"), designRows);
    std::sort(rows.begin(), rows.end(),
              [](const Feature& a, const Feature& b) { return a.number("row") < b.number("row"); });

    const Sampler dem(path("dem.tif"));
    expectOnTheirContours(rows, dem);
    expectInsideTheirPlots(rows, plot);
    double total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& line = rows[i].line;
        EXPECT_LT(offStraight(line), 0.001) << "row " << i + 1;
        EXPECT_NEAR(lineLength(line), 100, 0.01) << "row " << i + 1;
        total += lineLength(line);
        if (i > 0) {
            const double spacing = dot(line.front(), down) - dot(rows[i - 1].line.front(), down);
            EXPECT_NEAR(spacing, interval, interval * 0.01) << "between rows " << i << " and " << i + 1;
        }
    }
    EXPECT_NEAR(total, designRows * 100.0, designRows * 100.0 * 0.01);
    // The design's length is the plot's area over the interval: a whole number of rows is within half
    // a row of it.
    EXPECT_NEAR(total, p.number("trench_length_per_plot_m"), 100.0 / 2 + 0.01);
    EXPECT_NEAR(p.number("trench_length_laid_m"), total, 0.01);
}

// Staggered rows: pieces of the trench length with the gap between them, every second row shifted by
// half a period, on the contours and inside the plot.
TEST_P(OnAPlane, StaggeredPiecesHaveTheTrenchLengthAndTheGap) {
    const PlaneCase c = GetParam();
    writeDem(path("dem.tif"), plane(c.slopePct, c.bearingDeg));
    const Point down = downslopeOf(c.bearingDeg);
    const Point along{-down.y, down.x};
    writePlots(path("plots.gpkg"),
               {{.wkt = rectangle({kCentreX, kCentreY}, down, 60, 80),
                 .texts = {{"plot", "S"}, {"Layout", "staggered"}, {"COST_RS_PER_M3", "100"}},
                 .numbers = {{"trench_length_m", 3}, {"gap_m", 2.5}}}});
    const MapOutcome outcome = run(path("plots.gpkg"), path("dem.tif"));
    ASSERT_EQ(outcome.status, 0) << outcome.fileError;
    const auto plot = plots();
    ASSERT_EQ(plot[0].text("error"), "");
    EXPECT_EQ(plot[0].text("layout"), "staggered");
    auto pieces = trenches();
    ASSERT_FALSE(pieces.empty());
    const Sampler dem(path("dem.tif"));
    expectOnTheirContours(pieces, dem);
    expectInsideTheirPlots(pieces, plot);

    const double length = 3, gap = 2.5, period = length + gap;
    std::map<int, std::vector<const Feature*>> byRow;
    for (const Feature& t : pieces) {
        EXPECT_NEAR(lineLength(t.line), length, 0.01);
        EXPECT_NEAR(t.number("length_m"), length, 0.01);
        EXPECT_NEAR(t.number("earthwork_m3"), length * 0.45 * 0.45, 0.001);
        byRow[static_cast<int>(t.number("row"))].push_back(&t);
    }
    EXPECT_EQ(plot[0].number("rows"), static_cast<double>(byRow.size()));
    EXPECT_EQ(byRow.size(), std::lround(60 / plot[0].number("horizontal_interval_m")));
    std::optional<double> previousPhase;
    for (auto& [row, inRow] : byRow) {
        std::sort(inRow.begin(), inRow.end(), [&](const Feature* a, const Feature* b) {
            return dot(a->line.front(), along) < dot(b->line.front(), along);
        });
        for (std::size_t i = 1; i < inRow.size(); ++i) {
            const Point end = inRow[i - 1]->line.back();
            const Point start = inRow[i]->line.front();
            EXPECT_NEAR(std::hypot(start.x - end.x, start.y - end.y), gap, 0.01) << "row " << row;
        }
        const double phase = std::fmod(dot(inRow.front()->line.front(), along), period);
        if (previousPhase) {
            const double shift = std::fmod(phase - *previousPhase + 2 * period, period);
            EXPECT_NEAR(shift, period / 2, 0.01) << "row " << row << " is not shifted by half a period";
        }
        previousPhase = phase;
    }
}

INSTANTIATE_TEST_SUITE_P(Planes, OnAPlane,
                         ::testing::Values(PlaneCase{"FivePercentSouth", 5, 180},
                                           PlaneCase{"TwelvePercentEast", 12, 90},
                                           PlaneCase{"EightPercentSouthEastByEast", 8, 117.5},
                                           PlaneCase{"ThreePercentNorthWest", 3, 315}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
