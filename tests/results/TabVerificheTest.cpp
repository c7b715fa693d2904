// "Verifiche strutturali": the four tables of the pile checks for the
// envelope and for one combination, the pages by the check kind, the cells
// and their colours, the stress limits and crack widths, the tube layout,
// and the window re-targeted or empty through the sheet's hook.
#include <gtest/gtest.h>

#include <QApplication>

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <memory>
#include <string>
#include <vector>

#include "compute/CrackWidth.h"
#include "controls/QzGrid.h"
#include "drawings/FinestreFoglioPalo.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "results/ComandiRisultati.h"
#include "results/TfrmTabVerifiche.h"
#include "support/PileSheetFixtures.h"
#include "support/qt/RenderWindow.h"

namespace {

enum { Flessione = 0, Taglio = 1, Tensioni = 2, Fessurazione = 3 };
constexpr int A1 = 0, Rara = 1;  // the fixture's combinations

struct Tabelle : ::testing::Test {
    std::unique_ptr<Progetto> p = ProgettoFoglioPaloFixture();
    std::shared_ptr<cWorkPalo> palo = p->risultati.pali.front();

    std::vector<VERIFICA_NODO> Righe(int c) {
        return VerificaSezioni(palo, c, c < 0 ? 1 : palo->Descrittore(c).statoLimite, 1.0);
    }
    std::unique_ptr<TfrmTabVerifiche> Apri(int c, const std::vector<VERIFICA_NODO>& righe) {
        auto w = std::make_unique<TfrmTabVerifiche>(nullptr, *p, palo, c, righe);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return w;
    }
};

// The text a cell shows and the colour it is painted in.
struct Cella {
    std::string testo;
    TColor colore;
};
Cella Leggi(QzGrid* g, int col, int row) {
    QVariant v;
    g->OnCellLoaded(g, col, row, v);
    const TQzGridColumn& c = g->Column(col);
    TColor colore = c.fontColour != kNoColor ? c.fontColour : c.textFont.colour;
    // An empty value paints nothing.
    if (!v.isValid()) return {std::string(), colore};
    return {g->ConvertDataToGrid(col, v).toStdString(), colore};
}

bool Visibile(const TfrmTabVerifiche& w, int pagina) { return w.PageControl1->isTabVisible(pagina); }

}  // namespace

TEST_F(Tabelle, EnvelopeShowsDashesForTheActionsAndNoCrackingPage) {
    auto righe = Righe(-1);
    auto w = Apri(-1, righe);
    EXPECT_EQ(w->windowTitle().toStdString(), "Verifiche strutturali - Inviluppo");
    EXPECT_EQ(w->QzGrid1->DataRowCount(), 101);
    for (int r : {1, 50, 101}) {
        EXPECT_EQ(Leggi(w->QzGrid1, 2, r).testo, "---");
        EXPECT_EQ(Leggi(w->QzGrid1, 3, r).testo, "---");
        EXPECT_EQ(Leggi(w->QzGrid2, 2, r).testo, "---");
    }
    EXPECT_EQ(Leggi(w->QzGrid1, 1, 51).testo, FormatValue(5.0, LUNG1, 2));
    EXPECT_EQ(Leggi(w->QzGrid1, 5, 1).testo, w->QzGrid1->ConvertDataToGrid(5, righe[0].mu).toStdString());
    EXPECT_TRUE(Visibile(*w, Flessione));
    EXPECT_TRUE(Visibile(*w, Taglio));
    EXPECT_TRUE(Visibile(*w, Tensioni));  // the project has a rare combination
    EXPECT_FALSE(Visibile(*w, Fessurazione));
    EXPECT_TRUE(w->GroupBox1->isHidden());
    RenderWindow(w.get(), "verifiche_strutturali_inviluppo.png");

    // Only ultimate combinations: no stresses page in the envelope.
    OpzioniFoglioPalo o;
    o.combinazioni = {COMB_A1};
    p = ProgettoFoglioPaloFixture(o);
    palo = p->risultati.pali.front();
    auto w2 = Apri(-1, Righe(-1));
    EXPECT_TRUE(Visibile(*w2, Flessione));
    EXPECT_FALSE(Visibile(*w2, Tensioni));
    EXPECT_FALSE(Visibile(*w2, Fessurazione));
}

TEST_F(Tabelle, UltimateCombinationShowsBendingAndShearWithFailuresInRed) {
    auto righe = Righe(A1);
    righe[0].cs = 0.8;
    righe[1].cs = 1.0;
    righe[0].rapportoTaglio = 2.0;  // FS 0.5
    righe[1].rapportoTaglio = 0;    // no shear: 100, black
    auto w = Apri(A1, righe);
    const std::string titolo = w->windowTitle().toStdString();
    EXPECT_EQ(titolo.rfind("Verifiche strutturali - comb. 1", 0), 0u) << titolo;
    EXPECT_EQ(titolo, "Verifiche strutturali - comb. 1" + p->combinazioniCalcolo[0].GetNomeTipo(p->datiProgetto, true));
    EXPECT_TRUE(Visibile(*w, Flessione));
    EXPECT_TRUE(Visibile(*w, Taglio));
    EXPECT_FALSE(Visibile(*w, Tensioni));
    EXPECT_FALSE(Visibile(*w, Fessurazione));
    EXPECT_EQ(w->PageControl1->currentIndex(), Flessione);

    const NODI_PALO& nodi = palo->risultati[A1].nodi;
    EXPECT_EQ(Leggi(w->QzGrid1, 2, 1).testo, FormatValue(nodi.Valore(2, 0, 0), FORZA1, 0));
    EXPECT_EQ(Leggi(w->QzGrid1, 3, 1).testo, FormatValue(nodi.Valore(0, 0, 0), MOMENTO, 0));
    EXPECT_EQ(Leggi(w->QzGrid1, 6, 1).colore, clRed);
    EXPECT_EQ(Leggi(w->QzGrid1, 6, 2).colore, clBlack);  // 1.0 is not below 1
    EXPECT_EQ(Leggi(w->QzGrid1, 5, 1).colore, clBlack);
    const Cella fs0 = Leggi(w->QzGrid2, 6, 1);
    EXPECT_EQ(fs0.testo, w->QzGrid2->ConvertDataToGrid(6, 0.5).toStdString());
    EXPECT_EQ(fs0.colore, clRed);
    const Cella fs100 = Leggi(w->QzGrid2, 6, 2);
    EXPECT_EQ(fs100.testo, w->QzGrid2->ConvertDataToGrid(6, 100.0).toStdString());
    EXPECT_EQ(fs100.colore, clBlack);
    EXPECT_EQ(Leggi(w->QzGrid2, 2, 1).testo, FormatValue(nodi.Valore(1, 0, 0), FORZA1, 0));
    w->PageControl1->setCurrentIndex(Taglio);
    RenderWindow(w.get(), "verifiche_strutturali_taglio.png");
}

TEST_F(Tabelle, ShearIsRaisedByAThirdOnlyForAnInfinitelyElasticPileUnderNtc2018) {
    auto righe = Righe(A1);
    const double T = palo->risultati[A1].nodi.Valore(1, 0, 3);
    struct Caso {
        int32_t normativa;
        int elastico;
        double fattore;
    };
    for (const Caso& c : {Caso{NORMATIVA_NTC18, 1, 1.3}, Caso{NORMATIVA_NTC18, 0, 1.0},
                          Caso{NORMATIVA_NTC08_A1, 1, 1.0}}) {
        p->datiProgetto.normativa = c.normativa;
        p->opzPalo.paloElastico = c.elastico;
        auto w = Apri(A1, righe);
        EXPECT_EQ(Leggi(w->QzGrid2, 2, 4).testo, FormatValue(T * c.fattore, FORZA1, 0)) << c.normativa;
        EXPECT_EQ(Leggi(w->QzGrid2, 5, 4).testo, w->QzGrid2->ConvertDataToGrid(5, righe[3].vrd).toStdString());
    }
}

TEST_F(Tabelle, RareCombinationShowsStressesAndCrackingWithTheLimitWidth) {
    p->opzSle.limiteRara = 2;  // the rare combination limited to w2
    auto righe = Righe(Rara);
    const double wlim = LimiteAperturaFessure(COMB_SLER, p->datiProgetto.normativa, p->opzSle);
    ASSERT_LT(wlim, 100);
    for (auto& r : righe) r.aperturaFessure.apertura = wlim / 2;
    righe[10].aperturaFessure.apertura = wlim;          // equal: black
    righe[20].aperturaFessure.apertura = wlim + 0.001;  // above: red
    righe[30].aperturaFessure.apertura = wlim + 0.001;  // the first maximum wins
    auto w = Apri(Rara, righe);
    EXPECT_FALSE(Visibile(*w, Flessione));
    EXPECT_FALSE(Visibile(*w, Taglio));
    EXPECT_TRUE(Visibile(*w, Tensioni));
    EXPECT_TRUE(Visibile(*w, Fessurazione));
    EXPECT_EQ(w->PageControl1->currentIndex(), Tensioni);
    EXPECT_FALSE(w->GroupBox1->isHidden());

    EXPECT_EQ(Leggi(w->QzGrid4, 9, 11).colore, clBlack);
    EXPECT_EQ(Leggi(w->QzGrid4, 9, 21).colore, clRed);
    EXPECT_EQ(Leggi(w->QzGrid4, 9, 22).colore, clBlack);
    EXPECT_EQ(Leggi(w->QzGrid4, 9, 21).testo, w->QzGrid4->ConvertDataToGrid(9, wlim + 0.001).toStdString());
    EXPECT_EQ(w->NodoWmax(), 20);
    EXPECT_EQ(w->Label[3]->text().toStdString(), "  wlim = " + FormatValue(wlim, LUNG3, 2) + " " + UnitLabel(LUNG3));
    EXPECT_EQ(w->Label[4]->text().toStdString(),
              "  wmax = " + FormatValue(wlim + 0.001, LUNG3, 3) + " " + UnitLabel(LUNG3));
    EXPECT_EQ(w->Label[4]->property("colore").toInt(), static_cast<int>(clRed));
    EXPECT_EQ(w->Label[5]->text().toStdString(), "y = " + FormatValue(2.0, LUNG1, 2) + " " + UnitLabel(LUNG1));
    // Depth and width of the largest crack sit in the panel "Valori massimi"
    // under the cracking grid; the limit width beside the stress limits.
    QWidget* massimi = w->Label[4]->parentWidget();
    ASSERT_NE(massimi, nullptr);
    EXPECT_EQ(massimi->toolTip(), "Valori massimi");
    EXPECT_EQ(w->Label[5]->parentWidget(), massimi);
    EXPECT_EQ(massimi->parentWidget(), w->QzGrid4->parentWidget());
    w->resize(671, 485);
    w->PageControl1->setCurrentIndex(Fessurazione);
    w->show();
    QApplication::processEvents();
    EXPECT_GE(massimi->y(), w->QzGrid4->geometry().bottom());
    EXPECT_LT(w->Label[5]->x(), w->Label[4]->x());
    EXPECT_EQ(w->Label[3]->parentWidget(), w->GroupBox1);
    RenderWindow(w.get(), "tab_verifiche_fessurazione.png");

    // The stress limits of the rare combination.
    double sc = -1, ss = -1;
    palo->TensioniAmmissibiliSLE(Rara, sc, ss);
    EXPECT_EQ(w->Label[1]->text().toStdString(), "sigma_c = " + FormatValue(sc, PRESS1, 2) + " " + UnitLabel(PRESS1));
    EXPECT_EQ(w->Label[2]->text().toStdString(), "sigma_s = " + FormatValue(ss, PRESS1, 2) + " " + UnitLabel(PRESS1));

    // The largest width at the limit: black; every width at or below -100:
    // the node of the previous combination stays.
    righe[20].aperturaFessure.apertura = righe[30].aperturaFessure.apertura = wlim / 2;
    w->SetCombinazione(Rara, righe);
    EXPECT_EQ(w->NodoWmax(), 10);
    EXPECT_EQ(w->Label[4]->property("colore").toInt(), static_cast<int>(clBlack));
    for (auto& r : righe) r.aperturaFessure.apertura = -100;
    w->SetCombinazione(Rara, righe);
    EXPECT_EQ(w->Wmax(), -100);
    EXPECT_EQ(w->NodoWmax(), 10);

    w->PageControl1->setCurrentIndex(Fessurazione);
    w->SetCombinazione(Rara, Righe(Rara));
    w->PageControl1->setCurrentIndex(Fessurazione);
    RenderWindow(w.get(), "verifiche_strutturali_fessurazione.png");
}

TEST_F(Tabelle, ShearStressesOnlyUnderTheAllowableStressCodes) {
    auto righe = Righe(Rara);
    righe[0].tau = 3.5;
    righe[0].sigmaStaffe = 900;
    for (int32_t normativa : {0, 1, 2, 3, 4}) {
        p->datiProgetto.normativa = normativa;
        auto w = Apri(Rara, righe);
        const bool dm = normativa <= 1;
        EXPECT_EQ(Leggi(w->QzGrid3, 4, 1).testo, dm ? FormatValue(3.5, PRESS1, 2) : "--") << normativa;
        EXPECT_EQ(Leggi(w->QzGrid3, 5, 1).testo, dm ? FormatValue(900, PRESS1, 2) : "--") << normativa;
        EXPECT_EQ(Leggi(w->QzGrid3, 2, 1).testo, w->QzGrid3->ConvertDataToGrid(2, righe[0].sigmaC).toStdString());
    }
}

TEST_F(Tabelle, TubeLayoutHidesStrutStirrupsAndCotTheta) {
    auto righe = Righe(A1);
    p->opzTipoPalo.ulteriore = 3;
    auto w = Apri(A1, righe);
    for (int c : {3, 4, 7}) EXPECT_TRUE(w->QzGrid2->isColumnHidden(c)) << c;
    for (int c : {1, 2, 5, 6}) EXPECT_FALSE(w->QzGrid2->isColumnHidden(c)) << c;
    p->opzTipoPalo.ulteriore = 1;
    w->SetCombinazione(A1, righe);
    for (int c : {3, 4, 7}) EXPECT_FALSE(w->QzGrid2->isColumnHidden(c)) << c;
}

TEST_F(Tabelle, WithoutRowsTheGridsAreEmpty) {
    auto w = Apri(A1, {});
    for (QzGrid* g : {w->QzGrid1, w->QzGrid2, w->QzGrid3, w->QzGrid4}) {
        EXPECT_EQ(g->DataRowCount(), 0);
        for (int c = 1; c <= g->ColumnCount(); ++c) EXPECT_EQ(Leggi(g, c, 1).testo, "") << c;
    }
    RenderWindow(w.get(), "verifiche_strutturali_vuota.png");
    w->SetCombinazione(-1, {});
    EXPECT_EQ(w->QzGrid1->DataRowCount(), 0);
}

TEST_F(Tabelle, TheSheetOpensOnceAndReTargetsThroughItsHook) {
    RegistraComandiRisultati();
    auto& hook = FinestrePaloFoglio().tabelleVerifiche;
    ASSERT_TRUE(hook);
    // Re-targeting a window that is not open opens nothing.
    hook(nullptr, 2, palo, A1, Righe(A1));
    EXPECT_EQ(FinestraTabVerifiche(), nullptr);

    // The window reads the program's project: the fixture's design code,
    // combinations and options there for the test.
    Progetto& corrente = ProgettoCorrente();
    const DATIPROGETTO dp = corrente.datiProgetto;
    const std::vector<COMBINAZIONE> comb = corrente.combinazioniCalcolo;
    const OPZIONI_SLE sle = corrente.opzSle;
    const OPZIONI_TIPO_PALO tipo = corrente.opzTipoPalo;
    corrente.datiProgetto = p->datiProgetto;
    corrente.combinazioniCalcolo = p->combinazioniCalcolo;
    corrente.opzSle = p->opzSle;
    corrente.opzTipoPalo = p->opzTipoPalo;
    {
        auto righe = std::make_unique<std::vector<VERIFICA_NODO>>(Righe(-1));
        hook(nullptr, 1, palo, -1, *righe);
        TfrmTabVerifiche* w = FinestraTabVerifiche();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle().toStdString(), "Verifiche strutturali - Inviluppo");
        righe.reset();  // the sheet's rows go: the window keeps its own
        EXPECT_EQ(Leggi(w->QzGrid1, 1, 101).testo, FormatValue(10.0, LUNG1, 2));
        hook(nullptr, 1, palo, -1, Righe(-1));
        EXPECT_EQ(FinestraTabVerifiche(), w);  // once

        auto nuove = Righe(Rara);
        hook(nullptr, 2, palo, Rara, nuove);
        EXPECT_EQ(w->Combinazione(), Rara);
        EXPECT_TRUE(Visibile(*w, Fessurazione));
        EXPECT_EQ(Leggi(w->QzGrid3, 2, 1).testo, w->QzGrid3->ConvertDataToGrid(2, nuove[0].sigmaC).toStdString());

        FinestrePaloFoglio().chiudi();
        EXPECT_EQ(FinestraTabVerifiche(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    corrente.datiProgetto = dp;
    corrente.combinazioniCalcolo = comb;
    corrente.opzSle = sle;
    corrente.opzTipoPalo = tipo;
}

TEST_F(Tabelle, ValuesTheCheckDidNotComputeShowDashesNeverAPass) {
    // Under the 1996 code the shear rule has no cot theta; under NTC it has.
    for (int gruppo : {1, 2}) {
        palo->gruppoNormativa = gruppo;
        auto righe = Righe(A1);
        auto w = Apri(A1, righe);
        const Cella cot = Leggi(w->QzGrid2, 7, 1);
        EXPECT_EQ(cot.testo, gruppo == 1 ? "--" : w->QzGrid2->ConvertDataToGrid(7, righe[0].cotTeta).toStdString());
        EXPECT_NE(Leggi(w->QzGrid2, 5, 1).testo, "--");
    }
    // Stirrups that carry no shear: no resistance, no factor, neither red nor a pass.
    palo->armatura.taglioStaffe = 0;
    auto righe = Righe(A1);
    auto w = Apri(A1, righe);
    for (int c = 3; c <= 7; ++c) {
        const Cella cella = Leggi(w->QzGrid2, c, 1);
        EXPECT_EQ(cella.testo, "--") << c;
        EXPECT_EQ(cella.colore, clBlack) << c;
    }
    w->PageControl1->setCurrentIndex(Taglio);
    RenderWindow(w.get(), "verifiche_strutturali_taglio_non_calcolato.png");

    // A crack width that could not be computed is a failed check; an
    // uncracked node shows its width of 0; an excluded combination no stresses.
    auto rara = Righe(Rara);
    rara[0].aperturaFessure.fallita = 1;
    rara[0].aperturaFessure.apertura = -1;
    rara[1].aperturaFessure = APERTURA_FESSURE{};
    rara[2].tensioniVerificate = 0;
    auto r = Apri(Rara, rara);
    const Cella fallita = Leggi(r->QzGrid4, 9, 1);
    EXPECT_EQ(fallita.testo, "--");
    EXPECT_EQ(fallita.colore, clRed);
    const Cella zero = Leggi(r->QzGrid4, 9, 2);
    EXPECT_EQ(zero.testo, r->QzGrid4->ConvertDataToGrid(9, 0.0).toStdString());
    EXPECT_EQ(zero.colore, clBlack);
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(Leggi(r->QzGrid3, c, 3).testo, "--") << c;
}
