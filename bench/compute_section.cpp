// Section analysis of a 60 cm pile with 12 bars of 20 mm: the interaction
// domain (two passes of 20 limit planes with the compression-limit and
// pure-bending points found by the axis search) and the ultimate-state points
// of a moment-curvature path.
#include <benchmark/benchmark.h>

#include <vector>

#include "compute/AnalisiSezione.h"

#include "PaloBench.h"

namespace {

// The domain points of 16 steps, as the domain construction visits them.
std::vector<PUNTO_DOMINIO> Dominio(AnalisiSezione& s) {
    std::vector<PUNTO_DOMINIO> punti;
    const int passi = 16;
    // A and B are the top corners of the section's bounding box, so the starting neutral axis is
    // horizontal across the top.
    const cPointR A(s.minimo.x, s.massimo.y), B(s.massimo.x, s.massimo.y);
    // yLim has to exist before CalcolaYLim fills it; it is reset at the end so the section is left
    // without it.
    s.yLim.emplace();
    s.asse1 = A;
    s.asse2 = B;
    s.CalcolaYLim();
    // 16 steps: passo is the limit height split into 15 intervals.
    const double passo = s.yLim->altezza / (passi - 1);
    // The neutral-axis depth at which concrete (0.0035) and steel (0.01) reach their strains
    // together: 0.0035 / 0.0135 ≈ 0.259 of the depth.
    const double xLim = s.yLim->profondita * 0.0035 / (0.0035 + 0.01);
    const double nMax = 0.8 * s.proprieta.area * s.Legge(0)->f_c + s.proprieta.areaFerri * (-s.Legge(0)->f_yt);
    int ok = 0;
    for (int o : {1, -1}) {
        double t = -3 * passo;
        bool inserito = false;
        // t starts at -2 * passo and runs to 17 * passo, giving 20 planes per pass. The first t
        // past xLim is replaced by xLim itself, once per pass.
        for (int i = 0; i <= passi + 3; ++i) {
            t += passo;
            if (t > xLim && !inserito) {
                t = xLim;
                inserito = true;
            }
            s.SpostaAsse(A, B, t, o);
            s.CalcolaYLim();
            PUNTO_DOMINIO p = s.PuntoLimite();
            // Points whose axial force exceeds nMax are dropped. In the first pass the two axis
            // searches at nMax replace them and end the pass. In the second pass they are only
            // skipped.
            if (p.forze.z <= nMax) {
                punti.push_back(p);
            } else if (o == 1) {
                punti.push_back(s.CercaAsse(nMax, A, B, 1, ok));
                punti.push_back(s.CercaAsse(nMax, A, B, -1, ok));
                break;
            }
        }
    }
    // The pure-bending points, searched at N = 0 for both orientations; ok is shared by every
    // search and not read.
    punti.push_back(s.CercaAsse(0.0, A, B, 1, ok));
    punti.push_back(s.CercaAsse(0.0, A, B, -1, ok));
    s.yLim.reset();
    return punti;
}

void BM_DominioPalo60(benchmark::State& state) {
    AnalisiSezione s = SezionePalo60Bench(0.05);
    size_t n = 0;
    for (auto _ : state) {
        std::vector<PUNTO_DOMINIO> p = Dominio(s);
        n = p.size();
        benchmark::DoNotOptimize(p.data());
    }
    state.counters["punti"] = static_cast<double>(n);
}
BENCHMARK(BM_DominioPalo60)->Unit(benchmark::kMicrosecond);

void BM_MomentoCurvaturaPalo60(benchmark::State& state) {
    AnalisiSezione s = SezionePalo60Bench(0.05);
    size_t n = 0;
    for (auto _ : state) {
        std::vector<PUNTO_STATO_LIMITE> p = s.CurvaStatiLimite(cPoint3D(0, 0, 50000), cPoint3D(1, 0, 0), false);
        n = p.size();
        benchmark::DoNotOptimize(p.data());
    }
    state.counters["punti"] = static_cast<double>(n);
}
BENCHMARK(BM_MomentoCurvaturaPalo60)->Unit(benchmark::kMicrosecond);

void BM_IntegrazionePiano(benchmark::State& state) {
    AnalisiSezione s = SezionePalo60Bench(0.05);
    // A fixed strain plane, so each iteration times one integration over the same state.
    s.deformazione = cPoint3D(0.00002, 0.0001, 0.0004);
    for (auto _ : state) benchmark::DoNotOptimize(s.ForzeInterne());
}
BENCHMARK(BM_IntegrazionePiano);

}  // namespace
