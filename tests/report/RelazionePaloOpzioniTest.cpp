// The pile report's calculation options: analysis conditions, axial bearing,
// transverse bearing with the per-stratum limit pressures, settlements.
#include <gtest/gtest.h>

#include "CapitoloFixture.h"

namespace {

using Cells = std::vector<std::string>;
using Righe = std::vector<std::vector<std::string>>;

// Each test gets a new project from NuovoProgetto with metodoVerticale at 2 and the other listed
// options at 0. A test therefore sets only the fields its case changes, and every expected text
// assumes these defaults.
class RelazionePaloOpzioniTest : public CapitoloTest {
protected:
    void SetUp() override {
        // The base SetUp runs before the project is built, because NuovoProgetto may depend on
        // state the base fixture prepares.
        CapitoloTest::SetUp();
        p = NuovoProgetto();
        OPZIONI_PALO& o = p->opzPalo;
        o.metodoVerticale = 2;
        o.correzioneAttrito = 0;
        o.pressionePianoCampagna = 0;
        o.leggePressione = 0;
        o.leggeAncheLaterale = 0;
        o.winklerOrizzontale = 0;
        o.spostamentoLimite = 0;
        o.pressioneLimite = 0;
        o.paloElastico = 0;
        o.bloccaSpostamenti = 0;
    }
    // Scrivi renders the calculation-options chapter alone from the current state of p and returns
    // the RTF text. Tests can change options between calls and render again.
    std::string Scrivi(bool english) {
        return Palo(*p, english, [](RelazionePaloZORQ& r) { r.WriteOpzioniCalcolo(); });
    }
    // The fixture owns the project, and SetUp replaces it for every test.
    std::unique_ptr<Progetto> p;
};

TEST_F(RelazionePaloOpzioniTest, AnalysisConditionsAndAxialBearing) {
    // The undefined analysis type counts as drained.
    p->condizioneAnalisi.condizione = -1;
    // Both languages are rendered from the same state, so the two expectations describe one set of
    // options.
    std::string it = Scrivi(false), en = Scrivi(true);
    // The analysis line must follow the chapter heading directly, with the same empty paragraphs
    // before and after it.
    EXPECT_TRUE(Contiene(it, "Opzioni di calcolo{\\*\\bkmkend _Toc1}\\par }\\par \\par {\\b Analisi in condizioni drenate}\\par \\par {"));
    EXPECT_TRUE(Contiene(en, "Opzioni di calcolo{\\*\\bkmkend _Toc1}\\par }\\par \\par {\\b Pile analysis in drained conditions}"));
    // The slice starts at the first marker and stops just before the second, so it also fixes the
    // bookmark that opens the next heading. With the defaults, method 2 reads Hansen and pressure
    // law 0 reads as geostatic.
    EXPECT_EQ(Tra(it, "Il metodo", "Verifica della portanza trasversale"),
              "Il metodo utilizzato per il calcolo della portanza verticale \xE8:\\tab Hansen.\\par L'andamento della "
              "pressione verticale {\\f1 s}{\\sub V} con la profondit\xE0, per il calcolo della portanza di punta, \xE8 "
              "stata definita come: \\tab Pressione geostatica.\\par \\par {\\s4\\f4\\cf4\\qj\\fs20\\i {\\*\\bkmkstart _Toc3}");
    // With pressionePianoCampagna at 0, no imposed-pressure sentence is written at all.
    EXPECT_FALSE(Contiene(it, "pressione a piano campagna"));

    // Every option is switched to a printed variant at once, so the expected slice fixes the order
    // of all the optional sentences.
    p->condizioneAnalisi.condizione = 1;
    p->opzPalo.correzioneAttrito = 1;
    p->opzPalo.pressionePianoCampagna = 0.5;
    p->opzPalo.leggePressione = 2;
    p->opzPalo.zc = 4.5;
    p->opzPalo.leggeAncheLaterale = 1;
    p->opzPalo.metodoVerticale = 7;
    p->opzPalo.percentualePunta = 12.5;
    it = Scrivi(false);
    en = Scrivi(true);
    EXPECT_TRUE(Contiene(it, "{\\b Analisi in condizioni non drenate}"));
    // The trace is 0.5 → "0,50 [kg/cmq]" and zc 4.5 → "Zc = 4,50 [m]": comma decimals with two
    // places. Law 2 writes Zc on its own line after the law, and the base aliquot 12.5 becomes
    // "12,50 %".
    EXPECT_EQ(Tra(en, "The method", "Transversal bearing"),
              "The method used in the computation of pile bearing resistance is:\\tab Bustamante-Doix.\\par Friction "
              "angle was modified relating to the pile type (Bored/Driven).\\par A pressure value was imposed at "
              "foundation level , equal to 0,50 [kg/cmq]\\par The {\\f1 s}{\\sub V} vertical pressure trend, for the "
              "base bearing capacity, was defined as: \\tab Geostatic pressure until depth Z=Zc and then constant, with "
              "Zc=f(D, phi).\\par Zc = 4,50 [m]\\par Vertical pressure trend was used for lateral bearing resistance "
              "also\\par Base bearin resistance aliquot ({\\i i}) = 12,50 %\\par {\\s4\\f4\\cf4\\qj\\fs20\\i {\\*\\bkmkstart _Toc3}");
    // The Italian text ends the option list with an extra empty paragraph before the next heading,
    // and the English one does not.
    EXPECT_TRUE(Contiene(it, "\\par Aliquota portanza di punta ({\\i i}) = 12,50 %\\par \\par {\\s4"));
    // Law 1 folds Zc into the law sentence itself, ending with "[m]." rather than writing a
    // separate Zc line.
    p->opzPalo.leggePressione = 1;
    EXPECT_TRUE(Contiene(Scrivi(false), "\\tab Pressione geostatica fino alla profondit\xE0 Z=Zc e poi costante con Zc = 4,50 [m].\\par "));
}

TEST_F(RelazionePaloOpzioniTest, WinklerConstantAndFailureCriterion) {
    OPZIONI_PALO& o = p->opzPalo;
    o.winklerOrizzontale = 2;
    o.khA = 1.5;
    o.khB = 0.25;
    o.khN = 0.5;
    o.spostamentoLimite = 1;
    o.wLim = 1.5;
    o.pressioneLimite = 1;
    o.metodoPl = 1;
    o.plA = 2;
    o.plB = 3;
    o.plN = 1;
    o.paloElastico = 1;
    // Any display units: the constants are printed as held.
    DisplayUnitIndex[DU_P1] = 6;
    // The binomial constants khA 1.5, khB 0.25 and khN 0.5 print with dot decimals as "1.50 + 0.25
    // × z^0.50", while wLim 1.5 prints "1,50". Both criteria are on, so the limit pressure follows
    // the displacement on the same line, and the elastic-pile sentence closes it.
    EXPECT_EQ(Tra(Scrivi(false), "Costante di Winkler", "{\\s4"),
              "Costante di Winkler orizzontale definita BINOMIA (K{\\sub h} = A + B \xD7 z{\\super n})"
              "\\par K{\\sub h} = 1.50 + 0.25 \xD7 z{\\super 0.50} [kg/cmq/cm]\\par Criterio di rottura palo-terreno:\\tab"
              " Spostamento limite.\\par w{\\sub lim} = 1,50 [cm] Pressione limite (Binomia:\\tab p{\\sub lim} = A + B "
              "\xD7 z{\\super n} = 2.00 + 3.00 \xD7 z{\\super 1.00}) Palo infinitamente elastico.\\par \\par ");
    // The case switches to a constant Winkler modulus and a constant limit pressure: pl 15000
    // prints as "15000,00 [kg/mq]", and no displacement or elastic-pile text appears.
    o.winklerOrizzontale = 1;
    o.khCostante = 2.5;
    o.spostamentoLimite = 0;
    o.metodoPl = 0;
    o.pl = 15000;
    o.paloElastico = 0;
    EXPECT_EQ(Tra(Scrivi(true), "Defined horizontal", "{\\s4"),
              "Defined horizontal Winkler constant CONSTANT\\par K{\\sub h} = 2.50 [kg/cmq/cm]\\par Pile-soil fracture "
              "criterion:\\tab Limit pressure (Constant:\\tab p{\\sub lim} = 15000,00 [kg/mq])\\par ");
    // Each case pairs a metodoPl value with a fragment that must appear in each language.
    struct Caso {
        int legge;
        const char* it;
        const char* en;
    };
    // The multipliers are set once before the loop. Only laws 3 and 4 print them, each with two
    // dot decimals.
    o.moltiplicatorePassiva = 3;
    o.moltiplicatoreCu = 1.25;
    // Law 9 matches no named law, so only the bare caption is printed. In Italian that caption is
    // followed by a second empty paragraph.
    const Caso casi[] = {
        {2, " Pressione limite (Brinch-Hansen)\\par ", " Limit pressure (Brinch-Hansen)\\par "},
        {3, " (Pressione passiva con moltiplicatore = 3.00)", " (Passive pressure with multiplier = 3.00)"},
        {4, " (Costante nello strato con motiplicatore della coesione non drenata = 1.25)",
         " (Constant within the layers with undrained cohesion multiplier = 1.25)"},
        {9, "\\tab Pressione limite\\par \\par ", "\\tab Limit pressure\\par "},
    };
    // Both languages are rendered per law, and the streamed law number names the failing case.
    for (const Caso& c : casi) {
        o.metodoPl = c.legge;
        EXPECT_TRUE(Contiene(Scrivi(false), c.it)) << c.legge;
        EXPECT_TRUE(Contiene(Scrivi(true), c.en)) << c.legge;
    }
    // Neither criterion: the line ends with its caption.
    o.pressioneLimite = 0;
    EXPECT_TRUE(Contiene(Scrivi(false), "\\par Criterio di rottura palo-terreno:\\tab\\par \\par {\\s4"));
}

TEST_F(RelazionePaloOpzioniTest, LimitPressureOfEveryStratum) {
    // pressioneLimite 2 replaces the single law with a table of one row per stratum.
    p->opzPalo.pressioneLimite = 2;
    // The braces in the soil name must come out escaped as \{ and \} inside the table cells.
    p->terreni[0].nome.Set("Argilla {1}");
    p->strati.Clear();
    for (int i = 0; i < 4; ++i) {
        STRATO s;
        // The third stratum points at soil 5, which the expected row prints as "--". The others
        // use soil 0.
        s.terreno = i == 2 ? 5 : 0;
        p->strati.Add(s);
    }
    p->pressioniLimite.Clear();
    // The expected body shows method 1 as the binomial law and method 4 as the constant law with
    // multiplier. Both rows print every value whatever the method, and the row with method 7 and
    // the stratum without a row leave all value cells blank.
    for (int m : {1, 4, 7}) {  // the fourth stratum has no row; the third row has no known method
        cPressioneLimitePalo r;
        r.metodo = m;
        r.pl = 2.5;
        r.a = 1.5;
        r.b = 0.75;
        r.n = 2;
        r.mp = 3;
        r.mcu = 1.1;
        p->pressioniLimite.Add(r);
    }
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "inglese" : "italiano");
        const std::string rtf = Scrivi(english);
        EXPECT_TRUE(Contiene(rtf, english ? " Limit pressure (Variabile con gli strati)\\par \\par {\\i Adopted simbols}{"
                                          : " Pressione limite (Variabile con gli strati)\\par \\par {\\i Simbologia adottata}{"));
        EXPECT_TRUE(Contiene(rtf, english ? "\\par pl\\tab Const limit pressure, in [kg/cmq]"
                                          : "\\par pl\\tab Pressione limite costante, espresso in [kg/cmq]"));
        // Only the mcu legend line is checked in either language, and it must close the legend
        // right before the table starts.
        EXPECT_TRUE(Contiene(rtf, "\\par mcu\\tab Multiplier undrained cohesion}\\par\\trowd") ||
                    Contiene(rtf, "\\par mcu\\tab Moltiplicatore coesione non drenata}\\par\\trowd"));
        // Six rows are expected: the label row, the units row and one row for each of the four
        // strata.
        const auto righe = RigheTabelle(rtf);
        ASSERT_EQ(righe.size(), 6u);
        EXPECT_EQ(righe[0].celle, english ? (Cells{"Is", "Soil", "Metod", "pl", "A", "B", "n", "mp", "mcu"})
                                          : (Cells{"Is", "Terreno", "Metodo", "pl", "A", "B", "n", "mp", "mcu"}));
        // Only pl and A carry units; the other columns show a single space.
        EXPECT_EQ(righe[1].celle, (Cells{" ", " ", " ", "[kg/cmq]", "[kg/cmq]", " ", " ", " ", " "}));
        // pl and A print with comma decimals, while B, n, mp and mcu print with dot decimals: 0.75
        // → "0.75", 2 → "2.00".
        EXPECT_EQ(Corpo(righe),
                  (Righe{{"1", "Argilla \\{1\\}", english ? "Binomial pl=A+B*z^n" : "Binomia pl=A+B*z^n", "2,50", "1,50",
                          "0.75", "2.00", "3.00", "1.10"},
                         {"2", "Argilla \\{1\\}",
                          english ? "Constant within the layers with undrained cohesion" : "Costante con moltiplicatore",
                          "2,50", "1,50", "0.75", "2.00", "3.00", "1.10"},
                         {"3", "--", " ", " ", " ", " ", " ", " ", " "},
                         {"4", "Argilla \\{1\\}", " ", " ", " ", " ", " ", " ", " "}}));
    }
}

TEST_F(RelazionePaloOpzioniTest, SettlementMethod) {
    p->opzPalo.spostLimLaterale = 0.5;
    p->opzPalo.spostLimPunta = 1.25;
    const std::string it = Scrivi(false);
    // The Italian chapter must end right after the base limit displacement, with 0.5 → "0,50" and
    // 1.25 → "1,25".
    EXPECT_EQ(it.substr(it.find("Per il calcolo")),
              "Per il calcolo dei cedimenti \xE8 stato utilizzato il metodo degli Elementi Finiti.\\par Spostamento limite "
              "attrito laterale: 0,50 [cm]\\par Spostamento limite punta: 1,25 [cm]\\par ");
    std::string en = Scrivi(true);
    // The English text ends without a closing paragraph mark after the base value.
    EXPECT_EQ(en.substr(en.find("Vertical settlement at the pile top")),
              "Vertical settlement at the pile top{\\*\\bkmkend _Toc4}\\par }\\par For the settlements calculation the "
              "Finite Element Method is used.\\par Limit displacement (lateral friction) : 0,50 [cm]\\par Limit "
              "displacement (base) : 1,25 [cm]");
    // Blocked displacements switch the method to Meyerhof. The chapter then ends at that sentence,
    // so no limit displacement lines follow.
    p->opzPalo.bloccaSpostamenti = 1;
    EXPECT_TRUE(Scrivi(false).ends_with("stato utilizzato il metodo di Meyerhof.\\par "));
    // The English Meyerhof sentence is preceded by a double space.
    EXPECT_TRUE(Scrivi(true).ends_with("\\par }\\par  For the settlements calculation the Meyerhof method is used."));
}

}  // namespace
