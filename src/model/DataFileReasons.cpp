#include "model/DataFileReasons.h"

#include <new>
#include <stdexcept>

#include "model/GeneralRecord.h"

std::string RifiutoFile(const std::string& motivo) { return std::string(TitoloFileNonValido) + "\n" + motivo; }

std::string MessaggioConteggio(const std::string& record, const std::string& campo, int64_t n, int64_t massimo) {
    return record + ": " + ConteggioOltreIlFile(campo, n, massimo) + ".";
}

std::string MessaggioNumeroFuori(const std::string& record, const std::string& campo, int32_t indice, int64_t n) {
    const std::string testo = record + ": " + campo + " = " + std::to_string(int64_t{indice} + 1);
    if (n <= 0) return testo + ", che il file non contiene.";
    return testo + " fuori dai limiti ammessi [1.." + std::to_string(n) + "].";
}

int32_t ConteggioAmmesso(int32_t n, const BinaryReader& r, size_t minimo, const char* record, const char* campo) {
    const int32_t massimo = r.Capienza(minimo);
    if (n < 0 || n > massimo) throw CodiceNonValido(RifiutoFile(MessaggioConteggio(record, campo, n, massimo)));
    return n;
}

void VerificaModoFondazione(int32_t modo) {
    if (modo >= MODO_SUPERFICIALI && modo <= MODO_RILEVATO) return;
    throw CodiceNonValido(RifiutoFile("Tipologia: Tipo Fondazione = " + std::to_string(modo) +
                                      " fuori dai codici ammessi [0 \"Superficiale\", 1 \"Profonda\", 2 "
                                      "\"Rilevato\"]."));
}

void RifiutaSezione(const NomeRecord& sezione, const std::exception& e) {
    if (dynamic_cast<const CodiceNonValido*>(&e)) throw;
    if (dynamic_cast<const ReadError*>(&e)) throw CodiceNonValido(RifiutoFile(sezione.Testo() + ": " + e.what() + "."));
    if (dynamic_cast<const std::bad_alloc*>(&e) || dynamic_cast<const std::length_error*>(&e))
        throw CodiceNonValido(RifiutoFile(sezione.Testo() + ": memoria insufficiente per leggere questi dati."));
    throw;
}
