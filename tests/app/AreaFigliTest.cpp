// The graphics window inside the main window: a child of the painted client
// area, maximised within it, brought forward by its command, never covered by
// the main window's own menus and tool bar, and closed first when the main
// window closes its windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include "AppFixture.h"
#include "MainWindowStart.h"
#include "app/MainWindow.h"
#include "app/ProjectWindows.h"
#include "controls/OpenWindows.h"
#include "graphics/FrmGrafica.h"
#include "main/Registrazioni.h"
#include "model/Project.h"
#include "support/FakeSinks.h"
#include "support/TestImages.h"

namespace {

// Writes down the closing of every window it watches, by object name.
struct RegistroChiusure : QObject {
    std::vector<QString> chiuse;
    void Osserva(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Close) chiuse.push_back(o->objectName());
        return false;
    }
};

class AreaFigli : public ::testing::Test {
protected:
    void SetUp() override {
        main_ = FinestraPrincipaleNuova();
        // The first paint: "Crea Nuovo Lavoro" opens the graphics window.
        ASSERT_TRUE(MostraEScegli(*main_, [](TfrmNuovo* d) { d->btCrea->click(); }));
        QApplication::processEvents();
    }
    void TearDown() override {
        if (main_) main_->close();
        main_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgettoCorrente() = Progetto();
        ResetProgetto(ProgettoCorrente(), MODO_SUPERFICIALI, 1);
    }
    TfrmGrafica* Grafica() const { return qobject_cast<TfrmGrafica*>(FinestraAperta(Finestra::Grafica)); }
    QMdiSubWindow* Cornice() const {
        TfrmGrafica* g = Grafica();
        return g ? qobject_cast<QMdiSubWindow*>(g->parentWidget()) : nullptr;
    }
    AmbienteApp env{"area_figli"};
    ScriptedMessageSink sink;
    std::unique_ptr<TfrmMain> main_;
};

}  // namespace

TEST_F(AreaFigli, GraphicsWindowIsAMaximisedChildOfTheClientArea) {
    TfrmGrafica* g = Grafica();
    ASSERT_NE(g, nullptr);
    QMdiSubWindow* sub = Cornice();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), main_->Area);
    EXPECT_FALSE(g->isWindow());
    EXPECT_EQ(g->window(), main_.get());
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(main_->Area->activeSubWindow(), sub);
    EXPECT_EQ(sub->geometry(), main_->Area->viewport()->rect());
    EXPECT_TRUE(main_->btGrafica->isChecked());
    // The drawing follows the main window's size.
    main_->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(sub->geometry(), main_->Area->viewport()->rect());
    main_->grab().toImage().save(QString::fromStdString((CartellaImmagini() / "zorq_grafica_nella_finestra.png").string()));

    // The main window's own tool bar and menus leave the drawing in view:
    // the main window raised and activated still shows it.
    main_->raise();
    main_->activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(g->visibleRegion().isEmpty());
    QWidget* alCentro = main_->Area->viewport()->childAt(main_->Area->viewport()->rect().center());
    ASSERT_NE(alCentro, nullptr);
    EXPECT_TRUE(alCentro == g || g->isAncestorOf(alCentro));

    // Restored, it fills the area with its own caption; maximised again.
    sub->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_GE(sub->width(), 320);
    EXPECT_GE(sub->height(), 240);
    sub->showMaximized();
    QApplication::processEvents();

    // "Grafica" again brings back the same window, restored if minimised.
    sub->showMinimized();
    QApplication::processEvents();
    main_->btGrafica->click();
    QApplication::processEvents();
    EXPECT_EQ(Grafica(), g);
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_TRUE(sub->isMaximized());  // as it was before
    EXPECT_EQ(main_->Area->activeSubWindow(), sub);
    EXPECT_EQ(main_->Area->subWindowList().size(), 1);

    // Its close box closes the window and releases "Grafica".
    sub->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(Grafica(), nullptr);
    EXPECT_TRUE(main_->Area->subWindowList().isEmpty());
    EXPECT_FALSE(main_->btGrafica->isChecked());
}

// The main window closes its windows in its order: the children of its area
// (the graphics window among them) first, then general data and the lists.
TEST_F(AreaFigli, ClosingWindowsTakesTheGraphicsWindowFirst) {
    TfrmGrafica* g = Grafica();
    ASSERT_NE(g, nullptr);
    RegistroChiusure registro;
    registro.Osserva(g);
    main_->Esegui("Dati generali");
    QWidget* dati = FinestraAperta(Finestra::DatiGen);
    ASSERT_NE(dati, nullptr);
    registro.Osserva(dati);
    const QString nomeDati = dati->objectName();
    auto* terreni = new QWidget(main_.get(), Qt::Tool);
    terreni->setObjectName("terreni");
    terreni->setAttribute(Qt::WA_DeleteOnClose);
    RegistraFinestra(Finestra::Terreni, terreni);
    registro.Osserva(terreni);

    ChiudiFinestre(MODO_SUPERFICIALI);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    const std::vector<QString> attese = {"TfrmGrafica", nomeDati, "terreni"};
    EXPECT_EQ(registro.chiuse, attese);
    EXPECT_EQ(FinestraAperta(Finestra::Grafica), nullptr);
    EXPECT_EQ(FinestraAperta(Finestra::DatiGen), nullptr);
    EXPECT_TRUE(main_->Area->subWindowList().isEmpty());
    EXPECT_FALSE(main_->btGrafica->isChecked());
}
