// Vertical sections, the failure mechanism, the contact-pressure diagrams and
// the paint dispatcher on the recording canvas: primitives and positions
// against hand values, the routing by view and phase, a section read back
// from its DXF file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <set>

#include "GraficaFixture.h"
#include "core/DxfHeader.h"
#include "core/LogFont.h"
#include "graphics/DrawUtility.h"
#include "graphics/FailureMechanism.h"
#include "graphics/IngombroDisegno.h"
#include "graphics/PressureSections.h"
#include "graphics/QzDxf.h"
#include "graphics/SectionPainters.h"
#include "graphics/VisteGrafica.h"
#include "platform/RecordingCanvas.h"
#include "support/FileContents.h"
#include "support/Readers.h"
#include "support/TempDir.h"

using namespace grafica;

namespace {
constexpr double Pi = std::numbers::pi;

// Strata with the given bottoms at the three columns (one row per stratum).
void Strati(Progetto& p, const std::vector<std::array<double, 3>>& fondi) {
    STRATO s = p.strati[0];
    p.strati.Clear();
    p.puntiStrati.Clear();
    for (auto& c : p.colonne) c.quote.clear();
    for (size_t k = 0; k < fondi.size(); ++k) {
        s.terreno = static_cast<int>(k % 2);
        p.strati.Add(s);
        p.puntiStrati.Add(cPointR(1e10, 1e10));
        for (size_t j = 0; j < 3; ++j) p.colonne[j].quote.push_back(fondi[k][j]);
    }
    AggiornaPianiStrati(p);
}

// Bearing results of one combination for every footing.
void Risultati(Progetto& p, double phi, double h) {
    p.datiProgetto.analisiEseguita = 1;
    p.risultati.sup.clear();
    p.risultati.sup.emplace_back();
    p.risultati.sup[0].portanza.resize(p.fondazioni.size());
    for (auto& r : p.risultati.sup[0].portanza) {
        r.phiEquivalente = phi;
        r.altezzaCuneo = h;
    }
}

TPoint Logico(cPointR q) { return q.ToTPoint(100.0); }

class SezioniTest : public PittoriTest {
protected:
    std::vector<TPoint> Testi(const std::string& t) const {
        std::vector<TPoint> v;
        for (const CanvasItem& i : c.items)
            if (i.kind == CanvasItem::Text && i.text == t) v.push_back(i.points[0]);
        return v;
    }
    // The section of view 1 through point (x, y) in direction dir.
    void Sezione(ModelloGrafica& m, int dir, cPointR punto) {
        m.SottoVista(dir == 1 ? 3 : 4);
        StatoVistaGrafica& s = StatoVista();
        s.FaseSezione = 1;
        s.PuntoSezione = punto;
        s.PuntoSezione3D = cPoint3D(punto.x, punto.y, 0);
        m.ComputeViewExtents();
    }
};

// ---------------------------------------------------------------- sections

TEST_F(SezioniTest, SoilLegendsOfTheSectionsAndColumnsStayInsideTheFittedFrame) {
    // The legends stand right of the section's right end (of the third
    // column): the fit holds them whole, in the view's own font and in a
    // much larger one; without legends the frame is the section's own.
    struct Caso {
        int sottoVista;  // 2 columns, 3 section X-X, 4 section Y-Y
        int punti;       // font of the view's entry, 0: the table's
    };
    const Caso casi[] = {{3, 0}, {4, 0}, {2, 0}, {3, 36}, {4, 36}, {2, 36}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.sottoVista * 100 + k.punti);
        auto p = Nuovo();
        Strati(*p, {{-1.5, -2, -2.5}, {-4, -4.5, -5}, {-8, -8, -9}});
        TrePlinti(*p);
        p->opzGrafica.descrizioneTerreni = 1;
        ModelloGrafica m(*p);
        m.Costruisci();
        if (k.punti) p->fontViste.Get(1, k.sottoVista)->font1.lfHeight = HeightFromPoints(k.punti);
        if (k.sottoVista == 2) m.SottoVista(2);
        else Sezione(m, k.sottoVista == 3 ? 1 : 2, cPointR(6, 2));
        m.SelectFontsVista();
        MisuraQtCanvas q;
        QZ_Dxf d(&q);
        DrawVista(m, &d);
        // The legends: the texts right of the section's right end, or of the
        // third column at 11 m.
        const int destra = k.sottoVista == 2 ? 1100 : static_cast<int>(100 * m.EstremiSezione[1].x);
        RecordingCanvas legende;
        for (const CanvasItem& i : q.items)
            if (i.kind == CanvasItem::Text && i.points[0].x > destra) legende.items.push_back(i);
        int sabbia = 0;
        for (const CanvasItem* t : legende.Texts()) sabbia += t->text == "Sabbia";
        EXPECT_EQ(sabbia, 2);
        EXPECT_GE(legende.items.size(), 12u);
        EXPECT_EQ(TestiFuoriDai(legende, DrawingLimits()), std::vector<std::string>{});
        const std::array<int32_t, 4> conLegende = DrawingLimits();
        p->opzGrafica.descrizioneTerreni = 0;
        m.ComputeViewExtents();
        EXPECT_LT(DrawingLimits()[1], conLegende[1]);
        EXPECT_EQ(DrawingLimits()[0], conLegende[0]);
    }
}

TEST_F(SezioniTest, HorizontalStrataShowTheirThicknessesAtBothEndsAndAtThePoint) {
    auto p = Nuovo();
    Strati(*p, {{-2, -2, -2}, {-5, -5, -5}, {-9, -9, -9}});
    AggiungiPlinto(*p, Plinto(0, 0, 2, 2));
    p->opzGrafica.quotaStrati = 1;
    p->opzGrafica.descrizioneTerreni = 0;
    auto m = Modello(*p);
    Sezione(*m, 1, cPointR(0, 0));
    DrawVista(*m, &dev);
    // The footprint (-1..1) grows by 2 b = 4 m: the cut runs from -5 to 5.
    EXPECT_DOUBLE_EQ(m->EstremiSezione[0].x, -5);
    EXPECT_DOUBLE_EQ(m->EstremiSezione[1].x, 5);
    EXPECT_EQ(Testi("2.00"), (std::vector<TPoint>{{-500, -100}, {500, -100}, {0, -100}}));
    EXPECT_EQ(Testi("3.00"), (std::vector<TPoint>{{-500, -350}, {500, -350}, {0, -350}}));
    EXPECT_EQ(Testi("4.00"), (std::vector<TPoint>{{-500, -700}, {500, -700}, {0, -700}}));
    bool linea = false;
    for (const CanvasItem* l : Di(CanvasItem::Line))
        linea |= l->points[0] == TPoint{0, 0} && l->points[1] == TPoint{0, -900};
    EXPECT_TRUE(linea);
    // Three layers in their soils' colours, then the cut footing as an
    // inverted T standing on the foundation plane at -1.
    const auto poligoni = Di(CanvasItem::Polygon);
    ASSERT_EQ(poligoni.size(), 4u);
    EXPECT_EQ(poligoni[0]->brush.color, p->terreni[0].colore);
    EXPECT_EQ(poligoni[1]->brush.color, p->terreni[1].colore);
    EXPECT_EQ(poligoni[3]->brush, (QzBrush{clGray, bsSolid}));
    EXPECT_EQ(poligoni[3]->points.size(), 8u);
    EXPECT_EQ(poligoni[3]->points[0], (TPoint{100, -100}));
    EXPECT_EQ(poligoni[3]->points[3], (TPoint{25, 0}));  // web top at h - D = 0
    EXPECT_EQ(Testi("1"), (std::vector<TPoint>{{0, -100}}));
    // The first layer lies between ground level (with the excavation) and -2.
    cPointR lo, hi;
    cPoligono strato;
    for (const TPoint& q : poligoni[0]->points) strato.AddVertex(cPointR(q.x, q.y));
    strato.BoundingBox(&lo, &hi);
    EXPECT_EQ(lo.y, -200);
    EXPECT_EQ(hi.y, 0);
}

TEST_F(SezioniTest, DeepestStratumAndCutsFollowTheSectionDepth) {
    // A tilted last stratum, higher than the deepest column bottom at both
    // ends, is drawn down to the section depth (-10).
    auto p = Nuovo();
    Strati(*p, {{-2, -2, -2}, {-6, -8, -10}});
    AggiungiPlinto(*p, Plinto(0, 0, 2, 2));
    p->opzGrafica.quotaStrati = 1;
    auto m = Modello(*p);
    Sezione(*m, 1, cPointR(0, 0));
    EXPECT_DOUBLE_EQ(ProfonditaSezione(*m), 10);
    DrawVista(*m, &dev);
    EXPECT_EQ(Testi("8.00").size(), 3u);

    // A stratum below the section depth at both ends is cut there and ends
    // the strata: the one under it is not drawn.
    c.items.clear();
    Strati(*p, {{-2, -2, -2}, {-3, -5, -9}, {-4, -6, -9.5}});
    AggiungiPlinto(*p, Plinto(0, 10, 2, 2));
    p->fondazioni.erase(p->fondazioni.begin());
    p->datiProgetto.nFondazioni = 1;
    Sezione(*m, 1, cPointR(0, 14));
    const double D = ProfonditaSezione(*m);
    EXPECT_DOUBLE_EQ(D, 9.5);
    DrawVista(*m, &dev);
    const auto poligoni = Di(CanvasItem::Polygon);
    ASSERT_EQ(poligoni.size(), 2u);  // two layers, no footing on this line
    int minimo = 0;
    for (const TPoint& q : poligoni[1]->points) minimo = std::min(minimo, q.y);
    EXPECT_EQ(minimo, -950);
    // Its label shows the part above the section depth.
    EXPECT_EQ(Testi("7.50").size(), 3u);
}

TEST_F(SezioniTest, ZeroThicknessLabelsSwitchAndCircleAsEqualSquare) {
    auto p = Nuovo();
    // The second stratum meets the first under the first column (0, 0).
    Strati(*p, {{-2, -2, -2}, {-2, -4, -6}, {-10, -10, -10}});
    AggiungiPlinto(*p, Plinto(0, 0, 1.6, 1.6, FORMA_CIRCOLARE));
    p->opzGrafica.quotaStrati = 1;
    auto m = Modello(*p);
    Sezione(*m, 1, cPointR(0, 0));
    DrawVista(*m, &dev);
    // At the point the second layer is 0 thick there: no label.
    for (const TPoint& q : Testi("0.00")) ADD_FAILURE() << q.x;
    std::vector<std::string> inPunto;
    for (const CanvasItem* t : Di(CanvasItem::Text))
        if (t->points[0].x == 0) inPunto.push_back(t->text);
    EXPECT_EQ(inPunto, (std::vector<std::string>{"1", "2.00", "8.00"}));
    // The circle of 1.6 m is the 1.418 m square of equal area.
    const auto poligoni = Di(CanvasItem::Polygon);
    const CanvasItem* cerchio = poligoni.back();
    ASSERT_EQ(cerchio->points.size(), 4u);
    int xmin = 0, xmax = 0;
    for (const TPoint& q : cerchio->points) {
        xmin = std::min(xmin, q.x);
        xmax = std::max(xmax, q.x);
    }
    EXPECT_EQ(xmin, -71);
    EXPECT_EQ(xmax, 71);
    // View 17 keeps the stored diameter.
    c.items.clear();
    m->Zoom.Vista = 17;
    DrawFondazioneSezione(*m, &dev, 0, 1);
    ASSERT_FALSE(Di(CanvasItem::Polygon).empty());
    int largo = 0;
    for (const TPoint& q : Di(CanvasItem::Polygon).front()->points) largo = std::max(largo, q.x);
    EXPECT_EQ(largo, 80);
    m->Zoom.Vista = 1;

    // "Quota strati" off: no labels, no line.
    for (int caso = 0; caso < 2; ++caso) {
        c.items.clear();
        p->opzGrafica.quotaStrati = caso == 0 ? 0 : 1;
        StatoVista().SezionePaloAttiva = caso == 1 ? 1 : 0;
        DrawSezione(*m, &dev, 1, cPointR(0, 0));
        EXPECT_TRUE(Testi("2.00").empty()) << caso;
        EXPECT_TRUE(Di(CanvasItem::Line).empty()) << caso;
    }
}

// A footing's number stands at the middle of its base unless it would meet
// one of the labels it is to keep clear of: then it rises on its axis just
// over the highest one in its way, a quarter of its height between.
TEST_F(SezioniTest, AFootingsNumberRisesOnItsAxisClearOfTheLabelsInItsWay) {
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(0, 0, 2, 2));
    auto m = Modello(*p);
    m->Zoom.Vista = 11;
    const double h = QtTextExtent(m->FontTesto, "1").cy;
    const RiquadroEtichetta sopraBase{-10, -90, 10, -40}, sopra{-5, -35, 5, 0};
    const struct {
        const char* caso;
        std::vector<RiquadroEtichetta> evitare;
        double base;  // the number's baseline
    } casi[] = {
        {"nothing in its way", {}, -100},
        {"a label beside it", {{60, -120, 90, -60}}, -100},
        {"a label high over it", {{-10, 100, 10, 150}}, -100},
        {"a label over its base", {sopraBase}, -40 + h / 4 + h / 4},
        {"two labels one over the other", {sopra, sopraBase}, 0 + h / 4 + h / 4},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        MisuraQtCanvas q;
        {
            QZ_Dxf d(&q);
            DrawFondazioneSezione(*m, &d, 0, 1, &k.evitare);
        }
        ASSERT_EQ(q.Texts().size(), 1u);
        const CanvasItem& numero = *q.Texts()[0];
        EXPECT_EQ(numero.text, "1");
        EXPECT_EQ(numero.points[0], (TPoint{0, static_cast<int>(k.base)}));
        const std::array<double, 4> r = RiquadroTesto(numero);
        for (const RiquadroEtichetta& e : k.evitare)
            EXPECT_FALSE(r[0] < e.x1 && e.x0 < r[2] && r[1] < e.y1 && e.y0 < r[3]);
    }
}

TEST_F(SezioniTest, FortyStrataAndALineThatMissesTheOutline) {
    auto p = Nuovo();
    std::vector<std::array<double, 3>> fondi;
    for (int k = 1; k <= 40; ++k) fondi.push_back({-1.0 * k, -1.0 * k, -1.0 * k});
    Strati(*p, fondi);
    AggiungiPlinto(*p, Plinto(0, 0, 2, 2));
    p->opzGrafica.quotaStrati = 1;
    auto m = Modello(*p);
    Sezione(*m, 1, cPointR(0, 0));
    DrawVista(*m, &dev);
    EXPECT_EQ(Testi("1.00").size(), 120u);
    ASSERT_EQ(m->NumFondazioniTagliate(), 1);

    // A line beside the outline draws nothing and forgets the cut footings.
    c.items.clear();
    StatoVista().PuntoSezione = cPointR(0, 50);
    DrawVista(*m, &dev);
    EXPECT_EQ(m->NumFondazioniTagliate(), 0);
    EXPECT_TRUE(c.items.empty());
}

TEST_F(SezioniTest, CylinderShadingAndRectangleCrossings) {
    auto p = Nuovo();
    auto m = Modello(*p);
    const cPoligono tratto(cPointR(0, -2), cPointR(0.6, 0));
    DrawTratteggioCilindro(*m, &dev, 100, 1, tratto);
    const auto linee = Di(CanvasItem::Line);
    ASSERT_EQ(linee.size(), 16u);
    for (int a = 10, i = 0; a < 90; a += 10, i += 2) {
        const double d = 0.3 * std::sin(a * Pi / 180);
        EXPECT_EQ(linee[i]->points[0], Logico(cPointR(0.3 + d, -2))) << a;
        EXPECT_EQ(linee[i + 1]->points[1], Logico(cPointR(0.3 - d, 0))) << a;
    }
    for (const CanvasItem* l : linee) EXPECT_NE(l->points[0].x, 30);

    cPointR x[2];
    EXPECT_EQ(IntersezioniRettangolo(2, 4, 5, 5, cPointR(0, 6), cPointR(1, 6), x), 2);
    EXPECT_DOUBLE_EQ(x[0].x, 4);
    EXPECT_DOUBLE_EQ(x[1].x, 6);
    EXPECT_EQ(IntersezioniRettangolo(2, 4, 5, 5, cPointR(0, 8), cPointR(1, 8), x), 0);
}

// ------------------------------------------------------- failure mechanism

class CuneoTest : public SezioniTest {
protected:
    std::unique_ptr<Progetto> p = Nuovo();
    std::unique_ptr<ModelloGrafica> m;
    void Prepara(const cGeometriaSup& f, int metodo, double phi, double h, int assegnata = 0) {
        AggiungiPlinto(*p, f);
        Risultati(*p, phi, h);
        p->opzPortanza.metodo = metodo;
        p->opzPortanza.altezzaCuneo = assegnata;
        p->fondazioneSelezionata = 0;
        m = Modello(*p);
        m->Zoom.Vista = 8;
        StatoVista().FaseSezione = 1;
        StatoVista().PuntoSezione = f.posizione;
        DrawCuneoRottura(*m, &dev);
    }
    // The spiral point i about E of the closed form.
    static cPointR Spirale(cPointR E, double r0, double phi, double c, double s, double theta0, double t) {
        const double r = r0 * std::exp(std::tan(phi * Pi / 180) * t);
        const double a = c * Pi + s * theta0 + s * t;
        return E + cPointR(r * std::cos(a), r * std::sin(a));
    }
};

TEST_F(CuneoTest, HansenWedgeSpiralsAndPassiveWedges) {
    Prepara(Plinto(0, 0, 2, 3), 2, 30, std::sqrt(3.0));
    const auto poligoni = Di(CanvasItem::Polygon);
    ASSERT_EQ(poligoni.size(), 3u);
    EXPECT_EQ(poligoni[0]->points, (std::vector<TPoint>{{-100, -100}, {0, -273}, {100, -100}}));
    EXPECT_EQ(poligoni[0]->brush, (QzBrush{0xFF0000, bsVertical}));
    const auto& sx = poligoni[1]->points;
    const auto& dx = poligoni[2]->points;
    ASSERT_EQ(sx.size(), 32u);
    ASSERT_EQ(dx.size(), 32u);
    EXPECT_EQ(poligoni[1]->brush.style, bsFDiagonal);
    EXPECT_EQ(poligoni[2]->brush.style, bsBDiagonal);
    EXPECT_EQ(sx[0], (TPoint{0, -273}));
    EXPECT_EQ(sx[29], (TPoint{-529, -348}));
    EXPECT_EQ(sx[30], (TPoint{-958, -100}));
    EXPECT_EQ(sx[31], (TPoint{-100, -100}));
    EXPECT_EQ(dx[29], (TPoint{529, -348}));
    EXPECT_EQ(dx[30], (TPoint{958, -100}));
    // The spiral starts at the apex (h = b/2 tan 60).
    EXPECT_LE(std::abs(sx[1].x - Logico(Spirale({-1, -1}, 2, 30, 2, -1, Pi / 3, Pi / 58)).x), 0);
    const auto linee = Di(CanvasItem::Line);
    ASSERT_EQ(linee.size(), 2u);
    EXPECT_EQ(linee[0]->points, (std::vector<TPoint>{{-100, -100}, {-529, -348}}));
    EXPECT_EQ(linee[1]->points, (std::vector<TPoint>{{100, -100}, {529, -348}}));
}

TEST_F(CuneoTest, FrictionlessSpiralsAreArcsAboutTheEdges) {
    Prepara(Plinto(0, 0, 2, 3), 2, 0, 1.0);
    const auto poligoni = Di(CanvasItem::Polygon);
    ASSERT_EQ(poligoni.size(), 3u);
    for (int i = 1; i <= 29; ++i) {
        const TPoint q = poligoni[1]->points[static_cast<size_t>(i)];
        EXPECT_NEAR(std::hypot(q.x + 100, q.y + 100), 100 * std::sqrt(2.0), 1.0) << i;
    }
}

TEST_F(CuneoTest, TerzaghiTakesPhiAndAnAssignedHeightSetsTheAngle) {
    Prepara(Plinto(0, 0, 2, 3), 0, 30, std::sqrt(3.0));
    const double t0 = Pi / 6, dt = (3 * Pi / 4 - t0 / 2) / 29;
    EXPECT_EQ(Di(CanvasItem::Polygon)[1]->points[29], Logico(Spirale({-1, -1}, 2, 30, 2, -1, t0, 29 * dt)));

    c.items.clear();
    p->opzPortanza.metodo = 3;
    p->opzPortanza.altezzaCuneo = 1;
    p->risultati.sup[0].portanza[0].altezzaCuneo = 1.0;  // h = b/2
    DrawCuneoRottura(*m, &dev);
    const double r0 = std::sqrt(2.0);
    EXPECT_EQ(Di(CanvasItem::Polygon)[1]->points[29], Logico(Spirale({-1, -1}, r0, 30, 2, -1, Pi / 4, Pi / 2)));
}

TEST_F(CuneoTest, RectangleWiderThanLongStandsAtItsOrdinateWithWidthL) {
    Prepara(Plinto(0, 5, 3, 2), 2, 30, std::sqrt(3.0));
    const auto poligoni = Di(CanvasItem::Polygon);
    ASSERT_FALSE(poligoni.empty());
    EXPECT_EQ(poligoni[0]->points, (std::vector<TPoint>{{400, -100}, {500, -273}, {600, -100}}));
}

// View 8 cuts each kind of footing across its shorter way: the direction of
// the section, the width of the mechanism and the footing's abscissa in it
// are one decision, which the section, the wedge drawn and the Meyerhof
// spiral all follow (a circle's width is its diameter, whatever length a
// file holds; a strip keeps no length of its own).
TEST_F(CuneoTest, EveryShapeIsCutOneWayForTheSectionTheWedgeAndTheSpiral) {
    const struct {
        const char* caso;
        cGeometriaSup f;
        int direzione;
        double larghezza, ascissa;
    } casi[] = {
        {"rectangle longer along y", Plinto(3, 7, 2, 3), 1, 2, 3},
        {"rectangle wider than long", Plinto(3, 7, 3, 2), 2, 2, 7},
        {"square", Plinto(3, 7, 2, 2), 2, 2, 7},
        {"circle", Plinto(3, 7, 2, 2, FORMA_CIRCOLARE), 2, 2, 7},
        {"circle with a stray length", Plinto(3, 7, 2, 1, FORMA_CIRCOLARE), 2, 2, 7},
        {"strip stored with L 1", Plinto(3, 7, 2, 1, FORMA_NASTRIFORME), 1, 2, 3},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        const SezioneTrasversale s = SezioneTrasversaleFondazione(k.f);
        EXPECT_EQ(s.direzione, k.direzione);
        EXPECT_DOUBLE_EQ(s.larghezza, k.larghezza);
        EXPECT_DOUBLE_EQ(s.ascissa, k.ascissa);
        p = Nuovo();
        c.items.clear();
        Prepara(k.f, 2, 30, std::sqrt(3.0));
        EXPECT_EQ(DirezioneSezioneVista(*m), k.direzione);
        const auto poligoni = Di(CanvasItem::Polygon);
        ASSERT_FALSE(poligoni.empty());
        const auto& cuneo = poligoni[0]->points;
        ASSERT_EQ(cuneo.size(), 3u);
        EXPECT_EQ(cuneo[0].x, Logico(cPointR(k.ascissa - k.larghezza / 2, 0)).x);
        EXPECT_EQ(cuneo[2].x, Logico(cPointR(k.ascissa + k.larghezza / 2, 0)).x);
        // The spiral of a square footing as wide.
        const double t = AngoloSpiraleLogaritmica(*p, 0, 1.5, Pi / 3, k.f);
        const cGeometriaSup quadrato = Plinto(3, 7, k.larghezza, k.larghezza);
        EXPECT_DOUBLE_EQ(t, AngoloSpiraleLogaritmica(*p, 0, 1.5, Pi / 3, quadrato));
    }
}

TEST_F(CuneoTest, MeyerhofHasTwoSpiralZonesAndNoPassiveWedges) {
    Prepara(Plinto(0, 0, 2, 3), 1, 30, std::sqrt(3.0));
    const auto poligoni = Di(CanvasItem::Polygon);
    ASSERT_EQ(poligoni.size(), 3u);
    EXPECT_EQ(poligoni[1]->points.size(), 32u);
    EXPECT_EQ(poligoni[2]->points.size(), 32u);
    EXPECT_TRUE(Di(CanvasItem::Line).empty());
    const double t = AngoloSpiraleLogaritmica(*p, 0, std::sqrt(3.0), Pi / 3, p->fondazioni[0]);
    EXPECT_GE(t, 0);
    EXPECT_LE(t, Pi);
}

TEST_F(CuneoTest, NoMechanismWithoutAFootingOrItsResult) {
    Prepara(Plinto(0, 0, 2, 3), 2, 30, std::sqrt(3.0));
    for (int caso = 0; caso < 3; ++caso) {
        c.items.clear();
        p->fondazioneSelezionata = caso == 0 ? -1 : caso == 1 ? 5 : 0;
        if (caso == 2) p->risultati.sup[0].portanza.clear();
        DrawCuneoRottura(*m, &dev);
        DrawVista(*m, &dev);
        EXPECT_TRUE(Di(CanvasItem::Polygon).size() <= (caso == 2 ? 4u : 0u)) << caso;
        for (const CanvasItem* q : Di(CanvasItem::Polygon)) EXPECT_NE(q->brush.color, 0xFF0000u) << caso;
    }
}

// The embankment is its mode's one foundation, a strip of its base: view 8
// cuts it across (whatever the section direction was), draws its trapezoid
// and the mechanism of the base's width under the base plane, and the fitted
// frame holds the whole mechanism with its passive wedges.
TEST_F(SezioniTest, EmbankmentMechanismLiesAcrossItsBaseInsideTheFrame) {
    auto p = Nuovo(MODO_RILEVATO);
    cGeometriaRilevato& r = p->rilevato;
    r.posizione = cPointR(3, 0);
    r.B = 8;
    r.H = 3;
    r.pianoPosa = 0.5;
    r.AggiornaPesoProprio(p->terreni);
    p->datiProgetto.analisiEseguita = 1;
    p->risultati.sup.clear();
    p->risultati.sup.emplace_back();
    p->risultati.sup[0].portanza.resize(1);
    // h = (b/2) tan 60: the spiral starts at the apex.
    p->risultati.sup[0].portanza[0].phiEquivalente = 30;
    p->risultati.sup[0].portanza[0].altezzaCuneo = 4 * std::sqrt(3.0);
    p->opzPortanza.metodo = 2;
    p->fondazioneSelezionata = 0;
    int direzioneRilevato = 0;
    Pittori().rilevatoSezione = [&](ModelloGrafica&, QZ_Dxf*, double, int d, double) { direzioneRilevato = d; };
    auto m = Modello(*p);
    m->Zoom.Vista = 8;
    StatoVista().FaseSezione = 1;
    StatoVista().DirezioneSezione = 2;
    StatoVista().PuntoSezione = cPointR(3, 1);
    m->ComputeViewExtents();
    DrawVista(*m, &dev);

    std::vector<const CanvasItem*> blu, sezione;
    for (const CanvasItem* q : Di(CanvasItem::Polygon)) (q->brush.color == 0xFF0000u ? blu : sezione).push_back(q);
    ASSERT_EQ(blu.size(), 3u);
    EXPECT_EQ(blu[0]->points, (std::vector<TPoint>{{-100, -50}, {300, -743}, {700, -50}}));
    // The passive-wedge tips four times as far out as those of a 2 m footing.
    EXPECT_NEAR(blu[1]->points[30].x, 300 - 4 * 958, 4);
    EXPECT_NEAR(blu[2]->points[30].x, 300 + 4 * 958, 4);
    EXPECT_EQ(Di(CanvasItem::Line).size(), 2u);
    // The embankment itself is drawn in the same section, across its axis.
    EXPECT_EQ(direzioneRilevato, 1);
    EXPECT_FALSE(sezione.empty());  // the soil layers

    const std::array<int32_t, 4> l = DrawingLimits();
    for (const CanvasItem* q : blu)
        for (TPoint v : q->points) {
            EXPECT_GE(v.x, l[0]);
            EXPECT_LE(v.x, l[1]);
            EXPECT_GE(v.y, l[2]);
            EXPECT_LE(v.y, l[3]);
        }

    // Meyerhof: the spirals of the 8 m base sweep up to ground level.
    p->opzPortanza.metodo = 1;
    c.items.clear();
    DrawVista(*m, &dev);
    blu.clear();
    for (const CanvasItem* q : Di(CanvasItem::Polygon))
        if (q->brush.color == 0xFF0000u) blu.push_back(q);
    ASSERT_EQ(blu.size(), 3u);
    EXPECT_NEAR(blu[1]->points[30].y, 0, 2);
    EXPECT_NEAR(blu[2]->points[30].y, 0, 2);
}

// -------------------------------------------------------- contact pressure

class PressioniTest : public SezioniTest {
protected:
    std::unique_ptr<Progetto> p = Nuovo();
    std::unique_ptr<ModelloGrafica> m;
    void Prepara(int vista = 9) {
        p->datiProgetto.analisiEseguita = 1;
        p->statoTensioni.tensioneRiferimento = 10000;
        p->opzTensioni.scala = 150;
        m = Modello(*p);
        m->Zoom.Vista = vista;
        StatoVista().FaseSezione = 1;
        StatoVista().DirezioneSezione = vista == 10 ? 2 : 1;
        StatoVista().PuntoSezione3D = cPoint3D(0, 0, 0);
    }
    std::vector<const CanvasItem*> Diagrammi() const {
        std::vector<const CanvasItem*> v;
        for (const CanvasItem* q : Di(CanvasItem::Polygon))
            if (q->brush == QzBrush{0x66B3FF, bsDiagCross}) v.push_back(q);
        return v;
    }
};

TEST_F(PressioniTest, TrapezoidTriangleAndFootingsBesideTheLine) {
    cGeometriaSup f = Plinto(0, 0, 2, 1.5);
    f.carichi.Add(Carico(24000, 0.2, 0));
    AggiungiPlinto(*p, f);
    AggiungiPlinto(*p, Plinto(10, 5, 2, 2));  // beside the line y = 0
    p->fondazioni[1].carichi.Add(Carico(24000, 0, 0));
    Prepara();
    DrawSolidoPressioneSezione(*m, &dev);
    auto d = Diagrammi();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]->points, (std::vector<TPoint>{{-100, -100}, {-100, -148}, {100, -292}, {100, -100}}));
    EXPECT_EQ(Testi("0.32"), (std::vector<TPoint>{{-92, -158}}));
    EXPECT_EQ(Testi("1.28"), (std::vector<TPoint>{{108, -302}}));

    // Resultant outside the kern: a triangle from the zero point.
    c.items.clear();
    p->fondazioni[0].carichi[0] = Carico(24000, 0.4, 0);
    DrawSolidoPressioneSezione(*m, &dev);
    d = Diagrammi();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]->points[0], (TPoint{-80, -100}));
    EXPECT_EQ(d[0]->points[1], (TPoint{-80, -100}));
    EXPECT_EQ(Testi("0.00").size(), 1u);
    EXPECT_EQ(Testi("1.78").size(), 1u);

    // A reference not positive or not finite: the largest end is drawn
    // fscala deep; all ends 0: no diagram.
    for (double rif : {0.0, std::nan(""), -5.0}) {
        c.items.clear();
        p->fondazioni[0].carichi[0] = Carico(24000, 0.2, 0);
        p->statoTensioni.tensioneRiferimento = rif;
        DrawSolidoPressioneSezione(*m, &dev);
        d = Diagrammi();
        ASSERT_EQ(d.size(), 1u) << rif;
        EXPECT_EQ(d[0]->points[2], (TPoint{100, -250})) << rif;
    }
    c.items.clear();
    p->fondazioni[0].carichi.Clear();
    DrawSolidoPressioneSezione(*m, &dev);
    EXPECT_TRUE(Diagrammi().empty());
}

TEST_F(PressioniTest, CircleIsTheSquareOfEqualArea) {
    cGeometriaSup f = Plinto(0, 0, 1.5, 1.5, FORMA_CIRCOLARE);
    f.carichi.Add(Carico(20000, 0, 0));
    AggiungiPlinto(*p, f);
    Prepara();
    DrawSolidoPressioneSezione(*m, &dev);
    const auto d = Diagrammi();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]->points[0].x, -66);  // 1.329 m wide
    EXPECT_EQ(d[0]->points[3].x, 66);
    // N / A of the equal square, 20000 / 1.767 = 11318 kg/m2.
    EXPECT_EQ(d[0]->points[1].y, Logico(cPointR(0, -1 - 0.015 * 20000 / (Pi * 0.75 * 0.75) / 100)).y);
}

TEST_F(PressioniTest, EmbankmentPartsAndTheTopLoad) {
    p = Nuovo(MODO_RILEVATO);
    p->rilevato.AggiornaPesoProprio(p->terreni);
    Prepara(9);
    DrawVista(*m, &dev);
    auto d = Diagrammi();
    ASSERT_EQ(d.size(), 3u);  // slopes and core
    // Slopes: triangles from the toe; core: a rectangle; all reach gamma H
    // at the core (1800 x 3 x 0.015 = 81 logical units).
    std::vector<int> profondita;
    for (const CanvasItem* q : d) {
        int y = 0;
        for (const TPoint& v : q->points) y = std::min(y, v.y);
        profondita.push_back(y);
    }
    EXPECT_EQ(d[0]->points.size(), 3u);
    EXPECT_EQ(d[1]->points.size(), 4u);
    EXPECT_EQ(d[2]->points.size(), 3u);
    EXPECT_EQ(profondita, (std::vector<int>{-81, -81, -81}));

    // A load on the crest lowers the core diagram.
    cCarico q = Carico(30000, 0, 0, 0);
    q.condizione = 0;
    p->rilevato.carichi.Add(q);
    c.items.clear();
    DrawVista(*m, &dev);
    d = Diagrammi();
    ASSERT_EQ(d.size(), 3u);
    int y = 0;
    for (const TPoint& v : d[1]->points) y = std::min(y, v.y);
    EXPECT_LT(y, profondita[1]);

    // View 10 (along the axis) shows the core alone.
    p->rilevato.carichi.Delete(p->rilevato.carichi.Count() - 1);
    c.items.clear();
    m->Zoom.Vista = 10;
    StatoVista().DirezioneSezione = 2;
    DrawVista(*m, &dev);
    EXPECT_EQ(Diagrammi().size(), 1u);
}

// The end values of the diagrams along the section, measured as the screen
// and the printer draw them: footings far apart write all of theirs; side by
// side, or in a large font, fewer, but never one over another, and the
// section's first and last end are always written. The same for the ends of
// the embankment's parts.
TEST_F(PressioniTest, EndValuesStandApartAndTheSectionsOuterEndsAreWritten) {
    const struct {
        const char* caso;
        int n;
        double distanza;  // between the footings' sides (m)
        int altezza;      // of the value font, logical units
        size_t scritti;   // values written (0: fewer than the ends)
    } casi[] = {
        {"apart", 3, 2.0, 16, 6},           {"apart, large font", 3, 2.0, 100, 0},
        {"side by side", 4, 0.0, 16, 0},     {"close", 4, 0.1, 16, 0},
        {"close, large font", 4, 0.1, 60, 0}, {"alone", 1, 0.0, 60, 2},
        // Even its two ends would touch: the last alone.
        {"alone, too narrow for the font", 1, 0.0, 100, 1},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        p = Nuovo();
        for (int i = 0; i < k.n; ++i) {
            cGeometriaSup f = Plinto(i * (1.2 + k.distanza), 0, 1.2, 1.5);
            // Each footing its own eccentricity: ends of different values.
            f.carichi.Add(Carico(24000 + 3000 * i, 0.05 * i, 0));
            AggiungiPlinto(*p, f);
        }
        Prepara();
        m->FontQuote.height = -k.altezza;
        MisuraQtCanvas q;
        {
            QZ_Dxf d(&q);
            DrawSolidoPressioneSezione(*m, &d);
        }
        const std::vector<const CanvasItem*> testi = q.Texts();
        ASSERT_FALSE(testi.empty());
        EXPECT_EQ(TestiSovrapposti(testi), std::vector<std::string>{});
        // The outer ends: the left side of the first footing, the right
        // side of the last (a value centred on its end).
        double sinistra = 1e9, destra = -1e9;
        for (const CanvasItem* t : testi) {
            const std::array<double, 4> r = RiquadroTesto(*t);
            sinistra = std::min(sinistra, (r[0] + r[2]) / 2);
            destra = std::max(destra, (r[0] + r[2]) / 2);
        }
        if (k.scritti != 1) {
            EXPECT_NEAR(sinistra, -60, 1);
        }
        EXPECT_NEAR(destra, 100 * ((k.n - 1) * (1.2 + k.distanza) + 0.6), 1);
        if (k.scritti) EXPECT_EQ(testi.size(), k.scritti);
        else EXPECT_LT(testi.size(), 2u * k.n);
    }

    // The embankment: slopes and core meet at their ends, the core's values
    // over the slopes' ones; in a large font fewer still.
    for (int altezza : {16, 60}) {
        SCOPED_TRACE(altezza);
        p = Nuovo(MODO_RILEVATO);
        p->rilevato.AggiornaPesoProprio(p->terreni);
        Prepara(9);
        m->FontQuote.height = -altezza;
        MisuraQtCanvas q;
        {
            QZ_Dxf d(&q);
            DrawVista(*m, &d);
        }
        std::vector<const CanvasItem*> testi;
        for (const CanvasItem* t : q.Texts())
            if (t->font.escapement == -900) testi.push_back(t);
        ASSERT_GE(testi.size(), 2u);
        EXPECT_EQ(TestiSovrapposti(testi), std::vector<std::string>{});
        // The values hang from the diagram's crest ends: the first and the
        // last written. None reads 0, not even at a toe where the slope's
        // pressure is 0 but for the rounding of its sums, and the two
        // slopes' values mirror each other about the axis.
        std::vector<double> estremi;
        for (const CanvasItem& d : q.items)
            if (d.kind == CanvasItem::Polygon && d.brush == QzBrush{0x66B3FF, bsDiagCross})
                for (const TPoint& v : d.points)
                    if (v.y != std::lround(-100 * p->rilevato.pianoPosa)) estremi.push_back(v.x);
        ASSERT_FALSE(estremi.empty());
        std::sort(estremi.begin(), estremi.end());
        std::vector<double> scritti;
        for (const CanvasItem* t : testi) scritti.push_back(t->points[0].x);
        std::sort(scritti.begin(), scritti.end());
        EXPECT_LE(scritti.front(), estremi.front() + 1);
        EXPECT_NEAR(scritti.back(), estremi.back(), 1);
        for (const CanvasItem* t : testi) EXPECT_NE(t->text, FormatValue(0.0, PRESS1, 3) + " ");
        if (altezza == 16) {
            const double asse = 100 * p->rilevato.posizione.x;
            ASSERT_EQ(scritti.size(), 2u);
            EXPECT_NEAR(scritti.front() + scritti.back(), 2 * asse, 1);
        }
    }
}

// -------------------------------------------------------------- dispatcher

TEST_F(SezioniTest, DispatcherRoutesByViewAndPhase) {
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(3, 4, 2, 2));
    Risultati(*p, 30, std::sqrt(3.0));
    p->fondazioneSelezionata = 0;
    auto m = Modello(*p);
    std::vector<std::string> chiamate;
    auto registra = [&](const char* n) { return [&chiamate, n](ModelloGrafica&, QZ_Dxf*) { chiamate.push_back(n); }; };
    Pittori().abachi = registra("abachi");
    Pittori().piantaTensioni = [&](ModelloGrafica&, QZ_Dxf*, int k) { chiamate.push_back("pianta" + std::to_string(k)); };
    Pittori().sezioneTensioni = registra("sezione");
    Pittori().diagrammaTensioni = registra("diagramma");
    Pittori().valoriTensioni = registra("valori");
    Pittori().bulbo = registra("bulbo");
    Pittori().cedimentiPianta = registra("cedimenti");
    Pittori().sezioneCedimenti = registra("sezioneCedimenti");
    const struct {
        int vista, fase;
        std::vector<std::string> attese;
    } casi[] = {
        {3, 1, {"abachi"}},
        {11, 0, {"pianta1"}},
        {12, 1, {"sezione", "diagramma", "valori"}},
        {15, 1, {"sezione", "bulbo"}},
        {17, 0, {"cedimenti"}},
        {17, 1, {"sezioneCedimenti"}},
        {18, 1, {}},
        {19, 0, {}},
    };
    for (const auto& k : casi) {
        chiamate.clear();
        m->Zoom.Vista = k.vista;
        StatoVista().FaseSezione = k.fase;
        DrawVista(*m, &dev);
        EXPECT_EQ(chiamate, k.attese) << k.vista << " " << k.fase;
    }
    // Phase 2 draws nothing in views 8-17.
    for (int v = 8; v <= 17; ++v) {
        chiamate.clear();
        c.items.clear();
        m->Zoom.Vista = v;
        StatoVista().FaseSezione = 2;
        DrawVista(*m, &dev);
        EXPECT_TRUE(chiamate.empty()) << v;
        EXPECT_TRUE(c.items.empty()) << v;
    }
    // View 8 cuts a square footing along Y (the wedge at Y = 4) and one with
    // B < L along X (at X = 3).
    for (double L : {2.0, 3.0}) {
        c.items.clear();
        p->fondazioni[0].L = L;
        m->Zoom.Vista = 8;
        StatoVista().FaseSezione = 1;
        StatoVista().PuntoSezione = cPointR(3, 4);
        DrawVista(*m, &dev);
        bool cuneo = false;
        for (const CanvasItem* q : Di(CanvasItem::Polygon))
            if (q->points.size() == 3) {
                cuneo = true;
                EXPECT_EQ(q->points[1].x, L == 2.0 ? 400 : 300);
            }
        EXPECT_TRUE(cuneo) << L;
    }
}

TEST_F(SezioniTest, PileOverlayAndPileSection) {
    auto p = Nuovo(MODO_PALO);
    p->palo.posizione = cPointR(2, 1);
    p->datiProgetto.analisiEseguita = 1;
    p->opzGrafica.impostazioneDidascalie = 0;
    auto m = Modello(*p);
    int pali = 0, sezioniPalo = 0;
    Pittori().pali = [&](ModelloGrafica&, QZ_Dxf*) { ++pali; };
    Pittori().paloSezione = [&](ModelloGrafica&, QZ_Dxf*, int dir) {
        ++sezioniPalo;
        EXPECT_EQ(dir, 1);
    };
    Pittori().abachi = [&](ModelloGrafica&, QZ_Dxf*) { ADD_FAILURE(); };
    for (int v : {18, 19}) {
        c.items.clear();
        m->Zoom.Vista = v;
        DrawVista(*m, &dev);
        EXPECT_TRUE(c.items.empty());
    }
    EXPECT_EQ(pali, 2);
    // The pile section moves the point to the pile first.
    m->VistaSezionePalo();
    StatoVista().PuntoSezione = cPointR(9, 9);
    DrawVista(*m, &dev);
    EXPECT_EQ(StatoVista().PuntoSezione.x, 2);
    EXPECT_EQ(StatoVista().PuntoSezione3D.y, 1);
    EXPECT_EQ(sezioniPalo, 1);
    EXPECT_EQ(pali, 3);
}

TEST_F(SezioniTest, SectionReadBackFromItsDxf) {
    auto p = Nuovo();
    Strati(*p, {{-2, -2, -2}, {-5, -5, -5}, {-9, -9, -9}});
    AggiungiPlinto(*p, Plinto(0, 0, 2, 2));
    p->opzGrafica.quotaStrati = 1;
    p->opzGrafica.descrizioneTerreni = 0;
    p->opzGrafica.impostazioneDidascalie = 0;
    auto m = Modello(*p);
    Sezione(*m, 2, cPointR(0, 0));
    TempDir d("sezione_dxf");
    const std::string file = d / "sezione.dxf";
    SetDxfLayers();
    const int kept = DrawOutputMode;
    DrawOutputMode = 2;
    ASSERT_TRUE(OpenDxf(&dev, file));
    DrawVista(*m, &dev);
    // A white pen writes no entity.
    SetPen(&dev, clWhite, psSolid, 1, 0);
    dev.LineR(cPointR(0, 0), cPointR(1, 1), 100);
    ASSERT_TRUE(CloseDxf(&dev));
    DrawOutputMode = kept;
    RICHIEDI_LETTORE(MotivoSenzaEzdxf());
    const std::string script = d / "leggi.py", out = d / "out.txt";
    std::ofstream(script) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "msp = doc.modelspace()\n"
                             "pl = msp.query('POLYLINE')\n"
                             "with open(sys.argv[2], 'w') as f:\n"
                             "    f.write('closed %d of %d\\n' % (sum(1 for e in pl if e.is_closed), len(pl)))\n"
                             "    f.write('texts %s\\n' % ' '.join(sorted(e.dxf.text for e in msp.query('TEXT'))))\n"
                             "    f.write('lines %d\\n' % len(msp.query('LINE')))\n";
    ASSERT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + file + "' '" + out + "'").c_str()), 0);
    EXPECT_EQ(ReadFileText(out),
              "closed 5 of 5\ntexts 1 2.00 2.00 2.00 3.00 3.00 3.00 4.00 4.00 4.00\nlines 1\n");
}
}  // namespace

// ------------------------------------------------------------ the window

#include <QApplication>
#include <QImage>
#include <QToolButton>
#include <filesystem>

#include "graphics/FrmGrafica.h"
#include "support/TestImages.h"

namespace {
TEST_F(SezioniTest, WindowRendersSectionsMechanismAndPressures) {
    auto p = Nuovo();
    Strati(*p, {{-1.5, -2, -2.5}, {-4, -4.5, -5}, {-8, -8, -9}});
    TrePlinti(*p);
    p->fondazioni[1].carichi[0] = Carico(60000, 0.45, 0.1);
    Risultati(*p, 30, std::sqrt(3.0));
    p->opzPortanza.metodo = 2;
    p->statoTensioni.tensioneRiferimento = 10000;
    p->opzTensioni.scala = 150;
    p->opzGrafica.quotaStrati = 1;
    p->opzGrafica.descrizioneTerreni = 1;
    p->fondazioneSelezionata = 1;
    namespace fs = std::filesystem;
    fs::path dir = CartellaImmagini();
    auto* w = new TfrmGrafica(*p);
    w->resize(1000, 650);
    const struct {
        const char* nome;
        int vista, direzione;
        cPointR punto;
    } viste[] = {{"sezione_x.png", 1, 1, {6, 2}}, {"sezione_y.png", 1, 2, {6, 2}}, {"cuneo.png", 8, 1, {6, 2}},
                 {"pressioni_x.png", 9, 1, {6, 2.2}}, {"pressioni_y.png", 10, 2, {6, 2.2}}};
    for (const auto& v : viste) {
        StatoVistaGrafica& s = StatoVista();
        if (v.vista == 1) w->M.SottoVista(v.direzione == 1 ? 3 : 4);
        w->M.Zoom.Vista = v.vista;
        s.DirezioneSezione = v.direzione;
        s.FaseSezione = 1;
        s.PuntoSezione = v.punto;
        s.PuntoSezione3D = cPoint3D(v.punto.x, v.punto.y, 0);
        w->M.ComputeViewExtents();
        w->M.SelectFontsVista();
        w->show();
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromStdString((dir / v.nome).string())));
        // Something of the drawing is there besides the background.
        int n = 0;
        for (int y = 0; y < img.height() - 60; y += 3)
            for (int x = 0; x < img.width() - 150; x += 3)
                if (img.pixelColor(x, y) != QColor(Qt::white)) ++n;
        EXPECT_GT(n, 200) << v.nome;
    }
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace

namespace {
// The window in the pressure view of an embankment, as the user sees it: the
// view's button down, its title, and a pressure diagram under the embankment
// that grows with the load on it.
TEST_F(SezioniTest, WindowRendersTheEmbankmentPressures) {
    auto p = Nuovo(MODO_RILEVATO);
    p->rilevato.AggiornaPesoProprio(p->terreni);
    cCarico q = Carico(120000, 0, 0, 0);
    p->rilevato.carichi.Add(q);
    p->datiProgetto.analisiEseguita = 1;
    p->statoTensioni.tensioneRiferimento = 10000;
    p->opzTensioni.scala = 150;
    // Pixels of the drawing area other than the background and the soil fills.
    auto disegnati = [&](const char* nome) {
        auto* w = new TfrmGrafica(*p);
        w->resize(1000, 650);
        w->M.Zoom.Vista = 9;
        StatoVista().FaseSezione = 1;
        StatoVista().DirezioneSezione = 1;
        StatoVista().PuntoSezione3D = cPoint3D(0, 0, 0);
        w->M.ComputeViewExtents();
        w->AggiornaTitoloGrafica();
        w->show();
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        EXPECT_TRUE(img.save(QString::fromStdString((CartellaImmagini() / nome).string())));
        EXPECT_TRUE(w->sbSolidoPress->isChecked());
        EXPECT_FALSE(w->sbPiantaSup->isChecked());
        EXPECT_EQ(w->windowTitle().toStdString(), "Solido delle pressioni - sezione X-X [y = 0.00 m]");
        const QRect area(0, 0, img.width() - w->LarghezzaDestra(), img.height() - w->AltezzaBasso());
        const std::set<QRgb> fondo = {QColor(Qt::white).rgb(), QColor(0xFF, 0xC0, 0x80).rgb(),
                                      QColor(0xC0, 0xFF, 0xC0).rgb()};
        int n = 0;
        for (int y = area.top(); y < area.bottom(); ++y)
            for (int x = area.left(); x < area.right(); ++x) n += !fondo.count(img.pixel(x, y));
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return n;
    };
    const int carico = disegnati("pressioni_rilevato.png");
    p->rilevato.carichi.Clear();
    const int scarico = disegnati("pressioni_rilevato_scarico.png");
    // The soils and the embankment's own weight draw alike; the load deepens
    // the pressure diagram (1.808 instead of 0.540 kg/cm2 under the crest).
    EXPECT_GT(scarico, 1000);
    EXPECT_GT(carico, scarico + scarico / 10) << carico << " drawn pixels with the load, " << scarico << " without";
}
}  // namespace
