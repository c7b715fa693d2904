// The pile toolbar of the graphics window: the limit and service diagrams
// (views 20 and 21), the vertical pressure beside the section through the
// pile (view 25), the value table of the diagrams, the section through the
// pile and the plan of the piles (which close the check tables of the sheet),
// and the load-settlement chart's hand-over of the combination shown.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "controls/Commands.h"
#include "graphics/FrmGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "model/Project.h"
#include "model/WorkPalo.h"

namespace {

// The pile at the project's selection, or null.
cWorkPalo* PaloAllaSelezione(ModelloGrafica& m) {
    const int i = m.P.fondazioneSelezionata;
    auto& pali = m.P.risultati.pali;
    if (i < 0 || static_cast<size_t>(i) >= pali.size()) return nullptr;
    return pali[static_cast<size_t>(i)].get();
}

// The first pile is picked; a project whose results hold no such pile is
// left with no pick, for the user to pick one.
void ScegliPrimoPalo(ModelloGrafica& m) {
    m.P.fondazioneSelezionata = 0;
    if (!PaloAllaSelezione(m)) m.P.fondazioneSelezionata = -1;
}

// Closes a side window of a library above (found by its name) when open.
void ChiudiFinestra(const char* nome) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome && w->isVisible()) w->close();
}

// The check tables show the sheet of view 24 only: every view command that
// leaves it closes them (the diagram views close them with all the side
// windows).
void ChiudiTabelleVerifiche() { ChiudiFinestra("frmTabVerifiche"); }

// The envelope left for the first combination.
void LasciaInviluppo(TfrmGrafica* w) {
    ModelloGrafica& M = w->M;
    if (M.Combinazione != -1) return;
    M.Combinazione = 0;
    w->btInviluppo->setChecked(false);
    w->PC->setText(QString::fromStdString(M.TestoCombinazione()));
}

// Views 20 and 21.
void VistaDiagrammi(TfrmGrafica* w, int vista, const char* titolo, bool limite) {
    ModelloGrafica& M = w->M;
    ScegliPrimoPalo(M);
    if (limite) LasciaInviluppo(w);
    w->setWindowTitle(titolo);
    M.Zoom.Vista = vista;
    M.ComputeViewExtents();
    M.SelectFontsVista();
    w->update();
    w->ChiudiAvviso();
    if (M.P.fondazioneSelezionata == -1) w->MostraAvviso("Cliccare con il mouse il palo di fondazione desiderato");
    M.PaloSel = PaloAllaSelezione(M);
    if (M.PaloSel && Pittori().costruisciFoglioPalo) Pittori().costruisciFoglioPalo(M, 0);
    ChiudiFinestreCollegate();
    cWorkPalo::CloseSollecitazioni();
    if (limite) M.Inviluppo = 0;
    w->AggiornaPulsanti();
}

}  // namespace

void TfrmGrafica::CollegaPalo() {
    connect(btpalilim, &QToolButton::clicked, this,
            [this] { VistaDiagrammi(this, 20, "Sollecitazioni limiti pali", true); });
    connect(btpalies, &QToolButton::clicked, this,
            [this] { VistaDiagrammi(this, 21, "Sollecitazioni esercizio pali", false); });
    connect(btpalipv, &QToolButton::clicked, this, [this] {
        ScegliPrimoPalo(M);
        M.Zoom.Vista = 25;
        setWindowTitle("Pressione verticale");
        M.ComputeViewExtents();
        M.SelectFontsVista();
        update();
        ChiudiAvviso();
        M.PaloSel = PaloAllaSelezione(M);
        M.PuntiPalo.Clear();
        cWorkPalo::CloseSollecitazioni();
        if (M.PaloSel) M.PuntiPalo = M.PaloSel->DiagrammaPressioneVerticale();
        ChiudiFinestra("frmValueDiaCedPalo2");
        ChiudiTabelleVerifiche();
        AggiornaPulsanti();
    });
    connect(sbtab, &QToolButton::clicked, this, [this] {
        if (!M.HaRisultati()) return;
        const int v = M.Vista();
        if (v == 20 || v == 21) EseguiComando("Valori diagrammi palo", this);
    });
    // The section through the pile leaves the read-outs of the pile views.
    connect(sbSezionePali, &QToolButton::clicked, this, [] {
        cWorkPalo::CloseSollecitazioni();
        ChiudiFinestra("frmVerifiche");
        ChiudiFinestra("frmValueDiaCedPalo2");
        ChiudiTabelleVerifiche();
    });
    connect(sbStratigrafiaPali, &QToolButton::clicked, this, [] { ChiudiTabelleVerifiche(); });
    // The load-settlement chart shows a single combination: the envelope is
    // left on the window too.
    connect(btpalicarced, &QToolButton::clicked, this, [this] {
        if (M.Combinazione < 0) return;
        btInviluppo->setChecked(false);
        PC->setText(QString::fromStdString(M.TestoCombinazione()));
    });
}
