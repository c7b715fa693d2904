/*
 * Extends a result fixture with more strata and rebuilds its settlement records from simple rules.
 * AggiungiStrati appends soils and strata. RiempiCedimenti reallocates the records for the
 * project's current settlement options, lays out each vertical from a StrisceCedimentiFixture
 * strip list, and fills each method's arrays with CedimentoStriscia times a factor for each array.
 * RiempiSchmertmann and RiempiBurland switch the project to a single method and fill its
 * constants; each fill ends by setting metodoCedimentiLetto, and strata must be added before the
 * allocation reads their methods.
 */
#include "support/ShallowSettlementFixtures.h"

#include <string>

// Each new soil copies soil 0, or a default when there is none, and each new stratum copies the
// last stratum. The moduli scale with k + 2, so the first added soil has Ed 100000 and the second
// 150000. The name uses the count before the Add, so with one soil present the new one is "Terreno
// 2".
void AggiungiStrati(Progetto& p, int n) {
    for (int k = 0; k < n; ++k) {
        TERRENOBASE t = p.terreni.Count() > 0 ? p.terreni[0] : TERRENOBASE{};
        t.nome.Set("Terreno " + std::to_string(p.terreni.Count() + 1));
        t.Ed = 50000.0 * (k + 2);
        t.E = 40000.0 * (k + 2);
        t.Eu = 30000.0 * (k + 2);
        t.OCR = 1.5;
        t.A = 0.3;
        p.terreni.Add(t);
        STRATO s = p.strati.Count() > 0 ? p.strati[p.strati.Count() - 1] : STRATO{};
        s.terreno = p.terreni.Count() - 1;
        p.strati.Add(s);
    }
}

// f contributes whole units, t tenths counted from 0.1, v hundredths and c thousandths. Foundation
// 1, combination 2, vertical 0, strip 3 gives 1 + 0.4 + 0.002 = 1.402.
double CedimentoStriscia(int f, int c, int v, int t) { return 0.1 * (t + 1) + 0.01 * v + 0.001 * c + f; }

void RiempiCedimenti(Progetto& p, const StrisceCedimentiFixture& o) {
    const int nf = p.datiProgetto.nFondazioni;
    AllocaCedimenti(p.risultati.sup, nf, p.opzCedimenti.metodo, MetodiCedimentoUsati(p.opzCedimenti, p.strati),
                    p.cpt.Count());
    const size_t ns = o.strisce.size();
    for (size_t c = 0; c < p.risultati.sup.size(); ++c) {
        RISULTATI_SUP& r = p.risultati.sup[c];
        for (size_t f = 0; f < r.base.size(); ++f) {
            // D falls back to 0 for records beyond the project's footings.
            const double D = f < p.fondazioni.size() ? p.fondazioni[f].D : 0;
            RISCED_BASE& b = r.base[f];
            // The base record is reset so that each vertical is built by push_back from empty.
            b = RISCED_BASE{};
            b.nv = o.nVerticali;
            for (int v = 0; v < o.nVerticali; ++v) {
                // strati counts runs of equal stratum indices rather than distinct ones, so {0, 0,
                // 1, 1, 0} gives 3.
                int32_t strati = 0, ultimo = -1;
                for (int32_t s : o.strisce)
                    if (s != ultimo) ++strati, ultimo = s;
                // hCompr is D plus all strips in metres; spessoreCm 100 with 3 strips and D 1
                // gives 4.
                b.hCompr.push_back(D + o.spessoreCm * static_cast<double>(ns) / 100.0);
                b.nStrati.push_back(strati);
                b.nStrisce.push_back(static_cast<int32_t>(ns));
                b.strato.push_back(o.strisce);
                std::vector<double> z, dh, dsv;
                for (size_t t = 0; t < ns; ++t) {
                    // z is the mid-depth of strip t below D in metres, while dh holds the
                    // thickness in centimetres.
                    z.push_back(D + o.spessoreCm * (static_cast<double>(t) + 0.5) / 100.0);
                    dh.push_back(o.spessoreCm);
                    dsv.push_back(20000.0 / static_cast<double>(t + 1));
                }
                b.z.push_back(z);
                b.DH.push_back(dh);
                b.Dsv.push_back(dsv);
            }
        }
        // The lambda sizes rv from b and scales CedimentoStriscia by fattore, taking the
        // combination c from the enclosing loop.
        auto riempi = [&](RigheVerticali& rv, const RISCED_BASE& b, int f, double fattore) {
            rv.Alloca(b);
            for (size_t v = 0; v < rv.righe.size(); ++v)
                for (size_t t = 0; t < rv.righe[v].size(); ++t)
                    rv.righe[v][t] = fattore * CedimentoStriscia(f, static_cast<int>(c), static_cast<int>(v),
                                                                 static_cast<int>(t));
        };
        for (size_t f = 0; f < r.edometrico.size(); ++f) riempi(r.edometrico[f].Dw, r.base[f], static_cast<int>(f), 1);
        for (size_t f = 0; f < r.edocurva.size(); ++f) {
            RISCED_EDOCURVA& e = r.edocurva[f];
            riempi(e.Dw, r.base[f], static_cast<int>(f), 1);
            riempi(e.spv0, r.base[f], static_cast<int>(f), 10000);
            riempi(e.sp, r.base[f], static_cast<int>(f), 20000);
            // ramo gets nv rows of ns entries, each entry 2.
            e.ramo.assign(static_cast<size_t>(r.base[f].nv), std::vector<int32_t>(ns, 2));
        }
        for (size_t f = 0; f < r.elastico.size(); ++f) {
            riempi(r.elastico[f].Dw, r.base[f], static_cast<int>(f), 1);
            riempi(r.elastico[f].imp, r.base[f], static_cast<int>(f), 0.5);
        }
        for (size_t f = 0; f < r.skempton.size(); ++f) {
            RISCED_SKEMPTON& e = r.skempton[f];
            // Every Skempton array first gets the plain value, and then arrays 2, 4 and 5 are
            // refilled with their factors. The refill assumes valori has at least six entries.
            for (size_t k = 0; k < e.valori.size(); ++k) riempi(e.valori[k], r.base[f], static_cast<int>(f), 1);
            riempi(e.valori[2], r.base[f], static_cast<int>(f), 5000);  // horizontal stress increase
            riempi(e.valori[4], r.base[f], static_cast<int>(f), 2);
            riempi(e.valori[5], r.base[f], static_cast<int>(f), 3);
        }
    }
    p.metodoCedimentiLetto = p.opzCedimenti.metodo;
}

// Switches the whole project to Schmertmann and replaces the CPT rows with nCpt rows 0.2 m thick
// at depth 0.2 (k + 1). It then reallocates and fills a record per footing and combination.
void RiempiSchmertmann(Progetto& p, int nCpt) {
    p.opzCedimenti.metodo = CEDIMENTO_SCHMERTMANN;
    p.opzCedimenti.metodoPerStrato = 0;
    p.cpt.Clear();
    for (int k = 0; k < nCpt; ++k) {
        PROVACPT r;
        r.quota = 0.2 * (k + 1);
        r.spessore = 0.2;
        r.qc = 50.0 + k;
        p.cpt.Add(r);
    }
    const int nf = p.datiProgetto.nFondazioni;
    AllocaCedimenti(p.risultati.sup, nf, CEDIMENTO_SCHMERTMANN, MetodiCedimentoUsati(p.opzCedimenti, p.strati), nCpt);
    for (size_t c = 0; c < p.risultati.sup.size(); ++c) {
        for (size_t f = 0; f < p.risultati.sup[c].schmertmann.size(); ++f) {
            RISCED_SCHMERTMANN& s = p.risultati.sup[c].schmertmann[f];
            auto& k = s.costanti;
            // Zeroing first clears every constant not set below.
            k.fill(0);
            // Foundation 1 in combination 2 gets w_i 1 + 1 + 0.2 = 2.2 and w_f 4.4.
            k[0] = 1.0 + static_cast<double>(f) + static_cast<double>(c) / 10;  // w_i
            k[1] = 2 * k[0];                                                       // w_f
            k[2] = 2.0;                                                            // q
            k[3] = 1.8;                                                            // B'
            k[4] = 2.8;                                                            // L'
            k[5] = 0.3;                                                            // sigma v0
            k[6] = 1.7;                                                            // q'
            k[7] = 0.5;                                                            // sigma vi
            k[8] = 1.1;                                                            // xi
            k[9] = p.opzCedimenti.tempoSchmertmann;
            k[10] = 0.9;                                                           // C1
            k[11] = 1.25;                                                          // C2
            k[12] = 3.0;                                                           // H
            k[13] = 0.0, k[14] = 0.1, k[15] = 0.5, k[16] = 0.6, k[17] = 3.0, k[18] = 0.0;  // Iz diagram
            // Row r of the columns repeats the CPT row added above, with qc 50 + r and depth 0.2
            // (r + 1).
            for (int r = 0; r < nCpt; ++r) {
                const size_t i = static_cast<size_t>(r);
                s.colonne[0][i] = 0.2;                  // Dz
                s.colonne[1][i] = 50.0 + r;             // qc
                s.colonne[2][i] = 0.2 * (r + 1);        // z
                s.colonne[3][i] = 125.0 + r;            // E
                s.colonne[4][i] = 0.1 * (r + 1);        // Iz
                s.colonne[5][i] = 0.01 * (r + 1);       // w
            }
        }
    }
    p.metodoCedimentiLetto = CEDIMENTO_SCHMERTMANN;
}

// Switches to Burland project-wide and fills one record per footing and combination. Foundation 0
// in combination 1 gets Wi 0.6 and Wf 1.2, and anni, R3 and R are taken from the settlement
// options.
void RiempiBurland(Progetto& p) {
    p.opzCedimenti.metodo = CEDIMENTO_BURLAND;
    p.opzCedimenti.metodoPerStrato = 0;
    const int nf = p.datiProgetto.nFondazioni;
    AllocaCedimenti(p.risultati.sup, nf, CEDIMENTO_BURLAND, MetodiCedimentoUsati(p.opzCedimenti, p.strati),
                    p.cpt.Count());
    for (size_t c = 0; c < p.risultati.sup.size(); ++c) {
        for (size_t f = 0; f < p.risultati.sup[c].burland.size(); ++f) {
            RISCED_BURLAND& b = p.risultati.sup[c].burland[f];
            b.Wi = 0.5 + static_cast<double>(f) + static_cast<double>(c) / 10;
            b.Wf = 2 * b.Wi;
            b.fs = 1.1, b.fH = 0.95, b.ft = 1.3;
            b.sigmaIniziale = 0.25, b.qp = 1.5, b.B = 1.9, b.L = 2.9, b.Ic = 0.0123;
            b.zmin = 1.0, b.zmax = 3.5, b.zi = 2.2, b.Nav = 18, b.anni = p.opzCedimenti.tempoBurland;
            b.R3 = p.opzCedimenti.CoeffR3(), b.R = p.opzCedimenti.CoeffRt();
        }
    }
    p.metodoCedimentiLetto = CEDIMENTO_BURLAND;
}
