/*
 * Reads and writes the 60-byte stored font record field by field in LOGFONTA order. The face name
 * is kept as raw Windows-1252 bytes and exposed as UTF-8. A canvas font's logical height is
 * converted to and from points at 96 dpi.
 */
#include "platform/LogFont.h"

#include <cstring>

#include "core/Cp1252.h"

// The scan stops at the first NUL, or after all 32 bytes when there is none.
std::string QzLogFont::FaceName() const {
    size_t n = 0;
    while (n < lfFaceName.size() && lfFaceName[n] != '\0') ++n;
    return Cp1252ToUtf8(std::string_view(lfFaceName.data(), n));
}

void QzLogFont::SetFaceName(std::string_view utf8) {
    std::string cp = Utf8ToCp1252(utf8);
    // One byte is kept free so the stored name always ends with a NUL.
    if (cp.size() > lfFaceName.size() - 1) cp.resize(lfFaceName.size() - 1);
    // Clearing first removes leftover bytes of a longer previous name.
    lfFaceName.fill('\0');
    std::memcpy(lfFaceName.data(), cp.data(), cp.size());
}

void QzLogFont::ReadFile(BinaryReader& r) {
    lfHeight = r.ReadInt32();
    lfWidth = r.ReadInt32();
    lfEscapement = r.ReadInt32();
    lfOrientation = r.ReadInt32();
    lfWeight = r.ReadInt32();
    lfItalic = r.ReadByte();
    lfUnderline = r.ReadByte();
    lfStrikeOut = r.ReadByte();
    lfCharSet = r.ReadByte();
    lfOutPrecision = r.ReadByte();
    lfClipPrecision = r.ReadByte();
    lfQuality = r.ReadByte();
    lfPitchAndFamily = r.ReadByte();
    // All 32 name bytes are read raw, whatever they contain.
    r.ReadBytes(lfFaceName.data(), lfFaceName.size());
}

void QzLogFont::WriteFile(BinaryWriter& w) const {
    w.WriteInt32(lfHeight);
    w.WriteInt32(lfWidth);
    w.WriteInt32(lfEscapement);
    w.WriteInt32(lfOrientation);
    w.WriteInt32(lfWeight);
    w.WriteByte(lfItalic);
    w.WriteByte(lfUnderline);
    w.WriteByte(lfStrikeOut);
    w.WriteByte(lfCharSet);
    w.WriteByte(lfOutPrecision);
    w.WriteByte(lfClipPrecision);
    w.WriteByte(lfQuality);
    w.WriteByte(lfPitchAndFamily);
    w.WriteBytes(lfFaceName.data(), lfFaceName.size());
}

namespace {
// Windows MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
    long long p = static_cast<long long>(a) * b;
    // MulDiv(-11,72,96) gives p=-792 and (-792-48)/96=-8, so Size is 8. SetSize(8) computes
    // (768+36)/72=11, giving height -11 back.
    long long q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
    return static_cast<int>(q);
}
} // namespace

// A negative height is a character height, so it is negated to give a positive point size.
int QzFont::Size() const { return -MulDiv(height, 72, 96); }
void QzFont::SetSize(int points) { height = -MulDiv(points, 96, 72); }
