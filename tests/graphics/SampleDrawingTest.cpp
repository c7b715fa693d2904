// One sample drawing (a plan with hatches, piles, rotated texts, dimensions,
// arrows and a design chart) painted on every backend: an image, the
// recording canvas and a metafile. The image is kept as a PNG to look at.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/DxfHeader.h"
#include "graphics/DiagrammaC.h"
#include "graphics/DrawUtility.h"
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"
#include "platform/WmfCanvas.h"
#include "support/FileContents.h"
#include "support/TempDir.h"
#include "support/Readers.h"
#include "support/TestImages.h"

namespace fs = std::filesystem;

namespace {
// Device size in pixels of the painted image and of the metafile; Map puts the viewport origin on
// the bottom edge at H.
constexpr int W = 900, H = 600;

// Logical units are centimetres (metres x 100), y up; 20 m x 13.3 m shown.
void Map(Canvas& c) {
    c.SetMapMode(MM_ISOTROPIC);
    c.SetWindowExt(2000, 2000);
    // A negative viewport y extent makes logical y grow upward; 2000 logical units span 900
    // pixels, so logical x = 450 lands at pixel 202.5.
    c.SetViewportExt(900, -900);
    // Logical (0, 0) lands at device (0, 600), the bottom-left corner.
    c.SetViewportOrg(0, H);
}

// The same calls are made on every canvas, so each output can be counted against the recording.
// The integer calls take logical units; the R calls take metres with a scale of 100.
void DrawSample(QZ_Dxf& d) {
    Canvas& c = *d.Canvas;
    c.SetBkMode(TRANSPARENT);
    // Two footings with hatches, the second turned.
    SetPen(&d, clBlack, psSolid, 0, 1);
    SetBrush(&d, clGray, bsFDiagonal, 1);
    d.Rectangle(100, 100, 400, 300);
    SetBrush(&d, clBlue, bsCross, 0);
    cPointR rot[4] = {MakePointR(6, 1), MakePointR(8.5, 1.8), MakePointR(7.8, 3.9), MakePointR(5.3, 3.1)};
    // Metres times 100 give logical units: vertex (6, 1) becomes (600, 100).
    d.PolygonR(rot, 4, 100.0);
    // A plinth with four piles.
    SetBrush(&d, 0xC0E0FF, bsSolid, 0);
    d.RectangleR(MakePointR(1, 5), MakePointR(4, 8), 100.0);
    SetBrush(&d, clSilver, bsSolid, 0);
    for (double px : {1.5, 3.5})
        for (double py : {5.5, 7.5}) d.EllipseR(MakePointR(px - 0.3, py - 0.3), MakePointR(px + 0.3, py + 0.3), 100.0);
    RestoreBrushPen(&d, 1, 1);
    // Survey points.
    SetPen(&d, clRed, psSolid, 2, 1);
    d.Cross(MakePointR(9.5, 6), 0.6, 100.0, 0.4);
    d.Cross(MakePointR(9.5, 9), 0.6, 100.0, 0.0);
    RestoreBrushPen(&d, 0, 1);
    // Load arrows.
    SetPen(&d, clGreen, psSolid, 0, 1);
    SetBrush(&d, clGreen, bsSolid, 1);
    // The first arrow points down from 10 m to 8.2 m; the second points right along y = 6.5 m.
    d.Arrow(MakePointR(3, 10), MakePointR(3, 8.2), 1, 100.0, 0, 0, nullptr, 0.0);
    d.Arrow(MakePointR(5, 6.5), MakePointR(7, 6.5), 0, 100.0, 1, 0, nullptr, 0.0);
    RestoreBrushPen(&d, 1, 1);
    // Texts: plain, turned, marked up.
    QzFont f;
    f.name = "Arial";
    f.height = -40;
    SetCanvasFont(&c, 0, &f);
    c.SetTextAlign(TA_CENTER | TA_BOTTOM);
    d.TextOut(250, 320, "Plinto 1");
    // The angle is in tenths of a degree, as the 300 used for "ruotato 30" shows; -900 turns the
    // section title a quarter turn.
    SetCanvasFont(&c, -900, &f);
    c.SetTextAlign(TA_LEFT | TA_BOTTOM);
    d.TextOut(60, 100, "Sezione A-A");
    SetCanvasFont(&c, 300, &f);
    d.TextOut(550, 420, "ruotato 30");
    SetCanvasFont(&c, 0, &f);
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    RichTextOut(&d, 100, 1100, "__Sf__S 20 - q__Plim__P = 2.5 kg/cm__A2__A", 0);
    // Dimensions of the footings.
    cPointR dims[3] = {MakePointR(100, 100), MakePointR(400, 100), MakePointR(530, 100)};
    DrawDimensionLines(&d, dims, 3, 1, 40, LUNG1, 2, &f, MakePointR(0, 0), 1, 1.0, 0, nullptr);
    // A design chart at the right.
    STILEDIAGRAMMA s;
    s.npx = 6;
    s.npy = 5;
    // Data range 0..5 by 0..4 at 160 logical units per unit, with the origin at (7.2, 1.2): x runs
    // from 1152 to 1952, inside the 2000-wide window.
    cDiagrammaC ch(MakePointR(0, 0), MakePointR(5, 4), 160, 160, s, MakePointR(7.2, 1.2));
    QzFont base;
    base.name = "Arial";
    STILEDIAGRAMMA back = s;
    ch.InitFonts(&back, &base);
    ch.fontQuote.height = -28;
    ch.fontEtichette.height = -34;
    ch.fontTitolo.height = -44;
    ch.SetDecimals(1, 1);
    ch.SetAxes("B [m]", "q lim", UDIM, UDIM, 7.2 * 160, 1.2 * 160);
    // 9.7 is the middle of the chart's 7.2..12.2 span, and 5.5 is just above its top at 5.2.
    ch.SetTitle(MakePointR(9.7 * 160, 5.5 * 160), "Abaco portanza");
    ch.Draw(&d);
    cPointR curve[6] = {MakePointR(0, 0.5), MakePointR(1, 1.4), MakePointR(2, 2.0),
                        MakePointR(3, 2.5), MakePointR(4, 2.8), MakePointR(5, 3.0)};
    ch.AddLabel(MakePointR(3.2 * 160, 3.3 * 160), "D = ", 1.5, UDIM);
    ch.DrawLabels(&d);
    // The curve's points are in chart units, inside the 0..5 by 0..4 range set above.
    ch.SetPoints(curve, 6);
    ch.DrawCurve(&d);
}

// Checks a 3x3 neighbourhood, so a one-pixel difference between LPtoDP and the painter's
// rasterising still counts as a hit. Points outside the image are skipped.
bool NonWhiteNear(const QImage& img, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            QPoint p(x + dx, y + dy);
            if (img.rect().contains(p) && img.pixel(p) != qRgb(255, 255, 255)) return true;
        }
    return false;
}

int Count(const std::string& s, const std::string& what) {
    int n = 0;
    // The search restarts one past each hit, so overlapping occurrences are counted too.
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}
} // namespace

TEST(SampleDrawingTest, ImagePaintsWhereTheRecordingSaysAndLooksRight) {
    // Units are reset so the formatted dimension texts do not depend on tests that ran earlier.
    DisplayUnitIndex = DefaultDisplayUnits;
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        // Without antialiasing, a drawn line leaves solid pixels exactly on its path.
        p.setRenderHint(QPainter::Antialiasing, false);
        QtCanvas c(&p);
        Map(c);
        QZ_Dxf d(&c);
        DrawSample(d);
    }
    const fs::path out = CartellaImmagini() / "sample_drawing.png";
    img.save(QString::fromStdString(out.string()));

    // The same drawing with the same mapping, so each recorded logical point converts to the
    // image's pixels through LPtoDP.
    RecordingCanvas rec;
    Map(rec);
    QZ_Dxf d(&rec);
    DrawSample(d);
    int lines = 0, hit = 0, texts = 0, inked = 0;
    for (const auto& it : rec.items) {
        // Lines drawn with a clear pen leave no ink, so they are not counted.
        if (it.kind == CanvasItem::Line && it.pen.style != psClear) {
            TPoint a = rec.LPtoDP(it.points[0]), b = rec.LPtoDP(it.points[1]);
            ++lines;
            // Samples each segment's midpoint: a = (10, 20) and b = (30, 40) test the pixel (20,
            // 30).
            hit += NonWhiteNear(img, (a.x + b.x) / 2, (a.y + b.y) / 2);
        }
        if (it.kind == CanvasItem::Text && !it.text.empty()) {
            TPoint a = rec.LPtoDP(it.points[0]);
            ++texts;
            // Text alignment varies between centre, left and bottom, so the box reaches 3r to each
            // side. A height of -40 gives r = 40, a box 81 tall and 241 wide.
            int r = std::abs(it.font.height) * 9 / 10 + 4; // device pixels around the point
            bool any = false;
            for (int y = a.y - r; y <= a.y + r && !any; ++y)
                for (int x = a.x - 3 * r; x <= a.x + 3 * r && !any; ++x)
                    any = img.rect().contains(x, y) && qGray(img.pixel(x, y)) < 160;
            inked += any;
        }
    }
    EXPECT_GT(lines, 25);
    // Every line need not hit; at least 95 in 100 must. Every non-empty text must find ink.
    EXPECT_GE(hit, lines * 95 / 100) << hit << " of " << lines;
    EXPECT_GT(texts, 20);
    EXPECT_EQ(inked, texts);
}

TEST(SampleDrawingTest, MetafileOfTheSampleReadsBackWithTheSameShapes) {
    RICHIEDI_LETTORE(MotivoSenzaWmf2svg());
    DisplayUnitIndex = DefaultDisplayUnits;
    WmfCanvas wmf(W, H);
    Map(wmf);
    RecordingCanvas rec;
    Map(rec);
    {
        QZ_Dxf a(&wmf), b(&rec);
        DrawSample(a);
        DrawSample(b);
    }
    TempDir tmp("sample_wmf");
    const fs::path& dir = tmp.Path();
    ASSERT_TRUE(wmf.Save((dir / "s.wmf").string()));
    // The metafile is converted to SVG by the external wmf2svg, with its output discarded; only
    // its exit code is checked.
    std::string cmd = "wmf2svg -o '" + (dir / "s.svg").string() + "' '" + (dir / "s.wmf").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string svg = ReadFileText(dir / "s.svg");
    int texts = 0;
    for (const auto* t : rec.Texts()) texts += !t->text.empty();
    // Each kind of primitive in the recording must appear as many times among the SVG elements.
    EXPECT_EQ(Count(svg, "<line "), rec.CountOf(CanvasItem::Line));
    EXPECT_EQ(Count(svg, "<polygon "), rec.CountOf(CanvasItem::Polygon));
    EXPECT_EQ(Count(svg, "<rect "), rec.CountOf(CanvasItem::Rectangle));
    EXPECT_EQ(Count(svg, "<ellipse "), rec.CountOf(CanvasItem::Ellipse));
    EXPECT_EQ(Count(svg, "<text "), texts);
}

TEST(SampleDrawingTest, DxfOfTheSampleReadsBackWithTheSameEntities) {
    // Prefers /usr/bin/python3 and falls back to the one on the PATH. A reason is passed only when
    // importing ezdxf fails.
    std::string py = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    RICHIEDI_LETTORE(std::system((py + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) != 0 ? MotivoSenzaEzdxf()
                                                                                            : std::string());
    DisplayUnitIndex = DefaultDisplayUnits;
    SetDxfLayers();
    TempDir tmp("sample_dxf");
    const fs::path& dir = tmp.Path();
    int kept = DrawOutputMode;
    // Mode 2 is used only while the DXF file is open; the previous mode is restored afterwards for
    // later tests.
    DrawOutputMode = 2;
    RecordingCanvas rec;
    Map(rec);
    {
        QZ_Dxf d(&rec);
        // The file must be open before drawing and closed after it; drawing on rec also records
        // the same primitives for the counts.
        ASSERT_TRUE(OpenDxf(&d, (dir / "s.dxf").string()));
        DrawSample(d);
        ASSERT_TRUE(CloseDxf(&d));
    }
    DrawOutputMode = kept;
    // The script reads the file with ezdxf's recover reader and prints one line: the auditor's
    // error count, then the LINE, POLYLINE, CIRCLE and TEXT counts.
    std::ofstream(dir / "count.py") << "import sys\n"
                                       "from ezdxf import recover\n"
                                       "doc, auditor = recover.readfile(sys.argv[1])\n"
                                       "n = {}\n"
                                       "for e in doc.modelspace(): n[e.dxftype()] = n.get(e.dxftype(), 0) + 1\n"
                                       "print(len(auditor.errors), n.get('LINE', 0), n.get('POLYLINE', 0), "
                                       "n.get('CIRCLE', 0), n.get('TEXT', 0))\n";
    std::string cmd = py + " '" + (dir / "count.py").string() + "' '" + (dir / "s.dxf").string() + "' > '" +
                      (dir / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(dir / "out.txt");
    // Starting at -1 makes any number missing from the output fail its check.
    int errors = -1, lines = -1, polylines = -1, circles = -1, texts = -1;
    in >> errors >> lines >> polylines >> circles >> texts;
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(lines, rec.CountOf(CanvasItem::Line));
    // A rectangle is written as a closed polyline through the polygon, which
    // paints its outline once more on the canvas: one polygon item each.
    EXPECT_GT(rec.CountOf(CanvasItem::Rectangle), 0);
    // Both polygons and polylines on the canvas come out as POLYLINE entities.
    EXPECT_EQ(polylines, rec.CountOf(CanvasItem::Polygon) + rec.CountOf(CanvasItem::Polyline));
    // The circular piles are recorded as ellipses and read back as CIRCLE entities.
    EXPECT_EQ(circles, rec.CountOf(CanvasItem::Ellipse));
    EXPECT_EQ(texts, rec.CountOf(CanvasItem::Text));
}
