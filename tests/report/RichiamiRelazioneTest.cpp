// The two reports write the theory recalls under "Richiami teorici", with the
// options of the project.
#include <gtest/gtest.h>

#include "RelazioneFixture.h"
#include "report/CFormat.h"
#include "support/FakeSinks.h"

namespace {

class RichiamiRelazioneTest : public ReportTest {
protected:
    std::filesystem::path Path() const { return dir / "relazione.rtf"; }
    ScriptedMessageSink messages;
};

// The bytes between the theory group and the data group.
std::string Richiami(const Generata& g) {
    // The slice runs from the first "Richiami teorici" up to, but not including, the first
    // "}Dati{". If either is absent, or the data marker comes first, the result is empty, so every
    // find below fails rather than searching another part of the report. With the title at 100 and
    // the marker at 400, 300 bytes are returned.
    size_t a = g.rtf.find("Richiami teorici"), b = g.rtf.find("}Dati{");
    return a == std::string::npos || b == std::string::npos || b < a ? std::string() : g.rtf.substr(a, b - a);
}

TEST_F(RichiamiRelazioneTest, PileReportWritesItsRecalls) {
    auto p = ProgettoPaloFixture({.normativa = NORMATIVA_TA});
    TuttoAcceso(p->relPalo);
    // Method 6 is the one whose recall carries the Wright-Reese level-2 heading expected below.
    p->opzPalo.metodoVerticale = 6;
    for (bool en : {false, true}) {
        auto g = Genera<RelazionePaloZORQ>(*p, Path(), en);
        EXPECT_TRUE(InOrdine(
            g.titoli, {{"Richiami teorici", 0},
                       {en ? "Bearing capacity determination" : "Determinazione della capacit\xC3\xA0 portante", 1},
                       {en ? "Wright-Reese method" : "Metodo di Wright-Reese", 2},
                       {en ? "Pile subject to horizontal forces analysis (transversal bearing capacity)"
                           : "Analisi del palo soggetto a forze orizzontali (Portanza trasversale)",
                        1},
                       {en ? "Pile vertical settlements calculation" : "Calcolo dei cedimenti verticali dei pali", 1},
                       {"Dati", 0}}));
        std::string r = Richiami(g);
        // Under NORMATIVA_TA the axial recall divides by the eta factors, not the gamma ones.
        EXPECT_NE(r.find(" Q{\\sub A} = Q{\\sub p}/{\\f1 h}{\\sub p}+Q{\\sub l}/{\\f1 h}{\\sub l}-W{\\sub P} "),
                  std::string::npos);
        // The expected text is built from the same field, because the recall prints the stored
        // lateral displacement with three decimals.
        EXPECT_NE(r.find(FormatC("{\\f1 D}Y=%.3f.", p->opzPalo.spostLimLaterale)), std::string::npos);
    }
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

TEST_F(RichiamiRelazioneTest, ShallowReportWritesItsRecalls) {
    auto p = ProgettoSuperficialeFixture({.normativa = NORMATIVA_NTC08_A1});
    TuttoAcceso(*p, p->relFond);
    // These three options pick the g{\sub q} excerpt, the fixed-angle seismic note and the
    // Westergaard heading that are checked below.
    p->opzPortanza.metodo = 3;
    p->opzPortanza.riduzioneSismica = 1;
    p->opzTensioni.metodo = 1;
    for (bool en : {false, true}) {
        auto g = Genera<RelazioneZORQ>(*p, Path(), en);
        EXPECT_TRUE(InOrdine(g.titoli, {{"Richiami teorici", 0},
                                        {en ? "Bearing capacity verification" : "Verifica al carico limite", 1},
                                        {en ? "Sliding verification" : "Verifica allo scorrimento", 1},
                                        {en ? "Foundation settlements" : "Cedimenti della fondazione", 1},
                                        {en ? "Stress increase calculation" : "Calcolo delle tensioni indotte", 1},
                                        {en ? "Westergaard method" : "Metodo di Westergaard", 2},
                                        {"Dati", 0}}));
        std::string r = Richiami(g);
        EXPECT_NE(r.find("\\par  g{\\sub q} = g{\\sub\\f1 g} = (1-tg{\\f1 b}){\\super 2}\\par\\par\\par "), std::string::npos);
        EXPECT_NE(r.find("d{\\f1 f} = 2,00\xB0"), std::string::npos);
        // The sliding recall never cites the 1988 decree under NTC08_A1, and it cites Eurocodes
        // only in the English report.
        EXPECT_EQ(r.find("Italian Regulation (D.M. 1988)"), std::string::npos);
        EXPECT_EQ(r.find("Using Eurocodes") != std::string::npos, en);
    }
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

}  // namespace
