// The pile windows that a click in the graphics window opens or fills (the
// actions read-out of the diagrams, the checks of the sheet, the M-N
// domain) leave the keyboard with the window the user clicks in, and come
// back from minimised at the next click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "drawings/DominioFoglioPalo.h"
#include "drawings/FrmVerifiche.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "platform/ActiveWindow.h"
#include "results/ComandiRisultati.h"
#include "results/GraficiDominioPalo.h"
#include "results/TfrmChart.h"
#include "results/TfrmVisSollPalo.h"
#include "support/ResultProjects.h"
#include "support/qt/WindowManagerFocus.h"

namespace {

TEST(FinestreAlClic, PileWindowsOpenedByAClickLeaveTheKeyboardWithTheView) {
    RegistraComandiRisultati();
    InstallaFuocoNuoveFinestre();
    FuocoComeUnGestore gestore;
    std::unique_ptr<Progetto> p = ProgettoPaloRisultati(false);
    cWorkPalo& palo = *p->risultati.pali[0];
    LETTURA_SOLLECITAZIONI lettura;
    lettura.modo = 1;
    lettura.punto = cPointR(0, -300);
    lettura.combinazione = 1;
    DOMINIO_FOGLIO_PALO dominio;
    dominio.dominio = {{-100, 0}, {0, 50}, {300, 0}, {0, -50}};

    // The window the user clicks in.
    QWidget vista;
    vista.setFocusPolicy(Qt::StrongFocus);
    vista.resize(400, 300);
    vista.show();
    const struct {
        const char* finestra;
        std::function<void()> clic;
        std::function<QWidget*()> aperta;
    } casi[] = {
        {"actions read-out", [&] { palo.ShowSollecitazioni(lettura); }, [] { return frmVisSollPalo(); }},
        {"checks of the sheet", [] { MostraFinestraVerifiche(); }, [] { return FinestraVerifiche(); }},
        {"M-N domain", [&] { MostraGraficiDominioPalo(nullptr, dominio); }, [] { return frmChartD(); }},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.finestra);
        for (bool minimizzata : {false, true}) {
            SCOPED_TRACE(minimizzata ? "minimised, clicked again" : "first click");
            vista.activateWindow();
            vista.setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &vista; }, 1000));
            if (minimizzata) {
                ASSERT_NE(k.aperta(), nullptr);
                k.aperta()->showMinimized();
                QApplication::processEvents();
            }
            k.clic();
            QWidget* w = k.aperta();
            ASSERT_NE(w, nullptr);
            QTest::qWait(50);
            EXPECT_TRUE(w->isVisible());
            EXPECT_FALSE(w->isMinimized());
            EXPECT_EQ(QApplication::activeWindow(), &vista);
            EXPECT_EQ(QApplication::focusWidget(), &vista);
        }
    }
    delete frmVisSollPalo();
    delete FinestraVerifiche();
    delete frmChartD();
}

}  // namespace
