// Resistance domain of a 60 cm pile with 12 bars of 20 mm (16 steps per pass,
// as the pile checks build it, and 94 for a fine contour) and the safety factor of 1,000 load points
// against it, radial and at constant axial force.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "compute/AnalisiSezione.h"
#include "compute/CircularBars.h"

#include "PaloBench.h"

namespace {

// 1,000 loads spread over and around the domain: N from -2e5 to 6e5 kg, M
// up to +-6e4 kg m (pure bending resistance 30,111 kg m).
std::vector<cPointR> Carichi() {
    std::vector<cPointR> c;
    for (int i = 0; i < 1000; ++i) {
        const double u = (i % 40) / 39.0, v = (i / 40) / 24.0;
        c.emplace_back(-2e5 + 8e5 * u, -6e4 + 1.2e5 * v);
    }
    return c;
}

void Contorno(benchmark::State& state, int passi) {
    AnalisiSezione s = SezionePalo60Bench();
    size_t n = 0;
    for (auto _ : state) {
        const std::vector<cPointR> c = s.ContornoDominio(passi);
        n = c.size();
        benchmark::DoNotOptimize(c.data());
    }
    state.counters["punti"] = static_cast<double>(n);
}

void BM_ContornoDominio60(benchmark::State& state) { Contorno(state, 16); }
BENCHMARK(BM_ContornoDominio60)->Unit(benchmark::kMicrosecond);

// A fine domain: 94 steps per pass give 199 points;
// the aim is 32 us on one core.
void BM_ContornoDominio199(benchmark::State& state) { Contorno(state, 94); }
BENCHMARK(BM_ContornoDominio199)->Unit(benchmark::kMicrosecond);

void BM_FattoreSicurezza1000(benchmark::State& state) {
    AnalisiSezione s = SezionePalo60Bench();
    const std::vector<cPointR> c = s.ContornoDominio(16);
    const std::vector<cPointR> carichi = Carichi();
    const int modo = static_cast<int>(state.range(0));
    for (auto _ : state) {
        double somma = 0, Mb = 0, Nb = 0;
        for (const cPointR& q : carichi)
            somma += FattoreSicurezzaDominio(c.data(), static_cast<int>(c.size()), q.y, q.x, Mb, Nb, nullptr, nullptr,
                                             modo);
        benchmark::DoNotOptimize(somma);
    }
}
BENCHMARK(BM_FattoreSicurezza1000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole task: build the domain, then check the 1,000 loads.
void BM_DominioEVerifica1000(benchmark::State& state) {
    AnalisiSezione s = SezionePalo60Bench();
    const std::vector<cPointR> carichi = Carichi();
    int fuori = 0;
    for (auto _ : state) {
        const std::vector<cPointR> c = s.ContornoDominio(16);
        fuori = 0;
        double Mb = 0, Nb = 0;
        for (const cPointR& q : carichi)
            fuori += FattoreSicurezzaDominio(c.data(), static_cast<int>(c.size()), q.y, q.x, Mb, Nb, nullptr, nullptr,
                                             0) < 1.0;
        benchmark::DoNotOptimize(fuori);
    }
    state.counters["fuori"] = fuori;
}
BENCHMARK(BM_DominioEVerifica1000)->Unit(benchmark::kMicrosecond);

}  // namespace
