/*
 * Builds the seismic options dialog and holds the coefficient rules it applies. The fields are
 * bound to the seismic record s_. Leaving an edit or changing a combo recomputes the derived
 * values (Ss, Cc and Tc, St, βs) and rewrites the Kh and ag/g labels, so each handler recomputes
 * before it writes the labels. The value of normativa selects whether the D.M. 1996 group or the
 * N.T.C. group is enabled. Closing may be refused once so that βs can be recomputed, and done()
 * then re-derives Ss and the ag percentage.
 */
#include "dialogs/SeismicDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "controls/Commands.h"
#include "controls/QzCombo.h"
#include "core/Sinks.h"
#include "model/Project.h"
#include "model/SeismicSite.h"
#include "model/StatusFile.h"

void CalcolaCcTc(DATISISMA& s) {
    // With no usable Tc* (zero, negative, NaN or infinite), Cc is 1 and Tc is 0. Otherwise Cc
    // follows the soil category and Tc = Cc·Tc*; for example, category C with Tc* = 0.3 s gives Cc
    // = 1.05·0.3^-0.33 ≈ 1.562 and Tc ≈ 0.469 s. Category A and unknown categories keep Cc = 1.
    if (!(s.tcStar > 0) || !std::isfinite(s.tcStar)) {
        s.cc = 1.0;
        s.tc = 0;
        return;
    }
    switch (s.categoriaSuolo) {
    case SUOLO_B: s.cc = 1.10 * std::pow(s.tcStar, -0.20); break;
    case SUOLO_C: s.cc = 1.05 * std::pow(s.tcStar, -0.33); break;
    case SUOLO_D: s.cc = 1.25 * std::pow(s.tcStar, -0.50); break;
    case SUOLO_E: s.cc = 1.15 * std::pow(s.tcStar, -0.40); break;
    default: s.cc = 1.0; break;
    }
    s.tc = s.cc * s.tcStar;
}

// The bands on ag/g have exclusive lower bounds. Above 0.4 gives 1.0, above 0.2 gives 0.30 on soil
// A or 0.28 otherwise, above 0.1 gives 0.27 or 0.24, and anything else gives 0.20. For example,
// ag/g of exactly 0.2 falls in the 0.27/0.24 band.
double BetasNormativa(double ag, int categoria) {
    const double a = ag / AccelerazioneGravita;
    const bool tipoA = categoria == SUOLO_A;
    if (a > 0.4) return 1.0;
    if (a > 0.2) return tipoA ? 0.30 : 0.28;
    if (a > 0.1) return tipoA ? 0.27 : 0.24;
    return 0.20;
}

double CoeffTopografico(int categoria) {
    // The indices follow the T1..T4 combo: T1 (0) gives 1.0, T2 and T3 give 1.2, and T4 gives 1.4.
    // Unknown values also give 1.0.
    switch (categoria) {
    case 1:
    case 2: return 1.2;
    case 3: return 1.4;
    default: return 1.0;
    }
}

TfrmOpzSisma::TfrmOpzSisma(QWidget* owner, Progetto& p, std::string cartella)
    : TDialogoModale(owner, "Opzioni sisma", 306), p_(p), s_(p.sisma), cartella_(std::move(cartella)) {
    // A category outside the lists shows (and takes) the first one.
    if (s_.categoriaSuolo < 0 || s_.categoriaSuolo > 4) s_.categoriaSuolo = 0;
    if (s_.categoriaTopografica < 0 || s_.categoriaTopografica > 3) s_.categoriaTopografica = 0;
    // The stored percentage is the primary value (kept when ag already matches it).
    const double ag = s_.agSuG * AccelerazioneGravita * 0.01;
    // ag is rebuilt from the stored percentage (ag = agSuG·g/100) but overwritten only when it
    // differs beyond a relative 1e-12, so a stored ag that already matches keeps its exact value.
    if (std::fabs(ag - s_.ag) > 1e-12 * std::max(1.0, std::fabs(ag))) s_.ag = ag;
    // The value of ag at opening, which done() compares against to decide whether the percentage
    // must be recomputed.
    agApertura_ = s_.ag;

    auto* v = new QVBoxLayout(this);
    gbDM96 = new QGroupBox(" D.M. 1996 ", this);
    auto* gd = new QGridLayout(gbDM96);
    using namespace limiti_sisma;
    edKhDM = EditDouble(gbDM96, gd, 0, 0, "Coefficiente di intensità sismica %", &s_.coeffIntensitaDM96,
                        CoeffIntensitaDM96);
    edVH96 = EditDouble(gbDM96, gd, 1, 0, "Intensità sismica  verticale/Orizzontale", &s_.rapportoVerticale,
                        RapportoVerticale);
    gd->setColumnStretch(0, 1);
    v->addWidget(gbDM96);

    gbNTC = new QGroupBox(" N.T.C. 2008 / 2018 ", this);
    auto* g = new QGridLayout(gbNTC);
    QzEdit26 = EditDouble(gbNTC, g, 0, 0, "Accelerazione al suolo  ag [m/s^2]", &s_.ag, Ag, 3);
    lbAg = new QLabel(gbNTC);
    g->addWidget(lbAg, 0, 2);
    QzEdit31 = EditDouble(gbNTC, g, 1, 0, "Massimo fattore amplificazione spettro orizz. F0", &s_.f0, F0, 3);
    auto* lTc = new QLabel("Valore di riferimento per la determinazione del periodo di inizio del tratto a velocità "
                           "costante dello spettro in accelerazione  Tc* [sec]",
                           gbNTC);
    lTc->setWordWrap(true);
    g->addWidget(lTc, 2, 0);
    edTcStar = EditNumerico(gbNTC, g, 2, 0, QString(), TcStar, 3);
    g->addWidget(edTcStar, 2, 1);
    edTcStar->SetVar(&s_.tcStar, nullptr, nullptr, 1);

    g->addWidget(new QLabel("Tipo di sottosuolo - Coefficiente stratigrafico Ss", gbNTC), 3, 0);
    QzCombo2 = new TQzCombo(gbNTC);
    QzCombo2->addItems({"Tipo A", "Tipo B", "Tipo C", "Tipo D", "Tipo E"});
    g->addWidget(QzCombo2, 3, 2);
    QzEdit3 = EditNumerico(gbNTC, nullptr, 0, 0, QString(), Ss, 3);
    g->addWidget(QzEdit3, 3, 1);

    g->addWidget(new QLabel("Coeff. amplificazione topografica  ST", gbNTC), 4, 0);
    QzCombo1 = new TQzCombo(gbNTC);
    QzCombo1->addItems({"T1", "T2", "T3", "T4"});
    g->addWidget(QzCombo1, 4, 2);
    QzEdit30 = EditNumerico(gbNTC, nullptr, 0, 0, QString(), St, 2);
    g->addWidget(QzEdit30, 4, 1);

    QzEdit2 = EditNumerico(gbNTC, g, 5, 0, "Coefficiente di riduzione (βs)", BetaS, 2);
    Button1 = new QPushButton("&C", gbNTC);
    Button1->setAutoDefault(false);
    Button1->setMaximumWidth(40);
    g->addWidget(Button1, 5, 2);
    lbKh = new QLabel(gbNTC);
    g->addWidget(lbKh, 6, 0, 1, 3);
    edVH = EditDouble(gbNTC, g, 7, 0, "Intensità sismica  verticale/Orizzontale", &s_.rapportoVerticale,
                      RapportoVerticale);
    auto* imp = new QHBoxLayout;
    Button2 = new QPushButton("Importa file dati sismici", gbNTC);
    Button3 = new QPushButton("Dettagli -->", gbNTC);
    for (QPushButton* b : {Button2, Button3}) {
        b->setAutoDefault(false);
        imp->addWidget(b);
    }
    imp->addStretch(1);
    g->addLayout(imp, 8, 0, 1, 3);
    g->setColumnStretch(0, 1);
    v->addWidget(gbNTC);
    v->addLayout(Pulsanti());

    QzCombo2->SetVar(&s_.categoriaSuolo, 1);
    QzEdit3->SetVar(&s_.ss, nullptr, nullptr, 1);
    QzCombo1->SetVar(&s_.categoriaTopografica, 1);
    QzEdit30->SetVar(&s_.st, nullptr, nullptr, 1);
    QzEdit2->SetVar(&s_.betaS, nullptr, nullptr, 1);

    // Leaving ag, St or βs recomputes Ss, rebuilds agSuG from ag and refreshes both labels. Kh is
    // written after Ss, so the label uses the new Ss.
    auto agExit = [this](TQzEdit*) {
        CalcolaSs();
        s_.agSuG = s_.ag / AccelerazioneGravita * 100.0;
        ScriviKh();
        ScriviAg();
    };
    QzEdit26->OnExit = agExit;
    QzEdit30->OnExit = agExit;
    QzEdit2->OnExit = agExit;
    QzEdit31->OnExit = [this](TQzEdit*) {
        CalcolaSs();
        ScriviKh();
    };
    // A typed Ss only refreshes Kh and is not recomputed here, so it lasts until another handler
    // calls CalcolaSs.
    QzEdit3->OnExit = [this](TQzEdit*) { ScriviKh(); };
    edTcStar->OnExit = [this](TQzEdit*) { CcTc(); };
    QzCombo2->OnChange = [this](TQzCombo*) {
        CalcolaSs();
        ScriviKh();
        CcTc();
    };
    QzCombo1->OnChange = [this](TQzCombo*) {
        // Choosing a topographic category overwrites any typed St with the table value.
        s_.st = CoeffTopografico(s_.categoriaTopografica);
        ScriviKh();
        QzEdit30->Aggiorna();
    };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    // The opening state follows the same order as the handlers: Ss before Kh.
    CalcolaSs();
    ScriviKh();
    ScriviAg();
    AggiornaNormativa();
}

void TfrmOpzSisma::CalcolaSs() {
    // ConfermaEditDigitati runs before CoeffStratigraficoSs reads s_, and the Ss edit is refreshed
    // afterwards to show the result.
    ConfermaEditDigitati(this);
    CoeffStratigraficoSs(s_);
    QzEdit3->Aggiorna();
}

void TfrmOpzSisma::CcTc() { CalcolaCcTc(s_); }

void TfrmOpzSisma::ScriviKh() {
    lbKh->setText(QString("Coeff. di intensità sismica orizzontale - Kh [%] = %1")
                      .arg(QString::fromStdString(FormatValue(CoeffSismicoOrizzontale(s_, p_.datiProgetto), UDIM, 2))));
}

void TfrmOpzSisma::ScriviAg() {
    lbAg->setText("ag/g = " + QString::fromStdString(FormatValue(s_.ag / AccelerazioneGravita, UDIM, 3)));
}

void TfrmOpzSisma::AggiornaNormativa() {
    // A normativa of 0 or 1 enables only the D.M. 1996 group; anything higher enables only the
    // N.T.C. group. The edits are also toggled one by one, as well as their group boxes.
    const bool dm = p_.datiProgetto.normativa <= 1;
    gbDM96->setEnabled(dm);
    edKhDM->SetEnabled(dm);
    edVH96->SetEnabled(dm);
    gbNTC->setEnabled(!dm);
    for (TQzEdit* e : {QzEdit26, QzEdit31, edTcStar, QzEdit3, QzEdit30, QzEdit2, edVH}) e->SetEnabled(!dm);
}

void TfrmOpzSisma::Button1Click() {
    ConfermaEditDigitati(this);
    // Replaces βs with the table value for the current ag and soil category, discarding a typed
    // βs.
    s_.betaS = BetasNormativa(s_.ag, s_.categoriaSuolo);
    ScriviKh();
    QzEdit2->Aggiorna();
}

void TfrmOpzSisma::Button2Click() {
    // Only a result of 1 changes anything; with any other result the dialog is left as it was.
    if (ImportaKorbat(cartella_, Korbata(), s_) != 1) return;
    CalcolaCcTc(s_);
    for (TQzEdit* e : {QzEdit26, QzEdit31, edTcStar, QzEdit3}) e->Aggiorna();
    // The two labels show the imported values too.
    ScriviKh();
    ScriviAg();
}

void TfrmOpzSisma::Button3Click() { EseguiComando("Dettagli località sisma", this); }

bool TfrmOpzSisma::ChiusuraConsentita() {
    // The βs check applies only under N.T.C. with a nonzero ag, and it compares the values
    // exactly. Answering yes recomputes βs and returns false, so the dialog stays open and shows
    // the new value; answering no closes with the typed βs.
    if (p_.datiProgetto.normativa <= 1 || s_.ag == 0) return true;
    const double b = BetasNormativa(s_.ag, s_.categoriaSuolo);
    if (b == s_.betaS) return true;
    const int r = MessageBoxAppNo(
        "Il valore di betas è diverso dalle indicazioni presenti in normativa.\nRicalcolarlo?",
        MB_YESNO | MB_ICONINFORMATION);
    if (r == IDNO) return true;
    Button1Click();
    return false;
}

void TfrmOpzSisma::done(int r) {
    TDialogoModale::done(r);
    // When Trattenuto() reports that the close was held back, the record is left as typed.
    if (Trattenuto()) return;
    // Ss follows the category again (a typed Ss lasts while the dialog is open).
    CoeffStratigraficoSs(s_);
    // The percentage is recomputed only when ag changed since opening, so an unchanged ag keeps
    // agSuG exactly as stored.
    if (s_.ag != agApertura_) s_.agSuG = s_.ag / AccelerazioneGravita * 100.0;
}

EsitoDialogo ComandoSisma(QWidget* owner, Progetto& p) {
    return EseguiConConvenzione(
        [&] {
            // The project folder taken from its status file is handed to the dialog for the import
            // button.
            TfrmOpzSisma dlg(owner, p, StatusFileProgetto().Cartella());
            return EseguiModale(dlg);
        },
        {CopiaImmagine(p.sisma)}, MsgTutti);
}
