// The axial bearing chapter of the pile report: which combinations and piles
// it prints, its two layouts, the factor tables by method and the safety cell.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "TabelleRtf.h"
#include "core/DisplayNumber.h"
#include "support/FakeSinks.h"
#include "support/PileBearingCases.h"
#include "support/PileReportFixtures.h"

namespace {

// Header rows are written with cells joined by '#', and TabelleCon keeps only the tables whose
// header matches. The NTC axial table has nine columns and the older codes' table has seven.
const std::string TestataNTC = "cmb#Pl{\\sub med}#Pp{\\sub med}#Pl{\\sub min}#Pp{\\sub min}#Wp#Pd#N#{\\f1 h}";
const std::string TestataDM = "cmb#Pl#Pp#Pa#Wp#N#{\\f1 h}";
// These are the headers of the bearing-factor tables: four factors for some methods and two for
// others.
const std::string TestataQuattro = "cmb#Nc#Nq#N'c#N'q";
const std::string TestataDue = "cmb#Nc#Nq";

// SetUp sets a comma decimal separator for each test, and TearDown clears it, so no later test
// inherits the comma.
class RelazionePaloPortanzaTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        SetDecimalSeparator(",");
    }
    void TearDown() override {
        SetDecimalSeparator("");
        ReportTest::TearDown();
    }
    // Portanza writes only the axial bearing chapter to portanza.rtf in the test directory and
    // returns its text, in Italian unless asked otherwise.
    std::string Portanza(Progetto& p, bool english = false) {
        return ScriviCapitolo(p, dir / "portanza.rtf", english, [](RelazionePaloZORQ& r) { r.WritePortanzaVerticale(); });
    }
    ScriptedMessageSink messages;  // a row of the wrong width would be told here
};

TEST_F(RelazionePaloPortanzaTest, RowsPerPrintedCombinationAndPileInBothLayouts) {
    // Two codes before NTC08_A1 and two from it on are covered, and dm relies on the codes being
    // ordered that way.
    for (int32_t normativa : {NORMATIVA_TA, NORMATIVA_SLU96, NORMATIVA_NTC08_A1, NORMATIVA_NTC18}) {
        SCOPED_TRACE(normativa);
        OpzioniPaliRelazione o;
        o.normativa = normativa;
        auto p = ProgettoPaliRelazione(o);
        // Flag 0 skips the third combination, and each printed combination lists both piles, hence
        // 1,1,2,2,4,4.
        p->relPalo.combinazioni = std::vector<int32_t>{1, 1, 0, 1};
        // N 2000.4 must print as "2000": forces carry no decimals.
        p->risultati.pali[0]->risultati[0].N = 2000.4;  // forces without decimals

        const std::string rtf = Portanza(*p);
        const bool dm = normativa < NORMATIVA_NTC08_A1;
        auto tab = TabelleCon(rtf, dm ? TestataDM : TestataNTC);
        ASSERT_EQ(tab.size(), 1u);
        EXPECT_EQ(Colonna(tab[0], 0), (std::vector<std::string>{"1", "1", "2", "2", "4", "4"}));
        ASSERT_GE(tab[0].righe.size(), 2u);
        const std::vector<std::string> unita =
            dm ? std::vector<std::string>{" ", "[kg]", "[kg]", "[kg]", "[kg]", "[kg]", " "}
               : std::vector<std::string>{" ", "[kg]", "[kg]", "[kg]", "[kg]", "[kg]", "[kg]", "[kg]", " "};
        // The second row holds the units, one cell per column and blank for cmb and the safety
        // factor.
        EXPECT_EQ(tab[0].righe[1], unita);
        // Pile 1 then pile 2 of combination 1; combination 4's lateral value.
        if (dm) {
            // Safety factors print with three decimals inside braces, and without the failed-check
            // style when they pass.
            EXPECT_EQ(tab[0].corpo[0], (std::vector<std::string>{"1", "10000", "5000", "8000", "3000", "2000", "{ 3.999}"}));
            EXPECT_EQ(tab[0].corpo[1], (std::vector<std::string>{"1", "11000", "6000", "8000", "3100", "2000", "{ 4.000}"}));
            // corpo[4] is pile 1 under combination 4.
            EXPECT_EQ(tab[0].corpo[4][1], "10300");
        } else {
            EXPECT_EQ(tab[0].corpo[0], (std::vector<std::string>{"1", "10000", "5000", "9000", "4000", "3000", "8000",
                                                                 "2000", "{ 3.999}"}));
            EXPECT_EQ(tab[0].corpo[5], (std::vector<std::string>{"4", "11300", "6300", "10300", "5300", "3100", "8000",
                                                                 "2000", "{ 4.000}"}));
        }
    }
    // All four codes must run without a single message.
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

// The cases trace as follows: 1980/2000 → 0.990 and 1998/2000 → 0.999 are both below one and take
// the failed style, while 2000/2000 → 1.000 passes. An N of 0.004 rounds to zero at two decimals
// and prints 1000.000.
TEST_F(RelazionePaloPortanzaTest, SafetyCellMarksAFailedCheckOnly) {
    struct Caso {
        double pd, n;
        const char* cella;
    };
    const Caso casi[] = {
        {1980, 2000, "{\\f21\\cf21\\fs12 0.990}"},
        {1998, 2000, "{\\f21\\cf21\\fs12 0.999}"},
        {2000, 2000, "{ 1.000}"},
        {1980, 0.004, "{ 1000.000}"},  // no axial load at two decimals
        // A negative design bearing fails under any action, as in the
        // details window: the ratio |Pd / N| in the failed-check style.
        {-3000, 1500, "{\\f21\\cf21\\fs12 2.000}"},
        {-3000, -1500, "{\\f21\\cf21\\fs12 2.000}"},
        {3000, -1500, "{ 2.000}"},  // a tensile action on a bearing there is
        // A damaged capacity is no pass.
        {std::numeric_limits<double>::quiet_NaN(), 2000, "{\\f21\\cf21\\fs12 --}"},
        {std::numeric_limits<double>::infinity(), 2000, "{\\f21\\cf21\\fs12 --}"},
        {1e308, 2000, "{\\f21\\cf21\\fs12 --}"},
        // A damaged action is no pass either, never the factor of no load.
        {1980, std::numeric_limits<double>::quiet_NaN(), "{\\f21\\cf21\\fs12 --}"},
        {1980, -std::numeric_limits<double>::infinity(), "{\\f21\\cf21\\fs12 --}"},
        {1980, 1e308, "{\\f21\\cf21\\fs12 --}"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cella);
        auto p = ProgettoPaliRelazione();
        auto& r = p->risultati.pali[0]->risultati[0];
        // The pair holds the mean and minimum design values. Setting both alike makes Pd equal to
        // c.pd.
        r.coppie[3] = {c.pd, c.pd};
        r.N = c.n;
        auto tab = TabelleCon(Portanza(*p), TestataNTC);
        ASSERT_EQ(tab.size(), 1u);
        ASSERT_FALSE(tab[0].corpo.empty());
        EXPECT_EQ(tab[0].corpo[0].back(), c.cella);
    }
    // A damaged value from the minimum resistances is never passed over for
    // the one from the mean resistances.
    for (double d : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e308}) {
        SCOPED_TRACE(d);
        auto p = ProgettoPaliRelazione();
        auto& r = p->risultati.pali[0]->risultati[0];
        r.coppie[3] = {4000, d};
        r.N = 2000;
        auto tab = TabelleCon(Portanza(*p), TestataNTC);
        ASSERT_EQ(tab.size(), 1u);
        ASSERT_FALSE(tab[0].corpo.empty());
        // Column 6 is Pd: the damaged minimum prints "--" rather than the mean 4000.
        EXPECT_EQ(tab[0].corpo[0][6], "--");
        EXPECT_EQ(tab[0].corpo[0].back(), "{\\f21\\cf21\\fs12 --}");
    }
}

// The bearing verdict of every sign of Pd and N is the details window's:
// the failed-check style exactly on the cases that fail there.
TEST_F(RelazionePaloPortanzaTest, SafetyCellJudgesEachSignAsTheDetailsWindow) {
    // Each shared case is judged under one older code and one NTC code. Under TA only the mean
    // value is filled and the minimum stays 0.
    for (const CasoPortanzaPalo& c : CasiPortanzaPalo) {
        SCOPED_TRACE(c.nome);
        for (int32_t normativa : {NORMATIVA_TA, NORMATIVA_NTC18}) {
            OpzioniPaliRelazione o;
            o.normativa = normativa;
            auto p = ProgettoPaliRelazione(o);
            auto& r = p->risultati.pali[0]->risultati[0];
            r.coppie[3] = {c.Pd, normativa == NORMATIVA_TA ? 0 : c.Pd};
            r.N = c.N;
            auto tab = TabelleCon(Portanza(*p), normativa == NORMATIVA_TA ? TestataDM : TestataNTC);
            ASSERT_EQ(tab.size(), 1u);
            ASSERT_FALSE(tab[0].corpo.empty());
            const std::string& cella = tab[0].corpo[0].back();
            // The prefix test reads the style only: the cell must start with the failed-check
            // style exactly when the case does not pass.
            EXPECT_EQ(cella.rfind("{\\f21\\cf21\\fs12 ", 0) == 0, !c.passa) << cella;
        }
    }
}

// An action that cannot be shown (a damaged result) gives no transverse
// ratio ("--"), never the "100.0" of no action; no action still reads 100.0.
TEST_F(RelazionePaloPortanzaTest, TransverseRatioOfADamagedActionIsNone) {
    // The first value of T1 is the transverse action, and the eta column is the last cell of the
    // transverse table.
    const struct {
        double tx;
        const char* eta;
    } casi[] = {{0, "100.0"},
                {std::numeric_limits<double>::quiet_NaN(), "--"},
                {std::numeric_limits<double>::infinity(), "--"},
                {-1e308, "--"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tx);
        auto p = ProgettoPaliRelazione();
        auto& r = p->risultati.pali[0]->risultati[0];
        r.T1 = {c.tx, 0};
        r.T2 = {0, 0};
        const std::string rtf =
            ScriviCapitolo(*p, dir / "trasversale.rtf", false, [](RelazionePaloZORQ& w) { w.WritePortanzaTrasversale(); });
        auto tt = TabelleCon(rtf, "cmb#Td#T#{\\f1 h}");
        ASSERT_EQ(tt.size(), 1u);
        ASSERT_FALSE(tt[0].corpo.empty());
        EXPECT_EQ(tt[0].corpo[0].back(), c.eta);
    }
}

TEST_F(RelazionePaloPortanzaTest, FactorTablesAndLegendFollowTheMethod) {
    // The loop runs one method past each end of the known range. Methods 1 to 3 give the
    // four-factor table, 0, 4 and 5 give the two-factor table, and the rest give neither.
    for (int metodo = -1; metodo <= 8; ++metodo) {
        SCOPED_TRACE(metodo);
        auto p = ProgettoPaliRelazione();
        p->relPalo.combinazioni = std::vector<int32_t>{1, 1, 0, 1};
        p->opzPalo.metodoVerticale = metodo;
        const std::string rtf = Portanza(*p);
        const bool due = metodo == 0 || metodo == 4 || metodo == 5;
        const bool quattro = metodo >= 1 && metodo <= 3;

        auto t4 = TabelleCon(rtf, TestataQuattro);
        auto t2 = TabelleCon(rtf, TestataDue);
        ASSERT_EQ(t4.size(), quattro ? 1u : 0u);
        ASSERT_EQ(t2.size(), due ? 1u : 0u);
        // This counts every occurrence of the factors legend line, so a legend repeated per table
        // would fail.
        const size_t linee = [&] {
            size_t k = 0;
            for (size_t at = 0; (at = rtf.find("\\par Nc, Nq\\tab Fattori di capacit\xE0 portante", at)) != std::string::npos; ++at)
                ++k;
            return k;
        }();
        EXPECT_EQ(linee, (due || quattro) ? 1u : 0u);
        EXPECT_EQ(rtf.find("\\par N'c = f(Nc, sc, dc)") != std::string::npos, quattro);
        EXPECT_EQ(rtf.find("\\par \\tab dc, dq\\tab Fattori di profondit\xE0") != std::string::npos, quattro);

        // The pile's factors again under every printed combination.
        if (quattro) {
            EXPECT_EQ(Colonna(t4[0], 0), (std::vector<std::string>{"1", "1", "2", "2", "4", "4"}));
            // Pile 1 reads 9.50 and 20.50, and pile 2 reads one more in each factor. The same
            // values repeat under every combination.
            EXPECT_EQ(t4[0].corpo[0], (std::vector<std::string>{"1", "9.50", "20.50", "12.25", "30.75"}));
            EXPECT_EQ(t4[0].corpo[5], (std::vector<std::string>{"4", "10.50", "21.50", "13.25", "31.75"}));
            // The seven rows are the header plus six body rows.
            EXPECT_EQ(t4[0].righe.size(), 7u);  // no units row
        }
        if (due) {
            // Column 1 alternates between pile 1 and pile 2 across the three printed combinations.
            EXPECT_EQ(Colonna(t2[0], 1), (std::vector<std::string>{"9.50", "10.50", "9.50", "10.50", "9.50", "10.50"}));
            EXPECT_EQ(t2[0].corpo[1], (std::vector<std::string>{"1", "10.50", "21.50"}));
        }
    }
}

TEST_F(RelazionePaloPortanzaTest, UltimateOnlySwitchActsUnderTheNtcCodesOnly) {
    // Every type of combination, from allowable stresses to A1-M1-R3.
    const std::vector<int32_t> tipi{COMB_TAMM, COMB_A1, COMB_A2, COMB_SLEQ, COMB_SLEF, COMB_SLER, COMB_SLU96, COMB_A1M1R3};
    for (int32_t normativa : {NORMATIVA_SLU96, NORMATIVA_NTC08_A2}) {
        for (int soloSLU : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "normativa " << normativa << " solo SLU " << soloSLU);
            OpzioniPaliRelazione o;
            o.normativa = normativa;
            o.combinazioni = tipi;
            o.nPali = 1;
            auto p = ProgettoPaliRelazione(o);
            p->relPalo.flag[cRelPalo::soloCombSLUSLE] = soloSLU;
            // Filtering requires an NTC code as well as the flag. The kept rows 2, 3, 7 and 8 are
            // COMB_A1, COMB_A2, COMB_SLU96 and COMB_A1M1R3 in the order of tipi.
            const bool filtra = normativa >= NORMATIVA_NTC08_A1 && soloSLU;
            const std::vector<std::string> tutte{"1", "2", "3", "4", "5", "6", "7", "8"};
            const std::vector<std::string> attese = filtra ? std::vector<std::string>{"2", "3", "7", "8"} : tutte;

            const std::string portanza = Portanza(*p);
            auto fattori = TabelleCon(portanza, TestataQuattro);
            auto tabella = TabelleCon(portanza, normativa < NORMATIVA_NTC08_A1 ? TestataDM : TestataNTC);
            ASSERT_EQ(fattori.size(), 1u);
            ASSERT_EQ(tabella.size(), 1u);
            EXPECT_EQ(Colonna(fattori[0], 0), attese);
            EXPECT_EQ(Colonna(tabella[0], 0), attese);

            const std::string trasversale = ScriviCapitolo(*p, dir / "trasversale.rtf", false,
                                                           [](RelazionePaloZORQ& r) { r.WritePortanzaTrasversale(); });
            auto tt = TabelleCon(trasversale, "cmb#Td#T#{\\f1 h}");
            ASSERT_EQ(tt.size(), 1u);
            EXPECT_EQ(Colonna(tt[0], 0), attese);

            const std::string cedimenti =
                ScriviCapitolo(*p, dir / "cedimenti.rtf", false, [](RelazionePaloZORQ& r) { r.WriteCedimentiTesta(); });
            auto tc = TabelleCon(cedimenti, "cmb#w#u");
            ASSERT_EQ(tc.size(), 1u);
            // The settlements chapter lists every combination whatever the flag.
            EXPECT_EQ(Colonna(tc[0], 0), tutte);
        }
    }
}

TEST_F(RelazionePaloPortanzaTest, LegendTextsByCodeAndLanguage) {
    auto p = ProgettoPaliRelazione();
    std::string it = Portanza(*p);
    // The legend opens with the style code of stili[15] right after its caption.
    EXPECT_NE(it.find("\\par {\\i Simbologia adottata}{" + OpzFormato.stili[15].codice +
                      "\\par cmb\\tab Identificativo della combinazione"),
              std::string::npos);
    EXPECT_NE(it.find("\\par Pd\\tab Portanza di progetto espressa in [kg]"), std::string::npos);
    EXPECT_NE(it.find("\\par {\\f1 h}\\tab Coeff. di sicurezza per carichi verticali}\\par\\par"), std::string::npos);
    std::string en = Portanza(*p, true);
    EXPECT_NE(en.find("{\\i Adopted simbols}{"), std::string::npos);
    EXPECT_NE(en.find("\\par Comb\\tab ID number of the combination"), std::string::npos);
    EXPECT_NE(en.find("\\par Pl{\\sub min}, Pl{\\sub med}\\tab Minimum and average lateral bearing resistance in [kg]"),
              std::string::npos);
    // Under the allowable-stress code the legend describes Pa and has no Pd line.
    p->datiProgetto.normativa = NORMATIVA_TA;
    en = Portanza(*p, true);
    EXPECT_NE(en.find("\\par Pa\\tab Admissible resistance in [kg]"), std::string::npos);
    EXPECT_EQ(en.find("Pd\\tab"), std::string::npos);
}

TEST_F(RelazionePaloPortanzaTest, NothingToListGivesHeadingAndLegendOnly) {
    // The three cases are no piles, no combinations, and combinations that are all unprinted.
    for (int caso : {0, 1, 2}) {
        SCOPED_TRACE(caso == 0 ? "nessun palo" : caso == 1 ? "nessuna combinazione" : "nessuna stampata");
        auto p = ProgettoPaliRelazione();
        if (caso == 0) {
            p->datiProgetto.nPali = 0;
            p->risultati.pali.clear();
        } else if (caso == 1) {
            p->datiProgetto.nCombinazioniCalcolo = 0;
            p->combinazioniCalcolo.clear();
        } else {
            p->relPalo.combinazioni = std::vector<int32_t>{0, 0, 0, 0};
        }
        const std::string rtf = Portanza(*p);
        EXPECT_NE(rtf.find("Verifica della portanza assiale"), std::string::npos);
        EXPECT_NE(rtf.find("Coeff. di sicurezza per carichi verticali}\\par"), std::string::npos);
        if (caso == 2) {
            // Combinations and piles exist, none is printed: the tables keep
            // their header rows.
            auto tab = TabelleCon(rtf, TestataNTC);
            ASSERT_EQ(tab.size(), 1u);
            EXPECT_TRUE(tab[0].corpo.empty());
            EXPECT_EQ(tab[0].righe.size(), 2u);
            EXPECT_EQ(TabelleCon(rtf, TestataQuattro).size(), 1u);
        } else {
            // With no piles or no combinations, not even a header row is written.
            EXPECT_TRUE(Tabelle(rtf).empty());
        }
    }
}

TEST_F(RelazionePaloPortanzaTest, CountsBeyondTheRecordsAreNotRead) {
    // A damaged file: the general record counts more piles and combinations
    // than the results hold.
    auto p = ProgettoPaliRelazione();
    // With 5 piles and 9 combinations counted but 2 piles held, and pile 2 cut to 2 results, the
    // rows come out as 1,1,2,2,3,4. Pile 2 appears only where it has a result.
    p->datiProgetto.nPali = 5;
    p->datiProgetto.nCombinazioniCalcolo = 9;
    p->risultati.pali[1]->risultati.resize(2);
    auto tab = TabelleCon(Portanza(*p), TestataNTC);
    ASSERT_EQ(tab.size(), 1u);
    EXPECT_EQ(Colonna(tab[0], 0), (std::vector<std::string>{"1", "1", "2", "2", "3", "4"}));
}

}  // namespace

TEST_F(RelazionePaloPortanzaTest, TheDesignValueIsTheSmallerOneAndAnUnfilledMinimumIsNoCapacity) {
    // Pd = the smaller of the two design values: 1180 against N = 1190 fails
    // whichever field holds it; under the allowable-stress code the analysis
    // fills the mean value only.
    struct Caso {
        int32_t normativa;
        double media, minima;
        const char* pd;
        const char* eta;
    };
    // The ratio 1180/1190 = 0.9916 rounds to 0.992, a fail. Under TA, 1500/1190 = 1.2605 rounds to
    // 1.261, a pass.
    const std::string fallita = "{\\f21\\cf21\\fs12 0.992}";
    const Caso casi[] = {
        {NORMATIVA_NTC18, 1200, 1180, "1180", fallita.c_str()},
        {NORMATIVA_NTC18, 1180, 1200, "1180", fallita.c_str()},
        {NORMATIVA_TA, 1500, 0, "1500", "{ 1.261}"},
        {NORMATIVA_SLU96, 1180, 0, "1180", fallita.c_str()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.media);
        OpzioniPaliRelazione o;
        o.normativa = c.normativa;
        auto p = ProgettoPaliRelazione(o);
        auto& r = p->risultati.pali[0]->risultati[0];
        r.coppie[3] = {c.media, c.minima};
        r.N = 1190;
        const bool dm = c.normativa < NORMATIVA_NTC08_A1;
        auto tab = TabelleCon(Portanza(*p), dm ? TestataDM : TestataNTC);
        ASSERT_EQ(tab.size(), 1u);
        ASSERT_FALSE(tab[0].corpo.empty());
        const std::vector<std::string>& riga = tab[0].corpo[0];
        // Pd sits in column 3 (Pa) for the older codes and in column 6 for the NTC codes.
        EXPECT_EQ(riga[dm ? 3 : 6], c.pd);
        EXPECT_EQ(riga.back(), c.eta);
    }
}
