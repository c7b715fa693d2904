/*
 * A read-only window with the details of one entry of the project's combinazioniCalcolo: the first
 * grid has a single row with its type and seismic action, and the second has one row per term with
 * number, condition and factored coefficient. Both grids fetch their values through OnCellLoaded
 * callbacks that read indice_. SetCombinazione must therefore store the index before it sets the
 * row counts and calls RefreshData. The global frmDettagliCombinazione is set by the constructor
 * and cleared by the destructor only while it still points to this window.
 */
#include "graphics/CombinationDetails.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "controls/QzGrid.h"
#include "model/Project.h"
#include "platform/WindowPlacement.h"

TfrmDettagliCombinazione* frmDettagliCombinazione = nullptr;

TfrmDettagliCombinazione::TfrmDettagliCombinazione(QWidget* owner, Progetto& p, int x, int y, int indice)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), p_(p) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TfrmDettagliCombinazione");
    setWindowTitle("Dettagli combinazione");
    frmDettagliCombinazione = this;
    resize(380, 260);
    // Whole on the screen, its frame included.
    MuoviSulloSchermo(this, QPoint(x, static_cast<int>(y - 0.6 * width())), owner);
    auto* main = new QVBoxLayout(this);

    QzGrid1 = new QzGrid(this);
    QzGrid1->SetVarCol(1, "Tipo", ctEdit, UDIM, false, 160, clBlack, clWhite);
    QzGrid1->SetVarCol(2, "Azione sismica", ctEdit, UDIM, false, 120, clBlack, clWhite);
    QzGrid1->SetColTipoDato(1, TSTRING, 0);
    QzGrid1->SetColTipoDato(2, TSTRING, 0);
    QzGrid1->SetHeaderFont(cCarFont("Arial", 8, clBlack, fsBold), -1);
    QzGrid1->SetTxtFont(cCarFont("Arial", 8, clBlack, 0), -1);
    QzGrid1->SetWidthCol(1, 160);
    QzGrid1->SetWidthCol(2, 120);
    QzGrid1->SetReadOnly(true);
    QzGrid1->setMaximumHeight(70);
    QzGrid1->OnCellLoaded = [this](QzGrid*, int c, int, QVariant& v) {
        // Before SetCombinazione indice_ is -1, and the cells stay empty.
        if (indice_ < 0 || indice_ >= static_cast<int>(p_.combinazioniCalcolo.size())) return;
        const COMBINAZIONE& comb = p_.combinazioniCalcolo[static_cast<size_t>(indice_)];
        if (c == 1) v = QString::fromStdString(comb.GetNomeTipo(p_.datiProgetto, false));
        if (c == 2) v = comb.sismica ? QString("Presente") : QString("Assente");
    };
    main->addWidget(QzGrid1);

    auto* gruppo = new QGroupBox(" Condizioni della combinazione ", this);
    auto* lg = new QVBoxLayout(gruppo);
    QzGrid2 = new QzGrid(gruppo);
    QzGrid2->SetVarCol(1, "N\u00B0", ctEdit, UDIM, false, 30, clBlack, clWhite);
    QzGrid2->SetVarCol(2, "Condizione", ctEdit, UDIM, false, 190, clBlack, clWhite);
    QzGrid2->SetVarCol(3, "g*Y", ctEdit, UDIM, false, 70, clBlack, clWhite);
    // The second SetVarCol overload sets the data type: whole numbers, no decimals.
    QzGrid2->SetVarCol(1, TINT, UDIM, 0, 0.0, 1e9);
    QzGrid2->SetColTipoDato(2, TSTRING, 0);
    QzGrid2->SetVarCol(3, TDOUBLE, UDIM, 2, -1e9, 1e9);
    QzGrid2->SetColTextAlign(3, taRight);
    QzGrid2->SetHeaderFont(cCarFont("Arial", 8, clBlack, fsBold), -1);
    // Column 3's header alone uses the Symbol font.
    QzGrid2->SetHeaderFont(cCarFont("Symbol", 8, clBlack, fsBold), 3);
    QzGrid2->SetTxtFont(cCarFont("Arial", 8, clBlack, 0), -1);
    QzGrid2->SetWidthCol(1, 30);
    QzGrid2->SetWidthCol(2, 190);
    QzGrid2->SetWidthCol(3, 70);
    QzGrid2->SetReadOnly(true);
    QzGrid2->OnCellLoaded = [this](QzGrid*, int c, int r, QVariant& v) {
        if (indice_ < 0 || indice_ >= static_cast<int>(p_.combinazioniCalcolo.size())) return;
        const COMBINAZIONE& comb = p_.combinazioniCalcolo[static_cast<size_t>(indice_)];
        // Grid rows count from 1 and terms from 0, so row 1 shows term 0.
        const int t = r - 1;
        if (t < 0 || t >= comb.Termini()) return;
        if (c == 1) v = r;
        if (c == 2) {
            // The term's x field selects the condition; an unknown one shows an empty description.
            const CONDIZIONE* cond = p_.Condizione(comb.termini[t].x);
            v = cond ? QString::fromStdString(cond->GetDescrizione(p_.datiProgetto, false, false)) : QString();
        }
        if (c == 3) v = CoefficienteFattorizzato(t);
    };
    lg->addWidget(QzGrid2);
    main->addWidget(gruppo);
    SetCombinazione(indice);
}

TfrmDettagliCombinazione::~TfrmDettagliCombinazione() {
    if (frmDettagliCombinazione == this) frmDettagliCombinazione = nullptr;
}

double TfrmDettagliCombinazione::CoefficienteFattorizzato(int t) const {
    if (indice_ < 0 || indice_ >= static_cast<int>(p_.combinazioniCalcolo.size())) return 0;
    const COMBINAZIONE& comb = p_.combinazioniCalcolo[static_cast<size_t>(indice_)];
    if (t < 0 || t >= comb.Termini()) return 0;
    // Both partial factors start at 1 before GetCoeffParziali picks them from the static and
    // seismic coefficient sets.
    double gG = 1, gQ = 1;
    comb.GetCoeffParziali(t, p_.coeffStatici, p_.coeffSismici, gG, gQ);
    const CONDIZIONE* cond = p_.Condizione(comb.termini[t].x);
    const bool permanente = cond && cond->IsPermanente();
    // Permanent conditions use gG and all others use gQ, including an unknown condition, e.g. a
    // coefficient of 1.0 with gG 1.3 gives 1.3.
    return comb.coefficienti[t] * (permanente ? gG : gQ);
}

void TfrmDettagliCombinazione::SetCombinazione(int indice) {
    // An invalid index keeps the combination already shown, together with its title.
    if (indice < 0 || indice >= static_cast<int>(p_.combinazioniCalcolo.size())) return;
    indice_ = indice;
    setWindowTitle(QString("Dettagli combinazione n\u00B0 %1").arg(indice + 1));
    // The first grid always has exactly one row.
    QzGrid1->SetDataRowCount(1);
    QzGrid1->RefreshData();
    QzGrid2->SetDataRowCount(p_.combinazioniCalcolo[static_cast<size_t>(indice)].Termini());
    QzGrid2->RefreshData();
}
