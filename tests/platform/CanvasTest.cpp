/*
 * Checks the canvas layer two ways. RecordingCanvas tests the logical-to-device mapping and the
 * text background state without drawing. QtCanvas tests paint into a QImage through a QPainter and
 * count dark pixels with DarkPixels to see where shapes, text, turned text and brushes land. YUp
 * sets the mapping several tests share.
 */
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"
#include "platform/SymbolFace.h"
#include "platform/QtText.h"

namespace {
// A y-up isotropic mapping: 1000 x 1000 logical units into a 200 x 100
// picture, the logical origin at (100, 50).
void YUp(Canvas& c) {
    c.SetMapMode(MM_ISOTROPIC);
    c.SetWindowExt(1000, 1000);
    // The negative y extent turns the axis up; isotropic mode takes the smaller of the x scale
    // 200/1000 and the y scale 100/1000, so 0.1 for both.
    c.SetViewportExt(200, -100);
    c.SetViewportOrg(100, 50);
}
} // namespace

TEST(Canvas, IsotropicYUpMappingUsesTheSmallerScaleBothWays) {
    RecordingCanvas c;
    YUp(c);
    EXPECT_DOUBLE_EQ(c.ScaleX(), 0.1);
    EXPECT_DOUBLE_EQ(c.ScaleY(), -0.1);
    // x = 100 + 100 × 0.1 = 110 and y = 50 + 200 × -0.1 = 30; back from device (0, 0) gives (-100
    // / 0.1, -50 / -0.1) = (-1000, 500).
    EXPECT_EQ(c.LPtoDP(TPoint{100, 200}), (TPoint{110, 30}));
    EXPECT_EQ(c.DPtoLP(TPoint{110, 30}), (TPoint{100, 200}));
    EXPECT_EQ(c.DPtoLP(TPoint{0, 0}), (TPoint{-1000, 500}));
    // MM_TEXT makes the scale 1 but keeps the viewport origin, so (7, 9) only shifts by (100, 50).
    c.SetMapMode(MM_TEXT);
    EXPECT_EQ(c.LPtoDP(TPoint{7, 9}), (TPoint{107, 59}));
}

TEST(Canvas, BrushChangeSetsTheTextBackgroundLikeTheWindowsCanvas) {
    RecordingCanvas c;
    c.SetBrush(QzBrush{clYellow, bsClear});
    c.TextOut(0, 0, "a");
    c.SetBkMode(OPAQUE); // explicit mode stays until the brush changes again
    c.TextOut(0, 0, "b");
    c.SetBrush(QzBrush{clYellow, bsSolid});
    c.SetBkMode(TRANSPARENT);
    c.TextOut(0, 0, "c"); // the changed brush is realised at the text
    auto t = c.Texts();
    ASSERT_EQ(t.size(), 3u);
    // A clear brush gives a transparent background, and c is opaque although TRANSPARENT was the
    // last mode set.
    EXPECT_EQ(t[0]->bkMode, TRANSPARENT);
    EXPECT_EQ(t[1]->bkMode, OPAQUE);
    EXPECT_EQ(t[2]->bkMode, OPAQUE);
    EXPECT_EQ(c.BkColor(), clYellow);
    EXPECT_EQ(c.PenPos(), (TPoint{5, 0})); // past the text: 1 byte x 11/2
}

TEST(Canvas, SymbolFaceShowsGreekLetters) {
    // Under the Symbol face letters become Greek while spaces and digits pass through; a code
    // above 127 maps too.
    EXPECT_EQ(SymbolTextToUnicode("f 20"), "\u03C6 20");
    EXPECT_EQ(SymbolTextToUnicode("agst"), "\u03B1\u03B3\u03C3\u03C4");
    EXPECT_EQ(SymbolToUnicode(0xB2), U'\u2033');
    QzFont f;
    f.name = "Symbol";
    // DisplayText converts only for a font named Symbol.
    EXPECT_EQ(DisplayText(f, "f").toStdString(), "\u03C6");
    f.name = "Arial";
    EXPECT_EQ(DisplayText(f, "f").toStdString(), "f");
}

TEST(Canvas, FontHeightIsInLogicalUnits) {
    QzFont f;
    f.height = -40;
    TSize big = QtTextExtent(f, "MMMM");
    f.height = -20;
    TSize small = QtTextExtent(f, "MMMM");
    // Halving the negative height roughly halves both extents, within 2 units of rounding.
    EXPECT_NEAR(big.cx, 2 * small.cx, 2);
    EXPECT_NEAR(big.cy, 2 * small.cy, 2);
    EXPECT_GE(big.cy, 40);
    EXPECT_LE(big.cy, 56);
    // Here size 12 gives height -16, and Size reads 12 back.
    f.SetSize(12);
    EXPECT_EQ(f.height, -16);
    EXPECT_EQ(f.Size(), 12);
}

namespace {
// Counts pixels with a grey level below 128 in r clipped to the image; QRect's right and bottom
// are inclusive.
int DarkPixels(const QImage& img, QRect r) {
    int n = 0;
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
}
} // namespace

TEST(QtCanvasTest, PaintsShapesAndTextWhereTheMappingSays) {
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QtCanvas c(&p);
    YUp(c);
    // A filled red square from logical (-500, -300) to (-300, -100):
    // device (50, 60) .. (70, 80).
    c.SetPen(QzPen{clBlack, psSolid, 0});
    c.SetBrush(QzBrush{clRed, bsSolid});
    c.Rectangle(-500, -300, -300, -100);
    // A horizontal line at logical y = 400: device row 10.
    c.MoveTo(-900, 400);
    c.LineTo(900, 400);
    // Text hanging from its top at logical (200, -50): device (120, 55) and below.
    c.FontRef().height = -200; // 20 pixels
    c.SetBkMode(TRANSPARENT);
    c.SetTextAlign(TA_LEFT | TA_TOP);
    c.TextOut(200, -50, "HH");
    p.end();
    // (60, 70) is inside the square and (40, 70) left of it; row 10 at x = 100 lies on the line.
    EXPECT_EQ(img.pixel(60, 70), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(40, 70), qRgb(255, 255, 255));
    EXPECT_LT(qGray(img.pixel(100, 10)), 100);
    EXPECT_GT(DarkPixels(img, QRect(120, 55, 30, 20)), 20);
    EXPECT_EQ(DarkPixels(img, QRect(120, 30, 30, 24)), 0); // nothing above the top
}

TEST(QtCanvasTest, TurnedTextReadsUpwardsAndBottomAlignmentSitsOnThePoint) {
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QtCanvas c(&p);
    c.SetMapMode(MM_ISOTROPIC);
    c.SetWindowExt(200, 200);
    // Scale 1 with y up, the logical origin at device (100, 100).
    c.SetViewportExt(200, -200);
    c.SetViewportOrg(100, 100);
    c.SetBkMode(TRANSPARENT);
    c.FontRef().height = -20;
    c.FontRef().escapement = -900; // reads upwards with the y axis up
    c.SetTextAlign(TA_LEFT | TA_BOTTOM);
    c.TextOut(0, 0, "HHHHH");
    p.end();
    // The text runs up from the point, its glyphs on the left of it.
    EXPECT_GT(DarkPixels(img, QRect(80, 40, 20, 60)), 30);
    EXPECT_EQ(DarkPixels(img, QRect(101, 0, 99, 200)), 0);
    EXPECT_EQ(DarkPixels(img, QRect(0, 102, 200, 98)), 0);
}

TEST(QtCanvasTest, HatchBrushLeavesGapsAndClearBrushFillsNothing) {
    QImage img(100, 50, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QtCanvas c(&p);
    c.SetPen(QzPen{clWhite, psClear, 0});
    c.SetBrush(QzBrush{clBlack, bsFDiagonal});
    c.Rectangle(0, 0, 50, 50);
    c.SetBrush(QzBrush{clBlack, bsClear});
    c.Rectangle(50, 0, 100, 50);
    p.end();
    // Of the 1600 pixels checked the diagonal hatch darkens more than 100 but fewer than 1200, so
    // lines and gaps both show; the clear pen adds no outline.
    int dark = DarkPixels(img, QRect(5, 5, 40, 40));
    EXPECT_GT(dark, 100);
    EXPECT_LT(dark, 1200);
    EXPECT_EQ(DarkPixels(img, QRect(55, 5, 40, 40)), 0);
}

TEST(QtCanvasTest, GreyOnlyForPrintersInGreyscale) {
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setColorMode(QPrinter::Color);
    // NumColors gives 2 only for a greyscale printer, -1 for a colour printer or none.
    EXPECT_EQ(QtCanvas(nullptr, &printer).NumColors(), -1);
    printer.setColorMode(QPrinter::GrayScale);
    EXPECT_EQ(QtCanvas(nullptr, &printer).NumColors(), 2);
    EXPECT_EQ(QtCanvas(nullptr).NumColors(), -1);
}
