/*
 * Shows the structural check results of one pile node by node in four read-only grids: bending,
 * shear, stresses and cracking. The grids are filled lazily through per-grid cell callbacks that
 * read a copied vector of check rows and the pile's per-combination node actions. SetPalo and
 * SetCombinazione set the shared state those callbacks read: pile, node spacing, combination index
 * (negative for the envelope), rows, crack limit and largest width. SetCombinazione also decides
 * which tabs and the stress-limit box are visible, from the combination and the check kind. One
 * window at a time lives behind a static QPointer; MostraTabVerifiche creates or re-targets it,
 * and ChiudiTabVerifiche closes it.
 */
#include "results/TfrmTabVerifiche.h"

#include <cmath>
#include <limits>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "compute/CrackWidth.h"
#include "compute/PileDepth.h"
#include "compute/SectionMaterial.h"
#include "controls/QzGrid.h"
#include "core/DisplayNumber.h"
#include "graphics/FrmGrafica.h"
#include "model/CombinationGenerator.h"
#include "model/Materials.h"
#include "model/Project.h"
#include "model/WorkPalo.h"
#include "platform/ActiveWindow.h"
#include "platform/QtText.h"
#include "results/NodiPaloLettura.h"

namespace {

// Function-local static holding the one window; it reads null once the window, deleted on close,
// is gone.
QPointer<TfrmTabVerifiche>& Finestra() {
    static QPointer<TfrmTabVerifiche> f;
    return f;
}

const cCarFont FontTestata("Arial", 9, clMaroon, fsBold);
const cCarFont FontCelle("Arial", 8, clBlack, 0);

enum Pagina { PagFlessione = 0, PagTaglio = 1, PagTensioni = 2, PagFessurazione = 3 };

// One grid column: header text, cell type, unit, decimals, width in pixels and an optional hint.
struct Colonna {
    const char* header;
    int tipo;
    TipoUnita unita;
    int decimali;
    int larghezza;
    const char* hint;
};

// Columns are numbered from 1 in list order. Each is right-aligned with a range of ±1e20, and the
// grid is read-only, so cells come only from the OnCellLoaded callbacks.
QzGrid* Griglia(QWidget* parent, const char* nome, std::initializer_list<Colonna> colonne) {
    auto* g = new QzGrid(parent);
    g->setObjectName(nome);
    int n = 1;
    for (const Colonna& c : colonne) {
        g->SetVarCol(n, c.tipo, c.unita, c.decimali, -1e20, 1e20);
        g->SetColHeader(n, c.header, taCenter);
        if (c.hint) {
            g->SetColHint(n, c.hint);
            g->SetColVisibleHint(n, true);
        }
        g->SetWidthCol(n, c.larghezza);
        g->SetColTextAlign(n, taRight);
        ++n;
    }
    g->SetWidthCol0(20);
    g->SetHeaderFont(FontTestata, -1);
    g->SetTxtFont(FontCelle, -1);
    g->SetReadOnly(true);
    return g;
}

void ColoreTesto(QLabel* l, TColor c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ToQColor(c));
    l->setPalette(pal);
    l->setProperty("colore", static_cast<int>(c));
}

QString Testo(const std::string& s) { return QString::fromStdString(s); }

// The cell of a value the check did not compute.
const QString Assente = QStringLiteral("--");

// The formatted value, a space, then the unit label.
std::string ValoreUnita(double v, TipoUnita k, int decimali) { return FormatValue(v, k, decimali) + " " + UnitLabel(k); }

}  // namespace

TfrmTabVerifiche::TfrmTabVerifiche(QWidget* owner, const Progetto& progetto, std::shared_ptr<cWorkPalo> palo,
                                   int combinazione, const std::vector<VERIFICA_NODO>& righe)
    // A tool window of the graphics window: above it, but not above the
    // windows opened over it (the reinforcement editor of "Info palo" is
    // modal and must not open hidden behind the tables).
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), progetto_(progetto) {
    setObjectName("frmTabVerifiche");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    v->addWidget(PageControl1, 1);

    // Bending grid. N and M are string columns so the envelope can show --- in them.
    QzGrid1 = Griglia(this, "QzGrid1",
                      {{"Y ", TDOUBLE, LUNG1, 2, 60, nullptr},
                       {"N ", TSTRING, FORZA1, 0, 80, nullptr},
                       {"M ", TSTRING, MOMENTO, 0, 80, nullptr},
                       {"Nu ", TDOUBLE, FORZA1, 0, 80, nullptr},
                       {"Mu ", TDOUBLE, MOMENTO, 0, 80, nullptr},
                       {"FS", TDOUBLE, UDIM, 2, 60, nullptr}});
    // Shear grid. Column 2 is text for the same reason; columns 3, 4 and 7 are the ones
    // SetCombinazione hides for the tube layout.
    QzGrid2 = Griglia(this, "QzGrid2",
                      {{"Y ", TDOUBLE, LUNG1, 2, 60, nullptr},
                       {"T ", TSTRING, FORZA1, 0, 80, nullptr},
                       {"VRcd ", TDOUBLE, FORZA1, 0, 80, nullptr},
                       {"VRsd ", TDOUBLE, FORZA1, 0, 80, nullptr},
                       {"VRd ", TDOUBLE, FORZA1, 0, 80, nullptr},
                       {"FS", TDOUBLE, UDIM, 2, 60, nullptr},
                       {"cotteta", TDOUBLE, UDIM, 2, 60, nullptr}});
    QzGrid3 = Griglia(this, "QzGrid3",
                      {{"Y ", TDOUBLE, LUNG1, 2, 60, nullptr},
                       {"sc ", TDOUBLE, PRESS1, 2, 80, nullptr},
                       {"sf ", TDOUBLE, PRESS1, 2, 80, nullptr},
                       {"t ", TSTRING, PRESS1, 2, 80, nullptr},
                       {"ss ", TSTRING, PRESS1, 2, 80, nullptr}});
    // Cracking grid. Columns 5 and 9 are the only ones still filled when a width could not be
    // computed.
    QzGrid4 = Griglia(this, "QzGrid4",
                      {{"y ", TDOUBLE, LUNG1, 2, 51, nullptr},
                       {"As ", TDOUBLE, AREA, 2, 70, "Area armatura all'interno dell'area efficace"},
                       {"Ac,eff ", TDOUBLE, AREA, 2, 64, "Area efficace a trazione"},
                       {"Mpf ", TDOUBLE, MOMENTO, 0, 79, "Momento prima fessurazione"},
                       {"M ", TDOUBLE, MOMENTO, 0, 75, "Momento agente"},
                       {"N ", TDOUBLE, FORZA1, 0, 69, nullptr},
                       {"Eps", TDOUBLE, UDIM, 4, 66, nullptr},
                       {"sm ", TDOUBLE, LUNG3, 2, 71, nullptr},
                       {"wm ", TDOUBLE, LUNG3, 3, 64, nullptr}});
    // Every cell is requested through these callbacks, which read the state SetCombinazione
    // leaves.
    QzGrid1->OnCellLoaded = [this](QzGrid*, int c, int r, QVariant& val) { QzGrid1CellLoaded(c, r, val); };
    QzGrid2->OnCellLoaded = [this](QzGrid*, int c, int r, QVariant& val) { QzGrid2CellLoaded(c, r, val); };
    QzGrid3->OnCellLoaded = [this](QzGrid*, int c, int r, QVariant& val) { QzGrid3CellLoaded(c, r, val); };
    QzGrid4->OnCellLoaded = [this](QzGrid*, int c, int r, QVariant& val) { QzGrid4CellLoaded(c, r, val); };

    PageControl1->addTab(QzGrid1, "Flessione");
    PageControl1->addTab(QzGrid2, "Taglio");
    PageControl1->addTab(QzGrid3, "Tensioni");
    auto* fess = new QWidget(this);
    auto* fv = new QVBoxLayout(fess);
    fv->setContentsMargins(0, 0, 0, 0);
    fv->addWidget(QzGrid4, 1);
    // Under the grid, the largest crack width and its depth.
    auto* massimi = new QFrame(fess);
    massimi->setObjectName("PanelMassimi");
    massimi->setToolTip("Valori massimi");
    massimi->setFrameShape(QFrame::StyledPanel);
    auto* fh = new QHBoxLayout(massimi);
    fh->setContentsMargins(8, 4, 8, 4);
    // Label5 (depth) comes before Label4 (largest width), left to right.
    for (int i : {5, 4}) {
        Label[i] = new QLabel(massimi);
        Label[i]->setObjectName(QString("Label%1").arg(i));
        ColoreTesto(Label[i], clBlack);
        fh->addWidget(Label[i]);
        fh->addSpacing(40);
    }
    fh->addStretch(1);
    fv->addWidget(massimi);
    PageControl1->addTab(fess, "Fessurazione");

    GroupBox1 = new QGroupBox("Tensioni limite", this);
    GroupBox1->setObjectName("GroupBox1");
    auto* gh = new QHBoxLayout(GroupBox1);
    for (int i = 1; i <= 2; ++i) {
        Label[i] = new QLabel(GroupBox1);
        Label[i]->setObjectName(QString("Label%1").arg(i));
        ColoreTesto(Label[i], clMaroon);
        gh->addWidget(Label[i]);
    }
    Label[3] = new QLabel(GroupBox1);
    Label[3]->setObjectName("Label3");
    ColoreTesto(Label[3], clNavy);
    gh->addWidget(Label[3]);
    gh->addStretch(1);
    v->addWidget(GroupBox1);
    resize(680, 440);

    // Fills everything through the same path MostraTabVerifiche uses to re-target an open window.
    SetPalo(std::move(palo), combinazione, righe);
}

// Clears the shared pointer only if it still names this window.
TfrmTabVerifiche::~TfrmTabVerifiche() {
    if (Finestra() == this) Finestra() = nullptr;
}

void TfrmTabVerifiche::SetPalo(std::shared_ptr<cWorkPalo> palo, int combinazione,
                               const std::vector<VERIFICA_NODO>& righe) {
    palo_ = std::move(palo);
    // At least one element, so neither the spacing nor the row count works from zero. For example,
    // Nodi() of 24 on a length of 12 gives a spacing of 0.5 and, later, 25 rows.
    nElementi_ = palo_ ? std::max(palo_->Nodi(), 1) : 1;
    passo_ = palo_ ? palo_->lunghezza / nElementi_ : 0;
    SetCombinazione(combinazione, righe);
}

// Grid rows are 1-based: row 1 is righe_[0], and rows past the vector give null.
const VERIFICA_NODO* TfrmTabVerifiche::Riga(int row) const {
    if (row < 1 || static_cast<size_t>(row) > righe_.size()) return nullptr;
    return &righe_[static_cast<size_t>(row - 1)];
}

// Reads the value in slot for the node from the current combination's result record. It returns 0
// with no pile, for the envelope (index -1) or for an index past the results. The grids use slot 0
// for moment, 1 for shear and 2 for axial force.
double TfrmTabVerifiche::Azione(int slot, int nodo) const {
    if (!palo_ || combinazione_ < 0 || static_cast<size_t>(combinazione_) >= palo_->risultati.size()) return 0;
    double v = 0;
    ValoreNodo(palo_->risultati[static_cast<size_t>(combinazione_)].nodi, slot, 0, nodo, v);
    return v;
}

void TfrmTabVerifiche::SetCombinazione(int combinazione, const std::vector<VERIFICA_NODO>& righe) {
    const bool inviluppo = combinazione < 0;
    const COMBINAZIONE* comb =
        !inviluppo && static_cast<size_t>(combinazione) < progetto_.combinazioniCalcolo.size()
            ? &progetto_.combinazioniCalcolo[static_cast<size_t>(combinazione)]
            : nullptr;
    // Type from the project's combination when the index is in range, otherwise from the pile's
    // descriptor; 0 for the envelope.
    const int tipo = comb ? comb->tipo : (palo_ && !inviluppo ? palo_->Descrittore(combinazione).tipo : 0);

    // 1. Caption.
    if (inviluppo) {
        setWindowTitle("Verifiche strutturali - Inviluppo");
    } else {
        // A combination carrying only the type, used for the caption when the project has none at
        // that index.
        COMBINAZIONE c;
        c.tipo = tipo;
        setWindowTitle(Testo("Verifiche strutturali - comb. " + std::to_string(combinazione + 1) +
                             (comb ? *comb : c).GetNomeTipo(progetto_.datiProgetto, true)));
    }
    // 2. The combination and the rows (a copy: the sheet may rebuild its own).
    combinazione_ = inviluppo ? -1 : combinazione;
    // Skips the copy when SetCombinazione is handed its own vector.
    if (&righe != &righe_) righe_ = righe;
    // Stays hidden unless check kind 0 shows it in step 8.
    GroupBox1->hide();

    // 3. Stress limits.
    double sigmaC = 0, sigmaS = 0;
    if (palo_ && palo_->materiale) {
        MATERIALE_SEZIONE m;
        // Defaults are sigmaCAmm and fyk of the pile's material, before the serviceability
        // override.
        ImpostaMaterialeSezione(m, *palo_->materiale, -1, nullptr, false);
        sigmaC = m.sigmaCAmm;
        sigmaS = m.fyk;
        // Serviceability combinations only (the others leave them).
        if (!inviluppo) palo_->TensioniAmmissibiliSLE(combinazione_, sigmaC, sigmaS);
        // A material the checks cannot be made on has no limits.
        if (!MaterialePaloVerificabile(*palo_)) sigmaC = sigmaS = std::numeric_limits<double>::quiet_NaN();
    }
    // A limit that is not known (a coefficient out of its range) is no value.
    auto limite = [](const char* nome, double v) {
        // A NaN from step 3 fails isfinite and reads --.
        return Testo(nome) + (std::isfinite(v) ? Testo(ValoreUnita(v, PRESS1, 2)) : Assente);
    };
    Label[1]->setText(limite("sigma_c = ", sigmaC));
    Label[2]->setText(limite("sigma_s = ", sigmaS));

    // 4. Rows: one per node; none without check rows.
    const int nRighe = righe_.empty() ? 0 : nElementi_ + 1;
    for (QzGrid* g : {QzGrid1, QzGrid2, QzGrid3, QzGrid4}) {
        g->SetDataRowCount(nRighe);
        g->RefreshData();
    }
    // 5. The tube layout has no strut, stirrups or cot theta.
    const int visibili = progetto_.opzTipoPalo.ulteriore == 3 ? 0 : 1;
    for (int c : {3, 4, 7}) {
        QzGrid2->SetVisibleCol(visibili, c, 0);
        QzGrid2->setColumnHidden(c, !visibili);
    }
    // Headers in full (the units may have changed since the last time).
    for (QzGrid* g : {QzGrid1, QzGrid2, QzGrid3, QzGrid4}) AdattaColonne(g);

    // 6. The envelope.
    if (inviluppo) {
        // Bending and shear pages appear only when some combination is not serviceability,
        // stresses only when some is, and cracking is hidden. The method returns here before step
        // 7, so the crack labels keep whatever they last showed.
        const bool nonSle = HasCombinazioniNonSLE(progetto_);
        PageControl1->setTabVisible(PagFlessione, nonSle);
        PageControl1->setTabVisible(PagTaglio, nonSle);
        PageControl1->setTabVisible(PagTensioni, HasCombinazioniSLE(progetto_));
        PageControl1->setTabVisible(PagFessurazione, false);
        // If the page on show was hidden, the first visible one is selected; with none visible the
        // index stays.
        if (!PageControl1->isTabVisible(PageControl1->currentIndex()))
            for (int i = 0; i < PageControl1->count(); ++i)
                if (PageControl1->isTabVisible(i)) {
                    PageControl1->setCurrentIndex(i);
                    break;
                }
        return;
    }
    // 7. Crack widths.
    wlim_ = LimiteAperturaFessure(tipo, progetto_.datiProgetto.normativa, progetto_.opzSle);
    // An unknown limit is no limit to show: the check was not made.
    const bool limiteNoto = wlim_ != LimiteAperturaIgnoto;
    Label[3]->setText(Testo(limiteNoto ? "  wlim = " + ValoreUnita(wlim_, LUNG3, 2)
                                       : std::string("  wlim = ") + Assente.toStdString()));
    // Starts at the not-computed marker. A node's width replaces the current value only when
    // strictly larger, so on a tie the first node wins.
    wmax_ = AperturaNonCalcolata;
    bool fallita = false;
    // Bounded by both the number of rows and the number of nodes.
    for (size_t i = 0; i < righe_.size() && i <= static_cast<size_t>(nElementi_); ++i) {
        const double w = righe_[i].aperturaFessure.apertura;
        const EsitoApertura e = EsitoAperturaFessure(righe_[i], wlim_);
        fallita = fallita || e == EsitoApertura::NonEseguita || e == EsitoApertura::NonVerificata;
        if (w > wmax_) {
            wmax_ = w;
            nodoWmax_ = static_cast<int>(i);
        }
    }
    const double L = palo_ ? palo_->lunghezza : 0;
    // Depth of the largest width from its node index: node 6 on a length of 12 over 24 elements
    // gives y = 3.
    Label[5]->setText(Testo("y = " + ValoreUnita(nodoWmax_ * (L / nElementi_), LUNG1, 2)));
    // No width computed at any node (every check failed or not made): no
    // largest width either, never the marker of a failed one.
    Label[4]->setText(Testo(wmax_ >= 0 ? "  wmax = " + ValoreUnita(wmax_, LUNG3, 3)
                                       : std::string("  wmax = ") + Assente.toStdString()));
    // Red when any node's check failed or was not made, even if the largest width passes.
    ColoreTesto(Label[4], fallita ? clRed : clBlack);

    // 8. Pages by the check kind.
    const int tipoVerifica = palo_ ? palo_->Descrittore(combinazione_).statoLimite : 1;
    if (tipoVerifica == 1) {
        PageControl1->setTabVisible(PagFlessione, true);
        PageControl1->setTabVisible(PagTaglio, true);
        PageControl1->setTabVisible(PagTensioni, false);
        PageControl1->setTabVisible(PagFessurazione, false);
        PageControl1->setCurrentIndex(PagFlessione);
    } else if (tipoVerifica == 0) {
        COMBINAZIONE c;
        c.tipo = tipo;
        PageControl1->setTabVisible(PagTensioni, true);
        PageControl1->setTabVisible(PagFessurazione, c.IsEsercizio());
        PageControl1->setTabVisible(PagFlessione, false);
        PageControl1->setTabVisible(PagTaglio, false);
        PageControl1->setCurrentIndex(PagTensioni);
        GroupBox1->show();
    }
}

// Resets every column to the plain black cell font, so a red set while loading an earlier cell is
// undone.
void TfrmTabVerifiche::CelleNere(QzGrid* g) { g->SetTxtFont(FontCelle, -1); }

void TfrmTabVerifiche::AdattaColonne(QzGrid* g) {
    for (int n = 1; n <= g->ColumnCount(); ++n) {
        const TQzGridColumn& c = g->Column(n);
        // Columns of negative width and hidden columns are left as they are.
        if (c.width < 0 || g->isColumnHidden(n)) continue;
        QFont f = g->font();
        // The column's own header font if it names one, else the shared header font; bold only
        // when its style says so.
        const cCarFont& h = c.headerFont.name.empty() ? FontTestata : c.headerFont;
        f.setFamily(Testo(h.name));
        if (h.size > 0) f.setPointSize(h.size);
        f.setBold(h.style & fsBold);
        const QString testo = Testo(c.header + UnitLabel(static_cast<TipoUnita>(c.unit)));
        // The grid writes a header 5 pixels in from the left and 4 from the
        // right; one more on each side keeps it clear of the lines.
        const int serve = QFontMetrics(f).horizontalAdvance(testo) + 11;
        // Only widens: a header 70 pixels wide needs 81, so a column of 80 grows to 81 and one of
        // 90 stays.
        if (c.width < serve) g->SetWidthCol(n, serve);
    }
}

void TfrmTabVerifiche::ColoreCella(QzGrid* g, int col, TColor colore) {
    // Changes only the colour of column col, keeping the cell font's face and size.
    g->SetTxtFont(cCarFont(FontCelle.name, FontCelle.size, colore, 0), col);
}

void TfrmTabVerifiche::QzGrid1CellLoaded(int col, int row, QVariant& value) {
    CelleNere(QzGrid1);
    if (righe_.empty()) return;
    const int i = row - 1;
    if (col == 1) {
        // Depth of the node: row 5 with a spacing of 0.5 gives 2.0.
        value = i * passo_;
        return;
    }
    const VERIFICA_NODO* v = Riga(row);
    if (!v) return;
    const bool inviluppo = combinazione_ < 0;
    // Nu, Mu and the factor read -- where the capacity was not checked; the actions still show.
    if (col >= 4 && !CapacitaVerificata(*v)) {
        value = Assente;
        return;
    }
    switch (col) {
    // Envelope rows have no single action, so N and M read ---; otherwise slot 2 gives the axial
    // force and slot 0 the moment.
    case 2: value = Testo(inviluppo ? "---" : FormatValue(Azione(2, i), FORZA1, 0)); break;
    case 3: value = Testo(inviluppo ? "---" : FormatValue(Azione(0, i), MOMENTO, 0)); break;
    case 4: value = v->nu; break;
    case 5: value = v->mu; break;
    case 6:
        // Below 1, or below the factor the section must reach (a node the
        // sheet fails): red.
        if (!Raggiunge(v->cs, 1) || !Raggiunge(1, v->rapportoFlessione)) ColoreCella(QzGrid1, 6, clRed);
        value = v->cs;
        break;
    default: break;
    }
}

void TfrmTabVerifiche::QzGrid2CellLoaded(int col, int row, QVariant& value) {
    CelleNere(QzGrid2);
    if (righe_.empty()) return;
    const int i = row - 1;
    if (col == 1) {
        value = i * passo_;
        return;
    }
    const VERIFICA_NODO* v = Riga(row);
    if (!v) return;
    // No shear resistance computed: no resistance, no factor; cot theta only
    // where the shear rule has one.
    if ((col >= 3 && !TaglioVerificato(*v)) || (col == 7 && !CotTetaCalcolata(*v))) {
        value = Assente;
        return;
    }
    switch (col) {
    case 2: {
        if (combinazione_ < 0) {
            value = QString("---");
            break;
        }
        // For an infinitely elastic pile under NTC18, the shear shown is scaled by 1.3, so 100
        // reads 130.
        const bool elastico = palo_ && palo_->InfinitamenteElastico() &&
                              progetto_.datiProgetto.normativa == NORMATIVA_NTC18;
        value = Testo(FormatValue(Azione(1, i) * (elastico ? 1.3 : 1.0), FORZA1, 0));
        break;
    }
    case 3: value = v->vrcd; break;
    case 4: value = v->vrsd; break;
    case 5: value = v->vrd; break;
    case 6: {
        // The factor comes from CoeffTaglio, not from a stored field of the row.
        const double fs = CoeffTaglio(*v);
        if (!Raggiunge(fs, 1)) ColoreCella(QzGrid2, 6, clRed);
        value = fs;
        break;
    }
    case 7: value = v->cotTeta; break;
    default: break;
    }
}

void TfrmTabVerifiche::QzGrid3CellLoaded(int col, int row, QVariant& value) {
    CelleNere(QzGrid3);
    if (righe_.empty()) return;
    if (col == 1) {
        value = (row - 1) * passo_;
        return;
    }
    const VERIFICA_NODO* v = Riga(row);
    if (!v) return;
    if (!TensioniVerificate(*v)) {
        value = Assente;  // a combination the service checks exclude
        return;
    }
    // Tau and stirrup stress are shown only for codes up to NORMATIVA_SLU96; later codes get --.
    const bool dm = progetto_.datiProgetto.normativa <= NORMATIVA_SLU96;
    switch (col) {
    case 2: value = v->sigmaC; break;
    case 3: value = v->sigmaS; break;
    case 4: value = Testo(dm ? FormatValue(v->tau, PRESS1, 2) : std::string("--")); break;
    case 5: value = Testo(dm ? FormatValue(v->sigmaStaffe, PRESS1, 2) : std::string("--")); break;
    default: break;
    }
}

void TfrmTabVerifiche::QzGrid4CellLoaded(int col, int row, QVariant& value) {
    // Resets only this column's colour at each load, where the other grids reset all columns.
    ColoreCella(QzGrid4, col, clBlack);
    if (righe_.empty()) return;
    if (col == 1) {
        value = (row - 1) * passo_;
        return;
    }
    const VERIFICA_NODO* v = Riga(row);
    if (!v) return;
    const RISULTATO_FESSURAZIONE& f = v->fessurazione;
    // A width that could not be computed has no cracking record either: its
    // zeros are no values.
    if (AperturaFallita(*v) && col != 5 && col != 9) {
        value = Assente;
        return;
    }
    switch (col) {
    case 2: value = f.areaFerriEfficace; break;
    case 3: value = f.areaEfficace; break;
    // Cracking moment: the larger of the x and y components; the z component fills the N column.
    case 4: value = std::max(f.caricoFessurazione.x, f.caricoFessurazione.y); break;
    case 5: value = v->momentoAgente; break;
    case 6: value = f.caricoFessurazione.z; break;
    // Strain shown multiplied by 100.
    case 7: value = v->aperturaFessure.deformazione * 100; break;
    case 8: value = v->aperturaFessure.passo; break;
    case 9: {
        // A crack check that could not be made is a failed check.
        const EsitoApertura e = EsitoAperturaFessure(*v, wlim_);
        // The colour is also kept in coloreWm_ besides being applied to the column.
        coloreWm_ = e == EsitoApertura::NonEseguita || e == EsitoApertura::NonVerificata ? clRed : clBlack;
        ColoreCella(QzGrid4, 9, coloreWm_);
        // A width that was not computed reads --; a failed one shows its value in red.
        if (e == EsitoApertura::NonEseguita) value = Assente;
        else value = v->aperturaFessure.apertura;
        break;
    }
    default: break;
    }
}

TfrmTabVerifiche* FinestraTabVerifiche() { return Finestra().data(); }

void MostraTabVerifiche(QWidget* owner, int op, std::shared_ptr<cWorkPalo> palo, int combinazione,
                        const std::vector<VERIFICA_NODO>& righe) {
    TfrmTabVerifiche* f = Finestra().data();
    // op 2 only re-targets an open window and never opens one. op 1 opens or re-targets the window
    // and raises it; other values do nothing.
    if (op == 2) {
        if (f) f->SetPalo(std::move(palo), combinazione, righe);
        return;
    }
    if (op != 1) return;
    if (!f) {
        auto* grafica = qobject_cast<TfrmGrafica*>(owner);
        // The project comes from the graphics window when the owner is one, otherwise from the
        // current project.
        f = new TfrmTabVerifiche(owner, grafica ? grafica->M.P : ProgettoCorrente(), std::move(palo), combinazione,
                                 righe);
        Finestra() = f;
    } else {
        f->SetPalo(std::move(palo), combinazione, righe);
    }
    PortaAvanti(f);
}

void ChiudiTabVerifiche() {
    TfrmTabVerifiche* f = Finestra().data();
    Finestra() = nullptr;  // a window on its way out is not re-targeted
    if (f) f->close();
}
