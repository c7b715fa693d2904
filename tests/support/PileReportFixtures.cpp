/*
 * Builds multi-pile projects for the report's result chapters. It replaces the base fixture's
 * piles with nPali of its own, each with per-combination results, soil records and load curves.
 * Every stored node value comes from ValoreNodoFixture, so a printed number shows which pile,
 * combination, slot and node it came from.
 */
#include "support/PileReportFixtures.h"

#include "support/ResultFixtures.h"

double ValoreNodoFixture(int j, int c, int s, int k, bool limite) {
    // Example: j = 1, c = 2, s = 3, k = 4 gives 233004, or 733004 as a limit value. The digits
    // stay apart while k < 1000, s < 10, c < 9 and j < 5.
    return 100000.0 * (j + 1) + 10000.0 * (c + 1) + 1000.0 * s + k + (limite ? 500000.0 : 0.0);
}

std::unique_ptr<Progetto> ProgettoPaliRelazione(const OpzioniPaliRelazione& o) {
    OpzioniFixture base;
    base.normativa = o.normativa;
    base.combinazioni = o.combinazioni;
    auto p = ProgettoPaloFixture(base);
    p->opzPalo.nElementi = o.nElementi;
    p->opzPalo.metodoVerticale = 2;
    p->relPalo.flag.fill(1);
    // Set after fill(1) so this one switch ends up off.
    p->relPalo.flag[cRelPalo::soloCombSLUSLE] = 0;
    p->relPalo.opzioniRisultati = {0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1};

    // Drops the base fixture's piles so only the ones built here remain.
    p->risultati.pali.clear();
    for (int j = 0; j < o.nPali; ++j) {
        auto palo = std::make_shared<cWorkPalo>(o.normativa, &p->opzSle, &p->opzPalo, &p->materiali[0], &p->terreni,
                                                &p->strati, &p->colonne[0], &p->falda);
        palo->diametroTesta = palo->diametroBase = 60;
        palo->lunghezza = o.lunghezza;
        palo->armatura.copriferro = 3;  // the reinforcement options' cover of a new project
        // Pile numbers here start at 1.
        palo->numero = j + 1;
        palo->peso = 3000 + 100 * j;
        palo->Nc = {9.5 + j, 12.25 + j};
        palo->Nq = {20.5 + j, 30.75 + j};
        palo->nCombinazioni = p->datiProgetto.nCombinazioniCalcolo;
        palo->AllocaRisultati(0, o.nElementi);
        palo->DerivaDescrittori(p->combinazioniCalcolo);
        for (size_t c = 0; c < palo->risultati.size(); ++c) {
            const int ci = static_cast<int>(c);
            RISULTATO_PALO& r = palo->risultati[c];
            r.N = 2000;
            r.T1 = {600, 800};
            r.coppie[0] = {10000.0 + 1000 * j + 100 * ci, 9000.0 + 1000 * j + 100 * ci};
            r.coppie[1] = {5000.0 + 1000 * j + 100 * ci, 4000.0 + 1000 * j + 100 * ci};
            r.coppie[3] = {8000, 8000};
            // Example: c = 2, j = 1 gives w = 0.31.
            r.w = 0.1 * (ci + 1) + 0.01 * j;
            r.attiva = 1;
            RISULTATO_PALO_TERRENO& t = palo->risultatiTerreno[c];
            t.capacita1 = 50000;
            // Slots 0 to 4 are filled in both the result and the soil record.
            for (int s = 0; s < 5; ++s)
                for (int k = 0; k < r.nodi.nNodi; ++k) {
                    r.nodi.Valore(s, 0, k) = ValoreNodoFixture(j, ci, s, k, false);
                    t.nodi.Valore(s, 0, k) = ValoreNodoFixture(j, ci, s, k, true);
                }
            // The first pile gets longer curves than the others, so the tables differ in row
            // count.
            const int nv = j == 0 ? 7 : 3, no = j == 0 ? 5 : 2;
            t.curvaVerticale.clear();
            for (int q = 0; q < nv; ++q) t.curvaVerticale.push_back({0.125 * q, 1000.0 * q + 100 * j});
            t.curvaOrizzontale.clear();
            for (int q = 0; q < no; ++q) t.curvaOrizzontale.push_back({500.0 * q + 100 * j, 7.0, 0.25 * q});
        }
        p->risultati.pali.push_back(palo);
    }
    p->risultati.nPaliLetti = o.nPali;
    p->datiProgetto.nPali = o.nPali;
    return p;
}
