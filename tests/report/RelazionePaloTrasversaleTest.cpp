// The transverse bearing and pile-top settlement chapters of the pile report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportFixture.h"
#include "TabelleRtf.h"
#include "core/DisplayNumber.h"
#include "support/FakeSinks.h"
#include "support/PileReportFixtures.h"

namespace {

// Header key of the transverse table: the column headings joined by '#', with the ratio's heading
// kept as the raw symbol-font group the legend also uses.
const std::string TestataTrasversale = "cmb#Td#T#{\\f1 h}";

// Each test runs with a comma decimal separator, set in SetUp and cleared in TearDown, so the
// expected cells mix comma values with dot ratios.
class RelazionePaloTrasversaleTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        SetDecimalSeparator(",");
    }
    void TearDown() override {
        SetDecimalSeparator("");
        ReportTest::TearDown();
    }
    // Writes the transverse chapter alone and keeps its raw RTF in rtf for the legend searches.
    // Returns the single table whose header matches; when none matches, the count check fails and
    // an empty table is returned.
    TabellaRtf Trasversale(Progetto& p, bool english = false) {
        rtf = ScriviCapitolo(p, dir / "trasversale.rtf", english,
                             [](RelazionePaloZORQ& r) { r.WritePortanzaTrasversale(); });
        auto t = TabelleCon(rtf, TestataTrasversale);
        EXPECT_EQ(t.size(), 1u);
        return t.empty() ? TabellaRtf{} : t[0];
    }
    std::string rtf;
    ScriptedMessageSink messages;
};

TEST_F(RelazionePaloTrasversaleTest, AllowableStressCodesDivideByTheSafetyFactor) {
    OpzioniPaliRelazione o;
    o.normativa = NORMATIVA_TA;
    o.nPali = 1;
    auto p = ProgettoPaliRelazione(o);
    p->opzPalo.fsTrasversale = 2;
    // Every combination gets T1 = {6, 8}, and the printed T is 10, the length of that pair.
    for (auto& r : p->risultati.pali[0]->risultati) r.T1 = {6, 8};
    // A soil capacity of 50 divided by the factor 2 gives the printed Td of 25; 25 / 10 = 2,500 is
    // the ratio.
    for (auto& t : p->risultati.pali[0]->risultatiTerreno) t.capacita1 = 50;
    const TabellaRtf t = Trasversale(*p);
    ASSERT_EQ(t.corpo.size(), 4u);
    // Column 0 holds the combination number and is skipped; the rest of each of the four rows is
    // Td, T and the ratio.
    for (const auto& riga : t.corpo) EXPECT_EQ(std::vector<std::string>(riga.begin() + 1, riga.end()),
                                               (std::vector<std::string>{"25", "10", "2,500"}));
    // The units row leaves the combination and ratio columns blank and puts [kg] on Td and T.
    EXPECT_EQ(t.righe[1], (std::vector<std::string>{" ", "[kg]", "[kg]", " "}));
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

TEST_F(RelazionePaloTrasversaleTest, NtcCodesDivideByGammaTOfTheResistanceSet) {
    OpzioniPaliRelazione o;
    o.normativa = NORMATIVA_NTC18;
    o.combinazioni = {COMB_A1, COMB_A2, COMB_SLEF, COMB_A1M1R3, COMB_SLU96};
    o.nPali = 1;
    auto p = ProgettoPaliRelazione(o);
    // Entries 36, 37 and 38 are the divisors of the A1, A2 and A1M1R3 rows, as column 1 shows; the
    // frequent row and the D.M. 1996 row use none of them.
    p->coeffResistenzaPali.valori[36] = 1.25;
    p->coeffResistenzaPali.valori[37] = 1.6;
    p->coeffResistenzaPali.valori[38] = 1.3;
    p->opzPalo.fsTrasversale = 7;  // not used under these codes
    // T1 = {3000, 4000} gives a printed T of 5000 in every row.
    for (auto& r : p->risultati.pali[0]->risultati) r.T1 = {3000, 4000};
    for (auto& t : p->risultati.pali[0]->risultatiTerreno) t.capacita1 = 48000;
    const TabellaRtf t = Trasversale(*p);
    EXPECT_EQ(Colonna(t, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // 48000 / 1.25, / 1.6, / 1.0 (frequent), / 1.3, / 1.0 (D.M. 1996 ultimate).
    EXPECT_EQ(Colonna(t, 1), (std::vector<std::string>{"38400", "30000", "48000", "36923", "48000"}));
    EXPECT_EQ(Colonna(t, 2), (std::vector<std::string>(5, "5000")));
    // Each ratio is Td over 5000: 38400 / 5000 = 7,680 and 36923 / 5000 = 7,385.
    EXPECT_EQ(Colonna(t, 3), (std::vector<std::string>{"7,680", "6,000", "9,600", "7,385", "9,600"}));
}

TEST_F(RelazionePaloTrasversaleTest, NoHorizontalActionShowsTheCapRatioUnmarked) {
    auto p = ProgettoPaliRelazione();
    // The table then has eight rows, one for each pile and combination.
    p->risultati.pali[1]->risultati[2].T1 = {0, 0};
    // A low ratio is not marked either.
    p->risultati.pali[0]->risultatiTerreno[0].capacita1 = 100;
    const TabellaRtf t = Trasversale(*p);
    ASSERT_EQ(t.corpo.size(), 8u);
    // The row without horizontal action prints Td 50000, T 0 and the ratio at its cap, 100.0,
    // written with a dot.
    EXPECT_EQ(t.corpo[5], (std::vector<std::string>{"3", "50000", "0", "100.0"}));
    // 100 / 1000 = 0,100, printed with three decimals and the comma separator.
    EXPECT_EQ(t.corpo[0], (std::vector<std::string>{"1", "100", "1000", "0,100"}));
    // A failure mark would open a brace group inside the cell; no ratio of this chapter may carry
    // one.
    for (const std::string& eta : Colonna(t, 3)) EXPECT_EQ(eta.find('{'), std::string::npos) << eta;
}

// A factor of 0 (a damaged file under the allowable-stress code, a gammaT of
// 0 under the N.T.C. codes) gives no design resistance: Td and eta are "--"
// (never an infinite value, which would read as a pass), even without a
// horizontal action, and the rows with a factor keep their values.
TEST_F(RelazionePaloTrasversaleTest, ZeroFactorShowsNoResistanceAndNoRatio) {
    // Each case pairs a code with the factor fields it reads and the Td and ratio expected for two
    // rows: one with T = 5000 and one with no horizontal action.
    struct Caso { int normativa; double fs, gammaR1; std::vector<std::string> td, eta; };
    // Under the allowable-stress code both a zero and a negative factor leave both rows without
    // Td. Under N.T.C. 2018 only the A1 row has gammaT 0; the A2 row divides 48000 by 1.6 to get
    // 30000 and, with T = 0, shows the capped ratio.
    const Caso casi[] = {
        {NORMATIVA_TA, 0, 1.25, {"--", "--"}, {"--", "--"}},
        {NORMATIVA_TA, -2, 1.25, {"--", "--"}, {"--", "--"}},
        {NORMATIVA_NTC18, 2, 0, {"--", "30000"}, {"--", "100.0"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.normativa);
        OpzioniPaliRelazione o;
        o.normativa = c.normativa;
        o.combinazioni = {COMB_A1, COMB_A2};
        o.nPali = 1;
        auto p = ProgettoPaliRelazione(o);
        // Every case sets both the allowable-stress factor and the coefficients, so the only thing
        // that changes between cases is the one the code reads.
        p->opzPalo.fsTrasversale = c.fs;
        p->coeffResistenzaPali.valori[36] = c.gammaR1;
        p->coeffResistenzaPali.valori[37] = 1.6;
        auto& palo = *p->risultati.pali[0];
        palo.risultati[0].T1 = {3000, 4000};
        palo.risultati[1].T1 = {0, 0};
        for (auto& t : palo.risultatiTerreno) t.capacita1 = 48000;
        const TabellaRtf t = Trasversale(*p);
        EXPECT_EQ(Colonna(t, 1), c.td);
        // T is printed in both rows: 5000 from {3000, 4000}, then 0.
        EXPECT_EQ(Colonna(t, 2), (std::vector<std::string>{"5000", "0"}));
        EXPECT_EQ(Colonna(t, 3), c.eta);
        // The raw RTF of the chapter must not contain the text INF anywhere.
        EXPECT_EQ(rtf.find("INF"), std::string::npos);
    }
}

TEST_F(RelazionePaloTrasversaleTest, LegendsAsWritten) {
    auto p = ProgettoPaliRelazione();
    Trasversale(*p);
    // The Italian legend must match byte for byte: the italic title, the code of style 15, then
    // one tab-separated line per column, ending with the ratio's definition.
    EXPECT_NE(rtf.find("\\par {\\i Simbologia adottata}{" + OpzFormato.stili[15].codice +
                       "\\par\\par cmb\\tab Identificativo della combinazione"
                       "\\par Td\\tab Taglio resistente di progetto in testa al palo, espresso in [kg]"
                       "\\par T\\tab Taglio agente in testa al palo, espresso in [kg]"
                       "\\par {\\f1 h}=Td/T\\tab Coeff. di sicurezza per carichi orizzontali}\\par\\par"),
              std::string::npos);
    // The English run overwrites rtf, so the checks that follow see only the English chapter.
    Trasversale(*p, true);
    EXPECT_NE(rtf.find("{\\i Adopted simbols}{" + OpzFormato.stili[15].codice +
                       "\\par\\par cmb\\tab Combination identification number"),
              std::string::npos);
    EXPECT_NE(rtf.find("Transversal bearing capacity verification"), std::string::npos);

    // The settlement chapter goes to its own file and into a local string, so rtf is left
    // untouched.
    const std::string ced =
        ScriviCapitolo(*p, dir / "cedimenti.rtf", false, [](RelazionePaloZORQ& r) { r.WriteCedimentiTesta(); });
    EXPECT_NE(ced.find("\\par {\\i Simbologia adottata}{" + OpzFormato.stili[15].codice +
                       "\\par cmb\\tab Identificativo della combinazione"
                       "\\par w\\tab Cedimento in testa al palo, espresso in [cm]"
                       "\\par u\\tab Spostamento orizzontale in testa al palo, espresso in [cm]}\\par\\par"),
              std::string::npos);
}

TEST_F(RelazionePaloTrasversaleTest, SettlementsOfEveryPrintedCombinationWithFourDecimals) {
    auto p = ProgettoPaliRelazione();
    // Combination 1 is excluded from printing, so the table starts at combination 2; each
    // remaining combination has two rows, one per pile, as column 0 shows.
    p->relPalo.combinazioni = std::vector<int32_t>{0, 1, 1, 1};
    p->relPalo.flag[cRelPalo::soloCombSLUSLE] = 1;  // not a filter of this chapter
    // -0.03126 prints as -0,0313 in the u cell of the first row: rounded to four decimals, with
    // the comma separator.
    p->risultati.pali[0]->risultati[1].nodi.Valore(4, 0, 0) = -0.03126;
    const std::string ced =
        ScriviCapitolo(*p, dir / "cedimenti.rtf", false, [](RelazionePaloZORQ& r) { r.WriteCedimentiTesta(); });
    auto t = TabelleCon(ced, "cmb#w#u");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].righe[1], (std::vector<std::string>{" ", "[cm]", "[cm]"}));
    EXPECT_EQ(Colonna(t[0], 0), (std::vector<std::string>{"2", "2", "3", "3", "4", "4"}));
    EXPECT_EQ(t[0].corpo[0], (std::vector<std::string>{"2", "0,2000", "-0,0313"}));
    // The head displacement is node 0 of direction 0 of the service record.
    EXPECT_EQ(t[0].corpo[1], (std::vector<std::string>{"2", "0,2100", "224000,0000"}));
    // Row 4 is the first row of combination 4.
    EXPECT_EQ(t[0].corpo[4], (std::vector<std::string>{"4", "0,4000", "144000,0000"}));
}

TEST_F(RelazionePaloTrasversaleTest, NoPileOrNoCombinationGivesHeadingsAndLegendsOnly) {
    // Case 0 empties the pile list together with its count, and case 1 empties the computed
    // combinations together with their count, so each case keeps the count and the container in
    // step.
    for (int caso : {0, 1}) {
        SCOPED_TRACE(caso == 0 ? "nessun palo" : "nessuna combinazione");
        auto p = ProgettoPaliRelazione();
        if (caso == 0) {
            p->datiProgetto.nPali = 0;
            p->risultati.pali.clear();
        } else {
            p->datiProgetto.nCombinazioniCalcolo = 0;
            p->combinazioniCalcolo.clear();
        }
        rtf = ScriviCapitolo(*p, dir / "trasversale.rtf", false, [](RelazionePaloZORQ& r) {
            r.WritePortanzaTrasversale();
            r.WriteCedimentiTesta();
        });
        // No table is written in either case, yet both legends still close the chapter.
        EXPECT_TRUE(Tabelle(rtf).empty());
        EXPECT_NE(rtf.find("Coeff. di sicurezza per carichi orizzontali}\\par"), std::string::npos);
        EXPECT_NE(rtf.find("Spostamento orizzontale in testa al palo, espresso in [cm]}\\par"), std::string::npos);
    }
}

}  // namespace
