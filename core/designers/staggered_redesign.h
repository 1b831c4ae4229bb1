#pragma once
// The staggered redesign panel: a desired share of the surface covered by trench openings, reached
// by the depth alone or by depth and width together, or a desired cost, reached by the percentage
// of runoff to be trapped. The entry checks, the factor on the depth and the outcome are the
// continuous panel's (core/continuous_redesign.h); what differs is that a staggered row is trench
// along only half of its length, so the interval a trench gives is that of a full line of half its
// width, and the working trench of "Cost" holds its runoff at half the capacity of full lines.

#include "core/designers/continuous_redesign.h"
#include "core/designers/design_types.h"

#include <optional>

namespace core {

/// What a branch decides on the desired value X alone, before it reads the trench or anything else:
/// "Depth" and "Depth & Width" with X above 100 % give "SURFACE AREA CONSTRAINT." (focus on the
/// value); "Cost" with X of 100 Rs/ha or less changes nothing. Nothing when the branch goes on to
/// read its values.
std::optional<RedesignOutcome> staggeredRedesignEndsEarly(RedesignRequest request);

/// "Depth", for either section: above 100 % the "SURFACE AREA CONSTRAINT." message; else
/// D' = round2(f·D) with f = surfaceShareFactor(X, SA), and the interval at D' of trenches along
/// half of each row,
///   HI' = round2( (100/P)·round2( D'·w / (100·Q) ) ),  w = W/2, or (T + B)/2/2.
/// HI' below 1.99 m, or D' deeper than the soil (X below 100), gives "DEPTH CONSTRAINT"; D' above
/// zero and shallower than the soil becomes the depth with "Click Calculate"; D' at the soil depth
/// changes nothing. Refuses a desired value of 0 (the factor divides by it), and P or Q of zero or
/// below.
OrRefusal<RedesignOutcome> staggeredRedesignDepth(const RedesignInputs& in);

/// "Depth & Width", for either section: above 100 % the "SURFACE AREA CONSTRAINT." message; else
/// D' = round2(f·D) and every width X' = round2(√f·X), and
///   HI' = round2( (100/P)·round2( (D'·w')/(100·Q) ) ),  w' = W'/2, or (B' + T')/2/2.
/// HI' below 1.99 m: "HORIZONTAL INTERVAL CONSTRAINT"; else D' deeper than the soil, a trapezoid's
/// bottom above 60, or (X below 100) the width W' or T' above 70: "DEPTH AND WIDTH CONSTRAINT";
/// else the new widths and depth with "Click Calculate". Refuses as staggeredRedesignDepth.
OrRefusal<RedesignOutcome> staggeredRedesignDepthAndWidth(const RedesignInputs& in);

/// "Cost", for a desired cost X above 100 Rs/ha (else nothing at all). The working trench: 60 cm
/// wide (a trapezoid 70 over 50), d = 60 on soils deeper than 60 cm, else S, written into the
/// fields of the section the empty width fields tell. Then, with A = PL·PW,
///   Vr = A·Q/100, Vc = ((60·d)/10000)·(A/4)   (half of each row dug, rows 2 m apart),
///   u = round2(100·(Vr − Vc)/Vr), Pmax = round2(100 − u) but at most 100,
///   P' = X/(cost/P): the displayed plot cost taken as proportional to the percentage.
/// P' above Pmax gives "OVERCOST " (the working trench written all the same); else the percentage
/// reads round2(P') with "Click Calculate". The section's first Calculate is shown in every case.
/// Refuses a cost, percentage, runoff or plot side of zero or below.
OrRefusal<RedesignOutcome> staggeredRedesignCost(const RedesignInputs& in);

} // namespace core
