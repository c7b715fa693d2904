/*
 * Builds a plane from three points: (A, B, C) is the cross product of P2 - P1 and P3 - P1, and D
 * makes P1 satisfy the equation. Elevation, line crossing, slope direction and the local axes all
 * read only these coefficients and the horizontal flag, so they must be set before SetAxes runs.
 * The file record is read and written field by field in one fixed order.
 */
#include "core/Plane.h"

#include <cmath>

cPiano::cPiano(const cPoint3D& p1, const cPoint3D& p2, const cPoint3D& p3) : P1(p1), P2(p2), P3(p3) {
    const double x1 = p1.x, y1 = p1.y, z1 = p1.z;
    const double x2 = p2.x, y2 = p2.y, z2 = p2.z;
    const double x3 = p3.x, y3 = p3.y, z3 = p3.z;
    A = (y2 - y1) * (z3 - z1) - (y3 - y1) * (z2 - z1);
    B = (x3 - x1) * (z2 - z1) - (x2 - x1) * (z3 - z1);
    C = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    D = -(A * x1 + B * y1 + C * z1);
    norma = std::sqrt(A * A + B * B + C * C);
    // SlopeDirection tests this flag before it divides by the horizontal length of (A, B).
    orizzontale = (std::fabs(z2 - z1) < 1e-8 && std::fabs(z3 - z1) < 1e-8) ? 1 : 0;
    // Collinear or repeated points leave all three coefficients near 0, and the axes then stay
    // zero.
    if (std::fabs(A) > 1e-6 || std::fabs(B) > 1e-6 || std::fabs(C) > 1e-6) {
        primoLato = 0;
        SetAxes();
    }
}

cPiano MakePiano(const cPoint3D& p1, const cPoint3D& p2, const cPoint3D& p3) { return cPiano(p1, p2, p3); }

cPoint3D cPiano::UnitNormal() const { return cPoint3D(A, B, C).UnitVector(); }

int cPiano::VerticalKind() const {
    if (std::fabs(C) > 1e-6) return 0;
    // For A = 0, B = 1, C = 0 (a plane y = constant) this gives 1 + 2 + 0 = 3.
    return 1 + (std::fabs(A) < 1e-6 ? 2 : 0) + (std::fabs(B) < 1e-6 ? 1 : 0);
}

double cPiano::QuotaZ(double x, double y) const {
    if (VerticalKind() != 0) return 1e20;
    return (-D - A * x - B * y) / C;
}

cPoint3D cPiano::IntersectLine(const cPoint3D& P, const cPoint3D& Q) const {
    const cPoint3D n(A, B, C);
    const cPoint3D u = (Q - P).UnitVector();
    const double nu = n.Dot(u);
    // n is not normalised, so this threshold scales with norma; the crossing lies on the infinite
    // line, not only between P and Q.
    if (std::fabs(nu) < 1e-6) return {1e20, 1e20, 1e20};
    const double t = -(n.Dot(P) + D) / nu;
    return P + u * t;
}

cPoint3D cPiano::SlopeDirection() const {
    if (orizzontale) return {1, 0, 0};
    if (VerticalKind() != 0) return {0, 0, -1};
    const double l = std::sqrt(A * A + B * B);
    const double a = A / l, b = B / l;
    // (a, b) is one unit along (A, B), and its height change works out to -l / C. For example, z =
    // -x (A = 1, B = 0, C = 1) gives (1, 0, -1) / sqrt 2, which is downhill when C > 0.
    return cPoint3D(a, b, QuotaZ(a, b) - QuotaZ(0, 0)).UnitVector();
}

void cPiano::SetAxes() {
    normale = UnitNormal();
    asseX = primoLato ? (P2 - P1).UnitVector() : SlopeDirection();
    // asseX lies in the plane, so normal x asseX completes a right-handed frame (asseX, asseY,
    // normale).
    asseY = normale.Cross(asseX).UnitVector();
}

// 2 int32 + 5 doubles + 6 points of 3 doubles = 8 + 40 + 144 = 192 bytes, which is FileSize. The
// stored axes are kept as read, and SetAxes is not run again.
void cPiano::ReadFile(BinaryReader& r) {
    orizzontale = r.ReadInt32();
    primoLato = r.ReadInt32();
    A = r.ReadDouble();
    B = r.ReadDouble();
    C = r.ReadDouble();
    D = r.ReadDouble();
    norma = r.ReadDouble();
    for (cPoint3D* p : {&P1, &P2, &P3, &asseX, &asseY, &normale}) p->ReadFile(r);
}

void cPiano::WriteFile(BinaryWriter& w) const {
    w.WriteInt32(orizzontale);
    w.WriteInt32(primoLato);
    w.WriteDouble(A);
    w.WriteDouble(B);
    w.WriteDouble(C);
    w.WriteDouble(D);
    w.WriteDouble(norma);
    for (const cPoint3D* p : {&P1, &P2, &P3, &asseX, &asseY, &normale}) p->WriteFile(w);
}
