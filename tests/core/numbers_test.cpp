/*
 * Tests the core number routines. text writes a finite double as its shortest plain decimal, with
 * no exponent. num reads back only a plain finite decimal and gives an empty optional otherwise.
 * roundN rounds to a count of decimals, with ties going to the even digit of the decimal that is
 * shown. The round-trip case ties the three together: num of a text, written again, must give the
 * same text, and rounding twice must equal rounding once. Further cases pin the edges: text of a
 * value that is not finite, rounding near the largest double, negative decimal counts, and
 * ASCII-only letter case in a UTF-8 locale.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

using core::num;
using core::roundN;
using core::text;

// Each row fixes the exact text. There is no exponent even for 1e20 or 5e-324, and no trailing
// zeros. Minus zero is written "0", and 0.1 + 0.2 as "0.3". Only about 15 significant digits are
// kept, as 123456789012345678 written "123456789012346000" shows.
TEST(NumberText, WritesShortestPlainDecimal) {
    const struct {
        double x;
        const char* shown;
    } rows[] = {
        {58, "58"},
        {8.10, "8.1"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.3"},
        {1e20, "100000000000000000000"},
        {53.3666562565053, "53.3666562565053"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {1e-7, "0.0000001"},
        {123456789012345678.0, "123456789012346000"},
        {60.0000009, "60.0000009"},
        {0.285, "0.285"},
        {2.675, "2.675"},
        {-1.5e-10, "-0.00000000015"},
        {5e-324, "0."
                 "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                 "00000000000000000000000000000000000000000000000000494065645841247"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(text(r.x), r.shown) << "for " << r.x;
}

// Accepted: surrounding spaces and tabs, a leading sign, a bare leading or trailing point, and an
// exponent. An underflow such as 1e-400 reads as 0. Refused: empty or blank text, a comma, hex,
// inf, nan, an exponent that overflows, a lone sign or point, an inner blank, a leading newline
// and a non-ASCII digit.
TEST(NumberText, ReadsOnlyPlainFiniteDecimals) {
    const struct {
        const char* typed;
        std::optional<double> value;
    } rows[] = {
        {"125", 125},   {" 8.1\t", 8.1}, {"+5", 5},     {"-3", -3},  {".5", 0.5}, {"5.", 5},   {"1e3", 1000},
        {"1E-2", 0.01}, {"1e-400", 0},   {"", {}},      {"   ", {}}, {"abc", {}}, {"1,5", {}}, {"0x10", {}},
        {"inf", {}},    {"nan", {}},     {"1e999", {}}, {".", {}},   {"+", {}},   {"1e", {}},  {"1 2", {}},
        {"--1", {}},    {"1.2.3", {}},   {"\n5", {}},   {"5e+", {}}, {"e5", {}},  {"٥", {}},   {"12a", {}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(num(r.typed), r.value) << "for \"" << r.typed << "\"";
}

// Ties are judged on the decimal, not on the binary value. 2.675 is stored just below 2.675, yet
// it rounds up to 2.68. 0.285 rounds down to the even 0.28, while 0.135 rounds up to the even
// 0.14.
TEST(NumberText, RoundsTheDisplayedDecimalTiesToEven) {
    const struct {
        double x;
        int decimals;
        double rounded;
    } rows[] = {
        {2.5, 0, 2},       {12.5, 0, 12},       {3.5, 0, 4},
        {1760.5, 0, 1760}, {2.675, 2, 2.68},    {0.285, 2, 0.28},
        {-2.5, 0, -2},     {-3.5, 0, -4},       {9.995, 2, 10},
        {99.5, 0, 100},    {76.0788, 2, 76.08}, {0.125, 2, 0.12},
        {0.135, 2, 0.14},  {7.12, 2, 7.12},     {1e20, 2, 1e20},
        {-0.001, 2, 0},    {0.1 + 0.2, 2, 0.3}, {152.39999999999998, 2, 152.4},
        {0.00049, 3, 0},   {0.0005, 3, 0},      {0.0015, 3, 0.002},
        {5, 4, 5},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(roundN(r.x, r.decimals), r.rounded) << r.x << " to " << r.decimals;
        // A result that rounds to zero, such as -0.001 to 2 decimals, must be a plain zero.
        // EXPECT_EQ cannot tell -0 from 0, so the sign bit is checked as well.
        EXPECT_FALSE(std::signbit(roundN(r.x, r.decimals)) && r.rounded == 0) << "negative zero for " << r.x;
    }
}

// A value that is written, read back and written again must not drift. For the same reason, roundN
// must leave its own result unchanged.
TEST(NumberText, TextOfNumIsStable) {
    for (double x : {0.1, 1.0 / 3, 2.0 / 3, 1e-5, 123.456, 1e15 + 0.3, 7.0e-10, 987654321.123456789}) {
        const std::string once = text(x);
        ASSERT_TRUE(num(once).has_value()) << once;
        EXPECT_EQ(text(*num(once)), once);
        EXPECT_EQ(roundN(roundN(x, 2), 2), roundN(x, 2));
    }
}

// A figure that was never computed must not be written: every build refuses, none writes "0".
TEST(NumberText, ValuesThatAreNotFiniteHaveNoText) {
    for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(text(x), std::domain_error) << "for " << x;
    // The largest double has a text, but one that reads back as no number.
    const double largest = std::numeric_limits<double>::max();
    // Only the leading digits are compared, since the full plain text of the largest double runs
    // past 300 digits.
    EXPECT_EQ(text(largest).substr(0, 16), "1797693134862320");
    EXPECT_FALSE(num(text(largest)).has_value());
}

TEST(NumberText, RoundingNearTheLargestDoubleOverflowsRatherThanInventingAFigure) {
    const double largest = std::numeric_limits<double>::max();
    // Its 15-digit text 1.79769313486232e308 lies beyond the largest double.
    EXPECT_TRUE(std::isinf(roundN(largest, 2)));
    // The negative side overflows too, to 0 decimals. A 15-digit value just below the largest
    // double comes back unchanged, because its text still reads back in range.
    EXPECT_TRUE(std::isinf(roundN(-largest, 0)));
    EXPECT_EQ(roundN(1.79769313486231e308, 0), 1.79769313486231e308);
    // NaN passes through rounding, whereas text throws on it.
    EXPECT_TRUE(std::isnan(roundN(std::numeric_limits<double>::quiet_NaN(), 2)));
}

TEST(NumberText, RoundingToANegativeNumberOfDecimalsIsRefused) {
    for (int decimals : {-1, -2, std::numeric_limits<int>::min()})
        EXPECT_THROW(roundN(1234.5, decimals), std::invalid_argument) << decimals;
    // Zero decimals is allowed, and 1234.5 ties to the even 1234.
    EXPECT_EQ(roundN(1234.5, 0), 1234);
}

// Names and chosen words are compared by one letter-case rule, the same in every locale: A–Z fold,
// every other byte (the UTF-8 of "Pāli", a Latin-1 "É") stays as it is.
TEST(LetterCase, OnlyAsciiLettersFoldWhateverTheLocale) {
    // The locale name is copied into a string because the pointer setlocale returns may be
    // overwritten by the next call. The saved name is put back at the end, so later tests run in
    // the locale they started with.
    const char* const previous = std::setlocale(LC_CTYPE, nullptr);
    const std::string restore = previous ? previous : "C";
    std::setlocale(LC_CTYPE, "C.UTF-8");
    EXPECT_EQ(core::lowerAscii("Rainfall_MM \xC3\x89t\xC3\xA9 P\xC4\x81li \xC9"),
              "rainfall_mm \xC3\x89t\xC3\xA9 p\xC4\x81li \xC9");
    struct Pair {
        std::string_view a, b;
        bool same;
    };
    // "[" against "{" and "@" against "`" differ by the same 32 as upper- and lower-case letters,
    // but they must not match. The non-ASCII byte pairs must stay different.
    for (const Pair& p : {Pair{"Black", "bLACK", true}, Pair{"cn2", "CN2", true}, Pair{"", "", true},
                          Pair{"black", "blacks", false}, Pair{"\xC3\x89", "\xC3\xA9", false},
                          Pair{"soil[", "SOIL{", false}, Pair{"a@", "A`", false}})
        EXPECT_EQ(core::sameIgnoringCase(p.a, p.b), p.same) << p.a << " / " << p.b;
    std::setlocale(LC_CTYPE, restore.c_str());
}
