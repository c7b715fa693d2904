#pragma once
// DATIPROGETTO: the general record of the open project (design code,
// foundation mode, counts, analysis flag and the flags other records consult).
#include <cstddef>
#include <cstdint>

#include "core/BinaryIO.h"
#include "model/DataHeader.h"

// Design codes.
enum Normativa : int32_t {
    NORMATIVA_TA = 0,       // allowable stresses (D.M. 1988 and 1996)
    NORMATIVA_SLU96 = 1,    // limit states (D.M. 1996)
    NORMATIVA_NTC08_A1 = 2, // NTC 2008 approach 1
    NORMATIVA_NTC08_A2 = 3, // NTC 2008 approach 2
    NORMATIVA_NTC18 = 4,    // NTC 2018
};

// Foundation modes.
enum ModoFondazione : int32_t {
    MODO_SUPERFICIALI = 0,
    MODO_PALO = 1,
    MODO_RILEVATO = 2,
};

inline constexpr int NumClassiCls = 17;

struct DATIPROGETTO {
    // Bytes of the file form; files dated up to 20180314 hold only the first 81.
    static constexpr size_t FileSize = 85;
    static constexpr size_t FileSizeVecchio = 81;
    // Files written after this date carry the reserved int32.
    static constexpr int32_t DataRiservato = 20180314;

    int32_t normativa = NORMATIVA_NTC18;
    int32_t tipoFondazioneVecchio = 0;  // files before 20080107 derive the mode from it
    int32_t nFondazioni = 1;            // shallow foundations (the embankment counts 1)
    int32_t nPali = 1;
    int32_t nCombinazioniCalcolo = 0;
    int32_t falda = 0;                  // 1: the project has a water table
    int32_t nTerreniVecchio = 0;        // counts of the lists of files before format 12
    int32_t nStratiVecchio = 0;
    int32_t nSptVecchio = 0;
    int32_t nCptVecchio = 0;
    int32_t tipoDatiCpt = 0;            // 0 "Istogramma", 1 "continua"
    uint8_t analisiEseguita = 0;        // 1: the project holds results
    int32_t nCarichiVecchio = 0;        // 120-byte load records of old files
    int32_t nCondizioniVecchio = 0;     // 72-byte condition records of old files
    int32_t nErrori = 0;
    int32_t modoFondazione = MODO_SUPERFICIALI;
    int32_t modoVecchio = 0;            // carried from files before 20080107
    int32_t nCombinazioniBase = 0;
    int32_t tipoMaterialePalo = 0;      // 0 "C.A.", 1 "Acciaio", 2 "Generico"
    int32_t classeCls = 0;              // index of the concrete class (0..16)
    int32_t condizioniComeCombinazioni = 0;
    int32_t riservato = 0;

    // The defaults of a new project (design code 4, one foundation, one pile,
    // everything else 0; foundation mode 0).
    void Init();

    // Always the 85 bytes.
    void Write(BinaryWriter& w) const;
    // The first 81 bytes, then the reserved int32 only when the file's build
    // date is later than 20180314 (else it is 0).
    void Read(BinaryReader& r, int32_t dataFile = GetDataVersioneFile());

    // The design code, the default (NTC 2018) when the stored value is not one
    // of the five codes.
    int32_t NormativaValida() const;
    // The concrete class, 0 when the stored index is outside 0..16.
    int32_t ClasseClsValida() const;

    bool operator==(const DATIPROGETTO&) const = default;
};

// The foundation mode of a file written before 20080107, from its old
// foundation kind: 0 or 2 give mode 0, any other value mode 1.
int32_t ModoDaTipoFondazioneVecchio(int32_t tipo);
