#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <limits>

#include "SectionTestSupport.h"
#include "compute/PileChecks.h"
#include "compute/PileShear.h"
#include "model/Combination.h"
#include "model/ErrorList.h"
#include "model/PileOptions.h"
#include "support/FakeSinks.h"

namespace {

struct PaloVerifica {
    OPZIONI_PALO opz;
    OPZIONI_SLE sle;
    MATERIALE mat = MaterialeCalcestruzzo();
    std::shared_ptr<cWorkPalo> palo;

    PaloVerifica(int nc, int nElementi = 10) {
        TipoProgramma = 1;
        opz.nElementi = nElementi;
        opz.pressioneLimite = 0;
        sle.SetLimiti(2);
        mat.riservato1 = 5.33;
        mat.riservato2 = 15;
        palo = std::make_shared<cWorkPalo>(2, &sle, &opz, &mat, nullptr, nullptr, nullptr, nullptr);
        cWorkPalo& p = *palo;
        p.nCombinazioni = nc;
        p.AllocaRisultati(0, nElementi);
        p.descrittori.assign(static_cast<size_t>(nc), {COMB_A1, 1, 0});
        p.diametroTesta = p.diametroBase = 60;
        p.lunghezza = 10;
        p.area = kPiTest * 900;
        p.numero = 0;
        p.tipoSezione = SEZIONE_CA;
        ARMATURA_PALO& a = p.armatura;
        a.nFerriSup = 16;
        a.nFerriInf = 6;
        a.diametroFerriSup = a.diametroFerriInf = 20;
        a.diametroStaffeSup = a.diametroStaffeInf = 8;
        a.passoStaffeSup = a.passoStaffeInf = 20;
        a.copriferro = 5;
        a.taglioStaffe = 1;
        a.cotTeta = 1;
        for (auto& r : p.risultati) r.attiva = 1;
    }
    cWorkPalo& P() { return *palo; }
    // Moment, shear and axial force of combination c at every node.
    void Azioni(int c, double M, double T, double N) {
        auto& nodi = P().risultati[static_cast<size_t>(c)].nodi;
        for (int i = 0; i < nodi.nNodi; ++i) {
            nodi.Valore(0, 0, i) = M;
            nodi.Valore(1, 0, i) = T;
            nodi.Valore(2, 0, i) = N;
        }
    }
};

int ErroriConCodice(int32_t codice) {
    int n = 0;
    for (int i = 0; i < NumErrori(); ++i)
        if (ErroriAnalisi().Get(i)->codice == codice) ++n;
    return n;
}

} // namespace

TEST(PileChecks, NodesAroundTheSplitDepthFallInTheRightStretch) {
    ClearErrori();
    PaloVerifica f(1);
    f.P().armatura.profonditaCambio = 5;
    cArmaturaPalo a(f.P(), 1, 1.0);
    double d = 0, dst = 0, s = 0;
    int n = 0;
    for (auto [z, atteso] : {std::pair{0.0, 16}, {500.0, 16}, {-500.0, 16}, {500.01, 6}, {1000.0, 6}}) {
        a.ArmaturaAQuota(z, d, n, dst, s);
        EXPECT_EQ(n, atteso) << z;
    }

    f.Azioni(0, 20000, 0, 50000);
    auto righe = VerificaSezioni(f.palo, 0, 1, 1.0);
    ASSERT_EQ(righe.size(), 11u);
    for (const auto& r : righe) EXPECT_EQ(r.verificato, 1);
    // Node 5 lies at the split depth: the upper stretch's 16 bars.
    EXPECT_DOUBLE_EQ(righe[5].mu, righe[0].mu);
    EXPECT_DOUBLE_EQ(righe[5].cs, righe[0].cs);
    EXPECT_LT(std::fabs(righe[6].mu), std::fabs(righe[5].mu));
    EXPECT_DOUBLE_EQ(righe[6].mu, righe[10].mu);
    EXPECT_GT(righe[0].cs, 1.0);
    EXPECT_EQ(righe[0].momentoAgente, 20000);
    EXPECT_EQ(righe[0].sforzoNormale, 50000);

    // Without a split depth every node is in the upper stretch.
    f.P().armatura.profonditaCambio = 0;
    righe = VerificaSezioni(f.palo, 0, 1, 1.0);
    EXPECT_DOUBLE_EQ(righe[10].mu, righe[0].mu);
    ClearErrori();
}

TEST(PileChecks, CombinationTypesThatNeverContribute) {
    ClearErrori();
    PaloVerifica f(3);
    f.P().descrittori = {{8, 1, 0}, {9, 1, 0}, {COMB_A2, 1, 0}};
    for (int c = 0; c < 3; ++c) f.Azioni(c, 1e7, 1e7, 0);
    f.P().gruppoNormativa = 3;
    auto righe = VerificaSezioni(f.palo, -1, 1, 1.0);
    for (const auto& r : righe) {
        EXPECT_EQ(r.cs, 1000);
        EXPECT_EQ(r.mu, 1e10);
        EXPECT_EQ(r.rapportoTaglio, 0);
    }
    EXPECT_EQ(NumErrori(), 0);
    // Under design code group 2 the A2 combination counts.
    f.P().gruppoNormativa = 2;
    righe = VerificaSezioni(f.palo, -1, 1, 1.0);
    EXPECT_LT(righe[0].cs, 1.0);
    ClearErrori();
}

TEST(PileChecks, ShearRatioOfExactlyOneFailsOnceAndTheEnvelopeKeepsTheGoverningCombination) {
    ClearErrori();
    PaloVerifica f(3, 4);
    cWorkPalo& p = f.P();
    p.tipoSezione = SEZIONE_GENERICA;
    p.area = 2000;
    p.moduloResistenza = 20000;
    p.areaTaglio = 800;
    p.momentoResistente = 30000;
    DATI_TAGLIO_PALO dt;
    dt.materiale = &f.mat;
    dt.normativa = p.gruppoNormativa;
    dt.areaTaglio = p.areaTaglio;
    double vrd = TaglioResistenteGenerico(dt);
    ASSERT_GT(vrd, 0);
    f.Azioni(0, 1000, vrd, 100);
    f.Azioni(1, 6000, 10, 200);   // smallest factor 5
    f.Azioni(2, 0, 0, 300);       // zero moment: factor 100
    int okF = 0, okT = 1;
    cArmaturaPalo a(p, 1, 1.5);
    auto righe = a.CheckSezioni(-1, 0, &okF, &okT);
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(okT, 0);
    EXPECT_EQ(okF, 1);
    EXPECT_DOUBLE_EQ(righe[2].rapportoTaglio, 1.0);
    EXPECT_EQ(righe[2].taglioAgente, vrd);  // the combination whose ratio grew
    EXPECT_DOUBLE_EQ(righe[2].cs, 5.0);
    EXPECT_EQ(righe[2].mu, 30000);
    EXPECT_EQ(righe[2].momentoAgente, 6000);
    EXPECT_EQ(ErroriConCodice(ERR_TAGLIO_PALO), 1);

    // Factors above the start value of the row: the smaller one still
    // governs the actions.
    f.Azioni(0, 10, 0, 100);   // factor 3000
    f.Azioni(1, 20, 0, 200);   // factor 1500
    f.Azioni(2, 15, 0, 300);   // factor 2000
    righe = VerificaSezioni(f.palo, -1, 1, 1.5);
    EXPECT_EQ(righe[2].momentoAgente, 20);
    EXPECT_EQ(righe[2].sforzoNormale, 200);
    f.Azioni(0, 1000, vrd, 100);
    f.Azioni(1, 6000, 10, 200);
    f.Azioni(2, 0, 0, 300);

    // One combination with a zero moment: factor 100.
    righe = VerificaSezioni(f.palo, 2, 1, 1.5);
    EXPECT_EQ(righe[0].cs, 100);
    EXPECT_EQ(righe[0].momentoAgente, 0);

    // RC envelope: the combination with the smallest factor gives Mu, Nu, N, M.
    PaloVerifica g(3);
    g.Azioni(0, 5000, 0, 10000);
    g.Azioni(1, 30000, 0, 20000);
    g.Azioni(2, 1000, 0, 30000);
    auto env = VerificaSezioni(g.palo, -1, 1, 1.0);
    auto solo = VerificaSezioni(g.palo, 1, 1, 1.0);
    EXPECT_DOUBLE_EQ(env[3].cs, solo[3].cs);
    EXPECT_EQ(env[3].momentoAgente, 30000);
    EXPECT_EQ(env[3].sforzoNormale, 20000);
    EXPECT_DOUBLE_EQ(env[3].mu, solo[3].mu);
    ClearErrori();
}

TEST(PileChecks, AStopLeavesTheUnreachedNodesUncheckedAndOlderPilesNeedNoDescriptors) {
    ClearErrori();
    ScriptedStopSink stop;
    stop.stopAt = 4;
    auto* prima = SetStopSink(&stop);
    PaloVerifica f(1);
    f.P().descrittori.clear();  // a pile of the older form
    f.Azioni(0, 20000, 1e9, 1000);  // fails in shear everywhere
    int okF = 0, okT = 0;
    cArmaturaPalo a(f.P(), 1, 1.0);
    auto righe = a.CheckSezioni(0, 0, &okF, &okT);
    SetStopSink(prima);
    ASSERT_EQ(righe.size(), 11u);
    for (size_t i = 0; i < righe.size(); ++i) EXPECT_EQ(righe[i].verificato, i < 3 ? 1 : 0) << i;
    EXPECT_GT(righe[0].rapportoTaglio, 1.0);
    EXPECT_EQ(righe[5].rapportoTaglio, 0);
    EXPECT_EQ(okT, 0);
    EXPECT_EQ(ErroriConCodice(ERR_TAGLIO_PALO), 1);
    ClearErrori();
}

TEST(PileChecks, StirrupSpacingOfZeroGivesNoStirrupsAndFiniteValues) {
    ClearErrori();
    PaloVerifica f(1);
    f.P().armatura.profonditaCambio = 5;
    f.P().armatura.passoStaffeInf = 0;
    f.Azioni(0, 1000, 5000, 10000);
    auto righe = VerificaSezioni(f.palo, 0, 1, 1.0);
    for (const auto& r : righe) {
        EXPECT_TRUE(std::isfinite(r.vrd));
        EXPECT_TRUE(std::isfinite(r.rapportoTaglio));
        EXPECT_TRUE(std::isfinite(r.vrsd));
    }
    EXPECT_LE(righe[8].vrd, righe[2].vrd);
    EXPECT_EQ(righe[8].vrsd, 0);
    ClearErrori();
}

TEST(PileChecks, ARequiredSectionFactorOutsideItsRangeIsReachedByNoSection) {
    // Small actions: every node passes the factor 1 and the edges of the
    // range (0 and 100 are legal; 100 is beyond these sections' factor).
    ClearErrori();
    PaloVerifica f(1);
    f.Azioni(0, 100, 100, 1000);
    const auto passa = VerificaSezioni(f.palo, 0, 1, 1.0);
    ASSERT_FALSE(passa.empty());
    for (const auto& r : passa) ASSERT_LE(r.rapportoFlessione, 1);
    for (const auto& r : VerificaSezioni(f.palo, 0, 1, 0.0)) EXPECT_EQ(r.rapportoFlessione, 0);
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (double fs : {inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1e308, 100.5, -1.0}) {
        const auto righe = VerificaSezioni(f.palo, 0, 1, fs);
        ASSERT_EQ(righe.size(), passa.size());
        for (const auto& r : righe) EXPECT_GT(r.rapportoFlessione, 1) << fs;
    }
    ClearErrori();
}

TEST(PileChecks, AGivenCotThetaOutsideItsRangeGivesNoShearResistance) {
    // NTC, RC section, cot theta given: the edges of the range give a
    // resistance the shear passes; outside it none can be computed, and
    // none is shown.
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        double cotTeta;
        bool passa;
    } casi[] = {{1, true}, {2.5, true}, {0.5, false}, {2.6, false}, {40, false}, {inf, false},
                {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const Caso& c : casi) {
        ClearErrori();
        PaloVerifica f(1);
        f.P().gruppoNormativa = 2;
        f.P().armatura.cotTeta = c.cotTeta;
        f.Azioni(0, 1000, 3000, 20000);
        for (const VERIFICA_NODO& r : VerificaSezioni(f.palo, 0, 1, 1.0)) {
            ASSERT_TRUE(TaglioVerificato(r)) << c.cotTeta;
            EXPECT_EQ(r.rapportoTaglio < 1, c.passa) << c.cotTeta;
            EXPECT_EQ(CoeffTaglio(r) >= 1, c.passa) << c.cotTeta;
            // No resistance is no value, never a resistance of 0.
            EXPECT_EQ(std::isfinite(r.vrd), c.passa) << c.cotTeta << " VRd " << r.vrd;
        }
    }
    ClearErrori();
}

TEST(PileChecks, ServiceChecksFailWhenTheStrainPlaneIsNotFound) {
    ClearErrori();
    PaloVerifica f(2);
    f.P().descrittori = {{COMB_TAMM, 0, 0}, {COMB_TAMM, 0, 0}};
    f.P().armatura.nFerriSup = 0;  // no bars: no section resists a pull
    f.Azioni(0, 0, 0, -50000);
    auto righe = VerificaSezioni(f.palo, 0, 0, 1.0);
    EXPECT_GE(righe[0].rapportoTensioni, 1.0);
    EXPECT_GE(ErroriConCodice(ERR_SEZIONE_PALO), 1);
    ClearErrori();

    // With bars and a moderate load the stresses come out and pass.
    f.P().armatura.nFerriSup = 16;
    f.Azioni(1, 2000, 1000, 50000);
    righe = VerificaSezioni(f.palo, 1, 0, 1.0);
    EXPECT_GT(righe[0].sigmaC, 0);
    EXPECT_LT(righe[0].rapportoTensioni, 1.0);
    EXPECT_EQ(righe[0].sforzoNormale, 50000);
    EXPECT_EQ(ErroriConCodice(ERR_SEZIONE_PALO), 0);
    ClearErrori();
}

namespace {

// Areas of n bars of diameter d (mm), cm2.
double AreaBarre(int n, double d) { return n * kPiTest * (d / 10) * (d / 10) / 4; }

} // namespace

TEST(PileChecks, TheEnvelopeRowCarriesTheActionsOfTheGoverningCombination) {
    // Three checked combinations, the middle one governing, and a seismic
    // rare combination with the largest actions that the options exclude:
    // in the capacity mode (ultimate combinations) and in the stress mode
    // (allowable-stress combinations).
    struct Caso {
        const char* nome;
        int gruppo;
        DESCRITTORE_COMBINAZIONE tipo;
    };
    for (const Caso& caso : {Caso{"capacita", 2, {COMB_A1, 1, 0}}, Caso{"tensioni", 0, {COMB_TAMM, 0, 0}}}) {
        ClearErrori();
        PaloVerifica f(4);
        cWorkPalo& p = f.P();
        p.gruppoNormativa = caso.gruppo;
        f.sle.riservato68 = 0;  // seismic service combinations are not checked
        p.descrittori = {caso.tipo, caso.tipo, caso.tipo, {COMB_SLER, 0, 1}};
        f.Azioni(0, 8000, 2000, 60000);
        f.Azioni(1, 30000, 9000, 20000);
        f.Azioni(2, 4000, 1000, 90000);
        f.Azioni(3, 90000, 40000, 5000);
        auto env = VerificaSezioni(f.palo, -1, 1, 1.0);
        auto solo = VerificaSezioni(f.palo, 1, caso.tipo.statoLimite, 1.0);
        for (size_t i : {size_t(0), size_t(5), size_t(10)}) {
            const VERIFICA_NODO& r = env[i];
            EXPECT_EQ(r.momentoAgente, 30000) << caso.nome << i;
            EXPECT_EQ(r.taglioAgente, 9000) << caso.nome << i;
            EXPECT_EQ(r.sforzoNormale, 20000) << caso.nome << i;
            if (caso.tipo.statoLimite == 1) {
                EXPECT_TRUE(CapacitaVerificata(r));
                EXPECT_DOUBLE_EQ(r.cs, solo[i].cs) << i;
                EXPECT_DOUBLE_EQ(r.mu, solo[i].mu) << i;
                EXPECT_DOUBLE_EQ(r.vrd, solo[i].vrd) << i;
                EXPECT_DOUBLE_EQ(r.rapportoTaglio, solo[i].rapportoTaglio) << i;
            } else {
                EXPECT_FALSE(CapacitaVerificata(r));
                EXPECT_EQ(r.momentoTensioni, 30000) << i;
                EXPECT_EQ(r.taglioTensioni, 9000) << i;
                EXPECT_EQ(r.sforzoNormaleTensioni, 20000) << i;
                // The excluded combination left no stresses either.
                EXPECT_DOUBLE_EQ(r.rapportoTensioni, solo[i].rapportoTensioni) << i;
                EXPECT_DOUBLE_EQ(r.sigmaS, solo[i].sigmaS) << i;
            }
        }
        // Alone, the excluded combination shows its actions but no stresses.
        auto escluso = VerificaSezioni(f.palo, 3, 0, 1.0);
        EXPECT_EQ(escluso[0].sforzoNormale, 5000) << caso.nome;
        EXPECT_FALSE(TensioniVerificate(escluso[0])) << caso.nome;
        EXPECT_TRUE(TensioniVerificate(solo[0]) || caso.tipo.statoLimite == 1) << caso.nome;
    }
    ClearErrori();
}

TEST(PileChecks, TheEnvelopeKeepsShearAndBendingEachWithItsOwnGoverningCombination) {
    // Bending governs in combination 1, shear in combination 2: T, VRd and
    // the shear factor come from 2, M, N, Mu and CS from 1. Under NTC the
    // resistance depends on N, so a VRd of another combination would show.
    ClearErrori();
    PaloVerifica f(3);
    f.P().armatura.diametroStaffeSup = 12;  // the strut governs: VRd depends on N
    f.P().armatura.passoStaffeSup = 3;
    f.Azioni(0, 5000, 1000, 40000);
    f.Azioni(1, 30000, 3000, 10000);
    f.Azioni(2, 2000, 12000, 150000);
    auto env = VerificaSezioni(f.palo, -1, 1, 1.0);
    auto uno = VerificaSezioni(f.palo, 1, 1, 1.0);
    auto due = VerificaSezioni(f.palo, 2, 1, 1.0);
    ASSERT_NE(uno[0].vrd, due[0].vrd);
    const VERIFICA_NODO& r = env[0];
    EXPECT_EQ(r.momentoAgente, 30000);
    EXPECT_EQ(r.sforzoNormale, 10000);
    EXPECT_DOUBLE_EQ(r.cs, uno[0].cs);
    EXPECT_EQ(r.taglioAgente, 12000);
    EXPECT_DOUBLE_EQ(r.vrd, due[0].vrd);
    EXPECT_DOUBLE_EQ(r.vrcd, due[0].vrcd);
    EXPECT_DOUBLE_EQ(r.rapportoTaglio, due[0].rapportoTaglio);
    EXPECT_NEAR(r.taglioAgente / r.vrd, r.rapportoTaglio, 1e-12);
    ClearErrori();
}

TEST(PileChecks, TheNodeAtTheSplitDepthIsCheckedWithTheBarsItsAreaShows) {
    // A 12 m pile in 100 elements, 16 bars down to 6 m and 6 below.
    ClearErrori();
    PaloVerifica f(1, 100);
    cWorkPalo& p = f.P();
    p.lunghezza = 12;
    p.armatura.profonditaCambio = 6;
    f.Azioni(0, 25000, 0, 50000);
    auto righe = VerificaSezioni(f.palo, 0, 1, 1.0);
    PaloVerifica sopra(1, 100), sotto(1, 100);
    for (PaloVerifica* g : {&sopra, &sotto}) {
        g->P().lunghezza = 12;
        g->Azioni(0, 25000, 0, 50000);
    }
    sotto.P().armatura.nFerriSup = 6;
    auto tuttaSopra = VerificaSezioni(sopra.palo, 0, 1, 1.0);
    auto tuttaSotto = VerificaSezioni(sotto.palo, 0, 1, 1.0);
    const double dy = p.lunghezza / 100;
    EXPECT_NEAR(p.AreaArmatura(50 * dy), AreaBarre(16, 20), 1e-9);
    EXPECT_DOUBLE_EQ(righe[50].cs, tuttaSopra[50].cs);
    EXPECT_DOUBLE_EQ(righe[50].mu, tuttaSopra[50].mu);
    EXPECT_NEAR(p.AreaArmatura(51 * dy), AreaBarre(6, 20), 1e-9);
    EXPECT_DOUBLE_EQ(righe[51].cs, tuttaSotto[51].cs);
    ClearErrori();
}

TEST(PileChecks, ShearAndCotThetaExistOnlyWhereTheRuleComputedThem) {
    struct Caso {
        const char* nome;
        int gruppo;
        int32_t sezione;
        int taglioStaffe;
        int modo;
        bool taglio, cotTeta;
    };
    const Caso casi[] = {
        {"NTC", 2, SEZIONE_CA, 1, 1, true, true},
        {"1996", 1, SEZIONE_CA, 1, 1, true, false},
        {"tensioni ammissibili", 0, SEZIONE_CA, 1, 1, true, false},
        {"tubo", 2, SEZIONE_TUBO, 1, 1, true, false},
        {"generica", 2, SEZIONE_GENERICA, 1, 1, true, false},
        {"staffe senza taglio", 2, SEZIONE_CA, 0, 1, false, false},
        {"per tensioni", 2, SEZIONE_CA, 0, 0, false, false},
    };
    for (const Caso& c : casi) {
        ClearErrori();
        PaloVerifica f(1);
        cWorkPalo& p = f.P();
        p.gruppoNormativa = c.gruppo;
        p.tipoSezione = c.sezione;
        p.armatura.taglioStaffe = c.taglioStaffe;
        p.armatura.diametroTubo = 273;
        p.armatura.spessoreTubo = 10;
        p.moduloResistenza = 3000;
        p.areaTaglio = 60;
        p.momentoResistente = 40000;
        f.mat.coeffFormaVecchia = 1.05;  // gamma of the tube steel under NTC
        f.Azioni(0, 5000, 3000, 20000);
        auto righe = VerificaSezioni(f.palo, 0, c.modo, 1.0);
        for (const VERIFICA_NODO& r : righe) {
            EXPECT_EQ(TaglioVerificato(r), c.taglio) << c.nome;
            EXPECT_EQ(CotTetaCalcolata(r), c.cotTeta) << c.nome;
        }
        if (c.taglio) {
            EXPECT_GT(righe[0].vrd, 0) << c.nome;
        }
    }
    // A node the check did not reach holds nothing.
    EXPECT_FALSE(TaglioVerificato(VERIFICA_NODO{}));
    ClearErrori();
}

TEST(PileChecks, AnUncrackedSectionHasAWidthOfZeroAndACrackedOneItsWidth) {
    // The foot of a pile in a frequent combination: no moment, 5,000 kg of
    // compression; then a bending that cracks the section.
    for (int modo : {0, 1}) {
        ClearErrori();
        PaloVerifica f(2);
        f.P().descrittori = {{COMB_SLEF, 0, 0}, {COMB_SLEF, 0, 0}};
        f.Azioni(0, 0, 0, 5000);
        f.Azioni(1, 30000, 0, 5000);
        auto piede = VerificaSezioni(f.palo, 0, modo, 1.0);
        for (const VERIFICA_NODO& r : piede) {
            EXPECT_EQ(r.aperturaFessure.apertura, 0) << modo;
            EXPECT_FALSE(AperturaFallita(r)) << modo;
        }
        EXPECT_EQ(ErroriConCodice(ERR_SEZIONE_PALO), 0) << modo;
        auto flessa = VerificaSezioni(f.palo, 1, modo, 1.0);
        EXPECT_GT(flessa[0].aperturaFessure.apertura, 0) << modo;
        EXPECT_FALSE(AperturaFallita(flessa[0])) << modo;
        // In the envelope the cracked combination governs the width.
        auto env = VerificaSezioni(f.palo, -1, 1, 1.0);
        EXPECT_DOUBLE_EQ(env[0].aperturaFessure.apertura, flessa[0].aperturaFessure.apertura) << modo;
    }
    ClearErrori();
}

namespace {
bool StessiPunti(const std::vector<cPointR>& a, const std::vector<cPointR>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}
} // namespace

TEST(PileChecks, AKentAndParkPileHasItsUnconfinedDomainWhateverCodeStoresTheLaw) {
    // The design domain of a Kent and Park pile is the confined one, the same
    // for every stored code of the law; beside it comes the parabola-rectangle
    // domain, which is the design domain of the same pile without Kent and
    // Park. An infinitely elastic pile has no unconfined domain.
    PaloVerifica base(1);
    std::vector<cPointR> nessuno{{1, 1}};
    const std::vector<cPointR> parabola = DominioSezione(base.P(), 100, &nessuno);
    ASSERT_GT(parabola.size(), 10u);
    EXPECT_TRUE(nessuno.empty());
    double nMaxParabola = 0;
    for (const cPointR& p : parabola) nMaxParabola = std::max(nMaxParabola, p.x);

    std::vector<cPointR> confinato;
    for (int32_t codice : {1, 2, 3}) {
        SCOPED_TRACE(codice);
        PaloVerifica v(1);
        v.mat.diagrammaRottura = codice;
        std::vector<cPointR> nonConfinato;
        const std::vector<cPointR> dominio = DominioSezione(v.P(), 100, &nonConfinato);
        EXPECT_TRUE(StessiPunti(nonConfinato, parabola));
        if (confinato.empty()) confinato = dominio;
        EXPECT_TRUE(StessiPunti(dominio, confinato));
        double nMax = 0;
        for (const cPointR& p : dominio) nMax = std::max(nMax, p.x);
        EXPECT_GT(nMax, 1.02 * nMaxParabola);  // the stirrups confine the core

        v.opz.paloElastico = 1;
        DominioSezione(v.P(), 100, &nonConfinato);
        EXPECT_TRUE(nonConfinato.empty());
    }
}


// A material number outside the range of the window that edits it, or one
// no window edits that is not finite, leaves the pile without section: in
// every mode, section kind and combination each check fails (stresses and
// crack width unknown, no capacity, no shear resistance), never a pass. The
// edges of the ranges are materials like any other.
TEST(PileChecks, AMaterialTheChecksCannotTakeFailsEveryCheck) {
    constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    // Just beyond the strongest class the window offers (C90/105), above its edit's 1000.
    constexpr double RckOltre = limiti_materiale::RckAmmesso.massimo + 0.01;
    struct Caso {
        const char* nome;
        int32_t sezione;
        bool esistente;
        double MATERIALE::*campo;
        std::vector<double> danneggiati, legali;
    };
    const Caso casi[] = {
        {"Rck", SEZIONE_CA, false, &MATERIALE::rck, {nan, inf, -inf, 1e308, -1e308, 29.99, RckOltre}, {30, 1000, limiti_materiale::RckAmmesso.massimo}},
        {"E", SEZIONE_CA, false, &MATERIALE::moduloElastico, {nan, 1e308, 0.5, 1.1e9}, {1, 1e9}},
        {"n", SEZIONE_CA, false, &MATERIALE::coeffOmogeneizzazione, {inf, 0.99, 100.01}, {1, 100}},
        {"gamma_c", SEZIONE_CA, false, &MATERIALE::gammaC, {nan, 0.5, 1e308}, {1, 100}},
        {"fyk", SEZIONE_CA, false, &MATERIALE::tensioneSnervamento, {nan, inf}, {}},
        {"tau_c1", SEZIONE_CA, false, &MATERIALE::riservato2, {inf}, {}},
        {"fcm", SEZIONE_CA, true, &MATERIALE::fcm, {nan, 99.9, 1e308}, {100, 9999}},
        {"E(fcm)", SEZIONE_CA, true, &MATERIALE::moduloElasticoFcm, {-1, inf}, {}},
        {"fy generico", SEZIONE_GENERICA, false, &MATERIALE::tensioneSnervamento, {nan, 0.5, 1e308}, {1, 999999999}},
        {"E generico", SEZIONE_GENERICA, false, &MATERIALE::moduloElastico, {inf, 0}, {}},
        {"gamma_s tubo", SEZIONE_TUBO, false, &MATERIALE::gammaS, {nan, 1e-300, inf}, {1, 100}},
        {"gamma_M tubo", SEZIONE_TUBO, false, &MATERIALE::coeffFormaVecchia, {0.5, inf}, {0, 1.05}},
    };
    auto palo = [](const Caso& c) {
        auto f = std::make_unique<PaloVerifica>(2);
        cWorkPalo& p = f->P();
        p.descrittori = {{COMB_A1, 1, 0}, {COMB_SLER, 0, 0}};
        p.tipoSezione = c.sezione;
        p.esistente = c.esistente ? 1 : 0;
        p.fattoreConfidenza = 1.2;
        f->sle.riservato100 = 1;  // the service checks of an existing pile are made
        f->mat.fcm = 300;
        f->mat.moduloElasticoFcm = 300000;
        f->mat.tensioneMediaAcciaio = 4500;
        f->mat.coeffFormaVecchia = 1.05;
        p.armatura.diametroTubo = 500;
        p.armatura.spessoreTubo = 20;
        p.moduloResistenza = 20000;
        p.areaTaglio = 1500;
        p.momentoResistente = 1e7;
        if (c.sezione == SEZIONE_GENERICA) f->mat.rck = 0;  // not a number of a generic material
        // Small actions every section takes.
        f->Azioni(0, 100, 100, 1000);
        f->Azioni(1, 100, 100, 1000);
        return f;
    };
    for (const Caso& c : casi) {
        for (int modo : {0, 1}) {
            SCOPED_TRACE(std::string(c.nome) + " mode " + std::to_string(modo));
            ClearErrori();
            for (double v : c.legali) {
                auto f = palo(c);
                f->mat.*c.campo = v;
                // Under allowable stresses only the service combination is checked.
                for (int comb = modo == 0 ? 1 : 0; comb <= 1; ++comb) {
                    for (const VERIFICA_NODO& r : VerificaSezioni(f->palo, comb, modo, 1.0)) {
                        EXPECT_TRUE(NodoVerificato(r)) << v << " comb " << comb;
                        EXPECT_FALSE(AperturaFallita(r)) << v;
                    }
                }
            }
            for (double v : c.danneggiati) {
                auto f = palo(c);
                f->mat.*c.campo = v;
                const bool ca = c.sezione == SEZIONE_CA;
                // The ultimate combination: no capacity, no shear resistance.
                if (modo == 1) {
                    for (const VERIFICA_NODO& r : VerificaSezioni(f->palo, 0, 1, 1.0)) {
                        EXPECT_FALSE(NodoVerificato(r)) << v;
                        ASSERT_TRUE(CapacitaVerificata(r)) << v;
                        ASSERT_TRUE(TaglioVerificato(r)) << v;
                        EXPECT_FALSE(CoeffTaglio(r) >= 1) << v;
                    }
                }
                // The service combination: stresses and crack width unknown.
                for (const VERIFICA_NODO& r : VerificaSezioni(f->palo, 1, modo, 1.0)) {
                    EXPECT_FALSE(NodoVerificato(r)) << v;
                    ASSERT_TRUE(TensioniVerificate(r)) << v;
                    if (!ca) continue;
                    EXPECT_TRUE(std::isnan(r.sigmaC) && std::isnan(r.sigmaS)) << v;
                    EXPECT_TRUE(AperturaFallita(r)) << v;
                    EXPECT_EQ(EsitoAperturaFessure(r, 0.2), EsitoApertura::NonEseguita) << v;
                    if (modo == 0) {
                        EXPECT_GE(r.rapportoTaglioTensioni, 1) << v;
                    }
                }
                EXPECT_GE(ErroriConCodice(ERR_SEZIONE_PALO), ca ? 1 : 0) << v;
                ClearErrori();
            }
        }
    }
}
