// The data file: any bytes opened as a project's data file (as the data of
// an old single-file project, the whole reader from the header check to the
// results), once through the file as the program opens it (header, size,
// read) and once parsed from memory; both give the same outcome and the
// same project. The project read is written, its bytes parsed back and
// written once more, which gives the same bytes.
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

namespace {

// The header state the reader leaves behind, put back between the readings
// (an older header takes the fields it lacks from it).
struct StatoTestata {
    TESTATA_DATI testata = TestataDati();
    int formato = FormatoFileDati();
    void Ripristina() const {
        TestataDati() = testata;
        FormatoFileDati() = formato;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const StatoTestata prima;
    // The bytes as the file of a project without its folder: the reader
    // finds no data file beside it and opens the picked file itself.
    const auto file = fuzz::Cartella() / "zorq_fuzz_dati.zrq";
    fuzz::Scrivi(file, data, size);
    Progetto daFile;
    StatusFile sf;
    int32_t vecchio = 0;
    const int lettoDaFile = ReadDati(daFile, sf, file.string(), vecchio);
    std::vector<uint8_t> scrittiDaFile;
    if (lettoDaFile == 1) scrittiDaFile = ScriviSezioni(daFile, ErroriAnalisi(), DisplayUnitIndex);
    prima.Ripristina();

    Progetto p;
    const int letto = LeggiDatiDaMemoria(p, data, size, 1);
    if (letto != lettoDaFile) fuzz::Violato("il file e i suoi byte in memoria si leggono diversi");
    if (letto == 1) {
        // What was read is a project the writer can save and the reader take back.
        const std::vector<uint8_t> scritti = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
        if (scritti != scrittiDaFile) fuzz::Violato("il progetto letto dal file si scrive diverso");
        Progetto q;
        if (LeggiDatiDaMemoria(q, scritti.data(), scritti.size(), 1) != 1)
            fuzz::Violato("il file scritto non si rilegge");
        // Read back, the project is the one written: saved again, the same bytes.
        if (ScriviSezioni(q, ErroriAnalisi(), DisplayUnitIndex) != scritti)
            fuzz::Violato("il file riletto si scrive diverso");
    }
    ErroriAnalisi().ClearErrori();
    prima.Ripristina();
    return 0;
}
