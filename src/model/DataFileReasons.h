#pragma once
// Why the reader refuses a data file. Every refusal shows the heading "File
// dati non valido!!" and, on the lines after it, the reason: the record as
// the user knows it, the field, the value as written and what the reader
// takes. The codes, the ranged numbers and the embankment section word
// their own reasons (model/OptionCodes.h, model/RangedFields.h); here are
// the counts the file stores, the foundation mode, and the sections that
// cannot be read at all (a file cut short, a list longer than the bytes
// left), named as the reader meets them. A name stored in the file is
// quoted on one line (core/Cp1252.h TestoSuUnaRiga). Here too are the
// messages of a file the reader opens, kept until it is taken.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/BinaryIO.h"
#include "model/OptionCodes.h"
#include "model/RangedFields.h"

// A message of the reader for a file it opens: the conversion of an older
// file (a design code reset, a value to check), results that are not read.
// The reader keeps them while it reads and shows them, in the order it met
// them, only once the whole file has been read and taken, so that a file it
// refuses shows its refusal alone.
struct AvvisoLettura {
    std::string testo;
    int flags = 0;  // the message box's (core/Sinks.h)
};
using AvvisiLettura = std::vector<AvvisoLettura>;
// Shows the messages kept, in order.
void MostraAvvisi(const AvvisiLettura& avvisi);

// The heading of every refusal.
inline constexpr const char* TitoloFileNonValido = "File dati non valido!!";

// The message of a refusal: the heading, then `motivo` on the next line.
std::string RifiutoFile(const std::string& motivo);

// The words of a count outside what the reader takes: "<record>: <campo> =
// <n> fuori dai limiti ammessi [0..<massimo>], quanti ne può contenere il
// resto del file."
std::string MessaggioConteggio(const std::string& record, const std::string& campo, int64_t n, int64_t massimo);

// The words of an item's number stored in the file (from 0) that names none
// of the `n` items of its list, written as the user numbers them (from 1):
// "<record>: <campo> = <indice + 1> fuori dai limiti ammessi [1..<n>].", or
// with no items "<record>: <campo> = <indice + 1>, che il file non contiene."
std::string MessaggioNumeroFuori(const std::string& record, const std::string& campo, int32_t indice, int64_t n);

// The count `n` stored in the file, when it is not negative and the bytes
// left in `r` hold n items of at least `minimo` bytes each; otherwise the
// file is refused (CodiceNonValido) with MessaggioConteggio.
int32_t ConteggioAmmesso(int32_t n, const BinaryReader& r, size_t minimo, const char* record, const char* campo);

// A code the reader takes and the name its window shows for it.
struct CodiceAmmesso {
    int32_t codice;
    std::string nome;
};

// The words of a code that none of the `ammessi` is: "<record>: <campo> =
// <valore> fuori dai codici ammessi [<codice> "<nome>", ...]."
std::string MessaggioCodiceFuori(const std::string& record, const std::string& campo, int64_t valore,
                                 const std::vector<CodiceAmmesso>& ammessi);

// The foundation mode of the general record: one of the three of the
// "Tipologia" window, else the file is refused (CodiceNonValido):
// "Tipologia: Tipo Fondazione = <n> fuori dai codici ammessi [0
// "Superficiale", 1 "Profonda", 2 "Rilevato"]."
void VerificaModoFondazione(int32_t modo);

// The refusal of a section the reader could not read: a ReadError gives
// "<sezione>: <its reason>.", memory that could not be had "<sezione>:
// memoria insufficiente per leggere questi dati."; a refusal that has its
// words already, and any other exception, goes on as it is. Called only
// from a handler, with the exception it caught.
[[noreturn]] void RifiutaSezione(const NomeRecord& sezione, const std::exception& e);

// Reads one section of a data file with `leggi`; what its reader cannot
// read refuses the file naming the section (RifiutaSezione).
template <class F>
void LeggiSezione(const NomeRecord& sezione, F&& leggi) {
    try {
        leggi();
    } catch (const CodiceNonValido&) {
        throw;
    } catch (const std::exception& e) {
        RifiutaSezione(sezione, e);
    }
}
