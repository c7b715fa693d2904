/*
 * Tests the general project record, whose 85-byte file form is eleven int32, a flag byte at 44 and
 * nine more int32, with the reserved int32 at 81 read only from a later build date. Sample numbers
 * the int32 fields from 100 upward in file order, so each offset shows which field lands there.
 */
#include <gtest/gtest.h>

#include "RoundTrip.h"
#include "model/GeneralRecord.h"

namespace {
DATIPROGETTO Sample() {
    DATIPROGETTO d;
    int32_t v = 100;
    for (int32_t* p : {&d.normativa, &d.tipoFondazioneVecchio, &d.nFondazioni, &d.nPali, &d.nCombinazioniCalcolo,
                       &d.falda, &d.nTerreniVecchio, &d.nStratiVecchio, &d.nSptVecchio, &d.nCptVecchio,
                       &d.tipoDatiCpt, &d.nCarichiVecchio, &d.nCondizioniVecchio, &d.nErrori, &d.modoFondazione,
                       &d.modoVecchio, &d.nCombinazioniBase, &d.tipoMaterialePalo, &d.classeCls,
                       &d.condizioniComeCombinazioni, &d.riservato})
        *p = v++;
    d.analisiEseguita = 1;
    return d;
}
} // namespace

TEST(GeneralRecord, DefaultsWrite85BytesWithTheFlagByteAt44) {
    DATIPROGETTO d = Sample();
    // Init resets every field that Sample set, the flag byte included.
    d.Init();
    auto b = BytesOf(d);
    ASSERT_EQ(b.size(), DATIPROGETTO::FileSize);
    ASSERT_EQ(b.size(), 85u);
    EXPECT_EQ(Int32At(b, 0), 4);
    EXPECT_EQ(Int32At(b, 8), 1);   // foundations
    EXPECT_EQ(Int32At(b, 12), 1);  // piles
    EXPECT_EQ(b[44], 0);
    EXPECT_EQ(Int32At(b, 45 + 12), 0);  // foundation mode
}

TEST(GeneralRecord, LayoutOfTheFileForm) {
    DATIPROGETTO d = Sample();
    auto b = BytesOf(d);
    ASSERT_EQ(b.size(), 85u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Int32At(b, 4 * i), 100 + i);
    EXPECT_EQ(b[44], 1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Int32At(b, 45 + 4 * i), 111 + i);
    EXPECT_EQ(Int32At(b, 81), 120);
    EXPECT_EQ(ReadBack<DATIPROGETTO>(b), d);
}

TEST(GeneralRecord, ReservedFieldOnlyAfter20180314) {
    DATIPROGETTO d = Sample();
    auto b = BytesOf(d);
    b.push_back(0xEE);  // the next section

    DATIPROGETTO old;
    BinaryReader r1(b);
    // Before the reserved field exists, the read stops at 81, leaves riservato at 0 and does not
    // touch the next section's byte.
    old.Read(r1, 20180314);
    EXPECT_EQ(r1.Position(), 81u);
    EXPECT_EQ(old.riservato, 0);
    EXPECT_EQ(old.condizioniComeCombinazioni, d.condizioniComeCombinazioni);

    DATIPROGETTO cur;
    BinaryReader r2(b);
    cur.Read(r2, 20180315);
    EXPECT_EQ(r2.Position(), 85u);
    EXPECT_EQ(cur, d);
}

TEST(GeneralRecord, TruncatedRecordIsAnErrorAndChangesNothing) {
    auto b = BytesOf(Sample());
    b.resize(60);
    DATIPROGETTO d;
    BinaryReader r(b);
    EXPECT_THROW(d.Read(r, 20231005), ReadError);
    // A read that throws leaves the record at its defaults.
    EXPECT_EQ(d, DATIPROGETTO{});
}

TEST(GeneralRecord, ModeFromOldFoundationKindAndCheckedIndexes) {
    // Old kinds 0 and 2 map to shallow foundations, and 1 and 3 map to piles.
    EXPECT_EQ(ModoDaTipoFondazioneVecchio(0), MODO_SUPERFICIALI);
    EXPECT_EQ(ModoDaTipoFondazioneVecchio(2), MODO_SUPERFICIALI);
    EXPECT_EQ(ModoDaTipoFondazioneVecchio(1), MODO_PALO);
    EXPECT_EQ(ModoDaTipoFondazioneVecchio(3), MODO_PALO);

    DATIPROGETTO d;
    for (int32_t code : {0, 1, 2, 3, 4}) {
        d.normativa = code;
        // Codes 0 to 4 pass through unchanged, while every other code tried maps to
        // NORMATIVA_NTC18.
        EXPECT_EQ(d.NormativaValida(), code);
    }
    for (int32_t code : {-1, 5, 1000}) {
        d.normativa = code;
        EXPECT_EQ(d.NormativaValida(), NORMATIVA_NTC18);
    }
    d.classeCls = 16;
    // ClasseClsValida keeps 16 but falls back to 0 both for 17 and for negative values.
    EXPECT_EQ(d.ClasseClsValida(), 16);
    d.classeCls = 17;
    EXPECT_EQ(d.ClasseClsValida(), 0);
    d.classeCls = -3;
    EXPECT_EQ(d.ClasseClsValida(), 0);
}
