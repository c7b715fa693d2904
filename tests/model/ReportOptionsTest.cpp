/*
 * Checks the report-option records cRelFond and cRelPalo: their defaults, the bytes Write
 * produces, the Read that restores them, and the print-switch queries. The optional arrays are
 * sized by the combination and foundation counts of the DATIPROGETTO passed to Write and Read.
 * Scrivi captures one Write, and Int32At and DoubleAt check fields at fixed offsets. A Read of the
 * same bytes with the same project must end exactly at the last byte and compare equal. A damaged
 * record must throw ReadError and leave the target as it was.
 */
#include <gtest/gtest.h>

#include "RoundTrip.h"
#include "model/GeneralRecord.h"
#include "model/ReportOptions.h"

namespace {
// Offset where the optional arrays of a cRelFond record begin: 30 int32 flags (120 bytes) and then
// five 255-byte texts, 1395 bytes in all.
constexpr size_t InizioArray = 30 * 4 + 5 * 255;

// The project p decides how many entries each optional array takes in the bytes.
std::vector<uint8_t> Scrivi(const cRelFond& r, const DATIPROGETTO& p) {
    BinaryWriter w;
    r.Write(w, p);
    return w.Take();
}
} // namespace

TEST(ReportOptions, ShallowDefaults) {
    cRelFond r;
    EXPECT_EQ(r.testi[0].Str(), "relfondazione");
    EXPECT_EQ(r.flag[13], 1);
    EXPECT_EQ(r.flag[14], 0);
    EXPECT_EQ(r.flag[26], 1);
    EXPECT_EQ(r.flag[29], 0);
    // The settlement and chart option arrays are absent until InitOpzRelazione fills them with
    // four ones and six zeros.
    EXPECT_FALSE(r.opzioniCedimenti);
    r.InitOpzRelazione();
    EXPECT_EQ(*r.opzioniCedimenti, (std::array<int32_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(*r.opzioniAbachi, (std::array<int32_t, 6>{}));
}

TEST(ReportOptions, ShallowWithoutArraysWritesTheFlagOnly) {
    DATIPROGETTO p;
    p.nCombinazioniCalcolo = 4;
    cRelFond r;
    r.InitOpzRelazione();
    auto b = Scrivi(r, p);
    // With no arrays held, the combination and foundation presence flags take 4 bytes each. They
    // are followed by 16 bytes of settlement options and 24 of chart options, and no rows.
    ASSERT_EQ(b.size(), InizioArray + 4 + 4 + 16 + 24);
    EXPECT_EQ(Int32At(b, InizioArray), 0);
    EXPECT_EQ(Int32At(b, InizioArray + 4), 0);
    cRelFond back;
    BinaryReader rd(b);
    back.Read(rd, p);
    EXPECT_EQ(rd.Position(), b.size());
    EXPECT_FALSE(back.combinazioni);
    EXPECT_FALSE(back.fondazioni);
    EXPECT_EQ(back, r);
}

TEST(ReportOptions, ShallowStressRowsInOrder) {
    DATIPROGETTO p;
    p.nCombinazioniCalcolo = 2;
    p.nFondazioni = 1;
    cRelFond r;
    r.InitOpzRelazione();
    r.combinazioni = std::vector<int32_t>{1, 0};
    r.fondazioni = std::vector<int32_t>{1};
    r.flag[16] = 1;
    r.flag[17] = 3;  // three X-X rows
    r.flag[19] = 1;  // one Y-Y row
    for (int i = 0; i < 3; ++i) {
        std::vector<double> row;
        for (int j = 0; j < 6; ++j) row.push_back(10 * i + j);
        r.tabelle[0].push_back(row);
    }
    r.tabelle[1].push_back({-1, -2, -3, -4, -5, -6});
    auto b = Scrivi(r, p);
    // Traced layout: presence flag at comb, the two combination values at comb+4 and comb+8, the
    // foundation flag at comb+12 and its one value at comb+16. The 16 + 24 option bytes then end
    // at the first row.
    const size_t comb = InizioArray;
    EXPECT_EQ(Int32At(b, comb), 1);
    EXPECT_EQ(Int32At(b, comb + 4), 1);
    EXPECT_EQ(Int32At(b, comb + 8), 0);
    EXPECT_EQ(Int32At(b, comb + 12), 1);  // foundation flag
    const size_t righe = comb + 12 + 8 + 16 + 24;
    // Three X-X rows and one Y-Y row of six doubles each: 18 + 6 doubles after the options.
    ASSERT_EQ(b.size(), righe + 3 * 6 * 8 + 6 * 8);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 6; ++j) EXPECT_DOUBLE_EQ(DoubleAt(b, righe + 8 * (6 * i + j)), 10 * i + j);
    EXPECT_DOUBLE_EQ(DoubleAt(b, righe + 18 * 8), -1);  // the Y-Y row after the X-X rows

    cRelFond back;
    BinaryReader rd(b);
    back.Read(rd, p);
    EXPECT_EQ(back, r);
    // Writing the read record again must reproduce the same bytes.
    EXPECT_EQ(Scrivi(back, p), b);

    // Clear drops the table rows and the option arrays, so the row count reads 0.
    back.Clear();
    EXPECT_EQ(back.RigheTabella(0), 0);
    EXPECT_TRUE(back.tabelle[0].empty());
    EXPECT_FALSE(back.opzioniAbachi);
}

TEST(ReportOptions, ShallowArraysFollowTheProjectCounts) {
    DATIPROGETTO p;
    p.nCombinazioniCalcolo = 3;
    cRelFond r;
    r.combinazioni = std::vector<int32_t>{7};  // shorter than the count
    r.flag[21] = 2;                            // two vertical rows, none held
    auto b = Scrivi(r, p);
    cRelFond back;
    BinaryReader rd(b);
    back.Read(rd, p);
    // The arrays follow the project counts, not their own length. The one-entry array comes back
    // padded with zeros to 3, and the two announced vertical rows come back as five zero doubles
    // each.
    EXPECT_EQ(*back.combinazioni, (std::vector<int32_t>{7, 0, 0}));
    ASSERT_EQ(back.tabelle[2].size(), 2u);
    EXPECT_EQ(back.tabelle[2][1], std::vector<double>(5, 0.0));
    // r never held settlement options, yet the record read back holds the defaults.
    EXPECT_EQ(*back.opzioniCedimenti, (std::array<int32_t, 4>{1, 1, 1, 1}));
}

TEST(ReportOptions, DamagedShallowRecordChangesNothing) {
    DATIPROGETTO p;
    cRelFond r;
    // The bytes announce 1000 rows but stop after the 48 option bytes, so Read must throw.
    r.flag[17] = 1000;  // rows announced, not stored
    BinaryWriter w;
    for (int32_t v : r.flag) w.WriteInt32(v);
    for (const auto& t : r.testi) t.Write(w);
    // 8 bytes of zero presence flags, then the 40 bytes of settlement and chart options.
    w.WriteZeros(8 + 40);
    cRelFond target;
    target.testi[1].Set("resta");
    BinaryReader rd(w.Bytes());
    EXPECT_THROW(target.Read(rd, p), ReadError);
    EXPECT_EQ(target.testi[1].Str(), "resta");

    // A negative row count is stored as 0 at flag 17's offset, 17 × 4.
    r.flag[17] = -2;
    BinaryWriter w2;
    r.Write(w2, p);
    EXPECT_EQ(Int32At(w2.Bytes(), 17 * 4), 0);  // never a negative count in the file
}

TEST(ReportOptions, PileRecord) {
    DATIPROGETTO p;
    p.nCombinazioniCalcolo = 2;
    cRelPalo r;
    EXPECT_EQ(r.testi[0].Str(), "relpalo.rtf");
    EXPECT_EQ(r.flag[21], 1);
    EXPECT_EQ(r.flag[22], 0);
    BinaryWriter w;
    r.Write(w, p);
    // A cRelPalo record is 23 flags, five 255-byte texts, 12 int32 result options and a 4-byte
    // combination flag. Holding two combinations adds their 8 bytes.
    ASSERT_EQ(w.Size(), 23u * 4 + 5 * 255 + 12 * 4 + 4);
    r.combinazioni = std::vector<int32_t>{1, 1};
    r.opzioniRisultati[1] = 5;
    BinaryWriter w2;
    r.Write(w2, p);
    ASSERT_EQ(w2.Size(), 23u * 4 + 5 * 255 + 12 * 4 + 12);
    cRelPalo back;
    BinaryReader rd(w2.Bytes());
    back.Read(rd, p);
    EXPECT_EQ(back, r);
    // Init removes the combination array again.
    back.Init();
    EXPECT_FALSE(back.combinazioni);
}

// The switches by name sit where the stored records keep them.
static_assert(cRelFond::datiGenerali == 0 && cRelFond::teoriaTensioni == 5 && cRelFond::combinazioniCarico == 10 &&
              cRelFond::risultatiAbachi == 15 && cRelFond::tensioniXX == cRelFond::FlagTabella(0) &&
              cRelFond::nTensioniPianoYZ == cRelFond::FlagTabella(4) + 1 && cRelFond::dichiarazioni == 26 &&
              cRelFond::opzioniCalcolo == 27 && cRelFond::soloCombSLUSLE == 28);
// cRelPalo keeps its switches at its own indices, for example combinazioniCarico at 9 rather than
// 10 and soloCombSLUSLE at 21.
static_assert(cRelPalo::datiGenerali == 0 && cRelPalo::teoriaCedimenti == 4 && cRelPalo::combinazioniCarico == 9 &&
              cRelPalo::risultatiVerificheSezioni == 17 && cRelPalo::dichiarazioni == 19 &&
              cRelPalo::opzioniCalcolo == 20 && cRelPalo::soloCombSLUSLE == 21);

// combinazioniStampa and fondazioniStampa return false only for a stored 0, and true with no array
// or past its end. partiCedimenti reads 1 without its array and abachiStampa 0, and both read 0
// beyond a held array (indices 4 and 6).
TEST(ReportOptions, PrintSwitchesReadAsPrintedWhereTheArrayDoesNotReach) {
    cRelFond f;
    EXPECT_EQ(f.nomeFile().Str(), "relfondazione");
    EXPECT_TRUE(f.combinazioniStampa(0));
    EXPECT_TRUE(f.fondazioniStampa(3));
    f.combinazioni = std::vector<int32_t>{1, 0};
    f.fondazioni = std::vector<int32_t>{0};
    EXPECT_TRUE(f.combinazioniStampa(0));
    EXPECT_FALSE(f.combinazioniStampa(1));
    EXPECT_TRUE(f.combinazioniStampa(2));  // short array
    EXPECT_FALSE(f.fondazioniStampa(0));
    EXPECT_TRUE(f.fondazioniStampa(1));
    // Settlement parts are written without the array, charts are not.
    EXPECT_EQ(f.partiCedimenti(0), 1);
    EXPECT_EQ(f.partiCedimenti(3), 1);
    EXPECT_EQ(f.abachiStampa(0), 0);
    f.opzioniCedimenti = std::array<int32_t, 4>{1, 0, 1, 0};
    f.opzioniAbachi = std::array<int32_t, 6>{0, 0, 0, 0, 0, 1};
    EXPECT_EQ(f.partiCedimenti(1), 0);
    EXPECT_EQ(f.partiCedimenti(4), 0);
    EXPECT_EQ(f.abachiStampa(5), 1);
    EXPECT_EQ(f.abachiStampa(6), 0);

    cRelPalo p;
    EXPECT_EQ(p.nomeFile().Str(), "relpalo.rtf");
    EXPECT_TRUE(p.combinazioniStampa(7));
    p.combinazioni = std::vector<int32_t>{0};
    EXPECT_FALSE(p.combinazioniStampa(0));
    EXPECT_TRUE(p.combinazioniStampa(1));
}
