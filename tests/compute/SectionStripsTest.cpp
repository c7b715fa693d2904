// Strip integrals prepared for one direction against the plain way: the
// polygon clipped by the two lines and integrated whole. Convex and
// re-entrant outlines, a clockwise hole, lines through vertices, beyond the
// polygon and at the same level, directions along the edges and across.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "compute/SectionStrips.h"
#include "core/PlaneGeometry.h"

namespace {

// The part of v where h1 <= n.p <= h2, clipped by two half-planes.
double Ritaglio(const std::vector<cPointR>& v, cPointR n, double h1, double h2, IntegraliPoligono& out) {
    std::vector<cPointR> a(4 * v.size() + 8), b(8 * v.size() + 16);
    const cPointR A1 = n * h1, A2 = n * h2;
    const int m = ClipPolygonLeft(static_cast<int>(v.size()), v.data(), A1, A1 + cPointR(n.y, -n.x), a.data());
    const int k = ClipPolygonLeft(m, a.data(), A2, A2 + cPointR(-n.y, n.x), b.data());
    out = IntegraliPoligono{};
    return k >= 3 ? PolygonMomentIntegrals(b.data(), k, &out) : 0.0;
}

// The integrals of w^k and s w^k (w = n.p, s = t.p, t = (n.y, -n.x)) from
// those of the powers of x and y.
std::vector<double> Ruotati(double A, const IntegraliPoligono& I, cPointR n) {
    const cPointR t(n.y, -n.x);
    return {A,
            n.x * I.x + n.y * I.y,
            n.x * n.x * I.xx + 2 * n.x * n.y * I.xy + n.y * n.y * I.yy,
            n.x * n.x * n.x * I.xxx + 3 * n.x * n.x * n.y * I.xxy + 3 * n.x * n.y * n.y * I.xyy +
                n.y * n.y * n.y * I.yyy,
            t.x * I.x + t.y * I.y,
            t.x * n.x * I.xx + (t.x * n.y + t.y * n.x) * I.xy + t.y * n.y * I.yy,
            t.x * n.x * n.x * I.xxx + (2 * t.x * n.x * n.y + t.y * n.x * n.x) * I.xxy +
                (t.x * n.y * n.y + 2 * t.y * n.x * n.y) * I.xyy + t.y * n.y * n.y * I.yyy};
}

std::vector<double> Valori(const cStrisceDirezione::Momenti& M) {
    return {M.W(0), M.W(1), M.W(2), M.W(3), M.S(0), M.S(1), M.S(2)};
}

}  // namespace

TEST(SectionStrips, EveryStripEqualsTheClippedPolygonIntegrated) {
    const std::vector<std::pair<std::string, std::vector<cPointR>>> poligoni = {
        {"square", {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}},
        {"triangle", {{3, -7}, {41, 5}, {-12, 30}}},
        // A comb: three teeth, so a line across them cuts six edges.
        {"comb",
         {{0, 0}, {50, 0}, {50, 40}, {40, 40}, {40, 10}, {30, 10}, {30, 40}, {20, 40}, {20, 10}, {10, 10},
          {10, 40}, {0, 40}}},
        {"hole", {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}}},  // clockwise: negative integrals
    };
    const double pi = 3.14159265358979323846;
    for (const auto& [nome, v] : poligoni) {
        for (double angolo : {0.0, 0.5 * pi, 0.25 * pi, 1.0, pi, -2.0}) {
            const cPointR n(std::cos(angolo), std::sin(angolo));
            cStrisceDirezione s;
            s.Prepara(v.data(), static_cast<int>(v.size()), n);
            ASSERT_TRUE(s.PerDirezione(n));
            std::vector<double> livelli;
            for (const cPointR& p : v) livelli.push_back(n.x * p.x + n.y * p.y);  // through the vertices
            const double lo = *std::min_element(livelli.begin(), livelli.end());
            const double hi = *std::max_element(livelli.begin(), livelli.end());
            EXPECT_EQ(s.Minimo(), lo);
            EXPECT_EQ(s.Massimo(), hi);
            for (double f : {-0.2, 0.0, 0.13, 0.5, 0.77, 1.0, 1.3}) livelli.push_back(lo + f * (hi - lo));
            for (double h1 : livelli)
                for (double h2 : livelli) {
                    if (h2 < h1) continue;
                    cStrisceDirezione::Momenti M, tutto;
                    s.Striscia(h1, h2, h1 > lo, h2 < hi, M);
                    IntegraliPoligono J;
                    const double B = Ritaglio(v, n, h1, h2, J);
                    const std::vector<double> a = Valori(M), b = Ruotati(B, J, n);
                    s.Striscia(lo, hi, false, false, tutto);
                    // Each integral to a part in 1e13 of its size over the
                    // whole polygon (|w| and |s| bound by the polygon's reach).
                    const double area = std::fabs(tutto.W(0));
                    double raggio = 1;
                    for (const cPointR& p : v) raggio = std::max(raggio, p.Length());
                    const int potenza[] = {0, 1, 2, 3, 1, 2, 3};
                    for (size_t k = 0; k < a.size(); ++k)
                        EXPECT_NEAR(a[k], b[k], 1e-13 * area * std::pow(raggio, potenza[k]))
                            << nome << " angle " << angolo << " strip " << h1 << ".." << h2 << " integral " << k;
                }
        }
    }
}

// An outline with no area lying on one line: across it every vertex has the
// same level, so there is no band at all; every line lies below or above it.
TEST(SectionStrips, AnOutlineOnOneLevelGivesNothingEverywhere) {
    const std::vector<cPointR> v = {{-5, 2}, {7, 2}, {1, 2}};
    cStrisceDirezione s;
    s.Prepara(v.data(), static_cast<int>(v.size()), cPointR(0, 1));
    ASSERT_TRUE(s.Preparata());
    EXPECT_EQ(s.Minimo(), 2.0);
    EXPECT_EQ(s.Massimo(), 2.0);
    for (double h1 : {-1.0, 2.0, 3.0})
        for (double h2 : {2.0, 3.0, 10.0}) {
            if (h2 < h1) continue;
            cStrisceDirezione::Momenti M;
            s.Striscia(h1, h2, h1 > 2, h2 < 2, M);
            for (int k = 0; k < 4; ++k) EXPECT_EQ(M.W(k), 0.0) << h1 << ".." << h2;
            for (int k = 0; k < 3; ++k) EXPECT_EQ(M.S(k), 0.0) << h1 << ".." << h2;
        }
}
