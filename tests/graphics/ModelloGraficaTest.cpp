// The model of the graphics window: start view by mode, font table, button
// enabling, extents, mapping and the zoom window.
#include <gtest/gtest.h>

#include "GraficaFixture.h"
#include "core/Utility.h"
#include "graphics/ViewExtents.h"
#include "model/DataFile.h"
#include "model/StatusFile.h"
#include "platform/RecordingCanvas.h"
#include "support/FakeSinks.h"
#include "support/TempDir.h"

using namespace grafica;

namespace {
class ModelloGraficaTest : public GraficaTest {};

const FONTVISTE::Voce& Voce(const Progetto& p, int v, int k) { return *p.fontViste.Get(v, k); }
}  // namespace

TEST_F(ModelloGraficaTest, FontSizeComesFromTheLargerSideOfTheLimits) {
    struct Caso {
        std::array<int32_t, 4> limiti;  // x min, x max, y min, y max
        int dimensione;
    };
    const Caso casi[] = {{{0, 1000, 0, 600}, 10},    // 10 already even
                         {{0, 3100, 0, 100}, 32},    // 31 raised to 32
                         {{-500, 3000, 0, 0}, 32},   // 35, capped
                         {{0, 50, 0, 50}, 0},        // below one hundred
                         {{0, 900, -1300, 0}, 14}};  // 13 raised, y wider
    for (const Caso& c : casi) EXPECT_EQ(DimensioneFontDaLimiti(c.limiti), c.dimensione) << c.limiti[1];
}

TEST_F(ModelloGraficaTest, ResetFillsOnlyTheEntriesNeverSetChartsAtEightPoints) {
    auto p = Nuovo();
    p->fontViste.AzzeraFontViste();
    FONTVISTE::Voce& scelta = *p->fontViste.Get(0, 1);
    scelta.font1.lfHeight = HeightFromPoints(14);
    scelta.font1.SetFaceName("Courier New");
    ModelloGrafica m(*p);
    DrawingLimits() = {0, 1000, 0, 600};
    m.ResetFontTable();
    EXPECT_EQ(PointsFromHeight(Voce(*p, 0, 0).font1.lfHeight), 10);
    EXPECT_EQ(PointsFromHeight(Voce(*p, 0, 0).font2.lfHeight), 10);
    EXPECT_EQ(PointsFromHeight(Voce(*p, 29, 9).font2.lfHeight), 10);
    for (int v = 2; v <= 7; ++v) EXPECT_EQ(PointsFromHeight(Voce(*p, v, 3).font1.lfHeight), 8) << v;
    // The entry chosen by the user keeps its font; its other font is filled.
    EXPECT_EQ(PointsFromHeight(Voce(*p, 0, 1).font1.lfHeight), 14);
    EXPECT_EQ(Voce(*p, 0, 1).font1.FaceName(), "Courier New");
    EXPECT_EQ(PointsFromHeight(Voce(*p, 0, 1).font2.lfHeight), 10);
    // The view's fonts follow the table.
    EXPECT_EQ(m.FontTesto.Size(), 10);
}

TEST_F(ModelloGraficaTest, FontsWithoutAHeightTakeTheSizeOfTheViewAlsoAfterAnEdit) {
    // A new project clears the heights of a table already filled once: the
    // faces stay, the sizes come from the view of the window that opens.
    auto p = Nuovo(MODO_SUPERFICIALI);
    AggiungiPlinto(*p, Plinto(0, 0, 20, 30));
    {
        ModelloGrafica prima(*p);
        DrawingLimits() = {0, 1000, 0, 600};
        prima.ResetFontTable();
    }
    p->fontViste.AzzeraFontViste();
    ASSERT_FALSE(Voce(*p, 0, 0).font1.FaceName().empty());
    FONTVISTE::Voce& scelta = *p->fontViste.Get(0, 1);
    scelta.font2.lfHeight = HeightFromPoints(9);  // chosen by the user
    ModelloGrafica m(*p);
    m.Costruisci();
    const int grande = DimensioneFontDaLimiti(DrawingLimits());
    ASSERT_GT(grande, 10);
    EXPECT_EQ(m.FontTesto.Size(), grande);
    EXPECT_EQ(PointsFromHeight(Voce(*p, 24, 3).font2.lfHeight), grande);
    EXPECT_EQ(PointsFromHeight(Voce(*p, 0, 1).font2.lfHeight), 9);

    // A window opened on a view too small for a size (limits under one
    // metre) leaves the fonts at 0; the reset after the next edit sizes them
    // from the edited drawing, and each later edit again; a font the user
    // chose keeps its size.
    p->fontViste.AzzeraFontViste();
    DrawingLimits() = {0, 50, 0, 50};
    m.ResetFontTable();
    EXPECT_EQ(m.FontTesto.height, 0);
    p->fondazioni[0].B = 8;
    p->fondazioni[0].L = 6;
    m.ResetAfterDataChange();
    const int attesa = DimensioneFontDaLimiti(DrawingLimits());
    ASSERT_GT(attesa, 0);
    EXPECT_EQ(m.FontTesto.Size(), attesa);
    EXPECT_EQ(m.FontQuote.Size(), attesa);
    EXPECT_EQ(PointsFromHeight(Voce(*p, 1, 3).font2.lfHeight), attesa);
    scelta.font2.lfHeight = HeightFromPoints(9);
    ASSERT_NE(attesa, 10);
    DrawingLimits() = {0, 1000, 0, 600};  // the drawing of the next edit
    m.ResetFontTable();
    EXPECT_EQ(m.FontTesto.Size(), 10);
    EXPECT_EQ(PointsFromHeight(Voce(*p, 24, 3).font1.lfHeight), 10);
    EXPECT_EQ(PointsFromHeight(Voce(*p, 0, 1).font2.lfHeight), 9);
    // The charts keep their 8 points.
    EXPECT_EQ(PointsFromHeight(Voce(*p, 4, 0).font1.lfHeight), 8);
}

TEST_F(ModelloGraficaTest, FontChangedSavedAndReopenedStays) {
    ScriptedMessageSink msg;
    TempDir d("grafica");
    StatusFile sf;
    const std::string zrq = d / "font.zrq";
    sf.SetPath(zrq);
    sf.CreateSubDir(-1);
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(3, 4, 2, 5));
    {
        ModelloGrafica m(*p);
        m.Costruisci();
        FONTVISTE::Voce& e = *p->fontViste.Get(0, 0);
        e.font1.lfHeight = HeightFromPoints(22);
        e.font1.SetFaceName("Times New Roman");
        e.colore1 = clRed;
    }
    ASSERT_TRUE(sf.Write(zrq));
    ASSERT_EQ(WriteDati(*p, sf), 1) << msg.Texts();

    Progetto letto;
    StatusFile sf2;
    int32_t vecchio = 0;
    ASSERT_EQ(ReadDati(letto, sf2, zrq, vecchio), 1) << msg.Texts();
    ModelloGrafica m(letto);
    m.Costruisci();
    const FONTVISTE::Voce& e = Voce(letto, 0, 0);
    EXPECT_EQ(PointsFromHeight(e.font1.lfHeight), 22);
    EXPECT_EQ(e.font1.FaceName(), "Times New Roman");
    EXPECT_EQ(e.colore1, clRed);
    EXPECT_EQ(m.FontTesto.name, "Times New Roman");
    EXPECT_EQ(m.FontTesto.color, clRed);
}

TEST_F(ModelloGraficaTest, StartViewByFoundationModeAndViewKeys) {
    {
        auto p = Nuovo(MODO_SUPERFICIALI);
        AggiungiPlinto(*p, Plinto(3, 4, 2, 5));
        ModelloGrafica m(*p);
        StatoVista().PuntoSezione = cPointR(7, 7);
        m.Costruisci();
        EXPECT_EQ(m.Vista(), 0);
        EXPECT_EQ(StatoVista().DirezioneSezione, 1);
        EXPECT_EQ(StatoVista().PuntoSezione.x, 0);
        EXPECT_EQ(StatoVista().PuntoSezione.y, 0);
        ASSERT_EQ(m.ChiaviViste.size(), 25u);
        EXPECT_EQ(m.ChiaviViste[0], "PIANTA");
        EXPECT_EQ(m.ChiaviViste[17], "CEDIMENTO");
        EXPECT_EQ(m.ChiaviViste[23], "ARMATURA_PALI");
        EXPECT_EQ(m.ChiaviViste[24], "Disattiva");
        EXPECT_EQ(m.Titolo("Grafica"), "Geometria - vista pianta");
    }
    {
        auto p = Nuovo(MODO_RILEVATO);
        ModelloGrafica m(*p);
        m.Costruisci();
        EXPECT_EQ(m.Vista(), 1);
        EXPECT_EQ(StatoVista().SottoVistaStratigrafia, 3);
        EXPECT_EQ(StatoVista().FaseSezione, 1);
        EXPECT_EQ(m.Titolo(""), "Stratigrafia - sezione X-X [x = 0.00 m; y = 0.00 m]");
    }
    {
        auto p = Nuovo(MODO_PALO);
        p->palo.posizione = cPointR(2.5, -1);
        ModelloGrafica m(*p);
        m.Costruisci();
        EXPECT_EQ(m.Vista(), 1);
        EXPECT_EQ(StatoVista().SezionePaloAttiva, 1);
        EXPECT_EQ(StatoVista().SottoVistaStratigrafia, 3);
        EXPECT_EQ(StatoVista().PuntoSezione.x, 2.5);
        EXPECT_EQ(StatoVista().PuntoSezione.y, -1);
        m.Chiudi();
        EXPECT_TRUE(m.ChiaviViste.empty());
    }
}

TEST_F(ModelloGraficaTest, ButtonsFollowResultsCombinationsViewAndFoundations) {
    auto p = Nuovo(MODO_SUPERFICIALI, 7);
    AggiungiPlinto(*p, Plinto(3, 4, 2, 5));
    ModelloGrafica m(*p);
    m.Costruisci();
    AbilitazioniGrafica a = m.Abilitazioni();
    EXPECT_EQ(m.TestoCombinazione(), "");
    EXPECT_FALSE(a.sbSolidoPress || a.sbTensVert || a.sbTensOriz || a.sbBulbo || a.sbCuneoRottura || a.sbAbachi ||
                 a.sbCedimenti || a.combinazioni || a.paliRisultati);
    EXPECT_FALSE(a.sottoVisteVisibili);

    p->datiProgetto.analisiEseguita = 1;
    p->opzPortanza.calcoloPortanza = 1;
    p->opzCedimenti.calcoloCedimenti = 1;
    a = m.Abilitazioni();
    EXPECT_EQ(m.TestoCombinazione(), "Comb. n\u00B0 1 / 7");
    EXPECT_TRUE(a.sbSolidoPress && a.sbTensVert && a.sbTensOriz && a.sbBulbo && a.sbCuneoRottura && a.sbCedimenti);
    EXPECT_FALSE(a.sbAbachi);  // charts not asked for
    EXPECT_TRUE(a.combinazioni);
    EXPECT_FALSE(a.sbScorriCedim);

    m.Zoom.Vista = 17;
    EXPECT_FALSE(m.Abilitazioni().sbScorriCedim);  // one foundation
    AggiungiPlinto(*p, Plinto(8, 4, 2, 2));
    EXPECT_TRUE(m.Abilitazioni().sbScorriCedim);

    m.Zoom.Vista = 20;
    EXPECT_FALSE(m.Abilitazioni().combinazioni);
    m.Zoom.Vista = 1;
    EXPECT_TRUE(m.Abilitazioni().sottoVisteVisibili);
    p->datiProgetto.nCombinazioniCalcolo = 1;
    p->combinazioniCalcolo.resize(1);
    EXPECT_FALSE(m.Abilitazioni().combinazioni);
    EXPECT_EQ(m.TestoCombinazione(), "Comb. n\u00B0 1 / 1");
}

TEST_F(ModelloGraficaTest, PlanExtentsReachTheOriginAndHoldEveryFootingAsDrawn) {
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(3, 4, 2, 5));
    ModelloGrafica m(*p);
    m.Costruisci();
    // Box from (0, 0) to (4, 6.5), grown by 2 min(B, L) = 4 m.
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-400, 800, -400, 1050}));
    EXPECT_EQ(m.Zoom.MargineX, 120);
    EXPECT_EQ(m.Zoom.MargineY, 145);
    EXPECT_EQ(m.Zoom.EstensioneX, 1320);
    EXPECT_EQ(m.Zoom.EstensioneY, 1595);
    EXPECT_EQ(m.Zoom.LimiteMax, (TPoint{800, 1050}));
    EXPECT_EQ(m.Zoom.LimiteMin, (TPoint{-400, -400}));

    // A 20 x 2 m footing, drawn 20 m along x, is held whole by the frame.
    p->fondazioni[0] = Plinto(15, 4, 20, 2);
    m.ComputeViewExtents();
    EXPECT_LE(DrawingLimits()[0], 500);
    EXPECT_GE(DrawingLimits()[1], 2500);
    // A frame that already held the footing is the same as before.
    p->fondazioni[0] = Plinto(3, 4, 2, 5);
    StatoVista().MargineMondo = cPointR(50, 50);
    m.ComputeViewExtents();
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-450, 850, -450, 1100}));
}

TEST_F(ModelloGraficaTest, RectangleWiderThanLongWidensThePlanFrameOnlyWhenItLeavesIt) {
    struct Caso {
        cGeometriaSup f;
        std::array<int32_t, 4> limiti;  // with a world margin of 50
    };
    const Caso casi[] = {
        // 4 x 3 at (8, 5): the frame of the swapped 3 x 4 rectangle, box
        // (0, 0)-(9.5, 7) grown by 2 x 3 m, already holds the footing drawn
        // from x 6 to 10.
        {Plinto(8, 5, 4, 3), {-650, 1600, -650, 1350}},
        // The same footing as 3 x 4: the same arithmetic, no swap.
        {Plinto(8, 5, 3, 4), {-650, 1600, -650, 1350}},
        // 20 x 2 at (15, 4): the swapped frame reaches x = 20, the footing
        // is drawn to x = 25: the frame takes it with the same 4 m margin.
        {Plinto(15, 4, 20, 2), {-450, 2950, -1050, 1850}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.f.B);
        auto p = Nuovo();
        AggiungiPlinto(*p, k.f);
        ModelloGrafica m(*p);
        m.Costruisci();
        StatoVista().MargineMondo = cPointR(50, 50);
        m.ComputeViewExtents();
        EXPECT_EQ(DrawingLimits(), k.limiti);
        // The fit follows the limits.
        EXPECT_EQ(m.Zoom.LimiteMin, (TPoint{k.limiti[0], k.limiti[2]}));
        EXPECT_EQ(m.Zoom.LimiteMax, (TPoint{k.limiti[1], k.limiti[3]}));
        EXPECT_EQ(m.Zoom.MargineX, RoundToInt(0.1 * (k.limiti[1] - k.limiti[0])));
        EXPECT_EQ(m.Zoom.EstensioneY, k.limiti[3] - k.limiti[2] + RoundToInt(0.1 * (k.limiti[3] - k.limiti[2])));
    }
}

TEST_F(ModelloGraficaTest, StratigraphySubViewsFitTheirFrames) {
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(3, 4, 2, 5));
    ModelloGrafica m(*p);
    m.Costruisci();
    m.VistaStratigrafia();
    EXPECT_EQ(m.Vista(), 1);
    EXPECT_EQ(StatoVista().SottoVistaStratigrafia, 1);
    EXPECT_EQ(m.IndiceFontVista, 1);
    EXPECT_EQ(m.Titolo(""), "Stratigrafia - punti di sondaggio");
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-400, 800, -400, 1050}));  // survey points inside
    m.SottoVista(2);
    EXPECT_EQ(m.IndiceFontVista, 2);
    EXPECT_EQ(m.Titolo(""), "Stratigrafia - colonne stratigrafiche");
    // Columns 0, 5, 11 down to -6; the soil legends right of the third one
    // widen the frame on that side only.
    EXPECT_EQ(DrawingLimits()[0], 0);
    EXPECT_GT(DrawingLimits()[1], 1100);
    EXPECT_EQ(DrawingLimits()[2], -600);
    EXPECT_EQ(DrawingLimits()[3], 0);
    p->opzGrafica.descrizioneTerreni = 0;
    m.SottoVista(2);
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{0, 1100, -600, 0}));
    p->opzGrafica.descrizioneTerreni = 1;
    m.SottoVista(3);
    EXPECT_EQ(StatoVista().FaseSezione, 0);
    EXPECT_EQ(m.Titolo(""), "Stratigrafia - vista pianta");
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-400, 800, -400, 1050}));
    m.VistaPianta();
    EXPECT_EQ(m.Vista(), 0);
    EXPECT_EQ(m.IndiceFontVista, 0);
}

TEST_F(ModelloGraficaTest, MappingCentresTheLimitsLessThePan) {
    auto p = Nuovo();
    ModelloGrafica m(*p);
    m.Zoom.LimiteMin = TPoint{-400, -400};
    m.Zoom.LimiteMax = TPoint{800, 1050};
    m.Zoom.EstensioneX = 1320;
    m.Zoom.EstensioneY = 1595;
    const int W = 900, H = 600, tbRight = 120, tbDown = 40;
    for (TPoint pan : {TPoint{0, 0}, TPoint{150, -90}}) {
        m.Zoom.PanX = pan.x;
        m.Zoom.PanY = pan.y;
        RecordingCanvas c;
        m.SetMapping(c, W, H, tbRight, tbDown);
        const TPoint centro = c.LPtoDP(TPoint{200 - pan.x, 325 - pan.y});
        EXPECT_NEAR(centro.x, (W - tbRight) / 2, 1) << pan.x;
        EXPECT_NEAR(centro.y, (H - tbDown) / 2, 1) << pan.x;
        EXPECT_LT(c.ScaleY(), 0);  // y up
    }
    // A positive pan moves the drawing right and up.
    RecordingCanvas a, b;
    m.Zoom.PanX = m.Zoom.PanY = 0;
    m.SetMapping(a, W, H, tbRight, tbDown);
    m.Zoom.PanX = m.Zoom.PanY = 100;
    m.SetMapping(b, W, H, tbRight, tbDown);
    EXPECT_GT(b.LPtoDP(TPoint{0, 0}).x, a.LPtoDP(TPoint{0, 0}).x);
    EXPECT_LT(b.LPtoDP(TPoint{0, 0}).y, a.LPtoDP(TPoint{0, 0}).y);
}

TEST_F(ModelloGraficaTest, ZoomWindowDraggedEitherWayGivesTheSameLimits) {
    auto p = Nuovo();
    ModelloGrafica m(*p);
    m.Zoom.LimiteMin = TPoint{-400, -400};
    m.Zoom.LimiteMax = TPoint{800, 1050};
    m.Zoom.EstensioneX = 1320;
    m.Zoom.EstensioneY = 1595;
    RecordingCanvas c;
    m.SetMapping(c, 900, 600, 120, 40);
    auto trascina = [&](TPoint da, TPoint a) {
        ModelloGrafica z(*p);
        z.Zoom = m.Zoom;
        z.Zoom.PanX = 40;
        z.InizioZoomFinestra(c, da.x, da.y);
        EXPECT_EQ(z.Zoom.FinestraAttiva, 1);
        EXPECT_EQ(z.Zoom.FineFinestra, z.Zoom.InizioFinestra);
        z.Zoom.FineFinestra = c.DPtoLP(a);
        z.FineZoomFinestra();
        return z.Zoom;
    };
    const DEFGRAFICA giu = trascina({100, 80}, {500, 400});
    const DEFGRAFICA su = trascina({500, 400}, {100, 80});
    EXPECT_EQ(giu.LimiteMin, su.LimiteMin);
    EXPECT_EQ(giu.LimiteMax, su.LimiteMax);
    EXPECT_LT(giu.LimiteMin.x, giu.LimiteMax.x);
    EXPECT_LT(giu.LimiteMin.y, giu.LimiteMax.y);
    EXPECT_EQ(giu.EstensioneX, giu.LimiteMax.x - giu.LimiteMin.x);
    EXPECT_EQ(giu.EstensioneY, giu.LimiteMax.y - giu.LimiteMin.y);
    EXPECT_EQ(giu.PanX, 0);
    EXPECT_EQ(su.PanY, 0);
}

TEST_F(ModelloGraficaTest, DataChangeKeepsTheViewWithResultsElseReturnsToTheStartView) {
    auto p = Nuovo(MODO_SUPERFICIALI, 3);
    AggiungiPlinto(*p, Plinto(3, 4, 2, 5));
    ModelloGrafica m(*p);
    m.Costruisci();
    m.SottoVista(2);
    p->datiProgetto.analisiEseguita = 1;
    m.Combinazione = 2;
    m.ResetAfterDataChange();
    EXPECT_EQ(m.Vista(), 1);
    EXPECT_EQ(m.Combinazione, 0);
    m.CombinazionePrecedente();
    EXPECT_EQ(m.Combinazione, 2);
    m.CombinazioneSuccessiva();
    EXPECT_EQ(m.Combinazione, 0);
    p->datiProgetto.analisiEseguita = 0;
    m.ResetAfterDataChange();
    EXPECT_EQ(m.Vista(), 0);
}
