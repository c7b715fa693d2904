#pragma once
// cGeometriaSup: one shallow foundation (strip, rectangle or circle) with its
// per-condition loads and its plan elements.
#include <cstdint>
#include <vector>

#include "core/BinaryIO.h"
#include "core/FixedText.h"
#include "core/Lista.h"
#include "core/Point.h"
#include "model/DataHeader.h"
#include "model/FoundationElement.h"
#include "model/Load.h"
#include "model/ValueRange.h"

enum FormaFondazione : int32_t { FORMA_NASTRIFORME = 0, FORMA_RETTANGOLARE = 1, FORMA_CIRCOLARE = 2 };

// What the foundation window lets the user enter.
namespace limiti_fondazione {
inline constexpr Intervallo Dimensione{0, 100};     // m: B, L, D and the drawing sizes
inline constexpr Intervallo Posizione{-100, 100};   // m: X and Y of the centroid
inline constexpr Intervallo Inclinazione{0, 90};    // degrees: the foundation and the slope
inline constexpr CampoLimitato B{"B", LUNG1, Dimensione};
inline constexpr CampoLimitato L{"L", LUNG1, Dimensione};
inline constexpr CampoLimitato D{"D", LUNG1, Dimensione};
inline constexpr CampoLimitato X{"X", LUNG1, Posizione};
inline constexpr CampoLimitato Y{"Y", LUNG1, Posizione};
inline constexpr CampoLimitato Alpha{"Inclinazione fondazione (°)", UDIM, Inclinazione};
inline constexpr CampoLimitato Omega{"Inclinazione pendio (°)", UDIM, Inclinazione};
inline constexpr CampoLimitato Altezza{"Altezza", LUNG1, Dimensione};
inline constexpr CampoLimitato SpessoreAnima{"Spessore anima", LUNG1, Dimensione};
inline constexpr CampoLimitato SpessoreAla{"Spessore ala", LUNG1, Dimensione};
inline constexpr CampoLimitato Forma{"Forma", UDIM, {FORMA_NASTRIFORME, FORMA_CIRCOLARE}};
}  // namespace limiti_fondazione

// Why the foundation window refuses a foundation on "Accetta", once its
// shape has set L (a strip 1, a circle B): none, B or L zero, or a
// rectangle whose B exceeds L (the bearing formulas take B as the width).
// The text import refuses the same.
enum ErroreFondazione : int { FONDAZIONE_VALIDA = 0, FONDAZIONE_B_L_NULLI = 1, FONDAZIONE_B_MAGGIORE_L = 2 };
ErroreFondazione ErroreGeometriaFondazione(int32_t forma, double B, double L);
// The window's words for each, after "Geometria errata!\n".
extern const char* const MsgFondazioneBLNulli;
extern const char* const MsgFondazioneBMaggioreL;

// Files built after this date hold the load list of each foundation.
inline constexpr int32_t DataCarichiFondazione = 20140525;

class cGeometriaSup {
public:
    FixedText<64> nome;               // "Descrizione"
    cPointR posizione;                // centroid in plan
    int32_t forma = FORMA_RETTANGOLARE;
    double B = 1.2;                   // width
    double L = 6.0;                   // length
    double D = 1.0;                   // depth of the foundation plane
    double alpha = 0;                 // inclination of the foundation
    double omega = 0;                 // inclination of the slope
    double altezza = 1.0;             // drawing only
    double spessoreAnima = 0.5;       // drawing only
    double spessoreAla = 0.4;         // drawing only
    Lista<cCarico> carichi;           // one per load condition
    std::vector<ELEMENTO_FONDAZIONE> elementi;

    cGeometriaSup();
    cGeometriaSup(const cGeometriaSup&) = default;
    cGeometriaSup& operator=(const cGeometriaSup&) = default;
    ~cGeometriaSup() = default;

    int NumeroElementi() const { return static_cast<int>(elementi.size()); }
    // Empties the loads and the elements.
    void Clear();
    void ClearElementi();
    // The first load of condition k; null when there is none.
    cCarico* GetCarico(int32_t k);
    const cCarico* GetCarico(int32_t k) const;

    // The fewest bytes of a foundation in the data file: its name, centroid,
    // shape and eight sizes, and the count of its elements.
    static constexpr size_t FileSizeMinimo = 64 + cPointR::FileSize + 4 + 8 * 8 + 4;

    void Write(BinaryWriter& w) const;
    // The load list is in the record only for files built after 20140525;
    // an older record leaves the loads as they are.
    void Read(BinaryReader& r, int32_t dataVersione = GetDataVersioneFile());
};
