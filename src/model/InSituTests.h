#pragma once
// The rows of the in-situ tests: SPT blow counts and CPT cone readings.
// Both are stored in the data file as their memory images.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/BinaryIO.h"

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
