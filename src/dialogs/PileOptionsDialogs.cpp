/*
 * Builds the pile-foundation options dialog and its three sub-dialogs, all of which edit the
 * project's option records in place. Each constructor first resets out-of-range stored choices to
 * a default, then lays out and binds its controls, then wires clicks to an Abilita method and
 * calls it once. Abilita enables only the fields that the current choice uses. The main dialog
 * opens a sub-dialog from a "Definisci >>" button under a snapshot of exactly what that sub-dialog
 * writes, and restores the snapshot on Cancel. ComandoOpzioniPalo does the same for the whole
 * dialog.
 */
#include "dialogs/PileOptionsDialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/QzCheck.h"
#include "controls/QzGrid.h"
#include "controls/RadioG.h"
#include "model/Project.h"

namespace {
// Display names of the five limit-pressure laws, indexed by law 0..4. The per-stratum grid's
// choice list counts items from 1, so item k shows Leggi[k - 1].
const char* Leggi[5] = {"Costante", "Binomia pl=A+B*z^n", "Brinch Hansen", "Passiva", "Costante con moltiplicatore"};

// The law of a row; the default law for a value outside the list.
int LeggeValida(int32_t legge) { return legge >= 0 && legge <= 4 ? legge : 3; }

// A choice outside a list (from a damaged or foreign file) shows, and takes, the default.
void Valido(int32_t& v, int32_t minimo, int32_t massimo, int32_t predefinito) {
    // The bounds are inclusive: with minimo -1 and massimo 8, both -1 and 8 are kept and 9 becomes
    // predefinito.
    if (v < minimo || v > massimo) v = predefinito;
}

// The lambda reports two row lists equal only when they have the same count and every pair of rows
// at the same index compares true, so a reordering also counts as a difference.
CopiaRecord CopiaRighe(Lista<cPressioneLimitePalo>& live) {
    return Copia(live, [](const Lista<cPressioneLimitePalo>& a, const Lista<cPressioneLimitePalo>& b) {
        if (a.Count() != b.Count()) return false;
        for (int i = 0; i < a.Count(); ++i)
            if (!cPressioneLimitePalo::Compare(*a.Get(i), *b.Get(i))) return false;
        return true;
    });
}
} // namespace

// ---- vertical pressure ----------------------------------------------------------------------

TfrmPressVert::TfrmPressVert(QWidget* owner, Progetto& p)
    : TDialogoModale(owner, "Andamento pressione verticale", 3111), p_(p) {
    OPZIONI_PALO& o = p_.opzPalo;
    // A stored law outside 0..2 is reset to 0 (plain geostatic) before the radio group is bound,
    // so the bound value matches one of its three items.
    if (o.leggePressione < 0 || o.leggePressione > 2) o.leggePressione = 0;
    auto* g = new QGridLayout(this);
    rgLegge = new TRadioG(" Andamento pressione verticale (σv) con la profondità per calcolo portanza di punta ", this);
    rgLegge->SetItems({"Pressione geostatica", "Pressione geostatica fino a Z=Zc e poi costante con Zc=",
                       "Pressione geostatica fino a Z=Zc e poi costante con Zc=f(diametro, angolo di attrito)"});
    rgLegge->SetVar(&o.leggePressione, 1);
    g->addWidget(rgLegge, 0, 0, 1, 3);
    edZc = EditNumerico(this, g, 1, 0, "Zc", limiti_opzioni_palo::Zc);
    edZc->SetVar(&o.zc, nullptr, nullptr, 1);
    chkLaterale = new TQzCheck("Usa andamento (σv) anche per il calcolo della  portanza laterale", this);
    chkLaterale->SetVar(&o.leggeAncheLaterale, 1);
    g->addWidget(chkLaterale, 2, 0, 1, 3);
    g->addLayout(Pulsanti(), 3, 0, 1, 3);
    // Abilita reads the law back from p_.opzPalo rather than from the control, so the enabling
    // follows a click only because the binding above stores it there.
    rgLegge->OnClick = [this](TRadioG*) { Abilita(); };
    Abilita();
}

void TfrmPressVert::Abilita() {
    const int legge = p_.opzPalo.leggePressione;
    // Zc is a parameter only of law 1 (constant below a typed Zc). The lateral-use option applies
    // to either capped law, 1 or 2, and never to plain geostatic pressure 0.
    edZc->SetEnabled(legge == 1);
    chkLaterale->setEnabled(legge == 1 || legge == 2);
}

// ---- one limit pressure ------------------------------------------------------------------------

TfrmPressLimite::TfrmPressLimite(QWidget* owner, Progetto& p)
    : TDialogoModale(owner, "Definizione pressione limite", 3121), p_(p) {
    OPZIONI_PALO& o = p_.opzPalo;
    // An unknown law becomes 3 (passive pressure) through LeggeValida, the same fallback that the
    // per-stratum grid uses.
    o.metodoPl = LeggeValida(o.metodoPl);
    auto* g = new QGridLayout(this);
    rgLegge = new TRadioG(this);
    rgLegge->SetItems({"Costante", "Binomia pl=A+B*z^n", "Brinch Hansen", "Pressione passiva",
                       "Costante nello strato (Analisi condizioni non drenate)    Moltiplicatore cu"});
    rgLegge->SetVar(&o.metodoPl, 1);
    // The radio group spans grid rows 0..5, so each law's parameter edit in column 1 sits on the
    // row of its own law.
    g->addWidget(rgLegge, 0, 0, 6, 1);
    using namespace limiti_opzioni_palo;
    edPl = EditNumerico(this, g, 0, 1, "pl", Pl);
    edPl->SetVar(&o.pl, nullptr, nullptr, 1);
    edA = EditDouble(this, g, 1, 1, "A=", &o.plA, PlA);
    edB = EditDouble(this, g, 2, 1, "B=", &o.plB, PlB);
    edN = EditDouble(this, g, 3, 1, "n=", &o.plN, PlN);
    edMp = EditDouble(this, g, 4, 1, "Moltiplicatore", &o.moltiplicatorePassiva, MoltiplicatorePassiva);
    edMcu = EditDouble(this, g, 5, 1, "Moltiplicatore cu", &o.moltiplicatoreCu, MoltiplicatoreCu);
    g->addLayout(Pulsanti(), 6, 0, 1, 3);
    rgLegge->OnClick = [this](TRadioG*) { Abilita(); };
    Abilita();
}

void TfrmPressLimite::Abilita() {
    const int legge = p_.opzPalo.metodoPl;
    edPl->SetEnabled(legge == 0);
    // A, B and n all belong to the binomial law 1. Law 2 (Brinch Hansen) has no typed parameter,
    // so choosing it disables every edit.
    for (TQzEdit* e : {edA, edB, edN}) e->SetEnabled(legge == 1);
    edMp->SetEnabled(legge == 3);
    edMcu->SetEnabled(legge == 4);
}

// ---- limit pressure per stratum ---------------------------------------------------------------

bool TfrmSpecifichePLPalo::ColonnaUsata(int legge, int col) {
    // Columns 4..9 hold pl, A, B, n, mp and mcu in that order. For example, law 1 uses columns 5,
    // 6 and 7, and law 2 uses none. Columns 1..3 are never parameters, so the default case returns
    // false for them.
    switch (col) {
    case 4: return legge == 0;
    case 5:
    case 6:
    case 7: return legge == 1;
    case 8: return legge == 3;
    case 9: return legge == 4;
    default: return false;
    }
}

TfrmSpecifichePLPalo::TfrmSpecifichePLPalo(QWidget* owner, Progetto& p)
    : TDialogoModale(owner, "Pressione limite da strato", 3221), p_(p) {
    setSizeGripEnabled(true);
    auto* v = new QVBoxLayout(this);
    QzGrid6 = new QzGrid(this);
    v->addWidget(QzGrid6, 1);
    v->addLayout(Pulsanti());

    QzGrid* g = QzGrid6;
    // Columns 1 and 2 show the stratum number and the soil name and cannot be edited. Column 3 is
    // the law as a choice list of indices 0..4, and columns 4..9 are the six parameters with
    // limits from limiti_opzioni_palo.
    g->SetVarCol(1, TINT, UDIM, 0, 0.0, 100.0);
    g->SetColHeader(1, "n°", "Indice dello strato", taCenter);
    g->SetColEnabled(1, false);
    g->SetVarCol(2, TSTRING, UDIM, 0, 0.0, 100.0);
    g->SetColHeader(2, "Terreno", taCenter);
    g->SetColEnabled(2, false);
    g->SetVarCol(3, TINT, UDIM, 0, 0.0, 4.0);
    g->SetColHeader(3, "Metodo", "Metodo calcolo rottura palo", taCenter);
    g->SetTipoCol(3, ctCombo);
    using namespace limiti_opzioni_palo;
    // Header and limit of each parameter column, in the order that ColonnaUsata and the value
    // arrays below assume.
    struct Col {
        const char* header;
        const CampoLimitato& campo;
    } colonne[6] = {{"pl ", PlStrato}, {"A ", AStrato}, {"B", BStrato},
                    {"n", NStrato},    {"mp", MpStrato}, {"mcu", McuStrato}};
    for (int c = 0; c < 6; ++c) {
        ColonnaCampo(g, c + 4, TDOUBLE, colonne[c].campo);
        g->SetColHeader(c + 4, colonne[c].header, taCenter);
        g->SetWidthCol(c + 4, 70);
    }
    g->SetWidthCol(1, 40);
    g->SetWidthCol(2, 120);
    g->SetWidthCol(3, 170);
    FontTabella(g);
    // The law list always has five items, matching Leggi and the 0..4 range of column 3.
    g->OnComboDropDown = [](QzGrid*, int, int, QVariant& count) { count = 5; };
    g->OnComboInit = [](QzGrid*, QComboBox* box, int, int) {
        if (box) box->setMaxVisibleItems(5);
    };
    g->OnComboCellLoaded = [](QzGrid*, QComboBox*, int, int item, QVariant& text) {
        if (item >= 1 && item <= 5) text = QString(Leggi[item - 1]);
    };
    // Grid rows count from 1, while strati and pressioniLimite count from 0, hence row - 1. A row
    // that has a stratum but no pressure row shows only the number and the soil name.
    g->OnCellLoaded = [this](QzGrid* grid, int col, int row, QVariant& value) {
        const STRATO* s = p_.strati.Get(row - 1);
        const cPressioneLimitePalo* r = p_.pressioniLimite.Get(row - 1);
        if (!s) return;
        const TERRENOBASE* t = s->Terreno(p_.terreni);
        if (col == 1) {
            // The index cell is tinted with the soil colour, with its top byte masked off. A
            // missing soil falls back to white. The colour is kept in colore_ and passed by
            // address.
            colore_ = t ? (t->colore & 0xFFFFFF) : clWhite;
            grid->SetDataCol(1, row, value, &colore_);
            return;
        }
        if (col == 2) {
            value = t ? QString::fromStdString(t->nome.Str()) : QString();
            return;
        }
        if (!r) return;
        const int legge = LeggeValida(r->metodo);
        if (col == 3) {
            value = legge;
            return;
        }
        const double valori[6] = {r->pl, r->a, r->b, r->n, r->mp, r->mcu};
        // Parameters that the row's law does not use are drawn silver; for example, law 3 leaves
        // only column 8 (mp) white. The value comes from valori[col - 4], so column 8 gives mp.
        colore_ = ColonnaUsata(legge, col) ? clWhite : clSilver;
        grid->SetDataCol(col, valori[col - 4], value, &colore_);
    };
    g->OnEndCellEdit = [this](QzGrid* grid, int col, int row, const QString& testo) {
        cPressioneLimitePalo* r = p_.pressioniLimite.Get(row - 1);
        // An edit is stored only when both the pressure row and its stratum exist.
        if (!r || row - 1 >= p_.strati.Count()) return;
        if (col == 3) {
            // A choice-list cell hands over the index of the chosen item.
            bool ok = false;
            const int legge = testo.toInt(&ok);
            // A text that does not parse, or an index outside 0..4, leaves the stored law
            // unchanged.
            if (ok && legge >= 0 && legge <= 4) r->metodo = legge;
        } else if (col >= 4 && col <= 9 && ColonnaUsata(LeggeValida(r->metodo), col)) {
            // A value typed into a column that the current law ignores is not stored, matching the
            // silver shading.
            double* campi[6] = {&r->pl, &r->a, &r->b, &r->n, &r->mp, &r->mcu};
            grid->GetDataCol(col, campi[col - 4]);
        }
        // Redrawing the whole grid makes a law change recolour the row's parameter cells at once.
        grid->RefreshData();
    };
    // The grid has one row per stratum, whatever the length of pressioniLimite.
    g->SetDataRowCount(p_.strati.Count());
    g->RefreshData();
    resize(720, 300);
}

// ---- the pile options --------------------------------------------------------------------------

TfrmOpzPalo::TfrmOpzPalo(QWidget* owner, Progetto& p) : TDialogoModale(owner, "Opzioni fondazioni profonde", 31), p_(p) {
    OPZIONI_PALO& o = p_.opzPalo;
    OPZIONI_TIPO_PALO& tp = p_.opzTipoPalo;
    // Stored choices outside each list are reset before binding. For example, metodoVerticale
    // accepts -1..8 (the nine methods plus -1) and falls back to -1, and pressioneLimite falls
    // back to 1 (one law for all strata). Portanza and vincoloTesta use ranges that start at 1, as
    // their radio groups are set up with SetInitItem(1).
    Valido(o.metodoVerticale, -1, 8, -1);
    Valido(o.winklerOrizzontale, 0, 2, 0);
    Valido(o.pressioneLimite, 0, 2, 1);
    Valido(tp.portanza, 1, 3, 3);
    Valido(tp.tipologia, 0, 1, 0);
    Valido(tp.vincoloTesta, 1, 2, 1);
    Valido(p_.condizioneAnalisi.condizione, -1, 1, -1);
    auto* v = new QVBoxLayout(this);
    RadioG7 = new TRadioG(" Tipo Analisi ", this);
    RadioG7->SetItems({"Condizioni drenate", "Condizioni non drenate"});
    RadioG7->SetVar(&p_.condizioneAnalisi.condizione, 1);
    v->addWidget(RadioG7);
    PageControl1 = new QTabWidget(this);
    v->addWidget(PageControl1, 1);

    // Vertical bearing.
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        rgAliquote = new TRadioG(" Aliquote di portanza verticale da considerare ", pg);
        rgAliquote->SetItems({"Laterale", "Punta", "Entrambe"});
        rgAliquote->SetInitItem(1);
        rgAliquote->SetVar(&tp.portanza, 1);
        g->addWidget(rgAliquote, 0, 0);
        rgMetodo = new TRadioG(" Metodo portanza ", pg);
        rgMetodo->SetItems({"Terzaghi", "Meyerhof", "Hansen", "Vesic", "Berezantzev", "Berezantzev rid.",
                            "Wright - Reese (Nspt)", "Bustamante - Doix", "Bustamante - Gianeselli (qc)"});
        rgMetodo->SetVar(&o.metodoVerticale, 1);
        g->addWidget(rgMetodo, 1, 0, 3, 1);
        auto* bd = new QGroupBox(" Portanza alla punta (Bustamante-Doix)  ", pg);
        auto* gb = new QGridLayout(bd);
        edPercentualePunta = EditDouble(bd, gb, 0, 0, "Portanza di punta come aliquota di quella laterale [%]",
                                        &o.percentualePunta, limiti_opzioni_palo::PercentualePunta);
        g->addWidget(bd, 0, 1);
        rgTipologia = new TRadioG(" Tipologia costruttiva ", pg);
        rgTipologia->SetItems({"Trivellato", "Infisso"});
        rgTipologia->SetVar(&tp.tipologia, 1);
        g->addWidget(rgTipologia, 1, 1);
        chkCorrezioneAttrito =
            new TQzCheck("Correzione angolo di attrito in funzione del tipo di palo (Trivellato/Infisso)", pg);
        chkCorrezioneAttrito->SetVar(&o.correzioneAttrito, 1);
        g->addWidget(chkCorrezioneAttrito, 2, 1);
        auto* pv = new QHBoxLayout;
        lbPressioneVerticale = new QLabel("Andamento pressione verticale", pg);
        Button2 = new QPushButton("Definisci >>", pg);
        Button2->setAutoDefault(false);
        pv->addWidget(lbPressioneVerticale);
        pv->addWidget(Button2);
        g->addLayout(pv, 3, 1);
        auto* gp = new QGridLayout;
        edPressionePC = EditDouble(pg, gp, 0, 0, "Pressione piano campagna", &o.pressionePianoCampagna,
                                   limiti_opzioni_palo::PressionePianoCampagna);
        g->addLayout(gp, 4, 0);
        chkPesoProprio = new TQzCheck("Applica coeff. parziale azione peso proprio palo e attrito negativo", pg);
        chkPesoProprio->setToolTip("Applica coeff. gamma al peso del palo nel calcolo della portanza");
        chkPesoProprio->SetVar(&o.fattoreAzioniPesoProprio, 1);
        // The partial-coefficient option is enabled only when normativa is 2 or more; its stored
        // value is kept either way.
        chkPesoProprio->setEnabled(p_.datiProgetto.normativa >= 2);
        g->addWidget(chkPesoProprio, 4, 1);
        PageControl1->addTab(pg, "Portanza verticale");
    }
    // Transverse bearing.
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        auto* wb = new QGroupBox(pg);
        auto* gw = new QGridLayout(wb);
        rgWinkler = new TRadioG(" Costante di Winkler  orizzontale [Kg/cmq/cm] ", wb);
        rgWinkler->SetItems({"Strato", "Costante", "Binomia (Kh=A+B*z^n)"});
        rgWinkler->SetVar(&o.winklerOrizzontale, 1);
        gw->addWidget(rgWinkler, 0, 0, 4, 1);
        using namespace limiti_opzioni_palo;
        // The constant-Kh edit has no label of its own and is placed by hand in column 2 of the
        // group's grid.
        edKh = EditNumerico(wb, nullptr, 0, 0, QString(), KhCostante);
        edKh->SetVar(&o.khCostante, nullptr, nullptr, 1);
        gw->addWidget(edKh, 0, 2);
        edA = EditDouble(wb, gw, 1, 1, "A=", &o.khA, KhA);
        edB = EditDouble(wb, gw, 2, 1, "B=", &o.khB, KhB);
        edN = EditDouble(wb, gw, 3, 1, "n=", &o.khN, KhN);
        g->addWidget(wb, 0, 0, 1, 2);
        auto* cr = new QGroupBox(" Criterio di rottura palo-terreno ", pg);
        auto* gc = new QGridLayout(cr);
        chkSpostamentoLimite = new TQzCheck("Spostamento limite", cr);
        chkSpostamentoLimite->SetVar(&o.spostamentoLimite, 1);
        gc->addWidget(chkSpostamentoLimite, 0, 0);
        edWlim = EditDouble(cr, gc, 0, 1, "wlim ", &o.wLim, WLim);
        g->addWidget(cr, 1, 0);
        auto* pl = new QGroupBox(pg);
        auto* gl = new QGridLayout(pl);
        rgPressioneLimite = new TRadioG(" Pressione limite ", pl);
        rgPressioneLimite->SetItems({"Nessuna", "Unica per tutti gli strati", "Diversa per ogni strato"});
        rgPressioneLimite->SetVar(&o.pressioneLimite, 1);
        gl->addWidget(rgPressioneLimite, 0, 0);
        Button1 = new QPushButton("Definisci >>", pl);
        Button1->setAutoDefault(false);
        gl->addWidget(Button1, 0, 1, Qt::AlignBottom);
        g->addWidget(pl, 1, 1);
        chkElastico = new TQzCheck("Palo infinitamente elastico", pg);
        chkElastico->SetVar(&o.paloElastico, 1);
        g->addWidget(chkElastico, 2, 0);
        chkXi = new TQzCheck("Applica coefficienti  ξ3  ξ4 (NTC 2008 - NTC 2018)", pg);
        chkXi->SetVar(&o.fattoriCorrelazione, 1);
        g->addWidget(chkXi, 3, 0);
        rgVincolo = new TRadioG("Vincolo in testa", pg);
        rgVincolo->SetItems({"Cerniera", "Incastro"});
        rgVincolo->SetInitItem(1);
        rgVincolo->SetVar(&tp.vincoloTesta, 1);
        g->addWidget(rgVincolo, 2, 1, 2, 1);
        PageControl1->addTab(pg, "Portanza trasversale");
    }
    // Settlements.
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        g->addWidget(new QLabel("Metodo di calcolo:", pg), 0, 0);
        g->addWidget(new QLabel("Elementi finiti", pg), 0, 1);
        using namespace limiti_opzioni_palo;
        edSpostLaterale = EditDouble(pg, g, 1, 0, "Spostamento limite attrito laterale", &o.spostLimLaterale,
                                     SpostLimLaterale);
        edSpostPunta = EditDouble(pg, g, 2, 0, "Spostamento limite punta", &o.spostLimPunta, SpostLimPunta);
        g->setRowStretch(3, 1);
        g->setColumnStretch(2, 1);
        PageControl1->addTab(pg, "Cedimenti");
    }
    v->addLayout(Pulsanti());
    PageControl1->setCurrentIndex(0);

    // Only the method, the Winkler law, the limit-pressure choice and the limit-displacement check
    // change fields that Abilita reads from this dialog.
    for (TRadioG* rg : {rgMetodo, rgWinkler, rgPressioneLimite}) rg->OnClick = [this](TRadioG*) { Abilita(); };
    chkSpostamentoLimite->OnClick = [this](TQzCheck*) { Abilita(); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    Abilita();
}

void TfrmOpzPalo::Abilita() {
    const OPZIONI_PALO& o = p_.opzPalo;
    // Index 7 is "Bustamante - Doix", the only method whose tip bearing is typed as a percentage
    // of the lateral bearing.
    edPercentualePunta->SetEnabled(o.metodoVerticale == 7);
    // Kh is typed for Winkler law 1 (constant), and A, B and n for law 2 (binomial). Law 0 takes
    // its values by stratum, so none of these edits is enabled.
    edKh->SetEnabled(o.winklerOrizzontale == 1);
    for (TQzEdit* e : {edA, edB, edN}) e->SetEnabled(o.winklerOrizzontale == 2);
    edWlim->SetEnabled(o.spostamentoLimite != 0);
    Button1->setEnabled(o.pressioneLimite != 0);
    // No control in this dialog changes bloccaSpostamenti, so the two settlement limits keep the
    // state found at opening.
    edSpostLaterale->SetEnabled(o.bloccaSpostamenti == 0);
    edSpostPunta->SetEnabled(o.bloccaSpostamenti == 0);
}

void TfrmOpzPalo::Button2Click() {
    // The whole opzPalo record is snapshotted because TfrmPressVert writes straight into it.
    // Cancel restores the record; OK keeps the changes, which the snapshot taken by the outer
    // command can still undo.
    const CopiaRecord copia = CopiaImmagine(p_.opzPalo);
    TfrmPressVert dlg(this, p_);
    if (EseguiModale(dlg) == QDialog::Rejected) copia.ripristina();
}

void TfrmOpzPalo::Button1Click() {
    // The sub-dialog follows the limit-pressure choice. Choice 1 edits the single law in opzPalo
    // and choice 2 edits the per-stratum rows, each under a snapshot of exactly what it writes.
    // Choice 0 opens nothing, and Button1 is then disabled.
    if (p_.opzPalo.pressioneLimite == 1) {
        const CopiaRecord copia = CopiaImmagine(p_.opzPalo);
        TfrmPressLimite dlg(this, p_);
        if (EseguiModale(dlg) == QDialog::Rejected) copia.ripristina();
    } else if (p_.opzPalo.pressioneLimite == 2) {
        const CopiaRecord copia = CopiaRighe(p_.pressioniLimite);
        TfrmSpecifichePLPalo dlg(this, p_);
        if (EseguiModale(dlg) == QDialog::Rejected) copia.ripristina();
    }
}

// The four snapshots cover every record that this dialog and its sub-dialogs write. A Compare
// result of 1 counts as unchanged.
EsitoDialogo ComandoOpzioniPalo(QWidget* owner, Progetto& p) {
    return EseguiConConvenzione(
        [&] {
            TfrmOpzPalo dlg(owner, p);
            return EseguiModale(dlg);
        },
        {Copia(p.opzPalo, [](const OPZIONI_PALO& a, const OPZIONI_PALO& b) { return OPZIONI_PALO::Compare(a, b) == 1; }),
         Copia(p.opzTipoPalo,
               [](const OPZIONI_TIPO_PALO& a, const OPZIONI_TIPO_PALO& b) { return OPZIONI_TIPO_PALO::Compare(a, b) == 1; }),
         Copia(p.condizioneAnalisi.condizione, [](int32_t a, int32_t b) { return a == b; }),
         CopiaRighe(p.pressioniLimite)},
        MsgTutti);
}
