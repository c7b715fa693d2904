// A real word processor reads what the engine writes: a sample report is
// converted by LibreOffice (headless, private profile) to text and to PDF.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <utility>

#include "ReportFixture.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "report/GeneratoreRelazione.h"
#include "report/Table.h"
#include "support/FakeSinks.h"

namespace {

bool HaveTool(const char* name) {
    std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

std::string Shell(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// Dark pixels drawn inside the box of the first word that equals `word` on a
// page of the PDF; -1 when no page holds the word.
int InkOfWord(const std::filesystem::path& pdf, int pages, const std::string& word) {
    const std::regex box(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (int p = 1; p <= pages; ++p) {
        std::string range = " -f " + std::to_string(p) + " -l " + std::to_string(p) + " ";
        std::string html = Shell("pdftotext -bbox" + range + "'" + pdf.string() + "' -");
        for (std::sregex_iterator it(html.begin(), html.end(), box), end; it != end; ++it) {
            if ((*it)[5] != word) continue;
            // 4 pixels a point.
            int x = static_cast<int>(std::stod((*it)[1]) * 4), y = static_cast<int>(std::stod((*it)[2]) * 4);
            int w = static_cast<int>(std::stod((*it)[3]) * 4) - x + 1;
            int h = static_cast<int>(std::stod((*it)[4]) * 4) - y + 1;
            std::string pgm = Shell("pdftoppm -r 288 -gray" + range + "-x " + std::to_string(x) + " -y " +
                                    std::to_string(y) + " -W " + std::to_string(w) + " -H " + std::to_string(h) + " '" +
                                    pdf.string() + "'");
            // P5 header: magic, width, height, maximum, each ended by white space.
            size_t pos = 0;
            for (int field = 0; field < 4 && pos != std::string::npos; ++field) {
                pos = pgm.find_first_of(" \n", pos);
                if (pos != std::string::npos) ++pos;
            }
            if (pos == std::string::npos) return 0;
            int ink = 0;
            for (size_t i = pos; i < pgm.size(); ++i) ink += static_cast<unsigned char>(pgm[i]) < 128;
            return ink;
        }
    }
    return -1;
}

void WriteSample(GeneratoreRelazione& rel) {
    rel.WriteHeading("Dati", 0, true);
    rel.WriteHeading("Dati generali", 1, true);
    rel.Write("\\par Progetto: ");
    rel.WriteText("Edificio {lotto B} \\ scala #2 - città, 30° e più");
    rel.WriteHeading("Terreni e parametri", 2, true);
    rel.BeginTabStops(0, {25, 42});
    rel.Write("Angolo d'attrito\\tab ");
    rel.Printf("%.2f", 28.5);
    rel.Write("\\tab ");
    rel.WriteBold("°");
    rel.EndTabStops();
    rel.BeginLegend();
    rel.LegendLine("{\\f1 g}", "Peso dell'unità di volume");
    rel.LegendLine("{\\f1 f}", "Angolo di attrito interno, è in gradi");
    rel.EndLegend();
    rel.WriteHeading("Risultati", 0, true);
    rel.WriteHeading("Portanza", 1, true);
    TABLE t;
    t.SetColumns(4, "CCCC", "LRRR");
    t.SetWidths({40, 30, 30, 30});
    t.WriteHeaderRow(rel, "Descrizione#Carico#Resistenza#{\\f1 h}");
    t.WriteUnitsRow(rel, Celle{" ", UnitLabel(FORZA1), UnitLabel(FORZA1), " "});
    for (int i = 1; i <= 200; ++i) {
        double ratio = 1.0 + (i % 17) / 10.0;
        std::string r = FormatC("%.2f", ratio);
        if (i == 7) r = "{" + rel.Codice(19) + " 0.85}";  // a failed check
        t.WriteRow(rel, Celle{EscapeRtf(i == 3 ? "Plinto {#3}" : "Plinto P" + std::to_string(i)),
                              FormatValue(1000.0 * i, FORZA1, 2), FormatValue(1500.0 * i, FORZA1, 2), r});
    }
    t.WriteEnd(rel);
}

}  // namespace

using LibreOfficeTest = ReportTest;

TEST_F(LibreOfficeTest, ReaderShowsTheSampleReport) {
    if (!HaveTool("soffice")) GTEST_SKIP() << "soffice non trovato: installare libreoffice-writer-nogui (scripts/setup)";
    if (!HaveTool("pdfinfo") || !HaveTool("pdftotext"))
        GTEST_SKIP() << "pdfinfo/pdftotext non trovati: installare poppler-utils (scripts/setup)";
    SetDecimalSeparator(",");
    ScriptedMessageSink messages;
    auto path = dir / "campione.rtf";
    {
        bool ok = false;
        GeneratoreRelazione rel(ok, path.string(), "ZORQ", false);
        ASSERT_TRUE(ok);
        WriteSample(rel);
        ASSERT_TRUE(rel.Finish());
    }
    SetDecimalSeparator("");
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();

    const std::string profile = "file://" + (dir / "lo-profile").string();
    const std::string base = "cd '" + dir.string() + "' && timeout 300 soffice -env:UserInstallation=" + profile +
                             " --headless --norestore --convert-to ";
    Shell(base + "'txt:Text (encoded):UTF8' campione.rtf >/dev/null 2>&1");
    Shell(base + "pdf campione.rtf >/dev/null 2>&1");
    std::string text = ReadBytes(dir / "campione.txt");
    ASSERT_FALSE(text.empty()) << "LibreOffice non ha convertito la relazione in testo";
    for (const char* s : {"Dati", "Dati generali", "Terreni e parametri", "Risultati", "Portanza",
                          "Edificio {lotto B} \\ scala #2 - città, 30° e più", "28.50", "Peso dell'unità di volume",
                          "è in gradi", "Plinto {#3}", "Plinto P200", "Descrizione", "0.85", "1000,00", "200000,00"})
        EXPECT_NE(text.find(s), std::string::npos) << "manca: " << s;

    ASSERT_TRUE(std::filesystem::exists(dir / "campione.pdf")) << "LibreOffice non ha convertito la relazione in PDF";
    std::string info = Shell("pdfinfo '" + (dir / "campione.pdf").string() + "'");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) << info;
    int pages = std::stoi(m[1]);
    EXPECT_GE(pages, 4);  // two chapters on new pages and a long table
    std::string sizes = Shell("pdfinfo -f 1 -l " + std::to_string(pages) + " '" + (dir / "campione.pdf").string() + "'");
    std::regex a4(R"(Page\s+\d+ size:\s+595\.\d+ x 841\.\d+ pts \(A4\))");
    EXPECT_EQ(std::distance(std::sregex_iterator(sizes.begin(), sizes.end(), a4), std::sregex_iterator()), pages)
        << sizes;
    // The legend's Symbol-font letters are drawn, not left blank: the reader takes them as the
    // symbol code points U+F067 (g) and U+F066 (f), which only a font with a symbol character
    // map can show (scripts/setup makes such a font stand in for Symbol); a reader that turns
    // them into the Greek letters themselves is as good.
    const std::pair<const char*, const char*> letters[] = {{"\xEF\x81\xA7", "\xCE\xB3"},
                                                           {"\xEF\x81\xA6", "\xCF\x86"}};
    for (const auto& [symbol, greek] : letters) {
        int ink = InkOfWord(dir / "campione.pdf", pages, symbol);
        if (ink < 0) ink = InkOfWord(dir / "campione.pdf", pages, greek);
        EXPECT_GT(ink, 0) << "lettera greca del font Symbol " << (ink < 0 ? "assente" : "non disegnata")
                          << " (fc-match Symbol: " << Shell("fc-match Symbol") << ")";
    }
    // Every page carries the header line with its page number.
    for (int p = 1; p <= pages; ++p) {
        std::string page = Shell("pdftotext -layout -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" +
                               (dir / "campione.pdf").string() + "' -");
        std::string first = page.substr(0, page.find('\n'));
        EXPECT_NE(first.find(NomeDitta() + " * ZORQ"), std::string::npos) << p << ": " << first;
        EXPECT_NE(first.find("Relazione di calcolo"), std::string::npos) << p << ": " << first;
        EXPECT_TRUE(std::regex_search(first, std::regex("\\s" + std::to_string(p) + "\\s*$"))) << p << ": " << first;
    }
}
