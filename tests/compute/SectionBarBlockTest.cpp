// The bars of a set side by side: every stress, flag and resultant equal to
// the bits of the bar law applied one bar at a time.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "compute/SectionBarBlock.h"

namespace {

struct Caso {
    const char* nome;
    int barre;
    double Eh;  // 0: no hardening
};

// The plain loop the block stands for.
cPoint3D UnoAllaVolta(const LeggeBarre& l, double quasiRotto, const std::vector<double>& x,
                      const std::vector<double>& y, const std::vector<double>& area, double a, double b, double c,
                      std::vector<double>& tensione, int& sn, int& ro, int& qu) {
    cPoint3D R;
    double aeMassima = -1;
    for (size_t i = 0; i < x.size(); ++i) {
        double eps = a * x[i] + b * y[i] + c;
        if (std::fabs(eps) < 1e-12) eps = 0.0;
        const double ae = std::fabs(eps);
        const double s = l.Tensione(eps, ae, sn, ro);
        aeMassima = std::max(aeMassima, ae);
        tensione[i] = s;
        const double F = s * area[i];
        R.z += F;
        R.x += F * x[i];
        R.y += F * y[i];
    }
    qu = aeMassima >= quasiRotto;
    return R;
}

bool StessiBit(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

TEST(BarreAffiancate, EveryBarAndTheResultantGetTheBitsOfTheLawOneBarAtATime) {
    const Caso casi[] = {{"one bar", 1, 0}, {"seven", 7, 0}, {"a whole vector", 8, 0}, {"nine", 9, 2.1e4},
                         {"twelve, hardening", 12, 2.1e4}, {"seventeen", 17, 0}};
    // Yield 0.00186, ultimate 0.01; the bars on a ring of 10 cm about
    // (0, 40) and one at its centre. The planes put them on every branch, on
    // either side, the centre exactly on the neutral axis; the last but one
    // leaves every bar short of failure and of 3/4 of the ultimate strain,
    // where the padding of the block (at the origin) would fail.
    const double piani[][3] = {{0, 1e-4, -4e-3}, {0, 4e-4, -0.016}, {2e-4, 5e-4, -0.02}, {0, 2e-3, -0.08},
                               {-3e-4, 2e-4, 1e-13}, {0, -6e-4, 0.025}, {0, 0, 0}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const LeggeBarre l(2.1e6, -0.00186, -0.01, -3913, caso.Eh);
        const double quasiRotto = 0.0075;
        std::vector<double> x, y, area;
        std::vector<double> uscita(static_cast<size_t>(caso.barre), -1);
        cBarreAffiancate blocco;
        blocco.Inizia(l, quasiRotto);
        for (int i = 0; i < caso.barre; ++i) {
            const double t = 2 * 3.14159265358979 * i / caso.barre;
            x.push_back(i == 0 ? 0.0 : 10 * std::cos(t));
            y.push_back(i == 0 ? 40.0 : 40 + 10 * std::sin(t));
            area.push_back(i % 5 == 4 ? 0.0 : 3.14);
            blocco.Aggiungi(x.back(), y.back(), area.back(), &uscita[static_cast<size_t>(i)]);
        }
        for (const auto& p : piani) {
            std::vector<double> attese(x.size());
            int sn = 0, ro = 0, qu = 0;
            const cPoint3D R = UnoAllaVolta(l, quasiRotto, x, y, area, p[0], p[1], p[2], attese, sn, ro, qu);
            int bsn = 0, bro = 0, bqu = 0;
            const cPoint3D B = blocco.Forze(p[0], p[1], p[2], &bsn, &bro, &bqu);
            const cPoint3D S = blocco.Forze(p[0], p[1], p[2]);  // without the flags
            blocco.Scrivi();
            EXPECT_TRUE(StessiBit(R.x, B.x) && StessiBit(R.y, B.y) && StessiBit(R.z, B.z));
            EXPECT_TRUE(StessiBit(R.x, S.x) && StessiBit(R.y, S.y) && StessiBit(R.z, S.z));
            EXPECT_EQ(sn, bsn);
            EXPECT_EQ(ro, bro);
            EXPECT_EQ(qu, bqu);
            for (size_t i = 0; i < x.size(); ++i) EXPECT_TRUE(StessiBit(attese[i], uscita[i])) << i;
        }
    }
}

TEST(BarreAffiancate, StressesReachTheBarsOnlyWhenWrittenAndNotAfterBeingDropped) {
    cBarreAffiancate blocco;
    blocco.Inizia(LeggeBarre(2.1e6, -0.00186, -0.01, -3913, 0), 0.0075);
    double tensione = 7;
    blocco.Aggiungi(0, 10, 3.14, &tensione);
    blocco.Scrivi();  // nothing computed yet
    EXPECT_EQ(tensione, 7);
    blocco.Forze(0, 1e-4, 0);
    EXPECT_EQ(tensione, 7);
    blocco.Scrivi();
    EXPECT_DOUBLE_EQ(tensione, 2.1e6 * 1e-3);
    tensione = 5;  // given a newer stress by other means
    blocco.Forze(0, 2e-4, 0);
    blocco.Dimentica();
    blocco.Scrivi();
    EXPECT_EQ(tensione, 5);
}

}  // namespace
