/*
 * Shows the bending moment, shear, axial force, displacement and soil pressure at the depth of a
 * point on a pile, or the two pressures of the vertical-pressure diagram, in one floating tool
 * window. SollecitazioniPalo is the hook the pile record calls: it creates the single window or
 * passes new data to it, and closes it. SetData stores the pile, point, combination and direction,
 * then FormPaint turns the point into a depth and a node and fills the labels. The shared pointer
 * from frmVisSollPalo is cleared when that window closes or is destroyed, so the next Mostra
 * builds a new one.
 */
#include "results/TfrmVisSollPalo.h"

#include <QCloseEvent>
#include <QLabel>
#include <string>

#include "core/DrawDevice.h"
#include "core/Units.h"
#include "core/Utility.h"
#include "graphics/FrmGrafica.h"
#include "model/WorkPalo.h"
#include "results/NodiPaloLettura.h"
#include "platform/MouseWindows.h"
#include "platform/QtText.h"
#include "platform/SymbolFace.h"

// A function-local static, so every caller reads and resets the same slot; it is null whenever no
// read-out is open.
TfrmVisSollPalo*& frmVisSollPalo() {
    static TfrmVisSollPalo* p = nullptr;
    return p;
}

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Keeps the colour as a property as well as in the style sheet, so the colour set can be read back
// from the label.
void Colore(QLabel* l, TColor c) {
    l->setProperty("colore", static_cast<int>(c));
    l->setStyleSheet(QString("color: %1;").arg(ToQColor(c).name()));
}

// Every label is 16 pixels high; the object name is how L and Testo find it later.
QLabel* Etichetta(QWidget* parent, const char* nome, const QString& testo, int x, int y, int larghezza = 155) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(nome);
    l->setGeometry(x, y, larghezza, 16);
    return l;
}

struct Riga {
    const char* etichetta;
    const char* prefisso;
    TipoUnita unita;
    int decimali;
};
// The rows show M, T, N, u, p; the node arrays hold M, T, N, p, u.
constexpr int Slot[5] = {0, 1, 2, 4, 3};
// Service rows for tipo 1, each with its unit label; the decimals go to FormatValue (4 for u, 3
// for p).
constexpr Riga Esercizio[5] = {{"Label2", "M ", MOMENTO, 0},
                               {"Label3", "T ", FORZA1, 0},
                               {"Label4", "N ", FORZA1, 0},
                               {"Label5", "u ", LUNG2, 4},
                               {"Label6", "p ", PRESS1, 3}};
// Limit values written beside the service rows when limiti_ is set, without a unit label.
constexpr Riga Accanto[5] = {{"Label13", "Mr = ", MOMENTO, 0},
                             {"Label14", "Tr = ", FORZA1, 0},
                             {"Label15", "Nr = ", FORZA1, 0},
                             {"Label16", "ur = ", LUNG2, 4},
                             {"Label17", "pr = ", PRESS1, 3}};
// For tipi other than 1 and 5, the limit values reuse Label2 to Label6 in place of the service
// rows.
constexpr Riga Limite[5] = {{"Label2", "Mr ", MOMENTO, 0},
                            {"Label3", "Tr ", FORZA1, 0},
                            {"Label4", "Nr ", FORZA1, 0},
                            {"Label5", "ur ", LUNG2, 4},
                            {"Label6", "pr ", PRESS1, 3}};

// The window installed behind the pile record's hooks.
class SollecitazioniPalo : public FinestraSollecitazioniPalo {
public:
    bool Aperta() const override { return frmVisSollPalo() != nullptr; }
    // The constructor takes the point before the mode and SetData the mode before the point, as
    // their signatures ask. The limits flag is read only when the window is first built.
    void Mostra(const cWorkPalo& palo, const LETTURA_SOLLECITAZIONI& l) override {
        TfrmVisSollPalo*& f = frmVisSollPalo();
        if (!f)
            f = new TfrmVisSollPalo(nullptr, palo, l.punto, l.modo, l.combinazione, l.direzione, l.limiti,
                                    l.pressioni);
        else
            f->SetData(palo, l.modo, l.punto, l.combinazione, l.direzione, l.pressioni);
        MostraSenzaFuoco(f);
    }
    void SetData(const cWorkPalo& palo, const LETTURA_SOLLECITAZIONI& l) override {
        if (TfrmVisSollPalo* f = frmVisSollPalo()) f->SetData(palo, l.modo, l.punto, l.combinazione, l.direzione, l.pressioni);
    }
    // close() runs closeEvent, which clears the shared pointer; WA_DeleteOnClose then deletes the
    // window.
    void Chiudi() override {
        if (TfrmVisSollPalo* f = frmVisSollPalo()) f->close();
    }
};

// Depth (cm, down from the head) of the point, kept along the pile.
double Profondita(const cWorkPalo& p, const cPointR& punto) {
    // Pile length in metres becomes centimetres, the unit of the point's y. For a 12 m pile, y =
    // -1500 is held at -1200 and gives 1200; y = 30 is held at 0 and gives 0.
    const double lcm = 100.0 * p.lunghezza;
    double y = punto.y;
    if (y > 0) y = 0;
    if (y < -lcm) y = -lcm;
    return -y;
}

}  // namespace

TfrmVisSollPalo::TfrmVisSollPalo(QWidget* owner, const cWorkPalo& palo, cPointR punto, int tipo, int combinazione,
                                 int direzione, int limiti, const Lista<cPoint3D>* pressioni)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmVisSollPalo");
    // Closing deletes the window, so nothing keeps the pointer after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(15532031));
    setPalette(pal);
    QFont f("MS Sans Serif");
    f.setPointSize(8);
    setFont(f);
    resize(330, 133);

    Colore(Etichetta(this, "Label1", "", 6, 5), clNavy);
    const int ys[5] = {27, 48, 70, 91, 113};
    const int yd[5] = {26, 47, 69, 91, 113};
    for (int i = 0; i < 5; ++i) {
        Etichetta(this, Esercizio[i].etichetta, "", 6, ys[i]);
        Colore(Etichetta(this, Accanto[i].etichetta, "", 166, yd[i]), clMaroon);
    }

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    // A size of 0 gives black, so 15532031 sets its own background colour.
    Panel1->setGeometry(4, 24, 200, 41);  // wider than designed: the unit name fits
    QFont simbolo = font();
    QFont piccolo = font();
    piccolo.setPointSize(6);
    const QString sigma = Q(SymbolTextToUnicode("s         ="));
    for (int r = 0; r < 2; ++r) {
        const int y = 2 + 20 * r;
        QLabel* s = Etichetta(Panel1, r == 0 ? "Label7" : "Label10", sigma, 2, y, 60);
        s->setFont(simbolo);
        QLabel* pedice = Etichetta(Panel1, r == 0 ? "Label8" : "Label11", r == 0 ? "v pp" : "h pl", 10, y + 5, 30);
        pedice->setFont(piccolo);
        Etichetta(Panel1, r == 0 ? "Label9" : "Label12", "", 54, y, 140);
    }

    limiti_ = limiti;
    // SetData fills the labels once; the rows are then cleared and FormPaint at the end fills only
    // the rows this tipo uses.
    SetData(palo, tipo, punto, combinazione, direzione, pressioni);
    for (const char* n : {"Label2", "Label3", "Label4", "Label5", "Label6", "Label13", "Label14", "Label15", "Label16",
                          "Label17"})
        L(n)->setText("");
    Panel1->move(4, 24);
    Panel1->hide();
    // The vertical-pressure view shows only the two sigma rows in Panel1 and hides the five action
    // rows.
    if (tipo == 5) {
        Panel1->show();
        for (const char* n : {"Label2", "Label3", "Label4", "Label5", "Label6"}) L(n)->hide();
        resize(250, 120);
        setWindowTitle("Pressione verticale");
    }
    FormPaint();
}

TfrmVisSollPalo::~TfrmVisSollPalo() {
    // Only clears the pointer when it still names this window, so a newer read-out stays
    // registered.
    if (frmVisSollPalo() == this) frmVisSollPalo() = nullptr;
}

void TfrmVisSollPalo::closeEvent(QCloseEvent* e) {
    if (frmVisSollPalo() == this) frmVisSollPalo() = nullptr;
    QWidget::closeEvent(e);
}

QLabel* TfrmVisSollPalo::L(const char* nome) const { return findChild<QLabel*>(nome); }

QString TfrmVisSollPalo::Testo(const char* etichetta) const {
    const QLabel* l = L(etichetta);
    return l ? l->text() : QString();
}

void TfrmVisSollPalo::SetData(const cWorkPalo& palo, int tipo, cPointR punto, int combinazione, int direzione,
                              const Lista<cPoint3D>* pressioni) {
    // Keeps a pointer, not a copy: the pile must outlive the window or be replaced through
    // SetData. The pressures are copied, and a null list becomes empty.
    palo_ = &palo;
    tipo_ = tipo;
    punto_ = punto;
    combinazione_ = combinazione;
    direzione_ = direzione;
    pressioni_ = pressioni ? *pressioni : Lista<cPoint3D>();
    // The pile number and combination are shown counting from 1; the combination appears only when
    // the pile holds more than one result set.
    const std::string numero = std::to_string(palo.numero + 1);
    if (tipo == 5)
        setWindowTitle("Pressione verticale");
    else if (palo.risultati.size() > 1)
        setWindowTitle(Q("Sollecitazioni palo nr. " + numero + " [comb " + std::to_string(combinazione + 1) + "]"));
    else
        setWindowTitle(Q("Sollecitazioni palo nr. " + numero));
    FormPaint();
    update();
}

int TfrmVisSollPalo::Nodo() const {
    // With no pile, a length of zero or less, or no nodes, node 0 is read.
    if (!palo_) return 0;
    const double lcm = 100.0 * palo_->lunghezza;
    const int n = palo_->Nodi();
    if (lcm <= 0 || n <= 0) return 0;
    // Depth over length times node count, rounded, so the result runs from 0 to n. For a 10 m pile
    // with 20 nodes and y = -255, 255 / 1000 * 20 = 5.1 gives node 5.
    return RoundToInt(Profondita(*palo_, punto_) / lcm * n);
}

void TfrmVisSollPalo::FormPaint() {
    if (!palo_) return;
    const double z = Profondita(*palo_, punto_);
    const int k = Nodo();
    L("Label1")->setText(Q("Y = " + FormatValue(z / 100.0, LUNG1, 2) + " " + UnitName(LUNG1)));

    if (tipo_ == 5) {
        // The node's y is the vertical pressure and its x the horizontal one; "---" is shown when
        // the list has no point at that node.
        const cPoint3D* p = pressioni_.Get(k);
        L("Label9")->setText(p ? Q(FormatValue(p->y, PRESS1, 2) + " " + UnitName(PRESS1)) : QString("---"));
        L("Label12")->setText(p ? Q(FormatValue(p->x, PRESS1, 2) + " " + UnitName(PRESS1)) : QString("---"));
        return;
    }

    const size_t c = static_cast<size_t>(combinazione_);
    // A negative or out-of-range combination leaves the record null, so every row of that set
    // shows "---".
    const NODI_PALO* esercizio =
        combinazione_ >= 0 && c < palo_->risultati.size() ? &palo_->risultati[c].nodi : nullptr;
    const NODI_PALO* limite =
        combinazione_ >= 0 && c < palo_->risultatiTerreno.size() ? &palo_->risultatiTerreno[c].nodi : nullptr;
    // One row: the prefix, the unit in brackets where asked, the value or
    // "---" when the records do not reach the node.
    auto scrivi = [&](const Riga& r, const NODI_PALO* nodi, int slot, bool conUnita) {
        double v = 0;
        // ValoreNodo also reports whether the node is present; when it is not, v is ignored.
        const bool ok = nodi && ValoreNodo(*nodi, slot, direzione_, k, v);
        std::string t = r.prefisso;
        if (conUnita) t += UnitLabel(r.unita) + " = ";
        t += ok ? FormatValue(v, r.unita, r.decimali) : std::string("---");
        L(r.etichetta)->setText(Q(t));
    };
    // Service view: for example the first row reads "M ", the moment unit label, " = " and the
    // value with 0 decimals.
    if (tipo_ == 1) {
        for (int i = 0; i < 5; ++i) {
            scrivi(Esercizio[i], esercizio, Slot[i], true);
            if (limiti_) scrivi(Accanto[i], limite, Slot[i], false);
        }
        return;
    }
    for (int i = 0; i < 5; ++i) {
        // The row labels are shared with the service rows, so the limit colour is set on each
        // paint.
        Colore(L(Limite[i].etichetta), clMaroon);
        scrivi(Limite[i], limite, Slot[i], true);
    }
}

void InstallaSollecitazioniPalo() {
    static SollecitazioniPalo finestra;
    // The static window lives for the whole program, so the hook pointer never dangles.
    FinestraSollecitazioni() = &finestra;
    // It reads the pile of the graphics window: it goes with that window's side windows.
    RegistraFinestraCollegata([] { cWorkPalo::CloseSollecitazioni(); });
}
