#pragma once
// OPZABACHI: the options of the design charts of shallow foundations. Stored
// as its 160-byte memory image.
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "core/BinaryIO.h"
#include "model/ValueRange.h"

// The most intervals of a chart parameter (the chart dialog allows 1 .. 100).
inline constexpr int32_t MaxIntervalliAbachi = 100;

// What the chart dialog lets the user enter: for each varying parameter its
// initial value, its step and its number of intervals; the fixed ones.
namespace limiti_abachi {
inline constexpr Intervallo Intervalli{1, MaxIntervalliAbachi};
inline constexpr CampoLimitato B{"Base fondazione (B), val. iniziale", LUNG1, {0.1, 10000}};
inline constexpr CampoLimitato PassoB{"Base fondazione (B), passo", LUNG1, {0.01, 1000}};
inline constexpr CampoLimitato IntervalliB{"Base fondazione (B), n° intervalli", UDIM, Intervalli};
inline constexpr CampoLimitato L{"Lunghezza fondazione (L), val. iniziale", LUNG1, {0.1, 10000}};
inline constexpr CampoLimitato PassoL{"Lunghezza fondazione (L), passo", LUNG1, {0.01, 1000}};
inline constexpr CampoLimitato IntervalliL{"Lunghezza fondazione (L), n° intervalli", UDIM, Intervalli};
inline constexpr CampoLimitato D{"Piano di posa (D), val. iniziale", LUNG1, {0, 10000}};
inline constexpr CampoLimitato PassoD{"Piano di posa (D), passo", LUNG1, {0.01, 1000}};
inline constexpr CampoLimitato IntervalliD{"Piano di posa (D), n° intervalli", UDIM, Intervalli};
inline constexpr CampoLimitato LSuB{"Rapporto L/B, val. iniziale", UDIM, {1, 10000}};
inline constexpr CampoLimitato PassoLSuB{"Rapporto L/B, passo", UDIM, {0.01, 1000}};
inline constexpr CampoLimitato IntervalliLSuB{"Rapporto L/B, n° intervalli", UDIM, Intervalli};
inline constexpr CampoLimitato N{"Carico Verticale (N), val. iniziale", FORZA1, {0, 1e9}};
inline constexpr CampoLimitato PassoN{"Carico Verticale (N), passo", FORZA1, {1, 1e9}};
inline constexpr CampoLimitato IntervalliN{"Carico Verticale (N), n° intervalli", UDIM, Intervalli};
inline constexpr CampoLimitato Ex{"Eccentricità lungo X (ex)", LUNG1, {0, 10000}};
inline constexpr CampoLimitato Ey{"Eccentricità lungo Y (ey)", LUNG1, {0, 10000}};
inline constexpr CampoLimitato Tx{"Taglio lungo X", FORZA1, {-1e9, 1e9}};
inline constexpr CampoLimitato Ty{"Taglio lungo Y", FORZA1, {-1e9, 1e9}};
inline constexpr CampoLimitato Alfa{"Inclinazione fondazione (alfa) (°)", UDIM, {0, 90}};
inline constexpr CampoLimitato Omega{"Inclinazione del pendio (omega) (°)", UDIM, {0, 90}};
}  // namespace limiti_abachi

struct OPZABACHI {
    static constexpr size_t FileSize = 160;

    int32_t calcola = 0;                 // "Calcola abachi"
    int32_t forma = 0;                   // 0 strip, 1 rectangular, 2 circular
    double b = 0, l = 0, d = 0;          // initial values of B, L, D
    double alfa = 0, omega = 0;          // foundation and slope inclination (fixed)
    double lSuB = 0;                     // initial L/B
    double n = 0;                        // initial vertical load N
    double ex = 0, ey = 0;               // eccentricities (fixed)
    double tx = 0, ty = 0;               // shear along X and Y (fixed)
    double passoB = 0, passoL = 0, passoD = 0, passoLSuB = 0, passoN = 0;
    int32_t intervalliB = 0, intervalliL = 0, intervalliD = 0, intervalliLSuB = 0, intervalliN = 0;
    std::array<uint8_t, 4> riservato{};  // carried

    OPZABACHI() { Init(); }
    void Init();

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const OPZABACHI&) const = default;

private:
    template <typename S>
    static auto CampiDi(S& s) {
        return std::tie(s.calcola, s.forma, s.b, s.l, s.d, s.alfa, s.omega, s.lSuB, s.n, s.ex, s.ey, s.tx, s.ty,
                        s.passoB, s.passoL, s.passoD, s.passoLSuB, s.passoN, s.intervalliB, s.intervalliL,
                        s.intervalliD, s.intervalliLSuB, s.intervalliN, s.riservato);
    }
};
