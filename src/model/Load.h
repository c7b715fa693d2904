#pragma once
// cCarico: the load of one load condition on one shallow foundation, the
// embankment or the pile, with its derived resultants (moments about the
// foundation plane, eccentricities, inclination). Stored in the data file as
// its 128-byte memory image.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/BinaryIO.h"
#include "model/ValueRange.h"

// What the load windows let the user enter.
namespace limiti_carico {
inline constexpr Intervallo Azione{-1e20, 1e20};       // kg, kg m: N, Mx, My, Tx, Ty
inline constexpr Intervallo AltezzaTaglio{0, 1e9};     // m: h
inline constexpr Intervallo PesoFondazione{0, 1e20};   // kg
inline constexpr CampoLimitato N{"N", FORZA1, Azione};
inline constexpr CampoLimitato Mx{"Mx", MOMENTO, Azione};
inline constexpr CampoLimitato My{"My", MOMENTO, Azione};
inline constexpr CampoLimitato Tx{"Tx", FORZA1, Azione};
inline constexpr CampoLimitato Ty{"Ty", FORZA1, Azione};
inline constexpr CampoLimitato H{"h", LUNG1, AltezzaTaglio};
inline constexpr CampoLimitato Peso{"Peso fondazione", FORZA1, PesoFondazione};
}  // namespace limiti_carico

struct cCarico {
    static constexpr size_t FileSize = 128;

    int32_t condizione = 0;            // index of the load condition
    std::array<uint8_t, 4> padding4{};
    double N = 0;                      // vertical load
    double Mx = 0;                     // moment about x
    double My = 0;                     // moment about y
    double Tx = 0;                     // horizontal force along x
    double Ty = 0;                     // horizontal force along y
    double h = 0;                      // height of the horizontal forces above the foundation plane
    double MxP = 0;                    // Mx' = Mx - Ty h
    double MyP = 0;                    // My' = My + Tx h
    double pesoFondazione = 0;         // foundation weight added to N
    double NP = 0;                     // N' = N + foundation weight
    double ex = 0;                     // My' / N'
    double ey = 0;                     // -Mx' / N'
    double inclinazione = 90;          // of the horizontal force, degrees
    double T = 0;                      // sqrt(Tx^2 + Ty^2)
    int32_t generato = 0;              // 1: filled by the program (embankment self-weight)
    std::array<uint8_t, 4> padding124{};

    cCarico() = default;
    // Condition 0, every value 0, inclination 90, not generated.
    void Init();
    // Mx', My', N', the eccentricities (kept when N' is 0), the inclination
    // and T from the entered values.
    void CalcolaRisultanti();

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const { Write(w); }
    void ReadFile(BinaryReader& r) { Read(r); }

    bool operator==(const cCarico&) const = default;
};
