#pragma once
// Why the reader refuses a data file. Every refusal shows the heading "File
// dati non valido!!" and, on the lines after it, the reason: the record as
// the user knows it, the field, the value as written and what the reader
// takes. The codes, the ranged numbers and the embankment section word
// their own reasons (model/OptionCodes.h, model/RangedFields.h); here are
// the counts the file stores, the foundation mode, and the sections that
// cannot be read at all (a file cut short, a list longer than the bytes
// left), named as the reader meets them.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "core/BinaryIO.h"
#include "model/OptionCodes.h"
#include "model/RangedFields.h"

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
