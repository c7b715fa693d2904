#pragma once
// The 60-byte font record kept in the project's blocks (height, width,
// escapement, orientation, weight, eight style bytes, a 32-byte face name).
// The model keeps it as bytes; the graphics code builds its fonts from them.
// A height of 0 stands for the view's default font.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/BinaryIO.h"

struct LogFontImage {
    static constexpr size_t FileSize = 60;

    std::array<uint8_t, FileSize> bytes{};

    int32_t Altezza() const {
        uint32_t u = 0;
        for (int i = 3; i >= 0; --i) u = (u << 8) | bytes[static_cast<size_t>(i)];
        int32_t v;
        std::memcpy(&v, &u, 4);
        return v;
    }
    void SetAltezza(int32_t h) {
        uint32_t u;
        std::memcpy(&u, &h, 4);
        for (size_t i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(u >> (8 * i));
    }

    void Write(BinaryWriter& w) const { w.WriteBytes(bytes.data(), bytes.size()); }
    void Read(BinaryReader& r) { r.ReadBytes(bytes.data(), bytes.size()); }

    bool operator==(const LogFontImage&) const = default;
};
