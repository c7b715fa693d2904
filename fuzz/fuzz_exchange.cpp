// The exchange files of the outside tools: the first byte chooses Korbat.bin
// (seismic site) or Pprofilato.bin (steel profile), the rest is the file. A
// refused file changes nothing; a taken one holds finite numbers only.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "model/Pile.h"
#include "model/SeismicData.h"
#include "model/SeismicSite.h"
#include "model/SteelProfile.h"

// Silences the support output once, before any input is run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Silenzio();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no selector byte and is skipped; a single byte still writes an empty file
    // for the chosen format.
    if (size < 1) return 0;
    const std::string cartella = fuzz::Cartella().string();
    // Only the lowest bit of the first byte matters: an odd byte tests the seismic site, an even
    // one the steel profile.
    if (data[0] & 1) {
        fuzz::Scrivi(fuzz::Cartella() / cKorbata::NomeFile, data + 1, size - 1);
        cKorbata k;
        DATISISMA sisma;
        const int r = ImportaKorbat(cartella, k, sisma);
        // Only a result of 1 counts as taken, and only then must the three seismic values be
        // finite.
        if (r == 1 && (!std::isfinite(sisma.ag) || !std::isfinite(sisma.f0) || !std::isfinite(sisma.tcStar)))
            fuzz::Violato("valori sismici non finiti importati");
        cKorbata letto;
        // The same file is read again into a fresh site; if that read refuses it, the site filled
        // by ImportaKorbat must still equal a default-built one.
        if (LeggiKorbat(cartella, letto) != 1) {
            if (!(k == cKorbata{})) fuzz::Violato("un file rifiutato ha cambiato il sito");
        } else {
            for (const StatoLimiteSisma& s : letto.statiLimite)
                for (double v : s.valori)
                    if (!std::isfinite(v)) fuzz::Violato("sito con valori non finiti accettato");
        }
    } else {
        fuzz::Scrivi(fuzz::Cartella() / cProfilato::NomeFile, data + 1, size - 1);
        cGeometriaPalo palo;
        // The default values are saved before the import, so a refused profile can be checked to
        // have left all three untouched.
        const double area = palo.area, inerzia = palo.inerzia, modulo = palo.moduloResistenza;
        if (ImportaProfilato(cartella, palo) == 1) {
            if (!std::isfinite(palo.area) || !std::isfinite(palo.inerzia) || !std::isfinite(palo.moduloResistenza))
                fuzz::Violato("profilato non finito importato");
        } else if (palo.area != area || palo.inerzia != inerzia || palo.moduloResistenza != modulo) {
            fuzz::Violato("un profilato rifiutato ha cambiato il palo");
        }
    }
    return 0;
}
