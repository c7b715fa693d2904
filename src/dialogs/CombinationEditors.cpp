/*
 * Builds the three load-combination editors. TfrmCombinazioniUtente edits the project's base
 * combinations term by term, or has them generated, and then generates the calculation
 * combinations. TfrmOpzGenerazione is the modal options page shown before each generation, with
 * its controls bound straight to an OPZGENERAZIONE. TfrmPartecipazione is a modeless grid of the
 * coefficients of one base combination, and the editor re-targets it whenever the current
 * combination changes. Every edit writes p_.combinazioniBase or p_.combinazioniCalcolo at once and
 * is followed by SendDataChanged(MsgTutti). The modificato_ flag drives the close query in done.
 */
#include "dialogs/CombinationEditors.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/OpenWindows.h"
#include "controls/QzCheck.h"
#include "controls/QzGrid.h"
#include "controls/RadioG.h"
#include "core/Sinks.h"
#include "dialogs/LoadConditions.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "platform/DataChangedEvent.h"
#include "platform/Shell.h"

namespace {
constexpr const char* CaptionGestione = "Gestione combinazioni";

// The text of a condition in the lists of the editor.
QString Descrizione(const Progetto& p, int k) {
    // A missing condition index shows as "?" rather than failing, so a term that points past the
    // condition table stays visible.
    const CONDIZIONE* c = p.condizioni.Get(k);
    return c ? QString::fromStdString(c->GetDescrizione(p.datiProgetto, true, false)) : QString("?");
}

// The small picture before the informative labels of the options.
QPixmap Segno() {
    // A 16×16 transparent pixmap with a two-segment green tick, antialiased so the 2.5-pixel pen
    // looks smooth.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(QPen(QColor(0, 140, 0), 2.5));
    g.drawLine(QPointF(3, 8), QPointF(7, 12));
    g.drawLine(QPointF(7, 12), QPointF(13, 3));
    return pm;
}
} // namespace

// ---- participation coefficients --------------------------------------------------------

TfrmPartecipazione::TfrmPartecipazione(QWidget* owner, Progetto& p, int index)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      p_(p), indice_(index) {
    // The window deletes itself when closed, and the editor's QPointer then becomes null, so
    // btPartecClick builds a new one on the next request.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    QzGrid1 = new QzGrid(this);
    QzGrid1->SetVarCol(1, TINT, UDIM, 0, 0.0, 100.0);
    QzGrid1->SetColHeader(1, "n°", taCenter);
    QzGrid1->SetColTextAlign(1, taCenter);
    // Only column 3 (the coefficient) can be edited; the number and name columns are display-only.
    QzGrid1->SetColEnabled(1, false);
    QzGrid1->SetVarCol(2, TSTRING, UDIM, 0, 0.0, 100.0);
    QzGrid1->SetColHeader(2, "Nome", taCenter);
    QzGrid1->SetColTextAlign(2, taCenter);
    QzGrid1->SetColEnabled(2, false);
    ColonnaCampo(QzGrid1, 3, TDOUBLE, limiti_combinazione::Coefficiente);
    QzGrid1->SetColHeader(3, "C.P.", taCenter);
    QzGrid1->SetColTextAlign(3, taRight);
    QzGrid1->SetWidthCol(1, 40);
    QzGrid1->SetWidthCol(2, 160);
    QzGrid1->SetWidthCol(3, 70);
    FontTabella(QzGrid1);
    QzGrid1->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
        const COMBINAZIONE* c = Combinazione();
        // Grid rows are 1-based while terms are 0-based, so row r reads term r-1; rows outside the
        // current combination's term count load nothing.
        if (!c || row < 1 || row > c->Termini()) return;
        switch (col) {
        case 1: value = row; break;
        case 2: {
            // Column 2 resolves the condition through the term's x index; a missing condition
            // gives an empty name.
            const CONDIZIONE* k = p_.condizioni.Get(c->termini[row - 1].x);
            value = k ? QString::fromStdString(k->nome.Str()) : QString();
            break;
        }
        case 3: value = c->coefficienti[row - 1]; break;
        default: break;
        }
    };
    QzGrid1->OnEndCellEdit = [this](QzGrid* g, int col, int row, const QString&) {
        COMBINAZIONE* c = Combinazione();
        // Only coefficient edits are stored; the target combination is looked up again here, so
        // the edit goes to whatever combination the window shows now.
        if (col != 3 || !c || row < 1 || row > c->Termini()) return;
        double v = 0;
        // The edited value is read back from the grid's buffer for column 3, not parsed from the
        // text argument.
        g->GetDataCol(3, &v);
        c->coefficienti[row - 1] = v;
        SendDataChanged(MsgTutti);
        g->RefreshData();
    };
    v->addWidget(QzGrid1);
    resize(320, 220);
    SetCombinazione(index);
}

COMBINAZIONE* TfrmPartecipazione::Combinazione() {
    // The combination is reached through the index on every call, never through a kept pointer,
    // because the editor adds and deletes entries in the array. An index out of range yields null,
    // and the callbacks then do nothing.
    if (indice_ < 0 || indice_ >= static_cast<int>(p_.combinazioniBase.size())) return nullptr;
    return &p_.combinazioniBase[static_cast<size_t>(indice_)];
}

void TfrmPartecipazione::SetCombinazione(int index) {
    indice_ = index;
    // The title shows the 1-based number, e.g. index 2 gives "combinaz. 3".
    setWindowTitle(QString("Coeff. partecipazione combinaz. %1").arg(index + 1));
    const COMBINAZIONE* c = Combinazione();
    // The row count follows the combination's terms; with no valid combination the grid is
    // emptied.
    QzGrid1->SetDataRowCount(c ? c->Termini() : 0);
    QzGrid1->RefreshData();
}

// ---- generation options --------------------------------------------------------------

TfrmOpzGenerazione::TfrmOpzGenerazione(QWidget* owner, int pagina, OPZGENERAZIONE& opz, const DATIPROGETTO& dp)
    : TDialogoModale(owner, "Opzioni Generazione", pagina == 0 ? 211 : 212), normativa_(dp.NormativaValida()) {
    // Help context 211 goes with the base page and 212 with the calculation page. The code from
    // NormativaValida drives every enable rule below: 0 allows method choice and coefficients,
    // non-zero allows the SLE options, and 2 or more adds the yellow styling and the A1M1/A2M2
    // marks.
    const int codice = normativa_;
    // C mirrors "conditions as combinations" at opening time; while it is set, almost every other
    // option is disabled.
    const bool C = opz.CondizioniComeCombinazioni != 0;
    auto* v = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);

    // Page 0: base combinations.
    Pagina0 = new QWidget;
    auto* v0 = new QVBoxLayout(Pagina0);
    QzCheck2 = new TQzCheck("Considera condizioni come combinazioni", Pagina0);
    // Each control is bound directly to its OPZGENERAZIONE field, so the caller's opz receives the
    // choices without any copying back.
    QzCheck2->SetVar(&opz.CondizioniComeCombinazioni, 1);
    QzCheck7 = new TQzCheck("Combina solo condizioni con uguale gruppo", Pagina0);
    QzCheck7->SetVar(&opz.SoloStessoGruppo, 1);
    QzCheck1 = new TQzCheck("Genera anche combinazioni sismiche", Pagina0);
    QzCheck1->SetVar(&opz.GeneraSismiche, 1);
    RadioG2 = new TRadioG("Metodo di generazione", Pagina0);
    RadioG2->SetItems({"Combinatorio", "Probabilistico"});
    RadioG2->SetVar(&opz.Metodo, 1);
    auto* pannello0 = new QGroupBox(Pagina0);
    auto* g0 = new QGridLayout(pannello0);
    // The options of one generation, not saved with the project.
    ValoreNonSalvato(pannello0);
    QzEdit1 = EditDouble(pannello0, g0, 0, 0, limiti_generazione::CoeffAccidentaliStatico.nome,
                         &opz.CoeffAccidentaliStatico, limiti_generazione::CoeffAccidentaliStatico);
    QzEdit2 = EditDouble(pannello0, g0, 1, 0, limiti_generazione::CoeffAccidentaliSismico.nome,
                         &opz.CoeffAccidentaliSismico, limiti_generazione::CoeffAccidentaliSismico);
    for (QWidget* w : std::initializer_list<QWidget*>{QzCheck2, QzCheck7, QzCheck1, RadioG2, pannello0})
        v0->addWidget(w);

    // Page 1: calculation combinations.
    Pagina1 = new QWidget;
    auto* v1 = new QVBoxLayout(Pagina1);
    QzCheck6 = new TQzCheck("Considera condizioni come combinazioni", Pagina1);
    // Both pages' first checks bind the same field, and each triggers QzCheck2Click, so the enable
    // rules are recomputed from whichever page is present.
    QzCheck6->SetVar(&opz.CondizioniComeCombinazioni, 1);
    auto* pannello1 = new QGroupBox(Pagina1);
    auto* p1 = new QVBoxLayout(pannello1);
    QzCheck4 = new TQzCheck("Genera combinazioni SLE da combinazioni SLU", pannello1);
    QzCheck4->SetVar(&opz.SLEdaSLU, 1);
    QzCheck3 = new TQzCheck("Genera combinazioni SLE (Rare, Frequenti, Quasi permanenti)", pannello1);
    QzCheck3->SetVar(&opz.GeneraSLE, 1);
    QzCheck5 = new TQzCheck("Inserisci sisma nelle condizioni di esercizio", pannello1);
    QzCheck5->SetVar(&opz.SismaEsercizio, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{QzCheck4, QzCheck3, QzCheck5}) p1->addWidget(w);
    auto* info = new QGroupBox(Pagina1);
    auto* gi = new QGridLayout(info);
    ImmagineA1M1 = new QLabel(info);
    ImmagineA2M2 = new QLabel(info);
    ImmagineA1M1->setPixmap(Segno());
    ImmagineA2M2->setPixmap(Segno());
    LabelA1M1 = new QLabel("Genera combinazioni A1M1", info);
    LabelA2M2 = new QLabel("Genera combinazioni A2M2", info);
    gi->addWidget(ImmagineA1M1, 0, 0);
    gi->addWidget(LabelA1M1, 0, 1);
    gi->addWidget(ImmagineA2M2, 1, 0);
    gi->addWidget(LabelA2M2, 1, 1);
    gi->setColumnStretch(1, 1);
    // The A1M1/A2M2 group is informational only, so it is disabled and never takes input.
    info->setEnabled(false);
    v1->addWidget(QzCheck6);
    v1->addWidget(pannello1);
    v1->addWidget(info);

    if (pagina == 0) {
        tabs->addTab(Pagina0, "Generazione combinazioni di base");
        // The page that is not shown is still reparented to the dialog and hidden. It therefore
        // stays alive and is deleted with the dialog, and QzCheck2Click can read both pages'
        // checks.
        Pagina1->setParent(this);
        Pagina1->hide();
    } else {
        tabs->addTab(Pagina1, "Generazione combinazioni di calcolo");
        Pagina0->setParent(this);
        Pagina0->hide();
    }
    v->addWidget(tabs);
    v->addLayout(Pulsanti());
    // The dialog's accept and cancel buttons are relabelled. Callers treat Rejected from
    // EseguiModale as "do not generate".
    btAccetta->setText("Genera");
    btAnnulla->setText("Chiudi");

    if (codice >= 2) {
        const QString giallo = "background-color: #FFFFE1;";
        setStyleSheet("TfrmOpzGenerazione { background-color: #FFFFE1; }");
        pannello0->setStyleSheet(giallo);
        pannello1->setStyleSheet(giallo);
    }
    QzCheck1->setEnabled(!C);
    // The static and seismic coefficients apply only to the combinatorial method (index 0) under
    // code 0, with C clear.
    QzEdit1->SetEnabled(opz.Metodo == 0 && codice == 0 && !C);
    QzEdit2->SetEnabled(opz.Metodo == 0 && codice == 0 && !C);
    RadioG2->setEnabled(codice == 0 && !C);
    QzCheck3->setEnabled(codice != 0 && !C);
    QzCheck4->setEnabled(codice >= 1 && !C);
    QzCheck5->setEnabled(codice != 0 && !C);
    // A1M1 is marked for every code from 2 upward, and A2M2 only for code 2. For code 0 or 1 both
    // marks are hidden and the labels are greyed.
    ImmagineA2M2->setVisible(codice == 2);
    if (codice <= 1) {
        ImmagineA1M1->setVisible(false);
        ImmagineA2M2->setVisible(false);
        for (QLabel* l : {LabelA1M1, LabelA2M2}) l->setStyleSheet("color: rgb(128, 128, 128);");
    }
    QzCheck2->OnClick = [this](TQzCheck*) { QzCheck2Click(); };
    QzCheck6->OnClick = [this](TQzCheck*) { QzCheck2Click(); };
    RadioG2->OnClick = [this](TRadioG*) { RadioG2Click(); };
    // The dialog takes the size of its contents and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmOpzGenerazione::QzCheck2Click() {
    const int codice = normativa_;
    // Page-0 controls follow QzCheck2 and page-1 controls follow QzCheck6. The hidden page's check
    // keeps the value it was built with.
    const bool c2 = QzCheck2->isChecked(), c6 = QzCheck6->isChecked();
    QzCheck1->setEnabled(!c2);
    QzCheck7->setEnabled(!c2);
    const bool coeff = RadioG2->ItemIndex() == 0 && codice == 0 && !c2;
    QzEdit1->SetEnabled(coeff);
    QzEdit2->SetEnabled(coeff);
    RadioG2->setEnabled(codice == 0 && !c2);
    QzCheck3->setEnabled(codice != 0 && !c6);
    QzCheck4->setEnabled(codice >= 2 && !c6);
    QzCheck5->setEnabled(codice != 0 && !c6);
}

void TfrmOpzGenerazione::RadioG2Click() {
    // RadioG2 can only be clicked while it is enabled, that is with code 0 and QzCheck2 clear, so
    // the method alone decides the coefficients here. Example: choosing "Probabilistico" (index 1)
    // disables both edits.
    const bool combinatorio = RadioG2->ItemIndex() == 0;
    QzEdit1->SetEnabled(combinatorio);
    QzEdit2->SetEnabled(combinatorio);
}

// ---- base combinations --------------------------------------------------------------------

TfrmCombinazioniUtente::TfrmCombinazioniUtente(QWidget* owner, Progetto& p) : QDialog(owner), p_(p) {
    setWindowTitle("Combinazioni di carico di base");
    setModal(true);
    // The title bar has no close button or system menu, so closing goes through "Chiudi", the
    // menu, Esc or the generate button. All of these end in done().
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));

    auto* v = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    QMenu* menu = MainMenu1->addMenu("Gestione combinazioni");
    Genera1 = menu->addAction("Genera");
    menu->addSeparator();
    Aggiungicombinazione1 = menu->addAction("Aggiungi combinazione");
    Cancellacombinazione1 = menu->addAction("Cancella combinazione");
    Cancellatutto1 = menu->addAction("Cancella tutto");
    menu->addSeparator();
    Chiudi1 = menu->addAction("Chiudi");
    v->setMenuBar(MainMenu1);

    auto* liste = new QHBoxLayout;
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(new QLabel("Condizioni definite", this));
    Lcond = new QListWidget(this);
    Lcond->setMinimumWidth(220);
    sinistra->addWidget(Lcond);
    auto* centro = new QVBoxLayout;
    btAggiungi = new QPushButton("Aggiungi >>", this);
    btRimuovi = new QPushButton("<<Rimuovi", this);
    centro->addStretch(1);
    centro->addWidget(btAggiungi);
    centro->addWidget(btRimuovi);
    centro->addStretch(1);
    auto* destra = new QVBoxLayout;
    auto* nav = new QHBoxLayout;
    Button3 = new QPushButton("<<", this);
    Button4 = new QPushButton(">>", this);
    Button3->setFixedWidth(36);
    Button4->setFixedWidth(36);
    Panel2 = new QLabel(this);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    nav->addWidget(Button3);
    nav->addWidget(Panel2, 1);
    nav->addWidget(Button4);
    destra->addLayout(nav);
    Lcomb = new QListWidget(this);
    Lcomb->setMinimumWidth(220);
    destra->addWidget(Lcomb);
    ChSism = new TQzCheck("Sisma", this);
    destra->addWidget(ChSism);
    liste->addLayout(sinistra);
    liste->addLayout(centro);
    liste->addLayout(destra);
    v->addLayout(liste);

    auto* comandi = new QHBoxLayout;
    Button2 = new QPushButton("Genera", this);
    btAddComb = new QPushButton("Aggiungi combinazione", this);
    btPartec = new QPushButton("Partecipazione", this);
    comandi->addWidget(Button2);
    comandi->addWidget(btAddComb);
    comandi->addWidget(btPartec);
    comandi->addStretch(1);
    v->addLayout(comandi);
    auto* chiusura = new QHBoxLayout;
    SpeedButton1 = new QPushButton("Help", this);
    btGen = new QPushButton("&Genera combinazioni di calcolo", this);
    Button5 = new QPushButton("Chiudi", this);
    for (QPushButton* b : {btAggiungi, btRimuovi, Button3, Button4, Button2, btAddComb, btPartec, SpeedButton1, Button5})
        b->setAutoDefault(false);
    btGen->setDefault(true);
    chiusura->addWidget(SpeedButton1);
    chiusura->addStretch(1);
    chiusura->addWidget(btGen);
    chiusura->addWidget(Button5);
    v->addLayout(chiusura);

    connect(btAggiungi, &QPushButton::clicked, this, [this] { btAggiungiClick(); });
    connect(btRimuovi, &QPushButton::clicked, this, [this] { btRimuoviClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Genera2Click(); });
    connect(Genera1, &QAction::triggered, this, [this] { Genera2Click(); });
    connect(btAddComb, &QPushButton::clicked, this, [this] { btAddCombClick(); });
    connect(Aggiungicombinazione1, &QAction::triggered, this, [this] { btAddCombClick(); });
    connect(btPartec, &QPushButton::clicked, this, [this] { btPartecClick(); });
    connect(Cancellacombinazione1, &QAction::triggered, this, [this] { Cancellacombinazione1Click(); });
    connect(Cancellatutto1, &QAction::triggered, this, [this] { Cancellatutto1Click(); });
    connect(btGen, &QPushButton::clicked, this, [this] {
        btGenClick();
        // After generating, accept() still passes through done() and its close query. A generation
        // that completed has cleared modificato_, so the dialog closes without a question.
        accept();
    });
    connect(Button5, &QPushButton::clicked, this, &QDialog::reject);
    connect(Chiudi1, &QAction::triggered, this, &QDialog::reject);
    connect(SpeedButton1, &QPushButton::clicked, this, [] { ShowContextHelp(20); });
    ChSism->OnClick = [this](TQzCheck*) { ChSismClick(); };

    // Opening.
    opz_ = OpzioniGenerazioneDefault(p_.datiProgetto);
    modificato_ = false;
    corrente_ = 0;
    // Conditions without load go first (after a question when they stand
    // among loaded ones); their terms and loads go with them.
    if (EliminaCondizioniVuote(p_) > 0) {
        SendDataChanged(MsgTutti);
        // Both open condition lists (surface and pile) are refreshed, because conditions were
        // removed under them.
        for (Finestra f : {Finestra::ElencoCondizioniSup, Finestra::ElencoCondizioniPalo})
            if (auto* w = qobject_cast<TfrmElencoCondizioni*>(FinestraAperta(f))) w->Aggiorna();
    }
    // The list is filled in condition-index order, so row k of Lcond is condition k.
    // btAggiungiClick relies on this when it adds the selected row as a condition index.
    for (int k = 0; k < p_.condizioni.Count(); ++k) Lcond->addItem(Descrizione(p_, k));
    if (Lcond->count() > 0) Lcond->setCurrentRow(0);
    MostraCombinazione();
    AggiornaComandi();
    AbilitaGenerazione();
    // In conditions-as-combinations mode the base combinations are not edited by hand. Only the
    // calculation generation stays available, even with no base combinations, because
    // GeneraCalcolo then builds them itself.
    if (p_.datiProgetto.condizioniComeCombinazioni) {
        btGen->setEnabled(true);
        for (QPushButton* b : {Button2, btAddComb, btPartec, btAggiungi, btRimuovi}) b->setEnabled(false);
        Aggiungicombinazione1->setEnabled(false);
        Cancellacombinazione1->setEnabled(false);
    }
    resize(660, 400);
}

// Closes a participation window that is still open, since it refers to this editor's project by
// reference.
TfrmCombinazioniUtente::~TfrmCombinazioniUtente() { ChiudiPartecipazione(); }

int TfrmCombinazioniUtente::NumeroBase() const { return static_cast<int>(p_.combinazioniBase.size()); }

void TfrmCombinazioniUtente::MostraCombinazione() {
    // mostrando_ is set while the widgets are refilled, so setting ChSism here is not taken as a
    // user edit by ChSismClick. An invalid current index leaves the term list empty and ChSism
    // unchanged.
    mostrando_ = true;
    Lcomb->clear();
    if (corrente_ >= 0 && corrente_ < NumeroBase()) {
        const COMBINAZIONE& c = p_.combinazioniBase[static_cast<size_t>(corrente_)];
        for (int t = 0; t < c.Termini(); ++t) Lcomb->addItem(Descrizione(p_, c.termini[t].x));
        ChSism->setChecked(c.sismica != 0);
    }
    mostrando_ = false;
}

void TfrmCombinazioniUtente::AggiornaComandi() {
    const int n = NumeroBase();
    if (n > 0) {
        // Keeps corrente_ in range after deletions. Example: with n = 3 and corrente_ = 5 it
        // becomes 2 and the panel reads "Comb n° 3 di 3". With no combinations, corrente_ becomes
        // -1 and the per-combination controls are disabled.
        corrente_ = std::clamp(corrente_, 0, n - 1);
        Panel2->setText(QString::fromUtf8("Comb n° %1 di %2").arg(corrente_ + 1).arg(n));
    } else {
        corrente_ = -1;
        Panel2->setText(QString::fromUtf8("Comb n° --"));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Button3, Button4, btAggiungi, btRimuovi, btPartec, ChSism})
        w->setEnabled(n > 0);
}

void TfrmCombinazioniUtente::AbilitaGenerazione() {
    Cancellacombinazione1->setEnabled(NumeroBase() > 0);
    btGen->setEnabled(NumeroBase() > 0);
}

void TfrmCombinazioniUtente::CambiaCombinazione() {
    AggiornaComandi();
    MostraCombinazione();
    // Each change of combination puts the selection back on the first term and the first
    // condition, and moves the participation window to the new index.
    if (Lcomb->count() > 0) Lcomb->setCurrentRow(0);
    if (Lcond->count() > 0) Lcond->setCurrentRow(0);
    if (partecipazione_) partecipazione_->SetCombinazione(corrente_);
}

void TfrmCombinazioniUtente::ChiudiPartecipazione() {
    if (partecipazione_) {
        TfrmPartecipazione* w = partecipazione_.data();
        // The pointer is cleared before close(), so a re-entry during closing (the destructor or
        // done) finds no window and does not close it twice.
        partecipazione_ = nullptr;
        w->close();
    }
}

void TfrmCombinazioniUtente::btAggiungiClick() {
    // The selected row is used directly as the condition index. Nothing happens with no selection
    // or no current combination.
    const int k = Lcond->currentRow();
    if (k < 0 || corrente_ < 0 || corrente_ >= NumeroBase()) return;
    COMBINAZIONE& c = p_.combinazioniBase[static_cast<size_t>(corrente_)];
    // A condition appears at most once in a combination, and a repeated add is ignored. A new term
    // starts with coefficient 1.0.
    if (c.HasCondizione(k)) return;
    c.AddCondizione(k, 1.0);
    MostraCombinazione();
    // The selection moves to the next condition so that repeated clicks add consecutive
    // conditions. Example: adding row 2 of 5 selects row 3; adding the last row keeps it selected.
    Lcond->setCurrentRow(std::min(k + 1, Lcond->count() - 1));
    if (partecipazione_) partecipazione_->SetCombinazione(corrente_);
    SendDataChanged(MsgTutti);
    modificato_ = true;
}

void TfrmCombinazioniUtente::btRimuoviClick() {
    const int t = Lcomb->currentRow();
    if (t < 0 || corrente_ < 0 || corrente_ >= NumeroBase()) return;
    p_.combinazioniBase[static_cast<size_t>(corrente_)].DeleteCondizione(t);
    SendDataChanged(MsgTutti);
    MostraCombinazione();
    // The new selection is bounded by count-1 and checked against count. If the last term was
    // removed (count 0), sel is 1, nothing is selected, and the next remove does nothing.
    const int sel = std::max(1, std::min(t, Lcomb->count() - 1));
    if (sel < Lcomb->count()) Lcomb->setCurrentRow(sel);
    if (partecipazione_) partecipazione_->SetCombinazione(corrente_);
    modificato_ = true;
}

void TfrmCombinazioniUtente::ChSismClick() {
    // Writes only on a real user change of a valid combination. Unchanged values neither notify
    // nor mark the editor modified.
    if (mostrando_ || corrente_ < 0 || corrente_ >= NumeroBase()) return;
    COMBINAZIONE& c = p_.combinazioniBase[static_cast<size_t>(corrente_)];
    const int32_t s = ChSism->isChecked() ? 1 : 0;
    if (s == c.sismica) return;
    c.sismica = s;
    SendDataChanged(MsgTutti);
    modificato_ = true;
}

void TfrmCombinazioniUtente::Button3Click() {
    const int n = NumeroBase();
    if (n == 0) return;
    // Navigation wraps around. Example with 4 combinations: "<<" from the first goes to the
    // fourth, and ">>" from the fourth goes back to the first.
    corrente_ = corrente_ > 0 ? corrente_ - 1 : n - 1;
    CambiaCombinazione();
}

void TfrmCombinazioniUtente::Button4Click() {
    const int n = NumeroBase();
    if (n == 0) return;
    corrente_ = corrente_ + 1 < n ? corrente_ + 1 : 0;
    CambiaCombinazione();
}

void TfrmCombinazioniUtente::Genera2Click() {
    // "Conditions as combinations" is preset in the options dialog. Under a non-zero code the
    // probabilistic method is preset too. In project-wide conditions-as-combinations mode the
    // dialog is skipped and these options are used as they are.
    opz_.CondizioniComeCombinazioni = 1;
    if (!p_.datiProgetto.condizioniComeCombinazioni) {
        if (p_.datiProgetto.normativa > 0) opz_.Metodo = 1;
        TfrmOpzGenerazione dlg(this, 0, opz_, p_.datiProgetto);
        if (EseguiModale(dlg) == QDialog::Rejected) return;
    }
    // A generation the generator refuses leaves both arrays as they are.
    if (!GenerazioneBaseAmmessa(p_, opz_)) return;
    // Generation replaces everything: base and calculation combinations are both cleared, and the
    // participation window is closed, before the new base set is built.
    Cancellatutto1Click();
    const int n = GeneraCombinazioniBase(p_, opz_);
    ShowMessage("Generate " + std::to_string(n) + " combinazioni di base");
    SendDataChanged(MsgTutti);
    modificato_ = true;
    corrente_ = 0;
    MostraCombinazione();
    AbilitaGenerazione();
    AggiornaComandi();
}

void TfrmCombinazioniUtente::btAddCombClick() {
    const int n = NumeroBase();
    // Appends one empty combination. Its indiceBase is its own position, and the project's count
    // is kept equal to the array size.
    ResizeCombinazioni(p_.combinazioniBase, n, n + 1);
    p_.combinazioniBase[static_cast<size_t>(n)].indiceBase = n;
    p_.datiProgetto.nCombinazioniBase = n + 1;
    corrente_ = n;
    AggiornaComandi();
    MostraCombinazione();
    SendDataChanged(MsgTutti);
    Cancellacombinazione1->setEnabled(true);
    btGen->setEnabled(true);
    modificato_ = true;
}

void TfrmCombinazioniUtente::btPartecClick() {
    if (corrente_ < 0) return;
    // One participation window is shared. It is created on the first request, or again after the
    // user closed it, because the QPointer is null once the window has been deleted.
    if (!partecipazione_) partecipazione_ = new TfrmPartecipazione(this, p_, corrente_);
    partecipazione_->show();
    partecipazione_->raise();
}

void TfrmCombinazioniUtente::Cancellacombinazione1Click() {
    if (p_.combinazioniBase.empty()) return;
    // DeleteCombinazione returns the index to show next, -1 once none are left. The window is then
    // closed, since it has nothing to show.
    corrente_ = DeleteCombinazione(corrente_, p_.datiProgetto.nCombinazioniBase, p_.combinazioniBase);
    if (corrente_ < 0)
        ChiudiPartecipazione();
    else if (partecipazione_)
        partecipazione_->SetCombinazione(corrente_);
    SendDataChanged(MsgTutti);
    modificato_ = true;
    AggiornaComandi();
    AbilitaGenerazione();
    MostraCombinazione();
}

void TfrmCombinazioniUtente::Cancellatutto1Click() {
    ClearCombinazioni(p_.datiProgetto.nCombinazioniBase, p_.combinazioniBase);
    // Calculation combinations are derived from the base ones, so clearing the base set clears
    // them too. AggiornaComandi then sets corrente_ to -1.
    ClearCombinazioni(p_.datiProgetto.nCombinazioniCalcolo, p_.combinazioniCalcolo);
    Cancellacombinazione1->setEnabled(false);
    AggiornaComandi();
    SendDataChanged(MsgTutti);
    MostraCombinazione();
    ChiudiPartecipazione();
    modificato_ = true;
    btGen->setEnabled(NumeroBase() > 0);
}

// The result is dropped here. When generation stops early, modificato_ stays set, and the close
// that follows asks its question.
void TfrmCombinazioniUtente::btGenClick() { GeneraCalcolo(); }

bool TfrmCombinazioniUtente::GeneraCalcolo() {
    // In conditions-as-combinations mode the base combinations are first regenerated from the
    // conditions, with no options dialog.
    if (p_.datiProgetto.condizioniComeCombinazioni) {
        opz_.CondizioniComeCombinazioni = 1;
        GeneraCombinazioniBase(p_, opz_);
    } else {
        if (NumeroBase() == 0) {
            ShowMessage("Non sono state definite combinazioni di base");
            return false;
        }
        // The question is asked for every empty base combination in turn. Any answer other than
        // yes stops the generation with false.
        for (int i = 0; i < NumeroBase(); ++i) {
            if (p_.combinazioniBase[static_cast<size_t>(i)].Termini() > 0) continue;
            if (MessageBoxAppNo("Sono state definite combinazioni di base vuote. Procedere con la generazione delle "
                                "combinazioni di calcolo?",
                                MB_YESNO) != IDYES)
                return false;
        }
        if (p_.datiProgetto.normativa != 0) {
            // Under a non-zero code both A1M1 and A2M2 are switched on before the options page is
            // shown. The method is forced to probabilistic after the dialog, whatever the dialog
            // left.
            opz_.GeneraA1M1 = 1;
            opz_.GeneraA2M2 = 1;
            TfrmOpzGenerazione dlg(this, 1, opz_, p_.datiProgetto);
            if (EseguiModale(dlg) == QDialog::Rejected) return false;
            opz_.Metodo = 1;
        }
    }
    const int n = GeneraCombinazioniCalcolo(p_, opz_);
    std::vector<int> uguali;
    // k counts calculation combinations that are identical to another one; it is reported, not
    // removed.
    const int k = FindCombinazioniUguali(p_, uguali);
    std::string testo = "Generate " + std::to_string(n) + " combinazioni di calcolo.";
    if (k > 0) testo += "\nSono presenti " + std::to_string(k) + " combinazioni uguali.";
    ShowMessage(testo);
    // The calculation set now matches the base set, so closing needs no further question.
    modificato_ = false;
    SendDataChanged(MsgTutti);
    return true;
}

bool TfrmCombinazioniUtente::ChiusuraConsentita() {
    // Closing is free when no base combinations exist or nothing changed. In the branch with
    // existing calculation combinations, closing is always allowed.
    if (NumeroBase() == 0 || !modificato_) return true;
    if (p_.datiProgetto.nCombinazioniCalcolo > 0) {
        const int r = MessageBoxApp(
            "Sono state modificate le combinazioni di base. Le combinazioni di calcolo saranno cancellate.\nVuoi "
            "rigenerarle?",
            MB_YESNO, CaptionGestione);
        // As announced, the old calculation combinations do not outlive the
        // base ones they came from, also when the new generation stops.
        if (r != IDYES || !GeneraCalcolo())
            ClearCombinazioni(p_.datiProgetto.nCombinazioniCalcolo, p_.combinazioniCalcolo);
        return true;
    }
    // With changes but no calculation combinations, the user confirms leaving without them.
    return MessageBoxApp("Non sono state generate le combinazioni di calcolo. Uscire ?", MB_YESNO, CaptionGestione) ==
           IDYES;
}

void TfrmCombinazioniUtente::done(int r) {
    // chiudendo_ blocks a second close request while the query runs, since the query may open
    // message boxes and generation dialogs. The re-entered call simply returns.
    if (chiudendo_) return;
    chiudendo_ = true;
    const bool chiudi = ChiusuraConsentita();
    chiudendo_ = false;
    if (!chiudi) {
        // A refused close keeps the dialog open and only sets its result to Rejected.
        setResult(QDialog::Rejected);
        return;
    }
    ChiudiPartecipazione();
    QDialog::done(r);
}
