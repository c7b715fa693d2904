/*
 * Tests the design factor records: each one round-trips its raw bytes at a fixed size, and the
 * partial factors have separate static and seismic defaults. The pile tables start at zero until
 * Init fills them, while COEFFRESISTENZA has its factors from construction.
 */
#include <gtest/gtest.h>

#include "RoundTrip.h"
#include "model/DesignFactors.h"

TEST(DesignFactors, FileFormsKeepEveryByte) {
    ExpectRawRoundTrip<COEFFPARZIALI>(184);
    ExpectRawRoundTrip<COEFFRESISTENZA>(96);
    ExpectRawRoundTrip<COEFFRESISTENZAPALI>(360);
    ExpectRawRoundTrip<COEFFRIDUZIONEPALI>(40);
}

TEST(DesignFactors, PartialFactorDefaults) {
    COEFFPARZIALI stat;
    COEFFPARZIALI sism;
    sism.InitSismici();
    auto s = BytesOf(stat);
    auto q = BytesOf(sism);
    // offset: static, seismic
    struct Row { size_t off; double st, si; };
    // Each row gives a double's offset in the 184-byte record with its static and its InitSismici
    // value. Offsets that are not listed are not checked.
    for (Row r : {Row{0, 1.0, 1.0}, Row{16, 1.3, 1.0}, Row{32, 0.0, 0.0}, Row{48, 1.5, 1.0}, Row{56, 1.3, 1.0},
                  Row{72, 1.25, 1.25}, Row{104, 1.4, 1.4}, Row{136, 1.6, 1.6}, Row{144, 1.4, 1.4},
                  Row{160, 1.5, 1.5}, Row{168, 1.35, 1.35}}) {
        EXPECT_DOUBLE_EQ(DoubleAt(s, r.off), r.st) << r.off;
        EXPECT_DOUBLE_EQ(DoubleAt(q, r.off), r.si) << r.off;
    }
    EXPECT_EQ(Int32At(s, 176), 0);

    // The defaults leave the carried bytes alone.
    auto raw = Pattern(184);
    COEFFPARZIALI c = ReadBack<COEFFPARZIALI>(raw);
    c.InitSismici();
    auto after = BytesOf(c);
    // InitSismici zeroes the int32 at 176 but leaves the last four bytes as they were read.
    EXPECT_TRUE(std::equal(after.begin() + 180, after.end(), raw.begin() + 180));
    EXPECT_EQ(Int32At(after, 176), 0);
}

TEST(DesignFactors, PileTablesStartZeroAndResetToTheirDefaults) {
    COEFFRESISTENZAPALI p;
    EXPECT_EQ(p.valori[0], 0.0);
    p.Init();
    EXPECT_DOUBLE_EQ(p.Gamma(COEFFRESISTENZAPALI::PUNTA, 1, 1), 1.7);   // R2 bored base
    EXPECT_DOUBLE_EQ(p.Gamma(COEFFRESISTENZAPALI::TOTALE_COMPRESSIONE, 2, 2), 1.25);
    EXPECT_DOUBLE_EQ(p.Gamma(COEFFRESISTENZAPALI::LATERALE_TRAZIONE, 1, 0), 1.6);
    EXPECT_DOUBLE_EQ(p.valori[9 * 3 + 3 * 2 + 0], 1.25);
    EXPECT_EQ(p.GammaTrasversali(), (std::array<double, 3>{1.0, 1.6, 1.3}));
    // Gamma and GammaT are also tried at indexes past the kinds named above, and both give 1.0
    // there.
    EXPECT_DOUBLE_EQ(p.Gamma(4, 0, 0), 1.0);
    EXPECT_DOUBLE_EQ(p.GammaT(3), 1.0);
    for (size_t k = 39; k < 45; ++k) EXPECT_EQ(p.valori[k], 0.0);

    COEFFRIDUZIONEPALI x;
    EXPECT_EQ(x.xi3, 0.0);
    x.Init();
    EXPECT_EQ(x.indiceVerticali, 0);
    EXPECT_DOUBLE_EQ(x.xi3, 1.7);
    EXPECT_DOUBLE_EQ(x.xi4, 1.7);
    x.indiceVerticali = 6;
    // An index of 6 is kept, while 7 falls back to 0.
    EXPECT_EQ(x.IndiceVerticaliValido(), 6);
    x.indiceVerticali = 7;
    EXPECT_EQ(x.IndiceVerticaliValido(), 0);

    COEFFRESISTENZA r;
    EXPECT_DOUBLE_EQ(r.portanzaR2, 1.8);
    EXPECT_DOUBLE_EQ(r.scorrimentoR3, 1.1);
    EXPECT_DOUBLE_EQ(r.lateraleR3, 1.3);
    EXPECT_DOUBLE_EQ(r.portanzaSismicaR3, 1.8);
}
