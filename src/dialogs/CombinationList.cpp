/*
 * Shows the project's calculation combinations in a modal dialog. The upper read-only grid lists
 * each combination's type and whether it is seismic. Choosing a row makes it current (corrente_),
 * and the lower grid then shows that combination's terms with ψ, γ and γ·ψ. The buttons delete or
 * duplicate a combination, remove one term, or remove duplicates. After every change, CercaUguali
 * refills uguali_ with the indices of identical combinations, and done() offers to remove them
 * before closing. Every change is written straight into p_.combinazioniCalcolo and announced.
 */
#include "dialogs/CombinationList.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/QzGrid.h"
#include "core/Sinks.h"
#include "dialogs/DialogBase.h"
#include "model/CombinationGenerator.h"
#include "model/Project.h"
#include "platform/DataChangedEvent.h"
#include "platform/Shell.h"

TfrmElencoCombinazioni::TfrmElencoCombinazioni(QWidget* owner, Progetto& p) : QDialog(owner), p_(p) {
    const int32_t codice = p_.datiProgetto.NormativaValida();
    setModal(true);
    // The title names the approach for the two NTC08 codes; any other code gets the plain title.
    setWindowTitle(codice == NORMATIVA_NTC08_A1   ? "Elenco Combinazioni APPROCCIO 1"
                   : codice == NORMATIVA_NTC08_A2 ? "Elenco Combinazioni APPROCCIO 2"
                                                  : "Elenco Combinazioni");
    auto* v = new QVBoxLayout(this);

    // The calculation combinations.
    auto* box2 = new QGroupBox("Combinazioni generate", this);
    auto* v2 = new QVBoxLayout(box2);
    QzGrid2 = new QzGrid(box2);
    QzGrid2->ReadOnly = true;
    QzGrid2->SetVarCol(1, TINT, UDIM, 0, 0.0, 100.0);
    QzGrid2->SetColHeader(1, "n°", taCenter);
    QzGrid2->SetVarCol(2, TSTRING, UDIM, 0, 0.0, 100.0);
    QzGrid2->SetColHeader(2, "Caso", taCenter);
    QzGrid2->SetVarCol(3, TSTRING, UDIM, 0, 0.0, 100.0);
    QzGrid2->SetColHeader(3, "Sisma orizzontale", taCenter);
    const int larghezze2[3] = {40, 140, 140};
    for (int n = 1; n <= 3; ++n) {
        QzGrid2->SetWidthCol(n, larghezze2[n - 1]);
        QzGrid2->SetColTextAlign(n, taCenter);
        QzGrid2->SetColEnabled(n, false);
    }
    FontTabella(QzGrid2);
    QzGrid2->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
        if (row < 1 || row > Numero()) return;
        const COMBINAZIONE& c = p_.combinazioniCalcolo[static_cast<size_t>(row - 1)];
        switch (col) {
        case 1: value = row; break;
        case 2: value = QString::fromStdString(c.GetNomeTipo(p_.datiProgetto, false)); break;
        // A non-zero seismic flag reads "Presente"; zero reads "Assente".
        case 3: value = c.sismica ? "Presente" : "Assente"; break;
        default: break;
        }
    };
    // The grid's rows are 1-based while the array is 0-based; SelezionaCombinazione ignores
    // indices out of range.
    QzGrid2->OnRowChanged = [this](QzGrid*, int, int row) { SelezionaCombinazione(row - 1); };
    v2->addWidget(QzGrid2);
    v->addWidget(box2, 1);

    // The terms of the current one.
    auto* box1 = new QGroupBox("Condizioni della combinazione ", this);
    auto* v1 = new QVBoxLayout(box1);
    QzGrid1 = new QzGrid(box1);
    const struct {
        const char* header;
        const char* hint;
        int type, width;
    } colonne[6] = {
        {"n°", "", TINT, 40},
        {"Nome condizione", "", TCHARP, 140},
        {"Effetto", "", TINT, 60},
        {"ψ", "Coeff. di combinazione", TDOUBLE, 40},
        {"γ", "Coeff. parziale azione", TDOUBLE, 50},
        {"γ*ψ", "", TDOUBLE, 50},
    };
    for (int n = 1; n <= 6; ++n) {
        const auto& c = colonne[n - 1];
        QzGrid1->SetVarCol(n, c.type, UDIM, 2, 0.0, 100.0);
        // Columns with a hint get the hinted header form; an empty hint string selects the plain
        // one.
        if (*c.hint)
            QzGrid1->SetColHeader(n, c.header, c.hint, taCenter);
        else
            QzGrid1->SetColHeader(n, c.header, taCenter);
        QzGrid1->SetWidthCol(n, c.width);
        QzGrid1->SetColTextAlign(n, n == 3 ? taLeft : taCenter);
        // Only the effect column (3) can be edited, and not at all under TA.
        QzGrid1->SetColEnabled(n, n == 3 && codice != NORMATIVA_TA);
    }
    QzGrid1->SetTipoCol(3, ctCombo);
    FontTabella(QzGrid1);
    if (codice == NORMATIVA_TA) {
        // Under TA columns 3 to 5 get width -1 and column 6 is headed "part". Under TA and SLU96
        // the whole terms grid is read-only.
        for (int n : {3, 4, 5}) QzGrid1->SetWidthCol(n, -1);
        QzGrid1->SetColHeader(6, "part", taCenter);
        QzGrid1->ReadOnly = true;
    } else if (codice == NORMATIVA_SLU96) {
        QzGrid1->SetWidthCol(3, -1);
        QzGrid1->ReadOnly = true;
    }
    QzGrid1->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
        if (corrente_ < 0 || corrente_ >= Numero()) return;
        const COMBINAZIONE& c = p_.combinazioniCalcolo[static_cast<size_t>(corrente_)];
        const int t = row - 1;
        if (t < 0 || t >= c.Termini()) return;
        const int32_t k = c.termini[t].x;
        double gG = 1.0, gQ = 1.0;
        c.GetCoeffParziali(t, p_.coeffStatici, p_.coeffSismici, gG, gQ);
        const CONDIZIONE* cond = p_.condizioni.Get(k);
        // γ is the permanent factor gG when the condition is permanent; otherwise, including a
        // missing condition, it is gQ. Both start at 1.0 before GetCoeffParziali. Example: ψ = 0.7
        // with γ = 1.5 shows 1.05 in column 6.
        const double gamma = cond && cond->IsPermanente() ? gG : gQ;
        switch (col) {
        case 1: value = row; break;
        case 2: value = cond ? QString::fromStdString(cond->GetDescrizione(p_.datiProgetto, true, false)) : QString(); break;
        case 3: value = c.termini[t].y; break;
        case 4: value = c.coefficienti[t]; break;
        case 5: value = gamma; break;
        case 6: value = c.coefficienti[t] * gamma; break;
        default: break;
        }
    };
    // The effect cell's drop-down always has two entries.
    QzGrid1->OnComboDropDown = [](QzGrid*, int, int, QVariant& count) { count = 2; };
    QzGrid1->OnComboInit = [](QzGrid* g, QComboBox* box, int, int) {
        if (box) box->setFont(g->font());
    };
    QzGrid1->OnComboCellLoaded = [](QzGrid*, QComboBox*, int, int item, QVariant& text) {
        text = item == 1 ? "Sfav" : item == 2 ? "Fav" : "--";
    };
    QzGrid1->OnEndCellEdit = [this](QzGrid* g, int col, int row, const QString& testo) {
        if (col != 3 || corrente_ < 0 || corrente_ >= Numero()) return;
        COMBINAZIONE& c = p_.combinazioniCalcolo[static_cast<size_t>(corrente_)];
        const int t = row - 1;
        if (t < 0 || t >= c.Termini()) return;
        // A choice-list cell hands back the index of the item chosen.
        bool ok = false;
        const int effetto = testo.toInt(&ok);
        // Only 0 or 1 are stored. Non-numeric text or another number leaves the term unchanged.
        if (!ok || (effetto != 0 && effetto != 1)) return;
        if (effetto != c.termini[t].y) {
            c.termini[t].y = effetto;
            SendDataChanged(MsgTutti);
        }
        // The grid is refreshed and duplicates are rechecked after every accepted edit, because a
        // changed effect can make two combinations equal or different.
        g->RefreshData();
        CercaUguali();
    };
    v1->addWidget(QzGrid1);
    v->addWidget(box1, 1);

    auto* pulsanti = new QHBoxLayout;
    Button1 = new QPushButton("&Elimina combinazione", this);
    Button3 = new QPushButton("&Duplica combinazione", this);
    Button2 = new QPushButton("&Elimina combinazioni uguali", this);
    Button4 = new QPushButton("&Elimina condizione", this);
    btHelp = new QPushButton("Help", this);
    for (QPushButton* b : {Button1, Button3, Button2, Button4, btHelp}) {
        b->setAutoDefault(false);
        pulsanti->addWidget(b);
    }
    v->addLayout(pulsanti);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(btHelp, &QPushButton::clicked, this, [] { ShowContextHelp(210); });

    corrente_ = 0;
    chiusura_ = false;
    Aggiorna();
    Button1->setEnabled(Numero() > 0);
    CercaUguali();
    resize(560, 520);
}

int TfrmElencoCombinazioni::Numero() const { return static_cast<int>(p_.combinazioniCalcolo.size()); }

void TfrmElencoCombinazioni::Aggiorna() {
    QzGrid2->SetDataRowCount(Numero());
    QzGrid2->RefreshData();
    if (Numero() > 0) {
        // A current index out of range falls back to the first combination.
        if (corrente_ < 0 || corrente_ >= Numero()) corrente_ = 0;
        QzGrid1->SetDataRowCount(p_.combinazioniCalcolo[static_cast<size_t>(corrente_)].Termini());
        QzGrid1->RefreshData();
        // Removing a term is allowed only while more than one remains, matching the check in
        // Button4Click, so a combination never loses its last term here.
        Button4->setEnabled(QzGrid1->DataRowCount() > 1);
    } else {
        QzGrid1->SetDataRowCount(0);
        QzGrid1->RefreshData();
        Button4->setEnabled(false);
    }
}

void TfrmElencoCombinazioni::SelezionaCombinazione(int i) {
    if (i < 0 || i >= Numero()) return;
    corrente_ = i;
    QzGrid2->SetCurrentDataRow(i + 1);
    Aggiorna();
}

void TfrmElencoCombinazioni::CercaUguali() {
    uguali_.clear();
    FindCombinazioniUguali(p_, uguali_);
    Button2->setEnabled(!uguali_.empty());
}

void TfrmElencoCombinazioni::Button1Click() {
    if (Numero() == 0) return;
    // DeleteCombinazione returns the next index to show, -1 when the list became empty. Aggiorna
    // then empties the terms grid.
    corrente_ = DeleteCombinazione(corrente_, p_.datiProgetto.nCombinazioniCalcolo, p_.combinazioniCalcolo);
    SendDataChanged(MsgTutti);
    Button1->setEnabled(Numero() > 0);
    CercaUguali();
    if (corrente_ >= 0) QzGrid2->SetCurrentDataRow(corrente_ + 1);
    Aggiorna();
}

void TfrmElencoCombinazioni::Button4Click() {
    if (corrente_ < 0 || corrente_ >= Numero()) return;
    COMBINAZIONE& c = p_.combinazioniCalcolo[static_cast<size_t>(corrente_)];
    if (c.Termini() <= 1) return;
    const int t = QzGrid1->CurrentDataRow() - 1;
    if (t < 0 || t >= c.Termini()) return;
    DeleteCondizioneCombinazione(corrente_, t, p_.combinazioniCalcolo);
    // The terms grid is resized to the new term count before it is redrawn.
    QzGrid1->SetDataRowCount(c.Termini());
    QzGrid1->RefreshData();
    SendDataChanged(MsgTutti);
    Button4->setEnabled(c.Termini() > 1);
    CercaUguali();
}

void TfrmElencoCombinazioni::Button3Click() {
    if (corrente_ < 0 || corrente_ >= Numero()) return;
    const int n = Numero();
    ResizeCombinazioni(p_.combinazioniCalcolo, n, n + 1);
    // The copy is appended at the end, and the selection stays on its source.
    p_.combinazioniCalcolo[static_cast<size_t>(n)] = p_.combinazioniCalcolo[static_cast<size_t>(corrente_)];
    p_.datiProgetto.nCombinazioniCalcolo = n + 1;
    CercaUguali();
    QzGrid2->SetDataRowCount(Numero());
    QzGrid2->RefreshData();
    // The results belong to the combinations as they were numbered.
    SendDataChanged(MsgTutti);
}

void TfrmElencoCombinazioni::EliminaUguali() {
    // Every index collected by the last CercaUguali is deleted, in the order it was collected.
    for (int i : uguali_) DeleteCombinazione(i, p_.datiProgetto.nCombinazioniCalcolo, p_.combinazioniCalcolo);
    // The results belong to the combinations as they were numbered.
    SendDataChanged(MsgTutti);
}

void TfrmElencoCombinazioni::Button2Click() {
    if (Numero() == 0 || uguali_.empty()) return;
    // The count is taken before deletion, because EliminaUguali does not change uguali_.
    const int k = static_cast<int>(uguali_.size());
    EliminaUguali();
    // When called from done() the dialog is closing, so there is no message and no grid refresh.
    if (chiusura_) return;
    ShowMessage("Eliminate " + std::to_string(k) + " combinazioni.");
    corrente_ = 0;
    QzGrid2->SetCurrentDataRow(1);
    Aggiorna();
    CercaUguali();
}

void TfrmElencoCombinazioni::done(int r) {
    // The question is asked only on the first close with duplicates. chiusura_ marks the removal
    // as part of closing. chiusa_ stops a later done() from asking again.
    if (!chiusa_ && !uguali_.empty()) {
        chiusura_ = true;
        const std::string domanda =
            "Vi sono " + std::to_string(uguali_.size()) + " combinazioni uguali.\nEliminarle?";
        if (MessageBoxAppNo(domanda, MB_YESNO, "Gestione combinazioni") == IDYES) Button2Click();
        chiusura_ = false;
    }
    chiusa_ = true;
    uguali_.clear();
    QDialog::done(r);
}
