#pragma once
// Pile projects with results for the result chapters of the pile report:
// several piles, a chosen element count and pile length, and stored values
// that tell the pile, the combination, the quantity and the node apart.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Project.h"

struct OpzioniPaliRelazione {
    int32_t normativa = NORMATIVA_NTC18;
    std::vector<int32_t> combinazioni{COMB_A1, COMB_A2, COMB_SLER, COMB_A1};
    int nPali = 2;
    int nElementi = 10;
    double lunghezza = 15;  // m
};

// The stored node value of pile j (0-based), combination c, node-array slot
// s and node k: 100000 (j + 1) + 10000 (c + 1) + 1000 s + k, plus 500000 in
// the soil-interaction record (the limit values).
double ValoreNodoFixture(int j, int c, int s, int k, bool limite);

// Foundation mode 1 with the piles' results, every report switch on, the
// node options as the report dialog leaves them (every section, service and
// limit tables on) and the ultimate-only switch off. Per pile j and
// combination c: N 2000, Pl (10000 + 1000 j + 100 c, 9000 + ...), Pp (5000 +
// ..., 4000 + ...), design (8000, 8000), Wp 3000 + 100 j, head forces (600,
// 800), w 0.1 (c + 1) + 0.01 j, transverse capacity 50000; Nc (9.5 + j,
// 12.25 + j), Nq (20.5 + j, 30.75 + j); the first pile's curves of 7
// vertical and 5 horizontal points, the others' of 3 and 2.
std::unique_ptr<Progetto> ProgettoPaliRelazione(const OpzioniPaliRelazione& o = {});
