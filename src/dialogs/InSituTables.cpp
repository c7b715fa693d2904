/*
 * Builds the two editable tables of the in-situ tests on a shared base. TfrmDatiProva lays out the
 * grid and buttons and routes each button to the pure virtual Righe, Aggiungi, Inserisci, Elimina
 * and Importa, which TfrmDatiSPT and TfrmDatiCPT implement over the project's spt and cpt lists.
 * The grid reads cells from those lists through OnCellLoaded and writes edits back through
 * EndCellEdit. After every change Dopo resizes and repaints the grid, sets the buttons, passes
 * both lists to datiProve.AggiornaQuote and broadcasts the change. Subclass constructors set up
 * their columns before calling CreaPulsanti.
 */
#include "dialogs/InSituTables.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/QzGrid.h"
#include "controls/RadioG.h"
#include "core/Sinks.h"
#include "dialogs/InSituImport.h"
#include "model/Project.h"
#include "platform/DataChangedEvent.h"
#include "platform/FileDialogs.h"

namespace {
constexpr const char* MsgQuoteCrescenti = "Le quote devono essere crescenti!";

// The depth of a row added after a last row at `ultima`: a metre deeper, or
// the deepest the column allows; false, with the reason, when the last row
// is already there (the depths must grow).
bool QuotaAggiunta(double ultima, const CampoLimitato& campo, double& quota) {
    const double massima = campo.limiti.massimo;
    if (!(ultima < massima)) {
        MessageBoxAppOk("Non è possibile aggiungere una riga: l'ultima quota è già la massima ammessa (" +
                        FormatValueUnit(massima, campo.unita, 2) + ").");
        return false;
    }
    quota = std::min(ultima + 1.0, massima);
    return true;
}

// The default new SPT row. Its depth is kept only when the list is empty; otherwise Aggiungi or
// Inserisci replace it.
PROVASPT RigaSPT() {
    PROVASPT r;
    r.quota = 0.1;
    r.nspt = 10;
    return r;
}

// The default new CPT row; as for SPT, only its depth is replaced when other rows exist.
PROVACPT RigaCPT() {
    PROVACPT r;
    r.quota = 0.5;
    r.spessore = 1.0;
    r.qc = 20.0;
    r.fs = 2.0;
    return r;
}

// The messages of a reading that did not give the whole file; true when the
// rows read are to replace the table.
bool EsitoImportazione(const LetturaProva& l, const char* formato) {
    switch (l.esito) {
    case EsitoLetturaProva::Letta: return true;
    case EsitoLetturaProva::FileNonApribile: MessageBoxAppOk("File inesistente o non leggibile."); return false;
    case EsitoLetturaProva::UnitaSconosciuta:
        MessageBoxAppOk("Unità di misura non riconosciuta: " + l.parola + "\nImportazione annullata.");
        return false;
    case EsitoLetturaProva::NessunaRiga: MessageBoxAppOk(formato); return false;
    case EsitoLetturaProva::QuoteNonCrescenti:
        MessageBoxAppOk("Le quote devono essere crescenti!\nImportazione interrotta.");
        MessageBoxAppOk(formato);
        return l.righe > 0;
    case EsitoLetturaProva::FuoriLimiti:
        MessageBoxAppOk(l.messaggio + "\nImportazione annullata.");
        return false;
    }
    // Reached only for a value outside the listed cases.
    return false;
}
} // namespace

// ---- shared -----------------------------------------------------------------------------

TfrmDatiProva::TfrmDatiProva(QWidget* owner, Progetto& p, const QString& caption, int helpContext)
    : TFinestraTabella(owner, caption, helpContext), p_(p) {
    // The grid is created here but placed in the layout only by CreaPulsanti.
    QzGrid1 = new QzGrid(this);
}

// It calls the virtual Righe, so it must run from a subclass constructor, where the override is in
// place; from the base constructor the call would reach the pure virtual.
void TfrmDatiProva::CreaPulsanti(QWidget* extra) {
    auto* v = new QVBoxLayout(this);
    v->addWidget(QzGrid1, 1);
    if (extra) v->addWidget(extra);
    auto* row = new QHBoxLayout;
    btaggiungi = new QPushButton("Aggiungi", this);
    btinserisci = new QPushButton("Inserisci", this);
    btelimina = new QPushButton("Elimina", this);
    btHelp = new QPushButton("Help", this);
    btImporta = new QPushButton(" << Importa file testo >>", this);
    connect(btaggiungi, &QPushButton::clicked, this, [this] { btaggiungiClick(); });
    connect(btinserisci, &QPushButton::clicked, this, [this] { btinserisciClick(); });
    connect(btelimina, &QPushButton::clicked, this, [this] { bteliminaClick(); });
    connect(btHelp, &QPushButton::clicked, this, [this] { HelpClick(); });
    connect(btImporta, &QPushButton::clicked, this, [this] { btImportaClick(); });
    for (QPushButton* b : {btaggiungi, btinserisci, btelimina, btHelp}) row->addWidget(b);
    v->addLayout(row);
    v->addWidget(btImporta);
    QzGrid1->SetDataRowCount(Righe());
    QzGrid1->RefreshData();
    // Insert and delete act on the current row, so they are disabled while the list is empty.
    btinserisci->setEnabled(Righe() > 0);
    btelimina->setEnabled(Righe() > 0);
}

// Every path that changes the rows ends here, so the grid, the button states and the project's
// derived data stay in step with the lists.
void TfrmDatiProva::Dopo() {
    QzGrid1->SetDataRowCount(Righe());
    QzGrid1->RefreshData();
    btinserisci->setEnabled(Righe() > 0);
    btelimina->setEnabled(Righe() > 0);
    p_.datiProve.AggiornaQuote(p_.spt, p_.cpt);
    SendDataChanged(MsgTutti);
}

void TfrmDatiProva::btaggiungiClick() {
    if (Aggiungi()) Dopo();
}

void TfrmDatiProva::btinserisciClick() {
    if (Righe() == 0) return;
    // Grid rows count from 1 and list indexes from 0. The new row goes before the current one.
    if (Inserisci(QzGrid1->CurrentDataRow() - 1)) Dopo();
}

void TfrmDatiProva::bteliminaClick() {
    if (Righe() == 0) return;
    Elimina(QzGrid1->CurrentDataRow() - 1);
    QzGrid1->SetDataRowCount(Righe());
    // Returning to the first row keeps the cursor on an existing row after the list shrinks.
    QzGrid1->SetCurrentDataRow(1);
    Dopo();
}

void TfrmDatiProva::btImportaClick() {
    const std::string path = Dialoghi().ApriFile(this, "Importazione file formato testo", "*.txt");
    // An empty path ends without any change, as when the dialog gives no file.
    if (path.empty()) return;
    if (Importa(path)) Dopo();
}

// ---- SPT -------------------------------------------------------------------------------

TfrmDatiSPT::TfrmDatiSPT(QWidget* owner, Progetto& p) : TfrmDatiProva(owner, p, "Dati prova S.P.T.", 21) {
    // Column 1 shows the row number and cannot be edited; columns 2 and 3 take their ranges from
    // the SPT limits.
    QzGrid1->SetVarCol(1, TINT, UDIM, 0, 0.0, 100.0);
    QzGrid1->SetColHeader(1, "n°", taCenter);
    QzGrid1->SetColEnabled(1, false);
    ColonnaCampo(QzGrid1, 2, TDOUBLE, limiti_prove::QuotaSpt);
    QzGrid1->SetColHeader(2, "Z ", "Quota di misurazione del numero di colpi", taCenter);
    ColonnaCampo(QzGrid1, 3, TINT, limiti_prove::Nspt, 0);
    QzGrid1->SetColHeader(3, "Nspt", "Numero di colpi", taCenter);
    QzGrid1->SetWidthCol(1, 50);
    QzGrid1->SetWidthCol(2, 90);
    QzGrid1->SetWidthCol(3, 90);
    FontTabella(QzGrid1);
    // Get returns null for a row outside the list, and the cell is then left untouched.
    QzGrid1->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
        const PROVASPT* r = p_.spt.Get(row - 1);
        if (!r) return;
        if (col == 1) value = row;
        if (col == 2) value = r->quota;
        if (col == 3) value = r->nspt;
    };
    QzGrid1->OnEndCellEdit = [this](QzGrid*, int col, int row, const QString&) { EndCellEdit(col, row); };
    CreaPulsanti(nullptr);
    resize(300, 360);
    Centra();
}

int TfrmDatiSPT::Righe() const { return p_.spt.Count(); }

// The first row of an empty list keeps depth 0.1; later rows go one metre below the last, within
// the column's maximum.
bool TfrmDatiSPT::Aggiungi() {
    PROVASPT r = RigaSPT();
    if (const PROVASPT* last = p_.spt.Last())
        if (!QuotaAggiunta(last->quota, limiti_prove::QuotaSpt, r.quota)) return false;
    return p_.spt.Add(r) != 0;
}

bool TfrmDatiSPT::Inserisci(int i) {
    const int n = p_.spt.Count();
    if (i < 0 || i >= n) return false;
    PROVASPT r = RigaSPT();
    // Depths 2 and 4 with i = 1 give 3. At i = 0 the first depth is halved, e.g. 2 gives 1. So
    // with positive growing depths the new row lies between its neighbours.
    r.quota = i > 0 ? (p_.spt[i - 1].quota + p_.spt[i].quota) * 0.5 : p_.spt[0].quota * 0.5;
    // The insert counts as done only when Insert's result equals the old count plus one.
    return p_.spt.Insert(i, r) == n + 1;
}

void TfrmDatiSPT::Elimina(int i) { p_.spt.Delete(i); }

// The old depth is saved first because the order check runs after either column's edit; on failure
// only the depth is put back. A non-finite entered depth is ignored.
void TfrmDatiSPT::EndCellEdit(int col, int row) {
    PROVASPT* r = p_.spt.Get(row - 1);
    if (!r || (col != 2 && col != 3)) return;
    const double quota = r->quota;
    if (col == 2) {
        double z = quota;
        QzGrid1->GetDataCol(2, &z);
        if (std::isfinite(z)) r->quota = z;
    } else {
        QzGrid1->GetDataCol(3, &r->nspt);
    }
    if (!ControllaQuotaSPT(p_.spt, row - 1)) {
        MessageBoxAppOk(MsgQuoteCrescenti);
        r->quota = quota;
    }
    Dopo();
}

// Reading into a separate list leaves the table as it was whenever EsitoImportazione refuses the
// result; otherwise the rows read replace it whole.
bool TfrmDatiSPT::Importa(const std::string& path) {
    Lista<PROVASPT> lette;
    if (!EsitoImportazione(LeggiFileSPT(path, lette), "Formato file prova SPT non corretto.")) return false;
    p_.spt = std::move(lette);
    return true;
}

// ---- CPT -------------------------------------------------------------------------------

TfrmDatiCPT::TfrmDatiCPT(QWidget* owner, Progetto& p) : TfrmDatiProva(owner, p, "Dati prova C.P.T.", 22) {
    QzGrid1->SetVarCol(1, TINT, UDIM, 0, 0.0, 100.0);
    QzGrid1->SetColHeader(1, "n°", taCenter);
    QzGrid1->SetColEnabled(1, false);
    // Each entry gives one column's header, tooltip and range. Entries are in grid order from
    // column 2, so colonne[c - 2] belongs to column c.
    const struct {
        const char* header;
        const char* hint;
        const CampoLimitato& campo;
    } colonne[4] = {{"Z ", "Quota di misurazione di qc", limiti_prove::QuotaCpt},
                    {"DZ ", "Spessore in cui qc rimane costante", limiti_prove::SpessoreCpt},
                    {"qc ", "Pressione alla punta", limiti_prove::Qc},
                    {"fs ", "Resistenza per attrito laterale", limiti_prove::Fs}};
    for (int c = 2; c <= 5; ++c) {
        ColonnaCampo(QzGrid1, c, TDOUBLE, colonne[c - 2].campo);
        QzGrid1->SetColHeader(c, colonne[c - 2].header, colonne[c - 2].hint, taCenter);
        QzGrid1->SetWidthCol(c, 90);
    }
    QzGrid1->SetWidthCol(1, 50);
    FontTabella(QzGrid1);
    // Pile projects give width -1 to DZ and fs, other projects to Z and fs. This matches
    // EndCellEdit, which checks depth order only in pile projects.
    if (p_.datiProgetto.modoFondazione == MODO_PALO) {
        QzGrid1->SetWidthCol(3, -1);
        QzGrid1->SetWidthCol(5, -1);
    } else {
        QzGrid1->SetWidthCol(2, -1);
        QzGrid1->SetWidthCol(5, -1);
        if (p_.datiProgetto.tipoDatiCpt != 0) QzGrid1->SetVisibleCol(0, 3, 0);
    }
    QzGrid1->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
        const PROVACPT* r = p_.cpt.Get(row - 1);
        if (!r) return;
        switch (col) {
        case 1: value = row; break;
        case 2: value = r->quota; break;
        case 3: value = r->spessore; break;
        case 4: value = r->qc; break;
        case 5: value = r->fs; break;
        default: break;
        }
    };
    QzGrid1->OnEndCellEdit = [this](QzGrid*, int col, int row, const QString&) { EndCellEdit(col, row); };

    // The radio group is bound to tipoDatiCpt but disabled, so it only shows the stored value.
    RadioGroup1 = new TRadioG(" Tipo di dati prova CPT ", this);
    RadioGroup1->SetItems({"Istogramma", "continua"});
    RadioGroup1->SetVar(&p_.datiProgetto.tipoDatiCpt, 1);
    RadioGroup1->setEnabled(false);
    CreaPulsanti(RadioGroup1);
    resize(360, 420);
    Centra();
}

int TfrmDatiCPT::Righe() const { return p_.cpt.Count(); }

// The new depth follows the last row's Z, with the Z column's limits, in every foundation mode.
bool TfrmDatiCPT::Aggiungi() {
    PROVACPT r = RigaCPT();
    if (const PROVACPT* last = p_.cpt.Last())
        if (!QuotaAggiunta(last->quota, limiti_prove::QuotaCpt, r.quota)) return false;
    return p_.cpt.Add(r) != 0;
}

bool TfrmDatiCPT::Inserisci(int i) {
    const int n = p_.cpt.Count();
    if (i < 0 || i >= n) return false;
    PROVACPT r = RigaCPT();
    r.quota = i > 0 ? (p_.cpt[i - 1].quota + p_.cpt[i].quota) * 0.5 : p_.cpt[0].quota * 0.5;
    return p_.cpt.Insert(i, r) == n + 1;
}

void TfrmDatiCPT::Elimina(int i) { p_.cpt.Delete(i); }

// campi maps grid columns 2 to 5 onto Z, DZ, qc and fs in the same order as OnCellLoaded. A
// non-finite entry leaves the field unchanged.
void TfrmDatiCPT::EndCellEdit(int col, int row) {
    PROVACPT* r = p_.cpt.Get(row - 1);
    if (!r || col < 2 || col > 5) return;
    const double quota = r->quota;
    double v = 0;
    QzGrid1->GetDataCol(col, &v);
    if (std::isfinite(v)) {
        double* campi[4] = {&r->quota, &r->spessore, &r->qc, &r->fs};
        *campi[col - 2] = v;
    }
    // Z is shown (and checked) only in pile projects.
    if (p_.datiProgetto.modoFondazione == MODO_PALO && !ControllaQuotaCPT(p_.cpt, row - 1)) {
        MessageBoxAppOk(MsgQuoteCrescenti);
        r->quota = quota;
    }
    Dopo();
}

// The project's foundation mode decides whether the file's first number fills Z or DZ, as in
// LeggiFileCPT.
bool TfrmDatiCPT::Importa(const std::string& path) {
    Lista<PROVACPT> lette;
    const bool pile = p_.datiProgetto.modoFondazione == MODO_PALO;
    if (!EsitoImportazione(LeggiFileCPT(path, lette, pile), "Formato file prova CPT non corretto.")) return false;
    p_.cpt = std::move(lette);
    return true;
}
