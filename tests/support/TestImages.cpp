/*
 * Returns the folder for test pictures: the one ZORQ_SCREENSHOTS names when it is set and can be
 * created, else a temporary one.
 */
#include "support/TestImages.h"

#include <cstdlib>

#include "support/TempDir.h"

std::filesystem::path CartellaImmagini() {
    if (const char* cartella = std::getenv("ZORQ_SCREENSHOTS"); cartella && *cartella) {
        std::filesystem::path dir(cartella);
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!ec) return dir;
    }
    // Static, so every call in the process shares one folder.
    static TempDir immagini("immagini");
    return immagini.Path();
}
