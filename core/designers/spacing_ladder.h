#pragma once
// The spacing ladder: trench lines are dug between rows of trees, so the horizontal interval is
// best the row-to-row spacing r itself or a whole fraction of it, r/2 up to r/5. An option gives a
// candidate function c(j), the trench dimension an interval of r/j needs (rounded as the option
// says); the ladder tries j = 1, 2, … and takes the first divisor whose candidate fits under the
// soil's limit, or the highest divisor the row spacing allows when none fits.

#include "core/designers/design_types.h"

#include <functional>
#include <optional>
#include <vector>

namespace core {

/// The highest divisor the row spacing allows: 5 from 10 m up, 4 from 8 m, 3 from 6 m, 2 from 4 m,
/// 1 below 4 m.
int highestSpacingDivisor(double rowSpacingM);

/// The limit a candidate must stay under: the working limit of 60 cm on soils deeper than 60 cm,
/// the soil depth on shallower soils, and none at exactly 60 cm (the ladder then takes no step).
std::optional<double> ladderLimitCm(double soilDepthCm);

/// The usual rounding of a candidate: 4 decimals for j = 1 and 2, 2 decimals from j = 3 on.
double roundedCandidate(double candidate, int divisor);

/// One step the ladder took: its divisor, the candidate it compared with the limit and the interval
/// r/j rounded to 2 decimals, as the HI field shows it.
struct LadderStep {
    int divisor = 1;
    double candidate = 0;
    DisplayedNumber interval;
    bool operator==(const LadderStep&) const = default;
};

/// c(j), already rounded as the option wants it compared.
using CandidateFunction = std::function<double(int divisor)>;

/// The steps taken, in order; the last one stands. The rules:
///   step 1: c(1) below the limit takes j = 1 and stops; c(1) equal to the limit stops with no step;
///   step j = 2 … highest divisor, only while the previous candidate is above the limit: take j;
///   stop when c(j) is no longer above the limit or j is the highest divisor.
/// So a candidate still above the limit at the highest divisor is taken all the same, and with a
/// highest divisor of 1 a first candidate above the limit takes nothing. Refuses a row spacing of
/// zero or below and a candidate that is not a number.
OrRefusal<std::vector<LadderStep>> climbSpacingLadder(double rowSpacingM, double soilDepthCm,
                                                      const CandidateFunction& candidate);

} // namespace core
