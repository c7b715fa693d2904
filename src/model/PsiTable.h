#pragma once
// The psi coefficients (psi0, psi1, psi2) of the load categories offered
// when a load condition is defined.
#include <string>

#include "core/Lista.h"
#include "core/Point.h"

inline constexpr int NumCategoriePsi = 16;

// Appends the 16 rows (x psi0, y psi1, z psi2) in category order.
void InitTabellaPsi(Lista<cPoint3D>& tabella);
// The name of category i; empty outside 0..15.
std::string NomeCategoriaPsi(int i);
