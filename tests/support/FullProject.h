#pragma once
// A project that holds one of each record a window edits: two soils, two
// strata with their borehole depths, the water table, an SPT and a CPT row,
// the footing of a shallow project, the embankment and the pile each with a
// load, a load condition, a base combination and the limit-pressure rows.
#include "model/Project.h"

inline void ProgettoCompleto(Progetto& p, int modo) {
    ClearProgetto(p, 1);
    ResetProgetto(p, modo, 1);
    p.terreni.Add(NuovoTerreno(p.terreni, p.terrenoDefault));
    STRATO s;
    s.terreno = 1;
    p.strati.Add(s);
    ResizeQuoteColonne(p.colonne, p.strati.Count());
    for (cColonnaStrati& c : p.colonne) c.quote[1] = -10;
    p.puntiStrati.Add(cPointR());
    p.datiProgetto.falda = 1;
    AggiornaPianiStrati(p);
    ResetPressioniLimite(p);
    p.spt.Add(PROVASPT{2.0, 10, {}});
    p.cpt.Add(PROVACPT{1.0, 0.2, 40.0, 1.5});
    CONDIZIONE c;
    c.nome.Set("Variabile");
    p.condizioni.Add(c);
    const int32_t k = p.condizioni.Count() - 1;
    cCarico carico;
    carico.condizione = k;
    for (cGeometriaSup& f : p.fondazioni) f.carichi.Add(carico);
    p.palo.carichi.Add(carico);
    p.rilevato.carichi.Add(carico);
    COMBINAZIONE base;
    base.AddCondizione(k, 1.0);
    p.combinazioniBase.push_back(base);
    p.datiProgetto.nCombinazioniBase = 1;
}
