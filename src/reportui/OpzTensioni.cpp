// "Tensioni": where the report of shallow foundations prints the stresses
// induced in the soil: lines along X and Y at a depth, verticals, vertical
// planes X-Z and Y-Z, one table per row of each family.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "compute/StressProfiles.h"
#include "controls/QzCheck.h"
#include "controls/DisplayText.h"
#include "controls/QzGrid.h"
#include "model/Project.h"
#include "reportui/DialoghiRelazione.h"

namespace {

// The columns of table k: their headers and fields (model/ReportOptions.h).
const std::vector<const char*>& Intestazioni(int k) {
    // Five tables with 6, 6, 5, 7 and 7 columns; the size of the list sets the column count used
    // by SetupGrid. k must lie in 0 to 4.
    static const std::vector<const char*> intestazioni[5] = {
        {"cmb", "Y ", "Z ", "Xmin ", "dX ", "npX"},
        {"cmb", "X ", "Z ", "Ymin ", "dY ", "npY"},
        {"cmb", "X ", "Y ", "dZ ", "npZ"},
        {"cmb", "Y ", "Xmin ", "dX ", "npX", "dZ ", "npZ"},
        {"cmb", "X ", "Ymin ", "dY ", "npY", "dZ ", "npZ"},
    };
    return intestazioni[k];
}

// The captions of the five family boxes, in the same order as the tables.
const char* const Caselle[5] = {
    "Tensioni lungo la direzione X - X [ alla profondità Z  (positiva verso il basso) ]",
    "Tensioni lungo la direzione Y - Y [ alla profondità Z  (positiva verso il basso) ]",
    "Tensioni lungo una direzione verticale (nel punto X - Y)",
    "Tensioni nel piano X - Z",
    "Tensioni nel oiano Y - Z",
};

// Turns a family or table index into a size_t for array and vector subscripts.
size_t U(int k) { return static_cast<size_t>(k); }

}  // namespace

// trovato_ copies the whole foundation report record for a later reject.
TfrmRelOpzTensioni::TfrmRelOpzTensioni(QWidget* owner, Progetto& p)
    : TDialogoModale(owner, "Tensioni", 622), p_(p), trovato_(p.relFond) {
    cRelFond& r = p.relFond;
    // The depth of a line along X or Y is not above the start of the stress
    // diagram nor above any foundation plane.
    zmin_ = StatoTensioniCorrente().LimitiVistaTensioni[2].x;
    if (p.datiProgetto.modoFondazione == MODO_RILEVATO)
        zmin_ = std::max(zmin_, p.rilevato.pianoPosa);
    else
        for (const cGeometriaSup& f : p.fondazioni) zmin_ = std::max(zmin_, f.D);

    auto* v = new QVBoxLayout(this);
    auto* gruppo = new QGroupBox("Tensioni da stampare", this);
    auto* lg = new QVBoxLayout(gruppo);
    for (int k = 0; k < Famiglie; ++k) {
        famiglia[U(k)] = new TQzCheck(Caselle[k], gruppo);
        // Box k edits flag FlagTabella(k); the next flag holds the row count of table k.
        famiglia[U(k)]->SetVar(&r.flag[U(cRelFond::FlagTabella(k))]);
        famiglia[U(k)]->OnClick = [this](TQzCheck*) { QzCheck1Click(); };
        lg->addWidget(famiglia[U(k)]);
    }
    v->addWidget(gruppo);

    pagine = new QTabWidget(this);
    // Each family gets a tab with its grid and its add and delete buttons. k is captured by value,
    // so each button acts on its own table.
    for (int k = 0; k < Famiglie; ++k) {
        auto* pagina = new QWidget;
        auto* lp = new QVBoxLayout(pagina);
        griglia[U(k)] = new QzGrid(pagina);
        lp->addWidget(griglia[U(k)], 1);
        auto* pulsanti = new QHBoxLayout;
        btAggiungi[U(k)] = new QPushButton("Aggiungi", pagina);
        btElimina[U(k)] = new QPushButton("Elimina", pagina);
        btAggiungi[U(k)]->setAutoDefault(false);
        btElimina[U(k)]->setAutoDefault(false);
        connect(btAggiungi[U(k)], &QPushButton::clicked, this, [this, k] { AddStressRow(k); });
        connect(btElimina[U(k)], &QPushButton::clicked, this, [this, k] { DeleteStressRow(k); });
        pulsanti->addWidget(btAggiungi[U(k)]);
        pulsanti->addWidget(btElimina[U(k)]);
        pulsanti->addStretch(1);
        lp->addLayout(pulsanti);
        pagine->addTab(pagina, limiti_relazione::NomiTabelle[k]);
        SetupGrid(k);
    }
    v->addWidget(pagine, 1);
    v->addLayout(Pulsanti());
    pagine->setCurrentIndex(0);
    // The tabs and controls are matched to the flags at opening, and the first tab is then made
    // current again.
    QzCheck1Click();
    pagine->setCurrentIndex(0);
    resize(640, 480);
}

void TfrmRelOpzTensioni::SetupGrid(int k) {
    QzGrid* g = griglia[U(k)];
    const std::vector<const char*>& intestazioni = Intestazioni(k);
    const double ncomb = p_.datiProgetto.nCombinazioniCalcolo;
    for (size_t c = 0; c < intestazioni.size(); ++c) {
        // Grid columns are 1-based: header c goes to column c + 1.
        const int n = static_cast<int>(c) + 1;
        const CampoLimitato& campo = *limiti_relazione::ColonneTabelle[k][c];
        const bool lunghezza = campo.unita == LUNG1;
        // Lengths show 2 decimals and every other column 0.
        ColonnaCampo(g, n, TDOUBLE, campo, lunghezza ? 2 : 0);
        // The combinations of the project; a depth below the foundations.
        if (&campo == &limiti_relazione::Combinazione)
            g->SetVarCol(n, TDOUBLE, campo.unita, 0, 1, ncomb);
        else if (&campo == &limiti_relazione::Z)
            g->SetVarCol(n, TDOUBLE, campo.unita, 2, zmin_, campo.limiti.massimo);
        g->SetColHeader(n, intestazioni[c], taCenter);
        g->SetColTextAlign(n, taRight);
        g->SetWidthCol(n, 60);
    }
    FontTabella(g);
    // Rows and columns are 1-based. A cell outside the table keeps the value the grid passed in.
    g->OnCellLoaded = [this, k](QzGrid*, int col, int row, QVariant& value) {
        const auto& righe = p_.relFond.tabelle[U(k)];
        if (row < 1 || static_cast<size_t>(row) > righe.size()) return;
        const auto& riga = righe[static_cast<size_t>(row - 1)];
        if (col >= 1 && static_cast<size_t>(col) <= riga.size()) value = riga[static_cast<size_t>(col - 1)];
    };
    g->OnEndCellEdit = [this, k](QzGrid*, int col, int row, const QString& interno) {
        auto& righe = p_.relFond.tabelle[U(k)];
        if (row >= 1 && static_cast<size_t>(row) <= righe.size()) {
            auto& riga = righe[static_cast<size_t>(row - 1)];
            if (col >= 1 && static_cast<size_t>(col) <= riga.size()) {
                // The value the grid kept: the one typed, or the old one
                // when the typed one was refused.
                double v = 0;
                // Text that fails to parse, or gives a non-finite number, leaves the stored value
                // as it was. The grid is refreshed either way.
                if (ParseDisplayDouble(interno.toStdString(), v) && std::isfinite(v))
                    riga[static_cast<size_t>(col - 1)] = v;
            }
        }
        RefreshStressGrid(k);
    };
    g->SetDataRowCount(static_cast<int>(p_.relFond.tabelle[U(k)].size()));
    g->RefreshData();
}

void TfrmRelOpzTensioni::QzCheck1Click() {
    // A tab is shown only while its family box is ticked.
    for (int k = 0; k < Famiglie; ++k) pagine->setTabVisible(k, famiglia[U(k)]->isChecked());
    Abilita();
}

void TfrmRelOpzTensioni::Abilita() {
    for (int k = 0; k < Famiglie; ++k) {
        // Enabling follows the stored flag, and delete also needs at least one row.
        const bool acceso = p_.relFond.flag[U(cRelFond::FlagTabella(k))] != 0;
        griglia[U(k)]->setEnabled(acceso);
        btAggiungi[U(k)]->setEnabled(acceso);
        btElimina[U(k)]->setEnabled(acceso && !p_.relFond.tabelle[U(k)].empty());
    }
}

void TfrmRelOpzTensioni::AddStressRow(int k) {
    cRelFond& r = p_.relFond;
    r.tabelle[U(k)].push_back(cRelFond::NuovaRiga(k));
    // The row count is stored next to the family flag; a table of 2 rows stores 3 after the
    // append.
    r.flag[U(cRelFond::FlagTabella(k) + 1)] = static_cast<int32_t>(r.tabelle[U(k)].size());
    RefreshStressGrid(k);
}

void TfrmRelOpzTensioni::DeleteStressRow(int k) {
    cRelFond& r = p_.relFond;
    auto& righe = r.tabelle[U(k)];
    const int corrente = griglia[U(k)]->CurrentDataRow();
    // Nothing happens when the table is empty or no data row is current.
    if (righe.empty() || corrente < 1 || static_cast<size_t>(corrente) > righe.size()) return;
    righe.erase(righe.begin() + (corrente - 1));
    if (righe.empty()) righe.shrink_to_fit();
    r.flag[U(cRelFond::FlagTabella(k) + 1)] = static_cast<int32_t>(righe.size());
    // After the delete, the current row goes back to the first one.
    griglia[U(k)]->SetCurrentDataRow(1);
    RefreshStressGrid(k);
}

void TfrmRelOpzTensioni::RefreshStressGrid(int k) {
    QzGrid* g = griglia[U(k)];
    g->SetDataRowCount(static_cast<int>(p_.relFond.tabelle[U(k)].size()));
    g->RefreshData();
    Abilita();
}

void TfrmRelOpzTensioni::done(int r) {
    // "Annulla" and the close box: the stress lines as the dialog found them.
    if (r == QDialog::Rejected) p_.relFond = trovato_;
    TDialogoModale::done(r);
}
