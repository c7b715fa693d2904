#pragma once
// A real word processor reads the reports the program writes: LibreOffice
// (headless, with a private profile) converts an RTF file to text or PDF, and
// poppler's tools read the PDF back (pages, page sizes, the text of a page,
// the ink drawn inside a word). Tests that need them start with
// RICHIEDI_LETTORE(MotivoSenzaLibreOffice()) (support/Readers.h).
#include <filesystem>
#include <string>
#include <vector>

#include "support/Readers.h"

// Standard output of a shell command.
std::string Shell(const std::string& cmd);

// Converts the RTF file to "txt" (UTF-8 text) or "pdf" beside it; the path of
// the result, which exists only when the conversion worked.
std::filesystem::path ConvertiRtf(const std::filesystem::path& rtf, const std::string& formato);
// The RTF file as LibreOffice reads it, in UTF-8 text; empty on failure.
std::string TestoRtf(const std::filesystem::path& rtf);

// Pages of a PDF file (0 when unreadable), how many of them are A4, and the
// text of one page (1-based; with `layout` the physical layout).
int PaginePdf(const std::filesystem::path& pdf);
int PagineA4(const std::filesystem::path& pdf);
std::string TestoPaginaPdf(const std::filesystem::path& pdf, int pagina, bool layout = true);
// Dark pixels drawn inside the box of the first word equal to `word` on the
// pages of the PDF; -1 when no page holds the word.
int InkOfWord(const std::filesystem::path& pdf, int pages, const std::string& word);

// The text pieces of a PDF as pdftohtml lays them out, one per run of one
// font: page, box in points and the text.
struct Pezzo {
    int pagina;
    double x, y, w, h;
    std::string testo;
};
std::vector<Pezzo> Pezzi(const std::filesystem::path& pdf);
// Dark pixels inside the first character's share of the box of the first
// piece that begins with `lettera`; -1 when no piece does.
int InkOfLetter(const std::filesystem::path& pdf, const std::vector<Pezzo>& pezzi, const std::string& lettera);
