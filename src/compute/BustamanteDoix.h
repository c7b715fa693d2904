#pragma once
// The Bustamante-Doix skin friction of micropiles and injected piles: from
// the pressuremeter limit pressure Plim, the soil type and the injection
// type (IRS repeated selective, IGU global single), the unit skin friction fs
// read on the authors' curves; and the lateral expansion coefficient alpha of
// each type. Pressures in kg/cm2 (the curves themselves work in MPa).
#include <array>
#include <cstdint>
#include <string_view>

// One soil type of the method.
struct TIPO_TERRENO {
    std::string_view nome;
    double alphaIRS;
    double alphaIGU;
    int32_t curvaIRS;
    int32_t curvaIGU;
};

inline constexpr int NumTipiTerrenoBD = 13;
// The 13 types, in the order of the soil record's type index.
const std::array<TIPO_TERRENO, NumTipiTerrenoBD>& TipiTerrenoBD();

// Injection types.
enum TipoIniezioneBD : int32_t { INIEZIONE_IRS = 0, INIEZIONE_IGU = 1 };

// kg/cm2 in one MPa.
inline constexpr double KgCmqPerMPa = 10.197;

// Whether a type or an injection index names one (anything else, a value
// read from a file included, counts as not chosen).
bool TipoTerrenoBDValido(int32_t tipo);
bool TipoIniezioneBDValido(int32_t iniezione);

// alpha of a type for an injection; 1.0 when either is not chosen.
double AlphaBustamanteDoix(int32_t tipo, int32_t iniezione);

// The range of p (MPa) of a type's curves.
struct LimitiPlimBD {
    double minimo;
    double massimo;
};
LimitiPlimBD LimitiBustamanteDoix(int32_t tipo);

// fs (MPa) on curve 0..7 at p (MPa); 0 for an unknown curve.
double FsCurvaBD(int32_t curva, double p);

// The parabola y = a x^2 + b x + c through three points (Cramer's rule).
struct Parabola {
    double a, b, c;
    double operator()(double x) const { return (a * x + b) * x + c; }
};
Parabola ParabolaPerTrePunti(double x1, double y1, double x2, double y2, double x3, double y3);

// fs (kg/cm2) from Plim (kg/cm2) for a type and an injection. A Plim outside
// the curve's range asks the user (MessageSink, Yes/No) whether to go on;
// "No" gives 0. 0 when the type or the injection is not chosen or Plim is
// not a finite number.
double CurvaBustamanteDoix(double plim, int32_t tipo, int32_t iniezione);
