#pragma once
// Settlement results for the shallow-foundation fixtures of ResultFixtures:
// more strata, settlement records of every method with several verticals
// and strips, Schmertmann and Burland-Burbidge records. The values follow
// simple rules so a test can work out what a table must show.
#include <cstdint>
#include <vector>

#include "support/ResultFixtures.h"

// Adds n strata under the fixture's own, each with a soil of its own named
// "Terreno 2", "Terreno 3", ... (the fixture's stratum is number 1).
void AggiungiStrati(Progetto& p, int n);

struct StrisceCedimentiFixture {
    // The stratum (0-based) of each strip of a vertical, top down.
    std::vector<int32_t> strisce{0, 0, 0};
    double spessoreCm = 100;  // thickness of every strip
    int nVerticali = 1;       // one per calculation point
};

// The settlement of strip t at vertical v of foundation f in combination c,
// in centimetres: what the records of the methods 0 and 1 hold, the elastic
// w_i and the Skempton w_i. The elastic w_imp is half of it, the Skempton
// w_c twice and w_f three times it.
double CedimentoStriscia(int f, int c, int v, int t);

// Allocates anew the settlement records of every combination for the
// project's settlement options (the method, or the methods of the strata)
// and fills them: every vertical with the strips of `o`, starting at the
// depth D of the foundation; hCompr = D + the strips.
void RiempiCedimenti(Progetto& p, const StrisceCedimentiFixture& o = {});

// Settlement method 4 with nCpt CPT rows: the test rows in the project and
// a Schmertmann record per foundation and combination. Constants: w_i 1.0 +
// f + c/10, w_f twice w_i, q 2.0 kg/cm2 (...); the influence diagram
// reaches 3.0 m.
void RiempiSchmertmann(Progetto& p, int nCpt);

// Settlement method 5: a Burland-Burbidge record per foundation and
// combination, w_i 0.5 + f + c/10, w_f twice w_i.
void RiempiBurland(Progetto& p);
