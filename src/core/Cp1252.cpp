/*
 * Converts between Windows-1252 bytes and UTF-8 by way of code points. Cp1252ToUnicode and
 * UnicodeToCp1252 share one 32-entry table for bytes 0x80..0x9F; outside that range a byte and its
 * code point are equal. NextUtf8 decodes one strict UTF-8 character, and on anything malformed it
 * takes a single byte as Windows-1252, so the decoders here accept any byte string. Utf8ToCp1252
 * and TestoSuUnaRiga both walk their input with NextUtf8, and AppendUtf8 writes all UTF-8 output.
 */
#include "core/Cp1252.h"

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the undefined bytes.
constexpr char32_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
} // namespace

char32_t Cp1252ToUnicode(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        char32_t c = kHigh[b - 0x80];
        // A table entry of 0 (undefined byte) becomes U+FFFD, the replacement character.
        return c ? c : 0xFFFD;
    }
    return b;
}

int UnicodeToCp1252(char32_t cp) {
    // Below 0x80 and from 0xA0 to 0xFF, code point and byte are the same; everything else must be
    // found in the table.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] && kHigh[i] == cp) return 0x80 + i;
    return -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Requires i < s.size(); both loops here check this before calling.
char32_t NextUtf8(std::string_view s, size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    auto fallback = [&]() { ++i; return Cp1252ToUnicode(b0); };
    if (b0 < 0x80) { ++i; return b0; }
    // The lead byte gives the length: 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4; a stray
    // continuation byte or a byte from 0xF8 up gives 0 and falls back.
    int len = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    // A sequence cut off by the end of s also falls back, so no byte past s.size() is read.
    if (len == 0 || i + len > s.size()) return fallback();
    // Keeps the payload bits of the lead byte: the mask 0xFF >> (len + 1) is 0x1F for 2 bytes,
    // 0x0F for 3 and 0x07 for 4.
    char32_t cp = b0 & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return fallback();
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are not UTF-8.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return fallback();
    // Only a valid sequence advances by its full length.
    i += len;
    return cp;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) AppendUtf8(out, Cp1252ToUnicode(b));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        int b = UnicodeToCp1252(NextUtf8(utf8, i));
        out.push_back(static_cast<char>(b < 0 ? '?' : b));
    }
    return out;
}

std::string TestoSuUnaRiga(std::string_view utf8) {
    static constexpr char Cifre[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = NextUtf8(utf8, i);
        switch (cp) {
        // The continue statements go on to the next character of the while loop and skip the
        // escapes below.
        case U'\t': out += "\\t"; continue;
        case U'\n': out += "\\n"; continue;
        case U'\r': out += "\\r"; continue;
        default: break;
        }
        if (cp < 0x20 || cp == 0x7F) {
            out += "\\x";
            out.push_back(Cifre[cp >> 4]);
            out.push_back(Cifre[cp & 0xF]);
        } else if ((cp >= 0x80 && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) {
            out += "\\u";
            // Four hex digits from the highest nibble down: 0x2028 gives "2028".
            for (int shift = 12; shift >= 0; shift -= 4) out.push_back(Cifre[(cp >> shift) & 0xF]);
        } else {
            AppendUtf8(out, cp);
        }
    }
    return out;
}
