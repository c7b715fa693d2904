#pragma once
// VISTATENSIONI: the state of the stress views saved as the last block of the
// shallow-foundation results. 64 bytes; zero at program start.
#include <cstddef>

#include "core/BinaryIO.h"
#include "core/Point.h"

struct VISTATENSIONI {
    static constexpr size_t FileSize = 64;
    // Depth limit of a bulb not yet computed.
    static constexpr double BulboNonCalcolato = 1e10;

    double scala = 0;               // the stress-versus-depth values are divided by it
    double profonditaBulbo = 0;     // depth limit of the stress bulb
    cPointR sezione1;               // the two ends of the section line
    cPointR sezione2;
    cPointR puntoSezione;           // point under which the stress diagram is drawn

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const VISTATENSIONI& o) const;
};
