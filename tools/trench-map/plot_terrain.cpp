/*
 * Turns a plot polygon and an elevation-model window into the plot's terrain. The plot's rings
 * become point lists, and the cells whose centres lie inside are found by scanline crossings. Each
 * such cell's Horn gradient adds to a mean slope in percent and to a summed gradient, whose
 * reverse gives the downslope direction. The extent along that direction gives the length, and the
 * area divided by it gives the width. The highest and lowest points are sampled at cell centres
 * and along the rings. A plot over any no-data cell, or one with no cell centre inside it, gets an
 * error text instead.
 */
#include "tools/trench-map/plot_terrain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tools::map {
namespace {

// A null ring adds nothing. Points are copied in order, with the closing point OGR stores, so each
// edge runs from point i to point i+1.
void addRing(const OGRLinearRing* ring, std::vector<Ring>& rings) {
    if (!ring)
        return;
    Ring points;
    points.reserve(static_cast<std::size_t>(ring->getNumPoints()));
    for (int i = 0; i < ring->getNumPoints(); ++i)
        points.push_back({ring->getX(i), ring->getY(i)});
    rings.push_back(std::move(points));
}

// Exterior and holes go into one flat list; the even-odd crossing rules make holes count as
// outside without telling the two kinds apart.
void addPolygon(const OGRPolygon& polygon, std::vector<Ring>& rings) {
    addRing(polygon.getExteriorRing(), rings);
    for (int i = 0; i < polygon.getNumInteriorRings(); ++i)
        addRing(polygon.getInteriorRing(i), rings);
}

// Where the rings cross the line at height y, west to east: inside between the first and second
// crossing, the third and fourth, and so on. An edge holds its lower end and not its upper one, so a
// vertex on the line counts once.
void crossingsAt(const std::vector<Ring>& rings, double y, std::vector<double>& xs) {
    xs.clear();
    for (const Ring& ring : rings)
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
            const Point a = ring[i];
            const Point b = ring[i + 1];
            // The edge counts only when exactly one end is at or below y; this also skips
            // horizontal edges, so the division below never divides by zero.
            if ((a.y <= y) == (b.y <= y))
                continue;
            xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
    std::sort(xs.begin(), xs.end());
}

// The cells of the window whose centre lies inside the plot, visited row by row.
template <class Visit> void forCellsInside(const std::vector<Ring>& rings, const DemWindow& w, Visit visit) {
    std::vector<double> xs;
    for (int r = 0; r < w.rows; ++r) {
        crossingsAt(rings, w.centreY(r), xs);
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Crossing pairs bound the inside spans; both ends are clamped to the window. For
            // crossings at column positions 2.3 and 5.0, first is 3 and last is ceil(5.0)-1 = 4,
            // so a crossing that falls exactly on a whole position leaves that column to the east
            // side.
            const int first = std::max(0, static_cast<int>(std::ceil(w.columnAt(xs[i]))));
            const int last = std::min(w.columns - 1, static_cast<int>(std::ceil(w.columnAt(xs[i + 1]))) - 1);
            for (int c = first; c <= last; ++c)
                visit(c, r);
        }
    }
}

// A cell that holds no data and that the plot touches, though its centre lies outside.
bool touchesNoData(const OGRGeometry& plot, const DemWindow& w) {
    OGREnvelope e;
    plot.getEnvelope(&e);
    for (int r = 0; r < w.rows; ++r)
        for (int c = 0; c < w.columns; ++c) {
            if (!w.cellIsNoData(c, r))
                continue;
            // Rows run southward from the window's north edge, so row r's top is r cell heights
            // below it.
            const double west = w.west + c * w.cellWidth;
            const double north = w.north - r * w.cellHeight;
            // A cheap test against the plot's envelope skips most cells before a polygon is built
            // for the exact Intersects test.
            if (west > e.MaxX || west + w.cellWidth < e.MinX || north < e.MinY ||
                north - w.cellHeight > e.MaxY)
                continue;
            OGRLinearRing ring;
            ring.addPoint(west, north);
            ring.addPoint(west + w.cellWidth, north);
            ring.addPoint(west + w.cellWidth, north - w.cellHeight);
            ring.addPoint(west, north - w.cellHeight);
            ring.closeRings();
            OGRPolygon cell;
            cell.addRing(&ring);
            if (plot.Intersects(&cell))
                return true;
        }
    return false;
}

// dz/dx and dz/dy (y to the north) of a cell by Horn's method, as gdaldem slope takes them; the
// neighbours beyond the window's edge repeat the edge. Nothing when a neighbour holds no data.
std::optional<Point> hornGradient(const DemWindow& w, int c, int r) {
    double z[3][3];
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            // Row 0 of z is the northern neighbour row, because rows run southward. For 10 m cells
            // on a plane rising 1 m per cell eastward, east minus west is 8, and 8/(8*10) gives
            // 0.1, which is a 10 percent slope.
            const double v = w.at(std::clamp(c + dc, 0, w.columns - 1), std::clamp(r + dr, 0, w.rows - 1));
            if (w.isNoData(v))
                return std::nullopt;
            z[dr + 1][dc + 1] = v;
        }
    const double east = z[0][2] + 2 * z[1][2] + z[2][2];
    const double west = z[0][0] + 2 * z[1][0] + z[2][0];
    const double north = z[0][0] + 2 * z[0][1] + z[0][2];
    const double south = z[2][0] + 2 * z[2][1] + z[2][2];
    return Point{(east - west) / (8 * w.cellWidth), (north - south) / (8 * w.cellHeight)};
}

// The surface's highest and lowest points: at the cell centres inside and along the rings, sampled
// at a quarter cell so that no corner of the plot is missed.
void extremes(const std::vector<Ring>& rings, const DemWindow& w, const std::vector<Point>& centres,
              Terrain& t) {
    // If no sample has an elevation, highest stays at minus infinity and lowest at plus infinity.
    t.highest = -std::numeric_limits<double>::infinity();
    t.lowest = std::numeric_limits<double>::infinity();
    auto take = [&](Point p) {
        if (const auto z = w.elevation(p)) {
            t.highest = std::max(t.highest, *z);
            t.lowest = std::min(t.lowest, *z);
        }
    };
    for (const Point& p : centres)
        take(p);
    // With 10 m cells the step is 2.5 m, so a 12 m edge is cut into ceil(4.8) = 5 pieces. Each
    // edge's far end is the next edge's start, so the far end is not sampled again here.
    const double step = std::min(w.cellWidth, w.cellHeight) / 4;
    for (const Ring& ring : rings)
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
            const Point a = ring[i];
            const Point b = ring[i + 1];
            const int pieces =
                std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / step)));
            for (int k = 0; k < pieces; ++k) {
                const double f = static_cast<double>(k) / pieces;
                take({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)});
            }
        }
}

} // namespace

std::vector<Ring> ringsOf(const OGRGeometry& plot) {
    std::vector<Ring> rings;
    // wkbFlatten drops the Z and M flags, so 3D polygons take the same path; any other type gives
    // no rings, which means no cells and so the small-plot error.
    const OGRwkbGeometryType type = wkbFlatten(plot.getGeometryType());
    if (type == wkbPolygon)
        addPolygon(*plot.toPolygon(), rings);
    else if (type == wkbMultiPolygon)
        for (const OGRPolygon* part : *plot.toMultiPolygon())
            addPolygon(*part, rings);
    return rings;
}

// Even-odd test along a ray to the east: each crossed edge flips the state, so a point inside a
// hole flips back to outside.
bool inside(const std::vector<Ring>& rings, Point p) {
    bool in = false;
    for (const Ring& ring : rings)
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
            const Point a = ring[i];
            const Point b = ring[i + 1];
            if ((a.y <= p.y) != (b.y <= p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
                in = !in;
        }
    return in;
}

double Terrain::downslopeBearing() const {
    // atan2(x, y) measures clockwise from north: east (1,0) gives 90 and south (0,-1) gives 180,
    // while west (-1,0) gives -90, which is moved to 270.
    const double degrees = std::atan2(downslope.x, downslope.y) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

std::variant<Terrain, std::string> terrainOf(const OGRGeometry& plot, const DemWindow& w) {
    const std::vector<Ring> rings = ringsOf(plot);
    Terrain t;
    bool noData = false;
    std::vector<Point> centres;
    double slopeSum = 0;
    Point gradientSum;
    int sloped = 0;
    // One pass counts every inside cell, keeps the centres of cells with data, and adds up the
    // gradients wherever all nine neighbours hold data.
    forCellsInside(rings, w, [&](int c, int r) {
        ++t.cells;
        if (w.cellIsNoData(c, r)) {
            noData = true;
            return;
        }
        centres.push_back({w.centreX(c), w.centreY(r)});
        if (const auto g = hornGradient(w, c, r)) {
            slopeSum += 100 * std::hypot(g->x, g->y);
            gradientSum.x += g->x;
            gradientSum.y += g->y;
            ++sloped;
        }
    });
    // touchesNoData catches no-data cells whose centre lies outside the plot but which the plot
    // still overlaps.
    if (noData || touchesNoData(plot, w))
        return std::string("the elevation model has no data under part of the plot");
    if (t.cells == 0)
        return std::string(
            "the plot is smaller than a cell of the elevation model: no cell centre lies inside it");
    // This is the mean of each cell's slope, so opposing slopes do not cancel here, although they
    // do cancel in the summed gradient below.
    t.slopePercent = sloped > 0 ? slopeSum / sloped : 0;
    const double g = std::hypot(gradientSum.x, gradientSum.y);
    // The downslope direction is the reverse of the mean gradient, as a unit vector; a zero sum
    // leaves downslope as Terrain holds it.
    if (g > 0)
        t.downslope = {-gradientSum.x / g, -gradientSum.y / g};

    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Ring& ring : rings)
        for (const Point& p : ring) {
            // Each ring vertex is projected onto the downslope direction. For a 100 by 50 m
            // rectangle whose downslope runs east, the length is 100 and the width is 5000/100 =
            // 50.
            const double along = p.x * t.downslope.x + p.y * t.downslope.y;
            low = std::min(low, along);
            high = std::max(high, along);
        }
    t.lengthM = high - low;
    // Area comes from OGR for either a single surface or a multi-surface; any other geometry keeps
    // areaM2 as Terrain holds it.
    if (const auto* surface = dynamic_cast<const OGRSurface*>(&plot))
        t.areaM2 = surface->get_Area();
    else if (const auto* polygons = dynamic_cast<const OGRMultiSurface*>(&plot))
        t.areaM2 = polygons->get_Area();
    t.widthM = t.lengthM > 0 ? t.areaM2 / t.lengthM : 0;
    extremes(rings, w, centres, t);
    return t;
}

} // namespace tools::map
