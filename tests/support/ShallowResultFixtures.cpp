/*
 * Builds shallow-foundation projects whose settlement results, and optionally bearing results,
 * follow a fixed rule that tests can predict. ProgettoCedimentiFixture first sets up soils,
 * strata, column levels, one permanent condition, the requested combinations, footings and CPT/SPT
 * rows from the options. When analisi is set, it then allocates the results and fills every
 * settlement array through Riempi, which evaluates Regola at each strip. ImpostaCedimentoStrisce
 * can later overwrite one footing's arrays with a constant.
 */
#include "support/ShallowResultFixtures.h"

#include <string>

#include "model/Load.h"

namespace {

// f is the footing, c the combination, k the stratum and j the strip within it. Footing 1,
// combination 1, stratum 1, strip 0 gives 0.2 + 0.01 + 0.002 = 0.212. The factor 2 on k matches
// the default of two strips per stratum.
double Regola(int f, int c, int k, int j) { return 0.1 * (f + 1) + 0.01 * c + 0.001 * (2 * k + j); }

// Alloca sizes the rows from the base record before they are written. Strip index t splits into
// stratum t / per and strip t % per, so with per 2, strip 3 becomes stratum 1, strip 1.
void Riempi(RigheVerticali& v, const RISCED_BASE& b, int f, int c, int per) {
    v.Alloca(b);
    for (size_t i = 0; i < v.righe.size(); ++i)
        for (size_t t = 0; t < v.righe[i].size(); ++t)
            v.righe[i][t] = Regola(f, c, static_cast<int>(t) / per, static_cast<int>(t) % per);
}

}  // namespace

std::unique_ptr<Progetto> ProgettoCedimentiFixture(const OpzioniCedimentiFixture& o) {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_SUPERFICIALI, 1);
    p->datiProgetto.normativa = NORMATIVA_NTC18;

    // The first soil and first stratum left by the reset are copied as templates, so every field
    // not set here keeps the reset's value.
    TERRENOBASE a = p->terreni[0];
    a.nome.Set("Sabbia");
    a.peso = 1800;
    a.pesoSaturo = 2000;
    a.colore = 0x80C0FF;
    a.Ed = 80;
    a.E = 120;
    a.Eu = 150;
    a.A = 0.35;
    a.OCR = 1.5;
    a.RR = 0.02;
    a.CR = 0.2;
    // b copies a and differs from it only in name, colour and Ed.
    TERRENOBASE b = a;
    b.nome.Set("Argilla");
    b.colore = 0xC0FFC0;
    b.Ed = 40;
    p->terreni.Clear();
    p->terreni.Add(a);
    p->terreni.Add(b);
    // The length of metodiStrati sets the stratum count even when perStrato is false.
    const int nStrati = static_cast<int>(o.metodiStrati.size());
    STRATO s0 = p->strati[0];
    p->strati.Clear();
    p->puntiStrati.Clear();
    for (int k = 0; k < nStrati; ++k) {
        STRATO s = s0;
        s.terreno = k % 2;
        // With perStrato, each stratum takes its own method from metodiStrati; without it, every
        // stratum uses o.metodo. Strata alternate between soils 0 and 1.
        s.metodoCedimento = o.perStrato ? o.metodiStrati[static_cast<size_t>(k)] : o.metodo;
        p->strati.Add(s);
        // puntiStrati gets one entry per stratum, which keeps the two lists the same length.
        p->puntiStrati.Add(cPointR(1e10, 1e10));
    }
    const cPointR pos[3] = {{-5, -5}, {30, -5}, {0, 20}};
    for (size_t j = 0; j < 3; ++j) {
        p->colonne[j].x = pos[j].x;
        p->colonne[j].y = pos[j].y;
        p->colonne[j].quote.clear();
        // Every column puts stratum k's level at -2(k + 1), so each stratum is 2 m thick; with two
        // strata, the levels are -2 and -4.
        for (int k = 0; k < nStrati; ++k) p->colonne[j].quote.push_back(-2.0 * (k + 1));
    }
    AggiornaPianiStrati(*p);

    CONDIZIONE permanente;
    permanente.tipo = CONDIZIONE_PERMANENTE;
    permanente.nome.Set("Peso proprio");
    p->condizioni.Clear();
    p->condizioni.Add(permanente);
    p->combinazioniCalcolo.clear();
    for (int32_t tipo : o.combinazioni) {
        COMBINAZIONE c;
        c.tipo = tipo;
        c.AddCondizione(0, 1.0);
        p->combinazioniCalcolo.push_back(c);
    }
    const int nc = static_cast<int>(p->combinazioniCalcolo.size());
    p->datiProgetto.nCombinazioniCalcolo = nc;

    // The footings are value-initialised and then filled; footing f sits at x = 6f, so footings 0,
    // 1 and 2 are at x 0, 6 and 12.
    p->fondazioni.assign(static_cast<size_t>(o.nFondazioni), cGeometriaSup{});
    for (int f = 0; f < o.nFondazioni; ++f) {
        cGeometriaSup& g = p->fondazioni[static_cast<size_t>(f)];
        g.nome.Set("Plinto " + std::to_string(f + 1));
        g.posizione = {6.0 * f, 0};
        g.forma = FORMA_RETTANGOLARE;
        g.B = 2.0;
        g.L = 3.0;
        g.D = 1.0;
        g.altezza = 1.5;
        cCarico c;
        // Init runs before the fields are set and CalcolaRisultanti after N, so the computed
        // values reflect N 50000.
        c.Init();
        c.condizione = 0;
        c.N = 50000;
        c.CalcolaRisultanti();
        g.carichi.Add(c);
    }
    p->datiProgetto.nFondazioni = o.nFondazioni;

    for (int i = 0; i < o.nCpt; ++i) {
        PROVACPT c;
        c.quota = 1.0 + i;
        c.spessore = 0.5;
        c.qc = 20.0 + 10.0 * i;
        p->cpt.Add(c);
    }
    for (int i = 0; i < o.nSpt; ++i) {
        PROVASPT s;
        s.quota = 1.5 + 1.5 * i;
        s.nspt = 10 + 5 * i;
        p->spt.Add(s);
    }

    p->opzPortanza.calcoloPortanza = o.portanza ? 1 : 0;
    p->opzCedimenti.calcoloCedimenti = 1;
    p->opzCedimenti.metodo = o.metodo;
    p->opzCedimenti.metodoPerStrato = o.perStrato ? 1 : 0;
    p->opzCedimenti.puntiCalcolo = o.verticali > 1 ? 1 : 0;
    // Without analisi the project is returned here, with its options set but no results written.
    if (!o.analisi) return p;

    p->risultati.AllocaSup(nc, p->opzPortanza.calcoloPortanza, 1, o.metodo);
    for (int c = 0; c < nc; ++c) {
        RISULTATI_SUP& r = p->risultati.sup[static_cast<size_t>(c)];
        // Bearing records are written only when portanza is set, and every footing and combination
        // gets the same figures.
        if (!o.portanza) continue;
        r.portanza.assign(static_cast<size_t>(o.nFondazioni), {});
        for (RISULTATO_PORTANZA& b : r.portanza) {
            b.V = 50000;
            b.Pd = 150000;
            b.Rd = 30000;
            b.forzaOrizzontale = 10000;
            b.forzaOrizzontaleVecchia = 10000;
            b.fsPortanzaMemorizzato = 3.0;
            b.fsScorrimentoMemorizzato = 3.0;
        }
    }
    // MetodiCedimentoUsati derives the methods in use from the options and the strata, and
    // AllocaCedimenti creates records only for those methods. The loops below fill whatever method
    // vectors it has sized.
    AllocaCedimenti(p->risultati.sup, o.nFondazioni, o.metodo, MetodiCedimentoUsati(p->opzCedimenti, p->strati),
                    p->cpt.Count());
    const int per = o.strisceStrato;
    for (int c = 0; c < nc; ++c) {
        RISULTATI_SUP& r = p->risultati.sup[static_cast<size_t>(c)];
        for (size_t f = 0; f < r.base.size(); ++f) {
            RISCED_BASE& b = r.base[f];
            // ns is the strip count at each vertical, per strips for each stratum: 4 with two
            // strata and per 2.
            const int ns = per * nStrati;
            b.nv = o.verticali;
            b.hCompr.assign(static_cast<size_t>(b.nv), 2.0 * nStrati);
            b.nStrati.assign(static_cast<size_t>(b.nv), nStrati);
            b.nStrisce.assign(static_cast<size_t>(b.nv), ns);
            b.strato.assign(static_cast<size_t>(b.nv), std::vector<int32_t>(static_cast<size_t>(ns)));
            b.z.assign(static_cast<size_t>(b.nv), std::vector<double>(static_cast<size_t>(ns)));
            // DH and Dsv copy z's shape, so all three are nv by ns before the loop writes them.
            b.DH = b.z;
            b.Dsv = b.z;
            for (int i = 0; i < b.nv; ++i)
                for (int t = 0; t < ns; ++t) {
                    const size_t ii = static_cast<size_t>(i), tt = static_cast<size_t>(t);
                    b.strato[ii][tt] = t / per;
                    b.DH[ii][tt] = 200.0 / per;
                    // Strip t lies at z = 1 + (t + 0.5) * 2 / per, the strip's centre below the 1
                    // m footing depth. With per 2, strip 0 is at 1.5 and strip 3 at 4.5; DH is 200
                    // / per, which gives 100 with per 2.
                    b.z[ii][tt] = 1.0 + (t + 0.5) * 2.0 / per;
                    b.Dsv[ii][tt] = 1.0 / (t + 1);
                }
        }
        const int ci = c;
        auto fi = [](size_t f) { return static_cast<int>(f); };
        // Each record's base pointer, set by the allocation, supplies the shape that Riempi sizes
        // its rows from.
        for (size_t f = 0; f < r.edometrico.size(); ++f) Riempi(r.edometrico[f].Dw, *r.edometrico[f].base, fi(f), ci, per);
        for (size_t f = 0; f < r.edocurva.size(); ++f) {
            RISCED_EDOCURVA& e = r.edocurva[f];
            Riempi(e.Dw, *e.base, fi(f), ci, per);
            Riempi(e.spv0, *e.base, fi(f), ci, per);
            Riempi(e.sp, *e.base, fi(f), ci, per);
            // ramo takes Dw's shape, with 2 in every entry.
            e.ramo.assign(e.Dw.righe.size(), {});
            for (size_t i = 0; i < e.ramo.size(); ++i) e.ramo[i].assign(e.Dw.righe[i].size(), 2);
        }
        for (size_t f = 0; f < r.elastico.size(); ++f) {
            Riempi(r.elastico[f].Dw, *r.elastico[f].base, fi(f), ci, per);
            Riempi(r.elastico[f].imp, *r.elastico[f].base, fi(f), ci, per);
        }
        for (size_t f = 0; f < r.skempton.size(); ++f)
            for (RigheVerticali& v : r.skempton[f].valori) Riempi(v, *r.skempton[f].base, fi(f), ci, per);
        for (size_t f = 0; f < r.schmertmann.size(); ++f) {
            RISCED_SCHMERTMANN& s = r.schmertmann[f];
            // Constants 0 and 1 grow by 0.1 per footing, so footing 1 has 0.9 and 1.3.
            s.costanti[0] = 0.8 + 0.1 * static_cast<double>(f);
            s.costanti[1] = 1.2 + 0.1 * static_cast<double>(f);
            s.costanti[12] = 4.0;
            // The influence diagram: (0, 0.1), (1, 0.6), (4, 0).
            s.costanti[13] = 0;
            s.costanti[14] = 0.1;
            s.costanti[15] = 1.0;
            s.costanti[16] = 0.6;
            s.costanti[17] = 4.0;
            s.costanti[18] = 0;
            for (size_t a = 0; a < s.colonne.size(); ++a)
                for (size_t k = 0; k < s.colonne[a].size(); ++k) s.colonne[a][k] = 10.0 * static_cast<double>(a) + k;
        }
        for (size_t f = 0; f < r.burland.size(); ++f) {
            RISCED_BURLAND& b = r.burland[f];
            b.Wi = 0.5 + 0.1 * static_cast<double>(f);
            b.Wf = 0.9 + 0.1 * static_cast<double>(f);
            b.zmax = 3.0;
            b.anni = 30;
        }
    }
    // The method read and the analysis flag are set only after every record has been filled.
    p->metodoCedimentiLetto = o.metodo;
    p->datiProgetto.analisiEseguita = 1;
    return p;
}

// at throws for a combination out of range, whereas a footing index past a method's records just
// skips that method. Schmertmann and Burland records are left untouched.
void ImpostaCedimentoStrisce(Progetto& p, int c, int f, double w) {
    RISULTATI_SUP& r = p.risultati.sup.at(static_cast<size_t>(c));
    const size_t fi = static_cast<size_t>(f);
    auto imposta = [w](RigheVerticali& v) {
        for (auto& riga : v.righe)
            for (double& x : riga) x = w;
    };
    if (fi < r.edometrico.size()) imposta(r.edometrico[fi].Dw);
    if (fi < r.edocurva.size()) imposta(r.edocurva[fi].Dw);
    if (fi < r.elastico.size()) {
        imposta(r.elastico[fi].Dw);
        imposta(r.elastico[fi].imp);
    }
    if (fi < r.skempton.size())
        for (RigheVerticali& v : r.skempton[fi].valori) imposta(v);
}
