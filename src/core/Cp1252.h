#pragma once
// The one codec between the program's UTF-8 text and the Windows-1252 bytes of
// its files, DXF and RTF output, and the one form in which a text read from a
// file is quoted in a message.
#include <cstddef>
#include <string>
#include <string_view>

// Windows-1252 bytes to UTF-8. The five undefined bytes map to U+FFFD.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. A character without a Windows-1252 byte becomes '?';
// malformed UTF-8 bytes are taken as Windows-1252 bytes.
std::string Utf8ToCp1252(std::string_view utf8);

// The Windows-1252 byte of a code point, or -1 when there is none.
int UnicodeToCp1252(char32_t cp);
// The code point of a Windows-1252 byte (U+FFFD for the undefined ones).
char32_t Cp1252ToUnicode(unsigned char b);

// Decodes the next UTF-8 character at s[i], advancing i. Malformed sequences
// give the byte's Windows-1252 meaning and advance by one.
char32_t NextUtf8(std::string_view s, size_t& i);
// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t cp);

// A text as a message quotes it (a name stored in a file): on one line, its
// characters as they are but the control characters, each written as an
// escape in plain ASCII: tab, line feed and carriage return as "\t", "\n",
// "\r"; any other C0 control and DEL as "\x07" .. "\x7F" (two upper-case hex
// digits); a C1 control and the line and paragraph separators as "\u0085",
// "\u2028", "\u2029". Malformed UTF-8 bytes are taken as Windows-1252 bytes
// (NextUtf8): the result is always valid UTF-8.
std::string TestoSuUnaRiga(std::string_view utf8);
