#pragma once
// The plain-text files of the SPT and CPT tests: white-space separated words
// and numbers (decimal point). SPT: a length unit word, then pairs depth,
// blow count. CPT: a pressure unit word and a length unit word, then pairs
// depth (Z in pile projects, DZ otherwise), qc. The reading stops at the end
// of the file or at the first pair that cannot be read (a word, a comma as
// decimal separator, a number that is not finite). A number the table would
// refuse (outside the range of its column) refuses the file. The readers
// fill a list of their own; the caller decides what replaces the table.
#include <string>

#include "core/Lista.h"
#include "model/InSituTests.h"

enum class EsitoLetturaProva {
    Letta,              // at least one row
    FileNonApribile,    // the file cannot be opened
    UnitaSconosciuta,   // a unit word not in the tables (parola names it)
    NessunaRiga,        // no readable pair after the header
    QuoteNonCrescenti,  // SPT: a depth not greater than the one before; the rows before it are kept
    FuoriLimiti,        // a number the table would not take (messaggio says which); no row is kept
};

struct LetturaProva {
    EsitoLetturaProva esito = EsitoLetturaProva::NessunaRiga;
    std::string parola;  // the unknown unit word
    std::string messaggio;  // the number out of range, its row and the range
    int righe = 0;
};

// True when row i lies strictly between its neighbours (or is the only row).
bool ControllaQuotaSPT(const Lista<PROVASPT>& spt, int i);
bool ControllaQuotaCPT(const Lista<PROVACPT>& cpt, int i);

// Reads an SPT file into `righe` (emptied first).
LetturaProva LeggiFileSPT(const std::string& path, Lista<PROVASPT>& righe);
// Reads a CPT file into `righe` (emptied first); pile: the first number is Z.
LetturaProva LeggiFileCPT(const std::string& path, Lista<PROVACPT>& righe, bool pile);
