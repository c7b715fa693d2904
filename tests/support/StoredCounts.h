#pragma once
// The counts a saved project stores, for the sweeps that set each of them to
// the ends of an int32 in a data file's bytes: the counts of the general
// record, the int32 numbers the reader ranges, and the counts inside the
// records and the results; and the projects of every foundation mode they
// are swept on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Progetto;

// A count of the data file: an int32 of the project (written as it is, so a
// marker put there is found in the bytes) and how many bytes after it the
// count itself lies (0: the number is the count).
struct ConteggioSalvato {
    std::string nome;
    int32_t* campo;
    size_t scarto = 0;
    // The value written there as the project holds it, when it is known:
    // the offset is checked against it.
    const int32_t* scritto = nullptr;
    // Saved in every foundation mode.
    bool sempre = false;
};

// The counts of the general record (found from its carried foundation kind,
// which files of the current form never read).
std::vector<ConteggioSalvato> ConteggiGenerali(Progetto& p);
// The counts inside the records and the results of p: the int32 numbers the
// reader ranges (interval, grid and strip counts, "una sezione ogni", the
// steps of the stress tables, the pile's bar counts), the element count of
// the pile options, the old captions' count, the rows of the report's
// stress tables, the terms of the combinations, and ConteggiRisultati.
std::vector<ConteggioSalvato> ConteggiRecord(Progetto& p);
// The counts inside the results: the strata crossed at a settlement
// vertical and the first of them, and the counts of a pile's record.
std::vector<ConteggioSalvato> ConteggiRisultati(Progetto& p);

// The data file of p with the count set to `valore`; empty when its record
// is not saved in p's foundation mode (the test fails when the count is
// always saved, when its marker is in the file more than once, or when the
// bytes there are not the count's).
std::vector<uint8_t> DatiConConteggio(Progetto& p, const ConteggioSalvato& c, int32_t valore);

// The projects the counts are swept on, each with results and, for the
// shallow ones, every chapter of the report on: three footings, footings
// with a settlement method per stratum and several verticals, the
// embankment, a pile in two directions, two piles.
struct ProgettoConteggi {
    const char* nome;
    std::function<std::unique_ptr<Progetto>()> crea;
};
const std::vector<ProgettoConteggi>& ProgettiConteggi();

// Every chapter of the shallow report, the six design charts, the four
// settlement parts and one row of each stress table around the first
// foundation.
void TuttiICapitoliSup(Progetto& p);
