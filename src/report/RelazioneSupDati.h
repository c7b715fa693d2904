#pragma once
// Small helpers of the input-data chapters of the shallow report (geometry,
// soils, stratigraphy, loads, options): the cells they write and the names
// they look up by index. An index that names nothing gives "--", never a
// read outside a list.
#include <cstddef>
#include <string>

#include "core/Lista.h"
#include "core/Units.h"
#include "model/Soil.h"
#include "report/CFormat.h"
#include "report/RtfText.h"

namespace relsup {

// The mark of a cell that does not apply, or whose datum is missing.
inline constexpr const char* Manca = "--";

// A value of a unit kind in its display unit.
inline std::string Valore(double v, TipoUnita kind, int decimals) { return FormatValue(v, kind, decimals); }

// A value held in a fixed unit (angles, ratios), always with a point.
inline std::string Fisso2(double v) { return FormatC("%.2f", v); }

// The name of soil i as a table cell (escaped); "--" when i names no soil.
inline std::string NomeTerreno(const Lista<TERRENOBASE>& terreni, int i) {
    const TERRENOBASE* t = terreni.Get(i);
    return t ? EscapeRtf(t->nome.Str()) : std::string(Manca);
}

// Entry i of a table of names; null when i is outside it.
template <size_t N>
const char* Nome(const char* const (&nomi)[N], int i) {
    return (i >= 0 && static_cast<size_t>(i) < N) ? nomi[i] : nullptr;
}

}  // namespace relsup
