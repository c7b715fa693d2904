// The stress views on the recording canvas: the profiles under a point and
// along a line, the plan with the section line, the soil section down to the
// calculation depth, the diagram with its grids, the ruler and the cursor;
// and one rendering of each view in the graphics window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

#include "compute/StressProfiles.h"
#include "drawings/StressViews.h"
#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"
#include "drawings/TensioniFixture.h"
#include "support/ResultProjects.h"
#include "support/TestImages.h"

using namespace grafica;

#define EXPECT_PUNTO(a, b)                      \
    do {                                        \
        const cPointR pa_ = (a), pb_ = (b);     \
        EXPECT_NEAR(pa_.x, pb_.x, 1e-9);        \
        EXPECT_NEAR(pa_.y, pb_.y, 1e-9);        \
    } while (0)

namespace {
class VisteTensioniTest : public TensioniTest {
protected:
    static void Area(double zt, double zb, double x = 4.5, double y = 7.25) { AreaCalcolo(zt, zb, x, y); }
    std::unique_ptr<ModelloGrafica> Vista(Progetto& p, int v) { return VistaTensioni(p, v); }
    std::vector<const CanvasItem*> Testi() const { return Di(CanvasItem::Text); }
    static std::unique_ptr<Progetto> Caricato() {
        auto p = Nuovo();
        TrePlinti(*p);
        p->opzTensioni.passo = 0.25;
        return p;
    }
};

TEST_F(VisteTensioniTest, VerticalProfileIsClosedAndRunsFromTheDeepestPointUp) {
    auto p = Caricato();
    Area(0.5, 3.5);
    auto m = Vista(*p, 11);
    const cPoligono copia = ComputeDiagrammaTensioni(*m);
    const cPoligono& d = m->PoligonoTensioni;
    const cPoligono& g = m->PoligonoTensioni0;
    ASSERT_EQ(d.GetCount(), 13 + 2);
    EXPECT_EQ(copia.GetCount(), d.GetCount());
    EXPECT_PUNTO(*d.GetVertex(0), cPointR(0, -0.5));
    EXPECT_PUNTO(*d.GetVertex(1), cPointR(0, -3.5));
    EXPECT_DOUBLE_EQ(d.GetVertex(2)->y, -3.5);
    EXPECT_DOUBLE_EQ(d.LastVertex().y, -0.5);
    for (int i = 3; i < d.GetCount(); ++i) EXPECT_GT(d.GetVertex(i)->y, d.GetVertex(i - 1)->y) << i;
    // The point lies under the footing at (4, 7): loaded below it.
    EXPECT_GT(d.GetVertex(2)->x, 0);
    // The overburden at the same elevations, growing with depth.
    ASSERT_EQ(g.GetCount(), d.GetCount());
    for (int i = 0; i < g.GetCount(); ++i) EXPECT_NEAR(g.GetVertex(i)->y, d.GetVertex(i)->y, 1e-12) << i;
    EXPECT_GT(g.GetVertex(2)->x, g.LastVertex().x);

    // The end is included to within a millimetre.
    const struct {
        double zb;
        int punti;
        double ultimo;
    } casi[] = {{3.4996, 13, -3.5}, {3.4994, 12, -3.25}};
    for (const auto& k : casi) {
        Area(0.5, k.zb);
        ComputeDiagrammaTensioni(*m);
        ASSERT_EQ(m->PoligonoTensioni.GetCount(), k.punti + 2) << k.zb;
        EXPECT_NEAR(m->PoligonoTensioni.GetVertex(1)->y, k.ultimo, 1e-9) << k.zb;
        EXPECT_EQ(m->PoligonoTensioni0.GetCount(), k.punti + 2) << k.zb;
    }
}

TEST_F(VisteTensioniTest, HorizontalProfilesRunAlongTheAreaAtThePointDepth) {
    auto p = Caricato();
    Area(1.0, 4.0, 4.5, 2.0);
    StatoVista().PuntoSezione3D.z = 2.0;  // a metre below the footings' base
    // Along y = 2 the small footing at (2, 2) peaks; along x = 4.5 the one at (4, 7).
    const struct {
        int v;
        double fine, picco;
    } casi[] = {{13, 12, 2.0}, {14, 8, 7.0}};
    for (const auto& k : casi) {
        const int v = k.v;
        const double fine = k.fine;
        auto m = Vista(*p, v);
        ComputeDiagrammaTensioni(*m);
        const cPoligono& d = m->PoligonoTensioni;
        ASSERT_EQ(d.GetCount(), static_cast<int>(fine / 0.25) + 1 + 2) << v;
        EXPECT_PUNTO(*d.GetVertex(0), cPointR(0, 0));
        EXPECT_PUNTO(d.LastVertex(), cPointR(fine, 0));
        EXPECT_DOUBLE_EQ(d.GetVertex(1)->x, 0);
        EXPECT_TRUE(m->PoligonoTensioni0.IsEmpty());
        double massimo = 0, dove = -1;
        for (int i = 1; i + 1 < d.GetCount(); ++i)
            if (d.GetVertex(i)->y > massimo) massimo = d.GetVertex(i)->y, dove = d.GetVertex(i)->x;
        EXPECT_NEAR(dove, k.picco, 0.75) << v;
    }
    // No step, no profile; nothing outside the stress-profile views.
    p->opzTensioni.passo = 0;
    auto m = Vista(*p, 13);
    EXPECT_TRUE(ComputeDiagrammaTensioni(*m).IsEmpty());
    p->opzTensioni.passo = 0.25;
    m->Zoom.Vista = 15;
    EXPECT_TRUE(ComputeDiagrammaTensioni(*m).IsEmpty());
}

TEST_F(VisteTensioniTest, PlanShowsTheAreaTheSectionLineItsArrowsAndThePoint) {
    auto p = Caricato();
    Area(1, 4, 4.0, 3.0);
    for (int v : {11, 12}) {
        c.items.clear();
        auto m = Vista(*p, v);
        const QzBrush prima = dev.GetBrush();
        DrawPiantaTensioni(*m, &dev, 1);
        // The dotted grey outline of the area.
        bool contorno = false;
        for (const CanvasItem* i : Di(CanvasItem::Polygon))
            if (i->pen.color == clGray && i->pen.style == psDot && i->brush.style == bsClear) contorno = true;
        EXPECT_TRUE(contorno);
        // e = 0.05 x 8 = 0.4 m beyond each side; arrows 1.5 e = 0.6 m.
        std::vector<const CanvasItem*> blu;
        for (const CanvasItem* i : Di(CanvasItem::Line))
            if (i->pen.color == clBlue) blu.push_back(i);
        ASSERT_EQ(blu.size(), 3u) << v;
        if (v == 11) {
            EXPECT_EQ(blu[0]->points[0], (TPoint{-40, 300}));
            EXPECT_EQ(blu[0]->points[1], (TPoint{1240, 300}));
            EXPECT_EQ(blu[1]->points[1], (TPoint{-40, 360}));
            EXPECT_EQ(blu[2]->points[1], (TPoint{1240, 360}));
        } else {
            EXPECT_EQ(blu[0]->points[0], (TPoint{400, -40}));
            EXPECT_EQ(blu[0]->points[1], (TPoint{400, 840}));
            EXPECT_EQ(blu[1]->points[1], (TPoint{460, -40}));
            EXPECT_EQ(blu[2]->points[1], (TPoint{460, 840}));
        }
        // Two filled heads and the point: a circle of radius 0.1 e = 0.04 m.
        int teste = 0;
        for (const CanvasItem* i : Di(CanvasItem::Polygon))
            if (i->brush == QzBrush{clBlue, bsSolid} && i->points.size() == 3) ++teste;
        EXPECT_EQ(teste, 2);
        std::vector<const CanvasItem*> cerchi;  // the load points have theirs
        for (const CanvasItem* i : Di(CanvasItem::Ellipse))
            if (i->pen.color == clBlue) cerchi.push_back(i);
        ASSERT_EQ(cerchi.size(), 1u);
        EXPECT_EQ(cerchi[0]->points[0], (TPoint{396, 296}));
        EXPECT_EQ(cerchi[0]->points[1], (TPoint{404, 304}));
        EXPECT_EQ(cerchi[0]->brush, (QzBrush{clBlue, bsSolid}));
        EXPECT_EQ(dev.GetBrush(), prima);
        // The footing numbers, maroon, centred 0.1 L above each centroid.
        const struct {
            const char* n;
            TPoint q;
        } numeri[] = {{"1", {200, 215}}, {"2", {600, 230}}, {"3", {400, 720}}};
        for (const auto& k : numeri) {
            const CanvasItem* t = Testo(k.n);
            ASSERT_TRUE(t) << k.n;
            EXPECT_EQ(t->points[0], k.q) << k.n;
            EXPECT_EQ(t->align, TA_CENTER | TA_BOTTOM);
            EXPECT_EQ(t->font.color, clMaroon);
        }
        EXPECT_EQ(m->FontTesto.color, clBlack);
    }
}

TEST_F(VisteTensioniTest, SectionLayersStopAtTheCalculationDepth) {
    // Stratum 1 ends at -2 / -2.5 / -3 under the columns at (0,0), (3,4),
    // (3,10); stratum 2 at -6. The section X-X runs along y = 2.
    auto p = Nuovo();
    TrePlinti(*p);
    AggiornaPianiStrati(*p);
    const double z0 = p->strati[0].piano.QuotaZ(0, 2), z12 = p->strati[0].piano.QuotaZ(12, 2);
    ASSERT_NE(z0, z12);
    const double meta = -(z0 + z12) / 2;
    auto strati = [&](double zb) {
        Area(0, zb, 4, 2);
        c.items.clear();
        auto m = Vista(*p, 11);
        DrawSezioneTensioni(*m, &dev);
        EXPECT_PUNTO(m->EstremiSezione[0], cPointR(0, 0));
        EXPECT_PUNTO(m->EstremiSezione[1], cPointR(12, 0));
        std::vector<const CanvasItem*> v;
        for (const CanvasItem* i : Di(CanvasItem::Polygon))
            if (i->brush.color == 0x80C0FF || i->brush.color == 0xC0FFC0) v.push_back(i);
        return v;
    };
    auto fondo = [](const CanvasItem* i) {
        int y = 0;
        for (TPoint q : i->points) y = std::min(y, q.y);
        return y;
    };
    // Both strata, the last one down to the calculation depth.
    auto v = strati(8);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(fondo(v[1]), -800);
    // The last stratum ends below the depth: cut there.
    v = strati(5);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(fondo(v[1]), -500);
    // Stratum 1 below the depth at one end only: cut, and stratum 2 follows.
    v = strati(meta);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(fondo(v[0]), static_cast<int>(-meta * 100));
    // Below the depth at both ends: stratum 1 alone.
    v = strati(1.2);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(fondo(v[0]), -120);
    // The cut footings follow the layers (grey, with their numbers).
    EXPECT_TRUE(Testo("1") && Testo("2"));
}

// A vertical profile at s0 = 4 from 0.5 to 3.5 m whose largest stress is 12000.
cPoligono ProfiloTipo() {
    cPoligono d;
    d.AddVertex(cPointR(0, -0.5));
    d.AddVertex(cPointR(0, -3.5));
    for (int i = 0; i <= 6; ++i) d.AddVertex(cPointR(12000.0 - 1000 * i, -3.5 + 0.5 * i));
    return d;
}

TEST_F(VisteTensioniTest, VerticalDiagramSpansTheScaleByTheReferenceStress) {
    auto p = Caricato();
    p->opzTensioni.scala = 150;
    p->statoTensioni.tensioneRiferimento = 20000;
    p->opzGrafica.quotaDiagrammi = 1;
    p->opzGrafica.coloreSfondo = 0xF0F0F0;
    p->opzGrafica.coloreTensione = 0x0000FF;
    p->opzGrafica.coloreGeostatica = 0x00FF00;
    Area(0.5, 3.5, 4, 2);
    auto m = Vista(*p, 11);
    m->PoligonoTensioni = ProfiloTipo();
    const QzBrush prima = dev.GetBrush();
    DrawDiagrammaTensioni(*m, &dev);
    const auto poligoni = Di(CanvasItem::Polygon);
    ASSERT_GE(poligoni.size(), 2u);
    auto larghezza = [](const CanvasItem* i) {
        int a = i->points[0].x, b = a;
        for (TPoint q : i->points) a = std::min(a, q.x), b = std::max(b, q.x);
        return std::pair{a, b};
    };
    // Frame 150 units wide from the axis; the profile 12000 / 20000 of it.
    EXPECT_EQ(poligoni[0]->brush, (QzBrush{0xF0F0F0, bsSolid}));
    EXPECT_EQ(poligoni[0]->pen.color, clSilver);
    EXPECT_EQ(larghezza(poligoni[0]), (std::pair{400, 550}));
    EXPECT_EQ(poligoni[1]->brush, (QzBrush{0x0000FF, bsSolid}));
    EXPECT_EQ(larghezza(poligoni[1]), (std::pair{400, 490}));
    // Depth lines every 0.5 m from 0.5 to 3.5 m, and the stress grid in fifths.
    std::vector<int> orizzontali, verticali;
    for (const CanvasItem* i : Di(CanvasItem::Line)) {
        if (i->pen.color != clSilver) continue;
        if (i->points[0].y == i->points[1].y) orizzontali.push_back(i->points[0].y);
        else verticali.push_back(i->points[0].x);
    }
    EXPECT_EQ(orizzontali, (std::vector<int>{-50, -100, -150, -200, -250, -300, -350}));
    EXPECT_EQ(verticali, (std::vector<int>{400, 430, 460, 490, 520, 550}));
    ASSERT_TRUE(Testo("-0.50") && Testo("-3.50"));
    EXPECT_EQ(Testo("-0.50")->align, TA_RIGHT | TA_BOTTOM);
    // Stress labels in kg/cm2: 30 units = 4000 kg/m2 = 0.40.
    ASSERT_TRUE(Testo("0.40") && Testo("2.00"));
    EXPECT_EQ(Testo("2.00")->font.escapement, -900);
    EXPECT_EQ(dev.GetBrush(), prima);

    // Without labels, none are written.
    p->opzGrafica.quotaDiagrammi = 0;
    c.items.clear();
    DrawDiagrammaTensioni(*m, &dev);
    EXPECT_TRUE(Testi().empty());

    // The overburden stacked under the induced stress, only while drawing.
    p->opzGrafica.tensioneGeostatica = 1;
    cPoligono geo = ProfiloTipo();
    for (int i = 2; i < geo.GetCount(); ++i) geo.GetVertex(i)->x = 4000;
    m->PoligonoTensioni0 = geo;
    c.items.clear();
    DrawDiagrammaTensioni(*m, &dev);
    const auto impilati = Di(CanvasItem::Polygon);
    ASSERT_EQ(impilati.size(), 3u);
    // 16000 < 20000: the frame still spans the reference stress.
    EXPECT_EQ(larghezza(impilati[0]), (std::pair{400, 550}));
    EXPECT_EQ(larghezza(impilati[1]), (std::pair{400, 520}));
    EXPECT_EQ(larghezza(impilati[2]), (std::pair{400, 430}));
    EXPECT_EQ(impilati[2]->brush, (QzBrush{0x00FF00, bsSolid}));
    EXPECT_EQ(m->PoligonoTensioni.GetVertex(2)->x, 12000);

    // An empty profile draws nothing.
    m->PoligonoTensioni.Clear();
    c.items.clear();
    DrawDiagrammaTensioni(*m, &dev);
    EXPECT_TRUE(c.items.empty());
}

// The stress grid of views 11 and 13 divides its frame in fifths whatever
// the frame's width: swept over the diagram's scale factor, its six lines
// run from the axis to the frame's far edge, and the last is written with
// the frame's stress (6856.3 kg/m2, "0.69" kg/cm2), also where five fifths
// added up pass the width.
TEST_F(VisteTensioniTest, TheStressGridEndsOnTheFrameWhateverItsWidth) {
    constexpr double F = 6856.3;
    auto p = Caricato();
    p->opzGrafica.quotaDiagrammi = 1;
    p->statoTensioni.tensioneRiferimento = 1000;
    Area(0.5, 3.5, 4, 2);
    cPoligono verticale = ProfiloTipo();
    for (int i = 0; i < verticale.GetCount(); ++i) verticale.GetVertex(i)->x *= F / 12000;
    cPoligono orizzontale;
    orizzontale.AddVertex(cPointR(0, 0));
    for (int i = 0; i <= 12; ++i) orizzontale.AddVertex(cPointR(i, i == 6 ? F : 1000));
    orizzontale.AddVertex(cPointR(12, 0));
    const std::string ultimo = FormatValue(F / 10000, PRESS1, 2);
    ASSERT_EQ(ultimo, "0.69");
    int oltre = 0;
    for (int v : {11, 13}) {
        auto m = Vista(*p, v);
        m->PoligonoTensioni = v == 11 ? verticale : orizzontale;
        // The stress the frame's width stands for: the profile's own in
        // view 11, the reference stress in view 13.
        const double N = v == 11 ? F : 1000;
        for (double scala = 40; scala <= 250; scala += 0.35) {
            SCOPED_TRACE(std::to_string(v) + " scale " + std::to_string(scala));
            p->opzTensioni.scala = scala;
            const double largo = F * (scala / N) / 100;
            if (5 * (largo / 5) > largo) ++oltre;
            c.items.clear();
            DrawDiagrammaTensioni(*m, &dev);
            const auto poligoni = Di(CanvasItem::Polygon);
            ASSERT_FALSE(poligoni.empty());
            // The frame's far edge along the stress axis: its right side
            // in view 11, its bottom in view 13.
            int bordo = v == 11 ? INT_MIN : INT_MAX, inizio = v == 11 ? INT_MAX : INT_MIN;
            for (TPoint q : poligoni[0]->points) {
                bordo = v == 11 ? std::max(bordo, q.x) : std::min(bordo, q.y);
                inizio = v == 11 ? std::min(inizio, q.x) : std::max(inizio, q.y);
            }
            std::vector<int> griglia;
            for (const CanvasItem* i : Di(CanvasItem::Line)) {
                const bool dritta = v == 11 ? i->points[0].x == i->points[1].x : i->points[0].y == i->points[1].y;
                if (i->pen.color == clSilver && dritta) griglia.push_back(v == 11 ? i->points[0].x : i->points[0].y);
            }
            ASSERT_EQ(griglia.size(), 6u);
            EXPECT_NEAR(griglia.front(), inizio, 1);
            EXPECT_NEAR(griglia.back(), bordo, 1);
            // The stress values: turned over view 11, upright left of view 13.
            const CanvasItem* fine = nullptr;
            for (const CanvasItem* t : Testi()) {
                if ((t->font.escapement == -900) != (v == 11)) continue;
                if (!fine || (v == 11 ? t->points[0].x > fine->points[0].x : t->points[0].y < fine->points[0].y))
                    fine = t;
            }
            ASSERT_NE(fine, nullptr);
            EXPECT_EQ(fine->text, ultimo);
        }
    }
    EXPECT_GT(oltre, 0);
}

TEST_F(VisteTensioniTest, HorizontalDiagramGrowsDownwardsFromThePointDepth) {
    auto p = Caricato();
    p->opzTensioni.scala = 150;
    p->opzGrafica.quotaDiagrammi = 1;
    Area(1.0, 4.0, 4, 2);
    auto m = Vista(*p, 13);
    cPoligono d;
    d.AddVertex(cPointR(0, 0));
    for (int i = 0; i <= 12; ++i) d.AddVertex(cPointR(i, i == 6 ? 12000 : 1000));
    d.AddVertex(cPointR(12, 0));
    m->PoligonoTensioni = d;
    auto profondita = [](const CanvasItem* i) {
        int a = i->points[0].y, b = a;
        for (TPoint q : i->points) a = std::min(a, q.y), b = std::max(b, q.y);
        return std::pair{a, b};
    };
    // Reference 20000: the frame 150 units deep under -1 m, the peak 90.
    p->statoTensioni.tensioneRiferimento = 20000;
    DrawDiagrammaTensioni(*m, &dev);
    auto poligoni = Di(CanvasItem::Polygon);
    ASSERT_EQ(poligoni.size(), 2u);
    EXPECT_EQ(profondita(poligoni[0]), (std::pair{-250, -100}));
    EXPECT_EQ(profondita(poligoni[1]), (std::pair{-190, -100}));
    ASSERT_TRUE(Testo("0.00") && Testo("12.00"));  // the position grid every 0.5 m
    EXPECT_TRUE(Testo("6.50"));
    // No reference stress: the profile's own maximum fills the scale.
    p->statoTensioni.tensioneRiferimento = 0;
    c.items.clear();
    DrawDiagrammaTensioni(*m, &dev);
    poligoni = Di(CanvasItem::Polygon);
    ASSERT_EQ(poligoni.size(), 2u);
    EXPECT_EQ(profondita(poligoni[0]), (std::pair{-250, -100}));
    EXPECT_EQ(profondita(poligoni[1]), (std::pair{-250, -100}));
    // Nothing to scale by: no diagram, no division.
    for (int i = 0; i < m->PoligonoTensioni.GetCount(); ++i) m->PoligonoTensioni.GetVertex(i)->y = 0;
    c.items.clear();
    DrawDiagrammaTensioni(*m, &dev);
    EXPECT_TRUE(Di(CanvasItem::Polygon).empty());
    EXPECT_TRUE(Testi().empty());
}

// Every scale of the stress sections (the diagram's depths or positions and
// stresses, the ruler's coordinates) writes its values apart: in a large
// font every k-th value only, at least a text's size along the axis from the
// next; in a small one all of them.
TEST_F(VisteTensioniTest, ScaleValuesStayApartAndAllAreWrittenWhenThereIsRoom) {
    auto p = Caricato();
    p->opzTensioni.scala = 150;
    p->statoTensioni.tensioneRiferimento = 20000;
    p->opzGrafica.quotaDiagrammi = 1;
    Area(0.5, 3.5, 4, 2);
    cPoligono orizzontale;
    orizzontale.AddVertex(cPointR(0, 0));
    for (int i = 0; i <= 12; ++i) orizzontale.AddVertex(cPointR(i, 6000));
    orizzontale.AddVertex(cPointR(12, 0));
    const struct {
        int vista;
        bool righello;   // the ruler under or beside the section, else the diagram
        size_t x, y;     // the values along x and along y with room for all
    } casi[] = {{11, false, 6, 7}, {13, false, 25, 6}, {11, true, 11, 0}, {13, true, 0, 11}};
    for (const auto& k : casi) {
        for (int altezza : {8, 60}) {
            SCOPED_TRACE(std::to_string(k.vista) + (k.righello ? " ruler, font " : " diagram, font ") +
                         std::to_string(altezza));
            auto m = Vista(*p, k.vista);
            m->PoligonoTensioni = k.vista == 11 ? ProfiloTipo() : orizzontale;
            m->DimCursore = 0.2;
            m->FontQuote.height = -altezza;
            c.items.clear();
            if (k.righello) DrawValoriTensioni(*m, &dev);
            else DrawDiagrammaTensioni(*m, &dev);
            // Position along the axis and size along it of each value: a
            // value turned a quarter stands across x, one text height wide.
            std::vector<std::pair<int, int>> lungoX, lungoY;
            for (const CanvasItem* t : Testi()) {
                const int h = altezza, w = static_cast<int>(t->text.size()) * altezza / 2;
                const bool girato = t->font.escapement == -900;
                const bool asseX = k.righello ? k.vista == 11 : girato;
                if (asseX) lungoX.push_back({t->points[0].x, girato ? h : w});
                else lungoY.push_back({t->points[0].y, h});
            }
            for (auto* asse : {&lungoX, &lungoY}) {
                std::sort(asse->begin(), asse->end());
                for (size_t i = 1; i < asse->size(); ++i)
                    EXPECT_GE((*asse)[i].first - (*asse)[i - 1].first, std::max((*asse)[i].second, (*asse)[i - 1].second))
                        << "values " << i - 1 << " and " << i;
            }
            if (altezza == 8) {
                EXPECT_EQ(lungoX.size(), k.x);
                EXPECT_EQ(lungoY.size(), k.y);
            } else {
                // Fewer, but the scale still reads: two values at least.
                EXPECT_LT(lungoX.size() + lungoY.size(), k.x + k.y);
                EXPECT_GE(lungoX.size(), std::min<size_t>(k.x, 2));
                EXPECT_GE(lungoY.size(), std::min<size_t>(k.y, 2));
            }
        }
    }
}

TEST_F(VisteTensioniTest, RulerLabelsThePlainCoordinatesAndTheCursorSitsOnIt) {
    auto p = Caricato();
    Area(0.5, 3.5, 4.5, 2);
    // Lengths shown in centimetres: the ruler keeps metres.
    DisplayUnitIndex[DU_L1] = 1;
    auto m = Vista(*p, 11);
    m->DimCursore = 0.2;
    DrawValoriTensioni(*m, &dev);
    const auto rett = Di(CanvasItem::Rectangle);
    ASSERT_EQ(rett.size(), 1u);
    EXPECT_EQ(rett[0]->brush, (QzBrush{clSilver, bsSolid}));
    EXPECT_EQ(rett[0]->points[0], (TPoint{0, -410}));
    EXPECT_EQ(rett[0]->points[1], (TPoint{1200, -390}));
    for (const char* t : {"0.00", "1.20", "6.00", "12.00"}) EXPECT_TRUE(Testo(t)) << t;
    EXPECT_EQ(Testi().size(), 11u);
    EXPECT_EQ(Di(CanvasItem::Line).size(), 21u);
    // The cursor: apex (vertex 2) on the ruler's top edge under the point.
    const cPoligono& cur = m->CursoreSezione;
    ASSERT_EQ(cur.GetCount(), 3);
    EXPECT_NEAR(cur.GetVertex(2)->x, 4.5, 1e-9);
    EXPECT_NEAR(cur.GetVertex(2)->y, -3.9, 1e-9);
    EXPECT_NEAR(cur.GetVertex(0)->y, -4.1, 1e-9);
    EXPECT_TRUE(cur.IsInside(cPointR(4.5, -4.0), 1));
    const auto tri = Di(CanvasItem::Polygon);
    ASSERT_EQ(tri.size(), 1u);
    EXPECT_EQ(tri[0]->brush, (QzBrush{clRed, bsSolid}));

    // Views 13 and 14: the ruler right of the section, the cursor at the depth.
    c.items.clear();
    StatoVista().PuntoSezione3D.z = 2.0;
    m->Zoom.Vista = 14;
    DrawValoriTensioni(*m, &dev);
    ASSERT_EQ(Di(CanvasItem::Rectangle).size(), 1u);
    EXPECT_EQ(Di(CanvasItem::Rectangle)[0]->points[0], (TPoint{840, -350}));
    for (const char* t : {"-0.50", "-0.80", "-3.50"}) EXPECT_TRUE(Testo(t)) << t;
    EXPECT_NEAR(m->CursoreSezione.GetVertex(2)->x, 8.4, 1e-9);
    EXPECT_NEAR(m->CursoreSezione.GetVertex(2)->y, -2.0, 1e-9);
    EXPECT_NEAR(m->CursoreSezione.GetVertex(0)->x, 8.6, 1e-9);
}

TEST_F(VisteTensioniTest, RegisteredPaintersDrawEveryStressViewInTheWindow) {
    RegistraVisteTensioni();
    auto p = ProgettoFondazioniRisultati(FondazioniTipo());
    p->opzTensioni.passo = 0.25;
    p->opzTensioni.scala = 150;
    p->statoTensioni.tensioneRiferimento = 20000;
    p->opzGrafica.quotaDiagrammi = 1;
    p->opzGrafica.tensioneGeostatica = 1;
    p->opzGrafica.coloreSfondo = 0xF0F0F0;
    p->opzGrafica.coloreTensione = 0x4040FF;
    p->opzGrafica.coloreGeostatica = 0x80FF80;
    namespace fs = std::filesystem;
    fs::path dir = CartellaImmagini();
    auto* w = new TfrmGrafica(*p);
    w->resize(1000, 650);
    for (int v : {11, 12, 13, 14, 15}) {
        for (int fase : {0, 1}) {
            StatoVista().FaseSezione = fase;
            w->M.Zoom.Vista = v;
            StatoVisteTensioni& st = StatoTensioniCorrente();
            EstensionePianta(*p, st);
            st.LimitiVistaTensioni[2] = cPointR(1.0, 6.0);
            StatoVista().PuntoSezione3D = cPoint3D(5.5, 4.2, v <= 12 ? 1.0 : 2.0);
            w->M.ComputeViewExtents();
            w->M.SelectFontsVista();
            if (fase == 1 && v <= 14) {
                ComputeDiagrammaTensioni(w->M);
                EXPECT_GT(w->M.PoligonoTensioni.GetCount(), 3) << v;
            }
            w->show();
            QApplication::processEvents();
            const QImage img = w->grab().toImage();
            ASSERT_FALSE(img.isNull());
            const std::string nome = "tensioni_" + std::to_string(v) + (fase ? "_sezione.png" : "_pianta.png");
            EXPECT_TRUE(img.save(QString::fromStdString((dir / nome).string())));
            int n = 0;
            for (int y = 0; y < img.height() - 60; y += 3)
                for (int x = 0; x < img.width() - 150; x += 3)
                    if (img.pixelColor(x, y) != QColor(Qt::white)) ++n;
            EXPECT_GT(n, 200) << nome;
            if (fase == 1 && v <= 14) {
                EXPECT_EQ(w->M.CursoreSezione.GetCount(), 3) << v;
            }
        }
    }
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace
