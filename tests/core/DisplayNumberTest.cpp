#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>

#include "core/DisplayNumber.h"
#include "core/Units.h"
#include "support/Readers.h"

namespace {
struct Case {
    double value;
    int decimals;
    const char* text;
};
} // namespace

TEST(DisplayNumber, FixedNotation) {
    const Case cases[] = {
        {250, 0, "250"},
        {1.5707963267948966, 4, "1.5708"},
        {2.675, 2, "2.68"},       // rounded at 15 digits first, as the value reads
        {-2.675, 2, "-2.68"},     // half away from zero
        {0.5, 0, "1"},
        {0.4, 0, "0"},
        {0.0006, 3, "0.001"},
        {0.004, 0, "0"},
        {9.9996, 3, "10.000"},    // carry into a new integer digit
        {999.5, 0, "1000"},
        {-0.001, 2, "0.00"},      // no "-0.00"
        {-0.0, 1, "0.0"},
        {0, 3, "0.000"},
        {12.5, -3, "13"},         // negative count means no decimals
        {1.0 / 3.0, 18, "0.333333333333333000"},
        {123456789012345.0, 2, "123456789012345.00"},
        {1e-30, 2, "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
    EXPECT_EQ(FormatFixed(1.0, 40).size(), 20u);  // at most 18 decimals
}

TEST(DisplayNumber, SeparatorIsOursNotTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    // Whatever the C locale says, the text only follows our own setting.
    const bool italiana = std::setlocale(LC_NUMERIC, "it_IT.UTF-8") != nullptr;
    if (italiana) {
        char c[16];
        std::snprintf(c, sizeof c, "%.2f", 1.25);
        EXPECT_STREQ(c, "1,25");  // the comma locale is really in force
    }
    EXPECT_EQ(FormatFixedDisplay(1.25, 2), "1.25");
    SetDecimalSeparator(",");
    EXPECT_EQ(DecimalSeparator(), ",");
    EXPECT_EQ(FormatFixedDisplay(-1.25, 2), "-1,25");
    EXPECT_EQ(FormatFixedDisplay(7, 0), "7");
    EXPECT_EQ(FormatFixed(1.25, 2), "1.25");  // file text keeps '.'
    SetDecimalSeparator("");
    EXPECT_EQ(DecimalSeparator(), ".");
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!italiana) RICHIEDI_LETTORE(MotivoSenzaLocaleItaliana());
}

// A value that is not finite shows "--" whatever the formatter, the count of
// decimals, the separator or the unit: never NAN, INF or a sign.
TEST(DisplayNumber, ValuesThatAreNotFiniteShowAsDashes) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const DisplayUnitArray unita = DisplayUnitIndex;
    DisplayUnitIndex[DU_P1] = 6;  // kPa: a factor that is not 1
    DisplayUnitIndex[DU_ANG] = 1;
    for (const char* sep : {".", ","}) {
        SetDecimalSeparator(sep);
        for (double v : {nan, -nan, inf, -inf}) {
            for (int decimali : {-1, 0, 2, 18, 40}) {
                SCOPED_TRACE(std::string(sep) + " " + std::to_string(v) + " / " + std::to_string(decimali));
                EXPECT_EQ(FormatFixed(v, decimali), "--");
                EXPECT_EQ(FormatFixedDisplay(v, decimali), "--");
                for (TipoUnita k : {PRESS1, LUNG1, ANGOLI, UDIM}) EXPECT_EQ(FormatValue(v, k, decimali), "--") << k;
            }
            EXPECT_EQ(FormatValueUnit(v, LUNG1, 2), "-- m");
        }
    }
    SetDecimalSeparator("");
    DisplayUnitIndex = unita;
}

// A number with more than 15 integer digits (once rounded to 15 significant
// digits) is too large for any column: "--" as a value that is not finite,
// in every formatter for display; exponent notation only where asked for
// (the limits of a range, the text a grid keeps of a typed value).
TEST(DisplayNumber, NumbersTooLargeToShowAreDashes) {
    const double massimo = std::numeric_limits<double>::max();
    struct Caso {
        double v;
        bool mostrabile;
        const char* esponente;  // the text with OltreCifre::Esponente
    } casi[] = {
        {999999999999999.0, true, "999999999999999.00"},
        {-999999999999999.0, true, "-999999999999999.00"},
        {999999999999999.375, true, "999999999999999.00"},  // the last double that rounds to 15 digits
        {999999999999999.5, false, "1E15"},
        {1e15, false, "1E15"},
        {1e20, false, "1E20"},
        {-1.25e17, false, "-1.25E17"},
        {1e308, false, "1E308"},
        {-1e308, false, "-1E308"},
        {massimo, false, "1.79769313486232E308"},
    };
    const DisplayUnitArray unita = DisplayUnitIndex;
    DisplayUnitIndex[DU_F1] = 1;  // T: the factor 1000 brings 1e17 kg to 1e14 T
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(NumeroMostrabile(c.v), c.mostrabile);
        EXPECT_EQ(FormatFixed(c.v, 2, OltreCifre::Esponente), c.esponente);
        if (c.mostrabile) continue;
        for (int decimali : {0, 2, 18}) {
            EXPECT_EQ(FormatFixed(c.v, decimali), "--");
            EXPECT_EQ(FormatFixedDisplay(c.v, decimali), "--");
            EXPECT_EQ(FormatValue(c.v, PRESS1, decimali), "--");
        }
        EXPECT_EQ(FormatValueUnit(c.v, LUNG1, 2), "-- m");
    }
    EXPECT_EQ(FormatValue(1e17, FORZA1, 0), "100000000000000.000");
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(NumeroMostrabile(v));
        EXPECT_EQ(FormatFixed(v, 2, OltreCifre::Esponente), "--");
    }
    DisplayUnitIndex = unita;
}

// A check passes only on numbers that can be shown, the value reaching what
// is required of it.
TEST(DisplayNumber, AVerdictOnANumberThatCannotBeShownIsNoPass) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Caso {
        double valore, richiesto;
        bool passa;
    } casi[] = {
        {3.0, 3.0, true},   {3.5, 3.0, true},     {2.99, 3.0, false}, {-1, -2, true},
        {nan, 3.0, false},  {inf, 3.0, false},    {-inf, 3.0, false}, {1e308, 3.0, false},
        {3.0, nan, false},  {3.0, -inf, false},   {3.0, -1e308, false}, {1e15, 1.0, false},
        {999999999999999.0, 1.0, true},
    };
    for (const Caso& c : casi) EXPECT_EQ(Raggiunge(c.valore, c.richiesto), c.passa) << c.valore << " " << c.richiesto;
}
