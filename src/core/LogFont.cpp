/*
 * Moves a LogFont between memory and its file form field by field, and converts point sizes and
 * font heights with Windows-style rounding.
 */
#include "core/LogFont.h"

// Five int32, eight bytes, then the 32-byte name: 60 bytes, in the order WriteFile uses.
void LogFont::ReadFile(BinaryReader& r) {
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
    lfFaceName.Read(r);
}

void LogFont::WriteFile(BinaryWriter& w) const {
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
    lfFaceName.Write(w);
}

// The 64-bit product cannot overflow; adding half of c before the truncating division rounds
// halves away from zero, e.g. MulDiv(-1, 3, 2) gives (-3-1)/2 = -2.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    int64_t p = static_cast<int64_t>(a) * b;
    int64_t q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
    return static_cast<int32_t>(q);
}

// 10 points: (960+36)/72 = 13, height -13.
int32_t HeightFromPoints(int points) { return -MulDiv(points, 96, 72); }

int PointsFromHeight(int32_t height) { return MulDiv(height < 0 ? -height : height, 72, 96); }
