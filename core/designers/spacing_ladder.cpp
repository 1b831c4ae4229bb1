/*
 * Implements the spacing ladder. climbSpacingLadder runs climbOrStop inside guarded, so its
 * refusals come back as an OrRefusal. climbOrStop asks the option's candidate function for c(1),
 * c(2), … and records a LadderStep for each divisor it takes. The limit comes from ladderLimitCm
 * and the last rung from highestSpacingDivisor.
 */
#include "core/designers/spacing_ladder.h"

#include "core/design_limits.h"
#include "core/designers/design_guard.h"
#include "core/numbers.h"

namespace core {
namespace {
using namespace guard;

LadderStep stepAt(double rowSpacingM, int divisor, double candidate) {
    // The interval r/j is rounded to 2 decimals by shown(). Example: r = 9 and j = 4 give 2.25.
    return {divisor, candidate, shown(rowSpacingM / divisor, 2, "horizontal interval")};
}

std::vector<LadderStep> climbOrStop(double rowSpacingM, double soilDepthCm,
                                    const CandidateFunction& candidate) {
    aboveZero(rowSpacingM, "row to row spacing", DesignField::RowSpacing);
    std::vector<LadderStep> taken;
    const std::optional<double> limit = ladderLimitCm(soilDepthCm);
    // With no limit, the candidate function is never called and no step is taken.
    if (!limit)
        return taken;
    const auto candidateAt = [&](int j) { return finite(candidate(j), "trench dimension of the option"); };

    double previous = candidateAt(1);
    // A first candidate at or above the limit falls through to the loop. The loop runs only while
    // the candidate is above the limit, so a first candidate exactly equal to it ends with no
    // steps.
    if (previous < *limit) {
        taken.push_back(stepAt(rowSpacingM, 1, previous));
        return taken;
    }
    const int highest = highestSpacingDivisor(rowSpacingM);
    for (int j = 2; j <= highest && previous > *limit; ++j) {
        previous = candidateAt(j);
        taken.push_back(stepAt(rowSpacingM, j, previous));
    }
    return taken;
}

} // namespace

int highestSpacingDivisor(double rowSpacingM) {
    if (rowSpacingM >= 10)
        return 5;
    if (rowSpacingM >= 8)
        return 4;
    if (rowSpacingM >= 6)
        return 3;
    if (rowSpacingM >= 4)
        return 2;
    return 1;
}

std::optional<double> ladderLimitCm(double soilDepthCm) {
    if (soilDepthCm > limits::kWorkingDepthCm)
        return limits::kWorkingDepthCm;
    if (soilDepthCm < limits::kWorkingDepthCm)
        return soilDepthCm;
    return std::nullopt;
}

double roundedCandidate(double candidate, int divisor) {
    return roundN(candidate, divisor <= 2 ? 4 : 2);
}

OrRefusal<std::vector<LadderStep>> climbSpacingLadder(double rowSpacingM, double soilDepthCm,
                                                      const CandidateFunction& candidate) {
    return guarded([&] { return climbOrStop(rowSpacingM, soilDepthCm, candidate); });
}

} // namespace core
