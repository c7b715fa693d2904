// A project whose serviceability codes are damaged in its data file: read
// back, the codes are those of the options window, so a crack width above
// its limit fails its check, never passes as "no limit" or "computed, 0".
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "compute/CrackWidth.h"
#include "compute/PileChecks.h"
#include "model/DataFile.h"
#include "model/Project.h"
#include "support/DataFileState.h"
#include "support/PileCheckFixtures.h"
#include "support/FakeSinks.h"

namespace {

class CrackLimitFromFileTest : public DataFileStateTest {};

}  // namespace

TEST_F(CrackLimitFromFileTest, AWidthAboveTheLimitFailsWhateverTheDamagedCode) {
    // NTC 2018, frequent combination, sensitive bars: environment (a) w2,
    // the default environment of a damaged class.
    struct Caso {
        const char* nome;
        std::function<void(Progetto&)> danneggia;
    };
    const Caso casi[] = {
        {"ambiente 5", [](Progetto& p) { p.opzSle.classeAmbiente = 5; }},
        {"ambiente -1", [](Progetto& p) { p.opzSle.classeAmbiente = -1; }},
        {"normativa 9", [](Progetto& p) { p.datiProgetto.normativa = 9; }},
        {"normativa -3", [](Progetto& p) { p.datiProgetto.normativa = -3; }},
        {"metodo 3", [](Progetto& p) { p.opzSle.metodoFessure = 3; }},
        {"metodo 7", [](Progetto& p) { p.opzSle.metodoFessure = 7; }},
        {"metodo -1", [](Progetto& p) { p.opzSle.metodoFessure = -1; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Progetto p;
        ClearProgetto(p, 1);
        ResetProgetto(p, MODO_PALO, 1);
        p.palo.lunghezza = 10;
        ResetPressioniLimite(p);
        p.datiProgetto.normativa = NORMATIVA_NTC18;
        p.opzSle.sensibilita = 0;
        p.opzSle.w1 = 0.1;
        p.opzSle.w2 = 0.2;
        p.opzSle.w3 = 0.3;
        c.danneggia(p);
        const std::vector<uint8_t> dati = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
        ScriptedMessageSink msg;
        Progetto letto;
        ASSERT_EQ(LeggiDatiDaMemoria(letto, dati.data(), dati.size(), 0), 1) << msg.Texts();
        EXPECT_TRUE(RegolaFessureValida(letto.opzSle.metodoFessure));
        const double wlim = LimiteAperturaFessure(COMB_SLEF, letto.datiProgetto.normativa, letto.opzSle);
        EXPECT_DOUBLE_EQ(wlim, 0.2);
        APERTURA_FESSURE a;
        a.calcolata = 1;
        a.apertura = 0.77;
        EXPECT_EQ(EsitoAperturaFessure(1, a, wlim), EsitoApertura::NonVerificata);
        a.apertura = 0.15;
        EXPECT_EQ(EsitoAperturaFessure(1, a, wlim), EsitoApertura::Verificata);
    }
}

TEST(EsitoAperturaFessure, OneVerdictForEveryRow) {
    struct Caso {
        int32_t verificato;
        int32_t fallita;
        double apertura, wlim;
        EsitoApertura esito;
    } casi[] = {
        {0, 0, 0.5, 0.2, EsitoApertura::NonRaggiunta},
        {1, 0, AperturaNonCalcolata, 0.2, EsitoApertura::NonRaggiunta},
        {1, 1, -1, 0.2, EsitoApertura::NonEseguita},
        {1, 0, 0.1, LimiteAperturaIgnoto, EsitoApertura::NonEseguita},
        {1, 0, 0.0, LimiteAperturaIgnoto, EsitoApertura::NonEseguita},
        {1, 0, AperturaNonCalcolata, LimiteAperturaIgnoto, EsitoApertura::NonEseguita},
        {1, 0, 0.2, 0.2, EsitoApertura::Verificata},
        {1, 0, 0.0, 0.0, EsitoApertura::Verificata},
        {1, 0, 0.001, 0.0, EsitoApertura::NonVerificata},
        {1, 0, 0.77, NessunLimiteApertura, EsitoApertura::Verificata},
        // A limit that is no number or no finite width is a check not made.
        {1, 0, 0.77, std::numeric_limits<double>::infinity(), EsitoApertura::NonEseguita},
        {1, 0, 0.77, std::numeric_limits<double>::quiet_NaN(), EsitoApertura::NonEseguita},
        {1, 0, 0.0, std::numeric_limits<double>::infinity(), EsitoApertura::NonEseguita},
    };
    for (const Caso& c : casi) {
        APERTURA_FESSURE a;
        a.fallita = c.fallita;
        a.apertura = c.apertura;
        EXPECT_EQ(EsitoAperturaFessure(c.verificato, a, c.wlim), c.esito)
            << c.verificato << " " << c.fallita << " " << c.apertura << " " << c.wlim;
    }
}

// A pile whose crack check fails at node 2 in combination 3 (the frequent
// one). A cover of 0 would make that width small enough to pass, and a head
// diameter of 0 would leave the node unchecked: stored so in its data file,
// neither is a size the pile windows allow, and the pile's results are
// dropped with the reader's message rather than read as a pass. The sound
// file keeps the failed check.
TEST_F(CrackLimitFromFileTest, ADamagedPileSizeNeverTurnsAFailedCrackCheckIntoAPass) {
    struct Caso {
        const char* nome;
        std::function<void(cWorkPalo&)> danneggia;
        bool letti;
    };
    const Caso casi[] = {
        {"sano", [](cWorkPalo&) {}, true},
        {"diametro in testa nullo", [](cWorkPalo& q) { q.diametroTesta = 0; }, false},
        {"diametri nulli", [](cWorkPalo& q) { q.diametroTesta = q.diametroBase = 0; }, false},
        {"copriferro nullo", [](cWorkPalo& q) { q.armatura.copriferro = 0; }, false},
    };
    constexpr int combinazione = 2, nodo = 2;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriptedMessageSink msg;
        auto p = ProgettoVerifichePaloFixture();
        ASSERT_EQ(p->combinazioniCalcolo[combinazione].tipo, COMB_SLEF);
        AzioniCostanti(PrimoPalo(*p), combinazione, 30000, 3000, 20000);
        const double wlim = LimiteAperturaFessure(COMB_SLEF, p->datiProgetto.normativa, p->opzSle);
        const auto prima = VerificaSezioni(p->risultati.pali.front(), combinazione, 0, 1.0);
        ASSERT_EQ(EsitoAperturaFessure(prima[nodo], wlim), EsitoApertura::NonVerificata);
        c.danneggia(PrimoPalo(*p));
        const std::vector<uint8_t> dati = ScriviSezioni(*p, ErroriAnalisi(), DisplayUnitIndex);
        Progetto letto;
        ASSERT_EQ(LeggiDatiDaMemoria(letto, dati.data(), dati.size(), 0), 1) << msg.Texts();
        if (!c.letti) {
            EXPECT_TRUE(letto.risultati.pali.empty());
            EXPECT_EQ(letto.datiProgetto.analisiEseguita, 0);
            EXPECT_TRUE(msg.Saw("Lettura risultati fallita.")) << msg.Texts();
            continue;
        }
        ASSERT_EQ(letto.risultati.pali.size(), 1u) << msg.Texts();
        const auto dopo = VerificaSezioni(letto.risultati.pali.front(), combinazione, 0, 1.0);
        EXPECT_EQ(EsitoAperturaFessure(dopo[nodo], wlim), EsitoApertura::NonVerificata);
        EXPECT_DOUBLE_EQ(dopo[nodo].aperturaFessure.apertura, prima[nodo].aperturaFessure.apertura);
    }
}
