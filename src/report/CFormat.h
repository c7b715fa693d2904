#pragma once
// printf-style formatting that never depends on the user's locale: "%.2f"
// always writes a point, whatever LC_NUMERIC says. The report texts are
// printf format strings, so the report writers format through these.
// Supported: flags "-+ #0", width and precision (also "*"), the length
// modifiers hh h l ll j z t L, and the conversions d i u o x X c s p f F e E
// g G a A %. "%n" is refused (writes nothing and consumes its argument).
// A floating value that is not finite, or one with more than 15 integer
// digits under "%f", is written "--" (TestoNonFinito), in its field's width,
// never "nan", "inf" or hundreds of digits.
#include <cstdarg>
#include <string>

#if defined(__GNUC__)
#define ZORQ_PRINTF(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))
#else
#define ZORQ_PRINTF(fmtIndex, firstArg)
#endif

// Appends the formatted text to out.
void AppendFormatC(std::string& out, const char* format, ...) ZORQ_PRINTF(2, 3);
void AppendFormatCV(std::string& out, const char* format, va_list args);

// The formatted text.
std::string FormatC(const char* format, ...) ZORQ_PRINTF(1, 2);
