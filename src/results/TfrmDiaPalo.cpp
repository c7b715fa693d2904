/*
 * Builds and keeps a single floating tool window whose check boxes, numeric edits and radio group
 * are each bound directly to a field of the global opzDisegnoPalo options. The widgets write the
 * options themselves, and this code never reads them back. Every bound control carries the graph
 * and data-change message set, which is how a change reaches the drawing. The window is reached
 * only through the free functions: MostraFinestraDiaPalo creates it on first use and raises it
 * afterwards, and ChiudiDiaPalo closes it. A static QPointer tracks the one live instance.
 */
#include "results/TfrmDiaPalo.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "controls/PanelColor.h"
#include "controls/QzCheck.h"
#include "controls/QzEdit.h"
#include "controls/RadioG.h"
#include "dialogs/DialogBase.h"
#include "drawings/DisegnoPalo.h"
#include "platform/ActiveWindow.h"
#include "platform/QtText.h"

namespace {

constexpr TColor ColoreGruppo = 14483417;
constexpr TColor ColorePannello = 15532031;
constexpr TipoMsg MessaggiDisegno = MsgSet({MSG_GRAPH, MSG_DATACNG});

// Function-local static, so the pointer exists before first use. Being a QPointer, it reads null
// once the window, deleted on close, is gone.
QPointer<TfrmDiaPalo>& Finestra() {
    static QPointer<TfrmDiaPalo> f;
    return f;
}

// Binds the check to *var; the message set it carries makes every toggle notify the drawing.
TQzCheck* Casella(QWidget* parent, const char* nome, const char* testo, int* var) {
    auto* c = new TQzCheck(testo, parent);
    c->setObjectName(nome);
    c->tipomsg = MessaggiDisegno;
    c->SetVar(var, 1);
    return c;
}

// Numeric edit on row riga of g, limited to minimo..massimo with two decimals. Its companion label
// is renamed by swapping QzEdit for Label, so QzEdit1 gets Label1.
TQzEdit* Larghezza(QWidget* parent, QGridLayout* g, int riga, const char* etichetta, const char* nome, double* var,
                   double minimo, double massimo) {
    TQzEdit* e = EditNumerico(parent, g, riga, 0, etichetta, UDIM, minimo, massimo, 2);
    e->setObjectName(nome);
    if (e->VLabelAss) e->VLabelAss->setObjectName(QString(nome).replace("QzEdit", "Label"));
    e->tipomsg = MessaggiDisegno;
    e->SetVar(var, nullptr, nullptr, 1);
    return e;
}

void Sfondo(QWidget* w, TColor c) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    w->setPalette(pal);
}

}  // namespace

TfrmDiaPalo::TfrmDiaPalo(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("frmDiaPalo");
    setWindowTitle("Seleziona");
    setAttribute(Qt::WA_DeleteOnClose);
    // The layout of the sheet lives for the session: nothing here is saved.
    ValoreNonSalvato(this);
    OPZDISEGNOPALO& o = opzDisegnoPalo;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);

    auto* gruppo = new QGroupBox("Visualizza diagramma", this);
    gruppo->setObjectName("GroupBox1");
    Sfondo(gruppo, ColoreGruppo);
    auto* gv = new QVBoxLayout(gruppo);
    auto* g1 = new QGridLayout;
    QzCheck1 = Casella(gruppo, "QzCheck1", "Momento", &o.momento);
    QzCheck2 = Casella(gruppo, "QzCheck2", "Taglio", &o.taglio);
    QzCheck6 = Casella(gruppo, "QzCheck6", "Diagrammi limite", &o.diagrammiLimite);
    g1->addWidget(QzCheck1, 0, 0);
    g1->addWidget(QzCheck2, 0, 1);
    g1->addWidget(QzCheck6, 1, 0, 1, 2);
    gv->addLayout(g1);
    auto* g2 = new QGridLayout;
    QzEdit1 = Larghezza(gruppo, g2, 0, "DX", "QzEdit1", &o.dxDiagrammi, 10, 999);
    gv->addLayout(g2);
    auto* linea = new QFrame(gruppo);
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    gv->addWidget(linea);
    QzCheck3 = Casella(gruppo, "QzCheck3", "Impegno", &o.impegno);
    gv->addWidget(QzCheck3);
    auto* g3 = new QGridLayout;
    QzEdit2 = Larghezza(gruppo, g3, 0, "DX", "QzEdit2", &o.dxImpegno, 10, 999);
    gv->addLayout(g3);
    RadioG1 = new TRadioG(gruppo);
    RadioG1->setObjectName("RadioG1");
    RadioG1->SetItems({"Presso-flessione", "Taglio", "Entrambi"});
    RadioG1->SetVar(&o.tipoImpegno, 1);
    gv->addWidget(RadioG1);
    v->addWidget(gruppo);

    auto* sez = new TPanelColor(this);
    sez->SetColor(ColorePannello);
    auto* gs = new QGridLayout(sez);
    QzCheck5 = Casella(sez, "QzCheck5", "Sezioni trasversali", &o.sezioni);
    gs->addWidget(QzCheck5, 0, 0, 1, 2);
    // Built directly rather than through Larghezza, so its label keeps the name EditNumerico gives
    // it.
    QzEdit3 = EditNumerico(sez, gs, 1, 0, "Scala", UDIM, 1, 100, 2);
    QzEdit3->setObjectName("QzEdit3");
    QzEdit3->tipomsg = MessaggiDisegno;
    QzEdit3->SetVar(&o.scalaSezioni, nullptr, nullptr, 1);
    v->addWidget(sez);

    auto* tab = new TPanelColor(this);
    tab->SetColor(ColorePannello);
    auto* gt = new QVBoxLayout(tab);
    QzCheck4 = Casella(tab, "QzCheck4", "Tabella caratteristiche fila", &o.tabella);
    gt->addWidget(QzCheck4);
    v->addWidget(tab);
    // Never smaller than 277 by 244, even when the layout's hint is.
    resize(sizeHint().expandedTo(QSize(277, 244)));
}

// Clears the shared pointer only if it still names this window, so a newer instance registered
// after ChiudiDiaPalo is left alone.
TfrmDiaPalo::~TfrmDiaPalo() {
    if (Finestra() == this) Finestra() = nullptr;
}

TfrmDiaPalo* FinestraDiaPalo() { return Finestra().data(); }

void MostraFinestraDiaPalo(QWidget* owner) {
    // Created only on the first call; later calls just raise the existing window, whatever owner
    // they pass.
    if (!Finestra()) Finestra() = new TfrmDiaPalo(owner);
    PortaAvanti(Finestra());
}

void ChiudiDiaPalo() {
    TfrmDiaPalo* f = Finestra().data();
    Finestra() = nullptr;  // a window on its way out is not shown again
    if (f) f->close();
}
