// The status file: any bytes read as a project's status file, and the name
// of the project it leads to written back and read again.
#include <cstdint>

#include "FuzzSupport.h"
#include "model/StatusFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Silenzio();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::Cartella() / "stato.zrq";
    fuzz::Scrivi(file, data, size);
    StatusFile sf;
    if (sf.Read(file.string()) != 1) fuzz::Violato("un file presente non si legge");
    const int32_t stato = sf.status;
    (void)sf.GetNomeProgetto();
    if (!sf.Write(file.string())) return 0;
    StatusFile di_nuovo;
    if (di_nuovo.Read(file.string()) != 1 || di_nuovo.status != stato) fuzz::Violato("lo stato scritto non si rilegge");
    return 0;
}
