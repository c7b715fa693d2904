#pragma once
// cDominio: the points of an N-M resistance domain in contour order, as the
// domain construction of a section collects them.
#include <cstdint>
#include <vector>

#include "compute/AnalisiSezione.h"

class cDominio {
public:
    explicit cDominio(int32_t valore = 0) : valore(valore) {}

    // Appends p.
    void Aggiungi(const PUNTO_DOMINIO& p) { punti.push_back(p); }
    // Inserts p into the edge of the contour that the segment from the origin
    // to p = (N, M) crosses beyond the origin; refused (0) when p lies within
    // 10 of an end of an edge examined before, or when no edge is crossed.
    // Returns the position + 1.
    int Inserisci(const PUNTO_DOMINIO& p);

    int Count() const { return static_cast<int>(punti.size()); }
    // (N, M) of point i: N the third force component, M the second.
    static cPointR NM(const PUNTO_DOMINIO& p) { return cPointR(p.forze.z, p.forze.y); }

    int32_t valore = 0;
    std::vector<PUNTO_DOMINIO> punti;
};
