// The stress bulb at its default size (30 divisions, made square) in the
// section X-X through the middle row of 20 rectangular footings of 10 x 10
// elements each, over the depth the analysis gives: the stress field of the
// combination, the main grid and the cell centres, the triangles, the lower
// bound and the contour lines. On one thread and on every core; the frame
// budget is 16 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "compute/StressBulb.h"
#include "compute/StressProfiles.h"
#include "model/Project.h"
#include "model/RawBlocks.h"

namespace {

std::unique_ptr<Progetto> Progetto20() {
    auto p = std::make_unique<Progetto>();
    ClearProgetto(*p, 1);
    ResetProgetto(*p, MODO_SUPERFICIALI, 1);
    p->terreni[0].peso = 1800;
    p->terreni[0].pesoSaturo = 2000;
    p->terreni[0].poisson = 0.3;
    AggiornaPianiStrati(*p);
    CONDIZIONE c;
    p->condizioni.Add(c);
    COMBINAZIONE comb;
    comb.AddCondizione(0, 1.0);
    p->combinazioniCalcolo.push_back(comb);
    p->datiProgetto.nCombinazioniCalcolo = 1;
    p->fondazioni.clear();
    for (int i = 0; i < 20; ++i) {
        cGeometriaSup f;
        f.forma = FORMA_RETTANGOLARE;
        f.posizione = cPointR(3.0 * (i % 5), 4.0 * (i / 5));
        f.B = 2.0;
        f.L = 2.5;
        f.D = 1.0;
        cCarico k;
        k.Init();
        k.N = 50000 + 1000 * i;
        k.My = 0.1 * k.N;
        k.CalcolaRisultanti();
        f.carichi.Add(k);
        p->fondazioni.push_back(f);
    }
    p->datiProgetto.nFondazioni = 20;
    p->opzTensioni.nB = p->opzTensioni.nL = 10;
    p->opzBulbo.Init();
    return p;
}

// Arg: threads (0 = one per core).
void BM_BulboTensioni(benchmark::State& state) {
    auto p = Progetto20();
    StatoVisteTensioni st;
    LimitiTensione(*p, st);
    SezioneBulbo sez;
    sez.asse = 0;
    sez.punto = cPointR(6, 6);
    sez.s0 = st.LimitiVistaTensioni[0].x;
    sez.s1 = st.LimitiVistaTensioni[0].y;
    sez.zt = st.LimitiVistaTensioni[2].x;
    sez.zb = st.LimitiVistaTensioni[2].y;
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
    auto p = Progetto20();
    StatoVisteTensioni st;
    LimitiTensione(*p, st);
    SezioneBulbo sez;
    sez.punto = cPointR(6, 6);
    sez.s0 = st.LimitiVistaTensioni[0].x;
    sez.s1 = st.LimitiVistaTensioni[0].y;
    sez.zt = st.LimitiVistaTensioni[2].x;
    sez.zb = st.LimitiVistaTensioni[2].y;
    GrigliaBulbo g;
    OPZBULBO opz = p->opzBulbo;
    double limite = 1e10;
    CalcolaBulbo(*p, 0, sez, opz, limite, g, 0);
    for (auto _ : state) benchmark::DoNotOptimize(ContorniBulbo(g, 10).size());
    state.counters["triangoli"] = g.nElementiBulbo;
}
BENCHMARK(BM_ContorniBulbo)->Unit(benchmark::kMicrosecond);

}  // namespace
