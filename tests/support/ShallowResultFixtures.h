#pragma once
// Shallow-foundation projects with bearing and settlement results for the
// result windows and the settlement drawings: any number of footings and
// calculation combinations, a settlement method for the project or one per
// stratum, CPT and SPT rows. The settlements follow a rule the tests can
// work out; the tests set the values they look at.
#include <memory>
#include <vector>

#include "model/Project.h"

struct OpzioniCedimentiFixture {
    int nFondazioni = 3;
    std::vector<int32_t> combinazioni{COMB_A1, COMB_SLER};
    int32_t metodo = CEDIMENTO_EDOMETRICO;
    bool perStrato = false;
    // One entry per stratum: its settlement method (used when perStrato).
    std::vector<int32_t> metodiStrati{CEDIMENTO_EDOMETRICO, CEDIMENTO_EDOMETRICO};
    int strisceStrato = 2;  // strips of each stratum at every vertical
    int verticali = 1;      // computation verticals (5 with the corners)
    int nCpt = 0;
    int nSpt = 0;
    bool portanza = true;   // bearing records
    bool analisi = true;
};

// Footing f: "Plinto f+1", B 2.0, L 3.0, D 1.0, at (6 f, 0), rectangular.
// Soils "Sabbia" (colour 0x80C0FF) and "Argilla" (0xC0FFC0) alternate over
// the strata, each 2 m thick. Strip j of stratum k at a vertical settles
// w = 0.1 (f + 1) + 0.01 c + 0.001 (2 k + j) in every array of every
// method (cm); the bearing record holds V 50000 and Pd 150000.
std::unique_ptr<Progetto> ProgettoCedimentiFixture(const OpzioniCedimentiFixture& o = {});

// Sets every array of the settlement records of foundation f in
// combination c so that each strip settles w (cm).
void ImpostaCedimentoStrisce(Progetto& p, int c, int f, double w);
