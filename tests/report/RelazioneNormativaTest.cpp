// The design-code chapter of both reports: the code, its partial factors and
// the factors of the piles or of the foundations.
#include <gtest/gtest.h>

#include "CapitoloFixture.h"

namespace {

using Cells = std::vector<std::string>;
using Righe = std::vector<std::vector<std::string>>;

// Builds a fresh pile project and a fresh shallow project before each test. The test body sets
// factors on them; Palo or Sup then picks the design code and renders only the design-code
// chapter, so each call sees every field set before it.
class RelazioneNormativaTest : public CapitoloTest {
protected:
    void SetUp() override {
        CapitoloTest::SetUp();
        palo = NuovoProgetto(MODO_PALO);
        sup = NuovoProgetto(MODO_SUPERFICIALI);
    }
    // Writes the code into the shared project rather than a copy. A later call with another code
    // therefore still carries the factors set earlier in the test.
    std::string Palo(int normativa, bool english) {
        palo->datiProgetto.normativa = normativa;
        return CapitoloTest::Palo(*palo, english, [](RelazionePaloZORQ& r) { r.WriteNormativa(); });
    }
    std::string Sup(int normativa, bool english) {
        sup->datiProgetto.normativa = normativa;
        return CapitoloTest::Sup(*sup, english, [](RelazioneZORQ& r) { r.WriteNormativa(); });
    }
    std::unique_ptr<Progetto> palo, sup;
};

// The heading "Normativa" / "Laws" at level 1, without a page break.
std::string Titolo(bool english) {
    // The bookmark is always _Toc1 here because the rendered text holds only this one chapter.
    return std::string("\\par {\\s3\\f3\\cf3\\qj\\fs20\\ul {\\*\\bkmkstart _Toc1}") + (english ? "Laws" : "Normativa") +
           "{\\*\\bkmkend _Toc1}\\par }\\par ";
}

// Under code 0 the pile factors print with a decimal comma (2,75) and the shallow ones with a
// decimal point (3.00). Exact matches pin both separators.
TEST_F(RelazioneNormativaTest, AllowableStressesWithTheSafetyFactors) {
    palo->opzPalo.fsPunta = 2.75;
    palo->opzPalo.fsLaterale = 2.5;
    palo->opzPalo.fsTrasversale = 2;
    EXPECT_EQ(Palo(0, false),
              Titolo(false) +
                  "\\par {\\ul Calcolo e verifiche secondo} : \\par \\tab - D.M. 11/03/1988\\par \\tab - D.M. 16/01/1996"
                  "\\par \\par {\\b \\ul PALI DI FONDAZIONE}\\par {\\tql\\tx5670 \\par CARICHI VERTICALI. Coefficienti di "
                  "sicurezza.\\par \\par Portanza alla punta\\tab 2,75\\par Portanza per attrito laterale\\tab 2,50\\par "
                  "\\par CARICHI TRASVERSALI. Coefficienti di sicurezza.\\par \\par Portanza trasversale\\tab 2,00\\par "
                  "\\par }\\par ");
    // Only the opening of the English pile chapter is checked, up to its first pile factor.
    EXPECT_TRUE(Contiene(Palo(0, true), "\\par {\\ul Analysis and verification using} : \\par \\tab - D.M. 11/03/1988\\par "
                                        "\\tab - D.M. 16/01/1996\\par {\\b \\ul FOUNDATION PILES}\\par {\\tql\\tx5670 \\par "
                                        "VERTICAL LOADS. Safety coefficients.\\par \\par Base resistance\\tab 2,75"));
    sup->opzPortanza.fsPortanza = 3;
    sup->opzPortanza.fsScorrimento = 1.3;
    // The shallow report puts "\par " between the two.
    EXPECT_EQ(Sup(0, false),
              Titolo(false) +
                  "\\par {\\ul Calcolo e verifiche secondo} : \\par \\tab - D.M. 11/03/1988\\par \\tab - D.M. 16/01/1996"
                  "\\par {\\tql\\tx5670 \\par {\\b Coefficienti di sicurezza per le verifiche geotecniche}\\par \\par "
                  "Capacit\xE0 portante\\tab 3.00\\par Scorrimento\\tab 1.30\\par \\par }\\par ");
    // Code 1 in English keeps the same shallow safety-factor block; only its wording and values
    // are checked.
    EXPECT_TRUE(Contiene(Sup(1, true), "{\\b Safety coefficient for geotechnical verification }\\par \\par Bearing "
                                       "capacity\\tab 3.00\\par Sliding\\tab 1.30"));
}

TEST_F(RelazioneNormativaTest, LimitStates1996) {
    palo->coeffStatici.slu96PermSfav = 1.45;
    palo->coeffStatici.slu96PermFav = 1;
    palo->coeffStatici.slu96Var = 1.5;
    palo->coeffSismici.slu96PermSfav = 1.05;
    const std::string it = Palo(1, false);
    EXPECT_TRUE(Contiene(it, Titolo(false) + "\\par D.M. 1996 - Stati Limite\\par \\par {\\i Simbologia adottata}{\\f17"));
    EXPECT_TRUE(Contiene(it, "\\par {\\f1 g}{\\sub E}\\tab Coefficiente parziale sulla condizione sismica}\\par\\par "
                             "Coefficienti amplificativi sui carichi - (caso statico){\\tql\\tx1134\\tql\\tx2835\\tql\\tx4536 "
                             "{\\b \\par\\tab {\\f1 g}{\\sub Gsfav}\\tab {\\f1 g}{\\sub Gfav}\\tab {\\f1 g}{\\sub Q}}"
                             "\\par\\tab 1,45\\tab 1,00\\tab 1,50\\par }\\par \\par Coefficienti amplificativi sui carichi - "
                             "(caso dinamico){\\tql\\tx1134\\tql\\tx2835\\tql\\tx4536\\tql\\tx6237 {\\b "));
    // The seismic slu96PermSfav, printed as the first value of the dynamic-case line.
    EXPECT_TRUE(Contiene(it, "\\par\\tab 1,05\\tab "));
    EXPECT_TRUE(Contiene(it, "\\par }\\par \\par \\par {\\b \\ul PALI DI FONDAZIONE}"));
    // Under code 1 the factors are tab-aligned paragraphs, not table rows, so no row is parsed.
    EXPECT_TRUE(RigheTabelle(it).empty());
    const std::string en = Palo(1, true);
    // The English pile heading runs straight into the legend. The English shallow heading below
    // writes "Limit states" and keeps a blank paragraph before the legend.
    EXPECT_TRUE(Contiene(en, "\\par D.M. 1996 - Limit States\\par {\\i Adopted simbols}{"));
    EXPECT_TRUE(Contiene(en, "\\par Load amplification factors  - (static case){"));
    EXPECT_TRUE(Contiene(en, "(unfavourable) \\par {\\f1 g}{\\sub Gfav}\\tab Permanent action partial partecipation coefficient"));
    const std::string ensup = Sup(1, true);
    EXPECT_TRUE(Contiene(ensup, "\\par D.M. 1996 - Limit states\\par \\par {\\i Adopted simbols}{"));
    EXPECT_TRUE(Contiene(ensup, "\\par Load amplification coefficients - (dynamic case){"));
    EXPECT_TRUE(Contiene(ensup, "\\tab Partial coefficient for seismic conditions}\\par"));
}

// Under code 2 the partial factors become real table rows, and their numbers use a decimal point.
TEST_F(RelazioneNormativaTest, PartialFactorTablesHaveTwoHeaderRows) {
    palo->coeffStatici.permSfavA1 = 1.35;
    palo->coeffSismici.varSfavA2 = 0.95;
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "inglese" : "italiano");
        const auto righe = RigheTabelle(Palo(2, english));
        // Two tables of two header rows and four body rows, then the pile tables.
        ASSERT_GE(righe.size(), 12u);
        // The upper header has five cells, three blank then the two groups, while the lower header
        // has seven.
        EXPECT_EQ(righe[0].celle, english ? (Cells{"", "", "", "Static", "Siesmic"})
                                          : (Cells{"", "", "", "Statici", "Sismici"}));
        EXPECT_EQ(righe[0].celle.size(), 5u);
        EXPECT_EQ(righe[1].celle, english ? (Cells{"Loads", "Effect", "", "A1", "A2", "A1", "A2"})
                                          : (Cells{"Carichi", "Effetto", "", "A1", "A2", "A1", "A2"}));
        EXPECT_EQ(righe[1].stile, 18);
        // Row 3 is the first body row. permSfavA1 shows as 1.35 in the first A1 column, and every
        // other column keeps 1.00.
        EXPECT_EQ(righe[3].celle, english ? (Cells{"Permanent", "Unfavourable", "{\\f1 g}{\\sub Gsfav}", "1.35", "1.00", "1.00", "1.00"})
                                          : (Cells{"Permanenti", "Sfavorevole", "{\\f1 g}{\\sub Gsfav}", "1.35", "1.00", "1.00", "1.00"}));
        // varSfavA2 of the seismic set lands in the last column of row 5, the last body row of the
        // load table.
        EXPECT_EQ(righe[5].celle.back(), "0.95");
        // The upper header of the soil table is Italian in both languages.
        EXPECT_EQ(righe[6].celle, (Cells{"", "", "Statici", "Sismici"}));
        // Unlike its upper header, the lower header of the soil table follows the language.
        EXPECT_EQ(righe[7].celle[0], english ? "Parameters" : "Parametri");
        EXPECT_EQ(righe[8].celle, english ? (Cells{"Tangent of the friction angle", "{\\f1 g}{\\sub tan{\\f1 f}'}", "1.00", "1.25", "1.00", "1.25"})
                                          : (Cells{"Tangente dell'angolo di attrito", "{\\f1 g}{\\sub tan{\\f1 f}'}", "1.00", "1.25", "1.00", "1.25"}));
        // Row 11 closes the soil table, with a symbol nested inside the subscript.
        EXPECT_EQ(righe[11].celle[1], "{\\f1 g}{\\sub {\\f1 g}}");
    }
}

// Each value encodes its own indices: index 9r + 3s + k holds 1 + r + 0.1 s + 0.01 k. For example,
// r=3, s=0, k=1 sits at index 28 and reads 4.01. The expected rows show r as the table row, s as
// the R1 to R3 column and k as the pile kind.
TEST_F(RelazioneNormativaTest, ResistanceFactorsOfThePiles) {
    COEFFRESISTENZAPALI& c = palo->coeffResistenzaPali;
    for (int r = 0; r < 4; ++r)
        for (int s = 0; s < 3; ++s)
            for (int k = 0; k < 3; ++k) c.valori[static_cast<size_t>(9 * r + 3 * s + k)] = 1 + r + 0.1 * s + 0.01 * k;
    // Indices 36 to 38 come after the 36 encoded values and fill the last row, R1 to R3, with
    // 1.00, 1.60 and 1.30.
    c.valori[36] = 1.0;
    c.valori[37] = 1.6;
    c.valori[38] = 1.3;
    // indiceVerticali 2 is printed as 3 verticals at the end of the chapter.
    palo->coeffRiduzionePali.indiceVerticali = 2;
    palo->coeffRiduzionePali.xi3 = 1.65;
    palo->coeffRiduzionePali.xi4 = 1.55;
    struct Caso {
        int tipologia;
        bool english;
        const char* titolo;
        Cells punta;
    };
    // Driven piles (tipologia 1) read the k=0 values, 1.00 to 1.20. Bored piles, tipologia 0 and
    // also 2, read the k=1 values, 1.01 to 1.21.
    const Caso casi[] = {
        {1, false, "\\par {\\b Pali infissi}\\par ", {"Punta", "{\\f1 g}{\\sub b}", "1.00", "1.10", "1.20"}},
        {0, false, "\\par {\\b Pali trivellati}\\par ", {"Punta", "{\\f1 g}{\\sub b}", "1.01", "1.11", "1.21"}},
        {2, true, "\\par {\\b Bored piles}\\par ", {"Base", "{\\f1 g}{\\sub b}", "1.01", "1.11", "1.21"}},
        {1, true, "\\par {\\b Driven piles}\\par ", {"Base", "{\\f1 g}{\\sub b}", "1.00", "1.10", "1.20"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(::testing::Message() << "tipologia " << k.tipologia << (k.english ? " inglese" : ""));
        palo->opzTipoPalo.tipologia = k.tipologia;
        const std::string rtf = Palo(3, k.english);
        EXPECT_TRUE(Contiene(rtf, k.english ? " - Approach 2\\par \\par {\\i Adopted simbols}{"
                                            : " - Approccio 2\\par \\par {\\i Simbologia adottata}{"));
        // Cutting at the pile heading leaves only the resistance table: the header, the factor
        // rows, and last the row filled from indices 36 to 38.
        const std::string pali = rtf.substr(rtf.find(k.english ? "FOUNDATION PILES" : "PALI DI FONDAZIONE"));
        EXPECT_TRUE(Contiene(pali, std::string("\\par {\\tqc\\tx3402\\tqc\\tx5103\\tqc\\tx6804\\tqc\\tx8505 ") + k.titolo + "\\trowd"));
        const auto righe = RigheTabelle(pali);
        ASSERT_EQ(righe.size(), 7u);
        EXPECT_EQ(righe[0].celle, (Cells{" ", " ", "R1", "R2", "R3"}));
        EXPECT_EQ(righe[1].celle, k.punta);
        EXPECT_EQ(righe[4].celle[0], k.english ? "Lateral (tensile)" : "Laterale trazione");
        // Only the prefix is pinned because the last digit is k, which follows the pile kind: 4.00
        // or 4.01.
        EXPECT_EQ(righe[4].celle[2].substr(0, 3), "4.0");
        EXPECT_EQ(righe[6].celle, (Cells{" ", "{\\f1 g}{\\sub T}", "1.00", "1.60", "1.30"}));
        // The chapter must end with the count of verticals and both xi factors, then close its
        // group.
        EXPECT_TRUE(pali.ends_with(std::string(k.english ? "\\par Number of tests \\tab " : "\\par Numero di verticali indagate\\tab ") +
                                   "3\\tab {\\f1 x}{\\sub 3}=1.65\\tab {\\f1 x}{\\sub 4}=1.55\\par \\par \\par }\\par "));
    }
    // The dialog's choices 7 and 10, and an index it does not offer.
    const std::pair<int, const char*> verticali[] = {{0, "1"}, {5, "7"}, {6, "10"}, {7, "--"}, {-1, "--"}};
    // Index 0 prints 1, 5 prints 7 and 6 prints 10; both 7 and -1 print "--".
    for (const auto& [indice, testo] : verticali) {
        palo->coeffRiduzionePali.indiceVerticali = indice;
        EXPECT_TRUE(Contiene(Palo(4, false), std::string("indagate\\tab ") + testo + "\\tab {\\f1 x}")) << indice;
    }
}

TEST_F(RelazioneNormativaTest, Ntc2018TitleAndTheFoundationFactors) {
    // The pile report goes straight on with the legend, the shallow one after a paragraph.
    EXPECT_TRUE(Contiene(Palo(4, false), Titolo(false) + "\\par N.T.C. 2018\\par {\\i Simbologia adottata}{"));
    EXPECT_TRUE(Contiene(Sup(4, false), Titolo(false) + "\\par N.T.C. 2018\\par \\par {\\i Simbologia adottata}{"));
    // Code 2 adds the approach to the title, worded the same in both reports.
    EXPECT_TRUE(Contiene(Sup(2, true), Titolo(true) + "\\par N.T.C. 2008 - Approach 1\\par \\par {\\i Adopted simbols}{"));
    EXPECT_TRUE(Contiene(Palo(2, true), Titolo(true) + "\\par N.T.C. 2008 - Approach 1\\par \\par {\\i Adopted simbols}{"));
    EXPECT_TRUE(Contiene(Palo(4, true), "\\par {\\f1 g}{\\sub c{\\sub u}}\\tab Undrained cohesion partial coefficient"));
    EXPECT_TRUE(Contiene(Sup(4, true), "\\tab Partial coefficient for rocks uniaxial compressive strenght}\\par"));

    // portanzaSismicaR3 feeds an extra column that only the Italian code-4 table shows.
    COEFFRESISTENZA& c = sup->coeffResistenza;
    c.portanzaR1 = 1;
    c.portanzaR2 = 1.8;
    c.portanzaR3 = 2.3;
    c.scorrimentoR1 = 1;
    c.scorrimentoR2 = 1.1;
    c.scorrimentoR3 = 1.1;
    c.portanzaSismicaR3 = 1.8;
    // Cuts from the factor heading in either language, so only the rows of the factor table are
    // parsed.
    auto fattori = [](const std::string& rtf) {
        auto righe = RigheTabelle(rtf.substr(rtf.find("per le verifiche geotecniche") != std::string::npos
                                                 ? rtf.find("per le verifiche geotecniche")
                                                 : rtf.find("for geotechnical verification")));
        return righe;
    };
    auto it = fattori(Sup(4, false));
    ASSERT_EQ(it.size(), 3u);
    // Italian code 4 adds a fourth value column, R3sism: bearing shows 1.80 there, and sliding a
    // blank cell.
    EXPECT_EQ(it[0].celle, (Cells{"", "", "R1", "R2", "R3", "R3sism"}));
    EXPECT_EQ(it[1].celle, (Cells{"Capacit\xE0 portante", "{\\f1 g}{\\sub r}", "1.00", "1.80", "2.30", "1.80"}));
    EXPECT_EQ(it[2].celle, (Cells{"Scorrimento", "{\\f1 g}{\\sub r}", "1.00", "1.10", "1.10", " "}));
    // English code 4 and codes 2 and 3 write three value columns only, so portanzaSismicaR3 is not
    // printed.
    for (auto [normativa, english] : {std::pair{4, true}, std::pair{2, false}, std::pair{3, true}}) {
        SCOPED_TRACE(::testing::Message() << normativa << (english ? " inglese" : ""));
        auto r = fattori(Sup(normativa, english));
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0].celle, (Cells{"", "", "R1", "R2", "R3"}));
        EXPECT_EQ(r[2].celle, (Cells{english ? "Sliding" : "Scorrimento", "{\\f1 g}{\\sub r}", "1.00", "1.10", "1.10"}));
    }
    // The English code-4 table heading names the resistance factor and is followed directly by the
    // table row.
    EXPECT_TRUE(Contiene(Sup(4, true), "\\par {\\b Partial coefficients {\\f1 g}{\\sub R} for geotechnical verification:}\\par \\trowd"));
}

}  // namespace
