#pragma once
// TABLE: the ruled, shaded tables of the calculation report, as native RTF
// rows. Declare the columns (alignments, widths in millimetres), write a
// header row, usually a units row (both repeated at the top of every page),
// the body rows, and close with WriteEnd:
//
//   TABLE t;
//   t.SetColumns(3, "CCC", "LRR");
//   t.SetWidths({70, 15, 15});
//   t.WriteHeaderRow(rel, "Descrizione#B#H");
//   t.WriteUnitsRow(rel, FormatC(" #%s#%s", UnitLabel(LUNG1).c_str(), UnitLabel(LUNG1).c_str()));
//   t.WriteRow(rel, Celle{EscapeRtf(nome), b, h});
//   t.WriteEnd(rel);
//
// A row is either one text with the cells separated by "#", or a list of
// cells (Celle) when a cell holds user text that may contain "#". Cell texts
// are RTF.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class GeneratoreRelazione;

using Celle = std::vector<std::string>;

// The cells of a "#"-separated text: pieces between two "#" are cells even
// when empty; a trailing "#" or an empty text adds no cell.
Celle SplitCells(std::string_view text);

class TABLE {
public:
    static constexpr int MaxColonne = 32;

    explicit TABLE(int usaStileTesto = 0);

    // n columns (1 to 32) with their alignment letters: header and units rows,
    // body rows ("C" centred, "J" justified, "L" left, "R" right) and
    // vertical ("T" top, "C" centre, "B" bottom). An absent (null) text keeps
    // the current letters. Every column gets the width 170/n mm. On a wrong
    // count the user is told and the table stays as it was.
    bool SetColumns(int n, const char* header = nullptr, const char* body = nullptr, const char* vertical = nullptr);
    // Widths in millimetres of the first columns, in order.
    void SetWidths(std::span<const int> widthsMm);
    void SetWidths(std::initializer_list<int> widthsMm) {
        SetWidths(std::span<const int>(widthsMm.begin(), widthsMm.size()));
    }

    // Rows; a row whose cell count differs from the columns is left out and
    // the user told. Return whether the row was written.
    bool WriteHeaderRow(GeneratoreRelazione& rel, std::string_view text);
    bool WriteHeaderRow(GeneratoreRelazione& rel, const Celle& cells);
    bool WriteUnitsRow(GeneratoreRelazione& rel, std::string_view text);
    bool WriteUnitsRow(GeneratoreRelazione& rel, const Celle& cells);
    bool WriteRow(GeneratoreRelazione& rel, std::string_view text);
    bool WriteRow(GeneratoreRelazione& rel, const Celle& cells);
    // Closes the table; the object may then take new columns.
    void WriteEnd(GeneratoreRelazione& rel);

    void Reset();

    std::vector<int> larghezze;  // twips
    int nColonne = 0;
    char allTestata[MaxColonne] = {};
    char allCorpo[MaxColonne];
    char allVerticale[MaxColonne];
    int posizioneRiga = 0;  // -1 left, 0 centred, 1 right
    int usaStileTesto = 0;
    int rientroRiga = 0;
    int rientroCella[2] = {57, 57};

private:
    enum class Riga { Testata, Unita, Corpo };
    bool WriteCells(GeneratoreRelazione& rel, const Celle& cells, Riga kind);
    static const char* HeaderAlignCode(char c);
    static const char* VertAlignCode(char c);
    const char* RowPositionCode() const;
    std::string row_;  // reused between rows

    // The row definition (everything before the cells) of each kind of row,
    // kept while the widths, letters, position and indents stay the same.
    struct RowDefinition {
        std::vector<int> larghezze;
        std::string verticale;
        int posizioneRiga = 0, rientroRiga = 0;
        std::string text;
    };
    const std::string& Definition(Riga kind);
    RowDefinition definitions_[3];
};
