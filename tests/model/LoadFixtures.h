#pragma once
// A load of the model tests: condition, vertical force, moment about x and
// horizontal force along x, with its resultants worked out.
#include <cstdint>

#include "model/Load.h"

inline cCarico Carico(int32_t condizione, double N, double Mx = 0, double Tx = 0) {
    cCarico c;
    c.condizione = condizione;
    c.N = N;
    c.Mx = Mx;
    c.Tx = Tx;
    c.CalcolaRisultanti();
    return c;
}
