// The result chapters of the shallow report: bearing capacity, seismic
// settings, sliding, settlement tables and differential settlements, read
// back from the RTF the report writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "RelazioneFixture.h"
#include "compute/CombinationLoads.h"
#include "compute/StressProfiles.h"
#include "model/CombinationFactors.h"
#include "model/DataFile.h"
#include "model/DataHeader.h"
#include "model/ErrorList.h"
#include "core/Units.h"
#include "core/Cp1252.h"
#include <fstream>
#include "model/SeismicSite.h"
#include "report/CFormat.h"
#include "support/FakeSinks.h"
#include "support/ResultProjects.h"
#include "support/ShallowSettlementFixtures.h"

namespace {

using Riga = std::vector<std::string>;

// The bytes from the heading `titolo` (UTF-8, its first occurrence) to the
// next heading, or to the end.
std::string Sezione(const std::string& rtf, const std::string& titolo) {
    // The heading is matched as the RTF writes it: the brace closing the group before it, the
    // title converted from UTF-8 to CP1252, then the bookmark end; a title that also appears in
    // running text is therefore not taken. When the heading is absent the result is empty, so
    // later searches simply fail.
    size_t i = rtf.find("}" + Utf8ToCp1252(titolo) + "{\\*\\bkmkend");
    if (i == std::string::npos) return {};
    // The next bookmark start opens the next heading; the section stops just before it, or runs to
    // the end of the file when there is none.
    size_t j = rtf.find("{\\*\\bkmkstart", i);
    return rtf.substr(i, j == std::string::npos ? std::string::npos : j - i);
}

// The cells of every table row of the text, in order ("\qc 1\cell..." with
// the alignment codes taken away).
std::vector<Riga> Righe(const std::string& s) {
    std::vector<Riga> righe;
    size_t pos = 0;
    // A table row starts with the in-table marker and the adjustright group, and its body runs to
    // the "}\row" that closes it.
    while ((pos = s.find("\\intbl\\adjustright{", pos)) != std::string::npos) {
        size_t fine = s.find("}\\row", pos);
        std::string corpo = s.substr(pos, fine - pos);
        Riga r;
        size_t a = 0, b;
        // Each cell ends at "\cell"; a then skips the five characters of that code to reach the
        // next cell. Text after the last "\cell" is not a cell and is dropped.
        while ((b = corpo.find("\\cell", a)) != std::string::npos) {
            std::string cella = corpo.substr(a, b - a);
            size_t q = std::string::npos;
            // A cell may carry more than one alignment code. The one found last wins, and its four
            // characters (code and space) are cut, so "\qc 1" reads "1". A cell with no code is
            // kept whole.
            for (const char* al : {"\\qc ", "\\qr ", "\\ql ", "\\qj "}) {
                size_t k = cella.rfind(al);
                if (k != std::string::npos && (q == std::string::npos || k > q)) q = k;
            }
            r.push_back(q == std::string::npos ? cella : cella.substr(q + 4));
            a = b + 5;
        }
        righe.push_back(r);
        // The search resumes at the end of the row just read, so each row is taken once.
        pos = fine;
    }
    return righe;
}

// The body rows: those whose first cell is a number or the total.
std::vector<Riga> Corpo(const std::string& s) {
    std::vector<Riga> v;
    // Header and units rows begin with words or control codes and are skipped. Numbered rows begin
    // with a digit, and total rows begin with '{', as in "{\b Totale".
    for (const Riga& r : Righe(s))
        if (!r.empty() && !r[0].empty() && (std::isdigit(static_cast<unsigned char>(r[0][0])) || r[0][0] == '{'))
            v.push_back(r);
    return v;
}

// Each search restarts one byte past the last hit, so overlapping occurrences are counted too.
size_t Conta(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

// Only the result chapters (the data and theory ones are tested elsewhere).
void SoloRisultati(Progetto& p) {
    // Every chapter is switched off first, so the section searches never meet headings from the
    // data or theory chapters. Bearing and settlement calculation are then switched on, since the
    // tests expect those tables.
    TuttoSpento(p.relFond);
    for (auto f : {cRelFond::risultatiPortanza, cRelFond::risultatiScorrimento, cRelFond::risultatiCedimenti})
        p.relFond.flag[f] = 1;
    p.opzPortanza.calcoloPortanza = 1;
    p.opzCedimenti.calcoloCedimenti = 1;
}

// The fixture saves the global site returned by Korbata() before each test and restores it
// afterwards, because some tests clear or edit it.
class RelazioneSupRisultatiTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        sito = Korbata();
    }
    void TearDown() override {
        Korbata() = sito;
        ReportTest::TearDown();
    }
    // Every report goes to the same file under dir and is Italian unless english is set. Generata
    // carries the RTF bytes, the headings and the outcome.
    Generata Scrivi(Progetto& p, bool english = false) { return Genera<RelazioneZORQ>(p, dir / "rel.rtf", english); }

    // It records every question the report asks; most tests expect none.
    ScriptedMessageSink messages;
    cKorbata sito;
};

// The three parts of the bearing chapter are kept in UTF-8, as Sezione expects: A is the
// per-combination table, B the soil and design foundation table, C the correction factors.
const char* const TitoloA = "Verifica della portanza per carichi verticali";
const char* const TitoloB = "Caratteristiche terreno e fondazione di progetto";
const char* const TitoloC = "Fattori correttivi verifica capacit\xC3\xA0 portante";
const char* const TitoloScorrimento = "Verifica allo scorrimento";

// A row shorter than k gives "?", so a missing cell fails the comparison instead of reading out of
// range.
std::vector<std::string> Colonna(const std::vector<Riga>& righe, size_t k) {
    std::vector<std::string> v;
    for (const Riga& r : righe) v.push_back(k < r.size() ? r[k] : "?");
    return v;
}

// ---- bearing capacity and sliding ----

TEST_F(RelazioneSupRisultatiTest, BearingAndSlidingPrintTheChosenCombinationsAndFoundations) {
    // Two combinations and three foundations. The flags below print combination 1 and foundations
    // 1 and 3, since a non-zero entry means printed.
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_A1, COMB_A2}, .nFondazioni = 3});
    SoloRisultati(*p);
    p->relFond.combinazioni = std::vector<int32_t>{1, 0};
    p->relFond.fondazioni = std::vector<int32_t>{1, 0, 1};
    auto g = Scrivi(*p);
    ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);

    // A lists every foundation of the printed combination.
    auto a = Corpo(Sezione(g.rtf, TitoloA));
    // Table A ignores the foundation choice. It has combination 1 three times, with foundations 1,
    // 2 and 3.
    EXPECT_EQ(Colonna(a, 0), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(Colonna(a, 1), (std::vector<std::string>{"1", "2", "3"}));
    // B, C and sliding the printed foundations only.
    auto b = Corpo(Sezione(g.rtf, TitoloB));
    // Column 1 of B is the foundation number, and only foundations 1 and 3 are present.
    EXPECT_EQ(Colonna(b, 1), (std::vector<std::string>{"1", "3"}));
    const std::string c = Sezione(g.rtf, TitoloC);
    // Part C opens one combination heading and bold headings for foundations 1 and 3 only.
    EXPECT_EQ(Conta(c, "{\\b Combinazione n\xB0 "), 1u);
    EXPECT_NE(c.find("{\\b Fondazione n\xB0 1}"), std::string::npos);
    EXPECT_EQ(c.find("{\\b Fondazione n\xB0 2}"), std::string::npos);
    EXPECT_NE(c.find("{\\b Fondazione n\xB0 3}"), std::string::npos);
    auto s = Corpo(Sezione(g.rtf, TitoloScorrimento));
    EXPECT_EQ(Colonna(s, 1), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(Colonna(s, 0), (std::vector<std::string>{"1", "1"}));
    EXPECT_TRUE(messages.asked.empty()) << messages.Texts();
}

TEST_F(RelazioneSupRisultatiTest, OnlyUltimateAndOnlyServiceabilitySwitch) {
    // N.T.C. with only serviceability combinations: no bearing, no sliding.
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_SLER, COMB_SLEQ}});
    SoloRisultati(*p);
    // With only serviceability combinations under N.T.C., the bearing and sliding headings are not
    // written at all, but the total settlement heading still is.
    p->relFond.flag[cRelFond::soloCombSLUSLE] = 1;
    auto g = Scrivi(*p);
    EXPECT_FALSE(HaTitolo(g.titoli, TitoloA));
    EXPECT_FALSE(HaTitolo(g.titoli, TitoloScorrimento));
    EXPECT_TRUE(HaTitolo(g.titoli, "Cedimento complessivo"));

    // A D.M. code: the ultimate combination stays in the bearing tables and
    // leaves every settlement table.
    auto d = ProgettoSuperficialeFixture(
        {.normativa = NORMATIVA_SLU96, .combinazioni = {COMB_SLU96, COMB_TAMM}, .nFondazioni = 2});
    SoloRisultati(*d);
    d->relFond.flag[cRelFond::soloCombSLUSLE] = 1;
    RiempiCedimenti(*d);
    g = Scrivi(*d);
    // Combinations 1 (ultimate) and 2, times two foundations, give the rows 1, 1, 2, 2 in table A.
    EXPECT_EQ(Colonna(Corpo(Sezione(g.rtf, TitoloA)), 0), (std::vector<std::string>{"1", "1", "2", "2"}));
    for (const char* t : {"Cedimento complessivo", "Cedimento dei singoli strati", "Dettagli sui cedimenti dei singoli strati",
                          "Cedimenti differenziali"}) {
        SCOPED_TRACE(t);
        const std::string sez = Sezione(g.rtf, t);
        // Only the total table starts its rows with the combination number. Every table is also
        // searched for the combination 1 label, which must be missing.
        if (t == std::string("Cedimento complessivo")) {
            for (const Riga& r : Corpo(sez)) EXPECT_NE(r[0], "1");
        }
        EXPECT_EQ(sez.find("n\xB0 1}"), std::string::npos);
    }
    // The differential settlements are given for combination 2 alone.
    EXPECT_NE(Sezione(g.rtf, "Cedimenti differenziali").find("Combinazione n\xB0 2"), std::string::npos);
    EXPECT_EQ(Sezione(g.rtf, "Cedimenti differenziali").find("Combinazione n\xB0 1"), std::string::npos);
}

TEST_F(RelazioneSupRisultatiTest, SafetyRatiosAreMarkedBelowOne) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_A1}, .nFondazioni = 4});
    SoloRisultati(*p);
    auto& r = p->risultati.sup[0].portanza;
    // The vertical ratio is Pd / V. 0.95 is below one and marked, 1.25 is not, and with V = 0 the
    // ratio is printed at its cap of 100.00.
    r[0].Pd = 0.95 * r[0].V;
    r[1].Pd = 1.25 * r[1].V;
    r[2].V = 0;                    // no load: the capped ratio
    for (auto& b : r) b.forzaOrizzontaleVecchia = b.forzaOrizzontale;
    // For sliding the ratio is Rd over the horizontal force. 0.99 is marked, while exactly 1.00 is
    // not, so the mark means strictly below one.
    r[0].Rd = 0.99 * r[0].forzaOrizzontale;
    r[1].Rd = 1.00 * r[1].forzaOrizzontale;
    r[2].forzaOrizzontale = 0;     // a horizontal load that does not reach the foundation level
    r[2].forzaOrizzontaleVecchia = 1500;
    r[3].forzaOrizzontaleVecchia = 0;
    auto g = Scrivi(*p);
    // Marked cells open with the code of style 19. Checking its exact text here keeps the literal
    // expectations below meaningful.
    const std::string marcato = "{" + OpzFormato.stili[19].codice + " ";
    EXPECT_EQ(marcato, "{\\f21\\cf21\\fs12 ");
    auto a = Corpo(Sezione(g.rtf, TitoloA));
    ASSERT_EQ(a.size(), 4u);
    // Column 8 of table A holds the bearing ratio. An unmarked cell opens with "{ ".
    EXPECT_EQ(a[0][8], "{\\f21\\cf21\\fs12 0.95}");
    EXPECT_EQ(a[1][8], "{ 1.25}");
    EXPECT_EQ(a[2][8], "{ 100.00}");
    auto s = Corpo(Sezione(g.rtf, TitoloScorrimento));
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].back(), "{\\f21\\cf21\\fs12 0.99}");
    EXPECT_EQ(s[1].back(), "{ 1.00}");
    // A zero horizontal force at the foundation (row 2) and a zero old horizontal force (row 3)
    // both print the cap, 100.00.
    EXPECT_EQ(s[2].back(), "{ 100.00}");
    EXPECT_EQ(s[3].back(), "{ 100.00}");
    for (const std::string& sez : {Sezione(g.rtf, TitoloA), Sezione(g.rtf, TitoloScorrimento)}) {
        // No section may print a non-finite value as the C library spells it.
        EXPECT_EQ(sez.find("inf"), std::string::npos);
        EXPECT_EQ(sez.find("nan"), std::string::npos);
    }
}

// The ratio is marked failed, as the results window colours it, where the
// stored ratio is damaged or below the factor the combination requires,
// whatever the ratio printed.
TEST_F(RelazioneSupRisultatiTest, SafetyRatiosAreMarkedWhereTheStoredRatioFailsOrIsDamaged) {
    // The factor comes from CoefficientiCombinazione. The assertion proves the table it reads
    // gives 2.3 for this combination.
    const double richiesto = 2.3;  // R3 of the combination A1+M1+R3
    auto p = ProgettoSuperficialeFixture({.normativa = NORMATIVA_NTC08_A2, .combinazioni = {COMB_A1M1R3}, .nFondazioni = 6});
    SoloRisultati(*p);
    double fsP = 0, fsS = 0;
    CoefficientiCombinazione(*p, 0, fsP, fsS);
    ASSERT_EQ(fsP, richiesto);
    auto& r = p->risultati.sup[0].portanza;
    // One stored ratio per foundation: NaN, infinity, the two extremes, 2.29 (just below 2.3) and
    // 2.3 (equal). Only the last one passes.
    const double memorizzati[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  1e308, -1e308, 2.29, 2.3};
    for (size_t f = 0; f < r.size(); ++f) {
        r[f].forzaOrizzontaleVecchia = r[f].forzaOrizzontale;
        r[f].fsPortanzaMemorizzato = memorizzati[f];
        // Sliding gets the matching pair 1.09 and 1.1 for the two finite cases, and the same
        // damaged values elsewhere.
        r[f].fsScorrimentoMemorizzato = memorizzati[f] == 2.29 ? 1.09 : memorizzati[f] == 2.3 ? 1.1 : memorizzati[f];
    }
    auto g = Scrivi(*p);
    const std::string marcato = "{" + OpzFormato.stili[19].codice + " ";
    auto a = Corpo(Sezione(g.rtf, TitoloA));
    auto s = Corpo(Sezione(g.rtf, TitoloScorrimento));
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(s.size(), 6u);
    for (size_t f = 0; f < 6; ++f) {
        SCOPED_TRACE(memorizzati[f]);
        const bool passa = f == 5;
        // rfind(x, 0) == 0 is a starts-with check, so the mark is read from the opening of the
        // cell whatever number follows it.
        EXPECT_EQ(a[f][8].rfind(passa ? "{ " : marcato, 0), 0u) << a[f][8];
        EXPECT_EQ(s[f].back().rfind(passa ? "{ " : marcato, 0), 0u) << s[f].back();
        // The report's mark and PortanzaVerificata must agree for each stored ratio.
        EXPECT_EQ(r[f].PortanzaVerificata(fsP), passa);
    }
}

TEST_F(RelazioneSupRisultatiTest, EccentricityOptionPicksTheReducedColumns) {
    struct Caso {
        int opzione;
        std::vector<bool> trattini;  // B', L', Rex, Rey
    };
    // Option 0 dashes all four reduced columns. Option 1 shows only Rex and Rey, and option 2 only
    // B' and L'.
    for (const Caso& k : {Caso{0, {true, true, true, true}}, Caso{1, {false, false, true, true}},
                          Caso{2, {true, true, false, false}}}) {
        SCOPED_TRACE(k.opzione);
        auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_A1}, .nFondazioni = 1});
        SoloRisultati(*p);
        p->opzPortanza.riduzioneEccentricita = k.opzione;
        auto& r = p->risultati.sup[0].portanza[0];
        r.B1 = 1.6, r.L1 = 2.4, r.Rex = 0.8, r.Rey = 0.7;
        auto b = Corpo(Sezione(Scrivi(*p).rtf, TitoloB));
        ASSERT_EQ(b.size(), 1u);
        ASSERT_EQ(b[0].size(), 13u);
        const std::vector<std::string> pieni{"1.60", "2.40", "0.80", "0.70"};
        // The reduced values sit in cells 7 to 10 of the 13-cell row of table B.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(b[0][7 + i], k.trattini[i] ? "--" : pieni[i]) << i;
    }
}

TEST_F(RelazioneSupRisultatiTest, SlidingTableHasTheLateralResistanceOnlyForRectanglesUnderTheLastCode) {
    struct Caso {
        int normativa, modo;
        int32_t forma;
        size_t colonne;
    };
    // Only a rectangle under NTC18 gets a ninth cell, where the resistance is Rult1 + Rult2 +
    // Rult3 = 1000 + 200 + 30 = 1230 at index 5. The other cases have eight cells, with 1000 + 200
    // = 1200 at index 4.
    for (const Caso& k : {Caso{NORMATIVA_NTC18, MODO_SUPERFICIALI, FORMA_RETTANGOLARE, 9},
                          Caso{NORMATIVA_NTC18, MODO_SUPERFICIALI, FORMA_NASTRIFORME, 8},
                          Caso{NORMATIVA_NTC18, MODO_SUPERFICIALI, FORMA_CIRCOLARE, 8},
                          Caso{NORMATIVA_NTC08_A2, MODO_SUPERFICIALI, FORMA_RETTANGOLARE, 8}}) {
        SCOPED_TRACE(k.colonne);
        auto p = ProgettoSuperficialeFixture({.normativa = k.normativa, .combinazioni = {COMB_A1}, .nFondazioni = 1});
        SoloRisultati(*p);
        p->fondazioni[0].forma = k.forma;
        auto& r = p->risultati.sup[0].portanza[0];
        r.Rult1 = 1000, r.Rult2 = 200, r.Rult3 = 30;
        const std::string s = Sezione(Scrivi(*p).rtf, TitoloScorrimento);
        auto righe = Corpo(s);
        ASSERT_EQ(righe.size(), 1u);
        EXPECT_EQ(righe[0].size(), k.colonne);
        EXPECT_EQ(righe[0][k.colonne == 9 ? 5 : 4], k.colonne == 9 ? "1230" : "1200");
        // The Italian legend names R ult3 whenever the variant is on.
        EXPECT_EQ(s.find("Resistenza offerta dalle superfici laterali") != std::string::npos,
                  k.normativa == NORMATIVA_NTC18);
    }
}

// The cells of the rows of part C, for one foundation.
std::vector<Riga> FattoriC(const std::string& rtf) { return Righe(Sezione(rtf, TitoloC)); }

TEST_F(RelazioneSupRisultatiTest, CorrectionFactorRowsFollowTheMethod) {
    struct Caso {
        int metodo;
        size_t righe;
        const char* ultima;
    };
    // Each method sets how many factor rows part C has and which one comes last. Method 7 has
    // eight rows and method 0 only three.
    for (const Caso& k : {Caso{0, 3, "Fattori per effetto del punzonamento"}, Caso{1, 5, "Fattori di profondit\xE0"},
                          Caso{2, 7, "Fattori di inclinazione del pendio"},
                          Caso{7, 8, "Fattori per effetto del sisma"},
                          Caso{8, 4, "Fattori moltiplicativi del coeff. N{\\sub\\f1 g}"},
                          Caso{9, 4, "Fattori moltiplicativi della portanza in condizioni statiche"}}) {
        SCOPED_TRACE(k.metodo);
        auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_A1}, .nFondazioni = 1});
        SoloRisultati(*p);
        p->opzPortanza.metodo = k.metodo;
        auto righe = FattoriC(Scrivi(*p).rtf);
        ASSERT_EQ(righe.size(), k.righe);
        EXPECT_EQ(righe.back()[0], k.ultima);
        // The first row is the same for every method. It holds the capacity factors of the fixture
        // soil: Nc 30.14, Nq 18.40 and N gamma 15.07.
        EXPECT_EQ(righe[0], (Riga{"Fattori di capacit\xE0 portante", "Nc = 30.14", "Nq = 18.40", "N{\\f1 g} = 15.07"}));
    }
}

// phi 30 degrees, kh 10 %, T / N 0.2 (Cascone), T 0.17 N, B 2.0, B' 1.6 (Paolucci-Pecker).
void SismaDieciPercento(Progetto& p) {
    // With ag/g = 10 and the three amplification factors at 1, the horizontal coefficient is 10.
    // The assertion stops the test here if that chain changes.
    p.sisma.agSuG = 10;
    p.sisma.betaS = p.sisma.st = p.sisma.ss = 1;
    ASSERT_DOUBLE_EQ(CoeffSismicoOrizzontale(p.sisma, p.datiProgetto), 10);
}

TEST_F(RelazioneSupRisultatiTest, SeismicMultipliersOfCasconeAndPaolucciPecker) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_A1}, .nFondazioni = 2});
    SoloRisultati(*p);
    SismaDieciPercento(*p);
    // Every foundation gets phi 30. Foundation 0 then has T = 0.2 V, and foundation 1 gets phi 0.
    for (auto& r : p->risultati.sup[0].portanza) r.phiEquivalente = 30;
    auto& r0 = p->risultati.sup[0].portanza[0];
    auto& r1 = p->risultati.sup[0].portanza[1];
    r0.T = 0.2 * r0.V;
    r1.phiEquivalente = 0;  // a seismic load on a soil without friction: no real value

    p->opzPortanza.metodo = 8;
    std::string c = Sezione(Scrivi(*p).rtf, TitoloC);
    // Method 8 gives foundation 0 the multipliers 0.92 and 0.93. Foundation 1, with no friction,
    // prints "---" for e_gk but 1.00 for e_gi.
    EXPECT_NE(c.find("\\qc e{\\sub {\\f1 g}k} = 0.92 - e{\\sub {\\f1 g}i} = 0.93\\cell"), std::string::npos);
    EXPECT_NE(c.find("\\qc e{\\sub {\\f1 g}k} = --- - e{\\sub {\\f1 g}i} = 1.00\\cell"), std::string::npos);

    p->opzPortanza.metodo = 9;
    // For method 9, foundation 0 gets B 2.0, B' 1.6 and T = 0.17 V, which yields 0.51, 0.67 and
    // 0.94 in row 3. The last row, for foundation 1, prints "---".
    p->fondazioni[0].B = 2.0;
    r0.B1 = 1.6;
    r0.T = 0.17 * r0.V;
    // N gamma is copied before writing, to show the report reads it without changing it.
    const double ngamma = r0.Ngamma;
    auto righe = FattoriC(Scrivi(*p).rtf);
    ASSERT_EQ(righe.size(), 8u);
    EXPECT_EQ(righe[3], (Riga{"Fattori moltiplicativi della portanza in condizioni statiche", "{\\f1 n}{\\sub h} = 0.51",
                              "{\\f1 n}{\\sub e} = 0.67", "{\\f1 n}{\\sub i} = 0.94"}));
    EXPECT_EQ(righe[7][3], "{\\f1 n}{\\sub i} = ---");
    // The report leaves the stored N gamma as it was read.
    EXPECT_EQ(r0.Ngamma, ngamma);
    EXPECT_EQ(righe[0][3], "N{\\f1 g} = 15.07");
}

// ---- seismic settings ----

TEST_F(RelazioneSupRisultatiTest, SeismicSettingsByCodeAndSite) {
    auto p = ProgettoSuperficialeFixture({.normativa = NORMATIVA_TA});
    TuttoSpento(p->relFond);
    // Under the TA code the intensity coefficient is printed with two decimals, 7.00.
    p->sisma.coeffIntensitaDM96 = 7;
    auto g = Scrivi(*p);
    EXPECT_TRUE(HaTitolo(g.titoli, "Impostazioni analisi sismica"));
    std::string s = Sezione(g.rtf, "Impostazioni analisi sismica");
    EXPECT_NE(s.find("\\par Coefficiente di intensit\xE0 sismica (percento) 7.00\\par}"), std::string::npos);

    // Code 3 without a site: the spectrum only.
    p->datiProgetto.normativa = NORMATIVA_NTC08_A2;
    // An empty site leaves out the site block. Soil category 7 prints "--" as the subsoil type.
    Korbata() = cKorbata{};
    p->sisma.categoriaSuolo = 7;
    s = Sezione(Scrivi(*p).rtf, "Impostazioni analisi sismica");
    EXPECT_EQ(s.find("Identificazione del sito"), std::string::npos);
    EXPECT_NE(s.find("\\par Accelerazione al suolo [m/s^2]\\tab "), std::string::npos);
    EXPECT_NE(s.find("\\par Tipo di sottosuolo\\tab --"), std::string::npos);

    // A site: its block, the grid points without the missing one.
    Korbata().latitudine = 43.5;
    Korbata().longitudine = 12.25;
    Korbata().comune.Set("Citt\xC3\xA0 {nuova}");
    // The grid point -1 is skipped, so the list reads "7 - 9 - 11".
    Korbata().puntiReticolo = {7, 9, -1, 11};
    p->sisma.categoriaSuolo = SUOLO_C;
    // Both languages keep the Italian site labels and the CP1252 town name with its braces
    // escaped. English translates the subsoil label and opens the block with two paragraph marks.
    for (bool en : {false, true}) {
        s = Sezione(Scrivi(*p, en).rtf, en ? "Seismic analysis settings" : "Impostazioni analisi sismica");
        EXPECT_NE(s.find(en ? "\\par \\par {\\b Identificazione del sito }" : "{\\b Identificazione del sito }"),
                  std::string::npos);
        EXPECT_NE(s.find("\\par Latitudine\\tab 43.500000"), std::string::npos);
        EXPECT_NE(s.find("\\par Comune\\tab Citt\xE0 \\{nuova\\}"), std::string::npos);
        EXPECT_NE(s.find("\\par Punti di interpolazione del reticolo\\tab 7 - 9 - 11 \\par "), std::string::npos);
        EXPECT_NE(s.find(en ? "\\par Subsoil type\\tab C" : "\\par Tipo di sottosuolo\\tab C"), std::string::npos);
    }
}

// ---- settlement tables ----

const char* const TitoloTotale = "Cedimento complessivo";
const char* const TitoloStrati = "Cedimento dei singoli strati";
const char* const TitoloDettagli = "Dettagli sui cedimenti dei singoli strati";

TEST_F(RelazioneSupRisultatiTest, TotalSettlementHasARowPerCalculationPoint) {
    struct Caso {
        int32_t forma;
        int punti;
        int verticali;
    };
    // Calculation points 0 give one vertical. Points 1 give five verticals for a rectangle or a
    // circle and three for a strip.
    for (const Caso& k : {Caso{FORMA_RETTANGOLARE, 0, 1}, Caso{FORMA_RETTANGOLARE, 1, 5}, Caso{FORMA_CIRCOLARE, 1, 5},
                          Caso{FORMA_NASTRIFORME, 1, 3}}) {
        SCOPED_TRACE(k.forma * 10 + k.punti);
        auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_SLER, COMB_SLEQ}, .nFondazioni = 1});
        SoloRisultati(*p);
        p->fondazioni[0].forma = k.forma;
        p->fondazioni[0].carichi[0].My = 4000;  // an eccentric load
        // The resultants are recomputed from the new moment, so the report and CaricoCombinazione
        // both see the eccentric load.
        p->fondazioni[0].carichi[0].CalcolaRisultanti();
        p->opzCedimenti.puntiCalcolo = k.punti;
        // One more stored vertical than points: never printed.
        RiempiCedimenti(*p, {.nVerticali = k.verticali + 1});
        auto righe = Corpo(Sezione(Scrivi(*p).rtf, TitoloTotale));
        // There are two combinations with one row per vertical each, and the extra stored vertical
        // is not counted.
        ASSERT_EQ(righe.size(), static_cast<size_t>(2 * k.verticali));
        for (int c = 0; c < 2; ++c) {
            const cCarico q = CaricoCombinazione(*p, GeometriaFondazione(*p, 0), c);
            const LPointR P = ContornoFondazione(*p, 0, q.ex, q.ey);
            ASSERT_EQ(P.Count(), k.verticali);
            for (int v = 0; v < k.verticali; ++v) {
                const Riga& r = righe[static_cast<size_t>(c * k.verticali + v)];
                EXPECT_EQ(r[0], std::to_string(c + 1));
                double w = 0;
                // The settlement of a point is the sum of its three strips. Its coordinates come
                // from ContornoFondazione with the eccentricities of that combination's load.
                for (int t = 0; t < 3; ++t) w += CedimentoStriscia(0, c, v, t);
                EXPECT_EQ(r[1], FormatC("%.2f", w));
                EXPECT_EQ(r[3], FormatC("%.2f", P[v].x));
                EXPECT_EQ(r[4], FormatC("%.2f", P[v].y));
            }
        }
    }
}

TEST_F(RelazioneSupRisultatiTest, UndrainedAnalysisHidesTheConstrainedSettlementOfTheTotalTableOnly) {
    auto p = ProgettoSuperficialeFixture(
        {.combinazioni = {COMB_SLER}, .nFondazioni = 1, .metodoCedimenti = CEDIMENTO_ELASTICO});
    SoloRisultati(*p);
    RiempiCedimenti(*p);
    // Under undrained conditions only the constrained column of the total table (cell 2) turns
    // into "--".
    p->condizioneAnalisi.condizione = CONDIZIONEANALISI::NON_DRENATE;
    const std::string rtf = Scrivi(*p).rtf;
    auto tot = Corpo(Sezione(rtf, TitoloTotale));
    ASSERT_EQ(tot.size(), 1u);
    EXPECT_EQ(tot[0][2], "--");
    auto strati = Corpo(Sezione(rtf, TitoloStrati));
    ASSERT_EQ(strati.size(), 2u);  // the stratum and the total
    // The strata and details tables still print both values, 0.6000 and 0.3000, in their total
    // rows.
    EXPECT_EQ(strati[1], (Riga{"{\\b Totale", " ", "3.00", "0.6000", "0.3000}"}));
    auto dett = Corpo(Sezione(rtf, TitoloDettagli));
    ASSERT_EQ(dett.size(), 4u);
    EXPECT_EQ(dett[3].back(), "0.6000 - 0.3000}");
}

TEST_F(RelazioneSupRisultatiTest, SingleLayerTablesSkipTheStrataAboveTheFoundation) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_SLER}, .nFondazioni = 1});
    SoloRisultati(*p);
    AggiungiStrati(*p, 2);
    // With strips {1, 1, 2} of 50 cm, stratum 1 lies above the foundation and has no row. Stratum
    // 2 has two strips, 1.00 m with 0.1 + 0.2, and stratum 3 has one strip, 0.50 m with 0.3.
    RiempiCedimenti(*p, {.strisce = {1, 1, 2}, .spessoreCm = 50});
    const std::string rtf = Scrivi(*p).rtf;
    auto strati = Corpo(Sezione(rtf, TitoloStrati));
    ASSERT_EQ(strati.size(), 3u);
    // FormatC of the floating sum 0.1 + 0.2 reproduces the rounding the report prints.
    EXPECT_EQ(strati[0], (Riga{"2", "Terreno 2", "1.00", FormatC("%.4f", 0.1 + 0.2)}));
    EXPECT_EQ(strati[1], (Riga{"3", "Terreno 3", "0.50", "0.3000"}));
    // The total thickness is the compressible one under the foundation plane.
    EXPECT_EQ(strati[2], (Riga{"{\\b Totale", " ", "1.50", "0.6000}"}));
    // Details number their strips from 1; a 50 cm strip reads 0.50 [m].
    auto dett = Corpo(Sezione(rtf, TitoloDettagli));
    ASSERT_EQ(dett.size(), 4u);
    EXPECT_EQ(Colonna(dett, 0), (std::vector<std::string>{"1", "2", "3", "{\\b Totale"}));
    EXPECT_EQ(dett[0][2], "0.50");
    EXPECT_EQ(dett[0][4], "100000.00");  // the oedometric modulus of "Terreno 2"
    EXPECT_NE(Sezione(rtf, TitoloDettagli).find("\\par z\\tab quota media dell'i-esimo strato espresso in [m]"),
              std::string::npos);
}

TEST_F(RelazioneSupRisultatiTest, MethodsPerStratumTotalsAreTheSumOfTheirRows) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_SLER}, .nFondazioni = 2, .metodoPerStrato = true});
    SoloRisultati(*p);
    AggiungiStrati(*p, 1);
    p->strati[0].metodoCedimento = CED_MODULO_EDOMETRICO;
    p->strati[1].metodoCedimento = CED_SKEMPTON;
    // With strips {0, 0, 1}, stratum 1 gets two strips and stratum 2 one. The details table is not
    // written for methods chosen per stratum.
    RiempiCedimenti(*p, {.strisce = {0, 0, 1}});
    auto g = Scrivi(*p);
    EXPECT_FALSE(HaTitolo(g.titoli, TitoloDettagli));
    // Every method record counts all strips here: the edometric and the
    // Skempton w_i (equal) both count, per stratum and in total.
    auto strati = Corpo(Sezione(g.rtf, TitoloStrati));
    ASSERT_EQ(strati.size(), 6u);  // two foundations, two strata and the total each
    // Stratum 1: two strips of 0.1 and 0.2 cm by each method, Skempton with w_i.
    EXPECT_EQ(strati[0][3], "0.6000");
    EXPECT_EQ(strati[2][3], "1.2000}");
    // Each total row is the sum of its two stratum rows and has a thickness of 3.00.
    for (size_t f = 0; f < 2; ++f) {
        double somma = 0;
        for (size_t r = 0; r < 2; ++r) somma += std::stod(strati[3 * f + r][3]);
        EXPECT_EQ(strati[3 * f + 2][3], FormatC("%.4f}", somma));
        EXPECT_EQ(strati[3 * f + 2][2], "3.00");
    }
    // The total settlement table and the differential settlements agree.
    auto tot = Corpo(Sezione(g.rtf, TitoloTotale));
    ASSERT_EQ(tot.size(), 2u);
    // The total table gives the same strata total to two decimals. The differential sentence
    // prints its first six characters, such as "1.2000".
    EXPECT_EQ(tot[0][1], FormatC("%.2f", std::stod(strati[2][3])));
    EXPECT_NE(g.rtf.find(FormatC("\\par Il cedimento che ha subito \xE8: %s [cm]", strati[2][3].substr(0, 6).c_str())),
              std::string::npos);
}

// ---- differential settlements ----

TEST_F(RelazioneSupRisultatiTest, DifferentialSettlementsFromTheLeastSettlingFoundation) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_SLER}, .nFondazioni = 3});
    SoloRisultati(*p);
    RiempiCedimenti(*p, {.strisce = {0}});
    // Foundations 2 and 3 tie at 0.80, and the earlier one, Plinto 2, is named. The others'
    // differences are w - 0.80, so 0.4000 and 0.0000.
    const double w[3] = {1.20, 0.80, 0.80};
    for (int f = 0; f < 3; ++f) p->risultati.sup[0].edometrico[static_cast<size_t>(f)].Dw.righe[0][0] = w[f];
    for (bool en : {false, true}) {
        const std::string s = Sezione(Scrivi(*p, en).rtf, en ? "Different settlements" : "Cedimenti differenziali");
        EXPECT_NE(s.find(en ? "\\par The foundation with minor settlement is: Plinto 2"
                            : "\\par La fondazione che ha subito il cedimento minore \xE8 la fondazione: Plinto 2"),
                  std::string::npos);
        // The English sentence prints the least settlement with two decimals, the Italian one with
        // four.
        EXPECT_NE(s.find(en ? "\\par The settlement value is: 0.80 [cm]" : "\\par Il cedimento che ha subito \xE8: 0.8000 [cm]"),
                  std::string::npos);
        auto righe = Righe(s);
        // The first two rows precede the data. The least foundation gets no row of its own, so
        // three foundations give four rows.
        ASSERT_EQ(righe.size(), 4u);
        EXPECT_EQ(righe[0], (Riga{"Fondazione", "w", "{\\f1 D}w"}));
        EXPECT_EQ(righe[2], (Riga{"Plinto 1", "1.2000", "0.4000"}));
        EXPECT_EQ(righe[3], (Riga{"Plinto 3", "0.8000", "0.0000"}));
    }
}

// A settlement that cannot be shown (a damaged result) is never the least:
// the least of the others is named, or none ("--") when no settlement can be
// shown; never the start of the search (1e10) as a settlement.
TEST_F(RelazioneSupRisultatiTest, DamagedSettlementsAreNeverTheLeast) {
    constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double w[3];
        const char* minimo;
        const char* valore;
        std::vector<Riga> righe;
    };
    const Caso casi[] = {
        {{-inf, 0.8, 1.2}, "Plinto 2", "0.8000", {{"Plinto 1", "--", "--"}, {"Plinto 3", "1.2000", "0.4000"}}},
        {{1.2, -1e308, 0.8}, "Plinto 3", "0.8000", {{"Plinto 1", "1.2000", "0.4000"}, {"Plinto 2", "--", "--"}}},
        {{nan, nan, inf},
         "--",
         "--",
         {{"Plinto 1", "--", "--"}, {"Plinto 2", "--", "--"}, {"Plinto 3", "--", "--"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.minimo);
        auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_SLER}, .nFondazioni = 3});
        SoloRisultati(*p);
        RiempiCedimenti(*p, {.strisce = {0}});
        for (int f = 0; f < 3; ++f) p->risultati.sup[0].edometrico[static_cast<size_t>(f)].Dw.righe[0][0] = c.w[f];
        const std::string s = Sezione(Scrivi(*p).rtf, "Cedimenti differenziali");
        EXPECT_NE(s.find(std::string("\\par La fondazione che ha subito il cedimento minore \xE8 la fondazione: ") + c.minimo),
                  std::string::npos);
        EXPECT_NE(s.find(std::string("\\par Il cedimento che ha subito \xE8: ") + c.valore + " [cm]"), std::string::npos);
        auto righe = Righe(s);
        // As above, two leading rows come first, then one row for each foundation other than the
        // least. When none can be named, all three foundations get a row.
        ASSERT_EQ(righe.size(), 2 + c.righe.size());
        for (size_t r = 0; r < c.righe.size(); ++r) EXPECT_EQ(righe[2 + r], c.righe[r]) << r;
    }
}

// ---- Schmertmann and Burland-Burbidge ----

TEST_F(RelazioneSupRisultatiTest, SchmertmannTablesAndMethodData) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_SLER, COMB_SLEQ}, .nFondazioni = 1});
    SoloRisultati(*p);
    // There are three CPT rows. Only combination 2 is printed, so the body holds its summary and
    // three rows.
    RiempiSchmertmann(*p, 3);
    p->relFond.combinazioni = std::vector<int32_t>{0, 1};
    p->risultati.sup[0].schmertmann[0].costanti[5] = 0.42;  // sigma v0 of combination 1, not printed
    p->opzCedimenti.profonditaMassima = 0;
    // With profonditaMassima 0, the depth is D + h = 1.0 + 4.0 = 5.00. With 1 it becomes the 3.00
    // of the influence diagram, as the second write shows.
    p->opzCedimenti.h = 4.0;  // D 1.0 + 4.0 is deeper than the 3.0 of the influence diagram
    std::string s = Sezione(Scrivi(*p).rtf, TitoloDettagli);
    EXPECT_NE(s.find("{\\f1 s}{\\sub v0} = 0.42 [kg/cmq]"), std::string::npos);
    EXPECT_NE(s.find("tensione verticale efficace alla profondit\xE0 del massimo fattore di influenza espressa in "
                     "[kg/cmq]"),
              std::string::npos);
    auto righe = Corpo(s);
    ASSERT_EQ(righe.size(), 4u);  // the summary of combination 2 and its three CPT rows
    EXPECT_EQ(righe[0][0], "2");
    EXPECT_EQ(righe[0][5], "5.00");
    EXPECT_EQ(righe[3], (Riga{"3", "0.20", "52.00", "0.60", "0.30", "127.00", "0.03"}));

    p->opzCedimenti.profonditaMassima = 1;
    EXPECT_EQ(Corpo(Sezione(Scrivi(*p).rtf, TitoloDettagli))[0][5], "3.00");

    // No CPT rows: the test table has its header and units rows only.
    p->relFond.combinazioni.reset();
    RiempiSchmertmann(*p, 0);
    s = Sezione(Scrivi(*p).rtf, TitoloDettagli);
    EXPECT_EQ(Conta(s, "n\xB0\\cell"), 2u);
    EXPECT_EQ(Corpo(s).size(), 2u);  // the two summaries
}

// Opened from its data file, a Schmertmann project holds the rows of the
// method but none of its constants: the settlements are the sum of the
// stored "w" rows, the constants "--", every row's Dz from the CPT list.
TEST_F(RelazioneSupRisultatiTest, SchmertmannReopenedReportsTheSumOfItsRowsAndDashes) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_SLER}, .nFondazioni = 1});
    SoloRisultati(*p);
    RiempiSchmertmann(*p, 3);  // w 0.01, 0.02, 0.03 cm
    // SalvaERileggi changes the global data header and file format. They are saved before and
    // restored after, before the result is checked, so later tests are unaffected.
    const TESTATA_DATI testata = TestataDati();
    const int formato = FormatoFileDati();
    auto letto = SalvaERileggi(*p, dir.string());
    TestataDati() = testata;
    FormatoFileDati() = formato;
    ASSERT_TRUE(letto);
    const std::string s = Sezione(Scrivi(*letto).rtf, TitoloDettagli);
    EXPECT_NE(s.find("{\\f1 s}{\\sub v0} = -- [kg/cmq]"), std::string::npos);
    EXPECT_NE(s.find("C{\\sub 2} = --"), std::string::npos);
    const auto righe = Corpo(s);
    ASSERT_EQ(righe.size(), 4u);
    // The summary holds w = 0.01 + 0.02 + 0.03 = 0.06 twice and dashes for every constant that is
    // not stored.
    EXPECT_EQ(righe[0], (Riga{"1", "0.06", "0.06", "--", "--", "--", "--", "--", "--", "--", "--"}));
    EXPECT_EQ(righe[1], (Riga{"1", "0.20", "50.00", "0.20", "0.10", "125.00", "0.01"}));
    EXPECT_EQ(righe[3], (Riga{"3", "0.20", "52.00", "0.60", "0.30", "127.00", "0.03"}));
}

TEST_F(RelazioneSupRisultatiTest, BurlandLoadConditionsAndRows) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_SLER, COMB_A1}, .nFondazioni = 2});
    SoloRisultati(*p);
    // Only the serviceability combination of each foundation gets a Burland row.
    p->relFond.flag[cRelFond::soloCombSLUSLE] = 1;
    RiempiBurland(*p);
    p->opzCedimenti.azioneCarichi = OPZCEDIMENTI::DINAMICI;
    std::string s = Sezione(Scrivi(*p).rtf, TitoloDettagli);
    // Dynamic loads print R 0.80 and R3 0.70. Static loads, in English, print 0.20 and 0.30.
    EXPECT_NE(s.find("\\par I carichi sono CARICHI DINAMICI, con:\\tab \\tab R = 0.80\\tab R{\\sub 3} = 0.70"),
              std::string::npos);
    auto righe = Corpo(s);
    ASSERT_EQ(righe.size(), 2u);  // the serviceability combination of each foundation
    EXPECT_EQ(righe[1], (Riga{"1", "1.50", "3.00", "1.90", "2.90", "2.50", "18.00", "0.0123", "2.20", "1.50", "0.95",
                              "1.10"}));
    p->opzCedimenti.azioneCarichi = OPZCEDIMENTI::STATICI;
    s = Sezione(Scrivi(*p, true).rtf, "Single layer settlements details");
    EXPECT_NE(s.find("\\par Load conditions are STATICS, con:\\tab \\tab R = 0.20\\tab R{\\sub 3} = 0.30"),
              std::string::npos);
}

TEST_F(RelazioneSupRisultatiTest, MissingRecordsAndShortArraysGiveDashes) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_SLER, COMB_SLEQ}, .nFondazioni = 2});
    SoloRisultati(*p);
    RiempiCedimenti(*p);
    // The print flags reach the first combination only: the second is printed.
    p->relFond.combinazioni = std::vector<int32_t>{1};
    // The second combination has no results at all, the second foundation no
    // bearing record in the first.
    p->risultati.sup.pop_back();
    // Without the second combination's results and the first combination's last bearing record,
    // the report still writes. The missing cells print "--".
    p->risultati.sup[0].portanza.pop_back();
    auto g = Scrivi(*p);
    EXPECT_EQ(g.esito.esito, EsitoRelazione::Scritta);
    auto a = Corpo(Sezione(g.rtf, TitoloA));
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[1], (Riga{"1", "2", "--", "--", "--", "--", "--", "--", "--"}));
    // Row 3 is foundation 2 of combination 2, where no result exists at all.
    EXPECT_EQ(a[3][8], "--");
    auto tot = Corpo(Sezione(g.rtf, TitoloTotale));
    ASSERT_EQ(tot.size(), 4u);  // two foundations, two combinations
    EXPECT_EQ(tot[1][0], "2");
    EXPECT_EQ(tot[1][1], "--");
    EXPECT_EQ(tot[1][2], "--");

    // Schmertmann columns shorter than the CPT list: the rows they hold.
    RiempiSchmertmann(*p, 2);
    p->cpt.Add(PROVACPT{});
    auto s = Corpo(Sezione(Scrivi(*p).rtf, TitoloDettagli));
    EXPECT_EQ(s.size(), 2u * (1u + 2u + 1u));  // per foundation: summary, 2 rows, the missing combination's summary
    EXPECT_EQ(s.back()[1], "--");
}

TEST_F(RelazioneSupRisultatiTest, EnglishReportKeepsTheItalianTextsItShould) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_A1, COMB_SLER}, .nFondazioni = 2});
    SoloRisultati(*p);
    auto g = Scrivi(*p, true);
    // No legend before table A; table B's legend opens with the Italian title.
    EXPECT_EQ(Sezione(g.rtf, "Vertical loads bearing capacity verification").find("Simbologia"), std::string::npos);
    EXPECT_NE(Sezione(g.rtf, "Soil and fondation design").find("\\par {\\i Simbologia adottata}{"), std::string::npos);
    EXPECT_NE(Sezione(g.rtf, TitoloC).find("{\\b Combinazione n\xB0 1}"), std::string::npos);
    EXPECT_NE(Sezione(g.rtf, "Sliding verification").find("\\par {\\i Adopted simbols}{"), std::string::npos);
    // The single-layer header stays Italian but for method 1.
    EXPECT_EQ(Righe(Sezione(g.rtf, "Single layer settlements"))[0][0], "Strato");
    p->opzCedimenti.metodo = CEDIMENTO_EDOCURVA;
    RiempiCedimenti(*p);
    g = Scrivi(*p, true);
    EXPECT_EQ(Righe(Sezione(g.rtf, "Single layer settlements"))[0][0], "Layer");
    // The Skempton total legend writes the Italian X and Y lines.
    p->opzCedimenti.metodo = CEDIMENTO_SKEMPTON;
    RiempiCedimenti(*p);
    g = Scrivi(*p, true);
    // Under Skempton the English total legend keeps the Italian coordinate lines.
    EXPECT_NE(Sezione(g.rtf, "Global settlement").find("coordinata X punto di calcolo cedimento espressa in [m]"),
              std::string::npos);
    EXPECT_NE(Sezione(g.rtf, "Different settlements").find("\\par The settlement value is: "), std::string::npos);
}

// ---- the report as a whole ----

TEST_F(RelazioneSupRisultatiTest, WritingTheReportChangesNothingAndRepeats) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_A1, COMB_SLER}, .nFondazioni = 2});
    // All chapters are on, with method 9 and a seismic load, so the most writers run.
    TuttoAcceso(*p, p->relFond);
    p->opzPortanza.metodo = 9;
    SismaDieciPercento(*p);
    for (auto& r : p->risultati.sup[0].portanza) r.phiEquivalente = 30;
    // ScriviSezioni snapshots the project before writing. Two writes must give identical RTF, and
    // the snapshot taken afterwards must equal the first.
    const auto prima = ScriviSezioni(*p, ErroriAnalisi(), DisplayUnitIndex);
    auto g1 = Scrivi(*p);
    auto g2 = Scrivi(*p);
    EXPECT_EQ(g1.esito.esito, EsitoRelazione::Scritta);
    EXPECT_FALSE(g1.esito.progettoModificato);
    EXPECT_EQ(g1.rtf, g2.rtf);
    EXPECT_EQ(ScriviSezioni(*p, ErroriAnalisi(), DisplayUnitIndex), prima);
}

TEST_F(RelazioneSupRisultatiTest, StopAfterTheFirstFoundationWritesNoLaterTable) {
    auto p = ProgettoSuperficialeFixture({.combinazioni = {COMB_SLER}, .nFondazioni = 3});
    SoloRisultati(*p);
    // The bearing and sliding chapters are off, so the settlement table is the first to write
    // content.
    p->relFond.flag[cRelFond::risultatiPortanza] = p->relFond.flag[cRelFond::risultatiScorrimento] = 0;
    const auto path = dir / "rel.rtf";
    { std::ofstream(path, std::ios::binary) << "relazione precedente"; }
    // Polls 1 to 3 follow the seismic settings and the two bearing writers
    // (which write nothing here); poll 4 follows the first foundation of the
    // total settlement table.
    ScriptedStopSink stop;
    // The stop sink answers the fourth poll with a stop.
    stop.stopAt = 4;
    bool ok = false;
    RelazioneZORQ rel(ok, path.string(), "ZORQ", false, *p);
    ASSERT_TRUE(ok);
    // The write is interrupted after the total settlement heading. The earlier file on disk keeps
    // its bytes, so a stopped report leaves the old one in place.
    EXPECT_EQ(rel.Write().esito, EsitoRelazione::Interrotta);
    EXPECT_EQ(rel.headingTexts.back(), TitoloTotale);
    EXPECT_EQ(ReadBytes(path), "relazione precedente");
}

}  // namespace
