/*
 * Tests the project model: the values a project takes when cleared and then reset in the shallow,
 * pile and embankment modes, and what the clear drops from a filled session. It also checks how
 * soil indices are brought within the soil list and how the embankment self-weight is recomputed
 * from them, how stratum planes are fitted through the three borehole columns, and the byte
 * layouts of the stratum, water-table, test-data and column records. Each project is built as
 * Nuovo builds it: ClearProgetto first, then ResetProgetto with the same stratigraphy flag. Mode
 * switches repeat that same pair.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RoundTrip.h"
#include "core/DxfHeader.h"
#include "model/Project.h"

namespace {
// A project as the program makes it at start: cleared, then reset.
std::unique_ptr<Progetto> Nuovo(int modo = MODO_SUPERFICIALI) {
    // The clear must come before the reset; flag 1 on both drops the stratigraphy and rebuilds the
    // default one, so the project starts with exactly one soil and one stratum.
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, modo, 1);
    return p;
}

// Counts deleter calls across a test; the many-clears test sets it to zero before use, and each
// clear that drops a stress object adds one.
int eliminati = 0;
// The deleter only counts, so the pointer it receives is never dereferenced here.
void Elimina(cTensione*) { ++eliminati; }
// A stand-in stress object: any distinct address will do, the project only
// owns and drops it through its deleter.
cTensione* FintaTensione() {
    static char spazio[64];
    static int n = 0;
    // Successive calls give successive addresses inside the 64-byte buffer, wrapping after 64, so
    // consecutive objects differ.
    return reinterpret_cast<cTensione*>(&spazio[n++ % 64]);
}
} // namespace

TEST(Project, NewShallowProjectHasTheDefaults) {
    auto p = Nuovo();
    const DATIPROGETTO& d = p->datiProgetto;
    EXPECT_EQ(d.normativa, NORMATIVA_NTC18);
    EXPECT_EQ(d.modoFondazione, MODO_SUPERFICIALI);
    EXPECT_EQ(d.nFondazioni, 1);
    EXPECT_EQ(d.nPali, 1);
    EXPECT_EQ(d.falda, 0);
    EXPECT_EQ(d.nCombinazioniBase, 0);
    EXPECT_EQ(d.nCombinazioniCalcolo, 0);
    ASSERT_EQ(p->fondazioni.size(), 1u);
    EXPECT_EQ(p->fondazioni[0].nome.Str(), "Fondazione");
    EXPECT_DOUBLE_EQ(p->fondazioni[0].B, 1.2);
    EXPECT_DOUBLE_EQ(p->fondazioni[0].L, 6.0);
    EXPECT_NE(p->Fondazione(0), nullptr);
    EXPECT_EQ(p->Fondazione(1), nullptr);

    ASSERT_EQ(p->terreni.Count(), 1);
    const TERRENOBASE& t = p->terreni[0];
    EXPECT_EQ(t.nome.Str(), "Terreno");
    EXPECT_DOUBLE_EQ(t.peso, 1800);
    EXPECT_DOUBLE_EQ(t.pesoSaturo, 2000);
    EXPECT_DOUBLE_EQ(t.phi, 30);
    EXPECT_DOUBLE_EQ(t.coesione, 0);
    EXPECT_DOUBLE_EQ(t.cu, 0.4);
    EXPECT_DOUBLE_EQ(t.cuMin, 0.4);
    EXPECT_DOUBLE_EQ(t.cuMed, 0.4);
    EXPECT_EQ(t.colore, 0x00C800);

    ASSERT_EQ(p->strati.Count(), 1);
    ASSERT_EQ(p->puntiStrati.Count(), 1);
    // The single boundary point has x = 1e10.
    EXPECT_DOUBLE_EQ(p->puntiStrati[0].x, 1e10);
    const STRATO& s = p->strati[0];
    EXPECT_EQ(s.terreno, 0);
    EXPECT_EQ(s.nspt, 30);
    EXPECT_DOUBLE_EQ(s.sbulbatura, 1.0);
    EXPECT_DOUBLE_EQ(s.adesione, 1.0);
    EXPECT_EQ(s.piano.orizzontale, 1);
    // The default stratum plane is horizontal, so any (x, y), here (7, -2), gives the column depth
    // of -5.
    EXPECT_DOUBLE_EQ(s.piano.QuotaZ(7, -2), -5.0);
    const double pos[3][2] = {{0, 0}, {3, 0}, {0, 3}};
    for (size_t c = 0; c < 3; ++c) {
        ASSERT_EQ(p->colonne[c].quote.size(), 1u);
        EXPECT_DOUBLE_EQ(p->colonne[c].quote[0], -5.0);
        EXPECT_DOUBLE_EQ(p->colonne[c].x, pos[c][0]);
        EXPECT_DOUBLE_EQ(p->colonne[c].y, pos[c][1]);
    }
    EXPECT_DOUBLE_EQ(p->falda.profondita, 1.5);

    EXPECT_EQ(p->tabellaPsi.Count(), 16);
    EXPECT_TRUE(p->condizioni.IsEmpty());
    EXPECT_TRUE(p->combinazioniBase.empty());
    EXPECT_TRUE(p->combinazioniCalcolo.empty());
    EXPECT_TRUE(p->pressioniLimite.IsEmpty());
    EXPECT_TRUE(p->rilevato.carichi.IsEmpty());
    EXPECT_EQ(p->condizioneAnalisi.condizione, -1);
    EXPECT_EQ(p->opzBulbo.ncliv, 10);
    EXPECT_EQ(p->opzBulbo.nxb, 30);
    for (const OPZDIAGRAMMA& o : p->opzDiagrammi) {
        EXPECT_EQ(o.npx, 10);
        EXPECT_EQ(o.coloreGriglia, 0x96FFFF);
    }
    EXPECT_EQ(p->metodoCedimentiLetto, -1);
    EXPECT_EQ(p->datiModificati, 0);
    // After the reset the DXF layer names are set; the many-clears test shows a clear sets them
    // back to null.
    EXPECT_NE(DxfLayerNames, nullptr);

    // The template keeps the changed colour and cu: later soils start from it.
    TERRENOBASE n = NuovoTerreno(p->terreni, p->terrenoDefault);
    EXPECT_EQ(n.nome.Str(), "Terreno 2");
    // Each new soil takes the template colour less 100.
    EXPECT_EQ(n.colore, 0x00C800 - 100);
    EXPECT_DOUBLE_EQ(n.cuMed, 0.4);
}

TEST(Project, StartValuesBeforeAnyReset) {
    auto p = std::make_unique<Progetto>();
    // Constructor values differ from those of a reset: npx 11 here against 10, grid colour
    // 0xA6FFFF against 0x96FFFF, ncliv 0 against 10.
    EXPECT_EQ(p->opzDiagrammi[10].npx, 11);
    EXPECT_EQ(p->opzDiagrammi[0].coloreGriglia, 0xA6FFFF);
    EXPECT_EQ(p->condizioneAnalisi.condizione, -1);
    EXPECT_EQ(p->opzBulbo.ncliv, 0);
    EXPECT_EQ(p->terrenoDefault.colore, 0x008000);
    EXPECT_TRUE(p->fondazioni.empty());
    // One current project for the process: a change made through one call is
    // read through the next.
    Progetto& corrente = ProgettoCorrente();
    // The original standard is put back at the end so later tests see the shared project
    // unchanged.
    const int32_t normativa = corrente.datiProgetto.normativa;
    corrente.datiProgetto.normativa = normativa + 7;
    EXPECT_EQ(ProgettoCorrente().datiProgetto.normativa, normativa + 7);
    corrente.datiProgetto.normativa = normativa;
}

TEST(Project, EmbankmentResetKeepingTheStratigraphy) {
    auto p = Nuovo();
    TERRENOBASE argilla;
    argilla.peso = 1900;
    p->terreni.Add(argilla);
    p->rilevato.nome.Set("Argine");
    p->rilevato.H = 4;
    p->rilevato.terreno = 1;
    p->rilevato.modoDiffusione = 1;

    // Flag 0 on both calls keeps the two soils and the single stratum; only the mode-specific
    // parts are rebuilt.
    ClearProgetto(*p, 0);
    ResetProgetto(*p, MODO_RILEVATO, 0);
    EXPECT_EQ(p->datiProgetto.modoFondazione, MODO_RILEVATO);
    EXPECT_EQ(p->datiProgetto.nFondazioni, 1);
    EXPECT_EQ(p->terreni.Count(), 2);
    EXPECT_EQ(p->strati.Count(), 1);
    EXPECT_TRUE(p->fondazioni.empty());
    ASSERT_EQ(p->condizioni.Count(), 1);
    EXPECT_EQ(p->condizioni[0].nome.Str(), "Peso proprio rilevato");
    EXPECT_TRUE(p->condizioni[0].IsPermanente());
    // The geometry of the previous project stays; the self-weight follows it.
    EXPECT_EQ(p->rilevato.nome.Str(), "Argine");
    EXPECT_EQ(p->rilevato.modoDiffusione, 1);
    ASSERT_EQ(p->rilevato.carichi.Count(), 1);
    const cCarico& c = p->rilevato.carichi[0];
    EXPECT_EQ(c.condizione, 0);
    EXPECT_EQ(c.generato, 1);
    // Trapezoid of top 10 and slope bases of 2: bottom 20 - 2 - 2 = 16, mean width 8, height 4,
    // area 32, so N = 1900 x 32 = 60800.
    EXPECT_DOUBLE_EQ(c.N, 1900 * (2 * 10.0 - 2 - 2) * 4 / 2);

    // A default embankment on the default soil: 1800 x (20 - 4) x 3 / 2.
    auto q = std::make_unique<Progetto>();
    ClearProgetto(*q, 1);
    ResetProgetto(*q, MODO_RILEVATO, 1);
    ASSERT_EQ(q->rilevato.carichi.Count(), 1);
    // Default height 3 on the default soil: 1800 x 16 x 3 / 2 = 43200.
    EXPECT_DOUBLE_EQ(q->rilevato.carichi[0].N, 43200);
}

// An embankment on the second of two soils, 10 x 4 m with slope bases of 2
// m, through a reset that keeps or drops the soils (or leaves none): its soil
// is always one of the project's and its self-weight comes from that soil's
// unit weight times the area of the trapezoid; with no soil at all it weighs
// nothing.
TEST(Project, ResetBringsTheEmbankmentSoilToAnExistingSoil) {
    // (10 + 6) / 2 x 4 = 32 m², so the three cases expect 60800, 57600 and 0.
    const double area = (10.0 + (10.0 - 2 - 2)) / 2 * 4;
    struct Caso {
        const char* nome;
        int pulisci, stratigrafia;  // ClearProgetto's and ResetProgetto's flag
        int terreni, terreno;
        double gamma;
    } casi[] = {
        {"soils kept", 0, 0, 2, 1, 1900},
        {"soils dropped, default subsoil", 1, 1, 1, 0, 1800},
        {"soils dropped, none made", 1, 0, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto p = Nuovo(MODO_RILEVATO);
        TERRENOBASE argilla;
        argilla.peso = 1900;
        p->terreni.Add(argilla);
        p->rilevato.H = 4;
        p->rilevato.terreno = 1;
        // To the shallow mode and back, as the mode commands do it.
        for (int modo : {MODO_SUPERFICIALI, MODO_RILEVATO}) {
            // The shallow reset in between must not lose the embankment's height or soil index
            // when the stratigraphy is kept.
            ClearProgetto(*p, c.pulisci);
            ResetProgetto(*p, modo, c.stratigrafia);
        }
        EXPECT_EQ(p->terreni.Count(), c.terreni);
        EXPECT_EQ(p->rilevato.terreno, c.terreno);
        EXPECT_DOUBLE_EQ(p->rilevato.H, 4);
        ASSERT_EQ(p->rilevato.carichi.Count(), 1);
        EXPECT_DOUBLE_EQ(p->rilevato.carichi[0].N, c.gamma * area);
    }
}

TEST(Project, EverySoilIndexIsBroughtToAnExistingSoil) {
    auto p = Nuovo(MODO_RILEVATO);
    TERRENOBASE t;
    t.peso = 2000;
    p->terreni.Add(t);
    STRATO s = p->strati[0];
    s.terreno = 1;
    p->strati.Add(s);
    s.terreno = 9;
    p->strati.Add(s);
    p->rilevato.terreno = -3;
    // Two indices are out of range with two soils: stratum 2's index 9 and the embankment's -3.
    // Both go to 0, and the return is that count.
    EXPECT_EQ(AllineaTerreni(*p), 2);
    EXPECT_EQ(p->strati[0].terreno, 0);
    EXPECT_EQ(p->strati[1].terreno, 1);
    EXPECT_EQ(p->strati[2].terreno, 0);
    EXPECT_EQ(p->rilevato.terreno, 0);
    // Height 3 and mean width 8 give area 24, so 1800 x 24 = 43200.
    EXPECT_DOUBLE_EQ(p->rilevato.carichi[0].N, 1800 * (10.0 + 6.0) / 2 * 3);
    // The soils as they are: nothing changes; the self-weight follows a new unit weight.
    p->rilevato.terreno = 1;
    EXPECT_EQ(AllineaTerreni(*p), 0);
    // With nothing to correct the load is still recomputed: 2000 x 24 = 48000.
    EXPECT_DOUBLE_EQ(p->rilevato.carichi[0].N, 2000 * (10.0 + 6.0) / 2 * 3);
    // Outside the embankment mode the embankment gets no load.
    auto q = Nuovo(MODO_SUPERFICIALI);
    q->rilevato.terreno = 4;
    // One soil only, so index 4 becomes 0 and is counted, but no self-weight is added outside
    // embankment mode.
    EXPECT_EQ(AllineaTerreni(*q), 1);
    EXPECT_TRUE(q->rilevato.carichi.IsEmpty());
}

TEST(Project, PileResetHasOneLimitPressureRowEvenWithoutStrata) {
    auto p = Nuovo();
    ClearProgetto(*p, 1);
    // The clear with flag 1 drops soils and strata, and the reset with 0 makes none, yet one
    // default limit-pressure row still exists.
    ResetProgetto(*p, MODO_PALO, 0);
    EXPECT_TRUE(p->strati.IsEmpty());
    EXPECT_TRUE(p->terreni.IsEmpty());
    ASSERT_EQ(p->pressioniLimite.Count(), 1);
    EXPECT_EQ(p->pressioniLimite[0], cPressioneLimitePalo{});
    EXPECT_TRUE(p->fondazioni.empty());
    EXPECT_TRUE(p->condizioni.IsEmpty());
    EXPECT_EQ(p->palo.nome.Str(), "Palo 60");
    EXPECT_EQ(p->datiProgetto.nPali, 1);

    // One row per stratum from the limit pressure of the pile options.
    p->strati.Add(STRATO{});
    p->strati.Add(STRATO{});
    p->opzPalo.metodoPl = 1;
    p->opzPalo.pl = 5;
    p->opzPalo.plA = 6;
    p->opzPalo.plB = 7;
    p->opzPalo.plN = 8;
    p->opzPalo.moltiplicatorePassiva = 9;
    p->opzPalo.moltiplicatoreCu = 10;
    // The rows are rebuilt from opzPalo, one per stratum; plA and plB are not checked against the
    // row here.
    ResetPressioniLimite(*p);
    ASSERT_EQ(p->pressioniLimite.Count(), 2);
    const cPressioneLimitePalo& r = p->pressioniLimite[1];
    EXPECT_EQ(r.metodo, 1);
    EXPECT_DOUBLE_EQ(r.pl, 5);
    EXPECT_DOUBLE_EQ(r.n, 8);
    EXPECT_DOUBLE_EQ(r.mp, 9);
    EXPECT_DOUBLE_EQ(r.mcu, 10);
}

TEST(Project, ClearThenResetManyTimesKeepsNothingBehind) {
    auto p = Nuovo();
    int pulizie = 0;
    // The hook is registered once; the count of 60 at the end shows every clear runs it and keeps
    // it.
    p->allaPulizia.push_back([&pulizie] { ++pulizie; });
    eliminati = 0;
    for (int giro = 0; giro < 60; ++giro) {
        // The mode cycles through three values and the stratigraphy flag alternates, so each mode
        // meets both flags over the 60 rounds.
        const int modo = giro % 3;
        const int strat = giro % 2;
        // Fill what a session would.
        p->tensione = TensionePtr(FintaTensione(), EliminaTensione{&Elimina});
        p->condizioni.Add(CONDIZIONE{});
        p->spt.Add(PROVASPT{});
        p->cpt.Add(PROVACPT{});
        p->palo.carichi.Add(cCarico{});
        for (cGeometriaSup& f : p->fondazioni) {
            f.carichi.Add(cCarico{});
            f.elementi.resize(25);
        }
        p->rilevato.elementi.resize(10);
        COMBINAZIONE k;
        k.AddCondizione(0, 1.0);
        p->combinazioniBase.assign(3, k);
        p->datiProgetto.nCombinazioniBase = 3;
        p->combinazioniCalcolo.assign(5, k);
        p->datiProgetto.nCombinazioniCalcolo = 5;
        p->relFond.combinazioni = std::vector<int32_t>(5, 1);
        p->relPalo.combinazioni = std::vector<int32_t>(5, 1);

        ClearProgetto(*p, strat);
        EXPECT_EQ(p->tensione, nullptr);
        EXPECT_TRUE(p->fondazioni.empty());
        EXPECT_TRUE(p->rilevato.carichi.IsEmpty());
        EXPECT_EQ(p->rilevato.NumeroElementi(), 0);
        EXPECT_TRUE(p->palo.carichi.IsEmpty());
        EXPECT_TRUE(p->combinazioniBase.empty());
        EXPECT_EQ(p->datiProgetto.nCombinazioniCalcolo, 0);
        EXPECT_TRUE(p->tabellaPsi.IsEmpty());
        EXPECT_FALSE(p->relPalo.combinazioni.has_value());
        EXPECT_EQ(DxfLayerNames, nullptr);
        // Only a clear with flag 1 empties the soils and the column depths; with flag 0 they
        // survive.
        if (strat) {
            EXPECT_TRUE(p->terreni.IsEmpty());
            EXPECT_TRUE(p->colonne[0].quote.empty());
        }
        ResetProgetto(*p, modo, strat);
        // Either way the reset ends with one soil, one stratum and one boundary point, because no
        // soil is added in the loop.
        EXPECT_EQ(p->terreni.Count(), 1);
        EXPECT_EQ(p->strati.Count(), 1);
        EXPECT_EQ(p->puntiStrati.Count(), 1);
        EXPECT_EQ(p->tabellaPsi.Count(), 16);
        EXPECT_EQ(p->condizioni.Count(), modo == MODO_RILEVATO ? 1 : 0);
        EXPECT_EQ(p->pressioniLimite.Count(), modo == MODO_PALO ? 1 : 0);
        EXPECT_EQ(p->fondazioni.size(), modo == MODO_SUPERFICIALI ? 1u : 0u);
    }
    EXPECT_EQ(eliminati, 60);
    EXPECT_EQ(pulizie, 60);
}

TEST(Stratigraphy, PlanesFollowTheColumns) {
    Lista<STRATO> strati;
    strati.Resize(2);
    ColonneStrati col;
    col[0].x = 0, col[0].y = 0;
    col[1].x = 4, col[1].y = 0;
    col[2].x = 0, col[2].y = 4;
    // One depth per column, so only stratum 0 gets a plane.
    ResizeQuoteColonne(col, 1);
    col[0].quote[0] = -2;
    col[1].quote[0] = -3;  // dips towards +x
    col[2].quote[0] = -2;
    FALDA falda;
    falda.profondita = 2.5;
    AggiornaPianiStrati(strati, col, falda);
    // The plane through (0,0,-2), (4,0,-3) and (0,4,-2) is z = -2 - x/4, giving -2.5 at x = 2 and
    // -4 at x = 8, outside the columns.
    EXPECT_NEAR(strati[0].piano.QuotaZ(2, 1), -2.5, 1e-12);
    EXPECT_NEAR(strati[0].piano.QuotaZ(8, 0), -4.0, 1e-12);
    // Stratum 1 has no depths in the columns: its plane is left as it was.
    EXPECT_EQ(strati[1].piano.C, 0);
    // The water-table plane is horizontal at minus its depth, whatever (x, y).
    EXPECT_NEAR(falda.piano.QuotaZ(13, -7), -2.5, 1e-12);

    // Growing the depth lists keeps existing depths, such as -3 in column 1, and fills new ones
    // with 0.
    ResizeQuoteColonne(col, 3);
    for (const cColonnaStrati& c : col) {
        ASSERT_EQ(c.quote.size(), 3u);
        EXPECT_EQ(c.quote[2], 0.0);
    }
    EXPECT_DOUBLE_EQ(col[1].quote[0], -3);
    FreeQuoteColonne(col);
    for (const cColonnaStrati& c : col) EXPECT_TRUE(c.quote.empty());
}

TEST(Stratigraphy, RecordFileForms) {
    auto s = Pattern(296, 4);
    STRATO st = ReadBack<STRATO>(s);
    // Reading the bytes into the record and writing it back gives the same bytes, so the record's
    // layout is exactly its 296-byte file form.
    EXPECT_EQ(BytesOf(st), s);
    // Fields sit at fixed offsets: nspt at 224, metodoCedimento at 228, tauLimite at 256, and
    // plane coefficient A at 40.
    EXPECT_EQ(st.nspt, Int32At(s, 224));
    EXPECT_EQ(st.metodoCedimento, Int32At(s, 228));
    EXPECT_EQ(st.tauLimite, DoubleAt(s, 256));
    EXPECT_EQ(st.piano.A, DoubleAt(s, 40));
    EXPECT_EQ(BytesOf(STRATO{}).size(), 296u);

    auto f = Pattern(200, 6);
    FALDA fa = ReadBack<FALDA>(f);
    EXPECT_EQ(BytesOf(fa), f);
    EXPECT_EQ(fa.profondita, DoubleAt(f, 0));

    auto d = Pattern(72, 8);
    DATIPROVE dp = ReadBack<DATIPROVE>(d);
    EXPECT_EQ(BytesOf(dp), d);
    EXPECT_EQ(dp.quotaUltimaCpt, DoubleAt(d, 64));
    Lista<PROVASPT> spt;
    Lista<PROVACPT> cpt;
    PROVACPT riga;
    riga.quota = 2.5;
    cpt.Add(riga);
    riga.quota = 4.0;
    cpt.Add(riga);
    // With no S.P.T. rows its last depth is 0; the C.P.T. one becomes 4.0, the quota of the last
    // row, here also the largest.
    dp.AggiornaQuote(spt, cpt);
    EXPECT_EQ(dp.quotaUltimaSpt, 0.0);
    EXPECT_EQ(dp.quotaUltimaCpt, 4.0);

    // A column: x, y and one depth per stratum, no count of its own.
    cColonnaStrati c;
    c.x = 1;
    c.y = 2;
    c.quote = {-1, -4};
    BinaryWriter w;
    c.Write(w, 3);  // a depth the column lacks is written as 0
    auto b = w.Take();
    // 8 bytes each for x and y, then three depths of 8 bytes: 40 bytes in all, with the third
    // depth at offset 32.
    ASSERT_EQ(b.size(), 16u + 3 * 8);
    EXPECT_EQ(DoubleAt(b, 32), 0.0);
    cColonnaStrati r;
    BinaryReader rd(b);
    r.Read(rd, 3);
    EXPECT_TRUE(rd.AtEnd());
    EXPECT_EQ(r.quote.size(), 3u);
    EXPECT_DOUBLE_EQ(r.quote[1], -4);
    // Thirty bytes hold x, y and the first depth but only 6 bytes of the second, so the read fails
    // part way and throws.
    BinaryReader corto(b.data(), 30);
    EXPECT_THROW(r.Read(corto, 3), ReadError);
    EXPECT_EQ(r.quote.size(), 3u);  // unchanged
}

TEST(Stratigraphy, SoilOfAStratumOutOfRangeIsNull) {
    Lista<TERRENOBASE> terreni;
    terreni.Add(TERRENOBASE{});
    STRATO s;
    EXPECT_EQ(s.Terreno(terreni), &terreni[0]);
    s.terreno = 1;
    // Index 1 is past the single soil and -2 is below zero; both give null rather than a pointer.
    EXPECT_EQ(s.Terreno(terreni), nullptr);
    s.terreno = -2;
    EXPECT_EQ(s.Terreno(terreni), nullptr);
}
