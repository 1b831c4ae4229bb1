/*
 * Tests the continuous trench designer. Worked examples fix the displayed text of every result,
 * and later steps are shown to read back rounded displayed values. The fit-to-plantation
 * quantities are checked at a given interval, and refusals are checked to name the input at fault.
 * The advice decision, the Submit checks and the field captions are tested in tables. A separate
 * decimal recomputation, built on printf's 15 significant digits and half-even rounding, is
 * compared with the designer over 6000 random two-decimal inputs.
 */
#include "core/designers/continuous_design.h"

#include "tests/support/design_outcomes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

using namespace core;

namespace {

using support::accepted;
using support::expectStated;

// The default panel on the default watershed page: P 100, plot 100 m by 100 m, C 60 Rs/m³, slope 5 %.
ContinuousDesignInputs rectangular(double runoffCm, double widthCm = 45, double depthCm = 45) {
    ContinuousDesignInputs in;
    in.section = TrenchSection::Rectangular;
    in.percentage = 100;
    in.widthCm = widthCm;
    in.depthCm = depthCm;
    in.plotWidthM = 100;
    in.plotLengthM = 100;
    in.costRsPerM3 = 60;
    in.slopePercent = 5;
    in.runoffCm = runoffCm;
    return in;
}

// Starts from the rectangular defaults with width 0, so only the top and bottom carry the section.
// The default top of 60 and bottom of 45 average 52.5 cm.
ContinuousDesignInputs trapezoidal(double runoffCm, double topCm = 60, double bottomCm = 45,
                                   double depthCm = 45) {
    ContinuousDesignInputs in = rectangular(runoffCm, 0, depthCm);
    in.section = TrenchSection::Trapezoidal;
    in.topWidthCm = topCm;
    in.bottomWidthCm = bottomCm;
    return in;
}

// Each modifier takes its inputs by value and returns the changed copy, so modifiers nest, as in
// trapping(rectangular(7.12), 80).
ContinuousDesignInputs trapping(ContinuousDesignInputs in, double percentage) {
    in.percentage = percentage;
    return in;
}

ContinuousDesignInputs onPlot(ContinuousDesignInputs in, double widthM, double lengthM) {
    in.plotWidthM = widthM;
    in.plotLengthM = lengthM;
    return in;
}

ContinuousDesignInputs costing(ContinuousDesignInputs in, double costRsPerM3) {
    in.costRsPerM3 = costRsPerM3;
    return in;
}

ContinuousDesignInputs sloped(ContinuousDesignInputs in, double slopePercent) {
    in.slopePercent = slopePercent;
    return in;
}

// The refusal text for a runoff of zero or below, shared by two rows of the refusal table.
constexpr const char* kNoRunoff = "The estimated runoff must be above zero: enter a larger rainfall or curve "
                                  "number on the watershed page and estimate the runoff again.";

// Texts a worked example states; nullptr where it states none.
struct ExpectedTexts {
    const char* interval = nullptr;
    const char* verticalInterval = nullptr;
    const char* trenchLength = nullptr;
    const char* trenchCount = nullptr;
    const char* volume = nullptr;
    const char* cost = nullptr;
    const char* costPerHectare = nullptr;
    const char* surfaceArea = nullptr;
    const char* runoffHarvested = nullptr;
    const char* waterHarvested = nullptr;
};

// Pairs each stated text with its result and labels it with the quantity's name for the failure
// message.
void expectTexts(const ExpectedTexts& e, const ContinuousDesignResult& r) {
    expectStated("horizontal interval", e.interval, r.horizontalInterval);
    expectStated("vertical interval", e.verticalInterval, r.verticalInterval);
    expectStated("trench length per plot", e.trenchLength, r.trenchLength);
    expectStated("number of trenches", e.trenchCount, r.trenchCount);
    expectStated("earthwork volume", e.volume, r.earthworkVolume);
    expectStated("earthwork cost", e.cost, r.earthworkCost);
    expectStated("cost per hectare", e.costPerHectare, r.costPerHectare);
    expectStated("surface area covered", e.surfaceArea, r.surfaceAreaCovered);
    expectStated("runoff harvested", e.runoffHarvested, r.harvest.runoffHarvested);
    expectStated("water harvested", e.waterHarvested, r.harvest.waterHarvested);
}

// Folds whether the advice panel is shown and which action it opens with into one comparable value
// per row.
enum class Panel { Hidden, ModifyDimensions, ModifyRunoff };

// A shown panel is ModifyRunoff only for that action. Any other action, or none, counts as
// ModifyDimensions.
Panel panelOf(const ContinuousAdvice& a) {
    if (!a.panelShown)
        return Panel::Hidden;
    return a.action == AdviceAction::ModifyRunoff ? Panel::ModifyRunoff : Panel::ModifyDimensions;
}

// These advice texts are compared word for word with those the decision returns.
constexpr const char* kIntervalAdvice =
    "The proposed Horizontal interval is too less hence it is not advisable to go for the desired runoff "
    "harvest with this trench dimensions. Modify trench dimension first.";
constexpr const char* kWidthAdvice =
    "The proposed trench width is too high hence it is not advisable to go for desired runoff harvest with "
    "this trench dimensions. Optimize runoff first and then follow instructions.";

} // namespace

// The default road traced: 45 × 45 / (100 × 7.12) = 2.844 gives HI 2.84. Then 2.84 × 0.05 gives
// 0.14, 10000/2.84 gives 3521.13 m, 100/2.84 gives 35 trenches, and the volume 713.03 m³ at 60 Rs
// costs 42782. The trapezoid uses its mean width, 52.5, so 2362.5/712 gives 3.32. Swapping its top
// and bottom keeps that mean, and with it every result.
TEST(ContinuousDesign, WorkedExamplesShowTheStatedTexts) {
    // The default trapezoid on black soil; its bottom widened past its top designs the same.
    const ExpectedTexts trapezoidOnBlackSoil{.interval = "3.32",
                                             .verticalInterval = "0.17",
                                             .trenchLength = "3012.05",
                                             .trenchCount = "30",
                                             .volume = "711.6",
                                             .cost = "42696",
                                             .costPerHectare = "42696",
                                             .surfaceArea = "15.81",
                                             .runoffHarvested = "7.12",
                                             .waterHarvested = "711600"};
    // More traces. Depth 30 gives 1350/712 = 1.896, written "1.9", which is under 1.98, so the
    // dimensions advice opens. Width 70 gives 4.42 but is over 60 cm, so the runoff advice opens.
    // At 80 %, 2.84 × 100/80 = 3.55. The 50 × 200 plot keeps the area, but 200/2.84 gives 70
    // trenches.
    const struct {
        const char* name;
        ContinuousDesignInputs in;
        ExpectedTexts texts;
        Panel advice;
        bool bottomWarning;
    } rows[] = {
        {"rectangular, black soil (the default road)",
         rectangular(7.12),
         {.interval = "2.84",
          .verticalInterval = "0.14",
          .trenchLength = "3521.13",
          .trenchCount = "35",
          .volume = "713.03",
          .cost = "42782",
          .costPerHectare = "42782",
          .surfaceArea = "15.85",
          .runoffHarvested = "7.12",
          .waterHarvested = "713030"},
         Panel::Hidden,
         false},
        {"rectangular, other soil",
         rectangular(5.86),
         {.interval = "3.46",
          .verticalInterval = "0.17",
          .trenchLength = "2890.17",
          .trenchCount = "29",
          .volume = "585.26",
          .cost = "35116",
          .costPerHectare = "35116",
          .surfaceArea = "13.01",
          .runoffHarvested = "5.86",
          .waterHarvested = "585260"},
         Panel::Hidden,
         false},
        {"rectangular, depth 30: the interval is written without a trailing zero",
         rectangular(7.12, 45, 30),
         {.interval = "1.9"},
         Panel::ModifyDimensions,
         false},
        {"rectangular, width 70", rectangular(7.12, 70), {.interval = "4.42"}, Panel::ModifyRunoff, false},
        {"rectangular, 80 % trapped",
         trapping(rectangular(7.12), 80),
         {.interval = "3.55", .volume = "570.42", .runoffHarvested = "5.7"},
         Panel::Hidden,
         false},
        {"rectangular, plot 50 m wide and 200 m long",
         onPlot(rectangular(7.12), 50, 200),
         {.trenchLength = "3521.13", .trenchCount = "70", .volume = "713.03"},
         Panel::Hidden,
         false},
        {"rectangular, dimensions enlarged by the advice to 46.17 by 30.78",
         rectangular(7.12, 46.17, 30.78),
         {.interval = "2"},
         Panel::Hidden,
         false},
        {"rectangular, 60 by 60 at 70.12 % after the cost redesign",
         trapping(rectangular(7.12, 60, 60), 70.12),
         {.interval = "7.22", .cost = "29917"},
         Panel::Hidden,
         false},
        {"trapezoidal, black soil", trapezoidal(7.12), trapezoidOnBlackSoil, Panel::Hidden, false},
        {"trapezoidal, other soil",
         trapezoidal(5.86),
         {.interval = "4.03",
          .verticalInterval = "0.2",
          .trenchLength = "2481.39",
          .trenchCount = "25",
          .volume = "586.23",
          .cost = "35174",
          .costPerHectare = "35174",
          .surfaceArea = "13.03",
          .runoffHarvested = "5.86",
          .waterHarvested = "586230"},
         Panel::Hidden,
         false},
        {"trapezoidal, bottom 60 wider than top 45: the same results and the warning",
         trapezoidal(7.12, 45, 60), trapezoidOnBlackSoil, Panel::Hidden, true},
        {"trapezoidal, top 80", trapezoidal(7.12, 80, 45), {.interval = "3.95"}, Panel::ModifyRunoff, false},
        {"trapezoidal, depth 25",
         trapezoidal(7.12, 60, 45, 25),
         {.interval = "1.84"},
         Panel::ModifyDimensions,
         false},
        {"trapezoidal, top exactly 70 passes",
         trapezoidal(7.12, 70, 45),
         {.interval = "3.63"},
         Panel::Hidden,
         false},
    };
    // For 60 × 60 at 70.12 %: 3600/712 gives 5.06, then 5.06 × 100/70.12 = 7.216 gives 7.22. The
    // cost is then 60 × 0.36 × 100/7.22 × 100 ≈ 29917. Every row keeps slope 5, hence the constant
    // "5".
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ContinuousDesignResult r = accepted(designContinuous(row.in));
        expectTexts(row.texts, r);
        EXPECT_EQ(r.slope, "5");
        EXPECT_EQ(panelOf(r.advice), row.advice);
        EXPECT_EQ(r.bottomWidthWarning.has_value(), row.bottomWarning);
    }
}

TEST(ContinuousDesign, LaterStepsReadTheDisplayedValuesBack) {
    // The default road: HI 2.84 stands for 2.8441..., L 3521.13 for 3521.126...; the volume keeps its
    // unrounded value for the cost alone.
    const ContinuousDesignResult r = accepted(designContinuous(rectangular(7.12)));
    // The values are compared exactly with the numbers their texts read back as, not with the
    // unrounded results.
    EXPECT_EQ(r.horizontalInterval.value, 2.84);
    EXPECT_EQ(r.trenchLength.value, 3521.13);
    EXPECT_EQ(r.earthworkVolume.value, 713.03);
    // Only the unrounded volume keeps full precision here.
    EXPECT_NEAR(r.unroundedVolumeM3, 713.0282, 1e-4);
    EXPECT_EQ(r.earthworkCost.value, 42782);

    // Water harvested multiplies the displayed volume: 713.03·1000, not 713.028...·1000 = 713028.17.
    EXPECT_EQ(r.harvest.waterHarvested.text, "713030");

    // The cost multiplies the unrounded volume: 1000·713.0282 is 713028, where the displayed
    // 713.03 would give 713030.
    const ContinuousDesignResult& dear = accepted(designContinuous(costing(rectangular(7.12), 1000)));
    EXPECT_EQ(dear.earthworkVolume.text, "713.03");
    EXPECT_EQ(dear.earthworkCost.text, "713028");
}

// 12.50 comes back as the shortest text that reads as the same number. The vertical interval
// multiplies the displayed 2.84, not the unrounded 2.844.
TEST(ContinuousDesign, SlopeIsWrittenBackAsANumber) {
    ContinuousDesignInputs in = rectangular(7.12);
    in.slopePercent = 12.50;
    const ContinuousDesignResult r = accepted(designContinuous(in));
    EXPECT_EQ(r.slope, "12.5");
    EXPECT_EQ(r.verticalInterval.text, "0.36"); // 2.84·0.125 = 0.355, a tie, to the even 0.36
}

TEST(ContinuousDesign, QuantitiesAtAGivenIntervalServeTheFitOptions) {
    // Trenches the fit-to-plantation options choose for row spacing 8 on the default road, each at
    // an interval of 4 m or 2.67 m.
    const struct {
        const char* name;
        double widthCm, depthCm, intervalM;
        ExpectedTexts texts;
    } rows[] = {
        {"60 wide, 47.4667 deep",
         60,
         47.4667,
         4,
         {.verticalInterval = "0.2",
          .trenchLength = "2500",
          .trenchCount = "25",
          .volume = "712",
          .cost = "42720",
          .surfaceArea = "15"}},
        {"square side 53.3666562565053", 53.3666562565053, 53.3666562565053, 4, {.surfaceArea = "13.34"}},
        {"47.47 wide, 60 deep", 47.47, 60, 4, {.volume = "712.05", .cost = "42723", .surfaceArea = "11.87"}},
        {"square side 43.5736927514756 at 2.67",
         43.5736927514756,
         43.5736927514756,
         2.67,
         {.surfaceArea = "16.32"}},
        {"56.964 wide, 50 deep at 2.67", 56.964, 50, 2.67, {.volume = "1066.74", .surfaceArea = "21.33"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto out =
            continuousQuantitiesAtInterval(rectangular(7.12, row.widthCm, row.depthCm), row.intervalM);
        // Checked first so that std::get below cannot throw on a refusal.
        ASSERT_TRUE(std::holds_alternative<ContinuousQuantities>(out));
        const auto& q = std::get<ContinuousQuantities>(out);
        expectStated("vertical interval", row.texts.verticalInterval, q.verticalInterval);
        expectStated("trench length per plot", row.texts.trenchLength, q.trenchLength);
        expectStated("number of trenches", row.texts.trenchCount, q.trenchCount);
        expectStated("earthwork volume", row.texts.volume, q.earthworkVolume);
        expectStated("earthwork cost", row.texts.cost, q.earthworkCost);
        expectStated("surface area covered", row.texts.surfaceArea, q.surfaceAreaCovered);
    }
}

// Each row breaks one input or makes one step's result infinite. Zero or negative widths and
// depths are blamed on the input itself, even when two negatives multiply to a positive. With both
// plot sides negative, the width is named, and the slope is refused when its text cannot be read
// back.
TEST(ContinuousDesign, RefusesZeroDivisorsAndResultsThatAreNotFinite) {
    // Top and bottom are each finite, but their sum overflows, so the mean width cannot be formed.
    ContinuousDesignInputs hugeTrapezoid = trapezoidal(7.12, 1.7e308, 1.7e308);
    const struct {
        const char* name;
        ContinuousDesignInputs in;
        const char* refusal;
    } rows[] = {
        {"runoff 0", rectangular(0), kNoRunoff},
        {"runoff negative", rectangular(-1.5), kNoRunoff},
        {"percentage 0", trapping(rectangular(7.12), 0),
         "The value in \"% of runoff to be trapped\" must be above zero."},
        {"percentage negative", trapping(rectangular(7.12), -20),
         "The value in \"% of runoff to be trapped\" must be above zero."},
        {"plot width 0", onPlot(rectangular(7.12), 0, 100),
         "The value in \"Plot width (m)\" must be above zero."},
        {"plot length negative", onPlot(rectangular(7.12), 100, -100),
         "The value in \"Plot length (m)\" must be above zero."},
        {"both plot sides negative", onPlot(rectangular(7.12), -100, -100),
         "The value in \"Plot width (m)\" must be above zero."},
        // The input that makes the interval zero or negative is named, not the interval.
        {"width 0", rectangular(7.12, 0), "The value in \"Width of trench (cm)\" must be above zero."},
        {"width negative", rectangular(7.12, -45),
         "The value in \"Width of trench (cm)\" must be above zero."},
        {"depth negative", rectangular(7.12, 45, -45),
         "The value in \"Depth of trench (cm)\" must be above zero."},
        {"width and depth negative: a positive interval all the same", rectangular(7.12, -45, -45),
         "The value in \"Width of trench (cm)\" must be above zero."},
        {"a trench so small the interval rounds to 0", rectangular(7.12, 1, 0.1),
         "The trench is too small for this runoff: the horizontal interval rounds to 0 m; enter a larger "
         "width "
         "or depth."},
        {"a runoff so large the interval rounds to 0", rectangular(1e10),
         "The trench is too small for this runoff: the horizontal interval rounds to 0 m; enter a larger "
         "width "
         "or depth."},
        {"trapezoid with zero widths", trapezoidal(7.12, 0, 0), "The value in \"Top\" must be above zero."},
        {"trapezoid with a negative top", trapezoidal(7.12, -60, 45),
         "The value in \"Top\" is negative; enter a positive number."},
        {"trapezoid with a negative bottom", trapezoidal(7.12, 60, -45),
         "The value in \"Bottom\" is negative; enter a positive number."},
        {"negative cost", costing(rectangular(7.12), -60),
         "The value in \"Cost of earth work (Rs/cu.m)\" is negative; enter a positive number."},
        {"negative slope", sloped(rectangular(7.12), -5),
         "The value in \"Slope %\" is negative; enter a positive number."},
        {"slope whose text does not read back", sloped(rectangular(7.12), 1.7976931348623157e308),
         "The value in \"Slope %\" is too large to compute with; enter a smaller number."},
        {"cross-section overflows", rectangular(7.12, 1e300, 1e300),
         "The horizontal interval cannot be computed from these values."},
        {"plot area overflows", onPlot(rectangular(7.12), 1e200, 1e200),
         "The trench length per plot cannot be computed from these values."},
        {"cost overflows", costing(rectangular(7.12), 1e308),
         "The earthwork cost cannot be computed from these values."},
        {"mean width overflows", hugeTrapezoid,
         "The mean trench width cannot be computed from these values."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto out = designContinuous(row.in);
        const auto* refusal = std::get_if<DesignRefusal>(&out);
        // On an unexpected acceptance the message shows the interval that was computed. ASSERT
        // stops before the null refusal is used.
        ASSERT_NE(refusal, nullptr) << "calculated HI "
                                    << std::get<ContinuousDesignResult>(out).horizontalInterval.text;
        // A refusal tied to a field is worded with that field's caption, as in "Plot width (m)";
        // the others word themselves.
        EXPECT_EQ(refusal->field ? refusal->text(designFieldCaption(*refusal->field)) : refusal->text(),
                  row.refusal);
    }
}

TEST(ContinuousDesign, StepFunctionsRefuseTheirOwnDivisors) {
    // Zero runoff is refused by the interval step itself, naming the estimated runoff.
    const auto interval = continuousHorizontalInterval(45, 45, 0, 100);
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(interval));
    EXPECT_EQ(std::get<DesignRefusal>(interval).quantity, "estimated runoff");

    // The redesign compares a new interval of 0 with its limit, so the interval step alone lets it through.
    const auto zeroInterval = continuousHorizontalInterval(45, 0, 7.12, 100);
    ASSERT_TRUE(std::holds_alternative<DisplayedNumber>(zeroInterval));
    EXPECT_EQ(std::get<DisplayedNumber>(zeroInterval).text, "0");

    // A zero plot length is refused here with the plot length field to focus.
    const auto perHectare = costPerHectare(42782, 100, 0);
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(perHectare));
    EXPECT_EQ(std::get<DesignRefusal>(perHectare).text(), "The plot length must be above zero.");
    EXPECT_EQ(std::get<DesignRefusal>(perHectare).field, DesignField::PlotLength);

    // With 1e306 as the last argument, the water harvested is not finite, so it is refused.
    const auto harvest = harvestSummary(7.12, 100, 1e306);
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(harvest));
    EXPECT_EQ(std::get<DesignRefusal>(harvest).text(),
              "The water harvested cannot be computed from these values.");
}

// The displayed cost is scaled by 10000 over the plot area. 50 × 100 = 5000 m² doubles 42782 to
// 85564, and a zero cost stays "0".
TEST(ContinuousDesign, CostPerHectareScalesTheDisplayedCost) {
    const struct {
        double cost, plotWidthM, plotLengthM;
        const char* shown;
    } rows[] = {
        {42782, 100, 100, "42782"},
        {42782, 50, 100, "85564"},
        {1000, 30, 70, "4761.9"}, // 1000·(10000/2100) = 4761.904..., to 2 decimals
        {0, 100, 100, "0"},
    };
    for (const auto& row : rows) {
        const auto out = costPerHectare(row.cost, row.plotWidthM, row.plotLengthM);
        ASSERT_TRUE(std::holds_alternative<DisplayedNumber>(out));
        EXPECT_EQ(std::get<DisplayedNumber>(out).text, row.shown)
            << row.cost << " on " << row.plotWidthM << " by " << row.plotLengthM;
    }
}

TEST(ContinuousAdviceDecision, OpensThePanelForTooSmallAnIntervalOrTooWideATrench) {
    using enum TrenchSection;
    const ContinuousAdvice hidden{false, std::nullopt, std::nullopt};
    const ContinuousAdvice modifyDimensions{true, AdviceAction::ModifyTrenchDimensions, kIntervalAdvice};
    const ContinuousAdvice modifyRunoff{true, AdviceAction::ModifyRunoff, kWidthAdvice};
    const ContinuousAdvice widthTextOnly{true, std::nullopt, kWidthAdvice};
    const struct {
        TrenchSection section;
        double interval, width;
        ContinuousAdvice expected;
    } rows[] = {
        {Rectangular, 2.84, 45, hidden},
        {Rectangular, 1.9, 45, modifyDimensions},
        {Rectangular, 1.9, 70, modifyDimensions}, // the interval comes first
        {Rectangular, 4.42, 70, modifyRunoff},
        {Rectangular, 4.42, 60, hidden},           // the width limit itself passes
        {Rectangular, 1.98, 45, hidden},           // and so does the interval limit
        {Rectangular, 1.98, 60.01, widthTextOnly}, // at the limit interval the buttons stay as they were
        {Trapezoidal, 3.95, 80, modifyRunoff},
        {Trapezoidal, 3.63, 70, hidden},
        {Trapezoidal, 3.3, 65, hidden}, // a top of 65 is within the trapezoid's limit
        {Trapezoidal, 1.84, 60, modifyDimensions},
        {Trapezoidal, 1.98, 71, widthTextOnly},
    };
    for (const auto& row : rows)
        EXPECT_EQ(adviseContinuous(row.section, row.interval, row.width), row.expected)
            << (row.section == Rectangular ? "rectangular" : "trapezoidal") << " HI " << row.interval
            << " width " << row.width;
}

TEST(ContinuousAdviceDecision, WarnsOnlyWhenTheBottomIsWiderThanTheTop) {
    EXPECT_EQ(bottomWidthWarning(60, 45), std::nullopt);
    EXPECT_EQ(bottomWidthWarning(60, 60), std::nullopt);
    // Equal widths pass; the warning puts the focus on the bottom width field.
    EXPECT_EQ(bottomWidthWarning(45, 60), (DesignPrompt{"Bottom width should not be more than top width.",
                                                        "WARNING", DesignField::BottomWidth}));
}

// The rows trace the order. The percentage must read as a number, then must not exceed 100; the
// stop sets it back to "100". Then comes the cost: empty asks for it, zero or below stops without
// a message, and text that is not a number names the cost field. Surrounding blanks in a number
// are accepted.
TEST(ContinuousSubmit, ChecksPercentageThenCostInOrder) {
    const DesignStop percentageTooHigh{{"RUNOFF VALUE CANNOT EXCEED 100%", "WARNING", std::nullopt}, "100"};
    const DesignStop costMissing{{"You have not submitted cost of earth work. Furnish cost and proceed.",
                                  "SUBMIT INFORMATION", DesignField::Cost},
                                 std::nullopt};
    // The ready state carries the status text to show.
    const SubmitReady ready{"Click Calculate"};
    const struct {
        const char* percentage;
        const char* cost;
        SubmitCheck expected;
    } rows[] = {
        {"100", "60", ready},
        {" 80 ", "0.5", ready},
        {"100.01", "60", percentageTooHigh},
        {"101", "", percentageTooHigh}, // the percentage is checked first
        {"101", "abc", percentageTooHigh},
        {"100", "", costMissing},
        {"100", "0", SilentStop{}},
        {"100", "-60", SilentStop{}},
        {"0", "60", ready}, // Submit leaves a zero percentage to Calculate's refusal
        {"", "60", NotANumber<DesignField>{DesignField::Percentage}},
        {"abc", "", NotANumber<DesignField>{DesignField::Percentage}},
        {"1,5", "60", NotANumber<DesignField>{DesignField::Percentage}},
        {"100", " ", NotANumber<DesignField>{DesignField::Cost}}, // blanks are not empty
        {"100", "sixty", NotANumber<DesignField>{DesignField::Cost}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(checkSubmit(row.percentage, row.cost), row.expected)
            << "percentage \"" << row.percentage << "\", cost \"" << row.cost << "\"";
}

// Only a value above 100 stops Calculate, and the stop carries "100" as the text to write back.
TEST(ContinuousSubmit, CalculateStopsAbove100PercentOnly) {
    EXPECT_EQ(percentageOverLimit(100), std::nullopt);
    EXPECT_EQ(percentageOverLimit(0), std::nullopt);
    const std::optional<DesignStop> stop = percentageOverLimit(252.81);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->message.text, "RUNOFF VALUE CANNOT EXCEED 100%");
    EXPECT_EQ(stop->message.title, "WARNING");
    EXPECT_EQ(stop->percentageText, "100");
}

TEST(ContinuousSubmit, NamesFieldsByTheirCaptions) {
    EXPECT_EQ(designFieldCaption(DesignField::Percentage), "% of runoff to be trapped");
    EXPECT_EQ(designFieldCaption(DesignField::Cost), "Cost of earth work (Rs/cu.m)");
    EXPECT_EQ(designFieldCaption(DesignField::Slope), "Slope %");
}

// --- randomized comparison with a recomputation written apart ----------------------------------------

namespace reference {

// A decimal mantissa·10^−scale, taken from the 15 significant digits printf writes.
struct Decimal {
    // The 15 significant digits as one integer, with the number's sign on it.
    long long mantissa = 0;
    // The count of digits after the point. It is negative when zeros are implied after the
    // mantissa, for numbers of 10^15 and above.
    int scale = 0;
};

// Reads the digits out of %.14e text, skipping the point, and sets scale = 14 − exponent. A value
// near 713.028 prints with exponent +02, giving a 15-digit mantissa at scale 12.
Decimal fifteenDigits(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", x); // [-]d.dddddddddddddde[+-]xx
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    long long digits = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits = digits * 10 + (*p - '0');
    // atoi reads the signed exponent that follows the 'e'.
    const int exponent = std::atoi(p + 1);
    return {negative ? -digits : digits, 14 - exponent};
}

// Rounds to n decimals, a tie going to the even last digit.
Decimal rounded(Decimal d, int n) {
    // Nothing is dropped when the value already has n or fewer decimals.
    const int drop = d.scale - n;
    if (drop <= 0)
        return d;
    // A power of ten for more than 18 dropped digits would not fit a long long. A 15-digit
    // mantissa is far below half of it, so the result is 0.
    if (drop > 18)
        return {0, n};
    long long power = 1;
    for (int i = 0; i < drop; ++i)
        power *= 10;
    // Works on the magnitude so that / and % split it the same way for either sign, then puts the
    // sign back.
    const long long magnitude = d.mantissa < 0 ? -d.mantissa : d.mantissa;
    long long kept = magnitude / power;
    const long long rest = magnitude % power;
    // Above half rounds up, and exactly half rounds to an even kept digit. If 15 digits read
    // 0.355, at 2 decimals the mantissa is 355000000000000 at scale 15 and 13 digits drop. That
    // keeps 35 with a rest of exactly half, and 35 is odd, so the result is 36.
    if (2 * rest > power || (2 * rest == power && kept % 2 == 1))
        ++kept;
    return {d.mantissa < 0 ? -kept : kept, n};
}

// Writes the decimal as its shortest text: zeros appended for a negative scale, and a leading zero
// padded in when every digit is a decimal. Trailing zeros and a bare point are removed. Mantissa
// 190 at scale 2 becomes "1.90", then "1.9"; mantissa 36 at scale 2 becomes "0.36".
std::string written(Decimal d) {
    std::string digits = std::to_string(d.mantissa < 0 ? -d.mantissa : d.mantissa);
    std::string out;
    if (d.scale <= 0) {
        out = digits + std::string(static_cast<std::size_t>(-d.scale), '0');
    } else {
        if (digits.size() <= static_cast<std::size_t>(d.scale))
            digits.insert(0, static_cast<std::size_t>(d.scale) + 1 - digits.size(), '0');
        out = digits.substr(0, digits.size() - static_cast<std::size_t>(d.scale)) + "." +
              digits.substr(digits.size() - static_cast<std::size_t>(d.scale));
        while (out.back() == '0')
            out.pop_back();
        if (out.back() == '.')
            out.pop_back();
    }
    if (d.mantissa < 0 && out != "0")
        out.insert(0, "-");
    return out;
}

struct Shown {
    std::string text;
    double value;
};

// Returns the text and the double it reads back as, the same pair a DisplayedNumber holds, so
// later steps can use the read-back value.
Shown shown(double x, int decimals) {
    const std::string t = written(rounded(fifteenDigits(x), decimals));
    return {t, std::strtod(t.c_str(), nullptr)};
}

struct Design {
    Shown interval, vertical, length, count, volume, cost, surface, runoff, water, perHectare;
    // Compared with the designer's advice.panelShown only; the chosen action is left out.
    bool panelShown;
};

// The calculation as its steps read, one after the other.
Design calculate(const ContinuousDesignInputs& in) {
    const bool trapezoid = in.section == TrenchSection::Trapezoidal;
    const double w = trapezoid ? (in.topWidthCm + in.bottomWidthCm) / 2 : in.widthCm;
    const double d = in.depthCm, q = in.runoffCm, p = in.percentage;
    const double pw = in.plotWidthM, pl = in.plotLengthM;
    Design r;
    // The first quotient is rounded to 2 decimals before the percentage scales it, and the
    // interval is rounded again. Both roundings are part of the expected result.
    const double f = shown(w * d / (100 * q), 2).value;
    r.interval = shown(f * (100 / p), 2);
    // Every later step divides by this displayed interval, not by the unrounded one.
    const double hi = r.interval.value;
    r.vertical = shown(hi * (in.slopePercent / 100), 2);
    r.length = shown((pl * pw) / hi, 2);
    r.count = shown(pl / hi, 0);
    // The unrounded volume in m³: the cross-section in m² times the trench length, since
    // (100/hi)·pw·pl/100 equals pw·pl/hi. It feeds both the displayed volume and the cost.
    const double u = ((w * d / 10000) * (100 / hi)) * pw * pl / 100;
    r.volume = shown(u, 2);
    r.cost = shown(in.costRsPerM3 * u, 0);
    // Surface area and water use the displayed length and volume, not the unrounded ones.
    r.surface = shown(r.length.value * w / (pl * pw), 2);
    // The runoff less the part not trapped, which amounts to p % of q: at 80 % of 7.12 that is
    // 5.696, shown as 5.7.
    r.runoff = shown(q - (q - (p / 100) * q), 2);
    r.water = shown(r.volume.value * 1000, 2);
    // Cost per hectare scales the displayed cost, as the designer's costPerHectare step does.
    r.perHectare = shown(r.cost.value * (10000 / (pw * pl)), 2);
    const double limit = trapezoid ? 70 : 60;
    // The panel opens below an interval of 1.98, or above the width limit of 70 for a trapezoid's
    // top or 60 for a rectangle's width.
    r.panelShown = hi < 1.98 || (trapezoid ? in.topWidthCm : in.widthCm) > limit;
    return r;
}

} // namespace reference

TEST(ContinuousDesign, AgreesWithARecomputationOnRandomFieldValues) {
    // A fixed seed makes every run draw the same cases, so a reported case number can be run
    // again.
    std::mt19937_64 random(20240611);
    // Draws whole hundredths, so every field has at most two decimals, like a typed value.
    const auto hundredths = [&](int from, int to) {
        return static_cast<double>(std::uniform_int_distribution<int>(from, to)(random)) / 100;
    };
    for (int i = 0; i < 6000; ++i) {
        ContinuousDesignInputs in;
        in.section = i % 2 == 0 ? TrenchSection::Rectangular : TrenchSection::Trapezoidal;
        // Percentages run 0.01–100, widths 10–120 cm, depth 10–100 cm, plot sides 1–500 m, cost
        // 1–1000, slope 0–100 % and runoff 0.01–25 cm. Depth and runoff are at least 0.01 and the
        // rest need not be, yet every case must be accepted.
        in.percentage = hundredths(1, 10000);
        in.widthCm = hundredths(1000, 12000);
        in.topWidthCm = hundredths(1000, 12000);
        in.bottomWidthCm = hundredths(1000, 12000);
        in.depthCm = hundredths(1000, 10000);
        in.plotWidthM = hundredths(100, 50000);
        in.plotLengthM = hundredths(100, 50000);
        in.costRsPerM3 = hundredths(100, 100000);
        in.slopePercent = hundredths(0, 10000);
        in.runoffCm = hundredths(1, 2500);

        const auto out = designContinuous(in);
        const auto* r = std::get_if<ContinuousDesignResult>(&out);
        // A refusal fails the test at once, with its case number.
        ASSERT_NE(r, nullptr) << "case " << i << " refused";
        const reference::Design e = reference::calculate(in);
        // Text and read-back value must both match exactly; equal text with a different value
        // would still fail.
        const auto same = [&](const reference::Shown& expected, const DisplayedNumber& got) {
            return expected.text == got.text && expected.value == got.value;
        };
        const bool agrees = same(e.interval, r->horizontalInterval) &&
                            same(e.vertical, r->verticalInterval) && same(e.length, r->trenchLength) &&
                            same(e.count, r->trenchCount) && same(e.volume, r->earthworkVolume) &&
                            same(e.cost, r->earthworkCost) && same(e.surface, r->surfaceAreaCovered) &&
                            same(e.runoff, r->harvest.runoffHarvested) &&
                            same(e.water, r->harvest.waterHarvested) &&
                            same(e.perHectare, r->costPerHectare) && e.panelShown == r->advice.panelShown;
        // For the first case that disagrees, prints every input and the interval, volume and cost
        // texts side by side; ASSERT stops the loop there.
        ASSERT_TRUE(agrees) << "case " << i << ": P " << in.percentage << " W " << in.widthCm << " T "
                            << in.topWidthCm << " B " << in.bottomWidthCm << " D " << in.depthCm << " PW "
                            << in.plotWidthM << " PL " << in.plotLengthM << " C " << in.costRsPerM3 << " s "
                            << in.slopePercent << " Q " << in.runoffCm << "\n  HI "
                            << r->horizontalInterval.text << " vs " << e.interval.text << ", V "
                            << r->earthworkVolume.text << " vs " << e.volume.text << ", cost "
                            << r->earthworkCost.text << " vs " << e.cost.text;
    }
}
