/*
 * Shows the project's soils in a read-only grid and adds, edits and deletes them. Adding edits a
 * new record from NuovoTerreno and appends it only on Accetta. Editing runs the soil dialog on the
 * stored record under EseguiConConvenzione with a copy of it. Deleting goes through
 * EliminaTerreno, which renumbers references. After each change AllineaTerreni realigns the
 * project and Ricarica reloads the grid and button state.
 */
#include "dialogs/SoilList.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/OpenWindows.h"
#include "controls/QzGrid.h"
#include "core/Sinks.h"
#include "dialogs/SoilDialogs.h"
#include "dialogs/Stratigraphy.h"
#include "model/DataFile.h"
#include "model/Project.h"
#include "platform/DataChangedEvent.h"

// Soil references above k shift down before the record is removed. Deleting soil 2 turns a
// reference to 3 into 2, and an embankment on soil 2 itself falls back to soil 0.
bool EliminaTerreno(Progetto& p, int k) {
    if (k < 0 || k >= p.terreni.Count() || !TerrenoEliminabile(p, k)) return false;
    for (STRATO& s : p.strati)
        if (s.terreno > k) --s.terreno;
    if (p.rilevato.terreno > k)
        --p.rilevato.terreno;
    else if (p.rilevato.terreno == k)
        p.rilevato.terreno = 0;
    p.terreni.Delete(k);
    AllineaTerreni(p);
    return true;
}

TfrmTerreni::TfrmTerreni(QWidget* owner, Progetto& p) : TFinestraTabella(owner, "Descrizione terreni", 15), p_(p) {
    auto* v = new QVBoxLayout(this);
    QzGrid1 = new QzGrid(this);
    QzGrid1->ReadOnly = true;
    const struct {
        const char* header;
        int type, unit, decimals, width;
    } colonne[8] = {
        {"Terreno", TSTRING, UDIM, 0, 120}, {"g ", TDOUBLE, PESO, 1, 70},   {"gs ", TDOUBLE, PESO, 1, 70},
        {"phi [°]", TDOUBLE, UDIM, 2, 70},  {"d [°]", TDOUBLE, UDIM, 2, 70}, {"c ", TDOUBLE, PRESS1, 3, 70},
        {"ca ", TDOUBLE, PRESS1, 3, 70},    {"Colore", TCHARP, UDIM, 0, 50},
    };
    // Grid columns are 1-based, so entry n-1 of the table configures column n.
    for (int n = 1; n <= 8; ++n) {
        const auto& c = colonne[n - 1];
        QzGrid1->SetVarCol(n, c.type, c.unit, c.decimals, 0.0, 100.0);
        QzGrid1->SetColHeader(n, c.header, taCenter);
        QzGrid1->SetWidthCol(n, c.width);
    }
    FontTabella(QzGrid1);
    QzGrid1->OnCellLoaded = [this](QzGrid* g, int col, int row, QVariant& value) {
        // Grid rows are 1-based, and a row with no record is left empty.
        const TERRENOBASE* t = p_.terreni.Get(row - 1);
        if (!t) return;
        switch (col) {
        case 1: {
            QString nome = QString::fromStdString(t->nome.Str());
            // Soils that TerrenoEliminabile refuses get the "[A] " prefix.
            value = TerrenoEliminabile(p_, row - 1) ? nome : "[A] " + nome;
            break;
        }
        case 2: value = t->peso; break;
        case 3: value = t->pesoSaturo; break;
        case 4: value = t->phi; break;
        case 5: value = t->delta; break;
        case 6: value = t->coesione; break;
        case 7: value = t->adesione; break;
        case 8:
            // The member holds the colour because SetDataCol receives its address. The value is
            // masked to the low 24 bits, like the fill picker does.
            colore_ = t->colore & 0xFFFFFF;
            g->SetDataCol(8, QString(), value, &colore_);
            break;
        default: break;
        }
    };
    connect(QzGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click edits only when the list is not empty, the same condition that enables
        // the button.
        if (btmodifica->isEnabled()) btmodificaClick();
    });
    v->addWidget(QzGrid1);

    auto* row = new QHBoxLayout;
    btaggiungi = new QPushButton("Aggiungi", this);
    btmodifica = new QPushButton("Modifica", this);
    btelimina = new QPushButton("Elimina", this);
    btHelp = new QPushButton("Help", this);
    connect(btaggiungi, &QPushButton::clicked, this, [this] { btaggiungiClick(); });
    connect(btmodifica, &QPushButton::clicked, this, [this] { btmodificaClick(); });
    connect(btelimina, &QPushButton::clicked, this, [this] { bteliminaClick(); });
    connect(btHelp, &QPushButton::clicked, this, [this] { HelpClick(); });
    for (QPushButton* b : {btaggiungi, btmodifica, btelimina, btHelp}) row->addWidget(b);
    v->addLayout(row);
    resize(680, 300);
    Ricarica();
    Centra();
}

void TfrmTerreni::Ricarica() {
    QzGrid1->SetDataRowCount(p_.terreni.Count());
    QzGrid1->RefreshData();
    const bool any = p_.terreni.Count() > 0;
    btmodifica->setEnabled(any);
    btelimina->setEnabled(any);
}

// The new soil gets index Count(), so its caption shows the next number. Annulla adds nothing.
void TfrmTerreni::btaggiungiClick() {
    TERRENOBASE t = NuovoTerreno(p_.terreni, p_.terrenoDefault);
    if (!DialogoTerreno(this, p_, p_.terreni.Count(), t)) return;
    p_.terreni.Add(t);
    AllineaTerreni(p_);
    SendDataChanged(MsgTutti);
    Ricarica();
    // Rows are 1-based, so Count() selects the soil just appended.
    QzGrid1->SetCurrentDataRow(p_.terreni.Count());
}

void TfrmTerreni::btmodificaClick() {
    const int k = QzGrid1->CurrentDataRow() - 1;
    TERRENOBASE* t = p_.terreni.Get(k);
    if (!t) return;
    // The bool result is turned into Accepted or Rejected for EseguiConConvenzione. The callback
    // reloads the stratigraphy window if it is open.
    EsitoDialogo esito = EseguiConConvenzione(
        [&] { return DialogoTerreno(this, p_, k, *t) ? QDialog::Accepted : QDialog::Rejected; }, {CopiaImmagine(*t)},
        MsgGraficaDatiAna, [] {
            if (auto* s = qobject_cast<TfrmStratigrafia*>(FinestraAperta(Finestra::Stratigrafia))) s->Ricarica();
        });
    (void)esito;
    // The embankment's self-weight follows the unit weight of its soil.
    AllineaTerreni(p_);
    Ricarica();
}

void TfrmTerreni::bteliminaClick() {
    const int k = QzGrid1->CurrentDataRow() - 1;
    if (k < 0 || k >= p_.terreni.Count()) return;
    // EliminaTerreno refuses soils still in use, and the list is left unchanged.
    if (!EliminaTerreno(p_, k)) {
        MessageBoxAppOk(
            "Attenzione!\nIl terreno selezionato non può essere eliminato.\nViene utilizzato nella stratigrafia (o nel "
            "rilevato).");
        return;
    }
    Ricarica();
    SendDataChanged(MsgGraficaDatiAna);
    if (auto* s = qobject_cast<TfrmStratigrafia*>(FinestraAperta(Finestra::Stratigrafia))) s->Ricarica();
}
