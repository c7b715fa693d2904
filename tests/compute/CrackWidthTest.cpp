// Crack width: the cracking load and the effective tension area of a
// rectangular section checked against the homogenised and cracked-section
// formulas worked by hand, each rule against its formula, the failure of a
// cracking plane that cannot be found, and the admissible width table.
#include <gtest/gtest.h>

#include <cmath>

#include "SectionTestSupport.h"
#include "compute/CrackWidth.h"
#include "model/GeneralRecord.h"
#include "model/PileOptions.h"

namespace {

// Rectangle 30 x 50 cm, Rck 300 (Ec 300000, n 15, fctm 0.58 * 300^(2/3) =
// 25.99), three bars of 20 mm at 5 cm from the bottom, x = 5, 15, 25.
constexpr double b = 30, h = 50, d = 45, n = 15;
const double As = 3 * kPiTest;
const double fctm = 0.58 * std::pow(300.0, 2.0 / 3.0);

AnalisiSezione Trave() {
    AnalisiSezione s(Rettangolo(b, h), SezioneCls(), nullptr);
    EXPECT_TRUE(s.AggiungiArmatura(Barre({{5, 5}, {15, 5}, {25, 5}}, 20), true, false));
    return s;
}

// Uncracked homogenised section (bars n As, concrete not deducted): the
// centroid drops by n As 20 / (b h + n As); Mcr = fctm I / (distance of the
// bottom fibre), kg m.
double MomentoFessurazione() {
    const double A = b * h + n * As;
    const double yG = n * As * -20 / A;
    const double I = b * h * h * h / 12 + b * h * yG * yG + n * As * (-20 - yG) * (-20 - yG);
    return fctm * I / (h / 2 + yG) / 100;
}

// Cracked section: b x^2 / 2 = n As (d - x).
double AsseFessurato() {
    const double a = b / 2, bb = n * As, c = -n * As * d;
    return (-bb + std::sqrt(bb * bb - 4 * a * c)) / (2 * a);
}

double SigmaFerri(double Mkgm) {
    const double x = AsseFessurato();
    const double Icr = b * x * x * x / 3 + n * As * (d - x) * (d - x);
    return n * Mkgm * 100 * (d - x) / Icr;
}

}  // namespace

TEST(CaricoFessurazione, BendingLoadAndEffectiveAreaOfARectangle) {
    EXPECT_NEAR(MomentoFessurazione(), 4066, 5);  // worked by hand: 406,600 kg cm
    EXPECT_NEAR(AsseFessurato(), 16.414, 0.001);
    for (int regola : {0, 1, 2}) {
        AnalisiSezione s = Trave();
        s.ImpostaFattoreTrazione(1.0);
        const RISULTATO_FESSURAZIONE r = s.CaricoFessurazione(cPoint3D(0, 5000, 0), regola, 1, -1);
        s.ImpostaFattoreTrazione(0.0);
        ASSERT_EQ(r.pianoTrovato, 1);
        EXPECT_NEAR(r.caricoFessurazione.y, MomentoFessurazione(), 0.005 * MomentoFessurazione());
        EXPECT_EQ(r.caricoFessurazione.z, 0);
        // Bar stress of the cracked section at the cracking moment.
        EXPECT_NEAR(r.sigmaFessurazione, -SigmaFerri(MomentoFessurazione()), 0.01 * SigmaFerri(MomentoFessurazione()));
        const double x = AsseFessurato();
        // Rule 0: half the tension depth, (h - x) / 2 (7.5 diameters above the
        // bars would reach 20 cm, a larger area). Rules 1, 2: (h - x) / 3, below
        // 2.5 (h - d) = 12.5 cm.
        const double profondita = regola == 0 ? (h - x) / 2 : (h - x) / 3;
        EXPECT_NEAR(r.areaEfficace, b * profondita, 0.01 * b * profondita) << regola;
        EXPECT_NEAR(r.areaFerriEfficace, As, 1e-9);
        EXPECT_NEAR(r.areaFerriTesi, As, 1e-9);
        EXPECT_NEAR(r.diametroMedio, 20, 1e-9);
        EXPECT_NEAR(r.passoMedio, 10, 1e-9);        // 10 cm between neighbours
        EXPECT_NEAR(r.copriferroMedio, 40, 1e-9);   // 10 (5 - 1) mm
        EXPECT_NEAR(r.limite1.y, profondita, 0.01 * profondita);
        EXPECT_NEAR(std::fabs(r.limite2.x - r.limite1.x), b, 1e-6);
    }
}

TEST(AperturaFessure, EachRuleMatchesItsFormulaUnderBending) {
    // Acting moment twice the cracking moment; the service stresses of the
    // cracked section (bars sigma_s, concrete sigma_c > 0).
    const double Mcr = MomentoFessurazione();
    const double M = 2 * Mcr;
    const double ss = SigmaFerri(M);
    const double x = AsseFessurato(), Es = 2100000, Ec = 300000;
    for (int regola : {0, 1, 2}) {
        AnalisiSezione s = Trave();
        s.ImpostaFattoreTrazione(1.0);
        const RISULTATO_FESSURAZIONE r = s.CaricoFessurazione(cPoint3D(0, M, 0), regola, 1, -1);
        s.ImpostaFattoreTrazione(0.0);
        const APERTURA_FESSURE a = s.AperturaFessure(-ss, 50.0, regola, 1, cPoint3D(0, M, 0), r);
        ASSERT_EQ(a.calcolata, 1);
        double wk = 0, passo = 0;
        if (regola == 0) {
            const double rho = As / (b * (h - x) / 2);
            // c 40 mm, s = min(14 * 20, 10 * 10) = 100 mm, k2 0.4, k3 0.125.
            passo = 2 * (40 + 100.0 / 10) + 0.4 * 0.125 * 20 / rho;
            const double q = 0.5;  // sigma_sr / sigma_s: cracking moment / acting moment
            wk = 1.7 * passo * ss / Es * (1 - 1.0 * 0.5 * q * q);
        } else {
            const double rho = As / (b * (h - x) / 3);
            const double kf = regola == 1 ? 1.0 : 1.7;
            passo = (0.8 * 0.5 * 0.425 * 20 / rho + 3.4 * 40) / kf;
            const double de = (ss - 0.4 * fctm / rho * (1 + Es / Ec * rho)) / Es;
            wk = kf * passo * std::max(de, 0.6 * ss / Es);
        }
        EXPECT_NEAR(a.passo, passo, 0.01 * passo) << regola;
        EXPECT_NEAR(a.apertura, wk, 0.01 * wk) << regola;
        EXPECT_GT(a.apertura, 0.05);
        EXPECT_LT(a.apertura, 0.5);
    }
}

TEST(AperturaFessure, RulesOnAGivenCrackingRecord) {
    RISULTATO_FESSURAZIONE r;
    r.pianoTrovato = 1;
    r.caricoFessurazione = cPoint3D(0, 1000, 0);
    r.sigmaFessurazione = -1000;
    r.areaEfficace = 400;
    r.areaFerriEfficace = 8;  // rho 0.02
    r.diametroMedio = 16;
    r.passoMedio = 12;        // 10 * 12 = 120 mm > 14 * 16 = 224? no: s = 120
    r.copriferroMedio = 30;
    const double Es = 2000000, Ec = 300000, fct = 26, ss = 2000;
    struct Caso {
        int regola, aderenza;
        double sc, passo, wk;
    } casi[] = {
        // Rule 0, improved bond, bending: srm = 2 (30 + 12) + 0.4 0.125 16 / 0.02 = 124,
        // esm = 2000 / 2e6 (1 - 0.5 0.25) = 0.000875, wk = 1.7 124 0.000875.
        {0, 1, 50, 124, 1.7 * 124 * 0.000875},
        // Rule 0, plain bars, tension: k2 0.8, k3 0.25, beta1 0.5:
        // srm = 84 + 0.8 0.25 16 / 0.02 = 244, esm = 0.001 (1 - 0.25 0.25) = 0.0009375.
        {0, 0, -10, 244, 1.7 * 244 * 0.0009375},
        // Rule 1, improved bond, bending: sr = 0.8 0.5 0.425 16 / 0.02 + 3.4 30 = 238,
        // de = (2000 - 0.4 1300 (1 + 6.667 0.02)) / 2e6 = 0.000705 -> at least 0.0006.
        {1, 1, 50, 238, 238 * (2000 - 0.4 * 1300 * (1 + Es / Ec * 0.02)) / Es},
        // Rule 2: same width, spacing / 1.7.
        {2, 1, 50, 238 / 1.7, 238 * (2000 - 0.4 * 1300 * (1 + Es / Ec * 0.02)) / Es},
        // Rule 1, plain bars, tension: k1 1.6, k2 1.0: sr = 544 + 102 = 646.
        {1, 0, -10, 646, 646 * (2000 - 0.4 * 1300 * (1 + Es / Ec * 0.02)) / Es},
    };
    for (const Caso& c : casi) {
        APERTURA_FESSURE a;
        if (c.regola == 0)
            AperturaFessureCirc252(a, r, ss, c.sc, 0.02, Es, c.aderenza);
        else
            AperturaFessureEC2(a, r, c.regola, ss, c.sc, 0.02, Es, Ec, fct, c.aderenza);
        EXPECT_NEAR(a.passo, c.passo, 1e-9) << c.regola << " " << c.aderenza;
        EXPECT_NEAR(a.apertura, c.wk, 1e-9) << c.regola << " " << c.aderenza;
    }
    // The mean strain of rule 1 never drops below 0.6 sigma_s / Es.
    APERTURA_FESSURE a;
    AperturaFessureEC2(a, r, 1, 300, 50, 0.02, Es, Ec, fct, 1);
    EXPECT_NEAR(a.deformazione, 0.6 * 300 / Es, 1e-15);
    // Without effective bars: spacing 1000 and no width.
    APERTURA_FESSURE z;
    AperturaFessureCirc252(z, r, ss, 50, 0.0, Es, 1);
    EXPECT_EQ(z.passo, 1000);
    EXPECT_EQ(z.apertura, 0);
}

TEST(AperturaFessure, UncrackedZeroAndPlaneNotFoundIsAFailure) {
    AnalisiSezione s = Trave();
    s.ImpostaFattoreTrazione(1.0);
    const RISULTATO_FESSURAZIONE r = s.CaricoFessurazione(cPoint3D(0, 3000, 0), 1, 1, -1);
    ASSERT_EQ(r.pianoTrovato, 1);
    // Below the cracking moment: not cracked, all zero.
    APERTURA_FESSURE a = s.AperturaFessure(-500, 30, 1, 1, cPoint3D(0, 0.9 * r.caricoFessurazione.y, 0), r);
    EXPECT_EQ(a.calcolata, 0);
    EXPECT_EQ(a.apertura, 0);
    EXPECT_EQ(a.fallita, 0);
    // Exactly at the cracking moment: cracked.
    a = s.AperturaFessure(-500, 30, 1, 1, r.caricoFessurazione, r);
    EXPECT_EQ(a.calcolata, 1);

    // A growing compression without bending never reaches the tensile
    // strength: the plane is not found and no width is given.
    const RISULTATO_FESSURAZIONE f = s.CaricoFessurazione(cPoint3D(0, 0, 10000), 1, 1, -1);
    s.ImpostaFattoreTrazione(0.0);
    EXPECT_EQ(f.pianoTrovato, 0);
    EXPECT_EQ(f.areaEfficace, 0);
    a = s.AperturaFessure(0, 10, 1, 1, cPoint3D(0, 0, 10000), f);
    EXPECT_EQ(a.fallita, 1);
    EXPECT_EQ(a.calcolata, 0);
    EXPECT_LT(a.apertura, 0);
    // The zones of the section are back as they were.
    EXPECT_EQ(s.poligoni.front().materiale.zone, 0);
}

TEST(CaricoFessurazione, NoTensionBars) {
    // Bars only near the top, compressed under a compression with bending
    // (eccentricity 14 cm, inside the cracked section's reach): the plane is
    // found, the record is zero, and rule 0 gives spacing 1000 and no width.
    AnalisiSezione s(Rettangolo(b, h), SezioneCls(), nullptr);
    ASSERT_TRUE(s.AggiungiArmatura(Barre({{5, 45}, {15, 45}, {25, 45}}, 20), true, false));
    s.ImpostaFattoreTrazione(1.0);
    const cPoint3D P(0, 7000, 50000);
    RISULTATO_FESSURAZIONE r = s.CaricoFessurazione(P, 0, 0, -1);
    EXPECT_EQ(r.pianoTrovato, 1);
    EXPECT_EQ(r.areaEfficace, 0);
    EXPECT_EQ(r.areaFerriTesi, 0);
    EXPECT_EQ(r.caricoFessurazione.y, 0);
    APERTURA_FESSURE a = s.AperturaFessure(0, 40, 0, 1, P, r);
    EXPECT_EQ(a.calcolata, 1);
    EXPECT_EQ(a.passo, 1000);
    EXPECT_EQ(a.apertura, 0);

    // A plain concrete section cannot carry bending once cracked: no plane at
    // the cracking load, reported as a failure rather than a width of 0.
    AnalisiSezione c(Rettangolo(b, h), SezioneCls(), nullptr);
    c.ImpostaFattoreTrazione(1.0);
    r = c.CaricoFessurazione(cPoint3D(0, 5000, 0), 0, 1, -1);
    EXPECT_EQ(r.pianoTrovato, 0);
    a = c.AperturaFessure(0, 40, 0, 1, cPoint3D(0, 5000, 0), r);
    EXPECT_EQ(a.fallita, 1);
    EXPECT_EQ(a.calcolata, 0);
}

TEST(LimiteAperturaFessure, TableByCodeEnvironmentCombinationAndSensitivity) {
    OPZIONI_SLE o;
    o.w1 = 0.2;
    o.w2 = 0.3;
    o.w3 = 0.4;
    struct Caso {
        int normativa, ambiente, sensibilita, tipo;
        double w;
    } casi[] = {
        {NORMATIVA_NTC18, 0, 0, 4, 0.3},  {NORMATIVA_NTC18, 0, 1, 4, 0.4},  {NORMATIVA_NTC08_A1, 0, 0, 3, 0.2},
        {NORMATIVA_NTC08_A2, 0, 1, 3, 0.3}, {NORMATIVA_NTC18, 0, 0, 5, 100}, {NORMATIVA_NTC18, 1, 0, 4, 0.2},
        {NORMATIVA_NTC18, 1, 1, 4, 0.3},  {NORMATIVA_NTC18, 1, 0, 3, 0},    {NORMATIVA_NTC18, 1, 1, 3, 0.2},
        {NORMATIVA_NTC18, 2, 0, 4, 0},    {NORMATIVA_NTC18, 2, 1, 4, 0.2},  {NORMATIVA_NTC18, 2, 0, 3, 0},
        {NORMATIVA_NTC18, 2, 1, 3, 0.2},  {NORMATIVA_NTC18, 2, 1, 5, 100},  {NORMATIVA_SLU96, 0, 0, 4, 0.3},
        {NORMATIVA_SLU96, 1, 0, 3, 0},    {NORMATIVA_SLU96, 2, 0, 3, 100},  {NORMATIVA_SLU96, 2, 1, 3, 100},
        {NORMATIVA_SLU96, 2, 0, 5, 0.2},  {NORMATIVA_SLU96, 2, 1, 5, 0.3},  {NORMATIVA_SLU96, 2, 0, 4, 0},
        {NORMATIVA_TA, 0, 0, 4, 100},     {NORMATIVA_TA, 2, 0, 3, 100},     {NORMATIVA_NTC18, 0, 0, 1, 100},
    };
    for (const Caso& c : casi) {
        o.classeAmbiente = c.ambiente;
        o.sensibilita = c.sensibilita;
        EXPECT_DOUBLE_EQ(LimiteAperturaFessure(c.tipo, c.normativa, o), c.w)
            << c.normativa << " " << c.ambiente << " " << c.sensibilita << " " << c.tipo;
    }
    // The rare-combination choice overrides the table, even for code 0.
    o.classeAmbiente = 0;
    o.sensibilita = 0;
    o.limiteRara = 3;
    EXPECT_DOUBLE_EQ(LimiteAperturaFessure(5, NORMATIVA_TA, o), 0.4);
    o.limiteRara = 1;
    EXPECT_DOUBLE_EQ(LimiteAperturaFessure(5, NORMATIVA_NTC18, o), 0.2);
    EXPECT_DOUBLE_EQ(LimiteAperturaFessure(4, NORMATIVA_NTC18, o), 0.3);
}
