#pragma once
// The pile views of the graphics window in a pile project with results:
// 20 limit diagrams, 21 service diagrams, 24 the reinforcement sheet (its
// drawing and press belong to the sheet), 25 the vertical pressure (or the
// CPT) beside the section through the pile; their world limits, the frame of
// the section through the pile, and what a press and a mouse move do there.
#include "core/DrawDevice.h"
#include "core/Polygon.h"

class ModelloGrafica;
class QZ_Dxf;
class cWorkPalo;

// The pile at the project's selection; null when the selection names none.
cWorkPalo* PaloSelezionato(ModelloGrafica& m);

// The pile part of every paint of a pile project with results: the plan in
// view 0 or while no pile is picked, else the picked pile's view.
void DrawPali(ModelloGrafica& m, QZ_Dxf* dev);
void DrawVistaPalo(ModelloGrafica& m, QZ_Dxf* dev);

// World limits of the current view of a pile project, then the fit.
void ComputeViewExtentsPalo(ModelloGrafica& m);
// Frame (metres) of the section through the pile: across the plan footprint,
// from the ground down to the deeper of the stratigraphy's bottom and 1 m
// below a pile tip that reaches it.
cPoligono IngombroSezionePalo(ModelloGrafica& m);

// The press of the pile views at the logical point: picks the pile while
// none is picked (views 20-24), opens the actions read-out (views 20, 21 and
// 25), hands view 24 to the sheet.
void PaloMouseDown(ModelloGrafica& m, TPoint punto, int shift);
// The mouse over views 20, 21 and 25: the open read-out follows its depth.
void PaloMouseMove(ModelloGrafica& m, TPoint punto);

// Fills the pile slots of the graphics window's dispatcher.
void RegistraVistePalo();
