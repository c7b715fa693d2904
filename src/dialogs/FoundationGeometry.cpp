/*
 * Builds the foundation-geometry windows and the commands that run them. The modeless list shows
 * the project's shallow foundations through the grid's cell-loaded callback. It adds a foundation
 * with one initialised load per load condition, edits one in place and restores a value copy on
 * Annulla, and deletes one while the selected index keeps pointing at the same foundation. After
 * each of these changes it refreshes itself and the open load-conditions list, and sends MsgTutti.
 * The modal dialogs bind their edits straight to the records, re-derive which controls are enabled
 * whenever a radio group or check changes, and in ChiusuraConsentita refuse a geometry that cannot
 * be analysed. The two commands run the embankment and pile dialogs through EseguiConConvenzione
 * with copies of their records, and make follow-up changes after Accetta.
 */
#include "dialogs/FoundationGeometry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "controls/DisplayText.h"
#include "controls/OpenWindows.h"
#include "controls/QzCheck.h"
#include "controls/QzCombo.h"
#include "controls/QzGrid.h"
#include "controls/RadioG.h"
#include "core/Sinks.h"
#include "dialogs/LoadConditions.h"
#include "model/AnalysisResults.h"
#include "model/PileLimits.h"
#include "model/Project.h"
#include "model/RangedFields.h"
#include "model/SteelProfile.h"
#include "platform/DataChangedEvent.h"

const std::string MsgBMaggioreDiL = std::string("Geometria errata!\n") + MsgFondazioneBMaggioreL;
const char* const MsgDiametroPaloNullo = "Geometria palo errata!\nIl diametro del fusto deve essere maggiore di zero.";
const char* const MsgLunghezzaPaloNulla = "Geometria palo errata!\nLa lunghezza del palo deve essere maggiore di zero.";
const char* const MsgRilevatoSenzaTerreno =
    "Terreno del rilevato non definito!\nInserire almeno un terreno nella finestra <Descrizione terreni>.";

namespace {
template <typename... A>
std::string Formato(const char* f, A... a) {
    // snprintf cuts output that does not fit in 160 bytes and still terminates it, so the returned
    // text holds at most 159 characters.
    char testo[160];
    std::snprintf(testo, sizeof testo, f, a...);
    return testo;
}

// A text edit bound to a 64-byte name, at most `maxChars` characters.
template <size_t N>
TQzEdit* EditTesto(QWidget* parent, FixedText<N>& nome, int maxChars) {
    auto* e = new TQzEdit(parent);
    // The edit itself stops typing past maxChars; every caller here passes 63.
    e->setMaxLength(maxChars);
    e->SetVar(nome, 1);
    e->setMinimumWidth(220);
    return e;
}

} // namespace

void TLabelDescrizione::mouseDoubleClickEvent(QMouseEvent* e) {
    // The callback is optional; the label then goes on with QLabel's own double-click handling.
    if (OnDblClick) OnDblClick();
    QLabel::mouseDoubleClickEvent(e);
}

// ---- list of the shallow foundations -----------------------------------------------

TfrmElencoGeometriaSup::TfrmElencoGeometriaSup(QWidget* owner, Progetto& p)
    : TFinestraTabella(owner, "Elenco Fondazioni Superficiali", 12), p_(p) {
    auto* v = new QVBoxLayout(this);
    QzGrid1 = new QzGrid(this);
    QzGrid1->ReadOnly = true;
    // One entry per grid column, in column order: header, value type, alignment and width in
    // pixels.
    const struct {
        const char* header;
        int type, align, width;
    } colonne[7] = {
        {"n°", TINT, taCenter, 40},   {"Descrizione", TCHARP, taLeft, 120}, {"X ", TDOUBLE, taRight, 80},
        {"Y ", TDOUBLE, taRight, 80}, {"B ", TDOUBLE, taRight, 80},        {"L ", TDOUBLE, taRight, 80},
        {"D ", TDOUBLE, taRight, 80},
    };
    // Grid columns are numbered from 1, so column n takes entry n - 1.
    for (int n = 1; n <= 7; ++n) {
        const auto& c = colonne[n - 1];
        // Double columns are lengths in the LUNG1 unit with 2 decimals; the number and name
        // columns use UDIM and 0 decimals; every column gets the range ±1e9.
        QzGrid1->SetVarCol(n, c.type, c.type == TDOUBLE ? LUNG1 : UDIM, c.type == TDOUBLE ? 2 : 0, -1e9, 1e9);
        QzGrid1->SetColHeader(n, c.header, taCenter);
        QzGrid1->SetColTextAlign(n, c.align);
        QzGrid1->SetWidthCol(n, c.width);
    }
    QzGrid1->SetFont("Arial", 9, 9, clBlack, clBlack);
    QzGrid1->SetHeaderFont(cCarFont("Arial", 9, clBlack, fsBold), -1);
    // Data rows are 1-based, so row r shows foundation r - 1; when no foundation comes back, the
    // cell keeps the value it arrived with.
    QzGrid1->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
        const cGeometriaSup* f = p_.Fondazione(row - 1);
        if (!f) return;
        switch (col) {
        // The number column is the row itself: row 3 shows 3, for foundation index 2.
        case 1: value = row; break;
        case 2: value = QString::fromStdString(f->nome.Str()); break;
        case 3: value = f->posizione.x; break;
        case 4: value = f->posizione.y; break;
        case 5: value = f->B; break;
        case 6: value = f->L; break;
        case 7: value = f->D; break;
        default: break;
        }
    };
    // A double click on a row does the same as "Modifica" on the current row.
    connect(QzGrid1, &QAbstractItemView::doubleClicked, this, [this] { btModificaClick(); });
    v->addWidget(QzGrid1, 1);
    auto* riga = new QHBoxLayout;
    btAggiungi = new QPushButton("Aggiungi", this);
    btModifica = new QPushButton("Modifica", this);
    btElimina = new QPushButton("Elimina", this);
    btHelp = new QPushButton("Help", this);
    connect(btAggiungi, &QPushButton::clicked, this, [this] { btAggiungiClick(); });
    connect(btModifica, &QPushButton::clicked, this, [this] { btModificaClick(); });
    connect(btElimina, &QPushButton::clicked, this, [this] { btEliminaClick(); });
    connect(btHelp, &QPushButton::clicked, this, [this] { HelpClick(); });
    for (QPushButton* b : {btAggiungi, btModifica, btElimina, btHelp}) riga->addWidget(b);
    v->addLayout(riga);
    resize(620, 280);
    // The row count is set before the window is first shown; Centra runs last, after the layout
    // and the size are fixed.
    Aggiorna();
    Centra();
}

void TfrmElencoGeometriaSup::Aggiorna() {
    const int n = static_cast<int>(p_.fondazioni.size());
    // The row count always follows the vector; on an empty list "Modifica" and "Elimina" are
    // disabled.
    QzGrid1->SetDataRowCount(n);
    QzGrid1->RefreshData();
    btModifica->setEnabled(n > 0);
    btElimina->setEnabled(n > 0);
}

void TfrmElencoGeometriaSup::AggiornaCondizioni() {
    if (auto* w = qobject_cast<TfrmElencoCondizioniSup*>(FinestraAperta(Finestra::ElencoCondizioniSup))) w->Aggiorna();
}

void TfrmElencoGeometriaSup::btAggiungiClick() {
    cGeometriaSup f;
    // The default name counts the existing foundations: with 2 in the project, the new one is
    // "Fondazione 3".
    f.nome.Set(Formato("Fondazione %d", static_cast<int>(p_.fondazioni.size()) + 1));
    TfrmGeometriaSup dlg(this, &f);
    // The dialog edits a local record, so Annulla needs no restore: nothing is added.
    if (EseguiModale(dlg) == QDialog::Rejected) return;
    AzzeraAnalisi(p_);
    // Gives the new foundation one initialised load per existing load condition, with condition
    // index k, so its loads line up with the conditions.
    for (int k = 0; k < p_.condizioni.Count(); ++k) {
        cCarico zero;
        zero.Init();
        zero.condizione = k;
        f.carichi.Add(zero);
    }
    p_.fondazioni.push_back(f);
    // nFondazioni is set from the vector size after every insertion and deletion, so the two stay
    // equal.
    p_.datiProgetto.nFondazioni = static_cast<int32_t>(p_.fondazioni.size());
    Aggiorna();
    AggiornaCondizioni();
    SendDataChanged(MsgTutti);
}

void TfrmElencoGeometriaSup::btModificaClick() {
    if (p_.fondazioni.empty()) return;
    // Grid rows are 1-based; a missing current row gives an index that returns no foundation, and
    // the click then does nothing.
    const int i = QzGrid1->CurrentDataRow() - 1;
    cGeometriaSup* f = p_.Fondazione(i);
    if (!f) return;
    // The dialog writes into the live record; this value copy is put back when the dialog is
    // rejected.
    const cGeometriaSup copia = *f;
    TfrmGeometriaSup dlg(this, f);
    if (EseguiModale(dlg) == QDialog::Rejected) {
        *f = copia;
        return;
    }
    // Compares the file-form byte images. Only a real change clears the foundation's elements and
    // sends MsgTutti; an Accetta that changed nothing sends no message.
    if (ImmagineRecord(*f) != ImmagineRecord(copia)) {
        f->ClearElementi();
        SendDataChanged(MsgTutti);
        Aggiorna();
        AggiornaCondizioni();
    }
}

void TfrmElencoGeometriaSup::btEliminaClick() {
    // The last foundation stays.
    if (p_.fondazioni.size() <= 1) return;
    const int i = QzGrid1->CurrentDataRow() - 1;
    if (i < 0 || i >= static_cast<int>(p_.fondazioni.size())) return;
    // The selection follows its foundation; the deleted one leaves none selected.
    int& sel = p_.fondazioneSelezionata;
    // Example: deleting index 1 while index 3 is selected moves the selection to 2; deleting index
    // 3 while 1 is selected leaves it at 1.
    if (sel == i)
        sel = -1;
    else if (sel > i)
        --sel;
    // Clear runs on the record while it is still in the vector; erase then removes it.
    p_.fondazioni[static_cast<size_t>(i)].Clear();
    p_.fondazioni.erase(p_.fondazioni.begin() + i);
    p_.datiProgetto.nFondazioni = static_cast<int32_t>(p_.fondazioni.size());
    Aggiorna();
    AggiornaCondizioni();
    SendDataChanged(MsgTutti);
}

// ---- one shallow foundation ---------------------------------------------------------

TfrmGeometriaSup::TfrmGeometriaSup(QWidget* owner, cGeometriaSup* f)
    : TDialogoModale(owner, "Caretteristiche fondazione superficiale", 121), f_(f) {
    using namespace limiti_fondazione;
    auto* v = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    RadioG1 = new TRadioG("Forma fondazione superficiale", this);
    RadioG1->SetItems({"Nastriforme", "Rettangolare", "Circolare"});
    alto->addWidget(RadioG1);

    auto* dimensioni = new QGroupBox("Dimensioni fondazione (L > B)", this);
    auto* gd = new QGridLayout(dimensioni);
    // The edit is created with an empty caption and is not bound yet. LabelB takes the caption
    // cell, because its text changes with the shape.
    QzEdit1 = EditNumerico(dimensioni, gd, 0, 0, "", limiti_fondazione::B);
    LabelB = new QLabel(dimensioni);
    gd->addWidget(LabelB, 0, 0);
    // Binds B here, after creation, since EditNumerico does not bind a variable.
    QzEdit1->SetVar(&f->B, nullptr, nullptr, 1);
    QzEdit2 = EditDouble(dimensioni, gd, 1, 0, "Lunghezza della fondazione (L)", &f->L, limiti_fondazione::L);
    QzEdit3 = EditDouble(dimensioni, gd, 2, 0, "Profondità del piano di posa (D)", &f->D, limiti_fondazione::D);
    QzEdit5 = EditDouble(dimensioni, gd, 3, 0, "Ascissa baricentro della fondazione (X)", &f->posizione.x, X);
    QzEdit6 = EditDouble(dimensioni, gd, 4, 0, "Ordinata baricentro della fondazione (Y)", &f->posizione.y, Y);
    alto->addWidget(dimensioni, 1);
    v->addLayout(alto);

    auto* basso = new QHBoxLayout;
    auto* piano = new QGroupBox("Dati relativi al piano di posa e pendio", this);
    auto* gp = new QGridLayout(piano);
    gp->addWidget(new QLabel("Inclinazione fondazione", piano), 0, 0);
    // Caption labels sit in column 0, so these edits start at column 1 (symbol in 1, edit in 2).
    QzEdit4 = EditDouble(piano, gp, 0, 1, QString::fromUtf8("α  [ ° ]"), &f->alpha, Alpha);
    gp->addWidget(new QLabel("Inclinazione pendio", piano), 1, 0);
    QzEdit12 = EditDouble(piano, gp, 1, 1, QString::fromUtf8("ω  [ ° ]"), &f->omega, Omega);
    basso->addWidget(piano);
    auto* disegno = new QGroupBox("Dati relativi al disegno (ininfluenti per il calcolo)", this);
    auto* gg = new QGridLayout(disegno);
    QzEdit13 = EditDouble(disegno, gg, 0, 0, "Altezza", &f->altezza, Altezza);
    QzEdit15 = EditDouble(disegno, gg, 1, 0, "Spessore anima", &f->spessoreAnima, SpessoreAnima);
    QzEdit14 = EditDouble(disegno, gg, 2, 0, "Spessore ala", &f->spessoreAla, SpessoreAla);
    basso->addWidget(disegno);
    v->addLayout(basso);

    auto* gn = new QHBoxLayout;
    Label7 = new TLabelDescrizione("Descrizione", this);
    Label7->setToolTip("Doppio click: descrizione automatica");
    Label7->OnDblClick = [this] { Label7DblClick(); };
    QzEdit7 = EditTesto(this, f->nome, 63);
    gn->addWidget(Label7);
    gn->addWidget(QzEdit7, 1);
    v->addLayout(gn);
    v->addLayout(Pulsanti());

    // The radio group is bound only after every edit exists, because its click handler and
    // AggiornaForma touch all of them.
    RadioG1->SetVar(&f->forma, 1);
    RadioG1->OnClick = [this](TRadioG*) { AggiornaForma(); };
    // Sets the B caption and the enabled edits for the shape the record already has.
    AggiornaForma();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmGeometriaSup::AggiornaForma() {
    const int forma = f_->forma;
    for (TQzEdit* e : {QzEdit1, QzEdit2, QzEdit3, QzEdit5, QzEdit6, QzEdit4, QzEdit12, QzEdit13, QzEdit15, QzEdit14})
        e->Aggiorna();
    LabelB->setText(QString::fromUtf8(forma == FORMA_CIRCOLARE ? "Diametro della fondazione (B) "
                                                                : "Base della fondazione (B) ") +
                    QString::fromStdString(UnitLabel(LUNG1)));
    // Strip: L and Y off, web and flange on; rectangle: all on; circle: L, web and flange off, Y
    // on.
    QzEdit2->SetEnabled(forma == FORMA_RETTANGOLARE);
    QzEdit14->SetEnabled(forma == FORMA_NASTRIFORME || forma == FORMA_RETTANGOLARE);
    QzEdit15->SetEnabled(forma == FORMA_NASTRIFORME || forma == FORMA_RETTANGOLARE);
    QzEdit6->SetEnabled(forma == FORMA_RETTANGOLARE || forma == FORMA_CIRCOLARE);
}

void TfrmGeometriaSup::Label7DblClick() {
    // Stores the typed text first, so the description uses what is on screen rather than the last
    // stored value.
    ConfermaEditDigitati(this);
    switch (f_->forma) {
    // Uses the stored values: a strip with B 1.5 gives "Nastriforme B=1.50", a rectangle with B 2
    // and L 3 gives "Rettangolare 2.00x3.00"; any form other than strip or circle takes the
    // rectangular text.
    case FORMA_NASTRIFORME: f_->nome.Set(Formato("Nastriforme B=%.2f", f_->B)); break;
    case FORMA_CIRCOLARE: f_->nome.Set(Formato("Circolare D=%.2f", f_->B)); break;
    default: f_->nome.Set(Formato("Rettangolare %.2fx%.2f", f_->B, f_->L)); break;
    }
    QzEdit7->Aggiorna();
}

bool TfrmGeometriaSup::ChiusuraConsentita() {
    // L is forced before the check: a circle's L becomes its diameter B, a strip's L becomes 1.0.
    // The forced value stays in the record even when the check below refuses.
    if (f_->forma == FORMA_CIRCOLARE) f_->L = f_->B;
    if (f_->forma == FORMA_NASTRIFORME) f_->L = 1.0;
    AggiornaForma();
    // The group says "L > B": a rectangle is entered with its short side as B.
    switch (ErroreGeometriaFondazione(f_->forma, f_->B, f_->L)) {
    // Both refusals show their message and keep the dialog open; any other result lets it close.
    case FONDAZIONE_B_L_NULLI: ShowMessage(std::string("Geometria errata!\n") + MsgFondazioneBLNulli); return false;
    case FONDAZIONE_B_MAGGIORE_L: ShowMessage(MsgBMaggioreDiL); return false;
    default: return true;
    }
}

// ---- embankment --------------------------------------------------------------------------

TfrmGeomRilevato::TfrmGeomRilevato(QWidget* owner, Progetto& p)
    : TDialogoModale(owner, "Geometria rilevato", 125), p_(p), r_(p.rilevato) {
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Descrizione", this), 0, 0);
    QzEdit6 = EditTesto(this, r_.nome, 63);
    g->addWidget(QzEdit6, 0, 1);
    using namespace limiti_rilevato;
    QzEdit1 = EditDouble(this, g, 1, 0, "Base totale", &r_.B, B);
    QzEdit2 = EditDouble(this, g, 2, 0, "Altezza", &r_.H, H);
    QzEdit3 = EditDouble(this, g, 3, 0, "Base lato inclinato sinistro", &r_.baseSinistra, BaseSinistra);
    QzEdit4 = EditDouble(this, g, 4, 0, "Base lato inclinato destro", &r_.baseDestra, BaseDestra);
    QzEdit5 = EditDouble(this, g, 5, 0, "Piano di posa", &r_.pianoPosa, PianoPosa);
    g->addWidget(new QLabel("Terreno", this), 6, 0);
    QzCombo1 = new TQzCombo(this);
    // The combo lists the soils in the project's order, and the bound index r_.terreno selects
    // among them.
    for (const TERRENOBASE& t : p.terreni) QzCombo1->addItem(QString::fromStdString(t.nome.Str()));
    QzCombo1->SetVar(&r_.terreno, 1);
    g->addWidget(QzCombo1, 6, 1);
    v->addLayout(g);

    auto* diffusione = new QHBoxLayout;
    RadioG11 = new TRadioG(" Angolo diffusione carico ", this);
    RadioG11->SetItems({"Angolo di attrito", "Diffusione imposta    Angolo rispetto alla verticale "});
    RadioG11->SetVar(&r_.modoDiffusione, 1);
    diffusione->addWidget(RadioG11, 1);
    // No grid layout is passed, so the edit is placed by hand next to the radio group and bound
    // afterwards.
    QzEdit7 = EditNumerico(this, nullptr, 0, 0, "", AngoloDiffusione);
    QzEdit7->SetVar(&r_.angoloDiffusione, nullptr, nullptr, 1);
    diffusione->addWidget(QzEdit7, 0, Qt::AlignBottom);
    v->addLayout(diffusione);
    v->addLayout(Pulsanti());
    RadioG11->OnClick = [this](TRadioG*) { RadioG11Click(); };
    // Sets the spread-angle edit's starting state from the stored mode.
    RadioG11Click();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The angle edit is enabled only while modoDiffusione is non-zero.
void TfrmGeomRilevato::RadioG11Click() { QzEdit7->SetEnabled(r_.modoDiffusione != 0); }

bool TfrmGeomRilevato::ChiusuraConsentita() {
    // The geometry check comes first, with its message in the current display unit; the soil check
    // runs only on a valid section.
    const std::string errore = MessaggioErroreRilevato(r_.ErroreGeometria(), DisplayUnitIndex);
    if (!errore.empty()) {
        ShowMessage(errore);
        return false;
    }
    if (!r_.Terreno(p_.terreni)) {
        ShowMessage(MsgRilevatoSenzaTerreno);
        return false;
    }
    return true;
}

// ---- pile -----------------------------------------------------------------------------

TfrmGeometriaPalo::TfrmGeometriaPalo(QWidget* owner, Progetto& p, std::string cartella)
    : TDialogoModale(owner, "Caratteristiche fondazioni profonde", 131), p_(p), cartella_(std::move(cartella)) {
    cGeometriaPalo& palo = p.palo;
    auto* v = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    RadioG4 = new TRadioG("Geometria", this);
    RadioG4->SetItems({"Pali circolari in c.a.", "Pali a sezione generica"});
    RadioG4->InitItem = 1;
    alto->addWidget(RadioG4);
    QzCheck1 = new TQzCheck("Palo esistente", this);
    QzCheck1->SetVar(&palo.esistente, 1);
    alto->addWidget(QzCheck1);
    v->addLayout(alto);

    auto* corpo = new QHBoxLayout;
    auto* box = new QGroupBox(this);
    auto* g = new QGridLayout(box);
    using namespace limiti_palo;
    QzEdit7 = EditDouble(box, g, 0, 0, "Ascissa del palo nel piano  (X)", &palo.posizione.x, X);
    QzEdit8 = EditDouble(box, g, 1, 0, "Ordinata del palo nel piano (Y)", &palo.posizione.y, Y);
    QzEdit1 = EditDouble(box, g, 2, 0, "Diametro del fusto (D)", &palo.diametro, D);
    QzEdit2 = EditDouble(box, g, 3, 0, "Lunghezza (L)", &palo.lunghezza, L);
    QzCheck2 = new TQzCheck("Palo rastremato", box);
    QzCheck2->SetVar(&palo.rastremato, 1);
    g->addWidget(QzCheck2, 4, 0);
    QzEdit5 = EditDouble(box, g, 5, 0, "Diametro del fusto in testa (Dmax)", &palo.diametroTesta, Dmax);
    QzEdit6 = EditDouble(box, g, 6, 0, "Diametro del fusto di base (Dmin)", &palo.diametroBase, Dmin);
    corpo->addWidget(box);

    auto* sezione = new QGroupBox(this);
    auto* gs = new QGridLayout(sezione);
    QzEdit10 = EditDouble(sezione, gs, 0, 0, "Area", &palo.area, Area);
    QzEdit11 = EditDouble(sezione, gs, 1, 0, "Momento di Inerzia", &palo.inerzia, Inerzia);
    QzEdit12 = EditDouble(sezione, gs, 2, 0, "Modulo di resistenza", &palo.moduloResistenza, ModuloResistenza);
    QzEdit13 = EditDouble(sezione, gs, 3, 0, "Momento ultimo", &palo.momentoUltimo, MomentoUltimo);
    Button4 = new QPushButton("C", sezione);
    // With autoDefault off, Enter is not taken over when this button has focus and still reaches
    // the default "Accetta".
    Button4->setAutoDefault(false);
    Button4->setFixedWidth(28);
    gs->addWidget(Button4, 3, 2);
    QzEdit3 = EditDouble(sezione, gs, 4, 0, "Area a taglio", &palo.areaTaglio, AreaTaglio);
    Button3 = new QPushButton("Elemento da sagomario >>", sezione);
    Button3->setAutoDefault(false);
    gs->addWidget(Button3, 5, 0, 1, 3);
    corpo->addWidget(sezione);
    v->addLayout(corpo);

    auto* gn = new QHBoxLayout;
    Label9 = new TLabelDescrizione("Descrizione", this);
    Label9->setToolTip("Doppio click: descrizione automatica");
    Label9->OnDblClick = [this] { Label9DblClick(); };
    QzEdit9 = EditTesto(this, palo.nome, 63);
    gn->addWidget(Label9);
    gn->addWidget(QzEdit9, 1);
    v->addLayout(gn);
    v->addLayout(Pulsanti());

    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // The radio group writes into the project's pile-type options, not into the pile record, so
    // ComandoGeometriaPalo copies both.
    RadioG4->SetVar(&p.opzTipoPalo.geometria, 1);
    QzCheck1->OnClick = [this](TQzCheck*) { AggiornaControlli(); };
    QzCheck2->OnClick = [this](TQzCheck*) { AggiornaControlli(); };
    RadioG4->OnClick = [this](TRadioG*) { AggiornaControlli(); };
    // Sets the starting enabled state from the stored pile and pile type.
    AggiornaControlli();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmGeometriaPalo::AggiornaControlli() {
    const cGeometriaPalo& palo = p_.palo;
    const int tipo = p_.opzTipoPalo.geometria;
    const bool rastremato = palo.rastremato != 0;
    // A tapered pile uses Dmax and Dmin in place of D.
    QzEdit1->SetEnabled(!rastremato);
    QzEdit5->SetEnabled(rastremato);
    QzEdit6->SetEnabled(rastremato);
    // Section values, the "C" button and the profile import are used only with geometria 2. The
    // taper check is used only with geometria 1, and the second radio button is locked while the
    // pile is tapered.
    for (TQzEdit* e : {QzEdit10, QzEdit11, QzEdit12, QzEdit13, QzEdit3}) e->SetEnabled(tipo == 2);
    Button4->setEnabled(tipo == 2);
    QzCheck2->setEnabled(tipo == 1);
    if (QRadioButton* b = RadioG4->Button(1)) b->setEnabled(!rastremato);
    Button3->setEnabled(!rastremato && tipo == 2);
}

void TfrmGeometriaPalo::Label9DblClick() {
    ConfermaEditDigitati(this);
    cGeometriaPalo& palo = p_.palo;
    // Tapered diameters print with no decimals: Dmax 80, Dmin 60 and L 12 give "Palo rastr. Bs=80
    // Bi=60 L=12.00"; otherwise D 0.6 gives "Palo B=0.60 L=12.00".
    if (palo.rastremato)
        palo.nome.Set(Formato("Palo rastr. Bs=%.0f Bi=%.0f L=%.2f", palo.diametroTesta, palo.diametroBase,
                              palo.lunghezza));
    else
        palo.nome.Set(Formato("Palo B=%.2f L=%.2f", palo.diametro, palo.lunghezza));
    QzEdit9->Aggiorna();
}

void TfrmGeometriaPalo::Button4Click() {
    ConfermaEditDigitati(this);
    cGeometriaPalo& palo = p_.palo;
    // fy starts as resistenza2 of the steel taken through the first material; the project must
    // hold at least one material.
    const TIPOMETALLO& acciaio = p_.materiali[0].Acciaio(p_.acciai, 1);
    double fy = acciaio.resistenza2;
    bool valido = true;
    // For an existing pile fy becomes TensioneMedia divided by the confidence factor; a factor
    // that is not positive, NaN included, marks the result invalid.
    if (palo.esistente) {
        const double fc = p_.coeffStatici.fattoreConfidenza;
        valido = fc > 0;
        fy = valido ? TensioneMedia(acciaio) / fc : 0.0;
    }
    // Example: fy 4500 and W 1000 give Mu = 4500 × 1000 / 100 = 45000.
    const double mu = fy * palo.moduloResistenza / 100.0;
    // Nothing out of the edit's range is stored: the range message, Mu kept.
    constexpr Intervallo limiti = limiti_palo::MomentoUltimo.limiti;
    // The message prints the limits with one decimal.
    if (!valido || !limiti.Contiene(mu)) {
        ShowMessage("Valore fuori dai limiti ammessi [" + FormatFixedPrecision(limiti.minimo, 12, 1) + ".." +
                    FormatFixedPrecision(limiti.massimo, 12, 1) + "]");
        return;
    }
    palo.momentoUltimo = mu;
    QzEdit13->Aggiorna();
}

void TfrmGeometriaPalo::Button3Click() {
    ConfermaEditDigitati(this);
    if (!ImportaProfilato(cartella_, p_.palo)) return;
    for (TQzEdit* e : {QzEdit10, QzEdit11, QzEdit12}) e->Aggiorna();
}

bool TfrmGeometriaPalo::ChiusuraConsentita() {
    cGeometriaPalo& palo = p_.palo;
    // Equal diameters are refused too: the head must be strictly larger than the base.
    if (palo.rastremato && palo.diametroBase >= palo.diametroTesta) {
        ShowMessage("Geometria palo rastremato errata!\nControllare che il diametro del fusto in testa sia maggiore a "
                    "quello di base.");
        return false;
    }
    // A pile without a section or a length cannot be analysed.
    const double diametro = palo.rastremato ? palo.diametroBase : palo.diametro;
    // The negated test also refuses NaN, not only zero and negative values.
    if (!(diametro > 0)) {
        ShowMessage(MsgDiametroPaloNullo);
        return false;
    }
    if (!(palo.lunghezza > 0)) {
        ShowMessage(MsgLunghezzaPaloNulla);
        return false;
    }
    // The "existing pile" flag is kept only with geometria 1 and is cleared for any other type on
    // close.
    if (p_.opzTipoPalo.geometria != 1) palo.esistente = 0;
    return true;
}

// ---- commands ---------------------------------------------------------------------------

EsitoDialogo ComandoGeometriaRilevato(QWidget* owner, Progetto& p) {
    // Value copy taken before the dialog opens; the CopiaRecord below restores it on Annulla and
    // uses it to tell whether anything changed.
    const cGeometriaRilevato copia = p.rilevato;
    bool soloNome = false;
    EsitoDialogo esito = EseguiConConvenzione(
        [&] {
            TfrmGeomRilevato dlg(owner, p);
            return EseguiModale(dlg);
        },
        {CopiaRecord{[&p, &copia] { p.rilevato = copia; },
                     [&p, &copia] { return !p.rilevato.IsEqual(copia); }}},
        MsgTutti, [&] {
            // The self-weight is updated before the comparison, so a change in it alone also
            // clears the embankment's elements.
            p.rilevato.AggiornaPesoProprio(p.terreni);
            // The name is compared only when IsEqual finds no change, and sets soloNome for the
            // check after the call.
            if (!p.rilevato.IsEqual(copia))
                p.rilevato.ClearElementi();
            else
                soloNome = !(p.rilevato.nome == copia.nome);
        });
    // A new name alone still changes the project.
    if (esito.ok && !esito.inviato && soloNome) {
        SendDataChanged(MsgBit(MSG_DATACNG));
        esito.inviato = true;
    }
    return esito;
}

EsitoDialogo ComandoGeometriaPalo(QWidget* owner, Progetto& p, const std::string& cartella) {
    // The pile type is read before the dialog runs, so the callback below can tell whether Accetta
    // changed it.
    const int32_t tipoPrima = p.opzTipoPalo.geometria;
    return EseguiConConvenzione(
        [&] {
            TfrmGeometriaPalo dlg(owner, p, cartella);
            return EseguiModale(dlg);
        },
        {CopiaImmagine(p.palo), CopiaImmagine(p.opzTipoPalo)}, MsgTutti, [&] {
            const int32_t tipo = p.opzTipoPalo.geometria;
            // An unchanged pile type leaves the materials as they are.
            if (tipo == tipoPrima) return;
            // Types 1 and 3 set material kind 0 and recompute the concrete modulus of the first
            // material; any other type sets kind 1 and gives every material the same fixed
            // modulus.
            if (tipo == 1 || tipo == 3) {
                p.datiProgetto.tipoMaterialePalo = 0;
                ModuloElasticoCls(p.materiali[0], p.datiProgetto, p.opzSlu);
            } else {
                p.datiProgetto.tipoMaterialePalo = 1;
                for (MATERIALE& m : p.materiali) m.moduloElastico = 2100000.0;
            }
        });
}
