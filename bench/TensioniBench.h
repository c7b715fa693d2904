#pragma once
// The project the stress benchmarks share: one soil, one load condition in a
// single combination of factor 1, and 20 rectangular footings of 2 x 2.5 m
// on a 5 x 4 grid, each with its own eccentric load, divided into 10 x 10
// elements for the stress field.
#include <memory>

#include "compute/StressBulb.h"
#include "compute/StressProfiles.h"
#include "model/Project.h"
#include "model/RawBlocks.h"

// One load condition taken with factor 1 as the only design combination.
inline void CombinazioneUnicaBench(Progetto& p) {
    CONDIZIONE c;
    p.condizioni.Add(c);
    COMBINAZIONE comb;
    comb.AddCondizione(0, 1.0);
    p.combinazioniCalcolo.push_back(comb);
    p.datiProgetto.nCombinazioniCalcolo = 1;
}

inline std::unique_ptr<Progetto> Progetto20() {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_SUPERFICIALI, 1);
    p->terreni[0].peso = 1800;
    p->terreni[0].pesoSaturo = 2000;
    p->terreni[0].poisson = 0.3;
    AggiornaPianiStrati(*p);
    CombinazioneUnicaBench(*p);
    p->fondazioni.clear();
    for (int i = 0; i < 20; ++i) {
        cGeometriaSup f;
        f.forma = FORMA_RETTANGOLARE;
        f.posizione = cPointR(3.0 * (i % 5), 4.0 * (i / 5));
        f.B = 2.0;
        f.L = 2.5;
        f.D = 1.0;
        cCarico k;
        k.Init();
        k.N = 50000 + 1000 * i;
        k.My = 0.1 * k.N;
        k.CalcolaRisultanti();
        f.carichi.Add(k);
        p->fondazioni.push_back(f);
    }
    p->datiProgetto.nFondazioni = 20;
    p->opzTensioni.nB = p->opzTensioni.nL = 10;
    return p;
}

// The bulb section X-X through the middle row of the footings (y = 6) over
// the ranges of the stress views; false when the project gives none.
inline bool SezioneBulboBench(const Progetto& p, SezioneBulbo& sez) {
    StatoVisteTensioni st;
    const bool ok = LimitiTensione(p, st);
    sez.asse = 0;
    sez.punto = cPointR(6, 6);
    sez.s0 = st.LimitiVistaTensioni[0].x;
    sez.s1 = st.LimitiVistaTensioni[0].y;
    sez.zt = st.LimitiVistaTensioni[2].x;
    sez.zb = st.LimitiVistaTensioni[2].y;
    return ok;
}
