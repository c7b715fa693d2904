// Combination resultants and the element forces from the contact pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "SoilTestSupport.h"
#include "compute/CombinationLoads.h"
#include "compute/StressProfiles.h"
#include "support/MemoryLimit.h"

using namespace soiltest;

TEST(CombinationLoads, ResultantAndItsEccentricities) {
    auto p = Nuovo();
    cGeometriaSup f = Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 3, 1, 0);
    cCarico& k = f.carichi[0];
    k.N = 0.5;
    k.Mx = 2;
    k.Tx = 7;
    k.CalcolaRisultanti();
    cCarico r = CaricoCombinazione(*p, f, 0);
    EXPECT_DOUBLE_EQ(r.NP, 0.5);
    EXPECT_DOUBLE_EQ(r.ey, -2.0);  // divided by 1, not by 0.5
    EXPECT_DOUBLE_EQ(r.inclinazione, 90.0);
    EXPECT_DOUBLE_EQ(r.T, 7.0);
    k.Ty = 7;
    k.CalcolaRisultanti();
    r = CaricoCombinazione(*p, f, 0);
    EXPECT_NEAR(r.inclinazione, 45.0, 1e-12);
    // A combination that does not exist, or a footing without loads: zero, 90.
    r = CaricoCombinazione(*p, f, 5);
    EXPECT_EQ(r.NP, 0);
    EXPECT_EQ(r.inclinazione, 90.0);
    EXPECT_EQ(r.ex, 0);
}

TEST(CombinationLoads, FactorOfTheCombinationScalesTheResultant) {
    auto p = Nuovo();
    p->combinazioniCalcolo[0].coefficienti[0] = 1.5;
    const cGeometriaSup f = Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 3, 1, 1000, 0.1, 0.2);
    const cCarico r = CaricoCombinazione(*p, f, 0);
    EXPECT_NEAR(r.NP, 1500, 1e-9);
    EXPECT_NEAR(r.ex, 0.1, 1e-12);
    EXPECT_NEAR(r.ey, 0.2, 1e-12);
}

TEST(CombinationLoads, CentredLoadGivesEveryElementItsShare) {
    auto p = Nuovo();
    const double N = 6000;
    struct Caso {
        int forma;
        double B, L;
        double lato;  // side of the base used
    } casi[] = {{FORMA_RETTANGOLARE, 2, 3, 0}, {FORMA_CIRCOLARE, 2, 2, std::sqrt(std::numbers::pi)}};
    for (const Caso& c : casi) {
        cGeometriaSup f = Fondazione(c.forma, 1, 1, c.B, c.L, 1, N);
        p->opzTensioni.nB = 4;
        p->opzTensioni.nL = 5;
        CalcolaForzeElementi(*p, f, 0);  // the grid generated for the options
        ASSERT_EQ(f.elementi.size(), 20u);
        const double bx = c.lato > 0 ? c.lato : c.B, by = c.lato > 0 ? c.lato : c.L;
        double somma = 0;
        for (const ELEMENTO_FONDAZIONE& e : f.elementi) {
            EXPECT_NEAR(e.dx, bx / 4, 1e-12);
            EXPECT_NEAR(e.dy, by / 5, 1e-12);
            EXPECT_NEAR(e.forza, e.dx * e.dy * N / (bx * by), 1e-9);
            somma += e.forza;
        }
        EXPECT_NEAR(somma, N, 1e-8);
    }
}

TEST(CombinationLoads, EccentricLoadLeavesTheTensionSideUnloaded) {
    auto p = Nuovo();
    cGeometriaSup f = Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 3, 1, 6000, 0.5);
    p->opzTensioni.nL = 2;
    f.elementi = GeneraElementi(f, 10, 2);
    CalcolaForzeElementi(*p, f, 0);
    ASSERT_EQ(f.elementi.size(), 20u);
    double somma = 0, momento = 0;
    for (const ELEMENTO_FONDAZIONE& e : f.elementi) {
        if (e.centro.x < -0.5) {
            EXPECT_EQ(e.forza, 0.0);
        }
        somma += e.forza;
        momento += e.forza * e.centro.x;
    }
    // Midpoint sampling of the triangle: the total within a few per cent.
    EXPECT_NEAR(somma, 6000, 0.02 * 6000);
    EXPECT_NEAR(momento / somma, 0.5, 0.02);
}

TEST(CombinationLoads, StripGridIsOneMetreLong) {
    const cGeometriaSup f = Fondazione(FORMA_NASTRIFORME, 0, 0, 3, 1, 1.2, 100);
    const auto v = GeneraElementi(f, 6, 10);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_DOUBLE_EQ(v[0].centro.x, -1.25);
    EXPECT_DOUBLE_EQ(v[5].centro.x, 1.25);
    for (const auto& e : v) {
        EXPECT_DOUBLE_EQ(e.dy, 1.0);
        EXPECT_DOUBLE_EQ(e.centro.z, 1.2);
    }
    EXPECT_EQ(GeneraElementi(f, 0, 0).size(), 1u);
}

namespace {

// An embankment project: base 10, slopes a and b, height 3, soil 1800, one
// combination of the self-weight condition 0 with coefficient `fattore`.
std::unique_ptr<Progetto> Rilevato(double a, double b, double fattore) {
    auto p = Nuovo(0, MODO_RILEVATO);
    cGeometriaRilevato& r = p->rilevato;
    r.B = 10;
    r.L = 1;
    r.H = 3;
    r.baseSinistra = a;
    r.baseDestra = b;
    r.pianoPosa = 0;
    r.terreno = 0;
    r.AggiornaPesoProprio(p->terreni);
    COMBINAZIONE c;
    c.AddCondizione(0, fattore);
    p->combinazioniCalcolo.push_back(c);
    p->datiProgetto.nCombinazioniCalcolo = 1;
    r.elementi = GeneraElementi(r, 40);
    return p;
}

double Somma(const std::vector<ELEMENTO_FONDAZIONE>& v) {
    double s = 0;
    for (const auto& e : v) s += e.forza;
    return s;
}

}  // namespace

TEST(CombinationLoads, EmbankmentSelfWeightReachesTheElements) {
    auto p = Rilevato(2, 3, 1.0);
    cGeometriaRilevato& r = p->rilevato;
    // The sections of the parts: triangles of the slopes, the rectangle of the core.
    cPointR g;
    EXPECT_NEAR(PesoParte(*p, r, 0, 2, &g), 0.5 * 2 * 3 * 1800, 1e-9);
    EXPECT_NEAR(g.x, 4.0 / 3.0, 1e-12);
    EXPECT_NEAR(PesoParte(*p, r, 1, 5, nullptr), 5 * 3 * 1800, 1e-9);
    EXPECT_NEAR(PesoParte(*p, r, 2, 3, &g), 0.5 * 3 * 3 * 1800, 1e-9);
    EXPECT_NEAR(g.x, 1.0, 1e-12);
    EXPECT_EQ(FattorePesoProprio(*p, 0), 1.0);
    CalcolaForzeElementi(*p, r, 0);
    const double W = (0.5 * 2 * 3 + 5 * 3 + 0.5 * 3 * 3) * 1800;
    EXPECT_NEAR(Somma(r.elementi), W, 0.01 * W);
    // The self-weight load itself is left out of the embankment resultant.
    EXPECT_EQ(CaricoCombinazione(*p, r, 0).NP, 0.0);
}

TEST(CombinationLoads, EmbankmentWithoutSlopesHasOnlyTheCoreAndTheTopLoad) {
    auto p = Rilevato(0, 0, 1.0);
    cGeometriaRilevato& r = p->rilevato;
    cCarico top = Carico(5000);
    top.condizione = 0;
    r.carichi.Add(top);
    CalcolaForzeElementi(*p, r, 0);
    EXPECT_NEAR(Somma(r.elementi), 10 * 3 * 1800 + 5000, 1e-6);
    for (const auto& e : r.elementi) EXPECT_NEAR(e.forza, e.dx * (3 * 1800 + 500), 1e-6);
}

TEST(CombinationLoads, SelfWeightFactorComesFromTheSelfWeightTerm) {
    auto p = Rilevato(2, 2, 1.0);
    // A combination whose only term is another condition: no self-weight.
    CONDIZIONE c;
    p->condizioni.Add(c);
    COMBINAZIONE senza;
    senza.AddCondizione(1, 1.4);
    p->combinazioniCalcolo.push_back(senza);
    // The self-weight term second, with its own coefficient.
    COMBINAZIONE dopo;
    dopo.AddCondizione(1, 1.4);
    dopo.AddCondizione(0, 1.3);
    p->combinazioniCalcolo.push_back(dopo);
    p->datiProgetto.nCombinazioniCalcolo = 3;
    EXPECT_EQ(FattorePesoProprio(*p, 1), 0.0);
    EXPECT_NEAR(FattorePesoProprio(*p, 2), 1.3, 1e-12);
    EXPECT_EQ(FattorePesoProprio(*p, 7), 0.0);
    CalcolaForzeElementi(*p, p->rilevato, 1);
    EXPECT_EQ(Somma(p->rilevato.elementi), 0.0);
}

TEST(CombinationLoads, SpreadLimitsStayWithinTheBase) {
    auto p = Rilevato(2, 2, 1.0);
    cGeometriaRilevato& r = p->rilevato;
    r.modoDiffusione = 1;
    r.angoloDiffusione = 0;
    double xl = 0, xr = 0;
    LimitiDiffusione(*p, r, xl, xr);
    EXPECT_NEAR(xl, -3, 1e-12);
    EXPECT_NEAR(xr, 3, 1e-12);
    r.angoloDiffusione = 60;
    LimitiDiffusione(*p, r, xl, xr);
    EXPECT_NEAR(xl, -5, 1e-12);
    EXPECT_NEAR(xr, 5, 1e-12);
}

// Whatever counts reach the generator (the options of a damaged file, or
// counts passed straight in), no footing's load grid goes beyond the bound:
// checked in a child process that may allocate 64 MB at most, while the
// 10000 x 10000 grid the counts ask for would take gigabytes. Within the
// bound the grid is what the counts say; the stress engine reads the grid
// the generator makes.
TEST(CombinationLoads, NoCountsMakeALoadGridBeyondTheBound) {
    const int32_t massimo = std::numeric_limits<int32_t>::max();
    struct Caso {
        int forma;
        int32_t nB, nL;
        size_t atteso;  // 0: at most the bound, at least half of it
    } casi[] = {
        {FORMA_RETTANGOLARE, 10000, 10000, 10000}, {FORMA_RETTANGOLARE, massimo, massimo, 10000},
        {FORMA_RETTANGOLARE, 101, 100, 0},         {FORMA_RETTANGOLARE, 100, 100, 10000},
        {FORMA_RETTANGOLARE, 7, 9, 63},            {FORMA_RETTANGOLARE, -5, 0, 1},
        {FORMA_CIRCOLARE, 10000, 10000, 10000},    {FORMA_CIRCOLARE, 2000, 10, 0},
        {FORMA_NASTRIFORME, 10000, 1, 10000},      {FORMA_NASTRIFORME, massimo, 1, 10000},
        {FORMA_NASTRIFORME, 30, 5, 30},            {FORMA_NASTRIFORME, 2000, 10, 2000},
        {FORMA_NASTRIFORME, 10000, 10000, 10000},  {FORMA_NASTRIFORME, massimo, massimo, 10000},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.forma) + ": " + std::to_string(c.nB) + " x " + std::to_string(c.nL));
        const int esito = ConMemoriaLimitata(
            size_t{64} << 20,
            [&] {
                auto p = Nuovo();
                Aggiungi(*p, Fondazione(c.forma, 1, 2, 2, 3, 1, 6000));
                const size_t n = GeneraElementi(p->fondazioni[0], c.nB, c.nL).size();
                if (c.atteso ? n != c.atteso : (n > MaxElementiGriglia || 2 * n < MaxElementiGriglia)) return false;
                // The stress engine with the same counts in the options, as a
                // file read without its limits would leave them.
                p->opzTensioni.nB = c.nB;
                p->opzTensioni.nL = c.nL;
                const CampoTensioni campo(*p, 0);
                const double sotto = campo.Tensione(cPoint3D(1, 2, 2.5), 0.3);
                cGeometriaSup f = p->fondazioni[0];
                AssicuraElementi(f, p->opzTensioni);
                return sotto > 0 && f.elementi.size() == n && ElementiCorrispondono(f, p->opzTensioni);
            },
            60);
        EXPECT_EQ(esito, 0) << "1: wrong grid, 3: an allocation beyond the limit";
    }
    cGeometriaRilevato r;
    r.B = 12;
    EXPECT_EQ(GeneraElementi(r, massimo).size(), static_cast<size_t>(MaxElementiGriglia));
    EXPECT_EQ(GeneraElementi(r, -3).size(), 1u);
}

// A strip and a rectangle in one project, the counts at the bound for the
// strip (2000 x 10): the strip gets its 2000 elements, the rectangle the
// counts scaled to the bound (1414 x 7), and the stress under each is that
// of its own grid, the same as with the footing alone in the project.
TEST(CombinationLoads, EachFootingOfAMixedProjectGetsItsOwnGrid) {
    auto p = Nuovo();
    Aggiungi(*p, Fondazione(FORMA_NASTRIFORME, 0, 0, 2, 1, 1, 6000));
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 20, 0, 2, 3, 1, 6000));
    p->opzTensioni.nB = 2000;
    p->opzTensioni.nL = 10;
    const size_t attesi[] = {2000, 1414 * 7};
    for (size_t i = 0; i < 2; ++i) {
        cGeometriaSup f = p->fondazioni[i];
        AssicuraElementi(f, p->opzTensioni);
        EXPECT_EQ(f.elementi.size(), attesi[i]) << i;
        EXPECT_TRUE(ElementiCorrispondono(f, p->opzTensioni)) << i;
    }
    const CampoTensioni campo(*p, 0);
    for (size_t i = 0; i < 2; ++i) {
        auto solo = Nuovo();
        Aggiungi(*solo, p->fondazioni[i]);
        solo->opzTensioni = p->opzTensioni;
        const CampoTensioni campoSolo(*solo, 0);
        const cPoint3D sotto(p->fondazioni[i].posizione.x, 0, 2.0);
        const double v = campoSolo.Tensione(sotto, 0.3);
        EXPECT_GT(v, 0) << i;
        // The other footing is far: its share is small and positive.
        EXPECT_GT(campo.Tensione(sotto, 0.3), v) << i;
        EXPECT_LT(campo.Tensione(sotto, 0.3), 1.05 * v) << i;
    }
    // The strip's 2000 line loads of 3000 kg/m each make the uniform strip.
    const double q = 3000.0, z = 1.0, alfa = 2 * std::atan(2 / (2 * z));
    auto solo = Nuovo();
    Aggiungi(*solo, p->fondazioni[0]);
    solo->opzTensioni = p->opzTensioni;
    EXPECT_NEAR(CampoTensioni(*solo, 0).Tensione(cPoint3D(0, 0, 1 + z), 0.3), (alfa + std::sin(alfa)) * q / std::numbers::pi,
                1e-3 * q);
}
