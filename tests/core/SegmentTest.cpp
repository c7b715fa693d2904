/*
 * Tests cSegmento: the range of its angle, the polar constructor, offsetting, intersection of the
 * infinite lines, the degeneracy threshold, endpoint access and drawing onto a RecordingDevice. A
 * ScriptedMessageSink captures the warning that GetPoint asks on a bad index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/Segment.h"
#include "support/FakeSinks.h"
#include "support/RecordingDevice.h"

namespace {
constexpr double kPi = std::numbers::pi;
}

// Angles fall in [0, 2π). (1, -0.001) gives 2π - atan(0.001), just under 2π. A direction only 1e-9
// below the x axis is reported as 0 rather than near 2π.
TEST(cSegmento, AngleIsInZeroToTwoPi) {
    struct Case { double x, y, angle; };
    const Case cases[] = {
        {1, 0, 0}, {-1, 0, kPi}, {0, 2, kPi / 2}, {0, -2, 3 * kPi / 2}, {1, -1e-9, 0},
        {1, 1, kPi / 4}, {1, -0.001, 2 * kPi - std::atan(0.001)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(cSegmento(cPointR(0, 0), cPointR(c.x, c.y)).Angle(), c.angle, 1e-12) << c.x << "," << c.y;
    EXPECT_LT(cSegmento(cPointR(0, 0), cPointR(1, -0.001)).Angle(), 2 * kPi);
}

TEST(cSegmento, PolarConstructorDirectionAndNormal) {
    // Start (1, 1), length 2 and angle π/2 put the end at (1, 3). The unit direction points up,
    // and the normal points right.
    cSegmento s(cPointR(1, 1), 2.0, kPi / 2);
    EXPECT_NEAR(s.end.x, 1, 1e-15);
    EXPECT_NEAR(s.end.y, 3, 1e-15);
    EXPECT_DOUBLE_EQ(s.Length(), 2);
    EXPECT_NEAR(s.Direction().y, 1, 1e-15);
    EXPECT_NEAR(s.Normal().x, 1, 1e-15); // right of an upward segment
}

TEST(cSegmento, OffsetMovesToTheLeftForPositiveDistance) {
    // A positive distance moves both ends to the segment's left, which is +y for a segment heading
    // along +x. Offset returns the segment itself, so the result can be chained.
    cSegmento a(cPointR(0, 0), cPointR(1, 0));
    a.Offset(1);
    EXPECT_EQ(a.start.y, 1);
    EXPECT_EQ(a.end.y, 1);
    EXPECT_EQ(a.end.x, 1);
    cSegmento b(cPointR(0, 0), cPointR(1, 0));
    EXPECT_EQ(b.Offset(-1).start.y, -1);
    EXPECT_EQ(b.end.y, -1);
}

TEST(cSegmento, IntersectionOfTheInfiniteLines) {
    cSegmento h(cPointR(0, 0), cPointR(1, 0));
    // The diagonals of the 2x2 square meet at (1, 1).
    cPointR x = cSegmento(cPointR(0, 0), cPointR(2, 2)).Intersect(cSegmento(cPointR(0, 2), cPointR(2, 0)));
    EXPECT_NEAR(x.x, 1, 1e-15);
    EXPECT_NEAR(x.y, 1, 1e-15);
    // Parallel lines give the point (1e20, 1e20).
    x = h.Intersect(cSegmento(cPointR(0, 1), cPointR(5, 1)));
    EXPECT_EQ(x.x, 1e20);
    EXPECT_EQ(x.y, 1e20);
    // The lines are intersected, not the segments, so x = 3 is found beyond h's end at x = 1.
    x = h.Intersect(cSegmento(cPointR(3, -1), cPointR(3, 1))); // outside the first segment
    EXPECT_NEAR(x.x, 3, 1e-15);
    EXPECT_NEAR(x.y, 0, 1e-15);
}

TEST(cSegmento, DegenerateBelowOneMicron) {
    // A length of 5e-7 counts as degenerate and 2e-6 does not.
    EXPECT_TRUE(cSegmento(cPointR(0, 0), cPointR(5e-7, 0)).IsDegenerate());
    EXPECT_FALSE(cSegmento(cPointR(0, 0), cPointR(0, 2e-6)).IsDegenerate());
}

TEST(cSegmento, GetPointOutOfRangeWarnsAndGivesTheStart) {
    ScriptedMessageSink sink;
    cSegmento s(cPointR(1, 2), cPointR(3, 4));
    EXPECT_EQ(s.GetPoint(0), &s.start);
    EXPECT_EQ(s.GetPoint(1), &s.end);
    EXPECT_TRUE(sink.asked.empty());
    // Index 2 is out of range, so GetPoint returns the start and asks exactly one message.
    EXPECT_EQ(s.GetPoint(2), &s.start);
    ASSERT_EQ(sink.asked.size(), 1u);
    EXPECT_EQ(sink.asked[0].text, "Errore indici segmento");
}

TEST(cSegmento, DrawsOneLineAtTheScale) {
    RecordingDevice dev;
    // Each coordinate is multiplied by the scale 2: (0.5, 1) becomes (1, 2) and (2, -1.5) becomes
    // (4, -3).
    cSegmento(cPointR(0.5, 1), cPointR(2, -1.5)).Draw(dev, 2.0);
    ASSERT_EQ(dev.shapes.size(), 1u);
    EXPECT_EQ(dev.shapes[0].kind, RecordedShape::Line);
    EXPECT_EQ(dev.shapes[0].points, (std::vector<TPoint>{{1, 2}, {4, -3}}));
}
