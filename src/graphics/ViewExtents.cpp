/*
 * Computes the world-metre frames that the views fit: the plan footprint of footings, embankment
 * or pile, the survey points, the borehole columns side by side, and the stress and bulb sections.
 * A local Box accumulates extents, and the plan functions turn it into a rectangle. The section
 * frames first refresh the shared current stress state with EstensionePianta and
 * CompletaLimitiProfondita, then read its LimitiVistaTensioni; the stress section also writes
 * DimCursore into the model. PuntoInContorno reads the stored ContornoCalcolo for views 9-16, so
 * AggiornaContornoCalcolo must have filled it first.
 */
#include "graphics/ViewExtents.h"

#include <algorithm>
#include <cmath>

#include "compute/StressProfiles.h"
#include "graphics/ModelloGrafica.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"

namespace {
// min starts at the origin, so the box reaches (0, 0) or beyond unless the caller moves min; max
// starts far below, so the first Add sets it.
struct Box {
    cPointR min{0, 0};
    cPointR max{-1e10, -1e10};
    void Add(double x0, double y0, double x1, double y1) {
        min.x = std::min(min.x, x0);
        min.y = std::min(min.y, y0);
        max.x = std::max(max.x, x1);
        max.y = std::max(max.y, y1);
    }
    // A box that took nothing is the point at its minimum.
    cPoligono Rettangolo() const {
        cPointR hi(std::max(max.x, min.x), std::max(max.y, min.y));
        return cPoligono(min, hi);
    }
};

// Counts the footings drawn in plan: all of them for shallow footings, one for the embankment,
// none in other modes.
int NumeroFondazioniPianta(const Progetto& p) {
    switch (p.datiProgetto.modoFondazione) {
    case MODO_SUPERFICIALI: return static_cast<int>(p.fondazioni.size());
    case MODO_RILEVATO: return 1;
    default: return 0;
    }
}
}  // namespace

cPoligono IngombroPianta(const ModelloGrafica& m, int k) {
    const Progetto& p = m.P;
    const int vista = m.Vista();
    Box box;
    // A single footing in view 17 is framed on its own; without this reset the box would stretch
    // back to the origin.
    if (vista == 17 && k >= 0) box.min = cPointR(1e10, 1e10);
    // The footings as the plan draws them (B along x), when one of them is
    // not the rectangle the frame counts.
    Box disegnate = box;
    bool ruotate = false;
    double b = 0;
    if (p.datiProgetto.modoFondazione == MODO_PALO) {
        const cGeometriaPalo& palo = p.palo;
        // The diameter is in centimetres, so dividing by 200 gives the radius in metres.
        const double r = palo.diametro / 200.0;
        box.Add(palo.posizione.x - r, palo.posizione.y - r, palo.posizione.x + r, palo.posizione.y + r);
        const double diametro = (palo.rastremato ? palo.diametroBase : palo.diametro) / 100.0;
        // The pile frame grows by four base diameters on each side, then spans at least a quarter
        // of the length either side of x = 0. For example, a 60 cm pile 20 m long at the origin
        // gives r = 0.3 and g = 2.4, so x and y run from -2.7 to 2.7; x then widens to -5 to 5.
        const double g = 4.0 * std::max(0.0, diametro);
        box.min.x -= g;
        box.min.y -= g;
        box.max.x += g;
        box.max.y += g;
        const double quarto = std::max(0.0, palo.lunghezza) / 4.0;
        box.min.x = std::min(box.min.x, -quarto);
        box.max.x = std::max(box.max.x, quarto);
    } else {
        const int n = NumeroFondazioniPianta(p);
        for (int i = 0; i < n; ++i) {
            if (k >= 0 && i != k) continue;
            const cGeometriaSup f = GeometriaFondazione(p, i);
            double B = f.B, L = f.L;
            // A strip footing takes a nominal length of 10 m.
            if (f.forma == FORMA_NASTRIFORME) L = 10.0;
            const double X = f.posizione.x, Y = f.posizione.y;
            disegnate.Add(X - B / 2, Y - L / 2, X + B / 2, Y + L / 2);
            if (f.forma == FORMA_RETTANGOLARE && B > L) {
                // The frame lays the longer side along y; the plan draws B
                // along x.
                box.Add(X - L / 2, Y - B / 2, X + L / 2, Y + B / 2);
                ruotate = true;
            } else {
                box.Add(X - B / 2, Y - L / 2, X + B / 2, Y + L / 2);
            }
            // b ends as the short side of the last footing visited, not the smallest across all of
            // them.
            b = std::min(B, L);
        }
        if (vista == 8) {
            const int sel = p.fondazioneSelezionata;
            if (sel >= 0 && sel < n) {
                const cGeometriaSup f = GeometriaFondazione(p, sel);
                // In view 8 the margin is at least twice the short side of the selected footing.
                b = std::max(b, 2.0 * std::min(f.B, f.L));
            }
        }
        // View 17 uses a fixed margin: 0.5 for settlement methods 4 and 5, 2.5 otherwise.
        if (vista == 17) b = (p.opzCedimenti.metodo == 4 || p.opzCedimenti.metodo == 5) ? 0.5 : 2.5;
    }
    // An empty box, whose max is below its min, collapses to its min point; then 2b is added on
    // every side, e.g. 3 m when b = 1.5.
    auto cresci = [b](Box& q) {
        if (q.max.x < q.min.x || q.max.y < q.min.y) {
            q.max.x = std::max(q.max.x, q.min.x);
            q.max.y = std::max(q.max.y, q.min.y);
        }
        q.min.x -= 2 * b;
        q.min.y -= 2 * b;
        q.max.x += 2 * b;
        q.max.y += 2 * b;
    };
    cresci(box);
    if (ruotate) {
        // A footing drawn across the frame's rectangle that leaves the frame
        // widens it to hold the footing as drawn, with the same margin; a
        // frame that holds it stays as it is.
        const bool esce = disegnate.min.x < box.min.x || disegnate.min.y < box.min.y ||
                          disegnate.max.x > box.max.x || disegnate.max.y > box.max.y;
        if (esce) {
            Box largo = box;
            largo.Add(disegnate.min.x - 2 * b, disegnate.min.y - 2 * b, disegnate.max.x + 2 * b,
                      disegnate.max.y + 2 * b);
            return largo.Rettangolo();
        }
    }
    return box.Rettangolo();
}

cPoligono IngombroPuntiSondaggio(const ModelloGrafica& m) {
    Box box;
    for (const cColonnaStrati& c : m.P.colonne) box.Add(c.x, c.y, c.x, c.y);
    return box.Rettangolo();
}

cPoligono IngombroSondaggi(const ModelloGrafica& m) {
    cPointR a0, a1, b0, b1;
    IngombroPianta(m, -1).BoundingBox(&a0, &a1);
    IngombroPuntiSondaggio(m).BoundingBox(&b0, &b1);
    return cPoligono(cPointR(std::min(a0.x, b0.x), std::min(a0.y, b0.y)),
                     cPointR(std::max(a1.x, b1.x), std::max(a1.y, b1.y)));
}

cPoligono IngombroColonne(const ModelloGrafica& m) {
    const ColonneStrati& c = m.P.colonne;
    // Needs at least three columns. d1 and d2 are the plan distances between consecutive columns,
    // which become the section's abscissae.
    const double d1 = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
    const double d2 = std::hypot(c[2].x - c[1].x, c[2].y - c[1].y);
    double z = 0;
    const int n = m.P.strati.Count();
    // z is the lowest quote of the first n layers in any column, never above 0.
    for (const cColonnaStrati& col : c)
        for (int k = 0; k < n && k < static_cast<int>(col.quote.size()); ++k)
            z = std::min(z, col.quote[static_cast<size_t>(k)]);
    const cPointR punti[6] = {{0, z}, {d1, z}, {d1 + d2, z}, {d1 + d2, 0}, {d1, 0}, {0, 0}};
    return cPoligono(punti, 6);
}

namespace {
// Height of the tallest footing above its base (or of the embankment).
double AltezzaSezione(const Progetto& p) {
    double h = 0;
    if (p.datiProgetto.modoFondazione == MODO_RILEVATO) {
        // The embankment height above its base, clamped at zero.
        h = std::max(0.0, p.rilevato.H - p.rilevato.pianoPosa);
    } else if (p.datiProgetto.modoFondazione == MODO_SUPERFICIALI) {
        for (const cGeometriaSup& f : p.fondazioni) h = std::max(h, f.altezza - f.D);
    }
    return h;
}

// A six-vertex frame whose middle vertices sit at the section point's abscissa.
cPoligono Telaio(double r0, double medio, double r1, double zb, double h) {
    const cPointR v[6] = {{r0, zb}, {medio, zb}, {r1, zb}, {r1, h}, {medio, h}, {r0, h}};
    return cPoligono(v, 6);
}
}  // namespace

const cPoligono& AggiornaContornoCalcolo(ModelloGrafica& m) {
    StatoVisteTensioni& t = StatoTensioniCorrente();
    EstensionePianta(m.P, t);
    // LimitiVistaTensioni[0] holds the x range and [1] the y range, as lower (.x) and upper (.y)
    // bounds, so the corners are (xmin, ymin) and (xmax, ymax).
    m.ContornoCalcolo = cPoligono(cPointR(t.LimitiVistaTensioni[0].x, t.LimitiVistaTensioni[1].x),
                                  cPointR(t.LimitiVistaTensioni[0].y, t.LimitiVistaTensioni[1].y));
    return m.ContornoCalcolo;
}

cPoligono IngombroSezioneTensioni(ModelloGrafica& m) {
    StatoVisteTensioni& t = StatoTensioniCorrente();
    EstensionePianta(m.P, t);
    const int v = m.Vista();
    // The section is framed on the depth range the profiles will use: the
    // top the pick has set, the bottom found now when none is known.
    CompletaLimitiProfondita(m.P, t, true);
    const cPoint3D& pt = StatoVista().PuntoSezione3D;
    // Views 11 and 13 cut along x, views 12 and 14 along y.
    const bool lungoX = v == 11 || v == 13;
    double r0 = lungoX ? t.LimitiVistaTensioni[0].x : t.LimitiVistaTensioni[1].x;
    double r1 = lungoX ? t.LimitiVistaTensioni[0].y : t.LimitiVistaTensioni[1].y;
    const double medio = lungoX ? pt.x : pt.y;
    const double h = AltezzaSezione(m.P);
    // [2].y is the bottom depth, negated here to an elevation.
    double zb = -t.LimitiVistaTensioni[2].y;
    // d is 5% of the smaller of the frame's height and width. For example, h = 1, zb = -10 and a
    // width of 8 give min(11, 8) × 0.05 = 0.4.
    const double d = 0.05 * std::min(h - zb, r1 - r0);
    m.DimCursore = d;
    // Views 11 and 12 gain 2d below for the cursor; views 13 and 14 gain it on the right.
    if (v == 11 || v == 12) zb -= 2 * d;
    else r1 += 2 * d;
    return Telaio(r0, medio, r1, zb, h);
}

cPoligono IngombroSezioneBulbo(ModelloGrafica& m) {
    StatoVisteTensioni& t = StatoTensioniCorrente();
    EstensionePianta(m.P, t);
    // Framed on the depth range the bulb grid will use.
    CompletaLimitiProfondita(m.P, t, false);
    const bool lungoX = m.Vista() == 15;
    const cPointR& ps = StatoVista().PuntoSezione;
    const double r0 = lungoX ? t.LimitiVistaTensioni[0].x : t.LimitiVistaTensioni[1].x;
    const double r1 = lungoX ? t.LimitiVistaTensioni[0].y : t.LimitiVistaTensioni[1].y;
    return Telaio(r0, lungoX ? ps.x : ps.y, r1, -t.LimitiVistaTensioni[2].y, AltezzaSezione(m.P));
}

bool PuntoInContorno(const ModelloGrafica& m, cPointR w) {
    const int v = m.Vista();
    if (v == 1) return IngombroPianta(m, -1).IsInside(w, 1);
    // Uses the stored calculation area, which stays as it was until AggiornaContornoCalcolo runs
    // again.
    if (v >= 9 && v <= 16) return m.ContornoCalcolo.IsInside(w, 1);
    return false;
}
