#pragma once
// The frames (world metres) that the views fit and the painters reuse.
#include "core/Polygon.h"

class ModelloGrafica;

// Plan footprint of every foundation (k = -1) or of foundation k, of the
// embankment or around the pile.
cPoligono IngombroPianta(const ModelloGrafica& m, int k);
// Box of the plan positions of the three borehole columns (from (0, 0)).
cPoligono IngombroPuntiSondaggio(const ModelloGrafica& m);
// The footprint and the three survey points together.
cPoligono IngombroSondaggi(const ModelloGrafica& m);
// The three columns side by side at their plan distances, from ground level
// down to the deepest layer bottom.
cPoligono IngombroColonne(const ModelloGrafica& m);

// The calculation area of the stress views (x and y ranges of the stress
// state) into the model's ContornoCalcolo; returns it.
const cPoligono& AggiornaContornoCalcolo(ModelloGrafica& m);
// Frames of the stress sections (views 11-14, with room for the cursor
// below or the diagram on the right; sets DimCursore) and of the bulb
// sections (15, 16).
cPoligono IngombroSezioneTensioni(ModelloGrafica& m);
cPoligono IngombroSezioneBulbo(ModelloGrafica& m);
// Whether the world point (m) lies inside the outline the view picks in:
// the footprint in view 1, the calculation area in views 9-16.
bool PuntoInContorno(const ModelloGrafica& m, cPointR w);
