/*
 * Serializes each steel row as its name, three doubles and 24 reserved bytes. The mean stress
 * lives in the first 8 reserved bytes and is read and written through BinaryReader and
 * BinaryWriter, so it has the same byte encoding as the other doubles. TabelleAcciai writes its
 * two tables one after the other, 2 × 17 × 64 = 2176 bytes. It also fills them with the program's
 * grades and looks rows up with a fallback.
 */
#include "model/SteelTypes.h"

#include <cstring>

void TIPOMETALLO::Write(BinaryWriter& w) const {
    nome.Write(w);
    w.WriteDouble(resistenza1);
    w.WriteDouble(resistenza2);
    w.WriteDouble(resistenza3);
    w.WriteBytes(riservato.data(), riservato.size());
}

void TIPOMETALLO::Read(BinaryReader& r) {
    // Checks for the full 64-byte row before any field is read.
    r.Require(FileSize);
    nome.Read(r);
    resistenza1 = r.ReadDouble();
    resistenza2 = r.ReadDouble();
    resistenza3 = r.ReadDouble();
    r.ReadBytes(riservato.data(), riservato.size());
}

double TensioneMedia(const TIPOMETALLO& t) {
    // Only the first 8 of the 24 reserved bytes are read, so the value round-trips through
    // SetTensioneMedia.
    BinaryReader r(t.riservato.data(), 8);
    return r.ReadDouble();
}

void SetTensioneMedia(TIPOMETALLO& t, double v) {
    BinaryWriter w;
    w.WriteDouble(v);
    // Only the 8 bytes of the double are copied; the other 16 reserved bytes keep what they held.
    const std::vector<uint8_t> b = w.Take();
    std::memcpy(t.riservato.data(), b.data(), 8);
}

void TabelleAcciai::SetAcciaio(int riga, std::string_view nome, double r1, double r2, double r3) {
    if (riga < 0 || riga >= NumTipiAcciaio) return;
    // The same row is set in both tables, so after InitAcciai they are identical.
    for (auto& t : tabelle) {
        TIPOMETALLO& m = t[static_cast<size_t>(riga)];
        m.nome.Set(nome);
        m.resistenza1 = r1;
        m.resistenza2 = r2;
        m.resistenza3 = r3;
    }
}

void TabelleAcciai::InitAcciai() {
    // The row order is fixed: AcciaioFeB44K (5) and AcciaioB450C (11) name rows 5 and 11 here.
    SetAcciaio(0, "FeB22K", 1200, 2200, 3400);
    SetAcciaio(1, "FeB32K", 1600, 3200, 5000);
    SetAcciaio(2, "FeB38K nc", 1900, 3800, 4500);
    SetAcciaio(3, "FeB38K", 2200, 3800, 4500);
    SetAcciaio(4, "FeB44K nc", 2200, 4400, 5500);
    SetAcciaio(5, "FeB44K", 2600, 4400, 5500);
    SetAcciaio(6, "Fe 360", 1600, 2400, 3600);
    SetAcciaio(7, "Fe 430", 1900, 2800, 4300);
    SetAcciaio(8, "Fe 510", 2400, 3600, 5100);
    SetAcciaio(9, "Precomp", 10000, 16000, 19000);
    SetAcciaio(10, "Altro", 2200, 4400, 5500);
    SetAcciaio(11, "B450C", 4588.65, 4588.65, 5608.35);
    SetAcciaio(12, "B450A", 4588.65, 4588.65, 5608.35);
    SetAcciaio(13, "S235", 2396.295, 2396.295, 3670.92);
    SetAcciaio(14, "S275", 2804.175, 2804.175, 4384.71);
    SetAcciaio(15, "S355", 3619.935, 3619.935, 5200.47);
    SetAcciaio(16, "S450", 4486.68, 4486.68, 5608.35);
}

const TIPOMETALLO& TabelleAcciai::Acciaio(int tabella, int riga, int rigaDefault) const {
    // Any `tabella` other than 1, for example 0, 2 or -1, selects table 0.
    const auto& t = tabelle[(tabella == 1) ? 1 : 0];
    // Example: `riga` 20 with `rigaDefault` 3 gives row 3; with `rigaDefault` -1 the second check
    // falls to row 11.
    if (riga < 0 || riga >= NumTipiAcciaio) riga = rigaDefault;
    if (riga < 0 || riga >= NumTipiAcciaio) riga = AcciaioB450C;
    return t[static_cast<size_t>(riga)];
}

void TabelleAcciai::Write(BinaryWriter& w) const {
    for (const auto& t : tabelle)
        for (const TIPOMETALLO& m : t) m.Write(w);
}

void TabelleAcciai::Read(BinaryReader& r) {
    // Checks for all 2176 bytes before reading the first row, so a short file changes no row.
    r.Require(FileSize);
    for (auto& t : tabelle)
        for (TIPOMETALLO& m : t) m.Read(r);
}
