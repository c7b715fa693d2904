#pragma once
// A regular file opened once for reading, its size taken from the open file
// at the opening. Nothing of it is read beyond that size, however the file
// grows afterwards: a reader that checks the size before it reads the file
// reads no more than it checked.
//
// The kind of the file is judged on what was opened, never on the path
// looked at beforehand: the path is opened without waiting (a FIFO with no
// writer, a device that is not ready) and only a regular file is kept, so
// nothing put at the path in between can make the opening wait or read
// from something that is not a file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The regular file at `path` opened for reading, its kind judged on what
// was opened and the opening never waiting; its size at the opening in
// `dimensione`. -1 when there is no regular file there or it cannot be
// opened. The caller closes the descriptor.
int ApriFileRegolare(const std::string& path, uint64_t& dimensione);

class FileInLettura {
public:
    // Not open (Aperto false) when the path is not a regular file (a folder,
    // a FIFO, a device, nothing) or cannot be opened.
    explicit FileInLettura(const std::string& path);
    ~FileInLettura();
    FileInLettura(const FileInLettura&) = delete;
    FileInLettura& operator=(const FileInLettura&) = delete;

    bool Aperto() const { return fd_ >= 0; }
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
    int fd_ = -1;
    uint64_t dimensione_ = 0;
};
