/*
 * Checks that a caption record serializes to a fixed 280-byte image and reads back unchanged, both
 * alone and inside a list. Int32At and DoubleAt read fields at byte offsets, so each offset
 * asserted here pins down the layout.
 */
#include <gtest/gtest.h>

#include "RoundTrip.h"
#include "core/Lista.h"
#include "model/Caption.h"

TEST(Caption, NewCaptionWrittenAndReadBack) {
    DIDASCALIA d;
    auto b = BytesOf(d);
    // The size is checked against both the constant and the literal, so adding a field fails here
    // first.
    ASSERT_EQ(b.size(), DIDASCALIA::FileSize);
    ASSERT_EQ(b.size(), 280u);
    // The record ends with four 32-bit ints: view -1, visible 1, angle 0 and combination 0.
    EXPECT_EQ(Int32At(b, 264), -1);
    EXPECT_EQ(Int32At(b, 268), 1);
    EXPECT_EQ(Int32At(b, 272), 0);
    EXPECT_EQ(Int32At(b, 276), 0);
    DIDASCALIA back = ReadBack<DIDASCALIA>(b);
    EXPECT_TRUE(back.testo.Empty());
    EXPECT_EQ(back.vista, -1);
    EXPECT_EQ(back.visibile, 1);
    EXPECT_EQ(back.angolo, 0);
    EXPECT_EQ(back.combinazione, 0);
    EXPECT_EQ(back.box.Width(), 0.0);
}

TEST(Caption, LayoutAndEveryByteKept) {
    DIDASCALIA d;
    d.testo.Set("Palo _PALO - comb. _COMB");
    d.font.lfHeight = -16;
    d.colore = 0x0000FF;
    d.box = TQzRect(1.0, 4.0, 5.0, 1.0);
    d.box.angle = 30;
    d.vista = 7;
    d.combinazione = DIDASCALIA::TutteLeCombinazioni;
    auto b = BytesOf(d);
    // The text starts at byte 0 and ends at its NUL.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data())), "Palo _PALO - comb. _COMB");
    EXPECT_EQ(Int32At(b, 128), -16);
    EXPECT_EQ(Int32At(b, 188), 0x0000FF);
    EXPECT_DOUBLE_EQ(DoubleAt(b, 192), 1.0);       // left
    EXPECT_DOUBLE_EQ(DoubleAt(b, 192 + 8), 4.0);   // top
    EXPECT_EQ(Int32At(b, 192 + 32), 30);           // angle of the box
    EXPECT_DOUBLE_EQ(DoubleAt(b, 192 + 56), 5.0);  // bottom-right x
    EXPECT_EQ(Int32At(b, 264), 7);
    EXPECT_EQ(Int32At(b, 276), -1);
    EXPECT_EQ(ReadBack<DIDASCALIA>(b), d);

    // Bytes after the text's NUL, the font record and the box alignment travel.
    auto raw = Pattern(280, 11);
    // This cuts the text to three bytes, yet the bytes after the NUL must still come back
    // unchanged.
    raw[3] = 0;
    EXPECT_EQ(BytesOf(ReadBack<DIDASCALIA>(raw)), raw);
}

TEST(Caption, ListOfCaptions) {
    Lista<DIDASCALIA> l;
    DIDASCALIA d;
    d.testo.Set("Scala 1:_SCALA");
    l.Add(d);
    l.Add(DIDASCALIA{});
    BinaryWriter w;
    l.Write(w);
    // The list writes a 4-byte count, then each caption's 280 bytes: 4 + 560 = 564.
    ASSERT_EQ(w.Size(), 4u + 2 * 280);
    Lista<DIDASCALIA> back;
    BinaryReader r(w.Bytes());
    back.Read(r);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[0].testo.Str(), "Scala 1:_SCALA");
    EXPECT_EQ(back, l);
}
