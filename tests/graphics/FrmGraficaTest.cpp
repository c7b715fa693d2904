// The graphics window opened from the command table on a small project:
// its toolbar commands, its reset after a data change, and the views and the
// dialogs rendered to images to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>

#include "GraficaFixture.h"
#include "controls/Commands.h"
#include "controls/OpenWindows.h"
#include "graphics/CombinationDetails.h"
#include "graphics/ComandiGrafica.h"
#include "graphics/ComposerDialogs.h"
#include "graphics/ComposerList.h"
#include "graphics/DrawingOptionDialogs.h"
#include "graphics/FrmGrafica.h"
#include "graphics/Impaginatore.h"
#include "platform/WindowPlacement.h"
#include "support/TestImages.h"
#include "support/qt/GridCells.h"

namespace fs = std::filesystem;
using namespace grafica;

namespace {
// Each test runs on a fresh shallow-foundation project with three combinations and the footings of
// TrePlinti, set as the current project; the project that was current is kept aside and restored
// afterwards.
class FrmGraficaTest : public GraficaTest {
protected:
    void SetUp() override {
        GraficaTest::SetUp();
        // The current project is moved into saved_ before being replaced, so TearDown can move it
        // back whole.
        saved_.emplace(std::move(ProgettoCorrente()));
        ProgettoCorrente() = std::move(*Nuovo(MODO_SUPERFICIALI, 3));
        TrePlinti(ProgettoCorrente());
    }
    void TearDown() override {
        // The window and its deferred deletion go first, so it is gone before the 'Grafica'
        // command is removed and the saved project replaces the one it was opened on.
        ChiudiFinestra(Finestra::Grafica);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Comandi().Rimuovi("Grafica");
        ProgettoCorrente() = std::move(*saved_);
        GraficaTest::TearDown();
    }
    TfrmGrafica* Apri() {
        // Registers the graphics commands on each open, since TearDown removes 'Grafica'.
        RegistraComandiGrafica();
        EXPECT_TRUE(EseguiComando("Grafica"));
        // Null if no window is registered as the graphics one or it is not a TfrmGrafica; the
        // EXPECT reports it and callers ASSERT on the result.
        auto* w = qobject_cast<TfrmGrafica*>(FinestraAperta(Finestra::Grafica));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // The window on a project marked analysed: the combination panel answers.
    TfrmGrafica* ApriAnalizzata() {
        TfrmGrafica* w = Apri();
        if (!w) return nullptr;
        // Set after the window opens; the reset makes the window reread the project and
        // AggiornaPulsanti refreshes the buttons, so the combination panel is enabled.
        ProgettoCorrente().datiProgetto.analisiEseguita = 1;
        ResetGraficaSeAperta();
        w->AggiornaPulsanti();
        return w;
    }
    // Images go under CartellaImmagini, named by the caller.
    static fs::path Uscita(const std::string& nome) {
        fs::path dir = CartellaImmagini();
        return dir / nome;
    }
    static QImage Salva(QWidget* w, const std::string& nome) {
        // Shown and given an event pass so layout and painting happen before the grab; the image
        // is both saved and returned for pixel checks.
        w->show();
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        EXPECT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromStdString(Uscita(nome).string())));
        return img;
    }

private:
    std::optional<Progetto> saved_;
};

// Pixels of the drawing area that are not the white background.
int PixelDisegnati(const QImage& img, int w, int h) {
    // Samples every second pixel in each direction from the top-left corner, so a 900 x 600 area
    // yields at most 450 x 300 = 135000 samples.
    int n = 0;
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2)
            if (img.pixelColor(x, y) != QColor(Qt::white)) ++n;
    return n;
}
}  // namespace

TEST_F(FrmGraficaTest, OpensOnceFromTheCommandWithThePlanAndItsButtons) {
    TfrmGrafica* w = Apri();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Geometria - vista pianta");
    EXPECT_EQ(w->M.Vista(), 0);
    EXPECT_TRUE(w->TBRight->isVisibleTo(w));
    EXPECT_FALSE(w->TBPalo->isVisibleTo(w));
    EXPECT_TRUE(w->sbPiantaSup->isChecked());
    EXPECT_FALSE(w->sbSolidoPress->isEnabled());  // no results
    EXPECT_EQ(w->PC->text(), "");
    EXPECT_FALSE(w->sbpuntis->isVisibleTo(w));
    EXPECT_EQ(w->sbTensVert->toolTip(), "Tensioni verticali");
    // A second "Grafica" brings the same window forward.
    EXPECT_TRUE(EseguiComando("Grafica"));
    EXPECT_EQ(FinestraAperta(Finestra::Grafica), w);
}

// In the main window's area: maximised, its menu button shows the program's
// icon; restored and moved off the middle of the main window, the dialogs
// it owns open centred on it.
TEST_F(FrmGraficaTest, ChildOfTheAreaShowsTheProgramIconAndCentresItsDialogs) {
    InstallaPosizionamentoFinestre();
    const QIcon primaIcona = QApplication::windowIcon();
    QPixmap pm(16, 16);
    pm.fill(Qt::darkGreen);
    // A plain 16 x 16 icon set as the application's, so the sub-window's icon can be matched to it
    // by cache key; the original is put back at the end.
    QApplication::setWindowIcon(QIcon(pm));
    QWidget principale;
    principale.setGeometry(0, 0, 780, 580);
    auto* area = new QMdiArea(&principale);
    area->setGeometry(0, 30, 780, 550);
    principale.show();
    // With the area set, the graphics window opens inside it as an MDI sub-window, which the
    // parent check below requires.
    SetAreaFigli(area);
    TfrmGrafica* w = Apri();
    ASSERT_NE(w, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    sub->showNormal();
    // Restored and moved to the lower right of the area, away from the main window's middle, so
    // centring on the main window and on the graphics window give different places.
    sub->setGeometry(330, 190, 420, 340);
    QApplication::processEvents();
    // The sub-window's frame in global coordinates, the rectangle the dialogs must centre on.
    const QRect grafica(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    IMPAGINATORE imp;
    FONTVISTE::Voce& e = *ProgettoCorrente().fontViste.Get(0, 0);
    std::vector<std::unique_ptr<QDialog>> dialoghi;
    dialoghi.emplace_back(new TfrmOpzImpaginatore(w, 74, imp));
    dialoghi.emplace_back(new TfrmFont(w, &e.colore2, &e.font2, &e.colore1, &e.font1));
    for (auto& d : dialoghi) {
        d->show();
        QApplication::processEvents();
        // Allows 2 pixels of rounding, summed over x and y.
        EXPECT_LE((d->frameGeometry().center() - grafica.center()).manhattanLength(), 2)
            << d->windowTitle().toStdString() << " " << d->frameGeometry().x() << "," << d->frameGeometry().y() << " "
            << d->width() << "x" << d->height() << " on " << grafica.x() << "," << grafica.y() << " " << grafica.width()
            << "x" << grafica.height();
        d->hide();
    }
    // Dialogs, window, area and icon are undone in that order, leaving no state for the next test.
    dialoghi.clear();
    ChiudiFinestra(Finestra::Grafica);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetAreaFigli(nullptr);
    QApplication::setWindowIcon(primaIcona);
}

TEST_F(FrmGraficaTest, StratigraphyButtonsSwitchSubViewsAndPaint) {
    TfrmGrafica* w = Apri();
    ASSERT_NE(w, nullptr);
    w->resize(900, 600);
    Salva(w, "grafica_vista0_pianta.png");
    // The drawing area: the window less the right toolbar's width and the bottom strip's height,
    // so toolbar pixels are not counted as drawn.
    const int larghezza = w->width() - w->LarghezzaDestra(), altezza = w->height() - w->AltezzaBasso();
    // More than 20 sampled non-white pixels means the plan was drawn.
    EXPECT_GT(PixelDisegnati(w->grab().toImage(), larghezza, altezza), 20);

    w->sbSezioneSup->click();
    EXPECT_EQ(w->M.Vista(), 1);
    EXPECT_EQ(StatoVista().SottoVistaStratigrafia, 1);
    EXPECT_EQ(w->windowTitle(), "Stratigrafia - punti di sondaggio");
    EXPECT_TRUE(w->sbpuntis->isVisibleTo(w));
    EXPECT_TRUE(w->sbpuntis->isChecked());
    Salva(w, "grafica_vista1_sondaggi.png");

    w->sbstrati->click();
    EXPECT_EQ(StatoVista().SottoVistaStratigrafia, 2);
    EXPECT_EQ(w->windowTitle(), "Stratigrafia - colonne stratigrafiche");
    Salva(w, "grafica_vista1_colonne.png");
    EXPECT_GT(PixelDisegnati(w->grab().toImage(), larghezza, altezza), 20);
    // Zoomed out, the soil legends beside the third column show.
    w->M.Zoom.EstensioneX = w->M.Zoom.EstensioneX * 17 / 10;
    w->M.Zoom.EstensioneY = w->M.Zoom.EstensioneY * 17 / 10;
    w->M.Zoom.PanX = -250;
    Salva(w, "grafica_vista1_colonne_zoom.png");

    // Axes turned on before returning to the plan, so the saved plan image shows them.
    StatoVista().AssiVisibili = 1;
    w->sbPiantaSup->click();
    EXPECT_EQ(w->M.Vista(), 0);
    Salva(w, "grafica_vista0_assi.png");
}

TEST_F(FrmGraficaTest, CombinationPanelAndResetAfterADataChange) {
    TfrmGrafica* w = Apri();
    ASSERT_NE(w, nullptr);
    w->sbSezioneSup->click();
    ProgettoCorrente().datiProgetto.analisiEseguita = 1;
    ResetGraficaSeAperta();
    // Three combinations from the fixture; the panel reads the first once analysis is marked done.
    EXPECT_EQ(w->PC->text(), "Comb. n\u00B0 1 / 3");
    EXPECT_EQ(w->M.Vista(), 1);  // the view stays with results
    w->AggiornaPulsanti();
    EXPECT_TRUE(w->btsucc->isEnabled());
    w->btsucc->click();
    EXPECT_EQ(w->PC->text(), "Comb. n\u00B0 2 / 3");
    w->btprec->click();
    // From 2, two steps back go to 1 and then wrap to the last, 3.
    w->btprec->click();
    EXPECT_EQ(w->PC->text(), "Comb. n\u00B0 3 / 3");

    ProgettoCorrente().datiProgetto.analisiEseguita = 0;
    ResetGraficaSeAperta();
    // Without results the panel text drops to '---'.
    EXPECT_EQ(w->PC->text(), "---");
    EXPECT_EQ(w->M.Vista(), 0);  // back to the start view

    // The side windows close with the window, in the order they registered.
    std::vector<int> chiuse;
    // The callbacks capture nothing, so they reach the test's vector through this static pointer.
    static std::vector<int>* registro = nullptr;
    registro = &chiuse;
    RegistraFinestraCollegata([] { registro->push_back(1); });
    RegistraFinestraCollegata([] { registro->push_back(2); });
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FinestraAperta(Finestra::Grafica), nullptr);
    EXPECT_EQ(chiuse, (std::vector<int>{1, 2}));
    ResetGraficaSeAperta();  // nothing left to reset
}

// The combination panel's click shows the details of the combination; the
// details minimised come back, raised, at the next click, as every window
// a command shows again.
TEST_F(FrmGraficaTest, CombinationDetailsComeBackFromMinimisedAtTheNextClick) {
    TfrmGrafica* w = ApriAnalizzata();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->PC->isEnabled());
    w->PCClick();
    TfrmDettagliCombinazione* d = frmDettagliCombinazione;
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    // Minimised by hand; the next panel click must restore and raise the same window, now showing
    // combination 2.
    d->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(d->isMinimized());
    w->btsucc->click();
    w->PCClick();
    QApplication::processEvents();
    // No new window is made: the global still points at the one that was minimised.
    EXPECT_EQ(frmDettagliCombinazione, d);
    EXPECT_FALSE(d->isMinimized());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Dettagli combinazione n\u00B0 2");
    d->close();
}

// The details open above the envelope button, kept whole on the screen when
// the graphics window stands low or far right.
TEST_F(FrmGraficaTest, CombinationDetailsOpenWholeOnTheScreen) {
    TfrmGrafica* w = ApriAnalizzata();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->PC->isEnabled());
    QWidget* finestra = w->window();
    const QRect schermo = finestra->screen()->availableGeometry();
    // Top left, then 200 x 60 in from the bottom right of the available area.
    for (const QPoint angolo : {QPoint(schermo.left() + 10, schermo.top() + 10),
                                QPoint(schermo.right() - 200, schermo.bottom() - 60)}) {
        finestra->move(angolo);
        QApplication::processEvents();
        w->PCClick();
        TfrmDettagliCombinazione* d = frmDettagliCombinazione;
        ASSERT_NE(d, nullptr);
        // The whole frame, title bar included, must lie within the screen's available geometry.
        EXPECT_TRUE(schermo.contains(d->frameGeometry())) << d->frameGeometry().x() << "," << d->frameGeometry().y();
        d->close();
        QApplication::processEvents();
    }
}

TEST_F(FrmGraficaTest, PileProjectShowsThePileToolbar) {
    // Replaces the fixture's project with a pile project before the window opens, so it starts on
    // the pile toolbar and section view.
    ProgettoCorrente() = std::move(*Nuovo(MODO_PALO));
    TfrmGrafica* w = Apri();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->TBRight->isVisibleTo(w));
    EXPECT_TRUE(w->TBPalo->isVisibleTo(w));
    EXPECT_TRUE(w->sbSezionePali->isChecked());
    EXPECT_EQ(StatoVista().SezionePaloAttiva, 1);
    w->sbStratigrafiaPali->click();
    // The pile stratigraphy starts on sub-view 0; the survey-points button moves it to 1.
    EXPECT_EQ(StatoVista().SottoVistaStratigrafia, 0);
    EXPECT_TRUE(w->sbpuntispalo->isVisibleTo(w));
    w->sbpuntispalo->click();
    EXPECT_EQ(StatoVista().SottoVistaStratigrafia, 1);
    Salva(w, "grafica_palo_sondaggi.png");

    // "Scala logaritmica" of the popup menu toggles the load axis the
    // load-settlement chart opens with, and shows the flag as it stands.
    auto* scala = w->PopupMenu1->findChild<QAction*>("ScalaLogaritmica");
    ASSERT_NE(scala, nullptr);
    Progetto& p = ProgettoCorrente();
    ASSERT_EQ(p.opzDiagrammiPalo.scalaLogaritmica, 0);
    scala->trigger();
    EXPECT_EQ(p.opzDiagrammiPalo.scalaLogaritmica, 1);
    EXPECT_TRUE(scala->isChecked());
    scala->trigger();
    EXPECT_EQ(p.opzDiagrammiPalo.scalaLogaritmica, 0);
    p.opzDiagrammiPalo.scalaLogaritmica = 1;  // set elsewhere
    w->PreparaPopup();  // as before the popup opens
    EXPECT_TRUE(scala->isChecked());
}

TEST_F(FrmGraficaTest, DialogsRendered) {
    Progetto& p = ProgettoCorrente();
    p.opzAbachi.b = 1.5;
    p.opzAbachi.passoB = 0.2;
    p.opzAbachi.intervalliB = 5;
    IMPAGINATORE imp;
    PlacedDrawing d;
    d.view = 0;
    d.page = 0;
    d.box = TQzRect(-400, 1050, 800, -400);
    imp.Add(d);
    d.view = 1;
    // The second placed drawing has view 1 with combination index 1, which the list shows
    // one-based as '(comb 2)'.
    d.combination = 1;
    imp.Add(d);
    // Counts the pages after the drawings are added, before any dialog reads them.
    imp.CountPages();
    // Drawing names by view index: view 0 is PIANTA, view 1 STRATIGRAFIA.
    const std::vector<std::string> nomi = {"PIANTA", "STRATIGRAFIA"};
    {
        TfrmColorDia f(nullptr, p);
        Salva(&f, "dialogo_colordia.png");
        EXPECT_EQ(f.windowTitle(), "Opzioni diagrammi pali");
    }
    {
        TfrmColorDiaSup f(nullptr, p);
        Salva(&f, "dialogo_colordiasup.png");
        EXPECT_EQ(f.windowTitle(), "Opzioni diagrammi");
    }
    {
        FONTVISTE::Voce& e = *p.fontViste.Get(0, 0);
        TfrmFont f(nullptr, &e.colore2, &e.font2, &e.colore1, &e.font1);
        Salva(&f, "dialogo_font.png");
        EXPECT_EQ(f.windowTitle(), "Impostazione Font");
    }
    {
        TfrmCostruzioneAbachi f(nullptr, p);
        Salva(&f, "dialogo_costruzioneabachi.png");
        EXPECT_EQ(f.windowTitle(), "Costruzione abachi fondazione superficiale");
        // The final width the user reads: 1.5 + 5 x 0.2 m.
        EXPECT_EQ(f.lbFinale[0]->text().toStdString(), FormatValue(2.5, LUNG1, 2)) << f.lbFinale[0]->text().toStdString();
    }
    {
        TfrmOpzImpaginatore f(nullptr, 74, imp);
        Salva(&f, "dialogo_opzimpaginatore.png");
        EXPECT_EQ(f.windowTitle(), "Opzioni Impaginatore");
    }
    {
        TfrmScala f(nullptr, 0, 76, imp);
        Salva(&f, "dialogo_scala.png");
        EXPECT_EQ(f.windowTitle(), "Scala disegno");
    }
    {
        // Made on the heap and closed rather than deleted; the posted deletions run at the end of
        // the test.
        auto* f = new TfrmElencoDisegni(nullptr, 0, 77, imp, &nomi);
        Salva(f, "dialogo_elencodisegni.png");
        EXPECT_EQ(f->windowTitle(), "Elenco disegni");
        // One row a placed drawing, named after its view.
        ASSERT_EQ(f->QzGrid1->DataRowCount(), 2);
        EXPECT_EQ(Cella(f->QzGrid1, 2, 1), "PIANTA");
        EXPECT_EQ(Cella(f->QzGrid1, 2, 2), "STRATIGRAFIA (comb 2)");
        f->close();
    }
    {
        // Gives combination 1 a term with coefficient 0.7 for condition 0; index 1 is titled n° 2.
        p.combinazioniCalcolo[1].AddCondizione(0, 0.7);
        auto* f = new TfrmDettagliCombinazione(nullptr, p, 50, 400, 1);
        Salva(f, "dialogo_dettaglicombinazione.png");
        EXPECT_EQ(f->windowTitle(), QString("Dettagli combinazione n° 2"));
        f->close();
    }
    // Runs the deferred deletions the closed windows queued, before the fixture's TearDown.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
