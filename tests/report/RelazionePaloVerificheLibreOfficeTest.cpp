// A word processor reads the reinforcement and section check chapters of the
// pile report: LibreOffice (headless, private profile) converts a report with
// ultimate and rare combinations to text and to PDF; the Symbol-font letters
// of the legends and tables are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RelazioneFixture.h"
#include "compute/PileChecks.h"
#include "model/ErrorList.h"
#include "report/CFormat.h"
#include "support/FakeSinks.h"
#include "support/LibreOffice.h"
#include "support/PileCheckFixtures.h"

using RelazionePaloVerificheLibreOfficeTest = ReportTest;

TEST_F(RelazionePaloVerificheLibreOfficeTest, ReaderShowsTheChecksAndDrawsTheSymbols) {
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    RICHIEDI_LETTORE(MotivoSenzaPoppler());
    ScriptedMessageSink messages;
    ClearErrori();
    // D.M. 1996 limit states: the legend has the concrete shear stress, the
    // shear table cot theta, the reinforcement chapter the diameter sign.
    OpzioniVerifichePalo o;
    o.normativa = NORMATIVA_SLU96;
    o.combinazioni = {COMB_SLU96, COMB_SLER};
    o.nElementi = 10;
    auto p = ProgettoVerifichePaloFixture(o);
    TuttoSpento(p->relPalo);
    p->relPalo.flag[cRelPalo::risultatiArmature] = 1;
    p->relPalo.flag[cRelPalo::risultatiVerificheSezioni] = 1;
    const double cs = VerificaSezioni(p->risultati.pali.front(), 0, 1, 1.0)[0].cs;
    const auto rtf = dir / "relpalo.rtf";
    auto g = Genera<RelazionePaloZORQ>(*p, rtf);
    ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();

    const std::string text = TestoRtf(rtf);
    ASSERT_FALSE(text.empty()) << "LibreOffice non ha convertito la relazione in testo";
    for (const std::string& s :
         {std::string("Descrizione armature"), std::string("Verifica armature pali"),
          std::string("Verifiche a presso-flessione"), std::string("Verifiche a taglio"),
          std::string("Inviluppo verifiche"), std::string("Combinazione n° 2"),
          std::string("l'armatura trasversale è costituita da staffe"), std::string("[%]"), FormatC("%.2f", cs)})
        EXPECT_NE(text.find(s), std::string::npos) << "manca: " << s;

    const auto pdf = ConvertiRtf(rtf, "pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf)) << "LibreOffice non ha convertito la relazione in PDF";
    struct Lettera {
        const char* nome;
        std::string simbolo, greca;
    };
    const Lettera lettere[] = {
        {"sigma", "\xEF\x81\xB3", "\xCF\x83"},
        {"tau", "\xEF\x81\xB4", "\xCF\x84"},
        {"theta", "\xEF\x81\xB1", "\xCE\xB8"},
        {"phi", "\xEF\x81\xA6", "\xCF\x86"},
    };
    auto pezzi = Pezzi(pdf);
    for (const Lettera& l : lettere) {
        int ink = InkOfLetter(pdf, pezzi, l.simbolo);
        if (ink < 0) ink = InkOfLetter(pdf, pezzi, l.greca);
        EXPECT_GT(ink, 0) << l.nome << (ink < 0 ? " assente" : " non disegnata")
                          << " (fc-match Symbol: " << Shell("fc-match Symbol") << ")";
    }
    ClearErrori();
}
