// The stress record of the shallow results: what it holds, the state of the
// stress views it restores when a project is opened, and the Schmertmann
// records, whose file form keeps the per-row values only.
#include <gtest/gtest.h>

#include <numeric>

#include "model/DataFile.h"
#include "support/DataFileState.h"
#include "support/ResultFixtures.h"
#include "support/ResultProjects.h"
#include "support/ShallowSettlementFixtures.h"
#include "support/TempDir.h"

namespace {

class StressRecordTest : public DataFileStateTest {};

}  // namespace

TEST_F(StressRecordTest, TheRecordHoldsTheFiveValuesInItsByteOrder) {
    VISTATENSIONI v;
    v.tensioneRiferimento = 12000;
    v.tensioneLimiteBulbo = 350;
    v.LimitiCalcoloX = cPointR(-2, 10);
    v.LimitiCalcoloY = cPointR(-3, 12);
    v.LimitiProfondita = cPointR(1, 9);
    BinaryWriter w;
    v.Write(w);
    ASSERT_EQ(w.Bytes().size(), VISTATENSIONI::FileSize);
    BinaryReader r(w.Bytes());
    const double attesi[8] = {12000, 350, -2, 10, -3, 12, 1, 9};
    for (double a : attesi) EXPECT_EQ(r.ReadDouble(), a);
}

TEST_F(StressRecordTest, AnOpenedProjectRestoresTheStressViewsAndSavesTheSameBytes) {
    TempDir dir("stress_record");
    auto p = PlintoConRecordTensioni();
    // The state of the project written is not what the file keeps.
    p->statoTensioni.LimitiVistaTensioni[2] = cPointR(0, 0);
    std::vector<uint8_t> primo;
    auto letto = SalvaERileggi(*p, dir.Path().string(), &primo);
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->vistaTensioni, p->vistaTensioni);
    const StatoVisteTensioni& s = letto->statoTensioni;
    EXPECT_EQ(s.tensioneRiferimento, 12000);
    EXPECT_EQ(s.TensioneMinimaBulbo, VISTATENSIONI::BulboNonCalcolato);
    const IntervalliTensioni attesi = {cPointR(-2, 10), cPointR(-3, 12), cPointR(1, 9)};
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.LimitiVistaTensioni[k].x, attesi[k].x);
        EXPECT_EQ(s.LimitiVistaTensioni[k].y, attesi[k].y);
        EXPECT_EQ(s.LimitiCalcoloTensioni[k].x, attesi[k].x);
        EXPECT_EQ(s.LimitiCalcoloTensioni[k].y, attesi[k].y);
    }
    EXPECT_TRUE(s.ProfonditaNota());

    // A change of the views' state after opening is not saved: the file
    // keeps the results' own record, byte for byte.
    letto->statoTensioni.LimitiVistaTensioni[2] = cPointR(0.5, 4);
    std::vector<uint8_t> secondo;
    ASSERT_TRUE(SalvaERileggi(*letto, dir.Path().string(), &secondo));
    EXPECT_EQ(secondo, primo);
}

TEST_F(StressRecordTest, WithoutResultsOrInANewProjectTheStateStartsZeroed) {
    TempDir dir("stress_record_none");
    auto p = PlintoConRecordTensioni();
    p->datiProgetto.analisiEseguita = 0;
    auto letto = SalvaERileggi(*p, dir.Path().string());
    ASSERT_TRUE(letto);
    // A new project over one whose views were in use.
    p->statoTensioni.LimitiVistaTensioni[2] = cPointR(1, 9);
    p->statoTensioni.tensioneRiferimento = 5;
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_SUPERFICIALI, 1);
    const StatoVisteTensioni zero;
    for (const Progetto* q : {letto.get(), p.get()}) {
        const StatoVisteTensioni& s = q->statoTensioni;
        EXPECT_EQ(s.tensioneRiferimento, 0);
        EXPECT_EQ(s.TensioneMinimaBulbo, zero.TensioneMinimaBulbo);
        for (const cPointR& r : s.LimitiVistaTensioni) EXPECT_TRUE(r.x == 0 && r.y == 0);
        EXPECT_FALSE(s.ProfonditaNota());
    }
}

// The file form of a Schmertmann record keeps the per-row arrays (the first
// of them in part) and none of the constants. After opening, the settlement
// is the sum of the stored "w" column; the constants are not held, and the
// thickness of a row comes from the CPT list.
TEST_F(StressRecordTest, SchmertmannReopenedGivesTheSumOfTheStoredRows) {
    TempDir dir("schmertmann");
    OpzioniFixture o;
    o.nFondazioni = 2;
    auto p = ProgettoSuperficialeFixture(o);
    RiempiSchmertmann(*p, 5);
    const RISCED_SCHMERTMANN& prima = p->risultati.sup[1].schmertmann[1];
    EXPECT_TRUE(prima.costantiNote);
    EXPECT_EQ(prima.CedimentoFinale(), prima.costanti[RISCED_SCHMERTMANN::WF]);

    std::vector<uint8_t> primo;
    auto letto = SalvaERileggi(*p, dir.Path().string(), &primo);
    ASSERT_TRUE(letto);
    const OPZCEDIMENTI& opz = letto->opzCedimenti;
    for (int c = 0; c < 2; ++c)
        for (int f = 0; f < 2; ++f) {
            SCOPED_TRACE(testing::Message() << "c " << c << " f " << f);
            const RISULTATI_SUP& r = letto->risultati.sup[static_cast<size_t>(c)];
            const RISCED_SCHMERTMANN& s = r.schmertmann[static_cast<size_t>(f)];
            const std::vector<double>& w = s.colonne[RISCED_SCHMERTMANN::W];
            ASSERT_EQ(w.size(), 5u);
            // 0.01 + 0.02 + ... + 0.05 cm.
            const double somma = std::accumulate(w.begin(), w.end(), 0.0);
            EXPECT_NEAR(somma, 0.15, 1e-12);
            EXPECT_FALSE(s.costantiNote);
            EXPECT_DOUBLE_EQ(s.SommaCedimenti(), somma);
            EXPECT_DOUBLE_EQ(s.CedimentoIniziale(), somma);
            EXPECT_DOUBLE_EQ(s.CedimentoFinale(), somma);
            EXPECT_DOUBLE_EQ(r.CedimentoFondazione(f, CEDIMENTO_SCHMERTMANN, 0), somma);
            EXPECT_DOUBLE_EQ(r.CedimentoFondazione(f, opz, letto->strati), somma);
            double v = -1;
            for (auto k : {RISCED_SCHMERTMANN::WI, RISCED_SCHMERTMANN::Q, RISCED_SCHMERTMANN::C1,
                           RISCED_SCHMERTMANN::C2, RISCED_SCHMERTMANN::H})
                EXPECT_FALSE(s.Costante(k, v));
            // Every row's thickness, also past the part of the column kept.
            for (int k = 0; k < 5; ++k) {
                EXPECT_TRUE(s.DeltaZ(k, letto->cpt, v));
                EXPECT_DOUBLE_EQ(v, 0.2);
            }
            EXPECT_FALSE(s.DeltaZ(5, letto->cpt, v));
        }
    std::vector<uint8_t> secondo;
    ASSERT_TRUE(SalvaERileggi(*letto, dir.Path().string(), &secondo));
    EXPECT_EQ(secondo, primo);
}
