#pragma once
// The twenty text styles of the calculation report. The set lives for the run
// of the program only (it is never saved); the report format dialog edits it
// in place and every report started afterwards shows the change.
#include <cstdint>
#include <string>

#include "core/LogFont.h"

using COLORREF = uint32_t;  // 0x00BBGGRR

// Font style bits for SetStyleFont.
enum StileCarattere : int {
    fsNormale = 0,
    fsGrassetto = 1,
    fsCorsivo = 2,
    fsSottolineato = 4,
    fsBarrato = 8,
};

struct STILE_RELAZIONE {
    int allineamento = 0;  // 0 justified, 1 left, 2 centred, 3 right
    COLORREF coloreTesto = 0;
    COLORREF coloreSfondo = 0;
    LogFont logFont;  // height 0: no font set
    std::string codice;  // RTF code string, rebuilt at every report start
};

class cOpzFormato {
public:
    static constexpr int NumStili = 20;

    cOpzFormato();

    // The default look on the given face and character set.
    void SetDefaults(const std::string& faceName = "Tahoma", uint8_t charSet = 0);
    // Applies the defaults when the set was never filled (style 0 has no font).
    void SetDefaultsIfUnset(const std::string& faceName = "Tahoma", uint8_t charSet = 0);

    int count = NumStili;
    STILE_RELAZIONE stili[NumStili];
    int formatoColonne = 1;  // 0 "Tabulazioni", 1 "Tabelle"
};

// Sets a style's font (face, character set, size in points, fs... bits) and
// its two colours; the alignment is left as it is.
void SetStyleFont(STILE_RELAZIONE& stile, const std::string& faceName, uint8_t charSet, int size, int fontStyle,
                  COLORREF testo, COLORREF sfondo);

// The RTF code string of style i of the set (font, colour, alignment, size,
// bold/italic/underline/strike-out), as the report writes it.
std::string BuildStyleCode(const STILE_RELAZIONE& stile, int i);

// The one style set of the program.
extern cOpzFormato OpzFormato;
