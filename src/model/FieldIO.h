#pragma once
// Field-by-field reading and writing of records: a record lists its fields in
// file order with std::tie, and these write or read them in that order
// (int32, uint8, float, double, fixed texts and byte or number arrays).
#include <array>
#include <cstdint>
#include <tuple>

#include "core/BinaryIO.h"
#include "core/FixedText.h"

namespace campi {

inline void Scrivi(BinaryWriter& w, int32_t v) { w.WriteInt32(v); }
inline void Scrivi(BinaryWriter& w, uint8_t v) { w.WriteByte(v); }
inline void Scrivi(BinaryWriter& w, float v) { w.WriteFloat(v); }
inline void Scrivi(BinaryWriter& w, double v) { w.WriteDouble(v); }
template <size_t N>
void Scrivi(BinaryWriter& w, const FixedText<N>& t) { t.Write(w); }
template <size_t N>
void Scrivi(BinaryWriter& w, const std::array<uint8_t, N>& a) { w.WriteBytes(a.data(), N); }
template <typename T, size_t N>
void Scrivi(BinaryWriter& w, const std::array<T, N>& a) { for (const T& v : a) Scrivi(w, v); }

inline void Leggi(BinaryReader& r, int32_t& v) { v = r.ReadInt32(); }
inline void Leggi(BinaryReader& r, uint8_t& v) { v = r.ReadByte(); }
inline void Leggi(BinaryReader& r, float& v) { v = r.ReadFloat(); }
inline void Leggi(BinaryReader& r, double& v) { v = r.ReadDouble(); }
template <size_t N>
void Leggi(BinaryReader& r, FixedText<N>& t) { t.Read(r); }
template <size_t N>
void Leggi(BinaryReader& r, std::array<uint8_t, N>& a) { r.ReadBytes(a.data(), N); }
template <typename T, size_t N>
void Leggi(BinaryReader& r, std::array<T, N>& a) { for (T& v : a) Leggi(r, v); }

template <typename... T>
void ScriviCampi(BinaryWriter& w, const std::tuple<T&...>& t) {
    std::apply([&w](const auto&... v) { (Scrivi(w, v), ...); }, t);
}
template <typename... T>
void LeggiCampi(BinaryReader& r, const std::tuple<T&...>& t) {
    std::apply([&r](auto&... v) { (Leggi(r, v), ...); }, t);
}

} // namespace campi
