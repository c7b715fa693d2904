#pragma once
// The range of a number a window lets the user enter and a data file or an
// import may hold. Each record keeps the ranges of its own fields in its
// header, so that the window, the data-file reader, the text import and the
// checks never disagree.

struct Intervallo {
    double minimo = 0;
    double massimo = 0;
    // Finite and within the range (limits included).
    constexpr bool Contiene(double v) const { return v >= minimo && v <= massimo; }
    // Contiene, or 0 (a value not set).
    constexpr bool ContieneOZero(double v) const { return v == 0 || Contiene(v); }
};

// The smallest range holding both.
constexpr Intervallo Unione(Intervallo a, Intervallo b) {
    return {a.minimo < b.minimo ? a.minimo : b.minimo, a.massimo > b.massimo ? a.massimo : b.massimo};
}
