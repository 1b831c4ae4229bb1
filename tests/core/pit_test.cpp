/*
 * Tests the pit earthwork estimate in two stages. checkPitInputs turns the nine field texts into
 * PitInputs, or stops at the first problem it finds. estimatePits turns PitInputs into the labels
 * shown, or names why no figure can be given. The estimate cases change one value at a time from a
 * default window through with. Outcomes are variants compared whole, so a case fails if the wrong
 * alternative, divisor or field is named. Shown reduces the labels to the ones every case checks,
 * with the depth note kept only as present or absent.
 */
#include "core/pit.h"

#include <gtest/gtest.h>

#include <string>

using core::checkPitInputs;
using core::estimatePits;
using core::kPitDepthNote;
using core::Negative;
using core::NotANumber;
using core::PitCheck;
using core::PitDivisor;
using core::PitEstimate;
using core::PitField;
using core::PitInputs;
using core::PitInputTooLarge;
using core::PitLabels;
using core::PitNotFinite;
using core::PitOutcome;
using core::PitStop;
using core::PitTexts;
using core::PitZeroDivisor;

namespace {

// The window's defaults: spacings 8 by 8, soil 100 cm, pits 60 x 60 x 60 cm at 100 Rs/m³, plot
// 100 m by 100 m.
PitInputs defaults() {
    // These values match the texts Fields starts from, so the "defaults pass" check expects
    // exactly this struct. Designated initializers must follow the member order of PitInputs.
    return {.rowSpacingM = 8,
            .plantSpacingM = 8,
            .soilDepthCm = 100,
            .pitLengthCm = 60,
            .pitWidthCm = 60,
            .pitDepthCm = 60,
            .earthworkCostRsPerM3 = 100,
            .plotLengthM = 100,
            .plotWidthM = 100};
}

// The change is applied to a copy of the defaults, so each row states only what it varies.
template <typename Change> PitInputs with(Change change) {
    PitInputs in = defaults();
    change(in);
    return in;
}

// The labels of the results list and of the per-hectare lines, the ones every case checks.
struct Shown {
    // Only the result-list and per-hectare labels are compared here. The drawing labels of the
    // inputs are checked in their own test.
    std::string totalPits, volumePerPit, totalVolume, cost, effectiveDepth, pitsPerHectare, costPerHectare;
    bool note;
    // Defaulted equality compares every member for EXPECT_EQ, and the operator<< below prints both
    // sides when a case fails.
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << "pits " << s.totalPits << ", per pit " << s.volumePerPit << ", volume " << s.totalVolume
              << ", cost " << s.cost << ", depth " << s.effectiveDepth << ", pits/ha " << s.pitsPerHectare
              << ", cost/ha " << s.costPerHectare << ", note " << s.note;
}

// The exact note text is checked once, in the drawing-label test, so here it only counts as
// present or absent.
Shown shownOf(const PitLabels& l) {
    return {.totalPits = l.totalPits,
            .volumePerPit = l.volumePerPit,
            .totalVolume = l.totalVolume,
            .cost = l.cost,
            .effectiveDepth = l.effectiveDepth,
            .pitsPerHectare = l.pitsPerHectare,
            .costPerHectare = l.costPerHectare,
            .note = !l.depthNote.empty()};
}

} // namespace

// Traced on the defaults: 100 / 8 = 12.5 rows and 12.5 pits a row each round to the even 12,
// giving 144 pits. Each pit is 0.6 × 0.6 × 0.6 = 0.216 m³, and 144 × 0.216 = 31.104 is shown as
// 31.1. The cost is 144 × 0.216 × 100 = 3110.4. The per-hectare lines are the totals divided by
// the plot area in hectares: with width 50, 72 / 0.5 = 144. With length 108, 3628.8 / 1.08 = 3360.
TEST(PitEstimate, WorkedExamples) {
    const struct {
        const char* what;
        PitInputs in;
        Shown expected;
    } rows[] = {
        {"defaults: 12.5 rows and pits round to the even 12",
         defaults(),
         {.totalPits = "144",
          .volumePerPit = "0.216",
          .totalVolume = "31.1",
          .cost = "3110.4",
          .effectiveDepth = "60",
          .pitsPerHectare = "144",
          .costPerHectare = "3110.4",
          .note = false}},
        {"spacing 6 by 6: 100/6 rounds to 17",
         with([](PitInputs& i) { i.rowSpacingM = i.plantSpacingM = 6; }),
         {.totalPits = "289",
          .volumePerPit = "0.216",
          .totalVolume = "62.42",
          .cost = "6242.4",
          .effectiveDepth = "60",
          .pitsPerHectare = "289",
          .costPerHectare = "6242.4",
          .note = false}},
        {"soil 50 cm under a 60 cm pit: the soil depth is dug",
         with([](PitInputs& i) { i.soilDepthCm = 50; }),
         {.totalPits = "144",
          .volumePerPit = "0.18",
          .totalVolume = "25.92",
          .cost = "2592",
          .effectiveDepth = "50",
          .pitsPerHectare = "144",
          .costPerHectare = "2592",
          .note = true}},
        {"soil as deep as the pit: no note",
         with([](PitInputs& i) { i.soilDepthCm = 60; }),
         {.totalPits = "144",
          .volumePerPit = "0.216",
          .totalVolume = "31.1",
          .cost = "3110.4",
          .effectiveDepth = "60",
          .pitsPerHectare = "144",
          .costPerHectare = "3110.4",
          .note = false}},
        {"plot 100 m by 50 m: 6.25 pits a row",
         with([](PitInputs& i) { i.plotWidthM = 50; }),
         {.totalPits = "72",
          .volumePerPit = "0.216",
          .totalVolume = "15.55",
          .cost = "1555.2",
          .effectiveDepth = "60",
          .pitsPerHectare = "144",
          .costPerHectare = "3110.4",
          .note = false}},
        {"13.5 rows round up to 14",
         with([](PitInputs& i) { i.plotLengthM = 108; }),
         {.totalPits = "168",
          .volumePerPit = "0.216",
          .totalVolume = "36.29",
          .cost = "3628.8",
          .effectiveDepth = "60",
          .pitsPerHectare = "156",
          .costPerHectare = "3360",
          .note = false}},
        // 33 x 33 x 33 cm is 0.035937 m³, kept as 0.03594: the totals use the 5-decimal value.
        {"totals from the 5-decimal volume per pit",
         with([](PitInputs& i) { i.pitLengthCm = i.pitWidthCm = i.pitDepthCm = 33; }),
         {.totalPits = "144",
          .volumePerPit = "0.036",
          .totalVolume = "5.18",
          .cost = "517.54",
          .effectiveDepth = "33",
          .pitsPerHectare = "144",
          .costPerHectare = "517.54",
          .note = false}},
        // One pit costs 7.199928 Rs, shown 7.2: per hectare is 720, not 719.99.
        {"cost per hectare from the shown cost",
         with([](PitInputs& i) {
             // 10 m / 8 m is 1.25, which rounds to 1 each way, so the plot holds a single pit. Its
             // area of 0.01 ha multiplies the shown 7.2 up to 720.
             i.plotLengthM = i.plotWidthM = 10;
             i.earthworkCostRsPerM3 = 33.333;
         }),
         {.totalPits = "1",
          .volumePerPit = "0.216",
          .totalVolume = "0.22",
          .cost = "7.2",
          .effectiveDepth = "60",
          .pitsPerHectare = "100",
          .costPerHectare = "720",
          .note = false}},
        {"negative sizes are not checked, only computed",
         with([](PitInputs& i) { i.plotWidthM = -100; }),
         {.totalPits = "-144",
          .volumePerPit = "0.216",
          .totalVolume = "-31.1",
          .cost = "-3110.4",
          .effectiveDepth = "60",
          .pitsPerHectare = "144",
          .costPerHectare = "3110.4",
          .note = false}},
    };
    // Any outcome other than a PitEstimate stops the row at once, before its labels are read.
    for (const auto& r : rows) {
        const PitOutcome out = estimatePits(r.in);
        const auto* got = std::get_if<PitEstimate>(&out);
        ASSERT_NE(got, nullptr) << r.what;
        EXPECT_EQ(shownOf(got->labels), r.expected) << r.what;
    }
}

// Inputs on the drawing are rounded to 2 decimals, ties to even: 8.125 gives 8.12 and 7.555 gives
// 7.56. 59.999, 100.004 and 99.995 round to whole numbers and are written without trailing zeros.
// Soil of 45.5 cm under a 60 cm pit makes the soil depth the effective depth and sets the note.
TEST(PitEstimate, DrawingLabelsShowInputsToTwoDecimalsAndTheNoteText) {
    const PitOutcome out = estimatePits({.rowSpacingM = 8.125,
                                         .plantSpacingM = 7.555,
                                         .soilDepthCm = 45.5,
                                         .pitLengthCm = 60,
                                         .pitWidthCm = 59.999,
                                         .pitDepthCm = 60,
                                         .earthworkCostRsPerM3 = 100,
                                         .plotLengthM = 100.004,
                                         .plotWidthM = 99.995});
    const PitLabels& l = std::get<PitEstimate>(out).labels;
    EXPECT_EQ(l.rowSpacing, "8.12"); // tie to the even digit
    EXPECT_EQ(l.plantSpacing, "7.56");
    EXPECT_EQ(l.pitWidth, "60");
    EXPECT_EQ(l.plotLength, "100");
    EXPECT_EQ(l.plotWidth, "100");
    EXPECT_EQ(l.effectiveDepth, "45.5");
    // Comparing with both the exported constant and the literal text means a change to either one
    // fails the test.
    EXPECT_EQ(l.depthNote, kPitDepthNote);
    EXPECT_EQ(l.depthNote, "SOIL DEPTH IS LESS THEN DESIRED PIT DEPTH, HENCE SOIL DEPTH HAS BEEN USED FOR "
                           "COMPUTATION OF EARTH WORK.");
}

// Zero divisors are named by which value is zero. Plant spacing is named ahead of row spacing, and
// -0.0 counts as zero. Two tiny plot sides whose product underflows to 0 name the area rather than
// a side. Inputs that make a figure infinite name that figure by its result-list wording.
TEST(PitEstimate, ZeroDivisorsAndOverflowsAreNamed) {
    const struct {
        const char* what;
        PitInputs in;
        PitOutcome expected;
    } rows[] = {
        {"plant spacing 0", with([](PitInputs& i) { i.plantSpacingM = 0; }),
         PitZeroDivisor{PitDivisor::PlantSpacing}},
        {"row spacing 0", with([](PitInputs& i) { i.rowSpacingM = -0.0; }),
         PitZeroDivisor{PitDivisor::RowSpacing}},
        {"both spacings 0: plant spacing first",
         with([](PitInputs& i) { i.rowSpacingM = i.plantSpacingM = 0; }),
         PitZeroDivisor{PitDivisor::PlantSpacing}},
        {"plot length 0: the side is named", with([](PitInputs& i) { i.plotLengthM = 0; }),
         PitZeroDivisor{PitDivisor::PlotLength}},
        {"plot width 0: the side is named", with([](PitInputs& i) { i.plotWidthM = 0; }),
         PitZeroDivisor{PitDivisor::PlotWidth}},
        {"plot sides whose product underflows to 0",
         with([](PitInputs& i) { i.plotLengthM = i.plotWidthM = 1e-200; }),
         PitZeroDivisor{PitDivisor::PlotArea}},
        {"tiny spacing overflows the count", with([](PitInputs& i) { i.plantSpacingM = 1e-310; }),
         PitNotFinite{"total number of pits"}},
        {"huge pit", with([](PitInputs& i) { i.pitLengthCm = i.pitWidthCm = 1e200; }),
         PitNotFinite{"volume of earthwork per pit"}},
        {"huge cost", with([](PitInputs& i) { i.earthworkCostRsPerM3 = 1e308; }),
         PitNotFinite{"cost of pit digging"}},
        {"huge plot", with([](PitInputs& i) { i.plotLengthM = i.plotWidthM = 1e200; }),
         PitNotFinite{"total number of pits"}},
    };
    for (const auto& r : rows) {
        const PitOutcome got = estimatePits(r.in);
        // PitOutcome has no printer, so == is asserted, and the variant index is printed if the
        // row fails.
        EXPECT_TRUE(got == r.expected) << r.what << ": got alternative " << got.index();
    }
}

TEST(PitEstimate, ATotalThatReadsBackBeyondTheDoubleRangeIsRefused) {
    // The largest double is shown as 1.79769313486232e308, which no double can hold.
    PitInputs in = defaults();
    in.plotWidthM = 1.7976931348623157e308;
    in.plantSpacingM = 1;
    in.plotLengthM = 1;
    in.rowSpacingM = 1;
    // With zero pit sizes the volume and the cost are 0. Only the count is left to fail: one row
    // of 1.797e308 pits is a finite double, but its text does not read back.
    in.pitLengthCm = in.pitWidthCm = in.pitDepthCm = 0;
    EXPECT_TRUE(estimatePits(in) == PitOutcome{PitNotFinite{"total number of pits"}});
}

// A field the drawing shows, rounded to 2 decimals, overflows when it lies within a hair of the
// largest double: the estimate names the field instead of writing a figure it never computed.
TEST(PitEstimate, AFieldWhoseShownValueHasNoTextIsNamed) {
    constexpr double largest = 1.7976931348623157e308;
    const struct {
        const char* what;
        PitInputs in;
        PitOutcome expected;
    } rows[] = {
        {"plot length", with([](PitInputs& i) {
             // A row spacing of 1e10 and a width of 1e-300 keep the computed figures in range.
             // What fails is the plot-length label, rounded to 2 decimals.
             i.rowSpacingM = 1e10;
             i.plotLengthM = largest;
             i.plotWidthM = 1e-300;
         }),
         PitInputTooLarge{PitField::PlotLength}},
        {"pit width", with([](PitInputs& i) {
             i.pitWidthCm = largest;
             i.pitLengthCm = 1e-300;
         }),
         PitInputTooLarge{PitField::PitWidth}},
        {"plant spacing", with([](PitInputs& i) { i.plantSpacingM = largest; }),
         PitInputTooLarge{PitField::PlantSpacing}},
        {"row spacing", with([](PitInputs& i) { i.rowSpacingM = largest; }),
         PitInputTooLarge{PitField::RowSpacing}},
        {"soil depth, dug as the shallower", with([](PitInputs& i) {
             // With both depths at the largest double, the depth that is dug is the soil depth, so
             // soil depth is the field named. Pit sides of 1e-300 keep the volume finite.
             i.soilDepthCm = largest;
             i.pitDepthCm = largest;
             i.pitLengthCm = i.pitWidthCm = 1e-300;
         }),
         PitInputTooLarge{PitField::SoilDepth}},
    };
    for (const auto& r : rows) {
        const PitOutcome got = estimatePits(r.in);
        EXPECT_TRUE(got == r.expected) << r.what << ": got alternative " << got.index();
    }
}

// --- checks ---------------------------------------------------------------------------------------

namespace {

// Holds the nine field texts in PitField order, starting from the texts of defaults(). view copies
// them into the PitTexts that checkPitInputs reads.
struct Fields {
    std::string t[core::kPitFieldCount] = {"8", "8", "100", "60", "60", "60", "100", "100", "100"};
    // Indexing by PitField relies on the enumerators running from 0 in panel order, the same order
    // as the initial texts.
    std::string& operator[](PitField f) { return t[static_cast<int>(f)]; }
    PitTexts view() const {
        PitTexts v;
        for (int i = 0; i < core::kPitFieldCount; ++i)
            v[static_cast<std::size_t>(i)] = t[i];
        return v;
    }
};

template <typename Change> Fields fieldsWith(Change change) {
    Fields f;
    change(f);
    return f;
}

// The expected stop for an empty field carries the field's message, the fixed text "SUBMIT
// INFORMATION" and the field itself.
PitCheck empty(std::string_view message, PitField f) {
    return PitStop{message, "SUBMIT INFORMATION", f};
}

} // namespace

// Clearing a field together with all later ones shows that the first empty field in panel order is
// the one reported, whatever is empty after it.
TEST(PitChecks, EachEmptyFieldHasItsMessageInPanelOrder) {
    const struct {
        PitField field;
        const char* message;
    } rows[] = {
        {PitField::RowSpacing, "PLEASE ENTER ROW TO ROW SPACING."},
        {PitField::PlantSpacing, "PLEASE ENTER PLANT TO PLANT SPACING."},
        {PitField::SoilDepth, "PLEASE ENTER SOIL DEPTH."},
        {PitField::PitLength, "PLEASE ENTER PIT LENGTH."},
        {PitField::PitWidth, "PLEASE ENTER PIT WIDTH."},
        {PitField::PitDepth, "PLEASE ENTER PIT DEPTH."},
        {PitField::EarthworkCost, "PLEASE ENTER COST OF EARTH WORK."},
        {PitField::PlotLength, "PLEASE ENTER PLOT LENGTH."},
        {PitField::PlotWidth, "PLEASE ENTER PLOT WIDTH."},
    };
    for (const auto& r : rows) {
        // This field and every later one empty: this field's message comes.
        Fields f;
        // Clearing from this field onward keeps every earlier field at its default, so nothing
        // before it can stop the check first.
        for (int i = static_cast<int>(r.field); i < core::kPitFieldCount; ++i)
            f.t[i].clear();
        EXPECT_TRUE(checkPitInputs(f.view()) == empty(r.message, r.field)) << r.message;
    }
}

// Emptiness is checked across all fields before any text is read, so a letter text ahead of an
// empty field still yields the empty message. Among non-empty texts, each field is read and then
// sign-checked in order, and the first failure is named. That is why "-8" before "x" names the
// negative row spacing.
TEST(PitChecks, EmptinessComesBeforeNumbersAndNothingElseIsChecked) {
    const struct {
        const char* what;
        Fields fields;
        PitCheck expected;
    } rows[] = {
        {"defaults pass", Fields{}, defaults()},
        {"letters before an empty field: the empty one is named", fieldsWith([](Fields& f) {
             f[PitField::RowSpacing] = "abc";
             f[PitField::PlotWidth] = "";
         }),
         empty("PLEASE ENTER PLOT WIDTH.", PitField::PlotWidth)},
        {"blanks are not empty, and not a number", fieldsWith([](Fields& f) { f[PitField::PitDepth] = " "; }),
         NotANumber<PitField>{PitField::PitDepth}},
        {"the first text that is not a number is named", fieldsWith([](Fields& f) {
             f[PitField::EarthworkCost] = "1,5";
             f[PitField::PlotLength] = "x";
         }),
         NotANumber<PitField>{PitField::EarthworkCost}},
        {"zero passes, minus zero too", fieldsWith([](Fields& f) {
             // "-0" reads as minus zero, which is not below zero, so it passes and equals 0 in the
             // expected PitInputs.
             f[PitField::RowSpacing] = "0";
             f[PitField::SoilDepth] = "-0";
         }),
         with([](PitInputs& i) { i.rowSpacingM = i.soilDepthCm = 0; })},
        {"a negative value is named", fieldsWith([](Fields& f) { f[PitField::EarthworkCost] = "-100"; }),
         Negative<PitField>{PitField::EarthworkCost}},
        {"two negative plot sides are refused although their area is positive", fieldsWith([](Fields& f) {
             f[PitField::PlotLength] = "-100";
             f[PitField::PlotWidth] = "-100";
         }),
         Negative<PitField>{PitField::PlotLength}},
        {"the first field that is not a number or negative is named", fieldsWith([](Fields& f) {
             f[PitField::RowSpacing] = "-8";
             f[PitField::PlantSpacing] = "x";
         }),
         Negative<PitField>{PitField::RowSpacing}},
        {"a tiny negative is still negative",
         fieldsWith([](Fields& f) { f[PitField::PitDepth] = "-1e-300"; }),
         Negative<PitField>{PitField::PitDepth}},
    };
    for (const auto& r : rows)
        EXPECT_TRUE(checkPitInputs(r.fields.view()) == r.expected) << r.what;
}
