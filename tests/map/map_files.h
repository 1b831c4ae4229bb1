#pragma once
// Elevation models and plot layers the map tests make for themselves with GDAL, and the output read
// back: no downloaded data.

#include "tools/trench-map/elevation_model.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace map_files {

using tools::map::Point;

/// A north-up model in UTM zone 43 N (EPSG:32643) unless another EPSG code is given, 1 m cells by
/// default; `height(x, y)` gives each cell's value at its centre, or nothing for no data.
struct GridToWrite {
    int columns = 200;
    int rows = 200;
    double west = 500000;
    double north = 2000200;
    double cell = 1;
    int epsg = 32643;
    std::function<std::optional<double>(double x, double y)> height;
};
inline constexpr double kNoData = -9999;

inline void writeDem(const std::string& path, const GridToWrite& s) {
    GDALAllRegister();
    GDALDriver* gtiff = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDatasetUniquePtr ds(gtiff->Create(path.c_str(), s.columns, s.rows, 1, GDT_Float32, nullptr));
    double transform[6] = {s.west, s.cell, 0, s.north, 0, -s.cell};
    ds->SetGeoTransform(transform);
    OGRSpatialReference srs;
    srs.importFromEPSG(s.epsg);
    ds->SetSpatialRef(&srs);
    GDALRasterBand* band = ds->GetRasterBand(1);
    band->SetNoDataValue(kNoData);
    std::vector<float> values(static_cast<std::size_t>(s.columns) * static_cast<std::size_t>(s.rows));
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.columns; ++c) {
            const auto z = s.height(s.west + (c + 0.5) * s.cell, s.north - (r + 0.5) * s.cell);
            values[static_cast<std::size_t>(r) * static_cast<std::size_t>(s.columns) +
                   static_cast<std::size_t>(c)] = static_cast<float>(z.value_or(kNoData));
        }
    if (band->RasterIO(GF_Write, 0, 0, s.columns, s.rows, values.data(), s.columns, s.rows, GDT_Float32, 0, 0,
                       nullptr) != CE_None)
        throw std::runtime_error("cannot write " + path);
}

/// One plot: its outline as WKT and its attributes (all written as text columns unless numeric).
struct PlotToWrite {
    std::string wkt{};
    std::map<std::string, std::string> texts{};
    std::map<std::string, double> numbers{};
};

/// A layer of plots in a GeoPackage (or any driver named), in the EPSG code given.
inline void writePlots(const std::string& path, const std::vector<PlotToWrite>& plots, int epsg = 32643,
                       const std::string& driverName = "GPKG", const std::string& layerName = "plots") {
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName.c_str());
    GDALDatasetUniquePtr ds(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRSpatialReference srs;
    srs.importFromEPSG(epsg);
    srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRLayer* layer = ds->CreateLayer(layerName.c_str(), &srs, wkbUnknown, nullptr);
    std::map<std::string, OGRFieldType> fields;
    for (const PlotToWrite& p : plots) {
        for (const auto& [name, value] : p.texts)
            fields.emplace(name, OFTString);
        for (const auto& [name, value] : p.numbers)
            fields.emplace(name, OFTReal);
    }
    for (const auto& [name, type] : fields) {
        OGRFieldDefn f(name.c_str(), type);
        layer->CreateField(&f);
    }
    for (const PlotToWrite& p : plots) {
        OGRFeature f(layer->GetLayerDefn());
        for (const auto& [name, value] : p.texts)
            f.SetField(name.c_str(), value.c_str());
        for (const auto& [name, value] : p.numbers)
            f.SetField(name.c_str(), value);
        OGRGeometry* g = nullptr;
        OGRGeometryFactory::createFromWkt(p.wkt.c_str(), &srs, &g);
        f.SetGeometryDirectly(g);
        if (layer->CreateFeature(&f) != OGRERR_NONE)
            throw std::runtime_error("cannot write a plot to " + path);
    }
}

/// The rectangle of the given size whose sides run along and across `downslope` (a unit vector),
/// centred on `centre`, as WKT.
inline std::string rectangle(Point centre, Point downslope, double along, double across) {
    const Point u{-downslope.y, downslope.x};
    auto corner = [&](double a, double b) {
        return std::to_string(centre.x + a * downslope.x + b * u.x) + " " +
               std::to_string(centre.y + a * downslope.y + b * u.y);
    };
    const double a = along / 2;
    const double b = across / 2;
    return "POLYGON ((" + corner(-a, -b) + ", " + corner(-a, b) + ", " + corner(a, b) + ", " + corner(a, -b) +
           ", " + corner(-a, -b) + "))";
}

/// A polygon of `sides` sides around a circle.
inline std::string circle(Point centre, double radius, int sides = 72) {
    std::string wkt = "POLYGON ((";
    for (int i = 0; i <= sides; ++i) {
        const double a = 2 * 3.14159265358979323846 * (i % sides) / sides;
        wkt += (i ? ", " : "") + std::to_string(centre.x + radius * std::cos(a)) + " " +
               std::to_string(centre.y + radius * std::sin(a));
    }
    return wkt + "))";
}

/// One feature of the output, read back.
struct Feature {
    std::map<std::string, std::string> texts; // every field as its text; null fields left out
    std::map<std::string, double> numbers;    // numeric fields
    std::unique_ptr<OGRGeometry> geometry;
    std::vector<Point> line; // a line's points
    double number(const std::string& name) const {
        const auto it = numbers.find(name);
        if (it == numbers.end())
            throw std::runtime_error("no number in field " + name);
        return it->second;
    }
    std::string text(const std::string& name) const {
        const auto it = texts.find(name);
        return it == texts.end() ? std::string() : it->second;
    }
};

inline std::vector<Feature> readLayer(const std::string& path, const std::string& layerName) {
    GDALDatasetUniquePtr ds(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR));
    if (!ds)
        throw std::runtime_error("cannot open " + path);
    OGRLayer* layer = ds->GetLayerByName(layerName.c_str());
    if (!layer)
        throw std::runtime_error("no layer " + layerName + " in " + path);
    std::vector<Feature> out;
    for (const auto& f : *layer) {
        Feature r;
        for (int i = 0; i < f->GetFieldCount(); ++i) {
            if (!f->IsFieldSetAndNotNull(i))
                continue;
            const std::string name = f->GetFieldDefnRef(i)->GetNameRef();
            r.texts[name] = f->GetFieldAsString(i);
            const OGRFieldType t = f->GetFieldDefnRef(i)->GetType();
            if (t == OFTReal || t == OFTInteger || t == OFTInteger64)
                r.numbers[name] = f->GetFieldAsDouble(i);
        }
        if (const OGRGeometry* g = f->GetGeometryRef()) {
            r.geometry.reset(g->clone());
            if (wkbFlatten(g->getGeometryType()) == wkbLineString)
                for (const OGRPoint& p : *g->toLineString())
                    r.line.push_back({p.getX(), p.getY()});
        }
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace map_files
