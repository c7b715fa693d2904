/*
 * Checks the byte images and rules of the pile option records. Each record must survive a raw
 * round trip at a fixed size, and its defaults must sit at fixed offsets. Compare returns 1 for
 * equal records and 0 when any field other than padding differs. The tests then cover the
 * tolerance of the limit-pressure rows on pl and mcu, the file form of a list of those rows, the
 * SLE limits set for each group, the new-project defaults, and how RigaPressioneLimite builds a
 * row from the single limit pressure in OPZIONI_PALO.
 */
#include <gtest/gtest.h>

#include "RoundTrip.h"
#include "core/Lista.h"
#include "model/PileOptions.h"

TEST(PileOptions, RawImagesKeepEveryByte) {
    // Each record's image must keep the stated size in bytes (232, 24, 96, 112 and 56) and read
    // back unchanged, so adding or resizing a field fails here first.
    ExpectRawRoundTrip<OPZIONI_PALO>(232, 5);
    ExpectRawRoundTrip<OPZIONI_TIPO_PALO>(24, 5);
    ExpectRawRoundTrip<OPZIONI_ARMATURA_PALO>(96, 5);
    ExpectRawRoundTrip<OPZIONI_SLE>(112, 5);
    ExpectRawRoundTrip<cPressioneLimitePalo>(56, 5);
}

TEST(PileOptions, LayoutOfThePileAnalysisOptions) {
    // BytesOf gives the record's raw image, so each offset below pins where a default value lies;
    // moving a field shifts these offsets and breaks the file form.
    auto b = BytesOf(OPZIONI_PALO{});
    EXPECT_EQ(Int32At(b, 0), 100);
    EXPECT_EQ(Int32At(b, 4), -1);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 16), 2.0);
    EXPECT_EQ(Int32At(b, 76), 3);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 112), 3.0);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 144), 2.0);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 176), 15.0);
    EXPECT_EQ(Int32At(b, 184), 1);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 200), 1.0);
    EXPECT_EQ(Int32At(b, 228), 1);
}

TEST(PileOptions, CompareEveryFieldButPadding) {
    OPZIONI_PALO a, b;
    // Two default records compare as 1; every mismatch checked below must give 0.
    EXPECT_EQ(OPZIONI_PALO::Compare(a, b), 1);
    // Only the padding differs here, yet the records must stay equal, so Compare has to skip pad1
    // and pad2.
    b.pad1 = {1, 2, 3, 4};
    b.pad2 = {5, 6, 7, 8};
    EXPECT_EQ(OPZIONI_PALO::Compare(a, b), 1);
    struct Case { const char* nome; void (*cambia)(OPZIONI_PALO&); };
    // Each case changes one field of a fresh default record, and Compare must return 0 in both
    // argument orders, so no listed field, riservato192 included, may be left out of the
    // comparison.
    for (Case c : {Case{"transverse factor", [](OPZIONI_PALO& o) { o.fsTrasversale = 2.1; }},
                   Case{"zc", [](OPZIONI_PALO& o) { o.zc = 2.0000001; }},
                   Case{"carried 192", [](OPZIONI_PALO& o) { o.riservato192 = 1; }},
                   Case{"ground pressure", [](OPZIONI_PALO& o) { o.pressionePianoCampagna = 0.1; }},
                   Case{"correlation", [](OPZIONI_PALO& o) { o.fattoriCorrelazione = 0; }}}) {
        OPZIONI_PALO x;
        c.cambia(x);
        EXPECT_EQ(OPZIONI_PALO::Compare(a, x), 0) << c.nome;
        EXPECT_EQ(OPZIONI_PALO::Compare(x, a), 0) << c.nome;
    }
    OPZIONI_TIPO_PALO t, u;
    EXPECT_EQ(OPZIONI_TIPO_PALO::Compare(t, u), 1);
    u.ulteriore = 2;
    // A difference in ulteriore alone is enough to make the type options unequal.
    EXPECT_EQ(OPZIONI_TIPO_PALO::Compare(t, u), 0);
}

TEST(PileOptions, LimitPressureRowsCompareToTwoDecimals) {
    struct Case { double x, y; int uguali; };
    // The same table runs first on pl and then on mcu: 1.004 against 0.996 (0.008 apart) are
    // equal, 1.006 against 0.994 (0.012 apart) are not, and -0.005 against 0.0 still match.
    for (Case c : {Case{1.004, 0.996, 1}, Case{1.006, 0.994, 0}, Case{0.004, -0.004, 1}, Case{2.5, 2.5, 1},
                   Case{-0.005, 0.0, 1}}) {
        cPressioneLimitePalo a, b;
        a.pl = c.x;
        b.pl = c.y;
        EXPECT_EQ(cPressioneLimitePalo::Compare(a, b), c.uguali) << c.x << " " << c.y;
        // pl is set equal on both rows so that only mcu decides the second check.
        a.pl = b.pl = 1.0;
        a.mcu = c.x;
        b.mcu = c.y;
        EXPECT_EQ(cPressioneLimitePalo::Compare(a, b), c.uguali) << c.x << " " << c.y;
    }
    cPressioneLimitePalo a, b;
    // metodo differs while every double is at its default, so a different method alone makes the
    // rows unequal.
    b.metodo = 0;
    EXPECT_EQ(cPressioneLimitePalo::Compare(a, b), 0);
}

TEST(PileOptions, LimitPressureListFileForm) {
    Lista<cPressioneLimitePalo> l;
    l.Add(cPressioneLimitePalo{});
    cPressioneLimitePalo r;
    r.metodo = 1;
    r.a = 7;
    l.Add(r);
    BinaryWriter w;
    l.Write(w);
    // The list writes 4 bytes before the rows and then each row as its 56-byte image, so two rows
    // take 4 + 2 × 56 = 116 bytes.
    ASSERT_EQ(w.Size(), 4u + 2 * 56);
    // The first row starts at offset 4: its first int is 3, and its double at row offset 8 is 1.0.
    EXPECT_EQ(Int32At(w.Bytes(), 4), 3);
    EXPECT_DOUBLE_EQ(DoubleAt(w.Bytes(), 4 + 8), 1.0);
    EXPECT_DOUBLE_EQ(DoubleAt(w.Bytes(), 4 + 8 + 32), 3.0);  // mp of the default row
    Lista<cPressioneLimitePalo> back;
    BinaryReader rd(w.Bytes());
    back.Read(rd);
    // Reading the bytes back must rebuild both rows, including the one with metodo 1 and a set to
    // 7.
    EXPECT_EQ(back, l);
}

TEST(PileOptions, SetLimitiByGroup) {
    struct Case {
        int g;
        int32_t classe;
        int32_t metodo;
        double rc, ra, qc;
        double w1, w2, w3;
    };
    // Each case gives the group, the ambient class, the expected metodoFessure, the raraCls,
    // raraAcciaio and qpCls limits, and w1..w3. For example, group 3 with class 0 sets
    // metodoFessure 2, limits 0.6, 0.8 and 0.45, and widths 0.2, 0.3 and 0.4.
    for (Case c : {Case{3, 0, 2, 0.6, 0.8, 0.45, 0.2, 0.3, 0.4}, Case{2, 2, 0, 0.6, 0.8, 0.45, 0.2, 0.3, 0.4},
                   Case{1, 0, 0, 0.6, 0.7, 0.45, 0.1, 0.2, 0.4}, Case{1, 1, 0, 0.6, 0.7, 0.45, 0.1, 0.2, 0.4},
                   Case{1, 2, 0, 0.5, 0.7, 0.4, 0.1, 0.2, 0.4}}) {
        OPZIONI_SLE s;
        s.classeAmbiente = c.classe;
        // Every limit starts at 9 and metodoFessure at 1, so each value checked afterwards must
        // have been written by SetLimiti.
        s.raraCls = s.raraAcciaio = s.qpCls = s.qpAcciaio = s.frequenteCls = s.frequenteAcciaio = 9;
        s.metodoFessure = 1;
        s.SetLimiti(c.g);
        EXPECT_EQ(s.metodoFessure, c.metodo) << c.g;
        EXPECT_DOUBLE_EQ(s.raraCls, c.rc) << c.g << " " << c.classe;
        EXPECT_DOUBLE_EQ(s.raraAcciaio, c.ra);
        EXPECT_DOUBLE_EQ(s.qpCls, c.qc);
        // In every listed case SetLimiti sets qpAcciaio and both frequent limits to 1.0.
        EXPECT_DOUBLE_EQ(s.qpAcciaio, 1.0);
        EXPECT_DOUBLE_EQ(s.frequenteCls, 1.0);
        EXPECT_DOUBLE_EQ(s.frequenteAcciaio, 1.0);
        EXPECT_DOUBLE_EQ(s.w1, c.w1);
        EXPECT_DOUBLE_EQ(s.w2, c.w2);
        EXPECT_DOUBLE_EQ(s.w3, c.w3);
    }
    // A class above 2 under group 1 changes only the crack widths.
    OPZIONI_SLE s;
    s.classeAmbiente = 3;
    s.raraCls = 9;
    s.SetLimiti(1);
    EXPECT_DOUBLE_EQ(s.raraCls, 9);
    EXPECT_DOUBLE_EQ(s.w1, 0.1);
}

TEST(PileOptions, StartAndNewProjectDefaults) {
    OPZIONI_SLE s;
    // A fresh SLE record has zero crack widths; InitNuovoProgetto fills them according to its
    // argument, as the 0.3 and 0.1 below show.
    EXPECT_EQ(s.w1, 0.0);
    EXPECT_EQ(s.w2, 0.0);
    EXPECT_EQ(s.w3, 0.0);
    s.InitNuovoProgetto(4);
    EXPECT_DOUBLE_EQ(s.w2, 0.3);
    s.InitNuovoProgetto(1);
    EXPECT_DOUBLE_EQ(s.w1, 0.1);

    OPZIONI_ARMATURA_PALO a;
    EXPECT_DOUBLE_EQ(a.passoMaxStaffe, 25.0);
    EXPECT_EQ(a.minimiNTC, 0);
    // InitNuovoProgetto turns passoMaxStaffe from 25 to 12.8 and minimiNTC from 0 to 1, and the
    // image then holds 30 at offset 60 and 12.8 at offset 88.
    a.InitNuovoProgetto();
    EXPECT_DOUBLE_EQ(a.passoMaxStaffe, 12.8);
    EXPECT_EQ(a.minimiNTC, 1);
    auto b = BytesOf(a);
    EXPECT_EQ(Int32At(b, 60), 30);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 88), 12.8);

    OPZIONI_TIPO_PALO t;
    auto bt = BytesOf(t);
    ASSERT_EQ(bt.size(), 24u);
    // The six ints of a default type record must be 1, 1, 3, 0, 1 and 1 in that order.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Int32At(bt, 4 * i), (std::array<int32_t, 6>{1, 1, 3, 0, 1, 1}[i]));
}

TEST(PileOptions, LimitPressureRowFromTheSingleLimitPressure) {
    OPZIONI_PALO o;
    o.metodoPl = 4;
    o.pl = 2;
    o.plN = 0.5;
    o.moltiplicatorePassiva = 2.5;
    o.moltiplicatoreCu = 6;
    // The row takes the image bytes 76..112 and 200..208 of the options.
    auto bo = BytesOf(o);
    auto br = BytesOf(o.RigaPressioneLimite());
    // The row's first int is metodoPl (4 here) and its second is 0, whatever the options hold
    // there.
    EXPECT_EQ(Int32At(br, 0), 4);
    EXPECT_EQ(Int32At(br, 4), 0);
    EXPECT_TRUE(std::equal(br.begin() + 8, br.begin() + 48, bo.begin() + 80));
    EXPECT_TRUE(std::equal(br.begin() + 48, br.end(), bo.begin() + 200));
}
