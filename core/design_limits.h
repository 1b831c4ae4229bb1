#pragma once
// The design limits of the watershed checks and of the trench designers and their tools, each once,
// with the reason it is what it is. Two limits that hold the same figure for different reasons (the
// 60 cm widest rectangle and the 60 cm working depth) keep two names. The messages that state a
// limit to the user keep their own wording; only the figures the code compares and writes live here.
// The pit estimate has no design limit: its only figures are unit conversions.

#include <string_view>

namespace core::limits {

// --- the watershed page -----------------------------------------------------------------------------

/// A slope of 100 % is 45°: steeper ground is no site for contour trenches.
inline constexpr double kMaxSlopePct = 100;
/// The curve-number scale ends at 100, where all the rain runs off.
inline constexpr double kMaxCurveNumber = 100;
/// Below 10 cm of soil there is no room to dig a trench at all.
inline constexpr double kMinSoilDepthCm = 10;
/// Rows (and plants) closer than 2 m leave no room for a trench between them.
inline constexpr double kMinSpacingM = 2;
/// Rows (and plants) farther apart than 20 m are no plantation a trench layout is fitted to.
inline constexpr double kMaxSpacingM = 20;

// --- shares of the runoff, of the plot and of the cost ----------------------------------------------

/// All the runoff: no trench traps more than there is. The percentage field starts at it, and a
/// larger percentage is refused and put back to it.
inline constexpr double kWholeRunoffPct = 100;
/// kWholeRunoffPct as the percentage field shows it.
inline constexpr std::string_view kWholeRunoffText = "100";
/// Staggered "Modify runoff" with fixed values, offered when less than all the runoff is trapped,
/// settles on half of it.
inline constexpr double kFixedRunoffPct = 50;
/// All of the plot: a larger desired share of the surface covered by trenches cannot be had.
inline constexpr double kWholeSurfacePct = 100;
/// No trench design costs 100 Rs/ha or less: "Cost" leaves such a desired cost alone.
inline constexpr double kLowestDesiredCostRsPerHa = 100;

// --- horizontal intervals ---------------------------------------------------------------------------

/// Trench lines closer than about 2 m crowd the plot: the calculation advises "Modify trench
/// dimensions" below this, and the fit checks report an interval constraint.
inline constexpr double kAdviceIntervalM = 1.98;
/// The redesign panel's own limit, a hundredth above kAdviceIntervalM, so that a redesign it accepts
/// never aims at an interval the calculation's advice would flag.
inline constexpr double kRedesignIntervalM = 1.99;
static_assert(kRedesignIntervalM > kAdviceIntervalM);
/// "Modify trench dimensions" scales the trench only below 2 m; from there up the lines are far
/// enough apart.
inline constexpr double kScalingIntervalM = 2;
/// Staggered "Modify trench dimensions" aims a little past 2 m, so that the interval it leads to
/// still clears kAdviceIntervalM once rounded.
inline constexpr double kStaggeredAimedIntervalM = 2.1;
/// Continuous "Cost" finds the largest share its working trench can trap at the 2 m spacing below
/// which advice starts (the trapezoid's figure is 2.05 m).
inline constexpr double kRectangularCostIntervalM = 2;
inline constexpr double kTrapezoidalCostIntervalM = 2.05;
/// Staggered "Cost": trench along half of each row, rows 2 m apart, holds what full lines 4 m apart
/// hold.
inline constexpr double kStaggeredCostIntervalM = 4;
/// An interval less than 0.1 m short of the row spacing falls just short of the plant rows: the fit
/// checks say so rather than ask for another fit.
inline constexpr double kRowSpacingToleranceM = 0.1;
/// Below 4 m of row spacing the spacing ladder offers only the row spacing itself, so the
/// square-section OPTION 2 has nothing to fit and changes nothing.
inline constexpr double kSquareOptionMinRowSpacingM = 4;

// --- trench widths ----------------------------------------------------------------------------------

/// The widest rectangular trench dug easily by hand (the "easily working limit"): a wider one gets
/// advice, warnings and the fit checks' "too high".
inline constexpr double kRectangularWidthLimitCm = 60;
/// Staggered rectangles are short pieces: up to 65 cm the advice panel opens only when the interval
/// is wide; past it the panel opens on the width alone.
inline constexpr double kStaggeredRectangularWidthLimitCm = 65;
/// The widest top of a trapezoid: 70 cm over a 50 cm bottom has the mean of the widest rectangle.
inline constexpr double kTopWidthLimitCm = 70;
/// A redesigned trapezoid's bottom may be no wider than the widest rectangle.
inline constexpr double kBottomWidthLimitCm = 60;
/// OK of the fit checks rounds the rescaled sizes to 2 decimals: up to 0.2 cm past the width, top
/// width and working depth still counts as within them.
inline constexpr double kOkWidthLimitCm = 60.2;
inline constexpr double kOkTopWidthLimitCm = 70.2;
inline constexpr double kOkDepthLimitCm = 60.2;
/// The same margin on the depth against the soil depth.
inline constexpr double kDepthToleranceCm = 0.2;

// --- the working trench the tools set ---------------------------------------------------------------

/// The width "Modify runoff", "Cost" and continuous OPTION 1 give a rectangle: the widest one.
inline constexpr double kWorkingWidthCm = 60;
/// The trapezoid the same tools (and the trapezoidal OPTIONs 1 and 3) give: 70 over 50 cm, whose
/// mean is the working width.
inline constexpr double kWorkingTopWidthCm = 70;
inline constexpr double kWorkingBottomWidthCm = 50;
static_assert((kWorkingTopWidthCm + kWorkingBottomWidthCm) / 2 == kWorkingWidthCm);
/// The deepest trench dug easily by hand: the tools dig to it, or to the soil where that is
/// shallower, and the spacing ladder's candidates must stay under it.
inline constexpr double kWorkingDepthCm = 60;
/// Staggered rectangular OPTION 1 widens the short pieces to the working trapezoid's top.
inline constexpr double kStaggeredOptionOneWidthCm = 70;

// --- the soil depth at the working depth ------------------------------------------------------------

/// A soil depth of exactly kWorkingDepthCm would make the fit options take no step at all, so a
/// designer opening on it writes this just-deeper text instead ...
inline constexpr std::string_view kSoilDepthJustAboveSixty = "60.0000009";
/// ... which Back turns into "60" again.
inline constexpr std::string_view kSoilDepthSixty = "60";

// --- the trench a designer starts with --------------------------------------------------------------

/// A trench starts 45 cm deep, well inside the working depth; on shallower soils, as deep as the soil.
inline constexpr double kStartTrenchDepthCm = 45;
inline constexpr std::string_view kStartTrenchDepthText = "45";
/// A trench starts 45 cm wide, or as a trapezoid 60 over 45 cm, well inside the width limits.
inline constexpr std::string_view kStartWidthText = "45";
inline constexpr std::string_view kStartTopWidthText = "60";
inline constexpr std::string_view kStartBottomWidthText = "45";
/// From this plant spacing up, REFRESH PAGE makes the staggered trench and gap a quarter of it, below
/// it a half, so that the pieces stay short between widely spaced plants.
inline constexpr double kWidePlantSpacingM = 6;

} // namespace core::limits
