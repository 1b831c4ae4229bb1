#include "tools/trench-map/trench_layout.h"

#include "core/numbers.h"

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace tools::map {
namespace {

using Line = std::vector<Point>;

// Parts shorter than this are slivers of the clipping, not trenches.
constexpr double kShortestPartM = 0.01;

// A number for GDAL's options, to the last digit.
std::string number(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The window as a raster in memory, for GDAL's contour generator.
GDALDatasetUniquePtr rasterOf(const DemWindow& w) {
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
    GDALDatasetUniquePtr raster(memory->Create("", w.columns, w.rows, 1, GDT_Float64, nullptr));
    double transform[6] = {w.west, w.cellWidth, 0, w.north, 0, -w.cellHeight};
    raster->SetGeoTransform(transform);
    GDALRasterBand* band = raster->GetRasterBand(1);
    if (w.noData)
        band->SetNoDataValue(*w.noData);
    if (band->RasterIO(GF_Write, 0, 0, w.columns, w.rows, const_cast<double*>(w.values.data()), w.columns,
                       w.rows, GDT_Float64, 0, 0, nullptr) != CE_None)
        return nullptr;
    return raster;
}

void addLines(const OGRGeometry* g, std::vector<Line>& lines) {
    if (!g)
        return;
    switch (wkbFlatten(g->getGeometryType())) {
    case wkbLineString: {
        const OGRLineString* ls = g->toLineString();
        Line line;
        line.reserve(static_cast<std::size_t>(ls->getNumPoints()));
        for (int i = 0; i < ls->getNumPoints(); ++i)
            line.push_back({ls->getX(i), ls->getY(i)});
        if (line.size() >= 2)
            lines.push_back(std::move(line));
        break;
    }
    case wkbMultiLineString:
    case wkbGeometryCollection:
        for (const OGRGeometry* part : *g->toGeometryCollection())
            addLines(part, lines);
        break;
    default: break; // a point where a contour only touches the plot
    }
}

bool samePoint(Point a, Point b) {
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}

// The clipping may hand a row back in pieces that meet end to end: they are one trench line.
std::vector<Line> joined(std::vector<Line> parts) {
    std::vector<Line> lines;
    while (!parts.empty()) {
        Line line = std::move(parts.back());
        parts.pop_back();
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                Line& p = parts[i];
                if (samePoint(line.back(), p.front()))
                    line.insert(line.end(), p.begin() + 1, p.end());
                else if (samePoint(line.back(), p.back()))
                    line.insert(line.end(), p.rbegin() + 1, p.rend());
                else if (samePoint(line.front(), p.back()))
                    line.insert(line.begin(), p.begin(), p.end() - 1);
                else if (samePoint(line.front(), p.front()))
                    line.insert(line.begin(), p.rbegin(), p.rend() - 1);
                else
                    continue;
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
                grew = true;
                break;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// A point moved toward the bilinear surface's contour at `level` by a few Newton steps: `step` gives
// the move that takes the point's height `off` above the level back to it on the slope `g`, or none
// where the slope gives no usable move. None where the model has no data on the way, or where the
// point would move more than half a cell: that is another stretch of the contour.
template <class Step> std::optional<Point> towardLevel(const DemWindow& w, Point p, double level, Step step) {
    const double farthest = std::min(w.cellWidth, w.cellHeight) / 2;
    const Point start = p;
    for (int i = 0; i < 4; ++i) {
        const auto z = w.elevation(p);
        const auto g = w.gradient(p);
        if (!z || !g)
            return std::nullopt;
        const double off = *z - level;
        if (std::abs(off) < 1e-6)
            break;
        const std::optional<Point> move = step(*g, off);
        if (!move)
            break;
        p = {p.x - move->x, p.y - move->y};
    }
    if (!(std::hypot(p.x - start.x, p.y - start.y) <= farthest)) // a move that is no number too
        return std::nullopt;
    return p;
}

// A point moved onto the contour at `level`, along the slope: the clipping puts points on the
// straight chord between two sides of a cell, a hair off the curved contour.
Point onLevel(const DemWindow& w, Point p, double level) {
    const auto alongSlope = [](Point g, double off) -> std::optional<Point> {
        const double g2 = g.x * g.x + g.y * g.y;
        if (g2 < 1e-12)
            return std::nullopt;
        return Point{off * g.x / g2, off * g.y / g2};
    };
    return towardLevel(w, p, level, alongSlope).value_or(p);
}

// The contours of every row's level in the window, by row; rows outside 1..rowCount are left out.
std::variant<std::map<int, std::vector<Line>>, std::string> contours(const DemWindow& w, double firstLevel,
                                                                     double interval, int rowCount) {
    const GDALDatasetUniquePtr raster = rasterOf(w);
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("Memory");
    const GDALDatasetUniquePtr vectors(memory->Create("", 0, 0, 0, GDT_Unknown, nullptr));
    if (!raster || !vectors)
        return std::string("no room in memory for the plot's contours");
    OGRLayer* layer = vectors->CreateLayer("contours", nullptr, wkbLineString, nullptr);
    OGRFieldDefn level("level", OFTReal);
    layer->CreateField(&level);
    const std::string base = "LEVEL_BASE=" + number(firstLevel);
    const std::string step = "LEVEL_INTERVAL=" + number(interval);
    const std::string noData = w.noData ? "NODATA=" + number(*w.noData) : std::string();
    std::vector<const char*> options{"ELEV_FIELD=0", base.c_str(), step.c_str()};
    if (w.noData)
        options.push_back(noData.c_str());
    options.push_back(nullptr);
    CPLErrorReset();
    if (GDALContourGenerateEx(raster->GetRasterBand(1), layer, options.data(), nullptr, nullptr) != CE_None)
        return std::string("the contours could not be drawn: ") + CPLGetLastErrorMsg();

    std::map<int, std::vector<Line>> byRow;
    layer->ResetReading();
    for (const auto& feature : *layer) {
        const double z = feature->GetFieldAsDouble(0);
        const int row = static_cast<int>(std::lround((firstLevel - z) / interval)) + 1;
        if (row >= 1 && row <= rowCount)
            addLines(feature->GetGeometryRef(), byRow[row]);
    }
    return byRow;
}

// An edge of the plot's rings with its box, to pass over quickly the edges a segment cannot meet.
struct Edge {
    Point a, b;
    double minX, maxX, minY, maxY;
};

std::vector<Edge> edgesOf(const std::vector<Ring>& rings) {
    std::vector<Edge> edges;
    for (const Ring& ring : rings)
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
            const Point a = ring[i];
            const Point b = ring[i + 1];
            edges.push_back(
                {a, b, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)});
        }
    return edges;
}

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// The parts of a line inside the plot: each segment is cut where it crosses an edge, and a piece is
// kept when its middle lies inside; pieces that meet go on as one part.
void clipLine(const Line& line, const std::vector<Ring>& rings, const std::vector<Edge>& edges,
              std::vector<Line>& parts) {
    Line current;
    std::vector<double> cuts;
    auto close = [&] {
        if (current.size() >= 2)
            parts.push_back(std::move(current));
        current.clear();
    };
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Point a = line[i];
        const Point b = line[i + 1];
        const Point r{b.x - a.x, b.y - a.y};
        cuts.assign({0.0, 1.0});
        const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
        const double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
        for (const Edge& e : edges) {
            if (e.maxX < minX || e.minX > maxX || e.maxY < minY || e.minY > maxY)
                continue;
            const Point s{e.b.x - e.a.x, e.b.y - e.a.y};
            const double denominator = cross(r, s);
            if (denominator == 0)
                continue; // along the edge: the pieces' middles decide
            const Point ac{e.a.x - a.x, e.a.y - a.y};
            const double t = cross(ac, s) / denominator;
            const double u = cross(ac, r) / denominator;
            if (t > 0 && t < 1 && u >= 0 && u <= 1)
                cuts.push_back(t);
        }
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const double t0 = cuts[k];
            const double t1 = cuts[k + 1];
            if (t1 - t0 < 1e-12)
                continue;
            const double mid = (t0 + t1) / 2;
            if (!inside(rings, {a.x + mid * r.x, a.y + mid * r.y})) {
                close();
                continue;
            }
            const Point from = t0 == 0 ? a : Point{a.x + t0 * r.x, a.y + t0 * r.y};
            const Point to = t1 == 1 ? b : Point{a.x + t1 * r.x, a.y + t1 * r.y};
            if (!current.empty() && !samePoint(current.back(), from))
                close();
            if (current.empty())
                current.push_back(from);
            current.push_back(to);
        }
    }
    close();
}

// A point on the plot's outline moved onto the contour at `level` along the outline's edge, so that
// the row still ends on the outline; where the contour runs nearly along the edge, the point stays.
Point onLevelAlong(const DemWindow& w, Point p, double level, Point a, Point b) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length <= 0)
        return p;
    const Point e{(b.x - a.x) / length, (b.y - a.y) / length};
    const auto alongEdge = [e](Point g, double off) -> std::optional<Point> {
        const double along = g.x * e.x + g.y * e.y;
        if (std::abs(along) < 1e-6)
            return std::nullopt;
        return Point{off / along * e.x, off / along * e.y};
    };
    const auto moved = towardLevel(w, p, level, alongEdge);
    if (!moved)
        return p;
    const double s = (moved->x - a.x) * e.x + (moved->y - a.y) * e.y;
    return s < 0 || s > length ? p : *moved;
}

// The edge of the outline a point lies on, if any.
const Edge* edgeUnder(Point p, const std::vector<Edge>& edges) {
    for (const Edge& e : edges) {
        if (p.x < e.minX - 1e-6 || p.x > e.maxX + 1e-6 || p.y < e.minY - 1e-6 || p.y > e.maxY + 1e-6)
            continue;
        const double length = std::hypot(e.b.x - e.a.x, e.b.y - e.a.y);
        if (length > 0 &&
            std::abs(cross({e.b.x - e.a.x, e.b.y - e.a.y}, {p.x - e.a.x, p.y - e.a.y})) / length < 1e-6)
            return &e;
    }
    return nullptr;
}

// Every point of a row's line on its contour: the ends where the outline cut it along the outline,
// the others along the slope.
void putOnLevel(Line& line, const DemWindow& w, double level, const std::vector<Edge>& edges) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool end = i == 0 || i + 1 == line.size();
        const Edge* edge = end ? edgeUnder(line[i], edges) : nullptr;
        line[i] = edge ? onLevelAlong(w, line[i], level, edge->a, edge->b) : onLevel(w, line[i], level);
    }
}

// The row's contour lines inside the plot, each run so that the plot's downhill side is on its right.
std::vector<Line> clipped(const std::vector<Line>& lines, const std::vector<Ring>& rings,
                          const std::vector<Edge>& edges, Point along) {
    std::vector<Line> parts;
    for (const Line& line : lines)
        clipLine(line, rings, edges, parts);
    std::vector<Line> out = joined(std::move(parts));
    for (Line& line : out) {
        const double run =
            (line.back().x - line.front().x) * along.x + (line.back().y - line.front().y) * along.y;
        if (run < 0)
            std::reverse(line.begin(), line.end());
    }
    return out;
}

// The stretch of a line from `from` to `to` metres along it.
Line stretch(const Line& line, double from, double to) {
    Line out;
    double at = 0;
    for (std::size_t i = 0; i + 1 < line.size() && at < to; ++i) {
        const Point a = line[i];
        const Point b = line[i + 1];
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        if (d <= 0)
            continue;
        auto pointAt = [&](double s) {
            const double f = std::clamp((s - at) / d, 0.0, 1.0);
            return Point{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
        };
        if (at + d > from) {
            if (out.empty())
                out.push_back(pointAt(from));
            out.push_back(pointAt(std::min(to, at + d)));
        }
        at += d;
    }
    return out;
}

// The whole pieces of a row line: trench, gap, trench, ..., counted from `origin` along the plot's
// contour direction, shifted by `shift`.
std::vector<Line> pieces(const Line& line, const Staggering& s, double origin, double shift, Point along) {
    const double period = s.trenchLengthM + s.gapM;
    std::vector<Line> out;
    if (s.trenchLengthM <= 0 || period <= 0)
        return out;
    const double length = lengthOf(line);
    const double start = line.front().x * along.x + line.front().y * along.y;
    double first = std::fmod(origin + shift - start, period);
    if (first < 0)
        first += period;
    for (double from = first; from + s.trenchLengthM <= length + 1e-9; from += period)
        out.push_back(stretch(line, from, std::min(from + s.trenchLengthM, length)));
    return out;
}

} // namespace

double lengthOf(const std::vector<Point>& line) {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        sum += std::hypot(line[i + 1].x - line[i].x, line[i + 1].y - line[i].y);
    return sum;
}

std::variant<std::vector<TrenchLine>, std::string> layOut(const OGRGeometry& plot, const DemWindow& window,
                                                          const Terrain& terrain, const LayoutRule& rule) {
    std::vector<TrenchLine> trenches;
    const double interval = rule.verticalIntervalM;
    // No rows at all would read as a plot laid out with nothing; say why instead.
    if (!(interval > 0))
        return std::string("the design's vertical interval is 0 m: there are no contour rows to lay out");
    if (!(terrain.highest > terrain.lowest))
        return std::string("the ground inside the plot is flat on the elevation model: it has no contours "
                           "to lay the trenches along");
    const double firstLevel = terrain.highest - interval / 2;
    const double rowsInRelief = std::floor((firstLevel - terrain.lowest) / interval) + 1;
    if (rowsInRelief > kMostRows) {
        // Over an interval of a hair the count itself passes every double: it is then left unsaid.
        const std::string most = std::to_string(kMostRows);
        const std::string rows = std::isfinite(rowsInRelief)
                                     ? core::text(rowsInRelief) + " rows, more than " + most
                                     : "more than " + most + " rows";
        return "the plot would have " + rows + ": its relief is too high for a vertical interval of " +
               core::text(interval) + " m";
    }
    const int rowCount = static_cast<int>(std::max(0.0, rowsInRelief));
    auto lines = contours(window, firstLevel, interval, rowCount);
    if (auto* why = std::get_if<std::string>(&lines))
        return *why;

    // `along` runs along the contour to the left of one looking downhill: the rows' pieces are
    // counted from the plot's end farthest the other way, its right end looking downhill.
    const Point along{-terrain.downslope.y, terrain.downslope.x};
    const std::vector<Ring> rings = ringsOf(plot);
    const std::vector<Edge> edges = edgesOf(rings);
    double origin = std::numeric_limits<double>::infinity();
    for (const Ring& ring : rings)
        for (const Point& p : ring)
            origin = std::min(origin, p.x * along.x + p.y * along.y);

    for (const auto& [row, rowLines] : std::get<0>(lines)) {
        const double level = firstLevel - (row - 1) * interval;
        for (Line& line : clipped(rowLines, rings, edges, along)) {
            putOnLevel(line, window, level, edges);
            if (lengthOf(line) < kShortestPartM)
                continue;
            std::vector<Line> laid;
            if (rule.staggered) {
                const double shift =
                    row % 2 == 0 ? (rule.staggered->trenchLengthM + rule.staggered->gapM) / 2 : 0;
                laid = pieces(line, *rule.staggered, origin, shift, along);
                for (Line& piece : laid)
                    for (Point& p : piece)
                        p = onLevel(window, p, level);
            } else {
                laid.push_back(std::move(line));
            }
            for (Line& l : laid)
                trenches.push_back({row, level, l, lengthOf(l)});
        }
    }
    return trenches;
}

} // namespace tools::map
