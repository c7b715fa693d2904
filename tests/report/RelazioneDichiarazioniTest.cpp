// The declarations of N.T.C. point 10.2 that close both reports.
#include <gtest/gtest.h>

#include "RelazioneFixture.h"
#include "support/FakeSinks.h"

namespace {

// Sets the company name for the life of the object and restores the name it found when destroyed,
// so a name chosen in one test does not reach later ones.
class Ditta {
public:
    explicit Ditta(const std::string& nome) : old_(NomeDitta()) { SetNomeDitta(nome); }
    ~Ditta() { SetNomeDitta(old_); }

private:
    std::string old_;
};

// Each helper writes its report to the same r.rtf in the test folder, so each call replaces the
// file written by the previous one. Only the declarations switch is on.
class RelazioneDichiarazioniTest : public ReportTest {
protected:
    // The analysed report with the declarations switch alone.
    Generata Palo(Progetto& p, bool english = false) {
        TuttoSpento(p.relPalo);
        p.relPalo.flag[cRelPalo::dichiarazioni] = 1;
        return Genera<RelazionePaloZORQ>(p, dir / "r.rtf", english);
    }
    Generata Superficiale(Progetto& p, bool english = false) {
        TuttoSpento(p.relFond);
        p.relFond.flag[cRelFond::dichiarazioni] = 1;
        return Genera<RelazioneZORQ>(p, dir / "r.rtf", english);
    }
    // The declarations: from their heading to the end of the document.
    static std::string Testo(const std::string& rtf) {
        // Searches for the Italian heading text. A report with no such heading gives an empty
        // string, and every later find on that string fails.
        size_t a = rtf.find("Dichiarazioni secondo");
        return a == std::string::npos ? std::string() : rtf.substr(a);
    }
    ScriptedMessageSink messages;
};

// Counts every occurrence of `what`, including overlapping ones, because each search restarts one
// byte past the previous match. For example, "aa" in "aaa" counts 2.
size_t Conta(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(RelazioneDichiarazioniTest, HeadingByDesignCodeAndTwin) {
    struct Caso {
        int32_t normativa;
        const char* palo;
        const char* superficiale;
    };
    const Caso casi[] = {
        {NORMATIVA_TA, nullptr, nullptr},
        {NORMATIVA_SLU96, nullptr, nullptr},
        {NORMATIVA_NTC08_A1, "Dichiarazioni secondo N.T.C. 2008 (punto 10.2)",
         "Dichiarazioni secondo N.T.C. 2008 (punto 10.2)"},
        {NORMATIVA_NTC08_A2, "Dichiarazioni secondo N.T.C. 2008 (punto 10.2)",
         "Dichiarazioni secondo N.T.C. 2008 (punto 10.2)"},
        {NORMATIVA_NTC18, "Dichiarazioni secondo N.T.C. 2018 (punto 10.2)", "Dichiarazioni secondo N.T.C. 2018"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.normativa);
        // The same options build both fixtures, so the two reports differ only in their kind.
        const OpzioniFixture o{.normativa = c.normativa, .combinazioni = {COMB_TAMM}};
        auto p = ProgettoPaloFixture(o);
        auto gp = Palo(*p);
        auto s = ProgettoSuperficialeFixture(o);
        auto gs = Superficiale(*s);
        if (!c.palo) {
            // Nothing at all: no heading, no page break after "Risultati".
            EXPECT_EQ(gp.titoli, (std::vector<Titolo>{{"Dati", 0}, {"Risultati", 0}}));
            // Searching for \page only after "Risultati" shows that no break was added for the
            // absent chapter.
            EXPECT_EQ(gp.rtf.find("\\page ", gp.rtf.find("Risultati")), std::string::npos);
            EXPECT_EQ(gs.titoli, (std::vector<Titolo>{{"Impostazioni analisi sismica", 1}}));
            EXPECT_EQ(gs.rtf.find("\\page "), std::string::npos);
            EXPECT_EQ(gs.rtf.find("sottoscritto"), std::string::npos);
            continue;
        }
        // When the chapter exists, its heading is the last one in both reports, at level 0.
        EXPECT_EQ(gp.titoli.back(), (Titolo{c.palo, 0}));
        EXPECT_EQ(gs.titoli.back(), (Titolo{c.superficiale, 0}));
    }
}

TEST_F(RelazioneDichiarazioniTest, PileDeclarationsWholeAndInItalianForAnEnglishReport) {
    // Braces in the company name must come out escaped as \{ and \}, as the expected producer line
    // shows.
    Ditta ditta("Studio {Prova}");
    auto p = ProgettoPaloFixture();
    // The same Italian text is expected for both values of english: the pile report writes these
    // declarations in Italian either way.
    for (bool english : {false, true}) {
        auto g = Palo(*p, english);
        const std::string t = Testo(g.rtf);
        // The heading closes bookmark _Toc3 because it is the third heading, after "Dati" and
        // "Risultati". The expected prefix covers the text up to the reliability subsection; later
        // subsections are only sought piece by piece.
        const std::string atteso =
            "Dichiarazioni secondo N.T.C. 2018 (punto 10.2){\\*\\bkmkend _Toc3}\\par }\\par "
            "\\par {\\b Analisi e verifiche svolte con l'ausilio di codici di calcolo} "
            "\\par Il sottoscritto Ing. Mario Rossi, in qualit\xE0 di calcolatore delle opere in progetto, dichiara "
            "quanto segue.\\par"
            "\\par {\\b Tipo di analisi svolta} "
            "\\par L'analisi strutturale e le verifiche sono condotte con l'ausilio di un codice di calcolo automatico. "
            "La verifica della sicurezza degli elementi strutturali \xE8 stata valutata con i metodi della scienza delle "
            "costruzioni."
            "\\par Il calcolo del palo viene eseguito secondo le seguenti fasi:"
            "\\par - Calcolo delle sollecitazioni, dovute al carico applicato;"
            "\\par - Verifica a portanza verticale;"
            "\\par - Verifica a portanza trasversale;"
            "\\par - Calcolo dei cedimenti;"
            "\\par - Progetto e verifica delle armature del palo."
            "\\par La verifica delle sezioni degli elementi strutturali \xE8 eseguita con il metodo degli Stati Limite. "
            "Le combinazioni di carico adottate sono esaustive relativamente agli scenari di carico pi\xF9 gravosi cui "
            "l'opera sar\xE0 soggetta.\\par"
            "\\par {\\b Origine e caratteristiche dei codici di calcolo} "
            "{\\tql\\tx1701 \\par Titolo\\tab ZORQ\\par Versione\\tab 16.0\\par Produttore\\tab Studio \\{Prova\\}"
            "\\par }\\par {\\b Affidabilit\xE0 dei codici di calcolo} ";
        EXPECT_EQ(t.substr(0, atteso.size()), atteso) << (english ? "inglese" : "italiano");
        for (const char* sezione : {"\\par {\\b Modalit\xE0 di presentazione dei risultati} ",
                                    "\\par {\\b Informazioni generali sull'elaborazione} ",
                                    "\\par {\\b Giudizio motivato di accettabilit\xE0 dei risultati} ",
                                    "\\par In base a quanto sopra"})
            EXPECT_NE(t.find(sezione), std::string::npos) << sezione;
        // The company is named on the producer line and in the reliability paragraph.
        EXPECT_EQ(Conta(t, "Studio \\{Prova\\}"), 2u);
        // The closing block holds centred tab stops for the place-and-date line and for the
        // designer's signature, with the name in parentheses. The document's closing brace comes
        // last.
        const std::string fine =
            "\\par\\par\\par{\\tqc\\tx1701 \\par\\tab Luogo e data\\par\\par\\tab ________________________\\par }\\par "
            "{\\tqc\\tx6804 \\par\\tab Il progettista\\par\\tab ( Ing. Mario Rossi )\\par"
            "\\par\\tab _____________________________________\\par }\\par \\par}";
        ASSERT_GE(t.size(), fine.size());
        EXPECT_EQ(t.substr(t.size() - fine.size()), fine);
        // The heading's group and the whole document open before the extracted text starts, so
        // exactly two more } than { are found in it.
        EXPECT_EQ(std::count(t.begin(), t.end(), '{'), std::count(t.begin(), t.end(), '}') - 2);  // heading and document close
    }
}

// Each analysis switched off removes its list of phases from the declarations. Settlements go
// first, then bearing capacity, until the opening sentence runs straight into the closing one.
TEST_F(RelazioneDichiarazioniTest, ShallowAnalysisTypeFollowsTheAnalysesMade) {
    auto s = ProgettoSuperficialeFixture();
    const std::string primo =
        "\\par {\\b Tipo di analisi svolta} \\par L'analisi e le verifiche sono condotte con l'ausilio di un codice di "
        "calcolo automatico.";
    const std::string portanza =
        "\\par La verifica a carico limite viene eseguita secondo le seguenti fasi:"
        "\\par - Calcolo delle caratteristiche del terreno equivalente di progetto;"
        "\\par - Calcolo della fondazione di progetto;\\par - Calcolo del carico limite.";
    const std::string cedimenti =
        "\\par Il calcolo dei cedimenti viene eseguita secondo le seguenti fasi:"
        "\\par - Calcolo della distribuzione dei carichi al piano di posa;"
        "\\par - Calcolo delle pressioni indotte nel terreno dal carico applicato;\\par - Calcolo dei cedimenti.";
    const std::string ultimo =
        "\\par Le combinazioni di carico adottate sono esaustive relativamente agli scenari di carico pi\xF9 gravosi "
        "cui l'opera sar\xE0 soggetta.\\par\\par {\\b Origine";
    // The blocks are joined before the search, so the text must contain them with nothing in
    // between.
    EXPECT_NE(Testo(Superficiale(*s).rtf).find(primo + portanza + cedimenti + ultimo), std::string::npos);
    s->opzCedimenti.calcoloCedimenti = 0;
    EXPECT_NE(Testo(Superficiale(*s).rtf).find(primo + portanza + ultimo), std::string::npos);
    s->opzPortanza.calcoloPortanza = 0;
    EXPECT_NE(Testo(Superficiale(*s).rtf).find(primo + ultimo), std::string::npos);
    // An English shallow report has none.
    EXPECT_EQ(Superficiale(*s, true).rtf.find("sottoscritto"), std::string::npos);
}

// The designer's name appears exactly twice, in the opening sentence and under the signature, and
// it is escaped like other user text.
TEST_F(RelazioneDichiarazioniTest, DesignersNameAsTheUserWroteIt) {
    auto p = ProgettoPaloFixture();
    p->datiGenerali.testi[DATIGENERALI::PROGETTISTA].Set("Ing. {Rossi}");
    std::string t = Testo(Palo(*p).rtf);
    EXPECT_EQ(Conta(t, "Ing. \\{Rossi\\}"), 2u);
    EXPECT_NE(t.find("Il sottoscritto Ing. \\{Rossi\\}, in qualit"), std::string::npos);
    EXPECT_NE(t.find("\\par\\tab ( Ing. \\{Rossi\\} )\\par"), std::string::npos);

    auto s = ProgettoSuperficialeFixture();
    s->datiGenerali.testi[DATIGENERALI::PROGETTISTA].Set("");
    // An empty name leaves only the text around it, such as "(  )" with its two spaces.
    t = Testo(Superficiale(*s).rtf);
    EXPECT_NE(t.find("Il sottoscritto , in qualit\xE0"), std::string::npos);
    EXPECT_NE(t.find("\\par\\tab (  )\\par"), std::string::npos);
    // Nothing in this test may have asked the user anything.
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}
