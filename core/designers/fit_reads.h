#pragma once
// What the fit-to-plantation options read, and when. An option asks for a value at the moment it
// needs its number, and not at all when it never uses it or writes the field first: the depth a
// ladder step writes, the working trapezoid's 70 and 50, the working depth. So a text there that is
// not a number, or a number a calculation would refuse, does not stop the option. A value it does
// read is held to the rules of Calculate: a percentage, width, depth, plot side, gap or trench
// length of zero or below, a negative cost or slope, and no runoff are refused naming the field.

#include "core/designers/design_types.h"

#include <functional>

namespace core {

/// The values an option may read: the watershed page's, the runoff result, the designer's input
/// panel, and the results the calculation before it displayed.
enum class FitInput {
    RowSpacing,
    SoilDepth,
    Slope,
    Runoff,
    Percentage,
    Width,
    TopWidth,
    BottomWidth,
    Depth,
    PlotWidth,
    PlotLength,
    Cost,
    Gap,          // staggered panel only
    TrenchLength, // staggered panel only
    ShownInterval,
    ShownVolume,
    ShownTrenchLength,
};

/// The number a value's text reads as, asked for once, when the option first needs it. A text that
/// is not a number never comes back: the reader ends the press with its own refusal, which passes
/// through the option unchanged.
using FitReader = std::function<double(FitInput)>;

namespace guard {

/// The value read and held to Calculate's rules; a refusal naming its field otherwise.
double readInput(const FitReader& read, FitInput input);

/// The trapezoid's top and bottom, read in that order: neither negative, and not both zero.
struct TrapezoidWidths {
    double topCm = 0;
    double bottomCm = 0;
};
TrapezoidWidths readTrapezoidWidths(const FitReader& read);

} // namespace guard

} // namespace core
