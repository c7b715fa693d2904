#pragma once
// The font description of the stored records (60 bytes, the Windows LOGFONTA
// layout) and the font object of a canvas built from it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/BinaryIO.h"
#include "core/DrawDevice.h"

// Font style bits of a canvas font.
enum TFontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct QzLogFont {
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
    std::array<char, 32> lfFaceName{}; // raw Windows-1252 bytes, NUL-terminated

    // The face name as UTF-8 (up to the NUL).
    std::string FaceName() const;
    // Stores a UTF-8 face name, cut to 31 bytes.
    void SetFaceName(std::string_view utf8);
    bool Empty() const { return lfHeight == 0; }

    void ReadFile(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const;
    bool operator==(const QzLogFont&) const = default;
};

// A canvas font (the TFont of the drawing code): face, height in logical
// units (negative: character height, positive: cell height), style bits,
// colour, character set and the escapement in tenths of a degree.
struct QzFont {
    std::string name = "Arial";
    int height = -11;
    int style = 0;
    TColor color = clBlack;
    int charset = 1;
    int escapement = 0;

    // Size in points at 96 dots per inch, as the font dialog shows it.
    int Size() const;
    void SetSize(int points);
    bool operator==(const QzFont&) const = default;
};
