/*
 * Tests the spacing ladder pieces: the row-spacing class that caps the divisor, the soil-depth
 * limit, candidate rounding, and climbSpacingLadder. The ladder calls a caller-given candidate
 * function for divisors 1, 2 and so on, and keeps the steps its rules take. Candidates come from
 * falling(), c(j) = first/j, so every expected step can be checked by hand.
 */
#include "core/designers/spacing_ladder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace core;

namespace {

// Classes are 2 m wide: below 4 m the divisor is 1, from 4 up to 6 it is 2, from 6 up to 8 it is
// 3, from 8 up to 10 it is 4, and from 10 m up it is 5.
TEST(SpacingLadder, RowSpacingClassGivesTheHighestDivisor) {
    const struct {
        double rowSpacingM;
        int divisor;
    } cases[] = {{3.99, 1}, {4, 2},    {5.99, 2}, {6, 3},  {7.99, 3},
                 {8, 4},    {9.99, 4}, {10, 5},   {12, 5}, {0.5, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(highestSpacingDivisor(c.rowSpacingM), c.divisor) << "row spacing " << c.rowSpacingM;
}

// Depth above 60 cm is capped at 60, below 60 it is its own limit, and exactly 60 gives no limit.
TEST(SpacingLadder, SoilDepthGivesTheLimitAndNoneAtExactlySixty) {
    EXPECT_EQ(ladderLimitCm(100), 60.0);
    EXPECT_EQ(ladderLimitCm(60.0000009), 60.0);
    EXPECT_EQ(ladderLimitCm(50), 50.0);
    EXPECT_EQ(ladderLimitCm(59.99), 59.99);
    EXPECT_FALSE(ladderLimitCm(60).has_value());
}

TEST(SpacingLadder, CandidatesRoundToFourDecimalsThenTwo) {
    // Divisors 1 and 2 keep four decimals; 3 and 5 keep two.
    EXPECT_EQ(roundedCandidate(94.933333, 1), 94.9333);
    EXPECT_EQ(roundedCandidate(47.466666, 2), 47.4667);
    EXPECT_EQ(roundedCandidate(31.644444, 3), 31.64);
    EXPECT_EQ(roundedCandidate(37.973333, 5), 37.97);
}

// A candidate function that halves with each divisor, c(j) = first/j, unrounded.
CandidateFunction falling(double first) {
    return [first](int j) { return first / j; };
}

struct LadderCase {
    const char* name;
    double rowSpacingM;
    double soilDepthCm;
    double firstCandidate;
    std::vector<int> divisorsTaken;
    const char* lastInterval; // nullptr when no step is taken
};

// Divisor 1 is taken alone when c(1) is below the limit, and nothing is taken when c(1) equals it.
// Above the limit the ladder climbs from 2, one step per divisor, until the candidate is no longer
// above the limit or the highest divisor is reached. E.g. 8 m rows on 50 cm soil with first
// 126.5778: c(2) ≈ 63.29 > 50, then c(3) ≈ 42.19, so divisors 2 and 3 with interval 8/3, written
// 2.67.
TEST(SpacingLadder, StepsTakenFollowTheRules) {
    const LadderCase cases[] = {
        {"first candidate below the limit is taken alone", 8, 100, 59, {1}, "8"},
        {"first candidate at the limit takes nothing", 8, 100, 60, {}, nullptr},
        {"steps until the candidate is no longer above the limit", 8, 100, 94.9333, {2}, "4"},
        {"a candidate equal to the limit at step 2 stops there", 8, 100, 120, {2}, "4"},
        {"third step at r/3, written 2.67", 8, 50, 126.5778, {2, 3}, "2.67"},
        {"still above at the highest divisor: taken all the same", 8, 100, 1000, {2, 3, 4}, "2"},
        {"rows 12 m apart reach r/5", 12, 100, 1000, {2, 3, 4, 5}, "2.4"},
        {"rows below 4 m: a first candidate above the limit takes nothing", 3, 100, 61, {}, nullptr},
        {"rows below 4 m: a first candidate below the limit is taken", 3, 100, 35.6, {1}, "3"},
        {"soil of exactly 60 cm takes no step", 8, 60, 10, {}, nullptr},
        {"a shallow soil is its own limit", 6, 40, 41, {2}, "3"},
    };
    for (const auto& c : cases) {
        const auto outcome = climbSpacingLadder(c.rowSpacingM, c.soilDepthCm, falling(c.firstCandidate));
        ASSERT_TRUE(std::holds_alternative<std::vector<LadderStep>>(outcome)) << c.name;
        const auto& steps = std::get<std::vector<LadderStep>>(outcome);
        std::vector<int> divisors;
        for (const LadderStep& s : steps)
            divisors.push_back(s.divisor);
        EXPECT_EQ(divisors, c.divisorsTaken) << c.name;
        if (c.lastInterval) {
            ASSERT_FALSE(steps.empty()) << c.name;
            EXPECT_EQ(steps.back().interval.text, c.lastInterval) << c.name;
            // The step keeps the candidate as the function returned it, unrounded.
            EXPECT_EQ(steps.back().candidate, c.firstCandidate / steps.back().divisor) << c.name;
        }
    }
}

TEST(SpacingLadder, TheCandidateFunctionIsNotCalledBeyondTheStopAndNotAtSixty) {
    int calls = 0;
    // With 10/j the first candidate is below 60, so only c(1) is asked for; at depth 60 there is
    // no limit and the function is never called.
    const auto counting = [&](int j) { return ++calls, 10.0 / j; };
    (void)climbSpacingLadder(8, 100, counting);
    EXPECT_EQ(calls, 1);
    calls = 0;
    (void)climbSpacingLadder(8, 60, counting);
    EXPECT_EQ(calls, 0);
}

TEST(SpacingLadder, RefusesARowSpacingNotAboveZeroAndACandidateThatIsNoNumber) {
    for (double r : {0.0, -8.0}) {
        const auto outcome = climbSpacingLadder(r, 100, falling(10));
        ASSERT_TRUE(std::holds_alternative<DesignRefusal>(outcome)) << r;
        EXPECT_EQ(std::get<DesignRefusal>(outcome).text(), "The row to row spacing must be above zero.");
    }
    // A NaN candidate is neither above nor below any limit; the ladder refuses it.
    const auto nan = climbSpacingLadder(8, 100, [](int) { return std::numeric_limits<double>::quiet_NaN(); });
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(nan));
}

} // namespace
