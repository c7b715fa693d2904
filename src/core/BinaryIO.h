#pragma once
// Little-endian binary reading and writing for every file of the program.
// The reader works on bytes already in memory and refuses any read past the end
// with ReadError; the writer appends to a growable byte buffer. Sizes and order
// are those of the file forms: int32, float (4 bytes), double (8 bytes), raw bytes.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A file that cannot be read as its form says. what() is the reason in the
// user's words, in lower case and without a full stop, that a reader of a
// file the user opens may show after the name of what it was reading.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reason of a count of a file outside what the bytes left can hold:
// "<campo> = <n> fuori dai limiti ammessi [0..<massimo>], quanti ne può
// contenere il resto del file".
std::string ConteggioOltreIlFile(const std::string& campo, int64_t n, int64_t massimo);

class BinaryReader {
public:
    BinaryReader() = default;
    BinaryReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit BinaryReader(const std::vector<uint8_t>& bytes) : data_(bytes.data()), size_(bytes.size()) {}

    size_t Position() const { return pos_; }
    size_t Size() const { return size_; }
    size_t Remaining() const { return size_ - pos_; }
    bool AtEnd() const { return pos_ >= size_; }
    void Seek(size_t pos);
    void Skip(size_t n);

    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    uint8_t ReadByte();
    float ReadFloat();
    double ReadDouble();
    void ReadBytes(void* dest, size_t n);
    std::vector<uint8_t> ReadBlock(size_t n);

    // Reads a record count, the field `campo` of its file ("numero di
    // carichi": the list it counts, as the reasons name it), and checks that
    // count records of recordSize bytes fit in what is left: a negative or
    // oversized count is a ReadError (ConteggioOltreIlFile).
    int32_t ReadCount(size_t recordSize, const std::string& campo);
    // The count `n` read already (the field `campo`), when count records of
    // recordSize bytes fit in what is left; else a ReadError
    // (ConteggioOltreIlFile).
    int32_t CheckCount(int32_t n, size_t recordSize, const std::string& campo) const;
    // How many records of recordSize bytes the bytes left hold, at most
    // INT32_MAX (recordSize 0: INT32_MAX).
    int32_t Capienza(size_t recordSize) const;

    // Throws ReadError unless n more bytes are there.
    void Require(size_t n) const;

private:
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
};

class BinaryWriter {
public:
    BinaryWriter() = default;
    // A writer that keeps nothing and only counts what it is given: the sizing
    // pass of a file that is then written into one buffer of the right size.
    struct SoloConteggio {};
    explicit BinaryWriter(SoloConteggio) : conta_(true) {}

    // Makes room for n bytes in all, so that writing them allocates nothing.
    void Reserve(size_t n) {
        if (!conta_) bytes_.reserve(n);
    }

    void WriteInt32(int32_t v) { Put(v); }
    void WriteUInt32(uint32_t v) { Put(v); }
    void WriteInt16(int16_t v) { Put(v); }
    void WriteUInt16(uint16_t v) { Put(v); }
    void WriteByte(uint8_t v) { Put(v); }
    void WriteFloat(float v) { Put(v); }
    void WriteDouble(double v) { Put(v); }
    void WriteBytes(const void* src, size_t n);
    void WriteZeros(size_t n);

    // Overwrites bytes already written (for sizes known only at the end).
    void PatchInt32(size_t pos, int32_t v);
    void PatchUInt16(size_t pos, uint16_t v);
    void PatchUInt32(size_t pos, uint32_t v);

    size_t Size() const { return conta_ ? contati_ : bytes_.size(); }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    template <typename T>
    void Put(T v) {
        static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);
        if (conta_) {
            contati_ += sizeof(T);
            return;
        }
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof(T));
        const size_t at = bytes_.size();
        bytes_.resize(at + sizeof(T));
        std::memcpy(bytes_.data() + at, b, sizeof(T));
    }

    std::vector<uint8_t> bytes_;
    bool conta_ = false;
    size_t contati_ = 0;
};

// Whole-file helpers. ReadWholeFile returns false when the path is not a
// regular file (a folder, a FIFO, a device, nothing: judged on what was
// opened, without waiting), when the file cannot be opened
// or read, or when there is no memory for it. WriteFileAtomic writes to a temporary file in the same folder and
// renames it over the target only when every byte was written and the file
// closed; on failure the target is untouched and error says why (in Italian).
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
// The temporary file beside `target` (same folder, so that renaming it over
// the target stays atomic) for attempt `numero`: a hidden name of at most
// 32 bytes, whatever the length of the target's own name, made of a short
// start of that name (cut between characters) and the number.
std::string NomeTemporaneo(const std::string& target, unsigned numero);
// A new temporary file beside `target` (NomeTemporaneo), opened for writing
// and never over a file that exists; its path in `temp`. Null when none
// could be made, with the system's error number in `err`.
FILE* ApriTemporaneo(const std::string& target, std::string& temp, int& err);
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
