#pragma once
// A shallow-foundation project without results for the input chapters of the
// report: two foundations (a strip and a circle), three soils and strata,
// a water table, three load conditions, two calculation combinations and
// the usual options. Names carry "#", braces and a backslash, as users type
// them. Tests change what they look at.
#include <memory>

#include "model/Project.h"

// Foundation mode 0, design code 4 (N.T.C. 2018).
//   foundations: "Trave #1" strip (x 1, y 2, B 0.8, L 5, D 1.2, alpha 0, omega 7.5),
//                "Plinto {C}" circle (x 4, y 3, diameter 1.5, D 1, alpha 5, omega 0);
//   soils: "Argilla #1", "Sabbia {fine}", "Ghiaia\"; strata on soils 0, 1, 2;
//   conditions: "Peso proprio" (permanent), "Vento #2" (variable), "Neve"
//   (variable, no load); combinations: A1 (1.0 x 0 + 1.5 x 1), SLER.
std::unique_ptr<Progetto> ProgettoDatiSuperficiali();

// The same project as an embankment ("Argine nord" on soil 1).
std::unique_ptr<Progetto> ProgettoDatiRilevato();
