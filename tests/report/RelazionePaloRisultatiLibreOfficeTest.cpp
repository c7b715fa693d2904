// The result chapters of an analysed two-pile report as a word processor
// shows them: LibreOffice converts the report to text and to PDF.
#include <gtest/gtest.h>

#include <string>

#include "RelazioneFixture.h"
#include "core/DisplayNumber.h"
#include "support/FakeSinks.h"
#include "support/LibreOffice.h"
#include "support/PileReportFixtures.h"

namespace {

using RelazionePaloRisultatiLibreOfficeTest = ReportTest;

// Pile 1 fails its axial check in combination 1 (eta 0.990); pile 2 has no
// horizontal action in combination 3.
std::unique_ptr<Progetto> DuePali(int nElementi) {
    OpzioniPaliRelazione o;
    o.nElementi = nElementi;
    auto p = ProgettoPaliRelazione(o);
    auto& r = p->risultati.pali[0]->risultati[0];
    // Pair 3 of the first pile's first result is set to 1980 in both entries; the first test then
    // looks for 1980 among the bearing cells, next to the 0.990 ratio.
    r.coppie[3] = {1980, 1980};
    // With no horizontal action the transverse ratio has nothing to divide by; the transverse
    // tests show such a row printing its cap, 100.0.
    p->risultati.pali[1]->risultati[2].T1 = {0, 0};
    return p;
}

TEST_F(RelazionePaloRisultatiLibreOfficeTest, AnalysedTwoPileReportInBothLanguages) {
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    ScriptedMessageSink messages;
    // With a comma separator the cells written through the display formatter take a comma
    // (114000,0000), while the ratio cells keep a dot (0.990, 100.0), so the loop checks both
    // kinds.
    SetDecimalSeparator(",");
    // Italian first, then English; each language writes its own file name, so the second pass
    // never overwrites the file the first one converted.
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "inglese" : "italiano");
        auto p = DuePali(10);
        const auto path = dir / (english ? "relpalo_en.rtf" : "relpalo.rtf");
        // g keeps the outcome of the whole report and its headings; the headings later set the
        // minimum page count.
        Generata g = Genera<RelazionePaloZORQ>(*p, path, english);
        ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);

        // The text conversion is read back as one string; an empty string means LibreOffice
        // produced nothing, and the ASSERT ends the test there.
        const std::string testo = TestoRtf(path);
        ASSERT_FALSE(testo.empty()) << "LibreOffice non ha convertito la relazione in testo";
        const std::vector<std::string> capitoli =
            english ? std::vector<std::string>{"Axial bearing capacity verification",
                                               "Transversal bearing capacity verification",
                                               "Vertical settlement at the pile top", "Displacements and pressure",
                                               "Limit displacements and pressure", "Acting stresses", "Limit stresses",
                                               "Load-vertical settlement diagram", "Load-Horizontal settlement diagram"}
                    : std::vector<std::string>{"Verifica della portanza assiale", "Verifica della portanza trasversale",
                                               "Cedimento verticale in testa ai pali",
                                               "Spostamenti e pressioni in esercizio", "Spostamenti e pressioni limiti",
                                               "Sollecitazioni in esercizio", "Sollecitazioni limiti",
                                               "Diagramma Carico-Cedimento verticale",
                                               "Diagramma Carico-Cedimento orizzontale"};
        // Every chapter title must appear somewhere in the converted text; a missing one is
        // reported by name, and the other checks still run.
        for (const std::string& c : capitoli) EXPECT_NE(testo.find(c), std::string::npos) << "manca: " << c;
        // A bearing row, cell by cell, and the cap of the transverse ratio.
        for (const char* s : {"10000", "5000", "9000", "4000", "3000", "1980", "2000", "0.990", "100.0", "31250",
                              "114000,0000", "113000,000", english ? "Combination n\xC2\xB0 4" : "Combinazione n\xC2\xB0 4"})
            EXPECT_NE(testo.find(s), std::string::npos) << "manca: " << s;

        const auto pdf = ConvertiRtf(path, "pdf");
        ASSERT_TRUE(std::filesystem::exists(pdf)) << "LibreOffice non ha convertito la relazione in PDF";
        const int pagine = PaginePdf(pdf);
        // At least one page for each chapter among the generated headings, plus one; nine
        // chapters, for example, need ten pages.
        EXPECT_GE(pagine, static_cast<int>(Capitoli(g.titoli).size()) + 1);
        // The eta of the tables is a Symbol-font letter that is drawn.
        int ink = InkOfWord(pdf, pagine, "\xEF\x81\xA8");
        // InkOfWord gives a negative value when the string is absent from the PDF and 0 when it is
        // present but draws nothing; only an absent letter is tried again with the second byte
        // sequence.
        if (ink < 0) ink = InkOfWord(pdf, pagine, "\xCE\xB7");
        EXPECT_GT(ink, 0) << "eta " << (ink < 0 ? "assente" : "non disegnata");
    }
    // Restores the default separator once both languages have run, so later tests in the same
    // process do not inherit the comma.
    SetDecimalSeparator("");
    // Generation must not have asked the user anything; Texts lists whatever was asked.
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

TEST_F(RelazionePaloRisultatiLibreOfficeTest, PageCountGrowsWithTheNodeTables) {
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    ScriptedMessageSink messages;
    int pagine[2] = {};
    for (int i = 0; i < 2; ++i) {
        // 100 elements give 101 nodes per pile, so the node tables have enough rows to span many
        // pages.
        auto p = DuePali(100);
        auto& opz = p->relPalo.opzioniRisultati;
        // Head and foot only, then every section.
        opz[0] = opz[4] = i == 0 ? 1 : 0;
        // A step of 100 equals the element count, so the first pass keeps only the two end nodes;
        // the second pass sets mode 0, where the step is not used.
        opz[1] = opz[5] = 100;
        const auto path = dir / ("nodi" + std::to_string(i) + ".rtf");
        Generata g = Genera<RelazionePaloZORQ>(*p, path);
        ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
        const auto pdf = ConvertiRtf(path, "pdf");
        ASSERT_TRUE(std::filesystem::exists(pdf));
        // Both page counts are kept so that the comparison can run after the loop.
        pagine[i] = PaginePdf(pdf);
    }
    // 2 piles x 4 combinations x 2 chapters of 34 to 51 rows more each.
    EXPECT_GT(pagine[1], pagine[0] + 10) << pagine[0] << " " << pagine[1];
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

}  // namespace
