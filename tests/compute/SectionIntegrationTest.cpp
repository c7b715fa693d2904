// Strip integration of a strain plane, limit configurations and the
// neutral-axis searches, checked against closed forms and a fine fibre sum.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "SectionTestSupport.h"

namespace {

const double kFyd = 4500 / 1.15;
const double kFcd = 141.1;

// Parabola-rectangle stress of concrete (eps_c2 0.002, eps_cu 0.0035).
double SigmaCls(double e) {
    if (e <= 0 || e > 0.0035) return 0;
    if (e < 0.002) return kFcd * (2 * e / 0.002 - e * e / 4e-6);
    return kFcd;
}

// Fibre sum over a polygon: a grid of h x h cells, each cell kept when its
// centre is inside. Independent of the strip integration.
cPoint3D SommaFibre(const std::vector<cPointR>& v, cPoint3D piano, double h) {
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const cPointR& p : v) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    cPoint3D R;
    for (double y = ymin + h / 2; y < ymax; y += h)
        for (double x = xmin + h / 2; x < xmax; x += h) {
            bool dentro = false;
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
                if ((v[i].y > y) != (v[j].y > y) && x < v[j].x + (y - v[j].y) * (v[i].x - v[j].x) / (v[i].y - v[j].y))
                    dentro = !dentro;
            if (!dentro) continue;
            const double s = SigmaCls(piano.x * x + piano.y * y + piano.z) * h * h;
            R.x += s * x;
            R.y += s * y;
            R.z += s;
        }
    return R;
}

}  // namespace

TEST(IntegrazioneSezione, UniformStrainOnThePile) {
    AnalisiSezione s(60, SezioneCls(), nullptr);
    const double A = 16 * 900 * std::sin(kPiTest / 16);
    struct Caso {
        double eps;
        double N;
    } casi[] = {
        {0.0035, A * kFcd},         // whole area on the plateau
        {0.0025, A * kFcd},
        {0.001, 0.75 * A * kFcd},   // 2 (0.5) - 0.25
        {0.004, 0.0},               // beyond the ultimate strain
        {-0.001, 0.0},              // no tension in concrete
    };
    for (const Caso& c : casi) {
        s.deformazione = cPoint3D(0, 0, c.eps);
        const cPoint3D R = s.ForzeCalcestruzzo();
        EXPECT_NEAR(R.z, c.N, 1e-6 * A * kFcd) << c.eps;
        EXPECT_NEAR(R.x, 0.0, 1e-6) << c.eps;
        EXPECT_NEAR(R.y, 0.0, 1e-6) << c.eps;
    }
}

TEST(IntegrazioneSezione, GradientMatchesFineFibreSum) {
    AnalisiSezione s(60, SezioneCls(), nullptr);
    const cPoint3D piani[] = {
        {0.00004, 0.0001, 0.0005},   // partly compressed, all zones crossed
        {0.0, 0.0002, -0.002},       // small compressed cap
        {-0.00003, 0.00002, 0.0018}, // wholly compressed, parabola and plateau
    };
    for (const cPoint3D& p : piani) {
        s.deformazione = p;
        const cPoint3D R = s.ForzeCalcestruzzo();
        const cPoligono contorno = s.CopiaPoligono(0);
        const cPoint3D F = SommaFibre(
            std::vector<cPointR>(contorno.GetVertices(), contorno.GetVertices() + contorno.GetCount()), p, 0.05);
        const double scala = 2809.3 * kFcd;
        EXPECT_NEAR(R.z, F.z, 2e-4 * scala);
        EXPECT_NEAR(R.x, F.x, 2e-4 * scala * 30);
        EXPECT_NEAR(R.y, F.y, 2e-4 * scala * 30);
    }
}

TEST(IntegrazioneSezione, BarLawAtItsLimits) {
    AnalisiSezione s(60, SezioneCls(), nullptr);  // k = 0: Eh below 10, plateau at fyd
    const cCaratteristiche& l = *s.Legge(0);
    struct Caso {
        double eps, sigma, tangente;
        int rotto, snervato;
    } casi[] = {
        {0.001, 2100.0, 2.1e6, 0, 0},
        {-0.005, -kFyd, 0.0, 0, 1},
        {0.0100000005, kFyd, 0.0, 0, 1},  // within 1e-7 of the ultimate strain
        {0.0105, 0.0, 0.0, 1, 0},
        {-0.0105, 0.0, 0.0, 1, 0},
    };
    for (const Caso& c : casi) {
        int oltre = 0, snervato = 0, rotto = 0;
        double tangente = -1;
        const double sigma = s.TensioneFerro(l, 0, c.eps, 0, oltre, tangente, &snervato, &rotto);
        EXPECT_NEAR(sigma, c.sigma, 1e-9) << c.eps;
        EXPECT_DOUBLE_EQ(tangente, c.tangente) << c.eps;
        EXPECT_EQ(rotto, c.rotto) << c.eps;
        EXPECT_EQ(snervato, c.snervato) << c.eps;
    }
    // With hardening the yielded bar follows the slope Eh.
    AnalisiSezione h(60, SezioneCls(0.1), nullptr);
    const cCaratteristiche& lh = *h.Legge(0);
    int oltre = 0;
    double tangente = 0;
    EXPECT_NEAR(h.TensioneFerro(lh, 0, -0.006, 0, oltre, tangente, nullptr, nullptr),
                -(kFyd + lh.Eh * (0.006 - kFyd / 2.1e6)), 1e-9);
    EXPECT_DOUBLE_EQ(tangente, lh.Eh);
}

TEST(IntegrazioneSezione, ClipBetweenTwoStrainLevels) {
    AnalisiSezione s(Rettangolo(2, 2), SezioneCls(), nullptr);  // square -1..1
    s.deformazione = cPoint3D(1, 0, 0);  // strain = x
    const cPoligono q = s.CopiaPoligono(0);
    ASSERT_EQ(q.GetCount(), 4);
    EXPECT_TRUE(s.CopiaPoligono(1).IsEmpty());
    cPointR out[16];
    double massima = 0;
    const int n = s.TagliaPerDeformazione(4, q.GetVertices(), 0.0, 0.5, out, &massima);
    ASSERT_EQ(n, 4);
    const IntegraliArea I = IntegraArea(out, n);
    EXPECT_NEAR(I.A, 1.0, 1e-12);           // 0 <= x <= 0.5, height 2
    EXPECT_NEAR(I.x / I.A, 0.25, 1e-12);
    EXPECT_DOUBLE_EQ(massima, 1.0);
}

TEST(IntegrazioneSezione, GenericPolygonWithoutLawPointsStaysFinite) {
    MATERIALE_SEZIONE g;
    ImpostaMaterialeSezione(g, MaterialeCalcestruzzo(), SEZIONE_GENERICO, nullptr, false);
    AnalisiSezione s(Rettangolo(20, 20), g, nullptr);
    EXPECT_DOUBLE_EQ(s.Legge(0)->E, 0.0);
    EXPECT_DOUBLE_EQ(s.Legge(0)->Es, 0.0);
    s.deformazione = cPoint3D(0.0001, 0.0002, 0.001);
    const cPoint3D R = s.ForzeInterne();
    EXPECT_TRUE(std::isfinite(R.x) && std::isfinite(R.y) && std::isfinite(R.z));
}

// A plane of a new direction is clipped; the same plane again takes the
// strips prepared for its direction. Both ways must agree, for every kind of
// zone: the concrete's parabola and plateau, a steel plate's compressed and
// tension zones with their hardening slopes, the linear laws of the elastic
// state, a hole, and planes that leave a zone whole, cut it on one side or
// on both, or miss it.
TEST(IntegrazioneSezione, TheStripsOfADirectionGiveWhatTheClippingGives) {
    std::vector<std::pair<const char*, AnalisiSezione>> sezioni;
    sezioni.emplace_back("pile", AnalisiSezione(60, SezioneCls(), nullptr));
    {
        // A hardening steel plate (0, -1) to (30, 0) under the concrete.
        AnalisiSezione r(Rettangolo(30, 50), SezioneCls(0.02), nullptr);
        MATERIALE_SEZIONE acciaio;
        ImpostaMaterialeSezione(acciaio, MaterialeCalcestruzzo(0.05), SEZIONE_ACCIAIO, nullptr, false);
        cPoligonoSezione piatto;
        piatto.vertici = {cPointR(0, -1), cPointR(30, -1), cPointR(30, 0), cPointR(0, 0)};
        piatto.materiale = acciaio;
        r.AggiungiPoligono(piatto);
        ASSERT_GT(std::fabs(r.Legge(1)->f_t2 - r.Legge(1)->f_yt), 10.0);  // the plateaus slope
        sezioni.emplace_back("plate", r);
    }
    {
        AnalisiSezione l({{0, 0}, {60, 0}, {60, 15}, {15, 15}, {15, 50}, {0, 50}}, SezioneCls(), nullptr);
        cPoligonoSezione foro;
        foro.vertici = {{30, 4}, {30, 10}, {40, 10}, {40, 4}};  // clockwise
        foro.materiale = SezioneCls();
        l.AggiungiPoligono(foro);
        sezioni.emplace_back("L with a hole", l);
    }
    // (Coordinates from the centroid of the first polygon: the rectangle
    // spans x -15..15, y -25..25, its plate y -26..-25.)
    const cPoint3D piani[] = {
        {0.00004, 0.0001, 0.0005},    // neutral axis across, parabola and plateau; the plate across tension yield
        {0.0, 0.0002, -0.002},        // a small compressed cap
        {-0.00003, 0.00002, 0.0018},  // wholly compressed
        {0.0001, -0.0003, 0.001},     // the plate compressed across its ultimate strain
        {0.0004, 0.0, -0.008},        // the plate stretched across its yield and ultimate strains
        {0.0008, 0.0, 0.0},           // across every level, both ways
        {0.00001, 0.0, -0.004},       // everything stretched
    };
    for (const auto& [nome, sezione] : sezioni)
        for (int lineare : {0, 1})
            for (const cPoint3D& p : piani) {
                AnalisiSezione s = sezione;
                s.nonLineare = lineare ? 0 : 1;
                s.deformazione = p;
                const cPoint3D tagliata = s.ForzeCalcestruzzo();
                const cPoint3D strisce = s.ForzeCalcestruzzo();
                const double scala = 1e-10 * (1e4 + tagliata.Length());
                EXPECT_NEAR(strisce.z, tagliata.z, scala) << nome << " linear " << lineare << " plane " << p.z;
                EXPECT_NEAR(strisce.x, tagliata.x, 60 * scala) << nome << " linear " << lineare << " plane " << p.z;
                EXPECT_NEAR(strisce.y, tagliata.y, 60 * scala) << nome << " linear " << lineare << " plane " << p.z;
            }
}

TEST(LimitiSezione, CurvatureOfTheUltimateConfiguration) {
    AnalisiSezione s(60, SezioneCls(), nullptr);
    s.SetFerriCirconferenza(12, 20, 8, 5);
    s.yLim.emplace();
    // Axis through the centre, compressed side above.
    s.asse1 = cPointR(-100, 0);
    s.asse2 = cPointR(100, 0);
    s.CalcolaYLim();
    const double dmax = 30.0;   // vertex at 90 degrees
    const double bmin = -23.2;  // bar at 270 degrees
    EXPECT_NEAR(s.yLim->dmax, dmax, 1e-9);
    EXPECT_NEAR(s.yLim->bmin, bmin, 1e-9);
    EXPECT_EQ(s.yLim->ferriTesi, 1);
    EXPECT_NEAR(s.yLim->curvatura, std::min(0.0035 / dmax, 0.01 / 23.2), 1e-15);
    EXPECT_NEAR(s.yLim->profondita, dmax - bmin, 1e-9);

    // The first-yield configuration limits by the yield strain of the bars.
    s.yLim->codice = 2;
    s.CalcolaYLim();
    EXPECT_NEAR(s.yLim->curvatura, (kFyd / 2.1e6) / 23.2, 1e-12);

    // The plane puts the limit strain on the top fibre.
    s.yLim->codice = 3;
    s.CalcolaYLim();
    const PUNTO_DOMINIO p = s.PuntoLimite();
    EXPECT_NEAR(p.deformazioneMassima, 0.0035, 1e-12);
    EXPECT_NEAR(p.deformazione.y, 0.0035 / 30, 1e-15);
    EXPECT_NEAR(p.asse1.y, 30.0, 1e-9);  // caller's coordinates
}

TEST(LimitiSezione, SearchWeights) {
    double a, b;
    PesiRicerca(true, false, 1, 99, a, b);
    EXPECT_DOUBLE_EQ(a, 0.5);
    PesiRicerca(true, true, 1, 99, a, b);
    EXPECT_DOUBLE_EQ(a, 0.95);
    EXPECT_DOUBLE_EQ(b, 0.05);
    PesiRicerca(true, true, 99, 1, a, b);
    EXPECT_DOUBLE_EQ(a, 0.05);
    EXPECT_DOUBLE_EQ(b, 0.95);
    PesiRicerca(true, true, 1, 3, a, b);
    EXPECT_DOUBLE_EQ(a, 0.75);
}

TEST(LimitiSezione, PureBendingOfARectangleMatchesTheStressBlock) {
    // 30 x 50 section, 4 bars of 24 mm at 45 cm from the top: concrete at
    // eps_cu, bars yielded (below 0.01).
    AnalisiSezione s(Rettangolo(30, 50), SezioneCls(), nullptr);
    ASSERT_TRUE(s.AggiungiArmatura(
        Barre({cPointR(-10, -20), cPointR(-10.0 / 3, -20), cPointR(10.0 / 3, -20), cPointR(10, -20)}, 24), false,
        false));
    int ok = 0, iterazioni = 0;
    const cPointR A(s.minimo.x, s.massimo.y), B(s.massimo.x, s.massimo.y);
    const PUNTO_DOMINIO p = s.CercaAsse(0.0, A, B, 1, ok, &iterazioni);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(p.forze.z, 0.0);

    // Closed form: C = alpha b x fcd with alpha = 1 - eps_c2 / (3 eps_cu),
    // its line of action at the centroid of the parabola-rectangle block.
    const double As = 4 * kPiTest / 4 * 2.4 * 2.4, T = As * kFyd;
    const double ecu = 0.0035, ec2 = 0.002, d = 45, b = 30;
    const double alpha = 1 - ec2 / (3 * ecu);
    const double x = T / (alpha * b * kFcd);
    const double forza = kFcd * (ecu - ec2 / 3);
    const double momentoAsse = kFcd * (5 * ec2 * ec2 / 12 + (ecu * ecu - ec2 * ec2) / 2);
    const double zDaAsse = x * momentoAsse / (forza * ecu);
    const double M = T * (d - (x - zDaAsse)) / 100;  // kg m
    ASSERT_LT(ecu * (d - x) / x, 0.01);
    EXPECT_NEAR(p.forze.y, M, 0.005 * M);
    EXPECT_NEAR(p.forze.x, 0.0, 1e-6 * M);
    EXPECT_NEAR(p.deformazioneMassima, ecu, 1e-9);
    EXPECT_NEAR(p.dmax, x, 0.005 * x);  // axis at depth x below the top
}

TEST(LimitiSezione, SymmetricPileUnderZeroAxialForce) {
    AnalisiSezione s(60, SezioneCls(), nullptr);
    s.SetFerriCirconferenza(12, 20, 8, 5);
    int ok = 0;
    const cPointR A(s.minimo.x, s.massimo.y), B(s.massimo.x, s.massimo.y);
    const PUNTO_DOMINIO su = s.CercaAsse(0.0, A, B, 1, ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(su.forze.z, 0.0);
    EXPECT_GT(su.forze.y, 0.0);
    const PUNTO_DOMINIO giu = s.CercaAsse(0.0, A, B, -1, ok);
    ASSERT_EQ(ok, 1);
    EXPECT_NEAR(giu.forze.y, -su.forze.y, 1e-3 * su.forze.y);

    // The same moment from the search of the axis direction.
    s.yLim.emplace();
    const PUNTO_DOMINIO piano = s.PianoLimite(0.0, 0.0, 0, ok, 1);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(piano.forze.x, 0.0);
    EXPECT_NEAR(piano.forze.y, su.forze.y, 2e-3 * su.forze.y);

    // An axial force beyond the pure-compression resistance has no axis.
    const double nMax = 2809.3 * kFcd + 37.7 * kFyd;
    s.CercaAsse(1.5 * nMax, A, B, 1, ok);
    EXPECT_EQ(ok, 0);
}

TEST(LimitiSezione, PolygonFilterLeavesTheExtremes) {
    // Concrete square 30 x 30 with a steel plate 1 cm thick under it.
    AnalisiSezione s(Rettangolo(30, 30), SezioneCls(), nullptr);
    AggiungiPiattoAcciaio(s);
    s.yLim.emplace();
    s.asse1 = cPointR(-100, 0);
    s.asse2 = cPointR(100, 0);
    s.CalcolaYLim();
    EXPECT_NEAR(s.yLim->curvatura, 0.0035 / 15, 1e-15);
    s.yLim->filtro = 1;  // only the plate limits, on both of its sides
    s.CalcolaYLim();
    EXPECT_NEAR(s.yLim->curvatura, 0.01 / 16, 1e-15);
    EXPECT_NEAR(s.yLim->dmax, 15, 1e-12);
    EXPECT_NEAR(s.yLim->dmin, -16, 1e-12);
    EXPECT_EQ(s.yLim->poligonoMax, 0);
    EXPECT_EQ(s.yLim->poligonoMin, 1);
    EXPECT_NEAR(s.yLim->altezza, 31, 1e-12);
}

// What a limit configuration keeps of the section for an axis direction
// follows the section: a polygon added after a configuration counts in the
// next one, a copy computes on its own once its original is gone, and a
// domain built in between leaves the next configuration whole. Each case
// must give, bit for bit, what a section built afresh gives for the same
// axis (the fresh one tries another axis of the direction first, as the
// other did): the configuration, the plane and its extreme strains (the
// forces may differ in the last bits, by how the concrete was integrated).
TEST(LimitiSezione, WhatAConfigurationKeepsFollowsTheSection) {
    auto palo = [] {
        AnalisiSezione s(60, SezioneCls(), nullptr);
        s.SetFerriCirconferenza(12, 20, 8, 5);
        return s;
    };
    struct Risultato {
        cYLimSez y;
        PUNTO_DOMINIO p;
    };
    auto configura = [](AnalisiSezione& s, double t) {
        s.yLim.emplace();
        s.asse1 = cPointR(-40, t);
        s.asse2 = cPointR(40, t);
        s.CalcolaYLim();
        Risultato r{*s.yLim, s.PuntoLimite()};
        s.yLim.reset();
        return r;
    };
    auto uguali = [](const Risultato& a, const Risultato& b, const char* caso) {
        EXPECT_EQ(a.y.dmin, b.y.dmin) << caso;
        EXPECT_EQ(a.y.dmax, b.y.dmax) << caso;
        EXPECT_EQ(a.y.bmin, b.y.bmin) << caso;
        EXPECT_EQ(a.y.bmax, b.y.bmax) << caso;
        EXPECT_EQ(a.y.altezza, b.y.altezza) << caso;
        EXPECT_EQ(a.y.profondita, b.y.profondita) << caso;
        EXPECT_EQ(a.y.curvatura, b.y.curvatura) << caso;
        EXPECT_EQ(a.y.poligonoMin, b.y.poligonoMin) << caso;
        EXPECT_EQ(a.y.poligonoMax, b.y.poligonoMax) << caso;
        EXPECT_EQ(a.y.ferriTesi, b.y.ferriTesi) << caso;
        EXPECT_EQ(a.p.deformazione.x, b.p.deformazione.x) << caso;
        EXPECT_EQ(a.p.deformazione.y, b.p.deformazione.y) << caso;
        EXPECT_EQ(a.p.deformazione.z, b.p.deformazione.z) << caso;
        EXPECT_EQ(a.p.deformazioneMassima, b.p.deformazioneMassima) << caso;
        EXPECT_EQ(a.p.deformazioneFerri, b.p.deformazioneFerri) << caso;
    };

    // A steel plate added under the pile after a configuration.
    AnalisiSezione s = palo();
    configura(s, 5);
    AggiungiPiattoAcciaio(s, 60, 2);
    AnalisiSezione nuova = palo();
    AggiungiPiattoAcciaio(nuova, 60, 2);
    configura(nuova, -7);
    const Risultato conPiatto = configura(s, -7);
    uguali(conPiatto, configura(nuova, -7), "plate added");
    EXPECT_EQ(conPiatto.y.poligonoMin, 1);  // the plate is the lowest

    // A copy whose original is gone.
    auto originale = std::make_unique<AnalisiSezione>(palo());
    configura(*originale, 3);
    AnalisiSezione copia = *originale;
    originale.reset();
    AnalisiSezione fresca = palo();
    configura(fresca, 3);
    uguali(configura(copia, 11), configura(fresca, 11), "copy");

    // A domain in between: its planes find only what their points read.
    AnalisiSezione d = palo();
    d.ContornoDominio(16);
    const Risultato dopo = configura(d, 11);
    uguali(dopo, configura(fresca, 11), "after a domain");
    EXPECT_LT(dopo.y.dmin, 0);
    EXPECT_GT(dopo.y.bmax, 0);
}
