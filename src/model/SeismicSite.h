#pragma once
// cKorbata: the seismic site record exchanged with the seismic-parameter
// tool through the file Korbat.bin of the project folder: the site, its
// hazard-grid points and the parameters of four limit states.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/BinaryIO.h"
#include "core/FixedText.h"

struct DATISISMA;

struct StatoLimiteSisma {
    std::array<double, 5> valori{};   // values 2, 3, 4: ag (m/s2), F0, Tc*
    double Ag() const { return valori[2]; }
    double F0() const { return valori[3]; }
    double TcStar() const { return valori[4]; }
    bool operator==(const StatoLimiteSisma&) const = default;
};

class cKorbata {
public:
    static constexpr size_t FileSize = 416;
    static constexpr const char* NomeFile = "Korbat.bin";

    int32_t vitaNominale = 50;      // years
    int32_t classeUso = 1;          // 0..3 (I..IV)
    int32_t tipoOpera = 1;          // 0 provisional, 1 ordinary, 2 strategic
    int32_t vitaRiferimento = 50;   // years
    std::array<int32_t, 4> puntiReticolo{-1, -1, -1, -1};
    double latitudine = 0;
    double longitudine = 0;
    std::array<double, 2> riservato{};
    FixedText<64> comune;
    FixedText<64> regione;
    FixedText<64> provincia;
    std::array<StatoLimiteSisma, 4> statiLimite{};

    // 1 when no site was imported (latitude or longitude below 0.001).
    int IsEmpty() const;

    // The 416 bytes in the file order. Reading refuses a NaN or an infinite
    // number with a ReadError.
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const cKorbata&) const = default;
};

// Texts of the details window; empty for a value outside the table.
std::string TestoClasseUso(int32_t classe);
std::string TestoTipoOpera(int32_t tipo);

// Reads Korbat.bin of the folder into `k`: 1 read, 0 the file is missing (or
// is no regular file), -1 the file is shorter than the record or holds a
// number that is not finite (the record is unchanged).
int LeggiKorbat(const std::string& cartella, cKorbata& k);
// Writes Korbat.bin into the folder; false with the reason in `error`.
bool ScriviKorbat(const std::string& cartella, const cKorbata& k, std::string* error = nullptr);

// The import of the seismic options window: reads Korbat.bin of the folder
// into `k` and, when a site was imported, takes ag, F0 and Tc* of the third
// limit state into `sisma` (with ag/g and Ss). Messages: the missing file, a
// file shorter than the record, a file without a site, "File importato".
// A value the seismic window would refuse (limiti_sisma) is not taken:
// MsgKorbatFuoriLimiti with the field, the value and the range, `k` and
// `sisma` unchanged. 1 when the values were taken.
extern const char* const MsgKorbatFuoriLimiti;
int ImportaKorbat(const std::string& cartella, cKorbata& k, DATISISMA& sisma);

// The process-wide site record.
cKorbata& Korbata();
