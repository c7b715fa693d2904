// Node checks of a 60 cm pile of 100 elements with a split depth over 10
// limit-state combinations (the envelope), in the limit-state mode and with
// service combinations (stresses and crack width); the envelope of a group of
// 10 such piles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "PaloBench.h"
#include "compute/PileChecks.h"
#include "model/Combination.h"
#include "model/Materials.h"
#include "model/PileEnvelope.h"
#include "model/PileOptions.h"

namespace {

// Shared inputs for every pile built here. Palo passes the addresses of these three members into
// each pile, so each benchmark declares its Dati first and keeps it in scope for as long as its
// piles.
struct Dati {
    OPZIONI_PALO opz;
    OPZIONI_SLE sle;
    MATERIALE mat;

    Dati() {
        // 100 elements: the node loop in Palo maps node i to t = i / 100, so t runs from 0 at the
        // head to 1 at the last node.
        opz.nElementi = 100;
        opz.pressioneLimite = 0;
        sle.SetLimiti(2);
        mat.rck = 300;
        mat.tensioneSnervamento = 4500;
        mat.tensioneAmmissibile = 2600;
        mat.coeffOmogeneizzazione = 15;
        mat.moduloElastico = 300000;
        mat.gammaC = 1.5;
        mat.gammaS = 1.15;
        mat.rapportoCubCil = 0.83;
        mat.alphaCC = 0.85;
        mat.riservato1 = 5.33;
        mat.riservato2 = 15;
    }
};

// Builds a pile whose nc combinations are all of one kind: a nonzero statoLimite gives COMB_A1
// descriptors, zero gives COMB_SLER. numero tells apart the piles of a group that share one Dati.
std::shared_ptr<cWorkPalo> Palo(Dati& d, int nc, int statoLimite, int numero) {
    TipoProgramma = 1;
    auto p = std::make_shared<cWorkPalo>(2, &d.sle, &d.opz, &d.mat, nullptr, nullptr, nullptr, nullptr);
    p->numero = numero;
    p->nCombinazioni = nc;
    // The combination count is set just before this, and the loop below indexes risultati and
    // risultatiTerreno by combination from 0 to nc - 1.
    p->AllocaRisultati(0, d.opz.nElementi);
    p->descrittori.assign(static_cast<size_t>(nc),
                          {statoLimite ? COMB_A1 : COMB_SLER, statoLimite, 0});
    p->diametroTesta = p->diametroBase = 60;
    p->lunghezza = 20;
    // The area of a 60 cm circle in cm²: pi * 30² ≈ 2827.4.
    p->area = 3.14159265358979 * 900;
    p->tipoSezione = SEZIONE_CA;
    ArmaturaPaloBench(p->armatura);
    for (int c = 0; c < nc; ++c) {
        RISULTATO_PALO& r = p->risultati[static_cast<size_t>(c)];
        r.attiva = 1;
        // Each combination gets its own axial force: c = 3 gives 53,000.
        r.N = 50000 + 1000.0 * c;
        r.T1 = {3000.0 + c, 100};
        for (int i = 0; i < r.nodi.nNodi; ++i) {
            double t = i / 100.0;
            // Node values decay down the pile and grow with the combination: at t = 0, c = 0 this
            // slot holds 8,000; at t = 1 it holds 8000 * e^-3 * cos 6 ≈ 382.
            r.nodi.Valore(0, 0, i) = (8000 + 500.0 * c) * std::exp(-3 * t) * std::cos(6 * t);
            r.nodi.Valore(1, 0, i) = (3000 + 100.0 * c) * std::exp(-3 * t);
            // This slot starts at the combination's N at the head and rises by 5,000 down to t =
            // 1.
            r.nodi.Valore(2, 0, i) = r.N + 5000 * t;
            r.nodi.Valore(4, 0, i) = 0.01 * std::exp(-4 * t);
        }
        auto& rt = p->risultatiTerreno[static_cast<size_t>(c)];
        rt.capacita1 = 20000;
        // Every soil slot gets a smooth sin(0.1 (i + c)) series, shifted by one step per
        // combination.
        for (auto& s : rt.nodi.slot)
            for (size_t i = 0; i < s.size(); ++i) s[i] = std::sin(0.1 * static_cast<double>(i + c));
    }
    return p;
}

void BM_VerificheNodiSLU(benchmark::State& state) {
    Dati d;
    // statoLimite 1: all 10 combinations take the limit-state path.
    auto p = Palo(d, 10, 1, 0);
    for (auto _ : state) {
        auto righe = VerificaSezioni(p, -1, 1, 1.0);
        benchmark::DoNotOptimize(righe.data());
    }
}
BENCHMARK(BM_VerificheNodiSLU)->Unit(benchmark::kMillisecond);

void BM_VerificheNodiEsercizio(benchmark::State& state) {
    Dati d;
    // statoLimite 0: the same pile, with service (COMB_SLER) combinations.
    auto p = Palo(d, 10, 0, 0);
    for (auto _ : state) {
        auto righe = VerificaSezioni(p, -1, 1, 1.0);
        benchmark::DoNotOptimize(righe.data());
    }
}
BENCHMARK(BM_VerificheNodiEsercizio)->Unit(benchmark::kMillisecond);

// The re-check the reinforcement editor runs after a bar-count edit: the
// envelope of the 10 rare combinations over the 101 nodes, the upper bar
// count alternating between 16 and 14 so that no state carries over.
void BM_RicontrolloModificaFerri(benchmark::State& state) {
    Dati d;
    auto p = Palo(d, 10, 0, 0);
    int k = 0;
    for (auto _ : state) {
        // The count alternates 16, 14, 16, ..., starting from 16 because k starts at 0.
        p->armatura.nFerriSup = (k++ % 2) ? 14 : 16;
        auto righe = VerificaSezioni(p, -1, 1, 1.0);
        benchmark::DoNotOptimize(righe.data());
    }
}
BENCHMARK(BM_RicontrolloModificaFerri)->Unit(benchmark::kMillisecond);

void BM_InviluppoDieciPali(benchmark::State& state) {
    Dati d;
    std::vector<std::shared_ptr<cWorkPalo>> pali;
    // Ten piles numbered 0 to 9, all pointing at the same Dati.
    for (int i = 0; i < 10; ++i) pali.push_back(Palo(d, 10, 1, i));
    // Holds the address of pali, so the vector stays in scope for the whole run; inv is reused on
    // every iteration.
    AnalisiPalificata a(10, &pali);
    INVILUPPO_PALI inv;
    for (auto _ : state) {
        a.CalcolaInviluppo(inv);
        benchmark::DoNotOptimize(inv.maxPalo[0]);
    }
}
BENCHMARK(BM_InviluppoDieciPali)->Unit(benchmark::kMicrosecond);

} // namespace
