/*
 * Checks cPiano, a plane built from three points. The tests cover its equation coefficients A to
 * D, the horizontal flag and VerticalKind class, heights from QuotaZ, line intersection, and the
 * steepest-descent direction with the local axes. Horizontal, inclined, vertical and degenerate
 * planes are each traced to known values. A final test requires the file form to be exactly
 * FileSize bytes and to round-trip byte for byte.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Plane.h"

namespace {
void ExpectPoint3D(const cPoint3D& p, double x, double y, double z, double tol = 1e-12) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}
} // namespace

TEST(cPiano, HorizontalPlane) {
    // The plane z = 0 has height 0 everywhere. With no slope, SlopeDirection gives +x.
    cPiano p(cPoint3D(0, 0, 0), cPoint3D(1, 0, 0), cPoint3D(0, 1, 0));
    EXPECT_EQ(p.A, 0);
    EXPECT_EQ(p.B, 0);
    EXPECT_EQ(p.C, 1);
    EXPECT_EQ(p.D, 0);
    EXPECT_EQ(p.orizzontale, 1);
    EXPECT_EQ(p.VerticalKind(), 0);
    EXPECT_EQ(p.QuotaZ(7, -3), 0);
    ExpectPoint3D(p.SlopeDirection(), 1, 0, 0);
    ExpectPoint3D(p.normale, 0, 0, 1);
    ExpectPoint3D(p.asseY, 0, 1, 0);
}

TEST(cPiano, InclinedPlaneZEqualsX) {
    cPiano p = MakePiano(cPoint3D(0, 0, 0), cPoint3D(1, 0, 1), cPoint3D(0, 1, 0));
    EXPECT_EQ(p.orizzontale, 0);
    // Here z = x, so the height at (2, 5) is 2, whatever y is.
    EXPECT_DOUBLE_EQ(p.QuotaZ(2, 5), 2);
    ExpectPoint3D(p.IntersectLine(cPoint3D(3, 4, 0), cPoint3D(3, 4, -10)), 3, 4, 3);
    // A line at constant z = 5 parallel to the plane gives the 1e20 sentinel point.
    ExpectPoint3D(p.IntersectLine(cPoint3D(0, 0, 5), cPoint3D(0, 1, 5)), 1e20, 1e20, 1e20, 0);
    // Steepest descent goes towards -x and down at 45 degrees.
    const double h = std::sqrt(0.5);
    ExpectPoint3D(p.SlopeDirection(), -h, 0, -h);
    ExpectPoint3D(p.asseX, -h, 0, -h);
    // The local axes are orthonormal and right-handed.
    EXPECT_NEAR(p.asseX.Dot(p.normale), 0, 1e-12);
    EXPECT_NEAR(p.asseY.Dot(p.asseX), 0, 1e-12);
    ExpectPoint3D(p.normale.Cross(p.asseX), p.asseY.x, p.asseY.y, p.asseY.z);
    // norma is the length of the unscaled normal (-1, 0, 1) from the three points, which is sqrt
    // 2.
    EXPECT_DOUBLE_EQ(p.norma, std::sqrt(2.0));
}

TEST(cPiano, VerticalAndEmptyPlanes) {
    // The plane x = 0 is vertical: it has no single height (1e20), and its slope direction is
    // straight down.
    cPiano x0(cPoint3D(0, 0, 0), cPoint3D(0, 1, 0), cPoint3D(0, 0, 1));
    EXPECT_EQ(x0.VerticalKind(), 2);
    EXPECT_EQ(x0.QuotaZ(1, 1), 1e20);
    ExpectPoint3D(x0.SlopeDirection(), 0, 0, -1);
    cPiano y0(cPoint3D(0, 0, 0), cPoint3D(1, 0, 0), cPoint3D(0, 0, 1));
    EXPECT_EQ(y0.VerticalKind(), 3);
    cPiano oblique(cPoint3D(0, 0, 0), cPoint3D(1, 1, 0), cPoint3D(0, 0, 1));
    EXPECT_EQ(oblique.VerticalKind(), 1);
    // Three points on one line give no plane: the axes stay zero.
    cPiano line(cPoint3D(0, 0, 0), cPoint3D(1, 1, 1), cPoint3D(2, 2, 2));
    // Three collinear points give class 4, as does a default-built plane.
    EXPECT_EQ(line.VerticalKind(), 4);
    ExpectPoint3D(line.asseX, 0, 0, 0);
    cPiano empty;
    EXPECT_EQ(empty.orizzontale, 1);
    EXPECT_EQ(empty.primoLato, 0);
    EXPECT_EQ(empty.VerticalKind(), 4);
}

TEST(cPiano, FileFormIs192Bytes) {
    cPiano p(cPoint3D(0, 0, 1), cPoint3D(1, 0, 2), cPoint3D(0, 1, 1.5));
    BinaryWriter w;
    p.WriteFile(w);
    ASSERT_EQ(w.Size(), cPiano::FileSize);
    EXPECT_EQ(w.Size(), 192u);
    BinaryReader r(w.Bytes());
    cPiano back;
    back.ReadFile(r);
    EXPECT_TRUE(r.AtEnd());
    BinaryWriter w2;
    back.WriteFile(w2);
    EXPECT_EQ(w2.Bytes(), w.Bytes());
    // The reread plane writes identical bytes and gives the same height.
    EXPECT_DOUBLE_EQ(back.QuotaZ(2, 2), p.QuotaZ(2, 2));
}
