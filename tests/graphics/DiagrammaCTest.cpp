/*
 * These tests drive cDiagrammaC through a QZ_Dxf device that writes into a RecordingCanvas, then
 * check the recorded items: grid lines and values, the switches and one-division cases, default
 * decimals by range, and fonts, labels, axes and title. Style sets only the number of values per
 * axis. DisplayUnitIndex is a global, so tests that format values with units reset it first.
 */
#include <gtest/gtest.h>

#include "graphics/DiagrammaC.h"
#include "platform/RecordingCanvas.h"

namespace {
STILEDIAGRAMMA Style(int npx, int npy) {
    STILEDIAGRAMMA s;
    s.npx = npx;
    s.npy = npy;
    return s;
}
// Dash-pen lines are the interior grid lines. The frame is a rectangle, and curves do not use the
// dash pen.
int DashedLines(const RecordingCanvas& c) {
    int n = 0;
    for (const auto& it : c.items) n += it.kind == CanvasItem::Line && it.pen.style == psDash;
    return n;
}
} // namespace

TEST(DiagrammaCTest, GridLinesAndValueLabels) {
    DisplayUnitIndex = DefaultDisplayUnits;
    RecordingCanvas c;
    QZ_Dxf d(&c);
    // Eleven x values over 0 to 5 give steps of 0.5, which leaves 9 interior verticals. Three y
    // values over 0 to 2 give steps of 1, which leaves 1 horizontal. At scale 100 the first
    // vertical stands at x = 0.5 × 100 = 50, running from y = 200.
    cDiagrammaC ch(MakePointR(0, 0), MakePointR(5, 2), 100, 100, Style(11, 3), MakePointR(0, 0));
    ch.SetDecimals(1, 1);
    ch.DrawGrid(&d);
    // The frame, then 9 interior verticals (0.5 .. 4.5) and 1 horizontal.
    ASSERT_GE(c.items.size(), 1u);
    EXPECT_EQ(c.items[0].kind, CanvasItem::Rectangle);
    EXPECT_EQ(c.items[0].brush.color, Style(11, 3).coloreGriglia);
    EXPECT_EQ(DashedLines(c), 10);
    std::vector<std::string> xs, ys;
    for (auto* t : c.Texts()) (t->font.escapement == -900 ? xs : ys).push_back(t->text);
    ASSERT_EQ(xs.size(), 11u);
    EXPECT_EQ(xs[0], "0.0");
    EXPECT_EQ(xs[1], "0.5");
    EXPECT_EQ(xs[10], "5.0");
    EXPECT_EQ(ys, (std::vector<std::string>{"0.0", "1.0", "2.0"}));
    // The first interior vertical stands at x = 50, from the top down.
    for (const auto& it : c.items)
        if (it.kind == CanvasItem::Line) {
            EXPECT_EQ(it.points, (std::vector<TPoint>{{50, 200}, {50, 0}}));
            break;
        }
    EXPECT_EQ(c.Pen().style, psSolid); // pen and brush restored
}

TEST(DiagrammaCTest, SwitchesAndDegenerateCases) {
    RecordingCanvas c;
    QZ_Dxf d(&c);
    STILEDIAGRAMMA off = Style(5, 5);
    off.disegnaGriglia = 0;
    cDiagrammaC a(MakePointR(0, 0), MakePointR(1, 1), 10, 10, off, MakePointR(0, 0));
    // With disegnaGriglia at 0 nothing at all is drawn, not even the frame.
    a.DrawGrid(&d);
    EXPECT_TRUE(c.items.empty());

    // One division: no step, no interior line, no failure.
    cDiagrammaC b(MakePointR(0, 0), MakePointR(1, 1), 10, 10, Style(1, 1), MakePointR(0, 0));
    b.DrawGrid(&d);
    EXPECT_EQ(DashedLines(c), 0);
    EXPECT_EQ(c.Texts().size(), 2u);

    // Cleared because the grid of b has already been recorded.
    c.items.clear();
    cPointR one = MakePointR(1, 1);
    b.SetPoints(&one, 1);
    // A single point draws nothing. With two points, the second point (1, 1) at scale 10 is (10,
    // 10), and its dot spans (9, 11) to (11, 9).
    b.DrawCurve(&d);
    EXPECT_TRUE(c.items.empty());
    cPointR two[2] = {MakePointR(0, 0), MakePointR(1, 1)};
    b.SetPoints(two, 2);
    b.DrawCurve(&d);
    ASSERT_EQ(c.items.size(), 2u); // one segment, a dot at the second point only
    EXPECT_EQ(c.items[1].kind, CanvasItem::Ellipse);
    EXPECT_EQ(c.items[1].points, (std::vector<TPoint>{{9, 11}, {11, 9}}));
}

TEST(DiagrammaCTest, DefaultDecimalsFollowTheRange) {
    struct Case {
        double range;
        int decimals;
    } cases[] = {{0.05, 2}, {0.005, 4}, {0.5, 0}, {50, 0}, {0, 2}, {2, 0}};
    for (const auto& k : cases) {
        cDiagrammaC ch(MakePointR(0, 0), MakePointR(k.range, 1), 1, 1, Style(2, 2), MakePointR(0, 0));
        EXPECT_EQ(ch.decimaliX, k.decimals) << k.range;
    }
}

TEST(DiagrammaCTest, LabelsTitlesAndAxes) {
    DisplayUnitIndex = DefaultDisplayUnits;
    RecordingCanvas c;
    QZ_Dxf d(&c);
    cDiagrammaC ch(MakePointR(0, 0), MakePointR(4, 4), 10, 10, Style(2, 2), MakePointR(1, 0));
    QzFont base;
    STILEDIAGRAMMA back;
    // From a base font of size 8, InitFonts sets the title, value and label heights to -16, -7 and
    // -11, and the chart's title font too.
    ch.InitFonts(&back, &base);
    EXPECT_EQ(base.Size(), 8);
    EXPECT_EQ(back.fontTitolo.lfHeight, -16);
    EXPECT_EQ(back.fontQuote.lfHeight, -7);
    EXPECT_EQ(back.fontEtichette.lfHeight, -11);
    EXPECT_EQ(ch.fontTitolo.height, -16);
    // A value of -1 prints the text alone. A label with empty text is skipped, so four labels give
    // three texts. LUNG1 adds the unit after two decimals, while UDIM adds none.
    ch.AddLabel(MakePointR(5, 5), "Solo testo", -1.0, UDIM);
    ch.AddLabel(MakePointR(5, 5), "N = ", 1.5, UDIM);
    ch.AddLabel(MakePointR(5, 5), "B = ", 2.0, LUNG1);
    ch.AddLabel(MakePointR(5, 5), "", 2.0, LUNG1);
    ch.DrawLabels(&d);
    auto t = c.Texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->text, "Solo testo");
    EXPECT_EQ(t[1]->text, "N = 1.50");
    EXPECT_EQ(t[2]->text, "B = 2.00 m");
    EXPECT_EQ(t[0]->points[0], (TPoint{15, 5})); // shifted by offset x scale
    EXPECT_EQ(t[0]->align, TA_BOTTOM);

    // The x title is cut to 15 characters. Empty titles keep the ones already set, and the main
    // title is cut to 271 characters.
    ch.SetAxes("Larghezza B della fondazione", "q lim", LUNG1, PRESS1, 10, 0);
    EXPECT_EQ(ch.titoloX.Str(), "Larghezza B del");
    ch.SetAxes("", "", LUNG1, PRESS1, 10, 0);
    EXPECT_EQ(ch.titoloY.Str(), "q lim");
    ch.SetTitle(MakePointR(30, 60), std::string(300, 'T'));
    EXPECT_EQ(ch.titolo.Str().size(), 271u);
    c.items.clear();
    // Axes and title together give five items: the first is a maroon line at x = 10, and the last
    // is the blue, bottom-centred title.
    ch.DrawAxes(&d);
    ch.DrawTitle(&d);
    ASSERT_EQ(c.items.size(), 5u);
    EXPECT_EQ(c.items[0].pen.color, clMaroon);
    EXPECT_EQ(c.items[0].points, (std::vector<TPoint>{{10, 40}, {10, 0}}));
    EXPECT_EQ(c.items[4].pen.color, clBlue);
    EXPECT_EQ(c.items[4].align, TA_BOTTOM | TA_CENTER);
}
