#pragma once
// Numbers shown to the user: fixed notation with a given count of decimals and
// the decimal separator of the user's locale. The separator is one process-wide
// setting ('.' until the user interface sets it from the locale); nothing here
// depends on the C or C++ process locale. FormatFixed always writes '.'.
// A value that is not finite (NaN, +-inf), or one too large for fixed
// notation (more than 15 integer digits, as many as a double holds exactly),
// is shown as "--" by every formatter of numbers for display, so that no
// window, list, drawing or report shows NAN, INF or a number of hundreds of
// digits; files keep their numbers (they are written apart).
#include <string>
#include <string_view>

// The text shown in place of a number that is not finite or too large.
inline constexpr const char* TestoNonFinito = "--";

// A number that can be shown: finite, with at most 15 integer digits once
// rounded to 15 significant digits. Any other shows TestoNonFinito.
bool NumeroMostrabile(double v);

// The verdict of a check decided on numbers: passed only when both can be
// shown and the value reaches what is required of it (valore >= richiesto;
// a value that must stay within a limit passes Raggiunge(limite, valore)).
// A value or a requirement that is not finite or too large to be shown is a
// failed check, never a pass.
inline bool Raggiunge(double valore, double richiesto) {
    return NumeroMostrabile(valore) && NumeroMostrabile(richiesto) && valore >= richiesto;
}

// How a number with more than 15 integer digits is written: as TestoNonFinito
// (every value shown in a window, a drawing or the report), or in exponent
// notation, "1E20" (a text that must name any finite number: the limits of a
// range in its message, the text a grid keeps of a typed value).
enum class OltreCifre { Trattini, Esponente };

// The decimal separator used for display (UTF-8, usually "." or ",").
const std::string& DecimalSeparator();
// Sets the decimal separator for display; an empty text restores ".".
void SetDecimalSeparator(std::string_view sep);

// Fixed notation with `decimals` decimals (0 to 18; a negative count is 0),
// after rounding the value to 15 significant digits: 2.675 shows as "2.68".
// A value with more than 15 integer digits gives TestoNonFinito, or with
// OltreCifre::Esponente is written in exponent notation ("1.5E20"); -0 and
// values that round to zero are written without a sign. The separator is
// always '.'; NaN and +-inf give TestoNonFinito.
std::string FormatFixed(double value, int decimals, OltreCifre oltre = OltreCifre::Trattini);

// FormatFixed with the display separator in place of '.'.
std::string FormatFixedDisplay(double value, int decimals, OltreCifre oltre = OltreCifre::Trattini);
