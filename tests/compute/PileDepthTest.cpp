/*
 * Exercises the pile computations at depth on one reinforced-concrete fixture: the stirrup
 * confinement ratio, the plastic-hinge search and check, the recomputation entry point
 * `Ricalcola`, the capacities of the two reinforcement stretches and the section domain. Each test
 * builds a `PaloCA` and then edits node values, options or material in place. The pile reads those
 * edits at call time because it holds pointers to the fixture's `opz` and `mat`. The analysis
 * error list and the capacity hook are global, so tests clear errors before counting them and
 * reset the hook after use.
 */
#include <gtest/gtest.h>

#include <limits>

#include "SectionTestSupport.h"
#include "compute/PileDepth.h"
#include "model/Combination.h"
#include "model/DesignFactors.h"
#include "model/ErrorList.h"
#include "model/PileOptions.h"
#include "support/FakeSinks.h"

namespace {

// `opz` and `mat` are declared before `palo`, so they exist before the pile that takes their
// addresses and outlive it. Later writes to `f.opz` or `f.mat` reach the pile.
struct PaloCA {
    OPZIONI_PALO opz;
    MATERIALE mat = MaterialeCalcestruzzo();
    std::unique_ptr<cWorkPalo> palo;

    // `nc` combinations, all of type `COMB_A1`, over `nElementi` elements. The pile is 60 cm
    // across at both ends and 10 long, with 12 bars of 20 mm and 8 mm stirrups at 20 in both
    // stretches, and 5 cover.
    PaloCA(int nc, int nElementi) {
        TipoProgramma = 1;
        opz.nElementi = nElementi;
        opz.pressioneLimite = 0;
        opz.fsTrasversale = 1.5;
        palo = std::make_unique<cWorkPalo>(2, nullptr, &opz, &mat, nullptr, nullptr, nullptr, nullptr);
        cWorkPalo& p = *palo;
        p.nCombinazioni = nc;
        p.AllocaRisultati(0, nElementi);
        p.descrittori.assign(static_cast<size_t>(nc), {COMB_A1, 1, 0});
        p.diametroTesta = p.diametroBase = 60;
        p.lunghezza = 10;
        p.numero = 4;
        p.tipoSezione = SEZIONE_CA;
        p.armatura.nFerriSup = p.armatura.nFerriInf = 12;
        p.armatura.diametroFerriSup = p.armatura.diametroFerriInf = 20;
        p.armatura.diametroStaffeSup = p.armatura.diametroStaffeInf = 8;
        p.armatura.passoStaffeSup = p.armatura.passoStaffeInf = 20;
        p.armatura.copriferro = 5;
        // Every combination starts active, so a test switches off only the ones it means to skip.
        for (auto& r : p.risultati) r.attiva = 1;
    }
    cWorkPalo& P() { return *palo; }
};

} // namespace

TEST(PileDepth, ConfinementRatioAndItsZeroSpacing) {
    PaloCA f(1, 4);
    double passo = -1;
    double r = RapportoVolumetricoStaffe(f.P(), 8, 20, nullptr, &passo);
    // The spacing actually used comes back through the last pointer.
    EXPECT_EQ(passo, 20);
    // Core of about 60 - 2 (0.8 + 5) = 48.4 cm: ratio ~ 4 A_st / (s d_core).
    EXPECT_NEAR(r, 4 * kPiTest * 0.64 / 4 / (20 * 48.4), 2e-4);
    // A zero or negative spacing gives a ratio of 0, not a division by zero.
    for (double s : {0.0, -5.0}) {
        double v = RapportoVolumetricoStaffe(f.P(), 8, s, nullptr, &passo);
        EXPECT_EQ(v, 0.0);
        EXPECT_TRUE(std::isfinite(v));
    }
    double piccolo = 10;  // cover and stirrups larger than the radius
    // A 10 cm override has a radius of 5, which is below the 5 cover plus the 0.8 stirrup, so
    // there is no core and the ratio is 0.
    EXPECT_EQ(RapportoVolumetricoStaffe(f.P(), 8, 20, &piccolo, &passo), 0.0);
}

TEST(PileDepth, HingeIsTheFirstExceedingCombinationAtItsDeepestNode) {
    ClearErrori();
    PaloCA f(5, 10);
    cWorkPalo& p = f.P();
    // -1e9 in group 0 lies far beyond any capacity of the section, so it marks a node as
    // exceeding.
    auto eccede = [&](int c, int i) { p.risultati[static_cast<size_t>(c)].nodi.Valore(0, 0, i) = -1e9; };
    eccede(2, 3);
    eccede(2, 7);
    eccede(4, 9);
    p.risultati[1].attiva = 0;                    // inactive: skipped
    p.risultati[1].nodi.Valore(0, 0, 8) = 1e9;
    p.descrittori[0] = {COMB_SLER, 0, 0};         // serviceability: skipped
    p.risultati[0].nodi.Valore(0, 0, 1) = 1e9;
    int c = 0, i = 0;
    // Combination 4 also exceeds, but combination 2 comes first. Of its nodes 3 and 7, the deeper
    // one, 7, is reported. Combinations 0 and 1 carry larger values but are skipped.
    CercaCerniera(p, c, i);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(i, 7);

    EXPECT_EQ(VerificaCernieraPlastica(p), 0);
    ASSERT_EQ(NumErrori(), 1);
    EXPECT_EQ(ErroriAnalisi().Get(0)->codice, ERR_CERNIERA_PLASTICA);
    EXPECT_EQ(ErroriAnalisi().Get(0)->arg1, 5);

    // Reallocating the node tables drops every value, so the search finds nothing and reports -1,
    // -1.
    for (auto& r : p.risultati) r.nodi.Alloca(1, 11);
    CercaCerniera(p, c, i);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(VerificaCernieraPlastica(p), 1);
    // After a passing check the error count is back to zero, so the hinge error from the failed
    // check does not remain.
    EXPECT_EQ(NumErrori(), 0);

    // An infinitely elastic pile never records the hinge.
    eccede(2, 3);
    // The elastic flag wins even when a node exceeds.
    f.opz.paloElastico = 1;
    EXPECT_EQ(VerificaCernieraPlastica(p), 1);
    EXPECT_EQ(NumErrori(), 0);
}

// A damaged moment, or a material the checks cannot take, never reads as a
// pile without a hinge.
TEST(PileDepth, ADamagedMomentOrMaterialIsNeverFreeOfAHinge) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (double m : {std::numeric_limits<double>::quiet_NaN(), inf, -1e308}) {
        SCOPED_TRACE(m);
        ClearErrori();
        PaloCA f(2, 10);
        cWorkPalo& p = f.P();
        // All nodes are still zero here, so the check first passes. This shows that only the
        // damaged value makes it fail.
        ASSERT_EQ(VerificaCernieraPlastica(p), 1);  // no actions: no hinge
        p.risultati[1].nodi.Valore(0, 0, 4) = m;
        int c = -1, i = -1;
        CercaCerniera(p, c, i);
        EXPECT_EQ(c, 1);
        EXPECT_EQ(i, 4);
        EXPECT_EQ(VerificaCernieraPlastica(p), 0);
    }
    // Non-finite and huge strengths must fail, and so must 29.99, which probes the lower bound on
    // `rck`.
    for (double rck : {std::numeric_limits<double>::quiet_NaN(), inf, 1e308, 29.99}) {
        SCOPED_TRACE(rck);
        ClearErrori();
        PaloCA f(1, 10);
        f.mat.rck = rck;
        EXPECT_EQ(VerificaCernieraPlastica(f.P()), 0);
        ASSERT_EQ(NumErrori(), 1);
        EXPECT_EQ(ErroriAnalisi().Get(0)->codice, ERR_CERNIERA_PLASTICA);
    }
    ClearErrori();
}

TEST(PileDepth, RecomputationKeepsTheReadResultsAndSaysWhy) {
    ScriptedMessageSink msg;
    PaloCA f(2, 4);
    cWorkPalo& p = f.P();
    p.risultati[0].N = 123;
    p.risultati[0].T1 = {10, 0};
    p.risultatiTerreno[0].capacita1 = 10;  // factor 1: below the 1.5 asked
    COEFFRESISTENZAPALI coeff = COEFFRESISTENZAPALI::Default();
    p.gruppoNormativa = 1;

    // A split depth of 0, or one at or beyond the 10-long pile, clears the split to 0.
    for (double zc : {0.0, 10.0, 12.0}) {
        p.armatura.profonditaCambio = 3;
        EXPECT_EQ(Ricalcola(p, zc, 2, coeff), 1);
        EXPECT_EQ(p.armatura.profonditaCambio, 0) << zc;
    }
    p.armatura.nFerriInf = 7;
    // With a depth of -1 the upper bar count takes the lower one, 7.
    Ricalcola(p, -1, 2, coeff);
    EXPECT_EQ(p.armatura.nFerriSup, 7);
    // A depth of 4 lies inside the pile, so it is kept.
    Ricalcola(p, 4, 2, coeff);
    EXPECT_EQ(p.armatura.profonditaCambio, 4);
    // Mode 2 only redoes the reinforcement, so no messages are asked.
    EXPECT_TRUE(msg.asked.empty());

    // Mode 1 wants the analysis, which is not available. The read results such as `N` stay, the
    // transverse check is set to 0, and two messages explain why.
    EXPECT_EQ(Ricalcola(p, 4, 1, coeff), 1);
    EXPECT_EQ(p.risultati[0].N, 123);
    EXPECT_EQ(p.verificaTrasversale, 0);
    ASSERT_EQ(msg.asked.size(), 2u);
    EXPECT_NE(msg.asked[0].text.find("non è disponibile"), std::string::npos);
    EXPECT_EQ(msg.asked[1].text, "Attenzione !!  Portanza trasversale del palo non verificata");

    // An infinitely elastic pile ends at once.
    f.opz.paloElastico = 1;
    EXPECT_EQ(Ricalcola(p, 4, 1, coeff), 1);
    EXPECT_EQ(msg.asked.size(), 2u);
}

TEST(PileDepth, CapacitiesOfTheTwoStretchesAndTheExistingPileHook) {
    PaloCA f(1, 4);
    cWorkPalo& p = f.P();
    p.armatura.nFerriInf = 6;
    p.armatura.profonditaCambio = 5;
    p.armatura.minimiNTC = 1;
    p.armatura.passoMaxStaffe = 12;
    // The lower stretch has 6 bars against 12 in the upper one, so its moment is smaller but still
    // nonzero.
    CalcolaCapacita(p);
    EXPECT_EQ(p.armatura.passoStaffeSup, 12);  // min(12, 8 x 20 mm)
    EXPECT_GT(std::fabs(p.momentoSup), std::fabs(p.momentoInf));
    EXPECT_GT(std::fabs(p.momentoInf), 0);
    p.armatura.profonditaCambio = 0;
    // Without a split both stretches share one capacity.
    CalcolaCapacita(p);
    EXPECT_EQ(p.momentoInf, p.momentoSup);

    // The installed hook makes `SetPaloEsistente` compute capacities from the material.
    // `valore160` picks up `moduloElasticoFcm`. The hook is cleared afterwards because it is
    // global.
    InstallaCalcoliPalo();
    p.momentoSup = p.momentoInf = 0;
    f.mat.moduloElasticoFcm = 123456;
    f.mat.fcm = 250;
    f.mat.tensioneMediaAcciaio = 4500;
    p.SetPaloEsistente(1, 1.35);
    EXPECT_NE(p.momentoSup, 0);
    EXPECT_EQ(p.valore160, 123456);
    HookCapacitaPalo() = nullptr;

    // A tapered pile: the upper bars are capped by what fits at the split.
    ScriptedMessageSink msg;
    // The base narrows to 30 cm, so at the split depth of 8 the section is smaller than the head.
    // Sixty upper bars cannot fit and are cut to a positive count, with one message.
    p.diametroBase = 30;
    p.armatura.nFerriSup = 60;
    COEFFRESISTENZAPALI coeff = COEFFRESISTENZAPALI::Default();
    Ricalcola(p, 8, 2, coeff);
    EXPECT_LT(p.armatura.nFerriSup, 60);
    EXPECT_GT(p.armatura.nFerriSup, 0);
    ASSERT_EQ(msg.asked.size(), 1u);
    EXPECT_NE(msg.asked[0].text.find("I ferri in più verranno eliminati."), std::string::npos);

    // Domain and moment-curvature points at a depth.
    p.diametroBase = 60;
    p.risultati[0].nodi.Valore(2, 0, 2) = 50000;
    p.combinazioneCorrente = 0;
    std::vector<PUNTO_STATO_LIMITE> mc;
    MATERIALE_SEZIONE m;
    // The depth argument is 500. The material and the moment-curvature points come back through
    // the two pointers.
    auto dom = DominioSezionePalo(p, 500, 2, &m, &mc);
    EXPECT_GT(dom.size(), 4u);
    EXPECT_FALSE(mc.empty());
    EXPECT_GT(m.fcd, 0);
}

TEST(PileDepth, RecomputationWithoutTheAnalysisKeepsActionsAndLimitPressures) {
    // The limit pressures and the node actions belong to the last real
    // analysis: a recomputation that cannot rerun it keeps them all, and says
    // so once however many combinations the pile has.
    ScriptedMessageSink msg;
    PaloCA f(5, 6);
    cWorkPalo& p = f.P();
    p.gruppoNormativa = 2;
    // Seven values cover nodes 0 to 6 of the six elements.
    p.valoriNodi.assign(7, 0.0);
    for (size_t i = 0; i < p.valoriNodi.size(); ++i) p.valoriNodi[i] = 10.0 + static_cast<double>(i);
    // Each entry gets its own value, 100 c + 10 g + i, so any overwrite shows up in the
    // comparison.
    for (int c = 0; c < 5; ++c)
        for (int i = 0; i <= 6; ++i)
            for (int g = 0; g < 3; ++g) p.risultati[static_cast<size_t>(c)].nodi.Valore(g, 0, i) = 100.0 * c + 10 * g + i;
    const std::vector<double> pressioni = p.valoriNodi;
    auto azioni = [&] {
        std::vector<double> v;
        for (int c = 0; c < 5; ++c)
            for (int i = 0; i <= 6; ++i)
                for (int g = 0; g < 3; ++g) v.push_back(p.risultati[static_cast<size_t>(c)].nodi.Valore(g, 0, i));
        return v;
    };
    const std::vector<double> prima = azioni();
    COEFFRESISTENZAPALI coeff = COEFFRESISTENZAPALI::Default();

    // Hoops only: nothing rerun, nothing said.
    EXPECT_EQ(Ricalcola(p, 4, 2, coeff), 1);
    EXPECT_TRUE(msg.asked.empty());
    EXPECT_EQ(p.valoriNodi, pressioni);

    // Five combinations, yet the "not available" message must appear exactly once.
    EXPECT_EQ(Ricalcola(p, 4, 1, coeff), 1);
    int nonDisponibile = 0;
    for (const auto& m : msg.asked) nonDisponibile += m.text.find("non è disponibile") != std::string::npos;
    EXPECT_EQ(nonDisponibile, 1);
    EXPECT_EQ(p.valoriNodi, pressioni);
    EXPECT_EQ(azioni(), prima);
    EXPECT_EQ(p.armatura.profonditaCambio, 4);
}
