// The pile toolbar's sheet buttons and the mouse of view 24 as the graphics
// window hands them on: the double click travels in the shift state, the
// moves of view 24 reach the sheet's slot, a combination change reaches the
// sheet, and the command buttons run their commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "controls/Commands.h"
#include "graphics/FrmGrafica.h"
#include "graphics/GraficaFixture.h"
#include "support/PileSheetFixtures.h"

using namespace grafica;

namespace {

class FrmGraficaFoglioPaloTest : public GraficaTest {
protected:
    void TearDown() override {
        w_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GraficaTest::TearDown();
    }
    TfrmGrafica* Finestra(Progetto& p) {
        w_ = std::make_unique<TfrmGrafica>(p);
        w_->resize(900, 600);
        w_->show();
        QApplication::processEvents();
        return w_.get();
    }
    std::unique_ptr<TfrmGrafica> w_;
};

TEST_F(FrmGraficaFoglioPaloTest, MouseAndCombinationReachTheSheet) {
    auto p = ProgettoFoglioPaloFixture();
    TfrmGrafica* w = Finestra(*p);
    std::vector<int> shift;
    int mossi = 0, combinazioni = 0;
    Pittori().paloMouseDown = [&](ModelloGrafica&, TPoint, int s) { shift.push_back(s); };
    Pittori().foglioMouseMove = [&](ModelloGrafica&, TPoint) {
        ++mossi;
        return false;
    };
    Pittori().combinazioneFoglioPalo = [&](ModelloGrafica& m) {
        ++combinazioni;
        EXPECT_EQ(m.Combinazione, 1);
    };
    const QPoint q(200, 200);
    QTest::mouseClick(w, Qt::LeftButton, Qt::ShiftModifier, q);
    QTest::mouseDClick(w, Qt::LeftButton, {}, q);
    ASSERT_GE(shift.size(), 2u);
    EXPECT_EQ(shift.front(), 1);
    EXPECT_EQ(shift.back(), 2);
    // Moves go to the sheet in view 24 only.
    QTest::mouseMove(w, QPoint(210, 200));
    EXPECT_EQ(mossi, 0);
    w->M.Zoom.Vista = 24;
    QTest::mouseMove(w, QPoint(220, 200));
    EXPECT_EQ(mossi, 1);
    w->btsucc->click();
    EXPECT_EQ(combinazioni, 1);
}

TEST_F(FrmGraficaFoglioPaloTest, ButtonsRunTheSheetCommands) {
    auto p = ProgettoFoglioPaloFixture();
    std::vector<std::string> eseguiti;
    for (const char* nome : {"Armatura palo", "Info palo", "Scelta diagrammi palo", "Tabella verifiche palo"})
        Comandi().Registra(nome, [&eseguiti, nome](QWidget*) { eseguiti.push_back(nome); });
    TfrmGrafica* w = Finestra(*p);
    w->btpaliarm->click();
    ASSERT_EQ(eseguiti, (std::vector<std::string>{"Armatura palo"}));
    // The sheet's buttons work in view 24; the table button only there.
    w->M.Zoom.Vista = 24;
    w->AggiornaPulsanti();
    w->sbinfo->click();
    w->sbdiaarm->click();
    w->sbtab->click();
    EXPECT_EQ(eseguiti.size(), 4u);
    EXPECT_EQ(eseguiti.back(), "Tabella verifiche palo");
    // "Dominio rottura" and "Taglia armatura " are toggles.
    EXPECT_TRUE(w->btDominio->isCheckable());
    w->btDominio->click();
    EXPECT_EQ(w->M.MostraDominio, 1);
    w->btDominio->click();
    EXPECT_EQ(w->M.MostraDominio, 0);
    // A tube has nothing to cut.
    p->opzTipoPalo.armatura = 3;
    w->sbtaglia->click();
    EXPECT_EQ(w->M.TagliaArmatura, 0);
    p->opzTipoPalo.armatura = 1;
    p->opzTipoPalo.geometria = 1;
    w->sbtaglia->click();
    EXPECT_EQ(w->M.TagliaArmatura, 0);  // the button came up again
    w->sbtaglia->click();
    EXPECT_EQ(w->M.TagliaArmatura, 1);
    for (const char* nome : {"Armatura palo", "Info palo", "Scelta diagrammi palo", "Tabella verifiche palo"})
        Comandi().Rimuovi(nome);
}

}  // namespace
