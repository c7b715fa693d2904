// Crack width: the cracking load and the effective tension area of a
// rectangular section checked against the homogenised and cracked-section
// formulas worked by hand, each rule against its formula, the failure of a
// cracking plane that cannot be found, and the admissible width table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SectionTestSupport.h"
#include "compute/CrackWidth.h"
#include "model/Combination.h"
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

    // A compression without bending does not crack the section: its cracking
    // load keeps the axial force, the moment is the homogenised section's
    // (fctm + N / A) I / (distance of the bottom fibre) less the moment of N,
    // applied at the concrete centroid, about the homogenised centroid 20 n As
    // / A lower; the width record is zero, not a failure.
    const RISULTATO_FESSURAZIONE f = s.CaricoFessurazione(cPoint3D(0, 0, 10000), 1, 1, -1);
    const double A = b * h + n * As;
    const double Mcr = MomentoFessurazione() * (1 + 10000 / A / fctm) - 10000 * 20 * n * As / A / 100;
    EXPECT_EQ(f.pianoTrovato, 1);
    EXPECT_EQ(f.caricoFessurazione.z, 10000);
    EXPECT_NEAR(f.caricoFessurazione.y, Mcr, 1e-6 * Mcr);
    a = s.AperturaFessure(0, 10, 1, 1, cPoint3D(0, 0, 10000), f);
    EXPECT_EQ(a.fallita, 0);
    EXPECT_EQ(a.calcolata, 0);
    EXPECT_EQ(a.apertura, 0);
    s.ImpostaFattoreTrazione(0.0);
    // The zones of the section are back as they were.
    EXPECT_EQ(s.poligoni.front().materiale.zone, 0);

    // Plain concrete under a compression and a bending that crack it: no
    // plane at the cracking load, reported as a failure rather than a width.
    AnalisiSezione c(Rettangolo(b, h), SezioneCls(), nullptr);
    c.ImpostaFattoreTrazione(1.0);
    const cPoint3D P(0, 20000, 10000);
    const RISULTATO_FESSURAZIONE g = c.CaricoFessurazione(P, 1, 1, -1);
    c.ImpostaFattoreTrazione(0.0);
    EXPECT_EQ(g.pianoTrovato, 0);
    EXPECT_EQ(g.areaEfficace, 0);
    a = c.AperturaFessure(0, 10, 1, 1, P, g);
    EXPECT_EQ(a.fallita, 1);
    EXPECT_EQ(a.calcolata, 0);
    EXPECT_LT(a.apertura, 0);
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

namespace {

// A pile section: 32-gon of diameter D, a ring of bars at 5 cm cover with
// 8 mm stirrups, concrete of cube strength rck and modulus E (kg/cm2).
struct Pila {
    double D;
    int nBarre;
    double phi, rck, E;
};

AnalisiSezione SezionePalo(const Pila& p) {
    MATERIALE m = MaterialeCalcestruzzo();
    m.rck = p.rck;
    m.moduloElastico = p.E;
    MATERIALE_SEZIONE ms;
    ImpostaMaterialeSezione(ms, m, 0, nullptr, false);
    AnalisiSezione s(p.D, ms, nullptr);
    s.SetFerriCirconferenza(p.nBarre, p.phi, 8, 5);
    return s;
}

// The uncracked homogenised section worked from the section's own outline
// and bars (bars n As, concrete not deducted): area, second moment about the
// centroid along each axis, and the farthest vertex along each axis.
struct Omogenea {
    double A = 0, Ix = 0, Iy = 0, cx = 0, cy = 0;
};

Omogenea SezioneOmogenea(const AnalisiSezione& s, double n) {
    const std::vector<cPointR>& v = s.poligoni.front().vertici;
    double A = 0, Sx = 0, Sy = 0, Jx = 0, Jy = 0;  // about the origin
    for (size_t i = 0; i < v.size(); ++i) {
        const cPointR p = v[i], q = v[(i + 1) % v.size()];
        const double c = p.x * q.y - q.x * p.y;
        A += c / 2;
        Sx += c * (p.y + q.y) / 6;
        Sy += c * (p.x + q.x) / 6;
        Jx += c * (p.y * p.y + p.y * q.y + q.y * q.y) / 12;
        Jy += c * (p.x * p.x + p.x * q.x + q.x * q.x) / 12;
    }
    for (const cFerriSezione& set : s.ferri)
        for (const FERRO& f : set.ferri) {
            A += n * f.area;
            Sx += n * f.area * f.posizione.y;
            Sy += n * f.area * f.posizione.x;
            Jx += n * f.area * f.posizione.y * f.posizione.y;
            Jy += n * f.area * f.posizione.x * f.posizione.x;
        }
    Omogenea o;
    o.A = A;
    const double xg = Sy / A, yg = Sx / A;
    o.Ix = Jx - A * yg * yg;
    o.Iy = Jy - A * xg * xg;
    for (const cPointR& p : v) {
        o.cx = std::max(o.cx, std::fabs(p.x - xg));
        o.cy = std::max(o.cy, std::fabs(p.y - yg));
    }
    return o;
}

}  // namespace

// The cracking load of a pile section is found at the acting axial force:
// for circular sections of 40 to 100 cm and service pairs in pure bending,
// moderate and large compression and tension, the cracking moment agrees with
// the one worked from the homogenised section at the same N, a section that
// cracks gets the width of the cracking state at that N, and one that does not
// crack gets the zero record, never a failure.
TEST(CaricoFessurazione, CircularSectionsCrackAtTheirOwnAxialForce) {
    const Pila pile[] = {
        {40, 8, 16, 306, 314000},   // C25/30
        {60, 12, 20, 306, 314000},  // C25/30
        {80, 16, 24, 408, 336000},  // C32/40
        {100, 20, 26, 408, 336000}, // C32/40
    };
    // Mean stress N / A of the concrete (kg/cm2): pure bending, moderate and
    // large compression, tension below the tensile strength. Acting moments
    // as multiples of the cracking moment at that N.
    const double medie[] = {0, 15, 60, -12};
    const double multipli[] = {0, 0.8, 1.25, 2.5};
    int fessurate = 0, integre = 0;
    for (const Pila& p : pile) {
        AnalisiSezione s = SezionePalo(p);
        const double fct = s.poligoni.front().materiale.fctm;
        const Omogenea o = SezioneOmogenea(s, s.poligoni.front().materiale.n);
        ASSERT_NEAR(o.Ix, o.Iy, 1e-9 * o.Ix);
        ASSERT_NEAR(o.cx, o.cy, 1e-9 * o.cx);
        const double Ag = o.A - s.poligoni.front().materiale.n * s.AreaFerri(-1);
        for (double media : medie) {
            const double N = media * Ag;
            // sigma_min = N / A - 100 M c / I = -fct
            const double Mcr = (N / o.A + fct) * o.Ix / (100 * o.cy);
            for (double k : multipli) {
                if (k == 0 && N == 0) continue;
                const double M = k * Mcr;
                const cPoint3D P(0, M, N);
                SCOPED_TRACE(testing::Message() << "D " << p.D << " N " << N << " M " << M);
                // The section's own uncracked state agrees with the worked one.
                s.ImpostaFattoreTrazione(1.0);
                s.SospendiZone(1, false);
                const RISULTATO_ELASTICO intera = s.StatoElastico(P);
                s.SospendiZone(1, true);
                ASSERT_EQ(intera.ok, 1);
                EXPECT_NEAR(intera.sigmaCMin, N / o.A - 100 * M * o.cy / o.Ix, 1e-7 * fct);
                s.ImpostaFattoreTrazione(0.0);
                const RISULTATO_ELASTICO servizio = s.TensioniElastiche(P, cPointR(0, 0));
                ASSERT_EQ(servizio.ok, 1);
                for (int regola : {0, 1, 2}) {
                    s.ImpostaFattoreTrazione(1.0);
                    const RISULTATO_FESSURAZIONE r = s.CaricoFessurazione(P, regola, 1, fct);
                    ASSERT_EQ(r.pianoTrovato, 1) << regola;
                    EXPECT_EQ(r.caricoFessurazione.z, N) << regola;
                    EXPECT_EQ(r.caricoFessurazione.x, 0) << regola;
                    EXPECT_NEAR(r.caricoFessurazione.y, Mcr, 1e-7 * Mcr) << regola;
                    // The cracking state of the record is the cracked section at
                    // (Mcr, N).
                    const RISULTATO_ELASTICO e = s.StatoElastico(cPoint3D(0, Mcr, N));
                    RISULTATO_FESSURAZIONE atteso;
                    atteso.pianoTrovato = 1;
                    atteso.caricoFessurazione = cPoint3D(0, Mcr, N);
                    s.AreaEfficace(atteso, regola, e.asse1, e.asse2);
                    atteso.sigmaFessurazione = e.sigmaFMin;
                    EXPECT_NEAR(r.sigmaFessurazione, atteso.sigmaFessurazione, 1e-5 * std::fabs(e.sigmaFMin));
                    EXPECT_NEAR(r.areaEfficace, atteso.areaEfficace, 1e-5 * atteso.areaEfficace) << regola;
                    EXPECT_GT(r.areaEfficace, 0) << regola;
                    EXPECT_EQ(r.areaFerriEfficace, atteso.areaFerriEfficace) << regola;
                    const APERTURA_FESSURE a =
                        s.AperturaFessure(servizio.sigmaFMin, servizio.sigmaCMax, regola, 1, P, r);
                    s.ImpostaFattoreTrazione(0.0);
                    EXPECT_EQ(a.fallita, 0) << regola;
                    if (k >= 1) {
                        const APERTURA_FESSURE w =
                            s.AperturaFessure(servizio.sigmaFMin, servizio.sigmaCMax, regola, 1, P, atteso);
                        EXPECT_EQ(a.calcolata, 1) << regola;
                        EXPECT_GT(a.apertura, 0) << regola;
                        EXPECT_NEAR(a.apertura, w.apertura, 1e-5 * w.apertura) << regola;
                        EXPECT_NEAR(a.passo, w.passo, 1e-5 * w.passo) << regola;
                        ++fessurate;
                    } else {
                        EXPECT_EQ(a.calcolata, 0) << regola;
                        EXPECT_EQ(a.apertura, 0) << regola;
                        EXPECT_EQ(a.passo, 0) << regola;
                        ++integre;
                    }
                }
            }
        }
    }
    EXPECT_EQ(fessurate, 4 * 4 * 2 * 3);
    EXPECT_EQ(integre, 4 * 7 * 3);
}

TEST(CaricoFessurazione, APileCrackedUnderItsOwnAxialForceHasAWidth) {
    // 60 cm, 12 bars of 20 mm, C25/30, EC2 rule: at N = 47,509 kg the
    // uncracked section reaches -fct at M = 10,464 kg m, so 13,815 kg m
    // cracks it and the node has a width.
    const Pila p{60, 12, 20, 306, 314000};
    AnalisiSezione s = SezionePalo(p);
    const double fct = s.poligoni.front().materiale.fctm;
    const cPoint3D P(0, 13815, 47509);
    const RISULTATO_ELASTICO servizio = s.TensioniElastiche(P, cPointR(0, 0));
    s.ImpostaFattoreTrazione(1.0);
    const RISULTATO_FESSURAZIONE r = s.CaricoFessurazione(P, 1, 1, fct);
    const APERTURA_FESSURE a = s.AperturaFessure(servizio.sigmaFMin, servizio.sigmaCMax, 1, 1, P, r);
    s.ImpostaFattoreTrazione(0.0);
    EXPECT_NEAR(r.caricoFessurazione.y, 10464, 0.01 * 10464);
    EXPECT_EQ(r.caricoFessurazione.z, 47509);
    EXPECT_EQ(a.calcolata, 1);
    EXPECT_NEAR(a.apertura, 0.16, 0.03);

    // A tension beyond the tensile strength cracks the section at any moment:
    // the cracking state is taken at the same N, with a width and no failure.
    const Omogenea o = SezioneOmogenea(s, s.poligoni.front().materiale.n);
    const cPoint3D T(0, 3000, -2 * fct * o.A);
    const RISULTATO_ELASTICO tesa = s.TensioniElastiche(T, cPointR(0, 0));
    s.ImpostaFattoreTrazione(1.0);
    const RISULTATO_FESSURAZIONE rt = s.CaricoFessurazione(T, 1, 1, fct);
    const APERTURA_FESSURE at = s.AperturaFessure(tesa.sigmaFMin, tesa.sigmaCMax, 1, 1, T, rt);
    s.ImpostaFattoreTrazione(0.0);
    EXPECT_EQ(rt.pianoTrovato, 1);
    EXPECT_EQ(rt.caricoFessurazione.z, T.z);
    EXPECT_LE(rt.caricoFessurazione.y, T.y);
    // The axis lies outside the section: every bar and the whole section are
    // effective.
    EXPECT_NEAR(rt.areaEfficace, o.A - s.poligoni.front().materiale.n * s.AreaFerri(-1), 1e-6 * o.A);
    EXPECT_NEAR(rt.areaFerriEfficace, s.AreaFerri(-1), 1e-9);
    EXPECT_EQ(at.fallita, 0);
    EXPECT_EQ(at.calcolata, 1);
    EXPECT_GT(at.apertura, 0);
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

TEST(LimiteAperturaFessure, AnUnknownCodeGivesAnUnknownLimitNeverNoLimit) {
    OPZIONI_SLE o;
    o.w1 = 0.2;
    o.w2 = 0.3;
    o.w3 = 0.4;
    o.classeAmbiente = 0;
    o.sensibilita = 0;
    // Each row damages one code of a case whose limit is known (frequent,
    // NTC 2018: w2 = 0.3; rare with the choice w1: 0.2).
    struct Caso {
        const char* nome;
        int tipo;
        int32_t normativa, ambiente, sensibilita, rara;
    } casi[] = {
        {"ambiente 5", 4, NORMATIVA_NTC18, 5, 0, 0},      {"ambiente -1", 4, NORMATIVA_NTC18, -1, 0, 0},
        {"normativa 9", 4, 9, 0, 0, 0},                   {"normativa -3", 4, -3, 0, 0, 0},
        {"tipo 11", 11, NORMATIVA_NTC18, 0, 0, 0},        {"tipo -1", -1, NORMATIVA_NTC18, 0, 0, 0},
        {"sensibilita 2", 4, NORMATIVA_NTC18, 0, 2, 0},   {"rara 4", 5, NORMATIVA_NTC18, 0, 0, 4},
        {"rara -1", 5, NORMATIVA_NTC18, 0, 0, -1},        {"ambiente 3, codice 0", 4, NORMATIVA_TA, 3, 0, 0},
        {"ambiente 7, rara w1", 5, NORMATIVA_NTC18, 7, 0, 1},
    };
    for (const Caso& c : casi) {
        OPZIONI_SLE d = o;
        d.classeAmbiente = c.ambiente;
        d.sensibilita = c.sensibilita;
        d.limiteRara = c.rara;
        EXPECT_EQ(LimiteAperturaFessure(c.tipo, c.normativa, d), LimiteAperturaIgnoto) << c.nome;
    }
    EXPECT_DOUBLE_EQ(LimiteAperturaFessure(4, NORMATIVA_NTC18, o), 0.3);
    o.limiteRara = 1;
    EXPECT_DOUBLE_EQ(LimiteAperturaFessure(5, NORMATIVA_NTC18, o), 0.2);
}

TEST(LimiteAperturaFessure, AWidthOutsideTheWindowsRangeIsAnUnknownLimit) {
    // Frequent, NTC 2018, environment (a), sensitive bars: w2; the rare
    // combination with the choice w1. Widths of 0 and 10 mm are the edges
    // of the window's range and stand.
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double w;
        double limite;
    } casi[] = {
        {inf, LimiteAperturaIgnoto}, {-inf, LimiteAperturaIgnoto},   {nan, LimiteAperturaIgnoto},
        {11, LimiteAperturaIgnoto},  {1e308, LimiteAperturaIgnoto}, {-0.001, LimiteAperturaIgnoto},
        {10.001, LimiteAperturaIgnoto}, {10, 10},                  {0, 0},
        {0.25, 0.25},
    };
    for (const Caso& c : casi) {
        OPZIONI_SLE o;
        o.classeAmbiente = 0;
        o.sensibilita = 0;
        o.w1 = o.w2 = c.w;
        EXPECT_EQ(LimiteAperturaFessure(COMB_SLEF, NORMATIVA_NTC18, o), c.limite) << c.w;
        o.limiteRara = 1;
        EXPECT_EQ(LimiteAperturaFessure(COMB_SLER, NORMATIVA_NTC18, o), c.limite) << c.w;
        // Another width damaged does not touch this limit.
        o.w3 = c.w;
        o.w2 = 0.3;
        EXPECT_EQ(LimiteAperturaFessure(COMB_SLEF, NORMATIVA_NTC18, o), 0.3) << c.w;
    }
}

TEST(AperturaFessure, AnUnknownRuleComputesNoWidthAndFails) {
    // The beam cracked well beyond its cracking moment: every rule gives a
    // width; a rule that is none gives a failed record, never "computed, 0".
    const cPoint3D P(0, 3 * MomentoFessurazione(), 0);
    for (int regola : {3, 7, -1}) {
        AnalisiSezione s = Trave();
        const RISULTATO_ELASTICO servizio = s.TensioniElastiche(P, cPointR(0, 0));
        ASSERT_EQ(servizio.ok, 1);
        s.ImpostaFattoreTrazione(1.0);
        const RISULTATO_FESSURAZIONE r = s.CaricoFessurazione(P, regola, 1, -1);
        EXPECT_EQ(r.pianoTrovato, 0) << regola;
        EXPECT_EQ(r.areaEfficace, 0) << regola;
        const RISULTATO_FESSURAZIONE valido = s.CaricoFessurazione(P, 0, 1, -1);
        ASSERT_EQ(valido.pianoTrovato, 1);
        EXPECT_GT(s.AperturaFessure(servizio.sigmaFMin, servizio.sigmaCMax, 0, 1, P, valido).apertura, 0);
        // Even with a cracking record of a known rule the width is refused.
        const APERTURA_FESSURE a = s.AperturaFessure(servizio.sigmaFMin, servizio.sigmaCMax, regola, 1, P, valido);
        s.ImpostaFattoreTrazione(0.0);
        EXPECT_EQ(a.fallita, 1) << regola;
        EXPECT_EQ(a.calcolata, 0) << regola;
        EXPECT_EQ(a.apertura, -1) << regola;
        RISULTATO_FESSURAZIONE area = valido;
        area.areaEfficace = 0;
        s.AreaEfficace(area, regola, cPointR(0, 0), cPointR(10, 0));
        EXPECT_EQ(area.areaEfficace, 0) << regola;
    }
}
