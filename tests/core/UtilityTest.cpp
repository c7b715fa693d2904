/*
 * Tests the numeric helpers: RoundToInt's rounding and saturation (with messages captured by
 * ScriptedMessageSink), the scalar abs, min and max helpers, and MinMaxArray's first-index rule.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Utility.h"
#include "support/FakeSinks.h"

// The value is multiplied by scale, and halves then go toward +infinity: 2.5 gives 3, -2.5 gives
// -2, and 1.2345 x 1000 = 1234.5 gives 1235.
TEST(RoundToInt, HalvesRoundUpwards) {
    ScriptedMessageSink sink;
    struct Case { double x, scale; int expected; };
    const Case cases[] = {
        {2.5, 1, 3}, {-2.5, 1, -2}, {-0.5, 1, 0}, {0.49, 1, 0}, {0.5, 1, 1}, {-0.51, 1, -1},
        {-1.5, 1, -1}, {1.2345, 1000, 1235}, {-7.6, 1, -8}, {2147483646.0, 1, 2147483646},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToInt(c.x, c.scale), c.expected) << c.x << " x " << c.scale;
    EXPECT_TRUE(sink.asked.empty());
}

// Results past int range clamp to ±2147483647. 2147483647.0 itself also asks a message, and NaN
// gives 0 with a message: four messages in all.
TEST(RoundToInt, OverflowIsReportedAndSaturates) {
    ScriptedMessageSink sink;
    EXPECT_EQ(RoundToInt(3e9, 1), 2147483647);
    EXPECT_EQ(RoundToInt(-1e6, 1e4), -2147483647);
    EXPECT_EQ(RoundToInt(2147483647.0, 1), 2147483647);
    EXPECT_EQ(RoundToInt(std::nan(""), 1), 0);
    EXPECT_EQ(sink.asked.size(), 4u);
    EXPECT_FALSE(sink.asked[0].text.empty());
}

TEST(Utility, ScalarHelpers) {
    // RoundValue also rounds halves up: -2.5 gives -2.
    EXPECT_EQ(RoundValue(-2.5), -2.0);
    EXPECT_EQ(RoundValue(-0.4), 0.0);
    EXPECT_EQ(RoundValue(1e15 + 0.5), 1e15 + 1);
    EXPECT_TRUE(NearlyEqual(1.0, 1.1, 0.1 + 1e-15));
    EXPECT_FALSE(NearlyEqual(1.0, 1.2, 0.1));
    EXPECT_EQ(MaxAbs(-3, 2), -3);
    EXPECT_EQ(MaxAbs(-2, 2), 2);  // b on ties
    EXPECT_EQ(MinAbs(-2, 2), -2); // a on ties
    EXPECT_EQ(MinAbs(-3, 2), 2);
    EXPECT_EQ(MinInt(-1, 4), -1);
    EXPECT_EQ(MaxDouble(-1, 4), 4);
    EXPECT_EQ(Square(-3), 9);
}

// Ties keep the first index: -1 sits at indexes 1 and 3, and 7 at indexes 2 and 4.
TEST(Utility, MinMaxArrayGivesFirstIndexes) {
    const double v[] = {3, -1, 7, -1, 7, 2};
    double mn = 0, mx = 0;
    int imn = -5, imx = -5;
    MinMaxArray(6, v, mn, mx, &imn, &imx);
    EXPECT_EQ(mn, -1);
    EXPECT_EQ(mx, 7);
    EXPECT_EQ(imn, 1);
    EXPECT_EQ(imx, 2);
    // With one element, both min and max are that element.
    MinMaxArray(1, v, mn, mx);
    EXPECT_EQ(mn, 3);
    EXPECT_EQ(mx, 3);
}
