// The M-N domain of a pile section in the chart windows: the closed domain,
// the unconfined one, the acting point, and with Shift the moment-curvature
// diagram with its three limit points.
#include <gtest/gtest.h>

#include <QApplication>

#include "drawings/DominioFoglioPalo.h"
#include "results/ComandiRisultati.h"
#include "results/GraficiDominioPalo.h"
#include "results/TfrmChart.h"

namespace {

class GraficiDominioPaloTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (TfrmChart** p : {&frmChartD(), &frmChartMC(), &frmChartCC()}) delete *p;
    }
};

TEST_F(GraficiDominioPaloTest, DomainClosedWithTheActingPointAndMomentCurvatureOnShift) {
    DOMINIO_FOGLIO_PALO d;
    d.dominio = {{-100, 0}, {0, 50}, {300, 0}, {0, -50}};
    d.conPunto = true;
    d.punto = cPointR(90, 12);
    MostraGraficiDominioPalo(nullptr, d);
    TfrmChart* w = frmChartD();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TitoloGrafico().toStdString(), "Dominio M-N");
    ASSERT_EQ(w->NumeroPunti(0), 5);
    EXPECT_EQ(w->Punto(0, 4), w->Punto(0, 0));
    ASSERT_EQ(w->NumeroPunti(1), 1);
    EXPECT_EQ(w->Punto(1, 0), QPointF(90, 12));
    EXPECT_EQ(w->NumeroPunti(2), 0);
    EXPECT_FALSE(w->SerieAttiva(2));
    EXPECT_EQ(frmChartMC(), nullptr);

    // Again, reused and emptied, with the unconfined domain and Shift.
    d.nonConfinato = {{-80, 0}, {0, 40}, {250, 0}};
    d.conPunto = false;
    d.conCurvatura = true;
    d.momentoCurvatura = {{0, 0}, {1e-5, 20}, {3e-5, 35}, {8e-5, 40}, {9e-5, 41}};
    MostraGraficiDominioPalo(nullptr, d);
    EXPECT_EQ(frmChartD(), w);
    EXPECT_EQ(w->NumeroPunti(0), 5);
    EXPECT_EQ(w->NumeroPunti(1), 0);
    EXPECT_EQ(w->NumeroPunti(2), 4);
    EXPECT_TRUE(w->SerieAttiva(2));
    TfrmChart* mc = frmChartMC();
    ASSERT_NE(mc, nullptr);
    EXPECT_EQ(mc->TitoloGrafico().toStdString(), "Diagramma momento-curvatura");
    EXPECT_EQ(mc->NumeroPunti(0), 5);
    EXPECT_EQ(mc->Punto(1, 0), QPointF(1e-5, 20));
    EXPECT_EQ(mc->Punto(3, 0), QPointF(3e-5, 35));
    EXPECT_EQ(mc->Punto(4, 0), QPointF(8e-5, 40));

    // Fewer than four moment-curvature points: only those that exist.
    d.momentoCurvatura = {{0, 0}, {1e-5, 20}};
    MostraGraficiDominioPalo(nullptr, d);
    EXPECT_EQ(mc->NumeroPunti(1), 1);
    EXPECT_EQ(mc->NumeroPunti(3), 0);
    EXPECT_EQ(mc->NumeroPunti(4), 0);
}

TEST_F(GraficiDominioPaloTest, RegistrationInstallsTheSheetHook) {
    GraficiDominioPalo() = nullptr;
    RegistraComandiRisultati();
    EXPECT_TRUE(static_cast<bool>(GraficiDominioPalo()));
}

}  // namespace
