#pragma once
// OPZABACHI: the options of the design charts of shallow foundations. Stored
// as its 160-byte memory image.
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "core/BinaryIO.h"

// The most intervals of a chart parameter (the chart dialog allows 1 .. 100).
inline constexpr int32_t MaxIntervalliAbachi = 100;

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
