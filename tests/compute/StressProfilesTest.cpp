// Stress profiles, view extents and the depth of the stress bulb.
#include <gtest/gtest.h>

#include <cmath>

#include "SoilTestSupport.h"
#include "compute/StressProfiles.h"
#include "support/FakeSinks.h"
#include "support/MemoryLimit.h"

using namespace soiltest;

namespace {
bool Uguali(const IntervalliTensioni& a, const IntervalliTensioni& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}
}  // namespace

TEST(StressProfiles, SamplingStopsAtTheEndToTheMillimetre) {
    auto p = Nuovo();
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 3, 1, 6000));
    ScriptedStopSink stop;
    RecordingProgressSink progress;
    cPoligono a = DiagrammaTensioni(*p, cPoint3D(0, 0, 2), 0, 0, 1, 0.3, 0, cPointR(0, 0));
    ASSERT_EQ(a.GetCount(), 4);
    EXPECT_NEAR(a.GetVertex(3)->x, 0.9, 1e-12);
    EXPECT_TRUE(stop.shown);
    EXPECT_TRUE(stop.closed);
    EXPECT_EQ(stop.captions.front(), "Calcolo tensioni");
    EXPECT_TRUE(progress.shown && progress.hidden);
    EXPECT_EQ(progress.max, 3);
    cPoligono b = DiagrammaTensioni(*p, cPoint3D(0, 0, 2), 1, 0, 1, 0.25, 0, cPointR(0, 0));
    ASSERT_EQ(b.GetCount(), 5);
    EXPECT_NEAR(b.GetVertex(4)->x, 1.0, 1e-12);
    EXPECT_EQ(DiagrammaTensioni(*p, cPoint3D(0, 0, 2), 2, 0, 1, 0, 0, cPointR(0, 0)).GetCount(), 0);
    EXPECT_EQ(DiagrammaTensioni(*p, cPoint3D(0, 0, 2), 2, 0, 1, -0.1, 0, cPointR(0, 0)).GetCount(), 0);
}

TEST(StressProfiles, AStopKeepsThePointsComputed) {
    auto p = Nuovo();
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 3, 1, 6000));
    ScriptedStopSink stop;
    stop.stopAt = 3;
    RecordingProgressSink progress;
    const cPoligono a = DiagrammaTensioni(*p, cPoint3D(0, 0, 0), 2, 0, 10, 0.5, 0, cPointR(0, 0));
    EXPECT_EQ(a.GetCount(), 3);
    EXPECT_TRUE(stop.closed);
    EXPECT_TRUE(progress.hidden);
    stop.polls = 0;
    stop.stopAt = 2;
    EXPECT_EQ(ProfiloGeostatico(*p, cPointR(0, 0), 0, 0, 10, 0.5, 0).GetCount(), 2);
}

TEST(StressProfiles, VerticalProfileGivesStressAndNegativeDepth) {
    auto p = Nuovo();
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 2, 1, 400));
    ScriptedStopSink stop;
    const cPoligono a = DiagrammaTensioni(*p, cPoint3D(0, 0, 0), 2, 1, 3, 1, 0, cPointR(0, 0));
    ASSERT_EQ(a.GetCount(), 3);
    EXPECT_NEAR(a.GetVertex(0)->x, 100.0, 1e-9);  // at the footing level: its pressure
    EXPECT_EQ(a.GetVertex(1)->y, -2.0);
    EXPECT_NEAR(a.GetVertex(1)->x, 4 * 100 * 0.1752, 0.01);
}

TEST(StressProfiles, FootingsSideBySideAddUp) {
    auto p = Nuovo();
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 3, 1, 6000));
    const cPoint3D q(1.7, 0.4, 2.5);
    const double una = TensioneInPunto(*p, q, 0, nullptr, cPointR(0, 0));
    Aggiungi(*p, Fondazione(FORMA_NASTRIFORME, 4, 9, 1.5, 1, 0.5, 3000));
    auto solo = Nuovo();
    Aggiungi(*solo, p->fondazioni[1]);
    const double seconda = TensioneInPunto(*solo, q, 0, nullptr, cPointR(0, 0));
    EXPECT_GT(una, 0);
    EXPECT_GT(seconda, 0);
    EXPECT_NEAR(TensioneInPunto(*p, q, 0, nullptr, cPointR(0, 0)), una + seconda, 1e-9);
}

TEST(StressProfiles, OverburdenProfileStartsAtTheTop) {
    auto p = Nuovo();
    p->condizioneAnalisi.condizione = 0;  // drained: effective stresses
    const cPoligono a = ProfiloGeostatico(*p, cPointR(1, 1), 1.0, 99, 2.0, 0.5, 0);
    ASSERT_EQ(a.GetCount(), 3);
    EXPECT_NEAR(a.GetVertex(0)->x, 1800, 1e-9);
    EXPECT_EQ(a.GetVertex(0)->y, -1.0);
    EXPECT_NEAR(a.GetVertex(2)->x, 3600, 1e-9);
    EXPECT_EQ(ProfiloGeostatico(*p, cPointR(1, 1), 1.0, 0, 2.0, 0, 0).GetCount(), 0);
}

TEST(StressProfiles, PlanExtentsAndAssignedDepthRange) {
    auto p = Nuovo();
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 5, 5, 2, 3, 1.0, 6000));
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 10, 6, 2, 2, 1.5, 6000));
    p->opzTensioni.modoEstensioneZ = 0;
    p->opzTensioni.estensioneZ = 10;
    StatoVisteTensioni s;
    s.TensioneMinimaBulbo = 3;
    EXPECT_TRUE(LimitiTensione(*p, s));
    EXPECT_EQ(s.TensioneMinimaBulbo, 1e10);
    EXPECT_DOUBLE_EQ(s.LimitiVistaTensioni[0].x, -3.0);
    EXPECT_DOUBLE_EQ(s.LimitiVistaTensioni[0].y, 14.0);
    EXPECT_DOUBLE_EQ(s.LimitiVistaTensioni[1].x, -4.0);
    EXPECT_DOUBLE_EQ(s.LimitiVistaTensioni[1].y, 11.0);
    EXPECT_DOUBLE_EQ(s.LimitiVistaTensioni[2].x, 1.5);
    EXPECT_DOUBLE_EQ(s.LimitiVistaTensioni[2].y, 11.5);
    EXPECT_TRUE(Uguali(s.LimitiCalcoloTensioni, s.LimitiVistaTensioni));
}

TEST(StressProfiles, CalculationPointsOfAFooting) {
    auto p = Nuovo();
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 5, 5, 2, 3, 1.0, 6000));
    Aggiungi(*p, Fondazione(FORMA_CIRCOLARE, 0, 0, 2, 2, 1.0, 6000));
    EXPECT_EQ(ContornoFondazione(*p, 0, 0.1, 0).Count(), 1);
    EXPECT_DOUBLE_EQ(ContornoFondazione(*p, 0, 0.1, 0)[0].x, 5.1);
    p->opzCedimenti.puntiCalcolo = 1;
    const LPointR v = ContornoFondazione(*p, 0, 0, 0);
    const double atteso[][2] = {{5, 5}, {4, 3.5}, {6, 3.5}, {6, 6.5}, {4, 6.5}};
    ASSERT_EQ(v.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(v[i].x, atteso[i][0]);
        EXPECT_DOUBLE_EQ(v[i].y, atteso[i][1]);
    }
    EXPECT_NEAR(ContornoFondazione(*p, 1, 0, 0)[2].x, std::sqrt(M_PI) / 2, 1e-12);
}

TEST(StressProfiles, BulbDepthWhereTheInducedStressFallsBelowTheRatio) {
    auto p = Nuovo(2);
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 2, 1.0, 40000));
    p->combinazioniCalcolo[1].coefficienti[0] = 0.0;  // a combination without load
    ScriptedStopSink stop;
    RecordingProgressSink progress;
    StatoVisteTensioni s;
    ASSERT_TRUE(LimitiTensione(*p, s));
    const double z = s.LimitiVistaTensioni[2].y;
    EXPECT_EQ(s.LimitiVistaTensioni[2].x, 1.0);
    EXPECT_GT(z, 1.0);
    // The induced stress at the calculation point against 5 % of the overburden.
    const ColonnaStrati c = ColonnaTerreno(*p, 0, 0);
    auto indotta = [&](double d) { return TensioneInPunto(*p, cPoint3D(0, 0, d), 0, &c, cPointR(0, 0)); };
    EXPECT_LE(indotta(z), 0.05 * TensioneGeostatica(c, z, false));
    EXPECT_GT(indotta(z - 0.1), 0.05 * TensioneGeostatica(c, z - 0.1, false));
    EXPECT_TRUE(Uguali(s.LimitiCalcoloTensioni, s.LimitiVistaTensioni));
    EXPECT_EQ(progress.max, 50);
    for (int k : progress.steps) EXPECT_LE(k, 50);
    // The search's own progress bar and stop window are gone when it ends.
    EXPECT_TRUE(progress.hidden);
    EXPECT_TRUE(stop.closed);
}

TEST(StressProfiles, BulbDepthOfAnUnloadedProjectIsTheTopAtOnce) {
    auto p = Nuovo(1);
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 2, 1.2, 0));
    ScriptedStopSink stop;
    StatoVisteTensioni s;
    ASSERT_TRUE(LimitiTensione(*p, s));
    EXPECT_DOUBLE_EQ(s.LimitiVistaTensioni[2].y, 1.2);
    EXPECT_EQ(stop.polls, 0);
}

TEST(StressProfiles, StoppedBulbSearchLeavesTheCalculationRanges) {
    auto p = Nuovo(1);
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 2, 1.0, 40000));
    ScriptedStopSink stop;
    RecordingProgressSink progress;
    stop.stopAt = 3;
    StatoVisteTensioni s;
    s.LimitiCalcoloTensioni[2] = cPointR(7, 8);
    EXPECT_FALSE(LimitiTensione(*p, s));
    EXPECT_EQ(s.LimitiCalcoloTensioni[2].x, 7);
    EXPECT_EQ(stop.captions.back(), "Limiti tensione");
    EXPECT_TRUE(progress.hidden);
    EXPECT_TRUE(stop.closed);
}

TEST(StressProfiles, EmbankmentStressFromItsSectionWeight) {
    auto p = Nuovo(1, MODO_RILEVATO);
    const cGeometriaRilevato& r = p->rilevato;  // base 10, slopes 2 and 2, height 3
    ASSERT_EQ(r.B, 10);
    ASSERT_EQ(r.H, 3);
    p->opzTensioni.nB = 10;
    // The trapezoidal load of the section by a fine sum of line loads.
    auto carico = [&](double x) {
        const double a = r.baseSinistra, b = r.baseDestra, h = r.H, g = 1800;
        if (x < -r.B / 2 + a) return g * h * (x + r.B / 2) / a;
        if (x > r.B / 2 - b) return g * h * (r.B / 2 - x) / b;
        return g * h;
    };
    for (const cPoint3D& q : {cPoint3D(0, 0, 5), cPoint3D(3.5, 0, 4), cPoint3D(8, 0, 6)}) {
        double esatto = 0;
        const int n = 4000;
        const double dx = r.B / n;
        for (int i = 0; i < n; ++i) {
            const double x = -r.B / 2 + (i + 0.5) * dx;
            esatto += CaricoLineareVerticale(carico(x) * dx, cPointR(x, 0), cPointR(q.x, q.z));
        }
        EXPECT_NEAR(TensioneInPunto(*p, q, 0, nullptr, cPointR(0, 0)), esatto, 0.01 * esatto) << q.x;
    }
}

// A depth range is filled in only when none is known: a stored or searched
// range stays; an empty one takes the search's range, from the deepest
// foundation plane, or keeps the top a pick has just set.
TEST(StressProfiles, AnUnknownDepthRangeIsCompletedFromTheFoundationPlanes) {
    struct Caso {
        const char* nome;
        cPointR prima;      // depth range before
        bool mantieniCima;
        cPointR dopo;       // expected (top, bottom)
    };
    // Footings of D 1.5 and 0.8; rule "Assegnata" with an extent of 10 m.
    const Caso casi[] = {
        {"stored range kept", cPointR(1.0, 9.0), false, cPointR(1.0, 9.0)},
        {"stored range kept by a pick", cPointR(0.8, 9.0), true, cPointR(0.8, 9.0)},
        {"new project: top at the deepest plane", cPointR(0, 0), false, cPointR(1.5, 11.5)},
        {"a pick's top stays", cPointR(0.8, 0.8), true, cPointR(0.8, 11.5)},
        {"a pick outside the footings stays at 0", cPointR(0, 0), true, cPointR(0, 11.5)},
    };
    auto p = Nuovo(1);
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 2, 1.5, 40000));
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 5, 0, 2, 2, 0.8, 40000));
    p->opzTensioni.modoEstensioneZ = 0;
    p->opzTensioni.estensioneZ = 10.0;
    ScriptedStopSink stop;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        StatoVisteTensioni s;
        s.LimitiVistaTensioni = {cPointR(-7, 9), cPointR(-5, 6), c.prima};
        ASSERT_TRUE(CompletaLimitiProfondita(*p, s, c.mantieniCima));
        EXPECT_DOUBLE_EQ(s.LimitiVistaTensioni[2].x, c.dopo.x);
        EXPECT_DOUBLE_EQ(s.LimitiVistaTensioni[2].y, c.dopo.y);
        // The plan ranges are the views' own business.
        EXPECT_EQ(s.LimitiVistaTensioni[0].x, -7);
        EXPECT_EQ(s.LimitiVistaTensioni[1].y, 6);
    }
}

// Ranges and steps that only a damaged file holds (foundations or extents of
// astronomical size, a depth that is not a number) give no profile and no
// endless depth search: each ends at once, with no message, in a child
// process whose memory and processor time are bounded. The largest profile
// allowed is still drawn whole.
TEST(StressProfiles, RangesOfDamagedFilesGiveNoProfileAndNoEndlessSearch) {
    auto p = Nuovo();
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 3, 1, 6000));
    struct Caso {
        double inizio, fine, passo;
        bool vuoto;
    };
    const Caso casi[] = {
        {0, 1e300, 0.1, true},        {-1e300, 1e300, 10000, true}, {0, 2e6, 1000, true},
        {std::nan(""), 5, 0.5, true}, {0, 10, 1e-300, true},        {0, 9999.95, 0.1, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.fine) + " " + std::to_string(c.passo));
        const int esito = ConMemoriaLimitata(
            size_t{256} << 20,
            [&] {
                ScriptedMessageSink msg;
                ScriptedStopSink stop;
                const cPoligono g = ProfiloGeostatico(*p, cPointR(0, 0), c.inizio, 0, c.fine, c.passo, 0);
                return (c.vuoto ? g.GetCount() == 0 : g.GetCount() >= 99999) && msg.asked.empty();
            },
            5);
        EXPECT_EQ(esito, 0);
    }
    const int esito = ConMemoriaLimitata(
        size_t{256} << 20,
        [&] {
            ScriptedMessageSink msg;
            ScriptedStopSink stop;
            return DiagrammaTensioni(*p, cPoint3D(0, 0, 2), 2, 0, 1e300, 0.1, 0, cPointR(0, 0)).GetCount() == 0 &&
                   DiagrammaTensioni(*p, cPoint3D(0, 0, 2), 0, -1e300, 0, 1, 0, cPointR(0, 0)).GetCount() == 0 &&
                   msg.asked.empty();
        },
        5);
    EXPECT_EQ(esito, 0);

    // The depth search from a footing level that is not a number.
    auto q = Nuovo(1);
    Aggiungi(*q, Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 2, std::nan(""), 40000));
    q->opzTensioni.modoEstensioneZ = 1;
    q->opzTensioni.estensioneZ = 10;
    const int ricerca = ConMemoriaLimitata(
        size_t{256} << 20,
        [&] {
            ScriptedStopSink stop;
            StatoVisteTensioni s;
            return LimitiTensione(*q, s);
        },
        10);
    EXPECT_EQ(ricerca, 0);
}

// At the foundation level (rz = 0) a point takes the pressure of the element
// that holds it, a point on the line two elements share or on the outline
// included: under a centred load every such point of a footing reads
// N / (B L) (N / B for a strip, whose load is per metre), wherever the
// footing stands and however it is divided. Checked at the points the
// views and the report ask for: a point, the top of the vertical profile
// and a horizontal profile along the grid lines at that level.
TEST(StressProfiles, EveryGridLineAtTheFoundationLevelReadsThePressure) {
    struct Caso {
        int forma;
        double X, Y, B, L;
        int n;
    } casi[] = {
        {FORMA_RETTANGOLARE, 0, 0, 1, 2.5, 3},     {FORMA_RETTANGOLARE, 3.3, 0.7, 1.7, 2.5, 7},
        {FORMA_RETTANGOLARE, -12.35, 4.1, 3.1, 1.3, 12}, {FORMA_RETTANGOLARE, 123.45, -7.7, 2, 2.5, 10},
        {FORMA_NASTRIFORME, 0, 0, 1, 1, 3},        {FORMA_NASTRIFORME, 7.1, 2.2, 1.7, 1, 7},
        {FORMA_NASTRIFORME, 123.45, 0, 3.1, 1, 12},
    };
    const double D = 1.2, N = 6000;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.forma) + " X " + std::to_string(c.X) + " n " + std::to_string(c.n));
        auto p = Nuovo();
        Aggiungi(*p, Fondazione(c.forma, c.X, c.Y, c.B, c.L, D, N));
        p->opzTensioni.nB = p->opzTensioni.nL = c.n;
        const bool striscia = c.forma == FORMA_NASTRIFORME;
        const double q = striscia ? N / c.B : N / (c.B * c.L);
        ScriptedStopSink stop;
        const CampoTensioni campo(*p, 0);
        for (int k = 0; k <= c.n; ++k) {
            const double x = c.X - c.B / 2 + k * c.B / c.n;
            const double y = c.Y - c.L / 2 + k * c.L / c.n;
            EXPECT_NEAR(campo.Tensione(cPoint3D(x, c.Y, D), 0.3), q, 1e-9 * q) << "x " << k;
            if (!striscia) {
                EXPECT_NEAR(campo.Tensione(cPoint3D(c.X, y, D), 0.3), q, 1e-9 * q) << "y " << k;
            }
            const cPoligono v = DiagrammaTensioni(*p, cPoint3D(x, c.Y, 0), 2, D, D + 1, 0.5, 0, cPointR(x, c.Y));
            ASSERT_GT(v.GetCount(), 0);
            EXPECT_NEAR(v.GetVertex(0)->x, q, 1e-9 * q) << "profile top " << k;
        }
        const ColonnaStrati colonna = ColonnaTerreno(*p, c.X, c.Y);
        const double passo = c.B / c.n;
        const cPoligono h = ProfiloTensioni(campo, colonna, cPoint3D(0, c.Y, D), 0, c.X - c.B / 2 + passo,
                                            c.X + c.B / 2 - passo, passo);
        EXPECT_EQ(h.GetCount(), c.n - 1);
        for (int i = 0; i < h.GetCount(); ++i) EXPECT_NEAR(h.GetVertex(i)->y, q, 1e-9 * q) << "along x " << i;
    }
}
