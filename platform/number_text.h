#pragma once

#include <string>
#include <string_view>

namespace tamvesio {

// The number that `text` (UTF-8) begins with, or 0 when it begins with none. Blanks (space, tab, ideographic
// space) in front are skipped; a sign and a decimal fraction belong to the number; reading stops at the first
// character that cannot continue it. Digits, sign and decimal point count in their full-width forms too ("２０"
// reads 20), since a Japanese input method types those. There are no exponents and no radix prefixes: "1e9"
// reads 1 and "&H10" reads 0. Never throws; a number too long for a double reads as its nearest double.
double NumericValue(std::string_view text);

// `n` in decimal, no grouping, no leading zeros, preceded by one blank when n >= 0 and by "-" when n < 0:
// 20 gives " 20", -5 gives "-5".
std::string NumberText(long long n);

// `text` without its leading blanks (spaces).
std::string_view RemoveLeadingBlanks(std::string_view text);

// The largest whole number not above `value`.
double WholePart(double value);

}  // namespace tamvesio
