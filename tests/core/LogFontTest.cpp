/*
 * Tests check LogFont's 60-byte file form, read and written back byte for byte; the face name held
 * in Windows-1252 and cut to 31 bytes plus NUL; and MulDiv with the point and height conversions
 * at 96 dpi.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/BinaryIO.h"
#include "core/LogFont.h"

TEST(LogFont, FileFormIsSixtyBytesAndEveryByteComesBack) {
    std::vector<uint8_t> bytes(LogFont::FileSize);
    // i × 7 + 1 gives distinct bytes, so each field shows its offset: lfHeight reads bytes 0 to 3,
    // 1, 8, 15 and 22, low byte first.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    // The face name starts at byte 28.
    for (size_t i = 0; i < 5; ++i) bytes[28 + i] = static_cast<uint8_t>('A' + i);
    bytes[28 + 5] = 0; // face name "ABCDE", then leftover bytes after the NUL
    BinaryReader r(bytes);
    LogFont lf;
    lf.ReadFile(r);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(lf.lfHeight, 1 | 8 << 8 | 15 << 16 | 22 << 24);
    EXPECT_EQ(lf.lfItalic, static_cast<uint8_t>(20 * 7 + 1));
    EXPECT_EQ(lf.FaceName(), "ABCDE");
    BinaryWriter w;
    lf.WriteFile(w);
    EXPECT_EQ(w.Bytes(), bytes);
}

TEST(LogFont, FaceNameIsStoredInWindows1252AndCutTo31Bytes) {
    LogFont lf;
    lf.SetFaceName("Città");
    EXPECT_EQ(lf.lfFaceName.bytes[4], static_cast<char>(0xE0));
    EXPECT_EQ(lf.FaceName(), "Città");
    lf.SetFaceName(std::string(40, 'B'));
    EXPECT_EQ(lf.FaceName(), std::string(31, 'B'));
    EXPECT_EQ(lf.lfFaceName.bytes[31], '\0');
}

TEST(LogFont, PointsAndHeightsAt96Dpi) {
    EXPECT_EQ(MulDiv(-11, 72, 96), -8); // -8.25
    EXPECT_EQ(MulDiv(3, 1, 2), 2);      // halves go away from zero
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    // 10 points × 96 / 72 = 13.33, which gives a height of -13; either sign of height converts
    // back to 10 points.
    EXPECT_EQ(HeightFromPoints(10), -13);
    EXPECT_EQ(PointsFromHeight(-13), 10);
    EXPECT_EQ(PointsFromHeight(13), 10);
}
