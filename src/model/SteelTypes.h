#pragma once
// The steel grades: two tables of 17 rows, stored one after the other as
// their raw 64-byte rows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/BinaryIO.h"
#include "core/FixedText.h"
#include "model/ValueRange.h"

// What the steel-row window lets the user enter.
namespace limiti_acciaio {
inline constexpr Intervallo Tensione{0, 100000};  // kg/cm2
inline constexpr CampoLimitato Ammissibile{"Tens. ammissibile", PRESS1, Tensione};
inline constexpr CampoLimitato Snervamento{"Tens. caratteristica di snervamento", PRESS1, Tensione};
inline constexpr CampoLimitato Rottura{"Tens. caratteristica di rottura", PRESS1, Tensione};
inline constexpr CampoLimitato Media{"Tensione media", PRESS1, Tensione};
}  // namespace limiti_acciaio

struct TIPOMETALLO {
    static constexpr size_t FileSize = 64;

    FixedText<16> nome;
    double resistenza1 = 0;   // allowable stress
    double resistenza2 = 0;   // yield strength fyk
    double resistenza3 = 0;   // ultimate strength
    std::array<uint8_t, 24> riservato{};  // the mean stress (existing piles), then carried bytes

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const TIPOMETALLO&) const = default;
};

// The mean stress of a steel row, for existing piles: the first double of
// its reserved bytes.
double TensioneMedia(const TIPOMETALLO& t);
void SetTensioneMedia(TIPOMETALLO& t, double v);

inline constexpr int NumTipiAcciaio = 17;
inline constexpr int AcciaioB450C = 11;
inline constexpr int AcciaioFeB44K = 5;

struct TabelleAcciai {
    static constexpr size_t FileSize = 2 * NumTipiAcciaio * TIPOMETALLO::FileSize;

    // Zero until InitAcciai (the new-project reset) fills both tables.
    std::array<std::array<TIPOMETALLO, NumTipiAcciaio>, 2> tabelle{};

    // Writes name (at most 15 characters) and strengths into row `riga` of
    // both tables; nothing for a row out of range.
    void SetAcciaio(int riga, std::string_view nome, double r1, double r2, double r3);
    // The 17 rows of the program, the same in both tables.
    void InitAcciai();

    // Row `riga` of table `tabella`; the row `rigaDefault` when `riga` is out
    // of range (a stored index from a damaged or foreign file).
    const TIPOMETALLO& Acciaio(int tabella, int riga, int rigaDefault = AcciaioB450C) const;

    void Write(BinaryWriter& w) const;
    void Read(BinaryReader& r);

    bool operator==(const TabelleAcciai&) const = default;
};
