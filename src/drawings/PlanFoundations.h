#pragma once
// The shallow foundations and the embankment in plan, and the embankment's
// outline in a vertical section, on the drawing device in world metres
// scaled to logical units (ScalaGrafica). The plan view and the plans of the
// stress views draw them through the graphics window's painter slots.
class ModelloGrafica;
class QZ_Dxf;

// By foundation mode: 0 the shallow foundations, 2 the embankment, 1 nothing.
void DrawFondazioniPianta(ModelloGrafica& m, QZ_Dxf* dev);
// Every shallow foundation: rectangles, circles (with the dashed square of
// equal area once the project holds results) and strips across the view.
void DrawFondazioniSupPianta(ModelloGrafica& m, QZ_Dxf* dev);
// The embankment as a band along y across the view, toes and crest edges.
void DrawRilevatoPianta(ModelloGrafica& m, QZ_Dxf* dev);
// The red break lines of a band from x1 to x2 that runs out of the view, near
// the bottom and top edges of the view's world limits; dy = |y2 - y1| sets
// the height of the zig-zag, whose lines stand that height inside the edges.
void DrawSimboloInterruzione(ModelloGrafica& m, QZ_Dxf* dev, double x1, double y1, double x2, double y2);

// Installs the plan and the embankment section into the graphics window's
// painter slots.
void RegistraPianteFondazioni();
