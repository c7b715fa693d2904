// Generation of the load combinations: the combinatorial method over many
// variable conditions (2^n - 1 combinations and the search for equal ones),
// and the probabilistic method with its serviceability combinations.
#include <benchmark/benchmark.h>

#include "model/CombinationGenerator.h"
#include "model/Project.h"

namespace {

void Condizioni(Progetto& p, int permanenti, int variabili) {
    p.condizioni.Clear();
    for (int i = 0; i < permanenti + variabili; ++i) {
        CONDIZIONE c;
        c.tipo = i < permanenti ? CONDIZIONE_PERMANENTE : CONDIZIONE_VARIABILE;
        c.psi0 = 0.7;
        c.psi1 = 0.5;
        c.psi2 = 0.3;
        p.condizioni.Add(c);
    }
}

// Two permanent conditions plus state.range(0) variable ones: 8, 12 or 16.
void BM_Combinatorio(benchmark::State& state) {
    Progetto p;
    p.datiProgetto.normativa = NORMATIVA_TA;
    Condizioni(p, 2, static_cast<int>(state.range(0)));
    OPZGENERAZIONE o;
    o.GeneraSismiche = 1;
    for (auto _ : state) {
        // Base combinations are generated first, then the calculation ones, on every iteration.
        // The counter reads the project after the last one.
        benchmark::DoNotOptimize(GeneraCombinazioniBase(p, o));
        benchmark::DoNotOptimize(GeneraCombinazioniCalcolo(p, o));
    }
    state.counters["combinazioni"] = static_cast<double>(p.combinazioniCalcolo.size());
}
BENCHMARK(BM_Combinatorio)->Arg(8)->Arg(12)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_Probabilistico(benchmark::State& state) {
    Progetto p;
    // The static and seismic coefficients are initialised before generation under this code.
    p.datiProgetto.normativa = NORMATIVA_NTC08_A1;
    p.coeffStatici.InitStatici();
    p.coeffSismici.InitSismici();
    // Three permanent conditions plus 10, 50 or 200 variable ones.
    Condizioni(p, 3, static_cast<int>(state.range(0)));
    OPZGENERAZIONE o;
    o.GeneraSismiche = 1;
    o.SismaEsercizio = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GeneraCombinazioniBase(p, o));
        benchmark::DoNotOptimize(GeneraCombinazioniCalcolo(p, o));
    }
    state.counters["combinazioni"] = static_cast<double>(p.combinazioniCalcolo.size());
}
BENCHMARK(BM_Probabilistico)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
