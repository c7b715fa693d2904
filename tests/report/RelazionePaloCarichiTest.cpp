// The pile report's load conditions and load combinations, and the
// combination sub-heading the per-combination chapters share.
#include <gtest/gtest.h>

#include "CapitoloFixture.h"

namespace {

using Cells = std::vector<std::string>;
using Righe = std::vector<std::vector<std::string>>;

// Fixture that builds a project with one pile named "Palo #1", three load conditions and three
// loads; each test adds combinations through Combinazioni.
class RelazionePaloCarichiTest : public CapitoloTest {
protected:
    void SetUp() override {
        CapitoloTest::SetUp();
        p = NuovoProgetto();
        p->palo.nome.Set("Palo #1");
        // The braces in the first name check escaping: the report prints them as "\\{G\\}".
        const char* nomi[] = {"Permanenti {G}", "Neve", "Vento"};
        for (int i = 0; i < 3; ++i) {
            CONDIZIONE c;
            c.nome.Set(nomi[i]);
            // Only the first condition is permanent and the others are variable; this decides
            // which partial factor appears in CombinationTermsByDesignCode.
            c.tipo = i == 0 ? CONDIZIONE_PERMANENTE : CONDIZIONE_VARIABILE;
            p->condizioni.Add(c);
        }
        // Two loads of the first condition, one of the third, none of the second.
        for (int k : {0, 2, 0}) {
            cCarico c;
            c.condizione = k;
            // N = 1000 * (k + 1): the two loads of condition 0 get 1000 and the one load of
            // condition 2 gets 3000, each with My 250.5 and T 100.
            c.N = 1000 * (k + 1);
            c.My = 250.5;
            c.T = 100;
            p->palo.carichi.Add(c);
        }
    }
    // Replaces the combinations with two for design code normativa. With code 0 both are
    // COMB_TAMM; otherwise the first is COMB_A1 and the second COMB_SLER. Each holds condition 0
    // at 1.0 and condition 1 at 0.7.
    void Combinazioni(int normativa) {
        p->datiProgetto.normativa = normativa;
        p->combinazioniCalcolo.clear();
        for (int i = 0; i < 2; ++i) {
            COMBINAZIONE c;
            c.tipo = normativa == 0 ? COMB_TAMM : (i == 0 ? COMB_A1 : COMB_SLER);
            c.AddCondizione(0, 1.0);
            c.AddCondizione(1, 0.7);
            p->combinazioniCalcolo.push_back(c);
        }
        // A term naming a condition the list does not hold.
        p->combinazioniCalcolo[1].AddCondizione(7, 0.5);
        // The count is kept equal to the two combinations pushed above. The A1 factors 1.3 and 1.5
        // show up as the gamma of the permanent and the variable conditions.
        p->datiProgetto.nCombinazioniCalcolo = 2;
        p->coeffStatici.permSfavA1 = 1.3;
        p->coeffStatici.varSfavA1 = 1.5;
    }
    std::unique_ptr<Progetto> p;
};

TEST_F(RelazionePaloCarichiTest, EveryConditionHasItsCaptionAndTable) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "inglese" : "italiano");
        // WriteCondizioni runs alone, first in Italian and then in English; the checks are the
        // same except for the translated texts.
        const std::string rtf = Palo(*p, english, [](RelazionePaloZORQ& r) { r.WriteCondizioni(); });
        const auto righe = RigheTabelle(rtf);
        // Three tables: two rows, none, one.
        ASSERT_EQ(righe.size(), 2u * 3 + 3);
        EXPECT_EQ(righe[0].celle, (Cells{"Fondazione", "N{\\sub TOT}", "My{\\sub TOT}", "Tx{\\sub TOT}"}));
        EXPECT_EQ(righe[1].celle, (Cells{" ", "[kg]", "[kgm]", "[kg]"}));
        EXPECT_EQ(Corpo(std::vector<RigaTabella>(righe.begin(), righe.begin() + 4)), (Righe{{"Palo #1", "1000,0", "250,5", "100,0"},
                                                                    {"Palo #1", "1000,0", "250,5", "100,0"}}));
        // The empty second table still prints its header (style 18) and unit row (style 19) before
        // the third table's header.
        EXPECT_EQ(righe[4].stile, 18);
        EXPECT_EQ(righe[5].stile, 19);
        EXPECT_EQ(righe[6].stile, 18);
        // Row 8 is the only body row of the third table, the load with N 3000.
        EXPECT_EQ(righe[8].celle, (Cells{"Palo #1", "3000,0", "250,5", "100,0"}));
        const std::string cond = english ? "Condition" : "Condizione";
        // Conditions are numbered from 1, and the type is printed in capitals after the escaped
        // name.
        EXPECT_TRUE(Contiene(rtf, "\\par {\\ul " + cond + " n\xB0 1 - Permanenti \\{G\\} - PERMANENTE\\par }\\trowd"));
        EXPECT_TRUE(Contiene(rtf, "\\par {\\ul " + cond + " n\xB0 2 - Neve - VARIABILE\\par }\\trowd"));
        EXPECT_FALSE(Contiene(rtf, "Le condizioni di carico definite"));
        if (english)
            EXPECT_TRUE(Contiene(rtf, "}\\par {\\i Adopted symbols and signs}{\\fs12\\par \\par Vertical loads positive "
                                      "downwards."));
        else
            EXPECT_TRUE(Contiene(rtf, "}\\par \\par {\\i Simbologia e convenzioni di segno adottate}{\\f17\\cf17\\qj\\fs12"
                                      "\\par \\par Carichi verticali positivi verso il basso."));
        EXPECT_TRUE(Contiene(rtf, english ? "\\par {\\i fnd}\\tab Fondation index" : "\\par {\\i fnd}\\tab Indice della fondazione"));
        EXPECT_TRUE(Contiene(rtf, english ? "\\par {\\i T{\\sub TOT}}\\tab Shear force in [kg]}\\par\\par\\par {\\ul "
                                          : "\\par {\\i T{\\sub TOT}}\\tab Forza di taglio espressa in [kg]}\\par\\par\\par {\\ul "));
    }
    // Conditions used as combinations: the sentence is Italian in both languages.
    p->datiProgetto.condizioniComeCombinazioni = 1;
    const std::string en = Palo(*p, true, [](RelazionePaloZORQ& r) { r.WriteCondizioni(); });
    EXPECT_TRUE(Contiene(en, "{\\*\\bkmkend _Toc1}\\par }\\par \\par {\\b Le condizioni di carico definite rappresentano le "
                             "combinazioni di calcolo}\\par {\\i Adopted symbols and signs}"));
}

TEST_F(RelazionePaloCarichiTest, CombinationTermsByDesignCode) {
    // Deselected combinations are listed all the same.
    p->relPalo.combinazioni = std::vector<int32_t>{0, 0};
    Combinazioni(0);
    std::string rtf = Palo(*p, false, [](RelazionePaloZORQ& r) { r.WriteCombinazioni(); });
    auto righe = RigheTabelle(rtf);
    // There is no unit row: the first table has a header and two terms, the second a header and
    // three terms because of the extra term on condition 7.
    ASSERT_EQ(righe.size(), 3u + 4u);
    // Under code 0 there is a single coefficient column C, printed with a dot although the
    // separator is a comma.
    EXPECT_EQ(righe[0].celle, (Cells{"Cond", "C"}));
    EXPECT_EQ(righe[1].celle, (Cells{"Permanenti \\{G\\}", "1.00"}));
    EXPECT_EQ(righe[2].celle, (Cells{"Neve", "0.70"}));
    // The term on condition 7, which the list does not hold, prints "--" as its name.
    EXPECT_EQ(righe[6].celle, (Cells{"--", "0.50"}));
    EXPECT_TRUE(Contiene(rtf, "\\par {\\i C} \\tab Coefficiente totale di partecipazione della condizione}\\par"
                              "\\par {\\ul Combinazione n\xB0 1 - TAMM}\\par \\par \\trowd"));
    EXPECT_TRUE(Contiene(rtf, "\\par {\\ul Combinazione n\xB0 2 - TAMM}\\par \\par "));

    Combinazioni(4);
    rtf = Palo(*p, true, [](RelazionePaloZORQ& r) { r.WriteCombinazioni(); });
    righe = RigheTabelle(rtf);
    ASSERT_EQ(righe.size(), 3u + 4u);
    // Under code 4 there are two columns: the partial factor gamma, and the combination
    // coefficient psi taken from the term.
    EXPECT_EQ(righe[0].celle, (Cells{"Cond", "{\\f1 g}", "{\\f1 Y}"}));
    // The partial factor of a permanent condition, then of a variable one.
    EXPECT_EQ(righe[1].celle, (Cells{"Permanenti \\{G\\}", "1.30", "1.00"}));
    EXPECT_EQ(righe[2].celle, (Cells{"Neve", "1.50", "0.70"}));
    // A serviceability combination has no partial factors.
    EXPECT_EQ(righe[4].celle, (Cells{"Permanenti \\{G\\}", "1.00", "1.00"}));
    // With an unknown condition the partial factor is "--" as well.
    EXPECT_EQ(righe[6].celle, (Cells{"--", "--", "0.50"}));
    EXPECT_TRUE(Contiene(rtf, "{\\i Adopted simbols}{\\f17\\cf17\\qj\\fs12\\par {\\i {\\f1 g}} \\tab Condition participation "
                              "coefficient\\par {\\i {\\f1 Y}} \\tab Condition combination coefficient}\\par"));
    EXPECT_TRUE(Contiene(rtf, "\\par {\\ul Combination n\xB0 1 - STR - A1-M1-R1}\\par \\par "));
    EXPECT_TRUE(Contiene(rtf, "\\par {\\ul Combination n\xB0 2 - SLER}\\par \\par "));
}

// Code 2, with the second combination turned into a seismic A2; its heading shows "GEO -
// A2-M1-R3".
TEST_F(RelazionePaloCarichiTest, CombinationSubHeading) {
    Combinazioni(2);
    p->combinazioniCalcolo[1].tipo = COMB_A2;
    p->combinazioniCalcolo[1].sismica = 1;
    struct Caso {
        int indice, conTipo;
        bool english;
        std::string atteso;
    };
    // conTipo 0 drops the type and leaves two spaces before the brace. Index -1 prints the
    // envelope heading in either language, whatever conTipo is.
    const Caso casi[] = {
        {1, 0, false, "\\par {\\ul Combinazione n\xB0 2  }\\par \\par "},
        {1, 0, true, "\\par {\\ul Combination n\xB0 2  }\\par \\par "},
        {-1, 0, false, "\\par {\\ul Inviluppo}\\par \\par "},
        {-1, 1, true, "\\par {\\ul Envelope}\\par \\par "},
        {0, 1, false, "\\par {\\ul Combinazione n\xB0 1 - STR - A1-M1-R1}\\par \\par "},
        {1, 1, true, "\\par {\\ul Combination n\xB0 2 - GEO - A2-M1-R3}\\par \\par "},
        // An index without a combination keeps the number and leaves the type out.
        {5, 1, false, "\\par {\\ul Combinazione n\xB0 6  }\\par \\par "},
    };
    for (const Caso& c : casi) {
        // The trace message carries index, conTipo and language, since the cases have no names.
        SCOPED_TRACE(::testing::Message() << c.indice << " " << c.conTipo << (c.english ? " inglese" : ""));
        EXPECT_EQ(Palo(*p, c.english, [&c](RelazionePaloZORQ& r) { r.WriteIntestazioneCombinazione(c.indice, c.conTipo); }),
                  c.atteso);
    }
}

}  // namespace
