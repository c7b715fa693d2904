#pragma once
// The font object of a canvas; built from the LogFont records the project
// keeps (core/LogFont.h).
#include <string>

#include "core/DrawDevice.h"
#include "core/LogFont.h"

// Font style bits of a canvas font.
enum TFontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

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
