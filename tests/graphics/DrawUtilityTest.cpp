#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/QzEdit.h"
#include "graphics/DrawUtility.h"
#include "platform/RecordingCanvas.h"
#include "support/FakeSinks.h"

namespace {
struct Fixture {
    RecordingCanvas c;
    QZ_Dxf d{&c};
    Fixture() { c.FontRef().height = -10; } // 5 wide per byte, 10 high
    std::vector<const CanvasItem*> Texts() const { return c.Texts(); }
};
} // namespace

TEST(RichTextOutTest, MarkupPlacesRunsAsTheMarkersSay) {
    {
        Fixture f;
        RichTextOut(&f.d, 0, 100, "H__P2__PO", 0);
        auto t = f.Texts();
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0]->text, "H");
        EXPECT_EQ(t[0]->points[0], (TPoint{0, 100}));
        EXPECT_EQ(t[1]->text, "2"); // half size, lowered by half the text height
        EXPECT_EQ(t[1]->points[0], (TPoint{5, 95}));
        EXPECT_EQ(t[1]->font.height, -5);
        EXPECT_EQ(t[2]->text, "O"); // back on the base line
        EXPECT_EQ(t[2]->points[0], (TPoint{7, 100}));
        EXPECT_EQ(t[2]->font.height, -10);
    }
    {
        Fixture f;
        RichTextOut(&f.d, 20, 100, "a__Rb", 0); // no closing marker
        auto t = f.Texts();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[1]->text, "b");
        EXPECT_EQ(t[1]->points[0], (TPoint{20, 90}));
    }
    {
        Fixture f;
        f.c.FontRef().style = fsItalic;
        RichTextOut(&f.d, 0, 0, "x__By__Iz__I__B", 0); // no nesting: inner markers are text
        auto t = f.Texts();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[1]->text, "y__Iz__I");
        EXPECT_EQ(t[1]->font.style, fsBold);
        EXPECT_EQ(f.c.Font().style, 0); // closing leaves no style
    }
    {
        Fixture f;
        RichTextOut(&f.d, 3, 4, "", 0);
        auto t = f.Texts();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0]->text, "");
    }
    {
        Fixture f;
        RichTextOut(&f.d, 0, 0, "__Sf__S 20 __Ckg__C __A2__A", 0);
        auto t = f.Texts();
        ASSERT_EQ(t.size(), 5u);
        EXPECT_EQ(t[0]->font.name, "Symbol");
        EXPECT_EQ(t[1]->font.name, "Arial");
        EXPECT_EQ(t[2]->font.color, clRed);
        EXPECT_EQ(t[3]->font.color, clBlack);
        EXPECT_EQ(t[4]->points[0].y, 2); // raised by a quarter of the height
        EXPECT_EQ(f.c.Font().height, -10);
    }
    EXPECT_EQ(FindFirstMarker("ab__Ic__Sd"), "__I");
    EXPECT_EQ(FindFirstMarker("abc"), "");
}

TEST(DrawUtilityTest, PenSaveSlotIsOneLevelDeep) {
    Fixture f;
    SetPen(&f.d, clRed, psSolid, 1, 1);
    SetPen(&f.d, clBlue, psDash, 2, 1);
    SetPen(&f.d, clGreen, psDot, 3, 0);
    RestoreBrushPen(&f.d, 0, 1);
    EXPECT_EQ(f.c.Pen(), (QzPen{clRed, psSolid, 1})); // the second save
    SetBrush(&f.d, clYellow, bsSolid, 1);
    SetBrush(&f.d, clAqua, bsCross, 0);
    RestoreBrushPen(&f.d, 1, 0);
    EXPECT_EQ(f.c.Brush().style, bsSolid);
    SetPen(nullptr, clRed, psSolid, 1, 1); // a null device does nothing
}

TEST(DrawUtilityTest, LogFontRoundTripAndLongFaceNames) {
    QzFont f;
    f.name = std::string(40, 'A');
    f.height = -37;
    f.style = fsBold | fsUnderline;
    f.color = clBlue;
    LogFont lf;
    GetLogFont(&lf, f, -900);
    EXPECT_EQ(lf.FaceName(), std::string(31, 'A'));
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfEscapement, -900);
    EXPECT_EQ(lf.lfOutPrecision, 7);
    EXPECT_EQ(lf.lfPitchAndFamily, 2);
    QzFont g = CreateFontLog(lf, clRed);
    EXPECT_EQ(g.height, -37);
    EXPECT_EQ(g.style, fsBold | fsUnderline);
    EXPECT_EQ(g.escapement, -900);
    EXPECT_EQ(g.color, clRed);
    RecordingCanvas c;
    SetCanvasFont(&c, 450, &f);
    EXPECT_EQ(c.Font().escapement, 450);
    EXPECT_EQ(c.Font().color, clBlue);
    SetCanvasFont(&c, 0, nullptr); // nothing
    EXPECT_EQ(c.Font().escapement, 450);
}

namespace {
std::vector<cPointR> Pts(std::initializer_list<std::pair<double, double>> l) {
    std::vector<cPointR> v;
    for (auto [x, y] : l) v.push_back(MakePointR(x, y));
    return v;
}
} // namespace

TEST(DimensionLinesTest, HorizontalChainWritesValuesTicksAndSegments) {
    DisplayUnitIndex = DefaultDisplayUnits;
    Fixture f;
    QzFont font = f.c.Font();
    auto p = Pts({{400, 0}, {0, 0}, {250, 0}}); // sorted by x first
    CurrentDxfLayer = 7;
    int n = DrawDimensionLines(&f.d, p.data(), 3, 1, -50, LUNG1, 2, &font, MakePointR(0, 0), 1, 1.0, 0, nullptr);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(CurrentDxfLayer, 0);
    auto t = f.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->text, "2.50");
    EXPECT_EQ(t[1]->text, "1.50");
    EXPECT_EQ(t[0]->points[0], (TPoint{125, -49})); // mid point, cy/10 above the line
    EXPECT_EQ(t[0]->align, TA_CENTER | TA_BOTTOM);
    std::vector<std::vector<TPoint>> lines;
    for (const auto& it : f.c.items)
        if (it.kind == CanvasItem::Line) lines.push_back(it.points);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (std::vector<TPoint>{{0, -55}, {0, -45}}));
    EXPECT_EQ(lines[1], (std::vector<TPoint>{{0, -50}, {250, -50}}));
    EXPECT_EQ(lines[4], (std::vector<TPoint>{{400, -55}, {400, -45}}));
}

TEST(DimensionLinesTest, NarrowCoincidentShortAndWrongSide) {
    DisplayUnitIndex = DefaultDisplayUnits;
    {
        Fixture f;
        QzFont font = f.c.Font();
        auto p = Pts({{0, 0}, {10, 0}, {10, 0}}); // a value wider than its segment; two coincident points
        int n = DrawDimensionLines(&f.d, p.data(), 3, 1, 0, LUNG1, 2, &font, MakePointR(0, 0), 1, 1.0, 0, nullptr);
        EXPECT_EQ(n, 1);
        auto t = f.Texts();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0]->font.escapement, -900); // turned
        EXPECT_EQ(t[0]->align, TA_BOTTOM);
        EXPECT_EQ(t[0]->points[0], (TPoint{10, 1}));
        EXPECT_EQ(f.c.GetTextAlign(), TA_CENTER | TA_BOTTOM);
        EXPECT_EQ(f.c.Font().escapement, 0);
    }
    {
        Fixture f;
        QzFont font = f.c.Font();
        auto p = Pts({{0, 0}, {0, 10}}); // vertical chain: the value goes upright left of the line
        int n = DrawDimensionLines(&f.d, p.data(), 2, 2, 100, LUNG1, 2, &font, MakePointR(0, 0), -1, 1.0, 0, nullptr);
        EXPECT_EQ(n, 1);
        auto t = f.Texts();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0]->font.escapement, 0);
        EXPECT_EQ(t[0]->align, TA_BOTTOM | TA_RIGHT);
        EXPECT_EQ(t[0]->points[0], (TPoint{99, 0}));
        EXPECT_EQ(f.c.Font().escapement, 900); // the chain's angle again
    }
    {
        Fixture f;
        auto p = Pts({{0, 0}});
        EXPECT_EQ(DrawDimensionLines(&f.d, p.data(), 1, 1, 0, LUNG1, 2, nullptr, MakePointR(0, 0), 1, 1.0, 0, nullptr),
                  0);
        EXPECT_TRUE(f.c.items.empty());
    }
    {
        Fixture f;
        ScriptedMessageSink msgs;
        auto p = Pts({{0, 0}, {300, 0}});
        auto m = Pts({{0, 0}, {120, 0}}); // measured values differ from the drawn ones
        EXPECT_EQ(DrawDimensionLines(&f.d, p.data(), 2, 1, 0, LUNG2, 1, nullptr, MakePointR(0, 0), 2, 1.0, 1, m.data()),
                  1);
        EXPECT_TRUE(msgs.Saw("Errore : Quota linea"));
        EXPECT_EQ(f.Texts()[0]->text, "12.0"); // LUNG2 with the factor flag: 0.1 x 120
    }
}

// Values of 4 bytes: 20 wide and 10 high, 2.5 of gap. Along the axis a
// value needs its width (its height when it stands across) plus the gap
// from the next one written. The first and the last are always written.
TEST(DrawUtilityTest, ScaleValuesKeepBothEndsAndARegularStepBetween) {
    const struct {
        const char* caso;
        std::vector<double> posizioni;
        bool lungoAsse;
        std::vector<bool> attese;
        std::vector<std::string> testi;  // "1.00" each when empty
    } casi[] = {
        {"room for all", {0, 30, 60}, true, {true, true, true}, {}},
        {"evenly crowded: every second", {0, 15, 30, 45, 60}, true, {true, false, true, false, true}, {}},
        {"across the axis they need their height", {0, 15, 30, 45, 60}, false, {true, true, true, true, true}, {}},
        // The step does not divide the scale: the last is written and the
        // one before it, too close to it, is not.
        {"every second up to the last", {0, 15, 30, 45, 60, 75}, true, {true, false, true, false, false, true}, {}},
        {"every third, the last one step on", {0, 8, 16, 24, 32, 40, 48, 56}, true,
         {true, false, false, true, false, false, false, true}, {}},
        // A wider value sets the step for all.
        {"one wide value", {0, 25, 50, 75, 100}, true, {true, false, true, false, true},
         {"1.00", "1.00", "100.00", "1.00", "1.00"}},
        {"the two ends alone, too close: the last", {0, 10}, true, {false, true}, {}},
        {"one value", {7}, true, {true}, {}},
        {"two at one place: the last", {0, 0}, true, {false, true}, {}},
        {"uneven and out of order", {50, 0, 10, 25}, true, {true, true, false, true}, {}},
        {"uneven: none too close to the last", {0, 30, 40, 45}, true, {true, false, false, true}, {}},
        {"a position that is not finite is never written", {0, NAN, 30, 60}, true, {true, false, true, true}, {}},
        // The last a shorter step on, where the grid ends on its frame: the
        // values before it keep their regular step (a wider one sets it),
        // and the one too close to the end gives way to it.
        {"the end a short step on", {0, 25, 50, 75, 100, 110}, true, {true, false, true, false, false, true},
         {"1.00", "1.00", "100.00", "1.00", "1.00", "1.00"}},
        // A last step longer than the others is no end of a grid: each
        // value clear of the one written before it.
        {"the end a long step on", {0, 25, 50, 75, 100, 140}, true, {true, true, false, true, true, true},
         {"1.00", "1.00", "100.00", "1.00", "1.00", "1.00"}},
    };
    for (const auto& k : casi) {
        Fixture f;
        const std::vector<std::string> testi =
            k.testi.empty() ? std::vector<std::string>(k.posizioni.size(), "1.00") : k.testi;
        EXPECT_EQ(EtichetteDistanziate(&f.d, k.posizioni, testi, k.lungoAsse), k.attese) << k.caso;
    }
    // A device that measures nothing (DXF only) keeps every value.
    QZ_Dxf dxf(nullptr);
    EXPECT_EQ(EtichetteDistanziate(&dxf, {0, 0, 1}, {"1.00", "2.00", "3.00"}, true),
              (std::vector<bool>{true, true, true}));
    // A scale's positions from its first drawn one: the values are indexed
    // by position.
    Fixture f;
    const EtichetteScala s(&f.d, 1, 6, 15, true, [](int i) { return std::to_string(i) + ".0"; });
    EXPECT_EQ(s[1], "1.0");
    EXPECT_EQ(s[6], "6.0");
    EXPECT_TRUE(s.Scritta(1));
    EXPECT_FALSE(s.Scritta(2));
    EXPECT_FALSE(s.Scritta(5));
    EXPECT_TRUE(s.Scritta(6));
}

// A grid counts its lines by whole steps: a length the step divides but for
// the rounding of the sums that made it holds its last line, one that the
// step does not divide stops short of it.
TEST(DrawUtilityTest, GridsCountWholeStepsAndEndOnTheirFrame) {
    const struct {
        const char* caso;
        double lunghezza, passo;
        int massimo, attesi;
    } casi[] = {
        {"even", 3.0, 0.5, 100, 6},
        {"a sum a hair short of the end", 0.7 - 0.1, 0.2, 100, 3},
        {"a sum a hair past the end", 0.1 + 0.2, 0.1, 100, 3},
        {"not a multiple", 2.9, 0.5, 100, 5},
        {"shorter than a step", 0.3, 0.5, 100, 0},
        {"no length", 0.0, 0.5, 100, 0},
        {"bounded", 1e300, 1.0, 2000, 2000},
        {"no step", 3.0, 0.0, 100, -1},
        {"a step that is not finite", 3.0, INFINITY, 100, -1},
        {"negative length", -0.5, 0.5, 100, -1},
        {"length not finite", NAN, 0.5, 100, -1},
    };
    for (const auto& k : casi) EXPECT_EQ(PassiInteri(k.lunghezza, k.passo, k.massimo), k.attesi) << k.caso;
    // n equal steps from one end to the other: the last point is the end
    // itself, for every width swept (a fifth added five times is not).
    int oltre = 0;
    for (int i = 0; i < 4000; ++i) {
        const double W = 0.5 + i * 0.0005;
        if (5 * (W / 5) != W) ++oltre;
        EXPECT_EQ(PuntoGriglia(0, W, 5, 5), W) << W;
        EXPECT_EQ(PuntoGriglia(1.5, 1.5 + W, 5, 5), 1.5 + W) << W;
        EXPECT_EQ(PuntoGriglia(0, W, 0, 5), 0.0);
    }
    EXPECT_GT(oltre, 0);
    EXPECT_DOUBLE_EQ(PuntoGriglia(-1, -3, 1, 4), -1.5);
    EXPECT_DOUBLE_EQ(PuntoGriglia(2, 7, 2, 5), 4);
}

TEST(DrawDeviceWorldTest, ArrowAndCross) {
    Fixture f;
    f.d.Arrow(MakePointR(0, 0), MakePointR(100, 0), 0, 1.0, 1, 0, nullptr, 0.0);
    // Shaft plus two open heads of 5 (5 % of the length).
    ASSERT_EQ(f.c.CountOf(CanvasItem::Line), 5);
    EXPECT_EQ(f.c.items[0].points, (std::vector<TPoint>{{0, 0}, {100, 0}}));
    EXPECT_EQ(f.c.items[3].points, (std::vector<TPoint>{{100, 0}, {95, -2}})); // wing 2.5 to the right, rounded up
    f.c.items.clear();
    double head = 10;
    f.d.Arrow(MakePointR(0, 0), MakePointR(0, 50), 1, 1.0, 0, 0, &head, 2.0);
    ASSERT_EQ(f.c.items.size(), 2u);
    EXPECT_EQ(f.c.items[1].kind, CanvasItem::Polygon);
    EXPECT_EQ(f.c.items[1].points, (std::vector<TPoint>{{2, 50}, {7, 40}, {-3, 40}}));
    EXPECT_EQ(f.c.Brush().style, bsSolid);
    f.c.items.clear();
    f.d.Arrow(MakePointR(0, 0), MakePointR(0.0001, 0), 0, 1.0, 0, 0, nullptr, 0.0);
    f.d.Arrow(MakePointR(0, 0), MakePointR(0.1, 0), 0, 1.0, 0, 1, nullptr, 0.0);
    EXPECT_TRUE(f.c.items.empty());
    f.d.Cross(MakePointR(10, 10), 4, 10.0, 0.0);
    ASSERT_EQ(f.c.items.size(), 2u);
    EXPECT_EQ(f.c.items[0].points, (std::vector<TPoint>{{100, 80}, {100, 120}}));
    EXPECT_EQ(f.c.items[1].points, (std::vector<TPoint>{{80, 100}, {120, 100}}));
}

TEST(DrawUtilityTest, ProgressOperationsDriveTheBarAndAreSilentWithout) {
    ShowProgress(10, 2); // no controls yet
    QProgressBar bar;
    QLabel label;
    SetProgressControls(&bar, &label);
    ShowProgress(10, 2);
    EXPECT_EQ(bar.maximum(), 10);
    EXPECT_EQ(bar.value(), 2);
    StepProgress(3, 0, 0);
    EXPECT_EQ(label.text(), "Elaborazione 4");
    Progress().Step(6); // the core sink goes to the same bar
    EXPECT_EQ(bar.value(), 6);
    HideProgress();
    EXPECT_TRUE(label.text().isEmpty());
    ClearProgressControls();
    StepProgress(9, 0, 1);
    EXPECT_EQ(bar.value(), 6);
}

// The bound numeric edits of a form: a typed text is stored by a commit.
TEST(DrawUtilityTest, CommitEditsSearchesPagesPanelsAndGroups) {
    std::map<TQzEdit*, std::unique_ptr<double>> values;
    auto edit = [&](QWidget* parent) {
        auto* e = new TQzEdit(parent);
        auto v = std::make_unique<double>(0.0);
        e->SetVuni(UDIM);
        e->SetVmax(100);
        e->SetVar(v.get());
        e->setText("5");
        values[e] = std::move(v);
        return e;
    };
    auto stored = [&](TQzEdit* e) { return *values.at(e); };
    QWidget form;
    auto* direct = edit(&form);
    auto* panel = new QFrame(&form);
    auto* inPanel = edit(panel);
    auto* inner = new QFrame(panel);
    auto* inInner = edit(inner);
    auto* deeper = edit(new QFrame(inner)); // too deep
    auto* group = new QGroupBox(&form);
    auto* inGroup = edit(group);
    auto* tabs = new QTabWidget(&form);
    auto* page1 = new QWidget;
    auto* page2 = new QWidget;
    tabs->addTab(page1, "1");
    tabs->addTab(page2, "2");
    auto* onPage = edit(page1);
    auto* onPagePanel = edit(new QFrame(page1));
    auto* hidden = edit(page2);
    tabs->setTabVisible(1, false);
    CommitEdits(&form);
    for (TQzEdit* e : {direct, inPanel, inInner, inGroup, onPage, onPagePanel}) EXPECT_EQ(stored(e), 5.0);
    EXPECT_EQ(stored(deeper), 0.0);
    EXPECT_EQ(stored(hidden), 0.0);
}

TEST(DrawUtilityTest, WithoutControlsTheProgressGoesToTheProgramsSink) {
    ClearProgressControls();
    RecordingProgressSink sink;
    ShowProgress(10, 2);
    StepProgress(3, 0, 0);
    StepProgress(4, 20, 0);
    HideProgress();
    EXPECT_TRUE(sink.shown);
    EXPECT_EQ(sink.max, 20);
    EXPECT_EQ(sink.steps, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(sink.hidden);
}
