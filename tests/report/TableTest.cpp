/*
 * Checks the table writer against the exact RTF it produces. `Write` writes an empty report once
 * to learn the frame, then writes again with a test body and returns only the bytes the body
 * added. Tests build tables through `SetColumns` (column count and alignment letters), then
 * header, units and body rows, then `WriteEnd`; the settings on one object carry into the rows
 * written after them. A row whose cell count differs from the column count is refused and raises
 * one message.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "report/GeneratoreRelazione.h"
#include "report/Table.h"
#include "support/FakeSinks.h"

namespace {

// The part of the file written after the frame.
class TableTest : public ReportTest {
protected:
    std::string Write(const std::function<void(GeneratoreRelazione&)>& body) {
        auto path = dir / "t.rtf";
        std::string frame;
        {
            bool ok = false;
            // The first, empty report gives the frame; its last 5 bytes are the tail that also
            // closes the full file.
            GeneratoreRelazione rel(ok, path.string(), "ZORQ", false);
            EXPECT_TRUE(ok);
            EXPECT_TRUE(rel.Finish());
            frame = ReadBytes(path);
        }
        bool ok = false;
        GeneratoreRelazione rel(ok, path.string(), "ZORQ", false);
        body(rel);
        EXPECT_TRUE(rel.Finish());
        std::string all = ReadBytes(path);
        // Everything before that tail must be identical, so the body is spliced in right there.
        // With a 1000-byte frame and a 1300-byte file, bytes 0–994 are compared, and bytes
        // 995–1294 (300 bytes) are returned.
        EXPECT_EQ(all.compare(0, frame.size() - 5, frame, 0, frame.size() - 5), 0);
        return all.substr(frame.size() - 5, all.size() - frame.size());
    }
};

std::string Borders(const char* prefix, int n) {
    std::string s;
    // With 6 the row border also gets the inner horizontal and vertical sides. With 4 it gets only
    // top, left, bottom and right.
    const char* sides = (n == 6) ? "tlbrhv" : "tlbr";
    for (int i = 0; i < n; ++i)
        s += std::string("\\") + prefix + sides[i] + "\\brdrs\\brdrw5\\brdrcf41";
    return s;
}

}  // namespace

TEST(TableCells, SplitAtHashes) {
    struct Case { const char* text; std::vector<std::string> cells; };
    const Case cases[] = {
        {"a#b#c", {"a", "b", "c"}}, {"a##c", {"a", "", "c"}}, {"1#2#3#", {"1", "2", "3"}},
        {"", {}}, {"#", {""}}, {" #x# ", {" ", "x", " "}},
    };
    // A trailing '#' closes the last cell rather than opening a new one. An empty text has no
    // cells, and spaces stay in the cells.
    for (const auto& c : cases) EXPECT_EQ(SplitCells(c.text), c.cells) << c.text;
}

TEST_F(TableTest, HeaderRowWithWidthsIsWrittenExactly) {
    std::string out = Write([](GeneratoreRelazione& rel) {
        TABLE t;
        ASSERT_TRUE(t.SetColumns(2, "CC", "LR"));
        t.SetWidths({70, 15});
        t.WriteHeaderRow(rel, "A#B");
        t.WriteUnitsRow(rel, " #[m]");
        t.WriteRow(rel, "x#1.50");
        t.WriteEnd(rel);
    });
    // `\cellx` is the right edge of the cell, summed from the left. 70 mm gives 3969 twips, and 70
    // + 15 mm gives 4820.
    auto cell = [](int shade, int x) {
        return "\\clvertalt" + Borders("clbrdr", 4) + "\\clcbpat" + std::to_string(shade) + "\\cltxlrtb\\clcbpatraw" +
               std::to_string(shade) + "\\cellx" + std::to_string(x);
    };
    auto rowDef = [&](bool header, int shade) {
        // The header and units rows both carry `\trhdr`, so both repeat on every page. They are
        // shaded 38 and 39, and body rows 40.
        return std::string("\\trowd\\trgaph0\\trqc\\trleft0") + (header ? "\\trhdr" : "") + Borders("trbrdr", 6) +
               "\\trcbpat" + std::to_string(shade) + cell(shade, 3969) + cell(shade, 4820);
    };
    std::string expected =
        rowDef(true, 38) + "\\pard\\li57\\ri57\\intbl\\adjustright{\\s18\\f18\\cf18\\qj\\fs12\\b\\qc A\\cell\\qc B\\cell}\\row" +
        rowDef(true, 39) + "\\pard\\li57\\ri57\\intbl\\adjustright{\\s19\\f19\\cf19\\fs12\\i\\qc  \\cell\\qc [m]\\cell}\\row" +
        rowDef(false, 40) + "\\pard\\li57\\ri57\\intbl\\adjustright{\\s20\\f20\\cf20\\fs12\\ql x\\cell\\qr 1.50\\cell}\\row" +
        "\\pard\\par ";
    EXPECT_EQ(out, expected);
}

TEST_F(TableTest, DefaultWidthsAndCellCounts) {
    ScriptedMessageSink messages;
    std::string out = Write([](GeneratoreRelazione& rel) {
        TABLE t;
        ASSERT_TRUE(t.SetColumns(6, "CCCCCC", nullptr));
        EXPECT_TRUE(t.WriteHeaderRow(rel, "a#b#c#d#e#f"));
        // Each of the three refused rows (two here, one after `WriteEnd`) asks one message.
        EXPECT_FALSE(t.WriteRow(rel, "1#2#3"));          // too few: left out
        EXPECT_FALSE(t.WriteRow(rel, "1#2#3#4#5#6#7"));  // too many
        EXPECT_TRUE(t.WriteRow(rel, "1##3#4#5#6#"));     // the empty cell counts, the trailing # does not
        // Cells passed already split keep a '#' as text and RTF groups as written.
        EXPECT_TRUE(t.WriteRow(rel, Celle{"A#1", "{\\f21\\cf21\\fs12 0.85}", "", "", "", ""}));
        t.WriteEnd(rel);
        EXPECT_FALSE(t.WriteRow(rel, "after#the#end#of#the#table"));
    });
    EXPECT_EQ(messages.asked.size(), 3u);
    EXPECT_TRUE(messages.Saw("Numero dati diverso dal numero di colonne!"));
    // No widths given: 170 mm / 6 gives 28 mm, which is 1588 twips per column, so the edges are
    // 1588·k.
    for (int k = 1; k <= 6; ++k) EXPECT_NE(out.find("\\cellx" + std::to_string(1588 * k)), std::string::npos) << k;
    EXPECT_EQ(out.find("\\cellx9529"), std::string::npos);
    EXPECT_EQ(out.find("\\ql 7"), std::string::npos);
    EXPECT_NE(out.find("\\ql 1\\cell\\ql \\cell\\ql 3\\cell"), std::string::npos);
    EXPECT_NE(out.find("\\ql A#1\\cell\\ql {\\f21\\cf21\\fs12 0.85}\\cell"), std::string::npos);
    // Three rows, only the header repeated on every page.
    size_t rows = 0, hdr = 0;
    for (size_t p = out.find("\\trowd"); p != std::string::npos; p = out.find("\\trowd", p + 1)) ++rows;
    for (size_t p = out.find("\\trhdr"); p != std::string::npos; p = out.find("\\trhdr", p + 1)) ++hdr;
    // A header row and the two accepted body rows.
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(hdr, 1u);
}

TEST(TableColumns, WrongCountsKeepThePreviousSet) {
    ScriptedMessageSink messages;
    TABLE t;
    ASSERT_TRUE(t.SetColumns(3, "CCC", "LRR", "TTT"));
    // 50 mm gives 2835 twips and 25 mm gives 1418.
    t.SetWidths({50, 25, 25, 99});  // the extra width is ignored
    const std::vector<int> widths{2835, 1418, 1418};
    EXPECT_EQ(t.larghezze, widths);
    struct Case { int n; const char* h; const char* b; const char* v; const char* message; };
    const Case cases[] = {
        {33, nullptr, nullptr, nullptr, "Numero di colonne non valido!"},
        {0, nullptr, nullptr, nullptr, "Numero di colonne non valido!"},
        {4, "CCC", nullptr, nullptr, "Allineamenti orizzontali testata non validi!"},
        {4, "CCCC", "LL", nullptr, "Allineamenti orizzontali non validi!"},
        {4, "CCCC", "LLLL", "TTTTT", "Allineamenti verticali non validi!"},
    };
    for (const auto& c : cases) {
        messages.asked.clear();
        // Each refused call leaves the count, widths and letters of the last accepted set as they
        // were.
        EXPECT_FALSE(t.SetColumns(c.n, c.h, c.b, c.v));
        ASSERT_EQ(messages.asked.size(), 1u);
        EXPECT_EQ(messages.asked[0].text, c.message);
        EXPECT_EQ(t.nColonne, 3);
        EXPECT_EQ(t.larghezze, widths);
        EXPECT_EQ(std::string(t.allTestata, 3), "CCC");
    }
    // Without letters, only the count and widths change. 170 / 7 gives 24 mm, which is 1361 twips.
    ASSERT_TRUE(t.SetColumns(7));
    EXPECT_EQ(t.larghezze, std::vector<int>(7, 1361));  // 170 / 7 = 24 mm
    EXPECT_EQ(std::string(t.allCorpo, 3), "LRR");          // letters not given are kept
}

// Position, indents, widths and letters changed between rows show in the next row.
TEST_F(TableTest, RowSettingsChangedBetweenRowsApply) {
    std::string out = Write([](GeneratoreRelazione& rel) {
        TABLE t;
        ASSERT_TRUE(t.SetColumns(2, "CC", "LL"));
        t.WriteRow(rel, "a#b");
        // -1 aligns the row left (`\trql`), 0 centres it (`\trqc`) and 1 aligns it right
        // (`\trqr`).
        t.posizioneRiga = -1;
        t.rientroRiga = 100;
        t.SetWidths({10, 20});
        t.allVerticale[1] = 'B';
        t.WriteRow(rel, "c#d");
        t.WriteEnd(rel);
        ASSERT_TRUE(t.SetColumns(2, "CC", "LL"));  // a new table on the same object
        t.posizioneRiga = 1;
        t.WriteRow(rel, "e#f");
        t.WriteEnd(rel);
    });
    size_t second = out.find("\\ql c");
    size_t third = out.find("\\ql e");
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(third, std::string::npos);
    // Each slice starts at its row and reaches at least to that row's first body text, so the
    // searches look only from that row on.
    std::string row1 = out.substr(0, out.find("\\ql a")), row2 = out.substr(out.find("\\row") + 4, second);
    std::string row3 = out.substr(out.rfind("\\trowd", third), third);
    EXPECT_NE(row1.find("\\trqc\\trleft0"), std::string::npos);
    EXPECT_NE(row1.find("\\cellx4820"), std::string::npos);  // 170 / 2 = 85 mm
    EXPECT_NE(row2.find("\\trql\\trleft100"), std::string::npos);
    // 10 mm gives the first edge at 567, and 10 + 20 mm gives 1701.
    EXPECT_NE(row2.find("\\cellx567"), std::string::npos);
    EXPECT_NE(row2.find("\\clvertalb"), std::string::npos);
    EXPECT_NE(row2.find("\\cellx1701"), std::string::npos);
    // The indent set before `SetColumns` is still 100. The widths are back to the even 85 mm
    // split.
    EXPECT_NE(row3.find("\\trqr\\trleft100"), std::string::npos);
    EXPECT_NE(row3.find("\\cellx4820"), std::string::npos);
}
