/*
 * Checks the runoff estimate and the watershed input checks against fixed tables of expected
 * outcomes, then against a second, independent computation on random inputs. estimateRunoff
 * returns either a RunoffResult with five rounded figures or a RunoffFailure. resultOf folds that
 * into an optional so rows can compare whole results, and describe prints them at full precision
 * when a row fails. checkWatershed takes the six typed texts and yields numbers, a stop message,
 * or a not-above-zero or not-a-number refusal naming a field; the tables pin which of these wins
 * when several inputs are wrong. The random test first checks referenceRound on known ties, then
 * compares results through their displayed text.
 */
#include "core/runoff.h"

#include "core/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

using core::checkWatershed;
using core::estimateRunoff;
using core::NotAboveZero;
using core::NotANumber;
using core::RunoffFailure;
using core::RunoffResult;
using core::SoilClass;
using core::WatershedCheck;
using core::WatershedField;
using core::WatershedNumbers;
using core::WatershedStop;
using core::WatershedTexts;

namespace {

constexpr SoilClass kBlack = SoilClass::BlackSoil;
constexpr SoilClass kOther = SoilClass::OtherSoil;

// Prints every field with %.17g, enough digits to tell any two doubles apart, so a row that fails
// by one bit still shows where; an empty optional prints as nothing.
std::string describe(const std::optional<RunoffResult>& r) {
    if (!r)
        return "nothing";
    char buf[160];
    std::snprintf(buf, sizeof buf, "CN3 %.17g, CN2S %.17g, CN3S %.17g, S %.17g, Q %.17g", r->cn3, r->cn2s,
                  r->cn3s, r->sMm, r->runoffCm);
    return buf;
}

// Keeps the result and drops the failure kind, so a row that expects no result matches any
// RunoffFailure; FailuresNameTheirCause checks the kind itself.
std::optional<RunoffResult> resultOf(const core::RunoffEstimate& e) {
    if (const auto* r = std::get_if<RunoffResult>(&e))
        return *r;
    return std::nullopt;
}

// The five results as their labels would show them.
std::string shown(const std::optional<RunoffResult>& r) {
    if (!r)
        return "nothing";
    // Joined with single blanks, so two results give the same string when their five texts match,
    // even if the doubles differ below the shown digits.
    return core::text(r->cn3) + " " + core::text(r->cn2s) + " " + core::text(r->cn3s) + " " +
           core::text(r->sMm) + " " + core::text(r->runoffCm);
}

} // namespace

// Expected figures are already rounded to two decimals and compared with ==, so the estimate must
// return exactly these doubles. Worked through for the first row: CN3 = 58·e^(0.00673·42) ≈
// 76.946, so 76.95. At slope 5 the term e^(−0.693) is about 0.5, so the slope factor nearly
// vanishes and CN2S stays 58. S = 25400/76.95 − 254 ≈ 76.08. With λ = 0.1, (125 − 7.608)²/(125 +
// 0.9·76.08) ≈ 71.23 mm, shown as 7.12 cm.
TEST(RunoffEstimate, WorkedExamples) {
    // Soil changes only the last figure: other soil uses λ = 0.3 and 0.7·S, so the second row gets
    // (125 − 22.824)²/(125 + 53.256) ≈ 58.57 mm, which is 5.86 cm. A row whose expected value is
    // empty wants no result at all.
    const struct {
        const char* what;
        double p, slope, cn2;
        SoilClass soil;
        std::optional<RunoffResult> expected;
    } rows[] = {
        {"default inputs, black soil", 125, 5, 58, kBlack,
         RunoffResult{.cn3 = 76.95, .cn2s = 58, .cn3s = 76.95, .sMm = 76.08, .runoffCm = 7.12}},
        {"default inputs, other soil", 125, 5, 58, kOther,
         RunoffResult{.cn3 = 76.95, .cn2s = 58, .cn3s = 76.95, .sMm = 76.08, .runoffCm = 5.86}},
        {"P 100, slope 10, CN2 70, black", 100, 10, 70, kBlack,
         RunoffResult{.cn3 = 85.66, .cn2s = 72.61, .cn3s = 87.31, .sMm = 36.92, .runoffCm = 6.96}},
        {"P 100, slope 10, CN2 70, other", 100, 10, 70, kOther,
         RunoffResult{.cn3 = 85.66, .cn2s = 72.61, .cn3s = 87.31, .sMm = 36.92, .runoffCm = 6.28}},
        {"slope 100, black", 125, 100, 58, kBlack,
         RunoffResult{.cn3 = 76.95, .cn2s = 64.32, .cn3s = 81.78, .sMm = 56.59, .runoffCm = 8.1}},
        {"CN2 100, black: no retention", 125, 5, 100, kBlack,
         RunoffResult{.cn3 = 100, .cn2s = 100, .cn3s = 100, .sMm = 0, .runoffCm = 12.5}},
        {"CN2 100, other: no retention", 125, 5, 100, kOther,
         RunoffResult{.cn3 = 100, .cn2s = 100, .cn3s = 100, .sMm = 0, .runoffCm = 12.5}},
        // The initial abstraction λ·S is 7.608 mm on black soil and 22.824 mm on other soil here.
        {"rainfall just above lambda S, black", 10, 5, 58, kBlack,
         RunoffResult{.cn3 = 76.95, .cn2s = 58, .cn3s = 76.95, .sMm = 76.08, .runoffCm = 0.01}},
        {"rainfall below lambda S, other: no runoff", 10, 5, 58, kOther,
         RunoffResult{.cn3 = 76.95, .cn2s = 58, .cn3s = 76.95, .sMm = 76.08, .runoffCm = 0}},
        {"a drizzle, other: no runoff (the formula alone gives 0.97 cm)", 0.1, 5, 58, kOther,
         RunoffResult{.cn3 = 76.95, .cn2s = 58, .cn3s = 76.95, .sMm = 76.08, .runoffCm = 0}},
        {"a drizzle, black: no runoff", 0.1, 5, 58, kBlack,
         RunoffResult{.cn3 = 76.95, .cn2s = 58, .cn3s = 76.95, .sMm = 76.08, .runoffCm = 0}},
        {"rainfall exactly lambda S, black: no runoff", 7.608, 5, 58, kBlack,
         RunoffResult{.cn3 = 76.95, .cn2s = 58, .cn3s = 76.95, .sMm = 76.08, .runoffCm = 0}},
        {"rainfall exactly lambda S, other: no runoff", 22.824, 5, 58, kOther,
         RunoffResult{.cn3 = 76.95, .cn2s = 58, .cn3s = 76.95, .sMm = 76.08, .runoffCm = 0}},
        {"rainfall a hair above lambda S, other", 22.83, 5, 58, kOther,
         RunoffResult{.cn3 = 76.95, .cn2s = 58, .cn3s = 76.95, .sMm = 76.08, .runoffCm = 0}},
        {"rainfall below zero: no runoff", -0.9 * 76.08, 5, 58, kBlack,
         RunoffResult{.cn3 = 76.95, .cn2s = 58, .cn3s = 76.95, .sMm = 76.08, .runoffCm = 0}},
        {"CN2S rounds to 0 on steep land", 125, 100, 0.003, kBlack, std::nullopt},
        {"CN2S rounds to 0 on flat land", 125, 1, 0.006, kOther, std::nullopt},
    };
    // EXPECT_EQ lets every failing row report, not just the first. With CN2 100, S is 0 and all
    // 125 mm runs off. The drizzle on other soil would give (0.1 − 22.824)²/(0.1 + 53.256)/10 ≈
    // 0.97 cm if the sign of P − λ·S went unchecked. At −0.9·76.08 the divisor P + 0.9·S is zero
    // for black soil, so the no-runoff branch must come first. 22.83 mm on other soil leaves about
    // 0.00000005 cm, which rounds to 0.
    for (const auto& r : rows) {
        // The last two rows need CN2S to round to 0.00. CN2 0.003 on slope 100 gives about 0.004.
        // CN2 0.006 on slope 1 has a slope factor of about −0.74, which brings it to about 0.0046.
        // Either way CN3S is 0, so S = 25400/CN3S cannot be formed.
        const std::optional<RunoffResult> got = resultOf(estimateRunoff(r.p, r.slope, r.cn2, r.soil));
        EXPECT_EQ(got, r.expected) << r.what << ": expected " << describe(r.expected) << ", got "
                                   << describe(got);
    }
}

// An estimate without a result names the input at fault: an overflow is the rainfall's, never the
// curve number's.
TEST(RunoffEstimate, FailuresNameTheirCause) {
    // The rainfall rows go down to one that overflows only in a later step. 1.5e154 is fine
    // itself, but squaring P − λ·S gives about 2.25e308, above the largest double of about
    // 1.8e308. The CN2S row fixes the failure kind of the WorkedExamples case. A slope of −1e6
    // makes e^(−13.86·slope/100) = e^138600 overflow, which falls under NotComputable.
    const struct {
        const char* what;
        double p, slope, cn2;
        SoilClass soil;
        RunoffFailure failure;
    } rows[] = {
        {"rainfall 1e300", 1e300, 5, 58, kBlack, RunoffFailure::RainfallTooLarge},
        {"rainfall 1e200", 1e200, 5, 58, kOther, RunoffFailure::RainfallTooLarge},
        {"rainfall 1e160", 1e160, 5, 58, kBlack, RunoffFailure::RainfallTooLarge},
        {"rainfall whose runoff squares past the largest double", 1.5e154, 5, 58, kBlack,
         RunoffFailure::RainfallTooLarge},
        {"largest rainfall, no retention", 1.7976931348623157e308, 5, 100, kOther,
         RunoffFailure::RainfallTooLarge},
        {"CN2S rounds to 0", 125, 100, 0.003, kBlack, RunoffFailure::CurveNumberTooSmall},
        // Beyond what the checks let through: a slope whose exponential overflows.
        {"slope far below 0", 125, -1e6, 58, kBlack, RunoffFailure::NotComputable},
    };
    for (const auto& r : rows) {
        const auto got = estimateRunoff(r.p, r.slope, r.cn2, r.soil);
        // ASSERT ends the test at the first row that yields a result, since std::get on the next
        // line would throw for it.
        ASSERT_TRUE(std::holds_alternative<RunoffFailure>(got))
            << r.what << ": got " << describe(resultOf(got));
        EXPECT_EQ(std::get<RunoffFailure>(got), r.failure) << r.what;
    }
    // Just below the overflow the runoff is computed: about P/10 cm.
    const auto large = resultOf(estimateRunoff(1e150, 5, 58, kBlack));
    // With P = 1e150, P − λ·S is still 1e150 in doubles, so Q = 1e300/1e150/10 = 1e149 cm. The
    // text must print it in full as a 1 followed by 149 zeros.
    ASSERT_TRUE(large.has_value());
    EXPECT_EQ(core::text(large->runoffCm), "1" + std::string(149, '0'));
}

// --- checks ---------------------------------------------------------------------------------------

namespace {

// Preset to values that pass every check; rows and plants at 8 sit inside the 2 to 20 spacing
// range. Each row therefore edits only the fields it is about.
struct Texts {
    std::string rainfall = "125", slope = "5", cn2 = "58", soilDepth = "100", rowSpacing = "8",
                plantSpacing = "8";
    WatershedTexts view() const {
        return {.rainfall = rainfall,
                .slope = slope,
                .cn2 = cn2,
                .soilDepth = soilDepth,
                .rowSpacing = rowSpacing,
                .plantSpacing = plantSpacing};
    }
};

// Takes a plain function pointer, which captureless lambdas convert to; the change is applied to a
// fresh copy of the defaults, so rows never share edits.
Texts with(void (*change)(Texts&)) {
    Texts t;
    change(t);
    return t;
}

// Names which alternative came back: the passing numbers, the stop with its text, title and focus
// field (as its enum value, or none), or the field of a refusal. NotANumber is reached last
// through std::get, which throws bad_variant_access if the check holds anything else.
std::string describe(const WatershedCheck& c) {
    if (const auto* n = std::get_if<WatershedNumbers>(&c))
        return "pass " + std::to_string(n->rainfallMm) + " " + std::to_string(n->slopePercent) + " " +
               std::to_string(n->cn2) + " " + std::to_string(n->soilDepthCm);
    if (const auto* s = std::get_if<WatershedStop>(&c))
        return "stop \"" + std::string(s->text) + "\" / \"" + std::string(s->title) + "\" focus " +
               (s->focus ? std::to_string(static_cast<int>(*s->focus)) : std::string("none"));
    if (const auto* z = std::get_if<NotAboveZero<WatershedField>>(&c))
        return "not above zero in field " + std::to_string(static_cast<int>(z->field));
    return "not a number in field " +
           std::to_string(static_cast<int>(std::get<NotANumber<WatershedField>>(c).field));
}

constexpr const char* kSubmit = "SUBMIT INFORMATION";
// The stops as checkWatershed must return them, with text, title and focus field compared exactly,
// capitals included. Most share the submit title, while the slope limit and the soil and spacing
// warnings carry their own.
const WatershedStop kNothingEntered{"YOU HAVE NOT ENTERED ANY INFORMATION.", kSubmit,
                                    WatershedField::Rainfall};
const WatershedStop kEnterRainfall{"Please enter Rainfall.", kSubmit, WatershedField::Rainfall};
const WatershedStop kEnterSlope{"Please enter Slope.", kSubmit, WatershedField::Slope};
const WatershedStop kSlopeTooHigh{"SLOPE CANNOT BE MORE THEN 100 PERCENT.", "WARNING", WatershedField::Slope};
const WatershedStop kEnterCn2{"Please enter Curve Number or Determine Using Optional Window.", kSubmit,
                              WatershedField::Cn2};
const WatershedStop kCn2TooHigh{"Curve Number can not be more then 100.", kSubmit, WatershedField::Cn2};
const WatershedStop kEnterDepth{"Please enter Depth of Soil.", kSubmit, WatershedField::SoilDepth};
const WatershedStop kShallow{"VERY SHALLOW SOIL DEPTH. NOT RECOMMENDED FOR TRENCHING",
                             "SITE NOT SUITABLE FOR TRENCHING", WatershedField::SoilDepth};
const WatershedStop kRowsWide{"VERY HIGH ROW TO ROW SPACING NOT RECOMMENDED WITH TRENCHING",
                              "CHECK ROW SPACING", WatershedField::RowSpacing};
const WatershedStop kRowsClose{"VERY CLOSE ROW TO ROW SPACING NOT RECOMMENDED WITH TRENCHING",
                               "CHECK ROW SPACING", WatershedField::RowSpacing};
const WatershedStop kPlantsWide{"VERY HIGH PLANT TO PLANT SPACING NOT RECOMMENDED WITH TRENCHING",
                                "CHECK PLANT TO PLANT SPACING", WatershedField::PlantSpacing};
const WatershedStop kPlantsClose{"VERY CLOSE PLANT TO PLANT SPACING NOT RECOMMENDED WITH TRENCHING",
                                 "CHECK PLANT TO PLANT SPACING", WatershedField::PlantSpacing};

// Wraps the refusal in the check variant so rows of type WatershedCheck can hold it directly.
WatershedCheck notANumber(WatershedField f) {
    return NotANumber<WatershedField>{f};
}

} // namespace

// The rows pin the order: all-empty message, rainfall empty, slope empty, slope above 100, CN2
// empty, CN2 above 100, depth empty, depth below 10, rows above 20 or below 2, plants above 20 or
// below 2. A row breaking two checks expects the earlier one. The limits themselves (slope 100,
// CN2 100, depth 10, spacings 2 and 20) pass. The all-empty message comes with the four fields
// empty while the spacings hold values, and blanks or tabs around a number are read past.
TEST(WatershedChecks, FirstFailingCheckDecidesInTableOrder) {
    const struct {
        const char* what;
        Texts texts;
        WatershedCheck expected;
    } rows[] = {
        {"defaults pass", Texts{}, WatershedNumbers{125, 5, 58, 100}},
        {"all four empty, spacings filled",
         with([](Texts& t) { t.rainfall = t.slope = t.cn2 = t.soilDepth = ""; }), kNothingEntered},
        {"rainfall empty", with([](Texts& t) { t.rainfall = ""; }), kEnterRainfall},
        {"rainfall and everything after it bad", with([](Texts& t) {
             // An empty rainfall ends the checks before the out-of-range slope and the unreadable
             // row spacing are looked at.
             t.rainfall = "";
             t.slope = "500";
             t.rowSpacing = "x";
         }),
         kEnterRainfall},
        {"slope empty", with([](Texts& t) { t.slope = ""; }), kEnterSlope},
        {"slope above 100 before CN2 empty", with([](Texts& t) {
             t.slope = "150";
             t.cn2 = "";
         }),
         kSlopeTooHigh},
        {"CN2 empty", with([](Texts& t) { t.cn2 = ""; }), kEnterCn2},
        {"CN2 above 100", with([](Texts& t) { t.cn2 = "100.01"; }), kCn2TooHigh},
        {"soil depth empty", with([](Texts& t) { t.soilDepth = ""; }), kEnterDepth},
        {"soil depth 9.99", with([](Texts& t) { t.soilDepth = "9.99"; }), kShallow},
        {"shallow soil before wide rows", with([](Texts& t) {
             t.soilDepth = "5";
             t.rowSpacing = "25";
         }),
         kShallow},
        {"row spacing 20.01", with([](Texts& t) { t.rowSpacing = "20.01"; }), kRowsWide},
        {"row spacing 1.99", with([](Texts& t) { t.rowSpacing = "1.99"; }), kRowsClose},
        {"row spacing before plant spacing", with([](Texts& t) {
             t.rowSpacing = "1";
             t.plantSpacing = "30";
         }),
         kRowsClose},
        {"plant spacing 20.01", with([](Texts& t) { t.plantSpacing = "20.01"; }), kPlantsWide},
        {"plant spacing 1.99", with([](Texts& t) { t.plantSpacing = "1.99"; }), kPlantsClose},
        {"every limit itself passes", with([](Texts& t) {
             t.slope = "100";
             t.cn2 = "100";
             t.soilDepth = "10";
             t.rowSpacing = "2";
             t.plantSpacing = "20";
         }),
         WatershedNumbers{125, 100, 100, 10}},
        {"spacings of 20 and 2 pass", with([](Texts& t) {
             t.rowSpacing = "20";
             t.plantSpacing = "2";
         }),
         WatershedNumbers{125, 5, 58, 100}},
        {"blanks around numbers are read", with([](Texts& t) { t.rainfall = " 125\t"; }),
         WatershedNumbers{125, 5, 58, 100}},
    };
    // A pass carries rainfall, slope, CN2 and soil depth only; the spacings are checked but not
    // returned.
    for (const auto& r : rows) {
        const WatershedCheck got = checkWatershed(r.texts.view());
        EXPECT_EQ(got, r.expected) << r.what << ": expected " << describe(r.expected) << ", got "
                                   << describe(got);
    }
}

// Zero or below is refused naming the field, in the order of the page, once every message has had
// its turn; a soil depth that low gets the shallow-soil message first.
TEST(WatershedChecks, ZeroOrNegativeInputsAreRefusedNamingTheFieldAfterEveryMessage) {
    const struct {
        const char* what;
        Texts texts;
        WatershedCheck expected;
    } rows[] = {
        {"slope 0", with([](Texts& t) { t.slope = "0"; }),
         NotAboveZero<WatershedField>{WatershedField::Slope}},
        {"negative slope", with([](Texts& t) { t.slope = "-12"; }),
         NotAboveZero<WatershedField>{WatershedField::Slope}},
        {"CN2 0", with([](Texts& t) { t.cn2 = "0"; }), NotAboveZero<WatershedField>{WatershedField::Cn2}},
        {"rainfall 0", with([](Texts& t) { t.rainfall = "0"; }),
         NotAboveZero<WatershedField>{WatershedField::Rainfall}},
        {"negative rainfall", with([](Texts& t) { t.rainfall = "-5"; }),
         NotAboveZero<WatershedField>{WatershedField::Rainfall}},
        {"rainfall and slope 0: the rainfall, first on the page", with([](Texts& t) {
             t.rainfall = "0";
             t.slope = "0";
         }),
         NotAboveZero<WatershedField>{WatershedField::Rainfall}},
        {"soil depth 0: the shallow-soil message", with([](Texts& t) { t.soilDepth = "0"; }), kShallow},
        {"slope 0 with close plants: the message comes first", with([](Texts& t) {
             // Plant spacing 1 is below 2, so the close-plants stop wins, because the refusal of a
             // zero slope only comes after every message.
             t.slope = "0";
             t.plantSpacing = "1";
         }),
         kPlantsClose},
    };
    for (const auto& r : rows) {
        const WatershedCheck got = checkWatershed(r.texts.view());
        EXPECT_EQ(got, r.expected) << r.what << ": expected " << describe(r.expected) << ", got "
                                   << describe(got);
    }
}

// An unreadable field is named only at the first check that needs its value. Slope, CN2 and depth
// are needed by their range checks, but rainfall only by the final above-zero check, so a bad
// rainfall gives way to any later message. Blanks alone are not empty and reach the number check.
// The spacings have no enter-a-value stop, so an empty spacing shows up as not a number.
TEST(WatershedChecks, TextThatIsNotANumberIsNamedWhenACheckFirstNeedsIt) {
    const struct {
        const char* what;
        Texts texts;
        WatershedCheck expected;
    } rows[] = {
        {"letters in the slope", with([](Texts& t) { t.slope = "five"; }), notANumber(WatershedField::Slope)},
        {"blanks only in CN2 (not empty)", with([](Texts& t) { t.cn2 = "   "; }),
         notANumber(WatershedField::Cn2)},
        {"comma in the soil depth", with([](Texts& t) { t.soilDepth = "1,5"; }),
         notANumber(WatershedField::SoilDepth)},
        {"empty row spacing", with([](Texts& t) { t.rowSpacing = ""; }),
         notANumber(WatershedField::RowSpacing)},
        {"empty plant spacing", with([](Texts& t) { t.plantSpacing = ""; }),
         notANumber(WatershedField::PlantSpacing)},
        {"stray sign in the rainfall, read last", with([](Texts& t) { t.rainfall = "-"; }),
         notANumber(WatershedField::Rainfall)},
        {"a bad rainfall does not hide a later message", with([](Texts& t) {
             t.rainfall = "abc";
             t.soilDepth = "5";
         }),
         kShallow},
        {"a bad CN2 does not hide the slope warning", with([](Texts& t) {
             t.slope = "150";
             t.cn2 = "x";
         }),
         kSlopeTooHigh},
        {"a bad slope comes before an empty CN2", with([](Texts& t) {
             // 1e999 lies beyond the double range and is not read as a number; the slope's value
             // is needed for the above-100 check, which comes before the empty-CN2 stop.
             t.slope = "1e999";
             t.cn2 = "";
         }),
         notANumber(WatershedField::Slope)},
    };
    for (const auto& r : rows) {
        const WatershedCheck got = checkWatershed(r.texts.view());
        EXPECT_EQ(got, r.expected) << r.what << ": expected " << describe(r.expected) << ", got "
                                   << describe(got);
    }
}

// --- randomized comparison ------------------------------------------------------------------------

namespace {

// The rounding rule written a second way: read the 15 significant digits printf shows as a whole
// number M with a decimal exponent, so x reads as M * 10^e; cut to n decimals in integer arithmetic,
// ties to the even quotient; parse the result back.
double referenceRound(double x, int n) {
    char buf[64];
    // %.14e gives one digit before the point and 14 after. Worked: 2.675 prints as
    // 2.67500000000000e+00, so M = 267500000000000 and e = 0 − 14 = −14. For n = 2, 12 digits are
    // dropped: q = 267, and the remainder is exactly half of 10^12. 267 is odd, so q becomes 268
    // and 268e-2 parses to 2.68.
    std::snprintf(buf, sizeof buf, "%.14e", x);
    // The sign is set aside, so M and the rounding work on |x| and ties go to the even magnitude
    // either way.
    const bool negative = buf[0] == '-';
    const char* p = buf + (negative ? 1 : 0);
    std::string digits;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits.push_back(*p);
    const int e = std::atoi(p + 1) - 14; // |x| reads as M * 10^e
    // Fifteen digits stay below 10^15, well inside int64, as do the divisors up to 10^15 below.
    const std::int64_t m = std::strtoll(digits.c_str(), nullptr, 10);

    std::int64_t q = m;
    int scale = e; // the result is q * 10^scale
    // Rounds only when x has more than n decimals; otherwise M·10^e already has at most n and goes
    // back unchanged.
    if (e + n < 0) {
        const int drop = -(e + n);
        if (drop > 15) {
            q = 0; // M < 10^15 is below half of 10^drop
        } else {
            std::int64_t divisor = 1;
            for (int i = 0; i < drop; ++i)
                divisor *= 10;
            q = m / divisor;
            const std::int64_t r = m % divisor;
            // Round half to even on the dropped part r: more than half rounds up, and exactly half
            // rounds up only an odd q. For 0.285 at n = 2, q = 28 with a half remainder stays 28.
            if (2 * r > divisor || (2 * r == divisor && q % 2 == 1))
                ++q;
        }
        scale = -n;
    }
    char out[64];
    std::snprintf(out, sizeof out, "%s%" PRId64 "e%d", negative ? "-" : "", q, scale);
    const double v = std::strtod(out, nullptr);
    // −0.001 rounds to q = 0 with the minus kept, which parses as −0; this returns plain 0
    // instead.
    return v == 0 ? 0.0 : v;
}

// The estimate written out once more, straight down the page.
std::optional<RunoffResult> referenceEstimate(double p, double slope, double cn2, SoilClass soil) {
    // λ and the share of S added to P depend on soil: 0.1 and 0.9 for black, 0.3 and 0.7
    // otherwise.
    const double lambda = soil == kBlack ? 0.1 : 0.3;
    const double rest = soil == kBlack ? 0.9 : 0.7;
    RunoffResult r{};
    // CN3 is rounded for its own figure, but the slope step uses the unrounded cn3Full; CN3S, S
    // and the runoff each build on the previous rounded figure.
    const double cn3Full = cn2 * std::exp(0.00673 * (100 - cn2));
    r.cn3 = referenceRound(cn3Full, 2);
    const double factor = 1 - 2 * std::exp(-13.86 * slope / 100);
    r.cn2s = referenceRound(cn2 + (cn3Full - cn2) * (1.0 / 3.0) * factor, 2);
    r.cn3s = referenceRound(r.cn2s * std::exp(0.00673 * (100 - r.cn2s)), 2);
    // A CN3S of 0 would divide 25400 by zero. This gives no result, and any failure of the
    // estimate also shows as nothing, so the two agree there.
    if (r.cn3s == 0)
        return std::nullopt;
    r.sMm = referenceRound(25400 / r.cn3s - 254, 2);
    const double d = p - lambda * r.sMm;
    r.runoffCm = d > 0 ? referenceRound(d * d / (p + rest * r.sMm) / 10, 2) : 0; // no runoff at or below λ·S
    return r;
}

} // namespace

TEST(RunoffEstimate, ReferenceRoundingAgreesOnKnownTies) {
    // Guard the reference itself before trusting it below.
    EXPECT_EQ(referenceRound(2.675, 2), 2.68);
    // Ties are decided on the 15 printed digits, not the binary value: 0.285 goes down to the even
    // 28, 2.675 up to the even 268.
    EXPECT_EQ(referenceRound(0.285, 2), 0.28);
    EXPECT_EQ(referenceRound(12.5, 0), 12);
    EXPECT_EQ(referenceRound(76.0788, 2), 76.08);
    // 0.1 + 0.2 is not exactly 0.3 in doubles, but its 15 printed digits are, so it rounds to 0.3.
    EXPECT_EQ(referenceRound(0.1 + 0.2, 2), 0.3);
    EXPECT_EQ(referenceRound(-0.001, 2), 0);
}

// Compared as the labels show the results: the shown texts are what the rounding rule fixes.
TEST(RunoffEstimate, AgreesWithAStraightRecomputationOnRandomInputs) {
    // A fixed seed draws the same 20000 inputs on every run, so a failure reproduces.
    std::mt19937_64 rng(20240611);
    // Inputs as a person types them: whole numbers or up to two decimals, in the ranges the checks pass.
    const auto typed = [&](double lo, double hi) {
        std::uniform_int_distribution<int> places(0, 2);
        const double step = std::pow(10.0, -places(rng));
        std::uniform_real_distribution<double> u(lo, hi);
        // std::max keeps each input at least one step above zero, since the checks refuse zero.
        // E.g. with two places the step is 0.01, and a draw of 37.456 gives 37.46.
        return std::max(step, std::round(u(rng) / step) * step);
    };
    for (int i = 0; i < 20000; ++i) {
        const double p = typed(0, 600), slope = typed(0, 100), cn2 = typed(0, 100);
        // Soils alternate, so each gets half the draws.
        const SoilClass soil = i % 2 == 0 ? kBlack : kOther;
        const std::string got = shown(resultOf(estimateRunoff(p, slope, cn2, soil)));
        const std::string expected = shown(referenceEstimate(p, slope, cn2, soil));
        // ASSERT stops at the first disagreement and prints the inputs needed to replay it.
        ASSERT_EQ(got, expected) << "P " << p << ", slope " << slope << ", CN2 " << cn2 << ", soil "
                                 << (soil == kBlack ? "black" : "other");
    }
}
