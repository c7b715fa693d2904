/*
 * Checks DATISISMA, MATERIALE and the steel tables. It covers the horizontal seismic coefficient
 * and stratigraphic factor, the byte layout of each stored form, and the values InitMateriali and
 * ModuloElasticoCls derive. Records pass through BytesOf and ReadBack, which must restore equal
 * records, and any byte pattern must survive a read and write unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RoundTrip.h"
#include "model/GeneralRecord.h"
#include "model/Materials.h"
#include "model/SectionCheckOptions.h"
#include "model/SeismicData.h"
#include "model/SteelTypes.h"

TEST(SeismicData, DefaultsAndHorizontalCoefficient) {
    DATISISMA s;
    // ag/g in percent = 3.291 / 9.81 x 100 = 33.5474...
    EXPECT_NEAR(s.agSuG, 33.54740061, 1e-8);
    DATIPROGETTO p;
    p.Init();
    // Under the default code the coefficient is ag/g in percent. NORMATIVA_SLU96 gives 7 here, and
    // an unknown code such as 42 falls back to the default.
    EXPECT_NEAR(CoeffSismicoOrizzontale(s, p), 33.54740061, 1e-8);
    p.normativa = NORMATIVA_SLU96;
    EXPECT_DOUBLE_EQ(CoeffSismicoOrizzontale(s, p), 7.0);
    p.normativa = 42;  // not a design code: treated as the default code
    EXPECT_NEAR(CoeffSismicoOrizzontale(s, p), 33.54740061, 1e-8);
    s.betaS = 0.5;
    s.st = 1.2;
    s.ss = 1.1;
    // Under the default code the coefficient scales with betaS, st and ss.
    EXPECT_NEAR(CoeffSismicoOrizzontale(s, p), 33.54740061 * 0.5 * 1.2 * 1.1, 1e-8);
}

TEST(SeismicData, StratigraphicAmplification) {
    struct Case { int32_t cat; double ag; double ss; };
    // B: 1.40 - 0.40 x 2.4 x 3.291/9.81 = 1.40 - 0.322055 = 1.077945
    for (Case c : {Case{1, 3.291, 1.0779449541}, Case{3, 0.5, 1.8}, Case{3, 6.0, 0.9}, Case{1, 0.1, 1.2},
                   Case{2, 3.291, 1.70 - 0.60 * 2.4 * 3.291 / 9.81}, Case{4, 3.291, 2.00 - 1.10 * 2.4 * 3.291 / 9.81},
                   Case{0, 3.291, 1.0}, Case{7, 3.291, 1.0}, Case{-1, 3.291, 1.0}}) {
        // Categories 1, 2 and 4 follow 1.40−0.40, 1.70−0.60 and 2.00−1.10 times 2.4·ag/g. The
        // cases also show limits: 1.2 for category 1 at ag 0.1, and 1.8 and 0.9 for category 3.
        // Categories 0, 7 and -1 give 1.0.
        DATISISMA s;
        s.categoriaSuolo = c.cat;
        s.ag = c.ag;
        double out = 0;
        // With an out pointer the result goes there and s.ss stays 1; without one, s.ss itself is
        // overwritten.
        CoeffStratigraficoSs(s, &out);
        EXPECT_NEAR(out, c.ss, 1e-9) << c.cat << " " << c.ag;
        EXPECT_DOUBLE_EQ(s.ss, 1.0);  // untouched with an out value
        CoeffStratigraficoSs(s);
        EXPECT_NEAR(s.ss, c.ss, 1e-9);
    }
}

// The stored form is 128 packed bytes: soil category at 32, Ss at 36, ag at 52, Tc at 84,
// topographic category at 92, and the last reserved double at 120.
TEST(SeismicData, FileFormIs128BytesWithoutTheGaps) {
    DATISISMA s;
    s.categoriaSuolo = 3;
    s.categoriaTopografica = 2;
    s.riservati = {1, 2, 3, 4};
    auto b = BytesOf(s);
    ASSERT_EQ(b.size(), DATISISMA::FileSize);
    ASSERT_EQ(b.size(), 128u);
    EXPECT_EQ(Int32At(b, 32), 3);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 36), 1.0);    // Ss
    EXPECT_DOUBLE_EQ(DoubleAt(b, 52), 3.291);  // ag
    EXPECT_DOUBLE_EQ(DoubleAt(b, 84), 0.35);   // Tc
    EXPECT_EQ(Int32At(b, 92), 2);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 120), 4.0);
    EXPECT_EQ(ReadBack<DATISISMA>(b), s);
    auto raw = Pattern(128);
    // Any 128-byte pattern is written back exactly as read.
    EXPECT_EQ(BytesOf(ReadBack<DATISISMA>(raw)), raw);
}

TEST(Materials, FileFormIs188Bytes) {
    MATERIALE a, b;
    InitMateriali(a, b);
    a.fcm = 300;
    a.coeffFormaVecchia = 1.05;
    auto bytes = BytesOf(a);
    ASSERT_EQ(bytes.size(), MATERIALE::FileSize);
    ASSERT_EQ(bytes.size(), 188u);
    EXPECT_EQ(Int32At(bytes, 8), 11);
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 12), 2500.0);      // unit weight right after the three int32
    // fcm is the fifteenth double after the three int32 fields.
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 12 + 14 * 8), 300.0);  // fcm
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 148), 1.5);        // gamma_c, first of the trailing 40 bytes
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 180), 1.05);
    EXPECT_EQ(ReadBack<MATERIALE>(bytes), a);
}

TEST(Materials, NewProjectValuesAndSectionFactors) {
    MATERIALE zero;
    EXPECT_EQ(zero.rck, 0.0);
    // Never zero: later computations divide by them.
    EXPECT_DOUBLE_EQ(zero.gammaC, 1.5);
    EXPECT_DOUBLE_EQ(zero.gammaS, 1.15);
    EXPECT_DOUBLE_EQ(zero.rapportoCubCil, 0.83);
    EXPECT_DOUBLE_EQ(zero.alphaCC, 0.85);

    MATERIALE a, b;
    a.fcm = 320;
    a.tensioneMediaAcciaio = 3000;
    a.gammaC = 1.4;  // a value from a file is kept
    b.moduloElasticoFcm = 123;
    // InitMateriali sets types and allowable stresses but keeps values already present: a's fcm,
    // mean steel stress and gammaC, and b's modulus all survive.
    InitMateriali(a, b);
    EXPECT_EQ(a.tipo, 0);
    EXPECT_EQ(b.tipo, 2);
    EXPECT_EQ(b.tipoAcciaio, 5);
    EXPECT_DOUBLE_EQ(a.tensioneAmmissibile, 4588.65);
    EXPECT_DOUBLE_EQ(b.tensioneAmmissibile, 2600);
    EXPECT_DOUBLE_EQ(b.tensioneSnervamento, 4400);
    EXPECT_DOUBLE_EQ(a.fcm, 320);
    EXPECT_DOUBLE_EQ(a.tensioneMediaAcciaio, 3000);
    EXPECT_DOUBLE_EQ(b.moduloElasticoFcm, 123);
    EXPECT_DOUBLE_EQ(a.gammaC, 1.4);

    // A file holding zero factors reads back with usable ones.
    MATERIALE c;
    c.gammaC = 0;
    c.alphaCC = 0;
    auto bytes = BytesOf(c);
    // Reading restores zero gammaC and alphaCC to 1.5 and 0.85.
    MATERIALE d = ReadBack<MATERIALE>(bytes);
    EXPECT_DOUBLE_EQ(d.gammaC, 1.5);
    EXPECT_DOUBLE_EQ(d.alphaCC, 0.85);
}

TEST(Materials, KentAndParkFailureDiagramByStoredCode) {
    // The dialog stores 3, older files 1; every positive code reads as
    // "Kent && Park", and the stored code is never rewritten by a file read.
    const struct {
        int32_t codice;
        bool kentPark;
    } casi[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, true}, {-1, false}};
    for (const auto& c : casi) {
        MATERIALE m;
        m.diagrammaRottura = c.codice;
        EXPECT_EQ(m.LeggeKentPark(), c.kentPark) << c.codice;
        const MATERIALE letto = ReadBack<MATERIALE>(BytesOf(m));
        EXPECT_EQ(letto.diagrammaRottura, c.codice);
        EXPECT_EQ(letto.LeggeKentPark(), c.kentPark) << c.codice;
    }
    MATERIALE m;
    m.diagrammaRottura = MATERIALE::DiagrammaKentPark;
    EXPECT_TRUE(m.LeggeKentPark());
}

TEST(Materials, ConcreteModulus) {
    MATERIALE m, g;
    InitMateriali(m, g);
    DATIPROGETTO p;
    OPZSLU slu;
    p.normativa = NORMATIVA_TA;
    m.moduloElasticoFcm = 7;
    ModuloElasticoCls(m, p, slu);
    EXPECT_NEAR(m.moduloElastico, 284604.99, 0.005);  // 18000 sqrt(250)
    // The TA branch leaves moduloElasticoFcm as it was set.
    EXPECT_EQ(m.moduloElasticoFcm, 7.0);

    // NTC: fck = 0.83 x 250 x 0.0980665 = 20.349 MPa, fcm = 28.349 MPa,
    // E = 22000 x 2.8349^0.3 MPa = 22000 x 1.36696 = 30073 MPa = 306656 kg/cm2.
    p.normativa = NORMATIVA_NTC18;
    m.fcm = 300;
    ModuloElasticoCls(m, p, slu);
    EXPECT_NEAR(m.moduloElastico / 10.197, 22000.0 * std::pow(2.834880, 0.3), 0.1);
    EXPECT_NEAR(m.moduloElastico, 306656, 10);
    // moduloElasticoFcm comes from the stored fcm itself: 300 × 0.0980665 = 29.42 MPa gives 22000
    // × 2.942^0.3 MPa, converted back by 10.197.
    EXPECT_NEAR(m.moduloElasticoFcm, 22000.0 * std::pow(2.941995, 0.3) * 10.197, 1);
}

TEST(SteelTypes, TwoEqualTablesAndCheckedRows) {
    TabelleAcciai t;
    t.InitAcciai();
    EXPECT_EQ(t.tabelle[0], t.tabelle[1]);
    EXPECT_EQ(t.tabelle[0][11].nome.Str(), "B450C");
    EXPECT_DOUBLE_EQ(t.tabelle[1][15].resistenza3, 5200.47);
    auto b = BytesOf(t);
    ASSERT_EQ(b.size(), 2u * 1088u);
    // Each table takes 1088 bytes, and the two halves of the stored form match byte for byte.
    EXPECT_TRUE(std::equal(b.begin(), b.begin() + 1088, b.begin() + 1088));
    auto raw = Pattern(2176);
    EXPECT_EQ(BytesOf(ReadBack<TabelleAcciai>(raw)), raw);

    t.SetAcciaio(10, "Un nome molto lungo", 1, 2, 3);
    // Names are cut to 15 characters.
    EXPECT_EQ(t.tabelle[1][10].nome.Str(), "Un nome molto l");
    MATERIALE m, g;
    InitMateriali(m, g);
    m.tipoAcciaio = 40;
    g.tipoAcciaio = -1;
    EXPECT_EQ(m.Acciaio(t, 0).nome.Str(), "B450C");
    // The out-of-range types 40 and -1 still resolve to named rows instead of indexing outside the
    // table.
    EXPECT_EQ(g.Acciaio(t, 1).nome.Str(), "FeB44K");
}
