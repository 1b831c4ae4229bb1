/*
 * Shared helpers for the designers: which width each rule reads, the caption of each input field,
 * the conversion of a number into display text plus the value parsed back from it, and the wording
 * of refusals. A refusal picks its field-specific message only when a field is named and its
 * reason has one; otherwise it falls back to the quantity wording.
 */
#include "core/designers/design_types.h"

#include "core/input_messages.h"
#include "core/numbers.h"

#include <cmath>

namespace core {

double sizingWidthCm(const TrenchInputs& in) {
    if (in.section == TrenchSection::Trapezoidal)
        return (in.topWidthCm + in.bottomWidthCm) / 2;
    return in.widthCm;
}

double advisedWidthCm(const TrenchInputs& in) {
    return in.section == TrenchSection::Trapezoidal ? in.topWidthCm : in.widthCm;
}

std::string_view designFieldCaption(DesignField field) {
    switch (field) {
    case DesignField::Percentage: return "% of runoff to be trapped";
    case DesignField::Width: return "Width of trench (cm)";
    case DesignField::TopWidth: return "Top";
    case DesignField::BottomWidth: return "Bottom";
    case DesignField::Depth: return "Depth of trench (cm)";
    case DesignField::PlotWidth: return "Plot width (m)";
    case DesignField::PlotLength: return "Plot length (m)";
    case DesignField::Slope: return "Slope %";
    case DesignField::Gap: return "Gap between trench (m)";
    case DesignField::TrenchLength: return "Length of trench (m)";
    case DesignField::SoilDepth: return "Soil depth (cm)";
    case DesignField::RowSpacing: return "Row to row spacing (m)";
    // Cost breaks out to the final return, so every enumerator yields a caption and so does any
    // value outside the enum.
    case DesignField::Cost: break;
    }
    return "Cost of earth work (Rs/cu.m)";
}

std::optional<DisplayedNumber> displayed(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    DisplayedNumber d;
    d.text = text(x);
    // The value is the number parsed from the written text rather than x, so later steps read
    // exactly what the label shows.
    const std::optional<double> readBack = num(d.text);
    if (!readBack)
        return std::nullopt;
    d.value = *readBack;
    return d;
}

std::string DesignRefusal::text() const {
    switch (reason) {
    case Reason::NotAboveZero: return "The " + quantity + " must be above zero.";
    case Reason::Negative: return "The " + quantity + " cannot be negative.";
    case Reason::NoRunoff:
        return "The estimated runoff must be above zero: enter a larger rainfall or curve number on the "
               "watershed page and estimate the runoff again.";
    case Reason::IntervalRoundsToZero:
        return "The trench is too small for this runoff: the horizontal interval rounds to 0 m; enter a "
               "larger width or depth.";
    case Reason::NotComputable: break;
    }
    return "The " + quantity + " cannot be computed from these values.";
}

std::string DesignRefusal::text(std::string_view fieldCaption) const {
    if (!field)
        return text();
    switch (reason) {
    case Reason::NotAboveZero: return inputFaultMessage(InputFault::NotAboveZero, fieldCaption);
    case Reason::Negative: return inputFaultMessage(InputFault::Negative, fieldCaption);
    // A field that cannot be computed from is reported to the user as too large.
    case Reason::NotComputable: return inputFaultMessage(InputFault::TooLarge, fieldCaption);
    case Reason::NoRunoff:
    // These reasons keep their quantity wording even when a field is named.
    case Reason::IntervalRoundsToZero: break;
    }
    return text();
}

} // namespace core
