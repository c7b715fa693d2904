/*
 * Implements the little-endian BinaryReader and BinaryWriter, whole-file reading and atomic file
 * writing. The reader keeps a position into borrowed bytes, and every read calls Require first, so
 * a short file becomes a ReadError before any byte is copied. Counts read from a file are bounded
 * by Capienza against the bytes still left. The writer either appends to its buffer or, in
 * counting mode, only adds to a tally, so one sequence of writes can first size a file and then
 * fill it. WriteFileAtomic gets its temporary file from ApriTemporaneo, which names it with
 * NomeTemporaneo, and renames it only after a successful close.
 */
#include "core/BinaryIO.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/CausaErrore.h"
#include "core/FileInLettura.h"

namespace {

// Builds the value from the bytes, lowest byte first, in an unsigned integer of the same width,
// then copies those bits into T, so the result is the same on any host byte order; e.g. bytes 01
// 02 00 00 give 0x201 = 513 as int32.
template <typename T>
T LoadLE(const uint8_t* p) {
    using U = std::conditional_t<sizeof(T) == 8, uint64_t,
              std::conditional_t<sizeof(T) == 4, uint32_t,
              std::conditional_t<sizeof(T) == 2, uint16_t, uint8_t>>>;
    U u = 0;
    // Each byte is widened to U before the shift, so shifts up to 56 bits stay within uint64_t;
    // the outer cast narrows the int-promoted result for the 1- and 2-byte types.
    for (size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(static_cast<U>(p[i]) << (8 * i));
    T v;
    // memcpy carries the bits into a float or double without type punning through a pointer cast.
    std::memcpy(&v, &u, sizeof(T));
    return v;
}

// The reason of a read past the end.
constexpr const char* FileFinito = "il file finisce prima della fine di questi dati";

} // namespace

std::string ConteggioOltreIlFile(const std::string& campo, int64_t n, int64_t massimo) {
    return campo + " = " + std::to_string(n) + " fuori dai limiti ammessi [0.." + std::to_string(massimo) +
           "], quanti ne può contenere il resto del file";
}

void BinaryReader::Require(size_t n) const {
    // Written as n > size_ - pos_ so that a huge n cannot wrap around; pos_ never exceeds size_
    // (Seek and Require keep it so), so the subtraction cannot underflow.
    if (n > size_ - pos_) throw ReadError(FileFinito);
}

void BinaryReader::Seek(size_t pos) {
    // Seeking exactly to size_ is allowed and makes AtEnd true.
    if (pos > size_) throw ReadError(FileFinito);
    pos_ = pos;
}

void BinaryReader::Skip(size_t n) {
    Require(n);
    pos_ += n;
}

int32_t BinaryReader::ReadInt32() { Require(4); auto v = LoadLE<int32_t>(data_ + pos_); pos_ += 4; return v; }
uint32_t BinaryReader::ReadUInt32() { Require(4); auto v = LoadLE<uint32_t>(data_ + pos_); pos_ += 4; return v; }
int16_t BinaryReader::ReadInt16() { Require(2); auto v = LoadLE<int16_t>(data_ + pos_); pos_ += 2; return v; }
uint16_t BinaryReader::ReadUInt16() { Require(2); auto v = LoadLE<uint16_t>(data_ + pos_); pos_ += 2; return v; }
uint8_t BinaryReader::ReadByte() { Require(1); return data_[pos_++]; }
float BinaryReader::ReadFloat() { Require(4); auto v = LoadLE<float>(data_ + pos_); pos_ += 4; return v; }
double BinaryReader::ReadDouble() { Require(8); auto v = LoadLE<double>(data_ + pos_); pos_ += 8; return v; }

void BinaryReader::ReadBytes(void* dest, size_t n) {
    Require(n);
    // The copy is skipped for n == 0, so an empty read never hands memcpy a possibly null dest.
    if (n) std::memcpy(dest, data_ + pos_, n);
    pos_ += n;
}

std::vector<uint8_t> BinaryReader::ReadBlock(size_t n) {
    Require(n);
    std::vector<uint8_t> v(data_ + pos_, data_ + pos_ + n);
    pos_ += n;
    return v;
}

int32_t BinaryReader::ReadCount(size_t recordSize, const std::string& campo) {
    const int32_t n = ReadInt32();
    return CheckCount(n, recordSize, campo);
}

int32_t BinaryReader::CheckCount(int32_t n, size_t recordSize, const std::string& campo) const {
    const int32_t massimo = Capienza(recordSize);
    // Example: with 100 bytes left and recordSize 12, Capienza gives 8, so counts 0..8 pass while
    // 9 or -1 throw.
    if (n < 0 || n > massimo) throw ReadError(ConteggioOltreIlFile(campo, n, massimo));
    return n;
}

int32_t BinaryReader::Capienza(size_t recordSize) const {
    constexpr size_t Massimo = 0x7FFFFFFF;
    // A record of zero bytes takes no room, so any count up to INT32_MAX fits, and the division
    // below is avoided.
    if (recordSize == 0) return static_cast<int32_t>(Massimo);
    // The cap keeps the cast to int32_t from wrapping when many small records fit in a large
    // buffer.
    return static_cast<int32_t>(std::min(Remaining() / recordSize, Massimo));
}


void BinaryWriter::WriteBytes(const void* src, size_t n) {
    // In counting mode src is not read; only the tally grows, so Size() still gives the length a
    // real write would have.
    if (conta_) {
        contati_ += n;
        return;
    }
    auto p = static_cast<const uint8_t*>(src);
    bytes_.insert(bytes_.end(), p, p + n);
}

void BinaryWriter::WriteZeros(size_t n) {
    if (conta_)
        contati_ += n;
    else
        bytes_.insert(bytes_.end(), n, 0);
}

void BinaryWriter::PatchInt32(size_t pos, int32_t v) { PatchUInt32(pos, static_cast<uint32_t>(v)); }

void BinaryWriter::PatchUInt32(size_t pos, uint32_t v) {
    // Does nothing when counting, since there are no bytes; otherwise at() throws
    // std::out_of_range if pos + 4 reaches past what was written.
    if (conta_) return;
    for (size_t i = 0; i < 4; ++i) bytes_.at(pos + i) = static_cast<uint8_t>(v >> (8 * i));
}

void BinaryWriter::PatchUInt16(size_t pos, uint16_t v) {
    if (conta_) return;
    for (size_t i = 0; i < 2; ++i) bytes_.at(pos + i) = static_cast<uint8_t>(v >> (8 * i));
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    // Only a regular file is read: a folder or a device has no size to trust,
    // and a FIFO would make the opening or the reading wait. The kind is
    // that of the file opened, not of whatever stood at the path before.
    uint64_t size = 0;
    const int fd = ApriFileRegolare(path, size);
    if (fd < 0) return false;
    bool ok = false;
    try {
        std::vector<uint8_t> bytes;
        // Straight into the vector: first the size the file has, then
        // whatever it grew by meanwhile, a block at a time.
        size_t letti = 0;
        // The first read asks for the whole reported size at once; a size too big for a vector
        // starts with 64 KiB blocks instead.
        size_t blocco = size <= bytes.max_size() ? static_cast<size_t>(size) : 0;
        for (;;) {
            // After a read fills the buffer exactly, 65536 more bytes are added, so a file that
            // grew is still read to its end; e.g. a 10-byte file reads 10, grows the buffer to
            // 65546, then reads 0 and ends.
            if (blocco == 0) blocco = 65536;
            if (bytes.size() < letti + blocco) bytes.resize(letti + blocco);
            // At most 2^30 bytes per call; the loop keeps reading until read returns 0, whatever
            // each call delivers.
            const ssize_t r = ::read(fd, bytes.data() + letti, std::min<size_t>(blocco, size_t{1} << 30));
            if (r < 0 && errno == EINTR) continue;
            // Any other error leaves ok false, and out keeps its old contents.
            if (r < 0) break;
            if (r == 0) {
                ok = true;
                break;
            }
            letti += static_cast<size_t>(r);
            // The room left in the buffer already allocated; 0 when it was filled.
            blocco = bytes.size() - letti;
        }
        if (ok) {
            // Drops the unused tail of the last block before the bytes are handed over.
            bytes.resize(letti);
            out = std::move(bytes);
        }
    } catch (const std::exception&) {
        // No memory for the file (bad_alloc, length_error): it cannot be read.
        ok = false;
    }
    ::close(fd);
    return ok;
}

std::string NomeTemporaneo(const std::string& target, unsigned numero) {
    const std::filesystem::path t(target);
    std::string nome = t.filename().string();
    // At most 16 bytes of the name, never half of a UTF-8 character.
    size_t n = std::min<size_t>(nome.size(), 16);
    // Stepping back over continuation bytes (10xxxxxx) lands on the lead byte of the cut
    // character, which is then dropped too; e.g. a 2-byte character at bytes 15 and 16 leaves n =
    // 15.
    if (n < nome.size())
        while (n > 0 && (static_cast<unsigned char>(nome[n]) & 0xC0) == 0x80) --n;
    nome.resize(n);
    // Gives "parent/.<name start>.<number>.tmp": at most 1 + 16 + 1 + 10 + 4 = 32 bytes for any
    // unsigned number.
    return (t.parent_path() / ("." + nome + "." + std::to_string(numero) + ".tmp")).string();
}

FILE* ApriTemporaneo(const std::string& target, std::string& temp, int& err) {
    // A name of our own that nothing else holds ("x": never over a file).
    std::random_device rd;
    err = 0;
    // Up to 20 random names are tried; only a clash with an existing file (EEXIST) earns another
    // try, and any other error ends the loop with err set.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::string prova = NomeTemporaneo(target, rd() % 1000000);
        if (FILE* f = std::fopen(prova.c_str(), "wbx")) {
            temp = prova;
            return f;
        }
        if ((err = errno) != EEXIST) break;
    }
    return nullptr;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path temp;
    // Removes the temporary file once one exists (temp is set only after opening), fills error
    // when given and returns false, so every failure leaves the target as it was.
    auto fail = [&](const std::string& why) {
        std::error_code ec;
        if (!temp.empty()) fs::remove(temp, ec);
        if (error) *error = "Impossibile scrivere il file " + path + ": " + why;
        return false;
    };
    std::string nomeTemp;
    int err = 0;
    FILE* f = ApriTemporaneo(path, nomeTemp, err);
    if (!f) return fail(CausaErrore(err));
    temp = nomeTemp;
    // An empty text skips fwrite and renames an empty file over the target.
    size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
    if (written != bytes.size()) {
        // errno is kept before fclose, which may change it.
        std::string why = CausaErrore(errno);
        std::fclose(f);
        return fail(why);
    }
    if (std::fflush(f) != 0) {
        std::string why = CausaErrore(errno);
        std::fclose(f);
        return fail(why);
    }
    // A failing close can still mean data was lost, so it also stops before the rename.
    if (std::fclose(f) != 0) return fail(CausaErrore(errno));
    std::error_code ec;
    // The rename within the same folder is the one step that replaces the target: readers see
    // either the old file or the complete new one.
    fs::rename(temp, target, ec);
    if (ec) return fail(CausaErrore(ec));
    return true;
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    // Views the vector's bytes as chars without copying them and uses the string_view overload.
    return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}
