/*
 * Checks the staggered trench designer against worked examples. Each test builds StaggeredInputs
 * from the rectangular or trapezoidal panel defaults, adjusted by small copy-and-set helpers, and
 * passes them to designStaggered. It then compares the accepted result's display texts, advice,
 * warnings and status line. Other tests call the single steps separately: the advice decision, the
 * row-share divisor, quantities at a given interval, the interval alone and the soil-depth status.
 * Refusals are compared by the exact words the user sees, and the submit check, gap divisors,
 * start widths and captions are checked as lookups. Table tests run every row under SCOPED_TRACE
 * so a failure names its row.
 */
#include "core/designers/staggered_design.h"

#include "tests/support/design_outcomes.h"
#include "tests/support/staggered_panel.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

using support::accepted;
using support::expectStated;
using support::staggered_panel::rectangular;
using support::staggered_panel::trapezoidal;

// Takes the inputs by value and returns the changed copy, so helpers nest, as in
// trapping(rectangular(70), 90), and the panel defaults stay as they are for other rows.
StaggeredInputs trapping(StaggeredInputs in, double percent) {
    in.percentage = percent;
    return in;
}

// Width and length are set together because per-hectare figures scale from both: a 50 by 80 m plot
// turns a cost of 28512 into 71280 per hectare.
StaggeredInputs onPlot(StaggeredInputs in, double widthM, double lengthM) {
    in.plotWidthM = widthM;
    in.plotLengthM = lengthM;
    return in;
}

// The gap comes before the trench length: withRow(rectangular(), 2, 3) is a 3 m trench with a 2 m
// gap, the case that raises the gap warning.
StaggeredInputs withRow(StaggeredInputs in, double gapM, double trenchLengthM) {
    in.gapM = gapM;
    in.trenchLengthM = trenchLengthM;
    return in;
}

// The rate is in rupees per cubic metre of earthwork, so the cost is this rate times the volume.
StaggeredInputs costing(StaggeredInputs in, double costPerCubicM) {
    in.costRsPerM3 = costPerCubicM;
    return in;
}

// Texts a worked example states; nullptr where it states none.
struct ExpectedTexts {
    // Each field pairs with one result member in expectTexts, and a row sets only those its worked
    // example gives.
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
    const char* rows = nullptr;
};

// Each call passes a label for the failure message, the expected text and the matching result
// member; the two harvest texts come from the nested r.harvest.
void expectTexts(const ExpectedTexts& e, const StaggeredResult& r) {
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
    expectStated("rows in the plot", e.rows, r.rowsInPlot);
}

// Flattens the variant to one string: a refusal gives its text(), and an accepted design gives the
// marker "(not refused)". A row expecting a refusal then fails visibly, with that marker, if the
// design is accepted.
std::string refusalOf(const OrRefusal<StaggeredResult>& out) {
    if (const auto* refusal = std::get_if<DesignRefusal>(&out))
        return refusal->text();
    return "(not refused)";
}

// The rectangular and trapezoidal interval advice differ only in the ending of the last sentence,
// so each section has its own constant and the tables can tell them apart.
constexpr const char* kRectangularIntervalAdvice =
    "The proposed Horizontal interval is too less hence it is not advisable to go for the desired runoff "
    "harvest with this trench dimensions. Modify trench dimension first.";
constexpr const char* kTrapezoidalIntervalAdvice =
    "The proposed Horizontal interval is too less hence it is not advisable to go for the desired runoff "
    "harvest with this trench dimensions. Modify trench dimension.";
// One width text serves both runoff actions; only the action in the advice tells computed from
// fixed.
constexpr const char* kWidthAdvice =
    "The proposed trench width is too high hence it is not advisable to go for desired runoff harvest with "
    "this trench dimensions. Optimize runoff.";
// Raised with focus on the gap field whenever gap and trench length differ; the design still
// completes.
constexpr const char* kGapWarning =
    "It is not advisable to have different dimensions for trench length and gap between trenches.";
// Raised for a trapezoid whose bottom is wider than its top; equal widths raise nothing.
constexpr const char* kBottomWarning = "Bottom width should not be more than top width.";
// The status line written when the soil is shallower than the trench.
constexpr const char* kShallowSoil = "The soil depth is less then trench depth please change trench depth or "
                                     "try fit for plantation to proceed";

// A default-constructed advice is what a design with no advice panel compares equal to.
const StaggeredAdvice kNoAdvice{};
// Advice is built from a flag, an optional action and the text; rows in the advice table leave the
// action empty where the panel's buttons stay as they were.
const StaggeredAdvice kModifyDimensionsRectangular{true, StaggeredAdviceAction::ModifyTrenchDimensions,
                                                   kRectangularIntervalAdvice};
const StaggeredAdvice kModifyDimensionsTrapezoidal{true, StaggeredAdviceAction::ModifyTrenchDimensions,
                                                   kTrapezoidalIntervalAdvice};
// Computed is chosen at 100 % trapping and Fixed below it, as the 90 % and 99 % rows of the advice
// table show.
const StaggeredAdvice kModifyRunoffComputed{true, StaggeredAdviceAction::ModifyRunoffComputed, kWidthAdvice};
const StaggeredAdvice kModifyRunoffFixed{true, StaggeredAdviceAction::ModifyRunoffFixed, kWidthAdvice};

} // namespace

// Each row is one worked example: only the texts it states are compared, and every row must also
// show a 5 % slope, its advice and an empty status line. The row names record the rounding: counts
// of 1760.5 and 880.5 go to the even 1760 and 880, while 1213.5 goes to the even 1214.
TEST(StaggeredDesign, WorkedExamplesShowTheStatedTexts) {
    const struct {
        const char* name;
        StaggeredInputs in;
        ExpectedTexts texts;
        StaggeredAdvice advice;
    } rows[] = {
        {"rectangular, P 100: the count 1760.5 goes to the even 1760",
         rectangular(),
         {.interval = "1.42",
          .verticalInterval = "0.07",
          .trenchLength = "3521",
          .trenchCount = "1760",
          .volume = "713",
          .cost = "71300",
          .costPerHectare = "71300",
          .surfaceArea = "15.84",
          .runoffHarvested = "7.12",
          .waterHarvested = "713000",
          .rows = "70"},
         kModifyDimensionsRectangular},
        {"rectangular, P 50: the count 880.5 goes to the even 880",
         trapping(rectangular(), 50),
         {.interval = "2.84",
          .verticalInterval = "0.14",
          .trenchLength = "1761",
          .trenchCount = "880",
          .volume = "356.6",
          .cost = "35660",
          .surfaceArea = "7.92",
          .runoffHarvested = "3.56",
          .waterHarvested = "356600"},
         kNoAdvice},
        {"rectangular, plot 50 m wide and 80 m long",
         onPlot(rectangular(), 50, 80),
         {.trenchLength = "1408",
          .trenchCount = "704",
          .volume = "285.12",
          .cost = "28512",
          .costPerHectare = "71280",
          .surfaceArea = "15.84",
          .rows = "56"},
         kModifyDimensionsRectangular},
        {"rectangular, width 48.9 and depth 60: the count 1213.5 goes to the even 1214",
         rectangular(48.9, 60),
         {.interval = "2.06",
          .verticalInterval = "0.1",
          .trenchLength = "2427",
          .trenchCount = "1214",
          .volume = "712.08",
          .cost = "71208",
          .surfaceArea = "11.87"},
         kNoAdvice},
        {"rectangular, trench length 3 and gap 2",
         withRow(rectangular(), 2, 3),
         {.interval = "1.7", .trenchLength = "3529"},
         kModifyDimensionsRectangular},
        {"rectangular, width 70: a wide interval at full trapping computes the runoff",
         rectangular(70),
         {.interval = "2.21"},
         kModifyRunoffComputed},
        {"rectangular, width 70 at 90 %: fixed runoff values",
         trapping(rectangular(70), 90),
         {.interval = "2.46", .runoffHarvested = "6.41"},
         kModifyRunoffFixed},
        {"trapezoidal, P 100: mean width 52.5, the volume 711.585 and cost 71158.5 tie to even",
         trapezoidal(),
         {.interval = "1.66",
          .verticalInterval = "0.08",
          .trenchLength = "3012",
          .trenchCount = "1506",
          .volume = "711.58",
          .cost = "71158",
          .surfaceArea = "15.81",
          .waterHarvested = "711580",
          .rows = "60"},
         kModifyDimensionsTrapezoidal},
        {"trapezoidal, top 80 and bottom 60",
         trapezoidal(80, 60),
         {.interval = "2.21",
          .trenchLength = "2262",
          .trenchCount = "1131",
          .volume = "712.53",
          .surfaceArea = "15.83"},
         kModifyRunoffComputed},
        {"trapezoidal, plot 50 m wide and 80 m long: the count from the row pitch, 602.4",
         onPlot(trapezoidal(), 50, 80),
         {.trenchLength = "1205",
          .trenchCount = "602",
          .volume = "284.68",
          .cost = "28468",
          .costPerHectare = "71170"},
         kModifyDimensionsTrapezoidal},
        {"trapezoidal, trench length 3 and gap 2: HI 1.99 is above the limit",
         withRow(trapezoidal(), 2, 3),
         {.interval = "1.99", .trenchLength = "3015", .trenchCount = "1005"},
         kNoAdvice},
    };
    // Runs each row under its name, so a failed expectation shows which example broke.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // These rows must all be accepted; accepted() takes the result out of the OrRefusal for
        // the checks below.
        const StaggeredResult r = accepted(designStaggered(row.in));
        expectTexts(row.texts, r);
        // None of the helpers changes the slope, so every example shows the panel's slope.
        EXPECT_EQ(r.slope, "5");
        EXPECT_EQ(r.advice, row.advice);
        // No row makes the soil shallower than the trench, so no status line is written.
        EXPECT_EQ(r.statusLine, "");
    }
}

// The later steps read the rounded display values back, so a change that carries full precision
// forward shifts these texts.
TEST(StaggeredDesign, LaterStepsReadTheDisplayedValuesBack) {
    // HI 2.06 stands for 2.0604...: the trench length per plot is (100/2.06)·100/2, not from 2.0604.
    const StaggeredResult r = accepted(designStaggered(rectangular(48.9, 60)));
    // Exact double equality holds because the value is the rounded 2.06 itself, not 2.0604.
    EXPECT_EQ(r.horizontalInterval.value, 2.06);
    // 100/2.06 = 48.544 rows, times 100 m and halved gives 2427.18, shown as 2427.
    EXPECT_EQ(r.trenchLength.value, 2427);
    // The count is the unrounded 1213.5 inside the volume: 0.2934·1213.5·2 = 712.0818.
    EXPECT_EQ(r.earthworkVolume.value, 712.08);
    // Water harvested multiplies the displayed volume.
    EXPECT_EQ(r.harvest.waterHarvested.text, "712080");
    // The cost per hectare scales the displayed cost.
    EXPECT_EQ(r.costPerHectare.text, "71208");
}

// Guards the two-stage rounding of the cost: rounding once to whole rupees would give a different
// figure here.
TEST(StaggeredDesign, CostIsRoundedToThreeDecimalsBeforeTheWholeRupee) {
    // 7.96 Rs/m³ on 713.0025 m³ is 5675.4999: 5675.5 after 3 decimals, which ties to the even 5676,
    // where a direct rounding would give 5675.
    const StaggeredResult r = accepted(designStaggered(costing(rectangular(), 7.96)));
    // The volume shows as 713, but the cost is taken from 713.0025; 7.96 times 713 would give
    // 5675.48 and so 5675.
    EXPECT_EQ(r.earthworkVolume.text, "713");
    EXPECT_EQ(r.earthworkCost.text, "5676");
}

// Warnings are collected in a fixed order, bottom width before gap, and none of them stops the
// design.
TEST(StaggeredDesign, WarningsComeBottomWidthFirstAndTheCalculationGoesOn) {
    const struct {
        const char* name;
        StaggeredInputs in;
        // Each prompt holds its text, its title and the field it focuses.
        std::vector<DesignPrompt> warnings;
    } rows[] = {
        {"equal gap and length", rectangular(), {}},
        {"length 3, gap 2", withRow(rectangular(), 2, 3), {{kGapWarning, "WARNING", DesignField::Gap}}},
        {"bottom 70 under top 60",
         trapezoidal(60, 70),
         {{kBottomWarning, "WARNING", DesignField::BottomWidth}}},
        {"bottom equal to top", trapezoidal(60, 60), {}},
        {"both",
         withRow(trapezoidal(60, 70), 2.5, 2),
         {{kBottomWarning, "WARNING", DesignField::BottomWidth}, {kGapWarning, "WARNING", DesignField::Gap}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const StaggeredResult r = accepted(designStaggered(row.in));
        // The vectors are compared in order, so the "both" row fixes the bottom-width warning
        // first.
        EXPECT_EQ(r.warnings, row.warnings);
        // A non-empty interval shows the calculation went on despite the warnings.
        EXPECT_FALSE(r.horizontalInterval.text.empty());
    }
    // The results of a bottom wider than the top use the mean width 65: the interval at 60/70 is
    // that of 70/60.
    EXPECT_EQ(accepted(designStaggered(trapezoidal(60, 70))).horizontalInterval,
              accepted(designStaggered(trapezoidal(70, 60))).horizontalInterval);
}

// staggeredSoilDepthStatus takes the soil depth, then the trench depth; it writes the text only
// when the soil is shallower.
TEST(StaggeredDesign, ShallowSoilWritesTheStatusLine) {
    EXPECT_EQ(staggeredSoilDepthStatus(40, 45), kShallowSoil);
    // Equal depths write nothing; the soil must be strictly shallower.
    EXPECT_EQ(staggeredSoilDepthStatus(45, 45), "");
    // A soil a hair deeper than the trench also writes nothing.
    EXPECT_EQ(staggeredSoilDepthStatus(60.0000009, 60), "");

    StaggeredInputs in = rectangular();
    in.soilDepthCm = 40;
    // The panel's trench is deeper than 40 cm of soil, so the design writes the shallow-soil
    // status.
    EXPECT_EQ(accepted(designStaggered(in)).statusLine, kShallowSoil);
    in.depthCm = 40;
    // With the trench cut to 40 cm the depths are equal, and by the rule above no status is
    // written.
    EXPECT_EQ(accepted(designStaggered(in)).statusLine, "");
}

// The drawing shows the top width rounded to two decimals, 60.456 to 60.46; a rectangular design
// has no top width to draw.
TEST(StaggeredDesign, TrapezoidalDrawingShowsTheTopWidthRounded) {
    EXPECT_EQ(accepted(designStaggered(trapezoidal(60.456, 45))).drawnTopWidth,
              (DisplayedNumber{"60.46", 60.46}));
    EXPECT_FALSE(accepted(designStaggered(rectangular())).drawnTopWidth.has_value());
}

// Maps interval, width and trapping percentage to advice. An interval below 1.98 m asks for new
// dimensions whatever the width. From 1.98 m up, a rectangular width over 60 cm or a trapezoidal
// top over 70 cm asks for new runoff: computed at 100 %, fixed below it. At exactly 1.98 m, widths
// 66 and 75 show the width text with no action, while 63 shows nothing.
TEST(StaggeredAdvice, DecisionByIntervalWidthAndPercentage) {
    const struct {
        const char* name;
        TrenchSection section;
        double interval, width, percent;
        StaggeredAdvice advice;
    } rows[] = {
        {"small interval", TrenchSection::Rectangular, 1.97, 45, 100, kModifyDimensionsRectangular},
        {"small interval and wide trench: the interval text stays", TrenchSection::Rectangular, 1.5, 70, 100,
         kModifyDimensionsRectangular},
        {"interval at the limit", TrenchSection::Rectangular, 1.98, 45, 100, kNoAdvice},
        {"interval at the limit, width 63: no panel", TrenchSection::Rectangular, 1.98, 63, 100, kNoAdvice},
        {"interval at the limit, width 66: the panel with its buttons as they were",
         TrenchSection::Rectangular, 1.98, 66, 100, StaggeredAdvice{true, std::nullopt, kWidthAdvice}},
        {"width exactly 60", TrenchSection::Rectangular, 2.5, 60, 100, kNoAdvice},
        {"width 62 at 100 %: the width text is written too", TrenchSection::Rectangular, 2.5, 62, 100,
         kModifyRunoffComputed},
        {"width 62 at 90 %", TrenchSection::Rectangular, 2.5, 62, 90, kModifyRunoffFixed},
        {"width exactly 65", TrenchSection::Rectangular, 2.5, 65, 100, kModifyRunoffComputed},
        {"width 66", TrenchSection::Rectangular, 2.5, 66, 100, kModifyRunoffComputed},
        {"trapezoidal small interval", TrenchSection::Trapezoidal, 1.5, 60, 100,
         kModifyDimensionsTrapezoidal},
        {"trapezoidal top 70", TrenchSection::Trapezoidal, 2.5, 70, 100, kNoAdvice},
        {"trapezoidal top 66 is no rectangular width", TrenchSection::Trapezoidal, 2.5, 66, 90, kNoAdvice},
        {"trapezoidal top 71", TrenchSection::Trapezoidal, 2.5, 71, 100, kModifyRunoffComputed},
        {"trapezoidal top 71 at 99 %", TrenchSection::Trapezoidal, 2.5, 71, 99, kModifyRunoffFixed},
        {"trapezoidal top 75 at the limit interval", TrenchSection::Trapezoidal, 1.98, 75, 100,
         StaggeredAdvice{true, std::nullopt, kWidthAdvice}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Calls the decision directly, without a full design, so the thresholds are tested apart
        // from the interval arithmetic.
        EXPECT_EQ(adviseStaggered(row.section, row.interval, row.width, row.percent), row.advice);
    }
}

TEST(StaggeredDesign, RefusesZeroOrNegativeDivisorsNamingTheInput) {
    // Width and depth of 1e200 cm make their product too large for a double, so the interval is
    // refused as not computable rather than as not above zero.
    StaggeredInputs hugeSection = rectangular(1e200, 1e200);
    const struct {
        const char* name;
        StaggeredInputs in;
        const char* refusal;
    } rows[] = {
        {"gap 0", withRow(rectangular(), 0, 2), "The gap between trenches must be above zero."},
        {"negative gap", withRow(rectangular(), -1, 2), "The gap between trenches must be above zero."},
        {"trench length 0", withRow(rectangular(), 2, 0), "The trench length must be above zero."},
        {"negative trench length", withRow(rectangular(), 2, -1), "The trench length must be above zero."},
        {"percentage 0", trapping(rectangular(), 0),
         "The percentage of runoff to be trapped must be above zero."},
        {"plot width 0", onPlot(rectangular(), 0, 100), "The plot width must be above zero."},
        {"negative plot length", onPlot(trapezoidal(), 100, -100), "The plot length must be above zero."},
        {"width 0", rectangular(0), "The trench width must be above zero."},
        {"negative depth", rectangular(45, -45), "The trench depth must be above zero."},
        {"negative cost", costing(rectangular(), -3), "The cost of earthwork cannot be negative."},
        {"an interval that rounds to 0: refused as the continuous designer refuses it", rectangular(1, 1),
         "The trench is too small for this runoff: the horizontal interval rounds to 0 m; enter a larger "
         "width or depth."},
        {"an overflowing section", hugeSection,
         "The horizontal interval cannot be computed from these values."},
        {"an overflowing cost", costing(rectangular(), 1e306),
         "The earthwork cost cannot be computed from these values."},
    };
    // Each bad value must be refused with words naming that input; refusalOf turns an unexpected
    // acceptance into a mismatch.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(refusalOf(designStaggered(row.in)), row.refusal);
    }
    // Runoff is set by hand because no helper sets it; its refusal points the user back to the
    // watershed page.
    StaggeredInputs noRunoff = rectangular();
    noRunoff.runoffCm = 0;
    EXPECT_EQ(refusalOf(designStaggered(noRunoff)),
              "The estimated runoff must be above zero: enter a larger rainfall or curve number on the "
              "watershed page and estimate the runoff again.");
}

// rowShareDivisor takes the gap, then the trench length, and runs three tests in order, a later
// holding test replacing an earlier result. The first three rows each equal (gap + length)/length,
// 2, 5/3 and 1.5. A zero gap passes no test and gives no divisor.
TEST(StaggeredDesign, RowShareDivisorFollowsTheThreeTestsInOrder) {
    const struct {
        double gap, length;
        std::optional<double> divisor;
    } rows[] = {
        {2, 2, 2},
        {2, 3, 5.0 / 3},
        {1, 2, 1.5},          // r2 = 1 holds, and r3 after it replaces it
        {0, 2, std::nullopt}, // no test holds
        {-1, 2, -1},          // r1 = -1 < 1 and r2 = -1: r1 stands
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "gap " << row.gap << ", length " << row.length);
        // EXPECT_EQ on the optional compares doubles exactly, so 5.0/3 must come out bit for bit.
        EXPECT_EQ(rowShareDivisor(row.gap, row.length), row.divisor);
    }
}

TEST(StaggeredDesign, QuantitiesAtAGivenIntervalServeTheFitOptions) {
    // The fit option of the trapezoid sizes 60 cm mean width at an interval of its own: the count
    // comes from the row pitch, not from the trench length per plot.
    const auto out = staggeredQuantitiesAtInterval(trapezoidal(70, 50), 60, 2.67);
    // ASSERT stops the test here if refused, so the std::get below cannot throw.
    ASSERT_TRUE(std::holds_alternative<StaggeredQuantities>(out));
    const StaggeredQuantities& q = std::get<StaggeredQuantities>(out);
    EXPECT_EQ(q.trenchLength.text, "1873");        // 3745.32/2 = 1872.66
    EXPECT_EQ(q.trenchCount.text, "936");          // 10000/2.67/2/2 = 936.33
    EXPECT_EQ(q.earthworkVolume.text, "505.71");   // 0.27·1873
    EXPECT_EQ(q.surfaceAreaCovered.text, "11.24"); // 1873·60/10000 = 11.238
    EXPECT_EQ(q.verticalInterval.text, "0.13");    // 2.67·0.05 = 0.1335
    EXPECT_EQ(q.rowsInPlot.text, "37");            // 37.45

    // A zero interval would divide the plot, so it is refused before any quantity is worked out.
    EXPECT_EQ(std::get<DesignRefusal>(staggeredQuantitiesAtInterval(rectangular(), 45, 0)).text(),
              "The horizontal interval must be above zero.");
}

TEST(StaggeredDesign, IntervalAloneRefusesTheDivisorsItUses) {
    // The panel's 45 × 45 trench with 7.12 cm runoff at 100 % and a 2 m gap and length gives 1.42,
    // the same interval the full design shows.
    EXPECT_EQ(std::get<DisplayedNumber>(staggeredHorizontalInterval(45, 45, 7.12, 100, 2, 2)).text, "1.42");
    // A zero trench length is refused with the same words designStaggered uses for it.
    EXPECT_EQ(std::get<DesignRefusal>(staggeredHorizontalInterval(45, 45, 7.12, 100, 2, 0)).text(),
              "The trench length must be above zero.");
}

// checkSubmit works on the field texts and checks the percentage before the cost. Over 100 % stops
// even when the cost is empty. An empty cost asks for the cost, while a zero or negative cost
// stops silently. Text that is not a number names its field; an empty percentage counts as not a
// number, but only a blank, not an empty, cost does.
TEST(StaggeredSubmit, ChecksPercentageThenCostOnTheTexts) {
    // The percentage stop carries "100" with its warning; the missing-cost stop carries nothing
    // there.
    const DesignStop percentageStop{{"RUNOFF VALUE CANNOT EXCEED 100%", "WARNING", std::nullopt}, "100"};
    const DesignStop costMissing{{"You have not submitted cost of earth work. Furnish cost and proceed.",
                                  "SUBMIT INFORMATION", DesignField::Cost},
                                 std::nullopt};
    const struct {
        const char* percentage;
        const char* cost;
        SubmitCheck expected;
    } rows[] = {
        {"100", "100", SubmitReady{"Click Calculate"}},
        {"120", "100", percentageStop},
        {"120", "", percentageStop},
        {"100", "", costMissing},
        {"100", "0", SilentStop{}},
        {"100", "-5", SilentStop{}},
        {"abc", "100", NotANumber<DesignField>{DesignField::Percentage}},
        {"", "100", NotANumber<DesignField>{DesignField::Percentage}},
        {"100", " ", NotANumber<DesignField>{DesignField::Cost}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << '"' << row.percentage << "\", \"" << row.cost << '"');
        EXPECT_EQ(checkSubmit(row.percentage, row.cost), row.expected);
    }
    // The limit is inclusive: exactly 100 passes, and 100.01 gives the same stop that checkSubmit
    // returns.
    EXPECT_EQ(percentageOverLimit(100), std::nullopt);
    EXPECT_EQ(percentageOverLimit(100.01), percentageStop);
}

// staggeredGapDivisor steps down with the row spacing, lower bounds included. Rectangular gives 6
// from 12 m, 5 from 10, 4 from 8, 3 from 6 and 2 below. Trapezoidal gives 6 from 12 m, 4 from 6
// and 2 below. Zero and negative spacings fall to 2.
TEST(StaggeredOpening, GapDivisorsOfTheTwoSections) {
    const struct {
        double spacing;
        int rectangular, trapezoidal;
    } rows[] = {
        {13, 6, 6},   {12, 6, 6}, {11.99, 5, 4}, {10, 5, 4}, {9.99, 4, 4}, {8, 4, 4},
        {7.99, 3, 4}, {6, 3, 4},  {5.99, 2, 2},  {0, 2, 2},  {-3, 2, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "spacing " << row.spacing);
        EXPECT_EQ(staggeredGapDivisor(TrenchSection::Rectangular, row.spacing), row.rectangular);
        EXPECT_EQ(staggeredGapDivisor(TrenchSection::Trapezoidal, row.spacing), row.trapezoidal);
    }
}

// The rectangular section starts with a width of "45" only; the trapezoid starts with a top of
// "60" and a bottom of "45".
TEST(StaggeredOpening, StartWidthsBySection) {
    EXPECT_EQ(staggeredStartWidths(TrenchSection::Rectangular),
              (StaggeredStartWidths{"45", std::nullopt, std::nullopt}));
    EXPECT_EQ(staggeredStartWidths(TrenchSection::Trapezoidal),
              (StaggeredStartWidths{std::nullopt, "60", "45"}));
}

TEST(StaggeredFields, CaptionsAreThoseBesideTheFields) {
    // Captions must match the panel's labels, since prompts and refusals name fields by them.
    EXPECT_EQ(designFieldCaption(DesignField::Gap), "Gap between trench (m)");
    EXPECT_EQ(designFieldCaption(DesignField::TrenchLength), "Length of trench (m)");
    EXPECT_EQ(designFieldCaption(DesignField::Cost), "Cost of earth work (Rs/cu.m)");
    EXPECT_EQ(designFieldCaption(DesignField::Percentage), "% of runoff to be trapped");
}
