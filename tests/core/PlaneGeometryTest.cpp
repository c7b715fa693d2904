/*
 * Checks the free plane-geometry routines against small figures worked out by hand. The areas
 * covered are local frames of a segment, side-of-line tests, line and segment intersections,
 * point-array clean-up and sorting, polygon area and centroid, clipping, moment integrals and
 * section properties, and line crossings, chords and nearest edges. Each test builds fixed points,
 * calls one family of routines and compares the results to hand-derived values. kSquare is shared
 * by the clipping, crossing and edge tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/PlaneGeometry.h"
#include "support/FakeSinks.h"

namespace {
// Compares each coordinate on its own within tol, so a failure names the coordinate that is off.
void ExpectPoint(const cPointR& p, double x, double y, double tol = 1e-12) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}
// Counter-clockwise 2 x 2 square. Edge i runs from vertex i to vertex i + 1, so edge 1 lies on x =
// 2 and edge 3 lies on x = 0.
const cPointR kSquare[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
} // namespace

TEST(PlaneGeometry, FramesAndSides) {
    const cPointR A(0, 0), B(2, 0);
    // The frame has its origin at A and its x axis along AB. Because AB points along global +x,
    // (1, 1) maps to itself, and GlobalCoordinates must undo the mapping.
    cPointR l = LocalCoordinates(A, B, cPointR(1, 1));
    ExpectPoint(l, 1, 1);
    ExpectPoint(GlobalCoordinates(A, B, l), 1, 1);
    // The frame runs along +y from (1, 1), with local y being local x turned counter-clockwise.
    // (0, 2) lies 1 unit along the axis and 1 unit to its left, giving (1, 1); the next line maps
    // it back.
    ExpectPoint(LocalCoordinates(cPointR(1, 1), cPointR(1, 3), cPointR(0, 2)), 1, 1);
    ExpectPoint(GlobalCoordinates(cPointR(1, 1), cPointR(1, 3), cPointR(1, 1)), 0, 2);
    // An offset of 1e-10 reads as exactly 0, so tiny values count as on the line. With this
    // unit-length base the result is otherwise the signed offset, positive on the left.
    EXPECT_EQ(SideOfLine(A, cPointR(1, 0), cPointR(0.5, 1e-10)), 0.0);
    EXPECT_EQ(SideOfLine(A, cPointR(1, 0), cPointR(0, 1)), 1.0);
    EXPECT_EQ(SideOfLine(A, cPointR(1, 0), cPointR(0, -3)), -3.0);
    cPointR p1, p2;
    // Shifts AB by 1.5 to its left, which is +y for AB along +x, and returns both shifted ends.
    ParallelSegment(A, B, 1.5, p1, p2);
    ExpectPoint(p1, 0, 1.5);
    ExpectPoint(p2, 2, 1.5);
}

TEST(PlaneGeometry, PointOnSegment) {
    const cPointR A(0, 0), B(2, 0);
    struct Case { double x, y; bool on, onAbs; };
    // The two predicates differ in the perpendicular tolerance probed here. An offset of 1e-8
    // passes only the Abs form and 1e-5 passes neither. Overshooting an end by 1e-12 passes both,
    // while 1e-3 fails both.
    const Case cases[] = {
        {1, 0, true, true}, {0, 0, true, true}, {2, 0, true, true}, {2 + 1e-12, 0, true, true},
        {2.001, 0, false, false}, {-0.001, 0, false, false}, {1, 1e-8, false, true}, {1, 1e-5, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointOnSegment(A, B, cPointR(c.x, c.y)), c.on) << c.x << "," << c.y;
        EXPECT_EQ(PointOnSegmentAbs(A, B, cPointR(c.x, c.y)), c.onAbs) << c.x << "," << c.y;
    }
    // A zero-length segment is no segment, so even its own end point is not on it.
    EXPECT_FALSE(PointOnSegmentAbs(A, A, A));
}

TEST(PlaneGeometry, LineIntersection) {
    cPointR P(-7, -7);
    // The lines y = x and y = x + 1 are parallel. P keeps its -7 sentinel, so the out point is
    // written only when there is a crossing.
    EXPECT_FALSE(LineIntersection(0, 0, 1, 1, 0, 1, 1, 2, P));
    ExpectPoint(P, -7, -7);
    EXPECT_TRUE(LineIntersection(0, 0, 2, 2, 0, 2, 2, 0, P));
    ExpectPoint(P, 1, 1);
}

TEST(PlaneGeometry, SegmentIntersectionClasses) {
    struct Case { cPointR p3, p4; int cls; double x, y; };
    // cls is a bit set: 1 when the crossing lies on P1P2 and 2 when it lies on the second segment,
    // so 3 means both. X is the crossing of the two lines and is filled even for class 0.
    const Case cases[] = {
        {{1, -1}, {1, 1}, 3, 1, 0},   // on both
        {{3, -1}, {3, 1}, 2, 3, 0},   // on the second only
        {{1, 1}, {1, 2}, 1, 1, 0},    // on the first only
        {{5, 1}, {5, 2}, 0, 5, 0},    // on neither
        {{2, 0}, {2, 1}, 3, 2, 0},    // the shared end counts for both
        {{2.0004, -1}, {2.0004, 1}, 3, 2.0004, 0}, // within the first's 1e-3 resolution
        {{2.002, -1}, {2.002, 1}, 2, 2.002, 0},
    };
    const cPointR P1(0, 0), P2(2, 0);
    for (const Case& c : cases) {
        cPointR X;
        EXPECT_EQ(SegmentIntersection(P1, P2, c.p3, c.p4, X), c.cls) << c.p3.x << "," << c.p3.y;
        ExpectPoint(X, c.x, c.y);
    }
    cPointR X;
    // Parallel to P1P2, so the class is 0 and there is no crossing point to check.
    EXPECT_EQ(SegmentIntersection(P1, P2, cPointR(0, 1), cPointR(2, 1), X), 0);
}

TEST(PlaneGeometry, PointArraysSearchSortAndCleanUp) {
    std::vector<cPointR> p = {{0, 0}, {1, 0}, {0, 0.000001}};
    std::vector<double> v = {3, 4, 2};
    // (0, 0) and (0, 1e-6) count as duplicates. The earlier one is dropped and v is compacted in
    // step, so each value stays with its point.
    EXPECT_EQ(RemoveDuplicatePoints(p.data(), 3, v.data()), 2);
    ExpectPoint(p[0], 1, 0);
    ExpectPoint(p[1], 0, 0.000001);
    EXPECT_EQ(v[0], 4);
    EXPECT_EQ(v[1], 2);

    std::vector<cPointR> q = {{0, 0}, {0.0005, 1}, {1, 1}, {1.0002, 5}, {1.0004, 6}, {3, 0}};
    std::vector<int> ids = {0, 1, 2, 3, 4, 5};
    // Each run of close x values keeps only its last member, and ids is compacted alongside. The x
    // values 0 and 0.0005 keep id 1, the chain 1, 1.0002, 1.0004 keeps id 4, and x = 3 stands
    // alone.
    EXPECT_EQ(RemoveCloseNeighbours(q.data(), 6, 0, 0.001, ids.data()), 3);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], 4);
    EXPECT_EQ(ids[2], 5);

    std::vector<cPointR> s = {{2, 1}, {1, 5}, {2, 0}, {1, -1}};
    // Matching allows a small tolerance: a y offset of 5e-7 still finds index 1, while 2e-6 finds
    // nothing (-1).
    EXPECT_EQ(FindPointInArray(4, s.data(), cPointR(1, 5 + 5e-7)), 1);
    EXPECT_EQ(FindPointIndex(cPointR(1, 5 + 2e-6), 4, s.data()), -1);
    EXPECT_EQ(MaxPointCoord(s.data(), 4, 1), 5);
    EXPECT_EQ(MinPointCoord(s.data(), 4, 0), 1);
    // An empty array returns 1e20, so callers must read that value as no point.
    EXPECT_EQ(MinPointCoord(s.data(), 0, 0), 1e20);
    // The last argument picks the primary key. With 0 the order is (1,-1), (1,5), (2,0), (2,1);
    // with 1 it is (1,-1), (2,0), (2,1), (1,5).
    SortPointsXY(s.data(), 4, 0);
    ExpectPoint(s[0], 1, -1);
    ExpectPoint(s[3], 2, 1);
    SortPointsXY(s.data(), 4, 1);
    ExpectPoint(s[0], 1, -1);
    ExpectPoint(s[3], 1, 5);
    // Only x is checked, since points with equal x may end up in either order.
    SortPointsByCoord(s.data(), 4, 0);
    EXPECT_EQ(s[0].x, 1);
    EXPECT_EQ(s[3].x, 2);
}

TEST(PlaneGeometry, AreaCentroidAndClipping) {
    const cPointR unit[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const cPointR unitCw[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    cPointR g;
    // The sign follows the winding: counter-clockwise gives +1 and clockwise gives -1.
    EXPECT_DOUBLE_EQ(PolygonAreaCentroid(unit, 4, &g), 1);
    ExpectPoint(g, 0.5, 0.5);
    EXPECT_DOUBLE_EQ(PolygonAreaCentroid(unitCw, 4, &g), -1);
    const cPointR flat[] = {{0, 0}, {1, 0}, {2, 0}};
    // Collinear vertices give zero area, and the centroid is set to the origin instead of dividing
    // by zero.
    EXPECT_EQ(PolygonAreaCentroid(flat, 3, &g), 0);
    ExpectPoint(g, 0, 0);

    cPointR out[8];
    // The kept side is left of (1,0) to (1,2), which heads +y, so it is x <= 1. The output starts
    // from the first kept source vertex.
    const int k = ClipPolygonLeft(4, kSquare, cPointR(1, 0), cPointR(1, 2), out);
    ASSERT_EQ(k, 4);
    ExpectPoint(out[0], 0, 0);
    ExpectPoint(out[1], 1, 0);
    ExpectPoint(out[2], 1, 2);
    ExpectPoint(out[3], 0, 2);
    EXPECT_DOUBLE_EQ(AreaLeftOfLine(4, kSquare, cPointR(1, 0), cPointR(1, 2), &g), 2);
    ExpectPoint(g, 0.5, 1);
    // A diagonal keeps the triangle on its left; a line beyond keeps all or nothing.
    EXPECT_DOUBLE_EQ(AreaLeftOfLine(4, kSquare, cPointR(0, 0), cPointR(2, 2)), 2);
    // The line x = 5 heading up has the whole square on its left; reversed, it keeps nothing.
    EXPECT_DOUBLE_EQ(AreaLeftOfLine(4, kSquare, cPointR(5, 0), cPointR(5, 1)), 4);
    EXPECT_DOUBLE_EQ(AreaLeftOfLine(4, kSquare, cPointR(5, 1), cPointR(5, 0)), 0);
}

TEST(PlaneGeometry, MomentIntegralsOfARectangle) {
    const cPointR r[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    IntegraliPoligono i;
    EXPECT_DOUBLE_EQ(PolygonMomentIntegrals(r, 4, &i), 8);
    // Closed forms over [0, a] x [0, b], a = 4, b = 2.
    EXPECT_DOUBLE_EQ(i.x, 16);
    EXPECT_DOUBLE_EQ(i.y, 8);
    EXPECT_DOUBLE_EQ(i.xx, 128.0 / 3);
    EXPECT_DOUBLE_EQ(i.yy, 32.0 / 3);
    EXPECT_DOUBLE_EQ(i.xy, 16);
    // Closed forms: xxx = a^4 b / 4 = 256 * 2 / 4 = 128, and xxy = a^3 b^2 / 6 = 64 * 4 / 6.
    EXPECT_DOUBLE_EQ(i.xxx, 128);
    EXPECT_DOUBLE_EQ(i.yyy, 16);
    EXPECT_DOUBLE_EQ(i.xyy, 64.0 / 3);
    EXPECT_DOUBLE_EQ(i.xxy, 128.0 / 3);
}

TEST(PlaneGeometry, SectionPropertiesWithAHole) {
    PROPRIETA_SEZIONE p;
    const cPointR rect[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    const cPointR* one[] = {rect};
    const int n4[] = {4, 4};
    // intXX and intYY are centroidal second moments: a^3 b / 12 = 64 * 2 / 12 for x. intX and intY
    // remain first moments about the origin (a^2 b / 2 = 16).
    ProprietaPoligoni(p, 1, one, n4);
    EXPECT_DOUBLE_EQ(p.area, 8);
    EXPECT_DOUBLE_EQ(p.xg, 2);
    EXPECT_DOUBLE_EQ(p.yg, 1);
    EXPECT_NEAR(p.intXX, 4.0 * 4 * 4 * 2 / 12, 1e-12);
    EXPECT_NEAR(p.intYY, 2.0 * 2 * 2 * 4 / 12, 1e-12);
    EXPECT_NEAR(p.intXY, 0, 1e-12);
    EXPECT_DOUBLE_EQ(p.intX, 16);
    EXPECT_DOUBLE_EQ(p.intY, 8);
    EXPECT_EQ(p.areaFerri, 0);

    // A 4 x 4 square with a clockwise 2 x 2 hole in the middle.
    const cPointR outer[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const cPointR hole[] = {{1, 1}, {1, 3}, {3, 3}, {3, 1}};
    const cPointR* two[] = {outer, hole};
    // The clockwise hole subtracts: area 16 - 4 = 12. intXX is 4^3 * 4 / 12 minus 2^3 * 2 / 12,
    // and the centroid stays at the common centre.
    ProprietaPoligoni(p, 2, two, n4);
    EXPECT_DOUBLE_EQ(p.area, 12);
    EXPECT_DOUBLE_EQ(p.xg, 2);
    EXPECT_DOUBLE_EQ(p.yg, 2);
    EXPECT_NEAR(p.intXX, (256.0 - 16.0) / 12, 1e-12);

    // With no polygons and null arrays, the properties come back as zero.
    ProprietaPoligoni(p, 0, nullptr, nullptr);
    EXPECT_EQ(p.area, 0);
    EXPECT_EQ(p.xg, 0);
}

TEST(PlaneGeometry, CrossingsAndChords) {
    cPointR pts[4];
    int edges[4];
    // The horizontal line y = 1 crosses the edges 1 and 3.
    EXPECT_EQ(LinePolygonCrossings(cPointR(0.5, 1), cPointR(1.5, 1), kSquare, 4, pts, edges, 0), 2);
    EXPECT_EQ(edges[0], 1);
    EXPECT_EQ(edges[1], 3);
    // Only as a segment: no crossing.
    EXPECT_EQ(LinePolygonCrossings(cPointR(0.5, 1), cPointR(1.5, 1), kSquare, 4, nullptr, nullptr, 1), 0);

    cPointR E1, E2;
    int e1 = 9, e2 = 9;
    // E1 is the exit behind the first point and E2 the one ahead, following the direction from the
    // first point to the second. e1 and e2 name the edges hit.
    ASSERT_TRUE(ChordInPolygon(cPointR(0.5, 1), cPointR(1.5, 1), kSquare, 4, E1, E2, &e1, &e2, 0, 1));
    ExpectPoint(E1, 0, 1);
    ExpectPoint(E2, 2, 1);
    EXPECT_EQ(e1, 3);
    EXPECT_EQ(e2, 1);
    // Reversed direction: the chord runs the other way.
    ASSERT_TRUE(ChordInPolygon(cPointR(1.5, 1), cPointR(0.5, 1), kSquare, 4, E1, E2, &e1, &e2, 0, 0));
    ExpectPoint(E1, 2, 1);
    EXPECT_EQ(e1, 1);
    // A line that misses the polygon.
    EXPECT_FALSE(ChordInPolygon(cPointR(0, 5), cPointR(1, 5), kSquare, 4, E1, E2, &e1, &e2, 0, 1));
    // When the line misses, the edge outs are set to -1.
    EXPECT_EQ(e1, -1);

    // The chord of the L-shape at y = 1.5 is the stretch inside the upper arm.
    const cPointR L[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    ASSERT_TRUE(ChordInPolygon(cPointR(0.2, 1.5), cPointR(0.4, 1.5), L, 6, E1, E2, &e1, &e2, 0, 1));
    ExpectPoint(E1, 0, 1.5);
    ExpectPoint(E2, 1, 1.5);
    // Edge 5 runs from (0, 2) back to (0, 0), and edge 3 is the inner side x = 1 of the upper arm.
    EXPECT_EQ(e1, 5);
    EXPECT_EQ(e2, 3);
}

TEST(PlaneGeometry, NearestPolygonEdge) {
    double d = 0;
    // Returns the index of the nearest edge and writes its distance through d.
    EXPECT_EQ(NearestPolygonEdge(kSquare, 4, cPointR(1.8, 1), &d), 1);
    EXPECT_NEAR(d, 0.2, 1e-12);
    EXPECT_EQ(NearestPolygonEdge(kSquare, 4, cPointR(1, 1), &d), 0); // ties: the first
    // (3, 3) lies outside the square and gives -1, with d set to 1e20.
    EXPECT_EQ(NearestPolygonEdge(kSquare, 4, cPointR(3, 3), &d), -1);
    EXPECT_EQ(d, 1e20);
}
