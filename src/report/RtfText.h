#pragma once
// Text helpers of the RTF report: escaping of user text, the conversion of
// the program's UTF-8 text into the Windows-1252 bytes of the file, and the
// millimetre-to-twip rounding of the report's tab stops and column widths.
#include <string>
#include <string_view>

// A user's text (project data, names, descriptions) as RTF: "\" "{" "}" are
// escaped, a line break becomes \line and a TAB \tab, other control
// characters are dropped, characters outside Windows-1252 become \uN?.
// "#" stays as it is (pass such text to a table as a cell of its own).
std::string EscapeRtf(std::string_view text);

// Appends RTF text (UTF-8) to a Windows-1252 byte buffer: line ends become
// CR LF, characters without a Windows-1252 byte become \uN?.
void AppendRtfBytes(std::string& bytes, std::string_view rtf);

// Millimetres to twips: round(mm x 56.7), halves upward (15 mm -> 851).
int MmToTwips(int mm);
