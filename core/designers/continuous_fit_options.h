#pragma once
// The fit-to-plantation options of the continuous designer: each picks a horizontal interval from the
// row spacing by the spacing ladder (core/spacing_ladder.h), reshapes the trench to suit it and
// recomputes the design, as pure functions of the numbers the option reads.
//
// Rectangular (OPTION 1 to 3): a trench 60 cm wide with the depth solved; a square section; a trench
// at the working depth with OPTION 1's section turned on its side. Trapezoidal (OPTION 1 to 4):
// options 1 and 3 set a 70 over 50 cm trapezoid and keep the earthwork of the design before them;
// options 2 and 4 move to the working depth and keep the cross-section area (or the trench length).

#include "core/design_limits.h"
#include "core/designers/continuous_design.h"
#include "core/designers/design_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

/// What every option reads besides the trench: the watershed page and the panel's other fields.
struct FitSite {
    double rowSpacingM = 0; // r, row to row
    double soilDepthCm = 0; // S
    // P, % of the runoff to be trapped
    double percentage = limits::kWholeRunoffPct;
    double runoffCm = 0;     // Q, as displayed
    double slopePercent = 0; // s
    double costRsPerM3 = 0;  // C
    double plotWidthM = 0;   // PW
    double plotLengthM = 0;  // PL
};

/// The working depth of a trench: 60 cm, or the soil depth when the soil is shallower.
double workingDepthCm(double soilDepthCm);

// --- rectangular ------------------------------------------------------------------------------------

/// The rectangular trench as the panel shows it before the option.
struct RectangularTrench {
    double widthCm = 0;            // W
    double depthCm = 0;            // D
    double displayedIntervalM = 0; // HI as displayed
};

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
/// needs at r/j; the depth field takes the last candidate taken, the width field "60".
OrRefusal<RectangularFitResult> rectangularOption1(const FitSite& site, const RectangularTrench& trench);

/// OPTION 2: a square section. Side(j) = √(round(P·Q·r/j, d)), unrounded, with d = 4 for j = 1, 2
/// and, from j = 3 on, 2 on soils deeper than 60 cm and 4 on shallower ones. A step writes its side
/// into width and depth; on a shallow soil the step at the highest divisor instead digs to the soil
/// depth S and widens to round4(P·Q·(r/j)/S). Nothing at all (no result) with r below 4 m.
OrRefusal<std::optional<RectangularFitResult>> rectangularOption2(const FitSite& site,
                                                                  const RectangularTrench& trench);

/// OPTION 3: the working depth a (60 cm, or S when shallower) with the width of OPTION 1's section:
/// D1 itself on soils of 60 cm or more (60 deep, D1 wide), else 60·D1/a unrounded. The ladder on
/// the width c(j) = (P·Q/a)·r/j gives the interval only. `optionOneDepthCm` is the holder's D1.
OrRefusal<RectangularFitResult> rectangularOption3(const FitSite& site, const RectangularTrench& trench,
                                                   double optionOneDepthCm);

/// OPTION 3's comparison of the three cells t, u, v (OPTION 1, 2, 3), first matching row:
///   u > v, t > v, t > u: OPTION 3 lowest, 1 highest;   t > v, t > u, u < v: 2 lowest, 1 highest;
///   u > v, t < v, t < u: 1 lowest, 2 highest;          t > u, u = v: 2 and 3 lowest;
///   u < v, t = u: 1 and 2 lowest. Nothing (the text stays) for any other ordering.
std::optional<std::string_view> compareThreeOptions(double t, double u, double v);

// --- trapezoidal ------------------------------------------------------------------------------------

/// The trapezoid and the results of the design before the option, as displayed.
struct TrapezoidalTrench {
    double topWidthCm = 0;             // T
    double bottomWidthCm = 0;          // B
    double depthCm = 0;                // D
    double displayedIntervalM = 0;     // HI
    double displayedVolumeM3 = 0;      // V0, the earthwork the option carries
    double displayedTrenchLengthM = 0; // L0, the trench length per plot
};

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
OrRefusal<TrapezoidalFitResult> trapezoidalVolumeOption(const FitSite& site, const TrapezoidalTrench& trench);

/// OPTION 2 and OPTION 4: the depth becomes the working depth d. With D the depth before, top and
/// bottom are multiplied by D/d when D < d (the cross-section area stays) and by d/D when D > d,
/// unrounded; the mean width Wm follows. The ladder's candidate is (P·Q/60)·r/j on soils deeper
/// than 60 cm and (P·Q/S)·r/j on shallower ones. With the trench length L0 before:
///   N = PL/HI unrounded,  L = round0(PW·N),  VI = round2(HI·s/100),
///   V = round2((Wm·d/10000)·L0),  cost = round0(round3(C·(Wm·d/10000)·L0)),
///   surface area covered = round2(L0·Wm/(PL·PW)).
OrRefusal<TrapezoidalFitResult> trapezoidalDepthOption(const FitSite& site, const TrapezoidalTrench& trench);

} // namespace core
