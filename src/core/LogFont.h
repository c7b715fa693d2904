#pragma once
// The font description kept in the project files and used by the drawing and
// report code: the Windows LOGFONTA record, 60 bytes in its file form (height,
// width, escapement, orientation, weight, eight style bytes, a 32-byte face
// name). Every byte is a field, so reading and writing a record gives the same
// bytes back. A height of 0 stands for "no font set" (the view's default).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/BinaryIO.h"
#include "core/FixedText.h"

struct LogFont {
    static constexpr size_t FileSize = 60;
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    FixedText<32> lfFaceName; // raw Windows-1252 bytes, NUL-terminated

    // The face name as UTF-8 (up to the NUL).
    std::string FaceName() const { return lfFaceName.Str(); }
    // Stores a UTF-8 face name, cut to 31 bytes.
    void SetFaceName(std::string_view utf8) { lfFaceName.Set(utf8); }
    bool Empty() const { return lfHeight == 0; }

    void ReadFile(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const;
    bool operator==(const LogFont&) const = default;
};

// Windows MulDiv: a * b / c, rounded half away from zero (c > 0).
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// Point size <-> logical height at 96 dots per inch, rounded as Windows does
// (the height is the negative character height).
int32_t HeightFromPoints(int points);
int PointsFromHeight(int32_t height);
