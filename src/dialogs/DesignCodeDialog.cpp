/*
 * Builds the dialog that sets the project's design code and every factor that code brings. Each
 * edit is bound directly to a field of the Progetto, so typing changes the project at once. The
 * constructor lays out seven tab pages in the order of the Pagina enum. It then runs three steps:
 * SetVariabili binds the radio groups and the combo, DisabilitaElicaContinua disables the "Pali
 * elica continua" column, and AggiornaNormativa shows the tabs and enables the edits of the chosen
 * code. Changing the code, the knowledge level or the number of verticals reruns the matching
 * handler. Before Accetta closes the dialog, ChiusuraConsentita compares the project with freshly
 * built defaults and asks for confirmation on any difference.
 */
#include "dialogs/DesignCodeDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/QzCombo.h"
#include "controls/RadioG.h"
#include "core/Sinks.h"
#include "model/DesignFactors.h"
#include "model/Project.h"

namespace {
using CampoParziale = double COEFFPARZIALI::*;
// Page 0 rows (A1, A2 of each).
const CampoParziale AzioniA1[4] = {&COEFFPARZIALI::permFavA1, &COEFFPARZIALI::permSfavA1, &COEFFPARZIALI::varFavA1,
                                   &COEFFPARZIALI::varSfavA1};
// A2 pointers in the same row order as AzioniA1. The same table is applied to both the static and
// the seismic record, so one loop binds four columns.
const CampoParziale AzioniA2[4] = {&COEFFPARZIALI::permFavA2, &COEFFPARZIALI::permSfavA2, &COEFFPARZIALI::varFavA2,
                                   &COEFFPARZIALI::varSfavA2};
// Rows of page 1 in display order (tan phi, c', cu, unit weight), one table per M column.
const CampoParziale ParamM1[4] = {&COEFFPARZIALI::tanPhiM1, &COEFFPARZIALI::coesioneM1, &COEFFPARZIALI::cuM1,
                                  &COEFFPARZIALI::gammaM1};
const CampoParziale ParamM2[4] = {&COEFFPARZIALI::tanPhiM2, &COEFFPARZIALI::coesioneM2, &COEFFPARZIALI::cuM2,
                                  &COEFFPARZIALI::gammaM2};
// Only three rows here: the D.M. 1996 page has a single "Variabili" row instead of favourable and
// unfavourable.
const CampoParziale Azioni96[3] = {&COEFFPARZIALI::slu96PermFav, &COEFFPARZIALI::slu96PermSfav,
                                   &COEFFPARZIALI::slu96Var};

// Numeric edit with two decimals, no caption and no layout, so the caller places it in its grid.
// The unit and limits come from limiti. The 60–70 width replaces the 80–110 set by EditNumerico.
TQzEdit* Fattore(QWidget* parent, double* var, const CampoLimitato& limiti) {
    TQzEdit* e = EditNumerico(parent, nullptr, 0, 0, QString(), limiti, 2);
    e->setMinimumWidth(60);
    e->setMaximumWidth(70);
    e->SetVar(var, nullptr, nullptr, 1);
    return e;
}

QLabel* Intestazione(QWidget* parent, const QString& t) {
    auto* l = new QLabel(t, parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Only repaints the background, grey 230 or white. The edit stays enabled and editable, unlike the
// SetEnabled calls in AggiornaNormativa.
void Grigio(TQzEdit* e, bool grigio) {
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, grigio ? QColor(230, 230, 230) : QColor(255, 255, 255));
    e->setPalette(pal);
}

// Every value the close check compares (the carried bytes aside).
bool ParzialiUguali(const COEFFPARZIALI& a, const COEFFPARZIALI& b) {
    // Copies a and gives the copy b's riservato, so operator== can never fail on those bytes
    // alone.
    COEFFPARZIALI x = a;
    x.riservato = b.riservato;
    return x == b;
}
} // namespace

// Help context 11 reaches the Help button that Pulsanti creates. Every edit is bound to a project
// field as it is built. This is why SetVariabili and AggiornaNormativa run only at the end. The
// tab indices equal the Pagina values only because the pages are added in enum order.
TfrmNormativa::TfrmNormativa(QWidget* owner, Progetto& p)
    : TDialogoModale(owner, "Coefficienti parziali e di combinazione", 11), p_(p) {
    auto* v = new QVBoxLayout(this);
    RadioG1 = new TRadioG("NORMATIVA", this);
    RadioG1->SetItems({"D.M.1988+D.M.1996   Tens. Amm", "D.M.1988+D.M.1996   Stato Limite",
                       "N.T.C. 2008 - Approccio 1", "N.T.C. 2008 - Approccio 2", "N.T.C. 2018"});
    v->addWidget(RadioG1);
    PageControl1 = new QTabWidget(this);
    v->addWidget(PageControl1, 1);

    // Columns 0–1 of pages 0 and 1 bind the static record st and columns 2–3 the seismic record
    // si, through the same member-pointer tables.
    COEFFPARZIALI& st = p_.coeffStatici;
    COEFFPARZIALI& si = p_.coeffSismici;
    const char* righeAzioni[4] = {"Permanenti favorevoli", "Permanenti sfavorevoli", "Variabili favorevoli",
                                  "Variabili sfavorevoli"};

    // Page 0: actions (NTC).
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        g->addWidget(new QLabel("Coefficienti parziali per le azioni o per l'effetto delle azioni.", pg), 0, 0, 1, 5);
        g->addWidget(Intestazione(pg, "Combinazioni statiche"), 1, 1, 1, 2);
        g->addWidget(Intestazione(pg, "Combinazioni sismiche"), 1, 3, 1, 2);
        const char* col[4] = {"A1", "A2", "A1", "A2"};
        for (int c = 0; c < 4; ++c) g->addWidget(Intestazione(pg, col[c]), 2, c + 1);
        for (int r = 0; r < 4; ++r) {
            g->addWidget(new QLabel(righeAzioni[r], pg), r + 3, 0);
            // For example, with r = 1, edAzioni[1][2] binds si.permSfavA1, the seismic A1
            // unfavourable permanent factor.
            edAzioni[r][0] = Fattore(pg, &(st.*AzioniA1[r]), CoeffAzioni);
            edAzioni[r][1] = Fattore(pg, &(st.*AzioniA2[r]), CoeffAzioni);
            edAzioni[r][2] = Fattore(pg, &(si.*AzioniA1[r]), CoeffAzioni);
            edAzioni[r][3] = Fattore(pg, &(si.*AzioniA2[r]), CoeffAzioni);
            for (int c = 0; c < 4; ++c) g->addWidget(edAzioni[r][c], r + 3, c + 1);
        }
        g->setRowStretch(7, 1);
        pagine[AZIONI] = pg;
        PageControl1->addTab(pg, "Azioni");
    }
    // Page 1: soil parameters.
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        g->addWidget(new QLabel("Coefficienti parziali per i parametri geotecnici del terreno", pg), 0, 0, 1, 5);
        g->addWidget(Intestazione(pg, "Combinazioni statiche"), 1, 1, 1, 2);
        g->addWidget(Intestazione(pg, "Combinazioni sismiche"), 1, 3, 1, 2);
        const char* col[4] = {"M1", "M2", "M1", "M2"};
        for (int c = 0; c < 4; ++c) g->addWidget(Intestazione(pg, col[c]), 2, c + 1);
        const char* righe[4] = {"Tangente dell'angolo di attrito", "Coesione efficace", "Resistenza non drenata",
                                "Peso dell'unità di volume"};
        for (int r = 0; r < 4; ++r) {
            g->addWidget(new QLabel(righe[r], pg), r + 3, 0);
            edParametri[r][0] = Fattore(pg, &(st.*ParamM1[r]), CoeffSicurezza);
            edParametri[r][1] = Fattore(pg, &(st.*ParamM2[r]), CoeffSicurezza);
            edParametri[r][2] = Fattore(pg, &(si.*ParamM1[r]), CoeffSicurezza);
            edParametri[r][3] = Fattore(pg, &(si.*ParamM2[r]), CoeffSicurezza);
            for (int c = 0; c < 4; ++c) g->addWidget(edParametri[r][c], r + 3, c + 1);
        }
        g->setRowStretch(7, 1);
        pagine[PARAMETRI] = pg;
        PageControl1->addTab(pg, "Parametri geotecnici ");
    }
    // Page 2: actions (D.M. 1996 limit states).
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        g->addWidget(new QLabel("Coefficienti parziali per le azioni o per l'effetto delle azioni.", pg), 0, 0, 1, 3);
        g->addWidget(Intestazione(pg, "Combinazioni statiche"), 1, 1);
        g->addWidget(Intestazione(pg, "Combinazioni sismiche"), 1, 2);
        const char* righe[3] = {"Permanenti favorevoli", "Permanenti sfavorevoli", "Variabili"};
        for (int r = 0; r < 3; ++r) {
            g->addWidget(new QLabel(righe[r], pg), r + 2, 0);
            edAzioni96[r][0] = Fattore(pg, &(st.*Azioni96[r]), CoeffAzioni);
            edAzioni96[r][1] = Fattore(pg, &(si.*Azioni96[r]), CoeffAzioni);
            g->addWidget(edAzioni96[r][0], r + 2, 1);
            g->addWidget(edAzioni96[r][1], r + 2, 2);
        }
        g->setRowStretch(5, 1);
        pagine[AZIONI96] = pg;
        PageControl1->addTab(pg, "Azioni ");
    }
    // Page 3: foundation.
    {
        COEFFRESISTENZA& r = p_.coeffResistenza;
        auto* pg = new QWidget;
        auto* pv = new QVBoxLayout(pg);
        auto* ntc = new QGroupBox("Coefficienti di sicurezza per le verifiche geotecniche (N.T.C. 2008 - N.T.C. 2018)", pg);
        auto* g = new QGridLayout(ntc);
        const char* col[4] = {"R1", "R2", "R3", "R3 sismico"};
        for (int c = 0; c < 4; ++c) g->addWidget(Intestazione(ntc, col[c]), 0, c + 1);
        // itemAtPosition(0, 4) is the "R3 sismico" header the loop just added. Its edit gets the
        // same tooltip below.
        g->itemAtPosition(0, 4)->widget()->setToolTip("Secondo  C7.11.5.3.1 (Circ. 21/01/2019 n° 7)");
        g->addWidget(new QLabel("Capacità portante della fondazione", ntc), 1, 0);
        edPortanzaR1 = Fattore(ntc, &r.portanzaR1, CoeffSicurezza);
        edPortanzaR2 = Fattore(ntc, &r.portanzaR2, CoeffSicurezza);
        edPortanzaR3 = Fattore(ntc, &r.portanzaR3, CoeffSicurezza);
        edPortanzaSismicaR3 = Fattore(ntc, &r.portanzaSismicaR3, CoeffSicurezza);
        edPortanzaSismicaR3->setToolTip("Secondo  C7.11.5.3.1 (Circ. 21/01/2019 n° 7)");
        g->addWidget(edPortanzaR1, 1, 1);
        g->addWidget(edPortanzaR2, 1, 2);
        g->addWidget(edPortanzaR3, 1, 3);
        g->addWidget(edPortanzaSismicaR3, 1, 4);
        g->addWidget(new QLabel("Scorrimento", ntc), 2, 0);
        edScorrimentoR1 = Fattore(ntc, &r.scorrimentoR1, CoeffSicurezza);
        edScorrimentoR2 = Fattore(ntc, &r.scorrimentoR2, CoeffSicurezza);
        edScorrimentoR3 = Fattore(ntc, &r.scorrimentoR3, CoeffSicurezza);
        g->addWidget(edScorrimentoR1, 2, 1);
        g->addWidget(edScorrimentoR2, 2, 2);
        g->addWidget(edScorrimentoR3, 2, 3);
        g->addWidget(new QLabel("Resistenza sulle superfici laterali", ntc), 3, 0);
        edLateraleR3 = Fattore(ntc, &r.lateraleR3, CoeffSicurezza);
        // Lateral resistance has only an R3 factor, so columns 1 and 2 of this row stay empty.
        g->addWidget(edLateraleR3, 3, 3);
        pv->addWidget(ntc);
        auto* dm = new QGroupBox("Coefficienti di sicurezza per le verifiche geotecniche (D.M. 1988 + D.M. 1996)", pg);
        auto* gd = new QGridLayout(dm);
        gd->addWidget(new QLabel("Capacità portante della fondazione", dm), 0, 0);
        // These two allowable-stress factors live in opzPortanza, not in coeffResistenza. The
        // reset button and the close check never touch them.
        edFsPortanza = Fattore(dm, &p_.opzPortanza.fsPortanza, CoeffSicurezza);
        gd->addWidget(edFsPortanza, 0, 1);
        gd->addWidget(new QLabel("Scorrimento", dm), 1, 0);
        edFsScorrimento = Fattore(dm, &p_.opzPortanza.fsScorrimento, CoeffSicurezza);
        gd->addWidget(edFsScorrimento, 1, 1);
        gd->setColumnStretch(2, 1);
        pv->addWidget(dm);
        pv->addStretch(1);
        pagine[FONDAZIONE] = pg;
        PageControl1->addTab(pg, "Fondazione");
    }
    // Page 4: piles, D.M. 1996.
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        g->addWidget(new QLabel("CARICHI VERTICALI. Coefficienti di sicurezza.", pg), 0, 0, 1, 2);
        g->addWidget(new QLabel("Portanza alla punta", pg), 1, 0);
        // Pile safety factors of the D.M. 1996 page are bound to opzPalo. Like opzPortanza, they
        // are outside the reset and the close check.
        edFsPunta = Fattore(pg, &p_.opzPalo.fsPunta, CoeffSicurezza);
        g->addWidget(edFsPunta, 1, 1);
        g->addWidget(new QLabel("Portanza attrito laterale", pg), 2, 0);
        edFsLaterale = Fattore(pg, &p_.opzPalo.fsLaterale, CoeffSicurezza);
        g->addWidget(edFsLaterale, 2, 1);
        g->addWidget(new QLabel("CARICHI TRASVERSALI. Coefficienti di sicurezza.", pg), 3, 0, 1, 2);
        g->addWidget(new QLabel("Portanza trasversale", pg), 4, 0);
        edFsTrasversale = Fattore(pg, &p_.opzPalo.fsTrasversale, CoeffSicurezza);
        g->addWidget(edFsTrasversale, 4, 1);
        g->setRowStretch(5, 1);
        g->setColumnStretch(2, 1);
        pagine[PALI96] = pg;
        PageControl1->addTab(pg, "Pali (D.M. 1996)");
    }
    // Page 5: piles, NTC.
    {
        auto& val = p_.coeffResistenzaPali.valori;
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        const char* gruppi[3] = {"Pali Infissi", "Pali trivellati", "Pali elica continua"};
        for (int t = 0; t < 3; ++t) {
            g->addWidget(Intestazione(pg, gruppi[t]), 0, 1 + 3 * t, 1, 3);
            for (int s = 0; s < 3; ++s) g->addWidget(Intestazione(pg, QString("R%1").arg(s + 1)), 1, 1 + 3 * t + s);
        }
        const char* righe[4] = {"Punta", "Laterale (compressione)", "Totale (compressione)", "Laterale (trazione)"};
        for (int r = 0; r < 4; ++r) {
            g->addWidget(new QLabel(righe[r], pg), r + 2, 0);
            for (int t = 0; t < 3; ++t)
                for (int s = 0; s < 3; ++s) {
                    // The index puts the pile type t fastest, then the set s, then the row r,
                    // while the grid column is 1 + 3t + s. For example, r = 1 (Laterale
                    // compressione), s = 2 (R3), t = 1 (trivellati) gives k = 9 + 6 + 1 = 16 in
                    // column 6.
                    const size_t k = static_cast<size_t>(9 * r + 3 * s + t);
                    edPali[k] = Fattore(pg, &val[k], CoeffSicurezza);
                    g->addWidget(edPali[k], r + 2, 1 + 3 * t + s);
                }
        }
        // The transverse factors γT take indices 36–38 in the first three columns. Slots 39–44
        // never get an edit and stay null.
        g->addWidget(new QLabel("Trasversale (γT)", pg), 6, 0);
        for (int s = 0; s < 3; ++s) {
            const size_t k = static_cast<size_t>(36 + s);
            edPali[k] = Fattore(pg, &val[k], CoeffSicurezza);
            g->addWidget(edPali[k], 6, 1 + s);
        }
        auto* box = new QGroupBox("Fattori di correlazione", pg);
        auto* gb = new QGridLayout(box);
        gb->addWidget(new QLabel("numero di verticali indagate", box), 0, 0);
        // Bound to indiceVerticali. QzCombo1Change turns that index into ξ3 and ξ4 each time it
        // changes.
        QzCombo1 = new TQzCombo(box);
        QzCombo1->addItems({"1", "2", "3", "4", "5", "7", "10"});
        gb->addWidget(QzCombo1, 0, 1);
        gb->addWidget(new QLabel("ξ3", box), 0, 2);
        edXi3 = Fattore(box, &p_.coeffRiduzionePali.xi3, CoeffSicurezza);
        gb->addWidget(edXi3, 0, 3);
        gb->addWidget(new QLabel("ξ4", box), 0, 4);
        edXi4 = Fattore(box, &p_.coeffRiduzionePali.xi4, CoeffSicurezza);
        gb->addWidget(edXi4, 0, 5);
        // Spans 10 columns: the label column plus the nine pile columns.
        g->addWidget(box, 7, 0, 1, 10);
        g->setRowStretch(8, 1);
        pagine[PALI] = pg;
        PageControl1->addTab(pg, "Pali");
    }
    // Page 6: existing structures.
    {
        auto* pg = new QWidget;
        auto* g = new QGridLayout(pg);
        RadioG2 = new TRadioG("Livello di conoscenza per strutture esistenti", pg);
        RadioG2->SetItems({"LC1 (Livello di conoscenza basso)", "LC2 (Livello di conoscenza medio)",
                           "LC3 (Livello di conoscenza alto)"});
        g->addWidget(RadioG2, 0, 0, 1, 2);
        g->addWidget(new QLabel("Fattori di Confidenza", pg), 1, 0);
        // The knowledge level and the confidence factor are both stored in the static record, even
        // though they are shown on their own page.
        edFC = Fattore(pg, &st.fattoreConfidenza, CoeffSicurezza);
        g->addWidget(edFC, 1, 1);
        g->setRowStretch(2, 1);
        g->setColumnStretch(2, 1);
        pagine[ALTRO] = pg;
        PageControl1->addTab(pg, "Altro");
    }

    // The reset button goes in at index 0, ahead of the stretch, so it sits at the far left. Its
    // autoDefault is off, so Enter cannot trigger a reset.
    auto* row = Pulsanti();
    SpeedButton1 = new QPushButton("&Imposta coefficienti", this);
    SpeedButton1->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    row->insertWidget(0, SpeedButton1);
    v->addLayout(row);

    // SetVariabili must run first, because AggiornaNormativa reads the normativa that SetVariabili
    // may have just replaced with a valid value.
    SetVariabili();
    DisabilitaElicaContinua();
    AggiornaNormativa();
}

void TfrmNormativa::SetVariabili() {
    // A code or a number of verticals outside the lists shows (and takes) the default.
    if (p_.datiProgetto.NormativaValida() != p_.datiProgetto.normativa)
        p_.datiProgetto.normativa = p_.datiProgetto.NormativaValida();
    p_.coeffRiduzionePali.indiceVerticali = p_.coeffRiduzionePali.IndiceVerticaliValido();
    RadioG1->SetVar(&p_.datiProgetto.normativa, 1);
    RadioG1->OnClick = [this](TRadioG*) { AggiornaNormativa(); };
    QzCombo1->SetVar(&p_.coeffRiduzionePali.indiceVerticali, 1);
    QzCombo1->OnChange = [this](TQzCombo*) { QzCombo1Change(); };
    RadioG2->SetVar(&p_.coeffStatici.livelloConoscenza, 1);
    RadioG2->OnClick = [this](TRadioG*) { RadioG2Click(); };
    // Starting from the bound level means a click on the level already shown keeps the stored
    // confidence factor.
    livelloRicordato_ = p_.coeffStatici.livelloConoscenza;
}

// Disables column t = 2 for every row and set; for example, r = 0, s = 1 gives k = 5.
// AggiornaNormativa only loops t over 0 and 1, so these edits are never enabled again.
void TfrmNormativa::DisabilitaElicaContinua() {
    for (int r = 0; r < 4; ++r)
        for (int s = 0; s < 3; ++s) edPali[static_cast<size_t>(9 * r + 3 * s + 2)]->SetEnabled(false);
}

// n is the radio index. 0 and 1 are the two D.M. 1988+1996 items, 2 and 3 are N.T.C. 2008
// approaches 1 and 2, and 4 is N.T.C. 2018.
void TfrmNormativa::AggiornaNormativa() {
    const int n = p_.datiProgetto.normativa;
    const bool ntc = n >= 2;
    PageControl1->setTabVisible(AZIONI, ntc);
    PageControl1->setTabVisible(PARAMETRI, ntc);
    PageControl1->setTabVisible(AZIONI96, n == 1);
    PageControl1->setTabVisible(PALI96, n <= 1);
    PageControl1->setTabVisible(PALI, ntc);
    // Fondazione and Altro are never hidden. For code 0, Fondazione is therefore the first visible
    // page.
    PageControl1->setCurrentIndex(ntc ? AZIONI : n == 1 ? AZIONI96 : FONDAZIONE);

    // Under approach 2 and N.T.C. 2018, the A2 and M2 columns are only painted grey; they remain
    // editable.
    const bool grigio = n == 3 || n == 4;
    for (int r = 0; r < 4; ++r) {
        Grigio(edAzioni[r][1], grigio);
        Grigio(edAzioni[r][3], grigio);
        Grigio(edParametri[r][1], grigio);
        Grigio(edParametri[r][3], grigio);
    }
    // The D.M. allowable-stress factors work only for codes 0–1. R1 and R2 work only for approach
    // 1, R3 for codes 3–4, and the seismic R3 and lateral R3 only for code 4.
    edFsPortanza->SetEnabled(n <= 1);
    edFsScorrimento->SetEnabled(n <= 1);
    for (TQzEdit* e : {edPortanzaR1, edPortanzaR2, edScorrimentoR1, edScorrimentoR2}) e->SetEnabled(n == 2);
    for (TQzEdit* e : {edPortanzaR3, edScorrimentoR3}) e->SetEnabled(n == 3 || n == 4);
    for (TQzEdit* e : {edPortanzaSismicaR3, edLateraleR3}) e->SetEnabled(n == 4);
    // Same split for the piles, over Infissi and trivellati only. For example, with n = 3 the R3
    // slots 9r + 6 + t are enabled, such as r = 2, t = 1 giving 25. Under codes 0 and 1 every pile
    // edit here is disabled.
    for (int r = 0; r < 4; ++r)
        for (int t = 0; t < 2; ++t) {
            edPali[static_cast<size_t>(9 * r + t)]->SetEnabled(n == 2);
            edPali[static_cast<size_t>(9 * r + 3 + t)]->SetEnabled(n == 2);
            edPali[static_cast<size_t>(9 * r + 6 + t)]->SetEnabled(n == 3 || n == 4);
        }
    edPali[36]->SetEnabled(n == 2);
    edPali[37]->SetEnabled(n == 2);
    edPali[38]->SetEnabled(n == 3 || n == 4);
}

// The confidence factor is rewritten only when the level differs from the one last applied. A
// factor typed by hand survives a click on the same level. The edit is refreshed because its value
// changed behind it.
void TfrmNormativa::RadioG2Click() {
    const int livello = p_.coeffStatici.livelloConoscenza;
    if (livello == livelloRicordato_) return;
    p_.coeffStatici.fattoreConfidenza = FattoreConfidenzaLivello(livello);
    edFC->Aggiorna();
    livelloRicordato_ = livello;
}

// Overwrites any ξ3 or ξ4 typed by hand with the pair CoeffXi gives for the selected index.
void TfrmNormativa::QzCombo1Change() {
    COEFFRIDUZIONEPALI& c = p_.coeffRiduzionePali;
    CoeffXi(c.indiceVerticali, c.xi3, c.xi4);
    edXi3->Aggiorna();
    edXi4->Aggiorna();
}

// Gathers the 16 single edits, the 38 edits of pages 0–2 and the 39 non-null pile edits. The null
// slots 39–44 are skipped.
std::vector<TQzEdit*> TfrmNormativa::Edits() const {
    std::vector<TQzEdit*> v = {edPortanzaR1, edPortanzaR2, edPortanzaR3, edPortanzaSismicaR3, edScorrimentoR1,
                               edScorrimentoR2, edScorrimentoR3, edLateraleR3, edFsPortanza, edFsScorrimento,
                               edFsPunta, edFsLaterale, edFsTrasversale, edXi3, edXi4, edFC};
    for (const auto& r : edAzioni) v.insert(v.end(), r.begin(), r.end());
    for (const auto& r : edParametri) v.insert(v.end(), r.begin(), r.end());
    for (const auto& r : edAzioni96) v.insert(v.end(), r.begin(), r.end());
    for (TQzEdit* e : edPali)
        if (e) v.push_back(e);
    return v;
}

// Reloads every edit from the project after values were changed underneath it. RadioG2 is set
// separately because it is not an edit.
void TfrmNormativa::Aggiorna() {
    for (TQzEdit* e : Edits()) e->Aggiorna();
    RadioG2->SetItemIndex(p_.coeffStatici.livelloConoscenza);
}

// The partial factors are always reset. The resistance, pile and correlation records are reset
// only for the N.T.C. codes, so under codes 0 and 1 they keep their values.
void TfrmNormativa::SpeedButton1Click() {
    p_.coeffStatici.InitStatici();
    p_.coeffSismici.InitSismici();
    if (p_.datiProgetto.normativa >= 2) {
        p_.coeffResistenza.Init();
        p_.coeffResistenzaPali = COEFFRESISTENZAPALI::Default();
        // The index is read before Default() replaces the record, then written back, so the number
        // of verticals survives the reset. QzCombo1Change then recomputes ξ3 and ξ4 from it.
        const int32_t indice = p_.coeffRiduzionePali.IndiceVerticaliValido();
        p_.coeffRiduzionePali = COEFFRIDUZIONEPALI::Default();
        p_.coeffRiduzionePali.indiceVerticali = indice;
        QzCombo1->SetVar(&p_.coeffRiduzionePali.indiceVerticali, 1);
        QzCombo1Change();
    }
    // Set to 0 rather than to the stored level. Any later click on a level other than 0 therefore
    // rewrites the confidence factor.
    livelloRicordato_ = 0;
    Aggiorna();
}

// Runs from TDialogoModale::done after typed edits are committed. Code 0 is never checked. For the
// other codes, the reference copies the project's level and index, so those choices alone never
// trigger the question; only the factors do. For example, at level 1 a confidence factor typed
// different from FattoreConfidenzaLivello(1) makes the records differ. Under code 1 the N.T.C.
// records are compared too.
bool TfrmNormativa::ChiusuraConsentita() {
    if (p_.datiProgetto.normativa == 0) return true;
    // The references are local: the templates stay as the program made them.
    COEFFPARZIALI statici;
    statici.InitStatici();
    statici.livelloConoscenza = p_.coeffStatici.livelloConoscenza;
    statici.fattoreConfidenza = FattoreConfidenzaLivello(statici.livelloConoscenza);
    COEFFPARZIALI sismici;
    sismici.InitSismici();
    COEFFRESISTENZA resistenza;
    resistenza.Init();
    const COEFFRESISTENZAPALI pali = COEFFRESISTENZAPALI::Default();
    COEFFRIDUZIONEPALI corr = COEFFRIDUZIONEPALI::Default();
    corr.indiceVerticali = p_.coeffRiduzionePali.indiceVerticali;
    CoeffXi(corr.indiceVerticali, corr.xi3, corr.xi4);
    const COEFFRIDUZIONEPALI& c = p_.coeffRiduzionePali;
    // The correlation record is compared field by field rather than through ParzialiUguali, so its
    // reserved bytes do count here.
    const bool uguali = ParzialiUguali(p_.coeffStatici, statici) && ParzialiUguali(p_.coeffSismici, sismici) &&
                        p_.coeffResistenza == resistenza && p_.coeffResistenzaPali == pali &&
                        c.indiceVerticali == corr.indiceVerticali && c.xi3 == corr.xi3 && c.xi4 == corr.xi4 &&
                        c.riservati == corr.riservati;
    if (uguali) return true;
    // Answering No returns false, and done then keeps the dialog open with the edited values.
    return MessageBoxApp("Attenzione! I coefficienti impostati non coincidono con quelli previsti dalla normativa "
                         "prescelta.\nVuoi continuare ?",
                         MB_YESNO | MB_ICONQUESTION, "Controllo dati") == IDYES;
}

// The copies cover every record the dialog binds edits to, plus opzSlu, whose flag the final step
// sets from the code, and opzSle.
EsitoDialogo ComandoNormativa(QWidget* owner, Progetto& p) {
    // Generic equality by record image, used for the two option records passed to Copia. normativa
    // uses a plain integer comparison instead.
    auto uguali = [](const auto& a, const auto& b) { return ImmagineRecord(a) == ImmagineRecord(b); };
    return EseguiConConvenzione(
        [&] {
            TfrmNormativa dlg(owner, p);
            return EseguiModale(dlg);
        },
        {Copia(p.datiProgetto.normativa, [](int32_t a, int32_t b) { return a == b; }),
         CopiaImmagine(p.coeffRiduzionePali), CopiaImmagine(p.coeffResistenzaPali), CopiaImmagine(p.coeffStatici),
         CopiaImmagine(p.coeffSismici), CopiaImmagine(p.coeffResistenza), CopiaImmagine(p.opzSlu),
         CopiaImmagine(p.opzSle), Copia(p.opzPortanza, uguali), Copia(p.opzPalo, uguali)},
        MsgTutti, [&p] { p.opzSlu.flag = p.datiProgetto.normativa != 0 ? 1 : 0; });
}
