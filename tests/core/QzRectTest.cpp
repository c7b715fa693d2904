/*
 * Checks TQzRect, an axis-aligned box with an angle in degrees, for corner normalisation, rotated
 * corners, containment, drawing and its fixed-size binary form. The drawing tests compare the
 * shapes, pens and brushes a RecordingDevice recorded, and a ScriptedMessageSink confirms no
 * messages are posted. The file form is written, read back and written again to check a
 * byte-for-byte round trip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/QzRect.h"
#include "support/FakeSinks.h"
#include "support/RecordingDevice.h"

namespace {
void ExpectPoint(const cPointR& p, double x, double y, double tol = 1e-12) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}
} // namespace

TEST(TQzRect, CornersAreNormalised) {
    // y grows upward: top takes the larger y and bottom the smaller, whatever order the corners
    // come in.
    TQzRect r(cPointR(5, 1), cPointR(1, 4));
    ExpectPoint(r.TopLeft(), 1, 4);
    ExpectPoint(r.BottomRight(), 5, 1);
    ExpectPoint(r.TopRight(), 5, 4);
    ExpectPoint(r.BottomLeft(), 1, 1);
    EXPECT_EQ(r.Width(), 4);
    EXPECT_EQ(r.Height(), 3);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.top, 4);
    EXPECT_EQ(r.right, 5);
    EXPECT_EQ(r.bottom, 1);
    TQzRect q(5, 1, 1, 4);
    ExpectPoint(q.TopLeft(), 1, 4);
    q.angle = 30;
    // Set renormalises the corners but keeps the angle.
    q.Set(0, 0, -2, 2);
    EXPECT_EQ(q.angle, 30);
    ExpectPoint(q.TopLeft(), -2, 2);
    q.Move(1, -1);
    EXPECT_EQ(q.left, -1);
    EXPECT_EQ(q.bottom, -1);
    TQzRect e;
    EXPECT_EQ(e.Width(), 0);
    EXPECT_EQ(e.angle, 0);
}

TEST(TQzRect, RotatedCorners) {
    TQzRect r(cPointR(5, 1), cPointR(1, 4));
    cPointR c[4];
    // Corners come in the order top-left, bottom-left, bottom-right, top-right.
    r.Corners(c);
    ExpectPoint(c[1], 1, 1);
    ExpectPoint(c[3], 5, 4);
    r.angle = 90;
    // At 90 degrees the box turns counter-clockwise about its top-left corner (1,4): bottom-left
    // (1,1), 3 below it, moves to 3 right of it, at (4,4).
    r.Corners(c);
    ExpectPoint(c[0], 1, 4);
    ExpectPoint(c[1], 4, 4);
    ExpectPoint(c[2], 4, 8);
    ExpectPoint(c[3], 1, 8);
}

TEST(TQzRect, ContainsWithClosedBounds) {
    TQzRect r(cPointR(5, 1), cPointR(1, 4));
    EXPECT_TRUE(r.Contains(1.0, 4.0));
    EXPECT_TRUE(r.Contains(5, 1));
    EXPECT_TRUE(r.Contains(3.0, 2.0));
    EXPECT_FALSE(r.Contains(5.001, 2.0));
    EXPECT_FALSE(r.Contains(3, 0));
    r.angle = 90;
    // Once rotated, containment follows the turned box spanning x 1..4 and y 4..8, so (3,2) falls
    // outside.
    EXPECT_TRUE(r.Contains(2.5, 6.0));
    EXPECT_TRUE(r.Contains(4, 8)); // a rotated corner
    EXPECT_FALSE(r.Contains(3.0, 2.0));
}

TEST(TQzRect, DrawsOnTheDevice) {
    ScriptedMessageSink sink;
    RecordingDevice dev;
    dev.brush = QzBrush{clRed, bsDiagCross};
    TQzRect r(cPointR(0.25, 1), cPointR(1.5, -0.5));
    // Scale 2 maps (0.25,1) to (0.5,2), drawn at (1,2); the shape is drawn with a clear brush, and
    // the device brush is restored afterwards.
    r.Draw(dev, 2.0, 1);
    ASSERT_EQ(dev.shapes.size(), 1u);
    EXPECT_EQ(dev.shapes[0].kind, RecordedShape::Rectangle);
    EXPECT_EQ(dev.shapes[0].points, (std::vector<TPoint>{{1, 2}, {3, -1}}));
    EXPECT_EQ(dev.shapes[0].brush.style, bsClear);
    EXPECT_EQ(dev.brush, (QzBrush{clRed, bsDiagCross})); // restored

    r.angle = 90;
    // With an angle set, DrawCanvas draws the turned corners as a polygon filled with the device
    // brush.
    r.DrawCanvas(dev, 2.0);
    ASSERT_EQ(dev.shapes.size(), 2u);
    EXPECT_EQ(dev.shapes[1].kind, RecordedShape::Polygon);
    EXPECT_EQ(dev.shapes[1].brush.style, bsDiagCross);
    // Corners (0.25, 1), (1.75, 1), (1.75, 2.25), (0.25, 2.25) at scale 2.
    EXPECT_EQ(dev.shapes[1].points, (std::vector<TPoint>{{1, 2}, {4, 2}, {4, 5}, {1, 5}}));
    EXPECT_TRUE(sink.asked.empty());
}

TEST(TQzRect, DrawFrameGrowsTheBoxAndDrawsItGrey) {
    RecordingDevice dev;
    dev.pen = QzPen{clBlue, psDash, 3};
    TQzRect r(0, 0, 600, 300);
    // The 600 x 300 box grows 10 to the left and 5 downward before it is drawn.
    r.DrawFrame(dev);
    ExpectPoint(r.TopLeft(), -10, 300);
    ExpectPoint(r.BottomRight(), 600, -5);
    EXPECT_EQ(r.left, -10);
    EXPECT_EQ(r.bottom, -5);
    ASSERT_EQ(dev.shapes.size(), 1u);
    EXPECT_EQ(dev.shapes[0].points, (std::vector<TPoint>{{-10, 300}, {600, -5}}));
    EXPECT_EQ(dev.shapes[0].pen.color, clGray);
    EXPECT_EQ(dev.shapes[0].pen.width, 1);
    // Afterwards the device pen keeps its style and width, but its colour stays grey.
    EXPECT_EQ(dev.pen, (QzPen{clGray, psDash, 3}));
}

TEST(TQzRect, FileFormIs72BytesAndCarriesItsPadding) {
    TQzRect r(cPointR(5, 1), cPointR(1, 4));
    r.angle = -45;
    r.riservato[2] = 0xAB;
    BinaryWriter w;
    r.WriteFile(w);
    ASSERT_EQ(w.Size(), TQzRect::FileSize);
    EXPECT_EQ(w.Size(), 72u);
    // -45 as a little-endian integer has low byte 0xD3 at offset 32, and riservato[2] lands at
    // offset 38.
    EXPECT_EQ(w.Bytes()[32], 0xD3); // angle, little-endian
    EXPECT_EQ(w.Bytes()[38], 0xAB);
    BinaryReader rd(w.Bytes());
    TQzRect back;
    back.ReadFile(rd);
    BinaryWriter w2;
    back.WriteFile(w2);
    EXPECT_EQ(w2.Bytes(), w.Bytes());
    EXPECT_EQ(back.angle, -45);
    ExpectPoint(back.BottomRight(), 5, 1);
}
