/*
 * Finds the linear contact pressure plane under a base that carries compression only. The
 * constructor stores the outline with a spare slot after each vertex. RisolviSolido then repeats
 * three steps: it computes the area properties of the compressed polygon listed in attivi,
 * corrects the plane by solving the 3x3 property system against the residual loads, and calls
 * ParzializzaContorno to cut the outline where the plane changes sign. The first pass moves the
 * points to the base centroid.
 */
#include "compute/PressureSolid.h"

#include <cmath>

// Slot 2k+1 starts as the midpoint of the edge from vertex k to vertex k+1, wrapping to 0, so
// every slot lies on the outline and all slots begin active. A null array or a negative count
// gives an empty base.
cSolidoPressione::cSolidoPressione(const cPointR* vertici, int n, const cPoint3D& c) : carichi(c) {
    if (n < 0 || !vertici) n = 0;
    nPunti = 2 * n;
    punti.assign(static_cast<size_t>(nPunti), cPointR());
    attivi.assign(static_cast<size_t>(nPunti), 0);
    for (int k = 0; k < n; ++k) {
        const cPointR& a = vertici[k];
        const cPointR& b = vertici[(k + 1) % n];
        punti[static_cast<size_t>(2 * k)] = a;
        punti[static_cast<size_t>(2 * k + 1)] = (a + b) * 0.5;
    }
    for (int i = 0; i < nPunti; ++i) attivi[static_cast<size_t>(i)] = i;
    nAttivi = nPunti;
}

// Shoelace sums over consecutive active points, closing from the last point back to the first; a
// counterclockwise outline gives a positive area.
bool cSolidoPressione::ProprietaSezione(bool baricentrico) {
    A = Sx = Sy = Ixx = Iyy = Ixy = 0;
    for (int i = 0; i < nAttivi; ++i) {
        const cPointR& pi = punti[static_cast<size_t>(attivi[static_cast<size_t>(i)])];
        const cPointR& pj = punti[static_cast<size_t>(attivi[static_cast<size_t>((i + 1) % nAttivi)])];
        const double xi = pi.x, yi = pi.y, xj = pj.x, yj = pj.y;
        const double l = xi * yj - yi * xj;
        A += l;
        Sx += l * (yi + yj);
        Sy += l * (xi + xj);
        Ixx += l * ((yi + yj) * (yi + yj) - yi * yj);
        Iyy += l * ((xi + xj) * (xi + xj) - xi * xj);
        Ixy += l * ((yi + yj) * (xi + xj) + xi * yi + xj * yj);
    }
    A /= 2;
    Sx /= 6;
    Sy /= 6;
    Ixx /= 12;
    Iyy /= 12;
    Ixy /= 24;
    // Parallel-axis shift to the centroid; with a zero area the previous centroid is kept.
    if (baricentrico) {
        if (A != 0) baricentro = cPointR(Sy / A, Sx / A);
        const double xc = baricentro.x, yc = baricentro.y;
        Ixx -= A * yc * yc;
        Iyy -= A * xc * xc;
        Ixy -= A * xc * yc;
        Sx = Sy = 0;
    }
    return A > 0;
}

bool cSolidoPressione::RisolviSolido() {
    constexpr int maxCorrezioni = 100;
    constexpr double fattoreTolleranza = 1e-15;
    piano = cPoint3D(0, 0, 0);
    double tol = 0;
    int k = 0;
    for (;;) {
        // Only the first pass finds the centroid of the whole base; the points are then shifted so
        // it becomes the origin, and the properties are recomputed there.
        ProprietaSezione(k == 0);
        if (k == 0) {
            for (cPointR& p : punti) p -= baricentro;
            ProprietaSezione(false);
        }
        // The rows are the integrals of p, p y and p x over the compressed area, so this matrix
        // times (p0, py, px) gives (N, Mx, My).
        matrice[0] = cPoint3D(A, Sx, Sy);
        matrice[1] = cPoint3D(Sx, Ixx, Ixy);
        matrice[2] = cPoint3D(Sy, Ixy, Iyy);
        const cMatrix3x3 m = MakeMatrix3x3(matrice[0], matrice[1], matrice[2]);
        if (m.Determinant() == 0) return false;
        const cPoint3D r = carichi - m.MulVector(piano);
        const cPoint3D d = m.Inverse().MulVector(r);
        // e = r·d. It is compared with 1e-15 times its first value, taken when the plane is still
        // zero and r is the whole load.
        const double e = std::fabs(r.x * d.x + r.y * d.y + r.z * d.z);
        if (k == 0) tol = e * fattoreTolleranza;
        if (e < tol || k > maxCorrezioni) break;
        piano = piano + d;
        if (k > 0 && std::fabs(piano.x) > 1e10 && std::fabs(piano.y) > 1e10 && std::fabs(piano.z) > 1e10)
            return false;
        ParzializzaContorno();
        ++k;
        if (k > maxCorrezioni) break;
    }
    return k <= maxCorrezioni;
}

// Both ends positive keeps vertex, slot and vertex. A sign change puts the zero point in the slot
// and keeps it with the positive end. An edge with no positive end, or with an end at exactly 0,
// adds nothing. Vertices are shared by neighbouring edges, hence the duplicate check.
void cSolidoPressione::ParzializzaContorno() {
    nAttivi = 0;
    int* a = attivi.data();
    auto aggiungi = [&](int v, bool unico) {
        if (unico && ContieneIndice(a, nAttivi, v)) return;
        if (nAttivi < nPunti) a[nAttivi++] = v;
    };
    for (int k = 0; k < nPunti; k += 2) {
        const int k2 = (k + 2) % nPunti;
        const cPointR& P1 = punti[static_cast<size_t>(k)];
        const cPointR& P2 = punti[static_cast<size_t>(k2)];
        const double p1 = PressioneInPunto(P1);
        const double p2 = PressioneInPunto(P2);
        if (p1 > 0 && p2 > 0) {
            aggiungi(k, true);
            aggiungi(k + 1, false);
            aggiungi(k2, true);
        } else if (p1 < 0 && p2 > 0) {
            punti[static_cast<size_t>(k + 1)] = PuntoNullo(P1, P2, p1, p2);
            aggiungi(k + 1, false);
            aggiungi(k2, true);
        } else if (p1 > 0 && p2 < 0) {
            punti[static_cast<size_t>(k + 1)] = PuntoNullo(P1, P2, p1, p2);
            aggiungi(k, true);
            aggiungi(k + 1, false);
        }
    }
}

// The distance from P1 is |p1|/(|p1|+|p2|) of the length: p1 = -2, p2 = 6 on a length of 8 gives
// 2. Two zero pressures or coincident ends return P1.
cPointR PuntoNullo(const cPointR& P1, const cPointR& P2, double p1, double p2) {
    const cPointR v = P2 - P1;
    const double s = v.Length();
    const double den = std::fabs(p1) + std::fabs(p2);
    const double d = den > 0 ? std::fabs(p1) * s / den : 0.0;
    if (d == 0) return P1;
    return P1 + v * (d / s);
}

bool ContieneIndice(const int* valori, int count, int valore) {
    for (int i = 0; i < count; ++i)
        if (valori[i] == valore) return true;
    return false;
}
