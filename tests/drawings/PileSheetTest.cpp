// The pile reinforcement and checks sheet on the recording canvas: layout,
// reinforcement in elevation and in section, the diagram and utilisation
// columns, the table and the material label; a DXF read back; the pitch and
// taper cases that must stay bounded; the sheet rendered.
#include <gtest/gtest.h>

#include <limits>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/DxfHeader.h"
#include "drawings/ComandiDisegni.h"
#include "drawings/DisegnoPalo.h"
#include "drawings/PileSheet.h"
#include "drawings/VistaSuImmagine.h"
#include "graphics/DrawUtility.h"
#include "graphics/GraficaFixture.h"
#include "graphics/QzDxf.h"
#include "graphics/DxfOutput.h"
#include "support/FakeSinks.h"
#include "support/FileContents.h"
#include "support/PileSheetFixtures.h"
#include "support/Ezdxf.h"
#include "support/TempDir.h"

using namespace grafica;

namespace {

// Fixture for the pile-sheet tests. It clears the global `DrawOutputMode` around each test, and
// its helpers search the items recorded on the canvas `c`. The pointers they return point into
// `c.items`, so they go stale once the items are cleared.
class FoglioPaloTest : public PittoriTest {
protected:
    // The base `SetUp` runs first. The output mode is then saved and forced to 0, so each test
    // starts from the same mode whatever a previous test set. Mode 1 hides the red change marker
    // (see `TwoStretchesChainMarkerAndSections`).
    void SetUp() override {
        PittoriTest::SetUp();
        modo_ = DrawOutputMode;
        DrawOutputMode = 0;
    }
    // Restores the saved mode before the base tear-down, so a test that switches the mode and
    // fails midway does not leak it into the next test.
    void TearDown() override {
        DrawOutputMode = modo_;
        PittoriTest::TearDown();
    }
    // A model in view 24 on p with the sheet built (checks on).
    std::unique_ptr<ModelloGrafica> Vista24(Progetto& p, int combinazione = 0) {
        auto m = Modello(p);
        // The view number is set before the build.
        // `NodeSpacingIsTheIntegerQuotientOrTheExactOneWhenThatIsZero` builds without setting it
        // and finds the table of checks empty.
        m->Zoom.Vista = 24;
        m->Combinazione = combinazione;
        // Mode 1 always builds a fresh sheet and resets the column layout, as
        // `ChangedColumnWidthMovesShearAndUtilisationColumns` shows.
        CostruisciFoglioPalo(*m, 1);
        return m;
    }
    // Collects every recorded line item drawn with the given pen colour, in drawing order.
    std::vector<const CanvasItem*> Linee(TColor colore) const {
        std::vector<const CanvasItem*> v;
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Line && i.pen.color == colore) v.push_back(&i);
        return v;
    }
    // Returns the first text item whose string matches exactly, or `nullptr`. Tests compare the
    // result with `nullptr` to assert that a label is absent.
    const CanvasItem* Testo(const std::string& t) const {
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Text && i.text == t) return &i;
        return nullptr;
    }
    // Sheet y grows upward: the head is at 0 and the pile runs down to negative y. So this finds a
    // copy of `t` placed above height `y`, which tells a top-width dimension from the base one.
    bool TestoSopra(const std::string& t, int y) const {
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Text && i.text == t && i.points[0].y > y) return true;
        return false;
    }
    // Filled rectangles of a brush colour.
    std::vector<const CanvasItem*> Rettangoli(TColor colore) const {
        // Only solid brushes count, so outlined boxes of the same colour are left out of the
        // result.
        std::vector<const CanvasItem*> v;
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Rectangle && i.brush.style == bsSolid && i.brush.color == colore)
                v.push_back(&i);
        return v;
    }
    // Holds `DrawOutputMode` from `SetUp` until `TearDown`.
    int modo_ = 0;
};

// ---- layout ----

TEST_F(FoglioPaloTest, LayoutOfTheDefaultPile) {
    // The default pile is 10 m long and 80 wide. Its diagram columns start at 800, 1100 and 1460
    // for the moment, shear and utilisation columns.
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    ASSERT_TRUE(m->FoglioPalo);
    EXPECT_EQ(m->PaloSel, p->risultati.pali[0].get());
    const DisegnoPalo& f = *m->FoglioPalo;
    EXPECT_EQ(f.lunghezzaCm, 1000);
    EXPECT_EQ(opzDisegnoPalo.xMomento, 800);
    EXPECT_EQ(opzDisegnoPalo.xTaglio, 1100);
    EXPECT_EQ(opzDisegnoPalo.xImpegno, 1460);
    // The upper section block spans x 240 to 400 and y 0 to -160. With one stretch, the lower
    // section block and the change marker are absent, as is the `BloccoPalo` block.
    const TQzRect* b5 = f.GetBlocco(DisegnoPalo::BloccoSezSup);
    ASSERT_NE(b5, nullptr);
    EXPECT_EQ(b5->left, 240);
    EXPECT_EQ(b5->top, 0);
    EXPECT_EQ(b5->right, 400);
    EXPECT_EQ(b5->bottom, -160);
    EXPECT_EQ(f.GetBlocco(DisegnoPalo::BloccoSezInf), nullptr);
    EXPECT_EQ(f.GetBlocco(DisegnoPalo::BloccoCambio), nullptr);
    EXPECT_EQ(f.GetBlocco(DisegnoPalo::BloccoPalo), nullptr);
    const TQzRect* b1 = f.GetBlocco(DisegnoPalo::BloccoImpegno);
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->left, 1460);
    EXPECT_EQ(b1->right, 1560);
    EXPECT_EQ(b1->bottom, -1000);
    const TQzRect* b4 = f.GetBlocco(DisegnoPalo::BloccoTabella);
    ASSERT_NE(b4, nullptr);
    EXPECT_EQ(b4->left, 240);
    EXPECT_EQ(b4->top, -250);
    // The outline has four vertices. Vertex 2 is the base corner (80, -1000): full width at the
    // 1000 cm toe.
    ASSERT_EQ(f.contorno.GetCount(), 4);
    EXPECT_EQ(f.contorno.GetVertex(2)->x, 80);
    EXPECT_EQ(f.contorno.GetVertex(2)->y, -1000);

    // The limits reach -100 and 1640 horizontally and -1200 and 100 vertically. This covers the
    // pile, the material label at y 120 and the utilisation column that ends at 1560.
    IngombroDisegnoPalo(*m);
    EXPECT_EQ(DrawingLimits(), (std::array<int32_t, 4>{-100, 1640, -1200, 100}));
    // The checks of the combination ran once, one row per node.
    EXPECT_EQ(f.Verifiche().size(), 101u);
    EXPECT_EQ(f.Verifiche()[0].verificato, 1);
}

TEST_F(FoglioPaloTest, ChangedColumnWidthMovesShearAndUtilisationColumns) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    // An arbitrary value, to show that `SetBlocchi` overwrites it rather than keeping it.
    opzDisegnoPalo.xTaglio = 5000;  // the user had moved it
    opzDisegnoPalo.dxDiagrammi = 250;
    m->FoglioPalo->SetBlocchi();
    // With `dxDiagrammi` 250 instead of the default 200, the shear column moves from 1100 to 1175.
    // That is 75 further, 1.5 times the 50 of extra width. The utilisation column moves from 1460
    // to 1675.
    EXPECT_EQ(opzDisegnoPalo.xTaglio, 1175);
    EXPECT_EQ(opzDisegnoPalo.xImpegno, 1675);
    EXPECT_EQ(m->FoglioPalo->GetBlocco(DisegnoPalo::BloccoTaglio)->left, 1175);
    // A new sheet resets the layout.
    CostruisciFoglioPalo(*m, 1);
    EXPECT_EQ(opzDisegnoPalo.dxDiagrammi, 200);
    EXPECT_EQ(opzDisegnoPalo.xTaglio, 1100);
    // Mode 0 keeps the sheet there is.
    opzDisegnoPalo.dxDiagrammi = 300;
    const DisegnoPalo* prima = m->FoglioPalo.get();
    // Mode 0 leaves the existing object in place (same pointer) and does not touch the options.
    CostruisciFoglioPalo(*m, 0);
    EXPECT_EQ(m->FoglioPalo.get(), prima);
    EXPECT_EQ(opzDisegnoPalo.dxDiagrammi, 300);
}

TEST_F(FoglioPaloTest, NodeSpacingIsTheIntegerQuotientOrTheExactOneWhenThatIsZero) {
    const struct {
        double lunghezza;
        int elementi;
        int ultimo;  // y of the last diagram node
    } casi[] = {{12.34, 100, -1200}, {10, 100, -1000}, {0.5, 100, -50}, {0.5, 200, -50}};
    for (const auto& k : casi) {
        OpzioniFoglioPalo o;
        o.lunghezza = k.lunghezza;
        o.nElementi = k.elementi;
        auto p = ProgettoFoglioPaloFixture(o);
        auto m = Modello(*p);
        m->Combinazione = 0;
        // Mode 0 still builds when the model has no sheet yet, since `f` is read just after.
        CostruisciFoglioPalo(*m, 0);
        const DisegnoPalo& f = *m->FoglioPalo;
        // One diagram point per node: elements + 1.
        ASSERT_EQ(f.puntiM.size(), static_cast<size_t>(k.elementi) + 1);
        EXPECT_EQ(f.puntiM.back().y, k.ultimo) << k.lunghezza << " " << k.elementi;
        EXPECT_EQ(f.puntiT.back().y, k.ultimo);
        // Without checks (the diagram views) the table stays empty.
        EXPECT_TRUE(f.Verifiche().empty());
    }
}

TEST_F(FoglioPaloTest, DiagramPointsFollowTheEnvelopeScale) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    const DisegnoPalo& f = *m->FoglioPalo;
    // Envelope: largest moment 18000 (A1 at the head), shear 6000.
    EXPECT_DOUBLE_EQ(f.maxMInv, 18000);
    EXPECT_DOUBLE_EQ(f.maxTInv, 6000);
    EXPECT_DOUBLE_EQ(f.scalaM, 100.0 / 18000);
    // The moment axis is at 900 (`xMomento` 800 plus 100). The head point reaches the full 100
    // with 18000, and the toe point is back on the axis with zero moment. The shear axis is at
    // 1200 (1100 + 100), and node 50, halfway down, reaches the full half column.
    EXPECT_EQ(f.puntiM[0].x, 900 + 100);  // axis 900, half a column
    EXPECT_EQ(f.puntiM[100].x, 900);
    EXPECT_EQ(f.puntiT[50].x, 1200 + 100);
    EXPECT_DOUBLE_EQ(f.maxM, 18000);

    // A group envelope without moments keeps the scale at 1.
    p->risultati.inviluppo.inviluppo.maxPalo[0] = 0;
    p->risultati.inviluppo.inviluppo.minPalo[0] = 0;
    m->FoglioPalo->CalcolaScale();
    EXPECT_EQ(m->FoglioPalo->scalaM, 1.0);
}

// ---- the sheet drawn ----

TEST_F(FoglioPaloTest, ReinforcementInElevationAndInSection) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    DrawVistaArmaturaPalo(*m, &dev);
    // Seven bars seen from the side, from the head down to the cover.
    std::vector<int> xs;
    // Only lines running from the head (0) to the bars' end (-994) with x under the 80 width are
    // taken. These are the elevation bars: 6 cm of cover from each side (6 to 74), about 11.3
    // apart.
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Line && i.points[0].y == 0 && i.points[1].y == -994 && i.points[0].x < 80)
            xs.push_back(i.points[0].x);
    EXPECT_EQ(xs, (std::vector<int>{6, 17, 29, 40, 51, 63, 74}));
    // Hoops every 25 cm from the head while above the bars' end.
    int staffe = 0;
    // Hoop lines span exactly from one cover line to the other. The 40 positions run 0, 25, …,
    // 975, as `PosizioniPasso(25, 994, false)` yields.
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Line && i.points[0].x == 6 && i.points[1].x == 74 && i.points[0].y == i.points[1].y) {
            EXPECT_EQ(i.points[0].y % 25, 0);
            ++staffe;
        }
    EXPECT_EQ(staffe, 40);
    // Twelve bars in the section, the first on the right.
    std::vector<const CanvasItem*> barre;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Ellipse && i.brush.color == RGB(128, 128, 128)) barre.push_back(&i);
    ASSERT_EQ(barre.size(), 12u);
    // The first bar is centred at (386, -80), on the horizontal through the section centre (320,
    // -80). Its box is 4 across.
    EXPECT_EQ(barre[0]->points[0], (TPoint{384, -78}));
    EXPECT_EQ(barre[0]->points[1], (TPoint{388, -82}));
    const CanvasItem* l = Testo("12 f20 (L=994 cm)");
    ASSERT_NE(l, nullptr);
    // Escapement -900 turns the label a quarter turn. It sits at x 240, at the bars' mid-length:
    // 994 / 2 = 497.
    EXPECT_EQ(l->font.escapement, -900);
    EXPECT_EQ(l->points[0], (TPoint{240, -497}));
    const CanvasItem* s = Testo("12f20");
    ASSERT_NE(s, nullptr);
    // In the Symbol font the letter f renders as the Greek phi, which serves as the diameter sign.
    // The DXF writes `%%c` instead.
    EXPECT_EQ(s->font.name, "Symbol");
    EXPECT_NE(Testo("f10/25"), nullptr);
    EXPECT_NE(Testo("10.00"), nullptr);  // pile length
    EXPECT_NE(Testo("80"), nullptr);     // base width and section diameter
    // A prismatic pile only dimensions its width at the base, so no "80" appears above y 90.
    EXPECT_FALSE(TestoSopra("80", 90));  // a prismatic pile has no top width
    // Material label 120 above the head, the cover under it.
    const CanvasItem* mat = Testo(EtichettaMaterialePalo(*m));
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->points[0], (TPoint{0, 120}));
    const CanvasItem* cop = Testo("copriferro = 6.00 cm");
    ASSERT_NE(cop, nullptr);
    EXPECT_LT(cop->points[0].y, 120);
}

TEST_F(FoglioPaloTest, MaterialLabelByPileKind) {
    auto p = ProgettoFoglioPaloFixture();
    // Class index 5 produces the "C25/30" name asserted below.
    p->datiProgetto.classeCls = 5;
    p->materiali[0].rck = 300;
    p->materiali[0].tipoAcciaio = AcciaioB450C;
    // The steel tables are filled before the steel name is read from them.
    p->acciai.InitAcciai();
    auto m = Vista24(*p);
    const std::string acciaio = p->acciai.tabelle[0][AcciaioB450C].nome.Str();
    const std::string u = UnitName(PRESS1);
    EXPECT_EQ(EtichettaMaterialePalo(*m), "C25/30 (" + FormatValue(300, PRESS1, 0) + u + ")   " + acciaio);
    // The label is recomputed from the project at each call. The model built above is not rebuilt,
    // yet the text changes with the project's flags.
    p->palo.esistente = 1;
    p->materiali[0].fcm = 250;
    EXPECT_EQ(EtichettaMaterialePalo(*m).rfind("fcm = " + FormatValue(250, PRESS1, 0) + u + "      fym = ", 0), 0u);
    p->palo.esistente = 0;
    p->datiProgetto.tipoMaterialePalo = MATERIALE_GENERICO;
    p->materiali[1].tensioneSnervamento = 2750;
    // Compares only the tail of the label, which holds the yield strength and its unit.
    EXPECT_EQ(EtichettaMaterialePalo(*m).substr(EtichettaMaterialePalo(*m).size() - 10 - u.size()),
              "fyk = " + FormatValue(2750, PRESS1, 0) + u);
}

TEST_F(FoglioPaloTest, SingleCombinationLabelsAndColumns) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    DrawVistaArmaturaPalo(*m, &dev);
    // Extreme values, blue and turned, on both columns.
    const CanvasItem* mx = Testo(FormatValue(18000, MOMENTO, 1));
    ASSERT_NE(mx, nullptr);
    EXPECT_EQ(mx->font.color, RGB(0, 0, 255));
    EXPECT_EQ(mx->font.escapement, -900);
    EXPECT_NE(Testo(FormatValue(6000, FORZA1, 1)), nullptr);
    // Both column boxes filled, once each per stretch.
    EXPECT_EQ(Rettangoli(RGB(250, 240, 190)).size(), 2u);
    // The utilisation background and the shear column 1.5 widths to its right.
    const auto giallo = Rettangoli(clYellow);
    ASSERT_EQ(giallo.size(), 1u);
    const auto argento = Rettangoli(clSilver);
    ASSERT_EQ(argento.size(), 1u);
    // The utilisation column starts at 1460 and is 100 wide. The shear bars begin at 1610, 150 to
    // its right.
    EXPECT_EQ(argento[0]->points[0].x, 1460 + 150);
    // Table: pile number and the head actions.
    EXPECT_NE(Testo("Palo N° 1"), nullptr);
    EXPECT_NE(Testo(" M = " + FormatValueUnit(18000, MOMENTO, 1)), nullptr);
    // The default pile passes, so the failure line is absent.
    EXPECT_EQ(Testo("Sez. non verificata"), nullptr);
}

TEST_F(FoglioPaloTest, ColumnWithoutEnvelopeExtremesIsDrawnEmpty) {
    // Moment and shear (slots 0 and 1 of the service envelope) in turn, then
    // both: the combination's values are there, the envelope has none.
    const std::vector<std::vector<size_t>> casi = {{0}, {1}, {0, 1}};
    for (const auto& vuote : casi) {
        // The trace shows 10 for the moment case, 11 for shear and 20 for both.
        SCOPED_TRACE(vuote.size() * 10 + vuote[0]);
        auto p = ProgettoFoglioPaloFixture();
        INVILUPPO_PALI& inv = p->risultati.inviluppo.inviluppo;
        for (size_t q : vuote) inv.maxPalo[q] = inv.minPalo[q] = 0;
        auto m = Vista24(*p);
        // Only what this draw records is counted.
        c.items.clear();
        DrawVistaArmaturaPalo(*m, &dev);
        // Both boxes with their grids; a green diagram only in the column
        // that has a scale, and only its extremes written.
        EXPECT_EQ(Rettangoli(RGB(250, 240, 190)).size(), 2u);
        int verdi = 0;
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Polyline && i.pen.color == RGB(0, 150, 0)) ++verdi;
        // Green polylines are the diagrams. Each emptied slot removes one.
        EXPECT_EQ(verdi, 2 - static_cast<int>(vuote.size()));
        // The moment extreme is written only when shear alone was emptied, and the shear extreme
        // only when moment alone was. With both emptied, neither appears.
        const bool momento = vuote.size() == 1 && vuote[0] == 1;
        const bool taglio = vuote.size() == 1 && vuote[0] == 0;
        EXPECT_EQ(Testo(FormatValue(18000, MOMENTO, 1)) != nullptr, momento);
        EXPECT_EQ(Testo(FormatValue(6000, FORZA1, 1)) != nullptr, taglio);
        // Nothing runs off the sheet.
        IngombroDisegnoPalo(*m);
        const std::array<int32_t, 4> l = DrawingLimits();
        for (const CanvasItem& i : c.items)
            for (const TPoint& q : i.points) {
                EXPECT_GE(q.x, l[0] - 100);
                EXPECT_LE(q.x, l[1] + 100);
            }
    }
}

TEST_F(FoglioPaloTest, ChecksRunOnCombinationChangesNeverInAPaint) {
    auto p = ProgettoFoglioPaloFixture();
    // The sink counts polls of the stop window, which the checks make as they run.
    ScriptedStopSink stop;
    auto m = Vista24(*p);
    const int dopoCostruzione = stop.polls;
    // More than 100 polls during the build: one per node over 101 nodes.
    EXPECT_GT(dopoCostruzione, 100);  // one poll a node
    // Painting reads the stored checks and never polls.
    for (int k = 0; k < 3; ++k) DrawVistaArmaturaPalo(*m, &dev);
    EXPECT_EQ(stop.polls, dopoCostruzione);
    // With a second argument of 0 nothing is rechecked. With 1 the checks run again, and the
    // combination ends up as the first argument.
    m->FoglioPalo->SetCombinazione(1, 0);
    EXPECT_EQ(stop.polls, dopoCostruzione);
    m->FoglioPalo->SetCombinazione(0, 1);
    EXPECT_GT(stop.polls, dopoCostruzione);
    EXPECT_EQ(m->FoglioPalo->combinazione, 0);
}

TEST_F(FoglioPaloTest, TableGrowsToItsWidestLineAndShowsWhatFails) {
    auto p = ProgettoFoglioPaloFixture();
    // A stored transverse failure adds its lines to the table.
    p->risultati.pali[0]->verificaTrasversale = 0;
    auto m = Vista24(*p);
    DisegnoPalo& f = *m->FoglioPalo;
    // Forcing the section verdict to 0 makes the red "Sez. non verificata" line appear.
    f.sezioneVerificata = 0;
    f.DrawTabella(&dev);
    const CanvasItem* sez = Testo("Sez. non verificata");
    ASSERT_NE(sez, nullptr);
    EXPECT_EQ(sez->font.color, clRed);
    EXPECT_NE(Testo(" Portanza trasversale"), nullptr);
    EXPECT_NE(Testo(" non verificata"), nullptr);
    EXPECT_NE(Testo(" T = " + FormatValueUnit(6000, FORZA1, 1)), nullptr);
    // The recording canvas makes each byte half the font height wide.
    const int h = std::abs(f.fontTabella.height);
    const std::string piuLarga = " M = " + FormatValueUnit(18000, MOMENTO, 1) + " ";
    const TQzRect* b4 = f.GetBlocco(DisegnoPalo::BloccoTabella);
    ASSERT_NE(b4, nullptr);
    // The wider of the moment line and " Portanza trasversale " (22 bytes) sets the block width,
    // at half the font height per byte. The tolerance is 1/55 of the width.
    EXPECT_NEAR(b4->Width(), static_cast<double>(std::max(piuLarga.size(), std::string(" Portanza trasversale ").size())) * h / 2,
                b4->Width() / 55);
    // Nine lines below the title: L, D, M, N, T and the three failures.
    const int d = static_cast<int>(std::lround(h * 1.1));
    EXPECT_NEAR(b4->bottom, -250 - 2 * d - 8 * d, 1 + (b4->Height()) / 55);
}

// A transverse capacity or action that cannot be shown fails the transverse
// check of the table, whatever verdict the file stored.
TEST_F(FoglioPaloTest, ADamagedTransverseFactorIsNeverAStoredPass) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Case 0 leaves the pile intact. Case 1 puts NaN in the first soil capacity, case 2 puts
    // infinity there, and case 3 sets an action of 1e308 that cannot be shown. The stored verdict
    // stays 1 throughout.
    for (int caso = 0; caso < 4; ++caso) {
        SCOPED_TRACE(caso);
        auto p = ProgettoFoglioPaloFixture();
        cWorkPalo& palo = *p->risultati.pali[0];
        ASSERT_EQ(palo.verificaTrasversale, 1);
        if (caso == 1) palo.risultatiTerreno[0].capacita1 = std::numeric_limits<double>::quiet_NaN();
        if (caso == 2) palo.risultatiTerreno[0].capacita1 = inf;
        if (caso == 3) palo.risultati[0].T1 = {1e308, 0};
        auto m = Vista24(*p);
        c.items.clear();
        m->FoglioPalo->DrawTabella(&dev);
        // The transverse line appears in every damaged case and only there.
        EXPECT_EQ(Testo(" Portanza trasversale") != nullptr, caso != 0);
    }
}

TEST_F(FoglioPaloTest, EnvelopeDrawsNoExtremesFillsTheBoxesOnceAndPollsTheStopWindow) {
    auto p = ProgettoFoglioPaloFixture();
    ScriptedStopSink stop;
    RecordingProgressSink progresso;
    // Combination -1 is the envelope of all combinations. Building it opens the stop window, gives
    // it the two captions in turn, closes it and hides the progress sink.
    auto m = Vista24(*p, -1);
    EXPECT_TRUE(stop.shown);
    EXPECT_EQ(stop.captions, (std::vector<std::string>{"Verifiche Palo", "Inviluppo verifiche"}));
    EXPECT_TRUE(stop.closed);
    EXPECT_GT(stop.polls, 0);
    EXPECT_TRUE(progresso.hidden);
    DrawVistaArmaturaPalo(*m, &dev);
    // The envelope writes no extreme values and no head actions. Its boxes are still filled once
    // per column.
    EXPECT_EQ(Testo(FormatValue(18000, MOMENTO, 1)), nullptr);
    EXPECT_EQ(Rettangoli(RGB(250, 240, 190)).size(), 2u);
    // Two diagrams (two combinations) in each column.
    int verdi = 0;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Polyline && i.pen.color == RGB(0, 150, 0)) ++verdi;
    // Two combinations each draw one diagram in each of the two columns.
    EXPECT_EQ(verdi, 4);
    EXPECT_EQ(Testo(" M = " + FormatValueUnit(18000, MOMENTO, 1)), nullptr);
}

TEST_F(FoglioPaloTest, UtilisationBarsByRatioAndKind) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    DisegnoPalo& f = *m->FoglioPalo;
    // Hand-made ratios: node 0 over the limit, node 1 at 0.5, the rest 0.
    for (auto& v : f.verifiche) v = VERIFICA_NODO{};
    f.verifiche[0].rapportoFlessione = 1.7;
    f.verifiche[1].rapportoFlessione = 0.5;
    f.verifiche[1].rapportoTaglio = 0.25;
    f.DrawImpegno(&dev);
    const auto rossi = Rettangoli(clRed);
    ASSERT_EQ(rossi.size(), 1u);
    // The node step is 10 (1000 / 100). Each bar reaches half a step to either side of its node.
    // The head node has nothing above it, so its bar runs from 0 to -5, and node 1 runs from -5 to
    // -15.
    EXPECT_EQ(rossi[0]->points[0], (TPoint{1460, 0}));
    // A ratio of 1.7 is drawn red and capped at the full 100 width (1460 to 1560).
    EXPECT_EQ(rossi[0]->points[1], (TPoint{1560, -5}));  // head node: nothing above it
    const auto lime = Rettangoli(clLime);
    ASSERT_EQ(lime.size(), 1u);
    EXPECT_EQ(lime[0]->points[0], (TPoint{1460, -5}));
    // A ratio of 0.5 fills half the column, 50 wide, in lime.
    EXPECT_EQ(lime[0]->points[1], (TPoint{1510, -15}));
    const auto taglio = Rettangoli(RGB(0, 128, 255));
    ASSERT_EQ(taglio.size(), 1u);
    // A shear ratio of 0.25 gives a bar 25 wide, from 1610 to 1635.
    EXPECT_EQ(taglio[0]->points[0].x, 1610);
    EXPECT_EQ(taglio[0]->points[1].x, 1635);

    const struct {
        int tipo;
        size_t gialli, argenti;
    } casi[] = {{0, 1, 0}, {1, 0, 1}, {2, 1, 1}};
    for (const auto& k : casi) {
        c.items.clear();
        opzDisegnoPalo.tipoImpegno = k.tipo;
        f.DrawImpegno(&dev);
        EXPECT_EQ(Rettangoli(clYellow).size(), k.gialli) << k.tipo;
        EXPECT_EQ(Rettangoli(clSilver).size(), k.argenti) << k.tipo;
    }
    // A stress-check combination under the limit-state method: no shear column.
    opzDisegnoPalo.tipoImpegno = 2;
    // Selecting the second combination without rechecking is enough to drop the shear column.
    f.SetCombinazione(1, 0);
    c.items.clear();
    f.DrawImpegno(&dev);
    EXPECT_EQ(Rettangoli(clYellow).size(), 1u);
    EXPECT_EQ(Rettangoli(clSilver).size(), 0u);
}

TEST_F(FoglioPaloTest, TwoStretchesChainMarkerAndSections) {
    auto p = ProgettoFoglioPaloFixture();
    // A change at a depth of 4 puts the split at y -400, with 8 bars below it.
    p->risultati.pali[0]->armatura.profonditaCambio = 4;
    p->risultati.pali[0]->armatura.nFerriInf = 8;
    auto m = Vista24(*p);
    const DisegnoPalo& f = *m->FoglioPalo;
    const TQzRect* b6 = f.GetBlocco(DisegnoPalo::BloccoSezInf);
    const TQzRect* b7 = f.GetBlocco(DisegnoPalo::BloccoCambio);
    ASSERT_NE(b6, nullptr);
    ASSERT_NE(b7, nullptr);
    EXPECT_EQ(b6->left, 240);
    // The lower section block starts at -920. The change marker is a 20 by 20 box centred on
    // (-200, -400), level with the split.
    EXPECT_EQ(b6->top, -920);
    EXPECT_EQ(b7->left, -210);
    EXPECT_EQ(b7->right, -190);
    EXPECT_EQ(b7->top, -390);
    EXPECT_EQ(b7->bottom, -410);
    DrawVistaArmaturaPalo(*m, &dev);
    // The depth chain reads 4.00 and 6.00, which add up to the 10 m pile. The lower bars are 594
    // long: the 600 of the stretch less the 6 cm of cover.
    EXPECT_NE(Testo("4.00"), nullptr);
    EXPECT_NE(Testo("6.00"), nullptr);
    EXPECT_NE(Testo("12 f20 (L=400 cm)"), nullptr);
    EXPECT_NE(Testo("8 f20 (L=594 cm)"), nullptr);
    EXPECT_NE(Testo("8f20"), nullptr);
    // The one red rectangle is the change marker.
    EXPECT_EQ(Rettangoli(clRed).size(), 1u);
    // Not on the printer nor in the preview.
    c.items.clear();
    DrawOutputMode = 1;
    DrawVistaArmaturaPalo(*m, &dev);
    DrawOutputMode = 0;
    EXPECT_EQ(Rettangoli(clRed).size(), 0u);
    // One stretch: no chain, no marker.
    p->risultati.pali[0]->armatura.profonditaCambio = 0;
    c.items.clear();
    DrawVistaArmaturaPalo(*m, &dev);
    EXPECT_EQ(Testo("4.00"), nullptr);
    EXPECT_EQ(f.GetBlocco(DisegnoPalo::BloccoCambio), nullptr);
}

// ---- what must stay bounded ----

TEST(PosizioniPasso, CountedFromTheTopAndBoundedByTheLength) {
    const struct {
        double passo, lunghezza;
        bool incluso;
        size_t n;
        int ultimo;
    } casi[] = {{25, 994, false, 40, 975},  {25, 1000, false, 40, 975}, {25, 1000, true, 41, 1000},
                {0.3, 100, false, 100, 99},  {0.5, 100, true, 101, 100},  {1e-9, 10, true, 11, 10},
                {33.3, 100, false, 3, 67},   {33.3, 100, true, 4, 100}};
    for (const auto& k : casi) {
        const std::vector<int> v = DisegnoPalo::PosizioniPasso(k.passo, k.lunghezza, k.incluso);
        ASSERT_EQ(v.size(), k.n) << k.passo << " " << k.lunghezza;
        EXPECT_EQ(v.front(), 0);
        EXPECT_EQ(v.back(), k.ultimo) << k.passo << " " << k.lunghezza;
    }
    // A zero, negative or NaN pitch, or a NaN length, yields no positions.
    EXPECT_TRUE(DisegnoPalo::PosizioniPasso(0, 100, true).empty());
    EXPECT_TRUE(DisegnoPalo::PosizioniPasso(-5, 100, true).empty());
    EXPECT_TRUE(DisegnoPalo::PosizioniPasso(std::nan(""), 100, true).empty());
    EXPECT_TRUE(DisegnoPalo::PosizioniPasso(10, std::nan(""), true).empty());
}

TEST_F(FoglioPaloTest, ASpiralOfOneCentimetreOnAThirtyMetrePileStaysBounded) {
    OpzioniFoglioPalo o;
    o.lunghezza = 30;
    auto p = ProgettoFoglioPaloFixture(o);
    // Reinforcement type 2 draws the hoops as a spiral polyline.
    p->opzTipoPalo.armatura = 2;
    p->risultati.pali[0]->armatura.passoStaffeSup = 1;
    auto m = Vista24(*p);
    m->FoglioPalo->DrawArmatura(&dev);
    const CanvasItem* spirale = nullptr;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Polyline) spirale = &i;
    ASSERT_NE(spirale, nullptr);
    // Each point is half a pitch below the last, so 3000 cm at 1 cm pitch needs at most 6001
    // points.
    EXPECT_LE(spirale->points.size(), 6001u);
    EXPECT_GT(spirale->points.size(), 2900u);
    // It zig-zags between the two sides within the cover.
    EXPECT_EQ(spirale->points[0], (TPoint{3, 0}));
    EXPECT_EQ(spirale->points[1].x, 77);
    EXPECT_EQ(spirale->points[2].x, 3);

    // Hoops of 0.3 cm from a file: at most one a centimetre.
    c.items.clear();
    p->opzTipoPalo.armatura = 1;
    // The sheet's hoop kind is set directly so that this draw uses separate hoops.
    m->FoglioPalo->tipoStaffe = 1;
    p->risultati.pali[0]->armatura.passoStaffeSup = 0.3;
    m->FoglioPalo->DrawArmatura(&dev);
    int staffe = 0;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Line && i.points[0].y == i.points[1].y) ++staffe;
    // The positions stop above the bars' end, 6 cm above the 3000 cm toe, at one per centimetre.
    EXPECT_LE(staffe, 2995);
    EXPECT_GT(staffe, 2900);
}

TEST_F(FoglioPaloTest, TaperedStretchWithOneOrNoBarDrawsOneBarAlongTheLeftSide) {
    for (int barre : {0, 1, 12}) {
        auto p = ProgettoFoglioPaloFixture();
        cWorkPalo& q = *p->risultati.pali[0];
        // A base of 60 under an 80 head makes the pile tapered.
        q.diametroBase = 60;
        q.armatura.nFerriSup = barre;
        auto m = Vista24(*p);
        ASSERT_EQ(m->FoglioPalo->rastremato, 1);
        c.items.clear();
        m->FoglioPalo->DrawArmatura(&dev);
        std::vector<const CanvasItem*> barreDisegnate;
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Line && i.points[0].y == 0 && i.points[1].y == -994)
                barreDisegnate.push_back(&i);
        // A tapered stretch draws `barre / 2 + 1` lines: 1 for 0 or 1 bar, and 7 for 12.
        ASSERT_EQ(barreDisegnate.size(), static_cast<size_t>(barre / 2 + 1)) << barre;
        // The first bar runs along the left side, inside by the cover.
        const CanvasItem& b = *barreDisegnate[0];
        EXPECT_NEAR(b.points[0].x, 6, 1) << barre;
        // The left side moves in from 0 at the head to about 10 at the bars' end ((80 - 60) / 2 ×
        // 994 / 1000). With the 6 cm of cover this gives about 16.
        EXPECT_NEAR(b.points[1].x, 16, 1) << barre;
        if (barre == 12) {
            EXPECT_NEAR(barreDisegnate.back()->points[0].x, 74, 1);
        }
        // The hoops hatch the stretch.
        int orizzontali = 0;
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Line && i.points[0].y == i.points[1].y) ++orizzontali;
        EXPECT_GT(orizzontali, 30);
        EXPECT_LT(orizzontali, 50);
        // The top width is dimensioned too, above the head.
        c.items.clear();
        DrawVistaArmaturaPalo(*m, &dev);
        EXPECT_NE(Testo("60"), nullptr);
        // A tapered pile also dimensions its 80 top width above the head.
        EXPECT_TRUE(TestoSopra("80", 90));
    }
}

TEST_F(FoglioPaloTest, BarsAndHoopsOfEachStretch) {
    // One bar or none: one line along the left side; no bar in the section.
    for (int barre : {0, 1}) {
        auto p = ProgettoFoglioPaloFixture();
        p->risultati.pali[0]->armatura.nFerriSup = barre;
        auto m = Vista24(*p);
        c.items.clear();
        DrawVistaArmaturaPalo(*m, &dev);
        int linee = 0, ellissi = 0;
        for (const CanvasItem& i : c.items) {
            // With 0 or 1 bar a single elevation line sits on the left cover line. The section
            // gets as many ellipses as there are bars.
            if (i.kind == CanvasItem::Line && i.points[0].y == 0 && i.points[1].y == -994 && i.points[0].x < 80) {
                EXPECT_EQ(i.points[0].x, 6);
                ++linee;
            }
            if (i.kind == CanvasItem::Ellipse && i.brush.color == RGB(128, 128, 128)) ++ellissi;
        }
        EXPECT_EQ(linee, 1) << barre;
        EXPECT_EQ(ellissi, barre) << barre;
    }
    // A lower stretch without hoops has none, whatever the upper spacing.
    auto p = ProgettoFoglioPaloFixture();
    ARMATURA_PALO& a = p->risultati.pali[0]->armatura;
    a.profonditaCambio = 4;
    // A zero lower spacing removes the hoops of the lower stretch only.
    a.passoStaffeInf = 0;
    auto m = Vista24(*p);
    c.items.clear();
    m->FoglioPalo->DrawArmatura(&dev);
    int sopra = 0, sotto = 0;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Line && i.points[0].x == 6 && i.points[1].x == 74) (i.points[0].y > -400 ? sopra : sotto)++;
    // Upper hoops at 0, 25, …, 375 stay above the -400 split: 16 lines.
    EXPECT_EQ(sopra, 16);
    EXPECT_EQ(sotto, 0);
    // The split line across the pile.
    bool cambio = false;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Line && i.points[0] == TPoint{-10, -400} && i.points[1] == TPoint{90, -400}) cambio = true;
    EXPECT_TRUE(cambio);
    // A spiral: one zig-zag over both stretches, its half-pitch by stretch.
    p->opzTipoPalo.armatura = 2;
    a.passoStaffeSup = 20;
    a.passoStaffeInf = 40;
    // The sheet is rebuilt after the switch to a spiral, before drawing again.
    CostruisciFoglioPalo(*m, 1);
    c.items.clear();
    m->FoglioPalo->DrawArmatura(&dev);
    std::vector<const CanvasItem*> spirali;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Polyline) spirali.push_back(&i);
    ASSERT_EQ(spirali.size(), 1u);
    const std::vector<TPoint>& s = spirali[0]->points;
    // The upper half-pitch is 10 (pitch 20).
    EXPECT_EQ(s[1].y, -10);
    EXPECT_EQ(s.back().y, -980);
    // 41 points down to the split, then 30 from it to the bars' end.
    EXPECT_EQ(s.size(), 41u + 30u);
    EXPECT_EQ(s[41].y, -400);
    EXPECT_EQ(s[42].y, -420);
}

TEST_F(FoglioPaloTest, APileWithoutResultsOrElementsStillDraws) {
    auto p = ProgettoFoglioPaloFixture();
    cWorkPalo& q = *p->risultati.pali[0];
    q.risultati.clear();
    q.risultatiTerreno.clear();
    q.AllocaRisultati(0, 0);
    q.risultati.clear();
    // Zero elements and no results must still give a drawable sheet.
    p->opzPalo.nElementi = 0;
    auto m = Vista24(*p);
    ASSERT_TRUE(m->FoglioPalo);
    // The element count is raised to 1, so the single node step is the whole 1000 cm.
    EXPECT_EQ(m->FoglioPalo->nElementi, 1);
    EXPECT_EQ(m->FoglioPalo->PassoNodi(), 1000);
    DrawVistaArmaturaPalo(*m, &dev);
    int verdi = 0;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Polyline && i.pen.color == RGB(0, 150, 0)) ++verdi;
    // Without results no diagram is drawn, while the reinforcement labels still are.
    EXPECT_EQ(verdi, 0);
    EXPECT_NE(Testo("copriferro = 6.00 cm"), nullptr);
}

TEST_F(FoglioPaloTest, GenericSectionAndSteelTube) {
    OpzioniVerifichePalo v;
    v.tipoSezione = SEZIONE_GENERICA;
    {
        auto p = ProgettoVerifichePaloFixture(v);
        p->fondazioneSelezionata = 0;
        auto m = Vista24(*p);
        // The generic section draws as a single silver polygon of 12 points and nothing else.
        m->FoglioPalo->DrawSezione(&dev, 0);
        ASSERT_EQ(c.items.size(), 1u);
        EXPECT_EQ(c.items[0].kind, CanvasItem::Polygon);
        EXPECT_EQ(c.items[0].points.size(), 12u);
        EXPECT_EQ(c.items[0].brush.color, clSilver);
    }
    v.tipoSezione = SEZIONE_TUBO;
    auto p = ProgettoVerifichePaloFixture(v);
    p->fondazioneSelezionata = 0;
    p->risultati.pali[0]->armatura.diametroTubo = 600;
    p->risultati.pali[0]->armatura.spessoreTubo = 12;
    auto m = Vista24(*p);
    c.items.clear();
    m->FoglioPalo->DrawSezione(&dev, 0);
    std::vector<const CanvasItem*> cerchi;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Ellipse) cerchi.push_back(&i);
    ASSERT_EQ(cerchi.size(), 2u);  // the section and the tube, as large
    // The tube circle spans 120 on each axis, from (180, 0) to (300, -120).
    EXPECT_EQ(cerchi[1]->points[0], (TPoint{180, 0}));
    EXPECT_EQ(cerchi[1]->points[1], (TPoint{300, -120}));
    EXPECT_NE(Testo("Armatura tubolare"), nullptr);
    // The tube's 600 mm diameter and 12 mm thickness are written with two decimals.
    EXPECT_NE(Testo("De = 600.00 mm"), nullptr);
    EXPECT_NE(Testo("Sp = 12.00 mm"), nullptr);
    // In elevation: eleven generators of the tube.
    c.items.clear();
    m->FoglioPalo->DrawTubo(&dev);
    int generatrici = 0;
    for (const CanvasItem& i : c.items)
        if (i.kind == CanvasItem::Line && i.points[0].y == 0 && i.points[1].y == -1000) ++generatrici;
    EXPECT_EQ(generatrici, 11);
}

TEST_F(FoglioPaloTest, RegistrationFillsThePileSheetSlots) {
    RegistraComandiDisegni();
    const PittoriEsterni& e = Pittori();
    // Registration fills all three pile-sheet slots.
    EXPECT_TRUE(e.costruisciFoglioPalo && e.foglioPalo && e.ingombroFoglioPalo);
    auto p = ProgettoFoglioPaloFixture();
    auto m = Modello(*p);
    m->Zoom.Vista = 24;
    e.costruisciFoglioPalo(*m, 1);
    ASSERT_TRUE(m->FoglioPalo);
    e.foglioPalo(*m, &dev);
    EXPECT_NE(Testo("copriferro = 6.00 cm"), nullptr);
    // A device without a canvas (DXF only) draws nothing and survives.
    QZ_Dxf soloDxf(nullptr);
    e.foglioPalo(*m, &soloDxf);
    // No pile picked: nothing is built.
    m->FoglioPalo.reset();
    m->PaloSel = nullptr;
    // With no pile selected and no foundation picked, building leaves the model without a sheet.
    p->fondazioneSelezionata = -1;
    e.costruisciFoglioPalo(*m, 1);
    EXPECT_FALSE(m->FoglioPalo);
}

// ---- DXF ----

TEST_F(FoglioPaloTest, DxfReadBack) {
    auto p = ProgettoFoglioPaloFixture();
    auto m = Vista24(*p);
    TempDir d("foglio_palo_dxf");
    const std::string file = d / "palo.dxf";
    // The sheet is drawn into the DXF file first. The read-back below runs only when the ezdxf
    // reader is available.
    ASSERT_TRUE(DisegnaInDxf(&dev, file, [&] { DrawVistaArmaturaPalo(*m, &dev); }));
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    // The Python body opens the file with ezdxf's `recover` reader. It writes each LINE, CIRCLE
    // and TEXT of modelspace with its layer, then the number of audit errors.
    const std::string corpo = "doc, auditor = recover.readfile(sys.argv[1])\n"
                              "msp = doc.modelspace()\n"
                              "with open(sys.argv[2], 'w', encoding='utf-8') as f:\n"
                              "    for e in msp:\n"
                              "        t = e.dxftype()\n"
                              "        l = e.dxf.layer\n"
                              "        if t == 'LINE':\n"
                              "            f.write('%s LINE %g %g %g %g\\n' % (l, e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))\n"
                              "        elif t == 'CIRCLE':\n"
                              "            f.write('%s CIRCLE %g %g %g\\n' % (l, e.dxf.center.x, e.dxf.center.y, e.dxf.radius))\n"
                              "        elif t == 'TEXT':\n"
                              "            f.write('%s TEXT %s|%g\\n' % (l, e.dxf.text, e.dxf.rotation))\n"
                              "    f.write('errors %d\\n' % len(auditor.errors))\n";
    std::string letto;
    ASSERT_TRUE(LeggiDxfConEzdxf(d, file, corpo, letto));
    std::istringstream righe(letto);
    std::vector<std::string> ferri, staffe, cerchiFerri, testi;
    std::string riga, cerchioStaffa, cerchioSezione;
    int lineeStaffe = 0;
    while (std::getline(righe, riga)) {
        // The prefix lengths match the strings: "FERRI LINE " is 11 characters, "STAFFE LINE " 12,
        // and so on.
        if (riga.rfind("FERRI LINE ", 0) == 0) ferri.push_back(riga.substr(11));
        if (riga.rfind("FERRI CIRCLE ", 0) == 0) cerchiFerri.push_back(riga.substr(13));
        if (riga.rfind("STAFFE LINE ", 0) == 0) {
            staffe.push_back(riga.substr(12));
            ++lineeStaffe;
        }
        if (riga.rfind("STAFFE CIRCLE ", 0) == 0) cerchioStaffa = riga.substr(14);
        if (riga.rfind("SEZIONE CIRCLE ", 0) == 0) cerchioSezione = riga.substr(15);
        if (riga.find(" TEXT ") != std::string::npos) testi.push_back(riga.substr(riga.find(" TEXT ") + 6));
    }
    // The bar lines match the canvas run: x 6 to 74, from 0 down to -994.
    EXPECT_EQ(ferri, (std::vector<std::string>{"6 0 6 -994", "17 0 17 -994", "29 0 29 -994", "40 0 40 -994",
                                               "51 0 51 -994", "63 0 63 -994", "74 0 74 -994"}));
    ASSERT_EQ(cerchiFerri.size(), 12u);
    // The first section bar keeps the canvas centre (386, -80), with a radius of 2.
    EXPECT_EQ(cerchiFerri[0], "386 -80 2");
    ASSERT_EQ(lineeStaffe, 40);
    EXPECT_EQ(staffe.front(), "6 0 74 0");
    // The hoop lines run from y 0 down to -975, as on the canvas.
    EXPECT_EQ(staffe.back(), "6 -975 74 -975");
    // The section circle has a radius of 80 and the hoop circle inside it a radius of 69, both
    // centred on (320, -80).
    EXPECT_EQ(cerchioStaffa, "320 -80 69");
    EXPECT_EQ(cerchioSezione, "320 -80 80");
    auto ha = [&](const std::string& t) { return std::find(testi.begin(), testi.end(), t) != testi.end(); };
    // In DXF the diameter sign is written `%%c`. The turned elevation label carries a rotation of
    // 90.
    EXPECT_TRUE(ha("12%%c20|0")) << letto;
    EXPECT_TRUE(ha("%%c10/25|0"));
    EXPECT_TRUE(ha("12 f20 (L=994 cm)|90"));
    EXPECT_TRUE(ha("copriferro = 6.00 cm|0"));
    // The audit of the written file must report no errors.
    EXPECT_NE(letto.find("errors 0\n"), std::string::npos);
}

// The sheet painted on an image (saved for a look when ZORQ_SCREENSHOTS
// names a folder).
TEST_F(FoglioPaloTest, SheetRenders) {
    RegistraComandiDisegni();
    // When `ZORQ_SCREENSHOTS` is unset, the images are not saved.
    const char* cartella = std::getenv("ZORQ_SCREENSHOTS");
    // The variants are: 0 the default pile, 1 two stretches, 2 a 50 base (tapered), 3 a spiral at
    // 15 pitch, and 4 an envelope of zeros.
    for (int due : {0, 1, 2, 3, 4}) {
        auto p = ProgettoFoglioPaloFixture();
        // A group envelope of zeros: empty columns.
        if (due == 4) p->risultati.inviluppo.inviluppo = INVILUPPO_PALI();
        if (due == 2) p->risultati.pali[0]->diametroBase = 50;
        if (due == 3) {
            p->opzTipoPalo.armatura = 2;
            p->risultati.pali[0]->armatura.passoStaffeSup = 15;
        }
        if (due == 1) {
            p->risultati.pali[0]->armatura.profonditaCambio = 4;
            p->risultati.pali[0]->armatura.nFerriInf = 8;
        }
        auto m = Vista24(*p);
        m->FontTesto.height = -14;
        m->FontQuote.height = -12;
        // Fonts are set on the model and passed to the sheet before the extent is computed, so
        // that the text sizes count in it.
        m->FoglioPalo->SetFonts(m->FontTesto, m->FontQuote);
        IngombroDisegnoPalo(*m);
        // The extent is computed before `ZoomAll` so that the zoom fits the whole sheet.
        m->ZoomAll();
        QImage img(900, 700, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // The painter is scoped, so it ends before the pixels are read.
            QPainter painter(&img);
            QtCanvas canvas(&painter);
            m->SetMapping(canvas, img.width(), img.height(), 0, 0);
            QZ_Dxf d(&canvas);
            DrawVistaArmaturaPalo(*m, &d);
        }
        int colorati = 0;
        // Every third pixel on each axis is sampled. More than 2000 non-white samples means the
        // sheet was painted.
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                if (img.pixel(x, y) != qRgb(255, 255, 255)) ++colorati;
        EXPECT_GT(colorati, 2000);
        if (cartella) img.save(QString::fromStdString(std::string(cartella) + "/foglio_palo_" + std::to_string(due) + ".png"));
    }
}

}  // namespace
