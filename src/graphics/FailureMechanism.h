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
