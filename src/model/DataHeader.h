#pragma once
// The header of the project data file: signature, build date of the program
// that wrote the file, format date of the pile results and a reserved int32.
// The header read last stays in force: the readers of several records choose
// the file form of their record by its build date (GetDataVersioneFile).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/BinaryIO.h"
#include "core/FixedText.h"

// Build date of this program (yyyymmdd); the writer stores it in every header.
inline constexpr int32_t DataVersioneProgramma = 20231005;
// Format date of the pile results written by this program.
inline constexpr int32_t DataFormatoRisultatiPali = 20081030;
// Signature of the data files written by this program.
inline constexpr std::string_view FirmaFileDati = "MM QUARN ZORQ 16.0";

struct TESTATA_DATI {
    static constexpr size_t FileSize = 32;

    FixedText<20> firma;              // signature, NUL-padded
    int32_t dataVersione = 0;         // build date of the writer, yyyymmdd
    int32_t dataRisultatiPali = 0;    // format date of the pile results
    int32_t riservato = 0;

    // The state at program start: current signature, build date 20231005,
    // pile-results date 20071214, reserved 0.
    TESTATA_DATI();

    // What the writer puts in front of a file: current signature, build date
    // and pile-results date; the reserved field as held.
    void PreparaScrittura();

    // The 32 bytes of the current form.
    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    // Reads the header of a file of format `formato` (see FormatoDaFirma),
    // whose older forms are shorter: 4 bytes less for a format below 12 (no
    // reserved field: it becomes 0) and 4 bytes less when the build date is
    // up to 20080114 (the reserved field of such a format-12 file is left as
    // it was). Files before 20080107 get the pile-results date 20061005.
    // Returns the number of bytes read (24, 28 or 32).
    size_t ReadVersione(BinaryReader& r, int formato);

    bool operator==(const TESTATA_DATI&) const = default;
};

// The format number of a signature: 9 for "MM QUARN ZORQ 9.10", 10 for
// "MM QUARN ZORQ 10.0", 12 for the 12.0, 14.0 and 16.0 signatures; -1 for any
// other text. The signature is the text up to its NUL within the 20 bytes.
int FormatoDaFirma(const FixedText<20>& firma);
// True for the signatures of the unreadable version 9.0 (first 8 characters
// "ZORQ 9.0").
bool FirmaVersione90(const FixedText<20>& firma);

// Process-wide state of the data file: the header in force and the format
// number of the file being read (-1 before any header check).
TESTATA_DATI& TestataDati();
int& FormatoFileDati();
// The build date of the header in force: the date of the file last read, or
// 20231005 after a save or before any file was read.
int32_t GetDataVersioneFile();
