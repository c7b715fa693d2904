// The plan, survey-point, load and column painters on the recording canvas:
// primitives, their order, pens and brushes, texts and their positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GraficaFixture.h"
#include "core/DxfHeader.h"
#include "graphics/Captions.h"
#include "graphics/PlanPainters.h"
#include "graphics/QzDxf.h"
#include "graphics/VisteGrafica.h"
#include "model/DataFile.h"
#include "model/StatusFile.h"
#include "platform/RecordingCanvas.h"
#include "support/FakeSinks.h"
#include "support/FileContents.h"
#include "support/TempDir.h"
#include "support/Readers.h"

using namespace grafica;

namespace {
class PlanPaintersTest : public PittoriTest {
protected:
    // Returns the first text item whose text matches exactly, or null if there is none.
    const CanvasItem* Testo(const std::string& t) const {
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Text && i.text == t) return &i;
        return nullptr;
    }
    // The match is direction-sensitive, so callers that don't know the stroke direction test both
    // orders.
    bool HaLinea(TPoint a, TPoint b) const {
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Line && i.points[0] == a && i.points[1] == b) return true;
        return false;
    }
};

// The two corners recorded for an ellipse's bounding box.
std::vector<TPoint> Box(TPoint a, TPoint b) { return {a, b}; }
}  // namespace

TEST_F(PlanPaintersTest, FootprintIsDottedGreyAndDrawnBeforeTheShapesOnlyWhenAsked) {
    auto p = Nuovo();
    // At 100 units per metre, the numbers land at (X, Y + 0.1 L). For example (3, 4 + 0.5) gives
    // (300, 450), and (8, 1 + 0.2) gives (800, 120).
    AggiungiPlinto(*p, Plinto(3, 4, 2, 5));
    AggiungiPlinto(*p, Plinto(8, 1, 2, 2, FORMA_CIRCOLARE));
    auto m = Modello(*p);
    size_t forme = 0;
    // The replacement footing painter records how many items came before it. A count of 1 means
    // only the footprint was drawn first.
    Pittori().fondazioniPianta = [&](ModelloGrafica&, QZ_Dxf* d) {
        forme = c.items.size();
        d->Rectangle(0, 0, 1, 1);
    };
    // The third argument asks for the footprint. With 0, as below, the first item is the footing's
    // rectangle.
    DrawPianta(*m, &dev, 1);
    const auto poligoni = Di(CanvasItem::Polygon);
    ASSERT_FALSE(poligoni.empty());
    const CanvasItem& contorno = *poligoni.front();
    EXPECT_EQ(&contorno, &c.items.front());
    EXPECT_EQ(contorno.pen.color, clGray);
    EXPECT_EQ(contorno.pen.style, psDot);
    EXPECT_EQ(contorno.brush.style, bsClear);
    EXPECT_EQ(forme, 1u);  // the shapes come after the footprint
    // The shapes are drawn with the silver brush and black pen.
    EXPECT_EQ(c.items[1].brush, (QzBrush{clSilver, bsSolid}));
    EXPECT_EQ(c.items[1].pen.color, clBlack);
    // Maroon numbers at (X, Y + 0.1 L).
    const CanvasItem* uno = Testo("1");
    const CanvasItem* due = Testo("2");
    ASSERT_TRUE(uno && due);
    EXPECT_EQ(uno->points[0], (TPoint{300, 450}));
    EXPECT_EQ(due->points[0], (TPoint{800, 120}));
    EXPECT_EQ(uno->font.color, clMaroon);
    EXPECT_EQ(uno->align, TA_LEFT | TA_BOTTOM);
    EXPECT_EQ(m->FontTesto.color, clBlack);  // the font's colour is put back
    // Pen and brush are back to what they were.
    EXPECT_EQ(dev.GetBrush(), (QzBrush{clWhite, bsClear}));

    c.items.clear();
    DrawPianta(*m, &dev, 0);
    EXPECT_EQ(c.items.front().kind, CanvasItem::Rectangle);  // no footprint
}

TEST_F(PlanPaintersTest, EmbankmentPlanHasNoNumbers) {
    auto p = Nuovo(MODO_RILEVATO);
    auto m = Modello(*p);
    DrawPianta(*m, &dev, 1);
    // The embankment's footprint is drawn (grey, dotted), with no number.
    const auto poligoni = Di(CanvasItem::Polygon);
    ASSERT_EQ(poligoni.size(), 1u);
    EXPECT_EQ(poligoni[0]->pen.color, clGray);
    EXPECT_EQ(poligoni[0]->pen.style, psDot);
    EXPECT_EQ(poligoni[0]->points.size(), 4u);
    EXPECT_TRUE(Di(CanvasItem::Text).empty());
}

TEST_F(PlanPaintersTest, PileIsDrawnByItsShaftAndDimensionedByItsBase) {
    auto p = Nuovo(MODO_PALO);
    p->palo.posizione = cPointR(2, 3);
    p->palo.diametro = 60;
    p->palo.diametroBase = 90;
    // In both cases the shaft is drawn with diameter 60: radius 30 units about (200, 300). Only
    // the dimension text switches to the base's 90 when `rastremato` is set.
    for (int allargato : {0, 1}) {
        SCOPED_TRACE(allargato);
        p->palo.rastremato = allargato;
        c.items.clear();
        auto m = Modello(*p);
        DrawPianta(*m, &dev, 0);
        const auto ellissi = Di(CanvasItem::Ellipse);
        ASSERT_EQ(ellissi.size(), 1u);
        EXPECT_EQ(ellissi[0]->points, Box({170, 270}, {230, 330}));
        EXPECT_EQ(ellissi[0]->brush, (QzBrush{clSilver, bsSolid}));
        const std::string atteso = allargato ? "90" : "60";
        bool trovato = false;
        for (const CanvasItem* t : Di(CanvasItem::Text)) trovato |= t->text.find(atteso) != std::string::npos;
        EXPECT_TRUE(trovato);
    }
}

TEST_F(PlanPaintersTest, AxesOvershootTheFootprintByOneTwentieth) {
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(3, 4, 2, 5));
    auto m = Modello(*p);
    DrawAssi(*m, &dev);
    // Footprint (-4, -4)..(8, 10.5): d = min(0.6, 0.725) = 0.6.
    EXPECT_TRUE(HaLinea({-60, 0}, {860, 0}));
    EXPECT_TRUE(HaLinea({0, -60}, {0, 1110}));
    const CanvasItem* x = Testo("X");
    const CanvasItem* y = Testo("Y");
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->points[0], (TPoint{860, 0}));
    // "Y" is measured in the canvas font before the view's font is set (11).
    EXPECT_EQ(y->points[0], (TPoint{-11, 1121}));
    for (const CanvasItem& i : c.items)
        if (i.kind != CanvasItem::Text) {
            // Every non-text item of the axes uses the blue pen.
            EXPECT_EQ(i.pen.color, clBlue);
        }
}

TEST_F(PlanPaintersTest, CentreCrossesOfFootingsAndPile) {
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(3, 4, 2, 5));
    auto m = Modello(*p);
    DrawCentriPianta(*m, &dev);
    // Two strokes of 0.1 B = 0.2 m about (3, 4).
    EXPECT_TRUE(HaLinea({290, 400}, {310, 400}) || HaLinea({310, 400}, {290, 400}));
    EXPECT_TRUE(HaLinea({300, 390}, {300, 410}) || HaLinea({300, 410}, {300, 390}));
}

TEST_F(PlanPaintersTest, SurveyPointsWithTheirCoordinates) {
    auto p = Nuovo();
    p->colonne[0].x = -4.25;
    p->colonne[0].y = 7.5;
    p->colonne[2].x = 12.5;
    p->colonne[2].y = -3;
    auto m = Modello(*p);
    DrawSondaggiPianta(*m, &dev);
    // Coordinates are written with two decimals. P2 keeps the project's (3, 4).
    const CanvasItem* p1 = Testo("P1(-4.25;7.50)");
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->points[0], (TPoint{-424, 750}));
    EXPECT_EQ(p1->font.height, -16);  // the dimension font
    EXPECT_EQ(p1->bkMode, TRANSPARENT);  // the filled mark does not box the label
    EXPECT_NE(Testo("P2(3.00;4.00)"), nullptr);
    EXPECT_NE(Testo("P3(12.50;-3.00)"), nullptr);
    const auto ellissi = Di(CanvasItem::Ellipse);
    ASSERT_EQ(ellissi.size(), 3u);
    // Each survey mark has radius 10 units, here about (-425, 750), filled black.
    EXPECT_EQ(ellissi[0]->points, Box({-435, 740}, {-415, 760}));
    EXPECT_EQ(ellissi[0]->brush, (QzBrush{clBlack, bsSolid}));
    const CanvasItem& contorno = c.items.front();
    EXPECT_EQ(contorno.kind, CanvasItem::Polygon);
    EXPECT_EQ(contorno.pen.style, psDot);
}

TEST_F(PlanPaintersTest, LoadPointAndValuesOfTheCurrentCombination) {
    auto p = Nuovo();
    cGeometriaSup f = Plinto(5, 4, 2.5, 2.5);
    // A load of 12000 with x eccentricity 0.25 puts the point at (5.25, 4), which is (525, 400).
    // Its mark spans 520..530.
    f.carichi.Add(Carico(12000, 0.25, 0));
    AggiungiPlinto(*p, f);
    auto m = Modello(*p);
    DrawCarichiPianta(*m, &dev);
    const auto ellissi = Di(CanvasItem::Ellipse);
    ASSERT_EQ(ellissi.size(), 1u);
    EXPECT_EQ(ellissi[0]->points, Box({520, 395}, {530, 405}));
    EXPECT_EQ(ellissi[0]->brush, (QzBrush{clRed, bsSolid}));
    const CanvasItem* n = Testo("N=12000 kg");
    const CanvasItem* ex = Testo("ex=0.25 m");
    const CanvasItem* ey = Testo("ey=0.00 m");
    ASSERT_TRUE(n && ex && ey);
    // The values start 25 units right of the load point, one line every 20 units downward: y 400,
    // 380, 360.
    EXPECT_EQ(n->points[0], (TPoint{550, 400}));
    EXPECT_EQ(ex->points[0], (TPoint{550, 380}));
    EXPECT_EQ(ey->points[0], (TPoint{550, 360}));
    EXPECT_EQ(n->align, TA_LEFT | TA_TOP);
    EXPECT_EQ(ey->bkMode, TRANSPARENT);

    // The envelope, or no calculation combination: no load point.
    for (int caso : {0, 1}) {
        c.items.clear();
        if (caso == 0) m->Combinazione = -1;
        else {
            m->Combinazione = 0;
            p->combinazioniCalcolo.clear();
            p->datiProgetto.nCombinazioniCalcolo = 0;
        }
        DrawCarichiPianta(*m, &dev);
        EXPECT_TRUE(c.items.empty()) << caso;
    }
}

TEST_F(PlanPaintersTest, ColumnsSideBySideWithThicknessesAndLegends) {
    auto p = Nuovo();
    // With this change the second layer has zero thickness at the third column, which the single
    // "0.00" below counts.
    p->colonne[2].quote[1] = -3.0;  // the second layer ends where the first does
    auto m = Modello(*p);
    DrawColonneStrati(*m, &dev);
    const CanvasItem* p1 = Testo("P1(0,0)");
    const CanvasItem* p2 = Testo("P2(3,4)");
    const CanvasItem* p3 = Testo("P3(3,10)");
    ASSERT_TRUE(p1 && p2 && p3);
    // The columns sit side by side at x 0, 500 and 1100 on one baseline, labelled above it.
    EXPECT_EQ(p1->points[0], (TPoint{0, 0}));
    EXPECT_EQ(p2->points[0], (TPoint{500, 0}));
    EXPECT_EQ(p3->points[0], (TPoint{1100, 0}));
    EXPECT_EQ(p1->align, TA_CENTER | TA_BOTTOM);
    EXPECT_TRUE(HaLinea({0, 0}, {1100, 0}));
    // Two bands filled with their soils.
    const auto bande = Di(CanvasItem::Polygon);
    ASSERT_EQ(bande.size(), 2u);
    EXPECT_EQ(bande[0]->brush.color, 0x80C0FF);
    EXPECT_EQ(bande[1]->brush.color, 0xC0FFC0);
    // Thicknesses written vertically at mid-band, moved right by 0, 1.5, 1 th.
    const CanvasItem* t0 = nullptr;
    int zeri = 0;
    for (const CanvasItem* t : Di(CanvasItem::Text)) {
        if (t->text == "2.00" && !t0) t0 = t;
        if (t->text == "0.00") ++zeri;
    }
    ASSERT_NE(t0, nullptr);
    // The first layer's thickness of 2 m is written at mid-band, -1 m, which is y -100. Escapement
    // -900 turns the text vertical.
    EXPECT_EQ(t0->points[0], (TPoint{0, -100}));
    EXPECT_EQ(t0->font.escapement, -900);
    EXPECT_EQ(zeri, 1);  // the third column of the second layer
    EXPECT_NE(Testo("3.50"), nullptr);  // second layer at column 2: -2.5 .. -6
    // The legends, one per stratum, in the normal colour.
    const CanvasItem* sabbia = Testo("Sabbia");
    const CanvasItem* argilla = Testo("Argilla");
    ASSERT_TRUE(sabbia && argilla);
    EXPECT_EQ(sabbia->font.color, clBlack);
    EXPECT_GT(m->LarghezzaLegenda, 0);
    // The legends start past the last column.
    EXPECT_GT(sabbia->points[0].x, 1100);
}

TEST_F(PlanPaintersTest, LegendShowsDesignValuesInMaroonOnlyWithResultsAndACombination) {
    auto p = Nuovo();
    p->opzGrafica.valoriProfiloPalo = 1;
    p->combinazioniCalcolo[0].tipo = COMB_A2;
    p->coeffStatici.tanPhiM2 = 1.25;
    auto m = Modello(*p);
    auto colore = [&] {
        c.items.clear();
        DrawDescrizioneTerreno(*m, &dev, 0, cPointR(0, 0), 0);
        const CanvasItem* t = Testo("Sabbia");
        return t ? t->font.color : -1;
    };
    // Design values in maroon need both an executed analysis and a current combination. Without
    // either, the legend falls back to black.
    EXPECT_EQ(colore(), clBlack);  // no results: characteristic values
    p->datiProgetto.analisiEseguita = 1;
    EXPECT_EQ(colore(), clMaroon);
    m->Combinazione = -1;
    EXPECT_EQ(colore(), clBlack);
    EXPECT_EQ(m->FontTesto.color, clBlack);

    // Descriptions off: nothing, and no width.
    p->opzGrafica.descrizioneTerreni = 0;
    c.items.clear();
    m->LarghezzaLegenda = 55;
    // With descriptions off, nothing is drawn and the legend width is reset from 55 to 0.
    DrawDescrizioneTerreno(*m, &dev, 0, cPointR(0, 0), 0);
    EXPECT_TRUE(c.items.empty());
    EXPECT_EQ(m->LarghezzaLegenda, 0);
}

TEST_F(PlanPaintersTest, StratumWithoutSoilIsFilledNeutralWithoutLegend) {
    auto p = Nuovo();
    // Soil index 7 matches no soil, so its band is filled plain white and gets no legend.
    p->strati[1].terreno = 7;
    auto m = Modello(*p);
    DrawColonneStrati(*m, &dev);
    const auto bande = Di(CanvasItem::Polygon);
    ASSERT_EQ(bande.size(), 2u);
    EXPECT_EQ(bande[1]->brush, (QzBrush{clWhite, bsSolid}));
    EXPECT_NE(Testo("Sabbia"), nullptr);
    EXPECT_EQ(Testo("Argilla"), nullptr);
    c.items.clear();
    // A call for that soil draws nothing.
    DrawDescrizioneTerreno(*m, &dev, 7, cPointR(0, 0), 1);
    EXPECT_TRUE(c.items.empty());
}

TEST_F(PlanPaintersTest, PileSectionLegendStaysWhereItWasPlacedAcrossSaveAndReopen) {
    ScriptedMessageSink msg;
    auto p = Nuovo(MODO_PALO);
    auto m = Modello(*p);
    // The pile project opens on view 1 with the pile section active, the state in which legend
    // positions are stored.
    ASSERT_EQ(m->Vista(), 1);
    ASSERT_EQ(StatoVista().SezionePaloAttiva, 1);
    const int w = 10;  // width of "M" in the 20-high font
    auto posizione = [&](Progetto& q, ModelloGrafica& mm, cPointR punto, int strato) {
        c.items.clear();
        DrawDescrizioneTerreno(mm, &dev, q.strati[strato].terreno, punto, strato);
        const CanvasItem* t = Testo(q.terreni[q.strati[strato].terreno].nome.Str());
        return t ? t->points[0] : TPoint{-1, -1};
    };
    // The first call stores the given point in puntiStrati. Later calls ignore the new point and
    // reuse the stored one, offset by the width of "M".
    EXPECT_EQ(posizione(*p, *m, cPointR(100, 200), 0), (TPoint{100 + w, 200}));
    EXPECT_EQ(p->puntiStrati[0].x, 100);
    EXPECT_EQ(posizione(*p, *m, cPointR(900, 900), 0), (TPoint{100 + w, 200}));
    // A legend position missing from the list: placed each time, nothing stored.
    p->puntiStrati.Delete(1);
    // Without an entry for layer 1, the legend goes at the point passed in.
    EXPECT_EQ(posizione(*p, *m, cPointR(300, 300), 1), (TPoint{300 + w, 300}));
    p->puntiStrati.Add(cPointR(1e10, 1e10));

    TempDir d("grafica");
    StatusFile sf;
    const std::string zrq = d / "palo.zrq";
    sf.SetPath(zrq);
    sf.CreateSubDir(-1);
    ASSERT_TRUE(sf.Write(zrq));
    // The stored legend position goes through WriteDati and ReadDati and is still used after
    // reopening.
    ASSERT_EQ(WriteDati(*p, sf), 1) << msg.Texts();
    Progetto letto;
    StatusFile sf2;
    int32_t vecchio = 0;
    ASSERT_EQ(ReadDati(letto, sf2, zrq, vecchio), 1) << msg.Texts();
    auto m2 = Modello(letto);
    EXPECT_EQ(posizione(letto, *m2, cPointR(700, 700), 0), (TPoint{100 + w, 200}));
}

TEST_F(PlanPaintersTest, DispatcherDrawsViewsZeroAndOneAndCallsTheRegisteredPainters) {
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(3, 4, 2, 5));
    p->opzGrafica.impostazioneDidascalie = 0;
    auto m = Modello(*p);
    int chiamate = 0, sezioni = 0;
    cPointR puntoSezione;
    // View 5 has no built-in painter here, so the registered one is called, once, when Zoom.Vista
    // becomes 5.
    RegistraPittoreVista(5, [&](ModelloGrafica&, QZ_Dxf*) { ++chiamate; });
    // The section painter must receive direction 2 and the section point from the view state.
    Pittori().sezione = [&](ModelloGrafica&, QZ_Dxf*, int dir, cPointR punto) {
        ++sezioni;
        puntoSezione = punto;
        EXPECT_EQ(dir, 2);
    };
    DrawVista(*m, &dev);
    EXPECT_NE(Testo("1"), nullptr);  // view 0: the plan
    c.items.clear();
    m->SottoVista(0);
    StatoVista().AssiVisibili = 1;
    DrawVista(*m, &dev);
    // This sub-view draws nothing, not even the axes that were just turned on.
    EXPECT_TRUE(c.items.empty());  // view 1 with no sub-view: not even the axes
    m->SottoVista(2);
    DrawVista(*m, &dev);
    EXPECT_NE(Testo("P3(3,10)"), nullptr);
    // Sub-view 2 draws the stratigraphy and then the axes.
    EXPECT_TRUE(HaLinea({-60, 0}, {860, 0}));  // axes after the stratigraphy
    m->SottoVista(4);
    StatoVista().FaseSezione = 1;
    StatoVista().PuntoSezione = cPointR(2, 3);
    DrawVista(*m, &dev);
    EXPECT_EQ(sezioni, 1);
    EXPECT_EQ(puntoSezione.x, 2);
    m->Zoom.Vista = 5;
    DrawVista(*m, &dev);
    EXPECT_EQ(chiamate, 1);

    // Captions follow every view when they are active.
    DIDASCALIA d;
    InitDidascalia(&d);
    d.testo.Set("Pianta fondazioni");
    d.vista = 0;
    p->didascalie.Add(d);
    m->Zoom.Vista = 0;
    c.items.clear();
    DrawVista(*m, &dev);
    // The caption on view 0 appears only after impostazioneDidascalie is set to 1.
    EXPECT_EQ(Testo("Pianta fondazioni"), nullptr);
    p->opzGrafica.impostazioneDidascalie = 1;
    DrawVista(*m, &dev);
    EXPECT_NE(Testo("Pianta fondazioni"), nullptr);
}

TEST_F(PlanPaintersTest, PlanReadBackFromADxfPass) {
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(3, 4, 2, 5));
    AggiungiPlinto(*p, Plinto(9, 4, 2, 2));
    auto m = Modello(*p);
    TempDir d("grafica_dxf");
    const std::string file = d / "pianta.dxf";
    SetDxfLayers();
    const int kept = DrawOutputMode;
    // Mode 2 sends the drawing to the DXF file. The previous mode is put back after closing,
    // before any assertion can stop the test.
    DrawOutputMode = 2;
    ASSERT_TRUE(OpenDxf(&dev, file));
    DrawPianta(*m, &dev, 1);
    DrawCentriPianta(*m, &dev);
    ASSERT_TRUE(CloseDxf(&dev));
    DrawOutputMode = kept;
    const std::string testo = ReadFileText(file);
    // The raw DXF text must contain TEXT entities even when ezdxf is not available for the
    // stricter check below.
    EXPECT_NE(testo.find("TEXT"), std::string::npos);
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    const std::string script = d / "leggi.py", out = d / "out.txt";
    std::ofstream(script) << "import sys\n"
                             "from ezdxf import recover\n"
                             "doc, auditor = recover.readfile(sys.argv[1])\n"
                             "msp = doc.modelspace()\n"
                             "with open(sys.argv[2], 'w') as f:\n"
                             "    f.write('errors %d\\n' % len(auditor.errors))\n"
                             "    f.write('texts %s\\n' % ' '.join(sorted(e.dxf.text for e in msp.query('TEXT'))))\n"
                             "    f.write('polylines %d\\n' % len(msp.query('POLYLINE')))\n"
                             "    f.write('lines %d\\n' % len(msp.query('LINE')))\n";
    // The script must exit with 0. Its output must list no recovery errors, the footing numbers
    // "1" and "2", one polyline and four lines.
    ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + file + "' '" + out + "'").c_str()), 0);
    EXPECT_EQ(ReadFileText(out), "errors 0\ntexts 1 2\npolylines 1\nlines 4\n");
}
