/*
 * A single static set of window hooks, made on first use.
 */
#include "drawings/FinestreFoglioPalo.h"

FinestreFoglioPalo& FinestrePaloFoglio() {
    static FinestreFoglioPalo finestre;
    return finestre;
}
