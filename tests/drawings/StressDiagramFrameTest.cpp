// The frame of the stress sections (views 11-14) in the graphics window
// holds the whole stress diagram of the profile computed: after a pick, a
// change of section, a drag of the section cursor and a change of
// combination, "Zoom tutto" shows everything the view paints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <string>

#include "compute/StressProfiles.h"
#include "drawings/StressViews.h"
#include "drawings/TensioniFixture.h"
#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"
#include "graphics/IngombroDisegno.h"
#include "graphics/QzDxf.h"
#include "graphics/VisteGrafica.h"
#include "support/FakeSinks.h"
#include "support/ResultProjects.h"
#include "support/TestImages.h"

using namespace grafica;

namespace {

class CornicePiuDiagrammaTest : public FinestraTensioniTest {
protected:
    void SetUp() override {
        FinestraTensioniTest::SetUp();
        // The shallow fixture: stress record x -3 .. 23.4, y -4 .. 10,
        // depth 1.5 .. 8, reference stress 1000 kg/m2, far below the
        // stresses under the footings.
        Apri(ProgettoFondazioniRisultati(FondazioniTipo()));
    }
    // Paints the view as the window does, the texts measured in their
    // fonts; counts the items outside the fitted limits, and the figures of
    // the diagram (the profile and its background) that leave the section:
    // below the calculation depth or past the end of the calculation range.
    struct Conteggio {
        int fuoriLimiti = 0, diagrammaFuori = 0, elementi = 0;
        std::string primo;
    };
    Conteggio Conta() {
        MisuraQtCanvas canvas;
        {
            QZ_Dxf dev(&canvas);
            w_->M.SelectFontsVista();
            DrawVista(w_->M, &dev);
        }
        const DEFGRAFICA& z = w_->M.Zoom;
        const IntervalliTensioni& lim = StatoTensioniCorrente().LimitiVistaTensioni;
        const int v = w_->M.Vista();
        const double fondo = -lim[2].y * 100, fine = (v % 2 == 1 ? lim[0].y : lim[1].y) * 100;
        Conteggio n;
        for (const CanvasItem& it : canvas.items) {
            cPointR lo, hi;
            if (!RiquadroElemento(it, lo, hi)) continue;
            ++n.elementi;
            if (lo.x < z.LimiteMin.x - 1 || lo.y < z.LimiteMin.y - 1 || hi.x > z.LimiteMax.x + 1 ||
                hi.y > z.LimiteMax.y + 1) {
                if (n.fuoriLimiti++ == 0)
                    n.primo = "kind " + std::to_string(it.kind) + " '" + it.text + "' (" + std::to_string(lo.x) +
                              ", " + std::to_string(lo.y) + ")-(" + std::to_string(hi.x) + ", " +
                              std::to_string(hi.y) + ")";
            }
            if (it.kind == CanvasItem::Polygon && it.points.size() > 3 && (lo.y < fondo - 1 || hi.x > fine + 1))
                ++n.diagrammaFuori;
        }
        return n;
    }
};

// A pick whose profile reaches past the section: the horizontal views under
// a footing, whose stresses far exceed the reference stress, hang their
// diagram below the calculation depth; the vertical views picked near the
// right end of the calculation range lay it past that end. Also after
// "Sezione" turns the view. "Zoom tutto" then shows all of it.
TEST_F(CornicePiuDiagrammaTest, ZoomTuttoHoldsTheWholeDiagramAfterThePick) {
    const struct {
        const char* caso;
        bool orizzontale;
        double x, y;
        double riferimento;
    } casi[] = {
        {"horizontal, under the first footing", true, 5.0, 4.2, 250},
        {"vertical, at the right end of the range", false, 23.2, 4.2, 1000},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        P().statoTensioni.tensioneRiferimento = k.riferimento;
        (k.orizzontale ? w_->sbTensOriz : w_->sbTensVert)->click();
        const int prima = k.orizzontale ? 13 : 11;
        ASSERT_EQ(w_->M.Vista(), prima);
        Scegli(k.x, k.y);
        for (int v : {prima, prima + 1}) {
            SCOPED_TRACE(v);
            if (v != prima) w_->sbTensSezX->click();
            ASSERT_EQ(w_->M.Vista(), v);
            ASSERT_GT(w_->M.PoligonoTensioni.GetCount(), 3);
            // Moved away first: "Zoom tutto" brings it back.
            w_->Zoomp->trigger();
            w_->M.Zoom.PanX = 3000;
            w_->Zoomt->trigger();
            EXPECT_EQ(w_->M.Zoom.PanX, 0);
            const Conteggio n = Conta();
            EXPECT_GT(n.elementi, 50);
            // The section of the Y-Y view picked at the right end of the x
            // range has room for the diagram.
            if (v != 12) {
                EXPECT_GT(n.diagrammaFuori, 0);
            }
            EXPECT_EQ(n.fuoriLimiti, 0) << n.primo;
            Salva("tensioni_cornice_" + std::to_string(v) + ".png");
        }
    }
}

// The cursor of view 13 dragged to the bottom of the calculation depth: the
// diagram, 1.5 m deep at the default scale, now hangs below it. The drag and
// a change of combination keep the zoom the user has; "Zoom tutto" shows
// the diagram whole. A data change fits the view on it at once.
TEST_F(CornicePiuDiagrammaTest, DraggedCursorAndNewCombinationKeepTheZoomAndZoomTuttoShowsAll) {
    // A reference stress above every stress: the diagram is as deep as the
    // scale sets, whatever the combination.
    P().statoTensioni.tensioneRiferimento = 1e7;
    w_->sbTensOriz->click();
    Scegli(8.5, 4.2);
    const IntervalliTensioni& lim = StatoTensioniCorrente().LimitiVistaTensioni;
    const double fondo = lim[2].y;
    ASSERT_GT(fondo, lim[2].x + 2);
    EXPECT_EQ(Conta().fuoriLimiti, 0);
    EXPECT_EQ(Conta().diagrammaFuori, 0);  // at the top the section holds it

    // The cursor's centre, dragged far down: it stops at the bottom.
    const cPoligono& c = w_->M.CursoreSezione;
    ASSERT_EQ(c.GetCount(), 3);
    cPointR centro(0, 0);
    for (int i = 0; i < 3; ++i) centro = centro + *c.GetVertex(i) * (1.0 / 3);
    w_->Zoomm->trigger();
    const DEFGRAFICA zoom = w_->M.Zoom;
    QTest::mousePress(w_.get(), Qt::LeftButton, {}, D(centro.x, centro.y));
    ASSERT_EQ(w_->M.TrascinaCursore, 1);
    QTest::mouseMove(w_.get(), D(centro.x, -fondo - 1));
    QTest::mouseRelease(w_.get(), Qt::LeftButton, {}, D(centro.x, -fondo - 1));
    EXPECT_DOUBLE_EQ(StatoVista().PuntoSezione3D.z, fondo);
    auto stessoZoom = [&] {
        EXPECT_EQ(w_->M.Zoom.EstensioneX, zoom.EstensioneX);
        EXPECT_EQ(w_->M.Zoom.EstensioneY, zoom.EstensioneY);
        EXPECT_EQ(w_->M.Zoom.LimiteMin.y, zoom.LimiteMin.y);
        EXPECT_EQ(w_->M.Zoom.PanX, zoom.PanX);
        EXPECT_EQ(w_->M.Zoom.PanY, zoom.PanY);
    };
    stessoZoom();
    w_->Zoomt->trigger();
    Conteggio n = Conta();
    EXPECT_GT(n.diagrammaFuori, 0);  // the diagram below the calculation depth
    EXPECT_EQ(n.fuoriLimiti, 0) << n.primo;
    Salva("tensioni_cornice_13_fondo.png");

    // Another combination: the zoom stays, the limits follow the profile.
    w_->Zoomm->trigger();
    const DEFGRAFICA zoom2 = w_->M.Zoom;
    w_->btsucc->click();
    EXPECT_EQ(w_->M.Combinazione, 1);
    EXPECT_EQ(w_->M.Zoom.EstensioneX, zoom2.EstensioneX);
    EXPECT_EQ(w_->M.Zoom.LimiteMin.y, zoom2.LimiteMin.y);
    w_->Zoomt->trigger();
    n = Conta();
    EXPECT_EQ(n.fuoriLimiti, 0) << n.primo;

    // A data change that lowers the reference stress deepens the diagram
    // many times over: the view is fitted on it.
    P().statoTensioni.tensioneRiferimento = 250;
    w_->ResetAfterDataChange();
    n = Conta();
    EXPECT_GT(n.diagrammaFuori, 0);
    EXPECT_EQ(n.fuoriLimiti, 0) << n.primo;
}

}  // namespace

// The embankment taken as a strip of its base: the horizontal view across it
// picked under its axis, the stresses far above the reference one, shows the
// whole diagram after "Zoom tutto" as the footings' views do.
TEST_F(CornicePiuDiagrammaTest, TheEmbankmentsDiagramIsHeldToo) {
    Apri(ProgettoRilevatoRisultati());
    Progetto& p = P();
    p.statoTensioni.tensioneRiferimento = 250;
    w_->sbTensOriz->click();
    ASSERT_EQ(w_->M.Vista(), 13);
    const cPointR asse = p.rilevato.posizione;
    Scegli(asse.x, asse.y);
    w_->M.Zoom.PanX = 3000;
    w_->Zoomt->trigger();
    const Conteggio n = Conta();
    EXPECT_GT(n.elementi, 50);
    EXPECT_GT(n.diagrammaFuori, 0);
    EXPECT_EQ(n.fuoriLimiti, 0) << n.primo;
    Salva("tensioni_cornice_rilevato_13.png");
}
