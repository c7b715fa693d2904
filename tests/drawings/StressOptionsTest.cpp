// The option windows of the stress views and of the stratigraphy, and the
// stress-points list: their texts and bindings, what "Opzioni viste" puts
// back on Annulla and recomputes on Accetta, and the list "Elenco valori"
// opens beside the graphics window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <limits>

#include "../controls/WidgetInput.h"
#include "compute/StressProfiles.h"
#include "controls/OpenWindows.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/QzGrid.h"
#include "controls/RadioG.h"
#include "drawings/FrmPuntiTensione.h"
#include "drawings/FrmVisValue.h"
#include "drawings/StressOptions.h"
#include "drawings/StressViews.h"
#include "graphics/CombinationDetails.h"
#include "graphics/FrmGrafica.h"
#include "graphics/DrawingOptionDialogs.h"
#include "graphics/GraficaFixture.h"
#include "support/FakeSinks.h"
#include "support/qt/DataChangedRecorder.h"
#include "support/qt/GridCells.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowTitles.h"
#include "support/TestImages.h"

using namespace grafica;

namespace {
// Runs `azione` once the modal window is up.
void QuandoAperto(std::function<void()> azione) { QTimer::singleShot(0, azione); }
// Finds the modal window that a QuandoAperto action runs against. The zero-delay timer fires
// inside the event loop the modal window runs, so the window is found while the click that opened
// it has not yet returned. Gives null when no modal window is up or when it is of another type,
// since qobject_cast returns null on a mismatch.
template <class T>
T* Aperto() {
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

// Types as a user would. Selecting all first makes the typed text replace the old value instead of
// adding to it. With esci false the edit keeps the focus, so the value is only typed and not yet
// left; the Accetta case with the step not yet left depends on this.
void Scrivi(TQzEdit* e, const QString& testo, bool esci = true) {
    FocusIn(e);
    e->selectAll();
    Type(e, testo);
    if (esci) FocusOut(e);
}

// Shows the widget and processes events so it is laid out and painted before grab(). A failed
// ASSERT here returns only from this helper, not from the calling test.
void SalvaImmagine(QWidget* w, const std::string& nome) {
    namespace fs = std::filesystem;
    fs::path dir = CartellaImmagini();
    w->show();
    QApplication::processEvents();
    const QImage img = w->grab().toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(QString::fromStdString((dir / nome).string())));
}

// findChildren searches all descendants, so labels inside group boxes are included. The order is
// whatever Qt returns, so callers only check that a text is present.
std::vector<std::string> TestiEtichette(QWidget* w) {
    std::vector<std::string> v;
    for (QLabel* l : w->findChildren<QLabel*>()) v.push_back(l->text().toStdString());
    return v;
}

// Tests write the shared stress-view state through Area and ComputeDiagrammaTensioni, so SetUp
// keeps a copy and TearDown puts it back before the next test runs.
class OpzioniTensioniTest : public GraficaTest {
protected:
    void SetUp() override {
        GraficaTest::SetUp();
        limiti_ = StatoTensioniCorrente();
    }
    void TearDown() override {
        // Side windows are closed before the graphics window they belong to is freed. Flushing
        // DeferredDelete then destroys the windows closed with deleteLater while the project they
        // read is still alive, and only after that is the saved state restored.
        ChiudiFinestreCollegate();
        finestra_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StatoTensioniCorrente() = limiti_;
        GraficaTest::TearDown();
    }
    // The graphics window on the vertical stress view, as a child of an area
    // inside `principale`, registered as the program's graphics window.
    static TfrmGrafica* GraficaInArea(Progetto& p, QWidget& principale, QRect finestra, QRect zona, QRect figlia,
                                      QMdiSubWindow*& sub) {
        // Ownership runs principale -> area -> subwindow -> w, so destroying the local principale
        // at the end of a test also deletes w. Setting view 11 with FaseSezione 1 marks the
        // section point as picked, and the diagram is computed before the window is shown.
        principale.setGeometry(finestra);
        auto* area = new QMdiArea(&principale);
        area->setGeometry(zona);
        auto* w = new TfrmGrafica(p);  // the area owns it
        w->M.Zoom.Vista = 11;
        StatoVista().FaseSezione = 1;
        Area(0.5, 3.5);
        w->M.ComputeViewExtents();
        ComputeDiagrammaTensioni(w->M);
        sub = area->addSubWindow(w);
        principale.show();
        sub->setGeometry(figlia);
        sub->show();
        // Side windows look up the graphics window through this registration, so each test that
        // calls this clears it to nullptr before principale, and w with it, is destroyed.
        RegistraFinestra(Finestra::Grafica, w);
        QApplication::processEvents();
        return w;
    }
    // Calculation area x 0-12, y 0-8, depth zt-zb; section point (x, y, zt).
    static void Area(double zt, double zb, double x = 4.5, double y = 7.25) {
        // The three ranges are x, y and depth (top, bottom). For example, Area(0.5, 3.5) with the
        // 0.25 step from Caricato gives (3.5 - 0.5) / 0.25 + 1 = 13 depth points. The profile then
        // has 13 + 2 = 15 vertices, as the Elenco valori tests assert.
        StatoTensioniCorrente().LimitiVistaTensioni = {cPointR(0, 12), cPointR(0, 8), cPointR(zt, zb)};
        StatoVista().PuntoSezione3D = cPoint3D(x, y, zt);
    }
    // Only the shallow mode gets the three footings. The 0.25 step sets the spacing of the profile
    // points that all the counts in these tests rely on.
    static std::unique_ptr<Progetto> Caricato(int modo = MODO_SUPERFICIALI) {
        auto p = Nuovo(modo);
        if (modo == MODO_SUPERFICIALI) TrePlinti(*p);
        p->opzTensioni.passo = 0.25;
        return p;
    }
    // The graphics window in view v with the section point picked.
    TfrmGrafica* Finestra(Progetto& p, int v) {
        // Resetting finestra_ deletes any window from an earlier call, so a loop that calls this
        // each round keeps one window alive. AggiornaPulsanti enables the buttons of view v, such
        // as btOpz2 and sbTensTabella, which the tests click. The diagram is not computed here:
        // callers set Area and call ComputeDiagrammaTensioni themselves.
        auto* w = new TfrmGrafica(p);
        finestra_.reset(w);
        w->resize(900, 600);
        w->M.Zoom.Vista = v;
        StatoVista().FaseSezione = 1;
        w->M.ComputeViewExtents();
        w->AggiornaPulsanti();
        return w;
    }

private:
    // Copy of the stress-view state taken in SetUp and written back in TearDown.
    StatoVisteTensioni limiti_;
    // Owns the window made by Finestra; windows made by GraficaInArea are owned by their area
    // instead.
    std::unique_ptr<TfrmGrafica> finestra_;
};
}  // namespace

TEST_F(OpzioniTensioniTest, BulbAndStressOptionsShowTheirFieldsAndTheExtentRuleEnablesOneEdit) {
    auto p = Caricato();
    // Percentage mode is set before the form is built, so the form must start from the project:
    // QzEdit6 disabled and QzEdit8 enabled.
    p->opzTensioni.modoEstensioneZ = 1;
    TfrmOpzBulboTens f(nullptr, *p);
    EXPECT_EQ(f.windowTitle(), "Opzioni Bulbo e Tensioni");
    EXPECT_EQ(f.RadioG9->title(), "Massimo ingombro in direzione Z (verticale) per il calcolo delle tensioni");
    ASSERT_EQ(f.RadioG9->Count(), 2);
    EXPECT_EQ(f.RadioG9->Button(0)->text(), "Assegnata [m]");
    EXPECT_EQ(f.RadioG9->Button(1)->text(), "Percentuale");
    const auto etichette = TestiEtichette(&f);
    for (const char* t : {"Assegnata X [m]", "Assegnata Y [m]", "fscala", "nxb =", "nyb =", "ncliv ="})
        EXPECT_NE(std::find(etichette.begin(), etichette.end(), t), etichette.end()) << t;
    // The 0.25 shown here is the step that Caricato set.
    EXPECT_EQ(f.QzEdit15->text(), "0.25");
    EXPECT_EQ(f.QzEdit8->text(), "0.050");
    EXPECT_EQ(f.QzEdit19->text(), "30");
    EXPECT_EQ(f.QzEdit21->text(), "10");
    EXPECT_EQ(f.btAccetta->text(), "Accetta");
    EXPECT_EQ(f.btAnnulla->text(), "Annulla");
    // As created, and at each click, exactly the edit of the rule is on.
    EXPECT_FALSE(f.QzEdit6->isEnabled());
    EXPECT_TRUE(f.QzEdit8->isEnabled());
    for (int modo : {0, 1, 0}) {
        f.RadioG9->Button(modo)->click();
        EXPECT_EQ(p->opzTensioni.modoEstensioneZ, modo);
        EXPECT_EQ(f.QzEdit6->isEnabled(), modo == 0) << modo;
        EXPECT_EQ(f.QzEdit8->isEnabled(), modo == 1) << modo;
    }
    // The bound edits write the project; out of the window's range refused.
    ScriptedMessageSink msg;
    Scrivi(f.QzEdit20, "45");
    EXPECT_EQ(p->opzBulbo.nyb, 45);
    Scrivi(f.QzEdit21, "1");
    EXPECT_EQ(p->opzBulbo.ncliv, 10);
    EXPECT_EQ(msg.asked.size(), 1u);
    SalvaImmagine(&f, "opzioni_bulbo_tensioni.png");
}

TEST_F(OpzioniTensioniTest, StratigraphyOptionsShowThePileLevelOnlyForPiles) {
    // isVisible is true only for a shown window, so each form is shown and its events are
    // processed before the pile-level check is reached.
    for (int modo : {MODO_SUPERFICIALI, MODO_RILEVATO, MODO_PALO}) {
        auto p = Nuovo(modo);
        // Starts with descriptions on, so RadioG1 begins enabled and the first click turns both
        // off.
        p->opzGrafica.descrizioneTerreni = 1;
        TfrmOpzioniProf f(nullptr, *p);
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(f.windowTitle(), "Opzioni");
        EXPECT_EQ(f.QzCheck1->text(), "Quota palo");
        EXPECT_EQ(f.QzCheck1->isVisible(), modo == MODO_PALO) << modo;
        EXPECT_EQ(f.QzCheck2->text(), "Quota strati");
        EXPECT_EQ(f.QzCheck3->text(), "Descrizione terreni");
        EXPECT_EQ(f.RadioG1->Button(1)->text(), "Valori di progetto");
        // The soil values follow the soil descriptions.
        EXPECT_TRUE(f.RadioG1->isEnabled());
        f.QzCheck3->click();
        EXPECT_EQ(p->opzGrafica.descrizioneTerreni, 0);
        EXPECT_FALSE(f.RadioG1->isEnabled());
        f.QzCheck3->click();
        EXPECT_TRUE(f.RadioG1->isEnabled());
        f.RadioG1->Button(1)->click();
        EXPECT_EQ(p->opzGrafica.valoriProfiloPalo, 1);
        if (modo == MODO_PALO) SalvaImmagine(&f, "opzioni_stratigrafia.png");
    }
}

TEST_F(OpzioniTensioniTest, OpzioniVisteAnnullaPutsEverythingBackAndAccettaRecomputesTheProfile) {
    RegistraVisteTensioni();
    RegistraOpzioniTensioni();
    RegistraPuntiTensione();
    auto p = Caricato();
    // Assigned depth: footings at 1 m, the calculation from 1 to 4 m.
    p->opzTensioni.modoEstensioneZ = 0;
    p->opzTensioni.estensioneZ = 3.0f;
    TfrmGrafica* w = Finestra(*p, 11);
    Area(1.0, 4.0);
    ComputeDiagrammaTensioni(w->M);
    ASSERT_EQ(w->M.PoligonoTensioni.GetCount(), 13 + 2);
    ASSERT_TRUE(w->btOpz2->isEnabled());
    // Collects the messages sent to the main window; Annulla must leave it empty and each
    // effective Accetta adds one.
    DataChangedRecorder principale;
    ScriptedMessageSink msg;

    // Annulla after changing every field: the records as they were, no message.
    const OPZTENSIONI prima = p->opzTensioni;
    const OPZBULBO bulboPrima = p->opzBulbo;
    bool aperto = false;
    // aperto shows that the action really ran. Without it, a dialog that never opened would let
    // the later checks pass on unchanged data.
    QuandoAperto([&] {
        auto* d = Aperto<TfrmOpzBulboTens>();
        ASSERT_NE(d, nullptr);
        aperto = true;
        d->RadioG9->Button(1)->click();
        for (TQzEdit* e : {d->QzEdit6, d->QzEdit8, d->QzEdit16, d->QzEdit18, d->QzEdit15, d->QzEdit17})
            Scrivi(e, "0.5");
        Scrivi(d->QzEdit19, "40");
        Scrivi(d->QzEdit20, "20");
        Scrivi(d->QzEdit21, "5");
        // The edits have already written the project before Annulla, so the equality checks below
        // show that Annulla restores the values and not that they were never written.
        EXPECT_EQ(p->opzBulbo.nxb, 40);
        d->btAnnulla->click();
    });
    w->btOpz2->click();
    EXPECT_TRUE(aperto);
    EXPECT_TRUE(p->opzTensioni == prima);
    EXPECT_TRUE(p->opzBulbo == bulboPrima);
    EXPECT_TRUE(principale.messages.empty());
    EXPECT_EQ(w->M.PoligonoTensioni.GetCount(), 13 + 2);

    // Accetta with the step typed and not yet left: 7 points from 1 to 4 m.
    QuandoAperto([&] {
        auto* d = Aperto<TfrmOpzBulboTens>();
        ASSERT_NE(d, nullptr);
        Scrivi(d->QzEdit15, "0.5", false);
        d->btAccetta->click();
    });
    w->btOpz2->click();
    EXPECT_EQ(p->opzTensioni.passo, 0.5);
    ASSERT_EQ(principale.messages.size(), 1u);
    // The one message carries the data-change bit in wParam.
    EXPECT_EQ(principale.messages[0].wParam, MsgBit(MSG_DATACNG));
    const cPoligono& d = w->M.PoligonoTensioni;
    ASSERT_EQ(d.GetCount(), 7 + 2);
    EXPECT_DOUBLE_EQ(d.GetVertex(2)->y, -4.0);
    EXPECT_DOUBLE_EQ(d.LastVertex().y, -1.0);
    // The second profile is recomputed with the same number of points.
    EXPECT_EQ(w->M.PoligonoTensioni0.GetCount(), 7 + 2);

    // Accetta without a change: nothing sent, nothing recomputed.
    w->M.PoligonoTensioni.Clear();
    QuandoAperto([&] { Aperto<TfrmOpzBulboTens>()->btAccetta->click(); });
    w->btOpz2->click();
    EXPECT_EQ(principale.messages.size(), 1u);
    EXPECT_TRUE(w->M.PoligonoTensioni.IsEmpty());

    // A new assigned depth moves the bottom: 1 to 3 m.
    QuandoAperto([&] {
        auto* d = Aperto<TfrmOpzBulboTens>();
        Scrivi(d->QzEdit6, "2");
        d->btAccetta->click();
    });
    w->btOpz2->click();
    EXPECT_NEAR(StatoTensioniCorrente().LimitiVistaTensioni[2].y, 3.0, 1e-6);
    ASSERT_EQ(w->M.PoligonoTensioni.GetCount(), 5 + 2);
    EXPECT_EQ(principale.messages.size(), 2u);
}

// The bulb computation is replaced by a counter, so only the calls are counted and no bulb is
// built. View 15 is a bulb view.
TEST_F(OpzioniTensioniTest, OpzioniVisteRecomputesTheBulbWhenItsGridChanges) {
    RegistraOpzioniTensioni();
    int bulbi = 0;
    Pittori().calcolaBulbo = [&](ModelloGrafica&) { ++bulbi; };
    auto p = Caricato();
    p->opzTensioni.modoEstensioneZ = 0;
    TfrmGrafica* w = Finestra(*p, 15);
    Area(1.0, 4.0);
    DataChangedRecorder principale;
    const struct {
        // A pointer to member lets each case pick the edit to fill on the dialog that exists only
        // while the callback runs.
        TQzEdit* TfrmOpzBulboTens::*edit;
        const char* testo;
        int bulbi;
    } casi[] = {
        {&TfrmOpzBulboTens::QzEdit17, "200", 0},  // the diagram scale: not the bulb
        {&TfrmOpzBulboTens::QzEdit19, "40", 1},
        {&TfrmOpzBulboTens::QzEdit21, "6", 2},
        {&TfrmOpzBulboTens::QzEdit16, "5", 3},
    };
    // The bulb counts are cumulative. The scale edit leaves the bulb alone, yet each of the four
    // Accetta clicks still sends a data change, which gives the four messages checked at the end.
    for (const auto& k : casi) {
        QuandoAperto([&] {
            auto* d = Aperto<TfrmOpzBulboTens>();
            ASSERT_NE(d, nullptr);
            Scrivi(d->*k.edit, k.testo);
            d->btAccetta->click();
        });
        w->btOpz2->click();
        EXPECT_EQ(bulbi, k.bulbi) << k.testo;
    }
    EXPECT_EQ(p->opzBulbo.nxb, 40);
    EXPECT_EQ(p->opzBulbo.ncliv, 6);
    EXPECT_EQ(principale.messages.size(), 4u);
}

TEST_F(OpzioniTensioniTest, OpzioniVisualizzazioneOfTheStratigraphyOpensTheOptions) {
    RegistraOpzioniTensioni();
    // The pile mode makes the pile-level check visible. quotaStrati starts at 1, so clicking
    // QzCheck2 and then Ok must leave 0.
    auto p = Nuovo(MODO_PALO);
    p->opzGrafica.quotaStrati = 1;
    TfrmGrafica* w = Finestra(*p, 1);
    bool aperto = false;
    QuandoAperto([&] {
        auto* d = Aperto<TfrmOpzioniProf>();
        ASSERT_NE(d, nullptr);
        aperto = true;
        EXPECT_TRUE(d->QzCheck1->isVisible());
        d->QzCheck2->click();
        d->btOk->click();
    });
    w->btOpz->click();
    EXPECT_TRUE(aperto);
    EXPECT_EQ(p->opzGrafica.quotaStrati, 0);
}

// The list belongs to the graphics window and opens centred on it, also
// when that window is a child of the main window's area.
TEST_F(OpzioniTensioniTest, ElencoValoriOpensCentredOnTheGraphicsWindow) {
    RegistraVisteTensioni();
    RegistraPuntiTensione();
    // The placement hook must be installed before the list opens for the centring to happen.
    InstallaPosizionamentoFinestre();
    auto p = Caricato();
    QWidget principale;
    QMdiSubWindow* sub = nullptr;
    // The subwindow sits inside an area that is itself offset inside principale. The expected
    // centre is therefore taken from the subwindow's global position, not from the window's own
    // geometry.
    TfrmGrafica* w = GraficaInArea(*p, principale, QRect(20, 30, 760, 540), QRect(0, 40, 760, 500),
                                   QRect(150, 20, 560, 420), sub);
    w->AggiornaPulsanti();
    ASSERT_TRUE(w->sbTensTabella->isEnabled());
    w->sbTensTabella->click();
    QApplication::processEvents();
    TfrmPuntiTensione* f = FinestraPuntiTensione();
    ASSERT_NE(f, nullptr);
    // The list is a top-level window that the graphics window owns, not a widget laid out inside
    // it.
    EXPECT_EQ(f->parentWidget(), w);
    EXPECT_TRUE(f->isWindow());
    const QRect grafica(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    // A 2-pixel Manhattan tolerance absorbs rounding in the centring.
    EXPECT_LE((f->frameGeometry().center() - grafica.center()).manhattanLength(), 2)
        << f->frameGeometry().center().x() << "," << f->frameGeometry().center().y() << " vs "
        << grafica.center().x() << "," << grafica.center().y();
    f->close();
    // Cleared before principale, and the graphics window with it, is destroyed at the end of the
    // test.
    RegistraFinestra(Finestra::Grafica, nullptr);
}

// The list and the stress read-out both belong to the graphics window: the
// one opened second goes beside the first instead of over it, whichever
// opens first, and each title bar has room for its whole caption.
TEST_F(OpzioniTensioniTest, PointsListAndReadOutOpenSideBySideWithTheirCaptionsWhole) {
    RegistraVisteTensioni();
    RegistraPuntiTensione();
    RegistraLetturaTensioni();
    InstallaPosizionamentoFinestre();
    auto p = Caricato();
    // The graphics window off the middle of the (offscreen, 800 x 600)
    // screen: there is room beside the first window on its left.
    QWidget principale;
    QMdiSubWindow* sub = nullptr;
    // The subwindow spans x 240 to 800 and reaches the right edge of the screen, so the only room
    // for the second window is on the left.
    TfrmGrafica* w = GraficaInArea(*p, principale, QRect(0, 0, 800, 600), QRect(0, 0, 800, 600),
                                   QRect(240, 100, 560, 400), sub);
    const QRect grafica(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    // Each order runs with fresh windows: the windows are closed and the deferred deletes flushed
    // at the end of each round.
    for (bool elencoPrima : {true, false}) {
        SCOPED_TRACE(elencoPrima ? "list first" : "read-out first");
        // The painters are called directly, as the window's commands would call them, so the
        // opening order can be chosen freely.
        auto elenco = [&] { Pittori().puntiTensione(w->M, 1); };
        auto lettura = [&] { Pittori().letturaTensioni(w->M, 1, cPointR(4.5, -2)); };
        if (elencoPrima) {
            elenco();
            lettura();
        } else {
            lettura();
            elenco();
        }
        QApplication::processEvents();
        QWidget* a = FinestraPuntiTensione();
        QWidget* b = FinestraVisValue();
        ASSERT_TRUE(a && b);
        ASSERT_TRUE(a->isVisible() && b->isVisible());
        EXPECT_FALSE(a->frameGeometry().intersects(b->frameGeometry()))
            << a->frameGeometry().x() << "," << a->frameGeometry().y() << " " << a->width() << "x" << a->height()
            << " / " << b->frameGeometry().x() << "," << b->frameGeometry().y() << " " << b->width() << "x"
            << b->height();
        // The first keeps the centre of the graphics window; the second is
        // beside it, on the same level.
        QWidget* primo = elencoPrima ? a : b;
        QWidget* secondo = elencoPrima ? b : a;
        EXPECT_LE((primo->frameGeometry().center() - grafica.center()).manhattanLength(), 2);
        // Only the vertical centre is checked for the second window, since its horizontal place
        // depends on the side that has room.
        EXPECT_LE(std::abs(secondo->frameGeometry().center().y() - grafica.center().y()), 2);
        for (QWidget* f : {a, b}) {
            EXPECT_FALSE(f->windowTitle().isEmpty());
            // A window narrower than the space its caption needs would cut the caption in the
            // title bar.
            EXPECT_GE(f->width(), LarghezzaPerTitolo(f->windowTitle())) << f->windowTitle().toStdString();
        }
        EXPECT_EQ(b->windowTitle(), "Tensioni verticali");
        ChiudiFinestreCollegate();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RegistraFinestra(Finestra::Grafica, nullptr);
}

// Every command that shows another view closes the list, the read-out and
// the combination details, which show the view left behind; "Sezione" keeps
// them and refills the list for the other direction.
TEST_F(OpzioniTensioniTest, ViewCommandsCloseTheStressSideWindowsAndSectionKeepsThem) {
    // Each round gets its own window from Finestra, which deletes the previous one, and re-opens
    // all three side windows before running the command.
    RegistraVisteTensioni();
    RegistraPuntiTensione();
    RegistraLetturaTensioni();
    auto p = Caricato();
    const struct {
        const char* nome;
        void (TfrmGrafica::*comando)();
        bool chiude;
    } casi[] = {
        {"Pianta", &TfrmGrafica::sbPiantaSupClick, true},
        {"Stratigrafia", &TfrmGrafica::sbSezioneSupClick, true},
        {"Cuneo", &TfrmGrafica::sbCuneoRotturaClick, true},
        {"Solido pressioni", &TfrmGrafica::sbSolidoPressClick, true},
        {"Tensioni verticali", &TfrmGrafica::sbTensVertClick, true},
        {"Tensioni orizzontali", &TfrmGrafica::sbTensOrizClick, true},
        {"Bulbo", &TfrmGrafica::sbBulboClick, true},
        {"Cedimenti", &TfrmGrafica::sbCedimentiClick, true},
        {"Abachi", &TfrmGrafica::sbAbachiClick, true},
        {"Scorri abachi", &TfrmGrafica::sbScorriAbachiClick, true},
        {"Sezione", &TfrmGrafica::sbTensSezXClick, false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        TfrmGrafica* w = Finestra(*p, 11);
        RegistraFinestra(Finestra::Grafica, w);
        Area(0.5, 3.5);
        ComputeDiagrammaTensioni(w->M);
        w->show();
        Pittori().puntiTensione(w->M, 1);
        Pittori().letturaTensioni(w->M, 1, cPointR(4.5, -2));
        // Its constructor sets frmDettagliCombinazione, which the checks below read back.
        new TfrmDettagliCombinazione(w, *p, 0, 0, 0);
        ASSERT_TRUE(FinestraPuntiTensione() && FinestraVisValue() && frmDettagliCombinazione);
        (w->*k.comando)();
        // The closes go through deferred deletion, so the pointers become null only after this
        // flush.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FinestraPuntiTensione() == nullptr, k.chiude);
        EXPECT_EQ(FinestraVisValue() == nullptr, k.chiude);
        EXPECT_EQ(frmDettagliCombinazione == nullptr, k.chiude);
        if (!k.chiude) {
            // "Sezione" turns view 11 into view 12, and the refilled list takes the new view.
            EXPECT_EQ(w->M.Vista(), 12);
            EXPECT_EQ(FinestraPuntiTensione()->vista, 12);
        }
        ChiudiFinestreCollegate();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegistraFinestra(Finestra::Grafica, nullptr);
    }
}

TEST_F(OpzioniTensioniTest, ElencoValoriListsTheProfileAndFollowsTheView) {
    RegistraVisteTensioni();
    RegistraPuntiTensione();
    auto p = Caricato();
    TfrmGrafica* w = Finestra(*p, 11);
    Area(0.5, 3.5);
    ComputeDiagrammaTensioni(w->M);
    const cPoligono d = w->M.PoligonoTensioni;
    // The depth runs 0.5 to 3.5 in steps of 0.25: 13 points plus 2 vertices.
    ASSERT_EQ(d.GetCount(), 15);
    ASSERT_TRUE(w->sbTensTabella->isEnabled());
    w->sbTensTabella->click();
    TfrmPuntiTensione* f = FinestraPuntiTensione();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle().toStdString(), "Punti tensione X=4.50  Y=7.25");
    QzGrid* g = f->QzGrid1;
    ASSERT_EQ(g->DataRowCount(), 13);
    EXPECT_EQ(g->Column(1).header, "n\u00B0");
    EXPECT_EQ(g->Column(2).header, "Z ");
    EXPECT_EQ(g->Column(3).header, "P ");
    EXPECT_EQ(g->Column(3).unit, PRESS1);
    for (int r = 1; r <= 13; ++r) {
        EXPECT_EQ(Cella(g, 1, r), QString::number(r));
        // Row r is at depth 0.25 + 0.25 r, so row 1 is 0.50 and row 13 is 3.50. Its stress comes
        // from vertex 15 - r (row 1 from vertex 14, row 13 from vertex 2), divided by 10000 and
        // shown with 4 decimals.
        EXPECT_EQ(Cella(g, 2, r), QString::number(0.25 + 0.25 * r, 'f', 2)) << r;
        EXPECT_EQ(Cella(g, 3, r), QString::number(d.GetVertex(15 - r)->x / 10000, 'f', 4)) << r;
    }
    EXPECT_NE(Cella(g, 3, 1), Cella(g, 3, 13));
    SalvaImmagine(f, "punti_tensione.png");

    // A second press shows the same window; a refill follows the view.
    w->sbTensTabella->click();
    // A second press reuses the open list instead of making another.
    EXPECT_EQ(FinestraPuntiTensione(), f);
    // View 13 runs along x from 0 to 12: 12 / 0.25 + 1 = 49 rows. The title gives the section's y
    // and its top depth.
    w->M.Zoom.Vista = 13;
    ComputeDiagrammaTensioni(w->M);
    Pittori().puntiTensione(w->M, 2);
    EXPECT_EQ(f->windowTitle().toStdString(), "Punti tensione Y=7.25  Z=0.50");
    EXPECT_EQ(g->Column(2).header, "X ");
    ASSERT_EQ(g->DataRowCount(), 49);
    EXPECT_EQ(Cella(g, 2, 1), "0.00");
    EXPECT_EQ(Cella(g, 2, 49), "12.00");
    w->M.Zoom.Vista = 14;
    Pittori().puntiTensione(w->M, 2);
    EXPECT_EQ(f->windowTitle().toStdString(), "Punti tensione X=4.50  Z=0.50");
    EXPECT_EQ(g->Column(2).header, "Y ");
    // Too short a profile lists nothing.
    cPoligono corto;
    corto.AddVertex(cPointR(0, 0));
    corto.AddVertex(cPointR(1, 0));
    f->SetPoligono(corto, 13);
    EXPECT_EQ(g->DataRowCount(), 0);
    // A change of view closes it with the other side windows.
    w->sbTensOrizClick();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FinestraPuntiTensione(), nullptr);
}

// "Elenco valori" of a profile holding stresses that are not finite: those
// rows read "--", the others keep their numbers and every depth.
TEST_F(OpzioniTensioniTest, ElencoValoriShowsDashesForAStressThatIsNotFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    RegistraVisteTensioni();
    RegistraPuntiTensione();
    auto p = Caricato();
    TfrmGrafica* w = Finestra(*p, 11);
    Area(0.5, 3.5);
    ComputeDiagrammaTensioni(w->M);
    cPoligono& d = w->M.PoligonoTensioni;
    ASSERT_EQ(d.GetCount(), 15);
    // With row r read from vertex 15 - r, the planted values land in rows 1, 7 and 13, the first,
    // middle and last rows.
    d.GetVertex(14)->x = nan;   // row 1
    d.GetVertex(8)->x = inf;    // row 7
    d.GetVertex(2)->x = -inf;   // row 13
    w->sbTensTabella->click();
    TfrmPuntiTensione* f = FinestraPuntiTensione();
    ASSERT_NE(f, nullptr);
    QzGrid* g = f->QzGrid1;
    ASSERT_EQ(g->DataRowCount(), 13);
    for (int r = 1; r <= 13; ++r) {
        EXPECT_EQ(Cella(g, 2, r), QString::number(0.25 + 0.25 * r, 'f', 2)) << r;
        const bool assente = r == 1 || r == 7 || r == 13;
        EXPECT_EQ(Cella(g, 3, r), assente ? QString("--") : QString::number(d.GetVertex(15 - r)->x / 10000, 'f', 4))
            << r;
    }
    f->close();
}

TEST_F(OpzioniTensioniTest, StressViewsFollowTheCombinationAndShowTheirMenuAndColourOptions) {
    // The two computations are replaced by counters that are compared cumulatively, case by case.
    int profili = 0, bulbi = 0;
    Pittori().calcolaTensioni = [&](ModelloGrafica&) { ++profili; };
    Pittori().calcolaBulbo = [&](ModelloGrafica&) { ++bulbi; };
    auto p = Caricato();
    TfrmGrafica* w = Finestra(*p, 11);
    // A new combination recomputes what the view shows, once the point is picked.
    const struct {
        int vista, fase, profili, bulbi;
    } casi[] = {{11, 1, 1, 0}, {14, 1, 2, 0}, {15, 1, 2, 1}, {16, 0, 2, 1}, {16, 1, 2, 2}, {1, 1, 2, 2}};
    for (const auto& k : casi) {
        w->M.Zoom.Vista = k.vista;
        StatoVista().FaseSezione = k.fase;
        w->AggiornaCombinazione();
        EXPECT_EQ(profili, k.profili) << k.vista;
        EXPECT_EQ(bulbi, k.bulbi) << k.vista;
    }
    // The grid overlays of the bulb views.
    for (int v : {11, 15, 16}) {
        w->M.Zoom.Vista = v;
        w->PreparaPopup();
        // The element and node overlays appear only in views 15 and up.
        EXPECT_EQ(w->DisegnaElemento->isVisible(), v >= 15) << v;
        EXPECT_EQ(w->DisegnaNodo->isVisible(), v >= 15) << v;
    }
    EXPECT_EQ(w->DisegnaElemento->text(), "Disegna elemento");
    EXPECT_EQ(w->DisegnaNodo->text(), "Disegna nodo");
    // The two overlays exclude each other: turning on the node clears the element, and triggering
    // the element then only turns it off.
    w->DisegnaElemento->trigger();
    EXPECT_EQ(w->M.DisegnaElemento, 1);
    EXPECT_EQ(w->M.DisegnaNodo, 0);
    w->DisegnaNodo->trigger();
    w->DisegnaElemento->trigger();
    EXPECT_EQ(w->M.DisegnaElemento, 0);
    EXPECT_EQ(w->M.DisegnaNodo, 1);
    // PreparaPopup sets the checked state of the menu items from the model's fields.
    w->PreparaPopup();
    EXPECT_TRUE(w->DisegnaNodo->isChecked());
    // "Opzioni visualizzazione" of the diagram views: the diagram colours.
    for (int v : {11, 14}) {
        w->M.Zoom.Vista = v;
        bool aperto = false;
        QuandoAperto([&] {
            auto* d = Aperto<TfrmColorDiaSup>();
            ASSERT_NE(d, nullptr);
            aperto = true;
            d->btAnnulla->click();
        });
        w->btOpz->click();
        EXPECT_TRUE(aperto) << v;
    }
}
