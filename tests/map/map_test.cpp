// trench-map on elevation models the tests make: the rows must lie on their contours, one horizontal
// interval apart on a plane, as many and as long as the design's rows; staggered pieces must have the
// design's length and gap; every plot's figures must be the window's for its inputs; plots the model
// cannot carry must be refused by name while the others go on.

#include "tools/trench-batch/columns.h"
#include "tools/trench-batch/plot_designer.h"
#include "tools/trench-map/example_map.h"
#include "tools/trench-map/map_runner.h"

#include "core/numbers.h"
#include "tests/map/map_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace map_files;
using tools::map::MapOptions;
using tools::map::MapOutcome;
using tools::map::runMap;

// The centre of the default 200 by 200 grid of 1 m cells: west 500000 plus 100 m, and north
// 2000200 less 100 m. The planes are 300 m high here, and most plots are centred on it.
constexpr double kCentreX = 500100;
constexpr double kCentreY = 2000100;

// The model's surface between cell centres, bilinear, read from the file itself: an account of its own,
// apart from the tool's.
class Sampler {
  public:
    // Reads the whole first band into memory as doubles, row 0 the northern row as writeDem wrote
    // it, and throws if the read fails.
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
    // Gives fractional cell indices measured from cell centres: with west 500000 and 1 m cells, x
    // = 500100.5 gives u = 100, the centre of column 100. Because t_[5] is negative, v grows
    // southward: y = 2000199.5 gives v = 0, row 0.
    double at(Point p) const {
        const double u = (p.x - t_[0]) / t_[1] - 0.5;
        const double v = (p.y - t_[3]) / t_[5] - 0.5;
        // The clamp keeps c + 1 and r + 1 inside the grid. A point beyond the outer cell centres
        // still uses the outer pair, with fu or fv outside 0..1, so the value is extrapolated
        // linearly; on a plane that is exact. For example, x = 500000.2 gives u = -0.3, c = 0 and
        // fu = -0.3.
        const int c = std::clamp(static_cast<int>(std::floor(u)), 0, columns_ - 2);
        const int r = std::clamp(static_cast<int>(std::floor(v)), 0, rows_ - 2);
        const double fu = u - c;
        const double fv = v - r;
        auto z = [&](int cc, int rr) { return values_[static_cast<std::size_t>(rr * columns_ + cc)]; };
        // Interpolates along row r and row r + 1 by fu, then between the two by fv. With fu = 0.25
        // and fv = 0.5, the four corners weigh 0.375, 0.125, 0.375 and 0.125.
        return (z(c, r) * (1 - fu) + z(c + 1, r) * fu) * (1 - fv) +
               (z(c, r + 1) * (1 - fu) + z(c + 1, r + 1) * fu) * fv;
    }

  private:
    // The geotransform: [0] is the west edge, [1] the cell width, [3] the north edge, and [5] the
    // negative cell height.
    double t_[6] = {};
    int columns_ = 0;
    int rows_ = 0;
    std::vector<double> values_;
};

// Each test gets a directory of its own under the system's temporary directory. Inputs are written
// there, the tool writes out.gpkg there, and plots() and trenches() read its two layers back.
class MapRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // A parameterised test's name has the form "Test/Case". The slash is replaced so that the
        // name makes a single directory name.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = fs::temp_directory_path() / ("trench-map-test-" + name);
        // Clears anything left by an earlier run that stopped before TearDown, so old output
        // cannot pass for new.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // An empty layer leaves the choice of layer to the tool. The output always goes to out.gpkg in
    // the test's directory.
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
GridToWrite plane(double slopePct, double bearingDeg) {
    // The bearing becomes a unit vector with x east and y north. A bearing of 90 gives (1, 0) and
    // 180 gives (0, -1). At 5 % south, a point 10 m south of the centre projects 10 m onto (0, -1)
    // and lies at 300 - 0.05 * 10 = 299.5.
    const double b = bearingDeg * std::numbers::pi / 180;
    const Point down{std::sin(b), std::cos(b)};
    GridToWrite s;
    // The lambda captures by value, so it keeps `down` and `slopePct` after plane() returns.
    s.height = [=](double x, double y) -> std::optional<double> {
        return 300 - slopePct / 100 * ((x - kCentreX) * down.x + (y - kCentreY) * down.y);
    };
    return s;
}

// The same vector plane() uses, so the test's notion of downslope matches the model's.
Point downslopeOf(double bearingDeg) {
    const double b = bearingDeg * std::numbers::pi / 180;
    return {std::sin(b), std::cos(b)};
}

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double lineLength(const std::vector<Point>& line) {
    // The `i + 1 < size` test gives 0 for an empty line or a single point, without wrapping the
    // unsigned size.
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
    // ASSERT_NEAR returns from this helper at the first vertex off its contour, so one bad row
    // gives one message and not thousands, while the calling test goes on. number() throws if a
    // trench has no elevation_m.
    for (const Feature& t : trenches)
        for (const Point& p : t.line)
            ASSERT_NEAR(dem.at(p), t.number("elevation_m"), 0.01)
                << "plot " << t.text("plot") << " row " << t.text("row") << " at " << p.x << " " << p.y;
}

// Every trench inside its plot (a millimetre's grace for the rounding of coordinates).
void expectInsideTheirPlots(const std::vector<Feature>& trenches, const std::vector<Feature>& plots) {
    // Matches each trench to its plot by the "plot" text. The plot is grown by 1 mm before the
    // test, because vertices the tool puts on the boundary are rounded and a strict Contains would
    // reject them.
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
    // The 100 by 100 plot is turned to face downslope and centred on the grid. Half its diagonal
    // is about 70.7 m, so at any bearing it stays inside the 100 m each way the grid reaches from
    // the centre.
    const PlaneCase c = GetParam();
    writeDem(path("dem.tif"), plane(c.slopePct, c.bearingDeg));
    const Point down = downslopeOf(c.bearingDeg);
    writePlots(path("plots.gpkg"),
               {{.wkt = rectangle({kCentreX, kCentreY}, down, 100, 100), .texts = {{"plot", "A"}}}});
    const MapOutcome outcome = run(path("plots.gpkg"), path("dem.tif"));
    // Status 0 means every plot was designed; fileError says why otherwise.
    ASSERT_EQ(outcome.status, 0) << outcome.fileError;

    const auto plot = plots();
    ASSERT_EQ(plot.size(), 1u);
    const Feature& p = plot[0];
    EXPECT_EQ(p.text("error"), "");
    // The model's slope, measured over the plot, is within 0.005 points of the plane's. The slope
    // text the design took must read exactly as core::text writes the plane's slope.
    EXPECT_NEAR(p.number("dem_slope_pct"), c.slopePct, 0.005);
    EXPECT_EQ(p.text("slope_pct"), core::text(c.slopePct));
    EXPECT_EQ(p.text("plot_length_m"), "100");
    EXPECT_EQ(p.text("plot_width_m"), "100");
    // Adding 360 before fmod lets a bearing reported as -45 match 315: fmod(-45 - 315 + 360, 360)
    // = 0.
    EXPECT_NEAR(std::fmod(p.number("downslope_bearing_deg") - c.bearingDeg + 360, 360), 0, 0.1);

    const double interval = p.number("horizontal_interval_m");
    const int designRows = static_cast<int>(p.number("number_of_trenches"));
    auto rows = trenches();
    // Exactly one trench feature for each of the design's rows, and the plot's "rows" field
    // agrees.
    ASSERT_EQ(static_cast<int>(rows.size()), designRows);
    EXPECT_EQ(p.number("rows"), designRows);
    // Sorts by row number so that neighbours can be compared; the order of the layer itself is not
    // relied on.
    std::sort(rows.begin(), rows.end(),
              [](const Feature& a, const Feature& b) { return a.number("row") < b.number("row"); });

    const Sampler dem(path("dem.tif"));
    expectOnTheirContours(rows, dem);
    expectInsideTheirPlots(rows, plot);
    double total = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& line = rows[i].line;
        // Contours of a plane are straight, so every vertex must lie within 1 mm of the line
        // through the row's ends.
        EXPECT_LT(offStraight(line), 0.001) << "row " << i + 1;
        // The plot's side across the slope is 100 m, and on a plane each contour crosses the whole
        // of it.
        EXPECT_NEAR(lineLength(line), 100, 0.01) << "row " << i + 1;
        total += lineLength(line);
        if (i > 0) {
            // Each row runs square to `down`, so any of its points projects to the same distance
            // downslope, and the first vertex serves. Sorted by row number, a positive spacing
            // means that row numbers grow downslope; rows numbered upslope would give minus the
            // interval and fail.
            const double spacing = dot(line.front(), down) - dot(rows[i - 1].line.front(), down);
            EXPECT_NEAR(spacing, interval, interval * 0.01) << "between rows " << i << " and " << i + 1;
        }
    }
    EXPECT_NEAR(total, designRows * 100.0, designRows * 100.0 * 0.01);
    // The design's length is the plot's area over the interval: a whole number of rows is within half
    // a row of it.
    EXPECT_NEAR(total, p.number("trench_length_per_plot_m"), 100.0 / 2 + 0.01);
    // The length the output reports as laid is the length measured along its rows.
    EXPECT_NEAR(p.number("trench_length_laid_m"), total, 0.01);
}

// Staggered rows: pieces of the trench length with the gap between them, every second row shifted by
// half a period, on the contours and inside the plot.
TEST_P(OnAPlane, StaggeredPiecesHaveTheTrenchLengthAndTheGap) {
    const PlaneCase c = GetParam();
    writeDem(path("dem.tif"), plane(c.slopePct, c.bearingDeg));
    const Point down = downslopeOf(c.bearingDeg);
    // `down` turned a quarter turn, the same cross-slope direction rectangle() uses. It orders the
    // pieces within a row.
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
        // No width or depth is given for this plot, and the test expects a 0.45 m by 0.45 m
        // section: 3 m * 0.2025 m² = 0.6075 m³ a piece.
        EXPECT_NEAR(t.number("earthwork_m3"), length * 0.45 * 0.45, 0.001);
        byRow[static_cast<int>(t.number("row"))].push_back(&t);
    }
    EXPECT_EQ(plot[0].number("rows"), static_cast<double>(byRow.size()));
    // One row for each horizontal interval in the 60 m length, rounded. An interval of 8 m gives
    // 7.5 rows, and lround rounds that up to 8.
    EXPECT_EQ(byRow.size(), std::lround(60 / plot[0].number("horizontal_interval_m")));
    std::optional<double> previousPhase;
    for (auto& [row, inRow] : byRow) {
        // Puts each row's pieces in order across the slope by the position of their first vertex.
        std::sort(inRow.begin(), inRow.end(), [&](const Feature* a, const Feature* b) {
            return dot(a->line.front(), along) < dot(b->line.front(), along);
        });
        for (std::size_t i = 1; i < inRow.size(); ++i) {
            const Point end = inRow[i - 1]->line.back();
            const Point start = inRow[i]->line.front();
            // The gap is measured from one piece's last vertex to the next piece's first. It
            // therefore holds only when every piece runs in the direction the pieces are sorted
            // along.
            EXPECT_NEAR(std::hypot(start.x - end.x, start.y - end.y), gap, 0.01) << "row " << row;
        }
        // Positions are whole UTM coordinates projected onto `along`, and they are negative when
        // `along` points south or west. fmod keeps the sign, so a phase can be negative too.
        const double phase = std::fmod(dot(inRow.front()->line.front(), along), period);
        if (previousPhase) {
            // Adding two periods makes the difference positive before fmod. With a period of 5.5,
            // a phase of -1 after -3.75 gives fmod(-1 + 3.75 + 11, 5.5) = 2.75, half a period. A
            // shift of half a period either way gives the same 2.75.
            const double shift = std::fmod(phase - *previousPhase + 2 * period, period);
            EXPECT_NEAR(shift, period / 2, 0.01) << "row " << row << " is not shifted by half a period";
        }
        previousPhase = phase;
    }
}

// Two bearings along an axis, one off both axes, and one whose cross-slope direction points
// south-west. Each case's name becomes the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Planes, OnAPlane,
                         ::testing::Values(PlaneCase{"FivePercentSouth", 5, 180},
                                           PlaneCase{"TwelvePercentEast", 12, 90},
                                           PlaneCase{"EightPercentSouthEastByEast", 8, 117.5},
                                           PlaneCase{"ThreePercentNorthWest", 3, 315}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- on a cone: rows are circles -------------------------------------------------------------------

TEST_F(MapRun, OnAConeTheRowsAreCircles) {
    // The ground falls 0.2 m for every metre away from the 200 m peak at the centre, so its
    // contours are circles around the centre.
    const double fall = 0.2; // 20 % all round
    GridToWrite cone;
    cone.height = [=](double x, double y) -> std::optional<double> {
        return 200 - fall * std::hypot(x - kCentreX, y - kCentreY);
    };
    writeDem(path("dem.tif"), cone);
    // The 72 sides of the plot keep 60 * cos(2.5°), about 59.94 m, from the centre, so a row of
    // radius under 59 m fits wholly inside.
    writePlots(path("plots.gpkg"), {{.wkt = circle({kCentreX, kCentreY}, 60), .texts = {{"plot", "hill"}}}});
    const MapOutcome outcome = run(path("plots.gpkg"), path("dem.tif"));
    ASSERT_EQ(outcome.status, 0) << outcome.fileError;
    const auto plot = plots();
    ASSERT_EQ(plot[0].text("error"), "");
    EXPECT_NEAR(plot[0].number("dem_slope_pct"), 20, 0.1);
    const double interval = plot[0].number("horizontal_interval_m");
    auto rows = trenches();
    // With an interval of a few metres, a 60 m radius holds more than ten rows.
    ASSERT_GT(rows.size(), 10u);
    const Sampler dem(path("dem.tif"));
    expectOnTheirContours(rows, dem);
    expectInsideTheirPlots(rows, plot);

    std::vector<double> radii;
    for (const Feature& t : rows) {
        double low = 1e9, high = 0, sum = 0;
        for (const Point& p : t.line) {
            const double r = std::hypot(p.x - kCentreX, p.y - kCentreY);
            low = std::min(low, r);
            high = std::max(high, r);
            sum += r;
        }
        // The row's radius is the mean distance of its vertices from the peak.
        const double radius = sum / static_cast<double>(t.line.size());
        // Inside the plot's inscribed circle a row goes all the way round, back to its start.
        if (radius < 59) {
            // The first and last vertices must coincide to 1e-6 m.
            EXPECT_NEAR(std::hypot(t.line.front().x - t.line.back().x, t.line.front().y - t.line.back().y), 0,
                        1e-6)
                << "row " << t.text("row") << " of radius " << radius << " is not closed";
        }
        // Rows within 10 m of the peak are left out of the roundness check here and out of the
        // spacing check below.
        if (radius > 10) {
            EXPECT_LT(high - low, 0.02)
                << "row " << t.text("row") << " of radius " << radius << " is no circle";
        }
        radii.push_back(radius);
    }
    std::sort(radii.begin(), radii.end());
    for (std::size_t i = 1; i < radii.size(); ++i)
        if (radii[i - 1] > 10) {
            // On a uniform 20 % fall, neighbouring circles must lie one horizontal interval apart,
            // to 1 %.
            EXPECT_NEAR(radii[i] - radii[i - 1], interval, interval * 0.01)
                << "between radii " << radii[i - 1] << " and " << radii[i];
        }
}

// --- on uneven ground -------------------------------------------------------------------------------

// Hills and hollows with saddles between them, a plot with a hole: every vertex of every trench still
// lies on its contour within a centimetre and inside the plot, and staggered pieces keep their length
// along curved rows.
TEST_F(MapRun, OnUnevenGroundEveryVertexIsOnItsContour) {
    GridToWrite wavy;
    // A 6 % rise to the north, with bumps of up to 2.5 m whose wavelengths are 2π * 7, about 44 m,
    // east–west and 2π * 9, about 56.5 m, north–south.
    wavy.height = [](double x, double y) -> std::optional<double> {
        return 300 + 0.06 * (y - kCentreY) +
               2.5 * std::sin((x - kCentreX) / 7) * std::cos((y - kCentreY) / 9);
    };
    writeDem(path("dem.tif"), wavy);
    // A quadrilateral with a 40 m square hole around the centre. Both rings are closed by
    // repeating their first point.
    const std::string withHole =
        "POLYGON ((500030 2000030,500170 2000040,500160 2000170,500040 2000160,500030 2000030),"
        "(500080 2000080,500120 2000080,500120 2000120,500080 2000120,500080 2000080))";
    writePlots(path("plots.gpkg"),
               {{.wkt = withHole, .texts = {{"plot", "continuous"}}},
                {.wkt = rectangle({500100, 2000100}, {0, -1}, 30, 30),
                 .texts = {{"plot", "staggered"}, {"layout", "staggered"}, {"cost_rs_per_m3", "100"}}}});
    ASSERT_EQ(run(path("plots.gpkg"), path("dem.tif")).status, 0);
    const auto out = plots();
    const auto laid = trenches();
    ASSERT_GT(laid.size(), 50u);
    const Sampler dem(path("dem.tif"));
    expectOnTheirContours(laid, dem);
    expectInsideTheirPlots(laid, out);
    int pieces = 0;
    for (const Feature& t : laid)
        if (t.text("plot") == "staggered") {
            // Its pieces are 2 m each, measured along their vertices, so a piece that bends with
            // its row still counts its length along the bend.
            EXPECT_NEAR(lineLength(t.line), 2, 0.01);
            ++pieces;
        }
    EXPECT_GT(pieces, 10);
}

// --- plots the model cannot carry --------------------------------------------------------------------

TEST_F(MapRun, PlotsTheModelCannotCarryAreRefusedByNameAndTheRestGoOn) {
    GridToWrite s = plane(5, 180);
    // The plane's function is copied out first, so that the replacement, which captures by value,
    // can call it.
    const auto tilted = s.height;
    s.height = [=](double x, double y) -> std::optional<double> {
        // The model has no data in a 20 m square north-east of the centre: cell centres 500150.5
        // to 500169.5 east and 2000150.5 to 2000169.5 north.
        if (x > 500150 && x < 500170 && y > 2000150 && y < 2000170)
            return std::nullopt;
        return tilted(x, y);
    };
    writeDem(path("dem.tif"), s);
    const Point south{0, -1};
    struct Refused {
        std::string name, wkt, why;
        std::map<std::string, std::string> texts{};
    };
    // Each refused plot, and text its error must contain. "over no-data" spans 2000120 to 2000160
    // north and so reaches the hole. "beside the model" lies wholly east of the 500200 edge. "half
    // off the model" crosses that edge. "over the corner" is centred on the north-west corner. In
    // the last case a typed slope of 0.001 % gives a vertical interval of 0.0000331 m, and the
    // model's 5 % over 30 m is 1.5 m of relief: 1.5 / 0.0000331 is 45317 rows.
    const std::vector<Refused> refused = {
        {"over no-data", rectangle({500160, 2000140}, south, 40, 40), "no data under part of the plot"},
        {"beside the model", rectangle({500300, 2000100}, south, 40, 40), "lies outside the elevation model"},
        {"half off the model", rectangle({500190, 2000050}, south, 40, 40),
         "lies partly outside the elevation model"},
        {"over the corner", rectangle({500000, 2000200}, south, 20, 20),
         "lies partly outside the elevation model"},
        {"bow tie", "POLYGON ((500020 2000020,500040 2000040,500040 2000020,500020 2000040,500020 2000020))",
         "not valid"},
        {"a well", "POINT (500100 2000100)", "is a Point, not a polygon"},
        {"typo", rectangle({500060, 2000140}, south, 30, 30), "Rainfall", {{"rainfall_mm", "12o"}}},
        {"steep for its interval",
         rectangle({500110, 2000140}, south, 30, 30),
         "45317 rows, more than 20000: its relief is too high for a vertical interval of 0.0000331 m",
         {{"slope_pct", "0.001"}}},
    };
    // The one plot expected to succeed, placed south-west of the centre, inside the model and away
    // from the hole.
    std::vector<PlotToWrite> plotsToWrite{
        {.wkt = rectangle({500050, 2000050}, south, 40, 40), .texts = {{"plot", "good"}}}};
    for (const Refused& r : refused) {
        // The refused case's own texts come first, and then its name is set as the plot's name.
        PlotToWrite p{.wkt = r.wkt, .texts = r.texts};
        p.texts["plot"] = r.name;
        plotsToWrite.push_back(p);
    }
    writePlots(path("plots.gpkg"), plotsToWrite);
    const MapOutcome outcome = run(path("plots.gpkg"), path("dem.tif"));
    // One plot failing, or more, gives kSomePlotFailed. The counts cover every plot written and
    // each refused one.
    EXPECT_EQ(outcome.status, tools::map::kSomePlotFailed);
    EXPECT_EQ(outcome.plots, static_cast<std::int64_t>(plotsToWrite.size()));
    EXPECT_EQ(outcome.failedPlots, static_cast<std::int64_t>(refused.size()));

    const auto out = plots();
    ASSERT_EQ(out.size(), plotsToWrite.size());
    const auto laid = trenches();
    auto trenchesOf = [&](const std::string& name) {
        return std::count_if(laid.begin(), laid.end(),
                             [&](const Feature& t) { return t.text("plot") == name; });
    };
    auto plotNamed = [&](const std::string& name) -> const Feature& {
        return *std::find_if(out.begin(), out.end(),
                             [&](const Feature& p) { return p.text("plot") == name; });
    };
    EXPECT_EQ(plotNamed("good").text("error"), "");
    EXPECT_GT(trenchesOf("good"), 0);
    for (const Refused& r : refused) {
        const Feature& p = plotNamed(r.name);
        EXPECT_NE(p.text("error").find(r.why), std::string::npos) << r.name << ": " << p.text("error");
        EXPECT_EQ(trenchesOf(r.name), 0) << r.name;
        // A refused plot carries no design figures, only its error.
        EXPECT_EQ(p.numbers.count("horizontal_interval_m"), 0u) << r.name << " has figures";
    }
}

// Flat ground has no contours to lay trenches along: the plot says so rather than showing no rows,
// whether the slope comes from the model or is typed.
TEST_F(MapRun, APlotOnFlatGroundIsToldThatItHasNoContours) {
    // Flat ground at 300 m. Both plots must give a reason, including the one whose slope is typed
    // as 5 %, and the run reports kSomePlotFailed although no plot succeeded.
    writeDem(path("dem.tif"), plane(0, 180));
    const Point south{0, -1};
    writePlots(path("plots.gpkg"),
               {{.wkt = rectangle({500050, 2000050}, south, 40, 40), .texts = {{"plot", "flat"}}},
                {.wkt = rectangle({500120, 2000120}, south, 40, 40),
                 .texts = {{"plot", "typed slope"}, {"slope_pct", "5"}}}});
    const MapOutcome outcome = run(path("plots.gpkg"), path("dem.tif"));
    EXPECT_EQ(outcome.status, tools::map::kSomePlotFailed);
    const auto out = plots();
    ASSERT_EQ(out.size(), 2u);
    for (const Feature& p : out)
        EXPECT_FALSE(p.text("error").empty()) << p.text("plot") << " shows no reason for its missing rows";
    EXPECT_TRUE(trenches().empty());
}

// --- coordinate systems and files ---------------------------------------------------------------------

// A layer in longitude and latitude is laid on a model in UTM metres: its plots land where they are.
TEST_F(MapRun, PlotsInGeographicCoordinatesAreTransformedToTheModels) {
    writeDem(path("dem.tif"), plane(5, 180));
    const std::string utm = rectangle({kCentreX, kCentreY}, {0, -1}, 100, 100);
    // OAMS_TRADITIONAL_GIS_ORDER keeps x as easting or longitude, so EPSG:4326 is written
    // longitude first rather than in its latitude-first axis order.
    OGRSpatialReference from, to;
    from.importFromEPSG(32643);
    to.importFromEPSG(4326);
    from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    to.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRGeometry* g = nullptr;
    OGRGeometryFactory::createFromWkt(utm.c_str(), &from, &g);
    // A copy of the UTM outline is kept before transformTo changes g in place. It is what the
    // output plot is compared against.
    const std::unique_ptr<OGRGeometry> inUtm(g->clone());
    ASSERT_EQ(g->transformTo(&to), OGRERR_NONE);
    char* wkt = nullptr;
    g->exportToWkt(&wkt);
    const std::string lonLat = wkt;
    CPLFree(wkt);
    OGRGeometryFactory::destroyGeometry(g);
    // stod reads the first number after "((". A longitude is under 180, while an easting would be
    // about 500000, so this proves the outline is now in degrees.
    ASSERT_LT(std::abs(std::stod(lonLat.substr(lonLat.find("((") + 2))), 180) << lonLat;
    writePlots(path("plots.geojson"), {{.wkt = lonLat, .texts = {{"plot", "A"}}}}, 4326, "GeoJSON");

    const MapOutcome outcome = run(path("plots.geojson"), path("dem.tif"));
    ASSERT_EQ(outcome.status, 0) << outcome.fileError;
    const auto out = plots();
    ASSERT_EQ(out[0].text("error"), "");
    EXPECT_NEAR(out[0].number("area_m2"), 10000, 1);
    // The area where the output plot and the UTM outline differ must be under 1 m² out of 10000
    // m².
    const std::unique_ptr<OGRGeometry> gap(out[0].geometry->SymDifference(inUtm.get()));
    EXPECT_LT(gap->toMultiPolygon()->get_Area(), 1.0) << "the plot did not land where it lies";
    EXPECT_EQ(out[0].number("rows"), out[0].number("number_of_trenches"));
    expectInsideTheirPlots(trenches(), out);
}

// A Shapefile cuts column names to ten characters ("rainfall_m"), and a KML placemark carries its
// name in "Name": both are read as the plot's inputs and name.
TEST_F(MapRun, AShapefilesCutNamesAndAPlacemarksNameAreRead) {
    writeDem(path("dem.tif"), plane(5, 180));
    // A Shapefile keeps ten characters of a column name: "rainfall_m", "plot_width" and
    // "cost_rs_pe" stand for rainfall_mm, plot_width_m and cost_rs_per_m3. "village" is no input,
    // and "Name" supplies the plot's name.
    writePlots(path("plots.shp"),
               {{.wkt = rectangle({kCentreX, kCentreY}, {0, -1}, 60, 60),
                 .texts = {{"Name", "north plot"}, {"layout", "staggered"}},
                 .numbers = {{"rainfall_m", 150}, {"plot_width", 45}, {"cost_rs_pe", 90}, {"village", 7}}}},
               32643, "ESRI Shapefile", "plots");
    const MapOutcome outcome = run(path("plots.shp"), path("dem.tif"));
    ASSERT_EQ(outcome.status, 0) << outcome.fileError;
    const auto out = plots();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text("plot"), "north plot");
    EXPECT_EQ(out[0].text("rainfall_mm"), "150");
    EXPECT_EQ(out[0].text("plot_width_m"), "45");
    EXPECT_EQ(out[0].text("cost_rs_per_m3"), "90");
    EXPECT_EQ(out[0].text("layout"), "staggered");
    EXPECT_EQ(out[0].text("village"), "7") << "a column of the user's own is copied";
    // The input is copied under its full name only, with no second field under its cut name.
    EXPECT_EQ(out[0].texts.count("rainfall_m"), 0u) << "an input column is not copied under its cut name";
    for (const Feature& t : trenches())
        EXPECT_EQ(t.text("plot"), "north plot");
}

struct FileCase {
    const char* name;
    int demEpsg;       // the model's coordinate system
    const char* layer; // --layer
    const char* why;   // what the run says
};

class RefusedFiles : public MapRun, public ::testing::WithParamInterface<FileCase> {};

// A model in degrees, or a file of several layers without the plots' named, stops the run with
// status 2 before any plot, and leaves an earlier output as it was.
TEST_P(RefusedFiles, StopTheRunAndKeepTheOutput) {
    const FileCase c = GetParam();
    GridToWrite s = plane(5, 180);
    // A grid in degrees is moved to 77 E, 20 N with cells of 0.0001 degree, so it lies on real
    // longitude and latitude.
    if (c.demEpsg == 4326) {
        s.west = 77;
        s.north = 20;
        s.cell = 0.0001;
    }
    s.epsg = c.demEpsg;
    writeDem(path("dem.tif"), s);
    writePlots(path("plots.gpkg"), {{.wkt = rectangle({kCentreX, kCentreY}, {0, -1}, 50, 50)}});
    // two.gpkg gets a layer "fields" here and a layer "roads" below, so it holds two layers and
    // neither is named plots.
    writePlots(path("two.gpkg"), {{.wkt = rectangle({kCentreX, kCentreY}, {0, -1}, 50, 50)}}, 32643, "GPKG",
               "fields");
    {
        // The block closes the dataset, so the new layer is on disk before the tool opens the
        // file.
        GDALDatasetUniquePtr two(
            GDALDataset::Open(path("two.gpkg").c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE));
        two->CreateLayer("roads", nullptr, wkbLineString, nullptr);
    }
    {
        // out.gpkg is plain text, and the test checks it survives a refused run unchanged.
        std::ofstream earlier(path("out.gpkg"));
        earlier << "an earlier output";
    }
    // Only the case with no layer named and a UTM model reads two.gpkg. The degrees case and
    // "parcels" read the single-layer plots.gpkg.
    const MapOutcome outcome =
        run(path(std::string(c.layer).empty() && c.demEpsg != 4326 ? "two.gpkg" : "plots.gpkg"),
            path("dem.tif"), c.layer);
    EXPECT_EQ(outcome.status, tools::map::kUnreadableFile);
    EXPECT_NE(outcome.fileError.find(c.why), std::string::npos) << outcome.fileError;
    std::ifstream earlier(path("out.gpkg"));
    std::string text;
    std::getline(earlier, text);
    EXPECT_EQ(text, "an earlier output");
    // No file whose name contains "partial" may remain in the test's directory after the refusal.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().string().find("partial"), std::string::npos)
            << "left behind: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFiles,
    ::testing::Values(FileCase{"ModelInDegrees", 4326, "", "reproject"},
                      FileCase{"SeveralLayersNoneNamed", 32643, "", "name the plots' layer with --layer"},
                      FileCase{"NoSuchLayer", 32643, "parcels", "holds no layer named parcels"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the figures are the window's ----------------------------------------------------------------------

// Each plot's figures, advice, status and warnings are what the design window shows for the layer's
// attributes (in any letter case) and the slope, length and width the model gave where the layer gave
// none; a slope the layer gives is the one the design and the rows take.
TEST_F(MapRun, FiguresAreTheWindowsForTheSameInputs) {
    // A 6.5 % plane falling towards 200°, shared by four plots whose attribute names differ in
    // letter case, some given as text and some as numbers.
    writeDem(path("dem.tif"), plane(6.5, 200));
    const Point down = downslopeOf(200);
    const std::vector<PlotToWrite> plotsToWrite = {
        {.wkt = rectangle({500060, 2000060}, down, 50, 70),
         .texts = {{"plot", "trapezoid"}, {"SECTION", "Trapezoidal"}, {"Soil", "other"}},
         .numbers = {{"rainfall_mm", 150}, {"cn2", 70}}},
        {.wkt = rectangle({500140, 2000060}, down, 60, 40),
         .texts = {{"plot", "staggered"}, {"layout", "staggered"}, {"SECTION", "trapezoidal"}},
         .numbers = {{"cost_rs_per_m3", 80}, {"Percent_Trapped", 80}, {"plant_spacing_m", 10}}},
        {.wkt = rectangle({500060, 2000140}, down, 50, 50),
         .texts = {{"plot", "typed slope"}, {"slope_pct", "7"}, {"plot_width_m", "45"}},
         .numbers = {{"depth_cm", 30}}},
        {.wkt = rectangle({500140, 2000140}, down, 50, 50),
         .texts = {{"plot", "wide"}},
         .numbers = {{"width_cm", 70}, {"soil_depth_cm", 60}}},
    };
    writePlots(path("plots.gpkg"), plotsToWrite);
    const MapOutcome outcome = run(path("plots.gpkg"), path("dem.tif"));
    // Accepts status 0 or 1; each plot's error is compared with the window's below.
    ASSERT_LE(outcome.status, 1) << outcome.fileError;
    const auto out = plots();
    ASSERT_EQ(out.size(), plotsToWrite.size());
    for (std::size_t i = 0; i < plotsToWrite.size(); ++i) {
        const PlotToWrite& written = plotsToWrite[i];
        // Output plots are matched to the written ones by position, so the output must keep the
        // layer's order.
        const Feature& p = out[i];
        tools::batch::PlotInputs inputs;
        // Builds the window's inputs from the same attributes. Numbers become the text core::text
        // writes, as the window would receive them typed.
        for (const auto& [name, value] : written.texts)
            inputs[*tools::batch::inputColumnNamed(name)] = value;
        for (const auto& [name, value] : written.numbers)
            inputs[*tools::batch::inputColumnNamed(name)] = core::text(value);
        using tools::batch::InputColumn;
        // Slope, length and width the layer does not give are taken from the figures the model
        // gave the plot. "typed slope" gives its slope and width, so only its length comes from
        // dem_length_m.
        const std::pair<InputColumn, const char*> derived[] = {{InputColumn::SlopePct, "dem_slope_pct"},
                                                               {InputColumn::PlotLengthM, "dem_length_m"},
                                                               {InputColumn::PlotWidthM, "dem_width_m"}};
        for (const auto& [column, field] : derived)
            if (!inputs[column])
                inputs[column] = core::text(p.number(field));
        // The design window's own computation for these inputs.
        const tools::batch::PlotResult window = tools::batch::designPlot(inputs);
        const std::string name = written.texts.at("plot");
        EXPECT_EQ(p.text("error"), window.error) << name;
        // A figure the window leaves blank must be absent from the output, and a shown one must
        // equal, exactly, the number its text parses to.
        for (const tools::batch::Column* c : tools::batch::kFigureColumns) {
            const std::string& shown = window[*c->figure];
            if (shown.empty())
                EXPECT_EQ(p.numbers.count(std::string(c->name)), 0u) << name << " " << c->name;
            else
                EXPECT_EQ(p.number(std::string(c->name)), *core::num(shown)) << name << " " << c->name;
        }
        EXPECT_EQ(p.text("advice"), window.advice) << name;
        EXPECT_EQ(p.text("status"), window.status) << name;
        std::string warnings;
        for (const auto& w : window.warnings)
            warnings += (warnings.empty() ? "" : " | ") + w;
        EXPECT_EQ(p.text("warnings"), warnings) << name;
        if (window.error.empty()) {
            // The vertical interval is the horizontal interval times the slope: 10 m at 7 % gives
            // 0.7 m.
            EXPECT_NEAR(p.number("contour_interval_m"),
                        p.number("horizontal_interval_m") * *core::num(p.text("slope_pct")) / 100, 1e-4)
                << name;
        }
    }
    EXPECT_EQ(out[2].text("slope_pct"), "7");
    EXPECT_EQ(out[2].text("plot_width_m"), "45");
    // The staggered trapezoidal panel's own start text for plants 10 m apart (10 / 4).
    EXPECT_EQ(out[1].text("gap_m"), "2.5");
    EXPECT_EQ(out[1].text("trench_length_m"), "2.5");
    // The trapezoidal plot gave no top width, and the test expects 60 cm.
    EXPECT_EQ(out[0].text("top_width_cm"), "60");
    EXPECT_EQ(out[3].text("soil_depth_cm"), "60") << "the soil depth as the layer gives it";

    const auto laid = trenches();
    const Sampler dem(path("dem.tif"));
    expectOnTheirContours(laid, dem);
    expectInsideTheirPlots(laid, out);
    for (const Feature& t : laid)
        if (t.text("plot") == "trapezoid") {
            EXPECT_EQ(t.text("section"), "trapezoidal");
            // A trapezoid 60 cm across the top, 45 cm across the bottom and 45 cm deep: (60 + 45)
            // / 2 * 45 = 2362.5 cm², or 0.23625 m³ for each metre of trench. The section is
            // written in lower case although the layer gave "Trapezoidal".
            EXPECT_NEAR(t.number("earthwork_m3"), t.number("length_m") * (60 + 45) / 2 * 45 / 10000, 0.002);
        }
}

// A GIS finds the default style of each layer in the GeoPackage's layer_styles table.
TEST_F(MapRun, TheOutputCarriesADefaultStyleForEachLayer) {
    writeDem(path("dem.tif"), plane(5, 180));
    writePlots(path("plots.gpkg"), {{.wkt = rectangle({kCentreX, kCentreY}, {0, -1}, 30, 30)}});
    ASSERT_EQ(run(path("plots.gpkg"), path("dem.tif")).status, 0);
    // layer_styles has no geometry, and readLayer reads it as a table all the same. It must hold
    // two rows, the plots' first.
    const auto styles = readLayer(path("out.gpkg"), "layer_styles");
    ASSERT_EQ(styles.size(), 2u);
    for (const Feature& s : styles) {
        EXPECT_EQ(s.number("useAsDefault"), 1);
        EXPECT_EQ(s.text("f_geometry_column"), "geom");
        EXPECT_NE(s.text("styleQML").find("<renderer-v2"), std::string::npos);
        EXPECT_NE(s.text("styleSLD").find("<StyledLayerDescriptor"), std::string::npos);
    }
    EXPECT_EQ(styles[0].text("f_table_name"), "plots");
    EXPECT_EQ(styles[1].text("f_table_name"), "trenches");
    EXPECT_NE(styles[1].text("styleQML").find("SimpleLine"), std::string::npos);
    GDALDatasetUniquePtr out(GDALDataset::Open(path("out.gpkg").c_str(), GDAL_OF_VECTOR));
    // The trenches layer's geometry column is "geom", the column its style names.
    EXPECT_STREQ(out->GetLayerByName("trenches")->GetGeometryColumn(), "geom");
}

// --- the manual's example --------------------------------------------------------------------------

// The chapter's example table, one column a plot: each plot's texts by the names of the rows.
std::vector<std::map<std::string, std::string>> chapterTable(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::map<std::string, std::string>> plots;
    // Takes the text between '>' and "</t" for each "<t" on the line, so <th> and <td> cells alike
    // are collected, in order.
    auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        for (std::size_t at = line.find("<t"); at != std::string::npos; at = line.find("<t", at)) {
            const std::size_t from = line.find('>', at) + 1;
            const std::size_t to = line.find("</t", from);
            out.push_back(line.substr(from, to - from));
            at = to + 3;
        }
        return out;
    };
    for (std::string line; std::getline(in, line);) {
        // rfind at position 0 tests whether the line starts with the prefix. Only rows that open
        // with a heading cell are read.
        if (line.rfind("<tr><th>", 0) != 0)
            continue;
        // Dropping "<tr>" leaves the heading cell as the row's first cell, which names the row.
        const auto row = cells(line.substr(4));
        // The "plot" row fixes the number of plots as its cells less the heading. Rows before it
        // fill nothing, because plots is still empty. For
        // "<tr><th>plot</th><td>A</td><td>B</td></tr>", there are two plots, and plots[0]["plot"]
        // is "A".
        if (row.front() == "plot")
            plots.resize(row.size() - 1);
        for (std::size_t i = 1; i < row.size() && i <= plots.size(); ++i)
            plots[i - 1][row.front()] = row[i];
    }
    return plots;
}

// The example of the chapter "Plots from a GIS": every plot designed and laid out on its contours,
// inside the plot, and the chapter's table is the output's.
TEST_F(MapRun, TheManualsExampleIsTheToolsOutput) {
    std::string why;
    // Writes the example's plots and model into the test's directory; `why` holds the reason when
    // it cannot.
    ASSERT_TRUE(tools::map::writeExample(dir_.string(), why)) << why;
    const MapOutcome outcome = run(path(tools::map::kExamplePlots), path(tools::map::kExampleDem));
    ASSERT_EQ(outcome.status, 0) << outcome.fileError;
    const auto out = plots();
    const auto laid = trenches();
    const Sampler dem(path(tools::map::kExampleDem));
    expectOnTheirContours(laid, dem);
    expectInsideTheirPlots(laid, out);

    // TRENCH_MAP_CHAPTER names the chapter's file. Every cell of its table must equal the output's
    // text for that plot and column, with the chapter's plots in the output's order.
    const auto table = chapterTable(TRENCH_MAP_CHAPTER);
    ASSERT_EQ(table.size(), out.size()) << "the chapter's table has a row a plot";
    for (std::size_t i = 0; i < table.size(); ++i)
        for (const auto& [name, text] : table[i])
            EXPECT_EQ(out[i].text(name), text) << "plot " << table[i].at("plot") << ", column " << name;
}

} // namespace
