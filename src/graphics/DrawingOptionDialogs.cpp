/*
 * Builds the option dialogs of the drawings from small helpers. Edit and Check bind one control to
 * one field of a project record. BottoneColore writes a picked colour straight into its variable,
 * and RigaAccettaAnnullaHelp adds the closing row the four dialogs share. Each constructor binds
 * its controls to the live record it receives, so the dialog edits the project in place. The
 * Esegui... openers build the dialog, hand EseguiConConvenzione a comparable copy of the record it
 * touches, and report whether it closed with OK.
 */
#include "graphics/DrawingOptionDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ControlFields.h"
#include "controls/DialogConvention.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"
#include "core/Sinks.h"
#include "core/Units.h"
#include "model/ChartOptions.h"
#include "graphics/DrawUtility.h"
#include "model/Project.h"
#include "platform/DataChangedEvent.h"
#include "platform/FileDialogs.h"
#include "platform/Shell.h"

namespace {
// An edit of a ranged field of the chart options, bound to its number.
template <class T>
TQzEdit* Edit(QWidget* parent, T* var, const CampoLimitato& campo, int dec) {
    // RangeCampo takes the allowed range from the field's limits and dec sets the decimals shown;
    // var is a double for values and an int32_t for the interval counts.
    auto* e = new TQzEdit(parent);
    RangeCampo(e, campo);
    e->Setndec(dec);
    e->SetVar(var);
    return e;
}
TQzCheck* Check(QWidget* parent, const QString& text, int32_t* var) {
    auto* c = new TQzCheck(text, parent);
    c->SetVar(var);
    return c;
}
}  // namespace

QHBoxLayout* RigaAccettaAnnullaHelp(QDialog* d, QPushButton*& ok, QPushButton*& annulla, QPushButton*& help, int contesto) {
    auto* row = new QHBoxLayout;
    ok = new QPushButton("Accetta", d);
    annulla = new QPushButton("Annulla", d);
    help = new QPushButton("Help", d);
    ok->setObjectName("btAccetta");
    annulla->setObjectName("btAnnulla");
    help->setObjectName("btHelp");
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(annulla);
    row->addWidget(help);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(annulla, &QPushButton::clicked, d, &QDialog::reject);
    // Help is connected only for a positive context, so with 0 (as TfrmFont passes) the button
    // shows but does nothing.
    if (contesto > 0) QObject::connect(help, &QPushButton::clicked, d, [contesto] { ShowContextHelp(contesto); });
    return row;
}

namespace {
// A button that picks a colour into *colour; a cancelled picker changes nothing.
QPushButton* BottoneColore(QWidget* parent, const QString& text, TColor* colour) {
    auto* b = new QPushButton(text, parent);
    QObject::connect(b, &QPushButton::clicked, parent, [parent, colour] {
        // The picker works on a local copy, so *colour changes only when ScegliColore reports a
        // choice.
        TColor c = *colour;
        if (Dialoghi().ScegliColore(parent, c)) *colour = c;
    });
    return b;
}
}  // namespace

// ---------------------------------------------------------------- TfrmColorDia

TfrmColorDia::TfrmColorDia(QWidget* owner, Progetto& p) : QDialog(owner), p_(p) {
    setWindowTitle("Opzioni diagrammi pali");
    setObjectName("TfrmColorDia");
    auto* main = new QVBoxLayout(this);
    OPZDIAGRAMMIPALO& o = p.opzDiagrammiPalo;
    const char* nomi[8] = {"Momento", "Taglio", "Sforzo Normale", "Pressioni", "Spostamenti", "Pressione V", nullptr,
                           "Pressione Lim"};
    // Lays out one record's buttons four to a row, so the seven named tags give rows of 4 and 3.
    // Buttons are stored by tag, so the slot of unnamed tag 6 stays null and colour index 6 gets
    // no button.
    auto gruppo = [&](const QString& titolo, std::array<int32_t, 10>& colori, std::array<QPushButton*, 8>& bottoni) {
        auto* g = new QGroupBox(titolo, this);
        auto* l = new QGridLayout(g);
        int n = 0;
        for (int tag = 0; tag < 8; ++tag) {
            if (!nomi[tag]) continue;
            bottoni[static_cast<size_t>(tag)] = BottoneColore(g, nomi[tag], &colori[static_cast<size_t>(tag)]);
            l->addWidget(bottoni[static_cast<size_t>(tag)], n / 4, n % 4);
            ++n;
        }
        main->addWidget(g);
    };
    gruppo(" Sfondo diagrammi ", o.sfondi, btSfondo);
    gruppo(" Colore diagrammi ", o.colori, btColore);
    QzCheck1 = Check(this, "Quota diagrammi", &o.quotaDiagrammi);
    QzCheck2 = Check(this, "Linee diagrammi", &o.lineeDiagrammi);
    QzCheck3 = Check(this, "Descizioni", &o.descrizioni);
    QzCheck5 = Check(this, "Visualizza diagramma pressione limite", &o.pressioneLimite);
    QzCheck4 = Check(this, "Visualizza diagrammi limite nei diagrammi di esercizio", &o.limitiInEsercizio);
    for (QWidget* w : {static_cast<QWidget*>(QzCheck1), static_cast<QWidget*>(QzCheck2),
                       static_cast<QWidget*>(QzCheck3), static_cast<QWidget*>(QzCheck5),
                       static_cast<QWidget*>(QzCheck4)})
        main->addWidget(w);
    main->addLayout(RigaAccettaAnnullaHelp(this, btAccetta, btAnnulla, btHelp, 82));
    // Fixed at the laid-out size, so the window cannot be resized.
    setFixedSize(sizeHint());
}

void TfrmColorDia::done(int r) {
    // The copy of the vertical pressure follows it.
    OPZDIAGRAMMIPALO& o = p_.opzDiagrammiPalo;
    // done runs on Accetta and on Annulla alike, so index 6, which has no button, leaves the
    // dialog equal to index 5 (Pressione V) whenever it closes.
    o.sfondi[6] = o.sfondi[5];
    o.colori[6] = o.colori[5];
    QDialog::done(r);
}

// ------------------------------------------------------------- TfrmColorDiaSup

TfrmColorDiaSup::TfrmColorDiaSup(QWidget* owner, Progetto& p) : QDialog(owner) {
    setWindowTitle("Opzioni diagrammi");
    setObjectName("TfrmColorDiaSup");
    OPZGRAFICA& o = p.opzGrafica;
    auto* main = new QVBoxLayout(this);
    QzCheck1 = Check(this, "Quota diagrammi", &o.quotaDiagrammi);
    QzCheck2 = Check(this, "Disegna tensione geostatica", &o.tensioneGeostatica);
    btSfondo = BottoneColore(this, "Colore sfondo diagrammi", &o.coloreSfondo);
    btTensione = BottoneColore(this, "Colore digramma Tensione ", &o.coloreTensione);
    btGeostatica = BottoneColore(this, "Colore diagramma Tensione geostatica", &o.coloreGeostatica);
    for (QWidget* w : {static_cast<QWidget*>(QzCheck1), static_cast<QWidget*>(QzCheck2),
                       static_cast<QWidget*>(btSfondo), static_cast<QWidget*>(btTensione),
                       static_cast<QWidget*>(btGeostatica)})
        main->addWidget(w);
    main->addLayout(RigaAccettaAnnullaHelp(this, btAccetta, btAnnulla, btHelp, 83));
    setFixedSize(sizeHint());
}

// -------------------------------------------------------------------- TfrmFont

TfrmFont::TfrmFont(QWidget* owner, TColor* colore2, LogFont* font2, TColor* colore1, LogFont* font1)
    : QDialog(owner) {
    setWindowTitle("Impostazione Font");
    setObjectName("TfrmFont");
    auto* main = new QVBoxLayout(this);
    btQuotature = new QPushButton("Quotature", this);
    btTesto = new QPushButton("Testo", this);
    main->addWidget(btQuotature);
    main->addWidget(btTesto);
    // The lambdas keep the four pointers, which must stay valid while the dialog is open; a null
    // pair makes its button do nothing (see Scegli).
    connect(btQuotature, &QPushButton::clicked, this, [=, this] { Scegli(colore2, font2); });
    connect(btTesto, &QPushButton::clicked, this, [=, this] { Scegli(colore1, font1); });
    main->addLayout(RigaAccettaAnnullaHelp(this, btAccetta, btAnnulla, btHelp, 0));
    setFixedSize(sizeHint());
}

void TfrmFont::Scegli(TColor* colore, LogFont* font) {
    if (!colore || !font) return;
    QzFont f = CreateFontLog(*font, *colore);
    // The stored LOGFONT and colour make the font shown in the picker, with its escapement zeroed
    // so it appears upright.
    f.escapement = 0;
    // A cancelled picker returns here, leaving the LOGFONT and the colour as they were.
    if (!Dialoghi().ScegliFont(this, f)) return;
    GetLogFont(font, f, 0);
    *colore = f.color;
}

// ------------------------------------------------------- TfrmCostruzioneAbachi

TfrmCostruzioneAbachi::TfrmCostruzioneAbachi(QWidget* owner, Progetto& p) : QDialog(owner), p_(p) {
    setWindowTitle("Costruzione abachi fondazione superficiale");
    setObjectName("TfrmCostruzioneAbachi");
    OPZABACHI& o = p.opzAbachi;
    auto* main = new QVBoxLayout(this);

    auto* variabili = new QGroupBox("Parametri variabili", this);
    auto* gv = new QGridLayout(variabili);
    // Row 0 holds the column titles in columns 1 to 4. Each variable then takes row i+1: its name,
    // initial value, step, interval count and the computed final value.
    const char* intestazioni[4] = {"Val. iniziale", "Passo", "n\u00B0 intervalli", "Val. finale"};
    for (int c = 0; c < 4; ++c) gv->addWidget(new QLabel(intestazioni[c], variabili), 0, c + 1, Qt::AlignCenter);
    struct Riga {
        const char* nome;
        double* iniziale;
        double* passo;
        int32_t* intervalli;
        const CampoLimitato& campoIniziale;
        const CampoLimitato& campoPasso;
        const CampoLimitato& campoIntervalli;
    };
    using namespace limiti_abachi;
    // Each row ties the three fields of one variable to their limits. The order B, L, D, L/B, N
    // must match AggiornaFinali, which reads the same fields, in that order, with its own units.
    const Riga righe[5] = {
        {"Base fondazione (B)", &o.b, &o.passoB, &o.intervalliB, B, PassoB, IntervalliB},
        {"Lunghezza fondazione (L)", &o.l, &o.passoL, &o.intervalliL, L, PassoL, IntervalliL},
        {"Piano di posa (D)", &o.d, &o.passoD, &o.intervalliD, D, PassoD, IntervalliD},
        {"Rapporto L/B", &o.lSuB, &o.passoLSuB, &o.intervalliLSuB, LSuB, PassoLSuB, IntervalliLSuB},
        {"Carico Verticale (N)", &o.n, &o.passoN, &o.intervalliN, N, PassoN, IntervalliN},
    };
    for (int i = 0; i < 5; ++i) {
        const Riga& r = righe[i];
        const size_t k = static_cast<size_t>(i);
        gv->addWidget(new QLabel(r.nome, variabili), i + 1, 0);
        edIniziale[k] = Edit(variabili, r.iniziale, r.campoIniziale, 2);
        edPasso[k] = Edit(variabili, r.passo, r.campoPasso, 2);
        // Intervals are counts, shown with no decimals.
        edIntervalli[k] = Edit(variabili, r.intervalli, r.campoIntervalli, 0);
        lbFinale[k] = new QLabel(variabili);
        lbFinale[k]->setObjectName(QString("lbFinale%1").arg(i));
        gv->addWidget(edIniziale[k], i + 1, 1);
        gv->addWidget(edPasso[k], i + 1, 2);
        gv->addWidget(edIntervalli[k], i + 1, 3);
        gv->addWidget(lbFinale[k], i + 1, 4);
        // Leaving any of the three edits recomputes all five final labels from the record.
        for (TQzEdit* e : {edIniziale[k], edPasso[k], edIntervalli[k]}) e->OnExit = [this](TQzEdit*) { AggiornaFinali(); };
    }
    main->addWidget(variabili);

    auto* fissi = new QGroupBox("Parametri fissi", this);
    auto* gf = new QGridLayout(fissi);
    const char* nomiFissi[6] = {"Eccentricit\u00E0 lungo X (ex)", "Eccentrit\u00E0 lungo Y (ey)", "Taglio lungo X ",
                                "Taglio lungo Y ", "Inclinazione fondazione (alfa)  [ \u00B0 ]",
                                "Inclinazione del pendio (omega)  [ \u00B0 ]"};
    double* varFissi[6] = {&o.ex, &o.ey, &o.tx, &o.ty, &o.alfa, &o.omega};
    const CampoLimitato* campiFissi[6] = {&Ex, &Ey, &Tx, &Ty, &Alfa, &Omega};
    for (int i = 0; i < 6; ++i) {
        const size_t k = static_cast<size_t>(i);
        gf->addWidget(new QLabel(nomiFissi[i], fissi), i, 0);
        edFissi[k] = Edit(fissi, varFissi[i], *campiFissi[i], 2);
        gf->addWidget(edFissi[k], i, 1);
    }
    main->addWidget(fissi);

    RadioG1 = new TRadioG("Forma fondazione superficiale", this);
    RadioG1->SetItems({"Nastriforme", "Rettangolare", "Circolare"});
    RadioG1->SetVar(&o.forma);
    main->addWidget(RadioG1);
    QzCheck1 = Check(this, "Calcola abachi", &o.calcola);
    main->addWidget(QzCheck1);
    main->addLayout(RigaAccettaAnnullaHelp(this, btAccetta, btAnnulla, btHelp, 39));
    // Called here so the final labels show values as soon as the dialog opens, before any edit is
    // left.
    AggiornaFinali();
}

void TfrmCostruzioneAbachi::AggiornaFinali() {
    const OPZABACHI& o = p_.opzAbachi;
    // Final value = initial + intervals × step; for example, B 1.50 with step 0.50 and 4 intervals
    // gives 3.50.
    const double finali[5] = {o.b + o.intervalliB * o.passoB, o.l + o.intervalliL * o.passoL,
                              o.d + o.intervalliD * o.passoD, o.lSuB + o.intervalliLSuB * o.passoLSuB,
                              o.n + o.intervalliN * o.passoN};
    // Lengths for B, L and D, no unit for L/B and a force for N, each written with two decimals.
    const TipoUnita u[5] = {LUNG1, LUNG1, LUNG1, UDIM, FORZA1};
    for (size_t k = 0; k < 5; ++k) lbFinale[k]->setText(QString::fromStdString(FormatValue(finali[k], u[k], 2)));
}

void TfrmCostruzioneAbachi::done(int r) {
    if (r == QDialog::Accepted) {
        // Typed texts are stored only on OK; the checks below read the stored values.
        CommitEdits(this);
        OPZABACHI& o = p_.opzAbachi;
        // Forma 0 is the first radio item (Nastriforme), whose length is set to 1.0. This comes
        // before the step check, so it stays even when that check keeps the dialog open.
        if (o.forma == 0) o.l = 1.0;
        // A zero step shows the warning and returns without QDialog::done, so the dialog stays
        // open for correction.
        if (o.passoB == 0 || o.passoL == 0 || o.passoD == 0 || o.passoLSuB == 0 || o.passoN == 0) {
            MessageBoxAppOk("Attenzione: i passi di calcolo non possono avere valore nullo.");
            return;
        }
        // Refreshes the labels from the stored values before closing.
        AggiornaFinali();
    }
    QDialog::done(r);
}

// --------------------------------------------------------------------- openers

namespace {
template <class T>
CopiaRecord CopiaUguale(T& live) {
    // A copy of the live record that is compared with operator==, as EseguiConConvenzione takes
    // it.
    return Copia(live, [](const T& a, const T& b) { return a == b; });
}
// Gives 1 for OK and QDialog::Rejected (0) for any other result.
int Mostra(QDialog& d) { return d.exec() == QDialog::Accepted ? 1 : QDialog::Rejected; }
}  // namespace

bool EseguiColorDia(QWidget* owner, Progetto& p) {
    TfrmColorDia d(owner, p);
    return EseguiConConvenzione([&] { return Mostra(d); }, {CopiaUguale(p.opzDiagrammiPalo)}, MsgGraficaDati).ok;
}

bool EseguiColorDiaSup(QWidget* owner, Progetto& p) {
    TfrmColorDiaSup d(owner, p);
    return EseguiConConvenzione([&] { return Mostra(d); }, {CopiaUguale(p.opzGrafica)}, MsgGraficaDati).ok;
}

bool EseguiCostruzioneAbachi(QWidget* owner, Progetto& p) {
    TfrmCostruzioneAbachi d(owner, p);
    // Unlike the other openers, this one reports a change of the chart parameters as MSG_DATACNG
    // rather than MsgGraficaDati.
    return EseguiConConvenzione([&] { return Mostra(d); }, {CopiaUguale(p.opzAbachi)}, MsgBit(MSG_DATACNG)).ok;
}

bool EseguiFontVista(QWidget* owner, Progetto& p, int vista, int slot) {
    FONTVISTE::Voce* e = p.fontViste.Get(vista, slot);
    // When the table has no entry for that view and slot, it returns false and no dialog opens.
    if (!e) return false;
    // font2 and colore2 go to the Quotature button, font1 and colore1 to Testo.
    TfrmFont d(owner, &e->colore2, &e->font2, &e->colore1, &e->font1);
    return EseguiConConvenzione([&] { return Mostra(d); }, {CopiaUguale(*e)}, MsgGraficaDati).ok;
}
