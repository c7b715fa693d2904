#pragma once
// Checked reading of a pile's node arrays for the result windows.
#include <cstddef>

#include "model/WorkPalo.h"

// Value of slot s at node k of direction d; false when the arrays do not
// reach it. A direction the pile lacks reads the first.
inline bool ValoreNodo(const NODI_PALO& nodi, int s, int d, int k, double& v) {
    if (d < 0 || d >= nodi.nDir) d = 0;
    if (k < 0 || k >= nodi.nNodi) return false;
    const auto& a = nodi.slot[static_cast<size_t>(s)];
    const size_t i = static_cast<size_t>(d) * static_cast<size_t>(nodi.nNodi) + static_cast<size_t>(k);
    if (i >= a.size()) return false;
    v = a[i];
    return true;
}
