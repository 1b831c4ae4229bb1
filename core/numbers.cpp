#include "core/numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>

namespace core {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && isBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back()))
        t.remove_suffix(1);
    return t;
}

// [+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?
bool isPlainDecimal(std::string_view t) {
    std::size_t i = 0;
    const auto digitsFrom = [&](std::size_t& k) {
        const std::size_t start = k;
        while (k < t.size() && isDigit(t[k]))
            ++k;
        return k - start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t intDigits = digitsFrom(i);
    std::size_t fracDigits = 0;
    if (i < t.size() && t[i] == '.') {
        ++i;
        fracDigits = digitsFrom(i);
    }
    if (intDigits == 0 && fracDigits == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (digitsFrom(i) == 0)
            return false;
    }
    return i == t.size();
}

// strtod in the "C" locale whatever locale the toolkit has set; it also turns underflow into the
// nearest finite value (0 or a subnormal), which std::from_chars reports as out of range.
locale_t makeCLocale() {
    const locale_t made = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    // Passing a null locale on to strtod_l is undefined; without it no number can be read.
    if (made == static_cast<locale_t>(nullptr))
        throw std::runtime_error("the C locale for reading numbers cannot be made");
    return made;
}

double parseInCLocale(const std::string& t) {
    static const locale_t cLocale = makeCLocale();
    return strtod_l(t.c_str(), nullptr, cLocale);
}

// The 15 significant digits of |x| and the decimal exponent of the first one.
struct Decimal {
    std::string digits; // 15 digits, first non-zero unless x is 0
    int exponent = 0;   // value = 0.d1d2... x 10^(exponent+1), i.e. d1 stands at 10^exponent
};

Decimal fifteenDigits(double magnitude) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = s.find('e');
    Decimal d;
    for (char c : s.substr(0, e))
        if (isDigit(c))
            d.digits.push_back(c);
    d.exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    return d;
}

// Writes the digits as a plain decimal: integer digits, then fraction digits.
std::string plain(const Decimal& d, bool negative) {
    std::string intPart, fracPart;
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= 0) {
        for (int i = 0; i <= d.exponent; ++i)
            intPart.push_back(i < n ? d.digits[static_cast<std::size_t>(i)] : '0');
        if (d.exponent + 1 < n)
            fracPart = d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
    } else {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    while (!fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();
    std::string out = negative ? "-" : "";
    out += intPart;
    if (!fracPart.empty())
        out += "." + fracPart;
    return out;
}

} // namespace

std::optional<double> num(std::string_view textIn) {
    const std::string_view t = trimmed(textIn);
    if (!isPlainDecimal(t))
        return std::nullopt;
    const double x = parseInCLocale(std::string(t));
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

std::string text(double x) {
    if (!std::isfinite(x))
        throw std::domain_error("a value that is not finite has no text");
    if (x == 0.0)
        return "0";
    const Decimal d = fifteenDigits(std::fabs(x));
    if (d.digits.find_first_not_of('0') == std::string::npos)
        return "0";
    return plain(d, x < 0);
}

double roundN(double x, int decimals) {
    if (decimals < 0)
        throw std::invalid_argument("roundN takes zero or more decimals");
    if (!std::isfinite(x))
        return x;
    const std::string shown = text(x);
    const bool negative = shown.front() == '-';
    const std::string body = negative ? shown.substr(1) : shown;
    const std::size_t point = body.find('.');
    if (point == std::string::npos || body.size() - point - 1 <= static_cast<std::size_t>(decimals)) {
        // Already as short as asked: the value is the decimal shown (0.1 + 0.2 becomes 0.3).
        const double shownValue = parseInCLocale(body);
        return shownValue == 0.0 ? 0.0 : (negative ? -shownValue : shownValue);
    }

    // Keep the integer digits and `decimals` fraction digits; decide on the rest.
    std::string kept = body.substr(0, point) + body.substr(point + 1, static_cast<std::size_t>(decimals));
    const std::string rest = body.substr(point + 1 + static_cast<std::size_t>(decimals));
    const bool restAboveHalf =
        rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool restIsHalf = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    const bool lastKeptOdd = ((kept.back() - '0') % 2) == 1;
    if (restAboveHalf || (restIsHalf && lastKeptOdd)) {
        std::size_t i = kept.size();
        while (i > 0) {
            --i;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
            if (i == 0)
                kept.insert(kept.begin(), '1');
        }
    }
    const std::size_t intDigits = kept.size() - static_cast<std::size_t>(decimals);
    std::string rounded = kept.substr(0, intDigits);
    if (decimals > 0)
        rounded += "." + kept.substr(intDigits);
    const double value = parseInCLocale(rounded);
    if (value == 0.0)
        return 0.0;
    return negative ? -value : value;
}

} // namespace core
