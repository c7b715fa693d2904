#include <gtest/gtest.h>

#include <cmath>

#include "model/AnalysisResults.h"
#include "model/ShallowOptions.h"
#include "model/Stratum.h"

namespace {

RISULTATO_PORTANZA Record(double V, double H352, double H304, double Pd, double Rd) {
    RISULTATO_PORTANZA r;
    r.V = V;
    r.forzaOrizzontaleVecchia = H352;
    r.forzaOrizzontale = H304;
    r.Pd = Pd;
    r.Rd = Rd;
    return r;
}

} // namespace

TEST(ShallowResultFormulas, SafetyRatios) {
    struct Caso {
        RISULTATO_PORTANZA r;
        double portanza, scorrimento;
    } casi[] = {
        {Record(100, 50, -40, 300, 80), 3.0, 2.0},     // sliding on |H at foundation level|
        {Record(0, 50, 40, 300, 80), 100.0, 2.0},      // no vertical load: capped
        {Record(-100, 0, 40, 300, 80), -3.0, 100.0},   // stored H 0: capped, whatever 304 holds
        {Record(100, 50, 0, 300, 80), 3.0, 100.0},     // nothing reaches the foundation: capped, not infinite
    };
    for (const auto& c : casi) {
        EXPECT_DOUBLE_EQ(c.r.FsPortanza(), c.portanza);
        EXPECT_DOUBLE_EQ(c.r.FsScorrimento(), c.scorrimento);
    }
}

// The verdict of the bearing and sliding checks: the stored ratio against the
// required factor and the ratio shown against 1, every number one that can be
// shown. A stored ratio that is damaged, or a shown ratio below 1, fails
// whatever the other says.
TEST(ShallowResultFormulas, RatioVerdicts) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct Caso {
        double memorizzato, Pd, richiesto;
        bool verificata;
    } casi[] = {
        {3.0, 300, 3.0, true},    {2.99, 300, 3.0, false}, {3.5, 100, 3.0, true},  // shown 1.00: reached
        {3.5, 99, 3.0, false},    {nan, 300, 3.0, false},  {inf, 300, 3.0, false}, {-inf, 300, 3.0, false},
        {1e308, 300, 3.0, false}, {-1e308, 300, 3.0, false}, {3.5, nan, 3.0, false}, {3.5, 1e308, 3.0, false},
        {3.5, 300, nan, false},   {3.5, 300, inf, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.memorizzato << " " << c.Pd << " " << c.richiesto);
        RISULTATO_PORTANZA r = Record(100, 50, 100, c.Pd, c.Pd);
        r.fsPortanzaMemorizzato = r.fsScorrimentoMemorizzato = c.memorizzato;
        EXPECT_EQ(r.PortanzaVerificata(c.richiesto), c.verificata);
        EXPECT_EQ(r.ScorrimentoVerificato(c.richiesto), c.verificata);
    }
}

TEST(ShallowResultFormulas, SeismicMultipliers) {
    RISULTATO_PORTANZA r;
    r.phiEquivalente = 30;
    r.V = 100;
    r.T = 20;
    double egk = 0, egi = 0;
    ASSERT_TRUE(CoeffSismiciCascone(r, 10, egk, egi));
    EXPECT_NEAR(egk, 0.9180, 5e-5);
    EXPECT_NEAR(egi, 0.9274, 5e-5);

    r.Nq = 18.4;
    r.Ngamma = 7;
    r.T = 17;
    r.B1 = 1.6;
    double nuh = 0, nue = 0, nui = 0, ng = 0;
    ASSERT_TRUE(CoeffSismiciPaolucciPecker(r, 2.0, 10, nuh, nue, nui, ng));
    EXPECT_NEAR(ng, 20.0918, 5e-5);
    EXPECT_EQ(r.Ngamma, 7);  // the stored value stays
    EXPECT_NEAR(nuh, 0.5120, 5e-5);
    EXPECT_NEAR(nue, 0.6692, 5e-5);
    EXPECT_NEAR(nui, 0.9356, 5e-5);

    // No seismic load, no vertical load: all ones.
    r.V = 0;
    ASSERT_TRUE(CoeffSismiciCascone(r, 0, egk, egi));
    EXPECT_EQ(egk, 1.0);
    EXPECT_EQ(egi, 1.0);

    // No real value: friction angle 0 under a seismic load, a width of 0, a
    // negative base under a fractional power.
    RISULTATO_PORTANZA z;
    EXPECT_FALSE(CoeffSismiciCascone(z, 10, egk, egi));
    EXPECT_TRUE(std::isnan(egk));
    EXPECT_FALSE(CoeffSismiciPaolucciPecker(r, 0.0, 0, nuh, nue, nui, ng));
    EXPECT_TRUE(std::isnan(nue));
    r.V = 100;
    r.T = 200;  // T/V 2: 1 - 1.4 < 0
    EXPECT_FALSE(CoeffSismiciCascone(r, 0, egk, egi));
    EXPECT_TRUE(std::isnan(egi));
    EXPECT_TRUE(std::isfinite(egk));
}

TEST(ShallowResultFormulas, SettlementTotalsOverMethodsInUse) {
    // One foundation, one vertical of two strips in strata 0 and 1.
    RISCED_BASE b;
    b.nv = 1;
    b.hCompr = {4.0};
    b.nStrati = {2};
    b.nStrisce = {2};
    b.strato = {{0, 1}};
    b.z = {{0.5, 1.5}};
    b.DH = {{100, 100}};
    b.Dsv = {{0.9, 0.7}};

    // Only Schmertmann: its final W_f, nothing per stratum.
    OPZCEDIMENTI o;
    o.metodo = 4;
    Lista<STRATO> strati;
    strati.Add(STRATO{});
    strati.Add(STRATO{});
    std::vector<RISULTATI_SUP> r4(1);
    AllocaCedimenti(r4, 1, 4, MetodiCedimentoUsati(o, strati), 2);
    r4[0].schmertmann[0].costanti[0] = 1.5;
    r4[0].schmertmann[0].costanti[1] = 2.5;
    EXPECT_DOUBLE_EQ(r4[0].CedimentoFondazione(0, o, strati), 2.5);
    EXPECT_DOUBLE_EQ(r4[0].CedimentoStrato(0, 0, o, strati), 0.0);
    EXPECT_DOUBLE_EQ(r4[0].CedimentoFondazione(-1, o, strati), 0.0);
    EXPECT_DOUBLE_EQ(r4[0].CedimentoFondazione(3, o, strati), 0.0);

    // Per stratum: oedometric in stratum 0, Skempton in stratum 1, which
    // counts with its immediate settlement in the total and in its share.
    o.metodo = 0;
    o.metodoPerStrato = 1;
    strati[0].metodoCedimento = 0;
    strati[1].metodoCedimento = 3;
    std::vector<RISULTATI_SUP> r(1);
    AllocaCedimenti(r, 1, 0, MetodiCedimentoUsati(o, strati), 0);
    r[0].base[0] = b;
    r[0].edometrico[0].Dw.Alloca(b);
    r[0].edometrico[0].Dw.righe = {{2, 0}};
    for (auto& v : r[0].skempton[0].valori) v.Alloca(b);
    r[0].skempton[0].valori[3].righe = {{0, 0.75}};  // w_i
    r[0].skempton[0].valori[5].righe = {{0, 3.0}};   // w_f
    EXPECT_DOUBLE_EQ(r[0].CedimentoFondazione(0, o, strati), 2.75);
    EXPECT_DOUBLE_EQ(r[0].CedimentoStrato(0, 0, o, strati), 2.0);
    EXPECT_DOUBLE_EQ(r[0].CedimentoStrato(0, 1, o, strati), 0.75);
    EXPECT_DOUBLE_EQ(r[0].CedimentoStrato(0, 5, o, strati), 0.0);
}
