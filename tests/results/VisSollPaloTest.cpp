// The read-out of the pile actions at a depth: the node under the point, the
// service and limit values, the vertical pressures, the caption, and the
// pile record's hooks that open, refresh and close it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <memory>
#include <string>

#include "core/DrawDevice.h"
#include "core/Units.h"
#include "graphics/FrmGrafica.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "results/ComandiRisultati.h"
#include "results/TfrmVisSollPalo.h"
#include "support/ResultProjects.h"
#include "support/qt/RenderWindow.h"

namespace {

// Slot s of node n: 1000 s + n in direction 0, negative in direction 1;
// limit values 100 times larger.
double Esercizio(int s, int n, int d = 0) { return (d ? -1 : 1) * (1000.0 * s + n); }
double Limite(int s, int n) { return 100 * Esercizio(s, n); }

// A 12 m pile of 100 elements analysed in two directions, three combinations.
class VisSollPalo : public ::testing::Test {
protected:
    void SetUp() override {
        p = ProgettoPaloRisultati(true);
        cWorkPalo& palo = Palo();
        palo.numero = 0;
        palo.AllocaRisultati(1, 100);
        for (size_t c = 0; c < palo.risultati.size(); ++c) {
            for (int s = 0; s < 5; ++s)
                for (int n = 0; n <= 100; ++n) {
                    for (int d = 0; d < 2; ++d) palo.risultati[c].nodi.Valore(s, d, n) = Esercizio(s, n, d);
                    palo.risultatiTerreno[c].nodi.Valore(s, 0, n) = Limite(s, n);
                }
        }
    }
    void TearDown() override { delete frmVisSollPalo(); }
    cWorkPalo& Palo() { return *p->risultati.pali[0]; }
    TfrmVisSollPalo* Apri(double y, int tipo, int limiti = 0, int direzione = 0, int comb = 1,
                          const Lista<cPoint3D>* pressioni = nullptr) {
        delete frmVisSollPalo();
        frmVisSollPalo() = new TfrmVisSollPalo(nullptr, Palo(), cPointR(30, y), tipo, comb, direzione, limiti, pressioni);
        return frmVisSollPalo();
    }
    static std::string T(const TfrmVisSollPalo* w, const char* l) { return w->Testo(l).toStdString(); }
    static std::string Riga(const char* prefisso, TipoUnita u, double v, int dec) {
        return prefisso + UnitLabel(u) + " = " + FormatValue(v, u, dec);
    }
    std::unique_ptr<Progetto> p;
};

}  // namespace

TEST_F(VisSollPalo, ServiceValuesAtTheNodeUnderThePoint) {
    TfrmVisSollPalo* w = Apri(-618, 1);
    EXPECT_EQ(T(w, "Label1"), "Y = 6.18 m");
    EXPECT_EQ(w->Nodo(), 52);
    EXPECT_EQ(T(w, "Label2"), Riga("M ", MOMENTO, Esercizio(0, 52), 0));
    EXPECT_EQ(T(w, "Label3"), Riga("T ", FORZA1, Esercizio(1, 52), 0));
    EXPECT_EQ(T(w, "Label4"), Riga("N ", FORZA1, Esercizio(2, 52), 0));
    EXPECT_EQ(T(w, "Label5"), Riga("u ", LUNG2, Esercizio(4, 52), 4));
    EXPECT_EQ(T(w, "Label6"), Riga("p ", PRESS1, Esercizio(3, 52), 3));
    EXPECT_EQ(T(w, "Label13"), "");  // no limit values asked
    EXPECT_EQ(w->windowTitle(), "Sollecitazioni palo nr. 1 [comb 2]");
    EXPECT_EQ(w->size(), QSize(330, 133));
    RenderWindow(w, "sollecitazioni_palo.png");

    // Above the head the head, below the tip the last node.
    struct Caso {
        double y;
        int nodo;
        const char* quota;
    };
    const Caso casi[] = {{50, 0, "Y = 0.00 m"}, {-2000, 100, "Y = 12.00 m"}, {-1200, 100, "Y = 12.00 m"},
                         {-5, 0, "Y = 0.05 m"}, {-6, 1, "Y = 0.06 m"}};
    for (const Caso& c : casi) {
        w->SetData(Palo(), 1, cPointR(0, c.y), 1, 0, nullptr);
        EXPECT_EQ(w->Nodo(), c.nodo) << c.y;
        EXPECT_EQ(T(w, "Label1"), c.quota);
        EXPECT_EQ(T(w, "Label2"), Riga("M ", MOMENTO, Esercizio(0, c.nodo), 0));
    }

    // The second direction.
    w->SetData(Palo(), 1, cPointR(0, -618), 0, 1, nullptr);
    EXPECT_EQ(T(w, "Label2"), Riga("M ", MOMENTO, Esercizio(0, 52, 1), 0));
    EXPECT_EQ(w->windowTitle(), "Sollecitazioni palo nr. 1 [comb 1]");
}

TEST_F(VisSollPalo, LimitValuesBesideOrInPlaceOfTheServiceOnes) {
    TfrmVisSollPalo* w = Apri(-618, 1, 1);
    EXPECT_EQ(T(w, "Label13"), "Mr = " + FormatValue(Limite(0, 52), MOMENTO, 0));
    EXPECT_EQ(T(w, "Label16"), "ur = " + FormatValue(Limite(4, 52), LUNG2, 4));
    EXPECT_EQ(T(w, "Label17"), "pr = " + FormatValue(Limite(3, 52), PRESS1, 3));
    RenderWindow(w, "sollecitazioni_palo_limiti.png");

    w = Apri(-618, 0);
    EXPECT_EQ(T(w, "Label2"), Riga("Mr ", MOMENTO, Limite(0, 52), 0));
    EXPECT_EQ(T(w, "Label6"), Riga("pr ", PRESS1, Limite(3, 52), 3));
    EXPECT_EQ(w->findChild<QLabel*>("Label2")->property("colore").toInt(), static_cast<int>(clMaroon));
    EXPECT_EQ(T(w, "Label13"), "");
}

TEST_F(VisSollPalo, VerticalPressuresInTheirSmallWindow) {
    Lista<cPoint3D> pressioni;
    for (int n = 0; n <= 100; ++n) pressioni.Add(cPoint3D(0.01 * n, 0.02 * n, -0.12 * n));
    TfrmVisSollPalo* w = Apri(-618, 5, 0, 0, 1, &pressioni);
    EXPECT_EQ(w->size(), QSize(250, 120));
    EXPECT_EQ(w->windowTitle(), "Pressione verticale");
    EXPECT_EQ(T(w, "Label1"), "Y = 6.18 m");
    EXPECT_EQ(T(w, "Label9"), FormatValue(1.04, PRESS1, 2) + " " + UnitName(PRESS1));
    EXPECT_EQ(T(w, "Label12"), FormatValue(0.52, PRESS1, 2) + " " + UnitName(PRESS1));
    EXPECT_FALSE(w->findChild<QWidget*>("Panel1")->isHidden());
    EXPECT_TRUE(w->findChild<QWidget*>("Label2")->isHidden());
    RenderWindow(w, "pressione_verticale_palo.png");

    // A list shorter than the nodes: nothing read past its end.
    pressioni.Clear();
    pressioni.Add(cPoint3D(1, 2, 0));
    w->SetData(Palo(), 5, cPointR(0, -618), 1, 0, &pressioni);
    EXPECT_EQ(T(w, "Label9"), "---");
    w->SetData(Palo(), 5, cPointR(0, 10), 1, 0, &pressioni);
    EXPECT_EQ(T(w, "Label9"), FormatValue(2, PRESS1, 2) + " " + UnitName(PRESS1));
}

TEST_F(VisSollPalo, CaptionAndMissingRecords) {
    // A pile of one direction asked for the second reads the first.
    auto uno = ProgettoPaloRisultati(false);
    cWorkPalo& palo = *uno->risultati.pali[0];
    TfrmVisSollPalo a(nullptr, palo, cPointR(0, -600), 1, 0, 1, 0, nullptr);
    a.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(a.Testo("Label2").toStdString(), Riga("M ", MOMENTO, 2000, 0));  // node 2 of 4
    EXPECT_EQ(a.windowTitle(), "Sollecitazioni palo nr. 2 [comb 1]");

    // One combination: no number in the caption.
    palo.risultati.resize(1);
    a.SetData(palo, 1, cPointR(0, -600), 0, 0, nullptr);
    EXPECT_EQ(a.windowTitle(), "Sollecitazioni palo nr. 2");
    // A combination without records reads "---".
    a.SetData(palo, 1, cPointR(0, -600), 2, 0, nullptr);
    EXPECT_EQ(a.Testo("Label2").toStdString(), "M " + UnitLabel(MOMENTO) + " = ---");
}

TEST_F(VisSollPalo, PileRecordHooksOpenRefreshAndCloseTheOneWindow) {
    RegistraComandiRisultati();
    LETTURA_SOLLECITAZIONI l;
    l.modo = 1;
    l.punto = cPointR(0, -618);
    l.combinazione = -1;  // the envelope: nothing
    l.limiti = 1;
    Palo().ShowSollecitazioni(l);
    EXPECT_EQ(frmVisSollPalo(), nullptr);
    l.combinazione = 1;
    Palo().ShowSollecitazioni(l);
    TfrmVisSollPalo* w = frmVisSollPalo();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Nodo(), 52);

    // A move refreshes it, keeping the limit values asked at first.
    l.punto = cPointR(0, -300);
    l.limiti = 0;
    Palo().UpdateSollecitazioni(l);
    EXPECT_EQ(w->Nodo(), 25);
    EXPECT_EQ(w->Testo("Label13").toStdString(), "Mr = " + FormatValue(Limite(0, 25), MOMENTO, 0));
    // A second press keeps the same window.
    Palo().ShowSollecitazioni(l);
    EXPECT_EQ(frmVisSollPalo(), w);

    // It closes with the graphics window's side windows, and on its own.
    ChiudiFinestreCollegate();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmVisSollPalo(), nullptr);
    Palo().ShowSollecitazioni(l);
    ASSERT_NE(frmVisSollPalo(), nullptr);
    cWorkPalo::CloseSollecitazioni();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmVisSollPalo(), nullptr);
    Palo().UpdateSollecitazioni(l);  // closed: nothing
    EXPECT_EQ(frmVisSollPalo(), nullptr);
}
