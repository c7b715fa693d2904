#pragma once
// A regular file opened once for reading, its size taken from the open file
// at the opening. Nothing of it is read beyond that size, however the file
// grows afterwards: a reader that checks the size before it reads the file
// reads no more than it checked.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class FileInLettura {
public:
    // Not open (Aperto false) when the path is not a regular file (a folder,
    // a device, nothing) or cannot be opened.
    explicit FileInLettura(const std::string& path);
    ~FileInLettura();
    FileInLettura(const FileInLettura&) = delete;
    FileInLettura& operator=(const FileInLettura&) = delete;

    bool Aperto() const { return in_ != nullptr; }
    // The size at the opening.
    uint64_t Dimensione() const { return dimensione_; }
    // The first `n` bytes (fewer when the file is shorter).
    bool Testa(size_t n, std::vector<uint8_t>& out);
    // The file from its start to its size at the opening (less when it has
    // shrunk since); false when it cannot be read or there is no memory
    // for it.
    bool Tutto(std::vector<uint8_t>& out);

private:
    bool Leggi(size_t n, std::vector<uint8_t>& out);
    std::unique_ptr<std::ifstream> in_;
    uint64_t dimensione_ = 0;
};
