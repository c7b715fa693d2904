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
