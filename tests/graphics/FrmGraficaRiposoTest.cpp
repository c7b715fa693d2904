// The graphics window at rest: shown at a wide size, at a size narrow enough
// for its toolbars to overflow, and wide again, it settles; then, while
// nothing happens, it posts no layout request and repaints nothing. The
// buttons a view hides stay hidden whatever room the toolbars have.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"

using namespace grafica;

namespace {

// Counts, for the whole application, the layout requests and the repaint
// requests delivered while it is installed.
class ContaRichieste : public QObject {
public:
    ContaRichieste() { qApp->installEventFilter(this); }
    ~ContaRichieste() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest) ++layout;
        if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint) ++disegni;
        return false;
    }
    int layout = 0;
    int disegni = 0;
};

class FrmGraficaRiposoTest : public GraficaTest {
protected:
    void TearDown() override {
        w_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GraficaTest::TearDown();
    }
    TfrmGrafica* Finestra(Progetto& p) {
        w_ = std::make_unique<TfrmGrafica>(p);
        w_->show();
        return w_.get();
    }
    // Lets the posted events run until the window has had time to settle.
    static void Assesta() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QTest::qWait(40);
        }
    }
    std::unique_ptr<TfrmGrafica> w_;
};

struct CasoRiposo {
    const char* nome;
    int modo;
    std::function<void(TfrmGrafica*)> vista;
};

TEST_F(FrmGraficaRiposoTest, SettledWindowPostsNoLayoutRequestWhileIdle) {
    const CasoRiposo casi[] = {
        {"plan", MODO_SUPERFICIALI, [](TfrmGrafica*) {}},
        {"stratigraphy sub-views shown", MODO_SUPERFICIALI, [](TfrmGrafica* w) { w->sbSezioneSup->click(); }},
        {"embankment section", MODO_RILEVATO, [](TfrmGrafica*) {}},
        {"pile section", MODO_PALO, [](TfrmGrafica*) {}},
        {"pile plan sub-views shown", MODO_PALO, [](TfrmGrafica* w) { w->sbStratigrafiaPali->click(); }},
    };
    for (const CasoRiposo& c : casi) {
        SCOPED_TRACE(c.nome);
        ResetStatoGrafica();
        auto p = Nuovo(c.modo, 3);
        if (c.modo == MODO_SUPERFICIALI) TrePlinti(*p);
        TfrmGrafica* w = Finestra(*p);
        c.vista(w);
        // Wide, narrow enough for both toolbars to overflow, wide again.
        for (const QSize s : {QSize(1400, 900), QSize(360, 260), QSize(900, 600)}) {
            w->resize(s);
            Assesta();
        }
        const QToolBar* destra = c.modo == MODO_PALO ? w->TBPalo : w->TBRight;
        EXPECT_TRUE(destra->isVisible());
        ContaRichieste conta;
        QTest::qWait(1000);
        EXPECT_EQ(conta.layout, 0);
        EXPECT_EQ(conta.disegni, 0);
        // Still at rest while squeezed.
        w->resize(360, 260);
        Assesta();
        ContaRichieste stretta;
        QTest::qWait(500);
        EXPECT_EQ(stretta.layout, 0);
        EXPECT_EQ(stretta.disegni, 0);
        w_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FrmGraficaRiposoTest, ButtonsHiddenByTheViewStayHiddenAtAnyWidth) {
    auto p = Nuovo(MODO_SUPERFICIALI, 3);
    TrePlinti(*p);
    TfrmGrafica* w = Finestra(*p);
    const QToolButton* sottoViste[] = {w->sbpuntis, w->sbstrati, w->sbsezy, w->sbsezx};
    for (const QSize s : {QSize(1400, 900), QSize(360, 260), QSize(900, 600)}) {
        w->resize(s);
        Assesta();
        for (const QToolButton* b : sottoViste) EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    }
    w->sbSezioneSup->click();
    Assesta();
    for (const QToolButton* b : sottoViste) EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    w->sbPiantaSup->click();
    w->resize(360, 260);
    Assesta();
    w->resize(1400, 900);
    Assesta();
    for (const QToolButton* b : sottoViste) EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
}

}  // namespace
