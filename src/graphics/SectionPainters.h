#pragma once
// Vertical sections of the graphics window: the ground under a plan line
// through the picked point, with the soil layers, the cut footings (or the
// embankment, or the pile), the water table and the layer thicknesses; and
// the frames and the ground profile the sections are built on.
// Section coordinates: abscissa = plan x in direction 1 (X-X, the line
// y = const), plan y in direction 2 (Y-Y); ordinate = elevation in metres,
// 0 at ground level, negative below. Drawn at metres x ScalaGrafica.
#include <vector>

#include "core/Point.h"
#include "core/Polygon.h"

class ModelloGrafica;
class QZ_Dxf;
class cGeometriaSup;
struct QzFont;
struct RiquadroEtichetta;

// Crossings of the line through a and b with the axis-parallel rectangle
// width x height centred on (cx, cy): their count; out[0] and out[1] the
// first and the last along the line.
int IntersezioniRettangolo(double width, double height, double cx, double cy, cPointR a, cPointR b,
                           cPointR out[2]);

// Frame (world metres) of the sections of views 1, 8, 9 and 10 through the
// picked point: from the deepest layer bottom up to the tallest footing.
cPoligono IngombroSezione(const ModelloGrafica& m);
// Depth (m, positive) down to which a section is drawn.
double ProfonditaSezione(const ModelloGrafica& m);
// The soil region of the section through the plan line a-b: the ground line
// from `sinistra` to `destra` (section coordinates) with the excavations of
// the cut footings (or pile), closed at elevation -1000. Fills the model's
// list of cut foundations, sorted by abscissa. k: one foundation or -1.
cPoligono BuildProfiloSezione(ModelloGrafica& m, cPointR a, cPointR b, cPointR sinistra, cPointR destra,
                              int direzione, int k);

// The plan line of the section in `direzione` through `punto`, over the
// outline (the model's ContornoVista when null): a, b on the line, e1, e2 the
// first and the last crossing. Returns the number of crossings.
int ClipSezione(const ModelloGrafica& m, int direzione, cPointR punto, cPointR& a, cPointR& b, cPointR& e1,
                cPointR& e2, const cPoligono* contorno);
// The same through PuntoSezione3D.
int ClipSezione(const ModelloGrafica& m, int direzione, cPointR& a, cPointR& b, cPointR& e1, cPointR& e2,
                const cPoligono* contorno);

// Elevations of the layer bottoms at the left end, the right end and the
// section point; entry 0 is ground level, entry k + 1 the bottom of stratum
// k. Sized by the strata drawn.
struct QuoteSezione {
    std::vector<double> sinistra, destra, punto;
    int Disegnati() const { return static_cast<int>(punto.size()) - 1; }
};

// The soil layers; sets EstremiSezione and fills `quote` when given. A line
// that misses the outline draws nothing and empties the cut list.
void DrawStratiSezione(ModelloGrafica& m, QZ_Dxf* dev, int direzione, cPointR punto, QuoteSezione* quote);
// The box (logical units) the soil legends of the section through `punto`
// take when written in `font`; false when the section draws none.
bool RiquadroLegendeSezione(ModelloGrafica& m, int direzione, cPointR punto, const QzFont& font, cPointR& lo,
                            cPointR& hi);
// The whole section: layers, cut foundations, water table and (view 1,
// "Quota strati") the thicknesses at both ends and at the point.
void DrawSezione(ModelloGrafica& m, QZ_Dxf* dev, int direzione, cPointR punto);
// One cut foundation (the pile or the embankment in their modes). A
// footing's number stands at the middle of its base; raised, on the same
// axis, clear of the labels `evitare` holds (logical units) where it would
// meet one of them, a quarter of a text height between.
void DrawFondazioneSezione(ModelloGrafica& m, QZ_Dxf* dev, int i, int direzione,
                           const std::vector<RiquadroEtichetta>* evitare = nullptr);
// The embankment in the section.
void DrawRilevatoSezione(ModelloGrafica& m, QZ_Dxf* dev, int direzione);
// Cylinder shading of a pile stretch: pairs of lines at +-sin(10..80 deg)
// of half its width about its axis.
void DrawTratteggioCilindro(ModelloGrafica& m, QZ_Dxf* dev, double scala, int direzione, const cPoligono& tratto);

// The section of view 8 across footing g, its shorter way: along X (1)
// when B < L, else along Y (2); a strip (the embankment is one) runs along y
// and keeps no length of its own, so it is always cut along X. Its width in
// that section (the diameter of a circle) and the abscissa of its centre
// there: the failure mechanism stands on them.
struct SezioneTrasversale {
    int direzione;
    double larghezza;
    double ascissa;
};
SezioneTrasversale SezioneTrasversaleFondazione(const cGeometriaSup& g);

// The direction and the plan point of the section the current view shows:
// view 8 cuts the picked footing across (SezioneTrasversaleFondazione)
// through PuntoSezione; views 9 and 10 pass through
// PuntoSezione3D; the others through PuntoSezione in DirezioneSezione.
int DirezioneSezioneVista(const ModelloGrafica& m);
cPointR PuntoSezioneVista(const ModelloGrafica& m);
