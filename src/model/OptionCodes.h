#pragma once
// The enumerated codes of a project just read from a data file. Every code
// that the checks, the combinations and the reports take from the project
// is brought, once, to a code its window knows: a code outside its range
// takes the value that window uses for it (its default), so that no later
// computation meets a code it has no branch for. Where no code can stand in
// for the stored one (the type of a load condition or of a combination
// decides which factors and checks apply) the file is refused.
//
// The numbers beside them (the limits and factors of the options, the
// sizes and values that describe the project) are brought into their
// windows' ranges by model/RangedFields.h.
#include <string>

#include "core/BinaryIO.h"

struct Progetto;

// The file is refused: what() is the message for the user.
class CodiceNonValido : public ReadError {
public:
    using ReadError::ReadError;
};

// Brings the codes of p to their ranges; throws CodiceNonValido when a code
// has no value that could stand in for it. Returns the number of codes
// changed.
int NormalizzaCodiciOpzioni(Progetto& p);

// The message of a data file that could not be read: the words of a refusal
// (CodiceNonValido), else "File dati non valido!!" and the reason of the
// exception on the next line.
std::string MessaggioFileNonValido(const std::exception& e);
