/*
 * Checks the continuous-trench fit options, three for a rectangular trench and two for a
 * trapezoid, along with the text that compares three options. Each case gives a site and a trench
 * as the panel shows them. The helpers write these into a FitTable, and thin wrappers pass the
 * table's reader to the core option functions. Worked examples compare the result texts with
 * figures computed by hand. One parameterised suite makes every unasked input not a number and
 * checks the exact order of reads. Another suite applies the same overrides to a table and to
 * Calculate's inputs, so that an option's refusal can be compared with designContinuous's.
 */
#include "core/designers/continuous_fit_options.h"

#include "tests/support/design_outcomes.h"
#include "tests/support/fit_reader.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

using namespace core;

namespace {

using support::accepted;
using support::expectStated;
using support::FitTable;
using support::kKept;
using support::textOf;

// What every option reads besides the trench.
struct FitSite {
    double rowSpacingM = 0;
    double soilDepthCm = 0;
    double percentage = 0;
    double runoffCm = 0;
    double slopePercent = 0;
    double costRsPerM3 = 0;
    double plotWidthM = 0;
    double plotLengthM = 0;
};

// The default example: runoff 7.12 cm, P 100, slope 5, cost 60, plot 100 m by 100 m.
FitSite site(double soilDepthCm, double rowSpacingM = 8) {
    // Only soil depth and row spacing vary. The runoff on the 100 m by 100 m plot is therefore
    // 0.0712 m × 10000 m² = 712 m³ at 100 percent, and at 60 per m³ it costs 42720, the figures
    // the rectangular examples state.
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

FitTable siteTable(const FitSite& s) {
    // set returns the table itself, so the eight site values are written in one chain.
    FitTable t;
    t.set(FitInput::RowSpacing, s.rowSpacingM)
        .set(FitInput::SoilDepth, s.soilDepthCm)
        .set(FitInput::Percentage, s.percentage)
        .set(FitInput::Runoff, s.runoffCm)
        .set(FitInput::Slope, s.slopePercent)
        .set(FitInput::Cost, s.costRsPerM3)
        .set(FitInput::PlotWidth, s.plotWidthM)
        .set(FitInput::PlotLength, s.plotLengthM);
    return t;
}

// The rectangular trench as the panel shows it before the option.
struct RectangularTrench {
    double widthCm = 0;
    double depthCm = 0;
    // The shown horizontal interval is an input. Some options keep it instead of computing a new
    // one, as in the 1.9 m case at a soil depth of 60.
    double displayedIntervalM = 0;
};

FitTable table(const FitSite& s, const RectangularTrench& trench) {
    // The rectangular table holds a single Width; TopWidth and BottomWidth are left unset in it.
    FitTable t = siteTable(s);
    t.set(FitInput::Width, trench.widthCm)
        .set(FitInput::Depth, trench.depthCm)
        .set(FitInput::ShownInterval, trench.displayedIntervalM);
    return t;
}

// The trapezoid and the results of the design before the option, as displayed.
struct TrapezoidalTrench {
    double topWidthCm = 0;
    double bottomWidthCm = 0;
    double depthCm = 0;
    double displayedIntervalM = 0;
    // The volume and trench length shown after Calculate are inputs too. The volume option keeps
    // the 711.6 m³ as its earthwork.
    double displayedVolumeM3 = 0;
    double displayedTrenchLengthM = 0;
};

FitTable table(const FitSite& s, const TrapezoidalTrench& trench) {
    // Unlike the rectangular table, this one carries the shown volume and trench length, which the
    // reads cases list as ShownVolume and ShownTrenchLength.
    FitTable t = siteTable(s);
    t.set(FitInput::TopWidth, trench.topWidthCm)
        .set(FitInput::BottomWidth, trench.bottomWidthCm)
        .set(FitInput::Depth, trench.depthCm)
        .set(FitInput::ShownInterval, trench.displayedIntervalM)
        .set(FitInput::ShownVolume, trench.displayedVolumeM3)
        .set(FitInput::ShownTrenchLength, trench.displayedTrenchLengthM);
    return t;
}

// Each wrapper builds a fresh table and passes its reader. The temporary table lives until the end
// of the full expression, so it lasts through the call.
OrRefusal<RectangularFitResult> rectangularOption1(const FitSite& s, const RectangularTrench& trench) {
    return core::rectangularOption1(table(s, trench).reader());
}
OrRefusal<std::optional<RectangularFitResult>> rectangularOption2(const FitSite& s,
                                                                  const RectangularTrench& trench) {
    return core::rectangularOption2(table(s, trench).reader());
}
// optionOneDepthCm is the depth OPTION 1 produced. The tests pass 47.47, the text OPTION 1 keeps
// in depthHolder for the default site.
OrRefusal<RectangularFitResult> rectangularOption3(const FitSite& s, const RectangularTrench& trench,
                                                   double optionOneDepthCm) {
    return core::rectangularOption3(table(s, trench).reader(), optionOneDepthCm);
}
OrRefusal<TrapezoidalFitResult> trapezoidalVolumeOption(const FitSite& s, const TrapezoidalTrench& trench) {
    return core::trapezoidalVolumeOption(table(s, trench).reader());
}
OrRefusal<TrapezoidalFitResult> trapezoidalDepthOption(const FitSite& s, const TrapezoidalTrench& trench) {
    return core::trapezoidalDepthOption(table(s, trench).reader());
}

// The default trench after Calculate, as the fields and result labels show it.
const RectangularTrench kDefaultRectangle{45, 45, 2.84};

// --- rectangular ----------------------------------------------------------------------------------

// Texts of a rectangular option that a worked example states.
struct RectangularCase {
    // A null text means the worked example states no figure for that quantity. The surface check
    // is then skipped, and volume and cost reach expectStated as null.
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

// Options 1 and 2 run directly. Option 2's optional is dereferenced because every case here
// expects it to produce a trench. Any other option number runs OPTION 3 with 47.47, the depth
// OPTION 1 gives on the default site.
RectangularFitResult runOption(const RectangularCase& c) {
    switch (c.option) {
    case 1: return accepted(rectangularOption1(c.site, c.trench));
    case 2: return *accepted(rectangularOption2(c.site, c.trench));
    default: break;
    }
    return accepted(rectangularOption3(c.site, c.trench, 47.47));
}

TEST(RectangularFitOptions, WorkedExamples) {
    // Tracing OPTION 1 on soil 100: 100 m / 4 m gives 25 rows, so the trench is 2500 m long and
    // its section is 712/2500 = 0.2848 m², that is 2848 cm². The depth is 2848/60 = 47.4667, and
    // coverage is 0.6 m × 2500 m / 10000 m² = 15 percent. With rows 3 m the interval stays 3,
    // giving 2136/60 = 35.6 cm at 20 percent. OPTION 2 takes the square √2848 = 53.37. OPTION 3 on
    // soil 50 keeps OPTION 1's area: 47.47 × 60 / 50 = 56.964.
    const RectangularCase cases[] = {
        {"OPTION 1, soil 100", site(100), kDefaultRectangle, 1, "60", "47.4667", "4", "712", "42720", "15"},
        {"OPTION 1, soil 50", site(50), kDefaultRectangle, 1, "60", "47.4667", "4", "712", "42720", "15"},
        {"OPTION 1, rows 12 m: third step", site(100, 12), kDefaultRectangle, 1, "60", "47.47", "4", nullptr,
         nullptr, nullptr},
        {"OPTION 1, rows 3 m: r itself", site(100, 3), kDefaultRectangle, 1, "60", "35.6", "3", nullptr,
         nullptr, "20"},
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
        // Width and depth go through textOf because a field may be kept rather than written, as
        // the kKept checks in the sixty-centimetre test show.
        EXPECT_EQ(textOf(r.width), c.width) << c.name;
        EXPECT_EQ(textOf(r.depth), c.depth) << c.name;
        EXPECT_EQ(r.horizontalInterval.text, c.interval) << c.name;
        expectStated(c.name, c.volume, r.quantities.earthworkVolume);
        expectStated(c.name, c.cost, r.quantities.earthworkCost);
        // Surface coverage appears both in the quantities and in the option's comparison cell, and
        // both must carry the same text.
        if (c.surface) {
            EXPECT_EQ(r.quantities.surfaceAreaCovered.text, c.surface) << c.name;
            EXPECT_EQ(r.optionCell.text, c.surface) << c.name;
        }
        // Only OPTION 2 rounds its layout to two places; the flag must be false for options 1 and
        // 3.
        EXPECT_EQ(r.layoutRoundedToTwo, c.option == 2) << c.name;
    }
}

TEST(RectangularFitOptions, OptionOneKeepsItsDepthForOptionThree) {
    // The depth field reads 47.4667, but depthHolder keeps 47.47, which is the value OPTION 3
    // receives. The count 25 is 100 m over the 4 m interval, the length is 25 × 100 m = 2500 m,
    // and the vertical interval 0.2 m is 5 percent of 4 m.
    const RectangularFitResult r = accepted(rectangularOption1(site(100), kDefaultRectangle));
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
    const RectangularFitResult r = *accepted(rectangularOption2(site(20, 4), kDefaultRectangle));
    EXPECT_EQ(textOf(r.depth), "20");
    EXPECT_EQ(textOf(r.width), "71.2");
    EXPECT_EQ(r.horizontalInterval.text, "2");
}

TEST(RectangularFitOptions, SquareSectionChangesNothingWithRowsBelowFourMetres) {
    // The boundary is inclusive. At 3.99 m no result comes back, so the trench is left as it was,
    // while at 4 m there already is one.
    EXPECT_FALSE(accepted(rectangularOption2(site(100, 3.99), kDefaultRectangle)).has_value());
    EXPECT_TRUE(accepted(rectangularOption2(site(100, 4), kDefaultRectangle)).has_value());
}

TEST(RectangularFitOptions, AtExactlySixtyTheLadderKeepsTheFieldsAndTheInterval) {
    // This is a 60 cm soil with a 30 cm deep trench. OPTION 1 still sets the width to 60, but it
    // leaves the depth field kept and the shown 1.9 m interval unchanged. OPTION 2 leaves both
    // sides kept.
    const RectangularFitResult one = accepted(rectangularOption1(site(60), {45, 30, 1.9}));
    EXPECT_EQ(textOf(one.depth), kKept);
    EXPECT_EQ(textOf(one.width), "60");
    EXPECT_EQ(one.horizontalInterval.text, "1.9");
    const RectangularFitResult two = *accepted(rectangularOption2(site(60), {45, 30, 1.9}));
    EXPECT_EQ(textOf(two.width), kKept);
    EXPECT_EQ(textOf(two.depth), kKept);
}

TEST(RectangularFitOptions, RefusesWhatCannotBeComputed) {
    // OPTION 3 reads the whole site, so each zero reaches its own check, and the refusal text
    // names the quantity that must be above zero.
    const struct {
        const char* name;
        FitSite site;
        const char* text;
    } cases[] = {
        {"rows 0 m apart", site(100, 0), "The row to row spacing must be above zero."},
        {"plot of no width",
         [] {
             // The lambda copies the default site and clears only the plot width, so no other
             // check can refuse first.
             auto s = site(100);
             s.plotWidthM = 0;
             return s;
         }(),
         "The plot width must be above zero."},
        {"soil 0 cm deep", site(0), "The soil depth must be above zero."},
    };
    for (const auto& c : cases) {
        const auto outcome = rectangularOption3(c.site, kDefaultRectangle, 47.47);
        ASSERT_TRUE(std::holds_alternative<DesignRefusal>(outcome)) << c.name;
        EXPECT_EQ(std::get<DesignRefusal>(outcome).text(), c.text) << c.name;
    }
}

TEST(RectangularFitOptions, ThreeOptionComparison) {
    // t, u and v are the surface coverages of OPTIONS 1, 2 and 3. A text names the lowest option;
    // when two tie for lowest, it names both and gives the third as the maximum. In these cases no
    // text comes back when the values rise strictly from 1 to 3, when all three are equal, or for
    // 10, 15, 9.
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
        // Whatever text type the function returns is converted to std::string so it can be
        // compared with the expected optional; an empty result compares as nullopt.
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

// Top and bottom become 70 and 50, a mean width of 60, and the shown 711.6 m³ is kept. On soil 100
// the trench is 2500 m long, so the section is 711.6/2500 = 0.28464 m² and the depth 2846.4/60 =
// 47.44. Cost is 711.6 × 60 = 42696, and coverage uses the mean width: 0.6 × 2500 / 10000 = 15
// percent. On soil 50 the interval is 2.67 m, the length 3745.32 m and the depth 31.67.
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
        // Both cases expect the same widths whatever the soil depth.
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

// The depth moves to 60 on soil 100 and to 50 on soil 50. Each width is scaled by the old depth
// over the new: 70 × 47.44/60 = 55.3467 and 50 × 47.44/60 = 39.5333. This keeps mean width times
// depth, so the volume stays at 711.6 m³. Coverage follows the new mean width: 47.44 cm × 2500 m /
// 10000 m² = 11.86 percent. A trench deeper than 60 is narrowed the same way: 70 × 60/80 = 52.5.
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
        // T·D/d taken from the left: (41.8016666666667·3)/60 reads 2.09008333333333, where
        // 41.8016666666667·(3/60) would read 2.09008333333334.
        {"widths scaled as written, product first",
         site(100),
         {.topWidthCm = 41.8016666666667,
          .bottomWidthCm = 45,
          .depthCm = 3,
          .displayedIntervalM = 4,
          .displayedVolumeM3 = 700,
          .displayedTrenchLengthM = 2500},
         "2.09008333333333",
         "2.25",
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
        // Count and length are compared as full texts. An unstated volume, cost or surface reaches
        // expectStated as null.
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
    // On soil 50 the volume option reads the trench depth, as the
    // TrapezoidalOneShallowSoilReadsTheDepth case lists. A zero depth is therefore refused there,
    // because that option divides by it.
    TrapezoidalTrench noDepth = kDefaultTrapezoid;
    noDepth.depthCm = 0;
    const auto shallow = trapezoidalVolumeOption(site(50), noDepth);
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(shallow));
    EXPECT_EQ(std::get<DesignRefusal>(shallow).text(), "The trench depth must be above zero.");

    // For a plot of no length only the refusal is checked, not its wording. A negative soil depth
    // gets the same text as a zero one does in the rectangular test.
    FitSite flat = site(100);
    flat.plotLengthM = 0;
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(trapezoidalDepthOption(flat, kDefaultTrapezoid)));
    const auto noSoil = trapezoidalDepthOption(site(-5), kDefaultTrapezoid);
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(noSoil));
    EXPECT_EQ(std::get<DesignRefusal>(noSoil).text(), "The soil depth must be above zero.");
}

// --- what the options read -------------------------------------------------------------------------

enum class Option { RectangularOne, RectangularTwo, RectangularThree, TrapezoidalOne, TrapezoidalTwo };

bool isRectangular(Option o) {
    // This chooses the trench shape both for the default table and for Calculate's section.
    return o == Option::RectangularOne || o == Option::RectangularTwo || o == Option::RectangularThree;
}

FitTable defaultTable(Option o, const FitSite& s) {
    // Each option gets the default trench for its shape, so the trapezoidal options also see the
    // shown volume and trench length.
    return isRectangular(o) ? table(s, kDefaultRectangle) : table(s, kDefaultTrapezoid);
}

// The option's outcome: a refusal, or none when it went through.
std::optional<DesignRefusal> refusalOf(Option o, const FitReader& read) {
    // The generic lambda accepts any of the option outcome variants and copies the refusal out if
    // one is held.
    const auto refusal = [](const auto& outcome) -> std::optional<DesignRefusal> {
        if (const auto* r = std::get_if<DesignRefusal>(&outcome))
            return *r;
        return std::nullopt;
    };
    // TrapezoidalTwo breaks out of the switch. It therefore runs the depth option after the
    // switch, as would any value not listed.
    switch (o) {
    case Option::RectangularOne: return refusal(core::rectangularOption1(read));
    case Option::RectangularTwo: return refusal(core::rectangularOption2(read));
    case Option::RectangularThree: return refusal(core::rectangularOption3(read, 47.47));
    case Option::TrapezoidalOne: return refusal(core::trapezoidalVolumeOption(read));
    case Option::TrapezoidalTwo: break;
    }
    return refusal(core::trapezoidalDepthOption(read));
}

// This is the order in which an option that reads the whole site asks for it: spacing, soil,
// percentage, runoff, slope, cost, plot width, plot length.
const std::vector<FitInput> kSite = {FitInput::RowSpacing, FitInput::SoilDepth, FitInput::Percentage,
                                     FitInput::Runoff,     FitInput::Slope,     FitInput::Cost,
                                     FitInput::PlotWidth,  FitInput::PlotLength};

std::vector<FitInput> siteAnd(std::initializer_list<FitInput> more) {
    // Extra inputs are appended after the site, since the expected lists read the trench and the
    // shown values only once the site has been read.
    std::vector<FitInput> all = kSite;
    all.insert(all.end(), more);
    return all;
}

struct ReadsCase : support::NamedCase<ReadsCase> {
    Option option;
    double soilDepthCm;
    double rowSpacingM;
    std::vector<FitInput> asked; // in order
};

class FitOptionReads : public testing::TestWithParam<ReadsCase> {};

// Every value the option does not ask for is made "not a number": the option must go through all the
// same, having asked for exactly the listed values, in order.
TEST_P(FitOptionReads, AsksOnlyForTheValuesItUsesInOrder) {
    const ReadsCase& c = GetParam();
    // The test starts from the default trench for the option's shape, at the case's soil depth and
    // row spacing.
    FitTable t = defaultTable(c.option, site(c.soilDepthCm, c.rowSpacingM));
    // This list covers every input the tables set. Its order does not matter here; only whether
    // the case asks for an input does.
    for (FitInput input : {FitInput::RowSpacing, FitInput::SoilDepth, FitInput::Slope, FitInput::Runoff,
                           FitInput::Percentage, FitInput::Width, FitInput::TopWidth, FitInput::BottomWidth,
                           FitInput::Depth, FitInput::PlotWidth, FitInput::PlotLength, FitInput::Cost,
                           FitInput::ShownInterval, FitInput::ShownVolume, FitInput::ShownTrenchLength})
        if (std::find(c.asked.begin(), c.asked.end(), input) == c.asked.end())
            t.notANumber(input);
    std::optional<DesignRefusal> refusal;
    // Reading a not-a-number value must neither throw nor cause a refusal. Together with the
    // asked() comparison, this shows the unasked values are never used. The message streamed after
    // EXPECT_FALSE is evaluated only when the expectation fails, which is when a refusal is held.
    ASSERT_NO_THROW(refusal = refusalOf(c.option, t.reader()));
    EXPECT_FALSE(refusal) << refusal->text();
    EXPECT_EQ(t.asked(), c.asked);
}

using enum Option;
using enum FitInput;

// With rows 3 m, OPTION 2 reads only the spacing, because it changes nothing below 4 m. At a soil
// depth of 60, each option also reads the shown interval and any trench field it keeps. Both
// trapezoidal depth cases read the two widths, the depth and the shown trench length.
INSTANTIATE_TEST_SUITE_P(
    Continuous, FitOptionReads,
    testing::Values(
        // The ladder takes r/2 and writes the depth; the width is set to 60.
        ReadsCase{"RectangularOneLadderWritesTheDepth", RectangularOne, 100, 8, kSite},
        // At exactly 60 the ladder takes no step: the depth and the interval keep their texts.
        ReadsCase{"RectangularOneAtSixtyReadsDepthAndInterval", RectangularOne, 60, 8,
                  siteAnd({Depth, ShownInterval})},
        ReadsCase{"RectangularTwoCloseRowsReadsOnlyTheSpacing", RectangularTwo, 100, 3, {RowSpacing}},
        ReadsCase{"RectangularTwoLadderWritesBothSides", RectangularTwo, 100, 8, kSite},
        ReadsCase{"RectangularTwoShallowSoilDigsToTheSoil", RectangularTwo, 20, 4, kSite},
        ReadsCase{"RectangularTwoAtSixtyReadsTheTrench", RectangularTwo, 60, 8,
                  siteAnd({Width, Depth, ShownInterval})},
        ReadsCase{"RectangularThreeSetsTheTrench", RectangularThree, 100, 8, kSite},
        ReadsCase{"RectangularThreeAtSixtyReadsTheInterval", RectangularThree, 60, 8,
                  siteAnd({ShownInterval})},
        // On a deep soil the candidate uses the mean width 60, not the depth; top and bottom are set.
        ReadsCase{"TrapezoidalOneDeepSoil", TrapezoidalOne, 100, 8, siteAnd({ShownVolume})},
        ReadsCase{"TrapezoidalOneShallowSoilReadsTheDepth", TrapezoidalOne, 50, 8,
                  siteAnd({Depth, ShownVolume})},
        ReadsCase{"TrapezoidalOneAtSixtyReadsTheInterval", TrapezoidalOne, 60, 8,
                  siteAnd({ShownInterval, ShownVolume})},
        ReadsCase{"TrapezoidalTwoReadsTheTrapezoid", TrapezoidalTwo, 100, 8,
                  siteAnd({TopWidth, BottomWidth, Depth, ShownTrenchLength})},
        ReadsCase{"TrapezoidalTwoAtSixtyReadsTheInterval", TrapezoidalTwo, 60, 8,
                  siteAnd({TopWidth, BottomWidth, Depth, ShownInterval, ShownTrenchLength})}),
    support::caseName);

// Calculate's inputs for the same panel, to hold the options to Calculate's own refusals.
ContinuousDesignInputs calculateInputs(Option o, const FitSite& s) {
    // This mirrors the default panel for Calculate. The rectangular width and both trapezoid
    // widths are filled, the section picks which of them count, and the depth follows the option's
    // shape. Soil depth and row spacing are not set here.
    ContinuousDesignInputs in;
    in.section = isRectangular(o) ? TrenchSection::Rectangular : TrenchSection::Trapezoidal;
    in.percentage = s.percentage;
    in.widthCm = kDefaultRectangle.widthCm;
    in.topWidthCm = kDefaultTrapezoid.topWidthCm;
    in.bottomWidthCm = kDefaultTrapezoid.bottomWidthCm;
    in.depthCm = isRectangular(o) ? kDefaultRectangle.depthCm : kDefaultTrapezoid.depthCm;
    in.plotWidthM = s.plotWidthM;
    in.plotLengthM = s.plotLengthM;
    in.costRsPerM3 = s.costRsPerM3;
    in.slopePercent = s.slopePercent;
    in.runoffCm = s.runoffCm;
    return in;
}

void setInput(ContinuousDesignInputs& in, FitInput input, double x) {
    // Inputs with no counterpart in Calculate's inputs, namely row spacing, soil depth and the
    // shown values, fail the test instead of being dropped silently.
    switch (input) {
    case Percentage: in.percentage = x; break;
    case Width: in.widthCm = x; break;
    case TopWidth: in.topWidthCm = x; break;
    case BottomWidth: in.bottomWidthCm = x; break;
    case Depth: in.depthCm = x; break;
    case PlotWidth: in.plotWidthM = x; break;
    case PlotLength: in.plotLengthM = x; break;
    case Cost: in.costRsPerM3 = x; break;
    case Slope: in.slopePercent = x; break;
    case Runoff: in.runoffCm = x; break;
    default: ADD_FAILURE() << "Calculate does not read " << support::inputName(input);
    }
}

struct Override {
    // One value to write into both the fit table and Calculate's inputs.
    FitInput input;
    double value;
};

struct RefusalCase : support::NamedCase<RefusalCase> {
    Option option;
    double soilDepthCm;
    double rowSpacingM;
    std::vector<Override> values;
    bool refused; // as Calculate refuses the same values; else the option does not read them
};

class FitOptionRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(FitOptionRefusals, RefuseWhatCalculateRefusesWhereTheyReadIt) {
    const RefusalCase& c = GetParam();
    const FitSite s = site(c.soilDepthCm, c.rowSpacingM);
    FitTable t = defaultTable(c.option, s);
    ContinuousDesignInputs calculate = calculateInputs(c.option, s);
    // Every override goes to both sides, so Calculate sees exactly the values the option was
    // given.
    for (const Override& o : c.values) {
        t.set(o.input, o.value);
        setInput(calculate, o.input, o.value);
    }
    const std::optional<DesignRefusal> refusal = refusalOf(c.option, t.reader());
    // For a value the option does not read, the option must go through, and Calculate is not
    // consulted.
    if (!c.refused) {
        EXPECT_FALSE(refusal) << refusal->text();
        return;
    }
    ASSERT_TRUE(refusal);
    // Calculate, run on the same overrides, must also refuse; an option refusal with no matching
    // Calculate refusal fails the test.
    const auto byCalculate = designContinuous(calculate);
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(byCalculate));
    // The same reason, quantity and field, so the same words on the screen.
    EXPECT_EQ(*refusal, std::get<DesignRefusal>(byCalculate)) << refusal->text();
}

// Each refused case changes a value the reads suite shows the option reading, such as Depth for
// TrapezoidalOne on soil 50 or for RectangularOne at a soil depth of 60. Each unrefused case
// breaks a value the option skips, such as the trench for RectangularThree on soil 100, or cost
// and percentage for RectangularTwo with rows 3 m.
INSTANTIATE_TEST_SUITE_P(
    Continuous, FitOptionRefusals,
    testing::Values(
        RefusalCase{"TrapezoidalTwoDepthBelowZero", TrapezoidalTwo, 100, 8, {{Depth, -45}}, true},
        RefusalCase{"TrapezoidalTwoTopBelowZero", TrapezoidalTwo, 100, 8, {{TopWidth, -5}}, true},
        RefusalCase{"TrapezoidalTwoBottomBelowZero", TrapezoidalTwo, 50, 8, {{BottomWidth, -1}}, true},
        RefusalCase{
            "TrapezoidalTwoNoWidthAtAll", TrapezoidalTwo, 100, 8, {{TopWidth, 0}, {BottomWidth, 0}}, true},
        RefusalCase{"TrapezoidalOneCostBelowZero", TrapezoidalOne, 100, 8, {{Cost, -60}}, true},
        RefusalCase{"TrapezoidalOnePercentageZero", TrapezoidalOne, 100, 8, {{Percentage, 0}}, true},
        RefusalCase{"TrapezoidalOneSlopeBelowZero", TrapezoidalOne, 100, 8, {{Slope, -5}}, true},
        RefusalCase{"TrapezoidalOneShallowSoilDepthZero", TrapezoidalOne, 50, 8, {{Depth, 0}}, true},
        RefusalCase{"TrapezoidalOneNoRunoff", TrapezoidalOne, 100, 8, {{Runoff, 0}}, true},
        RefusalCase{"RectangularOnePercentageBelowZero", RectangularOne, 100, 8, {{Percentage, -5}}, true},
        RefusalCase{"RectangularOnePlotOfNoLength", RectangularOne, 100, 8, {{PlotLength, 0}}, true},
        RefusalCase{"RectangularOneDepthZeroAtSixty", RectangularOne, 60, 8, {{Depth, 0}}, true},
        RefusalCase{"RectangularTwoWidthZeroAtSixty", RectangularTwo, 60, 8, {{Width, 0}}, true},
        RefusalCase{"RectangularThreeCostBelowZero", RectangularThree, 100, 8, {{Cost, -1}}, true},
        // Values the option does not read are not held to the rules.
        RefusalCase{"TrapezoidalOneDeepSoilDepthNotRead", TrapezoidalOne, 100, 8, {{Depth, -45}}, false},
        RefusalCase{
            "TrapezoidalOneWidthsNotRead", TrapezoidalOne, 50, 8, {{TopWidth, -5}, {BottomWidth, -5}}, false},
        RefusalCase{"RectangularOneWidthAndStepDepthNotRead",
                    RectangularOne,
                    100,
                    8,
                    {{Width, -1}, {Depth, -1}},
                    false},
        RefusalCase{"RectangularTwoCloseRowsReadsNoCost",
                    RectangularTwo,
                    100,
                    3,
                    {{Cost, -1}, {Percentage, 0}},
                    false},
        RefusalCase{
            "RectangularThreeTrenchNotRead", RectangularThree, 100, 8, {{Width, 0}, {Depth, -1}}, false}),
    support::caseName);

} // namespace
