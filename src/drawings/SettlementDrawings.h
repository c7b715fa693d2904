#pragma once
// The settlement drawings of the graphics window (view 17, "Cedimenti"): in
// plan the settlements at the computation points of every foundation; in
// section, through the centroid of the selected foundation, the layers with
// their settlement parameters, the foundation, the diagram of the settlement
// method and the water table. Every value comes from the result records of
// the combination shown; nothing here computes a settlement.
#include "core/Point.h"
#include "core/Polygon.h"

class ModelloGrafica;
class QZ_Dxf;

// The frame of the section of the selected foundation.
cPoligono IngombroSezioneCedimenti(ModelloGrafica& m);
// Depth (m, positive) down to which the section of the selected foundation
// is drawn for combination k: the compressible thickness (methods 0-3), the
// influence depth or the CPT thickness below the base (4), z_max or the
// deepest SPT row (5).
double ProfonditaDiagrammaCedimenti(ModelloGrafica& m, int combinazione);
// The section sub-mode.
void DrawSezioneCedimenti(ModelloGrafica& m, QZ_Dxf* dev);
// The method diagrams between the section ends xs < xe.
void DrawDiagrammaBurland(ModelloGrafica& m, QZ_Dxf* dev, double xs, double xe);
void DrawDiagrammaSchmertmann(ModelloGrafica& m, QZ_Dxf* dev, double xs, double xe);
void DrawCedimentiStrati(ModelloGrafica& m, QZ_Dxf* dev, double xs, double xe);
// The water table across a section from p1 to p2 with its marker at xm.
void DrawFaldaSezione(ModelloGrafica& m, QZ_Dxf* dev, cPointR p1, cPointR p2, double xm);
// The labels of stratum k (soil s) at logical point (x, y).
void DrawParametriStratoCed(ModelloGrafica& m, QZ_Dxf* dev, int k, int s, double x, double y);
// The plan sub-mode.
void DrawCedimentiPianta(ModelloGrafica& m, QZ_Dxf* dev);

// Axis maximum of the test diagrams for the largest test value v: v cut to
// its leading decimal digits, plus 10 (10 when there is no value).
double AsseMassimoProva(double v);

// Installs the painters in the graphics window's dispatcher.
void RegistraDisegniCedimenti();
