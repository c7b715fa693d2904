/*
 * Shows the bearing-capacity results of one shallow foundation (or of the embankment) in one
 * calculation combination, in a tool window with three tabs: a summary of vertical bearing and
 * horizontal sliding, the capacity and correction factors, and the equivalent soil, geometry and
 * soil safety coefficients. The constructor builds every value label with a fixed object name.
 * SetRisultati then finds each label by that name through Etichetta and writes into it from the
 * stored RISULTATO_PORTANZA. The foundation and combination arrows change the project's selected
 * foundation or the combination index. They then refill the labels and the title through
 * DopoFondazione and DopoCombinazione.
 */
#include "results/RisPortSup.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/CombinationFactors.h"
#include "model/Project.h"
#include "platform/QtText.h"
#include "platform/Shell.h"
#include "results/RisultatiSupComuni.h"

using namespace risultati_sup;

// Set by the constructor to the newest window; cleared by the destructor or closeEvent only while
// it still points at that window.
TfrmRisPortSup* frmRisPortSup = nullptr;

namespace {

// Indexed by opzPortanza.metodo in SetTitolo; indices 5 and 6 share the name "EC7", and index 7 is
// also the method that enables the seismic factor group.
const char* const NomiMetodo[] = {"Terzaghi", "Meyerhof", "Hansen",         "Vesic",   "Brinch-Hansen",
                                  "EC7",      "EC7",      "Maugeri-Novità", "Cascone", "Paolucci-Pecker"};

void Sfondo(QWidget* w, TColor c) {
    // Without auto-fill, Qt does not paint the palette's Window colour behind the widget, so the
    // background set below would not show.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    w->setPalette(pal);
}

QGroupBox* Gruppo(const QString& titolo, const char* nome, TColor testo, TColor sfondo) {
    auto* g = new QGroupBox(titolo);
    g->setObjectName(nome);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    Sfondo(g, sfondo);
    // The title colour is set through a style sheet because the group title does not follow the
    // palette text colour here; the background still comes from the palette.
    g->setStyleSheet(QString("QGroupBox::title { color: %1; }").arg(ToQColor(testo).name()));
    return g;
}

// A value label (regular weight inside the bold group).
QLabel* Valore(QWidget* owner, const char* nome) {
    // The group font is bold and child labels inherit it, so the value is set back to regular
    // weight.
    auto* l = new QLabel(owner);
    l->setObjectName(nome);
    QFont f = l->font();
    f.setBold(false);
    l->setFont(f);
    return l;
}

// A symbol with its subscript, two labels side by side; the subscript
// smaller and lower.
QWidget* Simbolo(const QString& simbolo, const QString& pedice, const char* nomeSimbolo = nullptr,
                 const char* nomePedice = nullptr) {
    // The symbol and subscript get object names only when the caller passes them; unnamed labels
    // are skipped by SetRisultati's "Label" prefix filter.
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    auto* s = new QLabel(simbolo, w);
    QFont f = s->font();
    f.setBold(false);
    s->setFont(f);
    if (nomeSimbolo) s->setObjectName(nomeSimbolo);
    h->addWidget(s, 0, Qt::AlignBottom);
    auto* p = new QLabel(pedice, w);
    if (nomePedice) p->setObjectName(nomePedice);
    QFont fp = f;
    // Example: at a 10 pt symbol the subscript is 7.5 pt, and the 4-pixel top margin lowers it
    // against the baseline.
    fp.setPointSizeF(f.pointSizeF() * 0.75);
    p->setFont(fp);
    p->setContentsMargins(0, 4, 0, 0);
    h->addWidget(p, 0, Qt::AlignBottom);
    h->addStretch(1);
    return w;
}

// Rows of "symbol = value" in a group.
struct Righe {
    // Columns are 0 symbol, 1 "=", 2 value; after Add, riga already points at the next free row,
    // so riga - 1 is the row just added.
    QGridLayout* g;
    int riga = 0;
    explicit Righe(QGroupBox* box) : g(new QGridLayout(box)) { g->setVerticalSpacing(2); }
    QLabel* Add(QWidget* simbolo, QGroupBox* box, const char* nome) {
        g->addWidget(simbolo, riga, 0);
        auto* uguale = new QLabel("=", box);
        g->addWidget(uguale, riga, 1);
        QLabel* v = Valore(box, nome);
        g->addWidget(v, riga, 2);
        ++riga;
        return v;
    }
};

// One row of two or three factors "symbol = value".
QGroupBox* Fattori(const QString& titolo, const char* nome, TColor sfondo,
                   std::initializer_list<std::tuple<QString, QString, const char*>> voci) {
    // The group title is always black here; only the background colour varies between groups.
    QGroupBox* box = Gruppo(titolo, nome, clBlack, sfondo);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(6, 2, 6, 2);
    for (const auto& [s, p, n] : voci) {
        h->addWidget(Simbolo(s, p));
        h->addWidget(new QLabel("=", box));
        h->addWidget(Valore(box, n));
        h->addSpacing(6);
    }
    h->addStretch(1);
    return box;
}

}  // namespace

TfrmRisPortSup::TfrmRisPortSup(QWidget* owner, Progetto& p)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      p_(p) {
    // The global pointer is set before any child is built, so it is valid during construction.
    PreparaFinestra(this, "frmRisPortSup");
    frmRisPortSup = this;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 4);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    v->addWidget(PageControl1, 1);

    // ---- "Riepilogo"
    auto* riepilogo = new QWidget;
    auto* hr = new QHBoxLayout(riepilogo);
    // Background colours are passed as plain TColor integers.
    QGroupBox* g9 = Gruppo("Portanza Verticale", "GroupBox9", clMaroon, 16056294);
    {
        Righe r(g9);
        r.Add(Simbolo("Q", "ult"), g9, "Label28");
        r.Add(Simbolo("Q", "amm", nullptr, "Lb29p"), g9, "Label29");
        r.Add(Simbolo("P", "ult"), g9, "Label30");
        r.Add(Simbolo("P", "amm", nullptr, "Lb31p"), g9, "Label31");
        r.Add(Simbolo("V", "fond"), g9, "Label42");
        // Eta is the ratio between design bearing and acting load, shown bold with its required Fs
        // beside it.
        QWidget* eta = Simbolo(QString::fromUtf8("\u03B7"), "vert");
        eta->setToolTip("Rapporto tra portanza di progetto e carico agente");
        QLabel* l32 = r.Add(eta, g9, "Label32");
        QFont fb = l32->font();
        fb.setBold(true);
        l32->setFont(fb);
        // Column 3 of the row just added: Label58 shows "( Fs = … )" on the same row as eta.
        r.g->addWidget(Valore(g9, "Label58"), r.riga - 1, 3);
        QLabel* l67 = Valore(g9, "Label67");
        ColoreTesto(l67, clBlue);
        // Label67 spans all four columns on the row after eta; SetRisultati uses it only for the
        // groundwater punching note.
        r.g->addWidget(l67, r.riga, 0, 1, 4);
        // The stretch row below the last filled row keeps the rows packed at the top of the group.
        r.g->setRowStretch(r.riga + 1, 1);
    }
    hr->addWidget(g9);
    QGroupBox* g13 = Gruppo("Portanza Orizzontale (Scorrimento)", "GroupBox13", clNavy, 14614242);
    {
        Righe r(g13);
        r.Add(Simbolo("R", "ult1"), g13, "Label33");
        QWidget* r2 = Simbolo("R", "ult2");
        r2->setToolTip("Resistenza passiva");
        r.Add(r2, g13, "Label66");
        QWidget* r3 = Simbolo("R", "ult3");
        r3->setToolTip("Resistenza superifici laterali");
        r.Add(r3, g13, "Label81");
        r.Add(Simbolo("R", "amm", nullptr, "Lb41p"), g13, "Label41");
        r.Add(Simbolo("H", "fond"), g13, "Label34");
        QLabel* l35 = r.Add(Simbolo(QString::fromUtf8("\u03B7"), "orizz"), g13, "Label35");
        QFont fb = l35->font();
        fb.setBold(true);
        l35->setFont(fb);
        // Label59, the required sliding Fs, sits on the same row as eta horizontal.
        r.g->addWidget(Valore(g13, "Label59"), r.riga - 1, 3);
        // Here the stretch goes on the row right after eta, since this group has no note row.
        r.g->setRowStretch(r.riga, 1);
    }
    hr->addWidget(g13, 1);
    PageControl1->addTab(riepilogo, "Riepilogo");

    // ---- "Coefficienti di capacità"
    const QString g = QString::fromUtf8("\u03B3");
    auto* coeff = new QWidget;
    auto* hc = new QHBoxLayout(coeff);
    auto* sx = new QVBoxLayout;
    sx->addWidget(Fattori("Coefficienti capacità portante", "GroupBox2", 14614242,
                          {{"N", "c", "Label1"}, {"N", "q", "Label2"}, {"N", g, "Label3"}}));
    sx->addWidget(Fattori("Fattori di forma", "GroupBox3", 14614242,
                          {{"s", "c", "Label4"}, {"s", "q", "Label5"}, {"s", g, "Label6"}}));
    sx->addWidget(Fattori("Fattori di profondità", "GroupBox4", 14614242,
                          {{"d", "c", "Label7"}, {"d", "q", "Label8"}, {"d", g, "Label9"}}));
    sx->addWidget(Fattori("Fattori inclinazione del carico", "GroupBox5", 14614242,
                          {{"i", "c", "Label10"}, {"i", "q", "Label11"}, {"i", g, "Label12"}}));
    sx->addWidget(Fattori("Fattori inclinazione piano di posa", "GroupBox6", 14614242,
                          {{"b", "c", "Label13"}, {"b", "q", "Label14"}, {"b", g, "Label15"}}));
    sx->addWidget(Fattori("Fattori  inclinazione del pendio", "GroupBox7", 14614242,
                          {{"g", "c", "Label16"}, {"g", "q", "Label17"}, {"g", g, "Label18"}}));
    hc->addLayout(sx);
    auto* dx = new QVBoxLayout;
    // Unlike the other groups, this one is kept in a member so the constructor can disable it when
    // the method is not index 7.
    GroupBox16 = Gruppo("Fattori per effetto del sisma", "GroupBox16", clBlack, 14614242);
    {
        auto* h = new QHBoxLayout(GroupBox16);
        h->setContentsMargins(6, 2, 6, 2);
        const std::tuple<const char*, const char*, const char*, const char*, const char*> sismici[] = {
            {"H", "cf", "Label68", "Label69", "Label76"},
            {"H", "qf", "Label72", "Label73", "Label77"},
            {"H", "\xCE\xB3", "Label74", "Label75", "Label78"}};
        // Both symbol and subscript labels are named (Label68…Label75) so they can be disabled one
        // by one; the values are Label76…Label78.
        for (const auto& [s, pd, ns, np, nv] : sismici) {
            h->addWidget(Simbolo(QString::fromUtf8(s), QString::fromUtf8(pd), ns, np));
            h->addWidget(new QLabel("=", GroupBox16));
            h->addWidget(Valore(GroupBox16, nv));
            h->addSpacing(6);
        }
        h->addStretch(1);
    }
    dx->addWidget(GroupBox16);
    // The "r crit" subscript is a single label, so it shows as one reduced-size string.
    dx->addWidget(Fattori("Indice rigidezza", "GroupBox11", 16056294, {{"I", "r", "Label26"}, {"I", "r crit", "Label27"}}));
    const QString psi = QString::fromUtf8("\u03A8");
    dx->addWidget(Fattori("Fattori di punzonamento", "GroupBox12", 16056294,
                          {{psi, "c", "Label19"}, {psi, "q", "Label20"}, {psi, g, "Label21"}}));
    dx->addWidget(Fattori("Fattori riduzione eccentricità (Bowles)", "GroupBox15", 16056294,
                          {{"R", "ex", "Label70"}, {"R", "ey", "Label71"}}));
    {
        QGroupBox* g10 = Gruppo("Contributi portanza", "GroupBox10", clBlack, 14674687);
        auto* vv = new QVBoxLayout(g10);
        vv->setContentsMargins(6, 2, 6, 2);
        // These labels get full "Termine … = value" lines from SetRisultati, so no symbol or "="
        // column is built.
        for (const char* n : {"Label36", "Label37", "Label38"}) vv->addWidget(Valore(g10, n));
        dx->addWidget(g10);
    }
    hc->addLayout(dx, 1);
    PageControl1->addTab(coeff, "Coefficienti di capacità");

    // ---- "Terreno e Geometria"
    auto* terreno = new QWidget;
    auto* vt = new QVBoxLayout(terreno);
    {
        QGroupBox* g1 = Gruppo("Terreno equivalente", "GroupBox1", clGreen, 15532031);
        auto* gl = new QGridLayout(g1);
        // Each pair takes three grid columns: c = 0 fills columns 0 to 2, and c = 1 fills columns
        // 3 to 5.
        auto riga = [&](int r, int c, QWidget* s, const char* n) {
            gl->addWidget(s, r, c * 3);
            gl->addWidget(new QLabel("=", g1), r, c * 3 + 1);
            gl->addWidget(Valore(g1, n), r, c * 3 + 2);
        };
        riga(0, 0, Simbolo(QString::fromUtf8("\u03C6"), ""), "Label22");
        riga(0, 1, Simbolo(g, ""), "Label24");
        riga(1, 0, Simbolo("c", ""), "Label23");
        riga(1, 1, Simbolo("G", ""), "Label39");
        riga(2, 0, Simbolo(QString::fromUtf8("\u03B4"), ""), "Label61");
        riga(2, 1, Simbolo("H", ""), "Label25");
        // "ca = " spans the symbol and "=" columns so its value lines up in column 2 with the
        // values above it.
        gl->addWidget(new QLabel("ca = ", g1), 3, 0, 1, 2);
        gl->addWidget(Valore(g1, "Label63"), 3, 2);
        vt->addWidget(g1);
    }
    {
        auto* h = new QHBoxLayout;
        QGroupBox* g8 = Gruppo("Geometria equivalente fondazione", "GroupBox8", clNavy, 15532031);
        auto* vv = new QVBoxLayout(g8);
        for (const char* n : {"Label43", "Label44", "Label45", "Label40"}) vv->addWidget(Valore(g8, n));
        h->addWidget(g8, 1);
        QGroupBox* g14 = Gruppo("Coefficienti sicurezza terreno", "GroupBox14", clMaroon, 15532031);
        auto* gl = new QGridLayout(g14);
        const std::pair<QString, const char*> fattori[] = {
            {g, "Label47"}, {QString::fromUtf8("\u03C6"), "Label50"}, {"c", "Label52"}, {"cu", "Label53"}};
        int r = 0;
        for (const auto& [pd, n] : fattori) {
            // No "=" label here: SetRisultati writes "= value" into each of these labels.
            gl->addWidget(Simbolo(g, pd), r, 0);
            gl->addWidget(Valore(g14, n), r, 1);
            ++r;
        }
        h->addWidget(g14, 1);
        vt->addLayout(h);
    }
    vt->addStretch(1);
    PageControl1->addTab(terreno, "Terreno e Geometria");

    // Must run after the main layout exists, since Pannelli appends to layout(). It also creates
    // panelfond, panelcomb and the arrow buttons that the following lines use.
    Pannelli();
    v->addSpacing(2);

    // The steps of construction.
    PageControl1->setCurrentIndex(0);
    // Opening always resets the project's selected foundation to the first one, together with the
    // stored index and combination, before anything is filled.
    p_.fondazioneSelezionata = 0;
    fondazione_ = 0;
    combinazione = 0;
    SetTitolo();
    panelfond->setText(NomeFondazione(p_, 0));
    panelcomb->setText("comb n° 1");
    // The combination and foundation arrows are enabled from the current counts.
    AbilitaScorrimento(sbcombprec, sbcombsucc, NumeroCombinazioni(p_));
    AbilitaScorrimento(sbfondprec, sbfondsucc, NumeroFondazioni(p_));
    SetRisultati();
    SetPediciProgetto();
    // In embankment mode there is only one object to show, so the foundation arrows are hidden.
    if (p_.datiProgetto.modoFondazione == MODO_RILEVATO) {
        sbfondprec->hide();
        sbfondsucc->hide();
    }
    // The seismic values are set to "---" and disabled, with their symbols and group. SetRisultati
    // also skips these three labels when the method is not 7, so they keep this state.
    if (p_.opzPortanza.metodo != 7) {
        for (const char* n : {"Label76", "Label77", "Label78"}) {
            QLabel* l = Etichetta(n);
            l->setText("---");
            l->setEnabled(false);
        }
        for (const char* n : {"Label68", "Label69", "Label72", "Label73", "Label74", "Label75"})
            Etichetta(n)->setEnabled(false);
        GroupBox16->setEnabled(false);
    }
    // The window carries the fixed-size dialog hint, so this size is the one the user sees.
    resize(456, 323);
}

TfrmRisPortSup::~TfrmRisPortSup() {
    if (frmRisPortSup == this) frmRisPortSup = nullptr;
}

void TfrmRisPortSup::closeEvent(QCloseEvent* e) {
    // Clears the global pointer on close as well as in the destructor, so it does not keep
    // pointing at a closed window.
    if (frmRisPortSup == this) frmRisPortSup = nullptr;
    QWidget::closeEvent(e);
}

void TfrmRisPortSup::Pannelli() {
    auto* basso = new QHBoxLayout;
    basso->setContentsMargins(4, 0, 4, 0);
    // The panel helper creates and returns panelfond and the two foundation arrows through its
    // reference arguments.
    basso->addWidget(PannelloScorrimento(this, panelfond, sbfondprec, sbfondsucc, "fond", clMaroon, 276, 32, 2, 25));
    basso->addWidget(PannelloScorrimento(this, panelcomb, sbcombprec, sbcombsucc, "comb", clNavy, 163, 32, 2, 25));
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch(1);
    Button1 = new QPushButton("Chiudi", this);
    btHelp = new QPushButton("Help", this);
    bottoni->addWidget(Button1);
    bottoni->addWidget(btHelp);
    // The cast relies on the constructor having installed a QVBoxLayout on this widget before
    // calling Pannelli.
    auto* v = static_cast<QVBoxLayout*>(layout());
    v->addLayout(basso);
    v->addLayout(bottoni);
    connect(sbfondprec, &QPushButton::clicked, this, [this] { sbfondprecClick(); });
    connect(sbfondsucc, &QPushButton::clicked, this, [this] { sbfondsuccClick(); });
    connect(sbcombprec, &QPushButton::clicked, this, [this] { sbcombprecClick(); });
    connect(sbcombsucc, &QPushButton::clicked, this, [this] { sbcombsuccClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { close(); });
    connect(btHelp, &QPushButton::clicked, this, [] { ShowContextHelp(50); });
}

// findChild searches all descendants by object name and returns the first match. Callers
// dereference the result directly, so every name passed must be one the constructor created.
QLabel* TfrmRisPortSup::Etichetta(const QString& nome) const { return findChild<QLabel*>(nome); }

int TfrmRisPortSup::Fondazione() const { return FondazioneValida(p_, fondazione_); }

void TfrmRisPortSup::SetTitolo() {
    const int m = p_.opzPortanza.metodo;
    // A method index outside 0…9 leaves the method part of the title empty rather than indexing
    // past the table; for example, 5 gives "Risultati portanza - EC7 ** " followed by the
    // combination type name.
    const QString metodo = (m >= 0 && m <= 9) ? QString::fromUtf8(NomiMetodo[m]) : QString();
    setWindowTitle("Risultati portanza - " + metodo + " ** " + QString::fromStdString(NomeTipo(p_, combinazione)));
}

void TfrmRisPortSup::SetPediciProgetto() {
    const int n = p_.datiProgetto.normativa;
    // For normativa 2, 3 or 4 the allowable-value subscripts read "d" (design), otherwise "amm";
    // only the subscript labels change, not the values.
    const QString pedice = (n == 2 || n == 3 || n == 4) ? "d" : "amm";
    for (const char* l : {"Lb29p", "Lb31p", "Lb41p"}) Etichetta(l)->setText(pedice);
}

void TfrmRisPortSup::SetRisultati() {
    // The index from Fondazione() is stored back into fondazione_ before anything is read.
    const int f = Fondazione();
    fondazione_ = f;
    auto L = [this](const char* n) { return Etichetta(n); };
    // Receives the two required-factor members, which are then used both to colour eta and in the
    // "( Fs = … )" labels.
    CoefficientiCombinazione(p_, combinazione, fsPortanzaRichiesto, fsScorrimentoRichiesto);
    const RISULTATI_SUP* ris = Risultati(p_, combinazione);
    const RISULTATO_PORTANZA* r =
        (ris && f >= 0 && f < static_cast<int>(ris->portanza.size())) ? &ris->portanza[static_cast<size_t>(f)] : nullptr;
    const bool sismico7 = p_.opzPortanza.metodo == 7;
    if (!r) {
        // The analysis left no bearing record here: nothing to show.
        for (QLabel* l : findChildren<QLabel*>()) {
            const QString n = l->objectName();
            if (!n.startsWith("Label")) continue;
            // When the method is not 7 the seismic values keep the disabled "---" set by the
            // constructor.
            if (!sismico7 && (n == "Label76" || n == "Label77" || n == "Label78")) continue;
            // The size check excludes a label named just "Label". The six excluded names are the
            // seismic symbol and subscript labels, which would lose their symbols if overwritten.
            if (n == "Label67") l->clear();
            else if (n.size() > 5 && n != "Label68" && n != "Label69" && n != "Label72" && n != "Label73" &&
                     n != "Label74" && n != "Label75")
                l->setText("---");
        }
        return;
    }
    L("Label67")->clear();
    if (r->punzonamentoFalda != 0) L("Label67")->setText("[Meccanismo di punzonamento per falda]");
    int s = 0;
    // Shape 0 (strip) is kept when in embankment mode or when f is outside the foundation list, so
    // those cases also get per-metre units below.
    if (p_.datiProgetto.modoFondazione == MODO_SUPERFICIALI && f < static_cast<int>(p_.fondazioni.size()))
        s = p_.fondazioni[static_cast<size_t>(f)].forma;
    auto R = [](double v) { return Val(v, UDIM, 2); };
    const std::pair<const char*, double> fattori[] = {
        {"Label1", r->Nc},    {"Label2", r->Nq},    {"Label3", r->Ngamma}, {"Label4", r->sc},   {"Label5", r->sq},
        {"Label6", r->sgamma}, {"Label7", r->dc},   {"Label8", r->dq},     {"Label9", r->dgamma}, {"Label10", r->ic},
        {"Label11", r->iq},   {"Label12", r->igamma}, {"Label13", r->bc},  {"Label14", r->bq},  {"Label15", r->bgamma},
        {"Label16", r->gc},   {"Label17", r->gq},   {"Label18", r->ggamma}, {"Label19", r->psic}, {"Label20", r->psiq},
        {"Label21", r->psigamma}, {"Label70", r->Rex}, {"Label71", r->Rey}};
    for (const auto& [n, v] : fattori) L(n)->setText(R(v));
    if (sismico7) {
        L("Label76")->setText(R(r->Hcf));
        L("Label77")->setText(R(r->Hqf));
        L("Label78")->setText(R(r->Hgf));
    }
    L("Label22")->setText(Val(r->phiEquivalente, UDIM, 2) + QString::fromUtf8(" \u00B0"));
    L("Label23")->setText(ValU(r->coesioneEquivalente, PRESS1, 2));
    L("Label24")->setText(ValU(r->pesoEquivalente, PESO, 2));
    L("Label61")->setText(Val(r->delta, UDIM, 2) + QString::fromUtf8(" \u00B0"));
    L("Label63")->setText(ValU(r->ca, PRESS1, 2));
    L("Label25")->setText(ValU(r->altezzaCuneo, LUNG1, 2));
    // Material coefficients default to 1 when the combination index is outside
    // combinazioniCalcolo.
    double tanPhi = 1, coesione = 1, cu = 1, peso = 1;
    if (combinazione >= 0 && combinazione < static_cast<int>(p_.combinazioniCalcolo.size()))
        p_.combinazioniCalcolo[static_cast<size_t>(combinazione)].GetCoeffMateriali(p_.coeffStatici, p_.coeffSismici,
                                                                                   tanPhi, coesione, cu, peso);
    L("Label47")->setText("= " + R(peso));
    L("Label50")->setText("= " + R(tanPhi));
    L("Label52")->setText("= " + R(coesione));
    L("Label53")->setText("= " + R(cu));
    L("Label26")->setText(R(r->Ir));
    L("Label27")->setText(R(r->IrCrit));
    L("Label39")->setText(ValU(r->moduloTaglio, PRESS1, 2));
    L("Label28")->setText(ValU(r->qu, PRESS1, 2));
    L("Label29")->setText(ValU(r->qd, PRESS1, 2));
    L("Label30")->setText(ValU(r->Pu, FORZA1, 2));
    L("Label31")->setText(ValU(r->Pd, FORZA1, 2));
    L("Label42")->setText(ValU(r->V, FORZA1, 2));
    // The colour is reset to maroon first so a red left from a previous failing combination does
    // not stay; the same applies to Label35 with blue.
    ColoreTesto(L("Label32"), clMaroon);
    if (!r->PortanzaVerificata(fsPortanzaRichiesto)) ColoreTesto(L("Label32"), clRed);
    L("Label32")->setText(R(r->FsPortanza()));
    L("Label58")->setText("( Fs = " + R(fsPortanzaRichiesto) + " )");
    // Strip foundations are computed per unit length, so forces gain " /" and the length unit
    // name, e.g. "120.00 kN" becoming "120.00 kN /m" if that is the unit.
    const QString perMetro = " /" + QString::fromStdString(UnitName(LUNG1));
    if (s == 0)
        for (const char* n : {"Label30", "Label31", "Label42"}) L(n)->setText(L(n)->text() + perMetro);
    // After the writes below, only Label81 keeps "--", and only when the normativa is not NTC18.
    for (const char* n : {"Label33", "Label66", "Label81", "Label41", "Label34", "Label35", "Label59"})
        L(n)->setText("--");
    L("Label33")->setText(ValU(r->Rult1, FORZA1, 2));
    L("Label66")->setText(ValU(r->Rult2, FORZA1, 2));
    if (p_.datiProgetto.normativa == NORMATIVA_NTC18) L("Label81")->setText(ValU(r->Rult3, FORZA1, 2));
    L("Label41")->setText(ValU(r->Rd, FORZA1, 2));
    L("Label34")->setText(ValU(r->forzaOrizzontale, FORZA1, 2));
    ColoreTesto(L("Label35"), clBlue);
    if (!r->ScorrimentoVerificato(fsScorrimentoRichiesto)) ColoreTesto(L("Label35"), clRed);
    L("Label35")->setText(R(r->FsScorrimento()));
    L("Label59")->setText("( Fs = " + R(fsScorrimentoRichiesto) + " )");
    if (s == 0)
        for (const char* n : {"Label33", "Label66", "Label41", "Label34"}) L(n)->setText(L(n)->text() + perMetro);
    L("Label36")->setText("Termine coesivo            = " + ValU(r->termineCoesione, PRESS1, 2));
    L("Label37")->setText("Termine sovraccarico    = " + ValU(r->termineSovraccarico, PRESS1, 2));
    L("Label38")->setText("Termine peso di volume = " + ValU(r->terminePeso, PRESS1, 2));
    L("Label43")->setText("Bp = " + ValU(r->B1, LUNG1, 2));
    L("Label44")->setText("Lp = " + ValU(r->L1, LUNG1, 2));
    L("Label45")->setText("Ap = " + ValU(r->A1, AREA1, 2));
    // Shape 1 is rectangular, 2 circular, and any other value falls back to the strip wording.
    L("Label40")->setText(QString("forma = ") + (s == 1 ? "rettangolare" : s == 2 ? "circolare" : "nastriforme"));
}

void TfrmRisPortSup::DopoFondazione() {
    panelfond->setText(NomeFondazione(p_, Fondazione()));
    // A new foundation always restarts from the first combination, and the combination arrows are
    // re-enabled from the count.
    combinazione = 0;
    AbilitaScorrimento(sbcombprec, sbcombsucc, NumeroCombinazioni(p_));
    DopoCombinazione();
}

void TfrmRisPortSup::DopoCombinazione() {
    // The panel shows the combination one-based: index 0 reads "comb n° 1".
    panelcomb->setText("comb n° " + QString::number(combinazione + 1));
    SetRisultati();
    // The title follows SetRisultati so it shows the same combination type as the values.
    SetTitolo();
}

void TfrmRisPortSup::sbfondprecClick() {
    // Changes the project-wide selected foundation, not only this window's state.
    p_.fondazioneSelezionata = Precedente(Fondazione(), NumeroFondazioni(p_));
    DopoFondazione();
}

void TfrmRisPortSup::sbfondsuccClick() {
    p_.fondazioneSelezionata = Successiva(Fondazione(), NumeroFondazioni(p_));
    DopoFondazione();
}

void TfrmRisPortSup::sbcombprecClick() {
    combinazione = Precedente(combinazione, NumeroCombinazioni(p_));
    DopoCombinazione();
}

void TfrmRisPortSup::sbcombsuccClick() {
    combinazione = Successiva(combinazione, NumeroCombinazioni(p_));
    DopoCombinazione();
}
