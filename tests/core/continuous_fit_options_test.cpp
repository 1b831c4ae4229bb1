#include "core/designers/continuous_fit_options.h"

#include "tests/support/design_outcomes.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

using support::accepted;
using support::expectStated;
using support::kKept;
using support::textOf;

// The default example: runoff 7.12 cm, P 100, slope 5, cost 60, plot 100 m by 100 m.
FitSite site(double soilDepthCm, double rowSpacingM = 8) {
    FitSite s;
    s.rowSpacingM = rowSpacingM;
    s.soilDepthCm = soilDepthCm;
    s.percentage = 100;
    s.runoffCm = 7.12;
    s.slopePercent = 5;
    s.costRsPerM3 = 60;
    s.plotWidthM = 100;
    s.plotLengthM = 100;
    return s;
}

// --- rectangular ----------------------------------------------------------------------------------

// Texts of a rectangular option that a worked example states.
struct RectangularCase {
    const char* name;
    FitSite site;
    RectangularTrench trench;
    int option;
    const char* width;
    const char* depth;
    const char* interval;
    const char* volume;
    const char* cost;
    const char* surface;
};

RectangularFitResult runOption(const RectangularCase& c) {
    switch (c.option) {
    case 1: return accepted(rectangularOption1(c.site, c.trench));
    case 2: return *accepted(rectangularOption2(c.site, c.trench));
    default: break;
    }
    return accepted(rectangularOption3(c.site, c.trench, 47.47));
}

TEST(RectangularFitOptions, WorkedExamples) {
    const RectangularTrench afterCalculate{45, 45, 2.84};
    const RectangularCase cases[] = {
        {"OPTION 1, soil 100", site(100), afterCalculate, 1, "60", "47.4667", "4", "712", "42720", "15"},
        {"OPTION 1, soil 50", site(50), afterCalculate, 1, "60", "47.4667", "4", "712", "42720", "15"},
        {"OPTION 1, rows 12 m: third step", site(100, 12), afterCalculate, 1, "60", "47.47", "4", nullptr,
         nullptr, nullptr},
        {"OPTION 1, rows 3 m: r itself", site(100, 3), afterCalculate, 1, "60", "35.6", "3", nullptr, nullptr,
         "20"},
        {"OPTION 2, soil 100: √2848",
         site(100),
         {60, 47.4667, 4},
         2,
         "53.3666562565053",
         "53.3666562565053",
         "4",
         nullptr,
         nullptr,
         "13.34"},
        {"OPTION 2, soil 50: third step √1898.6667",
         site(50),
         {60, 47.4667, 4},
         2,
         "43.5736927514756",
         "43.5736927514756",
         "2.67",
         nullptr,
         nullptr,
         "16.32"},
        {"OPTION 3, soil 100: on its side",
         site(100),
         {53.37, 53.37, 4},
         3,
         "47.47",
         "60",
         "4",
         "712.05",
         "42723",
         "11.87"},
        {"OPTION 3, soil 50: OPTION 1's area at 50 cm",
         site(50),
         {43.57, 43.57, 2.67},
         3,
         "56.964",
         "50",
         "2.67",
         "1066.74",
         nullptr,
         "21.33"},
    };
    for (const auto& c : cases) {
        const RectangularFitResult r = runOption(c);
        EXPECT_EQ(textOf(r.width), c.width) << c.name;
        EXPECT_EQ(textOf(r.depth), c.depth) << c.name;
        EXPECT_EQ(r.horizontalInterval.text, c.interval) << c.name;
        expectStated(c.name, c.volume, r.quantities.earthworkVolume);
        expectStated(c.name, c.cost, r.quantities.earthworkCost);
        if (c.surface) {
            EXPECT_EQ(r.quantities.surfaceAreaCovered.text, c.surface) << c.name;
            EXPECT_EQ(r.optionCell.text, c.surface) << c.name;
        }
        EXPECT_EQ(r.layoutRoundedToTwo, c.option == 2) << c.name;
    }
}

TEST(RectangularFitOptions, OptionOneKeepsItsDepthForOptionThree) {
    const RectangularFitResult r = accepted(rectangularOption1(site(100), {45, 45, 2.84}));
    ASSERT_TRUE(r.depthHolder.has_value());
    EXPECT_EQ(r.depthHolder->text, "47.47");
    EXPECT_EQ(r.quantities.trenchLength.text, "2500");
    EXPECT_EQ(r.quantities.trenchCount.text, "25");
    EXPECT_EQ(r.quantities.verticalInterval.text, "0.2");
    EXPECT_EQ(r.slope, "5");
}

TEST(RectangularFitOptions, ShallowSoilAtTheHighestDivisorDigsToTheSoilDepth) {
    // Rows 4 m apart allow r/2 at most; on a soil 20 cm deep both squares are too deep, so the
    // second step digs 20 cm deep and widens to 712·(4/2)/20 = 71.2.
    const RectangularFitResult r = *accepted(rectangularOption2(site(20, 4), {45, 45, 2.84}));
    EXPECT_EQ(textOf(r.depth), "20");
    EXPECT_EQ(textOf(r.width), "71.2");
    EXPECT_EQ(r.horizontalInterval.text, "2");
}

TEST(RectangularFitOptions, SquareSectionChangesNothingWithRowsBelowFourMetres) {
    EXPECT_FALSE(accepted(rectangularOption2(site(100, 3.99), {45, 45, 2.84})).has_value());
    EXPECT_TRUE(accepted(rectangularOption2(site(100, 4), {45, 45, 2.84})).has_value());
}

TEST(RectangularFitOptions, AtExactlySixtyTheLadderKeepsTheFieldsAndTheInterval) {
    const RectangularFitResult one = accepted(rectangularOption1(site(60), {45, 30, 1.9}));
    EXPECT_EQ(textOf(one.depth), kKept);
    EXPECT_EQ(textOf(one.width), "60");
    EXPECT_EQ(one.horizontalInterval.text, "1.9");
    const RectangularFitResult two = *accepted(rectangularOption2(site(60), {45, 30, 1.9}));
    EXPECT_EQ(textOf(two.width), kKept);
    EXPECT_EQ(textOf(two.depth), kKept);
}

TEST(RectangularFitOptions, RefusesWhatCannotBeComputed) {
    const struct {
        const char* name;
        FitSite site;
        const char* text;
    } cases[] = {
        {"rows 0 m apart", site(100, 0), "The row to row spacing must be above zero."},
        {"plot of no width",
         [] {
             auto s = site(100);
             s.plotWidthM = 0;
             return s;
         }(),
         "The plot width must be above zero."},
        {"soil 0 cm deep", site(0), "The soil depth must be above zero."},
    };
    for (const auto& c : cases) {
        const auto outcome = rectangularOption3(c.site, {45, 45, 2.84}, 47.47);
        ASSERT_TRUE(std::holds_alternative<DesignRefusal>(outcome)) << c.name;
        EXPECT_EQ(std::get<DesignRefusal>(outcome).text(), c.text) << c.name;
    }
}

TEST(RectangularFitOptions, ThreeOptionComparison) {
    const std::string lowest = "LOWEST SURFACE AREA COVERING OPTION IS ";
    const struct {
        double t, u, v;
        std::optional<std::string> text;
    } cases[] = {
        {15, 13.34, 11.87,
         lowest + "OPTION 3. OPTION 1 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE OPTION 2 IS INTERMEDIATE"},
        {15, 11, 12,
         lowest + "OPTION 2. OPTION 1 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE OPTION 3 IS INTERMEDIATE"},
        {10, 15, 12,
         lowest + "OPTION 1. OPTION 2 HAS MAXIMUM SURFACE AREA COVERAGE, WHILE OPTION 3 IS INTERMEDIATE"},
        {15, 12, 12, lowest + "OPTION 2 and 3. WHILE OPTION 1 HAS MAXIMUM SURFACE AREA COVERAGE."},
        {12, 12, 15, lowest + "OPTION 1 and 2. WHILE OPTION 3 HAS MAXIMUM SURFACE AREA COVERAGE."},
        {15, 16.32, 21.33, std::nullopt}, // t < u < v
        {12, 12, 12, std::nullopt},
        {10, 15, 9, std::nullopt}, // u > t > v
    };
    for (const auto& c : cases) {
        const auto text = compareThreeOptions(c.t, c.u, c.v);
        EXPECT_EQ(text ? std::optional<std::string>(std::string(*text)) : std::nullopt, c.text)
            << c.t << ", " << c.u << ", " << c.v;
    }
}

// --- trapezoidal ----------------------------------------------------------------------------------

const TrapezoidalTrench kDefaultTrapezoid{.topWidthCm = 60,
                                          .bottomWidthCm = 45,
                                          .depthCm = 45,
                                          .displayedIntervalM = 3.32,
                                          .displayedVolumeM3 = 711.6,
                                          .displayedTrenchLengthM = 3012.05};

TEST(TrapezoidalFitOptions, VolumeOptionKeepsTheEarthwork) {
    const struct {
        const char* name;
        FitSite site;
        TrapezoidalTrench trench;
        const char *interval, *length, *count, *depth, *volume, *cost, *surface;
    } cases[] = {
        {"soil 100", site(100), kDefaultTrapezoid, "4", "2500", "25", "47.44", "711.6", "42696", "15"},
        {"soil 50: widths for the depth 45", site(50), kDefaultTrapezoid, "2.67", "3745.32", "37", "31.67",
         "711.69", nullptr, "22.47"},
    };
    for (const auto& c : cases) {
        const TrapezoidalFitResult r = accepted(trapezoidalVolumeOption(c.site, c.trench));
        EXPECT_EQ(textOf(r.topWidth), "70") << c.name;
        EXPECT_EQ(textOf(r.bottomWidth), "50") << c.name;
        EXPECT_EQ(r.horizontalInterval.text, c.interval) << c.name;
        EXPECT_EQ(r.quantities.trenchLength.text, c.length) << c.name;
        EXPECT_EQ(r.quantities.trenchCount.text, c.count) << c.name;
        EXPECT_EQ(r.depth.text, c.depth) << c.name;
        EXPECT_EQ(r.quantities.earthworkVolume.text, c.volume) << c.name;
        expectStated(c.name, c.cost, r.quantities.earthworkCost);
        EXPECT_EQ(r.quantities.surfaceAreaCovered.text, c.surface) << c.name;
        EXPECT_EQ(r.optionCell.text, c.surface) << c.name;
    }
}

TEST(TrapezoidalFitOptions, DepthOptionMovesToTheWorkingDepth) {
    const struct {
        const char* name;
        FitSite site;
        TrapezoidalTrench trench;
        const char *top, *bottom, *depth, *interval, *count, *length, *volume, *cost, *surface;
    } cases[] = {
        {"soil 100 after OPTION 1",
         site(100),
         {.topWidthCm = 70,
          .bottomWidthCm = 50,
          .depthCm = 47.44,
          .displayedIntervalM = 4,
          .displayedVolumeM3 = 711.6,
          .displayedTrenchLengthM = 2500},
         "55.3466666666667",
         "39.5333333333333",
         "60",
         "4",
         "25",
         "2500",
         "711.6",
         "42696",
         "11.86"},
        {"soil 50 after OPTION 1",
         site(50),
         {.topWidthCm = 70,
          .bottomWidthCm = 50,
          .depthCm = 31.67,
          .displayedIntervalM = 2.67,
          .displayedVolumeM3 = 711.69,
          .displayedTrenchLengthM = 3745.32},
         "44.338",
         "31.67",
         "50",
         "2.67",
         "37.4531835205993",
         "3745",
         "711.69",
         nullptr,
         "14.23"},
        {"already at the working depth: widths stay",
         site(100),
         {.topWidthCm = 55,
          .bottomWidthCm = 40,
          .depthCm = 60,
          .displayedIntervalM = 4,
          .displayedVolumeM3 = 700,
          .displayedTrenchLengthM = 2500},
         kKept,
         kKept,
         "60",
         "4",
         "25",
         "2500",
         nullptr,
         nullptr,
         nullptr},
        {"deeper than the working depth: widths cut by d/D",
         site(100),
         {.topWidthCm = 70,
          .bottomWidthCm = 50,
          .depthCm = 80,
          .displayedIntervalM = 4,
          .displayedVolumeM3 = 700,
          .displayedTrenchLengthM = 2500},
         "52.5",
         "37.5",
         "60",
         "4",
         "25",
         "2500",
         nullptr,
         nullptr,
         nullptr},
    };
    for (const auto& c : cases) {
        const TrapezoidalFitResult r = accepted(trapezoidalDepthOption(c.site, c.trench));
        EXPECT_EQ(textOf(r.topWidth), c.top) << c.name;
        EXPECT_EQ(textOf(r.bottomWidth), c.bottom) << c.name;
        EXPECT_EQ(r.depth.text, c.depth) << c.name;
        EXPECT_EQ(r.horizontalInterval.text, c.interval) << c.name;
        EXPECT_EQ(r.quantities.trenchCount.text, c.count) << c.name;
        EXPECT_EQ(r.quantities.trenchLength.text, c.length) << c.name;
        expectStated(c.name, c.volume, r.quantities.earthworkVolume);
        expectStated(c.name, c.cost, r.quantities.earthworkCost);
        expectStated(c.name, c.surface, r.quantities.surfaceAreaCovered);
    }
}

TEST(TrapezoidalFitOptions, RefusesAZeroTrenchLengthOrDepthWhereTheyDivide) {
    TrapezoidalTrench noDepth = kDefaultTrapezoid;
    noDepth.depthCm = 0;
    const auto shallow = trapezoidalVolumeOption(site(50), noDepth);
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(shallow));
    EXPECT_EQ(std::get<DesignRefusal>(shallow).text(), "The trench depth must be above zero.");

    FitSite flat = site(100);
    flat.plotLengthM = 0;
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(trapezoidalDepthOption(flat, kDefaultTrapezoid)));
    const auto noSoil = trapezoidalDepthOption(site(-5), kDefaultTrapezoid);
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(noSoil));
    EXPECT_EQ(std::get<DesignRefusal>(noSoil).text(), "The soil depth must be above zero.");
}

} // namespace
