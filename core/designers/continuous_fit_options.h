#pragma once
// The fit-to-plantation options of the continuous designer: each picks a horizontal interval from the
// row spacing by the spacing ladder (core/spacing_ladder.h), reshapes the trench to suit it and
// recomputes the design, as pure functions of the numbers the option reads (core/fit_reads.h).
//
// Each reads, in this order and when it first needs them: the row spacing r, the soil depth S, P, the
// runoff Q, the slope s, the cost C, the plot width PW and length PL; then the trench fields it does
// not write first, then the results displayed before it that it uses.
//
// Rectangular (OPTION 1 to 3): a trench 60 cm wide with the depth solved; a square section; a trench
// at the working depth with OPTION 1's section turned on its side. Trapezoidal (OPTION 1 to 4):
// options 1 and 3 set a 70 over 50 cm trapezoid and keep the earthwork of the design before them;
// options 2 and 4 move to the working depth and keep the cross-section area (or the trench length).

#include "core/design_limits.h"
#include "core/designers/continuous_design.h"
#include "core/designers/design_types.h"
#include "core/designers/fit_reads.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

/// The working depth of a trench: 60 cm, or the soil depth when the soil is shallower.
double workingDepthCm(double soilDepthCm);

// --- rectangular ------------------------------------------------------------------------------------

/// What a rectangular option writes. The option result step recomputes the design at the chosen
/// interval with the width and depth as the fields then read.
struct RectangularFitResult {
    std::optional<DisplayedNumber> width; // the width field; nothing when it keeps its text
    std::optional<DisplayedNumber> depth; // the depth field; nothing when it keeps its text
    DisplayedNumber horizontalInterval;   // the ladder's, or the displayed one when it took no step
    ContinuousQuantities quantities;
    std::string slope; // the slope as a number written back as text
    HarvestSummary harvest;
    DisplayedNumber optionCell;                 // the surface area covered, for the option's cell
    std::optional<DisplayedNumber> depthHolder; // OPTION 1: its depth rounded to 2, for OPTION 3
    bool layoutRoundedToTwo = false;            // OPTION 2 writes plot width, depth, width rounded to 2
    bool operator==(const RectangularFitResult&) const = default;
};

/// OPTION 1: a trench 60 cm wide. Candidate depth c(j) = (P·Q/60)·r/j, the depth a 60 cm trench
/// needs at r/j; the depth field takes the last candidate taken, the width field "60". The width is
/// never read; the depth and the displayed interval only when the ladder takes no step.
OrRefusal<RectangularFitResult> rectangularOption1(const FitReader& read);

/// OPTION 2: a square section. Side(j) = √(round(P·Q·r/j, d)), unrounded, with d = 4 for j = 1, 2
/// and, from j = 3 on, 2 on soils deeper than 60 cm and 4 on shallower ones. A step writes its side
/// into width and depth; on a shallow soil the step at the highest divisor instead digs to the soil
/// depth S and widens to round4(P·Q·(r/j)/S). Width, depth and the displayed interval are read
/// only when the ladder takes no step. With r below 4 m: nothing at all (no result), and nothing
/// read after r.
OrRefusal<std::optional<RectangularFitResult>> rectangularOption2(const FitReader& read);

/// OPTION 3: the working depth a (60 cm, or S when shallower) with the width of OPTION 1's section:
/// D1 itself on soils of 60 cm or more (60 deep, D1 wide), else 60·D1/a unrounded. The ladder on
/// the width c(j) = (P·Q/a)·r/j gives the interval only. `optionOneDepthCm` is the holder's D1.
/// No trench field is read; the displayed interval only when the ladder takes no step.
OrRefusal<RectangularFitResult> rectangularOption3(const FitReader& read, double optionOneDepthCm);

/// OPTION 3's comparison of the three cells t, u, v (OPTION 1, 2, 3), first matching row:
///   u > v, t > v, t > u: OPTION 3 lowest, 1 highest;   t > v, t > u, u < v: 2 lowest, 1 highest;
///   u > v, t < v, t < u: 1 lowest, 2 highest;          t > u, u = v: 2 and 3 lowest;
///   u < v, t = u: 1 and 2 lowest. Nothing (the text stays) for any other ordering.
std::optional<std::string_view> compareThreeOptions(double t, double u, double v);

// --- trapezoidal ------------------------------------------------------------------------------------

/// What a trapezoidal option writes.
struct TrapezoidalFitResult {
    std::optional<DisplayedNumber> topWidth;    // nothing when the field keeps its text
    std::optional<DisplayedNumber> bottomWidth; // nothing when the field keeps its text
    DisplayedNumber depth;
    DisplayedNumber horizontalInterval;
    ContinuousQuantities quantities; // the unrounded volume is not used
    std::string slope;
    HarvestSummary harvest;
    DisplayedNumber optionCell; // the surface area covered rounded to 2, for the option's cell
    bool operator==(const TrapezoidalFitResult&) const = default;
};

/// OPTION 1 and OPTION 3: top 70, bottom 50 (mean 60), the earthwork V0 kept. The ladder's candidate
/// is (P·Q/60)·r/j on soils deeper than 60 cm and (P·Q/D)·r/j on shallower ones. Then
///   L = round2(PL·PW/HI), N = round0(PL/HI), VI = round2(HI·s/100),
///   new depth = round2(V0·10000/(60·L)),  V = round2(L·60·depth/10000),  cost = round0(V·C),
///   surface area covered = round2(60·L/(PL·PW)).
/// Top and bottom are never read; the depth only on soils shallower than 60 cm, the displayed
/// interval only when the ladder takes no step; the displayed volume V0 always.
OrRefusal<TrapezoidalFitResult> trapezoidalVolumeOption(const FitReader& read);

/// OPTION 2 and OPTION 4: the depth becomes the working depth d. With D the depth before, each of
/// top and bottom X becomes X·D/d when D < d (the cross-section area stays) and X·d/D when D > d,
/// evaluated from the left as written and unrounded; the mean width Wm follows. The ladder's candidate is
/// (P·Q/60)·r/j on soils deeper than 60 cm and (P·Q/S)·r/j on shallower ones. With the trench length L0
/// before:
///   N = PL/HI unrounded,  L = round0(PW·N),  VI = round2(HI·s/100),
///   V = round2((Wm·d/10000)·L0),  cost = round0(round3(C·(Wm·d/10000)·L0)),
///   surface area covered = round2(L0·Wm/(PL·PW)).
/// Reads top, bottom and depth, the displayed interval only when the ladder takes no step, and the
/// displayed trench length L0.
OrRefusal<TrapezoidalFitResult> trapezoidalDepthOption(const FitReader& read);

} // namespace core
