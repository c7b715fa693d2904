#include "report/RtfText.h"

#include "core/Cp1252.h"

namespace {

// \uN? for a code point; RTF takes signed 16-bit values, and characters above
// the basic plane as a surrogate pair.
void AppendUnicodeEscape(std::string& out, char32_t cp) {
    auto one = [&out](unsigned v) {
        // Code units above 32767 wrap to negative: 233 stays 233, while 0xD83D (55357) becomes
        // 55357 - 65536 = -10179.
        int n = (v > 32767) ? static_cast<int>(v) - 65536 : static_cast<int>(v);
        out += "\\u";
        out += std::to_string(n);
        out += '?';
    };
    if (cp > 0xFFFF) {
        // Example U+1F600: v = 0xF600, high = 0xD800 + 0x3D = 0xD83D, low = 0xDC00 + 0x200 =
        // 0xDE00.
        char32_t v = cp - 0x10000;
        one(0xD800 + static_cast<unsigned>(v >> 10));
        one(0xDC00 + static_cast<unsigned>(v & 0x3FF));
    } else {
        one(static_cast<unsigned>(cp));
    }
}

}  // namespace

std::string EscapeRtf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            switch (b) {
            case '\\': out += "\\\\"; break;
            case '{': out += "\\{"; break;
            case '}': out += "\\}"; break;
            case '\t': out += "\\tab "; break;
            case '\r':
                // CR LF is one break: the LF after a CR is skipped so it adds no second \line.
                if (i < text.size() && text[i] == '\n') ++i;
                out += "\\line ";
                break;
            case '\n': out += "\\line "; break;
            default:
                if (b >= 0x20 && b != 0x7F) out += static_cast<char>(b);
                break;
            }
            continue;
        }
        // NextUtf8 must move i past the sequence, or the loop never ends.
        char32_t cp = NextUtf8(text, i);
        // A character with a Windows-1252 byte stays UTF-8 here; AppendRtfBytes turns it into that
        // byte.
        if (UnicodeToCp1252(cp) >= 0) AppendUtf8(out, cp);
        else AppendUnicodeEscape(out, cp);
    }
    return out;
}

void AppendRtfBytes(std::string& bytes, std::string_view rtf) {
    size_t i = 0;
    const size_t n = rtf.size();
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(rtf[i]);
        if (b < 0x80) {
            // Runs of plain ASCII go across in one piece.
            size_t j = i;
            while (j < n && static_cast<unsigned char>(rtf[j]) < 0x80 && rtf[j] != '\n' && rtf[j] != '\r') ++j;
            bytes.append(rtf.data() + i, j - i);
            i = j;
            // The scan above stops at both CR and LF, so LF, CR and CR LF each become a single CR
            // LF.
            if (i < n && (rtf[i] == '\n' || rtf[i] == '\r')) {
                if (rtf[i] == '\r' && i + 1 < n && rtf[i + 1] == '\n') ++i;
                bytes += "\r\n";
                ++i;
            }
            continue;
        }
        char32_t cp = NextUtf8(rtf, i);
        int c = UnicodeToCp1252(cp);
        if (c >= 0) bytes += static_cast<char>(c);
        else AppendUnicodeEscape(bytes, cp);
    }
}

int MmToTwips(int mm) {
    // Widened to long long so mm * 567 cannot overflow int.
    long long t = static_cast<long long>(mm) * 567;
    // Halves round toward positive: 15 mm gives 8505, so (8505 + 5) / 10 = 851. -15 mm gives
    // -(8509 / 10) = -850.
    long long r = (t >= 0) ? (t + 5) / 10 : -((-t + 4) / 10);  // halves upward
    return static_cast<int>(r);
}
