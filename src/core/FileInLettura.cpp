#include "core/FileInLettura.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>

FileInLettura::FileInLettura(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p(std::u8string(path.begin(), path.end()));
    if (!std::filesystem::is_regular_file(p, ec) || ec) return;
    auto in = std::make_unique<std::ifstream>(p, std::ios::binary);
    if (!*in) return;
    // The size of the file as it is open, from the stream itself.
    in->seekg(0, std::ios::end);
    const std::streamoff fine = in->tellg();
    if (!*in || fine < 0) return;
    dimensione_ = static_cast<uint64_t>(fine);
    in_ = std::move(in);
}

FileInLettura::~FileInLettura() = default;

bool FileInLettura::Testa(size_t n, std::vector<uint8_t>& out) {
    return Leggi(static_cast<size_t>(std::min<uint64_t>(n, dimensione_)), out);
}

bool FileInLettura::Tutto(std::vector<uint8_t>& out) {
    if (dimensione_ > std::vector<uint8_t>().max_size()) return false;
    return Leggi(static_cast<size_t>(dimensione_), out);
}

// Up to n bytes from the start of the file: never more, whatever it holds now.
bool FileInLettura::Leggi(size_t n, std::vector<uint8_t>& out) {
    if (!in_) return false;
    try {
        std::vector<uint8_t> bytes(n);
        in_->clear();
        in_->seekg(0);
        if (!*in_) return false;
        in_->read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(n));
        if (in_->bad()) return false;
        bytes.resize(static_cast<size_t>(in_->gcount()));
        out = std::move(bytes);
        return true;
    } catch (const std::exception&) {
        // No memory for the bytes (bad_alloc, length_error): they cannot be read.
        return false;
    }
}
