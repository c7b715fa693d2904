#pragma once
// DATISISMA: the seismic parameters of the site, with the stratigraphic
// amplification and the horizontal seismic coefficient.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/BinaryIO.h"
#include "model/ValueRange.h"

struct DATIPROGETTO;

inline constexpr double AccelerazioneGravita = 9.81;

// What the seismic window lets the user enter. The window keeps ag/g (%)
// as the stored value and shows ag from it: ag/g takes the range of ag.
namespace limiti_sisma {
inline constexpr CampoLimitato CoeffIntensitaDM96{"Coefficiente di intensità sismica %", UDIM, {0, 100}};
inline constexpr CampoLimitato RapportoVerticale{"Intensità sismica verticale/Orizzontale", UDIM, {0, 1}};
inline constexpr CampoLimitato Ag{"Accelerazione al suolo ag [m/s^2]", UDIM, {0, 100}};
inline constexpr CampoLimitato AgSuG{"ag/g [%]", UDIM, {0, 100 / AccelerazioneGravita * 100}};
inline constexpr CampoLimitato F0{"Massimo fattore amplificazione spettro orizz. F0", UDIM, {2.2, 10}};
inline constexpr CampoLimitato TcStar{"Tc* [sec]", UDIM, {0, 100}};
inline constexpr CampoLimitato Ss{"Coefficiente stratigrafico Ss", UDIM, {0, 100}};
inline constexpr CampoLimitato St{"Coeff. amplificazione topografica ST", UDIM, {0, 100}};
inline constexpr CampoLimitato BetaS{"Coefficiente di riduzione (βs)", UDIM, {0.01, 1}};
}  // namespace limiti_sisma

// Subsoil categories.
enum CategoriaSottosuolo : int32_t { SUOLO_A = 0, SUOLO_B = 1, SUOLO_C = 2, SUOLO_D = 3, SUOLO_E = 4 };

struct DATISISMA {
    // The file form packs the fields without the two alignment gaps.
    static constexpr size_t FileSize = 128;

    double coeffIntensitaDM96 = 0;   // D.M. 1996 seismic intensity coefficient, %
    double agSuG = 0;                // ag/g, %
    double st = 0;                   // topographic amplification ST
    double rapportoVerticale = 0;    // vertical / horizontal intensity ratio
    int32_t categoriaSuolo = 0;      // 0 "Tipo A" .. 4 "Tipo E"
    double ss = 0;                   // stratigraphic amplification Ss
    double betaS = 0;                // reduction coefficient beta_s
    double ag = 0;                   // m/s2
    double f0 = 0;                   // maximum amplification of the horizontal spectrum
    double tcStar = 0;               // Tc* (s)
    double cc = 0;
    double tc = 0;                   // Cc x Tc*
    int32_t categoriaTopografica = 0;  // 0 "T1" .. 3 "T4"
    std::array<double, 4> riservati{}; // carried

    DATISISMA() { Init(); }
    // The defaults, ag/g computed from ag.
    void Init();

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const DATISISMA&) const = default;
};

// Stratigraphic amplification Ss of the record's subsoil category, ag and F0.
// With `out` the value goes there, else into the record's Ss.
void CoeffStratigraficoSs(DATISISMA& sisma, double* out = nullptr);
// The horizontal seismic coefficient in percent: the D.M. 1996 coefficient for
// design codes 0 and 1, else ag/g x beta_s x ST x Ss.
double CoeffSismicoOrizzontale(const DATISISMA& sisma, const DATIPROGETTO& progetto);
