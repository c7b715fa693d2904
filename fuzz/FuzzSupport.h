#pragma once
// What every fuzz target shares: a message sink that answers at once and
// prints nothing, a private folder of the process for the files a reader
// opens, and a way to stop on a broken promise.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Sinks.h"

namespace fuzz {

class Muto : public MessageSink {
public:
    int MessageBox(const std::string&, int, const std::string&) override { return IDOK; }
};

inline void Silenzio() {
    static Muto muto;
    SetMessageSink(&muto);
}

// A folder of this process, made once.
inline const std::filesystem::path& Cartella() {
    static const std::filesystem::path p = [] {
        auto d = std::filesystem::temp_directory_path() / ("zorq_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return p;
}

inline void Scrivi(const std::filesystem::path& p, const uint8_t* data, size_t size) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string Leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A promise of the code that the input broke: stop with a message.
[[noreturn]] inline void Violato(const char* cosa) {
    std::fprintf(stderr, "promessa violata: %s\n", cosa);
    std::abort();
}

}  // namespace fuzz
