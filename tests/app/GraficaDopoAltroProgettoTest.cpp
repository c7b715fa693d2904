// The graphics window follows every data change, also after "Apri" has put
// a new graphics window in place of the old one: discarding the results
// takes it back to the plan with its side windows closed, and a footing
// moved away refits the plan.
#include <QToolButton>

#include "ProgettoConRisultati.h"
#include "drawings/FrmPuntiTensione.h"
#include "drawings/FrmVisValue.h"
#include "graphics/CombinationDetails.h"
#include "platform/DataChangedEvent.h"

namespace {

using GraficaDopoAltroProgetto = ProgettoConRisultati;

TEST_F(GraficaDopoAltroProgetto, AzzeraAnalisiResetsTheWindowOfTheFirstAndOfTheSecondOpening) {
    for (int apertura : {1, 2}) {
        SCOPED_TRACE(apertura);
        TfrmGrafica* g = apertura == 1 ? Grafica() : ApriDiNuovo();
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->M.HaRisultati());
        SezioneTensioniY(g);
        // "Elenco valori", the read-out (a click in the section) and the
        // details of the combination shown.
        g->AggiornaPulsanti();
        ASSERT_TRUE(g->sbTensTabella->isEnabled());
        g->sbTensTabella->click();
        QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        QTest::mouseClick(g->PC, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_NE(FinestraPuntiTensione(), nullptr);
        ASSERT_NE(FinestraVisValue(), nullptr);
        ASSERT_NE(frmDettagliCombinazione, nullptr);
        g->btsucc->click();
        EXPECT_EQ(g->PC->text(), "Comb. n\u00B0 2 / 3");

        // "Azzera analisi", "Sì".
        sink.Answer(IDYES);
        main_->btAzzeraAna->click();
        Assesta();
        EXPECT_TRUE(sink.Saw("Azzerare l'analisi?"));
        EXPECT_EQ(Grafica(), g);
        EXPECT_FALSE(g->M.HaRisultati());
        EXPECT_EQ(g->M.Vista(), 0);
        EXPECT_EQ(g->PC->text(), "---");
        EXPECT_FALSE(g->sbTensVert->isEnabled());
        EXPECT_EQ(FinestraPuntiTensione(), nullptr);
        EXPECT_EQ(FinestraVisValue(), nullptr);
        EXPECT_EQ(frmDettagliCombinazione, nullptr);
    }
}

TEST_F(GraficaDopoAltroProgetto, AFootingMovedAwayStaysInTheRefittedPlan) {
    TfrmGrafica* g = ApriDiNuovo();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->M.Vista(), 0);
    // The second footing, at (12, 4), moved to Y = -10.
    const TPoint spostata{1200, -1000};
    const QRect disegno(0, 0, g->width() - g->LarghezzaDestra(), g->height() - g->AltezzaBasso());
    auto inVista = [&] {
        const TPoint d = g->Dispositivo(spostata);
        return disegno.contains(QPoint(d.x, d.y));
    };
    ASSERT_FALSE(inVista());
    ProgettoCorrente().fondazioni[1].posizione.y = -10;
    SendDataChanged(MsgTutti, 0);
    Assesta();
    EXPECT_EQ(g->M.Vista(), 0);
    EXPECT_TRUE(inVista());
}

}  // namespace
