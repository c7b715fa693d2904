/*
 * Shows a read-only grid of every foundation's settlement in one combination, with its difference
 * from the selected foundation, for the settlement results window that owns it. Cells are pulled
 * on demand through OnCellLoaded, which calls Cedimento and CedimentoDifferenziale for the stored
 * combination. SetCombinazione changes the combination and refreshes the grid. The global
 * frmCedDiff points to the open window and is cleared on close and on destruction.
 */
#include "results/CedDiff.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/QzGrid.h"
#include "platform/WindowPlacement.h"
#include "model/Project.h"
#include "results/RisultatiSupComuni.h"

using namespace risultati_sup;

TfrmCedDiff* frmCedDiff = nullptr;

namespace {
constexpr TColor VerdeSelezione = 8454016;  // RGB(128, 255, 128)
}

QPoint PosizioneSotto(const QWidget* finestra) {
    const QRect f = finestra->frameGeometry();
    // QRect::bottom() is the last pixel row of the frame, so adding 1 gives the first row just
    // below it.
    return QPoint(f.left(), f.bottom() + 1);
}

TfrmCedDiff::TfrmCedDiff(QWidget* owner, Progetto& p, int left, int top, int k)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint), p_(p) {
    PreparaFinestra(this, "frmCedDiff");
    setWindowTitle("Cedimenti differenziali");
    frmCedDiff = this;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    QzGrid1 = new QzGrid(this);
    QzGrid1->setObjectName("QzGrid1");
    QzGrid1->SetReadOnly(true);
    v->addWidget(QzGrid1);
    combinazione = k;
    struct Colonna {
        const char* header;
        int tipo, unita, decimali, larghezza, allineamento;
    };
    const Colonna colonne[] = {{"n°", TINT, UDIM, 2, 40, taCenter},
                               {"Fondazione", TSTRING, UDIM, 0, 140, taLeft},
                               {"w ", TDOUBLE, LUNG2, 4, 80, taRight},
                               {"Dw ", TDOUBLE, LUNG2, 4, 80, taRight}};
    for (int n = 1; n <= 4; ++n) {
        const Colonna& c = colonne[n - 1];
        QzGrid1->SetVarCol(n, c.tipo, c.unita, c.decimali, 0.0, 100.0);
        QzGrid1->SetColHeader(n, c.header, taCenter);
        QzGrid1->SetWidthCol(n, c.larghezza);
        QzGrid1->SetColTextAlign(n, c.allineamento);
    }
    QzGrid1->SetHeaderFont(cCarFont("Arial", 8, clBlack, fsBold), -1);
    QzGrid1->SetTxtFont(cCarFont("Arial", 8, clBlack, 0), -1);
    QzGrid1->verticalHeader()->setDefaultSectionSize(18);
    QzGrid1->OnCellLoaded = [this](QzGrid* g, int col, int row, QVariant& value) {
        // Grid rows count from 1, foundations from 0.
        const int i = row - 1;
        QVariant v;
        switch (col) {
        case 1: v = row; break;
        case 2: v = NomeFondazione(p_, i); break;
        case 3: v = Cedimento(i); break;
        // The difference is shown unsigned: a selected settlement of 2.0 and a row settlement of
        // 2.5 give -0.5, displayed as 0.5.
        case 4: v = std::fabs(CedimentoDifferenziale(i)); break;
        default: return;
        }
        // Every cell in the selected foundation's row gets the green background; all other cells
        // are white.
        colore_ = i == Selezionata() ? VerdeSelezione : clWhite;
        g->SetDataCol(col, v, value, &colore_);
    };
    QzGrid1->SetDataRowCount(NumeroFondazioni(p_));
    resize(441, 127);
    // Whole on the screen, its frame included.
    MuoviSulloSchermo(this, QPoint(left, top), owner);
    SetCombinazione(k);
}

TfrmCedDiff::~TfrmCedDiff() {
    // The pointer is cleared only if it still points here, since a newer window may have taken its
    // place.
    if (frmCedDiff == this) frmCedDiff = nullptr;
}

void TfrmCedDiff::SetCombinazione(int k) {
    combinazione = k;
    QzGrid1->RefreshData();
}

double TfrmCedDiff::Cedimento(int i) const {
    const RISULTATI_SUP* r = Risultati(p_, combinazione);
    // Missing results for the combination, or an index out of range, read as zero settlement.
    if (!r || i < 0 || i >= NumeroFondazioni(p_)) return 0;
    return r->CedimentoFondazione(i, p_.opzCedimenti, p_.strati);
}

double TfrmCedDiff::CedimentoDifferenziale(int i) const {
    return Cedimento(Selezionata()) - Cedimento(i);
}

int TfrmCedDiff::Selezionata() const {
    // propria_ is mutable, so this const getter can store the validated index and reuse it in the
    // next call.
    propria_ = FondazioneValida(p_, propria_);
    return propria_;
}

void TfrmCedDiff::closeEvent(QCloseEvent* e) {
    // Only the settlement window closes it (its toggle, or its own closing):
    // a close asked by the window manager (Alt+F4, the window menu) is refused.
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    // Gone for the owner at once, though freed a moment later.
    if (frmCedDiff == this) frmCedDiff = nullptr;
    QWidget::closeEvent(e);
}
