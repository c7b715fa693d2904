#pragma once
// The tables of the unit conversion tool: one square table per page, entry
// [from][to] = the size of one "from" unit in the "to" unit.
#include <string>
#include <vector>

enum PaginaConversione : int {
    PC_FORZE = 0,
    PC_PRESSIONI,
    PC_PESI,
    PC_LUNGHEZZE,
    PC_SUPERFICI,
    PC_VOLUMI,
    PC_ANGOLI,
    PC_NUMERO
};

// The table of a page (n x n, row-major) and its size.
int DimensioneTabella(PaginaConversione pagina);
double FattoreConversione(PaginaConversione pagina, int da, int a);

// value x table[da][a].
double Converti(PaginaConversione pagina, int da, int a, double valore);

// A result as the tool shows it: general format with 12 significant digits,
// trailing zeros dropped; exponent form ("1.4503E-0009") when the value has
// more than 12 integer digits or is below 0.00001, with at least four
// exponent digits. The display decimal separator; "--" for a value that is
// not finite.
std::string TestoRisultato(double valore);

// The slope of an angle v given in the unit `da` (0 degrees, 1 gon,
// 2 radians): below 90 the percent slope, at 90 "Verticale", above
// "Impossibile" (the number 90 whatever the unit).
std::string TestoPendenza(double v, int da);
