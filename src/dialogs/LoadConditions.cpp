/*
 * Provides the windows that edit load conditions and their loads. TfrmElencoCondizioni shows one
 * condition at a time, chosen with the << and >> buttons, as a read-only grid with one load row
 * per foundation. Its shallow-foundation and pile subclasses decide how many rows there are, which
 * cCarico each row holds and which modal dialog edits it. The dialogs write into the project
 * through pointers, so callers copy the record first, restore it when the dialog is rejected, and
 * compare before and after to choose the change message. TfrmCondizione edits a condition and
 * takes suggested ψ values from TfrmCoeffPsi; TFiguraCarico draws the load convention.
 */
#include "dialogs/LoadConditions.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "controls/QzCheck.h"
#include "controls/QzGrid.h"
#include "controls/RadioG.h"
#include "core/Sinks.h"
#include "model/Load.h"
#include "model/Project.h"
#include "model/PsiTable.h"
#include "platform/DataChangedEvent.h"

namespace {

// The number is formatted into a fixed buffer; 48 bytes hold the prefix and any int. The result
// becomes the default name of a new condition.
QString NomeCondizione(int numero) {
    char testo[48];
    std::snprintf(testo, sizeof testo, "Condizione n° %d", numero);
    return QString::fromUtf8(testo);
}

// The copy of a load record, compared byte by byte (its file image).
std::vector<uint8_t> Immagine(const cCarico& c) { return ImmagineRecord(c); }

// An arrow from a to b with its head at b.
void Freccia(QPainter& g, QPointF a, QPointF b) {
    g.drawLine(a, b);
    // The line runs from b to a, so setLength and setAngle keep b as the start of each head
    // stroke.
    QLineF l(b, a);
    QLineF h1 = l, h2 = l;
    h1.setLength(8);
    h2.setLength(8);
    h1.setAngle(l.angle() + 25);
    h2.setAngle(l.angle() - 25);
    g.drawLine(h1);
    g.drawLine(h2);
}

// A moment: an arc around c with an arrow head at its end.
void Momento(QPainter& g, QPointF c, double r, double start, const QString& nome) {
    QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    g.drawArc(box, static_cast<int>(start * 16), 270 * 16);
    const double fine = (start + 270) * 3.14159265358979 / 180.0;
    // y is subtracted because screen y grows downward while the angle is measured
    // counter-clockwise.
    QPointF e(c.x() + r * std::cos(fine), c.y() - r * std::sin(fine));
    QPointF t(-std::sin(fine), -std::cos(fine));  // tangent, counter-clockwise
    // The head is drawn from six pixels back along the tangent, so it points in the arc's
    // direction at its end.
    Freccia(g, e - 6 * t, e);
    g.drawText(QPointF(c.x() + r + 4, c.y() - r), nome);
}

// The columns of a load list: the first (the foundation) is wider than the values.
struct ColonnaCarico {
    const char* header;
    const char* hint;
    int type, unit, align;
};

// N is taken from the array, so both load lists share one routine. Columns count from 1; values
// get two decimals and a ±1e20 range, and an empty hint gives a header without a tooltip.
template <size_t N>
void ImpostaColonne(QzGrid* grid, const ColonnaCarico (&colonne)[N]) {
    for (int n = 1; n <= static_cast<int>(N); ++n) {
        const ColonnaCarico& c = colonne[n - 1];
        grid->SetVarCol(n, c.type, c.unit, 2, -1e20, 1e20);
        if (*c.hint)
            grid->SetColHeader(n, c.header, c.hint, taCenter);
        else
            grid->SetColHeader(n, c.header, taCenter);
        grid->SetColTextAlign(n, c.align);
        // Column 1 holds the foundation name, so it is wider than the value columns.
        grid->SetWidthCol(n, n == 1 ? 120 : 80);
    }
}
} // namespace

// ---- picture of the load convention -------------------------------------------------

TFiguraCarico::TFiguraCarico(int forma, QWidget* parent) : QWidget(parent), forma_(forma) {
    // forma_ picks the picture: 3 draws the pile in elevation, 0 a narrow plan rectangle, 2 a
    // circle, and any other value a wider rectangle.
    setMinimumSize(220, 170);
}

void TFiguraCarico::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.fillRect(rect(), Qt::white);
    // The centre is set 6 pixels below the middle to leave room for the y arrow and its label
    // above.
    const QPointF c(width() / 2.0, height() / 2.0 + 6);
    QPen contorno(QColor(0, 0, 128), 2);
    QPen forza(QColor(200, 0, 0), 1.5);
    g.setPen(contorno);
    g.setBrush(QColor(220, 220, 220));
    if (forma_ == 3) {
        // The pile in elevation: N at the head, Tx at height h, My.
        const QRectF fusto(c.x() - 12, 40, 24, height() - 50);
        g.drawRect(fusto);
        g.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        g.drawLine(QPointF(20, 40), QPointF(width() - 20, 40));
        g.setPen(forza);
        Freccia(g, QPointF(c.x(), 6), QPointF(c.x(), 38));
        g.drawText(QPointF(c.x() + 6, 18), "N");
        Freccia(g, QPointF(c.x() - 80, 28), QPointF(c.x() - 14, 28));
        g.drawText(QPointF(c.x() - 80, 24), "Tx");
        Momento(g, QPointF(c.x() + 40, 60), 14, 90, "My");
        g.setPen(Qt::black);
        g.drawText(QPointF(c.x() + 16, 80), "h");
        return;
    }
    // Plan view: x to the right, y upwards.
    QRectF pianta;
    // The rectangle for form 0 is tall and narrow. For form 2 it is computed but the circle is
    // drawn instead.
    if (forma_ == 0)
        pianta = QRectF(c.x() - 30, 16, 60, height() - 32);
    else
        pianta = QRectF(c.x() - 45, c.y() - 35, 90, 70);
    if (forma_ == 2)
        g.drawEllipse(QRectF(c.x() - 40, c.y() - 40, 80, 80));
    else
        g.drawRect(pianta);
    g.setPen(QPen(Qt::black, 1));
    Freccia(g, c, c + QPointF(85, 0));
    g.drawText(c + QPointF(88, 4), "x");
    Freccia(g, c, c - QPointF(0, 70));
    g.drawText(c - QPointF(-4, 72), "y");
    g.setPen(forza);
    g.drawEllipse(c, 5, 5);
    g.drawPoint(c);
    g.drawText(c + QPointF(-18, 18), "N");
    Freccia(g, c + QPointF(-80, 20), c + QPointF(-40, 20));
    g.drawText(c + QPointF(-80, 16), "Tx");
    Momento(g, c + QPointF(0, 45), 10, 0, "My");
    // Ty and Mx are drawn only for forms other than 0, matching the strip load dialog, which
    // disables those two inputs.
    if (forma_ != 0) {
        Freccia(g, c + QPointF(60, 50), c + QPointF(60, 15));
        g.drawText(c + QPointF(64, 48), "Ty");
        Momento(g, c + QPointF(-60, -40), 10, 90, "Mx");
    }
}

// ---- list windows -----------------------------------------------------------------

TfrmElencoCondizioni::TfrmElencoCondizioni(QWidget* owner, Progetto& p, const QString& caption, int helpContext)
    : TFinestraTabella(owner, caption, helpContext), p_(p) {
    QzGrid1 = new QzGrid(this);
    QzGrid1->ReadOnly = true;
    // Opening without conditions gives the first one.
    if (p_.condizioni.Count() == 0) {
        CONDIZIONE c;
        c.Init();
        c.nome.Set(NomeCondizione(1).toStdString());
        p_.condizioni.Add(c);
    }
}

// Each subclass constructor calls this after setting its columns and OnCellLoaded, because
// Aggiorna sizes the grid from Righe and loads cells through the subclass's CaricoRiga.
void TfrmElencoCondizioni::Costruisci() {
    QzGrid1->SetFont("Arial", 8, 8, clBlack, clBlack);
    QzGrid1->SetHeaderFont(cCarFont("Arial", 8, clBlack, fsBold), -1);
    QzGrid1->SetTxtFont(cCarFont("Arial", 8, clBlack, 0), -1);
    // A double click reaches btModificaClick even when the button is disabled, which is why that
    // method checks isEnabled itself.
    connect(QzGrid1, &QAbstractItemView::doubleClicked, this, [this] { btModificaClick(); });

    auto* v = new QVBoxLayout(this);
    QzCheck1 = new TQzCheck("Condizioni da combinazioni", this);
    v->addWidget(QzCheck1);
    auto* riga = new QHBoxLayout;
    sbcprec = new QPushButton("<<", this);
    sbcsucc = new QPushButton(">>", this);
    sbcprec->setFixedWidth(36);
    sbcsucc->setFixedWidth(36);
    Label1 = new QLabel(this);
    Label1->setFrameShape(QFrame::Panel);
    Label1->setFrameShadow(QFrame::Sunken);
    Label1->setMinimumWidth(260);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    btdett = new QPushButton("Dettagli >>", this);
    riga->addWidget(sbcprec);
    riga->addWidget(Label1, 1);
    riga->addWidget(sbcsucc);
    riga->addWidget(btdett);
    v->addLayout(riga);
    v->addWidget(QzGrid1, 1);
    auto* pulsanti = new QHBoxLayout;
    btModifica = new QPushButton("Modifica", this);
    btHelp = new QPushButton("Help", this);
    pulsanti->addStretch(1);
    pulsanti->addWidget(btModifica);
    pulsanti->addWidget(btHelp);
    v->addLayout(pulsanti);
    connect(sbcprec, &QPushButton::clicked, this, [this] { sbcprecClick(); });
    connect(sbcsucc, &QPushButton::clicked, this, [this] { sbcsuccClick(); });
    connect(btdett, &QPushButton::clicked, this, [this] { btdettClick(); });
    connect(btModifica, &QPushButton::clicked, this, [this] { btModificaClick(); });
    connect(btHelp, &QPushButton::clicked, this, [this] { HelpClick(); });

    corrente_ = 0;
    Aggiorna();
    // gestito_ records the flag before the check is bound, so QzCheck1Click can tell whether a
    // click changed anything.
    gestito_ = p_.datiProgetto.condizioniComeCombinazioni;
    QzCheck1->SetVar(&p_.datiProgetto.condizioniComeCombinazioni, 1);
    QzCheck1->OnClick = [this](TQzCheck*) { QzCheck1Click(); };
    Centra();
}

void TfrmElencoCondizioni::MostraDescrizione() {
    const CONDIZIONE* c = p_.condizioni.Get(corrente_);
    Label1->setText(c ? QString::fromStdString(c->GetDescrizione(p_.datiProgetto, true, false)) : QString());
}

// An empty list makes corrente_ -1 and then 0, so it never stays negative; with 3 conditions and
// corrente_ 5 it becomes 2.
void TfrmElencoCondizioni::Aggiorna() {
    const int n = p_.condizioni.Count();
    if (corrente_ >= n) corrente_ = n - 1;
    if (corrente_ < 0) corrente_ = 0;
    QzGrid1->SetDataRowCount(Righe());
    QzGrid1->RefreshData();
    MostraDescrizione();
}

void TfrmElencoCondizioni::sbcprecClick() {
    const int n = p_.condizioni.Count();
    if (n == 0) return;
    // From the first condition, << wraps to the last.
    corrente_ = corrente_ > 0 ? corrente_ - 1 : n - 1;
    Aggiorna();
}

void TfrmElencoCondizioni::sbcsuccClick() {
    // At the last condition, >> first appends a new permanent condition with a zero load on every
    // foundation, then moves onto it, so >> never wraps while Add succeeds.
    if (corrente_ >= p_.condizioni.Count() - 1) {
        CONDIZIONE c;
        c.Init();
        c.SetTipo(CONDIZIONE_PERMANENTE);
        // The name counts from 1: with three conditions the new one is "Condizione n° 4".
        c.nome.Set(NomeCondizione(p_.condizioni.Count() + 1).toStdString());
        if (p_.condizioni.Add(c) > 0) AggiungiCarichiZero(p_.condizioni.Count() - 1);
    }
    const int n = p_.condizioni.Count();
    // When Add fails the count is unchanged and the modulo wraps to the first condition.
    if (n > 0) corrente_ = (corrente_ + 1) % n;
    Aggiorna();
}

void TfrmElencoCondizioni::btModificaClick() {
    // Needed because the double-click connection calls this without the button's own enabled
    // check.
    if (!btModifica->isEnabled()) return;
    const int riga = QzGrid1->CurrentDataRow();
    cCarico* c = CaricoRiga(riga);
    if (!c) return;
    // The dialog edits the load in place, so this copy is what a rejected dialog puts back.
    const cCarico copia = *c;
    if (!DialogoCarico(*c, riga)) {
        *c = copia;
        return;
    }
    // A dialog accepted with no change sends nothing, which avoids a full refresh for an unchanged
    // load.
    if (Immagine(*c) != Immagine(copia)) {
        SendDataChanged(MsgTutti);
        Aggiorna();
    }
}

void TfrmElencoCondizioni::btdettClick() {
    CONDIZIONE* c = p_.condizioni.Get(corrente_);
    if (!c) return;
    // TfrmCondizione writes into the condition as it is edited, so this copy is restored on
    // rejection.
    const CONDIZIONE copia = *c;
    TfrmCondizione dlg(this, p_, corrente_, c);
    if (EseguiModale(dlg) == QDialog::Rejected) {
        *c = copia;
        return;
    }
    if (c->IsEqual(copia)) {
        // A new name alone still changes the project.
        if (!(c->nome == copia.nome)) {
            SendDataChanged(MsgBit(MSG_DATACNG));
            MostraDescrizione();
        }
        return;
    }
    // The warning appears only when calculation combinations exist; the full change message is
    // sent in either case.
    if (p_.datiProgetto.nCombinazioniCalcolo > 0) MessageBoxAppOk("Controllare le combinazioni presenti.");
    SendDataChanged(MsgTutti);
    MostraDescrizione();
}

void TfrmElencoCondizioni::QzCheck1Click() {
    // The check has already written the new value through SetVar, so this compares it with
    // gestito_.
    const int32_t flag = p_.datiProgetto.condizioniComeCombinazioni;
    if (flag == gestito_) return;
    MostraDescrizione();
    if (p_.datiProgetto.nCombinazioniCalcolo <= 0) {
        // No combination depends on it, but the project has changed.
        SendDataChanged(MsgBit(MSG_DATACNG));
        return;
    }
    SendDataChanged(MsgTutti);
    MessageBoxAppOk("Controllare le combinazioni presenti.");
    gestito_ = flag;
    // Turning the option on raises any tipoCombinazione below 0 to 0, so every condition has a
    // valid index into the combination types; values of 1 and above are kept.
    if (flag)
        for (CONDIZIONE& c : p_.condizioni)
            if (c.tipoCombinazione < 1) c.tipoCombinazione = 0;
}

// ---- shallow foundations and embankment --------------------------------------------

TfrmElencoCondizioniSup::TfrmElencoCondizioniSup(QWidget* owner, Progetto& p)
    : TfrmElencoCondizioni(owner, p, "Elenco Condizioni di Carico (fondazione superficiale)", 18) {
    // Rows list the foundations; the values shown are the load's NP, MxP and MyP totals, not the
    // entered N, Mx and My.
    const ColonnaCarico colonne[] = {
        {"Fondazione", "", TCHARP, UDIM, taLeft},
        {"N ", "Sforzo normale", TDOUBLE, FORZA1, taRight},
        {"Mx ", "Momento con asse vettore l'asse X", TDOUBLE, MOMENTO, taRight},
        {"My ", "Momento con asse vettore l'asse Y", TDOUBLE, MOMENTO, taRight},
        {"Tx ", "Taglio in direzione X", TDOUBLE, FORZA1, taRight},
        {"Ty ", "Taglio in direzione Y", TDOUBLE, FORZA1, taRight},
    };
    ImpostaColonne(QzGrid1, colonne);
    QzGrid1->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
        const bool rilevato = p_.datiProgetto.modoFondazione == MODO_RILEVATO;
        if (col == 1) {
            // On the embankment the single row has no foundation, so the name cell stays empty.
            const cGeometriaSup* f = rilevato ? nullptr : p_.Fondazione(row - 1);
            value = f ? QString::fromStdString(f->nome.Str()) : QString();
            return;
        }
        // CaricoRiga reads the load of the condition now shown, so moving with << or >> and
        // refreshing changes every row.
        const cCarico* c = CaricoRiga(row);
        if (!c) return;
        switch (col) {
        case 2: value = c->NP; break;
        case 3: value = c->MxP; break;
        case 4: value = c->MyP; break;
        case 5: value = c->Tx; break;
        case 6: value = c->Ty; break;
        default: break;
        }
    };
    Costruisci();
    resize(620, 300);
    Centra();
}

void TfrmElencoCondizioniSup::Aggiorna() {
    TfrmElencoCondizioni::Aggiorna();
    // The first condition of the embankment is its self-weight.
    btModifica->setEnabled(!(p_.datiProgetto.modoFondazione == MODO_RILEVATO && corrente_ == 0));
}

int TfrmElencoCondizioniSup::Righe() const {
    // The embankment always shows one row; otherwise there is one row per foundation, possibly
    // none.
    if (p_.datiProgetto.modoFondazione == MODO_RILEVATO) return 1;
    return static_cast<int>(p_.fondazioni.size());
}

cCarico* TfrmElencoCondizioniSup::CaricoRiga(int riga) {
    // Rows count from 1: on the embankment only row 1 has a load, and elsewhere row r is
    // foundation r - 1.
    if (p_.datiProgetto.modoFondazione == MODO_RILEVATO) return riga == 1 ? p_.rilevato.GetCarico(corrente_) : nullptr;
    cGeometriaSup* f = p_.Fondazione(riga - 1);
    return f ? f->GetCarico(corrente_) : nullptr;
}

// k is the index of the new condition. Each foundation, or the embankment, gets a zero load for
// it.
void TfrmElencoCondizioniSup::AggiungiCarichiZero(int32_t k) {
    cCarico zero;
    zero.Init();
    zero.condizione = k;
    if (p_.datiProgetto.modoFondazione == MODO_RILEVATO) {
        p_.rilevato.carichi.Add(zero);
        return;
    }
    for (cGeometriaSup& f : p_.fondazioni) f.carichi.Add(zero);
}

bool TfrmElencoCondizioniSup::DialogoCarico(cCarico& c, int riga) {
    const bool rilevato = p_.datiProgetto.modoFondazione == MODO_RILEVATO;
    // On the embankment no foundation is passed, and the dialog then uses the strip layout.
    TfrmCaricoSup dlg(this, rilevato, rilevato ? nullptr : p_.Fondazione(riga - 1), &c);
    return EseguiModale(dlg) != QDialog::Rejected;
}

// ---- pile ------------------------------------------------------------------------

TfrmElencoCondizioniPalo::TfrmElencoCondizioniPalo(QWidget* owner, Progetto& p)
    : TfrmElencoCondizioni(owner, p, "Elenco Condizioni di Carico (palo)", 19) {
    const ColonnaCarico colonne[] = {
        {"Fondazione", "", TCHARP, UDIM, taLeft},
        {"N ", "Sforzo normale", TDOUBLE, FORZA1, taRight},
        {"My ", "Momento con asse vettore l'asse Y", TDOUBLE, MOMENTO, taRight},
        {"Tx ", "Taglio in direzione X", TDOUBLE, FORZA1, taRight},
    };
    ImpostaColonne(QzGrid1, colonne);
    QzGrid1->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
        const cCarico* c = CaricoRiga(row);
        if (!c) return;
        switch (col) {
        case 1: value = QString::fromStdString(p_.palo.nome.Str()); break;
        case 2: value = c->N; break;
        case 3: value = c->MyP; break;
        case 4: value = c->Tx; break;
        default: break;
        }
    };
    Costruisci();
    SpeedButton1 = btdett;
    resize(460, 260);
    Centra();
}

// The pile gets one row, and only when the project has piles.
int TfrmElencoCondizioniPalo::Righe() const { return p_.datiProgetto.nPali > 0 ? 1 : 0; }

cCarico* TfrmElencoCondizioniPalo::CaricoRiga(int riga) {
    // Only row 1 has a load: the pile's load for the condition now shown.
    return riga == 1 ? p_.palo.GetCarico(corrente_) : nullptr;
}

// The pile's single load list gets a zero entry for new condition k.
void TfrmElencoCondizioniPalo::AggiungiCarichiZero(int32_t k) {
    cCarico zero;
    zero.Init();
    zero.condizione = k;
    p_.palo.carichi.Add(zero);
}

bool TfrmElencoCondizioniPalo::DialogoCarico(cCarico& c, int) {
    TfrmCaricoPalo dlg(this, &c);
    return EseguiModale(dlg) != QDialog::Rejected;
}

// ---- one condition -----------------------------------------------------------------

TfrmCondizione::TfrmCondizione(QWidget* owner, Progetto& p, int index, CONDIZIONE* c)
    : TDialogoModale(owner, QString::fromUtf8("Condizione n° ") + QString::number(index + 1), 192), p_(p), c_(c) {
    auto* v = new QVBoxLayout(this);
    auto* gNome = new QGridLayout;
    gNome->addWidget(new QLabel("Nome condizione", this), 0, 0);
    QzEdit1 = new TQzEdit(this);
    // The edit allows at most 62 characters for the name.
    QzEdit1->setMaxLength(62);
    QzEdit1->SetVar(c->nome, 1);
    QzEdit1->setMinimumWidth(240);
    gNome->addWidget(QzEdit1, 0, 1);
    v->addLayout(gNome);

    PanelInerzia = new QWidget(this);
    auto* hi = new QHBoxLayout(PanelInerzia);
    hi->setContentsMargins(0, 0, 0, 0);
    QzCheck2 = new TQzCheck("Considera inerzia peso proprio rilevato", PanelInerzia);
    QzCheck2->SetVar(&c->inerziaRilevato, 1);
    hi->addWidget(QzCheck2);
    v->addWidget(PanelInerzia);

    PageControl1 = new QTabWidget(this);
    // Conditions as conditions.
    PaginaCondizione = new QWidget(this);
    auto* g1 = new QGridLayout(PaginaCondizione);
    RadioG1 = new TRadioG(" Tipo ", PaginaCondizione);
    RadioG1->SetItems({"Permanente", "Variabile"});
    g1->addWidget(RadioG1, 0, 0, 2, 1);
    auto* gg = new QGridLayout;
    using namespace limiti_condizione;
    QzEdit2 = EditNumerico(PaginaCondizione, gg, 0, 0, "Gruppo di appartenenza", Gruppo, 0);
    QzEdit2->SetVar(&c->gruppo, nullptr, nullptr, 1);
    QzEdit2->setToolTip("Inserire un valore>0 per generazione delle combinqazioni a gruppi");
    g1->addLayout(gg, 0, 1);
    auto* psi = new QGroupBox("Coeff. di combinazione", PaginaCondizione);
    auto* gp = new QGridLayout(psi);
    QzEdit45 = EditDouble(psi, gp, 0, 0, QString::fromUtf8("ψ0"), &c->psi0, Psi0);
    QzEdit46 = EditDouble(psi, gp, 1, 0, QString::fromUtf8("ψ1"), &c->psi1, Psi1);
    QzEdit47 = EditDouble(psi, gp, 2, 0, QString::fromUtf8("ψ2"), &c->psi2, Psi2);
    Button4 = new QPushButton("Imposta >>", psi);
    Button4->setAutoDefault(false);
    gp->addWidget(Button4, 3, 1);
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    g1->addWidget(psi, 1, 1);

    // Conditions as combinations.
    PaginaCombinazione = new QWidget(this);
    auto* g2 = new QHBoxLayout(PaginaCombinazione);
    RadioG2 = new TRadioG(" Tipo ", PaginaCombinazione);
    // The combination types depend on NormativaValida; any value not listed gets the four-item
    // list.
    switch (p.datiProgetto.NormativaValida()) {
    case NORMATIVA_TA: RadioG2->SetItems({"TAMM"}); break;
    case NORMATIVA_SLU96: RadioG2->SetItems({"SLU96", "SLEQ", "SLEF", "SLER"}); break;
    case NORMATIVA_NTC08_A1: RadioG2->SetItems({"A1-M1", "A2-M2", "SLEQ", "SLEF", "SLER"}); break;
    default: RadioG2->SetItems({"A1-M1", "SLEQ", "SLEF", "SLER"}); break;
    }
    RadioG2->SetVar(&c->tipoCombinazione, 1);
    RadioG3 = new TRadioG(" Sisma ", PaginaCombinazione);
    RadioG3->SetItems({"Assente", "Presente"});
    RadioG3->SetVar(&c->sisma, 1);
    g2->addWidget(RadioG2);
    g2->addWidget(RadioG3);

    // One page, by how conditions are used; the other stays hidden.
    const bool comeCombinazioni = p.datiProgetto.condizioniComeCombinazioni != 0;
    PageControl1->addTab(comeCombinazioni ? PaginaCombinazione : PaginaCondizione, " Dettagli ");
    (comeCombinazioni ? PaginaCondizione : PaginaCombinazione)->hide();
    v->addWidget(PageControl1);
    v->addLayout(Pulsanti());

    // The self-weight condition of the embankment: name and inertia only.
    const bool pesoRilevato = p.datiProgetto.modoFondazione == MODO_RILEVATO && index == 0;
    PanelInerzia->setVisible(pesoRilevato);
    PageControl1->setVisible(!pesoRilevato);

    // The type goes through tipo_ so that each click can apply it with SetTipo. The direct call
    // then sets which inputs are enabled when the dialog opens.
    tipo_ = c->tipo;
    RadioG1->OnClick = [this](TRadioG*) { RadioG1Click(); };
    RadioG1->SetVar(&tipo_, 1);
    RadioG1Click();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// SetTipo runs before IsVariabile is read, so the enabled state follows the type just chosen.
// Group and ψ inputs apply only to variable conditions.
void TfrmCondizione::RadioG1Click() {
    c_->SetTipo(tipo_);
    const bool variabile = c_->IsVariabile();
    for (TQzEdit* e : {QzEdit2, QzEdit45, QzEdit46, QzEdit47}) e->SetEnabled(variabile);
    Button4->setEnabled(variabile);
}

// The current values seed the array. TfrmCoeffPsi::done overwrites it with the selected row, and
// on rejection the method returns before copying.
void TfrmCondizione::Button4Click() {
    double psi[3] = {c_->psi0, c_->psi1, c_->psi2};
    TfrmCoeffPsi dlg(this, p_.tabellaPsi, psi);
    if (EseguiModale(dlg) == QDialog::Rejected) return;
    c_->psi0 = psi[0];
    c_->psi1 = psi[1];
    c_->psi2 = psi[2];
    // The ψ edits are refreshed so they show the values written directly into the condition.
    for (TQzEdit* e : {QzEdit45, QzEdit46, QzEdit47}) e->Aggiorna();
}

// ---- psi table -----------------------------------------------------------------------

TfrmCoeffPsi::TfrmCoeffPsi(QWidget* owner, Lista<cPoint3D>& tabella, double* psi)
    : TDialogoModale(owner, "Coefficienti Psi", -1), tabella_(tabella), psi_(psi) {
    auto* v = new QVBoxLayout(this);
    QzGrid1 = new QzGrid(this);
    // A table of suggested values, not saved: the row picked goes to the condition.
    ValoreNonSalvato(QzGrid1);
    QzGrid1->SetVarCol(1, TCHARP, UDIM, 0, 0.0, 100.0);
    QzGrid1->SetColHeader(1, "Categoria / Azione variabile", taCenter);
    QzGrid1->SetColTextAlign(1, taLeft);
    QzGrid1->SetColEnabled(1, false);
    QzGrid1->SetWidthCol(1, 430);
    const char* psiHeader[3] = {"ψ0", "ψ1", "ψ2"};
    for (int n = 2; n <= 4; ++n) {
        QzGrid1->SetVarCol(n, TDOUBLE, UDIM, 2, 0.0, 100.0);
        QzGrid1->SetColHeader(n, psiHeader[n - 2], taCenter);
        QzGrid1->SetColTextAlign(n, taCenter);
        QzGrid1->SetWidthCol(n, 50);
    }
    QzGrid1->SetFont("Arial", 9, 8, clBlack, clBlack);
    QzGrid1->SetHeaderFont(cCarFont("Arial", 9, clBlack, fsBold), 1);
    for (int n = 2; n <= 4; ++n) QzGrid1->SetHeaderFont(cCarFont("Arial", 10, clBlack, fsBold), n);
    QzGrid1->SetTxtFont(cCarFont("Arial", 8, clBlack, 0), -1);
    QzGrid1->OnCellLoaded = [this](QzGrid*, int col, int row, QVariant& value) {
        const cPoint3D* r = tabella_.Get(row - 1);
        if (!r) return;
        switch (col) {
        // Column 1 is the category name for the row's index, and columns 2 to 4 hold ψ0, ψ1 and ψ2
        // from x, y and z.
        case 1: value = QString::fromStdString(NomeCategoriaPsi(row - 1)); break;
        case 2: value = r->x; break;
        case 3: value = r->y; break;
        case 4: value = r->z; break;
        default: break;
        }
    };
    // Edits to columns 2 to 4 go into the table row's x, y or z; the grid is refreshed to show the
    // stored value.
    QzGrid1->OnEndCellEdit = [this](QzGrid* g, int col, int row, const QString&) {
        cPoint3D* r = tabella_.Get(row - 1);
        if (!r || col < 2 || col > 4) return;
        double v = 0;
        g->GetDataCol(col, &v);
        (col == 2 ? r->x : col == 3 ? r->y : r->z) = v;
        g->RefreshData();
    };
    QzGrid1->SetDataRowCount(tabella_.Count());
    QzGrid1->RefreshData();
    v->addWidget(QzGrid1, 1);
    v->addLayout(Pulsanti());
    btAccetta->setText("Imposta");
    resize(640, 420);
}

void TfrmCoeffPsi::done(int r) {
    // The selected row goes to the caller's values, whatever the button.
    if (const cPoint3D* riga = tabella_.Get(QzGrid1->CurrentDataRow() - 1)) {
        psi_[0] = riga->x;
        psi_[1] = riga->y;
        psi_[2] = riga->z;
    }
    TDialogoModale::done(r);
}

// ---- load of a shallow foundation ------------------------------------------------------

TfrmCaricoSup::TfrmCaricoSup(QWidget* owner, bool rilevato, const cGeometriaSup* f, cCarico* c)
    : TDialogoModale(owner, "Carico fondazione superficiale", 181), c_(c) {
    // Without a foundation, or on the embankment, the load is treated as on a strip.
    const int forma = rilevato || !f ? FORMA_NASTRIFORME : f->forma;
    striscia_ = forma == FORMA_NASTRIFORME;
    auto* h = new QHBoxLayout;
    auto* boxDati = new QGroupBox(this);
    auto* g = new QGridLayout(boxDati);
    using namespace limiti_carico;
    // The order fixes the indexes into edits: 0 N, 1 Mx, 2 My, 3 Tx, 4 Ty, 5 h, 6 foundation
    // weight. Later code disables inputs by these numbers.
    const struct {
        const char* label;
        double* var;
        const CampoLimitato& campo;
    } campi[7] = {
        {"Sforzo Normale", &c->N, N}, {"Momento Mx", &c->Mx, Mx},         {"Momento My", &c->My, My},
        {"Taglio Tx", &c->Tx, Tx},    {"Taglio Ty", &c->Ty, Ty},          {"h (altezza taglio)", &c->h, H},
        {"Peso fondazione", &c->pesoFondazione, Peso},
    };
    for (int i = 0; i < 7; ++i) {
        const auto& k = campi[i];
        TQzEdit* e = EditDouble(boxDati, g, i, 0, k.label, k.var, k.campo);
        // Leaving any input recomputes the totals, so the right-hand panel follows each entry.
        e->OnExit = [this](TQzEdit*) { CalcolaTotali(); };
        edits[static_cast<size_t>(i)] = e;
        // Per unit length on a strip and on the embankment.
        if (striscia_ && e->VLabelAss)
            e->VLabelAss->setText(e->VLabelAss->text() + " /" + QString::fromStdString(UnitName(LUNG1)));
    }
    auto* boxTot = new QGroupBox(this);
    auto* gt = new QGridLayout(boxTot);
    // These labels are in the same order as the values CalcolaTotali writes, so label i shows
    // valori[i].
    const struct {
        const char* label;
        TipoUnita unit;
    } tot[7] = {{"Sforzo Normale (tot)", FORZA1}, {"Momento Mx (tot)", MOMENTO},     {"Momento My (tot)", MOMENTO},
                {"Eccentricità ex", LUNG1},       {"Eccentricità ey", LUNG1},        {"Inclinazione taglio [°]", UDIM},
                {"Taglio T (tot)", FORZA1}};
    for (int i = 0; i < 7; ++i) {
        QString testo = QString::fromUtf8(tot[i].label);
        if (tot[i].unit != UDIM) testo += " " + QString::fromStdString(UnitLabel(tot[i].unit));
        gt->addWidget(new QLabel(testo, boxTot), i, 0);
        auto* l = new QLabel(boxTot);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        gt->addWidget(l, i, 1);
        totali[static_cast<size_t>(i)] = l;
    }
    h->addWidget(boxDati);
    h->addWidget(boxTot);

    PageControl1 = new QTabWidget(this);
    static const char* pagine[3] = {"Nastriforme", "Rettangolare", "Circolare"};
    // A form outside 0 to 2 shows the first page and picture.
    const int pagina = forma >= 0 && forma <= 2 ? forma : 0;
    PageControl1->addTab(new TFiguraCarico(pagina, PageControl1), pagine[pagina]);
    h->addWidget(PageControl1);

    auto* v = new QVBoxLayout(this);
    v->addLayout(h);
    v->addLayout(Pulsanti());

    if (striscia_) {
        // On a strip Mx and Ty are disabled, and ChiusuraConsentita sets them to zero on closing.
        edits[1]->SetEnabled(false);  // Mx
        edits[4]->SetEnabled(false);  // Ty
    }
    if (rilevato)  // only N on the embankment
        for (int i : {2, 3, 5, 6}) edits[static_cast<size_t>(i)]->SetEnabled(false);
    CalcolaTotali();
}

void TfrmCaricoSup::CalcolaTotali() {
    // The resultants are computed into the record first; the labels then show the record's values
    // with two decimals.
    c_->CalcolaRisultanti();
    const double valori[7] = {c_->NP, c_->MxP, c_->MyP, c_->ex, c_->ey, c_->inclinazione, c_->T};
    const TipoUnita unita[7] = {FORZA1, MOMENTO, MOMENTO, LUNG1, LUNG1, UDIM, FORZA1};
    for (int i = 0; i < 7; ++i) totali[static_cast<size_t>(i)]->setText(Valore(valori[i], unita[i], 2));
}

bool TfrmCaricoSup::ChiusuraConsentita() {
    // A strip and the embankment carry no Mx and no Ty; the totals follow.
    if (striscia_) {
        c_->Mx = 0;
        c_->Ty = 0;
    }
    CalcolaTotali();
    // MxP is set to zero after the recomputation, so a strip's stored total moment about x is zero
    // whatever CalcolaRisultanti derived.
    if (striscia_) c_->MxP = 0;
    return true;
}

// ---- load of the pile ------------------------------------------------------------------

TfrmCaricoPalo::TfrmCaricoPalo(QWidget* owner, cCarico* c)
    : TDialogoModale(owner, "Carico fondazione profonda (palo)", 191), c_(c) {
    auto* h = new QHBoxLayout;
    auto* box = new QGroupBox(this);
    auto* g = new QGridLayout(box);
    using namespace limiti_carico;
    QzEdit1 = EditDouble(box, g, 0, 0, "Sforzo Normale", &c->N, N);
    QzEdit3 = EditDouble(box, g, 1, 0, "Momento My", &c->My, My);
    QzEdit4 = EditDouble(box, g, 2, 0, "Taglio Tx", &c->Tx, Tx);
    QzEdit6 = EditDouble(box, g, 3, 0, "h (altezza taglio)", &c->h, H);
    for (TQzEdit* e : {QzEdit1, QzEdit3, QzEdit4, QzEdit6}) e->OnExit = [this](TQzEdit*) { CalcolaTotali(); };
    h->addWidget(box);
    h->addWidget(new TFiguraCarico(3, this));
    auto* v = new QVBoxLayout(this);
    v->addLayout(h);
    v->addLayout(Pulsanti());
}

void TfrmCaricoPalo::CalcolaTotali() { c_->CalcolaRisultanti(); }

bool TfrmCaricoPalo::ChiusuraConsentita() {
    // The resultants are recomputed on closing, so a value typed without leaving its input still
    // reaches them.
    CalcolaTotali();
    return true;
}
