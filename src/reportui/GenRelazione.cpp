// "Genera relazione di calcolo": the pile report dialog and the dialog of the
// report of shallow foundations and of the embankment.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "compute/PileMinimumReinforcement.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "platform/DataChangedEvent.h"
#include "reportui/DialoghiRelazione.h"

namespace {

// The file form of a report options record without its per-combination
// switches, which every opening makes again.
template <class R>
std::vector<uint8_t> ImmagineOpzioni(R r, const DATIPROGETTO& d) {
    // r arrives by value, so clearing the switches leaves the project's record untouched. With the
    // switches cleared, two images differ only in the options that are saved.
    r.combinazioni.reset();
    BinaryWriter w;
    r.Write(w, d);
    return w.Take();
}

// Trailing slashes and backslashes are trimmed, but at least one character is always kept.
// "C:/lavori/" gives "C:/lavori/_relazione", and "/" stays "/" to give "//_relazione". An empty
// folder gives an empty text.
QString CartellaRelazioni(const std::string& cartella) {
    if (cartella.empty()) return QString();
    std::string c = cartella;
    while (c.size() > 1 && (c.back() == '/' || c.back() == '\\')) c.pop_back();
    return QString::fromStdString(c + "/_relazione");
}

// The groups in two columns: the data above the method descriptions on the
// left, the results on the right.
void AffiancaGruppi(QVBoxLayout* v, QHBoxLayout* colonne, QWidget* dati, QWidget* teoria, QWidget* risultati) {
    // The data and method groups stack in the left column, and the results group takes the right
    // one.
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(dati);
    sinistra->addWidget(teoria);
    colonne->addLayout(sinistra);
    colonne->addWidget(risultati);
    v->addLayout(colonne);
}

}  // namespace

// ---- shared --------------------------------------------------------------------

TfrmGenRel::TfrmGenRel(QWidget* owner, Progetto& p, std::string cartella, int helpContext)
    : TDialogoModale(owner, "Genera relazione di calcolo", helpContext), p_(p), cartella_(std::move(cartella)) {}

// The box edits *var directly, so a tick changes the project's record at once. The box is returned
// so callers can keep it in checks_.
TQzCheck* TfrmGenRel::Casella(QWidget* parent, QLayout* layout, const QString& caption, int32_t* var, bool enabled) {
    auto* c = new TQzCheck(caption, parent);
    c->SetVar(var);
    c->setEnabled(enabled);  // a disabled box keeps its value
    layout->addWidget(c);
    return c;
}

// The language group edits lingua_, where 1 means English when the report is written. The
// file-name edit is bound to the record's own name.
void TfrmGenRel::Finale(QLayout* layout, FixedText<255>& nome) {
    auto* riga = new QHBoxLayout;
    lingua = new TRadioG("Lingua", this);
    lingua->SetItems({"Italiano", "Inglese"});
    lingua->SetVar(&lingua_);
    riga->addWidget(lingua);
    auto* file = new QGridLayout;
    file->addWidget(new QLabel("Cartella:", this), 0, 0);
    memoCartella = new QPlainTextEdit(this);
    memoCartella->setReadOnly(true);
    memoCartella->setPlainText(CartellaRelazioni(cartella_));
    memoCartella->setMaximumHeight(48);
    file->addWidget(memoCartella, 0, 1);
    file->addWidget(new QLabel("Nome file", this), 1, 0);
    edNomeFile = new TQzEdit(this);
    edNomeFile->SetVar(nome);
    file->addWidget(edNomeFile, 1, 1);
    riga->addLayout(file, 1);
    // layout must be a QBoxLayout; both constructors pass their QVBoxLayout.
    static_cast<QBoxLayout*>(layout)->addLayout(riga);

    QHBoxLayout* pulsanti = Pulsanti();
    btGenera = btAccetta;
    btGenera->setText("Genera");
    // The accept button loses its earlier connections to this dialog. Its click then writes the
    // report through btGenClick instead of simply accepting.
    disconnect(btGenera, nullptr, this, nullptr);
    connect(btGenera, &QPushButton::clicked, this, &TfrmGenRel::btGenClick);
    static_cast<QBoxLayout*>(layout)->addLayout(pulsanti);
}

void TfrmGenRel::btGenClick() {
    // Text still being typed in an edit is committed before the report reads the record.
    ConfermaEditDigitati(this);
    // The return value is kept in esito, and the path of the written file goes into percorso.
    esito = GeneraRelazioneUtente(p_, cartella_, lingua_ == 1, &percorso);
    // A changed saved option, or a chapter that wrote into the project,
    // leaves the project to be saved.
    if (Immagine() != trovato_ || esito->progettoModificato) SendDataChanged(MsgBit(MSG_DATACNG));
    // The dialog closes as accepted whatever the outcome of the writing.
    accept();
}

void TfrmGenRel::done(int r) {
    // On reject the record is restored first; Chiusura then runs on both paths, so it also acts on
    // the restored record.
    if (r == QDialog::Rejected) Ripristina();
    Chiusura();
    TDialogoModale::done(r);
}

// ---- the pile report ------------------------------------------------------------------

TfrmGenRelPalo::TfrmGenRelPalo(QWidget* owner, Progetto& p, const std::string& cartellaProgetto)
    : TfrmGenRel(owner, p, cartellaProgetto, 192), copia_(p.relPalo) {
    // copia_ is taken before the per-opening changes at the end of the constructor, and so is
    // trovato_.
    cRelPalo& r = p.relPalo;
    const DATIPROGETTO& d = p.datiProgetto;
    trovato_ = ImmagineOpzioni(r, d);
    // A project with no analysis disables the result boxes and the pile result options. Without
    // computed combinations, the combination box and list are disabled.
    const bool analisi = d.analisiEseguita != 0;
    const bool combinazioni = d.nCombinazioniCalcolo > 0;

    auto* v = new QVBoxLayout(this);
    auto* colonne = new QHBoxLayout;
    auto* dati = new QGroupBox("Dati", this);
    auto* ld = new QVBoxLayout(dati);
    auto* teoria = new QGroupBox("Descrizione metodi di calcolo", this);
    auto* lt = new QVBoxLayout(teoria);
    auto* risultati = new QGroupBox("Risultati", this);
    auto* lr = new QVBoxLayout(risultati);
    // Each box is stored in checks_ under its flag and edits r.flag[f] directly.
    auto casella = [&](QGroupBox* g, QVBoxLayout* l, cRelPalo::Flag f, const char* caption, bool enabled) {
        checks_[f] = Casella(g, l, caption, &r.flag[f], enabled);
    };
    casella(dati, ld, cRelPalo::datiGenerali, "Dati generali", true);
    casella(dati, ld, cRelPalo::normative, "Normative", true);
    casella(dati, ld, cRelPalo::datiGeometria, "Dati geometria palo", true);
    casella(dati, ld, cRelPalo::datiTerreno, "Dati terreno", true);
    casella(dati, ld, cRelPalo::datiStratigrafia, "Dati stratigrafia", true);
    casella(dati, ld, cRelPalo::condizioniCarico, "Condizioni di carico", p.condizioni.Count() > 0);
    casella(dati, ld, cRelPalo::combinazioniCarico, "Combinazioni di carico", combinazioni);
    casella(dati, ld, cRelPalo::opzioniCalcolo, "Opzioni di calcolo", true);
    btElencoCombinazioni = new QPushButton("Elenco combinazioni", dati);
    btElencoCombinazioni->setAutoDefault(false);
    btElencoCombinazioni->setEnabled(combinazioni);
    connect(btElencoCombinazioni, &QPushButton::clicked, this, [this] { Button4Click(); });
    ld->addWidget(btElencoCombinazioni);
    ld->addStretch(1);

    casella(teoria, lt, cRelPalo::teoriaPortanzaVerticale, "Portanza verticale", true);
    casella(teoria, lt, cRelPalo::teoriaPortanzaTrasversale, "Portanza trasversale", true);
    casella(teoria, lt, cRelPalo::teoriaCedimenti, "Cedimenti", true);
    lt->addStretch(1);

    casella(risultati, lr, cRelPalo::soloCombSLUSLE, "Verifiche portanza (solo comb. SLU), cedimenti (solo comb. SLE)",
            true);
    casella(risultati, lr, cRelPalo::risultatiPortanzaVerticale, "Portanza verticale", analisi);
    casella(risultati, lr, cRelPalo::risultatiPortanzaTrasversale, "Portanza trasversale", analisi);
    casella(risultati, lr, cRelPalo::risultatiCedimenti, "Cedimenti", analisi);
    casella(risultati, lr, cRelPalo::risultatiSollecitazioni, "Sollecitazioni", analisi);
    casella(risultati, lr, cRelPalo::risultatiSpostamentiPressioni, "Spostamenti e pressioni", analisi);
    casella(risultati, lr, cRelPalo::risultatiVerificheSezioni, "Verifiche sezioni", analisi);
    casella(risultati, lr, cRelPalo::risultatiArmature, "Armature", analisi);
    casella(risultati, lr, cRelPalo::risultatiCaricoCedimenti, "Diagramma carico-cedimenti", analisi);
    // The declarations box is enabled only for normativa 2 and above.
    casella(risultati, lr, cRelPalo::dichiarazioni, "Dichiarazioni  N.T.C. (punto 10.2)", d.normativa >= 2);
    btOpzioniRisultati = new QPushButton("Opzioni risultati pali", risultati);
    btOpzioniRisultati->setAutoDefault(false);
    btOpzioniRisultati->setEnabled(analisi);
    connect(btOpzioniRisultati, &QPushButton::clicked, this, [this] { Button1Click(); });
    lr->addWidget(btOpzioniRisultati);

    AffiancaGruppi(v, colonne, dati, teoria, risultati);
    // Finale comes after the columns, so the language, file row and buttons sit below them.
    Finale(v, r.nomeFile());

    // Every opening: the result options back to all sections, both kinds;
    // every combination printed; the report styles set.
    r.opzioniRisultati = cRelPalo::OpzioniRisultatiIniziali;
    // One switch per combination, all set to 1; with 5 combinations this gives {1,1,1,1,1}. A
    // negative count is clamped to an empty list.
    r.combinazioni = std::vector<int32_t>(static_cast<size_t>(std::max(d.nCombinazioniCalcolo, 0)), 1);
    OpzFormato.SetDefaultsIfUnset();
}

// The results dialog edits a copy, which is written back only when the dialog is not rejected.
void TfrmGenRelPalo::Button1Click() {
    std::array<int32_t, cRelPalo::NumOpzioniRisultati> copia = p_.relPalo.opzioniRisultati;
    TfrmRelOpzPali dlg(this, copia.data());
    if (EseguiModale(dlg) != QDialog::Rejected) p_.relPalo.opzioniRisultati = copia;
}

void TfrmGenRelPalo::Button4Click() {
    // The combinations dialog edits the project directly; cancelling the report dialog undoes it
    // through Ripristina.
    TfrmRelOpzComb dlg(this, p_);
    EseguiModale(dlg);
}

std::vector<uint8_t> TfrmGenRelPalo::Immagine() const { return ImmagineOpzioni(p_.relPalo, p_.datiProgetto); }

// The whole record comes back, including the result options and the combination switches.
void TfrmGenRelPalo::Ripristina() { p_.relPalo = copia_; }

// Runs on every close, after Ripristina when the dialog is rejected.
void TfrmGenRelPalo::Chiusura() { p_.relPalo.LiberaCombinazioni(); }

// ---- the report of shallow foundations and of the embankment --------------------------

TfrmGenRelSup::TfrmGenRelSup(QWidget* owner, Progetto& p, const std::string& cartellaProgetto)
    : TfrmGenRel(owner, p, cartellaProgetto, 62), copia_(p.relFond) {
    cRelFond& r = p.relFond;
    const DATIPROGETTO& d = p.datiProgetto;
    trovato_ = ImmagineOpzioni(r, d);
    // The analysis state is kept in a member because AbilitaOpzioni reads it again on later
    // clicks.
    analisi_ = d.analisiEseguita != 0;
    const bool portanza = p.opzPortanza.calcoloPortanza != 0;
    const bool cedimenti = p.opzCedimenti.calcoloCedimenti != 0;
    const bool abachi = p.opzAbachi.calcola != 0;

    auto* v = new QVBoxLayout(this);
    auto* colonne = new QHBoxLayout;
    auto* dati = new QGroupBox("Dati", this);
    auto* ld = new QVBoxLayout(dati);
    auto* teoria = new QGroupBox("Descrizione metodi di calcolo", this);
    auto* lt = new QVBoxLayout(teoria);
    auto* risultati = new QGroupBox("Risultati", this);
    auto* lr = new QVBoxLayout(risultati);
    auto casella = [&](QGroupBox* g, QVBoxLayout* l, cRelFond::Flag f, const char* caption, bool enabled) {
        checks_[f] = Casella(g, l, caption, &r.flag[f], enabled);
    };
    // The button calls the given member function of this dialog when clicked.
    auto pulsante = [&](QGroupBox* g, QVBoxLayout* l, const char* caption, void (TfrmGenRelSup::*click)()) {
        auto* b = new QPushButton(caption, g);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        l->addWidget(b);
        return b;
    };
    casella(dati, ld, cRelFond::normative, "Normative", true);
    casella(dati, ld, cRelFond::datiGenerali, "Dati generali", true);
    casella(dati, ld, cRelFond::datiTerreno, "Dati terreno", true);
    casella(dati, ld, cRelFond::datiStratigrafia, "Dati stratigrafia", true);
    casella(dati, ld, cRelFond::datiGeometria, "Dati geometria fondazioni", true);
    casella(dati, ld, cRelFond::condizioniCarico, "Condizioni di carico", p.condizioni.Count() > 0);
    casella(dati, ld, cRelFond::combinazioniCarico, "Combinazioni di carico", d.nCombinazioniCalcolo > 0);
    btElencoFondazioni = pulsante(dati, ld, "Elenco fondazioni", &TfrmGenRelSup::Button1Click);
    btElencoCombinazioni = pulsante(dati, ld, "Elenco combinazioni", &TfrmGenRelSup::Button4Click);
    ld->addStretch(1);

    casella(teoria, lt, cRelFond::teoriaPortanza, "Portanza", portanza);
    casella(teoria, lt, cRelFond::teoriaScorrimento, "Scorrimento", true);
    casella(teoria, lt, cRelFond::teoriaCedimenti, "Cedimenti", cedimenti);
    casella(teoria, lt, cRelFond::teoriaTensioni, "Tensioni", true);
    lt->addStretch(1);

    casella(risultati, lr, cRelFond::soloCombSLUSLE,
            "Verifiche portanza (solo comb. SLU), cedimenti (solo comb. SLE)", true);
    casella(risultati, lr, cRelFond::risultatiPortanza, "Portanza", analisi_ && portanza);
    casella(risultati, lr, cRelFond::risultatiScorrimento, "Scorrimento", analisi_);
    casella(risultati, lr, cRelFond::risultatiCedimenti, "Cedimenti", analisi_ && cedimenti);
    casella(risultati, lr, cRelFond::risultatiTensioni, "Tensioni", analisi_);
    casella(risultati, lr, cRelFond::risultatiAbachi, "Abachi", analisi_ && abachi);
    casella(risultati, lr, cRelFond::dichiarazioni, "Dichiarazioni  N.T.C. (punto 10.2)", d.normativa >= 2);
    btOpzioniCedimenti = pulsante(risultati, lr, "Opzioni cedimenti", &TfrmGenRelSup::Button7Click);
    btOpzioniTensioni = pulsante(risultati, lr, "Opzioni tensioni", &TfrmGenRelSup::Button5Click);
    btOpzioniAbachi = pulsante(risultati, lr, "Opzioni abachi", &TfrmGenRelSup::Button6Click);
    // Ticking these boxes re-runs AbilitaOpzioni, since the enabling of the option buttons follows
    // their flags.
    for (cRelFond::Flag f : {cRelFond::risultatiCedimenti, cRelFond::risultatiTensioni, cRelFond::risultatiAbachi,
                             cRelFond::dichiarazioni})
        checks_[f]->OnClick = [this](TQzCheck*) { AbilitaOpzioni(); };

    AffiancaGruppi(v, colonne, dati, teoria, risultati);
    Finale(v, r.nomeFile());

    // Every opening: the combination switches made again (all printed); the
    // foundation switches kept, one per foundation (a new foundation is
    // printed); the report styles set.
    r.combinazioni.reset();
    const size_t nf = static_cast<size_t>(FondazioniTenute(p_));
    // Existing foundation switches keep their values, new foundations get 1, and surplus ones are
    // dropped from the end. For example, {1,0,1} with 5 foundations becomes {1,0,1,1,1}.
    if (!r.fondazioni) r.fondazioni.emplace();
    r.fondazioni->resize(nf, 1);
    r.combinazioni = std::vector<int32_t>(static_cast<size_t>(std::max(d.nCombinazioniCalcolo, 0)), 1);
    OpzFormato.SetDefaultsIfUnset();
    // This runs last, because it needs every option button and the restored switches in place.
    AbilitaOpzioni();
}

void TfrmGenRelSup::AbilitaOpzioni() {
    const cRelFond& r = p_.relFond;
    const DATIPROGETTO& d = p_.datiProgetto;
    // Each list button needs more than one item to choose among. Each option button needs the
    // analysis, the calculation where one applies, and its result flag ticked.
    btElencoFondazioni->setEnabled(FondazioniTenute(p_) > 1);
    btElencoCombinazioni->setEnabled(d.nCombinazioniCalcolo > 1);
    btOpzioniCedimenti->setEnabled(analisi_ && p_.opzCedimenti.calcoloCedimenti != 0 &&
                                   r.flag[cRelFond::risultatiCedimenti] != 0);
    btOpzioniTensioni->setEnabled(analisi_ && r.flag[cRelFond::risultatiTensioni] != 0);
    btOpzioniAbachi->setEnabled(analisi_ && p_.opzAbachi.calcola != 0 && r.flag[cRelFond::risultatiAbachi] != 0);
}

void TfrmGenRelSup::Button1Click() {
    TfrmRelEleFond dlg(this, p_);
    EseguiModale(dlg);
}

void TfrmGenRelSup::Button4Click() {
    TfrmRelOpzComb dlg(this, p_);
    EseguiModale(dlg);
}

void TfrmGenRelSup::Button5Click() {
    TfrmRelOpzTensioni dlg(this, p_);
    EseguiModale(dlg);
}

void TfrmGenRelSup::Button6Click() {
    // Missing abacus options start all at zero. Writing back the copy on a non-rejected close also
    // creates the optional value.
    std::array<int32_t, 6> copia = p_.relFond.opzioniAbachi.value_or(std::array<int32_t, 6>{});
    TfrmRelOpzAbachi dlg(this, copia.data(), p_.opzPortanza.calcoloPortanza != 0,
                         p_.opzCedimenti.calcoloCedimenti != 0);
    if (EseguiModale(dlg) != QDialog::Rejected) p_.relFond.opzioniAbachi = copia;
}

void TfrmGenRelSup::Button7Click() {
    // Missing settlement options start all at 1.
    std::array<int32_t, 4> copia = p_.relFond.opzioniCedimenti.value_or(std::array<int32_t, 4>{1, 1, 1, 1});
    TfrmRelOpzCed dlg(this, copia.data(), FondazioniTenute(p_));
    if (EseguiModale(dlg) != QDialog::Rejected) p_.relFond.opzioniCedimenti = copia;
}

std::vector<uint8_t> TfrmGenRelSup::Immagine() const { return ImmagineOpzioni(p_.relFond, p_.datiProgetto); }

void TfrmGenRelSup::Ripristina() { p_.relFond = copia_; }

// Only the combination switches are cleared; the foundation switches stay in the record.
void TfrmGenRelSup::Chiusura() { p_.relFond.combinazioni.reset(); }

// ---- the commands ------------------------------------------------------------------------

void ComandoGeneraRelazione(QWidget* owner, Progetto& p, const std::string& cartellaProgetto) {
    // In pile mode the reinforcement is checked before the dialog opens, against the first pile
    // result, or null when there are no results.
    if (p.datiProgetto.modoFondazione == MODO_PALO) {
        ControllaArmaturePalo(p.datiProgetto, p.risultati.pali.empty() ? nullptr : p.risultati.pali.front().get());
        TfrmGenRelPalo dlg(owner, p, cartellaProgetto);
        EseguiModale(dlg);
    } else {
        TfrmGenRelSup dlg(owner, p, cartellaProgetto);
        EseguiModale(dlg);
    }
}

void ComandoFormatoRelazione(QWidget* owner, cOpzFormato& stili) {
    TfrmFRel dlg(owner, stili);
    EseguiModale(dlg);
}
