// Bars on the circle of a circular section and the safety factor of a load
// point against a resistance domain.
#include "compute/CircularBars.h"

#include <algorithm>
#include <cmath>

#include "core/Polygon.h"
#include "core/Utility.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Area of one bar, cm2 (diameter mm).
double AreaBarra(double phi) { return 0.007853981633974483 * phi * phi; }

// Zero counts as positive, so a zero moment matches a positive one in the sign tests of
// FattoreSicurezzaDominio.
int Segno(double v) { return v < 0 ? -1 : 1; }

// A count rounded as RoundToInt does, kept within int without a message
// (sections of any size may be asked).
int Conta(double v) {
    // The negated comparison also catches NaN, which gives 0; very negative values clamp to
    // -2147483647.
    if (!(v > -2147483647.0)) return v != v ? 0 : -2147483647;
    if (v >= 2147483647.0) return 2147483647;
    return RoundToInt(v);
}

}  // namespace

int FerriSullaCirconferenza(double D, double phi, double phiStaffe, double copriferro) {
    if (!(phi > 0) || !(D > 0)) return 0;
    const double s = std::max(2.0, 0.1 * phi);
    // This is the radius of the bar centres in cm, with the mm diameters scaled by 0.1. For
    // example, D 60, cover 3, stirrups 8 and bars 20 give 30 - 3 - 0.8 - 1 = 25.2.
    const double r = D / 2 - copriferro - 0.1 * phiStaffe - 0.05 * phi;
    if (!(r >= 0.2 * phi)) return 0;
    // Each bar takes the chord of its diameter plus the clear spacing; a chord
    // longer than the circle's diameter leaves room for no bar.
    const double seno = (0.1 * phi + s) / (2 * r);
    if (!(seno <= 1.0)) return 0;
    // Each bar subtends 2·asin(seno) at the centre, so π/asin counts how many fit in 2π. In the
    // example, seno = 4/50.4 ≈ 0.0794, and ceil(π/0.0794…) = 40.
    const double n = std::ceil(kPi / std::asin(seno));
    return n < 2147483647.0 ? static_cast<int>(n) : 2147483647;
}

int NumeroMassimoFerri(double D, double phi, double phiStaffe, double copriferro, const double* percentuale) {
    if (!(phi > 0) || !(D > 0)) return 0;
    const double R = D / 2;
    const double Ab = AreaBarra(phi);
    const double areaSezione = kPi * R * R;
    // 0.5 is subtracted before rounding. For example, D 60 with 20 mm bars gives 0.06 × 2827.4 /
    // 3.1416 ≈ 54.0, so Conta(53.5).
    const int nA = Conta(0.06 * areaSezione / Ab - 0.5);
    const int nP = percentuale != nullptr ? std::max(Conta(*percentuale / 100 * areaSezione / Ab - 0.5), 6) : 9999;
    const int nS = FerriSullaCirconferenza(D, phi, phiStaffe, copriferro);
    return std::min({nS, nA, nP});
}

int AggiungiFerri(double D, int& n, double& phi, double phiStaffe, double copriferro, int k, bool cambiaDiametro) {
    if (NumeroMassimoFerri(D, phi, phiStaffe, copriferro) >= n + k) {
        n += k;
        return 1;
    }
    if (!cambiaDiametro) return 0;
    const int m = NumeroMassimoFerri(D, phi + 2, phiStaffe, copriferro);
    if (m < 6 || RoundToInt(phi) >= 32) return 0;
    const double vecchia = AreaBarra(phi);
    phi += 2;
    // This keeps the old steel area at the new diameter. For example, 10 bars of 16 mm moving to
    // 18 mm give 10 × 2.011 / 2.545 ≈ 7.9, plus 0.5 before rounding, and the count is then made
    // even.
    int nuovi = RoundToInt(n * vecchia / AreaBarra(phi) + 0.5);
    if (nuovi % 2 != 0) ++nuovi;
    n = std::min(nuovi, m);
    return 1;
}

int FerriPerArea(double D, double copriferro, double As, double& phi, double phiStaffe) {
    int n = 0;
    for (;;) {
        n = NumeroMassimoFerri(D, phi, phiStaffe, copriferro);
        if (n * AreaBarra(phi) > As) break;
        if (RoundToInt(phi) >= 32 || NumeroMassimoFerri(D, phi + 2, phiStaffe, copriferro) < 6) break;
        phi += 2;
    }
    const double Ab = AreaBarra(phi);
    if (n * Ab <= As) return n;
    while (n > 1 && (n - 1) * Ab >= As) --n;
    return n;
}

double FattoreSicurezzaDominio(const cPointR* punti, int n, double M, double N, double& Mbordo, double& Nbordo,
                               double* Maltro, double* Naltro, int modo) {
    // In mode 1 a moment of magnitude at most 1 becomes 1, which keeps the final moment ratio away
    // from zero.
    if (modo == 1 && !(std::fabs(M) > 1)) M = 1.0;
    const cPointR O = modo == 1 ? cPointR(N, 0) : cPointR(0, 0);
    const cPointR S(N, M);
    Mbordo = Nbordo = 0;
    if (Maltro) *Maltro = 0;
    if (Naltro) *Naltro = 0;
    if (S.Length() <= 0.01) return 1000;

    cPointR C1, C2;
    int incroci = 0;
    if (n == 2) {
        C1 = punti[0];
        C2 = punti[1];
        incroci = 2;
    } else if (n >= 3) {
        cPoligono dominio(punti, n);
        incroci = dominio.LineChord(O, S, &C1, &C2);
    }
    if (incroci == 1) C2 = C1;

    cPointR B, altro;
    if (modo == 1) {
        Nbordo = N;
        if (incroci == 0) return 0;
        if (incroci == 1) {
            Mbordo = C1.y;
            return std::fabs(C1.y / M);
        }
        // When both crossings lie on the load's side, the one with the larger |M| is the boundary
        // reached. Otherwise the boundary is the crossing whose M has the same sign as the load's
        // M.
        if (Segno(C1.y) == Segno(M) && Segno(C2.y) == Segno(M)) {
            const bool primo = std::fabs(C1.y) >= std::fabs(C2.y);
            B = cPointR(C1.x, primo ? C1.y : C2.y);
            altro = cPointR(C1.x, primo ? C2.y : C1.y);
        } else if (Segno(C1.y) == Segno(M)) {
            B = C1;
            altro = C2;
        } else {
            B = C2;
            altro = C1;
        }
    } else {
        if (incroci == 0) return 0;
        // Mode 0 keeps the crossing on the same side of the origin as the load, which is where the
        // dot product is positive.
        if (S.Dot(C1) > 0) {
            B = C1;
            altro = incroci > 1 ? C2 : cPointR();
        } else {
            B = C2;
            altro = incroci > 1 ? C1 : cPointR();
        }
    }
    Nbordo = B.x;
    Mbordo = B.y;
    if (Naltro) *Naltro = altro.x;
    if (Maltro) *Maltro = altro.y;
    // This is the ratio of distances from O, boundary over load. For example, a load of (100, 50)
    // with a boundary at (200, 100) gives 2. In mode 1 it reduces to |Mbordo / M|.
    return (B - O).Length() / (S - O).Length();
}
