#pragma once
// Numbers as the bound controls show and read them: the display decimal
// separator (core/DisplayNumber.h), fixed and exponent notation, and strict
// parsing that refuses anything that is not a whole, finite number. A value
// that is not finite shows "--" (TestoNonFinito) in every notation.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DisplayNumber.h"

// Rounds to `precision` significant digits (1 to 17).
double RoundSignificant(double value, int precision);
// The value rounded to `precision` significant digits, in fixed notation with
// `decimals` decimals and the display separator (a number too large for it
// as `oltre` says, core/DisplayNumber.h).
std::string FormatFixedPrecision(double value, int precision, int decimals, OltreCifre oltre = OltreCifre::Trattini);
// Exponent notation: one digit, the separator, precision - 1 digits, "E", the
// exponent's sign and at least minExpDigits digits ("2.5E-05").
std::string FormatExponentDisplay(double value, int precision, int minExpDigits = 2);
// General form with up to 15 significant digits ("250", "0.125", "1E+20").
std::string FormatGeneralDisplay(double value);

// Parses a displayed number: optional blanks around it, an optional "-", digits
// with at most one display separator, an optional exponent. False for anything
// else, for values beyond the range of a double and for non-finite values.
bool ParseDisplayDouble(std::string_view text, double& value);
// Parses a whole number that fits an int32.
bool ParseDisplayInt(std::string_view text, int32_t& value);
