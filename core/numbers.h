#pragma once
// The number rules every window shares: texts of fields and labels become numbers through num(),
// numbers become texts through text(), and roundN() rounds the value a person reads.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// A field's text as a number: leading and trailing blanks (space, tab) are ignored, the rest must
/// be a plain decimal [+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)? giving a finite double. Anything else
/// (empty, letters, "1,5", "0x10", "inf", "1e999") is not a number and gives nothing.
std::optional<double> num(std::string_view text);

/// The text without the blanks (space, tab) around it: as num() takes a number, and as a design
/// record takes a column's name or a chosen word.
std::string_view trimmed(std::string_view text);

/// A letter A–Z as a–z, any other byte as it is: the one letter-case rule by which names and chosen
/// words are compared, the same in every locale (a locale's tolower would fold bytes of UTF-8 text).
constexpr char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
/// The text with lowerAscii() applied to each byte.
std::string lowerAscii(std::string_view text);
/// Whether two texts are equal but for the letter case of A–Z.
bool sameIgnoringCase(std::string_view a, std::string_view b);

/// The text written for x: 15 significant digits, correctly rounded, in plain decimal notation
/// without exponent, trailing zeros or trailing point; "0" before the point below 1; -0 is "0".
/// A value that is not finite has no text: it throws std::domain_error, in every build, rather
/// than write a figure that was never computed. Results reach the screen through displayed()
/// (core/design_types.h), which refuses such values before they get here.
std::string text(double x);

/// Room for the longest text a finite double has: a sign, "0.", 323 zeros and 15 digits.
using NumberText = std::array<char, 400>;
/// text(x) written into `room` rather than into a string of its own: the same text, the same throw.
std::string_view text(double x, NumberText& room);

/// x rounded to n decimals, ties to the even digit, working on the decimal that text(x) shows,
/// so 2.675 rounds to 2.68 although its double lies just below. A value that is not finite comes
/// back as it is; so does infinity for a finite x within a hair of the largest double, whose
/// 15-digit text rounds past it. A negative number of decimals throws std::invalid_argument.
double roundN(double x, int decimals);

} // namespace core
