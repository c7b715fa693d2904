/*
 * Checks the RTF codes built for the twenty report styles. A fresh cOpzFormato holds zeroed fonts
 * until SetDefaults fills them. GeneratoreRelazione::BuildStyleCodes then writes each style's
 * codice string from its font, colour, size and alignment, so any edit made after SetDefaults
 * shows only once the codes are rebuilt.
 */
#include <gtest/gtest.h>

#include "report/GeneratoreRelazione.h"
#include "report/OpzFormato.h"

TEST(OpzFormato, DefaultCodes) {
    cOpzFormato set;
    EXPECT_EQ(set.stili[0].logFont.lfHeight, 0);  // empty until the defaults are applied
    EXPECT_EQ(set.formatoColonne, 1);
    set.SetDefaults();
    GeneratoreRelazione::BuildStyleCodes(set);
    // Style i uses font and colour index i+2, so stili[9] gives \f11\cf11. \fs counts half-points,
    // so \fs20 is a 10-point font.
    const char* expected[20] = {
        "\\f2\\cf2\\qj\\fs20\\b",   "\\f3\\cf3\\qj\\fs20\\ul",  "\\f4\\cf4\\qj\\fs20\\i",  "\\f5\\cf5\\qj\\fs18\\b",
        "\\f6\\cf6\\qj\\fs18\\ul",  "\\f7\\cf7\\qj\\fs18\\i",   "\\f8\\cf8\\qj\\fs16\\b",  "\\f9\\cf9\\qj\\fs16\\ul",
        "\\f10\\cf10\\qj\\fs16\\i", "\\f11\\cf11\\qj\\fs16",    "\\f12\\cf12\\qj\\fs16",   "\\f13\\cf13\\qj\\fs16",
        "\\f14\\cf14\\qj\\fs16",    "\\f15\\cf15\\qj\\fs16",    "\\f16\\cf16\\qj\\fs16",   "\\f17\\cf17\\qj\\fs12",
        "\\f18\\cf18\\qj\\fs12\\b", "\\f19\\cf19\\fs12\\i",     "\\f20\\cf20\\fs12",       "\\f21\\cf21\\fs12",
    };
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(set.stili[i].codice, expected[i]) << i;
        EXPECT_EQ(set.stili[i].logFont.FaceName(), "Tahoma");
        EXPECT_EQ(set.stili[i].logFont.lfCharSet, 0);
        EXPECT_EQ(set.stili[i].logFont.lfPitchAndFamily, 2);
    }
    EXPECT_EQ(set.stili[12].coloreTesto, 0x0000FFu);
    EXPECT_EQ(set.stili[16].coloreSfondo, 0xFFE1B9u);
    EXPECT_EQ(set.stili[19].coloreSfondo, 0xC8C8C8u);
}

TEST(OpzFormato, EditsShowInTheCodes) {
    cOpzFormato set;
    set.SetDefaults();
    // The 11 points become \fs22. Italic and strike are written in that order, \i then \strike.
    SetStyleFont(set.stili[14], "Arial", 0, 11, fsBarrato | fsCorsivo, 0, 0xFFFFFF);
    set.stili[16].allineamento = 2;
    for (int i : {17, 18, 19}) set.stili[i].allineamento = 3;
    GeneratoreRelazione::BuildStyleCodes(set);
    EXPECT_EQ(set.stili[14].codice, "\\f16\\cf16\\qj\\fs22\\i\\strike");
    // Alignment 2 puts \qc in place of \qj. Alignment 3 writes no alignment code at all, as styles
    // 17 and 19 show.
    EXPECT_EQ(set.stili[16].codice, "\\f18\\cf18\\qc\\fs12\\b");
    EXPECT_EQ(set.stili[17].codice, "\\f19\\cf19\\fs12\\i");
    EXPECT_EQ(set.stili[19].codice, "\\f21\\cf21\\fs12");
    // Every whole point size survives the logical height.
    for (int pt = 1; pt <= 72; ++pt) EXPECT_EQ(PointsFromHeight(HeightFromPoints(pt)), pt);
}
