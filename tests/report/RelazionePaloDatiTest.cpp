// The pile report's data chapters: pile geometry, materials and properties,
// soils, water table, stratigraphy and CPT test.
#include <gtest/gtest.h>

#include "CapitoloFixture.h"
#include "model/ConcreteClasses.h"

namespace {

using Righe = std::vector<std::vector<std::string>>;
using Cells = std::vector<std::string>;

// Fixture with a fresh project per test; each test sets only the fields its chapter reads.
class RelazionePaloDatiTest : public CapitoloTest {
protected:
    void SetUp() override {
        CapitoloTest::SetUp();
        p = NuovoProgetto();
    }
    std::unique_ptr<Progetto> p;
};

// ---- geometry ----

TEST_F(RelazionePaloDatiTest, ConstantPileTableAndLegendFollowTheDisplayUnits) {
    // The braces in the name check escaping in the table cell, which shows "P1 \\{a\\}".
    p->palo.nome.Set("P1 {a}");
    p->palo.diametro = 60;
    p->palo.lunghezza = 15;
    // posizione is printed as X and Y in metres, 2,50 and -1,25.
    p->palo.posizione = {2.5, -1.25};
    // rastremato 0 is the constant shape: "(C)" in the Frm column and one diameter column D.
    p->palo.rastremato = 0;

    const std::string rtf = Palo(*p, false, [](RelazionePaloZORQ& r) { r.WriteGeometriaPalo(); });
    // The chapter opens with a tab-stop group, and the table follows inside it.
    EXPECT_EQ(rtf.substr(0, 13), "{\\tql\\tx1418 ");
    const auto righe = RigheTabelle(rtf);
    // Header row, unit row and the single pile row.
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0].celle, (Cells{"Descr", "Frm", "X", "Y", "D", "L"}));
    EXPECT_EQ(righe[1].celle, (Cells{" ", " ", "[m]", "[m]", "[cm]", "[m]"}));
    EXPECT_EQ(righe[2].celle, (Cells{"P1 \\{a\\}", "(C)", "2,50", "-1,25", "60,00", "15,00"}));
    EXPECT_TRUE(Contiene(rtf, "\\par {\\i D}\\tab Diametro del palo espresso in [cm]\\par {\\i L}"));
    EXPECT_FALSE(Contiene(rtf, "Dmax"));
    // The legend is closed before the tab-stop group is closed.
    EXPECT_TRUE(Contiene(rtf, "espressa in [m]}\\par \\par }\\par "));  // legend closed, then the tab stops
    EXPECT_TRUE(Contiene(rtf, "\\cellx3969") && Contiene(rtf, "\\cellx8224"));

    // Millimetres for L2 change the diameter and its label only.
    DisplayUnitIndex[DU_L2] = 2;
    const std::string mm = Palo(*p, true, [](RelazionePaloZORQ& r) { r.WriteGeometriaPalo(); });
    const auto r2 = RigheTabelle(mm);
    ASSERT_EQ(r2.size(), 3u);
    EXPECT_EQ(r2[1].celle, (Cells{" ", " ", "[m]", "[m]", "[mm]", "[m]"}));
    EXPECT_EQ(r2[2].celle, (Cells{"P1 \\{a\\}", "(C)", "2,50", "-1,25", "600,0", "15,00"}));
    EXPECT_TRUE(Contiene(mm, "{\\i Adopted simbols}{\\f17\\cf17\\qj\\fs12\\par\\par {\\i Descr}"));
    EXPECT_TRUE(Contiene(mm, "\\par {\\i D}\\tab Pile diameter in [mm]\\par {\\i L}\\tab Pile length in [m]}\\par\\par }"));
}

TEST_F(RelazionePaloDatiTest, TaperedPileHasSevenColumnsAndTwoDiameters) {
    // rastremato 1 is the tapered shape: "(R)", with Dmax and Dmin from diametroTesta and
    // diametroBase, which makes seven columns.
    p->palo.rastremato = 1;
    p->palo.diametroTesta = 80;
    p->palo.diametroBase = 40;
    const std::string rtf = Palo(*p, false, [](RelazionePaloZORQ& r) { r.WriteGeometriaPalo(); });
    const auto righe = RigheTabelle(rtf);
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0].celle, (Cells{"Descr", "Frm", "X", "Y", "Dmax", "Dmin", "L"}));
    EXPECT_EQ(righe[2].celle[1], "(R)");
    EXPECT_EQ(righe[2].celle[4], "80,00");
    EXPECT_EQ(righe[2].celle[5], "40,00");
    EXPECT_TRUE(Contiene(rtf, "\\par {\\i Dmax}\\tab Diametro del palo in testa espresso in [cm]"
                              "\\par {\\i Dmin}\\tab Diametro del palo alla punta espresso in [cm]"));
    EXPECT_FALSE(Contiene(rtf, "{\\i D}\\tab"));

    // Neither shape: no diameter line, no table.
    p->palo.rastremato = 3;
    const std::string altro = Palo(*p, false, [](RelazionePaloZORQ& r) { r.WriteGeometriaPalo(); });
    EXPECT_TRUE(RigheTabelle(altro).empty());
    EXPECT_FALSE(Contiene(altro, "Diametro"));
}

// ---- materials ----

TEST_F(RelazionePaloDatiTest, MaterialStrengthLabelAndSafetyCoefficientsByCodeAndLanguage) {
    // One case per code, material and existing-pile setting. presente must appear, assente must
    // not, and coefficienti counts the safety-coefficient lines in the case's language.
    struct Caso {
        int normativa, materiale, esistente;
        bool english;
        const char* presente;
        const char* assente;
        int coefficienti;  // lines of the safety coefficients
    };
    // Code 0 prints no safety coefficients. For concrete, codes 0 and 1 use R_bk and later codes
    // use R_ck. An existing pile under code 4 reads f_cm in Italian but keeps R_ck in English.
    const Caso casi[] = {
        {0, 0, 0, false, "\\par Resistenza caratteristica a compressione R{\\sub bk}\\tab ", "Coefficienti di sicurezza", 0},
        {1, 0, 0, false, "a compressione R{\\sub bk}\\tab ", "f{\\sub cm}", 5},
        {2, 0, 0, false, "a compressione R{\\sub ck}\\tab ", "Tensione media", 5},
        {4, 0, 0, true, "\\par Characteristic compressive strength R{\\sub ck}\\tab ", "Modulo", 5},
        {4, 0, 1, false, "\\par Tensione caratteristica media f{\\sub cm}\\tab ", "R{\\sub ck}", 5},
        {4, 0, 1, true, "\\par Characteristic compressive strength R{\\sub ck}\\tab ", "f{\\sub cm}", 5},
        {4, 1, 0, false, "\\par Modulo elastico\\tab ", "Calcestruzzo", 2},
        {4, 1, 0, true, "\\par {\\i Reinforcement}\\par Type\\tab ", "Concrete}", 5},
        {4, 2, 0, false, "\\par {\\i Materiale generico}\\par Peso specifico\\tab ", "Acciaio}", 1},
        {4, 2, 0, true, "\\par Characteristic yield stress \\tab ", "Reinforcement}", 5},
    };
    // The Italian and English labels of each coefficient alternate, so the count loop steps by 2,
    // starting at index 0 for Italian or 1 for English; there are five labels per language.
    const char* righeCoeff[] = {"\\par Coefficiente di sicurezza calcestruzzo\\tab ", "\\par Concrete safety coefficient\\tab ",
                                "cubica a cilindrica\\tab ", "cubic strength to cylindrical) \\tab ",
                                "lungo periodo\\tab ", "long-life loading \\tab ",
                                "\\par Coefficiente di sicurezza acciaio\\tab ", "Reinforcement safety coefficient \\tab ",
                                "\\par Coefficiente di sicurezza sezione\\tab ", "\\par Section safety coefficient \\tab "};
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << "codice " << c.normativa << " materiale " << c.materiale << " esistente "
                                          << c.esistente << (c.english ? " inglese" : ""));
        p->datiProgetto.normativa = c.normativa;
        p->datiProgetto.tipoMaterialePalo = c.materiale;
        p->palo.esistente = c.esistente;
        const std::string rtf = Palo(*p, c.english, [](RelazionePaloZORQ& r) { r.WriteMaterialiPalo(); });
        EXPECT_TRUE(Contiene(rtf, c.presente)) << rtf;
        EXPECT_FALSE(Contiene(rtf, c.assente)) << rtf;
        int n = 0;
        // For example, the Italian reinforcement case under code 4 expects 2 of the five Italian
        // labels, and the Italian generic-material case expects 1.
        for (size_t i = c.english ? 1 : 0; i < std::size(righeCoeff); i += 2) n += Contiene(rtf, righeCoeff[i]) ? 1 : 0;
        EXPECT_EQ(n, c.coefficienti);
    }
}

// classeCls 5 prints "C25/30" and tipoAcciaio 11 prints "B450C". rck 300 prints with the comma
// separator, while gammaC and sicurezzaSezione print with a dot, "1.50" and "1.25".
TEST_F(RelazionePaloDatiTest, MaterialLinesOfAReinforcedConcretePile) {
    p->datiProgetto.normativa = 4;
    p->datiProgetto.tipoMaterialePalo = 0;
    p->datiProgetto.classeCls = 5;
    p->materiali[0].rck = 300;
    p->materiali[0].tipoAcciaio = 11;
    p->opzSlu.gammaC = 1.5;
    p->opzSlu.sicurezzaSezione = 1.25;
    const std::string rtf = Palo(*p, false, [](RelazionePaloZORQ& r) { r.WriteMaterialiPalo(); });
    EXPECT_TRUE(Contiene(rtf, "{\\tql\\tx4536\\tql\\tx6237 {\\i Calcestruzzo}\\par Tipo\\tab C25/30"
                              "\\par Resistenza caratteristica a compressione R{\\sub ck}\\tab 300,00\\tab [kg/cmq]"));
    EXPECT_TRUE(Contiene(rtf, "\\par {\\i Acciaio}\\par Tipo\\tab B450C\\par Tensione caratteristica di snervamento"));
    EXPECT_TRUE(Contiene(rtf, "\\par }\\par \\par\\par {\\ul Coefficienti di sicurezza sui materiali}\\par {\\tql\\tx5670 "
                              "\\par Coefficiente di sicurezza calcestruzzo\\tab 1.50"));
    EXPECT_TRUE(Contiene(rtf, "\\par \\par Coefficiente di sicurezza sezione\\tab 1.25\\par }\\par "));
}

// Indices beyond either end of the concrete class table or the steel table print "--" in place of
// the type.
TEST_F(RelazionePaloDatiTest, ClassOrSteelOutsideTheirTablesPrintDashes) {
    p->datiProgetto.tipoMaterialePalo = 0;
    p->datiProgetto.classeCls = 40;
    p->materiali[0].tipoAcciaio = 17;
    std::string rtf = Palo(*p, false, [](RelazionePaloZORQ& r) { r.WriteMaterialiPalo(); });
    EXPECT_TRUE(Contiene(rtf, "\\par Tipo\\tab --\\par Resistenza"));
    EXPECT_TRUE(Contiene(rtf, "\\par {\\i Acciaio}\\par Tipo\\tab --\\par "));
    p->datiProgetto.classeCls = -1;
    p->datiProgetto.tipoMaterialePalo = 1;
    p->materiali[0].tipoAcciaio = -3;
    rtf = Palo(*p, true, [](RelazionePaloZORQ& r) { r.WriteMaterialiPalo(); });
    EXPECT_TRUE(Contiene(rtf, "\\par {\\i Reinforcement}\\par Type\\tab --\\par "));
    // Inside the tables: the class names of the model, the steel the user named (escaped).
    EXPECT_EQ(classiCalcestruzzo.front(), "Rck 250");
    EXPECT_EQ(classiCalcestruzzo.back(), "C90/105");
    // Steel index 2 reads its name from acciai.tabelle[1][2], the entry set here with braces that
    // must come out escaped.
    p->materiali[0].tipoAcciaio = 2;
    p->acciai.tabelle[1][2].nome.Set("S{x}");
    rtf = Palo(*p, false, [](RelazionePaloZORQ& r) { r.WriteMaterialiPalo(); });
    EXPECT_TRUE(Contiene(rtf, "\\par {\\i Acciaio}\\par Tipo\\tab S\\{x\\}\\par "));
}

TEST_F(RelazionePaloDatiTest, PilePropertiesListTheValuesOfTheirTables) {
    // Each option is an index into a list of labels. The English text checks one line per option,
    // in the order geometry, reinforcement, top constraint, pile type and bearing.
    p->opzTipoPalo.geometria = 1;
    p->opzTipoPalo.armatura = 3;
    p->opzTipoPalo.vincoloTesta = 2;
    p->opzTipoPalo.tipologia = 1;
    p->opzTipoPalo.portanza = 3;
    // The comparison skips the leading "\\par {" and then matches the heading with its bookmark
    // and the whole list.
    EXPECT_EQ(Palo(*p, true, [](RelazionePaloZORQ& r) { r.WriteCaratteristichePali(); })
                  .substr(std::string("\\par {").size()),
              "\\s3\\f3\\cf3\\qj\\fs20\\ul {\\*\\bkmkstart _Toc1}Pile properties{\\*\\bkmkend _Toc1}\\par }\\par {\\tql\\tx2268 "
                  "\\par Piles in reinforced concrete\\par Tubular reinforcement\\par Type of constraint at the pile "
                  "top FIXED\\par Pile type DRIVEN\\par Contribution both of lateral bearing capacity and base bearing "
                  "capacity\\par }\\par ");
    // The options are reset to their defaults before the second case, so no earlier option carries
    // over.
    p->opzTipoPalo = {};
    p->opzTipoPalo.geometria = 7;
    p->opzTipoPalo.armatura = 0;
    p->opzTipoPalo.vincoloTesta = 1;
    p->opzTipoPalo.tipologia = 0;
    // geometria 7, armatura 0 and portanza -1 print no line; only the constraint and pile type
    // lines remain.
    p->opzTipoPalo.portanza = -1;
    const std::string it = Palo(*p, false, [](RelazionePaloZORQ& r) { r.WriteCaratteristichePali(); });
    EXPECT_TRUE(Contiene(it, "{\\tql\\tx2268 \\par Vincolo in testa di tipo CERNIERA\\par Tipo di palo TRIVELLATO\\par }"));
}

// ---- soils ----

TEST_F(RelazionePaloDatiTest, SoilTablesOfTheGeneralMethods) {
    // Under method 1 the tables hold weights, friction angles and cohesions. The soil has distinct
    // drained, undrained, minimum and average values, so each printed set can be told apart.
    p->opzPalo.metodoVerticale = 1;
    TERRENOBASE& t = p->terreni[0];
    t.nome.Set("Limo #1");
    t.peso = 1800;
    t.pesoSaturo = 2000;
    t.phi = 28;
    t.delta = 20;
    t.coesione = 0.1;
    t.adesione = 0.05;
    t.phiU = 2;
    t.deltaU = 1;
    t.cu = 0.5;
    t.au = 0.25;
    t.phiMin = 26;
    t.phiUMin = 1.5;
    t.phiMed = 27;
    t.phiUMed = 1.75;
    struct Caso {
        int normativa, analisi;
        bool english;
        size_t tabelle;
        Cells riga;
    };
    // analisi 0 prints the drained set (phi 28, c 0.100) and 1 the undrained set (phiU 2, cu
    // 0.500). Codes 2 and up add tables of minimum and average values, three tables in all.
    const Caso casi[] = {
        {0, 0, false, 1, {"Limo #1", "1800,0", "2000,0", "28,00", "20,00", "0,100", "0,050"}},
        {1, 1, true, 1, {"Limo #1", "1800,0", "2000,0", "2,00", "1,00", "0,500", "0,250"}},
        {2, 0, false, 3, {"Limo #1", "1800,0", "2000,0", "28,00", "20,00", "0,100", "0,050"}},
        {4, 1, true, 3, {"Limo #1", "1800,0", "2000,0", "2,00", "1,00", "0,500", "0,250"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << "codice " << c.normativa << " analisi " << c.analisi);
        p->datiProgetto.normativa = c.normativa;
        p->condizioneAnalisi.condizione = c.analisi;
        const std::string rtf = Palo(*p, c.english, [](RelazionePaloZORQ& r) { r.WriteTerreni(); });
        const auto righe = RigheTabelle(rtf);
        // Each table has a header, a unit row and the single soil row.
        ASSERT_EQ(righe.size(), 3 * c.tabelle);
        // Undrained values stand under the same headers as the drained ones.
        EXPECT_EQ(righe[0].celle, (Cells{"Descrizione", "{\\f1 g}", "{\\f1 g}{\\sub sat}", "{\\f1 f}", "{\\f1 d}", "c", "ca"}));
        EXPECT_EQ(righe[1].celle, (Cells{" ", "[kg/mc]", "[kg/mc]", "[\xB0]", "[\xB0]", "[kg/cmq]", "[kg/cmq]"}));
        EXPECT_EQ(righe[2].celle, c.riga);
        const bool ntc = c.normativa >= 2;
        EXPECT_EQ(Contiene(rtf, c.english ? "\\par {\\b Characteristic parameters}\\par " : "\\par {\\b Parametri caratteristici}\\par "), ntc);
        // The legend line for the minimum and average angles appears only from code 2 on.
        EXPECT_EQ(Contiene(rtf, "{\\sub min}, {\\f1 f}{\\sub med}}\\tab "), ntc);
        if (ntc) {
            // Rows 3 to 5 are the minimum table and rows 6 to 8 the average one. Their headers
            // carry the min and med subscripts, and their values follow the analysis type, e.g.
            // 26,00 drained and 1,50 undrained.
            EXPECT_EQ(righe[3].celle[1], "{\\f1 f}{\\sub min}");
            EXPECT_EQ(righe[5].celle[1], c.analisi ? "1,50" : "26,00");
            EXPECT_EQ(righe[6].celle[4], "ca{\\sub med}");
            EXPECT_EQ(righe[8].celle[1], c.analisi ? "1,75" : "27,00");
            EXPECT_TRUE(Contiene(rtf, c.english ? "\\par {\\b Average parameters}\\par " : "\\par {\\b Parametri medi}\\par "));
        }
        EXPECT_FALSE(Contiene(rtf, "Bustamante"));
    }
    // An undefined analysis type takes the undrained set here.
    p->datiProgetto.normativa = 0;
    p->condizioneAnalisi.condizione = -1;
    const auto righe = RigheTabelle(Palo(*p, false, [](RelazionePaloZORQ& r) { r.WriteTerreni(); }));
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[2].celle[3], "2,00");
}

TEST_F(RelazionePaloDatiTest, BustamanteDoixSoilsAndTheirClasses) {
    // Under method 7, fs and alpha replace the friction and cohesion columns; under code 4 there
    // are also minimum and average fs tables.
    p->opzPalo.metodoVerticale = 7;
    p->datiProgetto.normativa = 4;
    p->terreni.Clear();
    for (int i = 0; i < 4; ++i) {
        TERRENOBASE t;
        t.nome.Set("T" + std::to_string(i + 1));
        // fsBDCaratteristico = 0.5 + i runs from 0,5000 for T1 to 3,5000 for T4, printed with four
        // decimals.
        t.fsBDCaratteristico = 0.5 + i;
        t.fsBDMinimo = 0.25;
        t.fsBDMedio = 0.375;
        t.bdCaratteristico.alpha = 1.2;
        t.plimCaratteristico = 10;
        p->terreni.Add(t);
    }
    // T2 and T4 get both a class and an injection type, and only they enter the class table; T3 is
    // left out.
    p->terreni[1].tipoTerrenoBD = 3;
    p->terreni[1].tipoIniezione = 0;
    p->terreni[3].tipoTerrenoBD = 12;
    p->terreni[3].tipoIniezione = 1;
    p->terreni[2].tipoTerrenoBD = 5;  // no injection: not classified

    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "inglese" : "italiano");
        const std::string rtf = Palo(*p, english, [](RelazionePaloZORQ& r) { r.WriteTerreni(); });
        const auto righe = RigheTabelle(rtf);
        // Three parameter tables of header, units and four soils give 18 rows. The class table
        // adds a header, units and the two classified soils, for 22.
        ASSERT_EQ(righe.size(), 22u);
        EXPECT_EQ(righe[0].celle, (Cells{"Descrizione", "{\\f1 g}", "{\\f1 g}{\\sub sat}", "fs", "{\\f1 a}"}));
        EXPECT_EQ(righe[1].celle, (Cells{" ", "[kg/mc]", "[kg/mc]", "[kg/cmq]", " "}));
        EXPECT_EQ(righe[2].celle[3], "0,5000");
        EXPECT_EQ(righe[2].celle[4], "1,20");
        EXPECT_EQ(righe[6].celle, (Cells{"Descrizione", "fs{\\sub min}"}));
        EXPECT_EQ(righe[8].celle, (Cells{"T1", "0,2500"}));
        EXPECT_EQ(righe[12].celle, (Cells{"Descrizione", "fs{\\sub med}"}));
        EXPECT_EQ(righe[14].celle, (Cells{"T1", "0,3750"}));
        // The classes, numbered by the soil's place in the list.
        EXPECT_EQ(righe[18].celle[1], english ? "Description" : "Descrizione");
        EXPECT_EQ(righe[19].celle, (Cells{" ", " ", " ", " ", "[kg/cmq]", "[kg/cmq]", "[kg/cmq]"}));
        // A class row holds the soil's 1-based list position, name, class, injection label (short
        // in English, with a description in Italian), plim as 10,0000 and two zeros.
        EXPECT_EQ(righe[20].celle, (english ? Cells{"2", "T2", "Coarse sand", "IRS", "10,0000", "0,0000", "0,0000"}
                                           : Cells{"2", "T2", "Sabbia grossolana", "IRS - Iniezione ripetuta e selettiva",
                                                   "10,0000", "0,0000", "0,0000"}));
        EXPECT_EQ(righe[21].celle, (english ? Cells{"4", "T4", "Rock altered or fractured", "IGU", "10,0000", "0,0000", "0,0000"}
                                           : Cells{"4", "T4", "Roccia alterata o fratturata", "IGU - Iniezione globale unica",
                                                   "10,0000", "0,0000", "0,0000"}));
        EXPECT_TRUE(Contiene(rtf, english ? "\\par {\\b Characteristic parameters}\\par \\trowd"
                                          : "\\par {\\b Parametri caratteristici}\\par \\trowd"));
        EXPECT_TRUE(Contiene(rtf, "Bustamante-Doix"));
    }
    // A class or injection the tables do not hold prints "--"; without a
    // classified soil neither heading nor table.
    p->terreni[1].tipoTerrenoBD = 13;
    p->terreni[3].tipoIniezione = 2;
    auto righe = Corpo(RigheTabelle(Palo(*p, false, [](RelazionePaloZORQ& r) { r.WriteTerreni(); })));
    EXPECT_EQ(righe[righe.size() - 2][2], "--");
    EXPECT_EQ(righe.back()[3], "--");
    // With no soil classified, the class heading and table disappear, leaving the 18 rows of the
    // three parameter tables.
    p->terreni[1].tipoIniezione = -1;
    p->terreni[3].tipoTerrenoBD = -1;
    const std::string senza = Palo(*p, false, [](RelazionePaloZORQ& r) { r.WriteTerreni(); });
    EXPECT_FALSE(Contiene(senza, "metodo di Bustamante-Doix"));
    EXPECT_EQ(RigheTabelle(senza).size(), 18u);
}

// ---- stratigraphy ----

class StratigrafiaTest : public RelazionePaloDatiTest {
protected:
    // Two strata on soil 0 with the same parameters, except that the second points to soil 9,
    // which the list does not hold. Every column gets the depths -2.26 and -7.5.
    void SetUp() override {
        RelazionePaloDatiTest::SetUp();
        p->strati.Clear();
        for (int i = 0; i < 2; ++i) {
            STRATO s;
            s.terreno = 0;
            s.winkler = 2.5;
            s.coeffSpinta = 0.45;
            s.sbulbatura = 1.1;
            s.nspt = 17;
            s.kc = 0.35;
            s.adesione = 0.8;
            s.tauLimite = 1.2;
            p->strati.Add(s);
        }
        p->strati[1].terreno = 9;  // no such soil
        for (auto& c : p->colonne) c.quote = {-2.26, -7.5};
        p->terreni[0].nome.Set("Sabbia");
    }
    // Writes only the stratigraphy chapter, in Italian unless English is asked for.
    std::string Scrivi(bool english = false) {
        return Palo(*p, english, [](RelazionePaloZORQ& r) { r.WriteStratigrafia(); });
    }
};

// Each axial method adds its own columns after Kw: 3 adds Ks and alpha, 6 adds Nspt, 7 adds alpha,
// and 8 adds kc, alpha LCPC and limit tau plus a CPT section; -1 adds none.
TEST_F(StratigrafiaTest, ColumnsByAxialMethod) {
    struct Caso {
        int metodo;
        Cells testata;
        Cells unita;
        Cells prima;
    };
    const Caso casi[] = {
        {-1, {"n\xB0", "Z1", "Z2", "Z3", "Terreno", "Kw"}, {" ", "[m]", "[m]", "[m]", " ", "[kg/cmq/cm]"},
         {"1", "-2,26", "-2,26", "-2,26", "Sabbia", "2.50"}},
        {3, {"n\xB0", "Z1", "Z2", "Z3", "Terreno", "Kw", "Ks", "{\\f1 a}"}, {" ", "[m]", "[m]", "[m]", " ", "[kg/cmq/cm]", " ", " "},
         {"1", "-2,3", "-2,3", "-2,3", "Sabbia", "2.50", "0.45", "1.10"}},
        {6, {"n\xB0", "Z1", "Z2", "Z3", "Terreno", "Kw", "Nspt"}, {" ", "[m]", "[m]", "[m]", " ", "[kg/cmq/cm]", " "},
         {"1", "-2,3", "-2,3", "-2,3", "Sabbia", "2.50", "17"}},
        {7, {"n\xB0", "Z1", "Z2", "Z3", "Terreno", "Kw", "{\\f1 a}"}, {" ", "[m]", "[m]", "[m]", " ", "[kg/cmq/cm]", " "},
         {"1", "-2,3", "-2,3", "-2,3", "Sabbia", "2.50", "1.10"}},
        {8,
         {"n\xB0", "Z1", "Z2", "Z3", "Terreno", "Kw", "kc", "{\\f1 a}{\\sub LCPC}", "{\\f1 t}{\\sub l}"},
         {" ", "[m]", "[m]", "[m]", " ", "[kg/cmq/cm]", " ", " ", "[kg/cmq]"},
         {"1", "-2,3", "-2,3", "-2,3", "Sabbia", "2.50", "0.35", "0.80", "1,20"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << "metodo " << c.metodo);
        p->opzPalo.metodoVerticale = c.metodo;
        const std::string rtf = Scrivi();
        const auto righe = RigheTabelle(rtf);
        ASSERT_GE(righe.size(), 4u);
        EXPECT_EQ(righe[0].celle, c.testata);
        EXPECT_EQ(righe[1].celle, c.unita);
        EXPECT_EQ(righe[2].celle, c.prima);
        // The soil of the second stratum is not in the list.
        EXPECT_EQ(righe[3].celle[4], "--");
        // Depths print with two decimals under method -1 and with one under the other methods:
        // -2,26 against -2,3.
        EXPECT_EQ(righe[3].celle[1], c.metodo == -1 ? "-7,50" : "-7,5");
        EXPECT_EQ(Contiene(rtf, "Descrizione prova CPT"), c.metodo == 8);
    }
    // Other methods: the legend without a table.
    p->opzPalo.metodoVerticale = 9;
    EXPECT_TRUE(RigheTabelle(Scrivi()).empty());
}

TEST_F(StratigrafiaTest, WinklerConstantIsPrintedAsHeldInAnyUnits) {
    p->opzPalo.metodoVerticale = -1;
    // With these units the first depth -2.26 m prints as -2260, while the Winkler constant keeps
    // its kg/cmq/cm label and prints 2.50 whatever the units.
    DisplayUnitIndex = {2, 0, 0, 2, 2, 7, 7, 1};
    SetDecimalSeparator(".");
    const auto righe = RigheTabelle(Scrivi(true));
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[1].celle[5], "[kg/cmq/cm]");
    EXPECT_EQ(righe[2].celle[5], "2.50");
    EXPECT_EQ(righe[2].celle[1], "-2260");
}

TEST_F(StratigrafiaTest, WaterTableLinesComeBeforeTheHeading) {
    p->opzPalo.metodoVerticale = 0;
    p->datiProgetto.falda = 1;
    p->falda.profondita = 3.25;
    const std::string it = Scrivi();
    // With falda 1, the water-table block with depth 3,25 [m] comes before the "{\\s3" heading in
    // both languages.
    EXPECT_EQ(it.substr(0, it.find("{\\s3")), "\\par\\par {\\ul Falda}\\par Profondit\xE0 dal piano di posa\\tab 3,25\\tab [m]\\par\\par ");
    const std::string en = Scrivi(true);
    EXPECT_EQ(en.substr(0, en.find("{\\s3")), "\\par\\par {\\ul Ground-water}\\par Foundation level depth \\tab 3,25\\tab [m]\\par\\par ");
    EXPECT_TRUE(Contiene(en, "Stratigraphy description{\\*\\bkmkend _Toc1}\\par }\\par {\\i Adopted simbols}{"));
    EXPECT_TRUE(Contiene(en, "\\par {\\i Kw}\\tab Winkler constant in Kg/cm{\\super 2}/cm\\par {\\i Ks}\\tab Thrust coefficient"));
    // The literal is split after "\\xB0" so that the hex escape does not swallow the digit "1"
    // that follows.
    EXPECT_TRUE(Contiene(en, "survey point n\xB0" "1 in [m]"));
    // With falda 0 the chapter begins directly with the heading group.
    p->datiProgetto.falda = 0;
    const std::string senza = Scrivi();
    EXPECT_EQ(senza.substr(0, 6), "\\par {");
    EXPECT_FALSE(Contiene(senza, "Falda"));
}

TEST_F(StratigrafiaTest, CptReadingsAreNumberedFromOne) {
    p->opzPalo.metodoVerticale = 8;
    // Three readings at 0.5, 1.0 and 1.5 m, with qc from 40 to 42.
    for (int i = 0; i < 3; ++i) {
        PROVACPT c;
        c.quota = 0.5 * (i + 1);
        c.qc = 40 + i;
        p->cpt.Add(c);
    }
    for (bool english : {false, true}) {
        const std::string rtf = Scrivi(english);
        // The text is cut at the CPT heading so the stratigraphy table is not counted. Header,
        // units and three readings give 5 rows, numbered 1 to 3.
        const std::string cpt = rtf.substr(rtf.find(english ? "CPT test" : "Descrizione prova CPT"));
        const auto righe = RigheTabelle(cpt);
        ASSERT_EQ(righe.size(), 5u);
        EXPECT_EQ(righe[0].celle, (Cells{"n\xB0", "Z{\\sub i}", "q{\\sub c}"}));
        EXPECT_EQ(righe[1].celle, (Cells{" ", "[m]", "[kg/cmq]"}));
        EXPECT_EQ(Corpo(righe), (Righe{{"1", "0,50", "40,00"}, {"2", "1,00", "41,00"}, {"3", "1,50", "42,00"}}));
        EXPECT_TRUE(Contiene(cpt, english ? "\\par q{\\sub c}\\tab base resistance in [kg/cmq]}\\par \\par "
                                          : "\\par q{\\sub c}\\tab resistenza alla punta espressa in [kg/cmq]}\\par\\par "));
    }
}

}  // namespace
