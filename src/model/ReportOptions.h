#pragma once
// The report options saved with a project: cRelFond for shallow foundations
// and embankments, cRelPalo for piles. Both are written field by field; the
// lengths of their per-combination and per-foundation arrays come from the
// general record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/BinaryIO.h"
#include "core/FixedText.h"

struct DATIPROGETTO;

class cRelFond {
public:
    static constexpr int NumFlag = 30;
    static constexpr int NumTesti = 5;
    static constexpr int NumTabelle = 5;
    // Flags of the stress tables: table k is shown when flag FlagTabella(k) is
    // set and holds flag FlagTabella(k) + 1 rows.
    static constexpr int FlagTabella(int k) { return 16 + 2 * k; }
    // Doubles per row of the X-X, Y-Y, vertical, X-Z and Y-Z tables.
    static constexpr std::array<int, NumTabelle> ColonneTabella{6, 6, 5, 7, 7};

    std::array<int32_t, NumFlag> flag{};
    std::array<FixedText<255>, NumTesti> testi{};   // 0: report file name
    std::optional<std::vector<int32_t>> combinazioni;  // "Elenco combinazioni"
    std::optional<std::vector<int32_t>> fondazioni;    // "Elenco fondazioni"
    std::optional<std::array<int32_t, 4>> opzioniCedimenti;
    std::optional<std::array<int32_t, 6>> opzioniAbachi;
    // The rows of the five stress tables (ColonneTabella doubles each).
    std::array<std::vector<std::vector<double>>, NumTabelle> tabelle{};

    // Defaults: chapter flags, file name "relfondazione", no arrays.
    cRelFond();

    // Drops the arrays and the stress tables; the row counts become 0.
    void Clear();
    // Gives the settlement options (four 1s) and the chart options (six 0s)
    // when they are missing.
    void InitOpzRelazione();

    int32_t RigheTabella(int k) const { return flag[static_cast<size_t>(FlagTabella(k) + 1)]; }

    // The file form: the 30 flags, the five texts, the combination array (a
    // flag, then one int32 per calculation combination), the foundation array
    // (a flag, then one int32 per foundation), the four settlement and six
    // chart options, then the rows of the five tables. Arrays shorter than
    // the project's counts are written padded with 0; a missing options array
    // is written with its defaults.
    void Write(BinaryWriter& w, const DATIPROGETTO& progetto) const;
    // Replaces the record with the one read; on a ReadError it is unchanged.
    void Read(BinaryReader& r, const DATIPROGETTO& progetto);

    bool operator==(const cRelFond&) const = default;
};

class cRelPalo {
public:
    static constexpr int NumFlag = 23;
    static constexpr int NumTesti = 5;
    static constexpr int NumOpzioniRisultati = 12;

    std::array<int32_t, NumFlag> flag{};
    std::array<FixedText<255>, NumTesti> testi{};    // 0: report file name
    // Three groups of four for "Sollecitazioni", "Spostamenti e pressioni"
    // and "Verifiche": sections (0 all, 1 one every n), n, two flags.
    std::array<int32_t, NumOpzioniRisultati> opzioniRisultati{};
    std::optional<std::vector<int32_t>> combinazioni;

    cRelPalo() { Init(); }
    // Defaults: flags 0..21 set, 22 clear, file name "relpalo.rtf", no
    // combination array.
    void Init();
    // Drops the per-combination array.
    void LiberaCombinazioni() { combinazioni.reset(); }

    void Write(BinaryWriter& w, const DATIPROGETTO& progetto) const;
    void Read(BinaryReader& r, const DATIPROGETTO& progetto);

    bool operator==(const cRelPalo&) const = default;
};
