#pragma once
// The pile of a pile project drawn in a vertical section (the stratigraphy
// section of view 1, the section of view 25): the enlargements the strata
// cause (silver bulges with wavy sides and a cross hatch), the shaft filled in
// blue with its shading, the tip and, on option, the length dimension.
// Section coordinates in logical units, 100 per metre; diameters in cm enter
// as they are.
#include <vector>

#include "core/Point.h"
#include "core/Polygon.h"

class ModelloGrafica;
class QZ_Dxf;
struct Progetto;

// Step profile of the enlargement coefficient along the pile: points
// (coefficient, elevation in m); the coefficient holds over the interval
// ending at that elevation, counted from the previous point (the first point
// only opens the first interval).
LPointR ProfiloSbulbaturaPalo(const Progetto& p);

// The polygon with the listed edges (edge j from vertex j to the next; every
// edge when `lati` is null) turned into waves: about one point every `a`
// along the edge, offset across it by sin(k pi b) of a subdivision. The given
// polygon is cleaned of repeated vertices.
cPoligono ContornoOndulato(cPoligono& poligono, double a, double b, const int* lati, int nLati);

// The pile in the section along X (direction 1) or Y (any other value).
void DrawPaloSezione(ModelloGrafica& m, QZ_Dxf* dev, int direzione);
