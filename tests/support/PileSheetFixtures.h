#pragma once
// A pile project for the reinforcement and checks sheet: a bored pile of
// 10 m and 80 cm, one reinforcement stretch of 12 bars of 20 mm, cover 6 cm,
// hoops of 10 mm every 25 cm, 100 elements, the group envelope computed from
// its results, the pile picked. Tests change what they look at (the split,
// the bar counts, the taper, the section kind) before building the sheet.
#include <memory>

#include "model/Project.h"
#include "support/PileCheckFixtures.h"

struct OpzioniFoglioPalo {
    std::vector<int32_t> combinazioni{COMB_A1, COMB_SLER};
    double lunghezza = 10;   // m
    double diametro = 80;    // cm
    int nElementi = 100;
};

std::unique_ptr<Progetto> ProgettoFoglioPaloFixture(const OpzioniFoglioPalo& o = {});
// The group envelope again from the piles of the project.
void RicalcolaInviluppoFixture(Progetto& p);
