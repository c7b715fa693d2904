// The numbers of the bound controls: a value that is not finite shows "--"
// in every notation and in a grid's cell, never NAN or INF.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "controls/DisplayText.h"
#include "controls/QzGrid.h"
#include "core/DisplayNumber.h"
#include "core/Units.h"

TEST(DisplayText, ValuesThatAreNotFiniteShowAsDashesInEveryNotation) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (const char* sep : {".", ","}) {
        SetDecimalSeparator(sep);
        for (double v : {nan, -nan, inf, -inf}) {
            SCOPED_TRACE(std::string(sep) + " " + std::to_string(v));
            for (int cifre : {1, 8, 15, 17}) {
                EXPECT_EQ(FormatFixedPrecision(v, cifre, 2), "--");
                EXPECT_EQ(FormatExponentDisplay(v, cifre, 2), "--");
            }
            EXPECT_EQ(FormatGeneralDisplay(v), "--");
            // "--" is no number: it is never read back as one
            double letto = 7;
            EXPECT_FALSE(ParseDisplayDouble(FormatGeneralDisplay(v), letto));
            EXPECT_EQ(letto, 7);
        }
    }
    SetDecimalSeparator("");
}

TEST(DisplayText, AGridCellOfAValueThatIsNotFiniteShowsDashes) {
    const DisplayUnitArray unita = DisplayUnitIndex;
    DisplayUnitIndex = DefaultDisplayUnits;
    QzGrid g;
    g.SetVarCol(1, TDOUBLE, PRESS1, 4, 0.0, 100.0);
    g.SetVarCol(2, TDOUBLE, LUNG1, 2, 0.0, 100.0);
    g.SetFormatCol(2, 1, 3);  // exponent notation
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(g.ConvertDataToGrid(1, v).toStdString(), "--") << v;
        EXPECT_EQ(g.ConvertDataToGrid(2, v).toStdString(), "--") << v;
    }
    EXPECT_EQ(g.ConvertDataToGrid(1, 1.5).toStdString(), "1.5000");  // finite values as before
    DisplayUnitIndex = unita;
}
