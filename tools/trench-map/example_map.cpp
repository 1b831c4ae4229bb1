/*
 * Writes the example data set into a folder. The first file is a GeoTIFF elevation model filled
 * from the height function. The second is a GeoPackage layer of three plot polygons with layout,
 * section and cost attributes, in the same projected system. writeExample registers GDAL's
 * drivers, then writes the model, and writes the plots only if that succeeded; a failure leaves
 * its reason in why. Both files place coordinates as offsets from one south-west corner, so the
 * plots fall on the model.
 */
#include "tools/trench-map/example_map.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <vector>

namespace tools::map {
namespace {

constexpr double kWest = 512000;
constexpr double kSouth = 2080000;
constexpr int kColumns = 240;
constexpr int kRows = 180;

// About 10 % to the south and 3 % to the west, with a spur that rises out of the slope down its
// middle, so that the contours bend.
double height(double x, double y) {
    // across measures the distance from x = 120 in units of 35, so the spur is a bell-shaped ridge
    // along the middle of the 240 columns. It is tallest at the southern edge and fades to nothing
    // at y = kRows. Example: x = 120, y = 0 gives 480 + 3.6 + 4 = 487.6.
    const double across = (x - 120) / 35;
    return 480 + 0.10 * y + 0.03 * x + 4 * std::exp(-across * across) * (1 - y / kRows);
}

bool writeDem(const std::string& path, std::string& why) {
    GDALDriver* gtiff = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDatasetUniquePtr ds(gtiff ? gtiff->Create(path.c_str(), kColumns, kRows, 1, GDT_Float32, nullptr)
                                  : nullptr);
    if (!ds) {
        why = "cannot write " + path;
        return false;
    }
    // One-metre cells, north up: the origin is the north-west corner, kRows metres north of
    // kSouth.
    double transform[6] = {kWest, 1, 0, kSouth + kRows, 0, -1};
    ds->SetGeoTransform(transform);
    OGRSpatialReference srs;
    srs.importFromEPSG(32643);
    ds->SetSpatialRef(&srs);
    std::vector<float> z(static_cast<std::size_t>(kColumns * kRows));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            z[static_cast<std::size_t>(r * kColumns + c)] =
                static_cast<float>(height(c + 0.5, kRows - r - 0.5));
    if (ds->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, kColumns, kRows, z.data(), kColumns, kRows,
                                       GDT_Float32, 0, 0, nullptr) != CE_None) {
        why = "cannot write " + path;
        return false;
    }
    return true;
}

struct ExamplePlot {
    const char* name;
    std::vector<std::pair<double, double>> corners; // metres from the model's south-west corner
    const char* layout;
    const char* section;
    double cost;
};

bool writePlots(const std::string& path, std::string& why) {
    const ExamplePlot plots[] = {
        {"A1", {{22, 40}, {92, 34}, {98, 112}, {30, 124}}, "continuous", "rectangular", 60},
        {"A2", {{104, 28}, {176, 30}, {170, 112}, {108, 106}}, "staggered", "rectangular", 100},
        {"A3", {{160, 126}, {214, 118}, {226, 160}, {190, 172}, {156, 158}}, "continuous", "trapezoidal", 60},
    };
    GDALDriver* gpkg = GetGDALDriverManager()->GetDriverByName("GPKG");
    // A vector dataset is created with zero size and zero bands, as GDAL's vector drivers take it.
    GDALDatasetUniquePtr ds(gpkg ? gpkg->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr) : nullptr);
    OGRSpatialReference srs;
    srs.importFromEPSG(32643);
    // A failed create leaves ds empty and layer null, so both failures end in the one message
    // below.
    OGRLayer* layer = ds ? ds->CreateLayer("plots", &srs, wkbPolygon, nullptr) : nullptr;
    if (!layer) {
        why = "cannot write " + path;
        return false;
    }
    for (const char* name : {"plot", "layout", "section"}) {
        OGRFieldDefn f(name, OFTString);
        layer->CreateField(&f);
    }
    OGRFieldDefn cost("cost_rs_per_m3", OFTReal);
    layer->CreateField(&cost);
    for (const ExamplePlot& p : plots) {
        OGRLinearRing ring;
        for (const auto& [x, y] : p.corners)
            ring.addPoint(kWest + x, kSouth + y);
        // closeRings repeats the first corner at the end, closing the ring as a polygon needs.
        ring.closeRings();
        OGRPolygon polygon;
        polygon.addRing(&ring);
        OGRFeature f(layer->GetLayerDefn());
        f.SetField("plot", p.name);
        f.SetField("layout", p.layout);
        f.SetField("section", p.section);
        f.SetField("cost_rs_per_m3", p.cost);
        f.SetGeometry(&polygon);
        if (layer->CreateFeature(&f) != OGRERR_NONE) {
            why = "cannot write " + path;
            return false;
        }
    }
    return true;
}

} // namespace

bool writeExample(const std::string& folder, std::string& why) {
    GDALAllRegister();
    // A GeoPackage is not created over an existing file.
    VSIUnlink((folder + "/" + kExamplePlots).c_str());
    return writeDem(folder + "/" + kExampleDem, why) && writePlots(folder + "/" + kExamplePlots, why);
}

} // namespace tools::map
