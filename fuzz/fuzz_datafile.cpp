// The data file: any bytes picked as a project (read as an old single-file
// project, the whole reader from the header check to the results), then the
// project read is written again and read back.
#include <cstdint>

#include "FuzzSupport.h"
#include "compute/PileDepth.h"
#include "compute/Tensione.h"
#include "model/DataFile.h"
#include "model/StatusFile.h"
#include "model/WorkPalo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Silenzio();
    TipoProgramma = 1;
    SetCreaTensione(&CreaTensione);
    InstallaCalcoliPalo();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::Cartella() / "progetto.zrq";
    fuzz::Scrivi(file, data, size);
    const TESTATA_DATI testata = TestataDati();
    Progetto p;
    StatusFile sf;
    int32_t vecchio = 0;
    if (ReadDati(p, sf, file.string(), vecchio) == 1) {
        // What was read is a project the writer can save and the reader take back.
        const std::vector<uint8_t> scritti = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
        fuzz::Scrivi(file, scritti.data(), scritti.size());
        Progetto q;
        if (ReadDati(q, sf, file.string(), vecchio) != 1) fuzz::Violato("il file scritto non si rilegge");
    }
    ErroriAnalisi().ClearErrori();
    TestataDati() = testata;
    return 0;
}
