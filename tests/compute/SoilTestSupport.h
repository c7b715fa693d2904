#pragma once
// Small projects for the soil computations: cleared and reset, with the
// subsoil, footings, one load condition and calculation combinations built
// in code.
#include <memory>
#include <vector>

#include "model/Project.h"

namespace soiltest {

// A shallow-foundation project: one soil (natural 1800, saturated 2000,
// Poisson 0.3) in one layer down to -5 at three columns, no water table,
// one variable load condition, `nComb` allowable-stress combinations each
// taking condition 0 with coefficient 1, no foundations.
inline std::unique_ptr<Progetto> Nuovo(int nComb = 1, int modo = MODO_SUPERFICIALI) {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, modo, 1);
    TERRENOBASE& t = p->terreni[0];
    t.peso = 1800;
    t.pesoSaturo = 2000;
    t.poisson = 0.3;
    t.phi = 30;
    if (modo == MODO_SUPERFICIALI) {
        p->fondazioni.clear();
        p->datiProgetto.nFondazioni = 0;
        CONDIZIONE c;
        c.nome.Set("Condizione");
        p->condizioni.Add(c);
    }
    for (int i = 0; i < nComb; ++i) {
        COMBINAZIONE comb;
        comb.tipo = COMB_TAMM;
        comb.AddCondizione(0, 1.0);
        p->combinazioniCalcolo.push_back(comb);
    }
    p->datiProgetto.nCombinazioniCalcolo = nComb;
    AggiornaPianiStrati(*p);
    return p;
}

// A load of condition k: N with its point of application at (ex, ey) from
// the footing centre.
inline cCarico Carico(double N, double ex = 0, double ey = 0, int k = 0) {
    cCarico c;
    c.Init();
    c.condizione = k;
    c.N = N;
    c.My = N * ex;
    c.Mx = -N * ey;
    c.CalcolaRisultanti();
    return c;
}

inline cGeometriaSup Fondazione(int forma, double X, double Y, double B, double L, double D, double N,
                                double ex = 0, double ey = 0) {
    cGeometriaSup f;
    f.forma = forma;
    f.posizione = cPointR(X, Y);
    f.B = B;
    f.L = L;
    f.D = D;
    f.carichi.Add(Carico(N, ex, ey));
    return f;
}

inline void Aggiungi(Progetto& p, const cGeometriaSup& f) {
    p.fondazioni.push_back(f);
    p.datiProgetto.nFondazioni = static_cast<int32_t>(p.fondazioni.size());
}

}  // namespace soiltest
