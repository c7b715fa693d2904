#include "core/DisplayNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
std::string& Separator() {
    static std::string sep = ".";
    return sep;
}

constexpr int kPrecision = 15;  // significant digits kept before formatting
constexpr int kMaxDecimals = 18;
// The smallest magnitude that rounds to 16 integer digits at 15 significant
// digits (the spacing of doubles there is 1/8, the tie rounds up to 1E15).
constexpr double kOltreCifre = 999999999999999.5;

// Exponent notation of the 15 significant digits: trailing zeros dropped,
// "E" and the exponent without leading zeros ("1.23E17", "-5E-3" never occurs
// here because only large values come this way).
std::string Exponent(bool negative, const std::string& digits, int exp10) {
    std::string mant = digits;
    while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
    std::string out = negative ? "-" : "";
    out += mant[0];
    if (mant.size() > 1) {
        out += '.';
        out.append(mant, 1, std::string::npos);
    }
    out += 'E';
    out += std::to_string(exp10);
    return out;
}
} // namespace

const std::string& DecimalSeparator() { return Separator(); }

void SetDecimalSeparator(std::string_view sep) { Separator() = sep.empty() ? std::string(".") : std::string(sep); }

bool NumeroMostrabile(double v) { return std::isfinite(v) && std::fabs(v) < kOltreCifre; }

std::string FormatFixed(double value, int decimals, OltreCifre oltre) {
    if (!std::isfinite(value)) return TestoNonFinito;
    if (decimals < 0) decimals = 0;
    if (decimals > kMaxDecimals) decimals = kMaxDecimals;

    // 15 significant digits, correctly rounded: d.dddddddddddddde[+-]xx
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, kPrecision - 1);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    std::string digits;
    digits += s[0];
    size_t epos = s.find('e');
    digits.append(s.substr(2, epos - 2));
    int exp10 = std::atoi(std::string(s.substr(epos + 1)).c_str());
    if (value == 0) exp10 = 0;

    int intDigits = exp10 + 1;  // digits before the point (may be <= 0)
    if (intDigits > kPrecision)
        return oltre == OltreCifre::Esponente ? Exponent(negative, digits, exp10) : TestoNonFinito;

    // Keep intDigits + decimals significant digits, rounding half away from zero.
    int keep = intDigits + decimals;
    if (keep < kPrecision) {
        if (keep < 0) {
            digits.assign(kPrecision, '0');
        } else {
            bool up = digits[static_cast<size_t>(keep)] >= '5';
            digits.resize(static_cast<size_t>(keep));
            if (up) {
                int i = keep - 1;
                while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
                if (i >= 0) {
                    ++digits[static_cast<size_t>(i)];
                } else {
                    digits.insert(digits.begin(), '1');
                    ++intDigits;
                }
            }
        }
    }
    // digits now stand for 0.digits x 10^intDigits; pad or cut to the layout.
    std::string intPart, fracPart;
    for (int i = 0; i < intDigits; ++i)
        intPart += i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)] : '0';
    if (intPart.empty()) intPart = "0";
    for (int i = 0; i < decimals; ++i) {
        int k = intDigits + i;
        fracPart += (k >= 0 && k < static_cast<int>(digits.size())) ? digits[static_cast<size_t>(k)] : '0';
    }
    bool zero = intPart.find_first_not_of('0') == std::string::npos &&
                fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !zero) ? "-" : "";
    out += intPart;
    if (decimals > 0) {
        out += '.';
        out += fracPart;
    }
    return out;
}

std::string FormatFixedDisplay(double value, int decimals, OltreCifre oltre) {
    std::string s = FormatFixed(value, decimals, oltre);
    const std::string& sep = Separator();
    if (sep == ".") return s;
    size_t p = s.find('.');
    if (p != std::string::npos) s.replace(p, 1, sep);
    return s;
}
