#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>

#include "report/CFormat.h"
#include "support/Readers.h"

// The formatter agrees with the C library under the "C" locale.
TEST(CFormat, AgreesWithPrintfInTheCLocale) {
    std::setlocale(LC_ALL, "C");
    struct Case { const char* fmt; double v; };
    const Case cases[] = {
        {"%.2f", 3.14159}, {"%.3f", -0.0005}, {"%.2f", 2.675}, {"%8.2f", 1.5}, {"%-8.2f|", 1.5},
        {"%08.2f", -1.5}, {"%+.1f", 2.0}, {"% .1f", 2.0}, {"%f", 1e10}, {"%.0f", 0.5},
        {"%.0f", 1.5}, {"%#.0f", 3.0}, {"%e", 12345.678}, {"%.3E", 0.000123}, {"%g", 0.0001},
        {"%g", 123456789.0}, {"%.3g", 1234.5}, {"%G", 1e-10}, {"%.2f", 999999999999999.0}, {"%e", 1e300}, {"%g", -1e308}, {"%10.4g|", -3.0},
    };
    for (const auto& c : cases) {
        char expected[512];
        std::snprintf(expected, sizeof expected, c.fmt, c.v);
        EXPECT_EQ(FormatC(c.fmt, c.v), expected) << c.fmt << " " << c.v;
    }
    EXPECT_EQ(FormatC("%d|%5d|%-5d|%05d|%+d|%x|%X|%o|%u", 42, 42, 42, -42, 7, 255, 255, 8, 3u), "42|   42|42   |-0042|+7|ff|FF|10|3");
    EXPECT_EQ(FormatC("%ld %lld %zu %c", 5L, -6LL, size_t{7}, 'z'), "5 -6 7 z");
    EXPECT_EQ(FormatC("%d %u %i %lu", -2147483647 - 1, 4000000000u, 0, 18446744073709551615ul), "-2147483648 4000000000 0 18446744073709551615");
    EXPECT_EQ(FormatC("[%s][%6s][%-6s][%.2s]", "ab", "ab", "ab", "abc"), "[ab][    ab][ab    ][ab]");
    EXPECT_EQ(FormatC("%*d|%.*f", 4, 7, 1, 2.25), "   7|2.2");
    EXPECT_EQ(FormatC("100%% %s", "{x}"), "100% {x}");
}

// Unlike the C library, a value that is not finite is written as the windows
// show it: "--" in its field, no sign, no zeros, never "nan" or "inf".
TEST(CFormat, ValuesThatAreNotFiniteShowAsDashes) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatC("%f %f", 1.0 / 0.0, -1.0 / 0.0), "-- --");
    EXPECT_EQ(FormatC("[%8.2f][%-6.1e][%08.3G][%+g][% a][%.0F]", nan, -nan, inf, -inf, nan, -inf),
              "[      --][--    ][      --][--][--][--]");
}

// So is a number of more than 15 integer digits in fixed notation: never a
// cell of hundreds of digits. The exponent forms are short and stay.
TEST(CFormat, NumbersTooLargeForFixedNotationShowAsDashes) {
    EXPECT_EQ(FormatC("[%8.2f][%-6.0f][%+F][%.2f]", 1e308, -1e308, 1e15, -999999999999999.5), "[      --][--    ][--][--]");
    EXPECT_EQ(FormatC("%.2f|%.0f", 999999999999999.0, -123456789012345.0), "999999999999999.00|-123456789012345");
    EXPECT_EQ(FormatC("%.3e|%g", 1e308, -1e20), "1.000e+308|-1e+20");
}

// Under an Italian locale the C library writes a comma; the report's
// formatter keeps the point.
TEST(CFormat, KeepsThePointUnderAnItalianLocale) {
    RICHIEDI_LETTORE(MotivoSenzaLocaleItaliana());
    const char* it = std::setlocale(LC_ALL, "it_IT.UTF-8");
    if (!it) it = std::setlocale(LC_ALL, "it_IT.utf8");
    ASSERT_NE(it, nullptr);
    char c[32];
    std::snprintf(c, sizeof c, "%.2f", 1.5);
    EXPECT_STREQ(c, "1,50");  // the locale is really in force
    EXPECT_EQ(FormatC("%.2f %.3f %g %e", 1.5, -2.25, 0.5, 1000.0), "1.50 -2.250 0.5 1.000000e+03");
    std::setlocale(LC_ALL, "C");
}
