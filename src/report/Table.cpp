/*
 * Builds ruled RTF table rows. SetColumns fixes the column count, the alignment letters and equal
 * widths, and SetWidths may then override the widths. Each Write...Row checks the cell count and
 * passes one complete row (row definition plus cells) to GeneratoreRelazione::Write. Row
 * definitions are cached per row kind and rebuilt only when the widths, vertical letters, row
 * position or row indent change. WriteEnd calls Reset, which zeroes the column count, so rows are
 * refused until SetColumns runs again.
 */
#include "report/Table.h"

#include <cstring>

#include "core/Sinks.h"
#include "report/CFormat.h"
#include "report/GeneratoreRelazione.h"
#include "report/RtfText.h"

namespace {
// Border width in twips (\brdrw). The colour below is an index into the document's colour table
// (\brdrcf).
constexpr int LarghezzaBordo = 5;
constexpr int ColoreBordo = 41;
}  // namespace

// Empty pieces count: "a##b" gives "a", "", "b" and "#b" gives "", "b". A trailing "#" ends the
// loop with start at the end, so "a#" gives one cell.
Celle SplitCells(std::string_view text) {
    Celle cells;
    size_t start = 0;
    while (start < text.size()) {
        size_t hash = text.find('#', start);
        if (hash == std::string_view::npos) {
            cells.emplace_back(text.substr(start));
            break;
        }
        cells.emplace_back(text.substr(start, hash - start));
        start = hash + 1;
    }
    return cells;
}

TABLE::TABLE(int usaStileTesto_) : usaStileTesto(usaStileTesto_) {
    // Body cells default to left and vertical alignment to top. Header letters start at zero,
    // which HeaderAlignCode maps to no code.
    std::memset(allCorpo, 'L', sizeof allCorpo);
    std::memset(allVerticale, 'T', sizeof allVerticale);
}

void TABLE::Reset() {
    larghezze.clear();
    nColonne = 0;
}

bool TABLE::SetColumns(int n, const char* header, const char* body, const char* vertical) {
    if (n < 1 || n > MaxColonne) {
        ShowMessage("Numero di colonne non valido!");
        return false;
    }
    // Null passes and keeps the old letters, while "LR" for 3 columns is refused. All three texts
    // are checked before any copy, so a refusal leaves the table unchanged.
    auto fits = [n](const char* letters) { return !letters || std::strlen(letters) == static_cast<size_t>(n); };
    if (!fits(header)) {
        ShowMessage("Allineamenti orizzontali testata non validi!");
        return false;
    }
    if (!fits(body)) {
        ShowMessage("Allineamenti orizzontali non validi!");
        return false;
    }
    if (!fits(vertical)) {
        ShowMessage("Allineamenti verticali non validi!");
        return false;
    }
    // Exactly n letters are copied, without a terminator; the arrays are read by index only.
    if (header) std::memcpy(allTestata, header, static_cast<size_t>(n));
    if (body) std::memcpy(allCorpo, body, static_cast<size_t>(n));
    if (vertical) std::memcpy(allVerticale, vertical, static_cast<size_t>(n));
    nColonne = n;
    // Integer division in mm: 3 columns get 56 mm each, MmToTwips(56) = 3175 twips. Any widths set
    // earlier are replaced.
    larghezze.assign(static_cast<size_t>(n), MmToTwips(170 / n));
    return true;
}

void TABLE::SetWidths(std::span<const int> widthsMm) {
    size_t i = 0;
    for (int mm : widthsMm) {
        // With fewer widths than columns, the later columns keep their current width.
        if (i >= larghezze.size()) break;  // more widths than columns: the rest is ignored
        larghezze[i++] = MmToTwips(mm);
    }
}

const char* TABLE::HeaderAlignCode(char c) {
    switch (c) {
    case 'C': return "\\qc";
    case 'J': return "\\qj";
    case 'L': return "\\ql";
    case 'R': return "\\qr";
    // An unknown letter, or the zero of an unset header letter, adds no alignment code.
    default: return "";
    }
}

const char* TABLE::VertAlignCode(char c) {
    switch (c) {
    case 'T': return "\\clvertalt";
    case 'C': return "\\clvertalc";
    case 'B': return "\\clvertalb";
    default: return "";
    }
}

const char* TABLE::RowPositionCode() const {
    if (posizioneRiga < 0) return "\\trql";
    if (posizioneRiga > 0) return "\\trqr";
    return "\\trqc";
}

bool TABLE::WriteHeaderRow(GeneratoreRelazione& rel, std::string_view text) { return WriteCells(rel, SplitCells(text), Riga::Testata); }
bool TABLE::WriteHeaderRow(GeneratoreRelazione& rel, const Celle& cells) { return WriteCells(rel, cells, Riga::Testata); }
bool TABLE::WriteUnitsRow(GeneratoreRelazione& rel, std::string_view text) { return WriteCells(rel, SplitCells(text), Riga::Unita); }
bool TABLE::WriteUnitsRow(GeneratoreRelazione& rel, const Celle& cells) { return WriteCells(rel, cells, Riga::Unita); }
bool TABLE::WriteRow(GeneratoreRelazione& rel, std::string_view text) { return WriteCells(rel, SplitCells(text), Riga::Corpo); }
bool TABLE::WriteRow(GeneratoreRelazione& rel, const Celle& cells) { return WriteCells(rel, cells, Riga::Corpo); }

const std::string& TABLE::Definition(Riga kind) {
    RowDefinition& d = definitions_[static_cast<int>(kind)];
    std::string_view verticale(allVerticale, static_cast<size_t>(nColonne));
    // The cache is valid only when text was built before and every input matches. A change of
    // column count changes larghezze, so it also forces a rebuild. Header and body letters are not
    // part of the definition.
    if (!d.text.empty() && d.larghezze == larghezze && d.verticale == verticale && d.posizioneRiga == posizioneRiga &&
        d.rientroRiga == rientroRiga)
        return d.text;
    // Background colour index per row kind, used for both the row (\trcbpat) and each cell
    // (\clcbpat).
    const int shading = (kind == Riga::Testata) ? 38 : (kind == Riga::Unita) ? 39 : 40;
    std::string& s = d.text;
    s.clear();
    AppendFormatC(s, "\\trowd\\trgaph0%s\\trleft%d", RowPositionCode(), rientroRiga);
    // Header and units rows get \trhdr, which repeats them at the top of each page.
    if (kind != Riga::Corpo) s += "\\trhdr";
    for (const char* side : {"t", "l", "b", "r", "h", "v"})
        AppendFormatC(s, "\\trbrdr%s\\brdrs\\brdrw%d\\brdrcf%d", side, LarghezzaBordo, ColoreBordo);
    AppendFormatC(s, "\\trcbpat%d", shading);
    int x = 0;
    for (int i = 0; i < nColonne; ++i) {
        // \cellx takes the right edge, so widths accumulate: 70, 15, 15 mm give 3969, 4820, 5671.
        x += larghezze[static_cast<size_t>(i)];
        s += VertAlignCode(allVerticale[i]);
        for (const char* side : {"t", "l", "b", "r"})
            AppendFormatC(s, "\\clbrdr%s\\brdrs\\brdrw%d\\brdrcf%d", side, LarghezzaBordo, ColoreBordo);
        AppendFormatC(s, "\\clcbpat%d\\cltxlrtb\\clcbpatraw%d\\cellx%d", shading, shading, x);
    }
    // The keys are stored after the text is rebuilt, so the next call with unchanged settings
    // reuses it.
    d.larghezze = larghezze;
    d.verticale = verticale;
    d.posizioneRiga = posizioneRiga;
    d.rientroRiga = rientroRiga;
    return d.text;
}

bool TABLE::WriteCells(GeneratoreRelazione& rel, const Celle& cells, Riga kind) {
    if (nColonne == 0 || static_cast<int>(cells.size()) != nColonne) {
        ShowMessage("Numero dati diverso dal numero di colonne!");
        return false;
    }
    int sheet, style;
    const char* letters;
    switch (kind) {
    // Units rows share the header's horizontal letters. sheet is the \s style number and style is
    // the index passed to rel.Codice.
    case Riga::Testata: sheet = 18; style = 16; letters = allTestata; break;
    case Riga::Unita: sheet = 19; style = 17; letters = allTestata; break;
    default: sheet = 20; style = 18; letters = allCorpo; break;
    }
    std::string& s = row_;
    // Copies the cached definition into the reused buffer, then appends the paragraph and the
    // cells.
    s = Definition(kind);
    AppendFormatC(s, "\\pard\\li%d\\ri%d\\intbl\\adjustright{\\s%d%s", rientroCella[0], rientroCella[1], sheet,
                  rel.Codice(usaStileTesto ? 14 : style).c_str());
    for (int i = 0; i < nColonne; ++i) {
        s += HeaderAlignCode(letters[i]);
        // The space ends the alignment control word so it does not run into the cell text.
        s += ' ';
        // Cell text is inserted as is, so it must already be RTF (for example, from EscapeRtf).
        s += cells[static_cast<size_t>(i)];
        s += "\\cell";
    }
    // Closes the group opened before the first cell, then ends the row.
    s += "}\\row";
    rel.Write(s);
    return true;
}

void TABLE::WriteEnd(GeneratoreRelazione& rel) {
    // \pard drops the table-paragraph settings, and the empty paragraph separates the table from
    // the text after it.
    rel.Write("\\pard\\par ");
    Reset();
}
