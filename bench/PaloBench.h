#pragma once
// The reinforcement of the 60 cm bored pile the pile benchmarks check: 16
// bars of 20 mm down to the split at 8 m, 10 below it, stirrups of 8 mm every
// 20 cm carrying shear, cover 5 cm.
#include "model/WorkPalo.h"

inline void ArmaturaPaloBench(ARMATURA_PALO& a) {
    a.nFerriSup = 16;
    a.nFerriInf = 10;
    a.diametroFerriSup = a.diametroFerriInf = 20;
    a.diametroStaffeSup = a.diametroStaffeInf = 8;
    a.passoStaffeSup = a.passoStaffeInf = 20;
    a.copriferro = 5;
    a.taglioStaffe = 1;
    a.cotTeta = 1;
    a.profonditaCambio = 8;
}
