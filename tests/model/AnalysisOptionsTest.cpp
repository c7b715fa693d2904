/*
 * Checks the analysis option records against their binary file form, using helpers that turn an
 * object into bytes, read values at byte offsets and rebuild it. Raw records must round-trip
 * unchanged; packed ones must have exact sizes and offsets. Other tests cover IsEqual, settlement
 * method names and factors, and default values.
 */
#include <gtest/gtest.h>

#include "RoundTrip.h"
#include "model/ChartOptions.h"
#include "model/DrawingOptions.h"
#include "model/SectionCheckOptions.h"
#include "model/ShallowOptions.h"

TEST(AnalysisOptions, RawImagesKeepEveryByte) {
    ExpectRawRoundTrip<OPZABACHI>(160, 3);
    ExpectRawRoundTrip<OPZGRAFICA>(120, 3);
    ExpectRawRoundTrip<OPZSLU>(96, 3);
}

// A double at offset 4 rather than 8 shows there is no alignment padding, which is how the size
// comes to 104.
TEST(AnalysisOptions, PackedFormsLeaveOutTheGaps) {
    OPZPORTANZA p;
    p.hCuneo = 4.5;
    p.coeffSismaSLE = 0.9;
    auto bp = BytesOf(p);
    ASSERT_EQ(bp.size(), 104u);
    EXPECT_DOUBLE_EQ(DoubleAt(bp, 4), 4.5);     // right after the first int32
    EXPECT_EQ(Int32At(bp, 20), 1);              // method Meyerhof
    EXPECT_DOUBLE_EQ(DoubleAt(bp, 96), 0.9);
    EXPECT_EQ(ReadBack<OPZPORTANZA>(bp), p);

    OPZCEDIMENTI c;
    auto bc = BytesOf(c);
    ASSERT_EQ(bc.size(), 68u);
    EXPECT_DOUBLE_EQ(DoubleAt(bc, 12), 3.0);
    EXPECT_EQ(Int32At(bc, 48), 15);  // strips
    EXPECT_EQ(ReadBack<OPZCEDIMENTI>(bc), c);

    OPZTENSIONI t;
    t.estensioneZ = 12.5f;
    auto bt = BytesOf(t);
    ASSERT_EQ(bt.size(), 68u);
    float f;
    // The float is copied out of the bytes by hand, since only double and int32 readers appear
    // here.
    std::memcpy(&f, bt.data() + 16, 4);
    EXPECT_EQ(f, 12.5f);
    EXPECT_DOUBLE_EQ(DoubleAt(bt, 60), 150.0);
    OPZTENSIONI back = ReadBack<OPZTENSIONI>(bt);
    EXPECT_EQ(back.estensioneZ, 12.5f);
    EXPECT_EQ(back.IsEqual(t), 1);
}

// IsEqual returns 1 or 0 and compares every stored field, so one changed double or count breaks
// equality.
TEST(AnalysisOptions, EqualityOverTheFileForm) {
    OPZPORTANZA a, b;
    EXPECT_EQ(a.IsEqual(b), 1);
    b.coeffSismaSLE = 1.0000001;
    EXPECT_EQ(a.IsEqual(b), 0);
    OPZCEDIMENTI c, d;
    d.riservato = 1;  // carried fields count too
    EXPECT_EQ(c.IsEqual(d), 0);
    OPZTENSIONI t, u;
    u.nL = 11;
    EXPECT_EQ(t.IsEqual(u), 0);
}

TEST(AnalysisOptions, SettlementMethodNameAndFactors) {
    OPZCEDIMENTI c;
    struct Case { int32_t metodo; const char* nome; };
    // Codes 0 and 1 share a name, codes outside 0 to 5 give an empty name, and a nonzero
    // metodoPerStrato empties the name for every code.
    for (Case k : {Case{0, "Metodo Edometrico"}, Case{1, "Metodo Edometrico"}, Case{2, "Metodo Elastico"},
                   Case{3, "Metodo Skempton"}, Case{4, "Metodo Schmertmann"}, Case{5, "Metodo Burland"},
                   Case{6, ""}, Case{-1, ""}}) {
        c.metodo = k.metodo;
        c.metodoPerStrato = 0;
        EXPECT_EQ(c.GetNomeMetodo(), k.nome);
        c.metodoPerStrato = 1;
        EXPECT_EQ(c.GetNomeMetodo(), "");
    }
    EXPECT_DOUBLE_EQ(c.CoeffR3(), 0.3);
    EXPECT_DOUBLE_EQ(c.CoeffRt(), 0.2);
    // DINAMICI raises R3 from 0.3 to 0.7 and Rt from 0.2 to 0.8.
    c.azioneCarichi = OPZCEDIMENTI::DINAMICI;
    EXPECT_DOUBLE_EQ(c.CoeffR3(), 0.7);
    EXPECT_DOUBLE_EQ(c.CoeffRt(), 0.8);
}

TEST(AnalysisOptions, SectionChecksStartAndNewProject) {
    OPZSLU s;
    auto b = BytesOf(s);
    EXPECT_EQ(Int32At(b, 0), 1);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 16), 1.6);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 64), 1.6);
    // InitNuovoProgetto lowers the double at offset 64 from 1.6 to 1.5 but leaves offset 16 at
    // 1.6.
    s.InitNuovoProgetto();
    b = BytesOf(s);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 16), 1.6);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 64), 1.5);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 32), 0.83);

    OPZGRAFICA g;
    auto bg = BytesOf(g);
    EXPECT_DOUBLE_EQ(DoubleAt(bg, 48), 50.0);
    EXPECT_EQ(Int32At(bg, 100), 0xECDCAE);
    EXPECT_EQ(Int32At(bg, 116), 0xFFFFFF);
    OPZABACHI a;
    auto ba = BytesOf(a);
    EXPECT_DOUBLE_EQ(DoubleAt(ba, 56), 30000.0);
    EXPECT_EQ(Int32At(ba, 152), 5);
}
