#pragma once
// cColonnaStrati: one of the three borehole columns, its plan position and
// the depth of the bottom of every stratum there (m, negative below ground
// level); the stratigraphy functions on the three columns.
#include <array>
#include <cstdint>
#include <vector>

#include "core/BinaryIO.h"
#include "core/Lista.h"
#include "model/ValueRange.h"

struct STRATO;
struct FALDA;

// What the stratigraphy window lets the user enter: the plan position of a
// column and the depth of the bottom of a stratum there.
namespace limiti_colonna {
inline constexpr CampoLimitato X{"X", LUNG1, {-99999999, 99999999}};
inline constexpr CampoLimitato Y{"Y", LUNG1, {-99999999, 99999999}};
inline constexpr CampoLimitato Quota{"Quota del fondo dello strato", LUNG1, {-999.9, 0}};
}  // namespace limiti_colonna

struct cColonnaStrati {
    double x = 0;
    double y = 0;
    std::vector<double> quote;  // one per stratum

    // x, y, then n depths (0 for any the column lacks).
    void Write(BinaryWriter& w, int n) const;
    // Replaces the depths by the n read after x and y.
    void Read(BinaryReader& r, int n);
};

using ColonneStrati = std::array<cColonnaStrati, 3>;

// The depth arrays of the three columns to n entries: existing entries kept,
// new ones 0.
void ResizeQuoteColonne(ColonneStrati& colonne, int n);
// Frees the depth arrays of the three columns.
void FreeQuoteColonne(ColonneStrati& colonne);

// Rebuilds the bottom plane of every stratum through the three points (x, y,
// depth) of the columns, and the water-surface plane through the columns at
// the water depth. A stratum for which a column has no depth keeps its plane.
void AggiornaPianiStrati(Lista<STRATO>& strati, const ColonneStrati& colonne, FALDA& falda);
