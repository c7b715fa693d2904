#pragma once
// The strata a settlement vertical crosses, as its stored record names them.
#include <vector>

struct RISCED_BASE;

// The strata crossed at vertical `riga` of `b` that hold sub-layers there,
// in ascending order, each once: those from the stratum of the first
// sub-layer on, as many as the stored count of strata crossed says. Never
// more than the sub-layers the record holds, whatever that count says;
// empty without sub-layers.
std::vector<int> StratiConStrisce(const RISCED_BASE& b, int riga);
