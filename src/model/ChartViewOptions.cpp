/*
 * Fills every chart view entry with one shared default template.
 */
#include "model/ChartViewOptions.h"

void InitOpzDiagrammi(TabellaOpzDiagrammi& opz) {
    OPZDIAGRAMMA t;
    t.npx = 10;
    t.npy = 10;
    t.coloreGriglia = 0x96FFFF;
    opz.fill(t);
}
