#include "compute/StressNodes.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "compute/VectorBuilds.h"

namespace {

constexpr double Pi = std::numbers::pi;

// A side below 0.005 m counts as 0 (it rounds to 0 at 0.01 m).
inline bool LatoNullo(double lato) {
    const double v = 100.0 * lato;
    return v >= -0.5 && v < 0.5;
}

// The arc tangent of x >= 0 to the last bit or so: reduction to |t| <= 0.66
// and a rational approximation of degree 4/5 in t^2. The three reductions
// (-1/x, (x-1)/(x+1), x) are one division with selected operands, so that a
// vector lane pays one division whatever its branch; each gives the bits of
// the division it stands for (x / 1 is x).
inline double Atan(double x) {
    constexpr double P0 = -8.750608600031904122785e-1, P1 = -1.615753718733365076637e1,
                     P2 = -7.500855792314704667340e1, P3 = -1.228866684490136173410e2,
                     P4 = -6.485021904942025371773e1;
    constexpr double Q0 = 2.485846490142306297962e1, Q1 = 1.650270098316988542046e2,
                     Q2 = 4.328810604912902668951e2, Q3 = 4.853903996359136964868e2,
                     Q4 = 1.945506571482613964425e2;
    constexpr double Tan3Pi8 = 2.41421356237309504880, Altro = 6.123233995736765886130e-17;
    // Both operands computed before the choice: a select of values, never a
    // branch around an operation (which the compiler may not speculate).
    const double meno = x - 1.0, piu = x + 1.0;
    const bool grande = x > Tan3Pi8;
    const bool medio = x > 0.66;  // and not grande: grande is selected last
    double num = medio ? meno : x;
    num = grande ? -1.0 : num;
    double den = medio ? piu : 1.0;
    den = grande ? x : den;
    const double t = num / den;
    double base = medio ? Pi / 4 : 0.0;
    base = grande ? Pi / 2 : base;
    double extra = medio ? 0.5 * Altro : 0.0;
    extra = grande ? Altro : extra;
    const double z = t * t;
    const double p = (((P0 * z + P1) * z + P2) * z + P3) * z + P4;
    const double q = ((((z + Q0) * z + Q1) * z + Q2) * z + Q3) * z + Q4;
    return base + (t * (z * p / q) + t) + extra;
}

// The column terms of offset u: u itself (0 for a null side), |u|, its sign
// and z2 + u2.
struct TerminiColonna {
    double u, au, segno, a, inversoA;
};

inline TerminiColonna Colonna(double u, double z2) {
    if (LatoNullo(std::fabs(u))) u = 0;
    const double a = z2 + u * u;
    return {u, std::fabs(u), u < 0 ? -1.0 : 1.0, a, 1.0 / a};
}

// One node: the formula of the header with the row terms (v, |v|, sign of v,
// 1 / (z2 + v2)) and the column terms. The sign is applied as a product by
// +-1, which is exact.
inline double Nodo(const TerminiColonna& c, double v, double av, double segnoV, double inversoV, double z) {
    const double auv = c.au * av;
    const double inversoR = 1.0 / std::sqrt(c.a + v * v);
    const double valore = (Atan(auv * inversoR / z) + auv * z * inversoR * (c.inversoA + inversoV)) * (0.5 / Pi);
    return valore * (c.segno * segnoV);
}

// The two loops, built for every processor and chosen at run time. They are
// called only from this file, through the functions of the header: the
// choice is resolved where the builds are defined, as both compilers need.
ZORQ_VETTORIALE void ColonnaVettoriale(double u, const RigheNodi& r, double* out) {
    const TerminiColonna c = Colonna(u, r.z2);
    const double z = r.z;
    const double* v = r.v;
    const double* av = r.av;
    const double* segno = r.segno;
    const double* inverso = r.inverso;
    const int n = r.nPieno;
    for (int j = 0; j < n; ++j) out[j] = Nodo(c, v[j], av[j], segno[j], inverso[j], z);
}

ZORQ_VETTORIALE void BloccoVettoriale(const GrigliaNodi& g, const double* rx, const double* ry, const double* rz,
                                      double* s, LavoroBlocco& w) {
    constexpr int L = PuntiBlocco;
    const int nodi = g.ny + 1;
    const size_t dim = static_cast<size_t>(nodi) * L;
    for (std::vector<double>* a : {&w.v, &w.av, &w.segno, &w.inverso, &w.prec, &w.corr})
        if (a->size() < dim) a->resize(dim);
    double* V = w.v.data();
    double* AV = w.av.data();
    double* S = w.segno.data();
    double* INV = w.inverso.data();
    double* prec = w.prec.data();
    double* corr = w.corr.data();

    alignas(64) double z[L], z2[L];
    for (int l = 0; l < L; ++l) {
        z[l] = rz[l];
        z2[l] = z[l] * z[l];
    }
    // The row terms of every point, as PreparaRigheNodi makes them.
    for (int j = 0; j < nodi; ++j)
        for (int l = 0; l < L; ++l) {
            const int k = j * L + l;
            const double v = g.y0 + j * g.hy - ry[l];
            V[k] = LatoNullo(std::fabs(v)) ? 0.0 : v;
            AV[k] = std::fabs(V[k]);
            S[k] = V[k] < 0 ? -1.0 : 1.0;
            INV[k] = 1.0 / (z2[l] + v * v);
        }
    // Column by column: the nodes of column i for every point (corr[j L + l]),
    // then, from the second column on, the elements between it and the
    // previous one added to the sums as TensioniNodi adds them, a chain per
    // point.
    alignas(64) double somma[L];
    for (int l = 0; l < L; ++l) somma[l] = 0;
    for (int i = 0; i <= g.nx; ++i) {
        alignas(64) double cu[L], cau[L], cs[L], ca[L], cinv[L];
        for (int l = 0; l < L; ++l) {
            const TerminiColonna c = Colonna(g.x0 + i * g.hx - rx[l], z2[l]);
            cu[l] = c.u;
            cau[l] = c.au;
            cs[l] = c.segno;
            ca[l] = c.a;
            cinv[l] = c.inversoA;
        }
        for (int j = 0; j < nodi; ++j)
            for (int l = 0; l < L; ++l) {
                const int k = j * L + l;
                corr[k] = Nodo(TerminiColonna{cu[l], cau[l], cs[l], ca[l], cinv[l]}, V[k], AV[k], S[k], INV[k], z[l]);
            }
        if (i > 0) {
            const double* p = g.pressioni + static_cast<size_t>(i - 1) * static_cast<size_t>(g.ny);
            for (int j = 0; j < g.ny; ++j)
                for (int l = 0; l < L; ++l) {
                    const int k = j * L + l;
                    somma[l] += p[j] * (corr[k + L] - prec[k + L] - corr[k] + prec[k]);
                }
        }
        std::swap(prec, corr);
    }
    for (int l = 0; l < L; ++l) s[l] = somma[l];
}

}  // namespace

double ArcoTangenteNodi(double x) { return Atan(x); }

void PreparaRigheNodi(double y0, double h, double ry, double z, int n, RigheNodi& r) {
    r.n = n;
    r.z = z;
    r.z2 = z * z;
    for (int j = 0; j < n; ++j) {
        const double v = y0 + j * h - ry;
        r.v[j] = LatoNullo(std::fabs(v)) ? 0.0 : v;
        r.av[j] = std::fabs(r.v[j]);
        r.segno[j] = r.v[j] < 0 ? -1.0 : 1.0;
        r.inverso[j] = 1.0 / (r.z2 + v * v);
    }
    r.nPieno = (n + CorsiaNodi - 1) / CorsiaNodi * CorsiaNodi;
    for (int j = n; j < r.nPieno; ++j) {
        r.v[j] = r.v[n - 1];
        r.av[j] = r.av[n - 1];
        r.segno[j] = r.segno[n - 1];
        r.inverso[j] = r.inverso[n - 1];
    }
}

void ColonnaBoussinesq(double u, const RigheNodi& r, double* out) { ColonnaVettoriale(u, r, out); }

double NodoBoussinesq(double u, double v, double z) {
    const double vn = LatoNullo(std::fabs(v)) ? 0.0 : v;
    const double z2 = z * z;
    return Nodo(Colonna(u, z2), vn, std::fabs(vn), vn < 0 ? -1.0 : 1.0, 1.0 / (z2 + v * v), z);
}

void BloccoBoussinesq(const GrigliaNodi& g, const double* rx, const double* ry, const double* rz, double* s,
                      LavoroBlocco& lavoro) {
    BloccoVettoriale(g, rx, ry, rz, s, lavoro);
}
