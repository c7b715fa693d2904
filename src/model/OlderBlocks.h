#pragma once
// The records of data files written by earlier versions, each read in its
// older size and layout and converted field by field into the current record.
// Offsets are those of the records in memory (the form the older versions
// stored); a field the older record lacks keeps the value of the record
// passed in, normally the default of a new project.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/BinaryIO.h"
#include "model/Project.h"

// The bytes of one older record, read whole; fields are taken at their
// offsets, zero past the bytes read.
class RecordVecchio {
public:
    RecordVecchio(BinaryReader& r, size_t letti, size_t dimensione = 0);

    size_t Size() const { return b_.size(); }
    int32_t I32(size_t off) const;
    double D(size_t off) const;
    uint8_t B(size_t off) const { return b_.at(off); }
    // The text at `off`, up to its NUL, at most `max` bytes.
    std::string_view Testo(size_t off, size_t max) const;
    // Copies n bytes from `off` into dst at `dstOff`.
    void Copia(std::vector<uint8_t>& dst, size_t dstOff, size_t off, size_t n) const;

private:
    std::vector<uint8_t> b_;
};

// The three Bustamante-Doix values that format-9 strata kept.
using ValoriBD = std::array<double, 3>;

// Old general record (formats 9 and 10): 80 bytes less 4 before 20080107,
// less 8 in format 9, less 8 before 20090824.
void LeggiDatiProgettoVecchio(BinaryReader& r, DATIPROGETTO& dp, int formato, int32_t data);

// Format 10: 872 bytes as they are; format 9: 360 bytes (232 up to 20080228)
// moved into the soil `modello`.
TERRENOBASE LeggiTerrenoVecchio(BinaryReader& r, const TERRENOBASE& modello, int formato, int32_t data);
size_t DimensioneTerrenoVecchio(int formato, int32_t data);
// Soils of format-12 files before 20180315: the base-plus-gradient pairs of
// the Bustamante-Doix values folded into the base values.
void CompattaGradientiTerreno(TERRENOBASE& t);
// Soils before 20201217: the values of the Bustamante-Doix tool from the
// soil's own, no injection kind or soil kind chosen.
void CompletaTerrenoBD(TERRENOBASE& t);

// The 184-byte stratum of formats 9 and 10; in format 9 its Bustamante-Doix
// values go to `bd`.
STRATO LeggiStratoVecchio(BinaryReader& r, int formato, ValoriBD& bd);
// The 264-byte stratum of format-12 files before 20180326.
STRATO LeggiStrato264(BinaryReader& r);

// Conditions: the 72-byte record of formats 9 and 10 and the 112-byte record
// (psi at 72) of files before 20190606.
CONDIZIONE LeggiCondizione72(BinaryReader& r);
CONDIZIONE LeggiCondizione112(BinaryReader& r);

// A format-10 combination: term count, seismic, type, favourable flag, base
// index, two int32, the condition indexes and the coefficients.
COMBINAZIONE LeggiCombinazioneVecchia(BinaryReader& r);
// Skips a format-9 combination.
void SaltaCombinazioneVecchia(BinaryReader& r);

// A COEFFPARZIALI of 168 bytes: the first 21 doubles.
void LeggiCoeffParziali168(BinaryReader& r, COEFFPARZIALI& c);

// Captions of files before 20150228: n records with no list count.
void LeggiDidascalieVecchie(BinaryReader& r, Lista<DIDASCALIA>& didascalie, int32_t n);

// The 152-byte foundation of format 9 (no loads, no elements).
cGeometriaSup LeggiFondazioneVecchia(BinaryReader& r);
// A 120-byte load; `fondazione` receives the index of its foundation.
cCarico LeggiCaricoVecchio(BinaryReader& r, int32_t& fondazione);
// Shallow options of formats 9 and 10.
void LeggiOpzPortanzaVecchia(BinaryReader& r, OPZPORTANZA& o, int32_t data);
void LeggiOpzCedimentiVecchia(BinaryReader& r, OPZCEDIMENTI& o, int formato);
void LeggiOpzTensioniVecchia(BinaryReader& r, OPZTENSIONI& o);

// The 184-byte pile of formats 9 and 10 into `palo`.
void LeggiPaloVecchio(BinaryReader& r, cGeometriaPalo& palo);
// Pile-diagram options: 60 bytes in format 9, 104 in format 10.
void LeggiOpzDiagrammiPaloVecchia(BinaryReader& r, OPZDIAGRAMMIPALO& o, int formato);
// The first `letti` bytes of a raw block whose missing tail keeps its values.
template <class T>
void LeggiInizio(BinaryReader& r, T& blocco, size_t letti);
// The 144-byte material of files before 20180315 (`indice` 0 first, 1 second).
void LeggiMaterialeVecchio(BinaryReader& r, MATERIALE& m, int indice);
// Steel tables before 20221213: three tables of 40-byte rows, the second
// one giving both current tables.
void LeggiAcciaiVecchi(BinaryReader& r, TabelleAcciai& acciai, int32_t data);

// Format 9 with the Bustamante-Doix pile method: the values of each stratum
// move to its soil; a stratum whose soil already took other values gets a
// copy of the soil.
void SpostaValoriBDNeiTerreni(Lista<TERRENOBASE>& terreni, Lista<STRATO>& strati, const std::vector<ValoriBD>& bd);

// ---- template definitions ----

template <class T>
void LeggiInizio(BinaryReader& r, T& blocco, size_t letti) {
    BinaryWriter w;
    blocco.Write(w);
    std::vector<uint8_t> immagine = w.Take();
    if (letti > immagine.size()) throw ReadError("blocco non valido");
    r.ReadBytes(immagine.data(), letti);
    BinaryReader ri(immagine);
    blocco.Read(ri);
}
