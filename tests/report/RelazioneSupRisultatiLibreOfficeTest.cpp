// The result chapters of an analysed shallow report as a word processor
// shows them: LibreOffice converts the report to text and to PDF.
#include <gtest/gtest.h>

#include <string>

#include "RelazioneFixture.h"
#include "support/FakeSinks.h"
#include "support/LibreOffice.h"
#include "support/ShallowSettlementFixtures.h"

using RelazioneSupRisultatiLibreOfficeTest = ReportTest;

TEST_F(RelazioneSupRisultatiLibreOfficeTest, ResultTablesReadBack) {
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    ScriptedMessageSink messages;
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_A1, COMB_SLER}, .nFondazioni = 2});
    TuttoAcceso(*p, p->relFond);
    p->opzPortanza.calcoloPortanza = 1;
    p->opzCedimenti.calcoloCedimenti = 1;
    RiempiCedimenti(*p, {.strisce = {0, 0}, .spessoreCm = 50});
    p->risultati.sup[0].portanza[1].Pd = 0.5 * p->risultati.sup[0].portanza[1].V;
    const auto path = dir / "relfondazione.rtf";
    Generata g = Genera<RelazioneZORQ>(*p, path);
    ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);

    const std::string testo = TestoRtf(path);
    ASSERT_FALSE(testo.empty()) << "LibreOffice non ha convertito la relazione in testo";
    for (const char* s :
         {"Impostazioni analisi sismica", "Verifica della portanza per carichi verticali",
          "Fattori correttivi verifica capacità portante", "Verifica allo scorrimento", "Cedimento complessivo",
          "Cedimento dei singoli strati", "Dettagli sui cedimenti dei singoli strati", "Cedimenti differenziali",
          "Portanza di progetto, espressa in [kg/cmq]", "Fattori di capacità portante", "Nq = 18.40",
          "La fondazione che ha subito il cedimento minore è la fondazione: Plinto 1", "Plinto 2", "0.50", "[cm]",
          "1170000", "Totale"})
        EXPECT_NE(testo.find(s), std::string::npos) << "manca: " << s;

    const auto pdf = ConvertiRtf(path, "pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "LibreOffice non ha convertito la relazione in PDF";
    const int pagine = PaginePdf(pdf);
    EXPECT_EQ(PagineA4(pdf), pagine);
    // The Symbol-font letters of the tables are drawn: eta of the safety
    // ratios, Delta of the differential settlements (the reader gives them as
    // symbol code points, or as the Greek letters themselves).
    const std::pair<const char*, const char*> lettere[] = {{"\xEF\x81\xA8", "\xCE\xB7"},
                                                           {"\xEF\x81\x84w", "\xCE\x94w"}};
    for (const auto& [simbolo, greca] : lettere) {
        int ink = InkOfWord(pdf, pagine, simbolo);
        if (ink < 0) ink = InkOfWord(pdf, pagine, greca);
        EXPECT_GT(ink, 0) << greca;
    }
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}
