/*
 * Builds the read-only pile value tables. Each constructor lays out the columns and the row count
 * once, then the grid pulls each cell on demand through the window's QzGrid1CellLoaded override.
 * Each window kind has one process-wide slot, which the commands fill when it is empty and which
 * the window clears as it closes or is destroyed, so the next command builds a new one.
 * RegistraValoriPalo connects the two commands, makes an open node-value table follow the graphics
 * combination, and closes three of the tables along with the graphics window's side windows.
 */
#include "results/TfrmValoriPalo.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QVBoxLayout>
#include <cmath>

#include "controls/Commands.h"
#include "controls/QzGrid.h"
#include "graphics/FrmGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "model/Project.h"
#include "model/RawBlocks.h"
#include "model/WorkPalo.h"
#include "platform/ActiveWindow.h"
#include "results/NodiPaloLettura.h"

// A function-local static gives each window kind one slot, starting null. It is returned by
// reference so the commands can assign it and Dimentica can clear it.
TfrmDiaPLimPalo*& frmDiaPLimPalo() {
    static TfrmDiaPLimPalo* p = nullptr;
    return p;
}
TfrmValueDiaCedPalo*& frmValueDiaCedPalo() {
    static TfrmValueDiaCedPalo* p = nullptr;
    return p;
}
TfrmValueDiaCedPalo2*& frmValueDiaCedPalo2() {
    static TfrmValueDiaCedPalo2* p = nullptr;
    return p;
}
TfrmValueDiagrammiPalo*& frmValueDiagrammiPalo() {
    static TfrmValueDiagrammiPalo* p = nullptr;
    return p;
}

namespace {

// Clears the slot only while it still points at w, so an older window going away never forgets a
// newer one held in the same slot. Both closeEvent and the destructor call it, and the second call
// finds the slot already changed and does nothing.
template <class T>
void Dimentica(T*& puntatore, const T* w) {
    if (puntatore == w) puntatore = nullptr;
}

// Depth of node k: k L / n.
double Quota(const cWorkPalo& p, int k) {
    const int n = p.Nodi();
    return n > 0 ? k * p.lunghezza / n : 0.0;
}

// One row per node: none without a pile or elements.
int RigheNodi(const cWorkPalo* p) {
    const int n = p ? p->Nodi() : 0;
    return n > 0 ? n + 1 : 0;
}

}  // namespace

// ---------------------------------------------------------------- family

TabellaValoriPalo::TabellaValoriPalo(QWidget* owner, const char* nome)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(nome);
    // Closing frees the window. This is why each subclass clears its slot in closeEvent and in its
    // destructor: otherwise the slot would keep a dangling pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    QzGrid1 = new QzGrid(this);
    QzGrid1->setObjectName("QzGrid1");
    QzGrid1->SetReadOnly(true);
    QzGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    QzGrid1->verticalHeader()->setDefaultSectionSize(18);
    v->addWidget(QzGrid1);
    // Cells are not stored in the grid. Each time the grid needs a value it goes through the
    // virtual handler, so refreshing the grid re-reads the current state.
    QzGrid1->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) { QzGrid1CellLoaded(col, row, value); };
}

void TabellaValoriPalo::Colonna(int n, int tipo, TipoUnita unita, int decimali, const char* header, int larghezza) {
    QzGrid1->SetVarCol(n, tipo, unita, decimali, 0.0, 100.0);
    QzGrid1->SetColHeader(n, header, taCenter);
    QzGrid1->SetColTextAlign(n, n == 1 ? taCenter : taRight);
    QzGrid1->SetWidthCol(n, larghezza);
}

void TabellaValoriPalo::FontTabella() {
    QzGrid1->SetHeaderFont(cCarFont("Arial", 8, clMaroon, fsBold), -1);
    QzGrid1->SetTxtFont(cCarFont("Arial", 8, clBlack, 0), -1);
}

// ---------------------------------------------------------------- limit pressure

TfrmDiaPLimPalo::TfrmDiaPLimPalo(QWidget* owner, std::shared_ptr<const cWorkPalo> palo)
    : TabellaValoriPalo(owner, "frmDiaPLimPalo"), palo_(std::move(palo)) {
    setWindowTitle("Valori diagramma");
    Colonna(1, TINT, UDIM, 2, "N°", 40);
    Colonna(2, TDOUBLE, LUNG1, 2, "Y ", 80);
    Colonna(3, TDOUBLE, PRESS1, 3, "p limite ", 110);
    FontTabella();
    QzGrid1->SetDataRowCount(RigheNodi(palo_.get()));
    resize(270, 300);
}

TfrmDiaPLimPalo::~TfrmDiaPLimPalo() { Dimentica(frmDiaPLimPalo(), this); }

void TfrmDiaPLimPalo::closeEvent(QCloseEvent* e) {
    Dimentica(frmDiaPLimPalo(), this);
    QWidget::closeEvent(e);
}

void TfrmDiaPLimPalo::QzGrid1CellLoaded(int col, int row, QVariant& value) {
    // Rows count from 1. Any row past the last node, or any window without a pile, leaves the cell
    // empty.
    const int k = row - 1;
    if (!palo_ || k < 0 || k > palo_->Nodi()) return;
    switch (col) {
    case 1: value = row; break;
    case 2: value = Quota(*palo_, k); break;
    case 3:
        // The limit pressure is shown only where valoriNodi has an entry for the node. A shorter
        // vector leaves the lower cells blank.
        if (static_cast<size_t>(k) < palo_->valoriNodi.size()) value = palo_->valoriNodi[static_cast<size_t>(k)];
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- chart curve

TfrmValueDiaCedPalo::TfrmValueDiaCedPalo(QWidget* owner, const LPointR& curva, int tipo)
    : TabellaValoriPalo(owner, "frmValueDiaCedPalo"), curva_(curva) {
    setWindowTitle(tipo == 1 ? "Diagramma carico-cedimento verticale" : "Diagramma carico-cedimento orizzontale");
    Colonna(1, TINT, UDIM, 2, "N", 40);
    Colonna(2, TDOUBLE, FORZA1, 2, "F ", 110);
    Colonna(3, TDOUBLE, LUNG2, 5, "u ", 110);
    QzGrid1->SetFont("Arial", 9, 8, clMaroon, clBlack);
    QzGrid1->SetDataRowCount(curva_.Count());
    resize(300, 300);
}

TfrmValueDiaCedPalo::~TfrmValueDiaCedPalo() { Dimentica(frmValueDiaCedPalo(), this); }

void TfrmValueDiaCedPalo::closeEvent(QCloseEvent* e) {
    Dimentica(frmValueDiaCedPalo(), this);
    QWidget::closeEvent(e);
}

void TfrmValueDiaCedPalo::QzGrid1CellLoaded(int col, int row, QVariant& value) {
    // Get gives null past the end of the curve, which leaves the whole row empty. The load is the
    // point's y and the settlement its x.
    const cPointR* p = curva_.Get(row - 1);
    if (!p) return;
    switch (col) {
    case 1: value = row; break;
    case 2: value = p->y; break;
    case 3: value = p->x; break;
    default: break;
    }
}

// ---------------------------------------------------------------- pile curve with slopes

TfrmValueDiaCedPalo2::TfrmValueDiaCedPalo2(QWidget* owner, const cWorkPalo& palo, int combinazione, int tipo)
    : TabellaValoriPalo(owner, "frmValueDiaCedPalo2") {
    setWindowTitle(tipo == 0 ? "Diagramma carico-cedimento verticale" : "Diagramma carico-cedimento orizzontale");
    // A negative or out-of-range combination leaves the curve empty, so the grid has no rows.
    if (combinazione >= 0 && static_cast<size_t>(combinazione) < palo.risultatiTerreno.size()) {
        const RISULTATO_PALO_TERRENO& t = palo.risultatiTerreno[static_cast<size_t>(combinazione)];
        if (tipo == 0) {
            for (const cPointR& q : t.curvaVerticale) curva_.Add(q);
        } else {
            // The horizontal points are stored as x = q.z and y = q.x, so column F shows q.x and
            // column u shows q.z.
            for (const cPoint3D& q : t.curvaOrizzontale) curva_.AddXY(q.z, q.x);
        }
    }
    Colonna(1, TINT, UDIM, 2, "N°", 40);
    Colonna(2, TDOUBLE, FORZA1, 2, "F ", 100);
    Colonna(3, TDOUBLE, LUNG2, 3, "u ", 90);
    Colonna(4, TDOUBLE, UDIM, 2, "alpha [°]", 80);
    FontTabella();
    QzGrid1->SetDataRowCount(curva_.Count());
    resize(340, 300);
}

TfrmValueDiaCedPalo2::~TfrmValueDiaCedPalo2() { Dimentica(frmValueDiaCedPalo2(), this); }

void TfrmValueDiaCedPalo2::closeEvent(QCloseEvent* e) {
    Dimentica(frmValueDiaCedPalo2(), this);
    QWidget::closeEvent(e);
}

// Example: a = (0,0), b = (1,1) gives atan2(1,1) = π/4, then divided by π/180 gives 45. atan2
// returns values from -180 to 180, so a segment running left and down comes out negative. A
// near-vertical segment with dy ≤ 0, including two coincident points, gives 270.
double TfrmValueDiaCedPalo2::Pendenza(const cPointR& a, const cPointR& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    double angolo = 0;
    if (std::fabs(dx) > 1e-6)
        angolo = std::atan2(dy, dx);
    else
        angolo = dy > 0 ? 1.5707963267948966 : 4.71238898038469;
    return angolo / 0.017453292519943295;
}

void TfrmValueDiaCedPalo2::QzGrid1CellLoaded(int col, int row, QVariant& value) {
    const int k = row - 1;
    const cPointR* p = curva_.Get(k);
    if (!p) return;
    switch (col) {
    case 1: value = row; break;
    case 2: value = p->y; break;
    case 3: value = p->x; break;
    case 4:
        // The slope in row k belongs to the segment from point k to point k+1. The last point has
        // no next point, so its slope cell stays empty.
        if (const cPointR* q = curva_.Get(k + 1)) value = Pendenza(*p, *q);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------- node values

TfrmValueDiagrammiPalo::TfrmValueDiagrammiPalo(QWidget* owner, std::shared_ptr<const cWorkPalo> palo,
                                               int combinazione, int limite, const OPZDIAGRAMMIPALO& opzioni)
    : TabellaValoriPalo(owner, "frmValueDiagrammiPalo"), palo_(std::move(palo)), combinazione_(combinazione),
      limite_(limite), opzioni_(opzioni) {
    setWindowTitle(limite ? "Valori diagrammi limite" : "Valori diagrammi esercizio");
    Colonna(1, TINT, UDIM, 2, "N°", 40);
    Colonna(2, TDOUBLE, LUNG1, 2, "Y ", 70);
    Colonna(3, TDOUBLE, MOMENTO, 2, "M ", 100);
    Colonna(4, TDOUBLE, FORZA1, 2, "T ", 90);
    Colonna(5, TDOUBLE, FORZA1, 2, "N ", 90);
    Colonna(6, TDOUBLE, PRESS1, 3, "p ", 90);
    Colonna(7, TDOUBLE, LUNG2, 3, "u ", 80);
    FontTabella();
    QzGrid1->SetDataRowCount(RigheNodi(palo_.get()));
    resize(600, 360);
}

TfrmValueDiagrammiPalo::~TfrmValueDiagrammiPalo() { Dimentica(frmValueDiagrammiPalo(), this); }

void TfrmValueDiagrammiPalo::closeEvent(QCloseEvent* e) {
    Dimentica(frmValueDiagrammiPalo(), this);
    QWidget::closeEvent(e);
}

void TfrmValueDiagrammiPalo::SetCombinazione(int combinazione) {
    combinazione_ = combinazione;
    // Only the combination changes; the pile and the option reference stay the same. RefreshData
    // makes the grid pull every cell again with the new index.
    QzGrid1->RefreshData();
}

void TfrmValueDiagrammiPalo::QzGrid1CellLoaded(int col, int row, QVariant& value) {
    const int k = row - 1;
    if (!palo_ || k < 0 || k > palo_->Nodi()) return;
    if (col == 1) {
        value = row;
        return;
    }
    if (col == 2) {
        value = Quota(*palo_, k);
        return;
    }
    // Columns 3..7 pass col - 3, which is 0..4, to ValoreNodo, in the header order M, T, N, p, u.
    if (col < 3 || col > 7) return;
    // A combination without records (the envelope among them) leaves its cells empty.
    const size_t c = static_cast<size_t>(combinazione_);
    const NODI_PALO* nodi = nullptr;
    // limite_ chooses the soil results over the service results. A negative index, or one past the
    // chosen vector, leaves nodi null.
    if (combinazione_ >= 0 && !limite_ && c < palo_->risultati.size()) nodi = &palo_->risultati[c].nodi;
    if (combinazione_ >= 0 && limite_ && c < palo_->risultatiTerreno.size()) nodi = &palo_->risultatiTerreno[c].nodi;
    if (!nodi) return;
    double v = 0;
    // The direction is read from the referenced options each time a cell loads. A change to the
    // options appears at the next refresh without rebuilding the window.
    if (ValoreNodo(*nodi, col - 3, opzioni_.direzione, k, v)) value = v;
}

// ---------------------------------------------------------------- commands

namespace {

Progetto& ProgettoDi(QWidget* owner) {
    // When the owner is not the graphics window, the current project is used.
    if (auto* g = dynamic_cast<TfrmGrafica*>(owner)) return g->M.P;
    return ProgettoCorrente();
}

std::shared_ptr<const cWorkPalo> PrimoPalo(const Progetto& p) {
    // Only the first pile of the results is shown. Null when the analysis has not run or there are
    // no piles.
    if (p.datiProgetto.analisiEseguita == 0 || p.risultati.pali.empty()) return nullptr;
    return p.risultati.pali.front();
}

void PressioneLimitePalo(QWidget* owner) {
    const std::shared_ptr<const cWorkPalo> palo = PrimoPalo(ProgettoDi(owner));
    if (!palo || palo->valoriNodi.empty()) return;
    // An existing window is only brought forward, not re-targeted. It keeps showing the pile it
    // was built with until it is closed.
    if (!frmDiaPLimPalo()) frmDiaPLimPalo() = new TfrmDiaPLimPalo(owner, palo);
    PortaAvanti(frmDiaPLimPalo());
}

void ValoriDiagrammiPalo(QWidget* owner) {
    auto* g = dynamic_cast<TfrmGrafica*>(owner);
    if (!g) return;
    const int vista = g->M.Vista();
    // Works only in views 20 and 21. View 20 opens the limit values (limite 1) and view 21 the
    // service ones. An already open window keeps its own limite even if the view changes.
    if (vista != 20 && vista != 21) return;
    const std::shared_ptr<const cWorkPalo> palo = PrimoPalo(g->M.P);
    if (!palo) return;
    if (!frmValueDiagrammiPalo())
        frmValueDiagrammiPalo() =
            new TfrmValueDiagrammiPalo(owner, palo, g->M.Combinazione, vista != 21 ? 1 : 0, g->M.P.opzDiagrammiPalo);
    PortaAvanti(frmValueDiagrammiPalo());
}

}  // namespace

void RegistraValoriPalo() {
    Comandi().Registra("Pressione Limite Palo", PressioneLimitePalo);
    Comandi().Registra("Valori diagrammi palo", ValoriDiagrammiPalo);
    Pittori().dopoCombinazione.push_back([](ModelloGrafica& m) {
        // A negative combination is ignored, so the table keeps showing the last valid one.
        if (frmValueDiagrammiPalo() && m.Combinazione >= 0) frmValueDiagrammiPalo()->SetCombinazione(m.Combinazione);
    });
    RegistraFinestraCollegata([] {
        // Each close deletes its window, and the closeEvent clears that window's slot.
        if (frmValueDiaCedPalo2()) frmValueDiaCedPalo2()->close();
        if (frmValueDiagrammiPalo()) frmValueDiagrammiPalo()->close();
        if (frmDiaPLimPalo()) frmDiaPLimPalo()->close();
    });
}
