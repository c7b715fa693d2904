// The stress bulb at its default size (30 divisions, made square) in the
// section X-X through the middle row of 20 rectangular footings of 10 x 10
// elements each, over the depth the analysis gives: the stress field of the
// combination, the main grid and the cell centres, the triangles, the lower
// bound and the contour lines. On one thread and on every core; the frame
// budget is 16 ms, the aim 25 ms on one core and 8 ms on all of them.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "compute/StressBulb.h"
#include "compute/StressProfiles.h"
#include "model/Project.h"
#include "model/RawBlocks.h"

#include "TensioniBench.h"

namespace {

std::unique_ptr<Progetto> Progetto20Bulbo() {
    auto p = Progetto20();
    p->opzBulbo.Init();
    return p;
}

// Arg: threads (0 = one per core).
void BM_BulboTensioni(benchmark::State& state) {
    auto p = Progetto20Bulbo();
    SezioneBulbo sez;
    SezioneBulboBench(*p, sez);
    const int fili = static_cast<int>(state.range(0));
    GrigliaBulbo g;
    OPZBULBO opz = p->opzBulbo;
    for (auto _ : state) {
        opz = p->opzBulbo;
        double limite = 1e10;
        benchmark::DoNotOptimize(CalcolaBulbo(*p, 0, sez, opz, limite, g, fili));
    }
    state.counters["nodi"] = g.nNodiBulbo;
    state.counters["nxb"] = opz.nxb;
    state.counters["nyb"] = opz.nyb;
    state.counters["fili"] = fili > 0 ? fili : static_cast<int>(std::thread::hardware_concurrency());
    state.counters["segmenti"] = [&] {
        double n = 0;
        for (const LivelloBulbo& L : g.contorni) n += static_cast<double>(L.segmenti.size());
        return n;
    }();
    state.SetLabel(fili == 1 ? "one core" : "all cores");
}
BENCHMARK(BM_BulboTensioni)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The contour lines alone, for a new count of levels on the same grid.
void BM_ContorniBulbo(benchmark::State& state) {
    auto p = Progetto20Bulbo();
    SezioneBulbo sez;
    SezioneBulboBench(*p, sez);
    GrigliaBulbo g;
    OPZBULBO opz = p->opzBulbo;
    double limite = 1e10;
    CalcolaBulbo(*p, 0, sez, opz, limite, g, 0);
    for (auto _ : state) benchmark::DoNotOptimize(ContorniBulbo(g, 10).size());
    state.counters["triangoli"] = g.nElementiBulbo;
}
BENCHMARK(BM_ContorniBulbo)->Unit(benchmark::kMicrosecond);

}  // namespace
