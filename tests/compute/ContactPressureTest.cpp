// The no-tension contact pressure under a rigid rectangle against the
// linear and triangular closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "compute/PressureSolid.h"
#include "compute/Tensione.h"

namespace {

// Builds a B by L base with its corner at the origin and vertices counter-clockwise. The load is
// passed as N, then N·ey, then N·ex, so ex shifts the load along x, the side of length B.
cSolidoPressione Rettangolo(double B, double L, double N, double ex, double ey) {
    const cPointR base[4] = {cPointR(0, 0), cPointR(B, 0), cPointR(B, L), cPointR(0, L)};
    return cSolidoPressione(base, 4, cPoint3D(N, N * ey, N * ex));
}

}  // namespace

TEST(ContactPressure, CentredLoadGivesUniformPressureAboutTheCentroid) {
    cSolidoPressione s = Rettangolo(2.0, 3.0, 600.0, 0, 0);
    EXPECT_TRUE(s.RisolviSolido());
    EXPECT_NEAR(s.baricentro.x, 1.0, 1e-12);
    EXPECT_NEAR(s.baricentro.y, 1.5, 1e-12);
    for (const cPointR& q : {cPointR(0, 0), cPointR(1, 1.5), cPointR(-1, -1.5), cPointR(0.7, -1.2)})
        EXPECT_NEAR(s.PressioneInPunto(q), 100.0, 1e-9);
    // The plane's x term is the pressure at the centroid: 600 / (2 × 3) = 100.
    EXPECT_DOUBLE_EQ(s.PressioneInPunto(cPointR(0, 0)), s.piano.x);
}

TEST(ContactPressure, LoadInsideTheKernIsLinear) {
    const double B = 2.0, L = 3.0, N = 600.0;
    // (ex, ey): along x, along y, both, and on the kern edge along x.
    const double casi[][2] = {{0.2, 0}, {-0.3, 0}, {0, 0.4}, {0.1, -0.2}, {B / 6, 0}};
    for (const auto& c : casi) {
        const double ex = c[0], ey = c[1];
        cSolidoPressione s = Rettangolo(B, L, N, ex, ey);
        const bool ok = s.RisolviSolido();
        // On the kern edge one side is at zero pressure and may be clipped.
        if (std::fabs(ex) < B / 6) {
            EXPECT_TRUE(ok) << ex << " " << ey;
        }
        const double q = N / (B * L);
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0}) {
                // Points are taken about the centroid. For ex = 0.2, q = 100 gives 100 × (1 + 0.6)
                // = 160 at x = +1 and 40 at x = −1.
                const double atteso = q * (1 + sx * 6 * ex / B + sy * 6 * ey / L);
                EXPECT_NEAR(s.PressioneInPunto(cPointR(sx * B / 2, sy * L / 2)), atteso, 1e-9 * q)
                    << ex << " " << ey;
            }
    }
}

TEST(ContactPressure, LoadOutsideTheKernGivesTheTriangle) {
    const double B = 2.0, L = 3.0, N = 600.0;
    for (double ex : {0.5, -0.6, 0.8}) {
        cSolidoPressione s = Rettangolo(B, L, N, ex, 0);
        s.RisolviSolido();
        const double a = B / 2 - std::fabs(ex);
        // For ex = 0.5, a = 0.5 and the peak is 1200 / 4.5 ≈ 266.7. The pressure reaches zero 1.5
        // from the compressed edge, at x = −0.5.
        const double picco = 2 * N / (3 * L * a);
        const double lato = ex > 0 ? 1.0 : -1.0;
        EXPECT_NEAR(s.PressioneInPunto(cPointR(lato * B / 2, 0)), picco, 1e-6 * picco) << ex;
        // The pressure vanishes 3 a from the compressed edge.
        EXPECT_NEAR(s.PressioneInPunto(cPointR(lato * (B / 2 - 3 * a), 0)), 0.0, 1e-6 * picco) << ex;
        // Uniform along y.
        EXPECT_NEAR(s.PressioneInPunto(cPointR(lato * B / 2, L / 2)), picco, 1e-6 * picco) << ex;
    }
}

TEST(ContactPressure, NoLoadFailsWithAZeroPlane) {
    cSolidoPressione s = Rettangolo(2.0, 3.0, 0, 0, 0);
    EXPECT_FALSE(s.RisolviSolido());
    EXPECT_EQ(s.piano.x, 0);
    EXPECT_EQ(s.piano.y, 0);
    EXPECT_EQ(s.piano.z, 0);
}

TEST(ContactPressure, ZeroPointAndIndexHelpers) {
    // Interpolates between two points whose values are −1 and 3, so zero lies a quarter of the way
    // along, at x = 1. A zero value at the first point returns that point.
    const cPointR p = PuntoNullo(cPointR(0, 0), cPointR(4, 0), -1.0, 3.0);
    EXPECT_NEAR(p.x, 1.0, 1e-12);
    EXPECT_EQ(PuntoNullo(cPointR(2, 2), cPointR(4, 0), 0.0, 3.0).x, 2.0);
    // ContieneIndice searches only the first n entries, so 7, the third entry, is missed when n is
    // 2.
    const int v[] = {3, 5, 7};
    EXPECT_TRUE(ContieneIndice(v, 3, 7));
    EXPECT_FALSE(ContieneIndice(v, 2, 7));
}

TEST(ContactPressure, StressObjectPlaneIsCentredAndClipped) {
    cTensione t;
    EXPECT_EQ(t.PressioneInPunto(0, 0), 0.0);
    // Same rectangle and eccentricity as above, so the peak of 266.7 sits at x = 1.0, the
    // compressed edge measured from the centre.
    t.CreaSolidoPressione(2.0, 3.0, 600.0, 0.5, 0);
    const double picco = 2 * 600.0 / (3 * 3.0 * 0.5);
    EXPECT_NEAR(t.PressioneInPunto(1.0, 0), picco, 1e-6 * picco);
    EXPECT_EQ(t.PressioneInPunto(-1.0, 0), 0.0);  // negative plane value read as 0
}
