/*
 * Tests the plantation-fit checks, rankers and rescales for the rectangular and trapezoidal trench
 * designers. Each check returns a status text and whether OK is offered. The rankers turn the
 * figures of two or four options into a comparison sentence. okTargetIntervalM picks a target
 * interval from a rows value. The rescales return new dimensions as displayed numbers with an
 * optional status, or a DesignRefusal. Every case pins the exact status text, so differences in
 * wording, spacing and punctuation between the two designers are part of what is checked.
 */
#include "core/designers/plantation_fit_checks.h"

#include "tests/support/design_outcomes.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

using support::accepted;

// The too-wide status starts with this text in both designers, and each appends its own ending.
const std::string kTooWide =
    "The proposed trench width is too high hence it is not advisable to go for desired "
    "runoff harvest with this trench dimensions.";

// Whether a width counts as too wide depends on the interval as well. Width 70 is too wide at an
// interval of 4.42, but gives the interval constraint at 1.9. With the soil too shallow, an
// interval equal to the spacing gives the depth message, while 7.9 lets too-wide win.
TEST(PlantationFitChecks, RectangularSecondCalculation) {
    const struct {
        const char* name;
        double soil, depth, width, interval, rows;
        std::string status;
        bool ok;
    } cases[] = {
        {"fits", 100, 60, 47.47, 4, 8, "", false},
        {"too wide", 100, 45, 70, 4.42, 8, kTooWide + "Click on OK", true},
        {"deeper than the soil", 50, 60, 45, 4, 8,
         "The soil depth is less then trench depth please correct trench depth and proceed.Click on "
         "calculate",
         false},
        {"deeper than the soil, interval at the spacing", 50, 60, 70, 8, 8,
         "The proposed trench depth exceeds soil depth. Click on fit to plantation again.", false},
        {"deeper, interval 0.1 short of the spacing: too wide wins", 50, 60, 70, 7.9, 8,
         kTooWide + "Click on OK", true},
        {"interval constraint last", 100, 45, 70, 1.9, 8,
         "Horizontal interval constraint. Click on fit to plantation", true},
    };
    for (const auto& c : cases) {
        const FitCheck check = checkRectangularFit(c.soil, c.depth, c.width, c.interval, c.rows);
        EXPECT_EQ(std::string(check.status), c.status) << c.name;
        EXPECT_EQ(check.offerOk, c.ok) << c.name;
    }
}

// The trapezoidal endings differ from the rectangular ones. It says "Click OK" rather than "Click
// on OK", and an interval just short of the spacing puts a space before the final period. offerOk
// differs too: it is true for the soil-depth message and false for the interval constraint.
TEST(PlantationFitChecks, TrapezoidalSecondCalculation) {
    const std::string fitAgain =
        "The proposed trench depth exceeds soil depth. Click on fit to plantation again";
    const struct {
        const char* name;
        double soil, depth, top, interval, rows;
        std::string status;
        bool ok;
    } cases[] = {
        {"fits", 100, 60, 55.35, 4, 8, "", false},
        {"deeper than the soil", 40, 45, 60, 3, 8,
         "The soil depth is less then trench depth please correct trench depth and proceed. Click OK", true},
        {"top too wide", 100, 45, 80, 3.95, 8, kTooWide + "Click OK", true},
        {"deeper, interval equal to the spacing", 40, 45, 60, 8, 8, fitAgain + ".", true},
        {"deeper, interval just short of the spacing", 40, 45, 60, 7.95, 8, fitAgain + " .", true},
        {"interval constraint last", 100, 45, 60, 1.84, 8,
         "Horizontal interval constraint. Press fit to plantation", false},
    };
    for (const auto& c : cases) {
        const FitCheck check = checkTrapezoidalFit(c.soil, c.depth, c.top, c.interval, c.rows);
        EXPECT_EQ(std::string(check.status), c.status) << c.name;
        EXPECT_EQ(check.offerOk, c.ok) << c.name;
    }
}

TEST(PlantationFitChecks, TwoOptionRankingIsByValue) {
    const std::string best = "COMPAREITVE BEST OPTION IS OPTION ";
    const std::string tail = " FROM SURFACE AREA COVERED POINT OF VIEW";
    EXPECT_EQ(std::string(rankTwoOptions(15, 11.86)), best + "1" + tail);
    EXPECT_EQ(std::string(rankTwoOptions(9.5, 10.25)), best + "2" + tail);
    EXPECT_EQ(std::string(rankTwoOptions(12, 12)), "BOTH OPTIONS ARE EQUAL" + tail);
}

// Texts come only when option 2, option 4, or both are lowest. Otherwise the sentence names the
// other options as maximum or intermediate by their values, and equal values are named together,
// as 22.47 twice shows. With 1, 2, 3, 4 option 1 is lowest, and no text comes.
TEST(PlantationFitChecks, FourOptionRanking) {
    const std::string lowest = "LOWEST SURFACE AREA COVERING OPTION IS OPTION ";
    const struct {
        double o1, o2, o3, o4;
        std::optional<std::string> text;
    } cases[] = {
        {25, 12, 20, 12,
         lowest + "2 and 4. OPTION 1 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE OPTION 3 IS INTERMEDIATE"},
        {20, 12, 25, 12,
         lowest + "2 and 4. OPTION 3 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE OPTION 1 IS INTERMEDIATE"},
        {22.47, 14.23, 22.47, 14.23,
         lowest + "2 and 4. WHILE OPTION 1 AND 3 HAS MAXIMUM SURFACE AREA COVERAGE."},
        {20, 15, 25, 12,
         lowest + " 4. OPTION 3 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE OPTION 1 and 2 ARE INTERMEDIATE"},
        {20, 10, 25, 12,
         lowest + " 2. OPTION 3 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE OPTION 1 and 4 ARE INTERMEDIATE"},
        {1, 2, 3, 4, std::nullopt},
        {25, 15, 20, 12, std::nullopt}, // o4 lowest but o1 above o3
    };
    for (const auto& c : cases) {
        const auto text = rankFourOptions(c.o1, c.o2, c.o3, c.o4);
        EXPECT_EQ(text ? std::optional<std::string>(std::string(*text)) : std::nullopt, c.text)
            << c.o1 << ", " << c.o2 << ", " << c.o3 << ", " << c.o4;
    }
}

// The expected values agree with dividing the rows value by 6 from 12 up, by 4 from 8, by 2 from
// 4, and keeping it as it is below 4, then rounding to 2 decimals. So 11.99 / 4 = 2.9975 gives 3,
// and 7.99 / 2 = 3.995 gives 4.
TEST(PlantationFitChecks, OkTargetInterval) {
    const struct {
        double rows, target;
    } cases[] = {{12, 2}, {15, 2.5}, {11.99, 3}, {8, 2}, {7.99, 4}, {4, 2}, {3.99, 3.99}, {10, 2.5}};
    for (const auto& c : cases)
        EXPECT_EQ(okTargetIntervalM(c.rows), c.target) << c.rows;
}

// The third, fourth and sixth arguments stay at 100, 7.12 and 8 in every case. When width and
// depth are equal they scale by one factor: 40 and 40 at interval 4 both become 56.57, which is 40
// × √2 to two decimals.
TEST(PlantationFitChecks, RectangularOk) {
    const struct {
        const char* name;
        double width, depth, interval, soil;
        const char *newWidth, *newDepth;
        std::optional<std::string> status;
    } cases[] = {
        {"interval below the spacing: towards r", 70, 45, 4.42, 100, "94.17", "60.54",
         "The proposed trench Width exceeds easily working limit. Click on fit to plantation."},
        {"interval above the spacing: towards r/2", 70, 90, 8.85, 100, "47.06", "60.51", std::nullopt},
        {"both within 60", 40, 40, 4, 100, "56.57", "56.57", "Click on calculate."},
        {"deeper than the soil", 40, 40, 4, 50, "56.57", "56.57",
         "The proposed trench depth exceeds soil depth. Click on calculate."},
        {"interval just short of the spacing", 40, 40, 7.95, 100, "40.13", "40.13",
         "The proposed horizontal interval is less than plantation spacing. Click on calculate."},
        {"deeper than the soil with r at most HI", 70, 90, 8.85, 50, "47.06", "60.51",
         "The proposed trench depth exceeds soil depth. Click on fit to plantation."},
    };
    for (const auto& c : cases) {
        const OkRescale r =
            accepted(rescaleRectangularForPlantation(c.width, c.depth, 100, 7.12, c.interval, 8, c.soil));
        EXPECT_EQ(r.width.text, c.newWidth) << c.name;
        EXPECT_EQ(r.depth.text, c.newDepth) << c.name;
        EXPECT_EQ(r.status ? std::optional<std::string>(std::string(*r.status)) : std::nullopt, c.status)
            << c.name;
    }
}

// All three dimensions scale by one factor. 40, 30 and 30 at interval 4 become 56.57, 42.43 and
// 42.43, each times √2. At interval 7.95 each grows by about 0.33 percent.
TEST(PlantationFitChecks, TrapezoidalOk) {
    const struct {
        const char* name;
        double top, bottom, depth, interval, soil;
        const char *newTop, *newBottom, *newDepth;
        std::optional<std::string> status;
    } cases[] = {
        {"top above 70.2 with X below r", 60, 45, 45, 4, 100, "84.85", "63.64", "63.64",
         "The proposed trench Width exceeds easily working limit. Click on calculate."},
        {"top above 70.2 with X at least r", 150, 100, 90, 4, 200, "212.13", "141.42", "127.28",
         "The proposed trench Width exceeds easily working limit. Click on fit to plantation."},
        {"depth above 60.2, nothing else: the status stays", 40, 40, 70, 4, 200, "56.57", "56.57", "98.99",
         std::nullopt},
        {"small trench", 40, 30, 30, 4, 100, "56.57", "42.43", "42.43", "Press calculate."},
        {"deeper than the soil", 40, 30, 30, 4, 40, "56.57", "42.43", "42.43",
         "The proposed trench depth exceeds soil depth. Click on calculate."},
        {"deeper than the soil, r at most HI", 60, 45, 90, 9, 40, "40", "30", "60",
         "The proposed trench depth exceeds soil depth. Click on fit to plantation again."},
        {"interval just short of the spacing", 40, 30, 30, 7.95, 100, "40.13", "30.09", "30.09",
         "The proposed horizontal interval is less than plantation spacing. Click on calculate."},
    };
    for (const auto& c : cases) {
        const OkRescale r = accepted(
            rescaleTrapezoidalForPlantation(c.top, c.bottom, c.depth, 100, 7.12, c.interval, 8, c.soil));
        EXPECT_EQ(r.width.text, c.newTop) << c.name;
        // The trapezoidal rescale must return a bottom width, so its absence stops the case before
        // it is dereferenced.
        ASSERT_TRUE(r.bottomWidth.has_value()) << c.name;
        EXPECT_EQ(r.bottomWidth->text, c.newBottom) << c.name;
        EXPECT_EQ(r.depth.text, c.newDepth) << c.name;
        EXPECT_EQ(r.status ? std::optional<std::string>(std::string(*r.status)) : std::nullopt, c.status)
            << c.name;
    }
}

// Each rectangular call sets one of the interval, the fourth argument or the third argument to 0,
// and must get a refusal instead of figures. For the trapezoidal rescale, a rows value of 0 is
// refused with the target-interval message.
TEST(PlantationFitChecks, OkRefusesWhereItWouldDivideByZero) {
    EXPECT_TRUE(
        std::holds_alternative<DesignRefusal>(rescaleRectangularForPlantation(70, 45, 100, 7.12, 0, 8, 100)));
    EXPECT_TRUE(
        std::holds_alternative<DesignRefusal>(rescaleRectangularForPlantation(70, 45, 100, 0, 4, 8, 100)));
    EXPECT_TRUE(
        std::holds_alternative<DesignRefusal>(rescaleRectangularForPlantation(70, 45, 0, 7.12, 4, 8, 100)));
    const auto noRows = rescaleTrapezoidalForPlantation(60, 45, 45, 100, 7.12, 4, 0, 100);
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(noRows));
    EXPECT_EQ(std::get<DesignRefusal>(noRows).text(), "The target horizontal interval must be above zero.");
}

} // namespace
