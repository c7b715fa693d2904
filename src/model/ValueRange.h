#pragma once
// The range of a number a window lets the user enter and a data file or an
// import may hold. Each record keeps the ranges of its own fields in its
// header, so that the window, the data-file reader, the text import and the
// checks never disagree.
#include "core/Units.h"

struct Intervallo {
    double minimo = 0;
    double massimo = 0;
    // Finite and within the range (limits included).
    constexpr bool Contiene(double v) const { return v >= minimo && v <= massimo; }
    // Contiene, or 0 (a value not set).
    constexpr bool ContieneOZero(double v) const { return v == 0 || Contiene(v); }
    constexpr bool operator==(const Intervallo&) const = default;
};

// The smallest range holding both.
constexpr Intervallo Unione(Intervallo a, Intervallo b) {
    return {a.minimo < b.minimo ? a.minimo : b.minimo, a.massimo > b.massimo ? a.massimo : b.massimo};
}

// A number of a record that a window edits with a range: the name the
// messages give it, the unit kind it is shown in and its range (internal
// units). One per field, beside its record; the window's edit or table
// column takes its unit and range from it, the reader and the import check
// the field against it (model/RangedFields.h).
struct CampoLimitato {
    const char* nome;
    TipoUnita unita;
    Intervallo limiti;
};
