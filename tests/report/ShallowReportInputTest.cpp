// The input chapters of the shallow-foundation and embankment report:
// geometry, soils and deformability, stratigraphy, load conditions and
// combinations, calculation options. Each chapter is written on its own into
// a report and read back: its table rows cell by cell and its raw RTF.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "RelazioneFixture.h"
#include "core/Cp1252.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "model/ShallowResults.h"
#include "support/FakeSinks.h"
#include "support/LibreOffice.h"
#include "support/ShallowReportFixtures.h"

namespace {

using Tabella = std::vector<std::string>;  // rows, cells joined by "#"

// One chapter read back from its own report file. rtf is the text after the document frame,
// converted from Windows-1252. tabelle is parsed from it, and titoli is copied from the generator.
struct Capitolo {
    std::string rtf;  // the body after the document frame, in UTF-8
    std::vector<Tabella> tabelle;
    std::vector<Titolo> titoli;

    bool Ha(const std::string& s) const { return rtf.find(s) != std::string::npos; }
    // Every row of every table, in order.
    std::vector<std::string> Righe() const {
        // Concatenates the tables in order. Tests use it when the rows of interest may lie in any
        // table.
        std::vector<std::string> v;
        for (const Tabella& t : tabelle) v.insert(v.end(), t.begin(), t.end());
        return v;
    }
};

// The text of a cell: what follows the alignment code written just before it.
std::string TestoCella(const std::string& pezzo) {
    // Only "\q" followed by l, c, r or j and then a space counts as an alignment code, and the
    // last one in the piece wins. For example, "\pard\intbl\qc [m]" gives "[m]". If there is no
    // such code, the whole piece is returned.
    size_t best = std::string::npos;
    for (size_t i = pezzo.find("\\q"); i != std::string::npos; i = pezzo.find("\\q", i + 1))
        if (i + 3 < pezzo.size() && std::string("lcrj").find(pezzo[i + 2]) != std::string::npos && pezzo[i + 3] == ' ')
            best = i;
    return best == std::string::npos ? pezzo : pezzo.substr(best + 4);
}

// The tables of a report body: rows end with "\row", tables with "\pard\par ".
std::vector<Tabella> LeggiTabelle(const std::string& rtf) {
    // The loop handles whichever comes first: a row opening or a table end. A table end closes the
    // current table only when it has rows, so repeated ends produce no empty tables. Text after
    // the last \cell of a row is dropped.
    std::vector<Tabella> tabelle;
    Tabella corrente;
    size_t pos = 0;
    for (;;) {
        const size_t riga = rtf.find("\\intbl\\adjustright{", pos);
        const size_t fine = rtf.find("\\pard\\par ", pos);
        if (fine != std::string::npos && (riga == std::string::npos || fine < riga)) {
            if (!corrente.empty()) tabelle.push_back(corrente);
            corrente.clear();
            // Moving one byte past the end marker stops the same marker from being found again.
            pos = fine + 1;
            continue;
        }
        if (riga == std::string::npos) break;
        const size_t chiusa = rtf.find("}\\row", riga);
        std::string corpo = rtf.substr(riga, chiusa - riga);
        std::string testo;
        size_t a = 0;
        for (size_t c = corpo.find("\\cell", a); c != std::string::npos; c = corpo.find("\\cell", a)) {
            // A '#' goes before every cell except the first, even when earlier cells are empty. A
            // blank first cell still gives " #...". Cell text that contains '#' itself, such as
            // "Trave #1", stays ambiguous in the joined row.
            if (!testo.empty() || a != 0) testo += '#';
            testo += TestoCella(corpo.substr(a, c - a));
            a = c + 5;
        }
        corrente.push_back(testo);
        pos = chiusa + 1;
    }
    if (!corrente.empty()) tabelle.push_back(corrente);
    return tabelle;
}

// Each test starts from the default display units and an empty decimal separator. TearDown
// restores the saved units and clears the separator again, so a case that sets "," cannot affect
// later tests.
class ShallowReportInputTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        unita = DisplayUnitIndex;
        DisplayUnitIndex = DefaultDisplayUnits;
        SetDecimalSeparator("");
    }
    void TearDown() override {
        DisplayUnitIndex = unita;
        SetDecimalSeparator("");
        ReportTest::TearDown();
    }

    // One chapter writer on its own in a report of project p.
    Capitolo Scrivi(Progetto& p, void (RelazioneZORQ::*writer)(), bool english = false) {
        // n numbers the files, so each chapter is written to a file of its own.
        const auto path = dir / ("cap" + std::to_string(++n) + ".rtf");
        Capitolo c;
        bool ok = false;
        {
            // The report object lives in its own block, so it is gone before the file is read
            // back. Its headings are copied before Finish is called.
            RelazioneZORQ rel(ok, path.string(), "ZORQ", english, p);
            EXPECT_TRUE(ok);
            if (!ok) return c;
            (rel.*writer)();
            for (size_t i = 0; i < rel.headingTexts.size(); ++i)
                c.titoli.push_back({rel.headingTexts[i], rel.headingLevels[static_cast<int>(i)]});
            EXPECT_TRUE(rel.Finish());
        }
        // The bytes are converted to UTF-8, so expectations can use literals such as "°".
        // Everything up to the end of the document frame, "{\fldrslt { 1}}}\par }", is cut away,
        // along with the line ends that follow it.
        const std::string tutto = Cp1252ToUtf8(ReadBytes(path));
        const std::string cornice = "{\\fldrslt { 1}}}\\par }";
        const size_t inizio = tutto.find(cornice);
        EXPECT_NE(inizio, std::string::npos);
        c.rtf = inizio == std::string::npos ? tutto : tutto.substr(inizio + cornice.size());
        c.rtf.erase(0, c.rtf.find_first_not_of("\r\n"));
        c.tabelle = LeggiTabelle(c.rtf);
        return c;
    }

    DisplayUnitArray unita{};
    int n = 0;
    ScriptedMessageSink messages;  // a row with a wrong cell count would ask
};

using R = RelazioneZORQ;

// ---- geometry ----

TEST_F(ShallowReportInputTest, FoundationGeometryOneRowByShape) {
    // This adds a rectangle and a shape code the writer does not know, and sets nFondazioni to 4
    // to match the four foundations. Each gets one row: shape codes print in brackets, the unknown
    // shape prints "--", and L prints "--" for the beam and the plinth.
    auto p = ProgettoDatiSuperficiali();
    cGeometriaSup rett = p->fondazioni[0];
    rett.nome.Set("Platea");
    rett.forma = FORMA_RETTANGOLARE;
    rett.L = 6;
    p->fondazioni.push_back(rett);
    rett.nome.Set("Strana");
    rett.forma = 7;  // a shape the program does not know
    p->fondazioni.push_back(rett);
    p->datiProgetto.nFondazioni = 4;

    Capitolo c = Scrivi(*p, &R::WriteGeometriaFondazioni);
    EXPECT_EQ(c.titoli, (std::vector<Titolo>{{"Geometria della fondazione", 1}}));
    ASSERT_EQ(c.tabelle.size(), 1u);
    // The header and units rows stay Italian in both languages. Braces in names are escaped, and
    // the two angle columns are in degrees.
    EXPECT_EQ(c.tabelle[0], (Tabella{
                                "Descrizione#Forma#X#Y#B#L#D#{\\f1 a}#{\\f1 w}",
                                " # #[m]#[m]#[m]#[m]#[m]#[°]#[°]",
                                "Trave #1#(N)#1.00#--#0.80#--#1.20#0.00#7.50",
                                "Plinto \\{C\\}#(C)#4.00#3.00#1.50#--#1.00#5.00#0.00",
                                "Platea#(R)#1.00#2.00#0.80#6.00#1.20#0.00#7.50",
                                "Strana#--#1.00#2.00#0.80#6.00#1.20#0.00#7.50",
                            }));
    // The legend opens with an italic title and then the code of format style 15.
    EXPECT_TRUE(c.Ha("\\par {\\i Simbologia adottata}{" + OpzFormato.stili[15].codice +
                     "\\par {\\i Descrizione}\\tab Descrizione della fondazione"));
    EXPECT_TRUE(c.Ha("\\par {\\i X}\\tab Ascissa del baricentro della fondazione espressa in [m]"));
    EXPECT_TRUE(c.Ha("\\par {\\i {\\f1 w}}\\tab Inclinazione del piano campagna espressa in [°]}\\par\\par"));

    // In English the heading and legend change, but the table's header row is the same Italian
    // one, as checked next.
    Capitolo en = Scrivi(*p, &R::WriteGeometriaFondazioni, true);
    EXPECT_EQ(en.titoli, (std::vector<Titolo>{{"Foundation geometry", 1}}));
    EXPECT_EQ(en.tabelle[0][0], "Descrizione#Forma#X#Y#B#L#D#{\\f1 a}#{\\f1 w}");
    EXPECT_TRUE(en.Ha("\\par {\\i Adopted simbols}{"));
    EXPECT_TRUE(en.Ha("\\par {\\i Shape}\\tab Foundation shape (N=Long shape, R=Rectangular, C=Circular)"));
    EXPECT_TRUE(en.Ha("\\par {\\i D}\\tab Foundation level depth in [m]"));
}

TEST_F(ShallowReportInputTest, FoundationGeometryInCentimetresKeepsTheAnglesInDegrees) {
    auto p = ProgettoDatiSuperficiali();
    // Only the lengths follow the cm index. The two angle columns still read 0.00 and 7.50 in
    // degrees, and 0.8 m prints starting "80".
    DisplayUnitIndex[DU_L1] = 1;  // cm
    Capitolo c = Scrivi(*p, &R::WriteGeometriaFondazioni);
    ASSERT_EQ(c.tabelle.size(), 1u);
    EXPECT_EQ(c.tabelle[0][1], " # #[cm]#[cm]#[cm]#[cm]#[cm]#[°]#[°]");
    EXPECT_EQ(c.tabelle[0][2], "Trave #1#(N)#" + FormatValue(1, LUNG1, 2) + "#--#" + FormatValue(0.8, LUNG1, 2) +
                                   "#--#" + FormatValue(1.2, LUNG1, 2) + "#0.00#7.50");
    EXPECT_EQ(FormatValue(0.8, LUNG1, 2).substr(0, 2), "80");
    EXPECT_TRUE(c.Ha("Ascissa del baricentro della fondazione espressa in [cm]"));
}

TEST_F(ShallowReportInputTest, PrintFlagsChooseTheFoundations) {
    struct Caso {
        std::optional<std::vector<int32_t>> flags;
        std::vector<std::string> nomi;
    };
    // No flags or an empty list prints every foundation. A 0 hides the foundation at its position,
    // and foundations beyond a short list are printed, as {0} shows.
    const Caso casi[] = {
        {std::nullopt, {"Trave #1", "Plinto \\{C\\}"}},
        {std::vector<int32_t>{0, 1}, {"Plinto \\{C\\}"}},
        {std::vector<int32_t>{1, 0}, {"Trave #1"}},
        {std::vector<int32_t>{0, 0}, {}},
        {std::vector<int32_t>{0}, {"Plinto \\{C\\}"}},  // shorter than the foundations
        {std::vector<int32_t>{}, {"Trave #1", "Plinto \\{C\\}"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.flags ? std::to_string(k.flags->size()) + " flags" : "no flags");
        auto p = ProgettoDatiSuperficiali();
        p->relFond.fondazioni = k.flags;
        Capitolo c = Scrivi(*p, &R::WriteGeometriaFondazioni);
        ASSERT_EQ(c.tabelle.size(), 1u);
        // The table has a header row and a units row, then one row for each printed foundation, in
        // project order.
        ASSERT_EQ(c.tabelle[0].size(), 2 + k.nomi.size());  // header and units rows, then one per foundation
        for (size_t i = 0; i < k.nomi.size(); ++i) EXPECT_EQ(c.tabelle[0][2 + i].rfind(k.nomi[i] + "#(", 0), 0u);

        // The load tables follow the same flags.
        Capitolo q = Scrivi(*p, &R::WriteCondizioni);
        // A load row may name only a printed foundation. Rows of hidden foundations must not
        // appear in the load tables either.
        for (const std::string& riga : q.Righe()) {
            const bool trave = riga.rfind("Trave #1#", 0) == 0, plinto = riga.rfind("Plinto \\{C\\}#", 0) == 0;
            if (!trave && !plinto) continue;
            const std::string nome = trave ? "Trave #1" : "Plinto \\{C\\}";
            EXPECT_NE(std::find(k.nomi.begin(), k.nomi.end(), nome), k.nomi.end()) << riga;
        }
    }
}

TEST_F(ShallowReportInputTest, EmbankmentGeometryIsTheEmbankmentTableOnly) {
    auto p = ProgettoDatiRilevato();
    // The embankment project writes one table of its own, with no foundation rows and a legend
    // that ends with the soil line.
    Capitolo c = Scrivi(*p, &R::WriteGeometriaFondazioni);
    EXPECT_EQ(c.titoli, (std::vector<Titolo>{{"Geometria del rilevato", 1}}));
    ASSERT_EQ(c.tabelle.size(), 1u);
    EXPECT_EQ(c.tabelle[0], (Tabella{"Descrizione#B#H#Bs#Bd#D#Terreno", " #[m]#[m]#[m]#[m]#[m]# ",
                                     "Argine nord#10.00#3.00#2.00#2.50#0.50#Sabbia \\{fine\\}"}));
    EXPECT_TRUE(c.Ha("\\par {\\i L}\\tab Altezza espressa in [m]"));
    EXPECT_TRUE(c.Ha("\\par {\\i Terreno}}\\par\\par"));
    EXPECT_FALSE(c.Ha("Trave"));

    // A soil index that names no soil.
    p->rilevato.terreno = 9;
    Capitolo en = Scrivi(*p, &R::WriteGeometriaFondazioni, true);
    EXPECT_EQ(en.titoli, (std::vector<Titolo>{{"Levee geometry", 1}}));
    EXPECT_EQ(en.tabelle[0][2], "Argine nord#10.00#3.00#2.00#2.50#0.50#--");
    EXPECT_TRUE(en.Ha("\\par {\\i Bs}\\tab Left base in [m]"));
    EXPECT_TRUE(en.Ha("\\par {\\i Soil}}\\par"));
}

// ---- soils ----

TEST_F(ShallowReportInputTest, SoilTableTakesTheStrengthOfTheAnalysisType) {
    struct Caso {
        int32_t tipo;
        const char* riga;
    };
    // Drained analysis and analysis type NESSUNA give the same row, with the drained angles.
    // Undrained analysis gives the undrained values in those columns.
    const Caso casi[] = {
        {CONDIZIONEANALISI::DRENATE, "Argilla #1#1800.0#2000.0#28.00#20.00#0.100#0.050"},
        {CONDIZIONEANALISI::NON_DRENATE, "Argilla #1#1800.0#2000.0#3.00#2.00#0.500#0.300"},
        {CONDIZIONEANALISI::NESSUNA, "Argilla #1#1800.0#2000.0#28.00#20.00#0.100#0.050"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tipo);
        auto p = ProgettoDatiSuperficiali();
        p->condizioneAnalisi.condizione = k.tipo;
        p->opzCedimenti.calcoloCedimenti = 0;
        for (bool english : {false, true}) {
            Capitolo c = Scrivi(*p, &R::WriteTerreni, english);
            ASSERT_EQ(c.tabelle.size(), 1u);
            EXPECT_EQ(c.tabelle[0][0], "Descr#{\\f1 g}#{\\f1 g}{\\sub sat}#{\\f1 f}#{\\f1 d}#c#ca");
            EXPECT_EQ(c.tabelle[0][1], " #[kg/mc]#[kg/mc]#[°]#[°]#[kg/cmq]#[kg/cmq]");
            EXPECT_EQ(c.tabelle[0][2], k.riga);
            // The fifth row is the third soil, whose name ends in a backslash that is escaped in
            // the cell.
            EXPECT_EQ(c.tabelle[0][4].substr(0, 9), "Ghiaia\\\\#");
        }
    }
}

// A soil number too large for its column is printed "--", as one that is not
// finite, never as some 300 digits.
TEST_F(ShallowReportInputTest, SoilNumbersTooLargeForTheirColumnPrintDashes) {
    auto p = ProgettoDatiSuperficiali();
    p->condizioneAnalisi.condizione = CONDIZIONEANALISI::DRENATE;
    p->opzCedimenti.calcoloCedimenti = 0;
    // Both the large positive weight and the large negative angle become "--". The other cells of
    // the row keep their values.
    p->terreni.Get(0)->peso = 1e308;
    p->terreni.Get(0)->phi = -1e308;
    Capitolo c = Scrivi(*p, &R::WriteTerreni, false);
    ASSERT_EQ(c.tabelle.size(), 1u);
    EXPECT_EQ(c.tabelle[0][2], "Argilla #1#--#2000.0#--#20.00#0.100#0.050");
}

TEST_F(ShallowReportInputTest, SoilSectionTextsAndWaterTable) {
    auto p = ProgettoDatiSuperficiali();
    p->opzCedimenti.calcoloCedimenti = 0;
    Capitolo c = Scrivi(*p, &R::WriteTerreni);
    EXPECT_EQ(c.titoli, (std::vector<Titolo>{{"Descrizione terreni e falda", 1}, {"Caratteristiche fisico-meccaniche", 2}}));
    EXPECT_TRUE(c.Ha("\\par {\\i {\\f1 g}{\\sub sat}}\\tab Peso di volume saturo del terreno espresso in [kg/mc]"));
    EXPECT_TRUE(c.Ha("\\par {\\i {\\f1 d}}\\tab Angolo di attrito palo-terreno espresso in gradi"));
    // The water table paragraph follows the soil table, with its depth of 1.50 m. English puts one
    // more paragraph mark before it than Italian does.
    EXPECT_TRUE(c.Ha("\\pard\\par \\par\\par {\\ul Falda}\\par Profondità dal piano campagna\\tab 1.50\\tab [m]\\par"));

    Capitolo en = Scrivi(*p, &R::WriteTerreni, true);
    EXPECT_EQ(en.titoli, (std::vector<Titolo>{{"Soil description", 1}, {"Physical and mechanical properties", 2}}));
    EXPECT_TRUE(en.Ha("\\par {\\i {\\f1 g}}\\tab soil volume weight in [kg/mc]"));
    EXPECT_TRUE(en.Ha("\\par {\\i ca}\\tab Foundation-soil adhesion in [kg/cmq]}\\par\\par"));
    EXPECT_TRUE(en.Ha("\\pard\\par \\par\\par\\par {\\ul Ground water}\\par Depth\\tab 1.50\\tab [m]\\par"));

    // Without a water table the section ends with the soil table.
    p->datiProgetto.falda = 0;
    for (bool english : {false, true}) {
        Capitolo s = Scrivi(*p, &R::WriteTerreni, english);
        EXPECT_FALSE(s.Ha("{\\ul Falda}") || s.Ha("{\\ul Ground water}"));
        // Without a water table the chapter ends right after the last table row.
        EXPECT_TRUE(s.rtf.ends_with("}\\row\\pard\\par \\par}")) << s.rtf.substr(s.rtf.size() - 40);
    }
}

TEST_F(ShallowReportInputTest, DeformabilityTableOfTheSettlementMethod) {
    struct Caso {
        int32_t calcolo, perStrato, metodo;
        const char* titolo;     // the heading of the section, null: none
        Tabella inizio;         // the first rows of its table
        size_t righe;           // rows of the table
    };
    // With calcolo 0 there is no deformability section, whatever the method or per-layer setting.
    // Method 9 also writes none. Method 1's table has no units row. righe counts header and units
    // rows plus one row per soil, CPT reading or SPT test.
    const Caso casi[] = {
        {0, 0, 0, nullptr, {}, 0},
        {0, 1, 4, nullptr, {}, 0},
        {1, 0, 0, "Caratteristiche di deformabilità", {"Descrizione#E{\\sub ed}", " #[kg/cmq]", "Argilla #1#80.00"}, 5},
        {1, 0, 1, "Caratteristiche di deformabilità", {"Descrizione#RR#CR#OCR", "Argilla #1#0.0123#0.1234#1.50"}, 4},
        {1, 0, 2, "Caratteristiche di deformabilità", {"Descrizione#E#{\\f1 n}", " #[kg/cmq]# ", "Argilla #1#150.00#0.300"}, 5},
        {1, 0, 3, "Caratteristiche di deformabilità",
         {"Descrizione#A#E{\\sub u}#E{\\sub ed}", " # #[kg/cmq]#[kg/cmq]", "Argilla #1#0.750#200.00#80.00"}, 5},
        {1, 0, 4, "Descrizione prova CPT", {"n°#Zi#Dz#q{\\sub c}", " #[m]#[m]#[kg/cmq]", "1#0.20#0.20#35.00", "2#0.40#0.20#42.50"}, 4},
        {1, 0, 5, "Descrizione prova SPT", {"n°#Zi#N{\\sub SPT}", " #[m]# ", "1#1.50#12", "2#3.00#18", "3#4.50#25"}, 5},
        {1, 0, 9, nullptr, {}, 0},  // a method the program does not know
        {1, 1, 4, "Caratteristiche di deformabilità",
         {"Descrizione#E{\\sub ed}#RR#CR#OCR#E#A#Eu#E{\\sub ed}", " #[kg/cmq]# # # #[kg/cmq]# #[kg/cmq]#[kg/cmq]",
          "Argilla #1#80.00#0.0123#0.1234#1.50#150.00#0.750#200.00#80.00"},
         5},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(::testing::Message() << "calcolo " << k.calcolo << " per strato " << k.perStrato << " metodo "
                                          << k.metodo);
        auto p = ProgettoDatiSuperficiali();
        p->datiProgetto.falda = 0;
        p->opzCedimenti.calcoloCedimenti = k.calcolo;
        p->opzCedimenti.metodoPerStrato = k.perStrato;
        p->opzCedimenti.metodo = k.metodo;
        // Two CPT readings and three SPT tests are added for methods 4 and 5. The other methods
        // ignore them.
        p->cpt.Add({0.2, 0.2, 35, 0});
        p->cpt.Add({0.4, 0.2, 42.5, 0});
        for (auto [z, n] : {std::pair{1.5, 12}, {3.0, 18}, {4.5, 25}}) {
            PROVASPT s;
            s.quota = z;
            s.nspt = n;
            p->spt.Add(s);
        }
        Capitolo c = Scrivi(*p, &R::WriteTerreni);
        // Without a section, the chapter keeps its two headings and the soil table.
        if (!k.titolo) {
            EXPECT_EQ(c.titoli.size(), 2u);
            EXPECT_EQ(c.tabelle.size(), 1u);
            continue;
        }
        ASSERT_EQ(c.titoli.size(), 3u);
        EXPECT_EQ(c.titoli[2].testo, k.titolo);
        // The CPT and SPT sections are level-1 headings when the method is global. Every other
        // section, and the per-layer one, is level 2.
        EXPECT_EQ(c.titoli[2].livello, k.metodo >= 4 && !k.perStrato ? 1 : 2);
        ASSERT_EQ(c.tabelle.size(), 2u);
        Tabella t = c.tabelle[1];
        // The per-layer table starts with a group row over its columns.
        if (k.perStrato) {
            EXPECT_EQ(t[0], " #Modulo edometrico#Curva edometrica#Modulo elastico#Skempton");
            t.erase(t.begin());
        }
        EXPECT_EQ(t.size(), k.righe);
        for (size_t i = 0; i < k.inizio.size() && i < t.size(); ++i) EXPECT_EQ(t[i], k.inizio[i]);
    }
}

TEST_F(ShallowReportInputTest, DeformabilityLegendsInBothLanguages) {
    auto p = ProgettoDatiSuperficiali();
    p->datiProgetto.falda = 0;
    p->opzCedimenti.metodoPerStrato = 1;
    Capitolo c = Scrivi(*p, &R::WriteTerreni);
    // The per-layer legend lists each column, and the last E{\sub ed} line closes the legend
    // group.
    EXPECT_TRUE(c.Ha("\\par {\\i Descr}\\tab Descrizione terreno\\par {\\i E}{\\sub ed}\\tab Modulo edometrico espresso "
                     "in [kg/cmq]\\par {\\i RR}\\tab Rapporto di ricompressione"));
    EXPECT_TRUE(c.Ha("\\par {\\i E{\\sub ed}}\\tab Modulo edometrico espresso in [kg/cmq]}\\par\\par"));
    Capitolo en = Scrivi(*p, &R::WriteTerreni, true);
    EXPECT_EQ(en.titoli.back(), (Titolo{"Deformability properties", 2}));
    EXPECT_TRUE(en.Ha("\\par {\\i OCR}\\tab Overconsolidation ratio\\par {\\i E}\\tab Elastic modulus in [kg/cmq]"));
    // The group row stays Italian.
    EXPECT_EQ(en.tabelle[1][0], " #Modulo edometrico#Curva edometrica#Modulo elastico#Skempton");

    p->opzCedimenti.metodoPerStrato = 0;
    p->opzCedimenti.metodo = CEDIMENTO_SCHMERTMANN;
    // Schmertmann gives an English level-1 "CPT Test" heading, Burland gives the SPT legend, and
    // the elastic method lists E with no line for {\f1 n}.
    Capitolo cpt = Scrivi(*p, &R::WriteTerreni, true);
    EXPECT_EQ(cpt.titoli.back(), (Titolo{"CPT Test", 1}));
    EXPECT_TRUE(cpt.Ha("\\par n°\\tab Layer identification number\\par Z{\\sub i}\\tab Depth in [m]"));
    p->opzCedimenti.metodo = CEDIMENTO_BURLAND;
    Capitolo spt = Scrivi(*p, &R::WriteTerreni);
    EXPECT_TRUE(spt.Ha("\\par N{\\sub SPT}\\tab Numero di colpi}\\par\\par"));
    p->opzCedimenti.metodo = CEDIMENTO_ELASTICO;
    Capitolo el = Scrivi(*p, &R::WriteTerreni);
    EXPECT_TRUE(el.Ha("\\par {\\i E}\\tab Modulo di Young espresso in [kg/cmq]}\\par"));  // no line for nu
}

// ---- stratigraphy ----

TEST_F(ShallowReportInputTest, StratigraphyLateralResistanceColumn) {
    struct Caso {
        int32_t normativa, modo;
        bool kh;
    };
    // The kh column appears only for NTC18 with shallow foundations. It is absent under NTC08_A2
    // and for an embankment under NTC18.
    for (const Caso& k : {Caso{NORMATIVA_NTC18, MODO_SUPERFICIALI, true}, Caso{NORMATIVA_NTC08_A2, MODO_SUPERFICIALI, false},
                          Caso{NORMATIVA_NTC18, MODO_RILEVATO, false}}) {
        auto p = k.modo == MODO_RILEVATO ? ProgettoDatiRilevato() : ProgettoDatiSuperficiali();
        p->datiProgetto.normativa = k.normativa;
        for (bool english : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "normativa " << k.normativa << " modo " << k.modo << " en " << english);
            Capitolo c = Scrivi(*p, &R::WriteStratigrafia, english);
            ASSERT_EQ(c.tabelle.size(), 1u);
            const Tabella atteso = k.kh ? Tabella{"n°#Z1#Z2#Z3#Terreno#kh", " #[m]#[m]#[m]# # ",
                                                  "1#-2.0#-2.5#-3.0#Argilla #1#0.50", "2#-5.0#-5.5#-6.0#Sabbia \\{fine\\}#0.75",
                                                  "3#-12.0#-12.5#-13.0#Ghiaia\\\\#1.00"}
                                        : Tabella{"n°#Z1#Z2#Z3#Terreno", " #[m]#[m]#[m]# ", "1#-2.0#-2.5#-3.0#Argilla #1",
                                                  "2#-5.0#-5.5#-6.0#Sabbia \\{fine\\}", "3#-12.0#-12.5#-13.0#Ghiaia\\\\"};
            EXPECT_EQ(c.tabelle[0], atteso);
            // Only the Italian legend names kh.
            EXPECT_EQ(c.Ha("{\\i kh}"), k.kh && !english);
        }
    }
}

TEST_F(ShallowReportInputTest, StratigraphySurveyPointsAndLegend) {
    auto p = ProgettoDatiSuperficiali();
    Capitolo c = Scrivi(*p, &R::WriteStratigrafia);
    EXPECT_EQ(c.titoli, (std::vector<Titolo>{{"Descrizione stratigrafia", 1}}));
    // The legend names the survey point of each depth column, and the coordinates of each point
    // follow it.
    EXPECT_TRUE(c.Ha("\\par {\\i Z2}\\tab Quota dello strato in corrispondenza del punto di sondaggio n°2 espressa in [m]"));
    EXPECT_TRUE(c.Ha("\\par {\\i kh}\\tab Coefficiente per calcolo resistenza superfici laterali}\\par"
                     "\\par Punto di sondaggio n° 1:\\tab X = 0.0 [m]\\tab Y = 0.0 [m]"
                     "\\par Punto di sondaggio n° 2:\\tab X = 12.3 [m]\\tab Y = 0.0 [m]"
                     "\\par Punto di sondaggio n° 3:\\tab X = 0.0 [m]\\tab Y = 8.1 [m]\\par \\par"));
    Capitolo en = Scrivi(*p, &R::WriteStratigrafia, true);
    EXPECT_EQ(en.titoli, (std::vector<Titolo>{{"Stratigraphy description", 1}}));
    EXPECT_TRUE(en.Ha("\\par {\\i Z3}\\tab Layer depth in correspondence with survey point n°3 in [m]"
                      "\\par {\\i Terreno}\\tab Layer soil}\\par\\par Survey point n° 1:\\tab X = 0.0 [m]"));
    EXPECT_TRUE(en.Ha("\\par Survey point n° 2:\\tab X = 12.3 [m]\\tab Y = 0.0 [m]"));
}

// ---- load conditions ----

TEST_F(ShallowReportInputTest, LoadConditionsOneTableEach) {
    auto p = ProgettoDatiSuperficiali();
    // These eccentricities print with one decimal, 0.1 and -0.3 for the first foundation of
    // condition 1.
    p->fondazioni[0].carichi[0].ex = 0.12;
    p->fondazioni[0].carichi[0].ey = -0.34;
    Capitolo c = Scrivi(*p, &R::WriteCondizioni);
    EXPECT_EQ(c.titoli, (std::vector<Titolo>{{"Condizioni di carico", 1}}));
    // The chapter opens with a tab-stop group that holds the heading.
    EXPECT_EQ(c.rtf.find("{\\tql\\tx1134 \\par {\\s3"), 0u);  // the heading inside the tab-stop group
    EXPECT_TRUE(c.Ha("\\par {\\i Simbologia e convenzioni di segno adottate}{" + OpzFormato.stili[15].codice +
                     "\\par Carichi verticali positivi verso il basso."));
    EXPECT_TRUE(c.Ha("\\par Momento positivo senso antiorario.\\par\\par {\\i Fondazione}\\tab Nome identificativo "
                     "della fondazione\\par {\\i N}\\tab Sforzo normale totale espressa in [kg]"));
    EXPECT_TRUE(c.Ha("\\par {\\i T}\\tab Forza di taglio espressa in [kg]}\\par\\par }\\par "));
    EXPECT_TRUE(c.Ha("\\par {\\ul Condizione n° 2 - Vento #2 - VARIABILE}\\par "));
    // The sentence saying that conditions are combinations appears only when
    // condizioniComeCombinazioni is set.
    EXPECT_FALSE(c.Ha("Le condizioni di carico definite"));

    const Tabella testata{"Fondazione#N#Mx#My#ex#ey#{\\f1 b}#T", " #[kg]#[kgm]#[kgm]#[m]#[m]# #[kg]"};
    // There is one table per condition. The second condition has two rows because it puts two
    // loads on the same foundation, and the third has no loads, so it has only the header and
    // units rows.
    ASSERT_EQ(c.tabelle.size(), 3u);
    EXPECT_EQ(c.tabelle[0], (Tabella{testata[0], testata[1], "Trave #1#10000.0#500.0#250.0#0.1#-0.3#30.0#400.0",
                                     "Plinto \\{C\\}#20000.0#0.0#250.0#0.1#-0.1#30.0#400.0"}));
    // Two loads of one condition on one foundation: two rows.
    EXPECT_EQ(c.tabelle[1], (Tabella{testata[0], testata[1], "Trave #1#2000.0#0.0#250.0#0.1#-0.1#30.0#400.0",
                                     "Trave #1#3000.0#0.0#250.0#0.1#-0.1#30.0#400.0"}));
    // A condition without loads: its title and an empty table.
    EXPECT_TRUE(c.Ha("\\par {\\ul Condizione n° 3 - Neve - VARIABILE}\\par "));
    EXPECT_EQ(c.tabelle[2], testata);
}

TEST_F(ShallowReportInputTest, LoadConditionsEnglishAndEmbankment) {
    auto p = ProgettoDatiSuperficiali();
    p->datiProgetto.condizioniComeCombinazioni = 1;
    Capitolo en = Scrivi(*p, &R::WriteCondizioni, true);
    EXPECT_EQ(en.titoli, (std::vector<Titolo>{{"Load conditions", 1}}));
    // With condizioniComeCombinazioni set, the sentence stays Italian in the English report. The
    // English legend opens with "{\fs12" rather than the code of style 15.
    EXPECT_TRUE(en.Ha("\\par {\\b Le condizioni di carico definite rappresentano le combinazioni di calcolo}\\par "
                      "\\par {\\i Adopted symbols and signs}{\\fs12\\par Vertical loads positive downwards."));
    EXPECT_FALSE(en.Ha(OpzFormato.stili[15].codice + "\\par Vertical"));
    EXPECT_TRUE(en.Ha("\\par {\\i Foundation}\\tab Foundation name"));
    EXPECT_TRUE(en.Ha("\\par {\\ul Condition n° 1 - Peso proprio - "));
    EXPECT_EQ(en.tabelle[0][0], "Foundation#N#Mx#My#ex#ey#{\\f1 b}#T");

    auto r = ProgettoDatiRilevato();
    for (bool english : {false, true}) {
        Capitolo c = Scrivi(*r, &R::WriteCondizioni, english);
        EXPECT_FALSE(c.Ha("{\\i Fondazione}") || c.Ha("{\\i Foundation}"));
        ASSERT_EQ(c.tabelle.size(), 3u);
        // For an embankment the first column is headed with the embankment instead of the
        // foundation, and the legend has no foundation line. The second condition's table holds
        // only the two heading rows.
        EXPECT_EQ(c.tabelle[0][0], english ? "Levee#N#Mx#My#ex#ey#{\\f1 b}#T" : "Rilevato#N#Mx#My#ex#ey#{\\f1 b}#T");
        EXPECT_EQ(c.tabelle[0], (Tabella{c.tabelle[0][0], " #[kg]#[kgm]#[kgm]#[m]#[m]# #[kg]",
                                         "Argine nord#54000.0#0.0#250.0#0.1#-0.1#30.0#400.0"}));
        EXPECT_EQ(c.tabelle[1].size(), 2u);
    }

    // No conditions: not even the heading.
    p->condizioni.Clear();
    Capitolo vuoto = Scrivi(*p, &R::WriteCondizioni);
    EXPECT_TRUE(vuoto.titoli.empty());
    EXPECT_FALSE(vuoto.Ha("Condizioni di carico"));
    EXPECT_TRUE(vuoto.tabelle.empty());
}

// ---- combinations ----

TEST_F(ShallowReportInputTest, CombinationsWithPartialFactors) {
    auto p = ProgettoDatiSuperficiali();
    // Both combinations are written even though every print flag is 0.
    p->relFond.combinazioni = std::vector<int32_t>{0, 0};  // print flags do not apply here
    Capitolo c = Scrivi(*p, &R::WriteCombinazioni);
    EXPECT_EQ(c.titoli, (std::vector<Titolo>{{"Descrizione combinazioni di carico", 1}}));
    EXPECT_TRUE(c.Ha("\\par {\\i {\\f1 g}} \\tab Coefficiente di partecipazione della condizione"
                     "\\par {\\i {\\f1 Y}} \\tab Coefficiente di combinazione della condizione}\\par\\par {\\ul "
                     "Combinazione n° 1 STR - A1-M1-R1}\\par "));
    EXPECT_TRUE(c.Ha("\\par {\\ul Combinazione n° 2 SLER}\\par "));
    ASSERT_EQ(c.tabelle.size(), 2u);
    // gamma: the permanent factor for a permanent condition, else the variable one.
    EXPECT_EQ(c.tabelle[0], (Tabella{"Nome#{\\f1 g}#{\\f1 Y}", "Peso proprio#1.30#1.00", "Vento #2#1.50#1.50"}));
    EXPECT_EQ(c.tabelle[1], (Tabella{"Nome#{\\f1 g}#{\\f1 Y}", "Peso proprio#1.00#1.00", "Vento #2#1.00#0.60"}));

    Capitolo en = Scrivi(*p, &R::WriteCombinazioni, true);
    EXPECT_EQ(en.titoli, (std::vector<Titolo>{{"Load combination description", 1}}));
    EXPECT_TRUE(en.Ha("\\par {\\i {\\f1 Y}} \\tab Condition combination coefficient }\\par\\par {\\ul Combination n° 1 "
                      "STR - A1-M1-R1}\\par "));
}

TEST_F(ShallowReportInputTest, CombinationsUnderAllowableStresses) {
    auto p = ProgettoDatiSuperficiali();
    p->datiProgetto.normativa = NORMATIVA_TA;
    // Under NORMATIVA_TA with every combination of type COMB_TAMM, each table has one total
    // coefficient C and no {\f1 Y} column.
    for (COMBINAZIONE& k : p->combinazioniCalcolo) k.tipo = COMB_TAMM;
    for (bool english : {false, true}) {
        Capitolo c = Scrivi(*p, &R::WriteCombinazioni, english);
        EXPECT_TRUE(c.Ha(english ? "\\par {\\i C} \\tab Condition participation total coefficient}\\par"
                                 : "\\par {\\i C} \\tab Coefficiente totale di partecipazione della condizione}\\par"));
        EXPECT_FALSE(c.Ha("{\\f1 Y}"));
        ASSERT_EQ(c.tabelle.size(), 2u);
        EXPECT_EQ(c.tabelle[0], (Tabella{"Nome#C", "Peso proprio#1.00", "Vento #2#1.50"}));
        EXPECT_TRUE(c.Ha(english ? "{\\ul Combination n° 2 TAMM}" : "{\\ul Combinazione n° 2 TAMM}"));
    }
}

// ---- robustness ----

// Indexes that name nothing and a column short of depths: "--" in the cells
// they feed, no read outside a list.
TEST_F(ShallowReportInputTest, IndexesThatNameNothingGiveDashes) {
    auto p = ProgettoDatiSuperficiali();
    // Soil 9, a survey column with only one depth, a term naming condition 7 and a load of
    // condition 7 each point beyond their lists.
    p->strati[1].terreno = 9;
    p->colonne[2].quote.resize(1);
    p->combinazioniCalcolo[0].termini[1].x = 7;
    p->fondazioni[1].carichi[0].condizione = 7;
    p->fondazioni[1].carichi[0].N = 99999;

    Capitolo s = Scrivi(*p, &R::WriteStratigrafia);
    // The short column blanks Z3 for layers 2 and 3, and soil 9 blanks the Terreno cell of layer
    // 2.
    EXPECT_EQ(s.tabelle[0][3], "2#-5.0#-5.5#--#--#0.75");
    EXPECT_EQ(s.tabelle[0][4], "3#-12.0#-12.5#--#Ghiaia\\\\#1.00");

    Capitolo k = Scrivi(*p, &R::WriteCombinazioni);
    // The term with condition 7 loses its name and its factor. Under NORMATIVA_TA only the name
    // remains to print "--".
    EXPECT_EQ(k.tabelle[0][2], "--#--#1.50");
    p->datiProgetto.normativa = NORMATIVA_TA;
    EXPECT_EQ(Scrivi(*p, &R::WriteCombinazioni).tabelle[0][2], "--#1.50");

    // A load of a condition the list does not hold belongs to no table.
    Capitolo q = Scrivi(*p, &R::WriteCondizioni);
    // The load of condition 7 appears in no table, and there are still three tables.
    EXPECT_FALSE(q.Ha("99999"));
    EXPECT_EQ(q.tabelle.size(), 3u);

    // Counts beyond the lists.
    p->datiProgetto.nFondazioni = 5;
    p->datiProgetto.nCombinazioniCalcolo = 4;
    EXPECT_EQ(Scrivi(*p, &R::WriteGeometriaFondazioni).tabelle[0].size(), 4u);
    EXPECT_EQ(Scrivi(*p, &R::WriteCombinazioni).tabelle.size(), 2u);
    EXPECT_EQ(Scrivi(*p, &R::WriteCondizioni).tabelle.size(), 3u);
    // None of these cases leads the generator to ask a question.
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

// ---- calculation options ----

TEST_F(ShallowReportInputTest, CalculationOptionsInBothLanguages) {
    auto p = ProgettoDatiSuperficiali();
    TuttoAcceso(*p, p->relFond);
    OPZPORTANZA& o = p->opzPortanza;
    // These values turn on the BOWLES and TERZAGHI reductions and the three option sentences
    // checked below.
    o.riduzioneEccentricita = 2;
    o.riduzioneRotturaLocale = 1;
    o.fattoriFormaInclinato = o.punzonamentoFalda = o.comportamentoPiastra = 1;

    Capitolo c = Scrivi(*p, &R::WriteOpzioniCalcolo);
    EXPECT_EQ(c.titoli, (std::vector<Titolo>{{"Opzioni di calcolo", 1},
                                             {"Verifica al carico limite", 2},
                                             {"Verifica allo scorrimento", 2},
                                             {"Cedimenti", 2}}));
    // The analysis type appears in bold before the first level-2 heading.
    EXPECT_TRUE(c.Ha("}\\par \\par {\\b Analisi in condizioni drenate}\\par {\\tql\\tx5670 \\par \\par {\\s4"));
    EXPECT_TRUE(c.Ha(
        "\\par Metodo di calcolo della portanza:\\tab Vesic\\par Altezza del cuneo di rottura:\\tab AUTOMATICA"
        "\\par Criterio per il calcolo del macrostrato equivalente:\\tab MEDIA PESATA"
        "\\par Nel calcolo della portanza sono state richieste le seguenti opzioni:\\par Riduzione sismica:\\tab VESIC "
        "[2.50°]\\par"
        "\\par Coefficiente correttivo su N{\\f1 g} per effetti cinematici (combinazioni sismiche SLU): 0.85"
        "\\par Coefficiente correttivo su N{\\f1 g} per effetti cinematici (combinazioni sismiche SLE): 0.90\\par"
        "\\par Riduzione per carico eccentrico:\\tab BOWLES"
        "\\par Riduzione per rottura locale o punzonamento del terreno:\\tab TERZAGHI"
        "\\par In presenza dei fattori di inclinazione del carico, ovvero quando è presente un carico orizzontale "
        "agente sulla fondazione, non verranno presi in considerazione gli eventuali fattori di forma."
        "\\par Meccanismo di punzonamento in presenza di falda.\\par Riduzione per comportamento a piastra.\\par \\par "));
    EXPECT_TRUE(c.Ha("\\par Partecipazione spinta passiva terreno di rinfianco:\\tab 50.00 (%)\\par \\par "));
    EXPECT_TRUE(c.Ha("\\par Il calcolo dei cedimenti è stato eseguito con il {\\b metodo Edometrico} utilizzando il "
                     "modulo edometrico.\\par \\par Per il calcolo dei cedimenti è stata impostata un'altezza dello "
                     "strato compressibile pari a: 10.00 [m]\\par\\par }\\par "));

    Capitolo en = Scrivi(*p, &R::WriteOpzioniCalcolo, true);
    // In English the chapter heading stays Italian, while the level-2 headings are translated.
    EXPECT_EQ(en.titoli, (std::vector<Titolo>{{"Opzioni di calcolo", 1},
                                              {"Bearing capacity verification", 2},
                                              {"Sliding verification", 2},
                                              {"Settlements", 2}}));
    // The English options never name the method.
    EXPECT_FALSE(en.Ha("Vesic") || en.Ha("Metodo"));
    EXPECT_TRUE(en.Ha("{\\b Drained conditions}"));
    EXPECT_TRUE(en.Ha(
        "\\par }\\par Critical wedge height:\\tab AUTOMATIC"
        "\\par The criterion used for equivalent macrolayer calculation was:\\tab WEIGHTED AVERAGE"
        "\\par In the bearing capacity calculation the following options were required:"
        "\\par Seismic reduction:\\tab VESIC [2.50°]\\par"
        "\\par N{\\f1 g} reduction factor for cynematic interaction (seismic combinations - ultimate limit state): 0.85"
        "\\par N{\\f1 g} reduction factor for cynematic interaction (seismic combinations - service limit state): 0.90"
        "\\par\\par Load eccentricity reduction:\\tab BOWLES\\par Reduction for local soil fracture or punching:\\tab "
        "TERZAGHI\\par In the presence of load slope factors, or rather when a horizontal load acting on the "
        "foundation is present, shape factors will not be considered."
        "\\par Punching mechanism in the presence of ground-water.\\par Reduction for slab behaviour.\\par \\par"));
    EXPECT_TRUE(en.Ha("\\par Passive thrust participation:\\tab 50.00 (%)\\par "));
    EXPECT_TRUE(en.Ha("\\par Settlements calculation was carried out with the {\\b Edometric method} using the "
                      "edometric modulus.\\par \\par For settlements calculation a compressible layer thickness was "
                      "fixed, equal to: 10.00 [m]\\par"));
}

TEST_F(ShallowReportInputTest, CalculationOptionLines) {
    struct Caso {
        const char* nome;
        void (*cambia)(Progetto&);
        // cambia edits a fresh project after TuttoAcceso. it and en hold texts that must appear,
        // and noIt and noEn texts that must not, for each language.
        std::vector<std::string> it, noIt, en, noEn;
        bool virgola = false;  // the display separator is ","
    };
    // With the reductions at 0, the labels stay in English with nothing after the tab, while the
    // Italian lines are dropped. With a "," separator, the option coefficients use a comma in both
    // languages, but the English seismic angle keeps "2.50".
    const Caso casi[] = {
        {"nessuna riduzione",
         [](Progetto& p) { p.opzPortanza.riduzioneSismica = p.opzPortanza.riduzioneEccentricita =
                               p.opzPortanza.riduzioneRotturaLocale = 0; },
         {"seguenti opzioni:\\par\\par Coefficiente"},
         {"Riduzione sismica", "Riduzione per carico eccentrico", "punzonamento del terreno"},
         {"\\par Seismic reduction:\\tab\\par\\par N{",
          "\\par Load eccentricity reduction:\\tab\\par Reduction for local soil fracture or punching:\\tab\\par"},
         {}},
        {"virgola", [](Progetto&) {},
         {"VESIC [2,50°]", "(combinazioni sismiche SLU): 0,85"},
         {"2.50"},
         {"VESIC [2.50°]", "ultimate limit state): 0,85"},
         {"2,50"},
         true},
        {"Sano e cuneo assegnato",
         [](Progetto& p) {
             p.opzPortanza.riduzioneSismica = 2;
             p.opzPortanza.coeffSano = 12.5;
             p.opzPortanza.altezzaCuneo = 1;
             p.opzPortanza.hCuneo = 1.5;
             p.opzPortanza.stratoEquivalente = 2;
             p.opzPortanza.metodo = 7;
         },
         {"\\par Riduzione sismica:\\tab SANO [12.50(%)]", "\\tab ASSEGNATA (1.50 [m])", "\\tab CRITERIO DI MEYERHOF",
          "portanza:\\tab Maugeri-Novità"},
         {},
         {"\\par Seismic reduction:\\tab SANO [12.50(%)]", "Critical wedge height:\\tab FIXED (1.50 [m])",
          "was:\\tab MEYERHOF CRITERION"},
         {}},
        {"punzonamento con falda, senza falda",
         [](Progetto& p) {
             p.opzPortanza.punzonamentoFalda = 1;
             p.datiProgetto.falda = 0;
         },
         {},
         {"Meccanismo di punzonamento"},
         {"\\par Punching mechanism in the presence of ground-water."},
         {}},
        {"portanza non calcolata", [](Progetto& p) { p.opzPortanza.calcoloPortanza = 0; },
         {"Il calcolo dei cedimenti"},
         {"Verifica al carico limite", "Verifica allo scorrimento", "Partecipazione", "Riduzione"},
         {"Settlements calculation"},
         {"Bearing capacity verification", "Sliding verification", "Passive thrust", "Seismic"}},
        {"risultati di portanza spenti", [](Progetto& p) { p.relFond.flag[cRelFond::risultatiPortanza] = 0; },
         {"Partecipazione spinta passiva"},
         {"Verifica al carico limite"},
         {"Passive thrust participation"},
         {"Bearing capacity verification"}},
        {"valori fuori elenco",
         [](Progetto& p) {
             OPZPORTANZA& o = p.opzPortanza;
             o.metodo = 12;
             o.stratoEquivalente = 5;
             o.riduzioneSismica = 3;
             o.riduzioneEccentricita = 9;
             o.riduzioneRotturaLocale = -1;
             p.opzCedimenti.metodo = 8;
             p.opzCedimenti.profonditaMassima = 4;
         },
         {"portanza:\\tab \\par Altezza", "equivalente:\\tab \\par Nel calcolo", "\\par Riduzione sismica:\\tab \\par",
          "\\par Riduzione per carico eccentrico:\\tab \\par Riduzione per rottura locale o punzonamento del terreno:"
          "\\tab \\par",
          "Cedimenti{\\*\\bkmkend"},
         {"eseguito", "Per il calcolo"},
         {"was:\\tab \\par In the", "\\par Seismic reduction:\\tab\\par",
          "eccentricity reduction:\\tab\\par Reduction for local soil fracture or punching:\\tab\\par"},
         {"carried out", "For settlements"}},
        {"non drenata", [](Progetto& p) { p.condizioneAnalisi.condizione = CONDIZIONEANALISI::NON_DRENATE; },
         {"\\par {\\b Analisi in condizioni non drenate}\\par "},
         {"condizioni drenate"},
         {"\\par {\\b Undrained conditions}\\par "},
         {"Drained"}},
        {"metodi per strato",
         [](Progetto& p) {
             p.opzCedimenti.metodoPerStrato = 1;
             p.strati[0].metodoCedimento = CED_MODULO_EDOMETRICO;
             p.strati[1].metodoCedimento = CED_ELASTICO;
             p.strati[2].metodoCedimento = CEDIMENTO_SCHMERTMANN;
         },
         {"\\par Il calcolo dei cedimenti è stato eseguito con i seguenti metodi:\\par - {\\b metodo Edometrico} "
          "utilizzando il modulo edometrico\\par \\par - {\\b metodo Elastico}\\par \\par Per il calcolo"},
         {"Skempton", "curva"},
         {"\\par Settlements calculation was carried out with the methods:\\par \\par - {\\b Edometric method} using the "
          "edometric modulus\\par \\par - {\\b Elastic method}\\par \\par For settlements"},
         {"Skempton", "curve"}},
        {"metodi per strato, solo Schmertmann e Burland",
         [](Progetto& p) {
             p.opzCedimenti.metodoPerStrato = 1;
             for (int s = 0; s < p.strati.Count(); ++s)
                 p.strati[s].metodoCedimento = s ? CEDIMENTO_BURLAND : CEDIMENTO_SCHMERTMANN;
         },
         {"seguenti metodi:\\par Per il calcolo dei cedimenti è stata"},
         {"{\\b metodo"},
         {"with the methods:\\par \\par For settlements"},
         {"method}"}},
        {"Schmertmann, percentuale, compensata",
         [](Progetto& p) {
             p.opzCedimenti.metodo = CEDIMENTO_SCHMERTMANN;
             p.opzCedimenti.profonditaMassima = 1;
             p.opzCedimenti.percentuale = 10;
             p.opzCedimenti.compensata = 1;
         },
         {"Cedimenti{\\*\\bkmkend _Toc4}\\par }\\par \\par Per il calcolo dei cedimenti, è stata impostata un'altezza dello strato "
          "compressibile legato alla percentuale tensionale.\\par In particolare la percentuale impostata è:\\tab 10.00 "
          "(%)\\par E' stato richiesto di tenere in conto della fondazione compensata.\\par\\par }"},
         {"eseguito"},
         {"\\par For settlements calculation a compressible layer thickness related to the stress percentage was set."
          "\\par The percentage set is:\\tab 10.00 (%)\\par Balanced foundation was taken into account.\\par\\par }"},
         {"carried out"}},
        {"elastico e Skempton", [](Progetto& p) { p.opzCedimenti.metodo = CEDIMENTO_ELASTICO; },
         {"\\par Il calcolo dei cedimenti è stato eseguito con il {\\b metodo Elastico}.\\par "},
         {},
         {"\\par The settlements calculation was done with the {\\b Elastic method}.\\par "},
         {}},
        {"cedimenti spenti nella relazione", [](Progetto& p) { p.relFond.flag[cRelFond::risultatiCedimenti] = 0; },
         {},
         {"Cedimenti{\\*", "cedimenti"},
         {},
         {"Settlements{\\*", "ettlements"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        auto p = ProgettoDatiSuperficiali();
        TuttoAcceso(*p, p->relFond);
        k.cambia(*p);
        // The separator is set for each case before both languages are written. TearDown clears it
        // at the end.
        SetDecimalSeparator(k.virgola ? "," : "");
        for (bool english : {false, true}) {
            Capitolo c = Scrivi(*p, &R::WriteOpzioniCalcolo, english);
            for (const std::string& s : english ? k.en : k.it) EXPECT_TRUE(c.Ha(s)) << (english ? "en: " : "it: ") << s;
            for (const std::string& s : english ? k.noEn : k.noIt) EXPECT_FALSE(c.Ha(s)) << (english ? "en: " : "it: ") << s;
        }
    }
}

// ---- the report as a word processor reads it ----

TEST_F(ShallowReportInputTest, WordProcessorReadsTheDataChapters) {
    // This needs the word processor: the full report is converted to text and to PDF. Escaped
    // braces and backslashes must read back as plain characters, and labels and values must be
    // separated by a tab.
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "inglese" : "italiano");
        auto p = ProgettoDatiSuperficiali();
        TuttoAcceso(*p, p->relFond);
        p->opzCedimenti.metodoPerStrato = 1;
        const auto path = dir / (english ? "dati_en.rtf" : "dati.rtf");
        Generata g = Genera<RelazioneZORQ>(*p, path, english);
        ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
        const std::pair<const char*, const char*> capitoli[] = {
            {"Geometria della fondazione", "Foundation geometry"},
            {"Descrizione terreni e falda", "Soil description"},
            {"Caratteristiche di deformabilità", "Deformability properties"},
            {"Descrizione stratigrafia", "Stratigraphy description"},
            {"Condizioni di carico", "Load conditions"},
            {"Descrizione combinazioni di carico", "Load combination description"},
            {"Opzioni di calcolo", "Opzioni di calcolo"}};
        // "Opzioni di calcolo" is expected in both languages.
        for (const auto& [it, en] : capitoli) EXPECT_TRUE(HaTitolo(g.titoli, english ? en : it)) << it;

        const std::string testo = TestoRtf(path);
        ASSERT_FALSE(testo.empty()) << "LibreOffice non ha convertito la relazione in testo";
        for (const Titolo& t : g.titoli) EXPECT_NE(testo.find(t.testo), std::string::npos) << "manca: " << t.testo;
        for (const char* s : {"Trave #1", "(N)", "1.00", "0.80", "1.20", "7.50", "Plinto {C}", "(C)", "1.50",
                              "Argilla #1", "Sabbia {fine}", "Ghiaia\\", "1800.0", "28.00", "0.0123", "Vento #2",
                              "Modulo edometrico", "Curva edometrica", "Skempton", "-12.5", "10000.0", "1.30", "0.60",
                              "[kg/cmq]", "[m]", "[°]", "VESIC [2.50°]"})
            EXPECT_NE(testo.find(s), std::string::npos) << "manca: " << s;
        EXPECT_NE(testo.find(english ? "Condition n° 2 - Vento #2 - VARIABILE" : "Condizione n° 2 - Vento #2 - VARIABILE"),
                  std::string::npos);
        EXPECT_NE(testo.find(english ? "Survey point n° 2:" : "Punto di sondaggio n° 2:"), std::string::npos);
        EXPECT_NE(testo.find(english ? "Seismic reduction:\tVESIC" : "Riduzione sismica:\tVESIC"), std::string::npos);

        const auto pdf = ConvertiRtf(path, "pdf");
        ASSERT_TRUE(std::filesystem::exists(pdf)) << "LibreOffice non ha convertito la relazione in PDF";
        const int pagine = PaginePdf(pdf);
        // gamma, phi and omega of the table headers are drawn (as Symbol letters or Greek ones).
        const std::pair<const char*, const char*> lettere[] = {
            {"\xEF\x81\xA7", "\xCE\xB3"}, {"\xEF\x81\xA6", "\xCF\x86"}, {"\xEF\x81\xB7", "\xCF\x89"}};
        // For each letter, the lookup tries the symbol-font code first and then the Greek letter.
        // A negative ink means neither was found, and zero means the letter was found but not
        // drawn.
        for (const auto& [simbolo, greca] : lettere) {
            int ink = InkOfWord(pdf, pagine, simbolo);
            if (ink < 0) ink = InkOfWord(pdf, pagine, greca);
            EXPECT_GT(ink, 0) << "lettera " << greca << (ink < 0 ? " assente" : " non disegnata");
        }
    }
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

TEST_F(ShallowReportInputTest, WordProcessorOpensAReportWithBrokenIndexes) {
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    auto p = ProgettoDatiSuperficiali();
    TuttoAcceso(*p, p->relFond);
    // The broken indexes of the previous test, plus shape code 3 for the plinth. The full report
    // must still be written, open in the word processor and show the "--" cells and the escaped
    // name.
    p->strati[1].terreno = 9;
    p->colonne[2].quote.resize(1);
    p->combinazioniCalcolo[0].termini[1].x = 7;
    p->fondazioni[1].carichi[0].condizione = 7;
    p->fondazioni[1].forma = 3;
    const auto path = dir / "indici.rtf";
    Generata g = Genera<RelazioneZORQ>(*p, path);
    ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
    const std::string testo = TestoRtf(path);
    ASSERT_FALSE(testo.empty()) << "LibreOffice non ha convertito la relazione in testo";
    for (const char* s : {"Descrizione stratigrafia", "Descrizione combinazioni di carico", "--", "Plinto {C}"})
        EXPECT_NE(testo.find(s), std::string::npos) << "manca: " << s;
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

}  // namespace
