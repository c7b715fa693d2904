#pragma once
// VISTATENSIONI: the stress record saved as the last block of the
// shallow-foundation results (64 bytes; zero at program start), and the
// state of the stress views it restores.
#include <array>
#include <cstddef>

#include "core/BinaryIO.h"
#include "core/Point.h"

// The ranges of the stress views: x (min, max), y (min, max), depth (top, bottom).
using IntervalliTensioni = std::array<cPointR, 3>;

// The state of the stress views, kept with the project: created zeroed,
// filled by the stress-limit search or by the stress record of the results
// read with the project.
struct StatoVisteTensioni {
    IntervalliTensioni LimitiVistaTensioni{};     // LimitiCalcoloX, LimitiCalcoloY, LimitiProfondita
    IntervalliTensioni LimitiCalcoloTensioni{};   // copy made once the depth limit is fixed
    double TensioneMinimaBulbo = 1e10;            // the bulb limit stress (1e10 not yet computed)
    double tensioneRiferimento = 0;               // reference stress of the diagrams (kg/m2)

    // True when the depth range has a bottom below its top.
    bool ProfonditaNota() const { return LimitiVistaTensioni[2].y > LimitiVistaTensioni[2].x; }
};

struct VISTATENSIONI {
    static constexpr size_t FileSize = 64;
    // Bulb limit stress not yet computed.
    static constexpr double BulboNonCalcolato = 1e10;

    double tensioneRiferimento = 0;   // reference stress of the diagrams
    double tensioneLimiteBulbo = 0;   // stress under the section point at the bottom of the range
    cPointR LimitiCalcoloX;           // x min, x max of the calculation area
    cPointR LimitiCalcoloY;           // y min, y max
    cPointR LimitiProfondita;         // depth top, depth bottom

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);
    // The five values put into the state of the stress views (the range
    // copy included, as after a search).
    void CopiaInStato(StatoVisteTensioni& s) const;

    bool operator==(const VISTATENSIONI& o) const;
};
