#pragma once
// cPiano: the plane A x + B y + C z + D = 0 through three points (z upwards),
// with its local axes; the interface planes of the strata and the water
// surface. 1e20 stands for no value.
#include <cstdint>

#include "core/BinaryIO.h"
#include "core/Point.h"

class cPiano {
public:
    int32_t orizzontale = 1; // the three points have the same z within 1e-8
    int32_t primoLato = 0;   // 1: the x axis runs along P1 -> P2; 0: along the steepest slope
    double A = 0, B = 0, C = 0, D = 0;
    double norma = 0; // length of (A, B, C)
    cPoint3D P1, P2, P3;
    cPoint3D asseX, asseY, normale; // unit local axes, zero until computed

    cPiano() = default;
    cPiano(const cPoint3D& p1, const cPoint3D& p2, const cPoint3D& p3);

    cPoint3D UnitNormal() const;
    // Elevation at (x, y); 1e20 for a vertical plane.
    double QuotaZ(double x, double y) const;
    // Where the line P Q meets the plane; (1e20, 1e20, 1e20) when parallel.
    cPoint3D IntersectLine(const cPoint3D& P, const cPoint3D& Q) const;
    // 0 not vertical; 1 vertical and oblique, 2 x = constant, 3 y = constant,
    // 4 no plane (A, B, C all 0).
    int VerticalKind() const;
    // The unit vector of steepest descent: (1, 0, 0) for a horizontal plane,
    // (0, 0, -1) for a vertical one.
    cPoint3D SlopeDirection() const;
    void SetAxes();

    // File form (the record image kept by the strata and the water table):
    // int32 horizontal flag, int32 first-edge flag, A, B, C, D, norm, the three
    // points and the three axes, all doubles.
    static constexpr size_t FileSize = 192;
    void ReadFile(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const;
};

cPiano MakePiano(const cPoint3D& p1, const cPoint3D& p2, const cPoint3D& p3);
