// Section model: materials from a pile material, bars, tube, laws.
#include <gtest/gtest.h>

#include <cmath>

#include "SectionTestSupport.h"

// SezioneCls supplies a concrete section material; the values pinned here are what every other
// test in these files builds on, so a change in how ImpostaMaterialeSezione derives them shows up
// here first.
TEST(MaterialeSezione, ConcreteValuesFromRckAndFactors) {
    const MATERIALE_SEZIONE s = SezioneCls();
    EXPECT_EQ(s.tipo, SEZIONE_CALCESTRUZZO);
    EXPECT_NEAR(s.fck, 249.0, 1e-9);
    EXPECT_NEAR(s.fcd, 141.1, 1e-9);
    EXPECT_NEAR(s.fctm, 25.992, 1e-3);
    EXPECT_NEAR(s.fctk, 18.195, 1e-3);
    EXPECT_NEAR(s.fctd, 12.130, 1e-3);
    EXPECT_NEAR(s.sigmaCAmm, 97.5, 1e-12);
    EXPECT_NEAR(s.fyd, 4500 / 1.15, 1e-9);
    EXPECT_DOUBLE_EQ(s.Es, 2100000.0);
    EXPECT_DOUBLE_EQ(s.E, 300000.0);
    EXPECT_DOUBLE_EQ(s.n, 15.0);
}

TEST(MaterialeSezione, SteelGenericAndConfidenceFactor) {
    MATERIALE m = MaterialeCalcestruzzo(0.1);
    m.fcm = 280;
    m.tensioneMediaAcciaio = 4800;
    m.moduloElasticoFcm = 310000;
    m.parametroSezione1 = 85;

    MATERIALE_SEZIONE acc;
    ImpostaMaterialeSezione(acc, m, SEZIONE_ACCIAIO, nullptr, false);
    // A steel material takes the steel density rather than the pile material's, keeps one zone,
    // and copies the hardening ratio k from the MaterialeCalcestruzzo argument, 0.1 here.
    EXPECT_DOUBLE_EQ(acc.pesoSpecifico, 7850.0);
    EXPECT_EQ(acc.zone, 1);
    EXPECT_DOUBLE_EQ(acc.E, 2100000.0);
    EXPECT_NEAR(acc.fyd, 4500 / 1.15, 1e-9);
    EXPECT_DOUBLE_EQ(acc.k, 0.1);

    MATERIALE_SEZIONE gen;
    ImpostaMaterialeSezione(gen, m, SEZIONE_GENERICO, nullptr, false);
    EXPECT_EQ(gen.zone, 1);
    // The generic material takes its allowable stress from parametroSezione1 and has no steel
    // strength or steel modulus.
    EXPECT_DOUBLE_EQ(gen.sigmaCAmm, 85.0);
    EXPECT_DOUBLE_EQ(gen.fyd, 0.0);
    EXPECT_DOUBLE_EQ(gen.Es, 0.0);

    const double fc = 1.2;
    MATERIALE_SEZIONE esistente;
    // Type -1 with a confidence factor works from mean values: fcd and fck are fcm / 1.2 and fyd
    // is 4800 / 1.2, with E from moduloElasticoFcm.
    ImpostaMaterialeSezione(esistente, m, -1, &fc, false);
    EXPECT_NEAR(esistente.fcd, 280 / 1.2, 1e-9);
    EXPECT_NEAR(esistente.fck, 280 / 1.2, 1e-9);
    EXPECT_NEAR(esistente.fyd, 4800 / 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(esistente.E, 310000.0);
    // Passing true also divides by the partial factors, 1.5 for concrete and 1.15 for steel.
    ImpostaMaterialeSezione(esistente, m, -1, &fc, true);
    EXPECT_NEAR(esistente.fcd, 280 / 1.2 / 1.5, 1e-9);
    EXPECT_NEAR(esistente.fyd, 4800 / 1.2 / 1.15, 1e-9);
}

TEST(MaterialeSezione, TensileStrengthRules) {
    MATERIALE_SEZIONE s = SezioneCls();
    ResistenzaTrazioneCls(s, 0, nullptr);
    EXPECT_NEAR(s.fctm, 26.238, 1e-3);  // 0.27 (29.42 MPa)^(2/3)
    ResistenzaTrazioneCls(s, 1, nullptr);
    EXPECT_NEAR(s.fctm, 25.748, 1e-3);  // 0.30 (24.42 MPa)^(2/3)

    // From Rck 600 on the logarithmic rule applies, even with fck below 50 MPa.
    MATERIALE m = MaterialeCalcestruzzo();
    m.rck = 650;
    ImpostaMaterialeSezione(s, m, 0, nullptr, false);
    ResistenzaTrazioneCls(s, 1, nullptr);
    EXPECT_NEAR(s.fctm, 42.344, 1e-3);  // 2.12 ln(1 + (52.91 + 8) / 10)
}

TEST(AnalisiSezioneModello, CircularPileWithBarRing) {
    AnalisiSezione s(60, SezioneCls(), nullptr);
    EXPECT_EQ(s.NumeroPoligoni(), 1);
    // The centroid is recorded in the caller's coordinates (the pile's box starts at 0), while the
    // polygon's extents are measured from it, so minimo.x is -30.
    EXPECT_NEAR(s.baricentro.x, 30, 1e-9);
    EXPECT_NEAR(s.baricentro.y, 30, 1e-9);
    // Area of the regular 32-gon of radius 30: 32 / 2 · 30² · sin(2π / 32).
    EXPECT_NEAR(s.proprieta.area, 16 * 900 * std::sin(kPiTest / 16), 1e-6);  // 2809.3
    EXPECT_NEAR(s.minimo.x, -30, 1e-9);
    EXPECT_NEAR(s.massimo.y, 30 * std::sin(8 * kPiTest / 16), 1e-9);

    s.SetFerriCirconferenza(12, 20, 8, 5);
    ASSERT_EQ(s.NumeroFerri(), 12);
    // The first bar of the ring lies on the +x axis, at angle zero.
    const FERRO& f0 = s.ferri[0].ferri[0];
    EXPECT_NEAR(f0.posizione.x, 23.2, 1e-9);
    EXPECT_NEAR(f0.posizione.y, 0.0, 1e-12);
    EXPECT_NEAR(f0.area, 3.1416, 1e-4);
    // 12 bars of 3.1416 cm² give 37.699 cm².
    EXPECT_NEAR(s.proprieta.areaFerri, 37.699, 1e-3);
    EXPECT_NEAR(s.AreaFerri(-1), 37.699, 1e-3);
    EXPECT_EQ(s.ferri[0].poligono, 0);

    // A ring of no bars removes the bars and leaves the recorded area.
    s.SetFerriCirconferenza(0, 20, 8, 5);
    EXPECT_EQ(s.NumeroFerri(), 0);
    EXPECT_NEAR(s.proprieta.areaFerri, 37.699, 1e-3);
}

TEST(AnalisiSezioneModello, SteelTubeAsRingOfBars) {
    AnalisiSezione s(60, SezioneCls(), nullptr);
    s.SetTubolare(600, 10);
    ASSERT_EQ(s.NumeroFerri(), 60);
    // Each bar sits on the mid-wall radius, (60 - 1) / 2 = 29.5 cm, and carries 1/60 of the tube's
    // area, 185.35 / 60 = 3.0892 cm².
    EXPECT_NEAR(s.ferri[0].ferri[0].posizione.Length(), 29.5, 1e-9);
    EXPECT_NEAR(s.ferri[0].ferri[7].area, 3.0892, 1e-4);
    const double areaTubo = kPiTest * (60.0 * 60.0 - 58.0 * 58.0) / 4;  // 185.35 cm2
    EXPECT_NEAR(s.proprieta.areaFerri, areaTubo, 1e-9);
}

TEST(AnalisiSezioneModello, BarSetOutsideEveryPolygonIsRefused) {
    AnalisiSezione s(60, SezioneCls(), nullptr);
    EXPECT_FALSE(s.AggiungiArmatura(Barre({cPointR(40, 0), cPointR(0, 0)}, 20), false, false));
    EXPECT_EQ(s.NumeroFerri(), 0);
    EXPECT_DOUBLE_EQ(s.proprieta.areaFerri, 0.0);
    // Through the translation a bar given in the caller's coordinates lies inside.
    EXPECT_TRUE(s.AggiungiArmatura(Barre({cPointR(40, 30)}, 20), true, false));
    // The caller's x of 40, less the centroid's 30, gives the stored x of 10.
    EXPECT_NEAR(s.ferri[0].ferri[0].posizione.x, 10, 1e-9);
    // An index of -1 yields a null law and a null material rather than an error.
    EXPECT_EQ(s.Legge(-1), nullptr);
    EXPECT_EQ(s.Materiale(-1), nullptr);
    EXPECT_NE(s.Legge(0), nullptr);
    EXPECT_EQ(s.MaterialiDiversi(), 0);
}

TEST(LeggiMateriale, ConcreteAndSteelLaws) {
    AnalisiSezione s(60, SezioneCls(0.1), nullptr);
    const cCaratteristiche& l = *s.Legge(0);
    const double fyd = 4500 / 1.15;
    EXPECT_DOUBLE_EQ(l.eps_1, 0.002);
    EXPECT_DOUBLE_EQ(l.eps_2, 0.0035);
    // Tension strains are negative: eps_3 is the tensile yield strain -fyd / Es, eps_4 the
    // ultimate -0.01, and f_t2 = -(1 + k) fyd is the stress reached there.
    EXPECT_NEAR(l.eps_3, -fyd / 2.1e6, 1e-15);
    EXPECT_DOUBLE_EQ(l.eps_4, -0.01);
    EXPECT_DOUBLE_EQ(l.f_c, 141.1);
    EXPECT_NEAR(l.f_t2, -1.1 * fyd, 1e-9);
    // The hardening slope spreads k·fyd over the strain between yield and 0.01.
    EXPECT_NEAR(l.Eh, (0.1 * fyd) / (0.01 - fyd / 2.1e6), 1e-6);

    MATERIALE_SEZIONE acc;
    ImpostaMaterialeSezione(acc, MaterialeCalcestruzzo(0.05), SEZIONE_ACCIAIO, nullptr, false);
    acc.epsUd = 0.0675;
    cCaratteristiche a, b;
    EXPECT_EQ(s.ImpostaLegge(acc, a, b, nullptr, cPointR(10, 10), nullptr), 0);
    EXPECT_NEAR(a.eps_1, fyd / 2.1e6, 1e-15);
    EXPECT_DOUBLE_EQ(a.eps_2, 0.0675);
    EXPECT_DOUBLE_EQ(a.eps_4, -0.0675);
    // With k = 0.05 the compressive hardening end stress is 1.05 fyd, reached at the material's
    // epsUd.
    EXPECT_NEAR(a.f_c2, 1.05 * fyd, 1e-9);

    MATERIALE_SEZIONE ignoto = acc;
    ignoto.tipo = 7;
    // An unknown material type makes ImpostaLegge return -1.
    EXPECT_EQ(s.ImpostaLegge(ignoto, a, b, nullptr, cPointR(10, 10), nullptr), -1);
}

TEST(LeggiMateriale, ConfinedLaws) {
    const WORK_STAFFE staffe{0.01, 10.0};
    // Kent and Park: K = 1 + fyd rho / fcd.
    AnalisiSezione kp(60, SezioneCls(0, LEGGE_KENT_PARK), &staffe);
    const cCaratteristiche& c = *kp.Legge(0);
    // Worked: K = 1 + 3913 · 0.01 / 141.1 = 1.2773, eps_1 = 0.002 K and f_c = K · fcd = 180.23.
    EXPECT_NEAR(c.K, 1.27732, 1e-5);
    EXPECT_NEAR(c.eps_1, 0.0025546, 1e-7);
    EXPECT_NEAR(c.f_c, 180.230, 1e-3);
    EXPECT_NEAR(c.eps_2, 0.0157391, 1e-7);

    // Mander on the 60 x 60 box (core 57 x 57), no bar arrangement given:
    // ke = (1 - 5/57)^2, fl = 0.5 ke rho fyd, eps_cu = 0.004 + 1.4 rho fyd eps_su / fcc.
    AnalisiSezione ma(60, SezioneCls(0, LEGGE_MANDER), &staffe);
    const cCaratteristiche& m = *ma.Legge(0);
    // Likewise f_c = K · fcd = 230.757 and eps_1 = 0.002 (1 + 5 (K - 1)) = 0.0083541.
    EXPECT_NEAR(m.K, 1.635414, 1e-6);
    EXPECT_NEAR(m.eps_1, 0.0083541, 1e-7);
    EXPECT_NEAR(m.f_c, 230.757, 1e-3);
    EXPECT_NEAR(m.eps_2, 0.0063740, 1e-7);

    // Without the stirrup record both confinement models give the plain law.
    AnalisiSezione senza(60, SezioneCls(0, LEGGE_MANDER), nullptr);
    EXPECT_DOUBLE_EQ(senza.Legge(0)->f_c, 141.1);
    EXPECT_DOUBLE_EQ(senza.Legge(0)->eps_2, 0.0035);
    EXPECT_DOUBLE_EQ(senza.Legge(0)->eps_1, 0.002);
}

TEST(LeggiMateriale, BarPairDistancesForConfinement) {
    AnalisiSezione s(Rettangolo(40, 40), SezioneCls(), nullptr);
    // Square of side 20: r=0 pairs with 1 (400), r=1 with 2 (400), r=2 with 3, r=3 with 0.
    s.AggiungiArmatura(Barre({cPointR(-10, -10), cPointR(10, -10), cPointR(10, 10), cPointR(-10, 10)}, 16), false,
                       false);
    // Four pairs 20 apart give 4 · 400 = 1600.
    EXPECT_DOUBLE_EQ(s.SommaQuadratiInterferri(0), 1600.0);
    EXPECT_DOUBLE_EQ(s.SommaQuadratiInterferri(3), 0.0);
}
