// The room a painter takes, and the pressure sections (views 8-10) fitted on
// everything they draw: the soil legends on the right, the failure
// mechanism, the contact pressures hanging below the footings.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <QPainter>
#include <string>
#include <vector>

#include "GraficaFixture.h"
#include "core/LogFont.h"
#include "drawings/VistaSuImmagine.h"
#include "graphics/IngombroDisegno.h"
#include "graphics/QzDxf.h"
#include "graphics/VisteGrafica.h"
#include "platform/RecordingCanvas.h"
#include "support/ResultProjects.h"
#include "support/TestImages.h"

using namespace grafica;

namespace {

CanvasItem Testo(const std::string& t, int x, int y, int align, int altezza, int angolo = 0) {
    CanvasItem i{CanvasItem::Text, {TPoint{x, y}}, t, {}, {}, {}, align, 0};
    i.font.height = altezza;
    i.font.escapement = angolo;
    return i;
}

// Every item painted on `c` whose box leaves the limits, with its box.
std::vector<std::string> FuoriDai(const RecordingCanvas& c, const std::array<int32_t, 4>& l) {
    std::vector<std::string> fuori;
    for (const CanvasItem& i : c.items) {
        cPointR a, b;
        if (!RiquadroElemento(i, a, b)) continue;
        if (a.x < l[0] || b.x > l[1] || a.y < l[2] || b.y > l[3])
            fuori.push_back((i.kind == CanvasItem::Text ? i.text : "figura " + std::to_string(i.kind)) + " (" +
                            std::to_string(static_cast<int>(a.x)) + ", " + std::to_string(static_cast<int>(a.y)) +
                            ")-(" + std::to_string(static_cast<int>(b.x)) + ", " +
                            std::to_string(static_cast<int>(b.y)) + ")");
    }
    return fuori;
}

}  // namespace

TEST(IngombroDisegnoTest, ItemBoxesFollowTheAlignmentAndTheTurnOfTexts) {
    const TSize e = QtTextExtent(Testo("Argilla", 0, 0, 0, -40).font, "Argilla");
    ASSERT_GT(e.cx, 0);
    struct Caso {
        CanvasItem elemento;
        cPointR lo, hi;
    };
    const double w = e.cx, h = e.cy;
    const Caso casi[] = {
        // y points up: a top-aligned text hangs below its point.
        {Testo("Argilla", 100, 200, TA_LEFT | TA_TOP, -40), {100, 200 - h}, {100 + w, 200}},
        {Testo("Argilla", 100, 200, TA_RIGHT | TA_BOTTOM, -40), {100 - w, 200}, {100, 200 + h}},
        {Testo("Argilla", 100, 200, TA_CENTER | TA_BOTTOM, -40), {100 - w / 2, 200}, {100 + w / 2, 200 + h}},
        // A turned text: the circle its length sweeps around the point.
        {Testo("Argilla", 100, 200, TA_RIGHT | TA_BOTTOM, -40, -900), {100 - std::hypot(w, h), 200 - std::hypot(w, h)},
         {100 + std::hypot(w, h), 200 + std::hypot(w, h)}},
        {CanvasItem{CanvasItem::Polyline, {{5, -7}, {-3, 9}, {1, 1}}, "", {}, {}, {}, 0, 0}, {-3, -7}, {5, 9}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.elemento.text + std::to_string(k.elemento.align));
        cPointR a, b;
        ASSERT_TRUE(RiquadroElemento(k.elemento, a, b));
        EXPECT_NEAR(a.x, k.lo.x, 1e-9);
        EXPECT_NEAR(a.y, k.lo.y, 1e-9);
        EXPECT_NEAR(b.x, k.hi.x, 1e-9);
        EXPECT_NEAR(b.y, k.hi.y, 1e-9);
    }
    // An empty text takes no room.
    cPointR a0, b0;
    EXPECT_FALSE(RiquadroElemento(Testo("", 100, 200, TA_LEFT | TA_TOP, -40), a0, b0));
    // Nothing painted: no box, and a frame left as it was.
    cPointR a(1, 2), b(3, 4);
    EXPECT_FALSE(RiquadroDisegno([](QZ_Dxf*) {}, a, b));
    EstendiConDisegno([](QZ_Dxf*) {}, 100, a, b);
    EXPECT_EQ((std::array<double, 4>{a.x, a.y, b.x, b.y}), (std::array<double, 4>{1, 2, 3, 4}));
    EstendiConDisegno([](QZ_Dxf* d) { d->Line(-100, 50, 900, 600); }, 100, a, b);
    // One logical unit to spare on each side.
    const std::array<double, 4> atteso{-1.01, 0.49, 9.01, 6.01}, ottenuto{a.x, a.y, b.x, b.y};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(ottenuto[i], atteso[i], 1e-12) << i;
}

class SezioniPressioniTest : public GraficaTest {};

// A block of labels 100 wide and 20 high hanging from `alto`, centred on a
// footing's centre (0, 0): it goes lower, just enough to clear the cross
// and the labels in its way, and either fits wholly inside the outline or
// passes under it.
TEST(IngombroDisegnoTest, LabelsClearTheCrossAndNeverStraddleAnOutline) {
    auto cerchio = [](double r) {
        std::vector<cPointR> c;
        for (int k = 0; k < 64; ++k)
            c.push_back({r * std::cos(2 * M_PI * k / 64), r * std::sin(2 * M_PI * k / 64)});
        return c;
    };
    const std::vector<std::pair<cPointR, cPointR>> croce = {{{0, -10}, {0, 10}}, {{-10, 0}, {10, 0}}};
    const std::vector<cPointR> rettangolo = {{-150, -200}, {150, -200}, {150, 200}, {-150, 200}};
    const struct {
        const char* caso;
        OstacoliEtichetta ostacoli;
        std::vector<RiquadroEtichetta> scritti;
        double alto, atteso;
    } casi[] = {
        {"nothing in the way", {}, {}, 20, 20},
        {"over the cross: under it", {croce, {}}, {}, 20, -13},
        {"clear above the cross", {croce, {}}, {}, 60, 60},
        {"inside a large circle", {croce, {cerchio(150)}}, {}, 20, -13},
        {"wider than a small circle: under it", {croce, {cerchio(50)}}, {}, 20, -53},
        {"inside a rectangle", {croce, {rettangolo}}, {}, 20, -13},
        {"a number in the way, then the cross", {croce, {}}, {{-5, 15, 15, 40}}, 40, -13},
        {"no outline for a strip, only the cross", {croce, {}}, {{-60, -40, 60, -12}}, 20, -43},
    };
    for (const auto& k : casi) {
        const double alto = AltoLiberoDa(k.ostacoli, k.scritti, -50, 50, k.alto, 20, 10);
        EXPECT_DOUBLE_EQ(alto, k.atteso) << k.caso;
        const cPointR lo(-50, alto - 20), hi(50, alto);
        for (const auto& [a, b] : k.ostacoli.tratti) EXPECT_FALSE(SegmentoNelRiquadro(a, b, lo, hi)) << k.caso;
    }
    // Touching is not crossing; a point of the segment within is.
    EXPECT_FALSE(SegmentoNelRiquadro({0, 0}, {0, 10}, {-5, 10}, {5, 20}));
    EXPECT_FALSE(SegmentoNelRiquadro({-10, 10}, {10, 10}, {-5, 10}, {5, 20}));
    EXPECT_TRUE(SegmentoNelRiquadro({-30, 15}, {30, 15}, {-5, 10}, {5, 20}));
    EXPECT_TRUE(SegmentoNelRiquadro({-30, 0}, {30, 30}, {-5, 10}, {5, 20}));
    EXPECT_FALSE(SegmentoNelRiquadro({-30, 0}, {-10, 30}, {-5, 10}, {5, 20}));
}

TEST_F(SezioniPressioniTest, FittedSectionsHoldEverythingTheyDraw) {
    struct Caso {
        const char* nome;
        int vista;
        int direzione;      // views 9 and 10: X-X or Y-Y
        cPointR punto;      // the picked point
        int fondazione;     // view 8: the picked footing
        int punti;          // font of the view's entry (0: the table's)
        double scala;       // drawing depth of the reference pressure
    };
    const Caso casi[] = {
        {"cuneo", 8, 1, {5, 4}, 0, 0, 0},
        {"cuneo_font_grande", 8, 1, {5, 4}, 0, 36, 0},
        {"pressioni_x", 9, 1, {5, 4}, -1, 0, 0},
        {"pressioni_x_font_grande", 9, 1, {5, 4}, -1, 36, 0},
        {"pressioni_y", 10, 2, {5, 4}, -1, 0, 0},
        // Pressures drawn deeper than the strata reach.
        {"pressioni_y_profonde", 10, 2, {5, 4}, -1, 0, 2000},
        {"pressioni_y_trave", 10, 2, {20, 4}, -1, 0, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ResetStatoGrafica();
        auto p = ProgettoFondazioniRisultati(FondazioniTipo());
        p->opzGrafica.descrizioneTerreni = 1;
        if (k.scala > 0) p->opzTensioni.scala = k.scala;
        ModelloGrafica m(*p);
        m.Costruisci();
        if (k.vista == 8) m.VistaCuneo();
        else m.VistaCoppia(9);
        if (k.vista == 10) m.CambiaSezione();
        ASSERT_EQ(m.Vista(), k.vista);
        StatoVistaGrafica& s = StatoVista();
        s.FaseSezione = 1;
        s.DirezioneSezione = k.direzione;
        s.PuntoSezione = k.punto;
        s.PuntoSezione3D = cPoint3D(k.punto.x, k.punto.y, 0);
        p->fondazioneSelezionata = k.fondazione;
        m.SelectFontsVista();
        if (k.punti) {
            FONTVISTE::Voce* e = p->fontViste.Get(k.vista, m.IndiceFontVista);
            ASSERT_NE(e, nullptr);
            e->font1.lfHeight = e->font2.lfHeight = HeightFromPoints(k.punti);
        }
        m.ComputeViewExtents();
        m.SelectFontsVista();
        MisuraQtCanvas c;
        {
            QZ_Dxf d(&c);
            DrawVista(m, &d);
        }
        ASSERT_GT(c.CountOf(CanvasItem::Text), 0);
        EXPECT_EQ(FuoriDai(c, DrawingLimits()), std::vector<std::string>{});
        QImage img(900, 600, QImage::Format_RGB32);
        DisegnaSuImmagine(m, img);
        img.save(QString::fromStdString((CartellaImmagini() / ("sezione_pressioni_" + std::string(k.nome) + ".png")).string()));
    }
}
