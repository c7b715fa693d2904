/*
 * Checks cPolilinea, an open chain of points, and cRegione, a set of cPoligono members measured
 * together. The polyline tests cover point admission, search, insertion, segment intersection and
 * drawing. The region tests cover adding members, area, centroid, second moments, the 3 x 3
 * property matrix, and how a bad index is reported through a ScriptedMessageSink. Expected values
 * are worked from squares and rectangles with integer corners.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/PolygonRegion.h"
#include "core/Polyline.h"
#include "support/FakeSinks.h"
#include "support/RecordingDevice.h"

namespace {
constexpr double kEps = 1e-12;
cPoligono Square(double x0, double y0, double x1, double y1) { return cPoligono(cPointR(x0, y0), cPointR(x1, y1)); }
} // namespace

TEST(Polilinea, AddPointRefusesRepeatsAndBackwardX) {
    cPolilinea p;
    // AddPoint returns the new count, or 0 when it refuses the point; with the flag 1, x must not
    // fall below the last x when compared at thousandths.
    EXPECT_EQ(p.AddPoint(cPointR(0, 0), 1), 1);
    EXPECT_EQ(p.AddPoint(cPointR(1.0, 5), 1), 2);
    EXPECT_EQ(p.AddPoint(cPointR(0.9996, 6), 1), 3); // same thousandths as 1.0
    EXPECT_EQ(p.AddPoint(cPointR(0.9994, 7), 1), 0);
    EXPECT_EQ(p.AddPoint(cPointR(0.9994, 7), 0), 4); // without the flag x may go back
    EXPECT_EQ(p.AddPoint(cPointR(1.0, 5), 0), 0);    // a repeat, whatever the flag
    // (0, 5e-9) is close enough to (0,0) to count as a repeat.
    EXPECT_EQ(p.AddPoint(cPointR(0, 0.5e-8), 0), 0);
    EXPECT_EQ(p.GetCount(), 4);
}

TEST(Polilinea, FindDeleteInsertAndExtents) {
    const cPointR pts[] = {{0, 5}, {3, 1}, {-2, 4}};
    cPolilinea p(pts, 3);
    // x runs from -2 to 3 and y from 1 to 5, giving extents 5 and 4.
    EXPECT_DOUBLE_EQ(p.ExtentX(), 5);
    EXPECT_DOUBLE_EQ(p.ExtentY(), 4);
    EXPECT_EQ(p.FindPoint(cPointR(3, 1)), 1);
    EXPECT_EQ(p.FindPoint(cPointR(-2, 4)), 2);
    EXPECT_EQ(p.FindPoint(cPointR(9, 9)), -1);
    // InsertPoint returns the new count; index 0 puts the point first, and an index equal to the
    // count appends it.
    EXPECT_EQ(p.InsertPoint(0, cPointR(7, 7)), 4);
    EXPECT_EQ(p.GetPoint(0)->x, 7);
    EXPECT_EQ(p.InsertPoint(4, cPointR(8, 8)), 5);
    EXPECT_EQ(p.GetPoint(4)->x, 8);
    EXPECT_EQ(p.GetPoint(5), nullptr);

    cPolilinea one;
    one.AddPoint(cPointR(1, 1));
    EXPECT_EQ(one.FindPoint(cPointR(1, 1)), 0);
    // Deleting the only point returns count 0 and leaves no storage; a second delete stays at 0.
    EXPECT_EQ(one.DeletePoint(0), 0);
    EXPECT_EQ(one.GetPoints(), nullptr);
    EXPECT_EQ(one.DeletePoint(0), 0);
    EXPECT_EQ(one.ExtentX(), 0);
    EXPECT_EQ(one.FindPoint(cPointR(1, 1)), -1);

    cPolilinea copy;
    copy.AddPoint(cPointR(4, 4));
    p.selected = 1;
    // Assignment replaces copy's own point and carries the selected flag.
    copy = p;
    EXPECT_EQ(copy.GetCount(), 5);
    EXPECT_EQ(copy.selected, 1);
}

TEST(Polilinea, IntersectSegment) {
    const cPointR pts[] = {{0, 0}, {2, 0}, {2, 2}};
    cPolilinea p(pts, 3);
    Lista<int> idx;
    // The segment x=1 from y=-1 to 1 crosses polyline segment 0, (0,0)-(2,0), at (1,0); idx
    // collects the segment index of each hit.
    LPointR x = p.IntersectSegment(cPointR(1, -1), cPointR(1, 1), 0, &idx);
    ASSERT_EQ(x.Count(), 1);
    EXPECT_NEAR(x[0].x, 1, kEps);
    EXPECT_NEAR(x[0].y, 0, kEps);
    ASSERT_EQ(idx.Count(), 1);
    EXPECT_EQ(idx[0], 0);

    idx.Clear();
    EXPECT_EQ(p.IntersectSegment(cPointR(1, -2), cPointR(1, -1), 0, &idx).Count(), 0);
    EXPECT_EQ(idx.Count(), 0);
    // With the flag 1 the given segment is extended, so (1,-2)-(1,-1) reaches y=0 and finds the
    // same point.
    x = p.IntersectSegment(cPointR(1, -2), cPointR(1, -1), 1, &idx);
    ASSERT_EQ(x.Count(), 1);
    EXPECT_NEAR(x[0].x, 1, 1e-9);
    EXPECT_NEAR(x[0].y, 0, 1e-9);
    EXPECT_EQ(idx[0], 0);

    // Through the shared point of two segments: once for each.
    x = p.IntersectSegment(cPointR(1, -1), cPointR(3, 1), 0, nullptr);
    EXPECT_EQ(x.Count(), 2);
    // A segment of no length crosses nothing.
    EXPECT_EQ(p.IntersectSegment(cPointR(1, 0), cPointR(1, 0), 1, nullptr).Count(), 0);
    EXPECT_EQ(cPolilinea().IntersectSegment(cPointR(0, 0), cPointR(1, 1), 1, nullptr).Count(), 0);
}

TEST(Polilinea, DrawScalesWithoutOffset) {
    const cPointR pts[] = {{0, 0}, {1, 2}, {3, 1}};
    cPolilinea p(pts, 3);
    RecordingDevice dev;
    const QzPen pen{clTeal, psDot, 2};
    p.Draw(dev, 10.0, &pen);
    ASSERT_EQ(dev.shapes.size(), 1u);
    EXPECT_EQ(dev.shapes[0].kind, RecordedShape::Polyline);
    // Points are only multiplied by the scale, 10 here, with no offset added.
    EXPECT_EQ(dev.shapes[0].points, (std::vector<TPoint>{{0, 0}, {10, 20}, {30, 10}}));
    EXPECT_EQ(dev.shapes[0].pen, pen);
    p.selected = 1;
    // A selected polyline draws in red, and the device pen is the given pen again afterwards.
    p.Draw(dev, 1.0);
    EXPECT_EQ(dev.shapes.back().pen.color, clRed);
    EXPECT_EQ(dev.pen, pen);
    cPolilinea().Draw(dev, 1.0);
    // The empty polyline adds no shape.
    EXPECT_EQ(dev.shapes.size(), 2u);
}

TEST(Regione, SquareWithHole) {
    cRegione r;
    // Add returns the new member count.
    EXPECT_EQ(r.Add(Square(0, 0, 10, 10)), 1);
    // The hole is given clockwise: it is stored counter-clockwise.
    const cPointR cw[] = {{4, 4}, {4, 6}, {6, 6}, {6, 4}};
    cPoligono hole;
    for (const cPointR& v : cw) hole.AddVertex(v);
    EXPECT_EQ(r.Add(hole), 2);
    EXPECT_LT(hole.Area(), 0); // the caller's polygon is untouched
    const cPoligono* stored = r.GetPoligono(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_GT(stored->Area(), 0);
    EXPECT_EQ(stored->GetVertex(0)->x, 4);
    EXPECT_EQ(stored->GetVertex(0)->y, 4);

    cPointR g;
    // The hole is subtracted, 100 - 4 = 96, and since it is centred at (5,5) the centroid stays
    // there; with the flag 1 the areas are added instead, giving 104.
    EXPECT_NEAR(r.Area(&g), 96, kEps);
    EXPECT_NEAR(g.x, 5, kEps);
    EXPECT_NEAR(g.y, 5, kEps);
    EXPECT_NEAR(r.Area(&g, 1), 104, kEps);

    // Second moments about the centroid: outer minus hole.
    cPointR m;
    cPoint3D i = r.Inertia(&g, &m, nullptr, 1, 0);
    // The hole shares the outer centroid, so no shift term enters: 10·10³/12 minus 2·2³/12 on each
    // axis.
    EXPECT_NEAR(i.x, 10.0 * 1000 / 12 - 2.0 * 8 / 12, 1e-9);
    EXPECT_NEAR(i.y, 10.0 * 1000 / 12 - 2.0 * 8 / 12, 1e-9);
    EXPECT_NEAR(i.z, 0, 1e-9);
    EXPECT_NEAR(m.x, 0, 1e-9);

    r.Clear();
    EXPECT_EQ(r.GetCount(), 0);
    EXPECT_EQ(r.Area(&g), 0);
}

TEST(Regione, PropertyMatrixOfTheUnitSquare) {
    cRegione r;
    r.Add(Square(0, 0, 1, 1));
    cPointR c;
    // Row 0 starts with the area, and the diagonal then holds the second moments about the
    // centroid, 1/12 each for the unit square.
    Matrice m = r.PropertyMatrix(&c);
    EXPECT_NEAR(c.x, 0.5, kEps);
    EXPECT_NEAR(c.y, 0.5, kEps);
    ASSERT_EQ(m.Rows(), 3);
    ASSERT_EQ(m.Cols(), 3);
    const double expected[3][3] = {{1, 0, 0}, {0, 1.0 / 12, 0}, {0, 0, 1.0 / 12}};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) EXPECT_NEAR(m.Row(a)[b], expected[a][b], kEps) << a << "," << b;

    // An offset 4 x 2 rectangle: the matrix is still about its centroid.
    cRegione q;
    q.Add(Square(3, 1, 7, 3));
    m = q.PropertyMatrix(&c);
    EXPECT_NEAR(c.x, 5, kEps);
    EXPECT_NEAR(c.y, 2, kEps);
    EXPECT_NEAR(m.Row(0)[0], 8, kEps);
    // For the 4 x 2 rectangle the area is 8, Row(1)[1] = 2·4³/12 and Row(2)[2] = 4·2³/12, matching
    // ∫x² and ∫y² about (5,2).
    EXPECT_NEAR(m.Row(1)[1], 2.0 * 64 / 12, 1e-9);
    EXPECT_NEAR(m.Row(2)[2], 4.0 * 8 / 12, 1e-9);
    EXPECT_NEAR(m.Row(0)[1], 0, 1e-9);
    EXPECT_NEAR(m.Row(1)[2], 0, 1e-9);
}

TEST(Regione, OutOfRangeIndexIsReported) {
    ScriptedMessageSink sink;
    cRegione r;
    r.Add(Square(0, 0, 1, 1));
    EXPECT_EQ(r.GetPoligono(1), nullptr);
    // Index 1 on a one-member region returns null and posts an "Errore regione" message; each bad
    // index adds one message, and a valid index adds none.
    EXPECT_TRUE(sink.Saw("Errore regione"));
    EXPECT_EQ(r.GetPoligono(-1), nullptr);
    EXPECT_EQ(sink.asked.size(), 2u);
    EXPECT_NE(r.GetPoligono(0), nullptr);
    EXPECT_EQ(sink.asked.size(), 2u);

    // Degenerate members give zero, never a failure.
    cRegione d;
    // An empty polygon and a two-point line enclose no area, so the area and the matrix entries
    // stay zero.
    d.Add(cPoligono());
    const cPointR line[] = {{0, 0}, {1, 1}};
    d.Add(cPoligono(line, 2));
    cPointR c(3, 3);
    EXPECT_EQ(d.Area(&c), 0);
    Matrice m = d.PropertyMatrix(&c);
    EXPECT_EQ(m.Row(0)[0], 0);
    EXPECT_EQ(m.Row(1)[1], 0);
}
