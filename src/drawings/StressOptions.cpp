/*
 * Builds two modal option dialogs over a project: one for the depth, plan extents, step, scale,
 * bulb grid and contour levels of the stress calculation, and one for what the stratigraphy view
 * writes. Each constructor first lays out its controls and only then binds each control with
 * SetVar to a field of the project's option structures. Enable rules run once after binding and
 * again on each click. The stress dialog commits the edit being typed when it is accepted. The
 * openers run each dialog modally, and RegistraOpzioniTensioni stores two lambdas that open them
 * on the model's project in the painter table.
 */
#include "drawings/StressOptions.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/ControlFields.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"
#include "core/Units.h"
#include "graphics/DrawingOptionDialogs.h"
#include "graphics/DrawUtility.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "model/Project.h"
#include "platform/Shell.h"

namespace {
// The edit gets its range from the given limit field and shows dec decimals; its Qt parent owns
// and deletes it.
TQzEdit* Edit(QWidget* parent, const char* nome, const CampoLimitato& campo, int dec) {
    auto* e = new TQzEdit(parent);
    e->setObjectName(nome);
    RangeCampo(e, campo);
    e->Setndec(dec);
    return e;
}
// A label that takes the unit of its edit when the edit is bound.
QLabel* Etichetta(QWidget* parent, const char* testo, TQzEdit* e) {
    auto* l = new QLabel(QString::fromUtf8(testo), parent);
    e->VLabelAss = l;
    return l;
}
}  // namespace

// ------------------------------------------------------------ TfrmOpzBulboTens

TfrmOpzBulboTens::TfrmOpzBulboTens(QWidget* owner, Progetto& p) : QDialog(owner), p_(p) {
    setObjectName("TfrmOpzBulboTens");
    setWindowTitle("Opzioni Bulbo e Tensioni");
    // o and b are references into p and the controls are bound to their fields, so the project
    // must outlive the dialog.
    OPZTENSIONI& o = p.opzTensioni;
    OPZBULBO& b = p.opzBulbo;
    auto* main = new QVBoxLayout(this);

    // Depth of the calculation: assigned, or where the stress falls to a
    // fraction of the overburden.
    auto* verticale = new QFrame(this);
    auto* hv = new QHBoxLayout(verticale);
    hv->setContentsMargins(0, 0, 0, 0);
    RadioG9 = new TRadioG("Massimo ingombro in direzione Z (verticale) per il calcolo delle tensioni", verticale);
    RadioG9->setObjectName("RadioG9");
    // The first choice carries the current length unit label, read once when the dialog is built.
    RadioG9->SetItems({QString::fromStdString("Assegnata " + UnitLabel(LUNG1)), "Percentuale"});
    auto* colonna = new QVBoxLayout;
    // The order matters for AbilitaEstensione: choice 0 of RadioG9 enables QzEdit6 (assigned
    // extent) and choice 1 enables QzEdit8 (percentage).
    QzEdit6 = Edit(verticale, "QzEdit6", limiti_opzioni_sup::EstensioneZ, 2);
    QzEdit8 = Edit(verticale, "QzEdit8", limiti_opzioni_sup::PercentualeZ, 3);
    colonna->addStretch();
    colonna->addWidget(QzEdit6);
    colonna->addWidget(QzEdit8);
    colonna->addStretch();
    hv->addWidget(RadioG9, 1);
    hv->addLayout(colonna);
    main->addWidget(verticale);

    auto* pianta = new QGroupBox("Massimo ingombro in direzione X e Y per il calcolo delle tensioni", this);
    auto* gp = new QGridLayout(pianta);
    QzEdit16 = Edit(pianta, "QzEdit16", limiti_opzioni_sup::EstensioneX, 2);
    QzEdit18 = Edit(pianta, "QzEdit18", limiti_opzioni_sup::EstensioneY, 2);
    gp->addWidget(Etichetta(pianta, "Assegnata X", QzEdit16), 0, 0);
    gp->addWidget(QzEdit16, 0, 1);
    gp->addWidget(Etichetta(pianta, "Assegnata Y", QzEdit18), 1, 0);
    gp->addWidget(QzEdit18, 1, 1);
    main->addWidget(pianta);

    auto* passo = new QGroupBox(" Passo calcolo tensioni - Bulbo tensioni", this);
    auto* gs = new QGridLayout(passo);
    QzEdit15 = Edit(passo, "QzEdit15", limiti_opzioni_sup::Passo, 2);
    QzEdit17 = Edit(passo, "QzEdit17", limiti_opzioni_sup::Scala, 2);
    // The grid divisions and the contour level count are integers, so they are shown with 0
    // decimals.
    QzEdit19 = Edit(passo, "QzEdit19", limiti_bulbo::Nxb, 0);
    QzEdit20 = Edit(passo, "QzEdit20", limiti_bulbo::Nyb, 0);
    QzEdit21 = Edit(passo, "QzEdit21", limiti_bulbo::Ncliv, 0);
    gs->addWidget(Etichetta(passo, "passo ", QzEdit15), 0, 0);
    gs->addWidget(QzEdit15, 0, 1);
    gs->addWidget(new QLabel("fscala", passo), 0, 2);
    gs->addWidget(QzEdit17, 0, 3);
    gs->addWidget(new QLabel("nxb =", passo), 1, 0);
    gs->addWidget(QzEdit19, 1, 1);
    gs->addWidget(new QLabel("nyb =", passo), 1, 2);
    gs->addWidget(QzEdit20, 1, 3);
    gs->addWidget(new QLabel("ncliv =", passo), 2, 0);
    gs->addWidget(QzEdit21, 2, 1);
    main->addWidget(passo);

    main->addLayout(RigaAccettaAnnullaHelp(this, btAccetta, btAnnulla, btHelp, 85));

    // Bound last: each control shows its field as it is bound.
    QzEdit6->SetVar(&o.estensioneZ);
    QzEdit8->SetVar(&o.percentuale);
    QzEdit16->SetVar(&o.estensioneX);
    QzEdit18->SetVar(&o.estensioneY);
    QzEdit15->SetVar(&o.passo);
    QzEdit17->SetVar(&o.scala);
    QzEdit19->SetVar(&b.nxb);
    QzEdit20->SetVar(&b.nyb);
    QzEdit21->SetVar(&b.ncliv);
    RadioG9->SetVar(&o.modoEstensioneZ);
    // The enable rule runs on each click. The direct call after it makes the first state match the
    // stored mode.
    RadioG9->OnClick = [this](TRadioG*) { AbilitaEstensione(); };
    AbilitaEstensione();
    // The size is taken from the layout once the controls are built, and the user cannot resize
    // the window.
    setFixedSize(sizeHint());
}

void TfrmOpzBulboTens::AbilitaEstensione() {
    // Any index other than 0 or 1, such as none selected, disables both edits.
    const int modo = RadioG9->ItemIndex();
    QzEdit6->SetEnabled(modo == 0);
    QzEdit8->SetEnabled(modo == 1);
}

void TfrmOpzBulboTens::done(int r) {
    // The value being typed counts as entered.
    if (r == QDialog::Accepted) CommitEdits(this);
    QDialog::done(r);
}

// ------------------------------------------------------------- TfrmOpzioniProf

TfrmOpzioniProf::TfrmOpzioniProf(QWidget* owner, Progetto& p) : QDialog(owner) {
    setObjectName("TfrmOpzioniProf");
    setWindowTitle("Opzioni");
    OPZGRAFICA& g = p.opzGrafica;
    auto* main = new QVBoxLayout(this);
    QzCheck3 = new TQzCheck("Descrizione terreni", this);
    QzCheck2 = new TQzCheck("Quota strati", this);
    QzCheck1 = new TQzCheck("Quota palo", this);
    QzCheck1->setObjectName("QzCheck1");
    QzCheck2->setObjectName("QzCheck2");
    QzCheck3->setObjectName("QzCheck3");
    RadioG1 = new TRadioG(this);
    RadioG1->setObjectName("RadioG1");
    RadioG1->SetItems({"Valori caratteristici", "Valori di progetto"});
    main->addWidget(QzCheck3);
    main->addWidget(RadioG1);
    main->addWidget(QzCheck2);
    main->addWidget(QzCheck1);
    btOk = new QPushButton("Ok", this);
    btOk->setObjectName("btOk");
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btOk);
    main->addLayout(row);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    QzCheck3->SetVar(&g.descrizioneTerreni);
    QzCheck2->SetVar(&g.quotaStrati);
    QzCheck1->SetVar(&g.quotaPalo);
    RadioG1->SetVar(&g.valoriProfiloPalo);
    // The pile elevation check is visible only in pile foundation mode. It stays bound to its
    // field in every mode.
    QzCheck1->setVisible(p.datiProgetto.modoFondazione == MODO_PALO);
    // The characteristic or design value choice applies only while soil descriptions are written,
    // so its enabling follows QzCheck3. It is called once below so the first state matches the
    // stored flag.
    auto abilita = [this](TQzCheck*) { RadioG1->setEnabled(QzCheck3->isChecked()); };
    QzCheck3->OnClick = abilita;
    abilita(QzCheck3);
    setFixedSize(sizeHint());
}

// --------------------------------------------------------------------- openers

int EseguiOpzBulboTens(QWidget* owner, Progetto& p) {
    TfrmOpzBulboTens d(owner, p);
    // Two values only: 1 when accepted, 2 for every other way of closing.
    return d.exec() == QDialog::Accepted ? 1 : 2;
}

void EseguiOpzioniProf(QWidget* owner, Progetto& p) {
    TfrmOpzioniProf d(owner, p);
    // The exec result is discarded, so the caller gets nothing back from this window.
    d.exec();
}

void RegistraOpzioniTensioni() {
    PittoriEsterni& e = Pittori();
    // Both lambdas open their window on the model's project m.P. The stress opener passes its 1 or
    // 2 back to the caller.
    e.opzioniTensioni = [](ModelloGrafica& m, QWidget* owner) { return EseguiOpzBulboTens(owner, m.P); };
    e.opzioniStratigrafia = [](ModelloGrafica& m, QWidget* owner) { EseguiOpzioniProf(owner, m.P); };
}
