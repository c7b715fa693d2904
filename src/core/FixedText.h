#pragma once
// A fixed char[N] text field of a file record, kept as its raw Windows-1252
// bytes so that a record read and written back keeps every byte (also what
// follows the terminating NUL). Str() never reads past the field; Set() cuts a
// UTF-8 text at a character boundary so that it fits with its NUL.
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "core/BinaryIO.h"
#include "core/Cp1252.h"

template <size_t N>
struct FixedText {
    std::array<char, N> bytes{};

    // The text up to its NUL (or the whole field when there is none), as UTF-8.
    std::string Str() const {
        size_t len = 0;
        while (len < N && bytes[len] != '\0') ++len;
        return Cp1252ToUtf8(std::string_view(bytes.data(), len));
    }
    // The raw Windows-1252 text up to its NUL.
    std::string_view Raw() const {
        size_t len = 0;
        while (len < N && bytes[len] != '\0') ++len;
        return std::string_view(bytes.data(), len);
    }
    // Stores a UTF-8 text, NUL-padded to the field, cut to N-1 bytes.
    void Set(std::string_view utf8) {
        std::string cp = Utf8ToCp1252(utf8);
        if (cp.size() > N - 1) cp.resize(N - 1);
        bytes.fill('\0');
        std::memcpy(bytes.data(), cp.data(), cp.size());
    }
    // Stores Windows-1252 bytes as they are, cut to N-1 bytes.
    void SetRaw(std::string_view cp) {
        size_t n = cp.size() < N - 1 ? cp.size() : N - 1;
        bytes.fill('\0');
        std::memcpy(bytes.data(), cp.data(), n);
    }
    bool Empty() const { return bytes[0] == '\0'; }

    void Read(BinaryReader& r) { r.ReadBytes(bytes.data(), N); }
    void Write(BinaryWriter& w) const { w.WriteBytes(bytes.data(), N); }

    bool operator==(const FixedText&) const = default;
};
