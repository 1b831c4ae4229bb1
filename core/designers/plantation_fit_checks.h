#pragma once
// The plantation fit checks of the continuous designer: after the fit-to-plantation options the
// second Calculate checks the design against the soil depth, the working width and the row spacing
// and reports on the status line; OK rescales the trench so that the interval becomes the row
// spacing or half of it. Pure functions of the numbers the buttons read.

#include "core/designers/design_types.h"

#include <optional>
#include <string_view>

namespace core {

/// What a second calculation says on the status line, and whether it offers OK.
struct FitCheck {
    std::string_view status; // may be empty: the status line is emptied
    bool offerOk = false;
    bool operator==(const FitCheck&) const = default;
};

/// Second Calculate, rectangular, from the soil depth S, the trench depth D and width W, the
/// displayed interval HI and the row spacing r, a later finding replacing an earlier text:
///   S < D: correct the trench depth ("…Click on calculate");
///   S < D with HI in (r − 0.1, r]: fit to plantation again;
///   otherwise W above 60: too wide, "Click on OK", and OK is offered;
///   HI below 1.98: the interval constraint.
FitCheck checkRectangularFit(double soilDepthCm, double depthCm, double widthCm, double displayedIntervalM,
                             double rowSpacingM);

/// Second Calculate, trapezoidal, with the top width T in place of W and 70 in place of 60:
///   S < D: correct the trench depth ("…Click OK"), OK offered; else the status line is emptied;
///   T above 70: too wide ("…Click OK"), OK offered;
///   else with S < D: HI equal to r, or HI in (r − 0.1, r), asks to fit to plantation again;
///   HI below 1.98: the interval constraint.
FitCheck checkTrapezoidalFit(double soilDepthCm, double depthCm, double topWidthCm, double displayedIntervalM,
                             double rowSpacingM);

/// The two-option ranking of a trapezoidal second calculation on soils deeper than 60 cm, from the
/// OPTION 1 and OPTION 2 cells a and b: the larger is the comparatively best, or both are equal.
std::string_view rankTwoOptions(double a, double b);

/// The four-option ranking on soils of 60 cm or less, from the four cells; nothing when no row of
/// the table matches (then neither the text nor the panel changes).
std::optional<std::string_view> rankFourOptions(double o1, double o2, double o3, double o4);

/// The interval OK aims at, rounded to 2: r/6 from 12 m up, r/4 from 8 m, r/2 from 4 m, else r.
double okTargetIntervalM(double rowSpacingM);

/// OK's rescaled trench and its status text (nothing: the status line keeps its text).
struct OkRescale {
    DisplayedNumber width;                      // rectangular width, or the trapezoid's top width
    std::optional<DisplayedNumber> bottomWidth; // trapezoidal only
    DisplayedNumber depth;
    std::optional<std::string_view> status;
    bool operator==(const OkRescale&) const = default;
};

/// OK, rectangular. The ratio figure X = round2( round2(W·D/(t·100·Q))·(100/P) ) with t the target
/// interval; then every size is scaled by k = √(r/HI) when HI < r (the next interval about r),
/// else by √(r/HI)/√2 (about r/2), each rounded to 2. Status checks in order, the last that holds
/// standing: both sizes within 60; deeper than the soil; X above 1 and wider than 60.2 (fit to
/// plantation); X equal to 1 and wider than 60.2 (calculate); HI in (r − 0.1, r); deeper than
/// S + 0.2 with r ≤ HI. Refuses t, Q, P or HI of zero or below.
OrRefusal<OkRescale> rescaleRectangularForPlantation(double widthCm, double depthCm, double percentage,
                                                     double runoffCm, double displayedIntervalM,
                                                     double rowSpacingM, double soilDepthCm);

/// OK, trapezoidal: X from D·(T + B) (the sum, not the mean), the same scaling of top, bottom and
/// depth, and the status: deeper than S + 0.2 first; then the first of HI in (r − 0.1, r); deeper
/// than S + 0.2 with r ≤ HI; X ≥ r and top above 70.2; X < r and top above 70.2; depth within 60.2
/// and within S + 0.2 ("Press calculate.").
OrRefusal<OkRescale> rescaleTrapezoidalForPlantation(double topWidthCm, double bottomWidthCm, double depthCm,
                                                     double percentage, double runoffCm,
                                                     double displayedIntervalM, double rowSpacingM,
                                                     double soilDepthCm);

} // namespace core
