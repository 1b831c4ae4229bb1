#pragma once
// What the elevation model says of one plot: its mean slope by the rule of `gdaldem slope` (Horn's
// method on the 3 × 3 cells around each cell, in percent), its mean downslope direction, its length
// along that direction and its width (the area over the length), and its highest and lowest points.

#include "tools/trench-map/elevation_model.h"

#include <ogr_geometry.h>

#include <string>
#include <variant>
#include <vector>

namespace tools::map {

using Ring = std::vector<Point>;

/// Every ring of a polygon or of the polygons of a multipolygon, outer and inner alike.
std::vector<Ring> ringsOf(const OGRGeometry& plot);

/// Whether a point lies inside the rings, by the even-odd rule (holes are outside).
bool inside(const std::vector<Ring>& rings, Point p);

struct Terrain {
    double slopePercent = 0; // mean over the cells whose centre lies inside the plot
    Point downslope{0, -1};  // unit vector: the mean gradient, downhill
    double lengthM = 0;      // extent of the plot along `downslope`
    double widthM = 0;       // area / length
    double areaM2 = 0;
    double highest = 0; // the surface's highest and lowest points in the plot (bilinear)
    double lowest = 0;
    int cells = 0; // cells whose centre lies inside the plot

    /// Degrees clockwise from north of the downslope direction.
    double downslopeBearing() const;
};

/// The plot's terrain on the window read around it, or why there is none: a cell under the plot
/// holds no data, or no cell centre lies inside the plot.
std::variant<Terrain, std::string> terrainOf(const OGRGeometry& plot, const DemWindow& window);

} // namespace tools::map
