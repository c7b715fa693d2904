#pragma once
// What the painters of the pile sheet share: the rounding of sheet values,
// the DXF layers they write on and a printf-style text.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Utility.h"

namespace foglio_palo {

// Layers of the DXF layer table (core/DxfHeader.cpp).
inline constexpr int LayerTesto = 2;
inline constexpr int LayerFerri = 3;
inline constexpr int LayerQuote = 4;
inline constexpr int LayerStaffe = 5;
inline constexpr int Layer7 = 6;
inline constexpr int LayerSezione = 18;

// x rounded to the nearest int, halves upwards; a value that is not a number
// gives 0 and one beyond +-2e9 stops there, so that a damaged record never
// asks the user anything in the middle of a paint.
inline int Vicino(double x) {
    if (!std::isfinite(x)) return 0;
    if (x > 2e9) return 2000000000;
    if (x < -2e9) return -2000000000;
    return RoundToInt(x);
}

template <typename... A>
std::string Formato(const char* f, A... a) {
    char buf[256];
    std::snprintf(buf, sizeof buf, f, a...);
    return buf;
}

}  // namespace foglio_palo
