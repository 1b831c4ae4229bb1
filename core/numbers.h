#pragma once
// The number rules every window shares: texts of fields and labels become numbers through num(),
// numbers become texts through text(), and roundN() rounds the value a person reads.

#include <optional>
#include <string>
#include <string_view>

namespace core {

/// A field's text as a number: leading and trailing blanks (space, tab) are ignored, the rest must
/// be a plain decimal [+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)? giving a finite double. Anything else
/// (empty, letters, "1,5", "0x10", "inf", "1e999") is not a number and gives nothing.
std::optional<double> num(std::string_view text);

/// The text written for x: 15 significant digits, correctly rounded, in plain decimal notation
/// without exponent, trailing zeros or trailing point; "0" before the point below 1; -0 is "0".
/// x must be finite.
std::string text(double x);

/// x rounded to n decimals, ties to the even digit, working on the decimal that text(x) shows,
/// so 2.675 rounds to 2.68 although its double lies just below.
double roundN(double x, int decimals);

} // namespace core
