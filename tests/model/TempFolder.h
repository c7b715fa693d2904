/*
 * Gives each test its own folder under the system temporary folder, named from the process id and
 * a per-process counter, and removes it with its content on destruction. Static helpers write and
 * read whole binary files.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its
// content at the end of the test.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> contatore{0};
        path_ = std::filesystem::temp_directory_path() /
                ("zorq_test_" + std::to_string(::getpid()) + "_" + std::to_string(contatore++));
        // Clears any folder left behind by an earlier process that had the same id.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(path_, ec);
    }
    // Copies are deleted so two objects never remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Str() const { return path_.string(); }
    std::string operator/(const std::string& nome) const { return (path_ / nome).string(); }

    static void Scrivi(const std::string& path, const std::vector<uint8_t>& dati) {
        std::ofstream f(path, std::ios::binary);
        f.write(reinterpret_cast<const char*>(dati.data()), static_cast<std::streamsize>(dati.size()));
    }
    static std::vector<uint8_t> Leggi(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
    }

private:
    std::filesystem::path path_;
};
