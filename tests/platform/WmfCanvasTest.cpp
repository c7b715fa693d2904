/*
 * Checks the metafile canvas in three ways: its bytes against the placeable header, the standard
 * header and the end record; a y-up drawing turned into SVG by wmf2svg and checked for shapes,
 * fill and orientation; and a save into a missing folder, which must fail, be reported and leave
 * no file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/WmfCanvas.h"
#include "support/FakeSinks.h"
#include "support/FileContents.h"
#include "support/TempDir.h"
#include "support/Readers.h"

namespace {
// Overlapping matches count, since each search restarts one byte past the last hit: Count("aaa",
// "aa") is 2.
int Count(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}
} // namespace

TEST(WmfCanvasTest, HeaderIsPlaceableWithChecksumAndSizes) {
    WmfCanvas c(400, 300);
    c.MoveTo(0, 0);
    c.LineTo(10, 10);
    auto b = c.Bytes();
    // A 22-byte placeable header and an 18-byte standard header, then at least the 6-byte end
    // record.
    ASSERT_GE(b.size(), 22u + 18u + 6u);
    BinaryReader r(b);
    EXPECT_EQ(r.ReadUInt32(), 0x9AC6CDD7u);
    r.Skip(2);
    EXPECT_EQ(r.ReadInt16(), 0);
    EXPECT_EQ(r.ReadInt16(), 0);
    EXPECT_EQ(r.ReadInt16(), 400);
    EXPECT_EQ(r.ReadInt16(), 300);
    EXPECT_EQ(r.ReadUInt16(), 96);
    r.Skip(4);
    uint16_t sum = 0;
    // The checksum XORs the first ten little-endian 16-bit words of the placeable header, which
    // are all the words before the checksum itself.
    for (size_t i = 0; i < 20; i += 2) sum ^= static_cast<uint16_t>(b[i] | (b[i + 1] << 8));
    EXPECT_EQ(r.ReadUInt16(), sum);
    EXPECT_EQ(r.ReadUInt16(), 1);
    EXPECT_EQ(r.ReadUInt16(), 9);
    EXPECT_EQ(r.ReadUInt16(), 0x0300);
    // The standard header stores the file size in 16-bit words, counted after the placeable
    // header.
    EXPECT_EQ(r.ReadUInt32() * 2, b.size() - 22); // size in words
    // The file ends with the end record.
    EXPECT_EQ(b[b.size() - 6], 3);
    EXPECT_EQ(b[b.size() - 2], 0);
    EXPECT_EQ(b[b.size() - 1], 0);
}

TEST(WmfCanvasTest, ReadsBackWithWmf2svg) {
    RICHIEDI_LETTORE(MotivoSenzaWmf2svg());
    WmfCanvas c(400, 300);
    c.SetMapMode(MM_ISOTROPIC);
    c.SetWindowExt(4000, 3000);
    c.SetViewportExt(400, -300);
    // Worked example: logical (0, 1500) maps to device y = 300 - 1500 * 300 / 3000 = 150.
    c.SetViewportOrg(0, 300); // logical (0, 0) at the bottom left, y up
    c.SetPen(QzPen{clBlue, psSolid, 0});
    c.MoveTo(100, 100);
    c.LineTo(3900, 100);
    c.SetBrush(QzBrush{clRed, bsSolid});
    TPoint tri[3] = {{500, 500}, {1500, 500}, {1000, 1500}};
    c.Polygon(tri, 3);
    TPoint open[3] = {{2000, 500}, {2500, 1000}, {3000, 500}};
    c.Polyline(open, 3);
    c.SetBrush(QzBrush{clGreen, bsDiagCross});
    c.Rectangle(2000, 2000, 3000, 2800);
    c.Ellipse(500, 2000, 1500, 2800);
    c.FontRef().height = -150;
    c.SetTextAlign(TA_LEFT | TA_BASELINE);
    c.TextOut(1600, 1700, "Pianta");

    TempDir tmp("wmf_test");
    const auto& dir = tmp.Path();
    std::string wmf = (dir / "shapes.wmf").string(), svg = (dir / "shapes.svg").string();
    ASSERT_TRUE(c.Save(wmf));
    // Both paths are single-quoted for the shell, and only the exit status is checked.
    std::string cmd = "wmf2svg -o '" + svg + "' '" + wmf + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string s = ReadFileText(svg);
    ASSERT_FALSE(s.empty());
    EXPECT_GE(Count(s, "<line") + Count(s, "<polyline"), 2) << s;
    EXPECT_GE(Count(s, "<polygon"), 1) << s;
    EXPECT_GE(Count(s, "<rect"), 1) << s;
    EXPECT_GE(Count(s, "<ellipse"), 1) << s;
    EXPECT_NE(s.find("Pianta"), std::string::npos) << s;
    // The triangle is filled red and its apex is above its base (y up).
    EXPECT_NE(s.find("fill:red"), std::string::npos);
    std::smatch m;
    // Captures the y of the first vertex (500, 500) and of the third, the apex (1000, 1500); SVG's
    // y grows downward, so the apex's y is the smaller.
    ASSERT_TRUE(std::regex_search(s, m, std::regex(R"(<polygon points="[-0-9.]+,([-0-9.]+)\s+[-0-9.]+,[-0-9.]+\s+[-0-9.]+,([-0-9.]+))")));
    EXPECT_LT(std::stod(m[2].str()), std::stod(m[1].str()));
}

TEST(WmfCanvasTest, AFileThatCannotBeWrittenIsReportedAndNotLeft) {
    ScriptedMessageSink msgs;
    WmfCanvas c(10, 10);
    // The folder is never created, so the save cannot open its file.
    auto path = std::filesystem::temp_directory_path() / "zorq_no_such_dir" / "x.wmf";
    std::string why;
    EXPECT_FALSE(c.Save(path.string(), &why));
    EXPECT_TRUE(msgs.Saw("metafile"));
    EXPECT_FALSE(std::filesystem::exists(path));
}
