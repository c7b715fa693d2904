/*
 * Writes and reads the data-file header and keeps the process-wide header and format number. The
 * constructor and PreparaScrittura stamp this program's signature and dates. Write and Read move
 * the full 32-byte form. ReadVersione reads the shorter forms, sized from the format that
 * FormatoDaFirma gives for the signature. TestataDati and FormatoFileDati are function-local
 * statics, built on first use.
 */
#include "model/DataHeader.h"

#include <array>
#include <cstring>

namespace {
// Pile-results date of the header at program start, before any file is read.
constexpr int32_t DataRisultatiPaliIniziale = 20071214;
constexpr int32_t DataRisultatiPaliVecchi = 20061005;
// Files written up to this date have no reserved field in their header.
constexpr int32_t DataTestataSenzaRiservato = 20080114;
// Files written before this date have the old pile-results format.
constexpr int32_t DataTipoFondazioneVecchio = 20080107;

// Pairs a signature with its format number; several signatures may share one format.
struct FirmaFormato {
    std::string_view firma;
    int formato;
};
constexpr std::array<FirmaFormato, 5> Firme{{
    {"MM QUARN ZORQ 9.10", 9},
    {"MM QUARN ZORQ 10.0", 10},
    {"MM QUARN ZORQ 12.0", 12},
    {"MM QUARN ZORQ 14.0", 12},
    {"MM QUARN ZORQ 16.0", 12},
}};
} // namespace

TESTATA_DATI::TESTATA_DATI() {
    firma.SetRaw(FirmaFileDati);
    dataVersione = DataVersioneProgramma;
    dataRisultatiPali = DataRisultatiPaliIniziale;
    riservato = 0;
}

void TESTATA_DATI::PreparaScrittura() {
    firma.SetRaw(FirmaFileDati);
    dataVersione = DataVersioneProgramma;
    dataRisultatiPali = DataFormatoRisultatiPali;
}

void TESTATA_DATI::Write(BinaryWriter& w) const {
    firma.Write(w);
    w.WriteInt32(dataVersione);
    w.WriteInt32(dataRisultatiPali);
    w.WriteInt32(riservato);
}

void TESTATA_DATI::Read(BinaryReader& r) {
    firma.Read(r);
    dataVersione = r.ReadInt32();
    dataRisultatiPali = r.ReadInt32();
    riservato = r.ReadInt32();
}

size_t TESTATA_DATI::ReadVersione(BinaryReader& r, int formato) {
    // Reads into a copy and assigns it only at the end, so a read that throws leaves the header in
    // force unchanged.
    TESTATA_DATI t = *this;
    t.firma.Read(r);
    t.dataVersione = r.ReadInt32();
    size_t size = 24;
    const bool senzaRiservato = formato < 12;
    const bool corta = t.dataVersione <= DataTestataSenzaRiservato;
    // Expected size of this header. Format 10 with an early build date gives 32 - 4 - 4 = 24
    // (signature and build date only). Format 12 with an early date gives 28, and format 12 with a
    // later date gives 32.
    const size_t attesa = FileSize - (senzaRiservato ? 4 : 0) - (corta ? 4 : 0);
    if (attesa >= 28) {
        t.dataRisultatiPali = r.ReadInt32();
        size += 4;
    }
    if (attesa == 32) {
        t.riservato = r.ReadInt32();
        size += 4;
    }
    if (senzaRiservato) t.riservato = 0;
    // When the short form holds no pile-results date and the build date is not older than the
    // cutoff, the date of the header in force stays.
    if (t.dataVersione < DataTipoFondazioneVecchio) t.dataRisultatiPali = DataRisultatiPaliVecchi;
    *this = t;
    return size;
}

int FormatoDaFirma(const FixedText<20>& firma) {
    const std::string_view testo = firma.Raw();
    for (const auto& f : Firme)
        if (testo == f.firma) return f.formato;
    return -1;
}

bool FirmaVersione90(const FixedText<20>& firma) {
    return firma.Raw().substr(0, 8) == "ZORQ 9.0";
}

TESTATA_DATI& TestataDati() {
    static TESTATA_DATI testata;
    return testata;
}

int& FormatoFileDati() {
    static int formato = -1;
    return formato;
}

int32_t GetDataVersioneFile() { return TestataDati().dataVersione; }
