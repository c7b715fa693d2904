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

std::vector<double> Valori(double A, const IntegraliPoligono& I) {
    return {A, I.x, I.y, I.xx, I.yy, I.xy, I.xxx, I.yyy, I.xyy, I.xxy};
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
                    IntegraliPoligono I, J;
                    const double A = s.Striscia(h1, h2, h1 > lo, h2 < hi, I);
                    const double B = Ritaglio(v, n, h1, h2, J);
                    const std::vector<double> a = Valori(A, I), b = Valori(B, J);
                    const double scala = std::fabs(Valori(s.Striscia(lo, hi, false, false, J), J)[3]) + 1.0;
                    for (size_t k = 0; k < a.size(); ++k)
                        EXPECT_NEAR(a[k], b[k], 1e-12 * std::pow(scala, 1.0 + 0.25 * static_cast<double>(k > 2)))
                            << nome << " angle " << angolo << " strip " << h1 << ".." << h2 << " integral " << k;
                }
        }
    }
}
