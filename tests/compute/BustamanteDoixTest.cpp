#include <gtest/gtest.h>

#include <cmath>

#include "compute/BustamanteDoix.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "support/FakeSinks.h"

namespace {
// Type indexes by name.
int Tipo(std::string_view nome) {
    for (int i = 0; i < NumTipiTerrenoBD; ++i)
        if (TipiTerrenoBD()[static_cast<size_t>(i)].nome == nome) return i;
    return -1;
}
} // namespace

// fs by hand: the line or parabola of the curve at p = Plim / 10.197 MPa,
// times 10.197 back to kg/cm2.
TEST(BustamanteDoix, ValuesOnTheCurvesByHand) {
    ScriptedMessageSink messages;
    struct Caso {
        const char* tipo;
        int iniezione;
        double pMPa;
        double fsMPa;
    } casi[] = {
        {"Ghiaia", INIEZIONE_IRS, 1.0, 0.075 + 0.075},
        {"Ghiaia", INIEZIONE_IGU, 1.0, 0.025 + 0.075},
        {"Sabbia grossolana", INIEZIONE_IRS, 2.0, 0.25},
        {"Sabbia grossolana", INIEZIONE_IGU, 2.0, 0.20},
        {"Limo", INIEZIONE_IRS, 0.37, 0.10},           // on the parabola's middle point
        {"Limo", INIEZIONE_IRS, 0.75, 0.16},           // the break: the line's start
        {"Argilla", INIEZIONE_IGU, 0.5, 0.06},         // on the IGU parabola
        {"Argilla", INIEZIONE_IGU, 2.4, 0.08 + 0.1},   // slope 0.1/1.7 over 1.7 MPa
        {"Marna", INIEZIONE_IRS, 3.0, 0.2 + 2 * 0.5 / 7},
        {"Marna calcarea", INIEZIONE_IGU, 8.0, 0.15 + 0.365},
        {"Roccia alterata o fratturata", INIEZIONE_IGU, 5.3, 0.22 + 0.39},
        {"Roccia alterata o fratturata", INIEZIONE_IRS, 9.4, 0.245 + 0.995},
    };
    for (const Caso& c : casi) {
        double fs = CurvaBustamanteDoix(c.pMPa * KgCmqPerMPa, Tipo(c.tipo), c.iniezione);
        EXPECT_NEAR(fs, c.fsMPa * KgCmqPerMPa, 1e-9) << c.tipo << " " << c.pMPa;
    }
    EXPECT_TRUE(messages.asked.empty());  // all inside the ranges

    // The figures of a worked example, in kg/cm2.
    EXPECT_NEAR(CurvaBustamanteDoix(20.394, Tipo("Sabbia grossolana"), INIEZIONE_IRS), 2.54925, 1e-9);
    EXPECT_NEAR(CurvaBustamanteDoix(20.394, Tipo("Sabbia grossolana"), INIEZIONE_IGU), 2.0394, 1e-9);
    EXPECT_NEAR(CurvaBustamanteDoix(3 * 10.197, Tipo("Marna"), INIEZIONE_IRS), 3.49611, 1e-5);
    EXPECT_NEAR(CurvaBustamanteDoix(0.5 * 10.197, Tipo("Argilla"), INIEZIONE_IGU), 0.61182, 1e-9);
}

TEST(BustamanteDoix, ParabolaThroughThreePointsAndBelowItsFirstPoint) {
    Parabola q = ParabolaPerTrePunti(0.0, 1.0, 1.0, 2.0, 2.0, 5.0);  // x^2 + 1
    EXPECT_NEAR(q.a, 1.0, 1e-12);
    EXPECT_NEAR(q.b, 0.0, 1e-12);
    EXPECT_NEAR(q.c, 1.0, 1e-12);
    // Below 0.01 MPa the clay curves keep the parabola: small, positive,
    // continuous with the value at 0.01 (the line of the far side would give
    // about 0.1 MPa at zero pressure).
    for (int curva : {2, 3}) {
        double at = FsCurvaBD(curva, 0.01);
        double below = FsCurvaBD(curva, 0.005);
        EXPECT_GT(below, 0.0) << curva;
        EXPECT_LT(below, at) << curva;
        EXPECT_NEAR(below, at, 0.002) << curva;
    }
}

TEST(BustamanteDoix, OutOfRangeAsksAndNoGivesZero) {
    const DisplayUnitArray saved = DisplayUnitIndex;
    DisplayUnitIndex = DefaultDisplayUnits;
    SetDecimalSeparator(".");
    ScriptedMessageSink messages;
    const int argilla = Tipo("Argilla");
    messages.Answer(IDNO);
    EXPECT_EQ(CurvaBustamanteDoix(3 * KgCmqPerMPa, argilla, INIEZIONE_IGU), 0.0);
    ASSERT_EQ(messages.asked.size(), 1u);
    const AskedMessage& q = messages.asked[0];
    EXPECT_EQ(q.flags & 0x0F, MB_YESNO);
    EXPECT_EQ(q.caption, "");
    EXPECT_EQ(q.text, "La Plim è fuori dai limiti ammessi dall'autore: [0.51...24.47] " + UnitName(PRESS1) +
                          ".\nContinuare l'analisi?");
    // Yes goes on along the line.
    messages.Answer(IDYES);
    EXPECT_NEAR(CurvaBustamanteDoix(3 * KgCmqPerMPa, argilla, INIEZIONE_IGU), (0.08 + 2.3 * 0.1 / 1.7) * KgCmqPerMPa,
                1e-9);
    // Sand under its lower bound: bounds 2.55 and 68.83.
    messages.Answer(IDNO);
    EXPECT_EQ(CurvaBustamanteDoix(2.0, Tipo("Sabbia fine"), INIEZIONE_IRS), 0.0);
    EXPECT_NE(messages.asked.back().text.find("[2.55...68.83]"), std::string::npos);
    DisplayUnitIndex = saved;
}

TEST(BustamanteDoix, NoChoiceOrBadNumberGivesZeroWithoutAsking) {
    ScriptedMessageSink messages;
    EXPECT_EQ(CurvaBustamanteDoix(10.0, -1, INIEZIONE_IRS), 0.0);
    EXPECT_EQ(CurvaBustamanteDoix(10.0, 13, INIEZIONE_IRS), 0.0);
    EXPECT_EQ(CurvaBustamanteDoix(10.0, 0, -1), 0.0);
    EXPECT_EQ(CurvaBustamanteDoix(10.0, 0, 2), 0.0);
    EXPECT_EQ(CurvaBustamanteDoix(std::nan(""), 0, 0), 0.0);
    EXPECT_TRUE(messages.asked.empty());
    EXPECT_EQ(AlphaBustamanteDoix(0, INIEZIONE_IGU), 1.35);
    EXPECT_EQ(AlphaBustamanteDoix(8, INIEZIONE_IRS), 1.9);
    EXPECT_EQ(AlphaBustamanteDoix(-1, INIEZIONE_IRS), 1.0);
}
