#pragma once
// GRADIENTE: the gradient painted on the main window's background and, when
// its toolbar flag is set, on the toolbar. Five int32 in this order (20 bytes
// at the start of the settings file).
#include <cstdint>

#include "core/BinaryIO.h"

struct GRADIENTE {
    static constexpr size_t FileSize = 20;

    int32_t coloreInizio = 0xFF8080;  // first edge of even bands (0x00BBGGRR)
    int32_t coloreFine = 0xFFFFFF;    // other edge of even bands
    int32_t direzione = 0;            // 0 bands side by side, 1 stacked
    int32_t nBande = 1;               // band count
    int32_t barraMenu = 0;            // non-zero: the toolbar takes the gradient

    void Write(BinaryWriter& w) const {
        w.WriteInt32(coloreInizio);
        w.WriteInt32(coloreFine);
        w.WriteInt32(direzione);
        w.WriteInt32(nBande);
        w.WriteInt32(barraMenu);
    }
    void Read(BinaryReader& r) {
        coloreInizio = r.ReadInt32();
        coloreFine = r.ReadInt32();
        direzione = r.ReadInt32();
        nBande = r.ReadInt32();
        barraMenu = r.ReadInt32();
    }
    bool operator==(const GRADIENTE&) const = default;
};

// The process-wide gradient of the main window.
inline GRADIENTE& Gradiente() {
    static GRADIENTE g;
    return g;
}
