/*
 * Tests the trench redesign flow: checkRedesign reads the chosen specification and desired value,
 * redesignEndsEarly stops on the value alone, and redesignDepth, redesignDepthAndWidth and
 * redesignCost resize a design from the inputs of an earlier Calculate. Two builders give the
 * rectangular and trapezoidal defaults, and small lambdas copy them with one input changed. Sizing
 * cases go through expectOutcome, which compares four field texts, the message title and focus,
 * and the status line. The sizers return either an outcome or a DesignRefusal; accepted turns the
 * result into a RedesignOutcome, and the last test checks the refusals.
 */
#include "core/designers/continuous_redesign.h"

#include "tests/support/design_outcomes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace core;

namespace {

using support::accepted;
using support::textOf;

// The default rectangular example after Calculate: runoff 7.12, W 45, D 45, P 100, soil 100, plot
// 100 m by 100 m, surface area covered 15.85, earthwork cost 42782.
RedesignInputs rectangularDefault(double desired) {
    RedesignInputs in;
    in.section = TrenchSection::Rectangular;
    in.desired = desired;
    in.surfaceAreaCovered = 15.85;
    in.widthCm = 45;
    in.depthCm = 45;
    in.percentage = 100;
    in.soilDepthCm = 100;
    in.runoffCm = 7.12;
    // The three flags mark blank width entries; the trapezoidal builder flips them, and the cost
    // cases with a pattern that does not fit the section expect no change at all.
    in.empty = {false, true, true};
    in.costPerHectareRs = 42782;
    in.plotWidthM = 100;
    in.plotLengthM = 100;
    return in;
}

// The default trapezoidal example: top 60, bottom 45, surface area covered 15.81, cost 42696.
RedesignInputs trapezoidalDefault(double desired) {
    // Runoff, percentage, soil and plot stay as in the rectangle; the width is cleared so only top
    // and bottom widths describe the section.
    RedesignInputs in = rectangularDefault(desired);
    in.section = TrenchSection::Trapezoidal;
    in.widthCm = 0;
    in.topWidthCm = 60;
    in.bottomWidthCm = 45;
    in.surfaceAreaCovered = 15.81;
    in.empty = {true, false, false};
    in.costPerHectareRs = 42696;
    return in;
}

// What a case expects: field texts ("-" for kept), the message title ("" for none), whether the
// status line asks for Calculate.
struct Expected {
    // The defaults describe an outcome that changes nothing, so each case spells out only what
    // differs.
    const char *width = "-", *bottom = "-", *depth = "-", *percentage = "-";
    const char* title = "";
    bool clickCalculate = false;
};

void expectOutcome(const char* name, const RedesignOutcome& out, const Expected& e) {
    EXPECT_EQ(textOf(out.fields.width), e.width) << name;
    EXPECT_EQ(textOf(out.fields.bottomWidth), e.bottom) << name;
    EXPECT_EQ(textOf(out.fields.depth), e.depth) << name;
    EXPECT_EQ(textOf(out.fields.percentage), e.percentage) << name;
    EXPECT_EQ(out.message ? std::string(out.message->title) : "", e.title) << name;
    if (out.message) {
        // Every case expects any message to focus the desired-value entry.
        EXPECT_EQ(out.message->focus, RedesignField::DesiredValue) << name;
    }
    // Only the exact status "Click Calculate" counts; any other status, or none, must go with
    // clickCalculate false.
    EXPECT_EQ(out.statusLine == std::optional<std::string_view>("Click Calculate"), e.clickCalculate) << name;
}

} // namespace

// The list is matched exactly and read before the value, so "depth" or "Depth " stops silently
// even with junk in the value. With "Select", an empty value gives the general prompt, a positive
// number asks for the choice, zero or below stops silently, and text that is not a number gets its
// own result. Surrounding blanks still parse (" 5 " gives 5), but blanks alone and a decimal comma
// do not.
TEST(RedesignChecks, ValueAndChoiceInOrder) {
    using P = Prompt<RedesignField>;
    const P noInformation{"You have not submitted any information. ", "SUBMIT INFORMATION",
                          RedesignField::DesiredValue};
    const P noValue{"You have not submitted the desired value. Furnish value and proceed.",
                    "SUBMIT INFORMATION", RedesignField::DesiredValue};
    const P noChoice{"You have not selected the desired specification. Select specification and proceed.",
                     "SUBMIT INFORMATION", RedesignField::Choice};
    const struct {
        const char* list;
        const char* value;
        RedesignCheck expected;
    } cases[] = {
        {"Select", "", noInformation},
        {"Depth", "", noValue},
        {"Cost", "", noValue},
        {"typed text", "", noValue},
        {"Select", "20", noChoice},
        {"Select", "0", SilentStop{}},
        {"Select", "-3", SilentStop{}},
        {"Select", "x", RedesignValueNotANumber{}},
        {"depth", "x", SilentStop{}}, // no entry: the value is not even read
        {"Depth ", "20", SilentStop{}},
        {"Depth", "20", RedesignRequest{RedesignChoice::Depth, 20}},
        {"Depth & Width", " 5 ", RedesignRequest{RedesignChoice::DepthAndWidth, 5}},
        {"Cost", "30000", RedesignRequest{RedesignChoice::Cost, 30000}},
        {"Cost", "1,5", RedesignValueNotANumber{}},
        {"Depth", " ", RedesignValueNotANumber{}}, // blanks are not empty
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkRedesign(c.list, c.value), c.expected) << c.list << " / " << c.value;
}

// Depth choices refuse a share above 100 with the surface-area message; zero or below ends with an
// empty outcome. Cost ends empty at 100 or below, while Depth goes on at exactly 100. A nullopt
// means the caller carries on to sizing.
TEST(RedesignEndsEarly, OnTheDesiredValueAlone) {
    const auto surfaceOver100 = redesignEndsEarly({RedesignChoice::Depth, 100.5});
    ASSERT_TRUE(surfaceOver100 && surfaceOver100->message);
    EXPECT_EQ(surfaceOver100->message->title, "SURFACE AREA CONSTRAINT.");
    EXPECT_EQ(surfaceOver100->message->text,
              "The proposed surface area is more then 100% can not be obtained.");
    EXPECT_EQ(surfaceOver100->message->focus, RedesignField::DesiredValue);
    EXPECT_EQ(redesignEndsEarly({RedesignChoice::DepthAndWidth, 101}), surfaceOver100);
    // Nothing happens: no message, no field, no status.
    EXPECT_EQ(redesignEndsEarly({RedesignChoice::Depth, 0}), RedesignOutcome{});
    EXPECT_EQ(redesignEndsEarly({RedesignChoice::DepthAndWidth, -1}), RedesignOutcome{});
    EXPECT_EQ(redesignEndsEarly({RedesignChoice::Cost, 100}), RedesignOutcome{});
    EXPECT_EQ(redesignEndsEarly({RedesignChoice::Cost, -500}), RedesignOutcome{});
    // The branch goes on.
    EXPECT_EQ(redesignEndsEarly({RedesignChoice::Depth, 100}), std::nullopt);
    EXPECT_EQ(redesignEndsEarly({RedesignChoice::Depth, 0.01}), std::nullopt);
    EXPECT_EQ(redesignEndsEarly({RedesignChoice::Cost, 100.01}), std::nullopt);
}

// The factor is covered over desired: 15.85 / 20 = 0.7925 and 15.85 / 10 = 1.585. A desired 100
// gives exactly 0, not 0.1585, hence EXPECT_EQ there.
TEST(SurfaceShareFactor, IsTheCoveredOverTheDesiredShareAndZeroAtHundred) {
    EXPECT_DOUBLE_EQ(surfaceShareFactor(20, 15.85), 0.7925);
    EXPECT_DOUBLE_EQ(surfaceShareFactor(10, 15.85), 1.585);
    EXPECT_DOUBLE_EQ(surfaceShareFactor(15.85, 15.85), 1);
    EXPECT_EQ(surfaceShareFactor(100, 15.85), 0);
}

TEST(RedesignDepth, WorkedExamplesAndConstraints) {
    // The comma operator sets the soil depth on the by-value copy and returns it, leaving the
    // default untouched.
    const auto soil = [](RedesignInputs in, double s) { return in.soilDepthCm = s, in; };
    const struct {
        const char* name;
        RedesignInputs in;
        Expected e;
    } cases[] = {
        {"20: depth 35.66, interval 2.25",
         rectangularDefault(20),
         {.depth = "35.66", .clickCalculate = true}},
        {"25: interval 1.8", rectangularDefault(25), {.title = "DEPTH CONSTRAINT"}},
        {"100: interval 0", rectangularDefault(100), {.title = "DEPTH CONSTRAINT"}},
        {"10: depth 71.33 below a soil of 60",
         soil(rectangularDefault(10), 60),
         {.title = "DEPTH CONSTRAINT"}},
        {"20: depth right at the soil changes nothing", soil(rectangularDefault(20), 35.66), {}},
        {"trapezoid 20: the mean width sizes",
         trapezoidalDefault(20),
         {.depth = "35.57", .clickCalculate = true}},
    };
    for (const auto& c : cases)
        expectOutcome(c.name, accepted(redesignDepth(c.in)), c.e);
    // Expected compares titles only, so the message text is checked once here.
    const RedesignOutcome constraint = accepted(redesignDepth(rectangularDefault(25)));
    ASSERT_TRUE(constraint.message);
    EXPECT_EQ(constraint.message->text, "The proposed surface area can not be obtained by modifying depth "
                                        "alone. Modify runoff then try again.");
}

TEST(RedesignDepthAndWidth, WorkedExamplesAndConstraints) {
    // By the case name, the resized bottom width comes to 62.3 against a limit of 60.
    RedesignInputs wideBottom = trapezoidalDefault(13);
    wideBottom.topWidthCm = 62;
    wideBottom.bottomWidthCm = 58;
    wideBottom.depthCm = 30;
    wideBottom.surfaceAreaCovered = 15;
    const struct {
        const char* name;
        RedesignInputs in;
        Expected e;
    } cases[] = {
        {"20: width 40.06, depth 35.66",
         rectangularDefault(20),
         {.width = "40.06", .depth = "35.66", .clickCalculate = true}},
        {"5: width 80.12, depth 142.65", rectangularDefault(5), {.title = "DEPTH AND WIDTH CONSTRAINT"}},
        {"30: interval 1.09", rectangularDefault(30), {.title = "HORIZONTAL INTERVAL CONSTRAINT"}},
        {"100: interval 0", rectangularDefault(100), {.title = "HORIZONTAL INTERVAL CONSTRAINT"}},
        {"trapezoid 20",
         trapezoidalDefault(20),
         {.width = "53.35", .bottom = "40.01", .depth = "35.57", .clickCalculate = true}},
        {"trapezoid bottom 62.3 above 60", wideBottom, {.title = "DEPTH AND WIDTH CONSTRAINT"}},
    };
    // The expected widths match the old widths times the square root of the factor: 45 × √0.7925 =
    // 40.06, and the trapezoid's 60 and 45 become 53.35 and 40.01, while depth takes the factor
    // itself. A desired 5 needs depth 142.65 and is refused; 30 and 100 fail on the interval
    // instead.
    for (const auto& c : cases)
        expectOutcome(c.name, accepted(redesignDepthAndWidth(c.in)), c.e);
    const RedesignOutcome interval = accepted(redesignDepthAndWidth(rectangularDefault(30)));
    ASSERT_TRUE(interval.message);
    EXPECT_EQ(interval.message->text,
              "The proposed surface area can not be obtained by modifying depth and width.");
    const RedesignOutcome depthAndWidth = accepted(redesignDepthAndWidth(rectangularDefault(5)));
    ASSERT_TRUE(depthAndWidth.message);
    EXPECT_EQ(depthAndWidth.message->text,
              "It is not possible to obtain proposed surface area by modifying depth "
              "and width. Modify runoff then try again.");
}

// Cost sets a working size, 60 by 60 or top 70, bottom 50, depth 60, capped at the soil depth. The
// percentage is desired over current cost: 30000 / 42782 = 70.12 % and 30000 / 42696 = 70.26 %.
// Exactly 100 % is overdesign for the rectangle but is written for the trapezoid; the OVERCOST
// title keeps its trailing blank. With runoff 30 only the size is set.
TEST(RedesignCost, WorkingSizeThenThePercentageThatCostsTheDesiredAmount) {
    const auto withCost = [](RedesignInputs in, double cost) { return in.costPerHectareRs = cost, in; };
    const auto withRunoff = [](RedesignInputs in, double q) { return in.runoffCm = q, in; };
    const auto withSoil = [](RedesignInputs in, double s) { return in.soilDepthCm = s, in; };
    const auto withEmpty = [](RedesignInputs in, EmptyWidthFields e) { return in.empty = e, in; };
    const struct {
        const char* name;
        RedesignInputs in;
        Expected e;
    } cases[] = {
        {"30000: 70.12 within 252.81",
         rectangularDefault(30000),
         {.width = "60", .depth = "60", .percentage = "70.12", .clickCalculate = true}},
        {"50000: overdesign",
         rectangularDefault(50000),
         {.width = "60", .depth = "60", .title = "OVERCOST "}},
        {"exactly 100 % is overdesign",
         withCost(rectangularDefault(50000), 50000),
         {.width = "60", .depth = "60", .title = "OVERCOST "}},
        {"above the limit of 60 %",
         withRunoff(rectangularDefault(30000), 30),
         {.width = "60", .depth = "60"}},
        {"soil 40: depth 40",
         withSoil(rectangularDefault(30000), 40),
         {.width = "60", .depth = "40", .percentage = "70.12", .clickCalculate = true}},
        {"no rectangular design", withEmpty(rectangularDefault(30000), {true, false, true}), {}},
        {"trapezoid 30000: 70.26 within 246.64",
         trapezoidalDefault(30000),
         {.width = "70", .bottom = "50", .depth = "60", .percentage = "70.26", .clickCalculate = true}},
        {"trapezoid at exactly 100 %",
         withCost(trapezoidalDefault(50000), 50000),
         {.width = "70", .bottom = "50", .depth = "60", .percentage = "100", .clickCalculate = true}},
        {"trapezoid above 100 %",
         trapezoidalDefault(50000),
         {.width = "70", .bottom = "50", .depth = "60", .title = "OVERCOST "}},
        {"trapezoid soil 50",
         withSoil(trapezoidalDefault(30000), 50),
         {.width = "70", .bottom = "50", .depth = "50", .percentage = "70.26", .clickCalculate = true}},
        {"no trapezoidal design", withEmpty(trapezoidalDefault(30000), {false, true, true}), {}},
    };
    for (const auto& c : cases) {
        const RedesignOutcome out = accepted(redesignCost(c.in));
        expectOutcome(c.name, out, c.e);
        // Every cost case, even one that changes nothing, must report the first Calculate as
        // shown.
        EXPECT_TRUE(out.firstCalculateShown) << c.name;
    }
    const RedesignOutcome over = accepted(redesignCost(rectangularDefault(50000)));
    ASSERT_TRUE(over.message);
    EXPECT_EQ(over.message->text,
              "This will result in overdesign of the structure please check the data and proceed.");
}

// Each input is reset before the next is zeroed, so a case sees one bad divisor. Cost and plot
// width are refused as not above zero, naming the quantity and, except for cost, the field to
// focus; zero runoff has its own reason with no field, and a negative percentage is refused like
// zero.
TEST(RedesignCost, RefusesWhatItDividesBy) {
    const auto refusal = [](const char* quantity, std::optional<DesignField> field = std::nullopt) {
        return OrRefusal<RedesignOutcome>{
            DesignRefusal{DesignRefusal::Reason::NotAboveZero, quantity, field}};
    };
    const OrRefusal<RedesignOutcome> noRunoff{
        DesignRefusal{DesignRefusal::Reason::NoRunoff, "estimated runoff", std::nullopt}};
    RedesignInputs in = rectangularDefault(30000);
    in.costPerHectareRs = 0;
    EXPECT_EQ(redesignCost(in), refusal("cost per hectare"));
    in = rectangularDefault(30000);
    in.percentage = 0;
    EXPECT_EQ(redesignCost(in), refusal("percentage of runoff to be trapped", DesignField::Percentage));
    in = rectangularDefault(30000);
    in.runoffCm = 0;
    EXPECT_EQ(redesignCost(in), noRunoff);
    in = rectangularDefault(30000);
    in.plotWidthM = 0;
    EXPECT_EQ(redesignCost(in), refusal("plot width", DesignField::PlotWidth));
    // "Depth" divides by the runoff and the percentage as Calculate does.
    in = rectangularDefault(20);
    in.runoffCm = 0;
    EXPECT_EQ(redesignDepth(in), noRunoff);
    in = rectangularDefault(20);
    in.percentage = -1;
    EXPECT_EQ(redesignDepthAndWidth(in),
              refusal("percentage of runoff to be trapped", DesignField::Percentage));
}
