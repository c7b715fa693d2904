// The first chapters of both reports: the general data and the reference
// regulations, checked byte for byte in the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "RelazioneFixture.h"
#include "support/FakeSinks.h"

namespace {

// Writes one chapter of either report alone and cuts out spans of its RTF, so the tests can
// compare bytes exactly.
class RelazioneGeneraliTest : public ReportTest {
protected:
    // The report with the given switch alone, no analysis.
    template <typename W>
    std::string Solo(Progetto& p, size_t flag, bool english) {
        // if constexpr picks the switch set at compile time: relPalo with cRelPalo indexes for the
        // pile report, relFond for the shallow one. The same `flag` index therefore means a
        // different chapter in each branch.
        if constexpr (std::is_same_v<W, RelazionePaloZORQ>) {
            TuttoSpento(p.relPalo);
            p.relPalo.flag[flag] = 1;
        } else {
            TuttoSpento(p.relFond);
            p.relFond.flag[flag] = 1;
        }
        p.datiProgetto.analisiEseguita = 0;
        return Genera<W>(p, dir / "r.rtf", english).rtf;
    }
    // From `from` (included) to the next page break or the end of the document.
    static std::string Tratto(const std::string& rtf, const std::string& from) {
        size_t a = rtf.find(from);
        if (a == std::string::npos) return "(manca " + from + ")";
        // The search starts at a+1 so that a `from` which itself begins with \page, such as the
        // regulations heading, finds the next break and not its own.
        size_t b = rtf.find("\\page ", a + 1);
        if (b == std::string::npos) b = rtf.size() - 5;  // the closing "\par}"
        return rtf.substr(a, b - a);
    }
    ScriptedMessageSink messages;
};

// The general-data lines in Italian. DataPile holds the English labels of the pile report, and the
// shallow report differs only in capitalising "Works".
const std::string Dati =
    "\\par Progetto:\\tab Edificio scolastico\\par Ditta:\\tab Costruzioni Alfa S.p.A.\\par Comune:\\tab Citt\xE0"
    " di Castello\\par Progettista:\\tab Ing. Mario Rossi\\par Direttore dei Lavori:\\tab Ing. Luigi Bianchi"
    "\\par Impresa:\\tab Impresa Beta S.r.l.";
const std::string DataPile =
    "\\par Project:\\tab Edificio scolastico\\par Company:\\tab Costruzioni Alfa S.p.A.\\par Town:\\tab Citt\xE0"
    " di Castello\\par Designer:\\tab Ing. Mario Rossi\\par Director of works:\\tab Ing. Luigi Bianchi"
    "\\par Firm:\\tab Impresa Beta S.r.l.";

}  // namespace

TEST_F(RelazioneGeneraliTest, GeneralDataOfBothReportsInBothLanguages) {
    std::string dataShallow = DataPile;
    dataShallow.replace(dataShallow.find("works"), 5, "Works");
    struct Caso {
        bool palo, english;
        std::string atteso;
    };
    // The pile report ends the block with \par }\par \par, while the shallow one ends it with
    // \par\par }\par. The two place the extra paragraph on opposite sides of the closing brace.
    const Caso casi[] = {
        {true, false, "{\\tql\\tx2268 " + Dati + "\\par }\\par \\par"},
        {true, true, "{\\tql\\tx2268 " + DataPile + "\\par }\\par \\par"},
        {false, false, "{\\tql\\tx2268 " + Dati + "\\par\\par }\\par "},
        {false, true, "{\\tql\\tx2268 " + dataShallow + "\\par\\par }\\par "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << (c.palo ? "palo" : "superficiali") << (c.english ? " inglese" : ""));
        std::string rtf;
        if (c.palo) {
            auto p = ProgettoPaloFixture();
            rtf = Solo<RelazionePaloZORQ>(*p, cRelPalo::datiGenerali, c.english);
        } else {
            auto p = ProgettoSuperficialeFixture();
            rtf = Solo<RelazioneZORQ>(*p, cRelFond::datiGenerali, c.english);
        }
        EXPECT_EQ(Tratto(rtf, "{\\tql\\tx2268 "), c.atteso);
        // The general data follow the document frame without a page break.
        EXPECT_EQ(rtf.find("\\page "), c.palo ? rtf.find(c.atteso) + c.atteso.size() : std::string::npos);
    }
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

TEST_F(RelazioneGeneraliTest, GeneralDataKeepEmptyFieldsAndEscapeTheUsersText) {
    auto p = ProgettoPaloFixture();
    p->datiGenerali.testi[DATIGENERALI::PROGETTO].Set("Lotto {A} \\ B");
    p->datiGenerali.testi[DATIGENERALI::DITTA].Set("");
    std::string rtf = Solo<RelazionePaloZORQ>(*p, cRelPalo::datiGenerali, false);
    EXPECT_NE(rtf.find("\\par Progetto:\\tab Lotto \\{A\\} \\\\ B\\par Ditta:\\tab \\par Comune:"), std::string::npos);
    EXPECT_EQ(std::count(rtf.begin(), rtf.end(), '{'), std::count(rtf.begin(), rtf.end(), '}'));
}

namespace {

// The regulations as the reports list them, line by line.
std::vector<std::string> RigheFisse(bool palo, bool english) {
    // Eighteen lines: nine regulations, each with a title line and a description line. In Italian,
    // the pile report puts two spaces after \par on three descriptions where the shallow one puts
    // one, and it writes "l' esecuzione" with a space. In English, the shallow report ends two
    // lines with a full stop that the pile report omits.
    std::vector<std::string> r;
    if (!english) {
        const char* spazio = palo ? "  " : " ";
        r = {"\\par - Legge nr. 1086 del 05/11/1971.",
             std::string("\\par") + spazio +
                 "Norme per la disciplina delle opere in conglomerato cementizio, normale e precompresso ed a "
                 "struttura metallica.",
             "\\par - Legge nr. 64 del 02/02/1974.",
             "\\par Provvedimenti per le costruzioni con particolari prescrizioni per le zone sismiche.",
             "\\par - D.M. LL.PP. del 11/03/1988.",
             std::string("\\par") + spazio +
                 "Norme tecniche riguardanti le indagini sui terreni e sulle rocce, la stabilit\xE0"
                 " dei pendii naturali e delle scarpate, i criteri generali e le prescrizioni per la progettazione, "
                 "l'esecuzione e il collaudo delle opere di sostegno delle terre e delle opere di fondazione.",
             "\\par - D.M. LL.PP. del 14/02/1992.",
             std::string("\\par") + spazio +
                 "Norme tecniche per l'esecuzione delle opere in cemento armato normale e precompresso e per le "
                 "strutture metalliche.",
             "\\par - D.M. 9 Gennaio 1996",
             palo ? "\\par Norme Tecniche per il calcolo, l' esecuzione ed il collaudo delle strutture in cemento armato "
                    "normale e precompresso e per le strutture metalliche"
                  : "\\par Norme Tecniche per il calcolo, l'esecuzione ed il collaudo delle strutture in cemento armato "
                    "normale e precompresso e per le strutture metalliche",
             "\\par - D.M. 16 Gennaio 1996",
             "\\par Norme Tecniche relative ai 'Criteri generali per la verifica di sicurezza delle costruzioni e dei "
             "carichi e sovraccarichi'",
             "\\par - D.M. 16 Gennaio 1996",
             "\\par Norme Tecniche per le costruzioni in zone sismiche",
             "\\par - Circolare Ministero LL.PP. 15 Ottobre 1996 N. 252 AA.GG./S.T.C.",
             "\\par Istruzioni per l'applicazione delle Norme Tecniche di cui al D.M. 9 Gennaio 1996",
             "\\par - Circolare Ministero LL.PP. 10 Aprile 1997 N. 65/AA.GG.",
             "\\par Istruzioni per l'applicazione delle Norme Tecniche per le costruzioni in zone sismiche di cui al "
             "D.M. 16 Gennaio 1996"};
    } else {
        const char* punto = palo ? "" : ".";
        r = {"\\par - Law n. 1086 of the 05/11/1971.",
             "\\par Laws for the discipline of works in normal and prestressed concrete, and metallic structures.",
             "\\par - Law n. 64 of the 02/02/1974.",
             "\\par Provisions for building with particular regulations for seismic areas.",
             "\\par - D.M. LL.PP. of the 11/03/1988.",
             "\\par Technical rules regarding land and rock surveys, stability of natural slopes and escarpments, "
             "general criteria and regulations for the planning, execution and inspection of land supporting works "
             "and foundations.",
             "\\par - D.M. LL.PP. of the 14/02/1992.",
             "\\par Technical rules for the execution of works in normal and prestressed reinforced concrete, and "
             "metallic structures.",
             "\\par - D.M. 9 January 1996",
             "\\par Technical rules for the calculation, execution and inspection of structures in normal and "
             "reinforced concrete, and for metallic structures.",
             "\\par - D.M. 16 January 1996",
             "\\par Technical rules relating to 'General criteria for safety checks of buildings, loads and "
             "overloads'.",
             "\\par - D.M. 16 January 1996",
             std::string("\\par Technical rules for buildings in seismic zones") + punto,
             "\\par - Ministerial Circular LL.PP. 15 October 1996 N. 252 AA.GG./S.T.C.",
             std::string("\\par Instructions for the application of Technical Rules D.M. 9 January 1996") + punto,
             "\\par - Ministerial Circular LL.PP. 10 April 1997 N. 65/AA.GG.",
             "\\par Instructions for the application of Technical Rules for buildings in seismic zones D.M. 16 "
             "January 1996."};
    }
    return r;
}

// The lines added after the fixed eighteen. Codes 2 and 3 give the same three lines for both
// reports. In Italian, code 4 gives three lines that differ between pile and shallow; in English
// it gives one line for the pile report and two for the shallow one. Any other code adds none.
std::vector<std::string> RigheNTC(bool palo, bool english, int32_t normativa) {
    if (normativa == 2 || normativa == 3) {
        if (english)
            return {"\\par - Technical rules for buildings 2008 (D.M. 14 January 2008).",
                    "\\par - Circular 617 02/02/2009",
                    "\\par Instructions for the application of \xAB"
                    "Technical rules for buildings\xBB D.M. 14 January 2008.\\par "};
        return {"\\par Norme Tecniche per le Costruzioni 2008 (D.M. 14 Gennaio 2008)",
                "\\par - Circolare 617 del 02/02/2009",
                "\\par Istruzioni per l'applicazione delle Nuove Norme Tecniche per le Costruzioni di cui al D.M. 14 "
                "gennaio 2008. \\par "};
    }
    if (normativa != 4) return {};
    if (english) {
        if (palo) return {"\\par - Technical rules for buildings 2018"};
        return {"\\par - Technical rules for buildings 2018", "\\par - Circular 7 21/01/2019"};
    }
    if (palo)
        return {"\\par Norme Tecniche per le Costruzioni 2018 (D.M. 17 Gennaio 2018)", "\\par - Circolare 7 del 21/01/2019",
                "\\par Istruzioni per l'applicazione delle Nuove Norme Tecniche per le Costruzioni di cui al D.M. 17 "
                "gennaio 2018. \\par "};
    return {"\\par Norme Tecniche per le Costruzioni 2018 (D.M. 17 Gennaio 2018)",
            "\\par - CIRCOLARE 21 gennaio 2019, n. 7 C.S.LL.PP.",
            "\\par Istruzioni per l\x92"
            "applicazione dell\x92\xAB"
            "Aggiornamento delle \x93"
            "Norme tecniche per le costruzioni\x94\xBB di cui al decreto ministeriale 17 gennaio 2018."};
}

}  // namespace

TEST_F(RelazioneGeneraliTest, ReferenceRegulationsLineByLine) {
    // Codes 0 to 4, both report kinds and both languages make twenty cases.
    for (int32_t normativa = 0; normativa <= 4; ++normativa)
        for (bool palo : {true, false})
            for (bool english : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "normativa " << normativa << (palo ? " palo" : " superficiali")
                                                  << (english ? " inglese" : ""));
                std::vector<std::string> righe = RigheFisse(palo, english);
                ASSERT_EQ(righe.size(), 18u);
                for (const std::string& r : RigheNTC(palo, english, normativa)) righe.push_back(r);
                // The expected total is 18 for codes 0 and 1 and 21 for codes 2 and 3. Code 4
                // gives 21 in Italian, 19 for the English pile report and 20 for the English
                // shallow one. For example, code 4, English, shallow: 18 + 2 = 20.
                size_t attese = normativa < 2 ? 18 : normativa < 4 ? 21 : !english ? 21 : palo ? 19 : 20;
                EXPECT_EQ(righe.size(), attese);
                std::string atteso;
                for (const std::string& r : righe) atteso += r;
                // The shallow report ends the list with one more \par.
                if (!palo) atteso += "\\par";

                // The English shallow heading lacks the plural "s" of the pile one.
                const std::string titolo = !english ? "Normative di riferimento"
                                           : palo   ? "Italian reference regulations"
                                                    : "Italian reference regulation";
                std::string rtf;
                if (palo) {
                    auto p = ProgettoPaloFixture({.normativa = normativa});
                    rtf = Solo<RelazionePaloZORQ>(*p, cRelPalo::normative, english);
                } else {
                    auto p = ProgettoSuperficialeFixture({.normativa = normativa});
                    rtf = Solo<RelazioneZORQ>(*p, cRelFond::normative, english);
                }
                // Level 0 on a new page, the first heading of the report.
                const std::string intestazione = "\\page {\\s2\\f2\\cf2\\qj\\fs20\\b {\\*\\bkmkstart _Toc1}" + titolo +
                                                 "{\\*\\bkmkend _Toc1}\\par }\\par ";
                ASSERT_NE(rtf.find(intestazione), std::string::npos);
                // Tratto stops at the next \page or before the final \par}. The heading must
                // therefore be followed by exactly the expected lines and nothing else.
                EXPECT_EQ(Tratto(rtf, intestazione), intestazione + atteso);
            }
}
