// Strain plane for imposed forces, ultimate-state points, elastic and cracked
// stresses, shear, steel tube.
#include <gtest/gtest.h>

#include <cmath>

#include "SectionTestSupport.h"

namespace {

constexpr double kE = 300000.0;
constexpr double kN = 15.0;

// Area and second moment of the regular 32-gon of circumradius R.
double AreaPoligono(double R) { return 16 * R * R * std::sin(2 * kPiTest / 32); }
double InerziaPoligono(double R) {
    const double t = 2 * kPiTest / 32;
    return 32 * R * R * R * R / 24 * std::sin(t) * (2 + std::cos(t));
}

}  // namespace

TEST(PianoPerForze, ZeroForcesConvergeAtOnce) {
    AnalisiSezione s(60, SezioneCls(), nullptr);
    s.SetFerriCirconferenza(12, 20, 8, 5);
    s.calcolaRigidezze = 1;
    int iterazioni = -1;
    EXPECT_TRUE(s.PianoPerForze(cPoint3D(), &iterazioni));
    EXPECT_EQ(iterazioni, 1);
    EXPECT_EQ(s.deformazione.x, 0.0);
    EXPECT_EQ(s.deformazione.y, 0.0);
    EXPECT_EQ(s.deformazione.z, 0.0);
}

TEST(PianoPerForze, NoStiffnessFailsAfterTheCap) {
    // Linear concrete without tension zone, plane all in tension, no bars:
    // nothing adds stiffness and the correction stays zero.
    AnalisiSezione s(60, SezioneCls(), nullptr);
    s.nonLineare = 0;
    s.calcolaRigidezze = 1;
    s.deformazione = cPoint3D(0, 0, -0.001);
    int iterazioni = 0;
    EXPECT_FALSE(s.PianoPerForze(cPoint3D(0, 0, -1000), &iterazioni));
    EXPECT_EQ(iterazioni, 1500);
}

TEST(PianoPerForze, RecoversANonlinearPlane) {
    AnalisiSezione s(60, SezioneCls(0.05), nullptr);
    s.SetFerriCirconferenza(12, 20, 8, 5);
    const cPoint3D piano(0.00001, 0.00004, 0.0004);
    s.deformazione = piano;
    const cPoint3D F = s.ForzeInterne();
    s.deformazione = cPoint3D();
    s.calcolaRigidezze = 1;
    int iterazioni = 0;
    ASSERT_TRUE(s.PianoPerForze(F, &iterazioni));
    EXPECT_LT(iterazioni, 100);
    const cPoint3D G = s.ForzeInterne();
    EXPECT_NEAR(G.z, F.z, 1e-4 * F.Length());
    EXPECT_NEAR(s.deformazione.y, piano.y, 1e-3 * piano.y);
}

TEST(PuntiStatoLimite, OrderedPointsOfThePile) {
    AnalisiSezione s(60, SezioneCls(), nullptr);
    s.SetFerriCirconferenza(12, 20, 8, 5);
    const std::vector<PUNTO_STATO_LIMITE> punti = s.CurvaStatiLimite(cPoint3D(0, 0, 50000), cPoint3D(1, 0, 0), false);
    ASSERT_GE(punti.size(), 2u);
    ASSERT_LE(punti.size(), 3u);
    for (size_t i = 1; i < punti.size(); ++i) {
        EXPECT_LT(std::fabs(punti[i - 1].deformazione.y), std::fabs(punti[i].deformazione.y));
        EXPECT_NEAR(punti[i].forze.z, 50000, 1e-6);
    }
    EXPECT_EQ(punti.back().codice, 5);
    EXPECT_FALSE(s.yLim.has_value());

    // The ultimate point is the domain point at the same axial force.
    int ok = 0;
    const PUNTO_DOMINIO u =
        s.CercaAsse(50000, cPointR(s.minimo.x, s.massimo.y), cPointR(s.massimo.x, s.massimo.y), 1, ok);
    ASSERT_EQ(ok, 1);
    EXPECT_NEAR(std::fabs(punti.back().forze.y), u.forze.y, 5e-3 * u.forze.y);

    const std::vector<PUNTO_STATO_LIMITE> primo = s.PrimoStatoLimite(cPoint3D(0, 0, 50000), cPoint3D(1, 0, 0));
    ASSERT_EQ(primo.size(), 1u);
    EXPECT_EQ(primo[0].codice, 5);
    EXPECT_EQ(s.poligoni[0].materiale.zone, 0);

    // About the other axis, compressed side reversed: the same moments, in
    // the first component.
    const std::vector<PUNTO_STATO_LIMITE> altro = s.CurvaStatiLimite(cPoint3D(0, 0, 50000), cPoint3D(0, -1, 0), false);
    ASSERT_EQ(altro.size(), punti.size());
    for (size_t i = 0; i < punti.size(); ++i) {
        EXPECT_NEAR(std::fabs(altro[i].forze.x), std::fabs(punti[i].forze.y), 5e-3 * std::fabs(punti[i].forze.y));
        EXPECT_NEAR(altro[i].forze.y, 0.0, 1e-9);
    }

    const std::vector<PUNTO_STATO_LIMITE> inversa = s.CurvaStatiLimite(cPoint3D(0, 0, 50000), cPoint3D(1, 0, 0), true);
    ASSERT_EQ(inversa.size(), punti.size());
    EXPECT_EQ(inversa.front().codice, 5);
}

TEST(StatoElastico, WhollyCompressedSectionFollowsTheHomogenisedFormulas) {
    AnalisiSezione s(60, SezioneCls(), nullptr);
    s.SetFerriCirconferenza(12, 20, 8, 5);
    const double As = 12 * kPiTest;  // 12 bars of 3.1416 cm2
    double Is = 0;
    for (int i = 0; i < 12; ++i) Is += kPiTest * std::pow(23.2 * std::sin(i * kPiTest / 6), 2);
    const double Ah = AreaPoligono(30) + kN * As;
    const double Ih = InerziaPoligono(30) + kN * Is;
    const double N = 300000, M = 2000;  // kg, kg m
    const RISULTATO_ELASTICO r = s.StatoElastico(cPoint3D(0, M, N));
    ASSERT_EQ(r.ok, 1);
    const double top = N / Ah + 100 * M * 30 / Ih;
    const double bottom = N / Ah - 100 * M * 30 / Ih;
    ASSERT_GT(bottom, 0);
    EXPECT_NEAR(r.sigmaCMax, top, 1e-6 * top);
    EXPECT_NEAR(r.sigmaCMin, bottom, 1e-6 * top);
    EXPECT_NEAR(r.sigmaBaricentro, N / Ah, 1e-6 * top);
    EXPECT_NEAR(r.sigmaFMax, kN * (N / Ah + 100 * M * 23.2 / Ih), 1e-6 * kN * top);
    EXPECT_NEAR(r.sigmaFMin, kN * (N / Ah - 100 * M * 23.2 / Ih), 1e-6 * kN * top);
    EXPECT_EQ(r.parzializzata, 0);
    // The neutral axis lies outside the section, below it, compressed side up.
    const double yAsse = -(N / Ah) * Ih / (100 * M);
    EXPECT_NEAR(r.asse1.y - 30, yAsse, 1e-6 * std::fabs(yAsse));
    EXPECT_LT(r.asse1.x, r.asse2.x);
    EXPECT_NEAR(r.profondita, 30 - yAsse, 1e-6 * (30 - yAsse));
    EXPECT_NEAR(r.deformazione.z, N / Ah / kE, 1e-9);

    // Under N alone the axis is at the far position.
    const RISULTATO_ELASTICO u = s.StatoElastico(cPoint3D(0, 0, N));
    ASSERT_EQ(u.ok, 1);
    EXPECT_DOUBLE_EQ(u.profondita, -1e7);
    EXPECT_DOUBLE_EQ(u.asse1.y, -1e7);
    EXPECT_EQ(u.parzializzata, 0);
    EXPECT_NEAR(u.sigmaCMax, N / Ah, 1e-6 * N / Ah);
    EXPECT_EQ(s.nonLineare, 1);
}

TEST(StatoElastico, CrackedRectangleUnderBending) {
    // Classic cracked section: b x^2 / 2 = n As (d - x), sigma_c = 2 M / (b x (d - x/3)).
    AnalisiSezione s(Rettangolo(30, 50), SezioneCls(), nullptr);
    ASSERT_TRUE(s.AggiungiArmatura(
        Barre({cPointR(-10, -20), cPointR(-10.0 / 3, -20), cPointR(10.0 / 3, -20), cPointR(10, -20)}, 20), false,
        false));
    const double As = 4 * kPiTest, b = 30, d = 45, M = 10000;  // kg m
    const double x = (-kN * As + std::sqrt(kN * kN * As * As + 2 * b * kN * As * d)) / b;
    const double sc = 2 * 100 * M / (b * x * (d - x / 3));
    const double ss = kN * sc * (d - x) / x;
    const RISULTATO_ELASTICO r = s.StatoElastico(cPoint3D(0, M, 0));
    ASSERT_EQ(r.ok, 1);
    EXPECT_NEAR(r.sigmaCMax, sc, 1e-6 * sc);
    EXPECT_NEAR(r.sigmaFMin, -ss, 1e-6 * ss);
    EXPECT_NEAR(r.profondita, x, 1e-6 * x);
    EXPECT_EQ(r.parzializzata, 1);
    EXPECT_NEAR(r.asse1.y, 50 - x, 1e-6 * x);
    EXPECT_LT(r.asse1.x, r.asse2.x);  // compressed side (above) on the left
    EXPECT_DOUBLE_EQ(r.sigmaBaricentro, 0.0);
}

TEST(StatoElastico, UncrackedShearOfARectangle) {
    // Tension carried in full: tau = 1.5 V / (b h) on the neutral axis.
    MATERIALE_SEZIONE m = SezioneCls();
    m.zone = 1;
    AnalisiSezione s(Rettangolo(30, 50), m, nullptr);
    s.ImpostaFattoreTrazione(1.0);
    const RISULTATO_ELASTICO r = s.TensioniElastiche(cPoint3D(0, 500, 0), cPointR(0, 6000));
    ASSERT_EQ(r.ok, 1);
    EXPECT_EQ(r.parzializzata, 1);
    EXPECT_NEAR(std::fabs(r.tau), 1.5 * 6000 / (30 * 50), 1e-6);
    EXPECT_NEAR(r.larghezzaTaglio, 30, 1e-9);
    EXPECT_NEAR(r.sigmaI, std::fabs(r.tau), 1e-6);
    EXPECT_NEAR(r.sigmaII, -std::fabs(r.tau), 1e-6);

    // A shear below 1 kg gives no shear stress.
    const RISULTATO_ELASTICO z = s.TensioniElastiche(cPoint3D(0, 500, 0), cPointR(0, 0.5));
    EXPECT_EQ(z.tau, 0.0);
    EXPECT_EQ(z.sigmaI, 0.0);
}

TEST(StatoElastico, PlaneNotFoundIsAFailure) {
    MATERIALE_SEZIONE g;
    ImpostaMaterialeSezione(g, MaterialeCalcestruzzo(), SEZIONE_GENERICO, nullptr, false);
    AnalisiSezione s(Rettangolo(20, 20), g, nullptr);  // no law points: no stiffness
    const RISULTATO_ELASTICO r = s.TensioniElastiche(cPoint3D(0, 100, 1000), cPointR(0, 500));
    EXPECT_EQ(r.ok, 0);
    EXPECT_EQ(r.sigmaCMax, 0.0);
}

TEST(TensioniTubo, ClosedFormStresses) {
    // De 60 cm, t 1 cm.
    double sigma, tau, id;
    const double A = kPiTest * (3600.0 - 3364.0) / 4;
    const double I = (3600.0 * 3600.0 - 3364.0 * 3364.0) * kPiTest / 64;
    EXPECT_EQ(TensioniTubo(60, 1, 10000, 100000, 20000, 2350, sigma, tau, id), 1);
    EXPECT_NEAR(sigma, 100000 / A + 1e6 / I * 30, 1e-9);
    EXPECT_NEAR(tau, 20000 / (29.5 * kPiTest), 1e-9);
    EXPECT_NEAR(id, std::sqrt(sigma * sigma + 3 * tau * tau), 1e-9);
    EXPECT_EQ(TensioniTubo(60, 1, 100000, 100000, 20000, 2350, sigma, tau, id), 0);
    // De = 2 t: a solid bar.
    TensioniTubo(2, 1, 0, kPiTest, 0, 100, sigma, tau, id);
    EXPECT_NEAR(sigma, 1.0, 1e-12);
}

TEST(StatoElastico, MixedMaterialsGiveOneRecordPerPolygon) {
    // A concrete square with a steel plate under it, wholly compressed.
    AnalisiSezione s(Rettangolo(30, 30), SezioneCls(), nullptr);
    AggiungiPiattoAcciaio(s);
    ASSERT_EQ(s.NumeroPoligoni(), 2);
    EXPECT_EQ(s.MaterialiDiversi(), 1);
    const double N = 100000;
    const RISULTATO_ELASTICO r = s.StatoElastico(cPoint3D(0, 0, N));
    ASSERT_EQ(r.ok, 1);
    ASSERT_EQ(r.materiali.Count(), 2);
    // N acts at the centroid of the concrete: with the plate's stiffness
    // about that origin, c EA + b ES = N and c ES + b EI = 0 (plane c + b y).
    const double Ec = 300000.0, Es = 2.1e6;
    const double EA = Ec * 900 + Es * 30;
    const double ES = Es * 30 * -15.5;
    const double EI = Ec * 30 * 27000 / 12 + Es * 30 * (4096.0 - 3375.0) / 3;
    const double c = N / (EA - ES * ES / EI);
    const double b = -c * ES / EI;
    EXPECT_NEAR(r.deformazione.x, 0.0, 1e-15);
    EXPECT_NEAR(r.deformazione.y, b, 1e-9 * b);
    EXPECT_NEAR(r.deformazione.z, c, 1e-9 * c);
    EXPECT_EQ(r.materiali[0].tipo, SEZIONE_CALCESTRUZZO);
    EXPECT_EQ(r.materiali[1].tipo, SEZIONE_ACCIAIO);
    EXPECT_NEAR(r.materiali[0].tensioneMassima, Ec * (c + 15 * b), 1e-6);
    EXPECT_NEAR(r.materiali[0].tensioneMinima, Ec * (c - 15 * b), 1e-6);
    EXPECT_NEAR(r.materiali[1].tensioneMassima, Es * (c - 15 * b), 1e-6);
    EXPECT_NEAR(r.materiali[1].tensioneMinima, Es * (c - 16 * b), 1e-6);
    EXPECT_NEAR(r.materiali[1].resistenza, 4500.0, 1e-9);
}

TEST(PuntiStatoLimite, SamePlaneFromTwoConfigurationsIsAddedOnce) {
    // Without bars the first-yield and the ultimate configurations both put
    // eps_cu on the top fibre: one point, with the code of the first (2).
    AnalisiSezione s(60, SezioneCls(), nullptr);
    const std::vector<PUNTO_STATO_LIMITE> punti = s.PercorsoStatiLimite(cPoint3D(0, 0, 50000), cPoint3D(1, 0, 0));
    ASSERT_EQ(punti.size(), 2u);
    EXPECT_EQ(punti[0].codice, 1);
    EXPECT_NEAR(punti[0].deformazioneMassima, 0.002, 1e-9);
    EXPECT_EQ(punti[1].codice, 5);
    EXPECT_NEAR(punti[1].deformazioneMassima, 0.0035, 1e-9);
}
