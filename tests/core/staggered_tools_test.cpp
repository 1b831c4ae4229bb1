// The staggered designer's tools: the advice actions, the redesign panel, the fit-to-plantation
// options and the trapezoid's OPTION 2 iteration, from the worked examples of each tool.

#include "core/designers/staggered_advice.h"
#include "core/designers/staggered_fit_options.h"
#include "core/designers/staggered_redesign.h"
#include "core/designers/staggered_trapezoid_fit.h"

#include "tests/support/design_outcomes.h"
#include "tests/support/fit_reader.h"
#include "tests/support/named_cases.h"
#include "tests/support/staggered_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

using namespace core;

namespace {

using support::accepted;
using support::kKept;
using support::textOf;
using support::staggered_panel::rectangular;
using support::staggered_panel::trapezoidal;

// Returns a changed copy, so the soil depth can be set on any panel default inline.
StaggeredInputs onSoil(StaggeredInputs in, double soilDepthCm) {
    in.soilDepthCm = soilDepthCm;
    return in;
}

// The options on a panel as `in` holds it, with the row spacing and the displayed interval.
OrRefusal<StaggeredOptionResult> staggeredRectangularOption1(const StaggeredInputs& in, double rowSpacingM) {
    // The core:: qualification calls the reader-taking function, not this wrapper of the same
    // name. The table supplies every value the option may read.
    return core::staggeredRectangularOption1(support::staggeredTable(in, rowSpacingM).reader());
}
OrRefusal<StaggeredOptionResult> staggeredTrapezoidalOption1(const StaggeredInputs& in, double rowSpacingM,
                                                             double shownIntervalM) {
    return core::staggeredTrapezoidalOption1(
        support::staggeredTable(in, rowSpacingM, shownIntervalM).reader());
}
OrFitRefusal<StaggeredOptionResult> staggeredRectangularOption2(const StaggeredInputs& in, double rowSpacingM,
                                                                std::optional<double> optionOneCell) {
    // optionOneCell is empty until OPTION 1 has filled its cell; OPTION 2 is refused while it is
    // empty.
    return core::staggeredRectangularOption2(support::staggeredTable(in, rowSpacingM).reader(),
                                             optionOneCell);
}
OrFitRefusal<StaggeredTrapezoidOption2> staggeredTrapezoidalOption2(const StaggeredInputs& in,
                                                                    double rowSpacingM, double shownIntervalM,
                                                                    std::optional<double> optionOneCell) {
    // The shown interval goes into the table, where the trapezoid's options read it like the
    // displayed interval.
    return core::staggeredTrapezoidalOption2(
        support::staggeredTable(in, rowSpacingM, shownIntervalM).reader(), optionOneCell);
}

// --- Modify trench dimensions -------------------------------------------------------------------

struct DimensionsCase : support::NamedCase<DimensionsCase> {
    // Current interval, soil depth, the expected field texts (kKept where a field keeps its text)
    // and whether a warning is raised.
    TrenchCrossSection trench;
    double intervalM;
    double soilDepthCm;
    const char* width; // W, or the top width
    const char* bottom;
    const char* depth;
    bool warned;
};

class ModifyTrenchDimensions : public testing::TestWithParam<DimensionsCase> {};

// Checks the texts written to each field, whether a warning is raised, the focus it sets, the
// status line and that the percentage is never touched.
TEST_P(ModifyTrenchDimensions, ScalesTowardTheAimedInterval) {
    const DimensionsCase& c = GetParam();
    const AdviceOutcome out = accepted(modifyStaggeredTrenchDimensions(c.trench, c.intervalM, c.soilDepthCm));
    EXPECT_EQ(textOf(out.fields.width), c.width);
    EXPECT_EQ(textOf(out.fields.bottomWidth), c.bottom);
    EXPECT_EQ(textOf(out.fields.depth), c.depth);
    // Warnings come in the shallow-soil cases and in the too-wide case, which is tested even when
    // nothing is scaled.
    EXPECT_EQ(out.warning.has_value(), c.warned);
    if (out.warning) {
        EXPECT_EQ(out.warning->title, "WARNING");
        // The warning focuses the top width of a trapezoid and the width of a rectangle.
        EXPECT_EQ(out.warning->focus, c.trench.section == TrenchSection::Trapezoidal ? AdviceField::TopWidth
                                                                                     : AdviceField::Width);
    }
    EXPECT_EQ(out.statusLine, "Press calculate.");
    // This action changes only trench dimensions; the percentage field keeps its text.
    EXPECT_FALSE(out.fields.percentage);
}

// Section, then width or top width, bottom width and depth in centimetres; the rectangle's bottom
// of 0 is not used.
constexpr TrenchCrossSection kRect{TrenchSection::Rectangular, 45, 0, 45};
constexpr TrenchCrossSection kTrap{TrenchSection::Trapezoidal, 60, 45, 45};

// Each case is named by its first member through support::caseName, so failures read as
// Staggered/ModifyTrenchDimensions/<name>.
INSTANTIATE_TEST_SUITE_P(
    Staggered, ModifyTrenchDimensions,
    testing::Values(
        // k = 1.4789, s = 1.2161, W1 = D1 = 54.72: the depth capped, the width corrected for it.
        DimensionsCase{"RectangularDeepSoil", kRect, 1.42, 100, "48.9", kKept, "60", false},
        // The trench goes down to the soil: 1.4789·45 − 1.2161·5.
        DimensionsCase{"RectangularShallowSoil", kRect, 1.42, 50, "60.47", kKept, "50", true},
        // The trapezoid's widths are written at full precision under the cap.
        DimensionsCase{"TrapezoidalDeepSoil", kTrap, 1.66, 100, "57.5215122393354", "40.6515122393354", "60",
                       false},
        DimensionsCase{"TrapezoidalShallowSoil", kTrap, 1.66, 50, "70.28", "51.3", "50", true},
        // At 2 m or more nothing is scaled; the width test still runs on the field as it is.
        DimensionsCase{"RectangularWideIntervalTooWide",
                       {TrenchSection::Rectangular, 61, 0, 45},
                       2,
                       100,
                       kKept,
                       kKept,
                       kKept,
                       true},
        DimensionsCase{"TrapezoidalWideInterval", kTrap, 2.5, 100, kKept, kKept, kKept, false}),
    support::caseName);

// Feeds the dimensions written by the deep-soil cases back into Calculate, to show they reach an
// interval of about 2 m.
TEST(StaggeredModifyTrenchDimensions, FollowingCalculateGivesTheIntervalOfTheNewTrench) {
    // Rectangular 48.9 × 60 gives 2.06 m. The trapezoid 57.52.. over 40.65.. at 60 gives a mean of
    // 49.0865 and HI0 = round2(49.0865·60/712) = 4.14, so 2.07 m.
    StaggeredInputs rect = rectangular(48.9, 60);
    EXPECT_EQ(accepted(designStaggered(rect)).horizontalInterval.text, "2.06");
    // The full-precision widths are entered as the fields hold them after the action.
    StaggeredInputs trap = trapezoidal(57.5215122393354, 40.6515122393354, 60);
    EXPECT_EQ(accepted(designStaggered(trap)).horizontalInterval.text, "2.07");
}

// An interval of zero or below is refused with the NotAboveZero reason instead of being used to
// scale the trench.
TEST(StaggeredModifyTrenchDimensions, RefusesAnIntervalOfZeroOrBelow) {
    for (double interval : {0.0, -1.0}) {
        const auto out = modifyStaggeredTrenchDimensions(kRect, interval, 100);
        ASSERT_TRUE(std::holds_alternative<DesignRefusal>(out)) << interval;
        EXPECT_EQ(std::get<DesignRefusal>(out).reason, DesignRefusal::Reason::NotAboveZero);
    }
}

// --- Modify runoff --------------------------------------------------------------------------------

RunoffModificationInputs runoffInputs(double rowSpacingM, double soilDepthCm, double runoffCm,
                                      EmptyWidthFields empty = {false, true, true}) {
    // The plot is fixed at 100 × 100 m, one hectare. In these tests the empty-field flags {false,
    // true, true} pick the rectangular section and {true, false, false} the trapezoid.
    RunoffModificationInputs in;
    in.empty = empty;
    in.rowSpacingM = rowSpacingM;
    in.soilDepthCm = soilDepthCm;
    in.plotWidthM = 100;
    in.plotLengthM = 100;
    in.runoffCm = runoffCm;
    return in;
}

struct RunoffCase : support::NamedCase<RunoffCase> {
    // Row spacing, soil depth and runoff, with the percentage text expected to be written.
    double rowSpacingM, soilDepthCm, runoffCm;
    const char* percentage;
};

class ModifyRunoffComputed : public testing::TestWithParam<RunoffCase> {};

// The percentage is what the working trench holds over the runoff volume, capped at 100. On one
// hectare 12 cm of runoff is 1200 m³: a 900 m³ trench gives 75, and 750 m³ on shallow soil gives
// 62.5. At 7.12 cm, 712 m³, the 900 m³ trench is capped at 100.
TEST_P(ModifyRunoffComputed, HoldsWhatTheWorkingTrenchHoldsAtTheTargetInterval) {
    const RunoffCase& c = GetParam();
    const AdviceOutcome rect =
        accepted(modifyStaggeredRunoffComputed(runoffInputs(c.rowSpacingM, c.soilDepthCm, c.runoffCm)));
    // The rectangular working trench is 60 cm wide; its bottom is left alone.
    EXPECT_EQ(textOf(rect.fields.width), "60");
    EXPECT_FALSE(rect.fields.bottomWidth);
    EXPECT_FALSE(rect.fields.depth) << "the depth field keeps its text";
    EXPECT_EQ(textOf(rect.fields.percentage), c.percentage);
    EXPECT_EQ(rect.statusLine, "Press calculate.");

    const AdviceOutcome trap = accepted(modifyStaggeredRunoffComputed(
        runoffInputs(c.rowSpacingM, c.soilDepthCm, c.runoffCm, {true, false, false})));
    // The trapezoidal working trench is 70 cm on top and 50 cm at the bottom, with the same
    // percentage.
    EXPECT_EQ(textOf(trap.fields.width), "70");
    EXPECT_EQ(textOf(trap.fields.bottomWidth), "50");
    EXPECT_EQ(textOf(trap.fields.percentage), c.percentage);
}

INSTANTIATE_TEST_SUITE_P(Staggered, ModifyRunoffComputed,
                         testing::Values(RunoffCase{"Vc900Vr712CappedAt100", 8, 100, 7.12, "100"},
                                         RunoffCase{"Vc900Vr1200", 8, 100, 12, "75"},
                                         RunoffCase{"ShallowSoilVc750", 8, 50, 12, "62.5"},
                                         RunoffCase{"RowSpacing3Vc600", 3, 100, 12, "50"}),
                         support::caseName);

// When the flags point to neither section, the outcome equals a default AdviceOutcome: no field
// and no status line.
TEST(StaggeredModifyRunoff, ComputedChangesNothingWhenTheFieldsTellNoSection) {
    const AdviceOutcome out =
        accepted(modifyStaggeredRunoffComputed(runoffInputs(8, 100, 7.12, {false, false, false})));
    EXPECT_EQ(out, AdviceOutcome{});
}

// A zero runoff would leave nothing to divide the trench volume by, so it is refused with the
// NoRunoff reason.
TEST(StaggeredModifyRunoff, ComputedRefusesAZeroRunoff) {
    const auto out = modifyStaggeredRunoffComputed(runoffInputs(8, 100, 0));
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(out));
    EXPECT_EQ(std::get<DesignRefusal>(out).reason, DesignRefusal::Reason::NoRunoff);
}

// The fixed variant takes only the empty-field flags: the same working trench as the computed one,
// with the percentage set to 50 without any volume.
TEST(StaggeredModifyRunoff, FixedSetsTheWorkingTrenchAndHalfTheRunoff) {
    const AdviceOutcome rect = modifyStaggeredRunoffFixed({false, true, true});
    EXPECT_EQ(textOf(rect.fields.width), "60");
    EXPECT_FALSE(rect.fields.bottomWidth);
    EXPECT_EQ(textOf(rect.fields.percentage), "50");
    const AdviceOutcome trap = modifyStaggeredRunoffFixed({true, false, false});
    EXPECT_EQ(textOf(trap.fields.width), "70");
    EXPECT_EQ(textOf(trap.fields.bottomWidth), "50");
    EXPECT_EQ(textOf(trap.fields.percentage), "50");
    const AdviceOutcome neither = modifyStaggeredRunoffFixed({false, false, false});
    EXPECT_EQ(neither.fields, TrenchFieldTexts{});
    EXPECT_EQ(neither.statusLine, "Press calculate.") << "the panel closes whatever the fields hold";
}

// --- redesign -----------------------------------------------------------------------------------------

RedesignInputs redesignFrom(TrenchSection section, double desired) {
    // The values are those of the default designs: 15.84 covered and 71300 per hectare for the
    // rectangle, 15.81 and 71158 for the trapezoid.
    RedesignInputs in;
    in.section = section;
    in.desired = desired;
    if (section == TrenchSection::Rectangular) {
        in.surfaceAreaCovered = 15.84;
        in.widthCm = 45;
        in.costPerHectareRs = 71300;
        in.empty = {false, true, true};
    } else {
        in.surfaceAreaCovered = 15.81;
        in.topWidthCm = 60;
        in.bottomWidthCm = 45;
        in.costPerHectareRs = 71158;
        in.empty = {true, false, false};
    }
    in.depthCm = 45;
    in.percentage = 100;
    in.soilDepthCm = 100;
    in.runoffCm = 7.12;
    in.plotWidthM = 100;
    in.plotLengthM = 100;
    return in;
}

enum class Branch { Depth, DepthAndWidth, Cost };

// Cost breaks out of the switch and is handled after it, so every branch returns without a
// default.
OrRefusal<RedesignOutcome> redesign(Branch branch, const RedesignInputs& in) {
    switch (branch) {
    case Branch::Depth: return staggeredRedesignDepth(in);
    case Branch::DepthAndWidth: return staggeredRedesignDepthAndWidth(in);
    case Branch::Cost: break;
    }
    return staggeredRedesignCost(in);
}

struct RedesignCase : support::NamedCase<RedesignCase> {
    Branch branch;
    TrenchSection section;
    double desired;
    const char* width; // W or T
    const char* bottom;
    const char* depth;
    const char* percentage;
    const char* title; // "" when no message
    // True when the outcome must carry the "Click Calculate" status line.
    bool clickCalculate;
};

class StaggeredRedesign : public testing::TestWithParam<RedesignCase> {};

// Compares the field texts, the message title and focus, the status line and whether the first
// Calculate is shown.
TEST_P(StaggeredRedesign, MeetsOrRefusesTheRequest) {
    const RedesignCase& c = GetParam();
    const RedesignOutcome out = accepted(redesign(c.branch, redesignFrom(c.section, c.desired)));
    EXPECT_EQ(textOf(out.fields.width), c.width);
    EXPECT_EQ(textOf(out.fields.bottomWidth), c.bottom);
    EXPECT_EQ(textOf(out.fields.depth), c.depth);
    EXPECT_EQ(textOf(out.fields.percentage), c.percentage);
    // The title is compared as a string, with "" standing for no message.
    EXPECT_EQ(out.message ? std::string(out.message->title) : "", c.title);
    if (out.message) {
        EXPECT_EQ(out.message->focus, RedesignField::DesiredValue);
    }
    EXPECT_EQ(out.statusLine.has_value(), c.clickCalculate);
    if (out.statusLine) {
        EXPECT_EQ(*out.statusLine, "Click Calculate");
    }
    // Only the cost branch with a desired value above 100 shows the first Calculate; every other
    // row must leave it hidden.
    EXPECT_EQ(out.firstCalculateShown, c.branch == Branch::Cost && c.desired > 100);
}

constexpr auto R = TrenchSection::Rectangular;
constexpr auto T = TrenchSection::Trapezoidal;
constexpr const char* U = kKept;

INSTANTIATE_TEST_SUITE_P(
    Staggered, StaggeredRedesign,
    testing::Values(
        // f = 1.584, D' = 71.28, HI' = round2(71.28·22.5/712) = 2.25.
        RedesignCase{"DepthTo10", Branch::Depth, R, 10, U, U, "71.28", U, "", true},
        // f = 0.792, D' = 35.64, HI' = 1.13.
        RedesignCase{"DepthTo20TooSmallInterval", Branch::Depth, R, 20, U, U, U, U, "DEPTH CONSTRAINT",
                     false},
        // No factor at 100: D' = 0, HI' = 0.
        RedesignCase{"DepthTo100", Branch::Depth, R, 100, U, U, U, U, "DEPTH CONSTRAINT", false},
        RedesignCase{"DepthTo101", Branch::Depth, R, 101, U, U, U, U, "SURFACE AREA CONSTRAINT.", false},
        RedesignCase{"DepthAndWidthTo10", Branch::DepthAndWidth, R, 10, "56.64", U, "71.28", U, "", true},
        RedesignCase{"DepthAndWidthTo12", Branch::DepthAndWidth, R, 12, "51.7", U, "59.4", U, "", true},
        RedesignCase{"DepthAndWidthTo101", Branch::DepthAndWidth, R, 101, U, U, U, U,
                     "SURFACE AREA CONSTRAINT.", false},
        RedesignCase{"DepthAndWidthTo100", Branch::DepthAndWidth, R, 100, U, U, U, U,
                     "HORIZONTAL INTERVAL CONSTRAINT", false},
        // T' = 75.44 is above 70.
        RedesignCase{"TrapezoidDepthAndWidthTo10", Branch::DepthAndWidth, T, 10, U, U, U, U,
                     "DEPTH AND WIDTH CONSTRAINT", false},
        RedesignCase{"TrapezoidDepthAndWidthTo12", Branch::DepthAndWidth, T, 12, "68.87", "51.65", "59.29", U,
                     "", true},
        // Pmax 100; P' = 50000/(71300/100) = 70.13.
        RedesignCase{"Cost50000", Branch::Cost, R, 50000, "60", U, "60", "70.13", "", true},
        // P' = 112.2 above 100: the working trench is written all the same.
        RedesignCase{"Cost80000Overcost", Branch::Cost, R, 80000, "60", U, "60", U, "OVERCOST ", false},
        RedesignCase{"Cost90NoChange", Branch::Cost, R, 90, U, U, U, U, "", false},
        RedesignCase{"TrapezoidCost50000", Branch::Cost, T, 50000, "70", "50", "60", "70.27", "", true}),
    support::caseName);

// What a branch decides on the desired value alone, before it reads anything else.
TEST(StaggeredRedesignEndsEarly, OnTheDesiredValueAlone) {
    const struct {
        RedesignChoice choice;
        double desired;
        std::optional<std::string> title; // nothing: the branch goes on to read its values
        bool ends;
    } cases[] = {
        {RedesignChoice::Depth, 101, "SURFACE AREA CONSTRAINT.", true},
        {RedesignChoice::DepthAndWidth, 150, "SURFACE AREA CONSTRAINT.", true},
        {RedesignChoice::Cost, 90, std::nullopt, true}, // no change and no message
        {RedesignChoice::Cost, 100, std::nullopt, true},
        {RedesignChoice::Depth, 100, std::nullopt, false},
        {RedesignChoice::Depth, 0, std::nullopt, false}, // refused where the factor divides by it
        {RedesignChoice::DepthAndWidth, -5, std::nullopt, false},
        {RedesignChoice::Cost, 101, std::nullopt, false},
    };
    // An outcome here means the branch stopped on the desired value alone. It must then change no
    // field and write no status line, at most a message focused on the desired value.
    for (const auto& c : cases) {
        const std::optional<RedesignOutcome> out = staggeredRedesignEndsEarly({c.choice, c.desired});
        ASSERT_EQ(out.has_value(), c.ends) << c.desired;
        if (!out)
            continue;
        EXPECT_EQ(out->fields, TrenchFieldTexts{}) << c.desired;
        EXPECT_FALSE(out->statusLine) << c.desired;
        EXPECT_EQ(out->message ? std::optional<std::string>(out->message->title) : std::nullopt, c.title)
            << c.desired;
        if (out->message) {
            EXPECT_EQ(out->message->focus, RedesignField::DesiredValue);
        }
    }
}

TEST(StaggeredRedesignCost, ThePercentageIsCappedByWhatTheWorkingTrenchHolds) {
    // Runoff 12 cm: Vr 1200, Vc = 0.36·2500 = 900, so Pmax = 75; P' = 60000/(71300/100) = 84.15.
    RedesignInputs in = redesignFrom(R, 60000);
    // With 12 cm of runoff the working trench can hold only 75 %, so the same cost that passes at
    // 7.12 cm now overcosts.
    in.runoffCm = 12;
    const RedesignOutcome over = accepted(staggeredRedesignCost(in));
    ASSERT_TRUE(over.message);
    EXPECT_EQ(over.message->title, "OVERCOST ");
    in.desired = 50000; // P' 70.13 within 75
    EXPECT_EQ(textOf(accepted(staggeredRedesignCost(in)).fields.percentage), "70.13");
    // A shallow soil sets the depth to the soil's own text.
    in.soilDepthCm = 52.5;
    // On soil shallower than the working depth, the depth field gets the soil's own text.
    EXPECT_EQ(textOf(accepted(staggeredRedesignCost(in)).fields.depth), "52.5");
}

// Each value here is a divisor in its branch: the desired value in the depth factor, the cost per
// hectare in P', and the percentage in the depth branch. Each is refused instead of dividing by
// zero.
TEST(StaggeredRedesignRefusals, ZeroDivisorsAreRefusedNotComputed) {
    RedesignInputs zeroDesired = redesignFrom(R, 0);
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(staggeredRedesignDepth(zeroDesired)));
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(staggeredRedesignDepthAndWidth(zeroDesired)));
    RedesignInputs noCost = redesignFrom(R, 50000);
    noCost.costPerHectareRs = 0;
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(staggeredRedesignCost(noCost)));
    RedesignInputs noPercentage = redesignFrom(R, 10);
    noPercentage.percentage = 0;
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(staggeredRedesignDepth(noPercentage)));
}

// --- OPTION 1 and OPTION 2 ------------------------------------------------------------------------

struct OptionOneCase : support::NamedCase<OptionOneCase> {
    // Expected texts after OPTION 1 at the row spacing; the surface covered is also expected in
    // the option cell.
    double rowSpacingM;
    const char* depth;
    const char* interval;
    const char* trenchLength;
    const char* count;
    const char* surface;
};

class StaggeredRectangularOption1 : public testing::TestWithParam<OptionOneCase> {};

// OPTION 1 fixes a 70 cm width and solves the depth. Its cell shows the surface covered, for
// OPTION 2 to compare against, and it gives no harvest or comparison.
TEST_P(StaggeredRectangularOption1, SolvesTheDepthOfA70cmTrench) {
    const OptionOneCase& c = GetParam();
    const StaggeredOptionResult out = accepted(staggeredRectangularOption1(rectangular(), c.rowSpacingM));
    EXPECT_EQ(out.width.text, "70");
    EXPECT_EQ(out.depth.text, c.depth);
    EXPECT_EQ(out.horizontalInterval.text, c.interval);
    EXPECT_EQ(out.quantities.trenchLength.text, c.trenchLength);
    EXPECT_EQ(out.quantities.trenchCount.text, c.count);
    EXPECT_EQ(out.quantities.surfaceAreaCovered.text, c.surface);
    EXPECT_EQ(out.optionCell.text, c.surface);
    EXPECT_FALSE(out.harvest);
    EXPECT_FALSE(out.comparison);
}

// At 10 m the interval is 2.5: 100/2.5·100/2 = 2000 m of trench in 1000 trenches, covering
// 2000·70/10000 = 14.
INSTANTIATE_TEST_SUITE_P(
    Staggered, StaggeredRectangularOption1,
    testing::Values(OptionOneCase{"RowSpacing10", 10, "50.86", "2.5", "2000", "1000", "14"},
                    OptionOneCase{"RowSpacing9", 9, "45.77", "2.25", "2222", "1111", "15.55"},
                    // 1041.5 trenches round to the even 1042.
                    OptionOneCase{"RowSpacing12", 12, "48.82", "2.4", "2083", "1042", "14.58"},
                    // x_1 = 61.0286 above 60 and only divisor 1 allowed: the chain runs at 70 × 45.
                    OptionOneCase{"RowSpacing3NothingChosen", 3, "45", "2.21", "2262", "1131", "15.83"}),
    support::caseName);

TEST(StaggeredRectangularOption1, RowSpacing10GivesTheWholeChain) {
    // The rest of the chain at 10 m: vertical interval 2.5·0.05 = 0.125 shown as 0.12, 100/2.5 =
    // 40 rows, and cost 712.04·100 = 71204.
    const StaggeredOptionResult out = accepted(staggeredRectangularOption1(rectangular(), 10));
    EXPECT_EQ(out.quantities.verticalInterval.text, "0.12");
    EXPECT_EQ(out.quantities.earthworkVolume.text, "712.04");
    EXPECT_EQ(out.quantities.earthworkCost.text, "71204");
    EXPECT_EQ(out.quantities.rowsInPlot.text, "40");
}

TEST(StaggeredRectangularOption2, SolvesTheWidthAtTheDepthLimitAndComparesWithOption1) {
    // OPTION 2 starts from the fields as OPTION 1 left them, with 14 in the OPTION 1 cell.
    StaggeredInputs in = rectangular(70, 50.86); // as OPTION 1 left the fields
    const StaggeredOptionResult out =
        std::get<StaggeredOptionResult>(staggeredRectangularOption2(in, 10, 14));
    EXPECT_EQ(out.depth.text, "60");
    EXPECT_EQ(out.width.text, "59.33");
    EXPECT_EQ(out.horizontalInterval.text, "2.5");
    EXPECT_EQ(out.quantities.trenchLength.text, "2000");
    EXPECT_EQ(out.quantities.earthworkVolume.text, "711.96");
    // 2000·59.33/10000 = 11.866 shown as 11.87, smaller than OPTION 1's 14, so OPTION 2 is
    // reported best.
    EXPECT_EQ(out.optionCell.text, "11.87");
    EXPECT_EQ(out.comparison, "COMPAREITVE BEST OPTION IS OPTION 2 FROM SURFACE AREA COVERED POINT OF VIEW");
}

TEST(StaggeredRectangularOption2, OnAShallowSoilEveryCandidateAboveTheSoilTakesTheHighestDivisor) {
    // Depth "50", c = 28.48: 227.84, 113.92, 75.95, 56.96, all above 50: k = 4 with 56.96.
    const StaggeredOptionResult out =
        std::get<StaggeredOptionResult>(staggeredRectangularOption2(onSoil(rectangular(), 50), 8, 0));
    EXPECT_EQ(out.depth.text, "50");
    EXPECT_EQ(out.width.text, "56.96");
    // The 8 m spacing divided by the divisor 4 gives the 2 m interval.
    EXPECT_EQ(out.horizontalInterval.text, "2");
    // Compared with a cell of "0" (after Back), OPTION 1 is reported best.
    EXPECT_EQ(out.comparison, "COMPAREITVE BEST OPTION IS OPTION 1 FROM SURFACE AREA COVERED POINT OF VIEW");
}

TEST(StaggeredOptionComparison, TheSmallerCoverIsBest) {
    // The option covering less surface wins; equal covers get their own text.
    EXPECT_EQ(compareStaggeredOptions(14, 11.87),
              "COMPAREITVE BEST OPTION IS OPTION 2 FROM SURFACE AREA COVERED POINT OF VIEW");
    EXPECT_EQ(compareStaggeredOptions(11.87, 14),
              "COMPAREITVE BEST OPTION IS OPTION 1 FROM SURFACE AREA COVERED POINT OF VIEW");
    EXPECT_EQ(compareStaggeredOptions(12, 12),
              "BOTH OPTIONS ARE EQUAL FROM SURFACE AREA COVERED POINT OF VIEW");
}

TEST(StaggeredOptionOrder, Option2BeforeAnyOption1IsRefusedWithWhatToDo) {
    // With no OPTION 1 cell, both sections refuse OPTION 2 as out of order and say to press OPTION
    // 1 first.
    const auto rect = staggeredRectangularOption2(rectangular(), 10, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<FitOrderRefusal>(rect));
    EXPECT_EQ(std::get<FitOrderRefusal>(rect).text, kPressOptionOneFirst);
    const auto trap = staggeredTrapezoidalOption2(trapezoidal(), 10, 1.66, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<FitOrderRefusal>(trap));
    EXPECT_EQ(std::get<FitOrderRefusal>(trap).text, kPressOptionOneFirst);
}

// The trapezoid's OPTION 1 fixes 70 over 50, a mean of 60, and solves the depth at the fit
// interval. The cover is 2000·60/10000 = 12, and unlike the rectangle it also gives the harvest.
TEST(StaggeredTrapezoidalOption1, KeepsTheFitIntervalAndSolvesTheDepth) {
    const StaggeredOptionResult out = accepted(staggeredTrapezoidalOption1(trapezoidal(), 10, 1.66));
    EXPECT_EQ(out.width.text, "70");
    EXPECT_EQ(textOf(out.bottomWidth), "50");
    EXPECT_EQ(out.depth.text, "59.33");
    EXPECT_EQ(out.horizontalInterval.text, "2.5");
    EXPECT_EQ(out.quantities.trenchLength.text, "2000");
    EXPECT_EQ(out.quantities.trenchCount.text, "1000");
    EXPECT_EQ(out.quantities.earthworkVolume.text, "711.96");
    EXPECT_EQ(out.quantities.surfaceAreaCovered.text, "12");
    EXPECT_EQ(out.optionCell.text, "12");
    ASSERT_TRUE(out.harvest);
    EXPECT_EQ(out.harvest->runoffHarvested.text, "7.12");
    // Water harvested is the volume times 1000: 711.96 gives 711960.
    EXPECT_EQ(out.harvest->waterHarvested.text, "711960");
}

TEST(StaggeredTrapezoidalOption1, WithNoStepTheDisplayedIntervalStands) {
    // Row spacing 3: x_1 = 71.2 above 60 and no other divisor; depth and interval keep their values.
    const StaggeredOptionResult out = accepted(staggeredTrapezoidalOption1(trapezoidal(), 3, 1.66));
    EXPECT_EQ(out.depth.text, "45");
    EXPECT_EQ(out.horizontalInterval.text, "1.66");
}

// A zero gap or a zero row spacing leaves the row layout with no divisor, and each option refuses
// it.
TEST(StaggeredOptions, RefuseARowLayoutWithNothingToDivideBy) {
    StaggeredInputs noGap = rectangular();
    noGap.gapM = 0;
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(staggeredRectangularOption1(noGap, 10)));
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(staggeredRectangularOption2(noGap, 10, 14)));
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(staggeredTrapezoidalOption1(trapezoidal(), 0, 1.66)));
}

// --- the trapezoid's OPTION 2 iteration ------------------------------------------------------------

TEST(StaggeredTrapezoidFit, IteratesOption2AndCalculateUntilTheIntervalsAgree) {
    // OPTION 2 after Calculate (HI 1.66): k = 4, Ht = 2.5, widths scaled by 2.5/1.66.
    const StaggeredTrapezoidOption2 first =
        std::get<StaggeredTrapezoidOption2>(staggeredTrapezoidalOption2(trapezoidal(), 10, 1.66, 12));
    // The widths scale by the new over the current interval: 60·2.5/1.66 = 90.36 and 45·2.5/1.66 =
    // 67.77.
    EXPECT_EQ(first.topWidthCm.text, "90.36");
    EXPECT_EQ(first.bottomWidthCm.text, "67.77");
    EXPECT_EQ(first.depthCm.text, "60");
    EXPECT_EQ(first.fitIntervalM.text, "2.5");
    EXPECT_EQ(first.quantities.verticalInterval.text, "0.12");
    EXPECT_EQ(first.quantities.trenchLength.text, "2000");
    EXPECT_EQ(first.quantities.trenchCount.text, "1000");
    // The mean of 90.36 and 67.77 is 79.065, so 2000·79.065/10000 = 15.81.
    EXPECT_EQ(first.quantities.surfaceAreaCovered.text, "15.81");
    EXPECT_EQ(first.harvest.waterHarvested.text, "712000");
    EXPECT_EQ(first.optionCell.text, "15.81");
    // The OPTION 1 cell of 12 is smaller than 15.81, so OPTION 1 is reported best.
    EXPECT_EQ(first.comparison,
              "COMPAREITVE BEST OPTION IS OPTION 1 FROM SURFACE AREA COVERED POINT OF VIEW");
    EXPECT_EQ(first.statusLine, "PRESS CALCULATE");

    // "Calculate ": HI0 6.66, HI 3.33; the top 90.36 is above 70 so OK is offered, but the holder
    // "2.5" differs from 3.33 and that status stands.
    StaggeredInputs fields = trapezoidal(90.36, 67.77, 60);
    // The second calculation is given the holder text, and only its agreement with the new
    // interval ends the iteration.
    const StaggeredSecondCalculation second = accepted(staggeredSecondCalculation(fields, "2.5"));
    EXPECT_EQ(second.design.horizontalInterval.text, "3.33");
    EXPECT_EQ(second.design.trenchLength.text, "1502");
    EXPECT_EQ(second.design.earthworkVolume.text, "712.53");
    EXPECT_EQ(second.design.surfaceAreaCovered.text, "11.88");
    EXPECT_TRUE(second.okOffered);
    EXPECT_EQ(second.statusLine, "PRESS OPTION 2 AGAIN");
    EXPECT_FALSE(second.fitPanelShown);
    EXPECT_EQ(second.optionCell.text, "11.88");

    // OPTION 2 again with Hc 3.33, then "Calculate ": the intervals agree and the fit panel opens.
    const StaggeredTrapezoidOption2 again =
        std::get<StaggeredTrapezoidOption2>(staggeredTrapezoidalOption2(fields, 10, 3.33, 12));
    EXPECT_EQ(again.topWidthCm.text, "67.84");
    EXPECT_EQ(again.bottomWidthCm.text, "50.88");
    const StaggeredSecondCalculation agreed =
        accepted(staggeredSecondCalculation(trapezoidal(67.84, 50.88, 60), again.fitIntervalM.text));
    EXPECT_EQ(agreed.design.horizontalInterval.text, "2.5");
    EXPECT_EQ(agreed.design.trenchLength.text, "2000");
    EXPECT_EQ(agreed.design.earthworkVolume.text, "712.32");
    EXPECT_EQ(agreed.design.surfaceAreaCovered.text, "11.87");
    // Once the intervals agree the fit panel opens, OK is not offered and the status clears.
    EXPECT_TRUE(agreed.fitPanelShown);
    EXPECT_FALSE(agreed.okOffered);
    EXPECT_EQ(agreed.statusLine, "");
}

TEST(StaggeredTrapezoidFit, SecondCalculationStatusTexts) {
    // The design-time holder text never matches an interval.
    const auto shallow = accepted(staggeredSecondCalculation(onSoil(trapezoidal(60, 45, 60), 50), "Label19"));
    EXPECT_TRUE(shallow.okOffered);
    EXPECT_EQ(shallow.statusLine, "PRESS OPTION 2 AGAIN");
    // Soil shallower than the trench, interval agreeing with the holder: the soil text stays.
    const auto soilText = accepted(staggeredSecondCalculation(onSoil(trapezoidal(80, 60, 45), 40), "2.21"));
    EXPECT_EQ(soilText.statusLine, "The soil depth is less then trench depth. Click OK and proceed");
    EXPECT_TRUE(soilText.okOffered);
    // A top of 80 above 70 writes the width text and still opens the fit panel.
    const auto wide = accepted(staggeredSecondCalculation(trapezoidal(80, 60, 45), "2.21"));
    EXPECT_EQ(wide.statusLine, "The proposed trench width is high. Click OK and proceed");
    EXPECT_TRUE(wide.fitPanelShown);
    // An interval below 1.98 replaces the width text.
    const auto narrow = accepted(staggeredSecondCalculation(trapezoidal(), "1.66"));
    EXPECT_EQ(narrow.statusLine, "Horizontal interval constraint. Press Calculate.");
    EXPECT_FALSE(narrow.okOffered);
}

TEST(StaggeredTrapezoidFit, Option2WithNoDivisorIsRefusedWithItsExplanation) {
    // Row spacing 3: the first candidate 71.2 is above 60 and no smaller fraction is allowed.
    const auto tooClose = staggeredTrapezoidalOption2(trapezoidal(), 3, 1.66, 12);
    ASSERT_TRUE(std::holds_alternative<FitOrderRefusal>(tooClose));
    EXPECT_EQ(std::get<FitOrderRefusal>(tooClose).text, kNoFitInterval);
    // A soil of exactly 60 cm sets no limit, so the ladder takes no step.
    const auto atSixty = staggeredTrapezoidalOption2(onSoil(trapezoidal(), 60), 10, 1.66, 12);
    ASSERT_TRUE(std::holds_alternative<FitOrderRefusal>(atSixty));
    // A zero current interval is a division by zero.
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(staggeredTrapezoidalOption2(trapezoidal(), 10, 0, 12)));
}

struct OkCase : support::NamedCase<OkCase> {
    double intervalM, rowSpacingM, soilDepthCm;
    const char* top;
    const char* bottom;
    const char* depth;
    const char* status;
};

class StaggeredTrapezoidOk : public testing::TestWithParam<OkCase> {};

// staggeredTrapezoidOk takes top, bottom and depth, then the interval, row spacing and soil depth.
// It scales every dimension by √(spacing/interval): 60·√(10/1.66) = 147.26 and 45 becomes 110.45.
// At 12 m against a 10 m spacing, 60·√(10/12) = 54.77 is further divided by √2 to 38.73.
TEST_P(StaggeredTrapezoidOk, RescalesTowardTheRowSpacing) {
    const OkCase& c = GetParam();
    const OkRescale out =
        accepted(staggeredTrapezoidOk(60, 45, 45, c.intervalM, c.rowSpacingM, c.soilDepthCm));
    EXPECT_EQ(out.width.text, c.top);
    EXPECT_EQ(textOf(out.bottomWidth), c.bottom);
    EXPECT_EQ(out.depth.text, c.depth);
    // Each case expects a status; the soil-depth text replaces "Click on CALCULATE" when the new
    // depth of 29.05 exceeds 20 cm of soil.
    EXPECT_EQ(out.status, std::optional<std::string_view>(c.status));
}

INSTANTIATE_TEST_SUITE_P(
    Staggered, StaggeredTrapezoidOk,
    testing::Values(
        OkCase{"BelowTheSpacing", 1.66, 10, 100, "147.26", "110.45", "110.45",
               "The proposed trench width  exceeds allowed limit. Click on fit to plantation again."},
        // From the spacing up every dimension is divided by √2 as well.
        OkCase{"AboveTheSpacing", 12, 10, 100, "38.73", "29.05", "29.05", "Click on CALCULATE"},
        OkCase{"JustBelowTheSpacing", 9.95, 10, 100, "60.15", "45.11", "45.11",
               "The proposed horizontal interval is less than plantation spacing. Click on calculate."},
        OkCase{"AboveTheSpacingOnShallowSoil", 12, 10, 20, "38.73", "29.05", "29.05",
               "The proposed trench depth exceeds soil depth. Click on fit to plantation again."}),
    support::caseName);

TEST(StaggeredTrapezoidOkRefusals, AZeroIntervalOrANegativeSpacingIsRefused) {
    // The interval divides the spacing under the root, so zero is refused; so is a negative
    // spacing.
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(staggeredTrapezoidOk(60, 45, 45, 0, 10, 100)));
    EXPECT_TRUE(std::holds_alternative<DesignRefusal>(staggeredTrapezoidOk(60, 45, 45, 2, -10, 100)));
}

// --- what the options read ----------------------------------------------------------------------

enum class Option { RectangularOne, RectangularTwo, TrapezoidalOne, TrapezoidalTwo };

// Picks which panel default and which Calculate inputs a case uses.
bool isRectangular(Option o) {
    return o == Option::RectangularOne || o == Option::RectangularTwo;
}

// The option's outcome: a refusal of the numbers, a refusal of the order, or none.
struct OptionOutcome {
    // Set when the option refuses a value it read.
    std::optional<DesignRefusal> refusal;
    // Set when OPTION 2 is refused for its order or for having no fit interval.
    std::optional<FitOrderRefusal> orderRefusal;
};

// Collapses the two result types to one outcome. The generic lambda reads the refusal from either.
// Only a three-alternative result can hold a FitOrderRefusal, and std::get_if on a type the
// variant lacks would not compile, hence the if constexpr.
OptionOutcome outcomeOf(Option o, const FitReader& read, std::optional<double> optionOneCell) {
    OptionOutcome out;
    const auto take = [&](const auto& outcome) {
        using Outcome = std::decay_t<decltype(outcome)>;
        if (const auto* r = std::get_if<DesignRefusal>(&outcome))
            out.refusal = *r;
        if constexpr (std::variant_size_v<Outcome> == 3) {
            if (const auto* r = std::get_if<FitOrderRefusal>(&outcome))
                out.orderRefusal = *r;
        }
    };
    switch (o) {
    case Option::RectangularOne: take(core::staggeredRectangularOption1(read)); break;
    case Option::RectangularTwo: take(core::staggeredRectangularOption2(read, optionOneCell)); break;
    case Option::TrapezoidalOne: take(core::staggeredTrapezoidalOption1(read)); break;
    case Option::TrapezoidalTwo: take(core::staggeredTrapezoidalOption2(read, optionOneCell)); break;
    }
    return out;
}

// The default panel after Calculate (HI 1.42 rectangular, 1.66 trapezoidal).
support::FitTable defaultTable(Option o, double soilDepthCm, double rowSpacingM) {
    // The shown interval is the one Calculate displays for each default panel, 1.42 for the
    // rectangle and 1.66 for the trapezoid.
    return isRectangular(o) ? support::staggeredTable(onSoil(rectangular(), soilDepthCm), rowSpacingM, 1.42)
                            : support::staggeredTable(onSoil(trapezoidal(), soilDepthCm), rowSpacingM, 1.66);
}

using enum Option;
using enum FitInput;

// In the order Calculate reads the panel, then the runoff, the soil and the row spacing.
const std::vector<FitInput> kPanel = {Percentage, Gap,          PlotWidth, PlotLength, Cost,
                                      Slope,      TrenchLength, Runoff,    SoilDepth,  RowSpacing};

// Extra reads are appended because they come after the whole panel in the order the options read.
std::vector<FitInput> panelAnd(std::initializer_list<FitInput> more) {
    std::vector<FitInput> all = kPanel;
    all.insert(all.end(), more);
    return all;
}

struct ReadsCase : support::NamedCase<ReadsCase> {
    Option option;
    double rowSpacingM;
    std::optional<double> optionOneCell;
    std::vector<FitInput> asked; // in order
    bool orderRefused;           // OPTION 2 refused as pressed out of turn, or with no fit interval
};

class StaggeredOptionReads : public testing::TestWithParam<ReadsCase> {};

// Every value the option does not ask for is made "not a number": the option must go through all the
// same (or stop on the order of the options), having asked for exactly the listed values, in order.
TEST_P(StaggeredOptionReads, AsksOnlyForTheValuesItUsesInOrder) {
    // Every input the case does not list is set to "not a number". The option must still finish
    // without a refusal, or stop only on the order of the options. The table's record of reads
    // must equal the list exactly, in order.
    const ReadsCase& c = GetParam();
    support::FitTable t = defaultTable(c.option, 100, c.rowSpacingM);
    // The list names every input a table can hold, so each one not asked for becomes unreadable.
    for (FitInput input :
         {RowSpacing, SoilDepth, Slope, Runoff, Percentage, Width, TopWidth, BottomWidth, Depth, PlotWidth,
          PlotLength, Cost, Gap, TrenchLength, ShownInterval, ShownVolume, ShownTrenchLength})
        if (std::find(c.asked.begin(), c.asked.end(), input) == c.asked.end())
            t.notANumber(input);
    OptionOutcome out;
    // Reading a not-a-number value must not throw; ASSERT_NO_THROW ends the case if it does.
    ASSERT_NO_THROW(out = outcomeOf(c.option, t.reader(), c.optionOneCell));
    // The message is built only when the expectation fails, that is when a refusal is held, so the
    // dereference has a value.
    EXPECT_FALSE(out.refusal) << out.refusal->text();
    EXPECT_EQ(out.orderRefusal.has_value(), c.orderRefused);
    EXPECT_EQ(t.asked(), c.asked);
}

// The trapezoid's OPTION 2 reads no cost and no depth; its top and bottom come where Calculate reads them.
const std::vector<FitInput> kTrapezoidOptionTwo = {Percentage, Gap,          PlotWidth, PlotLength,
                                                   Slope,      TrenchLength, TopWidth,  BottomWidth,
                                                   Runoff,     SoilDepth,    RowSpacing};

// The displayed interval is read last, after the soil and the row spacing.
std::vector<FitInput> withShownInterval(std::vector<FitInput> reads) {
    reads.push_back(ShownInterval);
    return reads;
}

INSTANTIATE_TEST_SUITE_P(
    Staggered, StaggeredOptionReads,
    testing::Values(
        // Rows 10 m apart: the ladder takes k = 4 and writes the free dimension.
        ReadsCase{"RectangularOneLadderWritesTheDepth", RectangularOne, 10, std::nullopt, kPanel, false},
        // Rows 3 m apart: 61.0286 is above 60 with no smaller fraction, so the depth keeps its text.
        ReadsCase{"RectangularOneNoStepReadsTheDepth", RectangularOne, 3, std::nullopt, panelAnd({Depth}),
                  false},
        ReadsCase{"RectangularTwoLadderWritesTheWidth", RectangularTwo, 10, 14, kPanel, false},
        ReadsCase{"RectangularTwoNoStepReadsTheWidth", RectangularTwo, 3, 14, panelAnd({Width}), false},
        // Pressed before OPTION 1: refused once the panel is read, before its ladder.
        ReadsCase{"RectangularTwoOutOfTurn", RectangularTwo, 3, std::nullopt, kPanel, true},
        ReadsCase{"TrapezoidalOneLadderWritesTheDepth", TrapezoidalOne, 10, std::nullopt, kPanel, false},
        ReadsCase{"TrapezoidalOneNoStepReadsDepthAndInterval", TrapezoidalOne, 3, std::nullopt,
                  panelAnd({Depth, ShownInterval}), false},
        ReadsCase{"TrapezoidalTwoReadsNoCostNorDepth", TrapezoidalTwo, 10, 12,
                  withShownInterval(kTrapezoidOptionTwo), false},
        // No divisor fits: refused before the displayed interval is needed.
        ReadsCase{"TrapezoidalTwoNoFitInterval", TrapezoidalTwo, 3, 12, kTrapezoidOptionTwo, true}),
    support::caseName);

// Replays one panel value into StaggeredInputs so Calculate can be run on it. An input Calculate
// does not read fails the test through the default case.
void setInput(StaggeredInputs& in, FitInput input, double x) {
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
    case Gap: in.gapM = x; break;
    case TrenchLength: in.trenchLengthM = x; break;
    case Runoff: in.runoffCm = x; break;
    default: ADD_FAILURE() << "Calculate does not read " << support::inputName(input);
    }
}

struct RefusalCase : support::NamedCase<RefusalCase> {
    Option option;
    FitInput input;
    double value;
    bool refused; // as Calculate refuses the same value; else the option does not read it
};

class StaggeredOptionRefusals : public testing::TestWithParam<RefusalCase> {};

// Sets one input on the default table with an OPTION 1 cell of 14, so OPTION 2 is never refused
// for its order. Where the case expects a refusal, the same value given to designStaggered must
// give an equal DesignRefusal.
TEST_P(StaggeredOptionRefusals, RefuseWhatCalculateRefusesWhereTheyReadIt) {
    const RefusalCase& c = GetParam();
    support::FitTable t = defaultTable(c.option, 100, 10);
    t.set(c.input, c.value);
    const OptionOutcome out = outcomeOf(c.option, t.reader(), 14);
    EXPECT_FALSE(out.orderRefusal);
    if (!c.refused) {
        // For a value the option does not read, or one it writes itself, the option must go
        // through.
        EXPECT_FALSE(out.refusal) << out.refusal->text();
        return;
    }
    ASSERT_TRUE(out.refusal);
    // The replay starts from the section's default inputs, so only the one value differs from an
    // accepted design.
    StaggeredInputs calculate = isRectangular(c.option) ? rectangular() : trapezoidal();
    setInput(calculate, c.input, c.value);
    const auto byCalculate = designStaggered(calculate);
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(byCalculate));
    // The same reason, quantity and field, so the same words on the screen.
    EXPECT_EQ(*out.refusal, std::get<DesignRefusal>(byCalculate)) << out.refusal->text();
}

// The refused rows cover values each option reads. The others show values an option does not read,
// such as the trapezoid's OPTION 2 cost, or writes itself, such as the rectangle's depth, which
// are not held to the rules.
INSTANTIATE_TEST_SUITE_P(
    Staggered, StaggeredOptionRefusals,
    testing::Values(RefusalCase{"TrapezoidalOnePercentageBelowZero", TrapezoidalOne, Percentage, -5, true},
                    RefusalCase{"RectangularOneTrenchLengthBelowZero", RectangularOne, TrenchLength, -2,
                                true},
                    RefusalCase{"RectangularOneGapZero", RectangularOne, Gap, 0, true},
                    RefusalCase{"RectangularTwoCostBelowZero", RectangularTwo, Cost, -100, true},
                    RefusalCase{"RectangularTwoSlopeBelowZero", RectangularTwo, Slope, -5, true},
                    RefusalCase{"TrapezoidalTwoTopBelowZero", TrapezoidalTwo, TopWidth, -60, true},
                    RefusalCase{"TrapezoidalTwoPlotOfNoWidth", TrapezoidalTwo, PlotWidth, 0, true},
                    RefusalCase{"TrapezoidalOneNoRunoff", TrapezoidalOne, Runoff, 0, true},
                    // Values the option does not read are not held to the rules.
                    RefusalCase{"TrapezoidalTwoReadsNoCost", TrapezoidalTwo, Cost, -100, false},
                    RefusalCase{"TrapezoidalTwoSetsTheDepth", TrapezoidalTwo, Depth, -45, false},
                    RefusalCase{"TrapezoidalOneSetsTopAndBottom", TrapezoidalOne, TopWidth, -70, false},
                    RefusalCase{"RectangularOneFixesTheWidth", RectangularOne, Width, 0, false},
                    RefusalCase{"RectangularOneLadderWritesTheDepth", RectangularOne, Depth, -1, false},
                    RefusalCase{"RectangularTwoSetsTheDepth", RectangularTwo, Depth, 0, false}),
    support::caseName);

} // namespace
