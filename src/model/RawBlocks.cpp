/*
 * Reads and writes the data-file blocks kept as memory images, and clamps or resets their
 * settings. Each Write puts out the fields in the same order and width that the matching Read
 * takes them back, so the two must change together. Every Read except the font table first calls
 * r.Require with the block's FileSize. The font table is instead taken as one byte block and
 * decoded field by field at fixed offsets.
 */
#include "model/RawBlocks.h"

#include <cstring>
#include <vector>

// --------------------------------------------------------------- DATIGENERALI

void DATIGENERALI::Write(BinaryWriter& w) const {
    for (const auto& t : testi) t.Write(w);
}

void DATIGENERALI::Read(BinaryReader& r) {
    r.Require(FileSize);
    for (auto& t : testi) t.Read(r);
}

// ------------------------------------------------------------------- OPZBULBO

void OPZBULBO::Write(BinaryWriter& w) const {
    w.WriteInt32(ncliv);
    w.WriteInt32(nxb);
    w.WriteInt32(nyb);
}

void OPZBULBO::Read(BinaryReader& r) {
    r.Require(FileSize);
    ncliv = r.ReadInt32();
    nxb = r.ReadInt32();
    nyb = r.ReadInt32();
}

void OPZBULBO::Limita() {
    auto entro = [](int32_t v, const CampoLimitato& c) {
        // The limits are doubles, truncated to int32 for the comparison.
        const auto lo = static_cast<int32_t>(c.limiti.minimo), hi = static_cast<int32_t>(c.limiti.massimo);
        // A value below the range takes the minimum and one above it takes the maximum. For
        // example, nxb = 0 becomes 1, nxb = 5000 becomes 1000 and ncliv = 1 becomes 2.
        return v < lo ? lo : (v > hi ? hi : v);
    };
    ncliv = entro(ncliv, limiti_bulbo::Ncliv);
    nxb = entro(nxb, limiti_bulbo::Nxb);
    nyb = entro(nyb, limiti_bulbo::Nyb);
}

// ----------------------------------------------------------- OPZDIAGRAMMIPALO

void OPZDIAGRAMMIPALO::InitNuovoProgetto() {
    colori = {0, 0, 0, 0, 0, 0x80, 0x80, 0xC8, 0, 0};
    const int32_t sfondiNuovi[8] = {0xFFD7AE, 0xCEFFFF, 0xD9FFD9, 0xC5E2E2, 0xCADBFF, 0x80FFFF, 0x80FFFF, 0x0096FF};
    // The count 8 is the length of sfondiNuovi; a larger count would read past that array.
    for (size_t i = 0; i < 8; ++i) sfondi[i] = sfondiNuovi[i];
    quotaDiagrammi = 1;
    lineeDiagrammi = 1;
    descrizioni = 1;
    scalaLogaritmica = 0;
    riservato = 1;
}

void OPZDIAGRAMMIPALO::Write(BinaryWriter& w) const {
    // The block is 10 colours, 10 backgrounds and 8 flags of 4 bytes each: 28 × 4 = 112 bytes,
    // which is FileSize.
    for (int32_t v : colori) w.WriteInt32(v);
    for (int32_t v : sfondi) w.WriteInt32(v);
    for (int32_t v : {quotaDiagrammi, lineeDiagrammi, descrizioni, scalaLogaritmica, direzione, limitiInEsercizio,
                      pressioneLimite, riservato})
        w.WriteInt32(v);
}

void OPZDIAGRAMMIPALO::Read(BinaryReader& r) {
    r.Require(FileSize);
    for (int32_t& v : colori) v = r.ReadInt32();
    for (int32_t& v : sfondi) v = r.ReadInt32();
    for (int32_t* p : {&quotaDiagrammi, &lineeDiagrammi, &descrizioni, &scalaLogaritmica, &direzione,
                       &limitiInEsercizio, &pressioneLimite, &riservato})
        *p = r.ReadInt32();
}

// ------------------------------------------------------------------ FONTVISTE

FONTVISTE::Voce* FONTVISTE::Get(int v, int k) {
    if (v < 0 || v >= NumViste || k < 0 || k >= NumVoci) return nullptr;
    return &voci[static_cast<size_t>(v)][static_cast<size_t>(k)];
}

const FONTVISTE::Voce* FONTVISTE::Get(int v, int k) const {
    // Shares the bounds check of the non-const overload and hands the entry back as const.
    return const_cast<FONTVISTE*>(this)->Get(v, k);
}

void FONTVISTE::AzzeraFontViste() {
    for (auto& vista : voci)
        for (Voce& e : vista) {
            e.font1.lfHeight = 0;
            e.font2.lfHeight = 0;
        }
}

namespace {

// The table is read and written as one block of its fixed 128-byte records;
// inside a record the fields go one by one, little-endian, in the order of
// the file form: the two 60-byte font records (height, width, escapement,
// orientation, weight, the eight style bytes, the 32-byte face name), then
// the two colours.
constexpr size_t VoceSize = 128;
static_assert(FONTVISTE::FileSize == FONTVISTE::NumViste * FONTVISTE::NumVoci * VoceSize);
static_assert(LogFont::FileSize == 60);

int32_t Int32Da(const uint8_t* p) {
    // Builds the value from unsigned bytes, least significant first. For example, bytes 01 02 00
    // 00 give 0x0201 = 513. A top byte of 0x80 or more ends up as a negative int32 through the
    // final cast.
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void Int32In(uint8_t* p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

void FontDa(const uint8_t* p, LogFont& f) {
    f.lfHeight = Int32Da(p);
    f.lfWidth = Int32Da(p + 4);
    f.lfEscapement = Int32Da(p + 8);
    f.lfOrientation = Int32Da(p + 12);
    f.lfWeight = Int32Da(p + 16);
    f.lfItalic = p[20];
    f.lfUnderline = p[21];
    f.lfStrikeOut = p[22];
    f.lfCharSet = p[23];
    f.lfOutPrecision = p[24];
    f.lfClipPrecision = p[25];
    f.lfQuality = p[26];
    f.lfPitchAndFamily = p[27];
    // The face name starts at offset 28; with its 32 bytes it ends at 60, the size the
    // static_assert fixes for a font record.
    std::memcpy(f.lfFaceName.bytes.data(), p + 28, f.lfFaceName.bytes.size());
}

void FontIn(uint8_t* p, const LogFont& f) {
    Int32In(p, f.lfHeight);
    Int32In(p + 4, f.lfWidth);
    Int32In(p + 8, f.lfEscapement);
    Int32In(p + 12, f.lfOrientation);
    Int32In(p + 16, f.lfWeight);
    p[20] = f.lfItalic;
    p[21] = f.lfUnderline;
    p[22] = f.lfStrikeOut;
    p[23] = f.lfCharSet;
    p[24] = f.lfOutPrecision;
    p[25] = f.lfClipPrecision;
    p[26] = f.lfQuality;
    p[27] = f.lfPitchAndFamily;
    std::memcpy(p + 28, f.lfFaceName.bytes.data(), f.lfFaceName.bytes.size());
}

}  // namespace

void FONTVISTE::Write(BinaryWriter& w) const {
    // Every byte of the block is set by the loop, because the entries fill all 38400 bytes.
    std::vector<uint8_t> blocco(FileSize);
    uint8_t* p = blocco.data();
    for (const auto& vista : voci)
        for (const Voce& e : vista) {
            FontIn(p, e.font1);
            FontIn(p + 60, e.font2);
            Int32In(p + 120, e.colore1);
            Int32In(p + 124, e.colore2);
            // Entry k of view v starts at (v × 10 + k) × 128. For example, view 1, entry 2 starts
            // at byte 1536.
            p += VoceSize;
        }
    w.WriteBytes(blocco.data(), blocco.size());
}

void FONTVISTE::Read(BinaryReader& r) {
    std::vector<uint8_t> blocco(FileSize);
    // The entries are only touched after the whole block has been taken from the reader.
    r.ReadBytes(blocco.data(), blocco.size());
    const uint8_t* p = blocco.data();
    for (auto& vista : voci)
        for (Voce& e : vista) {
            FontDa(p, e.font1);
            FontDa(p + 60, e.font2);
            e.colore1 = Int32Da(p + 120);
            e.colore2 = Int32Da(p + 124);
            p += VoceSize;
        }
}

// ---------------------------------------------------------- CONDIZIONEANALISI

void CONDIZIONEANALISI::Write(BinaryWriter& w) const {
    // The two reserved values are written back as they were read, so a round trip keeps them.
    w.WriteInt32(riservato1);
    w.WriteInt32(riservato2);
    w.WriteInt32(condizione);
}

void CONDIZIONEANALISI::Read(BinaryReader& r) {
    r.Require(FileSize);
    riservato1 = r.ReadInt32();
    riservato2 = r.ReadInt32();
    condizione = r.ReadInt32();
}
