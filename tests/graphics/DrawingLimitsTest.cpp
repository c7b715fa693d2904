// What a data file may put in a drawing: caption texts with line breaks and
// control characters, caption boxes and text positions anywhere a double or
// an int can be. Every device draws them without undefined behaviour; the DXF
// file stays readable by a strict reader.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "core/DxfHeader.h"
#include "core/Point.h"
#include "graphics/Captions.h"
#include "graphics/DrawUtility.h"
#include "graphics/QzDxf.h"
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"
#include "platform/WmfCanvas.h"
#include "support/FileContents.h"
#include "support/TempDir.h"
#include "support/Readers.h"

namespace fs = std::filesystem;

namespace {

struct OutputMode {
    int kept;
    explicit OutputMode(int m) : kept(DrawOutputMode) { DrawOutputMode = m; }
    ~OutputMode() { DrawOutputMode = kept; }
};

DIDASCALIA Didascalia(const std::string& testo, double x, double y) {
    DIDASCALIA d{};
    InitDidascalia(&d);
    d.testo.Set(testo);
    d.vista = 0;
    d.box.Set(x, y, x, y);
    QzFont f;
    f.height = -10;
    LogFont lf;
    GetLogFont(&lf, f, 0);
    SetCaptionLogFont(d, lf);
    return d;
}

std::string Python() { return fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

} // namespace

TEST(DrawingLimitsTest, LineBreaksInCaptionsBecomeBlanksInAStrictlyReadableDxf) {
    const char* testi[] = {"riga 1\nriga 2", "\r", "a\r\nb", "con\ttabulazione"};
    Lista<DIDASCALIA> lista;
    double y = 0;
    for (const char* t : testi) lista.Add(Didascalia(t, 10, y -= 20));

    // The screen pass: one text per caption, as typed.
    RecordingCanvas schermo;
    {
        OutputMode m(0);
        QZ_Dxf d(&schermo);
        DrawCaptions(&d, lista, 0, 1, nullptr, -1, -1, -1);
    }
    ASSERT_EQ(schermo.CountOf(CanvasItem::Text), 4);
    EXPECT_EQ(schermo.Texts()[0]->text, "riga 1\nriga 2");

    TempDir tmp("dxf_righe");
    const fs::path file = tmp.Path() / "didascalie.dxf";
    SetDxfLayers();
    RecordingCanvas c;
    {
        OutputMode m(2);
        QZ_Dxf d(&c);
        ASSERT_TRUE(OpenDxf(&d, file.string()));
        DrawCaptions(&d, lista, 0, 1, nullptr, -1, -1, -1);
        ASSERT_TRUE(CloseDxf(&d));
    }
    EXPECT_EQ(c.CountOf(CanvasItem::Text), 4);  // the canvas still gets the texts as they are
    EXPECT_EQ(c.Texts()[2]->text, "a\r\nb");

    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    const fs::path script = tmp.Path() / "leggi.py", out = tmp.Path() / "testi.txt";
    std::ofstream(script) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "with open(sys.argv[2], 'w') as f:\n"
                             "    for e in doc.modelspace():\n"
                             "        f.write('%s [%s]\\n' % (e.dxftype(), e.dxf.text if e.dxftype() == 'TEXT' else ''))\n";
    const std::string cmd = Python() + " '" + script.string() + "' '" + file.string() + "' '" + out.string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(ReadFileText(out), "TEXT [riga 1 riga 2]\n"
                                 "TEXT [ ]\n"
                                 "TEXT [a b]\n"
                                 "TEXT [contabulazione]\n");
}

namespace {

// Captions at the far ends of what a double holds, texts and figures at the
// far ends of the int range, drawn on the device.
void Estremi(QZ_Dxf& d, Canvas& c) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    Lista<DIDASCALIA> lista;
    for (double v : {1e308, -1e308, -1.79e308, inf, -inf, nan})
        for (int asse = 0; asse < 2; ++asse) lista.Add(Didascalia("lontana _SCALA", asse ? 5.0 : v, asse ? v : 5.0));
    // In a font of any height a file may hold.
    for (int altezza : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0}) {
        DIDASCALIA g = Didascalia("alta", 5, 5);
        g.font.lfHeight = altezza;
        lista.Add(g);
    }
    // Turned by any angle a file may hold.
    for (int angolo : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 1600061440}) {
        DIDASCALIA g = Didascalia("girata", 5, 5);
        g.angolo = angolo;
        lista.Add(g);
    }
    DrawCaptions(&d, lista, 0, 1, nullptr, -1, -1, -1);
    const int massimo = std::numeric_limits<int>::max(), minimo = std::numeric_limits<int>::min();
    c.FontRef().height = -10;
    for (int x : {massimo, minimo, massimo - 1})
        for (int y : {massimo, minimo, 0}) {
            d.TextOut(x, y, "testo al limite", 1);
            RichTextOut(&d, x, y, "{\\B grassetto} e {\\R riga}", 1);
            d.Line(x, y, -(x / 2), -(y / 2));
            d.Rectangle(x, y, 0, 0);
            d.Ellipse(x, y, 0, 0);
        }
    for (double v : {1e308, -1e308, inf, nan}) {
        d.TextOutR(cPointR(v, 1), "testo", 1);
        RichTextOutR(&d, cPointR(1, v), "testo", 0);
        d.LineR(cPointR(0, 0), cPointR(v, v), 1.0);
        d.RectangleR(cPointR(v, 0), cPointR(0, v), 1.0);
        const cPointR tri[3] = {{0, 0}, {v, 1}, {1, v}};
        d.PolygonR(tri, 3, 1.0);
    }
    (void)c.PenPos();
}

} // namespace

TEST(DrawingLimitsTest, FarCoordinatesDrawOnEveryDeviceWithoutUndefinedBehaviour) {
    SetDxfLayers();
    // Screen.
    {
        QImage img(300, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        QtCanvas c(&p);
        QZ_Dxf d(&c);
        Estremi(d, c);
        c.SetMapMode(MM_ISOTROPIC);
        c.SetWindowExt(1000, 1000);
        c.SetViewportExt(300, -200);
        c.SetViewportOrg(150, 100);
        Estremi(d, c);
        EXPECT_EQ(c.DPtoLP(TPoint{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}).x,
                  std::numeric_limits<int>::max());
    }
    // Recording canvas: the captions placed nowhere draw nothing, the others
    // are clamped to the ends of the range.
    {
        RecordingCanvas c;
        QZ_Dxf d(&c);
        Lista<DIDASCALIA> lista;
        for (double v : {1e308, -1.79e308, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()})
            lista.Add(Didascalia("x", v, 0));
        DrawCaptions(&d, lista, 0, 1, nullptr, -1, -1, -1);
        const auto t = c.Texts();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0]->points[0].x, std::numeric_limits<int>::max());
        EXPECT_EQ(t[1]->points[0].x, std::numeric_limits<int>::min());
        c.FontRef().height = std::numeric_limits<int>::min();
        EXPECT_EQ(c.TextExtent(std::string(100, 'x')).cx, std::numeric_limits<int>::max());
        Estremi(d, c);
    }
    // Metafile.
    {
        WmfCanvas c(400, 300);
        QZ_Dxf d(&c);
        Estremi(d, c);
        EXPECT_GT(c.Bytes().size(), 100u);
    }
    // DXF file: still read by a strict reader.
    TempDir tmp("dxf_estremi");
    const fs::path file = tmp.Path() / "estremi.dxf";
    {
        OutputMode m(2);
        RecordingCanvas c;
        QZ_Dxf d(&c);
        ASSERT_TRUE(OpenDxf(&d, file.string()));
        Estremi(d, c);
        ASSERT_TRUE(CloseDxf(&d));
    }
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    const std::string cmd = Python() + " -c 'import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
                                       "print(len(d.modelspace()))' '" + file.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}
