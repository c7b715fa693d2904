/*
 * Edits the ground model: where the three borehole columns stand, the layers with one bottom
 * elevation per column, each layer's soil and coefficients, and the water table. The free
 * functions keep the parallel per-layer lists (layers, column bottoms, legend points, pile
 * limit-pressure rows) the same length on every add, insert and delete. When a later step fails,
 * they roll back the lists already changed, and each ends with AggiornaPianiStrati.
 * TfrmStratigrafia shows one grid row per layer and writes cell edits back to the project after
 * order checks. It puts refused column positions back and announces changes through
 * SendDataChanged.
 */
#include "dialogs/Stratigraphy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/OpenWindows.h"
#include "controls/QzCheck.h"
#include "controls/QzGrid.h"
#include "core/PlaneGeometry.h"
#include "core/Sinks.h"
#include "dialogs/SoilDialogs.h"
#include "dialogs/SoilList.h"
#include "model/Project.h"

const char* const MsgQuotaStrato =
    "Quota non ammessa: il fondo dello strato deve stare tra quello dello strato superiore e quello dello strato "
    "inferiore.";

namespace {
// The coordinate given on both axes to every legend point added in this file, so a new layer's
// legend point starts with this value.
constexpr double kLegendaNonPosta = 1e10;

cPointR Posizione(const cColonnaStrati& c) { return cPointR(c.x, c.y); }

// Every per-layer list as long as the layer list: the column arrays, the
// legend positions and, in pile projects, the limit-pressure rows.
void AllineaListe(Progetto& p) {
    const int n = p.strati.Count();
    ResizeQuoteColonne(p.colonne, n);
    while (p.puntiStrati.Count() > n) p.puntiStrati.Delete(p.puntiStrati.Count() - 1);
    // Padding stops at the first AddXY that returns 0, so a list that cannot grow ends the loop
    // instead of spinning.
    while (p.puntiStrati.Count() < n)
        if (p.puntiStrati.AddXY(kLegendaNonPosta, kLegendaNonPosta) == 0) break;
    // Limit-pressure rows are only padded, never trimmed, and only in pile mode; in other modes
    // their count is left as it is.
    if (p.datiProgetto.modoFondazione == MODO_PALO)
        while (p.pressioniLimite.Count() < n)
            if (p.pressioniLimite.Add(cPressioneLimitePalo{}) == 0) break;
}

// A fresh layer has every field at 0 except sbulbatura and adesione, which start at 1.0;
// InserisciStrato resets its four pile fields to these same values.
STRATO NuovoStrato() {
    STRATO s;
    s.terreno = 0;
    s.coeffSpinta = 0;
    s.winkler = 0;
    s.kh = 0;
    s.nspt = 0;
    s.metodoCedimento = 0;
    s.sbulbatura = 1.0;
    s.kc = 0;
    s.adesione = 1.0;
    s.tauLimite = 0;
    return s;
}
} // namespace

// ---- checks --------------------------------------------------------------------------

bool VerticaliAllineate(const ColonneStrati& colonne) {
    // Only the first three entries of colonne are read; column 3 is tested against the line
    // through columns 1 and 2 by the magnitude of SideOfLine.
    const cPointR a = Posizione(colonne[0]), b = Posizione(colonne[1]), c = Posizione(colonne[2]);
    if ((b - a).Length() < 1e-9) return true;  // columns 1 and 2 make no line: no plane either
    return std::fabs(SideOfLine(a, b, c)) < 0.01;
}

bool ColonnaCoincidente(const ColonneStrati& colonne, int c) {
    // A c outside 0..2 never matches. Equality is exact, so two columns 1e-6 apart do not count as
    // coincident.
    if (c < 0 || c > 2) return false;
    for (int k = 0; k < 3; ++k)
        if (k != c && colonne[static_cast<size_t>(k)].x == colonne[static_cast<size_t>(c)].x &&
            colonne[static_cast<size_t>(k)].y == colonne[static_cast<size_t>(c)].y)
            return true;
    return false;
}

bool ControllaQuoteStrato(const ColonneStrati& colonne, int n, int i, int& colonna) {
    colonna = -1;
    auto z = [&](int c, int k) { return std::fabs(colonne[static_cast<size_t>(c)].quote[static_cast<size_t>(k)]); };
    // If any column has fewer than n bottoms, the check passes, so a short array is never indexed.
    for (int c = 0; c < 3; ++c)
        if (static_cast<int>(colonne[static_cast<size_t>(c)].quote.size()) < n) return true;  // nothing to compare
    // Bottoms are compared by magnitude, deeper layers having larger |z|. Example: bottoms -2, -4,
    // -6 with layer 1 set to -7 give |-7| > |-6|, so the layer-below test fails at that column.
    // Equal values pass because the tests are strict.
    if (i > 0)
        for (int c = 0; c < 3; ++c)
            if (z(c, i) < z(c, i - 1)) {
                colonna = c;
                return false;
            }
    // Columns are tried in order 0, 1, 2, first against the layer above and then against the layer
    // below; the first failing column is returned.
    if (i < n - 1)
        for (int c = 0; c < 3; ++c)
            if (z(c, i) > z(c, i + 1)) {
                colonna = c;
                return false;
            }
    return true;
}

// ---- list operations ----------------------------------------------------------------------

bool AggiungiStrato(Progetto& p) {
    // A layer needs a soil index to point at, so with no soils the add is refused before anything
    // changes.
    if (p.terreni.IsEmpty()) {
        MessageBoxAppOk("Definire almeno un terreno prima di aggiungere uno strato.");
        return false;
    }
    // Aligned first so every list has exactly n entries and the new layer's entries all land at
    // index n.
    AllineaListe(p);
    const int n = p.strati.Count();
    STRATO s = NuovoStrato();
    // Soils are given in turn: with 2 soils, the fourth layer (n = 3) gets soil 1.
    s.terreno = n % p.terreni.Count();
    // Each later failure deletes entry n from the lists already grown, which leaves every list at
    // length n again.
    if (p.strati.Add(s) == 0) return false;
    if (p.puntiStrati.AddXY(kLegendaNonPosta, kLegendaNonPosta) == 0) {
        p.strati.Delete(n);
        return false;
    }
    // The pressure row is added only while the rows match the layer count, so a list already
    // longer is not grown further.
    if (p.datiProgetto.modoFondazione == MODO_PALO && p.pressioniLimite.Count() == n &&
        p.pressioniLimite.Add(cPressioneLimitePalo{}) == 0) {
        p.strati.Delete(n);
        p.puntiStrati.Delete(n);
        return false;
    }
    // Two metres below the last bottom, but no deeper than a bottom can be: a
    // layer of no thickness at the deepest bottom, as the table allows.
    const double fondo = limiti_colonna::Quota.limiti.minimo;
    // Example: a last bottom of -6.0 gives -8.0 at that column, while near the lowest allowed
    // elevation the max holds it at fondo. Each column is done on its own, so the three new
    // bottoms can differ.
    for (cColonnaStrati& c : p.colonne)
        c.quote.push_back(n == 0 ? -2.0 : std::max(c.quote[static_cast<size_t>(n - 1)] - 2.0, fondo));
    AggiornaPianiStrati(p);
    return true;
}

bool InserisciStrato(Progetto& p, int i) {
    // With no layers there is nothing to copy, so an insert becomes an add, with AggiungiStrato's
    // soil check.
    if (p.strati.IsEmpty()) return AggiungiStrato(p);
    AllineaListe(p);
    const int n = p.strati.Count();
    // An out-of-range i is clamped to 0..n-1, so a grid with no current row (i = -1) inserts
    // before the first layer.
    if (i < 0) i = 0;
    if (i > n - 1) i = n - 1;
    // The copy keeps the soil, kh and the other coefficients of layer i, but its four pile-detail
    // fields restart from NuovoStrato's defaults.
    STRATO s = p.strati[i];
    s.sbulbatura = 1.0;
    s.kc = 0;
    s.adesione = 1.0;
    s.tauLimite = 0;
    // Insert must return the new count n + 1, and anything else counts as failure; each later
    // failure undoes the earlier inserts at i.
    if (p.strati.Insert(i, s) != n + 1) return false;
    if (p.puntiStrati.Insert(i, cPointR(kLegendaNonPosta, kLegendaNonPosta)) != n + 1) {
        p.strati.Delete(i);
        return false;
    }
    if (p.datiProgetto.modoFondazione == MODO_PALO) {
        const int righe = p.pressioniLimite.Count();
        if (p.pressioniLimite.Insert(i, cPressioneLimitePalo{}) != righe + 1) {
            p.strati.Delete(i);
            p.puntiStrati.Delete(i);
            return false;
        }
    }
    for (cColonnaStrati& c : p.colonne) {
        // The new bottom is halfway between layer i-1's and layer i's: with -4 and -6 the new
        // layer i gets -5, and the old layer i moves to i + 1 keeping -6. For i = 0 it is half the
        // first bottom, between the ground and that bottom.
        const double z = i > 0 ? (c.quote[static_cast<size_t>(i - 1)] + c.quote[static_cast<size_t>(i)]) * 0.5
                               : c.quote[0] * 0.5;
        c.quote.insert(c.quote.begin() + i, z);
    }
    AggiornaPianiStrati(p);
    return true;
}

bool EliminaStrato(Progetto& p, int i) {
    const int n = p.strati.Count();
    // The last remaining layer is never deleted, and a bad index changes nothing; both cases
    // return false.
    if (n <= 1 || i < 0 || i >= n) return false;
    AllineaListe(p);
    // Every per-layer list loses index i, so after AllineaListe they all stay the same length.
    for (cColonnaStrati& c : p.colonne) c.quote.erase(c.quote.begin() + i);
    p.strati.Delete(i);
    p.puntiStrati.Delete(i);
    if (p.datiProgetto.modoFondazione == MODO_PALO) p.pressioniLimite.Delete(i);
    AggiornaPianiStrati(p);
    return true;
}

// ---- soil panel ------------------------------------------------------------------------

TPannelloTerreno::TPannelloTerreno(QWidget* parent) : QWidget(parent) { setMinimumSize(200, 130); }

void TPannelloTerreno::Mostra(const TERRENOBASE* t) {
    // Cleared first, so a null soil leaves the panel blank, and paintEvent then draws only the
    // frame.
    righe_.clear();
    nome_.clear();
    testo_.clear();
    if (t) {
        nome_ = QString::fromStdString(t->nome.Str());
        // Only the low 24 bits of the colour are kept for the swatch.
        colore_ = t->colore & 0xFFFFFF;
        const QString peso = " " + QString::fromStdString(UnitLabel(PESO));
        const QString press = " " + QString::fromStdString(UnitLabel(PRESS1));
        righe_ = {{QString::fromUtf8("γ"), Valore(t->peso, PESO, 0) + peso},
                  {QString::fromUtf8("γs"), Valore(t->pesoSaturo, PESO, 0) + peso},
                  {QString::fromUtf8("φ"), Valore(t->phi, UDIM, 2) + " [°]"},
                  {QString::fromUtf8("δ"), Valore(t->delta, UDIM, 2) + " [°]"},
                  {"c", Valore(t->coesione, PRESS1, 2) + press},
                  {"ca", Valore(t->adesione, PRESS1, 2) + press}};
        // testo_ repeats the panel as plain text: the name, then one "symbol = value" line per
        // row.
        testo_ = nome_;
        for (const auto& [s, v] : righe_) testo_ += "\n" + s + " = " + v;
    }
    update();
}

void TPannelloTerreno::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 240));
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Without a soil, only the background and the frame are painted.
    if (nome_.isEmpty() && righe_.empty()) return;
    // A colour swatch of 22 by 14 pixels in the top right corner.
    p.fillRect(QRect(width() - 30, 6, 22, 14), QColor(GetRValue(colore_), GetGValue(colore_), GetBValue(colore_)));
    QFont f("Arial", 9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    // The name sits in bold at baseline 18, and each row goes 17 pixels lower, with the symbol at
    // x 12 and the value at x 40.
    int y = 18;
    p.drawText(8, y, nome_);
    f.setBold(false);
    p.setFont(f);
    for (const auto& [s, v] : righe_) {
        y += 17;
        p.drawText(12, y, s);
        p.drawText(40, y, "= " + v);
    }
}

void TPannelloTerreno::mouseDoubleClickEvent(QMouseEvent*) {
    if (OnDblClick) OnDblClick();
}

// ---- the stratigraphy window -----------------------------------------------------------------

TfrmStratigrafia::TfrmStratigrafia(QWidget* owner, Progetto& p) : TFinestraTabella(owner, "Stratigrafia", 16), p_(p) {
    // Aligned first, so the grid and the elevation reads below find one entry per layer.
    AllineaListe(p_);
    auto* v = new QVBoxLayout(this);
    auto* colonne = new QHBoxLayout;
    for (int c = 0; c < 3; ++c) {
        // The position ColonnaExit puts back when a new one is refused; ColonnaEnter renews it on
        // each focus-in.
        posizioni_[static_cast<size_t>(c)] = Posizione(p_.colonne[static_cast<size_t>(c)]);
        auto* box = new QGroupBox(QString("Colonna %1").arg(c + 1), this);
        auto* g = new QGridLayout(box);
        double* xy[2] = {&p_.colonne[static_cast<size_t>(c)].x, &p_.colonne[static_cast<size_t>(c)].y};
        for (int k = 0; k < 2; ++k) {
            TQzEdit* e = EditNumerico(box, g, k, 0, k == 0 ? "X" : "Y", k == 0 ? limiti_colonna::X : limiti_colonna::Y);
            // Each edit writes straight into the column's x or y. Its message set is the same one
            // ColonnaExit sends again when it undoes a refused move.
            e->tipomsg = MsgSet({MSG_GRAPH, MSG_DATACNG, MSG_AZZERAANA, MSG_AZZERAARM});
            e->Tag = c;
            e->SetVar(xy[k], nullptr, nullptr, 1);
            // Focus-in records the column's position and focus-out checks the new one, so a
            // refusal returns to the value held when the edit was entered.
            e->OnEnter = [this, c](TQzEdit*) { ColonnaEnter(c); };
            e->OnExit = [this, c](TQzEdit*) { ColonnaExit(c); };
            QzEdit[static_cast<size_t>(2 * c + k)] = e;
        }
        colonne->addWidget(box);
    }
    v->addLayout(colonne);

    auto* centro = new QHBoxLayout;
    QzGrid1 = new QzGrid(this);
    const int modo = p_.datiProgetto.modoFondazione;
    // Column 1 is the read-only row number, 2 to 4 the bottoms at columns 1 to 3, and 5 the soil
    // choice. Column 6 is a details button in pile mode and kh otherwise.
    QzGrid1->SetVarCol(1, TINT, UDIM, 0, 0.0, 100.0);
    QzGrid1->SetColHeader(1, "n°", taCenter);
    QzGrid1->SetColEnabled(1, false);
    for (int c = 2; c <= 4; ++c) {
        ColonnaCampo(QzGrid1, c, TDOUBLE, limiti_colonna::Quota);
        QzGrid1->SetColHeader(c, QString("Z%1 ").arg(c - 1).toStdString(), taCenter);
        QzGrid1->SetColTextAlign(c, taRight);
    }
    QzGrid1->SetVarCol(5, TINT, UDIM, 0, 0.0, 1000000.0);
    QzGrid1->SetColHeader(5, "Terreno", taCenter);
    QzGrid1->SetTipoCol(5, ctCombo);
    if (modo == MODO_PALO) {
        QzGrid1->SetVarCol(6, TSTRING, UDIM, 0, 0.0, 100.0);
        QzGrid1->SetColHeader(6, "Dettagli", taCenter);
        QzGrid1->SetTipoCol(6, ctButton);
    } else {
        ColonnaCampo(QzGrid1, 6, TDOUBLE, limiti_strato::Kh);
        QzGrid1->SetColHeader(6, "kh", "Coeff. di spinta per calcolo resistenza laterale", taCenter);
    }
    const int larghezze[6] = {40, 60, 60, 60, 180, 60};
    for (int c = 1; c <= 6; ++c) QzGrid1->SetWidthCol(c, larghezze[c - 1]);
    if (modo == MODO_RILEVATO || (modo == MODO_SUPERFICIALI && p_.datiProgetto.normativa != 4))
        QzGrid1->SetWidthCol(6, -1);
    FontTabella(QzGrid1, 9);

    QzGrid1->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
        // Grid rows count from 1 and layers from 0. A row past the layer list loads nothing, and a
        // missing bottom shows as 0.
        const int k = row - 1;
        const STRATO* s = p_.strati.Get(k);
        if (!s) return;
        switch (col) {
        case 1: value = row; break;
        case 2:
        case 3:
        case 4: {
            const auto& q = p_.colonne[static_cast<size_t>(col - 2)].quote;
            value = k < static_cast<int>(q.size()) ? q[static_cast<size_t>(k)] : 0.0;
            break;
        }
        case 5: value = s->terreno; break;
        case 6: value = p_.datiProgetto.modoFondazione == MODO_PALO ? QVariant(QString()) : QVariant(s->kh); break;
        default: break;
        }
    };
    // The choice list has one item per soil, and its visible item count is the same number, at
    // least 1.
    QzGrid1->OnComboDropDown = [this](QzGrid*, int, int, QVariant& count) { count = p_.terreni.Count(); };
    QzGrid1->OnComboInit = [this](QzGrid*, QComboBox* box, int, int) {
        if (box) box->setMaxVisibleItems(std::max(1, p_.terreni.Count()));
    };
    QzGrid1->OnComboCellLoaded = [this](QzGrid*, QComboBox*, int, int item, QVariant& text) {
        if (const TERRENOBASE* t = p_.terreni.Get(item - 1)) text = QString::fromStdString(t->nome.Str());
    };
    QzGrid1->OnEndCellEdit = [this](QzGrid*, int col, int row, const QString& v) { EndCellEdit(col, row, v); };
    QzGrid1->OnButtonClick = [this](QzGrid*, int, int, QVariant&) { DettagliStrato(); };
    // Moving the current row refreshes the soil panel, which follows the current layer.
    QzGrid1->OnRowChanged = [this](QzGrid*, int, int) { AggiornaPannello(); };
    centro->addWidget(QzGrid1, 1);

    PanelColor1 = new TPannelloTerreno(this);
    PanelColor1->OnDblClick = [this] { ModificaTerrenoStrato(); };
    centro->addWidget(PanelColor1);
    v->addLayout(centro, 1);

    auto* row = new QHBoxLayout;
    btaggiungi = new QPushButton("Aggiungi", this);
    btinserisci = new QPushButton("Inserisci", this);
    btelimina = new QPushButton("Elimina", this);
    btHelp = new QPushButton("Help", this);
    connect(btaggiungi, &QPushButton::clicked, this, [this] { btaggiungiClick(); });
    connect(btinserisci, &QPushButton::clicked, this, [this] { btinserisciClick(); });
    connect(btelimina, &QPushButton::clicked, this, [this] { bteliminaClick(); });
    connect(btHelp, &QPushButton::clicked, this, [this] { HelpClick(); });
    for (QPushButton* b : {btaggiungi, btinserisci, btelimina, btHelp}) row->addWidget(b);
    v->addLayout(row);

    CaricaTabella();
    // Here deleting is enabled only with at least two layers, in line with EliminaStrato's refusal
    // of the last one.
    btelimina->setEnabled(p_.strati.Count() >= 2);
    AggiornaPannello();
    resize(820, 340);
    Centra();
}

int TfrmStratigrafia::StratoCorrente() const {
    // CurrentDataRow counts from 1, so row 1 is layer 0; no row, or a row past the list, gives -1.
    const int k = QzGrid1->CurrentDataRow() - 1;
    return k >= 0 && k < p_.strati.Count() ? k : -1;
}

void TfrmStratigrafia::CaricaTabella() {
    QzGrid1->SetDataRowCount(p_.strati.Count());
    QzGrid1->RefreshData();
}

void TfrmStratigrafia::AggiornaPannello() {
    const int k = StratoCorrente();
    // Terreno looks up the layer's soil index in the soil list; with no current layer the panel is
    // cleared.
    PanelColor1->Mostra(k >= 0 ? p_.strati[k].Terreno(p_.terreni) : nullptr);
}

void TfrmStratigrafia::Ricarica() {
    CaricaTabella();
    AggiornaPannello();
}

// The common tail of the three buttons: reload the rows, refresh the delete button and the panel,
// then send messaggio.
void TfrmStratigrafia::Dopo(int messaggio) {
    CaricaTabella();
    btelimina->setEnabled(p_.strati.Count() >= 1);
    AggiornaPannello();
    SendDataChanged(messaggio);
}

void TfrmStratigrafia::btaggiungiClick() {
    if (AggiungiStrato(p_)) Dopo(MsgGraficaDatiAna);
}

void TfrmStratigrafia::btinserisciClick() {
    // Emptiness is read before inserting, because into an empty list InserisciStrato adds a layer,
    // and then the smaller message set is sent.
    const bool vuota = p_.strati.IsEmpty();
    if (!InserisciStrato(p_, QzGrid1->CurrentDataRow() - 1)) return;
    Dopo(vuota ? MsgGraficaDatiAna : MsgTutti);
}

void TfrmStratigrafia::bteliminaClick() {
    // No current row gives i = -1, which EliminaStrato refuses.
    if (EliminaStrato(p_, QzGrid1->CurrentDataRow() - 1)) Dopo(MsgTutti);
}

void TfrmStratigrafia::EndCellEdit(int col, int row, const QString& testo) {
    const int k = row - 1;
    STRATO* s = p_.strati.Get(k);
    if (!s || col < 2 || col > 6) return;
    // Aligned before quote[k] is read, so every column has an entry for this layer.
    AllineaListe(p_);
    // A snapshot of the three bottoms, the soil and kh. It is used both to undo a refused bottom
    // and to decide whether anything changed.
    std::array<double, 3> zPrima{};
    for (int c = 0; c < 3; ++c) zPrima[static_cast<size_t>(c)] = p_.colonne[static_cast<size_t>(c)].quote[static_cast<size_t>(k)];
    const int32_t terrenoPrima = s->terreno;
    const double khPrima = s->kh;
    bool rifiutata = false;
    const int modo = p_.datiProgetto.modoFondazione;
    if (col <= 4) {
        double z = 0;
        QzGrid1->GetDataCol(col, &z);
        // A value that is not finite leaves the bottom as it was.
        if (std::isfinite(z)) p_.colonne[static_cast<size_t>(col - 2)].quote[static_cast<size_t>(k)] = z;
        int colonna = -1;
        // An elevation out of order is put back, and the user is told why.
        if (!ControllaQuoteStrato(p_.colonne, p_.strati.Count(), k, colonna)) {
            // Only the edited column is put back; the other two were not touched.
            p_.colonne[static_cast<size_t>(col - 2)].quote[static_cast<size_t>(k)] = zPrima[static_cast<size_t>(col - 2)];
            rifiutata = true;
        }
    } else if (col == 5) {
        // A choice-list cell hands back the index of the item chosen.
        bool ok = false;
        const int t = testo.toInt(&ok);
        // An index outside the soil list, or text that is no number, leaves the soil unchanged.
        if (ok && t >= 0 && t < p_.terreni.Count()) s->terreno = t;
    } else if (col == 6 && modo != MODO_PALO) {
        double kh = 0;
        QzGrid1->GetDataCol(6, &kh);
        if (std::isfinite(kh)) s->kh = kh;
    }
    // The planes are recomputed even when nothing changed or the value was refused.
    AggiornaPianiStrati(p_);
    // Any difference from the snapshot sends the change message; a refused bottom back at its old
    // value counts as no change.
    bool cambiato = s->terreno != terrenoPrima || s->kh != khPrima;
    for (int c = 0; c < 3; ++c)
        cambiato = cambiato ||
                   p_.colonne[static_cast<size_t>(c)].quote[static_cast<size_t>(k)] != zPrima[static_cast<size_t>(c)];
    QzGrid1->RefreshData();
    if (cambiato) SendDataChanged(MsgTutti);
    // The message box comes after the refresh, so the grid already shows the restored value while
    // the box is open.
    if (rifiutata) MessageBoxAppOk(MsgQuotaStrato);
}

void TfrmStratigrafia::ColonnaEnter(int c) { posizioni_[static_cast<size_t>(c)] = Posizione(p_.colonne[static_cast<size_t>(c)]); }

void TfrmStratigrafia::ColonnaExit(int c) {
    const bool coincidente = ColonnaCoincidente(p_.colonne, c);
    const bool allineate = VerticaliAllineate(p_.colonne);
    // Both messages can appear one after the other when the column is coincident and aligned at
    // once.
    if (coincidente) MessageBoxAppOk("Punti coincidenti");
    if (allineate) MessageBoxAppOk("Punti allineati");
    if (coincidente || allineate) {
        // The column goes back to the position saved at focus-in, and its two edits show that
        // position again.
        cColonnaStrati& col = p_.colonne[static_cast<size_t>(c)];
        const bool spostata = col.x != posizioni_[static_cast<size_t>(c)].x || col.y != posizioni_[static_cast<size_t>(c)].y;
        col.x = posizioni_[static_cast<size_t>(c)].x;
        col.y = posizioni_[static_cast<size_t>(c)].y;
        QzEdit[static_cast<size_t>(2 * c)]->Aggiorna();
        QzEdit[static_cast<size_t>(2 * c + 1)]->Aggiorna();
        AggiornaPianiStrati(p_);
        // The refused position was announced by the edit: announce the undo too.
        if (spostata) SendDataChanged(MsgSet({MSG_GRAPH, MSG_DATACNG, MSG_AZZERAANA, MSG_AZZERAARM}));
        return;
    }
    // An accepted position needs only the planes recomputed, since the edit has already sent its
    // message.
    AggiornaPianiStrati(p_);
}

void TfrmStratigrafia::ModificaTerrenoStrato() {
    const int k = StratoCorrente();
    if (k < 0) return;
    const int indice = p_.strati[k].terreno;
    TERRENOBASE* t = p_.terreni.Get(indice);
    // A layer whose soil index names no soil opens no dialog.
    if (!t) return;
    EsitoDialogo esito = EseguiConConvenzione(
        [&] { return DialogoTerreno(this, p_, indice, *t) ? QDialog::Accepted : QDialog::Rejected; },
        {CopiaImmagine(*t)}, MsgTutti);
    // When the result reports a message sent, this window and any open soil list are reloaded, so
    // both show the edited soil.
    if (esito.inviato) {
        Ricarica();
        if (auto* l = qobject_cast<TfrmTerreni*>(FinestraAperta(Finestra::Terreni))) l->Ricarica();
    }
}

void TfrmStratigrafia::DettagliStrato() {
    const int k = StratoCorrente();
    STRATO* s = p_.strati.Get(k);
    if (!s) return;
    EseguiConConvenzione(
        [&] {
            // The dialog gets the layer through s, and its edits are bound to that layer's fields;
            // a snapshot of the layer goes with it.
            TfrmDettagliStrato dlg(this, s);
            return EseguiModale(dlg);
        },
        {CopiaImmagine(*s)}, MsgTutti);
}

// ---- layer details ---------------------------------------------------------------------

TfrmDettagliStrato::TfrmDettagliStrato(QWidget* owner, STRATO* s) : TDialogoModale(owner, "Dettagli strato", 166) {
    auto* v = new QVBoxLayout(this);
    auto* top = new QFrame(this);
    auto* g = new QGridLayout(top);
    using namespace limiti_strato;
    // Each edit gets the address of a layer field, its limits and its decimal count.
    edSpinta = EditDouble(top, g, 0, 0, "Coeff. di spinta", &s->coeffSpinta, CoeffSpinta, 3);
    edWinkler = EditDouble(top, g, 1, 0, "Costante di Winkler [kg/cmq/cm]", &s->winkler, Winkler, 3);
    edSbulbatura = EditDouble(top, g, 2, 0, "Coeff. di sbulbatura", &s->sbulbatura, Sbulbatura, 3);
    v->addWidget(top);
    auto* wr = new QGroupBox(" Wright - Reese ", this);
    auto* gw = new QGridLayout(wr);
    edNspt = EditNumerico(wr, gw, 0, 0, "Numero di colpi (Nspt)", Nspt, 0);
    // Nspt is built by EditNumerico and bound to its field with a separate SetVar.
    edNspt->SetVar(&s->nspt, nullptr, nullptr, 1);
    v->addWidget(wr);
    auto* bg = new QGroupBox(" Bustamante - Gianeselli ", this);
    auto* gb = new QGridLayout(bg);
    edKc = EditDouble(bg, gb, 0, 0, "Fattori di capacità portante (kc)", &s->kc, Kc, 3);
    edAdesione = EditDouble(bg, gb, 1, 0, "Coeff. di adesione", &s->adesione, Adesione, 3);
    edTauLimite = EditDouble(bg, gb, 2, 0, "Tensione laterale unitaria limite", &s->tauLimite, TauLimite, 2);
    v->addWidget(bg);
    v->addLayout(Pulsanti());
}

// ---- water table -------------------------------------------------------------------------

TfrmFalda::TfrmFalda(QWidget* owner, Progetto& p) : TDialogoModale(owner, "Definizione Falda", 17), p_(p) {
    escAnnulla_ = false;
    auto* v = new QVBoxLayout(this);
    auto* box = new QFrame(this);
    auto* g = new QGridLayout(box);
    chkFalda = new TQzCheck("Falda presente", box);
    // The checkbox writes the presence flag in datiProgetto. The depth edit is enabled only while
    // that flag is non-zero, both on opening and after each click.
    chkFalda->SetVar(&p_.datiProgetto.falda, 1);
    g->addWidget(chkFalda, 0, 0, 1, 2);
    edQuota = EditDouble(box, g, 1, 0, "Quota dal piano campagna", &p_.falda.profondita, limiti_strato::QuotaFalda, 2);
    edQuota->SetEnabled(p_.datiProgetto.falda != 0);
    chkFalda->OnClick = [this](TQzCheck*) { edQuota->SetEnabled(p_.datiProgetto.falda != 0); };
    v->addWidget(box);
    v->addLayout(Pulsanti(false));
}

void TfrmFalda::done(int r) {
    // The base handling runs first; the planes are recomputed afterwards unless Trattenuto() is
    // true.
    TDialogoModale::done(r);
    if (!Trattenuto()) AggiornaPianiStrati(p_);
}

EsitoDialogo ComandoFalda(QWidget* owner, Progetto& p) {
    return EseguiConConvenzione(
        [&] {
            TfrmFalda dlg(owner, p);
            return EseguiModale(dlg);
        },
        {CopiaImmagine(p.falda), Copia(p.datiProgetto.falda, [](int32_t a, int32_t b) { return a == b; })}, MsgTutti);
}
