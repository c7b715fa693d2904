// The pile toolbar and the popup menu of a pile project: every button shown
// once and whole, each view button pressed only while its view is shown, the
// title of each view, and "Scala logaritmica" with its check mark where the
// pile options apply.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/Commands.h"
#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"
#include "support/ResultProjects.h"

using namespace grafica;

namespace {

// Fixture that owns one graphics window at a time. Assigning a new window to w_ in Finestra
// destroys the previous one, so a pointer returned earlier must not be used after the next call.
class BarraPaloTest : public GraficaTest {
protected:
    // The window is released first and deferred deletions are flushed, so objects it queued for
    // deleteLater are gone before the "Scala logaritmica" command is unregistered and the base
    // fixture tears down.
    void TearDown() override {
        w_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Comandi().Rimuovi("Scala logaritmica");
        GraficaTest::TearDown();
    }
    // The window is shown at the requested size and pending events are processed so layout has
    // settled before a test reads widths, positions or check states. The returned pointer stays
    // valid only until the next call or TearDown.
    TfrmGrafica* Finestra(Progetto& p, QSize dimensioni = QSize(900, 600)) {
        w_ = std::make_unique<TfrmGrafica>(p);
        w_->resize(dimensioni);
        w_->show();
        QApplication::processEvents();
        return w_.get();
    }
    std::unique_ptr<TfrmGrafica> w_;
};

// Returns the tool buttons behind the toolbar's actions, in action order. Actions whose widget is
// not a QToolButton are skipped.
std::vector<QToolButton*> Bottoni(QToolBar* bar) {
    std::vector<QToolButton*> v;
    for (QAction* a : bar->actions())
        if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a))) v.push_back(b);
    return v;
}

// Runs at two window sizes and in two views: the view as opened and the pile stratigraphy view.
// Among visible buttons no text may repeat, each must be at least as wide as its size hint, and
// each must lie fully inside the window.
TEST_F(BarraPaloTest, EveryButtonShownOnceAndWhole) {
    auto p = ProgettoPaloRisultati(false);
    for (const QSize s : {QSize(900, 600), QSize(1400, 900)}) {
        TfrmGrafica* w = Finestra(*p, s);
        // The empty lambda leaves the view as it opened. The second lambda switches to
        // stratigraphy. Both capture the window pointer that belongs to the current size.
        for (auto vista : {std::function<void()>([] {}), std::function<void()>([w] { w->sbStratigrafiaPali->click(); })}) {
            vista();
            QApplication::processEvents();
            QSet<QString> testi;
            for (QToolButton* b : Bottoni(w->TBPalo)) {
                // Hidden buttons take no room and show no text, so they are left out of both
                // checks.
                if (!b->isVisible()) continue;
                const std::string nome = b->objectName().toStdString();
                EXPECT_FALSE(testi.contains(b->text())) << nome << " repeats \"" << b->text().toStdString() << "\"";
                testi.insert(b->text());
                // Whole: as wide as its text asks, and inside the window.
                EXPECT_GE(b->width(), b->sizeHint().width()) << nome;
                // mapTo turns the button's origin into window coordinates, so its rectangle can be
                // compared with the window's own rect.
                const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
                EXPECT_TRUE(w->rect().contains(r)) << nome;
            }
        }
    }
    // The second "Armatura palo" says what it chooses; its hint keeps the name.
    EXPECT_EQ(w_->sbdiaarm->text(), "Scelta diagrammi");
    EXPECT_TRUE(w_->sbdiaarm->toolTip().startsWith("Armatura palo"));
    EXPECT_EQ(w_->btpaliarm->text(), "Armatura palo");
}

// Steps run in order on one window. After each step exactly the button in premuto is checked among
// the four view buttons, with none checked when it is null, and the title matches. Later steps
// depend on earlier ones: they return to a view already seen and keep the view across a data
// change.
TEST_F(BarraPaloTest, ViewButtonsPressedOnlyWhileTheirViewIsShownWithTheirTitles) {
    auto p = ProgettoPaloRisultati(false);
    TfrmGrafica* w = Finestra(*p);
    struct Caso {
        const char* nome;
        std::function<void()> comando;
        QToolButton* premuto;  // null: none of the four
        std::string titolo;
    };
    const std::vector<Caso> casi = {
        {"limit diagrams", [w] { w->btpalilim->click(); }, w->btpalilim, "Sollecitazioni limiti pali"},
        {"vertical pressure", [w] { w->btpalipv->click(); }, w->btpalipv, "Pressione verticale"},
        {"pile section", [w] { w->sbSezionePali->click(); }, nullptr,
         "Stratigrafia - sezione X-X [x = 2.00 m; y = 3.00 m]"},
        {"service diagrams", [w] { w->btpalies->click(); }, w->btpalies, "Sollecitazioni esercizio pali"},
        {"vertical pressure again", [w] { w->btpalipv->click(); }, w->btpalipv, "Pressione verticale"},
        {"pile plan", [w] { w->sbStratigrafiaPali->click(); }, nullptr, "Stratigrafia"},
        {"sheet view", [w] {
             // No button is clicked here. The view number and title are set directly, so btpaliarm
             // can only end up checked if AggiornaPulsanti works out the pressed button from this
             // state.
             w->M.Zoom.Vista = 24;
             w->setWindowTitle("Armature pali");
             w->AggiornaPulsanti();
         }, w->btpaliarm, "Armature pali"},
        {"data change keeps the view", [w] { w->ResetAfterDataChange(); }, w->btpaliarm, "Armature pali"},
        {"pile section again", [w] { w->sbSezionePali->click(); }, nullptr,
         "Stratigrafia - sezione X-X [x = 2.00 m; y = 3.00 m]"},
    };
    // SCOPED_TRACE tags every failure with the step name. processEvents lets queued updates reach
    // the buttons and title before they are checked.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        c.comando();
        QApplication::processEvents();
        for (QToolButton* b : {w->btpalilim, w->btpalies, w->btpalipv, w->btpaliarm})
            EXPECT_EQ(b->isChecked(), b == c.premuto) << b->objectName().toStdString();
        EXPECT_EQ(w->windowTitle().toStdString(), c.titolo);
    }
}

// A counting handler is registered under "Scala logaritmica" and removed again in TearDown. Each
// trigger must flip the project's flag between 0 and 1 and call the command exactly once.
TEST_F(BarraPaloTest, ScalaLogaritmicaTogglesThePileFlagWithACheckMark) {
    int richieste = 0;
    Comandi().Registra("Scala logaritmica", [&](QWidget*) { ++richieste; });
    auto p = ProgettoPaloRisultati(false);
    p->opzDiagrammiPalo.scalaLogaritmica = 0;
    TfrmGrafica* w = Finestra(*p);
    // Each of these view numbers must show the item once PreparaPopup has run.
    for (int vista : {1, 20, 21, 24, 25}) {
        w->M.Zoom.Vista = vista;
        w->PreparaPopup();
        EXPECT_TRUE(w->ScalaLogaritmica->isVisible()) << vista;
    }
    // The check state is read only after PreparaPopup, which copies it from the project flag. The
    // same call is repeated after each trigger and after the flag is set directly.
    w->PreparaPopup();
    EXPECT_TRUE(w->ScalaLogaritmica->isCheckable());
    EXPECT_FALSE(w->ScalaLogaritmica->isChecked());
    w->ScalaLogaritmica->trigger();
    EXPECT_EQ(p->opzDiagrammiPalo.scalaLogaritmica, 1);
    EXPECT_EQ(richieste, 1);  // the open chart redraws
    w->PreparaPopup();
    EXPECT_TRUE(w->ScalaLogaritmica->isChecked());
    w->ScalaLogaritmica->trigger();
    EXPECT_EQ(p->opzDiagrammiPalo.scalaLogaritmica, 0);
    EXPECT_EQ(richieste, 2);
    // A flag set in the project shows checked when the menu opens.
    p->opzDiagrammiPalo.scalaLogaritmica = 1;
    w->PreparaPopup();
    EXPECT_TRUE(w->ScalaLogaritmica->isChecked());

    // Shallow foundations and the embankment have no pile diagrams.
    for (int modo : {MODO_SUPERFICIALI, MODO_RILEVATO}) {
        // Finestra replaces w_, so the pile window w is destroyed at this point and must not be
        // touched again.
        auto q = Nuovo(modo, 3);
        TfrmGrafica* g = Finestra(*q);
        g->PreparaPopup();
        EXPECT_FALSE(g->ScalaLogaritmica->isVisible()) << modo;
    }
}

}  // namespace
