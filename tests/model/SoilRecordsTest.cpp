/*
 * Checks the soil record's defaults at fixed offsets of its 872-byte image and that reading a byte
 * pattern back takes exactly 872 bytes and restores them unchanged. It also checks how new soils
 * are named and coloured, and that in-situ test rows keep every byte through a read and a list
 * write.
 */
#include <gtest/gtest.h>

#include "RoundTrip.h"
#include "model/InSituTests.h"
#include "model/Soil.h"

TEST(Soil, DefaultsAndByteImage) {
    TERRENOBASE t;
    auto b = BytesOf(t);
    // The image size is a fixed file layout, so any field added or moved shifts every offset
    // checked below.
    ASSERT_EQ(b.size(), 872u);
    EXPECT_EQ(t.nome.Str(), "Terreno");
    EXPECT_DOUBLE_EQ(DoubleAt(b, 64), 1800);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 72), 2000);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 80), 30);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 192), 0.4);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 240), 0);
    for (size_t off : {272u, 304u, 336u}) EXPECT_DOUBLE_EQ(DoubleAt(b, off), 1.0) << off;
    EXPECT_DOUBLE_EQ(DoubleAt(b, 424), 1.0);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 496), 50);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 544), 29);
    EXPECT_EQ(Int32At(b, 576), 0x008000);
    EXPECT_EQ(Int32At(b, 784), -1);
    EXPECT_EQ(Int32At(b, 788), -1);

    auto pat = Pattern(872, 5);
    size_t used = 0;
    // used reports how many bytes the read consumed, and each field named after it must come from
    // its own offset in the pattern.
    TERRENOBASE r = ReadBack<TERRENOBASE>(pat, &used);
    EXPECT_EQ(used, 872u);
    EXPECT_EQ(BytesOf(r), pat);
    EXPECT_EQ(r.colore, Int32At(pat, 576));
    EXPECT_EQ(r.riempimento, pat[580]);
    EXPECT_EQ(r.bdMedio.fs, DoubleAt(pat, 312));
    EXPECT_EQ(r.bdMinimo.fs, DoubleAt(pat, 344));
    EXPECT_EQ(r.plimMedio, DoubleAt(pat, 656));
    EXPECT_EQ(r.tipoTerrenoBD, Int32At(pat, 788));
}

TEST(Soil, NewSoilFollowsTheLastColourWithinTwentyFourBits) {
    Lista<TERRENOBASE> l;
    TERRENOBASE modello;
    modello.colore = 0x00C800;
    TERRENOBASE a = NuovoTerreno(l, modello);
    EXPECT_EQ(a.nome.Str(), "Terreno 1");
    EXPECT_EQ(a.colore, 0x00C800);
    l.Add(a);
    TERRENOBASE b = NuovoTerreno(l, modello);
    EXPECT_EQ(b.nome.Str(), "Terreno 2");
    // The second soil steps 100 down from the colour of the last soil in the list, 0x00C800 to
    // 0x00C800 − 100.
    EXPECT_EQ(b.colore, 0x00C800 - 100);

    struct Case { int32_t prima, dopo; };
    // The cases fit keeping the low 24 bits, taking 100 off and adding 2^24 below zero. For
    // example, 50 gives −50, which wraps to 0xFFFFFF − 49, and 0x7FFFFFFF keeps 0xFFFFFF and gives
    // 0xFFFFFF − 100.
    for (Case c : {Case{1000, 900}, Case{100, 0}, Case{50, 0xFFFFFF - 49}, Case{0, 0xFFFFFF - 99},
                   Case{-5, 0xFFFFFF - 104}, Case{0x7FFFFFFF, 0xFFFFFF - 100}}) {
        int32_t v = ColoreTerrenoSuccessivo(c.prima);
        EXPECT_EQ(v, c.dopo) << c.prima;
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 0xFFFFFF);
    }
}

TEST(InSituTests, RowsKeepEveryByte) {
    auto p = Pattern(16, 9);
    PROVASPT s = ReadBack<PROVASPT>(p);
    EXPECT_EQ(BytesOf(s), p);
    EXPECT_EQ(s.nspt, Int32At(p, 8));
    auto q = Pattern(32, 2);
    PROVACPT c = ReadBack<PROVACPT>(q);
    EXPECT_EQ(BytesOf(c), q);
    EXPECT_EQ(c.fs, DoubleAt(q, 24));

    Lista<PROVASPT> l;
    l.Add(s);
    l.Add(PROVASPT{});
    BinaryWriter w;
    l.Write(w);
    // A 4-byte head and two 16-byte rows, with the default row written in full like the patterned
    // one.
    EXPECT_EQ(w.Size(), 4u + 32);
}
