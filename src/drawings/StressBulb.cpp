/*
 * Builds and draws the stress-bulb section for views 15 and 16. ComputeGrigliaBulbo takes the
 * section point and depth limits from the view state, runs CalcolaBulbo and stores the grid in the
 * model's shared Bulbo. DrawBulbo, DrawNodiBulbo and DrawElementiBulbo draw only from a grid that
 * is complete and belongs to the current view. The contour levels are cached in the grid and
 * rebuilt when the options' level count changes. RegistraBulbo installs the painter and the
 * compute step in the dispatcher.
 */
#include "drawings/StressBulb.h"

#include <algorithm>
#include <memory>
#include <string>

#include "compute/StressBulb.h"
#include "compute/StressProfiles.h"
#include "core/Units.h"
#include "graphics/DrawUtility.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/PittoriGrafica.h"
#include "graphics/QzDxf.h"
#include "model/Project.h"
#include "platform/Canvas.h"

namespace {
// The grid of the model's view when it is complete; null otherwise.
GrigliaBulbo* BulboPronto(ModelloGrafica& m) {
    GrigliaBulbo* g = m.Bulbo.get();
    // bulboPronto must be exactly 1, and a grid built for the other section view counts as absent.
    if (!g || g->bulboPronto != 1 || g->vista != m.Vista()) return nullptr;
    return g;
}

// Logical point of a section point (truncated).
TPoint Logico(double s, double quota) {
    // Each coordinate is scaled and truncated toward zero, so s = 1.237 with a scale of 100 gives
    // 123.
    return TPoint{static_cast<int>(s * ScalaGrafica), static_cast<int>(quota * ScalaGrafica)};
}
}  // namespace

void ComputeGrigliaBulbo(ModelloGrafica& m) {
    // The previous tables go first: a repaint while this one runs draws the
    // section alone.
    if (m.Bulbo) m.Bulbo->Libera();
    const int v = m.Vista();
    // Only the two section views get a grid, outside pile mode and with the section phase at 1;
    // otherwise the freed tables stay and nothing is drawn.
    if ((v != 15 && v != 16) || m.Modo() == MODO_PALO || StatoVista().FaseSezione != 1) return;
    Progetto& p = m.P;
    StatoVisteTensioni& st = StatoTensioniCorrente();
    // A depth range without a bottom (none stored, no search run yet) takes
    // the whole range the search gives, from the deepest foundation plane.
    CompletaLimitiProfondita(p, st, false);
    const IntervalliTensioni& lim = st.LimitiVistaTensioni;
    const cPoint3D& P = StatoVista().PuntoSezione3D;
    SezioneBulbo sez;
    // View 15 takes its horizontal range from axis 0 of the limits and view 16 from axis 1; lim[2]
    // holds the top and bottom depths in both cases.
    sez.asse = v == 15 ? 0 : 1;
    sez.punto = cPointR(P.x, P.y);
    sez.s0 = lim[static_cast<size_t>(sez.asse)].x;
    sez.s1 = lim[static_cast<size_t>(sez.asse)].y;
    sez.zt = lim[2].x;
    sez.zb = lim[2].y;
    GrigliaBulbo nuova;
    nuova.vista = v;
    nuova.combinazione = m.Combinazione;
    CalcolaBulbo(p, m.Combinazione, sez, p.opzBulbo, st.TensioneMinimaBulbo, nuova);
    // Bulbo is replaced only after CalcolaBulbo returns, so a reader sees either the freed old
    // tables or the finished grid.
    m.Bulbo = std::make_shared<GrigliaBulbo>(std::move(nuova));
}

void DrawBulbo(ModelloGrafica& m, QZ_Dxf* dev) {
    GrigliaBulbo* g = BulboPronto(m);
    if (!dev || !g) return;
    // Nodes and elements are drawn first, so the contours lie on top of them.
    if (m.DisegnaNodo) DrawNodiBulbo(m, dev);
    if (m.DisegnaElemento) DrawElementiBulbo(m, dev);
    SetPen(dev, clBlack, psSolid, 1, 1);
    SetBrush(dev, clWhite, bsClear, 1);
    Font(dev, 0, m.FontQuote);
    Allinea(dev, TA_LEFT | TA_TOP);
    Trasparente(dev);
    // The levels follow the options window's count; the stresses stay those
    // of the grid.
    const int n = std::clamp(static_cast<int>(m.P.opzBulbo.ncliv), NclivMinimo, NclivMassimo);
    if (g->nclivContorni != n) {
        g->contorni = ContorniBulbo(*g, n);
        g->nclivContorni = n;
    }
    for (const LivelloBulbo& L : g->contorni) {
        if (L.segmenti.empty()) continue;
        SetPen(dev, L.colore, psSolid, 1, 0);
        for (const SegmentoBulbo& s : L.segmenti) dev->LineR(s.a, s.b, ScalaGrafica);
        // The label goes at the level's own label point, scaled like its segments.
        dev->TextOutR(cPointR(L.etichetta.x * ScalaGrafica, L.etichetta.y * ScalaGrafica),
                      FormatValue(L.valore / 10000.0, PRESS1, 2));
    }
    RestoreBrushPen(dev, 1, 1);
}

void DrawNodiBulbo(ModelloGrafica& m, QZ_Dxf* dev) {
    GrigliaBulbo* g = BulboPronto(m);
    if (!dev || !g) return;
    Font(dev, 0, m.FontTesto);
    Allinea(dev, TA_LEFT | TA_TOP);
    Trasparente(dev);
    SetBrush(dev, clBlack, bsSolid, 1);
    for (int k = 0; k < g->nNodiBulbo; ++k) {
        const NodoBulbo& n = g->nodiBulbo[static_cast<size_t>(k)];
        const TPoint q = Logico(n.s, n.quota);
        dev->Ellipse(q.x - 2, q.y - 2, q.x + 2, q.y + 2);
        dev->TextOut(q.x, q.y, std::to_string(k + 1));
    }
    RestoreBrushPen(dev, 1, 0);
}

void DrawElementiBulbo(ModelloGrafica& m, QZ_Dxf* dev) {
    GrigliaBulbo* g = BulboPronto(m);
    if (!dev || !g) return;
    SetPen(dev, clRed, psSolid, 0, 1);
    SetBrush(dev, clWhite, bsClear, 1);
    Font(dev, 0, m.FontTesto);
    Allinea(dev, TA_CENTER | TA_TOP);
    Trasparente(dev);
    const int nn = g->nNodiBulbo;
    for (int k = 0; k < g->nElementiBulbo; ++k) {
        const ElementoBulbo& e = g->elementiBulbo[static_cast<size_t>(k)];
        cPoligono t;
        bool valido = true;
        for (int32_t i : e) {
            // An element with any node index outside 0..nn-1 is skipped whole.
            if (i < 0 || i >= nn) valido = false;
            else t.AddVertex(cPointR(g->nodiBulbo[static_cast<size_t>(i)].s, g->nodiBulbo[static_cast<size_t>(i)].quota));
        }
        if (!valido) continue;
        // A negative area means the vertices run the other way; reversing them gives every
        // triangle the same orientation before drawing.
        if (t.Area() < 0) t.Reverse();
        t.Draw(*dev, ScalaGrafica, cPointR(0, 0));
        const cPointR* a = t.GetVertex(0);
        const cPointR* b = t.GetVertex(1);
        const cPointR* c = t.GetVertex(2);
        // The element number is placed at the mean of the first three vertices.
        const TPoint q = Logico((a->x + b->x + c->x) / 3, (a->y + b->y + c->y) / 3);
        dev->TextOut(q.x, q.y, std::to_string(k + 1));
    }
    RestoreBrushPen(dev, 1, 1);
}

void RegistraBulbo() {
    PittoriEsterni& e = Pittori();
    e.bulbo = DrawBulbo;
    e.calcolaBulbo = ComputeGrigliaBulbo;
}
