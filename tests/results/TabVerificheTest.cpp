// "Verifiche strutturali": the four tables of the pile checks for the
// envelope and for one combination, the pages by the check kind, the cells
// and their colours, the stress limits and crack widths, the tube layout,
// the headers in full, the window re-targeted or empty through the sheet's
// hook, and on the graphics window: the tables that follow every new check
// table of the sheet and close with its side windows. A crack limit, a
// stress coefficient or a concrete strength damaged in code or in a data file
// never makes a pass.
#include <gtest/gtest.h>

#include <QApplication>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "compute/CrackWidth.h"
#include "compute/PileChecks.h"
#include "controls/QzGrid.h"
#include "drawings/ComandiDisegni.h"
#include "drawings/DisegnoPalo.h"
#include "drawings/FinestreFoglioPalo.h"
#include "graphics/FrmGrafica.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "results/ComandiRisultati.h"
#include "results/TfrmTabVerifiche.h"
#include "support/DamagedDataFile.h"
#include "support/DataFileState.h"
#include "support/FakeSinks.h"
#include "support/PileSheetFixtures.h"
#include "support/TempDir.h"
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

TEST_F(Tabelle, DamagedServiceabilityCodesLeaveTheCrackCheckUndoneNeverPassed) {
    // The rare combination limited to w2 has a limit; each row damages one
    // code: the limit becomes unknown, the width cannot be computed, or both.
    struct Caso {
        const char* nome;
        std::function<void(Progetto&)> danneggia;
        bool limiteIgnoto;
        bool senzaRecord;  // the options cannot compute the width at all
    };
    const Caso casi[] = {
        {"ambiente 5", [](Progetto& q) { q.opzSle.classeAmbiente = 5; }, true, true},
        {"ambiente -1", [](Progetto& q) { q.opzSle.classeAmbiente = -1; }, true, true},
        {"normativa 9", [](Progetto& q) { q.datiProgetto.normativa = 9; }, true, false},
        {"normativa -3", [](Progetto& q) { q.datiProgetto.normativa = -3; }, true, false},
        {"sensibilita 2", [](Progetto& q) { q.opzSle.sensibilita = 2; }, true, true},
        {"rara 4", [](Progetto& q) { q.opzSle.limiteRara = 4; }, true, false},
        {"metodo 3", [](Progetto& q) { q.opzSle.metodoFessure = 3; }, false, true},
        {"metodo 7", [](Progetto& q) { q.opzSle.metodoFessure = 7; }, false, true},
        {"metodo -1", [](Progetto& q) { q.opzSle.metodoFessure = -1; }, false, true},
        {"momento fessurazione 2", [](Progetto& q) { q.opzSle.momentoFessurazione = 2; }, false, true},
        {"resistenza trazione -1", [](Progetto& q) { q.opzSle.resistenzaTrazione = -1; }, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        p = ProgettoFoglioPaloFixture();
        palo = p->risultati.pali.front();
        p->opzSle.limiteRara = 2;
        c.danneggia(*p);
        auto righe = Righe(Rara);
        auto w = Apri(Rara, righe);
        ASSERT_TRUE(Visibile(*w, Fessurazione));
        const std::string wlim = w->Label[3]->text().toStdString();
        if (c.limiteIgnoto) {
            EXPECT_EQ(wlim, "  wlim = --");
        } else {
            EXPECT_EQ(wlim, "  wlim = " + FormatValue(p->opzSle.w2, LUNG3, 2) + " " + UnitLabel(LUNG3));
        }
        EXPECT_EQ(w->Label[4]->property("colore").toInt(), static_cast<int>(clRed));
        for (int r : {1, 30, 101}) {
            const Cella cella = Leggi(w->QzGrid4, 9, r);
            EXPECT_EQ(cella.testo, "--") << r;
            EXPECT_EQ(cella.colore, clRed) << r;
            // A width the options cannot compute has no cracking record to
            // show either; with a limit alone unknown the record was computed.
            for (int col : {2, 3, 4, 6, 7, 8})
                EXPECT_EQ(Leggi(w->QzGrid4, col, r).testo == "--", c.senzaRecord) << r << " " << col;
            EXPECT_NE(Leggi(w->QzGrid4, 5, r).testo, "--") << r;
        }
    }
}

// A crack limit or a stress coefficient damaged in a project built in code,
// or on disk and read back: the cracked head node and the stressed nodes
// never pass. Built in code the check cannot be made; read back, the number
// is the window's reset and the check fails as with the default options.
struct NumeriDanneggiati : DataFileStateTest {
    static constexpr int Rara = 1, QuasiPermanente = 2;
    static std::unique_ptr<Progetto> Progetto_() {
        OpzioniFoglioPalo o;
        o.combinazioni = {COMB_A1, COMB_SLER, COMB_SLEQ};
        auto p = ProgettoFoglioPaloFixture(o);
        p->opzSle.limiteRara = 1;  // the rare combination limited to w1, 0.2 mm
        // Quasi-permanent actions beyond 0.45 fck; rare ones that crack.
        AzioniCostanti(*p->risultati.pali.front(), QuasiPermanente, 6e6, 1000, 3e5);
        AzioniCostanti(*p->risultati.pali.front(), Rara, 4e6, 1000, 1e4);
        return p;
    }
    // As the sheet runs them under a limit-state code.
    static std::vector<VERIFICA_NODO> Righe(Progetto& p, int c) {
        return VerificaSezioni(p.risultati.pali.front(), c, 1, 1.0);
    }
    static std::unique_ptr<TfrmTabVerifiche> Apri(Progetto& p, int c) {
        auto w = std::make_unique<TfrmTabVerifiche>(nullptr, p, p.risultati.pali.front(), c, Righe(p, c));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return w;
    }
    // The smallest stress ratio of the checked nodes (NAN without any).
    static double RapportoMinimo(const std::vector<VERIFICA_NODO>& righe) {
        double r = std::numeric_limits<double>::quiet_NaN();
        for (const VERIFICA_NODO& v : righe)
            if (TensioniVerificate(v) && !(v.rapportoTensioni >= r)) r = v.rapportoTensioni;
        return r;
    }
};

TEST_F(NumeriDanneggiati, TheCrackedHeadNodeNeverPasses) {
    auto sano = Progetto_();
    const double w0 = Righe(*sano, Rara)[0].aperturaFessure.apertura;
    ASSERT_GT(w0, 0.2) << w0;
    const std::string larghezza = Apri(*sano, Rara)->QzGrid4->ConvertDataToGrid(9, w0).toStdString();
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (double w1 : {inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1e308, 11.0, 10.001, -0.001}) {
        SCOPED_TRACE(w1);
        // Built in code: the limit is unknown, the check not made.
        auto p = Progetto_();
        p->opzSle.w1 = w1;
        auto w = Apri(*p, Rara);
        EXPECT_EQ(w->Label[3]->text().toStdString(), "  wlim = --");
        Cella testa = Leggi(w->QzGrid4, 9, 1);
        EXPECT_EQ(testa.testo, "--");
        EXPECT_EQ(testa.colore, clRed);

        // Read back: w1 is 0.2 again and the head node fails against it.
        p = Progetto_();
        TempDir d{"fessure"};
        ScriptedMessageSink msg;
        Progetto letto;
        ASSERT_EQ(LeggiConNumeroDanneggiato(*p, p->opzSle.w1, w1, d.Path().string(), letto), 1) << msg.Texts();
        ASSERT_EQ(letto.opzSle.w1, 0.2);
        ASSERT_FALSE(letto.risultati.pali.empty());
        w = Apri(letto, Rara);
        EXPECT_EQ(w->Label[3]->text().toStdString(), "  wlim = " + FormatValue(0.2, LUNG3, 2) + " " + UnitLabel(LUNG3));
        testa = Leggi(w->QzGrid4, 9, 1);
        EXPECT_EQ(testa.testo, larghezza);
        EXPECT_EQ(testa.colore, clRed);
        EXPECT_EQ(w->Label[4]->property("colore").toInt(), static_cast<int>(clRed));
    }
}

TEST_F(NumeriDanneggiati, TheStressCheckNeverPasses) {
    auto sano = Progetto_();
    const double rapporto = RapportoMinimo(Righe(*sano, QuasiPermanente));
    ASSERT_GT(rapporto, 1);  // the default coefficients fail every node
    const std::string sigmaC = Apri(*sano, QuasiPermanente)->Label[1]->text().toStdString();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* nome;
        double OPZIONI_SLE::*campo;
        double valore;
        bool calcestruzzo;
    };
    const Caso casi[] = {
        {"cls +inf", &OPZIONI_SLE::qpCls, inf, true},
        {"cls 1e308", &OPZIONI_SLE::qpCls, 1e308, true},
        {"cls 5", &OPZIONI_SLE::qpCls, 5, true},
        {"cls NaN", &OPZIONI_SLE::qpCls, std::numeric_limits<double>::quiet_NaN(), true},
        {"cls 0", &OPZIONI_SLE::qpCls, 0, true},
        {"cls 0.005", &OPZIONI_SLE::qpCls, 0.005, true},
        {"acciaio +inf", &OPZIONI_SLE::qpAcciaio, inf, false},
        {"acciaio 1.5", &OPZIONI_SLE::qpAcciaio, 1.5, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Built in code: no limit, every node fails.
        auto p = Progetto_();
        p->opzSle.*c.campo = c.valore;
        EXPECT_GT(RapportoMinimo(Righe(*p, QuasiPermanente)), 1);
        auto w = Apri(*p, QuasiPermanente);
        EXPECT_EQ(w->Label[c.calcestruzzo ? 1 : 2]->text().toStdString(),
                  std::string(c.calcestruzzo ? "sigma_c = " : "sigma_s = ") + "--");

        // Read back: the default coefficient, the default verdict.
        p = Progetto_();
        TempDir d{"tensioni"};
        ScriptedMessageSink msg;
        Progetto letto;
        ASSERT_EQ(LeggiConNumeroDanneggiato(*p, p->opzSle.*c.campo, c.valore, d.Path().string(), letto), 1)
            << msg.Texts();
        EXPECT_EQ(letto.opzSle.*c.campo, sano->opzSle.*c.campo);
        ASSERT_FALSE(letto.risultati.pali.empty());
        EXPECT_DOUBLE_EQ(RapportoMinimo(Righe(letto, QuasiPermanente)), rapporto);
        EXPECT_EQ(Apri(letto, QuasiPermanente)->Label[1]->text().toStdString(), sigmaC);
    }
}

TEST_F(Tabelle, BendingFactorIsRedWhereverTheSectionFailsItsRequiredFactor) {
    // The sheet fails a node when its factor is below the one the section
    // must reach (bending utilisation above 1): the table says so too.
    struct Caso {
        double cs, rapporto;
        TColor colore;
    };
    const Caso casi[] = {
        {0.8, 1.25, clRed},        // below 1
        {1.1, 1.3 / 1.1, clRed},   // above 1, below the required 1.3
        {1.0, 1.0, clBlack},       // exactly the required 1
        {1.5, 1.0 / 1.5, clBlack}, // a pass
        {0.9, 0.0, clRed},         // below 1 whatever the utilisation says
    };
    auto righe = Righe(A1);
    for (size_t i = 0; i < std::size(casi); ++i) {
        righe[i].cs = casi[i].cs;
        righe[i].rapportoFlessione = casi[i].rapporto;
    }
    auto w = Apri(A1, righe);
    for (size_t i = 0; i < std::size(casi); ++i) {
        const Cella c = Leggi(w->QzGrid1, 6, static_cast<int>(i) + 1);
        EXPECT_EQ(c.colore, casi[i].colore) << i;
        EXPECT_EQ(c.testo, w->QzGrid1->ConvertDataToGrid(6, casi[i].cs).toStdString()) << i;
    }
}

TEST_F(Tabelle, EveryHeaderFitsItsColumn) {
    // "Ac,eff " with its unit was cut in the cracking grid; so may any
    // header with a longer unit label.
    const DisplayUnitArray unita = DisplayUnitIndex;
    for (int giro = 0; giro < 2; ++giro) {
        auto w = Apri(Rara, Righe(Rara));
        for (QzGrid* g : {w->QzGrid1, w->QzGrid2, w->QzGrid3, w->QzGrid4}) {
            for (int n = 1; n <= g->ColumnCount(); ++n) {
                if (g->isColumnHidden(n)) continue;
                const TQzGridColumn& c = g->Column(n);
                QFont f = g->font();
                f.setFamily(QString::fromStdString(c.headerFont.name));
                f.setPointSize(c.headerFont.size);
                f.setBold(true);
                const QString testo = QString::fromStdString(c.header + UnitLabel(static_cast<TipoUnita>(c.unit)));
                // The header is written 5 pixels in from the left, 4 from the right.
                EXPECT_GE(g->columnWidth(n), QFontMetrics(f).horizontalAdvance(testo) + 9)
                    << g->objectName().toStdString() << " " << testo.toStdString();
            }
        }
        if (giro == 0) {
            w->PageControl1->setCurrentIndex(Fessurazione);
            RenderWindow(w.get(), "verifiche_strutturali_intestazioni.png");
        }
        // The longest unit names: inch, Kips, lb/inchq.
        DisplayUnitIndex = {5, 5, 5, 6, 6, 8, 8, 0};
    }
    DisplayUnitIndex = unita;
}

// ---- the tables on the sheet of the graphics window ----

namespace {

// The graphics window of the fixture's project on the sheet of view 24, its
// commands and windows wired as the program wires them.
class TabelleSulFoglio : public Tabelle {
protected:
    void SetUp() override {
        finestre_ = FinestrePaloFoglio();
        RegistraComandiDisegni();
        RegistraComandiRisultati();
    }
    void TearDown() override {
        ChiudiTabVerifiche();
        w_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FinestrePaloFoglio() = finestre_;
    }
    TfrmGrafica* Grafica() {
        w_ = std::make_unique<TfrmGrafica>(*p);
        w_->resize(1000, 700);
        w_->show();
        QApplication::processEvents();
        return w_.get();
    }
    // "Armatura palo" unless the sheet is shown, then the table button.
    TfrmTabVerifiche* ApriSulFoglio() {
        if (w_->M.Vista() != 24) w_->btpaliarm->click();
        w_->AggiornaPulsanti();
        w_->sbtab->click();
        return FinestraTabVerifiche();
    }

    ScriptedMessageSink msg;
    ScriptedStopSink stop;
    RecordingProgressSink progress;
    std::unique_ptr<TfrmGrafica> w_;

private:
    FinestreFoglioPalo finestre_;
};

// The tables show what a window opened afresh on the sheet's pile,
// combination and rows shows: every cell of the four grids, text and colour,
// the caption and the pages.
void ComeUnaFinestraNuova(TfrmTabVerifiche& w, const Progetto& p, const DisegnoPalo& f) {
    EXPECT_EQ(w.Combinazione(), f.combinazione);
    TfrmTabVerifiche nuova(nullptr, p, f.palo, f.combinazione, f.Verifiche());
    EXPECT_EQ(w.windowTitle(), nuova.windowTitle());
    for (int pagina : {Flessione, Taglio, Tensioni, Fessurazione})
        EXPECT_EQ(Visibile(w, pagina), Visibile(nuova, pagina)) << pagina;
    QzGrid* aperte[] = {w.QzGrid1, w.QzGrid2, w.QzGrid3, w.QzGrid4};
    QzGrid* nuove[] = {nuova.QzGrid1, nuova.QzGrid2, nuova.QzGrid3, nuova.QzGrid4};
    int diverse = 0;
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(aperte[k]->DataRowCount(), nuove[k]->DataRowCount()) << k;
        for (int r = 1; r <= aperte[k]->DataRowCount(); ++r)
            for (int c = 1; c <= aperte[k]->ColumnCount(); ++c) {
                const Cella a = Leggi(aperte[k], c, r), b = Leggi(nuove[k], c, r);
                if (a.testo != b.testo || a.colore != b.colore) ++diverse;
            }
    }
    EXPECT_EQ(diverse, 0);
}

}  // namespace

TEST_F(TabelleSulFoglio, OpenTablesShowTheChecksOfTheSheetAfterEveryChange) {
    // A pile of 100 elements in two stretches: 12 bars above 3 m, 8 below;
    // the first combination bends it more than 6 bars of 8 mm carry.
    palo->armatura.profonditaCambio = 3;
    palo->armatura.nFerriInf = 8;
    AzioniCostanti(*palo, 0, 40000, 4000, 50000);
    RicalcolaInviluppoFixture(*p);
    TfrmGrafica* w = Grafica();
    TfrmTabVerifiche* t = ApriSulFoglio();
    ASSERT_NE(t, nullptr);
    // Above the graphics window, never above the editor that "Info palo"
    // opens over it.
    EXPECT_EQ(t->parentWidget(), w);
    EXPECT_EQ(t->windowType(), Qt::Tool);
    EXPECT_FALSE(t->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_TRUE(w->M.FoglioPalo);
    DisegnoPalo& f = *w->M.FoglioPalo;
    ASSERT_EQ(f.Verifiche().size(), 101u);
    ComeUnaFinestraNuova(*t, *p, f);

    // The reinforcement editor accepts 6 bars of 8 mm in both stretches.
    FinestrePaloFoglio().modificaArmature = [](QWidget*, std::shared_ptr<cWorkPalo> q) {
        q->armatura.nFerriSup = q->armatura.nFerriInf = 6;
        q->armatura.diametroFerriSup = q->armatura.diametroFerriInf = 8;
        return 1;
    };
    struct Caso {
        const char* nome;
        std::function<void()> fai;
        int combinazione;
        bool altreVerifiche;  // the checks of the same combination change
    };
    const Caso casi[] = {
        {"split dragged from 3 to 6 m",
         [&] {
             f.SetBlocchi();
             const TQzRect b = *f.GetBlocco(DisegnoPalo::BloccoCambio);
             double x = b.left + 5, y = b.top - 5;
             f.DragBlock(DisegnoPalo::BloccoCambio, x, y - 300, x, y);
             int blocco = DisegnoPalo::BloccoCambio;
             f.EndDrag(blocco);
         },
         0, true},
        {"bars weakened to 6 of 8 mm", [&] { w->sbinfo->click(); }, 0, true},
        {"next combination", [&] { w->btsucc->click(); }, 1, false},
        {"a data change back to the first combination", [&] { w->ResetAfterDataChange(); }, 0, false},
        {"next combination again", [&] { w->btsucc->click(); }, 1, false},
        {"envelope", [&] { w->btInviluppo->click(); }, -1, false},
        {"on from the envelope", [&] { w->btsucc->click(); }, 0, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        w->AggiornaPulsanti();
        const std::vector<VERIFICA_NODO> prima = f.Verifiche();
        k.fai();
        ASSERT_EQ(FinestraTabVerifiche(), t);  // the same window, re-targeted
        ASSERT_EQ(w->M.FoglioPalo.get(), &f);
        EXPECT_EQ(f.combinazione, k.combinazione);
        ASSERT_EQ(f.Verifiche().size(), 101u);
        if (k.altreVerifiche) {
            int cambiate = 0;
            for (size_t i = 0; i < prima.size(); ++i) cambiate += prima[i].cs != f.Verifiche()[i].cs ? 1 : 0;
            EXPECT_GT(cambiate, 0);
        }
        ComeUnaFinestraNuova(*t, *p, f);
        // Node by node the bending factor of the sheet, red where the sheet
        // fails the node.
        if (k.combinazione == 1) continue;  // checked by stresses
        int rossi = 0, falliti = 0;
        for (int i = 0; i <= 100; ++i) {
            const VERIFICA_NODO& v = f.Verifiche()[static_cast<size_t>(i)];
            const Cella c = Leggi(t->QzGrid1, 6, i + 1);
            const std::string fs = CapacitaVerificata(v) ? t->QzGrid1->ConvertDataToGrid(6, v.cs).toStdString() : "--";
            EXPECT_EQ(c.testo, fs) << i;
            rossi += c.colore == clRed ? 1 : 0;
            falliti += v.rapportoFlessione > 1 ? 1 : 0;
            EXPECT_EQ(c.colore == clRed, v.rapportoFlessione > 1) << i;
        }
        EXPECT_EQ(rossi, falliti);
        if (std::string(k.nome) == "bars weakened to 6 of 8 mm") {
            EXPECT_EQ(rossi, 101);  // every node fails
            t->PageControl1->setCurrentIndex(Flessione);
            RenderWindow(t, "verifiche_strutturali_dopo_modifica.png");
        }
    }
}

TEST_F(TabelleSulFoglio, LeavingTheSheetClosesTheTables) {
    TfrmGrafica* w = Grafica();
    struct Caso {
        const char* nome;
        std::function<void()> fai;
    };
    const Caso casi[] = {
        {"Diagrammi limite", [&] { w->btpalilim->click(); }},
        {"Diagrammi esercizio", [&] { w->btpalies->click(); }},
        {"Tensioni", [&] { w->btpalipv->click(); }},
        {"Sezione palo", [&] { w->sbSezionePali->click(); }},
        {"Pianta ", [&] { w->sbStratigrafiaPali->click(); }},
        {"a data change that drops the results",
         [&] {
             p->datiProgetto.analisiEseguita = 0;
             w->ResetAfterDataChange();
             EXPECT_FALSE(w->M.FoglioPalo);  // no results, no sheet
             EXPECT_EQ(w->M.PaloSel, nullptr);
             p->datiProgetto.analisiEseguita = 1;
         }},
        {"the sheet goes", [&] { w->M.FoglioPalo.reset(); }},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        w->AggiornaPulsanti();
        ASSERT_NE(ApriSulFoglio(), nullptr);
        ASSERT_EQ(w->M.Vista(), 24);
        w->AggiornaPulsanti();
        k.fai();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FinestraTabVerifiche(), nullptr);
        for (QWidget* x : QApplication::topLevelWidgets()) EXPECT_NE(x->objectName(), "frmTabVerifiche");
    }
}

// The concrete's strength outside the range of the material window, in a
// project built in code or read back from a data file that holds it: the
// stressed nodes of the quasi-permanent combination and of the envelope, and
// the cracked head node of the rare one, never pass. The stresses and the
// limits are unknown ("--"), the crack check is a failed one.
TEST_F(NumeriDanneggiati, AConcreteStrengthOutOfItsRangeNeverPasses) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    auto verifica = [](Progetto& p, const std::string& come) {
        SCOPED_TRACE(come);
        for (int c : {QuasiPermanente, -1}) {
            const auto righe = Righe(p, c);
            ASSERT_FALSE(righe.empty());
            for (const VERIFICA_NODO& v : righe) {
                EXPECT_FALSE(NodoVerificato(v)) << c;
                EXPECT_GT(v.rapportoTensioni, 1) << c;
            }
            auto w = Apri(p, c);
            EXPECT_EQ(Leggi(w->QzGrid3, 2, 1).testo, "--") << c;
        }
        // No domain: the capacities of the bending table are no numbers
        // (never a moment or a force of 0) and the factor is red.
        for (int c : {0, -1}) {
            auto w = Apri(p, c);
            for (int col : {4, 5}) EXPECT_EQ(Leggi(w->QzGrid1, col, 1).testo, "--") << c << " " << col;
            EXPECT_EQ(Leggi(w->QzGrid1, 6, 1).colore, clRed) << c;
            if (c == 0) {
                w->PageControl1->setCurrentIndex(Flessione);
                RenderWindow(w.get(), "verifiche_strutturali_rck_danneggiata_flessione.png");
            }
        }
        auto w = Apri(p, QuasiPermanente);
        EXPECT_EQ(w->Label[1]->text().toStdString(), "sigma_c = --");
        EXPECT_EQ(w->Label[2]->text().toStdString(), "sigma_s = --");
        RenderWindow(w.get(), "verifiche_strutturali_rck_danneggiata_tensioni.png");
        w = Apri(p, Rara);
        w->PageControl1->setCurrentIndex(Fessurazione);
        RenderWindow(w.get(), "verifiche_strutturali_rck_danneggiata_fessure.png");
        const Cella testa = Leggi(w->QzGrid4, 9, 1);
        EXPECT_EQ(testa.testo, "--");
        EXPECT_EQ(testa.colore, clRed);
        EXPECT_EQ(w->Label[4]->text().toStdString(), "  wmax = --");
        EXPECT_EQ(w->Label[4]->property("colore").toInt(), static_cast<int>(clRed));
    };
    for (double rck : {inf, 1e308, std::numeric_limits<double>::quiet_NaN(), -inf, -1e308, 29.99, limiti_materiale::RckAmmesso.massimo + 0.01}) {
        SCOPED_TRACE(rck);
        auto p = Progetto_();
        p->materiali[0].rck = rck;
        verifica(*p, "in code");

        // On disk: a reader that takes the number gives the same failed checks.
        p = Progetto_();
        TempDir d{"rck"};
        ScriptedMessageSink msg;
        Progetto letto;
        if (LeggiConNumeroDanneggiato(*p, p->materiali[0].rck, rck, d.Path().string(), letto) != 1) continue;
        ASSERT_FALSE(letto.risultati.pali.empty());
        verifica(letto, "read back");
    }
}
