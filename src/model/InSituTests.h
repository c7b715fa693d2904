#pragma once
// The rows of the in-situ tests (SPT blow counts, CPT cone readings) and
// the test-site block. All are stored in the data file as their memory images.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/BinaryIO.h"
#include "core/Lista.h"
#include "core/Point.h"
#include "model/ValueRange.h"

// What the SPT and CPT tables let the user enter.
namespace limiti_prove {
inline constexpr CampoLimitato QuotaSpt{"Z", LUNG1, {0, 1000000}};
inline constexpr CampoLimitato Nspt{"Nspt", UDIM, {0, 1000}};
inline constexpr CampoLimitato QuotaCpt{"Z", LUNG1, {0, 100000}};
inline constexpr CampoLimitato SpessoreCpt{"DZ", LUNG1, {0, 100000}};
inline constexpr CampoLimitato Qc{"qc", PRESS1, {0, 100000}};
inline constexpr CampoLimitato Fs{"fs", PRESS1, {0, 100000}};
}  // namespace limiti_prove

// One SPT row (16 bytes).
struct PROVASPT {
    static constexpr size_t FileSize = 16;

    double quota = 0;                 // depth of the measurement
    int32_t nspt = 0;                 // blow count
    std::array<uint8_t, 4> padding{};

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const { Write(w); }
    void ReadFile(BinaryReader& r) { Read(r); }
    bool operator==(const PROVASPT&) const = default;
};

// One CPT row (32 bytes).
struct PROVACPT {
    static constexpr size_t FileSize = 32;

    double quota = 0;      // depth of the measurement of qc
    double spessore = 0;   // thickness over which qc stays constant
    double qc = 0;         // point resistance
    double fs = 0;         // lateral friction

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const { Write(w); }
    void ReadFile(BinaryReader& r) { Read(r); }
    bool operator==(const PROVACPT&) const = default;
};

// The test-site block (72 bytes): carried values and the depths of the last
// SPT and CPT rows.
struct DATIPROVE {
    static constexpr size_t FileSize = 72;

    std::array<int32_t, 6> riservati{};
    cPointR punto1;
    cPointR punto2;
    double quotaUltimaSpt = 0;  // 0 when there is no row
    double quotaUltimaCpt = 0;

    // Every field 0, both points (0, 0).
    void Init() { *this = DATIPROVE{}; }
    // The depths of the last rows of the two lists (the test tables keep it
    // after every change).
    void AggiornaQuote(const Lista<PROVASPT>& spt, const Lista<PROVACPT>& cpt);

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
};
