#pragma once
// trench-map's run: every plot of a polygon layer designed as the design window designs it, on the
// slope, length and width its elevation model gives where the layer gives none, and its trench rows
// laid out along the model's contours; the plots and the trenches written to a GeoPackage in the
// model's coordinate system. A plot that cannot be designed or laid out gets an error and the run
// goes on; the output replaces its file only when the run has read every plot.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tools::map {

/// Exit statuses, as trench-batch's: every plot designed, some plot failed, a file cannot be read or
/// the output cannot be written.
inline constexpr int kAllDesigned = 0;
inline constexpr int kSomePlotFailed = 1;
inline constexpr int kUnreadableFile = 2;

/// Names of the output's layers.
inline constexpr std::string_view kPlotsLayer = "plots";
inline constexpr std::string_view kTrenchesLayer = "trenches";

/// The columns the output adds to the batch designer's: what the model gave each plot, and what was
/// laid out. Each with its meaning, for the help and the manual page.
struct AddedColumn {
    std::string_view name;
    std::string_view meaning;
};
inline constexpr AddedColumn kDerivedColumns[] = {
    {"dem_slope_pct",
     "the mean slope of the model inside the plot, percent (Horn's method, as gdaldem slope)"},
    {"dem_length_m", "the plot's extent along its mean downslope direction, m"},
    {"dem_width_m", "the plot's area over that length, m"},
    {"area_m2", "the plot's area, square metres"},
    {"downslope_bearing_deg", "the mean downslope direction, degrees clockwise from north"},
};
inline constexpr AddedColumn kLaidOutColumns[] = {
    {"contour_interval_m", "the vertical interval between rows: horizontal interval x slope / 100"},
    {"rows", "the number of trench rows laid out"},
    {"trenches_laid", "the number of trench lines laid out"},
    {"trench_length_laid_m",
     "the total length of trench laid out, beside the design's trench_length_per_plot_m"},
};
inline constexpr AddedColumn kTrenchColumns[] = {
    {"plot", "the plot's name"},
    {"row", "the row, 1 the highest"},
    {"elevation_m", "the contour the row follows"},
    {"length_m", "the trench's length"},
    {"layout", "continuous or staggered"},
    {"section", "rectangular or trapezoidal"},
    {"width_cm", "the trench's width, or its top width when trapezoidal"},
    {"bottom_width_cm", "the bottom width of a trapezoidal trench"},
    {"depth_cm", "the trench's depth"},
    {"earthwork_m3", "the earth dug out of this trench"},
};

struct MapOptions {
    std::string plots;  // any polygon layer GDAL reads
    std::string layer;  // its layer, when the file holds several
    std::string dem;    // any raster GDAL reads, in a projected coordinate system in metres
    std::string output; // the GeoPackage written
    /// The output may replace a file that is no GeoPackage, or one that holds layers of another's.
    bool replace = false;
    /// Told now and then how many plots are done of how many; `finished` on the last call.
    std::function<void(std::int64_t done, std::int64_t total, bool finished)> progress;
};

struct MapOutcome {
    int status = kAllDesigned;
    std::int64_t plots = 0;
    std::int64_t failedPlots = 0;
    std::int64_t trenches = 0;
    std::string fileError; // why the run stopped with status 2
};

/// Runs the plots; nothing is thrown.
MapOutcome runMap(const MapOptions& options);

} // namespace tools::map
