/*
 * Reads and writes the report options of shallow foundations (cRelFond) and of piles (cRelPalo) in
 * their field-by-field file form. The optional per-combination and per-foundation lists take their
 * lengths from the project's counts passed in by the caller. The stress tables take their row
 * counts from cRelFond's own flags. Both Read methods fill a temporary record and move it into
 * *this only at the end, so a throw part-way through leaves the record as it was.
 */
#include "model/ReportOptions.h"

#include <algorithm>

#include "model/GeneralRecord.h"

namespace {
// An int32 array of the file form: flag 1 and `n` values when it exists.
void ScriviArray(BinaryWriter& w, const std::optional<std::vector<int32_t>>& a, int32_t n) {
    // A present list always writes exactly n values. For example, a list {5, 6} with n = 4 writes
    // 1, 5, 6, 0, 0; values past n are dropped, and n ≤ 0 writes only the flag.
    w.WriteInt32(a ? 1 : 0);
    if (!a) return;
    for (int32_t i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        w.WriteInt32(k < a->size() ? (*a)[k] : 0);
    }
}

// `nome`: the list as the report window names it, with what it counts.
void LeggiArray(BinaryReader& r, std::optional<std::vector<int32_t>>& a, int32_t n, const char* nome) {
    a.reset();
    // Any flag other than 1 means no list.
    if (r.ReadInt32() != 1) return;
    // The count check gets n, 4 bytes per value and the list's name before any vector is sized
    // from n.
    r.CheckCount(n, 4, nome);
    std::vector<int32_t> v(static_cast<size_t>(n));
    for (int32_t& x : v) x = r.ReadInt32();
    a = std::move(v);
}
} // namespace

// ------------------------------------------------------------------ cRelFond

cRelFond::cRelFond() {
    flag.fill(1);
    // Flags 14..25 start at 0, so the row counts 17, 19, 21, 23 and 25 agree with the empty
    // tables.
    for (int k = 14; k <= 25; ++k) flag[static_cast<size_t>(k)] = 0;
    flag[29] = 0;
    testi[0].Set("relfondazione");
}

void cRelFond::Clear() {
    combinazioni.reset();
    fondazioni.reset();
    opzioniCedimenti.reset();
    opzioniAbachi.reset();
    for (int k = 0; k < NumTabelle; ++k) {
        tabelle[static_cast<size_t>(k)].clear();
        // Only the row count of each table is zeroed; its show flag keeps its value.
        flag[static_cast<size_t>(FlagTabella(k) + 1)] = 0;
    }
}

void cRelFond::InitOpzRelazione() {
    if (!opzioniCedimenti) opzioniCedimenti = std::array<int32_t, 4>{1, 1, 1, 1};
    if (!opzioniAbachi) opzioniAbachi = std::array<int32_t, 6>{0, 0, 0, 0, 0, 0};
}

std::vector<double> cRelFond::NuovaRiga(int k) {
    std::vector<double> riga(static_cast<size_t>(ColonneTabella[static_cast<size_t>(k)]), 0.0);
    // Column 0 is the combination. For example, table 2 gives {1, 0, 0, 0, 0}. k is used as an
    // index with no range check.
    riga[0] = 1;
    return riga;
}

int32_t cRelFond::partiCedimenti(int k) const {
    if (k < 0 || k >= 4) return 0;
    return opzioniCedimenti ? (*opzioniCedimenti)[static_cast<size_t>(k)] : 1;
}

int32_t cRelFond::abachiStampa(int k) const {
    if (k < 0 || k >= 6 || !opzioniAbachi) return 0;
    return (*opzioniAbachi)[static_cast<size_t>(k)];
}

void cRelFond::Write(BinaryWriter& w, const DATIPROGETTO& progetto) const {
    // A row count never goes out negative: the rows that follow must match it.
    std::array<int32_t, NumFlag> f = flag;
    // Only a negative count changes, to 0: -3 is written as 0.
    for (int k = 0; k < NumTabelle; ++k) f[static_cast<size_t>(FlagTabella(k) + 1)] = std::max(RigheTabella(k), 0);
    for (int32_t v : f) w.WriteInt32(v);
    for (const auto& t : testi) t.Write(w);
    ScriviArray(w, combinazioni, progetto.nCombinazioniCalcolo);
    ScriviArray(w, fondazioni, progetto.nFondazioni);
    const std::array<int32_t, 4> ced = opzioniCedimenti.value_or(std::array<int32_t, 4>{1, 1, 1, 1});
    const std::array<int32_t, 6> aba = opzioniAbachi.value_or(std::array<int32_t, 6>{});
    for (int32_t v : ced) w.WriteInt32(v);
    for (int32_t v : aba) w.WriteInt32(v);
    for (int k = 0; k < NumTabelle; ++k) {
        const auto& tab = tabelle[static_cast<size_t>(k)];
        const int32_t righe = std::max(RigheTabella(k), 0);
        const size_t colonne = static_cast<size_t>(ColonneTabella[static_cast<size_t>(k)]);
        for (int32_t i = 0; i < righe; ++i)
            for (size_t j = 0; j < colonne; ++j) {
                // Cells missing from a short row, or rows past the stored ones, go out as 0;
                // stored rows beyond the count are not written.
                const bool c = static_cast<size_t>(i) < tab.size() && j < tab[static_cast<size_t>(i)].size();
                w.WriteDouble(c ? tab[static_cast<size_t>(i)][j] : 0.0);
            }
    }
}

void cRelFond::Read(BinaryReader& r, const DATIPROGETTO& progetto) {
    cRelFond t;
    t.Clear();
    for (int32_t& v : t.flag) v = r.ReadInt32();
    for (auto& s : t.testi) s.Read(r);
    LeggiArray(r, t.combinazioni, progetto.nCombinazioniCalcolo, "Elenco combinazioni, numero di combinazioni");
    LeggiArray(r, t.fondazioni, progetto.nFondazioni, "Elenco fondazioni, numero di fondazioni");
    // After a Read both option arrays are always present.
    t.opzioniCedimenti.emplace();
    for (int32_t& v : *t.opzioniCedimenti) v = r.ReadInt32();
    t.opzioniAbachi.emplace();
    for (int32_t& v : *t.opzioniAbachi) v = r.ReadInt32();
    for (int k = 0; k < NumTabelle; ++k) {
        // The row counts come from the flags just read. For example, table 3 with 4 rows takes 4 ×
        // 7 = 28 doubles.
        const int32_t righe = t.RigheTabella(k);
        const size_t colonne = static_cast<size_t>(ColonneTabella[static_cast<size_t>(k)]);
        r.CheckCount(righe, colonne * 8,
                     std::string("tensioni ") + limiti_relazione::NomiTabelle[k] + ", numero di righe");
        auto& tab = t.tabelle[static_cast<size_t>(k)];
        tab.assign(static_cast<size_t>(righe), std::vector<double>(colonne));
        for (auto& riga : tab)
            for (double& v : riga) v = r.ReadDouble();
    }
    *this = std::move(t);
}

// ------------------------------------------------------------------ cRelPalo

void cRelPalo::Init() {
    flag.fill(1);
    flag[22] = 0;
    // Every text is emptied before the file name is set.
    for (auto& t : testi) t.Set("");
    testi[0].Set("relpalo.rtf");
    opzioniRisultati.fill(0);
    combinazioni.reset();
}

void cRelPalo::Write(BinaryWriter& w, const DATIPROGETTO& progetto) const {
    for (int32_t v : flag) w.WriteInt32(v);
    for (const auto& t : testi) t.Write(w);
    for (int32_t v : opzioniRisultati) w.WriteInt32(v);
    ScriviArray(w, combinazioni, progetto.nCombinazioniCalcolo);
}

void cRelPalo::Read(BinaryReader& r, const DATIPROGETTO& progetto) {
    cRelPalo t;
    // The fields are read in the order Write puts them out. The list is reset by LeggiArray, so
    // nothing from Init survives.
    for (int32_t& v : t.flag) v = r.ReadInt32();
    for (auto& s : t.testi) s.Read(r);
    for (int32_t& v : t.opzioniRisultati) v = r.ReadInt32();
    LeggiArray(r, t.combinazioni, progetto.nCombinazioniCalcolo, "Elenco combinazioni");
    *this = std::move(t);
}
