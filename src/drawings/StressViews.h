#pragma once
// The stress views of the graphics window (9-16): the stress profiles of
// views 11-14, the plan with the calculation area and the section line, the
// soil section of views 11-16, the stress diagram of views 11-14 with its
// grids, the position ruler and the section cursor the user drags.
// World coordinates in metres, drawn at ScalaGrafica logical units per metre;
// in a section the abscissa runs along the section (x in X-X, y in Y-Y) and
// the ordinate is the elevation (0 at ground level, negative below).
#include "core/Polygon.h"

class ModelloGrafica;
class QZ_Dxf;

// Recomputes the profiles of the current view (11-14) into the model:
// PoligonoTensioni the induced stresses, PoligonoTensioni0 the overburden
// (views 11, 12). Vertical profile: (0, -first depth), (0, -last depth), then
// (stress, elevation) from the deepest point up; horizontal profile: (first
// abscissa, 0), (abscissa, stress) ..., (last abscissa, 0). Stresses in kg/m2.
// Returns a copy of the induced profile.
cPoligono ComputeDiagrammaTensioni(ModelloGrafica& m);

// The plan of views 9-16: footings, calculation area (flag 1), section line
// with its arrows, section point and the loads of the combination.
void DrawPiantaTensioni(ModelloGrafica& m, QZ_Dxf* dev, int flag);
// The soil section of views 11-16 across the calculation area, down to the
// bottom of the calculation depth, with the cut footings.
void DrawSezioneTensioni(ModelloGrafica& m, QZ_Dxf* dev);
// The stress diagram of views 11-14 with its grids and labels.
void DrawDiagrammaTensioni(ModelloGrafica& m, QZ_Dxf* dev);
// The position ruler of views 11-14 and the section cursor on it.
void DrawValoriTensioni(ModelloGrafica& m, QZ_Dxf* dev);
// Builds the section cursor (ModelloGrafica::CursoreSezione, vertex 2 its
// apex) at the section point and draws it.
void DrawCursoreSezione(ModelloGrafica& m, QZ_Dxf* dev);

// Installs the painters, the profile computation and the read-out window in
// the graphics window.
void RegistraVisteTensioni();
