#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Polygon.h"
#include "support/RecordingDevice.h"

namespace {

constexpr double kEps = 1e-9;

void ExpectVertices(const cPoligono& p, const std::vector<cPointR>& expected, double tol = kEps) {
    ASSERT_EQ(p.GetCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < p.GetCount(); ++i) {
        EXPECT_NEAR(p.GetVertex(i)->x, expected[static_cast<size_t>(i)].x, tol) << "vertex " << i;
        EXPECT_NEAR(p.GetVertex(i)->y, expected[static_cast<size_t>(i)].y, tol) << "vertex " << i;
    }
}

void ExpectPoint(cPointR p, double x, double y, double tol = kEps) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

cPoligono Square(double x0, double y0, double x1, double y1) { return cPoligono(cPointR(x0, y0), cPointR(x1, y1)); }

} // namespace

TEST(PoligonoClip, LineCrossingsRunFromTheFirstPoint) {
    cPoligono p = Square(0, 0, 1, 1);
    std::vector<cPointR> x;
    EXPECT_EQ(p.LineCrossings(cPointR(-1, 0.5), cPointR(2, 0.5), &x), 2);
    ExpectPoint(x[0], 0, 0.5);
    ExpectPoint(x[1], 1, 0.5);
    EXPECT_EQ(p.LineCrossings(cPointR(2, 0.5), cPointR(-1, 0.5), &x), 2);
    ExpectPoint(x[0], 1, 0.5);
    ExpectPoint(x[1], 0, 0.5);
    // Through the corner (1, 1): the vertex shared by two edges counts once.
    EXPECT_EQ(p.LineCrossings(cPointR(-1, -1), cPointR(2, 2), &x), 2);
    ExpectPoint(x[0], 0, 0);
    ExpectPoint(x[1], 1, 1);
    // Segment ending inside.
    EXPECT_EQ(p.LineCrossings(cPointR(0.5, 0.5), cPointR(0.5, 3), &x), 1);
    ExpectPoint(x[0], 0.5, 1);
    EXPECT_EQ(cPoligono().LineCrossings(cPointR(0, 0), cPointR(1, 1), &x), 0);
}

TEST(PoligonoClip, LineChordOfTheWholeLine) {
    cPoligono p = Square(0, 0, 1, 1);
    cPointR first, last;
    EXPECT_EQ(p.LineChord(cPointR(0.2, 0.5), cPointR(0.3, 0.5), &first, &last), 2);
    ExpectPoint(first, 0, 0.5);
    ExpectPoint(last, 1, 0.5);
    EXPECT_EQ(p.LineChord(cPointR(0.3, 0.5), cPointR(0.2, 0.5), &first, &last), 2);
    ExpectPoint(first, 1, 0.5);
    ExpectPoint(last, 0, 0.5);
    // Missing the polygon: the outs stay as they were.
    first = cPointR(7, 7);
    EXPECT_EQ(p.LineChord(cPointR(0, 5), cPointR(1, 5), &first, &last), 0);
    ExpectPoint(first, 7, 7);
    // Two equal points give no line.
    EXPECT_EQ(p.LineChord(cPointR(0.5, 0.5), cPointR(0.5, 0.5), &first, &last), 0);
}

TEST(PoligonoClip, ClipLinePieces) {
    cPoligono p = Square(0, 0, 1, 1);
    int n = -1;
    auto s = p.ClipLine(cPointR(0.5, 0.5), cPointR(2, 0.5), &n, 0);
    ASSERT_EQ(n, 1);
    ASSERT_EQ(s.size(), 1u);
    ExpectPoint(s[0].start, 0.5, 0.5);
    ExpectPoint(s[0].end, 1, 0.5);
    s = p.ClipLine(cPointR(0.5, 0.5), cPointR(2, 0.5), &n, 1);
    ASSERT_EQ(n, 1);
    ExpectPoint(s[0].start, 0, 0.5);
    ExpectPoint(s[0].end, 1, 0.5);
    // Wholly inside, wholly outside.
    s = p.ClipLine(cPointR(0.2, 0.2), cPointR(0.8, 0.3), &n, 0);
    ASSERT_EQ(n, 1);
    ExpectPoint(s[0].start, 0.2, 0.2);
    ExpectPoint(s[0].end, 0.8, 0.3);
    EXPECT_TRUE(p.ClipLine(cPointR(2, 2), cPointR(3, 3), &n, 0).empty());
    EXPECT_EQ(n, 0);

    // A U shape cut across both arms gives two pieces.
    const cPointR u[] = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    cPoligono U(u, 8);
    s = U.ClipLine(cPointR(-1, 2), cPointR(4, 2), &n, 0);
    ASSERT_EQ(n, 2);
    ExpectPoint(s[0].start, 0, 2);
    ExpectPoint(s[0].end, 1, 2);
    ExpectPoint(s[1].start, 2, 2);
    ExpectPoint(s[1].end, 3, 2);
}

TEST(PoligonoClip, CutByLineGivesBothHalvesInSourceOrder) {
    cPoligono p = Square(0, 0, 1, 1);
    cPoligono other;
    other.AddVertex(cPointR(9, 9));
    cPoligono left = p.CutByLine(cPointR(0.5, 0), cPointR(0.5, 1), &other);
    ExpectVertices(left, {{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}});
    ExpectVertices(other, {{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}});
    EXPECT_NEAR(left.Area() + other.Area(), 1.0, kEps);

    // A square of side 2 cut at x = 1 keeps area 2.
    cPoligono big = Square(0, 0, 2, 2);
    EXPECT_NEAR(big.CutByLine(cPointR(1, 0), cPointR(1, 2)).Area(), 2.0, kEps);
    // The whole polygon on one side, or none of it.
    EXPECT_NEAR(big.CutByLine(cPointR(5, 0), cPointR(5, 1)).Area(), 4.0, kEps);
    EXPECT_TRUE(big.CutByLine(cPointR(-5, 0), cPointR(-5, 1)).IsEmpty());
    // No line through two equal points.
    EXPECT_TRUE(big.CutByLine(cPointR(1, 1), cPointR(1, 1), &other).IsEmpty());
    EXPECT_TRUE(other.IsEmpty());
}

TEST(PoligonoClip, ClipToStrip) {
    cPoligono p = Square(0, 0, 10, 10);
    cPoligono s = p.ClipToStrip(cPointR(0, 0), cPointR(10, 0), 2);
    EXPECT_NEAR(s.Area(), 20.0, kEps);
    EXPECT_NEAR(s.MinCorner().y, 0, kEps);
    EXPECT_NEAR(s.MaxCorner().y, 2, kEps);
    EXPECT_NEAR(s.MaxCorner().x, 10, kEps);
    EXPECT_TRUE(p.ClipToStrip(cPointR(0, 0), cPointR(10, 0), -2).IsEmpty());
    // A strip through the middle.
    cPoligono mid = p.ClipToStrip(cPointR(0, 4), cPointR(10, 4), 3);
    EXPECT_NEAR(mid.Area(), 30.0, kEps);
    EXPECT_TRUE(p.ClipToStrip(cPointR(0, 4), cPointR(0, 4), 3).IsEmpty());
}

TEST(PoligonoClip, SideOfLine) {
    cPoligono p = Square(0, 0, 1, 1);
    double hi = 0, lo = 0;
    EXPECT_EQ(p.SideOfLine(cPointR(2, 0), cPointR(2, 1), &hi, &lo), 1);
    EXPECT_NEAR(hi, 2, kEps);
    EXPECT_NEAR(lo, 1, kEps);
    EXPECT_EQ(p.SideOfLine(cPointR(2, 1), cPointR(2, 0), &hi, &lo), -1);
    EXPECT_EQ(p.SideOfLine(cPointR(0.5, 0), cPointR(0.5, 1), &hi, &lo), 0);
    // A touching line: one side only.
    EXPECT_EQ(p.SideOfLine(cPointR(1, 0), cPointR(1, 1), &hi, &lo), 1);
    EXPECT_NEAR(lo, 0, kEps);
}

TEST(PoligonoClip, OffsetInwardsAndOutwards) {
    cPoligono p = Square(0, 0, 1, 1);
    p.cornerType = 1;
    p.cornerSize = 0.05;
    p.selected = 1;
    cPoligono in = p.Offset(0.1);
    ExpectVertices(in, {{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}});
    EXPECT_EQ(in.cornerType, 1);
    EXPECT_EQ(in.cornerSize, 0.05);
    EXPECT_EQ(in.selected, 0);
    ExpectVertices(p.Offset(-0.1), {{-0.1, -0.1}, {1.1, -0.1}, {1.1, 1.1}, {-0.1, 1.1}});
    cPoligono same = p.Offset(0);
    ExpectVertices(same, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(same.selected, 1);

    // A collinear vertex: the parallel edges meet at the moved end point.
    const cPointR r[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}};
    ExpectVertices(cPoligono(r, 5).Offset(0.25), {{0.25, 0.25}, {1, 0.25}, {1.75, 0.25}, {1.75, 0.75}, {0.25, 0.75}});

    // Repeated vertices do not spoil the result; too few give nothing.
    const cPointR rep[] = {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    ExpectVertices(cPoligono(rep, 6).Offset(0.1), {{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}});
    const cPointR two[] = {{0, 0}, {1, 0}};
    EXPECT_TRUE(cPoligono(two, 2).Offset(0.1).IsEmpty());
    EXPECT_TRUE(cPoligono().Offset(0.1).IsEmpty());
}

TEST(PoligonoClip, CleanupOperations) {
    const cPointR spike[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}};
    cPoligono s(spike, 5);
    s.RemoveSpikes();
    ExpectVertices(s, {{0, 0}, {2, 0}, {2, 1}, {0, 1}});

    const cPointR dup[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    cPoligono d(dup, 5);
    EXPECT_TRUE(d.RemoveDuplicates());
    ExpectVertices(d, {{1, 0}, {1, 1}, {0, 1}, {0, 0}});
    EXPECT_EQ(d.GetCapacity(), 4);
    EXPECT_FALSE(d.RemoveDuplicates());

    // An outline that runs out to (4, 0) and straight back to (2, 0): the
    // vertex where it turns is dropped.
    const cPointR back[] = {{0, 0}, {4, 0}, {2, 0}, {2, 2}, {0, 2}};
    cPoligono b(back, 5);
    b.RemoveReversals();
    ExpectVertices(b, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});

    // A spike going out and back to the same point.
    const cPointR out[] = {{0, 0}, {2, 0}, {2, 1}, {3, 1}, {2, 1.000001}, {2, 2}, {0, 2}};
    cPoligono o(out, 7);
    o.Simplify();
    EXPECT_NEAR(o.Area(), 4.0, 1e-5);
    EXPECT_LE(o.GetCount(), 5);

    // Degenerate outlines shrink without looping forever.
    for (int n = 0; n <= 3; ++n) {
        std::vector<cPointR> same(static_cast<size_t>(n), cPointR(1, 1));
        cPoligono q(same.data(), n);
        q.Simplify();
        q.RemoveReversals();
        EXPECT_LE(q.GetCount(), 1);
    }
}

TEST(PoligonoClip, HatchDrawsOnlyInsideLines) {
    cPoligono p = Square(0, 0, 3, 3);
    const QzPen pen{clNavy, psSolid, 1};
    {
        RecordingDevice dev;
        p.Hatch(dev, 1.0, 1, 4, cPointR(3, 3), &pen, cPointR());
        ASSERT_EQ(dev.shapes.size(), 1u);
        EXPECT_EQ(dev.shapes[0].kind, RecordedShape::Line);
        EXPECT_EQ(dev.shapes[0].points, (std::vector<TPoint>{{0, 0}, {3, 0}}));
        EXPECT_EQ(dev.shapes[0].pen, pen);
    }
    {
        RecordingDevice dev;
        p.Hatch(dev, 10.0, 1, 8, cPointR(3, 3), nullptr, cPointR());
        ASSERT_EQ(dev.shapes.size(), 3u);
        EXPECT_EQ(dev.shapes[0].points, (std::vector<TPoint>{{0, 20}, {30, 20}}));
        EXPECT_EQ(dev.shapes[1].points, (std::vector<TPoint>{{0, 10}, {30, 10}}));
        EXPECT_EQ(dev.shapes[2].points, (std::vector<TPoint>{{0, 0}, {30, 0}}));
    }
    {
        // Both directions from the middle, shifted by the offset; every line
        // end lies on the square's border.
        RecordingDevice dev;
        p.Hatch(dev, 1.0, 3, 8, cPointR(1.5, 1.5), nullptr, cPointR(100, 200));
        std::vector<std::vector<TPoint>> lines;
        for (const auto& s : dev.shapes) {
            ASSERT_EQ(s.kind, RecordedShape::Line);
            lines.push_back(s.points);
            for (const TPoint& t : s.points) {
                EXPECT_GE(t.x, 100);
                EXPECT_LE(t.x, 103);
                EXPECT_GE(t.y, 200);
                EXPECT_LE(t.y, 203);
            }
        }
        // Rounded to whole units: 2.5 and 0.5 give 3 and 1.
        const std::vector<std::vector<TPoint>> expected{
            {{100, 203}, {103, 203}}, {{100, 201}, {103, 201}}, {{103, 200}, {103, 203}}, {{101, 200}, {101, 203}}};
        EXPECT_EQ(lines, expected);
    }
    {
        // Nothing for an empty polygon or a count that gives no step.
        RecordingDevice dev;
        cPoligono().Hatch(dev, 1.0, 3, 8, cPointR(), nullptr, cPointR());
        p.Hatch(dev, 1.0, 3, 2, cPointR(1, 1), nullptr, cPointR());
        cPoligono flat(cPointR(0, 0), cPointR(3, 0));
        flat.Hatch(dev, 1.0, 3, 8, cPointR(1, 0), nullptr, cPointR());
        EXPECT_TRUE(dev.shapes.empty());
    }
}

TEST(PoligonoClip, ChamferCorners) {
    // Corner 1 of (0,0),(3,0),(3,0.5),(0,0.5): incoming edge 3 long,
    // outgoing 0.5: one point is inserted and the corner stays.
    cPoligono p(cPointR(0, 0), cPointR(3, 0.5));
    p.ChamferCorners(1.0, 0, 1);
    ExpectVertices(p, {{0, 0}, {2, 0}, {3, 0}, {3, 0.5}, {0, 0.5}});

    // Every corner of a 4 x 4 square cut by 1.
    cPoligono q = Square(0, 0, 4, 4);
    q.ChamferCorners(1.0, 0, -1);
    ASSERT_EQ(q.GetCount(), 8);
    EXPECT_NEAR(q.Area(), 16.0 - 4 * 0.5, kEps);
    // Only the re-entrant corner of an L.
    const cPointR l[] = {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    cPoligono L(l, 6);
    L.ChamferCorners(1.0, 1, -1);
    EXPECT_EQ(L.GetCount(), 7);
    EXPECT_NEAR(L.Area(), 12.0 + 0.5, kEps);
}

TEST(PoligonoClip, FilletCornersAndCornerCopy) {
    // A right-angled corner: the arc runs from B to I on the circle of
    // radius r about the corner's inner centre.
    cPoligono q = Square(0, 0, 4, 4);
    q.FilletCorners(1.0, 0, 5);
    ASSERT_EQ(q.GetCount(), 4 * 5);
    // The arc points are the chord's quarter points pushed out onto the
    // circle: they split the quarter turn at atan(1/3), atan(1/2), atan(1/2),
    // atan(1/3).
    const double fan = std::sin(std::atan(1.0 / 3.0)) + std::sin(std::atan(0.5));
    EXPECT_NEAR(q.Area(), 16.0 - 4 * (1.0 - fan), 1e-9);
    // Every vertex near the corner (0,0) lies at distance 1 from (1,1).
    int onArc = 0;
    for (int i = 0; i < q.GetCount(); ++i) {
        const cPointR v = *q.GetVertex(i);
        if (v.x <= 1 && v.y <= 1) {
            EXPECT_NEAR((v - cPointR(1, 1)).Length(), 1.0, 1e-9);
            ++onArc;
        }
    }
    EXPECT_EQ(onArc, 5);

    // The corner settings make the measures and the drawing use the treated
    // outline; the copy itself carries no treatment.
    cPoligono s = Square(0, 0, 4, 4);
    s.cornerType = 2;
    s.reentrantOnly = 0;
    s.cornerSize = 1.0;
    EXPECT_NEAR(s.Area(), 14.0, kEps);
    cPoligono c = s.CornerCopy();
    EXPECT_EQ(c.cornerType, 0);
    EXPECT_EQ(c.cornerSize, 0.0);
    EXPECT_EQ(c.GetCount(), 8);
    RecordingDevice dev;
    s.Draw(dev, 1.0, cPointR());
    ASSERT_EQ(dev.shapes.size(), 1u);
    EXPECT_EQ(dev.shapes[0].points.size(), 8u);
    // Re-entrant only: a convex square keeps its corners.
    s.reentrantOnly = 1;
    EXPECT_NEAR(s.Area(), 16.0, kEps);
    s.cornerType = 1;
    s.reentrantOnly = 0;
    EXPECT_EQ(s.CornerCopy().GetCount(), 4 * 9);
    s.cornerSize = 0.0;
    EXPECT_EQ(s.CornerCopy().GetCount(), 4);

    // Sizes that cannot apply leave the polygon as it is.
    cPoligono t = Square(0, 0, 1, 1);
    t.FilletCorners(2.0, 0, 9);
    t.ChamferCorners(0.0, 0, -1);
    t.FilletCorners(-1.0, 0, 9);
    EXPECT_EQ(t.GetCount(), 4);
    cPoligono tiny;
    tiny.AddVertex(cPointR(1, 1));
    tiny.FilletCorners(0.1, 0, 9);
    tiny.ChamferCorners(0.1, 0, -1);
    EXPECT_EQ(tiny.GetCount(), 1);
}

// Every operation on degenerate outlines ends with an empty or zero result
// the caller can test, never a crash or an endless loop.
TEST(PoligonoClip, DegenerateOutlinesThroughEveryOperation) {
    const std::vector<std::vector<cPointR>> outlines{
        {},
        {{1, 1}},
        {{0, 0}, {2, 0}},
        {{1, 1}, {1, 1}, {1, 1}},
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
        {{0, 0}, {2, 0}, {2, 0}, {0, 0}},
    };
    for (const auto& pts : outlines) {
        SCOPED_TRACE(pts.size());
        cPoligono p(pts.data(), static_cast<int>(pts.size()));
        std::vector<cPointR> x;
        p.LineCrossings(cPointR(-1, 0.5), cPointR(3, 0.5), &x);
        cPointR f, l;
        p.LineChord(cPointR(0, 0), cPointR(1, 0), &f, &l);
        int n = 0;
        // No area: nothing of the line lies inside.
        double dentro = 0;
        for (const cSegmento& s : p.ClipLine(cPointR(-1, 1), cPointR(3, 1), &n, 1)) dentro += s.Length();
        EXPECT_NEAR(dentro, 0, 1e-12);
        cPoligono other;
        EXPECT_NEAR(p.CutByLine(cPointR(1, -1), cPointR(1, 1), &other).Area(), 0, 1e-12);
        EXPECT_NEAR(other.Area(), 0, 1e-12);
        EXPECT_NEAR(p.ClipToStrip(cPointR(0, 0), cPointR(1, 0), 1).Area(), 0, 1e-12);
        double hi = 0, lo = 0;
        p.SideOfLine(cPointR(0, 0), cPointR(0, 1), &hi, &lo);
        cPoligono off = p.Offset(0.1);
        for (int i = 0; i < off.GetCount(); ++i) EXPECT_TRUE(std::isfinite(off.GetVertex(i)->x));
        RecordingDevice dev;
        p.Hatch(dev, 1.0, 3, 10, cPointR(1, 1), nullptr, cPointR());
        p.Draw(dev, 1.0, cPointR());
        for (int type = 1; type <= 2; ++type) {
            cPoligono c = p;
            c.cornerType = static_cast<int16_t>(type);
            c.reentrantOnly = 0;
            c.cornerSize = 0.1;
            EXPECT_NEAR(c.Area(), 0, 1e-12);
            c.Draw(dev, 1.0, cPointR());
        }
        cPoligono s = p;
        s.Simplify();
        s.RemoveReversals();
        EXPECT_NEAR(s.Area(), 0, 1e-12);
    }
}
