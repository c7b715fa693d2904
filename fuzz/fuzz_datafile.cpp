// The data file: any bytes parsed as a project's data file (as the data of
// an old single-file project, the whole reader from the header check to the
// results); the project read is written, its bytes parsed back and written
// once more, which gives the same bytes. Everything stays in memory: the
// program reads the file whole and parses its bytes in the same way.
#include <cstdint>

#include "FuzzSupport.h"
#include "compute/PileDepth.h"
#include "compute/Tensione.h"
#include "model/DataFile.h"
#include "model/WorkPalo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Silenzio();
    TipoProgramma = 1;
    SetCreaTensione(&CreaTensione);
    InstallaCalcoliPalo();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TESTATA_DATI testata = TestataDati();
    const int formato = FormatoFileDati();
    Progetto p;
    if (LeggiDatiDaMemoria(p, data, size, 1) == 1) {
        // What was read is a project the writer can save and the reader take back.
        const std::vector<uint8_t> scritti = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
        Progetto q;
        if (LeggiDatiDaMemoria(q, scritti.data(), scritti.size(), 1) != 1)
            fuzz::Violato("il file scritto non si rilegge");
        // Read back, the project is the one written: saved again, the same bytes.
        if (ScriviSezioni(q, ErroriAnalisi(), DisplayUnitIndex) != scritti)
            fuzz::Violato("il file riletto si scrive diverso");
    }
    ErroriAnalisi().ClearErrori();
    TestataDati() = testata;
    FormatoFileDati() = formato;
    return 0;
}
