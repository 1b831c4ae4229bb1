/*
 * Writes an already rounded number as label text with the value read back from it, and words a
 * refusal for the INVALID INPUT message.
 */
#include "core/design_types.h"

#include "core/numbers.h"

#include <cmath>

namespace core {

std::optional<DisplayedNumber> displayed(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    DisplayedNumber d;
    d.text = text(x);
    // Reading the text back makes later steps use exactly the number the label shows.
    const std::optional<double> readBack = num(d.text);
    if (!readBack)
        return std::nullopt;
    d.value = *readBack;
    return d;
}

std::string DesignRefusal::text() const {
    switch (reason) {
    case Reason::NotAboveZero:
        return "The " + quantity + " must be above zero.";
    case Reason::NotComputable:
        // The break falls through to the NotComputable sentence.
        break;
    }
    return "The " + quantity + " cannot be computed from these values.";
}

} // namespace core
