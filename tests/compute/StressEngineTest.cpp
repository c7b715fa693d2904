// The stress engine against closed forms: Newmark's corner factor, the
// uniformly loaded strip, the line load, Westergaard's limit and the spread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <thread>

#include "SoilTestSupport.h"
#include "compute/CombinationLoads.h"
#include "compute/StressProfiles.h"
#include "compute/Tensione.h"

using namespace soiltest;

namespace {

constexpr double Pi = std::numbers::pi;

// Newmark's influence factor in its classical form, the angle taken in the
// right quadrant when m^2 n^2 > m^2 + n^2 + 1.
double Newmark(double m, double n) {
    const double V = m * m + n * n + 1, mn = m * n;
    return 1 / (4 * Pi) *
           (2 * mn * std::sqrt(V) / (V + mn * mn) * (V + 1) / V + std::atan2(2 * mn * std::sqrt(V), V - mn * mn));
}

double Striscia(double p, double B, double z) {
    const double alfa = 2 * std::atan(B / (2 * z));
    return (alfa + std::sin(alfa)) * p / Pi;
}

}  // namespace

TEST(StressEngine, CornerOfARectangleGivesNewmarksFactor) {
    EXPECT_NEAR(TensioneSpigolo(1, 1, 1, 1.0, METODO_BOUSSINESQ, 0), 0.1752, 5e-5);
    EXPECT_NEAR(TensioneSpigolo(2, 2, 1, 1.0, METODO_BOUSSINESQ, 0), 0.2325, 5e-5);
    // Including m^2 n^2 > m^2 + n^2 + 1, against the classical form.
    const double casi[][2] = {{0.5, 0.5}, {1, 2}, {2, 2}, {3, 1.5}, {5, 10}, {0.2, 8}};
    for (const auto& c : casi) {
        const double z = 2.5;
        EXPECT_NEAR(TensioneSpigolo(c[0] * z, c[1] * z, z, 100.0, METODO_BOUSSINESQ, 0), 100.0 * Newmark(c[0], c[1]),
                    1e-10)
            << c[0] << " " << c[1];
    }
    EXPECT_NEAR(TensioneSpigolo(1e4, 1e4, 1, 1.0, METODO_BOUSSINESQ, 0), 0.25, 1e-6);
}

TEST(StressEngine, CornerRectangleBelowHalfACentimetreCarriesNothing) {
    EXPECT_EQ(TensioneSpigolo(0.004, 1, 1, 100, METODO_BOUSSINESQ, 0), 0.0);
    EXPECT_EQ(TensioneSpigolo(1, 0.004, 1, 100, METODO_WESTERGAARD, 0.3), 0.0);
    EXPECT_GT(TensioneSpigolo(0.006, 1, 1, 100, METODO_BOUSSINESQ, 0), 0.0);
}

TEST(StressEngine, RectangleSuperposesItsCorners) {
    const double q = 100, a = 2, b = 3, z = 1.5;
    // Under the centre: four equal corners.
    EXPECT_NEAR(TensioneRettangolo(0, 0, z, q, a, b, 0, 0), 4 * q * Newmark(1 / z, 1.5 / z), 1e-10);
    // Beside the rectangle in x (class 1): the difference of two rectangles.
    const double atteso = q * (2 * Newmark(3 / z, 1.5 / z) - 2 * Newmark(1 / z, 1.5 / z));
    EXPECT_NEAR(TensioneRettangolo(2, 0, z, q, a, b, 0, 0), atteso, 1e-10);
    // Diagonal (class 3), by symmetry the same for every quadrant.
    const double d = TensioneRettangolo(2, 2.5, z, q, a, b, 0, 0);
    const double dAtteso = q * (Newmark(3 / z, 4 / z) - Newmark(3 / z, 1 / z) - Newmark(1 / z, 4 / z) + Newmark(1 / z, 1 / z));
    EXPECT_NEAR(d, dAtteso, 1e-10);
    EXPECT_NEAR(TensioneRettangolo(-2, -2.5, z, q, a, b, 0, 0), d, 1e-12);
    EXPECT_EQ(PosizioneRispettoRettangolo(0, 2, a, b), 2);
}

TEST(StressEngine, WestergaardWithHalfPoissonIsTheLoadUnderTheFootingOnly) {
    for (double z : {0.3, 2.0, 25.0}) {
        EXPECT_NEAR(TensioneRettangolo(0.2, -0.4, z, 100, 2, 3, METODO_WESTERGAARD, 0.5), 100.0, 1e-9) << z;
        EXPECT_NEAR(TensioneRettangolo(1.5, 0, z, 100, 2, 3, METODO_WESTERGAARD, 0.5), 0.0, 1e-9) << z;
        EXPECT_NEAR(TensioneRettangolo(1.5, 2, z, 100, 2, 3, METODO_WESTERGAARD, 0.5), 0.0, 1e-9) << z;
    }
    // Another ratio stays below Boussinesq under the centre.
    EXPECT_LT(TensioneRettangolo(0, 0, 2, 100, 2, 2, METODO_WESTERGAARD, 0.0),
              TensioneRettangolo(0, 0, 2, 100, 2, 2, METODO_BOUSSINESQ, 0.0));
}

TEST(StressEngine, LineLoadOnItsAxis) {
    for (double z : {0.5, 2.0, 7.0})
        EXPECT_NEAR(CaricoLineareVerticale(300, cPointR(1, 0.5), cPointR(1, 0.5 + z)), 2 * 300 / (Pi * z), 1e-9);
    EXPECT_EQ(CaricoLineareVerticale(300, cPointR(1, 0.5), cPointR(1, 0.5)), 0.0);
}

TEST(StressEngine, SquareFootingCentreDoesNotDependOnTheMesh) {
    auto p = Nuovo();
    const cGeometriaSup f = Fondazione(FORMA_RETTANGOLARE, 4, 5, 2, 2, 1, 400);
    for (double z : {0.5, 1.0, 3.0}) {
        double s[2];
        int k = 0;
        for (int n : {1, 10}) {
            p->opzTensioni.nB = p->opzTensioni.nL = n;
            cTensione t;
            t.ImpostaGeometria(&f, nullptr);
            t.ImpostaPoisson(0.3);
            t.CalcolaTensione(*p, cPoint3D(4, 5, 1 + z), 0);
            s[k++] = t.sigma;
        }
        EXPECT_NEAR(s[0], s[1], 1e-9) << z;
        EXPECT_NEAR(s[0], 400 * Newmark(1 / z, 1 / z), 1e-9) << z;
    }
}

TEST(StressEngine, StripByLineLoadsApproachesTheExactStrip) {
    auto p = Nuovo();
    p->opzTensioni.nB = 10;
    const double B = 2.0, q = 100.0;
    const cGeometriaSup f = Fondazione(FORMA_NASTRIFORME, 3, 0, B, 1, 1.5, q * B);
    cTensione t;
    t.ImpostaGeometria(&f, nullptr);
    for (double z : {1.0, 2.0, 4.0, 10.0}) {
        t.CalcolaTensione(*p, cPoint3D(3, 0, 1.5 + z), 0);
        const double esatto = Striscia(q, B, z);
        EXPECT_NEAR(t.sigma, esatto, 0.002 * esatto) << z;
    }
}

TEST(StressEngine, PointAtTheFoundationLevelTakesTheElementPressure) {
    auto p = Nuovo();
    const cGeometriaSup f = Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 3, 1, 600);
    cTensione t;
    t.ImpostaGeometria(&f, nullptr);
    t.CalcolaTensione(*p, cPoint3D(0.3, -0.7, 1.0), 0);
    EXPECT_NEAR(t.sigma, 100.0, 1e-9);
    t.CalcolaTensione(*p, cPoint3D(1.3, 0, 1.0), 0);
    EXPECT_EQ(t.sigma, 0.0);
    t.CalcolaTensione(*p, cPoint3D(0, 0, 0.2), 0);  // above the footing level
    EXPECT_NEAR(t.sigma, 100.0, 1e-9);
}

// At the foundation level a point takes the pressure of the element that
// holds it, its outline and the lines between elements included, and only
// those: at the origin and at site coordinates alike, a point a millimetre
// outside the footing reads nothing. Rectangle 2 x 3 (10 x 10 elements of
// 0.2 x 0.3) and strip 2 wide (10 elements), each under 100 kg/m2.
TEST(StressEngine, PointOnTheOutlineReadsThePressureAndAMillimetreOutsideReadsNothing) {
    auto p = Nuovo();
    struct Punto {
        double x, y;  // from the footing centre
        bool dentro;
    };
    const Punto rettangolo[] = {
        {0, 0, true},          {1, 0, true},          {-1, 0, true},         {0, 1.5, true},
        {0, -1.5, true},       {1, 1.5, true},        {-1, -1.5, true},      {0.2, 0.3, true},
        {-0.6, 0.9, true},     {0.8, -1.2, true},     {1.001, 0, false},     {-1.001, 0, false},
        {0, 1.501, false},     {0.5, -1.501, false},  {1.001, 1.501, false}, {1.002, 0.7, false},
    };
    const Punto striscia[] = {
        {0, 0, true}, {1, 0, true}, {-1, 0, true}, {0.4, 0, true}, {-0.6, 0, true},
        {1.001, 0, false}, {-1.001, 0, false}, {1.002, 0, false},
    };
    struct Sito {
        double X, Y;
    } siti[] = {{0, 0}, {512345.6, 5041234.5}, {-512345.6, -5041234.5}};
    for (const Sito& s : siti) {
        for (int forma : {FORMA_RETTANGOLARE, FORMA_NASTRIFORME}) {
            const bool nastro = forma == FORMA_NASTRIFORME;
            // A strip of 2 x 1 m under 200 kg (per metre) is 100 kg/m2.
            const cGeometriaSup f = Fondazione(forma, s.X, s.Y, 2, nastro ? 1 : 3, 1, nastro ? 200 : 600);
            cTensione t;
            t.ImpostaGeometria(&f, nullptr);
            for (const Punto& q : nastro ? std::span<const Punto>(striscia) : std::span<const Punto>(rettangolo)) {
                // A strip's elements lie along its axis y = 0 of the section.
                const cPoint3D punto(s.X + q.x, nastro ? q.y : s.Y + q.y, 1.0);
                t.CalcolaTensione(*p, punto, 0);
                EXPECT_NEAR(t.sigma, q.dentro ? 100.0 : 0.0, 1e-9)
                    << "(" << s.X << ", " << s.Y << ") forma " << forma << ": " << q.x << ", " << q.y;
            }
        }
    }
}

TEST(StressEngine, MissingOrMismatchedElementsAreRegenerated) {
    auto p = Nuovo();
    cGeometriaSup buona = Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 3, 1, 600);
    cTensione t0;
    t0.ImpostaGeometria(&buona, nullptr);
    t0.CalcolaTensione(*p, cPoint3D(0.5, 0.5, 2.5), 0);
    ASSERT_GT(t0.sigma, 0);
    // A stored grid of 3 elements (fewer than 10 x 10) and one of 150 (more).
    for (size_t n : {3u, 150u}) {
        cGeometriaSup f = buona;
        f.elementi.assign(n, ELEMENTO_FONDAZIONE{});
        for (auto& e : f.elementi) e.dx = e.dy = 0.01;
        cTensione t;
        t.ImpostaGeometria(&f, nullptr);
        t.CalcolaTensione(*p, cPoint3D(0.5, 0.5, 2.5), 0);
        EXPECT_NEAR(t.sigma, t0.sigma, 1e-9) << n;
        EXPECT_EQ(t.griglia.size(), 100u);
    }
    EXPECT_FALSE(ElementiCorrispondono(buona, p->opzTensioni));
    AssicuraElementi(buona, p->opzTensioni);
    EXPECT_TRUE(ElementiCorrispondono(buona, p->opzTensioni));
}

TEST(StressEngine, SharedCornersAgreeWithElementByElementSums) {
    auto p = Nuovo();
    p->opzTensioni.nB = 6;
    p->opzTensioni.nL = 4;
    // An eccentric load outside the kern: element pressures differ, some are 0.
    cGeometriaSup f = Fondazione(FORMA_RETTANGOLARE, 1, 2, 2, 3, 1, 6000, 0.45, -0.2);
    AssicuraElementi(f, p->opzTensioni);
    cGeometriaSup rovescia = f;  // the same elements in another order: no regular grid
    std::reverse(rovescia.elementi.begin(), rovescia.elementi.end());
    for (int metodo : {METODO_BOUSSINESQ, METODO_WESTERGAARD}) {
        p->opzTensioni.metodo = metodo;
        cTensione a, b;
        a.ImpostaGeometria(&f, nullptr);
        b.ImpostaGeometria(&rovescia, nullptr);
        for (const cPoint3D& q : {cPoint3D(1, 2, 1.5), cPoint3D(1.5, 2.5, 3), cPoint3D(2, 3.5, 2), cPoint3D(-3, 0, 4),
                                  cPoint3D(1 + 1.0 / 3, 2.75, 1.01)}) {
            a.ImpostaPoisson(0.25);
            b.ImpostaPoisson(0.25);
            a.CalcolaTensione(*p, q, 0);
            b.CalcolaTensione(*p, q, 0);
            EXPECT_GT(a.sigma, 0);
            EXPECT_NEAR(a.sigma, b.sigma, 1e-9 * a.sigma) << metodo << " " << q.x << " " << q.y << " " << q.z;
        }
    }
}

TEST(StressEngine, SpreadMethod) {
    auto p = Nuovo();
    p->opzTensioni.metodo = METODO_DIFFUSIONE;
    p->opzTensioni.angolo = 30;
    const double t30 = std::tan(Pi / 6);
    const double B = 2.0, D = 1.0, Q = 100.0;
    const cGeometriaSup f = Fondazione(FORMA_NASTRIFORME, 0, 0, B, 1, D, Q);
    cTensione t;
    t.ImpostaGeometria(&f, nullptr);
    auto sigma = [&](double x, double z) {
        t.CalcolaTensione(*p, cPoint3D(x, 0, D + z), 0);
        return t.sigma;
    };
    // e = B/4 > B/6: 3 (B/2 - e) = 0.75 B next to the edge x = B/2.
    t.ImpostaCarico(Q, B / 4);
    EXPECT_NEAR(sigma(0.9, 1.0), Q / (0.75 * B + 2 * t30), 1e-9);
    EXPECT_EQ(sigma(-0.6 - t30 - 0.01, 1.0), 0.0);
    EXPECT_EQ(sigma(B / 2 + 1.0 * t30, 1.0), 0.0);  // on the spread boundary
    // e = B/6: the full width.
    t.ImpostaCarico(Q, B / 6);
    EXPECT_NEAR(sigma(-0.9, 1.0), Q / (B + 2 * t30), 1e-9);
    // e < -B/6 on the other side.
    t.ImpostaCarico(Q, -B / 4);
    EXPECT_NEAR(sigma(-0.9, 1.0), Q / (0.75 * B + 2 * t30), 1e-9);
    EXPECT_EQ(sigma(0.6 + t30 + 0.01, 1.0), 0.0);
    // At the foundation level only strictly inside the outline.
    t.ImpostaCarico(Q, 0);
    EXPECT_NEAR(sigma(0.99, 0.0), Q / B, 1e-9);
    EXPECT_EQ(sigma(1.0, 0.0), 0.0);
    // A rectangle spreads over both sides.
    const cGeometriaSup r = Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 3, D, 600);
    cTensione tr;
    tr.ImpostaGeometria(&r, nullptr);
    tr.ImpostaCarico(600, 0.7);
    tr.CalcolaTensione(*p, cPoint3D(0, 1.9, D + 2), 0);
    EXPECT_NEAR(tr.sigma, 600 / ((2 + 4 * t30) * (3 + 4 * t30)), 1e-9);
}

TEST(StressEngine, FieldIsAPureFunctionOfThePoint) {
    auto p = Nuovo();
    Aggiungi(*p, Fondazione(FORMA_RETTANGOLARE, 0, 0, 2, 3, 1, 6000, 0.2, 0.1));
    Aggiungi(*p, Fondazione(FORMA_NASTRIFORME, 5, 0, 1.5, 1, 0.8, 3000));
    const CampoTensioni campo(*p, 0);
    std::vector<cPoint3D> punti;
    for (int i = 0; i < 200; ++i) punti.emplace_back(-2 + 0.05 * i, 0.3, 1 + 0.02 * i);
    std::vector<double> prima(punti.size()), a(punti.size()), b(punti.size());
    for (size_t i = 0; i < punti.size(); ++i) prima[i] = campo.Tensione(punti[i], 0.3);
    std::thread t1([&] { for (size_t i = 0; i < punti.size(); ++i) a[i] = campo.Tensione(punti[i], 0.3); });
    std::thread t2([&] { for (size_t i = punti.size(); i-- > 0;) b[i] = campo.Tensione(punti[i], 0.3); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, prima);
    EXPECT_EQ(b, prima);
}

TEST(StressEngine, OwnedThroughTheProjectPointer) {
    Progetto p;
    p.tensione = CreaTensione();
    ASSERT_TRUE(p.tensione);
    p.tensione->ImpostaCarico(5, 1);
    EXPECT_EQ(p.tensione->caricoDiffusione, 5);
    p.tensione.reset();
}

TEST(StressEngine, StripCarriesItsLoadPerMetreWhateverLengthItHolds) {
    // A strip of B 2 with 10000 kg per metre, stored with L 6 (as a text
    // import or an old file may hold it) and with L 1: the same stresses
    // under its axis, by the elements and by the spread.
    const double B = 2.0, D = 1.0, N = 10000.0;
    for (int metodo : {METODO_BOUSSINESQ, METODO_DIFFUSIONE}) {
        auto lungo = Nuovo(), corto = Nuovo();
        lungo->opzTensioni.metodo = corto->opzTensioni.metodo = metodo;
        Aggiungi(*lungo, Fondazione(FORMA_NASTRIFORME, 0, 0, B, 6.0, D, N));
        Aggiungi(*corto, Fondazione(FORMA_NASTRIFORME, 0, 0, B, 1.0, D, N));
        const CampoTensioni a(*lungo, 0), b(*corto, 0);
        for (double z : {0.5, 1.0, 2.0, 5.0}) {
            const cPoint3D pt(0, 0, D + z);
            const double sa = a.Tensione(pt, 0.3), sb = b.Tensione(pt, 0.3);
            EXPECT_NEAR(sa, sb, 1e-9 * sb) << metodo << " " << z;
            if (metodo == METODO_BOUSSINESQ) {
                EXPECT_NEAR(sa, Striscia(N / B, B, z), 0.01 * sa) << z;
            }
        }
    }
    // The element forces add up to the load of one metre.
    auto p = Nuovo();
    cGeometriaSup f = Fondazione(FORMA_NASTRIFORME, 0, 0, B, 6.0, D, N);
    CalcolaForzeElementi(*p, f, 0);
    double totale = 0;
    for (const ELEMENTO_FONDAZIONE& e : f.elementi) totale += e.forza;
    EXPECT_NEAR(totale, N, 1e-6 * N);
}
