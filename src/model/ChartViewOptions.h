#pragma once
// OPZDIAGRAMMA: the options of one chart view of the graphics window (grid,
// dimensions, title, axes, fonts), one entry per view number. Not saved.
#include <array>
#include <cstdint>

#include "core/LogFont.h"

struct OPZDIAGRAMMA {
    int32_t npx = 11;                 // "Npx": grid divisions along x (1 to 10000)
    int32_t npy = 11;                 // "Npy"
    int32_t disegnaGriglia = 1;       // "Disegna griglia"
    int32_t coloraGriglia = 1;        // "Colora griglia"
    int32_t quotaTuttiPunti = 1;      // "Quota tutti i punti"
    int32_t quotaPuntiNotevoli = 1;   // "Quota punti notevoli"
    int32_t scriviTitolo = 1;         // "Scrivi titolo"
    int32_t disegnaTuttiPunti = 1;    // "Disegna tutti i punti"
    int32_t disegnaAssi = 1;          // "Disegna Assi"
    int32_t coloreGriglia = 0xA6FFFF; // 0x00BBGGRR
    LogFont fontTitolo;               // "Titolo diagramma"; height 0: the view's default
    LogFont fontQuote;                // "Quotatura assi"
    LogFont fontEtichette;            // "Etichette assi"
    int32_t coloreTitolo = 0;
    int32_t coloreQuote = 0;
    int32_t coloreEtichette = 0;

    bool operator==(const OPZDIAGRAMMA&) const = default;
};

inline constexpr int NumOpzDiagrammi = 11;
using TabellaOpzDiagrammi = std::array<OPZDIAGRAMMA, NumOpzDiagrammi>;

// A new project: every entry becomes the template with 10 x 10 grid
// divisions, all flags set, grid colour 0x96FFFF and default fonts.
void InitOpzDiagrammi(TabellaOpzDiagrammi& opz);
