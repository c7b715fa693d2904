/*
 * Supplies the factors and the display texts of the unit conversion tool. Five pages are literal
 * tables; the pressure and unit-weight pages are built once, on their first use, from each unit's
 * size in a common unit, after which their first row, first column and a few listed entries are
 * replaced by literal values. FattoreConversione checks both indices against DimensioneTabella and
 * then reads the page's table. Converti multiplies by that factor, TestoRisultato formats the
 * product, and TestoPendenza turns an angle into a percent slope through the angle table.
 */
#include "app/ConversionTables.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/DisplayNumber.h"

namespace {

constexpr double kForze[9][9] = {
    {1, 0.001, 1e-6, 0.00980665, 9.80665e-6, 9.80665e-9, 0.0022046223, 980.665, 2.2046223e-6},
    {1000, 1, 0.001, 9.80665, 0.00980665, 9.80665e-6, 2.2046223, 980665, 0.0022046223},
    {1e6, 1000, 1, 9806.65, 9.80665, 0.00980665, 2204.6223, 9.80665e8, 2.2046223},
    {101.97, 0.10197, 0.00010197, 1, 0.001, 1e-6, 0.22481, 100000, 0.00022481},
    {101970, 101.97, 0.10197, 1000, 1, 0.001, 224.81, 1e8, 0.22481},
    {1.0197e8, 101970, 101.97, 1e6, 1000, 1, 224810, 1e11, 224.81},
    {453.59243, 0.45359243, 0.00045359243, 4.44822, 0.00444822, 4.44822e-6, 1, 444822, 0.001},
    {0.0010197, 1.0197e-6, 1.0197e-9, 1e-5, 1e-8, 1e-11, 2.2481e-6, 1, 2.2481e-9},
    {453592.43, 453.59243, 0.45359243, 4448.22, 4.44822, 0.00444822, 1000, 4.44822e8, 1},
};

constexpr double kLunghezze[5][5] = {
    {1, 0.1, 0.001, 0.039370079, 0.0032808399},
    {10, 1, 0.01, 0.39370079, 0.032808399},
    {1000, 100, 1, 39.370079, 3.2808399},
    {25.4, 2.54, 0.0254, 1, 0.083333},
    {304.8, 30.48, 0.3048, 12, 1},
};

constexpr double kSuperfici[5][5] = {
    {1, 0.01, 1e-6, 0.0015500031, 1.076387e-5},
    {100, 1, 0.0001, 0.15500031, 0.001076387},
    {1e6, 10000, 1, 1550.0031, 10.76387},
    {645.16, 6.4516, 0.00064516, 1, 0.0069444},
    {92903.04, 929.0304, 0.09290304, 144, 1},
};

constexpr double kVolumi[5][5] = {
    {1, 0.001, 1e-9, 6.1023744e-5, 3.5314667e-8},
    {1000, 1, 1e-6, 0.061023744, 3.5314667e-5},
    {1e9, 1e6, 1, 61023.74, 35.314667},
    {16387.064, 16.387064, 1.6387064e-5, 1, 0.0005787037},
    {28316847, 28316.847, 0.028316847, 1728, 1},
};

constexpr double kAngoli[3][3] = {
    {1, 1.111111111, 0.017453292},
    {0.9, 1, 0.015707963},
    {57.29577951, 63.66197724, 1},
};

// Rounds to 8 significant digits, the precision of the tables' own entries.
double Arrotonda8(double v) {
    // Zero and non-finite values skip the text round trip and come back unchanged.
    if (v == 0 || !std::isfinite(v)) return v;
    char buf[40];
    // "%.7e" keeps one digit before the point and seven after it, which makes 8 significant
    // digits; strtod reads that text back as a double. Example: 1/3 prints as "3.3333333e-01" and
    // returns 0.33333333.
    std::snprintf(buf, sizeof buf, "%.7e", v);
    return std::strtod(buf, nullptr);
}

// A long table built from the size of each unit in a common unit, with the
// first column, the first row and the named entries as they stand.
template <size_t N>
struct TabellaLunga {
    // Row is the "from" unit and column the "to" unit. The table starts as zeros, and Costruisci
    // then writes every entry.
    std::array<std::array<double, N>, N> t{};
};

// One literal entry, written at [da][a]. Both indices must lie in 0..N-1, because they index the
// array directly.
struct Voce {
    int da, a;
    double valore;
};

template <size_t N>
TabellaLunga<N> Costruisci(const std::array<double, N>& comune, const std::array<double, N>& primaColonna,
                           const std::array<double, N>& primaRiga, std::initializer_list<Voce> voci) {
    TabellaLunga<N> tab;
    for (size_t i = 0; i < N; ++i)
        for (size_t j = 0; j < N; ++j) tab.t[i][j] = i == j ? 1.0 : Arrotonda8(comune[i] / comune[j]);
    // The first column and the first row overwrite the ratios. The listed entries are applied
    // after them, so they win over both. Entry [0][0] ends up as primaRiga[0].
    for (size_t i = 0; i < N; ++i) {
        tab.t[i][0] = primaColonna[i];
        tab.t[0][i] = primaRiga[i];
    }
    // The entries are applied in list order, so a later entry for the same cell replaces an
    // earlier one.
    for (const Voce& v : voci) tab.t[static_cast<size_t>(v.da)][static_cast<size_t>(v.a)] = v.valore;
    return tab;
}

// Pressures: Kg/cm2, Kg/m2, t/cm2, t/m2, N/cm2, N/m2, kN/cm2, kN/m2, MN/cm2,
// MN/m2, Pa, kPa, MPa, atm, lb/ft2, lb/in2, Klb/ft2, dyn/m2; sizes in N/m2.
const TabellaLunga<18>& Pressioni() {
    // Built on the first call, through a function-local static; every later call returns the same
    // table. A listed entry such as {13, 5, 101325} sets row 13 (atm) to column 5 (N/m2).
    static const TabellaLunga<18> tab = Costruisci<18>(
        {98066.5, 9.80665, 9.80665e7, 9806.65, 1e4, 1, 1e7, 1e3, 1e10, 1e6, 1, 1e3, 1e6, 101325, 47.88, 6895,
         47880, 1e-5},
        {1, 0.0001, 1000, 0.1, 0.10197, 1.0197e-5, 101.97, 0.010197, 101970, 10.197, 1.0197e-5, 0.010197, 10.197,
         1.03323, 0.000488243, 0.070307, 0.488244, 1.0197e-10},
        {1, 10000, 0.001, 10, 9.80665, 98066.5, 0.00980665, 98.0665, 9.80665e-6, 0.0980665, 98066.5, 98.0665,
         0.0980665, 0.96784, 2048.1614, 14.223, 2.0481614, 9.80665e9},
        {{13, 5, 101325}, {13, 15, 14.696}, {15, 5, 6895}, {14, 5, 47.88}, {16, 14, 1000}, {15, 14, 144},
         {4, 15, 1.45}, {17, 5, 1e-5}});
    return tab;
}

// Unit weights: g/cm3, g/m3, Kg/cm3, Kg/m3, t/cm3, t/m3, N/cm3, N/m3, kN/cm3,
// kN/m3, MN/cm3, MN/m3, lb/in3, lb/ft3; sizes in N/m3.
const TabellaLunga<14>& Pesi() {
    // The last two sizes are written as their g/cm3 factor times 9806.65, the size of g/cm3 in
    // N/m3. The same factors, 27.679905 and 0.016018463, are also their first-column entries.
    static const TabellaLunga<14> tab = Costruisci<14>(
        {9806.65, 0.00980665, 9.80665e6, 9.80665, 9.80665e9, 9806.65, 1e6, 1, 1e9, 1e3, 1e12, 1e6,
         27.679905 * 9806.65, 0.016018463 * 9806.65},
        {1, 1e-6, 1000, 0.001, 1e6, 1, 101.97, 0.00010197, 101970, 0.10197, 1.0197e8, 101.97, 27.679905,
         0.016018463},
        {1, 1e6, 0.001, 1000, 1e-6, 1, 0.00980665, 9806.65, 9.80665e-6, 9.80665, 9.80665e-9, 0.00980665,
         0.036127292, 62.427961},
        {{6, 12, 3.685}, {6, 13, 6365.4}, {12, 13, 1728}});
    return tab;
}

}  // namespace

int DimensioneTabella(PaginaConversione pagina) {
    switch (pagina) {
    case PC_FORZE: return 9;
    case PC_PRESSIONI: return 18;
    case PC_PESI: return 14;
    case PC_LUNGHEZZE:
    case PC_SUPERFICI:
    case PC_VOLUMI: return 5;
    case PC_ANGOLI: return 3;
    // Any other value, PC_NUMERO included, gives size 0, and FattoreConversione then rejects every
    // index for it.
    default: return 0;
    }
}

double FattoreConversione(PaginaConversione pagina, int da, int a) {
    const int n = DimensioneTabella(pagina);
    // An index outside the page, or any index on a page of size 0, gives the factor 0. Converti
    // then returns 0, not the input value.
    if (da < 0 || a < 0 || da >= n || a >= n) return 0;
    const auto i = static_cast<size_t>(da), j = static_cast<size_t>(a);
    switch (pagina) {
    case PC_FORZE: return kForze[i][j];
    case PC_PRESSIONI: return Pressioni().t[i][j];
    case PC_PESI: return Pesi().t[i][j];
    case PC_LUNGHEZZE: return kLunghezze[i][j];
    case PC_SUPERFICI: return kSuperfici[i][j];
    case PC_VOLUMI: return kVolumi[i][j];
    case PC_ANGOLI: return kAngoli[i][j];
    default: return 0;
    }
}

double Converti(PaginaConversione pagina, int da, int a, double valore) {
    return valore * FattoreConversione(pagina, da, a);
}

std::string TestoRisultato(double valore) {
    // Zero and non-finite values are handled before the digit extraction below.
    if (valore == 0) return "0";
    if (!std::isfinite(valore)) return TestoNonFinito;
    // The 12 significant digits and the decimal exponent of the first one.
    char buf[64];
    // Example: 1234.5 prints as "1.23450000000e+03". That gives esponente 3 and mantissa
    // "1.23450000000"; the digits are "123450000000", and after the trailing zeros are dropped
    // they become "12345".
    std::snprintf(buf, sizeof buf, "%.11e", valore);
    std::string s(buf);
    const size_t e = s.find('e');
    const int esponente = std::atoi(s.c_str() + e + 1);
    std::string mantissa = s.substr(0, e);
    // The sign is taken off here and written back in front of the result, so the digit handling
    // only ever sees a positive mantissa.
    const bool negativo = mantissa[0] == '-';
    if (negativo) mantissa.erase(0, 1);
    std::string cifre;
    for (char c : mantissa)
        if (c != '.') cifre += c;
    while (cifre.size() > 1 && cifre.back() == '0') cifre.pop_back();

    const std::string& sep = DecimalSeparator();
    std::string out = negativo ? "-" : "";
    // Exponents 0..11 mean at most 12 integer digits. Together with |value| >= 1e-5 these take the
    // plain form. Example: 0.00012 has esponente -4 and digits "12", giving "0" + sep + "000" +
    // "12".
    if (esponente < 12 && std::fabs(valore) >= 1e-5) {
        if (esponente >= 0) {
            const size_t interi = static_cast<size_t>(esponente) + 1;
            // When there are fewer digits than integer places, zeros pad the end. Example: 1500
            // has digits "15" and 4 integer places, giving "1500".
            if (cifre.size() <= interi) {
                out += cifre + std::string(interi - cifre.size(), '0');
            } else {
                out += cifre.substr(0, interi) + sep + cifre.substr(interi);
            }
        } else {
            out += "0" + sep + std::string(static_cast<size_t>(-esponente - 1), '0') + cifre;
        }
        return out;
    }
    // Exponent form: one digit, then the separator and the remaining digits, then the exponent
    // padded to four digits. Examples: 1.4503e-9 gives "1" + sep + "4503E-0009", and 2e15 gives
    // "2E0015".
    out += cifre.substr(0, 1);
    if (cifre.size() > 1) out += sep + cifre.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%s%04d", esponente < 0 ? "-" : "", std::abs(esponente));
    return out + exp;
}

std::string TestoPendenza(double v, int da) {
    if (v == 90) return "Verticale";
    if (v > 90) return "Impossibile";
    // Column 2 of the angle table converts the unit `da` to radians, and tan of the angle times
    // 100 is the percent slope. Example: 45 degrees gives 45 × 0.017453292 ≈ 0.7854 rad, a slope
    // of about 100. A negative angle gives a negative slope.
    return TestoRisultato(100.0 * std::tan(v * FattoreConversione(PC_ANGOLI, da, 2)));
}
