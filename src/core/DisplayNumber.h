#pragma once
// Numbers shown to the user: fixed notation with a given count of decimals and
// the decimal separator of the user's locale. The separator is one process-wide
// setting ('.' until the user interface sets it from the locale); nothing here
// depends on the C or C++ process locale. FormatFixed always writes '.'.
// A value that is not finite (NaN, +-inf) is shown as "--" by every
// formatter of numbers for display, so that no window, list, drawing or
// report shows NAN or INF; files keep their numbers (they are written apart).
#include <string>
#include <string_view>

// The text shown in place of a number that is not finite.
inline constexpr const char* TestoNonFinito = "--";

// The decimal separator used for display (UTF-8, usually "." or ",").
const std::string& DecimalSeparator();
// Sets the decimal separator for display; an empty text restores ".".
void SetDecimalSeparator(std::string_view sep);

// Fixed notation with `decimals` decimals (0 to 18; a negative count is 0),
// after rounding the value to 15 significant digits: 2.675 shows as "2.68".
// A value with more than 15 integer digits is written in exponent notation
// ("1.5E20"); -0 and values that round to zero are written without a sign.
// The separator is always '.'; NaN and +-inf give TestoNonFinito.
std::string FormatFixed(double value, int decimals);

// FormatFixed with the display separator in place of '.'.
std::string FormatFixedDisplay(double value, int decimals);
