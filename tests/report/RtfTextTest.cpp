#include <gtest/gtest.h>

#include "report/RtfText.h"

TEST(RtfText, EscapesUserText) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"Progetto {A}", "Progetto \\{A\\}"},
        {"C:\\dati\\", "C:\\\\dati\\\\"},
        {"unbalanced }{{", "unbalanced \\}\\{\\{"},
        {"a#b", "a#b"},
        {"riga1\nriga2\r\nriga3", "riga1\\line riga2\\line riga3"},
        {"a\tb", "a\\tab b"},
        {"bell\x07!", "bell!"},
        {"città 30°", "città 30°"},            // Windows-1252 letters stay letters
        {"\xE2\x89\xA5 1", "\\u8805? 1"},      // U+2265 has no Windows-1252 byte
        {"\xEF\xAC\x81", "\\u-1279?"},         // U+FB01 above 32767: signed value
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // above the basic plane: surrogate pair
        {"%s %d", "%s %d"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeRtf(c.in), c.out) << c.in;
}

TEST(RtfText, BytesAreWindows1252WithCrLf) {
    std::string b;
    AppendRtfBytes(b, "à è ° – ×\nx\r\ny");
    EXPECT_EQ(b, "\xE0 \xE8 \xB0 \x96 \xD7\r\nx\r\ny");
    b.clear();
    AppendRtfBytes(b, "\xE2\x88\x9A");  // U+221A, not in Windows-1252
    EXPECT_EQ(b, "\\u8730?");
    b.clear();
    AppendRtfBytes(b, std::string_view("\xF2", 1));  // a Windows-1252 byte given directly stays
    EXPECT_EQ(b, "\xF2");
}

// The table fits 56.7 twips per millimetre, with halves rounded up. For example, 15 mm gives
// 850.5, which becomes 851, and 25 mm gives 1417.5, which becomes 1418.
TEST(RtfText, MillimetresToTwipsRoundHalvesUp) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 57}, {15, 851}, {25, 1418}, {28, 1588}, {35, 1985},
                                         {40, 2268}, {42, 2381}, {50, 2835}, {70, 3969}, {100, 5670}, {170, 9639}};
    for (auto [mm, tw] : cases) EXPECT_EQ(MmToTwips(mm), tw) << mm;
}
