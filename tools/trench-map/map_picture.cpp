// map-picture: the operational manual's picture of trench-map's output, drawn from the GeoPackage
// itself. Not installed; the manual's build runs it.
//   map-picture example FOLDER              writes the example's elevation model and plots
//   map-picture draw OUT.gpkg DEM PICTURE   paints the model's contours, the plots and their trenches

#include "tools/trench-map/example_map.h"

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <iostream>
#include <string>

namespace {

// The manual prints a picture across the page at no less than 70 % of its size.
constexpr int kWidth = 880;
// A white frame of this many pixels on every side: View offsets every point by it, and draw
// subtracts it twice from kWidth to get the drawable width.
constexpr double kMarginPx = 16;

// Map metres to the picture's pixels, north up.
struct View {
    // west and north are the model's upper-left corner in metres, scale is pixels per metre; y is
    // subtracted from north because pixel rows grow downward. With scale 4.24, a point 10 m east
    // of west and 5 m south of north lands at (58.4, 37.2).
    double west, north, scale;
    QPointF operator()(double x, double y) const {
        return {kMarginPx + (x - west) * scale, kMarginPx + (north - y) * scale};
    }
};

// Turns a line, polygon or multipolygon into one painter path, each ring its own closed subpath;
// with QPainterPath's default odd-even fill, a polygon's inner rings come out as holes when
// filled. Any other geometry type yields an empty path, which draws nothing.
QPainterPath pathOf(const OGRGeometry* g, const View& v) {
    QPainterPath path;
    auto addLine = [&](const OGRSimpleCurve* line, bool close) {
        for (int i = 0; i < line->getNumPoints(); ++i) {
            const QPointF p = v(line->getX(i), line->getY(i));
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        if (close)
            path.closeSubpath();
    };
    // wkbFlatten drops the Z and M flags, so 3D lines and polygons take the same cases as flat
    // ones.
    switch (wkbFlatten(g->getGeometryType())) {
    case wkbLineString: addLine(g->toLineString(), false); break;
    case wkbPolygon:
        for (const OGRLinearRing* ring : *g->toPolygon())
            addLine(ring, true);
        break;
    case wkbMultiPolygon:
        for (const OGRPolygon* part : *g->toMultiPolygon())
            for (const OGRLinearRing* ring : *part)
                addLine(ring, true);
        break;
    default: break;
    }
    return path;
}

// The model's contours every metre, the fifth ones darker: the ground the trenches follow.
void paintContours(QPainter& p, GDALDataset& dem, const View& v) {
    // The contours go into a layer of an in-memory dataset, so nothing is written to disk; the
    // dataset is dropped when the function returns.
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("Memory");
    GDALDatasetUniquePtr vectors(memory->Create("", 0, 0, 0, GDT_Unknown, nullptr));
    OGRLayer* layer = vectors->CreateLayer("contours", nullptr, wkbLineString, nullptr);
    OGRFieldDefn level("level", OFTReal);
    layer->CreateField(&level);
    // ELEV_FIELD=0 stores each line's elevation in field 0, the "level" field made just above;
    // LEVEL_INTERVAL=1 asks for a line every metre of the model's units.
    const char* options[] = {"ELEV_FIELD=0", "LEVEL_INTERVAL=1", nullptr};
    GDALContourGenerateEx(dem.GetRasterBand(1), layer, options, nullptr, nullptr);
    for (const auto& f : *layer) {
        // The level is rounded first so that a level held as 14.9999 still counts as 15. Level 15:
        // fmod gives 0, a 1.2 px mid grey; level 17: fmod gives 2, a 0.8 px light grey.
        const bool fifth = std::fmod(std::round(f->GetFieldAsDouble(0)), 5.0) == 0;
        p.setPen(QPen(fifth ? QColor(150, 150, 150) : QColor(205, 205, 205), fifth ? 1.2 : 0.8));
        p.drawPath(pathOf(f->GetGeometryRef(), v));
    }
}

// Stacks its samples upward from the bottom-left corner: the scale bar 10 px inside the frame, the
// contour sample 22 px above it, the trench sample 20 px above that; the north arrow sits in the
// top-right corner. The bar is 20 m at the view's scale: at 4.24 px/m it is 84.8 px long. The
// contour and trench samples reuse the darker contour pen and the trench's dark core colour.
void paintLegend(QPainter& p, const View& v, int height) {
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    p.setFont(font);
    const double x = kMarginPx + 10;
    double y = height - kMarginPx - 10;
    // A scale bar of 20 m.
    const double bar = 20 * v.scale;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(x, y), QPointF(x + bar, y));
    p.drawLine(QPointF(x, y - 4), QPointF(x, y + 1));
    p.drawLine(QPointF(x + bar, y - 4), QPointF(x + bar, y + 1));
    p.drawText(QPointF(x + bar + 7, y + 4), "20 m");
    y -= 22;
    p.setPen(QPen(QColor(150, 150, 150), 1.2));
    p.drawLine(QPointF(x, y), QPointF(x + 26, y));
    p.setPen(Qt::black);
    p.drawText(QPointF(x + 33, y + 4), "contour every 1 m (every 5 m darker)");
    y -= 20;
    p.setPen(QPen(QColor(84, 52, 24), 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x, y), QPointF(x + 26, y));
    p.setPen(Qt::black);
    p.drawText(QPointF(x + 33, y + 4), "trench");
    // North.
    const QPointF top(kWidth - kMarginPx - 20, kMarginPx + 12);
    QPainterPath arrow;
    arrow.moveTo(top);
    arrow.lineTo(top + QPointF(-7, 22));
    arrow.lineTo(top + QPointF(0, 17));
    arrow.lineTo(top + QPointF(7, 22));
    arrow.closeSubpath();
    p.fillPath(arrow, Qt::black);
    p.drawText(top + QPointF(-4, 38), "N");
}

// The picture is always kWidth wide and as tall as the model's extent needs. A model 200 m wide
// and 100 m tall gives a scale of (880 − 32) / 200 = 4.24 px/m and a height of ceil(100 × 4.24 +
// 32) = 456 px. Contours go first, then filled plots, trenches, plot labels and the legend, each
// drawn over the last.
int draw(const std::string& output, const std::string& demPath, const std::string& picture) {
    GDALAllRegister();
    GDALDatasetUniquePtr out(GDALDataset::Open(output.c_str(), GDAL_OF_VECTOR));
    GDALDatasetUniquePtr dem(GDALDataset::Open(demPath.c_str(), GDAL_OF_RASTER));
    if (!out || !dem) {
        // When both files fail to open, the output is the one named.
        std::cerr << "map-picture: cannot read " << (out ? demPath : output) << '\n';
        return 1;
    }
    double t[6];
    // t[0] and t[3] are the upper-left corner, t[1] a cell's width and t[5] its height, negative
    // for a north-up model, hence the minus sign.
    dem->GetGeoTransform(t);
    const double widthM = dem->GetRasterXSize() * t[1];
    const double heightM = dem->GetRasterYSize() * -t[5];
    const View v{t[0], t[3], (kWidth - 2 * kMarginPx) / widthM};
    const int height = static_cast<int>(std::ceil(heightM * v.scale + 2 * kMarginPx));
    QImage image(kWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintContours(p, *dem, v);

    OGRLayer* plots = out->GetLayerByName("plots");
    OGRLayer* trenches = out->GetLayerByName("trenches");
    for (const auto& f : *plots)
        if (const OGRGeometry* g = f->GetGeometryRef()) {
            const QPainterPath path = pathOf(g, v);
            // An alpha of 90 leaves the contours under the plot visible through the fill.
            p.fillPath(path, QColor(190, 220, 160, 90));
            p.setPen(QPen(QColor(40, 110, 40), 2));
            p.drawPath(path);
        }
    // A trench as the default style draws it: a broad earth-brown line with a dark core.
    for (const auto& f : *trenches) {
        const QPainterPath path = pathOf(f->GetGeometryRef(), v);
        p.setPen(QPen(QColor(176, 124, 66), 3.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(QColor(84, 52, 24), 1.3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    QFont font("Liberation Sans");
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    // A second pass over the plots, so the labels lie above the trenches drawn after the plots'
    // fill.
    for (const auto& f : *plots)
        if (const OGRGeometry* g = f->GetGeometryRef()) {
            OGRPoint centre;
            g->Centroid(&centre);
            const QString name = QString::fromUtf8(f->GetFieldAsString("plot"));
            // The label starts at the centroid moved 10 px left and 6 px down, roughly centring a
            // short name on it.
            const QPointF at = v(centre.getX(), centre.getY()) + QPointF(-10, 6);
            QPainterPath text;
            text.addText(at, font, name);
            // A 4 px white stroke under the green fill keeps the name readable where it crosses
            // lines.
            p.strokePath(text, QPen(Qt::white, 4));
            p.fillPath(text, QColor(40, 110, 40));
        }
    paintLegend(p, v, height);
    p.end();
    if (!image.save(QString::fromStdString(picture))) {
        std::cerr << "map-picture: cannot write " << picture << '\n';
        return 1;
    }
    return 0;
}

} // namespace

// The QGuiApplication is made before any QFont or text drawing, which need it. Exits with 0 on
// success, 1 when a file cannot be read or written, 2 on wrong arguments.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    // arguments() includes the program's name at index 0, so a size of 3 is the verb and one
    // folder.
    if (a.size() == 3 && a[1] == "example") {
        std::string why;
        if (!tools::map::writeExample(a[2].toStdString(), why)) {
            std::cerr << "map-picture: " << why << '\n';
            return 1;
        }
        return 0;
    }
    if (a.size() == 5 && a[1] == "draw")
        return draw(a[2].toStdString(), a[3].toStdString(), a[4].toStdString());
    std::cerr << "usage: map-picture example FOLDER | map-picture draw OUT.gpkg DEM PICTURE.png\n";
    return 2;
}
