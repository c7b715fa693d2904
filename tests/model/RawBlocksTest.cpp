/*
 * Checks that the raw file blocks map byte for byte onto their stored images. Each test fills a
 * block, turns it into bytes with BytesOf, reads fields at fixed offsets with Int32At or DoubleAt,
 * and reads the bytes back with ReadBack. The offsets asserted here pin the stored layout.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RoundTrip.h"
#include "model/RawBlocks.h"
#include "model/StressView.h"

// The first argument is the block's size in bytes; FONTVISTE's 38400 is 30 rows of 10 entries of
// 128 bytes.
TEST(RawBlocks, ImagesKeepEveryByte) {
    ExpectRawRoundTrip<DATIGENERALI>(192, 9);
    ExpectRawRoundTrip<OPZBULBO>(12, 9);
    ExpectRawRoundTrip<OPZDIAGRAMMIPALO>(112, 9);
    ExpectRawRoundTrip<FONTVISTE>(38400, 9);
    ExpectRawRoundTrip<CONDIZIONEANALISI>(12, 9);
}

TEST(RawBlocks, GeneralTextsAtTheirOffsets) {
    DATIGENERALI d;
    d.testi[DATIGENERALI::COMUNE].Set("Città di Castello");
    d.testi[DATIGENERALI::IMPRESA].Set(std::string(40, 'x'));  // cut to 31 bytes and its NUL
    auto b = BytesOf(d);
    // COMUNE starts at byte 64 and IMPRESA at 160; the à is stored as the single byte 0xE0, yet
    // Str gives back Città.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[64])), "Citt\xE0 di Castello");
    EXPECT_EQ(b[160 + 30], 'x');
    EXPECT_EQ(b[160 + 31], 0);
    EXPECT_EQ(ReadBack<DATIGENERALI>(b).testi[DATIGENERALI::COMUNE].Str(), "Città di Castello");
}

TEST(RawBlocks, NewProjectValues) {
    OPZBULBO bulbo;
    EXPECT_EQ(BytesOf(bulbo), std::vector<uint8_t>(12, 0));
    // A default block is all zeros, and only Init writes these values.
    bulbo.Init();
    auto bb = BytesOf(bulbo);
    EXPECT_EQ(Int32At(bb, 0), 10);
    EXPECT_EQ(Int32At(bb, 4), 30);
    EXPECT_EQ(Int32At(bb, 8), 30);

    CONDIZIONEANALISI c;
    c.condizione = CONDIZIONEANALISI::DRENATE;
    c.InitNuovoProgetto();
    EXPECT_EQ(Int32At(BytesOf(c), 8), -1);

    // Entries 6, 8 and 9 of the colours travel although nothing edits them;
    // the new-project values keep background entries 8 and 9 and the direction.
    OPZDIAGRAMMIPALO d;
    d.sfondi[8] = 0x123456;
    d.sfondi[9] = 0x654321;
    d.direzione = 1;
    d.limitiInEsercizio = 1;
    // It also leaves limitiInEsercizio as set and sets riservato to 1.
    d.InitNuovoProgetto();
    EXPECT_EQ(d.colori[6], 0x80);
    EXPECT_EQ(d.colori[7], 0xC8);
    EXPECT_EQ(d.sfondi[7], 0x0096FF);
    EXPECT_EQ(d.sfondi[8], 0x123456);
    EXPECT_EQ(d.sfondi[9], 0x654321);
    EXPECT_EQ(d.direzione, 1);
    EXPECT_EQ(d.limitiInEsercizio, 1);
    EXPECT_EQ(d.riservato, 1);
    d.colori[6] = 0x111111;
    d.colori[8] = 0x222222;
    d.colori[9] = 0x333333;
    auto bd = BytesOf(d);
    // Colours are 4-byte ints from byte 0, so entry 6 sits at 6 × 4 = 24.
    EXPECT_EQ(Int32At(bd, 24), 0x111111);
    EXPECT_EQ(Int32At(bd, 88), 1);  // "Descizioni"
    EXPECT_EQ(Int32At(bd, 92), 0);  // logarithmic scale
    EXPECT_EQ(Int32At(bd, 96), 1);  // direction
    EXPECT_EQ(ReadBack<OPZDIAGRAMMIPALO>(bd), d);
}

TEST(RawBlocks, ViewFontsEntryLayoutAndReset) {
    auto f = std::make_unique<FONTVISTE>();
    // Get returns null for row 30 or above, column 10 or above, or a negative row.
    ASSERT_EQ(f->Get(30, 0), nullptr);
    ASSERT_EQ(f->Get(0, 10), nullptr);
    ASSERT_EQ(f->Get(-1, 0), nullptr);
    FONTVISTE::Voce* e = f->Get(2, 3);
    ASSERT_NE(e, nullptr);
    e->font1.lfHeight = -13;
    e->font1.lfFaceName.bytes[0] = 'A';  // byte 28: the face name
    e->font2.lfHeight = 20;
    e->colore2 = 0xFF;
    auto b = BytesOf(*f);
    // Rows take 1280 bytes and entries 128; within an entry font1 starts at 0, font2 at 60,
    // colore2 at 124.
    const size_t off = 1280 * 2 + 128 * 3;
    EXPECT_EQ(Int32At(b, off), -13);
    EXPECT_EQ(Int32At(b, off + 60), 20);
    EXPECT_EQ(Int32At(b, off + 124), 0xFF);
    // The reset works in place, so e stays valid; it zeroes both heights but keeps the face name
    // and colour.
    f->AzzeraFontViste();
    EXPECT_EQ(e->font1.lfHeight, 0);
    EXPECT_EQ(e->font2.lfHeight, 0);
    EXPECT_EQ(e->font1.lfFaceName.bytes[0], 'A');
    EXPECT_EQ(e->colore2, 0xFF);
}

TEST(RawBlocks, StressViewState) {
    VISTATENSIONI v;
    EXPECT_EQ(BytesOf(v), std::vector<uint8_t>(64, 0));
    v.tensioneRiferimento = 2.0;
    v.tensioneLimiteBulbo = VISTATENSIONI::BulboNonCalcolato;
    v.LimitiCalcoloY = cPointR(3, 4);
    v.LimitiProfondita = cPointR(-1, 0.5);
    auto b = BytesOf(v);
    ASSERT_EQ(b.size(), 64u);
    // BulboNonCalcolato is stored as 1e10 at byte 8.
    EXPECT_DOUBLE_EQ(DoubleAt(b, 8), 1e10);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 32), 3.0);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 56), 0.5);
    EXPECT_EQ(ReadBack<VISTATENSIONI>(b), v);
    // The pattern comes back unchanged after a read and a write.
    auto raw = Pattern(64);
    EXPECT_EQ(BytesOf(ReadBack<VISTATENSIONI>(raw)), raw);
}
