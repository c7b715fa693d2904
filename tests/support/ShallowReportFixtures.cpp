/*
 * Builds an input-only shallow-foundation project for the report tests. Three helpers in the
 * anonymous namespace each fill one soil, load or footing from a few arguments.
 * ProgettoDatiSuperficiali clears and resets a fresh Progetto for shallow mode and then assembles
 * those pieces with conditions, combinations and options. ProgettoDatiRilevato starts from that
 * project and turns it into an embankment carrying one load.
 */
#include "support/ShallowReportFixtures.h"

#include <string>

namespace {

// Every weight, strength and stiffness value is its base figure times scala, so the soil built
// with scala 1.1 has peso 1980 and phi 30.8. The values of poisson, OCR, RR, CR and A stay fixed
// whatever the scale.
TERRENOBASE Terreno(const char* nome, double scala) {
    TERRENOBASE t;
    t.nome.Set(nome);
    t.peso = 1800 * scala;
    t.pesoSaturo = 2000 * scala;
    t.phi = 28 * scala;
    t.delta = 20 * scala;
    t.coesione = 0.1 * scala;
    t.adesione = 0.05 * scala;
    t.phiU = 3 * scala;
    t.deltaU = 2 * scala;
    t.cu = 0.5 * scala;
    t.au = 0.3 * scala;
    t.E = 150 * scala;
    t.Eu = 200 * scala;
    t.poisson = 0.3;
    t.Ed = 80 * scala;
    t.OCR = 1.5;
    t.RR = 0.0123;
    t.CR = 0.1234;
    t.A = 0.75;
    return t;
}

// Only the condition, N and Mx vary between loads. My, the eccentricities, inclinazione and T are
// the same on every load, so two loads differ only in those three columns.
cCarico Carico(int32_t condizione, double N, double Mx) {
    cCarico c;
    c.condizione = condizione;
    c.N = N;
    c.Mx = Mx;
    c.My = 250;
    c.ex = 0.05;
    c.ey = -0.1;
    c.inclinazione = 30;
    c.T = 400;
    return c;
}

// L is fixed at 5.0 for every footing, the circular one included.
cGeometriaSup Fondazione(const char* nome, int32_t forma, double x, double y, double B, double D, double alpha,
                         double omega) {
    cGeometriaSup g;
    g.nome.Set(nome);
    g.forma = forma;
    g.posizione = {x, y};
    g.B = B;
    g.L = 5.0;
    g.D = D;
    g.alpha = alpha;
    g.omega = omega;
    return g;
}

}  // namespace

std::unique_ptr<Progetto> ProgettoDatiSuperficiali() {
    auto p = std::make_unique<Progetto>();
    // The clear and the reset run before any field is set, so every value set below overrides what
    // the reset leaves.
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_SUPERFICIALI, 1);
    DATIPROGETTO& dp = p->datiProgetto;
    dp.normativa = NORMATIVA_NTC18;
    p->condizioneAnalisi.condizione = CONDIZIONEANALISI::DRENATE;

    // The soil list is emptied first, so the three soils take indices 0, 1 and 2. These match the
    // terreno index that each stratum gets in the loop below.
    p->terreni.Clear();
    p->terreni.Add(Terreno("Argilla #1", 1.0));
    p->terreni.Add(Terreno("Sabbia {fine}", 1.1));
    p->terreni.Add(Terreno("Ghiaia\\", 1.2));
    p->strati.Clear();
    // Row k of quote holds the three levels of column k, and row k of xy holds its plan position.
    // For example, column 1 sits at (12.34, 0) with levels -2.5, -5.5 and -12.5.
    const double quote[3][3] = {{-2.0, -5.0, -12.0}, {-2.5, -5.5, -12.5}, {-3.0, -6.0, -13.0}};
    const double xy[3][2] = {{0, 0}, {12.34, 0}, {0, 8.06}};
    for (int s = 0; s < 3; ++s) {
        STRATO st;
        st.terreno = s;
        st.kh = 0.5 + 0.25 * s;  // within the window's 0..1
        p->strati.Add(st);
    }
    for (size_t k = 0; k < 3; ++k) {
        p->colonne[k].x = xy[k][0];
        p->colonne[k].y = xy[k][1];
        p->colonne[k].quote.assign(quote[k], quote[k] + 3);
    }
    dp.falda = 1;
    p->falda.profondita = 1.5;

    p->condizioni.Clear();
    CONDIZIONE permanente;
    permanente.tipo = CONDIZIONE_PERMANENTE;
    permanente.nome.Set("Peso proprio");
    CONDIZIONE vento;
    vento.tipo = CONDIZIONE_VARIABILE;
    vento.nome.Set("Vento #2");
    CONDIZIONE neve;
    neve.tipo = CONDIZIONE_VARIABILE;
    neve.nome.Set("Neve");
    // Added in this order, the conditions are indices 0, 1 and 2, and loads and combinations below
    // refer to them by index. None of them uses index 2, which leaves Neve without a load.
    p->condizioni.Add(permanente);
    p->condizioni.Add(vento);
    p->condizioni.Add(neve);

    p->fondazioni.clear();
    p->fondazioni.push_back(Fondazione("Trave #1", FORMA_NASTRIFORME, 1, 2, 0.8, 1.2, 0, 7.5));
    p->fondazioni.push_back(Fondazione("Plinto {C}", FORMA_CIRCOLARE, 4, 3, 1.5, 1.0, 5, 0));
    // Footing 0 gets one permanent load and two variable loads on condition 1, while footing 1
    // gets only a permanent one.
    p->fondazioni[0].carichi.Add(Carico(0, 10000, 500));
    p->fondazioni[0].carichi.Add(Carico(1, 2000, 0));
    p->fondazioni[0].carichi.Add(Carico(1, 3000, 0));
    p->fondazioni[1].carichi.Add(Carico(0, 20000, 0));
    // The count is kept by hand beside the vector and must track the two push_back calls above;
    // the same holds for nCombinazioniCalcolo below.
    dp.nFondazioni = 2;

    p->coeffStatici.permSfavA1 = 1.3;
    p->coeffStatici.varSfavA1 = 1.5;
    p->combinazioniCalcolo.clear();
    COMBINAZIONE a1;
    a1.tipo = COMB_A1;
    a1.AddCondizione(0, 1.0);
    a1.AddCondizione(1, 1.5);
    COMBINAZIONE sler;
    sler.tipo = COMB_SLER;
    sler.AddCondizione(0, 1.0);
    sler.AddCondizione(1, 0.6);
    p->combinazioniCalcolo = {a1, sler};
    dp.nCombinazioniCalcolo = 2;

    OPZPORTANZA& op = p->opzPortanza;
    op.calcoloPortanza = 1;
    op.metodo = 3;  // Vesic
    op.altezzaCuneo = 0;
    op.stratoEquivalente = 1;
    op.riduzioneSismica = 1;
    op.riduzioneVesic = 2.5;
    op.coeffSismaSLU = 0.85;
    op.coeffSismaSLE = 0.9;
    op.spintaPassiva = 50;
    OPZCEDIMENTI& oc = p->opzCedimenti;
    oc.calcoloCedimenti = 1;
    oc.metodo = 0;
    oc.metodoPerStrato = 0;
    oc.profonditaMassima = 0;
    oc.h = 10;
    oc.compensata = 0;
    return p;
}

// Keeps the shallow project's soils, strata, conditions and footings and switches the mode to
// embankment with nFondazioni 1. Clearing the embankment's loads before the Add leaves it with
// exactly one permanent load of 54000, on soil 1.
std::unique_ptr<Progetto> ProgettoDatiRilevato() {
    auto p = ProgettoDatiSuperficiali();
    p->datiProgetto.modoFondazione = MODO_RILEVATO;
    p->datiProgetto.nFondazioni = 1;
    cGeometriaRilevato& r = p->rilevato;
    r.nome.Set("Argine nord");
    r.B = 10;
    r.H = 3;
    r.baseSinistra = 2;
    r.baseDestra = 2.5;
    r.pianoPosa = 0.5;
    r.terreno = 1;
    r.carichi.Clear();
    r.carichi.Add(Carico(0, 54000, 0));
    return p;
}
