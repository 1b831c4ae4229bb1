#pragma once
// Types the trench designers share: the four trench variants, a result as the screen shows it, the
// inputs and figures of a design under one set of names for both layouts, and the refusal of a
// calculation whose inputs cannot give a finite, meaningful design.

#include "core/design_limits.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace core {

/// How the trenches lie along the contour.
enum class TrenchLayout { Continuous, Staggered };

/// The cross-section of one trench.
enum class TrenchSection { Rectangular, Trapezoidal };

/// A rounded result as a label shows it, and the number a later step reads back from that text.
struct DisplayedNumber {
    std::string text;
    double value = 0;
    bool operator==(const DisplayedNumber&) const = default;
};

/// The text written for an already rounded x, and the number read back from it; nothing when x is
/// not finite or its 15-digit text lies beyond the largest double (x within a hair of it).
std::optional<DisplayedNumber> displayed(double x);

/// The numbers every designer's calculation reads, each parsed from its field when the calculation
/// runs. The staggered designer reads more (its gap, trench length and the soil depth).
struct TrenchInputs {
    TrenchSection section = TrenchSection::Rectangular;
    // P, % of the runoff to be trapped
    double percentage = limits::kWholeRunoffPct;
    double widthCm = 0;       // W, rectangular section only
    double topWidthCm = 0;    // T, trapezoidal section only
    double bottomWidthCm = 0; // B, trapezoidal section only
    double depthCm = 0;       // D
    double plotWidthM = 0;    // PW, the panel's own copy
    double plotLengthM = 0;   // PL, the panel's own copy
    double costRsPerM3 = 0;   // C, cost of earthwork
    double slopePercent = 0;  // s, land slope of the watershed page
    double runoffCm = 0;      // Q, the estimated direct runoff as displayed (2 decimals)
    bool operator==(const TrenchInputs&) const = default;
};

/// The width the sizing rule uses: W, or the trapezoid's mean width (T + B)/2.
double sizingWidthCm(const TrenchInputs& in);

/// The width the advice compares with its limits: W, or the trapezoid's top width T.
double advisedWidthCm(const TrenchInputs& in);

/// What follows from the displayed horizontal interval and the plot, named alike for both layouts;
/// each designer's header says how it rounds them.
struct TrenchQuantities {
    DisplayedNumber verticalInterval;   // m, 2 decimals
    DisplayedNumber trenchLength;       // trench length per plot, m
    DisplayedNumber trenchCount;        // number of trenches in the plot, 0 decimals
    DisplayedNumber earthworkVolume;    // m³, 2 decimals
    DisplayedNumber earthworkCost;      // Rs, 0 decimals
    DisplayedNumber surfaceAreaCovered; // %, 2 decimals
    bool operator==(const TrenchQuantities&) const = default;
};

/// The harvest summary's runoff and water.
struct HarvestSummary {
    DisplayedNumber runoffHarvested; // cm, 2 decimals
    DisplayedNumber waterHarvested;  // litres, 2 decimals
    bool operator==(const HarvestSummary&) const = default;
};

/// The figures one design shows, whichever designer computed it: the result panel, the harvest
/// summary and the values of the layout drawing.
struct DesignFigures : TrenchQuantities {
    DisplayedNumber horizontalInterval; // m, 2 decimals
    DisplayedNumber costPerHectare;     // Rs/ha, 2 decimals
    std::string slope;                  // the slope as a number written back as text
    HarvestSummary harvest;
    bool operator==(const DesignFigures&) const = default;
};

/// The input fields of a designer's panel (and the slope of the watershed page) that a refusal
/// can name as the one at fault.
enum class DesignField {
    Percentage,
    Width,
    TopWidth,
    BottomWidth,
    Depth,
    PlotWidth,
    PlotLength,
    Cost,
    Slope,
    Gap,          // staggered panel only
    TrenchLength, // staggered panel only
    SoilDepth,    // the watershed page's soil depth
    RowSpacing,   // the watershed page's row-to-row spacing
};

/// The caption the user reads beside the field ("% of runoff to be trapped").
std::string_view designFieldCaption(DesignField field);

/// A calculation refused as a whole: a value it divides by is zero or negative, an input is below
/// zero where that gives no meaningful result, or a result is not finite. The screen shows the
/// text in its "INVALID INPUT" message and changes nothing.
struct DesignRefusal {
    enum class Reason {
        NotAboveZero,         // a divisor or a size is zero or negative
        Negative,             // an input that may be zero is below zero
        NotComputable,        // the arithmetic overflowed or gave no number
        IntervalRoundsToZero, // every input is sound, but the trench is too small for the runoff
        NoRunoff,             // the estimated runoff is zero or below: nothing to trap
    };
    Reason reason = Reason::NotAboveZero;
    /// The quantity at fault as the user reads it: "estimated runoff", "earthwork volume", "trench
    /// width".
    std::string quantity;
    /// The one input at fault, when a single input is the cause.
    std::optional<DesignField> field;

    /// The message naming the quantity: "The earthwork volume cannot be computed from these values."
    std::string text() const;
    /// The message naming the field at fault by its caption, when there is one; else text().
    std::string text(std::string_view fieldCaption) const;
    bool operator==(const DesignRefusal&) const = default;
};

/// A result, or the refusal that stopped it.
template <typename T> using OrRefusal = std::variant<T, DesignRefusal>;

} // namespace core
