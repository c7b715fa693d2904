// Bars on the circle of a circular section and the domain safety factor.
// Expected values are worked out by hand from the layout rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "compute/CircularBars.h"

TEST(NumeroMassimoFerri, SpacingPercentageAndSixPercentLimits) {
    // D 60, phi 20, stirrups 8, cover 5: r = 30 - 5 - 0.8 - 1 = 23.2 cm, chord
    // 2 + 2 = 4 cm, n = ceil(pi / asin(4 / 46.4)) = ceil(36.40) = 37; the 6 %
    // limit is 0.06 * 900 = 54 bars.
    EXPECT_EQ(NumeroMassimoFerri(60, 20, 8, 5), 37);
    // 1.5 % of the section: 0.015 * 900 = 13.5 bars -> 13.
    const double p = 1.5;
    EXPECT_EQ(NumeroMassimoFerri(60, 20, 8, 5, &p), 13);
    // A tiny percentage is held at 6 bars.
    const double piccola = 0.1;
    EXPECT_EQ(NumeroMassimoFerri(60, 20, 8, 5, &piccola), 6);
    // D 31, phi 22: the 6 % limit governs, 0.06 * pi * 15.5^2 / 3.8013 = 11.9 -> 11
    // (spacing: r = 8.6, ceil(pi / asin(4.4 / 17.2)) = 13).
    EXPECT_EQ(NumeroMassimoFerri(31, 22, 8, 5), 11);
}

TEST(NumeroMassimoFerri, NoBarFitsOnTooSmallACircle) {
    // r = 5 - 4.5 - 1 = -0.5 < 0.2 * 20: no bar.
    EXPECT_EQ(NumeroMassimoFerri(10, 20, 0, 4.5), 0);
    // r = 9.6 - 4.5 - 1 = 4.1 >= 4: 0.06 * pi * 92.16 / 3.1416 = 5.5 -> 5 bars.
    EXPECT_EQ(NumeroMassimoFerri(19.2, 20, 0, 4.5), 5);
    // phi 5: chord 0.5 + 2 = 2.5 cm; D 2.7: r = 1.35 - 0.25 = 1.1 >= 0.2 * 5,
    // but the chord exceeds the circle's diameter 2.2: no bar (no arcsine of
    // a value above 1).
    EXPECT_EQ(NumeroMassimoFerri(2.7, 5, 0, 0), 0);
    EXPECT_EQ(NumeroMassimoFerri(60, 0, 8, 5), 0);
}

TEST(NumeroMassimoFerri, AnySizeAFileMayHoldGivesACountWithinInt) {
    // The circle alone: 60 cm, bars of 16 mm, stirrups of 8 mm, cover 5 cm;
    // r = 30 - 5 - 0.8 - 0.8 = 23.4 cm, each bar takes 1.6 + 2 cm of chord.
    const int n = FerriSullaCirconferenza(60, 16, 8, 5);
    EXPECT_EQ(n, static_cast<int>(std::ceil(M_PI / std::asin(3.6 / (2 * 23.4)))));
    EXPECT_GE(n, NumeroMassimoFerri(60, 16, 8, 5));
    const double nan = std::nan(""), inf = INFINITY;
    struct Caso {
        double D, phi, staffe, copriferro;
        int atteso;  // -1: any count within int
    };
    const Caso casi[] = {
        {nan, 16, 8, 5, 0}, {60, nan, 8, 5, 0}, {60, 16, nan, 5, 0}, {60, 16, 8, nan, 0},
        {inf, 16, 8, 5, 2147483647}, {1e300, 16, 8, 5, 2147483647}, {60, 1e-300, 8, 5, -1},
        {60, 16, 8, -inf, 2147483647}, {-60, 16, 8, 5, 0}, {60, 16, 8, 1e300, 0},
    };
    for (const Caso& c : casi) {
        const int f = FerriSullaCirconferenza(c.D, c.phi, c.staffe, c.copriferro);
        const int m = NumeroMassimoFerri(c.D, c.phi, c.staffe, c.copriferro);
        if (c.atteso >= 0) {
            EXPECT_EQ(f, c.atteso) << c.D << " " << c.phi << " " << c.copriferro;
        }
        EXPECT_GE(m, 0);
        EXPECT_LE(m, std::max(f, 0));
    }
}

TEST(AggiungiFerri, AddsWhenTheyFitElseMovesToTheNextDiameter) {
    // D 60 takes 37 bars of 20: 12 + 4 fit.
    int n = 12;
    double phi = 20;
    EXPECT_EQ(AggiungiFerri(60, n, phi, 8, 5, 4, true), 1);
    EXPECT_EQ(n, 16);
    EXPECT_DOUBLE_EQ(phi, 20);

    // D 31: r = 15.5 - 6.8 = 8.7, ceil(pi / asin(4 / 17.4)) = ceil(13.54) = 14
    // bars of 20 (6 %: 0.06 * 240.25 / 3.1416 = 14.4 -> 14).
    EXPECT_EQ(NumeroMassimoFerri(31, 20, 8, 5), 14);
    // At 22 mm: r = 8.6, ceil(pi / asin(4.4 / 17.2)) = 13, 6 %: 11.9 -> 11.
    EXPECT_EQ(NumeroMassimoFerri(31, 22, 8, 5), 11);
    n = 12;
    phi = 20;
    EXPECT_EQ(AggiungiFerri(31, n, phi, 8, 5, 4, false), 0);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(AggiungiFerri(31, n, phi, 8, 5, 4, true), 1);
    // 12 * 400 / 484 = 9.92 -> 10 bars of 22 (even), within the 11 that fit.
    EXPECT_DOUBLE_EQ(phi, 22);
    EXPECT_EQ(n, 10);

    // At 32 mm the diameter is not raised further.
    n = 40;
    phi = 32;
    EXPECT_EQ(AggiungiFerri(120, n, phi, 8, 5, 100, true), 0);
    EXPECT_DOUBLE_EQ(phi, 32);
}

TEST(FerriPerArea, LeastCountReachingTheArea) {
    double phi = 20;
    // 30 cm2 of 20 mm bars (3.1416 each): 10 bars (9 give 28.27).
    EXPECT_EQ(FerriPerArea(60, 5, 30, phi, 8), 10);
    EXPECT_DOUBLE_EQ(phi, 20);
    // D 31, 44 cm2: 14 bars of 20 give 43.98, 11 of 22 give 41.8, 10 of 24
    // give 45.24 > 44 and 9 of 24 (40.7) fall short: 10 bars of 24.
    phi = 20;
    EXPECT_EQ(FerriPerArea(31, 5, 44, phi, 8), 10);
    EXPECT_DOUBLE_EQ(phi, 24);
    // 50 cm2 is out of reach: 26 (8 bars, 42.5), 28 (7, 43.1), 30 (6, 42.4);
    // at 32 only 5 fit, so the search stops at 30 with the 6 bars that fit.
    phi = 20;
    EXPECT_EQ(FerriPerArea(31, 5, 50, phi, 8), 6);
    EXPECT_DOUBLE_EQ(phi, 30);
}

namespace {

// A diamond domain: N from -100 to 300, M +-200 at N = 100.
const std::vector<cPointR> kRombo{{-100, 0}, {100, -200}, {300, 0}, {100, 200}};

}  // namespace

TEST(FattoreSicurezzaDominio, RadialFactor) {
    double Mb = 0, Nb = 0, Mo = 0, No = 0;
    // Origin: 1000, boundary outputs 0.
    EXPECT_EQ(FattoreSicurezzaDominio(kRombo.data(), 4, 0, 0, Mb, Nb, &Mo, &No, 0), 1000);
    EXPECT_EQ(Mb, 0);
    EXPECT_EQ(Nb, 0);
    // Load (N 50, M 50): the ray M = N crosses the edge (300, 0)-(100, 200),
    // M = -N + 300, at N = 150: factor 150 / 50 = 3.
    double f = FattoreSicurezzaDominio(kRombo.data(), 4, 50, 50, Mb, Nb, &Mo, &No, 0);
    EXPECT_NEAR(f, 3.0, 1e-9);
    EXPECT_NEAR(Nb, 150, 1e-9);
    EXPECT_NEAR(Mb, 150, 1e-9);
    // The other crossing on the opposite side: M = -N - 100 -> N = -50.
    EXPECT_NEAR(No, -50, 1e-9);
    EXPECT_NEAR(Mo, -50, 1e-9);
    // On the boundary: 1; outside: below 1.
    EXPECT_NEAR(FattoreSicurezzaDominio(kRombo.data(), 4, 150, 150, Mb, Nb, nullptr, nullptr, 0), 1.0, 1e-9);
    EXPECT_NEAR(FattoreSicurezzaDominio(kRombo.data(), 4, 300, 300, Mb, Nb, nullptr, nullptr, 0), 0.5, 1e-9);
}

TEST(FattoreSicurezzaDominio, ConstantAxialForce) {
    double Mb = 0, Nb = 0, Mo = 0, No = 0;
    // N 100 fixed: the vertical line meets M = +-200; M 50 -> 4.
    EXPECT_NEAR(FattoreSicurezzaDominio(kRombo.data(), 4, 50, 100, Mb, Nb, &Mo, &No, 1), 4.0, 1e-9);
    EXPECT_NEAR(Mb, 200, 1e-9);
    EXPECT_NEAR(Nb, 100, 1e-9);
    EXPECT_NEAR(Mo, -200, 1e-9);
    // Negative moment: the negative crossing.
    EXPECT_NEAR(FattoreSicurezzaDominio(kRombo.data(), 4, -100, 100, Mb, Nb, nullptr, nullptr, 1), 2.0, 1e-9);
    EXPECT_NEAR(Mb, -200, 1e-9);
    // |M| <= 1 is taken as 1.
    EXPECT_NEAR(FattoreSicurezzaDominio(kRombo.data(), 4, 0.3, 100, Mb, Nb, nullptr, nullptr, 1), 200.0, 1e-9);
    // N beyond the domain: no crossing, 0.
    EXPECT_EQ(FattoreSicurezzaDominio(kRombo.data(), 4, 10, 400, Mb, Nb, nullptr, nullptr, 1), 0.0);
    EXPECT_EQ(Nb, 400);
    // Two points given directly are the crossings.
    const std::vector<cPointR> due{{100, -80}, {100, 160}};
    EXPECT_NEAR(FattoreSicurezzaDominio(due.data(), 2, 40, 100, Mb, Nb, nullptr, nullptr, 1), 4.0, 1e-9);
}
