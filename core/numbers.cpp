#include "core/numbers.h"

#include <algorithm>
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

// The longest text a finite double can have: a sign, "0.", 323 zeros and 15 digits, or a sign and
// 309 integer digits.
constexpr std::size_t kLongestText = std::tuple_size_v<NumberText>;

// Writes text(x) for a finite, non-zero x into out (kLongestText chars) and returns its length.
// Works in fixed buffers: the batch designer writes tens of figures for each of millions of plots.
std::size_t writePlain(double x, char* out) {
    // |x| as d.dddddddddddddde±X: the 15 significant digits, correctly rounded, and the decimal
    // exponent of the first one.
    char sci[32];
    const auto r = std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific, 14);
    const char* e = std::find(sci, r.ptr, 'e');
    char digits[15];
    int n = 0;
    for (const char* c = sci; c != e; ++c)
        if (isDigit(*c))
            digits[n++] = *c;
    int exponent = 0;
    const char* expFirst = e + 1;
    if (*expFirst == '+')
        ++expFirst;
    std::from_chars(expFirst, r.ptr, exponent);

    std::size_t len = 0;
    if (x < 0)
        out[len++] = '-';
    int fracFrom = 0; // index in digits of the first fraction digit
    if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i)
            out[len++] = i < n ? digits[i] : '0';
        fracFrom = exponent + 1;
    } else {
        out[len++] = '0';
    }
    int fracEnd = n; // drop trailing zeros
    while (fracEnd > fracFrom && digits[fracEnd - 1] == '0')
        --fracEnd;
    if (fracEnd > fracFrom) {
        out[len++] = '.';
        for (int i = 0; i < -exponent - 1; ++i)
            out[len++] = '0';
        for (int i = fracFrom; i < fracEnd; ++i)
            out[len++] = digits[i];
    }
    return len;
}

// A decimal without a leading plus ([-]digits, a point, an exponent) as the nearest double. from_chars reads
// it exactly and fast; a value it calls out of range goes to strtod, which gives the nearest
// finite value below the smallest normal and infinity above the largest double.
double parseDecimal(std::string_view t) {
    double value = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    if (r.ec == std::errc::result_out_of_range)
        return parseInCLocale(std::string(t));
    return value;
}

} // namespace

std::string lowerAscii(std::string_view text) {
    std::string low(text);
    for (char& c : low)
        c = lowerAscii(c);
    return low;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return x == y || lowerAscii(x) == lowerAscii(y);
           });
}

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && isBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back()))
        t.remove_suffix(1);
    return t;
}

std::optional<double> num(std::string_view textIn) {
    const std::string_view t = trimmed(textIn);
    if (!isPlainDecimal(t))
        return std::nullopt;
    // from_chars takes no leading plus; the pattern above has already checked the rest.
    const bool plus = t.front() == '+';
    const double x = parseDecimal(plus ? t.substr(1) : t);
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

std::string_view text(double x, NumberText& room) {
    if (!std::isfinite(x))
        throw std::domain_error("a value that is not finite has no text");
    if (x == 0.0)
        return "0";
    return {room.data(), writePlain(x, room.data())};
}

std::string text(double x) {
    NumberText room;
    return std::string(text(x, room));
}

double roundN(double x, int decimals) {
    if (decimals < 0)
        throw std::invalid_argument("roundN takes zero or more decimals");
    if (!std::isfinite(x))
        return x;
    if (x == 0.0)
        return 0.0;
    char shown[kLongestText];
    const std::string_view text(shown, writePlain(x, shown));
    const bool negative = text.front() == '-';
    const std::string_view body = negative ? text.substr(1) : text;
    const auto signedValue = [negative](double value) {
        return value == 0.0 ? 0.0 : (negative ? -value : value);
    };
    const std::size_t point = body.find('.');
    const auto wanted = static_cast<std::size_t>(decimals);
    if (point == std::string_view::npos || body.size() - point - 1 <= wanted) {
        // Already as short as asked: the value is the decimal shown (0.1 + 0.2 becomes 0.3).
        return signedValue(parseDecimal(body));
    }

    // Keep the integer digits and `decimals` fraction digits, with room for a carry in front.
    char kept[kLongestText + 1];
    kept[0] = '0';
    std::size_t keptLen = 1;
    for (std::size_t i = 0; i < point; ++i)
        kept[keptLen++] = body[i];
    for (std::size_t i = 0; i < wanted; ++i)
        kept[keptLen++] = body[point + 1 + i];
    const std::string_view rest = body.substr(point + 1 + wanted);
    const bool restBeyondFirst = rest.find_first_not_of('0', 1) != std::string_view::npos;
    const bool restAboveHalf = rest[0] > '5' || (rest[0] == '5' && restBeyondFirst);
    const bool restIsHalf = rest[0] == '5' && !restBeyondFirst;
    const bool lastKeptOdd = ((kept[keptLen - 1] - '0') % 2) == 1;
    if (restAboveHalf || (restIsHalf && lastKeptOdd)) {
        std::size_t i = keptLen;
        while (kept[--i] == '9')
            kept[i] = '0';
        ++kept[i]; // stops at the leading '0' at the latest
    }

    // The integer digits (the carry digit too), the point and the kept fraction digits.
    char rounded[kLongestText + 2];
    const std::size_t intDigits = keptLen - wanted;
    std::size_t len = 0;
    for (std::size_t i = 0; i < intDigits; ++i)
        rounded[len++] = kept[i];
    if (decimals > 0) {
        rounded[len++] = '.';
        for (std::size_t i = intDigits; i < keptLen; ++i)
            rounded[len++] = kept[i];
    }
    return signedValue(parseDecimal(std::string_view(rounded, len)));
}

} // namespace core
