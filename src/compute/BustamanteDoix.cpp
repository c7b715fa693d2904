/*
 * Gives the Bustamante-Doix unit skin friction and the alpha coefficient of an injected pile. A
 * fixed table of 13 soil types holds, for each injection type, an alpha and a curve index.
 * CurvaBustamanteDoix converts Plim to MPa and checks it against the type's range, with a Yes/No
 * prompt when it falls outside. It then evaluates the chosen curve in FsCurvaBD and converts fs
 * back to kg/cm2. An invalid type or injection index gives a neutral result: alpha 1 or fs 0.
 */
#include "compute/BustamanteDoix.h"

#include <cmath>
#include <string>

#include "core/Sinks.h"
#include "core/Units.h"

const std::array<TIPO_TERRENO, NumTipiTerrenoBD>& TipiTerrenoBD() {
    // The table is built once, on the first call. A row's position is the type index, so
    // reordering the rows changes what every stored type index means.
    static const std::array<TIPO_TERRENO, NumTipiTerrenoBD> tipi{{
        {"Ghiaia", 1.8, 1.35, 0, 1},
        {"Ghiaia sabbiosa", 1.7, 1.3, 0, 1},
        {"Sabbia ghiaiosa", 1.55, 1.25, 0, 1},
        {"Sabbia grossolana", 1.45, 1.15, 0, 1},
        {"Sabbia media", 1.45, 1.15, 0, 1},
        {"Sabbia fine", 1.45, 1.15, 0, 1},
        {"Sabbia limosa", 1.45, 1.15, 0, 1},
        {"Limo", 1.5, 1.15, 2, 3},
        {"Argilla", 1.9, 1.2, 2, 3},
        {"Marna", 1.8, 1.15, 4, 5},
        {"Marna calcarea", 1.8, 1.15, 4, 5},
        {"Arenaria alterata o fratturata", 1.8, 1.15, 4, 5},
        {"Roccia alterata o fratturata", 1.2, 1.1, 6, 7},
    }};
    return tipi;
}

bool TipoTerrenoBDValido(int32_t tipo) { return tipo >= 0 && tipo < NumTipiTerrenoBD; }
bool TipoIniezioneBDValido(int32_t iniezione) { return iniezione == INIEZIONE_IRS || iniezione == INIEZIONE_IGU; }

double AlphaBustamanteDoix(int32_t tipo, int32_t iniezione) {
    if (!TipoTerrenoBDValido(tipo) || !TipoIniezioneBDValido(iniezione)) return 1.0;
    const TIPO_TERRENO& t = TipiTerrenoBD()[static_cast<size_t>(tipo)];
    return iniezione == INIEZIONE_IRS ? t.alphaIRS : t.alphaIGU;
}

LimitiPlimBD LimitiBustamanteDoix(int32_t tipo) {
    // The index bands follow the table: 0..6 are sands and gravels (curves 0/1), 7..8 silt and
    // clay (2/3), 9..11 marls and sandstone (4/5), and 12 rock (6/7).
    if (tipo <= 6) return {0.25, 6.75};
    if (tipo <= 8) return {0.05, 2.4};
    if (tipo <= 11) return {1.0, 8.0};
    return {1.2, 9.4};
}

Parabola ParabolaPerTrePunti(double x1, double y1, double x2, double y2, double x3, double y3) {
    // d is the determinant of the 3x3 system. Two equal abscissae make it 0, and the coefficients
    // then come out infinite or NaN.
    const double d = x1 * x1 * (x2 - x3) - x1 * (x2 * x2 - x3 * x3) + (x2 * x2 * x3 - x2 * x3 * x3);
    const double a = (y1 * (x2 - x3) - x1 * (y2 - y3) + (y2 * x3 - x2 * y3)) / d;
    const double b = (x1 * x1 * (y2 - y3) - y1 * (x2 * x2 - x3 * x3) + (x2 * x2 * y3 - y2 * x3 * x3)) / d;
    const double c = (x1 * x1 * (x2 * y3 - y2 * x3) - x1 * (x2 * x2 * y3 - y2 * x3 * x3) +
                      y1 * (x2 * x2 * x3 - x2 * x3 * x3)) /
                     d;
    return {a, b, c};
}

double FsCurvaBD(int32_t curva, double p) {
    switch (curva) {
    case 0: return 0.075 + 0.1 * (p - 0.25);
    case 1: return 0.025 + 0.1 * (p - 0.25);
    case 2:
        // Below the break the parabola, also under its first point: the line
        // beyond the break is not meant for small pressures.
        if (p < 0.75) return ParabolaPerTrePunti(0.01, 0.02, 0.37, 0.10, 0.75, 0.16)(p);
        // The line starts from the parabola's end value of 0.16 at p = 0.75. For example, p = 2
        // gives 0.16 + 0.0818 × 1.25 ≈ 0.262 MPa.
        return 0.16 + 0.08181818181818183 * (p - 0.75);
    case 3:
        if (p < 0.7) return ParabolaPerTrePunti(0.01, 0.01, 0.5, 0.06, 0.7, 0.08)(p);
        return 0.08 + (0.1 / 1.7) * (p - 0.7);
    case 4: return 0.2 + (0.5 / 7.0) * (p - 1.0);
    case 5: return 0.15 + (0.365 / 7.0) * (p - 1.0);
    case 6: return 0.245 + (0.995 / 8.2) * (p - 1.2);
    case 7: return 0.22 + (0.78 / 8.2) * (p - 1.2);
    default: return 0.0;
    }
}

double CurvaBustamanteDoix(double plim, int32_t tipo, int32_t iniezione) {
    if (!TipoTerrenoBDValido(tipo) || !TipoIniezioneBDValido(iniezione) || !std::isfinite(plim)) return 0.0;
    // The curves work in MPa. For example, a Plim of 20 kg/cm2 becomes p ≈ 1.96 MPa, which lies
    // inside 0.25..6.75 for a sand.
    const double p = plim / KgCmqPerMPa;
    const LimitiPlimBD lim = LimitiBustamanteDoix(tipo);
    if (p < lim.minimo || p > lim.massimo) {
        const std::string testo = "La Plim è fuori dai limiti ammessi dall'autore: [" +
                                  FormatValue(lim.minimo * KgCmqPerMPa, PRESS1, 2) + "..." +
                                  FormatValue(lim.massimo * KgCmqPerMPa, PRESS1, 2) + "] " + UnitName(PRESS1) +
                                  ".\nContinuare l'analisi?";
        // Only a "No" answer stops here with 0. Any other answer sends the out-of-range p on to
        // the curve formula, which extends beyond its range.
        if (MessageBoxApp(testo, MB_YESNO, std::string()) == IDNO) return 0.0;
    }
    const TIPO_TERRENO& t = TipiTerrenoBD()[static_cast<size_t>(tipo)];
    const int32_t curva = iniezione == INIEZIONE_IRS ? t.curvaIRS : t.curvaIGU;
    return FsCurvaBD(curva, p) * KgCmqPerMPa;
}
