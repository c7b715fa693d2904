/*
 * Checks the QZ_Dxf drawing device, which passes each primitive to its Canvas and, depending on
 * the global DrawOutputMode, also writes DXF entities, blackens pens for two-colour printers, or
 * feeds a metafile canvas. A DXF file is opened with OpenDxf, filled by the scripted calls and
 * finished with CloseDxf. Its entity section is then compared with expected group codes and read
 * back with ezdxf. A metafile pass is converted with wmf2svg and its shapes counted against a
 * recording canvas. DrawOutputMode, CurrentDxfLayer and ColourPens are shared globals, so each
 * test sets the mode through OutputMode and checks the layer it leaves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/DxfHeader.h"
#include "graphics/QzDxf.h"
#include "platform/RecordingCanvas.h"
#include "platform/WmfCanvas.h"
#include "support/FakeSinks.h"
#include "support/FileContents.h"
#include "support/TempDir.h"
#include "support/Readers.h"

namespace fs = std::filesystem;

namespace {
// Drops every carriage return so expected text can be written with bare line feeds.
std::string NoCr(std::string s) {
    std::string out;
    for (char c : s)
        if (c != '\r') out += c;
    return out;
}
// Prefers the system interpreter path when it exists and otherwise leaves the lookup to PATH.
std::string Python() { return fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

// Sets the output mode for one test and puts it back.
struct OutputMode {
    int kept;
    // Saves the global mode on construction and restores it in the destructor, so a failed
    // assertion that leaves the test early still puts it back.
    explicit OutputMode(int m) : kept(DrawOutputMode) { DrawOutputMode = m; }
    ~OutputMode() { DrawOutputMode = kept; }
};

// A folder of its own for a test writing files, with the drawing layers set.
struct DxfFolder {
    // tmp is declared first, so it exists when dir binds to its path. The layer table is set
    // before any entity names a layer.
    TempDir tmp{"dxf"};
    const fs::path& dir = tmp.Path();
    DxfFolder() { SetDxfLayers(); }
};

// Everything after the header, up to the end of the file.
std::string Entities(const std::string& dxf) {
    // The header's group codes are padded, while the entities compared below use bare codes.
    // Without the marker the whole text comes back, so a failed comparison still shows all of it.
    std::string key = "  0\nSECTION\n  2\nENTITIES\n";
    size_t p = dxf.find(key);
    return p == std::string::npos ? dxf : dxf.substr(p + key.size());
}

// The scripted pass: a line, a closed triangle, an empty open polyline, a
// one-point polyline, an ellipse, texts with each alignment, a Symbol text,
// a white-pen line and a white-pen text.
void ScriptedPass(QZ_Dxf& d, Canvas& c) {
    d.Line(0, 0, 100, 50);
    TPoint tri[3] = {{0, 0}, {300, 0}, {150, 200}};
    d.Polygon(tri, 3);
    // Polylines of zero and one point produce neither a DXF entity nor a canvas call, as the
    // counts below confirm.
    d.Polyline(tri, 0);
    d.Polyline(tri, 1);
    // A 5 x 3 box becomes a CIRCLE centred at 2.50, 1.50 with radius 2.50, half the width.
    d.Ellipse(0, 0, 5, 3);
    c.FontRef().height = -20;
    c.SetTextAlign(TA_LEFT | TA_TOP);
    d.TextOut(10, 20, "Pianta");
    c.SetTextAlign(TA_CENTER | TA_BOTTOM);
    d.TextOut(100, 50, "Sezione");
    c.SetTextAlign(TA_RIGHT | TA_BASELINE);
    // Escapement is in tenths of a degree, so -900 is written as rotation 90.00.
    c.FontRef().escapement = -900;
    d.TextOut(7, 8, "q");
    c.FontRef().escapement = 0;
    // With the Symbol font, "f" comes out as %%c in the DXF text.
    c.FontRef().name = "Symbol";
    c.SetTextAlign(TA_LEFT | TA_TOP);
    d.TextOut(0, 0, "f 20");
    c.FontRef().name = "Arial";
    d.SetLayer(3);
    // Layer 3 is FERRI. The white-pen line is left out of the DXF, while the white-pen text still
    // goes on TESTO, and the black line after it lands on FERRI.
    c.SetPen(QzPen{clWhite, psSolid, 0});
    d.Line(1, 1, 2, 2);
    d.TextOut(5, 5, "bianco");
    c.SetPen(QzPen{clBlack, psSolid, 0});
    d.Line(3, 3, 4, 4);
}
} // namespace

TEST(QzDxfTest, ScriptedPassWritesExactlyTheEntities) {
    OutputMode mode(2);
    DxfFolder tmp;
    RecordingCanvas c;
    QZ_Dxf d(&c);
    fs::path file = tmp.dir / "pass.dxf";
    ASSERT_TRUE(OpenDxf(&d, file.string()));
    ScriptedPass(d, c);
    ASSERT_TRUE(CloseDxf(&d));

    std::string raw = ReadFileText(file);
    ASSERT_FALSE(raw.empty());
    // CR LF line ends throughout.
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\n'), std::count(raw.begin(), raw.end(), '\r'));
    EXPECT_EQ(raw.find("\r\n"), raw.find('\n') - 1);
    const std::string L0 = "8\nPRINCIPALE\n", TX = "8\nTESTO\n", FE = "8\nFERRI\n";
    // Texts go to TESTO whatever the layer, and groups 72 and 73 carry the alignment. With
    // left-top alignment the point appears in both 10/20 and 11/21; otherwise 10/20 are 0. A
    // closed triangle repeats its first vertex, giving four VERTEX entries.
    std::string expected =
        "0\nLINE\n" + L0 + "10\n0\n20\n0\n11\n100\n21\n50\n"
        "0\nPOLYLINE\n" + L0 + "66\n1\n10\n0.0\n20\n0.0\n70\n1\n"
        "0\nVERTEX\n" + L0 + "10\n0\n20\n0\n"
        "0\nVERTEX\n" + L0 + "10\n300\n20\n0\n"
        "0\nVERTEX\n" + L0 + "10\n150\n20\n200\n"
        "0\nVERTEX\n" + L0 + "10\n0\n20\n0\n"
        "0\nSEQEND\n" + L0 +
        "0\nCIRCLE\n" + L0 + "10\n2.50\n20\n1.50\n40\n2.50\n"
        // Heights: the recording canvas measures 20 high, group 40 is half.
        "0\nTEXT\n" + TX + "10\n10\n20\n20\n40\n10\n1\nPianta\n50\n0.00\n7\nStandard\n72\n0\n11\n10\n21\n20\n73\n3\n"
        "0\nTEXT\n" + TX + "10\n0\n20\n0\n40\n10\n1\nSezione\n50\n0.00\n7\nStandard\n72\n1\n11\n100\n21\n50\n73\n1\n"
        "0\nTEXT\n" + TX + "10\n0\n20\n0\n40\n10\n1\nq\n50\n90.00\n7\nStandard\n72\n2\n11\n7\n21\n8\n73\n1\n"
        "0\nTEXT\n" + TX + "10\n0\n20\n0\n40\n10\n1\n%%c 20\n50\n0.00\n7\nStandard\n72\n0\n11\n0\n21\n0\n73\n3\n"
        "0\nTEXT\n" + TX + "10\n5\n20\n5\n40\n10\n1\nbianco\n50\n0.00\n7\nStandard\n72\n0\n11\n5\n21\n5\n73\n3\n"
        "0\nLINE\n" + FE + "10\n3\n20\n3\n11\n4\n21\n4\n"
        "0\nENDSEC\n0\nEOF\n";
    EXPECT_EQ(Entities(NoCr(raw)), expected);
    // The canvas got every primitive; the polylines of fewer than two points nothing.
    EXPECT_EQ(c.CountOf(CanvasItem::Polyline), 0);
    EXPECT_EQ(c.CountOf(CanvasItem::Polygon), 1);
    EXPECT_EQ(c.CountOf(CanvasItem::Text), 5);
    EXPECT_EQ(CurrentDxfLayer, 3);

    // A real reader finds the same entities on the same layers.
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    fs::path script = tmp.dir / "read.py", out = tmp.dir / "out.txt";
    // The script recovers the file and writes the audit error count. It then writes one line per
    // entity with type and layer, plus the vertex count and closed flag for polylines, the text
    // for texts and the radius for circles.
    std::ofstream(script) << "import sys, ezdxf\n"
                             "from ezdxf import recover\n"
                             "doc, auditor = recover.readfile(sys.argv[1])\n"
                             "with open(sys.argv[2], 'w') as f:\n"
                             "    f.write('errors %d\\n' % len(auditor.errors))\n"
                             "    for e in doc.modelspace():\n"
                             "        t = e.dxftype()\n"
                             "        extra = ''\n"
                             "        if t == 'POLYLINE': extra = ' %d %d' % (len(list(e.vertices)), int(e.is_closed))\n"
                             "        if t == 'TEXT': extra = ' ' + e.dxf.text\n"
                             "        if t == 'CIRCLE': extra = ' %.2f' % e.dxf.radius\n"
                             "        f.write('%s %s%s\\n' % (t, e.dxf.layer, extra))\n";
    // Paths are single-quoted for the shell, and stderr joins stdout.
    std::string cmd = Python() + " '" + script.string() + "' '" + file.string() + "' '" + out.string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(ReadFileText(out), "errors 0\n"
                              "LINE PRINCIPALE\n"
                              "POLYLINE PRINCIPALE 4 1\n"
                              "CIRCLE PRINCIPALE 2.50\n"
                              "TEXT TESTO Pianta\n"
                              "TEXT TESTO Sezione\n"
                              "TEXT TESTO q\n"
                              "TEXT TESTO %%c 20\n"
                              "TEXT TESTO bianco\n"
                              "LINE FERRI\n");
}

TEST(QzDxfTest, TextLayersRectanglesAndBoxes) {
    OutputMode mode(2);
    DxfFolder tmp;
    RecordingCanvas c;
    QZ_Dxf d(&c);
    fs::path file = tmp.dir / "r.dxf";
    ASSERT_TRUE(OpenDxf(&d, file.string()));
    c.FontRef().height = -10;
    d.SetLayer(4);
    // With 0 as the last argument the text stays on the current layer 4, LINEE_QUOTA, instead of
    // TESTO.
    d.TextOut(0, 0, "q", 0); // stays on LINEE_QUOTA
    d.SetLayer(99);          // outside the table: layer 0
    // Corners given as 10, 20 and 0, 0 are written from 0, 0 counter-clockwise and closed back on
    // the first vertex.
    d.Rectangle(10, 20, 0, 0);
    d.SetLayer(0);
    // With 1, a box is drawn round the text. "ab" measures 10 x 10 and the box is twice as wide,
    // 20, spanning x 90 to 110 and rising from y 10 to 20.
    d.TextOut(100, 10, "ab", 1); // a box twice as wide, from y up
    ASSERT_TRUE(CloseDxf(&d));
    std::string e = Entities(NoCr(ReadFileText(file)));
    EXPECT_EQ(e.find("0\nTEXT\n8\nLINEE_QUOTA\n"), 0u);
    std::string rect = "0\nPOLYLINE\n8\nPRINCIPALE\n66\n1\n10\n0.0\n20\n0.0\n70\n1\n"
                       "0\nVERTEX\n8\nPRINCIPALE\n10\n0\n20\n0\n"
                       "0\nVERTEX\n8\nPRINCIPALE\n10\n10\n20\n0\n"
                       "0\nVERTEX\n8\nPRINCIPALE\n10\n10\n20\n20\n"
                       "0\nVERTEX\n8\nPRINCIPALE\n10\n0\n20\n20\n"
                       "0\nVERTEX\n8\nPRINCIPALE\n10\n0\n20\n0\n"
                       "0\nSEQEND\n8\nPRINCIPALE\n";
    EXPECT_NE(e.find(rect), std::string::npos) << e;
    // "ab" is 10 wide and 10 high on the recording canvas.
    EXPECT_NE(e.find("VERTEX\n8\nPRINCIPALE\n10\n90\n20\n10\n"), std::string::npos);
    EXPECT_NE(e.find("VERTEX\n8\nPRINCIPALE\n10\n110\n20\n20\n"), std::string::npos);
    // SetLayer(0) came last, so the global layer ends at 0.
    EXPECT_EQ(CurrentDxfLayer, 0);
}

TEST(QzDxfTest, NoDxfOutsideDxfModeAndFailuresLeaveNoFile) {
    DxfFolder tmp;
    RecordingCanvas c;
    {
        // Outside DXF mode OpenDxf accepts the name but nothing is written, while the line still
        // reaches the canvas.
        OutputMode mode(0);
        QZ_Dxf d(&c);
        fs::path file = tmp.dir / "screen.dxf";
        ASSERT_TRUE(OpenDxf(&d, file.string()));
        d.Line(0, 0, 1, 1);
        EXPECT_FALSE(CloseDxf(&d)); // nothing to do outside DXF mode
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(c.CountOf(CanvasItem::Line), 1);
    }
    {
        OutputMode mode(2);
        ScriptedMessageSink msgs;
        QZ_Dxf d(&c);
        // A path under a folder that does not exist fails to open, reports a message mentioning
        // DXF and does not create the folder.
        EXPECT_FALSE(OpenDxf(&d, (tmp.dir / "manca" / "x.dxf").string()));
        EXPECT_TRUE(msgs.Saw("DXF"));
        d.Line(0, 0, 1, 1); // the pass goes on without DXF output
        EXPECT_FALSE(CloseDxf(&d));
        EXPECT_FALSE(fs::exists(tmp.dir / "manca"));
    }
    {
        OutputMode mode(2);
        ScriptedMessageSink msgs;
        QZ_Dxf d(&c);
        fs::path file = tmp.dir / "gone" / "y.dxf";
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(OpenDxf(&d, file.string()));
        d.Line(0, 0, 1, 1);
        // Removing the folder while the file is open makes the close fail with a DXF message and
        // leaves no file.
        fs::remove_all(file.parent_path()); // the folder vanishes before the end
        EXPECT_FALSE(CloseDxf(&d));
        EXPECT_TRUE(msgs.Saw("DXF"));
        EXPECT_FALSE(fs::exists(file));
    }
}

TEST(QzDxfTest, GreyPrintersBlackenAreaPrimitivesOnly) {
    // Only mode 1 with a two-colour device blackens. -1 colours, 256 colours, mode 0 and mode 3
    // keep colour, and the constructor sets ColourPens to match.
    struct Case {
        int mode, numColors;
        bool black;
    } cases[] = {{1, 2, true}, {1, -1, false}, {1, 256, false}, {0, 2, false}, {3, 2, false}};
    for (const auto& k : cases) {
        OutputMode mode(k.mode);
        RecordingCanvas c;
        c.numColors = k.numColors;
        QZ_Dxf d(&c);
        EXPECT_EQ(ColourPens, k.black ? 0 : 1);
        c.SetPen(QzPen{clRed, psSolid, 0});
        TPoint pts[3] = {{0, 0}, {1, 0}, {1, 1}};
        d.Polygon(pts, 3);
        d.Polyline(pts, 3);
        d.Rectangle(0, 0, 1, 1);
        d.Ellipse(0, 0, 1, 1);
        d.Line(0, 0, 1, 1);
        // The four shape calls use black when blackening applies, the line keeps red, and the
        // canvas pen is red again afterwards.
        ASSERT_EQ(c.items.size(), 5u);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(c.items[i].pen.color, k.black ? clBlack : clRed) << i;
        EXPECT_EQ(c.items[4].pen.color, clRed);
        EXPECT_EQ(c.Pen().color, clRed);
    }
}

TEST(QzDxfTest, ConstructionResetsTheLayer) {
    // Construction puts the global layer back to 0 and sets the text style to Romans.
    CurrentDxfLayer = 7;
    RecordingCanvas c;
    QZ_Dxf d(&c);
    EXPECT_EQ(CurrentDxfLayer, 0);
    EXPECT_EQ(d.TextStyle, "Romans");
    // With no canvas the device keeps the pen itself, so GetPen returns what SetPen gave, and
    // drawing calls still run.
    QZ_Dxf none(nullptr); // no canvas: pen and brush kept by the device
    SetPen(none, clBlue, psDash, 2, false);
    EXPECT_EQ(none.GetPen(), (QzPen{clBlue, psDash, 2}));
    none.Line(0, 0, 1, 1);
}

TEST(QzDxfTest, ScriptedPassOnTheMetafileReadsBackWithTheSameShapes) {
    RICHIEDI_LETTORE(MotivoSenzaWmf2svg());
    DxfFolder tmp;
    WmfCanvas wmf(400, 300);
    RecordingCanvas rec;
    for (Canvas* c : {static_cast<Canvas*>(&wmf), static_cast<Canvas*>(&rec)}) {
        // Both canvases get the same isotropic mapping: 400 x 300 with y flipped and the origin at
        // 20, 280.
        c->SetMapMode(MM_ISOTROPIC);
        c->SetWindowExt(400, 300);
        c->SetViewportExt(400, -300);
        c->SetViewportOrg(20, 280);
    }
    {
        OutputMode mode(3);
        // Both passes run in mode 3 inside this block. The recorder's counts give the expected
        // numbers of SVG lines and texts.
        QZ_Dxf a(&wmf), b(&rec);
        ScriptedPass(a, wmf);
        ScriptedPass(b, rec);
    }
    fs::path w = tmp.dir / "pass.wmf", svgPath = tmp.dir / "pass.svg";
    // wmf2svg converts the saved metafile, and the command must exit with 0.
    ASSERT_TRUE(wmf.Save(w.string()));
    std::string cmd = "wmf2svg -o '" + svgPath.string() + "' '" + w.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string svg = ReadFileText(svgPath);
    auto count = [&svg](const std::string& what) {
        int n = 0;
        // Counts occurrences, stepping one character past each match.
        for (size_t p = svg.find(what); p != std::string::npos; p = svg.find(what, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<line "), rec.CountOf(CanvasItem::Line));
    EXPECT_EQ(count("<polygon "), 1);
    EXPECT_EQ(count("<polyline "), 0);
    EXPECT_EQ(count("<ellipse "), 1);
    EXPECT_EQ(count("<text "), rec.CountOf(CanvasItem::Text));
    EXPECT_NE(svg.find(">Sezione<"), std::string::npos);
}
