#pragma once
// The advice panel's actions for staggered trenches. "Modify trench dimensions" enlarges the
// cross-section until the interval reaches about 2.1 m; "Modify runoff" sets the working trench and
// lowers the share of runoff to be trapped, either to what that trench holds at the plantation's
// interval or to a fixed 50 %. None computes a design: each rewrites input fields, closes the
// advice panel and asks for Calculate again.

#include "core/designers/continuous_advice.h" // the field texts, outcome and section test the tools share
#include "core/designers/design_types.h"

namespace core {

/// "Modify trench dimensions" of either staggered section (W, or T and B, with D). Only while the
/// displayed interval HI is below 2 m, with k = 2.1/HI (the factor on the cross-section) and
/// s = √k (on each dimension):
///   soil S up to 60 cm: the trench goes down to the soil, depth round2(S), and each width X
///     becomes round2(k·X − s·(S − D)): the widened width less s times the depth added;
///   S above 60 cm: the depth is capped at "60" and with D1 = round2(s·D) each width becomes
///     √s·(D1 − 60) + round2(s·X): the scaled width corrected by the fourth root of k times the
///     scaled depth's excess over 60. The rectangular width is rounded to 2 decimals, the
///     trapezoid's top and bottom are written at full precision.
/// Whether or not it scaled: a width above 60 (rectangular) or a top width above 70 is warned
/// about, focus on that field. Then "Press calculate.". Refuses an interval of zero or below.
OrRefusal<AdviceOutcome> modifyStaggeredTrenchDimensions(const TrenchCrossSection& trench,
                                                         double displayedIntervalM, double soilDepthCm);

/// "Modify runoff" with a computed percentage. The working trench is 60 cm wide (a rectangle of
/// 60, or a trapezoid of 70 over 50) and d deep, d = 60 on soils deeper than 60 cm, else S; the
/// depth field keeps its text. The trenches are taken along half of each row (gap equal to
/// length) at the target interval Ht of targetIntervalM(ModifyRunoff, r), so they hold as much as
/// full lines 2·Ht apart:
///   Vr = A·Q/100, Vc = (A/(Ht·2))·(60·d/10000), u = round2(100·(Vr − Vc)/Vr), P' = round2(100 − u),
/// and the percentage field reads "100" when P' is above 100, else P'. When the width fields tell
/// no section nothing changes at all (the advice panel stays). Refuses a runoff, plot side or row
/// spacing that leaves nothing to divide by.
OrRefusal<AdviceOutcome> modifyStaggeredRunoffComputed(const RunoffModificationInputs& in);

/// "Modify runoff" with fixed values: a rectangle of 60 cm or a trapezoid of 70 over 50, and 50 %
/// of the runoff, as the empty width fields tell the section (nothing is written when they tell
/// none). The advice panel closes and the status line asks for Calculate in every case.
AdviceOutcome modifyStaggeredRunoffFixed(EmptyWidthFields empty);

} // namespace core
