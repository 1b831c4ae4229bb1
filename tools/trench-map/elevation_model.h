#pragma once
// The elevation model, read one plot's window at a time: the whole raster is never held, so memory
// follows the largest plot, not the model. A window knows its cells' values and places and samples
// the surface between cell centres bilinearly, as the contours are drawn.

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tools::map {

struct Point {
    double x = 0;
    double y = 0;
};

/// A block of cells of the model, row by row from the north. The value of a cell stands at its
/// centre: column c, row r at x = west + (c + 0.5) · cellWidth, y = north − (r + 0.5) · cellHeight.
struct DemWindow {
    double west = 0;
    double north = 0;
    double cellWidth = 1;  // metres, east-west
    double cellHeight = 1; // metres, north-south
    int columns = 0;
    int rows = 0;
    std::vector<double> values;
    std::optional<double> noData;

    double at(int column, int row) const {
        return values[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(column)];
    }
    bool isNoData(double v) const;
    bool cellIsNoData(int column, int row) const { return isNoData(at(column, row)); }

    double centreX(int column) const { return west + (column + 0.5) * cellWidth; }
    double centreY(int row) const { return north - (row + 0.5) * cellHeight; }
    /// The point's place in cell-centre units: 0 at the first centre, 1 at the next.
    double columnAt(double x) const { return (x - west) / cellWidth - 0.5; }
    double rowAt(double y) const { return (north - y) / cellHeight - 0.5; }

    /// The surface at a point, bilinear between the four cell centres around it (the nearest edge
    /// cells beyond the outermost centres); nothing over no-data.
    std::optional<double> elevation(Point p) const;
    /// The slope of that surface at a point: dz/dx and dz/dy in map axes (y to the north).
    std::optional<Point> gradient(Point p) const;
};

class ElevationModel {
  public:
    /// The model at `path`, or nothing with the reason in `why`: not a raster, a model in degrees
    /// or in other units than metres, a rotated grid.
    static std::unique_ptr<ElevationModel> open(const std::string& path, std::string& why);

    /// Its coordinate system; nothing when the file names none (its coordinates are then taken as
    /// metres, and the plots' as its own).
    const OGRSpatialReference* spatialReference() const { return srs_.IsEmpty() ? nullptr : &srs_; }

    /// Whether the rectangle lies inside the model's extent, and whether it meets it at all.
    bool covers(double minX, double minY, double maxX, double maxY) const;
    bool meets(double minX, double minY, double maxX, double maxY) const;

    /// The cells around the rectangle, with `margin` cells more on each side where the model has
    /// them. The rectangle must lie inside the model's extent. Nothing when the file cannot be read
    /// there, with the reason in `why`.
    std::optional<DemWindow> read(double minX, double minY, double maxX, double maxY, int margin,
                                  std::string& why) const;

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// The dataset read, to know every file it is read from.
    GDALDataset& dataset() const { return *dataset_; }

  private:
    ElevationModel() = default;

    GDALDatasetUniquePtr dataset_;
    GDALRasterBand* band_ = nullptr;
    OGRSpatialReference srs_;
    double transform_[6] = {};
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace tools::map
