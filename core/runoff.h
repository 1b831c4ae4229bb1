#pragma once
// Direct runoff of the design storm by the curve-number method: the checks of the watershed inputs
// and the estimate behind "Black soil" and "Other soil". Pure functions of texts and numbers.

#include "core/outcome.h"

#include <optional>
#include <string_view>
#include <variant>

namespace core {

/// The soil the user chose by the button pressed; it fixes the initial-abstraction ratio λ.
enum class SoilClass { BlackSoil, OtherSoil };

/// The five results of an estimate, each rounded to 2 decimals.
struct RunoffResult {
    double cn3;      // CN2 converted to wet antecedent moisture (AMC III)
    double cn2s;     // slope-adjusted CN2
    double cn3s;     // slope-adjusted CN2 converted to AMC III
    double sMm;      // potential maximum retention S, mm
    double runoffCm; // direct runoff depth Q, cm
    bool operator==(const RunoffResult&) const = default;
};

// --- checks of the watershed inputs ---------------------------------------------------------------

/// The six inputs the checks read, in the order of the page.
enum class WatershedField { Rainfall, Slope, Cn2, SoilDepth, RowSpacing, PlantSpacing };

/// The texts of those fields as the user left them.
struct WatershedTexts {
    std::string_view rainfall, slope, cn2, soilDepth, rowSpacing, plantSpacing;
};

/// The inputs passed every check: the four numbers the estimate needs.
struct WatershedNumbers {
    double rainfallMm, slopePercent, cn2, soilDepthCm;
    bool operator==(const WatershedNumbers&) const = default;
};

/// A check failed: a message box, then the focus on the field.
using WatershedStop = Prompt<WatershedField>;

/// What the checks decided: the numbers; a message; a field that is not a number; or a rainfall,
/// slope or curve number of zero or below, which the estimate cannot use.
using WatershedCheck =
    std::variant<WatershedNumbers, WatershedStop, NotANumber<WatershedField>, NotAboveZero<WatershedField>>;

/// Runs the checks in their fixed order; the first that fails decides. Emptiness is tested on the
/// text before any conversion, and a field is converted only when a check first needs its number,
/// so an earlier failure wins over a later field that is not a number. The spacings are read
/// without an emptiness test: an empty spacing is not a number.
WatershedCheck checkWatershed(const WatershedTexts& texts);

// --- the estimate --------------------------------------------------------------------------------

/// Why an estimate gives no result.
enum class RunoffFailure {
    CurveNumberTooSmall, // the slope-adjusted CN3S rounds to 0, and S would be divided by zero
    RainfallTooLarge,    // the runoff depth overflows (it grows with the square of the rainfall)
    NotComputable,       // inputs the page's checks never pass: a slope far below 0, a negative rainfall
};

using RunoffEstimate = std::variant<RunoffResult, RunoffFailure>;

/// The curve-number estimate for rainfall P (mm), slope (%) and CN2. Every result it gives is
/// finite and has a text that reads back as a number; otherwise it says which input is at fault.
RunoffEstimate estimateRunoff(double rainfallMm, double slopePercent, double cn2, SoilClass soil);

} // namespace core
