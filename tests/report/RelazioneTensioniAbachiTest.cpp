// The computed chapters of the shallow report: the induced-stress tables
// along lines, verticals and planes, and the design-chart tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "RelazioneFixture.h"
#include "compute/StressProfiles.h"
#include "core/Sinks.h"
#include "core/Units.h"
#include "support/FakeSinks.h"
#include "support/LibreOffice.h"

namespace {

// Counts occurrences by restarting the search one character after each hit, so overlapping matches
// count: Conta("aaa", "aa") is 2.
size_t Conta(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
    return n;
}

// A stop window that stops at the n-th poll made while its caption is
// "Calcolo tensioni" and keeps stopping until the stop is cleared.
class StopNelCalcolo : public StopSink {
public:
    // Installs itself as the current stop sink and keeps the one it replaced so the destructor can
    // put it back; the object must outlive the report it watches, and such objects must be
    // destroyed in reverse order.
    explicit StopNelCalcolo(int n) : n_(n) { previous_ = SetStopSink(this); }
    ~StopNelCalcolo() override { SetStopSink(previous_); }
    void Show(const std::string& c) override { caption_ = c; }
    void SetCaption(const std::string& c) override { caption_ = c; }
    // Only polls made under the caption "Calcolo tensioni" are counted. With n = 5, polls 1 to 4
    // return 0, and the fifth and every later one return 1 until Azzera clears the stop.
    int Poll() override {
        if (caption_ == "Calcolo tensioni" && ++polls_ == n_) stop_ = true;
        return stop_ ? 1 : 0;
    }
    // Clearing the caption on close means polls made after the window is shut no longer count
    // towards n.
    void Close() override { caption_.clear(); }
    // Clears the stop but leaves the poll count as it is, so the n-th poll is not reached a second
    // time.
    void Azzera() override { stop_ = false; }

private:
    int n_, polls_ = 0;
    bool stop_ = false;
    std::string caption_;
    StopSink* previous_;
};

class RelazioneTensioniTest : public ReportTest {
protected:
    // Three combinations, the first two of the same kind. The depths 1.2 and 0.8 make 1.2 the
    // deepest foundation plane. Only the stress results are switched on. The stress view state is
    // global, so it is saved, and its start depth is set to 0.5 so the tests can see whether the
    // report moves it.
    void SetUp() override {
        ReportTest::SetUp();
        OpzioniFixture o;
        o.combinazioni = {COMB_A1, COMB_A1, COMB_SLER};
        p = ProgettoSuperficialeFixture(o);
        p->fondazioni[0].D = 1.2;
        p->fondazioni[1].D = 0.8;
        TuttoSpento(p->relFond);
        p->relFond.flag[cRelFond::risultatiTensioni] = 1;
        savedStato = StatoTensioniCorrente();
        StatoTensioniCorrente().LimitiVistaTensioni[2].x = 0.5;
    }
    // Restores the global stress view state so a depth written by the report does not leak into
    // the next test.
    void TearDown() override {
        StatoTensioniCorrente() = savedStato;
        ReportTest::TearDown();
    }
    // Switches a table family on: its flag slot is set to 1, the slot after it holds the row
    // count, and the rows are stored. An empty vector leaves the family on with zero rows.
    void Righe(int famiglia, std::vector<std::vector<double>> righe) {
        p->relFond.flag[static_cast<size_t>(cRelFond::FlagTabella(famiglia))] = 1;
        p->relFond.flag[static_cast<size_t>(cRelFond::FlagTabella(famiglia) + 1)] =
            static_cast<int32_t>(righe.size());
        p->relFond.tabelle[static_cast<size_t>(famiglia)] = std::move(righe);
    }
    // Every call overwrites the same r.rtf in the test folder.
    Generata Scrivi(bool english = false) { return Genera<RelazioneZORQ>(*p, dir / "r.rtf", english); }
    // The chapter: from its heading to the next chapter or the end.
    static std::string Capitolo(const std::string& rtf, const std::string& titolo) {
        // The chapter runs from the first match to the end of the whole text, so it also holds
        // later chapters. The callers therefore search forward from a found position rather than
        // relying on a cut.
        size_t a = rtf.find(titolo);
        return a == std::string::npos ? std::string() : rtf.substr(a);
    }
    // The profile the graphics window draws for the same line.
    std::vector<std::string> Sigma(cPoint3D pt, int asse, double da, double a, double passo, int c) {
        std::vector<std::string> v;
        // The vertical profile (asse 2) carries the stress in x and the others in y. Dividing by
        // 10000 and formatting with PRESS1 at 4 decimals gives the strings that the report's cells
        // are compared against.
        const cPoligono d = DiagrammaTensioni(*p, pt, asse, da, a, passo, c, cPointR(pt.x, pt.y));
        for (int i = 0; i < d.GetCount(); ++i) {
            const cPointR q = *d.GetVertex(i);
            v.push_back(FormatValue((asse == 2 ? q.x : q.y) / 10000.0, PRESS1, 4));
        }
        return v;
    }

    std::unique_ptr<Progetto> p;
    StatoVisteTensioni savedStato;
    ScriptedMessageSink messages;
};

}  // namespace

TEST_F(RelazioneTensioniTest, LineRowPrintsItsParametersAndTheEngineValues) {
    // Combination 1, Y = 2, Z = 1.5, Xmin = -1, dX = 0.5 and npX = 4 give the five abscissae -1.00
    // to 1.00. Sigma takes the 0-based combination index 0.
    Righe(0, {{1, 2.0, 1.5, -1.0, 0.5, 4}});
    const auto sigma = Sigma(cPoint3D(-1.0, 2.0, 1.5), 0, -1.0, 1.0, 0.5, 0);
    ASSERT_EQ(sigma.size(), 5u);
    // The middle point, x = 0, lies under the footings, so a zero there would show the profile was
    // not computed.
    EXPECT_NE(sigma[2], FormatValue(0, PRESS1, 4));  // under the footings: a real stress

    // Both languages are checked: the parameter block and then the table.
    for (bool english : {false, true}) {
        const Generata g = Scrivi(english);
        ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
        const std::string c = Capitolo(g.rtf, english ? "Stresses along X-X" : "Andamento delle tensioni lungo");
        ASSERT_FALSE(c.empty());
        const std::string atteso =
            english ? "\\par {\\ul Combination n\xB0 1}\\par Section ordinate\\tab Y = 2.00\\tab [m]"
                      "\\par Section depth\\tab Z = 1.50\\tab [m]"
                      "\\par Section minimum abscissa \\tab X{\\sub min} = -1.00\\tab [m]"
                      "\\par Step in X direction \\tab dX = 0.50\\tab [m]"
                      "\\par Number of points in X direction\\tab npX = 4"
                    : "\\par {\\ul Combinazione n\xB0 1}\\par Ordinata della sezione\\tab Y = 2.00\\tab [m]"
                      "\\par Profondita della sezione\\tab Z = 1.50\\tab [m]"
                      "\\par Ascissa minima della sezione\\tab X{\\sub min} = -1.00\\tab [m]"
                      "\\par Passo nella direzione X\\tab dX = 0.50\\tab [m]"
                      "\\par Numero di dunti nella direzione X\\tab npX = 4";
        EXPECT_NE(c.find(atteso), std::string::npos) << c.substr(0, 900);
        // Header, units, then the five points in order with the engine's values.
        size_t at = c.find("X\\cell");
        ASSERT_NE(at, std::string::npos);
        at = c.find("[kg/cmq]", at);
        ASSERT_NE(at, std::string::npos);
        const char* x[] = {"-1.00", "-0.50", "0.00", "0.50", "1.00"};
        for (int i = 0; i < 5; ++i) {
            at = c.find(std::string(" ") + x[i] + "\\cell", at);
            ASSERT_NE(at, std::string::npos) << x[i];
            at = c.find(std::string(" ") + sigma[static_cast<size_t>(i)] + "\\cell", at);
            ASSERT_NE(at, std::string::npos) << sigma[static_cast<size_t>(i)];
        }
    }
    // A line row does not touch the start depth of the stress diagram.
    EXPECT_EQ(StatoTensioniCorrente().LimitiVistaTensioni[2].x, 0.5);
}

TEST_F(RelazioneTensioniTest, VerticalStartsAtTheDeepestFoundationPlaneAndKeepsIt) {
    // Combination 2 at X = 1, Y = 1, with step 0.5 and 3 steps, gives four depths from the deepest
    // plane 1.2: 1.2, 1.7, 2.2 and 2.7. Sigma uses index 1 for it.
    Righe(2, {{2, 1.0, 1.0, 0.5, 3}});
    const auto sigma = Sigma(cPoint3D(1.0, 1.0, 1.2), 2, 1.2, 2.7, 0.5, 1);
    const Generata g = Scrivi();
    ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
    // Writing the report moves the start depth of the stress diagram to the deepest plane, and
    // this counts as a change to the project.
    EXPECT_TRUE(g.esito.progettoModificato);
    EXPECT_EQ(StatoTensioniCorrente().LimitiVistaTensioni[2].x, 1.2);
    const std::string c = Capitolo(g.rtf, "Andamento delle tensioni lungo la verticale");
    size_t at = c.find("Z\\cell");
    ASSERT_NE(at, std::string::npos);
    const char* z[] = {"-1.20", "-1.70", "-2.20", "-2.70"};
    ASSERT_EQ(sigma.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        at = c.find(std::string(" ") + z[i] + "\\cell", at);
        ASSERT_NE(at, std::string::npos) << z[i];
        at = c.find(std::string(" ") + sigma[static_cast<size_t>(i)] + "\\cell", at);
        ASSERT_NE(at, std::string::npos) << sigma[static_cast<size_t>(i)];
    }
    // With 3 steps there is no fifth depth, so -3.20 must not appear.
    EXPECT_EQ(c.find("-3.20"), std::string::npos);

    // Written again: the same report, and nothing more to change.
    const Generata h = Scrivi();
    EXPECT_FALSE(h.esito.progettoModificato);
    EXPECT_EQ(Capitolo(h.rtf, "Tensioni"), Capitolo(g.rtf, "Tensioni"));
}

// Under a footing of B = L = 1e308 m the engine's stresses are not all
// finite: the report writes those "--", never NAN or INF, in the vertical's
// table and in a plane's grid.
TEST_F(RelazioneTensioniTest, AStressThatIsNotFiniteIsWrittenAsDashes) {
    cGeometriaSup& f = p->fondazioni[0];
    f.B = f.L = 1e308;
    const double x = f.posizione.x, y = f.posizione.y;
    // A vertical at the centre of footing 0 with 5 steps gives six depths, 1.2 to 3.7, matching
    // the six values below. The plane row starts one metre to the side of the centre.
    Righe(2, {{1, x, y, 0.5, 5}});
    Righe(3, {{1, y, x - 1, 0.5, 4, 0.5, 3}});
    const auto sigma = Sigma(cPoint3D(x, y, 1.2), 2, 1.2, 3.7, 0.5, 0);
    ASSERT_EQ(sigma.size(), 6u);
    // At least one value must be "--", as FormatValue writes a value that is not finite, otherwise
    // the test would prove nothing.
    ASSERT_NE(std::count(sigma.begin(), sigma.end(), "--"), 0);
    const Generata g = Scrivi();
    ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
    const std::string c = Capitolo(g.rtf, "Andamento delle tensioni lungo la verticale");
    size_t at = c.find("Z\\cell");
    ASSERT_NE(at, std::string::npos);
    for (const std::string& s : sigma) {
        at = c.find(" " + s + "\\cell", at);
        ASSERT_NE(at, std::string::npos) << s;
    }
    const std::string piano = Capitolo(g.rtf, "Andamento delle tensioni nel piano X-Z");
    ASSERT_FALSE(piano.empty());
    EXPECT_NE(piano.find("\\tab --"), std::string::npos);
    // The vertical's chapter runs to the end of the text, so it also covers the plane's grid. Both
    // spellings of NAN and INF are caught by upper-casing.
    std::string maiuscolo = c;
    for (char& ch : maiuscolo) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(maiuscolo.find("NAN"), std::string::npos);
    EXPECT_EQ(maiuscolo.find("INF"), std::string::npos);
}

TEST_F(RelazioneTensioniTest, PlaneGridInBlocksOfFivePositions) {
    // np steps give np + 1 positions, written five at a time. For example, 11 gives 12 positions
    // as blocks of 5, 5 and 2; 9 gives 5 and 5; 7 gives 5 and 3; 4 gives a single block of 5.
    struct Caso {
        double np;
        int blocchi, ultimo;  // blocks written, positions in the last one
    } casi[] = {{11, 3, 2}, {9, 2, 5}, {7, 2, 3}, {4, 1, 5}};
    for (const Caso& k : casi) {
        // Combination 1, Y = 2, Xmin = -2, dX = 0.5, then dZ = 1.0 and npZ = 2. This gives the
        // depths 1.2, 2.2 and 3.2, counted from the deepest plane.
        Righe(3, {{1, 2.0, -2.0, 0.5, k.np, 1.0, 2}});
        const Generata g = Scrivi();
        std::string c = Capitolo(g.rtf, "Andamento delle tensioni nel piano X-Z");
        // The cut keeps only the first plane's grid, up to the "\par }" that closes the group
        // after the first bold Z header.
        c = c.substr(0, c.find("\\par }", c.find("{\\b Z}")));  // up to the end of the tab group
        ASSERT_EQ(Conta(c, "\\par {\\b Z}"), static_cast<size_t>(k.blocchi)) << k.np;
        EXPECT_NE(c.find("\\par {\\b Z}\\tab {\\b X=-2.00}\\tab {\\b X=-1.50}"), std::string::npos);
        // npZ + 1 depth lines per block, depths positive from the deepest plane.
        EXPECT_EQ(Conta(c, "\\par 1.20\\tab "), static_cast<size_t>(k.blocchi));
        EXPECT_EQ(Conta(c, "\\par 3.20\\tab "), static_cast<size_t>(k.blocchi));
        EXPECT_EQ(Conta(c, "\\par 4.20"), 0u);
        // The last block: as many values per line as it holds positions; a
        // full block ends with "\par", a partial one does not.
        const std::string ultimo = c.substr(c.rfind("\\par 3.20"));
        EXPECT_EQ(Conta(ultimo, "\\tab "), static_cast<size_t>(k.ultimo)) << ultimo;
        const bool pieno = k.ultimo == 5;
        // The search starts at offset 4 to skip the "\par" that opens the line itself.
        EXPECT_EQ(ultimo.find("\\par", 4) != std::string::npos, pieno) << ultimo;
    }
    // The values are the engine's, the field built once for the row.
    const auto sigma = Sigma(cPoint3D(-2.0, 2.0, 2.2), 0, -2.0, 0.0, 0.5, 0);
    const Generata g = Scrivi();
    std::string riga = "\\par 2.20";
    for (size_t i = 0; i < 5; ++i) riga += "\\tab " + sigma[i];
    EXPECT_NE(g.rtf.find(riga), std::string::npos) << riga;
}

TEST_F(RelazioneTensioniTest, FamiliesAndRowsOutOfRange) {
    // On without rows: heading only; off: absent; English headings.
    Righe(4, {});
    Generata g = Scrivi(true);
    EXPECT_TRUE(HaTitolo(g.titoli, "Stresses along the Y-Z plane"));
    EXPECT_FALSE(HaTitolo(g.titoli, "Stresses in the X-Z plane"));
    EXPECT_FALSE(HaTitolo(g.titoli, "Stresses along X-X direction (depth = Z)"));

    // Rows that cannot be computed: their parameters and the note, no table.
    Righe(0, {{0, 0, 1, 0, 0.5, 4}, {4, 0, 1, 0, 0.5, 4}, {1, 0, 1, 0, 0, 4}, {1, 0, 1, 0, 0.5, 0},
              {1, 0, 1, 0, 0.5, 1001}, {1, 0, 1, 0, 0.5, std::nan("")}});
    Righe(3, {{1, 0, 0, -0.5, 4, 1, 2}});
    ScriptedStopSink stop;  // never stops
    g = Scrivi();
    ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
    EXPECT_EQ(Conta(g.rtf, "\\par Riga non calcolata: dati fuori dai limiti ammessi."), 7u);
    // Rejected rows produce no grid header and no table.
    EXPECT_EQ(Conta(g.rtf, "X#") + Conta(g.rtf, "{\\b Z}"), 0u);
    EXPECT_EQ(Conta(g.rtf, "X\\cell"), 0u);
    g = Scrivi(true);
    EXPECT_EQ(Conta(g.rtf, "\\par Row not computed: data out of range."), 7u);
}

TEST_F(RelazioneTensioniTest, AStopEndsTheChapterNotTheReport) {
    // Three X-X rows of 5 points: the first row polls 4 times between its
    // points, the fifth poll is in the second row after its first point.
    Righe(0, {{1, 2.0, 1.5, -1.0, 0.5, 4}, {1, 3.0, 1.5, -1.0, 0.5, 4}, {1, 4.0, 1.5, -1.0, 0.5, 4}});
    // The chart chapter is switched on so the test can show that it is still written after the
    // stress chapter has been stopped.
    p->relFond.flag[cRelFond::risultatiAbachi] = 1;
    p->opzAbachi.calcola = 1;
    p->opzPortanza.calcoloPortanza = 1;
    p->relFond.InitOpzRelazione();
    (*p->relFond.opzioniAbachi)[0] = 1;
    p->risultati.abachi.Alloca(p->opzAbachi, true, false);
    StopNelCalcolo stop(5);
    const Generata g = Scrivi();
    ASSERT_EQ(g.esito.esito, EsitoRelazione::Scritta);
    const std::string c = Capitolo(g.rtf, "Andamento delle tensioni lungo");
    // The second row prints its parameters before it is stopped, and the third is never started.
    EXPECT_EQ(Conta(c, "Ordinata della sezione\\tab Y = 2.00"), 1u);
    EXPECT_EQ(Conta(c, "Ordinata della sezione\\tab Y = 3.00"), 1u);
    EXPECT_EQ(Conta(c, "Ordinata della sezione\\tab Y = 4.00"), 0u);
    EXPECT_EQ(Conta(c, "\\par Calcolo delle tensioni interrotto: tabelle incomplete."), 1u);
    EXPECT_TRUE(HaTitolo(g.titoli, "Abachi"));
    EXPECT_TRUE(HaTitolo(g.titoli, "Diagramma Qult - B (Parametrico L)"));

    // The remaining checks read the written file through LibreOffice, and RICHIEDI_LETTORE is
    // given the reason returned by MotivoSenzaLibreOffice.
    RICHIEDI_LETTORE(MotivoSenzaLibreOffice());
    const std::string testo = TestoRtf(dir / "r.rtf");
    EXPECT_NE(testo.find("Calcolo delle tensioni interrotto"), std::string::npos);
    EXPECT_NE(testo.find("Abachi"), std::string::npos);
}

namespace {

class RelazioneAbachiTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        p = ProgettoSuperficialeFixture();
        TuttoSpento(p->relFond);
        p->relFond.flag[cRelFond::risultatiAbachi] = 1;
        p->relFond.InitOpzRelazione();
        p->opzAbachi.calcola = 1;
        p->opzPortanza.calcoloPortanza = 1;
        p->opzCedimenti.calcoloCedimenti = 1;
    }
    // Grid k filled with 100 r + c.
    void Griglie() {
        // Reallocating on every call undoes any earlier resizing, and cell (r, c) then holds 100 r
        // + c in y; for example, row 1, column 3 holds 103.
        p->risultati.abachi.Alloca(p->opzAbachi, true, true);
        for (auto& g : p->risultati.abachi.griglie)
            for (size_t r = 0; r < g.size(); ++r)
                for (size_t c = 0; c < g[r].size(); ++c) g[r][c] = cPointR(0, 100.0 * r + c);
    }
    std::unique_ptr<Progetto> p;
    ScriptedMessageSink messages;
};

}  // namespace

namespace {

// The expected header of a block: column primo + c has B = 1.0 + 0.5 (primo + c), so the column at
// index 5 reads B=3.50.
std::string Testata(int primo, int m) {
    std::string s;
    for (int c = 0; c < m; ++c) s += "\\tab {\\b B=" + FormatValue(1.0 + 0.5 * (primo + c), LUNG1, 2) + "}";
    return s;
}
// The expected two lines L = 2.00 and L = 3.00, each with the grid values 100 r + primo + c of the
// block's columns.
std::string Righe(int primo, int m) {
    std::string s;
    for (int r = 0; r < 2; ++r) {
        s += "\\par {\\b L=" + FormatValue(2.0 + r, LUNG1, 2) + "}";
        for (int c = 0; c < m; ++c) s += "\\tab " + FormatValue(100.0 * r + primo + c, PRESS1, 2);
    }
    return s;
}

}  // namespace

TEST_F(RelazioneAbachiTest, BlocksOfFiveColumns) {
    (*p->relFond.opzioniAbachi)[0] = 1;
    // B starts at 1.0 with step 0.5, and L has one interval of 1.0, so there are two L lines.
    p->opzAbachi.b = 1.0;
    p->opzAbachi.passoB = 0.5;
    p->opzAbachi.l = 2.0;
    p->opzAbachi.passoL = 1.0;
    p->opzAbachi.intervalliL = 1;
    const std::string fine = "\\par }\\par \\par";
    struct Caso {
        int intervalli;
        std::string tabella;
    } casi[] = {
        // 6 columns: a full block and a last one of 1.
        {5, "\\par" + Testata(0, 5) + Righe(0, 5) + "\\par" + "\\par" + Testata(5, 1) + Righe(5, 1) + fine},
        // 10 columns: two full blocks and the separating "\par" lines.
        {9, "\\par" + Testata(0, 5) + Righe(0, 5) + "\\par" + "\\par" + Testata(5, 5) + Righe(5, 5) + "\\par" +
                "\\par" + fine},
        // 4 columns: only a last block, without "\par" of its own.
        {3, "\\par" + Testata(0, 4) + Righe(0, 4) + fine},
    };
    for (const Caso& k : casi) {
        p->opzAbachi.intervalliB = k.intervalli;
        Griglie();
        const Generata g = Genera<RelazioneZORQ>(*p, dir / "r.rtf");
        const std::string titolo = "Diagramma Qult - B (Parametrico L)";
        const size_t a = g.rtf.find(titolo);
        ASSERT_NE(a, std::string::npos);
        const std::string unita = "\\par I valori della Qult riportati in tabella sono espressi in [kg/cmq]"
                                  "\\par I valori di B ed L riportati in tabella sono espressi in [m]";
        EXPECT_NE(g.rtf.find(unita, a), std::string::npos);
        // The table text begins after the first space following the "\tx" tab stops that come
        // after the title.
        const size_t gruppo = g.rtf.find("\\tx", a);
        const size_t inizio = g.rtf.find(' ', gruppo) + 1;
        EXPECT_EQ(g.rtf.substr(inizio, k.tabella.size()), k.tabella) << k.intervalli;
    }

    // A grid shorter than its intervals (an old or damaged file): "--" cells.
    p->opzAbachi.intervalliB = 3;
    Griglie();
    auto& griglia = p->risultati.abachi.griglie[0];
    griglia[0].resize(2);
    griglia.resize(1);
    const Generata g = Genera<RelazioneZORQ>(*p, dir / "r.rtf");
    EXPECT_NE(g.rtf.find("\\par {\\b L=2.00}\\tab 0.00\\tab 1.00\\tab --\\tab --"
                         "\\par {\\b L=3.00}\\tab --\\tab --\\tab --\\tab --\\par }"),
              std::string::npos);
}

TEST_F(RelazioneAbachiTest, ChartsByPrintFlagAndCalculation) {
    Griglie();
    // All six chart print options are switched on. Which charts appear then depends only on which
    // calculations are enabled.
    for (int k = 0; k < 6; ++k) (*p->relFond.opzioniAbachi)[static_cast<size_t>(k)] = 1;
    p->opzPortanza.calcoloPortanza = 0;  // the bearing charts go, with their headings
    Generata g = Genera<RelazioneZORQ>(*p, dir / "r.rtf", true);
    EXPECT_TRUE(HaTitolo(g.titoli, "Parametric Graphics"));
    EXPECT_FALSE(HaTitolo(g.titoli, "Graphic Qult - B (Parametric L)"));
    EXPECT_FALSE(HaTitolo(g.titoli, "Graphic Qult - D (Parametric L/B)"));
    EXPECT_TRUE(InOrdine(g.titoli, {{"Graphic Settlements - Load (Parametric B)", 2},
                                    {"Graphic Settlements - Load (Parametric L)", 2},
                                    {"Graphic Settlements - Load (Parametric L/B)", 2}}));
    EXPECT_NE(g.rtf.find("\\par Settlements are in [cm]\\par Load N expressed in [kg]\\par B values are in [m]"),
              std::string::npos);

    // None qualifies: the heading alone.
    p->opzCedimenti.calcoloCedimenti = 0;
    g = Genera<RelazioneZORQ>(*p, dir / "r.rtf");
    ASSERT_TRUE(HaTitolo(g.titoli, "Abachi"));
    EXPECT_EQ(g.titoli.back().testo, "Abachi");
}

