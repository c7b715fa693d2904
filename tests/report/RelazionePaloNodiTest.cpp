// The node tables of the pile report (actions, displacements and pressures
// along the pile, in service and limit) and the load-settlement curves.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "RelazioneFixture.h"
#include "TabelleRtf.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "support/FakeSinks.h"
#include "support/PileReportFixtures.h"

namespace {

// Header row of the service action tables as the tests match it: two groups of five columns, each
// a section number followed by Y, M, T and N, joined by '#'. It is passed to TabelleCon to select
// just those tables.
const std::string TestataAzioni = "n\xB0#Y#M#T#N#n\xB0#Y#M#T#N";
// The limit action tables have the same two-group layout with Mr, Tr and Nr. The differing labels
// are what keep service and limit tables apart when selecting.
const std::string TestataAzioniLimite = "n\xB0#Y#Mr#Tr#Nr#n\xB0#Y#Mr#Tr#Nr";
// Displacement tables have three groups of four columns (number, Y, Ue, Pe), which is why Numeri
// reads them with a width of 4.
const std::string TestataSpostamenti = "n\xB0#Y#Ue#Pe#n\xB0#Y#Ue#Pe#n\xB0#Y#Ue#Pe";
const std::string TestataSpostamentiLimite = "n\xB0#Y#Ur#Pr#n\xB0#Y#Ur#Pr#n\xB0#Y#Ur#Pr";
// Load-settlement tables have four groups of three columns (number, load, settlement), vertical
// here and horizontal in the next header.
const std::string TestataVerticale = "n\xB0#N#w#n\xB0#N#w#n\xB0#N#w#n\xB0#N#w";
const std::string TestataOrizzontale = "n\xB0#N#u#n\xB0#N#u#n\xB0#N#u#n\xB0#N#u";

// Builds expected action cells with the report's own moment formatting at two decimals. They
// therefore follow the comma separator set in SetUp, e.g. 220000 gives "220000,00".
std::string Due(double v) { return FormatValue(v, MOMENTO, 2); }

class RelazionePaloNodiTest : public ReportTest {
protected:
    // The comma separator makes every expected figure read like "15,00". The display units are
    // saved because some tests change the global DisplayUnitIndex.
    void SetUp() override {
        ReportTest::SetUp();
        SetDecimalSeparator(",");
        unita = DisplayUnitIndex;
    }
    // Undoes SetUp in reverse order. Without restoring DisplayUnitIndex, a length unit switched to
    // centimetres would carry into later tests.
    void TearDown() override {
        DisplayUnitIndex = unita;
        SetDecimalSeparator("");
        ReportTest::TearDown();
    }
    // Writes only the actions chapter through ScriviCapitolo and returns its RTF text. The heading
    // count is noted before WriteSollecitazioni, so titoli receives only the headings that call
    // added and excludes any already present.
    std::string Azioni(Progetto& p, bool english = false) {
        return ScriviCapitolo(p, dir / "azioni.rtf", english, [this](RelazionePaloZORQ& r) {
            const size_t prima = r.headingTexts.size();
            r.WriteSollecitazioni();
            // The signed cast is needed for iterator arithmetic. Titoli is replaced, not appended
            // to, so it always reflects the last chapter written.
            titoli.assign(r.headingTexts.begin() + static_cast<long>(prima), r.headingTexts.end());
        });
    }
    // Same pattern as Azioni, for the displacement and pressure chapter.
    std::string Spostamenti(Progetto& p, bool english = false) {
        return ScriviCapitolo(p, dir / "spostamenti.rtf", english, [this](RelazionePaloZORQ& r) {
            const size_t prima = r.headingTexts.size();
            r.WriteSpostamentiPressioni();
            titoli.assign(r.headingTexts.begin() + static_cast<long>(prima), r.headingTexts.end());
        });
    }
    // Same pattern again, for the load-settlement curves chapter.
    std::string Curve(Progetto& p, bool english = false) {
        return ScriviCapitolo(p, dir / "curve.rtf", english, [this](RelazionePaloZORQ& r) {
            const size_t prima = r.headingTexts.size();
            r.WriteCurveCaricoCedimento();
            titoli.assign(r.headingTexts.begin() + static_cast<long>(prima), r.headingTexts.end());
        });
    }
    // The section numbers of the rows of a node table, group by group.
    static std::vector<std::vector<std::string>> Numeri(const TabellaRtf& t, int gruppi) {
        std::vector<std::vector<std::string>> v;
        // Action rows hold two groups of five cells, displacement rows three groups of four. With
        // two groups the numbers are read at columns 0 and 5, with three at columns 0, 4 and 8.
        const size_t larghezza = gruppi == 2 ? 5 : 4;
        for (const auto& r : t.corpo) {
            std::vector<std::string> n;
            for (int g = 0; g < gruppi; ++g) n.push_back(r[static_cast<size_t>(g) * larghezza]);
            v.push_back(n);
        }
        return v;
    }
    // Display units saved in SetUp and written back in TearDown.
    DisplayUnitArray unita{};
    // Headings added by the last Azioni, Spostamenti or Curve call.
    std::vector<std::string> titoli;
    ScriptedMessageSink messages;  // a row of the wrong width would be told here
};

// Ten elements give 11 nodes, numbered 1 to 11 from head to foot.
TEST_F(RelazionePaloNodiTest, EverySectionWithTenElements) {
    auto p = ProgettoPaliRelazione();  // n 10, L 15 m, two piles, four combinations
    const std::string azioni = Azioni(*p);
    EXPECT_EQ(titoli, (std::vector<std::string>{"Sollecitazioni in esercizio", "Sollecitazioni limiti"}));
    auto servizio = TabelleCon(azioni, TestataAzioni);
    // One service table per pile in each combination: 4 × 2.
    ASSERT_EQ(servizio.size(), 8u);  // four combinations, two piles each
    for (const TabellaRtf& t : servizio) {
        // At two nodes per row, 11 nodes need 6 rows. The last row holds node 11 at 15,00 and a
        // padding number 12 with blank cells.
        ASSERT_EQ(t.corpo.size(), 6u);
        // The values of the last node are copied from the row itself, so only the numbering, the
        // ordinate and the padding are checked.
        EXPECT_EQ(t.corpo.back(), (std::vector<std::string>{"11", "15,00", t.corpo.back()[2], t.corpo.back()[3],
                                                            t.corpo.back()[4], "12", " ", " ", " ", " "}));
    }
    // Second pile of the second combination: node 0 and node 1.
    EXPECT_EQ(servizio[3].corpo[0],
              (std::vector<std::string>{"1", "0,00", Due(ValoreNodoFixture(1, 1, 0, 0, false)),
                                        Due(ValoreNodoFixture(1, 1, 1, 0, false)), Due(ValoreNodoFixture(1, 1, 2, 0, false)),
                                        "2", "1,50", Due(ValoreNodoFixture(1, 1, 0, 1, false)),
                                        Due(ValoreNodoFixture(1, 1, 1, 1, false)), Due(ValoreNodoFixture(1, 1, 2, 1, false))}));
    // A literal figure, so the check does not rest only on the fixture agreeing with itself. It
    // also shows that thousands are not grouped.
    EXPECT_EQ(servizio[3].corpo[0][2], "220000,00");

    const std::string spostamenti = Spostamenti(*p);
    EXPECT_EQ(titoli, (std::vector<std::string>{"Spostamenti e pressioni in esercizio", "Spostamenti e pressioni limiti"}));
    auto sp = TabelleCon(spostamenti, TestataSpostamenti);
    ASSERT_EQ(sp.size(), 8u);
    for (const TabellaRtf& t : sp) {
        // At three nodes per row, 11 nodes fill 4 rows (3 + 3 + 3 + 2). The last row therefore
        // holds 10 and 11 and a padding 12.
        ASSERT_EQ(t.corpo.size(), 4u);
        const auto& ultima = t.corpo.back();
        EXPECT_EQ(ultima[0], "10");
        EXPECT_EQ(ultima[4], "11");
        EXPECT_EQ(ultima[5], "15,00");
        // Columns 8 to 11 form the third group, which is padding here.
        EXPECT_EQ(std::vector<std::string>(ultima.begin() + 8, ultima.end()),
                  (std::vector<std::string>{"12", " ", " ", " "}));
    }
    // Displacement with four decimals, pressure with three.
    EXPECT_EQ(std::vector<std::string>(sp[0].corpo[0].begin(), sp[0].corpo[0].begin() + 4),
              (std::vector<std::string>{"1", "0,00", "114000,0000", "113000,000"}));
    // Writing must not have raised any message.
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

// Options 0 and 1 set the mode and step for the action tables; options 4 and 5 do the same for the
// displacement tables.
TEST_F(RelazionePaloNodiTest, OneSectionEveryN) {
    using Gruppi = std::vector<std::vector<std::string>>;
    struct Caso {
        const char* nome;
        int n;
        std::array<int32_t, 2> azioni;       // mode, N
        std::array<int32_t, 2> spostamenti;  // mode, N
        Gruppi righeAzioni, righeSpostamenti;
    };
    // Cases with 20 elements have 21 nodes. A step of 3 numbers 1, 4, …, 19, 22, so the foot 21 is
    // skipped and 22 is blank. The expected rows show a step of 50 behaving as a step of 20. Steps
    // of 0 and -2 behave as 1. Action mode 2 prints every section whatever the step, while
    // displacement mode 2 still honours the step.
    const Caso casi[] = {
        {"ogni 3", 20, {1, 3}, {1, 3},
         {{"1", "4"}, {"7", "10"}, {"13", "16"}, {"19", "22"}},
         {{"1", "4", "7"}, {"10", "13", "16"}, {"19", "22", "25"}}},
        {"passo oltre n: testa e piede", 20, {1, 50}, {1, 50}, {{"1", "21"}}, {{"1", "21", "41"}}},
        {"passo 0 (file danneggiato) vale 1", 4, {1, 0}, {1, -2},
         {{"1", "2"}, {"3", "4"}, {"5", "6"}}, {{"1", "2", "3"}, {"4", "5", "6"}}},
        {"modo 2 delle azioni: ogni sezione", 4, {2, 3}, {2, 3},
         {{"1", "2"}, {"3", "4"}, {"5", "6"}}, {{"1", "4", "7"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        OpzioniPaliRelazione o;
        o.nElementi = c.n;
        o.nPali = 1;
        o.combinazioni = {COMB_A1};
        auto p = ProgettoPaliRelazione(o);
        auto& opz = p->relPalo.opzioniRisultati;
        // Options are set after the project is built, so they override what ProgettoPaliRelazione
        // stored.
        opz[0] = c.azioni[0];
        opz[1] = c.azioni[1];
        opz[4] = c.spostamenti[0];
        opz[5] = c.spostamenti[1];

        const std::string azioni = Azioni(*p);
        for (const std::string& testata : {TestataAzioni, TestataAzioniLimite}) {
            auto t = TabelleCon(azioni, testata);
            ASSERT_EQ(t.size(), 1u);
            // Service and limit tables must follow the same step.
            EXPECT_EQ(Numeri(t[0], 2), c.righeAzioni);
        }
        const std::string spostamenti = Spostamenti(*p);
        for (const std::string& testata : {TestataSpostamenti, TestataSpostamentiLimite}) {
            auto t = TabelleCon(spostamenti, testata);
            ASSERT_EQ(t.size(), 1u);
            EXPECT_EQ(Numeri(t[0], 3), c.righeSpostamenti);
            // A number past the foot has blank values.
            for (const auto& r : t[0].corpo)
                for (size_t g = 0; g < 3; ++g)
                    if (std::stoi(r[g * 4]) > c.n + 1) {
                        EXPECT_EQ(r[g * 4 + 1], " ") << r[g * 4];
                    }
        }
    }
    // The values are those of the node shown: node 7 (k 6) with one every 3.
    OpzioniPaliRelazione o;
    o.nElementi = 20;
    o.nPali = 1;
    auto p = ProgettoPaliRelazione(o);
    // This project keeps the default combinations and two piles, unlike the single-pile cases
    // above.
    p->relPalo.opzioniRisultati[0] = 1;
    p->relPalo.opzioniRisultati[1] = 3;
    auto t = TabelleCon(Azioni(*p), TestataAzioni);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0].corpo[1][0], "7");
    EXPECT_EQ(t[0].corpo[1][1], "4,50");
    EXPECT_EQ(t[0].corpo[1][2], Due(ValoreNodoFixture(0, 0, 0, 6, false)));
}

TEST_F(RelazionePaloNodiTest, OrdinateFollowsTheLengthUnit) {
    // Node k 5 is at 5 × 15 / 10 = 7,5 m. In centimetres the ordinate loses its decimals and reads
    // 750.
    auto p = ProgettoPaliRelazione();  // L 15 m, n 10: node k 5 lies at 7.5 m
    // Unit index 0 shows metres and 1 centimetres, as the unit-row check below confirms.
    for (auto [unitaL1, atteso] : {std::pair{0, "7,50"}, std::pair{1, "750"}}) {
        // DisplayUnitIndex is global and is restored by TearDown.
        DisplayUnitIndex[DU_L1] = unitaL1;
        auto t = TabelleCon(Azioni(*p), TestataAzioni);
        ASSERT_FALSE(t.empty());
        // Row 3 holds k 4 and k 5: the second group is section 6.
        EXPECT_EQ(t[0].corpo[2][5], "6");
        EXPECT_EQ(t[0].corpo[2][6], atteso);
        // Row 1 of the header is the unit row; its second cell labels the ordinate.
        EXPECT_EQ(t[0].righe[1][1], unitaL1 == 0 ? "[m]" : "[cm]");
    }
}

// Options 2 and 3 switch the service and limit action sections on; options 6 and 7 do the same for
// displacements.
TEST_F(RelazionePaloNodiTest, SwitchesOfEachPair) {
    struct Caso {
        std::array<int32_t, 2> azioni, spostamenti;  // service, limit
        std::vector<std::string> titoliAzioni, titoliSpostamenti;
    };
    const Caso casi[] = {
        {{0, 0}, {0, 0}, {}, {}},
        {{0, 1}, {1, 0}, {"Sollecitazioni limiti"}, {"Spostamenti e pressioni in esercizio"}},
        {{1, 0}, {0, 1}, {"Sollecitazioni in esercizio"}, {"Spostamenti e pressioni limiti"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.azioni[0] << c.azioni[1] << c.spostamenti[0] << c.spostamenti[1]);
        auto p = ProgettoPaliRelazione();
        auto& opz = p->relPalo.opzioniRisultati;
        opz[2] = c.azioni[0];
        opz[3] = c.azioni[1];
        opz[6] = c.spostamenti[0];
        opz[7] = c.spostamenti[1];
        const std::string azioni = Azioni(*p);
        EXPECT_EQ(titoli, c.titoliAzioni);
        // Service sections give one table per pile and combination (8). Limit sections give one
        // per pile (2).
        EXPECT_EQ(TabelleCon(azioni, TestataAzioni).size(), c.azioni[0] ? 8u : 0u);
        EXPECT_EQ(TabelleCon(azioni, TestataAzioniLimite).size(), c.azioni[1] ? 2u : 0u);
        // The legend is written if either section of the pair is on.
        EXPECT_EQ(azioni.find("{\\i Simbologia adottata}") != std::string::npos, c.azioni[0] || c.azioni[1]);
        const std::string spostamenti = Spostamenti(*p);
        EXPECT_EQ(titoli, c.titoliSpostamenti);
        EXPECT_EQ(TabelleCon(spostamenti, TestataSpostamenti).size(), c.spostamenti[0] ? 8u : 0u);
        EXPECT_EQ(TabelleCon(spostamenti, TestataSpostamentiLimite).size(), c.spostamenti[1] ? 2u : 0u);
        // Only the service sections carry combination sub-headings.
        EXPECT_EQ(azioni.find("{\\ul Combinazione n\xB0") != std::string::npos, c.azioni[0] != 0);
        EXPECT_EQ(spostamenti.find("{\\ul Combinazione n\xB0") != std::string::npos, c.spostamenti[0] != 0);
    }
}

// The flags 0, 1, 0, 1 print only combinations 2 and 4.
TEST_F(RelazionePaloNodiTest, ServiceTablesUnderTheirCombinationLimitTablesFromTheFirst) {
    auto p = ProgettoPaliRelazione();
    p->relPalo.combinazioni = std::vector<int32_t>{0, 1, 0, 1};
    const std::string rtf = Spostamenti(*p);
    const size_t c2 = rtf.find("\\par {\\ul Combinazione n\xB0 2  }\\par \\par ");
    const size_t c4 = rtf.find("\\par {\\ul Combinazione n\xB0 4  }\\par \\par ");
    ASSERT_NE(c2, std::string::npos);
    ASSERT_NE(c4, std::string::npos);
    EXPECT_EQ(rtf.find("{\\ul Combinazione n\xB0 1 "), std::string::npos);
    EXPECT_EQ(rtf.find("{\\ul Combinazione n\xB0 3 "), std::string::npos);
    auto servizio = TabelleCon(rtf, TestataSpostamenti);
    // Two printed combinations × two piles give 4 service tables.
    ASSERT_EQ(servizio.size(), 4u);
    // Both tables of combination 2 lie between its sub-heading and that of combination 4; the
    // third table follows combination 4.
    EXPECT_GT(servizio[0].inizio, c2);
    EXPECT_LT(servizio[1].inizio, c4);
    EXPECT_GT(servizio[2].inizio, c4);
    // Pile 1 then pile 2 of combination 2, no pile named.
    EXPECT_EQ(servizio[0].corpo[0][2], FormatValue(ValoreNodoFixture(0, 1, 4, 0, false), LUNG2, 4));
    EXPECT_EQ(servizio[1].corpo[0][2], FormatValue(ValoreNodoFixture(1, 1, 4, 0, false), LUNG2, 4));
    EXPECT_EQ(servizio[3].corpo[0][3], FormatValue(ValoreNodoFixture(1, 3, 3, 0, false), PRESS1, 3));

    // The limit values: the records of combination 1, whether printed or not.
    auto limite = TabelleCon(rtf, TestataSpostamentiLimite);
    // One limit table per pile. Per the test comment, they hold the records of combination 1
    // although that combination is not printed.
    ASSERT_EQ(limite.size(), 2u);
    // The limit tables come after the last combination sub-heading.
    EXPECT_GT(limite[0].inizio, rtf.rfind("{\\ul Combinazione"));
    EXPECT_EQ(limite[0].corpo[1][2], "614003,0000");
    EXPECT_EQ(limite[1].corpo[1][3], "713003,000");
    // The action limit tables take their values from the same first record.
    auto azioniLimite = TabelleCon(Azioni(*p), TestataAzioniLimite);
    ASSERT_EQ(azioniLimite.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(azioniLimite[1].corpo[0].begin(), azioniLimite[1].corpo[0].begin() + 5),
              (std::vector<std::string>{"1", "0,00", Due(710000), Due(711000), Due(712000)}));
}

TEST_F(RelazionePaloNodiTest, LayoutsAsWritten) {
    auto p = ProgettoPaliRelazione();
    const std::string azioni = Azioni(*p);
    const std::string l1 = UnitLabel(LUNG1), m = UnitLabel(MOMENTO), f = UnitLabel(FORZA1);
    for (const std::string& testata : {TestataAzioni, TestataAzioniLimite}) {
        auto t = TabelleCon(azioni, testata);
        ASSERT_FALSE(t.empty());
        // Row 1 holds the unit labels, with blanks under the number columns.
        EXPECT_EQ(t[0].righe[1], (std::vector<std::string>{" ", l1, m, f, f, " ", l1, m, f, f}));
        EXPECT_EQ(t[0].lettere[0], "CCCCCCCCCC");
        // Body rows centre the section number and right-align the four value columns.
        EXPECT_EQ(t[0].lettere[2], "CRRRRCRRRR");
        // 10, 17, 17, 17, 17 mm twice.
        const std::string riga = azioni.substr(t[0].inizio, azioni.find("\\intbl", t[0].inizio) - t[0].inizio);
        EXPECT_NE(riga.find("\\cellx567"), std::string::npos);
        EXPECT_NE(riga.find("\\cellx8846"), std::string::npos);
    }
    // In the legend only M takes the moment unit label; the Y, N and T units are fixed text.
    EXPECT_NE(azioni.find("\\par {\\i Simbologia adottata}{" + OpzFormato.stili[15].codice +
                          "\\par\\par Nr.\\tab Identificativo sezione"
                          "\\par Y\\tab ordinata della sezione a partire dalla testa positiva verso il basso (in [m])"
                          "\\par N\\tab sforzo normale espresso in [kg]\\par T\\tab taglio espresso in [kg]"
                          "\\par M\\tab momento espresso  in " + m + "}\\par\\par"),
              std::string::npos);

    // The English flag switches both headings and legend to English.
    const std::string spostamenti = Spostamenti(*p, true);
    EXPECT_EQ(titoli, (std::vector<std::string>{"Displacements and pressure", "Limit displacements and pressure"}));
    for (const std::string& testata : {TestataSpostamenti, TestataSpostamentiLimite}) {
        auto t = TabelleCon(spostamenti, testata);
        ASSERT_FALSE(t.empty());
        const std::string l2 = UnitLabel(LUNG2), p1 = UnitLabel(PRESS1);
        // Three groups, each made of a blank, the ordinate unit, the displacement unit and the
        // pressure unit.
        EXPECT_EQ(t[0].righe[1], (std::vector<std::string>{" ", l1, l2, p1, " ", l1, l2, p1, " ", l1, l2, p1}));
        EXPECT_EQ(t[0].lettere[2], "CRRRCRRRCRRR");
        // A fixed 4000-character window is taken from the table start to look for the row end.
        const std::string riga = spostamenti.substr(t[0].inizio, 4000);
        EXPECT_NE(riga.find("\\cellx9360"), std::string::npos);
    }
    EXPECT_NE(spostamenti.find("{\\i Adopted simbols}{" + OpzFormato.stili[15].codice +
                               "\\par Nr.\\tab section identification number \\par Y\\tab Pile ordinate in [m]"
                               "\\par Ur\\tab Limit displacement in [cm]\\par Pr\\tab Limit pressure in [kg/cmq]}\\par\\par"),
              std::string::npos);
    // The English service section still carries combination sub-headings.
    EXPECT_NE(spostamenti.find("{\\ul Combination n\xB0 1  }"), std::string::npos);
}

TEST_F(RelazionePaloNodiTest, ShortNodeArraysAreNotReadPast) {
    // The options say 12 elements, the stored arrays hold 11 nodes.
    auto p = ProgettoPaliRelazione();
    // 12 elements give 13 nodes, so ordinates follow 15 / 12 = 1,25 m per element: k 10 at 12,50
    // and k 11 at 13,75.
    p->opzPalo.nElementi = 12;
    auto t = TabelleCon(Azioni(*p), TestataAzioni);
    ASSERT_EQ(t.size(), 8u);
    // 13 nodes at two per row need 7 rows.
    ASSERT_EQ(t[0].corpo.size(), 7u);
    // Node 12 is beyond the 11 stored nodes. It keeps its ordinate but has blank values.
    EXPECT_EQ(t[0].corpo[5], (std::vector<std::string>{"11", "12,50", Due(ValoreNodoFixture(0, 0, 0, 10, false)),
                                                       Due(ValoreNodoFixture(0, 0, 1, 10, false)),
                                                       Due(ValoreNodoFixture(0, 0, 2, 10, false)), "12", "13,75", " ",
                                                       " ", " "}));
    // Node 13 is the foot at 15,00 with blank values; 14 is padding.
    EXPECT_EQ(t[0].corpo[6], (std::vector<std::string>{"13", "15,00", " ", " ", " ", "14", " ", " ", " ", " "}));

    // No element at all (a damaged file) counts as one.
    p->opzPalo.nElementi = 0;
    auto u = TabelleCon(Azioni(*p), TestataAzioni);
    ASSERT_EQ(u.size(), 8u);
    EXPECT_EQ(Numeri(u[0], 2), (std::vector<std::vector<std::string>>{{"1", "2"}}));
    EXPECT_EQ(u[0].corpo[0][6], "15,00");
}

// Both cases still yield two headings each for actions and displacements, but no table and no
// combination sub-heading.
TEST_F(RelazionePaloNodiTest, NoPileOrNoCombinationGivesHeadingsAndLegendsOnly) {
    for (int caso : {0, 1}) {
        SCOPED_TRACE(caso == 0 ? "nessun palo" : "nessuna combinazione");
        auto p = ProgettoPaliRelazione();
        if (caso == 0) {
            // The count and the container are cleared together so that they agree.
            p->datiProgetto.nPali = 0;
            p->risultati.pali.clear();
        } else {
            p->datiProgetto.nCombinazioniCalcolo = 0;
            p->combinazioniCalcolo.clear();
        }
        std::string rtf = Azioni(*p);
        EXPECT_EQ(titoli.size(), 2u);
        EXPECT_TRUE(Tabelle(rtf).empty());
        EXPECT_EQ(rtf.find("{\\ul Combinazione"), std::string::npos);
        rtf = Spostamenti(*p);
        EXPECT_EQ(titoli.size(), 2u);
        EXPECT_TRUE(Tabelle(rtf).empty());
        // The curve headings and their legend are written even with no pile or combination.
        rtf = Curve(*p);
        EXPECT_EQ(titoli, (std::vector<std::string>{"Diagramma Carico-Cedimento verticale",
                                                    "Diagramma Carico-Cedimento orizzontale"}));
        EXPECT_TRUE(Tabelle(rtf).empty());
        EXPECT_NE(rtf.find("\\par w\\tab Cedimento del palo espresso in [cm]"), std::string::npos);
    }
}

// The expectations tie three polls to three service tables. The limit heading is never reached.
TEST_F(RelazionePaloNodiTest, StopWindowIsAskedBetweenNodeTables) {
    ScriptedStopSink stop;
    stop.stopAt = 3;
    auto p = ProgettoPaliRelazione();
    const std::string rtf = Azioni(*p);
    EXPECT_EQ(stop.polls, 3);
    EXPECT_EQ(TabelleCon(rtf, TestataAzioni).size(), 3u);
    EXPECT_EQ(titoli, (std::vector<std::string>{"Sollecitazioni in esercizio"}));

    // The whole report is then abandoned.
    ScriptedStopSink secondo;
    // The limit is high enough for the whole report to finish, so that its poll count can be
    // measured.
    secondo.stopAt = 1000;
    auto q = ProgettoPaliRelazione();
    Generata g = Genera<RelazionePaloZORQ>(*q, dir / "intera.rtf");
    ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
    const int polls = secondo.polls;
    ScriptedStopSink terzo;
    // Stopping ten polls before the end lies, per the comment, within the node tables, and must
    // mark the whole report as interrupted.
    terzo.stopAt = polls - 10;  // inside the node tables
    Generata h = Genera<RelazionePaloZORQ>(*q, dir / "fermata.rtf");
    EXPECT_EQ(h.esito.esito, EsitoRelazione::Interrotta);
}

TEST_F(RelazionePaloNodiTest, LoadSettlementCurvesOfTheFirstPile) {
    // Seven vertical points at four per row give two rows, the second padded with 8. The five
    // horizontal points leave 6 to 8 blank.
    auto p = ProgettoPaliRelazione();  // first pile: 7 vertical, 5 horizontal points
    const std::string rtf = Curve(*p);
    EXPECT_EQ(titoli, (std::vector<std::string>{"Diagramma Carico-Cedimento verticale",
                                                "Diagramma Carico-Cedimento orizzontale"}));
    auto v = TabelleCon(rtf, TestataVerticale);
    auto o = TabelleCon(rtf, TestataOrizzontale);
    ASSERT_EQ(v.size(), 1u);
    ASSERT_EQ(o.size(), 1u);
    const std::string f = UnitLabel(FORZA1), l = UnitLabel(LUNG2);
    EXPECT_EQ(v[0].righe[1], (std::vector<std::string>{" ", f, l, " ", f, l, " ", f, l, " ", f, l}));
    EXPECT_EQ(v[0].lettere[2], "CRRCRRCRRCRR");
    ASSERT_EQ(v[0].corpo.size(), 2u);
    // Loads are shown without decimals and settlements with three, e.g. 0,125 for point 2.
    EXPECT_EQ(v[0].corpo[0], (std::vector<std::string>{"1", "0", "0,000", "2", "1000", "0,125", "3", "2000", "0,250",
                                                       "4", "3000", "0,375"}));
    EXPECT_EQ(v[0].corpo[1], (std::vector<std::string>{"5", "4000", "0,500", "6", "5000", "0,625", "7", "6000", "0,750",
                                                       "8", " ", " "}));
    ASSERT_EQ(o[0].corpo.size(), 2u);
    EXPECT_EQ(o[0].corpo[1], (std::vector<std::string>{"5", "2000", "1,000", "6", " ", " ", "7", " ", " ", "8", " ", " "}));
    // Column widths are 8, 18 and 15 mm, repeated four times.
    EXPECT_NE(rtf.find("\\cellx9304"), std::string::npos);  // 8, 18, 15 mm four times
    EXPECT_NE(rtf.find("\\par {\\i Simbologia adottata}{" + OpzFormato.stili[15].codice +
                       "\\par N\\tab Carico sul palo espressa in " + f +
                       "\\par u\\tab Cedimento del palo espresso in " + l + "}\\par\\par"),
              std::string::npos);

    // A curve without points: header and units only.
    p->risultati.pali[0]->risultatiTerreno[0].curvaVerticale.clear();
    v = TabelleCon(Curve(*p, true), TestataVerticale);
    // English headings come from Curve's English flag.
    EXPECT_EQ(titoli, (std::vector<std::string>{"Load-vertical settlement diagram", "Load-Horizontal settlement diagram"}));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].righe.size(), 2u);
    EXPECT_TRUE(v[0].corpo.empty());
}

}  // namespace
