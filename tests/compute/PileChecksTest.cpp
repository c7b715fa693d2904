#include <gtest/gtest.h>

#include <algorithm>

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
