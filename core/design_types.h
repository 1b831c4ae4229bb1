#pragma once
// Types the trench designers share: the four trench variants, a result as the screen shows it and
// the refusal of a calculation whose inputs cannot give a finite, meaningful design.

#include <optional>
#include <string>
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

/// A calculation refused as a whole: a value it divides by is zero or negative, or a result is not
/// finite. The screen shows text() in its "INVALID INPUT" message and changes nothing.
struct DesignRefusal {
    enum class Reason {
        NotAboveZero,  // a divisor is zero or negative
        NotComputable, // the arithmetic overflowed or gave no number
    };
    Reason reason = Reason::NotAboveZero;
    /// The quantity at fault as the user reads it: "estimated runoff", "earthwork volume".
    std::string quantity;

    /// "The estimated runoff must be above zero." or "The earthwork volume cannot be computed
    /// from these values."
    std::string text() const;
    bool operator==(const DesignRefusal&) const = default;
};

/// A result, or the refusal that stopped it.
template <typename T> using OrRefusal = std::variant<T, DesignRefusal>;

} // namespace core
