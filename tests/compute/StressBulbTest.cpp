// The stress bulb: sizing of the grid, the nodes and the triangles, the
// progress and the stop, the lower bound and the contour lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "SoilTestSupport.h"
#include "compute/StressBulb.h"
#include "model/RawBlocks.h"
#include "support/FakeSinks.h"

using namespace soiltest;

namespace {

SezioneBulbo Sezione(double s0, double s1, double zt, double zb, int asse = 0, cPointR punto = cPointR(0, 0)) {
    SezioneBulbo s;
    s.asse = asse;
    s.punto = punto;
    s.s0 = s0;
    s.s1 = s1;
    s.zt = zt;
    s.zb = zb;
    return s;
}

OPZBULBO Opzioni(int ncliv, int nxb, int nyb) {
    OPZBULBO o;
    o.ncliv = ncliv;
    o.nxb = nxb;
    o.nyb = nyb;
    return o;
}

// A footing 3 x 2 m at (15, 0), 1 m deep, loaded by 60 t.
std::unique_ptr<Progetto> UnPlinto(int nComb = 1) {
    auto p = Nuovo(nComb);
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 15, 0, 3, 2, 1, 60000));
    return p;
}

bool Contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

TEST(StressBulb, CellsAreMadeSquareAndTheDivisionsKeptWithinTheirLimits) {
    const struct {
        double larghezza, profondita;
        int nxb, nyb;
        int attesoX, attesoY;
    } casi[] = {
        {30, 12, 30, 20, 50, 20},      // wider than deep: nyb kept
        {20, 10, 7, 30, 60, 30},
        {8, 12, 30, 30, 30, 45},       // deeper than wide: nxb kept
        {10, 10, 12, 99, 12, 12},      // square: nyb follows nxb
        {200, 1, 30, 30, 1000, 30},    // 6000 held at 1000
        {1, 200, 30, 30, 30, 1000},
        {30, 12, 30, 0, 2, 1},         // a stored 0 (old file) taken as 1
        {12, 30, 5000, 30, 1000, 1000},
    };
    for (const auto& k : casi) {
        int32_t nxb = k.nxb, nyb = k.nyb;
        ASSERT_TRUE(DimensionaBulbo(Sezione(-5, -5 + k.larghezza, 1, 1 + k.profondita), nxb, nyb))
            << k.larghezza << " x " << k.profondita;
        EXPECT_EQ(nxb, k.attesoX) << k.larghezza << " x " << k.profondita;
        EXPECT_EQ(nyb, k.attesoY) << k.larghezza << " x " << k.profondita;
    }
    // No depth or no width: no bulb, the settings untouched.
    for (const SezioneBulbo& s : {Sezione(0, 12, 2, 2), Sezione(4, 4, 1, 9), Sezione(0, 12, 3, 2),
                                  Sezione(0, NAN, 1, 9)}) {
        int32_t nxb = 30, nyb = 20;
        EXPECT_FALSE(DimensionaBulbo(s, nxb, nyb));
        EXPECT_EQ(nxb, 30);
        EXPECT_EQ(nyb, 20);
    }
}

TEST(StressBulb, GridNodesCentresAndTrianglesFollowTheLayout) {
    auto p = UnPlinto();
    ScriptedStopSink stop;
    RecordingProgressSink progress;
    OPZBULBO opz = Opzioni(10, 30, 20);
    double limite = 1e10;
    GrigliaBulbo g;
    const SezioneBulbo sez = Sezione(0, 30, 1, 13, 0, cPointR(15, 0.5));
    ASSERT_EQ(CalcolaBulbo(*p, 0, sez, opz, limite, g), 1);
    EXPECT_EQ(opz.nxb, 50);  // stored back for the window and the file
    EXPECT_EQ(opz.nyb, 20);
    const int R = 21, C = 51;
    EXPECT_EQ(g.righe, R);
    EXPECT_EQ(g.colonne, C);
    ASSERT_EQ(g.nNodiBulbo, 2071);
    ASSERT_EQ(static_cast<int>(g.nodiBulbo.size()), 2071);
    ASSERT_EQ(g.nElementiBulbo, 4000);
    ASSERT_EQ(static_cast<int>(g.elementiBulbo.size()), 4000);

    // Main node (i, j) at j R + i: 0.6 m apart both ways, ends exact.
    auto nodo = [&](int i, int j) { return g.nodiBulbo[static_cast<size_t>(j * R + i)]; };
    EXPECT_DOUBLE_EQ(nodo(0, 0).s, 0);
    EXPECT_DOUBLE_EQ(nodo(0, 0).quota, -1);
    EXPECT_NEAR(nodo(3, 7).s, 4.2, 1e-12);
    EXPECT_NEAR(nodo(3, 7).quota, -2.8, 1e-12);
    EXPECT_EQ(nodo(R - 1, C - 1).s, 30.0);
    EXPECT_EQ(nodo(R - 1, C - 1).quota, -13.0);
    // Centre (i, j) at R C + j (R - 1) + i, in the middle of its cell.
    const NodoBulbo& c = g.nodiBulbo[static_cast<size_t>(R * C + 7 * (R - 1) + 3)];
    EXPECT_NEAR(c.s, 4.5, 1e-12);
    EXPECT_NEAR(c.quota, -3.1, 1e-12);
    // Each stress is the project's stress at the node, under the section point's column.
    for (int k : {0, 5 * R + 4, 25 * R + 3, R * C + 24 * (R - 1) + 2, 2070}) {
        const NodoBulbo& n = g.nodiBulbo[static_cast<size_t>(k)];
        EXPECT_NEAR(n.tensione, TensioneInPunto(*p, cPoint3D(n.s, 0.5, -n.quota), 0, nullptr, cPointR(15, 0.5)),
                    1e-9)
            << k;
    }
    // The largest stress of the main nodes sets the top; the bottom starts at 1.
    double massimo = -1e10;
    for (int k = 0; k < R * C; ++k) massimo = std::max(massimo, g.nodiBulbo[static_cast<size_t>(k)].tensione);
    EXPECT_EQ(g.tensioneMaxBulbo, massimo);
    EXPECT_NEAR(massimo, 60000.0 / 6, 1e-6);  // at the footing's base: its pressure

    // Four triangles per cell, cell by cell down each column, about the centre.
    const int centro0 = R * C;
    const ElementoBulbo attesi[4] = {{0, 1, centro0}, {1, R + 1, centro0}, {R + 1, R, centro0}, {R, 0, centro0}};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(g.elementiBulbo[static_cast<size_t>(k)], attesi[k]) << k;
    // Cell (2, 1): the ninth... of column 1, after the 20 cells of column 0.
    const int cella = 1 * (R - 1) + 2, a = 1 * R + 2, centro = R * C + cella;
    EXPECT_EQ(g.elementiBulbo[static_cast<size_t>(4 * cella)], (ElementoBulbo{a, a + 1, centro}));
    EXPECT_EQ(g.elementiBulbo[static_cast<size_t>(4 * cella + 1)], (ElementoBulbo{a + 1, a + R + 1, centro}));
    EXPECT_EQ(g.elementiBulbo[static_cast<size_t>(4 * cella + 2)], (ElementoBulbo{a + R + 1, a + R, centro}));
    EXPECT_EQ(g.elementiBulbo[static_cast<size_t>(4 * cella + 3)], (ElementoBulbo{a + R, a, centro}));
    EXPECT_EQ(g.elementiBulbo.back()[2], 2070);

    // The section Y-Y keeps x and runs along y.
    GrigliaBulbo y;
    OPZBULBO opzY = Opzioni(10, 8, 8);
    ASSERT_EQ(CalcolaBulbo(*p, 0, Sezione(-4, 4, 1, 9, 1, cPointR(15.5, 0)), opzY, limite, y), 1);
    const NodoBulbo& n = y.nodiBulbo[5 * 9 + 2];
    EXPECT_NEAR(n.s, 1.0, 1e-12);
    EXPECT_NEAR(n.tensione, TensioneInPunto(*p, cPoint3D(15.5, 1.0, 3.0), 0, nullptr, cPointR(15.5, 0)), 1e-9);
}

TEST(StressBulb, ThreadsDoNotChangeTheResult) {
    auto p = UnPlinto();
    Aggiungi(*p, Fondazione(FORMA_CIRCOLARE, 20, 1, 2, 2, 1.5, 30000));
    ScriptedStopSink stop;
    RecordingProgressSink progress;
    const SezioneBulbo sez = Sezione(8, 26, 1, 10, 0, cPointR(15, 0.5));
    const ColonnaStrati colonna = ColonnaTerreno(*p, 15, 0.5);
    const CampoTensioni campo(*p, 0);
    GrigliaBulbo uno, molti;
    ASSERT_TRUE(CalcolaGrigliaBulbo(campo, colonna, sez, 36, 18, uno, 1));
    ASSERT_TRUE(CalcolaGrigliaBulbo(campo, colonna, sez, 36, 18, molti, 7));
    ASSERT_EQ(uno.nodiBulbo.size(), molti.nodiBulbo.size());
    for (size_t k = 0; k < uno.nodiBulbo.size(); ++k) {
        EXPECT_EQ(uno.nodiBulbo[k].tensione, molti.nodiBulbo[k].tensione) << k;
        EXPECT_EQ(uno.nodiBulbo[k].s, molti.nodiBulbo[k].s) << k;
    }
    EXPECT_EQ(uno.elementiBulbo, molti.elementiBulbo);
}

TEST(StressBulb, ProgressAndStopWindowAreLookedAfterByStageNotByNode) {
    auto p = UnPlinto();
    ScriptedStopSink stop;
    RecordingProgressSink progress;
    OPZBULBO opz = Opzioni(10, 30, 20);
    double limite = 1e10;
    GrigliaBulbo g;
    ASSERT_EQ(CalcolaBulbo(*p, 0, Sezione(0, 30, 1, 13, 0, cPointR(15, 0)), opz, limite, g), 1);
    ASSERT_FALSE(stop.captions.empty());
    EXPECT_EQ(stop.captions.front(), "Calcolo Griglia Principale Bulbo1071");
    EXPECT_TRUE(Contiene(stop.captions, "Calcolo Griglia Principale Bulbo 1071"));
    EXPECT_TRUE(Contiene(stop.captions, "Calcolo Griglia Secondaria Bulbo 2071"));
    EXPECT_TRUE(Contiene(stop.captions, "Calcolo Elementi Bulbo (1000)"));
    EXPECT_TRUE(Contiene(stop.captions, "Calcolo Elementi Bulbo 4001"));
    // At least once a stage, and far fewer times than there are nodes.
    EXPECT_GE(stop.polls, 3);
    EXPECT_LT(stop.polls, 60);
    EXPECT_TRUE(stop.closed);
    EXPECT_TRUE(progress.shown && progress.hidden);
    EXPECT_EQ(progress.max, 1000);  // the last stage: the cells
    EXPECT_TRUE(std::find(progress.steps.begin(), progress.steps.end(), 1071) != progress.steps.end());
}

TEST(StressBulb, AStopInAnyStageLeavesNoBulb) {
    auto p = UnPlinto();
    for (int fermaAl : {1, 2, 3}) {
        ScriptedStopSink stop;
        stop.stopAt = fermaAl;
        RecordingProgressSink progress;
        OPZBULBO opz = Opzioni(10, 30, 20);
        double limite = 1e10;
        GrigliaBulbo g;
        g.bulboPronto = 1;
        g.nNodiBulbo = 5;
        g.nodiBulbo.resize(5);
        EXPECT_EQ(CalcolaBulbo(*p, 0, Sezione(0, 30, 1, 13, 0, cPointR(15, 0)), opz, limite, g), 0) << fermaAl;
        EXPECT_EQ(g.bulboPronto, 0);
        EXPECT_EQ(g.nNodiBulbo, 0);
        EXPECT_TRUE(g.nodiBulbo.empty());
        EXPECT_EQ(g.nElementiBulbo, 0);
        EXPECT_TRUE(g.elementiBulbo.empty());
        EXPECT_TRUE(g.contorni.empty());
        EXPECT_EQ(limite, 1e10);
        EXPECT_EQ(stop.polls, fermaAl);
        EXPECT_TRUE(stop.closed);
        EXPECT_TRUE(progress.hidden);
    }
}

TEST(StressBulb, NoDepthOrNoWidthGivesNoBulbAndNoWindow) {
    auto p = UnPlinto();
    ScriptedStopSink stop;
    for (const SezioneBulbo& s : {Sezione(0, 30, 2, 2), Sezione(7, 7, 1, 9)}) {
        OPZBULBO opz = Opzioni(10, 30, 20);
        double limite = 1e10;
        GrigliaBulbo g;
        EXPECT_EQ(CalcolaBulbo(*p, 0, s, opz, limite, g), 0);
        EXPECT_EQ(g.nNodiBulbo, 0);
        EXPECT_EQ(opz, Opzioni(10, 30, 20));
    }
    // Nor without a calculation combination to show.
    OPZBULBO opz = Opzioni(10, 30, 20);
    double limite = 1e10;
    GrigliaBulbo g;
    EXPECT_EQ(CalcolaBulbo(*p, 1, Sezione(0, 30, 1, 13), opz, limite, g), 0);
    EXPECT_EQ(CalcolaBulbo(*p, -1, Sezione(0, 30, 1, 13), opz, limite, g), 0);
    EXPECT_FALSE(stop.shown);
}

TEST(StressBulb, LowerBoundIsTheStressStillInducedAtTheBottom) {
    auto p = UnPlinto(2);
    p->combinazioniCalcolo[1] = COMBINAZIONE();
    p->combinazioniCalcolo[1].tipo = COMB_TAMM;
    p->combinazioniCalcolo[1].AddCondizione(0, 0.5);
    ScriptedStopSink stop;
    const cPointR P(15, 0);
    const ColonnaStrati colonna = ColonnaTerreno(*p, P.x, P.y);
    const double s0 = TensioneInPunto(*p, cPoint3D(15, 0, 6), 0, nullptr, P);
    const double s1 = TensioneInPunto(*p, cPoint3D(15, 0, 6), 1, nullptr, P);
    ASSERT_GT(s0, s1);
    ASSERT_GT(s1, 1.0);
    EXPECT_NEAR(TensioneLimiteBulbo(*p, P, 6, 0, colonna, 1.0), s0, 1e-9);
    EXPECT_NEAR(TensioneLimiteBulbo(*p, P, 6, 1, colonna, 1.0), s1, 1e-9);
    // All combinations: the smallest, and never above the previous value.
    EXPECT_NEAR(TensioneLimiteBulbo(*p, P, 6, -1, colonna, 1e10), s1, 1e-9);
    EXPECT_EQ(TensioneLimiteBulbo(*p, P, 6, -1, colonna, 3.0), 3.0);

    // The bulb starts there; never below 1.0.
    OPZBULBO opz = Opzioni(5, 30, 20);
    double limite = 1e10;
    GrigliaBulbo g;
    ASSERT_EQ(CalcolaBulbo(*p, 0, Sezione(5, 25, 1, 6, 0, P), opz, limite, g), 1);
    EXPECT_NEAR(limite, s0, 1e-9);
    EXPECT_NEAR(g.tensioneMinBulbo, s0, 1e-9);
    ASSERT_EQ(g.contorni.size(), 5u);
    EXPECT_NEAR(g.contorni[0].valore, s0, 1e-9);
    EXPECT_NEAR(g.contorni[1].valore, s0 + (g.tensioneMaxBulbo - s0) / 5, 1e-6);
    // Far from the footing the bottom stress is below 1: the bound stays 1.
    const cPointR lontano(-400, 0);
    ASSERT_LT(TensioneInPunto(*p, cPoint3D(-400, 0, 6), 0, nullptr, lontano), 1.0);
    ASSERT_EQ(CalcolaBulbo(*p, 0, Sezione(-405, -395, 1, 6, 0, lontano), opz, limite, g), 1);
    EXPECT_EQ(g.tensioneMinBulbo, 1.0);
}

TEST(StressBulb, LevelColoursRunFromBlueToRed) {
    auto rosso = [](TColor c) { return c & 0xFF; };
    auto verde = [](TColor c) { return (c >> 8) & 0xFF; };
    auto blu = [](TColor c) { return (c >> 16) & 0xFF; };
    const int r5[] = {0, 63, 126, 189, 252};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rosso(ColoreLivelloBulbo(i, 5)), r5[i]);
        EXPECT_EQ(blu(ColoreLivelloBulbo(i, 5)), r5[4 - i]);
        EXPECT_EQ(verde(ColoreLivelloBulbo(i, 5)), 0);
    }
    EXPECT_EQ(ColoreLivelloBulbo(0, 2), 0xFF0000);  // pure blue
    EXPECT_EQ(ColoreLivelloBulbo(1, 2), 0x0000FF);  // pure red
    EXPECT_EQ(rosso(ColoreLivelloBulbo(9, 10)), 252);
    EXPECT_EQ(blu(ColoreLivelloBulbo(0, 10)), 252);
}

namespace {
// One triangle (0, 0) 100, (2, 0) 300, (0, 2) 500 with levels from lo in
// steps of 400 (two levels: lo, lo + 400).
GrigliaBulbo Triangolo(double sa, double sb, double sc, double lo) {
    GrigliaBulbo g;
    g.bulboPronto = 1;
    g.nodiBulbo = {{0, 0, sa}, {2, 0, sb}, {0, 2, sc}};
    g.nNodiBulbo = 3;
    g.elementiBulbo = {{0, 1, 2}};
    g.nElementiBulbo = 1;
    g.tensioneMinBulbo = lo;
    g.tensioneMaxBulbo = lo + 800;
    return g;
}
}  // namespace

TEST(StressBulb, ContoursCrossTheTriangleEdgesByLinearInterpolation) {
    // Level 200 crosses the edges (0,0)-(2,0) and (0,2)-(0,0); level 600 none.
    auto L = ContorniBulbo(Triangolo(100, 300, 500, 200), 2);
    ASSERT_EQ(L.size(), 2u);
    EXPECT_EQ(L[0].valore, 200);
    ASSERT_EQ(L[0].segmenti.size(), 1u);
    EXPECT_NEAR(L[0].segmenti[0].a.x, 1.0, 1e-12);
    EXPECT_NEAR(L[0].segmenti[0].a.y, 0.0, 1e-12);
    EXPECT_NEAR(L[0].segmenti[0].b.x, 0.0, 1e-12);
    EXPECT_NEAR(L[0].segmenti[0].b.y, 0.5, 1e-12);
    EXPECT_EQ(L[0].segmenti[0].elemento, 0);
    EXPECT_EQ(L[1].valore, 600);
    EXPECT_TRUE(L[1].segmenti.empty());
    EXPECT_EQ(L[1].etichetta.y, 1e10);
    // A node below 0.01 takes its two edges out: no segment is left.
    L = ContorniBulbo(Triangolo(0.005, 300, 500, 200), 2);
    EXPECT_TRUE(L[0].segmenti.empty());
    // A flat edge on the level gives its second end.
    L = ContorniBulbo(Triangolo(200, 200 + 1e-6, 500, 200), 2);
    ASSERT_EQ(L[0].segmenti.size(), 1u);
    EXPECT_NEAR(L[0].segmenti[0].a.x, 2.0, 1e-12);
    // An unfinished grid has no contours; ncliv out of range is held within 2..100.
    GrigliaBulbo g = Triangolo(100, 300, 500, 200);
    EXPECT_EQ(ContorniBulbo(g, 0).size(), 2u);
    EXPECT_EQ(ContorniBulbo(g, 500).size(), 100u);
    g.bulboPronto = 0;
    EXPECT_TRUE(ContorniBulbo(g, 5).empty());
}

TEST(StressBulb, OnARealGridEverySegmentEndLiesOnItsLevel) {
    auto p = UnPlinto();
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 19, 0, 2, 2, 1, 40000));
    ScriptedStopSink stop;
    OPZBULBO opz = Opzioni(8, 30, 30);
    double limite = 1e10;
    GrigliaBulbo g;
    ASSERT_EQ(CalcolaBulbo(*p, 0, Sezione(8, 26, 1, 10, 0, cPointR(15, 0)), opz, limite, g), 1);
    ASSERT_EQ(g.contorni.size(), 8u);
    int segmenti = 0;
    for (const LivelloBulbo& L : g.contorni) {
        ASSERT_FALSE(L.segmenti.empty()) << L.valore;
        double basso = 1e10;
        for (const SegmentoBulbo& s : L.segmenti) {
            basso = std::min(basso, s.a.y);
            const ElementoBulbo& e = g.elementiBulbo[static_cast<size_t>(s.elemento)];
            for (const cPointR& q : {s.a, s.b}) {
                // The edge of the triangle the point lies on, and the stress there.
                bool trovato = false;
                for (int k = 0; k < 3 && !trovato; ++k) {
                    const NodoBulbo& A = g.nodiBulbo[static_cast<size_t>(e[static_cast<size_t>(k)])];
                    const NodoBulbo& B = g.nodiBulbo[static_cast<size_t>(e[static_cast<size_t>((k + 1) % 3)])];
                    const double dx = B.s - A.s, dy = B.quota - A.quota, L2 = dx * dx + dy * dy;
                    const double f = ((q.x - A.s) * dx + (q.y - A.quota) * dy) / L2;
                    const double ex = A.s + f * dx - q.x, ey = A.quota + f * dy - q.y;
                    if (f < -1e-12 || f > 1 + 1e-12 || std::hypot(ex, ey) > 1e-12) continue;
                    trovato = true;
                    EXPECT_NEAR(A.tensione + f * (B.tensione - A.tensione), L.valore, 1e-9);
                }
                EXPECT_TRUE(trovato);
            }
            ++segmenti;
        }
        // The label at the lowest first point.
        EXPECT_EQ(L.etichetta.y, basso);
    }
    EXPECT_GT(segmenti, 100);
}
