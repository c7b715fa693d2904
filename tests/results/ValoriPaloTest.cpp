// The value tables of the pile drawings: the load-settlement points with the
// slope of each segment, the node values of the service and limit diagrams
// (following the combination scroll of the graphics window), the limit
// pressures, and their commands in the graphics window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>

#include "controls/Commands.h"
#include "controls/QzGrid.h"
#include "core/Units.h"
#include "graphics/FrmGrafica.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "results/ComandiRisultati.h"
#include "results/TfrmValoriPalo.h"
#include "support/ResultProjects.h"
#include "support/qt/RenderWindow.h"
#include "support/qt/GridCells.h"

namespace {

// Asks the grid's own cell-load callback for the raw value rather than the formatted text. An
// invalid QVariant means an empty cell, so this is used only where a number must be present, and
// Cella is used where the cell is expected to be empty.
double Valore(QzGrid* g, int col, int row) {
    QVariant v;
    g->OnCellLoaded(g, col, row, v);
    EXPECT_TRUE(v.isValid()) << col << "," << row;
    return v.toDouble();
}

// Runs after every test, so a table left open by one test is not found by the next. Deleting a
// null pointer does nothing, so tables that were never opened are harmless here.
void Chiudi() {
    for (QWidget* w : std::initializer_list<QWidget*>{frmDiaPLimPalo(), frmValueDiaCedPalo(), frmValueDiaCedPalo2(),
                                                      frmValueDiagrammiPalo()})
        delete w;
}

class ValoriPalo : public ::testing::Test {
protected:
    void TearDown() override { Chiudi(); }
    std::unique_ptr<Progetto> p = ProgettoPaloRisultati(true);
    // The tests edit this record before opening a window, because the windows read its curves and
    // node values.
    cWorkPalo& Palo() { return *p->risultati.pali[0]; }
};

}  // namespace

// The slope of each segment, in degrees, is shown on the segment's first row. For example, from
// (0, 0) to (0.5, 1000) gives atan(1000 / 0.5) = 89.97. A vertical rise gives 90, a vertical drop
// gives 270, and the last point has no segment, so its cell is blank.
TEST_F(ValoriPalo, SlopesOfTheLoadSettlementSegments) {
    Palo().risultatiTerreno[1].curvaVerticale = {{0, 0}, {0.5, 1000}, {0.5, 1500}, {0.5, 1200}};
    // Storing the window in the global pointer lets Chiudi delete it. The third argument indexes
    // risultatiTerreno, and the fourth chooses the vertical curve (0) or the horizontal one (1).
    auto* w = frmValueDiaCedPalo2() = new TfrmValueDiaCedPalo2(nullptr, Palo(), 1, 0);
    EXPECT_EQ(w->windowTitle(), "Diagramma carico-cedimento verticale");
    QzGrid* g = w->QzGrid1;
    ASSERT_EQ(g->DataRowCount(), 4);
    const char* pendenze[] = {"89.97", "90.00", "270.00", ""};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(Cella(g, 4, r), pendenze[r - 1]) << "row " << r;
    // The number column counts from 1, so the third point shows "3".
    EXPECT_EQ(Cella(g, 1, 3), "3");
    // The points are stored as (settlement, load) but shown load first: the point {0.5, 1000} puts
    // 1000 in column 2 and 0.5 in column 3.
    EXPECT_DOUBLE_EQ(Valore(g, 2, 2), 1000);  // F: the load
    EXPECT_DOUBLE_EQ(Valore(g, 3, 2), 0.5);   // u: the settlement
    EXPECT_EQ(g->Column(1).header, "N°");
    EXPECT_EQ(g->Column(4).header, "alpha [°]");
    EXPECT_EQ(g->Column(3).decimals, 3);
    EXPECT_EQ(g->Column(1).textAlign, taCenter);
    EXPECT_EQ(g->Column(2).textAlign, taRight);
    EXPECT_EQ(g->Column(2).headerFont.colour, clMaroon);
    EXPECT_EQ(g->Column(2).textFont.size, 8);
    RenderWindow(w, "valori_carico_cedimento_2.png");

    // Coinciding points and a downward step; a falling segment in between.
    struct Caso {
        cPointR a, b;
        double gradi;
    };
    const Caso casi[] = {{{0.5, 1200}, {0.5, 1200}, 270},
                         {{0, 0}, {0, -5}, 270},
                         {{0, 0}, {1, 1}, 45},
                         {{1, 1}, {2, 0}, -45},
                         {{1, 0}, {0, 1}, 135}};
    // Coinciding points give 270, the same as a drop. A falling segment that is not vertical gives
    // a negative angle (-45) rather than 315.
    for (const Caso& c : casi) EXPECT_NEAR(TfrmValueDiaCedPalo2::Pendenza(c.a, c.b), c.gradi, 1e-9);
}

TEST_F(ValoriPalo, HorizontalCurveAndCurvesWithOneOrNoPoint) {
    Palo().risultatiTerreno[0].curvaOrizzontale = {{-1000, 7, -0.2}, {-2000, 9, -0.5}};
    TfrmValueDiaCedPalo2 o(nullptr, Palo(), 0, 1);
    // The window is on the stack, so it must not delete itself on close. Its lifetime ends with
    // the scope instead.
    o.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(o.windowTitle(), "Diagramma carico-cedimento orizzontale");
    ASSERT_EQ(o.QzGrid1->DataRowCount(), 2);
    // As stored: (displacement, load), signs kept.
    EXPECT_DOUBLE_EQ(Valore(o.QzGrid1, 2, 1), -1000);
    // Column 2 reads the first member of the stored triple and column 3 the last, with signs kept.
    EXPECT_DOUBLE_EQ(Valore(o.QzGrid1, 3, 2), -0.5);

    Palo().risultatiTerreno[0].curvaVerticale = {{0.3, 50000}};
    TfrmValueDiaCedPalo2 uno(nullptr, Palo(), 0, 0);
    uno.setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_EQ(uno.QzGrid1->DataRowCount(), 1);
    EXPECT_EQ(Cella(uno.QzGrid1, 4, 1), "");
    EXPECT_EQ(Cella(uno.QzGrid1, 2, 2), "");  // nothing past the last point

    // An index with no results set gives an empty grid rather than a failure.
    TfrmValueDiaCedPalo2 nessuna(nullptr, Palo(), 9, 0);
    nessuna.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(nessuna.QzGrid1->DataRowCount(), 0);
}

TEST_F(ValoriPalo, DiagramValuesOfTheCombinationAndTheChosenDirection) {
    auto* w = frmValueDiagrammiPalo() = new TfrmValueDiagrammiPalo(nullptr, p->risultati.pali[0], 0, 0,
                                                                   p->opzDiagrammiPalo);
    EXPECT_EQ(w->windowTitle(), "Valori diagrammi esercizio");
    QzGrid* g = w->QzGrid1;
    // The grid has one row per node, so row r is node r - 1. With 12 m over 4 elements, node 2 in
    // row 3 sits at a depth of 6.0.
    ASSERT_EQ(g->DataRowCount(), 5);  // 4 elements
    const char* header[] = {"N°", "Y ", "M ", "T ", "N ", "p ", "u "};
    for (int c = 1; c <= 7; ++c) EXPECT_EQ(g->Column(c).header, header[c - 1]);
    EXPECT_EQ(g->Column(6).unit, PRESS1);
    EXPECT_EQ(g->Column(7).decimals, 3);
    EXPECT_DOUBLE_EQ(Valore(g, 2, 3), 6.0);      // k L / n
    EXPECT_DOUBLE_EQ(Valore(g, 3, 3), 2000);     // M of node 2, combination 1
    EXPECT_DOUBLE_EQ(Valore(g, 5, 1), 70000);    // N
    EXPECT_DOUBLE_EQ(Valore(g, 7, 1), 0.4);      // u of the head
    // Changing the project's options after construction changes the next cell load without
    // rebuilding the window.
    p->opzDiagrammiPalo.direzione = 1;          // read at every load
    EXPECT_DOUBLE_EQ(Valore(g, 3, 3), 1000);
    w->SetCombinazione(1);
    EXPECT_DOUBLE_EQ(Valore(g, 3, 3), 1500);
    EXPECT_EQ(Cella(g, 3, 6), "");               // no node 5
    RenderWindow(w, "valori_diagrammi_palo.png");

    // The envelope has no records: the values stay empty, the depths remain.
    w->SetCombinazione(-1);
    EXPECT_EQ(Cella(g, 3, 2), "");
    EXPECT_DOUBLE_EQ(Valore(g, 2, 2), 3.0);

    // A fourth argument of 1 selects the limit values. At combination 2, node 3 in row 4 gives
    // 2000 × 3 = 6000.
    TfrmValueDiagrammiPalo limite(nullptr, p->risultati.pali[0], 2, 1, p->opzDiagrammiPalo);
    limite.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(limite.windowTitle(), "Valori diagrammi limite");
    EXPECT_DOUBLE_EQ(Valore(limite.QzGrid1, 3, 4), 6000);  // limit moment 2000 n

    // The second direction asked of a pile analysed in one: the first is read.
    auto uno = ProgettoPaloRisultati(false);
    uno->opzDiagrammiPalo.direzione = 1;
    TfrmValueDiagrammiPalo d(nullptr, uno->risultati.pali[0], 0, 0, uno->opzDiagrammiPalo);
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    // The pile has one direction, so the fallback gives the same 2000 as direction 0 in the
    // two-direction project.
    EXPECT_DOUBLE_EQ(Valore(d.QzGrid1, 3, 3), 2000);
}

TEST_F(ValoriPalo, LimitPressureAlongThePile) {
    // The row count follows the nodes, not this array. Row r reads entry r - 1, so rows 4 and 5
    // stay empty, while row 5 still shows the tip depth of 12.0.
    Palo().valoriNodi = {0.5, 1.0, 1.5};  // shorter than the 5 nodes
    TfrmDiaPLimPalo w(nullptr, p->risultati.pali[0]);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(w.windowTitle(), "Valori diagramma");
    ASSERT_EQ(w.QzGrid1->DataRowCount(), 5);
    EXPECT_EQ(w.QzGrid1->Column(3).header, "p limite ");
    EXPECT_EQ(w.QzGrid1->Column(3).unit, PRESS1);
    EXPECT_DOUBLE_EQ(Valore(w.QzGrid1, 3, 2), 1.0);
    EXPECT_DOUBLE_EQ(Valore(w.QzGrid1, 2, 5), 12.0);
    EXPECT_EQ(Cella(w.QzGrid1, 3, 4), "");  // nothing read past the array
    RenderWindow(&w, "pressione_limite_palo.png");
}

TEST_F(ValoriPalo, GraphicsWindowOpensTheTablesAndTheyFollowTheCombinationScroll) {
    // Registration must come before EseguiComando, which looks the commands up by name.
    RegistraComandiRisultati();
    Palo().risultatiTerreno[0].curvaVerticale = {{0, 0}, {0.5, 1000}};
    auto* w = new TfrmGrafica(*p);
    w->resize(900, 600);
    w->show();
    QApplication::processEvents();

    // Other views: nothing.
    w->M.Zoom.Vista = 22;
    // On a view other than 20 or 21, the command still reports that it was handled but opens no
    // table.
    EXPECT_TRUE(EseguiComando("Valori diagrammi palo", w));
    EXPECT_EQ(frmValueDiagrammiPalo(), nullptr);

    w->M.Zoom.Vista = 21;
    w->M.Combinazione = 0;
    ASSERT_TRUE(EseguiComando("Valori diagrammi palo", w));
    TfrmValueDiagrammiPalo* t = frmValueDiagrammiPalo();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), "Valori diagrammi esercizio");
    EXPECT_TRUE(t->isVisible());
    // The load-settlement table keeps its combination.
    auto* ced = frmValueDiaCedPalo2() = new TfrmValueDiaCedPalo2(w, Palo(), 0, 0);
    ced->show();

    // Button states are refreshed before clicking, because a click on a disabled button does
    // nothing.
    w->AggiornaPulsanti();
    ASSERT_TRUE(w->btsucc->isEnabled());
    QTest::mouseClick(w->btsucc, Qt::LeftButton);
    EXPECT_EQ(w->M.Combinazione, 1);
    EXPECT_EQ(t->Combinazione(), 1);
    EXPECT_DOUBLE_EQ(Valore(t->QzGrid1, 3, 3), 3000);
    EXPECT_EQ(ced->QzGrid1->DataRowCount(), 2);
    EXPECT_DOUBLE_EQ(Valore(ced->QzGrid1, 2, 2), 1000);

    // A second press only shows it again.
    EXPECT_TRUE(EseguiComando("Valori diagrammi palo", w));
    EXPECT_EQ(frmValueDiagrammiPalo(), t);

    // View 20: the limit values; the scroll (of view 21) moves them too.
    t->close();
    // Closing only posts the deletion, and flushing the deferred deletes destroys the table so the
    // global pointer reads null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmValueDiagrammiPalo(), nullptr);
    w->M.Zoom.Vista = 20;
    ASSERT_TRUE(EseguiComando("Valori diagrammi palo", w));
    t = frmValueDiagrammiPalo();
    EXPECT_EQ(t->windowTitle(), "Valori diagrammi limite");
    // A table opened afresh starts on the graphics window's current combination, here 1.
    EXPECT_EQ(t->Combinazione(), 1);
    w->AggiornaPulsanti();
    EXPECT_FALSE(w->btprec->isEnabled());  // view 20 has no scroll
    w->M.Zoom.Vista = 21;
    w->AggiornaPulsanti();
    // The scroll only works on view 21, but it still moves the limit table, which keeps its limit
    // title. Node 2 at combination 0 gives 4000.
    QTest::mouseClick(w->btprec, Qt::LeftButton);
    EXPECT_EQ(t->Combinazione(), 0);
    EXPECT_EQ(t->windowTitle(), "Valori diagrammi limite");
    EXPECT_DOUBLE_EQ(Valore(t->QzGrid1, 3, 3), 4000);  // limit moment 2000 n
    w->M.Zoom.Vista = 20;

    // "Pressione Limite Palo": nothing without the limit pressures.
    w->PressioneLimitePalo->trigger();
    EXPECT_EQ(frmDiaPLimPalo(), nullptr);
    Palo().valoriNodi = {0.5, 1.0, 1.5, 2.0, 2.5};
    w->PressioneLimitePalo->trigger();
    ASSERT_NE(frmDiaPLimPalo(), nullptr);
    EXPECT_EQ(frmDiaPLimPalo()->windowTitle(), "Valori diagramma");

    // The graphics window's side windows close together.
    ChiudiFinestreCollegate();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmValueDiagrammiPalo(), nullptr);
    EXPECT_EQ(frmValueDiaCedPalo2(), nullptr);
    EXPECT_EQ(frmDiaPLimPalo(), nullptr);
    w->close();
    delete w;
}

TEST_F(ValoriPalo, WithoutPileResultsTheCommandsOpenNothing) {
    RegistraComandiRisultati();
    // With the analysis marked as not run, both commands report that they were handled but open
    // nothing, even though the limit pressures are present.
    p->datiProgetto.analisiEseguita = 0;
    auto* w = new TfrmGrafica(*p);
    w->M.Zoom.Vista = 21;
    EXPECT_TRUE(EseguiComando("Valori diagrammi palo", w));
    Palo().valoriNodi = {0.5, 1.0, 1.5, 2.0, 2.5};
    EXPECT_TRUE(EseguiComando("Pressione Limite Palo", w));
    EXPECT_EQ(frmValueDiagrammiPalo(), nullptr);
    EXPECT_EQ(frmDiaPLimPalo(), nullptr);
    delete w;
}
