#include "core/FileInLettura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>

int ApriFileRegolare(const std::string& path, uint64_t& dimensione) {
    // O_NONBLOCK: the open itself never waits, whatever stands at the path.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return -1;
    }
    // A regular file reads the same either way; the flag goes all the same,
    // so that a read waits for the disk as any read does.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    dimensione = static_cast<uint64_t>(st.st_size);
    return fd;
}

FileInLettura::FileInLettura(const std::string& path) {
    uint64_t dimensione = 0;
    fd_ = ApriFileRegolare(path, dimensione);
    if (fd_ >= 0) dimensione_ = dimensione;
}

FileInLettura::~FileInLettura() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileInLettura::Testa(size_t n, std::vector<uint8_t>& out) {
    return Leggi(static_cast<size_t>(std::min<uint64_t>(n, dimensione_)), out);
}

bool FileInLettura::Tutto(std::vector<uint8_t>& out) {
    if (dimensione_ > std::vector<uint8_t>().max_size()) return false;
    return Leggi(static_cast<size_t>(dimensione_), out);
}

// Up to n bytes from the start of the file: never more, whatever it holds now.
bool FileInLettura::Leggi(size_t n, std::vector<uint8_t>& out) {
    if (fd_ < 0) return false;
    try {
        std::vector<uint8_t> bytes(n);
        size_t letti = 0;
        while (letti < n) {
            const size_t pezzo = std::min<size_t>(n - letti, size_t{1} << 30);
            const ssize_t r = ::pread(fd_, bytes.data() + letti, pezzo, static_cast<off_t>(letti));
            if (r < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            if (r == 0) break;  // the file has shrunk since it was opened
            letti += static_cast<size_t>(r);
        }
        bytes.resize(letti);
        out = std::move(bytes);
        return true;
    } catch (const std::exception&) {
        // No memory for the bytes (bad_alloc, length_error): they cannot be read.
        return false;
    }
}
