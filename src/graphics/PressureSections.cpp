/*
 * Draws the contact-pressure diagrams along the section line of views 9 and 10, for shallow
 * footings and for the embankment parts. Both painters work in two passes. The first pass
 * computes, for every footing or part the section cuts, the pressure at the two ends of the cut,
 * with tension removed, and keeps the largest value. The scale factor is then taken from the
 * results' reference pressure, or from that largest value when the reference is not usable. The
 * second pass fills each diagram white and then hatches it, and writes the end values turned a
 * quarter, thinning out those that would overlap. StatoVista() receives the reference pressure as
 * a side effect.
 */
#include "graphics/PressureSections.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "compute/CombinationLoads.h"
#include "compute/PressureSolid.h"
#include "compute/Tensione.h"
#include "core/Polygon.h"
#include "core/Units.h"
#include "graphics/DrawUtility.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/SectionPainters.h"
#include "graphics/ViewExtents.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"

namespace {
constexpr TColor ColoreDiagramma = 0x66B3FF;

// Truncates toward zero, so -2.7 gives -2.
int Tronca(double v) { return static_cast<int>(v); }

// No tension along a chord: negative ends become 0; with ends of opposite
// sign the negative one moves to the zero crossing.
void NessunaTrazione(double& a1, double& p1, double& a2, double& p2) {
    if (p1 * p2 >= 0) {
        p1 = std::max(p1, 0.0);
        p2 = std::max(p2, 0.0);
        return;
    }
    if (p1 < 0) {
        a1 = a1 - std::fabs((a2 - a1) / (p2 - p1)) * p1;
        p1 = 0;
    }
    if (p2 < 0) {
        a2 = a2 + std::fabs((a2 - a1) / (p1 - p2)) * p2;
        p2 = 0;
    }
}

// Paints the same polygon twice: a white fill first hides whatever lies beneath it, then the
// diagonal-cross hatch in the diagram colour is drawn on top.
void DisegnaDiagramma(QZ_Dxf* dev, const cPoligono& d, double sx, double sy, cPointR offset) {
    SetBrush(dev, clWhite, bsSolid, 0);
    d.DrawScaledXY(*dev, sx, sy, offset);
    SetBrush(dev, ColoreDiagramma, bsDiagCross, 0);
    d.DrawScaledXY(*dev, sx, sy, offset);
}

// The reference is stored in the shared view state before it is returned, so every call overwrites
// StatoVista().PressioneRiferimento.
double PressioneRiferimento(const ModelloGrafica& m) {
    // The reference of the results read with the project.
    StatoVista().PressioneRiferimento = m.P.statoTensioni.tensioneRiferimento;
    return StatoVista().PressioneRiferimento;
}
}  // namespace

// Example: with fscala 3000 and a reference that is zero or NaN, a largest pressure of 150000
// gives a factor of 0.02.
double FattoreScalaPressioni(const ModelloGrafica& m, double massima) {
    const double fscala = m.P.opzTensioni.scala;
    const double rif = PressioneRiferimento(m);
    if (rif > 0 && std::isfinite(rif)) return fscala / rif;
    if (massima > 0 && std::isfinite(massima)) return fscala / massima;
    return 0;
}

void DrawSolidoPressioneSezione(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const Progetto& p = m.P;
    if (p.datiProgetto.modoFondazione == MODO_RILEVATO) {
        DrawSolidoPressioneRilevato(m, dev);
        return;
    }
    if (p.datiProgetto.modoFondazione != MODO_SUPERFICIALI) return;
    // View 10 cuts along Y, so abscissas along the cut are read from y; any other view reads them
    // from x.
    const int d = m.Vista() == 10 ? 2 : 1;
    Font(dev, 0, m.FontQuote);
    const int th = AltezzaTesto(dev, "M");
    const cPoligono pianta = IngombroPianta(m, -1);
    cPointR A, B, f1, f2;
    // A and B are the section line clipped to the plan footprint; identical ends mean the line
    // misses the footprint.
    ClipSezione(m, d, A, B, f1, f2, &pianta);
    if (A.x == B.x && A.y == B.y) return;
    // Without a valid combination the solids keep zero loads, and the diagram comes only from what
    // RisolviSolido gives for them.
    const bool combinazione = m.Combinazione >= 0 && m.Combinazione < m.NumCombinazioni();

    struct Estremi {
        double a1, p1, a2, p2, D;
    };
    std::vector<Estremi> diagrammi;
    double massima = 0;
    for (int i = 0; i < static_cast<int>(p.fondazioni.size()); ++i) {
        const cGeometriaSup g = GeometriaFondazione(p, i);
        double b = g.B, l = g.L;
        BaseEquivalente(g, b, l);
        const double X = g.posizione.x, Y = g.posizione.y;
        const cPoligono box(cPointR(X - b / 2, Y - l / 2), cPointR(X + b / 2, Y + l / 2));
        cPointR e1, e2;
        // A footing whose equivalent base the section line does not cross gets no diagram.
        if (box.LineChord(A, B, &e1, &e2) == 0) continue;
        double a1 = d == 1 ? e1.x : e1.y, a2 = d == 1 ? e2.x : e2.y;
        const cPointR angoli[4] = {{X - b / 2, Y - l / 2}, {X + b / 2, Y - l / 2}, {X + b / 2, Y + l / 2},
                                   {X - b / 2, Y + l / 2}};
        cSolidoPressione solido(angoli, 4, cPoint3D(0, 0, 0));
        if (combinazione) {
            const cCarico c = CaricoCombinazione(p, g, m.Combinazione);
            solido.carichi = cPoint3D(c.NP, -c.MxP, c.MyP);
        }
        solido.RisolviSolido();
        double p1 = solido.PressioneInPunto(e1 - g.posizione);
        double p2 = solido.PressioneInPunto(e2 - g.posizione);
        // A footing with a non-finite end pressure is skipped, so it neither draws nor affects
        // massima.
        if (!std::isfinite(p1) || !std::isfinite(p2)) continue;
        NessunaTrazione(a1, p1, a2, p2);
        massima = std::max({massima, p1, p2});
        diagrammi.push_back({a1, p1, a2, p2, g.D});
    }
    // massima matters only when the reference pressure is not positive or not finite.
    const double f = FattoreScalaPressioni(m, massima);
    if (f <= 0 || diagrammi.empty()) return;

    SetBrush(dev, clWhite, bsSolid, 1);
    SetPen(dev, clBlack, psSolid, 1, 1);
    Trasparente(dev);
    struct Valore {
        TPoint q;
        std::string testo;
    };
    std::vector<Valore> valori;
    for (const Estremi& e : diagrammi) {
        cPoligono diagramma;
        for (const cPointR& v : {cPointR(e.a1, 0), cPointR(e.a1, e.p1), cPointR(e.a2, e.p2), cPointR(e.a2, 0)})
            diagramma.AddVertex(v);
        // The y scale is -f, so positive pressure hangs downward, and the offset moves the base
        // line to the footing depth D.
        DisegnaDiagramma(dev, diagramma, ScalaGrafica, -f, cPointR(0, -e.D * ScalaGrafica));
        for (const cPointR& q : {cPointR(e.a1, e.p1), cPointR(e.a2, e.p2)})
            valori.push_back({TPoint{Tronca(100 * q.x + 0.5 * th), Tronca(-(100 * (e.D + 0.1) + q.y * f))},
                              FormatValue(q.y / 10000, PRESS1, 2)});
    }
    Font(dev, -900, m.FontQuote);
    Allinea(dev, TA_RIGHT | TA_BOTTOM);
    Trasparente(dev);
    // Turned a quarter, the values stand across the section line: those of
    // footings side by side keep apart.
    std::vector<double> posizioni;
    std::vector<std::string> testi;
    for (const Valore& v : valori) {
        posizioni.push_back(v.q.x);
        testi.push_back(v.testo);
    }
    // EtichetteDistanziate decides from the x positions which labels have room; only those flagged
    // true are written.
    const std::vector<bool> scritti = EtichetteDistanziate(dev, posizioni, testi, false);
    for (size_t i = 0; i < valori.size(); ++i)
        if (scritti[i]) dev->TextOut(valori[i].q.x, valori[i].q.y, valori[i].testo);
    RestoreBrushPen(dev, 1, 1);
}

void AggiungiPressioneCarico(ModelloGrafica& m, const cTensione& t, double f, double w, double a, double b,
                             int parte, double c, cPoligono& diagramma) {
    // For the core (parte 1), vertices 1 and 2 are taken as the diagram's top corners and are
    // lowered by the top-load pressure at -w/2 and +w/2.
    const double Yr = m.P.rilevato.posizione.y;
    if (parte == 1) {
        cPointR* v1 = diagramma.GetVertex(1);
        cPointR* v2 = diagramma.GetVertex(2);
        if (!v1 || !v2) return;
        v1->y -= f * t.PressioneInPunto(-w / 2, -Yr);
        v2->y -= f * t.PressioneInPunto(w / 2, -Yr);
        return;
    }
    // A left slope needs the limit before its core-side end (a < b); a right slope needs it after
    // (a > b).
    if (!((parte == 0 && a < b) || (parte == 2 && a > b))) return;
    double y0 = 0;
    // A vertical line at a, clipped to the diagram, gives through its first piece the depth y0 of
    // the diagram's top at a.
    const std::vector<cSegmento> pezzi = diagramma.ClipLine(cPointR(a, 0), cPointR(a, -1), nullptr, 1);
    if (!pezzi.empty()) y0 = -pezzi.front().Length();
    const double q = -f * t.PressioneInPunto(a - w / 2, -Yr);
    const int j = diagramma.FindVertex(cPointR(b, c), nullptr);
    if (j < 0) return;
    int i = -1;
    // The projection is tried on a copy, so a limit that falls on no edge leaves the diagram
    // untouched.
    cPoligono prova = diagramma;
    prova.InsertProjectionOnEdge(cPointR(a, y0), 0.001, 0, &i);
    if (i < 0) return;
    diagramma = prova;
    // On the left slope the lowered point must follow the projected one in vertex order, so the
    // index moves one place on.
    if (parte == 0) ++i;
    diagramma.InsertVertex(i, cPointR(a, y0 + q));
    // The core-side top vertex is searched for again because the two insertions may have shifted
    // its index.
    const int k = diagramma.FindVertex(cPointR(b, c), nullptr);
    if (k < 0) return;
    diagramma.GetVertex(k)->y -= f * t.PressioneInPunto(parte == 0 ? w / 2 : -w / 2, -Yr);
}

void DrawSolidoPressioneRilevato(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const Progetto& p = m.P;
    const cGeometriaRilevato& r = p.rilevato;
    const int d = m.Vista() == 10 ? 2 : 1;
    Font(dev, 0, m.FontQuote);
    const cPoligono pianta = IngombroPianta(m, -1);
    cPointR A, B, f1, f2;
    if (ClipSezione(m, d, A, B, f1, f2, &pianta) == 0) return;
    const bool combinazione = m.Combinazione >= 0 && m.Combinazione < m.NumCombinazioni();
    const int comb = combinazione ? m.Combinazione : -1;

    std::vector<int> parti;
    // Section X crosses the slopes that have a non-zero base as well as the core; section Y
    // crosses only the core.
    if (d == 1) {
        if (r.baseSinistra != 0) parti.push_back(0);
        parti.push_back(1);
        if (r.baseDestra != 0) parti.push_back(2);
    } else {
        parti.push_back(1);
    }
    // l0 and l1 are the spread limits of the top load; its solid spans l1-l0.
    double l0 = 0, l1 = 0;
    LimitiDiffusione(p, r, l0, l1);
    const cCarico sopra = combinazione ? CaricoCombinazione(p, r, comb) : cCarico();
    const double kG = FattorePesoProprio(p, comb);
    // s is the length of the section extents along x, used as the depth of each part's box across
    // Yr.
    const double s = m.EstremiSezione[1].x - m.EstremiSezione[0].x;
    const double Yr = r.posizione.y, Xr = r.posizione.x;

    std::vector<cPointR> etichette;
    double massima = 0;
    cTensione t;
    t.ImpostaOpzioni(p.opzTensioni, p.datiProgetto.modoFondazione);
    // Pressures first (the scale may need the largest), then the drawing.
    struct Calcolo {
        int parte;
        double w, x0, a1, a2, p1, p2;
        cPointR q1, q2;
        double W, cx;
    };
    std::vector<Calcolo> calcoli;
    for (int parte : parti) {
        double w = 0, x0 = 0;
        if (!r.GetParte(parte, w, x0) || w <= 0) continue;
        cPointR cg;
        const double W = kG * PesoParte(p, r, parte, w, &cg);
        // Along the axis the core stands at its plan place.
        const double x = d == 2 ? Xr + x0 : 0.0;
        const cPoligono box(cPointR(x, Yr - s / 2), cPointR(x + w, Yr + s / 2));
        cPointR e1, e2;
        if (box.LineChord(A, B, &e1, &e2) == 0) continue;
        // q1 and q2 are the cut ends relative to the part's centre and to Yr, the frame
        // PressioneInPunto reads.
        Calcolo c{parte, w, x0, d == 1 ? e1.x : e1.y, d == 1 ? e2.x : e2.y, 0, 0,
                  cPointR(e1.x - x - w / 2, e1.y - Yr), cPointR(e2.x - x - w / 2, e2.y - Yr), W, cg.x};
        // The self-weight W acts with an eccentricity of cg.x - w/2 from the part's centre. t is
        // rebuilt for every part, and again for the top load in the drawing loop.
        t.CreaSolidoPressione(w, r.L, W, cg.x - w / 2, 0);
        c.p1 = t.PressioneInPunto(c.q1.x, c.q1.y);
        c.p2 = t.PressioneInPunto(c.q2.x, c.q2.y);
        NessunaTrazione(c.a1, c.p1, c.a2, c.p2);
        massima = std::max({massima, c.p1, c.p2});
        calcoli.push_back(c);
    }
    const double f = FattoreScalaPressioni(m, massima);
    if (f <= 0 || calcoli.empty()) return;

    SetBrush(dev, clWhite, bsSolid, 1);
    SetPen(dev, clBlack, psSolid, 1, 1);
    Trasparente(dev);
    for (const Calcolo& c : calcoli) {
        // Pressures are turned into downward depths here with f, so the diagram is then drawn with
        // a y scale of 1.
        const double y1 = -f * c.p1, y2 = -f * c.p2;
        cPoligono diagramma;
        for (const cPointR& v : {cPointR(c.a1, 0), cPointR(c.a1, y1), cPointR(c.a2, y2), cPointR(c.a2, 0)})
            diagramma.AddVertex(v);
        // The vertex order is made to give a positive area before the top-load vertices are
        // inserted by index.
        if (diagramma.Area() < 0) diagramma.Reverse();
        diagramma.RemoveDuplicates();
        if (sopra.NP != 0) {
            t.CreaSolidoPressione(l1 - l0, r.L, sopra.NP, 0, 0);
            const bool sinistra = c.parte == 0;
            // The left slope passes its right end (a2, y2) as the core-side vertex; the core and
            // the right slope pass the left end (a1, y1).
            AggiungiPressioneCarico(m, t, f, c.w, (sinistra ? l0 : l1) - Xr - c.x0, sinistra ? c.a2 : c.a1, c.parte,
                                    sinistra ? y2 : y1, diagramma);
            diagramma.Simplify();
        }
        if (d == 1) diagramma.Translate(cPointR(Xr + c.x0, 0));
        for (int i = 0; i < diagramma.GetCount(); ++i) etichette.push_back(*diagramma.GetVertex(i));
        diagramma.Translate(cPointR(0, -100 * r.pianoPosa));
        DisegnaDiagramma(dev, diagramma, ScalaGrafica, 1, cPointR(0, 0));
    }
    Font(dev, -900, m.FontQuote);
    Allinea(dev, TA_CENTER | TA_BOTTOM);
    Trasparente(dev);
    // Turned a quarter, the values stand across the section line: where two
    // parts meet (or a load's edge falls close) one of them is written.
    // A vertex whose pressure is written as zero (those on the base line,
    // and a toe where the slope's pressure falls to zero but for the
    // rounding of its sums, above or below it) gets no value.
    std::vector<double> posizioni;
    std::vector<std::string> testi;
    std::vector<cPointR> pressioni;
    // A value is compared as formatted text, trailing blank included, so values that round to zero
    // are dropped as well.
    const std::string zero = FormatValue(0.0, PRESS1, 3) + " ";
    for (const cPointR& e : etichette) {
        std::string t = FormatValue(std::fabs(e.y / 10000) / f, PRESS1, 3) + " ";
        if (t == zero) continue;
        pressioni.push_back(e);
        posizioni.push_back(100 * e.x);
        testi.push_back(std::move(t));
    }
    etichette = std::move(pressioni);
    const std::vector<bool> scritti = EtichetteDistanziate(dev, posizioni, testi, false);
    for (size_t i = 0; i < etichette.size(); ++i) {
        if (!scritti[i]) continue;
        const cPointR& e = etichette[i];
        const int tw = LarghezzaTesto(dev, testi[i]);
        // The y position is lowered to the foundation plane and reduced by half the text width.
        dev->TextOutR(cPointR(100 * e.x, e.y - 100 * r.pianoPosa - Tronca(tw / 2.0)), testi[i]);
    }
    RestoreBrushPen(dev, 1, 1);
}
