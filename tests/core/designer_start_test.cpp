#include "core/designers/designer_start.h"

#include "core/design_limits.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

std::string gapText(const OrRefusal<DisplayedNumber>& out) {
    if (const auto* refusal = std::get_if<DesignRefusal>(&out))
        return "refused: " + refusal->text();
    return std::get<DisplayedNumber>(out).text;
}

} // namespace

TEST(DesignerStart, SoilDepthOfExactlySixtyReadsJustAbove) {
    EXPECT_EQ(soilDepthLiftedOffSixty(60), "60.0000009");
    EXPECT_EQ(soilDepthLiftedOffSixty(59.99), std::nullopt);
    EXPECT_EQ(soilDepthLiftedOffSixty(60.0000009), std::nullopt); // opening twice lifts once

    EXPECT_EQ(soilDepthRestoredToSixty("60.0000009"), "60");
    EXPECT_EQ(soilDepthRestoredToSixty("60"), std::nullopt);
    EXPECT_EQ(soilDepthRestoredToSixty("deep"), std::nullopt);
}

// The limits that are written as texts: each text must read back as its figure, and the lifted soil
// depth as just deeper than the working depth, or the fit options would still take no step on it.
TEST(DesignerStart, LimitTextsReadAsTheirFigures) {
    using namespace core::limits;
    EXPECT_EQ(num(kWholeRunoffText), kWholeRunoffPct);
    EXPECT_EQ(num(kStartTrenchDepthText), kStartTrenchDepthCm);
    EXPECT_EQ(num(kSoilDepthSixty), kWorkingDepthCm);
    const std::optional<double> lifted = num(kSoilDepthJustAboveSixty);
    ASSERT_TRUE(lifted);
    EXPECT_GT(*lifted, kWorkingDepthCm);
    EXPECT_EQ(soilDepthLiftedOffSixty(kWorkingDepthCm), kSoilDepthJustAboveSixty);
}

TEST(DesignerStart, StartingTrenchDepth) {
    const struct {
        double soilDepth;
        const char* soilDepthText;
        const char* trenchDepth;
    } rows[] = {
        {100, "100", "45"},     {60.0000009, "60.0000009", "45"}, // the lifted soil depth of exactly 60
        {45.01, "45.01", "45"}, {45, "45.0", "45.0"},             // exactly 45 is copied as typed
        {40, "40", "40"},       {30, " 30", " 30"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.soilDepthText);
        EXPECT_EQ(startingTrenchDepthText(row.soilDepth, row.soilDepthText), row.trenchDepth);
    }
}

TEST(DesignerStart, OnlyTheContinuousRectangularDesignerNeedsAPlotWithArea) {
    EXPECT_TRUE(plotCopyNeedsArea(TrenchLayout::Continuous, TrenchSection::Rectangular));
    EXPECT_FALSE(plotCopyNeedsArea(TrenchLayout::Continuous, TrenchSection::Trapezoidal));
    EXPECT_FALSE(plotCopyNeedsArea(TrenchLayout::Staggered, TrenchSection::Rectangular));
    EXPECT_FALSE(plotCopyNeedsArea(TrenchLayout::Staggered, TrenchSection::Trapezoidal));

    EXPECT_TRUE(plotHasArea(100, 100));
    EXPECT_FALSE(plotHasArea(0, 100));
    EXPECT_FALSE(plotHasArea(100, -1));
    EXPECT_FALSE(plotHasArea(-100, -100));
}

TEST(DesignerStart, GapAndTrenchLengthFromThePlantSpacing) {
    const struct {
        double spacing;
        const char* openRectangular;
        const char* openTrapezoidal;
        const char* refresh;
    } rows[] = {
        {8, "2", "2", "2"},
        {6, "2", "1.5", "1.5"},
        {12, "2", "2", "3"},
        {5, "2.5", "2.5", "2.5"},
        {11, "2.2", "2.75", "2.75"},
        {7, "2.33", "1.75", "1.75"}, // the opening rounds to 2 decimals
        {10, "2", "2.5", "2.5"},
        {7.3, "2.43", "1.82", "1.825"}, // 1.825 ties to the even 1.82; REFRESH PAGE keeps it
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "spacing " << row.spacing);
        EXPECT_EQ(gapText(staggeredOpeningGapM(TrenchSection::Rectangular, row.spacing)),
                  row.openRectangular);
        EXPECT_EQ(gapText(staggeredOpeningGapM(TrenchSection::Trapezoidal, row.spacing)),
                  row.openTrapezoidal);
        EXPECT_EQ(gapText(refreshPageGapM(row.spacing)), row.refresh);
    }
    // The value read back is the number of the text written.
    EXPECT_EQ(std::get<DisplayedNumber>(staggeredOpeningGapM(TrenchSection::Rectangular, 7)).value, 2.33);
}
