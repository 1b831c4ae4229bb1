#pragma once
// Types the trench designers share: the four trench variants, a result as the screen shows it and
// the refusal of a calculation whose inputs cannot give a finite, meaningful design.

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
