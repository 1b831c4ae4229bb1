#pragma once
// The trench rows of one plot on its terrain. Row k (from 1) follows the contour at
//     highest − (k − ½) · interval,
// so the first row lies half a vertical interval below the plot's highest point and each strip of
// land one interval high drains to the row in its middle; on a plane the rows lie one horizontal
// interval apart and a plot L long holds round(L / horizontal interval) of them, the design's count.
// The contours are GDAL's (marching squares between cell centres, linear along the cells' sides),
// clipped to the plot; every vertex is then put back on the bilinear surface at its row's elevation.
// Continuous trenches run along the whole row; staggered trenches are pieces of the trench length
// with the gap between them, every second row shifted by half a period (trench plus gap). The
// pieces of all rows are counted from one line across the plot, at the plot's right end looking
// downhill, so that on a plane they stand in columns; only whole pieces are laid out.

#include "tools/trench-map/elevation_model.h"
#include "tools/trench-map/plot_terrain.h"

#include <ogr_geometry.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tools::map {

struct Staggering {
    double trenchLengthM = 0;
    double gapM = 0;
};

struct LayoutRule {
    double verticalIntervalM = 0;        // between rows
    std::optional<Staggering> staggered; // nothing: continuous trenches
};

struct TrenchLine {
    int row = 0; // 1 the highest
    double elevation = 0;
    std::vector<Point> points;
    double lengthM = 0;
};

/// The most rows a plot is laid out with: more is a slope or interval out of all measure.
inline constexpr int kMostRows = 20000;

/// The trench lines of the plot, row by row from the top, or why they cannot be laid out.
std::variant<std::vector<TrenchLine>, std::string> layOut(const OGRGeometry& plot, const DemWindow& window,
                                                          const Terrain& terrain, const LayoutRule& rule);

/// The length of a line.
double lengthOf(const std::vector<Point>& line);

} // namespace tools::map
