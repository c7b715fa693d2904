#pragma once
// A stand-in for an outside tool, started as a real process: a shell script
// that writes its first argument, byte for byte, to a file in its folder.
// Tests of the tools' argument read back exactly what the process got.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

class ArgumentTool {
public:
    // The script `nome` in `cartella` (a folder without single quotes).
    ArgumentTool(const std::filesystem::path& cartella, const std::string& nome)
        : programma_((cartella / nome).string()), uscita_(cartella / "argomento.bin") {
        const std::string parziale = (cartella / "argomento.tmp").string();
        std::ofstream(programma_) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << parziale << "' && mv '" << parziale
                                  << "' '" << uscita_.string() << "'\n";
        std::filesystem::permissions(programma_, std::filesystem::perms::owner_all);
    }
    const std::string& Programma() const { return programma_; }
    // The first argument the tool got, once it has run (the file appears
    // whole, by a rename); nothing when it has not run within a generous wait.
    std::optional<std::string> Argomento() const {
        for (int i = 0; i < 600 && !std::filesystem::exists(uscita_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream f(uscita_, std::ios::binary);
        if (!f) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

private:
    std::string programma_;
    std::filesystem::path uscita_;
};
