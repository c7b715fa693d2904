#pragma once
// The error list of the analysis: coded errors and warnings raised by the
// checks of a project, each shown as one line of text built from a table of
// 100 message templates (codes 1100 to 1199). The list is saved at the end of
// the data file with the results, as raw 28-byte records.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/BinaryIO.h"
#include "core/Lista.h"

// Codes recorded by the program's own checks (1100 + index of the template).
enum CodiceErrore : int32_t {
    ERR_PRIMO_CODICE = 1100,
    ERR_SEZIONE_PALO = 1158,         // section capacity exceeded
    ERR_TAGLIO_PALO = 1159,          // shear
    ERR_CERNIERA_PLASTICA = 1184,    // plastic hinge
    ERR_TENSIONE_MEDIA_NTC18 = 1185, // mean normal stress
    ERR_MRD_ELASTICO = 1189,         // Mrd in the elastic range
    ERR_VRCD_SIGMACP = 1194,         // VRcd with sigma_cp above fcd
    ERR_ULTIMO_CODICE = 1199,
};

// Kind of the entries recorded by the program's checks; kinds 2 and 3 are
// drawn in red.
inline constexpr int32_t TIPO_ERRORE_VERIFICA = 1;
inline constexpr int32_t NESSUN_ARGOMENTO = -1;
inline constexpr int NumMessaggiErrore = 100;
// Longest text of one formatted entry, including the terminator.
inline constexpr size_t MaxTestoErrore = 512;

// Colours of the error lines (0x00BBGGRR).
inline constexpr int32_t COLORE_ERRORE_NERO = 0;
inline constexpr int32_t COLORE_ERRORE_ROSSO = 255;

struct ERRORE_ANALISI {
    static constexpr size_t FileSize = 28;

    int32_t codice = 0;
    int32_t tipo = 0;
    uint32_t oggetto = 0;  // identity of the raiser, compared only; 0 for our checks
    int32_t arg1 = NESSUN_ARGOMENTO;
    int32_t arg2 = NESSUN_ARGOMENTO;
    int32_t arg3 = NESSUN_ARGOMENTO;
    int32_t arg4 = NESSUN_ARGOMENTO;

    void ReadFile(BinaryReader& r);
    void WriteFile(BinaryWriter& w) const;

    bool operator==(const ERRORE_ANALISI&) const = default;
};

// The template of a code (UTF-8), empty for a code outside 1100..1199 or
// without text.
const std::string& MessaggioErrore(int32_t codice);

// Formats one entry: its template with the arguments it supplies (argument 4
// given: all four; else 3 given: three; else 2: two; else 1: one; else the
// template verbatim). Each %d takes the next supplied argument and stays empty
// when none is left; %% gives %. Codes outside 1100..1199 read "Errore
// sconosciuto". The text is cut to 511 bytes (never inside a character).
std::string FormatErrore(const ERRORE_ANALISI& e, int32_t& colore);

// The list of the entries, in order of addition, without duplicates.
class ElencoErrori {
public:
    int Count() const { return voci_.Count(); }
    const ERRORE_ANALISI* Get(int i) const { return voci_.Get(i); }

    // Appends the entry unless an identical one exists.
    void AddErrore(int32_t codice, int32_t tipo, uint32_t oggetto, int32_t a1 = NESSUN_ARGOMENTO,
                   int32_t a2 = NESSUN_ARGOMENTO, int32_t a3 = NESSUN_ARGOMENTO,
                   int32_t a4 = NESSUN_ARGOMENTO);
    // Removes every entry identical to the one given, then tells the observer
    // (not called when the list was already empty).
    void RemoveErrore(int32_t codice, int32_t tipo, uint32_t oggetto, int32_t a1 = NESSUN_ARGOMENTO,
                      int32_t a2 = NESSUN_ARGOMENTO, int32_t a3 = NESSUN_ARGOMENTO,
                      int32_t a4 = NESSUN_ARGOMENTO);
    void ClearErrori() { voci_.Clear(); }

    // Text and colour of entry i ("" and black outside the list).
    std::string FormatErrore(int i, int32_t& colore) const;

    // The file form: the records alone, count x 28 bytes; the count is kept
    // by the general record.
    void WriteFile(BinaryWriter& w) const;
    // Replaces the list with n records; a negative n or one the bytes left
    // cannot hold is a ReadError and leaves the list unchanged.
    void ReadFile(BinaryReader& r, int32_t n);

    // Called by RemoveErrore with the number of entries left: the error
    // window refreshes itself, or closes at 0.
    std::function<void(int)> osservatore;

    bool operator==(const ElencoErrori& o) const { return voci_ == o.voci_; }

private:
    Lista<ERRORE_ANALISI> voci_;
};

// The process-wide error list of the program.
ElencoErrori& ErroriAnalisi();

// Shorthands on the process-wide list.
void AddErrore(int32_t codice, int32_t tipo, uint32_t oggetto, int32_t a1 = NESSUN_ARGOMENTO,
               int32_t a2 = NESSUN_ARGOMENTO, int32_t a3 = NESSUN_ARGOMENTO, int32_t a4 = NESSUN_ARGOMENTO);
void RemoveErrore(int32_t codice, int32_t tipo, uint32_t oggetto, int32_t a1 = NESSUN_ARGOMENTO,
                  int32_t a2 = NESSUN_ARGOMENTO, int32_t a3 = NESSUN_ARGOMENTO, int32_t a4 = NESSUN_ARGOMENTO);
void ClearErrori();
int NumErrori();
