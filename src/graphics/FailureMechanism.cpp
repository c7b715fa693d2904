/*
 * Draws the bearing-capacity failure mechanism of the picked footing and finds which foundation a
 * plan point falls in. DrawCuneoRottura reads the footing's bearing result for the shown
 * combination through Risultato and derives the wedge angle and spiral radius from it. It then
 * fills the active wedge and two side zones whose curves come from PuntiSpiraleLogaritmica; under
 * method 1 the sweep comes from AngoloSpiraleLogaritmica. FondazioneInPunto writes the selection
 * these read, and DimensioniFondazioneVista calls it to set the top depth in the shared stress
 * state.
 */
#include "graphics/FailureMechanism.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "compute/StressProfiles.h"
#include "core/Polygon.h"
#include "core/Segment.h"
#include "core/Utility.h"
#include "graphics/DrawUtility.h"
#include "graphics/ModelloGrafica.h"
#include "graphics/SectionPainters.h"
#include "model/CombinationFactors.h"
#include "model/Project.h"

namespace {
constexpr double Pi = std::numbers::pi;
constexpr TColor Blu = 0xFF0000;

// The bearing result of the picked footing in combination c; null when the
// project holds none.
const RISULTATO_PORTANZA* Risultato(const Progetto& p, int c) {
    const int sel = p.fondazioneSelezionata;
    // Null before the analysis runs, for a combination outside the computed ones, or for a
    // selection outside that combination's list.
    if (p.datiProgetto.analisiEseguita == 0 || c < 0 || sel < 0) return nullptr;
    if (c >= static_cast<int>(p.risultati.sup.size())) return nullptr;
    const std::vector<RISULTATO_PORTANZA>& r = p.risultati.sup[static_cast<size_t>(c)].portanza;
    if (sel >= static_cast<int>(r.size())) return nullptr;
    return &r[static_cast<size_t>(sel)];
}
}  // namespace

void PuntiSpiraleLogaritmica(int n, double s, double c, double dtheta, double r0, double phiGradi, double theta0,
                             cPointR centro, cPointR* punti) {
    const double k = std::tan(phiGradi * Pi / 180);
    for (int i = 1; i <= n; ++i) {
        const double t = i * dtheta;
        const double r = r0 * std::exp(k * t);
        const double a = c * Pi + s * theta0 + s * t;
        punti[i] = centro + cPointR(r * std::cos(a), r * std::sin(a));
    }
}

double AngoloSpiraleLogaritmica(const Progetto& p, int combinazione, double h, double theta0,
                                const cGeometriaSup& g) {
    const RISULTATO_PORTANZA* r = Risultato(p, combinazione);
    const double phi = r ? r->phiEquivalente : 0.0;
    const double b = SezioneTrasversaleFondazione(g).larghezza;
    const double r0 = std::sqrt((b / 2) * (b / 2) + h * h);
    const double k = std::tan(phi * Pi / 180);
    // A positive f moves the upper end down, so f is taken to rise through a single zero; at t 0
    // it is −r0 sin(theta0) − D.
    auto f = [&](double t) { return r0 * std::exp(t * k) * std::sin(Pi + theta0 + t) - g.D; };
    double lo = 0, hi = Pi;
    for (;;) {
        const double t = (lo + hi) / 2;
        const double v = f(t);
        if (std::fabs(v) < 0.001) return t;
        if (v > 0) hi = t;
        else lo = t;
        // The search also ends once both ends round to the same thousandth of a radian, returning
        // the midpoint.
        if (RoundToInt(lo * 1000) == RoundToInt(hi * 1000)) return t;
    }
}

void DrawCuneoRottura(ModelloGrafica& m, QZ_Dxf* dev) {
    if (!dev) return;
    const Progetto& p = m.P;
    const int sel = p.fondazioneSelezionata;
    // The embankment stands as a strip of its base (its one foundation).
    if (p.datiProgetto.modoFondazione == MODO_PALO || sel < 0 || sel >= m.NumFondazioni()) return;
    const RISULTATO_PORTANZA* r = Risultato(p, m.Combinazione);
    if (!r) return;
    const cGeometriaSup g = GeometriaFondazione(p, sel);
    // The width across the section and the footing's abscissa in it.
    const SezioneTrasversale sezione = SezioneTrasversaleFondazione(g);
    const double b = sezione.larghezza;
    const double px = sezione.ascissa;
    const double phi = r->phiEquivalente;
    const double h = r->altezzaCuneo;
    const double D = g.D;
    const int metodo = p.opzPortanza.metodo;
    // Gives the wedge's base angle: phi under method 0, otherwise 45 + phi/2, in radians. Option
    // altezzaCuneo 1 takes it from the wedge's own height, so h 1 and b 2 give atan2(1, 1) = pi/4.
    double theta0 = (metodo == 0 ? phi : 45 + phi / 2) * Pi / 180;
    if (p.opzPortanza.altezzaCuneo == 1) theta0 = std::atan2(h, b / 2);
    const double r0 = std::sqrt((b / 2) * (b / 2) + h * h);
    const cPointR E1(px - b / 2, -D), E2(px + b / 2, -D), A(px, -D - h);

    // These first calls save the current pen and brush into the slot, which RestoreBrushPen puts
    // back at the end.
    SetPen(dev, clBlack, psSolid, 0, 1);
    SetBrush(dev, Blu, bsVertical, 1);
    const cPointR cuneo[3] = {E1, A, E2};
    dev->PolygonR(cuneo, 3, ScalaGrafica);

    // Each zone: entry 0 the apex A, then the spiral, the passive-wedge corner at 30 outside
    // method 1, and entry 31 the footing edge.
    cPointR punti[32];
    if (metodo == 1) {
        // The left spiral (s −1, c 2) and the right one (s +1, c 1), centred on the two edges,
        // mirror each other about the footing's axis.
        const double dtheta = AngoloSpiraleLogaritmica(p, m.Combinazione, h, theta0, g) / 30;
        punti[0] = A;
        PuntiSpiraleLogaritmica(30, -1, 2.0, dtheta, r0, phi, theta0, E1, punti);
        punti[31] = E1;
        SetBrush(dev, Blu, bsFDiagonal, 0);
        dev->PolygonR(punti, 32, ScalaGrafica);
        // punti[0] still holds A, since the spiral call leaves entry 0 alone.
        PuntiSpiraleLogaritmica(30, +1, 1.0, dtheta, r0, phi, theta0, E2, punti);
        punti[31] = E2;
        SetPen(dev, clBlack, psSolid, 0, 0);
        SetBrush(dev, Blu, bsBDiagonal, 0);
        dev->PolygonR(punti, 32, ScalaGrafica);
    } else {
        // Method 0 sweeps 3pi/4 − theta0/2 in 29 steps; any other method sweeps pi/2, at pi/58 a
        // step.
        const double dtheta = metodo == 0 ? (3 * Pi / 4 - theta0 / 2) / 29 : Pi / 58;
        const cSegmento piano(cPointR(px - b, -D), cPointR(px + b, -D));
        auto zona = [&](double s, double c, const cPointR& E, double beta, int stile) {
            punti[0] = A;
            punti[31] = E;
            PuntiSpiraleLogaritmica(29, s, c, dtheta, r0, phi, theta0, E, punti);
            // The passive wedge's side leaves the spiral's end inclined 45° − phi/2 to the
            // horizontal; where it meets the footing level is corner 30.
            const cSegmento lato(punti[29], punti[29] + cPointR(std::cos(beta), std::sin(beta)));
            punti[30] = piano.Intersect(lato);
            SetBrush(dev, Blu, stile, 0);
            dev->PolygonR(punti, 32, ScalaGrafica);
            dev->LineR(E, punti[29], ScalaGrafica);
        };
        zona(-1, 2.0, E1, 7 * Pi / 4 + phi * Pi / 360, bsFDiagonal);
        zona(+1, 1.0, E2, 5 * Pi / 4 - phi * Pi / 360, bsBDiagonal);
    }
    RestoreBrushPen(dev, 1, 1);
}

int FondazioneInPunto(Progetto& p, cPointR w) {
    int trovata = -1;
    const int modo = p.datiProgetto.modoFondazione;
    if (modo == MODO_PALO) {
        // A square of side twice the diameter over 100; for example, 60 gives a half-width of 0.6,
        // and a zero diameter never matches.
        const double lato = 2.0 * p.palo.diametro / 100.0;
        const cPoligono q(p.palo.posizione - cPointR(lato / 2, lato / 2), p.palo.posizione + cPointR(lato / 2, lato / 2));
        if (lato > 0 && q.IsInside(w, 1)) trovata = 0;
    } else {
        const int n = modo == MODO_RILEVATO ? 1 : static_cast<int>(p.fondazioni.size());
        for (int i = 0; i < n && trovata < 0; ++i) {
            const cGeometriaSup f = GeometriaFondazione(p, i);
            const double B = f.B;
            const double L = f.forma == FORMA_NASTRIFORME ? 10.0 * f.B : f.L;
            const cPoligono r(f.posizione - cPointR(B / 2, L / 2), f.posizione + cPointR(B / 2, L / 2));
            if (r.IsInside(w, 1)) trovata = i;
        }
    }
    // Written even on a miss, which clears the previous selection.
    p.fondazioneSelezionata = trovata;
    return trovata;
}

void DimensioniFondazioneVista(ModelloGrafica& m, cPointR w, int vista) {
    // The value lives in the shared stress state and is reset first, so a pile or a miss leaves 0.
    double& cima = StatoTensioniCorrente().LimitiVistaTensioni[2].x;
    cima = 0;
    Progetto& p = m.P;
    if (p.datiProgetto.modoFondazione == MODO_PALO) return;
    if (vista == 13 || vista == 14) {
        const int n = m.NumFondazioni();
        for (int i = 0; i < n; ++i) cima = std::max(cima, GeometriaFondazione(p, i).D);
        return;
    }
    // This also changes the project's selected foundation.
    const int i = FondazioneInPunto(p, w);
    if (i >= 0) cima = GeometriaFondazione(p, i).D;
}
