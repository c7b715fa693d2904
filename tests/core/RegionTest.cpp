/*
 * Tests TQzRegionR's point-in-polygon query on squares, an L, a U, degenerate polygons and large
 * coordinates. Each region is built from a vertex array and a count. IsInside is then asked twice
 * for each point, once with border points counted and once without. FindChord is also called
 * directly to check how many crossings it finds and in what order. Where a ScriptedMessageSink is
 * in scope, it records any message the region code asks, and those tests expect none.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Region.h"
#include "support/FakeSinks.h"

namespace {
// One expected outcome: inside is the answer for a strict interior point, and onBorder is the
// value IsInside must write through its out pointer.
struct Probe { double x, y; bool inside; int onBorder; };

// With the third argument 1 a border point counts as inside, and with 0 it does not. Both calls
// must write the same border flag. on starts at -1 so that a call which never writes it fails the
// check.
void Check(const TQzRegionR& r, const Probe& p) {
    int on = -1;
    EXPECT_EQ(r.IsInside(p.x, p.y, 1, &on), p.inside || p.onBorder) << p.x << "," << p.y;
    EXPECT_EQ(on, p.onBorder) << p.x << "," << p.y;
    EXPECT_EQ(r.IsInside(p.x, p.y, 0, &on), p.inside && !p.onBorder) << p.x << "," << p.y;
    EXPECT_EQ(on, p.onBorder) << p.x << "," << p.y;
}

// For the 2x2 square, (2, 1) lies on the right edge. (2.0004, 1) and (1, -0.0004) lie just outside
// and (1.9996, 1) just inside, so the border tolerance must be below 0.0004.
const Probe kSquareProbes[] = {
    {1, 1, true, 0}, {3, 1, false, 0}, {2, 1, false, 1}, {2.0004, 1, false, 0}, {0, 0, false, 1},
    {1.9996, 1, true, 0}, {1, -0.0004, false, 0},
};
} // namespace

// Counter-clockwise order is flagged convex, and the bounding values come out as minX 0 and maxY
// 2.
TEST(TQzRegionR, SquareCounterClockwiseIsConvex) {
    ScriptedMessageSink sink;
    const cPointR sq[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    TQzRegionR r(sq, 4);
    EXPECT_EQ(r.convex, 1);
    EXPECT_EQ(r.minX, 0);
    EXPECT_EQ(r.maxY, 2);
    for (const Probe& p : kSquareProbes) Check(r, p);
    EXPECT_TRUE(sink.asked.empty());
}

// The same square listed clockwise is not flagged convex, so it takes the chord path and must
// still give every answer the convex path gives.
TEST(TQzRegionR, SquareClockwiseTakesTheChordTest) {
    ScriptedMessageSink sink;
    const cPointR sq[] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    TQzRegionR r(sq, 4);
    EXPECT_EQ(r.convex, 0);
    for (const Probe& p : kSquareProbes) Check(r, p);
    EXPECT_TRUE(sink.asked.empty());
}

TEST(TQzRegionR, LShape) {
    const cPointR L[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    TQzRegionR r(L, 6);
    EXPECT_EQ(r.convex, 0);
    const Probe probes[] = {
        {1.5, 1.5, false, 0}, {0.5, 1.5, true, 0}, {1, 1.5, false, 1}, {1.5, 0.5, true, 0},
        // The first chord (angle 0) runs through the vertex (1, 1): decided by the next angle.
        {0.5, 1, true, 0}, {1.5, 1, false, 1}, {0.5, 0.5, true, 0}, {1.0004, 1.5, false, 0},
    };
    for (const Probe& p : probes) Check(r, p);
}

TEST(TQzRegionR, ChordSearchRunsPastVerticesAndSortsCrossings) {
    const cPointR L[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    TQzRegionR r(L, 6);
    cPointR c[12];
    int kind = 0;
    // For the L, the chord through (0.5, 1) reports kind 1. Its two crossings come back sorted by
    // x, one on each side of the point.
    const int k = r.FindChord(cPointR(0.5, 1), c, kind);
    ASSERT_EQ(k, 2);
    EXPECT_EQ(kind, 1);
    EXPECT_LT(c[0].x, 0.5);
    EXPECT_GT(c[1].x, 0.5);
    // A point whose chord crosses the shape four times.
    const cPointR U[] = {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    TQzRegionR u(U, 8);
    // The U's gap lies between x 1 and 2 above y 1. Both arms are inside, while (1.5, 1.5) in the
    // gap is outside even with borders included.
    EXPECT_EQ(u.FindChord(cPointR(0.5, 1.5), c, kind), 4);
    EXPECT_TRUE(u.IsInside(0.5, 1.5, 0));
    EXPECT_TRUE(u.IsInside(2.5, 1.5, 0));
    EXPECT_FALSE(u.IsInside(1.5, 1.5, 1));
}

TEST(TQzRegionR, DegeneratePolygonsAnswerWithoutHanging) {
    // All vertices on one line: every chord through a point beside the line
    // meets it at a vertex or an odd number of times.
    const cPointR flat[] = {{0, 0}, {1, 0}, {2, 0}, {1, 0}};
    TQzRegionR f(flat, 4);
    EXPECT_FALSE(f.IsInside(0.5, 0.0002, 0));
    int on = 0;
    // A point on the flat line counts as inside only because border points are included, and the
    // border flag is set.
    EXPECT_TRUE(f.IsInside(0.5, 0, 1, &on));
    EXPECT_EQ(on, 1);
    // A bow tie crossing itself at its own vertex.
    const cPointR bow[] = {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {1, 1}};
    TQzRegionR b(bow, 5);
    b.IsInside(1, 1.0001, 0); // any answer, but an answer
    const cPointR one[] = {{1, 1}};
    TQzRegionR p(one, 1);
    // A single vertex encloses nothing.
    EXPECT_FALSE(p.IsInside(1.001, 1, 0));
    const cPointR sq[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // A NaN coordinate gives false.
    EXPECT_FALSE(TQzRegionR(sq, 4).IsInside(std::nan(""), 1, 1));
    // A null array with count 0 builds an empty region that reports every point outside.
    TQzRegionR none(nullptr, 0);
    EXPECT_FALSE(none.IsInside(0, 0, 1));
}

TEST(TQzRegionR, LargeCoordinatesCompareAsDoubles) {
    ScriptedMessageSink sink;
    const cPointR big[] = {{0, 0}, {1e7, 0}, {1e7, 1e7}, {0, 1e7}};
    TQzRegionR r(big, 4);
    EXPECT_TRUE(r.IsInside(5e6, 5e6, 0));
    // At 1e7, a point one unit past the right edge is still outside. Both vertex orders answer
    // without asking a message.
    EXPECT_FALSE(r.IsInside(1e7 + 1, 5e6, 1));
    const cPointR bigCw[] = {{0, 0}, {0, 1e7}, {1e7, 1e7}, {1e7, 0}};
    TQzRegionR c(bigCw, 4);
    EXPECT_TRUE(c.IsInside(5e6, 5e6, 0));
    EXPECT_TRUE(sink.asked.empty());
}
