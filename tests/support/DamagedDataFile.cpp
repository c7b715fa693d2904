/*
 * Builds a project data file in which one saved number holds a chosen value, even one the
 * program's save would refuse, and reads it back through the normal reader. Each entry point sets
 * the field to a marker, serializes the project, puts the field back, finds the marker's bytes,
 * and overwrites them with the wanted value's bytes. The first path goes through a project folder
 * on disk and ReadDati. The second stays in memory and handles 4-byte integer, 4-byte float and
 * 8-byte double fields. Both return the reader's result, or 0 and -1 respectively when the file
 * could not be prepared.
 */
#include "support/DamagedDataFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/DataFile.h"
#include "model/Project.h"
#include "model/RangedFields.h"
#include "model/StatusFile.h"
#include "support/FileContents.h"

namespace {
// Gives the double's bytes in host order, the same form std::search compares against the
// serialized data.
std::vector<uint8_t> Byte(double v) {
    std::vector<uint8_t> b(sizeof v);
    std::memcpy(b.data(), &v, sizeof v);
    return b;
}
}  // namespace

// Serializes the sections straight to the data file in the project's folder, so a value outside a
// field's range reaches the file as it is.
void ScriviDatiSenzaRilettura(Progetto& p, const StatusFile& sf) {
    WriteFileBytes(sf.GetPath(-1) + NomeFileDati, ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex));
}

// The project is written first so that its folder and status file exist for ReadDati. On failure
// it returns 0 with a test failure.
int LeggiConNumeroDanneggiato(Progetto& p, double& campo, double valore, const std::string& cartella,
                              Progetto& letto) {
    const std::string zrq = cartella + "/danneggiato.zrq";
    StatusFile sf;
    sf.SetPath(zrq);
    sf.CreateSubDir(-1);
    if (!sf.Write(zrq)) {
        ADD_FAILURE() << "project not written";
        return 0;
    }
    // A value no window would give and no record holds by chance. It may be
    // outside the field's range, which the program's save refuses: the
    // bytes are written as they are.
    constexpr double Marcatore = 7.123456789012345e-3;
    const double prima = campo;
    campo = Marcatore;
    ScriviDatiSenzaRilettura(p, sf);
    // The field is restored right after serializing, so p itself is left unchanged.
    campo = prima;
    const std::string dati = sf.GetPath(-1) + NomeFileDati;
    std::vector<uint8_t> b = ReadFileBytes(dati);
    const std::vector<uint8_t> m = Byte(Marcatore), v = Byte(valore);
    const auto at = std::search(b.begin(), b.end(), m.begin(), m.end());
    // The marker must occur exactly once. If it is missing, the field was not written as a plain
    // double. If it occurs twice, the overwrite could hit the wrong field.
    if (at == b.end() || std::search(at + 1, b.end(), m.begin(), m.end()) != b.end()) {
        ADD_FAILURE() << "the marker is not in the data file once";
        return 0;
    }
    // The value's bytes replace the marker in place with the same length, so no other offset in
    // the file moves.
    std::copy(v.begin(), v.end(), at);
    WriteFileBytes(dati, b);
    StatusFile corrente;
    int32_t vecchio = 0;
    return ReadDati(letto, corrente, zrq, vecchio);
}

// The in-memory variant picks the marker and byte width from the field's stored type. Its -1
// return when the marker is absent carries no failure, so a caller can skip fields that are not
// saved.
int LeggiDatiConNumeroDanneggiato(Progetto& p, const RiferimentoNumero& campo, double valore, Progetto& letto) {
    // Markers no window gives and no record holds by chance.
    constexpr double Marcatore = 7.123456789012345e-3;
    constexpr int32_t MarcatoreIntero = 0x5A3C96E1;
    constexpr float MarcatoreSingolo = 7.1234567e-3f;
    const bool intero = campo.Intero(), singolo = campo.Singolo();
    const double prima = campo.Leggi();
    campo.Scrivi(intero ? MarcatoreIntero : singolo ? MarcatoreSingolo : Marcatore);
    std::vector<uint8_t> b = ScriviSezioni(p, ErroriAnalisi(), DisplayUnitIndex);
    campo.Scrivi(prima);
    const size_t n = intero || singolo ? 4 : 8;
    std::vector<uint8_t> m(n), v(n);
    if (intero) {
        // The wanted value is converted to the field's type before its bytes are taken. For
        // example, 2.9 becomes 2 for an integer field.
        const int32_t vi = static_cast<int32_t>(valore);
        std::memcpy(m.data(), &MarcatoreIntero, 4);
        std::memcpy(v.data(), &vi, 4);
    } else if (singolo) {
        const float vf = static_cast<float>(valore);
        std::memcpy(m.data(), &MarcatoreSingolo, 4);
        std::memcpy(v.data(), &vf, 4);
    } else {
        std::memcpy(m.data(), &Marcatore, 8);
        std::memcpy(v.data(), &valore, 8);
    }
    const auto at = std::search(b.begin(), b.end(), m.begin(), m.end());
    if (at == b.end()) return -1;
    if (std::search(at + 1, b.end(), m.begin(), m.end()) != b.end()) {
        ADD_FAILURE() << "the marker is in the data file more than once";
        return -1;
    }
    std::copy(v.begin(), v.end(), at);
    // The patched bytes are read from memory with no file on disk.
    return LeggiDatiDaMemoria(letto, b.data(), b.size(), 0);
}
