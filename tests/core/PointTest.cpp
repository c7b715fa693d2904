/*
 * Checks the point types and the containers and helpers built on them. The tests cover cPointR
 * arithmetic, its coincidence tolerance and rounding to integer TPoint, the C-style comparators,
 * array allocators, cPoint3D and cMatrix3x3 algebra, and the LPointR list. For the list they cover
 * finding, adding, inserting and deleting points and its file form. The drawing helpers are
 * checked by recording what they emit on a RecordingDevice, and the Lista file form by writing to
 * a BinaryWriter and reading back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "core/Lista.h"
#include "core/Point.h"
#include "support/FakeSinks.h"
#include "support/RecordingDevice.h"

namespace {
void ExpectPoint(const cPointR& p, double x, double y, double tol = 1e-12) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

// Builds five points (i, 10 i) for i = 0 to 4.
LPointR Five() {
    LPointR l;
    for (int i = 0; i < 5; ++i) l.AddXY(i, 10.0 * i);
    return l;
}
} // namespace

TEST(cPointR, ArithmeticAndVectorOperations) {
    cPointR a(3, 4), b(1, -2);
    ExpectPoint(a + b, 4, 2);
    ExpectPoint(a - b, 2, 6);
    ExpectPoint(a * 2, 6, 8);
    ExpectPoint(a / 2, 1.5, 2);
    ExpectPoint(MidPoint(a, b), 2, 1);
    EXPECT_DOUBLE_EQ(a.Length(), 5);
    EXPECT_DOUBLE_EQ(a.SquaredLength(), 25);
    EXPECT_DOUBLE_EQ(a.Dot(b), -5);
    // b turns clockwise from a: negative cross product.
    EXPECT_DOUBLE_EQ(a.Cross(b), -10);
    EXPECT_GT(cPointR(1, 0).Cross(cPointR(0, 1)), 0);
    ExpectPoint(a.UnitVector(), 0.6, 0.8);
    // The right-hand normal of (1, 0) points down.
    ExpectPoint(cPointR(2, 0).UnitNormal(), 0, -1);
    ExpectPoint(a.Min(b), 1, -2);
    ExpectPoint(a.Max(b), 3, 4);
    ExpectPoint(b.Abs(), 1, 2);
    cPointR c = a;
    c.SwapXY();
    ExpectPoint(c, 4, 3);
    c += b;
    c -= cPointR(1, 1);
    c *= 2;
    c /= 4;
    // Trace: (4,3) + (1,-2) = (5,1); minus (1,1) gives (4,0); times 2 gives (8,0); divided by 4
    // gives (2,0).
    ExpectPoint(c, 2, 0);
    ExpectPoint(cPointR(7), 7, 7);
    ExpectPoint(MakePointRFromInt(-3, 9), -3, 9);
    // Drops z and scales x and y by 2.
    ExpectPoint(MakePointRFrom3DScaled(cPoint3D(1, 2, 3), 2), 2, 4);
}

TEST(cPointR, CoincidenceIsADistanceBelow1e8) {
    // Coincidence holds below a distance between 0.5e-8 and 2e-8.
    EXPECT_TRUE(cPointR(1, 1).Coincides(cPointR(1 + 0.5e-8, 1)));
    EXPECT_FALSE(cPointR(1, 1).Coincides(cPointR(1 + 2e-8, 1)));
}

TEST(cPointR, ToTPointRoundsHalvesUpAndSaturates) {
    struct Case { double x, y, s; int32_t ex, ey; };
    // Halves round towards +infinity: -1.5 gives -1 and 2.5 gives 3. Scale 100 turns 1.234 into
    // 123. Values beyond int32 saturate to its limits.
    const Case cases[] = {
        {1.5, -1.5, 1.0, 2, -1}, {0.49, -0.5, 1.0, 0, 0}, {1.234, 5.678, 100.0, 123, 568},
        {-2.5, 2.5, 1.0, -2, 3}, {1e20, -1e20, 100.0, 2147483647, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        TPoint p = cPointR(c.x, c.y).ToTPoint(c.s);
        EXPECT_EQ(p.x, c.ex) << c.x;
        EXPECT_EQ(p.y, c.ey) << c.y;
    }
}

TEST(cPointR, ComparatorsGiveAStrictWeakOrdering) {
    cPointR a(1, 2), b(1, 2), c(1, 3), d(0, 5);
    // The comparators return -1, 0 or 1. XY compares x first and YX compares y first, so (0,5)
    // precedes (1,2) in the first order and follows it in the second.
    EXPECT_EQ(ComparePointRByX(&a, &b), 0);
    EXPECT_EQ(ComparePointRByXY(&a, &b), 0);
    EXPECT_EQ(ComparePointRByXY(&a, &c), -1);
    EXPECT_EQ(ComparePointRByXY(&c, &a), 1);
    EXPECT_EQ(ComparePointRByXY(&d, &a), -1);
    EXPECT_EQ(ComparePointRByYX(&d, &a), 1);
    EXPECT_EQ(ComparePointRByY(&c, &a), 1);

    // qsort with many equal keys keeps the full order on both keys.
    std::vector<cPointR> v;
    // x = i % 3 and y = 7 i % 5 give many equal keys, which tests that ties still order on the
    // second key.
    for (int i = 0; i < 200; ++i) v.emplace_back(i % 3, (i * 7) % 5);
    std::qsort(v.data(), v.size(), sizeof(cPointR), ComparePointRByXY);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), [](const cPointR& p, const cPointR& q) {
        return ComparePointRByXY(&p, &q) < 0;
    }));
    EXPECT_EQ(v.front().x, 0);
    EXPECT_EQ(v.front().y, 0);
    EXPECT_EQ(v.back().x, 2);
    EXPECT_EQ(v.back().y, 4);
}

TEST(cPointR, NewPointRArrayCopiesAndScales) {
    // A zero count gives null. A null source gives a zeroed array whatever the scale, and a source
    // is copied scaled. The test frees each array with std::free.
    EXPECT_EQ(NewPointRArray(0, nullptr, 1.0), nullptr);
    cPointR src[2] = {{1, 2}, {3, 4}};
    cPointR* z = NewPointRArray(2, nullptr, 5.0);
    ExpectPoint(z[1], 0, 0);
    cPointR* s = NewPointRArray(2, src, 2.0);
    ExpectPoint(s[1], 6, 8);
    std::free(z);
    std::free(s);
    cPoint3D src3[1] = {{1, 2, 3}};
    cPoint3D* t = NewPoint3DArray(1, src3);
    EXPECT_EQ(t[0].z, 3);
    std::free(t);
}

TEST(cPoint3D, VectorOperations) {
    cPoint3D a(1, 2, 3), b(4, 5, 6);
    cPoint3D c = a.Cross(b);
    EXPECT_EQ(c.x, -3);
    EXPECT_EQ(c.y, 6);
    EXPECT_EQ(c.z, -3);
    EXPECT_EQ(a.Dot(b), 32);
    EXPECT_EQ(a.MulComponents(b).z, 18);
    EXPECT_DOUBLE_EQ(cPoint3D(2, 3, 6).Length(), 7);
    EXPECT_DOUBLE_EQ(cPoint3D(0, 0, 4).UnitVector().z, 1);
    // operator[] returns a writable component, so index 1 sets y.
    a[1] = 9;
    EXPECT_EQ(a.y, 9);
    EXPECT_EQ((a - b).x, -3);
    a += b;
    a *= 2;
    // (1,9,3) + (4,5,6) = (5,14,9), and doubling it gives z = 18.
    EXPECT_EQ(a.z, 18);
}

TEST(cMatrix3x3, DeterminantInverseAndProduct) {
    cMatrix3x3 id = MakeMatrix3x3({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    cMatrix3x3 inv = id.Inverse();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(inv.row[i][j], i == j ? 1.0 : 0.0);

    // Two equal rows give determinant 0, and Inverse returns the zero matrix.
    cMatrix3x3 singular = MakeMatrix3x3({1, 2, 3}, {1, 2, 3}, {0, 1, 4});
    EXPECT_EQ(singular.Determinant(), 0.0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(singular.Inverse().row[i][j], 0.0);

    // A general matrix times its inverse is the identity.
    cMatrix3x3 m = MakeMatrix3x3({2, -1, 0}, {1, 3, 2}, {0, 1, 4});
    // Expansion along the first row: 2 * (3*4 - 2*1) + 1 * (1*4 - 2*0) = 24.
    EXPECT_DOUBLE_EQ(m.Determinant(), 2 * (12 - 2) + 1 * (4 - 0));
    cMatrix3x3 mi = m.Inverse();
    // Checks m * (m^-1 e_j) = e_j column by column.
    for (int j = 0; j < 3; ++j) {
        cPoint3D e;
        e[j] = 1;
        cPoint3D col = m.MulVector(mi.MulVector(e));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(col[i], i == j ? 1.0 : 0.0, 1e-14);
    }
}

TEST(LPointR, FindExactScansFromBothEndsFromStart) {
    LPointR one;
    // The last argument is the start index. Tolerance 0 still accepts points within the
    // coincidence distance.
    EXPECT_EQ(one.Find(cPointR(0, 0), 0.0, 0), -1);
    one.AddXY(1, 1);
    EXPECT_EQ(one.Find(cPointR(1, 1 + 0.5e-8), 0.0, 0), 0);

    LPointR l = Five();
    EXPECT_EQ(l.Find(cPointR(1, 10), 0.0, 2), -1); // before start
    EXPECT_EQ(l.Find(cPointR(3, 30), 0.0, 2), 3);
    EXPECT_EQ(l.Find(cPointR(4, 40), 0.0, 2), 4);
    // Duplicates: the end scanned first wins (index 5 is met on the first step).
    l.AddXY(0, 0);
    EXPECT_EQ(l.Find(cPointR(0, 0), 0.0, 0), 0);
    EXPECT_EQ(l.Find(cPointR(0, 0), 0.0, 1), 5);
}

TEST(LPointR, FindWithToleranceIsTheNearestWithinIt) {
    LPointR l = Five();
    // The point (2.5, 20) lies 0.5 from index 2, so tolerance 1 finds it and 0.4 does not.
    EXPECT_EQ(l.Find(cPointR(2.5, 20), 1.0, 3), 2); // start unused, first of equal distances
    EXPECT_EQ(l.Find(cPointR(2.5, 20), 0.4, 0), -1);
    EXPECT_EQ(l.Find(cPointR(1e6, 0), 1e9, 0), -1); // farther than 1e5 from all: never found
}

TEST(LPointR, AddUniqueAndFindNearest) {
    LPointR l = Five();
    int added = 9;
    // With the second argument 1, a point already present returns its index and sets added to 0.
    // With 0 the same point returns -1, and the list stays at five points.
    EXPECT_EQ(l.AddUnique(cPointR(2, 20), 1, &added), 2);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(l.AddUnique(cPointR(2, 20), 0, &added), -1);
    EXPECT_EQ(l.Count(), 5);
    EXPECT_EQ(l.AddUnique(cPointR(7, 7), 1, &added), 5);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(l.AddUnique(cPointR(8, 8), 0, &added), 7);

    LPointR m;
    // An empty list returns -1.
    EXPECT_EQ(m.FindNearest(cPointR(0, 0)), -1);
    m.AddXY(1, 0);
    m.AddXY(-1, 0);
    m.AddXY(0, 3);
    EXPECT_EQ(m.FindNearest(cPointR(0, 0)), 0); // tie: lower index
    double one = 1.0, less = 0.9999;
    // The distance limit is inclusive: exactly 1 is accepted and 0.9999 is not.
    EXPECT_EQ(m.FindNearest(cPointR(0, 0), &one), 0);
    EXPECT_EQ(m.FindNearest(cPointR(0, 0), &less), -1);
    // The nearest point (0, 3) is 1.0001 away, which is past the limit.
    EXPECT_EQ(m.FindNearest(cPointR(0, 4.0001), &one), -1);
}

TEST(LPointR, InsertDeleteMaxXYAndCopies) {
    LPointR l;
    // Insert returns the new count. An index past the end appends, and index 0 prepends.
    EXPECT_EQ(l.Insert(3, cPointR(1, 1)), 1);
    EXPECT_EQ(l.Insert(0, cPointR(0, 5)), 2);
    EXPECT_EQ(l.Insert(2, cPointR(9, 0)), 3); // at count: appends
    ExpectPoint(l[0], 0, 5);
    ExpectPoint(l[2], 9, 0);
    // The argument is the first index scanned. From index 1 only (1,1) and (9,0) count, giving
    // (9,1). Starting past the end gives -1e20 in both coordinates.
    ExpectPoint(l.MaxXY(0), 9, 5);
    ExpectPoint(l.MaxXY(1), 9, 1);
    ExpectPoint(l.MaxXY(3), -1e20, -1e20);
    ExpectPoint(LPointR().MaxXY(0), -1e20, -1e20);

    // The copy is deep, so changing it leaves l unchanged.
    LPointR copy(l);
    copy[0].x = 100;
    EXPECT_EQ(l[0].x, 0);
    copy = l;
    EXPECT_EQ(copy.Count(), 3);

    // Delete returns the remaining count, and an index out of range changes nothing.
    EXPECT_EQ(l.Delete(0), 2);
    ExpectPoint(l[0], 1, 1);
    EXPECT_EQ(l.Delete(5), 2);
    EXPECT_EQ(l.Delete(1), 1);
    EXPECT_EQ(l.Delete(0), 0);
    EXPECT_TRUE(l.IsEmpty());
    // An empty list exposes no storage: Data and Get return null.
    EXPECT_EQ(l.Data(), nullptr);
    EXPECT_EQ(l.Get(0), nullptr);
    EXPECT_EQ(l.Delete(0), 0);
    EXPECT_EQ(LPointR(3).Count(), 3);
}

TEST(LPointR, FileFormRoundTripAndTruncation) {
    LPointR l;
    l.AddXY(1.25, -2);
    l.AddXY(1e20, 3);
    BinaryWriter w;
    // The form is a 4-byte count followed by two doubles per point, which is 4 + 2 * 16 bytes.
    EXPECT_EQ(l.Write(w), 1);
    ASSERT_EQ(w.Size(), 4u + 32u);
    BinaryReader r(w.Bytes());
    LPointR back(7);
    // Reading replaces the seven points that back started with.
    back.Read(r);
    ASSERT_EQ(back.Count(), 2);
    ExpectPoint(back[0], 1.25, -2, 0);
    ExpectPoint(back[1], 1e20, 3, 0);
    EXPECT_TRUE(r.AtEnd());

    BinaryWriter we;
    LPointR().Write(we);
    // An empty list writes just a zero count.
    EXPECT_EQ(we.Bytes(), std::vector<uint8_t>(4, 0));

    // A count that the file cannot hold is refused and leaves the list empty.
    std::vector<uint8_t> bytes = w.Bytes();
    bytes.resize(bytes.size() - 1);
    BinaryReader rt(bytes);
    EXPECT_THROW(back.Read(rt), ReadError);
    EXPECT_TRUE(back.IsEmpty());
}

TEST(DrawDevice, WorldPointHelpersConvertAtTheScale) {
    RecordingDevice dev;
    // Coordinates are scaled, then rounded half up. (0.5, 1) * 3 = (1.5, 3) gives (2, 3), and
    // (-1.5, 6) gives (-1, 6).
    dev.LineR(cPointR(0.5, 1), cPointR(-0.5, 2), 3.0);
    cPointR pts[3] = {{0, 0}, {1.5, -1.5}, {2, 2}};
    dev.PolygonR(pts, 3, 1.0);
    // A count of 1 draws two points, so PolylineR counts segments. A negative count draws nothing.
    dev.PolylineR(pts, 1, 2.0);
    dev.PolylineR(pts, -1, 2.0); // nothing to draw
    ASSERT_EQ(dev.shapes.size(), 3u);
    EXPECT_EQ(dev.shapes[0].kind, RecordedShape::Line);
    EXPECT_EQ(dev.shapes[0].points, (std::vector<TPoint>{{2, 3}, {-1, 6}}));
    EXPECT_EQ(dev.shapes[1].kind, RecordedShape::Polygon);
    EXPECT_EQ(dev.shapes[1].points, (std::vector<TPoint>{{0, 0}, {2, -1}, {2, 2}}));
    EXPECT_EQ(dev.shapes[2].kind, RecordedShape::Polyline);
    EXPECT_EQ(dev.shapes[2].points, (std::vector<TPoint>{{0, 0}, {3, -3}}));
}

TEST(cPoint3D, ListOfPointsInTheFile) {
    Lista<cPoint3D> l;
    l.Add(cPoint3D(1, -2, 3.5));
    l.Add(cPoint3D(0, 0, -1e-300));
    BinaryWriter w;
    l.Write(w);
    // Each cPoint3D takes three doubles (24 bytes) after the 4-byte count, and -1e-300 comes back
    // exactly.
    ASSERT_EQ(w.Size(), 4u + 2 * 24u);
    BinaryReader r(w.Bytes());
    Lista<cPoint3D> back;
    back.Read(r);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[0].y, -2);
    EXPECT_EQ(back[1].z, -1e-300);
}
