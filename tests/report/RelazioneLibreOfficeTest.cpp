// An analysed pile report as a word processor shows it: LibreOffice converts
// it to text and to PDF.
#include <gtest/gtest.h>

#include <regex>

#include "RelazioneFixture.h"
#include "support/FakeSinks.h"
#include "support/LibreOffice.h"

using RelazioneLibreOfficeTest = ReportTest;

// Runs once per language on a fresh project. Each language writes its own file in dir, so the two
// reports never share a path.
TEST_F(RelazioneLibreOfficeTest, AnalysedPileReportInBothLanguages) {
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    // Declared outside the loop, so a question raised while generating either language fails the
    // final check.
    ScriptedMessageSink messages;
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "inglese" : "italiano");
        auto p = ProgettoPaloFixture();
        TuttoAcceso(p->relPalo);
        const auto path = dir / (english ? "relpalo_en.rtf" : "relpalo.rtf");
        Generata g = Genera<RelazionePaloZORQ>(*p, path, english);
        ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);

        const std::string testo = TestoRtf(path);
        ASSERT_FALSE(testo.empty()) << "LibreOffice non ha convertito la relazione in testo";
        // Every heading recorded while generating must survive LibreOffice's conversion to plain
        // text.
        for (const Titolo& t : g.titoli) EXPECT_NE(testo.find(t.testo), std::string::npos) << "manca: " << t.testo;
        for (const char* s : {"Città di Castello", "Edificio scolastico", "Ing. Mario Rossi", "Luogo e data"})
            EXPECT_NE(testo.find(s), std::string::npos) << "manca: " << s;
        EXPECT_NE(testo.find(english ? "Town:" : "Comune:"), std::string::npos);

        const auto pdf = ConvertiRtf(path, "pdf");
        ASSERT_TRUE(std::filesystem::exists(pdf)) << "LibreOffice non ha convertito la relazione in PDF";
        const int pagine = PaginePdf(pdf);
        // The general data, then every chapter on a page of its own.
        EXPECT_GE(pagine, static_cast<int>(Capitoli(g.titoli).size()) + 1);
        // Every page must be A4, so the two counts must agree.
        EXPECT_EQ(PagineA4(pdf), pagine);
        const std::string titolo = english ? "Calculation report" : "Relazione di calcolo";
        // The first text line of each page is its header. It must hold the report title and end
        // with the page number: page 3 must match "\s3\s*$". The leading whitespace keeps page 13
        // from passing as page 3.
        for (int i = 1; i <= pagine; ++i) {
            std::string pagina = TestoPaginaPdf(pdf, i);
            std::string prima = pagina.substr(0, pagina.find('\n'));
            EXPECT_NE(prima.find(titolo), std::string::npos) << i << ": " << prima;
            EXPECT_TRUE(std::regex_search(prima, std::regex("\\s" + std::to_string(i) + "\\s*$"))) << i << ": " << prima;
        }
    }
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}
