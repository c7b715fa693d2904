#pragma once
// The enumerated codes of a project just read from a data file. Every code
// that the checks, the combinations and the reports take from the project
// is brought, once, to a code its window knows: a code outside its range
// takes the value that window uses for it (its default), so that no later
// computation meets a code it has no branch for. Where no code can stand in
// for the stored one (the type of a load condition or of a combination
// decides which factors and checks apply) the file is refused.
//
// The numbers beside them that a check compares with or divides by (the
// limits and factors of the serviceability, ultimate-state, reinforcement
// and design-code windows, and the section factors of the pile materials)
// are brought, once, into the range their window allows: a number that is
// not finite or lies outside it takes the value the window's reset gives
// for the project's design code, so that no damaged number reads as "no
// limit" or a pass.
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

// Brings the limits and factors of p to their ranges, after its codes (the
// design code and the environment class choose the values that stand in).
// Returns the number of values changed.
int NormalizzaValoriVerifiche(Progetto& p);

// The message of a data file that could not be read: the reason of a
// refused code, else the general one.
std::string MessaggioFileNonValido(const std::exception& e);
