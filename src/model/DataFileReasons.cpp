/*
 * Builds the refusal texts for invalid data files and raises them as CodiceNonValido, each
 * starting with TitoloFileNonValido and a newline. It covers counts that exceed the bytes left,
 * one-based indexes out of range, codes outside an allowed list, and failures within a named
 * section. MostraAvvisi shows collected warnings in their order.
 */
#include "model/DataFileReasons.h"

#include <new>
#include <stdexcept>

#include "core/Sinks.h"
#include "model/GeneralRecord.h"

void MostraAvvisi(const AvvisiLettura& avvisi) {
    for (const AvvisoLettura& a : avvisi) MessageBoxApp(a.testo, a.flags);
}

std::string RifiutoFile(const std::string& motivo) { return std::string(TitoloFileNonValido) + "\n" + motivo; }

std::string MessaggioConteggio(const std::string& record, const std::string& campo, int64_t n, int64_t massimo) {
    return record + ": " + ConteggioOltreIlFile(campo, n, massimo) + ".";
}

std::string MessaggioNumeroFuori(const std::string& record, const std::string& campo, int32_t indice, int64_t n) {
    const std::string testo = record + ": " + campo + " = " + std::to_string(int64_t{indice} + 1);
    // For example, index 4 with n = 3 gives "… = 5 fuori dai limiti ammessi [1..3]."; a
    // non-positive n says the file holds none.
    if (n <= 0) return testo + ", che il file non contiene.";
    return testo + " fuori dai limiti ammessi [1.." + std::to_string(n) + "].";
}

int32_t ConteggioAmmesso(int32_t n, const BinaryReader& r, size_t minimo, const char* record, const char* campo) {
    const int32_t massimo = r.Capienza(minimo);
    // Negative counts are refused as well as counts above r.Capienza(minimo).
    if (n < 0 || n > massimo) throw CodiceNonValido(RifiutoFile(MessaggioConteggio(record, campo, n, massimo)));
    return n;
}

std::string MessaggioCodiceFuori(const std::string& record, const std::string& campo, int64_t valore,
                                 const std::vector<CodiceAmmesso>& ammessi) {
    std::string codici;
    for (const CodiceAmmesso& c : ammessi)
        codici += (codici.empty() ? "" : ", ") + std::to_string(c.codice) + " \"" + c.nome + "\"";
    return record + ": " + campo + " = " + std::to_string(valore) + " fuori dai codici ammessi [" + codici + "].";
}

void VerificaModoFondazione(int32_t modo) {
    if (modo >= MODO_SUPERFICIALI && modo <= MODO_RILEVATO) return;
    throw CodiceNonValido(RifiutoFile(MessaggioCodiceFuori(
        "Tipologia", "Tipo Fondazione", modo,
        {{MODO_SUPERFICIALI, "Superficiale"}, {MODO_PALO, "Profonda"}, {MODO_RILEVATO, "Rilevato"}})));
}

// Uses bare throw, so it must be called inside a catch handler. Refusals pass unchanged, read
// errors get the section name, and allocation or length errors become a memory message; anything
// else is rethrown as is.
void RifiutaSezione(const NomeRecord& sezione, const std::exception& e) {
    if (dynamic_cast<const CodiceNonValido*>(&e)) throw;
    if (dynamic_cast<const ReadError*>(&e)) throw CodiceNonValido(RifiutoFile(sezione.Testo() + ": " + e.what() + "."));
    if (dynamic_cast<const std::bad_alloc*>(&e) || dynamic_cast<const std::length_error*>(&e))
        throw CodiceNonValido(RifiutoFile(sezione.Testo() + ": memoria insufficiente per leggere questi dati."));
    throw;
}
