#pragma once
// Planting pits for a plot laid out in rows: how many pits, the earth dug per pit and in all, the
// cost of digging, and the pits and cost per hectare. Pure functions of texts and numbers.

#include "core/outcome.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace core {

/// The nine inputs, in the order of the input panel.
enum class PitField {
    RowSpacing,
    PlantSpacing,
    SoilDepth,
    PitLength,
    PitWidth,
    PitDepth,
    EarthworkCost,
    PlotLength,
    PlotWidth
};
inline constexpr int kPitFieldCount = 9;

/// The texts of the nine fields, indexed by PitField.
using PitTexts = std::array<std::string_view, kPitFieldCount>;

struct PitInputs {
    double rowSpacingM, plantSpacingM, soilDepthCm;
    double pitLengthCm, pitWidthCm, pitDepthCm, earthworkCostRsPerM3;
    double plotLengthM, plotWidthM;
    bool operator==(const PitInputs&) const = default;
};

// --- checks --------------------------------------------------------------------------------------

/// An empty field: a message box with this text and title, then the focus on the field.
using PitStop = Prompt<PitField>;

/// What the checks decided: the numbers; an empty field; a field that is not a number; or one
/// below zero, for a count or cost below zero is no result.
using PitCheck = std::variant<PitInputs, PitStop, NotANumber<PitField>, Negative<PitField>>;

/// Tests the nine fields for emptiness in panel order (the first empty one decides), then reads
/// them as numbers in the same order, the first that is not a number or is below zero deciding.
/// Zero passes here (-0 too); the estimate refuses it where it divides.
PitCheck checkPitInputs(const PitTexts& texts);

// --- the estimate --------------------------------------------------------------------------------

/// The captions the estimate writes into the results list, top to bottom.
inline constexpr std::array<std::string_view, 4> kPitResultCaptions = {
    "TOTAL NUMBER OF PITS",
    "VOLUME OF EARTHWORK PER PIT (cu.m)",
    "TOTAL VOLUME OF EARTHWORK (cu.m)",
    "COST OF PIT DIGGING (Rs)",
};

/// Shown in red under the drawing when the soil is shallower than the pit.
inline constexpr std::string_view kPitDepthNote =
    "SOIL DEPTH IS LESS THEN DESIRED PIT DEPTH, HENCE SOIL DEPTH HAS "
    "BEEN USED FOR COMPUTATION OF EARTH WORK.";

struct PitResult {
    double pitsPerRow;       // plot width / plant spacing, 0 decimals
    double rowCount;         // plot length / row spacing, 0 decimals
    double totalPits;        // rowCount × pitsPerRow
    double effectiveDepthCm; // the pit depth, or the soil depth where that is not greater
    double volumePerPitM3;   // 5 decimals
    double totalVolumeM3;    // unrounded
    double costRs;           // unrounded
    double pitsPerHectare;   // 0 decimals, from the shown total
    double costPerHectareRs; // 2 decimals, from the shown cost
    bool depthNote;          // the pit depth is greater than the soil depth
    bool operator==(const PitResult&) const = default;
};

/// The texts the estimate writes, each as its label shows it.
struct PitLabels {
    std::string totalPits;      // whole number
    std::string volumePerPit;   // 3 decimals
    std::string totalVolume;    // 2 decimals
    std::string cost;           // 2 decimals
    std::string effectiveDepth; // 2 decimals, at the depth of the cross-section
    std::string plotLength, plotWidth, pitWidth, plantSpacing, rowSpacing; // 2 decimals
    std::string pitsPerHectare;                                            // 0 decimals
    std::string costPerHectare;                                            // 2 decimals
    std::string depthNote;                                                 // kPitDepthNote or empty
    bool operator==(const PitLabels&) const = default;
};

struct PitEstimate {
    PitResult result;
    PitLabels labels;
    bool operator==(const PitEstimate&) const = default;
};

/// The quantities the estimate divides by: the two spacings, and the plot area, named by the side
/// that is 0 when one is (PlotArea is left for sides whose product underflows to 0).
enum class PitDivisor { PlantSpacing, RowSpacing, PlotLength, PlotWidth, PlotArea };

/// A divisor is zero: the estimate has no meaning.
struct PitZeroDivisor {
    PitDivisor divisor;
    bool operator==(const PitZeroDivisor&) const = default;
};

/// A result overflows: the named quantity cannot be computed from these values.
struct PitNotFinite {
    std::string_view quantity;
    bool operator==(const PitNotFinite&) const = default;
};

/// An input that the drawing shows (rounded to 2 decimals) is so large that its rounded value has
/// no text: it lies within a hair of the largest double.
struct PitInputTooLarge {
    PitField field;
    bool operator==(const PitInputTooLarge&) const = default;
};

using PitOutcome = std::variant<PitEstimate, PitZeroDivisor, PitNotFinite, PitInputTooLarge>;

/// The estimate, rounding step by step as the labels show the values; the per-hectare figures
/// read back the shown total of pits and the shown cost. Every label text it gives reads back as
/// a number; a value that would have none refuses the estimate instead.
PitOutcome estimatePits(const PitInputs& in);

} // namespace core
