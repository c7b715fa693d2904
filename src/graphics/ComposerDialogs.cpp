/*
 * Two modal dialogs for the page composer's settings, the options and the drawing scale, whose
 * controls are bound with SetVar straight to fields of the IMPAGINATORE, so edits change it while
 * the dialog is open. EseguiOpzImpaginatore and EseguiScala copy eight settings into a tuple
 * before exec and write them back when the dialog is not accepted. The copy holds settings only,
 * so "Cancella tutto", which clears the placed drawings at once, is not undone by Annulla.
 */
#include "graphics/ComposerDialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "controls/ControlFields.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"
#include "graphics/Impaginatore.h"
#include "platform/Shell.h"

namespace {
// A numeric edit bound to var, with limits and decimal count, in plain numbers (UDIM).
TQzEdit* Edit(QWidget* parent, double* var, double min, double max, int dec) {
    auto* e = new TQzEdit(parent);
    e->SetVuni(UDIM);
    e->SetVmin(min);
    e->SetVmax(max);
    e->Setndec(dec);
    e->SetVar(var);
    return e;
}
// The Accept, Cancel and Help row; english picks the labels, and Help opens the given context.
QHBoxLayout* Pulsanti(QDialog* d, QPushButton*& ok, QPushButton*& annulla, QPushButton*& help, int contesto,
                      bool english) {
    auto* row = new QHBoxLayout;
    ok = new QPushButton(english ? "Accept" : "Accetta", d);
    annulla = new QPushButton(english ? "Cancel" : "Annulla", d);
    help = new QPushButton("Help", d);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(annulla);
    row->addWidget(help);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(annulla, &QPushButton::clicked, d, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, d, [contesto] { ShowContextHelp(contesto); });
    return row;
}
}  // namespace

TfrmOpzImpaginatore::TfrmOpzImpaginatore(QWidget* owner, int helpContext, IMPAGINATORE& imp)
    : QDialog(owner), imp_(imp) {
    setWindowTitle("Opzioni Impaginatore");
    setObjectName("TfrmOpzImpaginatore");
    // The composer lives for the session: nothing here is saved.
    ValoreNonSalvato(this);
    auto* main = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // The options allow a scale up to 9999 and a spacing up to 1000, while TfrmScala allows 10000
    // and 100.
    QzEdit1 = Edit(this, &imp.Scala, 1, 9999, 2);
    QzEdit2 = Edit(this, &imp.Distanza, 0, 1000, 2);
    g->addWidget(new QLabel("Scala disegni  1 cm =", this), 0, 0);
    g->addWidget(QzEdit1, 0, 1);
    g->addWidget(new QLabel("Distanza tra i disegni (cm)", this), 1, 0);
    g->addWidget(QzEdit2, 1, 1);
    main->addLayout(g);
    QzCheck2 = new TQzCheck("Centra disegni orizzontalmente", this);
    QzCheck2->SetVar(&imp.CentraOrizzontale);
    QzCheck3 = new TQzCheck("Centra disegni verticalmente", this);
    QzCheck3->SetVar(&imp.CentraVerticale);
    main->addWidget(QzCheck2);
    main->addWidget(QzCheck3);
    RadioG1 = new TRadioG("Inserimento disegni", this);
    // The item order gives the values of ModoInserimento: 0 updates, 1 always inserts, 2 skips a
    // drawing already present.
    RadioG1->SetItems({"Aggiorna disegno ", "Inserisci sempre", "Non inserire se presente"});
    RadioG1->SetVar(&imp.ModoInserimento);
    main->addWidget(RadioG1);
    auto* riga = new QHBoxLayout;
    Label1 = new QLabel(this);
    Button4 = new QPushButton("Cancella tutto", this);
    riga->addWidget(Label1);
    riga->addStretch();
    riga->addWidget(Button4);
    main->addLayout(riga);
    connect(Button4, &QPushButton::clicked, this, &TfrmOpzImpaginatore::Button4Click);
    main->addLayout(Pulsanti(this, btAccetta, btAnnulla, btHelp, helpContext, false));
    // Sets the count label and enables "Cancella tutto" only when drawings are present.
    AggiornaConteggio();
    // Fixed at the size of the laid-out contents.
    setFixedSize(sizeHint());
}

void TfrmOpzImpaginatore::AggiornaConteggio() {
    Label1->setText(QString("N\u00B0 disegni %1").arg(imp_.Count()));
    Button4->setEnabled(imp_.Count() > 0);
}

void TfrmOpzImpaginatore::Button4Click() {
    // Clears at once; the restore on Annulla does not bring the drawings back.
    imp_.Clear();
    AggiornaConteggio();
}

TfrmScala::TfrmScala(QWidget* owner, int english, int helpContext, IMPAGINATORE& imp) : QDialog(owner), imp_(imp) {
    const bool en = english != 0;
    setWindowTitle(en ? "Drawing scale" : "Scala disegno");
    setObjectName("TfrmScala");
    ValoreNonSalvato(this);
    auto* main = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    QzEdit1 = Edit(this, &imp.Scala, 1, 10000, 2);
    g->addWidget(new QLabel(en ? "Scale  1  cm = " : "Scala  1  cm = ", this), 0, 0);
    g->addWidget(QzEdit1, 0, 1);
    g->addWidget(new QLabel("cm", this), 0, 2);
    QzCheck1 = new TQzCheck(en ? "Repositions drawing" : "Riposiziona disegni", this);
    g->addWidget(QzCheck1, 1, 0, 1, 3);
    QzEdit2 = Edit(this, &imp.Distanza, 0, 100, 2);
    g->addWidget(new QLabel(en ? "Distance between drawing (cm)" : "Distanza tra i disegni (cm)", this), 2, 0);
    g->addWidget(QzEdit2, 2, 1);
    QzCheck2 = new TQzCheck(en ? "Active snap shift" : "Attiva snap spostamento", this);
    g->addWidget(QzCheck2, 3, 0, 1, 3);
    QzEdit3 = Edit(this, &imp.PassoSnap, 0, 100, 2);
    g->addWidget(new QLabel(en ? "Snap shift (cm)" : "Snap spostamento (cm)", this), 4, 0);
    g->addWidget(QzEdit3, 4, 1);
    main->addLayout(g);
    QzCheck1->OnClick = [this](TQzCheck*) { QzEdit2->SetEnabled(imp_.Riposiziona != 0); };
    QzCheck1->SetVar(&imp.Riposiziona);
    QzCheck2->SetVar(&imp.SnapAttivo);
    QzEdit2->SetEnabled(imp.Riposiziona != 0);
    main->addLayout(Pulsanti(this, btAccetta, btAnnulla, btHelp, helpContext, en));
    setFixedSize(sizeHint());
}

namespace {
// The settings of the composer (drawings and captions aside).
auto Impostazioni(IMPAGINATORE& i) {
    // Copies of the settings, in a fixed order that Ripristina must follow.
    return std::make_tuple(i.Scala, i.ModoInserimento, i.CentraOrizzontale, i.CentraVerticale, i.Distanza, i.PassoSnap,
                           i.SnapAttivo, i.Riposiziona);
}
// The parameter type is taken from Impostazioni, and std::tie assigns the fields back in the same
// order, so both lists must match.
void Ripristina(IMPAGINATORE& i, const decltype(Impostazioni(std::declval<IMPAGINATORE&>()))& t) {
    std::tie(i.Scala, i.ModoInserimento, i.CentraOrizzontale, i.CentraVerticale, i.Distanza, i.PassoSnap, i.SnapAttivo,
             i.Riposiziona) = t;
}
}  // namespace

bool EseguiOpzImpaginatore(QWidget* owner, int helpContext, IMPAGINATORE& imp) {
    const auto copia = Impostazioni(imp);
    TfrmOpzImpaginatore d(owner, helpContext, imp);
    // Runs modally; any result other than Accepted counts as Annulla and restores the copy.
    const bool ok = d.exec() == QDialog::Accepted;
    if (!ok) Ripristina(imp, copia);
    return ok;
}

bool EseguiScala(QWidget* owner, int english, int helpContext, IMPAGINATORE& imp) {
    const auto copia = Impostazioni(imp);
    TfrmScala d(owner, english, helpContext, imp);
    const bool ok = d.exec() == QDialog::Accepted;
    if (!ok) Ripristina(imp, copia);
    return ok;
}
