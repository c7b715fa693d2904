// The text import: the first byte chooses the geometry and loads, the loads
// of the existing foundations or the loads of the pile (and whether the
// present loads are kept), the rest is the text. After an import every load
// is on an existing condition and each condition has a load.
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "model/Project.h"
#include "model/TextImport.h"

namespace {
void Partenza(Progetto& p) {
    p.datiProgetto.modoFondazione = MODO_SUPERFICIALI;
    p.fondazioni.assign(2, cGeometriaSup());
    p.datiProgetto.nFondazioni = 2;
    cCarico c;
    c.N = 500;
    p.fondazioni[0].carichi.Add(c);
    c.condizione = 1;
    p.fondazioni[1].carichi.Add(c);
    p.palo.carichi.Add(c);
    CONDIZIONE k;
    p.condizioni.Add(k);
    p.condizioni.Add(k);
}

void Controlla(const Lista<cCarico>& carichi, int n) {
    std::vector<bool> visto(static_cast<size_t>(n), false);
    for (const cCarico& c : carichi) {
        if (c.condizione < 0 || c.condizione >= n) fuzz::Violato("carico su una condizione che non esiste");
        visto[static_cast<size_t>(c.condizione)] = true;
    }
    for (bool v : visto)
        if (!v) fuzz::Violato("condizione senza carico");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Silenzio();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view testo(reinterpret_cast<const char*>(data + 1), size - 1);
    Progetto p;
    Partenza(p);
    const int tipo = data[0] % 3;
    const int cancella = (data[0] >> 2) & 1;
    const int r = tipo == 0   ? ImportaGeometriaECarichiTesto(p, testo)
                  : tipo == 1 ? ImportaCarichiSuperficialiTesto(p, testo, cancella)
                              : ImportaCarichiPaliTesto(p, testo, cancella);
    if (r == 0) return 0;
    if (tipo == 2)
        Controlla(p.palo.carichi, p.condizioni.Count());
    else
        for (const cGeometriaSup& g : p.fondazioni) Controlla(g.carichi, p.condizioni.Count());
    if (p.datiProgetto.nFondazioni != static_cast<int32_t>(p.fondazioni.size())) fuzz::Violato("fondazioni contate male");
    return 0;
}
