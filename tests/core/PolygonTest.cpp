/*
 * Checks cPoligono, a closed outline of cPointR vertices: its constructors, copies, vertex
 * editing, area, centroid, inertia, point containment and drawing onto a RecordingDevice. Three
 * helpers at the top serve most tests: Vertices copies the outline into a vector, ExpectVertices
 * compares it vertex by vertex within a tolerance, and Square builds a rectangle from two corners.
 * Each test builds a small polygon whose measures can be worked by hand and compares the results
 * within kEps. The drawing test reads back the shapes, pens and brushes the device recorded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Polygon.h"
#include "support/RecordingDevice.h"

namespace {

// Tolerance for values that are exact in principle, such as areas and centroids of figures with
// integer corners; checks involving square roots use a looser 1e-9.
constexpr double kEps = 1e-12;

std::vector<cPointR> Vertices(const cPoligono& p) {
    std::vector<cPointR> v;
    for (int i = 0; i < p.GetCount(); ++i) v.push_back(*p.GetVertex(i));
    return v;
}

// The count is asserted first so the loop never indexes past expected when the sizes differ; each
// failure message names the vertex index.
void ExpectVertices(const cPoligono& p, const std::vector<cPointR>& expected, double tol = 1e-9) {
    ASSERT_EQ(p.GetCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < p.GetCount(); ++i) {
        EXPECT_NEAR(p.GetVertex(i)->x, expected[static_cast<size_t>(i)].x, tol) << "vertex " << i;
        EXPECT_NEAR(p.GetVertex(i)->y, expected[static_cast<size_t>(i)].y, tol) << "vertex " << i;
    }
}

// Corners may come in any order; the ConstructorsFromPointsAndShapes test checks that the polygon
// starts at the lower-left corner and runs counter-clockwise.
cPoligono Square(double x0, double y0, double x1, double y1) { return cPoligono(cPointR(x0, y0), cPointR(x1, y1)); }

} // namespace

// The L is three unit squares centred at (0.5,0.5), (1.5,0.5) and (0.5,1.5), so area 3 and
// centroid x = (0.5+1.5+0.5)/3 = 5/6; m holds the first moments, area times centroid, 3 × 5/6 =
// 2.5, and both orientations must give these same positive values.
TEST(Poligono, LShapeAreaAndCentroidInEitherOrientation) {
    std::vector<cPointR> ccw{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    std::vector<cPointR> cw(ccw.rbegin(), ccw.rend());
    for (const auto* pts : {&ccw, &cw}) {
        cPoligono p(pts->data(), static_cast<int>(pts->size()));
        cPointR g, m;
        EXPECT_NEAR(p.Area(&g, &m), 3.0, kEps);
        EXPECT_NEAR(g.x, 5.0 / 6.0, kEps);
        EXPECT_NEAR(g.y, 5.0 / 6.0, kEps);
        EXPECT_NEAR(m.x, 2.5, kEps);
        EXPECT_NEAR(m.y, 2.5, kEps);
    }
    // The clockwise list is reversed keeping its first vertex.
    cPoligono back(cw.data(), 6);
    ExpectVertices(back, {{0, 2}, {0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}});
}

TEST(Poligono, ConstructorsFromPointsAndShapes) {
    const cPointR cw[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    cPoligono p(cw, 4);
    // A clockwise unit square is stored counter-clockwise from the same first vertex, so its area
    // comes out as +1.
    ExpectVertices(p, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    cPointR g;
    EXPECT_DOUBLE_EQ(p.Area(&g), 1.0);
    EXPECT_DOUBLE_EQ(g.x, 0.5);
    EXPECT_DOUBLE_EQ(g.y, 0.5);
    EXPECT_EQ(p.cornerType, 0);
    EXPECT_EQ(p.reentrantOnly, 1);
    EXPECT_EQ(p.selected, 0);

    ExpectVertices(cPoligono(cPointR(3, 2), cPointR(1, 5)), {{1, 2}, {3, 2}, {3, 5}, {1, 5}});

    // The arguments are the number of sides, the side length and the angle of the first side; four
    // sides of 2 at angle 0 give a square starting at the origin.
    ExpectVertices(cPoligono(4, 2.0, 0.0), {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    const double h = std::sqrt(3.0) / 2.0;
    // First side straight up; the third vertex lies left of it, so the whole
    // triangle shifts right by sqrt(3)/2.
    ExpectVertices(cPoligono(3, 1.0, M_PI / 2), {{h, 0}, {h, 1}, {0, 0.5}});
    // A positive area shows the hexagon is also built counter-clockwise.
    EXPECT_GT(cPoligono(6, 1.0, 0.0).Area(), 0);
}

TEST(Poligono, EllipseAndArcs) {
    // The box (0,0)-(4,2) gives centre (2,1) and semi-axes 2 and 1, so the point at 0 degrees is
    // (2+2, 1) = (4,1).
    cPoligono full(cPointR(0, 0), cPointR(4, 2), 8, 0, 360, 0);
    ASSERT_EQ(full.GetCount(), 8);
    EXPECT_NEAR(full.GetVertex(0)->x, 4, kEps);
    EXPECT_NEAR(full.GetVertex(0)->y, 1, kEps);
    EXPECT_GT(full.Area(), 0);

    const double r2 = std::sqrt(2.0);
    // Eight segments of a full turn step by 45 degrees, so a 0-90 arc has points at 0, 45 and 90:
    // (2+2cos45, 1+sin45) = (2+√2, 1+√2/2), then (2,2); with the last argument 1 the centre (2,1)
    // is appended too.
    ExpectVertices(cPoligono(cPointR(0, 0), cPointR(4, 2), 8, 0, 90, 0), {{4, 1}, {2 + r2, 1 + r2 / 2}, {2, 2}});
    ExpectVertices(cPoligono(cPointR(0, 0), cPointR(4, 2), 8, 0, 90, 1),
                   {{4, 1}, {2 + r2, 1 + r2 / 2}, {2, 2}, {2, 1}});

    // A box of no size collapses onto one vertex.
    EXPECT_EQ(cPoligono(cPointR(1, 1), cPointR(1, 1), 16, 0, 360, 0).GetCount(), 1);
    // No segments: nothing, or the start point of an arc.
    EXPECT_EQ(cPoligono(cPointR(0, 0), cPointR(4, 2), 0, 0, 360, 0).GetCount(), 0);
    // A 10-degree arc is shorter than one 45-degree step, so only its start point is kept.
    EXPECT_EQ(cPoligono(cPointR(0, 0), cPointR(4, 2), 8, 0, 10, 0).GetCount(), 1);
}

// Both the copy constructor and assignment into a polygon that already holds a vertex must carry
// every flag and the attribute list, and own separate vertex storage.
TEST(Poligono, CopiesAreDeepAndCarryEverything) {
    cPoligono p = Square(0, 0, 1, 1);
    p.cornerType = 2;
    p.reentrantOnly = 0;
    p.cornerSize = 0.25;
    p.selected = 1;
    p.secondFlag = 7;
    p.SetAttributes({{1, 1.5, {1, 1}}, {2, 2.5, {2, 2}}, {3, 3.5, {3, 3}}, {4, 4.5, {4, 4}}});
    cPoligono c(p);
    cPoligono a;
    a.AddVertex(cPointR(9, 9));
    a = p;
    for (const cPoligono* q : {&c, &a}) {
        EXPECT_EQ(Vertices(*q).size(), 4u);
        EXPECT_EQ(q->cornerType, 2);
        EXPECT_EQ(q->reentrantOnly, 0);
        EXPECT_EQ(q->cornerSize, 0.25);
        EXPECT_EQ(q->selected, 1);
        EXPECT_EQ(q->secondFlag, 7);
        EXPECT_EQ(q->Attributes(), p.Attributes());
        // Copies hold exactly as much room as they use.
        EXPECT_EQ(q->GetCapacity(), q->GetCount());
    }
    // Editing the copy must leave the source at (0,0), showing the vertex storage is not shared.
    c.GetVertex(0)->x = 5;
    EXPECT_EQ(p.GetVertex(0)->x, 0);

    // Reversal keeps vertex 0 and reorders the attributes alike.
    p.Reverse();
    ExpectVertices(p, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    ASSERT_EQ(p.Attributes().size(), 4u);
    // Tipo values 1,2,3,4 become 1,4,3,2, matching the vertices reversed around vertex 0.
    EXPECT_EQ(p.Attributes()[1].tipo, 4);
    EXPECT_EQ(p.Attributes()[3].tipo, 2);
}

TEST(Poligono, AccessWrapsAround) {
    // The vertices are (0,0), (2,0), (2,1), (0,1); indices wrap, so the one after 3 is 0 and the
    // one before 0 is 3, at (0,1).
    cPoligono p = Square(0, 0, 2, 1);
    int j = 0;
    EXPECT_DOUBLE_EQ(p.NextVertex(3, &j).x, 0);
    EXPECT_EQ(j, 0);
    EXPECT_DOUBLE_EQ(p.PrevVertex(0, &j).y, 1);
    EXPECT_EQ(j, 3);
    // Edge i runs from vertex i to vertex i+1: edge 1 is (2,0)->(2,1) with length 1, and edge 2
    // points along -x.
    EXPECT_DOUBLE_EQ(p.EdgeLength(1), 1);
    EXPECT_DOUBLE_EQ(p.EdgeDirection(2).x, -1);
    EXPECT_DOUBLE_EQ(p.Perimeter(0), 6);
    // The full perimeter is 2+1+2+1 = 6; passing 1 gives 5, leaving out the closing edge from
    // (0,1) to (0,0).
    EXPECT_DOUBLE_EQ(p.Perimeter(1), 5);
    EXPECT_EQ(p.GetVertex(4), nullptr);

    cPoligono empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetVertices(), nullptr);
    // On an empty polygon the neighbour lookup returns a zero point and sets the index to -1.
    EXPECT_DOUBLE_EQ(empty.NextVertex(0, &j).x, 0);
    EXPECT_EQ(j, -1);
    EXPECT_DOUBLE_EQ(empty.Perimeter(), 0);
}

TEST(Poligono, AddVertexClosesTheOutline) {
    cPoligono p;
    // The square is given clockwise with the close flag set, so its area is negative until the
    // outline is closed.
    for (cPointR v : {cPointR(0, 0), cPointR(0, 1), cPointR(1, 1), cPointR(1, 0)}) p.AddVertex(v, 1);
    EXPECT_LT(p.Area(), 0);
    // (5e-7,0) is taken as the first vertex again: nothing is added, the return is 0, and closing
    // leaves the outline counter-clockwise from (0,0).
    EXPECT_EQ(p.AddVertex(cPointR(5e-7, 0), 1), 0);
    EXPECT_EQ(p.GetCount(), 4);
    EXPECT_GT(p.Area(), 0);
    ExpectVertices(p, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Without the close flag the point is just appended.
    EXPECT_EQ(p.AddVertex(cPointR(5e-7, 0), 0), 5);
}

TEST(Poligono, InsertOnEdgeAndProjection) {
    cPoligono p = Square(0, 0, 1, 1);
    int idx = 0;
    // Midpoint of edge 2 ((1,1) -> (0,1)).
    EXPECT_EQ(p.InsertOnEdge(cPointR(0.5, 1), &idx), 5);
    // The new vertex takes slot 3, between (1,1) and (0,1), and InsertOnEdge returns the new
    // count.
    EXPECT_EQ(idx, 3);
    EXPECT_DOUBLE_EQ(p.GetVertex(3)->x, 0.5);

    cPoligono q = Square(0, 0, 1, 1);
    const double minD = 0.2;
    // (0.9,0) is 0.1 from vertex 1, inside minD 0.2, so vertex 1 is reported and nothing is
    // inserted.
    EXPECT_EQ(q.InsertOnEdge(cPointR(0.9, 0), &idx, &minD), 0);
    EXPECT_EQ(idx, 1);
    EXPECT_EQ(q.GetCount(), 4);
    // An existing vertex is reported, not inserted.
    EXPECT_EQ(q.InsertOnEdge(cPointR(1, 1), &idx), 0);
    EXPECT_EQ(idx, 2);
    // Outside every edge's span.
    EXPECT_EQ(q.InsertOnEdge(cPointR(2, 2), &idx), 0);
    EXPECT_EQ(idx, -1);
    // The closing edge (0,1)->(0,0) holds (0, 0.5); with the open flag it is
    // left out and the first of the two edges at 0.5 wins.
    cPoligono closed = Square(0, 0, 1, 1);
    EXPECT_EQ(closed.InsertOnEdge(cPointR(0, 0.5), &idx), 5);
    // On the closed outline the point falls on edge 3, so it becomes vertex 4 after (0,1).
    EXPECT_EQ(idx, 4);
    cPoligono open = Square(0, 0, 1, 1);
    EXPECT_EQ(open.InsertOnEdge(cPointR(0, 0.5), &idx, nullptr, 1), 5);
    EXPECT_EQ(idx, 1);

    // The projection keeps the distance from the edge's first vertex.
    cPoligono r = Square(0, 0, 4, 4);
    // (3,0.3) is 0.3 from edge 0, more than the 0.2 allowed, so nothing is inserted.
    EXPECT_EQ(r.InsertProjectionOnEdge(cPointR(3, 0.3), 0.2, 0, &idx), 0);
    EXPECT_EQ(idx, -1);
    EXPECT_EQ(r.InsertProjectionOnEdge(cPointR(3, 0.3), 0.5, 0, &idx), 5);
    EXPECT_EQ(idx, 1);
    // The new vertex lies on edge 0 at the point's distance from (0,0): √(3²+0.3²) = √9.09 ≈
    // 3.015.
    EXPECT_NEAR(r.GetVertex(1)->x, std::sqrt(9.09), kEps);
    EXPECT_EQ(r.GetVertex(1)->y, 0.0);
    // After that insertion (4,4) is vertex 3, so it is reported rather than added.
    EXPECT_EQ(r.InsertProjectionOnEdge(cPointR(4, 4), 0.5, 0, &idx), 0);
    EXPECT_EQ(idx, 3);
}

TEST(Poligono, FindVertexAndNearestEdge) {
    cPoligono p = Square(0, 0, 1, 1);
    EXPECT_EQ(p.FindVertex(cPointR(1, 1)), 2);
    // Without a tolerance only an exact match counts; a point 0.001 off is missed, yet it is found
    // with tolerance 0.01.
    EXPECT_EQ(p.FindVertex(cPointR(1, 1.001)), -1);
    const double tol = 0.01;
    EXPECT_EQ(p.FindVertex(cPointR(1, 1.001), &tol), 2);
    const double huge = 1e9;
    EXPECT_EQ(p.FindVertex(cPointR(2e5, 0), &huge), -1);
    double d = 0;
    // (0.5,0.9) is 0.1 below edge 2, the top side from (1,1) to (0,1).
    EXPECT_EQ(p.NearestEdge(cPointR(0.5, 0.9), &d), 2);
    EXPECT_NEAR(d, 0.1, kEps);
    // (-1,-1) projects onto no edge's span, so -1 is returned and the distance is left at 1e20.
    EXPECT_EQ(p.NearestEdge(cPointR(-1, -1), &d), -1);
    EXPECT_EQ(d, 1e20);
    EXPECT_TRUE(p.RemoveNearestVertex(cPointR(1, 0)));
    // With (1,0) gone, the same request removes nothing.
    EXPECT_FALSE(p.RemoveNearestVertex(cPointR(1, 0)));
    EXPECT_EQ(p.GetCount(), 3);
    // Only indices 0 to count-1 are accepted; emptying the polygon leaves it with no vertex array.
    EXPECT_FALSE(p.DeleteVertex(3));
    EXPECT_FALSE(p.DeleteVertex(-1));
    while (!p.IsEmpty()) EXPECT_TRUE(p.DeleteVertex(0));
    EXPECT_EQ(p.GetVertices(), nullptr);
}

TEST(Poligono, InertiaAboutOriginAndCentroid) {
    cPoligono p = Square(0, 0, 1, 1);
    // The 4 x 2 rectangle below shows the components are x = ∫x² dA, y = ∫y² dA and z = ∫xy dA;
    // for the unit square about the origin these are 1/3, 1/3 and 1/4.
    cPoint3D o = p.Inertia();
    EXPECT_NEAR(o.x, 1.0 / 3.0, kEps);
    EXPECT_NEAR(o.y, 1.0 / 3.0, kEps);
    EXPECT_NEAR(o.z, 1.0 / 4.0, kEps);
    cPointR g, m;
    // With the last argument 1 the moments are taken about the centroid (0.5,0.5): 1/3 - 0.25 =
    // 1/12 and 1/4 - 0.25 = 0, and the first moments in m vanish.
    cPoint3D c = p.Inertia(&g, &m, nullptr, 1);
    EXPECT_NEAR(c.x, 1.0 / 12.0, kEps);
    EXPECT_NEAR(c.y, 1.0 / 12.0, kEps);
    EXPECT_NEAR(c.z, 0.0, kEps);
    EXPECT_NEAR(m.x, 0.0, kEps);
    EXPECT_NEAR(g.x, 0.5, kEps);
    // The centroid is asked for, but without the flag the origin is used.
    cPoint3D u = p.Inertia(&g, nullptr, nullptr, 0);
    EXPECT_NEAR(u.x, 1.0 / 3.0, kEps);
    // About a given point.
    const cPointR ref(1, 0);
    // About (1,0), ∫(x-1)² dA over the square is still 1/3, while ∫(x-1)y dA = 1/4 - 1/2 = -1/4.
    cPoint3D r = p.Inertia(nullptr, nullptr, &ref, 1);
    EXPECT_NEAR(r.x, 1.0 / 3.0, kEps);
    EXPECT_NEAR(r.z, -1.0 / 4.0, kEps);
    // A 4 x 2 rectangle about its centroid.
    cPoint3D rect = Square(0, 0, 4, 2).Inertia(&g, nullptr, nullptr, 1);
    // Width 4 and height 2: ∫x² = h·b³/12 = 2·64/12 and ∫y² = b·h³/12 = 4·8/12.
    EXPECT_NEAR(rect.x, 4.0 * 4 * 4 * 2 / 12, 1e-9);
    EXPECT_NEAR(rect.y, 2.0 * 2 * 2 * 4 / 12, 1e-9);
}

TEST(Poligono, BoxesAndEmptyMeasures) {
    cPoligono empty;
    cPointR g(7, 7);
    // An empty polygon writes zero into the centroid, overwriting the (7,7) preset.
    EXPECT_EQ(empty.Area(&g), 0);
    EXPECT_EQ(g.x, 0);
    EXPECT_EQ(g.y, 0);
    cPointR box = empty.BoundingBox();
    EXPECT_EQ(box.x, -2e20);
    EXPECT_EQ(box.y, -2e20);
    cPoint3D i = empty.Inertia(&g, nullptr, nullptr, 1);
    EXPECT_EQ(i.x, 0);

    cPointR lo, hi;
    // BoundingBox returns the size, 3 by 5 here, and fills lo and hi with the corners.
    cPointR size = Square(1, 2, 4, 7).BoundingBox(&lo, &hi);
    EXPECT_EQ(size.x, 3);
    EXPECT_EQ(size.y, 5);
    EXPECT_EQ(lo.x, 1);
    EXPECT_EQ(hi.y, 7);

    cPoligono t = Square(0, 0, 1, 1);
    t.Translate(cPointR(2, 3));
    EXPECT_EQ(t.MinCorner().x, 2);
    EXPECT_EQ(t.MaxCorner().y, 4);
}

TEST(Poligono, DegenerateOutlinesGiveZero) {
    // Collinear points, coincident points, one and two vertices.
    const std::vector<std::vector<cPointR>> cases{
        {{0, 0}, {1, 1}, {2, 2}}, {{3, 3}, {3, 3}, {3, 3}, {3, 3}}, {{1, 2}}, {{0, 0}, {1, 0}}, {}};
    for (const auto& pts : cases) {
        cPoligono p(pts.data(), static_cast<int>(pts.size()));
        cPointR g(9, 9);
        // Each case presets g to (9,9) to show the centroid is written as zero rather than left
        // alone.
        EXPECT_EQ(p.Area(&g), 0.0);
        EXPECT_EQ(g.x, 0.0);
        EXPECT_EQ(g.y, 0.0);
        cPoint3D i = p.Inertia(&g, nullptr, nullptr, 1);
        EXPECT_EQ(i.x, 0.0);
        EXPECT_EQ(i.y, 0.0);
        EXPECT_FALSE(p.IsInside(cPointR(0.5, 0.5), 0));
    }
}

TEST(Poligono, PointInside) {
    cPoligono p = Square(0, 0, 2, 2);
    int border = 5;
    // The second argument decides whether a point on the border counts as inside; border reports
    // whether the point lay on the border.
    EXPECT_TRUE(p.IsInside(cPointR(1, 1), 0, &border));
    EXPECT_EQ(border, 0);
    EXPECT_TRUE(p.IsInside(cPointR(2, 1), 1, &border));
    EXPECT_EQ(border, 1);
    // On the border with the flag 0 the point is outside, yet border is still set to 1.
    EXPECT_FALSE(p.IsInside(cPointR(2, 1), 0, &border));
    EXPECT_EQ(border, 1);
    // Off the polygon, border is reset from 1 to 0.
    EXPECT_FALSE(p.IsInside(cPointR(3, 1), 1, &border));
    EXPECT_EQ(border, 0);
    EXPECT_FALSE(cPoligono().IsInside(cPointR(0, 0), 1, &border));

    const cPointR l[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    cPoligono L(l, 6);
    // (1.5,1.5) lies in the notch of the L: inside its bounding box but outside the outline.
    EXPECT_FALSE(L.IsInside(cPointR(1.5, 1.5), 1));
    EXPECT_TRUE(L.IsInside(cPointR(0.5, 1.5), 0));
}

TEST(Poligono, DrawUsesPenAndRestoresIt) {
    RecordingDevice dev;
    dev.pen = QzPen{clBlue, psSolid, 1};
    cPoligono p = Square(0, 0, 1, 2);
    const QzPen green{clGreen, psDash, 3};
    const QzBrush yellow{clYellow, bsSolid};
    // Points are scaled by 10 and then offset by (5,5), so (1,2) becomes (15,25); y is not
    // flipped.
    p.Draw(dev, 10.0, cPointR(5, 5), &green, &yellow);
    ASSERT_EQ(dev.shapes.size(), 1u);
    const RecordedShape& s = dev.shapes[0];
    EXPECT_EQ(s.kind, RecordedShape::Polygon);
    EXPECT_EQ(s.points, (std::vector<TPoint>{{5, 5}, {15, 5}, {15, 25}, {5, 25}}));
    EXPECT_EQ(s.pen, green);
    EXPECT_EQ(s.brush, yellow);
    // The given pen stays the device's after the call.
    EXPECT_EQ(dev.pen, green);

    p.selected = 1;
    // A selected polygon draws in red, keeping the device pen's width 3, and the device pen is
    // green again afterwards.
    p.Draw(dev, 1.0, cPointR(0, 0));
    EXPECT_EQ(dev.shapes.back().pen.color, clRed);
    EXPECT_EQ(dev.shapes.back().pen.width, 3);
    EXPECT_EQ(dev.pen, green);

    // Independent scales, no colour change; an empty polygon draws nothing.
    p.DrawScaledXY(dev, 2.0, 3.0, cPointR(1, 0));
    // x is scaled by 2 and y by 3, then offset by (1,0), so (1,2) becomes (3,6).
    EXPECT_EQ(dev.shapes.back().points, (std::vector<TPoint>{{1, 0}, {3, 0}, {3, 6}, {1, 6}}));
    EXPECT_EQ(dev.shapes.back().pen, green);
    const size_t n = dev.shapes.size();
    cPoligono().Draw(dev, 1.0, cPointR());
    cPoligono().DrawScaledXY(dev, 1.0, 1.0, cPointR());
    EXPECT_EQ(dev.shapes.size(), n);
}
