/*
 * Tests the display-unit conversion. The global DisplayUnitIndex holds one chosen entry per unit
 * list. UnitFactor derives a factor, and a count of decimals to show, for every kind from those
 * choices. FormatValue, FormatValueUnit, UnitLabel and UnitName build on the same choices. Because
 * the choices and the decimal separator are both global, the fixture resets them around every
 * test. The last tests match the name lists against the factor tables and round-trip the file
 * block that stores the eight choices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/DisplayNumber.h"
#include "core/Units.h"

namespace {
// Every test starts from the start values and "." and leaves them so.
class Units : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Running Reset in TearDown too stops a test that fails midway from leaking its choices into
    // the next.
    static void Reset() {
        DisplayUnitIndex = DefaultDisplayUnits;
        SetDecimalSeparator(".");
    }
};

// Every kind, for checks that must cover them all at once.
constexpr TipoUnita kAllKinds[] = {LUNG1,   LUNG2, LUNG3, FORZA1, FORZA2, PRESS1,  PRESS2,  ANGOLI,  UDIM, QLINEARE, QAREA,
                                   MOMENTO, PESO,  AREA,  VOLUME, INERZIA, WRES,  RIG_ASS, RIG_ROT, WINKLER, AREA1};
} // namespace

TEST_F(Units, StartValuesShowInternalValuesUnchanged) {
    struct Row {
        TipoUnita kind;
        const char* label;
    };
    const Row rows[] = {
        {LUNG1, "[m]"},       {LUNG2, "[cm]"},      {LUNG3, "[mm]"},        {FORZA1, "[kg]"},      {FORZA2, "[T]"},
        {PRESS1, "[kg/cmq]"}, {PRESS2, "[kg/mq]"},  {ANGOLI, "[\u00B0]"},   {UDIM, ""},            {QLINEARE, "[kg/m]"},
        {QAREA, "[kg/mq]"},   {MOMENTO, "[kgm]"},   {PESO, "[kg/mc]"},      {AREA, "[cmq]"},       {VOLUME, "[mc]"},
        {INERZIA, "[cm^4]"},  {WRES, "[cm^3]"},     {RIG_ASS, "[kg/cm]"},   {RIG_ROT, "[kgm/\u00B0]"},
        {WINKLER, "[kg/cmq/cm]"}, {AREA1, "[mq]"},
    };
    for (const Row& r : rows) {
        // in is the number of decimals wanted, and out receives the number to show. out starts at
        // -1 so that a missed write fails.
        int in = 2, out = -1;
        EXPECT_DOUBLE_EQ(UnitFactor(r.kind, &in, &out), 1.0) << r.kind;
        EXPECT_EQ(out, 2) << r.kind;
        EXPECT_EQ(UnitLabel(r.kind), r.label) << r.kind;
        // With factor 1, 12.345 at 2 decimals shows as 12.35.
        EXPECT_EQ(FormatValue(12.345, r.kind, 2), "12.35") << r.kind;
    }
    EXPECT_EQ(UnitName(UDIM), "");
    EXPECT_EQ(FormatValueUnit(3, LUNG1, 1), "3.0 m");
    // Kinds outside the enumeration give an empty label and factor 1.
    EXPECT_EQ(UnitLabel(static_cast<TipoUnita>(99)), "");
    EXPECT_DOUBLE_EQ(UnitFactor(static_cast<TipoUnita>(-1)), 1.0);
}

TEST_F(Units, LengthInCentimetres) {
    DisplayUnitIndex[DU_L1] = 1;  // cm
    int in = 2, out = -1;
    // Factor 0.01 drops two decimals, so 2 wanted become 0 and 2.5 m shows as 250.
    EXPECT_DOUBLE_EQ(UnitFactor(LUNG1, &in, &out), 0.01);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(FormatValue(2.5, LUNG1, 2), "250");
    EXPECT_EQ(FormatValueUnit(2.5, LUNG1, 2), "250 cm");
    // composite kinds follow the same choice
    EXPECT_EQ(UnitLabel(AREA1), "[cmq]");
    // AREA1 squares the length factor: 2 / 0.0001 = 20000. VOLUME cubes it, so 1 shows as 1000000.
    EXPECT_EQ(FormatValue(2.0, AREA1, 0), "20000");
    EXPECT_EQ(FormatValue(1.0, VOLUME, 0), "1000000");
}

TEST_F(Units, ForceInKiloNewton) {
    DisplayUnitIndex[DU_F1] = 2;  // kN
    int in = 2, out = -1;
    // log10(101.97) rounds to 2, so 2 wanted decimals become 4. 1000 / 101.97 ≈ 9.8068.
    EXPECT_DOUBLE_EQ(UnitFactor(FORZA1, &in, &out), 101.97);
    EXPECT_EQ(out, 4);
    EXPECT_EQ(FormatValue(1000, FORZA1, 2), "9.8068");
    EXPECT_DOUBLE_EQ(UnitFactor(QLINEARE), 101.97);
    EXPECT_EQ(UnitLabel(QLINEARE), "[kN/m]");
    EXPECT_EQ(UnitLabel(MOMENTO), "[kNm]");
    EXPECT_EQ(UnitLabel(PESO), "[kN/mc]");
    EXPECT_EQ(UnitLabel(RIG_ASS), "[kN/cm]");
    // the second force keeps its own choice
    EXPECT_EQ(UnitLabel(FORZA2), "[T]");
}

TEST_F(Units, CompositeFactorsUseTheBaseRows) {
    DisplayUnitIndex = {4, 2, 1, 5, 6, 6, 7, 1};  // ft, mm, cm, lb, Kips, kPa, MPa, rad
    // The composite rows below are products and quotients of these base factors, taken from the
    // chosen entries of the first length, second length, first force, first pressure and the angle
    // list.
    const double L1 = 0.3048, L2 = 0.1, F1 = 0.45359243, P1 = 0.010197, A = 0.017453292519943295;
    struct Row {
        TipoUnita kind;
        double factor;
        const char* name;
    };
    const Row rows[] = {
        {LUNG1, L1, "ft"},
        {LUNG2, L2, "mm"},
        {LUNG3, 10, "cm"},
        {FORZA1, F1, "lb"},
        {FORZA2, 0.45359243, "Kips"},
        {PRESS1, P1, "kPa"},
        {PRESS2, 101970, "MPa"},
        {QLINEARE, F1 / L1, "lb/ft"},
        {QAREA, F1 / L1 / L1, "lb/ftq"},
        {MOMENTO, L1 * F1, "lbft"},
        {PESO, F1 / L1 / L1 / L1, "lb/ftc"},
        {AREA, L2 * L2, "mmq"},
        {VOLUME, L1 * L1 * L1, "ftc"},
        {INERZIA, L2 * L2 * L2 * L2, "mm^4"},
        {WRES, L2 * L2 * L2, "mm^3"},
        {RIG_ASS, F1 / L2, "lb/mm"},
        {RIG_ROT, L1 * F1 * A, "lbft/rad"},
        {WINKLER, P1 / L2, "kPa/mm"},
        {AREA1, L1 * L1, "ftq"},
        {ANGOLI, 1, "rad"},
        {UDIM, 1, ""},
    };
    for (const Row& r : rows) {
        // The tolerance is relative because the factors range from about 1e-4 (L2^4) to 101970.
        EXPECT_NEAR(UnitFactor(r.kind), r.factor, 1e-12 * std::abs(r.factor)) << r.kind;
        EXPECT_EQ(UnitName(r.kind), r.name) << r.kind;
    }
}

TEST_F(Units, WinklerInKiloPascalPerCentimetre) {
    DisplayUnitIndex[DU_P1] = 6;  // kPa
    EXPECT_EQ(UnitLabel(WINKLER), "[kPa/cm]");
    // WINKLER divides the first pressure's factor by the second length's, which is 1 at its start
    // value, giving 0.010197.
    EXPECT_DOUBLE_EQ(UnitFactor(WINKLER), 0.010197);
}

// Decimals shown = wanted + round(log10(factor)), clamped at 0. For example, 2 wanted with factor
// 0.01 gives 0, and 3 wanted with factor 1 stays 3.
TEST_F(Units, Decimals) {
    struct Row {
        TipoUnita kind;
        int l1;
        int in;
        int out;
    };
    const Row rows[] = {
        {LUNG1, 1, 2, 0},    // factor 0.01: two fewer
        {LUNG1, 2, 1, 0},    // 0.001 would give -2, clamped
        {LUNG1, 0, -3, 0},   // negative wanted, factor 1: clamped
        {ANGOLI, 1, 3, 3},   // factor 1 leaves the count
        {UDIM, 0, -1, 0},
        {VOLUME, 1, 1, 0},   // 1e-6
        {LUNG1, 3, 2, 2},    // 0.9144: log10 rounds to 0
    };
    for (const Row& r : rows) {
        DisplayUnitIndex[DU_L1] = r.l1;
        // -7 marks a missed write.
        int out = -7;
        UnitFactor(r.kind, &r.in, &out);
        EXPECT_EQ(out, r.out) << r.kind << " L1=" << r.l1 << " in=" << r.in;
    }
    DisplayUnitIndex[DU_L1] = 0;
    DisplayUnitIndex[DU_F1] = 4;  // MN: 101970, five more decimals
    int in = 0, out = 0;
    UnitFactor(FORZA1, &in, &out);
    EXPECT_EQ(out, 5);
    out = -7;
    UnitFactor(FORZA1, nullptr, &out);  // no wanted decimals given: taken as 0
    EXPECT_EQ(out, 5);
    // Here the sum is not clamped to 0 before use: -2 wanted + 5 gives 3 decimals, so 1000 /
    // 101970 ≈ 0.0098 shows as 0.010.
    EXPECT_EQ(FormatValue(1000, FORZA1, -2), "0.010");
}

TEST_F(Units, Angles) {
    DisplayUnitIndex[DU_ANG] = 1;  // rad
    // In radians, 90 degrees shows as π/2 ≈ 1.5708.
    EXPECT_EQ(FormatValue(90, ANGOLI, 4), "1.5708");
    EXPECT_EQ(FormatValueUnit(90, ANGOLI, 4), "1.5708 rad");
    double v = 90;
    // Direction 1 turns stored degrees into the display unit, and direction 0 turns them back.
    ConvertAngle(v, 1);
    EXPECT_DOUBLE_EQ(v, std::numbers::pi / 2);
    ConvertAngle(v, 0);
    EXPECT_DOUBLE_EQ(v, 90);

    DisplayUnitIndex[DU_ANG] = 2;  // percent slope
    // Percent slope is 100·tan(angle), so 45 degrees gives 100, and 100 converts back to 45.
    EXPECT_EQ(FormatValue(45, ANGOLI, 2), "100.00");
    v = 100;
    ConvertAngle(v, 0);
    EXPECT_NEAR(v, 45, 1e-12);
    v = 30;
    ConvertAngle(v, 1);
    EXPECT_NEAR(v, 100 * std::tan(std::numbers::pi / 6), 1e-12);
    // rotational stiffness takes factor 1 for percent, labelled with "%"
    EXPECT_DOUBLE_EQ(UnitFactor(RIG_ROT), 1.0);
    EXPECT_EQ(UnitLabel(RIG_ROT), "[kgm/%]");
    EXPECT_EQ(FormatValue(12.5, RIG_ROT, 1), "12.5");

    DisplayUnitIndex[DU_ANG] = 0;
    v = 33;
    ConvertAngle(v, 1);
    // With degrees chosen, ConvertAngle leaves the value unchanged.
    EXPECT_EQ(v, 33);
}

TEST_F(Units, DisplaySeparator) {
    SetDecimalSeparator(",");
    DisplayUnitIndex[DU_ANG] = 1;
    // The chosen separator replaces the point in both formatters.
    EXPECT_EQ(FormatValue(90, ANGOLI, 4), "1,5708");
    EXPECT_EQ(FormatValueUnit(2.25, LUNG1, 2), "2,25 m");
}

TEST_F(Units, NameListsMatchTheFactorTables) {
    // Each name list must have one name per entry of its factor table, so an index valid for one
    // is valid for the other.
    EXPECT_EQ(UnitNames(UL_ANGLES).size(), std::size(AngleFactors));
    EXPECT_EQ(UnitNames(UL_LENGTHS).size(), std::size(LengthFactors[0]));
    EXPECT_EQ(UnitNames(UL_FORCES).size(), std::size(ForceFactors[0]));
    EXPECT_EQ(UnitNames(UL_PRESSURES).size(), std::size(PressureFactors[0]));
    EXPECT_EQ(UnitNames(UL_PRESSURES)[8], "lb/inchq");
    EXPECT_EQ(DisplayUnitList(DU_P2), UL_PRESSURES);
    EXPECT_EQ(DisplayUnitList(DU_ANG), UL_ANGLES);
}

TEST_F(Units, StrayIndexInMemoryCountsAsStartValue) {
    // Indexes that are negative or past the end of their list behave as the start value for every
    // kind, for the RIG_ROT label and for ConvertAngle.
    DisplayUnitIndex = {6, -1, 99, 7, 1000, 10, -5, 3};
    for (TipoUnita k : kAllKinds) {
        EXPECT_DOUBLE_EQ(UnitFactor(k), 1.0) << k;
        EXPECT_EQ(FormatValue(1.5, k, 1), "1.5") << k;
    }
    EXPECT_EQ(UnitLabel(RIG_ROT), "[kgm/\u00B0]");
    double v = 10;
    ConvertAngle(v, 1);
    EXPECT_EQ(v, 10);
}

TEST_F(Units, FileBlockRoundTripAndRangeCheck) {
    // Each choice takes four bytes, so the eighth starts at byte 28.
    DisplayUnitArray u = {5, 0, 1, 6, 2, 9, 0, 2};
    BinaryWriter w;
    WriteDisplayUnits(w, u);
    ASSERT_EQ(w.Size(), DisplayUnitsFileSize);
    EXPECT_EQ(w.Bytes()[0], 5);
    EXPECT_EQ(w.Bytes()[28], 2);
    DisplayUnitArray back{};
    BinaryReader r(w.Bytes());
    // A fully valid block reads back with 0 fallbacks and equal values.
    EXPECT_EQ(ReadDisplayUnits(r, back), 0);
    EXPECT_EQ(back, u);
    EXPECT_TRUE(DisplayUnitsValid(back));

    // one past the end of each list, and negatives: each falls back alone
    BinaryWriter bad;
    for (int32_t v : {6, -1, 2, 7, 6, 10, -3, 3}) bad.WriteInt32(v);
    BinaryReader rb(bad.Bytes());
    // Returns how many entries fell back: six here. Only the in-range 2 and 6 survive. Each of the
    // others takes its own start value, and the reader still consumes the whole block.
    EXPECT_EQ(ReadDisplayUnits(rb, back), 6);
    EXPECT_EQ(back, (DisplayUnitArray{0, 1, 2, 0, 6, 0, 1, 0}));
    EXPECT_EQ(rb.Position(), DisplayUnitsFileSize);

    // a short block is refused and changes nothing
    std::vector<uint8_t> shortBlock(bad.Bytes().begin(), bad.Bytes().begin() + 20);
    BinaryReader rs(shortBlock);
    DisplayUnitArray keep = u;
    // 20 bytes are fewer than the block, so ReadError is thrown and the target array is left as it
    // was.
    EXPECT_THROW(ReadDisplayUnits(rs, keep), ReadError);
    EXPECT_EQ(keep, u);
}
