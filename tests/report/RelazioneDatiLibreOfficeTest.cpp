// A word processor reads the data chapters of the pile report: an N.T.C.
// project with CPT readings, every data chapter on, converted by LibreOffice
// to text and to PDF.
#include <gtest/gtest.h>

#include <regex>

#include "RelazioneFixture.h"
#include "core/DisplayNumber.h"
#include "support/FakeSinks.h"
#include "support/LibreOffice.h"

namespace {

using RelazioneDatiLibreOfficeTest = ReportTest;

// Builds a pile project under NORMATIVA_NTC08_A1 with no analysis and only the seven data chapters
// switched on. It adds user texts and three CPT readings, so that every table checked below has a
// cell with a known text.
std::unique_ptr<Progetto> ProgettoDati() {
    OpzioniFixture o;
    o.normativa = NORMATIVA_NTC08_A1;
    o.analisi = false;
    auto p = ProgettoPaloFixture(o);
    TuttoSpento(p->relPalo);
    for (auto f : {cRelPalo::datiGeometria, cRelPalo::datiTerreno, cRelPalo::datiStratigrafia, cRelPalo::normative,
                   cRelPalo::condizioniCarico, cRelPalo::combinazioniCarico, cRelPalo::opzioniCalcolo})
        p->relPalo.flag[f] = 1;
    // The braces in the pile name must reach the converted text as typed, which means they are
    // escaped in the RTF and read back by the word processor.
    p->palo.nome.Set("Palo {P1}");
    p->terreni[0].nome.Set("Sabbia limosa");
    p->opzPalo.metodoVerticale = 8;
    p->opzTipoPalo.tipologia = 0;
    p->datiProgetto.falda = 1;
    // The readings sit at quota 1, 2 and 3 with qc 55.5, 56.5 and 57.5. With the comma separator
    // set in the test, the first prints as "55,50".
    for (int i = 0; i < 3; ++i) {
        PROVACPT c;
        c.quota = 1.0 + i;
        c.qc = 55.5 + i;
        p->cpt.Add(c);
    }
    return p;
}

}  // namespace

TEST_F(RelazioneDatiLibreOfficeTest, DataChaptersOfAnNtcPileReport) {
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    ScriptedMessageSink messages;
    // The decimal separator is global, so it is set once for both languages and set back at the
    // end of the test.
    SetDecimalSeparator(",");
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "inglese" : "italiano");
        auto p = ProgettoDati();
        const auto path = dir / (english ? "dati_en.rtf" : "dati.rtf");
        Generata g = Genera<RelazionePaloZORQ>(*p, path, english);
        ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
        ASSERT_TRUE(HaTitolo(g.titoli, english ? "CPT test" : "Descrizione prova CPT"));

        // Every heading the writer reported must appear in LibreOffice's text conversion, so a
        // heading the word processor drops or garbles fails here.
        const std::string testo = TestoRtf(path);
        ASSERT_FALSE(testo.empty()) << "LibreOffice non ha convertito la relazione in testo";
        for (const Titolo& t : g.titoli) EXPECT_NE(testo.find(t.testo), std::string::npos) << "manca: " << t.testo;
        // A cell of every table: geometry, soils, stratigraphy, CPT, partial
        // factors, pile factors, loads, combinations; user texts as typed.
        const char* celle[] = {"Palo {P1}", "Sabbia limosa", "[kg/cmq/cm]", "55,50", "Statici", english ? "Loads" : "Carichi",
                               "R1", "Fondazione", "Cond", "LCPC", english ? "Bored piles" : "Pali trivellati",
                               english ? "Ground-water" : "Falda"};
        for (const char* c : celle) EXPECT_NE(testo.find(c), std::string::npos) << "manca: " << c;

        // The PDF conversion checks the layout: between 2 and 12 pages, and every page A4.
        const auto pdf = ConvertiRtf(path, "pdf");
        ASSERT_TRUE(std::filesystem::exists(pdf)) << "LibreOffice non ha convertito la relazione in PDF";
        const int pagine = PaginePdf(pdf);
        EXPECT_GE(pagine, 2);  // the data group starts a page of its own
        EXPECT_LE(pagine, 12);
        EXPECT_EQ(PagineA4(pdf), pagine);
        // The Symbol-font letters of the headers are drawn: gamma, phi, delta, Psi.
        const std::pair<const char*, const char*> lettere[] = {{"\xEF\x81\xA7", "\xCE\xB3"},
                                                               {"\xEF\x81\xA6", "\xCF\x86"},
                                                               {"\xEF\x81\xA4", "\xCE\xB4"},
                                                               {"\xEF\x81\x99", "\xCE\xA8"}};
        for (const auto& [simbolo, greca] : lettere) {
            // A negative ink means the word was not found, so the second spelling is tried. A zero
            // that remains means the word was found but left no ink on the page.
            int ink = InkOfWord(pdf, pagine, simbolo);
            if (ink < 0) ink = InkOfWord(pdf, pagine, greca);
            EXPECT_GT(ink, 0) << "lettera " << greca << (ink < 0 ? " assente" : " non disegnata");
        }
        const std::string titolo = english ? "Calculation report" : "Relazione di calcolo";
        // The first line of each page must hold the report title in the current language and end
        // with that page's own number. Page 3, for example, needs whitespace, then 3, then
        // optional trailing whitespace.
        for (int i = 1; i <= pagine; ++i) {
            const std::string pagina = TestoPaginaPdf(pdf, i);
            const std::string prima = pagina.substr(0, pagina.find('\n'));
            EXPECT_NE(prima.find(titolo), std::string::npos) << i << ": " << prima;
            EXPECT_TRUE(std::regex_search(prima, std::regex("\\s" + std::to_string(i) + "\\s*$"))) << i << ": " << prima;
        }
    }
    SetDecimalSeparator("");
    // Neither language may raise any message to the user.
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}
