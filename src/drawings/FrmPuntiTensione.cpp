/*
 * A modeless read-only list (index, coordinate, stress) of the vertices of the current section's
 * stress profile. The window keeps its own copy of the polygon and the view, and the grid fetches
 * each cell from that copy through OnCellLoaded, so SetPoligono only resets the row count and
 * reloads. FinestraPuntiTensione tracks the one window and is cleared on close and on destruction.
 * The hook that RegistraPuntiTensione installs opens the window (op 1), closes it (op 0) or
 * refills it.
 */
#include "drawings/FrmPuntiTensione.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/OpenWindows.h"
#include "controls/QzGrid.h"
#include "core/Units.h"
#include "graphics/FinestreLaterali.h"
#include "graphics/FrmGrafica.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "platform/ActiveWindow.h"

TfrmPuntiTensione*& FinestraPuntiTensione() {
    static TfrmPuntiTensione* finestra = nullptr;
    return finestra;
}

TfrmPuntiTensione::TfrmPuntiTensione(QWidget* owner, int v, const cPoligono& p)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), poligono(p), vista(v) {
    setObjectName("frmPuntiTensione");
    setWindowTitle("Punti Tensione");
    // Freed on close; closeEvent and the destructor keep FinestraPuntiTensione from pointing at it
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    QzGrid1 = new QzGrid(this);
    QzGrid1->setObjectName("QzGrid1");
    QzGrid1->SetReadOnly(true);
    l->addWidget(QzGrid1);
    // The index as an integer, the coordinate in the length unit with 2 decimals, the stress in
    // the pressure unit with 4.
    QzGrid1->SetVarCol(1, TINT, UDIM, 0, 0.0, 100.0);
    QzGrid1->SetVarCol(2, TDOUBLE, LUNG1, 2, 0.0, 100.0);
    QzGrid1->SetVarCol(3, TDOUBLE, PRESS1, 4, 0.0, 100.0);
    QzGrid1->SetColTextAlign(1, taCenter);
    QzGrid1->SetColTextAlign(2, taRight);
    QzGrid1->SetColTextAlign(3, taRight);
    QzGrid1->SetWidthCol(1, 40);
    QzGrid1->SetWidthCol(2, 80);
    QzGrid1->SetWidthCol(3, 80);
    QzGrid1->SetColHeader(1, "n\u00B0", taCenter);
    QzGrid1->SetColHeader(2, "Z ", taCenter);
    QzGrid1->SetColHeader(3, "P ", taCenter);
    QzGrid1->SetHeaderFont(cCarFont("Arial", 8, clBlack, fsBold), -1);
    QzGrid1->SetTxtFont(cCarFont("Arial", 8, clBlack, 0), -1);
    QzGrid1->verticalHeader()->setDefaultSectionSize(18);
    // Rows 1 .. n - 2 skip the first and last vertex; e.g. with n = 6, vertical views read
    // vertices 5, 4, 3, 2 and horizontal ones 1, 2, 3, 4. Other views leave the cells empty.
    QzGrid1->OnCellLoaded = [this](QzGrid* g, int col, int row, QVariant& value) {
        const int n = poligono.GetCount();
        if (row < 1 || row > n - 2) return;
        const bool verticale = vista == 11 || vista == 12;
        if (!verticale && vista != 13 && vista != 14) return;
        // Vertical profiles run from the deepest point up: row 1 is the
        // shallowest. Stresses in kg/m2, shown in the pressure unit.
        const cPointR* q = poligono.GetVertex(verticale ? n - row : row);
        if (!q) return;
        QVariant v;
        switch (col) {
        case 1: v = row; break;
        // Vertical profiles store (stress, elevation) and the elevation is shown negated;
        // horizontal ones store (abscissa, stress). Dividing by 10000 takes per m2 to per cm2.
        case 2: v = verticale ? -q->y : q->x; break;
        case 3: v = (verticale ? q->x : q->y) / 10000.0; break;
        default: return;
        }
        g->SetDataCol(col, v, value, nullptr);
    };
    resize(240, 360);
    SetPoligono(p, v);
}

// Clears the pointer only if it still names this window.
TfrmPuntiTensione::~TfrmPuntiTensione() {
    if (FinestraPuntiTensione() == this) FinestraPuntiTensione() = nullptr;
}

void TfrmPuntiTensione::closeEvent(QCloseEvent* e) {
    // Gone for the graphics window at once, though freed a moment later.
    if (FinestraPuntiTensione() == this) FinestraPuntiTensione() = nullptr;
    QWidget::closeEvent(e);
}

void TfrmPuntiTensione::SetPoligono(const cPoligono& p, int v) {
    poligono = p;
    vista = v;
    // No closing vertices, no rows: fewer than three vertices list nothing.
    QzGrid1->SetDataRowCount(std::max(0, poligono.GetCount() - 2));
    QzGrid1->RefreshData();
    Titoli();
}

// The caption names the section point's two fixed coordinates, and column 2 the one that varies;
// in other views both the caption and the headers stay as they are.
void TfrmPuntiTensione::Titoli() {
    const cPoint3D& t = StatoVista().PuntoSezione3D;
    auto L = [](double v) { return FormatValue(v, LUNG1, 2); };
    std::string titolo, colonna;
    switch (vista) {
    case 11:
    case 12:
        titolo = "Punti tensione X=" + L(t.x) + "  Y=" + L(t.y);
        colonna = "Z ";
        break;
    case 13:
        titolo = "Punti tensione Y=" + L(t.y) + "  Z=" + L(t.z);
        colonna = "X ";
        break;
    case 14:
        titolo = "Punti tensione X=" + L(t.x) + "  Z=" + L(t.z);
        colonna = "Y ";
        break;
    default: return;
    }
    setWindowTitle(QString::fromStdString(titolo));
    // A longer caption (more digits) still shows whole.
    AllargaPerTitolo(this);
    QzGrid1->SetColHeader(1, "n\u00B0", taCenter);
    QzGrid1->SetColHeader(2, colonna, taCenter);
    QzGrid1->SetColHeader(3, "P ", taCenter);
}

void RegistraPuntiTensione() {
    // Op 0 closes an open window; op 1 creates it or refills it and raises it; any other op
    // refills only a window that is already open.
    Pittori().puntiTensione = [](ModelloGrafica& m, int op) {
        TfrmPuntiTensione*& f = FinestraPuntiTensione();
        if (op == 0) {
            if (f) f->close();
            return;
        }
        if (op == 1) {
            // The graphics window owns it: it opens centred on that window,
            // beside the stress read-out when that one is showing.
            if (!f) {
                f = new TfrmPuntiTensione(FinestraAperta(Finestra::Grafica), m.Vista(), m.PoligonoTensioni);
                PosizionaFinestraLaterale(f);
            } else {
                f->SetPoligono(m.PoligonoTensioni, m.Vista());
            }
            PortaAvanti(f);
            return;
        }
        if (f) f->SetPoligono(m.PoligonoTensioni, m.Vista());
    };
    RegistraFinestraCollegata([] {
        if (FinestraPuntiTensione()) FinestraPuntiTensione()->close();
    });
}
