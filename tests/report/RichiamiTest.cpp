// The theory recalls of both reports: which sections each option writes, with
// which headings, a few golden excerpts on the raw bytes, and the soundness of
// every recall written alone (balanced groups, Windows-1252 bytes only).
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "ReportFixture.h"
#include "core/Units.h"
#include "model/Project.h"
#include "model/ShallowResults.h"
#include "report/GeneratoreRelazione.h"
#include "report/RichiamiPalo.h"
#include "report/RichiamiSup.h"

namespace {

using Titoli = std::vector<std::pair<int, std::string>>;

// What Scrivi reads back after one writer has run: only the writer's bytes, with the marker before
// them and the document's closing bytes after them cut away.
struct Uscita {
    std::string corpo;  // the bytes the writer added to the document
    Titoli titoli;      // the headings it wrote, with their levels
};

// Bytes as the file holds them: UTF-8 "à", "è", "ò", "°", "×", "–" as single bytes.
std::string Cp(std::string s) {
    // Each UTF-8 sequence is replaced by its single byte. The search restarts from the beginning
    // after every replacement, so every occurrence is converted, however many there are.
    const std::pair<const char*, char> mappa[] = {{"\xC3\xA0", '\xE0'}, {"\xC3\xA8", '\xE8'}, {"\xC3\xB2", '\xF2'},
                                                  {"\xC2\xB0", '\xB0'}, {"\xC3\x97", '\xD7'}, {"\xE2\x80\x93", '\x96'}};
    for (const auto& [utf8, byte] : mappa)
        for (size_t i; (i = s.find(utf8)) != std::string::npos;) s.replace(i, std::string(utf8).size(), 1, byte);
    return s;
}

// This counts non-overlapping matches, because each search resumes just after the previous match.
// For example, "aaa" holds "aa" once.
size_t Conta(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + what.size())) ++n;
    return n;
}

// Depth of the RTF groups at the end (0 when balanced), -1 when a group closes
// that was never opened. Escaped braces do not count.
int Profondita(const std::string& s) {
    int d = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        if (s[i] == '{') ++d;
        if (s[i] == '}' && --d < 0) return -1;
    }
    return d;
}

// This is true when s ends with suffix. A suffix longer than s gives false before compare is
// reached.
bool Finisce(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The end of a recall that wrote its first heading and nothing after it.
const std::string SoloTitolo = "{\\*\\bkmkend _Toc1}\\par }\\par ";

// p starts as a default project in each test and is changed option by option. The tests change the
// global DisplayUnitIndex, so SetUp saves it and TearDown restores it, keeping those changes out
// of later tests.
class RichiamiTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        unita = DisplayUnitIndex;
    }
    void TearDown() override {
        DisplayUnitIndex = unita;
        ReportTest::TearDown();
    }

    // Each call writes to the same richiamo.rtf file. The "<<" marker comes before the writer's
    // output, so the body can be found after the generator's preamble. The headings are copied
    // before Finish. If the generator cannot open the file, the empty Uscita returned makes the
    // caller's checks fail along with EXPECT_TRUE(ok).
    Uscita Scrivi(bool english, const std::function<void(GeneratoreRelazione&)>& writer) {
        auto path = dir / "richiamo.rtf";
        Uscita u;
        bool ok = false;
        GeneratoreRelazione g(ok, path.string(), "ZORQ", english);
        EXPECT_TRUE(ok);
        if (!ok) return u;
        g.Write("<<");
        writer(g);
        for (int i = 0; i < g.headingLevels.Count(); ++i) u.titoli.emplace_back(g.headingLevels[i], g.headingTexts[i]);
        EXPECT_TRUE(g.Finish());
        std::string bytes = ReadBytes(path);
        size_t start = bytes.find("<<");
        EXPECT_NE(start, std::string::npos);
        EXPECT_EQ(bytes.substr(bytes.size() - 5), "\\par}");
        // The body lies between the marker and the last five bytes. For "X<<ABC\par}" (11 bytes,
        // marker at 1), the length is 11-5-1-2 = 3, which gives "ABC".
        u.corpo = bytes.substr(start + 2, bytes.size() - 5 - start - 2);
        return u;
    }

    DisplayUnitArray unita;
    Progetto p;
};

// ---------------------------------------------------------------- pile

TEST_F(RichiamiTest, PileAxialRecallFollowsCodeAndMethod) {
    struct Caso {
        int metodo;
        Titoli it, en;  // level-2 headings after the section heading
    };
    const Titoli puntaIt = {{2, "Capacità portante di punta"}, {2, "Capacità portante per attrito laterale"}};
    const Titoli puntaEn = {{2, "Base bearing capacity"}, {2, "Bearing capacity for lateral friction"}};
    // Methods -1 and 9 write only the section heading. Methods 0, 3 and 5 add the point and
    // lateral-friction headings, and 6 to 8 add one heading naming their method.
    const std::vector<Caso> casi = {
        {-1, {}, {}},
        {0, puntaIt, puntaEn},
        {3, puntaIt, puntaEn},
        {5, puntaIt, puntaEn},
        {6, {{2, "Metodo di Wright-Reese"}}, {{2, "Wright-Reese method"}}},
        {7, {{2, "Metodo di Bustamante e Doix"}}, {{2, "Bustamante-Doix method"}}},
        {8, {{2, "Metodo di Bustamante-Gianeselli"}}, {{2, "Bustamante-Gianeselli method"}}},
        {9, {}, {}},
    };
    const std::string eta = " Q{\\sub A} = Q{\\sub p}/{\\f1 h}{\\sub p}+Q{\\sub l}/{\\f1 h}{\\sub l}-W{\\sub P} \\par}";
    // The Italian and English partial-factor formulas differ only by the space before \par, so
    // each language is counted with its own string.
    const std::string gammaIt = " Q{\\sub A} = Q{\\sub p}/{\\f1 g}{\\sub b}+Q{\\sub l}/{\\f1 g}{\\sub s}-W{\\sub P}\\par}";
    const std::string gammaEn = " Q{\\sub A} = Q{\\sub p}/{\\f1 g}{\\sub b}+Q{\\sub l}/{\\f1 g}{\\sub s}-W{\\sub P} \\par}";
    for (int normativa = 0; normativa <= 4; ++normativa) {
        for (bool en : {false, true}) {
            for (const Caso& c : casi) {
                SCOPED_TRACE(testing::Message() << "normativa " << normativa << " metodo " << c.metodo << " en " << en);
                p.datiProgetto.normativa = normativa;
                p.opzPalo.metodoVerticale = c.metodo;
                Uscita u = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_palo::WriteTeoriaPortanzaVerticale(g, p); });
                // Both the expected and the written headings go through Cp, so the comparison
                // holds whichever encoding headingTexts uses for accented letters.
                Titoli attesi = {{1, en ? "Bearing capacity determination" : Cp("Determinazione della capacità portante")}};
                for (const auto& [l, t] : en ? c.en : c.it) attesi.emplace_back(l, Cp(t));
                for (auto& t : u.titoli) t.second = Cp(t.second);
                EXPECT_EQ(u.titoli, attesi);
                // Codes 0 and 1 give the eta formula and eta symbols, and codes 2 to 4 give the
                // gamma ones. Each formula appears exactly once or not at all.
                const bool dm = normativa < 2;
                EXPECT_EQ(Conta(u.corpo, eta), dm ? 1u : 0u);
                EXPECT_EQ(Conta(u.corpo, en ? gammaEn : gammaIt), dm ? 0u : 1u);
                EXPECT_EQ(Conta(u.corpo, "{\\f1 h}{\\sub p}") > 0, dm);
                EXPECT_EQ(Conta(u.corpo, "{\\f1 g}{\\sub b}") > 0, !dm);
                // The total-load line is written for every code and method, including the
                // out-of-range -1 and 9.
                EXPECT_NE(u.corpo.find("{\\qc\\par\\keep Q{\\sub T} = Q{\\sub L} + W{\\sub P}\\par}"), std::string::npos);
            }
        }
    }
}

TEST_F(RichiamiTest, PileGeneralMethodsShareOneRecall) {
    for (bool en : {false, true}) {
        p.opzPalo.metodoVerticale = 0;
        // The method is set back to 0 in each language, because the inner loop leaves it at 5.
        // Methods 1 to 5 must then give bytes identical to method 0.
        std::string primo = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_palo::WriteTeoriaPortanzaVerticale(g, p); }).corpo;
        for (int m = 1; m <= 5; ++m) {
            p.opzPalo.metodoVerticale = m;
            EXPECT_EQ(Scrivi(en, [&](GeneratoreRelazione& g) { richiami_palo::WriteTeoriaPortanzaVerticale(g, p); }).corpo,
                      primo)
                << m;
        }
        // Italian formulas stand alone in their paragraph, English ones open with a paragraph mark.
        std::string punta = Scrivi(en, richiami_palo::WriteTeoriaPuntaLaterale).corpo;
        EXPECT_NE(punta.find(en ? "{\\qc\\par\\keep\\par Q{\\sub P} = A{\\sub P} (c N{\\sub c} + q{\\sub b} N{\\sub q}) \\par}"
                                : "{\\qc\\par\\keep Q{\\sub P} = A{\\sub P} (c N{\\sub c} + q{\\sub b} N{\\sub q}) \\par}"),
                  std::string::npos);
        EXPECT_NE(punta.find(en ? "\\par For bored piles   {\\f1 f} = {\\f1 f}' - 3"
                                : "\\par Per pali trivellati    {\\f1 f} = {\\f1 f}' - 3"),
                  std::string::npos);
        // A percent sign is written as such.
        std::string wr = Scrivi(en, richiami_palo::WriteTeoriaWrightReese).corpo;
        // This passes only if the text is written literally: if it were treated as a format
        // string, the percent sign would be taken as a directive.
        EXPECT_NE(wr.find(" 5% "), std::string::npos);
        EXPECT_NE(wr.find(en ? "\\par - Dis the pile diameter" : "\\par D=diametro palo"), std::string::npos);
    }
}

TEST_F(RichiamiTest, PileSettlementRecallPrintsTheStoredDisplacement) {
    DisplayUnitIndex = {2, 2, 2, 1, 1, 1, 1, 1};  // mm everywhere: the value stays in cm
    p.opzPalo.spostLimLaterale = 0.75;
    for (bool en : {false, true}) {
        Uscita fe = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_palo::WriteTeoriaCedimenti(g, p); });
        ASSERT_EQ(fe.titoli.size(), 1u);
        EXPECT_EQ(fe.titoli[0].first, 1);
        EXPECT_EQ(fe.titoli[0].second, en ? "Pile vertical settlements calculation" : "Calcolo dei cedimenti verticali dei pali");
        // Three decimals with a dot, whatever display units were set above.
        EXPECT_NE(fe.corpo.find("{\\f1 D}Y=0.750."), std::string::npos);
        // The bars of the two spring stiffnesses: 18 and 6 en dashes.
        EXPECT_NE(fe.corpo.find("\\line R{\\sub l} = " + std::string(18, '\x96') + "\\line {\\f1 D}Y"), std::string::npos);
        EXPECT_NE(fe.corpo.find("\\line R{\\sub p} = " + std::string(6, '\x96') + "\\line        {\\f1 D}Y"),
                  std::string::npos);

        // This overload takes the settlement method and the displacement directly. Method 1 writes
        // the 30 Q{\sub t} formula and no {\f1 D}Y, and method 2 writes only the heading.
        Uscita mey = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_palo::WriteTeoriaCedimenti(g, 1, 0.75); });
        EXPECT_EQ(mey.titoli, fe.titoli);
        EXPECT_NE(mey.corpo.find("\\line {\\f1 d} = " + std::string(8, '\x96') + "\\line        30 Q{\\sub t}"),
                  std::string::npos);
        EXPECT_EQ(mey.corpo.find("{\\f1 D}Y"), std::string::npos);

        Uscita nessuno = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_palo::WriteTeoriaCedimenti(g, 2, 0.75); });
        EXPECT_EQ(nessuno.titoli, fe.titoli);
        // Ending with SoloTitolo means that nothing follows the heading's closing bookmark and
        // paragraph.
        EXPECT_TRUE(Finisce(nessuno.corpo, SoloTitolo));  // the heading alone
    }
    // The project's settlement method is the options' field at 156: non-zero is Meyerhof.
    p.opzPalo.bloccaSpostamenti = 1;
    // The project overload reads bloccaSpostamenti: with 1 it writes the same 30 Q{\sub t} formula
    // as method 1 above.
    Uscita progetto = Scrivi(false, [&](GeneratoreRelazione& g) { richiami_palo::WriteTeoriaCedimenti(g, p); });
    EXPECT_NE(progetto.corpo.find("30 Q{\\sub t}"), std::string::npos);
    p.opzPalo.bloccaSpostamenti = 0;
}

TEST_F(RichiamiTest, PileTransverseRecall) {
    for (bool en : {false, true}) {
        Uscita u = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_palo::WriteTeoriaPortanzaTrasversale(g, p); });
        Titoli attesi = {{1, en ? "Pile subject to horizontal forces analysis (transversal bearing capacity)"
                                : "Analisi del palo soggetto a forze orizzontali (Portanza trasversale)"}};
        EXPECT_EQ(u.titoli, attesi);
        // The long first paragraph follows the heading without a paragraph mark of its own.
        EXPECT_NE(u.corpo.find(en ? "\\par }\\par  The transverse" : "\\par }\\par  La resistenza"), std::string::npos);
        EXPECT_NE(u.corpo.find("{\\qc\\par\\keep K{\\sub m} = dy{\\sub e}  D  K{\\sub k}\\par}"), std::string::npos);
        EXPECT_NE(u.corpo.find("K{\\sub p} = tan{\\super 2}(45\xB0 + {\\f1 f}/2).\\par "), std::string::npos);
    }
}

// ---------------------------------------------------------------- shallow bearing capacity

TEST_F(RichiamiTest, BearingRecallOfEachMethod) {
    // Method 2 is listed twice to check two excerpts. Method 6 is checked below through its
    // equality with 5.
    struct Caso {
        int metodo;
        std::string it, en;  // one excerpt of the recall in each language (UTF-8)
    };
    // The N{\sub q} fraction bar is 17 repeated bytes, set between two line breaks.
    const std::string nq = "\\line N{\\sub q} = " + std::string(17, '\x96') + "\\line ";
    const std::string meyerhof = " Q{\\sub u} = c N{\\sub c} d{\\sub c} i{\\sub c} + q N{\\sub q} d{\\sub q} i{\\sub q} + ";
    const std::string validita = " {\\f1 b} + {\\f1 h} <= 90\xB0\\par \\par}";
    const std::vector<Caso> casi = {
        {0, nq, nq},
        {1, meyerhof, meyerhof},
        {2, "{\\tql\\tx1418\\tql\\tx2381 {\\ql\\par\\keep\\tab \\tab B\\line per {\\f1 f}=0\\tab s{\\sub c} = 0.2 ",
         "{\\tql\\tx1418\\tql\\tx1814 {\\ql\\par\\keep\\tab \\tab B\\line if {\\f1 f}=0\\tab s{\\sub c} = 0.2 "},
        {2, "{\\tql\\tx1134\\tql\\tx2552 {\\ql\\par\\keep\\tab D\\tab D\\line k = arctg ",
         "{\\tql\\tx1134\\tql\\tx2552 {\\ql\\par\\keep\\tab D\\tab D\\line k = arctg "},
        {3, "\\par  g{\\sub q} = g{\\sub\\f1 g} = (1-tg{\\f1 b}){\\super 2}\\par\\par\\par ",
         "\\par  g{\\sub q} = g{\\sub\\f1 g} = (1-tg{\\f1 b}){\\super 2}\\par\\par\\par "},
        {4, "\\line per {\\f1 f}>0\\tab s{\\sub c} = 1 + 0.2 \x96\x96\x96\x96\x96  \x96\x96\x96--\x96\x96\x96",
         "\\line if {\\f1 f}>0\\tab s{\\sub c} = 1 + 0.2 \x96\x96\x96\x96\x96  \x96\x96\x96--\x96\x96\x96"},
        {5, "\\tab per forma quadrata o rotonda", "\\tab for square or circular shape"},
        {7, "\\ql Fattori di forma\\cell\\qc s{\\sub c} = 1 + 0.2 K{\\sub p} B/L\\cell\\qc s{\\sub q} = 1 + 0.1 K{\\sub p} B/L\\cell",
         "\\ql Shape factors\\cell\\qc s{\\sub c} = 1 + 0.2 K{\\sub p} B/L\\cell\\qc s{\\sub q} = 1 + 0.1 K{\\sub p} B/L\\cell"},
        {8, "\\par N{\\sub {\\f1 g}E} = N{\\sub \\f1 g} e{\\sub {\\f1 g}k} e{\\sub {\\f1 g}i}\\par ",
         "\\par N{\\sub {\\f1 g}E} = N{\\sub \\f1 g} e{\\sub {\\f1 g}k} e{\\sub {\\f1 g}i}\\par "},
        {9, "\\par N{\\sub \\f1 g} = 2(N{\\sub q} - 1)tg{\\f1 f}\\par ", "\\par N{\\sub \\f1 g} = 2(N{\\sub q} - 1)tg{\\f1 f}\\par "},
    };
    // Seismic reduction 0 writes no seismic note, so the end checked below is the recall's own
    // end.
    p.opzPortanza.riduzioneSismica = 0;
    for (bool en : {false, true}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(testing::Message() << "metodo " << c.metodo << " en " << en);
            p.opzPortanza.metodo = c.metodo;
            Uscita u = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaPortanza(g, p); });
            EXPECT_EQ(u.titoli, (Titoli{{1, en ? "Bearing capacity verification" : "Verifica al carico limite"}}));
            // The excerpts pass through Cp because some contain UTF-8 letters that the file stores
            // as single bytes.
            EXPECT_NE(u.corpo.find(Cp(en ? c.en : c.it)), std::string::npos);
            // Hansen, Brinch-Hansen and Eurocode 7 end with the conditions of validity; Vesic has none.
            if (c.metodo >= 2 && c.metodo <= 5) {
                bool conValidita = c.metodo != 3;
                EXPECT_EQ(Finisce(u.corpo, validita), conValidita);
                EXPECT_EQ(Conta(u.corpo, "90\xB0"), conValidita ? 1u : 0u);
            }
        }
        // The two editions of Eurocode 7 share one text.
        p.opzPortanza.metodo = 5;
        std::string ec7 = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaPortanza(g, p); }).corpo;
        p.opzPortanza.metodo = 6;
        EXPECT_EQ(Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaPortanza(g, p); }).corpo, ec7);
    }
}

TEST_F(RichiamiTest, BearingFrameAndItalianOnlyRecalls) {
    // With the seismic option at 2, every bearing recall ends with the seismic note written by
    // WriteTeoriaRiduzioneSismica.
    p.opzPortanza.riduzioneSismica = 2;
    for (bool en : {false, true}) {
        p.opzPortanza.metodo = 12;  // no method: the frame and the note
        // Method 12 has no text of its own. The option is set to 0 only while writing, so cornice
        // holds the frame alone, and the option is then set back to 2 for the calls that follow.
        std::string cornice = Scrivi(en, [&](GeneratoreRelazione& g) {
                                  p.opzPortanza.riduzioneSismica = 0;
                                  richiami_sup::WriteTeoriaPortanza(g, p);
                                  p.opzPortanza.riduzioneSismica = 2;
                              }).corpo;
        EXPECT_TRUE(Finisce(cornice, "{\\qc\\par\\keep Q{\\sub u} / R >= {\\f1 h}{\\sub q}\\par}"));
        std::string nota = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaRiduzioneSismica(g, p); }).corpo;
        // The whole recall is the frame followed by the note, byte for byte.
        EXPECT_EQ(Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaPortanza(g, p); }).corpo, cornice + nota);
        // Cascone and Paolucci-Pecker: the Italian recall inside the report's own frame and note.
        for (int metodo : {8, 9}) {
            p.opzPortanza.metodo = metodo;
            // italiano is always written with english false, so the English report must embed the
            // Italian recall for methods 8 and 9.
            std::string italiano = Scrivi(false, [&](GeneratoreRelazione& g) {
                                       metodo == 8 ? richiami_sup::WriteTeoriaCascone(g)
                                                   : richiami_sup::WriteTeoriaPaolucciPecker(g);
                                   }).corpo;
            EXPECT_EQ(Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaPortanza(g, p); }).corpo,
                      cornice + italiano + nota)
                << metodo;
        }
    }
}

TEST_F(RichiamiTest, SeismicNote) {
    for (bool en : {false, true}) {
        // Each call sets the reduction option on the shared project before writing the note alone.
        auto nota = [&](int r) {
            p.opzPortanza.riduzioneSismica = r;
            return Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaRiduzioneSismica(g, p); }).corpo;
        };
        // Options 0 and 3 and -1 write nothing at all, not even a paragraph mark.
        for (int r : {0, 3, -1}) EXPECT_EQ(nota(r), "") << r;
        std::string vesic = nota(1);
        // Option 1 gives one paragraph: it opens with "\par ", contains the fixed angle and has no
        // centred formula.
        EXPECT_EQ(vesic.find("\\par "), 0u);
        EXPECT_EQ(Conta(vesic, "\\par"), 2u);  // one paragraph
        EXPECT_NE(vesic.find("d{\\f1 f} = 2,00\xB0"), std::string::npos);
        EXPECT_EQ(vesic.find("{\\qc"), std::string::npos);
        std::string sano = nota(2);
        // Option 2 must end with the centred arctan formula, followed by the sentence defining
        // A{\sub max} in the report's language.
        std::string dopo = "{\\qc\\par\\keep d{\\f1 f} = arctan ( A{\\sub max} / 2{\\super 0.5} )\\par}" +
                           std::string(en ? "where A{\\sub max} is the maximum horizontal acceleration.\\par"
                                          : "dove A{\\sub max} rappresenta la massima accelerazione orizzontale.\\par");
        ASSERT_GE(sano.size(), dopo.size());
        EXPECT_EQ(sano.substr(sano.size() - dopo.size()), dopo);
    }
}

// ---------------------------------------------------------------- sliding, settlements, stresses

TEST_F(RichiamiTest, SlidingNamesTheFactorOnlyInEnglish) {
    // These sentences appear only in English: the decree sentence for codes 0 and 1, the Eurocode
    // one for codes 2 to 4.
    const std::string dm = "Italian Regulation (D.M. 1988) establishes that {\\f1 h}{\\sub s}>=1.3 \\par";
    const std::string ec = "Using Eurocodes the coefficient {\\f1 h}{\\sub s}>=1.0 can be set \\par";
    for (int normativa = 0; normativa <= 4; ++normativa) {
        p.datiProgetto.normativa = normativa;
        for (bool en : {false, true}) {
            Uscita u = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaScorrimento(g, p); });
            EXPECT_EQ(u.titoli, (Titoli{{1, en ? "Sliding verification" : "Verifica allo scorrimento"}}));
            // Every variant opens with two paragraph marks before the heading's style group. The
            // fraction with the safety factor appears in all of them.
            EXPECT_EQ(u.corpo.find("\\par\\par {\\s3"), 0u);
            EXPECT_EQ(Conta(u.corpo, dm), en && normativa < 2 ? 1u : 0u) << normativa;
            EXPECT_EQ(Conta(u.corpo, ec), en && normativa >= 2 ? 1u : 0u) << normativa;
            EXPECT_NE(u.corpo.find("\\line           \x96\x96\x96\x96\x96 >= {\\f1 h}{\\sub s}"), std::string::npos);
            // English ends with a full stop and "\par", Italian with "\par ".
            EXPECT_EQ(u.corpo.substr(u.corpo.size() - 5), en ? ".\\par" : "\\par ");
        }
    }
}

TEST_F(RichiamiTest, SettlementRecallHasOneSectionPerMethodInUse) {
    // modo is written to datiProgetto.modoFondazione: 0 gives the foundation heading and any other
    // value the levee heading. perStrato turns on the per-layer methods, which are given by
    // strati.
    struct Caso {
        const char* nome;
        int modo, metodo, perStrato;
        std::vector<int> strati;  // method of each stratum
        std::vector<const char*> it, en;  // level-2 headings
    };
    // The global method counts even in per-layer mode. In "per strato", for example, metodo 3 adds
    // Skempton next to the layers' 0 and 1. Methods 0 and 1 share the "Metodo Edometrico" heading.
    const std::vector<Caso> casi = {
        {"lineare", 0, 0, 0, {}, {"Metodo Edometrico"}, {"Edometric method"}},
        {"non lineare", 0, 1, 0, {}, {"Metodo Edometrico"}, {"Edometric method"}},
        {"elastico", 0, 2, 0, {}, {"Metodo Elastico"}, {"Elasticity method"}},
        {"Skempton", 0, 3, 0, {}, {"Metodo di Skempton"}, {"Skempton Method"}},
        {"Schmertmann", 0, 4, 0, {}, {"Metodo di Schmertmann"}, {"Schmertmann method"}},
        {"Burland", 2, 5, 0, {}, {"Metodo di Burland"}, {"Burland method"}},
        {"per strato", 0, 3, 1, {0, 1, 1}, {"Metodo Edometrico", "Metodo di Skempton"}, {"Edometric method", "Skempton Method"}},
        {"per strato elastico", 2, 0, 1, {2}, {"Metodo Edometrico", "Metodo Elastico"}, {"Edometric method", "Elasticity method"}},
        {"nessuno", 0, 7, 0, {}, {}, {}},
        {"nessuno per strato", 0, 6, 1, {}, {}, {}},
    };
    const std::string lineare = "\\line      {\\f1 D}H = {\\f1 S} ";
    const std::string curva = "{\\f1 D}H = H{\\sub 0} \xD7 [RR \xD7 log ({\\f1 s}'{\\sub p}/";
    for (const Caso& c : casi) {
        p.datiProgetto.modoFondazione = c.modo;
        p.opzCedimenti.metodo = c.metodo;
        p.opzCedimenti.metodoPerStrato = c.perStrato;
        // The layers are rebuilt for every case, so no layer of an earlier case remains.
        p.strati.Clear();
        for (int m : c.strati) {
            STRATO s;
            s.metodoCedimento = m;
            p.strati.Add(s);
        }
        const Lista<int> usati = MetodiCedimentoUsati(p.opzCedimenti, p.strati);
        // Get returns a pointer. A null pointer or a zero value counts as unused, so an index
        // beyond the list needs no bounds check.
        auto inUso = [&](int k) { return c.metodo == k || (usati.Get(k) && *usati.Get(k)); };
        for (bool en : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.nome << " en " << en);
            Uscita u = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaCedimenti(g, p); });
            Titoli attesi = {{1, c.modo == 0 ? (en ? "Foundation settlements" : "Cedimenti della fondazione")
                                             : (en ? "Levee settlements" : "Cedimenti del rilevato")}};
            for (const char* t : en ? c.en : c.it) attesi.emplace_back(2, t);
            EXPECT_EQ(u.titoli, attesi);
            // The linear formula appears once when method 0 is in use, and the curve formula once
            // when method 1 is. The "per strato" case writes both under one heading.
            EXPECT_EQ(Conta(u.corpo, lineare), inUso(0) ? 1u : 0u);
            EXPECT_EQ(Conta(u.corpo, curva), inUso(1) ? 1u : 0u);
            // A recall that ends with SoloTitolo is exactly one that has no level-2 heading.
            EXPECT_EQ(Finisce(u.corpo, SoloTitolo), attesi.size() == 1);
        }
    }
}

TEST_F(RichiamiTest, SettlementThicknessAndIntegralLimits) {
    DisplayUnitIndex[DU_L1] = 1;  // lengths in cm: the thickness stays in metres
    p.opzCedimenti.metodo = 2;
    // With profonditaMassima 0 the thickness h is printed as a fixed value. The expected "2.50"
    // shows it stays in metres even with lengths displayed in cm.
    p.opzCedimenti.profonditaMassima = 0;
    p.opzCedimenti.h = 2.5;
    for (bool en : {false, true}) {
        std::string fisso = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaCedimenti(g, p); }).corpo;
        EXPECT_NE(fisso.find("{\\b H{\\sub s}} = 2.50. \\par"), std::string::npos);
        p.opzCedimenti.profonditaMassima = 1;
        std::string calcolato = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaCedimenti(g, p); }).corpo;
        // With profonditaMassima 1 the H{\sub s} line is replaced by the sentence on the
        // contact-stress percentage. The option is set back to 0 before the next language.
        EXPECT_EQ(calcolato.find("H{\\sub s}}"), std::string::npos);
        EXPECT_NE(calcolato.find(en ? "was computed depending on the contact stress percentage."
                                    : Cp("è stato determinato in funzione della percentuale della tensione di contatto.")),
                  std::string::npos);
        p.opzCedimenti.profonditaMassima = 0;
    }
    p.opzCedimenti.metodo = 3;
    for (bool en : {false, true}) {
        std::string s = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaCedimenti(g, p); }).corpo;
        // Method 3's two integrals each carry H as the upper limit and 0 as the lower limit, both
        // in a tiny font.
        EXPECT_EQ(Conta(s, "{\\fs4 H}"), 2u);
        EXPECT_EQ(Conta(s, "{\\fs4 0}"), 2u);
        EXPECT_NE(s.find("         {\\f1 \xF2} {\\f1 Ds}{\\sub 3}\\par "), std::string::npos);
        EXPECT_NE(s.find("\\line       {\\f1 \xF2} {\\f1 Ds}{\\sub 1}\\par "), std::string::npos);
    }
}

TEST_F(RichiamiTest, StressRecallOfTheChosenMethod) {
    const std::vector<std::pair<const char*, const char*>> titoli = {
        {"Metodo di Boussinesq", "Boussinesq method"}, {"Metodo di Westergaard", "Westergaard method"},
        {"Metodo della diffusione", "Diffusion method"}};
    for (bool en : {false, true}) {
        // Only methods 0 to 2 add a level-2 heading, in the order of titoli. Methods -1 and 3 to 5
        // leave the section heading alone. The a = (1-2{\f1 n})/(2-2{\f1 n}) line belongs to
        // method 1 only.
        for (int metodo = -1; metodo <= 5; ++metodo) {
            p.opzTensioni.metodo = metodo;
            Uscita u = Scrivi(en, [&](GeneratoreRelazione& g) { richiami_sup::WriteTeoriaTensioni(g, p); });
            Titoli attesi = {{1, en ? "Stress increase calculation" : "Calcolo delle tensioni indotte"}};
            if (metodo >= 0 && metodo <= 2)
                attesi.emplace_back(2, en ? titoli[metodo].second : titoli[metodo].first);
            EXPECT_EQ(u.titoli, attesi) << metodo;
            EXPECT_EQ(Conta(u.corpo, "\\par \\tab a = (1 - 2{\\f1 n})/(2 - 2{\\f1 n})."), metodo == 1 ? 1u : 0u);
        }
    }
}

// ---------------------------------------------------------------- every recall alone

TEST_F(RichiamiTest, EveryRecallIsWholeWindows1252) {
    using Writer = std::function<void(GeneratoreRelazione&)>;
    // Entries that depend on an option set it on the shared p just before writing. The values
    // therefore carry over between entries and between the two languages, and every writer is
    // checked on its own.
    std::vector<std::pair<std::string, Writer>> writers = {
        {"trasversale", [&](GeneratoreRelazione& g) { richiami_palo::WriteTeoriaPortanzaTrasversale(g, p); }},
        {"punta", richiami_palo::WriteTeoriaPuntaLaterale},
        {"Wright-Reese", richiami_palo::WriteTeoriaWrightReese},
        {"Bustamante-Doix", richiami_palo::WriteTeoriaBustamanteDoix},
        {"Bustamante-Gianeselli", richiami_palo::WriteTeoriaBustamanteGianeselli},
        {"Terzaghi", richiami_sup::WriteTeoriaTerzaghi},
        {"Meyerhof", richiami_sup::WriteTeoriaMeyerhof},
        {"Hansen", richiami_sup::WriteTeoriaHansen},
        {"Vesic", richiami_sup::WriteTeoriaVesic},
        {"Brinch-Hansen", richiami_sup::WriteTeoriaBrinchHansen},
        {"EC7", richiami_sup::WriteTeoriaEC7},
        {"Maugeri-Novita", richiami_sup::WriteTeoriaMaugeriNovita},
        {"Cascone", richiami_sup::WriteTeoriaCascone},
        {"Paolucci-Pecker", richiami_sup::WriteTeoriaPaolucciPecker},
    };
    for (int n : {0, 2}) {
        // n is captured by value because the lambdas run after the loop has ended. The same holds
        // for m and r below.
        writers.emplace_back("portanza verticale " + std::to_string(n), [&, n](GeneratoreRelazione& g) {
            p.datiProgetto.normativa = n;
            richiami_palo::WriteTeoriaPortanzaVerticale(g, p);
        });
        writers.emplace_back("scorrimento " + std::to_string(n), [&, n](GeneratoreRelazione& g) {
            p.datiProgetto.normativa = n;
            richiami_sup::WriteTeoriaScorrimento(g, p);
        });
    }
    // The pile-settlement entries take the method and displacement as arguments, so they capture
    // nothing else.
    for (int m : {0, 1}) writers.emplace_back("cedimenti palo " + std::to_string(m), [m](GeneratoreRelazione& g) {
        richiami_palo::WriteTeoriaCedimenti(g, m, 0.5);
    });
    for (int m = 0; m <= 5; ++m) writers.emplace_back("cedimenti " + std::to_string(m), [&, m](GeneratoreRelazione& g) {
        p.opzCedimenti.metodo = m;
        richiami_sup::WriteTeoriaCedimenti(g, p);
    });
    for (int m = 0; m <= 2; ++m) writers.emplace_back("tensioni " + std::to_string(m), [&, m](GeneratoreRelazione& g) {
        p.opzTensioni.metodo = m;
        richiami_sup::WriteTeoriaTensioni(g, p);
    });
    for (int r = 1; r <= 2; ++r) writers.emplace_back("sisma " + std::to_string(r), [&, r](GeneratoreRelazione& g) {
        p.opzPortanza.riduzioneSismica = r;
        richiami_sup::WriteTeoriaRiduzioneSismica(g, p);
    });
    for (bool en : {false, true}) {
        for (const auto& [nome, writer] : writers) {
            std::string s = Scrivi(en, writer).corpo;
            SCOPED_TRACE(nome + (en ? " en" : " it"));
            EXPECT_FALSE(s.empty());
            // Zero means that every opened group is closed and no group closes early.
            EXPECT_EQ(Profondita(s), 0);
            // Texts are written, not formatted: no doubled or left-over format.
            EXPECT_FALSE(std::regex_search(s, std::regex("%%|%[-+#0-9.]*[dfsg]")));
            // No character outside Windows-1252 (that would become \uN?).
            EXPECT_FALSE(std::regex_search(s, std::regex("\\\\u-?[0-9]")));
            // Each byte is checked against the five values that Windows-1252 leaves undefined.
            // Control bytes other than CR and LF are also rejected, so tabs must be written as
            // \tab.
            for (unsigned char c : s) {
                EXPECT_TRUE(c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) << int(c);
                EXPECT_TRUE(c >= 0x20 || c == '\r' || c == '\n') << int(c);
            }
        }
    }
}

}  // namespace
