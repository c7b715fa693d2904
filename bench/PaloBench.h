#pragma once
// The 60 cm bored pile of the pile and section benchmarks (and of the
// recorded comparison of their work).
#include "compute/AnalisiSezione.h"
#include "model/Materials.h"
#include "model/WorkPalo.h"

// Its reinforcement for the pile checks: 16 bars of 20 mm down to the split
// at 8 m, 10 below it, stirrups of 8 mm every 20 cm carrying shear, cover 5 cm.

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

// Its concrete, Rck 300, with the bars' steel (hardening parameter k).
inline MATERIALE_SEZIONE CalcestruzzoPalo60Bench(double k = 0.0) {
    MATERIALE m;
    m.rck = 300;
    m.tensioneSnervamento = 4500;
    m.coeffOmogeneizzazione = 15;
    m.moduloElastico = 300000;
    m.aggiuntivi[2] = k;
    m.gammaC = 1.5;
    m.gammaS = 1.15;
    m.rapportoCubCil = 0.83;
    m.alphaCC = 0.85;
    MATERIALE_SEZIONE s;
    ImpostaMaterialeSezione(s, m, 0, nullptr, false);
    return s;
}

// Its section for the resistance domain: 12 bars of 20 mm, stirrups of 8 mm,
// cover 5 cm.
inline AnalisiSezione SezionePalo60Bench(double k = 0.0) {
    AnalisiSezione a(60, CalcestruzzoPalo60Bench(k), nullptr);
    a.SetFerriCirconferenza(12, 20, 8, 5);
    return a;
}
