/*
 * Builds the soil dialogs and the small dialogs they open, each bound to the fields of one
 * TERRENOBASE record through SetVar, so the record itself is what gets edited. DialogoTerreno
 * picks the pile dialog or the shallow/embankment dialog from the project's foundation mode. It
 * runs the dialog modally, and ChiusuraConsentita decides whether Accetta may close it. The fill
 * picker writes through pointers into the same record and restores the values it found when
 * Annulla is chosen. TShapeTerreno redraws the fill and colour and passes clicks to whoever set
 * OnClick. The G calculator only returns a method index, and the soil dialog applies the formula
 * itself.
 */
#include "dialogs/SoilDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/RadioG.h"
#include "core/Sinks.h"
#include "dialogs/BustamanteDoixWindow.h"
#include "model/GeneralRecord.h"
#include "model/Project.h"
#include "platform/FileDialogs.h"

namespace {
// Splits the packed TColor with the GetRValue/GetGValue/GetBValue macros, so a value like RGB(255,
// 0, 0) becomes an opaque red QColor.
QColor Qc(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

Qt::BrushStyle Stile(int fill) {
    // The index into this table is the fill code stored in the soil's riempimento.
    static const Qt::BrushStyle stili[8] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,    Qt::VerPattern,
                                            Qt::FDiagPattern,  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // A code outside 0..7, such as 9 or -1, draws solid instead of reading past the table.
    return fill >= 0 && fill < 8 ? stili[fill] : Qt::SolidPattern;
}

// index is zero-based, so index 0 gives "Terreno n° 1".
QString Didascalia(int index) { return QString("Terreno n° %1").arg(index + 1); }

// A soil is known by its name in the lists, the stratigraphy and the report:
// a name of blanks alone is refused with this message.
const char* const MsgNomeTerreno = "Attenzione!!\nInserire la descrizione del terreno.";
// Trimming makes a name of blanks alone, such as "   ", count as empty, the same as a name with no
// characters.
bool NomeVuoto(const TERRENOBASE& t) { return QString::fromStdString(t.nome.Str()).trimmed().isEmpty(); }

// A text edit bound to the soil's name, at most `maxChars` characters.
TQzEdit* EditNome(QWidget* parent, QGridLayout* g, int row, TERRENOBASE* t, int maxChars) {
    auto* label = new QLabel("Descrizione", parent);
    auto* e = new TQzEdit(parent);
    e->setMaxLength(maxChars);
    e->SetVar(t->nome, 1);
    e->setMinimumWidth(200);
    g->addWidget(label, row, 0);
    g->addWidget(e, row, 1, 1, 3);
    return e;
}
} // namespace

// ---- shape --------------------------------------------------------------------

TShapeTerreno::TShapeTerreno(QWidget* parent) : QWidget(parent) {
    setMinimumSize(40, 30);
    setCursor(Qt::PointingHandCursor);
}

// Only stores the values; update() schedules the repaint, so several calls in a row paint once.
void TShapeTerreno::Imposta(int fill, TColor colour) {
    fill_ = fill;
    colour_ = colour;
    update();
}

// The white fill under the rectangle is what shows through with NoBrush (code 1) and between
// pattern lines. Adjusting by 1/-2 keeps the 2-pixel border inside the widget.
void TShapeTerreno::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qc(bordo_), 2));
    p.setBrush(QBrush(Qc(colour_), Stile(fill_)));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void TShapeTerreno::mouseReleaseEvent(QMouseEvent* e) {
    // Acts on release, and only if the pointer is still inside, so pressing and dragging off
    // cancels. OnClick may be empty.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick(this);
}

// ---- shear modulus ------------------------------------------------------------------

double ModuloGDaElastico(double E, double nu) { return 0.5 * E / (nu + 1.0); }
// ModuloGDaElastico gives E/(2(1+nu)), e.g. E 100 and nu 0.25 give 40. Here gamma 1800 and vs 200
// give 1800/98100 × 40000 ≈ 733.9.
double ModuloGDaVs(double gamma, double vs) { return gamma / 98100.0 * vs * vs; }

// The radio group writes the chosen item index into *metodo: 0 for the elastic modulus, 1 for the
// shear-wave velocity, the two values btCClick tests.
TfrmCalcG::TfrmCalcG(QWidget* owner, int32_t* metodo) : TDialogoModale(owner, "Calcolo modulo G", -1) {
    auto* v = new QVBoxLayout(this);
    RadioGroup1 = new TRadioG("Metodo di calcolo modulo tangenziale (G)", this);
    RadioGroup1->SetItems({"Usa Modulo Elastico", "Usa Velocità Onde di Taglio"});
    RadioGroup1->SetVar(metodo, 1);
    v->addWidget(RadioGroup1);
    v->addLayout(Pulsanti());
}

// ---- fill and colour ------------------------------------------------------------------

TfrmColoreTerreno::TfrmColoreTerreno(QWidget* owner, uint8_t* fill, int32_t* colour)
    : TDialogoModale(owner, "Fillatura terreno", -1), fill_(fill), colour_(colour), fillIniziale_(*fill),
      colourIniziale_(*colour) {
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // The eight fill codes are laid out four per row: s/4 is the row and s%4 the column, so code 5
    // sits at row 1, column 1. Each click lambda captures its own code.
    for (int s = 0; s < 8; ++s) {
        auto* sh = new TShapeTerreno(this);
        sh->setFixedSize(56, 40);
        sh->OnClick = [this, s](TShapeTerreno*) { ShapeClick(s); };
        Shapes[static_cast<size_t>(s)] = sh;
        g->addWidget(sh, s / 4, s % 4);
    }
    v->addLayout(g);
    btColore = new QPushButton("Colore>>", this);
    // Without this the colour button could become the dialog's default button when it has focus,
    // and Enter would open the colour picker instead of confirming.
    btColore->setAutoDefault(false);
    connect(btColore, &QPushButton::clicked, this, [this] { btColoreClick(); });
    auto* row = Pulsanti(false);
    row->insertWidget(0, btColore);
    v->addLayout(row);
    // Paints the starting state so the current fill is outlined before any click.
    Ridisegna();
}

// Every shape shows its own pattern in the current colour. Only the shape whose code equals *fill_
// gets the red border, and the others are black.
void TfrmColoreTerreno::Ridisegna() {
    for (int s = 0; s < 8; ++s) {
        TShapeTerreno* sh = Shapes[static_cast<size_t>(s)];
        sh->Imposta(s, *colour_);
        sh->SetBordo(s == *fill_ ? RGB(255, 0, 0) : clBlack);
    }
}

// Writes straight into the record through the pointer, so the change is live before Accetta. done
// puts the original back on Annulla.
void TfrmColoreTerreno::ShapeClick(int style) {
    *fill_ = static_cast<uint8_t>(style);
    Ridisegna();
}

void TfrmColoreTerreno::btColoreClick() {
    TColor c = *colour_;
    // A cancelled colour choice leaves the colour and the preview untouched.
    if (!Dialoghi().ScegliColore(this, c)) return;
    *colour_ = c & 0xFFFFFF;
    Ridisegna();
}

void TfrmColoreTerreno::done(int r) {
    // Annulla gives back the fill and the colour found on opening.
    if (r == QDialog::Rejected) {
        *fill_ = fillIniziale_;
        *colour_ = colourIniziale_;
    }
    // The restore runs before the base class closes the dialog, so the caller already sees the
    // original values after the modal call returns.
    TDialogoModale::done(r);
}

// The dialog's result is ignored because done has already undone an Annulla. The shape is
// refreshed either way, and a null shape is skipped.
void ScegliFillatura(QWidget* owner, TERRENOBASE* t, TShapeTerreno* shape) {
    TfrmColoreTerreno dlg(owner, &t->riempimento, &t->colore);
    EseguiModale(dlg);
    if (shape) shape->Imposta(t->riempimento, t->colore);
}

// ---- soil of shallow foundations and embankment ------------------------------------------

TfrmDefTerreno::TfrmDefTerreno(QWidget* owner, int index, TERRENOBASE* t, int modo)
    : TDialogoModale(owner, Didascalia(index), 151), t_(t) {
    // Page 1 holds the name, weights, strength groups and colour; page 2 holds the settlement
    // parameters. Every edit is bound to a field of *t.
    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    v->addWidget(PageControl1);

    // Page 1: strength.
    auto* p1 = new QWidget;
    auto* g1 = new QGridLayout(p1);
    edDescrizione = EditNome(p1, g1, 0, t, 63);
    using namespace limiti_terreno;
    // The third SetVar pointer ties this edit's upper bound to the saturated weight, read from the
    // record at edit time.
    edGamma = EditNumerico(p1, g1, 1, 0, "Peso di volume", Peso, 1);
    edGamma->SetVar(&t->peso, nullptr, &t->pesoSaturo, 1);
    edGammaSat = EditDouble(p1, g1, 2, 0, "Peso di volume saturo", &t->pesoSaturo, PesoSaturo, 1);
    edGammaSat->OnExit = [this](TQzEdit*) {
        // Lowering the saturated weight below the unit weight pulls the unit weight down with it.
        // For example, peso 1900 with the saturated weight set to 1800 becomes 1800.
        if (t_->pesoSaturo < t_->peso) {  // G1
            t_->peso = t_->pesoSaturo;
            edGamma->Aggiorna();
        }
    };

    // The four fields of a group and their ranges.
    struct Gruppo {
        // References to the four ranges, so one lambda builds both the effective and the total
        // group with their own limits.
        const CampoLimitato &phi, &delta, &c, &a;
    };
    // Returns the group box and hands the four new edits back through the out-parameters. Delta
    // and adhesion are bound with phi and cohesion as their upper-bound pointers.
    auto gruppo = [&](const QString& title, const Gruppo& k, double* phi, double* delta, double* c, double* a,
                      TQzEdit** ePhi, TQzEdit** eDelta, TQzEdit** eC, TQzEdit** eA) {
        auto* box = new QGroupBox(title, p1);
        auto* g = new QGridLayout(box);
        *ePhi = EditDouble(box, g, 0, 0, "Angolo attrito interno (°)", phi, k.phi);
        *eDelta = EditNumerico(box, g, 1, 0, "Angolo attrito terreno-fondazione (°)", k.delta);
        (*eDelta)->SetVar(delta, nullptr, phi, 1);
        *eC = EditDouble(box, g, 2, 0, "Coesione", c, k.c, 3);
        *eA = EditNumerico(box, g, 3, 0, "Adesione", k.a, 3);
        (*eA)->SetVar(a, nullptr, c, 1);
        // G2 and G3 on the pair of the edit that was left.
        TQzEdit* deltaEdit = *eDelta;
        // The hooks below capture the edits themselves, not the out-parameter addresses.
        TQzEdit* aEdit = *eA;
        (*ePhi)->OnExit = [phi, delta, deltaEdit](TQzEdit*) {
            // Unlike the weight rule, an excess friction is reset to 0, not clamped. With delta
            // 28, lowering phi from 30 to 25 sets delta to 0.
            if (*phi < *delta) {
                *delta = 0;
                deltaEdit->Aggiorna();
            }
        };
        (*eC)->OnExit = [c, a, aEdit](TQzEdit*) {
            // The same reset-to-0 rule applies to adhesion against cohesion.
            if (*c < *a) {
                *a = 0;
                aEdit->Aggiorna();
            }
        };
        return box;
    };
    // The effective group goes in row 3 and the total group in row 4, each spanning all four
    // columns.
    g1->addWidget(gruppo(" Parametri efficaci ", {Phi, Delta, Coesione, Adesione}, &t->phi, &t->delta, &t->coesione,
                         &t->adesione, &edPhi, &edDelta, &edC, &edCa),
                  3, 0, 1, 4);
    g1->addWidget(gruppo(" Parametri totali ", {PhiU, DeltaU, Cu, Au}, &t->phiU, &t->deltaU, &t->cu, &t->au, &edPhiU,
                         &edDeltaU, &edCu, &edCau),
                  4, 0, 1, 4);
    auto* lc = new QLabel("Colore terreno", p1);
    Shape1 = new TShapeTerreno(p1);
    Shape1->Imposta(t->riempimento, t->colore);
    // Passing the shape lets ScegliFillatura redraw it after the picker closes.
    Shape1->OnClick = [this](TShapeTerreno* s) { ScegliFillatura(this, t_, s); };
    g1->addWidget(lc, 5, 0);
    g1->addWidget(Shape1, 5, 1);
    PageControl1->addTab(p1, "Parametri resistenza");

    // Page 2: deformability.
    auto* p2 = new QWidget;
    auto* g2 = new QGridLayout(p2);
    auto* el = new QGroupBox(" Parametri cedimento [Metodo Elastico] ", p2);
    auto* gel = new QGridLayout(el);
    edE = EditDouble(el, gel, 0, 0, "Modulo di Young (E)", &t->E, E);
    edNu = EditDouble(el, gel, 1, 0, "Coefficiente di Poisson", &t->poisson, Poisson);
    edG = EditDouble(el, gel, 2, 0, "Modulo di taglio (G)", &t->G, G);
    // Opens TfrmCalcG and overwrites G from the other fields of this page.
    btC = new QPushButton("C", el);
    btC->setAutoDefault(false);
    btC->setMaximumWidth(30);
    connect(btC, &QPushButton::clicked, this, [this] { btCClick(); });
    gel->addWidget(btC, 2, 2);
    edVs = EditDouble(el, gel, 3, 0, "Velocità onde di taglio [m/sec]", &t->vs, Vs);
    g2->addWidget(el, 0, 0);
    auto* sk = new QGroupBox(" Parametri cedimento [Metodo Skempton] ", p2);
    auto* gsk = new QGridLayout(sk);
    edEu = EditDouble(sk, gsk, 0, 0, "Modulo elastico non drenato (Eu)", &t->Eu, Eu);
    edA = EditDouble(sk, gsk, 1, 0, "Parametro di Skempton (A)", &t->A, A);
    g2->addWidget(sk, 1, 0);
    auto* ed = new QGroupBox(" Parametri cedimento [Metodo Edometrico] ", p2);
    auto* ged = new QGridLayout(ed);
    edEd = EditDouble(ed, ged, 0, 0, "Modulo edometrico (Ed)", &t->Ed, Ed);
    // RR and CR show four decimals, while the other deformability fields use the edit's default.
    edRR = EditDouble(ed, ged, 1, 0, "Rapporto di ricompressione     (RR)", &t->RR, RR, 4);
    edCR = EditDouble(ed, ged, 2, 0, "Rapporto di compressione      (CR)", &t->CR, CR, 4);
    edOCR = EditDouble(ed, ged, 3, 0, "Grado di sovraconsolidazione (OCR)", &t->OCR, OCR);
    // Leaving OCR re-evaluates whether RR may be edited.
    edOCR->OnExit = [this](TQzEdit*) { AbilitaRR(); };
    g2->addWidget(ed, 2, 0);
    PageControl1->addTab(p2, "Parametri deformabilità");
    PageControl1->setTabVisible(1, modo == 0 || modo == 2);
    PageControl1->setCurrentIndex(0);
    // Sets the RR state from the OCR loaded from the record, before any edit.
    AbilitaRR();

    v->addLayout(Pulsanti());
}

// RR is editable only when OCR is strictly above 1. At OCR 1 exactly it is disabled.
void TfrmDefTerreno::AbilitaRR() { edRR->SetEnabled(t_->OCR > 1); }

void TfrmDefTerreno::btCClick() {
    // Reset before every opening, as TfrmCalcG requires, so the dialog always starts on the
    // elastic method.
    metodoG_ = 0;
    TfrmCalcG dlg(this, &metodoG_);
    if (EseguiModale(dlg) == QDialog::Rejected) return;
    // Commits a value still being typed so the formula reads current E, nu, weight and vs. Annulla
    // returns before this and leaves G untouched.
    ConfermaEditDigitati(this);
    t_->G = metodoG_ == 1 ? ModuloGDaVs(t_->peso, t_->vs) : ModuloGDaElastico(t_->E, t_->poisson);
    edG->Aggiorna();
}

// Checks the name, then friction, then fixes adhesion and the unit weight without a message, then
// refuses when both phi and cohesion are 0. The silent fixes stay in the record even when the last
// check keeps the dialog open.
bool TfrmDefTerreno::ChiusuraConsentita() {
    if (NomeVuoto(*t_)) {
        MessageBoxAppOk(MsgNomeTerreno);
        return false;
    }
    if (t_->phi < t_->delta) {
        MessageBoxAppOk("Attenzione!!\nAngolo di attrito non può essere minore dell'angolo di attrito terreno-palo!");
        return false;
    }
    // Adhesion above cohesion is zeroed, matching the exit hook of the cohesion edit.
    if (t_->coesione < t_->adesione) t_->adesione = 0;
    if (t_->pesoSaturo < t_->peso) t_->peso = t_->pesoSaturo;
    if (t_->phi == 0 && t_->coesione == 0) {
        MessageBoxAppOk("Attenzione!! Angolo di attrito e coesione nulli!");
        return false;
    }
    return true;
}

// ---- soil of piles -------------------------------------------------------------------------

TfrmDefTerrenoPalo::TfrmDefTerrenoPalo(QWidget* owner, int index, TERRENOBASE* t, int normativa)
    : TDialogoModale(owner, Didascalia(index), 152), t_(t), normativa_(normativa) {
    // The pile soil has characteristic, minimum and mean columns for each strength parameter, plus
    // the Bustamante-Doix fields.
    auto* v = new QVBoxLayout(this);
    auto* top = new QFrame(this);
    auto* gt = new QGridLayout(top);
    edDescrizione = EditNome(top, gt, 0, t, 19);
    // The same field has the same range in both soil dialogs: up to the
    // saturated unit weight.
    using namespace limiti_terreno;
    edGamma = EditNumerico(top, gt, 1, 0, "Peso di volume", Peso);
    edGamma->SetVar(&t->peso, nullptr, &t->pesoSaturo, 1);
    edGammaSat = EditDouble(top, gt, 2, 0, "Peso di volume saturo", &t->pesoSaturo, PesoSaturo);
    auto* lc = new QLabel(" Colore/Fillatura ", top);
    Shape1 = new TShapeTerreno(top);
    Shape1->Imposta(t->riempimento, t->colore);
    Shape1->OnClick = [this](TShapeTerreno* s) { ScegliFillatura(this, t_, s); };
    gt->addWidget(lc, 1, 2);
    // The colour shape spans the two weight rows in column 3.
    gt->addWidget(Shape1, 1, 3, 2, 1);
    v->addWidget(top);

    PageControl1 = new QTabWidget(this);
    using Righe = std::array<std::array<const CampoLimitato*, 3>, 4>;
    // Builds a 4×3 grid of edits. Edits are created without a layout and placed by hand: rows are
    // offset by the two header rows and columns by the label column. Cohesion minimum (r 2, k 1)
    // therefore lands at grid row 4, column 2.
    auto pagina = [&](const QString& title, const QString& ntc, std::array<std::array<double*, 3>, 4> campi,
                      const Righe& limiti, std::array<std::array<TQzEdit*, 3>, 4>& edits) {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        auto* lntc = new QLabel(ntc, page);
        lntc->setAlignment(Qt::AlignCenter);
        g->addWidget(lntc, 0, 2, 1, 2);
        g->addWidget(new QLabel("Caratteristici", page), 1, 1);
        g->addWidget(new QLabel("Minimi", page), 1, 2);
        g->addWidget(new QLabel("Medi", page), 1, 3);
        const char* righe[4] = {"Angolo d'attrito [°]", "Angolo d'attrito terreno-palo [°]", "Coesione",
                                "Adesione terreno-palo"};
        // Angles show 2 decimals, and cohesion and adhesion show 3.
        const int decimali[4] = {2, 2, 3, 3};
        for (int r = 0; r < 4; ++r) {
            for (int k = 0; k < 3; ++k) {
                TQzEdit* e = EditNumerico(page, nullptr, 0, 0, k == 0 ? righe[r] : "",
                                          *limiti[static_cast<size_t>(r)][static_cast<size_t>(k)], decimali[r]);
                // No bound pointer is given, so unlike the shallow dialog nothing caps delta or
                // adhesion while typing. The cross-checks happen only in ChiusuraConsentita.
                e->SetVar(campi[static_cast<size_t>(r)][static_cast<size_t>(k)], nullptr, nullptr, 1);
                if (k == 0) g->addWidget(e->VLabelAss, r + 2, 0);
                g->addWidget(e, r + 2, k + 1);
                edits[static_cast<size_t>(r)][static_cast<size_t>(k)] = e;
            }
        }
        PageControl1->addTab(page, title);
    };
    // The field and limit arrays must follow the same row order as the labels inside pagina:
    // friction, soil-pile friction, cohesion, adhesion.
    pagina("Parametri efficaci", " Per calcolo N.T.C. 2008 ",
           {{{&t->phi, &t->phiMin, &t->phiMed},
             {&t->delta, &t->deltaMin, &t->deltaMed},
             {&t->coesione, &t->coesioneMin, &t->coesioneMed},
             {&t->adesione, &t->adesioneMin, &t->adesioneMed}}},
           {{{&Phi, &PhiMin, &PhiMed},
             {&Delta, &DeltaMin, &DeltaMed},
             {&Coesione, &CoesioneMin, &CoesioneMed},
             {&Adesione, &AdesioneMin, &AdesioneMed}}},
           efficaci);
    pagina("Parametri totali", " Per calcolo N.T.C.  ",
           {{{&t->phiU, &t->phiUMin, &t->phiUMed},
             {&t->deltaU, &t->deltaUMin, &t->deltaUMed},
             {&t->cu, &t->cuMin, &t->cuMed},
             {&t->au, &t->auMin, &t->auMed}}},
           {{{&PhiU, &PhiUMin, &PhiUMed},
             {&DeltaU, &DeltaUMin, &DeltaUMed},
             {&Cu, &CuMin, &CuMed},
             {&Au, &AuMin, &AuMed}}},
           totali);
    PageControl1->setCurrentIndex(0);
    v->addWidget(PageControl1);

    auto* bd = new QGroupBox(" Per calcolo pali con il metodo di Bustamante-Doix ", this);
    auto* gb = new QGridLayout(bd);
    // Alpha has only a characteristic value. fs has all three columns.
    edAlpha = EditDouble(bd, gb, 0, 0, "Coeff. di espansione laterale", &t->bdCaratteristico.alpha, Alpha);
    auto* lntc = new QLabel("Per calcolo N.T.C. ", bd);
    lntc->setAlignment(Qt::AlignCenter);
    gb->addWidget(lntc, 1, 2, 1, 2);
    gb->addWidget(new QLabel("Caratteristici", bd), 2, 1);
    gb->addWidget(new QLabel("Minimi", bd), 2, 2);
    gb->addWidget(new QLabel("Medi", bd), 2, 3);
    edFsK = EditDouble(bd, gb, 3, 0, "Tensione tangenziale (fs)", &t->bdCaratteristico.fs, FsBD, 4);
    // The minimum and mean fs edits carry no label of their own and sit beside the characteristic
    // one in row 3.
    edFsMin = EditNumerico(bd, nullptr, 0, 0, "", FsBDMin, 4);
    edFsMin->SetVar(&t->bdMinimo.fs, nullptr, nullptr, 1);
    edFsMed = EditNumerico(bd, nullptr, 0, 0, "", FsBDMed, 4);
    edFsMed->SetVar(&t->bdMedio.fs, nullptr, nullptr, 1);
    gb->addWidget(edFsMin, 3, 2);
    gb->addWidget(edFsMed, 3, 3);
    btCalcola = new QPushButton("Calcola", bd);
    btCalcola->setAutoDefault(false);
    connect(btCalcola, &QPushButton::clicked, this, [this] { btCalcolaClick(); });
    gb->addWidget(btCalcola, 0, 3);
    v->addWidget(bd);
    v->addLayout(Pulsanti());
}

void TfrmDefTerrenoPalo::btCalcolaClick() {
    // Commits typed values first so the calculator works on the current record.
    ConfermaEditDigitati(this);
    TfrmCalcoloBD dlg(this, t_);
    if (EseguiModale(dlg) == QDialog::Rejected) return;
    // A computed fs the soil window would refuse (one a file brought) is not copied.
    const struct {
        double calcolata;
        double& fs;
        const CampoLimitato& campo;
        const char* colonna;
    } copie[] = {{t_->fsBDCaratteristico, t_->bdCaratteristico.fs, limiti_terreno::FsBD, "Caratteristici"},
                 {t_->fsBDMedio, t_->bdMedio.fs, limiti_terreno::FsBDMed, "Medi"},
                 {t_->fsBDMinimo, t_->bdMinimo.fs, limiti_terreno::FsBDMin, "Minimi"}};
    for (const auto& c : copie)
        if (FsBDAmmessa(c.calcolata, c.campo, c.colonna)) c.fs = c.calcolata;
    // All four edits reload from the record so they show whatever the calculation left there.
    for (TQzEdit* e : {edAlpha, edFsK, edFsMin, edFsMed}) e->Aggiorna();
}

// The weight check only marks failure and goes on. The rules stop at the first failure. So a bad
// weight plus a bad rule shows two messages, and a bad weight alone shows one and returns false.
bool TfrmDefTerrenoPalo::ChiusuraConsentita() {
    if (NomeVuoto(*t_)) {
        MessageBoxAppOk(MsgNomeTerreno);
        return false;
    }
    bool ok = true;
    if (t_->peso > t_->pesoSaturo) {
        MessageBoxAppOk("Il peso di volume del terreno deve essere inferiore al peso di volume saturo");
        ok = false;
    }
    const char* attritoEff =
        "Check Parametri Efficaci.\nL'angolo d'attrito terreno-palo deve essere inferiore all'angolo di attrito del "
        "terreno.";
    const char* adesioneEff =
        "Check Parametri Efficaci.\nL'adesione terreno-palo deve essere inferiore al valore della coesione.";
    const char* attritoTot =
        "Check Parametri Totali.\nL'angolo d'attrito terreno-palo deve essere inferiore all'angolo di attrito del "
        "terreno.";
    const char* adesioneTot =
        "Check Parametri Totali.\nL'adesione terreno-palo deve essere inferiore al valore della coesione.";
    struct Regola {
        bool fallita;
        const char* testo;
    };
    const TERRENOBASE& t = *t_;
    // Mean values are never checked. The totals' minimum rules apply only when normativa_ is above
    // 1. Example: phiMin 20 with deltaMin 22 shows the effective friction message.
    const Regola regole[] = {
        {t.phi < t.delta, attritoEff},
        {t.coesione < t.adesione, adesioneEff},
        {t.phiMin < t.deltaMin, attritoEff},
        {t.coesioneMin < t.adesioneMin, adesioneEff},
        {t.phiU < t.deltaU, attritoTot},
        {t.cu < t.au, adesioneTot},
        {normativa_ > 1 && t.phiUMin < t.deltaUMin, attritoTot},
        {normativa_ > 1 && t.cuMin < t.auMin, adesioneTot},
    };
    for (const Regola& r : regole) {
        if (r.fallita) {
            MessageBoxAppOk(r.testo);
            return false;
        }
    }
    return ok;
}

// The dialog edits t in place. Any close other than Rejected counts as accepted.
bool DialogoTerreno(QWidget* owner, const Progetto& p, int index, TERRENOBASE& t) {
    if (p.datiProgetto.modoFondazione == MODO_PALO) {
        TfrmDefTerrenoPalo dlg(owner, index, &t, p.datiProgetto.normativa);
        return EseguiModale(dlg) != QDialog::Rejected;
    }
    TfrmDefTerreno dlg(owner, index, &t, p.datiProgetto.modoFondazione);
    return EseguiModale(dlg) != QDialog::Rejected;
}
