#pragma once
// The results a project holds after reading a data file with the analysis
// done: the shallow-foundation results per calculation combination and the
// chart grids (modes 0 and 2), the pile records and the pile-group envelope
// (mode 1), with what was allocated at reading time.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/PileEnvelope.h"
#include "model/ShallowResults.h"
#include "model/WorkPalo.h"

struct Progetto;

struct RisultatiAnalisi {
    std::vector<RISULTATI_SUP> sup;          // one per calculation combination
    GRIGLIE_ABACHI abachi;
    // One per pile. A computation running on a pile holds its own reference,
    // so discarding the results while it runs does not pull the pile away.
    std::vector<std::shared_ptr<cWorkPalo>> pali;
    BLOCCO_INVILUPPO inviluppo;

    // What was allocated at reading time.
    int32_t nSlot = 0;
    int32_t portanzaLetta = 0;
    int32_t cedimentiLetti = 0;
    int32_t metodoLetto = -1;
    int32_t nPaliLetti = 0;

    // Zero-filled result slots for n combinations, recording the options
    // they follow.
    void AllocaSup(int n, int portanza, int cedimenti, int metodo);
    // Frees everything and forgets what was allocated.
    void Clear();
};

// Discards the results of the project: nothing when the analysis-done byte is
// 0; otherwise the error list is cleared and, by foundation mode, the piles or
// the stress object, chart grids and result slots are freed, and the byte is
// cleared. A second call does nothing.
void AzzeraAnalisi(Progetto& p);
