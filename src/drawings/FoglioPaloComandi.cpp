// The pile sheet in the graphics window: the press, move and release of
// view 24, the domain at a depth, the combination change, and the commands
// of the pile toolbar that work on the sheet ("Armatura palo", "Info palo",
// the diagram choice and the check tables).
#include <QApplication>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "compute/PileMinimumReinforcement.h"
#include "controls/Commands.h"
#include "core/Utility.h"
#include "drawings/DisegnoPalo.h"
#include "drawings/DominioFoglioPalo.h"
#include "drawings/FinestreFoglioPalo.h"
#include "drawings/FrmVerifiche.h"
#include "drawings/PileSheet.h"
#include "graphics/FrmGrafica.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "model/Project.h"

// Returned by reference for the installer to assign; while it is empty, MostraDominioPalo still
// builds the domain but shows nothing.
std::function<void(QWidget*, const DOMINIO_FOGLIO_PALO&)>& GraficiDominioPalo() {
    static std::function<void(QWidget*, const DOMINIO_FOGLIO_PALO&)> f;
    return f;
}

// Matches by address, so only the window built on this very model counts; a graphics window that
// is not a top-level widget gives null, which is passed on as the owner.
TfrmGrafica* FinestraDelModello(ModelloGrafica& m) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<TfrmGrafica*>(w); g && &g->M == &m) return g;
    return nullptr;
}

namespace {

// Checks against the first pile of the results, or with null when the project has none.
void ControllaArmature(ModelloGrafica& m) {
    const auto& pali = m.P.risultati.pali;
    ControllaArmaturePalo(m.P.datiProgetto, pali.empty() ? nullptr : pali.front().get());
}

// The graphics window of `owner` (itself or a control inside it; the window
// may be a child of the main window's area, so not a window of its own).
TfrmGrafica* Grafica(QWidget* owner) {
    for (QWidget* x = owner; x; x = x->parentWidget())
        if (auto* w = qobject_cast<TfrmGrafica*>(x)) return w;
    return nullptr;
}

// With the estensioniPalo hook installed the model computes its own extents and keeps its zoom;
// otherwise the sheet's footprint is taken and the view zoomed to all of it.
void Estensioni(ModelloGrafica& m) {
    if (Pittori().estensioniPalo) {
        m.ComputeViewExtents();
        return;
    }
    IngombroDisegnoPalo(m);
    m.ZoomAll();
}

}  // namespace

// 0 lets the press go on to the sheet (no sheet, no pile, or no domain at that point); 1 once a
// domain is built, whether or not a hook shows it.
int MostraDominioPalo(ModelloGrafica& m, QWidget* owner, int shift, int x, int y) {
    DisegnoPalo* f = m.FoglioPalo.get();
    if (!f || !f->Palo()) return 0;
    DOMINIO_FOGLIO_PALO d;
    d.conCurvatura = (shift & DisegnoPalo::ShiftMaiuscolo) != 0;
    d.dominio = f->DominioSezione(cPointR(x, y), &d.nonConfinato, d.conCurvatura ? &d.momentoCurvatura : nullptr);
    if (d.dominio.empty()) return 0;
    // The curvature chart only when Shift asked for it and the sheet gave a curve.
    d.conCurvatura = d.conCurvatura && !d.momentoCurvatura.empty();
    const cWorkPalo& p = *f->Palo();
    const int c = m.Combinazione;
    if (c >= 0 && static_cast<size_t>(c) < p.risultati.size() && p.lunghezza > 0) {
        const NODI_PALO& n = p.risultati[static_cast<size_t>(c)].nodi;
        // Node from the depth: 0.01·|y| over the length, times the elements; e.g. y -750 on a 15 m
        // pile of 30 elements gives 7.5 / 15 · 30 = node 15.
        const int k = RoundToInt(std::fabs(0.01 * y) / p.lunghezza * f->nElementi);
        // 0 when the arrays hold no direction.
        const int dir = std::clamp(f->direzione, 0, std::max(0, n.nDir - 1));
        if (k >= 0 && k < n.nNodi) {
            d.conPunto = true;
            // Slots 2 and 0 of the node give the (N, M) pair.
            d.punto = cPointR(n.Valore(2, dir, k), n.Valore(0, dir, k));
        }
    }
    if (GraficiDominioPalo()) GraficiDominioPalo()(owner, d);
    return 1;
}

// True whenever a sheet exists. MouseDown's result stays in ElementoFoglio for the move and the
// release: 0 or more stores the drag start, -2 rechecks the reinforcement, and -3 with Shift, in a
// combination whose descriptor has statoLimite 0, finds the neutral axis at the point.
bool PressioneFoglioPalo(ModelloGrafica& m, TPoint punto, int shift) {
    DisegnoPalo* f = m.FoglioPalo.get();
    if (!f) return false;
    TfrmGrafica* w = FinestraDelModello(m);
    if (m.MostraDominio && MostraDominioPalo(m, w, shift, punto.x, punto.y)) return true;
    const int r = f->MouseDown(w, shift, punto.x, punto.y);
    m.ElementoFoglio = r;
    if (r >= 0) f->puntoTrascinaPalo = cPointR(punto.x, punto.y);
    // Unchecks only: a set flag leaves the button as it is.
    if (!m.TagliaArmatura && w) w->sbtaglia->setChecked(false);
    if (r == -2) ControllaArmature(m);
    if (r == -3 && m.Combinazione >= 0 && (shift & DisegnoPalo::ShiftMaiuscolo) && f->Palo() &&
        f->Palo()->Descrittore(m.Combinazione).statoLimite == 0)
        f->CalcolaAsseNeutro(punto.x, punto.y);
    return true;
}

// Blocks 1 .. NumBlocchi - 1 follow the mouse from the stored start and claim the move. Otherwise
// the open check panel is refreshed from the point, and false lets the view handle the move.
bool MovimentoFoglioPalo(ModelloGrafica& m, TPoint punto) {
    DisegnoPalo* f = m.FoglioPalo.get();
    if (!f) return false;
    const int b = m.ElementoFoglio;
    if (b >= 1 && b < DisegnoPalo::NumBlocchi) {
        f->DragBlock(b, punto.x, punto.y, f->puntoTrascinaPalo.x, f->puntoTrascinaPalo.y);
        return true;
    }
    if (FinestraVerifiche()) {
        const cPointR q(punto.x, punto.y);
        f->ShowSollecitazioni(&q);
    }
    return false;
}

bool FineTrascinamentoFoglio(ModelloGrafica& m, TPoint punto) {
    DisegnoPalo* f = m.FoglioPalo.get();
    int b = m.ElementoFoglio;
    // Cleared first, so every release ends the drag, even with no sheet.
    m.ElementoFoglio = -1;
    if (!f || b < 1 || b >= DisegnoPalo::NumBlocchi) return false;
    f->DragBlock(b, punto.x, punto.y, f->puntoTrascinaPalo.x, f->puntoTrascinaPalo.y);
    f->EndDrag(b);
    return true;
}

void CombinazioneFoglioPalo(ModelloGrafica& m) {
    if (!PaloFoglio(m)) return;
    DisegnoPalo* f = m.FoglioPalo.get();
    if (!f) return;
    // The sheet hands its new checks to the open check tables itself.
    f->SetCombinazione(m.Combinazione, m.Vista() == 24 ? 1 : 0);
    if (m.Vista() != 24) return;
    if (FinestraVerifiche()) f->ShowSollecitazioni(nullptr);
}

// ---- commands -------------------------------------------------------------

void ArmaturaPaloClick(TfrmGrafica* w) {
    ModelloGrafica& m = w->M;
    // Nothing happens while the sheet is already showing; otherwise domain mode and the selected
    // foundation are reset before the new sheet is built.
    if (m.Vista() == 24) return;
    m.Zoom.Vista = 24;
    m.MostraDominio = 0;
    w->btDominio->setChecked(false);
    m.P.fondazioneSelezionata = 0;
    w->setWindowTitle("Armature pali");
    w->ChiudiAvviso();
    // The old sheet goes; the new one starts from the default layout, which
    // the extents of the view already use.
    m.FoglioPalo.reset();
    ResetOpzDisegnoPalo();
    Estensioni(m);
    m.SelectFontsVista();
    // With no pile for the sheet, the view waits for a click on one.
    if (PaloFoglio(m)) {
        CostruisciFoglioPalo(m, 1);
    } else {
        w->MostraAvviso("Cliccare con il mouse il palo di fondazione desiderato");
    }
    w->update();
    // Windows tied to the previous view close once the sheet is in place.
    ChiudiFinestreCollegate();
    cWorkPalo::CloseSollecitazioni();
    ControllaArmature(m);
    w->AggiornaPulsanti();
}

void InfoPaloClick(TfrmGrafica* w) {
    ModelloGrafica& m = w->M;
    // Needs both the sheet and its pile; the reinforcement is checked again after the edit.
    if (!m.FoglioPalo || !PaloFoglio(m)) return;
    m.MostraDominio = 0;
    w->btDominio->setChecked(false);
    m.FoglioPalo->EditArmatura(w);
    ControllaArmature(m);
}

void TabellaVerificheClick(TfrmGrafica* w) {
    ModelloGrafica& m = w->M;
    if (m.Vista() != 24 || !m.HaRisultati() || !m.FoglioPalo || m.P.risultati.pali.empty()) return;
    // The tables show the sheet's checks: its pile and combination with them
    // (the actions of another pile beside them would be wrong).
    const DisegnoPalo& f = *m.FoglioPalo;
    auto& tabelle = FinestrePaloFoglio().tabelleVerifiche;
    // Op 1 creates or shows the tables; nothing happens when the hook is empty or the sheet has no
    // pile.
    if (tabelle && f.palo) tabelle(w, 1, f.palo, f.combinazione, f.Verifiche());
}

// Each command finds the graphics window from the widget that issued it and does nothing without
// one.
void RegistraComandiFoglioPalo() {
    PittoriEsterni& e = Pittori();
    e.foglioMouseDown = PressioneFoglioPalo;
    e.foglioMouseMove = MovimentoFoglioPalo;
    e.paloMouseUp = FineTrascinamentoFoglio;
    e.combinazioneFoglioPalo = CombinazioneFoglioPalo;
    Comandi().Registra("Armatura palo", [](QWidget* owner) {
        if (TfrmGrafica* w = Grafica(owner)) ArmaturaPaloClick(w);
    });
    Comandi().Registra("Info palo", [](QWidget* owner) {
        if (TfrmGrafica* w = Grafica(owner)) InfoPaloClick(w);
    });
    Comandi().Registra("Scelta diagrammi palo", [](QWidget* owner) {
        TfrmGrafica* w = Grafica(owner);
        if (w && PaloFoglio(w->M)) ShowDiaPalo(w);
    });
    Comandi().Registra("Tabella verifiche palo", [](QWidget* owner) {
        if (TfrmGrafica* w = Grafica(owner)) TabellaVerificheClick(w);
    });
    RegistraFinestraCollegata([] {
        if (FinestraVerifiche()) FinestraVerifiche()->close();
    });
}
