/*
 * Displays the settlement results of a shallow foundation or embankment, one tab per settlement
 * method, for a chosen foundation and calculation combination. The constructor builds the tabs,
 * whose value labels are looked up later by object name, and five read-only grids. Grid cells are
 * pulled through OnCellLoaded from Risultati(p_, combinazione) for Fondazione(). The scroll
 * buttons change the foundation or combination and end in SetRisultati, which rewrites the labels,
 * the grid row counts, the total W and the differential window. The toggle sbCedDiff creates and
 * closes the single TfrmCedDiff, tracked through the shared frmCedDiff pointer.
 */
#include "results/RisCedSup.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <tuple>

#include "controls/PanelColor.h"
#include "model/Project.h"
#include "platform/ActiveWindow.h"
#include "platform/Shell.h"
#include "results/CedDiff.h"
#include "results/RisultatiSupComuni.h"

using namespace risultati_sup;

TfrmRisCedSup* frmRisCedSup = nullptr;

namespace {

const char* const TitoliPagine[] = {"Edometrico (modulo)", "Edometrico (curva)", "Elastico",
                                    "Skempton",            "Schertmann",         "Burland e Burbidge"};

// A height of zero leaves the panel free to grow, as on the Burland page.
QWidget* Pannello(TColor sfondo, int altezza) {
    auto* w = new TPanelColor;
    w->SetColor(sfondo);
    if (altezza > 0) w->setFixedHeight(altezza);
    return w;
}

// Rows of "caption value" pairs, left to right; a caption may carry a
// subscript ("W<sub>i</sub> =").
struct Riga {
    QGridLayout* g;
    int riga = 0, col = 0;
    explicit Riga(QWidget* w) : g(new QGridLayout(w)) {
        g->setContentsMargins(6, 2, 6, 2);
        g->setVerticalSpacing(1);
    }
    // Each pair takes two grid columns, the caption right-aligned and then the value. The value
    // label is named so SetRisultati can find it through Etichetta.
    QLabel* Add(const QString& caption, const char* nome, bool grassetto = false) {
        auto* c = new QLabel(caption);
        c->setTextFormat(Qt::RichText);
        g->addWidget(c, riga, col++, Qt::AlignRight);
        auto* v = new QLabel;
        v->setObjectName(nome);
        v->setMinimumWidth(70);
        if (grassetto) {
            QFont f = v->font();
            f.setBold(true);
            v->setFont(f);
        }
        g->addWidget(v, riga, col++);
        return v;
    }
    void A_capo() {
        ++riga;
        col = 0;
    }
};

struct ColonnaGriglia {
    const char* header;
    int tipo, unita, decimali, larghezza;
};

// Columns are numbered from 1 in list order. Column 1 and column centrata are centred, and the
// rest are right-aligned. With the default centrata = 1 only the first column is centred; the
// oedometric-curve grid passes 7 to centre its "ramo" column.
void Griglia(QzGrid* g, std::initializer_list<ColonnaGriglia> colonne, const cCarFont& testata,
             const cCarFont& celle, int centrata = 1) {
    int n = 1;
    for (const ColonnaGriglia& c : colonne) {
        g->SetVarCol(n, c.tipo, c.unita, c.decimali, 0.0, 100.0);
        g->SetColHeader(n, c.header, taCenter);
        g->SetWidthCol(n, c.larghezza);
        g->SetColTextAlign(n, n == 1 || n == centrata ? taCenter : taRight);
        ++n;
    }
    g->SetHeaderFont(testata, -1);
    g->SetTxtFont(celle, -1);
    g->SetReadOnly(true);
}

// Builds a rich-text caption with a subscript: sub("W", "i") gives "W<sub>i</sub> =".
QString sub(const char* s, const char* p) {
    return QString::fromUtf8(s) + "<sub>" + QString::fromUtf8(p) + "</sub> =";
}

}  // namespace

TfrmRisCedSup::TfrmRisCedSup(QWidget* owner, Progetto& p)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      p_(p) {
    // frmRisCedSup points to this window from here until closeEvent or the destructor clears it.
    PreparaFinestra(this, "frmRisCedSup");
    frmRisCedSup = this;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    v->addWidget(PageControl1, 1);

    // Methods 0 to 3: the strips of the first vertical.
    struct Strisce {
        int metodo;
        const char* hcompr;
        const char* nstrati;
        const char* nstrisce;
        QzGrid** grid;
        const char* nomeGrid;
    };
    // Each entry names the three summary labels and the grid of one strip tab. Tabs are added in
    // method order, so the tab index equals the method index; setTabVisible and setCurrentIndex
    // rely on this.
    const Strisce tab[] = {{0, "Label58", "Label60", "Label62", &QzGrid2, "QzGrid2"},
                           {1, "Label96", "Label98", "Label100", &QzGrid5, "QzGrid5"},
                           {2, "Label67", "Label69", "Label71", &QzGrid3, "QzGrid3"},
                           {3, "Label91", "Label93", "Label95", &QzGrid4, "QzGrid4"}};
    for (const Strisce& t : tab) {
        auto* pagina = new QWidget;
        auto* pv = new QVBoxLayout(pagina);
        pv->setContentsMargins(0, 0, 0, 0);
        pv->setSpacing(0);
        // A strip tab has a fixed-height summary panel above the grid and a settlement panel below
        // it; only the grid stretches.
        QWidget* alto = Pannello(16056294, 34);
        Riga ra(alto);
        ra.Add("Hcompr =", t.hcompr);
        ra.Add("Nstrati =", t.nstrati);
        ra.Add("Nstrisce =", t.nstrisce);
        pv->addWidget(alto);
        *t.grid = new QzGrid(pagina);
        (*t.grid)->setObjectName(t.nomeGrid);
        pv->addWidget(*t.grid, 1);
        QWidget* basso = Pannello(14150399, 34);
        Riga rb(basso);
        // The bottom panel holds the method's settlement labels: one for each oedometric method,
        // two for the elastic method and three for Skempton.
        switch (t.metodo) {
        case 0: rb.Add(sub("W", "i"), "Label54", true); break;
        case 1: rb.Add(sub("W", "i"), "Label107", true); break;
        case 2:
            rb.Add(sub("W", "imp"), "Label74", true);
            rb.Add(sub("W", "i"), "Label64", true);
            break;
        default:
            rb.Add(sub("W", "i"), "Label63", true);
            rb.Add(sub("W", "c"), "Label115", true);
            rb.Add(sub("W", "f"), "Label118", true);
            break;
        }
        pv->addWidget(basso);
        PageControl1->addTab(pagina, TitoliPagine[t.metodo]);
    }
    {
        // Tab 4, the Schmertmann page, shows three rows of constants above its grid.
        auto* pagina = new QWidget;
        auto* pv = new QVBoxLayout(pagina);
        pv->setContentsMargins(0, 0, 0, 0);
        pv->setSpacing(0);
        // Three rows of constants need a taller panel than the strip tabs' 34.
        QWidget* alto = Pannello(16056294, 74);
        Riga r(alto);
        r.Add("B =", "Label76");
        r.Add("L =", "Label78");
        r.Add("q = ", "Label80");
        r.A_capo();
        r.Add(sub("\xCF\x83", "v0"), "Label3");
        r.Add(sub("q", "p"), "Label4");
        r.Add(sub("\xCF\x83", "vi"), "Label5");
        r.Add("H =", "Label82");
        r.Add("Zmax =", "Label103");
        r.A_capo();
        r.Add("t =", "Label56");
        r.Add(sub("C", "1"), "Label7");
        r.Add(sub("C", "2"), "Label8");
        r.Add(QString::fromUtf8("\u03BE ="), "Label6");
        pv->addWidget(alto);
        QzGrid1 = new QzGrid(pagina);
        QzGrid1->setObjectName("QzGrid1");
        pv->addWidget(QzGrid1, 1);
        QWidget* basso = Pannello(14150399, 34);
        Riga rb(basso);
        rb.Add(sub("W", "i"), "Label1", true);
        rb.Add(sub("W", "f"), "Label2", true);
        pv->addWidget(basso);
        PageControl1->addTab(pagina, TitoliPagine[4]);
    }
    {
        // Tab 5, the Burland page, holds only labels and no grid.
        auto* pagina = new QWidget;
        auto* pv = new QVBoxLayout(pagina);
        pv->setContentsMargins(0, 0, 0, 0);
        QWidget* pan = Pannello(16056294, 0);
        Riga r(pan);
        r.Add(sub("W", "i"), "Label13", true);
        r.Add(sub("W", "f"), "Label14", true);
        r.A_capo();
        r.Add("B =", "Label84");
        r.Add("L =", "Label86");
        r.A_capo();
        r.Add(sub("\xCF\x83", "v0"), "Label15");
        r.Add(sub("q", "p"), "Label16");
        r.A_capo();
        r.Add(sub("N", "AV"), "Label34");
        r.Add(sub("I", "C"), "Label37");
        r.A_capo();
        r.Add(sub("z", "i"), "Label17");
        r.Add(sub("z", "min"), "Label48");
        r.Add(sub("z", "max"), "Label51");
        r.A_capo();
        r.Add("t =", "Label39");
        r.Add("R =", "Label42");
        r.Add(sub("R", "3"), "Label45");
        r.A_capo();
        r.Add(sub("f", "H"), "Label18");
        r.Add(sub("f", "s"), "Label19");
        r.Add(sub("f", "t"), "Label20");
        // An empty stretching row below the last one keeps the label rows packed at the top.
        r.g->setRowStretch(r.riga + 1, 1);
        pv->addWidget(pan, 1);
        PageControl1->addTab(pagina, TitoliPagine[5]);
    }

    // The total.
    {
        // Panel13 shows the total W, which SetRisultati writes into Label110.
        QWidget* p13 = Pannello(16772328, 30);
        p13->setObjectName("Panel13");
        p13->setToolTip("Cedimento totale");
        auto* h = new QHBoxLayout(p13);
        h->setContentsMargins(8, 2, 8, 2);
        auto* w = new QLabel("W  =", p13);
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
        h->addWidget(w);
        Label110 = new QLabel(p13);
        Label110->setObjectName("Label110");
        Label110->setFont(f);
        h->addWidget(Label110);
        h->addStretch(1);
        v->addWidget(p13);
    }
    // Navigation, toggle and buttons.
    {
        auto* p10 = new QFrame(this);
        p10->setFixedHeight(61);
        auto* g = new QGridLayout(p10);
        g->setContentsMargins(4, 2, 4, 2);
        QFrame* fond = PannelloScorrimento(p10, panelfond, sbfondprec, sbfondsucc, "fond", clMaroon, 312, 28, 1, 24);
        QFrame* comb = PannelloScorrimento(p10, panelcomb, sbcombprec, sbcombsucc, "comb", clNavy, 180, 28, 1, 24);
        g->addWidget(fond, 0, 0);
        g->addWidget(comb, 0, 1);
        sbCedDiff = new QPushButton("Cedimenti differenziali >>", p10);
        sbCedDiff->setObjectName("sbCedDiff");
        // The button is checkable; its checked state follows whether the differential window is
        // open.
        sbCedDiff->setCheckable(true);
        sbCedDiff->setMinimumSize(160, 25);
        QFont f = sbCedDiff->font();
        f.setBold(true);
        sbCedDiff->setFont(f);
        g->addWidget(sbCedDiff, 1, 0, Qt::AlignLeft);
        auto* bottoni = new QHBoxLayout;
        bottoni->addStretch(1);
        btChiudi = new QPushButton("Chiudi", p10);
        btHelp = new QPushButton("Help", p10);
        bottoni->addWidget(btChiudi);
        bottoni->addWidget(btHelp);
        g->addLayout(bottoni, 1, 1);
        v->addWidget(p10);
    }
    connect(sbfondprec, &QPushButton::clicked, this, [this] { sbfondprecClick(); });
    connect(sbfondsucc, &QPushButton::clicked, this, [this] { sbfondsuccClick(); });
    connect(sbcombprec, &QPushButton::clicked, this, [this] { sbcombprecClick(); });
    connect(sbcombsucc, &QPushButton::clicked, this, [this] { sbcombsuccClick(); });
    // toggled also fires on a programmatic setChecked. That is why sbCedDiffClick and the
    // destroyed handler block signals before changing the state themselves.
    connect(sbCedDiff, &QPushButton::toggled, this, [this] { sbCedDiffClick(); });
    connect(btChiudi, &QPushButton::clicked, this, [this] { close(); });
    connect(btHelp, &QPushButton::clicked, this, [] { ShowContextHelp(51); });

    // The steps of construction.
    sbCedDiff->setEnabled(NumeroFondazioni(p_) > 1);
    // metodiUsati is read by Usato, which decides which of the six tabs are shown.
    metodiUsati = MetodiCedimentoUsati(p_.opzCedimenti, p_.strati);
    for (int i = 0; i < 6; ++i) PageControl1->setTabVisible(i, Usato(i));
    combinazione = 0;
    SetTitolo();
    // The window always opens on the first foundation and combination 0.
    p_.fondazioneSelezionata = 0;
    fondazione_ = 0;
    panelfond->setText(NomeFondazione(p_, 0));
    panelcomb->setText("Comb. n° 1");
    AbilitaScorrimento(sbcombprec, sbcombsucc, NumeroCombinazioni(p_));
    AbilitaScorrimento(sbfondprec, sbfondsucc, NumeroFondazioni(p_));
    // Every grid gets its columns: a tab that is not shown is never asked
    // for a cell.
    SetGrigliaEdometrico();
    SetGrigliaEdoCurva();
    SetGrigliaElastico();
    SetGrigliaSkempton();
    SetGrigliaSchmertmann();
    resize(552, 379);
    SetRisultati();
    // In embankment mode, the foundation navigation and the differential toggle are hidden.
    if (p_.datiProgetto.modoFondazione == MODO_RILEVATO) {
        sbCedDiff->hide();
        sbfondprec->hide();
        sbfondsucc->hide();
    }
}

TfrmRisCedSup::~TfrmRisCedSup() {
    // The pointer is cleared only if it still points here, so a newer window keeps its
    // registration.
    if (frmRisCedSup == this) frmRisCedSup = nullptr;
}

bool TfrmRisCedSup::Usato(int m) const {
    // A null entry or a zero count does not mark the method as used.
    const int* c = metodiUsati.Get(m);
    if (c && *c != 0) return true;
    // Methods set per stratum with the project's method on Schmertmann or
    // Burland: the analysis kept the records of that method, so its tab shows.
    if (m != p_.opzCedimenti.metodo || (m != CEDIMENTO_SCHMERTMANN && m != CEDIMENTO_BURLAND)) return false;
    // Only the records of combination 0 are checked, whatever combination is shown.
    const RISULTATI_SUP* r = Risultati(p_, 0);
    return r && (m == CEDIMENTO_SCHMERTMANN ? !r->schmertmann.empty() : !r->burland.empty());
}

QLabel* TfrmRisCedSup::Etichetta(const QString& nome) const { return findChild<QLabel*>(nome); }

// The index is validated through FondazioneValida against fondazione_, which SetRisultati updates
// with every result.
int TfrmRisCedSup::Fondazione() const { return FondazioneValida(p_, fondazione_); }

void TfrmRisCedSup::SetTitolo() {
    setWindowTitle("Risultati cedimento - " + QString::fromStdString(NomeTipo(p_, combinazione)));
}

void TfrmRisCedSup::SetGrigliaEdometrico() {
    Griglia(QzGrid2,
            {{"n°", TINT, UDIM, 2, 40},
             {"z ", TDOUBLE, LUNG1, 2, 65},
             {"DH ", TDOUBLE, LUNG2, 2, 75},
             {"Dsv ", TDOUBLE, PRESS1, 3, 95},
             {"Eed ", TDOUBLE, PRESS1, 3, 95},
             {"Dw ", TDOUBLE, LUNG2, 3, 80}},
            fontTestata, fontCelle);
    // All four strip grids share CellaStriscia, told apart by the method number.
    QzGrid2->OnCellLoaded = [this](QzGrid* g, int c, int r, QVariant& v) { CellaStriscia(g, 0, c, r, v); };
}

void TfrmRisCedSup::SetGrigliaEdoCurva() {
    Griglia(QzGrid5,
            {{"n°", TINT, UDIM, 2, 25},
             {"z ", TDOUBLE, LUNG1, 2, 45},
             {"DH ", TDOUBLE, LUNG2, 2, 50},
             {"spv0 ", TDOUBLE, PRESS1, 3, 80},
             {"OCR", TDOUBLE, UDIM, 2, 35},
             {"sp ", TDOUBLE, PRESS1, 3, 75},
             {"ramo ", TINT, UDIM, 0, 34},
             {"Dsv ", TDOUBLE, PRESS1, 3, 78},
             {"Dw ", TDOUBLE, LUNG2, 3, 55}},
            fontTestata, fontCelle, 7);
    QzGrid5->OnCellLoaded = [this](QzGrid* g, int c, int r, QVariant& v) { CellaStriscia(g, 1, c, r, v); };
}

void TfrmRisCedSup::SetGrigliaElastico() {
    Griglia(QzGrid3,
            {{"n°", TINT, UDIM, 2, 40},
             {"z ", TDOUBLE, LUNG1, 2, 65},
             {"DH ", TDOUBLE, LUNG2, 2, 75},
             {"Dsv ", TDOUBLE, PRESS1, 3, 95},
             {"E ", TDOUBLE, PRESS1, 3, 95},
             {"Dw ", TDOUBLE, LUNG2, 3, 80}},
            fontTestata, fontCelle);
    QzGrid3->OnCellLoaded = [this](QzGrid* g, int c, int r, QVariant& v) { CellaStriscia(g, 2, c, r, v); };
}

void TfrmRisCedSup::SetGrigliaSkempton() {
    Griglia(QzGrid4,
            {{"n°", TINT, UDIM, 2, 25},
             {"z ", TDOUBLE, LUNG1, 2, 40},
             {"DH ", TDOUBLE, LUNG2, 2, 45},
             {"Dsv ", TDOUBLE, PRESS1, 3, 60},
             {"Dso ", TDOUBLE, PRESS1, 3, 60},
             {"Eed ", TDOUBLE, PRESS1, 2, 60},
             {"Eu ", TDOUBLE, PRESS1, 2, 60},
             {"A ", TDOUBLE, UDIM, 2, 40},
             {"wi ", TDOUBLE, LUNG2, 2, 40},
             {"wc ", TDOUBLE, LUNG2, 2, 40},
             {"wf ", TDOUBLE, LUNG2, 2, 40}},
            fontTestata, fontCelle);
    QzGrid4->OnCellLoaded = [this](QzGrid* g, int c, int r, QVariant& v) { CellaStriscia(g, 3, c, r, v); };
}

void TfrmRisCedSup::SetGrigliaSchmertmann() {
    Griglia(QzGrid1,
            {{"n°", TINT, UDIM, 2, 25},
             {"Dz ", TDOUBLE, LUNG1, 2, 75},
             {"qc ", TDOUBLE, PRESS1, 2, 75},
             {"z ", TDOUBLE, LUNG1, 2, 60},
             {"Iz ", TDOUBLE, UDIM, 4, 60},
             {"E ", TDOUBLE, PRESS1, 2, 70},
             {"w ", TDOUBLE, LUNG2, 3, 60}},
            fontTestata, fontCelle);
    QzGrid1->OnCellLoaded = [this](QzGrid*, int c, int r, QVariant& v) {
        const RISULTATI_SUP* R = Risultati(p_, combinazione);
        const size_t f = static_cast<size_t>(Fondazione());
        // Rows and columns are 1-based. With no record for the foundation, or a cell outside
        // columns 1 to 7, the value is left empty.
        if (!R || f >= R->schmertmann.size() || r < 1 || c < 1 || c > 7) return;
        if (c == 1) {
            v = r;
            return;
        }
        const RISCED_SCHMERTMANN& s = R->schmertmann[f];
        if (c == 2) {
            double dz = 0;
            if (s.DeltaZ(r - 1, p_.cpt, dz)) v = dz;
            return;
        }
        // Columns qc, z, Iz, E, w: the arrays qc, z, E, Iz, w.
        static constexpr int Array[] = {0, 1, 2, 4, 3, 5};
        const std::vector<double>& a = s.colonne[static_cast<size_t>(Array[c - 2])];
        // Rows beyond the array's length stay blank.
        if (static_cast<size_t>(r - 1) < a.size()) v = a[static_cast<size_t>(r - 1)];
    };
}

void TfrmRisCedSup::CellaStriscia(QzGrid* g, int metodo, int c, int r, QVariant& v) {
    const RISULTATI_SUP* R = Risultati(p_, combinazione);
    const int f = Fondazione();
    const RISCED_BASE* b = (R && f < static_cast<int>(R->base.size())) ? &R->base[static_cast<size_t>(f)] : nullptr;
    const size_t j = static_cast<size_t>(r - 1);
    // Only vertical 0 of the foundation's base record is listed; rows past its strip count stay
    // blank.
    if (!b || r < 1 || r > b->Strisce(0)) return;
    // The strip's stratum gives the soil, whose parameters fill the soil columns and whose colour
    // marks the row number.
    const int k = b->strato[0][j];
    const STRATO* st = p_.strati.Get(k);
    const TERRENOBASE* t = st ? st->Terreno(p_.terreni) : nullptr;
    if (c == 1) {
        // The mask keeps the low 24 bits of the soil colour; with no soil the cell is white.
        colore_ = t ? t->colore & 0xFFFFFF : clWhite;
        g->SetDataCol(1, r, v, &colore_);
        return;
    }
    // Reads row j of vertical 0 from a per-method array, or returns an empty value when the
    // vertical or the row is missing.
    auto riga = [&](const RigheVerticali& rv) -> QVariant {
        if (rv.righe.empty() || j >= rv.righe[0].size()) return QVariant();
        return rv.righe[0][j];
    };
    const size_t fi = static_cast<size_t>(f);
    switch (c) {
    // Columns 2 and 3, z and DH, are shared by all four methods.
    case 2: v = b->z[0][j]; return;
    case 3: v = b->DH[0][j]; return;
    default: break;
    }
    switch (metodo) {
    case 0:
        // Oedometric modulus method: Dsv comes from the base record, Eed from the soil and Dw from
        // the method record.
        if (c == 4) v = b->Dsv[0][j];
        else if (c == 5 && t) v = t->Ed;
        else if (c == 6 && fi < R->edometrico.size()) v = riga(R->edometrico[fi].Dw);
        break;
    case 1:
        // Without an oedometric-curve record, every method-specific column stays blank, including
        // Dsv.
        if (fi >= R->edocurva.size()) break;
        if (c == 4) v = riga(R->edocurva[fi].spv0);
        else if (c == 5 && t) v = t->OCR;
        else if (c == 6) v = riga(R->edocurva[fi].sp);
        else if (c == 7) {
            const auto& ramo = R->edocurva[fi].ramo;
            if (!ramo.empty() && j < ramo[0].size()) v = ramo[0][j];
        } else if (c == 8) v = b->Dsv[0][j];
        else if (c == 9) v = riga(R->edocurva[fi].Dw);
        break;
    case 2:
        // The elastic method follows the oedometric layout, except that the modulus column shows
        // the soil's E.
        if (c == 4) v = b->Dsv[0][j];
        else if (c == 5 && t) v = t->E;
        else if (c == 6 && fi < R->elastico.size()) v = riga(R->elastico[fi].Dw);
        break;
    default: {
        if (c == 4) {
            v = b->Dsv[0][j];
            break;
        }
        // Columns Eed, Eu and A come from the soil, not from the results.
        if (c == 6 || c == 7 || c == 8) {
            if (t) v = c == 6 ? t->Ed : c == 7 ? t->Eu : t->A;
            break;
        }
        if (fi >= R->skempton.size()) break;
        const auto& s = R->skempton[fi].valori;
        // Dso is values[2]. wi, wc and wf (c = 9 to 11) are values[c - 6]; for example, c = 10
        // reads values[4].
        if (c == 5) v = riga(s[2]);
        else if (c >= 9 && c <= 11) v = riga(s[static_cast<size_t>(c - 6)]);
        break;
    }
    }
}

void TfrmRisCedSup::SetRisultati() {
    const int f = Fondazione();
    // The validated index is stored so that later Fondazione() calls pass it to FondazioneValida.
    fondazione_ = f;
    const size_t fi = static_cast<size_t>(f);
    const RISULTATI_SUP* R = Risultati(p_, combinazione);
    auto L = [this](const char* n) { return Etichetta(n); };
    // baseCorrente holds the record shown for this foundation and combination, or null when there
    // is none.
    baseCorrente = (R && fi < R->base.size()) ? &R->base[fi] : nullptr;
    const RISCED_BASE* b = baseCorrente;
    double W = 0;
    // The summary of a strip tab: Hcompr, strata, strips; the grid's rows.
    auto testa = [&](const char* h, const char* ns, const char* nst, QzGrid* g) {
        // nv > 0 means the record has at least one vertical; only then are hCompr, nStrati and
        // Strisce read at index 0.
        if (b && b->nv > 0) {
            L(h)->setText(ValU(b->hCompr[0], LUNG1, 2));
            L(ns)->setText(QString::number(b->nStrati[0]));
            L(nst)->setText(QString::number(b->Strisce(0)));
        } else {
            for (const char* n : {h, ns, nst}) L(n)->setText("---");
        }
        // The row count is the strip count of vertical 0, or zero with no record. The grid then
        // returns to its first row and reloads.
        g->SetDataRowCount(b ? b->Strisce(0) : 0);
        g->SetCurrentDataRow(1);
        g->RefreshData();
    };
    // Without a base record that has verticals, every value below shows "---".
    const bool conBase = b && b->nv > 0;
    if (Usato(0)) {
        const bool c = conBase && fi < R->edometrico.size();
        const double w0 = c ? R->edometrico[fi].CedimentoVerticale(0) : 0;
        // W adds up the settlement of each used method among the first four; Skempton contributes
        // only its initial wi.
        W += w0;
        L("Label54")->setText(c ? ValU(w0, LUNG2, 3) : "---");
        testa("Label58", "Label60", "Label62", QzGrid2);
        // Each used tab is made current in turn, so the tab of the last used method ends up in
        // front.
        PageControl1->setCurrentIndex(0);
    }
    if (Usato(1)) {
        const bool c = conBase && fi < R->edocurva.size();
        const double w1 = c ? R->edocurva[fi].CedimentoVerticale(0) : 0;
        W += w1;
        L("Label107")->setText(c ? ValU(w1, LUNG2, 3) : "---");
        testa("Label96", "Label98", "Label100", QzGrid5);
        PageControl1->setCurrentIndex(1);
    }
    if (Usato(2)) {
        const bool c = conBase && fi < R->elastico.size();
        double imp = 0;
        const double wi = c ? R->elastico[fi].CedimentoVerticale(imp, 0) : 0;
        W += wi;
        L("Label64")->setText(c ? ValU(wi, LUNG2, 3) : "---");
        // Under undrained conditions, Label74 shows "--" instead of the computed imp.
        if (p_.condizioneAnalisi.condizione == CONDIZIONEANALISI::NON_DRENATE) L("Label74")->setText("--");
        else L("Label74")->setText(c ? ValU(imp, LUNG2, 2) : "---");
        testa("Label67", "Label69", "Label71", QzGrid3);
        PageControl1->setCurrentIndex(2);
    }
    if (Usato(3)) {
        const bool c = conBase && fi < R->skempton.size();
        double wi = 0, wc = 0;
        // CedimentoVerticale returns wf and fills wi and wc through its arguments.
        const double wf = c ? R->skempton[fi].CedimentoVerticale(wi, wc, 0) : 0;
        W += wi;
        L("Label63")->setText(c ? ValU(wi, LUNG2, 3) : "---");
        L("Label115")->setText(c ? ValU(wc, LUNG2, 2) : "---");
        L("Label118")->setText(c ? ValU(wf, LUNG2, 2) : "---");
        testa("Label91", "Label93", "Label95", QzGrid4);
        PageControl1->setCurrentIndex(3);
    }
    // This page is filled only when the project's method is Schmertmann, whatever Usato reports.
    if (p_.opzCedimenti.metodo == CEDIMENTO_SCHMERTMANN) {
        const bool c = R && fi < R->schmertmann.size();
        const RISCED_SCHMERTMANN* s = c ? &R->schmertmann[fi] : nullptr;
        using K = RISCED_SCHMERTMANN;
        // A constant the record does not hold (one read from a data file)
        // shows "--", never a 0 it does not have.
        auto testo = [&](K::IndiceCostante k, TipoUnita u, int d, bool unita) -> QString {
            double x = 0;
            if (!s) return "---";
            if (!s->Costante(k, x)) return "--";
            return unita ? ValU(x, u, d) : Val(x, u, d);
        };
        const std::tuple<const char*, K::IndiceCostante, TipoUnita, int> valori[] = {
            {"Label3", K::SIGMAV0, PRESS1, 2}, {"Label4", K::QNETTA, PRESS1, 2}, {"Label5", K::SIGMAVI, PRESS1, 2},
            {"Label76", K::B, LUNG1, 2},       {"Label78", K::L, LUNG1, 2},      {"Label80", K::Q, PRESS1, 2},
            {"Label82", K::H, LUNG1, 2}};
        for (const auto& [n, k, u, d] : valori) L(n)->setText(testo(k, u, d, true));
        // The settlements: the constants, or the sum of the stored rows.
        L("Label1")->setText(s ? ValU(s->CedimentoIniziale(), LUNG2, 3) : "---");
        L("Label2")->setText(s ? ValU(s->CedimentoFinale(), LUNG2, 2) : "---");
        L("Label6")->setText(testo(K::XI, UDIM, 2, false));
        // The time: the record's, or the project's option the analysis ran with.
        double anni = p_.opzCedimenti.tempoSchmertmann, t = 0;
        if (s && s->Costante(K::TEMPO, t)) anni = t;
        L("Label56")->setText(s ? Val(anni, UDIM, 0) + " anni" : "---");
        L("Label7")->setText(testo(K::C1, UDIM, 2, false));
        L("Label8")->setText(testo(K::C2, UDIM, 2, false));
        double zmax = 0;
        const bool conH = s && s->Costante(K::H, zmax);
        // When the maximum-depth option is not set, zmax is the larger of H and D + h. For
        // example, H = 6, D = 1.5 and h = 5 give 6.5.
        if (conH && p_.opzCedimenti.profonditaMassima == 0) {
            double D = 0;
            // In shallow-foundation mode D comes from the foundation; otherwise it comes from the
            // embankment's pianoPosa.
            if (p_.datiProgetto.modoFondazione == MODO_SUPERFICIALI) {
                if (fi < p_.fondazioni.size()) D = p_.fondazioni[fi].D;
            } else {
                D = p_.rilevato.pianoPosa;
            }
            zmax = std::max(zmax, D + p_.opzCedimenti.h);
        }
        // Label103 shows "---" with no record and "--" when the record has no H.
        L("Label103")->setText(!s ? "---" : conH ? ValU(zmax, LUNG1, 2) : "--");
        // The grid has one row per entry of p_.cpt when the record exists.
        QzGrid1->SetDataRowCount(c ? p_.cpt.Count() : 0);
        QzGrid1->RefreshData();
        // W is replaced here, discarding the sum built from the strip methods. The Burland block
        // below does the same with its Wi.
        W = s ? s->CedimentoIniziale() : 0;
        PageControl1->setCurrentIndex(4);
    }
    if (p_.opzCedimenti.metodo == CEDIMENTO_BURLAND) {
        const bool c = R && fi < R->burland.size();
        // A missing record is replaced by a default one, but every label then shows "---" instead
        // of its values.
        const RISCED_BURLAND bb = c ? R->burland[fi] : RISCED_BURLAND{};
        const std::tuple<const char*, double, TipoUnita, int> valori[] = {
            {"Label13", bb.Wi, LUNG2, 2},   {"Label14", bb.Wf, LUNG2, 2},   {"Label15", bb.sigmaIniziale, PRESS1, 2},
            {"Label16", bb.qp, PRESS1, 2},  {"Label17", bb.zi, LUNG1, 2},   {"Label48", bb.zmin, LUNG1, 2},
            {"Label51", bb.zmax, LUNG1, 2}, {"Label84", bb.B, LUNG1, 2},    {"Label86", bb.L, LUNG1, 2}};
        // Lengths and pressures are shown with units; the dimensionless numbers below are shown
        // without.
        for (const auto& [n, x, u, d] : valori) L(n)->setText(c ? ValU(x, u, d) : "---");
        const std::tuple<const char*, double, int> numeri[] = {{"Label34", bb.Nav, 2}, {"Label37", bb.Ic, 4},
                                                               {"Label42", bb.R, 2},   {"Label45", bb.R3, 2},
                                                               {"Label18", bb.fH, 2},  {"Label19", bb.fs, 2},
                                                               {"Label20", bb.ft, 2}};
        for (const auto& [n, x, d] : numeri) L(n)->setText(c ? Val(x, UDIM, d) : "---");
        L("Label39")->setText(c ? Val(bb.anni, UDIM, 2) + " anni" : "---");
        W = bb.Wi;
        PageControl1->setCurrentIndex(5);
    }
    Label110->setText(ValU(W, LUNG2, 3));
    // An open differential window follows the combination shown here.
    if (frmCedDiff) frmCedDiff->SetCombinazione(combinazione);
}

void TfrmRisCedSup::DopoFondazione() {
    panelfond->setText(NomeFondazione(p_, Fondazione()));
    // Choosing a new foundation restarts at combination 0.
    combinazione = 0;
    AbilitaScorrimento(sbcombprec, sbcombsucc, NumeroCombinazioni(p_));
    DopoCombinazione();
}

void TfrmRisCedSup::DopoCombinazione() {
    // Combinations count from 0 internally and from 1 on the panel.
    panelcomb->setText("Comb. n° " + QString::number(combinazione + 1));
    SetRisultati();
    setWindowTitle("Risultati cedimenti ** " + QString::fromStdString(NomeTipo(p_, combinazione)));
}

void TfrmRisCedSup::sbfondprecClick() {
    // The new index is written to the project's selection before DopoFondazione refreshes the
    // window.
    p_.fondazioneSelezionata = Precedente(Fondazione(), NumeroFondazioni(p_));
    DopoFondazione();
}

void TfrmRisCedSup::sbfondsuccClick() {
    p_.fondazioneSelezionata = Successiva(Fondazione(), NumeroFondazioni(p_));
    DopoFondazione();
}

void TfrmRisCedSup::sbcombprecClick() {
    combinazione = Precedente(combinazione, NumeroCombinazioni(p_));
    DopoCombinazione();
}

void TfrmRisCedSup::sbcombsuccClick() {
    combinazione = Successiva(combinazione, NumeroCombinazioni(p_));
    DopoCombinazione();
}

void TfrmRisCedSup::sbCedDiffClick() {
    // Called through toggled with the new state: an unchecked toggle means close, a checked one
    // means open.
    if (!sbCedDiff->isChecked()) {
        // Open but out of sight (minimised): the click brings it back and
        // the toggle stays down with it.
        if (frmCedDiff && frmCedDiff->isMinimized()) {
            // Signals are blocked so that re-checking the button does not re-enter this handler.
            const QSignalBlocker fermo(sbCedDiff);
            sbCedDiff->setChecked(true);
            PortaAvanti(frmCedDiff);
            return;
        }
        if (frmCedDiff) {
            // The position is kept so the next opening puts the window where the user left it.
            posCedDiff = frmCedDiff->pos();
            // This close is not spontaneous, so TfrmCedDiff accepts it and clears frmCedDiff.
            frmCedDiff->close();
        }
        sbCedDiff->setText("Cedimenti differenziali >>");
        return;
    }
    if (!frmCedDiff) {
        // The first opening places the window just below this one.
        const QPoint pos = posCedDiff ? *posCedDiff : PosizioneSotto(this);
        auto* w = new TfrmCedDiff(this, p_, pos.x(), pos.y(), combinazione);
        // However it goes away, the toggle goes up with it (unless the
        // toggle has opened another one meanwhile).
        QPushButton* toggle = sbCedDiff;
        // The toggle is the connection's context, so the handler is dropped if the toggle is
        // destroyed first.
        connect(w, &QObject::destroyed, toggle, [toggle] {
            // If the toggle is already up, or a replacement window is already registered, the
            // button is left alone.
            if (!toggle->isChecked() || frmCedDiff) return;
            const QSignalBlocker fermo(toggle);
            toggle->setChecked(false);
            toggle->setText("Cedimenti differenziali >>");
        });
        w->show();
    } else {
        // If the window is already open, it is brought to the front rather than duplicated.
        PortaAvanti(frmCedDiff);
    }
    // The arrow in the text flips to show that the window is open.
    sbCedDiff->setText("Cedimenti differenziali <<");
}

void TfrmRisCedSup::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Restoring this window also restores a minimised differential window.
    if (e->type() == QEvent::WindowStateChange && !isMinimized() && frmCedDiff && frmCedDiff->isMinimized())
        frmCedDiff->setWindowState(frmCedDiff->windowState() & ~Qt::WindowMinimized);
}

void TfrmRisCedSup::closeEvent(QCloseEvent* e) {
    // The differential window closes with its owner. frmRisCedSup is cleared here, so the pointer
    // no longer reaches this window before it is deleted.
    if (frmCedDiff) frmCedDiff->close();
    if (frmRisCedSup == this) frmRisCedSup = nullptr;
    QWidget::closeEvent(e);
}
