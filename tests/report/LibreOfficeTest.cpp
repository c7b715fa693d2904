// A real word processor reads what the engine writes: a sample report is
// converted by LibreOffice (headless, private profile) to text and to PDF.
#include <gtest/gtest.h>

#include <regex>
#include <utility>

#include "ReportFixture.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "report/GeneratoreRelazione.h"
#include "report/Table.h"
#include "support/FakeSinks.h"
#include "support/LibreOffice.h"

namespace {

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
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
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

    std::string text = TestoRtf(path);
    ASSERT_FALSE(text.empty()) << "LibreOffice non ha convertito la relazione in testo";
    for (const char* s : {"Dati", "Dati generali", "Terreni e parametri", "Risultati", "Portanza",
                          "Edificio {lotto B} \\ scala #2 - città, 30° e più", "28.50", "Peso dell'unità di volume",
                          "è in gradi", "Plinto {#3}", "Plinto P200", "Descrizione", "0.85", "1000,00", "200000,00"})
        EXPECT_NE(text.find(s), std::string::npos) << "manca: " << s;

    const auto pdf = ConvertiRtf(path, "pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "LibreOffice non ha convertito la relazione in PDF";
    const int pages = PaginePdf(pdf);
    EXPECT_GE(pages, 4);  // two chapters on new pages and a long table
    EXPECT_EQ(PagineA4(pdf), pages);
    // The legend's Symbol-font letters are drawn, not left blank: the reader takes them as the
    // symbol code points U+F067 (g) and U+F066 (f), which only a font with a symbol character
    // map can show (scripts/setup makes such a font stand in for Symbol); a reader that turns
    // them into the Greek letters themselves is as good.
    const std::pair<const char*, const char*> letters[] = {{"\xEF\x81\xA7", "\xCE\xB3"},
                                                           {"\xEF\x81\xA6", "\xCF\x86"}};
    for (const auto& [symbol, greek] : letters) {
        int ink = InkOfWord(pdf, pages, symbol);
        if (ink < 0) ink = InkOfWord(pdf, pages, greek);
        EXPECT_GT(ink, 0) << "lettera greca del font Symbol " << (ink < 0 ? "assente" : "non disegnata")
                          << " (fc-match Symbol: " << Shell("fc-match Symbol") << ")";
    }
    // Every page carries the header line with its page number.
    for (int p = 1; p <= pages; ++p) {
        std::string page = TestoPaginaPdf(pdf, p);
        std::string first = page.substr(0, page.find('\n'));
        EXPECT_NE(first.find(NomeDitta() + " * ZORQ"), std::string::npos) << p << ": " << first;
        EXPECT_NE(first.find("Relazione di calcolo"), std::string::npos) << p << ": " << first;
        EXPECT_TRUE(std::regex_search(first, std::regex("\\s" + std::to_string(p) + "\\s*$"))) << p << ": " << first;
    }
}
