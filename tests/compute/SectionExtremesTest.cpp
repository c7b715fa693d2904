// Candidate extreme fibres against every point: for axes of one direction
// anywhere across a section (and the same direction computed again, or
// reversed), the extremes of the signed distances taken over the candidates
// are those taken over the whole group, to the bit. Polygons whose extremes
// are ties (a rectangle's edges along the axis, the pile's symmetric
// 32-gon) and an axis too far away for the candidates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "compute/SectionExtremes.h"

namespace {

double Distanza(cPointR a, cPointR u, cPointR p) { return u.x * (p.y - a.y) - u.y * (p.x - a.x); }

void Estremi(cPointR a, cPointR u, const cPointR* p, size_t n, double& alto, double& basso) {
    alto = -1e20;
    basso = 1e20;
    for (size_t k = 0; k < n; ++k) {
        alto = std::max(alto, Distanza(a, u, p[k]));
        basso = std::min(basso, Distanza(a, u, p[k]));
    }
}

cPointR Versore(double angolo) { return cPointR(std::cos(angolo), std::sin(angolo)); }

}  // namespace

TEST(SectionExtremes, CandidatesGiveTheExtremesOfEveryPointToTheBit) {
    const double pi = 3.14159265358979323846;
    std::vector<cPointR> cerchio, barre;
    for (int k = 0; k < 32; ++k) cerchio.push_back(Versore(k * 2 * pi / 32) * 30.0);
    for (int k = 0; k < 12; ++k) barre.push_back(Versore(k * 2 * pi / 12) * 23.2);
    const std::vector<std::pair<std::string, std::vector<cPointR>>> gruppi = {
        {"circle", cerchio},
        {"bars", barre},
        {"rectangle", {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}}},
        {"comb", {{0, 0}, {50, 0}, {50, 40}, {40, 40}, {40, 10}, {30, 10}, {30, 40}, {20, 40}, {20, 10}, {10, 10}}},
    };
    for (double angolo : {0.0, 0.5 * pi, pi, 0.25 * pi, 0.3, 1.0, 2.5, -1.2}) {
        const cPointR u = Versore(angolo);
        cFibreEstreme f;
        f.Inizia(u);
        for (const auto& g : gruppi) f.AggiungiGruppo(g.second.data(), g.second.size());
        f.Chiudi();
        // The same direction from another segment (last bits), and reversed.
        const cPointR B = Versore(angolo) * 100.0 + cPointR(7.3, -2.9), A(7.3, -2.9);
        const cPointR d = B - A;
        const cPointR u2 = d / d.Length();
        for (cPointR v : {u, u2, u * -1.0}) {
            ASSERT_TRUE(f.PerDirezione(v)) << angolo;
            for (double t = -90; t <= 90; t += 0.37) {
                const cPointR a = cPointR(-v.y, v.x) * t + v * 11.0;  // the axis moved across
                ASSERT_TRUE(f.Vicina(a));
                for (size_t g = 0; g < gruppi.size(); ++g) {
                    const std::vector<cPointR>& p = gruppi[g].second;
                    double alto, basso, altoC, bassoC;
                    Estremi(a, v, p.data(), p.size(), alto, basso);
                    Estremi(a, v, f.Punti(g), f.Numero(g), altoC, bassoC);
                    EXPECT_EQ(altoC, alto) << gruppi[g].first << " angle " << angolo << " t " << t;
                    EXPECT_EQ(bassoC, basso) << gruppi[g].first << " angle " << angolo << " t " << t;
                    EXPECT_LE(f.Numero(g), p.size() / 2 + 2) << gruppi[g].first;
                }
            }
        }
    }
}

// Each side alone: the largest distance over the candidates near the
// highest projection, the smallest over those near the lowest, for the
// direction prepared and, sides swapped, for the opposite one.
TEST(SectionExtremes, EachSideGivesItsExtremeToTheBit) {
    const double pi = 3.14159265358979323846;
    std::vector<cPointR> cerchio;
    for (int k = 0; k < 32; ++k) cerchio.push_back(Versore(k * 2 * pi / 32) * 30.0);
    const std::vector<std::vector<cPointR>> gruppi = {
        cerchio,
        {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}},
        {{0, 0}, {50, 0}, {50, 40}, {40, 40}, {40, 10}, {30, 10}, {30, 40}, {20, 40}, {20, 10}, {10, 10}},
        {{3, 4}},
        {{-5, 1}, {5, 1}},  // flat along the direction 0: every point on both sides
    };
    for (double angolo : {0.0, 0.5 * pi, 0.25 * pi, 1.0, 2.5, -1.2}) {
        const cPointR u = Versore(angolo);
        cFibreEstreme f;
        f.Inizia(u);
        for (const auto& g : gruppi) f.AggiungiGruppo(g.data(), g.size());
        f.Chiudi();
        for (bool opposta : {false, true}) {
            const cPointR v = opposta ? u * -1.0 : u;
            ASSERT_TRUE(f.PerDirezione(v));
            EXPECT_EQ(f.Opposta(v), opposta) << angolo;
            for (double t = -70; t <= 70; t += 0.9) {
                const cPointR a = cPointR(-v.y, v.x) * t + v * 3.0;
                for (size_t g = 0; g < gruppi.size(); ++g) {
                    double alto, basso, altoS, bassoS, nessuno;
                    Estremi(a, v, gruppi[g].data(), gruppi[g].size(), alto, basso);
                    Estremi(a, v, f.Lato(g, !opposta), f.NumeroLato(g, !opposta), altoS, nessuno);
                    Estremi(a, v, f.Lato(g, opposta), f.NumeroLato(g, opposta), nessuno, bassoS);
                    EXPECT_EQ(altoS, alto) << g << " angle " << angolo << " t " << t;
                    EXPECT_EQ(bassoS, basso) << g << " angle " << angolo << " t " << t;
                }
            }
        }
        // One vertex of the circle and one bar-like point on each side; the
        // flat group keeps both of its points on both sides.
        EXPECT_LE(f.NumeroLato(0, true), 2u);
        EXPECT_EQ(f.NumeroLato(3, true), 1u);
        EXPECT_EQ(f.NumeroLato(3, false), 1u);
        if (angolo == 0.0) {
            EXPECT_EQ(f.NumeroLato(4, true), 2u);
            EXPECT_EQ(f.NumeroLato(4, false), 2u);
        }
    }
}

TEST(SectionExtremes, OtherDirectionsAndFarAxesAreRefused) {
    const std::vector<cPointR> quadrato = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    cFibreEstreme f;
    EXPECT_FALSE(f.PerDirezione(cPointR(1, 0)));  // nothing prepared yet
    f.Inizia(cPointR(1, 0));
    f.AggiungiGruppo(quadrato.data(), quadrato.size());
    f.Chiudi();
    EXPECT_TRUE(f.PerDirezione(cPointR(1, 0)));
    EXPECT_TRUE(f.PerDirezione(cPointR(-1, 0)));
    EXPECT_FALSE(f.PerDirezione(cPointR(std::cos(1e-9), std::sin(1e-9))));
    EXPECT_FALSE(f.PerDirezione(cPointR(0, 1)));
    // Scale 3 (1 + |x| + |y|): axes up to 3e4 away.
    EXPECT_TRUE(f.Vicina(cPointR(2e4, 0)));
    EXPECT_FALSE(f.Vicina(cPointR(2e4, 2e4)));
    EXPECT_FALSE(f.Vicina(cPointR(std::nan(""), 0)));
    f.Annulla();
    EXPECT_FALSE(f.PerDirezione(cPointR(1, 0)));
}
