#pragma once
// The Symbol face keeps Greek letters and a few signs at the places of Latin
// letters (a is alpha, f is phi, ...). Texts in that face stay 8-bit in files
// and DXF; on screen and in images they are shown as the Unicode characters.
#include <string>
#include <string_view>

// The Unicode character that byte b of a Symbol-face text shows.
char32_t SymbolToUnicode(unsigned char b);
// A UTF-8 text in the Symbol face (its bytes taken as Windows-1252) as the
// UTF-8 text of the characters it shows.
std::string SymbolTextToUnicode(std::string_view utf8);
