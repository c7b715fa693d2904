/*
 * Formats printf-style format strings into a std::string without consulting the locale.
 * AppendFormatCV scans the format and copies literal text. It parses each directive's flags,
 * width, precision and length into a Spec and hands it to EmitInteger, EmitFloat or EmitString,
 * which read the matching va_list argument. Integers, characters and pointers go to snprintf
 * through a rebuilt directive. Floating values go through std::to_chars, whose output never
 * depends on the locale, and then through Emit, which places the text in its field. AppendFormatC
 * and FormatC are variadic front ends over the same scanner.
 */
#include "report/CFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstddef>

#include "core/DisplayNumber.h"

namespace {

// One parsed directive: the flags mirror printf's '-', '+', ' ', '#' and '0', a width of 0 means
// no minimum field, and conv is the conversion character, or 0 when the format ends after the
// modifiers.
struct Spec {
    bool left = false, plus = false, space = false, alt = false, zero = false;
    int width = 0;
    int precision = -1;  // -1: not given
    enum Length { None, HH, H, L, LL, J, Z, T, BigL } length = None;
    char conv = 0;
};

void Pad(std::string& out, char c, size_t n) {
    if (n > 0) out.append(n, c);
}

// Places body (which may begin with a sign) in the field: left or right
// justified with blanks, or zero-padded after the sign when asked.
void Emit(std::string& out, const Spec& s, const std::string& body, bool zeroPadAllowed) {
    // A width of 0 lets every body fit, so the body is then written as it is.
    size_t w = s.width > 0 ? static_cast<size_t>(s.width) : 0;
    if (body.size() >= w) {
        out += body;
    } else if (s.left) {
        out += body;
        Pad(out, ' ', w - body.size());
    } else if (s.zero && zeroPadAllowed) {
        // Zeros go between the sign, or a "0x"/"0X" prefix, and the digits: body "-1.5" in width 7
        // gives "-0001.5", and "0x1p+0" in width 9 gives "0x0001p+0".
        size_t signLen = 0;
        if (!body.empty() && (body[0] == '-' || body[0] == '+' || body[0] == ' ')) signLen = 1;
        if (body.size() >= signLen + 2 && body[signLen] == '0' && (body[signLen + 1] == 'x' || body[signLen + 1] == 'X'))
            signLen += 2;
        out.append(body, 0, signLen);
        Pad(out, '0', w - body.size());
        out.append(body, signLen, std::string::npos);
    } else {
        Pad(out, ' ', w - body.size());
        out += body;
    }
}

// Integers, characters and pointers are not touched by the locale (the "'"
// flag is not accepted), so the C library formats them.
void EmitInteger(std::string& out, const Spec& s, va_list& ap) {
    // The directive is rebuilt with '*' for width and precision, so both travel as int arguments;
    // 32 bytes hold '%', five flags, "*.*", two length letters, the conversion and the terminator.
    char spec[32];
    size_t k = 0;
    spec[k++] = '%';
    if (s.left) spec[k++] = '-';
    if (s.plus) spec[k++] = '+';
    if (s.space) spec[k++] = ' ';
    if (s.alt) spec[k++] = '#';
    if (s.zero) spec[k++] = '0';
    spec[k++] = '*';
    spec[k++] = '.';
    spec[k++] = '*';
    const char* len = "";
    switch (s.length) {
    case Spec::HH: len = "hh"; break;
    case Spec::H: len = "h"; break;
    case Spec::L: len = "l"; break;
    case Spec::LL: len = "ll"; break;
    case Spec::J: len = "j"; break;
    case Spec::Z: len = "z"; break;
    case Spec::T: len = "t"; break;
    default: break;
    }
    // 'c' reads an int and 'p' a void*, so any length modifier is left out of their directive.
    if (s.conv == 'c' || s.conv == 'p') len = "";
    for (const char* p = len; *p; ++p) spec[k++] = *p;
    spec[k++] = s.conv;
    spec[k] = 0;
    // "%.*c" and "%.*p" are not defined: drop the precision for them.
    if (s.conv == 'c' || s.conv == 'p') {
        // Moving the tail two places left, terminator included (strlen + 1), removes ".*":
        // "%-*.*c" becomes "%-*c", which takes only the width, matching the shorter snprintf calls
        // in run.
        char* dot = std::strchr(spec, '.');
        std::memmove(dot, dot + 2, std::strlen(dot + 2) + 1);
    }
    // snprintf is tried into a 128-byte stack buffer. Its return is the full length, so a longer
    // result (a width of 500, say) is formatted again into a string of exactly n + 1 bytes, then
    // trimmed of its terminator. A negative return writes nothing.
    auto run = [&](auto value) {
        char small[128];
        int n = (s.conv == 'c' || s.conv == 'p') ? std::snprintf(small, sizeof small, spec, s.width, value)
                                                 : std::snprintf(small, sizeof small, spec, s.width, s.precision, value);
        if (n < 0) return;
        if (static_cast<size_t>(n) < sizeof small) {
            out.append(small, static_cast<size_t>(n));
        } else {
            std::string big(static_cast<size_t>(n) + 1, '\0');
            if (s.conv == 'c' || s.conv == 'p')
                std::snprintf(big.data(), big.size(), spec, s.width, value);
            else
                std::snprintf(big.data(), big.size(), spec, s.width, s.precision, value);
            big.resize(static_cast<size_t>(n));
            out += big;
        }
    };
    // Only d and i read signed arguments; u, o, x and X read the unsigned type of the same length.
    bool isSigned = (s.conv == 'd' || s.conv == 'i');
    // The common plain "%d" without flags, width or precision.
    if ((isSigned || s.conv == 'u') && !s.left && !s.plus && !s.space && !s.alt && !s.zero && s.width == 0 &&
        s.precision < 0 && (s.length == Spec::None || s.length == Spec::L || s.length == Spec::LL)) {
        // 24 bytes hold the 20 characters of the longest 64-bit value with its sign; to_chars
        // writes no terminator, so r.ptr marks the end.
        char buf[24];
        std::to_chars_result r{};
        if (s.length == Spec::None) r = isSigned ? std::to_chars(buf, buf + sizeof buf, va_arg(ap, int))
                                                 : std::to_chars(buf, buf + sizeof buf, va_arg(ap, unsigned int));
        else if (s.length == Spec::L) r = isSigned ? std::to_chars(buf, buf + sizeof buf, va_arg(ap, long))
                                                   : std::to_chars(buf, buf + sizeof buf, va_arg(ap, unsigned long));
        else r = isSigned ? std::to_chars(buf, buf + sizeof buf, va_arg(ap, long long))
                          : std::to_chars(buf, buf + sizeof buf, va_arg(ap, unsigned long long));
        out.append(buf, static_cast<size_t>(r.ptr - buf));
        return;
    }
    // c and p ignore the length and are read before the switch.
    if (s.conv == 'c') { run(va_arg(ap, int)); return; }
    if (s.conv == 'p') { run(va_arg(ap, void*)); return; }
    // Each length reads the type printf expects for it, keeping ap in step with the arguments; hh
    // and h fall to the default and read an int, as promoted variadic arguments arrive.
    switch (s.length) {
    case Spec::L: if (isSigned) run(va_arg(ap, long)); else run(va_arg(ap, unsigned long)); break;
    case Spec::LL: if (isSigned) run(va_arg(ap, long long)); else run(va_arg(ap, unsigned long long)); break;
    case Spec::J: if (isSigned) run(va_arg(ap, intmax_t)); else run(va_arg(ap, uintmax_t)); break;
    case Spec::Z: if (isSigned) run(va_arg(ap, ptrdiff_t)); else run(va_arg(ap, size_t)); break;
    case Spec::T: if (isSigned) run(va_arg(ap, ptrdiff_t)); else run(va_arg(ap, size_t)); break;
    default: if (isSigned) run(va_arg(ap, int)); else run(va_arg(ap, unsigned int)); break;
    }
}

void EmitFloat(std::string& out, const Spec& s, double v) {
    char c = s.conv;
    bool upper = (c == 'F' || c == 'E' || c == 'G' || c == 'A');
    // Setting bit 0x20 lowers an ASCII letter, so 'F', 'E', 'G' and 'A' map to 'f', 'e', 'g' and
    // 'a'.
    char lc = static_cast<char>(c | 0x20);
    // Not finite, or in fixed notation too large to be shown (more than 15
    // integer digits): shown as the windows show it, no sign, no "nan" or
    // "inf", never hundreds of digits.
    if (!std::isfinite(v) || (lc == 'f' && !NumeroMostrabile(v))) {
        Emit(out, s, TestoNonFinito, false);
        return;
    }
    // The sign is taken off and written back by hand, so to_chars always formats a non-negative
    // value; signbit also catches -0.0.
    bool neg = std::signbit(v);
    double a = std::fabs(v);
    int prec = s.precision;
    std::chars_format f = std::chars_format::fixed;
    if (lc == 'e') f = std::chars_format::scientific;
    else if (lc == 'g') f = std::chars_format::general;
    else if (lc == 'a') f = std::chars_format::hex;
    // printf's defaults: precision 6 when none is given, except for 'a', where none means the
    // shortest exact hex form; 'g' with precision 0 counts as 1.
    if (prec < 0 && lc != 'a') prec = 6;
    if (lc == 'g' && prec == 0) prec = 1;
    // Room for 309 integer digits and the decimals asked for.
    std::string body(static_cast<size_t>(400 + (prec > 0 ? prec : 0)), '\0');
    std::to_chars_result r = (prec < 0) ? std::to_chars(body.data(), body.data() + body.size(), a, f)
                                        : std::to_chars(body.data(), body.data() + body.size(), a, f, prec);
    body.resize(static_cast<size_t>(r.ptr - body.data()));
    // '#' forces a decimal point, set before the exponent: "%#.0e" of 3 gives "3e+00" from
    // to_chars, then "3.e+00"; under 'g' the flag does nothing here.
    if (s.alt && lc != 'g' && body.find('.') == std::string::npos) {
        size_t at = body.find_first_of(lc == 'a' ? "p" : "e");
        body.insert(at == std::string::npos ? body.size() : at, 1, '.');
    }
    // to_chars writes hex without "0x"; it is added before upper-casing, which turns it into "0X"
    // and 'p' into 'P' for 'A'.
    if (lc == 'a') body.insert(0, "0x");
    if (upper)
        for (char& ch : body) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // A negative sign takes precedence over '+', and '+' over ' '.
    if (neg) body.insert(0, 1, '-');
    else if (s.plus) body.insert(0, 1, '+');
    else if (s.space) body.insert(0, 1, ' ');
    Emit(out, s, body, true);
}

// A null pointer prints as "(null)". A precision limits the bytes read through strnlen, so no byte
// past that count is examined. Without a width the text is appended directly.
void EmitString(std::string& out, const Spec& s, const char* text) {
    if (!text) text = "(null)";
    size_t n = (s.precision >= 0) ? strnlen(text, static_cast<size_t>(s.precision)) : std::strlen(text);
    if (s.width == 0) out.append(text, n);
    else Emit(out, s, std::string(text, n), false);
}

}  // namespace

// Every va_arg below reads the copy ap, which is ended before returning.
void AppendFormatCV(std::string& out, const char* format, va_list args) {
    va_list ap;
    va_copy(ap, args);
    const char* p = format;
    while (*p) {
        // Literal text up to the next '%' is copied in one piece; with no '%' left the rest is
        // copied and the scan ends.
        const char* pct = std::strchr(p, '%');
        if (!pct) {
            out.append(p);
            break;
        }
        out.append(p, static_cast<size_t>(pct - p));
        p = pct + 1;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        Spec s;
        // Flags may repeat and come in any order; each only sets its field.
        for (;; ++p) {
            if (*p == '-') s.left = true;
            else if (*p == '+') s.plus = true;
            else if (*p == ' ') s.space = true;
            else if (*p == '#') s.alt = true;
            else if (*p == '0') s.zero = true;
            else break;
        }
        // A '*' width reads an int argument ahead of the value; a negative one means left
        // justification with its magnitude.
        if (*p == '*') {
            s.width = va_arg(ap, int);
            if (s.width < 0) { s.left = true; s.width = -s.width; }
            ++p;
        } else {
            while (*p >= '0' && *p <= '9') s.width = s.width * 10 + (*p++ - '0');
        }
        // A '.' with no digits gives precision 0; a negative '*' precision stays negative, which
        // each emitter treats as no precision given.
        if (*p == '.') {
            ++p;
            s.precision = 0;
            if (*p == '*') {
                s.precision = va_arg(ap, int);
                ++p;
            } else {
                while (*p >= '0' && *p <= '9') s.precision = s.precision * 10 + (*p++ - '0');
            }
        }
        // The caps bound the text a single directive can produce and the buffer EmitFloat sizes
        // from the precision.
        if (s.width > 100000) s.width = 100000;
        if (s.precision > 1000) s.precision = 1000;
        switch (*p) {
        case 'h': ++p; if (*p == 'h') { s.length = Spec::HH; ++p; } else s.length = Spec::H; break;
        case 'l': ++p; if (*p == 'l') { s.length = Spec::LL; ++p; } else s.length = Spec::L; break;
        case 'j': ++p; s.length = Spec::J; break;
        case 'z': ++p; s.length = Spec::Z; break;
        case 't': ++p; s.length = Spec::T; break;
        case 'L': ++p; s.length = Spec::BigL; break;
        default: break;
        }
        s.conv = *p;
        if (!*p) break;  // a lone '%' at the end: nothing
        ++p;
        switch (s.conv) {
        case 'd': case 'i': case 'u': case 'o': case 'x': case 'X': case 'c': case 'p':
            EmitInteger(out, s, ap);
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            // A long double is narrowed to double first, so it prints with double's precision.
            if (s.length == Spec::BigL) EmitFloat(out, s, static_cast<double>(va_arg(ap, long double)));
            else EmitFloat(out, s, va_arg(ap, double));
            break;
        case 's':
            EmitString(out, s, va_arg(ap, const char*));
            break;
        // The argument is read and dropped so the directives after it still get their own
        // arguments.
        case 'n':
            (void)va_arg(ap, void*);
            break;
        // The copy runs from '%' through the conversion character: "%5q" stays "%5q"; an argument
        // taken by a '*' has already been read.
        default:
            // Unknown conversion: keep the text as written.
            out.append(pct, static_cast<size_t>(p - pct));
            break;
        }
    }
    va_end(ap);
}

// The va_list started here is ended after AppendFormatCV, which walks its own copy.
void AppendFormatC(std::string& out, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    AppendFormatCV(out, format, ap);
    va_end(ap);
}

// The same as AppendFormatC, into a new string.
std::string FormatC(const char* format, ...) {
    std::string out;
    va_list ap;
    va_start(ap, format);
    AppendFormatCV(out, format, ap);
    va_end(ap);
    return out;
}
