/*
 * Builds the small dialogs of the project commands and turns their buttons into results for the
 * caller. The new-project and general-data dialogs share one helper that lays out six edits bound
 * to the caller's DATIGENERALI record, so they edit that record in place; both call GetValue on
 * every edit before they close, so text still being typed is stored. The recent-files list writes
 * the chosen row into the caller's int through a reference. The reading-options dialog binds its
 * checks straight to option variables. The type dialog keeps its choice in its own valore field,
 * limited to 0..2.
 */
#include "app/ProjectWindows.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Settings.h"
#include "controls/Commands.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"
#include "core/Units.h"
#include "model/DataFile.h"
#include "model/RawBlocks.h"
#include "platform/Shell.h"

// Caption i labels dati.testi[i] in CampiDatiGenerali, so this order must match the order of the
// texts in the record.
const std::array<const char*, 6> EtichetteDatiGenerali = {"Progetto",    "Ditta",
                                                          "Comune",      "Progettista",
                                                          "Direttore dei Lavori", "Impresa esecutrice"};

namespace {
// Six bound edits of the general data in a grid, with the main window as the
// target and no message set.
void CampiDatiGenerali(QWidget* parent, QGridLayout* grid, DATIGENERALI& dati, std::array<TQzEdit*, 6>& edits) {
    // Row i of the grid holds caption i in column 0 and its edit in column 1. edits[i] keeps the
    // edit so the owning dialog can later store or refresh it.
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(QString::fromUtf8(EtichetteDatiGenerali[i]), parent);
        auto* edit = new TQzEdit(parent);
        edit->Vtype = TCHARP;
        edit->tipomsg = 0;
        // Binds the edit to the record's i-th text, so storing a value writes into the caller's
        // record and not into a copy.
        edit->SetVar(dati.testi[i], 1);
        edit->setMinimumWidth(260);
        grid->addWidget(label, i, 0);
        grid->addWidget(edit, i, 1);
        edits[i] = edit;
    }
}

// Joins the display names of the given unit kinds with ", ". For example, the three length kinds
// give their three names in that order.
QString Unisci(std::initializer_list<TipoUnita> kinds) {
    QStringList nomi;
    for (TipoUnita k : kinds) nomi << QString::fromStdString(UnitName(k));
    return nomi.join(", ");
}
}  // namespace

// ---- TfrmNuovo ----

TfrmNuovo::TfrmNuovo(QWidget* owner, DATIGENERALI& dati, const std::string& ultimo, bool recenti) : QDialog(owner) {
    setObjectName("frmNuovo");
    setWindowTitle("Nuovo Lavoro");
    auto* layout = new QVBoxLayout(this);

    auto* gruppoDati = new QGroupBox("Dati generali", this);
    auto* grid = new QGridLayout(gruppoDati);
    CampiDatiGenerali(gruppoDati, grid, dati, edits);
    layout->addWidget(gruppoDati);

    auto* gruppoUnita = new QGroupBox("Unità di misura", this);
    auto* gu = new QGridLayout(gruppoUnita);
    gu->addWidget(new QLabel("Lunghezze", gruppoUnita), 0, 0);
    gu->addWidget(new QLabel("Forze e Angoli", gruppoUnita), 1, 0);
    gu->addWidget(new QLabel("Pressioni e Tensioni", gruppoUnita), 2, 0);
    lbLunghezze = new QLabel(gruppoUnita);
    lbForze = new QLabel(gruppoUnita);
    lbPressioni = new QLabel(gruppoUnita);
    for (QLabel* l : {lbLunghezze, lbForze, lbPressioni}) l->setStyleSheet("color: #000080; font-weight: bold");
    gu->addWidget(lbLunghezze, 0, 1);
    gu->addWidget(lbForze, 1, 1);
    gu->addWidget(lbPressioni, 2, 1);
    btUnitaMis = new QPushButton("Modifica Unità di Misura", gruppoUnita);
    gu->addWidget(btUnitaMis, 0, 2, 3, 1);
    layout->addWidget(gruppoUnita);
    // Fills the unit labels once at construction. btUnitaMisClick fills them again after the units
    // dialog.
    AggiornaUnita();

    // Shows the ultimo text exactly as given. Word wrap keeps a long path from widening the
    // dialog.
    Label10 = new QLabel(QString::fromStdString(ultimo), this);
    Label10->setObjectName("Label10");
    Label10->setWordWrap(true);
    layout->addWidget(Label10);

    auto* bottoni = new QGridLayout();
    btCrea = new QPushButton("Crea Nuovo Lavoro", this);
    btApri = new QPushButton("Apri Lavoro Esistente", this);
    btUltimo = new QPushButton("Apri Ultimo Lavoro", this);
    btRecente = new QPushButton("Apri Lavoro Recente ... ", this);
    btOpzioni = new QPushButton("Opzioni lettura file", this);
    btAnnulla = new QPushButton("Annulla", this);
    btHelp = new QPushButton("Help", this);
    bottoni->addWidget(btCrea, 0, 0);
    bottoni->addWidget(btApri, 0, 1);
    bottoni->addWidget(btUltimo, 1, 0);
    bottoni->addWidget(btRecente, 1, 1);
    bottoni->addWidget(btOpzioni, 2, 0);
    bottoni->addWidget(btAnnulla, 2, 1);
    bottoni->addWidget(btHelp, 3, 1);
    layout->addLayout(bottoni);
    btCrea->setDefault(true);

    // The two ways back to a recent project need one.
    btUltimo->setEnabled(recenti);
    btRecente->setEnabled(recenti);

    // Each button ends the dialog with its Risultato code, which the caller gets back from exec().
    // done() below replaces the close box's code.
    connect(btCrea, &QPushButton::clicked, this, [this] { done(CREA); });
    connect(btApri, &QPushButton::clicked, this, [this] { done(ESISTENTE); });
    connect(btUltimo, &QPushButton::clicked, this, [this] { done(ULTIMO); });
    connect(btRecente, &QPushButton::clicked, this, [this] { done(RECENTE); });
    connect(btAnnulla, &QPushButton::clicked, this, [this] { done(ANNULLA); });
    // The options dialog changes the settings at once. They are written only if something changed,
    // and the new-project dialog stays open.
    connect(btOpzioni, &QPushButton::clicked, this, [this] {
        TfrmOpzLettura opz(this);
        opz.exec();
        SalvaImpostazioniSeCambiate();
    });
    connect(btUnitaMis, &QPushButton::clicked, this, [this] { btUnitaMisClick(); });
}

void TfrmNuovo::AggiornaUnita() {
    lbLunghezze->setText(Unisci({LUNG1, LUNG2, LUNG3}));
    lbForze->setText(Unisci({FORZA1, ANGOLI}));
    lbPressioni->setText(Unisci({PRESS1, PRESS2}));
}

void TfrmNuovo::btUnitaMisClick() {
    // The units dialog keeps or restores the choices and reports a change.
    EseguiComando("Unità di misura", this);
    // The units command may have changed the display units, so the labels are rewritten before the
    // settings are saved.
    AggiornaUnita();
    SalvaImpostazioniSeCambiate();
}

// Every exit passes through here, the buttons included. Escape or the close box calls reject(),
// which is done(0) (QDialog::Rejected), and that becomes ANNULLA (2). So the caller never sees 0.
void TfrmNuovo::done(int r) {
    // What was typed in a field still being edited is kept.
    for (TQzEdit* e : edits)
        if (e) e->GetValue();
    // The close box is "Annulla".
    QDialog::done(r == QDialog::Rejected ? ANNULLA : r);
}

// ---- TfrmFileRecenti ----

TfrmFileRecenti::TfrmFileRecenti(QWidget* owner, const std::vector<std::string>& voci, int& index)
    : QDialog(owner), index_(index) {
    setWindowTitle("File Recenti ");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    ListBox1 = new QListWidget(this);
    for (const std::string& v : voci) ListBox1->addItem(QString::fromStdString(v));
    // Selecting the first row lets Apri pick row 0 without a click. With an empty list currentRow
    // stays -1, so Apri also reports -1.
    if (!voci.empty()) ListBox1->setCurrentRow(0);
    ListBox1->setMinimumSize(520, 260);
    layout->addWidget(ListBox1);
    PanelBasso = new QWidget(this);
    auto* basso = new QHBoxLayout(PanelBasso);
    basso->addStretch();
    btApri = new QPushButton("Apri", PanelBasso);
    btEsci = new QPushButton("Esci", PanelBasso);
    basso->addWidget(btApri);
    basso->addWidget(btEsci);
    layout->addWidget(PanelBasso);
    // The filter is installed so that eventFilter sees double clicks on the bottom panel.
    PanelBasso->installEventFilter(this);
    btApri->setDefault(true);
    // Starting at -1 means any close that skips Apri and the double click, such as Escape or the
    // close box, leaves the caller's index at -1.
    index_ = -1;

    connect(btApri, &QPushButton::clicked, this, [this] {
        index_ = ListBox1->currentRow();
        accept();
    });
    connect(btEsci, &QPushButton::clicked, this, [this] {
        index_ = -1;
        reject();
    });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        index_ = ListBox1->row(item);
        accept();
    });
}

bool TfrmFileRecenti::eventFilter(QObject* o, QEvent* e) {
    if (o == PanelBasso && e->type() == QEvent::MouseButtonDblClick) {
        // A double click on the bottom panel doubles the window, a second one
        // brings it back.
        QFont f = font();
        // For example, a 9-point font becomes 18 points on the first double click and 9 on the
        // second. The window size is scaled by the same factor.
        const double fattore = ingrandita_ ? 0.5 : 2.0;
        f.setPointSizeF(f.pointSizeF() * fattore);
        setFont(f);
        resize(size() * fattore);
        ingrandita_ = !ingrandita_;
        // Returning true keeps the double click from reaching the panel itself.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---- TfrmOpzLettura ----

TfrmOpzLettura::TfrmOpzLettura(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Opzioni lettura file");
    auto* layout = new QVBoxLayout(this);
    auto* leggi = new TQzCheck("Leggi risultati analisi", this);
    // Each check is bound to its option variable, so ticking it changes the option at once. There
    // is no Annulla to restore the old value.
    leggi->SetVar(&LeggiRisultati(), 1);
    auto* grafica = new TQzCheck("Apri finestra visualizzazione grafica", this);
    grafica->SetVar(&ApriGrafica, 1);
    auto* estensione = new TQzCheck("Disattiva estensione file", this);
    estensione->SetVar(&EstensioneDisattivata, 1);
    layout->addWidget(leggi);
    layout->addWidget(grafica);
    layout->addWidget(estensione);
    auto* chiudi = new QPushButton("Chiudi", this);
    layout->addWidget(chiudi, 0, Qt::AlignRight);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
}

// ---- TfrmDatiGen ----

TfrmDatiGen::TfrmDatiGen(QWidget* owner, DATIGENERALI& dati) : QDialog(owner) {
    setObjectName("frmDatiGen");
    setWindowTitle("Dati generali");
    // The window stays above the others and deletes itself when closed. Because it is modeless,
    // the main window stays usable while it is open.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    CampiDatiGenerali(this, grid, dati, edits);
    layout->addLayout(grid);
    auto* bottoni = new QHBoxLayout();
    bottoni->addStretch();
    auto* chiudi = new QPushButton("Chiudi", this);
    auto* help = new QPushButton("Help", this);
    bottoni->addWidget(chiudi);
    bottoni->addWidget(help);
    layout->addLayout(bottoni);
    // close() goes through closeEvent, so the edits are stored before the window is deleted.
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    connect(help, &QPushButton::clicked, this, [] { ShowContextHelp(10); });
}

void TfrmDatiGen::Aggiorna() {
    // Each edit reads its bound text from the record again, so the window shows a record that was
    // replaced underneath it.
    for (TQzEdit* e : edits) e->Aggiorna();
}

void TfrmDatiGen::closeEvent(QCloseEvent* e) {
    // The text of each edit is stored in the record before closing. With WA_DeleteOnClose the
    // edits no longer exist afterwards.
    for (TQzEdit* edit : edits) edit->GetValue();
    QDialog::closeEvent(e);
}

// ---- TfrmTipologia ----

TfrmTipologia::TfrmTipologia(QWidget* owner, int modo) : QDialog(owner) {
    setWindowTitle("Tipologia");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // A mode outside 0..2, for example 5 or -1, opens with item 0 ("Superficiale").
    valore = (modo >= 0 && modo <= 2) ? modo : 0;
    auto* layout = new QVBoxLayout(this);
    RadioG1 = new TRadioG(" Tipo Fondazione ", this);
    RadioG1->SetItems({"Superficiale", "Profonda", "Rilevato"});
    // Binds the group to valore, so the starting item comes from the clamped mode.
    RadioG1->SetVar(&valore);
    layout->addWidget(RadioG1);
    auto* bottoni = new QHBoxLayout();
    auto* accetta = new QPushButton("Accetta", this);
    auto* annulla = new QPushButton("Annulla", this);
    auto* help = new QPushButton("Help", this);
    bottoni->addWidget(accetta);
    bottoni->addWidget(annulla);
    bottoni->addWidget(help);
    layout->addLayout(bottoni);
    accetta->setDefault(true);
    connect(accetta, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowContextHelp(233); });
}

int TfrmTipologia::Tipo() const {
    // Reads the group's current item rather than valore. It clamps the result the same way the
    // constructor does, so -1 (nothing checked) gives 0.
    const int i = RadioG1->ItemIndex();
    return (i >= 0 && i <= 2) ? i : 0;
}
