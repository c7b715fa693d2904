/*
 * Tests check the DXF header text built from the process-wide layer table and WorldLimits. They
 * cover the exact text for the default table, the CRLF stream form, a table replaced by the
 * caller's lists, short or missing lists, and a round trip through the ezdxf reader. The fixture
 * restores WorldLimits and the default table after each test, so a test that changes either leaves
 * the next one unaffected. Most checks slice DxfHeaderText() into the limits head, the fixed
 * tables, the layer records and the opening of ENTITIES, and compare each slice.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/DxfHeader.h"
#include "support/TempDir.h"
#include "support/Readers.h"

namespace {

// Puts the process-wide table and limits back as they were.
class DxfHeaderTest : public ::testing::Test {
protected:
    // Keeps the four limits so TearDown can put them back whatever the test assigns.
    void SetUp() override { limits_ = WorldLimits; }
    void TearDown() override {
        WorldLimits = limits_;
        // Reinstalling the defaults here also undoes a test that installed its own lists or freed
        // the table.
        SetDxfLayers();
    }
    std::array<int32_t, 4> limits_{};
};

// The next search starts one byte past the last match, not past its end, so overlapping matches
// count: "aa" in "aaa" gives 2.
int Occurrences(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

// The text expected between the limits and the first layer record, byte for byte, with its padding
// spaces and empty 4 groups: it ends HEADER, writes the VPORT, LTYPE and STYLE tables, and opens
// the LAYER table.
const char* const kFixedTables =
    "  0\nENDSEC\n"
    "  0\nSECTION\n  2\nTABLES\n"
    "  0\nTABLE\n  2\nVPORT\n 70\n1\n  0\nENDTAB\n"
    "  0\nTABLE\n  2\nLTYPE\n 70\n  1\n"
    "  0\nLTYPE\n  2\nCONTINUOUS\n 70\n64\n  3\nSolid line     \n 72\n65\n 73\n0\n 40\n0.0\n"
    "  0\nENDTAB\n"
    "  0\nTABLE\n  2\nSTYLE\n 70\n  4\n"
    "  0\nSTYLE\n  2\nSTANDARD\n 70\n 64\n 40\n 0.001 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 0.001\n 3\ntxt\n 4\n\n"
    "  0\nSTYLE\n  2\nROMANS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromans\n 4\n\n"
    "  0\nSTYLE\n  2\nROMANT\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromant\n 4\n\n"
    "  0\nSTYLE\n  2\nGREEKS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\ngreeks\n 4\n\n"
    "  0\nENDTAB\n"
    "  0\nTABLE\n  2\nLAYER\n 70\n16\n";

} // namespace

TEST_F(DxfHeaderTest, DefaultTableAndLimitsGiveTheExactText) {
    SetDxfLayers();
    ASSERT_EQ(DxfLayerCount, 19);
    ASSERT_TRUE(DxfLayerNames);
    ASSERT_EQ(DxfLayerNames->size(), 19u);
    EXPECT_EQ((*DxfLayerNames)[2], "TESTO");
    EXPECT_EQ(DxfLayerColours[2], 144);
    EXPECT_EQ((*DxfLayerNames)[4], "LINEE_QUOTA");
    // The four limits map as x min, x max, y min, y max: {-10, 500, 0, 300} gives $LIMMIN -10,0
    // and $LIMMAX 500,300 in the head below.
    WorldLimits = {-10, 500, 0, 300};

    const std::string s = DxfHeaderText();
    const std::string head = "  0\nSECTION\n  2\nHEADER\n"
                             "  9\n$LIMMIN\n 10\n-10\n 20\n0\n"
                             "  9\n$LIMMAX\n 10\n500\n 20\n300\n";
    ASSERT_EQ(s.substr(0, head.size()), head);
    const std::string fixed = kFixedTables;
    ASSERT_EQ(s.substr(head.size(), fixed.size()), fixed);

    // Everything after the fixed tables: the 19 layer records, then the closing of the table and
    // section.
    std::string layers = s.substr(head.size() + fixed.size());
    const std::string first = "  0\nLAYER\n  2\nPRINCIPALE\n 70\n 64\n  62\n  4\n 6\nCONTINUOUS\n";
    EXPECT_EQ(layers.substr(0, first.size()), first);
    EXPECT_EQ(Occurrences(layers, "  0\nLAYER\n"), 19);
    // The last record is SEZIONE with colour 7; the text ends with ENTITIES opened and never
    // closed, for the caller to fill.
    const std::string tail = "  0\nLAYER\n  2\nSEZIONE\n 70\n 64\n  62\n  7\n 6\nCONTINUOUS\n"
                             "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    ASSERT_GE(layers.size(), tail.size());
    EXPECT_EQ(layers.substr(layers.size() - tail.size()), tail);
    // The text form uses bare '\n'; only the stream form adds carriage returns.
    EXPECT_EQ(s.find('\r'), std::string::npos);
}

TEST_F(DxfHeaderTest, StreamFormEndsEveryLineWithCrLf) {
    SetDxfLayers();
    WorldLimits = {1, 2, 3, 4};
    std::ostringstream os;
    WriteDxfHeader(os);
    const std::string file = os.str();
    const std::string text = DxfHeaderText();
    std::string expected;
    // Inserting '\r' before each '\n' of the text gives the exact bytes WriteDxfHeader must
    // produce.
    for (char c : text) {
        if (c == '\n') expected += '\r';
        expected += c;
    }
    EXPECT_EQ(file, expected);
    // Equal counts also show that no '\r' stands anywhere except before a '\n'.
    EXPECT_EQ(Occurrences(file, "\r\n"), Occurrences(text, "\n"));
}

TEST_F(DxfHeaderTest, CallersListsReplaceTheTable) {
    Lista<int> colours;
    colours.Add(1);
    colours.Add(250);
    std::vector<std::string> names{"MURI", "QUOTE", "EXTRA"};
    // Two colours and three names give two layers: the shorter list bounds the table, so "EXTRA"
    // never appears.
    SetDxfLayers(&colours, &names);
    EXPECT_EQ(DxfLayerCount, 2);
    std::string s = DxfHeaderText();
    EXPECT_EQ(Occurrences(s, "  0\nLAYER\n"), 2);
    EXPECT_NE(s.find("  0\nLAYER\n  2\nQUOTE\n 70\n 64\n  62\n  250\n 6\nCONTINUOUS\n"), std::string::npos);
    EXPECT_EQ(s.find("EXTRA"), std::string::npos);

    // Names are written in the file's code page.
    std::vector<std::string> accented{"PIÙ"};
    Lista<int> one;
    one.Add(3);
    SetDxfLayers(&one, &accented);
    s = DxfHeaderText();
    // Ù is the single byte 0xD9 in the file, not its two UTF-8 bytes.
    EXPECT_NE(s.find("  2\nPI\xD9\n"), std::string::npos);

    // Back to the defaults: the whole table is replaced.
    SetDxfLayers();
    EXPECT_EQ(DxfLayerCount, 19);
    EXPECT_EQ(DxfLayerColours.Count(), 19);
}

TEST_F(DxfHeaderTest, ShortOrMissingListsNeverReadPastThem) {
    Lista<int> colours;
    for (int c : {1, 2, 3}) colours.Add(c);
    std::vector<std::string> names{"A"};
    SetDxfLayers(&colours, &names);
    EXPECT_EQ(DxfLayerCount, 1);
    EXPECT_EQ(Occurrences(DxfHeaderText(), "  0\nLAYER\n"), 1);

    // A null colour list gives no layers even though names are given.
    SetDxfLayers(nullptr, &names);
    EXPECT_EQ(DxfLayerCount, 0);
    EXPECT_EQ(Occurrences(DxfHeaderText(), "  0\nLAYER\n"), 0);

    SetDxfLayers();
    // After freeing, DxfLayerCount still reads 19 but no record is written, so the output does not
    // follow the count alone.
    FreeDxfLayers();
    EXPECT_FALSE(DxfLayerNames);
    EXPECT_EQ(DxfLayerColours.Count(), 0);
    EXPECT_EQ(DxfLayerCount, 19);
    const std::string s = DxfHeaderText();
    EXPECT_EQ(Occurrences(s, "  0\nLAYER\n"), 0);
    EXPECT_NE(s.find("  2\nLAYER\n 70\n16\n  0\nENDTAB\n"), std::string::npos);
}

// A real reader accepts the header once the device has closed the entities
// section, and finds the layers and limits in it.
TEST_F(DxfHeaderTest, RealReaderAcceptsHeaderAndEnd) {
    // The system interpreter carries the distribution's ezdxf even when
    // another python3 comes first on the path.
    std::string python;
    // Takes the first interpreter, in this order, that can import ezdxf.
    for (const char* candidate : {"python3", "/usr/bin/python3"}) {
        const std::string probe = std::string(candidate) + " -c 'import ezdxf' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) {
            python = candidate;
            break;
        }
    }
    // Gets MotivoSenzaEzdxf() as its reason when no interpreter imports ezdxf, an empty string
    // otherwise.
    RICHIEDI_LETTORE(python.empty() ? MotivoSenzaEzdxf() : std::string());

    SetDxfLayers();
    WorldLimits = {-10, 500, 0, 300};
    namespace fs = std::filesystem;
    TempDir tmp("dxfheader");
    const fs::path& dir = tmp.Path();
    const fs::path dxf = dir / "header.dxf";
    {
        // Binary, so the CRLF ends reach the file unchanged.
        std::ofstream f(dxf, std::ios::binary);
        WriteDxfHeader(f);
        // Closes the ENTITIES section the header left open and ends the file, in the same CRLF
        // form.
        f << "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    }
    const fs::path script = dir / "read.py";
    {
        std::ofstream py(script);
        // recover.readfile audits the file; the script prints any audit errors, each layer with
        // its colour, the x and y of both limits and the count of modelspace entities.
        py << "import sys, ezdxf\n"
              "from ezdxf import recover\n"
              "doc, auditor = recover.readfile(sys.argv[1])\n"
              "if auditor.has_errors:\n"
              "    print('ERRORS', [str(e.message) for e in auditor.errors])\n"
              "for l in doc.layers:\n"
              "    print('LAYER', l.dxf.name, l.dxf.color)\n"
              "print('LIMMIN', *[int(v) for v in doc.header['$LIMMIN']][:2])\n"
              "print('LIMMAX', *[int(v) for v in doc.header['$LIMMAX']][:2])\n"
              "print('ENTITIES', len(doc.modelspace()))\n";
    }
    // Both paths are single-quoted for the shell, and stderr is merged so a Python traceback shows
    // in the failure message.
    const std::string cmd = python + " '" + script.string() + "' '" + dxf.string() + "' 2>&1";
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    const int rc = ::pclose(p);
    ASSERT_EQ(rc, 0) << out;

    EXPECT_EQ(out.find("ERRORS"), std::string::npos) << out;
    EXPECT_NE(out.find("LAYER PRINCIPALE 4\n"), std::string::npos) << out;
    EXPECT_NE(out.find("LAYER TESTO 144\n"), std::string::npos) << out;
    EXPECT_NE(out.find("LAYER SEZIONE 7\n"), std::string::npos) << out;
    EXPECT_NE(out.find("LIMMIN -10 0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("LIMMAX 500 300\n"), std::string::npos) << out;
    EXPECT_NE(out.find("ENTITIES 0\n"), std::string::npos) << out;
    int layers = 0;
    for (size_t q = out.find("LAYER "); q != std::string::npos; q = out.find("LAYER ", q + 1)) ++layers;
    // At least, not exactly, 19: layers the reader lists beyond the 19 written do not fail the
    // test.
    EXPECT_GE(layers, 19) << out;
}
