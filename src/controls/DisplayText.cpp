/*
 * Formats doubles for display and parses displayed text back, converting between the period that
 * std::to_chars and std::from_chars use and the separator from DecimalSeparator(). Formatting uses
 * to_chars in scientific or general form, then swaps the period. Parsing maps the separator back
 * to a period, filters the characters and the positions of the signs, and requires from_chars to
 * consume the whole string. Non-finite values are passed to FormatFixedDisplay.
 */
#include "controls/DisplayText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/DisplayNumber.h"

namespace {
// Only the first period is replaced; to_chars output contains at most one.
std::string WithSeparator(std::string s) {
    const std::string& sep = DecimalSeparator();
    if (sep == ".") return s;
    size_t dot = s.find('.');
    if (dot != std::string::npos) s.replace(dot, 1, sep);
    return s;
}

// Only spaces and tabs are trimmed, not other whitespace.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
} // namespace

double RoundSignificant(double value, int precision) {
    if (!std::isfinite(value) || value == 0) return value;
    if (precision < 1) precision = 1;
    if (precision > 17) precision = 17;
    char buf[64];
    // Rounding goes through text: with precision 3, 12345.678 prints as "1.23e+04" and reads back
    // as 12300. The 1 to 17 clamp keeps the digit count within what a double can round-trip.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    double out = value;
    // If from_chars fails, out keeps the unrounded value.
    std::from_chars(buf, res.ptr, out);
    return out;
}

std::string FormatFixedPrecision(double value, int precision, int decimals, OltreCifre oltre) {
    return FormatFixedDisplay(RoundSignificant(value, precision), decimals, oltre);
}

std::string FormatExponentDisplay(double value, int precision, int minExpDigits) {
    if (!std::isfinite(value)) return FormatFixedDisplay(value, 0);
    if (precision < 1) precision = 1;
    if (precision > 17) precision = 17;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
    std::string s(buf, res.ptr);
    size_t e = s.find('e');
    std::string mant = s.substr(0, e);
    // atoi reads the exponent after the 'e', sign included: "2.5e-05" gives mantissa "2.5" and -5,
    // shown as "2.5E-05" with minExpDigits 2.
    int exp10 = std::atoi(s.c_str() + e + 1);
    std::string digits = std::to_string(std::abs(exp10));
    while (static_cast<int>(digits.size()) < minExpDigits) digits.insert(digits.begin(), '0');
    return WithSeparator(mant) + "E" + (exp10 < 0 ? "-" : "+") + digits;
}

std::string FormatGeneralDisplay(double value) {
    if (!std::isfinite(value)) return FormatFixedDisplay(value, 0);
    char buf[64];
    // The general form switches to an exponent only for very large or very small magnitudes, as in
    // %g with 15 digits.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    size_t e = s.find('e');
    if (e != std::string::npos) {
        // "1e+20" -> "1E+20", "1.5e-07" -> "1.5E-07"
        s[e] = 'E';
    }
    // Negative zero would print as "-0", so it is shown as "0".
    if (s == "-0") s = "0";
    return WithSeparator(s);
}

bool ParseDisplayDouble(std::string_view text, double& value) {
    text = Trim(text);
    if (text.empty()) return false;
    const std::string& sep = DecimalSeparator();
    std::string s;
    s.reserve(text.size());
    bool sawSep = false;
    for (size_t i = 0; i < text.size();) {
        // The separator may be several characters long; it is matched whole and becomes one
        // period, and a second one rejects the text.
        if (text.compare(i, sep.size(), sep) == 0) {
            if (sawSep) return false;
            sawSep = true;
            s += '.';
            i += sep.size();
            continue;
        }
        char c = text[i];
        // Thousands separators, spaces inside the number and any letter except e/E reject the
        // text.
        bool ok = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!ok) return false;
        s += c;
        ++i;
    }
    // A sign only at the start or right after the exponent mark; "+" only there.
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '-' || s[i] == '+') {
            bool afterE = i > 0 && (s[i - 1] == 'e' || s[i - 1] == 'E');
            // "-1e+5" passes, while "+1" and "1-2" fail.
            if (!afterE && !(i == 0 && s[i] == '-')) return false;
        }
    }
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // Out-of-range input is reported as an error, and leftovers such as a trailing "e" fail the
    // end check.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ParseDisplayInt(std::string_view text, int32_t& value) {
    text = Trim(text);
    if (text.empty()) return false;
    int32_t v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // Integer from_chars accepts a leading "-" but not "+", and fails beyond the int32 range.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
    value = v;
    return true;
}
