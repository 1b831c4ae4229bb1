#include "core/designers/fit_reads.h"

#include "core/designers/design_guard.h"

namespace core::guard {

double readInput(const FitReader& read, FitInput input) {
    using F = DesignField;
    const double x = read(input);
    // The quantities and fields are those Calculate names for the same values.
    switch (input) {
    case FitInput::RowSpacing: return aboveZero(x, "row to row spacing", F::RowSpacing);
    case FitInput::Runoff: return runoffAboveZero(x);
    case FitInput::Percentage: return aboveZero(x, "percentage of runoff to be trapped", F::Percentage);
    case FitInput::Width: return aboveZero(x, "trench width", F::Width);
    case FitInput::TopWidth: notNegative(x, "top width", F::TopWidth); return x;
    case FitInput::BottomWidth: notNegative(x, "bottom width", F::BottomWidth); return x;
    case FitInput::Depth: return aboveZero(x, "trench depth", F::Depth);
    case FitInput::PlotWidth: return aboveZero(x, "plot width", F::PlotWidth);
    case FitInput::PlotLength: return aboveZero(x, "plot length", F::PlotLength);
    case FitInput::Cost: notNegative(x, "cost of earthwork", F::Cost); return x;
    case FitInput::Slope: notNegative(x, "slope", F::Slope); return x;
    case FitInput::Gap: return aboveZero(x, "gap between trenches", F::Gap);
    case FitInput::TrenchLength: return aboveZero(x, "trench length", F::TrenchLength);
    // The soil depth is refused only where it divides; the shown results where they divide.
    case FitInput::SoilDepth:
    case FitInput::ShownInterval:
    case FitInput::ShownVolume:
    case FitInput::ShownTrenchLength: break;
    }
    return x;
}

TrapezoidWidths readTrapezoidWidths(const FitReader& read) {
    TrapezoidWidths w;
    w.topCm = readInput(read, FitInput::TopWidth);
    w.bottomCm = readInput(read, FitInput::BottomWidth);
    // A trench without a bottom (a V) is still a trench; one without any width is not.
    aboveZero(w.topCm + w.bottomCm, "top width", DesignField::TopWidth);
    return w;
}

} // namespace core::guard
