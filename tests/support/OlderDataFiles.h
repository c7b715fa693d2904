/*
 * Builds data files byte by byte in the layouts of older format versions, for the tests of the
 * older readers. Small helpers put int32, doubles and fixed-width text at offsets or append them.
 * The record builders fill every slot with distinct doubles from Doppi, then overwrite the slots
 * the reader checks (counts, indices, flags and ranged numbers) with values it accepts.
 * FileVecchio's constructor gathers the sections for one format, `data` value and mode, and a test
 * may change them before Scrivi. Scrivi lays the sections out in that version's order and takes
 * the counts in the general record from the section lists.
 */
#pragma once
// Data files of older versions (formats 9, 10 and the format-12 files built
// before the current layout), written section by section in the layout those
// versions used, field by field, with distinct non-zero values so that a
// field read from a wrong offset shows. A slot that lands on a number a
// window edits with a range holds a value inside that range (ValoreEntro),
// as a file of that version holds: the reader refuses any other. Used by the
// tests of the older readers and by the fuzz seeds.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/BinaryIO.h"
#include "model/DataFileOlder.h"
#include "model/PileLimits.h"
#include "model/Project.h"
#include "model/RangedFields.h"
#include "support/RecordBytes.h"

namespace file_vecchi {

using Bytes = std::vector<uint8_t>;

// Both put helpers copy the value's bytes in host order at `off`. They never grow `b`, so the slot
// must already lie inside it.
inline void PutI32(Bytes& b, size_t off, int32_t v) { std::memcpy(b.data() + off, &v, 4); }
inline void PutD(Bytes& b, size_t off, double v) { std::memcpy(b.data() + off, &v, 8); }
// The whole field of `campo` bytes is zeroed, then the text is copied without a terminator, so a
// shorter text ends in zeros. The field must lie inside `b` and be able to hold the text.
inline void PutText(Bytes& b, size_t off, const std::string& s, size_t campo) {
    std::fill(b.begin() + static_cast<long>(off), b.begin() + static_cast<long>(off + campo), 0);
    std::memcpy(b.data() + off, s.data(), s.size());
}
inline void Append(Bytes& b, const Bytes& x) { b.insert(b.end(), x.begin(), x.end()); }
// The append helpers grow `b` by the value's size and write the value at the old end.
inline void AppendI32(Bytes& b, int32_t v) {
    const size_t n = b.size();
    b.resize(n + 4);
    PutI32(b, n, v);
}
inline void AppendD(Bytes& b, double v) {
    const size_t n = b.size();
    b.resize(n + 8);
    PutD(b, n, v);
}
// Keeps the first `n` bytes, with `n` at most b.size(). This cuts a full current record down to
// the shorter layout of an older version.
inline Bytes Take(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + static_cast<long>(n)); }

// A record of n bytes whose every 8-byte slot holds the double base + its
// offset: non-zero, distinct, and naming the offset it was written at.
inline Bytes Doppi(size_t n, double base) {
    // A tail shorter than 8 bytes keeps the filler byte. For example, Doppi(20, 1000) holds 1000
    // at offset 0, 1008 at offset 8, and filler in bytes 16 to 19.
    Bytes b(n, 0x5A);
    for (size_t off = 0; off + 8 <= n; off += 8) PutD(b, off, base + static_cast<double>(off));
    return b;
}

// The double of a factor slot at offset `off` of a record: base + off / 100,
// within the range a factor may hold (1 to 100) and naming its offset.
constexpr double ValoreFattore(double base, size_t off) { return base + static_cast<double>(off) / 100.0; }

// A record of factors of n bytes: every 8-byte slot holds ValoreFattore.
inline Bytes DoppiFattori(size_t n, double base) {
    Bytes b(n, 0x5A);
    // For example, base 12 at offset 96 gives 12.96. A record of 400 bytes reaches 12 + 392/100 =
    // 15.92, still inside the factor range.
    for (size_t off = 0; off + 8 <= n; off += 8) PutD(b, off, ValoreFattore(base, off));
    return b;
}

// The double of a slot at offset `off` of a record of base `base` that lands
// on a number with the range r: inside r, and naming the record and the
// offset (steps of 1/1024 of the range, at most 1000 wide).
inline double ValoreEntro(Intervallo r, double base, size_t off) {
    // The range width, capped at 1000, is split into 1024 steps. A very wide range still gets
    // small, readable values near its minimum.
    const double passo = std::min(r.massimo - r.minimo, 1000.0) / 1024.0;
    // `k` runs from 1 to 1024, so the value is never the minimum and never passes the maximum. For
    // example, range 0 to 10, base 1000 and offset 16 give k = (125 + 2) % 1024 + 1 = 128, so the
    // value is 128 * 10/1024 = 1.25.
    const size_t k = (static_cast<size_t>(base) / 8 + off / 8) % 1024 + 1;
    return r.minimo + passo * static_cast<double>(k);
}
inline void PutEntro(Bytes& b, size_t off, const CampoLimitato& c, double base) {
    PutD(b, off, ValoreEntro(c.limiti, base, off));
}

// The offsets of the current soil record that hold a ranged number, with
// the number's field, as the reader's table walks them.
inline std::vector<std::pair<size_t, const CampoLimitato*>> SlotLimitatiTerreno() {
    // A fresh project with one default soil is walked through every ranged number it has.
    Progetto p;
    p.terreni.Add(TERRENOBASE{});
    std::vector<std::pair<size_t, const CampoLimitato*>> v;
    const auto* inizio = reinterpret_cast<const uint8_t*>(&p.terreni[0]);
    PerNumeriLimitati(p, [&](NumeroLimitato& n) {
        const auto* a = static_cast<const uint8_t*>(n.valore.Indirizzo());
        // Only addresses inside that one soil record are kept, as offsets from its start. Ranged
        // numbers of other sections are dropped.
        if (a >= inizio && a < inizio + sizeof(TERRENOBASE))
            v.emplace_back(static_cast<size_t>(a - inizio), n.campo);
    });
    return v;
}

// Where the soil records of format 9 put the bytes of the current record:
// (current offset, old offset, bytes); the 360-byte record also the last two.
struct SpostamentoTerreno {
    size_t nuovo, vecchio, n;
};
// Only ranged offsets pass through this table, in TerrenoVecchio. An entry whose old place runs
// past the size of the smaller format-9 record is skipped there.
inline constexpr SpostamentoTerreno TerrenoFormato9[] = {{64, 64, 48},   {368, 112, 88}, {464, 200, 4},
                                                         {192, 208, 8},  {176, 216, 8},  {576, 224, 4},
                                                         {580, 228, 1},  {112, 232, 64}, {456, 296, 8}};

// The project is reset in shallow mode on the first call only. Every caller gets the same object,
// so a change made through it is seen by later callers.
inline Progetto& Nuovo() {
    static Progetto p;
    static bool fatto = false;
    if (!fatto) {
        ResetProgetto(p, MODO_SUPERFICIALI, 1);
        fatto = true;
    }
    return p;
}

// ---- the older sections ----

// The general record of formats 9 and 10: the 80-byte layout, of which the
// file holds 80 - q bytes.
struct Generale {
    int32_t normativa = 1, tipoVecchio = 0, nFondazioni = 1, nPali = 1, nCalcolo = 0, falda = 0;
    int32_t nTerreni = 0, nStrati = 0, nSpt = 0, nCpt = 0, tipoDatiCpt = 1;
    uint8_t analisi = 0;
    int32_t nCarichi = 0, nCondizioni = 0, nErrori = 0;
    uint8_t modo = 0, modoVecchio = 0;
    int32_t nBase = 0, tipoMateriale = 2, classeCls = 7, condComeComb = 1;

    // The full 80-byte layout is built first, then `q` bytes are dropped from the end. For
    // example, format 10 at the largest `data` values keeps all 80. The case with all three cuts
    // drops q = 4 + 8 + 8 = 20 bytes and keeps 60, which ends before `modo`.
    Bytes Vecchio(int formato, int32_t data) const {
        Bytes b(80, 0);
        const int32_t primi[] = {normativa, tipoVecchio, nFondazioni, nPali, nCalcolo, falda,
                                 nTerreni,  nStrati,     nSpt,        nCpt,  tipoDatiCpt};
        // The eleven int32 fill offsets 0 to 43. `analisi` is a single byte at 44, and bytes 45 to
        // 47 stay zero.
        for (size_t i = 0; i < 11; ++i) PutI32(b, 4 * i, primi[i]);
        b[44] = analisi;
        PutI32(b, 48, nCarichi);
        PutI32(b, 52, nCondizioni);
        PutI32(b, 56, nErrori);
        // Both mode fields are single bytes at 60 and 61, with 62 and 63 left zero.
        b[60] = modo;
        b[61] = modoVecchio;
        PutI32(b, 64, nBase);
        PutI32(b, 68, tipoMateriale);
        PutI32(b, 72, classeCls);
        PutI32(b, 76, condComeComb);
        size_t q = (data < 20080107 ? 4 : 0) + (formato < 10 ? 8 : 0) + (data < 20090824 ? 8 : 0);
        return Take(b, 80 - q);
    }
    // Format 12: 81 bytes, 85 after 20180314.
    Bytes Corrente(int32_t data) const {
        // Nothing is padded here: `analisi` stays one byte, and the fields after it are all int32.
        // That makes 11 * 4 + 1 + 9 * 4 = 81 bytes.
        Bytes b;
        for (int32_t v : {normativa, tipoVecchio, nFondazioni, nPali, nCalcolo, falda, nTerreni, nStrati, nSpt, nCpt,
                          tipoDatiCpt})
            AppendI32(b, v);
        b.push_back(analisi);
        // `modo` and `modoVecchio` are widened to int32 here, unlike the byte fields of the older
        // layout.
        for (int32_t v : {nCarichi, nCondizioni, nErrori, static_cast<int32_t>(modo),
                          static_cast<int32_t>(modoVecchio), nBase, tipoMateriale, classeCls, condComeComb})
            AppendI32(b, v);
        if (data > 20180314) AppendI32(b, 0);
        return b;
    }
};

// 872 bytes from format 10 on. Format 9 holds 360 or 232 depending on `data`.
inline size_t DimTerreno(int formato, int32_t data) { return formato >= 10 ? 872 : data > 20080228 ? 360 : 232; }

inline Bytes TerrenoVecchio(int formato, int32_t data, const std::string& nome, double base) {
    const auto limitati = SlotLimitatiTerreno();
    // From format 10 the record has the current layout, so the ranged offsets apply as they are.
    // The name goes first, and the ranged values are written after it.
    if (formato >= 10) {
        Bytes b = Doppi(872, base);
        PutText(b, 0, nome, 64);
        for (const auto& [off, campo] : limitati) PutEntro(b, off, *campo, base);
        return b;
    }
    // For format 9, each ranged slot is moved to its old place. The slot must lie wholly inside an
    // entry's `n` bytes, and that entry's old bytes must fit the record. For example, current
    // offset 376 falls in {368, 112, 88} and lands at 112 + 8 = 120.
    Bytes b = Doppi(DimTerreno(formato, data), base);
    for (const auto& [off, campo] : limitati)
        for (const SpostamentoTerreno& m : TerrenoFormato9)
            if (off >= m.nuovo && off + 8 <= m.nuovo + m.n && m.vecchio + m.n <= b.size())
                PutEntro(b, m.vecchio + (off - m.nuovo), *campo, base);
    // The name and the fixed int32 and byte fields are written last, so they stand even if a moved
    // ranged value reached them.
    PutText(b, 0, nome, 64);
    PutI32(b, 200, 41);
    PutI32(b, 224, 0x123456);  // colour
    b[228] = 3;                // fill
    return b;
}

// The 184-byte stratum of formats 9 and 10.
inline Bytes StratoVecchio(int32_t terreno, double base, const std::array<double, 3>& bd = {0.5, 0.25, 0.125}) {
    // The soil index is at 0, and the three ranged numbers at 8, 16 and 152 are put inside their
    // ranges.
    Bytes b = Doppi(184, base);
    PutI32(b, 0, terreno);
    PutEntro(b, 8, limiti_strato::CoeffSpinta, base);
    PutEntro(b, 16, limiti_strato::Winkler, base);
    PutEntro(b, 152, limiti_strato::Sbulbatura, base);
    PutI32(b, 136, 22);
    // The doubles at 160, 168 and 176 come from `bd`, so a test can choose them and check them
    // after reading.
    PutD(b, 160, bd[0]);
    PutD(b, 168, bd[1]);
    PutD(b, 176, bd[2]);
    return b;
}

inline Bytes Stratum264(int32_t terreno, double base) {
    // The 264-byte stratum is used for format-12 files whose `data` is below the threshold in the
    // constructor. Its ranged numbers sit at 8, 16 and from 232 to 256.
    Bytes b = Doppi(264, base);
    PutI32(b, 0, terreno);
    PutEntro(b, 8, limiti_strato::CoeffSpinta, base);
    PutEntro(b, 16, limiti_strato::Winkler, base);
    PutEntro(b, 232, limiti_strato::Sbulbatura, base);
    PutEntro(b, 240, limiti_strato::Kc, base);
    PutEntro(b, 248, limiti_strato::Adesione, base);
    PutEntro(b, 256, limiti_strato::TauLimite, base);
    // Offset 4 holds the upper half of the first filler double until it is zeroed here.
    PutI32(b, 4, 0);
    PutI32(b, 216, 17);  // blow count
    PutI32(b, 220, 2);   // settlement method
    return b;
}

inline Bytes Condizione72(int32_t tipo, const std::string& nome) {
    // The type int32 at 0 overwrites half of the first filler double. The other half stays at 4 to
    // 7, and the name starts at 8.
    Bytes b = Doppi(72, 7000);
    PutI32(b, 0, tipo);
    PutText(b, 8, nome, 64);
    return b;
}

inline Bytes Condizione112(int32_t tipo, const std::string& nome, double psi) {
    // Unlike the 72-byte form, the name follows the type directly at offset 4.
    Bytes b = Doppi(112, 8000);
    PutI32(b, 0, tipo);
    PutText(b, 4, nome, 64);
    // `psi` and its half and quarter go at 72, 80 and 88. For example, 0.8 gives 0.8, 0.4 and 0.2.
    PutD(b, 72, psi);
    PutD(b, 80, psi / 2);
    PutD(b, 88, psi / 4);
    PutI32(b, 96, 3);
    PutI32(b, 100, 1);
    PutI32(b, 104, 2);
    PutI32(b, 108, 99);
    return b;
}

inline Bytes CaricoVecchio(int32_t fondazione, int32_t condizione, double N) {
    // Foundation index at 0, condition index at 4, and N at 8. The rest is filler from base 9000.
    Bytes b = Doppi(120, 9000);
    PutI32(b, 0, fondazione);
    PutI32(b, 4, condizione);
    PutD(b, 8, N);
    return b;
}

inline Bytes FondazioneVecchia(const std::string& nome, int32_t forma, double base) {
    Bytes b = Doppi(152, base);
    PutText(b, 0, nome, 64);
    namespace lf = limiti_fondazione;
    // Slots follow one another from offset 64 in steps of 8. The null entry is slot 80, which
    // holds the shape int32 and another int32 at 84, so no ranged double goes there.
    const CampoLimitato* campi[] = {&lf::X,     &lf::Y,     nullptr,       &lf::B,         &lf::L,          &lf::D,
                                    &lf::Alpha, &lf::Omega, &lf::Altezza, &lf::SpessoreAnima, &lf::SpessoreAla};
    for (size_t i = 0; i < std::size(campi); ++i)
        if (campi[i]) PutEntro(b, 64 + 8 * i, *campi[i], base);
    PutI32(b, 80, forma);
    PutI32(b, 84, 0);
    return b;
}

// A foundation in the form of formats 10 and 12 (no load list up to 20140525).
inline Bytes Fondazione(int32_t data, const std::string& nome, int32_t forma, int32_t elementi = 0) {
    // Built by appending, with no filler: a zeroed 64-byte name, then doubles and int32 in that
    // version's order. With no elements and the extra int32 present, the record is 156 bytes.
    Bytes b(64, 0);
    PutText(b, 0, nome, 64);
    for (double v : {1.5, 2.5}) AppendD(b, v);
    AppendI32(b, forma);
    for (double v : {1.2, 6.0, 1.0, 0.0, 0.0, 1.0, 0.5, 0.4}) AppendD(b, v);
    if (data > 20140525) AppendI32(b, 0);
    // The element count comes before six doubles for each element, so each element adds 48 bytes.
    AppendI32(b, elementi);
    for (int32_t i = 0; i < elementi; ++i)
        for (double v : {0.5, 0.5, 0.0, 0.2, 0.2, 40.0}) AppendD(b, v);
    return b;
}

// Appended like Fondazione. One double and the int32 fields near the end appear only for larger
// `data` values, as the layout grew.
inline Bytes Rilevato(int32_t data) {
    Bytes b(64, 0);
    PutText(b, 0, "Argine", 64);
    for (double v : {0.0, 0.0}) AppendD(b, v);
    AppendI32(b, 0);
    for (double v : {12.0, 1.0}) AppendD(b, v);
    if (data > 20100208) AppendD(b, 3.5);
    for (double v : {0.0, 0.0, 0.0, 2.0, 2.0}) AppendD(b, v);
    AppendI32(b, 0);  // soil
    if (data > 20140525) AppendI32(b, 0);
    AppendI32(b, 0);
    if (data > 20140525) {
        AppendI32(b, 0);
        AppendD(b, 0.0);
    }
    return b;
}

inline Bytes PaloVecchio(const std::string& nome, double base) {
    Bytes b = Doppi(184, base);
    PutText(b, 0, nome, 64);
    namespace lp = limiti_palo;
    // Each pair gives the offset of a ranged number of the pile, which is put inside its range.
    // The int32 1 at 128 is written after them.
    const std::pair<size_t, const CampoLimitato*> campi[] = {
        {64, &lp::X},     {72, &lp::Y},     {80, &lp::L},     {88, &lp::D},
        {112, &lp::Dmax}, {120, &lp::Dmin}, {152, &lp::Area}, {160, &lp::Inerzia},
        {168, &lp::ModuloResistenza}, {176, &lp::MomentoUltimo}};
    for (const auto& [off, campo] : campi) PutEntro(b, off, *campo, base);
    PutI32(b, 128, 1);
    return b;
}

// The final double comes only for larger `data` values. The load count of zero is always written,
// and two more int32 follow for the largest values.
inline Bytes Palo(int32_t data) {
    Bytes b(64, 0);
    PutText(b, 0, "Palo", 64);
    for (double v : {0.0, 0.0, 15.0, 80.0, 0.0, 80.0, 40.0}) AppendD(b, v);
    AppendI32(b, 0);
    for (double v : {0.0, 0.0, 120.0, 1100.0, 110.0, 5100.0}) AppendD(b, v);
    if (data > 20160523) AppendD(b, 95.0);
    AppendI32(b, 0);  // loads
    if (data >= 20221123) {
        AppendI32(b, 0);
        AppendI32(b, 0);
    }
    return b;
}

// Filler from base 100 covers the 144 bytes. `rck` goes at 8, the steel int32 at 104 and a zero at
// 108.
inline Bytes MaterialeVecchio(double rck, int32_t acciaio) {
    Bytes b = Doppi(144, 100);
    // The homogenisation coefficient (1 to 100); the other ranged numbers
    // are already inside their ranges.
    PutEntro(b, 64, limiti_materiale::CoeffOmogeneizzazione, 100);
    // The section factors (gamma_c, gamma_s, ratio, alpha_cc) as factors.
    for (size_t off : {112, 120, 128, 136}) PutD(b, off, ValoreFattore(1, off));
    // These are written after the factor loop, at offsets it does not touch.
    PutD(b, 8, rck);
    PutI32(b, 104, acciaio);
    PutI32(b, 108, 0);
    return b;
}

inline Bytes AcciaiVecchi(int32_t data) {
    // Each of the three tables gets 11, 13 or 17 rows, depending on `data`. With 17 rows the block
    // is 3 * 17 * 40 = 2040 bytes.
    const size_t righe = data < 20090824 ? 11 : data < 20140526 ? 13 : 17;
    Bytes b;
    for (int t = 0; t < 3; ++t)
        for (size_t k = 0; k < righe; ++k) {
            // Each 40-byte row has its own filler base, such as 2003 for table 1 and row 3. Its
            // first 16 bytes then hold a name like "Acc1_3".
            Bytes riga = Doppi(40, 1000.0 * (t + 1) + static_cast<double>(k));
            PutText(riga, 0, "Acc" + std::to_string(t) + "_" + std::to_string(k), 16);
            Append(b, riga);
        }
    return b;
}

// A combination of format 10: its term count, the seismic flag, its type,
// the favourable flag of every term, its base combination, two more int32
// (5, 1), then the conditions and the coefficients of its terms.
inline Bytes CombinazioneVecchia(int32_t sismica, int32_t tipo, int32_t favorevole, int32_t base,
                                 const std::vector<int32_t>& condizioni, const std::vector<double>& coeff) {
    Bytes b;
    // The term count is taken from `condizioni`, and `coeff` is written as given. The caller keeps
    // the two the same length so that each term has one coefficient.
    for (int32_t v : {static_cast<int32_t>(condizioni.size()), sismica, tipo, favorevole, base, 5, 1}) AppendI32(b, v);
    for (int32_t c : condizioni) AppendI32(b, c);
    for (double c : coeff) AppendD(b, c);
    return b;
}

// A calculation combination of format 9, which the reader skips: its term
// count, two int32, then the conditions 0, 1, ... and a coefficient for
// each.
inline Bytes Combinazione9(int32_t termini) {
    // For example, two terms give three int32, conditions 0 and 1, and coefficients 1.3 and 1.5,
    // which is 36 bytes.
    Bytes b;
    for (int32_t v : {termini, 0, 1}) AppendI32(b, v);
    for (int32_t k = 0; k < termini; ++k) AppendI32(b, k);
    for (int32_t k = 0; k < termini; ++k) AppendD(b, k == 0 ? 1.3 : 1.5);
    return b;
}

// A data file of an older version, written section by section.
struct FileVecchio {
    int formato;
    int32_t data;
    Generale g;
    std::vector<Bytes> spt, cpt, terreni, strati, fondazioni, pali, carichi, condizioni, combBase, combCalcolo;
    // When set, the conditions are written as bare 72-byte rows, and their count goes in the
    // general record.
    bool condizioni72 = false;
    // Each of the three columns lists the depths of its stratum boundaries.
    std::array<std::vector<double>, 3> quote;
    Bytes falda, rilevato, portanza, cedimenti, tensioni, diagrammiPalo, opzPalo, armatura, tipoPalo, materiale1,
        materiale2, sle, acciai, fattori, grafica, font, condAnalisi, risultati, abachi;
    std::vector<Bytes> didascalie;
    // Used only below format 10. It gives the number of skipped combinations written by
    // Combinazione9, each with `termini9` terms.
    int32_t combinazioni9 = 0;
    int32_t termini9 = 2;  // of each combination of format 9
    mutable size_t inizioFont = 0, fineFont = 0;  // where Scrivi put the font table

    FileVecchio(int f, int32_t d, int modo) : formato(f), data(d) {
        g.modo = static_cast<uint8_t>(modo);
        // The old foundation type is 3 for a pile project and 0 otherwise. `normativa` is 1 below
        // format 10 and 2 from 10 on.
        g.tipoVecchio = modo == MODO_PALO ? 3 : 0;
        g.normativa = f < 10 ? 1 : 2;
        spt.push_back(BytesOf(PROVASPT{3.0, 12, {}}));
        cpt.push_back(BytesOf(PROVACPT{1.0, 0.2, 40.0, 1.5}));
        // Below format 12 the old soil and stratum builders are used. From format 12 the current
        // records are used, with the 264-byte stratum for smaller `data` values.
        if (f < 12) {
            terreni.push_back(TerrenoVecchio(f, d, "Ghiaia", 1000));
            strati.push_back(StratoVecchio(0, 3000));
        } else {
            TERRENOBASE t;
            t.nome.Set("Ghiaia");
            terreni.push_back(BytesOf(t));
            strati.push_back(d < 20180326 ? Stratum264(0, 3000) : BytesOf(STRATO{}));
        }
        // Each column gets a single boundary depth.
        for (auto& q : quote) q = {-6.0};
        if (modo == MODO_SUPERFICIALI)
            fondazioni.push_back(f < 10 ? FondazioneVecchia("Plinto 1", 1, 5000) : Fondazione(d, "Plinto 1", 1));
        if (modo == MODO_RILEVATO) rilevato = Rilevato(d);
        if (f < 12) {
            // Below format 12 the option records are filler, with their int32 flags and ranged
            // numbers set afterwards. The bearing record is 104 or 120 bytes, depending on `data`.
            portanza = Doppi(d < 20091020 ? 104 : 120, 200);
            // The bearing and sliding safety factors as factors.
            for (size_t off : {72, 96}) PutD(portanza, off, ValoreFattore(1, off));
            // The int32 slots get off % 3. For example, 16 gives 1, 24 gives 0 and 28 gives 1, so
            // neighbouring flags differ.
            for (size_t off : {0, 16, 24, 28, 48, 52, 56, 60, 64}) PutI32(portanza, off, static_cast<int32_t>(off % 3));
            PutI32(portanza, 20, 1);
            // The options with a range: outside it they would take their defaults.
            namespace ls = limiti_opzioni_sup;
            const std::pair<size_t, const CampoLimitato*> opzioni[] = {
                {8, &ls::HCuneo},         {32, &ls::RiduzioneVesic},  {40, &ls::CoeffSano},
                {88, &ls::SpintaPassiva}, {104, &ls::CoeffSismaSLU}, {112, &ls::CoeffSismaSLE}};
            for (const auto& [off, campo] : opzioni)
                if (off + 8 <= portanza.size()) PutEntro(portanza, off, *campo, 200);
            // The settlement record is 64 bytes below format 10 and 72 from 10 on. Only the longer
            // one gets the int32 at 64.
            cedimenti = Doppi(f < 10 ? 64 : 72, 300);
            for (size_t off : {0, 8, 48, 52, 56}) PutI32(cedimenti, off, 0);
            PutI32(cedimenti, 0, 1);
            PutI32(cedimenti, 4, 1);
            PutI32(cedimenti, 56, 12);
            cedimenti[60] = 1;
            if (f >= 10) PutI32(cedimenti, 64, 1);
            PutEntro(cedimenti, 16, ls::H, 300);
            PutEntro(cedimenti, 24, ls::Percentuale, 300);
            PutEntro(cedimenti, 32, ls::TempoBurland, 300);
            PutEntro(cedimenti, 40, ls::TempoSchmertmann, 300);
            // The stress record keeps filler except for its four int32 and the ranged angle at 8.
            tensioni = Doppi(80, 400);
            PutI32(tensioni, 4, 1);
            PutI32(tensioni, 16, 0);
            PutI32(tensioni, 48, 8);
            PutI32(tensioni, 52, 9);
            PutEntro(tensioni, 8, ls::AngoloTensioni, 400);
        } else {
            portanza = BytesOf(OPZPORTANZA{});
            cedimenti = BytesOf(OPZCEDIMENTI{});
            tensioni = BytesOf(OPZTENSIONI{});
        }
        if (modo == MODO_PALO) {
            if (f < 12)
                pali.push_back(PaloVecchio("Palo A", 6000));
            else
                pali.push_back(Palo(d));
            OPZDIAGRAMMIPALO dp;
            dp.InitNuovoProgetto();
            // Format 9 uses 60 raw bytes whose int32 slots hold 100 + offset, so 100, 104, ...
            // 156. Later formats cut the new record to 104 or 112 bytes.
            diagrammiPalo = f < 10 ? Doppi(60, 0) : Take(BytesOf(dp), f < 12 ? 104 : 112);
            if (f < 10)
                for (size_t off = 0; off < 60; off += 4) PutI32(diagrammiPalo, off, static_cast<int32_t>(100 + off));
            // 8 bytes come off the 232-byte pile options for each older condition. For example,
            // format 9 with a small `data` loses 24 bytes and keeps 208.
            size_t manca = (f < 10 ? 8 : 0) + (f < 12 ? 8 : 0) + (d < 20170912 ? 8 : 0);
            OPZIONI_PALO op;
            op.metodoVerticale = 1;
            opzPalo = Take(BytesOf(op), 232 - manca);
            OPZIONI_ARMATURA_PALO ap;
            ap.InitNuovoProgetto();
            armatura = Take(BytesOf(ap), f < 12 ? 72 : 96);
            OPZIONI_TIPO_PALO tp;
            tp.geometria = 1;
            tipoPalo = BytesOf(tp);
            // Smaller `data` values use the old material record. Larger ones copy the shared
            // project's materials.
            materiale1 = d < 20180315 ? MaterialeVecchio(400, 3) : BytesOf(Nuovo().materiali[0]);
            if (f >= 10) {
                materiale2 = d < 20180315 ? MaterialeVecchio(300, 4) : BytesOf(Nuovo().materiali[1]);
                OPZIONI_SLE s;
                s.InitNuovoProgetto(2);
                // The SLE options lose 48 bytes, 8 bytes, or both, below two thresholds of `data`.
                sle = Take(BytesOf(s), 112 - (d < 20151113 ? 48 : 0) - (d < 20200720 ? 8 : 0));
            }
            // Old steel tables go below a threshold; above it, the bytes of the shared project's
            // steel table.
            acciai = d < 20221213 ? AcciaiVecchi(d) : BytesOf(Nuovo().acciai);
        }
        // Below format 12 there are two 72-byte conditions, with their count in the general
        // record. Format 12 below a threshold has one 112-byte condition, and above it the current
        // record.
        if (f < 12) {
            condizioni72 = true;
            condizioni = {Condizione72(0, "Permanenti"), Condizione72(1, "Neve")};
        } else if (d < 20190606) {
            condizioni = {Condizione112(0, "Permanenti", 0.8)};
        } else {
            condizioni = {BytesOf(CONDIZIONE{})};
        }
        // The factor block is 400 bytes for format 9, 168 * 2 + 96 = 432 for format 10 and the
        // older format-12 files, and 184 * 2 + 96 = 464 for the rest.
        if (f < 10)
            fattori = DoppiFattori(400, 11);
        else if (f < 12 || d < 20221123)
            fattori = DoppiFattori(168 * 2 + 96, 12);
        else
            fattori = DoppiFattori(184 * 2 + 96, 12);
        OPZGRAFICA og;
        grafica = BytesOf(og);
        // The caption's fields are set to distinct values so that a misplaced read shows.
        DIDASCALIA cap;
        cap.testo.Set("Pianta");
        cap.box.Set(1, 5, 4, 2);
        cap.vista = 2;
        cap.combinazione = 7;
        didascalie.push_back(BytesOf(cap));
        // The font table's position in the file is recorded by Scrivi in `inizioFont` and
        // `fineFont`.
        font = Pattern(FONTVISTE::FileSize, 3);
        OPZABACHI ab;
        ab.Init();
        abachi = BytesOf(ab);
        CONDIZIONEANALISI ca;
        ca.condizione = 1;
        condAnalisi = BytesOf(ca);
    }

    // One of three signatures, chosen by format: below 10, below 12, and the rest.
    std::string Firma() const {
        return formato < 10 ? "MM QUARN ZORQ 9.10" : formato < 12 ? "MM QUARN ZORQ 10.0" : "MM QUARN ZORQ 14.0";
    }
    // For the smallest `data` values, the mode comes from the old foundation type. Otherwise it is
    // the mode byte.
    int Modo() const { return data < 20080107 ? ModoDaTipoFondazioneVecchio(g.tipoVecchio) : g.modo; }

    // The bytes of the file; `sezioni` receives where the results start.
    Bytes Scrivi(size_t* sezioni = nullptr) const {
        // The old layouts carry the section counts in the general record, so they are filled from
        // the lists here. The current layout writes a count before each list, so its
        // general-record counts stay 0.
        const bool vecchio = formato < 12;
        Generale gg = g;
        gg.nTerreni = vecchio ? static_cast<int32_t>(terreni.size()) : 0;
        gg.nStrati = vecchio ? static_cast<int32_t>(strati.size()) : 0;
        gg.nSpt = vecchio ? static_cast<int32_t>(spt.size()) : 0;
        gg.nCpt = vecchio ? static_cast<int32_t>(cpt.size()) : 0;
        gg.nCarichi = vecchio ? static_cast<int32_t>(carichi.size()) : 0;
        // The condition count goes in the general record only for the 72-byte rows. Otherwise
        // `lista` writes it.
        gg.nCondizioni = condizioni72 ? static_cast<int32_t>(condizioni.size()) : 0;
        // The foundation count is replaced only in shallow mode, and the pile count only for pile
        // projects in old layouts. Otherwise they keep the values in `g`.
        if (Modo() == MODO_SUPERFICIALI) gg.nFondazioni = static_cast<int32_t>(fondazioni.size());
        if (Modo() == MODO_PALO && vecchio) gg.nPali = static_cast<int32_t>(pali.size());
        gg.nBase = static_cast<int32_t>(combBase.size());
        // Format 9 counts the Combinazione9 blocks. Later formats count the
        // calculation-combination list.
        gg.nCalcolo = formato < 10 ? combinazioni9 : static_cast<int32_t>(combCalcolo.size());
        gg.falda = falda.empty() ? 0 : 1;

        // The signature sits at the start of a 20-byte zeroed field, followed by `data`.
        Bytes b(20, 0);
        const std::string firma = Firma();
        std::memcpy(b.data(), firma.data(), firma.size());
        AppendI32(b, data);
        // The header is 32 bytes, less 4 for old layouts and 4 more for the smallest `data`
        // values. At 28 or more the first int32 is written, and only at 32 the second. For
        // example, format 12 with a large `data` has both.
        const size_t testata = 32 - (vecchio ? 4 : 0) - (data <= 20080114 ? 4 : 0);
        if (testata >= 28) AppendI32(b, 20081030);
        if (testata == 32) AppendI32(b, 77);
        // A zeroed 192-byte block with a 32-byte title.
        Bytes generali(192, 0);
        PutText(generali, 0, "Viadotto", 32);
        Append(b, generali);
        for (int32_t u : {0, 1, 0, 1, 0, 1, 0, 1}) AppendI32(b, u);
        // The general record in the layout of this version, then a filler block, with an extra
        // 32-byte block only in format 9.
        Append(b, vecchio ? gg.Vecchio(formato, data) : gg.Corrente(data));
        Append(b, Doppi(72, 20000));
        if (formato < 10) Append(b, Doppi(32, 21000));
        // `lista` writes a count before the records. `righe` writes the records alone, for
        // sections whose count is in the general record.
        auto lista = [&b](const std::vector<Bytes>& v) {
            AppendI32(b, static_cast<int32_t>(v.size()));
            for (const Bytes& x : v) Append(b, x);
        };
        auto righe = [&b](const std::vector<Bytes>& v) {
            for (const Bytes& x : v) Append(b, x);
        };
        if (vecchio) {
            righe(spt);
            righe(cpt);
            righe(terreni);
            // The old layout has three 24-byte column records, each with position 0, 3 or 6 and
            // the value 1.0, followed by filler. After them come all depths of each column in
            // turn.
            Bytes colonne = Doppi(72, 0);
            for (size_t c = 0; c < 3; ++c) {
                PutD(colonne, 24 * c, 3.0 * static_cast<double>(c));
                PutD(colonne, 24 * c + 8, 1.0);
            }
            Append(b, colonne);
            for (const auto& q : quote)
                for (double v : q) AppendD(b, v);
            righe(strati);
            if (!falda.empty()) Append(b, falda);
        } else {
            lista(spt);
            lista(cpt);
            lista(terreni);
            lista(strati);
            AppendI32(b, static_cast<int32_t>(strati.size()));
            // The current layout writes the stratum count, then a pair of 1e10 for each stratum.
            // Each column follows with its position, 1.0 and its depths inline.
            for (size_t i = 0; i < strati.size(); ++i) {
                AppendD(b, 1e10);
                AppendD(b, 1e10);
            }
            for (size_t c = 0; c < 3; ++c) {
                AppendD(b, 3.0 * static_cast<double>(c));
                AppendD(b, 1.0);
                for (double v : quote[c]) AppendD(b, v);
            }
            if (!falda.empty()) Append(b, falda);
            // The seismic record is written only in the current layout, after the water table when
            // there is one.
            Append(b, BytesOf(DATISISMA{}));
        }
        const int modo = Modo();
        if (modo == MODO_PALO) {
            // The old layout writes every pile. The current one writes only the first, so `pali`
            // must hold one.
            if (vecchio)
                righe(pali);
            else
                Append(b, pali.at(0));
            righe(carichi);
            Append(b, diagrammiPalo);
            Append(b, opzPalo);
            Append(b, armatura);
            Append(b, tipoPalo);
            // The current layout adds one limit-pressure row, preceded by its count of 1.
            if (!vecchio) {
                AppendI32(b, 1);
                Append(b, BytesOf(cPressioneLimitePalo{}));
            }
            Append(b, materiale1);
            // The second material and the SLE options come only from format 10.
            if (formato >= 10) {
                Append(b, materiale2);
                Append(b, sle);
            }
            Append(b, acciai);
            OPZSLU slu;
            slu.InitNuovoProgetto();
            Append(b, BytesOf(slu));
        } else {
            // Shallow projects write their footings. Any other project writes the embankment
            // record in their place.
            if (modo == MODO_SUPERFICIALI)
                righe(fondazioni);
            else
                Append(b, rilevato);
            righe(carichi);
            Append(b, portanza);
            Append(b, cedimenti);
            Append(b, tensioni);
            OPZBULBO bulbo;
            bulbo.Init();
            Append(b, BytesOf(bulbo));
            Append(b, abachi);
        }
        if (condizioni72)
            righe(condizioni);  // their count is in the general record
        else
            lista(condizioni);
        // Format 9 writes `combinazioni9` generated blocks. Later formats write the two lists
        // without counts, which sit in the general record as `nBase` and `nCalcolo`.
        if (formato < 10) {
            for (int32_t i = 0; i < combinazioni9; ++i) Append(b, Combinazione9(termini9));
        } else {
            righe(combBase);
            righe(combCalcolo);
        }
        Append(b, BytesOf(COEFFRIDUZIONEPALI::Default()));
        Append(b, BytesOf(COEFFRESISTENZAPALI::Default()));
        Append(b, fattori);
        // Only the old layouts end this part with three psi doubles.
        if (vecchio)
            for (double psi : {0.7, 0.5, 0.3}) AppendD(b, psi);
        // The files with the smallest `data` values, and pile files a little later, end here,
        // before the graphics. Results then follow directly.
        const bool fine = data < 20070119 || (modo == MODO_PALO && data < 20070216);
        if (!fine) {
            Bytes gr = grafica;
            // Older graphics records carry the caption count at offset 4 and list the captions
            // without a count. Later records use `lista`.
            if (data < 20150228) PutI32(gr, 4, static_cast<int32_t>(didascalie.size()));
            Append(b, gr);
            if (data < 20150228)
                righe(didascalie);
            else
                lista(didascalie);
            // The font table and the analysis condition appear only from format 10. The font
            // table's span is recorded because Scrivi is const and the fields are mutable.
            if (formato >= 10) {
                inizioFont = b.size();
                Append(b, font);
                fineFont = b.size();
                Append(b, condAnalisi);
            }
            // The current layout ends with the two report records, written by their own writers.
            // `dp` gives them the combination counts of this file.
            if (!vecchio) {
                DATIPROGETTO dp;
                dp.nCombinazioniCalcolo = gg.nCalcolo;
                dp.nCombinazioniBase = gg.nBase;
                cRelFond rf;
                rf.InitOpzRelazione();
                BinaryWriter w;
                rf.Write(w, dp);
                cRelPalo().Write(w, dp);
                Append(b, w.Take());
            }
        }
        // `sezioni` gets the offset where the results start. `risultati` is appended as it is, and
        // is empty unless a test fills it.
        if (sezioni) *sezioni = b.size();
        Append(b, risultati);
        return b;
    }
};

}  // namespace file_vecchi
