// Shear resistance of pile sections against hand calculations: the 1996 rule,
// the NTC rule with given and computed strut inclination, alpha_c, the
// sigma_cp >= fcd error, the stirrup stress, the steel tube and generic
// section, and the tube's ideal stress.
#include <gtest/gtest.h>

#include <cmath>

#include "SectionTestSupport.h"
#include "compute/PileShear.h"
#include "model/ErrorList.h"
#include "model/WorkPalo.h"

namespace {

// Rck 300, fyk 4500, gamma_c 1.5, gamma_s 1.15, ratio 0.83, alpha_cc 0.85,
// gamma_M 1.05; a 60 cm pile, cover 5 cm: b = 30 * 1.4142 = 42.426 cm.
struct Palo {
    MATERIALE m = MaterialeCalcestruzzo();
    DATI_TAGLIO_PALO p;
    Palo() {
        m.coeffFormaVecchia = 1.05;
        p.materiale = &m;
        p.diametroTesta = 60;
        p.diametroBase = 60;
        p.copriferro = 5;
        p.diametroStaffe = 8;
        p.passoStaffe = 20;
        p.tauC0 = 6;
        p.indicePalo = 2;
    }
};

constexpr double kB = 30 * 1.4142;
constexpr double kFcd = 0.83 * 0.85 * 300 / 1.5;  // 141.1 kg/cm2
constexpr double kFyd = 4500 / 1.15;
const double kAsw8 = 2 * kPiTest * 0.8 * 0.8 / 4;  // cm2, two legs

}  // namespace

TEST(TaglioResistente, Code1996Rule) {
    Palo t;
    double VRd2 = 0, Vcd = 0, Vwd = 0;
    const double v = TaglioResistente(t.p, 8, 20, 0, &VRd2, &Vcd, &Vwd);
    const double fctd = 0.406 * std::pow(300.0, 2.0 / 3.0) / 1.5;  // 12.13
    EXPECT_NEAR(VRd2, 0.3 * kB * kB * kFcd, 1e-6);                 // 76,192 kg
    EXPECT_NEAR(Vcd, 0.6 * fctd * kB * kB, 1e-6);                  // 13,100 kg
    EXPECT_NEAR(Vwd, kAsw8 * kFyd * 0.9 * kB / 20, 1e-6);          // 7,511 kg
    EXPECT_NEAR(v, 20611, 5);
    EXPECT_NEAR(v, Vcd + Vwd, 1e-9);
    // Without the concrete and without stirrups.
    EXPECT_NEAR(TaglioResistente(t.p, 8, 20, 1, nullptr, &Vcd, nullptr), Vwd, 1e-9);
    EXPECT_EQ(Vcd, 0);
    EXPECT_NEAR(TaglioResistente(t.p, 0, 20, 0, nullptr, nullptr, &Vwd), 0.6 * fctd * kB * kB, 1e-6);
    EXPECT_EQ(Vwd, 0);
    EXPECT_TRUE(std::isfinite(TaglioResistente(t.p, 8, 0, 0, nullptr, nullptr, &Vwd)));
    EXPECT_EQ(Vwd, 0);
    // A tapered pile uses the mean diameter.
    t.p.rastremato = 1;
    t.p.diametroBase = 40;
    EXPECT_NEAR(TaglioResistente(t.p, 8, 20, 1, &VRd2, nullptr, nullptr), kAsw8 * kFyd * 0.9 * 25 * 1.4142 / 20, 1e-6);
}

TEST(TaglioResistenteNTC, GivenAndComputedStrutInclination) {
    Palo t;
    ClearErrori();
    const double d = (kB - 5) * 10;  // mm
    const double fcd = kFcd / 10.197;
    auto vrcd = [&](double ct, double ac) { return 0.9 * d * 10 * kB * ac * 0.5 * fcd * ct / (1 + ct * ct) / 9.8; };
    auto vrsd = [&](double ct, double asw, double s) { return 0.9 * (kB - 5) * (asw / s) * kFyd * ct; };
    for (double ct : {2.5, 1.0}) {
        t.p.cotTeta = ct;
        double a = 0, b = 0, c = 0;
        const double v = TaglioResistenteNTC(t.p, 0, 8, 20, &a, &b, &c);
        EXPECT_NEAR(a, vrcd(ct, 1), 1e-6 * a) << ct;
        EXPECT_NEAR(b, vrsd(ct, kAsw8, 20), 1e-6 * b) << ct;
        EXPECT_EQ(c, ct);
        EXPECT_NEAR(v, std::min(a, b), 1e-9);
    }
    // cot 2.5: VRsd = 0.9 37.426 (1.00531 / 20) 3913 2.5 = 16,563 kg.
    t.p.cotTeta = 2.5;
    EXPECT_NEAR(TaglioResistenteNTC(t.p, 0, 8, 20, nullptr, nullptr, nullptr), 16563, 2);

    // Computed: x = 10 b alpha_c 0.5 fcd' 10 s / (Asw fyd') - 1 (mm, MPa).
    t.p.cotTetaCalcolata = 1;
    const double fyd = kFyd / 10.197;
    struct Caso {
        double phi, s, cot;
    } casi[] = {
        {8, 20, 2.5},   // x = 14.2: clamped to 2.5
        {20, 5, 1.0},   // x < 0: the strut is weaker than the stirrups
        {12, 10, std::sqrt(10 * kB * 0.5 * fcd * 100 / (2 * kPiTest * 144 / 4 * fyd) - 1)},  // 1.543
    };
    for (const Caso& k : casi) {
        double c = 0;
        TaglioResistenteNTC(t.p, 0, k.phi, k.s, nullptr, nullptr, &c);
        EXPECT_NEAR(c, k.cot, 1e-9) << k.phi;
    }
    EXPECT_NEAR(casi[2].cot, 1.543, 0.001);  // sqrt(293,530 / 86,799 - 1)

    // Axial compression raises alpha_c: N = 40,000 kg, sigma_cp = 40000 9.8 /
    // 424.26^2 = 2.178 MPa < 0.25 fcd' -> alpha_c = 1 + 2.178 / 13.837.
    t.p.cotTetaCalcolata = 0;
    double a = 0;
    TaglioResistenteNTC(t.p, 40000, 8, 20, &a, nullptr, nullptr);
    const double scp = 40000 * 9.8 / (10 * kB * 10 * kB);
    EXPECT_NEAR(a, vrcd(2.5, 1 + scp / fcd), 1e-6 * a);
    // Tension: sigma_cp 0, alpha_c 1.
    TaglioResistenteNTC(t.p, -40000, 8, 20, &a, nullptr, nullptr);
    EXPECT_NEAR(a, vrcd(2.5, 1), 1e-6 * a);
    EXPECT_EQ(NumErrori(), 0);
}

TEST(TaglioResistenteNTC, NoStirrupsAndSigmaCpAboveFcd) {
    Palo t;
    ClearErrori();
    t.p.cotTeta = 2.5;
    double a = -1, b = -1, c = 0;
    // No stirrups: both outputs 0, VRd 0, finite values, the given cot theta.
    EXPECT_EQ(TaglioResistenteNTC(t.p, 0, 0, 20, &a, &b, &c), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 2.5);
    EXPECT_EQ(TaglioResistenteNTC(t.p, 0, 8, 0, &a, &b, &c), 0);
    EXPECT_EQ(b, 0);
    // Computed inclination without stirrups: cot theta 1.
    t.p.cotTetaCalcolata = 1;
    EXPECT_EQ(TaglioResistenteNTC(t.p, 0, 0, 20, &a, &b, &c), 0);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(NumErrori(), 0);

    // sigma_cp >= fcd: N 300,000 kg gives 16.3 MPa > 13.84: error 94 for the
    // third pile, zero resistance.
    t.p.cotTetaCalcolata = 0;
    EXPECT_EQ(TaglioResistenteNTC(t.p, 300000, 8, 20, &a, &b, &c), 0);
    EXPECT_EQ(a, 0);
    ASSERT_EQ(NumErrori(), 1);
    EXPECT_EQ(ErroriAnalisi().Get(0)->codice, ERR_VRCD_SIGMACP);
    EXPECT_EQ(ErroriAnalisi().Get(0)->tipo, TIPO_ERRORE_VERIFICA);
    EXPECT_EQ(ErroriAnalisi().Get(0)->arg1, 3);
    ClearErrori();
}

TEST(CoefficienteAlfaC, Table) {
    Palo t;
    ClearErrori();
    const double f = 20;
    struct Caso {
        double s, a;
    } casi[] = {{-1, 1}, {0, 1}, {2, 1.1}, {5, 1.25}, {10, 1.25}, {15, 0.625}, {19.99, 2.5 * (1 - 19.99 / 20)}};
    for (const Caso& c : casi) EXPECT_NEAR(CoefficienteAlfaC(t.p, c.s, f), c.a, 1e-12) << c.s;
    EXPECT_EQ(NumErrori(), 0);
    EXPECT_EQ(CoefficienteAlfaC(t.p, 20, f), 0);
    EXPECT_EQ(NumErrori(), 1);
    ClearErrori();
}

TEST(TensioneStaffe, AllowableStressMethod) {
    Palo t;
    EXPECT_EQ(TensioneStaffe(t.p, 6, kB), 0);  // tau = tau_c0
    // s b tau / Asw = 20 42.426 10 / 1.00531 = 8,440 kg/cm2.
    EXPECT_NEAR(TensioneStaffe(t.p, 10, kB), 20 * kB * 10 / kAsw8, 1e-9);
    EXPECT_NEAR(TensioneStaffe(t.p, 10, kB), 8440.3, 0.1);
    // No stirrups to carry the shear: a finite stress that fails any check.
    t.p.diametroStaffe = 0;
    EXPECT_EQ(TensioneStaffe(t.p, 10, kB), 1e10);
}

TEST(TaglioResistenteTubo, ByDesignCode) {
    Palo t;
    t.p.diametroTubo = 600;
    t.p.spessoreTubo = 10;
    const double Av = kPiTest * 590 * 10 / 100;  // 185.35 cm2
    t.p.normativa = 1;
    EXPECT_NEAR(TaglioResistenteTubo(t.p), 4500 / std::sqrt(3.0) * Av / 1.15, 1e-6);
    t.p.normativa = 3;
    EXPECT_NEAR(TaglioResistenteTubo(t.p), 4500 / std::sqrt(3.0) * Av * 2 / kPiTest / 1.05, 1e-6);
    // An existing pile takes the mean yield stress over FC.
    t.m.tensioneMediaAcciaio = 4000;
    t.p.esistente = 1;
    t.p.FC = 1.2;
    EXPECT_NEAR(TaglioResistenteTubo(t.p), 4000 / 1.2 / std::sqrt(3.0) * Av * 2 / kPiTest / 1.05, 1e-6);
    // Generic section: its shear area.
    t.p.esistente = 0;
    t.p.areaTaglio = 100;
    EXPECT_NEAR(TaglioResistenteGenerico(t.p), 4500 / std::sqrt(3.0) * 100 / 1.15, 1e-6);
}

TEST(TensioniTubo, IdealStressOfAPileTube) {
    // De 60 cm, t 1 cm: A = pi (3600 - 3364) / 4 = 185.35 cm2,
    // I = pi (60^4 - 58^4) / 64 = 80,674 cm4; M 10,000 kg m, N 50,000 kg,
    // T 20,000 kg: sigma = 269.8 + 1,000,000 / 80,674 x 30 = 641.6,
    // tau = 20000 / (29.5 pi) = 215.8, ideal stress sqrt(641.6^2 + 3 215.8^2) = 742.6.
    double s = 0, tau = 0, id = 0;
    const int ok = TensioniTubo(60, 1, 10000, 50000, 20000, 4500, s, tau, id);
    const double A = kPiTest * (3600 - 3364) / 4;
    const double I = kPiTest * (12960000.0 - 11316496.0) / 64;
    EXPECT_NEAR(s, 50000 / A + 1000000 / I * 30, 1e-6);
    EXPECT_NEAR(s, 641.6, 0.1);
    EXPECT_NEAR(tau, 20000 / (29.5 * kPiTest), 1e-9);
    EXPECT_NEAR(id, std::sqrt(s * s + 3 * tau * tau), 1e-9);
    EXPECT_NEAR(id, 742.55, 0.01);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(TensioniTubo(60, 1, 10000, 50000, 20000, 700, s, tau, id), 0);
}

TEST(DatiTaglioPalo, FromThePileRecord) {
    const int programma = TipoProgramma;
    TipoProgramma = 1;
    MATERIALE m = MaterialeCalcestruzzo();
    m.riservato1 = 5.33;
    cWorkPalo palo(2, nullptr, nullptr, &m, nullptr, nullptr, nullptr, nullptr);
    palo.numero = 4;
    palo.diametroTesta = 80;
    palo.diametroBase = 60;
    palo.armatura.copriferro = 6;
    palo.armatura.diametroStaffeSup = 10;
    palo.armatura.passoStaffeSup = 15;
    palo.armatura.cotTeta = 2;
    palo.armatura.cotTetaCalcolata = 1;
    const DATI_TAGLIO_PALO p = DatiTaglioPalo(palo);
    EXPECT_EQ(p.materiale, &m);
    EXPECT_EQ(p.normativa, 2);
    EXPECT_EQ(p.indicePalo, 4);
    EXPECT_EQ(p.rastremato, 1);
    EXPECT_DOUBLE_EQ(p.Diametro(), 70);
    EXPECT_DOUBLE_EQ(p.copriferro, 6);
    EXPECT_DOUBLE_EQ(p.diametroStaffe, 10);
    EXPECT_DOUBLE_EQ(p.passoStaffe, 15);
    EXPECT_DOUBLE_EQ(p.cotTeta, 2);
    EXPECT_EQ(p.cotTetaCalcolata, 1);
    EXPECT_DOUBLE_EQ(p.tauC0, 5.33);
    TipoProgramma = programma;
}
