#pragma once
// The bytes a record writes, a record read back from bytes, and small byte
// helpers shared by the record tests and the fuzz seeds.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/BinaryIO.h"

template <typename R>
std::vector<uint8_t> BytesOf(const R& rec) {
    BinaryWriter w;
    rec.Write(w);
    return w.Take();
}

template <typename R>
R ReadBack(const std::vector<uint8_t>& bytes, size_t* consumed = nullptr) {
    R rec;
    BinaryReader r(bytes);
    rec.Read(r);
    if (consumed) *consumed = r.Position();
    return rec;
}

// A byte pattern with no zero bytes, so that padding and carried bytes show.
inline std::vector<uint8_t> Pattern(size_t n, uint8_t seed = 1) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(seed + 7 * i) | 1u;
    return v;
}

inline int32_t Int32At(const std::vector<uint8_t>& b, size_t off) {
    int32_t v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}
inline double DoubleAt(const std::vector<uint8_t>& b, size_t off) {
    double v;
    std::memcpy(&v, b.data() + off, 8);
    return v;
}
