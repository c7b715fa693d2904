#pragma once
// STRATO: one layer of the stratigraphy (listed from the top down) with the
// plane of its bottom interface; FALDA: the water table with the plane of
// the water surface. Both are stored as their memory images.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/BinaryIO.h"
#include "core/Lista.h"
#include "core/Plane.h"
#include "model/ValueRange.h"

struct TERRENOBASE;

enum MetodoCedimentoStrato : int32_t {
    CED_MODULO_EDOMETRICO = 0,
    CED_CURVA_EDOMETRICA = 1,
    CED_ELASTICO = 2,
    CED_SKEMPTON = 3,
};

// What the stratigraphy window (the kh column) and the layer details let
// the user enter, and the depth of the water table.
namespace limiti_strato {
inline constexpr CampoLimitato CoeffSpinta{"Coeff. di spinta", UDIM, {0, 100}};
inline constexpr CampoLimitato Winkler{"Costante di Winkler [kg/cmq/cm]", UDIM, {0, 100}};
inline constexpr CampoLimitato Sbulbatura{"Coeff. di sbulbatura", UDIM, {0, 100}};
inline constexpr CampoLimitato Nspt{"Numero di colpi (Nspt)", UDIM, {0, 100}};
inline constexpr CampoLimitato Kc{"Fattori di capacità portante (kc)", UDIM, {0, 1}};
inline constexpr CampoLimitato Adesione{"Coeff. di adesione", UDIM, {0, 1000}};
inline constexpr CampoLimitato TauLimite{"Tensione laterale unitaria limite", PRESS1, {0, 10}};
inline constexpr CampoLimitato Kh{"Coeff. di spinta per calcolo resistenza laterale (kh)", UDIM, {0, 1}};
inline constexpr CampoLimitato QuotaFalda{"Quota dal piano campagna", LUNG1, {0, 100}};
}  // namespace limiti_strato

struct STRATO {
    static constexpr size_t FileSize = 296;

    int32_t terreno = 0;                // index of the soil in the soil list
    std::array<uint8_t, 4> padding{};
    double coeffSpinta = 0;             // "Coeff. di spinta" (piles)
    double winkler = 0;                 // "Costante di Winkler [kg/cmq/cm]" (piles)
    double kh = 0;                      // lateral resistance (shallow foundations, embankment)
    cPiano piano;                       // bottom interface, rebuilt from the columns
    int32_t nspt = 30;                  // "Numero di colpi (Nspt)"
    int32_t metodoCedimento = CED_MODULO_EDOMETRICO;
    double sbulbatura = 1.0;            // "Coeff. di sbulbatura"
    double kc = 0;                      // Bustamante-Gianeselli bearing factor
    double adesione = 1.0;              // "Coeff. di adesione"
    double tauLimite = 0;               // "Tensione laterale unitaria limite"
    std::array<double, 3> riservatiD{};
    std::array<int32_t, 2> riservatiI{};

    // The soil of the layer, or null when its index names no soil of the list.
    const TERRENOBASE* Terreno(const Lista<TERRENOBASE>& terreni) const;

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const { Write(w); }
    void ReadFile(BinaryReader& r) { Read(r); }
};

struct FALDA {
    static constexpr size_t FileSize = 200;

    double profondita = 1.5;  // "Quota dal piano campagna", m, positive downwards
    cPiano piano;             // water surface, rebuilt from the columns

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};
