/*
 * Stores the pile-group envelope as a fixed field list and computes it from the analysed piles.
 * Campi ties the fields of INVILUPPO_PALI in file order, so Write and Read share one list.
 * BLOCCO_INVILUPPO puts 16 carried bytes before it. CalcolaInviluppo resets the envelope, then
 * makes two passes over the first min(nPali_, size) piles, skipping null entries. The first pass
 * takes the horizontal resultant and the axial-force extremes; the second takes the sums, the
 * per-quantity extremes and the node values.
 */
#include "model/PileEnvelope.h"

#include <algorithm>

#include "model/FieldIO.h"
#include "model/WorkPalo.h"

namespace {
// Serves both const and non-const S, so writing and reading walk one tuple; a field added here
// changes the file layout and the size Read requires.
template <typename S>
auto Campi(S& s) {
    return std::tie(s.maxRisultanteOrizzontale, s.maxSforzoNormale, s.minSforzoNormale, s.somma216, s.somma208,
                    s.sommaCapacitaTrasversale, s.maxTerreno, s.minTerreno, s.maxPalo, s.minPalo, s.minValoreNodo,
                    s.maxValoreNodo);
}
} // namespace

void INVILUPPO_PALI::Write(BinaryWriter& w) const { campi::ScriviCampi(w, Campi(*this)); }

void INVILUPPO_PALI::Read(BinaryReader& r) {
    r.Require(FileSize);
    campi::LeggiCampi(r, Campi(*this));
}

void BLOCCO_INVILUPPO::Write(BinaryWriter& w) const {
    w.WriteBytes(riservato.data(), riservato.size());
    inviluppo.Write(w);
}

void BLOCCO_INVILUPPO::Read(BinaryReader& r) {
    r.Require(FileSize);
    r.ReadBytes(riservato.data(), riservato.size());
    inviluppo.Read(r);
}

void AnalisiPalificata::CalcolaInviluppo(INVILUPPO_PALI& inv) const {
    // The reset comes first, so a null pile list returns the initial envelope with its 1e20 and
    // 1e10 sentinels.
    inv = INVILUPPO_PALI{};
    if (!pali_) return;
    // Never reads past the vector: nPali_ 5 with 3 entries walks 3 piles.
    int n = std::min(nPali_, static_cast<int>(pali_->size()));
    for (int i = 0; i < n; ++i) {
        const cWorkPalo* p = (*pali_)[static_cast<size_t>(i)].get();
        if (!p) continue;
        inv.maxRisultanteOrizzontale = std::max(inv.maxRisultanteOrizzontale, p->MaxRisultanteOrizzontale());
        double mn = 0;
        double mx = p->EstremiSforzoNormale(mn);
        inv.maxSforzoNormale = std::max(inv.maxSforzoNormale, mx);
        inv.minSforzoNormale = std::min(inv.minSforzoNormale, mn);
    }
    // Quantity order and where each goes: (quantity, pile results?, index).
    struct Voce {
        int q;
        bool palo;
        int k;
    };
    // Each row sends quantity q to slot k: {6, true, 4} puts quantity 6 in maxPalo[4] and
    // minPalo[4], giving the pile order 0, 1, 2, 7, 6 and the soil order 3, 4, 5, 9, 8.
    static constexpr Voce voci[10] = {{6, true, 4},  {7, true, 3},  {0, true, 0},  {1, true, 1},  {2, true, 2},
                                      {8, false, 4}, {9, false, 3}, {3, false, 0}, {4, false, 1}, {5, false, 2}};
    for (int i = 0; i < n; ++i) {
        const cWorkPalo* p = (*pali_)[static_cast<size_t>(i)].get();
        if (!p) continue;
        inv.somma216 += p->riservato200[2];
        inv.somma208 += p->riservato200[1];
        // Only the first soil result counts; a pile with none adds nothing.
        if (!p->risultatiTerreno.empty()) inv.sommaCapacitaTrasversale += p->risultatiTerreno[0].capacita1;
        for (const Voce& v : voci) {
            double& mx = v.palo ? inv.maxPalo[static_cast<size_t>(v.k)] : inv.maxTerreno[static_cast<size_t>(v.k)];
            double& mn = v.palo ? inv.minPalo[static_cast<size_t>(v.k)] : inv.minTerreno[static_cast<size_t>(v.k)];
            // mn is the envelope slot itself, so whatever the call stores through the pointer
            // lands in the envelope directly.
            mx = std::max(mx, p->EstremiGrandezza(v.q, false, &mn, false));
        }
        for (double v : p->valoriNodi) {
            inv.minValoreNodo = std::min(inv.minValoreNodo, v);
            inv.maxValoreNodo = std::max(inv.maxValoreNodo, v);
        }
    }
}
