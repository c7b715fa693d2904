// The plans of the shallow foundations and of the embankment and the
// embankment's section outline, on the recording canvas and through the
// graphics window's painters once registered; the plan rendered to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>

#include "drawings/ComandiDisegni.h"
#include "drawings/PlanFoundations.h"
#include "drawings/VistaSuImmagine.h"
#include "graphics/GraficaFixture.h"
#include "graphics/SectionPainters.h"
#include "graphics/VisteGrafica.h"
#include "platform/QtCanvas.h"
#include "support/RecordingDevice.h"
#include "support/TestImages.h"

namespace fs = std::filesystem;
using namespace grafica;

namespace {
class PlanFoundationsTest : public PittoriTest {
protected:
    std::vector<const CanvasItem*> Con(CanvasItem::Kind k, TColor penna) const {
        std::vector<const CanvasItem*> v;
        for (const CanvasItem* i : Di(k))
            if (i->pen.color == penna) v.push_back(i);
        return v;
    }
    // The world limits of the view (logical units): x -650 .. 1300, y -650 .. 1250.
    static void Limiti() { DrawingLimits() = {-650, 1300, -650, 1250}; }
};

fs::path Uscita(const std::string& nome) {
    fs::path dir = CartellaImmagini();
    return dir / nome;
}

// The break line at elevation y (logical) of a band from x1 to x2 (metres)
// in a view dy metres high.
std::vector<TPoint> Interruzione(double x1, double x2, int y, double dy) {
    const double dx = x2 - x1;
    auto q = [](double v) { return static_cast<int>(std::floor(v * 100 + 0.5)); };
    const int a = q(0.1 * dy);
    return {{q(x1 - 0.2 * dx), y}, {q(x1 + 0.25 * dx), y},  {q(x1 + 0.375 * dx), y + a}, {q(x1 + 0.5 * dx), y},
            {q(x1 + 0.625 * dx), y - a}, {q(x1 + 0.75 * dx), y}, {q(x2 + 0.2 * dx), y}};
}
}  // namespace

TEST_F(PlanFoundationsTest, AStripSpansTheViewHeightWithRedZigZagsAtTopAndBottom) {
    Limiti();
    for (double L : {2.0, 50.0}) {  // its length plays no part
        SCOPED_TRACE(L);
        c.items.clear();
        auto p = Nuovo();
        AggiungiPlinto(*p, Plinto(5, 4, 0.8, L, FORMA_NASTRIFORME));
        auto m = Modello(*p);
        Limiti();
        const QzPen penna = dev.GetPen();
        const QzBrush pennello = dev.GetBrush();
        DrawFondazioniPianta(*m, &dev);
        // The band, silver with a white outline, top to bottom of the view.
        const auto bande = Di(CanvasItem::Rectangle);
        ASSERT_EQ(bande.size(), 1u);
        EXPECT_EQ(bande[0]->points, (std::vector<TPoint>{{460, -650}, {540, 1250}}));
        EXPECT_EQ(bande[0]->pen.color, clWhite);
        EXPECT_EQ(bande[0]->brush, (QzBrush{clSilver, bsSolid}));
        // Red zig-zags near the bottom and top edges, 10 % of the view high,
        // their lines that much inside the view: they never leave it.
        const auto rotture = Con(CanvasItem::Polyline, clRed);
        ASSERT_EQ(rotture.size(), 2u);
        EXPECT_EQ(rotture[0]->points, Interruzione(4.6, 5.4, -650 + 190, 19));
        EXPECT_EQ(rotture[1]->points, Interruzione(4.6, 5.4, 1250 - 190, 19));
        for (const CanvasItem* r : rotture)
            for (const TPoint& q : r->points) {
                EXPECT_GE(q.y, -650);
                EXPECT_LE(q.y, 1250);
            }
        // Only the two long edges are black.
        const auto bordi = Con(CanvasItem::Line, clBlack);
        ASSERT_EQ(bordi.size(), 2u);
        EXPECT_EQ(bordi[0]->points, (std::vector<TPoint>{{460, 1250}, {460, -650}}));
        EXPECT_EQ(bordi[1]->points, (std::vector<TPoint>{{540, 1250}, {540, -650}}));
        EXPECT_EQ(c.items.size(), 5u);
        EXPECT_EQ(dev.GetPen(), penna);
        EXPECT_EQ(dev.GetBrush(), pennello);
    }
}

TEST_F(PlanFoundationsTest, ACircleShowsItsDashedSquareOnlyWithResults) {
    Limiti();
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(2, 2, 2, 2, FORMA_CIRCOLARE));
    AggiungiPlinto(*p, Plinto(6, 2, 1, 3));
    AggiungiPlinto(*p, Plinto(9, 9, 1, 1, 5));  // no such shape: nothing
    auto m = Modello(*p);
    for (int risultati : {0, 1}) {
        SCOPED_TRACE(risultati);
        p->datiProgetto.analisiEseguita = risultati;
        c.items.clear();
        DrawFondazioniPianta(*m, &dev);
        const auto cerchi = Di(CanvasItem::Polygon);
        ASSERT_EQ(cerchi.size(), 1u);
        ASSERT_EQ(cerchi[0]->points.size(), 64u);
        for (const TPoint& q : cerchi[0]->points)
            EXPECT_NEAR(std::hypot(q.x - 200, q.y - 200), 100, 1.0);
        EXPECT_EQ(cerchi[0]->brush, (QzBrush{clSilver, bsSolid}));
        const auto rettangoli = Di(CanvasItem::Rectangle);
        ASSERT_EQ(rettangoli.size(), risultati ? 2u : 1u);
        if (risultati) {
            // Side sqrt(pi) (the circle's area), centred, dashed, not filled.
            const CanvasItem& q = *rettangoli[0];
            EXPECT_EQ(q.points, (std::vector<TPoint>{{111, 111}, {289, 289}}));
            EXPECT_EQ(q.pen.style, psDash);
            EXPECT_EQ(q.pen.color, clBlack);
            EXPECT_EQ(q.brush.style, bsClear);
        }
        // The rectangle after it is drawn as usual.
        const CanvasItem& r = *rettangoli.back();
        EXPECT_EQ(r.points, (std::vector<TPoint>{{550, 50}, {650, 350}}));
        EXPECT_EQ(r.brush, (QzBrush{clSilver, bsSolid}));
        EXPECT_EQ(r.pen.style, psSolid);
        EXPECT_EQ(r.pen.color, clBlack);
    }
}

TEST_F(PlanFoundationsTest, EmbankmentPlanAndNothingForAPile) {
    Limiti();
    auto pali = Nuovo(MODO_PALO);
    auto mp = Modello(*pali);
    Limiti();
    DrawFondazioniPianta(*mp, &dev);
    EXPECT_TRUE(c.items.empty());

    auto p = Nuovo(MODO_RILEVATO);
    cGeometriaRilevato& r = p->rilevato;
    r.posizione = cPointR(4, 0);
    r.B = 10;
    r.baseSinistra = 2;
    r.baseDestra = 3;
    auto m = Modello(*p);
    Limiti();
    DrawFondazioniPianta(*m, &dev);
    const auto banda = Di(CanvasItem::Rectangle);
    ASSERT_EQ(banda.size(), 1u);
    EXPECT_EQ(banda[0]->points, (std::vector<TPoint>{{-100, -650}, {900, 1250}}));
    EXPECT_EQ(banda[0]->pen.color, clWhite);
    const auto rotture = Con(CanvasItem::Polyline, clRed);
    ASSERT_EQ(rotture.size(), 2u);
    EXPECT_EQ(rotture[1]->points, Interruzione(-1, 9, 1250 - 190, 19));
    // Toes at -1 and 9, crest edges at 1 and 6.
    std::vector<int> xs;
    for (const CanvasItem* l : Con(CanvasItem::Line, clBlack)) {
        EXPECT_EQ(l->points[0].x, l->points[1].x);
        EXPECT_EQ(l->points[0].y, -650);
        EXPECT_EQ(l->points[1].y, 1250);
        xs.push_back(l->points[0].x);
    }
    EXPECT_EQ(xs, (std::vector<int>{-100, 900, 100, 600}));
}

TEST_F(PlanFoundationsTest, EmbankmentOutlineAcrossAndAlongTheAxis) {
    cGeometriaRilevato r;
    r.posizione = cPointR(2, 5);
    r.B = 10;
    r.H = 3;
    r.baseSinistra = 2;
    r.baseDestra = 3;
    struct Caso {
        int direzione;
        double D;
        std::vector<std::vector<TPoint>> poligoni;
    } casi[] = {
        {1, 1, {{{700, -100}, {700, 0}, {400, 200}, {-100, 200}, {-300, 0}, {-300, -100}}}},
        // A foundation plane at 0: the first two and the last two coincide.
        {1, 0, {{{700, 0}, {700, 0}, {400, 300}, {-100, 300}, {-300, 0}, {-300, 0}}}},
        {2, 1, {{{900, -100}, {900, 0}, {100, 0}, {100, -100}}, {{900, 0}, {900, 200}, {100, 200}, {100, 0}}}},
        // Along the axis with the plane at 0 the buried part is empty.
        {2, 0, {{{900, 0}, {900, 0}, {100, 0}, {100, 0}}, {{900, 0}, {900, 300}, {100, 300}, {100, 0}}}},
        {7, 1, {{{900, -100}, {900, 0}, {100, 0}, {100, -100}}, {{900, 0}, {900, 200}, {100, 200}, {100, 0}}}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(::testing::Message() << k.direzione << " " << k.D);
        r.pianoPosa = k.D;
        RecordingDevice d;
        d.pen = QzPen{clBlue, psDot, 1};
        d.brush = QzBrush{clYellow, bsSolid};
        r.DisegnaSezione(d, 12345.0, k.direzione, 4.0);  // the scale argument is not used
        ASSERT_EQ(d.shapes.size(), k.poligoni.size());
        for (size_t i = 0; i < d.shapes.size(); ++i) {
            EXPECT_EQ(d.shapes[i].kind, RecordedShape::Polygon);
            EXPECT_EQ(d.shapes[i].points, k.poligoni[i]);
            EXPECT_EQ(d.shapes[i].pen.color, clBlue);  // the caller's pen and brush
            EXPECT_EQ(d.shapes[i].brush.color, clYellow);
        }
    }
}

TEST_F(PlanFoundationsTest, RegisteredPaintersDrawThePlanViewAndTheEmbankmentSection) {
    Limiti();
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(3, 4, 2, 1));
    auto m = Modello(*p);
    DrawVista(*m, &dev);
    EXPECT_TRUE(Di(CanvasItem::Rectangle).empty());  // nothing registered yet

    RegistraComandiDisegni();
    ASSERT_TRUE(Pittori().fondazioniPianta);
    ASSERT_TRUE(Pittori().rilevatoSezione);
    c.items.clear();
    DrawVista(*m, &dev);
    const auto r = Di(CanvasItem::Rectangle);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]->points, (std::vector<TPoint>{{200, 350}, {400, 450}}));

    // The embankment section of the graphics window goes through the slot,
    // with the soil's fill.
    auto q = Nuovo(MODO_RILEVATO);
    q->rilevato.B = 6;
    q->rilevato.H = 2;
    q->rilevato.baseSinistra = q->rilevato.baseDestra = 1;
    q->rilevato.pianoPosa = 0.5;
    q->rilevato.terreno = 1;
    auto mr = Modello(*q);
    c.items.clear();
    DrawRilevatoSezione(*mr, &dev, 1);
    const auto poligoni = Di(CanvasItem::Polygon);
    ASSERT_EQ(poligoni.size(), 1u);
    EXPECT_EQ(poligoni[0]->points.size(), 6u);
    EXPECT_EQ(poligoni[0]->points[2], (TPoint{200, 150}));
    EXPECT_EQ(poligoni[0]->brush.color, q->terreni[1].colore);
}

TEST_F(PlanFoundationsTest, PlanRenderedToAnImageIsSilverInTheFootings) {
    RegistraComandiDisegni();
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(3, 4, 3, 4));
    AggiungiPlinto(*p, Plinto(9, 3, 2, 2, FORMA_CIRCOLARE));
    AggiungiPlinto(*p, Plinto(14, 4, 1.2, 6, FORMA_NASTRIFORME));
    p->datiProgetto.analisiEseguita = 1;
    auto m = Modello(*p);  // the plan, fitted
    QImage img(1000, 700, QImage::Format_RGB32);
    DisegnaSuImmagine(*m, img, [&](QtCanvas& canvas) {
        // Silver beside each footing's centre (off its centre cross).
        for (const cPointR& w : {cPointR(3.3, 3.7), cPointR(9.3, 2.7), cPointR(14.2, 1.0)}) {
            double x = 0, y = 0;
            canvas.LPtoDP(w.x * 100, w.y * 100, x, y);
            EXPECT_EQ(img.pixelColor(static_cast<int>(x), static_cast<int>(y)), QColor(192, 192, 192)) << w.x;
        }
    });
    EXPECT_TRUE(img.save(QString::fromStdString(Uscita("pianta_fondazioni.png").string())));

    // The embankment in plan: silver between its toes.
    auto q = Nuovo(MODO_RILEVATO);
    q->rilevato.posizione = cPointR(5, 0);
    q->rilevato.B = 8;
    auto mr = Modello(*q);
    mr->VistaPianta();
    QImage rilevato(800, 600, QImage::Format_RGB32);
    DisegnaSuImmagine(*mr, rilevato, [&](QtCanvas& cr) {
        double x = 0, y = 0;
        cr.LPtoDP(150, 100, x, y);  // between the left toe (1) and the crest edge (3)
        EXPECT_EQ(rilevato.pixelColor(static_cast<int>(x), static_cast<int>(y)), QColor(192, 192, 192));
    });
    EXPECT_TRUE(rilevato.save(QString::fromStdString(Uscita("pianta_rilevato.png").string())));
}
