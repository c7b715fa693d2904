// Moving around the graphics window and acting on its drawing, driven with
// QTest on the real window: view commands with their titles and prompts,
// frames and fit, zoom, pan, wheel and keys, picking, drags, captions and
// the combination panel. The projects come from their data files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <filesystem>

#include "GraficaFixture.h"
#include "compute/StressProfiles.h"
#include "controls/Commands.h"
#include "controls/MessageWindows.h"
#include "graphics/Abachi.h"
#include "graphics/CombinationDetails.h"
#include "graphics/DiagrammaC.h"
#include "graphics/DrawingOptionDialogs.h"
#include "graphics/FailureMechanism.h"
#include "graphics/FrmGrafica.h"
#include "graphics/ViewExtents.h"
#include "graphics/VisteGrafica.h"
#include "model/DataFile.h"
#include "model/StatusFile.h"
#include "support/DataFileState.h"
#include "support/FakeSinks.h"
#include "support/ResultProjects.h"
#include "support/TempDir.h"
#include "support/qt/ScriptedDialogs.h"
#include "support/TestImages.h"

namespace fs = std::filesystem;
using namespace grafica;

namespace {

class NavigazioneTest : public GraficaTest {
protected:
    void SetUp() override {
        GraficaTest::SetUp();
        saved_.emplace(std::move(ProgettoCorrente()));
        ProgettoCorrente().allaPulizia.clear();
    }
    void TearDown() override {
        w_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (frmMsg) delete frmMsg;
        StatoTensioniCorrente() = StatoVisteTensioni();
        ProgettoCorrente() = std::move(*saved_);
        TestataDati() = testata_;
        FormatoFileDati() = formato_;
        GraficaTest::TearDown();
    }
    // The project written to its data file and opened as the program opens
    // it (into the current project, whose hooks run on reading).
    Progetto& Apri(std::unique_ptr<Progetto> p) {
        TempDir d("navigazione");
        auto letto = SalvaERileggi(*p, d.Path().string());
        EXPECT_NE(letto, nullptr);
        CollegaMargineAlProgetto();
        StatusFile sf;
        int32_t vecchio = 0;
        EXPECT_EQ(ReadDati(ProgettoCorrente(), sf, (d.Path() / "prova.zrq").string(), vecchio), 1);
        return ProgettoCorrente();
    }
    TfrmGrafica* Finestra() {
        w_ = std::make_unique<TfrmGrafica>(ProgettoCorrente());
        w_->resize(900, 600);
        w_->show();
        QApplication::processEvents();
        return w_.get();
    }
    // Device point of a logical point.
    QPoint D(int x, int y) const {
        const TPoint d = w_->Dispositivo(TPoint{x, y});
        return QPoint(d.x, d.y);
    }
    TPoint L(QPoint d) const { return w_->Logico(TPoint{d.x(), d.y()}); }
    // One logical unit per pixel: clicks land on exact logical points.
    void UnoAUno() {
        w_->M.Zoom.EstensioneX = w_->width() - w_->LarghezzaDestra();
        w_->M.Zoom.EstensioneY = w_->height() - w_->AltezzaBasso();
        w_->M.Zoom.PanX = w_->M.Zoom.PanY = 0;
    }
    void Clic(QPoint d, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w_.get(), b, {}, d); }
    void Trascina(QPoint a, QPoint b, Qt::MouseButton tasto = Qt::LeftButton) {
        QTest::mousePress(w_.get(), tasto, {}, a);
        QTest::mouseMove(w_.get(), (a + b) / 2);
        QTest::mouseMove(w_.get(), b);
        QTest::mouseRelease(w_.get(), tasto, {}, b);
    }
    std::string Titolo() const { return w_->windowTitle().toStdString(); }
    static void Salva(QWidget* w, const std::string& nome) {
        fs::path dir = CartellaImmagini();
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().toImage().save(QString::fromStdString((dir / nome).string())));
    }

    std::unique_ptr<TfrmGrafica> w_;

private:
    std::optional<Progetto> saved_;
    TESTATA_DATI testata_ = TestataDati();
    int formato_ = FormatoFileDati();
};

std::unique_ptr<Progetto> Rettangolo() { return ProgettoFondazioniRisultati({FondazioniTipo()[0]}); }

}  // namespace

TEST_F(NavigazioneTest, RectangleFromFileFitsAndReadsOutItsCentre) {
    Apri(Rettangolo());
    TfrmGrafica* w = Finestra();
    const std::array<int32_t, 4> attesi{-650, 1300, -650, 1250};
    EXPECT_EQ(DrawingLimits(), attesi);
    EXPECT_EQ(w->M.Zoom.EstensioneX, 2145);
    EXPECT_EQ(w->M.Zoom.EstensioneY, 2090);
    // Moved away, then Home: the fit again, pan cleared.
    QTest::keyClick(w, Qt::Key_Left);
    QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(w->M.Zoom.PanX, -2145 / 20);
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(w->M.Zoom.EstensioneX, 2145);
    EXPECT_EQ(w->M.Zoom.PanX, 0);
    // The read-out at the centre of the drawing area: the area's centre,
    // (3.25, 3.00), within one pixel (2145 / 850 units).
    const QPoint centro((w->width() - w->LarghezzaDestra()) / 2, (w->height() - w->AltezzaBasso()) / 2);
    QTest::mouseMove(w, centro);
    const QString testo = w->Panel1->text();
    ASSERT_TRUE(testo.startsWith("X = ")) << testo.toStdString();
    const QStringList parti = testo.mid(4).split(";  Y = ");
    ASSERT_EQ(parti.size(), 2) << testo.toStdString();
    EXPECT_NEAR(parti[0].toDouble(), 3.25, 0.03) << testo.toStdString();
    EXPECT_NEAR(parti[1].toDouble(), 3.00, 0.03) << testo.toStdString();
    Salva(w, "navigazione_rettangolo.png");
}

TEST_F(NavigazioneTest, PicksWithTheirMessagesAndTitles) {
    Progetto& p = Apri(Rettangolo());
    TfrmGrafica* w = Finestra();
    ScriptedMessageSink msg;
    // "Sez X": the prompt, then a click outside the footprint.
    w->sbSezioneSup->click();
    w->sbsezy->click();
    ASSERT_NE(frmMsg, nullptr);
    EXPECT_TRUE(frmMsg->Label1->text().contains("Individuare con il mouse di punto di sezione"));
    Clic(QPoint(2, 2));
    EXPECT_TRUE(msg.Saw("Selezionare un punto all'interno del contorno")) << msg.Texts();
    EXPECT_EQ(StatoVista().FaseSezione, 0);
    UnoAUno();
    Clic(D(450, 350));
    EXPECT_EQ(Titolo(), "Stratigrafia - sezione X-X [x = 4.50 m; y = 3.50 m]");
    EXPECT_EQ(StatoVista().FaseSezione, 1);
    EXPECT_TRUE(!frmMsg || !frmMsg->isVisible());  // the prompt closes on a pick
    Salva(w, "navigazione_sezione_x.png");

    // "Cuneo" off any footing, then on it.
    msg.asked.clear();
    w->sbCuneoRottura->click();
    EXPECT_EQ(w->M.Vista(), 8);
    ASSERT_NE(frmMsg, nullptr);
    EXPECT_EQ(frmMsg->Label1->text().trimmed().toStdString(),
              "Cliccare sulla fondazione desiderata per conoscere il cuneo di rottura");
    UnoAUno();
    Clic(D(0, 0));
    EXPECT_TRUE(msg.Saw("Selezionare un punto all'interno della fondazione")) << msg.Texts();
    EXPECT_EQ(p.fondazioneSelezionata, -1);
    w->AggiornaTitoloGrafica();
    EXPECT_EQ(Titolo(), "Cuneo di rottura fondazione [ ]");  // no foundation, no name
    Salva(w, "navigazione_cuneo_pianta.png");
    Clic(D(500, 400));
    EXPECT_EQ(p.fondazioneSelezionata, 0);
    EXPECT_EQ(StatoVista().FaseSezione, 1);
    EXPECT_EQ(Titolo(), "Cuneo di rottura fondazione [Plinto 1 ]");
    Salva(w, "navigazione_cuneo_sezione.png");

    // "Sezione" in view 9 with nothing picked: view 10, the plan title.
    w->sbSolidoPress->click();
    EXPECT_EQ(Titolo(), "Solido delle pressioni - vista pianta");
    w->sbTensSezX->click();
    EXPECT_EQ(w->M.Vista(), 10);
    EXPECT_EQ(StatoVista().DirezioneSezione, 2);
    EXPECT_EQ(Titolo(), "Solido delle pressioni - vista pianta");
    Salva(w, "navigazione_solido_pianta.png");
}

// "Cuneo" in an embankment project: the embankment picked, its title, the
// section across it with the failure mechanism; after "Zoom tutto" every
// point of the mechanism lies inside the frame and the window shows it.
TEST_F(NavigazioneTest, EmbankmentWedgeIsDrawnAndFramed) {
    Progetto& p = Apri(ProgettoRilevatoRisultati());
    TfrmGrafica* w = Finestra();
    ScriptedMessageSink msg;
    ASSERT_TRUE(w->sbCuneoRottura->isEnabled());
    w->sbCuneoRottura->click();
    UnoAUno();
    Clic(D(static_cast<int>(100 * p.rilevato.posizione.x) + 100, 0));
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    EXPECT_EQ(p.fondazioneSelezionata, 0);
    EXPECT_EQ(StatoVista().FaseSezione, 1);
    EXPECT_EQ(Titolo(), "Cuneo di rottura fondazione [Rilevato ]");
    w->Zoomt->trigger();
    Salva(w, "cuneo_rilevato.png");

    RecordingCanvas c;
    QZ_Dxf dev(&c);
    DrawVista(w->M, &dev);
    const std::array<int32_t, 4> l = DrawingLimits();
    int meccanismo = 0;
    for (const CanvasItem& i : c.items) {
        if (i.kind != CanvasItem::Polygon || i.brush.color != 0xFF0000u) continue;
        ++meccanismo;
        for (TPoint v : i.points) {
            EXPECT_TRUE(v.x >= l[0] && v.x <= l[1] && v.y >= l[2] && v.y <= l[3]) << v.x << ", " << v.y;
        }
    }
    EXPECT_EQ(meccanismo, 3);  // the wedge and the two shear zones
    // On screen: the blue hatching of the mechanism.
    const QImage img = w->grab().toImage();
    int blu = 0;
    for (int y = 0; y < img.height() - w->AltezzaBasso(); ++y)
        for (int x = 0; x < img.width() - w->LarghezzaDestra(); ++x) blu += img.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_GT(blu, 200);
}

TEST_F(NavigazioneTest, HorizontalStressPickTakesTheDeepestFoundation) {
    auto progetto = ProgettoFondazioniRisultati(FondazioniTipo());
    progetto->fondazioni[1].D = 2.0;  // the circle is the deepest
    Apri(std::move(progetto));
    TfrmGrafica* w = Finestra();
    ScriptedMessageSink msg;
    int calcoli = 0;
    Pittori().calcolaTensioni = [&calcoli](ModelloGrafica&) { ++calcoli; };
    w->sbTensOriz->click();
    EXPECT_EQ(w->M.Vista(), 13);
    EXPECT_EQ(Titolo(), "Andamento delle tensioni - vista pianta");
    ASSERT_GT(w->M.ContornoCalcolo.GetCount(), 0);
    UnoAUno();
    // Anywhere in the area (here beside the strip, far from the circle).
    Clic(D(2000, 400));
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    EXPECT_EQ(calcoli, 1);
    EXPECT_DOUBLE_EQ(StatoVista().PuntoSezione3D.z, 2.0);
    const std::string t = Titolo();
    EXPECT_EQ(t.substr(t.size() - std::string("; z = -2.00 m]").size()), "; z = -2.00 m]") << t;
    // "Sezione" keeps the point and computes the profile again.
    w->sbTensSezX->click();
    EXPECT_EQ(w->M.Vista(), 14);
    EXPECT_EQ(calcoli, 2);
    EXPECT_EQ(Titolo().rfind("Andamento delle tensioni - sezione Y-Y [x = 20.00 m; z = -2.00 m]", 0), 0u) << Titolo();
    Salva(w, "navigazione_tensioni_orizzontali.png");
}

TEST_F(NavigazioneTest, EmbankmentPickInThePressureSolidIsOnTheAxis) {
    Apri(ProgettoRilevatoRisultati());
    TfrmGrafica* w = Finestra();
    ScriptedMessageSink msg;
    w->sbSolidoPress->click();
    UnoAUno();
    cPointR lo, hi;
    w->M.ContornoCalcolo.BoundingBox(&lo, &hi);
    const int x = static_cast<int>((lo.x + hi.x) * 50), y = static_cast<int>(hi.y * 60);
    ASSERT_NE(y, 0);
    Clic(D(x, y));
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
    EXPECT_EQ(StatoVista().FaseSezione, 1);
    EXPECT_DOUBLE_EQ(StatoVista().PuntoSezione3D.y, 0.0);
    EXPECT_EQ(Titolo(), "Solido delle pressioni - sezione X-X [y = 0.00 m]");
    Salva(w, "navigazione_rilevato_solido.png");
}

TEST_F(NavigazioneTest, DataChangeKeepsTheViewWithResultsAndGoesBackWithout) {
    Progetto& p = Apri(ProgettoFondazioniRisultati(FondazioniTipo()));
    TfrmGrafica* w = Finestra();
    w->sbSolidoPress->click();
    w->btsucc->click();
    EXPECT_EQ(w->PC->text(), "Comb. n\u00B0 2 / 3");
    w->ResetAfterDataChange();
    EXPECT_EQ(w->M.Vista(), 9);
    EXPECT_EQ(w->PC->text(), "Comb. n\u00B0 1 / 3");
    p.datiProgetto.analisiEseguita = 0;
    w->ResetAfterDataChange();
    EXPECT_EQ(w->M.Vista(), 0);
    EXPECT_EQ(w->PC->text(), "---");
}

TEST_F(NavigazioneTest, ZoomStepsStopAtTheirLimits) {
    ProgettoCorrente() = std::move(*Nuovo());
    TrePlinti(ProgettoCorrente());
    TfrmGrafica* w = Finestra();
    DEFGRAFICA& z = w->M.Zoom;
    z.EstensioneX = 15000;
    z.EstensioneY = 9000;
    for (int i = 0; i < 10; ++i) QTest::keyClick(w, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(z.EstensioneX, 32151);
    EXPECT_EQ(z.EstensioneY, 19289);
    EXPECT_TRUE(w->Zoomm->isChecked());
    // Zoom in stops before an extent falls below 10.
    z.EstensioneX = 60;
    z.EstensioneY = 45;
    for (int i = 0; i < 20; ++i) w->Zoomp->trigger();
    EXPECT_EQ(z.EstensioneX, 16);
    EXPECT_EQ(z.EstensioneY, 10);
    // The zoom button repeats the checked item; a negative wheel zooms in,
    // a positive one out.
    z.EstensioneX = 2000;
    z.EstensioneY = 1000;
    w->btZoom->click();
    EXPECT_EQ(z.EstensioneX, 1818);
    const QPointF pos(100, 100);
    QWheelEvent giu(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &giu);
    EXPECT_EQ(z.EstensioneX, 1652);
    QWheelEvent su(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &su);
    EXPECT_EQ(z.EstensioneX, 1817);
    // Up and Down move by a twentieth of the horizontal extent, also when
    // the window is tall and narrow.
    w->resize(300, 900);
    QApplication::processEvents();
    z.PanX = z.PanY = 0;
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(z.PanY, 1817 / 20);
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Down);
    EXPECT_EQ(z.PanY, -(1817 / 20));
    EXPECT_TRUE(w->Down->isChecked());
    // A resize recentres and keeps the zoom.
    w->resize(800, 500);
    QApplication::processEvents();
    EXPECT_EQ(z.PanY, 0);
    EXPECT_EQ(z.EstensioneX, 1817);
}

TEST_F(NavigazioneTest, ZoomWindowEitherWayAndPanDrags) {
    ProgettoCorrente() = std::move(*Nuovo());
    TrePlinti(ProgettoCorrente());
    TfrmGrafica* w = Finestra();
    DEFGRAFICA& z = w->M.Zoom;
    const QPoint a(100, 100), b(300, 250);
    for (bool rovescio : {false, true}) {
        SCOPED_TRACE(rovescio);
        w->Zoomt->trigger();
        z.PanX = 30;
        const TPoint la = L(a), lb = L(b);
        w->Zoomf->trigger();
        if (rovescio) Trascina(b, a);
        else Trascina(a, b);
        EXPECT_EQ(z.LimiteMin.x, std::min(la.x, lb.x));
        EXPECT_EQ(z.LimiteMax.y, std::max(la.y, lb.y));
        EXPECT_EQ(z.EstensioneX, std::abs(lb.x - la.x));
        EXPECT_EQ(z.EstensioneY, std::abs(lb.y - la.y));
        EXPECT_EQ(z.PanX, 0);
        EXPECT_EQ(z.ZoomFinestra, 0);  // one zoom window per choice
    }
    // A click without a drag frames nothing: the zoom stays.
    const DEFGRAFICA prima = z;
    w->Zoomf->trigger();
    Clic(a);
    EXPECT_EQ(z.EstensioneX, prima.EstensioneX);
    EXPECT_EQ(z.LimiteMin.x, prima.LimiteMin.x);
    EXPECT_EQ(z.FinestraAttiva, 0);

    // A middle drag pans with the pan button up; the point under the mouse
    // follows it; pan mode is off afterwards.
    w->Zoomt->trigger();
    const TPoint sotto = L(QPoint(200, 200));
    Trascina(QPoint(200, 200), QPoint(260, 230), Qt::MiddleButton);
    EXPECT_NE(z.PanX, 0);
    EXPECT_EQ(z.ModoPan, 0);
    const TPoint dopo = L(QPoint(260, 230));
    EXPECT_NEAR(dopo.x, sotto.x, 4);
    EXPECT_NEAR(dopo.y, sotto.y, 4);
    // With the pan button down pan mode stays after the drag.
    w->btPan->click();
    Trascina(QPoint(200, 200), QPoint(150, 200));
    EXPECT_EQ(z.ModoPan, 1);
    w->btPan->click();
    EXPECT_EQ(z.ModoPan, 0);

    // Drag zoom: under 20 pixels nothing, up zooms in, down zooms out.
    w->Zoomt->trigger();
    const int e0 = z.EstensioneX;
    w->ZoomD1->trigger();
    Trascina(QPoint(200, 200), QPoint(200, 185));
    EXPECT_EQ(z.EstensioneX, e0);
    Trascina(QPoint(200, 200), QPoint(200, 170));
    EXPECT_EQ(z.EstensioneX, static_cast<int>(e0 / 1.1));
    EXPECT_EQ(z.TipoTrascinamento, 0);
}

TEST_F(NavigazioneTest, CaptionsSoilLabelsAndTheChartTitleDrag) {
    Progetto& p = Apri(Rettangolo());
    TfrmGrafica* w = Finestra();
    UnoAUno();
    // A caption of the plan, dragged by (60, -40) logical units.
    p.opzGrafica.impostazioneDidascalie = 1;
    DIDASCALIA d;
    d.testo.Set("Pianta fondazioni");
    d.vista = 0;
    d.combinazione = -1;
    d.box = TQzRect(100, 500, 400, 450);
    p.didascalie.Add(d);
    Trascina(D(200, 480), D(260, 440));
    const DIDASCALIA& spostata = *p.didascalie.Get(0);
    EXPECT_DOUBLE_EQ(spostata.box.left, 160);
    EXPECT_DOUBLE_EQ(spostata.box.top, 460);
    EXPECT_EQ(w->M.DidascaliaSelezionata, -1);
    EXPECT_EQ(w->M.TrascinaDidascalia, 0);
    p.opzGrafica.impostazioneDidascalie = 0;

    // A soil label within 100 units of the click drags; farther it does not.
    w->sbSezioneSup->click();
    w->sbstrati->click();
    UnoAUno();
    *p.puntiStrati.Get(0) = cPointR(300, 300);
    Trascina(D(370, 330), D(400, 300));
    EXPECT_DOUBLE_EQ(p.puntiStrati.Get(0)->x, 330);
    EXPECT_DOUBLE_EQ(p.puntiStrati.Get(0)->y, 270);
    Trascina(D(500, 500), D(550, 550));
    EXPECT_DOUBLE_EQ(p.puntiStrati.Get(0)->x, 330);
    EXPECT_EQ(w->M.EtichettaSel, -1);

    // The chart title: a click in its box starts the drag, which moves it.
    int costruiti = 0;
    Pittori().creaAbaco = [&costruiti](ModelloGrafica& m) {
        ++costruiti;
        m.Diagramma = std::make_shared<cDiagrammaC>(cPointR(0, 0), cPointR(1, 1), 1.0, 1.0, m.P.opzDiagrammi[2],
                                                    cPointR(0, 0));
        m.Diagramma->SetTitle(cPointR(0, 0), "Diagramma Qult-B (L)");
    };
    w->sbAbachi->click();
    ASSERT_EQ(w->M.Vista(), 2);
    ASSERT_EQ(costruiti, 1);
    UnoAUno();
    w->M.FontTesto.height = -20;
    const cPointR prima = w->M.Diagramma->posTitolo;
    QTest::mousePress(w, Qt::LeftButton, {}, D(static_cast<int>(prima.x), static_cast<int>(prima.y) + 5));
    EXPECT_EQ(w->M.TrascinaTitolo, 1);
    EXPECT_EQ(w->M.TitoloSel, 0);
    QTest::mouseMove(w, D(static_cast<int>(prima.x) + 80, static_cast<int>(prima.y) - 15));
    QTest::mouseRelease(w, Qt::LeftButton, {}, D(static_cast<int>(prima.x) + 80, static_cast<int>(prima.y) - 15));
    EXPECT_DOUBLE_EQ(w->M.Diagramma->posTitolo.x, prima.x + 80);
    EXPECT_DOUBLE_EQ(w->M.Diagramma->posTitolo.y, prima.y - 20);
    EXPECT_EQ(w->M.TrascinaTitolo, 0);
    EXPECT_EQ(w->M.TitoloSel, -1);
    // Outside the box nothing starts.
    Clic(D(static_cast<int>(prima.x) + 2000, static_cast<int>(prima.y)));
    EXPECT_EQ(w->M.TitoloSel, -1);
}

TEST_F(NavigazioneTest, StressCursorDraggedPastTheAreaStopsAtItsEdge) {
    Apri(ProgettoFondazioniRisultati(FondazioniTipo()));
    TfrmGrafica* w = Finestra();
    std::vector<int> puntiTensione;
    int calcoli = 0;
    Pittori().calcolaTensioni = [&calcoli](ModelloGrafica&) { ++calcoli; };
    Pittori().puntiTensione = [&puntiTensione](ModelloGrafica&, int op) { puntiTensione.push_back(op); };
    w->sbTensVert->click();
    EXPECT_EQ(w->M.Vista(), 11);
    UnoAUno();
    Clic(D(500, 400));
    ASSERT_EQ(StatoVista().FaseSezione, 1);
    EXPECT_EQ(calcoli, 1);
    // A cursor of the test's own: a small triangle whose vertex 2 is at the
    // section point's abscissa (metres).
    const double x = StatoVista().PuntoSezione3D.x;
    const cPointR v[3] = {{x - 0.2, -8.0}, {x + 0.2, -8.0}, {x, -7.8}};
    w->M.CursoreSezione = cPoligono(v, 3);
    UnoAUno();
    const double xmax = StatoTensioniCorrente().LimitiVistaTensioni[0].y;
    Trascina(D(static_cast<int>(x * 100), -790), D(static_cast<int>(xmax * 100) + 300, -790));
    EXPECT_DOUBLE_EQ(w->M.CursoreSezione.GetVertex(2)->x, xmax);
    EXPECT_DOUBLE_EQ(StatoVista().PuntoSezione3D.x, xmax);
    EXPECT_EQ(calcoli, 2);
    EXPECT_EQ(puntiTensione.back(), 2);
    EXPECT_EQ(w->M.TrascinaCursore, 0);
}

TEST_F(NavigazioneTest, ChartViewsCycleByTheAnalysesSwitchedOn) {
    Progetto& p = Apri(ProgettoFondazioniRisultati(FondazioniTipo()));
    TfrmGrafica* w = Finestra();
    int costruiti = 0;
    Pittori().creaAbaco = [&costruiti](ModelloGrafica&) { ++costruiti; };
    w->sbAbachi->click();
    EXPECT_EQ(w->M.Vista(), 2);
    EXPECT_EQ(Titolo(), "Abachi");
    std::vector<int> viste;
    for (int i = 0; i < 6; ++i) {
        w->sbScorriAbachi->click();
        viste.push_back(w->M.Vista());
    }
    EXPECT_EQ(viste, (std::vector<int>{3, 4, 5, 6, 7, 2}));
    EXPECT_EQ(costruiti, 7);
    // Every chart's frame holds its 2.5 m square with 20 % more on the right,
    // 10 % above and 5 % below (and what its texts need beyond).
    for (int i = 0; i < 6; ++i) {
        w->sbScorriAbachi->click();
        const std::array<int32_t, 4>& l = DrawingLimits();
        const cPointR mm = StatoVista().MargineMondo;
        EXPECT_LE(l[0], -125 - mm.x) << w->M.Vista();
        EXPECT_GE(l[1], 175 + mm.x) << w->M.Vista();
        EXPECT_LE(l[2], -263 - mm.y) << w->M.Vista();
        EXPECT_GE(l[3], 25 + mm.y) << w->M.Vista();
    }
    // Settlements only: entered at 5, the previous title kept; 5..7, 5.
    w->sbPiantaSup->click();
    p.opzPortanza.calcoloPortanza = 0;
    w->sbAbachi->click();
    EXPECT_EQ(w->M.Vista(), 5);
    EXPECT_EQ(Titolo(), "Geometria - vista pianta");
    viste.clear();
    for (int i = 0; i < 3; ++i) {
        w->sbScorriAbachi->click();
        viste.push_back(w->M.Vista());
    }
    EXPECT_EQ(viste, (std::vector<int>{6, 7, 5}));
    // Bearing only: 2..4, 2. Neither: "Abachi" does nothing.
    p.opzPortanza.calcoloPortanza = 1;
    p.opzCedimenti.calcoloCedimenti = 0;
    w->sbAbachi->click();
    w->sbScorriAbachi->click();
    w->sbScorriAbachi->click();
    w->sbScorriAbachi->click();
    EXPECT_EQ(w->M.Vista(), 2);
    p.opzPortanza.calcoloPortanza = 0;
    w->M.VistaPianta();
    w->sbAbachiClick();
    EXPECT_EQ(w->M.Vista(), 0);
}

TEST_F(NavigazioneTest, CaptionsCombinationPanelPopupAndOptions) {
    Progetto& p = Apri(ProgettoFondazioniRisultati(FondazioniTipo()));
    TfrmGrafica* w = Finestra();
    // The caption editor accepts what it gets.
    auto editore = EditorNuovaDidascalia();
    std::vector<std::string> proposti;
    EditorNuovaDidascalia() = [&proposti](DIDASCALIA* d) {
        proposti.push_back(d->testo.Str());
        d->box = d->box.Width() > 0 ? d->box : TQzRect(100, 300, 400, 250);
        return 1;
    };
    // View 25 has no text of its own: "Disegno" and the count + 1.
    w->M.Zoom.Vista = 25;
    w->btDida->click();
    EXPECT_EQ(proposti.back(), "Disegno 1");
    w->M.VistaPianta();
    w->btDida->click();
    ASSERT_EQ(p.didascalie.Count(), 2);
    EXPECT_EQ(proposti.back(), "Pianta");
    w->btDida->click();
    ASSERT_EQ(p.didascalie.Count(), 3);
    // One caption size up and to the right of the last one.
    EXPECT_DOUBLE_EQ(p.didascalie.Get(2)->box.left, 400);
    EXPECT_DOUBLE_EQ(p.didascalie.Get(2)->box.top, 350);
    EXPECT_EQ(p.didascalie.Get(2)->vista, 0);
    // Annulla adds nothing.
    EditorNuovaDidascalia() = [](DIDASCALIA*) { return 2; };
    w->btDida->click();
    EXPECT_EQ(p.didascalie.Count(), 3);
    EditorNuovaDidascalia() = editore;
    w->M.VistaPianta();

    // Back from combination 1: the last one; the panel opens the details.
    w->AggiornaPulsanti();
    w->btprec->click();
    EXPECT_EQ(w->PC->text(), "Comb. n\u00B0 3 / 3");
    w->btsucc->click();
    EXPECT_EQ(w->PC->text(), "Comb. n\u00B0 1 / 3");
    QTest::mouseClick(w->PC, Qt::LeftButton);
    ASSERT_NE(frmDettagliCombinazione, nullptr);
    EXPECT_EQ(frmDettagliCombinazione->windowTitle(), "Dettagli combinazione n\u00B0 1");
    w->btsucc->click();
    EXPECT_EQ(frmDettagliCombinazione->Indice(), 1);
    frmDettagliCombinazione->close();

    // The popup menu by view; its commands run through the command table.
    std::vector<QString> eseguiti;
    for (const char* c : {"Copia immagine ", "Opzioni diagramma"})
        Comandi().Registra(c, [&eseguiti, c](QWidget*) { eseguiti.push_back(c); });
    w->PreparaPopup();
    EXPECT_TRUE(w->VisualizzaAssi->isVisible());
    EXPECT_FALSE(w->OpzioniDiagramma->isVisible());
    w->VisualizzaAssi->trigger();
    EXPECT_EQ(StatoVista().AssiVisibili, 1);
    w->CopiaImmagine->trigger();
    QTest::keyClick(w, Qt::Key_Insert, Qt::ControlModifier);
    w->sbAbachi->click();
    w->PreparaPopup();
    EXPECT_TRUE(w->OpzioniDiagramma->isVisible());
    EXPECT_FALSE(w->VisualizzaAssi->isVisible());
    w->OpzioniDiagramma->trigger();
    w->btOpz->click();  // "Opzioni visualizzazione" in a chart view
    EXPECT_EQ(eseguiti, (std::vector<QString>{"Copia immagine ", "Copia immagine ", "Opzioni diagramma",
                                              "Opzioni diagramma"}));
    for (const char* c : {"Copia immagine ", "Opzioni diagramma"}) Comandi().Rimuovi(c);

    // "Colore": Annulla before any choice keeps the white background (the
    // stored colour is still black); then the chosen background.
    ScriptedDialogs dialoghi;
    w->btColor->click();
    EXPECT_EQ(dialoghi.colourAsks, 1);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::white));
    dialoghi.colours.push_back(0x00C0FF);
    w->btColor->click();
    EXPECT_EQ(w->M.Zoom.ColoreSfondo, 0x00C0FFu);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0x00));
}

TEST_F(NavigazioneTest, FontsOfTheViewRefitOnlyWhenAccepted) {
    Progetto& p = Apri(Rettangolo());
    TfrmGrafica* w = Finestra();
    ScriptedDialogs dialoghi;
    auto rispondi = [](bool accetta) {
        QTimer::singleShot(0, [accetta] {
            if (auto* f = qobject_cast<TfrmFont*>(QApplication::activeModalWidget()))
                (accetta ? f->btAccetta : f->btAnnulla)->click();
        });
    };
    w->M.Zoom.EstensioneX = 500;
    rispondi(false);
    w->btChar->click();
    EXPECT_EQ(w->M.Zoom.EstensioneX, 500);  // Annulla: nothing
    const FONTVISTE::Voce prima = *p.fontViste.Get(0, 0);
    rispondi(true);
    w->btChar->click();
    EXPECT_EQ(w->M.Zoom.EstensioneX, 2145);  // fitted again
    EXPECT_EQ(p.fontViste.Get(0, 0)->colore1, prima.colore1);
}

TEST_F(NavigazioneTest, EveryViewOfTheFixturesRendered) {
    Apri(ProgettoFondazioniRisultati(FondazioniTipo()));
    TfrmGrafica* w = Finestra();
    ScriptedMessageSink msg;
    Salva(w, "viste_pianta.png");
    const QImage img = w->grab().toImage();
    // The plan shows something at the rectangle's centre.
    const QPoint c = D(500, 400);
    EXPECT_NE(img.pixelColor(c), QColor(Qt::white));
    w->sbSezioneSup->click();
    Salva(w, "viste_sondaggi.png");
    w->sbstrati->click();
    Salva(w, "viste_colonne.png");
    w->sbsezx->click();
    UnoAUno();
    Clic(D(1200, 400));
    Salva(w, "viste_sezione_y.png");
    w->sbCuneoRottura->click();
    UnoAUno();
    Clic(D(1200, 400));
    Salva(w, "viste_cuneo_cerchio.png");
    w->sbSolidoPress->click();
    UnoAUno();
    Clic(D(1200, 400));
    Salva(w, "viste_solido_sezione.png");
    w->sbCedimenti->click();
    Salva(w, "viste_cedimenti_pianta.png");
    UnoAUno();
    Clic(D(2000, 400));
    EXPECT_EQ(Titolo(), "Cedimenti - vista sezione X-X [Trave 1]");
    w->sbScorriCedim->click();
    EXPECT_EQ(ProgettoCorrente().fondazioneSelezionata, 0);
    EXPECT_EQ(Titolo(), "Cedimenti - vista sezione X-X [Plinto 1]");
    Salva(w, "viste_cedimenti_sezione.png");
    EXPECT_TRUE(msg.asked.empty()) << msg.Texts();
}

TEST_F(NavigazioneTest, PileViewsHandTheMouseToThePileDrawings) {
    Apri(ProgettoPaloRisultati(true));
    TfrmGrafica* w = Finestra();
    std::vector<std::pair<TPoint, int>> premuti;
    int mossi = 0;
    Pittori().paloMouseDown = [&premuti](ModelloGrafica&, TPoint q, int shift) { premuti.push_back({q, shift}); };
    Pittori().paloMouseMove = [&mossi](ModelloGrafica&, TPoint) { ++mossi; };
    w->sbStratigrafiaPali->click();
    UnoAUno();
    QTest::mouseClick(w, Qt::LeftButton, Qt::ShiftModifier, D(200, 300));
    ASSERT_EQ(premuti.size(), 1u);
    EXPECT_EQ(premuti[0].first.x, 200);
    EXPECT_EQ(premuti[0].first.y, 300);
    EXPECT_EQ(premuti[0].second, 1);
    QTest::mouseMove(w, D(220, 300));
    EXPECT_EQ(mossi, 1);
    // Without results the pile views take no click.
    ProgettoCorrente().datiProgetto.analisiEseguita = 0;
    Clic(D(200, 300));
    EXPECT_EQ(premuti.size(), 1u);
}

// ---- picking and frames, without the window ----

TEST_F(NavigazioneTest, FoundationPickBordersOverlapsStripsAndPile) {
    auto p = Nuovo();
    AggiungiPlinto(*p, Plinto(0, 0, 2, 2));
    AggiungiPlinto(*p, Plinto(1, 0, 2, 2));             // overlaps the first
    AggiungiPlinto(*p, Plinto(10, 0, 0.8, 1, FORMA_NASTRIFORME));
    struct Caso {
        cPointR w;
        int atteso;
    };
    const Caso casi[] = {
        {{-1, 1}, 0},      // corner of the first
        {{1, 0}, 0},       // inside both: the first wins
        {{2, 0}, 1},       // right border of the second
        {{2.01, 0}, -1},
        {{10, 4}, 2},      // the strip, 10 B long: 4 m from its centre
        {{10.4, -4}, 2},
        {{10, 4.01}, -1},
        {{5, 5}, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.w.x << ", " << c.w.y);
        p->fondazioneSelezionata = 7;
        EXPECT_EQ(FondazioneInPunto(*p, c.w), c.atteso);
        EXPECT_EQ(p->fondazioneSelezionata, c.atteso);
    }
    // The pile: a square twice its diameter (60 cm) around it.
    auto palo = Nuovo(MODO_PALO);
    palo->palo.posizione = cPointR(2, 3);
    palo->palo.diametro = 60;
    EXPECT_EQ(FondazioneInPunto(*palo, cPointR(2.6, 3.6)), 0);
    EXPECT_EQ(FondazioneInPunto(*palo, cPointR(2.61, 3)), -1);

    // Views 13 and 14 take the deepest base wherever the point is; the
    // others the base of the foundation under it (0 off any).
    p->fondazioni[1].D = 2.5;
    ModelloGrafica m(*p);
    double& cima = StatoTensioniCorrente().LimitiVistaTensioni[2].x;
    for (int v : {13, 14}) {
        DimensioniFondazioneVista(m, cPointR(50, 50), v);
        EXPECT_DOUBLE_EQ(cima, 2.5);
    }
    DimensioniFondazioneVista(m, cPointR(10, 0), 11);
    EXPECT_DOUBLE_EQ(cima, 1.0);
    DimensioniFondazioneVista(m, cPointR(50, 50), 11);
    EXPECT_DOUBLE_EQ(cima, 0.0);
    EXPECT_EQ(p->fondazioneSelezionata, -1);
}

TEST_F(NavigazioneTest, SpiralPointsAndAMissedPickNeverIndexed) {
    // phi 0: a circle of radius r0 about the pole; n 0 writes nothing.
    cPointR punti[6];
    punti[0] = punti[5] = cPointR(-7, -7);
    PuntiSpiraleLogaritmica(4, 1, 0.5, 0.3, 2.0, 0.0, 0.1, cPointR(1, 1), punti);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(std::hypot(punti[i].x - 1, punti[i].y - 1), 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(punti[0].x, -7);
    EXPECT_DOUBLE_EQ(punti[5].x, -7);
    PuntiSpiraleLogaritmica(0, 1, 0.5, 0.3, 2.0, 30.0, 0.1, cPointR(1, 1), punti);
    EXPECT_DOUBLE_EQ(punti[1].x, 1 + 2.0 * std::cos(0.5 * M_PI + 0.1 + 0.3));

    // No foundation picked: the titles name none, the frames and the
    // painters of views 8 and 17 do not index with -1.
    auto p = ProgettoFondazioniRisultati(FondazioniTipo());
    p->fondazioneSelezionata = -1;
    ModelloGrafica m(*p);
    m.Costruisci();
    RecordingCanvas c;
    QZ_Dxf dev(&c);
    StatoVista().FaseSezione = 1;
    for (int v : {8, 17}) {
        m.Zoom.Vista = v;
        m.ComputeViewExtents();
        DrawVista(m, &dev);
    }
    EXPECT_EQ(m.Titolo("x"), "Cedimenti - vista sezione X-X []");
    m.Zoom.Vista = 8;
    EXPECT_EQ(m.Titolo("x"), "Cuneo di rottura fondazione [ ]");
    // The spiral of "Plinto 1" (B 3, D 1.0) from a pole 1.0 above the base:
    // r0 = sqrt(1.5^2 + 1^2) = 1.80278, theta0 0.5. With no foundation picked
    // no result is read and phi counts as 0: the spiral is a circle whose
    // depth -r0 sin(0.5 + t) reaches D = 1.0 only at t = pi + asin(1 / 1.80278)
    // - 0.5 = 3.2296, past the searched range, so the search ends at pi.
    // Picked, with its phi 30: r0 exp(t tan 30) sin(pi + 0.5 + t) = 1.0, solved
    // by hand (bisection on [2, 3.14]) at t = 2.75489. The search stops within
    // a thousandth.
    EXPECT_NEAR(AngoloSpiraleLogaritmica(*p, 0, 1.0, 0.5, p->fondazioni[0]), M_PI, 1e-3);
    p->fondazioneSelezionata = 0;
    const double t = AngoloSpiraleLogaritmica(*p, 0, 1.0, 0.5, p->fondazioni[0]);
    EXPECT_NEAR(t, 2.75489, 1e-3);
    EXPECT_NEAR(1.80278 * std::exp(t * std::tan(M_PI / 6)) * std::sin(M_PI + 0.5 + t), 1.0, 0.01);
}

TEST_F(NavigazioneTest, ChartFrameHoldsTheSquareWithItsRoomWhateverTheData) {
    auto p = ProgettoFondazioniRisultati(FondazioniTipo());
    ModelloGrafica m(*p);
    cPointR lo, hi;
    for (int v = 2; v <= 7; ++v) {
        m.Zoom.Vista = v;
        IngombroAbaco(m).BoundingBox(&lo, &hi);
        EXPECT_LE(lo.x, -1.25);
        EXPECT_LE(lo.y, -2.6375);
        EXPECT_GE(hi.x, 1.75);
        EXPECT_GE(hi.y, 0.25);
    }
    // View 2: x 1..3, y 1..9 (curve 2, point 2: 3 x 3): 2.5 m square.
    m.Zoom.Vista = 2;
    IngombroAbaco(m);
    EXPECT_DOUBLE_EQ(m.FattoriAbachi[1], 2.0 / 8.0);
    EXPECT_DOUBLE_EQ(m.FattoriAbachi[2], 2.5 / 2.0);
    // One point, or constant curves: the zero width or height counts as 1.
    for (auto& curva : p->risultati.abachi.griglie[0])
        for (cPointR& q : curva) q = cPointR(4, 7);
    IngombroAbaco(m);
    EXPECT_DOUBLE_EQ(m.FattoriAbachi[1], 1.0);
    EXPECT_DOUBLE_EQ(m.FattoriAbachi[2], 2.5);
    // No curve at all: the frame still, the factors left alone.
    p->risultati.abachi.griglie[0].clear();
    m.FattoriAbachi = {1.0, 1.0, 0.0};
    IngombroAbaco(m).BoundingBox(&lo, &hi);
    EXPECT_GE(hi.x, 1.75);
    EXPECT_DOUBLE_EQ(m.FattoriAbachi[2], 0.0);
}
