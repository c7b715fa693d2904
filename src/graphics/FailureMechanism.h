#pragma once
// The bearing-capacity failure mechanism under the picked footing (view 8),
// drawn over its section: the active wedge, the two log-spiral zones and,
// for every method but Meyerhof, the two passive wedges.
#include "core/Point.h"

struct Progetto;
class cGeometriaSup;
class ModelloGrafica;
class QZ_Dxf;

// For i = 1..n, t = i dtheta: r = r0 exp(tan(phi) t), angle = c pi + s theta0
// + s t; punti[i] = centro + r (cos angle, sin angle). Entry 0 and the
// entries after n are left alone.
void PuntiSpiraleLogaritmica(int n, double s, double c, double dtheta, double r0, double phiGradi, double theta0,
                             cPointR centro, cPointR* punti);
// The angle (0..pi) the Meyerhof spiral of footing g sweeps, by bisection,
// for wedge height h and wedge angle theta0; the friction angle is that of
// the bearing result of the picked footing in the combination (0 without).
double AngoloSpiraleLogaritmica(const Progetto& p, int combinazione, double h, double theta0,
                                const cGeometriaSup& g);
// The mechanism of the picked footing for the combination shown; nothing
// without a valid footing or its bearing result.
void DrawCuneoRottura(ModelloGrafica& m, QZ_Dxf* dev);

// The foundation whose plan footprint holds the world point w (m), border
// included: footings B along x and L along y (a strip 10 B long), the first
// in order when they overlap; the embankment (0); the pile (0) inside a
// square twice its diameter centred on it. -1 when none. The result becomes
// the project's selected foundation.
int FondazioneInPunto(Progetto& p, cPointR w);
// The top depth of the stress calculation for the view about to be drawn:
// views 13 and 14 the deepest foundation base, the others the base of the
// foundation under w (0 when none).
void DimensioniFondazioneVista(ModelloGrafica& m, cPointR w, int vista);
