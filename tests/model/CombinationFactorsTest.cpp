/*
 * Tests the helpers that turn calculation combinations into per-load factors, derive design soil,
 * pick resistance factors, drop empty load conditions and build the equivalent foundation.
 * ProgettoProva sets up a project with default static, seismic and resistance coefficients. Its
 * Calcolo and Fondazione fill the combination list and the foundations, keeping the stored counts
 * equal to the container sizes. The empty-condition cases use ScriptedMessageSink to queue answers
 * in order and to record each question asked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LoadFixtures.h"
#include "model/CombinationFactors.h"
#include "model/CombinationGenerator.h"
#include "model/Project.h"
#include "support/FakeSinks.h"

namespace {

// Only the condition type is set; every other field keeps CONDIZIONE's default.
CONDIZIONE Cond(int32_t tipo) {
    CONDIZIONE c;
    c.tipo = tipo;
    return c;
}

// Terms are added in the order given, and that order matters, because the factor pairs come out in
// term order.
COMBINAZIONE Comb(int32_t tipo, std::vector<std::pair<int, double>> termini, int32_t sismica = 0) {
    COMBINAZIONE c;
    c.tipo = tipo;
    c.sismica = sismica;
    for (auto [k, coeff] : termini) c.AddCondizione(k, coeff);
    return c;
}

struct ProgettoProva : Progetto {
    explicit ProgettoProva(int32_t normativa = NORMATIVA_NTC18) {
        datiProgetto.normativa = normativa;
        datiProgetto.modoFondazione = MODO_SUPERFICIALI;
        coeffStatici.InitStatici();
        coeffSismici.InitSismici();
        coeffResistenza.Init();
    }
    void Calcolo(std::vector<COMBINAZIONE> v) {
        combinazioniCalcolo = std::move(v);
        // The project stores the count apart from the vector, so each change sets both.
        datiProgetto.nCombinazioniCalcolo = static_cast<int32_t>(combinazioniCalcolo.size());
    }
    // n conditions, and one foundation with the given loads
    void Fondazione(int nCondizioni, std::vector<cCarico> carichi) {
        // Every added condition is permanent; Fondazione(0, ...) adds a foundation whose loads
        // refer to conditions already present.
        for (int i = 0; i < nCondizioni; ++i) condizioni.Add(Cond(CONDIZIONE_PERMANENTE));
        cGeometriaSup g;
        for (const cCarico& c : carichi) g.carichi.Add(c);
        fondazioni.push_back(g);
        datiProgetto.nFondazioni = static_cast<int32_t>(fondazioni.size());
    }
};

}  // namespace

TEST(CombinationFactors, FactorPairsOnTheLoadsOfAFoundation) {
    ProgettoProva p;
    p.condizioni.Add(Cond(CONDIZIONE_PERMANENTE));
    p.condizioni.Add(Cond(CONDIZIONE_VARIABILE));
    p.condizioni.Add(Cond(7));  // neither kind: bare coefficient
    Lista<cCarico> carichi;
    carichi.Add(Carico(0, 100));
    carichi.Add(Carico(1, 50));
    carichi.Add(Carico(0, 20));
    carichi.Add(Carico(2, 5));
    std::vector<TPoint> coppie;
    EXPECT_EQ(FattoriCombinazione(carichi, p, 0, coppie), 0);  // no calculation combination

    p.Calcolo({
        Comb(COMB_A1, {{1, 0.7}, {0, 1.0}, {2, 0.5}}),
        Comb(COMB_A1, {{0, 1.0}, {1, 0.6}}, 1),  // seismic factors: 1.0 and 1.0
        Comb(COMB_A2, {{0, 1.0}, {1, 1.0}}),
        Comb(COMB_SLEQ, {{0, 1.0}, {1, 0.3}}),
        Comb(COMB_SLU96, {{0, 1.0}, {1, 0.7}}),
    });
    p.combinazioniCalcolo[0].termini[2].y = 1;  // favourable flag does not matter for kind 7

    struct Caso {
        int c;
        std::vector<TPoint> attese;
    };
    // Each pair is (load index, coefficient × factor × 10000). Combination 0 visits the
    // condition-1 term (load 1), then condition 0 (loads 0 and 2), then condition 2 (load 3, whose
    // kind 7 keeps the bare 0.5 → 5000).
    const Caso casi[] = {
        // 0.7 x gammaQ 1.5 = 1.05; 1.0 x gammaG 1.3 = 1.3, one pair per load, in term order
        {0, {{1, 10500}, {0, 13000}, {2, 13000}, {3, 5000}}},
        {1, {{0, 10000}, {2, 10000}, {1, 6000}}},
        {2, {{0, 10000}, {2, 10000}, {1, 13000}}},
        {3, {{0, 10000}, {2, 10000}, {1, 3000}}},
        {4, {{0, 14000}, {2, 14000}, {1, 10500}}},
    };
    // The SLU96 row shows factors 1.4 and 1.5: 1.0 × 1.4 = 14000 and 0.7 × 1.5 = 10500. The A2 row
    // uses 1.0 and 1.3, and the SLEQ row 1.0 and 1.0. Only combination 0 has a condition-2 term,
    // so load 3 appears there alone.
    for (const Caso& k : casi) {
        EXPECT_EQ(FattoriCombinazione(carichi, p, k.c, coppie), static_cast<int>(k.attese.size())) << k.c;
        EXPECT_EQ(coppie, k.attese) << k.c;
    }
    // Index 5 lies past the five combinations and yields no pairs.
    EXPECT_EQ(FattoriCombinazione(carichi, p, 5, coppie), 0);

    // a combination made from a condition takes the bare coefficient
    p.combinazioniCalcolo[0].condizioneComeCombinazione = 1;
    FattoriCombinazione(carichi, p, 0, coppie);
    // The first pair becomes 0.7 × 10000 = 7000, with no gammaQ applied.
    EXPECT_EQ(coppie[0], (TPoint{1, 7000}));
}

TEST(CombinationFactors, DesignSoilUnderM2) {
    ProgettoProva p;
    TERRENOBASE t;
    t.phi = 30;
    t.delta = 20;
    t.coesione = 1000;
    t.adesione = 500;
    t.cu = 5000;
    t.au = 1400;
    t.peso = 1900;
    t.pesoSaturo = 2050;
    t.phiMin = 28;
    t.coesioneMin = 800;
    t.parametro456 = 0.25;
    t.colore = 0x123456;
    t.riempimento = 3;
    t.E = 123;  // not carried: keeps the default
    p.terreni.Add(t);
    p.coeffStatici.gammaM2 = 1.1;
    p.Calcolo({Comb(COMB_A2, {{0, 1}}), Comb(COMB_A1, {{0, 1}}), Comb(9, {{0, 1}})});

    TERRENOBASE d;
    // Combination 0 is A2, so the M2 factors apply. phi and delta go through tan/1.25 (30° → about
    // 24.79°), and cohesion and adhesion are divided by 1.25 (1000 → 800, 500 → 400). cu and au
    // are divided by 1.4 (1400 → 1000), and both weights by the gammaM2 of 1.1 set above.
    TerrenoDiProgetto(p, d, 0, 0);
    const double rad = M_PI / 180;
    EXPECT_NEAR(d.phi, 24.79, 0.005);
    EXPECT_NEAR(d.phi, std::atan(std::tan(30 * rad) / 1.25) / rad, 1e-12);
    EXPECT_NEAR(d.delta, std::atan(std::tan(20 * rad) / 1.25) / rad, 1e-12);
    EXPECT_DOUBLE_EQ(d.coesione, 800);
    EXPECT_DOUBLE_EQ(d.adesione, 400);
    EXPECT_NEAR(d.cu, 5000 / 1.4, 1e-9);
    EXPECT_NEAR(d.au, 1000, 1e-9);
    EXPECT_NEAR(d.peso, 1900 / 1.1, 1e-9);
    EXPECT_NEAR(d.pesoSaturo, 2050 / 1.1, 1e-9);
    // The minimums, the parameter, the colour and the fill pass through unchanged; E and the name
    // are not carried over.
    EXPECT_EQ(d.phiMin, 28);
    EXPECT_EQ(d.coesioneMin, 800);
    EXPECT_EQ(d.parametro456, 0.25);
    EXPECT_EQ(d.colore, 0x123456);
    EXPECT_EQ(d.riempimento, 3);
    EXPECT_EQ(d.E, TERRENOBASE().E);
    EXPECT_EQ(d.nome.Str(), "");

    TerrenoDiProgetto(p, d, 0, 1);  // M1: unchanged
    EXPECT_NEAR(d.phi, 30, 1e-12);
    EXPECT_DOUBLE_EQ(d.cu, 5000);

    ScriptedMessageSink sink;
    // Type 9 is neither A1 nor A2, so a message appears; phi still reads 30, the value left by the
    // A1 call.
    TerrenoDiProgetto(p, d, 0, 2);
    EXPECT_TRUE(sink.Saw("Tipocomb!!"));
    EXPECT_NEAR(d.phi, 30, 1e-12);
}

TEST(CombinationFactors, ResistanceFactorsByCodeAndType) {
    ProgettoProva p(NORMATIVA_TA);
    p.opzPortanza.fsPortanza = 3;
    p.opzPortanza.fsScorrimento = 1.3;
    double qp = 0, qs = 0;
    // Under the allowable-stress code the factors come from the bearing options, whatever the
    // combination index.
    CoefficientiCombinazione(p, 0, qp, qs);
    EXPECT_EQ(qp, 3);
    EXPECT_EQ(qs, 1.3);

    p.datiProgetto.normativa = NORMATIVA_NTC08_A1;
    p.coeffResistenza.portanzaR1 = 1.1;
    p.coeffResistenza.scorrimentoR1 = 1.2;
    p.coeffResistenza.portanzaR2 = 1.8;
    p.coeffResistenza.scorrimentoR2 = 1.1;
    p.coeffResistenza.portanzaR3 = 2.3;
    p.coeffResistenza.scorrimentoR3 = 1.15;
    p.coeffResistenza.portanzaSismicaR3 = 1.8;
    p.Calcolo({Comb(COMB_A1, {}), Comb(COMB_A2, {}), Comb(COMB_SLEQ, {}), Comb(COMB_A1M1R3, {}, 1)});
    // combination, factor on bearing, factor on sliding
    struct Row { int comb; double qp, qs; };
    // Under NTC 2008 approach 1, A1 takes the R1 factors, A2 the R2 factors, and SLEQ gets 1.0 on
    // both.
    for (Row r : {Row{0, 1.1, 1.2}, Row{1, 1.8, 1.1}, Row{2, 1.0, 1.0}}) {
        SCOPED_TRACE(r.comb);
        CoefficientiCombinazione(p, r.comb, qp, qs);
        EXPECT_EQ(qp, r.qp);
        EXPECT_EQ(qs, r.qs);
    }

    // seismic A1-M1-R3 under NTC 2018 with a seismic bearing method
    p.datiProgetto.normativa = NORMATIVA_NTC18;
    p.opzPortanza.metodo = 8;
    p.sisma.agSuG = 0.2;
    p.sisma.betaS = 1;
    p.sisma.st = 1;
    p.sisma.ss = 1;
    // Method 8 with the seismic parameters set selects the seismic R3 bearing factor 1.8; sliding
    // keeps the R3 value 1.15.
    CoefficientiCombinazione(p, 3, qp, qs);
    EXPECT_EQ(qp, 1.8);
    EXPECT_EQ(qs, 1.15);
    p.opzPortanza.metodo = 6;
    // With method 6 the same combination takes the static R3 bearing factor 2.3.
    CoefficientiCombinazione(p, 3, qp, qs);
    EXPECT_EQ(qp, 2.3);
}

TEST(CombinationFactors, EmptyConditionCleanUp) {
    // loads per condition: 0 and 1 loaded, 2 and 3 empty (sum exactly 1.0 is empty)
    {
        ScriptedMessageSink sink;
        ProgettoProva p;
        // Conditions 0 and 1 carry load (100, and 1.5 among the second load's values). Condition 2
        // sums to exactly 1.0 and condition 3 to 0, so both count as empty.
        p.Fondazione(4, {Carico(0, 100), Carico(1, 0, 0, 1.5), Carico(2, 0.5, 0.5), Carico(3, 0)});
        std::vector<int> lista;
        int trailing = 0;
        // Two loaded conditions; this layout gives 1 in the trailing output.
        EXPECT_EQ(ContaCondizioniConCarichi(p, lista, trailing), 2);
        EXPECT_EQ(trailing, 1);
        EXPECT_EQ(CondizioneConCarichi(p, 2), 0);
        // Both empty conditions follow every loaded one, so they go without a question and their
        // loads go too: 4 loads become 2.
        EXPECT_EQ(EliminaCondizioniVuote(p), 2);
        EXPECT_TRUE(sink.asked.empty());
        EXPECT_EQ(p.condizioni.Count(), 2);
        EXPECT_EQ(p.fondazioni[0].carichi.Count(), 2);
    }
    // above 1.0 the condition is loaded, also across two foundations
    {
        ProgettoProva p;
        p.Fondazione(1, {Carico(0, 0.6)});
        p.Fondazione(0, {Carico(0, 0.6)});
        // 0.6 + 0.6 = 1.2 across the two foundations exceeds 1.0, so the condition counts as
        // loaded even though neither load alone would.
        EXPECT_EQ(CondizioneConCarichi(p, 0), 1);
    }
    // an empty condition before a loaded one: the question; No keeps everything
    {
        ScriptedMessageSink sink;
        // Answers are used in order: No for the first call, Yes for the second.
        sink.Answer(IDNO);
        sink.Answer(IDYES);
        ProgettoProva p;
        // Only condition 1 is loaded, so the empty condition 0 sits before a loaded one and the
        // user is asked.
        p.Fondazione(2, {Carico(1, 10)});
        EXPECT_EQ(EliminaCondizioniVuote(p), 0);
        ASSERT_EQ(sink.asked.size(), 1u);
        EXPECT_EQ(sink.asked[0].text, "Esistono delle condizioni di carico vuote\n Vuoi eliminarle ?");
        EXPECT_EQ(sink.asked[0].caption, "Attenzione");
        EXPECT_EQ(sink.asked[0].flags, MB_YESNO | MB_DEFBUTTON2);  // Return keeps them
        EXPECT_EQ(p.condizioni.Count(), 2);
        // Yes removes condition 0, and the load's condition index moves from 1 down to 0.
        EXPECT_EQ(EliminaCondizioniVuote(p), 1);
        EXPECT_EQ(p.condizioni.Count(), 1);
        EXPECT_EQ(p.fondazioni[0].carichi[0].condizione, 0);
    }
    // a project with analysis results: asked first even for trailing empty
    // conditions, with the program's title; No keeps conditions and results
    {
        ScriptedMessageSink sink;
        sink.Answer(IDNO);
        sink.Answer(IDYES);
        ProgettoProva p;
        // Only condition 0 is loaded, so 1 and 2 are trailing empty conditions; without results
        // they would go silently.
        p.Fondazione(3, {Carico(0, 100)});
        p.datiProgetto.analisiEseguita = 1;
        EXPECT_EQ(EliminaCondizioniVuote(p), 0);
        ASSERT_EQ(sink.asked.size(), 1u);
        EXPECT_EQ(sink.asked[0].text, MsgCondizioniVuoteRisultati);
        EXPECT_EQ(sink.asked[0].caption, "");
        EXPECT_EQ(sink.asked[0].flags, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);  // Return keeps the results
        EXPECT_EQ(p.condizioni.Count(), 3);
        EXPECT_EQ(p.datiProgetto.analisiEseguita, 1);
        // Yes removes both trailing conditions; asked now totals two, so this call put exactly one
        // question.
        EXPECT_EQ(EliminaCondizioniVuote(p), 2);  // Yes: one question, then deleted
        EXPECT_EQ(sink.asked.size(), 2u);
        EXPECT_EQ(p.condizioni.Count(), 1);
    }
    // no condition loaded: all go without a question
    {
        ScriptedMessageSink sink;
        ProgettoProva p;
        // The single load sums to exactly 1.0, so every condition is empty and all three go with
        // the load and no question.
        p.Fondazione(3, {Carico(1, 1.0)});
        EXPECT_EQ(EliminaCondizioniVuote(p), 3);
        EXPECT_TRUE(sink.asked.empty());
        EXPECT_TRUE(p.condizioni.IsEmpty());
        EXPECT_TRUE(p.fondazioni[0].carichi.IsEmpty());
    }
    // the pile's loads count in pile mode, the foundations' do not
    {
        ProgettoProva p;
        p.Fondazione(1, {Carico(0, 100)});
        // In pile mode the foundation's load on condition 0 is ignored until the pile itself
        // carries one.
        p.datiProgetto.modoFondazione = MODO_PALO;
        EXPECT_EQ(CondizioneConCarichi(p, 0), 0);
        p.palo.carichi.Add(Carico(0, 100));
        EXPECT_EQ(CondizioneConCarichi(p, 0), 1);
    }
}

TEST(CombinationFactors, DeletingAConditionMovesLoadsAndTermsDown) {
    ProgettoProva p(NORMATIVA_TA);
    p.Fondazione(3, {Carico(0, 10), Carico(1, 11), Carico(2, 12), Carico(1, 13)});
    p.Fondazione(0, {Carico(2, 22)});
    p.palo.carichi.Add(Carico(2, 32));
    p.condizioni[2].psi0 = 0.42;
    OPZGENERAZIONE o;
    // Under the allowable-stress code three permanent conditions give one combination with three
    // terms.
    GeneraCombinazioniBase(p, o);  // one combination of the three permanents
    GeneraCombinazioniCalcolo(p, o);
    // This drops condition 1's loads (11 and 13) and shifts later conditions down with their data.
    // Loads on condition 2 become condition 1 in both foundations and in the pile.
    EliminaCondizione(p, 1);
    EXPECT_EQ(p.condizioni.Count(), 2);
    EXPECT_EQ(p.condizioni[1].psi0, 0.42);
    ASSERT_EQ(p.fondazioni[0].carichi.Count(), 2);
    EXPECT_EQ(p.fondazioni[0].carichi[1].N, 12);
    EXPECT_EQ(p.fondazioni[0].carichi[1].condizione, 1);
    EXPECT_EQ(p.fondazioni[1].carichi[0].condizione, 1);
    EXPECT_EQ(p.palo.carichi[0].condizione, 1);
    // Base and calculation combinations both lose the condition-1 term, and the old condition-2
    // term becomes 1.
    for (const auto* v : {&p.combinazioniBase, &p.combinazioniCalcolo}) {
        ASSERT_EQ((*v)[0].Termini(), 2);
        EXPECT_EQ((*v)[0].termini[1].x, 1);
    }
}

TEST(CombinationFactors, EquivalentFoundation) {
    ProgettoProva p;
    p.Fondazione(1, {Carico(0, 10)});
    p.fondazioni[0].B = 2.5;
    // Outside embankment mode the foundation's own geometry comes back.
    EXPECT_EQ(GeometriaFondazione(p, 0).B, 2.5);

    p.datiProgetto.modoFondazione = MODO_RILEVATO;
    p.rilevato.nome.Set("Rilevato A");
    p.rilevato.posizione = cPointR(3, 4);
    p.rilevato.B = 12;
    p.rilevato.L = 1;
    p.rilevato.H = 3;
    p.rilevato.pianoPosa = 0.5;
    p.rilevato.carichi.Add(Carico(0, 5000));
    // In embankment mode every index, even 7 with a single foundation, gives the same strip
    // foundation built from the embankment. It copies width and length, takes depth from the
    // bearing plane (0.5) and height from H, sets web thickness 0, and brings the embankment's
    // loads.
    for (int i : {0, 7}) {
        cGeometriaSup g = GeometriaFondazione(p, i);
        EXPECT_EQ(g.nome.Str(), "Rilevato A");
        EXPECT_EQ(g.forma, FORMA_NASTRIFORME);
        EXPECT_EQ(g.B, 12);
        EXPECT_EQ(g.L, 1);
        EXPECT_EQ(g.D, 0.5);
        EXPECT_EQ(g.altezza, 3);
        EXPECT_EQ(g.posizione.x, 3);
        EXPECT_EQ(g.spessoreAnima, 0);
        ASSERT_EQ(g.carichi.Count(), 1);
        EXPECT_EQ(g.carichi[0].N, 5000);
    }
}
