#pragma once
// DIDASCALIA: a caption placed on a drawing (text, font, colour, box, view,
// visibility, angle and the combination it belongs to). 280 bytes, stored as
// its memory image in the caption list of the data file.
#include <cstddef>
#include <cstdint>

#include "core/BinaryIO.h"
#include "core/FixedText.h"
#include "core/LogFont.h"
#include "core/QzRect.h"

struct DIDASCALIA {
    static constexpr size_t FileSize = 280;
    // Combination value of a caption shown in every combination.
    static constexpr int32_t TutteLeCombinazioni = -1;

    // May hold the tokens "_COMB", "_FASE", "_PALO", "_PLINTO", "_SCALA",
    // expanded when the caption is drawn.
    FixedText<128> testo;
    LogFont font;
    int32_t colore = 0;          // text colour 0x00BBGGRR
    TQzRect box;                 // in drawing coordinates
    int32_t vista = -1;          // view number on which it is shown, -1 none
    int32_t visibile = 1;
    int32_t angolo = 0;          // degrees; drawn with an escapement of -10 x angle
    int32_t combinazione = 0;    // combination (phase), -1 every combination

    // A new caption: empty text, zero box, view -1, visible, angle 0,
    // combination 0.
    DIDASCALIA() = default;

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const { Write(w); }
    void ReadFile(BinaryReader& r) { Read(r); }

    // Equal when every stored byte is equal.
    bool operator==(const DIDASCALIA& o) const;
};
