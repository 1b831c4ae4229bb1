/*
 * Tests the continuous-trench advice steps. They cover the target interval chosen from the
 * row-to-row spacing, which section the empty width fields point to, and scaling a trench toward
 * that target within the soil depth and the width limits. They also cover the share of runoff a
 * trench holds at a spacing, and the working size the runoff route proposes. Each table row is a
 * worked case. Refusals are compared whole, as OrRefusal values.
 */
#include "core/designers/continuous_advice.h"

#include "tests/support/design_outcomes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace core;

namespace {

using support::accepted;
using support::textOf;

} // namespace

// Each spacing edge is checked at its value and just below it, for both advice actions. At 8 the
// dimensions target is 2, yet at 7.99 it jumps to 4. Below 4, both targets equal the spacing
// itself, as 3.99 and 3 show.
TEST(TargetInterval, EachRowOfTheTableAtItsEdges) {
    const struct {
        double rowSpacing;
        double forDimensions;
        double forRunoff;
    } cases[] = {
        {16, 4, 2.67},      {12, 3, 2},      {11.99, 3, 2.4}, {10, 2.5, 2}, {9.99, 2.5, 2.5},
        {8, 2, 2},          {7.99, 4, 2.66}, {6, 3, 2},       {5.99, 3, 3}, {4, 2, 2},
        {3.99, 3.99, 3.99}, {3, 3, 3},       {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(targetIntervalM(AdviceAction::ModifyTrenchDimensions, c.rowSpacing), c.forDimensions)
            << "row spacing " << c.rowSpacing;
        EXPECT_DOUBLE_EQ(targetIntervalM(AdviceAction::ModifyRunoff, c.rowSpacing), c.forRunoff)
            << "row spacing " << c.rowSpacing;
    }
}

// The rows fit one reading. The section is rectangular when the second and third fields are both
// empty, otherwise trapezoidal when the first is empty, otherwise no design is found.
TEST(DesignedSection, ToldByTheEmptyWidthFields) {
    EXPECT_EQ(designedSection({false, true, true}), TrenchSection::Rectangular);
    EXPECT_EQ(designedSection({true, true, true}), TrenchSection::Rectangular);
    EXPECT_EQ(designedSection({true, false, false}), TrenchSection::Trapezoidal);
    EXPECT_EQ(designedSection({true, true, false}), TrenchSection::Trapezoidal);
    EXPECT_EQ(designedSection({false, false, true}), std::nullopt);
    EXPECT_EQ(designedSection({false, false, false}), std::nullopt);
}

// A target above the interval scales width and depth by the square root of target/interval, so the
// cross-section grows by the ratio itself. Row spacing 8 gives target 2, √(2/1.9) ≈ 1.026, and 45
// × 30 becomes 46.17 × 30.78. With row spacing 3 the target is 3, the factor is √(3/1.9) ≈ 1.257,
// and the trench becomes 56.55 × 37.7.
TEST(ModifyTrenchDimensions, ScalesHoldsAtTheSoilOrLeavesTheTrench) {
    // A rectangular trench carries no bottom width, hence the 0.
    const auto rect = [](double w, double d) {
        return TrenchCrossSection{TrenchSection::Rectangular, w, 0, d};
    };
    const auto trap = [](double t, double b, double d) {
        return TrenchCrossSection{TrenchSection::Trapezoidal, t, b, d};
    };
    // There are three soil cases. A scaled depth past the soil is held at the soil and the width
    // grows instead. A scaled depth landing exactly on the soil, or a trench already deeper,
    // leaves every field "-". A trench exactly as deep as the soil keeps its depth and widens by
    // the whole ratio: 30 × 2/1.69 = 35.5.
    const struct {
        const char* name;
        TrenchCrossSection trench;
        double rowSpacing, interval, soil;
        const char *width, *bottom, *depth;
        // This is the field the warning puts the focus on; nullopt where no warning is expected.
        std::optional<AdviceField> warnedField;
    } cases[] = {
        {"interval 1.9 to 2", rect(45, 30), 8, 1.9, 100, "46.17", "-", "30.78", std::nullopt},
        {"row spacing 3, target 3", rect(45, 30), 3, 1.9, 100, "56.55", "-", "37.7", std::nullopt},
        {"scaled depth passes the soil", rect(45, 30), 8, 1.9, 30.5, "46.86", "-", "30.5", std::nullopt},
        {"scaled depth right at the soil", rect(45, 30), 8, 1.9, 30.78, "-", "-", "-", std::nullopt},
        {"trench deeper than the soil", rect(30, 42), 8, 1.77, 40, "-", "-", "-", std::nullopt},
        {"trench as deep as the soil widens by the ratio", rect(30, 40), 8, 1.69, 40, "35.5", "-", "40",
         std::nullopt},
        {"interval of 2 is not scaled", rect(45, 30), 8, 2, 100, "-", "-", "-", std::nullopt},
        {"scaled width above 60", rect(59, 20), 8, 1.66, 100, "64.76", "-", "21.95", AdviceField::Width},
        {"unscaled width above 60 still warned", rect(65, 40), 8, 2.5, 100, "-", "-", "-",
         AdviceField::Width},
        {"width of exactly 60 passes", rect(60, 40), 8, 2.5, 100, "-", "-", "-", std::nullopt},
        {"trapezoid scaled", trap(60, 45, 25), 8, 1.84, 100, "62.55", "46.92", "26.06", std::nullopt},
        {"trapezoid top above 70", trap(69.5, 45, 24), 8, 1.93, 100, "70.75", "45.81", "24.43",
         AdviceField::TopWidth},
        // ratio 2/1.84, k 1.04257: depth 26.06 passes 25.5; widths ratio·X − k·(S − D)
        {"trapezoid held at the soil", trap(60, 45, 25), 8, 1.84, 25.5, "64.7", "48.39", "25.5",
         std::nullopt},
        {"trapezoid top of exactly 70 passes", trap(70, 45, 45), 8, 2.5, 100, "-", "-", "-", std::nullopt},
    };
    // Every accepted case leaves the percentage untouched and asks for Calculate. Only the width
    // limits raise the warning: 60 for a rectangle's width and 70 for a trapezoid's top, each
    // passing at exactly its limit. The warning comes with or without scaling, as 65 at interval
    // 2.5 shows. In the scaled case 59 × 20 at 1.66 becomes 64.76 wide.
    for (const auto& c : cases) {
        const AdviceOutcome out =
            accepted(modifyTrenchDimensions(c.trench, c.rowSpacing, c.interval, c.soil));
        EXPECT_EQ(textOf(out.fields.width), c.width) << c.name;
        EXPECT_EQ(textOf(out.fields.bottomWidth), c.bottom) << c.name;
        EXPECT_EQ(textOf(out.fields.depth), c.depth) << c.name;
        EXPECT_EQ(out.fields.percentage, std::nullopt) << c.name;
        EXPECT_EQ(out.statusLine, std::optional<std::string_view>("Press calculate.")) << c.name;
        // ASSERT ends the test when the presence of a warning differs from the row, so the
        // warning's fields are never read from an empty optional.
        ASSERT_EQ(out.warning.has_value(), c.warnedField.has_value()) << c.name;
        if (out.warning) {
            EXPECT_EQ(out.warning->title, "WARNING");
            EXPECT_EQ(out.warning->text,
                      "Trench width too high. Press calculate and reduce runoff to be harvested "
                      "first and then if required try to adjust trench dimension");
            EXPECT_EQ(out.warning->focus, c.warnedField) << c.name;
        }
    }
}

// Intervals of 0 and −1 are both refused as the horizontal interval, with no field to focus. A
// zero row spacing at interval 1.9 is refused through the target instead.
TEST(ModifyTrenchDimensions, RefusesAnIntervalOrTargetItCannotScaleBy) {
    const TrenchCrossSection trench{TrenchSection::Rectangular, 45, 0, 30};
    EXPECT_EQ(modifyTrenchDimensions(trench, 8, 0, 100),
              (OrRefusal<AdviceOutcome>{
                  DesignRefusal{DesignRefusal::Reason::NotAboveZero, "horizontal interval", std::nullopt}}));
    EXPECT_EQ(modifyTrenchDimensions(trench, 8, -1, 100),
              (OrRefusal<AdviceOutcome>{
                  DesignRefusal{DesignRefusal::Reason::NotAboveZero, "horizontal interval", std::nullopt}}));
    const auto zeroSpacing = modifyTrenchDimensions(trench, 0, 1.9, 100);
    ASSERT_TRUE(std::holds_alternative<DesignRefusal>(zeroSpacing));
    EXPECT_EQ(std::get<DesignRefusal>(zeroSpacing).text(),
              "The target interval (from the row-to-row spacing) must be above zero.");
    // Without scaling nothing divides: a zero row spacing passes.
    EXPECT_TRUE(std::holds_alternative<AdviceOutcome>(modifyTrenchDimensions(trench, 0, 2.5, 100)));
}

// The held volume is the trench line length, plot area over line spacing, times the cross-section
// in m². It is compared with the runoff over the same area. A runoff of 20 cm on a hectare is 2000
// m³, so 1800 m³ is 90 %. The default 7.12 cm is 712 m³, so 1800/712 gives 252.81.
TEST(ShareOfRunoffHeld, WorkedValuesAndRefusals) {
    // 60 × 60 cm trenches 2 m apart on a hectare: 1800 m³ against the runoff.
    EXPECT_EQ(accepted(shareOfRunoffHeld(100, 100, 20, 0.36, 2)).text, "90");
    EXPECT_EQ(accepted(shareOfRunoffHeld(100, 100, 7.12, 0.36, 2)).text, "252.81");
    // A 60 × 40 cm section is 0.24 m², and 1200/712 gives 168.54.
    EXPECT_EQ(accepted(shareOfRunoffHeld(100, 100, 7.12, 0.24, 2)).text, "168.54");
    // At a spacing of 2.05, 10000/2.05 × 0.36 ≈ 1756.1 m³, which is 246.64 % of 712.
    EXPECT_EQ(accepted(shareOfRunoffHeld(100, 100, 7.12, 0.36, 2.05)).text, "246.64");
    // The plot's shape does not matter, only its area.
    EXPECT_EQ(accepted(shareOfRunoffHeld(50, 200, 20, 0.36, 2)).text, "90");
    // Each row breaks one argument. Only the plot sides carry a field to focus. Zero runoff has
    // its own reason, NoRunoff, rather than NotAboveZero.
    const struct {
        double pw, pl, q, t;
        DesignRefusal refusal;
    } refused[] = {
        {0, 100, 20, 2, {DesignRefusal::Reason::NotAboveZero, "plot width", DesignField::PlotWidth}},
        {100, -5, 20, 2, {DesignRefusal::Reason::NotAboveZero, "plot length", DesignField::PlotLength}},
        {100, 100, 0, 2, {DesignRefusal::Reason::NoRunoff, "estimated runoff", std::nullopt}},
        {100,
         100,
         20,
         0,
         {DesignRefusal::Reason::NotAboveZero, "interval between trench lines", std::nullopt}},
    };
    for (const auto& r : refused)
        EXPECT_EQ(shareOfRunoffHeld(r.pw, r.pl, r.q, 0.36, r.t), (OrRefusal<DisplayedNumber>{r.refusal}))
            << r.refusal.quantity;
}

// The runoff route sets the trench to a working size: 60 wide and 60 deep for a rectangle, or 70
// top and 50 bottom for a trapezoid, with the depth cut to the soil. It then works out the share
// held at row spacing 8, whose ModifyRunoff target is 2. A 0.36 m² section 2 m apart gives the
// 252.81 seen before. A 70/50 trapezoid also averages 60, so it gives the same figure.
TEST(ModifyRunoff, WorkingSizeAndItsShareForEachDesign) {
    const EmptyWidthFields rectangular{false, true, true};
    const EmptyWidthFields trapezoidal{true, false, false};
    const EmptyWidthFields neither{false, false, true};
    const struct {
        const char* name;
        EmptyWidthFields empty;
        double soil, runoff;
        const char *width, *bottom, *depth, *percentage;
        bool through;
    } cases[] = {
        {"rectangular, runoff 20", rectangular, 100, 20, "60", "-", "60", "90", true},
        {"rectangular, default runoff", rectangular, 100, 7.12, "60", "-", "60", "252.81", true},
        {"rectangular, soil 40", rectangular, 40, 7.12, "60", "-", "40", "168.54", true},
        {"soil depth as text", rectangular, 45.5, 7.12, "60", "-", "45.5", "-", true},
        {"soil just above 60", rectangular, 60.0000009, 7.12, "60", "-", "60", "252.81", true},
        {"trapezoidal, soil 100", trapezoidal, 100, 7.12, "70", "50", "60", "252.81", true},
        {"trapezoidal, soil 50", trapezoidal, 50, 7.12, "70", "50", "50", "-", true},
        {"neither design, deep soil", neither, 100, 7.12, "-", "-", "60", "-", false},
        {"neither design, shallow soil", neither, 40, 7.12, "-", "-", "-", "-", false},
    };
    // With no design found, a deep soil still yields a depth of 60 but a shallow soil yields
    // nothing. In both cases neither the percentage nor the status line is set.
    for (const auto& c : cases) {
        RunoffModificationInputs in;
        in.empty = c.empty;
        in.rowSpacingM = 8;
        in.soilDepthCm = c.soil;
        in.plotWidthM = 100;
        in.plotLengthM = 100;
        in.runoffCm = c.runoff;
        const AdviceOutcome out = accepted(modifyRunoff(in));
        EXPECT_EQ(textOf(out.fields.width), c.width) << c.name;
        EXPECT_EQ(textOf(out.fields.bottomWidth), c.bottom) << c.name;
        EXPECT_EQ(textOf(out.fields.depth), c.depth) << c.name;
        // A "-" percentage means the share is not compared; the presence check below still applies
        // to it.
        if (std::string(c.percentage) != "-") {
            EXPECT_EQ(textOf(out.fields.percentage), c.percentage) << c.name;
        }
        EXPECT_EQ(out.fields.percentage.has_value(), c.through) << c.name;
        EXPECT_EQ(out.statusLine.has_value(), c.through) << c.name;
        EXPECT_EQ(out.warning, std::nullopt) << c.name;
    }
}

// Zero runoff would divide the share, so it is refused as the estimated runoff, with no field to
// focus, when the fields point to a rectangle.
TEST(ModifyRunoff, RefusesWhatDividesTheShare) {
    RunoffModificationInputs in;
    in.empty = {false, true, true};
    in.rowSpacingM = 8;
    in.soilDepthCm = 100;
    in.plotWidthM = 100;
    in.plotLengthM = 100;
    in.runoffCm = 0;
    EXPECT_EQ(modifyRunoff(in), (OrRefusal<AdviceOutcome>{DesignRefusal{DesignRefusal::Reason::NoRunoff,
                                                                        "estimated runoff", std::nullopt}}));
    // With no design there is no share to work out, so nothing is refused.
    in.empty = {false, false, false};
    EXPECT_TRUE(std::holds_alternative<AdviceOutcome>(modifyRunoff(in)));
}
