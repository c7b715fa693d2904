/*
 * Builds the in-memory result fixtures: shared general data, two load conditions and the
 * combinations named in the options, then either a pile with per-combination results or footings
 * with bearing and settlement results. Each builder clears and resets a project for its mode
 * before filling it. It returns early, with no results, when the options turn analysis off.
 * CedimentiFixture fills the settlement records and is also called by other fixtures, once the
 * combination count and settlement options are in place.
 */
#include "support/ResultFixtures.h"

#include <string>

#include "model/Load.h"

namespace {

void DatiComuni(Progetto& p, const OpzioniFixture& o) {
    DATIGENERALI& g = p.datiGenerali;
    g.testi[DATIGENERALI::PROGETTO].Set(FixtureProgetto);
    g.testi[DATIGENERALI::DITTA].Set("Costruzioni Alfa S.p.A.");
    g.testi[DATIGENERALI::COMUNE].Set(FixtureComune);
    g.testi[DATIGENERALI::PROGETTISTA].Set(FixtureProgettista);
    g.testi[DATIGENERALI::DIRETTORE_LAVORI].Set("Ing. Luigi Bianchi");
    g.testi[DATIGENERALI::IMPRESA].Set("Impresa Beta S.r.l.");
    p.datiProgetto.normativa = o.normativa;

    CONDIZIONE permanente;
    permanente.tipo = CONDIZIONE_PERMANENTE;
    permanente.nome.Set("Peso proprio");
    CONDIZIONE variabile;
    variabile.tipo = CONDIZIONE_VARIABILE;
    variabile.nome.Set("Sovraccarico");
    // Condition 0 is permanent and condition 1 is variable; the combinations below refer to them
    // by these indices.
    p.condizioni.Add(permanente);
    p.condizioni.Add(variabile);

    p.combinazioniCalcolo.clear();
    for (int32_t tipo : o.combinazioni) {
        COMBINAZIONE c;
        c.tipo = tipo;
        c.AddCondizione(0, 1.0);
        // Only COMB_A1 weights the variable load by 1.5. Every other type takes both conditions at
        // 1.0.
        c.AddCondizione(1, tipo == COMB_A1 ? 1.5 : 1.0);
        p.combinazioniCalcolo.push_back(c);
    }
    // The count is kept equal to the vector's size, because the allocations of pile and shallow
    // results below read their combination count from it.
    p.datiProgetto.nCombinazioniCalcolo = static_cast<int32_t>(p.combinazioniCalcolo.size());
}

cCarico Carico(int32_t condizione, double N, double Tx) {
    cCarico c;
    c.condizione = condizione;
    c.N = N;
    c.Tx = Tx;
    // CalcolaRisultanti is called only after N and Tx are set, so the derived values follow them.
    c.CalcolaRisultanti();
    return c;
}

}  // namespace

std::unique_ptr<Progetto> ProgettoPaloFixture(const OpzioniFixture& o) {
    auto p = std::make_unique<Progetto>();
    // Clearing and then resetting for pile mode gives the state of a new pile project before the
    // common data goes on.
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_PALO, 1);
    DatiComuni(*p, o);
    p->palo.carichi.Add(Carico(0, 50000, 2000));
    p->palo.carichi.Add(Carico(1, 20000, 1000));
    if (!o.analisi) return p;

    // This is an assignment to a variable outside the project, so it stays set for any later test
    // in the same process.
    TipoProgramma = 1;  // as the main window sets at start
    p->opzPalo.nElementi = 4;
    p->opzPalo.dueDirezioni = 0;
    // The work pile is given pointers into this project's options, first material, soils, strata,
    // first column and water table.
    auto palo = std::make_shared<cWorkPalo>(o.normativa, &p->opzSle, &p->opzPalo, &p->materiali[0], &p->terreni,
                                            &p->strati, &p->colonne[0], &p->falda);
    palo->diametroTesta = palo->diametroBase = 60;
    palo->lunghezza = 12;
    palo->armatura.copriferro = 3;  // the reinforcement options' cover of a new project
    palo->numero = 1;
    // The combination count is copied from the project before results are allocated and described
    // from the combinations.
    palo->nCombinazioni = p->datiProgetto.nCombinazioniCalcolo;
    palo->AllocaRisultati(0, 4);
    palo->DerivaDescrittori(p->combinazioniCalcolo);
    for (size_t c = 0; c < palo->risultati.size(); ++c) {
        // k scales each combination to 1.0, 1.5, 2.0 and so on. With the default two combinations,
        // N is 70000 and then 105000.
        const double k = 1.0 + 0.5 * static_cast<double>(c);
        RISULTATO_PALO& r = palo->risultati[c];
        r.N = 70000 * k;
        r.T1 = {3000 * k, 0};
        r.coppie[0] = {90000, 80000};   // lateral
        r.coppie[1] = {60000, 50000};   // base
        r.coppie[3] = {150000, 130000}; // design
        r.w = 0.4 * k;
        r.attiva = 1;
        // Moment grows with the node index, so at k = 1.5 node 2 holds 3000. Shear and axial force
        // are the same at every node.
        for (int n = 0; n < r.nodi.nNodi; ++n) {
            r.nodi.Valore(0, 0, n) = 1000.0 * k * n;  // moment
            r.nodi.Valore(1, 0, n) = 300.0 * k;       // shear
            r.nodi.Valore(2, 0, n) = r.N;             // axial force
        }
        RISULTATO_PALO_TERRENO& t = palo->risultatiTerreno[c];
        t.capacita1 = 40000;
        t.curvaVerticale = {{0, 0}, {0.3, 50000}, {0.8, 100000}};  // settlement w, load N
        t.curvaOrizzontale = {{0, 0, 0}, {5000, 0, 0.5}};          // load H, unused, displacement u
    }
    p->risultati.pali.push_back(palo);
    p->risultati.nPaliLetti = 1;
    p->datiProgetto.nPali = 1;
    p->datiProgetto.analisiEseguita = 1;
    return p;
}

std::unique_ptr<Progetto> ProgettoSuperficialeFixture(const OpzioniFixture& o) {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_SUPERFICIALI, 1);
    DatiComuni(*p, o);
    p->opzCedimenti.metodo = o.metodoCedimenti;
    p->opzCedimenti.metodoPerStrato = o.metodoPerStrato;
    // Every stratum takes the project's method, so even with metodoPerStrato true, all strata
    // carry the same one.
    for (int s = 0; s < p->strati.Count(); ++s) p->strati[s].metodoCedimento = o.metodoCedimenti;
    // Replaces whatever footings the reset left with nFondazioni default ones, placed 5 m apart
    // along x.
    p->fondazioni.assign(static_cast<size_t>(o.nFondazioni), cGeometriaSup{});
    for (int f = 0; f < o.nFondazioni; ++f) {
        cGeometriaSup& g = p->fondazioni[static_cast<size_t>(f)];
        g.nome.Set("Plinto " + std::to_string(f + 1));
        g.posizione = {5.0 * f, 0};
        g.B = 2.0;
        g.L = 3.0;
        g.carichi.Add(Carico(0, 40000, 1000));
        g.carichi.Add(Carico(1, 15000, 500));
    }
    p->datiProgetto.nFondazioni = o.nFondazioni;
    if (!o.analisi) return p;

    const int nc = p->datiProgetto.nCombinazioniCalcolo;
    // The per-combination records come from AllocaSup. Their bearing vectors are then resized to
    // one entry per foundation.
    p->risultati.AllocaSup(nc, p->opzPortanza.calcoloPortanza, p->opzCedimenti.calcoloCedimenti,
                           p->opzCedimenti.metodo);
    for (int c = 0; c < nc; ++c) {
        RISULTATI_SUP& r = p->risultati.sup[static_cast<size_t>(c)];
        r.portanza.assign(static_cast<size_t>(o.nFondazioni), {});
        for (int f = 0; f < o.nFondazioni; ++f) {
            RISULTATO_PORTANZA& b = r.portanza[static_cast<size_t>(f)];
            b.Nc = 30.14;
            b.Nq = 18.4;
            b.Ngamma = 15.07;
            // V grows by 5000 per combination: 55000, 60000, 65000.
            b.V = 55000 + 5000.0 * c;
            b.forzaOrizzontale = 1500;
            b.qu = 450000;
            b.Pu = 2700000;
            b.qd = 195000;
            b.Pd = 1170000;
            b.Rd = 20000;
            // The ratios the analysis stores: ultimate over acting, as the
            // results window compares them with the required factors.
            b.fsPortanzaMemorizzato = b.Pu / b.V;
            // The sliding ratio works out to 1.1 × 20000 / 1500 ≈ 14.67. The bearing ratio is
            // 2700000 / 55000 ≈ 49.1 in the first combination.
            b.fsScorrimentoMemorizzato = 1.1 * b.Rd / b.forzaOrizzontale;
        }
    }
    // Settlements are filled only after the combination records exist.
    CedimentiFixture(*p, o.nFondazioni);
    p->datiProgetto.analisiEseguita = 1;
    return p;
}

void CedimentiFixture(Progetto& p, int nFondazioni) {
    // The methods MetodiCedimentoUsati finds in the options and strata drive the allocation. The
    // loops below fill whatever per-method records it created, and do nothing for empty ones.
    AllocaCedimenti(p.risultati.sup, nFondazioni, p.opzCedimenti.metodo,
                    MetodiCedimentoUsati(p.opzCedimenti, p.strati), p.cpt.Count());
    const int nc = p.datiProgetto.nCombinazioniCalcolo;
    for (int c = 0; c < nc; ++c) {
        RISULTATI_SUP& r = p.risultati.sup[static_cast<size_t>(c)];
        // Each base record describes one vertical with three strips in stratum 0. The method
        // records below size their rows from it.
        for (RISCED_BASE& b : r.base) {
            b.nv = 1;
            b.hCompr = {4.0};
            b.nStrati = {1};
            b.nStrisce = {3};
            b.strato = {{0, 0, 0}};
            b.z = {{1.5, 2.5, 3.5}};
            b.DH = {{100, 100, 100}};
            b.Dsv = {{20000, 12000, 7000}};
        }
        // Every strip settles a little, each method alike.
        auto riempi = [](RigheVerticali& v, const RISCED_BASE& b, double w) {
            v.Alloca(b);
            for (auto& riga : v.righe)
                for (size_t t = 0; t < riga.size(); ++t) riga[t] = w / static_cast<double>(t + 1);
        };
        // w rises by 0.1 per combination: 0.5, 0.6, 0.7.
        const double w = 0.5 + 0.1 * c;
        for (RISCED_EDOMETRICO& e : r.edometrico) riempi(e.Dw, *e.base, w);
        for (RISCED_EDOCURVA& e : r.edocurva) {
            e.ramo = {{1, 1, 2}};
            riempi(e.spv0, *e.base, 30000);
            riempi(e.sp, *e.base, 60000);
            riempi(e.Dw, *e.base, w);
        }
        for (RISCED_ELASTICO& e : r.elastico) {
            riempi(e.Dw, *e.base, w);
            riempi(e.imp, *e.base, 0.8 * w);
        }
        for (RISCED_SKEMPTON& e : r.skempton)
            for (size_t k = 0; k < e.valori.size(); ++k) riempi(e.valori[k], *e.base, k < 3 ? 10000 : w);
        for (RISCED_BURLAND& e : r.burland) {
            e.Wi = 0.4;
            e.Wf = 0.6;
        }
    }
    // Marking the project's method as read makes the project look as a data file would leave it.
    p.metodoCedimentiLetto = p.opzCedimenti.metodo;
}
