// The stress engine at the sizes of the stress views: a stress-bulb grid of
// 100 x 100 points in a vertical section under 20 rectangular footings of
// 10 x 10 elements each, and one vertical stress profile of 1,000 depths.
// The aim for the grid: 6 ns or less per point and element
// (valutazioni_elemento) on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <cstdio>
#include <filesystem>

#include "compute/StressProfiles.h"
#include "report/RelazioneSup.h"
#include "model/Project.h"

#include "TensioniBench.h"

namespace {


// 100 x 100 points of the section y = 4 from x = -3 to 15, depth 1 to 21,
// a column of 100 depths at a time as the stress views evaluate them.
void BM_GrigliaBulbo(benchmark::State& state) {
    auto p = Progetto20();
    const ColonnaStrati colonna = ColonnaTerreno(*p, 0, 0);
    std::vector<double> nu(100), valori(100);
    for (int j = 0; j < 100; ++j) nu[static_cast<size_t>(j)] = PoissonInProfondita(colonna, 1.0 + 0.2 * j);
    std::vector<cPoint3D> punti(100);
    for (auto _ : state) {
        const CampoTensioni campo(*p, 0);
        double somma = 0;
        for (int i = 0; i < 100; ++i) {
            for (int j = 0; j < 100; ++j) punti[static_cast<size_t>(j)] = cPoint3D(-3.0 + 0.18 * i, 4.0, 1.0 + 0.2 * j);
            campo.Tensioni(punti.data(), nu.data(), 100, valori.data());
            for (double v : valori) somma += v;
        }
        benchmark::DoNotOptimize(somma);
    }
    state.counters["per_nodo"] =
        benchmark::Counter(100.0 * 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["valutazioni_elemento"] =
        benchmark::Counter(100.0 * 100 * 20 * 100, benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_GrigliaBulbo)->Unit(benchmark::kMillisecond);

// The same grid a point at a time (a single point's evaluation: the stress
// profiles and the report's points).
void BM_GrigliaBulboPuntoPerPunto(benchmark::State& state) {
    auto p = Progetto20();
    const ColonnaStrati colonna = ColonnaTerreno(*p, 0, 0);
    for (auto _ : state) {
        const CampoTensioni campo(*p, 0);
        double somma = 0;
        for (int i = 0; i < 100; ++i)
            for (int j = 0; j < 100; ++j) {
                const double z = 1.0 + 0.2 * j;
                somma += campo.Tensione(cPoint3D(-3.0 + 0.18 * i, 4.0, z), PoissonInProfondita(colonna, z));
            }
        benchmark::DoNotOptimize(somma);
    }
    state.counters["valutazioni_elemento"] =
        benchmark::Counter(100.0 * 100 * 20 * 100, benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_GrigliaBulboPuntoPerPunto)->Unit(benchmark::kMillisecond);

void BM_DiagrammaVerticale(benchmark::State& state) {
    auto p = Progetto20();
    for (auto _ : state) {
        cPoligono d = DiagrammaTensioni(*p, cPoint3D(6, 4, 0), 2, 0.0, 99.9, 0.1, 0, cPointR(6, 4));
        benchmark::DoNotOptimize(d.GetCount());
    }
}
BENCHMARK(BM_DiagrammaVerticale)->Unit(benchmark::kMillisecond);

// The report's stress grid of one X-Z plane row, 51 x 51 points over the
// same section as the bulb grid: the field is built once for the row.
void BM_PianoRelazione(benchmark::State& state) {
    auto p = Progetto20();
    p->datiProgetto.analisiEseguita = 1;
    p->relFond.flag.fill(0);
    p->relFond.flag[cRelFond::risultatiTensioni] = 1;
    p->relFond.flag[static_cast<size_t>(cRelFond::FlagTabella(3))] = 1;
    p->relFond.flag[static_cast<size_t>(cRelFond::FlagTabella(3) + 1)] = 1;
    p->relFond.tabelle[3] = {{1, 4.0, -3.0, 0.36, 50, 0.4, 50}};
    const auto path = std::filesystem::temp_directory_path() / "bench_piano_tensioni.rtf";
    for (auto _ : state) {
        bool ok = false;
        RelazioneZORQ rel(ok, path.string(), "ZORQ", false, *p);
        benchmark::DoNotOptimize(rel.Write());
    }
    std::filesystem::remove(path);
    state.counters["per_punto"] =
        benchmark::Counter(51.0 * 51, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PianoRelazione)->Unit(benchmark::kMillisecond);

}  // namespace
