/*
 * Reads plot polygons from a vector file, places each on an elevation model, designs its trenches
 * with the batch designer and writes a GeoPackage holding a plots layer, a trenches layer and
 * their default styles. runMap sets up GDAL and wraps run, which checks the inputs and the
 * output's name before anything is written, then creates the output as the partial file of a
 * files::Replacement. Each feature passes through PlotMapper (place, design, lay out rows) into a
 * PlotRecord, which MapWriter turns into one plots feature and one feature per trench. Writes are
 * grouped into transactions, the dataset is closed, and only then is the replacement committed. A
 * plot's own failure goes to its row's error column and the run goes on; only file faults stop it.
 */
#include "tools/trench-map/map_runner.h"

#include "core/numbers.h"
#include "files/replace_file.h"
#include "screens/trenching/record_presses.h"
#include "tools/trench-batch/columns.h"
#include "tools/trench-batch/plot_designer.h"
#include "tools/trench-map/elevation_model.h"
#include "tools/trench-map/map_styles.h"
#include "tools/trench-map/panel_texts.h"
#include "tools/trench-map/plot_terrain.h"
#include "tools/trench-map/trench_layout.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace tools::map {
namespace {

using batch::Figure;
using batch::InputColumn;
using batch::PlotInputs;
using batch::PlotResult;
using batch::Role;

// Plots written between two commits of the output: a GeoPackage writes fast only inside a
// transaction.
constexpr int kPlotsPerTransaction = 1000;
// The cells read around a plot beyond its outline: Horn's method and the contours need one.
constexpr int kWindowMargin = 2;
// GDAL's block cache, which would otherwise grow to a share of the machine's memory with the model.
constexpr GIntBig kRasterCacheBytes = 32 * 1024 * 1024;

// A figure of the program's, as texts of the number rules: rounded to `decimals`.
std::string figureText(double x, int decimals) {
    // figureText rounds to `decimals` and formats with core::text; figure gives the rounded number
    // itself, for real fields.
    return core::text(core::roundN(x, decimals));
}
double figure(double x, int decimals) {
    return core::roundN(x, decimals);
}

// layer points into dataset, so the two are kept together and the layer is used only while the
// dataset lives.
struct OpenedPlots {
    GDALDatasetUniquePtr dataset;
    OGRLayer* layer = nullptr;
};

// Picks the plots' layer: the one named by the option, otherwise the file's only layer; with none
// or several it fails, listing the layers' names. The error state is reset first so that the
// message read after a failed Open comes from this call.
std::optional<OpenedPlots> openPlots(const MapOptions& o, std::string& why) {
    CPLErrorReset();
    OpenedPlots p;
    p.dataset.reset(GDALDataset::Open(o.plots.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    if (!p.dataset) {
        const char* said = CPLGetLastErrorMsg();
        why = "cannot read " + o.plots + ": " + (*said ? said : "not a vector file GDAL can read");
        return std::nullopt;
    }
    if (!o.layer.empty()) {
        p.layer = p.dataset->GetLayerByName(o.layer.c_str());
        // A missing named layer leaves p.layer null; the check below turns the message into a
        // failure.
        if (!p.layer)
            why = o.plots + " holds no layer named " + o.layer;
    } else if (p.dataset->GetLayerCount() == 1) {
        p.layer = p.dataset->GetLayer(0);
    } else if (p.dataset->GetLayerCount() == 0) {
        why = o.plots + " holds no layer";
    } else {
        std::string names;
        for (OGRLayer* l : p.dataset->GetLayers())
            names += (names.empty() ? "" : ", ") + std::string(l->GetName());
        why = o.plots + " holds several layers (" + names + "); name the plots' layer with --layer";
    }
    if (!p.layer)
        return std::nullopt;
    return p;
}

// The file of a dataset's that the output would be: the file named, or one GDAL reads with it (a
// Shapefile's .shx and .dbf, a model's world file); nothing when none is.
std::optional<std::string> inputThatIs(GDALDataset& dataset, const std::string& named,
                                       const std::string& output) {
    // files::sameFile decides, not comparison of the texts, so two spellings of one file are
    // caught. The list from GetFileList also covers companion files GDAL reads with the dataset.
    if (files::sameFile(named, output))
        return named;
    const CPLStringList list(dataset.GetFileList());
    for (int i = 0; i < list.size(); ++i)
        if (files::sameFile(list[i], output))
            return std::string(list[i]);
    return std::nullopt;
}

// What the output's file holds besides what a run writes: its plots and trenches, their styles, the
// GeoPackage's own tables and the SQLite ones behind them. Empty for a file of this tool's own or an
// empty one; the reason a file that is no GeoPackage cannot be read otherwise.
bool isOurTable(std::string_view name) {
    // Layer names compare ignoring case; the prefixes of the GeoPackage and SQLite tables compare
    // exactly.
    return core::sameIgnoringCase(name, kPlotsLayer) || core::sameIgnoringCase(name, kTrenchesLayer) ||
           core::sameIgnoringCase(name, "layer_styles") || name.starts_with("gpkg_") ||
           name.starts_with("rtree_") || name.starts_with("sqlite_");
}
// A missing path, something that is not a regular file, or an empty file has nothing to lose, so
// it gives an empty list. Otherwise the file must open with the GeoPackage driver alone;
// sqlite_master lists every table and view, sorted by name, and the ones isOurTable does not claim
// are returned. ExecuteSQL's result layer is handed back with ReleaseResultSet.
std::variant<std::vector<std::string>, std::string> othersIn(const std::string& output) {
    struct stat info {};
    if (stat(output.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0)
        return std::vector<std::string>{};
    const char* const onlyGeoPackage[] = {"GPKG", nullptr};
    GDALDatasetUniquePtr gpkg(GDALDataset::Open(output.c_str(),
                                                GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_READONLY,
                                                onlyGeoPackage, nullptr, nullptr));
    if (!gpkg)
        return std::string("it is not a GeoPackage");
    OGRLayer* tables = gpkg->ExecuteSQL(
        "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY name", nullptr, nullptr);
    if (!tables)
        return std::string("its tables cannot be read");
    std::vector<std::string> others;
    for (const auto& row : *tables)
        if (const std::string name = row->GetFieldAsString(0); !isOurTable(name))
            others.push_back(name);
    gpkg->ReleaseResultSet(tables);
    return others;
}

// --- the output's columns --------------------------------------------------------------------------

// The laid-out columns by their place in kLaidOutColumns.
enum LaidOut : std::size_t { kContourInterval, kRows, kTrenchesLaid, kLengthLaid };
// Ties each enum value to its place in kLaidOutColumns: if the table is reordered, the build fails
// instead of writing a figure into the wrong column.
static_assert(kLaidOutColumns[kContourInterval].name == "contour_interval_m" &&
              kLaidOutColumns[kRows].name == "rows" &&
              kLaidOutColumns[kTrenchesLaid].name == "trenches_laid" &&
              kLaidOutColumns[kLengthLaid].name == "trench_length_laid_m");

// Where each of the plots layer's columns sits in its features.
struct PlotColumns {
    // Each int is a field index in the output plots layer; plotColumns returns nothing when any
    // field cannot be made, so a returned PlotColumns holds no −1. The arrays are indexed by
    // InputColumn, by place in kDerivedColumns, by Figure and by LaidOut.
    std::vector<std::pair<int, int>> carried; // (input field, output field): the layer's own columns
    std::array<int, batch::kInputColumnCount> inputs{};
    std::array<int, std::size(kDerivedColumns)> derived{};
    std::array<int, batch::kFigureCount> figures{};
    std::array<int, std::size(kLaidOutColumns)> laidOut{};
    int advice = -1, status = -1, warnings = -1, error = -1;
};

// Fields are appended, so a new field's index is the last one; −1 when it cannot be created.
int addField(OGRLayer* layer, std::string_view name, OGRFieldType type) {
    OGRFieldDefn field(std::string(name).c_str(), type);
    if (layer->CreateField(&field) != OGRERR_NONE)
        return -1;
    return layer->GetLayerDefn()->GetFieldCount() - 1;
}

// Declared ahead because isOurName, above its definition, needs it.
std::optional<InputColumn> inputColumnOf(std::string_view name);

// Names the output uses itself, so that a column of the layer's own by one of them is not copied.
bool isOurName(std::string_view name) {
    // A name matching an input column, also as a Shapefile cut it, or any batch column that some
    // file holds, or a derived or laid-out column, all ignoring case. Skipping these keeps the
    // output from having two fields of one name.
    if (inputColumnOf(name))
        return true;
    for (const batch::Column& c : batch::kColumns) // the rows no file holds are not the output's
        if (c.direction != batch::Direction::Neither && core::sameIgnoringCase(c.name, name))
            return true;
    for (const std::span<const AddedColumn> table :
         {std::span<const AddedColumn>(kDerivedColumns), std::span<const AddedColumn>(kLaidOutColumns)})
        for (const AddedColumn& c : table)
            if (core::sameIgnoringCase(c.name, name))
                return true;
    return false;
}

// Field order in the output: the plot column first, then the layer's own columns that survive
// isOurName, then the other inputs, the derived columns, the figures, the laid-out columns and the
// four texts. A failed copy of a carried column returns at once; failures of `add` are gathered in
// `ok` and checked at the end.
std::optional<PlotColumns> plotColumns(OGRLayer* out, OGRFeatureDefn& in) {
    PlotColumns c;
    bool ok = true;
    auto add = [&](std::string_view name, OGRFieldType type) {
        const int at = addField(out, name, type);
        ok = ok && at >= 0;
        return at;
    };
    c.inputs[static_cast<std::size_t>(InputColumn::Plot)] =
        add(batch::columnOf(InputColumn::Plot).name, OFTString);
    for (int i = 0; i < in.GetFieldCount(); ++i) {
        OGRFieldDefn* field = in.GetFieldDefn(i);
        if (isOurName(field->GetNameRef()))
            continue;
        OGRFieldDefn copy(field);
        if (out->CreateField(&copy) != OGRERR_NONE)
            return std::nullopt;
        c.carried.emplace_back(i, out->GetLayerDefn()->GetFieldCount() - 1);
    }
    // The plot column is skipped here, having been added first.
    for (const batch::Column* col : batch::kInputColumns)
        if (*col->input != InputColumn::Plot)
            c.inputs[static_cast<std::size_t>(*col->input)] = add(col->name, OFTString);
    for (std::size_t i = 0; i < std::size(kDerivedColumns); ++i)
        c.derived[i] = add(kDerivedColumns[i].name, OFTReal);
    for (const batch::Column* col : batch::kFigureColumns)
        c.figures[static_cast<std::size_t>(*col->figure)] = add(col->name, OFTReal);
    for (std::size_t i = 0; i < std::size(kLaidOutColumns); ++i)
        c.laidOut[i] = add(kLaidOutColumns[i].name, i == kRows || i == kTrenchesLaid ? OFTInteger : OFTReal);
    c.advice = add(batch::columnWith(Role::Advice).name, OFTString);
    c.status = add(batch::columnWith(Role::Status).name, OFTString);
    c.warnings = add(batch::columnWith(Role::Warnings).name, OFTString);
    c.error = add(batch::columnWith(Role::Error).name, OFTString);
    if (!ok)
        return std::nullopt;
    return c;
}

// The trenches layer's columns by their place: the layer has those of kTrenchColumns alone, in order.
enum TrenchField : int {
    // The enum's values serve as field indexes, which holds because trenchColumns makes the
    // trenches layer's fields in kTrenchColumns' order and no others; the static_assert below
    // checks each name and the count.
    kPlotField,
    kRowField,
    kElevationField,
    kLengthField,
    kLayoutField,
    kSectionField,
    kWidthField,
    kBottomWidthField,
    kDepthField,
    kEarthworkField
};
static_assert(kTrenchColumns[kPlotField].name == "plot" && kTrenchColumns[kRowField].name == "row" &&
              kTrenchColumns[kElevationField].name == "elevation_m" &&
              kTrenchColumns[kLengthField].name == "length_m" &&
              kTrenchColumns[kLayoutField].name == "layout" &&
              kTrenchColumns[kSectionField].name == "section" &&
              kTrenchColumns[kWidthField].name == "width_cm" &&
              kTrenchColumns[kBottomWidthField].name == "bottom_width_cm" &&
              kTrenchColumns[kDepthField].name == "depth_cm" &&
              kTrenchColumns[kEarthworkField].name == "earthwork_m3" &&
              std::size(kTrenchColumns) == kEarthworkField + 1);

// The field type follows the name: "row" is an integer, "plot", "layout" and "section" are texts,
// every other column is real.
bool trenchColumns(OGRLayer* out) {
    for (const AddedColumn& c : kTrenchColumns) {
        const bool whole = c.name == "row";
        const bool word = c.name == "plot" || c.name == "layout" || c.name == "section";
        if (addField(out, c.name, whole ? OFTInteger : word ? OFTString : OFTReal) < 0)
            return false;
    }
    return true;
}

// The default styles, in the table QGIS reads them from.
bool writeStyles(GDALDataset& out) {
    // Makes the layer_styles table with the columns QGIS expects and adds one row for the plots'
    // style and one for the trenches'. useAsDefault is 1 so the style is applied when the layer is
    // opened; owner, ui and update_time are left null.
    OGRLayer* table = out.CreateLayer("layer_styles", nullptr, wkbNone, nullptr);
    if (!table)
        return false;
    const std::pair<const char*, OGRFieldType> fields[] = {{"f_table_catalog", OFTString},
                                                           {"f_table_schema", OFTString},
                                                           {"f_table_name", OFTString},
                                                           {"f_geometry_column", OFTString},
                                                           {"styleName", OFTString},
                                                           {"styleQML", OFTString},
                                                           {"styleSLD", OFTString},
                                                           {"useAsDefault", OFTInteger},
                                                           {"description", OFTString},
                                                           {"owner", OFTString},
                                                           {"ui", OFTString},
                                                           {"update_time", OFTDateTime}};
    for (const auto& [name, type] : fields)
        if (addField(table, name, type) < 0)
            return false;
    for (const LayerStyle* s : {&plotsStyle(), &trenchesStyle()}) {
        OGRFeature row(table->GetLayerDefn());
        row.SetField("f_table_catalog", "");
        row.SetField("f_table_schema", "");
        row.SetField("f_table_name", std::string(s->layer).c_str());
        row.SetField("f_geometry_column", std::string(s->geometryColumn).c_str());
        row.SetField("styleName", std::string(s->name).c_str());
        row.SetField("styleQML", std::string(s->qml).c_str());
        row.SetField("styleSLD", std::string(s->sld).c_str());
        row.SetField("useAsDefault", 1);
        row.SetField("description", "trench-map's default style");
        if (table->CreateFeature(&row) != OGRERR_NONE)
            return false;
    }
    return true;
}

// --- one plot ------------------------------------------------------------------------------------

// What became of one plot, to be written.
struct PlotRecord {
    // Filled step by step by PlotMapper::map. A failed step leaves the later members empty:
    // terrain only after placement succeeds, texts only after design, trenches only after layout.
    // A shape that was read but refused (invalid, outside the model) stays and is written with the
    // error.
    PlotInputs inputs;
    InputTexts texts{};
    std::optional<Terrain> terrain;
    PlotResult result;
    std::unique_ptr<OGRGeometry> shape; // in the model's coordinates; none when it is no polygon
    double contourInterval = 0;
    std::vector<TrenchLine> trenches;
};

// The layer's cells named like the batch designer's input columns; a null or empty cell is absent.
// A Shapefile keeps at most this many characters of a column's name: "rainfall_mm" is stored as
// "rainfall_m".
constexpr std::size_t kShapefileNameLength = 10;

// The input column an attribute's name stands for: the column's name in any letter case, or the
// name a Shapefile cut it to.
std::optional<InputColumn> inputColumnOf(std::string_view name) {
    if (const auto column = batch::inputColumnNamed(name))
        return column;
    if (name.size() != kShapefileNameLength)
        return std::nullopt;
    for (const batch::Column* c : batch::kInputColumns)
        if (c->name.size() > name.size() && core::sameIgnoringCase(c->name.substr(0, name.size()), name))
            return c->input;
    return std::nullopt;
}

// A KML placemark's or a survey's name names the plot when no plot column does.
constexpr std::string_view kNameColumn = "name";

// `number` is the feature's 1-based place in the layer. Unset, null and blank cells are skipped;
// when two fields name the same column, the later one wins. The plot's name is its plot column,
// else the "name" field, else the number, so the seventh feature without either is "7".
PlotInputs inputsOf(const OGRFeature& f, std::int64_t number) {
    PlotInputs inputs;
    std::optional<std::string> name;
    for (int i = 0; i < f.GetFieldCount(); ++i) {
        const std::string_view field = f.GetFieldDefnRef(i)->GetNameRef();
        if (!f.IsFieldSetAndNotNull(i))
            continue;
        // A number is written by the number rules: a Shapefile's 150 would read "150.000000000000000".
        const bool isNumber =
            f.GetFieldDefnRef(i)->GetType() == OFTReal && std::isfinite(f.GetFieldAsDouble(i));
        // A non-finite real such as NaN is not treated as a number and is taken as GDAL's text of
        // it, trimmed.
        std::string cell =
            isNumber ? core::text(f.GetFieldAsDouble(i)) : batch::trimmed(f.GetFieldAsString(i));
        if (cell.empty())
            continue;
        if (const auto column = inputColumnOf(field))
            inputs[*column] = std::move(cell);
        else if (core::sameIgnoringCase(field, kNameColumn))
            name = std::move(cell);
    }
    if (!inputs[InputColumn::Plot])
        inputs[InputColumn::Plot] = name.value_or(std::to_string(number));
    return inputs;
}

// An empty text means the geometry can be used. wkbFlatten lets 3D and measured polygons pass.
std::string geometryFault(const OGRGeometry* g) {
    if (!g || g->IsEmpty())
        return "the plot has no geometry";
    const OGRwkbGeometryType type = wkbFlatten(g->getGeometryType());
    if (type != wkbPolygon && type != wkbMultiPolygon)
        return std::string("the plot's geometry is a ") + OGRGeometryTypeToName(type) + ", not a polygon";
    return {};
}

// One mapper serves every plot: designer_ and reader_ are reused, and window_ is replaced by place
// and read by layOutRows for the same plot, so map's steps must run in that order. toModel_ is
// null when the plots are already in the model's system.
class PlotMapper {
  public:
    PlotMapper(const ElevationModel& model, OGRCoordinateTransformation* toModel)
        : model_(model), toModel_(toModel) {}

    PlotRecord map(const OGRFeature& feature, std::int64_t number) {
        PlotRecord r;
        r.inputs = inputsOf(feature, number);
        place(feature.GetGeometryRef(), r);
        if (!r.result.failed())
            design(r);
        if (!r.result.failed())
            layOutRows(r);
        return r;
    }

  private:
    // The plot's polygon on the model and its terrain, or its error.
    void place(const OGRGeometry* g, PlotRecord& r) {
        if (std::string fault = geometryFault(g); !fault.empty()) {
            r.result.error = std::move(fault);
            return;
        }
        r.shape.reset(g->clone());
        // The Z values are dropped; the plot's height comes from the model.
        r.shape->flattenTo2D();
        if (toModel_ && r.shape->transform(toModel_) != OGRERR_NONE) {
            // The shape is dropped so that no geometry in the wrong coordinates is written.
            r.shape.reset();
            r.result.error = "the plot cannot be transformed into the elevation model's coordinate system";
            return;
        }
        // Validity is checked in the model's coordinates, the ones the terrain and the layout are
        // computed in.
        if (!r.shape->IsValid()) {
            r.result.error = "the plot's polygon is not valid: it crosses itself, or a ring is not closed";
            return;
        }
        OGREnvelope e;
        r.shape->getEnvelope(&e);
        // covers needs the whole envelope on the model; meets only tells a partial overlap from
        // none, for the message.
        if (!model_.covers(e.MinX, e.MinY, e.MaxX, e.MaxY)) {
            r.result.error = model_.meets(e.MinX, e.MinY, e.MaxX, e.MaxY)
                                 ? "the plot lies partly outside the elevation model"
                                 : "the plot lies outside the elevation model";
            return;
        }
        std::string why;
        // The window is the envelope plus kWindowMargin cells on every side.
        window_ = model_.read(e.MinX, e.MinY, e.MaxX, e.MaxY, kWindowMargin, why);
        if (!window_) {
            r.result.error = why;
            return;
        }
        auto terrain = terrainOf(*r.shape, *window_);
        if (auto* fault = std::get_if<std::string>(&terrain))
            r.result.error = *fault;
        else
            r.terrain = std::get<Terrain>(terrain);
    }

    // The slope, length and width the layer leaves out are the model's; then the batch's design.
    void design(PlotRecord& r) {
        // The terrain fills only the slope, length and width the layer left empty, as texts of two
        // decimals: a slope of 7.456 % becomes "7.46". The designer then fills the result, and
        // reader_ turns the inputs into the texts that layOutRows and the writer use, so the
        // derived cells must be in before design runs.
        const Terrain& t = *r.terrain;
        auto derive = [&](InputColumn c, double value) {
            if (!r.inputs[c])
                r.inputs[c] = figureText(value, 2);
        };
        derive(InputColumn::SlopePct, t.slopePercent);
        derive(InputColumn::PlotLengthM, t.lengthM);
        derive(InputColumn::PlotWidthM, t.widthM);
        designer_.design(r.inputs, r.result);
        r.texts = reader_.read(r.inputs);
    }

    double inputNumber(const PlotRecord& r, InputColumn c) const {
        // A text that is no number counts as 0.
        return core::num(r.texts[static_cast<std::size_t>(c)]).value_or(0);
    }

    void layOutRows(PlotRecord& r) {
        const double slope = inputNumber(r, InputColumn::SlopePct);
        const double interval = core::num(r.result[Figure::HorizontalIntervalM]).value_or(0);
        // The vertical drop between rows: a 10 m horizontal interval on a 5 % slope gives 10 × 5 /
        // 100 = 0.5 m.
        r.contourInterval = interval * slope / 100;
        LayoutRule rule{r.contourInterval, std::nullopt};
        // The layout column's second choice means staggered rows, which take the trench length and
        // gap from the texts; otherwise rule.staggered stays empty.
        if (r.texts[static_cast<std::size_t>(InputColumn::Layout)] ==
            batch::columnOf(InputColumn::Layout).choice.second)
            rule.staggered =
                Staggering{inputNumber(r, InputColumn::TrenchLengthM), inputNumber(r, InputColumn::GapM)};
        // layOut returns the trench lines or the reason none could be laid, which becomes the
        // plot's error.
        auto laid = layOut(*r.shape, *window_, *r.terrain, rule);
        if (auto* why = std::get_if<std::string>(&laid))
            r.result.error = *why;
        else
            r.trenches = std::move(std::get<0>(laid));
    }

    const ElevationModel& model_;
    OGRCoordinateTransformation* toModel_;
    std::optional<DemWindow> window_;
    batch::PlotDesigner designer_;
    PanelReader reader_;
};

// --- writing ------------------------------------------------------------------------------------------

class MapWriter {
  public:
    // Writes each PlotRecord as one plots feature followed by its trenches; c_ holds the field
    // indexes from plotColumns.
    MapWriter(OGRLayer* plots, OGRLayer* trenches, PlotColumns columns)
        : plots_(plots), trenches_(trenches), c_(std::move(columns)) {}

    // The layer's own columns are copied raw; laid-out figures are set only for a plot that did
    // not fail. The shape's ownership passes to the feature, made a multipolygon to match the
    // layer, so r is changed. Trenches are written only for a plot that did not fail. False means
    // a write failed, never that the plot did.
    bool write(const OGRFeature& in, PlotRecord& r) {
        OGRFeature out(plots_->GetLayerDefn());
        for (const auto& [from, to] : c_.carried)
            if (in.IsFieldSetAndNotNull(from))
                out.SetField(to, in.GetRawFieldRef(from));
        writeInputs(out, r);
        writeDerived(out, r);
        writeFigures(out, r);
        const double laid = laidLength(r);
        if (!r.result.failed()) {
            out.SetField(c_.laidOut[kContourInterval], figure(r.contourInterval, 4));
            out.SetField(c_.laidOut[kRows], rowCount(r));
            out.SetField(c_.laidOut[kTrenchesLaid], static_cast<int>(r.trenches.size()));
            out.SetField(c_.laidOut[kLengthLaid], figure(laid, 2));
        }
        setText(out, c_.advice, r.result.advice);
        setText(out, c_.status, r.result.status);
        std::string warnings;
        for (const auto& w : r.result.warnings)
            screens::record::appendJoined(warnings, w);
        setText(out, c_.warnings, warnings);
        setText(out, c_.error, r.result.error);
        if (r.shape)
            out.SetGeometryDirectly(OGRGeometryFactory::forceToMultiPolygon(r.shape.release()));
        if (plots_->CreateFeature(&out) != OGRERR_NONE)
            return false;
        return r.result.failed() || writeTrenches(r);
    }

  private:
    // An empty text leaves the cell null instead of writing an empty string.
    static void setText(OGRFeature& f, int field, const std::string& text) {
        if (!text.empty())
            f.SetField(field, text.c_str());
    }

    void writeInputs(OGRFeature& out, const PlotRecord& r) {
        for (std::size_t i = 0; i < c_.inputs.size(); ++i) {
            // A plot refused before its design keeps the cells it has.
            const std::string& text =
                r.texts[i].empty() && r.inputs.cells[i] ? *r.inputs.cells[i] : r.texts[i];
            setText(out, c_.inputs[i], text);
        }
    }

    void writeDerived(OGRFeature& out, const PlotRecord& r) {
        if (!r.terrain)
            return;
        const Terrain& t = *r.terrain;
        // The order must match kDerivedColumns; the bearing keeps one decimal, the other figures
        // two.
        const double values[] = {figure(t.slopePercent, 2), figure(t.lengthM, 2), figure(t.widthM, 2),
                                 figure(t.areaM2, 2), figure(t.downslopeBearing(), 1)};
        for (std::size_t i = 0; i < std::size(values); ++i)
            out.SetField(c_.derived[i], values[i]);
    }

    void writeFigures(OGRFeature& out, const PlotRecord& r) {
        if (r.result.failed())
            return;
        for (std::size_t i = 0; i < c_.figures.size(); ++i)
            if (const auto x = core::num(r.result.figures[i]))
                out.SetField(c_.figures[i], *x);
    }

    // Counts distinct row numbers, since a staggered row can hold several trenches: rows 1, 1, 2,
    // 3, 3 give 3.
    static int rowCount(const PlotRecord& r) {
        std::vector<int> rows;
        for (const TrenchLine& t : r.trenches)
            rows.push_back(t.row);
        std::sort(rows.begin(), rows.end());
        return static_cast<int>(std::unique(rows.begin(), rows.end()) - rows.begin());
    }

    static double laidLength(const PlotRecord& r) {
        double sum = 0;
        for (const TrenchLine& t : r.trenches)
            sum += t.lengthM;
        return sum;
    }

    bool writeTrenches(const PlotRecord& r) {
        auto text = [&](InputColumn c) { return r.texts[static_cast<std::size_t>(c)]; };
        auto number = [&](InputColumn c) { return core::num(text(c)); };
        const bool trapezoidal =
            text(InputColumn::Section) == batch::columnOf(InputColumn::Section).choice.second;
        const auto width = number(trapezoidal ? InputColumn::TopWidthCm : InputColumn::WidthCm);
        const auto bottom = trapezoidal ? number(InputColumn::BottomWidthCm) : width;
        const auto depth = number(InputColumn::DepthCm);
        // The cross-section's area, m²; below zero when a dimension is no number.
        const double section = width && bottom && depth ? (*width + *bottom) / 2 * *depth / 10000 : -1;
        const OGRFeatureDefn* d = trenches_->GetLayerDefn();
        for (const TrenchLine& t : r.trenches) {
            // OGRFeature's constructor takes a non-const definition, hence the cast.
            OGRFeature f(const_cast<OGRFeatureDefn*>(d));
            f.SetField(kPlotField, r.inputs[InputColumn::Plot]->c_str());
            f.SetField(kRowField, t.row);
            f.SetField(kElevationField, figure(t.elevation, 3));
            f.SetField(kLengthField, figure(t.lengthM, 2));
            f.SetField(kLayoutField, text(InputColumn::Layout).c_str());
            f.SetField(kSectionField, text(InputColumn::Section).c_str());
            if (width)
                f.SetField(kWidthField, *width);
            if (trapezoidal && bottom)
                f.SetField(kBottomWidthField, *bottom);
            if (depth)
                f.SetField(kDepthField, *depth);
            if (section >= 0)
                f.SetField(kEarthworkField, figure(t.lengthM * section, 3));
            // The line is built from the trench's points, in the model's coordinates like the
            // layer.
            auto line = std::make_unique<OGRLineString>();
            line->setNumPoints(static_cast<int>(t.points.size()), false);
            for (std::size_t i = 0; i < t.points.size(); ++i)
                line->setPoint(static_cast<int>(i), t.points[i].x, t.points[i].y);
            f.SetGeometryDirectly(line.release());
            if (trenches_->CreateFeature(&f) != OGRERR_NONE)
                return false;
        }
        return true;
    }

    OGRLayer* plots_;
    OGRLayer* trenches_;
    PlotColumns c_;
};

// --- the run ------------------------------------------------------------------------------------------

// The GeoPackage, written as the partial file of the output's replacement; SQLite's journal beside it
// goes with it when the run fails or a signal ends it.
struct Output {
    // The dataset is reset in the destructor before the members are destroyed, so GDAL closes the
    // file before the Replacement can remove it.
    std::unique_ptr<files::Replacement> file;
    GDALDatasetUniquePtr dataset;
    OGRLayer* plots = nullptr;
    OGRLayer* trenches = nullptr;

    ~Output() { dataset.reset(); } // closed before the replacement removes its file
};

std::unique_ptr<Output> createOutput(const MapOptions& o, const ElevationModel& model, OGRFeatureDefn& in,
                                     std::optional<PlotColumns>& columns, std::string& why) {
    // The output is opened as a replacement with SQLite's side files named. A direct replacement,
    // one writing the named file in place, is refused since a GeoPackage needs a regular file. The
    // layers share a clone of the model's system. `columns` is an out parameter so run can build
    // the writer from it; messages come from GDAL's last error, reset before the create.
    auto out = std::make_unique<Output>();
    out->file = files::Replacement::open(
        o.output, why,
        {.suffix = ".gpkg", .sideFiles = {"-journal", "-wal", "-shm"}, .writerCreatesFile = true});
    if (!out->file) {
        why = "cannot write " + o.output + ": " + why;
        return nullptr;
    }
    if (out->file->direct()) {
        why = "cannot write " + o.output + ": it is not a regular file, and a GeoPackage needs one";
        return nullptr;
    }
    GDALDriver* gpkg = GetGDALDriverManager()->GetDriverByName("GPKG");
    CPLErrorReset();
    if (gpkg)
        out->dataset.reset(gpkg->Create(out->file->partialPath().c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    if (!out->dataset) {
        why = "cannot write " + o.output + ": " + CPLGetLastErrorMsg();
        return nullptr;
    }
    std::unique_ptr<OGRSpatialReference> srs;
    if (const OGRSpatialReference* s = model.spatialReference())
        srs.reset(s->Clone());
    out->plots =
        out->dataset->CreateLayer(std::string(kPlotsLayer).c_str(), srs.get(), wkbMultiPolygon, nullptr);
    out->trenches =
        out->dataset->CreateLayer(std::string(kTrenchesLayer).c_str(), srs.get(), wkbLineString, nullptr);
    if (out->plots)
        columns = plotColumns(out->plots, in);
    if (!out->plots || !out->trenches || !columns || !trenchColumns(out->trenches) ||
        !writeStyles(*out->dataset)) {
        why = "cannot write " + o.output + ": " + CPLGetLastErrorMsg();
        return nullptr;
    }
    return out;
}

// The transformation of the plots into the model's coordinates, when they have another system.
std::optional<std::unique_ptr<OGRCoordinateTransformation>>
transformationOf(OGRLayer& plots, const ElevationModel& model, std::string& why) {
    // Three outcomes: nothing with `why` on failure, an empty pointer when either side has no
    // system or both are the same, else the transformation. A copy of the source is given
    // traditional GIS axis order, so its coordinates are read as x then y whatever order the
    // system's definition uses.
    const OGRSpatialReference* from = plots.GetSpatialRef();
    const OGRSpatialReference* to = model.spatialReference();
    if (!from || !to || from->IsSame(to))
        return std::unique_ptr<OGRCoordinateTransformation>();
    OGRSpatialReference source(*from);
    source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> t(OGRCreateCoordinateTransformation(&source, to));
    if (!t) {
        why = std::string("the plots' coordinate system cannot be transformed into the elevation model's: ") +
              CPLGetLastErrorMsg();
        return std::nullopt;
    }
    return t;
}

// Checks come before any writing: the plots and the model open, the output is none of their files,
// the output holds nothing else unless --replace, and the plots can be transformed; only then is
// the output created. Plot numbers start at 1, since the count is raised before map. A commit
// every kPlotsPerTransaction plots keeps transactions bounded.
MapOutcome run(const MapOptions& o) {
    MapOutcome outcome;
    // stop keeps the counts so far and marks the run's file error.
    auto stop = [&](std::string why) {
        outcome.status = kUnreadableFile;
        outcome.fileError = std::move(why);
        return outcome;
    };
    std::string why;
    auto plots = openPlots(o, why);
    if (!plots)
        return stop(why);
    const auto model = ElevationModel::open(o.dem, why);
    if (!model)
        return stop("cannot use " + o.dem + " as the elevation model: " + why);
    // Nothing is written over what the run reads, by any name.
    const std::pair<GDALDataset*, const std::string*> inputs[] = {{plots->dataset.get(), &o.plots},
                                                                  {&model->dataset(), &o.dem}};
    for (const auto& [dataset, named] : inputs)
        if (const auto input = inputThatIs(*dataset, *named, o.output))
            return stop("the output " + o.output + " would overwrite " + *input +
                        ", which it is made from; name another one");
    if (!o.replace) {
        const auto others = othersIn(o.output);
        if (const auto* unreadable = std::get_if<std::string>(&others))
            return stop(o.output + " would be replaced, but " + *unreadable +
                        "; name another file, or give --replace to replace it");
        if (const auto& names = std::get<0>(others); !names.empty()) {
            std::string list;
            for (const std::string& n : names)
                list += (list.empty() ? "" : ", ") + n;
            return stop(o.output + " holds other layers (" + list +
                        ") that would be lost; name another file, or give --replace to replace it");
        }
    }
    auto toModel = transformationOf(*plots->layer, *model, why);
    if (!toModel)
        return stop(why);
    std::optional<PlotColumns> columns;
    auto out = createOutput(o, *model, *plots->layer->GetLayerDefn(), columns, why);
    if (!out)
        return stop(why);

    PlotMapper mapper(*model, toModel->get());
    MapWriter writer(out->plots, out->trenches, *columns);
    // TRUE forces a count even where the driver must read every feature; the total is used only
    // for progress.
    const std::int64_t total = plots->layer->GetFeatureCount(TRUE);
    plots->layer->ResetReading();
    out->dataset->StartTransaction();
    for (const auto& feature : *plots->layer) {
        ++outcome.plots;
        PlotRecord r = mapper.map(*feature, outcome.plots);
        outcome.failedPlots += r.result.failed() ? 1 : 0;
        outcome.trenches += static_cast<std::int64_t>(r.trenches.size());
        if (!writer.write(*feature, r))
            return stop("cannot write " + o.output + ": " + CPLGetLastErrorMsg());
        if (outcome.plots % kPlotsPerTransaction == 0) {
            if (out->dataset->CommitTransaction() != OGRERR_NONE)
                return stop("cannot write " + o.output + ": " + CPLGetLastErrorMsg());
            out->dataset->StartTransaction();
        }
        if (o.progress)
            o.progress(outcome.plots, total, false);
    }
    if (out->dataset->CommitTransaction() != OGRERR_NONE)
        return stop("cannot write " + o.output + ": " + CPLGetLastErrorMsg());
    CPLErrorReset();
    // Released from the owner so ~Output does not close the dataset again; errors raised during
    // the close are caught by the reset and check around it.
    GDALClose(GDALDataset::ToHandle(out->dataset.release()));
    if (CPLGetLastErrorType() == CE_Failure || CPLGetLastErrorType() == CE_Fatal)
        return stop("cannot write " + o.output + ": " + CPLGetLastErrorMsg());
    // The partial file is committed only after the dataset is closed and all its data written.
    if (const std::string failed = out->file->commit(); !failed.empty())
        return stop("cannot write " + o.output + ": " + failed);
    if (o.progress)
        o.progress(outcome.plots, total, true);
    outcome.status = outcome.failedPlots > 0 ? kSomePlotFailed : kAllDesigned;
    // A single failed plot makes the run kSomePlotFailed, though every plot was written.
    return outcome;
}

} // namespace

MapOutcome runMap(const MapOptions& options) {
    // The cache is limited only when GDAL_CACHEMAX is not set, so a setting given by the user
    // wins. PopHandler restores the error handler on every return, the exception's included. An
    // exception from the run becomes a file error with its message instead of ending the program.
    GDALAllRegister();
    if (!CPLGetConfigOption("GDAL_CACHEMAX", nullptr))
        GDALSetCacheMax64(kRasterCacheBytes);
    // GDAL's own messages would scatter over the terminal: what matters reaches the plot's error or
    // the run's.
    CPLPushErrorHandler(CPLQuietErrorHandler);
    struct PopHandler {
        ~PopHandler() { CPLPopErrorHandler(); }
    } pop;
    try {
        return run(options);
    } catch (const std::exception& e) {
        MapOutcome outcome;
        outcome.status = kUnreadableFile;
        outcome.fileError = std::string("the run stopped on a fault of the program: ") + e.what();
        return outcome;
    }
}

} // namespace tools::map
