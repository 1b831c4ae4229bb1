/*
 * Samples an elevation raster read through GDAL. open refuses rasters that are rotated, not north
 * up, in degrees or in units other than metres. covers and meets compare a rectangle with the
 * extent worked out from the geotransform. read copies the cells around a rectangle into a
 * DemWindow as doubles. The window interpolates elevation and slope bilinearly between the four
 * cell centres around a point: cellAround places the point among them, and cornersOf fetches the
 * four values, refusing any no-data. band_ points into the dataset the model owns.
 */
#include "tools/trench-map/elevation_model.h"

#include <algorithm>
#include <cmath>

namespace tools::map {
namespace {

// The four cell centres around a point and its place between them, 0 to 1 each way.
struct Cell {
    int column = 0;
    int row = 0;
    double across = 0; // from the western centre to the eastern one
    double down = 0;   // from the northern centre to the southern one
};

Cell cellAround(const DemWindow& w, Point p) {
    // Clamping to the outermost centres makes points beyond them take the edge cells' values, with
    // across or down at 0 or 1.
    const double u = std::clamp(w.columnAt(p.x), 0.0, static_cast<double>(w.columns - 1));
    const double v = std::clamp(w.rowAt(p.y), 0.0, static_cast<double>(w.rows - 1));
    Cell c;
    // The column is held one short of the last so that an eastern neighbour exists. Example: with
    // 5 columns and u = 4.0, column 3 and across 1.0. A one-column window gets column 0 and across
    // 0.
    c.column = std::min(static_cast<int>(u), std::max(w.columns - 2, 0));
    c.row = std::min(static_cast<int>(v), std::max(w.rows - 2, 0));
    c.across = u - c.column;
    c.down = v - c.row;
    return c;
}

struct Corners {
    double nw, ne, sw, se;
};

std::optional<Corners> cornersOf(const DemWindow& w, const Cell& c) {
    // In a one-column or one-row window the neighbour falls back to the same cell, so corners
    // repeat and the surface is flat that way.
    const int east = std::min(c.column + 1, w.columns - 1);
    const int south = std::min(c.row + 1, w.rows - 1);
    const Corners k{w.at(c.column, c.row), w.at(east, c.row), w.at(c.column, south), w.at(east, south)};
    // A single no-data corner voids the whole sample, so no value is interpolated across a hole.
    if (w.isNoData(k.nw) || w.isNoData(k.ne) || w.isNoData(k.sw) || w.isNoData(k.se))
        return std::nullopt;
    return k;
}

} // namespace

bool DemWindow::isNoData(double v) const {
    // NaN counts as no-data even when the band declares no no-data value.
    return std::isnan(v) || (noData && v == *noData);
}

std::optional<double> DemWindow::elevation(Point p) const {
    if (columns == 0 || rows == 0)
        return std::nullopt;
    const Cell c = cellAround(*this, p);
    const auto k = cornersOf(*this, c);
    if (!k)
        return std::nullopt;
    // Example: nw 10, ne 12, sw 14, se 16, across 0.5, down 0.25 gives north 11, south 15 and
    // elevation 12.
    const double north = k->nw + (k->ne - k->nw) * c.across;
    const double south = k->sw + (k->se - k->sw) * c.across;
    return north + (south - north) * c.down;
}

std::optional<Point> DemWindow::gradient(Point p) const {
    if (columns == 0 || rows == 0)
        return std::nullopt;
    const Cell c = cellAround(*this, p);
    const auto k = cornersOf(*this, c);
    if (!k)
        return std::nullopt;
    // These are the derivatives of the bilinear surface per cell step; dividing by the cell size
    // below turns them into metres per metre.
    const double alongRow = (k->ne - k->nw) * (1 - c.down) + (k->se - k->sw) * c.down;
    const double alongColumn = (k->sw - k->nw) * (1 - c.across) + (k->se - k->ne) * c.across;
    // Rows run south, map y runs north.
    return Point{alongRow / cellWidth, -alongColumn / cellHeight};
}

std::unique_ptr<ElevationModel> ElevationModel::open(const std::string& path, std::string& why) {
    // The reset keeps a message left by an earlier GDAL call from being reported as this failure.
    CPLErrorReset();
    GDALDatasetUniquePtr dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    if (!dataset) {
        const char* said = CPLGetLastErrorMsg();
        why = *said ? said : "not a raster GDAL can read";
        return nullptr;
    }
    if (dataset->GetRasterCount() < 1) {
        why = "the file holds no raster band";
        return nullptr;
    }
    std::unique_ptr<ElevationModel> model(new ElevationModel);
    if (dataset->GetGeoTransform(model->transform_) != CE_None) {
        why = "the raster has no georeferencing (no cell size and place)";
        return nullptr;
    }
    // In GDAL's geotransform, terms 2 and 4 are rotation, 1 is the cell width and 5 the cell
    // height, negative for north up. The window arithmetic below relies on exactly that layout.
    if (model->transform_[2] != 0 || model->transform_[4] != 0 || model->transform_[1] <= 0 ||
        model->transform_[5] >= 0) {
        why = "the raster's grid is rotated or not north up; warp it to a north-up grid (gdalwarp)";
        return nullptr;
    }
    if (const OGRSpatialReference* srs = dataset->GetSpatialRef()) {
        model->srs_ = *srs;
        // Traditional GIS order keeps x as easting and y as northing, whatever axis order the
        // system itself defines.
        model->srs_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        if (model->srs_.IsGeographic()) {
            why = "the elevation model is in geographic coordinates (degrees); reproject it to a projected "
                  "coordinate system in metres first, for example with gdalwarp -t_srs EPSG:32643";
            return nullptr;
        }
        // A system that is neither geographic nor projected skips both unit checks.
        if (model->srs_.IsProjected() && std::abs(model->srs_.GetLinearUnits() - 1.0) > 1e-9) {
            why = "the elevation model's coordinates are not in metres; reproject it to a coordinate system "
                  "in metres first (gdalwarp -t_srs)";
            return nullptr;
        }
    }
    model->band_ = dataset->GetRasterBand(1);
    model->columns_ = dataset->GetRasterXSize();
    model->rows_ = dataset->GetRasterYSize();
    // The dataset is moved in last, after band_ was taken from it; the band stays valid as long as
    // the model holds the dataset.
    model->dataset_ = std::move(dataset);
    return model;
}

bool ElevationModel::covers(double minX, double minY, double maxX, double maxY) const {
    const double west = transform_[0];
    const double north = transform_[3];
    // transform_[5] is negative, so south lies below north. Example: north 2080180 and 180 rows of
    // −1 give south 2080000.
    const double east = west + columns_ * transform_[1];
    const double south = north + rows_ * transform_[5];
    return minX >= west && maxX <= east && minY >= south && maxY <= north;
}

bool ElevationModel::meets(double minX, double minY, double maxX, double maxY) const {
    const double west = transform_[0];
    const double north = transform_[3];
    const double east = west + columns_ * transform_[1];
    const double south = north + rows_ * transform_[5];
    // The comparisons are strict, so a rectangle that only touches an edge does not meet the
    // model.
    return maxX > west && minX < east && maxY > south && minY < north;
}

std::optional<DemWindow> ElevationModel::read(double minX, double minY, double maxX, double maxY, int margin,
                                              std::string& why) const {
    const double cellWidth = transform_[1];
    const double cellHeight = -transform_[5];
    // Cell indices of the rectangle's edges, widened by margin and clamped to the raster. Example:
    // minX 30.4 m east of the origin, 1 m cells and margin 2 give first column 28.
    const int first = std::max(0, static_cast<int>(std::floor((minX - transform_[0]) / cellWidth)) - margin);
    const int last =
        std::min(columns_ - 1, static_cast<int>(std::floor((maxX - transform_[0]) / cellWidth)) + margin);
    // Rows count from the north, so the top row comes from maxY and the bottom row from minY.
    const int top = std::max(0, static_cast<int>(std::floor((transform_[3] - maxY) / cellHeight)) - margin);
    const int bottom =
        std::min(rows_ - 1, static_cast<int>(std::floor((transform_[3] - minY) / cellHeight)) + margin);
    DemWindow w;
    w.columns = last - first + 1;
    w.rows = bottom - top + 1;
    w.cellWidth = cellWidth;
    w.cellHeight = cellHeight;
    // The window's west and north are the outer edges of its first column and row, so its centreX
    // and centreY fall on the model's own cell centres.
    w.west = transform_[0] + first * cellWidth;
    w.north = transform_[3] - top * cellHeight;
    int hasNoData = 0;
    const double noData = band_->GetNoDataValue(&hasNoData);
    if (hasNoData)
        w.noData = noData;
    // Values are read as doubles whatever the band's own type, so at() needs no conversion.
    w.values.resize(static_cast<std::size_t>(w.columns) * static_cast<std::size_t>(w.rows));
    CPLErrorReset();
    if (band_->RasterIO(GF_Read, first, top, w.columns, w.rows, w.values.data(), w.columns, w.rows,
                        GDT_Float64, 0, 0, nullptr) != CE_None) {
        why = std::string("the elevation model cannot be read there: ") + CPLGetLastErrorMsg();
        return std::nullopt;
    }
    return w;
}

} // namespace tools::map
