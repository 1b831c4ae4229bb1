#pragma once
// The staggered trapezoid's fit to the plantation, an iteration the user drives: OPTION 2 picks the
// fit interval Ht with the spacing ladder, sets the depth to its limit and rescales top and bottom
// by Ht over the current interval; "Calculate " recomputes the design and compares its interval
// with the Ht OPTION 2 left in a hidden holder, asking for OPTION 2 again until they agree; OK
// rescales all three dimensions toward the row spacing when the trench came out too deep or wide.

#include "core/designers/continuous_design.h"
#include "core/designers/design_types.h"
#include "core/designers/plantation_fit_checks.h"
#include "core/designers/staggered_design.h"
#include "core/designers/staggered_fit_options.h"

#include <optional>
#include <string_view>

namespace core {

/// OPTION 2 found no divisor: the trench needed for the whole row spacing is not below the depth
/// limit and the row spacing allows no smaller fraction (or the soil is exactly 60 cm deep).
inline constexpr std::string_view kNoFitInterval =
    "OPTION 2 finds no horizontal interval that fits the row to row spacing at this soil depth. Use the "
    "options in sequence, starting with OPTION 1, or change the row to row spacing.";

/// What the trapezoidal OPTION 2 writes.
struct StaggeredTrapezoidOption2 {
    DisplayedNumber topWidthCm;    // round2(T·Ht/Hc)
    DisplayedNumber bottomWidthCm; // round2(B·Ht/Hc)
    DisplayedNumber depthCm;       // the depth limit d
    /// Ht: the interval field and the hidden holder both take it.
    DisplayedNumber fitIntervalM;
    /// The chain at Ht with the unrounded new mean width; its volume and cost are not shown
    /// (the next "Calculate " writes them), its rows go to the drawing.
    StaggeredQuantities quantities;
    /// Runoff harvested as after Calculate; the water is that runoff depth on one hectare,
    /// round2(runoff·100000) litres.
    HarvestSummary harvest;
    DisplayedNumber optionCell;  // OPTION 2's cell, round2(SA)
    std::string_view comparison; // with OPTION 1's cell; the cells of OPTION 3 and 4 read "0"
    std::string_view statusLine; // "PRESS CALCULATE"
    bool operator==(const StaggeredTrapezoidOption2&) const = default;
};

/// OPTION 2, trapezoidal. It reads P, G, PW, PL, s, L, the top T and bottom B, Q, the soil depth S
/// and the row spacing r, then, once the ladder has chosen, the displayed interval Hc; it reads no
/// cost (it writes none) and no depth (it sets it). With d = 60 on soils of 60 cm or more, else S,
/// the ladder with c = (P·Q)·2/d only chooses the divisor k; Ht = round2(r/k); T' = T·Ht/Hc and
/// B' = B·Ht/Hc, unrounded and evaluated from the left, so that the next interval comes out near Ht;
///   VI = round2(Ht·s/100), Lt by the ratio tests on (PL/Ht)·PW,
///   N = round0(((PL·PW)/Ht/2)/((G + L)/2)), SA = round2((Ltt·(T' + B')/2)/(PL·PW)).
/// Refused with an explanation when OPTION 1's cell holds no number (once the panel is read) or the
/// ladder chooses no divisor; refused as numbers when Hc or r leave nothing to divide by, and on the
/// values it reads as Calculate refuses them.
OrFitRefusal<StaggeredTrapezoidOption2> staggeredTrapezoidalOption2(const FitReader& read,
                                                                    std::optional<double> optionOneCell);

/// What "Calculate " shows besides the design of Calculate.
struct StaggeredSecondCalculation {
    /// Calculate's chain for the trapezoid; its advice is not used here.
    StaggeredResult design;
    /// The last status written: the soil or width text, then the interval constraint below 1.98 m,
    /// then "PRESS OPTION 2 AGAIN" when the interval differs from the holder.
    std::string_view statusLine;
    bool okOffered = false;     // the trench is deeper than the soil or wider than 70 cm on top
    bool fitPanelShown = false; // the interval agrees with the holder
    DisplayedNumber optionCell; // OPTION 2's cell: the surface covered as shown
    bool operator==(const StaggeredSecondCalculation&) const = default;
};

/// "Calculate " on numbers that passed percentageOverLimit, with the hidden holder's text (the Ht
/// of the last OPTION 2): the texts are compared, not the numbers. Refuses as designStaggered.
OrRefusal<StaggeredSecondCalculation> staggeredSecondCalculation(const StaggeredInputs& in,
                                                                 std::string_view fitIntervalHolder);

/// OK of the staggered trapezoid: with f = √(r/HI), every dimension becomes round2(f·X) when
/// HI < r (the cross-section grows by r/HI, the interval about r), else round2((f·X)/√2) (by
/// r/(2·HI), the interval about r/2). The status, first that holds, on the new depth D' and top
/// T': HI within 0.1 m below r, calculate; D' deeper than the soil with r ≤ HI, fit again; T'
/// above 70, fit again; else "Click on CALCULATE". Refuses HI of zero or below and a negative r.
OrRefusal<OkRescale> staggeredTrapezoidOk(double topWidthCm, double bottomWidthCm, double depthCm,
                                          double displayedIntervalM, double rowSpacingM, double soilDepthCm);

} // namespace core
