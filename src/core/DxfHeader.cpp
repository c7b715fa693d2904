/*
 * Keeps the process-wide DXF layer table and turns it, with the drawing limits, into the opening
 * text of a DXF file. SetDxfLayers fills names and colours side by side and sets the count.
 * FreeDxfLayers empties both lists but keeps the count, so DxfHeaderText bounds the count by both
 * lists before it writes layers. WorldLimits is read when DxfHeaderText runs, so it must be set
 * first. WriteDxfHeader gives the same text with CR LF line ends.
 */
#include "core/DxfHeader.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "core/Cp1252.h"

int32_t DxfLayerCount = 0;
std::unique_ptr<std::vector<std::string>> DxfLayerNames;
Lista<int> DxfLayerColours;
std::array<int32_t, 4> WorldLimits{0, 0, 0, 0};

namespace {

struct DefaultLayer {
    const char* name;
    int colour;
};

// The order is fixed: the device and the painters select layers by number.
constexpr DefaultLayer kDefaultLayers[] = {
    {"PRINCIPALE", 4},          {"TITOLI", 5},           {"TESTO", 144},      {"FERRI", 8},
    {"LINEE_QUOTA", 7},         {"STAFFE", 96},          {"LAYER_7", 11},     {"LAYER_8", 12},
    {"PILASTRI", 32},           {"TRAVI_ELEVAZIONE", 150}, {"TRAVI_FONDAZIONE", 84}, {"SOLAI", 161},
    {"PIASTRE", 246},           {"PIASTRE_FONDAZIONE", 118}, {"PARETI", 175},   {"IMPALCATI", 185},
    {"ELEMENTI_SECONDARI", 15}, {"PLINTI", 246},         {"SEZIONE", 7},
};

// Decimal text of an int32; the longest, -2147483648, takes 11 of the 16 chars, so to_chars always
// fits.
std::string Int(int32_t v) {
    char buf[16];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

} // namespace

void SetDxfLayers(const Lista<int>* colours, const std::vector<std::string>* names) {
    // Both lists are rebuilt from empty, so no entry of a previous table stays behind the new
    // ones.
    DxfLayerColours.Clear();
    DxfLayerNames = std::make_unique<std::vector<std::string>>();
    if (names) {
        // With names but no colour list the table is empty; otherwise the shorter list sets the
        // count, e.g. 5 colours and 3 names give layers 0..2.
        int n = colours ? colours->Count() : 0;
        n = std::min(n, static_cast<int>(names->size()));
        for (int i = 0; i < n; ++i) {
            DxfLayerColours.Add((*colours)[i]);
            DxfLayerNames->push_back((*names)[static_cast<size_t>(i)]);
        }
        DxfLayerCount = n;
        return;
    }
    // Without a name list, any colour list passed is ignored.
    for (const DefaultLayer& l : kDefaultLayers) {
        DxfLayerColours.Add(l.colour);
        DxfLayerNames->push_back(l.name);
    }
    DxfLayerCount = static_cast<int32_t>(std::size(kDefaultLayers));
}

void FreeDxfLayers() {
    DxfLayerColours.Clear();
    DxfLayerNames.reset();
}

std::string DxfHeaderText() {
    std::string s;
    s.reserve(2048);
    s += "  0\nSECTION\n";
    s += "  2\nHEADER\n";
    // $LIMMIN pairs x min (index 0) with y min (index 2); $LIMMAX pairs indices 1 and 3.
    s += "  9\n$LIMMIN\n 10\n" + Int(WorldLimits[0]) + "\n 20\n" + Int(WorldLimits[2]) + "\n";
    s += "  9\n$LIMMAX\n 10\n" + Int(WorldLimits[1]) + "\n 20\n" + Int(WorldLimits[3]) + "\n";
    s += "  0\nENDSEC\n";

    s += "  0\nSECTION\n";
    s += "  2\nTABLES\n";

    s += "  0\nTABLE\n";
    s += "  2\nVPORT\n 70\n1\n";
    s += "  0\nENDTAB\n";

    s += "  0\nTABLE\n";
    s += "  2\nLTYPE\n 70\n  1\n";
    s += "  0\nLTYPE\n  2\nCONTINUOUS\n 70\n64\n  3\nSolid line     \n 72\n65\n 73\n0\n 40\n0.0\n";
    s += "  0\nENDTAB\n";

    s += "  0\nTABLE\n";
    s += "  2\nSTYLE\n 70\n  4\n";
    s += "  0\nSTYLE\n  2\nSTANDARD\n 70\n 64\n 40\n 0.001 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 0.001\n 3\ntxt\n 4\n\n";
    s += "  0\nSTYLE\n  2\nROMANS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromans\n 4\n\n";
    s += "  0\nSTYLE\n  2\nROMANT\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\nromant\n 4\n\n";
    s += "  0\nSTYLE\n  2\nGREEKS\n 70\n 64\n 40\n 0.0 \n 41\n 1.0\n 50\n 0.0\n 71\n 0\n 42\n 3.5\n 3\ngreeks\n 4\n\n";
    s += "  0\nENDTAB\n";

    s += "  0\nTABLE\n";
    s += "  2\nLAYER\n 70\n16\n";
    // Only layers that have both a name and a colour are written: after
    // FreeDxfLayers, or with a short name list, the table ends early rather
    // than reading past the lists.
    int n = DxfLayerCount;
    n = std::min(n, DxfLayerColours.Count());
    n = std::min(n, DxfLayerNames ? static_cast<int>(DxfLayerNames->size()) : 0);
    for (int i = 0; i < n; ++i) {
        s += "  0\nLAYER\n  2\n";
        s += Utf8ToCp1252((*DxfLayerNames)[static_cast<size_t>(i)]);
        s += "\n 70\n 64\n  62\n  " + Int(DxfLayerColours[i]) + "\n 6\nCONTINUOUS\n";
    }
    s += "  0\nENDTAB\n";

    s += "  0\nENDSEC\n";

    s += "  0\nSECTION\n";
    s += "  2\nENTITIES\n";
    return s;
}

void WriteDxfHeader(std::ostream& out) {
    const std::string text = DxfHeaderText();
    std::string crlf;
    // A quarter more room for the added CRs, since each "\n" becomes "\r\n": "  0\nSECTION\n"
    // grows from 12 to 14 bytes.
    crlf.reserve(text.size() + text.size() / 4);
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    out.write(crlf.data(), static_cast<std::streamsize>(crlf.size()));
}
