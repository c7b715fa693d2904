// The N-M resistance domain of a circular pile section: its ends against the
// hand formulas, its symmetry, the safety factor of loads against it, the
// pure-bending points alone, the insertion rule of the point list and the
// stress-limited domain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SectionTestSupport.h"
#include "compute/CircularBars.h"
#include "compute/Dominio.h"
#include "support/FakeSinks.h"

namespace {

// 60 cm pile, Rck 300 (fcd 141.1), 12 bars of 20 mm, stirrups 8, cover 5.
AnalisiSezione Palo60() {
    AnalisiSezione s(60, SezioneCls(), nullptr);
    s.SetFerriCirconferenza(12, 20, 8, 5);
    return s;
}

// Hand values: the 32-gon of radius 30, A = 16 * 900 * sin(pi / 16);
// As = 12 * pi; fyd = 4500 / 1.15.
const double kAc = 16 * 900 * std::sin(kPiTest / 16);
const double kAs = 12 * kPiTest;
const double kFyd = 4500 / 1.15;
const double kNMax = 0.8 * kAc * 141.1 + kAs * kFyd;
const double kNMin = -kAs * kFyd;

double Fattore(const std::vector<cPointR>& c, double M, double N) {
    double Mb = 0, Nb = 0;
    return FattoreSicurezzaDominio(c.data(), static_cast<int>(c.size()), M, N, Mb, Nb, nullptr, nullptr, 0);
}

}  // namespace

TEST(ContornoDominio, EndsMatchTheHandFormulas) {
    EXPECT_NEAR(kAc, 2809.3, 0.05);
    AnalisiSezione s = Palo60();
    const std::vector<cPointR> c = s.ContornoDominio(16);
    ASSERT_GT(c.size(), 20u);
    // The first point is pure tension: (-As fyd, 0).
    EXPECT_NEAR(c.front().x, kNMin, 1e-6 * std::fabs(kNMin));
    EXPECT_NEAR(c.front().y, 0.0, 1e-6);
    double nMax = -1e300, nMin = 1e300;
    for (const cPointR& p : c) {
        nMax = std::max(nMax, p.x);
        nMin = std::min(nMin, p.x);
    }
    EXPECT_NEAR(s.nMax, kNMax, 1e-6 * kNMax);
    EXPECT_NEAR(nMax, kNMax, 1e-6 * kNMax);
    EXPECT_NEAR(nMin, kNMin, 1e-6 * std::fabs(kNMin));
    // The compression-limit points are a mirrored pair at N = nMax.
    std::vector<double> momentiMax;
    for (const cPointR& p : c)
        if (std::fabs(p.x - kNMax) < 1) momentiMax.push_back(p.y);
    ASSERT_EQ(momentiMax.size(), 2u);
    EXPECT_NEAR(momentiMax[0], -momentiMax[1], 1e-3 * std::fabs(momentiMax[0]) + 1);
    // Consecutive points are at least 10 apart and the contour is not closed
    // by a repeated point.
    for (size_t i = 1; i < c.size(); ++i) EXPECT_GE((c[i] - c[i - 1]).Length(), 10.0);
    EXPECT_GE((c.back() - c.front()).Length(), 1.0);
}

TEST(ContornoDominio, SymmetricAboutTheNAxis) {
    AnalisiSezione s = Palo60();
    const std::vector<cPointR> c = s.ContornoDominio(16);
    // The pure-bending points: N = 0, moments of opposite sign and equal size.
    std::vector<double> flessione;
    for (const cPointR& p : c)
        if (p.x == 0.0) flessione.push_back(p.y);
    ASSERT_EQ(flessione.size(), 2u);
    EXPECT_NEAR(flessione[0], -flessione[1], 1e-3 * std::fabs(flessione[0]));
    // Every point mirrored across the N axis lies on the contour (within the
    // chord error of the polygon).
    for (const cPointR& p : c) {
        if (std::fabs(p.y) < 1000) continue;
        EXPECT_NEAR(Fattore(c, -p.y, p.x), 1.0, 0.02) << "N " << p.x << " M " << p.y;
    }
}

TEST(ContornoDominio, SafetyFactorOfLoads) {
    AnalisiSezione s = Palo60();
    const std::vector<cPointR> c = s.ContornoDominio(16);
    cPointR flessione;
    for (const cPointR& p : c)
        if (p.x == 0.0 && p.y > 0) flessione = p;
    ASSERT_GT(flessione.y, 0);
    EXPECT_EQ(Fattore(c, 0, 0), 1000);
    EXPECT_NEAR(Fattore(c, flessione.y, 0), 1.0, 1e-9);
    EXPECT_NEAR(Fattore(c, 0.5 * flessione.y, 0), 2.0, 1e-9);
    EXPECT_NEAR(Fattore(c, 1.25 * flessione.y, 0), 0.8, 1e-9);
    // A load beyond the pure-compression resistance fails.
    EXPECT_LT(Fattore(c, 0, 1.1 * kNMax), 1.0);
    EXPECT_GT(Fattore(c, 0, 0.9 * kNMax), 1.0);
}

TEST(ContornoDominio, ZeroStepsGiveThePureBendingPoints) {
    AnalisiSezione s = Palo60();
    ScriptedMessageSink messaggi;
    const std::vector<cPointR> c = s.ContornoDominio(0);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].x, 0.0);
    EXPECT_EQ(c[1].x, 0.0);
    EXPECT_GT(c[0].y, 0);
    EXPECT_NEAR(c[0].y, -c[1].y, 1e-3 * c[0].y);
    EXPECT_TRUE(messaggi.asked.empty());
    // The same moments as the full domain's pure-bending points.
    const std::vector<cPointR> pieno = s.ContornoDominio(16);
    for (const cPointR& p : pieno)
        if (p.x == 0.0 && p.y > 0) {
            EXPECT_NEAR(p.y, c[0].y, 1e-6 * c[0].y);
        }
    // The zones of the polygons are left as they were.
    EXPECT_EQ(s.poligoni.front().materiale.zone, 0);
    // At first yield the pure-bending moments are smaller.
    s.varianteSnervamento = 1;
    const std::vector<cPointR> snervamento = s.ContornoDominio(0);
    ASSERT_EQ(snervamento.size(), 2u);
    EXPECT_GT(snervamento[0].y, 0.5 * c[0].y);
    EXPECT_LT(snervamento[0].y, c[0].y);
}

// The domain reads the bars as they are when it is asked for: it leaves in
// every bar with an area the stress of the last plane it tried (an excluded
// bar or one without an area keeps its own), and a bar excluded between two
// domains counts in the second as in a section built with it excluded.
TEST(ContornoDominio, BarsAsTheyStandWhenTheDomainIsAskedFor) {
    AnalisiSezione s = Palo60();
    std::vector<FERRO>& barre = s.ferri[0].ferri;
    barre[2].escluso = 1;
    barre[5].area = 0;
    for (FERRO& f : barre) f.tensione = 12345;
    s.ContornoDominio(16);
    // The last plane integrated again, bar by bar, the plain way.
    AnalisiSezione r = s;
    for (FERRO& f : r.ferri[0].ferri) f.tensione = 12345;
    r.ForzeArmature();
    for (size_t k = 0; k < barre.size(); ++k) EXPECT_EQ(barre[k].tensione, r.ferri[0].ferri[k].tensione) << k;
    EXPECT_EQ(barre[2].tensione, 12345);
    EXPECT_EQ(barre[5].tensione, 12345);
    EXPECT_NE(barre[0].tensione, 12345);

    barre[7].escluso = 1;
    AnalisiSezione t = Palo60();
    t.ferri[0].ferri[2].escluso = 1;
    t.ferri[0].ferri[5].area = 0;
    t.ferri[0].ferri[7].escluso = 1;
    const std::vector<cPointR> a = s.ContornoDominio(16), b = t.ContornoDominio(16);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].x, b[k].x) << k;
        EXPECT_EQ(a[k].y, b[k].y) << k;
    }
    // Without bar 7 the section is weaker in pure tension.
    EXPECT_GT(a.front().x, Palo60().ContornoDominio(16).front().x);
}

TEST(cDominio, InsertsWhereTheRayCrossesAnEdge) {
    auto punto = [](double N, double M) {
        PUNTO_DOMINIO p;
        p.forze = cPoint3D(0, M, N);
        return p;
    };
    cDominio d;
    for (const cPointR& q : {cPointR(-100, 0), cPointR(100, -200), cPointR(300, 0), cPointR(100, 200)})
        d.Aggiungi(punto(q.x, q.y));
    // (0, 150): the segment from the origin crosses the edge (100, 200)-(-100, 0)
    // at (0, 100): inserted after point 3, that is at the end (position 0 of
    // the cyclic order) -> returns 4.
    EXPECT_EQ(d.Inserisci(punto(0, 150)), 4);
    ASSERT_EQ(d.Count(), 5);
    EXPECT_EQ(cDominio::NM(d.punti[0]).y, 150);
    // (200, 0): the segment stops short of every edge: refused.
    EXPECT_EQ(d.Inserisci(punto(200, 0)), 0);
    // Within 10 of a point: refused.
    EXPECT_EQ(d.Inserisci(punto(305, 0)), 0);
    // (220, -120): crosses the edge (100, -200)-(300, 0), now points 2 and 3,
    // at (183.3, -100).
    EXPECT_EQ(d.Inserisci(punto(220, -120)), 3);
    EXPECT_EQ(cDominio::NM(d.punti[3]).x, 220);
    EXPECT_EQ(d.Count(), 6);
}

TEST(DominioElastico, LevelsOfAxialForceAtTheStressLimits) {
    AnalisiSezione s = Palo60();
    const double sigmaC = 97.5, sigmaS = 2600;
    const double N0 = kAs * sigmaS;
    const std::vector<cPointR> e = s.DominioElastico(sigmaC, sigmaS, 0);
    ASSERT_GE(e.size(), 20u);
    ASSERT_LE(e.size(), 24u);
    EXPECT_NEAR(e.front().x, -N0, 1e-6 * N0);
    EXPECT_EQ(e.front().y, 0);
    // The negative-moment branch, then (N0, 0), then the positive branch.
    size_t k = 1;
    for (; k < e.size() && e[k].y < 0; ++k) EXPECT_GT(e[k].x, e[k - 1].x);
    ASSERT_LT(k, e.size());
    EXPECT_NEAR(e[k].x, N0, 1e-6 * N0);
    EXPECT_EQ(e[k].y, 0);
    for (++k; k < e.size(); ++k) EXPECT_GT(e[k].y, 0);
    // At N = 0 the bending moment of one branch equals that of the other.
    double mNeg = 0, mPos = 0;
    for (const cPointR& p : e)
        if (std::fabs(p.x) < 1e-6 * N0) (p.y < 0 ? mNeg : mPos) = p.y;
    EXPECT_NEAR(mPos, -mNeg, 0.01 * mPos);
    // One branch (flag 1): from (N0, 0) down to the closing point (-N0, 0).
    const std::vector<cPointR> uno = s.DominioElastico(sigmaC, sigmaS, 1);
    ASSERT_GE(uno.size(), 20u);
    EXPECT_NEAR(uno.front().x, N0, 1e-6 * N0);
    EXPECT_NEAR(uno.back().x, -N0, 1e-6 * N0);
    for (size_t i = 1; i + 1 < uno.size(); ++i) {
        EXPECT_GT(uno[i].y, 0);
        EXPECT_LT(uno[i].x, uno[i - 1].x);
    }
    // Every point lies at one of the two stress limits.
    for (const cPointR& p : e) {
        if (p.y == 0) continue;
        const RISULTATO_ELASTICO r = s.StatoElastico(cPoint3D(0, p.y, p.x));
        const bool limite = std::fabs(r.sigmaCMax - sigmaC) < 0.01 || std::fabs(std::fabs(r.sigmaFMin) - sigmaS) < 0.1 ||
                            std::fabs(std::fabs(r.sigmaFMax) - sigmaS) < 0.1;
        EXPECT_TRUE(limite) << p.x << " " << p.y;
    }
}

// A plain concrete section has no bars to bound the curvature: the limit
// planes come from the concrete alone. On an L-shaped outline the plane with
// the axis on the top edge once gave rounding noise blown up into an axial
// force of 1e37, which ended the first sweep and left the domain without its
// positive moments. Every point must be finite and within the concrete's
// resistances, with moments of both signs.
TEST(ContornoDominio, APlainConcreteSectionHasAFiniteDomainOnBothSides) {
    const std::vector<cPointR> elle = {cPointR(0, 0),   cPointR(40, 0),  cPointR(40, 15),
                                       cPointR(15, 15), cPointR(15, 50), cPointR(0, 50)};
    AnalisiSezione s(elle, SezioneCls(), nullptr);
    ASSERT_EQ(s.NumeroFerri(), 0);
    const double area = 40 * 15 + 15 * 35;
    const double nMax = area * 141.1;  // fcd over the whole outline bounds any axial force
    for (int passi : {16, 94}) {
        const std::vector<cPointR> c = s.ContornoDominio(passi);
        ASSERT_GT(c.size(), 10u) << passi;
        double mMin = 0, mMax = 0;
        for (const cPointR& p : c) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << passi;
            EXPECT_GE(p.x, -1e-6 * nMax) << passi;  // no tension without bars
            EXPECT_LE(p.x, nMax) << passi;
            mMin = std::min(mMin, p.y);
            mMax = std::max(mMax, p.y);
        }
        EXPECT_GT(mMax, 1000.0) << passi;
        EXPECT_LT(mMin, -1000.0) << passi;
    }
}
