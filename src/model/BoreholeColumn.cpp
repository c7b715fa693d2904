/*
 * Saves, loads and resizes the per-stratum depths of the three borehole columns, and turns them
 * into planes. Each stratum's bottom plane passes through the three (x, y, depth) points of that
 * stratum, and the water plane passes through the columns at minus the water depth. Read and Write
 * both take the stratum count from the caller, so the two must be given the same count.
 */
#include "model/BoreholeColumn.h"

#include "core/Plane.h"
#include "model/Stratum.h"

void cColonnaStrati::Write(BinaryWriter& w, int n) const {
    w.WriteDouble(x);
    w.WriteDouble(y);
    // Writes exactly n depths whatever the vector holds, padding with 0, so each record is 16 + 8n
    // bytes, the length Read asks for.
    for (int i = 0; i < n; ++i) w.WriteDouble(static_cast<size_t>(i) < quote.size() ? quote[static_cast<size_t>(i)] : 0.0);
}

void cColonnaStrati::Read(BinaryReader& r, int n) {
    if (n < 0) n = 0;
    r.Require(16 + 8 * static_cast<size_t>(n));
    x = r.ReadDouble();
    y = r.ReadDouble();
    std::vector<double> q(static_cast<size_t>(n));
    for (double& v : q) v = r.ReadDouble();
    quote = std::move(q);
}

void ResizeQuoteColonne(ColonneStrati& colonne, int n) {
    if (n < 0) n = 0;
    for (cColonnaStrati& c : colonne) c.quote.resize(static_cast<size_t>(n), 0.0);
}

void FreeQuoteColonne(ColonneStrati& colonne) {
    for (cColonnaStrati& c : colonne) std::vector<double>().swap(c.quote);
}

void AggiornaPianiStrati(Lista<STRATO>& strati, const ColonneStrati& colonne, FALDA& falda) {
    for (int k = 0; k < strati.Count(); ++k) {
        const size_t i = static_cast<size_t>(k);
        if (colonne[0].quote.size() <= i || colonne[1].quote.size() <= i || colonne[2].quote.size() <= i) continue;
        strati[k].piano = cPiano(cPoint3D(colonne[0].x, colonne[0].y, colonne[0].quote[i]),
                                 cPoint3D(colonne[1].x, colonne[1].y, colonne[1].quote[i]),
                                 cPoint3D(colonne[2].x, colonne[2].y, colonne[2].quote[i]));
    }
    // Water depth is positive downward, so it is negated to match the negative stratum elevations;
    // e.g. depth 2.5 puts z = -2.5 at all three points, giving a horizontal plane.
    const double z = -falda.profondita;
    falda.piano = cPiano(cPoint3D(colonne[0].x, colonne[0].y, z), cPoint3D(colonne[1].x, colonne[1].y, z),
                         cPoint3D(colonne[2].x, colonne[2].y, z));
}
