// numbers_fuzz: any bytes through the number rules.
//
// The bytes as a typed text: num() reads it exactly when it is a plain decimal giving a finite double
// (checked against a regular expression, an implementation of the rule independent of num()'s own
// scanner), and then gives the value strtod gives.
//
// Numbers made of the bytes (every 8 bytes as a double's bits, every 4 bytes as a whole number of
// thousandths and of eighths, and the number read from the text): text(x) is a plain decimal of at
// most 15 significant digits that num() reads back to a number written the same; roundN(x, n) for
// n in {0, 2, 3, 4, 5} is finite, shows at most n decimals, lies within half a unit of the n-th
// decimal of the shown value, rounds to itself and is symmetric in the sign.

#include "core/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const std::string& what, double x) {
    std::fprintf(stderr, "numbers_fuzz: %s (x = %.17g)\n", what.c_str(), x);
    std::abort();
}

// The doubles whose 15-digit text rounds up to 1.79769313486232e308, beyond the largest double, all
// lie above this: that text has no finite double, so num() refuses it and roundN() overflows.
// Writers refuse such values (a result that is not finite refuses the press), so the rules are
// checked on every number whose text reads back.
constexpr double kLargestShown = 1.79769313486231e308;

int significantDigits(std::string_view shown) {
    std::string digits;
    for (char c : shown)
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

int decimalsShown(std::string_view shown) {
    const std::size_t point = shown.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(shown.size() - point - 1);
}

void checkText(double x, const std::string& shown) {
    static const std::regex plainDecimal("-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?");
    if (!std::regex_match(shown, plainDecimal) || shown == "-0")
        fail("text() wrote \"" + shown + "\", which is no plain decimal", x);
    if (significantDigits(shown) > 15)
        fail("text() wrote \"" + shown + "\" with more than 15 significant digits", x);
    const auto back = core::num(shown);
    if (!back)
        fail("num() does not read back \"" + shown + "\"", x);
    if (core::text(*back) != shown)
        fail("\"" + shown + "\" reads back as a number written \"" + core::text(*back) + "\"", x);
    // 15 significant digits are within half a unit of the 15th (5e-15 of x), and the double read
    // back within half a unit of its last bit of them (1.2e-16 of x, or half the least subnormal).
    if (std::fabs(*back - x) > 5.12e-15 * std::fabs(x) + 5e-324)
        fail("\"" + shown + "\" is too far from the number", x);
}

void checkRounded(double x, const std::string& shown, int n) {
    const double r = core::roundN(x, n);
    if (!std::isfinite(r))
        fail("roundN(x, " + std::to_string(n) + ") is not finite", x);
    if (core::roundN(r, n) != r)
        fail("roundN(x, " + std::to_string(n) + ") does not round to itself", x);
    if (core::roundN(-x, n) != -r)
        fail("roundN(-x, " + std::to_string(n) + ") is not -roundN(x)", x);
    const std::string rounded = core::text(r);
    if (decimalsShown(rounded) > n)
        fail("roundN(x, " + std::to_string(n) + ") shows \"" + rounded + "\"", x);
    const double shownValue = *core::num(shown);
    const double halfUnit = 0.5 * std::pow(10.0, -n);
    if (std::fabs(r - shownValue) > halfUnit * (1 + 1e-12) + std::fabs(shownValue) * 4.5e-16)
        fail("roundN(x, " + std::to_string(n) + ") = " + rounded + " is more than half a unit from \"" +
                 shown + "\"",
             x);
}

void checkNumber(double x) {
    if (!std::isfinite(x))
        return;
    const std::string shown = core::text(x);
    if (!core::num(shown)) {
        if (std::fabs(x) <= kLargestShown)
            fail("num() does not read back \"" + shown + "\"", x);
        return;
    }
    checkText(x, shown);
    for (int n : {0, 2, 3, 4, 5})
        checkRounded(x, shown, n);
}

// num() on the typed text, against the rule written as a regular expression and strtod.
void checkTyped(std::string_view typed) {
    const auto value = core::num(typed);
    if (value && !std::isfinite(*value))
        fail("num() gave a number that is not finite", *value);
    // Short texts only: std::regex recurses once per character.
    if (typed.size() > 64)
        return;
    static const std::regex rule("[ \t]*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*");
    const std::string text(typed);
    std::optional<double> expected;
    if (std::regex_match(text, rule)) {
        const double parsed = std::strtod(text.c_str(), nullptr); // the "C" locale: none was set
        if (std::isfinite(parsed))
            expected = parsed;
    }
    if (value.has_value() != expected.has_value())
        fail("num(\"" + text + "\") " + (value ? "read a number" : "read no number"), value.value_or(0));
    if (value && std::memcmp(&*value, &*expected, sizeof(double)) != 0)
        fail("num(\"" + text + "\") differs from strtod", *value);
    if (value)
        checkNumber(*value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkTyped(std::string_view(reinterpret_cast<const char*>(data), size));
    for (std::size_t at = 0; at + sizeof(double) <= size; at += sizeof(double)) {
        double x;
        std::memcpy(&x, data + at, sizeof x);
        checkNumber(x);
    }
    // Decimal-looking numbers, where the ties of roundN lie (2.675, 0.285, 12.5).
    for (std::size_t at = 0; at + sizeof(std::int32_t) <= size; at += sizeof(std::int32_t)) {
        std::int32_t whole;
        std::memcpy(&whole, data + at, sizeof whole);
        checkNumber(whole / 1000.0);
        checkNumber(whole / 8.0);
    }
    return 0;
}
